/*
 * Drives the status bar routines through a sink that records what it is told. The fixture installs
 * a new sink before a test; the Ukaz calls then reach it through setPanelText and progressChanged,
 * and Progres and TimerWS give the progress state behind them. That state and the current sink
 * outlive a single test, so both are reset afterwards.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include "shared/dialogs/statusbar.h"

namespace {

struct RecordingPanels : StatusPanels {
    QMap<int, QString> texts;
    QList<int> positions;
    bool visible = false;
    bool marquee = false;
    void setPanelText(int panel, const QString& text) override { texts[panel] = text; }
    QString panelText(int panel) const override { return texts.value(panel); }
    void progressChanged(bool v, int, int position, bool m) override
    {
        visible = v;
        marquee = m;
        positions << position;
    }
};

struct StatusBarTest : ::testing::Test {
    RecordingPanels sink;
    void SetUp() override { setStatusPanels(&sink); }
    void TearDown() override
    {
        // Hidden while the sink is still attached; the sink is then detached because it dies with
        // the fixture.
        UkazProgres(false, 0, 0);
        setStatusPanels(nullptr);
    }
};

} // namespace

TEST_F(StatusBarTest, PanelTexts)
{
    UkazPozici(12, 250, 250);
    EXPECT_EQ(sink.texts.value(0), QStringLiteral("12/250 (250)"));
    // A position below 1 stands for a row not yet counted: the asterisk and count + 1, so 0 of 5
    // gives *6/5.
    UkazPoziciDetailu(0, 5);
    EXPECT_EQ(sink.texts.value(1), QStringLiteral("*6/5"));
    UkazPoziciDetailu(3, 5);
    EXPECT_EQ(TextPanelu(1), QStringLiteral("3/5"));
    UkazPoziciDetailu(-1, 0);
    EXPECT_EQ(TextPanelu(1), QStringLiteral("*1/0"));
    UkazPrubeh(QStringLiteral("Aktualizace katalogu tiskových sestav"));
    EXPECT_EQ(sink.texts.value(6), QStringLiteral("Aktualizace katalogu tiskových sestav"));

    setStatusPanels(nullptr);   // without a main window the text is kept
    UkazInfoStav(QStringLiteral("bez okna"));
    EXPECT_EQ(TextPanelu(2), QStringLiteral("bez okna"));
}

TEST_F(StatusBarTest, BarWrapsAroundInsteadOfStoppingFull)
{
    // With maximum 10 and step 1 the tenth step gives 0, not 10, and the eleventh 1.
    UkazProgres(true, 10, 1);
    EXPECT_TRUE(sink.visible);
    EXPECT_EQ(Progres().pozice, 0);
    QList<int> seen;
    for (int i = 0; i < 11; ++i) {
        KrokProgres();
        seen << Progres().pozice;
    }
    EXPECT_EQ(seen, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    EXPECT_EQ(sink.positions.last(), 1);
    UkazProgres(false, 10, 1);
    EXPECT_FALSE(sink.visible);
    EXPECT_FALSE(Progres().viditelny);
}

TEST_F(StatusBarTest, MovingBarStaysUntilHidden)
{
    // A maximum of 0 asks for the moving bar, which takes its own range 100 and step 1; the 7
    // passed here is not used.
    UkazProgres(true, 0, 7);
    const StavProgresu p = Progres();
    EXPECT_TRUE(p.viditelny);
    EXPECT_TRUE(p.pohyblivy);
    EXPECT_TRUE(sink.marquee);
    EXPECT_EQ(p.maximum, 100);
    EXPECT_EQ(p.pozice, 1);
    EXPECT_EQ(p.krok, 1);
    ASSERT_NE(TimerWS(), nullptr);
    EXPECT_EQ(TimerWS()->interval(), 100);
    EXPECT_FALSE(TimerWS()->isActive());   // prepared, not started

    // Ticks arrive only while events are processed; two of them take the position from 1 to 3.
    TimerWS()->start();
    QElapsedTimer t;
    t.start();
    while (Progres().pozice < 3 && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(Progres().pozice, 3);
    EXPECT_EQ(sink.texts.value(2), QString::number(Progres().pozice));
    EXPECT_TRUE(Progres().viditelny);

    UkazProgres(false, 0, 0);
    EXPECT_FALSE(TimerWS()->isActive());
    EXPECT_FALSE(sink.visible);
}
