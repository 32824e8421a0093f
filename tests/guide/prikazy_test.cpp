// Every command of the main window's menu is named on a page of the user
// guide (docs/*.md) by its menu path, as a user finds it: a command added to
// the menu without a word in the guide fails here, naming it.
#include <gtest/gtest.h>
#include "guide/prirucka.h"
#include "shell/formh01.h"
#include "support/uzivatel.h"

namespace guide_menu_test {

using prirucka::Jmenuje;
using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

TEST(GuideMenu, EveryCommandOfTheMainMenuIsNamedOnAPageOfTheGuide)
{
    const QStringList stranky = prirucka::StrankyPrirucky(prirucka::SlozkaPrirucky());
    ASSERT_GE(stranky.size(), 14) << prirucka::SlozkaPrirucky().toStdString();
    UzivatelskyProgram p;
    // The window menu lists its own commands once a window is open.
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Adresář firem")}));
    const QStringList prikazy = prirucka::PrikazyMenu(p.h01());
    // The walk reached the menu at all: every top menu and the window menu's own commands.
    EXPECT_GT(prikazy.size(), 90);
    EXPECT_TRUE(prikazy.contains(u("Okno → Zavřít všechna okna"))) << prikazy.join(u(" | ")).toStdString();
    EXPECT_TRUE(prikazy.contains(u("Nápověda → Dokumentace")));
    QStringList chybi;
    for (const QString& c : prikazy) {
        bool nekde = false;
        for (const QString& s : stranky) nekde = nekde || Jmenuje(s, c);
        if (!nekde) chybi << c;
    }
    EXPECT_EQ(chybi, QStringList{}) << "commands the guide does not name:\n  " << chybi.join(u("\n  ")).toStdString();
}

// The README stays what a newcomer reads on a screen or two: the detail of
// the windows belongs on the guide's pages, which it links.
TEST(GuideMenu, TheReadmeStaysShortAndLinksEveryPageOfTheGuide)
{
    QFile f(u(KORVAN_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(f.readAll());
    EXPECT_LT(readme.count(QLatin1Char('\n')), 250);
    const QDir docs(prirucka::SlozkaPrirucky());
    for (const QString& stranka : docs.entryList({u("*.md")}, QDir::Files))
        EXPECT_TRUE(readme.contains(u("(docs/") + stranka + u(")"))) << stranka.toStdString() << " is not linked from the README";
}

// The reading of the menu and of the pages, on cases whose answer is known.
TEST(GuideMenu, AMenuPathIsNamedWhole)
{
    EXPECT_EQ(prirucka::TextPolozky(u("Pří&jemky, výdejky")), u("Příjemky, výdejky"));
    EXPECT_EQ(prirucka::TextPolozky(u("Zisk && ztráta")), u("Zisk & ztráta"));
    EXPECT_EQ(prirucka::TextPolozky(u(" Správ&ce ")), u("Správce"));
    struct Pripad {
        const char* stranka;
        const char* cesta;
        bool jmenuje;
    };
    const Pripad pripady[] = {
        {"open **Sklady → Položky** and type", "Sklady → Položky", true},
        {"in Sklady → Položky.", "Sklady → Položky", true},
        {"in \"Sklady → Položky - tisk etiket\"", "Sklady → Položky", true},
        {"in Sklady → Položkyx", "Sklady → Položky", false},
        {"in Sklady → Skladové karty", "Sklady → Položky", false},
        {"Položky alone", "Sklady → Položky", false},
        {"Mzdy → Uzávěrka", "Sklady → Uzávěrka", false},
        {"Kancelář → E-mail (a mail)", "Kancelář → E-mail", true},
        {"Správce → Stav firmy - INFO", "Správce → Stav firmy - INFO", true},
    };
    for (const Pripad& c : pripady)
        EXPECT_EQ(Jmenuje(u(c.stranka), u(c.cesta)), c.jmenuje) << c.stranka << " / " << c.cesta;
    // A path broken over two lines of a page is read as one.
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    QFile f(d.filePath(u("a.md")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(u("- **Účetnictví →\n  Faktury vystavené**: the book\n").toUtf8());
    f.close();
    const QStringList s = prirucka::StrankyPrirucky(d.path());
    ASSERT_EQ(s.size(), 1);
    EXPECT_TRUE(Jmenuje(s.first(), u("Účetnictví → Faktury vystavené")));
}

} // namespace guide_menu_test
