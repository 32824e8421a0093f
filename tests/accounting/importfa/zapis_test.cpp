// The import's preparation and its write on a fresh installation: the own
// pair of CSV files and the Pohoda list prepared as the dialog prepares them
// and written through the runner into the real books.
#include <gtest/gtest.h>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include "accounting/importfa/ctenifa.h"
#include "accounting/importfa/sluzbauda.h"
#include "books/provadecukonu.h"
#include "shared/codelists/cisrady.h"
#include "importtest.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace importfazapis {

using namespace importfa;
using namespace importtest;
using testsupport::UzivatelskyProgram;

// The tests work in two steps that share a2 and a4: priprav reads a file and fills them, then
// zapis writes what they hold into the books. zapis has no input file of its own, so it must
// follow a priprav with the same format, type and numbering. SQL through radky and hodnota then
// shows what reached the database.
class ImportZapisTest : public ::testing::Test {
protected:
    std::unique_ptr<UzivatelskyProgram> program;
    TH002Rec th002;
    QTemporaryDir dir;
    MemTable a1{QStringLiteral("DatA1")}, a2{QStringLiteral("DatA2")}, a4{QStringLiteral("DatA4")};
    // Faults found while the text was read. priprav stores them here and hands them on to Priprav,
    // which gets only the table and could not otherwise know of them.
    std::vector<QString> vady;

    void SetUp() override
    {
        program = std::make_unique<UzivatelskyProgram>();
        program->odpovedi().clear();
        th002 = TH002;
        // Set after the copy was taken, so TearDown undoes both values.
        TH002.PlatceDPH = "M";
        TH002.PeriodaKH = "M";
        DefinujTabulky(data(), a2, a4);
    }
    void TearDown() override
    {
        program.reset();
        TH002 = th002;
    }
    static db::Database& data() { return DataModule1->pFIBDBData; }
    // These two look only into data(). The test with two years calls the testsupport functions
    // directly to reach the other database.
    QStringList radky(const QString& sql) { return testsupport::radky(data(), sql); }
    QString hodnota(const QString& sql) { return testsupport::hodnota(data(), sql); }
    QString cesta(const char* jmeno) const { return dir.filePath(QLatin1String(jmeno)); }

    // typFa 2 stands for issued invoices, which go to H023 and H024, and 1 for received ones,
    // which go to H021 and H022.
    VysledekPripravy priprav(const QString& soubor, int format, int typFa = 2, Cislovani c = Cislovani::CisloFaktury)
    {
        QFile f(soubor);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << soubor.toStdString();
        VolbyCteni v;
        // The encoding is given twice, here for the file that NactiSoubor decodes and in z for
        // what Priprav reads itself.
        v.utf8 = true;
        VysledekCteni r = NactiSoubor(f.readAll(), v, a1);
        EXPECT_TRUE(r.precteno) << r.zprava.toStdString();
        vady = r.vady;
        ZadaniPripravy z;
        z.format = format;
        // The path is more than a name for messages: for the own pair a test passes only the file
        // of heads, such as fv1.csv, and the lines of fv2.csv have to be found from it.
        z.soubor = soubor;
        z.utf8 = true;
        z.p.typFa = typFa;
        z.p.cislovani = c;
        z.p.cu = TH002.CU;
        z.p.dph1 = Currency::fromInt(12);
        z.p.dph2 = Currency::fromInt(21);
        z.p.dph3 = Currency::fromInt(12);
        QString ucet;
        return Priprav(data(), z, a1, vady, a2, a4, ucet);
    }
    // A null dalsiRok means a write into this year alone; otherwise it is the transaction of the
    // other year's database, and the same operation runs in both.
    TVysledekUkonu zapis(int format, int typFa = 2, bool nahradit = false, Cislovani c = Cislovani::CisloFaktury,
                         db::Transaction* dalsiRok = nullptr)
    {
        ParametryZapisu p;
        p.format = format;
        p.typFa = typFa;
        p.cislovani = c;
        p.cu = TH002.CU;
        p.nahraditZauctovane = nahradit;
        VysledekZapisu v;
        db::Transaction rok(data());
        TProvadecUkonu provadec(rok, dalsiRok);
        // The operation reports through v, so v is declared before it and read only once Proved
        // has returned.
        TUkonKnihy u = UkonZapisuImportu(a2, a4, p, v);
        // This flag and the pointer given to provadec have to agree, so both are derived from
        // dalsiRok.
        u.dalsiRok = dalsiRok != nullptr;
        const TVysledekUkonu r = provadec.Proved(u, QStringLiteral("H023"));
        // Copied whatever the outcome, so prvni tells something only after a run that ended as
        // hotovo().
        prvni = v.prvniFa;
        return r;
    }
    int64_t prvni = 0;

    // Three invoices of the own pair: one at 21 %, one at 12 %, one of 2023 at 10 %.
    QString tri()
    {
        // The lines are written first and the path of the heads is returned, as that is the one
        // priprav wants. The invoices stand in the order 3, 1, 2 to show that the outcome does not
        // hang on the order in the file. The lines of 260900002, 300 and 200, add up to the 500 of
        // its head.
        Soubor(cesta("fv2.csv"), RadkyVlastni(),
               {{{"Faktura", "260900003"}, {"Radek", "1"}, {"CenaJedn", "1000"}, {"CenaJednZ", "1000"}, {"KcBD", "1000"}},
                {{"Faktura", "260900001"}, {"Radek", "1"}, {"TypDPH", "215"}, {"SazbaDPH", "12"}, {"CenaJednZ", "50"},
                 {"KcBD", "100"}, {"Mnoz", "2"}},
                {{"Faktura", "260900002"}, {"Radek", "1"}, {"TypDPH", "215"}, {"SazbaDPH", "10"}, {"CenaJednZ", "300"}, {"KcBD", "300"}},
                {{"Faktura", "260900002"}, {"Radek", "2"}, {"TypDPH", "215"}, {"SazbaDPH", "10"}, {"CenaJednZ", "200"}, {"KcBD", "200"}}});
        return Soubor(cesta("fv1.csv"), HlavyVlastni(),
                      {{{"Faktura", "260900003"}, {"KcBD2", "1000"}, {"KcDPH2", "210"}, {"KcCelC", "1210"}, {"FaktCelk", "1210"}},
                       {{"Faktura", "260900001"}, {"KcBD1", "100"}, {"KcDPH1", "12"}, {"KcCelC", "112"}, {"FaktCelk", "112"},
                        {"Znak", "UCT"}},
                       {{"Faktura", "260900002"}, {"DatDPH", "15.6.2023"}, {"DatVyst", "15.6.2023"}, {"KcBD1", "500"},
                        {"KcDPH1", "50"}, {"KcCelC", "550"}, {"FaktCelk", "550"}, {"DPH1", "15"}, {"ObdobiDPH", "202306"}}});
    }
};

TEST_F(ImportZapisTest, TheOwnPairIsWrittenWithItsLinesBandsAndHistory)
{
    const VysledekPripravy v = priprav(tri(), FormatVlastniCSV);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_EQ(v.zprava, u("Faktury jsou připraveny pro zápis !"));
    EXPECT_EQ(v.nove, 3);
    EXPECT_EQ(v.opravy, 0);
    EXPECT_TRUE(v.vadne.isEmpty()) << v.vadne.join('\n').toStdString();
    const TVysledekUkonu r = zapis(FormatVlastniCSV);
    ASSERT_TRUE(r.hotovo()) << r.zprava.toStdString() << r.chyba.toStdString();
    // The lowest number written, not the first in the file, which is 260900003.
    EXPECT_EQ(prvni, 260900001);
    // Znak "UCT" on 260900001 ends up as ZAUCT 'A' with ZNAK empty, and the other two get 'N'. For
    // 260900002 the head came with 500 and 50 in the first band; both are found in the third, with
    // DPH1 15 and DPH3 10.
    EXPECT_EQ(radky(u("select FAKTURA, KCBD1, KCDPH1, KCBD2, KCDPH2, KCBD3, KCDPH3, DPH1, DPH3, ZAUCT, ZNAK, PSC, OBDOBIKH "
                      "from H023 order by FAKTURA")),
              (QStringList{u("260900001|100|12|0|0|0|0|12|12|A||60200|202612"),
                           // the 10 % lines of 2023 moved the reduced band once, at that day's rates
                           u("260900002|0|0|0|0|500|50|15|10|N||60200|202306"),
                           u("260900003|0|0|1000|210|0|0|12|12|N||60200|202612")}));
    // The type 215 holds for the line at 12 %, while the lines at 10 % are changed to 218. Prices
    // with VAT are reckoned per unit: 50 × 1.12 = 56 and 300 × 1.10 = 330.
    EXPECT_EQ(radky(u("select FAKTURA, RADEK, TYPDPH, SAZBADPH, MNOZ, PCENAP, PCENAPD, KCBD from H024 order by FAKTURA, RADEK")),
              (QStringList{u("260900001|1|215|12|2|50|56|100"), u("260900002|1|218|10|1|300|330|300"),
                           u("260900002|2|218|10|1|200|220|200"), u("260900003|1|210|21|1|1000|1210|1000")}));
    // H074 holds the history of issued invoices, one row for each invoice of the run.
    EXPECT_EQ(radky(u("select FAKTURA, TEXT, CU from H074 order by FAKTURA")),
              (QStringList{u("260900001|Import faktur z jiného SW|") + QString::number(TH002.CU),
                           u("260900002|Import faktur z jiného SW|") + QString::number(TH002.CU),
                           u("260900003|Import faktur z jiného SW|") + QString::number(TH002.CU)}));
}

TEST_F(ImportZapisTest, AnInvoiceInTheBookIsReplacedKeepingItsPostingAndPaymentOnlyWhenAgreed)
{
    ASSERT_TRUE(priprav(tri(), FormatVlastniCSV).hotovo);
    ASSERT_TRUE(zapis(FormatVlastniCSV).hotovo());
    // Posting and payment are entered straight into the book, so the values checked below cannot
    // have come from the import file.
    testsupport::proved(data(), u("update H023 set ZAUCT = 'A', UCETUC = '311100', KCZAPL = 1210, DATZAPL = '2026-12-14' "
                                  "where FAKTURA = 260900003"));
    // The same file is read again, and now its three numbers are in the book: none is new and
    // three are corrections.
    const VysledekPripravy v = priprav(cesta("fv1.csv"), FormatVlastniCSV);
    EXPECT_EQ(v.nove, 0);
    EXPECT_EQ(v.opravy, 3);
    ASSERT_TRUE(a2.Locate(u("FAKTURA"), QVariant::fromValue<qlonglong>(260900003)));
    // DRUHZAPISU 2 marks a row that replaces an invoice in the book; a new one has 1.
    EXPECT_EQ(a2.FieldByName(u("DRUHZAPISU")).AsInteger(), 2);
    EXPECT_EQ(a2.FieldByName(u("UCETUC")).AsString(), u("311100"));
    EXPECT_EQ(a2.FieldByName(u("KCZAPL")).AsCurrency(), Currency::fromInt(1210));
    // The list follows the file, so 260900003 comes first. It was posted by the update above,
    // 260900001 by the mark in its own file. An invoice that is both posted and paid is named as
    // posted only.
    EXPECT_EQ(ZauctovaneNeboUhrazene(a2), (QStringList{u("Faktura 260900003 (zaúčtovaná)"), u("Faktura 260900001 (zaúčtovaná)")}));
    // without the user's word a posted invoice stays as it is, and so does everything else
    const TVysledekUkonu odmitnuto = zapis(FormatVlastniCSV);
    EXPECT_FALSE(odmitnuto.hotovo());
    // Still the three history rows of the first write, so the refusal also held back the unposted
    // 260900002.
    EXPECT_EQ(hodnota(u("select count(*) from H074")), u("3"));
    // The tables were not prepared again: a refused write leaves them fit for another try, this
    // time with the consent given.
    ASSERT_TRUE(zapis(FormatVlastniCSV, 2, true).hotovo());
    EXPECT_EQ(radky(u("select ZAUCT, UCETUC, KCZAPL, DATZAPL from H023 where FAKTURA = 260900003")),
              (QStringList{u("A|311100|1210|14.12.2026")}));
    // Two lines and not four, so the old lines are removed before the new ones go in. The history
    // below is different: it grows by a row with each write.
    EXPECT_EQ(hodnota(u("select count(*) from H024 where FAKTURA = 260900002")), u("2"));
    EXPECT_EQ(hodnota(u("select count(*) from H074 where FAKTURA = 260900003")), u("2"));
}

TEST_F(ImportZapisTest, UnreadableValuesMarkTheirInvoiceAndNothingIsWritten)
{
    // Each of the first five invoices has one fault. A number of twenty digits does not fit into
    // 64 bits, whose signed limit has nineteen; the amount is too large for an invoice; February
    // has no 31st; "1.234,50" has both a dot and a comma; the name is over 40 characters. The
    // sixth invoice is good.
    const QString s = Soubor(cesta("spatne1.csv"), HlavyVlastni(),
                             {{{"Faktura", "12345678901234567890"}, {"KcBD2", "100"}},
                              {{"Faktura", "260900011"}, {"KcBD2", "10000000000000"}},
                              {{"Faktura", "260900012"}, {"DatVyst", "31.02.2024"}},
                              {{"Faktura", "260900013"}, {"KcBD2", "1.234,50"}},
                              {{"Faktura", "260900014"}, {"NazevDO", "Jméno delší než čtyřicet znaků pro pole názvu firmy"}},
                              {{"Faktura", "260900015"}, {"KcBD2", "100"}, {"KcDPH2", "21"}}});
    Soubor(cesta("spatne2.csv"), RadkyVlastni(), {{{"Faktura", "260900015"}, {"KcBD", "100"}}});
    const VysledekPripravy v = priprav(s, FormatVlastniCSV);
    // An ASSERT, because the checks below index into the list and would run past its end if it
    // were shorter. The faults come in the order of the file.
    ASSERT_EQ(v.vadne.size(), 5) << v.vadne.join('\n').toStdString();
    EXPECT_TRUE(v.vadne[0].contains(u("číslo FAKTURA „12345678901234567890“ nelze přečíst"))) << v.vadne[0].toStdString();
    EXPECT_TRUE(v.vadne[1].contains(u("částka KCBD2 je mimo rozsah faktury"))) << v.vadne[1].toStdString();
    EXPECT_TRUE(v.vadne[2].contains(u("datum DATVYST „31.02.2024“ nelze přečíst"))) << v.vadne[2].toStdString();
    EXPECT_TRUE(v.vadne[3].contains(u("částku KCBD2 „1.234,50“ nelze přečíst"))) << v.vadne[3].toStdString();
    EXPECT_TRUE(v.vadne[4].contains(u("text NAZEV je delší než 40 znaků"))) << v.vadne[4].toStdString();
    const TVysledekUkonu r = zapis(FormatVlastniCSV);
    // Odmitnuto is a refusal by a rule, unlike Selhalo, which the next test gets from a database
    // error.
    EXPECT_EQ(r.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_TRUE(r.zprava.startsWith(u("Faktury s chybou nelze zapsat"))) << r.zprava.toStdString();
    // The good 260900015 is not written either: one faulty invoice holds back the whole run.
    EXPECT_EQ(hodnota(u("select count(*) from H023")), u("0"));
}

TEST_F(ImportZapisTest, ADatabaseErrorWritesNothing)
{
    // two lines of one number: the book refuses the second, the whole run goes back
    Soubor(cesta("dvoj2.csv"), RadkyVlastni(),
           {{{"Faktura", "260900021"}, {"KcBD", "100"}}, {{"Faktura", "260900022"}, {"KcBD", "100"}},
            {{"Faktura", "260900022"}, {"KcBD", "100"}}});
    // The head of 260900022 has 200, the sum of its two lines, and the preparation finds nothing
    // wrong. 260900021 comes first and has no fault, so its rows show whether work already done is
    // taken back too.
    const QString s = Soubor(cesta("dvoj1.csv"), HlavyVlastni(),
                             {{{"Faktura", "260900021"}, {"KcBD2", "100"}}, {{"Faktura", "260900022"}, {"KcBD2", "200"}}});
    ASSERT_TRUE(priprav(s, FormatVlastniCSV).hotovo);
    const TVysledekUkonu r = zapis(FormatVlastniCSV);
    EXPECT_EQ(r.stav, TVysledekUkonu::Stav::Selhalo);
    // The user gets the general text, not the words of the database.
    EXPECT_EQ(r.zprava, textChybaZapisu);
    for (const char* t : {"H023", "H024", "H074"})
        EXPECT_EQ(hodnota(u("select count(*) from ") + QLatin1String(t)), u("0")) << t;
    // The record in H005 is still there although the books are empty, so it has to be written
    // apart from the transaction that was rolled back.
    EXPECT_EQ(hodnota(u("select count(*) from H005 where ZMENA = 'TFormUDA.btnZapisClick'")).toInt() > 0, true);
}

TEST_F(ImportZapisTest, APohodaListGetsOneLineABand)
{
    const Rozvrh r = Pohoda({u("Cislo"), u("Jmeno"), u("Firma"), u("Ulice"), u("Obec"), u("PSC"), u("Zeme"), u("IC"), u("DIC"),
                             u("Typ"), u("Stredisko"), u("Zakazka"), u("Datum"), u("Forma"), u("CiziMena"), u("CMKurz"),
                             u("Kc0"), u("Kc1"), u("Kc2"), u("DPH1"), u("DPH2"), u("Celkem"), u("CMCelkem"), u("Zaloha"),
                             u("Text")});
    // The two rows differ in the way they write values: dates as 2026-12-10 and 10.12.2026,
    // amounts with a dot and with a comma, the currency in small letters. In the second the firm
    // is only digits, so the person's name has to take its place.
    const QString s = Soubor(cesta("pohoda.csv"), r,
                             {{{"Cislo", "26100001"}, {"Firma", "Odběratel s.r.o."}, {"Jmeno", "Jan Novák"}, {"PSC", "602 00"},
                               {"Datum", "2026-12-10"}, {"Forma", "převodem"}, {"Kc0", "140"}, {"Zaloha", "-40"},
                               {"Kc2", "1000"}, {"DPH2", "210"}, {"Celkem", "1310"}, {"Text", "Montáž"}},
                              {{"Cislo", "26100002"}, {"Firma", "1234"}, {"Jmeno", "Eva Malá"}, {"Datum", "10.12.2026"},
                               {"Forma", "hotově"}, {"CiziMena", "eur"}, {"CMKurz", "25,10"}, {"Kc2", "2510.00"},
                               {"DPH2", "527,10"}, {"Celkem", "3037,10"}, {"CMCelkem", "121"}, {"Text", "Servis"}}});
    const VysledekPripravy v = priprav(s, FormatPohodaCSV);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_TRUE(v.vadne.isEmpty()) << v.vadne.join('\n').toStdString();
    ASSERT_TRUE(zapis(FormatPohodaCSV).hotovo());
    // On the first invoice 140 outside VAT and the advance of -40 give KCND 100. On the second the
    // crowns are divided by the rate: 2510 / 25.1 = 100 and 527.10 / 25.1 = 21. FAKTCELK is then
    // 121 in euros, while KCCELC keeps the 3037.1 crowns.
    EXPECT_EQ(radky(u("select FAKTURA, NAZEV, NAZEV2, PSC, FORMAUHR, MENA, KURZ, KCND, KCZAL, KCBD2, KCDPH2, FAKTCELK, KCCELC, "
                      "DPH2, DRUH, PUVOD from H023 order by FAKTURA")),
              (QStringList{u("26100001|Odběratel s.r.o.|Jan Novák|60200|P|CZK|1|100|-40|1000|210|1270|1270|21|B|U"),
                           u("26100002|Eva Malá|||H|EUR|25.1|0|0|100|21|121|3037.1|21|B|U")}));
    // the advance's line and the rest outside VAT, then the basic band priced with its VAT
    EXPECT_EQ(radky(u("select FAKTURA, RADEK, POPIS, TYPDPH, SAZBADPH, PCENA, PCENAD, KCBD, MJ from H024 order by FAKTURA, RADEK")),
              (QStringList{u("26100001|1|Uhrazena záloha|009|0|-40|-40|-40|ks"), u("26100001|2|UZP bez DPH|009|0|140|140|140|ks"),
                           u("26100001|3|UZP základní sazba DPH|210|21|1000|1210|1000|ks"),
                           u("26100002|1|UZP základní sazba DPH|210|21|100|121|100|ks")}));
}

TEST_F(ImportZapisTest, ReceivedInvoicesAreNumberedByTheBookAndCheckedInTheirOwnBook)
{
    const Rozvrh r = Pohoda({u("Cislo"), u("Doklad"), u("Jmeno"), u("Firma"), u("Ulice"), u("Obec"), u("PSC"), u("Zeme"), u("IC"),
                             u("DIC"), u("Typ"), u("Stredisko"), u("Zakazka"), u("Datum"), u("Forma"), u("Kc0"),
                             u("Kc1"), u("Kc2"), u("DPH1"), u("DPH2"), u("Celkem"), u("Text")});
    // "D-1" and "D-2" are no numbers an invoice could be filed under, so these rows need numbering
    // by the book. The supplier's own number comes in Doklad and is kept in PUVDOKLAD.
    const QString s = Soubor(cesta("prijate.csv"), r,
                             {{{"Cislo", "D-1"}, {"Doklad", "501"}, {"Firma", "Dodavatel a.s."}, {"DIC", "CZ26030110"},
                               {"Datum", "10.12.2026"}, {"Forma", "P"}, {"Kc2", "10000"}, {"DPH2", "2100"}, {"Celkem", "12100"},
                               {"Text", "Materiál"}},
                              {{"Cislo", "D-2"}, {"Doklad", "502"}, {"Firma", "Dodavatel a.s."}, {"DIC", "CZ26030110"},
                               {"Datum", "11.12.2026"}, {"Forma", "P"}, {"Kc0", "500"}, {"Celkem", "500"}, {"Text", "Nájem"}}});
    // an issued invoice under the number the received series offers does not make a received one a correction
    int64_t dalsi = 0;
    {
        // The number is only looked at in a read-only transaction, and the block ends it before
        // the test writes to the same database.
        db::Transaction t(data(), db::Transaction::ReadOnly);
        db::TransactionGuard g(t);
        db::Query q(t);
        dalsi = DalsiCislo(u("FP"), 1, false, q);
    }
    ASSERT_GT(dalsi, 0);
    // The issued invoice is posted, so if the wrong book were searched, the received one would
    // show up as a correction and take over the 'A'.
    testsupport::vloz(data(), "H023", {{"FAKTURA", QVariant::fromValue<qlonglong>(dalsi)}, {"KNIHA", 1}, {"ZAUCT", "A"}});
    const VysledekPripravy v = priprav(s, FormatPohodaCSV, 1, Cislovani::PodleKnihy);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_EQ(v.nove, 2);
    EXPECT_EQ(v.opravy, 0);
    a2.First();
    EXPECT_EQ(a2.FieldByName(u("FAKTURA")).AsInt64(), dalsi);
    EXPECT_EQ(a2.FieldByName(u("ZAUCT")).AsString(), u("N"));
    ASSERT_TRUE(zapis(FormatPohodaCSV, 1, false, Cislovani::PodleKnihy).hotovo());
    // The 500 without VAT goes to KCBD0 here and KCND stays 0. The numbers depend on the series of
    // the installation, so the checks below compare only what follows them.
    const QStringList h = radky(u("select FAKTURA, PUVDOKLAD, DIC, KCBD2, KCDPH2, KCBD0, KCND, OBDOBIKH, HLASITFU, TEXTFA from H021 "
                                  "order by FAKTURA"));
    ASSERT_EQ(h.size(), 2);
    EXPECT_TRUE(h[0].endsWith(u("|501|CZ26030110|10000|2100|0|0|202612|N|Materiál"))) << h[0].toStdString();
    EXPECT_TRUE(h[1].endsWith(u("|502|CZ26030110|0|0|500|0|202612|N|Nájem"))) << h[1].toStdString();
    EXPECT_EQ(QString::number(prvni), h[0].section(QLatin1Char('|'), 0, 0));
    // A received line takes its description from Text. The type is 310 for the line at 21 % and
    // 320 for the one without VAT.
    EXPECT_EQ(radky(u("select RADEK, POPIS, TYPDPH, CENA, KCBD, KCDPH from H022 order by FAKTURA, RADEK")),
              (QStringList{u("1|Materiál|310|10000|10000|2100"), u("1|Nájem|320|500|500|0")}));
    // Received invoices have their history in H072, not in H074.
    EXPECT_EQ(hodnota(u("select count(*) from H072 where TEXT = 'Import faktur z jiného SW'")), u("2"));
}

TEST_F(ImportZapisTest, FromAnArchiveYearEveryInvoiceStandsInBothYears)
{
    testsupport::TempDatabase dalsi(QStringLiteral("DATA.FDB"), QStringLiteral("dalsi.fdb"));
    db::Database& d = DataModule1->DBDalsiRok;
    d.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
    // DBDalsiRok belongs to the data module and outlives the test, so it has to be disconnected
    // even when an ASSERT leaves early. Declared after dalsi, the guard runs before the temporary
    // database goes away.
    const auto odpoj = qScopeGuard([&] { d.disconnect(); });
    ASSERT_TRUE(priprav(tri(), FormatVlastniCSV).hotovo);
    const TVysledekUkonu r = zapis(FormatVlastniCSV, 2, false, Cislovani::CisloFaktury, &DataModule1->TransDalsiRok);
    ASSERT_TRUE(r.hotovo()) << r.zprava.toStdString() << " " << r.chyba.toStdString();
    // Both years must hold the same three heads, four lines and three history rows, with the 500
    // of 260900002 in the third band in both.
    for (db::Database* db : {&data(), &d}) {
        EXPECT_EQ(testsupport::radky(*db, u("select FAKTURA, KCBD3 from H023 order by FAKTURA")),
                  (QStringList{u("260900001|0"), u("260900002|500"), u("260900003|0")}));
        EXPECT_EQ(testsupport::hodnota(*db, u("select count(*) from H024")), u("4"));
        EXPECT_EQ(testsupport::hodnota(*db, u("select count(*) from H074")), u("3"));
    }
    // a refused run leaves neither year touched
    ASSERT_TRUE(priprav(cesta("fv1.csv"), FormatVlastniCSV).hotovo);
    testsupport::proved(data(), u("update H023 set ZAUCT = 'A' where FAKTURA = 260900003"));
    // Consent is not given and the book has posted invoices: 260900001 by its mark in the file and
    // 260900003 by the update above. That update touched this year only, yet the refusal must hold
    // for the other year as well.
    EXPECT_FALSE(zapis(FormatVlastniCSV, 2, false, Cislovani::CisloFaktury, &DataModule1->TransDalsiRok).hotovo());
    EXPECT_EQ(testsupport::hodnota(d, u("select count(*) from H074")), u("3"));
}

// The Pohoda rows as the mapper reads them: names, symbols, bands and dates.
TEST_F(ImportZapisTest, APohodaRowIsMappedAsTheListMeansIt)
{
    const Rozvrh r = Pohoda({u("Cislo"), u("ParSym"), u("Jmeno"), u("Firma"), u("Ulice"), u("Obec"), u("PSC"), u("Zeme"), u("IC"),
                             u("DIC"), u("Registrace"), u("Typ"), u("Stredisko"), u("Zakazka"), u("Datum"), u("Zdplneni"),
                             u("Forma"), u("Kc0"), u("Kc1"), u("Kc2"), u("DPH1"), u("DPH2"), u("Celkem"), u("Zaloha"), u("Text")});
    // The symbol "PS-00123" gives 123: the letters, the dash and the leading zeros go. The third
    // row settles its total of 1000 by an advance of -1000, so nothing remains to be paid.
    const QString s = Soubor(cesta("radky.csv"), r,
                             {{{"Cislo", "1"}, {"ParSym", "PS-00123"}, {"Firma", "Alfa s.r.o."}, {"Jmeno", "Alfa s.r.o."},
                               {"Datum", "10.12.2026"}, {"Kc0", "500"}, {"Celkem", "500"}},
                              {{"Cislo", "2"}, {"ParSym", "ABC"}, {"Firma", "Beta"}, {"Jmeno", "Jan Beta"}, {"Datum", "10.12.2026"},
                               {"Kc0", "500"}, {"Kc2", "100"}, {"DPH2", "21"}, {"Celkem", "621"}},
                              {{"Cislo", "3"}, {"Firma", "Gama"}, {"Registrace", "SK2020000000"}, {"Datum", "10.12.2026"},
                               {"Zdplneni", "31.12.1989"}, {"Kc2", "100"}, {"DPH2", "20"}, {"Celkem", "1000"}, {"Zaloha", "-1000"}}});
    TH002.PlatceDPH = "M";
    VysledekPripravy v;
    {
        // the pairing symbol as the variable symbol
        QFile f(s);
        // The steps of priprav are written out here because it has no argument for parSymJakoVS.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        VolbyCteni c;
        c.utf8 = true;
        ASSERT_TRUE(NactiSoubor(f.readAll(), c, a1).precteno);
        ZadaniPripravy z;
        z.format = FormatPohodaCSV;
        z.soubor = s;
        z.p.parSymJakoVS = true;
        z.p.dph1 = Currency::fromInt(12);
        z.p.dph2 = Currency::fromInt(21);
        QString ucet;
        v = Priprav(data(), z, a1, {}, a2, a4, ucet);
    }
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    ASSERT_TRUE(v.vadne.isEmpty()) << v.vadne.join('\n').toStdString();
    QStringList h;
    for (a2.First(); !a2.Eof(); a2.Next()) {
        QStringList r2;
        for (const char* f : {"FAKTURA", "VARSYM", "NAZEV", "NAZEV2", "KCND", "KCBD11", "KCBD2", "VYVOZ_TYP", "DPH1", "DPH2", "DATDPH",
                              "FAKTCELK", "KCCELC", "KCZAL", "DATZAPL"})
            r2 << a2.FieldByName(QLatin1String(f)).AsString();
        h << r2.join(QLatin1Char('|'));
    }
    // Joined into one string so that a failure prints the rows in full. Without VAT the 500 of the
    // first row goes to KCBD11, and beside a base with VAT in the second row it goes to KCND. In
    // the third the tax of 20 on 100 agrees with the rates 10 and 20.
    EXPECT_EQ(h.join(QLatin1Char('\n')).toStdString(), (QStringList{// the same name twice is one name; a payer's invoice without VAT is a supply to the EU
                              u("1|123|Alfa s.r.o.||0|500|0|0|12|21|10.12.2026|500|500|0|"),
                              // a pairing symbol of letters gives no symbol; with VAT the zero band is outside VAT
                              u("2|0|Beta|Jan Beta|500|0|100|0|12|21|10.12.2026|621|621|0|"),
                              // a Slovak registration has the Slovak rates; a supply before 1990 is dated 1.1.1990;
                              // an invoice settled by its advance is paid on its issue
                              u("3|0|Gama||-1000|0|100|71|10|20|01.01.1990|0|0|-1000|10.12.2026")}.join(QLatin1Char('\n')).toStdString()));
    // a firm that is no payer puts it all outside VAT
    TH002.PlatceDPH = "N";
    // a1 still holds the rows read above, so only the preparation is repeated. That the firm pays
    // no VAT is set both in TH002 and in the parameters.
    ZadaniPripravy z;
    z.format = FormatPohodaCSV;
    z.soubor = s;
    z.p.platceDPH = false;
    QString ucet;
    ASSERT_TRUE(Priprav(data(), z, a1, {}, a2, a4, ucet).hotovo);
    a2.First();
    // The same first row as before: its 500 has moved from KCBD11 to KCND.
    EXPECT_EQ(a2.FieldByName(u("KCND")).AsCurrency(), Currency::fromInt(500));
    EXPECT_TRUE(a2.FieldByName(u("KCBD11")).AsCurrency().isZero());
}

TEST_F(ImportZapisTest, NumberingByTheBookCountsOnFromTheSeriesAndStopsWhereItEnds)
{
    const Rozvrh r = Pohoda({u("Cislo"), u("Jmeno"), u("Ulice"), u("Obec"), u("PSC"), u("Zeme"), u("IC"), u("DIC"), u("Typ"),
                             u("Stredisko"), u("Zakazka"), u("Datum"), u("Forma"), u("Kc2"), u("DPH2"), u("Celkem"), u("Text")});
    // The rows differ only in Cislo, which holds no usable number, so what tells the invoices
    // apart has to come from the series.
    const QString s = Soubor(cesta("kniha.csv"), r,
                             {{{"Cislo", "A1"}, {"Jmeno", "Jan"}, {"Datum", "10.12.2026"}, {"Kc2", "100"}, {"DPH2", "21"}, {"Celkem", "121"}},
                              {{"Cislo", "A2"}, {"Jmeno", "Jan"}, {"Datum", "10.12.2026"}, {"Kc2", "100"}, {"DPH2", "21"}, {"Celkem", "121"}},
                              {{"Cislo", "A3"}, {"Jmeno", "Jan"}, {"Datum", "10.12.2026"}, {"Kc2", "100"}, {"DPH2", "21"}, {"Celkem", "121"}}});
    int64_t dalsi = 0;
    {
        db::Transaction t(data(), db::Transaction::ReadOnly);
        db::TransactionGuard g(t);
        db::Query q(t);
        // The expected number is asked for and not written as a constant, since it depends on
        // where the installation's series stands.
        dalsi = DalsiCislo(u("FV"), 1, false, q);
    }
    ASSERT_GT(dalsi, 0);
    ASSERT_TRUE(priprav(s, FormatPohodaCSV, 2, Cislovani::PodleKnihy).hotovo);
    QStringList cisla;
    for (a2.First(); !a2.Eof(); a2.Next()) cisla << a2.FieldByName(u("FAKTURA")).AsString();
    // The preparation counts on within the table: three rows get three successive numbers although
    // nothing has been written to the book yet.
    EXPECT_EQ(cisla, (QStringList{QString::number(dalsi), QString::number(dalsi + 1), QString::number(dalsi + 2)}));
    // the series ends before the write: nothing is written under a number it did not give
    testsupport::proved(data(), u("update H015 set MAXCISLO = AKTCISLO - 1 where TYPKNIHY = 'FV' and KOD = 1"));
    const TVysledekUkonu w = zapis(FormatPohodaCSV, 2, false, Cislovani::PodleKnihy);
    // The end of a series counts as a refusal by a rule, not as a database error.
    EXPECT_EQ(w.stav, TVysledekUkonu::Stav::Odmitnuto) << w.zprava.toStdString();
    EXPECT_EQ(hodnota(u("select count(*) from H023")), u("0"));
    // and a preparation by the book stops at once
    const VysledekPripravy v = priprav(s, FormatPohodaCSV, 2, Cislovani::PodleKnihy);
    // Unlike a faulty value, which marks a single invoice in vadne, a series with no next number
    // stops the whole preparation, and the message names the book.
    EXPECT_FALSE(v.hotovo);
    EXPECT_EQ(v.zprava, u("Číselná řada knihy 1 nedává další číslo, faktury nelze očíslovat podle knihy !"));
}

} // namespace importfazapis
