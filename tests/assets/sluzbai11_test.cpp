// The register's data work driven without its window: the checks before a
// movement, the price change, the look-ups of the centre's analytics, and the
// book definition the system template and its upgrade give the register.
#include <limits>
#include <QRegularExpression>
#include "assets/sluzbai11.h"
#include "assets/ti001.h"
#include "platform/db/database.h"
#include "shared/firmatest.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"

namespace {

struct SluzbaMajetku : firmatest::FirmaTest {
    TSluzbaMajetku s;
    void SetUp() override
    {
        FirmaTest::SetUp();
        TI001 = TI001Rec{};
        TI001.Rok = 2024;
        TI001.Mes = 5;
        TI001.Obdobi = 202405;
    }
    KartaIM karta(qint64 inv, int64_t cena, QDate zaraz)
    {
        KartaIM k;
        k.nastav("INVCIS", inv);
        k.nastav("NAZEV", QStringLiteral("Lis"));
        k.nastav("DATZARAZ", zaraz);
        k.nastav("DATZAPIS", zaraz);
        k.nastav("PORIZCENA", Currency::fromInt(cena));
        TSluzbaMajetku::PrepoctiKartu(k, 10, true, Currency::fromInt(cena));
        return k;
    }
};

} // namespace

// What an entry is refused for, movement by movement.
TEST_F(SluzbaMajetku, TheChecksBeforeAMovementIsWritten)
{
    proved("insert into I020 (INVCIS, NAZEV, DATZARAZ) values (5, 'Lis', '2022-03-01')");
    struct Pripad {
        qint64 inv;
        int dp;
        QDate zaraz;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {0, 10, {2024, 2, 1}, "Není zadáno inventární číslo !"},
        {9, 20, {2024, 2, 1}, "Nepovolený druh pohybu !"},
        {9, 31, {2024, 2, 1}, "Inventární číslo 9 neexistuje !"},
        {5, 10, {2024, 2, 1}, "Inventární číslo 5 je již použito !"},
        {9, 10, {2024, 7, 1}, "Chybné datum zařazení !"},
        {9, 1, {2024, 2, 1}, "Datum zařazení pro počáteční stav IM nemůže být v aktuálním roce !"},
        {9, 10, {2023, 2, 1}, "Pro zařazení IM z minulých let použijte DP 01 - poč.stav !"},
        {5, 31, {2022, 3, 1}, "Změnu vstupní ceny o dobropis nebo vrubopis\rlze provést pouze v roce pořízení IM !"},
        {5, 30, {2022, 3, 1}, ""},
        {9, 10, {2024, 5, 1}, ""},
        {9, 1, {2023, 5, 1}, ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zprava);
        EXPECT_EQ(s.Kontrola(karta(p.inv, 1000, p.zaraz), p.dp), QString::fromUtf8(p.zprava)) << p.dp;
    }
    KartaIM vyrazeni = karta(5, 1000, {2022, 3, 1});
    vyrazeni.nastav("DATZAPIS", QDate(2024, 6, 1));
    EXPECT_EQ(s.Kontrola(vyrazeni, 51), QStringLiteral("Datum vyřazení musí být v aktuálním roce do aktuálního období !"));
}

// A depreciation period beyond any asset's life (or below zero) is refused by
// the check before the write, for a correction too, and by the write itself.
TEST_F(SluzbaMajetku, AnAbsurdDepreciationPeriodIsRefused)
{
    const QString mesicu = QString::fromUtf8("Doba odpisování musí být 0 až 1 200 měsíců !");
    const QString dan = QString::fromUtf8("Doba daňového odpisování musí být 0 až 1 200 !");
    const struct { const char* pole; qint64 doba; bool prijata; } pripady[] = {
        {"DOBAUODP", 0, true},        {"DOBAUODP", 1200, true},     {"DOBAUODP", 1201, false},
        {"DOBAUODP", -1, false},      {"DOBAUODP", 1000000000000000LL, false},
        {"DOBAUODP", std::numeric_limits<qint64>::max(), false},    {"DOBAUODP", std::numeric_limits<qint64>::min(), false},
        {"DOBADODP", 50, true},       {"DOBADODP", 4294967296LL + 60, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(p.pole)).arg(p.doba).toStdString());
        KartaIM k = karta(9, 1000, {2024, 5, 1});
        k.nastav(p.pole, QVariant(p.doba));
        const QString zprava = p.prijata ? QString() : QLatin1String(p.pole) == QLatin1String("DOBADODP") ? dan : mesicu;
        EXPECT_EQ(TSluzbaMajetku::ChybaDobyOdpisovani(k), zprava);
        EXPECT_EQ(s.Kontrola(k, 10), zprava);
    }
}

// A credit note or a partial disposal larger than the price is refused, not
// only warned about; nothing of the card changes.
TEST_F(SluzbaMajetku, ADecreaseAboveThePriceIsRefused)
{
    for (int dp : {30, 33}) {
        KartaIM k = karta(5, 100000, {2022, 3, 1});
        k.nastav("ZPUSDODP", QStringLiteral("R"));
        k.nastav("ZMENACENY", Currency::fromInt(150000));
        DanovyPlan d;
        UcetniPlan u;
        QString chyba;
        EXPECT_FALSE(s.ZmenaCeny(k, dp, d, u, chyba)) << dp;
        EXPECT_EQ(chyba, QStringLiteral("Změna ceny nemůže přesáhnout hodnotu ceny pořízení IM"));
        EXPECT_EQ(k.castka("PORIZCENA"), Currency::fromInt(100000));
        EXPECT_EQ(k.castka("PORIZCENAD"), Currency::fromInt(100000));
    }
}

// The centre's analytics is found by bound values: a centre code with a quote
// finds its row instead of breaking the statement.
TEST_F(SluzbaMajetku, TheAnalyticsOfACentreIsFoundByBoundValues)
{
    proved("insert into HC51 (STRED, NAZEV) values ('A''B', 'Dílna')");
    proved("insert into HC52 (STRED, ANAL, NAZEV) values ('A''B', '01', 'Lisovna')");
    QString nazev;
    EXPECT_TRUE(s.Stredisko(QStringLiteral("A'B"), nazev));
    EXPECT_EQ(nazev, QStringLiteral("Dílna"));
    EXPECT_TRUE(s.Analytika(QStringLiteral("A'B"), QStringLiteral("01"), nazev));
    EXPECT_EQ(nazev, QStringLiteral("Lisovna"));
    EXPECT_FALSE(s.Analytika(QStringLiteral("A'"), QStringLiteral("01"), nazev));
    EXPECT_TRUE(s.MaStrediska());
}

// A disposal claims half of the year's depreciation rounded up.
TEST_F(SluzbaMajetku, ADisposalClaimsHalfOfTheYear)
{
    KartaIM k = karta(5, 10000, {2022, 3, 1});
    k.nastav("ROCDODPIS", Currency::fromInt(1001));
    TSluzbaMajetku::PrepoctiKartu(k, 51, false, k.castka("PORIZCENA"));
    EXPECT_EQ(k.castka("RDODPIS"), Currency::fromInt(501));
}

namespace {

struct DefiniceRegistru : firmatest::FirmaTest {
    DefiniceRegistru() { sSystemem = true; }
};

const QString kDefinice = QStringLiteral(
    "select 'Q', TABULKA, POPIS, TRIDENI from HCQ1 where TABULKA = 'I020' union all "
    "select 'F3', TABULKA, NAZEV, POPIS from HCF3 where TABULKA = 'I020' union all "
    "select 'F4', TABULKA, NAZEV, POPIS from HCF4 where TABULKA = 'I020' union all "
    "select 'D1', TABULKA, FIELDNAME, TITLECAPTION from HCD1 where TABULKA = 'I020' and CISLOPC = 0 order by 1, 2, 3");

} // namespace

// A system database of the previous version gets the register's book
// definition from the upgrade, as the template has it; a second run changes
// nothing, and a definition the users changed stays theirs.
TEST_F(DefiniceRegistru, TheUpgradeBringsTheRegistersBookDefinition)
{
    db::Database& sys = dm.pFIBDBSys;
    const QStringList ocekavane = testsupport::radky(sys, kDefinice);
    ASSERT_EQ(ocekavane.size(), 15);
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    const int pred = 584;   // the system version before the register's book definition
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 's', pred));
    for (const char* t : {"HCQ1", "HCF3", "HCF4", "HCD1"}) proved(sys, QStringLiteral("delete from %1 where TABULKA = 'I020'").arg(QLatin1String(t)));
    for (int beh = 1; beh <= 2; ++beh) {
        proved(sys, QStringLiteral("update HVER set VERZE = %1").arg(pred));
        inst.h02().UpgradeSysDB();
        EXPECT_EQ(inst.h02().verzeSys, VerzeSysDB) << beh;
        EXPECT_EQ(testsupport::radky(sys, kDefinice), ocekavane) << beh;
    }
    proved(sys, "update HCQ1 set POPIS = 'Majetek' where TABULKA = 'I020'");
    proved(sys, QStringLiteral("update HVER set VERZE = %1").arg(pred));
    inst.h02().UpgradeSysDB();
    EXPECT_EQ(testsupport::radky(sys, "select POPIS from HCQ1 where TABULKA = 'I020'"), QStringList{QStringLiteral("Majetek")});
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}
