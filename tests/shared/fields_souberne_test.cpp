// The definitions of a table while another workstation writes the same
// table's row of the definition cache (HCT1): both programs open the same book
// at the same moment, and each gets its definitions from the live table.
#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/records/fields.h"
#include "support/fixtures.h"

TEST(DefiniceSouberne, ACacheRowAnotherProgramWritesDoesNotFailTheDefinitions)
{
    testsupport::TempDatabase data{QStringLiteral("DATA.FDB")};
    testsupport::TempDatabase sys{QStringLiteral("SYST.FDB"), QStringLiteral("syst.fdb")};
    std::unique_ptr<db::Database> d = data.connect();
    std::unique_ptr<db::Database> s = sys.connect();
    std::unique_ptr<db::Database> druhy = sys.connect();   // the other workstation's connection
    ui::Responder r;
    struct Pripad {
        const char* nazev;
        const char* drzi;   // what the other program has written and not yet committed
    };
    for (const Pripad& p : {Pripad{"the row is being written anew", "insert into HCT1 values ('H023', null)"},
                            Pripad{"the row is being replaced", "update HCT1 set FieldDefs = null where Tabulka = 'H023'"}}) {
        SCOPED_TRACE(p.nazev);
        db::Transaction jiny(*druhy);
        jiny.start();
        db::Query q(jiny, QString::fromLatin1(p.drzi));
        q.ExecQuery();
        MemTable t;
        EXPECT_TRUE(NaplnFieldDefs(t, QStringLiteral("H023"), *d, *s)) << r.texts().join(" | ").toStdString();
        EXPECT_TRUE(t.hasField(QStringLiteral("FAKTURA")));
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(" | ").toStdString();
        jiny.commit();
    }
}
