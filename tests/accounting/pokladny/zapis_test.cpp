// Writing a cash document through the piece-of-work runner, as the cash book
// window writes it, into the firm database of a freshly started program: the
// numbers of the book's counters, the rounding line, the invoice payments the
// lines make and their histories, the single-entry journal, a failed write
// that leaves nothing, and the archive year whose next year gets the payments
// and the book's opening balance.
#include <gtest/gtest.h>
#include <QDate>
#include <memory>
#include "accounting/pokladny/sluzbapokladny.h"
#include "accounting/pokladny/zapispokladny.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/pokladni.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

using testsupport::hodnota;
using testsupport::orezaneRadky;

namespace zapis_test {

using doklad::HlavaPokladny;
using doklad::RadekPokladny;

Currency kc(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

RadekPokladny radek(const QString& popis, const char* kcbd, const QString& typFakt = {},
                    std::optional<int64_t> faktura = {})
{
    RadekPokladny r;
    r.popis = popis;
    r.typDPH = QStringLiteral("009");
    r.kcbd = kc(kcbd);
    r.typFakt = typFakt;
    r.faktura = faktura;
    r.ucet = QStringLiteral("211000");
    return r;
}

// A document of book 1 dated today with the given lines, stored one by one as
// the window's grid stores them.
std::unique_ptr<doklad::TPokladniDoklad> doklad(QChar znak, const std::vector<RadekPokladny>& radky,
                                                const QString& mena = QStringLiteral("CZK"), const char* kurz = "1")
{
    doklad::NastaveniPokladny n;
    n.jednoduche = TH002.JU;
    auto d = std::make_unique<doklad::TPokladniDoklad>(n);
    HlavaPokladny h;
    h.kniha = 1;
    h.znak = znak;
    h.datum = programtime::today();
    h.datDPH = h.datum;
    h.obdobi = h.obdobiDPH = h.datum.year() * 100 + h.datum.month();
    h.popis = QStringLiteral("Pokladní doklad");
    h.nazevDO = QStringLiteral("Alfa s.r.o.");
    h.mena = mena;
    h.kurz = kc(kurz);
    d->Nacti(h, {});
    for (const RadekPokladny& r : radky) EXPECT_TRUE(d->UlozRadek(d->pocetRadku(), r)) << r.popis.toStdString();
    return d;
}

class ZapisPokladnyTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::UzivatelskyProgram> program;
    TH002Rec th002Pred;

    void SetUp() override
    {
        th002Pred = TH002;
        program = std::make_unique<testsupport::UzivatelskyProgram>();
        ASSERT_EQ(hodnota(data(), "select count(*) from H015 where TYPKNIHY = 'PP' and KOD = 1"), "1");
    }
    void TearDown() override
    {
        program.reset();
        TH002 = th002Pred;
    }
    static db::Database& data() { return DataModule1->pFIBDBData; }
    static void citace(db::Database& d, int cisPD, int cisVD)
    {
        testsupport::proved(d, "update H015 set CISPD = :P1, CISVD = :P2 where TYPKNIHY = 'PP' and KOD = 1", {cisPD, cisVD});
    }

    // The write as "Zapsat" runs it: through the runner, with the report of a failure.
    TVysledekUkonu zapis(doklad::TPokladniDoklad& d, const pokl::StavZapisu& s = {}, pokl::ParametryZapisu p = {},
                         db::Transaction* dalsiRok = nullptr, pokl::VysledekZapisu* vysledek = nullptr)
    {
        p.jednoduche = TH002.JU;
        p.cu = TH002.CU;
        db::Transaction rok(data());
        TProvadecUkonu provadec(rok, dalsiRok);
        return pokl::ProvedZapis(provadec, d, s, p, dalsiRok != nullptr, vysledek);
    }
    int64_t zapisNovy(doklad::TPokladniDoklad& d, const pokl::StavZapisu& s = {})
    {
        pokl::VysledekZapisu v;
        const TVysledekUkonu r = zapis(d, s, {}, nullptr, &v);
        EXPECT_TRUE(r.hotovo()) << r.zprava.toStdString() << " " << r.chyba.toStdString();
        return v.doklad;
    }
    static void faktura(const char* tabulka, int64_t cislo)
    {
        testsupport::vloz(data(), tabulka, {{"FAKTURA", qlonglong(cislo)}, {"NAZEV", "ALFA"}, {"KNIHA", 1}});
    }
};

// A book of one series numbers receipts and expenditures from CISPD; a book of
// two series numbers each sign from its own counter; a counter never set
// starts at 1; a number a document holds is passed over.
TEST_F(ZapisPokladnyTest, EachSignTakesItsNumberFromItsCounter)
{
    struct Pripad {
        const char* nazev;
        int cisPD, cisVD;
        int64_t prijem, vydej;       // the numbers the receipt and then the expenditure get
        const char* citacePo;       // CISPD|CISVD after both
    };
    const Pripad pripady[] = {
        {"one series", 7, 0, 7, 8, "9|0"},
        {"two series", 7, 500, 7, 500, "8|501"},
        {"counter never set", 0, 0, 1, 2, "3|0"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        testsupport::proved(data(), "delete from H026");
        testsupport::proved(data(), "delete from H025");
        citace(data(), p.cisPD, p.cisVD);
        auto prijem = doklad(QLatin1Char('P'), {radek(QStringLiteral("Tržba"), "100")});
        auto vydej = doklad(QLatin1Char('V'), {radek(QStringLiteral("Nákup"), "40")});
        EXPECT_EQ(zapisNovy(*prijem), p.prijem);
        EXPECT_EQ(zapisNovy(*vydej), p.vydej);
        EXPECT_EQ(prijem->hlava().doklad, p.prijem);
        EXPECT_EQ(hodnota(data(), "select CISPD || '|' || CISVD from H015 where TYPKNIHY = 'PP' and KOD = 1"),
                  p.citacePo);
        EXPECT_EQ(orezaneRadky(data(), "select ZNAK, DOKLAD, CASTKA from H025 order by ZNAK"),
                  QStringList({QStringLiteral("P|%1|100").arg(p.prijem), QStringLiteral("V|%1|40").arg(p.vydej)}));
    }
    // A counter set back to a number a receipt holds: the number is passed over.
    citace(data(), 1, 0);
    auto dalsi = doklad(QLatin1Char('V'), {radek(QStringLiteral("Nákup"), "5")});
    EXPECT_EQ(zapisNovy(*dalsi), 3);
    // In a book of two series a receipt's number is free though an expenditure holds it.
    testsupport::proved(data(), "delete from H026");
    testsupport::proved(data(), "delete from H025");
    citace(data(), 1, 7);
    auto v7 = doklad(QLatin1Char('V'), {radek(QStringLiteral("Nákup"), "5")});
    EXPECT_EQ(zapisNovy(*v7), 7);
    citace(data(), 7, 8);
    auto p7 = doklad(QLatin1Char('P'), {radek(QStringLiteral("Tržba"), "5")});
    EXPECT_EQ(zapisNovy(*p7), 7);
}

TEST_F(ZapisPokladnyTest, ABookWithoutItsRowIsRefusedAndNothingIsWritten)
{
    auto d = doklad(QLatin1Char('P'), {radek(QStringLiteral("Tržba"), "100")});
    HlavaPokladny h = d->hlava();
    h.kniha = 9;
    d->NastavHlavu(h);
    const TVysledekUkonu v = zapis(*d);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(v.zprava, QStringLiteral("Pokladní kniha 9 není definována !"));
    EXPECT_EQ(hodnota(data(), "select count(*) from H025"), "0");
    EXPECT_EQ(d->hlava().doklad, 0);
}

// The rounding to whole crowns becomes a line of a CZK document only.
TEST_F(ZapisPokladnyTest, TheRoundingLineIsWrittenForACzkDocumentOnly)
{
    citace(data(), 1, 0);
    struct Pripad {
        const char* mena;
        const char* kurz;
        const char* castka;
        const char* radekZaok;   // CISLO|POPIS|TYPDPH|KCBD of the rounding line, empty when none
        const char* castkaH025;
    };
    const Pripad pripady[] = {
        {"CZK", "1", "100.40", "ZAOK|aut.zaokruhlení|009|-0.4", "100"},
        {"", "1", "100.50", "ZAOK|aut.zaokruhlení|009|0.5", "101"},
        {"EUR", "25", "100.40", "", "100.4"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.castka + std::string(" ") + p.mena);
        auto d = doklad(QLatin1Char('P'), {radek(QStringLiteral("Tržba"), p.castka)}, QString::fromLatin1(p.mena), p.kurz);
        pokl::StavZapisu s;
        s.zaokrouhlit = true;
        pokl::VysledekZapisu v;
        const TVysledekUkonu r = zapis(*d, s, {}, nullptr, &v);
        ASSERT_TRUE(r.hotovo()) << r.zprava.toStdString() << " " << r.chyba.toStdString();
        EXPECT_EQ(v.zaokrouhleno, *p.radekZaok != 0);
        EXPECT_EQ(orezaneRadky(data(), "select CISLO, POPIS, TYPDPH, KCBD from H026 where DOKLAD = :P1 and RADEK = 2",
                               {qlonglong(v.doklad)})
                      .join(';'),
                  QString::fromUtf8(p.radekZaok));
        EXPECT_EQ(hodnota(data(), "select CASTKA from H025 where DOKLAD = :P1", {qlonglong(v.doklad)}), p.castkaH025);
    }
}

// The lines as stored: numbered 1..n, no invoice kind without an invoice,
// "000000" for an account that is no number, an empty symbol null; the
// history row of the document.
TEST_F(ZapisPokladnyTest, TheLinesAreStoredAsTheBooksReadThem)
{
    citace(data(), 20, 0);
    RadekPokladny a = radek(QStringLiteral("Bez faktury"), "10", QStringLiteral("FV"));
    a.ucet = QStringLiteral("21A000");
    RadekPokladny b = radek(QStringLiteral("Se symbolem"), "20");
    b.varSym = QStringLiteral("2024");
    b.zakazka = 5;
    b.typDPH = QStringLiteral("210");
    b.sazbaDPH = kc("21");
    b.kcdph = kc("4.20");
    // A VAT type typed as "#" is no code: its job-order row has no rate class.
    RadekPokladny c = radek(QStringLiteral("Neznámý typ"), "1");
    c.typDPH = QStringLiteral("#");
    c.zakazka = 6;
    auto d = doklad(QLatin1Char('P'), {a, b, c});
    ASSERT_EQ(zapisNovy(*d), 20);
    EXPECT_EQ(orezaneRadky(data(), "select RADEK, coalesce(TYPFAKT, '-'), coalesce(FAKTURA, -1), UCET, coalesce(VARSYM, -1), "
                                   "char_length(GUID) from H026 order by RADEK"),
              QStringList({"1|-|-1|000000|-1|36", "2|-|-1|211000|2024|36", "3|-|-1|211000|-1|36"}));
    EXPECT_EQ(orezaneRadky(data(), "select ZAKAZKA, TYPPOL, MJ, MNOZ, PCENA, PCENAD, TYPD, ZDROJ, DOKLAD, RADEK, "
                                   "coalesce(SKLAD, -1), coalesce(NAZEV, '-') from V022 order by RADEK"),
              QStringList({"5|4|Kč|1|20|24.2|2|PP|1000020|2|-1|-", "6|4|Kč|1|1|1||PP|1000020|3|-1|-"}));
    EXPECT_EQ(orezaneRadky(data(), "select KNIHA, ZNAK, DOKLAD, TEXT, POPIS, NAZEVDO, CASTKA, CU from H080"),
              QStringList({QStringLiteral("1|P|20|zápis dokladu|Pokladní doklad|Alfa s.r.o.|35.2|%1").arg(TH002.CU)}));

    EXPECT_EQ(orezaneRadky(data(), "select BP, KOEFKURZU, coalesce(DATUMUC, '-'), CU, coalesce(EET_STAV, '-'), KHRADEK, "
                                   "KHPOMER from H025"),
              QStringList({QStringLiteral("N|1|-|%1||0|0").arg(TH002.CU)}));

    // Corrected into an expenditure: the receipt's rows go, the same number
    // is written under the new sign, and the counter stays.
    pokl::StavZapisu oprava;
    oprava.nova = false;
    oprava.puvZnak = QLatin1Char('P');
    oprava.odeslatEET = true;
    HlavaPokladny h = d->hlava();
    h.znak = QLatin1Char('V');
    h.khRadek = true;
    d->NastavHlavu(h);
    const TVysledekUkonu r = zapis(*d, oprava);
    ASSERT_TRUE(r.hotovo()) << r.chyba.toStdString();
    EXPECT_EQ(orezaneRadky(data(), "select ZNAK, DOKLAD, EET_STAV, KHRADEK, KHPOMER from H025"), QStringList({"V|20|A|1|0"}));
    EXPECT_EQ(orezaneRadky(data(), "select distinct ZNAK, DOKLAD from H026"), QStringList({"V|20"}));
    EXPECT_EQ(orezaneRadky(data(), "select distinct ZDROJ, DOKLAD from V022"), QStringList({"PV|1000020"}));
    EXPECT_EQ(hodnota(data(), "select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 1"), "21");
}

// A line paying an invoice leaves one payment row with the line's identity
// and a history text; a correction that drops the line drops the payment; an
// expenditure paying an issued invoice is a refund.
TEST_F(ZapisPokladnyTest, ALinePayingAnInvoiceLeavesItsPaymentAndHistory)
{
    citace(data(), 31, 0);
    faktura("H023", 2024001);
    auto d = doklad(QLatin1Char('P'), {radek(QStringLiteral("Úhrada"), "500", QStringLiteral("FV"), 2024001),
                                       radek(QStringLiteral("Tržba"), "100")});
    ASSERT_EQ(zapisNovy(*d), 31);
    const QString guid = d->radky()[0].guid;
    ASSERT_FALSE(guid.isEmpty());
    EXPECT_EQ(orezaneRadky(data(), "select FAKTURA, ZDROJ, DOKLAD, RADEK, KC, MENA, GUID from H073"),
              QStringList({"2024001|PP|1000031|1|500|CZK|" + guid}));
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(orezaneRadky(data(), "select FAKTURA, TEXT from H074"),
              QStringList({"2024001|zápis úhrady - pokladní doklad 1-P-31 částka       500,00 ze dne " + dnes}));

    // The correction drops the paying line.
    d->SmazRadek(0);
    pokl::StavZapisu oprava;
    oprava.nova = false;
    oprava.puvZnak = QLatin1Char('P');
    const TVysledekUkonu r = zapis(*d, oprava);
    ASSERT_TRUE(r.hotovo()) << r.chyba.toStdString();
    EXPECT_EQ(hodnota(data(), "select count(*) from H073"), "0");
    EXPECT_EQ(orezaneRadky(data(), "select RADEK, POPIS from H026"), QStringList({"1|Tržba"}));
    EXPECT_EQ(hodnota(data(), "select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 1"), "32");
    EXPECT_EQ(orezaneRadky(data(), "select TEXT from H080 order by ID"), QStringList({"zápis dokladu", "oprava dokladu"}));

    // An expenditure paying an issued invoice returns money: a negative payment.
    auto v = doklad(QLatin1Char('V'), {radek(QStringLiteral("Vratka"), "300", QStringLiteral("FV"), 2024001)});
    ASSERT_EQ(zapisNovy(*v), 32);
    EXPECT_EQ(orezaneRadky(data(), "select ZDROJ, DOKLAD, KC from H073"), QStringList({"PV|1000032|-300"}));

    // An expenditure paying a received invoice is a payment, its history with that invoice.
    faktura("H021", 2024077);
    auto fp = doklad(QLatin1Char('V'), {radek(QStringLiteral("Dodavatel"), "80", QStringLiteral("FP"), 2024077)});
    ASSERT_EQ(zapisNovy(*fp), 33);
    EXPECT_EQ(orezaneRadky(data(), "select FAKTURA, ZDROJ, DOKLAD, KC, GUID from H071"),
              QStringList({"2024077|PV|1000033|80|" + fp->radky()[0].guid}));
    EXPECT_EQ(hodnota(data(), "select TEXT from H072 where FAKTURA = 2024077"),
              "zápis úhrady - pokladní doklad 1-V-33 částka        80,00 ze dne " + dnes);
}

// The history text of a paid invoice names the currency of a foreign document only.
TEST(TextHistorieUhrady, NamesTheCurrencyOfAForeignDocument)
{
    struct Pripad {
        bool nova;
        const char* mena;
        const char* kurz;
        const char* text;
    };
    const Pripad pripady[] = {
        {true, "CZK", "1", "zápis úhrady - pokladní doklad 2-P-7 částka     2\xC2\xA0" "500,00 ze dne 05.03.2024"},
        {false, "EUR", "25", "oprava úhrady - pokladní doklad 2-P-7 částka     2\xC2\xA0" "500,00 ze dne 05.03.2024 /       100,00 EUR"},
        {true, "EUR", "1", "zápis úhrady - pokladní doklad 2-P-7 částka     2\xC2\xA0" "500,00 ze dne 05.03.2024"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        HlavaPokladny h;
        h.kniha = 2;
        h.doklad = 7;
        h.datum = QDate(2024, 3, 5);
        h.mena = QString::fromLatin1(p.mena);
        h.kurz = kc(p.kurz);
        RadekPokladny r;
        r.kcbd = kc("2500");
        r.valuty = kc("100");
        EXPECT_EQ(pokl::TextHistorieUhrady(h, r, p.nova).toStdString(), std::string(p.text));
    }
}

// A single-entry firm keeps its cash journal: one row per line.
TEST_F(ZapisPokladnyTest, ASingleEntryFirmGetsOneJournalRowPerLine)
{
    TH002.JU = true;
    citace(data(), 1, 0);
    RadekPokladny a = radek(QStringLiteral("Tržba"), "100");
    a.kcdph = kc("21");
    a.kcdphpd = kc("21");
    a.dp = QStringLiteral("P1");
    auto d = doklad(QLatin1Char('P'), {a, radek(QStringLiteral("Záloha"), "50"), radek(QStringLiteral("Jiné"), "7")});
    ASSERT_EQ(zapisNovy(*d), 1);
    EXPECT_EQ(orezaneRadky(data(), "select TYP, KOD, DOKLAD, RADEK, ZNAK, DP, POZNAMKA, CASTKA, DPH from H042 order by RADEK"),
              QStringList({"P|1|1|1|P|P1|Tržba|121|21", "P|1|1|2|P||Záloha|50|0", "P|1|1|3|P||Jiné|7|0"}));
    EXPECT_EQ(hodnota(data(), "select count(*) from H025 where DATUMUC = DATUM"), "1");
}

// A line the database refuses (a text longer than its column) ends the write:
// nothing of it stays, the failure is recorded and the model is as it was.
TEST_F(ZapisPokladnyTest, AFailureAtTheThirdLineLeavesNothingAndIsReported)
{
    citace(data(), 40, 0);
    faktura("H023", 2024001);
    auto d = doklad(QLatin1Char('P'), {radek(QStringLiteral("Úhrada"), "500", QStringLiteral("FV"), 2024001),
                                       radek(QStringLiteral("Tržba"), "100"),
                                       radek(QString(60, QLatin1Char('x')), "10")});
    const TVysledekUkonu v = zapis(*d);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(v.zprava, QStringLiteral("Při zápisu došlo k chybě !"));
    EXPECT_EQ(hodnota(data(), "select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 1"), "40");
    for (const char* t : {"H025", "H026", "H073", "H074", "H080"})
        EXPECT_EQ(hodnota(data(), QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), "0") << t;
    EXPECT_EQ(orezaneRadky(data(), "select TABULKA, ZMENA, POPISZMENY from H005 where ZMENA = 'TFormU14.ZapisData'"),
              QStringList({"H025|TFormU14.ZapisData|Při zápisu došlo k chybě !"}));
    EXPECT_EQ(d->hlava().doklad, 0);
    EXPECT_EQ(d->pocetRadku(), 3);
}

// An archive year with the next year's database connected: the payments and
// the book's opening balance go to the next year in the same commit; a
// refusal there keeps both years as they were.
class ZapisDalsiRokTest : public ZapisPokladnyTest {
protected:
    std::unique_ptr<testsupport::TempDatabase> dalsi;
    static db::Database& d2() { return DataModule1->DBDalsiRok; }

    void SetUp() override
    {
        ZapisPokladnyTest::SetUp();
        dalsi = std::make_unique<testsupport::TempDatabase>("DATA.FDB", "dalsi.fdb");
        d2().connect({}, dalsi->path(), testsupport::dbUser(), testsupport::dbPassword());
        // The next year opened with the book as this year has it.
        testsupport::proved(d2(), "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, CISPD, CISVD, POCSTAV, POCSTAVV) "
                                  "values ('PP', 1, 'Pokladna', 1, 0, 0, 0)");
        testsupport::proved(data(), "update H015 set POCSTAV = 1000 where TYPKNIHY = 'PP' and KOD = 1");
        citace(data(), 5, 0);
        testsupport::proved(d2(), "CREATE EXCEPTION E_ODMITNUTO 'odmítnuto'");
        testsupport::proved(d2(), "CREATE TRIGGER T_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                                  "IF (EXISTS (SELECT 1 FROM H073 WHERE TEXT = 'ODMITNOUT')) THEN EXCEPTION E_ODMITNUTO; END");
    }
    void TearDown() override
    {
        if (DataModule1) d2().disconnect();
        ZapisPokladnyTest::TearDown();
        dalsi.reset();
    }
    TVysledekUkonu zapisArchiv(doklad::TPokladniDoklad& d, const pokl::StavZapisu& s = {})
    {
        return zapis(d, s, {}, &DataModule1->TransDalsiRok);
    }
    static QString stav(db::Database& d)
    {
        return orezaneRadky(d, "select KNIHA, ZNAK, DOKLAD, CASTKA from H025").join(';') + " / "
               + orezaneRadky(d, "select FAKTURA, ZDROJ, DOKLAD, KC, GUID from H073").join(';') + " / "
               + orezaneRadky(d, "select count(*) from H074").join(';') + " / "
               + orezaneRadky(d, "select CISPD, POCSTAV from H015 where TYPKNIHY = 'PP' and KOD = 1").join(';');
    }
};

TEST_F(ZapisDalsiRokTest, ThePaymentsAndTheOpeningBalanceGoToTheNextYearOrNowhere)
{
    faktura("H023", 2024001);
    auto d = doklad(QLatin1Char('P'), {radek(QStringLiteral("Úhrada"), "500", QStringLiteral("FV"), 2024001)});
    const TVysledekUkonu r = zapisArchiv(*d);
    ASSERT_TRUE(r.hotovo()) << r.zprava.toStdString() << " " << r.chyba.toStdString();
    const QString guid = d->radky()[0].guid;
    EXPECT_EQ(orezaneRadky(d2(), "select FAKTURA, ZDROJ, DOKLAD, RADEK, KC, GUID from H073"),
              QStringList({"2024001|PP|1000005|1|500|" + guid}));
    EXPECT_EQ(hodnota(d2(), "select count(*) from H074 where TEXT starting with 'zápis úhrady - pokladní doklad 1-P-5 '"), "1");
    EXPECT_EQ(hodnota(d2(), "select POCSTAV from H015 where TYPKNIHY = 'PP' and KOD = 1"), "1500");
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());
    // The database's payment row of this year and the write's of the next year are one form.
    const char* const platba = "select FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, KCDPHPD, CM, MENA, KURZ, KOEFKURZU, "
                               "TEXT, GUID, CU from H073";
    EXPECT_EQ(orezaneRadky(d2(), platba), orezaneRadky(data(), platba));

    // A receipt paying a received invoice is a refund: negative in the next year's H071.
    faktura("H021", 2024077);
    auto fp = doklad(QLatin1Char('P'), {radek(QStringLiteral("Vratka"), "80", QStringLiteral("FP"), 2024077)});
    ASSERT_TRUE(zapisArchiv(*fp).hotovo());
    EXPECT_EQ(orezaneRadky(d2(), "select FAKTURA, ZDROJ, KC from H071"), QStringList({"2024077|PP|-80"}));
    EXPECT_EQ(hodnota(d2(), "select POCSTAV from H015 where TYPKNIHY = 'PP' and KOD = 1"), "1580");

    // The correction moves the payment to a new identity in both years.
    std::vector<RadekPokladny> radky = d->radky();
    d->SmazRadek(0);
    ASSERT_TRUE(d->UlozRadek(0, radek(QStringLiteral("Úhrada"), "450", QStringLiteral("FV"), 2024001)));
    pokl::StavZapisu oprava;
    oprava.nova = false;
    ASSERT_TRUE(zapisArchiv(*d, oprava).hotovo());
    EXPECT_EQ(orezaneRadky(d2(), "select KC, GUID from H073"), QStringList({"450|" + d->radky()[0].guid}));
    EXPECT_EQ(orezaneRadky(data(), "select KC, GUID from H073"), QStringList({"450|" + d->radky()[0].guid}));
    EXPECT_NE(d->radky()[0].guid, guid);
    EXPECT_EQ(hodnota(d2(), "select POCSTAV from H015 where TYPKNIHY = 'PP' and KOD = 1"), "1530");

    // The next year refuses at its commit: neither year keeps anything of it.
    const QString pred = stav(data()), predDalsi = stav(d2());
    auto odmitnuty = doklad(QLatin1Char('P'), {radek(QStringLiteral("ODMITNOUT"), "70", QStringLiteral("FV"), 2024001)});
    const TVysledekUkonu v = zapisArchiv(*odmitnuty);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(stav(data()), pred);
    EXPECT_EQ(stav(d2()), predDalsi);
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());
    EXPECT_EQ(odmitnuty->hlava().doklad, 0);
}

// A document written before its lines had identities: its correction finds
// the next year's payment by invoice, source, document, line and date.
TEST_F(ZapisDalsiRokTest, ACorrectionFindsAnOldPaymentWithoutIdentityByItsKey)
{
    faktura("H023", 2024001);
    const QDate den(programtime::today().year() - 1, 12, 30);
    testsupport::vloz(data(), "H025", {{"KNIHA", 1}, {"ZNAK", "P"}, {"DOKLAD", 3}, {"DATUM", den}, {"CASTKA", 500},
                                       {"MENA", "CZK"}, {"KURZ", 1}});
    testsupport::vloz(data(), "H026", {{"KNIHA", 1}, {"ZNAK", "P"}, {"DOKLAD", 3}, {"RADEK", 1}, {"POPIS", "Úhrada"},
                                       {"TYPDPH", "009"}, {"KCBD", 500}, {"TYPFAKT", "FV"}, {"FAKTURA", 2024001}});
    const char* const stara = "insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC) values (2024001, 'PP', 1000003, 1, :P1, 500)";
    testsupport::proved(d2(), stara, {den});
    // Another payment of the invoice, of another line, stays.
    testsupport::proved(d2(), "insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC) values (2024001, 'PP', 1000003, 2, :P1, 7)",
                        {den});
    auto d = std::make_unique<doklad::TPokladniDoklad>();
    {
        db::Transaction tr(data());
        tr.start();
        ASSERT_TRUE(pokl::NactiDoklad(tr, 1, QLatin1Char('P'), 3, false, *d));
    }
    ASSERT_EQ(d->pocetRadku(), 1);
    ASSERT_TRUE(d->radky()[0].guid.isEmpty());
    RadekPokladny r = d->radky()[0];
    r.kcbd = kc("400");
    ASSERT_TRUE(d->UlozRadek(0, r));
    pokl::StavZapisu oprava;
    oprava.nova = false;
    const TVysledekUkonu v = zapisArchiv(*d, oprava);
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << " " << v.chyba.toStdString();
    const QString guid = d->radky()[0].guid;
    ASSERT_FALSE(guid.isEmpty());
    EXPECT_EQ(orezaneRadky(d2(), "select RADEK, KC, coalesce(GUID, '-') from H073 order by RADEK"),
              QStringList({"1|400|" + guid, "2|7|-"}));
    EXPECT_EQ(orezaneRadky(data(), "select RADEK, KC, GUID from H073"), QStringList({"1|400|" + guid}));
}

} // namespace zapis_test
