// The printouts of the complaints, the rental contracts and the stock
// inventories, run on the stock print frame in the running program and read
// back from the PDF of the preview: the head and its lines, the complaint's
// kind in words, the rental's rate by days, hours or pieces, the inventory
// lines each list keeps, the protocol's warning, and a number not found.
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/tisk/protokoly.h"
#include "stock/tisk/ramec.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace protokoly_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// Runs a print in the preview and gives the text of the PDF saved from it
// (empty when no preview came).
QString pdf(const std::function<void()>& tisk, bool nahled = true)
{
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        if (nahled) s.pak(ulozNahled(vystup.path(), QStringLiteral("tisk")));
        tisk();
        zpracuj();
    }
    const QString soubor = vystup.filePath(QStringLiteral("tisk.pdf"));
    return QFileInfo::exists(soubor) ? testsupport::textPdf(soubor).replace(QChar(0xa0), QLatin1Char(' ')) : QString();
}

void maVse(const QString& text, const QStringList& co)
{
    for (const QString& c : co) EXPECT_TRUE(text.contains(c)) << c.toStdString() << " in\n" << text.toStdString();
}

TEST(TiskProtokolu, TheComplaintProtocolPrintsTheComplaintWithItsKindAndLines)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    TH002.Provoz = "Prodejna Brno, Masarykova 3";
    proved(u("insert into S025 (DOKLAD, DATUM, TYP, NAZEV, ULICE, MISTO, TELEFON, TEXT, CU)"
             " values (120001, '2024-03-05 10:30', 'P', 'Novák s.r.o.', 'Husova 5', 'Brno', '605111222',"
             " 'Vrtačka nejde zapnout', %1)").arg(TH002.CU));
    proved(u("insert into S026 (DOKLAD, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, EVCISLO, MNOZ, PCENAD)"
             " values (120001, 1, 1, 'VRT', 'Vrtačka', 'Příklepová vrtačka', 'ks', 'SN-4471', 1, 2490)"));
    proved(u("insert into S026 (DOKLAD, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENAD)"
             " values (120001, 2, 1, 'AKU', 'Akumulátor', 'Akumulátor 18 V', 'ks', 2, 990)"));
    stock::RamecTisku r;
    p.odpovedi().clear();
    const QString text = pdf([&] { stock::TiskRekl(r, u("120001"), 21, 1); });
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    maVse(text, {u("Reklamační protokol"), u("120001"), u("předprodejní"), u("Novák s.r.o."), u("Husova 5"),
                 u("Vrtačka nejde zapnout"), u("Prodejna Brno, Masarykova 3"), u("VRT"), u("Příklepová vrtačka"),
                 u("SN-4471"), u("AKU"), u("Akumulátor 18 V"), u("2 490,00"), u("990,00")});

    // a number that is none, or no complaint: said, nothing printed
    for (const char* cis : {"999", "12a"}) {
        p.odpovedi().clear();
        EXPECT_TRUE(pdf([&] { stock::TiskRekl(r, u(cis), 21, 1); }, false).isEmpty());
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Reklamace %1 nenalezena !").arg(u(cis))});
    }
}

TEST(TiskProtokolu, TheComplaintKindIsItsLetterInWords)
{
    const struct {
        const char* typ;
        const char* slovy;
    } pripady[] = {{"Z", "záruční"}, {"P", "předprodejní"}, {"S", "pozáruční servis"}, {"s", "pozáruční servis"},
                   {"", ""}, {"X", ""}, {"ZP", ""}};
    for (const auto& c : pripady) EXPECT_EQ(stock::DruhReklamace(u(c.typ)), u(c.slovy)) << c.typ;
}

TEST(TiskProtokolu, TheRentalContractPrintsTheRateItsDurationChooses)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    // hours only: the hour rate, the count of hours and "hod"
    proved(u("insert into S027 (DOKLAD, DATUM, DATPRED, JMENO, CISLOOP, DNY, HOD, KS, KAUCE, NAJEM, SAZBA3TYP, CU)"
             " values (50001, '2024-04-02 08:15', '2024-04-02 13:15', 'Jan Dvořák', 'OP123456', 0, 5, 0, 3000, 400, 0, %1)")
               .arg(TH002.CU));
    proved(u("insert into S028 (DOKLAD, RADEK, CISLO, NAZEV, POPIS, MJ, MNOZ, SAZBA1, SAZBA2, SAZBA3, KAUCE)"
             " values (50001, 1, 'BOUR', 'Kladivo', 'Bourací kladivo', 'ks', 1, 450, 80, 0, 3000)"));
    // the third rate's own text wins over the days
    proved(u("insert into S027 (DOKLAD, DATUM, DATPRED, JMENO, CISLOOP, DNY, HOD, KS, SAZBA3TYP, SAZBA3TEXT, CU)"
             " values (50002, '2024-04-05 16:00', '2024-04-08 09:00', 'Eva Malá', 'OP654321', 3, 0, 1, 2, 'víkend', %1)")
               .arg(TH002.CU));
    proved(u("insert into S028 (DOKLAD, RADEK, CISLO, NAZEV, POPIS, MJ, MNOZ, SAZBA1, SAZBA2, SAZBA3)"
             " values (50002, 1, 'PILA', 'Pila', 'Okružní pila', 'ks', 1, 300, 60, 700)"));
    stock::RamecTisku r;
    const int16_t uhrada = TS001.PronUhrNaj;
    TS001.PronUhrNaj = 0;
    p.odpovedi().clear();
    QString text = pdf([&] { stock::TiskNajSmlouvy(r, u("50001"), 21, 1); });
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    maVse(text, {u("Nájemní smlouva"), u("50001"), u("Jan Dvořák"), u("OP123456"), u("Bourací kladivo"),
                 u("02.04.2024 08:15"), u("02.04.2024 13:15"), u("80,00"), u("hod"), u("3 000,00"), u("Nájemné:")});
    EXPECT_FALSE(text.contains(u("450,00"))) << text.toStdString();

    // the rent paid at the start has a template of its own
    TS001.PronUhrNaj = 1;
    text = pdf([&] { stock::TiskNajSmlouvy(r, u("50002"), 21, 1); });
    TS001.PronUhrNaj = uhrada;
    maVse(text, {u("Uhrazeno předem:"), u("Okružní pila"), u("700,00"), u("víkend")});
    EXPECT_FALSE(text.contains(u("300,00"))) << text.toStdString();

    p.odpovedi().clear();
    EXPECT_TRUE(pdf([&] { stock::TiskNajSmlouvy(r, u("7"), 21, 1); }, false).isEmpty());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nájemní smlouva 7 nenalezena !")});
}

TEST(TiskProtokolu, EachInventoryListKeepsItsLinesAndTheProtocolWarnsOfUncountedDifferences)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    proved(u("insert into S371 (CISLOINV, DATUM, SKLAD, NAZEVSKLADU, CU) values (7001, '2024-12-31', 1, 'Hlavní sklad', %1)")
               .arg(TH002.CU));
    // CISLO, NAZEV, MJ, ZUST (book), STAV (counted), ZUSTSKUT, MNOZ (difference), KC, counted
    for (const char* r : {"'A-NULA', 'Nulová kniha', 'ks', 0, 3, 0, 3, 300, '2024-12-31'",
                          "'B-PRAZDNA', 'Bez stavu', 'ks', 0, 0, 0, 0, 0, null",
                          "'C-SHODA', 'Shodná', 'ks', 5, 5, 5, 0, 0, '2024-12-31'",
                          "'D-NESECT', 'Nesečtená', 'ks', 4, 2, 4, 0, 0, null"})
        proved(u("insert into S372 (CISLOINV, SKLAD, CISLO, NAZEV, MJ, ZUST, STAV, ZUSTSKUT, MNOZ, KC, DATUMZMENY)"
                 " values (7001, 1, %1)").arg(u(r)));
    stock::RamecTisku r;
    const auto seznam = [&](stock::VolbyInventury v) { return pdf([&] { stock::TiskInvSeznam(r, u("7001"), 21, 1, v); }); };
    const struct {
        const char* sablona;
        bool nul, roz, nez;
        QStringList ma, nema;
    } pripady[] = {
        // the book's list hides a zero book balance even when something was counted
        {"TSKINV01", false, false, false, {u("C-SHODA"), u("D-NESECT")}, {u("A-NULA"), u("B-PRAZDNA")}},
        // the list with the counts hides only lines where both are 0
        {"TSKINV02", false, false, false, {u("A-NULA"), u("C-SHODA"), u("D-NESECT")}, {u("B-PRAZDNA")}},
        {"TSKINV02", true, false, false, {u("A-NULA"), u("B-PRAZDNA"), u("C-SHODA")}, {}},
        {"TSKINV02", false, true, false, {u("A-NULA"), u("D-NESECT")}, {u("C-SHODA"), u("B-PRAZDNA")}},
        {"TSKINV02", true, false, true, {u("B-PRAZDNA"), u("D-NESECT")}, {u("A-NULA"), u("C-SHODA")}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.sablona) + (c.nul ? " nul" : "") + (c.roz ? " roz" : "") + (c.nez ? " nez" : ""));
        stock::VolbyInventury v;
        v.sablona = u(c.sablona);
        v.tiskNul = c.nul;
        v.tiskRoz = c.roz;
        v.tiskNez = c.nez;
        p.odpovedi().clear();
        const QString text = seznam(v);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
        maVse(text, QStringList{u("7001"), u("Hlavní sklad")} + c.ma);
        for (const QString& n : c.nema) EXPECT_FALSE(text.contains(n)) << n.toStdString() << " in\n" << text.toStdString();
    }

    // an order that is none of the five is taken as the item number, never as SQL
    EXPECT_EQ(stock::TrideniInventury(u("nazev, popis")), u("NAZEV,POPIS"));
    EXPECT_EQ(stock::TrideniInventury(u("CISLO; delete from S372")), u("CISLO"));
    stock::VolbyInventury zle;
    zle.sablona = u("TSKINV02");
    zle.trideni = u("1; delete from S372");
    EXPECT_FALSE(seznam(zle).isEmpty());
    EXPECT_EQ(radky(u("select count(*) from S372")), QStringList{u("4")});

    // the protocol: counted 2 where the card holds 4 and no difference computed yet
    stock::VolbyInventury prot;
    prot.sablona = u("TSKINV03");
    p.odpovedi().clear();
    const QString text = seznam(prot);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Dosud nebyl proveden výpočet rozdílů inventury !\n"
                                                  "Ve výsledku inventurního protokolu nejsou\n"
                                                  "zohledněny zadané skutečné stavy !")});
    maVse(text, {u("Inventurní protokol"), u("A-NULA"), u("300,00"), u("D-NESECT")});
    EXPECT_FALSE(text.contains(u("B-PRAZDNA"))) << text.toStdString();

    p.odpovedi().clear();
    EXPECT_TRUE(pdf([&] { stock::TiskInvSeznam(r, u("9"), 21, 1, stock::VolbyInventury{}); }, false).isEmpty());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Inventura č.9 nenalezena !")});
}

} // namespace protokoly_test

#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/firmatest.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"

namespace protokoly_upgrade_test {

struct UpgradProtokolu : firmatest::FirmaTest {};

// A firm database of an earlier version gets the tables of the complaints,
// the rentals and the inventories as the template has them; a second run,
// and a database that has some of them, end the same.
TEST_F(UpgradProtokolu, TheFirmUpgradeBringsTheTablesAsTheTemplateHasThem)
{
    const auto popis = [](db::Database& d) {
        return firmatest::popisTabulek(d, QStringLiteral("in ('S025', 'S026', 'S027', 'S028', 'S371', 'S372')"));
    };
    const QStringList ocekavane = popis(dm.pFIBDBData);
    ASSERT_GT(ocekavane.filter(QStringLiteral("S372")).size(), 20) << ocekavane.join('\n').toStdString();
    QStringList vsechny;
    for (const char* t : {"S025", "S026", "S027", "S028", "S371", "S372"}) vsechny << QStringLiteral("DROP TABLE ") + QLatin1String(t);
    overUpgradZ533({{"none of the tables", vsechny}, {"some of them", {"DROP TABLE S028", "DROP TABLE S371"}}, {"all of them", {}}},
                   popis, ocekavane);
}

} // namespace protokoly_upgrade_test

namespace protokoly_test {

// A system database of the previous version gets the print lists of the three
// books; an installation's own list of a book stays, and a second run adds nothing.
TEST(TiskProtokolu, TheSystemUpgradeGivesTheBooksTheirPrintsAndKeepsAnInstallationsOwn)
{
    UzivatelskyProgram p;
    db::Database& s = DataModule1->pFIBDBSys;
    const QString seznam = QStringLiteral("select TABULKA, PORADI, NAZEV, POPIS from HCF6"
                                          " where TABULKA in ('S025', 'S027', 'S371') order by 1, 2");
    const QStringList ocekavane = testsupport::radky(s, seznam);
    ASSERT_EQ(ocekavane.size(), 9) << ocekavane.join('\n').toStdString();
    testsupport::proved(s, QStringLiteral("delete from HCF6 where TABULKA in ('S025', 'S027', 'S371')"));
    testsupport::proved(s, QStringLiteral("insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('S027', 1, 'MOJESML', 'Naše smlouva')"));
    const QString updatedb = FormH02->programDir + QStringLiteral("updatedb/");
    QDir().mkpath(updatedb);
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 's', 614));
    QStringList cekane = ocekavane.filter(QRegularExpression(QStringLiteral("^S025|^S371")));
    // the installation's own print stays; a print new in this version comes after it
    cekane << u("S027|1|MOJESML|Naše smlouva") << u("S027|2|TSKPRON3|Přehled pronájmu");
    cekane.sort();
    p.odpovedi().clear();
    for (int beh = 1; beh <= 2; ++beh) {
        testsupport::proved(s, QStringLiteral("update HVER set VERZE = 614"));
        FormH02->UpgradeSysDB();
        EXPECT_EQ(FormH02->verzeSys, VerzeSysDB) << beh;
        QStringList r = testsupport::radky(s, seznam);
        r.sort();
        EXPECT_EQ(r, cekane) << beh;
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

} // namespace protokoly_test
