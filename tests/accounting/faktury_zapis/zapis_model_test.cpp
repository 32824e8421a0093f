// The job-order rows V022 the invoice write keeps: in the firm template, and
// brought to an older firm database by the upgrade script, also when it runs
// again.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/prostredi.h"

using testsupport::hodnota;
using testsupport::radky;

namespace zapismodel {

struct ZapisModelTest : ::testing::Test, testsupport::InstalacePredPrihlasenim {
    ui::Responder r;

    void skript(const QString& name)
    {
        QDir().mkpath(programDir() + "updatedb/");
        ASSERT_TRUE(QFile::copy(testsupport::templatePath("updatedb/" + name), programDir() + "updatedb/" + name));
    }
};

// The catalogue's word on V022: columns with types and defaults, indexes, triggers, generator.
QStringList popis(db::Database& d)
{
    QStringList out = radky(d,
                            "select r.RDB$FIELD_POSITION, trim(r.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, f.RDB$FIELD_LENGTH, "
                            "f.RDB$FIELD_SCALE, coalesce(f.RDB$CHARACTER_LENGTH, 0), coalesce(r.RDB$COLLATION_ID, f.RDB$COLLATION_ID, 0), "
                            "coalesce(r.RDB$NULL_FLAG, 0), cast(r.RDB$DEFAULT_SOURCE as varchar(200)) "
                            "from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                            "where r.RDB$RELATION_NAME = 'V022' order by 1");
    out << radky(d, "select trim(i.RDB$INDEX_NAME), s.RDB$FIELD_POSITION, trim(s.RDB$FIELD_NAME) from RDB$INDICES i "
                    "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                    "where i.RDB$RELATION_NAME = 'V022' and i.RDB$INDEX_NAME not starting with 'RDB$' order by 1, 2")
        << radky(d, "select trim(RDB$TRIGGER_NAME), cast(RDB$TRIGGER_SOURCE as varchar(400)) from RDB$TRIGGERS "
                    "where RDB$RELATION_NAME = 'V022' order by 1")
        << radky(d, "select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where RDB$GENERATOR_NAME = 'V022_ID'");
    return out;
}

TEST_F(ZapisModelTest, AFreshFirmDatabaseHasTheJobOrderRows)
{
    const QStringList p = popis(datDb());
    for (const char* sloupec : {"ZAKAZKA", "TYPPOL", "SKLAD", "CISLO", "NAZEV", "POPIS", "MJ", "MNOZ", "PCENA", "PCENAD",
                                "TYPD", "ZDROJ", "DOKLAD", "RADEK", "DATUM", "PROC", "DRUH", "DATUMR", "ZARDOV", "CISPLA"})
        EXPECT_EQ(p.filter(QRegularExpression(QStringLiteral("^\\d+\\|%1\\|").arg(QLatin1String(sloupec)))).size(), 1) << sloupec;
    EXPECT_TRUE(p.contains("V022_ZDROJ_DOKLAD|0|ZDROJ"));
    EXPECT_TRUE(p.contains("V022_ZDROJ_DOKLAD|1|DOKLAD"));
    EXPECT_TRUE(p.contains("V022_ZAKAZKA|0|ZAKAZKA"));
    testsupport::proved(datDb(), "insert into V022 (ZAKAZKA, TYPPOL, ZDROJ, DOKLAD, RADEK, PCENA, PCENAD, TYPD) "
                                 "values (5, '4', 'FV', 2024000001, 1, 1000, 1210, '2')");
    EXPECT_EQ(radky(datDb(), "select ID, ZARDOV, PCENAD from V022"), QStringList{"1|N|1210"});
}

TEST_F(ZapisModelTest, TheUpgradeBringsTheJobOrderRowsToAnOlderFirmDatabase)
{
    const QStringList vzor = popis(datDb());
    ASSERT_FALSE(vzor.isEmpty());
    testsupport::proved(datDb(), "DROP TABLE V022");
    testsupport::proved(datDb(), "DROP GENERATOR V022_ID");
    ASSERT_TRUE(popis(datDb()).isEmpty());
    for (const QString& s : testsupport::skriptyOd('d', 532)) skript(s);
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(datDb(), "update HVER set VERZE = 532");
        inst.h02().UpgradeDatDB();
        EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
        EXPECT_EQ(popis(datDb()), vzor);
    }
}

} // namespace zapismodel
