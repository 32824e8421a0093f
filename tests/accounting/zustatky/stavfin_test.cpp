// The state of the firm's money: today from the bank accounts' running
// turnovers and the cash books, or as of a date from the posted statements.
#include <gtest/gtest.h>
#include "accounting/stavfin.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"

using testsupport::proved;

namespace {

struct StavFinTest : testsupport::PripojenaInstalace {
    MemTable u220;
    void SetUp() override
    {
        PripojenaInstalace::SetUp();
        for (auto [kod, ucet, mena, ps, pscm] : {std::tuple{3, "221000", "CZK", "1000", "0"}, std::tuple{4, "221400", "EUR", "5000", "200"},
                                                 std::tuple{99, "221099", "CZK", "0", "0"}})
            proved(datDb(), "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, POCSTAV, POCSTAV_CM, CR, DB, CR_CM, DB_CM)"
                            " values (:P1, :P2, '123', '0100', :P3, :P4, :P5, :P6, 10, 5, 0, 0)",
                   {kod, QStringLiteral("Účet %1").arg(kod), QLatin1String(ucet), QLatin1String(mena), QLatin1String(ps), QLatin1String(pscm)});
        int radek = 0;
        for (auto [doklad, datum, md, dal, kc, cm, mena] :
             {std::tuple{30001, "2024-02-01", "221000", "311000", "300", "0", "CZK"}, std::tuple{30001, "2024-02-01", "321000", "221000", "100", "0", "CZK"},
              std::tuple{30002, "2024-03-01", "221000", "311000", "50", "0", "CZK"}, std::tuple{990001, "2024-02-01", "221099", "311000", "7", "0", "CZK"},
              std::tuple{40001, "2024-02-10", "221400", "311000", "250", "10", "EUR"}})
            proved(datDb(), "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, DATPLATBY, UCETM, UCETD, KC, CM, MENA, POZNAMKA)"
                            " values ('BV', :P1, :P2, :P3, :P3, :P4, :P5, :P6, :P7, :P8, 'platba')",
                   {doklad, ++radek, QLatin1String(datum), QLatin1String(md), QLatin1String(dal), QLatin1String(kc), QLatin1String(cm), QLatin1String(mena)});
        proved(datDb(), "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MENA, POCSTAV) values ('PP', 1, 'Hlavní pokladna', 'CZK', 20)");
        for (auto [znak, doklad, castka] : {std::tuple{"P", 1, "100"}, std::tuple{"V", 2, "30"}})
            proved(datDb(), "insert into H025 (KNIHA, ZNAK, DOKLAD, CASTKA, VALUTYC) values (1, :P1, :P2, :P3, 0)",
                   {QLatin1String(znak), doklad, QLatin1String(castka)});
    }
    // Each row: type, code, statement, currency, opening, in, out, closing.
    QStringList radky()
    {
        QStringList r;
        for (u220.First(); !u220.Eof(); u220.Next()) {
            QStringList s;
            for (const char* p : {"Typ", "Kod", "Doklad", "MENA", "PS", "CR", "DB", "KS"}) s << u220.FieldByName(QLatin1String(p)).AsString();
            r << s.join(QLatin1Char('|'));
        }
        return r;
    }
};

} // namespace

// The account code typed for the print is a whole number or nothing; a text
// never reaches the statement.
TEST(StavFinKod, TheTypedCodeIsAWholeNumberOrNone)
{
    struct Pripad { const char* text; std::optional<int> kod; };
    const Pripad pripady[] = {{"", 0}, {" 3 ", 3}, {"3 or 1=1", std::nullopt}, {"abc", std::nullopt}, {"-1", std::nullopt}, {"99999", std::nullopt}};
    for (const Pripad& p : pripady) EXPECT_EQ(KodUctuStavFin(QLatin1String(p.text)), p.kod) << p.text;
}

// Today: one bank account when its code is given, every cash book always;
// codes 99 and above never without a code.
TEST_F(StavFinTest, TodayOneAccountAndAllCashBooks)
{
    db::Transaction t(datDb());
    EXPECT_TRUE(StavFin1(u220, t, 3, QDate(2024, 6, 1)).isEmpty());
    EXPECT_EQ(radky(), QStringList({"B|3||CZK|1000|10|5|1005", "H|1||CZK|20|100|30|90"}));
    StavFin1(u220, t, 0, QDate(2024, 6, 1));
    EXPECT_EQ(radky(), QStringList({"B|3||CZK|1000|10|5|1005", "B|4||EUR|5000|10|5|5005", "H|1||CZK|20|100|30|90"}));
}

// As of a date: per account (a currency account also in its currency, no
// closing), per statement with the running balance (a currency account in
// its currency), and nothing before the first statement.
TEST_F(StavFinTest, AsOfADateByAccountStatementAndLine)
{
    db::Transaction t(datDb());
    StavFin2(u220, t, 0, 1, QDate(2024, 12, 31));
    EXPECT_EQ(radky(), QStringList({"B|3||CZK|1000|350|100|0", "B|4||CZK|5000|250|0|0", "B|4||EUR|200|10|0|0"}));
    StavFin2(u220, t, 0, 2, QDate(2024, 12, 31));
    EXPECT_EQ(radky(), QStringList({"B|3|30001|CZK|1000|300|100|1200", "B|3|30002|CZK|1200|50|0|1250", "B|4|40001|EUR|200|10|0|210"}));
    StavFin2(u220, t, 3, 3, QDate(2024, 2, 15));
    EXPECT_EQ(radky(), QStringList({"B|3|30001|CZK|1000|300|0|1300", "B|3|30001|CZK|1300|0|100|1200"}));
    StavFin2(u220, t, 0, 3, QDate(2024, 1, 31));
    EXPECT_TRUE(radky().isEmpty());
}
