// The stock cards: each card equal to its document lines after every write,
// change and delete of a line, the lines that count nowhere, the purchase-price
// carry and the card bypass of a transaction, the price history under a change
// note, two writers on one card at once, the fallback price of a card, and the
// cards' objects in a firm database of the previous version.
#include <QRegularExpression>
#include <atomic>
#include <chrono>
#include <thread>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"
#include "shared/startup/skripty.h"
#include "stock/karty/kontext.h"
#include "stock/karty/nahradnicena.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/qtprint.h"

namespace {

Currency castka(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// One stock document line; the fields the cards read, the rest as documents write them.
struct Radek {
    int64_t doklad = 1;
    int radek = 1;
    QVariant datum = QDate(2024, 3, 1);
    const char* typdp = "NA";
    int druhdp = 1;
    const char* bz = "A";
    const char* bs = "N";
    int sklad = 1;
    const char* cislo = "A1";
    const char* druh = "1";
    const char* mnoz = "10";      // nullptr: no value
    const char* cena = "8";
    const char* kcRadku = "80";
    const char* poriznak = "0";
};

const QString kVlozRadek = QStringLiteral(
    "insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, DRUH, MNOZ, CENA, KC, PORIZNAK)"
    " values (:P1, :P2, :P3, '01', :P4, :P5, :P6, :P7, :P8, :P9, :P10, :P11, :P12, :P13, :P14)");

QVariantList hodnoty(const Radek& r)
{
    auto cislo = [](const char* s) { return s ? QVariant(QString::fromLatin1(s)) : QVariant(); };
    return {QVariant::fromValue<qlonglong>(r.doklad), r.radek, r.datum, QString::fromLatin1(r.typdp), r.druhdp,
            QString::fromLatin1(r.bz), QString::fromLatin1(r.bs), r.sklad, QString::fromLatin1(r.cislo),
            QString::fromLatin1(r.druh), cislo(r.mnoz), cislo(r.cena), cislo(r.kcRadku), cislo(r.poriznak)};
}

void vloz(db::Transaction& tr, const Radek& r)
{
    db::Query q(tr, kVlozRadek);
    const QVariantList h = hodnoty(r);
    for (int i = 0; i < h.size(); ++i) q.ParamByName(QStringLiteral("P%1").arg(i + 1)).setValue(h[i]);
    q.ExecQuery();
}

// The card as its columns' texts, for comparing whole cards.
const QString kKarta = QStringLiteral(
    "select MNOZ, KMNOZ, PNMNOZ, PRIJEM, KPRIJEM, PNPRIJEM, VYDEJ, KVYDEJ, PNVYDEJ, NPRIJEM, NVYDEJ,"
    " ZUST, KZUST, PNZUST, ZUSTSKUT, CENA, POSLPRUMC, PCENA, PCENAD, DATPOH from S011 where SKLAD = :P1 and CISLO = :P2");

struct Karta {
    Currency prijem, kprijem, vydej, kvydej, nprijem, nvydej, zust, kzust, zustskut, cena, poslprumc;
};

struct Karty : ::testing::Test {
    testsupport::TempDatabase data{QStringLiteral("DATA.FDB")};
    std::unique_ptr<db::Database> d = data.connect();

    void SetUp() override
    {
        proved("insert into S001 (DATUM0101, DATUM3112, PROCPRIR) values ('2024-01-01', '2024-12-31', 25)");
        proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, CENA, PCENA, PCENAD)"
               " values ('A1', 'Hřebík', 'Hřebík stavební 80 mm', 'ks', '1', 7, 10, 12.1)");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, CENA) values ('B2', 'Šroub', 'ks', '1', 3)");
        proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, POSLPRUMC, DATPOH)"
               " values (1, 'A1', 'Hřebík', 'ks', 2, 20, 7, 7, '2023-12-20')");
    }
    void proved(const QString& sql, const QVariantList& h = {}) { testsupport::proved(*d, sql, h); }
    void zapis(const Radek& r) { proved(kVlozRadek, hodnoty(r)); }
    // The card's columns as texts (none when there is no card).
    QStringList karta(int sklad = 1, const char* cislo = "A1")
    {
        const QStringList r = testsupport::radky(*d, kKarta, {sklad, cislo});
        return r.isEmpty() ? QStringList() : r.first().split(QLatin1Char('|'));
    }
    Karta cti(int sklad = 1, const char* cislo = "A1")
    {
        db::Transaction t(*d, db::Transaction::ReadOnly);
        db::Query q(t, kKarta);
        q.ParamByName("P1").setInteger(sklad);
        q.ParamByName("P2").setString(QString::fromLatin1(cislo));
        q.ExecQuery();
        EXPECT_FALSE(q.Eof()) << "card " << sklad << "/" << cislo;
        auto c = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); };
        return {c("PRIJEM"), c("KPRIJEM"), c("VYDEJ"), c("KVYDEJ"), c("NPRIJEM"), c("NVYDEJ"), c("ZUST"), c("KZUST"),
                c("ZUSTSKUT"), c("CENA"), c("POSLPRUMC")};
    }
    // The card's turnovers summed from its lines as the turnover repair sums them.
    QStringList souctyRadku(int sklad = 1, const char* cislo = "A1")
    {
        return testsupport::radky(*d,
            "select coalesce(sum(iif(DRUHDP = 1 and BZ = 'A', MNOZ, 0)), 0), coalesce(sum(iif(DRUHDP = 1 and BZ = 'A', KC, 0)), 0),"
            " coalesce(sum(iif(DRUHDP = 1 and BZ = 'N', MNOZ, 0)), 0),"
            " coalesce(sum(iif(DRUHDP in (2, 3) and BZ = 'A', MNOZ, 0)), 0), coalesce(sum(iif(DRUHDP in (2, 3) and BZ = 'A', KC, 0)), 0),"
            " coalesce(sum(iif(DRUHDP in (2, 3) and BZ = 'N', MNOZ, 0)), 0)"
            " from S022 where SKLAD = :P1 and CISLO = :P2 and BS = 'N' and DRUH < '4' and DATUM >= '2024-01-01'",
            {sklad, cislo});
    }
    QStringList obratyKarty(int sklad = 1, const char* cislo = "A1")
    {
        return testsupport::radky(*d, "select PRIJEM, KPRIJEM, NPRIJEM, VYDEJ, KVYDEJ, NVYDEJ from S011 where SKLAD = :P1 and CISLO = :P2",
                                  {sklad, cislo});
    }
};

} // namespace

// A valued receipt raises the receipts and the balance; an issue left without
// a price only the pending issues; valued later, it moves to the issues; the
// deleted lines leave the card as it was.
TEST_F(Karty, ReceiptsAndIssuesMoveTheCardAndDeletingTheLinesRestoresIt)
{
    const QStringList predtim = karta();
    zapis({});
    Karta k = cti();
    EXPECT_EQ(k.prijem, castka("10"));
    EXPECT_EQ(k.kprijem, castka("80"));
    EXPECT_EQ(k.zust, castka("12"));
    EXPECT_EQ(k.kzust, castka("100"));
    EXPECT_EQ(k.cena, castka("8")) << "last purchase price";
    EXPECT_EQ(k.poslprumc, castka("8.3333")) << "100 / 12";
    EXPECT_EQ(testsupport::hodnota(*d, "select CENA from S010 where CISLO = 'A1'"), QStringLiteral("8"))
        << "the purchase price reaches the item";

    // an issue of 5 from a balance of 2: first written without a price
    proved("delete from S022 where DOKLAD = 1");
    EXPECT_EQ(karta().mid(0, 15), predtim.mid(0, 15)) << "opening state, turnovers and balances";
    zapis({.doklad = 2, .datum = QDate(2024, 4, 2), .typdp = "PR", .druhdp = 2, .bz = "N", .mnoz = "5", .cena = "0",
           .kcRadku = "0"});
    k = cti();
    EXPECT_EQ(k.zust, castka("2"));
    EXPECT_EQ(k.nvydej, castka("5"));
    EXPECT_EQ(k.zustskut, castka("-3"));
    EXPECT_EQ(testsupport::radky(*d, "select SKLAD, CISLO, DOKLAD, RADEK, MNOZ, DATZPRAC from S005"),
              QStringList{"1|A1|2|1|5|"}) << "queued for the valuation of pending issues";

    proved("update S022 set BZ = 'A', DRUHDP = 3, CENA = 10, KC = 50 where DOKLAD = 2");
    k = cti();
    EXPECT_EQ(k.vydej, castka("5"));
    EXPECT_EQ(k.kvydej, castka("50"));
    EXPECT_EQ(k.nvydej, castka("0"));
    EXPECT_EQ(k.zust, castka("-3"));
    EXPECT_EQ(k.zustskut, castka("-3"));
    EXPECT_EQ(testsupport::pocet(*d, "select count(*) from S005"), 1) << "valuing queues nothing more";
    EXPECT_EQ(obratyKarty(), souctyRadku());

    proved("delete from S022");
    EXPECT_EQ(karta().mid(0, 15), predtim.mid(0, 15)) << "opening state, turnovers and balances";
}

// Lines that are cancelled, of a kind that is no stock, dated before the stock
// year, or of a movement class other than receipt and issue count on no card
// and make none.
TEST_F(Karty, LinesThatCountNowhereChangeNoCard)
{
    struct Pripad {
        const char* nazev;
        Radek radek;
    };
    const Pripad pripady[] = {
        {"cancelled line", {.bs = "S"}},
        {"acquisition costs (kind 8)", {.druh = "8"}},
        {"text item (kind 7)", {.druh = "7"}},
        {"before the stock year", {.datum = QDate(2023, 12, 31)}},
        {"opening state (class 0)", {.druhdp = 0}},
        {"tax document (class 4)", {.druhdp = 4}},
        {"stock-taking (class 5)", {.typdp = "IN", .druhdp = 5}},
        {"receipt not counting yet (class 7)", {.druhdp = 7}},
        {"issue not counting yet (class 8)", {.typdp = "PR", .druhdp = 8}},
        {"neither valued nor pending", {.bz = "X"}},
    };
    const QStringList predtim = karta();
    int64_t doklad = 100;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Radek r = p.radek;
        r.doklad = ++doklad;
        zapis(r);
        Radek jinde = r;
        jinde.radek = 2;
        jinde.sklad = 7;   // a warehouse without a card of the item
        zapis(jinde);
        proved("update S022 set MNOZ = MNOZ + 1, KC = KC + 8 where DOKLAD = :P1", {QVariant::fromValue<qlonglong>(r.doklad)});
        EXPECT_EQ(karta(), predtim);
        EXPECT_EQ(testsupport::pocet(*d, "select count(*) from S011 where SKLAD = 7"), 0);
        proved("delete from S022 where DOKLAD = :P1", {QVariant::fromValue<qlonglong>(r.doklad)});
        EXPECT_EQ(karta(), predtim);
    }
    EXPECT_EQ(testsupport::pocet(*d, "select count(*) from S005"), 0);
    EXPECT_EQ(testsupport::pocet(*d, "select count(*) from S031"), 0);
}

// A line moved between cards, classes and dates: after every change the card
// equals the sums of its lines.
TEST_F(Karty, EveryChangeOfALineKeepsTheCardsEqualToTheirLines)
{
    zapis({.doklad = 1});
    zapis({.doklad = 1, .radek = 2, .bz = "N", .mnoz = "3", .cena = "0", .kcRadku = "0"});
    zapis({.doklad = 2, .typdp = "PR", .druhdp = 2, .mnoz = "4", .cena = "9", .kcRadku = "36"});
    const QStringList zmeny = {
        "update S022 set MNOZ = 6, KC = 54 where DOKLAD = 2",
        "update S022 set SKLAD = 2 where DOKLAD = 1 and RADEK = 1",
        "update S022 set BZ = 'A', CENA = 9, KC = 27 where DOKLAD = 1 and RADEK = 2",
        "update S022 set BS = 'S' where DOKLAD = 2",
        "update S022 set BS = 'N', DATUM = '2023-06-01' where DOKLAD = 2",
        "update S022 set DATUM = '2024-02-01', CISLO = 'B2' where DOKLAD = 2",
        "update S022 set CISLO = 'A1', DRUHDP = 3 where DOKLAD = 2",
        "update S022 set SKLAD = 1 where DOKLAD = 1",
    };
    for (const QString& z : zmeny) {
        SCOPED_TRACE(z.toStdString());
        proved(z);
        for (int sklad : {1, 2})
            for (const char* cislo : {"A1", "B2"})
                if (testsupport::pocet(*d, "select count(*) from S011 where SKLAD = :P1 and CISLO = :P2", {sklad, cislo})) {
                    EXPECT_EQ(obratyKarty(sklad, cislo), souctyRadku(sklad, cislo)) << sklad << "/" << cislo;
                }
    }
    EXPECT_EQ(testsupport::hodnota(*d, "select DATPOH from S011 where SKLAD = 1 and CISLO = 'A1'"), "01.03.2024");
    proved("update S022 set DATUM = '2024-02-10'");
    EXPECT_EQ(testsupport::hodnota(*d, "select DATPOH from S011 where SKLAD = 1 and CISLO = 'A1'"), "10.02.2024")
        << "the last movement moved back with its lines";
}

// A line of an item that has no card in its warehouse makes the card from the
// item; a line of an item that is not in the catalogue is refused.
TEST_F(Karty, AMissingCardIsMadeFromItsItemAndAnUnknownItemIsRefused)
{
    zapis({.typdp = "PR", .druhdp = 2, .sklad = 3, .cislo = "B2", .mnoz = "1", .cena = "3", .kcRadku = "3"});
    EXPECT_EQ(testsupport::radky(*d, "select NAZEV, MJ, CENA, POSLPRUMC, VYDEJ, ZUST from S011 where SKLAD = 3"),
              QStringList{QStringLiteral("Šroub|ks|3|3|1|-1")});
    EXPECT_EQ(testsupport::radky(*d, "select SKLAD, CISLO, ZPRAC from S081 where SKLAD = 3"), QStringList{"3|B2|0"})
        << "the new card waits for the carry-over into the next year";
    try {
        zapis({.doklad = 9, .cislo = "X9"});
        ADD_FAILURE() << "a line of an unknown item was written";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Skladová karta 1/X9 neexistuje a položka X9 není v katalogu"))) << e.text().toStdString();
    }
    EXPECT_EQ(testsupport::pocet(*d, "select count(*) from S022 where DOKLAD = 9"), 0);
}

// A line that would count without its quantity, price or date is refused, and
// no card changes.
TEST_F(Karty, ALineWithoutQuantityPriceOrDateIsRefusedAndNoCardChanges)
{
    struct Pripad {
        const char* chybi;
        Radek radek;
    };
    const Pripad pripady[] = {
        {"množství", {.mnoz = nullptr}},
        {"cenu", {.cena = nullptr}},
        {"datum", {.datum = QVariant()}},
    };
    const QStringList predtim = karta();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.chybi);
        try {
            zapis(p.radek);
            ADD_FAILURE() << "written";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("nemá ") + QString::fromUtf8(p.chybi))) << e.text().toStdString();
        }
        EXPECT_EQ(karta(), predtim);
        EXPECT_EQ(testsupport::pocet(*d, "select count(*) from S022"), 0);
    }
}

// The purchase price of a receipt reaches the card and the item unless the
// transaction says otherwise; an older receipt written late leaves both.
TEST_F(Karty, APurchasePriceIsCarriedUnlessTheTransactionForbidsIt)
{
    struct Pripad {
        const char* nazev;
        bool prenos;
        QDate datum;
        const char* cenaKarty;
        const char* cenaPolozky;
    };
    const Pripad pripady[] = {
        {"carried", true, QDate(2024, 5, 1), "9.5", "9.5"},
        {"not carried", false, QDate(2024, 5, 2), "7", "7"},
        {"older than the last movement", true, QDate(2023, 12, 21), "7", "7"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        proved("update S011 set CENA = 7, DATPOH = '2024-04-30'");
        proved("update S010 set CENA = 7 where CISLO = 'A1'");
        proved("update S001 set DATUM0101 = '2023-01-01'");
        {
            db::Transaction tr(*d);
            db::TransactionGuard g(tr);
            stock::nastavKontext(tr, {QStringLiteral("NA"), 5, QStringLiteral("Příjemka"), 1}, p.prenos);
            vloz(tr, {.doklad = 5, .datum = p.datum, .mnoz = "2", .cena = "9.5", .kcRadku = "19"});
            g.commit();
        }
        EXPECT_EQ(testsupport::hodnota(*d, "select CENA from S011 where SKLAD = 1 and CISLO = 'A1'"), p.cenaKarty);
        EXPECT_EQ(testsupport::hodnota(*d, "select CENA from S010 where CISLO = 'A1'"), p.cenaPolozky);
        proved("delete from S022");
    }
}

// A price changed under a change note leaves one history row with the note;
// the old marker rows are written nowhere.
TEST_F(Karty, APriceChangeUnderANoteWritesOneHistoryRowWithTheNote)
{
    const QStringList s001 = testsupport::radky(*d, "select * from S001");
    {
        db::Transaction tr(*d);
        db::TransactionGuard g(tr);
        stock::nastavKontext(tr, {QStringLiteral("CK"), 4711, QStringLiteral("Oprava prodejních cen - karty"), 7});
        db::Query q(tr, QStringLiteral("update S011 set PCENA = 15, PCENAD = 18.15 where SKLAD = 1 and CISLO = 'A1'"));
        q.ExecQuery();
        g.commit();
    }
    EXPECT_EQ(testsupport::radky(*d, "select SKLAD, CISLO, PUVMNOZ, PUVKC, PUVPCENA, PUVPCENAD, NOVMNOZ, NOVPCENA, NOVPCENAD,"
                                     " ZNAK, DOKLAD, POZNAMKA, CU from S031"),
              QStringList{QStringLiteral("1|A1|2|20|0|0|2|15|18.15|CK|4711|"
                                         "Oprava prodejních cen - karty|7")});
    EXPECT_EQ(testsupport::radky(*d, "select * from S001"), s001);
    if (testsupport::pocet(*d, "select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'S004'")) {
        EXPECT_EQ(testsupport::pocet(*d, "select count(*) from S004"), 0);
    }
    // turnovers of lines and untouched prices write no history
    zapis({.cena = "7", .kcRadku = "70"});
    proved("update S011 set POLOHA = 'A-12'");
    EXPECT_EQ(testsupport::pocet(*d, "select count(*) from S031"), 1);
}

// A transaction with the bypass leaves the cards alone; another writing the same
// card meanwhile keeps it right, and is not held up by the first.
TEST_F(Karty, TheBypassOfOneTransactionLeavesOtherWritersCardsRight)
{
    const QStringList predtim = karta();
    auto druhe = data.connect();
    db::Transaction obchazi(*d);
    db::TransactionGuard g1(obchazi);
    stock::obejdiKarty(obchazi, true);
    vloz(obchazi, {.doklad = 1, .mnoz = "100", .kcRadku = "800"});
    vloz(obchazi, {.doklad = 1, .radek = 2, .sklad = 4, .cislo = "B2"});
    {
        db::Transaction tr(*druhe);
        db::TransactionGuard g2(tr);
        vloz(tr, {.doklad = 2, .mnoz = "3", .kcRadku = "24"});
        g2.commit();
    }
    g1.commit();
    EXPECT_EQ(cti().prijem, castka("3"));
    EXPECT_EQ(cti().kprijem, castka("24"));
    EXPECT_EQ(testsupport::pocet(*d, "select count(*) from S011 where SKLAD = 4"), 0);
    EXPECT_EQ(testsupport::pocet(*d, "select count(*) from S022"), 3);

    // the bypass ends with its transaction
    proved("delete from S022 where DOKLAD = 2");
    EXPECT_EQ(karta().mid(0, 15), predtim.mid(0, 15));
}

// Two connections write lines of one card at once: the second waits for the
// first instead of failing, and the card ends equal to both.
TEST_F(Karty, TwoWritersOfOneCardAtOnceBothLand)
{
    auto prvni = data.connect();
    auto druhe = data.connect();
    std::atomic<bool> drziKartu{false};
    std::atomic<bool> druhyZacal{false};
    QString chyba1, chyba2;
    double cekal = 0;
    std::thread t1([&] {
        try {
            db::Transaction tr(*prvni);
            db::TransactionGuard g(tr);
            vloz(tr, {.doklad = 1, .mnoz = "10", .kcRadku = "80"});
            drziKartu = true;
            while (!druhyZacal) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            g.commit();
        } catch (const std::exception& e) {
            chyba1 = QString::fromUtf8(e.what());
            drziKartu = true;
        }
    });
    std::thread t2([&] {
        while (!drziKartu) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            db::Transaction tr(*druhe);
            db::TransactionGuard g(tr);
            druhyZacal = true;
            const auto od = std::chrono::steady_clock::now();
            vloz(tr, {.doklad = 2, .typdp = "PR", .druhdp = 2, .mnoz = "4", .cena = "8", .kcRadku = "32"});
            cekal = std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
            g.commit();
        } catch (const std::exception& e) {
            chyba2 = QString::fromUtf8(e.what());
            druhyZacal = true;
        }
    });
    t1.join();
    t2.join();
    EXPECT_TRUE(chyba1.isEmpty()) << chyba1.toStdString();
    EXPECT_TRUE(chyba2.isEmpty()) << chyba2.toStdString();
    EXPECT_GT(cekal, 0.2) << "the second writer waited for the first";
    EXPECT_EQ(cti().zust, castka("8"));
    EXPECT_EQ(obratyKarty(), souctyRadku());

    // many documents from both sides at once, one commit each
    auto pis = [&](db::Database& db, int64_t od, QString& chyba) {
        try {
            for (int i = 0; i < 40; ++i) {
                db::Transaction tr(db);
                db::TransactionGuard g(tr);
                vloz(tr, {.doklad = od + i, .mnoz = "1", .kcRadku = "8"});
                vloz(tr, {.doklad = od + i, .radek = 2, .typdp = "PR", .druhdp = 2, .cislo = "B2", .mnoz = "1"});
                g.commit();
            }
        } catch (const std::exception& e) {
            chyba = QString::fromUtf8(e.what());
        }
    };
    std::thread a([&] { pis(*prvni, 1000, chyba1); });
    std::thread b([&] { pis(*druhe, 2000, chyba2); });
    a.join();
    b.join();
    EXPECT_TRUE(chyba1.isEmpty()) << chyba1.toStdString();
    EXPECT_TRUE(chyba2.isEmpty()) << chyba2.toStdString();
    EXPECT_EQ(cti().prijem, castka("90"));
    EXPECT_EQ(obratyKarty(), souctyRadku());
    EXPECT_EQ(obratyKarty(1, "B2"), souctyRadku(1, "B2"));
    EXPECT_EQ(cti(1, "B2").vydej, castka("80"));
}

// The fallback unit price of a card: the first of the average, the card's last
// purchase price, the item's price and the last average that is not 0; the
// valuation of issues below zero adds the selling price less the markup.
TEST(NahradniCenaKarty, TakesTheFirstPriceThatIsNotZero)
{
    struct Pripad {
        const char* nazev;
        stock::CenyKarty k;
        bool sPrirazkou;
        const char* procPrir;
        const char* cena;
    };
    const Pripad pripady[] = {
        {"average", {castka("3"), castka("10"), castka("4"), castka("5"), castka("9"), castka("6")}, false, "0", "3.3333"},
        {"no stock: card's purchase price", {castka("0"), castka("10"), castka("4"), castka("5"), castka("9"), castka("6")}, false, "0", "4"},
        {"average 0: card's purchase price", {castka("3"), castka("0"), castka("4"), castka("5"), castka("9"), castka("6")}, false, "0", "4"},
        {"item's price", {castka("0"), castka("0"), castka("0"), castka("5"), castka("9"), castka("6")}, false, "0", "6"},
        {"last average", {castka("0"), castka("0"), castka("0"), castka("5"), castka("9"), castka("0")}, false, "0", "5"},
        {"nothing", {castka("0"), castka("0"), castka("0"), castka("0"), castka("9"), castka("0")}, false, "25", "0"},
        {"selling price less 25 %", {castka("0"), castka("0"), castka("0"), castka("0"), castka("10"), castka("0")}, true, "25", "8"},
        {"rounded to hundredths", {castka("0"), castka("0"), castka("0"), castka("0"), castka("10"), castka("0")}, true, "30", "7.69"},
        {"from the exact quotient", {castka("0"), castka("0"), castka("0"), castka("0"), castka("3.7049"), castka("0")}, true, "200", "1.23"},
        {"half away from zero", {castka("0"), castka("0"), castka("0"), castka("0"), castka("2.47"), castka("0")}, true, "100", "1.24"},
        {"no markup", {castka("0"), castka("0"), castka("0"), castka("0"), castka("12.345"), castka("0")}, true, "0", "12.35"},
        {"an earlier price wins", {castka("0"), castka("0"), castka("0"), castka("5"), castka("10"), castka("0")}, true, "25", "5"},
        {"negative balance", {castka("-2"), castka("-17"), castka("4"), castka("5"), castka("9"), castka("6")}, true, "25", "8.5"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(stock::NahradniCenaKarty(p.k, p.sPrirazkou, castka(p.procPrir)), castka(p.cena));
    }
}

// ---------------------------------------------------------------- an older firm database

namespace {

const char* const kObjektyKaret = "('S011', 'S031', 'S005', 'S081', 'S11B', 'S22A')";

// What the catalogue holds about the cards' objects: columns (with computed
// sources), indexes, constraints, views, triggers, procedures, exceptions, generators.
QStringList popisKaret(db::Database& d)
{
    const QString t = QString::fromLatin1(kObjektyKaret);
    const QStringList dotazy = {
        "select r.RDB$RELATION_NAME, r.RDB$FIELD_POSITION, r.RDB$FIELD_NAME, f.RDB$FIELD_TYPE, f.RDB$FIELD_LENGTH, "
        "f.RDB$FIELD_SCALE, f.RDB$CHARACTER_LENGTH, f.RDB$CHARACTER_SET_ID, coalesce(r.RDB$COLLATION_ID, "
        "f.RDB$COLLATION_ID), coalesce(r.RDB$NULL_FLAG, 0), cast(r.RDB$DEFAULT_SOURCE as varchar(200)), "
        "cast(f.RDB$COMPUTED_SOURCE as varchar(200)) "
        "from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
        "where r.RDB$RELATION_NAME in " + t + " order by 1, 2",
        "select i.RDB$RELATION_NAME, i.RDB$INDEX_NAME, coalesce(i.RDB$UNIQUE_FLAG, 0), s.RDB$FIELD_POSITION, "
        "s.RDB$FIELD_NAME from RDB$INDICES i join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
        "where (i.RDB$RELATION_NAME in " + t + " or i.RDB$INDEX_NAME = 'S022_KARTA') "
        "and i.RDB$INDEX_NAME not starting 'RDB$' order by 1, 2, 4",
        "select c.RDB$RELATION_NAME, c.RDB$CONSTRAINT_NAME, c.RDB$CONSTRAINT_TYPE, c.RDB$INDEX_NAME "
        "from RDB$RELATION_CONSTRAINTS c where c.RDB$RELATION_NAME in " + t + " "
        "and c.RDB$CONSTRAINT_TYPE <> 'NOT NULL' order by 1, 2",
        "select RDB$RELATION_NAME, cast(RDB$VIEW_SOURCE as varchar(4000)) from RDB$RELATIONS "
        "where RDB$RELATION_NAME in " + t + " order by 1",
        "select RDB$RELATION_NAME, RDB$TRIGGER_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, coalesce(RDB$TRIGGER_INACTIVE, 0), "
        "cast(RDB$TRIGGER_SOURCE as varchar(8000)) from RDB$TRIGGERS "
        "where RDB$RELATION_NAME in ('S001', 'S011', 'S022') and coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1, 2",
        "select RDB$PROCEDURE_NAME, cast(RDB$PROCEDURE_SOURCE as varchar(8000)) from RDB$PROCEDURES "
        "where RDB$PROCEDURE_NAME in ('S011_POHYB', 'S022_PODIL') order by 1",
        "select RDB$EXCEPTION_NAME, RDB$MESSAGE from RDB$EXCEPTIONS where RDB$EXCEPTION_NAME in ('S011_KARTA', 'S022_RADEK') order by 1",
        "select RDB$GENERATOR_NAME from RDB$GENERATORS where RDB$GENERATOR_NAME in ('S005_ID', 'S031_ID', 'S081_ID') order by 1",
    };
    QStringList out;
    for (const QString& q : dotazy) out << testsupport::radky(d, q);
    return out;
}

struct StarsiFirma : firmatest::FirmaTest {};

} // namespace

// A firm database of the previous version gets the cards, their history, the
// queues, views and stock triggers from its upgrade as the template has them,
// also when some are there already, and a second run changes nothing.
TEST_F(StarsiFirma, GetsTheStockCardsAndTriggersFromItsUpgrade)
{
    QStringList ocekavane;
    {
        testsupport::TempDatabase vzor(QStringLiteral("DATA.FDB"));
        ocekavane = popisKaret(*vzor.connect());
    }
    // The cards' own eight and the transfer queue's trigger of the cards.
    ASSERT_EQ(ocekavane.filter(QRegularExpression("^S0(11|22)\\|S0(11|22)_[A-Z0-9]+\\|\\d+\\|\\d+\\|0\\|")).size(), 9);
    ASSERT_EQ(ocekavane.filter(QRegularExpression("^S011\\|S011_AIUD30\\|")).size(), 1);
    ASSERT_EQ(ocekavane.filter(QRegularExpression("^S011\\|\\d+\\|ZUST\\|")).size(), 1);

    EXPECT_EQ(ocekavane.filter(QRegularExpression("^S001\\|S001_AIUD_KARTY\\|")).size(), 1);

    const QStringList kody = {"DROP TRIGGER S001_AIUD_KARTY", "DROP TRIGGER S022_BIUD15", "DROP TRIGGER S022_INS", "DROP TRIGGER S022_UPD",
        "DROP TRIGGER S022_DEL", "DROP TRIGGER S022_AIUD15", "DROP TRIGGER S022_AU30", "DROP TRIGGER S011_AIUD20",
        "DROP TRIGGER S011_AU2", "DROP PROCEDURE S011_POHYB", "DROP PROCEDURE S022_PODIL"};
    // The order lines' reservations reach the cards through procedures of
    // their own, which the order upgrade makes again after the cards.
    QStringList vsechny = {"DROP TRIGGER S042_AIUD_REZERVACE", "DROP TRIGGER S041_AIUD_REZERVACE",
                           "DROP PROCEDURE S041_REZERVUJE", "DROP PROCEDURE S011_REZERVACE"};
    vsechny << kody;
    vsechny << "DROP VIEW S11B" << "DROP VIEW S22A" << "DROP INDEX S022_KARTA" << "DROP TABLE S011" << "DROP TABLE S031"
            << "DROP TABLE S005" << "DROP TABLE S081" << "DROP GENERATOR S031_ID" << "DROP GENERATOR S005_ID"
            << "DROP GENERATOR S081_ID" << "DROP EXCEPTION S011_KARTA" << "DROP EXCEPTION S022_RADEK";
    overUpgradZ533({
        {"none of them", vsechny},
        {"the tables without their code", kody},
        {"all of them", {}},
    }, popisKaret, ocekavane);
    // the triggers work: a receipt makes its card from the item
    proved("insert into S010 (CISLO, NAZEV, DRUH, CENA) values ('U1', 'Kolo', '1', 4)");
    proved("insert into S022 (DOKLAD, RADEK, DATUM, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, DRUH, MNOZ, CENA, KC)"
           " values (1, 1, '2024-02-01', 'NA', 1, 'A', 'N', 1, 'U1', '1', 2, 5, 10)");
    EXPECT_EQ(cislo("select ZUST from S011 where SKLAD = 1 and CISLO = 'U1'"), 2);
}

// ---------------------------------------------------------------- the stock year of the cards

namespace {

// A receipt of 10 dated in the previous year and one of 3 in the stock year
// 2024, written into a fresh firm database; the receipts the card counts.
QString prijemKarty(db::Database& d)
{
    testsupport::proved(d, "insert into S010 (CISLO, NAZEV, MJ, DRUH, CENA) values ('A1', 'Hřebík', 'ks', '1', 7)");
    Radek stary{.datum = QDate(2023, 6, 1), .mnoz = "10", .kcRadku = "80"};
    Radek novy{.doklad = 2, .datum = QDate(2024, 3, 1), .mnoz = "3", .kcRadku = "24"};
    for (const Radek& r : {stary, novy}) testsupport::proved(d, kVlozRadek, hodnoty(r));
    return testsupport::hodnota(d, "select PRIJEM from S011 where SKLAD = 1 and CISLO = 'A1'");
}

} // namespace

// The cards count the lines of the stock year only: from S001.DATUM0101 on,
// and when that is empty from 1 January of the stock year S001.ROK, else of
// the year the database file is named after; a line of another year counts
// nowhere. Only a database that tells no year at all counts every line.
TEST(RokKaret, OnlyTheLinesOfTheStockYearCountAlsoWithoutItsFirstDay)
{
    struct Pripad {
        const char* nazev;
        const char* soubor;
        const char* s001;   // the parameter row, nullptr: none
        const char* prijem;
    };
    const Pripad pripady[] = {
        {"first day given", "test.fdb", "insert into S001 (ROK, DATUM0101) values (2024, '2024-01-01')", "3"},
        {"first day empty, stock year 2024", "test.fdb", "insert into S001 (ROK) values (2024)", "3"},
        {"first day and year empty, file of 2024", "data2024.fdb", "insert into S001 (MES) values (1)", "3"},
        {"no parameter row, file of 2024", "DATA2024.FDB", nullptr, "3"},
        {"no year anywhere", "test.fdb", "insert into S001 (MES) values (1)", "13"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        testsupport::TempDatabase data(QStringLiteral("DATA.FDB"), QLatin1String(p.soubor));
        auto d = data.connect();
        testsupport::proved(*d, "delete from S001");
        if (p.s001) testsupport::proved(*d, QLatin1String(p.s001));
        EXPECT_EQ(prijemKarty(*d), QLatin1String(p.prijem));
    }
}

// The upgrade gives a firm database of an earlier version the same rule: its
// script replaces the procedure every card trigger calls by the template's
// text, also when run a second time.
TEST(RokKaret, TheUpgradeGivesTheCardTriggersTheStockYearRule)
{
    testsupport::TempDatabase vzor(QStringLiteral("DATA.FDB"));
    const QString zdroj = QStringLiteral(
        "select cast(RDB$PROCEDURE_SOURCE as varchar(8000)) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = 'S022_PODIL'");
    const QString ocekavany = testsupport::hodnota(*vzor.connect(), zdroj);
    ASSERT_TRUE(ocekavany.contains(QLatin1String("ROK")));

    testsupport::TempDatabase data(QStringLiteral("DATA.FDB"));
    auto d = data.connect();
    // The procedure as an earlier version had it: every line of any date counts.
    testsupport::proved(*d,
        "CREATE OR ALTER PROCEDURE S022_PODIL (DRUHDP SMALLINT, BZ CHAR(1), BS CHAR(1), DRUH VARCHAR(1), DATUM DATE,"
        " MNOZ NUMERIC(18,4), KC NUMERIC(18,4), PORIZNAK NUMERIC(18,4))"
        " RETURNS (PRIJEM NUMERIC(18,4), KPRIJEM NUMERIC(18,4), PNPRIJEM NUMERIC(18,4), NPRIJEM NUMERIC(18,4),"
        " VYDEJ NUMERIC(18,4), KVYDEJ NUMERIC(18,4), PNVYDEJ NUMERIC(18,4), NVYDEJ NUMERIC(18,4), PLATI SMALLINT)"
        " AS BEGIN PRIJEM = MNOZ; KPRIJEM = KC; PNPRIJEM = 0; NPRIJEM = 0; VYDEJ = 0; KVYDEJ = 0; PNVYDEJ = 0;"
        " NVYDEJ = 0; PLATI = 1; END");
    const std::vector<PrikazSkriptu> prikazy =
        RozdelSkript(NactiSkript(testsupport::templatePath(QStringLiteral("updatedb/d535.isq"))));
    ASSERT_FALSE(prikazy.empty());
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        db::Transaction t(*d);
        db::TransactionGuard g(t);
        QStringList chyby;
        EXPECT_EQ(ProvedPrikazy(t, prikazy, RezimSkriptu::Cely,
                                [&](const PrikazSkriptu& p, const QString& z) { chyby << QString::number(p.radek) + ": " + z; }),
                  0) << chyby.join('\n').toStdString();
        g.commit();
        EXPECT_EQ(testsupport::hodnota(*d, zdroj), ocekavany);
    }
    testsupport::proved(*d, "delete from S001");
    testsupport::proved(*d, "insert into S001 (ROK) values (2024)");
    EXPECT_EQ(prijemKarty(*d), "3");
}
