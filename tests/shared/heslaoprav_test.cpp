// The correction password of a user (H011.HESLOF9) kept as the salted hash
// of its digest: a system database of an older version with clear values gets
// the wider column and the hashes when it is opened, no row keeps the clear
// text, and the correction dialog accepts the typed password by its hash only
// (an older plain digest too).
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhdy.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"
#include "shared/startup/hesla.h"
#include "shared/text/sluzby.h"
#include "support/modalni.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "sysdb_support.h"

using namespace sysdbtest;

namespace {

QString sirkaSloupce(db::Database& d, const char* tabulka, const char* sloupec)
{
    return hodnota(d, QStringLiteral("select f.RDB$CHARACTER_LENGTH || '|' || r.RDB$COLLATION_ID from RDB$RELATION_FIELDS r "
                                     "join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                                     "where r.RDB$RELATION_NAME = '%1' and r.RDB$FIELD_NAME = '%2'")
                          .arg(QLatin1String(tabulka), QLatin1String(sloupec)));
}

QStringList radkyPrevodu()
{
    QStringList out;
    for (const QString& l : LogRadky())
        if (l.contains(QStringLiteral("převedena na"))) out << l.mid(l.indexOf(QStringLiteral(" - ")));
    return out;
}

} // namespace

TEST(HeslaOprav, OldSystemDatabaseGetsDigestsWhenOpenedAndKeepsNoClearText)
{
    testsupport::ZkusebniInstalace inst{{.ini = {"ServerName=", "DBpathName=/x/"}}};
    QTemporaryDir logDir;
    OtevriLog(logDir.path());
    ui::Responder r;
    // The program folder's template as the previous version made it: the
    // narrow column, clear values of older data, the script to catch up.
    QString puvodni;
    {
        db::Database d;
        d.connect({}, inst.programDir() + "SYST.FDB", testsupport::dbUser(), testsupport::dbPassword());
        puvodni = sirkaSloupce(d, "H011", "HESLOF9");
        ASSERT_EQ(puvodni.section('|', 0, 0), "40");
        proved(d, {"alter table H011 drop HESLOF9"});
        proved(d, {"alter table H011 add HESLOF9 varchar(10) collate PXW_CSY"});
        proved(d, {"insert into H011 (CU, UZIVATEL, HESLOF9) values (7, 'Adamek', 'Qz7opravy')",
                   "insert into H011 (CU, UZIVATEL, HESLOF9) values (8, 'Bila', '  Mix8w ')",
                   "insert into H011 (CU, UZIVATEL, HESLOF9) values (9, 'Cyril', null)",
                   "insert into H011 (CU, UZIVATEL, HESLOF9) values (10, 'Dana', '')",
                   "update HVER set VERZE = 565"});
    }
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(inst.programDir() + "updatedb/", 's', 565));
    const QString dbDir = inst.programDir() + "db/";
    TH002.ServerName = QString();
    TH002.ServerPath = dbDir;
    TH002.DBpathName = dbDir;
    TH002.Sys_DBName = dbDir + "sys/syst.fdb";

    inst.h02().H02_OpenSys();
    db::Database& sys = inst.dm().pFIBDBSys;
    ASSERT_TRUE(sys.connected());
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
    EXPECT_EQ(inst.h02().verzeSys, VerzeSysDB);
    EXPECT_EQ(sirkaSloupce(sys, "H011", "HESLOF9"), puvodni);
    const auto opravy = [&](int cu) { return hodnota(inst.dm().pFIBDBSys, QStringLiteral("select coalesce(HESLOF9, '-') from H011 where CU = %1").arg(cu)); };
    const QString h7 = opravy(7);
    EXPECT_TRUE(JeSoleneHeslo(h7)) << h7.toStdString();
    EXPECT_TRUE(HesloSouhlasi(QStringLiteral("qz7opravy"), h7));
    EXPECT_TRUE(HesloSouhlasi(QStringLiteral("MIX8W"), opravy(8)));
    EXPECT_EQ(opravy(9), "-");
    EXPECT_EQ(opravy(10), "");
    EXPECT_EQ(radkyPrevodu(), QStringList{" - hesla H011.HESLOF9 převedena na solený otisk: 2"});

    // the next opening finds nothing left to turn
    inst.h02().H02_OpenSys();
    EXPECT_EQ(radkyPrevodu().size(), 1);
    EXPECT_EQ(opravy(7), h7);

    // a new password is stored by its hash, an empty one as none
    UlozHesloOprav(inst.dm().pFIBDBSys, 9, QStringLiteral(" nové9 "));
    UlozHesloOprav(inst.dm().pFIBDBSys, 8, QString());
    EXPECT_EQ(opravy(8), "-");
    EXPECT_TRUE(HesloSouhlasi(QStringLiteral("NOVÉ9"), opravy(9)));

    // no column of the users holds a clear value any more
    EXPECT_EQ(pocet(inst.dm().pFIBDBSys, "select count(*) from H011 where HESLOF9 containing 'opravy' or HESLOF9 "
                                         "containing 'mix8w' or HESLO containing 'opravy'"),
              0);
    UzavriLog();
}

TEST(HeslaOprav, TheDialogAcceptsTheTypedPasswordByItsDigest)
{
    ui::Responder odpovedi;
    const QString ulozene = OtiskHesla(QStringLiteral("Opravy7"));
    ASSERT_EQ(ulozene, VratSHA1(QStringLiteral("OPRAVY7")));
    struct Pripad {
        const char* napsano;
        QString ulozene;
        int vysledek;
    } pripady[] = {
        {"opravy7", ulozene, 21},
        {"OPRAVY7", ulozene.toLower(), 21},
        {"opravy", ulozene, 1},
        {"opravy7", SoleneHeslo(QStringLiteral("OPRAVY7")), 21},
        {"opravy", SoleneHeslo(QStringLiteral("OPRAVY7")), 1},
        {"Qz7opravy", QStringLiteral("Qz7opravy"), 1},   // a clear value is no password
        {"", QString(), 1},                              // nor is an empty one
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.napsano);
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHDY*>(w);
            ASSERT_NE(d, nullptr);
            testsupport::pis(d->EditHeslo, QString::fromUtf8(p.napsano));
            d->btnOK->click();
        });
        EXPECT_EQ(KontrolaHeslaOpravy(p.ulozene), p.vysledek);
    }
    // the routines the windows store and check through
    EXPECT_TRUE(JeOtiskHesla(ulozene));
    EXPECT_TRUE(JeOtiskHesla(ulozene.toLower()));
    EXPECT_FALSE(JeOtiskHesla(ulozene.left(39)));
    EXPECT_FALSE(JeOtiskHesla(ulozene.left(39) + "G"));
    EXPECT_EQ(OtiskHesla(QStringLiteral(" \t ")), QString());
}
