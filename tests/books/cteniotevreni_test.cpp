// A book's opening reads its definitions in one read-only transaction per
// database: each opening sees the definitions as committed before it (none is
// kept from an earlier opening), and the only reading transaction that
// outlives it is the one read-only read-committed transaction the attachment
// keeps for such reads, the same for every opening (it holds nothing back).
#include <gtest/gtest.h>
#include <QMenu>
#include <functional>
#include "kniha.h"
#include "books/sdilenecteni.h"
#include "platform/db/query.h"

namespace {

// This attachment's transactions of `d` now, the counting one among them,
// and those of them that are not read-only read-committed.
std::pair<int, int> transakci(db::Database& d)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::Query q(t, "select count(*), sum(iif(MON$READ_ONLY = 1 and MON$ISOLATION_MODE in (2, 3), 0, 1))"
                   " from MON$TRANSACTIONS where MON$ATTACHMENT_ID = current_connection");
    q.ExecQuery();
    return {q.field(0).AsInteger(), q.field(1).AsInteger()};
}

TEST_F(KnihaTest, EachOpeningReadsTheDefinitionsCommittedBeforeItAndLeavesOnlyTheKeptReadingOpen)
{
    struct Pripad {
        const char* co;
        bool firma;   // the change is in the firm's database, else in the system one
        const char* zmena;
        const char* zpet;   // puts it back for the next case
        std::function<QString(TFormKT01&)> ukazuje;
        const char* pred;
        const char* po;
    };
    const Pripad pripady[] = {
        {"book's name", false, "update HCQ1 set POPIS = 'Kniha přejmenovaná' where TABULKA = 'KT01'",
         "update HCQ1 set POPIS = 'Testovací kniha' where TABULKA = 'KT01'",
         [](TFormKT01& k) { return k.nazevKnihy2; }, "Testovací kniha", "Kniha přejmenovaná"},
        {"column title", false, "update HCD1 set TITLECAPTION = 'Jméno' where TABULKA = 'KT01' and FIELDNAME = 'NAZEV'",
         "update HCD1 set TITLECAPTION = 'NAZEV' where TABULKA = 'KT01' and FIELDNAME = 'NAZEV'",
         [](TFormKT01& k) { return k.DataSource1->headerData(2, Qt::Horizontal).toString(); }, "NAZEV", "Jméno"},
        {"search field", false, "update HCF3 set POPIS = 'Jméno' where TABULKA = 'KT01'",
         "update HCF3 set POPIS = 'Název' where TABULKA = 'KT01'",
         [](TFormKT01& k) { return k.f3param[1].Popis; }, "Název", "Jméno"},
        {"sort order", false, "update HCF4 set POPIS = 'Podle jména' where TABULKA = 'KT01' and PORADI = 2",
         "update HCF4 set POPIS = 'Podle názvu' where TABULKA = 'KT01' and PORADI = 2",
         [](TFormKT01& k) { return k.MenuF4->actions().at(1)->text(); }, "Podle názvu", "Podle jména"},
        {"user's condition", true, "insert into H019 (CU, TABULKA, PODMINKA) values (3, 'KT01', 'RADA = ''A''')",
         "delete from H019",
         [](TFormKT01& k) {
             k.pFIBDataSet1->FetchAll();
             return QString::number(k.pFIBDataSet1->RecordCount());
         },
         "20", "10"},
    };
    db::Database& sys = inst.dm().pFIBDBSys;
    const std::pair<int, int> predPrvnim = transakci(sys);
    delete otevri();
    // The first opening leaves the kept reading transaction, read-only and read-committed.
    const std::pair<int, int> predOtevrenim = transakci(sys);
    EXPECT_LE(predOtevrenim.first, predPrvnim.first + 1);
    EXPECT_EQ(predOtevrenim.second, predPrvnim.second);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        TFormKT01* k = otevri();
        EXPECT_EQ(p.ukazuje(*k), QString::fromUtf8(p.pred));
        EXPECT_EQ(transakci(sys), predOtevrenim);
        delete k;
        proved(p.firma ? inst.dm().pFIBDBData : sys, QString::fromUtf8(p.zmena));
        k = otevri();
        EXPECT_EQ(p.ukazuje(*k), QString::fromUtf8(p.po));
        EXPECT_EQ(transakci(sys), predOtevrenim);
        delete k;
        proved(p.firma ? inst.dm().pFIBDBData : sys, QString::fromUtf8(p.zpet));
    }
}

TEST_F(KnihaTest, ReadersShareOneTransactionPerDatabaseOnlyWhileTheSharedReadLives)
{
    db::Database& sys = inst.dm().pFIBDBSys;
    db::Database& data = inst.dm().pFIBDBData;
    std::optional<db::Transaction> a, b, c, d;
    {
        SdileneCteni cteni;
        db::Transaction& t1 = SdileneCteni::pro(sys, a);
        db::Transaction& t2 = SdileneCteni::pro(sys, b);
        db::Transaction& t3 = SdileneCteni::pro(data, c);
        EXPECT_EQ(&t1, &t2);
        EXPECT_NE(&t1, &t3);
        EXPECT_FALSE(a || b || c);
        db::Query q(t1, "select count(*) from RDB$DATABASE");
        q.ExecQuery();
        EXPECT_EQ(q.field(0).AsInteger(), 1);
    }
    // Without one a reader gets its own, read-only.
    db::Transaction& vlastni = SdileneCteni::pro(sys, d);
    EXPECT_TRUE(d.has_value());
    EXPECT_EQ(&vlastni, &*d);
}

}   // namespace
