// The administrator's menu on a fresh installation as a user works it: the
// workstation number and the firm's archive year are typed into their
// dialogs, the firm is chosen again from its list, the reload of the code
// lists answers with its message; the status bar and the database show what
// each did.
#include <gtest/gtest.h>
#include <QDate>
#include <QFile>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest/QTest>
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/parametry.h"
#include "shell/nastaveni.h"
#include "shell/vstupnidialog.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

// Answers the dialog of `titulek` as a user does: the proposed text checked,
// the new one typed over it, Enter (or Escape).
testsupport::ModalniSkript::Krok napis(const QString& titulek, const QString& navrh, const QString& text,
                                       bool potvrdit = true)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TVstupniDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), titulek);
        EXPECT_EQ(d->Edit->text(), navrh);
        QTest::keyClick(d->Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->Edit, text);
        QTest::keyClick(d->Edit, potvrdit ? Qt::Key_Return : Qt::Key_Escape);
    };
}

} // namespace

TEST(UzivatelSpravce, TheWorkstationNumberIsTypedAndItsPayrollRowIsMade)
{
    testsupport::UzivatelskyProgram program;
    program.odpovedi().clear();   // the first start's notice of the new settings file
    const int puvodni = TH002.LanCisloPC;
    const QString nove = QString::number(puvodni + 4);
    db::Database& data = program.instalace().dm().pFIBDBData;
    ASSERT_EQ(testsupport::pocet(data, QStringLiteral("select count(*) from M002 where CU = :P1"), {puvodni + 4}), 0);

    testsupport::ModalniSkript skript;
    skript.pak(napis(QStringLiteral("Změna čísla PC"), QString::number(puvodni), nove, false));
    skript.pak(napis(QStringLiteral("Změna čísla PC"), QString::number(puvodni), nove, true));
    ASSERT_TRUE(program.menu({QStringLiteral("Správce"), QStringLiteral("Změna čísla PC")}));
    EXPECT_EQ(TH002.LanCisloPC, puvodni) << "cancelled";
    ASSERT_TRUE(program.menu({QStringLiteral("Správce"), QStringLiteral("Změna čísla PC")}));
    EXPECT_EQ(TH002.LanCisloPC, puvodni + 4);
    EXPECT_EQ(TextPanelu(3), QStringLiteral("Uživatel: správce (") + nove + QStringLiteral(")"));
    // the new workstation's own payroll settings row
    EXPECT_EQ(testsupport::pocet(data, QStringLiteral("select count(*) from M002 where CU = :P1"), {puvodni + 4}), 1);
    EXPECT_TRUE(program.odpovedi().messages().empty()) << program.odpovedi().texts().join('\n').toStdString();
}

// The number typed is this computer's for good: the settings file the start-up
// reads holds it, every other line of the file as it was. A number the
// start-up would not keep (not a whole number, outside 1 to 999) is refused
// with a message and changes nothing.
TEST(UzivatelSpravce, TheWorkstationNumberIsKeptInTheSettingsFileAndABadOneIsRefused)
{
    testsupport::UzivatelskyProgram program;
    program.odpovedi().clear();
    const int puvodni = TH002.LanCisloPC;
    QFile soubor(program.instalace().programDir() + QStringLiteral("korvan.ini"));
    const auto obsah = [&soubor] {
        if (!soubor.open(QIODevice::ReadOnly)) return QString();
        const QString t = QString::fromUtf8(soubor.readAll());
        soubor.close();
        return t;
    };
    const QString pred = obsah();
    ASSERT_FALSE(pred.isEmpty()) << soubor.fileName().toStdString();

    for (const char* spatne : {"x", "12a", "0", "1000", "-3", "3,5"}) {
        SCOPED_TRACE(spatne);
        program.odpovedi().clear();
        testsupport::ModalniSkript skript;
        skript.pak(napis(QStringLiteral("Změna čísla PC"), QString::number(puvodni), QString::fromUtf8(spatne)));
        ASSERT_TRUE(program.menu({QStringLiteral("Správce"), QStringLiteral("Změna čísla PC")}));
        const QStringList zpravy = program.odpovedi().texts();
        ASSERT_EQ(zpravy.size(), 1) << zpravy.join('|').toStdString();
        EXPECT_TRUE(zpravy.first().startsWith(QStringLiteral("Číslo PC musí být celé číslo od 1 do 999 !"))) << zpravy.first().toStdString();
        EXPECT_EQ(TH002.LanCisloPC, puvodni);
        EXPECT_EQ(obsah(), pred);
    }

    program.odpovedi().clear();
    const int nove = puvodni == 17 ? 18 : 17;
    testsupport::ModalniSkript skript;
    skript.pak(napis(QStringLiteral("Změna čísla PC"), QString::number(puvodni), QString::number(nove)));
    ASSERT_TRUE(program.menu({QStringLiteral("Správce"), QStringLiteral("Změna čísla PC")}));
    EXPECT_TRUE(program.odpovedi().messages().empty()) << program.odpovedi().texts().join('\n').toStdString();
    EXPECT_EQ(TH002.LanCisloPC, nove);
    // what the next start reads, and the rest of the file untouched
    IniSoubor ini;
    ASSERT_TRUE(ini.nacti(soubor.fileName()));
    EXPECT_EQ(ini.cislo(QStringLiteral("LanCisloPC"), 0), nove);
    QStringList ostatni = obsah().split('\n'), byly = pred.split('\n');
    const auto bezCislaPC = [](QStringList& l) {
        l.removeIf([](const QString& r) { return r.trimmed().startsWith(QLatin1String("LanCisloPC"), Qt::CaseInsensitive); });
    };
    bezCislaPC(ostatni);
    bezCislaPC(byly);
    EXPECT_EQ(ostatni, byly);
}

TEST(UzivatelSpravce, TheArchiveYearIsCheckedAndTheCurrentYearReturnsFromTheArchive)
{
    testsupport::UzivatelskyProgram program;
    program.odpovedi().clear();   // the first start's notice of the new settings file
    const QString rok = TH002.Rok.str().trimmed();
    const QString databaze = TH002.DataDBName;
    testsupport::ModalniSkript skript;
    const QString navrh = QString::number(rok.toInt() - 1);
    skript.pak(napis(QStringLiteral("VÝBĚR ARCHIVU FIRMY"), navrh, QStringLiteral("1990")));
    skript.pak(napis(QStringLiteral("VÝBĚR ARCHIVU FIRMY"), navrh, rok));

    ASSERT_TRUE(program.menu({QStringLiteral("Správce"), QStringLiteral("Archiv firmy")}));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Chybné zadání roku archivu firmy")});
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Správce"), QStringLiteral("Archiv firmy")}));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Zadán aktuální rok - návrat z archivu !")});
    EXPECT_TRUE(TH002.Archiv.str().isEmpty());
    // the firm's database of the year is open again, the status bar names it
    EXPECT_EQ(TH002.DataDBName, databaze);
    EXPECT_TRUE(program.instalace().dm().pFIBDBData.connected());
    EXPECT_TRUE(TextPanelu(2).startsWith(databaze)) << TextPanelu(2).toStdString();
    EXPECT_EQ(testsupport::hodnota(program.instalace().dm().pFIBDBData, QStringLiteral("select VERZE from HVER")),
              QString::number(VerzeDatDB));

    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Číselníky"), QStringLiteral("Obnovit číselníky a nastavení")}));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Načtení číselníků a nastavení bylo provedeno !")});
}

TEST(UzivatelSpravce, TheFirmIsChosenFromItsListAndTheOrderIsRemembered)
{
    testsupport::UzivatelskyProgram program;
    program.odpovedi().clear();
    const int firma = TH002.CisloFirmy;
    const QString databaze = TH002.DataDBName;
    db::Database& sys = program.instalace().dm().pFIBDBSys;
    const int firem = testsupport::pocet(sys, QStringLiteral("select count(*) from H003"));
    ASSERT_GE(firem, 1);
    testsupport::ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("VOLBA FIRMY"));
        auto* seznam = w->findChild<QTableWidget*>();
        auto* hledat = w->findChild<QLineEdit*>();
        const QList<QCheckBox*> volby = w->findChildren<QCheckBox*>();
        ASSERT_TRUE(seznam && hledat && !volby.isEmpty());
        EXPECT_EQ(seznam->rowCount(), firem);
        ASSERT_GE(seznam->currentRow(), 0);
        EXPECT_EQ(seznam->item(seznam->currentRow(), 0)->text().trimmed().toInt(), firma) << "the open firm is current";
        QTest::mouseClick(volby.first(), Qt::LeftButton, {}, QPoint(5, volby.first()->height() / 2));   // by name
        EXPECT_TRUE(volby.first()->isChecked());
        hledat->setFocus();
        QTest::keyClick(hledat, Qt::Key_Return);
    });
    ASSERT_TRUE(program.menu({QStringLiteral("Správce"), QStringLiteral("Výběr firmy")}));
    EXPECT_TRUE(program.odpovedi().messages().empty()) << program.odpovedi().texts().join('\n').toStdString();
    EXPECT_EQ(TH002.CisloFirmy, firma);
    EXPECT_EQ(TH002.DataDBName, databaze);
    EXPECT_TRUE(program.instalace().dm().pFIBDBData.connected());
    EXPECT_TRUE(TextPanelu(2).startsWith(databaze)) << TextPanelu(2).toStdString();
    EXPECT_EQ(VratParam(TH002.CU, QStringLiteral("VYBERFIRF4")), QStringLiteral("1"));
}
