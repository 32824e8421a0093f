// The real-estate parameter window "Evidence nájmů → Nastavení parametrů" and
// the SIPO closing "Evidence nájmů → Uzávěrka" as a user works them on a fresh
// installation with the real-estate module switched on: opened from their
// menu commands, keys and clicks into the real widgets, then the screen, the
// row of the real-estate database and the parameters the rent billing reads.
#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include "admin/formr01.h"
#include "admin/formr01_parametry.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/uzivatel.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace {

const QStringList MenuR = {QStringLiteral("Evidence nájmů"), QStringLiteral("Nastavení parametrů")};
const QStringList MenuRUzaverka = {QStringLiteral("Evidence nájmů"), QStringLiteral("Uzávěrka")};

// The installation as its first start left it, the module switched on in its
// INI file, as the administrator does.
void zapniReality(testsupport::ZkusebniInstalace& i)
{
    QFile f(i.programDir() + QStringLiteral("korvan.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList radky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    int kam = 0;
    for (int n = 0; n < radky.size(); ++n)
        if (radky[n].startsWith(QLatin1String("DBpathName"))) kam = n + 1;
    ASSERT_GT(kam, 0);
    radky.insert(kam, QStringLiteral("QXRealOpen=1"));

    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(radky.join(QLatin1Char('\n')).toUtf8());
}

QString hodnotaR(const QString& sql) { return testsupport::hodnota(DataModule1->DBReal, sql).trimmed(); }

TNastaveniReality* dialogR(QWidget* w)
{
    auto* d = qobject_cast<TNastaveniReality*>(w);
    EXPECT_NE(d, nullptr);
    return d;
}

QLineEdit* editR(TNastaveniReality* d, const char* sloupec)
{
    auto* e = qobject_cast<QLineEdit*>(d->editSloupce('1', QLatin1String(sloupec)));
    EXPECT_NE(e, nullptr) << sloupec;
    return e;
}

void zalozkaR(TNastaveniReality* d, const QString& nazev)
{
    QTabBar* bar = d->PageControl1->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == nazev) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    ASSERT_EQ(d->PageControl1->tabText(d->PageControl1->currentIndex()), nazev);
}

void prepisR(QWidget* w, const QString& text)
{
    UzivatelskyProgram::klikni(w);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    UzivatelskyProgram::pis(text);
}

} // namespace

// The new real-estate database holds one row of the working year; the user
// sets a rent rate, an optional service, the billing's dates and the SIPO
// period of December, saves; then closes the SIPO period from the menu: it
// moves to January of the next year with the next batch, and a refused
// closing moves nothing.
TEST(ParametryRealit, TheParametersAreEditedAndTheSipoPeriodCloses)
{
    UzivatelskyProgram program(zapniReality);
    program.odpovedi().clear();
    ASSERT_EQ(TH002.QXRealOpen, 1);
    ASSERT_NE(FormR01, nullptr);
    const int rok = TH002.Rok.str().toInt();
    ASSERT_GT(rok, 2000);
    EXPECT_EQ(hodnotaR(QStringLiteral("select count(*) from R001")), QStringLiteral("1"));
    // The registers and the statements wait for their windows and say so.
    QAction* vyuct = program.h01().polozkaMenu(QStringLiteral("mnuRVyuctovani"));
    ASSERT_NE(vyuct, nullptr);
    EXPECT_FALSE(vyuct->isEnabled());
    EXPECT_FALSE(vyuct->toolTip().isEmpty());
    EXPECT_EQ(hodnotaR(QStringLiteral("select MES || '|' || ROK || '|' || ROKV || '|' || SIPOMES || '|' || SIPOROK"
                                      " || '|' || SIPODAVKA || '|' || POLZALOHY from R001")),
              QStringLiteral("1|%1|%1|1|%1|1|PZAL1").arg(rok));
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniReality* d = dialogR(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("QX Reality - nastavení parametrů"));
        EXPECT_EQ(d->PageControl1->currentIndex(), 0);
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        EXPECT_FALSE(d->btnZrusit->isEnabled());
        EXPECT_TRUE(d->btnZavrit->isEnabled());
        EXPECT_EQ(editR(d, "MES")->text(), QStringLiteral("1"));
        EXPECT_EQ(editR(d, "ROK")->text(), QString::number(rok));
        EXPECT_TRUE(editR(d, "ROK")->isReadOnly());
        zalozkaR(d, QStringLiteral("Nájemné"));
        prepisR(editR(d, "SAZBA2"), QStringLiteral("45,25"));
        prepisR(editR(d, "NAZEVREZ1"), QStringLiteral("Úklid společných prostor"));
        prepisR(editR(d, "KODSREZ1"), QStringLiteral("ukl"));
        zalozkaR(d, QStringLiteral("Vyúčtování"));
        prepisR(editR(d, "DATVYST"), QStringLiteral("15.03.%1").arg(rok));
        zalozkaR(d, QStringLiteral("SIPO"));
        prepisR(editR(d, "SIPOMES"), QStringLiteral("12"));
        prepisR(editR(d, "CISORG"), QStringLiteral("123456"));
        EXPECT_TRUE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(MenuR));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(hodnotaR(QStringLiteral("select SAZBA2 || '|' || NAZEVREZ1 || '|' || KODSREZ1 || '|' || DATVYST"
                                      " || '|' || SIPOMES || '|' || CISORG from R001")),
              QStringLiteral("45.2500|Úklid společných prostor|UKL|%1-03-15|12|123456").arg(rok));
    EXPECT_EQ(TR001.Sazba2, *Currency::parse("45.25"));
    EXPECT_EQ(TR001.KodSRez1, QStringLiteral("UKL"));
    EXPECT_EQ(TR001.SipoMes, 12);

    // "No" to the question closes nothing.
    program.odpovedi().clear();
    program.odpovedi().answer(ui::No);
    ASSERT_TRUE(program.menu(MenuRUzaverka));
    EXPECT_EQ(hodnotaR(QStringLiteral("select SIPOMES || '|' || SIPOROK || '|' || SIPODAVKA from R001")),
              QStringLiteral("12|%1|1").arg(rok));

    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    ASSERT_TRUE(program.menu(MenuRUzaverka));
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Uzavřít období SIPO 12/%1 (dávka změn č. 1) ?").arg(rok)))
        << program.odpovedi().texts().join('|').toStdString();
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Otevřeno období SIPO 1/%1.").arg(rok + 1)))
        << program.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(hodnotaR(QStringLiteral("select SIPOMES || '|' || SIPOROK || '|' || SIPODAVKA || '|' || MES || '|' || ROK"
                                      " from R001")),
              QStringLiteral("1|%1|2|1|%2").arg(rok + 1).arg(rok));
    EXPECT_EQ(TR001.SipoMes, 1);
    EXPECT_EQ(TR001.SipoRok, rok + 1);
    EXPECT_EQ(TR001.SipoDavka, 2);
    EXPECT_EQ(hodnotaR(QStringLiteral("select count(*) from H005 where TABULKA = 'R001'"
                                      " and ZMENA = 'TFormR01.UzaverkaSIPO'")),
              QStringLiteral("1"));
}

// A month of letters, 13 or 0 and a coefficient that is no number are refused
// with a message each and the row stays as it was.
TEST(ParametryRealit, BadInputIsToldAndNothingIsWritten)
{
    UzivatelskyProgram program(zapniReality);
    program.odpovedi().clear();
    ASSERT_NE(FormR01, nullptr);
    const QString r001 = testsupport::radky(DataModule1->DBReal, QStringLiteral("select * from R001")).join('\n');
    ASSERT_FALSE(r001.isEmpty());
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniReality* d = dialogR(w);
        ASSERT_TRUE(d);
        struct Spatne {
            const char* sloupec;
            const char* text;
        };
        for (const Spatne s : {Spatne{"MES", "ab"}, Spatne{"MES", "13"}, Spatne{"MES", "0"},
                               Spatne{"MESKOEF", "x1"}, Spatne{"SIPOMES", "13"}}) {
            program.odpovedi().clear();
            if (QLatin1String(s.sloupec) == QLatin1String("SIPOMES")) zalozkaR(d, QStringLiteral("SIPO"));
            prepisR(editR(d, s.sloupec), QString::fromLatin1(s.text));
            QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
            EXPECT_EQ(program.odpovedi().texts().size(), 1) << s.sloupec << " " << s.text;
            EXPECT_TRUE(d->btnUlozit->isEnabled()) << s.sloupec << " " << s.text;
            QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
            zalozkaR(d, QStringLiteral("Základní"));
        }
        program.odpovedi().clear();
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(MenuR));
    EXPECT_EQ(testsupport::radky(DataModule1->DBReal, QStringLiteral("select * from R001")).join('\n'), r001);
}
