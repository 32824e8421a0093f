// The payroll prints' work tables of the firm database: a new deduction row
// starts with 0 in every amount, the rows belong to the transaction that
// wrote them, and a firm database of an earlier version gets the tables as
// the template has them, also when some of them are there already.
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"

namespace {

const char* const kPracovniTabulky = "in ('M075','M021T','M031','M041')";

QStringList popisPracovnichTabulek(db::Database& d)
{
    QStringList p = firmatest::popisTabulek(d, QString::fromLatin1(kPracovniTabulky));
    // kept per transaction (a global temporary table whose rows go at commit)
    p << testsupport::orezaneRadky(d, QStringLiteral("select RDB$RELATION_NAME, RDB$RELATION_TYPE from RDB$RELATIONS"
                                                     " where RDB$RELATION_NAME ") + QString::fromLatin1(kPracovniTabulky) +
                                          QStringLiteral(" order by 1"));
    return p;
}

struct PracovniTabulky : firmatest::FirmaTest {};

TEST_F(PracovniTabulky, ANewDeductionRowHasZeroInEveryAmountAndStaysTheTransactionsOwn)
{
    const QStringList castky = testsupport::orezaneRadky(
        dm.pFIBDBData, QStringLiteral("select r.RDB$FIELD_NAME from RDB$RELATION_FIELDS r join RDB$FIELDS f"
                                      " on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE"
                                      " where r.RDB$RELATION_NAME = 'M075' and f.RDB$FIELD_SCALE = -4 order by r.RDB$FIELD_POSITION"));
    ASSERT_EQ(castky.size(), 23);   // R1 … Uvazek and Kc
    db::Transaction t(dm.pFIBDBData);
    db::Query vloz(t, QStringLiteral("insert into M075 (CPracov, DS) values (:CPracov, :DS)"));
    vloz.ParamByName(QStringLiteral("CPracov")).setInteger(7);
    vloz.ParamByName(QStringLiteral("DS")).setString(QStringLiteral("03"));
    vloz.ExecQuery();
    db::Query cti(t, QStringLiteral("select ") + castky.join(QStringLiteral(", ")) + QStringLiteral(" from M075"));
    cti.ExecQuery();
    ASSERT_FALSE(cti.Eof());
    for (int i = 0; i < cti.fieldCount(); ++i) {
        EXPECT_FALSE(cti.field(i).isNull()) << castky[i].toStdString();
        EXPECT_EQ(cti.field(i).AsCurrency(), Currency()) << castky[i].toStdString();
    }
    cti.Close();
    // another transaction sees none of them, and the commit takes them away
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M075")), 0);
    t.commit();
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M075")), 0);
}

TEST_F(PracovniTabulky, TheUpgradeBringsTheWorkTablesAsTheTemplateHasThem)
{
    const QStringList ocekavane = popisPracovnichTabulek(dm.pFIBDBData);
    ASSERT_TRUE(ocekavane.join('\n').contains(QStringLiteral("M075|5"))) << ocekavane.join('\n').toStdString();
    ASSERT_TRUE(ocekavane.join('\n').contains(QStringLiteral("M041|5")));
    overUpgradZ533({{"none of them", {"DROP TABLE M075", "DROP TABLE M021T", "DROP TABLE M031", "DROP TABLE M041"}},
                    {"the deduction rows missing", {"DROP TABLE M075"}},
                    {"all of them", {}}},
                   popisPracovnichTabulek, ocekavane);
}

}   // namespace
