// The guide's pictures are the program's own: each is taken here from a fresh
// first start, its window opened from its menu command and grabbed alone.
// The normal run takes them into a scratch folder and checks them; with
// KORVAN_OBRAZKY_PRIRUCKY naming a folder (scripts/screenshots names docs/)
// they are written there, so that no run of the suite rewrites the tracked
// pictures unasked.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRegularExpression>
#include <set>
#include "guide/prirucka.h"
#include "shared/context/seznamoken.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace guide_pictures_test {

using testsupport::UzivatelskyProgram;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }
void zpracuj() { UzivatelskyProgram::zpracujUdalosti(); }

struct Obrazek {
    const char* soubor;   // docs/<page>-<window>.png
    const char* menu;     // "Top|Item"
};

// One or two windows for each page of the guide, as a new firm shows them.
const Obrazek obrazky[] = {
    {"address-book-adresar.png", "Číselníky|Adresář firem"},
    {"accounting-denik.png", "Účetnictví|Účetní deník"},
    {"invoices-prijate.png", "Účetnictví|Faktury přijaté"},
    {"cash-and-bank-pokladny.png", "Účetnictví|Pokladny"},
    {"cash-and-bank-banky.png", "Účetnictví|Banky"},
    {"vat-and-filings-dph.png", "Účetnictví|DPH"},
    {"statements-and-closings-uzaverka.png", "Účetnictví|Uzávěrka účetního období"},
    {"stock-pohyb.png", "Sklady|Pohyb zásob"},
    {"stock-doklady.png", "Sklady|Příjemky, výdejky"},
    {"orders-prijate.png", "Sklady|Přijaté objednávky"},
    {"orders-vystavene.png", "Sklady|Vystavené objednávky"},
    {"desk-prodej.png", "Sklady|Pokladní prodej"},
    {"desk-denik.png", "Sklady|Pokladní deník"},
    {"dispatch-rozvoz.png", "Sklady|Kniha rozvozu"},
    {"production-zakazky.png", "Výroba|Kniha zakázek"},
    {"production-kusovnik.png", "Výroba|Kusovník"},
    {"payroll-personalistika.png", "Mzdy|Personalistika"},
    {"payroll-vypocet.png", "Mzdy|Výpočet mezd"},
    {"assets-im.png", "Majetek|Investiční majetek"},
    {"assets-dm.png", "Majetek|Drobný majetek"},
    {"administration-firmy.png", "Správce|Firmy"},
};

// Small files: no alpha channel, the strongest compression (quality 0 of
// the PNG writer is its compression level 9).
bool uloz(const QImage& obraz, const QString& soubor)
{
    QImageWriter w(soubor, "png");
    w.setQuality(0);
    return w.write(obraz.convertToFormat(QImage::Format_RGB888));
}

// A picture of a window shows something: its size, and more than a few colours.
void zkontroluj(const QImage& obraz, const char* soubor)
{
    ASSERT_FALSE(obraz.isNull()) << soubor;
    EXPECT_GE(obraz.width(), 400) << soubor;
    EXPECT_GE(obraz.height(), 200) << soubor;
    std::set<QRgb> barvy;
    for (int y = 0; y < obraz.height() && barvy.size() < 8; y += 7)
        for (int x = 0; x < obraz.width() && barvy.size() < 8; x += 7) barvy.insert(obraz.pixel(x, y));
    EXPECT_GE(barvy.size(), 8u) << soubor << ": a blank picture";
}

// The window a menu command opened (in front of the window list), or the
// dialog it showed instead; the window is closed once grabbed.
QImage obrazPrikazu(UzivatelskyProgram& p, const QString& menu)
{
    QImage dialog;
    {
        testsupport::ModalniSkript s;
        s.jinak([&](QWidget* w) {
            if (dialog.isNull()) dialog = w->grab().toImage();
            w->close();
        });
        if (!p.menu(menu.split(QLatin1Char('|')))) return {};
    }
    if (!dialog.isNull()) return dialog;
    const int i = PoziceHornihoOkna();
    QWidget* w = i > 0 ? SeznamOken[i].Okno.data() : nullptr;
    if (!w) return {};
    zpracuj();
    const QImage obraz = w->grab().toImage();
    w->close();
    w->deleteLater();
    zpracuj();
    return obraz;
}

} // namespace

TEST(GuidePictures, EachPageOfTheGuideHasItsWindowsFromTheRunningProgram)
{
    const QString cil = qEnvironmentVariable("KORVAN_OBRAZKY_PRIRUCKY");
    QTemporaryDir pracovni;
    ASSERT_TRUE(pracovni.isValid());
    const QDir slozka(cil.isEmpty() ? pracovni.path() : cil);
    ASSERT_TRUE(slozka.exists()) << slozka.path().toStdString();
    UzivatelskyProgram p;
    p.odpovedi().fallback = ui::No;
    // The main window as a new firm's user meets it (the README's picture).
    p.h01().resize(1280, 800);
    zpracuj();
    const QImage hlavni = p.h01().grab().toImage();
    zkontroluj(hlavni, "main-window.png");
    EXPECT_TRUE(uloz(hlavni, slozka.filePath(u("main-window.png"))));
    // The windows, in a main window of a smaller screen: smaller pictures.
    p.h01().resize(1240, 760);
    zpracuj();
    // The address book with the firm's first customer and supplier, typed in as a user does.
    ASSERT_NO_FATAL_FAILURE(cesta::novaFirmaAdresare(p, {"Odběratel s.r.o.", "Dlouhá 12", "Brno", "60200", "27082440", "CZ27082440"}));
    ASSERT_NO_FATAL_FAILURE(cesta::novaFirmaAdresare(p, {"Dodavatel a.s.", "Průmyslová 5", "Praha", "19000", "26030110", "CZ26030110"}));
    for (const Obrazek& o : obrazky) {
        const QImage obraz = obrazPrikazu(p, u(o.menu));
        zkontroluj(obraz, o.soubor);
        EXPECT_TRUE(uloz(obraz, slozka.filePath(QString::fromLatin1(o.soubor)))) << o.soubor;
    }
}

// Every picture a page shows is there, every module's page shows one, and
// every picture in docs/ is made by a test: by the one above or by a test
// that scripts/screenshots runs.
TEST(GuidePictures, EveryPictureOfTheGuideIsThereAndMadeByATest)
{
    const QDir docs(prirucka::SlozkaPrirucky());
    QFile skript(u(KORVAN_SOURCE_DIR "/scripts/screenshots"));
    ASSERT_TRUE(skript.open(QIODevice::ReadOnly));
    const QString zeSkriptu = QString::fromUtf8(skript.readAll());
    std::set<QString> tady{u("main-window.png")};
    for (const Obrazek& o : obrazky) tady.insert(QString::fromLatin1(o.soubor));
    std::set<QString> odkazy;
    static const QRegularExpression obrazekStranky(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+\\.png)\\)"));
    QStringList stranky = docs.entryList({u("*.md")}, QDir::Files);
    for (QString& s : stranky) s = docs.filePath(s);
    stranky << u(KORVAN_SOURCE_DIR "/README.md");
    for (const QString& s : stranky) {
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << s.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        // A module's page shows its windows; the contents and the installation need none.
        const QString jmeno = QFileInfo(s).fileName();
        if (QFileInfo(s).dir() == docs && jmeno != u("guide.md") && jmeno != u("installation.md"))
            EXPECT_TRUE(obrazekStranky.match(text).hasMatch()) << jmeno.toStdString() << " shows no picture";
        for (auto it = obrazekStranky.globalMatch(text); it.hasNext();) {
            const QString odkaz = it.next().captured(1);
            const QString soubor = QFileInfo(odkaz).fileName();
            odkazy.insert(soubor);
            EXPECT_TRUE(QFileInfo::exists(QFileInfo(s).dir().filePath(odkaz))) << s.toStdString() << ": " << odkaz.toStdString();
        }
    }
    for (const QString& png : docs.entryList({u("*.png")}, QDir::Files)) {
        EXPECT_TRUE(tady.count(png) || zeSkriptu.contains(u("docs/") + png)) << png.toStdString() << " is made by no test";
        EXPECT_TRUE(odkazy.count(png)) << png.toStdString() << " is shown on no page";
    }
    for (const QString& png : tady) EXPECT_TRUE(odkazy.count(png)) << png.toStdString() << " is shown on no page";
}

} // namespace guide_pictures_test
