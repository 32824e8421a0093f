// The invoices a cash document pays, as the cash services find them on a firm
// database and fill a line from them: a value typed into a line's invoice or
// symbol cell lists what is still open together with that invoice, narrowed
// by the partner's name or contract; the list stands on the nearest invoice;
// a symbol typed into a line is digits or "+" and a contract; and a
// single-entry firm takes the VAT of the tax records and the posting kind by
// the invoice's origin.
#include <gtest/gtest.h>
#include "accounting/pokladny/fakturypokladny.h"
#include "platform/db/database.h"
#include "shared/firmatest.h"
#include "support/castky.h"
#include "support/prostredi.h"

namespace faktury_sluzba_test {

using testsupport::kc;

// Holds two partners and five invoices on a firm database, seeded afresh before each test. The
// tests using it search through najdi and compare the numbers returned, so a changed row here
// shifts the expected lists of the case table below.
class FakturyUhrady : public firmatest::FirmaTest {
protected:
    void SetUp() override
    {
        FirmaTest::SetUp();
        db::Database& d = dm.pFIBDBData;
        testsupport::vloz(d, "H031", {{"NAZEV", "ALFA"}, {"NAZEV1", "Alfa s.r.o."}, {"SMLOUVA", "S-77"}});
        testsupport::vloz(d, "H031", {{"NAZEV", "BETA"}, {"NAZEV1", "Beta a.s."}, {"SMLOUVA", "S-88"}});
        // Issued: 101 open, 102 paid, 103 open of another firm; received: 201 open, 202 paid.
        const struct {
            const char* tabulka;
            // The symbols differ from the invoice numbers, so a search for 5102 can only hit
            // through VARSYM and one for 102 only through FAKTURA.
            qlonglong faktura, varsym;
            const char* nazev;
            // Open means something is left to pay: 103 owes 700 - 100 = 600 and counts as open
            // though partly paid, while 102 has 500 - 500 = 0 left.
            int celkem, zaplaceno;
        } f[] = {{"H023", 101, 5101, "ALFA", 1000, 0},  {"H023", 102, 5102, "ALFA", 500, 500},
                 {"H023", 103, 5103, "BETA", 700, 100}, {"H021", 201, 6201, "ALFA", 300, 0},
                 {"H021", 202, 6202, "BETA", 400, 400}};
        for (const auto& r : f)
            testsupport::vloz(d, r.tabulka,
                              {{"FAKTURA", r.faktura}, {"KNIHA", 1}, {"NAZEV", r.nazev}, {"VARSYM", r.varsym},
                               {"KCCELC", r.celkem}, {"KRCM", 0}, {"KCZAPL", r.zaplaceno}, {"KURZ", 1}, {"MENA", "CZK"},
                               {"UCETUC", "311000"}});
    }

    // Runs one search and returns just the invoice numbers, in the order the service listed them.
    // A caller that wants the error text passes chyba; null skips it.
    QList<qlonglong> najdi(bool vydane, const pokl::HledaniFaktur& h, QString* chyba = nullptr)
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        const pokl::SeznamFaktur s = pokl::NactiFaktury(tr, vydane, h);
        if (chyba) *chyba = s.chyba;
        QList<qlonglong> r;
        for (const auto& f : s.faktury) r << f.faktura;
        return r;
    }
};

TEST_F(FakturyUhrady, ALineCellListsTheOpenInvoicesAndTheOneTyped)
{
    // Rezim 1 works by invoice number, 2 by symbol. The expected lists are compared with their
    // order, not as sets.
    const struct {
        const char* nazev;
        bool vydane;
        int rezim;
        // The typed value, read as a number or a symbol according to rezim. It adds a matching
        // invoice even when paid; 0 matches none of the seeded ones and nullopt stands for nothing
        // typed.
        std::optional<int64_t> nebo;
        const char* firma;
        // The seeded invoices carry no contract themselves, so S-88 has to lead through the
        // partner BETA in H031 to invoice 103.
        const char* smlouva;
        QList<qlonglong> ocekavane;
    } pripady[] = {
        {"open issued ones by number", true, 1, 0, "", "", {101, 103}},
        {"a paid one typed is listed too", true, 1, 102, "", "", {101, 102, 103}},
        {"open ones by symbol", true, 2, std::nullopt, "", "", {101, 103}},
        {"a paid one's symbol typed", true, 2, 5102, "", "", {101, 102, 103}},
        {"the name edit narrows the list", true, 1, 102, "alf", "", {101, 102}},
        {"a contract names the partner", true, 2, std::nullopt, "", "S-88", {103}},
        {"received invoices", false, 1, 202, "", "", {201, 202}},
        {"a name without invoices", false, 2, std::nullopt, "GAMA", "", {}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        pokl::HledaniFaktur h;
        h.rezim = c.rezim;
        // Set for every case, so the paid 102 and 202 can get into a list only through nebo.
        h.jenOtevrene = true;
        h.nebo = c.nebo;
        h.nazevObsahuje = QString::fromUtf8(c.firma);
        h.smlouva = QString::fromUtf8(c.smlouva);
        QString chyba;
        // A search that finds nothing, like the one for GAMA, is an empty list and not an error.
        EXPECT_EQ(najdi(c.vydane, h, &chyba), c.ocekavane);
        EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    }
}

TEST_F(FakturyUhrady, TextsBoundAsValuesFindNothingElse)
{
    // A quote in the name is a value, not a part of the statement.
    pokl::HledaniFaktur h;
    h.rezim = 1;
    h.jenOtevrene = true;
    // Pasted into the statement, this would close the literal and add a condition true for every
    // row, and the open invoices 101 and 103 would come back.
    h.nazevObsahuje = QStringLiteral("' or '1'='1");
    EXPECT_TRUE(najdi(true, h).isEmpty());
    // The name must go first, or it would keep the list empty by itself and the contract below
    // would prove nothing.
    h.nazevObsahuje.clear();
    h.smlouva = QStringLiteral("x') or ('1'='1");
    EXPECT_TRUE(najdi(true, h).isEmpty());
}

// Rezim picks the compared field, number or symbol. The result is the first row whose value is not
// below the one sought, or the last row when all are below.
TEST(PoziceFaktury, TheNearestNotBelowOrTheLast)
{
    std::vector<pokl::FakturaKUhrade> f(3);
    f[0].faktura = 10, f[0].varSym = 7;
    f[1].faktura = 20, f[1].varSym = 8;
    f[2].faktura = 30, f[2].varSym = 9;
    // By number, 15 falls between 10 and 20 and gives row 1, while 99 is past the end and gives
    // row 2. By symbol, 9 is row 2; compared with the numbers it would give row 0.
    const struct {
        int rezim;
        int64_t hodnota;
        int radek;
    } pripady[] = {{1, 20, 1}, {1, 15, 1}, {1, 1, 0}, {1, 99, 2}, {2, 9, 2}, {2, 1, 0}};
    for (const auto& c : pripady) EXPECT_EQ(pokl::PoziceFaktury(f, c.rezim, c.hodnota), c.radek) << c.rezim << " " << c.hodnota;
    // An empty list has no row to stand on, hence -1 and not 0.
    EXPECT_EQ(pokl::PoziceFaktury({}, 1, 5), -1);
}

TEST(ChybaVarSymRadku, DigitsOrAContract)
{
    // Ten digits pass and eleven do not. A lone "+" is accepted here, as the contract is not
    // looked up at this point. The last text consists of digits outside ASCII, which a general
    // Unicode digit test would let through.
    const std::pair<const char*, bool> pripady[] = {
        {"", true}, {"1234567890", true}, {"+S-77", true}, {"+", true},
        {"12345678901", false}, {"12a", false}, {"1 2", false}, {"١٢", false},
    };
    for (const auto& [text, lze] : pripady)
        EXPECT_EQ(pokl::ChybaVarSymRadku(QString::fromUtf8(text)).isEmpty(), lze) << text;
}

TEST(VyplnRadekFakturou, ASingleEntryFirmTakesTheTaxRecordsVATAndTheKindByOrigin)
{
    // The kinds 15 and 11 differ so that the result shows which setting was used: origin U takes
    // dpU, S takes dpS, even when that is empty.
    const struct {
        const char* nazev;
        bool jednoduche;
        bool vydane;
        const char* puvod;
        const char* zaplaceno;
        const char* dpU;
        const char* dpS;
        const char* kcdphpd;
        const char* dp;
        bool novy;          // the line still counts as untouched
    } pripady[] = {
        {"double-entry: nothing of the tax records", false, true, "U", "0", "15", "11", "0", "", true},
        {"accounting origin", true, true, "U", "0", "15", "11", "210.00", "15", false},
        {"stock origin", true, true, "S", "0", "15", "11", "210.00", "11", false},
        {"stock origin without its kind", true, true, "S", "0", "15", "", "210.00", "", false},
        {"a paid part: no VAT again", true, true, "U", "100", "15", "11", "0", "15", false},
        {"a received invoice keeps the kind", true, false, "", "0", "15", "11", "210.00", "", false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        pokl::FakturaKUhrade f;
        f.faktura = 101;
        f.varSym = 101;
        f.nazev = QStringLiteral("ALFA");
        f.kcCelC = kc("1210");
        f.kcZapl = kc(c.zaplaceno);
        // Worked out by hand because no search fills this record: 1210 - 100 leaves 1110 in the
        // partly paid case, otherwise the full 1210.
        f.kcNezapl = f.kcCelC - f.kcZapl;
        f.kcDPH = kc("210");
        f.kurz = kc("1");
        f.puvod = QString::fromUtf8(c.puvod);
        f.ucetUc = QStringLiteral("311000");
        doklad::RadekPokladny r;
        pokl::UhradaNastaveni n;
        n.jednoduche = c.jednoduche;
        n.dpU = QString::fromUtf8(c.dpU);
        n.dpS = QString::fromUtf8(c.dpS);
        // P goes with issued and V with received invoices, which keeps the amount positive; a
        // crossed pair is a refund with a negative amount.
        pokl::VyplnRadekFakturou(r, f, c.vydane, c.vydane ? QLatin1Char('P') : QLatin1Char('V'), true, true, n);
        EXPECT_EQ(r.kcbd, f.kcNezapl);
        EXPECT_EQ(r.kcdphpd, kc(c.kcdphpd));
        EXPECT_EQ(r.dp, QString::fromUtf8(c.dp));
        EXPECT_EQ(r.novyRadek, c.novy);
    }
    // Amounts not taken leave the tax records' VAT and the kind as they were.
    doklad::RadekPokladny r;
    // These values all differ from those of the invoice below (999, 100 and kind 15), so any
    // overwriting would show.
    r.kcbd = kc("50");
    r.kcdphpd = kc("5");
    r.dp = QStringLiteral("20");
    pokl::FakturaKUhrade f;
    f.faktura = 7;
    f.kcNezapl = kc("999");
    f.kcDPH = kc("100");
    f.kurz = kc("1");
    f.puvod = QStringLiteral("U");
    pokl::UhradaNastaveni n;
    n.jednoduche = true;
    n.dpU = QStringLiteral("15");
    pokl::VyplnRadekFakturou(r, f, true, QLatin1Char('P'), false, false, n);
    EXPECT_EQ(r.kcbd, kc("50"));
    EXPECT_EQ(r.kcdphpd, kc("5"));
    EXPECT_EQ(r.dp, QStringLiteral("20"));
    // The invoice itself is still taken over; only the amounts and the kind stay behind.
    EXPECT_EQ(r.faktura, 7);
}

} // namespace faktury_sluzba_test
