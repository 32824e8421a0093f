// The page "Služby" of the job book "Výroba → Kniha zakázek" as a user works
// it: the selection by jobs and dates, the entry and correction of service
// lines, an item found for a service line.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "production/formv01_parametry.h"
#include "production/formv11.h"
#include "production/formvd8.h"
#include "production/formvdb.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "support/pdftext.h"
#include "uzivatel/cesta.h"
#include <QTemporaryDir>
#include "platform/programtime.h"
#include "production/uzivatel_kniha.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using namespace knihazakazek;

// The page "Služby" proposes the previous month before the 16th, else this one, and the open
// jobs' range; bounds 120 and 0 select the lines of job 120 only, not yet invoiced, with their sum.
TEST(UzivatelKnihaZakazek, TheServicesPageSelectsByJobsAndDates)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    const QDate dnes = programtime::today();
    const QDate od = dnes.day() < 16 ? QDate(dnes.year(), dnes.month(), 1).addMonths(-1) : QDate(dnes.year(), dnes.month(), 1);
    for (const char* z : {"120", "121", "122"})
        testsupport::proved(firmaZak(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV) values (%1, 1, '1', 'Zákazník %1')")
                                            .arg(QLatin1String(z)));
    testsupport::proved(firmaZak(), QStringLiteral("update V021 set DATPRE = current_timestamp where ZAKAZKA = 122"));
    const QString den = od.addDays(3).toString(Qt::ISODate);
    for (const auto& [z, popis, datum] : {std::tuple{"120", "Revize", "null"}, std::tuple{"120", "Fakturovaná", "current_date"},
                                          std::tuple{"121", "Výměna", "null"}})
        testsupport::proved(firmaZak(), QStringLiteral("insert into V022 (ZAKAZKA, RADEK, TYPPOL, POPIS, MNOZ, PCENA, DATUMR, DATUM)"
                                                       " values (%1, 1, '9', '%2', 2, 150.5, '%3', %4)")
                                            .arg(QLatin1String(z), QString::fromUtf8(popis), den, QLatin1String(datum)));
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    testsupport::zalozka(k->PageControl1, QStringLiteral("Služby"));
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(k->EditDatum1->text(), od.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(k->EditDatum2->text(), od.addDays(od.daysInMonth() - 1).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(k->EditZakazka1->text(), QStringLiteral("120"));
    EXPECT_EQ(k->EditZakazka2->text(), QStringLiteral("121"));
    // the invoicing waits for a selection of lines not yet invoiced
    EXPECT_FALSE(k->btnFakturaceSluzeb->isEnabled());
    testsupport::prepis(k->EditZakazka2, QStringLiteral("0"));
    p.klikni(k->btnVyberDat);
    ASSERT_EQ(k->GridSluzby->rowCount(), 1);
    EXPECT_TRUE(k->btnFakturaceSluzeb->isEnabled());
    EXPECT_EQ(k->GridSluzby->item(0, 1)->text(), QStringLiteral("120"));
    EXPECT_EQ(k->GridSluzby->item(0, 2)->text(), QStringLiteral("Zákazník 120"));
    EXPECT_EQ(k->GridSluzby->item(0, 8)->text(), QStringLiteral("301,00"));
    EXPECT_EQ(k->LabelSoucet->text(), QStringLiteral("Celkem: 301,00"));
    // invoiced lines too, both jobs
    testsupport::prepis(k->EditZakazka1, QStringLiteral("0"));
    k->CheckNevyfakturovane->setFocus();
    QTest::keyClick(k->CheckNevyfakturovane, Qt::Key_Space);
    ASSERT_FALSE(k->CheckNevyfakturovane->isChecked());
    p.klikni(k->btnVyberDat);
    EXPECT_EQ(k->GridSluzby->rowCount(), 3);
    EXPECT_FALSE(k->btnFakturaceSluzeb->isEnabled());
    // a selection of letters in a job bound or without a date is told
    p.odpovedi().clear();
    testsupport::prepis(k->EditZakazka1, QStringLiteral("12345678901234567890"));
    p.klikni(k->btnVyberDat);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{QStringLiteral("Číslo zakázky musí být 1 až 9999999999 !")});
    testsupport::prepis(k->EditZakazka1, QStringLiteral("0"));
    testsupport::prepis(k->EditDatum1, QStringLiteral("x"));
    p.odpovedi().clear();
    p.klikni(k->btnVyberDat);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{QStringLiteral("Není zadán datum pro výběr dat !")});
}

// The page "Služby" enters service lines for several jobs in one entry with F2: a job typed by
// its number brings its customer, the next line repeats the job and date, a price with VAT is
// stored without VAT by the VAT kind's rate; an unknown job is told. F9 corrects the selected
// lines not yet invoiced: a changed quantity is updated in place, a line without its text
// goes. An overlong text is refused with nothing written; without "Nevyfakturované" no
// correction.
TEST(UzivatelKnihaZakazek, TheServicesPageEntersAndCorrectsServiceLines)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    cenySDph(p);
    for (const char* z : {"120", "121"})
        testsupport::proved(firmaZak(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV) values (%1, 1, '1', 'Zákazník %1')")
                                            .arg(QLatin1String(z)));
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    testsupport::zalozka(k->PageControl1, QStringLiteral("Služby"));
    UzivatelskyProgram::zpracujUdalosti();
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    k->EditZakazka1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    ASSERT_EQ(k->PageControl1->currentWidget(), k->TabSluzby);
    QTableWidget* g = k->GridSluzby;
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, 0)->text(), dnes);
    cesta::bunkaTabulky(g, 0, 1, QStringLiteral("120"));
    EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("Zákazník 120"));
    cesta::bunkaTabulky(g, 0, 9, QStringLiteral("2"));
    cesta::bunkaTabulky(g, 0, 6, QStringLiteral("2"));
    cesta::bunkaTabulky(g, 0, 10, QStringLiteral("121,00"));
    cesta::bunkaTabulky(g, 0, 5, QStringLiteral("Revize kotle"));
    EXPECT_EQ(g->item(0, 7)->text(), QStringLiteral("100,00"));
    EXPECT_EQ(g->item(0, 8)->text(), QStringLiteral("200,00"));
    ASSERT_EQ(g->rowCount(), 2);   // the posted line opened the next with its job and date
    EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("120"));
    EXPECT_EQ(g->item(1, 0)->text(), dnes);
    p.odpovedi().clear();
    cesta::bunkaTabulky(g, 1, 1, QStringLiteral("999"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{QStringLiteral("Zakázka „999“ neexistuje !")});
    EXPECT_EQ(g->item(1, 1)->text(), QString());
    // the second job found by its customer's name
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            ASSERT_EQ(c01->pFIBDataSetC.RecordCount(), 1);
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        cesta::bunkaTabulky(g, 1, 2, QStringLiteral("ník 121"));
    }
    EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("121"));
    EXPECT_EQ(g->item(1, 2)->text(), QStringLiteral("Zákazník 121"));
    cesta::bunkaTabulky(g, 1, 6, QStringLiteral("1"));
    cesta::bunkaTabulky(g, 1, 10, QStringLiteral("50"));
    cesta::bunkaTabulky(g, 1, 5, QStringLiteral("Výjezd"));
    EXPECT_EQ(k->LabelSoucet->text(), QStringLiteral("Celkem: 250,00"));
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF2) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyZak(QStringLiteral("select ZAKAZKA, RADEK, TYPPOL, POPIS, MNOZ, PCENA, PCENAD, TYPD, DATUMR, coalesce(DATUM, 'x')"
                                      " from V022 order by ZAKAZKA")),
              QStringLiteral("120|1|9|Revize kotle|2|100|121|2|%1|x/121|1|9|Výjezd|1|50|50|9|%1|x").arg(dnes));

    // the correction of the selected lines
    testsupport::prepis(k->EditZakazka1, QStringLiteral("0"));
    testsupport::prepis(k->EditZakazka2, QStringLiteral("0"));
    testsupport::prepis(k->EditDatum1, dnes);
    testsupport::prepis(k->EditDatum2, dnes);
    p.klikni(k->btnVyberDat);
    ASSERT_EQ(g->rowCount(), 2);
    const QString idRevize = radkyZak(QStringLiteral("select ID from V022 where ZAKAZKA = 120"));
    k->EditZakazka1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF9) << p.odpovedi().texts().join('|').toStdString();
    cesta::bunkaTabulky(g, 0, 6, QStringLiteral("3"));
    cesta::bunkaTabulky(g, 1, 5, QString());
    // an overlong text is refused and nothing is written
    cesta::bunkaTabulky(g, 2, 1, QStringLiteral("120"));
    cesta::bunkaTabulky(g, 2, 6, QStringLiteral("1"));
    cesta::bunkaTabulky(g, 2, 10, QStringLiteral("10"));
    cesta::bunkaTabulky(g, 2, 5, QString(301, u'x'));
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(k->bF9);
    EXPECT_EQ(p.odpovedi().texts().size(), 1);
    EXPECT_EQ(radkyZak(QStringLiteral("select count(*) from V022")), QStringLiteral("2"));
    cesta::bunkaTabulky(g, 2, 5, QStringLiteral("Doprava"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF9) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyZak(QStringLiteral("select ID, ZAKAZKA, RADEK, POPIS, MNOZ, PCENA from V022 where ZAKAZKA = 120 order by RADEK")),
              idRevize + QStringLiteral("|120|1|Revize kotle|3|100/")
                  + radkyZak(QStringLiteral("select ID from V022 where POPIS = 'Doprava'")) + QStringLiteral("|120|2|Doprava|1|10"));
    EXPECT_EQ(radkyZak(QStringLiteral("select count(*) from V022 where ZAKAZKA = 121")), QStringLiteral("0"));
    EXPECT_EQ(g->rowCount(), 2);   // the selection shown again

    // the invoiced lines too: nothing to correct
    k->CheckNevyfakturovane->setChecked(false);
    p.klikni(k->btnVyberDat);
    p.odpovedi().clear();
    k->EditZakazka1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF9);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{QStringLiteral("Opravit lze pouze nevyfakturované položky !")});
}

// A service line on the page "Služby" finds its item by a part of its description as the job's
// lines do; the item fills the line and its value.
TEST(UzivatelKnihaZakazek, AServiceLineFindsItsItem)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    testsupport::proved(firmaZak(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV) values (130, 1, '1', 'Zákazník 130')"));
    testsupport::proved(firmaZak(), QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, PCENA, PCENAD, TYPD)"
                                                   " values ('SERV2', 'Seřízení', 'Seřízení geometrie', 'hod', '9', 800, 968, '2')"));
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    testsupport::zalozka(k->PageControl1, QStringLiteral("Služby"));
    UzivatelskyProgram::zpracujUdalosti();
    k->EditZakazka1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    QTableWidget* g = k->GridSluzby;
    cesta::bunkaTabulky(g, 0, 1, QStringLiteral("130"));
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        cesta::bunkaTabulky(g, 0, 5, QStringLiteral("geometr"));
    }
    EXPECT_EQ(g->item(0, 3)->text(), QStringLiteral("SERV2"));
    EXPECT_EQ(g->item(0, 5)->text(), QStringLiteral("Seřízení geometrie"));
    EXPECT_EQ(g->item(0, 6)->text(), QStringLiteral("1"));
    EXPECT_EQ(g->item(0, 8)->text(), QStringLiteral("800,00"));
    EXPECT_EQ(g->item(0, 11)->text(), QStringLiteral("hod"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF2) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyZak(QStringLiteral("select ZAKAZKA, CISLO, NAZEV, MJ, MNOZ, PCENA, PCENAD, TYPD from V022")),
              QStringLiteral("130|SERV2|Seřízení|hod|1|800|968|2"));
}
