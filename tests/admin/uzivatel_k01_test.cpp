// The office parameter window "Kancelář → Nastavení parametrů" as a user works
// it on a fresh installation: opened from its menu command, keys and clicks
// into its real widgets, then the screen, the row of the firm database, the
// parameters the office's books read and the mail server the login context lends.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include "admin/formk01.h"
#include "admin/formk01_parametry.h"
#include "platform/secrets.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/uzivatel.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace {

const QStringList MenuK = {QStringLiteral("Kancelář"), QStringLiteral("Nastavení parametrů")};

QString hodnotaK(const QString& sql) { return testsupport::hodnota(DataModule1->pFIBDBData, sql).trimmed(); }

TNastaveniKancelare* dialogK(QWidget* w)
{
    auto* d = qobject_cast<TNastaveniKancelare*>(w);
    EXPECT_NE(d, nullptr);
    return d;
}

QLineEdit* editK(TNastaveniKancelare* d, const char* sloupec)
{
    auto* e = qobject_cast<QLineEdit*>(d->editSloupce('1', QLatin1String(sloupec)));
    EXPECT_NE(e, nullptr) << sloupec;
    return e;
}

void zalozkaK(TNastaveniKancelare* d, const QString& nazev)
{
    QTabBar* bar = d->PageControl1->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == nazev) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    ASSERT_EQ(d->PageControl1->tabText(d->PageControl1->currentIndex()), nazev);
}

void prepisK(QWidget* w, const QString& text)
{
    UzivatelskyProgram::klikni(w);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClicks(w, text);
}

} // namespace

// The fresh firm's office parameters are the defaults; the user gives the
// office's mail server with its password and the trips' entry and rounding
// (a choice outside the offered digits is not taken), saves; the row holds the
// password sealed, the record and the login context (which had no server of
// its own) the password typed.
TEST(ParametryKancelare, TheFirstParametersAreEditedAndThePasswordStoredSealed)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(TH002.SMTP_host.trimmed().isEmpty());
    const QString heslo = QStringLiteral("Tajne heslo 7!");
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniKancelare* d = dialogK(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Kancelář - nastavení parametrů"));
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        EXPECT_FALSE(d->btnZrusit->isEnabled());
        EXPECT_TRUE(d->btnZavrit->isEnabled());
        EXPECT_EQ(editK(d, "KNIHADOP")->text(), QStringLiteral("1"));
        EXPECT_EQ(editK(d, "TISKSAZBY")->text(), QStringLiteral("1"));
        EXPECT_EQ(editK(d, "SMTP_PASW")->echoMode(), QLineEdit::Password);
        prepisK(editK(d, "SMTP_HOST"), QStringLiteral("smtp.firma.cz"));
        prepisK(editK(d, "SMTP_USER"), QStringLiteral("ucetni"));
        prepisK(editK(d, "SMTP_PASW"), heslo);
        prepisK(editK(d, "SMTP_PORT"), QStringLiteral("465"));
        prepisK(editK(d, "SMTP_MAIL"), QStringLiteral("ucetni@firma.cz"));
        zalozkaK(d, QStringLiteral("Kniha jízd"));
        EXPECT_EQ(editK(d, "ZPUSOB")->text(), QStringLiteral("2"));
        EXPECT_EQ(editK(d, "DP_CESTPRIK")->text(), QStringLiteral("59"));
        EXPECT_EQ(editK(d, "ZAOKRCEST")->text(), QStringLiteral("0"));
        EXPECT_EQ(editK(d, "MISTO")->text(), TH002.Misto.str());
        QLineEdit* zpusob = editK(d, "ZPUSOB");
        prepisK(zpusob, QStringLiteral("7"));
        EXPECT_EQ(zpusob->text(), QString());   // the 7 is not taken
        QTest::keyClicks(zpusob, QStringLiteral("1"));
        prepisK(editK(d, "ZAOKRCEST"), QStringLiteral("2"));
        prepisK(editK(d, "MISTO"), QStringLiteral("Jihlava"));
        EXPECT_TRUE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        // The window shows what was stored, the password masked as typed.
        EXPECT_EQ(editK(d, "SMTP_PASW")->text(), heslo);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(MenuK));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(hodnotaK(QStringLiteral("select SMTP_HOST || '|' || SMTP_USER || '|' || SMTP_PORT || '|' || SMTP_MAIL"
                                     " || '|' || ZPUSOB || '|' || ZAOKRCEST || '|' || MISTO || '|' || DP_CESTPRIK from K001")),
              QStringLiteral("smtp.firma.cz|ucetni|465|ucetni@firma.cz|1|2|Jihlava|59"));
    EXPECT_EQ(hodnotaK(QStringLiteral("select count(*) from K001")), QStringLiteral("1"));
    const QString ulozene = hodnotaK(QStringLiteral("select SMTP_PASW from K001"));
    EXPECT_FALSE(ulozene.contains(QStringLiteral("Tajn"))) << "the password is stored in clear";
    EXPECT_TRUE(secrets::isSealed(ulozene));
    EXPECT_EQ(secrets::open(ulozene), heslo);
    EXPECT_EQ(TK001.Zpusob, 1);
    EXPECT_EQ(TK001.ZaokrCest, 2);
    EXPECT_EQ(TK001.Misto, QStringLiteral("Jihlava"));
    EXPECT_EQ(TK001.SMTP_pasw, heslo);
    EXPECT_EQ(TH002.SMTP_host, QStringLiteral("smtp.firma.cz"));
    EXPECT_EQ(TH002.SMTP_pasw, heslo);
    EXPECT_EQ(hodnotaK(QStringLiteral("select count(*) from H005 where TABULKA = 'K001'")), QStringLiteral("1"));
}

// A port of letters or beyond 65535 and a password longer than 40 characters
// are refused with a message each; closing with changes asks, No leaves the
// row as it was; after "Zrušit změny" the window closes without asking.
TEST(ParametryKancelare, BadInputIsToldAndTheRowStays)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    QString k001;
    program.odpovedi().answer(ui::No);   // "Uložit změny v nastavení ?"
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniKancelare* d = dialogK(w);
        ASSERT_TRUE(d);
        k001 = testsupport::radky(DataModule1->pFIBDBData, QStringLiteral("select * from K001")).join('\n');
        ASSERT_FALSE(k001.isEmpty());
        for (const char* spatne : {"abc", "70000", "0"}) {
            program.odpovedi().clear();
            prepisK(editK(d, "SMTP_PORT"), QString::fromLatin1(spatne));
            QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
            EXPECT_EQ(program.odpovedi().texts().size(), 1) << spatne;
            EXPECT_TRUE(d->btnUlozit->isEnabled()) << spatne;
        }
        prepisK(editK(d, "SMTP_PORT"), QString());
        editK(d, "SMTP_PASW")->setMaxLength(100);   // pasted past the edit's limit
        prepisK(editK(d, "SMTP_PASW"), QString(41, QLatin1Char('x')));
        program.odpovedi().clear();
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_EQ(program.odpovedi().texts().size(), 1) << program.odpovedi().texts().join('|').toStdString();
        program.odpovedi().clear();
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
        EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Uložit změny v nastavení ?")))
            << program.odpovedi().texts().join('|').toStdString();
    });
    ASSERT_TRUE(program.menu(MenuK));
    ASSERT_FALSE(k001.isEmpty());
    EXPECT_EQ(testsupport::radky(DataModule1->pFIBDBData, QStringLiteral("select * from K001")).join('\n'), k001);

    program.odpovedi().clear();
    ModalniSkript znovu;
    znovu.pak([&](QWidget* w) {
        TNastaveniKancelare* d = dialogK(w);
        ASSERT_TRUE(d);
        prepisK(editK(d, "KNIHAODP"), QStringLiteral("5"));
        QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        EXPECT_EQ(editK(d, "KNIHAODP")->text(), QStringLiteral("1"));
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(MenuK));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
}
