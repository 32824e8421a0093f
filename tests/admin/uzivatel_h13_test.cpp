// "Nápověda → Dokumentace" on a fresh installation, worked as a user does: the
// chapters of the user guide beside the chosen one's text, a link into
// another chapter, Esc; a chapter whose file is missing stays empty and is
// read at the next opening once its file is there.
#include <gtest/gtest.h>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include "admin/formh13.h"
#include "admin/sluzbah13.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "support/uzivatel.h"

namespace dokumentace_test {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

// The chapters stored in the system database as "<NAZEVS>|<has a text>".
QStringList ulozene()
{
    db::Transaction t(DataModule1->pFIBDBSys, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select NAZEVS, coalesce(char_length(TEXT), 0) from HS21 order by KAPITOLA"));
    QStringList r;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r << q.field(0).AsString().trimmed() + (q.field(1).AsInteger() > 0 ? u("|text") : u("|"));
    return r;
}

TFormH13* otevri(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Nápověda"), u("Dokumentace")}));
    UzivatelskyProgram::zpracujUdalosti();
    return p.okno<TFormH13>();
}

TEST(Dokumentace, TheChaptersOfTheGuideAreReadAndAChapterIsReachedByItsLink)
{
    UzivatelskyProgram p;
    for (const QString& r : ulozene()) EXPECT_TRUE(r.endsWith(u"|")) << r.toStdString();   // nothing read yet
    TFormH13* f = otevri(p);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), u("Dokumentace Korvantis"));
    ASSERT_GE(f->DBGrid1->rowCount(), 10);
    EXPECT_EQ(f->DBGrid1->item(0, 1)->text(), u("Obsah příručky"));
    for (const QString& r : ulozene()) EXPECT_TRUE(r.endsWith(u"|text")) << r.toStdString() << p.odpovedi().texts().join(u'|').toStdString();
    // the guide's contents in front; its link to the stock chapter shows that chapter
    EXPECT_TRUE(f->DBRichEdit1->toPlainText().startsWith(u("Korvantis — the user guide")))
        << f->DBRichEdit1->toPlainText().left(80).toStdString();
    // a sign the database's code page lacks comes back as itself
    EXPECT_TRUE(f->DBRichEdit1->toPlainText().contains(u("Číselníky → Adresář firem")));
    const QTextCursor odkaz = f->DBRichEdit1->document()->find(u("Stock"), 0, QTextDocument::FindCaseSensitively);
    ASSERT_FALSE(odkaz.isNull());
    QTextCursor uprostred(odkaz);
    uprostred.setPosition(odkaz.selectionStart() + 2);
    const QPoint bod = f->DBRichEdit1->cursorRect(uprostred).center();
    QTest::mouseClick(f->DBRichEdit1->viewport(), Qt::LeftButton, {}, bod);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_GE(f->DBGrid1->currentRow(), 0);
    EXPECT_EQ(f->DBGrid1->item(f->DBGrid1->currentRow(), 1)->text(), u("Sklady"));
    EXPECT_TRUE(f->DBRichEdit1->toPlainText().startsWith(u("Stock"))) << f->DBRichEdit1->toPlainText().left(80).toStdString();
    // the keys move through the chapters; the text stays read-only
    f->DBGrid1->setFocus();
    QTest::keyClick(f->DBGrid1, Qt::Key_Down);
    EXPECT_EQ(f->DBGrid1->item(f->DBGrid1->currentRow(), 1)->text(), u("Objednávky"));
    EXPECT_TRUE(f->DBRichEdit1->isReadOnly());
    // the command again brings the same window to the front
    EXPECT_EQ(otevri(p), f);
    QTest::keyClick(f->DBGrid1, Qt::Key_Escape);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(p.okno<TFormH13>());
}

TEST(Dokumentace, AChapterWhoseFileIsMissingStaysEmptyAndIsReadOnceTheFileIsThere)
{
    QByteArray objednavky;
    UzivatelskyProgram p([&](testsupport::ZkusebniInstalace& i) {
        QFile f(i.programDir() + u("kapitoly/orders.md"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        objednavky = f.readAll();
        f.close();
        ASSERT_TRUE(f.remove());
    });
    TFormH13* f = otevri(p);
    ASSERT_TRUE(f);
    EXPECT_TRUE(ulozene().contains(u("orders|")));
    EXPECT_TRUE(ulozene().contains(u("stock|text")));
    ASSERT_TRUE(f->UkazKapitolu(u("orders")));
    EXPECT_TRUE(f->DBRichEdit1->toPlainText().isEmpty());
    QTest::mouseClick(f->btnKonec, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_FALSE(p.okno<TFormH13>());

    QFile soubor(p.instalace().programDir() + u("kapitoly/orders.md"));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(objednavky);
    soubor.close();
    f = otevri(p);
    ASSERT_TRUE(f);
    EXPECT_TRUE(ulozene().contains(u("orders|text")));
    ASSERT_TRUE(f->UkazKapitolu(u("orders")));
    EXPECT_TRUE(f->DBRichEdit1->toPlainText().startsWith(u("Orders"))) << f->DBRichEdit1->toPlainText().left(80).toStdString();
}

// A stored file name is a plain name in the chapters' folder, never a path out of it.
TEST(Dokumentace, AChapterFileIsAPlainNameInTheChaptersFolder)
{
    QTemporaryDir d;
    const QString slozka = d.path() + u("/kapitoly/");
    QDir().mkpath(slozka);
    for (const char* n : {"kapitoly/stock.md", "kapitoly/uvod.html", "tajne.md"}) {
        QFile f(d.path() + u("/") + QLatin1String(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# x\n");
    }
    const struct {
        const char* nazev;
        const char* soubor;   // relative to the chapters' folder; empty: none
    } pripady[] = {
        {"stock", "stock.md"}, {" stock ", "stock.md"}, {"uvod", "uvod.html"}, {"chybi", ""},
        {"../tajne", ""}, {"..", ""}, {"/etc/passwd", ""}, {"a/../stock", ""}, {"", ""}, {".skryty", ""},
    };
    for (const auto& c : pripady) {
        const QString s = TSluzbaDokumentace::SouborKapitoly(slozka, QString::fromUtf8(c.nazev));
        EXPECT_EQ(s, *c.soubor ? slozka + QLatin1String(c.soubor) : QString()) << c.nazev;
    }
}

} // namespace dokumentace_test
