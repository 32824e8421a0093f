// The small-asset register "Majetek → Drobný majetek" as a user works it on a
// fresh installation: the kinds and lists typed in "Číselníky → Majetek", an
// acquisition of three cards numbered by their list, a partial and a full
// retirement, an evidence change, the monthly closings through the year;
// then the rows of the cards, the movement lines, the lists and the journal.
#include <gtest/gtest.h>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include "assets/formd11.h"
#include "assets/formdd1.h"
#include "assets/formic1.h"
#include <QCheckBox>
#include <QAction>
#include <QTemporaryDir>
#include "assets/ti001.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/fixtures.h"
#include "platform/db/database.h"
#include "support/soubory.h"
#include "support/tiskovyseznam.h"
#include "uzivatel/cesta.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

// Rows read back printed as text when a comparison fails.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// Kept in the global namespace, beside QString and QList, because gtest finds PrintTo by
// argument-dependent lookup; inside the unnamed namespace below it would not be found and failures
// would print raw containers.
inline void PrintTo(const QList<QString>& l, std::ostream* os)
{
    *os << '{';
    for (const QString& s : l) *os << " \"" << s.toStdString() << '"';
    *os << " }";
}

namespace {

// A plain function, although the name looks like a literal prefix: u8("x") is a call, while u8"x"
// without the parentheses would be a literal of another type.
QString u8(const char* t) { return QString::fromUtf8(t); }
// Each row comes back as one string with its columns joined by "|"; a column without a value
// leaves nothing between the bars, as in "1000.01|200.01|20||". The database is looked up again on
// each call, so after the yearly closing the same helper reads the next year's register.
QStringList radkyDM(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

// A value typed into a column of the code list's current row.
void bunka(TFormHC0* f, const char* pole, const QString& text)
{
    // An ASSERT in a helper leaves only that helper. The caller runs on unless it wraps the call
    // in ASSERT_NO_FATAL_FAILURE or checks the outcome itself.
    const int col = f->model->columnOf(QLatin1String(pole));
    ASSERT_GE(col, 0) << pole;
    // The row is taken from the grid's current cell, so the caller chooses it beforehand:
    // radkyCiselniku by Enter in the last cell, dalsiCisloSeznamu1 by setting the index.
    const QModelIndex i = f->model->index(f->CRDBGrid1->currentIndex().row(), col);
    f->CRDBGrid1->setCurrentIndex(i);
    ASSERT_TRUE(f->model->setData(i, text)) << pole;
}

// Rows typed into the list of the button, Enter at the last column adding the next.
void radkyCiselniku(UzivatelskyProgram& p, TFormIC1* o, const char* tlacitko, const std::vector<std::vector<std::pair<const char*, QString>>>& radky)
{
    // The button shows its list in the grid and btnOpravy then switches that list to editing. The
    // order matters, because the row count read below must be that of the chosen list.
    p.klikni(o->findChild<QPushButton*>(QLatin1String(tlacitko)));
    p.klikni(o->btnOpravy);
    ASSERT_TRUE(o->RezimOprav());
    // after the rows the list has already (a fresh firm's own)
    const int pred = o->model->rowCount();
    for (size_t r = 0; r < radky.size(); ++r) {
        // Enter is skipped only for the first row of an empty list, which is typed into the row
        // already current. In a list with rows of its own, such as the two kinds DHM and DNM,
        // Enter comes before the first typed row too, so that the firm's last row is not
        // overwritten.
        if (pred > 0 || r > 0) {
            // Row and column counts are read anew for each row, since the Enter before has made
            // the list longer; the current cell has to be the very last one for Enter to add a
            // row.
            o->CRDBGrid1->setCurrentIndex(o->model->index(o->model->rowCount() - 1, o->model->columnCount() - 1));
            QTest::keyClick(o->CRDBGrid1, Qt::Key_Return);
        }
        // Only the columns named in the pair list are typed; the others keep what the new row was
        // given.
        for (const auto& [pole, text] : radky[r]) bunka(o, pole, text);
    }
    // Leaving the edit mode is the sign that the save went through, so a refused row shows up here
    // and not in a later test step.
    p.klikni(o->btnUloz);
    EXPECT_FALSE(o->RezimOprav());
}

// Kinds: "1" yearly 20 %, "2" monthly over 12 months, both posted; lists "A"
// (kind 1, next number 100) and "B" (kind 2, next number 500).
void ciselniky(UzivatelskyProgram& p)
{
    ASSERT_TRUE(p.menu({QStringLiteral("Číselníky"), QStringLiteral("Majetek")}));
    auto* o = p.okno<TFormIC1>();
    ASSERT_TRUE(o);
    // These accounts come back in the postings checked later. For kind "1" an acquisition is
    // 028100 against 501100, depreciation 551100 against 088100, and a retirement 088100 against
    // 028100. SAZBA is read by ZPUSODP: 20 is a percentage for method "1", 12 a number of months
    // for method "2".
    radkyCiselniku(p, o, "btn21",
                   {{{"DRUH", "1"}, {"NAZEV", u8("Inventář")}, {"SAZBA", "20"}, {"ZPUSODP", "1"}, {"UCETMAJ", "028100"},
                     {"UCETZAR", "501100"}, {"UCETOPR", "088100"}, {"UCETODP", "551100"}, {"ZAPISUC", "A"}},
                    {{"DRUH", "2"}, {"NAZEV", u8("Nářadí")}, {"SAZBA", "12"}, {"ZPUSODP", "2"}, {"UCETMAJ", "028200"},
                     {"UCETZAR", "501200"}, {"UCETOPR", "088200"}, {"UCETODP", "551200"}, {"ZAPISUC", "A"}}});
    radkyCiselniku(p, o, "btn22",
                   {{{"SEZNAM", "A"}, {"NAZEV", u8("Kancelář")}, {"DRUH", "1"}, {"INVCIS", "100"}},
                    {{"SEZNAM", "B"}, {"NAZEV", u8("Dílna")}, {"DRUH", "2"}, {"INVCIS", "500"}}});
    // Both expected lists include the fresh firm's own rows (kinds DHM and DNM, list "1"), so a
    // change to what a new firm starts with has to be followed here and in the other checks of
    // DC02.
    EXPECT_EQ(radkyDM(QStringLiteral("select DRUH, SAZBA, ZPUSODP from DC01 order by DRUH")), (QStringList{"1|20|1", "2|12|2", "DHM|100|0", "DNM|100|0"}));
    EXPECT_EQ(radkyDM(QStringLiteral("select SEZNAM, INVCIS from DC02 order by SEZNAM")), (QStringList{"1|1", "A|100", "B|500"}));
    o->close();
    // The close is let run to its end before the next menu choice, since the stock queue test
    // opens the same code list again and must get a new window.
    UzivatelskyProgram::zpracujUdalosti();
}

// Opens the register and hands back its form, or null when no window appeared; the function
// returns a value, so it can only use EXPECT, and the tests assert the pointer themselves. The
// answers are cleared first, so that a later check for no messages counts from this opening.
TFormD11* otevri(UzivatelskyProgram& p)
{
    p.odpovedi().clear();
    EXPECT_TRUE(p.menu({QStringLiteral("Majetek"), u8("Drobný majetek")}));
    return p.okno<TFormD11>();
}

// Finds an input by its object name. A missing one is reported but still returned as null, which
// napis catches; the tests that read edit(...)->text() directly depend on the field being there.
QLineEdit* edit(TFormD11* k, const char* nazev)
{
    auto* e = k->findChild<QLineEdit*>(QLatin1String(nazev));
    EXPECT_TRUE(e) << nazev;
    return e;
}

// A click into the field, its text typed over, Enter to the next field.
void napis(TFormD11* k, const char* nazev, const QString& text)
{
    QLineEdit* e = edit(k, nazev);
    ASSERT_TRUE(e);
    ASSERT_FALSE(e->isReadOnly()) << nazev;
    // The click is what a user does, but it need not move the focus, so it is set by hand if it
    // did not. pis and klavesa are given no widget, hence the assertion before them: without it
    // the text could land in another field and the test would fail far from the cause.
    QTest::mouseClick(e, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    if (QApplication::focusWidget() != e) e->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), e) << nazev;
    // Selecting the old text makes the typing replace it; otherwise "200" typed over a proposed
    // "103" would be added to it.
    e->selectAll();
    UzivatelskyProgram::pis(text);
    // Enter leaves the field, and the form reacts to that: after SEZNAM the inventory number and
    // the list's name are filled in, after KC the opening depreciation can be read. Events are run
    // so that callers see the result at once.
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
}

// Starts a new acquisition by F2 from the register grid, which must have the focus on the first
// page. On return the form stands in KNIHA, so the tests press Enter once before they type the
// line. bF2 stays set until the document is written or cancelled, and a second F2 needs it cleared
// first.
void noveZarazeni(TFormD11* k)
{
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
}

// One line typed: list, name, kind, quantity, price and (when given) the rate.
void polozka(TFormD11* k, const char* seznam, const QString& nazev, const char* druh, const char* mnoz, const QString& kc,
             const char* sazba = nullptr)
{
    // The order follows the form: the list proposes the number, and the kind supplies the rate,
    // which is why SAZBA comes last and is typed only to override it. With kind "1" and no rate
    // given the field shows 20,00; "30" for a price of 1000 turns the opening depreciation into
    // 300,00. KC is the price of the whole line, not of one piece.
    napis(k, "SEZNAM", QLatin1String(seznam));
    napis(k, "NAZEV", nazev);
    napis(k, "DRUH", QLatin1String(druh));
    napis(k, "MNOZ", QLatin1String(mnoz));
    napis(k, "KC", kc);
    if (sazba) napis(k, "SAZBA", QLatin1String(sazba));
}

// Only presses the button and judges nothing. A refused document leaves bF2 or bF9 set, so each
// caller has to check the flag or the messages that it expects.
void zapis(UzivatelskyProgram& p, TFormD11* k)
{
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    (void)p;
}

// Walks the rows of the register until the data set, which follows the grid's current row, stands
// on the wanted card. The commands used afterwards (retirement, F9, printing) act on that current
// row, so no row may be changed in between. A card that is not found is a failure, and the last
// row stays current.
void vyberKartu(TFormD11* k, qint64 invCis)
{
    k->PageControl1->setCurrentIndex(0);
    UzivatelskyProgram::zpracujUdalosti();
    for (int r = 0; r < k->DataSource1->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(k->DataSource1->index(r, 0));
        if (k->pFIBDataSet1->FieldValue(QStringLiteral("INVCIS")).toLongLong() == invCis) return;
    }
    ADD_FAILURE() << "no card " << invCis;
}

// The retirement asked for: date, reason and (for a card of more pieces) the quantity.
void vyrad(UzivatelskyProgram& p, TFormD11* k, qint64 invCis, const QString& datum, const QString& mnoz)
{
    vyberKartu(k, invCis);
    // The dialogs are modal and run inside the click on btnVyrazeni, so their answers must be
    // queued before it, in the order in which they appear.
    testsupport::ModalniSkript s;
    // The text is captured by value, because the returned function is called only when its dialog
    // opens, long after this call has ended.
    auto odpoved = [](QString text) {
        return [text](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(text);
            d->accept();
        };
    };
    s.pak(odpoved(datum));
    s.pak(odpoved(u8("Prodej")));
    // A card of one piece is retired whole and is not asked for a quantity, so the caller passes
    // an empty string. An answer queued for a dialog that does not come would be left over in the
    // script.
    if (!mnoz.isEmpty()) s.pak(odpoved(mnoz));
    p.klikni(k->btnVyrazeni);
    // The retirement is only prepared in the form here. zapis must follow to write it, which lets
    // the tests look at bFX and the lines in between.
    UzivatelskyProgram::zpracujUdalosti();
}

// The year the program works in at the moment of the call. It moves on with the yearly closing, so
// a test that crosses it keeps the old year in a variable.
QString rok() { return TH002.Rok.str(); }
// The n-th document of the register's series (numbered within the year).
QString doklad(int n)
{
    // Counts from the lowest number in the register, so the tests need not know where the series
    // starts: if the first document is 7, doklad(3) gives 9. It relies on the numbers running
    // without a gap and on at least one line in D043.
    return QString::number(radkyDM(QStringLiteral("select min(DOKLAD) from D043")).value(0).toLongLong() + n - 1);
}

} // namespace

// Three lines of list "A" take the list's consecutive numbers; the list moves
// on by three and the other keeps its number. Method "1" at 20 % of 1 000,01
// opens with 200,01 of depreciation, method "2" with none. The journal gets
// the acquisition and the opening depreciation under source "DM".
TEST(UzivatelDrobnyMajetek, AnAcquisitionOfThreeCardsTakesTheListsNumbersAndIsPosted)
{
    UzivatelskyProgram p;
    ciselniky(p);
    TFormD11* k = otevri(p);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->windowTitle(), u8("Drobný majetek - 1/") + rok());
    // no later year of the firm yet: nothing to carry the register into
    EXPECT_FALSE(k->btnRocUzaverka->isEnabled());
    noveZarazeni(k);
    EXPECT_EQ(UzivatelskyProgram::fokus(), edit(k, "KNIHA"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    // The list is typed here and again by polozka below. The second typing must not use up another
    // number, which the next line proves by getting 101.
    napis(k, "SEZNAM", QStringLiteral("A"));
    EXPECT_EQ(edit(k, "INVCIS")->text(), QStringLiteral("100"));
    EXPECT_EQ(k->SezNazev->text(), u8("Kancelář"));
    polozka(k, "A", u8("Psací stůl"), "1", "1", QStringLiteral("1 000,01"));
    EXPECT_EQ(k->LabelSazba->text(), QStringLiteral("[%]"));
    EXPECT_EQ(edit(k, "SAZBA")->text(), QStringLiteral("20,00"));
    // 20 % of 1 000,01 is 200,002 and the expected 200,01 shows that depreciation is rounded up to
    // the hundredth, not to the nearest one. The same rule gives 83,34 for a twelfth of 1 000 in
    // the closing test.
    EXPECT_EQ(edit(k, "OPRAVKY")->text(), QStringLiteral("200,01"));
    // The date is the form's own proposal, so it is read from the field instead of being assumed;
    // the journal rows of the first line are compared with it later.
    const QString prvniDatum = edit(k, "DATPOH")->text();
    p.klikni(k->btnDalsiPolozka);
    // the second line acquired on a date of its own, which the third one keeps
    {
        QLineEdit* e = edit(k, "DATPOH");
        QTest::mouseClick(e, Qt::LeftButton);
        e->setFocus(Qt::MouseFocusReason);
        // The text is set directly and then confirmed by Enter, so the field needs the focus for
        // the key to reach it. The assertion after it makes sure the form kept the date, because
        // the period of three journal rows depends on it.
        e->setText(QStringLiteral("10.03.") + rok());
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::zpracujUdalosti();
        ASSERT_EQ(e->text(), QStringLiteral("10.03.") + rok());
    }
    polozka(k, "A", u8("Vrtačka"), "2", "1", QStringLiteral("1000"));
    // The number rises within the unsaved document, while DC02 is checked only after the write.
    // The refused documents at the end of this test leave it at 103.
    EXPECT_EQ(edit(k, "INVCIS")->text(), QStringLiteral("101"));
    EXPECT_EQ(k->LabelSazba->text(), u8("[měsíců]"));
    EXPECT_EQ(edit(k, "OPRAVKY")->text(), QStringLiteral("0,00"));
    p.klikni(k->btnDalsiPolozka);
    polozka(k, "A", u8("Skříň"), "1", "2", QStringLiteral("500"));
    EXPECT_EQ(edit(k, "INVCIS")->text(), QStringLiteral("102"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
    zapis(p, k);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_FALSE(k->bF2);
    // The casts fix the number format, so that the text comparison does not depend on the scale of
    // the columns. Skříň has 2 pieces for 500 in all, and its depreciation is 100, 20 % of the
    // line's price and not of 2 times 500.
    EXPECT_EQ(radkyDM(QStringLiteral("select INVCIS, NAZEV, SEZNAM, DRUH, cast(MNOZ as integer), cast(KC as numeric(18,2)), "
                                     "cast(OPRAVKY as numeric(18,2)), cast(SAZBA as integer), ZNAK, DATVYR from D020 order by INVCIS")),
              (QStringList{u8("100|Psací stůl|A|1|1|1000.01|200.01|20||"), u8("101|Vrtačka|A|2|1|1000|0|12||"),
                           u8("102|Skříň|A|1|2|500|100|20||")}));
    EXPECT_EQ(radkyDM(QStringLiteral("select SEZNAM, INVCIS from DC02 order by SEZNAM")), (QStringList{"1|1", "A|103", "B|500"}));
    EXPECT_EQ(radkyDM(QStringLiteral("select distinct DOKLAD, ZMENA, ZARMD, ZARDAL, SPOMD, SPODAL from D043 where DRUH = '1'")),
              QStringList{doklad(1) + QStringLiteral("|Z|028100|501100|551100|088100")});
    // Three acquisitions and two depreciations make five rows: Vrtačka opens with 0, and no row is
    // written for a zero amount. FAKTURAM carries the inventory number of the line, and the length
    // 36 stands in for the GUID, whose value differs on each run.
    EXPECT_EQ(radkyDM(QStringLiteral("select RADEK, DP, UCETM, UCETD, cast(KC as numeric(18,2)), POZNAMKA, FAKTURAM, "
                                     "char_length(GUID) from H052 where ZDROJ = 'DM' and DOKLAD = %1 order by RADEK").arg(doklad(1))),
              (QStringList{u8("1|10|028100|501100|1000.01|Zař: Psací stůl|100|36"), u8("2|70|551100|088100|200.01|Odp: Psací stůl|100|36"),
                           u8("3|10|028200|501200|1000|Zař: Vrtačka|101|36"), u8("4|10|028100|501100|500|Zař: Skříň|102|36"),
                           u8("5|70|551100|088100|100|Odp: Skříň|102|36")}));
    // each journal row dated by its own line, in that date's period
    const QDate prvni = QDate::fromString(prvniDatum, QStringLiteral("dd.MM.yyyy"));
    ASSERT_TRUE(prvni.isValid()) << prvniDatum.toStdString();
    const QString d1 = prvni.toString(QStringLiteral("dd.MM.yyyy")), o1 = prvni.toString(QStringLiteral("yyyyMM"));
    const QString d2 = QStringLiteral("10.03.") + rok(), o2 = rok() + QStringLiteral("03");
    // Rows 1 and 2 belong to the first line and carry the proposed date. Rows 3 to 5 come from the
    // second and third lines and carry 10.03. with period 03, although all five are one document.
    EXPECT_EQ(radkyDM(QStringLiteral("select RADEK, DATUM, OBDOBI from H052 where ZDROJ = 'DM' and DOKLAD = %1 order by RADEK")
                          .arg(doklad(1))),
              (QStringList{u8("1|") + d1 + u8("|") + o1, u8("2|") + d1 + u8("|") + o1, u8("3|") + d2 + u8("|") + o2,
                           u8("4|") + d2 + u8("|") + o2, u8("5|") + d2 + u8("|") + o2}));
    EXPECT_EQ(radkyDM(QStringLiteral("select count(*) from H016 where TYP = 'DM'")), QStringList{QStringLiteral("1")});
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 3);

    // posted again from the page "Doklady": the document's rows replaced, dated the period's last day
    k->PageControl1->setCurrentIndex(1);
    testsupport::zalozka(k->PageControl2, u8("Doklady"));
    ASSERT_EQ(k->GridDoklady->rowCount(), 3);
    // The document's number and period in the menu captions come from the grid's current row, so
    // the row is chosen before the popup handler is called; that handler also sets which entries
    // are enabled.
    k->GridDoklady->setCurrentCell(0, 0);
    k->menuF8Popup();
    ASSERT_TRUE(k->mnuZauctovatDoklad->isEnabled());
    EXPECT_EQ(k->mnuZauctovatDoklad->text(), u8("Zaúčtovat doklad  ") + doklad(1));
    const QString obdobi = radkyDM(QStringLiteral("select OBDOBI from D043 where INVCIS = 100")).value(0);
    EXPECT_EQ(k->mnuZauctovatObdobi->text(), u8("Zaúčtovat období  ") + obdobi);
    p.odpovedi().clear();
    // The fallback answers whatever question has no answer of its own. It is Yes only around the
    // step that needs it and is put back to No, or later questions in the test would be accepted
    // unseen.
    p.odpovedi().fallback = ui::Yes;
    k->mnuZauctovatDoklad->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().fallback = ui::No;
    EXPECT_TRUE(p.odpovedi().saw(u8("Doklad %1 byl zaúčtován a zapsán do účetního deníku !").arg(doklad(1))))
        << p.odpovedi().texts().join(" / ").toStdString();
    // The last day is reached from the first of the month: period 202602 gives 1 February, a month
    // later 1 March, a day back 28 February. Starting from day 1 means that addMonths has no
    // shorter month to cut to.
    const QDate konec = QDate(obdobi.toInt() / 100, obdobi.toInt() % 100, 1).addMonths(1).addDays(-1);
    // Still five rows and not ten, which shows that the earlier ones were replaced. They now have
    // an empty DP and a common date, unlike the rows written with the document itself.
    EXPECT_EQ(radkyDM(QStringLiteral("select RADEK, DP, cast(KC as numeric(18,2)), POZNAMKA, DATUM from H052 where ZDROJ = 'DM' "
                                     "and DOKLAD = %1 order by RADEK").arg(doklad(1))),
              (QStringList{u8("1||1000.01|Zař: Psací stůl|") + konec.toString(QStringLiteral("dd.MM.yyyy")),
                           u8("2||200.01|Odp: Psací stůl|") + konec.toString(QStringLiteral("dd.MM.yyyy")),
                           u8("3||1000|Zař: Vrtačka|") + konec.toString(QStringLiteral("dd.MM.yyyy")),
                           u8("4||500|Zař: Skříň|") + konec.toString(QStringLiteral("dd.MM.yyyy")),
                           u8("5||100|Odp: Skříň|") + konec.toString(QStringLiteral("dd.MM.yyyy"))}));

    // F9 on the document corrects it: its lines and cards written anew
    p.odpovedi().clear();
    k->GridDoklady->setCurrentCell(0, 0);
    k->GridDoklady->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    // F9 on this grid opens a correction, with bF9 set and bFE not. The same key on the register
    // grid opens an evidence change with both set, so the focus decides which of the two is
    // tested.
    ASSERT_TRUE(k->bF9 && !k->bFE) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(k->GridRadky->rowCount(), 2);   // the document's other lines, the selected card's in the form
    // Which of the three lines stands in the form is not assumed; its number is read and then used
    // to find where "R-7" was written.
    const QString karta = edit(k, "INVCIS")->text();
    napis(k, "EVCISLO", QStringLiteral("R-7"));
    zapis(p, k);
    EXPECT_FALSE(k->bF9) << p.odpovedi().texts().join(" / ").toStdString();
    // Three lines under one number: the correction kept the document and replaced its lines
    // instead of adding a second set. The journal below has five rows again for the same reason.
    EXPECT_EQ(radkyDM(QStringLiteral("select count(*), count(distinct DOKLAD) from D043")), QStringList{QStringLiteral("3|1")});
    EXPECT_EQ(radkyDM(QStringLiteral("select INVCIS from D043 where EVCISLO = 'R-7'")), QStringList{karta});
    EXPECT_EQ(radkyDM(QStringLiteral("select INVCIS from D020 where EVCISLO = 'R-7'")), QStringList{karta});
    EXPECT_EQ(radkyDM(QStringLiteral("select count(*) from H052 where ZDROJ = 'DM' and DOKLAD = %1").arg(doklad(1))),
              QStringList{QStringLiteral("5")});

    // an inventory number in use, or twice in the document: told, nothing written
    struct Pripad {
        const char* prvni;
        const char* druhe;
        const char* zprava;
    };
    // 100 belongs to a card already in the register, while 200 is free there and wrong only
    // because both lines of the new document use it.
    for (const Pripad& x : {Pripad{"100", nullptr, "POZOR ! Inventární číslo 100 již je použito !"},
                            Pripad{"200", "200", "POZOR ! Inventární číslo 200 je v dokladu použito u více položek !"}}) {
        SCOPED_TRACE(x.zprava);
        noveZarazeni(k);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        polozka(k, "A", u8("Police"), "1", "1", QStringLiteral("300"));
        // Typed last, over the number the list proposed when SEZNAM was entered; typed earlier it
        // would be replaced by that proposal.
        napis(k, "INVCIS", QLatin1String(x.prvni));
        if (x.druhe) {
            p.klikni(k->btnDalsiPolozka);
            polozka(k, "A", u8("Police"), "1", "1", QStringLiteral("300"));
            napis(k, "INVCIS", QLatin1String(x.druhe));
        }
        p.odpovedi().clear();
        zapis(p, k);
        EXPECT_TRUE(p.odpovedi().saw(u8(x.zprava))) << p.odpovedi().texts().join(" / ").toStdString();
        // The refused document stays open with its lines, so it has to be cancelled before the
        // next case can start a new one. The cancel gets Yes as its answer.
        EXPECT_TRUE(k->bF2);
        p.odpovedi().fallback = ui::Yes;
        k->btnZrusitClick();
        UzivatelskyProgram::zpracujUdalosti();
        p.odpovedi().fallback = ui::No;
        ASSERT_FALSE(k->bF2);
    }
    EXPECT_EQ(radkyDM(QStringLiteral("select count(*) from D020")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(radkyDM(QStringLiteral("select SEZNAM, INVCIS from DC02 order by SEZNAM")), (QStringList{"1|1", "A|103", "B|500"}));
}

// A card of 4 pieces at 1 000 with 200 depreciated, retired by one piece,
// keeps 3 / 750 / 150, and the document posts the 250 retired only. A card of
// 1 000 with 300 depreciated retired whole writes off the 700 left and is
// marked retired. An evidence change is a line "E" that posts nothing.
TEST(UzivatelDrobnyMajetek, PartialAndFullRetirementAndAnEvidenceChange)
{
    UzivatelskyProgram p;
    ciselniky(p);
    TFormD11* k = otevri(p);
    ASSERT_TRUE(k);
    noveZarazeni(k);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    polozka(k, "A", u8("Židle"), "1", "4", QStringLiteral("1000"));
    p.klikni(k->btnDalsiPolozka);
    // The rate given here overrides the kind's 20 %, so the two cards differ: Židle opens with 200
    // depreciated and Regál with 300.
    polozka(k, "A", u8("Regál"), "1", "1", QStringLiteral("1000"), "30");
    EXPECT_EQ(edit(k, "OPRAVKY")->text(), QStringLiteral("300,00"));
    zapis(p, k);
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join(" / ").toStdString();
    // Written without a leading zero on purpose: the card later shows 15.06. and the lines period
    // 06, so the short form is understood as a date.
    const QString datum = QStringLiteral("15.6.") + rok();

    // no date, or more than the card holds: refused and nothing is written
    {
        vyberKartu(k, 100);
        testsupport::ModalniSkript s;
        // Only the date dialog is scripted, because a date that does not exist ends the retirement
        // at once and neither the reason nor the quantity is asked for.
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(QStringLiteral("31.02."));
            d->accept();
        });
        p.klikni(k->btnVyrazeni);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(u8("\"31.02.\" není platné datum !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_FALSE(k->bF2);
    // All three dialogs are answered this time, since the quantity can be judged only after it has
    // been typed. The upper limit in the message is what the card holds, 4 pieces.
    vyrad(p, k, 100, datum, QStringLiteral("5"));
    EXPECT_TRUE(p.odpovedi().saw(u8("Množství k vyřazení musí být číslo od 1 do 4,00 !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_FALSE(k->bF2);

    p.odpovedi().clear();
    vyrad(p, k, 100, datum, QStringLiteral("1"));
    // A retirement is a new document, so bF2 is set as for an acquisition, and bFX tells the two
    // apart.
    ASSERT_TRUE(k->bF2 && k->bFX) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(k->GridRadky->rowCount(), 1);
    zapis(p, k);
    EXPECT_FALSE(k->bF2) << p.odpovedi().texts().join(" / ").toStdString();
    // One piece of four takes a quarter of both sums: 1000 less 250 leaves 750, and 200 less 50
    // leaves 150. DATVYR stays empty because the card still has pieces.
    EXPECT_EQ(radkyDM(QStringLiteral("select cast(MNOZ as integer), cast(KC as integer), cast(OPRAVKY as integer), DATVYR from D020 "
                                     "where INVCIS = 100")),
              QStringList{QStringLiteral("3|750|150|")});
    // The period comes from the retirement date, 06, although the register itself still stands in
    // month 1. The reason typed in the second dialog ends up in POZNAMKA.
    EXPECT_EQ(radkyDM(QStringLiteral("select DOKLAD, ZMENA, cast(MNOZ as integer), cast(KC as integer), cast(OPRAVKY as integer), "
                                     "POZNAMKA, OBDOBI from D043 where ZMENA = 'V'")),
              QStringList{doklad(2) + QStringLiteral("|V|1|250|50|Prodej|%1").arg(rok() + QStringLiteral("06"))});
    EXPECT_EQ(radkyDM(QStringLiteral("select DP, UCETM, UCETD, cast(KC as integer), POZNAMKA from H052 where ZDROJ = 'DM' and DOKLAD = %1").arg(doklad(2))),
              QStringList{u8("50|088100|028100|250|Vyř: Židle")});

    // the whole card
    p.odpovedi().clear();
    vyrad(p, k, 101, datum, QString());
    ASSERT_TRUE(k->bF2 && k->bFX) << p.odpovedi().texts().join(" / ").toStdString();
    zapis(p, k);
    EXPECT_FALSE(k->bF2) << p.odpovedi().texts().join(" / ").toStdString();
    // Price and depreciation both read 1000: the rest is written off on the card instead of the
    // price being cut, which is what a partial retirement does. The mark "##" is the one the
    // overview test selects retired cards by.
    EXPECT_EQ(radkyDM(QStringLiteral("select cast(KC as integer), cast(OPRAVKY as integer), DATVYR, ZNAK from D020 where INVCIS = 101")),
              QStringList{QStringLiteral("1000|1000|15.06.%1|##").arg(rok())});
    // The order of the rows matters: first 1000 less 300, that is 700, is depreciated under DP 70,
    // then the full price of 1000 is taken out under DP 50.
    EXPECT_EQ(radkyDM(QStringLiteral("select RADEK, DP, cast(KC as integer), POZNAMKA from H052 where ZDROJ = 'DM' and DOKLAD = %1 "
                                     "order by RADEK").arg(doklad(3))),
              (QStringList{u8("1|70|700|Odp: Regál"), u8("2|50|1000|Vyř: Regál")}));

    // an evidence change of the first card: a new name, nothing posted
    p.odpovedi().clear();
    vyberKartu(k, 100);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF9 && k->bFE);
    EXPECT_EQ(k->LabelStav->text(), u8("<b>Evidenční změna - neúčtuje se !</b>"));
    napis(k, "NAZEV", u8("Židle kancelářská"));
    zapis(p, k);
    EXPECT_FALSE(k->bF9) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(radkyDM(QStringLiteral("select NAZEV, cast(MNOZ as integer), cast(KC as integer) from D020 where INVCIS = 100")),
              QStringList{u8("Židle kancelářská|3|750")});
    // The evidence change takes the next number of the same series as acquisitions and
    // retirements, so doklad(4) finds it even though the journal has nothing under that number.
    EXPECT_EQ(radkyDM(QStringLiteral("select DOKLAD, ZMENA, NAZEV from D043 where ZMENA = 'E'")),
              QStringList{doklad(4) + u8("|E|Židle kancelářská")});
    EXPECT_TRUE(radkyDM(QStringLiteral("select * from H052 where ZDROJ = 'DM' and DOKLAD = %1").arg(doklad(4))).isEmpty());

    // an evidence change of a retired card asks first; No leaves it
    p.odpovedi().clear();
    vyberKartu(k, 101);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    // No answer was prepared, so the fallback No applies and the form must not enter the
    // correction. A fallback left at Yes by an earlier step would open it.
    EXPECT_TRUE(p.odpovedi().saw(u8("POZOR ! Majetek inv.č. 101 již byl vyřazen !\rOpravdu chcete provést evidenční změnu ?")))
        << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_FALSE(k->bF9);

    // F9 on the page "Doklady": a retirement is not corrected; the acquisition is, its lines written anew
    k->PageControl1->setCurrentIndex(1);
    testsupport::zalozka(k->PageControl2, u8("Doklady"));
    int vyrazeni = -1, zarazeni = -1;
    // The rows are found by what they show, with column 1 holding the inventory number and column
    // 2 the kind of movement, so the test does not depend on how the grid is sorted. Several rows
    // may be "V"; the last one found will do.
    for (int i = 0; i < k->GridDoklady->rowCount(); ++i) {
        if (k->GridDoklady->item(i, 2)->text() == u"V") vyrazeni = i;
        if (k->GridDoklady->item(i, 2)->text() == u"Z" && k->GridDoklady->item(i, 1)->text() == u"101") zarazeni = i;
    }
    ASSERT_GE(vyrazeni, 0);
    ASSERT_GE(zarazeni, 0);
    p.odpovedi().clear();
    k->GridDoklady->setCurrentCell(vyrazeni, 0);
    k->GridDoklady->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(u8("Opravit lze pouze doklad o zařazení !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_FALSE(k->bF9);
    // an acquisition whose cards moved since would write them back as acquired: refused
    p.odpovedi().clear();
    k->GridDoklady->setCurrentCell(zarazeni, 0);
    k->GridDoklady->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    // The form opens the correction and refuses it on writing. The check of bF9 below confirms
    // this: the flag must still be set after the refusal, which also means that the cancel after
    // it has something to cancel.
    if (k->bF9) zapis(p, k);
    // both cards of the document have moved; the first line found is named
    EXPECT_TRUE(p.odpovedi().saw(u8("Doklad nelze opravit: majetek inv.č. 100 má pozdější pohyby !"))
                || p.odpovedi().saw(u8("Doklad nelze opravit: majetek inv.č. 101 má pozdější pohyby !")))
        << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_TRUE(k->bF9);
    p.odpovedi().fallback = ui::Yes;
    k->btnZrusitClick();
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().fallback = ui::No;
    EXPECT_FALSE(k->bF9);
    EXPECT_EQ(radkyDM(QStringLiteral("select NAZEV, cast(MNOZ as integer) from D020 where INVCIS = 100")),
              QStringList{u8("Židle kancelářská|3")});
}

// A price of letters or of 10^13, a quantity of 0 or -1, a date 31.02.: a
// message, and nothing is written.
TEST(UzivatelDrobnyMajetek, BadInputIsToldAndNothingIsWritten)
{
    UzivatelskyProgram p;
    ciselniky(p);
    TFormD11* k = otevri(p);
    ASSERT_TRUE(k);
    // One case: the field to spoil, the text typed into it and the message expected. The rest of
    // the line is valid, so the message can only come from that field.
    struct Pripad {
        const char* pole;
        const char* text;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"KC", "abc", "\"abc\" není platné číslo !"},
        {"KC", "10000000000000", "\"10000000000000\" není platné číslo !"},
        {"MNOZ", "0", "Množství musí být větší než 0 !"},
        {"MNOZ", "-1", "Množství musí být větší než 0 !"},
        {"DATZAR", "31.02.", "\"31.02.\" není platné datum !"},
        {"SAZBA", "150", "Sazba odpisu může být nejvýše 100 % !"},
    };
    for (const Pripad& x : pripady) {
        SCOPED_TRACE(x.text);
        // The messages are cleared before the typing starts, so the case passes whether the form
        // complains on leaving the field or on writing the document.
        p.odpovedi().clear();
        noveZarazeni(k);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        // The kind "1" reads SAZBA as a percentage, which is why 150 in the last case is over the
        // limit.
        polozka(k, "A", u8("Lampa"), "1", "1", QStringLiteral("400"));
        napis(k, x.pole, QString::fromUtf8(x.text));
        zapis(p, k);
        EXPECT_TRUE(p.odpovedi().saw(u8(x.zprava))) << p.odpovedi().texts().join(" / ").toStdString();
        EXPECT_TRUE(k->bF2);
        // Both tables have to stay empty in every pass; a card written in one case would also make
        // the checks of all later ones fail.
        EXPECT_TRUE(radkyDM(QStringLiteral("select * from D020")).isEmpty());
        EXPECT_TRUE(radkyDM(QStringLiteral("select * from D043")).isEmpty());
        p.odpovedi().fallback = ui::Yes;
        k->btnZrusitClick();
        UzivatelskyProgram::zpracujUdalosti();
        p.odpovedi().fallback = ui::No;
        ASSERT_FALSE(k->bF2);
    }
    // Six lines were each offered a number and then cancelled, and the list still stands at 100: a
    // proposed number is used up only by writing.
    EXPECT_EQ(radkyDM(QStringLiteral("select SEZNAM, INVCIS from DC02 order by SEZNAM")), (QStringList{"1|1", "A|100", "B|500"}));
}

// The monthly closings through the year: a card of 1 000 over 12 months gets
// 83,34 a month and the rest 83,26 in the twelfth; each closing takes the
// snapshots before (mark 2) and of the next month (mark 1); after the twelfth
// every closing of the year is done.
TEST(UzivatelDrobnyMajetek, TheMonthlyClosingsDepreciateAndSnapshotTheRegister)
{
    UzivatelskyProgram p;
    ciselniky(p);
    TFormD11* k = otevri(p);
    ASSERT_TRUE(k);
    noveZarazeni(k);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    polozka(k, "B", u8("Bruska"), "2", "1", QStringLiteral("1000"));
    EXPECT_EQ(edit(k, "INVCIS")->text(), QStringLiteral("500"));
    zapis(p, k);
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join(" / ").toStdString();
    k->PageControl1->setCurrentIndex(1);
    testsupport::zalozka(k->PageControl2, u8("Uzávěrka"));
    const int r = rok().toInt();
    // Yes stays in force for the whole test, because each of the twelve closings may ask before it
    // runs.
    p.odpovedi().fallback = ui::Yes;
    // Each pass closes one month and leaves the register in the next, so the passes depend on each
    // other and a failed one ends the test. In eleven months 11 times 83,34 makes 916,74, which
    // leaves 83,26 for December.
    for (int mes = 1; mes <= 12; ++mes) {
        p.odpovedi().clear();
        p.klikni(k->btnMesUzaverka);
        UzivatelskyProgram::zpracujUdalosti();
        ASSERT_TRUE(p.odpovedi().saw(u8("Měsíční uzávěrka za období %1 provedena !").arg(r * 100 + mes)))
            << mes << ": " << p.odpovedi().texts().join(" / ").toStdString();
        if (mes == 1) {
            EXPECT_EQ(radkyDM(QStringLiteral("select cast(OPRAVKY as numeric(18,2)) from D020")), QStringList{QStringLiteral("83.34")});
            // With the year 2026 the rows would be 202601|2|1 and 202602|1|2: the state just
            // closed under mark 2, the opening state of the following month under mark 1.
            EXPECT_EQ(radkyDM(QStringLiteral("select OBDOBIA, ZNAKA, MES from DA01 order by OBDOBIA")),
                      (QStringList{QStringLiteral("%1|2|1").arg(r * 100 + 1), QStringLiteral("%1|1|2").arg(r * 100 + 2)}));
            // The card copies show on which side of the closing each snapshot was taken: no
            // depreciation in the closed month, 83.34 in the opening state of the next.
            EXPECT_EQ(radkyDM(QStringLiteral("select OBDOBIA, ZNAKA, cast(OPRAVKY as numeric(18,2)) from DA20 order by OBDOBIA")),
                      (QStringList{QStringLiteral("%1|2|0").arg(r * 100 + 1), QStringLiteral("%1|1|83.34").arg(r * 100 + 2)}));
            // The closed month has only the acquisition line; the next one has that line and the
            // depreciation line added by the closing.
            EXPECT_EQ(radkyDM(QStringLiteral("select OBDOBIA, ZNAKA, count(*) from DA43 group by OBDOBIA, ZNAKA order by OBDOBIA")),
                      (QStringList{QStringLiteral("%1|2|1").arg(r * 100 + 1), QStringLiteral("%1|1|2").arg(r * 100 + 2)}));
            // The closing writes its depreciation as a document of its own, the second after the
            // acquisition, and dates it into the period being closed, not into the month it opens.
            EXPECT_EQ(radkyDM(QStringLiteral("select DP, UCETM, UCETD, cast(KC as numeric(18,2)), POZNAMKA, OBDOBI from H052 "
                                             "where ZDROJ = 'DM' and DOKLAD = %1").arg(doklad(2))),
                      QStringList{u8("70|551200|088200|83.34|Odp: Bruska|%1").arg(r * 100 + 1)});
            EXPECT_EQ(k->windowTitle(), u8("Drobný majetek - 2/") + rok());
        }
    }
    EXPECT_EQ(radkyDM(QStringLiteral("select cast(OPRAVKY as numeric(18,2)) from D043 where ZMENA = 'O' and OBDOBI = %1").arg(r * 100 + 12)),
              QStringList{QStringLiteral("83.26")});
    EXPECT_EQ(radkyDM(QStringLiteral("select cast(OPRAVKY as numeric(18,2)), cast(KC as numeric(18,2)) from D020")),
              QStringList{QStringLiteral("1000|1000")});
    // Month 13 is how the register records a year with all its months closed; the yearly closing
    // test waits for the same value.
    EXPECT_EQ(radkyDM(QStringLiteral("select MES from D001")), QStringList{QStringLiteral("13")});
    // December has no following month in this year, so no opening snapshot may appear under a
    // period such as 202613.
    EXPECT_TRUE(radkyDM(QStringLiteral("select * from DA01 where ZNAKA = 1 and OBDOBIA > %1").arg(r * 100 + 12)).isEmpty());
    p.odpovedi().clear();
    p.klikni(k->btnMesUzaverka);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(u8("Všechny měsíční uzávěrky v tomto roce již byly provedeny !")))
        << p.odpovedi().texts().join(" / ").toStdString();
}

// The stock queue: while the default list cannot number them the takeover is
// refused and takes nothing; with the list "1" numbering, the issued item
// becomes a line "Výdejka …" marked "SK" with the kind's opening
// depreciation. The queue row stays until the document is written: a
// cancelled entry leaves it, the write removes it.
// The list "1" of the code list `o` (a fresh firm's default list, its first
// row) given its next number, or none for an empty text.
void dalsiCisloSeznamu1(UzivatelskyProgram& p, TFormIC1* o, const QString& cislo, const QString& druh = {})
{
    p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn22")));
    p.klikni(o->btnOpravy);
    ASSERT_TRUE(o->RezimOprav());
    const int c = o->model->columnOf(QStringLiteral("SEZNAM"));
    // The row is searched by its trimmed text, not taken as the first one, because ciselniky has
    // added lists to it and the stored value may be padded.
    int r = 0;
    while (r < o->model->rowCount() && o->model->index(r, c).data().toString().trimmed() != QStringLiteral("1")) ++r;
    ASSERT_LT(r, o->model->rowCount()) << "no list 1";
    o->CRDBGrid1->setCurrentIndex(o->model->index(r, c));
    // The kind is typed only when given, so the call that empties the number leaves the list's
    // kind as it was.
    if (!druh.isEmpty()) bunka(o, "DRUH", druh);
    bunka(o, "INVCIS", cislo);
    // The save is not checked here; both callers read DC02 afterwards. They also wrap the call, so
    // a failure inside bunka stops the test as well.
    p.klikni(o->btnUloz);
}

// The takeover is tried three times: with no number to give, then with numbers but cancelled, then
// written. After each attempt the queue table or the document's lines are checked to see what was
// left behind.
TEST(UzivatelDrobnyMajetek, TheStockQueueIsTakenOverAndLeftOnlyWhenWritten)
{
    UzivatelskyProgram p;
    ciselniky(p);
    {
        // the default list without its next number
        ASSERT_TRUE(p.menu({QStringLiteral("Číselníky"), QStringLiteral("Majetek")}));
        auto* o = p.okno<TFormIC1>();
        ASSERT_TRUE(o);
        ASSERT_NO_FATAL_FAILURE(dalsiCisloSeznamu1(p, o, QString()));
        o->close();
        UzivatelskyProgram::zpracujUdalosti();
        // An emptied number may be stored as null or as 0, and coalesce lets both count as no
        // number.
        ASSERT_EQ(radkyDM(QStringLiteral("select coalesce(INVCIS, 0) from DC02 where SEZNAM = '1'")), QStringList{QStringLiteral("0")});
    }
    // what a stock issue into small assets left in the queue
    const QString datum = rok() + QStringLiteral("-03-15");
    // Name and description are two columns here and become one card name, "Monitor 24 palců".
    // DOKLAD, DP and CISLO are found again in the card's note, and the ISO date comes back as
    // 15.03.
    testsupport::proved(DataModule1->pFIBDBData,
                        QStringLiteral("insert into D041 (DOKLAD, DP, CISLO, DATUM, OBDOBI, NAZEV, POPIS, MNOZ, KC, STRED, EVCISLO, CU) "
                                       "values (%1, '65', 'A100', '%2', %3, 'Monitor', '24 palců', 1, 4000, 'S1', 'SN77', 0)")
                            .arg(rok() + QStringLiteral("0015"), datum, rok() + QStringLiteral("03")));
    TFormD11* k = otevri(p);
    ASSERT_TRUE(k);
    noveZarazeni(k);
    EXPECT_FALSE(k->LabelD041->isHidden());
    EXPECT_EQ(k->LabelD041->text(), u8("Připraveny položky k zařazení (1)"));
    p.klikni(k->btnNacistD041);
    EXPECT_TRUE(p.odpovedi().saw(u8("Položky ze skladu nelze zařadit: není nastavena číselná řada inventárních čísel DM "
                                    "ani další inventární číslo seznamu \"1\" !")))
        << p.odpovedi().texts().join(" / ").toStdString();
    // The refusal leaves no line in the document, so the entry can be cancelled without touching
    // the queue.
    EXPECT_EQ(k->GridRadky->rowCount(), 0);
    p.odpovedi().fallback = ui::Yes;
    k->btnZrusitClick();
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().fallback = ui::No;
    ASSERT_FALSE(k->bF2);
    // The form is closed before the code list is changed and opened again afterwards, so the
    // second attempt starts with the new setting.
    k->close();
    UzivatelskyProgram::zpracujUdalosti();

    // the default list "1" numbers from 1000, its kind "1"
    ASSERT_TRUE(p.menu({QStringLiteral("Číselníky"), QStringLiteral("Majetek")}));
    auto* o = p.okno<TFormIC1>();
    ASSERT_TRUE(o);
    // The kind matters as much as the number: the item from stock has no rate of its own, and kind
    // "1" gives it 20 % of 4000, the 800 checked on the card.
    ASSERT_NO_FATAL_FAILURE(dalsiCisloSeznamu1(p, o, QStringLiteral("1000"), QStringLiteral("1")));
    o->close();
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(radkyDM(QStringLiteral("select INVCIS from DC02 where SEZNAM = '1'")), QStringList{QStringLiteral("1000")});

    k = otevri(p);
    ASSERT_TRUE(k);
    // The cancelled pass has to come first, since the written one empties the queue. Both passes
    // expect the number 1000, which proves that a cancelled takeover does not use it up.
    for (bool zapsat : {false, true}) {
        SCOPED_TRACE(zapsat);
        noveZarazeni(k);
        p.odpovedi().clear();
        p.klikni(k->btnNacistD041);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
        ASSERT_EQ(k->GridRadky->rowCount(), 1);
        EXPECT_EQ(k->GridRadky->item(0, 0)->text(), QStringLiteral("1000"));
        EXPECT_EQ(k->GridRadky->item(0, 1)->text(), u8("Monitor 24 palců"));
        // The queue row is still in the table at this point, so an enabled button would let the
        // same item be loaded into the document twice.
        EXPECT_FALSE(k->btnNacistD041->isEnabled());
        EXPECT_EQ(radkyDM(QStringLiteral("select count(*) from D041")), QStringList{QStringLiteral("1")});
        if (!zapsat) {
            p.odpovedi().fallback = ui::Yes;
            k->btnZrusitClick();
            UzivatelskyProgram::zpracujUdalosti();
            p.odpovedi().fallback = ui::No;
            ASSERT_FALSE(k->bF2);
            EXPECT_EQ(radkyDM(QStringLiteral("select count(*) from D041")), QStringList{QStringLiteral("1")});
            continue;
        }
        zapis(p, k);
        EXPECT_FALSE(k->bF2) << p.odpovedi().texts().join(" / ").toStdString();
    }
    EXPECT_EQ(radkyDM(QStringLiteral("select INVCIS, NAZEV, SEZNAM, DRUH, cast(KC as integer), cast(OPRAVKY as integer), STRED, "
                                     "EVCISLO, POZNAMKA, ZNAK, DATZAR from D020")),
              QStringList{u8("1000|Monitor 24 palců|1|1|4000|800|S1|SN77|Výdejka %1/Dp=65 Pol.A100|SK|15.03.%2")
                              .arg(rok() + QStringLiteral("0015"), rok())});
    EXPECT_EQ(radkyDM(QStringLiteral("select count(*) from D041")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(radkyDM(QStringLiteral("select INVCIS from DC02 where SEZNAM = '1'")), QStringList{QStringLiteral("1001")});
}

namespace {

// F6, the list's entry `sablona` chosen with the page `stranka` shown, the further dialogs; the PDF text.
QString vytiskniKroky(UzivatelskyProgram& p, TFormD11* k, const char* sablona, int stranka,
                      const std::vector<testsupport::ModalniSkript::Krok>& kroky = {})
{
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        // The script must be complete before btnF6 is clicked, because the choice of the report,
        // any further dialogs and the preview all open inside that click. The inner block ends the
        // script before the file is looked for.
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QString::fromLatin1(sablona)));
        for (const auto& krok : kroky) s.pak(krok);
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
        k->PageControl1->setCurrentIndex(stranka);
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
    // An empty text stands for no PDF. A check that a name is missing would pass on it, so the
    // tests also look for the report's title.
    if (!QFileInfo::exists(pdf)) return {};
    // The text is read before the function returns, since the temporary directory and the PDF in
    // it are removed with vystup.
    return testsupport::textPdf(pdf);
}

// F6 from the list, the entry `sablona`, the overview's dialog set by `volby`; the PDF text.
QString vytiskniSeznam(UzivatelskyProgram& p, TFormD11* k, const std::function<void(TFormDD1*)>& volby)
{
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TDMSEZ11")));
        // The overview asks for its choices between the choice of the report and the preview.
        // volby fills in the dialog, which is accepted here, so the callers only set fields.
        s.pak([volby](QWidget* w) {
            auto* d = qobject_cast<TFormDD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            volby(d);
            d->accept();
        });
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
        k->PageControl1->setCurrentIndex(0);
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
    if (!QFileInfo::exists(pdf)) return {};
    return testsupport::textPdf(pdf);
}

} // namespace

// The overview by the marks typed: "SK,##" with the retired cards gives the
// card from stock and the retired one; a mark typed to break the statement
// selects nothing.
TEST(UzivatelDrobnyMajetek, TheOverviewSelectsTheCardsByTheirMarks)
{
    // The PDF text depends on an external program; without it the test is skipped instead of
    // failing on empty texts.
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    ciselniky(p);
    TFormD11* k = otevri(p);
    ASSERT_TRUE(k);
    noveZarazeni(k);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    polozka(k, "A", u8("Stojan"), "1", "1", QStringLiteral("700"));
    napis(k, "ZNAK", QStringLiteral("SK"));
    p.klikni(k->btnDalsiPolozka);
    polozka(k, "A", u8("Věšák"), "1", "1", QStringLiteral("300"));
    p.klikni(k->btnDalsiPolozka);
    polozka(k, "A", u8("Koberec"), "1", "1", QStringLiteral("900"));
    zapis(p, k);
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join(" / ").toStdString();
    // Koberec is the third line typed, hence number 102. Its retirement sets the mark "##", while
    // Věšák stays unmarked and must not appear in any overview by marks.
    vyrad(p, k, 102, QStringLiteral("1.2.") + rok(), QString());
    zapis(p, k);
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join(" / ").toStdString();
    ASSERT_EQ(radkyDM(QStringLiteral("select INVCIS, ZNAK from D020 order by INVCIS")), (QStringList{"100|SK", "101|", "102|##"}));

    const QString oba = vytiskniSeznam(p, k, [](TFormDD1* d) {
        testsupport::prepis(d->Stat3, QStringLiteral("SK,##"));
        d->CheckVyrazene->setChecked(true);
    });
    EXPECT_TRUE(oba.contains(u8("Přehled drobného majetku"))) << oba.toStdString();
    EXPECT_TRUE(oba.contains(u8("Stojan"))) << oba.toStdString();
    EXPECT_TRUE(oba.contains(u8("Koberec"))) << oba.toStdString();
    EXPECT_FALSE(oba.contains(u8("Věšák"))) << oba.toStdString();
    // without the retired ones only the card from stock
    const QString aktivni = vytiskniSeznam(p, k, [](TFormDD1* d) { testsupport::prepis(d->Stat3, QStringLiteral("SK,##")); });
    EXPECT_TRUE(aktivni.contains(u8("Stojan"))) << aktivni.toStdString();
    EXPECT_FALSE(aktivni.contains(u8("Koberec"))) << aktivni.toStdString();
    // Pasted into the statement as it stands, this text would close the list of marks and make the
    // condition true for every card. Taken as a plain value it matches none, so the title must
    // print without a single name.
    const QString nic = vytiskniSeznam(p, k, [](TFormDD1* d) {
        testsupport::prepis(d->Stat3, QStringLiteral("x') or 1=1 --"));
        d->CheckVyrazene->setChecked(true);
    });
    EXPECT_TRUE(nic.contains(u8("Přehled drobného majetku"))) << nic.toStdString();
    for (const char* n : {"Stojan", "Věšák", "Koberec"}) EXPECT_FALSE(nic.contains(u8(n))) << n << nic.toStdString();
    // Each print clears the messages first, so this speaks only for the last of the three.
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();

    // the acquisition document of the card selected in the list: its three lines
    vyberKartu(k, 100);
    // The local name hides the helper doklad for the rest of this test. The report is printed for
    // the whole document of the selected card, so all three names are expected, though one card
    // was chosen.
    const QString doklad = vytiskniKroky(p, k, "TDMDOK11", 0);
    EXPECT_TRUE(doklad.contains(u8("Doklad o zařazení drobného majetku"))) << doklad.toStdString();
    for (const char* n : {"Stojan", "Věšák", "Koberec"}) EXPECT_TRUE(doklad.contains(u8(n))) << n << doklad.toStdString();
    // the retirement document of the retired card
    vyberKartu(k, 102);
    const QString vyrazeni = vytiskniKroky(p, k, "TDMDOK12", 0);
    EXPECT_TRUE(vyrazeni.contains(u8("Doklad o vyřazení drobného majetku"))) << vyrazeni.toStdString();
    EXPECT_TRUE(vyrazeni.contains(u8("Koberec"))) << vyrazeni.toStdString();
    EXPECT_FALSE(vyrazeni.contains(u8("Stojan"))) << vyrazeni.toStdString();
    // the card with its movements: acquired and retired
    const QString karta = vytiskniKroky(p, k, "TDMKAR11", 0);
    EXPECT_TRUE(karta.contains(u8("Karta drobného majetku"))) << karta.toStdString();
    EXPECT_TRUE(karta.contains(u8("Koberec"))) << karta.toStdString();
    EXPECT_EQ(karta.count(u8("Koberec")), 2) << karta.toStdString();
    EXPECT_FALSE(karta.contains(u8("Stojan"))) << karta.toStdString();
}

// The yearly closing after the twelfth month carries the active cards and
// every movement line into the next year's database, which opens in January;
// the retired card stays behind. A next year's database that refuses the
// lines leaves both years as they were and the program in the closed year.
TEST(UzivatelDrobnyMajetek, TheYearlyClosingCarriesTheRegisterIntoTheNextYear)
{
    // Each pass builds its own program and starts from a fresh firm, so the trigger planted in the
    // refusing pass is not met in the other one.
    for (const bool odmitne : {true, false}) {
        SCOPED_TRACE(odmitne);
        UzivatelskyProgram p;
        const int r = rok().toInt();
        const QString databazeRoku = TH002.DataDBName;
        // The next year's database is expected beside this one, with only the year in "dataYYYY"
        // changed. If the path did not contain that pattern the replacement would do nothing,
        // which the assertion below catches.
        const QString databazeDalsi = QString(databazeRoku).replace(QStringLiteral("data%1").arg(r), QStringLiteral("data%1").arg(r + 1));
        ASSERT_NE(databazeDalsi, databazeRoku);
        // the firm has moved on to the next year ("Správce → Firmy"); the user still works in this one
        ASSERT_NO_FATAL_FAILURE(cesta::firmyZMenu(p, [&](TFormF01* f) {
            cesta::klikni(f->btnOpravit);
            // Setting the firm's year one further gives the closing a year to carry into. The
            // program itself must stay in the old year, which is checked right after, or the cards
            // would be entered in the wrong database.
            ASSERT_NO_FATAL_FAILURE(cesta::napis(f->pole.value(QStringLiteral("ROK")), QString::number(r + 1)));
            cesta::klikni(f->btnUlozit);
        }));
        ASSERT_EQ(rok().toInt(), r);
        if (odmitne) {
            DataModule1->OtevriDalsiRok();
            ASSERT_EQ(DataModule1->DBDalsiRok.path(), databazeDalsi);
            testsupport::proved(DataModule1->DBDalsiRok, "create exception E_TEST_D043 'refused'");
            // The trigger refuses every insert into D043 and leaves the other tables alone. D020
            // and DA01 being empty afterwards therefore shows that the closing is undone as a
            // whole and not only where it failed.
            testsupport::proved(DataModule1->DBDalsiRok, "create trigger T_TEST_D043 for D043 before insert as begin exception E_TEST_D043; end");
        }
        ciselniky(p);
        TFormD11* k = otevri(p);
        ASSERT_TRUE(k);
        ASSERT_TRUE(k->btnRocUzaverka->isEnabled());
        noveZarazeni(k);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        polozka(k, "A", u8("Stůl"), "1", "1", QStringLiteral("1000"));
        p.klikni(k->btnDalsiPolozka);
        polozka(k, "A", u8("Lavice"), "1", "1", QStringLiteral("600"));
        zapis(p, k);
        ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join(" / ").toStdString();
        vyrad(p, k, 101, QStringLiteral("1.3.") + rok(), QString());
        zapis(p, k);
        ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join(" / ").toStdString();
        k->PageControl1->setCurrentIndex(1);
        testsupport::zalozka(k->PageControl2, u8("Uzávěrka"));
        p.odpovedi().clear();
        p.klikni(k->btnRocUzaverka);
        EXPECT_TRUE(p.odpovedi().saw(u8("Nejsou provedeny všechny měsíční uzávěrky !\rNení možné provést roční uzávěrku !!!")));
        p.odpovedi().fallback = ui::Yes;
        // The twelve messages are not read one by one; month 13 in the assertion below can be
        // reached only if every closing went through.
        for (int m = 1; m <= 12; ++m) p.klikni(k->btnMesUzaverka);
        ASSERT_EQ(TD001.MES, 13);
        // The state just before the yearly closing, sorted so that the first entry is the active
        // card 100 and the second the retired 101. One pass compares the whole list with it, the
        // other only its first entry.
        const QStringList karty = radkyDM(QStringLiteral("select INVCIS, cast(OPRAVKY as integer) from D020 order by INVCIS"));
        const QString pohybu = radkyDM(QStringLiteral("select count(*) from D043")).value(0);
        p.odpovedi().clear();
        p.klikni(k->btnRocUzaverka);
        UzivatelskyProgram::zpracujUdalosti();
        p.odpovedi().fallback = ui::No;
        if (odmitne) {
            EXPECT_TRUE(p.odpovedi().saw(u8("Během roční uzávěrky DM došlo k chybě !"))) << p.odpovedi().texts().join(" / ").toStdString();
            EXPECT_TRUE(testsupport::orezaneRadky(DataModule1->DBDalsiRok, "select * from D020").isEmpty());
            EXPECT_TRUE(testsupport::orezaneRadky(DataModule1->DBDalsiRok, "select * from DA01").isEmpty());
            EXPECT_EQ(rok().toInt(), r);
            EXPECT_EQ(TH002.DataDBName, databazeRoku);
            // Both the month in memory and the one stored in D001 must still be 13, so that the
            // closing can be tried again after the cause is removed.
            EXPECT_EQ(TD001.MES, 13);
            EXPECT_EQ(radkyDM(QStringLiteral("select INVCIS, cast(OPRAVKY as integer) from D020 order by INVCIS")), karty);
            EXPECT_EQ(radkyDM(QStringLiteral("select MES from D001")), QStringList{"13"});
            continue;
        }
        EXPECT_TRUE(p.odpovedi().saw(u8("Byla provedena roční uzávěrka DM \rNastavte si v novém roce číselné řady !")))
            << p.odpovedi().texts().join(" / ").toStdString();
        EXPECT_EQ(rok().toInt(), r + 1);
        // The main connection now points to the next year's database, so the radkyDM calls below
        // read the new register with the same statements as before.
        EXPECT_EQ(DataModule1->pFIBDBData.path(), databazeDalsi);
        EXPECT_EQ(TD001.MES, 1);
        EXPECT_EQ(TD001.ROK, r + 1);
        EXPECT_EQ(k->windowTitle(), u8("Drobný majetek - 1/%1").arg(r + 1));
        // the active card only, every line of the closed year
        EXPECT_EQ(radkyDM(QStringLiteral("select INVCIS, cast(OPRAVKY as integer) from D020")), QStringList{karty.value(0)});
        // The count was taken before the closing and includes the lines of the retired card: its
        // movements go over although the card itself does not.
        EXPECT_EQ(radkyDM(QStringLiteral("select count(*) from D043")), QStringList{pohybu});
        EXPECT_EQ(radkyDM(QStringLiteral("select MES, ROK from D001")), QStringList{QStringLiteral("1|%1").arg(r + 1)});
        // The new year gets its opening snapshot for January under mark 1, the same kind that a
        // monthly closing makes for the month it opens.
        EXPECT_EQ(radkyDM(QStringLiteral("select OBDOBIA, ZNAKA from DA01")), QStringList{QStringLiteral("%1|1").arg((r + 1) * 100 + 1)});
        // The closed year needs a connection of its own, as the program has left it. It must still
        // stand at month 13 with both cards, since the closing copies the register and does not
        // move it.
        db::Database stary;
        stary.connect({}, databazeRoku, testsupport::dbUser(), testsupport::dbPassword());
        EXPECT_EQ(testsupport::orezaneRadky(stary, "select MES from D001"), QStringList{"13"});
        EXPECT_EQ(testsupport::orezaneRadky(stary, "select count(*) from D020"), QStringList{"2"});
    }
}
