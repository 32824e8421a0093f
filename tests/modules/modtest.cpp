/*
 * Gives each test a connected firm database, an open log and the login context that the program
 * reads from global records. The SQL helpers run every statement in a transaction of its own.
 */
#include "modtest.h"
#include "admin/formk01.h"
#include "admin/formr01.h"
#include "assets/ti001.h"
#include "payroll/tm001.h"
#include "platform/db/query.h"
#include "shared/formh02.h"
#include "shared/log.h"
#include "shared/th002.h"

namespace modtest {

void FirmaTest::SetUp()
{
    dm.pFIBDBData.connect({}, data.path(), testsupport::dbUser(), testsupport::dbPassword());
    OtevriLog(logDir.path());
    // These records are global and outlive a test, so values loaded by an earlier one are wiped
    // here.
    TH002 = TH002Rec{};
    TH002.Rok = "2024";
    TH002.Nazev = QStringLiteral("Stavební huť Žďár s.r.o.");
    TH002.Ulice = QStringLiteral("Dlouhá 12");
    TH002.Misto = QStringLiteral("Žďár nad Sázavou");
    TH002.PSC = "59101";
    TH002.ICO = "12345678";
    TH002.TypOrg = "1";
    TH002.LanCisloPC = 1;
    TH002.CU = 0;
    TM001 = TM001Rec{};
    TM002 = TM002Rec{};
    TI001 = TI001Rec{};
    TD001 = TD001Rec{};
    TK001 = TK001Rec{};
    TR001 = TR001Rec{};
}

void FirmaTest::TearDown()
{
    if (LogOtevren()) UzavriLog();
    ZrusPozadavekKonce();
    TH002 = TH002Rec{};
}

int FirmaTest::cislo(db::Database& d, const QString& sql, const std::function<void(db::Query&)>& bind)
{
    db::Transaction t(d);
    db::Query q(t, sql);
    if (bind) bind(q);
    q.ExecQuery();
    // The row is read without a check for the end, so the statement must return one, as a count
    // does.
    return q.field(0).AsInteger();
}

void FirmaTest::proved(db::Database& d, const QString& sql, const std::function<void(db::Query&)>& bind)
{
    db::Transaction t(d);
    {
        // The inner block destroys the query before its transaction is committed.
        db::Query q(t, sql);
        if (bind) bind(q);
        q.ExecQuery();
    }
    t.commit();
}

} // namespace modtest
