// The shell's code-list windows as a user works them from a fresh first
// start: "Číselníky → Společné číselníky", "Vnitropodnikové číselníky",
// "Kancelář" and "Definice firemní sítě" opened from the menu, every list
// shown under Czech captions, rows typed with F9 and "Uložit změny" landing
// in their tables; a unit typed here is taken by an item of the books, whose
// VAT class follows its VAT type.
#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include "admin/formhc1.h"
#include "admin/formhc2.h"
#include "admin/formhc3.h"
#include "admin/formkc1.h"
#include "admin/poznamkaciselniku.h"
#include "platform/db/database.h"
#include "platform/secrets.h"
#include "shared/context/th002.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace uzivatel_ciselnikyshellu_test {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

struct Firma {
    db::Database d;
    Firma() { d.connect({}, TH002.DataDBName, testsupport::dbUser(), testsupport::dbPassword()); }
    QStringList radky(const QString& sql) { return testsupport::radky(d, sql); }
};

QStringList titulky(const QTableView* g)
{
    QStringList t;
    for (int i = 0; i < g->model()->columnCount(); ++i) t << g->model()->headerData(i, Qt::Horizontal).toString();
    return t;
}

struct Seznam {
    const char* tlacitko;
    const char* tabulka;
    const char* nazev;
};

// Each button shows its list under its name, its columns titled in Czech.
void kazdySeznam(UzivatelskyProgram& p, TFormHC0* o, const std::vector<Seznam>& seznamy)
{
    const QRegularExpression jmenoSloupce(QStringLiteral("^[A-Z][A-Z0-9_]+$"));
    const QStringList zkratky = {QStringLiteral("MJ"), QStringLiteral("SPZ")};
    for (const Seznam& s : seznamy) {
        SCOPED_TRACE(s.tlacitko);
        auto* b = o->findChild<QPushButton*>(QLatin1String(s.tlacitko));
        ASSERT_TRUE(b && b->isVisible());
        p.klikni(b);
        EXPECT_EQ(o->Tabulka, QLatin1String(s.tabulka));
        EXPECT_EQ(o->NazevTabulky, u(s.nazev));
        QStringList t = titulky(o->CRDBGrid1);
        ASSERT_FALSE(t.isEmpty());
        for (const QString& z : zkratky) t.removeAll(z);
        EXPECT_TRUE(t.filter(jmenoSloupce).isEmpty()) << t.join(", ").toStdString();
    }
}

// A row typed into the list shown: F9, Insert, each value and Enter, "Uložit změny".
void napisRadek(UzivatelskyProgram& p, TFormHC0* o, const QStringList& hodnoty)
{
    p.klikni(o->CRDBGrid1);
    if (!o->RezimOprav()) p.klavesa(Qt::Key_F9);
    ASSERT_TRUE(o->RezimOprav());
    p.klavesa(Qt::Key_Insert);
    for (const QString& h : hodnoty) {
        if (!h.isEmpty()) p.pis(h);
        p.klavesa(Qt::Key_Return);
    }
    p.klikni(o->btnUloz);
    EXPECT_FALSE(o->RezimOprav()) << p.odpovedi().texts().join(u'|').toStdString();
}


TEST(TridaTypuDPH, ByTheVatTypeOfTheItem)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"215", "1"}, {"396", "1"}, {"318", "3"}, {"399", "3"}, {"210", "2"}, {"391", "2"},
        {"100", "0"}, {"216", "0"}, {"", "0"},     {"abc", "0"}, {" 225 ", "1"},
    };
    for (const auto& [typ, trida] : pripady) EXPECT_EQ(TridaTypuDPH(QLatin1String(typ)), QLatin1String(trida)) << typ;
}

// "Číselníky → Společné číselníky": the units first, every list under its
// name; the item text page only for the items of the books; a unit "bal"
// typed and saved lands in HC05 and an item of the books takes it, its VAT
// class "1" from VAT type 215; an item without a number is not kept.
TEST(UzivatelCiselnikyShellu, TheCommonListsOpenAndARowTypedIsSaved)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Společné číselníky")}));
    auto* o = p.okno<TFormHC1>();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->windowTitle(), u("Číselníky - společné"));
    EXPECT_EQ(o->Tabulka, QStringLiteral("HC05"));
    EXPECT_EQ(titulky(o->CRDBGrid1).mid(0, 2), (QStringList{u("MJ"), u("Název jednotky")}));
    EXPECT_TRUE(o->TabTextPolozky->isHidden());
    kazdySeznam(p, o, {{"btn12", "HC06", "Druhy DPH"}, {"btn13", "HC07", "Formy úhrad"}, {"btn14", "S010", "Položky knih"},
                       {"btn14A", "HC09", "Kódy plnění §92"}, {"btn15", "SC10", "Dopravci"}, {"btn16", "HC11", "Trasy"},
                       {"btn17", "HC12", "Způsob dopravy"}, {"btn18", "HC04", "Vztah, Stav, Zkratka"},
                       {"btn19", "H018", "Obrázky pro email"}, {"btn20", "HC13", "Státy - fakturace"},
                       {"btn20a", "HC14", "Kódy vyjímek EET"}, {"btn21", "HS01", "Kódy bank"},
                       {"btn22", "HS02", "Konstantní symboly"}, {"btn23", "HS03", "Měny, kurzy"},
                       {"btn24", "HS06", "Územní členění"}, {"btn25", "HS09", "Státy - země"},
                       {"btn26", "HS11", "Finanční úřady"}, {"btn27", "HS13", "Územní pracoviště FÚ"},
                       {"btn31", "HS31", "Typy zpracování údajů GDPR"}, {"btn32", "HS32", "Důvody zpracování údajů GDPR"}});
    // The rate history on the second tab of the currencies; the button goes back to the first.
    p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn23")));
    QTest::mouseClick(o->TabControl1, Qt::LeftButton, {}, o->TabControl1->tabRect(1).center());
    EXPECT_EQ(o->Tabulka, QStringLiteral("HS04"));
    EXPECT_EQ(o->NazevTabulky, u("Měny, kurzy"));
    p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn23")));
    EXPECT_EQ(o->Tabulka, QStringLiteral("HS03"));
    EXPECT_EQ(o->TabControl1->currentIndex(), 0);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();

    p.klikni(o->btn11);
    napisRadek(p, o, {u("krt"), u("karton")});
    Firma f;
    EXPECT_EQ(f.radky(u("select MJ, NAZEVMJ from HC05 where MJ = 'krt'")), QStringList{u("krt|karton")});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();
    // A unit there already: a message, nothing written, the row kept for a correction.
    p.klikni(o->CRDBGrid1);
    p.klavesa(Qt::Key_F9);
    p.klavesa(Qt::Key_Insert);
    p.pis(u("bal"));
    p.klavesa(Qt::Key_Return);
    p.pis(u("balík"));
    p.klavesa(Qt::Key_Return);
    p.klikni(o->btnUloz);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nelze uložit změny")});
    EXPECT_EQ(f.radky(u("select NAZEVMJ from HC05 where MJ = 'bal'")), QStringList{u("balení")});
    p.klikni(o->btnZrus);
    p.odpovedi().clear();

    p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn14")));
    EXPECT_FALSE(o->TabTextPolozky->isHidden());
    // The item takes the unit typed above, with the forced check against the units.
    napisRadek(p, o, {u("MONTAZ"), u("Montáž"), u("kuchyně"), u("krt"), u("215")});
    EXPECT_EQ(f.radky(u("select CISLO, MJ, TYPDPH, TYPD, DRUH from S010")), QStringList{u("MONTAZ|krt|215|1|9")});
    // No number: dropped without a word.
    napisRadek(p, o, {QString(), u("Bez čísla")});
    EXPECT_EQ(f.radky(u("select count(*) from S010")), QStringList{u("1")});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();
    p.klikni(o->btn11);
    EXPECT_TRUE(o->TabTextPolozky->isHidden());
}

// "Číselníky → Vnitropodnikové číselníky": the performances per centre under
// the centres' name, the note page for the job orders alone; a centre typed is saved.
TEST(UzivatelCiselnikyShellu, TheInHouseListsAndTheJobOrdersNote)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Vnitropodnikové číselníky")}));
    auto* o = p.okno<TFormHC2>();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->windowTitle(), u("Číselníky - vnitropodnik"));
    EXPECT_EQ(o->Tabulka, QStringLiteral("HC51"));
    kazdySeznam(p, o, {{"btn12", "HC52", "Podstřediska"}, {"btn13", "HC53", "Výkony"}, {"btn14", "HC54", "Střediska"},
                       {"btn15", "HC56", "Odpovědnostní místa"}});
    EXPECT_TRUE(o->TabPoznamka->isHidden());
    p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn16")));
    EXPECT_EQ(o->Tabulka, QStringLiteral("V021"));
    EXPECT_FALSE(o->TabPoznamka->isHidden());
    p.klikni(o->btn11);
    EXPECT_TRUE(o->TabPoznamka->isHidden());
    napisRadek(p, o, {u("10"), u("Výroba")});
    Firma f;
    EXPECT_EQ(f.radky(u("select STRED, NAZEV from HC51")), QStringList{u("10|Výroba")});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();
}

// "Číselníky → Kancelář": every office list opens; a purpose of business trips is saved.
TEST(UzivatelCiselnikyShellu, TheOfficeListsOpenAndAPurposeIsSaved)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Kancelář")}));
    auto* o = p.okno<TFormKC1>();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->windowTitle(), u("Číselníky - kancelář"));
    EXPECT_EQ(o->Tabulka, QStringLiteral("KC01"));
    kazdySeznam(p, o, {{"btn12", "KC02", "Druhy akcí"}, {"btn13", "KC04", "Silniční daň"},
                       {"btn14", "KC05", "Kódy úhrad silniční daně"}, {"btn21", "KC06", "Vozidla"},
                       {"btn22", "KC07", "Trasy pracovních cest"}, {"btn23", "KC08", "Účely pracovních cest"},
                       {"btn24", "KC09", "Sazby stravného"}});
    p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn23")));
    napisRadek(p, o, {u("Obchodní jednání")});
    Firma f;
    EXPECT_EQ(f.radky(u("select UCEL from KC08")), QStringList{u("Obchodní jednání")});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();
}

// "Číselníky → Definice firemní sítě": the nodes first; a node, two transfer
// rules (listed by table, then node) and a supplier's web service typed in
// land in H014, HP02 and HP06, the supplier's password sealed.
TEST(UzivatelCiselnikyShellu, TheFirmNetworkRowsLandInTheirTables)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Definice firemní sítě")}));
    auto* o = p.okno<TFormHC3>();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->windowTitle(), u("Definice firmy"));
    EXPECT_EQ(o->Tabulka, QStringLiteral("H014"));
    kazdySeznam(p, o, {{"btn12", "HP02", "Definice přenosu dat"}, {"btn13", "HP03", "Nastavení přenosu"},
                       {"btn14", "HP04", "Aktualizace údajů"}, {"btn21", "HP05", "Partnerské firmy"},
                       {"btn22", "HP06", "Dodavatelé"}});
    p.klikni(o->btn11);
    napisRadek(p, o, {u("2"), u("Pobočka Brno"), u("N"), u("/srv/davky/ven"), u("/srv/davky/sem")});
    Firma f;
    EXPECT_TRUE(f.radky(u("select UZEL||'|'||NAZEV||'|'||MISTNI||'|'||ADRES_OUT||'|'||ADRES_IN from H014"))
                    .contains(u("2|Pobočka Brno|N|/srv/davky/ven|/srv/davky/sem")));

    p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn12")));
    napisRadek(p, o, {u("S010"), u("2"), u("3")});
    napisRadek(p, o, {u("H031"), u("2"), u("3")});
    EXPECT_EQ(o->model->index(0, 0).data().toString(), QStringLiteral("H031"));
    EXPECT_EQ(f.radky(u("select TABULKA, PROUZEL, ZPUSOB from HP02 order by TABULKA")),
              (QStringList{u("H031|2|3"), u("S010|2|3")}));

    p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn22")));
    napisRadek(p, o, {QString(), u("Dodavatel"), QString(), QString(), u("https://127.0.0.1/ws"), QString(), u("jmeno"),
                      u("tajne-heslo")});
    const QStringList hp06 = f.radky(u("select NAZEVDO, JMENO, HESLO from HP06"));
    ASSERT_EQ(hp06.size(), 1);
    EXPECT_TRUE(hp06[0].startsWith(u("Dodavatel|jmeno|encd:"))) << hp06[0].toStdString();
    EXPECT_FALSE(hp06[0].contains(u("tajne-heslo")));
    EXPECT_EQ(secrets::open(hp06[0].section(u'|', 2)), u("tajne-heslo"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();

    // "Import (SF9)": the transfer's outputs loaded from the system template, after Yes.
    p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn13")));
    ASSERT_TRUE(o->btnImport->isEnabled());
    p.odpovedi().answer(ui::Yes);
    p.klikni(o->btnImport);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Obsah číselníku bude smazán\ra bude naplněn dle vzoru")});
    EXPECT_EQ(f.radky(u("select count(*) from HP03 where VYSTUP = 'A'")), QStringList{u("7")});
    EXPECT_EQ(o->model->rowCount(), 7);
}

} // namespace uzivatel_ciselnikyshellu_test
