// The service of the stock-movement window on a fresh firm: the start of a
// new document (number, defaults, per-user values), loading a written
// document for a correction, a corrective tax document and the copies
// (lines, serial numbers, cost lines, skipped lines, invoice and partner
// data, VAT types), the quantity ledger, the columns of the lines grid, and
// documents with missing or odd values.
#include <QDate>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "stock/pohyb/firmapohybu.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/pohyb/sluzbapohybu.h"
#include "support/castky.h"
#include "support/qtprint.h"
#include "platform/programtime.h"

// Every name of this file lives in its namespace, tests included: the
// folder's files are compiled as one unit.
namespace sluzba_test {

using namespace stock::pohyb;

using testsupport::kc;

// The window's tables and state with the service over them, as the window holds them.
struct Okno {
    // The service is constructed from these members, so a test can change s before a start and
    // read p and dotazy after it without going through the service.
    PametOkna p;
    StavPohybu s;
    TDotazyBezObsluhy dotazy;
    // Initialised from p, s and dotazy, so it has to stay declared after them: members are built
    // in declaration order and destroyed in reverse, which lets the service go before the things
    // it was given.
    SluzbaPohybu sl{p, s, dotazy};
    // The tables get their definitions here, before a test body runs, so a test may ask for fields
    // or record counts right after constructing an Okno, even without a start.
    Okno() { sl.Definuj(); }
    // Reads one field of the head as trimmed text, so padding in a column does not matter. Numeric
    // fields can be compared this way too, as DOKLAD is with "600". Where null and zero must be
    // told apart, the tests go to FieldByName instead.
    QString hlava(const char* pole) const { return p.S091.FieldByName(QLatin1String(pole)).AsString().trimmed(); }
};

// One line of a written document.
struct Radek {
    // Tests fill this struct by position, as in {1, "A1", "2", 3}, so changing the order of the
    // fields silently changes what the existing rows mean.
    int radek;
    const char* cislo;
    const char* mnoz;
    // The line's tag, which ties serial numbers to it. It is independent of radek: in the
    // opposite-copy test the line with radek 1 has tag 3, and the line with radek 3 has tag 7.
    int radEvCis = 0;
    const char* druh = "1";
    const char* typDph = nullptr;   // null: no VAT type stored
    const char* sazba = "21";
    // One character per flag, ten in full. A shorter text is stored as it is, and a null pointer
    // stores a database null.
    const char* tiskParam = "0000000000";
    int sklad = 1;
};

// The helpers write rows straight into the tables and not through the service, so what a start
// loads can be compared with values known from the test itself.
class SluzbaPohybuTest : public pohybtest::FirmaPohybu {
protected:
    // The base has to run first, because it prepares the firm and the settings below would
    // otherwise be set before it.
    void SetUp() override
    {
        FirmaPohybu::SetUp();
        // The setting a new document's movement type can come from: with "52,54" in it a later
        // test gets type 52. It is set here so that each test begins from the same value.
        TS001.ObjPDpFakt = "";
        // The item codes by which fee lines are recognised. A written line with the item RECPRI
        // therefore counts as a fee and not as goods, which the opposite-copy test relies on.
        TS001.PolRecPri = QStringLiteral("RECPRI");
        TS001.PolAutPri = QStringLiteral("AUTPRI");
    }

    // Puts an item into the catalogue with fixed prices. The defaults give ordinary goods (druh 1)
    // of VAT class 2, the class that takes type 210 at 21 % on a plain document; druh 8 makes a
    // cost item.
    void polozka(const char* cislo, const char* druh = "1", const char* typD = "2")
    {
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, PCENA, PCENAD, PCENA2) values (:C, :N, 'ks', :D, '1', :T, 100, 121, 95)",
               [&](db::Query& q) {
                   q.ParamByName("C").setString(cislo);
                   q.ParamByName("N").setString(QStringLiteral("Zboží ") + cislo);
                   q.ParamByName("D").setString(druh);
                   q.ParamByName("T").setString(typD);
               });
    }
    // Writes a document head. Further columns come in three parts that must agree: sloupce and
    // hodnoty are pasted into the SQL text, so each begins with a comma, and navic binds whatever
    // parameters hodnoty names.
    void hlava(int64_t doklad, const char* dp, const char* typDp, const QDate& datum,
               const std::function<void(db::Query&)>& navic = {}, const QString& sloupce = {}, const QString& hodnoty = {})
    {
        proved("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, FAKTURA, DODLIST, MENA, KURZ" + sloupce +
                   ") values (:DOKLAD, :DP, :TYPDP, :DATUM, 'Odběratel a.s.', :FAKTURA, 'DL-7', 'CZK', 1" + hodnoty + ")",
               [&](db::Query& q) {
                   q.ParamByName("DOKLAD").setInt64(doklad);
                   q.ParamByName("DP").setString(dp);
                   q.ParamByName("TYPDP").setString(typDp);
                   q.ParamByName("DATUM").setDate(datum);
                   // The invoice number is derived from the document number, so document 600
                   // belongs to invoice 9600. A test that needs the invoice itself inserts it into
                   // H023 under that number.
                   q.ParamByName("FAKTURA").setInt64(doklad + 9000);
                   // An empty std::function throws when it is called, so the default argument has
                   // to be tested for first.
                   if (navic) navic(q);
               });
    }
    // Writes a line with fixed prices that later checks count on: cost 50, sale price 100 (121
    // with VAT) and customer price 90 (108.9 with VAT). Only the quantity, rate, type, tags and
    // warehouse vary.
    void radek(int64_t doklad, const char* dp, const QDate& datum, const Radek& r)
    {
        proved("insert into S022 (DOKLAD, RADEK, DATUM, DP, SKLAD, CISLO, NAZEV, MJ, DRUH, MNOZ, CENA, PCENA, PCENAD,"
               " PCENAP, PCENAPD, SAZBADPH, TYPDPH, RADEVCIS, TISKPARAM)"
               " values (:DOKLAD, :RADEK, :DATUM, :DP, :SKLAD, :CISLO, 'Zboží', 'ks', :DRUH, :MNOZ, 50, 100, 121, 90, 108.9,"
               " :SAZBA, :TYPDPH, :RADEVCIS, :TISK)",
               [&](db::Query& q) {
                   q.ParamByName("DOKLAD").setInt64(doklad);
                   q.ParamByName("RADEK").setInteger(r.radek);
                   q.ParamByName("DATUM").setDate(datum);
                   q.ParamByName("DP").setString(dp);
                   q.ParamByName("SKLAD").setInteger(r.sklad);
                   q.ParamByName("CISLO").setString(r.cislo);
                   q.ParamByName("DRUH").setString(r.druh);
                   q.ParamByName("MNOZ").setCurrency(kc(r.mnoz));
                   q.ParamByName("SAZBA").setCurrency(kc(r.sazba));
                   // A null and the text "0" are different stored values, and the loading has to
                   // treat both as a line without a VAT type, so the helper must be able to write
                   // either.
                   if (r.typDph) q.ParamByName("TYPDPH").setString(r.typDph);
                   else q.ParamByName("TYPDPH").setNull();
                   q.ParamByName("RADEVCIS").setInteger(r.radEvCis);
                   if (r.tiskParam) q.ParamByName("TISK").setString(r.tiskParam);
                   else q.ParamByName("TISK").setNull();
               });
    }
    // The argument radek takes the tag of the line (its RADEVCIS), not the line's number. Passing
    // the number would hang the serial number on another line or on none.
    void evidCislo(int64_t doklad, int radek, int poradi, const char* evCislo, const char* mnoz)
    {
        proved("insert into S023 (DOKLAD, RADEK, PORADI, SKLAD, CISLO, EVCISLO, ZARLIST, DATZAR, MNOZ)"
               " values (:D, :R, :P, 1, 'X', :E, 'ZL-1', null, :M)",
               [&](db::Query& q) {
                   q.ParamByName("D").setInt64(doklad);
                   q.ParamByName("R").setInteger(radek);
                   q.ParamByName("P").setInteger(poradi);
                   q.ParamByName("E").setString(evCislo);
                   q.ParamByName("M").setCurrency(kc(mnoz));
               });
    }
    // Reads the number the series will give next without moving the series, so it can be called
    // before a start to learn the expected number.
    int64_t dalsiSD() { return cislo("select AKTCISLO from H015 where TYPKNIHY = 'SD' and KOD = 1"); }
};


// A new document's date is the entry date, kept inside the stock year.
TEST(DatumNovehoDokladu, TheEntryDateIsClampedIntoTheStockYear)
{
    const QDate od(2024, 1, 1), po(2024, 12, 31);
    struct Pripad {
        QDate zapis, ocekavane;
    };
    // One day before the year gives 1 January, 2 January of the next year gives 31 December, and a
    // date inside stays. The two bounds belong to the year and come back unchanged.
    for (const Pripad& p : {Pripad{QDate(2024, 3, 10), QDate(2024, 3, 10)}, Pripad{QDate(2023, 12, 31), od},
                            Pripad{QDate(2025, 1, 2), po}, Pripad{od, od}, Pripad{po, po}})
        EXPECT_EQ(DatumNovehoDokladu(p.zapis, od, po), p.ocekavane) << p.zapis.toString().toStdString();
    // The expected value goes through the same function, so the check holds whether today lies
    // inside 2024 or has to be pulled to its edge.
    EXPECT_EQ(DatumNovehoDokladu(QDate(), od, po), DatumNovehoDokladu(programtime::today(), od, po))
        << "no entry date: today";
}

// The VAT type of a loaded line without one follows the document's VAT type and the item's class.
TEST(TypDPHNactenehoRadku, FollowsTheDocumentTypeAndTheItemClass)
{
    struct Pripad {
        const char *dokument, *typD;
        int rok;
        const char* sazba;
        const char* typ;
        const char* novaSazba;   // null: the rate stays
    };
    // On document type 000 the classes 1, 2 and 8 give 215, 210 and 218, and class 9 or none gives
    // 009. Other document types mostly pass their own number on. The year matters for 2013: 20 %
    // in class 2 gives 211 and 14 % in class 1 gives 216, even on type 410, while 21 % in 2013 and
    // 20 % in 2012 are ordinary rates and give 210.
    for (const Pripad& p : {Pripad{"000", "1", 2024, "12", "215", nullptr}, Pripad{"000", "2", 2024, "21", "210", nullptr},
                            Pripad{"000", "8", 2024, "12", "218", nullptr}, Pripad{"000", "9", 2024, "0", "009", nullptr},
                            Pripad{"000", "", 2024, "0", "009", nullptr}, Pripad{"710", "1", 2024, "10", "715", nullptr},
                            Pripad{"710", "2", 2024, "20", "710", nullptr}, Pripad{"710", "8", 2024, "0", "", nullptr},
                            Pripad{"420", "1", 2024, "0", "425", nullptr}, Pripad{"420", "2", 2024, "0", "420", nullptr},
                            Pripad{"410", "1", 2024, "0", "410", nullptr}, Pripad{"415", "2", 2024, "0", "415", nullptr},
                            Pripad{"430", "2", 2024, "0", "430", nullptr}, Pripad{"440", "1", 2024, "0", "440", nullptr},
                            Pripad{"910", "2", 2024, "21", "", nullptr}, Pripad{"000", "2", 2013, "20", "211", "20"},
                            Pripad{"000", "1", 2013, "14", "216", "14"}, Pripad{"000", "2", 2013, "21", "210", nullptr},
                            Pripad{"000", "2", 2012, "20", "210", nullptr}, Pripad{"410", "2", 2013, "20", "211", "20"}}) {
        const TypDphRadku r = TypDPHNactenehoRadku(p.dokument, p.typD, p.rok, kc(p.sazba));
        EXPECT_EQ(r.typ, QString::fromLatin1(p.typ)) << p.dokument << "/" << p.typD << "/" << p.rok << "/" << p.sazba;
        EXPECT_EQ(r.zmenaSazby, p.novaSazba != nullptr) << p.dokument << "/" << p.rok << "/" << p.sazba;
        // The rate in the result is compared only when a change is reported; without one the
        // caller keeps the line's own rate and the field is not checked.
        if (p.novaSazba) {
            EXPECT_EQ(r.sazba, kc(p.novaSazba));
        }
    }
}

// Which columns of the lines grid are shown and editable.
TEST(SloupcePolozek, ShowAndLockByMovementClassPricesCurrencyAndSettings)
{
    // The column rules depend on these global settings as well as on the input structure, so
    // values left by an earlier test would change the outcome.
    TS001 = TS001Rec{};
    TS002 = TS002Rec{};
    // Looks up one column in the rules and returns its visible and read-only flags. A column
    // without a rule is recorded as a failure, but the pair returned lets the remaining cases
    // still run.
    auto stav = [](const VstupSloupcu& v, const char* pole) {
        for (const StavSloupce& s : SloupcePolozek(v))
            if (s.pole == QLatin1String(pole)) return std::pair{s.viditelny, s.jenCteni};
        ADD_FAILURE() << "no rule for " << pole;
        return std::pair{false, false};
    };
    struct Pripad {
        const char* popis;
        std::function<void(VstupSloupcu&)> nastav;
        const char* pole;
        bool viditelny, jenCteni;
    };
    // Builds the step that sets the movement class and its two price kinds. The captures are by
    // value because the returned function is called long after typ has returned.
    auto typ = [](const char* t, const char* tc = "1", const char* tcp = "1") {
        return [=](VstupSloupcu& v) {
            v.typ = t;
            v.typCeny = tc;
            v.typCenyP = tcp;
        };
    };
    // Joins two steps into one. The first runs before the second, so the second can override what
    // the first has set.
    auto a = [](auto f, auto g) { return [=](VstupSloupcu& v) { f(v), g(v); }; };
    // The two flags are independent, and a hidden column may also be locked: a sale at purchase
    // price kind 9 expects PROC hidden and read-only, while a receipt expects it hidden but not
    // locked. Both are checked in each case, so a new row has to state the right lock even for a
    // hidden column.
    const std::vector<Pripad> pripady = {
        {"sale shows PROC", typ("PR"), "PROC", true, false},
        {"sale with set prices hides PROC", a(typ("PR"), [](VstupSloupcu& v) { v.prodCeny = 1; }), "PROC", false, false},
        {"sale at purchase price 9 locks PROC", typ("PR", "1", "9"), "PROC", false, true},
        {"receipt hides PROC", typ("NA"), "PROC", false, false},
        {"cash sale with discount kind 1", a(typ("PR"), [](VstupSloupcu& v) { v.pprodej = true; TS002.TypSlevy = "1"; }), "PROC", true, false},
        {"foreign receipt shows CENACM", a(typ("NA"), [](VstupSloupcu& v) { v.mena = "EUR"; }), "CENACM", true, false},
        {"CZK receipt hides CENACM", typ("NA"), "CENACM", false, false},
        {"empty currency is CZK", a(typ("PS"), [](VstupSloupcu& v) { v.mena = ""; }), "CENACM", false, false},
        {"foreign receipt priced later", a(typ("NA", "1", "9"), [](VstupSloupcu& v) { v.mena = "EUR"; }), "CENACM", false, false},
        {"receipt shows CENA", typ("NA"), "CENA", true, false},
        {"production receipt priced later locks CENA", typ("VY", "1", "9"), "CENA", true, true},
        {"issue at price 7 locks CENA", typ("SP", "7"), "CENA", true, true},
        {"issue at price 1 hides CENA", typ("SP", "1"), "CENA", false, false},
        {"sale shows PCENA", typ("PR"), "PCENA", true, false},
        {"sale at set prices locks PCENA", a(typ("PR"), [](VstupSloupcu& v) { v.prodCeny = 1; }), "PCENA", true, true},
        {"receipt hides PCENA", typ("NA"), "PCENA", false, false},
        {"receipt priced later hides CENACELK", typ("NA", "1", "9"), "CENACELK", false, true},
        {"sale shows CENACELK", typ("PR"), "CENACELK", true, true},
        {"fee 1 shows RECPRI", a(typ("PR"), [](VstupSloupcu& v) { v.sc02Pole["RECPRI"] = "1"; }), "RECPRI", true, false},
        {"fee 2 locks RECPRI", a(typ("PR"), [](VstupSloupcu& v) { v.sc02Pole["RECPRI"] = "2"; }), "RECPRI", true, true},
        {"no fee hides AUTPRI", typ("PR"), "AUTPRI", false, false},
        {"cost centre with rows", a(typ("PR"), [](VstupSloupcu& v) { v.sc02Pole["STRED"] = "2"; v.maRadky["HC51"] = true; }), "STRED", true, false},
        {"cost centre list empty", a(typ("PR"), [](VstupSloupcu& v) { v.sc02Pole["STRED"] = "2"; }), "STRED", false, false},
        {"cost centre 1 hidden", a(typ("PR"), [](VstupSloupcu& v) { v.sc02Pole["STRED"] = "1"; v.maRadky["HC51"] = true; }), "STRED", false, false},
        {"order number of a sale from an order", a(typ("PR"), [](VstupSloupcu& v) { v.objednavka = "OBJ-1"; }), "CISLOOBJ", true, true},
        {"RADEKOBJ never", typ("PR"), "RADEKOBJ", false, true},
        {"canteen issue shows RADEVCIS", a(typ("SP"), [](VstupSloupcu& v) { v.odpisMat = "3"; }), "RADEVCIS", true, false},
        {"canteen issue locks MZUST", a(typ("SP"), [](VstupSloupcu& v) { v.odpisMat = "3"; }), "MZUST", true, true},
        {"automatic counter-documents show VARSYMOBJ of a sale", a(typ("PR"), [](VstupSloupcu& v) { v.autoProtidoklad = true; }), "VARSYMOBJ", true, false},
        {"job column 3 shows POZNAMKA2", a(typ("NA"), [](VstupSloupcu& v) { v.sc02Pole["ZAKAZKA"] = "3"; }), "POZNAMKA2", true, false},
        {"SKLAD always", typ("NA"), "SKLAD", true, false},
    };
    for (const Pripad& p : pripady) {
        // Must come before the case's own step, since that step may write to TS002, as the cash
        // sale with discount kind 1 does. Without the reset that setting would leak into the cases
        // after it.
        TS002 = TS002Rec{};
        VstupSloupcu v;
        p.nastav(v);
        const auto [vid, ro] = stav(v, p.pole);
        EXPECT_EQ(vid, p.viditelny) << p.popis;
        EXPECT_EQ(ro, p.jenCteni) << p.popis;
    }
}

// A user without saved values starts a new document with the firm's defaults;
// the number is offered, not reserved.
TEST_F(SluzbaPohybuTest, NewDocumentWithoutSavedValuesTakesTheDefaults)
{
    // Read before the start, so the number offered is compared with the state of the series that
    // the start found.
    const int64_t ocekavane = dalsiSD();
    ASSERT_GT(ocekavane, 0);
    // The row count before the start. If offering a number wrote a reservation, the count after it
    // would be higher.
    const int h016 = cislo("select count(*) from H016");
    Okno o;
    o.sl.StartPorizeni(false);
    EXPECT_EQ(o.s.cisDok1, ocekavane);
    EXPECT_EQ(cislo("select count(*) from H016"), h016) << "nothing reserved";
    EXPECT_EQ(o.p.S091.RecordCount(), 1);
    // The single head row is left open for editing, so the window can write into its fields
    // without calling Edit first.
    EXPECT_EQ(o.p.S091.state(), MemTable::State::Edit);
    EXPECT_EQ(o.p.S091.FieldByName("DOKLAD").AsInt64(), ocekavane);
    EXPECT_EQ(o.hlava("DP"), "51");
    EXPECT_EQ(o.hlava("SKLAD"), "1");
    EXPECT_EQ(o.p.S091.FieldByName("DATUM").AsDate(), QDate(2024, 3, 10));
    EXPECT_EQ(o.p.S091.FieldByName("DATSPLAT").AsDate(), QDate(2024, 3, 10));
    EXPECT_EQ(o.hlava("MENA"), "CZK");
    EXPECT_EQ(o.p.S091.FieldByName("KURZ").AsCurrency(), kc("1"));
    EXPECT_EQ(o.hlava("KSYM"), "0008");
    EXPECT_EQ(o.hlava("UCETUC"), "000000");
    EXPECT_EQ(o.hlava("ZAUCT"), "N");
    EXPECT_EQ(o.s.S003.Typ.str(), "PR") << "the terms of movement type 51";
    EXPECT_EQ(o.s.S003.DanDokl.str(), "1");
    // The terms carry the rates of the document's date: for March 2024 the basic rate is 21 and
    // the reduced one 12.
    EXPECT_FLOAT_EQ(o.s.S003.DPH2, 21);
    EXPECT_FLOAT_EQ(o.s.S003.DPH1, 12);
    EXPECT_EQ(o.s.DruhZap, RezimZapis);
    EXPECT_TRUE(o.dotazy.texty.isEmpty()) << o.dotazy.texty.join("|").toStdString();

    // The date outside the stock year is pulled in.
    TH002.DatumZapis = QDate(2025, 1, 5);
    // A second start on the same window has to build the head anew from the changed entry date: 5
    // January 2025 lies past the stock year and becomes 31 December 2024.
    o.sl.StartPorizeni(false);
    EXPECT_EQ(o.p.S091.FieldByName("DATUM").AsDate(), QDate(2024, 12, 31));
}

TEST_F(SluzbaPohybuTest, CashSaleAndSavedValues)
{
    Okno o;
    o.s.pprodej = true;
    // With no movement type or warehouse set for cash sales, the service has to fall back on its
    // own choice, which is type 56 and not the 51 of an ordinary new document.
    TS002.ProdDp = "";
    TS002.ProdSklad = 0;
    o.sl.StartPorizeni(false);
    EXPECT_EQ(o.hlava("DP"), "56") << "an empty cash-sale movement type";
    EXPECT_EQ(o.s.S003.DanDokl.str(), "2");

    // Saved values of this user win over the defaults; another user's do not count.
    ZapisParam(TH002.CU, "S021F2DP", "10");
    ZapisParam(TH002.CU, "S021F2SKL", "7");
    ZapisParam(TH002.CU + 1, "S021F2DP", "81");
    // A second window without the cash-sale flag set, because the saved values under test are
    // those of an ordinary document.
    Okno n;
    n.sl.StartPorizeni(false);
    EXPECT_EQ(n.hlava("DP"), "10");
    EXPECT_EQ(n.hlava("SKLAD"), "7");
    EXPECT_EQ(n.s.S003.Typ.str(), "NA");
    EXPECT_EQ(n.s.puvSklad, 7);

    // Letters where a warehouse number belongs give warehouse 1.
    ZapisParam(TH002.CU, "S021F2SKL", "ab");
    n.sl.StartPorizeni(false);
    EXPECT_EQ(n.hlava("SKLAD"), "1");

    // From the second firm on the warehouse is kept per firm.
    TH002.CisloFirmy = 2;
    // The key gets the firm's number as a suffix, so firm 2 reads S021F2SKL2 and no longer sees
    // the unusable "ab" stored for firm 1.
    ZapisParam(TH002.CU, "S021F2SKL2", "3");
    n.sl.StartPorizeni(false);
    EXPECT_EQ(n.hlava("SKLAD"), "3");

    // Firm 2 is still current here, so warehouse 9 goes under the key with the suffix. The
    // movement type has no key per firm and is replaced for this user in both. The last argument
    // is what JenPolozkyDodavatele reads back.
    n.sl.UlozNastaveni("52", 9, true);
    EXPECT_EQ(VratParam(TH002.CU, "S021F2DP"), "52");
    EXPECT_EQ(VratParam(TH002.CU, "S021F2SKL2"), "9");
    EXPECT_EQ(VratParam(TH002.CU, "S021F2SKL"), "ab") << "firm 1's value stays";
    EXPECT_TRUE(n.sl.JenPolozkyDodavatele());
    n.sl.UlozNastaveni("52", 9, false);
    EXPECT_FALSE(n.sl.JenPolozkyDodavatele());
}

TEST_F(SluzbaPohybuTest, WithoutASeriesTheUserIsToldAndNoNumberIsOffered)
{
    // Takes the number series away. The start still has to finish, with a number that is not
    // positive and exactly one message; the whole list of texts is compared, so a second message
    // would fail too.
    proved("delete from H015 where TYPKNIHY = 'SD'");
    Okno o;
    o.sl.StartPorizeni(false);
    EXPECT_LE(o.s.cisDok1, 0);
    EXPECT_EQ(o.dotazy.texty, QStringList{"Není nastavena číselná řada pro zápis skladových dokladů"});
}

// A (-) copy: the goods lines with opposite quantities, marked as changed and
// printed as such, their serial numbers by each line's own tag, the cost line
// among the costs, the rounding and fee lines left out, no numbers yet.
TEST_F(SluzbaPohybuTest, OppositeCopyNegatesLinesAndSerialsAndSortsOutTheRest)
{
    // ZAOK and RECPRI get catalogue entries like the goods, so those lines are left out because of
    // their codes and not because the item is unknown.
    for (const char* c : {"A1", "B2", "ZAOK", "RECPRI"}) polozka(c);
    // Kind 8 marks a cost, which is why this line is expected in S093 and not among the goods in
    // S092.
    polozka("DOPR", "8", "2");
    const QDate d(2024, 2, 5);
    hlava(500, "10", "NA", d);
    radek(500, "10", d, {1, "A1", "2", 3});
    radek(500, "10", d, {2, "ZAOK", "1"});
    // The print flag is deliberately short: "01" has to be padded to ten characters before the
    // mark of a changed line can be set in the eighth place.
    radek(500, "10", d, {3, "B2", "5", 7, "1", "210", "21", "01"});
    radek(500, "10", d, {4, "RECPRI", "5"});
    radek(500, "10", d, {5, "DOPR", "1", 0, "8"});
    // The 3 is the tag of A1, not the third line, which is B2. A copy that matched by line number
    // would give SN-A and SN-B to the wrong item.
    evidCislo(500, 3, 1, "SN-A", "1");
    evidCislo(500, 3, 2, "SN-B", "1");
    evidCislo(500, 7, 1, "SN-C", "5");

    Okno o;
    o.s.DruhZap = RezimKopieMinus;
    o.s.OprDoklad = 500;
    int radkuBehemStartu = 0;
    // Counts the lines posted while zapisAltPol is set. The window's own handlers hang on the same
    // event and need the flag to tell a filling start from a user's edit.
    o.p.S092.AfterPost = [&](MemTable&) { radkuBehemStartu += o.s.zapisAltPol ? 1 : 0; };
    o.sl.StartPorizeni(false);
    // The handler holds a reference to a local counter, so it is taken off as soon as the start is
    // done and later posts cannot reach it.
    o.p.S092.AfterPost = nullptr;
    EXPECT_EQ(radkuBehemStartu, 2) << "the window's line handlers are told a start is filling the lines";
    EXPECT_FALSE(o.s.zapisAltPol);

    // Once the lines are copied, the document is an ordinary new one, so the mode falls back to
    // RezimZapis.
    EXPECT_EQ(o.s.DruhZap, RezimZapis);
    EXPECT_TRUE(o.p.S091.FieldByName("DOKLAD").isNull() || o.p.S091.FieldByName("DOKLAD").AsInt64() == 0);
    EXPECT_TRUE(o.p.S091.FieldByName("FAKTURA").isNull() || o.p.S091.FieldByName("FAKTURA").AsInt64() == 0);
    EXPECT_EQ(o.hlava("DODLIST"), "");
    EXPECT_EQ(o.hlava("DP"), "10");
    EXPECT_EQ(o.p.S091.FieldByName("DATUM").AsDate(), QDate(2024, 3, 10)) << "a copy is dated as a new document";

    MemTable& r = o.p.S092;
    // Five lines were written: A1 and B2 stay here, the cost DOPR moves to S093, and the rounding
    // and fee lines are gone.
    ASSERT_EQ(r.RecordCount(), 2);
    struct Ocek {
        const char* cislo;
        const char* mnoz;
        int tag;
        const char* tisk;
    };
    // Traced for B2: quantity 5 turns into -5, and the flag "01" is padded to "0100000000" and
    // marked in the eighth place, giving "0100000100". The tags 3 and 7 are kept, because the
    // serial numbers refer to them.
    const Ocek ocek[] = {{"A1", "-2", 3, "0000000100"}, {"B2", "-5", 7, "0100000100"}};
    r.First();
    for (const Ocek& e : ocek) {
        EXPECT_EQ(r.FieldByName("CISLO").AsString(), e.cislo);
        EXPECT_EQ(r.FieldByName("MNOZ").AsCurrency(), kc(e.mnoz)) << e.cislo;
        EXPECT_EQ(r.FieldByName("ZMENA").AsString(), "Z") << e.cislo;
        EXPECT_EQ(r.FieldByName("TISKPARAM").AsString(), e.tisk) << e.cislo;
        EXPECT_EQ(r.FieldByName("RADEVCIS").AsInteger(), e.tag) << e.cislo;
        r.Next();
    }
    MemTable& e = o.p.S096;
    ASSERT_EQ(e.RecordCount(), 3);
    e.First();
    for (const auto& [tag, cislo, mnoz] : {std::tuple{3, "SN-A", "-1"}, std::tuple{3, "SN-B", "-1"}, std::tuple{7, "SN-C", "-5"}}) {
        EXPECT_EQ(e.FieldByName("RADEVCIS").AsInteger(), tag);
        EXPECT_EQ(e.FieldByName("EVCISLO").AsString(), cislo);
        EXPECT_EQ(e.FieldByName("MNOZ").AsCurrency(), kc(mnoz));
        // The date was stored as null and has to stay null through the copy, not turn into some
        // default date.
        EXPECT_TRUE(e.FieldByName("DATZAR").isNull());
        e.Next();
    }
    EXPECT_GE(o.s.rad2, 7) << "above every tag in use";
    ASSERT_EQ(o.p.S093.RecordCount(), 1);
    o.p.S093.First();
    EXPECT_EQ(o.p.S093.FieldByName("CISLO").AsString(), "DOPR");
    // The price of the cost line stays at the positive 50 that was written.
    EXPECT_EQ(o.p.S093.FieldByName("CENA").AsCurrency(), kc("50"));
}

// A correction of a sale takes its invoice's data; a corrective tax document
// of an unpaid invoice warns; the partner's e-mail stays with the document.
TEST_F(SluzbaPohybuTest, SaleCorrectionTakesInvoiceDataAndCorrectiveDocumentWarnsOfUnpaidInvoice)
{
    polozka("A1");
    const QDate d(2024, 2, 5);
    for (int64_t doklad : {600, 601}) {
        hlava(doklad, "51", "PR", d);
        radek(doklad, "51", d, {1, "A1", "1"});
    }
    // The name is the same as the one hlava writes into the head. It is the only partner data the
    // test puts there, so the link to partner 77 depends on the two texts being equal.
    proved("insert into H031 (CISLO, NAZEV, ADRESAEMAIL, DEALER, SPLATNOST) values (77, 'Odběratel a.s.', 'nakup@odberatel.cz', '2', 14)");
    // Of 1210 nothing has been paid, so invoice 9600 must cause the warning; 9601 below is paid in
    // full and must not.
    proved("insert into H023 (FAKTURA, KNIHA, ZNAK, UCETUC, ZAUCT, VIES_DIC, VIES_NAZEV, SPECSYM, VARSYM, EMAIL, FORMAUHR,"
           " KCCELC, KCZAPL) values (9600, 3, 'NEP', '311100', 'A', 'CZ12345678', 'Odběratel', 55, 2024600, 'fa@odberatel.cz',"
           " 'P', 1210, 0)");
    proved("insert into H023 (FAKTURA, KNIHA, FORMAUHR, KCCELC, KCZAPL) values (9601, 3, 'P', 1210, 1210)");
    // Kept from before the start, because the partner's address must land in the window's state
    // and leave this global setting as it was.
    const QString mailUzivatele = TS002.MailAdr;

    Okno o;
    o.s.DruhZap = RezimOprava;
    o.s.OprDoklad = 600;
    o.sl.StartPorizeni(false);
    EXPECT_EQ(o.hlava("DOKLAD"), "600");
    // None of these values is in the stock head, which hlava wrote without them, so they can only
    // have come from invoice 9600.
    EXPECT_EQ(o.hlava("ZNAK"), "NEP");
    EXPECT_EQ(o.hlava("UCETUC"), "311100");
    EXPECT_EQ(o.hlava("ZAUCT"), "A");
    EXPECT_EQ(o.hlava("VIES_DIC"), "CZ12345678");
    EXPECT_EQ(o.hlava("VIES_NAZEV"), "Odběratel");
    EXPECT_EQ(o.hlava("SPECSYM"), "55");
    EXPECT_EQ(o.hlava("VARSYM"), "2024600");
    EXPECT_EQ(o.hlava("EMAIL"), "fa@odberatel.cz");
    // Two addresses are in play: the invoice's own goes into the head field EMAIL, and the
    // partner's goes into the state of this document.
    EXPECT_EQ(o.s.mailAdr, "nakup@odberatel.cz");
    EXPECT_EQ(TS002.MailAdr, mailUzivatele) << "the user's own address stays";
    EXPECT_EQ(o.s.S003.CisDod, 77);
    EXPECT_EQ(o.s.S003.Dealer.str(), "2");
    EXPECT_EQ(o.s.DruhZap, RezimOprava);
    EXPECT_TRUE(o.dotazy.texty.isEmpty()) << o.dotazy.texty.join("|").toStdString();

    // Both documents are started as a corrective tax document, and only the payment of their
    // invoices decides about the warning.
    for (const auto& [doklad, varovani] : {std::pair{600, true}, std::pair{601, false}}) {
        Okno k;
        k.s.DruhZap = RezimOpravnyDD;
        k.s.OprDoklad = doklad;
        k.sl.StartPorizeni(false);
        EXPECT_EQ(k.dotazy.texty.contains("POZOR ! Původní faktura dosud nebyla uhrazena !"), varovani) << doklad;
        EXPECT_EQ(k.p.S091.FieldByName("DOKLAD").AsInt64(), k.s.cisDok1) << "a new number";
        // Unlike a correction, a corrective document does not carry over the mark of the original
        // invoice, though 9600 has one. It does take over the invoice's book, 3.
        EXPECT_EQ(k.hlava("ZNAK"), "");
        EXPECT_EQ(k.hlava("KNIHAFA"), "3");
        EXPECT_EQ(k.p.S092.FieldByName("MNOZ").AsCurrency(), kc("-1"));
        // The mode stays, in contrast to the opposite copy, which turns into RezimZapis although
        // both negate the quantities.
        EXPECT_EQ(k.s.DruhZap, RezimOpravnyDD);
    }
}

// A line of 2013 without a VAT type, at the rates of 2012.
TEST_F(SluzbaPohybuTest, LineOf2013WithoutVatTypeKeepsItsOldRate)
{
    polozka("A1", "1", "2");
    polozka("B1", "1", "1");
    const QDate d(2013, 4, 2);
    hlava(700, "10", "NA", d);
    // The stored type "0" has to count as no type, just like the null on the next line.
    radek(700, "10", d, {1, "A1", "1", 0, "1", "0", "20"});
    radek(700, "10", d, {2, "B1", "1", 0, "1", nullptr, "14"});
    radek(700, "10", d, {3, "A1", "1", 0, "1", nullptr, "21"});
    Okno o;
    o.s.DruhZap = RezimOprava;
    o.s.OprDoklad = 700;
    o.sl.StartPorizeni(false);
    // The terms get 21 and 15 as valid in April 2013, while the lines below keep the 20 and 14
    // they were written with. The two must not be mixed up when a document is loaded.
    EXPECT_FLOAT_EQ(o.s.S003.DPH2, 21) << "the rates of the document's date";
    EXPECT_FLOAT_EQ(o.s.S003.DPH1, 15);
    MemTable& r = o.p.S092;
    ASSERT_EQ(r.RecordCount(), 3);
    r.First();
    // Class 2 at 20 % in 2013 gives 211. The second line, class 1 at 14 %, gives 216, and the
    // third, at the current 21 %, gets the ordinary 210.
    EXPECT_EQ(r.FieldByName("TYPDPH").AsString(), "211");
    EXPECT_EQ(r.FieldByName("SAZBADPH").AsCurrency(), kc("20"));
    r.Next();
    EXPECT_EQ(r.FieldByName("TYPDPH").AsString(), "216");
    EXPECT_EQ(r.FieldByName("SAZBADPH").AsCurrency(), kc("14"));
    r.Next();
    EXPECT_EQ(r.FieldByName("TYPDPH").AsString(), "210");
    EXPECT_EQ(r.FieldByName("SAZBADPH").AsCurrency(), kc("21")) << "the rate of 2013";
}

// The ledger holds the loaded quantity of every item; an issue list keeps none.
TEST_F(SluzbaPohybuTest, LedgerSumsTheLoadedQuantitiesOfAnItem)
{
    polozka("A1");
    polozka("B1");
    const QDate d(2024, 2, 5);
    hlava(800, "10", "NA", d);
    radek(800, "10", d, {1, "A1", "2"});
    radek(800, "10", d, {2, "B1", "4"});
    radek(800, "10", d, {3, "A1", "3"});
    // The same item in another warehouse. The ledger is kept by warehouse and item, so these 7
    // must not be added to the 2 + 3 = 5 of warehouse 1.
    radek(800, "10", d, {4, "A1", "7", 0, "1", nullptr, "21", "0000000000", 2});
    Okno o;
    o.s.DruhZap = RezimOprava;
    o.s.OprDoklad = 800;
    o.sl.StartPorizeni(false);
    EXPECT_EQ(o.sl.VratMnozPuv(1, "A1"), kc("5"));
    EXPECT_EQ(o.sl.VratMnozPuv(2, "A1"), kc("7"));
    EXPECT_EQ(o.sl.VratMnozPuv(1, "B1"), kc("4"));
    // An item that is not in the ledger gives zero, and asking for it adds no row, as the count
    // further down confirms.
    EXPECT_EQ(o.sl.VratMnozPuv(1, "C9"), kc("0"));
    EXPECT_EQ(o.sl.VratMnozDok(1, "A1"), kc("0"));
    // Updates the row that the loading made. The zero in the last argument does not overwrite the
    // loaded quantity, which is still 5 afterwards.
    o.sl.ZapisMnozDok(1, "A1", kc("1.5"), kc("0"));
    o.sl.ZapisMnozDok(3, "C9", kc("2"), kc("1"));
    EXPECT_EQ(o.sl.VratMnozDok(1, "A1"), kc("1.5"));
    EXPECT_EQ(o.sl.VratMnozPuv(1, "A1"), kc("5"));
    EXPECT_EQ(o.sl.VratMnozDok(3, "C9"), kc("2"));
    // Three rows come from the loading (A1 in warehouses 1 and 2, B1 in 1) and one from the write
    // for C9 in warehouse 3. The write for A1 reused its row.
    EXPECT_EQ(o.p.S095.RecordCount(), 4);

    hlava(801, "59", "PR", d);
    radek(801, "59", d, {1, "A1", "2"});
    Okno v;
    v.s.DruhZap = RezimOprava;
    v.s.OprDoklad = 801;
    v.sl.StartPorizeni(false);
    EXPECT_EQ(v.s.S003.DanDokl.str(), "4");
    EXPECT_EQ(v.p.S092.RecordCount(), 1);
    EXPECT_EQ(v.p.S095.RecordCount(), 0);
    // For an issue list the write is ignored as well, so the ledger stays empty and not merely
    // unfilled at the start.
    v.sl.ZapisMnozDok(1, "A1", kc("1"), kc("1"));
    EXPECT_EQ(v.p.S095.RecordCount(), 0);
}

// Nulls, an item since deleted, a short print flag: loaded with the defaults.
TEST_F(SluzbaPohybuTest, OddDocumentsLoadWithDefaults)
{
    polozka("A1");
    // All columns of the head but the number are left unset, so the start has to cope without a
    // date, a movement type and a partner.
    proved("insert into S021 (DOKLAD) values (900)");
    proved("insert into S022 (DOKLAD, RADEK, DATUM, CISLO, MNOZ, CENA) values (900, 1, '2024-02-05', 'SMAZANA', 2, 10)");
    proved("insert into S022 (DOKLAD, RADEK, DATUM, CISLO, MNOZ, CENA, TISKPARAM, SAZBADPH, RADEVCIS) "
           "values (900, 2, '2024-02-05', 'A1', 1, 10, '1', null, null)");
    // The same document is loaded both ways, because a correction must keep the stored print flags
    // while an opposite copy has to complete and mark them.
    for (int rezim : {RezimOprava, RezimKopieMinus}) {
        Okno o;
        o.s.DruhZap = rezim;
        o.s.OprDoklad = 900;
        ASSERT_NO_THROW(o.sl.StartPorizeni(false)) << rezim;
        MemTable& r = o.p.S092;
        ASSERT_EQ(r.RecordCount(), 2) << rezim;
        r.First();
        EXPECT_EQ(r.FieldByName("CISLO").AsString(), "SMAZANA");
        // A null flag is read as ten zeros; the copy then sets the eighth place.
        EXPECT_EQ(r.FieldByName("TISKPARAM").AsString(), rezim == RezimOprava ? "0000000000" : "0000000100");
        r.Next();
        // The correction leaves the one-character flag alone. The copy pads "1" to "1000000000"
        // and marks it, giving "1000000100".
        EXPECT_EQ(r.FieldByName("TISKPARAM").AsString(), rezim == RezimOprava ? "1" : "1000000100") << rezim;
        EXPECT_EQ(r.FieldByName("TYPD").AsString(), "2") << "the item's class";
        EXPECT_EQ(o.s.DruhZap, rezim == RezimOprava ? RezimOprava : RezimZapis);
    }
    // A document that is not there leaves an empty head, not a crash.
    Okno n;
    n.s.DruhZap = RezimOprava;
    n.s.OprDoklad = 12345;
    ASSERT_NO_THROW(n.sl.StartPorizeni(false));
    EXPECT_EQ(n.p.S092.RecordCount(), 0);
}

// The modes that arise after a write go on as the mode they lead to; the
// order-invoicing movement types give the default movement type.
TEST_F(SluzbaPohybuTest, ModesAfterAWriteGoOnAsTheirNextMode)
{
    struct Pripad {
        int rezim;
        bool okno24;
        int dalsi;
    };
    // The flag okno24 decides between two outcomes for RezimVydejkaMaterialu: invoicing the order
    // when it is set, plain entry when not. RezimZapis and RezimSpotreba have no follow-up mode
    // and stay as they are.
    for (const Pripad& p : {Pripad{RezimVydejkaMaterialu, true, RezimFakturaceObjednavky},
                            Pripad{RezimVydejkaMaterialu, false, RezimZapis}, Pripad{RezimPrevodkaFakturace, true, RezimPrevodkaReklamace},
                            Pripad{RezimProtidoklad, false, RezimZapis}, Pripad{RezimZapis, false, RezimZapis},
                            Pripad{RezimSpotreba, true, RezimSpotreba}}) {
        Okno o;
        o.s.DruhZap = p.rezim;
        o.s.oknoOpravy = p.okno24;
        // A leftover that the start has to clear. Each case here expects 0, the one that goes on
        // to RezimFakturaceObjednavky included.
        o.s.idRez = 5;
        o.sl.StartPorizeni(false);
        EXPECT_EQ(o.s.DruhZap, p.dalsi) << p.rezim << " " << p.okno24;
        EXPECT_EQ(o.s.zapis, p.dalsi != RezimOprava);
        EXPECT_EQ(o.s.idRez, 0) << "kept only while invoicing an order";
        EXPECT_EQ(o.p.S091.FieldByName("DOKLAD").AsInt64(), o.s.cisDok1);
    }
    for (const auto& [rezim, dp] : {std::pair{RezimPrevodkaReklamace, "81"}, std::pair{RezimFakturaceZakazky, "51"}}) {
        Okno o;
        o.s.DruhZap = rezim;
        // A saved movement type is present on purpose: these two modes prescribe their own, 81 and
        // 51, and must win over the user's 10.
        ZapisParam(TH002.CU, "S021F2DP", "10");
        o.sl.StartPorizeni(false);
        EXPECT_EQ(o.hlava("DP"), dp) << rezim;
        // Takes the saved type away again, so that the start after the loop is decided by
        // ObjPDpFakt and not by the 10.
        ZapisParam(TH002.CU, "S021F2DP", "");
    }
    // The setting is a list separated by commas, and its first entry becomes the default type of a
    // new document.
    TS001.ObjPDpFakt = QStringLiteral("52,54");
    Okno o;
    o.sl.StartPorizeni(false);
    EXPECT_EQ(o.hlava("DP"), "52");
    EXPECT_EQ(o.s.S003.DodList.str(), "1");
}

// Sale lines get their sale price back before the document discount; a
// changed line keeps its stored customer price; an export of kind 71 has the
// fixed rates.
TEST_F(SluzbaPohybuTest, SaleLinesGetTheirPricesAndExportKind71ItsRates)
{
    polozka("A1");
    const QDate d(2024, 2, 5);
    // The discount is bound as a parameter, the export kind and the note are literals. The note
    // has two lines, so the test can tell whether only the discount sentence is removed.
    hlava(650, "52", "PR", d, [](db::Query& q) { q.ParamByName("SLEVA3").setCurrency(kc("10")); }, ", SLEVA3, VYVOZ_TYP, TEXT1",
          ", :SLEVA3, '71', 'Byla Vám poskytnuta sleva 10 %\nDěkujeme'");
    radek(650, "52", d, {1, "A1", "1"});
    // The helper radek does not write ZMENA, so the line is marked as changed afterwards. The
    // check of the kept customer price 90 depends on this mark.
    proved("update S022 set ZMENA = 'Z' where DOKLAD = 650");
    // The number of decimals for the sale price. It has to be set before the start, since the
    // price worked back from the discount, 100 / 0.9 = 111.111..., is rounded to it.
    TS001.PocDmPCena = 2;
    Okno o;
    o.s.DruhZap = RezimOprava;
    o.s.OprDoklad = 650;
    o.sl.StartPorizeni(false);
    // Export kind 71 sets document type 710 and the fixed rates 10 and 20, in place of the 12 and
    // 21 that the date in 2024 would give.
    EXPECT_EQ(o.s.S003.TypDPH.str(), "710");
    EXPECT_FLOAT_EQ(o.s.S003.DPH1, 10);
    EXPECT_FLOAT_EQ(o.s.S003.DPH2, 20);
    EXPECT_EQ(o.p.S092.FieldByName("PCENA").AsCurrency(), kc("111.11")) << "100 before a discount of 10 %";
    EXPECT_EQ(o.p.S092.FieldByName("DCENA").AsCurrency(), kc("90")) << "the stored customer price";
    EXPECT_EQ(o.p.S092.FieldByName("MPCENA").AsCurrency(), kc("90")) << "a sale's card price is the line's own";
    EXPECT_EQ(o.hlava("TEXT1"), "Děkujeme") << "the discount note goes, it is written again";
}

// The currencies of the rate panel, in their order.
TEST_F(SluzbaPohybuTest, CurrenciesOfTheRatePanel)
{
    // Any rates the firm already has would get into the count and the order below.
    proved("delete from HS03");
    // UKAZAT both selects and sorts: USD with 11 comes before EUR with 12 though it is inserted
    // later, and PLN with 5 is not shown at all.
    proved("insert into HS03 (KOD, KURZ, KURZ2, UKAZAT) values ('EUR', 25.1, 25.3, 12)");
    proved("insert into HS03 (KOD, KURZ, KURZ2, UKAZAT) values ('USD', 22.5, 22.9, 11)");
    proved("insert into HS03 (KOD, KURZ, KURZ2, UKAZAT) values ('PLN', 5.8, 5.9, 5)");
    Okno o;
    o.sl.NactiHS03();
    ASSERT_EQ(o.p.HS03.RecordCount(), 2);
    o.p.HS03.First();
    EXPECT_EQ(o.p.HS03.FieldByName("MENA").AsString(), "USD");
    EXPECT_EQ(o.p.HS03.FieldByName("KURZ2").AsCurrency(), kc("22.9"));
    o.p.HS03.Next();
    EXPECT_EQ(o.p.HS03.FieldByName("MENA").AsString(), "EUR");
}

// The tables the window works with are defined.
TEST_F(SluzbaPohybuTest, TheWindowsTablesAreDefined)
{
    Okno o;
    // The whole lists are compared, so both tables must have the same fields in the same order; a
    // field added to S092 has to appear in S092F4 too.
    EXPECT_EQ(o.p.S092F4.fieldNames(), o.p.S092.fieldNames());
    // The index is the key of the quantity ledger, warehouse first and item second, matching the
    // arguments of VratMnozPuv and ZapisMnozDok.
    EXPECT_EQ(o.p.S095.indexFieldNames(), "SKLAD;CISLO");
    for (const char* f : {"KOEFMJ", "PCENABAL", "UCETPOL", "ZAPISP", "NULDC", "ZAMEKCENY", "EVIDX", "ZMNOZ", "ZMJ", "KOEFZMJ", "POS"})
        EXPECT_TRUE(o.p.S092.hasField(f)) << f;
    EXPECT_TRUE(o.p.S091.hasField("KNIHAFA"));
    EXPECT_EQ(o.p.S099.fieldNames(), o.p.S098.fieldNames());
    EXPECT_TRUE(o.p.S097.hasField("MNOZVYD"));
    EXPECT_TRUE(o.p.S094.hasField("CASTKA"));
    // This table has its one row as soon as it is defined, without any start.
    EXPECT_EQ(o.p.U161.RecordCount(), 1);
    EXPECT_TRUE(o.p.U161.hasField("EET_PLATCERT"));
    // An exact comparison, unlike the hasField checks above: an extra column or another order
    // fails here.
    EXPECT_EQ(o.p.HS03.fieldNames(), (QStringList{"MENA", "KURZ", "KURZ2"}));
}

TEST(RezimyPohybu, WhichModesWriteAndWhichWorkOnAWrittenDocument)
{
    // The modes are given as plain numbers, so renumbering the constants makes this test fail. Of
    // the modes tried, only 2 does not write.
    for (int r : {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 22}) EXPECT_TRUE(ZapisRezimu(r)) << r;
    EXPECT_FALSE(ZapisRezimu(2));
    // The two properties overlap: 4, 5, 7, 8, 10 and 11 both write and work on a written document,
    // 2 only works on one, and the modes of the next line only write.
    for (int r : {2, 4, 5, 7, 8, 10, 11}) EXPECT_TRUE(RezimOpravy(r)) << r;
    for (int r : {1, 6, 9, 12, 21, 22}) EXPECT_FALSE(RezimOpravy(r)) << r;
}

} // namespace sluzba_test
