// Who a mailing of the month's payslips takes: the employees with a wage in
// the month within the selection, read from a real firm database; any count
// of marked employees fits.
#include "payroll/evl.h"
#include "platform/db/database.h"
#include "shared/firmatest.h"

namespace {

// Checks which employee numbers EVL::Adresati returns for 202601, and in what order, against four
// employees written into a firm database. SetUp gives each one wage row, but employee 2's lies in
// 202602, so a selection that names him must still leave him out. adresati() reads in a read-only
// transaction and keeps just the numbers, which the table of cases compares as an ordered list.
struct AdresatiEVL : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        const struct { int c; const char* p; int obdobi; } lide[] = {
            {1, "Nováková", 202601}, {2, "Dvořák", 202602}, {3, "Adamec", 202601}, {4, "Černý", 202601}};
        for (const auto& l : lide) {
            testsupport::vloz(dm.pFIBDBData, "M020", {{"CPRACOV", l.c}, {"PRIJMENI", QString::fromUtf8(l.p)},
                                                      {"EMAIL1", QStringLiteral("p%1@example.cz").arg(l.c)}});
            testsupport::vloz(dm.pFIBDBData, "M030", {{"CPRACOV", l.c}, {"OBDOBI", l.obdobi}});
        }
    }
    QList<int> adresati(const TiskMezd::VyberPracovniku& v, bool podleJmena = false)
    {
        db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
        QList<int> c;
        for (const EVL::Adresat& a : EVL::Adresati(t, 202601, v, podleJmena)) c << a.cPracov;
        return c;
    }
};

}   // namespace

TEST_F(AdresatiEVL, TheSelectionTakesOnlyTheEmployeesWithAWageInTheMonth)
{
    // Ten thousand numbers, 3 to 10002, of which only 3 and 4 exist in the database.
    std::vector<int> mnoho;
    for (int i = 3; i <= 10002; ++i) mnoho.push_back(i);
    // By name the order is Adamec, Černý, Nováková, hence {3, 4, 1}. An upper end of 0 makes the
    // range {1, 0} mean employee 1 alone.
    const struct { const char* pripad; TiskMezd::VyberPracovniku v; bool podleJmena; QList<int> cisla; } pripady[] = {
        {"all", {}, false, {1, 3, 4}},
        {"all by name", {}, true, {3, 4, 1}},
        {"marked 3 and 2", {false, {3, 2}, 0, 0}, false, {3}},
        {"ten thousand marked", {false, mnoho, 0, 0}, false, {3, 4}},
        {"range 2 to 3", {false, {}, 2, 3}, false, {3}},
        {"range of one", {false, {}, 1, 0}, false, {1}},
        {"range without a wage", {false, {}, 2, 2}, false, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        EXPECT_EQ(adresati(p.v, p.podleJmena), p.cisla);
    }
}
