// "Sklady → Inventury" as a user works it on a fresh installation: two cards
// received, a new inventory of warehouse 1 made from them, counts typed and
// written; a second full inventory of the warehouse refused on every step;
// the differences computed, the inventory closed by its two documents and the
// closing cancelled; the handheld terminal's file written and read back, and
// the counts filled from inventory documents. The screen, then the rows.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/paramrow.h"
#include "stock/inventura/forms45.h"
#include "stock/karty/forms12.h"
#include <QCheckBox>
#include <QTableView>
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "admin/formf01.h"
#include "books/sluzbaknihy.h"
#include "platform/db/dberror.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace uzivatel_inventury_test {

// Czech letters in the literals are decoded as UTF-8, so the source file has to stay in that
// encoding.
QString T(const char* t) { return QString::fromUtf8(t); }
db::Database& firma() { return DataModule1->pFIBDBData; }
// Gives one string for each row with the columns joined by "|". A null column is empty text, so a
// row ending in a null ends with "|".
QStringList radky(const QString& sql) { return testsupport::radky(firma(), sql); }
void proved(const QString& sql) { testsupport::proved(firma(), sql); }

// Shared by the receipts and the inventory documents and raised before each use. It is not reset
// between tests, so no two documents made here get the same DOKLAD.
int64_t g_doklad = 900000;

// An item and its receipt into warehouse 1 (the card follows the line).
void prijmi(const char* cislo, const char* popis, int mnoz, int cena)
{
    // Each arg call fills the lowest markers still left, in all their places, so the order of the
    // calls must follow the numbering. A cena of 100 gives the sales prices 200 and 242.
    proved(T("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD) values "
             "('%1', 'Zbozi %1', '%2', 'ks', '01', '1', '2', %3, %3 * 2, %3 * 2.42)")
               .arg(T(cislo), T(popis))
               .arg(cena));
    ++g_doklad;
    proved(T("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO) values (%1, '11', 'NA', CURRENT_DATE, 'Dodavatel')")
               .arg(g_doklad));
    // The line repeats the DOKLAD of the header written just before it. KC is computed in the
    // statement, 10 × 100 = 1000, and shows up later as the card's KZUST.
    proved(T("insert into S022 (DOKLAD, RADEK, DP, TYPDP, DRUHDP, DATUM, SKLAD, CISLO, NAZEV, POPIS, MJ, SK, MNOZ, CENA,"
             " KC, BS, BZ, DRUH) values (%1, 1, '11', 'NA', 1, CURRENT_DATE, 1, '%2', 'Zbozi %2', '%3', 'ks', '01', %4,"
             " %5, %4 * %5, 'N', 'A', '1')")
               .arg(g_doklad)
               .arg(T(cislo), T(popis))
               .arg(mnoz)
               .arg(cena));
}

// An inventory document of `cislo` counting `mnoz` for inventory `inv`.
void dokladInventury(int64_t inv, const char* cislo, int mnoz)
{
    ++g_doklad;
    // FAKTURA carries the number of the inventory, the one value here that ties the document to
    // it.
    proved(T("insert into S021 (DOKLAD, DP, TYPDP, DATUM, FAKTURA, NAZEVDO) values (%1, '02', 'IN', CURRENT_DATE, %2,"
             " 'Inventura')")
               .arg(g_doklad)
               .arg(inv));
    // Price and value are zero; MNOZ alone carries the count.
    proved(T("insert into S022 (DOKLAD, RADEK, DP, TYPDP, DRUHDP, DATUM, SKLAD, CISLO, NAZEV, MJ, SK, MNOZ, CENA, KC, BS,"
             " BZ, DRUH) values (%1, 1, '02', 'IN', 0, CURRENT_DATE, 1, '%2', 'Zbozi %2', 'ks', '01', %3, 0, 0, 'N', 'N',"
             " '1')")
               .arg(g_doklad)
               .arg(T(cislo))
               .arg(mnoz));
}

void klik(QWidget* w)
{
    // The event queue is emptied after the click so that work the click posted is done before the
    // caller reads the form.
    UzivatelskyProgram::klikni(w);
    UzivatelskyProgram::zpracujUdalosti();
}

int radekPolozky(TFormS45* f, const QString& cislo)
{
    // Lines are found by the item number in column 0, not by a fixed position. The item is tested
    // first because a cell without one returns null.
    for (int r = 0; r < f->CRDBGridA22->rowCount(); ++r)
        if (f->CRDBGridA22->item(r, 0) && f->CRDBGridA22->item(r, 0)->text() == cislo) return r;
    return -1;
}

// The count typed into the line of the item, as a user types it.
void pocitej(TFormS45* f, const char* cislo, const QString& stav)
{
    QTableWidget* g = f->CRDBGridA22;
    const int r = radekPolozky(f, T(cislo));
    // A fatal assertion leaves only this helper; the calling test goes on, and its later checks on
    // the count fail as well.
    ASSERT_GE(r, 0) << cislo;
    const int c = TFormS45::Sloupce().indexOf(QStringLiteral("STAV"));
    // The line must be scrolled into view first, since the click goes to a point of the viewport
    // and would miss a line outside it.
    g->scrollToItem(g->item(r, c));
    UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(r, c)).center());
    UzivatelskyProgram::pis(stav);
    // Return ends the editing of the cell. A refused count shows its message in this step and the
    // earlier count comes back.
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
}

QString stav(TFormS45* f, const char* cislo)
{
    const int r = radekPolozky(f, T(cislo));
    const int c = TFormS45::Sloupce().indexOf(QStringLiteral("STAV"));
    // A missing line gives empty text, so the comparison in the test fails instead of reading a
    // null item. Otherwise the text is as displayed, with a comma and three decimals.
    return r >= 0 && f->CRDBGridA22->item(r, c) ? f->CRDBGridA22->item(r, c)->text() : QString();
}

// A new inventory of warehouse 1 from the cards, the counts typed and written.
TFormS45* novaInventura(UzivatelskyProgram& p, const char* stavA, const char* stavB)
{
    // ASSERT macros need a function returning void, so this helper uses EXPECT and returns null;
    // each caller asserts the pointer before using it.
    EXPECT_TRUE(p.menu({T("Sklady"), T("Inventury")}));
    TFormS45* f = p.okno<TFormS45>();
    EXPECT_TRUE(f);
    if (!f) return nullptr;
    klik(f->btnNova);
    testsupport::prepis(f->EditSklad, QStringLiteral("1"));
    // Leaving the field with Tab makes the form look up the warehouse, which the name checked
    // below proves.
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->EditNazevSkladu->text(), T("Hlavní sklad"));
    klik(f->btnVytvorit);
    // The helper expects exactly the two cards A100 and B200; a test with more cards cannot use it
    // as it stands.
    EXPECT_EQ(f->CRDBGridA22->rowCount(), 2);
    EXPECT_EQ(f->btnVytvorit->text(), T("Aktualizovat seznam"));
    // The typed counts stay in the open entry on return. Nothing is in S371 until the caller
    // presses btnZapsat or closes the inventory.
    pocitej(f, "A100", T(stavA));
    pocitej(f, "B200", T(stavB));
    return f;
}

TEST(UzivatelInventury, AListFromTheCardsIsCountedAndWrittenAndASecondOneRefused)
{
    UzivatelskyProgram p;
    prijmi("A100", "Šroub M8", 10, 100);
    prijmi("B200", "Matka M8", 5, 20);
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({T("Sklady"), T("Inventury")}));
    TFormS45* f = p.okno<TFormS45>();
    ASSERT_TRUE(f);
    // the stored inventories print from the list
    EXPECT_TRUE(f->btnF6->isEnabled());
    klik(f->btnNova);
    // The number is already given when the new inventory is started, so it can be kept here and
    // compared with the stored row.
    const QString cislo = f->EditCisloInv->text();
    ASSERT_FALSE(cislo.isEmpty());
    testsupport::prepis(f->EditSklad, QStringLiteral("1"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    klik(f->btnVytvorit);
    ASSERT_EQ(f->CRDBGridA22->rowCount(), 2);
    EXPECT_EQ(f->CRDBGridA22->item(0, 0)->text(), QStringLiteral("A100"));
    EXPECT_EQ(f->CRDBGridA22->item(0, 2)->text(), T("Šroub M8"));
    // a fresh firm presets the counts from the actual balance
    EXPECT_EQ(stav(f, "A100"), QStringLiteral("10,000"));
    // letters and an absurd count: a message, the count as it was
    for (const char* spatne : {"abc", "10000000000000"}) {
        // texts() is compared whole, so each round has to start with no recorded messages.
        p.odpovedi().clear();
        pocitej(f, "A100", T(spatne));
        EXPECT_EQ(p.odpovedi().texts(), QStringList{T("Chybně zadané množství !")}) << spatne;
        EXPECT_EQ(stav(f, "A100"), QStringLiteral("10,000"));
    }
    pocitej(f, "A100", QStringLiteral("8"));
    pocitej(f, "B200", QStringLiteral("6,5"));
    EXPECT_EQ(stav(f, "A100"), QStringLiteral("8,000"));
    p.odpovedi().clear();
    klik(f->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // N in OZNKARTY stands for an inventory not limited to marked cards. The empty text after the
    // last bar is the null DATUMUZAV, meaning the inventory is open.
    EXPECT_EQ(radky(QStringLiteral("select CISLOINV, SKLAD, NAZEVSKLADU, OZNKARTY, DATUMUZAV from S371")),
              QStringList{cislo + T("|1|Hlavní sklad|N|")});
    // The booked balance is stored beside the count, 10 against 8 and 5 against 6,5, and
    // DATUMZMENY is set because both lines were typed.
    EXPECT_EQ(radky(QStringLiteral("select CISLO, cast(STAV as numeric(18,3)), cast(ZUST as numeric(18,3)),"
                                   " iif(DATUMZMENY is null, 'N', 'A') from S372 order by CISLO")),
              (QStringList{QStringLiteral("A100|8|10|A"), QStringLiteral("B200|6.5|5|A")}));

    // a second full inventory of warehouse 1: refused leaving the field, on the list and on the write
    const QString zprava = T("Na skladě 1 již je inventurní seznam otevřený !");
    p.odpovedi().clear();
    klik(f->btnNova);
    testsupport::prepis(f->EditSklad, QStringLiteral("1"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{zprava});
    p.odpovedi().clear();
    klik(f->btnVytvorit);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{zprava});
    // The refused list leaves no lines behind, so there is nothing to count in the second
    // inventory.
    EXPECT_EQ(f->CRDBGridA22->rowCount(), 0);
    p.odpovedi().clear();
    klik(f->btnZapsat);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{zprava});
    EXPECT_EQ(radky(QStringLiteral("select count(*) from S371")), QStringList{QStringLiteral("1")});
}

TEST(UzivatelInventury, TheClosingWritesTheTwoDocumentsAndItsCancelBringsTheCardsBack)
{
    UzivatelskyProgram p;
    prijmi("A100", "Šroub M8", 10, 100);
    prijmi("B200", "Matka M8", 5, 20);
    p.odpovedi().clear();
    // One shortage and one surplus are needed so that both closing documents arise: A100 lacks 2
    // pieces at 100, B200 has 1 too many at 20.
    TFormS45* f = novaInventura(p, "8", "6");
    ASSERT_TRUE(f);
    const QString cislo = f->EditCisloInv->text();
    testsupport::zalozka(f->PageControlInv, T("Vyhodnocení"));
    klik(f->btnVypocet);
    EXPECT_EQ(f->GridSoucty->item(0, 0)->text(), T("1\u00a0100,00"));   // 10 × 100 + 5 × 20
    EXPECT_EQ(f->GridSoucty->item(1, 0)->text(), QStringLiteral("20,00"));
    // 2 × 100, shown as a positive amount although the line's difference is -2.
    EXPECT_EQ(f->GridSoucty->item(2, 0)->text(), QStringLiteral("200,00"));
    // the tabs of the differences: surpluses first, then shortages
    ASSERT_EQ(f->GridRozdily->rowCount(), 1);
    EXPECT_EQ(f->GridRozdily->item(0, 0)->text(), QStringLiteral("B200"));
    EXPECT_EQ(f->GridRozdily->item(0, 6)->text(), QStringLiteral("20,00"));
    // The three tabs share one grid that is refilled on each switch, so events have to be
    // processed before it is read again.
    UzivatelskyProgram::klikni(f->TabRozdily, f->TabRozdily->tabRect(1).center());
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(f->GridRozdily->rowCount(), 1);
    EXPECT_EQ(f->GridRozdily->item(0, 0)->text(), QStringLiteral("A100"));
    EXPECT_EQ(f->GridRozdily->item(0, 4)->text(), QStringLiteral("-2,000"));
    UzivatelskyProgram::klikni(f->TabRozdily, f->TabRozdily->tabRect(2).center());
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->GridRozdily->rowCount(), 0);
    ASSERT_TRUE(f->btnUzavrit->isEnabled());
    p.odpovedi().clear();
    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    p.odpovedi().answer(ui::Yes);
    klik(f->btnUzavrit);
    EXPECT_TRUE(p.odpovedi().saw(T("Inventura č.%1 byla uzavřena !").arg(cislo)))
        << p.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QStringList doklady = radky(QStringLiteral(
        "select DP, TYPDP, NAZEVDO, OBJEDNAVKA from S021 where OBJEDNAVKA starting with 'Inv.' order by DP"));
    // The surplus goes out as DP 31 and the shortage as DP 71, both naming the warehouse and
    // carrying the inventory number in OBJEDNAVKA.
    EXPECT_EQ(doklady, (QStringList{T("31|NA|Inv.skladu 1-Hlavní sklad|Inv.č.") + cislo,
                                    T("71|SP|Inv.skladu 1-Hlavní sklad|Inv.č.") + cislo}));
    // Both documents hold positive quantities; the direction comes from the kind of document, not
    // from the sign.
    EXPECT_EQ(radky(QStringLiteral("select B.CISLO, cast(B.MNOZ as numeric(18,2)), cast(B.KC as numeric(18,2)) from S022 B"
                                   " join S021 A on A.DOKLAD = B.DOKLAD where A.OBJEDNAVKA starting with 'Inv.'"
                                   " order by B.CISLO")),
              (QStringList{QStringLiteral("A100|2|200"), QStringLiteral("B200|1|20")}));
    // The documents bring the cards to the counted state: 10 - 2 = 8 worth 1000 - 200 = 800, and 5
    // + 1 = 6 worth 100 + 20 = 120.
    EXPECT_EQ(radky(QStringLiteral("select CISLO, cast(ZUST as numeric(18,2)), cast(KZUST as numeric(18,2)) from S011"
                                   " where SKLAD = 1 order by CISLO")),
              (QStringList{QStringLiteral("A100|8|800"), QStringLiteral("B200|6|120")}));
    // The two zeros show that DOKLAD31 and DOKLAD71 point at the newest document of each kind, the
    // ones this closing wrote.
    EXPECT_EQ(radky(QStringLiteral("select iif(DATUMUZAV is null, 'N', 'A'), DP31, DP71, (select max(DOKLAD) from S021"
                                   " where DP = '31') - DOKLAD31, (select max(DOKLAD) from S021 where DP = '71') - DOKLAD71"
                                   " from S371")),
              QStringList{QStringLiteral("A|31|71|0|0")});

    // a closed inventory is neither corrected nor cancelled
    p.odpovedi().clear();
    klik(f->btnOpravit);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{T("Inventura č.%1 je již uzavřena - nelze opravit !").arg(cislo)});
    // bF9 tells that a stored inventory is open for correction, so after the refusal it must stay
    // false.
    EXPECT_FALSE(f->bF9);
    p.odpovedi().clear();
    klik(f->btnZrusit);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{T("Inventura č.%1 je již uzavřena - nelze zrušit !").arg(cislo)});

    // the closing cancelled from the F8 menu
    const QStringList cisla = radky(QStringLiteral("select DOKLAD31 || ', ' || DOKLAD71 from S371"));
    ASSERT_EQ(cisla.size(), 1);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    // The action is triggered directly, without opening its menu.
    f->mnuZrusitUzaverku->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(T("Uzávěrka inventury č.%1 byla zrušena !\rDoklady (%2) byly stornovány !")
                                     .arg(cislo, cisla.first())))
        << p.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(radky(QStringLiteral("select iif(DATUMUZAV is null, 'N', 'A') from S371")), QStringList{QStringLiteral("N")});
    // The reversal gives back quantity and value alike: 8 + 2 = 10 and 800 + 200 = 1000, 6 - 1 = 5
    // and 120 - 20 = 100.
    EXPECT_EQ(radky(QStringLiteral("select CISLO, cast(ZUST as numeric(18,2)), cast(KZUST as numeric(18,2)) from S011"
                                   " where SKLAD = 1 order by CISLO")),
              (QStringList{QStringLiteral("A100|10|1000"), QStringLiteral("B200|5|100")}));

    // open again: cancelled as a whole, and then it is neither corrected nor cancelled again
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klik(f->btnZrusit);
    EXPECT_TRUE(p.odpovedi().saw(T("OK - inventura byla zrušena !"))) << p.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // A cancelled inventory keeps its row. It gets the prefix in the name and a DATUMUZAV, the
    // same column a closing fills, so the prefix is what tells the two apart here.
    EXPECT_EQ(radky(QStringLiteral("select NAZEVSKLADU, iif(DATUMUZAV is null, 'N', 'A') from S371")),
              QStringList{T("*STORNO* Hlavní sklad|A")});
    p.odpovedi().clear();
    klik(f->btnOpravit);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{T("Inventura č.%1 již byla stornována - nelze opravit !").arg(cislo)});
}

TEST(UzivatelInventury, TheHandheldFileIsWrittenAndReadBackAndDocumentsFillTheCounts)
{
    UzivatelskyProgram p;
    prijmi("A100", "Šroub M8", 10, 100);
    prijmi("B200", "Matka M8", 5, 20);
    p.odpovedi().clear();
    TFormS45* f = novaInventura(p, "12,5", "5");
    ASSERT_TRUE(f);
    const QString soubor = QDir(p.instalace().programDir()).filePath(QStringLiteral("pda.txt"));
    p.odpovedi().clear();
    // Export needs two replies ready beforehand: one to its question and one to the choice of the
    // file.
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answerFile(soubor);
    klik(f->btnExport);
    EXPECT_TRUE(p.odpovedi().saw(T("Byl zapsán soubor inventury a čárových kódů")))
        << p.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // Accents are dropped, Šroub becomes Sroub, and the count is written with a point and three
    // decimals whatever the screen shows. Every line ends with CR LF, the last one too.
    EXPECT_EQ(testsupport::obsahSouboru(soubor), QByteArray("A100|Sroub M8|12.500\r\nB200|Matka M8|5.000\r\n"));

    // The third line has only two fields and is passed over: A100 stays at 7.25 instead of 9, and
    // the message reports two items. The zero of B200 is a real count and is taken.
    ASSERT_TRUE(testsupport::zapisSoubor(soubor, "A100|X|7.25\r\nB200|X|0\r\nA100|9\r\n"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answerFile(soubor);
    klik(f->btnImport);
    EXPECT_TRUE(p.odpovedi().saw(T("Byly načteny stavy položek (2)")));
    EXPECT_EQ(stav(f, "A100"), QStringLiteral("7,250"));
    EXPECT_EQ(stav(f, "B200"), QStringLiteral("0,000"));
    p.odpovedi().clear();
    klik(f->btnZapsat);
    EXPECT_EQ(radky(QStringLiteral("select CISLO, cast(STAV as numeric(18,3)) from S372 order by CISLO")),
              (QStringList{QStringLiteral("A100|7.25"), QStringLiteral("B200|0")}));

    // two inventory documents of 3 and 4 pieces fill the count of A100 with 7
    const int64_t inv = radky(QStringLiteral("select CISLOINV from S371")).value(0).toLongLong();
    dokladInventury(inv, "A100", 3);
    dokladInventury(inv, "A100", 4);
    // After the write the inventory must be opened for correction again before its counts can be
    // filled.
    klik(f->btnOpravit);
    ASSERT_TRUE(f->btnNaplnStav->isEnabled());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klik(f->btnNaplnStav);
    // The sum 3 + 4 replaces the imported 7,250; it is not added to it.
    EXPECT_EQ(stav(f, "A100"), QStringLiteral("7,000"));
    EXPECT_EQ(stav(f, "B200"), QStringLiteral("0,000"));
    klik(f->btnZapsat);
    // B200 is in no document, so it ends at zero with an empty DATUMZMENY, as a line never
    // counted, although a count had been entered for it earlier.
    EXPECT_EQ(radky(QStringLiteral("select CISLO, cast(STAV as numeric(18,3)), iif(DATUMZMENY is null, 'N', 'A') from S372"
                                   " order by CISLO")),
              (QStringList{QStringLiteral("A100|7|A"), QStringLiteral("B200|0|N")}));
}

// The cards marked in "Sklady → Skladové karty" make an inventory of their
// own: only their lines, its list kept with it, and it does not block a
// full inventory of the warehouse.
TEST(UzivatelInventury, AnInventoryOfTheMarkedCards)
{
    UzivatelskyProgram p;
    prijmi("A100", "Šroub M8", 10, 100);
    prijmi("B200", "Matka M8", 5, 20);
    prijmi("C300", "Podložka", 7, 1);
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({T("Sklady"), T("Skladové karty")}));
    TFormS12* s12 = p.okno<TFormS12>();
    ASSERT_TRUE(s12);
    UzivatelskyProgram::zpracujUdalosti();
    QTableView* g = s12->DBGrid1;
    for (const char* c : {"A100", "C300"}) {
        int r = 0;
        // The record cursor and r move together, so r is also the grid row to click. When the item
        // is missing, r ends equal to RecordCount and the assertion below stops the test. CISLO is
        // trimmed before it is compared.
        for (s12->pFIBDataSet1->First(); r < s12->pFIBDataSet1->RecordCount(); s12->pFIBDataSet1->Next(), ++r)
            if (s12->pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed() == T(c)) break;
        ASSERT_LT(r, s12->pFIBDataSet1->RecordCount()) << c;
        UzivatelskyProgram::klikni(g->viewport(), g->visualRect(g->model()->index(r, 0)).center());
        // Space marks the current row, so the click before it must already have moved there.
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // A mark is kept as the warehouse, "++" and the item number; the inventory later stores these
    // same keys.
    ASSERT_EQ(s12->f5key, (QStringList{QStringLiteral("1++A100"), QStringLiteral("1++C300")}));

    ASSERT_TRUE(p.menu({T("Sklady"), T("Inventury")}));
    TFormS45* f = p.okno<TFormS45>();
    ASSERT_TRUE(f);
    klik(f->btnNova);
    // The marks alone preset both the check box and the warehouse, so nothing is typed before the
    // list is made.
    EXPECT_TRUE(f->CheckBoxOznacene->isChecked());
    EXPECT_EQ(f->EditSklad->text(), QStringLiteral("1"));
    klik(f->btnVytvorit);
    ASSERT_EQ(f->CRDBGridA22->rowCount(), 2);
    EXPECT_EQ(radekPolozky(f, QStringLiteral("B200")), -1);
    // Once the list exists, the choice between marked cards and the whole warehouse is locked.
    EXPECT_FALSE(f->CheckBoxOznacene->isEnabled());
    klik(f->btnZapsat);
    // The marked keys are stored one to a line, so the inventory keeps its own selection.
    EXPECT_EQ(radky(QStringLiteral("select OZNKARTY, SEZNAMKARET from S371")), QStringList{QStringLiteral("A|1++A100\n1++C300")});

    // a full inventory of the warehouse is not blocked by it; unchecked, the box asks for the book
    p.odpovedi().clear();
    klik(f->btnNova);
    // The box has to be unchecked by hand, as the new inventory is again preset from the marks.
    klik(f->CheckBoxOznacene);
    EXPECT_FALSE(f->CheckBoxOznacene->isChecked());
    testsupport::prepis(f->EditSklad, QStringLiteral("1"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    klik(f->btnVytvorit);
    // All three cards come in, B200 included, which shows that the marks no longer limit the list.
    EXPECT_EQ(f->CRDBGridA22->rowCount(), 3);
    klik(f->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
    EXPECT_EQ(radky(QStringLiteral("select OZNKARTY, count(*) from S371 group by OZNKARTY")),
              (QStringList{QStringLiteral("A|1"), QStringLiteral("N|1")}));
}

// The quick-entry strip: a barcode or the beginning of an item number finds
// the line, the quantity typed counts it, added to an earlier count when the
// user says so.
TEST(UzivatelInventury, TheQuickEntryStripCountsByBarcodeAndItemNumber)
{
    UzivatelskyProgram p;
    prijmi("A100", "Šroub M8", 10, 100);
    prijmi("B200", "Matka M8", 5, 20);
    proved(QStringLiteral("update S010 set CARKOD = '8590000000017' where CISLO = 'A100'"));
    // C300 has a barcode but no receipt, so it has no card and no line in the inventory. It serves
    // the second message below, where the code is known and the line is missing.
    proved(T("insert into S010 (CISLO, NAZEV, MJ, SK, DRUH, TYPD, CARKOD) values ('C300', 'Bez karty', 'ks', '01', '1', '2',"
             " '8590000000024')"));
    p.odpovedi().clear();
    TFormS45* f = novaInventura(p, "8", "6");
    ASSERT_TRUE(f);
    p.odpovedi().clear();
    // The two refusals differ: the first code belongs to no item, the second to an item outside
    // the list.
    for (const auto& [kod, zprava] :
         {std::pair{"1234", "Zadaný čárový kód není u žádné položky !"},
          std::pair{"8590000000024", "Položka C300 podle zadaného čárového kódu\rnebyla nalezena v inventurním seznamu !"}}) {
        p.odpovedi().clear();
        testsupport::prepis(f->EditCarKod, T(kod));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(p.odpovedi().texts(), QStringList{T(zprava)});
    }
    p.odpovedi().clear();
    testsupport::prepis(f->EditCarKod, QStringLiteral("8590000000017"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    // The focus must move to the quantity by itself, because the text typed next goes to whichever
    // field has it.
    EXPECT_EQ(UzivatelskyProgram::fokus(), f->EditMnoz);
    // Yes adds to the earlier count: 8 + 2 = 10.
    p.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::pis(QStringLiteral("2"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{T("Položka již má zadaný stav 8,000 ks !\rPřičíst zadané množství k již zadanému stavu ?")});
    EXPECT_EQ(stav(f, "A100"), QStringLiteral("10,000"));
    EXPECT_TRUE(f->EditCarKod->text().isEmpty());

    // the item number's beginning, a bad quantity, then a count replacing the earlier one
    testsupport::prepis(f->EditCislo, QStringLiteral("b2"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->CRDBGridA22->currentRow(), radekPolozky(f, QStringLiteral("B200")));
    p.odpovedi().clear();
    UzivatelskyProgram::pis(QStringLiteral("abc"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{T("Chybně zadané množství !")});
    // The refused quantity leaves the count typed before.
    EXPECT_EQ(stav(f, "B200"), QStringLiteral("6,000"));
    testsupport::prepis(f->EditMnoz, QStringLiteral("3"));
    p.odpovedi().clear();
    // No replaces the earlier count, so B200 ends at 3 and not at 6 + 3 = 9.
    p.odpovedi().answer(ui::No);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(stav(f, "B200"), QStringLiteral("3,000"));
    klik(f->btnZapsat);
    EXPECT_EQ(radky(QStringLiteral("select CISLO, STAV from S372 order by CISLO")),
              (QStringList{QStringLiteral("A100|10"), QStringLiteral("B200|3")}));
}

// The firm moved on to the next year ("Správce → Firmy"); the user still
// works in this one, whose next year's database is open beside it with the
// items carried over.
void dalsiRokFirmy(UzivatelskyProgram& p)
{
    // The year the user works in is read first; the firm's record is then moved one year past it.
    const int r = TH002.Rok.str().toInt();
    // The assertions inside the lambda leave only the lambda, so this wrapper is needed to stop
    // the helper when one of them fails.
    ASSERT_NO_FATAL_FAILURE(cesta::firmyZMenu(p, [&](TFormF01* f) {
        cesta::klikni(f->btnOpravit);
        ASSERT_NO_FATAL_FAILURE(cesta::napis(f->pole.value(QStringLiteral("ROK")), QString::number(r + 1)));
        cesta::klikni(f->btnUlozit);
    }));
    DataModule1->OtevriDalsiRok();
    ASSERT_TRUE(DataModule1->DBDalsiRok.connected());
    // Only the items are put into the next year, without receipts, so the balances found there
    // later come from the closing.
    for (const char* c : {"A100", "B200"})
        testsupport::proved(DataModule1->DBDalsiRok,
                            T("insert into S010 (CISLO, NAZEV, MJ, SK, DRUH, TYPD) values ('%1', 'Zbozi %1', 'ks', '01', '1', '2')")
                                .arg(T(c)));
}

// Runs the same query on the next year's database, so that both years can be compared row by row.
QStringList radkyDalsi(const QString& sql) { return testsupport::radky(DataModule1->DBDalsiRok, sql); }

TEST(UzivatelInventury, WithTheNextYearOpenTheClosingGoesIntoBothYearsOrNeither)
{
    // Each round builds its own program, so the documents and the refusing trigger of the first do
    // not reach the second.
    for (const bool selze : {true, false}) {
        SCOPED_TRACE(selze ? "the next year refuses" : "both years");
        UzivatelskyProgram p;
        prijmi("A100", "Šroub M8", 10, 100);
        prijmi("B200", "Matka M8", 5, 20);
        ASSERT_NO_FATAL_FAILURE(dalsiRokFirmy(p));
        // A precondition: if the next year did not count as open, the closing would concern one
        // database and the test would prove nothing about both.
        ASSERT_TRUE(TSluzbaKnihy::DalsiRokOtevren(TS001.Rok));
        if (selze) {
            testsupport::proved(DataModule1->DBDalsiRok, QStringLiteral("create exception E_TEST_S021 'refused'"));
            // Only the next year's database rejects new document headers, while the current one
            // would accept them. The closing must therefore withdraw its work in the current year
            // too.
            testsupport::proved(DataModule1->DBDalsiRok,
                                QStringLiteral("create trigger T_TEST_S021 for S021 before insert as begin exception E_TEST_S021; end"));
        }
        p.odpovedi().clear();
        TFormS45* f = novaInventura(p, "8", "6");
        ASSERT_TRUE(f);
        const QString cislo = f->EditCisloInv->text();
        testsupport::zalozka(f->PageControlInv, T("Vyhodnocení"));
        klik(f->btnVypocet);
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klik(f->btnUzavrit);
        const QString dokl = QStringLiteral("select DOKLAD, DP, OBJEDNAVKA from S021 where OBJEDNAVKA starting with 'Inv.' order by DOKLAD");
        if (selze) {
            EXPECT_TRUE(p.odpovedi().saw(T("Inventurní seznam se nepodařilo uzavřít !"))) << cesta::zpravy(p).toStdString();
            // Neither year may keep a document; one left in either would mean half a closing.
            EXPECT_TRUE(radky(dokl).isEmpty());
            EXPECT_TRUE(radkyDalsi(dokl).isEmpty());
            // the inventory stays open, written as counted
            EXPECT_EQ(radky(QStringLiteral("select iif(DATUMUZAV is null, 'N', 'A'), DOKLAD31, DOKLAD71 from S371")),
                      QStringList{QStringLiteral("N|0|0")});
            EXPECT_EQ(radky(QStringLiteral("select CISLO, ZUST from S011 where SKLAD = 1 order by CISLO")),
                      (QStringList{QStringLiteral("A100|10"), QStringLiteral("B200|5")}));
        } else {
            EXPECT_TRUE(p.odpovedi().saw(T("Inventura č.%1 byla uzavřena !").arg(cislo))) << cesta::zpravy(p).toStdString();
            EXPECT_EQ(radky(dokl).size(), 2);
            // Both years hold the same documents under the same DOKLAD numbers, not just the same
            // count of them.
            EXPECT_EQ(radkyDalsi(dokl), radky(dokl));
            // the next year opens with the counted state
            EXPECT_EQ(radkyDalsi(QStringLiteral("select CISLO, MNOZ, KMNOZ from S011 where SKLAD = 1 order by CISLO")),
                      (QStringList{QStringLiteral("A100|8|800"), QStringLiteral("B200|6|120")}));
        }
        // The next year's connection is closed while this round's program still exists; the
        // following round opens its own.
        DataModule1->DBDalsiRok.disconnect();
    }
}

// A write that fails keeps the entry open with every count typed; the
// next write goes in with them.
TEST(UzivatelInventury, AFailedWriteKeepsTheCounts)
{
    UzivatelskyProgram p;
    prijmi("A100", "Šroub M8", 10, 100);
    prijmi("B200", "Matka M8", 5, 20);
    p.odpovedi().clear();
    TFormS45* f = novaInventura(p, "3", "4");
    ASSERT_TRUE(f);
    // The hook runs inside the write and throws a database error, so the failure comes through the
    // same path as one from the storage.
    f->poPraciUkonu = [](TTransakceKnihy&) { throw db::DbError(QStringLiteral("I/O error during write"), -902, 335544344); };
    p.odpovedi().clear();
    klik(f->btnZapsat);
    EXPECT_TRUE(p.odpovedi().saw(T("Inventurní seznam se nepodařilo zapsat !"))) << cesta::zpravy(p).toStdString();
    // bF2 tells that the entry is still open, which is what lets the user press the write again.
    EXPECT_TRUE(f->bF2);
    EXPECT_EQ(stav(f, "A100"), QStringLiteral("3,000"));
    EXPECT_EQ(stav(f, "B200"), QStringLiteral("4,000"));
    // The header must be absent as well; a row left here would show that the failed write was not
    // rolled back.
    EXPECT_EQ(radky(QStringLiteral("select count(*) from S371")), QStringList{QStringLiteral("0")});
    // The hook would fail the second write too, so it is removed first.
    f->poPraciUkonu = nullptr;
    p.odpovedi().clear();
    klik(f->btnZapsat);
    // The counts come from the same open form without being typed again, so these rows prove that
    // the failure lost nothing.
    EXPECT_EQ(radky(QStringLiteral("select CISLO, STAV from S372 order by CISLO")),
              (QStringList{QStringLiteral("A100|3"), QStringLiteral("B200|4")}));
}

}   // namespace uzivatel_inventury_test
