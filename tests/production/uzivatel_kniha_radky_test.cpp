// The lines of a job in the job book "Výroba → Kniha zakázek" as a user types
// them: an item found by its name or description, the lines as a document
// priced and summed by the tabs of their kinds, the journal's lines shown.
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

// A job's line finds its service item by a name's beginning or by a part of its description,
// as by its number: the picker offers the matching items and the chosen one fills the line.
TEST(UzivatelKnihaZakazek, ALineFindsItsItemByNameOrDescription)
{
    for (const auto& [sloupec, text] : {std::pair{2, "seř"}, std::pair{3, "geometr"}}) {
        UzivatelskyProgram p;
        p.odpovedi().clear();
        testsupport::proved(firmaZak(), QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, PCENA, PCENAD, TYPD)"
                                                       " values ('SERV2', 'Seřízení', 'Seřízení geometrie', 'hod', '9', 800, 968, '2')"));
        testsupport::proved(firmaZak(), QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, PCENA, PCENAD, TYPD)"
                                                       " values ('ZBOZI', 'Seřizovák', 'Zboží geometrie', 'ks', '1', 80, 96.8, '2')"));
        ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
        TFormV11* k = p.okno<TFormV11>();
        ASSERT_TRUE(k);
        k->PageControl1->setCurrentIndex(0);
        k->DBGrid1->setFocus();
        UzivatelskyProgram::zpracujUdalosti();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
        ASSERT_TRUE(k->bF2);
        QStringList nabidnuto;
        {
            ModalniSkript s;
            s.pak([&](QWidget* w) {
                auto* c01 = qobject_cast<TFormC01*>(w);
                ASSERT_TRUE(c01);
                MemTable& m = c01->pFIBDataSetC;
                for (int r = 0; r < m.RecordCount(); ++r) nabidnuto << m.valueAt(r, m.fieldIndex(QStringLiteral("CISLO"))).toString().trimmed();
                QTest::keyClick(c01->DBGridC, Qt::Key_Return);
            });
            cesta::bunkaTabulky(k->GridPolozky, 0, sloupec, QString::fromUtf8(text));
        }
        EXPECT_EQ(nabidnuto, QStringList{QStringLiteral("SERV2")}) << sloupec;
        EXPECT_EQ(k->GridPolozky->item(0, 1)->text(), QStringLiteral("SERV2")) << sloupec;
        EXPECT_EQ(k->GridPolozky->item(0, 2)->text(), QStringLiteral("Seřízení")) << sloupec;
        EXPECT_EQ(k->GridPolozky->item(0, 3)->text(), QStringLiteral("Seřízení geometrie")) << sloupec;
        EXPECT_EQ(k->GridPolozky->item(0, 5)->text(), QStringLiteral("1")) << sloupec;
        EXPECT_EQ(k->GridPolozky->item(0, 6)->text(), QStringLiteral("800,00")) << sloupec;
        // texts longer than the items' columns look for nothing and stay as typed
        cesta::bunkaTabulky(k->GridPolozky, 0, 1, QString());
        cesta::bunkaTabulky(k->GridPolozky, 0, 3, QString(41, u'd'));
        EXPECT_EQ(k->GridPolozky->item(0, 3)->text(), QString(41, u'd'));
        cesta::bunkaTabulky(k->GridPolozky, 0, 1, QStringLiteral("12345678901234567890"));
        EXPECT_EQ(k->GridPolozky->item(0, 1)->text(), QStringLiteral("12345678901234567890"));
    }
}

// The job's lines as a document: each line's value and the sums of the lines
// follow what is typed, a quantity of letters or a value too large is said and
// the line keeps what it had, and the write stores the lines the document
// holds. The journal lines charged to the job show on the tab "Účetní doklady"
// and an edit of the job leaves them in the journal.
TEST(UzivatelKnihaZakazek, TheLinesAreADocumentPricedAndSummedAndTheJournalIsShown)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    cenySDph(p);
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    k->ComboTyp->setCurrentIndex(0);
    cesta::napisDoPole(k, "DBEditNAZEV", QStringLiteral("Dvořák Petr"));
    cesta::napisDoPole(k, "DBEditNAZEVZAK", QStringLiteral("Revize kotle"));
    QTableWidget* g = k->GridPolozky;
    cesta::bunkaTabulky(g, 0, 2, QStringLiteral("Práce"));
    cesta::bunkaTabulky(g, 0, 5, QStringLiteral("2"));
    cesta::bunkaTabulky(g, 0, 6, QStringLiteral("121,00"));
    EXPECT_EQ(g->item(0, 8)->text(), QStringLiteral("242,00"));
    EXPECT_EQ(k->LabelSouctyPolozek->text(), QStringLiteral("Celkem bez DPH: 242,00   DPH: 0,00   Celkem s DPH: 242,00"));
    cesta::bunkaTabulky(g, 0, 7, QStringLiteral("2"));   // the base rate: the price without VAT follows
    EXPECT_EQ(k->DokladZakazky->radek(0).PCena, Currency::fromInt(100));
    EXPECT_EQ(k->LabelSouctyPolozek->text(), QStringLiteral("Celkem bez DPH: 200,00   DPH: 42,00   Celkem s DPH: 242,00"));
    ASSERT_EQ(g->rowCount(), 2);
    ASSERT_EQ(k->DokladZakazky->pocetRadku(), 2);
    EXPECT_FALSE(g->item(1, 8)->flags() & Qt::ItemIsEditable);   // the value is not typed into

    // letters, a number too large, a value too large: said, the line keeps what it had
    struct Spatne {
        int sloupec;
        const char* text;
        const char* zprava;
    };
    cesta::bunkaTabulky(g, 1, 2, QStringLiteral("Materiál"));
    cesta::bunkaTabulky(g, 1, 5, QStringLiteral("999999999"));
    for (const Spatne& x : {Spatne{5, "abc", "není platné číslo"}, Spatne{6, "99999999999", "příliš velká"},
                            Spatne{6, "999999999", "Množství krát cena je příliš velká částka !"}}) {
        p.odpovedi().clear();
        const QString pred = g->item(1, x.sloupec)->text();
        cesta::bunkaTabulky(g, 1, x.sloupec, QString::fromLatin1(x.text));
        EXPECT_TRUE(p.odpovedi().texts().join('|').contains(QString::fromUtf8(x.zprava)))
            << x.text << ": " << p.odpovedi().texts().join('|').toStdString();
        EXPECT_EQ(g->item(1, x.sloupec)->text(), pred) << x.text;
    }
    EXPECT_EQ(k->LabelSouctyPolozek->text(), QStringLiteral("Celkem bez DPH: 200,00   DPH: 42,00   Celkem s DPH: 242,00"));
    cesta::bunkaTabulky(g, 1, 5, QStringLiteral("1,5"));
    cesta::bunkaTabulky(g, 1, 6, QStringLiteral("10,01"));
    EXPECT_EQ(g->item(1, 8)->text(), QStringLiteral("15,02"));
    EXPECT_EQ(k->LabelSouctyPolozek->text(), QStringLiteral("Celkem bez DPH: 215,02   DPH: 42,00   Celkem s DPH: 257,02"));

    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join('|').toStdString();
    const QString cislo = radkyZak(QStringLiteral("select ZAKAZKA from V021"));
    EXPECT_EQ(radkyZak(QStringLiteral("select RADEK, TYPPOL, NAZEV, MNOZ, PCENA, PCENAD, TYPD from V022 order by RADEK")),
              QStringLiteral("1|9|Práce|2|100|121|2/2|9|Materiál|1.5|10.01|10.01|9"));

    // the journal's lines charged to the job, on either side
    testsupport::proved(firmaZak(), QStringLiteral("insert into H052 (ID, ZDROJ, DOKLAD, RADEK, DATUM, UCETM, UCETD, POZNAMKA, ZAKAZKAM, KC)"
                                                   " values (1, 'ID', 7, 1, '2026-02-03', '521000', '331000', 'Mzda technika', %1, 800)")
                                        .arg(cislo));
    testsupport::proved(firmaZak(), QStringLiteral("insert into H052 (ID, ZDROJ, DOKLAD, RADEK, DATUM, UCETM, UCETD, POZNAMKA, ZAKAZKAD, KC)"
                                                   " values (2, 'ID', 7, 2, '2026-02-04', '311000', '602000', 'Výnos zakázky', %1, 300)")
                                        .arg(cislo));
    k->btnObnovitClick();
    k->pFIBDataSet1->FetchAll();
    k->PageControl1->setCurrentIndex(1);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(k->ZalozkyPolozek->tabText(4), QStringLiteral("Účetní doklady"));
    k->ZalozkyPolozek->setCurrentIndex(4);
    QStringList ukazane;
    for (int r = 0; r < g->rowCount(); ++r)
        if (!g->isRowHidden(r))
            ukazane << g->item(r, 1)->text() + QLatin1Char(' ') + g->item(r, 3)->text() + QLatin1Char(' ') + g->item(r, 9)->text()
                           + QLatin1Char(' ') + g->item(r, 10)->text() + g->item(r, 11)->text();
    EXPECT_EQ(ukazane.join(QLatin1Char('/')),
              QStringLiteral("521000 Mzda technika 03.02.2026 ID7/602000 Výnos zakázky 04.02.2026 ID7"));
    // thousands grouped as the Czech format groups them
    EXPECT_EQ(k->LabelSouctyPolozek->text().replace(QChar(0x00A0), QLatin1Char(' ')),
              QStringLiteral("Celkem bez DPH: 1 100,00   DPH: 0,00   Celkem s DPH: 1 100,00"));
    k->ZalozkyPolozek->setCurrentIndex(0);
    EXPECT_EQ(k->LabelSouctyPolozek->text(), QStringLiteral("Celkem bez DPH: 215,02   DPH: 42,00   Celkem s DPH: 257,02"));

    // an edit writes the job's own lines only; the journal keeps its lines
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF9) << p.odpovedi().texts().join('|').toStdString();
    cesta::napisDoPole(k, "DBEditNAZEVZAK", QStringLiteral("Revize kotle a komína"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_FALSE(k->bF9) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyZak(QStringLiteral("select RADEK, TYPPOL, NAZEV from V022 order by RADEK")),
              QStringLiteral("1|9|Práce/2|9|Materiál"));
    EXPECT_EQ(radkyZak(QStringLiteral("select count(*) from H052")), QStringLiteral("2"));
}
