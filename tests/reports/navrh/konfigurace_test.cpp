// The designer's settings: their defaults, the ini file they live in, the
// settings dialog worked through its widgets, and the change history.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "platform/ui.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/tdlgkonfprvku.h"
#include "reports/navrh/tlistvariant.h"
#include "reports/navrh/tsestkonfigdlg.h"
#include "reports/reportini.h"
#include "reports/tsestava.h"
#include "support/modalni.h"

namespace {

struct Nastaveni : ::testing::Test {
    QTemporaryDir dir;
    // Declared after the directory, so the report is destroyed while its ini path still exists.
    TSestava s;
    ui::Responder odpovedi;
    void SetUp() override
    {
        s.setIniFileName(dir.filePath(QStringLiteral("SestDLL.ini")));
        // Resets the settings shared by the process. TearDown does the same, so values taken by a
        // dialog do not leak into other tests.
        Konfigurace() = TKonfigurace{};
    }
    void TearDown() override { Konfigurace() = TKonfigurace{}; }
    // Replaces the whole file, since WriteOnly truncates it. The content is flushed when the QFile
    // goes out of scope, so it can be read right after the call.
    void zapisIni(const QByteArray& text)
    {
        QFile f(s.IniFileName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A file that does not exist reads as an empty array, so an empty result is how the tests see
    // that nothing was saved.
    QByteArray ini() const
    {
        QFile f(s.IniFileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Deletes the old content with a key of its own before typing, so the field is edited as a
    // user does it and an empty text would simply clear it.
    static void pis(QLineEdit* e, const QString& text)
    {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    static void klikni(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static QPushButton* tlacitko(QDialog& d, const char* jmeno) { return d.findChild<QPushButton*>(jmeno); }
};

} // namespace

TEST_F(Nastaveni, WithoutAnIniFileTheDialogShowsTheDefaults)
{
    TSestKonfigDlg d;
    // The zoom is set to 200 % on purpose, so that its return to 1.0 further down can only come
    // from binding the report.
    NastavMeritkoNavrhu(2.0f);
    d.SetSestava(&s);
    d.show();
    EXPECT_EQ(d.EditRastrX->text(), "8");
    EXPECT_EQ(d.EditRastrY->text(), "8");
    EXPECT_TRUE(d.CBZobrRastr->isChecked());
    EXPECT_TRUE(d.CBZarovRastr->isChecked());
    EXPECT_EQ(d.EditPocetUndo->text(), "10");
    EXPECT_EQ(d.EImplW->text(), "200");
    EXPECT_EQ(d.EImplH->text(), "20");
    EXPECT_EQ(d.VzorPisma().font.family(), "Arial");
    EXPECT_EQ(d.VzorPisma().font.pointSize(), 10);
    EXPECT_FALSE(d.CBMazaniJedne->isChecked());
    EXPECT_TRUE(d.CBMazaniVice->isChecked());
    EXPECT_EQ(d.windowTitle(), "Prostředí editoru sestav");
    EXPECT_EQ(d.LabelVerze->text(), VratVerziGeneratoru());
    // binding puts the zoom back to 100 %
    EXPECT_EQ(Konfigurace().ImplMer, 6);
    EXPECT_FLOAT_EQ(MeritkoNavrhu(), 1.0f);
    // the settings of a fresh installation are those of the record's defaults
    EXPECT_EQ(Konfigurace().PocUndo, 10);
    EXPECT_EQ(Konfigurace().ImplFNa, "Arial");
}

TEST_F(Nastaveni, StoredValuesAndValuesNoDesignerCanUse)
{
    struct {
        const char* radky;
        // The expected values after reading. A grid of abc or 0 becomes 8, a width of 0 becomes
        // 200 and a history depth of 1000000000 is capped at 999, while -3 is kept. The height -13
        // comes out as 9, which is what 13 pixels at 96 dpi make in points (9.75) with the
        // fraction dropped. The last row shows that the case of names, blanks around the equals
        // sign and quotes do not matter.
        int rastrX, pocUndo, velikost, sirka;
    } pripady[] = {
        {"[Oddily]\nImplVyskaFontu=-13\n", 8, 10, 9, 200},
        {"[EditorSestav]\nRastrX=abc\nPocetUndo=1000000000\n[Oddily]\nImplVyskaFontu=-32768\nImplSirka=0\n", 8, 999, 10,
         200},
        {"[EditorSestav]\nRastrX=0\nPocetUndo=-3\n[Oddily]\nImplVyskaFontu=12\nImplSirka=150\n", 8, -3, 12, 150},
        {"[editorsestav]\nrastrx = 16\n[ODDILY]\nImplVyskaFontu=\"14\"\n", 16, 10, 14, 200},
    };
    for (const auto& p : pripady) {
        zapisIni(p.radky);
        // A new record for each case, so a value missing from the ini text shows its default and
        // not the result of the case before.
        TKonfigurace k;
        k.NactiKonfig(s.IniFileName());
        EXPECT_EQ(k.RastrX, p.rastrX) << p.radky;
        EXPECT_EQ(k.PocUndo, p.pocUndo) << p.radky;
        EXPECT_EQ(k.ImplFH, p.velikost) << p.radky;
        EXPECT_EQ(k.ImplW, p.sirka) << p.radky;
    }
}

TEST_F(Nastaveni, UnitSwitchOkWritesBothSectionsAndStornoChangesNothing)
{
    {
        // The braces end this dialog before the file is read back, so the checks below see only
        // what OK left on disk.
        TSestKonfigDlg d;
        d.SetSestava(&s);
        d.show();
        d.Stranky->setCurrentIndex(1);
        d.ComboBoxUnits->setFocus();
        // The arrow key changes the box as a user would, so no signal has to be sent by hand. 200
        // and 20 hundredths of an inch then show as 508 and 50.8, rounded to 51.
        QTest::keyClick(d.ComboBoxUnits, Qt::Key_Down);
        ASSERT_EQ(d.ComboBoxUnits->currentIndex(), 1);
        EXPECT_EQ(d.EImplW->text(), "508");
        EXPECT_EQ(d.EImplH->text(), "51");
        pis(d.EditRastrX, QStringLiteral("5"));
        pis(d.EditPocetUndo, QStringLiteral("25"));
        klikni(d.CBPosunMimo);
        klikni(d.CbShowRulersLR);
        // 254 tenths of a millimetre are one inch. The file and the record hold hundredths of an
        // inch, so ImplSirka is 100 although the unit on screen is stored as 1.
        pis(d.EImplW, QStringLiteral("254"));
        QTest::keyClick(d.CBZarovCi, Qt::Key_Down);
        klikni(tlacitko(d, "ButtonOK"));
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    const QString text = QString::fromUtf8(ini());
    EXPECT_TRUE(text.contains("[EditorSestav]")) << text.toStdString();
    EXPECT_TRUE(text.contains("[Oddily]"));
    EXPECT_TRUE(text.contains("RastrX=5"));
    EXPECT_TRUE(text.contains("PosunMimo=1"));
    EXPECT_TRUE(text.contains("ImplSirka=100"));
    EXPECT_TRUE(text.contains("UseUnits=1"));

    TKonfigurace znovu;
    znovu.NactiKonfig(s.IniFileName());
    EXPECT_EQ(znovu.RastrX, 5);
    EXPECT_EQ(znovu.PocUndo, 25);
    EXPECT_TRUE(znovu.PosunMimo);
    EXPECT_TRUE(znovu.ShowRulLR);
    EXPECT_EQ(znovu.ImplW, 100);
    EXPECT_EQ(znovu.ImplZarCi, 2);
    EXPECT_EQ(znovu.UseUnits, 1);
    // Fields nobody touched are written and read back with their defaults.
    EXPECT_EQ(znovu.ImplFNa, "Arial");
    EXPECT_EQ(znovu.ImplFH, 10);

    // Storno: neither the record nor the file changes
    const QByteArray pred = ini();
    TSestKonfigDlg d;
    d.SetSestava(&s);
    d.show();
    EXPECT_EQ(d.EImplW->text(), "254");   // shown in the stored unit
    pis(d.EditRastrX, QStringLiteral("40"));
    klikni(d.CBPosunMimo);
    klikni(tlacitko(d, "ButtonCancel"));
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(Konfigurace().RastrX, 5);
    EXPECT_TRUE(Konfigurace().PosunMimo);
    EXPECT_EQ(ini(), pred);
}

TEST_F(Nastaveni, AFieldThatCannotBeTakenKeepsTheDialogOpenAndTakesNothing)
{
    // A word, a number beyond the limit and a decimal number: none can be a history depth. Unlike
    // values read from the ini file, which are replaced or capped, a typed one stops the OK.
    for (const char* hloubka : {"abc", "1000000000", "12,5"}) {
        // Drops the messages of the previous round, so the count of one below belongs to this
        // round.
        odpovedi.clear();
        TSestKonfigDlg d;
        d.SetSestava(&s);
        d.show();
        pis(d.EditRastrX, QStringLiteral("16"));
        pis(d.EditPocetUndo, QString::fromLatin1(hloubka));
        klikni(tlacitko(d, "ButtonOK"));
        EXPECT_TRUE(d.isVisible()) << hloubka;
        ASSERT_EQ(odpovedi.messages().size(), 1u) << hloubka;
        EXPECT_TRUE(odpovedi.texts().first().contains("Maximální počet kroků sledování změn")) << hloubka;
        EXPECT_EQ(Konfigurace().RastrX, 8) << hloubka;   // the grid typed before it was not taken
        EXPECT_TRUE(ini().isEmpty()) << hloubka;
        // mended, the same dialog closes and takes everything
        pis(d.EditPocetUndo, QStringLiteral("0"));
        klikni(tlacitko(d, "ButtonOK"));
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Konfigurace().RastrX, 16);
        EXPECT_EQ(Konfigurace().PocUndo, 0);
        // The mended dialog has saved the file and changed the shared settings. Both are undone,
        // or the next round would start with a grid of 16 and a file that is not empty.
        QFile::remove(s.IniFileName());
        Konfigurace() = TKonfigurace{};
    }
    // a grid of "abc" or 0 and a size that is no number take the defaults
    TSestKonfigDlg d;
    d.SetSestava(&s);
    d.show();
    pis(d.EditRastrX, QStringLiteral("abc"));
    pis(d.EditRastrY, QStringLiteral("0"));
    pis(d.EImplH, QStringLiteral("x"));
    klikni(tlacitko(d, "ButtonOK"));
    EXPECT_EQ(Konfigurace().RastrX, 8);
    EXPECT_EQ(Konfigurace().RastrY, 8);
    // The fallback height is 16, while a fresh dialog shows 20.
    EXPECT_EQ(Konfigurace().ImplH, 16);
}

TEST_F(Nastaveni, TheDefaultFontIsChosenInTheElementDialogsFontPage)
{
    // The steps for the font dialog must be queued before SBPismo is clicked, because that click
    // returns only when the font dialog has closed.
    testsupport::ModalniSkript skript;
    skript.pak([](QWidget* w) {
        auto* d = dynamic_cast<TDlgKonfPrvku*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->StrankaVidet(TDlgKonfPrvku::StrPismo));
        EXPECT_FALSE(d->StrankaVidet(TDlgKonfPrvku::StrZakladni));
        QTest::mouseClick(d->CBBold, Qt::LeftButton, {}, QPoint(6, d->CBBold->height() / 2));
        d->CBVyska->lineEdit()->selectAll();
        QTest::keyClicks(d->CBVyska->lineEdit(), "14");
        QTest::mouseClick(d->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
    });
    TSestKonfigDlg d;
    d.SetSestava(&s);
    d.show();
    d.Stranky->setCurrentIndex(2);
    klikni(d.SBPismo);
    EXPECT_TRUE(d.SesLabel->font().bold());
    klikni(tlacitko(d, "ButtonOK"));
    // Read from the file into a new record, so the font is proved to be saved. A style of 1 is
    // bold.
    TKonfigurace znovu;
    znovu.NactiKonfig(s.IniFileName());
    EXPECT_EQ(znovu.ImplFS, 1);
    EXPECT_EQ(znovu.ImplFH, 14);
    EXPECT_EQ(znovu.ImplFNa, "Arial");   // kept even where the font list lacks it
}

TEST_F(Nastaveni, ADamagedOrUnwritableIniFile)
{
    // junk and a line cut in the middle give the defaults around what can be read
    QByteArray junk = QByteArray("\xff\xfe", 2) + QByteArray(1, '\0') + "\n[EditorSestav]\nRastrY=12\nPocetUndo=\x9a\x01\n[Oddi";
    // 37 is odd, so the first 256 steps give each byte value once, among them line ends, brackets
    // and equals signs. The junk is the same in each run: i = 7 gives 259 % 256 = 3.
    for (int i = 0; i < 300; ++i) junk += char((i * 37) % 256);
    zapisIni(junk);
    TKonfigurace k;
    k.NactiKonfig(s.IniFileName());
    EXPECT_EQ(k.RastrY, 12);
    EXPECT_EQ(k.PocUndo, 10);
    EXPECT_EQ(k.ImplFNa, "Arial");

    // an ini file that cannot be written: the settings hold for this run and the user is told
    s.setIniFileName(dir.filePath(QStringLiteral("soubor/SestDLL.ini")));
    // A plain file takes the name that the ini path needs as a directory, so the ini file cannot
    // be created whatever rights the user running the test has.
    QFile prekazka(dir.filePath(QStringLiteral("soubor")));
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    TSestKonfigDlg d;
    d.SetSestava(&s);
    d.show();
    pis(d.EditRastrX, QStringLiteral("24"));
    klikni(tlacitko(d, "ButtonOK"));
    // A failed save does not hold the dialog open: it closes, the new grid of 24 is in force and
    // one message reports the problem.
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Konfigurace().RastrX, 24);
    ASSERT_EQ(odpovedi.messages().size(), 1u);
    EXPECT_TRUE(odpovedi.texts().first().startsWith("Nastavení editoru sestav nelze uložit")) << odpovedi.texts().first().toStdString();
}

TEST(Historie, DepthTrimmingRedoAndHints)
{
    TListVariant h;
    EXPECT_EQ(h.Count(), 1);
    EXPECT_EQ(h.Nazev(0), "Základní varianta");
    EXPECT_FALSE(h.MoznoUndo());
    EXPECT_EQ(h.HintUndo(), "Zrušit změny");
    EXPECT_EQ(h.HintRedo(), "Znovu změny");
    h.setMaxVariant(10);
    // NovaVarianta returns a reference to the new state, which the caller fills. With the base
    // state there are 13 states for a depth of 10, so the base and the changes 1 and 2 fall out
    // and 3 to 12 stay.
    for (int i = 1; i <= 12; ++i) h.NovaVarianta(TListVariant::NazevZmeny(7)) = TPredloha{QString::number(i)};
    EXPECT_EQ(h.Count(), 10);
    EXPECT_EQ(h.HintUndo(), "Zrušit posun prvku");
    int undo = 0;
    while (h.MoznoUndo()) {
        h.Undo();
        ++undo;
    }
    // Ten states allow nine steps back, which end at "3". Two redos then lead over "4" to "5".
    EXPECT_EQ(undo, 9);
    EXPECT_EQ(h.AktVarianta(), TPredloha{"3"});   // the oldest state kept
    EXPECT_EQ(h.HintRedo(), "Znovu posun prvku");
    h.Redo();
    h.Redo();
    EXPECT_EQ(h.AktVarianta(), TPredloha{"5"});
    // a change after undos drops what could have been redone
    h.NovaVarianta(TListVariant::NazevZmeny(1)) = TPredloha{"nový"};
    EXPECT_FALSE(h.MoznoRedo());
    EXPECT_EQ(h.Count(), 4);
    EXPECT_EQ(h.HintUndo(), "Zrušit vložení prvku");
    h.Undo();
    EXPECT_EQ(h.AktVarianta(), TPredloha{"5"});

    // lowering the depth keeps the current step: the oldest go first, then the newest redo steps
    h.setMaxVariant(2);
    EXPECT_EQ(h.Count(), 2);
    EXPECT_EQ(h.AktVarianta(), TPredloha{"5"});
    EXPECT_FALSE(h.MoznoUndo());
    ASSERT_TRUE(h.MoznoRedo());
    EXPECT_EQ(h.Varianta(1), TPredloha{"nový"});

    // Clearing keeps the current state as the single one left, not the oldest.
    h.VymazVarianty();
    EXPECT_EQ(h.Count(), 1);
    EXPECT_EQ(h.AktVarianta(), TPredloha{"5"});
}

TEST(Historie, DepthOfOneOrLessNeverUndoes)
{
    // With a depth of 1 or less the history still holds one state, the current one. Each change
    // takes its place, so there is nothing to go back to and the hint stays the general one.
    for (int hloubka : {1, 0, -3}) {
        TListVariant h;
        h.setMaxVariant(hloubka);
        for (int i = 1; i <= 3; ++i) {
            h.NovaVarianta(TListVariant::NazevZmeny(2)) = TPredloha{QString::number(i)};
            EXPECT_FALSE(h.MoznoUndo()) << hloubka;
            EXPECT_EQ(h.Count(), 1) << hloubka;
        }
        EXPECT_EQ(h.AktVarianta(), TPredloha{"3"}) << hloubka;
        EXPECT_EQ(h.HintUndo(), "Zrušit změny");
    }
    // 17 still has a name; 18 is past the end of the names and gives an empty text instead of
    // failing.
    EXPECT_EQ(TListVariant::NazevZmeny(17), "otočení předlohy");
    EXPECT_EQ(TListVariant::NazevZmeny(18), "");
}
