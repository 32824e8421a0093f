// The print button as the user works it: right clicks turn its way (editing
// only where allowed), a click runs the form's handler and then the report,
// a press dragged off runs nothing, Abort skips one run, and the report's
// parameter lines come from the ini file's section of the report's name.
#include <gtest/gtest.h>
#include <QFile>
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

} // namespace tlacitko_test
