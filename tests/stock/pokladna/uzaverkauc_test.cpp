// The takings of a closed statement in the cash book: one receipt for the
// statement or per sale, its VAT and card lines, the journal rows whose
// credits make up the cash part, the single-entry twins, and a statement
// that is refused a second posting or posted by a user without the right.
#include "books/dotazyoknem.h"
#include "pokladna_fixture.h"
#include <QRegularExpression>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "support/fixtures.h"
#include "shared/records/tu001.h"
#include "platform/memtable/memtable.h"
#include "shared/context/prava.h"
#include "shared/startup/formh02.h"
#include "stock/pokladna/uzaverkauc.h"
#include "support/prostredi.h"
#include "support/qtprint.h"

namespace {

// The window's answers: what the closing tells the user reaches the scripted message boxes.
TDotazyOknem oknemUc;

using pokladnatest::kc;

const QDateTime kDen(QDate(2024, 3, 10), QTime(9, 30));
const QDateTime kUzaverka(QDate(2024, 3, 10), QTime(18, 0));

struct UctovaniUzaverky : pokladnatest::PokladnaTest {
    void SetUp() override
    {
        PokladnaTest::SetUp();
        TU001 = TU001Rec{};
        TS002.KnihaPokl = 1;
        TS001.PrefixPH = "PH";
        TU001.FVUcetZaok = "648000";
        TH002.JU = false;
        proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, CISPD, CISVD) values ('PP', 1, 'Pokladna', '211000', 101, 0)");
        proved("insert into HC06 (TYPDPH, POPIS, UCETDPH) values ('210', 'Základní sazba', '343021')");
        proved("insert into HC06 (TYPDPH, POPIS, UCETDPH) values ('215', 'Snížená sazba', '343015')");
        proved("insert into HC06 (TYPDPH, POPIS, UCETDPH) values ('218', 'Druhá snížená sazba', '343012')");
        proved("insert into SC01 (SK, NAZEV, UCETVYN) values ('1', 'Zboží', '604000')");
    }
    // The closing's own row, which gives the statement its closing date.
    void uzavri(int64_t vypis)
    {
        radek(vypis, "OT", kUzaverka, 900, "ODVODTRZEB", kc("0"), QStringLiteral("Odvod tržby"));
        proved("update S017 set DATUMUZ = DATUM where TYP = 'OT'");
    }
    QStringList r(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
    // Posts in a transaction of the test's own, as the closing does in its own.
    void zauctuj(int64_t vypis)
    {
        db::Transaction tr(dm.pFIBDBData);
        db::TransactionGuard g(tr);
        stock::PoklUzaverkaUc(tr, vypis);
        g.commit();
    }
};

} // namespace

// Mode 1 with journal: one receipt whose cash part is the cash sales, a VAT
// line of all sales and a card line; the credits of its journal rows add up
// to the receipt, the card payments going to 261000 when the setting says
// "000000".
TEST_F(UctovaniUzaverky, OneReceiptForTheStatementWithItsCardLineAndJournalRowsThatAddUpToTheCash)
{
    TS001.UzavPoklUcto = 11;
    TS001.UcetPlatKar = "000000";
    prodej(1, 24001, 5, kDen, kc("1000"));
    prodej(2, 24002, 5, kDen, kc("500"), true);
    uzavri(5);

    zauctuj(5);

    EXPECT_EQ(r("select KNIHA, ZNAK, DOKLAD, DATUM, POPIS, NAZEVDO, CASTKA, CASTKADPH, MENA, DATUMUC, OBDOBI,"
                " DATDPH, PUVDOKLAD, BP, CU from H025"),
              QStringList{"1|P|101|10.03.2024|Tržba 10.03, výpis č.5||1210|315|CZK|10.03.2024|202403|10.03.2024|5|N|1"});
    EXPECT_EQ(r("select RADEK, POPIS, TYPDPH, SAZBADPH, KCBD, KCDPH, TYPFAKT, coalesce(FAKTURA, 0), VARSYM, UCET, ZAP,"
                " char_length(GUID) from H026 order by RADEK"),
              (QStringList{"1|Tržba 10.03, výpis č.5|210|21|1500|315|PD|0|5|000000|N|36",
                           "2|Tržba 10.03 - platby kartou|009|0|-605|0|PD|0|5|000000|N|36"}));
    EXPECT_EQ(r("select ZDROJ, DOKLAD, RADEK, DATUM, DP, UCETM, UCETD, POZNAMKA, FAKTURAM, FAKTURAD, KC, MENA, CU"
                " from H052 order by RADEK"),
              (QStringList{"PP|1000101|1|10.03.2024|00|211000|343021|Tržba 10.03 - DPH 21%|5|0|315|CZK|1",
                           "PP|1000101|2|10.03.2024|00|211000|604000|Tržba 10.03 - Zboží|5|0|1500|CZK|1",
                           "PP|1000101|3|10.03.2024|00|211000|261000|Tržba 10.03 - úhrady kartou|5|0|-605|CZK|1"}));
    EXPECT_EQ(text("select sum(KC) from H052"), text("select CASTKA from H025"));
    EXPECT_EQ(text("select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 1"), "102") << "the receipt took its number";
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// Mode 3: a large sale to a VAT payer (also a return of the same size) gets a
// receipt of its own with the payer and the prefixed invoice, dated on the
// sale; the rest goes into one receipt of the closing date with the
// statement as its source document.
TEST_F(UctovaniUzaverky, LargeSalesToVatPayersGetReceiptsOfTheirOwn)
{
    struct Pripad {
        const char* nazev;
        const char* zaklad;
        QStringList h025;
    };
    const std::vector<Pripad> pripady = {
        {"sale", "10000", {"101|10.03.2024|||605|7|Tržba 10.03, výpis č.7",
                           "102|08.03.2024|Stavby Novák s.r.o.|CZ12345678|12100|PH24010|Tržba 08.03, výpis č.7"}},
        {"return", "-10000", {"101|10.03.2024|||605|7|Tržba 10.03, výpis č.7",
                              "102|08.03.2024|Stavby Novák s.r.o.|CZ12345678|-12100|PH24010|Tržba 08.03, výpis č.7"}},
    };
    TS001.UzavPoklUcto = 3;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (const char* t : {"S017", "S021", "S022", "H025", "H026", "H052"}) proved(QStringLiteral("delete from ") + t);
        proved("update H015 set CISPD = 101 where TYPKNIHY = 'PP'");
        prodej(1, 24010, 7, QDateTime(QDate(2024, 3, 8), QTime(10, 0)), kc(p.zaklad), false,
               QStringLiteral("Stavby Novák s.r.o."), QStringLiteral("CZ12345678"));
        prodej(2, 24011, 7, kDen, kc("300"));
        prodej(3, 24012, 7, kDen, kc("200"), false, QStringLiteral("Malý odběratel"), QStringLiteral("CZ87654321"));
        uzavri(7);

        zauctuj(7);

        EXPECT_EQ(r("select DOKLAD, DATUM, NAZEVDO, DIC, CASTKA, PUVDOKLAD, POPIS from H025"
                    " order by DOKLAD"),
                  p.h025);
        EXPECT_EQ(r("select DOKLAD, FAKTURA, KCBD from H026 order by DOKLAD, RADEK"),
                  (QStringList{"101|0|500", QStringLiteral("102|24010|") + p.zaklad}));
        EXPECT_EQ(text("select count(*) from H052"), "0") << "no journal without the setting";
        EXPECT_EQ(text("select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 1"), "103") << "the book's counter follows";
        EXPECT_EQ(text("select count(*) from H025 where DATUMUC is not null"), "0");
    }
}

// Mode 2 with a sale in a foreign currency: its amounts enter converted and
// rounded, and the difference to its total in CZK becomes a rounding line and
// a rounding row of the journal.
TEST_F(UctovaniUzaverky, AForeignCurrencySaleLeavesItsDifferenceOnTheRoundingLine)
{
    TS001.UzavPoklUcto = 12;
    prodej(1, 24001, 5, kDen, kc("1000"));
    proved("insert into S021 (DOKLAD, DP, TYPDP, DATUM, FAKTURA, VYPIS, NAZEVDO, KODOZ, KCBD2, KCDPH2, KCCELC, FAKTCELK, KURZ, MENA, BS)"
           " values (2, '51', 'PR', '2024-03-10', 24002, 5, 'Turista', 0, 10.001, 2.1, 302.5, 12.101, 25, 'EUR', 'N')");
    uzavri(5);

    zauctuj(5);

    EXPECT_EQ(r("select DOKLAD, DATUM, CASTKA, PUVDOKLAD from H025 order by DOKLAD"),
              (QStringList{"101|10.03.2024|1210|PH24001", "102|10.03.2024|302.5|PH24002"}));
    EXPECT_EQ(r("select TYPDPH, KCBD, KCDPH from H026 where DOKLAD = 102 order by RADEK"),
              (QStringList{"210|250.03|52.5", "009|-0.03|0"}))
        << "10.001 EUR × 25 = 250.025 enters as 250.03; the total 302.5 keeps the difference";
    EXPECT_EQ(r("select RADEK, UCETD, POZNAMKA, KC, FAKTURAD from H052 where DOKLAD = 1000102 order by RADEK"),
              (QStringList{"1|343021|Tržba 10.03 - DPH 21%|52.5|24002", "2|648000|Tržba 10.03 - zaokrouhlení|250|24002"}))
        << "the sale has no lines: all but its VAT goes to the rounding account";
}

// Mode 2 with journal, two receipts of one statement: each receipt is a
// journal document of its own as every posting's is, its rows numbered 1 to
// n, each with its GUID and the statement's NULL keys and job, and one row of
// posting history with the receipt's total (the card sale's receipt: VAT 105
// and revenue 500 less the card's 605, nil in cash).
TEST_F(UctovaniUzaverky, EachReceiptIsAJournalDocumentWithItsHistoryRow)
{
    TS001.UzavPoklUcto = 12;
    prodej(1, 24001, 5, kDen, kc("1000"));
    prodej(2, 24002, 5, kDen, kc("500"), true);
    uzavri(5);

    zauctuj(5);

    EXPECT_EQ(r("select DOKLAD, CASTKA from H025 order by DOKLAD"), (QStringList{"101|1210", "102|0"}));
    EXPECT_EQ(r("select DOKLAD, count(*), min(RADEK), max(RADEK), min(char_length(GUID)), max(char_length(GUID)),"
                " count(STREDM), count(ZAKAZKAM), count(VARSYM) from H052 group by DOKLAD order by DOKLAD"),
              (QStringList{"1000101|2|1|2|36|36|0|0|0", "1000102|3|1|3|36|36|0|0|0"}));
    EXPECT_EQ(r("select ZDROJ, DOKLAD, TEXT, DATUM, OBDOBI, KC from H079 order by DOKLAD"),
              (QStringList{u8"PP|1000101|zápis dokladu (2)|10.03.2024|202403|1210",
                           u8"PP|1000102|zápis dokladu (3)|10.03.2024|202403|0"}));
}

// Single-entry books: no journal rows even when the setting asks for them;
// each line has its cash-journal twin of the same GUID, with the posting kind
// for goods and the VAT that counts there.
TEST_F(UctovaniUzaverky, SingleEntryBooksGetTwinsOfTheLinesInTheCashJournal)
{
    TH002.JU = true;
    TS001.UzavPoklUcto = 11;
    TU001.JUDPzbozi = "11";
    prodej(1, 24001, 5, kDen, kc("1000"));
    prodej(2, 24002, 5, kDen, kc("500"), true);
    uzavri(5);

    zauctuj(5);

    EXPECT_EQ(text("select count(*) from H052"), "0");
    EXPECT_EQ(text("select DATUMUC from H025"), "10.03.2024");
    EXPECT_EQ(r("select B.RADEK, B.DP, B.KCDPHPD, J.TYP, J.KOD, J.DOKLAD, J.ZNAK, J.DP, J.KNIHA, J.VARSYM, J.CASTKA, J.DPH,"
                " J.OBDOBI, J.DATUM, J.ZAP, J.MENA, J.POZNAMKA from H026 B join H042 J on J.GUID = B.GUID and J.RADEK = B.RADEK"
                " order by B.RADEK"),
              (QStringList{"1|11|315|P|1|101|P|11|PD|5|1815|315|202403|10.03.2024|N|CZK|Tržba 10.03, výpis č.5",
                           "2|11|0|P|1|101|P|11|PD|5|-605|0|202403|10.03.2024|N|CZK|Tržba 10.03 - platby kartou"}));
    EXPECT_EQ(text("select count(*) from H042"), "2");
}

// Posting from the cash journal book: the first run writes and says so, the
// second is refused with nothing written twice; a user refused cash documents
// writes nothing.
TEST_F(UctovaniUzaverky, AStatementIsPostedOnceAndOnlyByAUserWithTheRight)
{
    TS001.UzavPoklUcto = 11;
    prodej(1, 24001, 5, kDen, kc("1000"));
    uzavri(5);

    stock::PoklUzaverkaUc1(5, oknemUc);
    EXPECT_EQ(zpravy(), QStringList{"Pokladní uzávěrka č. 5 byla zapsána do účetnictví !"});
    const QStringList h026 = r("select * from H026");
    const QStringList h052 = r("select * from H052");

    stock::PoklUzaverkaUc1(5, oknemUc);
    EXPECT_EQ(zpravy().value(1), "Výpis č.5 již byl zapsán do účetnictví !");
    EXPECT_EQ(r("select * from H026"), h026);
    EXPECT_EQ(r("select * from H052"), h052);
    EXPECT_EQ(text("select count(*) from H025"), "1");
    EXPECT_EQ(text("select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 1"), "102");

    // another statement, by a user refused writing cash documents
    prodej(2, 24002, 6, kDen, kc("100"));
    uzavri(6);
    FormH02->Prava = std::make_shared<MemTable>();
    PripravTabulkuPrav(*FormH02->Prava);
    FormH02->Prava->Append();
    FormH02->Prava->FieldByName("Tabulka").setAsString("H025");
    FormH02->Prava->FieldByName("Kod").setAsString("F2");
    FormH02->Prava->FieldByName("Pravo").setAsString("N");
    FormH02->Prava->Post();
    ASSERT_FALSE(stock::PravoZapsatUzaverku());
    stock::PoklUzaverkaUc1(6, oknemUc);
    EXPECT_EQ(zpravy().value(2), "Nemáte oprávnění pro zápis pokladní uzávěrky do účetnictví !");
    EXPECT_EQ(text("select count(*) from H025"), "1");
    FormH02->Prava.reset();
}

// Two desks posting the same statement at once: the second waits for nothing
// and fails on the cash book the first holds; once the first has committed,
// the second is refused as posted already. The statement is in the books once.
TEST_F(UctovaniUzaverky, TwoDesksPostingTheSameStatementAtOnceWriteItOnce)
{
    TS001.UzavPoklUcto = 11;
    prodej(1, 24001, 5, kDen, kc("1000"));
    uzavri(5);
    db::Database druha;
    druha.connect({}, dm.pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());

    db::Transaction prvni(dm.pFIBDBData);
    db::TransactionGuard g1(prvni);
    stock::PoklUzaverkaUc(prvni, 5);
    {
        db::Transaction tr(druha);
        db::TransactionGuard g2(tr);
        EXPECT_THROW(stock::PoklUzaverkaUc(tr, 5), db::DbError);
    }
    g1.commit();
    {
        db::Transaction tr(druha);
        db::TransactionGuard g2(tr);
        EXPECT_THROW(stock::PoklUzaverkaUc(tr, 5), stock::UctovaniOdmitnuto);
    }
    EXPECT_EQ(text("select count(*) from H025"), "1");
    EXPECT_EQ(text("select count(*) from H026"), "1");
    EXPECT_EQ(text("select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 1"), "102");
}

// A statement whose cash book has no series of receipts is refused whole
// instead of writing receipts numbered 0.
TEST_F(UctovaniUzaverky, ACashBookWithoutItsSeriesIsRefused)
{
    TS001.UzavPoklUcto = 1;
    proved("delete from H015 where TYPKNIHY = 'PP'");
    prodej(1, 24001, 5, kDen, kc("1000"));
    uzavri(5);
    stock::PoklUzaverkaUc1(5, oknemUc);
    EXPECT_EQ(zpravy(), QStringList{"Pokladní kniha č. 1 nemá číselnou řadu příjmových dokladů !"});
    EXPECT_EQ(text("select count(*) from H025"), "0");
    EXPECT_EQ(text("select count(*) from H026"), "0");
}

// A sales group without its revenue account (none, or the "000000" of no
// account) would credit the takings to no account: the posting with the
// journal is refused whole, naming the group, and nothing is written; without
// the journal the receipt needs no revenue account and is written.
TEST_F(UctovaniUzaverky, AGroupWithoutItsRevenueAccountIsRefusedWithTheJournal)
{
    struct Pripad {
        const char* nazev;
        const char* ucet;
        int16_t zpusob;
        const char* h025;
    };
    const Pripad pripady[] = {
        {"no account", "null", 11, "0"},
        {"the account of none", "'000000'", 12, "0"},
        {"without the journal", "null", 1, "1"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        for (const char* t : {"S017", "S021", "S022", "H025", "H026", "H052", "H079"}) proved(QStringLiteral("delete from ") + t);
        proved(QStringLiteral("update SC01 set UCETVYN = %1 where SK = '1'").arg(QLatin1String(c.ucet)));
        TS001.UzavPoklUcto = c.zpusob;
        prodej(1, 24001, 5, kDen, kc("1000"));
        uzavri(5);
        const int n = zpravy().size();
        stock::PoklUzaverkaUc1(5, oknemUc);
        const QStringList nove = zpravy().mid(n);
        if (QLatin1String(c.h025) == QLatin1String("0"))
            EXPECT_EQ(nove, QStringList{u8"Účetní skupina zásob 1 (Zboží) nemá účet výnosů - tržbu nelze zaúčtovat !"});
        else
            EXPECT_EQ(nove, QStringList{"Pokladní uzávěrka č. 5 byla zapsána do účetnictví !"});
        EXPECT_EQ(text("select count(*) from H025"), QString::fromLatin1(c.h025));
        EXPECT_EQ(text("select count(*) from H052"), "0");
        EXPECT_EQ(text("select count(*) from H079"), "0");
        EXPECT_EQ(text("select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 1"), QString::fromLatin1(c.h025 == QLatin1String("0") ? "101" : "102"))
            << "the book's counter moves only with a receipt written";
        proved("update H015 set CISPD = 101 where TYPKNIHY = 'PP'");
    }
}

namespace {

// The cash documents' tables as the catalogue holds them, with the line
// table's trigger and generator.
QStringList popisPokladen(db::Database& d)
{
    QStringList out = firmatest::popisTabulek(d, QStringLiteral("in ('H025', 'H026')"));
    out << testsupport::radky(d, "select RDB$TRIGGER_NAME, RDB$TRIGGER_TYPE, cast(RDB$TRIGGER_SOURCE as varchar(8000))"
                                 " from RDB$TRIGGERS where RDB$RELATION_NAME = 'H026' order by 1");
    out << testsupport::radky(d, "select RDB$GENERATOR_NAME from RDB$GENERATORS where RDB$GENERATOR_NAME = 'H026_ID'");
    return out;
}

struct StarsiFirmaPokladny : firmatest::FirmaTest {};

} // namespace

// A firm database of the previous version gets the cash documents' tables
// from its upgrade as the template has them, and a second run changes nothing.
TEST_F(StarsiFirmaPokladny, GetsTheCashDocumentTablesFromItsUpgrade)
{
    QStringList ocekavane;
    {
        testsupport::TempDatabase vzor(QStringLiteral("DATA.FDB"));
        ocekavane = popisPokladen(*vzor.connect());
    }
    ASSERT_EQ(ocekavane.filter(QRegularExpression("^H026\\|H026_")).size(), 4) << ocekavane.join('\n').toStdString();
    overUpgradZ533({
        {"none of them", {"DROP TABLE H026", "DROP TABLE H025", "DROP GENERATOR H026_ID"}},
        {"all of them", {}},
    }, popisPokladen, ocekavane);
    proved("insert into H026 (KNIHA, ZNAK, DOKLAD, RADEK, KCBD) values (1, 'P', 1, 1, 10)");
    EXPECT_EQ(cislo("select count(*) from H026 where ID is not null"), 1);
}
