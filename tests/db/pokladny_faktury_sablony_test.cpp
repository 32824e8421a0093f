// The layouts of the invoice list below the lines of a cash document: a fresh
// system database has them for issued and received invoices in both kinds of
// bookkeeping, each naming only columns the list has; an older database gets
// them from its upgrade, keeping a layout it had already, and a second run
// changes nothing.
#include <gtest/gtest.h>
#include <QRegularExpression>
#include "accounting/pokladny/fakturypokladny.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "db/knihy.h"

using testsupport::UzivatelskyProgram;

namespace pokladny_faktury_sablony_test {

db::Database& sys() { return DataModule1->pFIBDBSys; }

QStringList rozvrhy()
{
    return testsupport::orezaneRadky(sys(), QStringLiteral("select CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, "
                                                           "TITLECAPTION, WIDTH from HCD2 where VARIANTA = 'B' and TABULKA in "
                                                           "('U052', 'U042') order by TABULKA, TABULKA2, PORADI"));
}

TEST(RozvrhyFakturPokladny, EveryKindOfListHasALayoutOfColumnsTheListHas)
{
    UzivatelskyProgram p;
    MemTable seznam(QStringLiteral("DatF"));
    pokl::FakturyDoTabulky({}, seznam);
    for (const char* tabulka : {"U052", "U042"})
        for (const char* data : {"H023", "H021"}) {
            SCOPED_TRACE(std::string(tabulka) + "/" + data);
            const QStringList pole = testsupport::orezaneRadky(
                sys(), QStringLiteral("select FIELDNAME from HCD2 where CISLOPC = 0 and TABULKA = :P1 and TABULKA2 = :P2 "
                                      "and VARIANTA = 'B' order by PORADI"),
                {QLatin1String(tabulka), QLatin1String(data)});
            ASSERT_GE(pole.size(), 5);
            for (const QString& f : pole) EXPECT_TRUE(seznam.hasField(f)) << f.toStdString();
            EXPECT_EQ(pole.mid(0, 2), (QStringList{QStringLiteral("VARSYM"), QStringLiteral("FAKTURA")}));
            EXPECT_TRUE(pole.contains(QStringLiteral("KCNEZAPL")));
        }
}

TEST(RozvrhyFakturPokladny, TheUpgradeAddsTheLayoutsAndKeepsOneTheInstallationHas)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    const QStringList vzor = rozvrhy();
    ASSERT_FALSE(vzor.isEmpty());
    testsupport::proved(sys(), QStringLiteral("delete from HCD2 where VARIANTA = 'B' and TABULKA in ('U052', 'U042')"));
    testsupport::proved(sys(), QStringLiteral("insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, "
                                              "TITLECAPTION, WIDTH) values (0, 'U052', 'H023', 'B', 10, 'FAKTURA', "
                                              "'Moje faktura', 90)"));
    for (const QString& s : testsupport::skriptyOd('s', 576)) knihytest::kopirujSkript(p, s);
    QStringList ocekavane = vzor.filter(QRegularExpression(QStringLiteral("^(?!0\\|U052\\|H023\\|B\\|)")));
    ocekavane << QStringLiteral("0|U052|H023|B|10|FAKTURA|Moje faktura|90");
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(sys(), QStringLiteral("update HVER set VERZE = 576"));
        p.instalace().h02().UpgradeSysDB();
        EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
        EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
        QStringList je = rozvrhy();
        je.sort();
        ocekavane.sort();
        EXPECT_EQ(je, ocekavane);
    }
}

} // namespace pokladny_faktury_sablony_test
