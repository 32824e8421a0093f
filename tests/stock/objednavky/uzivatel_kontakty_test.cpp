// "Export do CSV" of "Sklady → Přijaté objednávky" in an installation whose
// korvan.ini sets ObjExportKontakty=1: two web customers' orders typed from a
// fresh first start, and the file holds their contacts, not the lines; the
// customer in Slovakia left out.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "platform/codepage.h"
#include "shared/context/th002.h"
#include "shell/nastaveni.h"
#include "stock/objednavky/porizeni.h"
#include "uzivatel/skladcesta.h"

namespace objednavky_uzivatel_kontakty_test {

using namespace cesta;
using namespace porizeni;

TEST(UzivatelKontaktyObjednavek, ExportDoCsvWritesTheWebCustomersContacts)
{
    UzivatelskyProgram p;
    // The installation's options are the program's; the next test starts without this one.
    struct ObnovaVoleb {
        InstallOptions puvodni = Volby;
        ~ObnovaVoleb() { Volby = puvodni; }
    } obnova;
    {
        QFile ini(p.instalace().programDir() + QStringLiteral("korvan.ini"));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("ObjExportKontakty=1\r\n");
    }
    NactiNastaveni(p.instalace().programDir(), QString());
    ASSERT_TRUE(Volby.ObjExportKontakty);

    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Novák Jan", "Krátká 3", "Olomouc", "77900", "25596641", "CZ25596641"}));
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Horváth Peter", "Hlavná 1", "Bratislava", "81101", "27082440", "CZ27082440"}));
    {
        TFormS21* o = skladcesta::pohybZasob(p);
        ASSERT_TRUE(o);
        ASSERT_NO_FATAL_FAILURE(skladcesta::novaPolozka(p, o, "SROUB", "Šroub M8", {{"PCENA", "12"}}));
    }
    for (const char* zakaznikObjednavky : {"Novák Jan", "Horváth Peter"}) {
        SCOPED_TRACE(zakaznikObjednavky);
        TFormS31* k = nova(p);
        ASSERT_TRUE(k);
        zakaznik(k, zakaznikObjednavky);
        klikni(k->FrameSF5->DBGridA2->viewport());
        ASSERT_NO_FATAL_FAILURE(napisRadek(k, "SROUB", "10"));
        p.odpovedi().clear();
        zapis(p, k);
        ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    }
    // What the web shop's import gives its orders: its sales representative,
    // the customer's e-mail and country.
    proved(u("update S041 set KODOZ = 99, TELEFON = '777111222', EMAIL = 'jan@novak.cz', ZEME = 'CZ'"
             " where NAZEVDO = 'Novák Jan'"));
    proved(u("update S041 set KODOZ = 99, EMAIL = 'peter@horvath.sk', ZEME = 'Slovensko' where NAZEVDO = 'Horváth Peter'"));
    ASSERT_EQ(radky(u("select count(*) from S041")), QStringList{u("2")});

    TFormS31* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    k->activateWindow();
    k->DBGrid1->setFocus();
    QTemporaryDir dir;
    const QString csv = dir.filePath(u("kontakty.csv"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(csv);
    ASSERT_TRUE(k->mnuF8CSV);
    k->mnuF8CSV->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Export dat byl uložen do souboru:\r") + csv)) << zpravy(p).toStdString();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An order numbered as a fresh series numbers it carries the first name first.
    EXPECT_EQ(codepage::decode(f.readAll(), QByteArrayLiteral("CP1250")).split(u("\r\n"), Qt::SkipEmptyParts),
              (QStringList{u("\"JMENO\";\"PRIJMENI\";\"EMAIL\";\"TELEFON\";\"ZEME\";\"PSC\";\"ICO\";\"NAZEV\";\"JMENO2\""),
                           u("\"Novák\";\"Jan\";\"jan@novak.cz\";\"777111222\";\"CZ\";\"%1\";\"%2\";\"Novák Jan\";\"\"")
                               .arg(radky(u("select trim(coalesce(PSC, '')) from S041 where NAZEVDO = 'Novák Jan'")).value(0),
                                    radky(u("select trim(coalesce(ICO, '')) from S041 where NAZEVDO = 'Novák Jan'")).value(0))}));
}

} // namespace objednavky_uzivatel_kontakty_test
