// "Mzdy → Výpočet mezd", F6 "Zálohová listina" and "Výplatní listina" as a
// user works them on a fresh installation: two employees written through
// "Mzdy → Personalistika", both wages of the month computed (F2, Ctrl+Enter),
// the first with an extraordinary advance typed in, then the lists' variants
// read back from the PDF.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include "books/seznamknihy.h"
#include "payroll/formm11.h"
#include "payroll/formm12.h"
#include "payroll/formmd2.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tu(const char* t) { return QString::fromUtf8(t); }
QStringList radkyL(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

// The wage of the list's row `radek` started with F2, an extraordinary advance
// typed on the page "Čistá mzda" when given, written with Ctrl+Enter.
void spocitejMzdu(UzivatelskyProgram& program, TFormM12* f, int radek, const QString& mimoradnaZaloha = {})
{
    pracovnicitest::spocitejMzdu(program, f, radek, [&mimoradnaZaloha](TFormM12* m) {
        if (mimoradnaZaloha.isEmpty()) return;
        ASSERT_NO_FATAL_FAILURE(testsupport::zalozka(m->PageControlMzda, Tu("Čistá mzda")));
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(m->Pole(QStringLiteral("ZALOHAMIM")), mimoradnaZaloha));
    });
}

// A fresh installation with the two employees' wages of January 2026; the wage book open.
TFormM12* dveMzdy(UzivatelskyProgram& program)
{
    const auto [p1, p2] = pracovnicitest::dvaPracovnici();
    pracovnicitest::zalozPracovnika(program, p1);
    pracovnicitest::zalozPracovnika(program, p2);
    program.odpovedi().clear();
    if (!program.menu({QStringLiteral("Mzdy"), Tu("Výpočet mezd")})) return nullptr;
    TFormM12* f = program.okno<TFormM12>();
    if (!f || f->pFIBDataSet1->RecordCount() != 2) return nullptr;
    spocitejMzdu(program, f, 0, QStringLiteral("2000"));
    spocitejMzdu(program, f, 1);
    return f;
}

// F6, report `sestava` chosen in the print list, the print dialog set by
// `nastav`, the preview saved as `jmeno`.pdf; its text.
QString tisk(TFormM12* f, const QString& sestava, const QString& slozka, const QString& jmeno, std::function<void(TFormMD2*)> nastav)
{
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(sestava));
    s.pak([nastav](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        nastav(d);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    s.pak(cesta::ulozNahled(slozka, jmeno));
    QTest::mouseClick(f->btnF6, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    return testsupport::textPdf(slozka + QLatin1Char('/') + jmeno + QStringLiteral(".pdf")).replace(QChar(0xA0), QLatin1Char(' '));
}

// The variant `i` of the dialog's choice clicked.
void volba(TFormMD2* d, int i)
{
    auto* b = d->RadioGroup1->findChild<QRadioButton*>(QStringLiteral("Volba%1").arg(i));
    ASSERT_TRUE(b) << i;
    // on its circle: the button is as wide as the group, its caption shorter
    UzivatelskyProgram::klikni(b, QPoint(6, b->height() / 2));
    ASSERT_EQ(d->volba(), i);
}

}   // namespace

TEST(UzivatelListiny, TheAdvanceListPrintsTheAdvancesOfTheChosenKind)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    TFormM12* f = dveMzdy(program);
    ASSERT_TRUE(f) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(radkyL(QStringLiteral("select CPRACOV, cast(ZALOHAMIM as integer), cast(DOPLATEK as integer), DOPLSPOR from M030 order by CPRACOV")),
              (QStringList{QStringLiteral("1|2000|22590|N"), QStringLiteral("2|0|24590|N")}));

    QTemporaryDir vystup;
    // the extraordinary advances: only the employee who has one
    const QString mimo = tisk(f, QStringLiteral("TMZZALI1"), vystup.path(), QStringLiteral("mimoradne"), [](TFormMD2* d) {
        EXPECT_TRUE(d->RadioGroup1->isVisible());
        EXPECT_EQ(d->volba(), 0);
        EXPECT_FALSE(d->CPracov1->isVisible());
        EXPECT_FALSE(d->CheckBoxOzn->isVisible());
        EXPECT_TRUE(d->Stred1->isVisible());
        EXPECT_EQ(d->Mes1->text(), QStringLiteral("1"));
        EXPECT_EQ(d->Rok->text(), QStringLiteral("2026"));
        volba(d, 1);
    });
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(mimo.contains(Tu("Zálohová listina - mimořádné zálohy"))) << mimo.toStdString();
    EXPECT_TRUE(mimo.contains(Tu("Nováková Jana"))) << mimo.toStdString();
    EXPECT_FALSE(mimo.contains(Tu("Dvořák"))) << mimo.toStdString();
    EXPECT_EQ(mimo.count(QStringLiteral("2 000,00")), 2) << mimo.toStdString();   // the row and the total
    EXPECT_TRUE(mimo.contains(TH002.Nazev.str().trimmed())) << mimo.toStdString();

    // the standing advances of a fresh installation: none, an empty list
    const QString stale = tisk(f, QStringLiteral("TMZZALI1"), vystup.path(), QStringLiteral("stale"), [](TFormMD2* d) { volba(d, 0); });
    EXPECT_TRUE(stale.contains(Tu("Zálohová listina - stálé zálohy"))) << stale.toStdString();
    EXPECT_FALSE(stale.contains(Tu("Nováková"))) << stale.toStdString();

    // a centre no wage record has: nothing listed
    const QString stredisko = tisk(f, QStringLiteral("TMZZALI1"), vystup.path(), QStringLiteral("stredisko"), [](TFormMD2* d) {
        volba(d, 2);
        d->Stred1->setText(QStringLiteral("99"));
    });
    EXPECT_TRUE(stredisko.contains(Tu("Přehled záloh"))) << stredisko.toStdString();
    EXPECT_FALSE(stredisko.contains(Tu("Nováková"))) << stredisko.toStdString();
}

TEST(UzivatelListiny, ThePayoutListCountsTheCashInNotesAndCoins)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    TFormM12* f = dveMzdy(program);
    ASSERT_TRUE(f) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();

    QTemporaryDir vystup;
    // cash with the notes and coins: 22 590 and 24 590 make 47 180
    const QString vycetka = tisk(f, QStringLiteral("TMZVYLI1"), vystup.path(), QStringLiteral("vycetka"), [](TFormMD2* d) {
        EXPECT_TRUE(d->CPracov1->isVisible());
        EXPECT_EQ(d->CPracov1->text(), QStringLiteral("2"));   // the current employee
        EXPECT_FALSE(d->CheckBoxOzn->isEnabled());
        volba(d, 1);
        d->CheckBox1->setChecked(true);
    });
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(vycetka.contains(Tu("Výplatní listina s výčetkou platidel"))) << vycetka.toStdString();
    EXPECT_TRUE(vycetka.contains(Tu("Nováková Jana"))) << vycetka.toStdString();
    EXPECT_TRUE(vycetka.contains(Tu("Dvořák Petr"))) << vycetka.toStdString();
    EXPECT_TRUE(vycetka.contains(QStringLiteral("22 590"))) << vycetka.toStdString();
    EXPECT_TRUE(vycetka.contains(QStringLiteral("47 180"))) << vycetka.toStdString();

    // to accounts: both are paid in cash, nobody listed
    const QString ucet = tisk(f, QStringLiteral("TMZVYLI1"), vystup.path(), QStringLiteral("ucet"), [](TFormMD2* d) {
        volba(d, 2);
        d->CheckBox1->setChecked(true);
    });
    EXPECT_TRUE(ucet.contains(Tu("Doplatky na účet"))) << ucet.toStdString();
    EXPECT_FALSE(ucet.contains(Tu("Nováková"))) << ucet.toStdString();

    // cash, the range of employee 2 alone
    const QString jeden = tisk(f, QStringLiteral("TMZVYLI1"), vystup.path(), QStringLiteral("jeden"), [](TFormMD2* d) {
        volba(d, 0);
        d->CheckBox1->setChecked(false);
        d->CPracov1->setText(QStringLiteral("2"));
        d->CPracov2->clear();
    });
    EXPECT_TRUE(jeden.contains(Tu("Výplatní listina"))) << jeden.toStdString();
    EXPECT_TRUE(jeden.contains(Tu("Dvořák Petr"))) << jeden.toStdString();
    EXPECT_FALSE(jeden.contains(Tu("Nováková"))) << jeden.toStdString();
    EXPECT_EQ(jeden.count(QStringLiteral("24 590,00")), 2) << jeden.toStdString();   // the row and the total
}
