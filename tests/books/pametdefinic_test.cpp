// The book definitions a process keeps: an opening reads them again exactly
// when a definition change was committed meanwhile — by this program, by
// another attachment (another workstation), two editors at once, or an
// upgrade script — and never shows a change not committed yet; a reconnect
// starts afresh.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include "kniha.h"
#include "books/pametdefinic.h"
#include "shared/startup/skripty.h"
#include "support/fixtures.h"

namespace {

struct PametDefinicTest : KnihaTest {
    // Another attachment of the system database, as another workstation has.
    std::unique_ptr<db::Database> jine()
    {
        auto d = std::make_unique<db::Database>();
        d->connect({}, inst.dm().pFIBDBSys.path(), testsupport::dbUser(), testsupport::dbPassword());
        return d;
    }
    // The book's name and its first column's title, as the window shows them.
    QString ukazuje()
    {
        TFormKT01* k = otevri();
        const QString s = k->windowTitle() + QLatin1Char('|')
                        + k->DataSource1->headerData(2, Qt::Horizontal).toString();
        delete k;
        return s;
    }
    quint64 cteniZDatabaze() { return StatistikaPametiDefinic().zDatabaze; }
};

void zmen(db::Transaction& t, const char* sql)
{
    db::Query q(t, QString::fromUtf8(sql));
    q.ExecQuery();
}

const char* const kJmeno = "update HCQ1 set POPIS = 'Kniha přejmenovaná' where TABULKA = 'KT01'";
const char* const kTitulek = "update HCD1 set TITLECAPTION = 'Jméno' where TABULKA = 'KT01' and FIELDNAME = 'NAZEV'";

TEST_F(PametDefinicTest, AnOpeningReadsTheDefinitionsAgainOnlyAfterACommittedChange)
{
    EXPECT_EQ(ukazuje(), "Testovací kniha|NAZEV");
    // Nothing changed: the next opening reads no definition from the database.
    const quint64 pred = cteniZDatabaze();
    EXPECT_EQ(ukazuje(), "Testovací kniha|NAZEV");
    EXPECT_EQ(cteniZDatabaze(), pred);

    struct Pripad {
        const char* co;
        // Changes the definitions through other attachments; `mezitim` is what
        // an opening shows while the change is not committed, "" = not checked.
        std::function<void(PametDefinicTest&, const std::function<void()>& mezitim)> zmena;
        const char* mezitim;
        const char* po;
    };
    const Pripad pripady[] = {
        {"another workstation commits a change",
         [](PametDefinicTest& f, const std::function<void()>&) {
             auto d = f.jine();
             db::Transaction t(*d);
             zmen(t, kJmeno);
             t.commit();
         },
         "", "Kniha přejmenovaná|NAZEV"},
        {"a change not committed yet is not shown, once committed it is",
         [](PametDefinicTest& f, const std::function<void()>& mezitim) {
             auto d = f.jine();
             db::Transaction t(*d);
             zmen(t, kTitulek);
             mezitim();
             t.commit();
         },
         "Testovací kniha|NAZEV", "Testovací kniha|Jméno"},
        {"two editors at once, committing in the other order than they began",
         [](PametDefinicTest& f, const std::function<void()>& mezitim) {
             auto d1 = f.jine(), d2 = f.jine();
             db::Transaction t1(*d1), t2(*d2);
             zmen(t1, kJmeno);
             zmen(t2, kTitulek);
             t2.commit();
             mezitim();
             t1.commit();
         },
         "Testovací kniha|Jméno", "Kniha přejmenovaná|Jméno"},
        {"a change rolled back leaves the kept definitions as they are",
         [](PametDefinicTest& f, const std::function<void()>& mezitim) {
             auto d = f.jine();
             db::Transaction t(*d);
             zmen(t, kJmeno);
             t.rollback();
             mezitim();
         },
         "Testovací kniha|NAZEV", "Testovací kniha|NAZEV"},
    };
    db::Database& sys = inst.dm().pFIBDBSys;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        EXPECT_EQ(ukazuje(), "Testovací kniha|NAZEV");
        p.zmena(*this, [&] {
            if (*p.mezitim) EXPECT_EQ(ukazuje(), QString::fromUtf8(p.mezitim));
        });
        EXPECT_EQ(ukazuje(), QString::fromUtf8(p.po));
        proved(sys, "update HCQ1 set POPIS = 'Testovací kniha' where TABULKA = 'KT01'");
        proved(sys, "update HCD1 set TITLECAPTION = 'NAZEV' where TABULKA = 'KT01' and FIELDNAME = 'NAZEV'");
    }
}

TEST_F(PametDefinicTest, AReconnectStartsAfresh)
{
    ukazuje();
    const quint64 pred = cteniZDatabaze();
    ukazuje();
    EXPECT_EQ(cteniZDatabaze(), pred);
    db::Database& sys = inst.dm().pFIBDBSys;
    const QString cesta = sys.path();
    sys.disconnect();
    sys.connect({}, cesta, testsupport::dbUser(), testsupport::dbPassword());
    ukazuje();
    EXPECT_GT(cteniZDatabaze(), pred);
}

// A database made before the change count gets it from the upgrade script; a
// change committed after that is seen by the next opening.
TEST_F(PametDefinicTest, TheUpgradeScriptGivesAnOlderDatabaseTheChangeCount)
{
    db::Database& sys = inst.dm().pFIBDBSys;
    const char* const tabulky[] = {"HCQ1", "HCQ2", "HCD1", "HCD2", "HCF3", "HCF4", "HCF5", "HCF6"};
    // Kept statements hold the objects they read.
    sys.releaseStatements();
    for (const char* t : tabulky) proved(sys, QStringLiteral("drop trigger %1_ZMENA").arg(QLatin1String(t)));
    proved(sys, "drop procedure ZMENA_DEFINIC");
    proved(sys, "drop table ZMENYDEFINIC");
    sys.disconnect();
    sys.connect({}, inst.dm().pFIBDBSys.path(), testsupport::dbUser(), testsupport::dbPassword());
    // Without the count every opening reads the definitions.
    EXPECT_EQ(ukazuje(), "Testovací kniha|NAZEV");
    quint64 pred = cteniZDatabaze();
    EXPECT_EQ(ukazuje(), "Testovací kniha|NAZEV");
    EXPECT_GT(cteniZDatabaze(), pred);

    const QString skript = NactiSkript(testsupport::templatePath(QStringLiteral("updatedb/s565.isq")));
    const qsizetype od = skript.indexOf(QStringLiteral("-- Book definitions kept by the program"));
    ASSERT_GE(od, 0);
    const qsizetype konec = skript.indexOf(QStringLiteral("SET TERM ; ^"), skript.indexOf(QStringLiteral("HCF6_ZMENA"), od));
    ASSERT_GT(konec, od);
    {
        db::Transaction t(sys);
        const auto prikazy = RozdelSkript(skript.mid(od, konec - od + 12));
        EXPECT_EQ(ProvedPrikazy(t, prikazy, RezimSkriptu::Cely,
                                [](const PrikazSkriptu& p, const QString& z) { ADD_FAILURE() << p.text.toStdString() << z.toStdString(); }),
                  0);
        t.commit();
    }
    sys.disconnect();
    sys.connect({}, inst.dm().pFIBDBSys.path(), testsupport::dbUser(), testsupport::dbPassword());
    EXPECT_EQ(ukazuje(), "Testovací kniha|NAZEV");
    pred = cteniZDatabaze();
    EXPECT_EQ(ukazuje(), "Testovací kniha|NAZEV");
    EXPECT_EQ(cteniZDatabaze(), pred);
    auto d = jine();
    {
        db::Transaction t(*d);
        zmen(t, kJmeno);
        t.commit();
    }
    EXPECT_EQ(ukazuje(), "Kniha přejmenovaná|NAZEV");
}

}   // namespace
