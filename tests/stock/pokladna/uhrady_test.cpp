// Invoice payments at the desk: the cash-journal row in CZK or in the
// currency, the payment or paid date and the history of the invoice, the
// receipt printed; the EET record of a payment (the paid share of each band)
// and of a sale registered afterwards, refused when it has its confirmation.
#include <QMap>
#include <QVariant>
#include "documents/obchod/eet.h"
#include "pokladna_fixture.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/records/tu001.h"
#include "stock/pokladna/uhrady.h"
#include "support/prostredi.h"
#include "support/qtprint.h"

namespace {

using pokladnatest::kc;

const QDateTime kUhrada(QDate(2024, 3, 10), QTime(11, 15));

struct UhradyNaPokladne : pokladnatest::PokladnaTest {
    struct Odeslani {
        QMap<QString, QString> zaznam;   // the record as the sender got it
        bool odeslano = false, zapsano = false;
    };
    std::vector<Odeslani> odeslani;

    void SetUp() override
    {
        PokladnaTest::SetUp();
        TU001 = TU001Rec{};
        TU002 = TU002Rec{};
        proved("insert into H023 (FAKTURA, KNIHA, NAZEV, NAZEV1, KCBD2, KCDPH2, DPH2, FAKTCELK, KCCELC, KURZ, MENA)"
               " values (2410001, 1, 'Stavby', 'Stavby Novák s.r.o.', 1000, 210, 21, 1210, 1210, 1, 'CZK')");
        proved("insert into H023 (FAKTURA, KNIHA, NAZEV, NAZEV1, KCBD2, KCDPH2, DPH2, FAKTCELK, KCCELC, KURZ, MENA)"
               " values (2410002, 1, 'Hotel Alpen', '', 2500, 525, 21, 121, 3025, 25, 'EUR')");
        vydanaCisla("PD", 4);   // the open statement is 5
    }
    void TearDown() override
    {
        NastavOdesilacEET({});
        PokladnaTest::TearDown();
    }
    // A sender that keeps what it was given and answers with `fik`.
    void zapniEET(const QString& fik = QStringLiteral("b3a6c2f1-0000-4000-8000-000000000001"))
    {
        OdesilacEET o;
        o.naplnParam = [this](MemTable&) { odeslani.emplace_back(); };
        o.odeslat = [this, fik](MemTable& z, bool) {
            Odeslani& x = odeslani.back();
            for (const QString& f : z.fieldNames()) x.zaznam[f] = z.FieldByName(f).AsString();
            x.odeslano = true;
            z.FieldByName("EET_FIK").setAsString(fik);
        };
        o.zapisU161 = [this](MemTable&, int64_t) { odeslani.back().zapsano = true; };
        NastavOdesilacEET(o);
    }
    QStringList r(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
};

} // namespace

// Cash in CZK and a card in a currency, each with the way the firm records
// payments: the journal row's amount columns, the payment row or the paid
// date, the history, and the receipt printed.
TEST_F(UhradyNaPokladne, APaymentIsWrittenInItsCurrencyAsTheFirmRecordsPayments)
{
    struct Pripad {
        const char* nazev;
        int64_t faktura;
        const char* castka;
        const char* kurz;
        const char* mena;
        int zpus, fvUhradaH;
        QStringList s017, h073;
        QString h074, datZapl;
    };
    const std::vector<Pripad> pripady = {
        {"cash CZK", 2410001, "1000", "1", "CZK", 0, 1,
         {"5|OP|10.03.2024 11:15:00|2410001|1|Úhrada FV 2410001 Stavby Novák s.r.o.|1000|0|0|1000|CZK|1|1|1|1|1"},
         {"2410001|SK|1|1|10.03.2024|1000|0|CZK|Úhrada hotově - 1000 CZK - výpis 5"},
         "Úhrada faktury hotově (sklad) - 1000 CZK - výpis číslo 5, doklad č.1", "10.03.2024"},
        {"card EUR", 2410002, "100", "25", "EUR", 1, 0,
         {"5|OK|10.03.2024 11:15:00|2410002|1|Úhrada FV 2410002 Hotel Alpen|0|0|100|100|EUR|25|1|1|1|1"},
         {},
         "Úhrada faktury kartou (sklad) - 100 EUR - výpis číslo 5, doklad č.1", "10.03.2024"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (const char* t : {"S017", "H073", "H074"}) proved(QStringLiteral("delete from ") + t);
        proved("delete from H016 where TYP = 'PX'");
        proved("update H023 set DATZAPL = null");
        predlohy.clear();
        TU001.FVUhradaH = int16_t(p.fvUhradaH);

        ASSERT_TRUE(stock::ZapisUhraduFV(p.faktura, kUhrada, kc(p.castka), kc(p.castka), kc(p.kurz),
                                         QString::fromLatin1(p.mena), p.zpus));

        EXPECT_EQ(r("select VYPIS, TYP, DATUM, DOKLAD, FAKTURA, POZNAMKA, OSTPRIJMY, OSTKARTOU, CASTKACM, PRIJATO, MENA, KURZ,"
                    " KOEFKURZU, KNIHA, UZEL, CU from S017"),
                  p.s017);
        EXPECT_EQ(r("select FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA, TEXT from H073"), p.h073);
        EXPECT_EQ(r("select TEXT from H074"), QStringList{p.h074});
        EXPECT_EQ(text(QStringLiteral("select DATZAPL from H023 where FAKTURA = %1").arg(p.faktura)), p.datZapl);
        EXPECT_EQ(r("select TYP, CISDOK from H016 where TYP in ('PD', 'PX') order by TYP, CISDOK"),
                  (QStringList{"PD|4", "PX|1"}))
            << "the statement stays open, the receipt number is taken";
        EXPECT_FALSE(predlohy.isEmpty()) << "the receipt is printed";
        EXPECT_TRUE(odeslani.empty()) << "no EET date, no registration";
    }
}

// With EET on, the payment of half an invoice registers half of each band;
// a payment in a currency registers its amount at the invoice's rate.
TEST_F(UhradyNaPokladne, ThePaymentsRegistrationCarriesThePaidShareOfEachBand)
{
    zapniEET();
    TU002.EET_DatumOd = QDate(2024, 1, 1);
    ASSERT_TRUE(stock::ZapisUhraduFV(2410001, kUhrada, kc("605"), kc("1000"), kc("1"), "CZK", 0));
    ASSERT_TRUE(stock::ZapisUhraduFV(2410002, kUhrada, kc("100"), kc("100"), kc("25"), "EUR", 1));

    ASSERT_EQ(odeslani.size(), 2u);
    const QMap<QString, QString>& a = odeslani[0].zaznam;
    EXPECT_EQ(a["ZDROJ"], "PD");
    EXPECT_EQ(a["DOKLAD"], "1");
    EXPECT_EQ(a["FAKTURA"], "2410001");
    EXPECT_EQ(a["KCCELK"], "605");
    EXPECT_EQ(a["KCBD2"], "500");
    EXPECT_EQ(a["KCDPH2"], "105");
    EXPECT_EQ(a["KCBD0"], "0");
    EXPECT_EQ(a["EET_DOKLAD"], "PD-1");
    EXPECT_EQ(a["EET_PRVNI"], "1");
    EXPECT_TRUE(odeslani[0].odeslano && odeslani[0].zapsano);
    const QMap<QString, QString>& b = odeslani[1].zaznam;
    EXPECT_EQ(b["KCCELK"], "2500") << "100 EUR at the invoice's rate 25";
    EXPECT_EQ(b["KCBD2"], "2066.12");
    EXPECT_EQ(b["KCDPH2"], "433.88");
    EXPECT_EQ(b["EET_DOKLAD"], "PD-2");
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// A sale registered afterwards: a real send of a sale confirmed before is
// refused and sends nothing; a verification send ignores the book, runs in
// the verification mode as a repeated send and writes nothing.
TEST_F(UhradyNaPokladne, ASaleRegisteredAfterwardsIsRefusedOnceConfirmed)
{
    zapniEET();
    TS001.PrefixPH = "PH";
    proved("delete from SC02");   // the test's own movement types only
    proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('51', 'Prodej za hotové', 'PR', '2')");
    prodej(31, 24031, 5, kUhrada, kc("1000"));
    proved("insert into U161 (ZDROJ, DOKLAD, EET_FIK, EET_BKP, EET_DATUM, EET_OVERENI)"
           " values ('PH', 31, 'f1f1f1f1-aaaa', 'BKP1', '2024-03-10 11:20:00', 0)");

    // The service shows nothing: the refusal comes back with its message.
    const TVysledekUkonu odmitnuto = stock::ZapisDokEET(1, 31);
    EXPECT_FALSE(odmitnuto);
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_EQ(QStringList{odmitnuto.zprava}, QStringList{"Doklad již byl odeslán 10.03.2024 11:20:00\rDodatečné odeslání dokladu není možné provést !"});
    EXPECT_TRUE(odeslani.empty());

    ASSERT_TRUE(stock::ZapisDokEET(0, 31));
    ASSERT_EQ(odeslani.size(), 1u);
    const QMap<QString, QString>& z = odeslani[0].zaznam;
    EXPECT_EQ(z["ZDROJ"], "PH");
    EXPECT_EQ(z["KCCELK"], "1210");
    EXPECT_EQ(z["KCBD2"], "1000");
    EXPECT_EQ(z["KCDPH2"], "210");
    EXPECT_EQ(z["EET_DOKLAD"], "PH24031");
    EXPECT_EQ(z["EET_PRVNI"], "0");
    EXPECT_EQ(z["EET_REZIM"], "3");
    EXPECT_TRUE(odeslani[0].odeslano);
    EXPECT_FALSE(odeslani[0].zapsano) << "a verification send writes nothing";
    EXPECT_EQ(text("select count(*) from U161"), "1");

    // a sale whose earlier send got no confirmation is sent again as a repeated send
    proved("update U161 set EET_FIK = null");
    ASSERT_TRUE(stock::ZapisDokEET(1, 31));
    ASSERT_EQ(odeslani.size(), 2u);
    EXPECT_TRUE(odeslani[1].zapsano);
    EXPECT_EQ(stock::JednotkaDnu(1), "den");
    EXPECT_EQ(stock::JednotkaDnu(3), "dny");
    EXPECT_EQ(stock::JednotkaDnu(-2), "dnů");
}

// EET off (no sender installed): the payment is written and nothing else happens.
TEST_F(UhradyNaPokladne, WithoutASenderTheRegistrationDoesNothing)
{
    TU002.EET_DatumOd = QDate(2024, 1, 1);
    ASSERT_FALSE(OdesilacEETNastaven());
    ASSERT_TRUE(stock::ZapisUhraduFV(2410001, kUhrada, kc("1210"), kc("1210"), kc("1"), "CZK", 0));
    EXPECT_EQ(text("select count(*) from S017"), "1");
    EXPECT_EQ(text("select count(*) from U161"), "0");
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// A payment whose receipt cannot be numbered writes nothing and says why; a
// registration of a payment that is not in the cash journal fails with its
// message and the change log.
TEST_F(UhradyNaPokladne, AFailedPaymentWritesNothing)
{
    proved("delete from H015 where TYPKNIHY = 'PX'");
    TU001.FVUhradaH = 1;
    const TVysledekUkonu nezapsano = stock::ZapisUhraduFV(2410001, kUhrada, kc("1000"), kc("1000"), kc("1"), "CZK", 0);
    EXPECT_FALSE(nezapsano);
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_EQ(QStringList{nezapsano.zprava}, QStringList{"Číselná řada PX-1 nedala číslo dokladu !"});
    for (const char* t : {"S017", "H073", "H074"}) EXPECT_EQ(text(QStringLiteral("select count(*) from ") + t), "0") << t;
    EXPECT_EQ(text("select ZMENA from H005 where TABULKA = 'S017'"), "TFormS01.ZapisUhradyH");

    zapniEET();
    const TVysledekUkonu neodeslano = stock::ZapisUhraduEET(77, 2410001, 1, 0, 0);
    EXPECT_FALSE(neodeslano);
    EXPECT_EQ(neodeslano.zprava, "Při odeslání dokladu do EET došlo k chybě !");
    EXPECT_EQ(text("select count(*) from H005 where ZMENA = 'TFormS01.ZapisUhraduEET'"), "1");
    EXPECT_TRUE(odeslani.empty());
}

namespace {

// The open year 2024 is an archive year: the firm works in 2025 already, and
// the next year's database holds the invoice too.
struct UhradyArchivu : UhradyNaPokladne {
    testsupport::TempDatabase dalsi{"DATA.FDB", "dalsi.fdb"};
    db::Database& d2() { return dm.DBDalsiRok; }
    void SetUp() override
    {
        UhradyNaPokladne::SetUp();
        TU001.Rok = 2024;
        TU001.FVUhradaH = 1;
        TH002.CisloFirmy = 7;
        testsupport::proved(dm.pFIBDBSys, "insert into H003 (CISLOFIRMY, NAZEV, ROK) values (7, 'Firma', '2025')");
        d2().connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(d2(), "insert into H023 (FAKTURA, KNIHA, NAZEV, NAZEV1, KCBD2, KCDPH2, DPH2, FAKTCELK, KCCELC, KURZ, MENA)"
                                  " values (2410001, 1, 'Stavby', 'Stavby Novák s.r.o.', 1000, 210, 21, 1210, 1210, 1, 'CZK')");
    }
    void TearDown() override
    {
        d2().disconnect();
        UhradyNaPokladne::TearDown();
    }
};

} // namespace

// A payment of an archive year's invoice reaches the next year's invoice
// through one two-phase commit; when the next year refuses, neither year
// keeps anything of it.
TEST_F(UhradyArchivu, ThePaymentReachesTheNextYearOrNeitherYearChanges)
{
    const TVysledekUkonu zapsano = stock::ZapisUhraduFV(2410001, kUhrada, kc("1000"), kc("1000"), kc("1"), "CZK", 0);
    ASSERT_TRUE(zapsano) << zapsano.zprava.toStdString();
    EXPECT_FALSE(dm.TransDalsiRok.active());
    EXPECT_EQ(testsupport::orezaneRadky(d2(), "select KC, TEXT from H073"), QStringList{"1000|Úhrada hotově - 1000 CZK - výpis 5"});
    EXPECT_EQ(testsupport::hodnota(d2(), "select KCZAPL from H023"), "1000");
    EXPECT_EQ(testsupport::hodnota(d2(), "select count(*) from H074"), "1");
    EXPECT_EQ(testsupport::hodnota(d2(), "select count(*) from S017"), "0") << "the cash journal is this year's only";
    EXPECT_EQ(text("select count(*) from S017"), "1");

    testsupport::proved(d2(), "CREATE EXCEPTION E_UHRADA_ODMITNUTA 'odmítnuto'");
    testsupport::proved(d2(), "CREATE TRIGGER T_UHRADA_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                              "IF ((SELECT count(*) FROM H073) > 1) THEN EXCEPTION E_UHRADA_ODMITNUTA; END");
    const TVysledekUkonu odmitnutoDalsimRokem =
        stock::ZapisUhraduFV(2410001, kUhrada, kc("210"), kc("210"), kc("1"), "CZK", 0);
    EXPECT_FALSE(odmitnutoDalsimRokem);
    EXPECT_EQ(odmitnutoDalsimRokem.zprava, "Úhradu faktury se nepodařilo zapsat !");
    EXPECT_EQ(text("select count(*) from S017"), "1");
    EXPECT_EQ(text("select count(*) from H073"), "1");
    EXPECT_EQ(testsupport::hodnota(d2(), "select count(*) from H073"), "1");
}
