// The reports the templates offer have their template files: every report of
// a print list (HCF6) and every catalogue row without a template (HS07) of the
// system template finds its file in the program folder's tisksest/, and every
// file there is a template.
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/printing/predlohy.h"
#include "shared/printing/tisk.h"
#include "support/fixtures.h"

TEST(SestavyVzoru, OfferedReportsHaveTheirTemplateFiles)
{
    const QString slozka = testsupport::binDir() + "/tisksest/";
    ASSERT_TRUE(QFileInfo(slozka).isDir()) << "the build copies db/tisksest/";
    const QStringList soubory = QDir(slozka).entryList({"*.pts"}, QDir::Files);
    for (const QString& s : soubory) {
        QStringList radky;
        EXPECT_TRUE(NactiSouborPredlohy(slozka + s, radky, false)) << s.toStdString() << " is no template";
    }
    testsupport::TempDatabase sys{"SYST.FDB"};
    auto d = sys.connect();
    db::Transaction t(*d, db::Transaction::ReadOnly);
    // Catalogue rows with their own template need no file.
    QStringList vKatalogu;
    {
        db::Query q(t, "select trim(NAZEVSESTAVY), trim(coalesce(VARIANTA, '')), iif(PREDLOHA is null, 0, 1) from HS07");
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString jmeno = q.field(0).AsString() + (q.field(1).AsString().isEmpty() ? QString() : "_" + q.field(1).AsString());
            if (q.field(2).AsInteger() == 1) vKatalogu << q.field(0).AsString();
            else EXPECT_TRUE(soubory.contains(jmeno + ".pts")) << "HS07 " << jmeno.toStdString() << " has no file";
        }
    }
    db::Query q(t, "select TABULKA, trim(NAZEV) from HCF6 where PORADI > 0");
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        QString nazev, varianta;
        RozdelNazevSestavy(q.field(1).AsString(), nazev, varianta);
        EXPECT_TRUE(vKatalogu.contains(nazev) || soubory.contains(nazev + ".pts"))
            << "HCF6 " << q.field(0).AsString().toStdString() << " " << nazev.toStdString() << " has no template";
    }
}
