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
#include "books/formhc0.h"
#include "books/stromy.h"
#include "kniha.h"
#include "platform/codepage.h"
#include "platform/format.h"
#include "shared/fields.h"
#include "shared/modulforma.h"
#include "shared/th002.h"
#include "support/modalni.h"

namespace {

struct PravidlaCiselnikuTest : KnihaTest {
    // Answers what a test's own responder no longer does (the window closed at the end).
    ui::Responder posledni;
    void SetUp() override
    {
        KnihaTest::SetUp();
        auto& d = inst.dm().pFIBDBData;
        exec(d, "delete from HC01");
        exec(d, "insert into HC01 (UCET, NAZEVUCTU, TYP) values ('211000', 'Pokladna', '5')");
        exec(d, "insert into HC01 (UCET, NAZEVUCTU, TYP) values ('221000', 'Bankovní účty', '5')");
    }
    void TearDown() override
    {
        delete FormHC0.data();
        NastavSluzbyStromu(nullptr);
        KnihaTest::TearDown();
    }
    TFormHC0* otevri()
    {
        return OtevriOkno(FormHC0, FormHC0Open, QStringLiteral("Číselníky - základní formulář"));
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
    QStringList radky(const QString& sql)
    {
        db::Transaction t(inst.dm().pFIBDBData);
        db::Query q(t, sql);
        q.ExecQuery();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList s;
            for (int i = 0; i < q.fieldCount(); ++i) s << q.field(i).AsString();
            r << s.join(u'|');
        }
        return r;
    }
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
TEST_F(PravidlaCiselnikuTest, KeysTypedIntoACellAreFilteredByTheFieldsType)
{
    auto& d = inst.dm().pFIBDBData;
    exec(d, "insert into HS03 (KOD, NAZEVMENY, KURZ) values ('EUR', 'Euro', 25)");
    exec(d, "insert into HS04 (KOD, DATUM, KURZ) values ('EUR', '2024-03-04', 25.2)");
    exec(d, "insert into HC07 (FORMAUHR, NAZEV, SPLATNOST) values ('P', 'Převodem', 14)");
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
        {"HS03", "Měny, kurzy", "KOD", 1, "KURZ", "2a5,5x", "25" + des + "5", "25.5"},
        {"HS03", "Měny, kurzy", "KOD", 1, "DATUM", "5,3,2024x", "5.3.2024", "5.3.2024"},
        {"HC07", "Formy úhrad", "FORMAUHR", -1, "SPLATNOST", "1x5.", "15", "15"},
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
    exec(d, "insert into HC06 (TYPDPH, POPIS, UCETDPH) values ('100', 'Základní', '343000')");
    exec(d, "insert into HC03 (KOD, NAZEVUCTU) values (1, 'Běžný účet')");
    exec(d, "insert into HC03 (KOD, NAZEVUCTU) values (2, 'Devizový účet')");
    exec(d, "insert into HC07 (FORMAUHR, NAZEV, KOD) values ('P', 'Převodem', 1)");
    exec(d, "insert into HC05 (MJ, NAZEVMJ) values ('ks', 'kus')");
    exec(d, "insert into HC05 (MJ, NAZEVMJ) values ('m', 'metr')");
    exec(d, "create table S010 (CISLO varchar(20) not null, NAZEV varchar(40), POPIS varchar(40), MJ varchar(3),"
            " SK varchar(2), DRUH char(1), TYPC char(1), TYP1 char(1), TYP2 char(1), TYPD char(1), TYPDPH varchar(3),"
            " STRED varchar(5), constraint PK_S010 primary key (CISLO))");
    exec(d, "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH) values ('100', 'Šroub', 'M6', 'ks', '9')");
    exec(d, "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH) values ('200', 'Banka', 'poplatek', 'ks', '4')");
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
        {"an unknown unit of an item, cancelled: forced, the old unit is back", "S010", "CISLO", 0, "MJ", "kg",
         Vyber::Zrusit, "ks", "ks", "SK", {}},
        {"units of bank pre-postings are not looked up", "S010", "CISLO", 3, "MJ", "kg", Vyber::Neukaze, "", "kg",
         "SK", {}},
        // The last column: the row is saved and Enter goes on to a new row.
        {"the cost centres' list is not in this firm", "S010", "CISLO", 0, "STRED", "S1", Vyber::Neukaze, "", "S1",
         "CISLO", {}},
        {"an item number taken", "S010", "CISLO", 0, "CISLO", "200", Vyber::Neukaze, "", "200", "",
         QStringLiteral("Položka číslo 200 již existuje !\r>Banka poplatek<")},
        {"a free item number", "S010", "CISLO", 0, "CISLO", "300", Vyber::Neukaze, "", "300", "NAZEV", {}},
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
