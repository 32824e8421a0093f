// The jump from a row of one window to the book its document lies in, and the
// menu items of the books that the modules register.
#include <gtest/gtest.h>
#include <QAction>
#include <QHash>
#include "okna.h"
#include "accounting/knihy.h"
#include "books/popisknihy.h"
#include "platform/memtable/memtable.h"
#include "shared/startup/formh02_knihy.h"
#include "shared/context/th002.h"
#include "shell/formh01.h"

namespace {

// A dataset row given as field = value; fields not named do not exist.
PoleRadku radek(QHash<QString, QString> pole)
{
    // The hash is captured by value, so the accessor stays usable after the parameter is gone.
    return [pole](const QString& p) -> std::optional<QString> {
        // QHash looks keys up case-sensitively, so a scan is needed to find "Zdroj" when asked for
        // "ZDROJ".
        for (auto it = pole.cbegin(); it != pole.cend(); ++it)
            if (it.key().compare(p, Qt::CaseInsensitive) == 0) return it.value();
        // An absent field gives nullopt, which is distinct from a field holding an empty string;
        // the S132 cases rely on that.
        return std::nullopt;
    };
}

// One recorded opening: the class it was registered under, the caption, the three keys, and the
// window's jump mark as it stood during the call.
struct Otevreni {
    QString trida, titulek, k1, k2, k3;
    bool dveOkna;
};

// Every book class the jump may open, recording what it was asked; two of them
// described with their menu items as their modules will describe them, and the
// journal with the accounting module's own descriptor.
struct Knihy2 : ::testing::Test {
    const QStringList tridy{"TFormU11", "TFormU12", "TFormU13", "TFormU14", "TFormS11",
                            "TFormS12", "TFormS13", "TFormS31", "TFormS32", "TFormS33"};
    std::unique_ptr<TFormH01> h01;
    QList<Otevreni> otevreno;
    // The returned opener captures this, so it must be out of the global registries before the
    // fixture is destroyed; TearDown sees to that. The mark is read inside the call because it is
    // expected to be down again once the jump returns.
    OtevreniKnihy zaznam(const QString& t)
    {
        return [this, t](const QString& text, const QString& a, const QString& b, const QString& c) {
            otevreno << Otevreni{t, text, a, b, c, h01 && h01->otevri2};
        };
    }
    void SetUp() override
    {
        // The settings are global and the menu test changes JU, so each test starts from defaults.
        TH002 = TH002Rec();
        RegistrujKnihyUcetnictvi();
        // Recorders go in after the accounting module's registration, so for these classes the
        // recorder is the opener registered last.
        for (const QString& t : tridy) RegistrujOtevreniKnihy(t, zaznam(t));
        RegistrujPopisKnihy({.trida = "TFormU13", .prikaz = "mnuPoh", .titulek = "Faktury vystavené",
                             .otevri = zaznam("TFormU13")});
        RegistrujPopisKnihy({.trida = "TFormS12", .prikaz = "mnuSklKar", .titulek = "Skladové karty",
                             .otevri = zaznam("TFormS12")});
        // Built after the descriptors are in place: the menu test expects their items to be
        // enabled without refreshing the commands itself.
        h01 = std::make_unique<TFormH01>();
        // as the program block hands the jump to the main window
        NastavSkokNaKnihu([this](const QString& tab, const PoleRadku& ds) { h01->OtevriKnihu2(tab, ds); });
    }
    void TearDown() override
    {
        // The jump callback goes through h01, so it is withdrawn before the window is destroyed.
        NastavSkokNaKnihu({});
        h01.reset();
        OdeberPopisKnihy("TFormU13");
        OdeberPopisKnihy("TFormS12");
        for (const QString& t : tridy) RegistrujOtevreniKnihy(t, {});
        // Only the menu test registers this class. Clearing it here also covers a test that a
        // failed ASSERT ends early.
        RegistrujOtevreniKnihy("TFormU21", {});
    }
};

} // namespace

TEST_F(Knihy2, EachTableCodeOpensItsBookOnTheRowsKeys)
{
    struct Pripad {
        const char* tab;
        QHash<QString, QString> pole;
        const char* trida;   // nullptr: nothing opens
        const char* titulek;
        // Three entries whenever a book opens, with unused keys as empty strings; left empty and
        // not compared when trida is null.
        QStringList klice;
    };
    // The expected keys show the rules. H52X yields FV although the row says XX, so the table code
    // decides there, while H52Q and H052 take Zdroj from the row. Cash documents split at a
    // million: 3000125 gives desk 3 and number 125, 12000007 gives 12 and 7, and "abc" counts as
    // 0; the middle key is the second letter of PP or PV. H071 with another source goes to the
    // journal. S132 opens the items for warehouse 0, the cards for a positive one and nothing for
    // -1. V047 maps group 1 to warehouse 4 and group 2 to 1.
    const Pripad pripady[] = {
        {"H52X", {{"Zdroj", "XX"}, {"Doklad", "2024015"}, {"Radek", "3"}}, "TFormU11", "Účetní deník", {"FV", "2024015", "3"}},
        {"H52Z", {{"Doklad", "7"}, {"Radek", "1"}}, "TFormU11", "Účetní deník", {"FP", "7", "1"}},
        {"H52P", {{"Doklad", "7"}, {"Radek", "1"}}, "TFormU11", "Účetní deník", {"PP", "7", "1"}},
        {"H52V", {{"Doklad", "7"}, {"Radek", "1"}}, "TFormU11", "Účetní deník", {"PV", "7", "1"}},
        {"H52Q", {{"Zdroj", "BV"}, {"Doklad", "7"}, {"Radek", "2"}}, "TFormU11", "Účetní deník", {"BV", "7", "2"}},
        {"H052", {{"Zdroj", "ID"}, {"Doklad", "9"}, {"Radek", "4"}}, "TFormU11", "Účetní deník", {"ID", "9", "4"}},
        {"H021", {{"Faktura", "2024100"}}, "TFormU12", "Faktury přijaté", {"2024100", "", ""}},
        {"H023", {{"Faktura", "2024200"}}, "TFormU13", "Faktury vystavené", {"2024200", "", ""}},
        {"H073", {{"Zdroj", "PV"}, {"Doklad", "3000125"}, {"Radek", "1"}}, "TFormU14", "Pokladny", {"3", "V", "125"}},
        {"H071", {{"Zdroj", "PP"}, {"Doklad", "12000007"}}, "TFormU14", "Pokladny", {"12", "P", "7"}},
        {"H071", {{"Zdroj", "PP"}, {"Doklad", "abc"}}, "TFormU14", "Pokladny", {"0", "P", "0"}},
        {"H071", {{"Zdroj", "FV"}, {"Doklad", "55"}, {"Radek", "2"}}, "TFormU11", "Účetní deník", {"FV", "55", "2"}},
        {"S010", {{"Cislo", "ABC-1"}}, "TFormS11", "Položky", {"ABC-1", "", ""}},
        {"S122", {{"Cislo", "X"}}, "TFormS11", "Položky", {"X", "", ""}},
        {"S132", {{"Sklad", "0"}, {"Cislo", "X"}}, "TFormS11", "Položky", {"X", "", ""}},
        {"S132", {{"Cislo", "X"}}, "TFormS11", "Položky", {"X", "", ""}},   // no warehouse field: 0
        {"S132", {{"Sklad", "2"}, {"Cislo", "X"}}, "TFormS12", "Skladové karty", {"2", "X", ""}},
        {"S132", {{"Sklad", "-1"}, {"Cislo", "X"}}, nullptr, nullptr, {}},
        {"S011", {{"Sklad", "3"}, {"Cislo", "Y"}}, "TFormS12", "Skladové karty", {"3", "Y", ""}},
        {"S046", {{"Sklad", "1"}, {"Cislo", "Y"}}, "TFormS12", "Skladové karty", {"1", "Y", ""}},
        {"S021", {{"Doklad", "88"}}, "TFormS13", "Příjemky, výdejky", {"88", "", ""}},
        {"S22A", {{"Doklad", "89"}}, "TFormS13", "Příjemky, výdejky", {"89", "", ""}},
        {"S042", {{"Sklad", "5"}, {"Cislo", "Z"}}, "TFormS12", "Skladové karty", {"5", "Z", ""}},
        {"S041", {{"EvidCis", "41"}}, "TFormS31", "Přij.objednávky", {"41", "", ""}},
        {"S44A", {{"EvidCis", "43"}}, "TFormS32", "Vyst.objednávky", {"43", "", ""}},
        {"S045", {{"EvidCis", "45"}}, "TFormS33", "Cenové nabídky", {"45", "", ""}},
        {"V047", {{"Skup", "1"}, {"Cislo", "M1"}}, "TFormS12", "Skladové karty", {"4", "M1", ""}},
        {"V047", {{"Skup", "2"}, {"Cislo", "M2"}}, "TFormS12", "Skladové karty", {"1", "M2", ""}},
        {"V047", {{"Skup", "9"}, {"Cislo", "M9"}}, nullptr, nullptr, {}},
        {"X999", {{"Cislo", "1"}}, nullptr, nullptr, {}},
    };
    for (const Pripad& p : pripady) {
        otevreno.clear();
        OtevriKnihu2(QString::fromLatin1(p.tab), radek(p.pole));
        // Used only in failure messages; the hash gives the values in no fixed order.
        const QString popis = QString::fromLatin1(p.tab) + " " + QStringList(p.pole.values()).join(",");
        if (!p.trida) {
            EXPECT_TRUE(otevreno.isEmpty()) << popis.toStdString();
            continue;
        }
        // ASSERT rather than EXPECT, because the checks below index the first element.
        ASSERT_EQ(otevreno.size(), 1) << popis.toStdString();
        EXPECT_EQ(otevreno[0].trida, p.trida) << popis.toStdString();
        EXPECT_EQ(otevreno[0].titulek, QString::fromUtf8(p.titulek)) << popis.toStdString();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((QStringList{otevreno[0].k1, otevreno[0].k2, otevreno[0].k3}), p.klice) << popis.toStdString();
        // the main window marks the opening as a jump while it runs, and only then
        EXPECT_TRUE(otevreno[0].dveOkna) << popis.toStdString();
    }
    EXPECT_FALSE(h01->otevri2);
}

// The same jump fed from a real table row, then a book that throws while opening. The mark has to
// come down on the exception path too, or later openings from the menu would pass for jumps.
TEST_F(Knihy2, TheRowOfAMemoryTableAndAFailingBookClearTheMark)
{
    MemTable t(QStringLiteral("H073"));
    t.addField("ZDROJ", MemFieldType::String, 2);
    t.addField("DOKLAD", MemFieldType::Integer);
    t.Open();
    t.Append();
    t.FieldByName("ZDROJ").setAsString("PV");
    // Written as text into an integer field, yet it must split into 3 and 125 as in the
    // table-driven cases.
    t.FieldByName("DOKLAD").setAsString("3000125");
    t.Post();
    OtevriKnihu2("H073", PoleRadkuZ(t));
    ASSERT_EQ(otevreno.size(), 1);
    EXPECT_EQ((QStringList{otevreno[0].k1, otevreno[0].k2, otevreno[0].k3}), (QStringList{"3", "V", "125"}));

    // Replaces the recorder for this class until TearDown clears the registration.
    RegistrujOtevreniKnihy("TFormU13", [](const QString&, const QString&, const QString&, const QString&) {
        throw std::runtime_error("kniha se neotevřela");
    });
    // The exception must reach the caller and not be swallowed on the way through the window.
    EXPECT_THROW(OtevriKnihu2("H023", radek({{"Faktura", "1"}})), std::runtime_error);
    EXPECT_FALSE(h01->otevri2);
}

TEST_F(Knihy2, MenuItemsOfRegisteredBooksOpenThemAndTheOthersStayDisabled)
{
    EXPECT_TRUE(h01->polozkaMenu("mnuPoh")->isEnabled());
    EXPECT_TRUE(h01->polozkaMenu("mnuSklKar")->isEnabled());
    EXPECT_FALSE(h01->polozkaMenu("mnuUkoly")->isEnabled());   // no module brings it yet
    EXPECT_TRUE(h01->SpustPolozku("mnuPoh"));
    ASSERT_EQ(otevreno.size(), 1);
    EXPECT_EQ(otevreno[0].trida, "TFormU13");
    EXPECT_EQ(otevreno[0].titulek, "Faktury vystavené");
    // Opened from the menu there is no row to take keys from, so all three arrive empty.
    EXPECT_EQ((QStringList{otevreno[0].k1, otevreno[0].k2, otevreno[0].k3}), (QStringList{"", "", ""}));
    EXPECT_FALSE(otevreno[0].dveOkna);   // the menu is no jump from a row

    // The journal: the ledger journal, or the cash journal for single-entry books.
    RegistrujOtevreniKnihy("TFormU21", [this](const QString& text, const QString&, const QString&, const QString&) {
        otevreno << Otevreni{"TFormU21", text, {}, {}, {}, false};
    });
    otevreno.clear();
    // JU is switched after the window was built, so the book must be chosen when the item runs,
    // not when its command was set up.
    TH002.JU = false;
    h01->SpustPolozku("mnuUcDenik");
    TH002.JU = true;
    h01->SpustPolozku("mnuUcDenik");
    ASSERT_EQ(otevreno.size(), 2);
    EXPECT_EQ(otevreno[0].trida + "/" + otevreno[0].titulek, "TFormU11/Účetní deník");
    EXPECT_EQ(otevreno[1].trida + "/" + otevreno[1].titulek, "TFormU21/Peněžní deník");

    // A command a module sets itself stays its own.
    QStringList vlastni;
    h01->NastavPrikaz("mnuZav", [&vlastni] { vlastni << "vlastni"; });
    // Refreshing the book commands must leave the command set above in place; the run below then
    // adds one entry and opens no book.
    h01->ObnovPrikazyKnih();
    otevreno.clear();
    h01->SpustPolozku("mnuZav");
    EXPECT_EQ(vlastni, QStringList{"vlastni"});
    EXPECT_TRUE(otevreno.isEmpty());
}
