// The print button as the user works it: right clicks turn its way (editing
// only where allowed), a click runs the form's handler and then the report,
// a press dragged off runs nothing, Abort skips one run, and the report's
// parameter lines come from the ini file's section of the report's name.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include "platform/ui.h"
#include "reports/sestavatlacitka.h"
#include "reports/tsestava.h"

namespace tlacitko_test {

struct Tlacitko : ::testing::Test {
    tPrintButton b;
    int behy = 0, po = 0, kliky = 0;
    QStringList poradi;
    ui::Responder odpovedi;
    void SetUp() override
    {
        b.resize(120, 30);
        b.show();
        b.OnReport = [this] {
            ++behy;
            poradi << QStringLiteral("sestava");
        };
        b.AfterReport = [this] { ++po; };
        QObject::connect(&b, &QPushButton::clicked, &b, [this] {
            ++kliky;
            poradi << QStringLiteral("klik");
        });
    }
    void pravym() { QTest::mouseClick(&b, Qt::RightButton, {}, {10, 10}); }
    void levym() { QTest::mouseClick(&b, Qt::LeftButton, {}, {10, 10}); }
};

TEST_F(Tlacitko, RightClicksTurnTheWayAndEditingOnlyWhenAllowed)
{
    struct Pripad {
        bool edit;
        QStringList popisky;   // the caption after each right click
    };
    for (const Pripad& p : {Pripad{false, {"&Předtisk", "&Tisk", "&Předtisk"}}, Pripad{true, {"&Předtisk", "&Editace", "&Tisk"}}}) {
        b.setState(bsPrint);
        b.setEditEnabled(p.edit);
        EXPECT_EQ(b.text(), QStringLiteral("&Tisk"));
        QStringList videno;
        for (int i = 0; i < 3; ++i) {
            pravym();
            videno << b.text();
        }
        EXPECT_EQ(videno, p.popisky) << p.edit;
    }
    EXPECT_EQ(behy, 0) << "a right click runs nothing";
    // editing taken away while shown: back to print
    b.setState(bsEdit);
    b.setEditEnabled(false);
    EXPECT_EQ(b.State(), bsPrint);
    EXPECT_EQ(b.text(), QStringLiteral("&Tisk"));
    // a caption of the form's own stays whatever the way
    b.setCaption(QStringLiteral("Tisk ceníku"));
    pravym();
    EXPECT_EQ(b.State(), bsPreview);
    EXPECT_EQ(b.text(), QStringLiteral("Tisk ceníku"));
    EXPECT_FALSE(b.setUserCaptions({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(b.UserCaptions().size(), 3);
    b.setStateEnabled(false);
    pravym();
    EXPECT_EQ(b.State(), bsPreview);
}

TEST_F(Tlacitko, AClickRunsTheHandlerThenTheReportAndAbortSkipsOneRun)
{
    levym();
    EXPECT_EQ(poradi, (QStringList{"klik", "sestava"}));
    EXPECT_EQ(po, 1);
    // pressed, moved off and released: nothing
    QTest::mousePress(&b, Qt::LeftButton, {}, {10, 10});
    QTest::mouseMove(&b, {300, 200});
    QTest::mouseRelease(&b, Qt::LeftButton, {}, {300, 200});
    EXPECT_EQ(kliky, 1);
    EXPECT_EQ(behy, 1);
    // Abort from the click handler skips the report and what follows it
    b.OnReport = nullptr;
    auto zrus = QObject::connect(&b, &QPushButton::clicked, &b, [this] { b.Abort(); });
    levym();
    EXPECT_EQ(po, 1);
    QObject::disconnect(zrus);
    levym();
    EXPECT_EQ(po, 2) << "the next click runs again";
    // the space key is a click too
    b.setFocus();
    QTest::keyClick(&b, Qt::Key_Space);
    EXPECT_EQ(po, 3);
}

TEST_F(Tlacitko, TheParametersComeFromTheIniSectionOfTheReportName)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("parametry.ini"));
    auto zapis = [&](const QByteArray& obsah) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(obsah);
    };
    TSestava s;
    s.setReportName(QStringLiteral("TCENIK.pts"));
    s.setParametry({QStringLiteral("TCENIK"), QStringLiteral("Firma"), QStringLiteral("staré")});
    SestavaTlacitka vazba(s);
    b.setReport(&vazba);
    b.ParamsIniFile = ini;
    int poParametrech = 0;
    b.AfterParams = [&] { ++poParametrech; };
    zapis("[JINA]\n2=cizí\n[tcenik]\n2=Ceník 2027\nbez rovnítka\n[DALSI]\n1=x\n");
    levym();
    EXPECT_EQ(s.Parametry(), (QStringList{"TCENIK", "Firma", "Ceník 2027"}));
    EXPECT_EQ(poParametrech, 1);
    EXPECT_EQ(behy, 1);

    // a key that is no number, or no line of the report: told, the lines before it kept, nothing runs
    for (const QByteArray& spatne : {QByteArray("[TCENIK]\n1=Nová\nx=1\n"), QByteArray("[TCENIK]\n1=Nová\n7=1\n")}) {
        s.setParametry({QStringLiteral("TCENIK"), QStringLiteral("Firma"), QStringLiteral("staré")});
        zapis(spatne);
        odpovedi.clear();
        levym();
        EXPECT_EQ(odpovedi.texts().size(), 1) << spatne.constData();
        EXPECT_EQ(s.Parametry().value(1), QStringLiteral("Nová"));
        EXPECT_EQ(behy, 1);
        EXPECT_EQ(poParametrech, 1);
    }
}

// The picture follows the way shown and the fourth square the disabled button;
// olive shows through, a strip too short for four squares shows nothing.
TEST_F(Tlacitko, ThePictureFollowsTheWayAndTheDisabledButtonShowsTheFourth)
{
    QPixmap strip(32, 8);
    strip.fill(QColor(128, 128, 0));
    const QColor barvy[] = {Qt::red, Qt::green, Qt::blue, Qt::gray};
    {
        QPainter p(&strip);
        for (int i = 0; i < 4; ++i) p.fillRect(i * 8 + 2, 2, 4, 4, barvy[i]);
    }
    b.setEditEnabled(true);
    b.setGlyph(strip);
    auto obrazek = [this](QIcon::Mode m) { return b.icon().pixmap(QSize(8, 8), m).toImage(); };
    for (int i = 0; i < 3; ++i) {
        const QImage o = obrazek(QIcon::Normal);
        ASSERT_EQ(o.size(), QSize(8, 8));
        EXPECT_EQ(o.pixelColor(4, 4), barvy[i]) << "way " << i;
        EXPECT_EQ(o.pixelColor(0, 0).alpha(), 0) << "olive shows through";
        pravym();
    }
    EXPECT_EQ(obrazek(QIcon::Disabled).pixelColor(4, 4), barvy[3]);
    // the button's own pictures differ by way
    tPrintButton vlastni;
    vlastni.setEditEnabled(true);
    QList<QImage> vlastniObrazky;
    for (tPrintButtonState st : {bsPrint, bsPreview, bsEdit}) {
        vlastni.setState(st);
        vlastniObrazky << vlastni.icon().pixmap(QSize(16, 16)).toImage();
    }
    EXPECT_NE(vlastniObrazky[0], vlastniObrazky[1]);
    EXPECT_NE(vlastniObrazky[1], vlastniObrazky[2]);
    b.setShowGlyph(false);
    EXPECT_TRUE(b.icon().isNull());
    b.setShowGlyph(true);
    b.setGlyph(QPixmap(20, 8));
    EXPECT_TRUE(b.icon().isNull());
}

} // namespace tlacitko_test
