// "Nápověda → Popis změn ve verzi" on a fresh installation, worked as a user
// does: the description opens at the running version's part, F6 shows it in
// the print preview and the PDF saved from there holds the text; without the
// file the window says so.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include "admin/formhd7.h"
#include "books/dokumenty.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/uzivatel.h"

namespace popis_zmen_test {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

TEST(PopisZmen, TheDescriptionOpensAtTheRunningVersionAndItsPrintHoldsTheText)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    QStringList ukazano;   // what the desktop was asked to show
    const auto predtim = OtevriSouborPlochou;
    OtevriSouborPlochou = [&](const QString& soubor) {
        ukazano << soubor;
        return true;
    };
    const QString verze = u("Verze ") + QString::fromLatin1(VerzeProgramu);
    bool okno = false;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormHD7*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        okno = true;
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(d->windowTitle(), u("Popis změn ve verzi ") + QString::fromLatin1(VerzeProgramu));
        EXPECT_TRUE(d->RichEdit1->isReadOnly());
        // the caret on the running version's heading
        EXPECT_EQ(d->RichEdit1->textCursor().block().text(), verze);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(u'|').toStdString();
        QTest::keyClick(d->RichEdit1, Qt::Key_F6);
        QTest::keyClick(d->RichEdit1, Qt::Key_Escape);
    });
    ASSERT_TRUE(p.menu({u("Nápověda"), u("Popis změn ve verzi")}));
    OtevriSouborPlochou = predtim;
    EXPECT_TRUE(okno);
    ASSERT_EQ(ukazano.size(), 1) << p.odpovedi().texts().join(u'|').toStdString();
    EXPECT_TRUE(ukazano[0].endsWith(u("/popis_zmen.pdf"))) << ukazano[0].toStdString();
    const QString text = testsupport::textPdf(ukazano[0]);
    EXPECT_TRUE(text.contains(verze)) << text.toStdString();
    EXPECT_TRUE(text.contains(u("Přenos dat mezi pobočkami po souborech"))) << text.toStdString();
}

TEST(PopisZmen, WithoutTheFileTheWindowSaysSo)
{
    UzivatelskyProgram p([](testsupport::ZkusebniInstalace& i) { QFile::remove(i.programDir() + u("qx_popis.md")); });
    testsupport::ModalniSkript s;
    bool okno = false;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormHD7*>(w);
        ASSERT_TRUE(d);
        okno = true;
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_FALSE(d->btnTisk->isEnabled());
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    ASSERT_TRUE(p.menu({u("Nápověda"), u("Popis změn ve verzi")}));
    EXPECT_TRUE(okno);
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("Textový soubor %1qx_popis.md nebyl nalezen !").arg(p.instalace().programDir())});
}

} // namespace popis_zmen_test
