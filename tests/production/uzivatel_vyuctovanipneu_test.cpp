// A tyre-storage job invoiced through a stock document as a user works it on
// a fresh installation: the storage rate typed into the production
// parameters, the job of four tyres taken in 120 days ago entered in
// "Výroba → Kniha zakázek", "Vyúčtovat přes" → "Pohyb zásob"; the stock
// window opens with the one storage line priced by the days, and its write
// leaves that line in the firm database and settles the job.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include "production/tv001.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "production/formv01_parametry.h"
#include "production/formv11.h"
#include "shared/context/datamodule1.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/otevreni.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace vyuctovanipneu_test {

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

db::Database& firma() { return DataModule1->pFIBDBData; }
QString radkyP(const QString& sql) { return testsupport::radky(firma(), sql).join(QLatin1Char('/')); }

TEST(UzivatelVyuctovaniPneu, TheStorageJobComesAsOneLineOfItsDaysAtTheRateOfAllItsTyres)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TNastaveniVyroby*>(w);
            ASSERT_TRUE(d);
            testsupport::prepis(d->editSloupce('1', QStringLiteral("ZAK_SAZBASP")), QStringLiteral("0,5"));
            QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
            QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
        });
        ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Nastavení parametrů")}));
    }
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    k->ComboTyp->setCurrentIndex(3);
    const QDate dnes = programtime::today();
    cesta::napisDoPole(k, "DBEditNAZEV", QStringLiteral("Dvořák Petr"));
    cesta::napisDoPole(k, "DBEditDATPRI", dnes.addDays(-120).toString(QStringLiteral("dd.MM.yyyy")));
    cesta::napisDoPole(k, "DBEditDATDOH", dnes.addDays(60).toString(QStringLiteral("dd.MM.yyyy")));
    // the tyres' rows come with their count, four as the job starts
    k->PocetPneu->setFocus();
    QTest::keyClick(k->PocetPneu, Qt::Key_Down);
    QTest::keyClick(k->PocetPneu, Qt::Key_Up);
    ASSERT_EQ(k->GridPneu->rowCount(), 4);
    cesta::bunkaTabulky(k->GridPneu, 0, 2, QStringLiteral("205/55R16"));
    {
        // the job sheet and the labels that follow the write are closed unprinted
        ModalniSkript s;
        s.pak(cesta::zavriNahled());
        s.pak(cesta::zavriNahled());
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join('|').toStdString();
    const QString zak = radkyP(QStringLiteral("select ZAKAZKA from V021"));
    ASSERT_EQ(radkyP(QStringLiteral("select TYPZAK, POCETPNEU, SAZBA from V021")), QStringLiteral("3|4|0.5"));

    p.odpovedi().clear();
    k->mnuPresPohyb->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    TFormS24* o = p.okno<TFormS24>();
    ASSERT_TRUE(o) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Fakturace zakázky %1").arg(zak));
    MemTable& h = o->pamet.S091;
    EXPECT_EQ(h.TextPole(QStringLiteral("NAZEVDO")).trimmed(), QStringLiteral("Dvořák Petr"));
    QStringList naObrazovce;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next())
        if (!r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty())
            naObrazovce << r.TextPole(QStringLiteral("RADEK")).trimmed() + QLatin1Char('|') + r.TextPole(QStringLiteral("POPIS")).trimmed()
                               + QLatin1Char('|') + r.CastkaPole(QStringLiteral("MNOZ")).toString(0) + QLatin1Char('|')
                               + r.TextPole(QStringLiteral("MJ")).trimmed() + QLatin1Char('|')
                               + r.CastkaPole(QStringLiteral("PCENA")).toString(2);
    EXPECT_EQ(naObrazovce, QStringList{QStringLiteral("1|skladování PNEU 4 ks|120|dnů|2.00")});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();
    // the user checks the head: the date typed over as it stands
    cesta::napis(o->pole.value(QStringLiteral("DATUM")), o->pole.value(QStringLiteral("DATUM"))->text());
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();

    p.odpovedi().clear();
    cesta::klikni(o->btnZapsat);
    cesta::zpracuj();
    const QString doklad = radkyP(QStringLiteral("select DOKLAD from S021 where OBJEDNAVKA = 'ZAK %1'").arg(zak));
    ASSERT_FALSE(doklad.isEmpty()) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyP(QStringLiteral("select RADEK, CISLO, POPIS, MNOZ, MJ, PCENA from S022 where DOKLAD = %1 and RADEK = 1").arg(doklad)).toStdString(),
              std::string("1|ZAKV2|skladování PNEU 4 ks|120|dnů|2"));
    EXPECT_EQ(radkyP(QStringLiteral("select TYPVY from V021 where ZAKAZKA = %1").arg(zak)), QStringLiteral("F"));
}

} // namespace vyuctovanipneu_test
