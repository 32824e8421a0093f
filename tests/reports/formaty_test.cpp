/*
 * Exercises the paper format list, its INI storage, its edit dialog and the global page setup. The
 * format tests share a fixture that gives each test a fresh temporary folder, so a list loaded
 * before writeIni sees only the built-in formats. Text written there goes through NactiFormaty and
 * is checked by index, and UlozFormaty is checked by reading the file back. The page setup tests
 * work on the global NastaveniStrany instead, which they copy first and put back at the end.
 */
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>
#include "platform/settings.h"
#include "platform/ui.h"
#include "reports/nastavenistrany.h"
#include "reports/reportini.h"
#include "reports/tdlgformatpapiru.h"
#include "reports/tlistformatu.h"

namespace {

struct FormatyTest : ::testing::Test {
    QTemporaryDir dir;
    QString ini() const { return dir.filePath("SestDLL.ini"); }
    void writeIni(const QByteArray& text)
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString readIni() const
    {
        QFile f(ini());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
};

// Answers the next modal dialog: fills its edits, then accepts or rejects it.
void answerDialog(std::function<void(TDlgFormatPapiru&)> fill, bool accept)
{
    // The zero timer fires only once an event loop runs, which here is the loop of the modal
    // dialog. So answerDialog has to be called before the blocking EditujFormat call. Both
    // arguments are captured by copy because this function has returned by then.
    QTimer::singleShot(0, [fill, accept] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* d = dynamic_cast<TDlgFormatPapiru*>(dlg);
        ASSERT_NE(d, nullptr);
        fill(*d);
        accept ? d->accept() : d->reject();
    });
}

} // namespace

TEST_F(FormatyTest, BuiltInAndUserFormats)
{
    TListFormatu list;
    list.NactiFormaty(ini());
    // No file exists yet, so these 17 are the built-in formats at indices 0 to 16. User formats
    // therefore start at index 17 throughout these tests.
    ASSERT_EQ(list.Count(), 17);
    EXPECT_EQ(list.Strings(0), "Skládaný (8.5 x 12\")");
    EXPECT_EQ(list.Strings(7), "A4 (210 x 297 mm)");
    EXPECT_EQ(list.Strings(14), "Obálka otoč.(114 x 162 mm)");
    // Sizes are whole hundredths of an inch: 210 mm is 826.77 and is held as 826, not 827.
    EXPECT_EQ(list.GetFormat(7)->Sirka, 826);
    EXPECT_EQ(list.GetFormat(16)->Vyska, 896);
    EXPECT_EQ(list.GetFormat(17), nullptr);

    writeIni("[Jine]\nX=1\n[FormatyPapiru]\nPocetFormatu=1\nFormat1=Štítky,400,300\n");
    // Loading again starts the list over: the count becomes 17 + 1, not 17 + 17 + 1.
    list.NactiFormaty(ini());
    ASSERT_EQ(list.Count(), 18);
    EXPECT_EQ(list.Strings(17), "Štítky");
    EXPECT_EQ(list.GetFormat(17)->Sirka, 400);
    EXPECT_EQ(list.GetFormat(17)->Vyska, 300);
}

TEST_F(FormatyTest, DamagedEntries)
{
    // Section and key names differ in case from the usual ones, blanks surround one equals sign
    // and lines end in CR LF. Four formats are announced but only three are given.
    writeIni("[formatypapiru]\r\npocetformatu = 4\r\nFormat1=\"Štítky, malé\",200,100\r\nFormat2=Čárka, ne,5,6\r\n"
             "Format3=X,abc,7\r\n");
    TListFormatu list;
    list.NactiFormaty(ini());
    ASSERT_EQ(list.Count(), 21);
    EXPECT_EQ(list.Strings(17), "Štítky, malé");
    EXPECT_EQ(list.GetFormat(17)->Sirka, 200);
    // A name with a comma written bare is cut there; its sizes come from the wrong fields.
    EXPECT_EQ(list.Strings(18), "Čárka");
    // The fields are "Čárka", " ne", 5 and 6. The width comes from " ne" and reads as 0, the
    // height takes the 5, and the 6 is left over.
    EXPECT_EQ(list.GetFormat(18)->Sirka, 0);
    EXPECT_EQ(list.GetFormat(18)->Vyska, 5);
    // A width that is no number becomes 0 without spoiling the height after it.
    EXPECT_EQ(list.GetFormat(19)->Sirka, 0);
    EXPECT_EQ(list.GetFormat(19)->Vyska, 7);
    // The announced count decides how many entries appear, so the absent Format4 still yields one,
    // with a substitute name and zero size.
    EXPECT_EQ(list.Strings(20), "Uživat. unknown");
    EXPECT_EQ(list.GetFormat(20)->Sirka, 0);
}

TEST_F(FormatyTest, OlderFilesInTheWindowsCodePage)
{
    // The bytes 8A, ED and 9D are Š, í and ť in Windows-1250. A lone 8A cannot start a UTF-8
    // sequence, so the text cannot be read as UTF-8. The last escape ends before the k, which is
    // no hex digit.
    writeIni(QByteArray("[FormatyPapiru]\nPocetFormatu=1\nFormat1=\x8A\xED\x9Dky,400,300\n"));
    TListFormatu list;
    list.NactiFormaty(ini());
    EXPECT_EQ(list.Strings(17), "Šíťky");
}

TEST_F(FormatyTest, SavingKeepsOtherSectionsAndLeavesStaleKeys)
{
    writeIni("; nastavení návrháře\n[Navrhar]\nMrizka=10\n");
    TListFormatu list;
    list.NactiFormaty(ini());
    for (int i = 1; i <= 4; ++i) list.Add(QStringLiteral("F%1").arg(i), 100 * i, 50 * i);
    ASSERT_TRUE(list.UlozFormaty(ini()));
    // Index 18 is F2, the second user format. F3 and F4 move up, so the next save writes them as
    // Format2 and Format3 with a count of 3, while Format4 stays from the first save.
    list.Delete(18);
    ASSERT_TRUE(list.UlozFormaty(ini()));
    const QString text = readIni();
    EXPECT_TRUE(text.contains("Mrizka=10"));
    EXPECT_TRUE(text.contains("PocetFormatu=3"));
    EXPECT_TRUE(text.contains("Format2=F3,300,150"));
    EXPECT_TRUE(text.contains("Format4=F4,400,200"));   // stale, no longer read

    TListFormatu again;
    again.NactiFormaty(ini());
    ASSERT_EQ(again.Count(), 20);
    EXPECT_EQ(again.Strings(19), "F4");
    EXPECT_EQ(ReportIniFile(ini()).readInteger("Navrhar", "Mrizka", 0), 10);
}

TEST_F(FormatyTest, BareNameLiesInTheSettingsFolder)
{
    // The settings folder is shared by the whole process, so it is put back as soon as the save is
    // done. The check after that reads through the full path of the temporary folder and does not
    // depend on it.
    const QString keep = settings::location();
    settings::setLocation(dir.path());
    TListFormatu list;
    list.NactiFormaty("SestDLL.ini");
    list.Add("Vlastní", 500, 700);
    ASSERT_TRUE(list.UlozFormaty("SestDLL.ini"));
    settings::setLocation(keep);
    EXPECT_TRUE(readIni().contains("Format1=Vlastní,500,700"));
}

TEST_F(FormatyTest, FindingFormats)
{
    TListFormatu list;
    list.NactiFormaty(ini());
    // The search tolerates small differences from A4 (826 x 1169): 5 in width here and 11 in
    // height below still match, while a width off by 9 further down does not.
    EXPECT_EQ(list.NajdiFormat(831, 1169), 7);
    EXPECT_EQ(list.NajdiFormat(826, 1180), 7);
    // A miss appends a new format and returns its index, here 17, the first one after the built-in
    // formats.
    EXPECT_EQ(list.NajdiFormat(1169, 826), 17);   // landscape A4 is no format of its own
    const int added = list.NajdiFormat(835, 1169);
    EXPECT_EQ(list.Strings(added), "uživ. formát");
    EXPECT_EQ(list.GetFormat(added)->Sirka, 835);
    EXPECT_EQ(list.GetFormat(added)->Vyska, 1169);
    // The format added by the first miss is found the second time, so repeated searches do not
    // pile up duplicates.
    EXPECT_EQ(list.NajdiFormat(835, 1169), added);
}

TEST_F(FormatyTest, DialogShowsAndTakesSizesInTheUnit)
{
    TListFormatu list;
    list.NactiFormaty(ini());
    const int i = list.Add("Štítky", 400, 300);
    answerDialog(
        [](TDlgFormatPapiru& d) {
            EXPECT_EQ(d.windowTitle(), "Formát papíru");
            EXPECT_EQ(d.EditSirka->text(), "1016");   // 4 inches in tenths of a millimetre
            EXPECT_EQ(d.LabelUnits->text(), "0,1 mm");
            EXPECT_TRUE(d.EditNazev->isEnabled());
            d.EditNazev->setText("Štítky velké");
            // 1270 tenths of a millimetre are 5 inches, hence the width of 500 below. The height
            // text is no number, so the old 300 survives although the dialog is accepted.
            d.EditSirka->setText("1270");
            d.EditVyska->setText("nic");
        },
        true);
    EXPECT_EQ(list.EditujFormat(i, true, 1, "0,1 mm"), ui::Ok);
    EXPECT_EQ(list.Strings(i), "Štítky velké");
    EXPECT_EQ(list.GetFormat(i)->Sirka, 500);
    EXPECT_EQ(list.GetFormat(i)->Vyska, 300);

    answerDialog(
        [](TDlgFormatPapiru& d) {
            EXPECT_FALSE(d.EditSirka->isEnabled());
            // Setting text from code works even on a disabled edit. Rejecting the dialog is what
            // keeps this name out of the list.
            d.EditNazev->setText("jinak");
        },
        false);
    EXPECT_EQ(list.EditujFormat(7, false, 0, "0,01 inch"), ui::Cancel);
    EXPECT_EQ(list.Strings(7), "A4 (210 x 297 mm)");
    // No answer is queued here, so an opened dialog would block the test. An index outside the
    // list has to return Cancel without showing one.
    EXPECT_EQ(list.EditujFormat(99, true, 0, ""), ui::Cancel);
}

TEST(PageSetup, SizesByOrientation)
{
    const TNastaveniStrany keep = NastaveniStrany;
    NastaveniStrany = TNastaveniStrany();
    EXPECT_EQ(VratSirkuPapiru(), 826);
    // The default margins take 100 off the width (826 - 726) and 140 off the height (1169 - 1029).
    EXPECT_EQ(VratSirkuTisku(), 726);
    EXPECT_EQ(VratVyskuTisku(), 1029);
    NastaveniStrany.Orientace = 1;
    EXPECT_EQ(VratSirkuPapiru(), 1169);
    EXPECT_EQ(VratVyskuPapiru(), 826);
    // Turning the page swaps the paper sides but not the margins: the width still loses 100, from
    // 1169 to 1069.
    EXPECT_EQ(VratSirkuTisku(), 1069);
    NastaveniStrany = keep;
}

TEST(PageSetup, WithoutAPrinterTheFallbacksHold)
{
    // The values below hold only where no printer is installed. The skip leaves the test before
    // the global settings are touched.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has printers";
    const TNastaveniStrany keep = NastaveniStrany;
    NastaveniStrany = TNastaveniStrany();
    NastaveniStrany.TiskarnaDostupna = true;
    KontrolaTiskarny(-2);
    EXPECT_TRUE(NastaveniStrany.TiskarnaDostupna);   // below −1 leaves it
    KontrolaTiskarny(-1);
    EXPECT_FALSE(NastaveniStrany.TiskarnaDostupna);
    EXPECT_EQ(VratRozliseniX(), 100);
    EXPECT_EQ(VratRozliseniY(), 100);
    EXPECT_EQ(VratPosunTiskuX(), 50);
    EXPECT_EQ(VratPosunTiskuY(), 72);
    EXPECT_EQ(VratFyzickouSirku(), 826);
    EXPECT_EQ(VratFyzickouVysku(), 1169);
    // Without a printer the offsets are 50 across and 72 down, so 100 becomes 50 here and 28 on
    // the next line.
    EXPECT_EQ(OdectiPosunX(100), 50);
    EXPECT_EQ(OdectiPosunY(100), 28);
    EXPECT_EQ(VratOrientaciTiskarny(), 0);
    EXPECT_TRUE(KontrolaOkraju(0, 0, 0, 0, 0));
    int l = 0, t = 0, r = 0, b = 0;
    // Margins smaller than the unprintable edge are raised to it: left and right to 50, top and
    // bottom to 72.
    UpravOkraje(l, t, r, b);
    EXPECT_EQ(l, 50);
    EXPECT_EQ(t, 72);
    EXPECT_EQ(r, 50);
    EXPECT_EQ(b, 72);
    EXPECT_FALSE(VyberTiskarnu(0));
    // Both strings start non-empty so that the checks prove they are cleared, not merely left
    // alone.
    QString device = "x", port = "y";
    VratZarizeniTiskarny(0, device, port);
    EXPECT_TRUE(device.isEmpty());
    EXPECT_TRUE(port.isEmpty());
    EXPECT_EQ(VratPocetKopiiTiskarny(0), 0);
    NastaveniStrany = keep;
}

TEST(PageSetup, TextOnlyDriversByName)
{
    // The known driver name is found inside a longer printer name and returned alone. A name
    // without a match comes back whole, as "Laser" does.
    EXPECT_EQ(VratOvladacTiskarny("Neznámá Generic / Text Only 2"), "Generic / Text Only");
    EXPECT_EQ(VratOvladacTiskarny("Obecná nebo jen textová"), "Obecná nebo jen textová");
    EXPECT_EQ(VratOvladacTiskarny("Laser"), "Laser");
    EXPECT_EQ(VratPortTiskarny("Laser"), "");
}
