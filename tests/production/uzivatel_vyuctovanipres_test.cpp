// A job invoiced through a stock document as a user works it on a fresh
// installation: a production job of two item lines entered in "Výroba →
// Kniha zakázek", "Vyúčtovat přes" pressed, the stock window read as it
// opens filled from the job, the document written; then the document, its
// invoice and the job's settlement in the firm database, and the refusals of
// a settled job: in the book, and in the stock window when the job was
// settled while the document was open.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "production/formv11.h"
#include "production/formvd1.h"
#include "shared/context/datamodule1.h"
#include "stock/pohyb/forms21.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace vyuctovanipres_test {

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

db::Database& firma() { return DataModule1->pFIBDBData; }
QString radkyP(const QString& sql) { return testsupport::radky(firma(), sql).join(QLatin1Char('/')); }
std::string s(const QString& t) { return t.toStdString(); }

// The firm's two services as its item master holds them, without a VAT kind (the job's lines get theirs).
void polozkyFirmy()
{
    testsupport::proved(firma(), QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYP1, TYP2, PCENA, PCENAD, TYPD)"
                                                " values ('SERVIS', 'Servis', 'Servisní práce', 'hod', '30', '9', '1', '1', 500, 605, null)"));
    testsupport::proved(firma(), QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYP1, TYP2, PCENA, PCENAD, TYPD)"
                                                " values ('MONTAZ', 'Montáž', 'Montáž dílu', 'hod', '30', '9', '1', '1', 234.5, 283.75, null)"));
}

// A production job of two item lines found by their numbers: 2 × 500,00 and 1 × 234,50 without VAT.
qint64 zakazkaSPolozkami(TFormV11* k)
{
    const qint64 cislo = radkyP(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'ZK' and KOD = 1")).toLongLong();
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(k->bF2);
    k->ComboTyp->setCurrentIndex(4);
    cesta::napisDoPole(k, "DBEditNAZEV", QStringLiteral("Novák Jan"));
    cesta::napisDoPole(k, "DBEditNAZEVZAK", QStringLiteral("Výroba regálu"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 1, QStringLiteral("SERVIS"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 5, QStringLiteral("2"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 7, QStringLiteral("2"));
    cesta::bunkaTabulky(k->GridPolozky, 1, 1, QStringLiteral("MONTAZ"));
    cesta::bunkaTabulky(k->GridPolozky, 1, 5, QStringLiteral("1"));
    cesta::bunkaTabulky(k->GridPolozky, 1, 7, QStringLiteral("2"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF2);
    return cislo;
}

// The stock window the book's "Vyúčtovat přes" opened.
TFormS24* vyuctujPres(UzivatelskyProgram& p, TFormV11* k)
{
    QTest::mouseClick(k->btnVyuctovatPres, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    return p.okno<TFormS24>();
}

QStringList radkyDokladu(TFormS21* o)
{
    QStringList v;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next())
        if (!r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty())
            v << r.TextPole(QStringLiteral("RADEK")).trimmed() + QLatin1Char('|') + r.TextPole(QStringLiteral("CISLO")).trimmed()
                     + QLatin1Char('|') + r.CastkaPole(QStringLiteral("MNOZ")).toString(0) + QLatin1Char('|')
                     + r.CastkaPole(QStringLiteral("SAZBADPH")).toString(0);
    return v;
}


TEST(UzivatelVyuctovaniPresSklad, TheStockDocumentSettlesTheJobInItsWrite)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyFirmy();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnVyuctovatPres->isEnabled());
    const qint64 zak = zakazkaSPolozkami(k);
    ASSERT_EQ(radkyP(QStringLiteral("select TYPPOL, CISLO, MNOZ from V022 where ZAKAZKA = %1 order by RADEK").arg(zak)),
              QStringLiteral("1|SERVIS|2/1|MONTAZ|1"))
        << s(p.odpovedi().texts().join('|'));

    TFormS24* o = vyuctujPres(p, k);
    ASSERT_TRUE(o) << s(p.odpovedi().texts().join('|'));
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Fakturace zakázky %1").arg(zak));
    MemTable& h = o->pamet.S091;
    EXPECT_EQ(h.TextPole(QStringLiteral("DP")).trimmed(), QStringLiteral("51"));
    EXPECT_EQ(h.TextPole(QStringLiteral("NAZEVDO")).trimmed(), QStringLiteral("Novák Jan"));
    EXPECT_EQ(h.TextPole(QStringLiteral("OBJEDNAVKA")).trimmed(), QStringLiteral("ZAK %1").arg(zak));
    EXPECT_EQ(h.TextPole(QStringLiteral("ZAKAZKA")).trimmed(), QString::number(zak));
    EXPECT_EQ(radkyDokladu(o), (QStringList{QStringLiteral("1|SERVIS|2|21"), QStringLiteral("2|MONTAZ|1|21")}));

    p.odpovedi().clear();
    cesta::klikni(o->btnZapsat);
    cesta::zpracuj();
    const QString doklad = radkyP(QStringLiteral("select DOKLAD from S021 where OBJEDNAVKA = 'ZAK %1'").arg(zak));
    ASSERT_FALSE(doklad.isEmpty()) << s(p.odpovedi().texts().join('|'));
    EXPECT_EQ(radkyP(QStringLiteral("select DP, KCCELC from S021 where DOKLAD = %1").arg(doklad)), QStringLiteral("51|1494"));
    // the job stamped with the document's invoice, on the day of the document
    EXPECT_EQ(radkyP(QStringLiteral("select V.TYPVY, V.KCSKUT = S.KCCELC, V.FAKTURA = S.FAKTURA, cast(V.DATPRE as date) = S.DATUM"
                                    "  from V021 V, S021 S where V.ZAKAZKA = %1 and S.DOKLAD = %2")
                         .arg(zak)
                         .arg(doklad)),
              QStringLiteral("F|True|True|True"));
    EXPECT_EQ(radkyP(QStringLiteral("select count(*) from H023 H join S021 S on S.FAKTURA = H.FAKTURA where S.DOKLAD = %1").arg(doklad)),
              QStringLiteral("1"));
    // its own lines stay once, the settlement line names the document
    EXPECT_EQ(radkyP(QStringLiteral("select TYPPOL, ZDROJ, DOKLAD from V022 where ZAKAZKA = %1 and TYPPOL = 'X'").arg(zak)),
              QStringLiteral("X|SD|") + doklad);
    EXPECT_EQ(radkyP(QStringLiteral("select count(*) from V022 where ZAKAZKA = %1 and TYPPOL <> 'X'").arg(zak)), QStringLiteral("2"));

    // a settled job is refused by the book, and the stock window opens no second time
    p.odpovedi().clear();
    k->btnObnovitClick();
    cesta::zpracuj();
    vyuctujPres(p, k);
    EXPECT_TRUE(p.odpovedi().texts().contains(QStringLiteral("Zakázka %1 je již uzavřena !").arg(zak)))
        << s(p.odpovedi().texts().join('|'));
    EXPECT_EQ(radkyP(QStringLiteral("select count(*) from S021 where OBJEDNAVKA = 'ZAK %1'").arg(zak)), QStringLiteral("1"));
}

// The job settled in the book while its stock document is open: the write
// refuses the document and writes nothing of it.
TEST(UzivatelVyuctovaniPresSklad, AJobSettledMeanwhileRefusesTheDocument)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyFirmy();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    const qint64 zak = zakazkaSPolozkami(k);
    TFormS24* o = vyuctujPres(p, k);
    ASSERT_TRUE(o) << s(p.odpovedi().texts().join('|'));

    // "Vyúčtování" in the book, for cash
    {
        ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormVD1*>(w);
            ASSERT_TRUE(d);
            QTest::mouseClick(d->btnZapis, Qt::LeftButton);
        });
        skript.jinak(cesta::zavriNahled());
        QTest::mouseClick(k->btnVyuctovani, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_EQ(radkyP(QStringLiteral("select TYPVY from V021 where ZAKAZKA = %1").arg(zak)), QStringLiteral("H"))
        << s(p.odpovedi().texts().join('|'));
    const QString predtim = radkyP(QStringLiteral("select count(*) from S021"));

    p.odpovedi().clear();
    cesta::klikni(o->btnZapsat);
    cesta::zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().contains(QStringLiteral("Zakázka %1 je již uzavřena !").arg(zak)))
        << s(p.odpovedi().texts().join('|'));
    EXPECT_EQ(radkyP(QStringLiteral("select count(*) from S021")), predtim);
    EXPECT_EQ(radkyP(QStringLiteral("select TYPVY, count(*) from V021 where ZAKAZKA = %1 group by TYPVY").arg(zak)), QStringLiteral("H|1"));
}

} // namespace vyuctovanipres_test
