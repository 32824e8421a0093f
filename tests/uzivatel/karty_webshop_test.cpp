// The web shop's stock file as the administrator works it from a fresh first
// start: in "Sklady → Skladové karty" Ctrl+F8 "Výstup dat - aktualizace
// web-shop" before anything is set says so; "Výstup dat - nastavení
// web-shopu" refuses a warehouse range 999–1 and keeps the corrected
// settings with the password sealed; the command writes the file, asks, and
// uploads it to an FTPS server on 127.0.0.1; a server that does not answer is
// said and leaves the file.
#include <gtest/gtest.h>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include "platform/codepage.h"
#include "platform/netservers.h"
#include "platform/settings.h"
#include "shared/context/datamodule1.h"
#include "stock/karty/forms12.h"
#include "stock/karty/webshop.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace karty_webshop_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// Runs one command of the Ctrl+F8 menu, found by object name, so a changed caption does not break
// it. A failed ASSERT leaves only this function; callers therefore wrap it in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
void akce(TFormS12* k, const char* jmeno)
{
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    ASSERT_TRUE(k->MenuF8->isVisible());
    QAction* a = nullptr;
    for (QAction* x : k->MenuF8->actions())
        if (x->objectName() == QLatin1String(jmeno)) a = x;
    ASSERT_TRUE(a) << jmeno;
    ASSERT_TRUE(a->isEnabled() && a->isVisible());
    // The popup is closed before the trigger because the command may open a modal dialog, and an
    // open popup would keep the keyboard and mouse.
    k->MenuF8->close();
    a->trigger();
    zpracuj();
}

// A file that cannot be opened gives the same empty array as an empty one, so a comparison of two
// results means something only once one is known to have content.
QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One program instance lives through all the steps and each builds on the last: the settings the
// dialog stores drive both later exports.
TEST(UzivatelKartyWebShop, TheAdministratorSetsTheShopUpAndTheFileGoesToTheFtpsServer)
{
    UzivatelskyProgram p;
    netservers::Certificates certs;
    // The server shows a certificate made for this run, so its authority has to be set before the
    // first upload.
    net::setCaFile(certs.ca());
    net::setTimeouts(10, 10);
    netservers::Server ftp(QStringLiteral("ftp"),
                           {"--cert", certs.cert(), "--key", certs.key(), "--user", "jan", "--password", "Tajne-42"});
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH) values ('0-1234567-0', 'Vrták', '6 mm', 'ks', '30', '1')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA) values (1, '0-1234567-0', 'Vrták', '6 mm', 'ks', 4, 12)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);

    // Clearing the log before each command makes index 0 the first text of that command.
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A51"));
    ASSERT_EQ(p.odpovedi().texts().size(), 1);
    EXPECT_TRUE(p.odpovedi().texts()[0].startsWith(u("Výstup pro web-shop není nastaven !\rČíslo účtu distributora"))) << zpravy(p).toStdString();

    QTemporaryDir dir;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        // Runs while the menu command waits in its modal dialog. The refused OK leaves that dialog
        // open, so the same step corrects the range from 999–1 to 0–1, which includes the card's
        // warehouse 1, and confirms again.
        s.pak([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), u("Nastavení výstupu pro web-shop"));
            const auto e = [&](const char* n) { return w->findChild<QLineEdit*>(QLatin1String(n)); };
            napis(e("EditObchod"), u("Obchod 1"), Qt::Key_Tab);
            napis(e("EditUcet"), u("D-77"), Qt::Key_Tab);
            napis(e("EditAdresar"), dir.path(), Qt::Key_Tab);
            napis(e("EditFtpAdresa"), QStringLiteral("127.0.0.1:%1").arg(ftp.port()), Qt::Key_Tab);
            napis(e("EditFtpJmeno"), u("jan"), Qt::Key_Tab);
            napis(e("EditFtpHeslo"), u("Tajne-42"), Qt::Key_Tab);
            napis(e("EditSkladOd"), u("999"), Qt::Key_Tab);
            napis(e("EditSkladDo"), u("1"), Qt::Key_Tab);
            auto* ok = w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            klikni(ok);
            EXPECT_TRUE(w->isVisible());
            napis(e("EditSkladOd"), u("0"), Qt::Key_Tab);
            klikni(ok);
        });
        ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A54"));
    }
    ASSERT_EQ(p.odpovedi().texts().size(), 2) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts()[0].startsWith(u("Rozsah skladů 999 - 1 není platný")));
    EXPECT_EQ(p.odpovedi().texts()[1], u("Nastavení výstupu pro web-shop bylo uloženo !"));
    EXPECT_EQ(stock::HesloWebShopu(), u("Tajne-42"));
    EXPECT_EQ(settings::read(u("\\Software\\Korvantis\\WebShop"), u("FtpAdresa")).toString(), QStringLiteral("127.0.0.1:%1").arg(ftp.port()));

    // The file is named after the account typed in the dialog and lies in the folder typed there.
    const QString soubor = dir.filePath(u("D-77.csv"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A51"));
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Byl zapsán soubor ") + soubor + u("\robsahující stav vybraných položek (2)\rOdeslat soubor na ftp ?"),
                           u("Soubor ") + soubor + u(" byl úspěšně zapsán na ftp !")}));
    const QByteArray zapsany = obsah(soubor);
    const QList<QByteArray> r = zapsany.split('\n');
    // Splitting gives one piece more than there are newlines, so 3 pieces mean two newlines; this
    // also proves the content is not empty before it is compared with the server's copy.
    ASSERT_EQ(r.size(), 3);
    // The middle part of the card number stands alone before the full number; 4 and 12 are the
    // MNOZ and PCENA inserted above.
    EXPECT_TRUE(r[1].startsWith("\"D-77\";\"1234567\";\"0-1234567-0\";4;4;12;\"PCS\";\"0\";\"CZ\";")) << r[1].toStdString();
    EXPECT_EQ(obsah(ftp.file(u("D-77.csv"))), zapsany);

    // The server gone: said, the file stays.
    settings::write(u("\\Software\\Korvantis\\WebShop"), u("FtpAdresa"), u("127.0.0.1:1"));
    // The copy from the successful upload must go first, or the last check would find it and say
    // nothing about this run.
    QFile::remove(ftp.file(u("D-77.csv")));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A51"));
    // Index 0 is the question about sending; value(1) gives an empty string if no second text
    // came, so the check fails without reading past the list.
    EXPECT_EQ(p.odpovedi().texts().value(1), u("Při zápisu souboru na ftp došlo k chybě !"));
    EXPECT_TRUE(QFile::exists(soubor));
    EXPECT_FALSE(QFile::exists(ftp.file(u("D-77.csv"))));
}

}   // namespace karty_webshop_test
