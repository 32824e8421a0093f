// The web shop's stock file without its window: the part numbers made of
// item numbers, the file byte for byte (only cards with at least 1 on stock,
// of the settings' warehouses and group, the English unit code of a fresh
// firm's unit list), settings refused before they are kept, and the password
// kept sealed, never in the settings in clear.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/secrets.h"
#include "platform/settings.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/karty/webshop.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace webshop_test {

QString u(const char* t) { return QString::fromUtf8(t); }
void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }

TEST(WebShop, PartNumbersDropTheAffixesAndTheLeadingZeros)
{
    // A leading "0-" goes, and a closing "-0" goes with it, but after "1-" the closing "-0" stays.
    // Zeros are dropped at the start of the number proper: 0-0123456-2 becomes 123456-2, while
    // 123456-0001 and -007 stay as they are. Commas and quotes are removed.
    const std::pair<const char*, const char*> pripady[] = {
        {"0-1234567-0", "1234567"}, {"0-0123456-2", "123456-2"}, {"1-0012345-0", "1-12345-0"}, {"123456-0001", "123456-0001"},
        {"ABC,12", "ABC12"},       {"\"0-5\"", "5"},             {"0007", "7"},                 {"-007", "-007"},
        {"", ""},
    };
    for (const auto& [cislo, dil] : pripady) EXPECT_EQ(stock::CisloDiluWebShopu(u(cislo)), u(dil)) << cislo;
}

TEST(WebShop, TheFileHoldsTheCardsWithStockOfTheChosenWarehousesAndGroup)
{
    testsupport::UzivatelskyProgram p;
    // The firm's name and address are set here because every line of the file repeats them.
    TH002.Nazev = u("Železářství Novák");
    TH002.Ulice = u("Dlouhá 5");
    TH002.Misto = u("Brno");
    TH002.PSC = u("602 00");
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH) values ('0-0123456-2', 'Vrták', '6 mm', 'ks', '30', '1')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH) values ('B', 'Drát', '', 'kg', '01', '1')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, PCENA) values (1, '0-0123456-2', 'Vrták', 'ks', 3, 12.5)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, PCENA) values (2, '0-0123456-2', 'Vrták', 'ks', 1, 12.5)"));
    // Warehouse 5 lies outside the chosen 1 to 2, so these 9 pieces must not appear.
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, PCENA) values (5, '0-0123456-2', 'Vrták', 'ks', 9, 12.5)"));
    // Half a kilogram is below the least quantity of 1, so this card is left out, while the 2.25
    // kg in warehouse 2 are kept.
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, PCENA) values (1, 'B', 'Drát', 'kg', 0.5, 40)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, PCENA) values (2, 'B', 'Drát', 'kg', 2.25, 40)"));
    stock::NastaveniWebShopu n;
    n.ucet = u("D-77");
    n.skladOd = 1;
    n.skladDo = 2;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    int radku = 0;
    const QByteArray b = stock::ExportWebShop(tr, n, QDate(2024, 3, 5), radku);
    // The heading counts as a row: 1 + 3 cards.
    EXPECT_EQ(radku, 4);
    // The end shared by all the card lines, from the country to the line break.
    const QString konec = u("\"CZ\";\"2024-03-05\";\"CZ01\";\"Železářství Novák\";\"Dlouhá 5\";\"\";\"Brno\";\"\";\"602 00\";\"CZK\";\"\";\r\n");
    // Decoding from CP1250 checks the encoding along with the text. Quantities and prices stand
    // without quotes and with a decimal comma, and one item in two warehouses gives two lines.
    EXPECT_EQ(codepage::decode(b, "CP1250"),
              u("Distributor Name (Partner)/ID;Part Number;Distributor Part Number;Quantity on hand;Quantity available to sell;"
                "Distributor Unit Cost;Unit of Measure;Slow Moving Indicator;Country;Inventory Date;Warehouse ID;Warehouse Location;"
                "Address1;Address2;City;State;PostalCode;Currency Code;URL\r\n")
                  + u("\"D-77\";\"123456-2\";\"0-0123456-2\";3;3;12,5;\"PCS\";\"0\";") + konec
                  + u("\"D-77\";\"123456-2\";\"0-0123456-2\";1;1;12,5;\"PCS\";\"0\";") + konec
                  + u("\"D-77\";\"B\";\"B\";2,25;2,25;40;\"KG\";\"0\";") + konec);
    n.skupina = u("30");
    stock::ExportWebShop(tr, n, QDate(2024, 3, 5), radku);
    // Group 30 drops item B and leaves the heading and two lines. The count is set anew by each
    // export, not added to the 4 from before.
    EXPECT_EQ(radku, 3);
}

TEST(WebShop, SettingsAreCheckedAndThePasswordIsKeptSealed)
{
    testsupport::UzivatelskyProgram p;
    QTemporaryDir dir;
    stock::NastaveniWebShopu dobre;
    dobre.ucet = u("D-77");
    dobre.adresar = dir.path();
    dobre.ftpAdresa = u("ftp.example.cz:2121");
    // The starting settings must pass as they are; otherwise the refusals below could come from
    // something other than the change made.
    EXPECT_EQ(stock::KontrolaNastaveniWebShopu(dobre), QString());
    struct Pripad {
        const char* co;
        std::function<void(stock::NastaveniWebShopu&)> zmena;
        const char* zprava;
    };
    // The message is compared by its beginning, which names the entry and in some cases the
    // refused value. The folder case captures the temporary directory to name a subfolder that was
    // never made.
    const Pripad pripady[] = {
        {"an account that would name another file", [](auto& n) { n.ucet = u("../x"); }, "Číslo účtu distributora (../x)"},
        {"an overlong account", [](auto& n) { n.ucet = QString(31, QLatin1Char('A')); }, "Číslo účtu distributora"},
        {"a missing folder", [&](auto& n) { n.adresar = dir.filePath(u("chybi")); }, "Složka pro soubor web-shopu"},
        {"a relative folder", [](auto& n) { n.adresar = u("work"); }, "Složka pro soubor web-shopu (work)"},
        {"a server with a blank", [](auto& n) { n.ftpAdresa = u("ftp.x.cz; rm"); }, "Adresa ftp serveru"},
        {"warehouses 999-1", [](auto& n) { n.skladOd = 999; n.skladDo = 1; }, "Rozsah skladů 999 - 1 není platný"},
        {"a group with a quote", [](auto& n) { n.skupina = u("3'"); }, "Účetní skupina (3')"},
    };
    for (const Pripad& c : pripady) {
        // Every case changes a new copy, so one wrong entry does not carry over into the next.
        stock::NastaveniWebShopu n = dobre;
        c.zmena(n);
        EXPECT_TRUE(stock::KontrolaNastaveniWebShopu(n).startsWith(u(c.zprava))) << c.co << ": "
                                                                                 << stock::KontrolaNastaveniWebShopu(n).toStdString();
    }
    // The password is a separate argument and is read back by its own function, apart from the
    // other settings.
    stock::UlozNastaveniWebShopu(dobre, u("Tajne-42"));
    EXPECT_EQ(stock::HesloWebShopu(), u("Tajne-42"));
    EXPECT_EQ(stock::NactiNastaveniWebShopu().ftpAdresa, u("ftp.example.cz:2121"));
    // The settings are written out first, as the loop below reads the files on disk.
    settings::sync();
    // An empty path would make QDir look into the current directory, and the search would prove
    // nothing.
    ASSERT_FALSE(settings::location().isEmpty());
    // Nowhere in the settings store in clear.
    QStringList soubory;
    for (const QFileInfo& f : QDir(settings::location()).entryInfoList(QDir::Files)) {
        QFile s(f.filePath());
        ASSERT_TRUE(s.open(QIODevice::ReadOnly));
        EXPECT_FALSE(s.readAll().contains("Tajne-42")) << f.filePath().toStdString();
        soubory << f.fileName();
    }
    // With no file found the loop would pass without having looked at anything.
    EXPECT_FALSE(soubory.isEmpty());
    // An empty password keeps the kept one.
    stock::UlozNastaveniWebShopu(dobre, QString());
    EXPECT_EQ(stock::HesloWebShopu(), u("Tajne-42"));
    // Clearing needs the third argument; an empty password by itself means "leave it as it is".
    stock::UlozNastaveniWebShopu(dobre, QString(), true);
    EXPECT_EQ(stock::HesloWebShopu(), QString());
}

}   // namespace webshop_test
