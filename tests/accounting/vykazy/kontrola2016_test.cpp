// The start of a firm of 2016 or later whose statement rows are still laid out
// as before 2016 brings them to the new layout from the template shipped in
// the program folder: the prior-year values stay with the rows that keep their
// meaning, the accounts' links follow their rows, and what cannot be done is
// said, never skipped in silence.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/codelists/vzoryciselniku.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"

using testsupport::hodnota;
using testsupport::orezaneRadky;
using testsupport::pocet;
using testsupport::proved;

namespace {

struct KontrolaVykazu2016 : testsupport::PripojenaInstalace {
    db::Database& d() { return datDb(); }
    QString updatedb() { return inst.programDir() + QStringLiteral("updatedb/"); }

    // The template files as the build ships them, into the installation's folder.
    void dodej(std::initializer_list<const char*> jmena)
    {
        QDir().mkpath(updatedb());
        for (const char* j : jmena) {
            QFile::remove(updatedb() + QLatin1String(j));
            ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + QLatin1String(j)),
                                    updatedb() + QLatin1String(j)));
        }
    }

    // An entrepreneur's firm of 2024 with the rows and chart of 2015.
    void staraFirma()
    {
        TH002.Rok = QStringLiteral("2024");
        TH002.TypOrg = QStringLiteral("1");
        ASSERT_TRUE(NactiVzorCiselniku(QStringLiteral("UC10"), testsupport::templatePath(QStringLiteral("updatedb/UC102015_vzor1.sql"))));
        ASSERT_TRUE(NactiVzorCiselniku(QStringLiteral("HC01"), testsupport::templatePath(QStringLiteral("updatedb/HC012015_vzor1.sql"))));
        // Prior-year values: the liabilities total (67, in the new layout 78),
        // a row of the same meaning and number (4) and one whose meaning is gone
        // (3 "Dlouhodobý majetek").
        proved(d(), "update UC10 set MR1 = 1500, MR2 = 1400 where TYP = 1 and RADEK = 67");
        proved(d(), "update UC10 set MR1 = 250 where TYP = 1 and RADEK = 4");
        proved(d(), "update UC10 set MR1 = 777 where TYP = 1 and RADEK = 3");
        // The firm's own accounts: one linked to a row that moved (70 "Základní
        // kapitál", now 81), one to the row that is gone, with no template
        // account of its kind, and one of a kind the template chart has (013).
        for (const char* sql : {
                 "insert into HC01 (UCET, NAZEVUCTU, TYP, ROAK, ROPAK, ROS) values ('999001', 'Vlastní', '5', 70, '2', '1')",
                 "insert into HC01 (UCET, NAZEVUCTU, TYP, ROAK, ROPAK, ROS) values ('999002', 'Zaniklý', '5', 3, '2', '1')",
                 "insert into HC01 (UCET, NAZEVUCTU, TYP, ROAK, ROPAK, ROS) values ('013100', 'Program', '5', 3, '1', '2')",
             })
            proved(d(), QString::fromUtf8(sql));
    }

    QStringList radkyVykazu()
    {
        return orezaneRadky(d(), "select TYP, RADEK, TXT1, TXT2, RADEKEPO from UC10 where TYP in (1, 2) order by TYP, RADEK");
    }
};

}  // namespace

TEST_F(KontrolaVykazu2016, OldRowsTakeTheNewLayoutKeepingTheirValuesAndTheLinksFollow)
{
    ASSERT_TRUE(NactiVzorCiselniku(QStringLiteral("UC10"), testsupport::templatePath(QStringLiteral("updatedb/UC102016_vzor1.sql"))));
    const QStringList nove = radkyVykazu();
    staraFirma();
    dodej({"UC102016_vzor1.sql", "HC012016_vzor1.sql"});

    ui::Responder odpovedi;
    inst.h02().KontrolyDatabazePo();

    EXPECT_EQ(radkyVykazu(), nove);
    EXPECT_EQ(orezaneRadky(d(), "select RADEK, MR1, MR2 from UC10 where TYP = 1 and RADEK in (3, 4, 78) order by RADEK"),
              (QStringList{"3|0|0", "4|250|0", "78|1500|1400"}));
    EXPECT_EQ(orezaneRadky(d(), "select UCET, ROAK, ROPAK, ROS from HC01 where UCET in ('013100', '999001', '999002') order by UCET"),
              (QStringList{"013100|7|2|1", "999001|81|2|1", "999002||2|1"}));
    // Every link names a row that exists in its statement.
    EXPECT_EQ(pocet(d(), "select count(*) from HC01 h where (coalesce(h.ROAK, 0) <> 0 and not exists "
                         "(select 1 from UC10 where TYP = 1 and RADEK = h.ROAK))"
                         " or (coalesce(h.ROPA, 0) <> 0 and not exists (select 1 from UC10 where TYP = 1 and RADEK = h.ROPA))"
                         " or (coalesce(h.VY, 0) <> 0 and not exists (select 1 from UC10 where TYP = 2 and RADEK = h.VY))"),
              0);
    ASSERT_EQ(odpovedi.texts().size(), 1);
    EXPECT_TRUE(odpovedi.texts().first().contains(QLatin1String("999002"))) << odpovedi.texts().first().toStdString();
    EXPECT_FALSE(odpovedi.texts().first().contains(QLatin1String("999001")));

    // The next start finds the new layout and leaves it.
    proved(d(), "update UC10 set MR1 = 5 where TYP = 1 and RADEK = 78");
    odpovedi.clear();
    inst.h02().KontrolyDatabazePo();
    EXPECT_EQ(radkyVykazu(), nove);
    EXPECT_EQ(hodnota(d(), "select MR1 from UC10 where TYP = 1 and RADEK = 78"), QStringLiteral("5"));
    EXPECT_TRUE(odpovedi.texts().isEmpty());
}

// Without the template the rows stay as they were and the start says so; a
// template that cannot go in (a row twice) leaves them whole as well.
TEST_F(KontrolaVykazu2016, ARebuildThatCannotBeDoneLeavesTheRowsAndSaysSo)
{
    staraFirma();
    const QStringList stare = radkyVykazu();
    const QStringList odkazy = orezaneRadky(d(), "select UCET, ROAK, ROPA, VY from HC01 order by UCET");
    QDir(updatedb()).removeRecursively();
    QDir().mkpath(updatedb());
    {
        ui::Responder odpovedi;
        inst.h02().KontrolyDatabazePo();
        EXPECT_EQ(radkyVykazu(), stare);
        // (Each test's installation registers the start checks again: one message a registration.)
        ASSERT_FALSE(odpovedi.texts().isEmpty());
        for (const QString& t : odpovedi.texts())
            EXPECT_TRUE(t.startsWith(QStringLiteral("Řádky výkazů nebyly převedeny"))) << t.toStdString();
    }
    dodej({"UC102016_vzor1.sql"});
    QFile f(updatedb() + QStringLiteral("UC102016_vzor1.sql"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("INSERT INTO UC10 (TYP, RADEK, TXT2) VALUES (1, 1, 'Znovu');\n");
    f.close();
    {
        ui::Responder odpovedi;
        inst.h02().KontrolyDatabazePo();
        EXPECT_EQ(radkyVykazu(), stare);
        EXPECT_EQ(orezaneRadky(d(), "select UCET, ROAK, ROPA, VY from HC01 order by UCET"), odkazy);
        EXPECT_EQ(hodnota(d(), "select MR1 from UC10 where TYP = 1 and RADEK = 67"), QStringLiteral("1500"));
        // (Each test's installation registers the start checks again: one message a registration.)
        ASSERT_FALSE(odpovedi.texts().isEmpty());
        for (const QString& t : odpovedi.texts())
            EXPECT_TRUE(t.startsWith(QStringLiteral("Řádky výkazů nebyly převedeny"))) << t.toStdString();
    }
}
