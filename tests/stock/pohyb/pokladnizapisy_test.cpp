// The stock cash journal's rows of a written stock document on a fresh firm:
// the sale row of the open statement (cash, card, foreign currency,
// commission goods, a correction's time), the cash advance, the payment of a
// cash invoice by the stock parameter's four ways (mirrored into the next
// year's database), a cash series that gives no number; and the emptying of
// the document's memory.
#include <QDate>
#include <memory>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "stock/pohyb/pokladnizapisy.h"
#include "support/castky.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace pokladnizapisy_test {

using namespace stock::pohyb;
using testsupport::kc;

// The second firm's file stands for the next year's database. SetUp connects `dalsi` to it, and
// the mirroring test compares its rows with this year's.
testsupport::VolbyInstalace sDalsimRokem()
{
    testsupport::VolbyInstalace v;
    v.druhaFirmaSoubor = QStringLiteral("dalsi.fdb");
    return v;
}

// A case sets up the head in `p.S091`, the parameter records and the window state `s`, runs one
// writer through `zapis`, then reads the tables back as text. The writer gets its input from those
// shared places and not from arguments, so a value left by one case reaches the next unless it is
// set again.
class PokladniZapisyTest : public firmatest::FirmaTest {
protected:
    // Both settings belong in the constructor, because gtest calls SetUp only after it and the
    // base SetUp works from them.
    PokladniZapisyTest() : FirmaTest(sDalsimRokem()) { sSystemem = true; }

    PametOkna p;
    StavPohybu s;
    TDotazyBezObsluhy dotazy;
    db::Database dalsi;

    void SetUp() override
    {
        FirmaTest::SetUp();
        // The parameter records are globals that outlive a test. Fresh ones keep the payment and
        // rounding settings of one test out of the next.
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        TU001 = TU001Rec{};
        // These three values come back at the end of each expected journal row: "|1|2|4" is KNIHA
        // 1, UZEL 2, CU 4.
        TH002.CU = 4;
        TH002.Uzel = 2;
        TS002.KnihaSPok = 1;
        // A firm made by the program gets its number series so.
        inst.h02().NastavNovouDB();
        {
            db::Transaction tr(dm.pFIBDBData);
            tr.start();
            // The tables of `p` get their fields here, so this must come before `hlava` below,
            // which fills S091.
            DefinujPametOkna(tr, p);
            tr.commit();
        }
        dalsi.connect({}, druhaFirma->path(), testsupport::dbUser(), testsupport::dbPassword());
        hlava({});
    }
    void TearDown() override
    {
        dalsi.disconnect();
        FirmaTest::TearDown();
    }

    // The head of a written cash sale: document 501, receipt 9001, 100.00 CZK;
    // then the values a case changes.
    void hlava(const std::vector<std::pair<const char*, QVariant>>& pole)
    {
        MemTable& h = p.S091;
        // Emptying first keeps exactly one head, so a test may call this as often as it likes.
        h.EmptyTable();
        h.Append();
        h.FieldByName("DOKLAD").setAsInteger(501);
        h.FieldByName("FAKTURA").setAsInteger(9001);
        h.FieldByName("NAZEVDO").setAsString(QString::fromUtf8("Odběratel s.r.o."));
        h.FieldByName("DATUM").setAsDate(QDate(2024, 3, 10));
        h.FieldByName("FAKTCELK").setAsCurrency(kc("100"));
        h.FieldByName("KCCELC").setAsCurrency(kc("100"));
        h.FieldByName("KURZ").setAsCurrency(kc("1"));
        h.FieldByName("KODOZ").setAsInteger(0);
        // The changes go in after the defaults and before the post, so a case names only what
        // differs. A case that changes FAKTCELK alone still has KCCELC 100, which shows which of
        // the two a writer reads.
        for (const auto& [n, v] : pole) h.FieldByName(QLatin1String(n)).setValue(v);
        h.Post();
    }

    // One write: this year's transaction and, when `dalsiRok`, the next
    // year's, both committed when the work returns, neither when it throws.
    void zapis(const std::function<void(KontextZapisu&)>& prace, bool dalsiRok = false)
    {
        db::Transaction tr(dm.pFIBDBData);
        // When `prace` throws, the commits below are skipped and the guards end the transactions.
        // The refusal tests rely on this to find the tables empty.
        db::TransactionGuard g(tr);
        std::unique_ptr<db::Transaction> tr2;
        std::optional<db::TransactionGuard> g2;
        if (dalsiRok) {
            tr2 = std::make_unique<db::Transaction>(dalsi);
            g2.emplace(*tr2);
        }
        // Without `dalsiRok` the last pointer is null, and the writer has this year's transaction
        // only.
        KontextZapisu k{p, s, dotazy, tr, tr2.get()};
        prace(k);
        g.commit();
        if (g2) g2->commit();
    }

    QStringList deniku() const
    {
        // The columns stand in the order of the expected strings, and the whole table is returned.
        // Cases therefore delete S017 first, and an extra row fails the comparison just as a wrong
        // one does.
        return testsupport::orezaneRadky(
            dm.pFIBDBData,
            "select VYPIS, TYP, DOKLAD, FAKTURA, POZNAMKA, TRZBY, TRZBYK, OSTPRIJMY, KOMISNAKUP, KNIHA, UZEL, CU"
            " from S017 order by ID");
    }
    QStringList radky(db::Database& d, const char* sql) { return testsupport::orezaneRadky(d, QString::fromUtf8(sql)); }
    // Only reads the series' current number and reserves nothing, so a test can ask beforehand
    // which number a writer will take, or afterwards whether the series moved.
    int64_t dalsiCislo(const char* typ) { return cislo(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = '%1' and KOD = 1").arg(QLatin1String(typ))); }
};

TEST_F(PokladniZapisyTest, TheSaleRowOfTheOpenStatementByPaymentCurrencyAndCommission)
{
    struct Pripad {
        const char* jmeno;
        std::vector<std::pair<const char*, QVariant>> hlava;
        // Decimal places for a cash sale, going into TS001.ZaProdH: 2 is the heller, 0 whole
        // crowns, -1 tens. EUR 10.33 at 25.50 is 263.415 CZK, which gives 260 in cash at -1, while
        // the same sum by card gives 263.42 although the setting is 0.
        int zaProdH;
        const char* trzby;
        const char* trzbyK;
        const char* komis;
    };
    // TRZBY takes cash and TRZBYK cards. Either KODOZ 901 or payment form K makes the sale a card
    // sale. Commission goods leave the takings for their own column: 300 with 100 of commission
    // gives 200 and 100.
    const std::vector<Pripad> pripady = {
        {"cash 100.00", {}, 2, "100", "0", "0"},
        {"card 1 234.50", {{"KODOZ", 901}, {"FAKTCELK", QVariant::fromValue(kc("1234.5"))}}, 0, "0", "1234.5", "0"},
        {"EUR 10.00 at 25.50 to whole crowns",
         {{"KURZ", QVariant::fromValue(kc("25.5"))}, {"FAKTCELK", QVariant::fromValue(kc("10"))}}, 0, "255", "0", "0"},
        {"EUR 10.33 at 25.50 to tens", 
         {{"KURZ", QVariant::fromValue(kc("25.5"))}, {"FAKTCELK", QVariant::fromValue(kc("10.33"))}}, -1, "260", "0", "0"},
        {"EUR by card to the heller",
         {{"KODOZ", 901}, {"KURZ", QVariant::fromValue(kc("25.5"))}, {"FAKTCELK", QVariant::fromValue(kc("10.33"))}}, 0, "0", "263.42", "0"},
        {"payment form K is a card",
         {{"FORMAUHR", QStringLiteral("K")}, {"FAKTCELK", QVariant::fromValue(kc("4.84"))}}, 0, "0", "4.84", "0"},
        {"commission goods of 100 in 300",
         {{"FAKTCELK", QVariant::fromValue(kc("300"))}, {"KOMISNAKUP", QVariant::fromValue(kc("100"))}}, 2, "200", "0", "100"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        proved("delete from S017");
        hlava(c.hlava);
        TS001.ZaProdH = int16_t(c.zaProdH);
        TS001.ZaProdK = 0;   // a card is charged to the heller whatever this says
        s.S003.Vypis = 7;
        zapis([](KontextZapisu& k) { ZapisTrzbuDoDeniku(k); });
        EXPECT_EQ(deniku(), QStringList{QStringLiteral("7|PR|501|9001|") + QString::fromUtf8("Odběratel s.r.o.|") + c.trzby
                                        + "|" + c.trzbyK + "|0|" + c.komis + "|1|2|4"});
    }
}

TEST_F(PokladniZapisyTest, WithoutAnOpenStatementTheSaleLeavesNoRow)
{
    for (int64_t vypis : {int64_t(0), int64_t(-1)}) {
        s.S003.Vypis = vypis;
        zapis([](KontextZapisu& k) { ZapisTrzbuDoDeniku(k); });
    }
    EXPECT_TRUE(deniku().isEmpty());

    // A foreign total whose CZK value no amount holds refuses the write.
    hlava({{"KURZ", QVariant::fromValue(kc("25.5"))}, {"FAKTCELK", QVariant::fromValue(kc("90000000000000"))}});
    // An open statement is needed again: with the -1 left by the loop the writer would leave no
    // row anyway, and the refusal would not be reached. The total is a valid amount by itself, but
    // times 25.5 it is 2 295 000 000 000 000.
    s.S003.Vypis = 7;
    EXPECT_THROW(zapis([](KontextZapisu& k) { ZapisTrzbuDoDeniku(k); }), TOdmitnutiUkonu);
    EXPECT_TRUE(deniku().isEmpty());
}

TEST_F(PokladniZapisyTest, ACorrectionOnTheSameDayKeepsTheRowsTimeOnAnotherDayTakesNow)
{
    s.S003.Vypis = 3;
    s.DruhZap = RezimOprava;
    // The same day as the head's DATUM, so the row keeps 8:15:30.
    s.puvDatum = QDateTime(QDate(2024, 3, 10), QTime(8, 15, 30));
    zapis([](KontextZapisu& k) { ZapisTrzbuDoDeniku(k); });
    EXPECT_EQ(radky(dm.pFIBDBData, "select DATUM from S017"), QStringList{"10.03.2024 8:15:30"});

    proved("delete from S017");
    // One day before the head's date. The row still takes its date from the head, 10 March, but
    // its time from the clock.
    s.puvDatum = QDateTime(QDate(2024, 3, 9), QTime(8, 15, 30));
    const QTime pred = programtime::timeOfDay();
    zapis([](KontextZapisu& k) { ZapisTrzbuDoDeniku(k); });
    db::Transaction tr(dm.pFIBDBData);
    db::Query q(tr, QStringLiteral("select DATUM from S017"));
    q.ExecQuery();
    const QDateTime cas = q.field(0).AsDateTime();
    EXPECT_EQ(cas.date(), QDate(2024, 3, 10));
    // Allows for fractions of a second. If `pred` was 10:20:30.700, it is cut to 10:20:30.000, and
    // a stored 10:20:30 plus one second passes.
    EXPECT_GE(cas.time().addSecs(1), pred.addMSecs(-pred.msec()));
}

TEST_F(PokladniZapisyTest, TheAdvanceTakesAStatementAndAReservedReceiptNumber)
{
    const int64_t vypis = dalsiCislo("PD");
    const int64_t px = dalsiCislo("PX");
    ASSERT_GT(vypis, 0);
    ASSERT_GT(px, 0);
    struct Pripad {
        const char* danDokl;
        const char* poznamka;
    };
    const Pripad pripady[] = {
        {"2", "Uhrazena záloha-doklad č.501, Odběratel s.r.o."},
        {"1", "Uhrazena záloha-faktura č.9001, Odběratel s.r.o."},
    };
    // Each advance uses up one receipt number, so the second case expects `px` + 1. The statement
    // number stays the same in both.
    int64_t cekane = px;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.danDokl);
        proved("delete from S017");
        // Chooses what the note names: "2" the stock document 501, "1" the invoice 9001.
        s.S003.DanDokl = c.danDokl;
        s.zalohaDL = kc("250.5");
        zapis([](KontextZapisu& k) { ZapisUhraduZalohy(k); });
        EXPECT_EQ(s.zapisDokladu.cisDokAko, cekane);
        EXPECT_EQ(deniku(), QStringList{QString::number(vypis) + "|OP|9001|" + QString::number(cekane) + "|"
                                        + QString::fromUtf8(c.poznamka) + "|0|0|250.5|0|1|2|4"});
        EXPECT_EQ(cislo(QStringLiteral("select count(*) from H016 where TYP = 'PX' and KOD = 1 and CISDOK = %1").arg(cekane)), 1);
        ++cekane;
    }
    EXPECT_EQ(dalsiCislo("PD"), vypis) << "the open statement is not reserved";

    // A long name is cut to the note's fifty characters.
    hlava({{"NAZEVDO", QString(40, QLatin1Char('N'))}});
    // DanDokl is still "1" from the last case, so the uncut note would have 32 characters before
    // the name and 72 in all.
    proved("delete from S017");
    zapis([](KontextZapisu& k) { ZapisUhraduZalohy(k); });
    EXPECT_EQ(radky(dm.pFIBDBData, "select char_length(POZNAMKA) from S017"), QStringList{"50"});
}

TEST_F(PokladniZapisyTest, TheCashInvoicePaymentFollowsTheStockParameterInBothYears)
{
    struct Pripad {
        const char* jmeno;
        // UhradaFVH 1 and 3 write the journal row, and the payment row only if FVUhradaH is 1.
        // With 2 and 4 the payment is written without a journal row, even when FVUhradaH is 0 as
        // in the case of 2. With 5 neither is written, but the receipt number and the H074 text
        // still are.
        int uhradaFVH, fvUhradaH;
        bool radekDeniku, platba;
    };
    const Pripad pripady[] = {
        {"1 without the accounting payment", 1, 0, true, false},
        {"1 with the accounting payment", 1, 1, true, true},
        {"3 with the accounting payment", 3, 1, true, true},
        {"2 pays without a journal row", 2, 0, false, true},
        {"4 pays without a journal row", 4, 1, false, true},
        {"5 leaves the history alone", 5, 1, false, false},
    };
    // FAKTCELK stays 100, so the 1210.5 expected below can only come from KCCELC.
    hlava({{"KCCELC", QVariant::fromValue(kc("1210.5"))}});
    const QString vypis = QString::number(dalsiCislo("PD"));
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        for (db::Database* d : {&dm.pFIBDBData, &dalsi})
            for (const char* t : {"S017", "H073", "H074"}) testsupport::proved(*d, QStringLiteral("delete from %1").arg(QLatin1String(t)));
        TS001.UhradaFVH = int16_t(c.uhradaFVH);
        TU001.FVUhradaH = int16_t(c.fvUhradaH);
        // Cleared so that a number left by the previous case cannot pass the check below.
        s.zapisDokladu.cisDokUhr = 0;
        zapis([](KontextZapisu& k) { ZapisUhraduFaktury(k, true); }, true);
        const QString px = QString::number(s.zapisDokladu.cisDokUhr);
        EXPECT_GT(s.zapisDokladu.cisDokUhr, 0);

        EXPECT_EQ(deniku(), c.radekDeniku ? QStringList{vypis + "|OP|9001|" + px + "|" + QString::fromUtf8("Úhrada FV 9001 Odběratel s.r.o.")
                                                        + "|0|0|1210.5|0|1|2|4"}
                                          : QStringList{});
        // The text names the statement only when a journal row was written to it.
        const QStringList platba =
            c.platba ? QStringList{"9001|SK|" + px + "|1|10.03.2024|1210.5|0|CZK|1|1|" + QString::fromUtf8("Úhrada - 1210,5 Kč")
                                   + (c.radekDeniku ? " - výpis " + vypis : QString()) + "|4"}
                     : QStringList{};
        const QStringList historie = {"9001|" + QString::fromUtf8("Zápis úhrady faktury s formou úhrady \"H\" (sklad - pohyb zásob)") + "|4"};
        const char* h073 = "select FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA, KURZ, KOEFKURZU, TEXT, CU from H073";
        const char* h074 = "select FAKTURA, TEXT, CU from H074";
        EXPECT_EQ(radky(dm.pFIBDBData, h073), platba);
        EXPECT_EQ(radky(dalsi, h073), platba) << "mirrored";
        EXPECT_EQ(radky(dm.pFIBDBData, h074), historie);
        EXPECT_EQ(radky(dalsi, h074), historie) << "mirrored";
        EXPECT_TRUE(radky(dalsi, "select ID from S017").isEmpty()) << "the journal is this year's only";
    }
}

TEST_F(PokladniZapisyTest, ACashSeriesThatGivesNoNumberStopsTheWriteWithNothingWritten)
{
    // With 1 and 1 a successful invoice payment would write both the journal and the payment row,
    // so the zero counts below mean something.
    TS001.UhradaFVH = 1;
    TU001.FVUhradaH = 1;
    struct Pripad {
        const char* jmeno;
        const char* sql;
    };
    const Pripad pripady[] = {
        {"no receipt series", "delete from H015 where TYPKNIHY = 'PX'"},
        {"the statement series used up", "update H015 set AKTCISLO = MAXCISLO + 1 where TYPKNIHY = 'PD'"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        // Restores the number series the previous case deleted or used up, so that each case has
        // one broken series only.
        inst.h02().NastavNovouDB();
        proved(QString::fromUtf8(c.sql));
        for (auto prace : std::vector<std::function<void(KontextZapisu&)>>{
                 [](KontextZapisu& k) { ZapisUhraduFaktury(k, false); }, [](KontextZapisu& k) { ZapisUhraduZalohy(k); }}) {
            s.zalohaDL = kc("10");
            EXPECT_THROW(zapis(prace), TOdmitnutiUkonu);
        }
        EXPECT_EQ(cislo("select count(*) from S017"), 0);
        EXPECT_EQ(cislo("select count(*) from H073"), 0);
        EXPECT_EQ(cislo("select count(*) from H074"), 0);
        // In each case the other series still works, so this also shows that no number taken from
        // it stays reserved.
        EXPECT_EQ(cislo("select count(*) from H016 where TYP in ('PX', 'PD')"), 0);
        odpovedi.clear();
    }
}

// ---- the emptying

TEST_F(PokladniZapisyTest, EmptyingPostsAHalfEnteredLineFirstThenEmptiesEverything)
{
    struct Pripad {
        const char* jmeno;
        bool odmitnout;   // the line's post refuses it
        bool vlozeni;     // the line is being inserted (else edited)
    };
    const Pripad pripady[] = {
        {"a new line being typed", false, true},
        {"a line being edited", false, false},
        {"a line whose post refuses it", true, true},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        // The emptying leaves S092 closed, so every case after the first has to open it again.
        if (!p.S092.isActive()) p.S092.Open();
        // A posted line "A" comes first, so that the edited case has a row to edit. The
        // half-entered value is "B" in all cases.
        p.S092.Append();
        p.S092.FieldByName("CISLO").setAsString("A");
        p.S092.Post();
        if (c.vlozeni) p.S092.Append();
        else p.S092.Edit();
        p.S092.FieldByName("CISLO").setAsString("B");
        p.S096.Append();
        p.S096.FieldByName("EVCISLO").setAsString("E1");
        p.S096.Post();
        QStringList videno;
        // Set only after the posts above, so it sees just the post made by the emptying. A refusal
        // must neither escape nor stop the tables from being emptied.
        p.S092.BeforePost = [&](MemTable& t) {
            if (c.odmitnout) throw MemTableAbort();
            videno << t.TextPole("CISLO");
        };
        EXPECT_NO_THROW(VyprazdniPametDokladu(p, s));
        // The handler refers to `videno` and `c` of this pass, so it must be gone before the next
        // pass posts its line "A".
        p.S092.BeforePost = nullptr;
        EXPECT_EQ(videno, c.odmitnout ? QStringList{} : QStringList{"B"});
        EXPECT_FALSE(p.S092.isActive());
        EXPECT_EQ(p.S092.RecordCount(), 0);
        EXPECT_TRUE(p.S091.IsEmpty());
        EXPECT_TRUE(p.S096.IsEmpty());
        EXPECT_TRUE(p.S091.isActive()) << "the head's definition stays for the next document";
        // Gives the next case a head to empty. This works without defining the table again,
        // because S091 stayed active.
        hlava({});
    }
    // An emptied document empties again without a word.
    EXPECT_NO_THROW(VyprazdniPametDokladu(p, s));
}

} // namespace pokladnizapisy_test
