#pragma once
// The installation with its firm database attached, a login context of
// a test firm, scripted messages and an open application log: the setting in
// which the module forms load their parameter records. Used by the tests of
// the modules' records.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/prostredi.h"

namespace firmatest {

// What the catalogue holds about the tables that `vyber` picks (a condition
// on the table name: "in ('S021', 'S022')", "starting 'SC'"): every column
// with its type, size, character set, collation, NOT NULL, default and
// computed source; the indexes with their columns; the keys, unique and
// check constraints. Rows joined by '|'; an upgrade test compares them with
// the template's.
inline QStringList popisTabulek(db::Database& d, const QString& vyber)
{
    const QStringList dotazy = {
        "select r.RDB$RELATION_NAME, r.RDB$FIELD_POSITION, r.RDB$FIELD_NAME, f.RDB$FIELD_TYPE, f.RDB$FIELD_SUB_TYPE, "
        "f.RDB$FIELD_LENGTH, f.RDB$FIELD_SCALE, f.RDB$CHARACTER_LENGTH, f.RDB$CHARACTER_SET_ID, "
        "coalesce(r.RDB$COLLATION_ID, f.RDB$COLLATION_ID), coalesce(r.RDB$NULL_FLAG, 0), "
        "cast(r.RDB$DEFAULT_SOURCE as varchar(200)), cast(f.RDB$COMPUTED_SOURCE as varchar(400)) "
        "from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
        "where r.RDB$RELATION_NAME " + vyber + " order by 1, 2",
        "select i.RDB$RELATION_NAME, i.RDB$INDEX_NAME, coalesce(i.RDB$UNIQUE_FLAG, 0), s.RDB$FIELD_POSITION, "
        "s.RDB$FIELD_NAME from RDB$INDICES i join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
        "where i.RDB$RELATION_NAME " + vyber + " and i.RDB$INDEX_NAME not starting 'RDB$' order by 1, 2, 4",
        // the names the engine gives unnamed keys differ between databases
        "select c.RDB$RELATION_NAME, iif(c.RDB$CONSTRAINT_NAME starting 'INTEG_', '', c.RDB$CONSTRAINT_NAME), "
        "c.RDB$CONSTRAINT_TYPE, iif(c.RDB$INDEX_NAME starting 'RDB$', '', c.RDB$INDEX_NAME) "
        "from RDB$RELATION_CONSTRAINTS c where c.RDB$RELATION_NAME " + vyber + " "
        "and not (c.RDB$CONSTRAINT_TYPE = 'NOT NULL' and c.RDB$CONSTRAINT_NAME starting 'INTEG_') order by 1, 2, 3, 4",
    };
    QStringList out;
    for (const QString& q : dotazy) out << testsupport::radky(d, q);
    return out;
}


class FirmaTest : public testsupport::ZkusebniInstalaceTest {
protected:
    explicit FirmaTest(const testsupport::VolbyInstalace& volby = {}) : ZkusebniInstalaceTest(volby) {}

    TDataModule1& dm = inst.dm();
    ui::Responder odpovedi;

    // The system database is attached only where a fixture sets this (the
    // print routines read their templates there); otherwise the firm's alone.
    bool sSystemem = false;

    // The program's queries left unprepared; the login context is the test firm's.
    testsupport::Pripojeni pripojeni() const override
    {
        testsupport::Pripojeni p;
        p.system = sSystemem;
        p.dotazy = false;
        p.uzivatel = 0;
        return p;
    }
    void SetUp() override
    {
        ZkusebniInstalaceTest::SetUp();
        TH002 = TH002Rec{};
        TH002.Rok = "2024";
        TH002.Nazev = QStringLiteral("Stavební huť Žďár s.r.o.");
        TH002.Ulice = QStringLiteral("Dlouhá 12");
        TH002.Misto = QStringLiteral("Žďár nad Sázavou");
        TH002.PSC = "59101";
        TH002.ICO = "12345678";
        TH002.TypOrg = "1";
        TH002.WrkDirName = "prace";
        TH002.LanCisloPC = 1;
        TH002.CU = 0;
        // the firm's work folder in the program folder, where the program writes its files
        QDir().mkpath(inst.programDir() + TH002.WrkDirName);
    }
    void TearDown() override
    {
        ZrusPozadavekKonce();
        ZkusebniInstalaceTest::TearDown();
    }

    // The installation with a real-estate database beside the firm's.
    static testsupport::VolbyInstalace sRealitami()
    {
        testsupport::VolbyInstalace v;
        v.realitySoubor = QStringLiteral("real.fdb");
        return v;
    }
    // Attaches the real-estate database of the installation (made with `sRealitami`).
    void pripojReality()
    {
        ASSERT_NE(reality, nullptr);
        dm.DBReal.connect({}, reality->path(), testsupport::dbUser(), testsupport::dbPassword());
    }

    // One number from a statement on a database (the firm's by default).
    static int cislo(db::Database& d, const QString& sql, const std::function<void(db::Query&)>& bind = {})
    {
        db::Transaction t(d);
        db::Query q(t, sql);
        if (bind) bind(q);
        q.ExecQuery();
        return q.field(0).AsInteger();
    }
    int cislo(const QString& sql) { return cislo(dm.pFIBDBData, sql); }
    // Runs a statement (its values bound by `bind`) and commits it.
    static void proved(db::Database& d, const QString& sql, const std::function<void(db::Query&)>& bind = {})
    {
        testsupport::proved(d, sql, bind);
    }
    void proved(const QString& sql, const std::function<void(db::Query&)>& bind = {})
    {
        proved(dm.pFIBDBData, sql, bind);
    }
    // Texts shown to the user since the start of the test.
    QStringList zpravy() const { return odpovedi.texts(); }

    // The statements that take away what other objects of the firm database
    // hold on `tabulky` (their triggers, views and procedures, the triggers
    // calling those procedures, their foreign keys), so that the tables
    // themselves can go as in a database that never had them.
    QStringList uvolneniTabulek(const QStringList& tabulky)
    {
        db::Database& d = dm.pFIBDBData;
        const QString moje = "'" + tabulky.join("','") + "'";
        auto seznam = [](const QStringList& l) { return "'" + l.join("','") + "'"; };
        // The tables' own triggers go with the tables, unless they call a procedure that must go first.
        auto zavisle = [&](const QString& na, int typ, bool sVlastnimiTriggery = false) {
            return testsupport::orezaneRadky(
                d, "select distinct trim(d.RDB$DEPENDENT_NAME) from RDB$DEPENDENCIES d where d.RDB$DEPENDED_ON_NAME in (" + na +
                       ") and d.RDB$DEPENDENT_TYPE = " + QString::number(typ) + " and d.RDB$DEPENDENT_NAME not in (" + moje + ")" +
                       (sVlastnimiTriggery ? QString()
                                           : " and d.RDB$DEPENDENT_NAME not in (select RDB$TRIGGER_NAME from RDB$TRIGGERS"
                                             " where RDB$RELATION_NAME in (" + moje + "))"));
        };
        // procedures on the tables and, in turn, those calling them: the callers go first
        QStringList procedury = zavisle(moje, 5);
        for (QStringList nove = procedury; !nove.isEmpty();) {
            QStringList dalsi;
            for (const QString& p : zavisle(seznam(nove), 5))
                if (!procedury.contains(p)) procedury << p, dalsi << p;
            nove = dalsi;
        }
        QStringList out;
        QStringList triggery = zavisle(moje, 2);
        if (!procedury.isEmpty())
            for (const QString& t : zavisle(seznam(procedury), 2, true))
                if (!triggery.contains(t)) triggery << t;
        for (const QString& t : triggery) out << "DROP TRIGGER " + t;
        for (auto i = procedury.crbegin(); i != procedury.crend(); ++i) out << "DROP PROCEDURE " + *i;
        for (const QString& v : zavisle(moje, 1)) out << "DROP VIEW " + v;
        for (const QString& r : testsupport::orezaneRadky(
                 d, "select c.RDB$RELATION_NAME, c.RDB$CONSTRAINT_NAME from RDB$REF_CONSTRAINTS f "
                    "join RDB$RELATION_CONSTRAINTS c on c.RDB$CONSTRAINT_NAME = f.RDB$CONSTRAINT_NAME "
                    "join RDB$RELATION_CONSTRAINTS u on u.RDB$CONSTRAINT_NAME = f.RDB$CONST_NAME_UQ "
                    "where u.RDB$RELATION_NAME in (" + moje + ") and c.RDB$RELATION_NAME not in (" + moje + ")"))
            out << "ALTER TABLE " + r.section('|', 0, 0) + " DROP CONSTRAINT " + r.section('|', 1);
        return out;
    }

    // What a firm database of the previous version lacks before its upgrade.
    struct PripadUpgradu {
        const char* nazev;
        QStringList odstranit;   // statements that take the objects away
    };
    // For each case, the case's objects are taken away and the shipped script
    // upgrades the database from 533 twice: each run reaches the current
    // version, `popis` then reads `ocekavane`, and the user was told nothing.
    void overUpgradZ533(const std::vector<PripadUpgradu>& pripady, const std::function<QStringList(db::Database&)>& popis,
                        const QStringList& ocekavane)
    {
        const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
        QDir().mkpath(updatedb);
        for (const QString& s : testsupport::skriptyOd('d', 533)) {
            QFile::remove(updatedb + s);
            ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + s), updatedb + s));
        }
        for (const PripadUpgradu& p : pripady) {
            SCOPED_TRACE(p.nazev);
            for (const QString& s : p.odstranit) proved(s);
            for (int beh = 1; beh <= 2; ++beh) {
                proved(QStringLiteral("update HVER set VERZE = 533"));
                inst.h02().UpgradeDatDB();
                EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB) << beh;
                EXPECT_EQ(popis(dm.pFIBDBData), ocekavane) << beh;
            }
            EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
        }
    }
};

} // namespace firmatest
