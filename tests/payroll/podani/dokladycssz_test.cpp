// The filings' documents in a real firm database: the numbers of a payroll
// year, a number another workstation wrote meanwhile skipped by the write,
// and a forced failure that leaves nothing written with its message.
#include "books/provadecukonu.h"
#include "payroll/podani/dokladycssz.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "shared/records/fields.h"

namespace {

struct DokladyFiremni : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }
    void doklad(qint64 c) { testsupport::vloz(data(), "M027", {{"DOKLAD", c}, {"DRUH", "ONZ"}}); }
    qint64 dalsi(int rok)
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        return dokladycssz::DalsiCislo(tr, rok);
    }
    // A written ONZ document of one line; its number, 0 when refused.
    TVysledekUkonu zapis(qint64& cislo)
    {
        auto radky = std::make_shared<MemTable>(QStringLiteral("M026"));
        {
            db::Transaction tr(data(), db::Transaction::ReadOnly);
            DefinujPodleTabulky(tr, *radky, QStringLiteral("M026"));
        }
        radky->Open();
        radky->Append();
        radky->FieldByName(QStringLiteral("CPRACOV")).setAsInteger(1);
        radky->FieldByName(QStringLiteral("RADEK")).setAsInteger(1);
        radky->Post();
        auto d = std::make_shared<dokladycssz::Doklad>(dokladycssz::NovyDoklad(2024, 3, QDateTime(QDate(2024, 3, 5), QTime(8, 0))));
        auto zapsano = std::make_shared<qint64>(0);
        db::Transaction t(data());
        TProvadecUkonu provadec(t);
        const TVysledekUkonu v = provadec.Proved(dokladycssz::UkonZapisu(d, radky, true, 2024, zapsano), QStringLiteral("M027"));
        cislo = *zapsano;
        return v;
    }
};

} // namespace

TEST_F(DokladyFiremni, TheYearsNumbersRunOnFromItsHighestWhateverWasDeleted)
{
    EXPECT_EQ(dalsi(2024), 20240001);
    for (qint64 c = 20240001; c <= 20240007; ++c) doklad(c);
    doklad(20250001);
    testsupport::proved(data(), QStringLiteral("delete from M027 where DOKLAD = 20240003"));
    EXPECT_EQ(dalsi(2024), 20240008);
    doklad(20249999);
    EXPECT_EQ(dalsi(2024), 0) << "the year's numbers are used up";
}

TEST_F(DokladyFiremni, ANumberAnotherWorkstationTookMeanwhileIsSkipped)
{
    qint64 prvni = 0, druhy = 0;
    ASSERT_TRUE(zapis(prvni));
    EXPECT_EQ(prvni, 20240001);
    // another workstation holds the next number in its unfinished write: the
    // insert under it is refused as the unique number refuses it
    testsupport::proved(data(), QStringLiteral("create exception M027_OBSAZENO 'violation of PRIMARY or UNIQUE KEY constraint'"));
    testsupport::proved(data(), QStringLiteral("create trigger M027_JINDE for M027 active before insert position 5 as begin "
                                               "if (new.DOKLAD = 20240002) then exception M027_OBSAZENO; end"));
    ASSERT_TRUE(zapis(druhy));
    EXPECT_EQ(druhy, 20240003);
    EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select DOKLAD, count(*) from M026 group by DOKLAD order by 1")),
              QStringList({"20240001|1", "20240003|1"}));
}

TEST_F(DokladyFiremni, AFailedWriteLeavesNothingAndSaysWhich)
{
    testsupport::proved(data(), QStringLiteral("alter table M026 add constraint M026_ZKOUSKA check (CPRACOV <> 1)"));
    qint64 cislo = 0;
    const TVysledekUkonu v = zapis(cislo);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(v.zprava, QString::fromUtf8("Při zápisu ONZ došlo k chybě !"));
    EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select count(*) from M027")), QStringList({"0"}));
}
