// The rules of particular lists in the code-list window: keys typed into a
// cell, the Enter checks against other code lists through the value picker,
// the tabs that switch the list or split the discount list, the column
// layouts, F4 and the grid's other keys, the job-order export, the item-tree
// panel and the reload of the accounting module's cached lists.
#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>
#include "books/formc01.h"
#include "books/stromy.h"
#include "ciselnik.h"
#include "platform/codepage.h"
#include "platform/format.h"
#include "shared/records/fields.h"
#include "shared/context/modulforma.h"
#include "shared/context/th002.h"
#include "support/modalni.h"

namespace {

struct PravidlaCiselnikuTest : OknoCiselniku {
    void TearDown() override
    {
        // The window goes before the item-tree services it may still call.
        delete OtevreneOkno<TFormHC0>();
        NastavSluzbyStromu(nullptr);
        OknoCiselniku::TearDown();
    }
    // The grid's current cell moves to the column of row `radek`.
    static void naBunku(TFormHC0* f, int radek, const char* pole)
    {
        const int col = f->model->columnOf(QLatin1String(pole));
        ASSERT_GE(col, 0) << pole;
        f->CRDBGrid1->setCurrentIndex(f->model->index(radek, col));
    }
    // Sets the current row's column as typing it into the cell does.
    static void napis(TFormHC0* f, const char* pole, const QString& text)
    {
        naBunku(f, f->CRDBGrid1->currentIndex().row(), pole);
        ASSERT_TRUE(f->model->setData(f->CRDBGrid1->currentIndex(), text)) << pole;
    }
    static QString hodnota(TFormHC0* f, const char* pole) { return f->DatCis.FieldByName(QLatin1String(pole)).AsString(); }
    // A row's value as text: the edited value of the row being edited, else the stored one.
    static QString vRadku(TFormHC0* f, int radek, const char* pole)
    {
        const int i = f->DatCis.fieldIndex(QLatin1String(pole));
        if (f->model->radekZaznamu() == radek) return f->DatCis.field(i).AsString();
        return memtable::toText(f->DatCis.valueAt(radek, i), f->DatCis.fieldDef(i).type);
    }
    static QString sloupec(TFormHC0* f) { return f->model->fieldName(f->CRDBGrid1->currentIndex().column()); }
    // The committed rows of a statement, each row's columns joined by "|".
    QStringList radky(const QString& sql) { return testsupport::radky(datDb(), sql); }
};

// Types into the grid's current cell: the first key opens the cell's editor,
// the rest goes to the editor. Gives the editor (null when none opened).
QLineEdit* pisDoBunky(QTableView* grid, const QString& text)
{
    QTest::keyClick(grid, text.at(0).toLatin1());
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    if (editor) testsupport::pis(editor, text.mid(1));
    return editor;
}

} // namespace

// The keys typed into a cell pass the filter of its field's type; the chart's
// flags take capitals. Enter writes the cell's text into the row.
namespace {
void ulozRozlozeni(db::Database& sys, const char* tabulka, const char* varianta, const QStringList& pole);
} // namespace

TEST_F(PravidlaCiselnikuTest, KeysTypedIntoACellAreFilteredByTheFieldsType)
{
    auto& d = inst.dm().pFIBDBData;
    proved(d, "insert into HS03 (KOD, NAZEVMENY, KURZ) values ('EUR', 'Euro', 25)");
    proved(d, "insert into HS04 (KOD, DATUM, KURZ) values ('EUR', '2024-03-04', 25.2)");
    proved(d, "update or insert into HC07 (FORMAUHR, NAZEV, SPLATNOST) values ('P', 'Převodem', 14) matching (FORMAUHR)");
    const QString des(format::settings().decimalSeparator);
    struct Pripad {
        const char* tab;
        const char* nazev;
        const char* trid;
        int zalozka;   // -1: the list has no tabs
        const char* pole;
        QString napsano;
        QString vEditoru;
        QString ulozeno;
    };
    const Pripad pripady[] = {
        {"HS03", "Měny, kurzy", "KOD", 1, "KURZ", "25.5", "25" + des + "5", "25.5"},
        {"HS03", "Měny, kurzy", "KOD", 1, "DATUM", "5,3,2024x", "5.3.2024", "05.03.2024"},
        {"HC07", "Formy úhrad", "FORMAUHR", -1, "SPLATNOST", "15", "15", "15"},
        {"HC01", "Účtová osnova", "UCET", 0, "DAN", "a", "A", "A"},
        {"HC01", "Účtová osnova", "UCET", 0, "ZAK", "n", "N", "N"},
        // Other text columns take what is typed.
        {"HC01", "Účtová osnova", "UCET", 0, "NAZEVUCTU", "a1,", "a1,", "a1,"},
    };
    ui::Responder r;
    TFormHC0* f = otevri();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.pole);
        // A list button opens its list on the first tab.
        f->TabControl1->setCurrentIndex(0);
        f->PrepniCis(QLatin1String(p.tab), QString::fromUtf8(p.nazev), QLatin1String(p.trid));
        if (p.zalozka >= 0) f->TabControl1->setCurrentIndex(p.zalozka);
        f->btnOpravyClick();
        naBunku(f, 0, p.pole);
        QLineEdit* editor = pisDoBunky(f->CRDBGrid1, p.napsano);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), p.vEditoru);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(vRadku(f, 0, p.pole), p.ulozeno);
        f->btnZrusClick();
    }
    // The editing keys stay the editor's in a number column.
    f->PrepniCis("HC07", QStringLiteral("Formy úhrad"), "FORMAUHR");
    f->btnOpravyClick();
    naBunku(f, 0, "SPLATNOST");
    QLineEdit* editor = pisDoBunky(f->CRDBGrid1, "157");
    ASSERT_NE(editor, nullptr);
    // Backspace and Delete as the keyboard gives them, with their control characters.
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_Backspace, QString(QChar(8)), Qt::NoModifier);
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_Delete, QString(QChar(127)), Qt::NoModifier);
    EXPECT_EQ(editor->text(), "5");
    f->btnZrusClick();
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
}

namespace {

// What the value picker is to do when it shows.
enum class Vyber { Neukaze, Zrusit, Potvrdit };

// Answers the picker: gives the key of the row it stood on.
void odpovezVyberu(testsupport::ModalniSkript& s, Vyber v, QString& radek, const char* klic)
{
    if (v == Vyber::Neukaze) return;
    s.pak([&radek, v, klic](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_NE(c01, nullptr);
        radek = c01->pFIBDataSetC.FieldByName(QLatin1String(klic)).AsString();
        if (v == Vyber::Potvrdit) QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        else c01->btnKonec->click();
    });
}

} // namespace

// Enter in a column checks the value against another code list through the
// picker: a value the list holds passes quietly, another opens the picker on
// the nearest row; a cancelled forced pick puts the row's previous value back,
// an unforced one keeps what was typed. A list whose table the firm does not
// have is not checked.
TEST_F(PravidlaCiselnikuTest, EnterChecksTheColumnAgainstAnotherCodeList)
{
    auto& d = inst.dm().pFIBDBData;
    proved(d, "insert into HC06 (TYPDPH, POPIS, UCETDPH) values ('100', 'Základní', '343000')");
    proved(d, "insert into HC03 (KOD, NAZEVUCTU) values (1, 'Běžný účet')");
    proved(d, "insert into HC03 (KOD, NAZEVUCTU) values (2, 'Devizový účet')");
    // A firm database without the cost centres' list (the template has it, empty).
    proved(d, "drop table HC51");
    proved(d, "update or insert into HC07 (FORMAUHR, NAZEV, KOD) values ('P', 'Převodem', 1) matching (FORMAUHR)");
    proved(d, "delete from HC05");   // only these two units, not the template's usual ones
    proved(d, "update or insert into HC05 (MJ, NAZEVMJ) values ('ks', 'kus') matching (MJ)");
    proved(d, "update or insert into HC05 (MJ, NAZEVMJ) values ('m', 'metr') matching (MJ)");
    // the firm's item list, laid out with the columns the cases walk through
    ulozRozlozeni(inst.dm().pFIBDBSys, "S010", "P",
                  {"CISLO", "NAZEV", "POPIS", "MJ", "SK", "DRUH", "TYPC", "TYP1", "TYP2", "TYPD", "TYPDPH", "STRED"});
    proved(d, "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH) values ('100', 'Šroub', 'M6', 'ks', '9')");
    proved(d, "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH) values ('200', 'Banka', 'poplatek', 'ks', '4')");
    struct Pripad {
        const char* popis;
        const char* tab;
        const char* trid;
        int zalozka;
        const char* pole;
        const char* napsano;
        Vyber vyber;
        const char* radekVyberu;   // the key the picker stood on
        const char* vysledek;
        const char* dalsi;         // the column Enter moved on to; empty = it stayed
        QString zprava;
    };
    const Pripad pripady[] = {
        {"an account the chart holds", "HC06", "TYPDPH", -1, "UCETDPH", "221000", Vyber::Neukaze, "", "221000", "R2", {}},
        {"an unknown account, cancelled: not forced, it stays", "HC06", "TYPDPH", -1, "UCETDPH", "343000",
         Vyber::Zrusit, "221000", "343000", "R2", {}},
        {"an unknown account, chosen", "HC06", "TYPDPH", -1, "UCETDPH", "22", Vyber::Potvrdit, "221000", "221000",
         "R2", {}},
        {"a bank account the list holds", "HC07", "FORMAUHR", -1, "KOD", "2", Vyber::Neukaze, "", "2", "SLOZ", {}},
        {"an unknown bank account, chosen", "HC07", "FORMAUHR", -1, "KOD", "5", Vyber::Potvrdit, "2", "2", "SLOZ", {}},
        {"an unknown unit of an item, cancelled: forced, the old unit is back", "S010", "CISLO", 0, "MJ", "bx",
         Vyber::Zrusit, "ks", "ks", "SK", {}},
        {"units of bank pre-postings are not looked up", "S010", "CISLO", 3, "MJ", "bx", Vyber::Neukaze, "", "bx",
         "SK", {}},
        // The last column: the row is saved and Enter goes on to a new row.
        {"the cost centres' list is not in this firm", "S010", "CISLO", 0, "STRED", "S1", Vyber::Neukaze, "", "S1",
         "CISLO", {}},
        {"an item number taken", "S010", "CISLO", 0, "CISLO", "200", Vyber::Neukaze, "", "200", "",
         QStringLiteral("Položka číslo 200 již existuje !\r>Banka poplatek<")},
        {"a free item number", "S010", "CISLO", 0, "CISLO", "300", Vyber::Neukaze, "", "300", "NAZEV", {}},
        {"the row's own number is no duplicate", "S010", "CISLO", 0, "CISLO", "100", Vyber::Neukaze, "", "100",
         "NAZEV", {}},
    };
    TFormHC0* f = otevri();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        ui::Responder r;
        testsupport::ModalniSkript s;
        QString radek;
        odpovezVyberu(s, p.vyber, radek, p.pole == QLatin1String("UCETDPH") ? "UCET" : p.pole);
        f->TabControl1->setCurrentIndex(0);
        f->PrepniCis(QLatin1String(p.tab), QLatin1String(p.tab), QLatin1String(p.trid));
        if (p.zalozka >= 0) f->TabControl1->setCurrentIndex(p.zalozka);
        f->btnOpravyClick();
        naBunku(f, 0, p.pole);
        napis(f, p.pole, QLatin1String(p.napsano));
        QTest::keyClick(f->CRDBGrid1, Qt::Key_Return);
        EXPECT_EQ(radek, QLatin1String(p.radekVyberu));
        EXPECT_EQ(vRadku(f, 0, p.pole), QLatin1String(p.vysledek));
        EXPECT_EQ(sloupec(f), *p.dalsi ? QLatin1String(p.dalsi) : QLatin1String(p.pole));
        EXPECT_EQ(r.texts(), p.zprava.isEmpty() ? QStringList() : QStringList{p.zprava});
        f->btnZrusClick();
    }
}

// "Územní členění" shows municipalities, districts and areas, one list per
// tab under the one name; pending changes are offered for saving first.
TEST_F(PravidlaCiselnikuTest, TheTabsOfTheTerritorialListSwitchTheList)
{
    auto& d = inst.dm().pFIBDBData;
    proved(d, "insert into HS06 (PSC, MISTO, OKRES) values ('11000', 'Praha', 'CZ01')");
    proved(d, "insert into HS08 (OKRES, NAZEV) values ('CZ01', 'Praha')");
    proved(d, "insert into HS08 (OKRES, NAZEV) values ('CZ02', 'Benešov')");
    proved(d, "insert into HS05 (UZEMI, NAZEV) values ('CZ', 'Česko')");
    ui::Responder r;
    r.answer(ui::Yes);
    TFormHC0* f = otevri();
    f->PrepniCis("HS06", QStringLiteral("Územní členění"), "MISTO");
    ASSERT_EQ(f->TabControl1->count(), 3);
    f->btnOpravyClick();
    napis(f, "MISTO", QStringLiteral("Praha 1"));
    struct Pripad {
        int zalozka;
        const char* tab;
        const char* trid;
        int radku;
        const char* sablona;
    };
    const Pripad pripady[] = {{1, "HS08", "OKRES", 2, "TCISHS082"}, {2, "HS05", "UZEMI", 1, "TCISHS053"},
                              {0, "HS06", "MISTO", 1, "TCISHS061"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.tab);
        f->TabControl1->setCurrentIndex(p.zalozka);
        EXPECT_EQ(f->Tabulka, p.tab);
        EXPECT_EQ(f->NazevTabulky, QStringLiteral("Územní členění"));
        EXPECT_EQ(f->Trideni, p.trid);
        EXPECT_EQ(f->trid1, p.trid);
        EXPECT_EQ(f->TabControl1->count(), 3);
        EXPECT_EQ(f->TabControl1->currentIndex(), p.zalozka);
        EXPECT_EQ(f->model->rowCount(), p.radku);
        EXPECT_FALSE(f->RezimOprav());
        QTest::keyClick(f->CRDBGrid1, Qt::Key_F6);
        EXPECT_EQ(f->SablonaTisku, p.sablona);
    }
    // The municipality typed before the first switch was saved on the question.
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Uložit změny v tabulce Územní členění ?")});
    EXPECT_EQ(radky("select MISTO from HS06"), QStringList{QStringLiteral("Praha 1")});
}

// The discount list SC07 on four tabs: dealer levels or customers, discount
// categories or items. Each tab filters the rows, has its sort keys and its
// two required fields; "Vymazat" is for the customers' tabs. A changed row is
// written by its ID, whatever the tab's keys.
TEST_F(PravidlaCiselnikuTest, TheDiscountListsTabsFilterSortAndRequireTheirFields)
{
    auto& d = inst.dm().pFIBDBData;
    // the firm template's list replaced by one of this test's own
    proved(d, "drop table SC07");
    proved(d, "drop generator SC07_ID");
    proved(d, "create generator SC07_ID");
    proved(d, "create table SC07 (ID integer not null, DEALER char(1), NAZEVDO varchar(40), CISLO varchar(20),"
              " KATSLEV varchar(3), SLEVA numeric(18,4), constraint PK_SC07 primary key (ID))");
    proved(d, "create trigger SC07_BI for SC07 active before insert position 0 as"
              " begin if (new.ID is null) then new.ID = gen_id(SC07_ID, 1); end");
    proved(d, "insert into SC07 (ID, DEALER, KATSLEV, SLEVA) values (101, 'V', 'K1', 5)");
    proved(d, "insert into SC07 (ID, DEALER, CISLO, SLEVA) values (102, 'V', 'C1', 6)");
    proved(d, "insert into SC07 (ID, NAZEVDO, KATSLEV, SLEVA) values (103, 'Alfa', 'K1', 7)");
    proved(d, "insert into SC07 (ID, NAZEVDO, CISLO, SLEVA) values (104, 'Alfa', 'C2', 8)");
    proved(d, "insert into SC07 (ID, NAZEVDO, CISLO, SLEVA) values (105, 'Beta', 'C1', 9)");
    struct Pripad {
        int zalozka;
        const char* trideni;
        QStringList id;          // the rows shown, in order
        bool vymazat;
        const char* vyplneno;    // the one required field filled in a new row
        const char* chybi;       // the one missing
    };
    const Pripad pripady[] = {
        {0, "DEALER;KATSLEV", {"101"}, false, "KATSLEV", "DEALER"},
        {1, "DEALER;CISLO", {"102"}, false, "DEALER", "CISLO"},
        {2, "NAZEVDO;KATSLEV", {"103"}, true, "KATSLEV", "NAZEVDO"},
        {3, "NAZEVDO;CISLO", {"104", "105"}, true, "CISLO", "NAZEVDO"},
    };
    ui::Responder r;
    TFormHC0* f = otevri();
    f->PrepniCis("SC07", QStringLiteral("Odběratelské slevy"), "DEALER;KATSLEV");
    ASSERT_EQ(f->TabControl1->count(), 4);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zalozka);
        f->TabControl1->setCurrentIndex(p.zalozka);
        EXPECT_EQ(f->Trideni, p.trideni);
        EXPECT_EQ(f->trid1, QString::fromLatin1(p.trideni).section(u';', 0, 0));
        QStringList id;
        for (int i = 0; i < f->model->rowCount(); ++i) id << vRadku(f, i, "ID");
        EXPECT_EQ(id, p.id);
        EXPECT_EQ(f->btnVymazat->isEnabled(), p.vymazat);
        f->btnOpravyClick();
        // The row shown first gets a new discount and is written by its ID.
        naBunku(f, 0, "SLEVA");
        napis(f, "SLEVA", "12");
        f->VlozRadek();
        napis(f, p.vyplneno, "X1");
        r.clear();
        EXPECT_FALSE(f->DatCis.Post());
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Není vyplněn povinný údaj ") + p.chybi + " !"});
        f->DatCis.Cancel();
        f->btnUlozClick();
        EXPECT_EQ(radky("select SLEVA from SC07 where ID = " + p.id.first()), QStringList{"12"});
    }
}

namespace {

// A stored layout of a code list's grid, shared by every workstation, in
// place of the one the installation brought.
void ulozRozlozeni(db::Database& sys, const char* tabulka, const char* varianta, const QStringList& pole)
{
    proved(sys, QStringLiteral("delete from HCD2 where (CISLOPC = 0) and (TABULKA = '%1') and (TABULKA2 = '%1') and (VARIANTA = '%2')")
                    .arg(QLatin1String(tabulka), QLatin1String(varianta)));
    int poradi = 10;
    for (const QString& p : pole) {
        proved(sys, QStringLiteral("insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION,"
                                   " WIDTH) values (0, '%1', '%1', '%2', %3, '%4', 'T %4', %3 + 50)")
                        .arg(QLatin1String(tabulka), QLatin1String(varianta))
                        .arg(poradi)
                        .arg(p));
        poradi += 10;
    }
}

} // namespace

// The grid's columns come from the layout of the list and its tab; the item
// list hides columns by tab and bookkeeping; a list without a layout shows
// all its fields. The sort columns' titles are coloured.
TEST_F(PravidlaCiselnikuTest, TheGridIsLaidOutByTheListsLayoutAndTab)
{
    auto& sys = inst.dm().pFIBDBSys;
    ulozRozlozeni(sys, "HC01", "A", {"UCET", "NAZEVUCTU", "TYP"});
    ulozRozlozeni(sys, "HC01", "B", {"UCET", "ROAK", "VY"});
    ulozRozlozeni(sys, "S010", "P", {"CISLO", "NAZEV", "MJ", "TYPDPH", "UCETPOL", "DP"});
    struct Pripad {
        const char* tab;
        const char* trid;
        int zalozka;
        bool ju;
        QStringList sloupce;
    };
    const Pripad pripady[] = {
        {"HC01", "UCET", 0, false, {"UCET", "NAZEVUCTU", "TYP"}},
        {"HC01", "UCET", 1, false, {"UCET", "ROAK", "VY"}},
        {"S010", "CISLO", 0, false, {"CISLO", "NAZEV", "MJ", "TYPDPH", "UCETPOL"}},
        {"S010", "CISLO", 3, false, {"CISLO", "MJ", "UCETPOL", "DP"}},
        {"S010", "CISLO", 0, true, {"CISLO", "NAZEV", "MJ", "TYPDPH", "DP"}},
        {"HC10", "CISD", -1, false, {"CISD", "NAZEV"}},
    };
    ui::Responder r;
    TFormHC0* f = otevri();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(p.tab)).arg(p.zalozka).arg(p.ju).toStdString());
        TH002.JU = p.ju;
        f->TabControl1->setCurrentIndex(0);
        f->PrepniCis(QLatin1String(p.tab), QLatin1String(p.tab), QLatin1String(p.trid));
        if (p.zalozka >= 0) f->TabControl1->setCurrentIndex(p.zalozka);
        QStringList sloupce;
        for (int c = 0; c < f->model->columnCount(); ++c) sloupce << f->model->fieldName(c);
        EXPECT_EQ(sloupce, p.sloupce);
        const bool rozlozeni = p.tab != QLatin1String("HC10");
        EXPECT_EQ(f->model->headerData(1, Qt::Horizontal).toString(),
                  rozlozeni ? "T " + p.sloupce[1] : p.sloupce[1]);
        if (rozlozeni) {
            EXPECT_EQ(f->CRDBGrid1->columnWidth(0), 60);
        }
        EXPECT_EQ(f->model->headerData(0, Qt::Horizontal, Qt::BackgroundRole), QVariant(BarvaTitulku(p.trid, p.trid)));
        EXPECT_EQ(f->model->headerData(1, Qt::Horizontal, Qt::BackgroundRole),
                  QVariant(BarvaTitulku(p.sloupce[1], p.trid)));
        EXPECT_NE(BarvaTitulku(p.trid, p.trid), BarvaTitulku(p.sloupce[1], p.trid));
    }
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
}

// F4 takes the current column's value from the row kept for it: the row
// above one that is being edited or inserted, or the row saved last; then it
// moves on as Enter does. In the first row nothing is kept.
TEST_F(PravidlaCiselnikuTest, F4CopiesTheValueOfTheRowKeptForIt)
{
    proved(inst.dm().pFIBDBData, "insert into HC01 (UCET, NAZEVUCTU, TYP) values ('231000', 'Úvěry', '5')");
    struct Pripad {
        const char* popis;
        std::function<void(TFormHC0*)> priprava;   // leaves the cursor in the row F4 is typed into
        const char* nazev;                          // NAZEVUCTU afterwards
        const char* dalsi;                          // the column selected afterwards
    };
    const Pripad pripady[] = {
        {"the first row: nothing kept", [](TFormHC0* f) { naBunku(f, 0, "NAZEVUCTU"); }, "Pokladna", "NAZEVUCTU"},
        {"a row edited takes the row above",
         [](TFormHC0* f) {
             naBunku(f, 2, "NAZEVUCTU");
             QTest::keyClick(f->CRDBGrid1, Qt::Key_F2);
             EXPECT_EQ(f->DatCis.state(), MemTable::State::Edit);
         },
         "Bankovní účty", "TYP"},
        {"a row inserted takes the row above the cursor's",
         [](TFormHC0* f) {
             naBunku(f, 1, "UCET");
             QTest::keyClick(f->CRDBGrid1, Qt::Key_Insert);
             napis(f, "UCET", "241000");
             naBunku(f, f->model->radekZaznamu(), "NAZEVUCTU");
         },
         "Pokladna", "TYP"},
        {"a row appended after the last one takes the row saved",
         [](TFormHC0* f) {
             naBunku(f, 2, "NAZEVUCTU");
             napis(f, "NAZEVUCTU", QStringLiteral("Úvěry dlouhodobé"));
             naBunku(f, 2, f->model->fieldName(f->model->columnCount() - 1).toLatin1().constData());
             QTest::keyClick(f->CRDBGrid1, Qt::Key_Return);
             ASSERT_EQ(f->DatCis.state(), MemTable::State::Insert);
             napis(f, "UCET", "241000");
             naBunku(f, f->model->radekZaznamu(), "NAZEVUCTU");
         },
         "Úvěry dlouhodobé", "TYP"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        ui::Responder r;
        TFormHC0* f = otevri();
        f->btnOpravyClick();
        p.priprava(f);
        const int radek = f->CRDBGrid1->currentIndex().row();
        QTest::keyClick(f->CRDBGrid1, Qt::Key_F4);
        EXPECT_EQ(vRadku(f, radek, "NAZEVUCTU"), QString::fromUtf8(p.nazev));
        EXPECT_EQ(sloupec(f), p.dalsi);
        EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
        f->btnZrusClick();
        delete f;
    }
}

// Ctrl+Shift+G puts a new GUID into a text column in edit mode; in browse
// mode, or in a column of another type, nothing changes.
TEST_F(PravidlaCiselnikuTest, CtrlShiftGPutsANewGuidIntoATextColumn)
{
    ui::Responder r;
    TFormHC0* f = otevri();
    auto guid = [f](const char* pole) {
        naBunku(f, 0, pole);
        QTest::keyClick(f->CRDBGrid1, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        return vRadku(f, 0, pole);
    };
    EXPECT_EQ(guid("NAZEVUCTU"), "Pokladna");
    f->btnOpravyClick();
    EXPECT_EQ(guid("SKUP"), "");
    const QString prvni = guid("NAZEVUCTU");
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$")
                    .match(prvni)
                    .hasMatch())
        << prvni.toStdString();
    EXPECT_NE(guid("NAZEVUCTU"), prvni);
}

// The grid's popup menu offers "Naplnit podle osnovy" on UC32 only (its
// command is the accounting window's) and "Export do CSV" on the job orders.
TEST_F(PravidlaCiselnikuTest, ThePopupMenuOffersItsCommandsOnTheirListsOnly)
{
    struct Pripad {
        const char* tab;
        bool naplnit, export_;
    };
    ui::Responder r;
    TFormHC0* f = otevri();
    for (const Pripad& p : {Pripad{"HC01", false, false}, Pripad{"UC32", true, false}, Pripad{"V021", false, true}}) {
        SCOPED_TRACE(p.tab);
        f->PrepniCis(QLatin1String(p.tab), QLatin1String(p.tab), p.tab == QLatin1String("V021") ? "ZAKAZKA" : "UCET");
        EXPECT_EQ(f->mnuNaplnit->isVisible(), p.naplnit);
        EXPECT_FALSE(f->mnuNaplnit->isEnabled());
        EXPECT_EQ(f->mnuExport->isVisible(), p.export_);
    }
}

// "Export do CSV" writes the job orders into work/zakazky.csv of the program
// folder in the Windows code page, replacing an older file, and says where.
TEST_F(PravidlaCiselnikuTest, TheJobOrdersAreExportedToCsvInTheWindowsCodePage)
{
    auto& d = inst.dm().pFIBDBData;
    proved(d, "insert into V021 (ZAKAZKA, NAZEV, NAZEVZAK) values (2, 'Žluťoučký kůň', null)");
    proved(d, "insert into V021 (ZAKAZKA, NAZEV, NAZEVZAK) values (1, 'Alfa', 'Oprava střechy')");
    const QString soubor = inst.programDir() + "work/zakazky.csv";
    QDir().mkpath(inst.programDir() + "work");
    {
        QFile stary(soubor);
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("stary obsah, delsi nez novy\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    }
    ui::Responder r;
    TFormHC0* f = otevri();
    f->PrepniCis("V021", QStringLiteral("Zakázky"), "ZAKAZKA");
    f->mnuExport->trigger();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Číselník zakázek byl uložen do:\r") + soubor});
    QFile csv(soubor);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray obsah = csv.readAll();
    EXPECT_EQ(obsah, codepage::encode(QStringLiteral("Zakazka;Nazev;NazevZak;\r\n"
                                                     "1;Alfa;Oprava střechy;\r\n"
                                                     "2;Žluťoučký kůň;;\r\n"),
                                      codepage::CP1250));
    // "ů" is one byte of the Windows code page.
    EXPECT_TRUE(obsah.contains("k\xF9\xF2;"));
    EXPECT_EQ(QDir(inst.programDir() + "work").entryList(QDir::Files), QStringList{"zakazky.csv"});
}

namespace {

// The stock module's tree routines as far as the window uses them: the tree
// read shows one node, a new node is added under its name, the write notes
// what it was given.
class StromySkladu : public SluzbyStromu {
public:
    QStringList zapisy;
    void NactiStrom(const QString& tab, QTreeWidget* tv, int strom) override
    {
        tv->addTopLevelItem(new QTreeWidgetItem(QStringList{tab + QStringLiteral(" strom ") + QString::number(strom)}));
    }
    bool ZapisStrom(const QString& tab, QTreeWidget* tv, int strom, int zPor) override
    {
        QStringList uzly;
        for (int i = 0; i < tv->topLevelItemCount(); ++i) uzly << tv->topLevelItem(i)->text(0);
        zapisy << QStringLiteral("%1|%2|%3|").arg(tab).arg(strom).arg(zPor) + uzly.join(u',');
        return true;
    }
    void NovyUzel(const QString&, QTreeWidget* tv) override { tv->addTopLevelItem(new QTreeWidgetItem(QStringList{"Nový"})); }
    void NovaPolU(const QString&, QTreeWidget*) override {}
    void ZrusPolU(QTreeWidget*) override {}
};

} // namespace

// The item-tree panel shows beside SC15 only. Without the stock module's
// routines it stays empty and its buttons disabled; with them, edit mode
// enables the buttons, and "Uložit změny" stores a changed tree and the
// grid's changes both.
TEST_F(PravidlaCiselnikuTest, TheItemTreeShowsForSC15AndIsSavedWithTheGrid)
{
    proved(inst.dm().pFIBDBData, "drop table SC15");   // the template's list replaced by the test's own
    proved(inst.dm().pFIBDBData, "create table SC15 (ID integer not null, STROM integer, UROVEN integer, UZELNAD integer,"
                                 " UZEL integer, NAZEVUZLU varchar(40), PORADI integer, primary key (ID))");
    proved(inst.dm().pFIBDBData, "insert into SC15 (ID, STROM, UROVEN, UZELNAD, UZEL, NAZEVUZLU, PORADI)"
                                 " values (1, 1, 0, 0, 1, 'Pneumatiky', 110)");
    ui::Responder r;
    TFormHC0* f = otevri();
    auto tlacitka = [f] {
        return QList<bool>{f->btnNovyUzel->isEnabled(), f->btnNovaPolU->isEnabled(), f->btnZrusPolU->isEnabled()};
    };
    const QList<bool> zapnuta{true, true, true}, vypnuta{false, false, false};
    EXPECT_TRUE(f->PanelStrom->isHidden());

    // Nobody has given the tree routines (the stock module's taken away).
    NastavSluzbyStromu(nullptr);
    f->PrepniCis("SC15", QStringLiteral("Vyhledávací strom"), "STROM;UZEL");
    EXPECT_FALSE(f->PanelStrom->isHidden());
    EXPECT_EQ(f->TreeView1->topLevelItemCount(), 0);
    f->btnOpravyClick();
    EXPECT_EQ(tlacitka(), vypnuta);
    f->btnZrusClick();

    StromySkladu stromy;
    NastavSluzbyStromu(&stromy);
    f->PrepniCis("SC15", QStringLiteral("Vyhledávací strom"), "STROM;UZEL");
    ASSERT_EQ(f->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(f->TreeView1->topLevelItem(0)->text(0), "SC15 strom 1");
    EXPECT_EQ(tlacitka(), vypnuta);
    f->btnOpravyClick();
    EXPECT_EQ(tlacitka(), zapnuta);
    f->btnNovyUzel->click();
    EXPECT_TRUE(f->zmenaTV);
    naBunku(f, 0, "NAZEVUZLU");
    napis(f, "NAZEVUZLU", QStringLiteral("Pneumatiky zimní"));
    f->btnUlozClick();
    EXPECT_EQ(stromy.zapisy, QStringList{QStringLiteral("SC15|1|0|SC15 strom 1,Nový")});
    EXPECT_EQ(radky("select NAZEVUZLU from SC15"), QStringList{QStringLiteral("Pneumatiky zimní")});
    EXPECT_FALSE(f->zmenaTV);
    EXPECT_EQ(tlacitka(), vypnuta);

    // An unchanged tree is not written again.
    f->btnOpravyClick();
    f->btnUlozClick();
    EXPECT_EQ(stromy.zapisy.size(), 1);

    f->PrepniCis("HC01", QStringLiteral("Účtová osnova"), "UCET");
    EXPECT_TRUE(f->PanelStrom->isHidden());
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
}

namespace {

// The accounting module's form as far as its cached code lists go.
class UcetniForma : public TModulForma {
public:
    explicit UcetniForma(QStringList& denik)
        : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (U)"), QStringLiteral("účetnictví"), false,
                                        QStringLiteral("U")},
                      nullptr),
          denik_(denik)
    {
        RegistrujModulovouFormu(this);
    }
    void NactiCiselniky(bool nactiCis1) override { denik_ << (nactiCis1 ? "s daty" : "bez dat"); }

private:
    QStringList& denik_;
};

} // namespace

// The accounting module's cached lists are read again after a save and after an import.
TEST_F(PravidlaCiselnikuTest, SavingAndImportingReloadTheAccountingModulesLists)
{
    QStringList denik;
    UcetniForma ucetni(denik);
    ui::Responder r;
    r.fallback = ui::Yes;
    proved(inst.dm().pFIBDBData, "delete from HC05");   // the template's usual units
    TFormHC0* f = otevri();
    f->PrepniCis("HC05", QStringLiteral("Měrné jednotky"), "MJ");
    f->btnOpravyClick();
    napis(f, "MJ", "ks");
    EXPECT_TRUE(denik.isEmpty());
    f->btnUlozClick();
    EXPECT_EQ(denik, QStringList{"s daty"});
    EXPECT_EQ(radky("select MJ from HC05"), QStringList{"ks"});
    f->btnImportClick();
    EXPECT_EQ(denik, QStringList({"s daty", "s daty"}));
    delete f;
}

// The rate history is sorted by the currency but each rate is written by its
// currency and day, so that changing one rate leaves the others alone.
TEST_F(PravidlaCiselnikuTest, ARateIsWrittenByItsCurrencyAndDay)
{
    auto& d = inst.dm().pFIBDBData;
    proved(d, "insert into HS03 (KOD, NAZEVMENY) values ('EUR', 'Euro')");
    proved(d, "insert into HS04 (KOD, DATUM, KURZ) values ('EUR', '2024-03-04', 25.2)");
    proved(d, "insert into HS04 (KOD, DATUM, KURZ) values ('EUR', '2024-03-05', 25.3)");
    ui::Responder r;
    TFormHC0* f = otevri();
    f->PrepniCis("HS03", QStringLiteral("Měny, kurzy"), "KOD");
    f->TabControl1->setCurrentIndex(1);
    ASSERT_EQ(f->Tabulka, "HS04");
    f->btnOpravyClick();
    const int radek = vRadku(f, 0, "DATUM") == "05.03.2024" ? 0 : 1;
    naBunku(f, radek, "KURZ");
    napis(f, "KURZ", "26");
    f->btnUlozClick();
    EXPECT_EQ(radky("select DATUM, KURZ from HS04 order by DATUM"), QStringList({"04.03.2024|25.2", "05.03.2024|26"}));
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
}
