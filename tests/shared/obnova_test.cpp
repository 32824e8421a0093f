// A restore from a backup that breaks off says why, in the message and in the log.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "platform/db/dberror.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "support/instalace.h"

namespace {

struct Obnova : testsupport::ZkusebniInstalaceTest {
    // A copy of the firm template's backup cut short at the given share.
    QString zkracenaZaloha(const QString& slozka, int procent)
    {
        QFile vzor(testsupport::templatePath("data.fbk"));
        EXPECT_TRUE(vzor.open(QIODevice::ReadOnly));
        const QByteArray b = vzor.readAll();
        const QString cesta = slozka + "data.fbk";
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b.left(b.size() * procent / 100));
        return cesta;
    }
};

} // namespace

TEST_F(Obnova, ABackupThatBreaksOffNamesItsReasonInTheMessageAndTheLog)
{
    const QString slozka = logDir.path() + "/obnova/";
    QDir().mkpath(slozka);
    const QString zaloha = zkracenaZaloha(slozka, 60);
    const QString cil = slozka + "obnovena.fdb";

    // The restore itself: its error and the log carry the reason.
    qsizetype od = LogRadky().size();
    try {
        inst.dm().RestorDB({}, cil, testsupport::dbUser(), testsupport::dbPassword(), zaloha, false, false,
                           db::RestoreTarget::KeepExisting);
        ADD_FAILURE() << "the restore passed";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.text().contains("Backup incomplete")) << e.text().toStdString();
    }
    EXPECT_FALSE(QFile::exists(cil));
    EXPECT_TRUE(LogRadky().mid(od).join('\n').contains("Backup incomplete")) << LogRadky().mid(od).join('\n').toStdString();

    // A firm database made from that template at the connection: the message says why.
    const QString dbPath = TH002.DBpathName;
    TH002.DBpathName = slozka;
    od = LogRadky().size();
    inst.dm().PripojDB(1, {}, slozka + "data2030.fdb");
    TH002.DBpathName = dbPath;
    EXPECT_FALSE(inst.dm().pFIBDBData.connected());
    EXPECT_TRUE(inst.dm().msgText.startsWith("Databázi " + slozka + "data2030.fdb nelze vytvořit ze vzoru"))
        << inst.dm().msgText.toStdString();
    EXPECT_TRUE(inst.dm().msgText.contains("Backup incomplete")) << inst.dm().msgText.toStdString();
    EXPECT_TRUE(LogRadky().mid(od).join('\n').contains("Backup incomplete"));
}
