// The tax-credit overview over a real firm database made from the template:
// the credits of the month by the statutory table (the student credit gone
// from 2024), who left before the month is left out, the invalidity texts, and
// the children's claimed periods cut to the year.
#include <QStringList>
#include "payroll/prehledslev.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"

namespace {

struct PrehledSlevFirmy : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, ZSD, StudentD, Invalidita, DetiDan, DetiSleva, DatUkon)"
                              " values (1, 'Adam', 'Jan', 'A', 'A', '3', 2, 3000, null)"));
        proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, ZSD, StudentD, Invalidita, DetiDan, DetiSleva, DatUkon)"
                              " values (2, 'Bílá', 'Eva', 'N', 'N', '2', 0, 0, null)"));
        proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, ZSD, StudentD, Invalidita, DetiDan, DetiSleva, DatUkon)"
                              " values (3, 'Cibulka', 'Petr', 'A', 'N', '1', 1, 1267, '2023-02-28')"));
        // Adam's children: claimed from 15 March, from before the year, and one whose claim ended last year
        proved(QStringLiteral("insert into M021 (CPracov, Poradi, Jmeno, UplatnujeOd, UplatnujeDo) values (1, 1, 'Ema', '2023-03-15', null)"));
        proved(QStringLiteral("insert into M021 (CPracov, Poradi, Jmeno, UplatnujeOd, UplatnujeDo) values (1, 2, 'Ota', '2019-01-01', '2024-06-30')"));
        proved(QStringLiteral("insert into M021 (CPracov, Poradi, Jmeno, UplatnujeOd, UplatnujeDo) values (1, 3, 'Iva', '2015-01-01', '2022-12-31')"));
    }
    QStringList prehled(int druh, int obdobi, QStringList* deti = nullptr)
    {
        db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
        MemTable r(QStringLiteral("R")), d(QStringLiteral("D"));
        PrehledSlev::Nacti(t, druh, obdobi, TiskMezd::VyberPracovniku{}, false, r, d);
        QStringList s;
        for (r.First(); !r.Eof(); r.Next())
            s << QStringLiteral("%1|%2|%3|%4|%5").arg(r.FieldByName(QStringLiteral("CPRACOV")).AsInteger())
                     .arg(r.FieldByName(QStringLiteral("ZSDKC")).AsCurrency().toDouble())
                     .arg(r.FieldByName(QStringLiteral("SDKC")).AsCurrency().toDouble())
                     .arg(r.FieldByName(QStringLiteral("INVALKC")).AsCurrency().toDouble())
                     .arg(r.FieldByName(QStringLiteral("INVALTXT")).AsString());
        if (deti && d.isActive())
            for (d.First(); !d.Eof(); d.Next())
                *deti << d.FieldByName(QStringLiteral("JMENO")).AsString().trimmed() + QLatin1Char(' ')
                             + d.FieldByName(QStringLiteral("UPLATNUJEOD1")).AsDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ')
                             + d.FieldByName(QStringLiteral("UPLATNUJEDO1")).AsDate().toString(QStringLiteral("dd.MM.yyyy"));
        return s;
    }
};

}   // namespace

TEST(PrehledSlev, TheInvalidityTextsAndTheReports)
{
    EXPECT_EQ(PrehledSlev::TextInvalidity(QStringLiteral("1")), QStringLiteral("1.+2.st"));
    EXPECT_EQ(PrehledSlev::TextInvalidity(QStringLiteral("2")), QStringLiteral("3.st"));
    EXPECT_EQ(PrehledSlev::TextInvalidity(QStringLiteral("3")), QStringLiteral("ZTP/P"));
    EXPECT_EQ(PrehledSlev::TextInvalidity(QStringLiteral("0")), QString());
    EXPECT_EQ(PrehledSlev::Sestava(0), QStringLiteral("TMZKONT6"));
    EXPECT_EQ(PrehledSlev::Sestava(1), QStringLiteral("TMZPSLE1"));
}

TEST_F(PrehledSlevFirmy, TheCreditsAreThoseOfTheMonthsLaw)
{
    // March 2023: Cibulka left in February; the student credit still stands
    EXPECT_EQ(prehled(0, 202303), (QStringList{QStringLiteral("1|2570|335|1345|ZTP/P"), QStringLiteral("2|0|0|420|3.st")}));
    // February 2023 he is still there, with the basic invalidity credit
    EXPECT_EQ(prehled(0, 202302).last(), QStringLiteral("3|2570|0|210|1.+2.st"));
    // from 2024 the law gives no student credit
    EXPECT_EQ(prehled(0, 202601).first(), QStringLiteral("1|2570|0|1345|ZTP/P"));
}

TEST_F(PrehledSlevFirmy, TheChildBenefitListsTheChildrenClaimedInTheYear)
{
    QStringList deti;
    EXPECT_EQ(prehled(1, 202303, &deti).size(), 1);   // Bílá has no children, Cibulka left
    EXPECT_EQ(deti, (QStringList{QStringLiteral("Ema 15.03.2023 31.12.2023"), QStringLiteral("Ota 01.01.2023 31.12.2023")}));
    deti.clear();
    prehled(1, 202401, &deti);
    EXPECT_EQ(deti, (QStringList{QStringLiteral("Ema 01.01.2024 31.12.2024"), QStringLiteral("Ota 01.01.2024 30.06.2024")}));
}
