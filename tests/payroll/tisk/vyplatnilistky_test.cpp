// The rows of the payslips of a month, read from a real firm database made
// from the template: wage records as the wage calculation leaves them and
// the wage entries of the month.
#include "payroll/tiskmezd.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"

namespace {

QString Tv(const char* t) { return QString::fromUtf8(t); }

struct VyplatniListky : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        const struct { int c; const char* p; const char* j; } lide[] = {{1, "Nováková", "Jana"}, {2, "Dvořák", "Petr"}, {3, "Adamec", "Jan"}};
        for (const auto& l : lide)
            proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, DrPracPom, TypVypl) values (:C, :P, :J, '101', '1')"),
                   [&](db::Query& q) {
                       q.ParamByName(QStringLiteral("C")).setInteger(l.c);
                       q.ParamByName(QStringLiteral("P")).setString(Tv(l.p));
                       q.ParamByName(QStringLiteral("J")).setString(Tv(l.j));
                   });
        // employees 1 and 3 have a wage in January, 2 only in February
        const struct { int c, obdobi, doplatek; } mzdy[] = {{1, 202601, 24590}, {3, 202601, 1200}, {2, 202602, 500}};
        for (const auto& m : mzdy)
            proved(QStringLiteral("insert into M030 (CPracov, Obdobi, DrPracPom, Prijmeni, Jmeno, OdpracKc, Osobni, OdmenyKc, HrMzda,"
                                  " PojSoc, PojZdrPrac, DanCelkem, CiMzda, Zaloha, Doplatek)"
                                  " select CPracov, :O, 101, Prijmeni, Jmeno, 0, 0, 0, 0, 0, 0, 0, :D, 0, :D from M020 where CPracov = :C"),
                   [&](db::Query& q) {
                       q.ParamByName(QStringLiteral("C")).setInteger(m.c);
                       q.ParamByName(QStringLiteral("O")).setInteger(m.obdobi);
                       q.ParamByName(QStringLiteral("D")).setInteger(m.doplatek);
                   });
        const struct { const char* druh; int kc; } polozky[] = {{"110", 20000}, {"100", 10000}, {"110", 590}};
        for (const auto& p : polozky)
            proved(QStringLiteral("insert into M140 (Obdobi, CPracov, DruhMzd, KcMzdy) values (202601, 1, :D, :K)"), [&](db::Query& q) {
                q.ParamByName(QStringLiteral("D")).setString(QLatin1String(p.druh));
                q.ParamByName(QStringLiteral("K")).setInteger(p.kc);
            });
    }

    // The payslips of the selection; with `polozky` their detail rows follow each payslip's line.
    QStringList listky(const TiskMezd::VyberPracovniku& v, bool podleJmena = false, bool polozky = false)
    {
        MemTable t, p;
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        TiskMezd::NactiVyplatniListky(tr, 202601, v, podleJmena, t, polozky ? &p : nullptr);
        QStringList out;
        for (t.First(); !t.Eof(); t.Next()) {
            const QString c = t.FieldByName(QStringLiteral("CPRACOV")).AsString();
            out << QStringList{c, t.FieldByName(QStringLiteral("JMENPRAC")).AsString(), t.FieldByName(QStringLiteral("SLOVY")).AsString()}
                       .join(QLatin1Char('|'));
            if (polozky)
                for (p.First(); !p.Eof(); p.Next())
                    if (p.FieldByName(QStringLiteral("CPRACOV")).AsString() == c)
                        out << QStringLiteral("  ") + QStringList{p.FieldByName(QStringLiteral("DRUHMZD")).AsString().trimmed(),
                                                                  p.FieldByName(QStringLiteral("NAZDRMZ")).AsString().trimmed(),
                                                                  p.FieldByName(QStringLiteral("KC")).AsCurrency().toString(2)}
                                                          .join(QLatin1Char('|'));
        }
        if (polozky) out << QStringLiteral("polozek %1").arg(p.RecordCount());
        return out;
    }
};

}   // namespace

// All, the marked or a range of employees: only those with a wage in the month,
// and an employee outside the range gets no payslip at all.
TEST_F(VyplatniListky, TheSelectionTakesOnlyTheEmployeesWithAWageInTheMonth)
{
    const QString novakova = Tv("1|Nováková Jana|=dvacetčtyřitisíce=pětsetdevadesát=");
    const QString adamec = Tv("3|Adamec Jan|=jedentisíc=dvěstě=");
    const struct { const char* pripad; TiskMezd::VyberPracovniku v; bool podleJmena; QStringList radky; } pripady[] = {
        {"all", {}, false, {novakova, adamec}},
        {"all by name", {}, true, {adamec, novakova}},
        {"marked 3 and 2", {false, {3, 2}, 0, 0}, false, {adamec}},
        {"marked 3, 7 and 12", {false, {3, 7, 12}, 0, 0}, false, {adamec}},
        {"range 2 to 3", {false, {}, 2, 3}, false, {adamec}},
        {"range of one", {false, {}, 1, 0}, false, {novakova}},
        {"range without a wage", {false, {}, 2, 2}, false, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        EXPECT_EQ(listky(p.v, p.podleJmena), p.radky);
    }
    // ten thousand marked employees are still one selection
    TiskMezd::VyberPracovniku mnoho{false, {}, 0, 0};
    for (int c = 10002; c >= 3; --c) mnoho.oznaceni.push_back(c);
    EXPECT_EQ(listky(mnoho), QStringList{adamec});
}

// The extended payslip lists the wage entries of the month by wage type.
TEST_F(VyplatniListky, TheExtendedPayslipListsTheWageEntriesByType)
{
    EXPECT_TRUE(TiskMezd::VyplatniListekSPolozkami(QStringLiteral("2")));
    EXPECT_FALSE(TiskMezd::VyplatniListekSPolozkami(QStringLiteral("1")));
    EXPECT_FALSE(TiskMezd::VyplatniListekSPolozkami(QString()));
    // Nováková's entries summed by type, Adamec without entries; an employee
    // outside the selection brings none of his
    EXPECT_EQ(listky({}, false, true),
              (QStringList{Tv("1|Nováková Jana|=dvacetčtyřitisíce=pětsetdevadesát="), Tv("  100|Měsíční mzda|10000.00"),
                           Tv("  110|Hodinová mzda|20590.00"), Tv("3|Adamec Jan|=jedentisíc=dvěstě="), QStringLiteral("polozek 2")}));
    EXPECT_EQ(listky({false, {3}, 0, 0}, false, true),
              (QStringList{Tv("3|Adamec Jan|=jedentisíc=dvěstě="), QStringLiteral("polozek 0")}));
}
