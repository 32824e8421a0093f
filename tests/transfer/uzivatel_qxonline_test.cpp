// The online transfer program's window worked as its user does: the first
// start with no settings file, the settings typed and saved, a restart that
// reads them back, a second copy refused, START with the year overlap.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include "platform/ui.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/soubory.h"
#include "transfer/formqxol.h"
#include "transfer/programqx.h"

namespace uzivatel_qxonline_test {

class OknoQxOnLine : public ::testing::Test {
protected:
    QTemporaryDir slozka;
    QString program() const { return slozka.filePath(QStringLiteral("QxOnLine")); }
    QString ini() const { return slozka.filePath(QStringLiteral("QxOnLine.ini")); }
    static void prepis(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    static void klik(QPushButton* b)
    {
        ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

// No settings file: the window opens on "Nastavení"; the sixteen values typed
// and saved come back in the edits after a restart.
TEST_F(OknoQxOnLine, SavedSettingsReadBackAfterARestart)
{
    ui::Responder odp;
    const QStringList hodnoty{QStringLiteral("10.0.0.5"),     QStringLiteral("/data/d01/data2026.fdb"), QStringLiteral("PRENOS"),
                              QStringLiteral("heslo-mistni"), QStringLiteral("10.0.0.9"),               QStringLiteral("/prenosy/vystup.fdb"),
                              QStringLiteral("VYSTUPNI"),     QStringLiteral("heslo-vystup"),           QStringLiteral("10.0.0.8"),
                              QStringLiteral("/prenosy/prijem.fdb"), QStringLiteral("PRIJEMCE"),        QStringLiteral("heslo-prijem"),
                              QStringLiteral("45"),           QStringLiteral("3"),                      QStringLiteral("0"),
                              QStringLiteral("2001")};
    {
        TProgramQx p = SpustProgramQx(program(), slozka.path());
        ASSERT_TRUE(p.okno);
        qxol::TForm1& f = *p.okno;
        f.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Korvantis - přenos dat on line"));
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabNastaveni);
        EXPECT_FALSE(f.btnStart->isEnabled());
        EXPECT_FALSE(f.btnStop->isEnabled());
        QLineEdit* edity[16] = {f.EditQX1, f.EditQX2, f.EditQX3, f.EditQX4, f.EditVy1, f.EditVy2, f.EditVy3, f.EditVy4,
                                f.EditPr1, f.EditPr2, f.EditPr3, f.EditPr4, f.EditAkt1, f.EditUzel, f.EditAkt3, f.EditAkt4};
        EXPECT_EQ(f.EditQX4->echoMode(), QLineEdit::Password);
        for (int i = 0; i < 16; ++i) prepis(edity[i], hodnoty[i]);
        klik(f.btnUloz);
        EXPECT_FALSE(f.btnUloz->isEnabled());
        EXPECT_TRUE(QFile::exists(ini()));
        EXPECT_FALSE(testsupport::obsahSouboru(ini()).contains("heslo-mistni"));
        // To the log page: the settings are saved, nothing is asked.
        f.PageControl1->setCurrentWidget(f.TabAktualizace);
        EXPECT_TRUE(odp.texts().isEmpty()) << odp.texts().join('\n').toStdString();
        EXPECT_TRUE(f.btnStart->isEnabled());
        klik(f.btnKonec);
    }
    TProgramQx p = SpustProgramQx(program(), slozka.path());
    ASSERT_TRUE(p.okno);
    qxol::TForm1& f = *p.okno;
    f.show();
    EXPECT_TRUE(f.Memo1->toPlainText().contains(QStringLiteral("Autostart vypnut"))) << f.Memo1->toPlainText().toStdString();
    EXPECT_TRUE(f.btnStart->isEnabled()) << "no autostart";
    f.PageControl1->setCurrentWidget(f.TabNastaveni);
    QLineEdit* edity[16] = {f.EditQX1, f.EditQX2, f.EditQX3, f.EditQX4, f.EditVy1, f.EditVy2, f.EditVy3, f.EditVy4,
                            f.EditPr1, f.EditPr2, f.EditPr3, f.EditPr4, f.EditAkt1, f.EditUzel, f.EditAkt3, f.EditAkt4};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(edity[i]->text(), hodnoty[i]) << i;
    EXPECT_FALSE(f.btnUloz->isEnabled());
    // A double click fills in the program's own account.
    f.EditQX3->clear();
    QTest::mouseDClick(f.EditQX3, Qt::LeftButton);
    EXPECT_EQ(f.EditQX3->text(), QStringLiteral("MERVAL"));
    EXPECT_TRUE(f.btnUloz->isEnabled());
    // A node the network cannot have: asked to save, refused, the page stays.
    prepis(f.EditUzel, QStringLiteral("40000"));
    odp.answer(ui::Yes);
    f.PageControl1->setCurrentWidget(f.TabAktualizace);
    EXPECT_TRUE(odp.saw(QStringLiteral("Uložit nastavení ?")));
    EXPECT_TRUE(odp.saw(QStringLiteral("Chybné nastavení programu !")));
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabNastaveni);
}

// A second start with the same settings file is refused; one for another firm runs.
TEST_F(OknoQxOnLine, ASecondCopyOfTheSameTitleIsRefused)
{
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("FIRMA=Pila Horní Dolní\r\n[AKTUALIZACE]\r\nAutoStart=0\r\n");
    }
    ui::Responder odp;
    TProgramQx prvni = SpustProgramQx(program(), slozka.path());
    ASSERT_TRUE(prvni.okno);
    EXPECT_EQ(prvni.okno->windowTitle(), QStringLiteral("Korvantis - přenos dat on line - Pila Horní Dolní"));
    TProgramQx druhy = SpustProgramQx(program(), slozka.path());
    EXPECT_FALSE(druhy.okno);
    EXPECT_EQ(odp.texts(), QStringList{QStringLiteral("Program QxOnLine je již spuštěn !")});
    QTemporaryDir jina;
    {
        QFile f(jina.filePath(QStringLiteral("QxOnLine.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("FIRMA=Pila Dolní\r\n[AKTUALIZACE]\r\nAutoStart=0\r\n");
    }
    TProgramQx treti = SpustProgramQx(jina.filePath(QStringLiteral("QxOnLine")), slozka.path());
    EXPECT_TRUE(treti.okno);
}

// START serves the firm databases of this year and, up to the overlap day,
// of the last year; a day later only this year's.
TEST_F(OknoQxOnLine, StartServesBothYearsUpToTheOverlapDay)
{
    for (const char* rok : {"data2026.fdb", "data2025.fdb"}) {
        const QString c = slozka.filePath(QString::fromLatin1(rok));
        ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("DATA.FDB")), c));
        QFile::setPermissions(c, QFile::ReadOwner | QFile::WriteOwner);
    }
    const QString mezi = slozka.filePath(QStringLiteral("prenx.fdb"));
    ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("PRENOS.FDB")), mezi));
    QFile::setPermissions(mezi, QFile::ReadOwner | QFile::WriteOwner);
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Korvantis]\r\nVanqIPaddr=\r\nVanqDBname=%1\r\nVanqDBuser=PRENOS\r\n"
                               "[VYSTUP]\r\nVystIPaddr=\r\nVystDBname=%2\r\n[PRIJEM]\r\nPrijIPaddr=\r\nPrijDBname=%2\r\n"
                               "[AKTUALIZACE]\r\nAutoStart=0\r\nInterval=3600\r\nSoubehRoku=1501\r\n")
                    .arg(slozka.filePath(QStringLiteral("data2010.fdb")), mezi)
                    .toUtf8());
    }
    ui::Responder odp;
    TProgramQx p = SpustProgramQx(program(), slozka.path());
    ASSERT_TRUE(p.okno);
    qxol::TForm1& f = *p.okno;
    f.show();
    for (const auto& [den, ocekavane] : {std::pair{QDate(2026, 1, 10), QStringList{QStringLiteral("data2026.fdb"), QStringLiteral("data2025.fdb")}},
                                         std::pair{QDate(2026, 1, 15), QStringList{QStringLiteral("data2026.fdb"), QStringLiteral("data2025.fdb")}},
                                         std::pair{QDate(2026, 1, 16), QStringList{QStringLiteral("data2026.fdb")}}}) {
        SCOPED_TRACE(den.toString(Qt::ISODate).toStdString());
        QStringList obsluhovane;
        auto puvodni = f.prenos().stav;
        f.prenos().stav = [&, puvodni](int panel, const QString& t) {
            if (panel == 1) obsluhovane << QFileInfo(t).fileName();
            puvodni(panel, t);
        };
        f.prenos().dnes = [den] { return den; };
        klik(f.btnStart);
        EXPECT_FALSE(f.btnStart->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!obsluhovane.isEmpty() && f.Timer1->interval() == 3600 * 1000, 20000);
        EXPECT_EQ(obsluhovane, ocekavane) << f.Memo1->toPlainText().toStdString();
        klik(f.btnStop);
        EXPECT_TRUE(f.btnStart->isEnabled());
        f.prenos().stav = puvodni;
    }
    EXPECT_TRUE(odp.texts().isEmpty()) << odp.texts().join('\n').toStdString();
}

} // namespace uzivatel_qxonline_test
