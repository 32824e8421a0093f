// Cancelling stock documents: a sale with its invoice under every way the firm
// records desk payments, a sale of the cash journal, a transfer with its
// receipt, an unknown number, a second cancel that is refused, the archive
// year whose cancellation reaches the next year's database in one two-phase
// commit (or neither year changes), and the issued-invoice tables in a firm
// database of the previous version.
#include <QRegularExpression>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "stock/sluzby/storno.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

namespace {

const QString kStNazev = QStringLiteral("Zahradnictví Přemysl Otakar a synové"); // 36 characters

struct StornoSkladu : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TH002.DatumZapis = QDate(2024, 5, 2);
        TH002.CU = 3;
        TH002.Uzel = 2;
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        TU001 = TU001Rec{};
        TS002.KnihaSPok = 1;
        pripravFirmu(dm.pFIBDBData);
    }
    // Movement types, the item and its card, the series of the stock cash book.
    static void pripravFirmu(db::Database& d)
    {
        testsupport::proved(d, "insert into S001 (DATUM0101, DATUM3112) values ('2024-01-01', '2024-12-31')");
        testsupport::proved(d, "delete from SC02");   // the test's own movement types only
        for (const char* s : {"insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('10', 'Prodej na fakturu', 'PR', '1')",
                              "insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('11', 'Prodej za hotové', 'PR', '2')",
                              "insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('20', 'Převod', 'PV', '0')",
                              "insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('21', 'Příjem převodem', 'PP', '0')",
                              "insert into S010 (CISLO, NAZEV, MJ, DRUH, CENA) values ('A1', 'Hřebík', 'ks', '1', 10)",
                              "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (1, 'A1', 'Hřebík', 'ks', 100, 1000, 10)",
                              "insert into H015 (TYPKNIHY, KOD, MINCISLO, MAXCISLO, AKTCISLO) values ('PD', 1, 5001, 5999, 5001)",
                              "insert into H015 (TYPKNIHY, KOD, MINCISLO, MAXCISLO, AKTCISLO) values ('PX', 1, 7001, 7999, 7001)"})
            testsupport::proved(d, QString::fromUtf8(s));
    }
    // A written document: its head, one valued line of 5 nails and a serial number.
    static void doklad(db::Database& d, qint64 cislo, const char* dp, const char* typ, int druhdp, int sklad,
                       const QVariant& faktura, const QString& dodList = {}, const char* formaUhr = "H", qint64 vypis = 0)
    {
        testsupport::proved(d, "insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, FAKTURA, DODLIST, FAKTCELK, FORMAUHR, VYPIS, BF)"
                               " values (:P1, :P2, :P3, '2024-04-15', :P4, :P5, :P6, 1210, :P7, :P8, '1')",
                            {cislo, dp, typ, kStNazev, faktura, dodList, formaUhr, vypis});
        testsupport::proved(d, "insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, DRUH, MNOZ, CENA, KC, PORIZNAK)"
                               " values (:P1, 1, '2024-04-15', :P2, :P3, :P4, 'A', 'N', :P5, 'A1', '1', 5, 10, 50, 0)",
                            {cislo, dp, typ, druhdp, sklad});
        testsupport::proved(d, "insert into S023 (DOKLAD, RADEK, PORADI, SKLAD, CISLO, EVCISLO) values (:P1, 1, 1, :P2, 'A1', 'SN-1')",
                            {cislo, sklad});
    }
    // The invoice of a sale, paid in cash at the desk.
    static void faktura(db::Database& d, qint64 cislo, bool zaplacena = true)
    {
        testsupport::proved(d, "insert into H023 (FAKTURA, KNIHA, NAZEV, DATVYST, DATDPH, DATSPLAT, KCBD2, KCDPH2, DPH2, FAKTCELK, KCCELC,"
                               " OBDOBIDPH, FORMAUHR, ZAUCT) values (:P1, 1, :P2, '2024-04-15', '2024-04-15', '2024-04-15', 1000, 210, 21,"
                               " 1210, 1210, 202404, 'H', 'N')",
                            {cislo, kStNazev});
        if (zaplacena)
            testsupport::proved(d, "insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, MENA, TEXT) values (:P1, 'SK', 1, 1, '2024-04-15', 1210, 'CZK', 'Úhrada')",
                                {cislo});
    }
    QStringList r(const QString& sql, db::Database* d = nullptr)
    {
        return testsupport::orezaneRadky(d ? *d : dm.pFIBDBData, sql);
    }
    QString h(const QString& sql, db::Database* d = nullptr) { return testsupport::hodnota(d ? *d : dm.pFIBDBData, sql); }
};

} // namespace

// A sale with a tax document under each way of recording the desk payment: the
// document, its lines, serial numbers, logs and its invoice are cancelled, and
// the payment is reversed only as the firm records it.
TEST_F(StornoSkladu, ASaleWithItsInvoiceIsCancelledAndItsPaymentReversedAsTheFirmRecordsIt)
{
    struct Pripad {
        const char* nazev;
        int uhradaFVH, fvUhradaH;
        const char* formaUhr;
        QStringList s017, h073, h074;
    };
    const QString poznamka = QStringLiteral("Storno úhrady FV 2410001 ") + kStNazev;
    const QString notaUhrady = QStringLiteral("Storno úhrady faktury s formou úhrady \"H\" (sklad - pohyb zásob)");
    const QString notaStorna = QStringLiteral("STORNO faktury k výdejce číslo 240001");
    const std::vector<Pripad> pripady = {
        {"journal and payment", 1, 1, "H", {"5001|OP|02.05.2024|" + poznamka + "|2410001|7001|-1210|1|2|3"},
         {"SK|7001|1|02.05.2024|-1210|CZK|Storno úhrady - 1210 Kč - výpis 5001|3"}, {notaUhrady, notaStorna}},
        {"journal only", 3, 0, "D", {"5001|OP|02.05.2024|" + poznamka + "|2410001|7001|-1210|1|2|3"}, {}, {notaUhrady, notaStorna}},
        {"payment only", 2, 1, "H", {}, {"SK|240001|1|02.05.2024|-1210|CZK|Storno úhrady - 1210 Kč|3"}, {notaUhrady, notaStorna}},
        {"bank transfer", 1, 1, "P", {}, {}, {notaStorna}},
        {"payments not recorded", 0, 1, "H", {}, {}, {notaStorna}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (const char* t : {"S021", "S022", "S023", "S071", "S017", "H073", "H074", "H023", "H005", "H016"})
            testsupport::proved(dm.pFIBDBData, QStringLiteral("delete from ") + QLatin1String(t));
        doklad(dm.pFIBDBData, 240001, "10", "PR", 2, 1, 2410001, {}, p.formaUhr);
        faktura(dm.pFIBDBData, 2410001);
        TS001.UhradaFVH = int16_t(p.uhradaFVH);
        TU001.FVUhradaH = int16_t(p.fvUhradaH);
        EXPECT_EQ(h("select ZUST from S011 where SKLAD = 1 and CISLO = 'A1'"), "95");

        ASSERT_TRUE(stock::StornoDokladu(dm.pFIBDBData, "240001", false)) << zpravy().join('\n').toStdString();
        EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();

        const QString storno = (QStringLiteral("* STORNO * ") + kStNazev).left(40);
        EXPECT_EQ(storno.size(), 40);
        EXPECT_EQ(r("select NAZEVDO, BS, BF, BH, BP from S021"), QStringList{storno + "|A|0|N|N"});
        EXPECT_EQ(r("select DRUHDP, BS from S022"), QStringList{"9|A"});
        EXPECT_EQ(h("select count(*) from S023"), "0");
        EXPECT_EQ(h("select ZUST from S011 where SKLAD = 1 and CISLO = 'A1'"), "100") << "the cancelled line left the card";
        EXPECT_EQ(r("select DOKLAD, TEXT, DATUM, DP, NAZEVDO, FAKTCELK, CU from S071"),
                  QStringList{"240001|STORNO dokladu|15.04.2024|10|" + kStNazev + "|1210|3"});
        EXPECT_EQ(r("select VYPIS, TYP, cast(DATUM as date), POZNAMKA, DOKLAD, FAKTURA, OSTPRIJMY, KNIHA, UZEL, CU from S017"), p.s017);
        EXPECT_EQ(r("select ZDROJ, DOKLAD, RADEK, DATUM, KC, MENA, TEXT, CU from H073 where KC < 0"), p.h073);
        EXPECT_EQ(r("select TEXT from H074 order by ID"), p.h074);
        EXPECT_EQ(r("select NAZEV, coalesce(DATVYST, 'x'), coalesce(DATDPH, 'x'), coalesce(DATSPLAT, 'x'), KCBD2, KCDPH2, FAKTCELK,"
                    " KCCELC, OBDOBIDPH, ZAUCT, BP from H023"),
                  QStringList{storno + "|x|x|x|0|0|0|0|0|A|N"});
        EXPECT_EQ(h("select KCZAPL from H023"), p.h073.isEmpty() ? "1210" : "0") << "the payments follow H073";
        EXPECT_EQ(r("select TABULKA, KLICE, ZMENA from H005"), QStringList{"S021|240001|STORNO dokladu"});
        // only the payment document's number is reserved
        EXPECT_EQ(r("select TYP, KOD, CISDOK from H016"), p.s017.isEmpty() ? QStringList() : QStringList{"PX|1|7001"});
    }
}

// A cancellation that must not be made is refused whole and the user reads
// why: a second cancel of the same document (it would reverse the payment
// twice), and a cash book whose statement series gives no number.
TEST_F(StornoSkladu, ARefusedCancellationChangesNothing)
{
    TS001.UhradaFVH = 1;
    TU001.FVUhradaH = 1;
    doklad(dm.pFIBDBData, 240001, "10", "PR", 2, 1, 2410001);
    faktura(dm.pFIBDBData, 2410001);
    doklad(dm.pFIBDBData, 240002, "10", "PR", 2, 1, 2410002);
    faktura(dm.pFIBDBData, 2410002);
    ASSERT_TRUE(stock::StornoDokladu(dm.pFIBDBData, "240001", false));
    const QString stavSql = QStringLiteral(
        "select (select count(*) from S017) || '/' || (select count(*) from H073) || '/' || (select count(*) from H074)"
        " || '/' || (select count(*) from S071) || '/' || (select count(*) from H016) || '/' || (select list(NAZEVDO || BS) from S021)"
        " || '/' || (select list(NAZEV || FAKTCELK) from H023) || '/' || (select list(DRUHDP || BS) from S022) from RDB$DATABASE");
    struct Pripad {
        const char* nazev;
        const char* doklad;
        const char* priprava;
        QString zprava;
    };
    const std::vector<Pripad> pripady = {
        {"cancelled already", "240001", nullptr, QStringLiteral("Doklad číslo 240001 je již stornován !")},
        {"no statement number", "240002", "delete from H015 where TYPKNIHY = 'PD'",
         QStringLiteral("Číselná řada PD-1 nedala číslo dokladu - storno nelze provést !")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        if (p.priprava) testsupport::proved(dm.pFIBDBData, QString::fromLatin1(p.priprava));
        testsupport::proved(dm.pFIBDBData, "delete from H005");
        const QStringList stav = r(stavSql);
        ui::Responder odp;
        const TVysledekUkonu v = stock::StornoDokladu(dm.pFIBDBData, QString::fromLatin1(p.doklad), false);
        EXPECT_FALSE(v);
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
        // the message is the window's to show; the service shows nothing
        EXPECT_EQ(v.zprava, p.zprava);
        EXPECT_TRUE(odp.texts().isEmpty()) << odp.texts().join('\n').toStdString();
        EXPECT_EQ(r(stavSql), stav);
        // only the refusal is in the change log
        EXPECT_EQ(r("select TABULKA, KLICE, ZMENA, POPISZMENY from H005"),
                  QStringList{QStringLiteral("S021|") + p.doklad + QStringLiteral("|TFormS01.StornoDokl1|") + p.zprava});
    }
}

// The other kinds of documents: a cash-journal sale clears its journal row
// (only with a statement number), a transfer cancels its receipt too (which
// keeps its BF), and an unknown number changes nothing at all.
TEST_F(StornoSkladu, CashSalesTransfersAndUnknownNumbers)
{
    TS001.UhradaFVH = 1;
    doklad(dm.pFIBDBData, 240011, "11", "PR", 2, 1, 880011, {}, "H", 5000);
    doklad(dm.pFIBDBData, 240012, "11", "PR", 2, 1, 880012, {}, "H", 0);
    for (qint64 d : {240011, 240012})
        testsupport::proved(dm.pFIBDBData, "insert into S017 (VYPIS, TYP, DOKLAD, FAKTURA, TRZBY, TRZBYK) values (5000, 'PR', :P1, 88, 1210, 10)", {d});
    ASSERT_TRUE(stock::StornoDokladu(dm.pFIBDBData, "240011", false));
    ASSERT_TRUE(stock::StornoDokladu(dm.pFIBDBData, "240012", false));
    EXPECT_EQ(r("select DOKLAD, TYP, TRZBY, TRZBYK, coalesce(POZNAMKA, '-') from S017 order by DOKLAD"),
              (QStringList{"240011|OP|0|0|STORNO prodejky 880011, Dp 11, částka 1210 Kč",
                           "240012|PR|1210|10|-"}));

    doklad(dm.pFIBDBData, 240021, "20", "PV", 2, 1, QVariant(), "240022");
    doklad(dm.pFIBDBData, 240022, "21", "PP", 1, 2, QVariant());
    testsupport::proved(dm.pFIBDBData, "update S021 set NAZEVDO = 'Sklad 2', DATUM = '2024-04-16', FAKTCELK = 50 where DOKLAD = 240022");
    ASSERT_TRUE(stock::StornoDokladu(dm.pFIBDBData, "240021", false));
    const QString storno = (QStringLiteral("* STORNO * ") + kStNazev).left(40);
    EXPECT_EQ(r("select DOKLAD, NAZEVDO, BS, BF from S021 where DOKLAD in (240021, 240022) order by 1"),
              (QStringList{"240021|" + storno + "|A|0", "240022|" + storno + "|A|1"}));
    EXPECT_EQ(r("select DOKLAD, DRUHDP, BS from S022 where DOKLAD in (240021, 240022) order by 1"),
              (QStringList{"240021|9|A", "240022|9|A"}));
    EXPECT_EQ(h("select count(*) from S023 where DOKLAD in (240021, 240022)"), "0");
    EXPECT_EQ(r("select DOKLAD, DATUM, DP, NAZEVDO, FAKTCELK from S071 where DOKLAD in (240021, 240022) order by 1"),
              (QStringList{"240021|15.04.2024|20|" + kStNazev + "|1210", "240022|15.04.2024|20|" + kStNazev + "|1210"}));
    EXPECT_EQ(h("select ZUST from S011 where SKLAD = 2 and CISLO = 'A1'"), "0");

    const QStringList pred = r("select count(*) || '/' || (select count(*) from S071) || '/' || (select count(*) from H005) from S021");
    for (const char* cislo : {"999999", "", "12'3", "abc"}) {
        EXPECT_TRUE(stock::StornoDokladu(dm.pFIBDBData, QString::fromLatin1(cislo), false)) << cislo;
        EXPECT_EQ(r("select count(*) || '/' || (select count(*) from S071) || '/' || (select count(*) from H005) from S021"), pred) << cislo;
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

namespace {

// The open year 2023 is an archive year: its successor's database holds the
// invoice and the card as the year ended.
struct StornoArchivu : StornoSkladu {
    testsupport::TempDatabase dalsi{"DATA.FDB", "dalsi.fdb"};
    db::Database& d2() { return dm.DBDalsiRok; }
    void SetUp() override
    {
        StornoSkladu::SetUp();
        d2().connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(d2(), "insert into S010 (CISLO, NAZEV, MJ, DRUH, CENA) values ('A1', 'Hřebík', 'ks', '1', 10)");
        testsupport::proved(d2(), "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (1, 'A1', 'Hřebík', 'ks', 90, 900, 10)");
        TS001.UhradaFVH = 1;
        TU001.FVUhradaH = 1;
        for (qint64 c : {240001, 240005}) doklad(dm.pFIBDBData, c, "10", "PR", 2, 1, c + 2170000);
        for (qint64 c : {2410001, 2410005}) {
            faktura(dm.pFIBDBData, c);
            faktura(d2(), c);
        }
        // The queue of the cards as the lines left it; the carry-over below starts from here.
        testsupport::proved(dm.pFIBDBData, "update S081 set ZPRAC = 1");
        // The next year's database refuses at commit any transaction that touched the invoice 2410005.
        testsupport::proved(d2(), "CREATE EXCEPTION E_STORNO_ODMITNUTO 'odmítnuto'");
        testsupport::proved(d2(), "CREATE TRIGGER T_STORNO_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                                  "IF (EXISTS (SELECT 1 FROM H074 WHERE FAKTURA = 2410005)) THEN EXCEPTION E_STORNO_ODMITNUTO; END");
    }
    void TearDown() override
    {
        d2().disconnect();
        StornoSkladu::TearDown();
    }
};

} // namespace

// The cancellation of an archive year's document reaches the next year with
// the card carried over, through one two-phase commit; when the next year
// refuses, neither year keeps anything of it.
TEST_F(StornoArchivu, TheNextYearGetsTheCancellationOrNeitherYearChanges)
{
    ASSERT_TRUE(stock::StornoDokladu(dm.pFIBDBData, "240001", true)) << zpravy().join('\n').toStdString();
    EXPECT_FALSE(dm.TransDalsiRok.active());
    EXPECT_EQ(r("select NAZEV, FAKTCELK, ZAUCT from H023 where FAKTURA = 2410001", &d2()), r("select NAZEV, FAKTCELK, ZAUCT from H023 where FAKTURA = 2410001"));
    EXPECT_EQ(r("select FAKTCELK from H023 where FAKTURA = 2410001", &d2()), QStringList{"0"});
    EXPECT_EQ(r("select DOKLAD, KC, TEXT from H073 where KC < 0", &d2()), QStringList{"7001|-1210|Storno úhrady - 1210 Kč - výpis 5001"});
    EXPECT_EQ(h("select count(*) from H074 where FAKTURA = 2410001", &d2()), "2");
    // the cash journal and the change log stay in the year of the document
    EXPECT_EQ(h("select count(*) from S017"), "1");
    EXPECT_EQ(h("select count(*) from S017", &d2()), "0");
    EXPECT_EQ(h("select count(*) from H005 where ZMENA = 'STORNO dokladu'", &d2()), "0");
    // the card starts the next year as the cancellation leaves this one
    EXPECT_EQ(r("select MNOZ, KMNOZ from S011 where SKLAD = 1 and CISLO = 'A1'", &d2()), QStringList{"95|950"})
        << "the other document still holds its 5 nails";
    EXPECT_EQ(h("select ZUST from S011 where SKLAD = 1 and CISLO = 'A1'"), "95");
    EXPECT_EQ(h("select count(*) from S081 where ZPRAC = 0"), "0");
    EXPECT_EQ(h("select count(*) from S081 where ZPRAC = 1 and DATZPRAC is not null"), "1");

    const QStringList tento = r("select NAZEVDO || BS from S021 where DOKLAD = 240005");
    const QStringList dalsiPred = r("select NAZEV || FAKTCELK from H023 where FAKTURA = 2410005", &d2());
    const TVysledekUkonu v = stock::StornoDokladu(dm.pFIBDBData, "240005", true);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(v.zprava, QStringLiteral("Při stornování dokladu došlo k chybě !"));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
    EXPECT_EQ(r("select NAZEVDO || BS from S021 where DOKLAD = 240005"), tento);
    EXPECT_EQ(h("select count(*) from S071 where DOKLAD = 240005"), "0");
    EXPECT_EQ(h("select count(*) from H073 where FAKTURA = 2410005 and KC < 0"), "0");
    EXPECT_EQ(h("select count(*) from S017"), "1");
    EXPECT_EQ(h("select count(*) from H016"), "1") << "the payment number reserved by the failed run is free again";
    EXPECT_EQ(h("select count(*) from S081 where ZPRAC = 0"), "0") << "the queue is as before";
    EXPECT_EQ(r("select NAZEV || FAKTCELK from H023 where FAKTURA = 2410005", &d2()), dalsiPred);
    EXPECT_EQ(h("select count(*) from H074 where FAKTURA = 2410005", &d2()), "0");
    EXPECT_EQ(h("select ZUST from S011 where SKLAD = 1 and CISLO = 'A1'"), "95");
    EXPECT_EQ(r("select MNOZ from S011 where SKLAD = 1 and CISLO = 'A1'", &d2()), QStringList{"95"}) << "as the first run left it";
    EXPECT_FALSE(dm.TransDalsiRok.active());
}

// ---------------------------------------------------------------- upgrade

namespace {

QStringList stornoPopisFaktur(db::Database& d)
{
    return firmatest::popisTabulek(d, QStringLiteral("in ('H023', 'H024', 'SK11')"));
}

} // namespace

// A firm database of the previous version gets the issued-invoice tables and
// the card copy from its upgrade as the template has them, also when it has
// some of them, and a second run of the script changes nothing.
TEST_F(StornoSkladu, AnOlderFirmDatabaseGetsTheInvoiceTablesFromItsUpgrade)
{
    QStringList ocekavane;
    {
        testsupport::TempDatabase vzor("DATA.FDB");
        ocekavane = stornoPopisFaktur(*vzor.connect());
    }
    // its columns, the segments of its seven indexes and of its key, and the key
    EXPECT_EQ(ocekavane.filter(QRegularExpression("^H023\\|")).size(), 115 + 7 + 1 + 1) << ocekavane.join('\n').toStdString();
    // each key: its constraint and its index's segments (one, two, two)
    EXPECT_EQ(ocekavane.filter(QRegularExpression("^(H023|H024|SK11)\\|PK_")).size(), 3 + 5);
    QStringList vsechny = uvolneniTabulek({"H023", "H024", "SK11"});
    for (const char* t : {"H023", "H024", "SK11"}) vsechny << QStringLiteral("DROP TABLE ") + QLatin1String(t);
    overUpgradZ533({
        {"none of the tables", vsechny},
        {"some of them", {"DROP TABLE SK11", "DROP INDEX H023_NAZEV", "DROP INDEX H024_CISLO"}},
        {"every table", {}},
    }, stornoPopisFaktur, ocekavane);
    // the payments keep the invoice's paid amounts again
    faktura(dm.pFIBDBData, 2419999);
    EXPECT_EQ(h("select KCZAPL || '/' || KCCEL2 || '/' || KCZAOK from H023 where FAKTURA = 2419999"), "1210.0000/1210.0000/0.0000");
}
