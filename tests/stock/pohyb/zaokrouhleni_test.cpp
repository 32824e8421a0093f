// The line VAT completion before a line is written (VAT class, type, rate
// and the written price pair under the partner's terms), and the rounding
// line of a sale on a fresh firm: its band, its price pair, the rounding item
// made once, and a rounding item that cannot be made.
#include <QDate>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/records/tu001.h"
#include "stock/pohyb/zaokrouhleni.h"
#include "support/castky.h"
#include "support/prostredi.h"

namespace zaokrouhleni_test {

using namespace stock::pohyb;
using testsupport::kc;

// Checks two steps that shape a stock line in memory: DoplnDPHPolozky settles the line's VAT type,
// class, rate and price pair, and ZapisPolZaok appends the rounding line ZAOK to S092. The fixture
// prepares the tables in p and the state in s. A test sets the document's terms in s.S003 and, for
// rounding, the band amounts in S091, runs the step and compares the line as one string built by
// radek. Messages collect in dotazy.texty. A rounding line passes both steps, first ZapisPolZaok
// and then the completion, so the two have to agree on what a finished line looks like.
class ZaokrouhleniTest : public firmatest::FirmaTest {
protected:
    PametOkna p;
    StavPohybu s;
    TDotazyBezObsluhy dotazy;
    // TypyCenSDPH is a program-wide setting; the value found at the start is kept here so that
    // TearDown can put it back.
    QString puvodniTypy;

    void SetUp() override
    {
        FirmaTest::SetUp();
        // TU001 is global too and is reset whole, or the rounding accounts set by one test would
        // reach the next one.
        TU001 = TU001Rec{};
        TH002.CU = 4;
        TH002.DPH1 = 12;
        TH002.DPH2 = 21;
        TH002.DPH3 = 10;
        puvodniTypy = TypyCenSDPH;
        // Price types 5 and 2 count as prices with VAT; any other type, such as the "1" set below,
        // is a price without it.
        TypyCenSDPH = QStringLiteral("5,2");
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        DefinujPametOkna(tr, p);
        tr.commit();
        // One posted head row, so that pasma has a record to edit.
        p.S091.Append();
        p.S091.Post();
        s.S003.TypCeny = "1";
        s.S003.DPH1 = 12;
        s.S003.DPH2 = 21;
        s.S003.DPH3 = 10;
    }
    void TearDown() override
    {
        TypyCenSDPH = puvodniTypy;
        FirmaTest::TearDown();
    }

    // Sets the head's amounts for the three VAT bands, from which the rounding step picks its
    // band: 12, 63 and 0 give the standard class 2, while three zeros give class 9 without VAT.
    void pasma(const char* dph1, const char* dph2, const char* dph3)
    {
        p.S091.Edit();
        p.S091.FieldByName("KCDPH1").setAsCurrency(kc(dph1));
        p.S091.FieldByName("KCDPH2").setAsCurrency(kc(dph2));
        p.S091.FieldByName("KCDPH3").setAsCurrency(kc(dph3));
        p.S091.Post();
    }
    // The line as its written columns: type, class, rate, price, price with VAT.
    QString radek() const
    {
        // CISLO comes first, so a line without an item number gives a string that starts with the
        // separator. Amounts print with four decimals, which shows how far they were rounded:
        // 41.322 reads 41.3220.
        const MemTable& r = p.S092;
        return QStringList{r.TextPole("CISLO").trimmed(), r.TextPole("TYPDPH").trimmed(), r.TextPole("TYPD").trimmed(),
                           r.CastkaPole("SAZBADPH").toString(), r.CastkaPole("PCENA").toString(),
                           r.CastkaPole("PCENAD").toString()}
            .join('|');
    }
};

TEST_F(ZaokrouhleniTest, TheLineTakesItsVatClassRateAndPricePairFromTheTerms)
{
    // typDoklad and typCeny go into the state as the document's terms, the next four fields into
    // the line. The expected text leaves out the item number, hence the separator put before it in
    // the comparison.
    struct Pripad {
        const char* jmeno;
        const char* typDoklad;   // S003.TypDPH
        const char* typCeny;
        const char* typDPH;      // the line's
        const char* typD;
        const char* pcena;
        const char* ocekavano;   // TYPDPH|TYPD|rate|PCENA|PCENAD
    };
    // Converted prices are rounded to thousandths: 50 with 21 % gives 50 / 1.21 = 41.3223, so
    // 41.322, and -33.33 without VAT gives -40.3293, so -40.329. Under "000" the line's own type
    // decides, while 415 to 530 replace it and take the rate to zero. Types 216 and 211 bring
    // their fixed 14 and 20 although the state holds 12 and 21.
    const Pripad pripady[] = {
        {"standard rate, prices without VAT", "000", "1", "210", "2", "100", "210|2|21.0000|100.0000|121.0000"},
        {"standard rate, prices with VAT", "000", "5", "210", "2", "121", "210|2|21.0000|100.0000|121.0000"},
        {"a cash sale's 50.00 including 21 %", "000", "5", "210", "2", "50", "210|2|21.0000|41.3220|50.0000"},
        {"reduced rate with VAT to thousandths", "000", "2", "215", "1", "10", "215|1|12.0000|8.9290|10.0000"},
        {"second reduced rate", "000", "1", "218", "8", "10", "218|8|10.0000|10.0000|11.0000"},
        {"no types at all: the item's class", "000", "1", "", "1", "50", "|1|12.0000|50.0000|56.0000"},
        {"terms that are no number: the line's type", "X", "1", "215", "1", "50", "215|1|12.0000|50.0000|56.0000"},
        {"a line of class 9 stays outside VAT", "210", "1", "210", "9", "50", "210|9|0.0000|50.0000|50.0000"},
        {"216 gets 14 whatever the reduced rate", "215", "1", "216", "1", "100", "216|1|14.0000|100.0000|114.0000"},
        {"211 gets 20", "210", "1", "211", "2", "100", "211|2|20.0000|100.0000|120.0000"},
        {"415 turns the line into class A without VAT", "415", "1", "210", "2", "100", "415|A|0.0000|100.0000|100.0000"},
        {"415 keeps a class 9 line", "415", "1", "210", "9", "100", "415|9|0.0000|100.0000|100.0000"},
        {"410", "410", "1", "210", "2", "100", "410|4|0.0000|100.0000|100.0000"},
        {"430", "430", "1", "210", "2", "100", "430|5|0.0000|100.0000|100.0000"},
        {"440", "440", "1", "210", "2", "100", "440|6|0.0000|100.0000|100.0000"},
        {"530", "530", "1", "210", "2", "100", "530|7|0.0000|100.0000|100.0000"},
        {"420 takes the line's own type", "420", "1", "215", "1", "100", "215|1|12.0000|100.0000|112.0000"},
        {"420 without a line type goes by the class", "420", "1", "", "2", "100", "|2|21.0000|100.0000|121.0000"},
        {"425 without a line type is no band", "425", "1", "", "2", "100", "|9|0.0000|100.0000|100.0000"},
        {"OSS 910 keeps the standard class", "910", "1", "910", "2", "100", "910|2|21.0000|100.0000|121.0000"},
        {"OSS 910 puts class 8 outside", "910", "1", "918", "8", "100", "918|9|0.0000|100.0000|100.0000"},
        {"710 by class", "710", "1", "", "1", "100", "|1|12.0000|100.0000|112.0000"},
        {"terms 9", "9", "1", "210", "2", "100", "210|9|0.0000|100.0000|100.0000"},
        {"an unknown type is outside VAT", "123", "1", "210", "2", "100", "210|9|0.0000|100.0000|100.0000"},
        {"a negative line", "000", "1", "210", "2", "-33.33", "210|2|21.0000|-33.3300|-40.3290"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        s.S003.TypDPH = c.typDoklad;
        s.S003.TypCeny = c.typCeny;
        // The table is emptied for each case, so radek reads the case's own line.
        p.S092.EmptyTable();
        p.S092.Append();
        p.S092.FieldByName("TYPDPH").setAsString(QLatin1String(c.typDPH));
        p.S092.FieldByName("TYPD").setAsString(QLatin1String(c.typD));
        p.S092.FieldByName("PCENA").setAsCurrency(kc(c.pcena));
        // ZAPISP 0 marks a line not yet completed; the completion has to raise it to 1, which is
        // what the repeated call below depends on.
        p.S092.FieldByName("ZAPISP").setAsInteger(0);
        p.S092.Post();
        DoplnDPHPolozky(p, s);
        // The completion must post its own edit and not leave the line open.
        EXPECT_EQ(p.S092.state(), MemTable::State::Browse);
        EXPECT_EQ(radek(), QStringLiteral("|") + QLatin1String(c.ocekavano));
        EXPECT_EQ(p.S092.FieldByName("ZAPISP").AsInteger(), 1);

        // A repeated attempt does not convert the line again.
        const QString poprve = radek();
        // The rate is changed between the calls so that a second conversion would show. With
        // prices including VAT, 121 has become 100; taken again as a price with VAT at 15 %, it
        // would drop to 86.957.
        s.S003.DPH2 = 15;
        DoplnDPHPolozky(p, s);
        // The rate goes back before the comparison, as the next case needs 21 again.
        s.S003.DPH2 = 21;
        EXPECT_EQ(radek(), poprve);
    }
}

TEST_F(ZaokrouhleniTest, TheRoundingLineGoesIntoTheDocumentsBandAndTheItemIsMadeOnce)
{
    // The firm's four rounding settings have to turn up in the line as STRED, ANAL, VYKON and
    // ZAKAZKA.
    TU001.FVStredZaok = "ST1";
    TU001.FVAnalZaok = "AN2";
    TU001.FVVykonZaok = "VY3";
    TU001.FVZakZaok = 77;
    struct Pripad {
        const char* jmeno;
        const char* dph1, *dph2, *dph3;
        const char* typCeny;
        const char* castka;
        const char* ocekavano;   // TYPDPH|TYPD|rate|PCENA|PCENAD
        const char* zapsano;     // the same after the VAT completion the writer runs
    };
    // Without VAT in the prices the line is the split of the rounding, complete:
    // the writer's completion keeps it (from its base it would make 0.399 of 0.40).
    const Pripad pripady[] = {
        {"standard VAT only, +0.40", "0", "63", "0", "1", "0.4", "ZAOK|210|2|21.0000|0.3300|0.4000",
         "ZAOK|210|2|21.0000|0.3300|0.4000"},
        {"standard and reduced: the standard band", "12", "63", "0", "1", "0.4", "ZAOK|210|2|21.0000|0.3300|0.4000",
         "ZAOK|210|2|21.0000|0.3300|0.4000"},
        {"reduced only, -0.30", "12", "0", "0", "1", "-0.3", "ZAOK|215|1|12.0000|-0.2700|-0.3000",
         "ZAOK|215|1|12.0000|-0.2700|-0.3000"},
        {"second reduced only", "0", "0", "5", "1", "0.49", "ZAOK|218|8|10.0000|0.4500|0.4900",
         "ZAOK|218|8|10.0000|0.4500|0.4900"},
        {"no VAT at all", "0", "0", "0", "1", "0.4", "ZAOK|009|9|0.0000|0.4000|0.4000", "ZAOK|009|9|0.0000|0.4000|0.4000"},
        {"prices with VAT: the amount as the price", "0", "63", "0", "5", "0.4", "ZAOK|210||21.0000|0.4000|0.0000",
         "ZAOK|210|2|21.0000|0.3310|0.4000"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        pasma(c.dph1, c.dph2, c.dph3);
        s.S003.TypCeny = c.typCeny;
        p.S092.EmptyTable();
        ZapisPolZaok(p, s, dotazy, kc(c.castka));
        ASSERT_EQ(p.S092.RecordCount(), 1);
        EXPECT_EQ(p.S092.state(), MemTable::State::Browse);
        EXPECT_EQ(radek(), QLatin1String(c.ocekavano));
        const MemTable& r = p.S092;
        EXPECT_EQ(QStringList({r.TextPole("POPIS"), r.TextPole("MJ"), r.TextPole("SK"), r.TextPole("DRUH"),
                               r.CastkaPole("MNOZ").toString(), r.TextPole("STRED"), r.TextPole("ANAL"),
                               r.TextPole("VYKON"), QString::number(r.FieldByName("ZAKAZKA").AsInt64()),
                               r.TextPole("UCETPOL"), r.TextPole("TISKPARAM")})
                      .join('|'),
                  QString::fromUtf8("aut.zaokrouhlení|ks|01|9|1.0000|ST1|AN2|VY3|77|648000|0000000000"));
        // The same line now goes through the completion, as it would before being written.
        DoplnDPHPolozky(p, s);
        EXPECT_EQ(radek(), QLatin1String(c.zapsano));
    }
    EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join(" / ").toStdString();
    // Six rounding lines have been added by now, yet S010 holds one row: the first call makes the
    // item and the later ones find it. Its TYPD stays 2 whichever band a line took.
    EXPECT_EQ(testsupport::orezaneRadky(dm.pFIBDBData, "select CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPC, TYP1, TYP2, TYPD,"
                                                       " UCETPOL, UCETNAK, UCETVYN from S010"),
              QStringList{QString::fromUtf8("ZAOK||aut.zaokrouhlení|ks|01|9|1|1|1|2|648000|000000|000000")})
        << "made once";
}

TEST_F(ZaokrouhleniTest, ALineHalfEnteredIsPostedBeforeTheRoundingLine)
{
    pasma("0", "21", "0");
    // The line is left unposted on purpose. ZapisPolZaok has to post it before appending its own,
    // so both rows must exist afterwards.
    p.S092.Append();
    p.S092.FieldByName("CISLO").setAsString("SROUB");
    ZapisPolZaok(p, s, dotazy, kc("0.4"));
    ASSERT_EQ(p.S092.RecordCount(), 2);
    EXPECT_EQ(p.S092.TextPole("CISLO"), "ZAOK") << "left on the new line";
    p.S092.First();
    EXPECT_EQ(p.S092.TextPole("CISLO"), "SROUB");
}

TEST_F(ZaokrouhleniTest, ARoundingItemThatCannotBeMadeIsReportedAndTheLineIsAddedAllTheSame)
{
    pasma("0", "21", "0");
    // Another workstation is making the item and has not committed yet.
    db::Transaction jina(dm.pFIBDBData);
    jina.start();
    {
        // The uncommitted row has the same CISLO, so the insert made by ZapisPolZaok collides with
        // it.
        db::Query q(jina, QStringLiteral("insert into S010 (CISLO, POPIS) values ('ZAOK', 'jinde')"));
        q.ExecQuery();
    }
    ZapisPolZaok(p, s, dotazy, kc("0.4"));
    // Rolled back before the checks, so the count of S010 below shows only what ZapisPolZaok left,
    // and the second call is no longer blocked.
    jina.rollback();

    EXPECT_EQ(dotazy.texty, QStringList{QString::fromUtf8("Chyba zápisu nové položky \"ZAOK\" - aut.zaokrouhlení !")});
    ASSERT_EQ(p.S092.RecordCount(), 1);
    EXPECT_EQ(radek(), "ZAOK|210|2|21.0000|0.3300|0.4000");
    // The log row is there although the item is not, so a failed insert must not take the log down
    // with it.
    EXPECT_EQ(testsupport::orezaneRadky(dm.pFIBDBData, "select TABULKA, KLICE, ZMENA, POPISZMENY from H005 where TABULKA = 'S010'"),
              QStringList{QString::fromUtf8("S010|ZAOK|TFormS21.ZapisPolZaok|Chyba zápisu nové položky \"ZAOK\" - aut.zaokrouhlení !")});
    EXPECT_EQ(cislo("select count(*) from S010"), 0) << "nothing half made";

    // The next rounding makes it.
    dotazy.texty.clear();
    // S092 still holds the first rounding line; this call matters only for the item, which can now
    // be made without a message.
    ZapisPolZaok(p, s, dotazy, kc("0.4"));
    EXPECT_TRUE(dotazy.texty.isEmpty());
    EXPECT_EQ(cislo("select count(*) from S010 where CISLO = 'ZAOK'"), 1);
}

} // namespace zaokrouhleni_test
