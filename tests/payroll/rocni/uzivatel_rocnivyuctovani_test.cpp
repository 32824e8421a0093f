// "Mzdy → Roční vyúčtování daně" as the payroll clerk works it on a fresh
// installation: two employees' January wages computed, the year's
// settlements computed from the payroll ledger and written, a second
// computation declined (nothing rewritten, nothing claimed), one employee's
// settlement corrected on the detail page (income from another payer typed,
// letters refused) and written without touching the other's, the settlement
// print read back from its PDF, the official form's data, the two
// settlements deleted by their marks, and a new one for one employee written
// from the detail page and listed in the year's overview.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/cislamezd.h"
#include "payroll/formm12.h"
#include "books/seznamknihy.h"
#include "payroll/formm22.h"
#include "payroll/predanipodani.h"
#include "payroll/pracovnicitest.h"
#include "platform/codepage.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formtd1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;
using cesta::u;

namespace {

// Returns the whole settlement table, one string per row with the columns joined by "|", ordered
// by employee. The casts drop the decimals so the amounts compare as whole numbers. The checks
// below pick columns by position, counted from 0: 3 and 4 are ZAKLAD2 and ZAKLAD and the last is
// STAV, so a change in the column order must be carried over to them.
QStringList vyuctovani()
{
    return cesta::radky(QStringLiteral(
        "select CPRACOV, ZDANOBD, cast(ZAKLAD1 as integer), cast(ZAKLAD2 as integer), cast(ZAKLAD as integer),"
        " cast(SLEVAPOPL as integer), cast(DAN as integer), cast(DANPOSL as integer), cast(ZALOHA1 as integer),"
        " cast(PREPLATEK as integer), STAV from M051 order by CPRACOV"));
}

// Types into a field of the detail page as the clerk does. Computed fields are read-only, so the
// check before typing catches a wrong column name or a locked field instead of letting the text
// vanish silently.
void prepis(TFormM22* f, const char* sloupec, const QString& t)
{
    QLineEdit* e = f->pole(QLatin1String(sloupec));
    ASSERT_TRUE(e) << sloupec;
    ASSERT_FALSE(e->isReadOnly()) << sloupec;
    testsupport::prepis(e, t);
    // Leaving the field is part of the entry: the checks after each call expect the amount already
    // accepted or refused and the dependent fields recomputed.
    QTest::keyClick(e, Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
}

// Prints the report named by its code: the first step picks it in the list of reports, and the
// steps passed in follow in their order. An empty list suits a report that opens no preview.
void tisk(TFormM22* f, const QString& sestava, std::initializer_list<testsupport::ModalniSkript::Krok> dalsi)
{
    // The script lives until the function returns, so it covers both the click and the events
    // processed after it.
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(sestava));
    for (const auto& k : dalsi) s.pak(k);
    // The earlier steps may have left the detail page open, so the list page and its grid are
    // brought back before printing.
    f->PageControl1->setCurrentIndex(0);
    f->DBGrid1->setFocus();
    QTest::mouseClick(f->btnF6, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

}   // namespace

TEST(UzivatelRocniVyuctovani, TheYearsSettlementsAreComputedCorrectedPrintedAndDeleted)
{
    UzivatelskyProgram p;
    auto [nova, dvorak] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, nova));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, dvorak));
    TFormM12* m = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(p, m));
    // Each row is "employee|gross|advance less relief" for January 2026. These wages are the
    // source of the expected settlements below, and the count is asserted because both rows are
    // indexed later.
    const QStringList mzdy = cesta::radky(QStringLiteral(
        "select CPRACOV, cast(HRMZDA as integer), cast(ZALOHADAN - SLEVADAN as integer) from M030 where OBDOBI = 202601 order by CPRACOV"));
    ASSERT_EQ(mzdy.size(), 2);
    m->close();
    p.odpovedi().clear();

    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), u("Roční vyúčtování daně")}));
    TFormM22* f = p.okno<TFormM22>();
    ASSERT_TRUE(f);
    // in January the year just ended is offered first
    ASSERT_EQ(f->rokyZuctovani.size(), 3);
    EXPECT_EQ(f->rokyZuctovani[0]->text(), QStringLiteral("2026"));
    EXPECT_TRUE(f->rokyZuctovani[1]->isChecked());
    // A radio button reacts on its indicator and text only; a click in the middle of a wide one
    // could miss both, so the point lies 6 pixels from the left edge. 2026 has to be chosen
    // because the wages computed above belong to it.
    QTest::mouseClick(f->rokyZuctovani[0], Qt::LeftButton, {}, QPoint(6, f->rokyZuctovani[0]->height() / 2));
    EXPECT_EQ(f->rokVyuctovani(), 2026);

    // ---- every employee's settlement from the ledger
    UzivatelskyProgram::klikni(f->btnVypocet);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Výpočet byl proveden !")});
    p.odpovedi().clear();
    // The expected rows are worked out from the wages, independently of the form. Income from
    // another payer is 0, so the gross stands both as ZAKLAD1 and as the total ZAKLAD.
    QStringList ocekavane;
    for (const QString& r : mzdy) {
        const QStringList x = r.split(QLatin1Char('|'));
        const qint64 hruba = x[1].toLongLong(), zaloha = x[2].toLongLong();
        // The integer division cuts the base down to hundreds: a gross of 32 050 gives a base of
        // 32 000 and a tax of 4 800.
        const qint64 dan = (hruba / 100 * 100) * 15 / 100;   // whole hundreds at 15 %, no higher rate here
        // The credit of 30 840 cannot push the tax below zero. With a tax of 4 800 nothing remains
        // to pay, and the whole advance becomes the overpayment.
        const qint64 poSlevach = std::max<qint64>(0, dan - 30840);
        ocekavane << QStringLiteral("%1|2026|%2|0|%2|30840|%3|%4|%5|%6|A").arg(x[0]).arg(hruba).arg(dan).arg(poSlevach).arg(zaloha).arg(zaloha - poSlevach);
    }
    EXPECT_EQ(vyuctovani(), ocekavane);
    EXPECT_EQ(f->pFIBDataSet1->RecordCount(), 2);

    // ---- computed again: declined, nothing rewritten and nothing claimed
    cesta::proved(QStringLiteral("update M051 set STAV = 'B' where CPRACOV = 2"));
    // The answer is queued before the click, because the question is asked and answered within it.
    p.odpovedi().answer(ui::No);
    UzivatelskyProgram::klikni(f->btnVypocet);
    // The question is the sole message: after a No there must be no report that the computation
    // was done.
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("POZOR ! Výpočet již byl jednou proveden !\rDojde k přepsání stávajících dat !\r"
                                                  "Opravdu pokračovat ve výpočtu ?")});
    EXPECT_EQ(vyuctovani().value(1).section(QLatin1Char('|'), -1), QStringLiteral("B"));
    p.odpovedi().clear();

    // ---- the first employee's settlement corrected: income from another payer
    f->DBGrid1->setFocus();
    // F9 opens the settlement of the grid's current row, so the first row is made current; the
    // employee number checked below confirms it.
    f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(0, 0));
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF9) << cesta::zpravy(p).toStdString();
    EXPECT_EQ(f->pole(QStringLiteral("CPRACOV"))->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->pole(QStringLiteral("DAN"))->isReadOnly());
    ASSERT_NO_FATAL_FAILURE(prepis(f, "ZAKLAD3", QStringLiteral("sto")));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaná částka „sto“ !")});
    // The refused letters do not stay in the field; it shows a zero amount again.
    EXPECT_EQ(f->pole(QStringLiteral("ZAKLAD3"))->text(), TextCastkyMezd(Currency(), 0));
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(prepis(f, "ZAKLAD2", QStringLiteral("100000")));
    const qint64 hruba1 = mzdy[0].section(QLatin1Char('|'), 1, 1).toLongLong();
    const qint64 zaklad = hruba1 + 100000;
    // One typed amount must move three computed fields at once. With a gross of 32 050 the total
    // is 132 050, the rounded base 132 000 and the tax 19 800.
    EXPECT_EQ(f->pole(QStringLiteral("ZAKLAD"))->text(), TextCastkyMezd(Currency::fromInt(zaklad), 0));
    EXPECT_EQ(f->pole(QStringLiteral("SNIZZAKL"))->text(), TextCastkyMezd(Currency::fromInt(zaklad / 100 * 100), 0));
    EXPECT_EQ(f->pole(QStringLiteral("DAN"))->text(), TextCastkyMezd(Currency::fromInt(zaklad / 100 * 100 * 15 / 100), 0));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
    UzivatelskyProgram::klikni(f->btnZapsat);
    EXPECT_FALSE(f->bF9) << cesta::zpravy(p).toStdString();
    const QStringList po = vyuctovani();
    ASSERT_EQ(po.size(), 2);
    // The two sections compared are ZAKLAD2 and ZAKLAD, the typed amount and the total that
    // includes it.
    EXPECT_EQ(po[0].section(QLatin1Char('|'), 3, 4), QStringLiteral("100000|%1").arg(zaklad));
    // the other employee's row is as it was
    EXPECT_EQ(po[1].section(QLatin1Char('|'), -1), QStringLiteral("B"));
    p.odpovedi().clear();

    // ---- the settlement print and the overview
    QTemporaryDir vystup;
    // Although a single employee is current in the grid, this print is expected to carry both
    // settlements.
    tisk(f, QStringLiteral("TMZVYRD1"), {cesta::ulozNahled(vystup.path(), QStringLiteral("vyuctovani"))});
    // Amounts and names may be set with non-breaking spaces; they are replaced here and in the
    // expected amount, so both sides compare alike.
    const QString pdf = testsupport::textPdf(vystup.filePath(QStringLiteral("vyuctovani.pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
    for (const QString& t : {u("Roční zúčtování záloh na daň"), u("2026"), u("Nováková Jana"), u("Dvořák Petr"),
                             TextCastkyMezd(Currency::fromInt(zaklad), 2).replace(QChar(0xA0), QLatin1Char(' '))})
        EXPECT_TRUE(pdf.contains(t)) << t.toStdString() << "\n" << pdf.toStdString();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();

    // ---- the official form's data of the current employee, the form of 2026 not placed in the folder
    tisk(f, QStringLiteral("TMZVYRD2"), {});
    const QString data = QDir(PredaniPodani::SlozkaFormularu()).filePath(QStringLiteral("M5461.XFD"));
    ASSERT_EQ(p.odpovedi().texts().size(), 1) << cesta::zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts()[0].startsWith(u("Formulář M5461_30.pdf není ve složce formulářů"))) << cesta::zpravy(p).toStdString();
    QFile xfd(data);
    ASSERT_TRUE(xfd.open(QIODevice::ReadOnly)) << data.toStdString();
    // The file is in code page 1250, so it is decoded before the Czech names are searched in it.
    const QString obsah = codepage::decode(xfd.readAll(), "CP1250");
    EXPECT_TRUE(obsah.contains(u("<f href=\"M5461_30.pdf\"/>"))) << obsah.toStdString();
    const QString rc = cesta::radky(QStringLiteral("select RODCIS from M020 where CPRACOV = 1")).value(0);
    ASSERT_EQ(rc.size(), 10);
    // The number is stored without a slash and written with one after the sixth digit: 1234567890
    // becomes 123456/7890.
    EXPECT_TRUE(obsah.contains(u("<field name=\"RC\"><value>") + rc.left(6) + u("/") + rc.mid(6) + u("</value></field>"))) << obsah.toStdString();
    EXPECT_TRUE(obsah.contains(u("<field name=\"Jmeno\"><value>Nováková Jana</value></field>"))) << obsah.toStdString();
    // A single R1 field means the file holds one employee's data, unlike the settlement print with
    // both.
    EXPECT_EQ(obsah.count(u("<field name=\"R1\">")), 1);
    EXPECT_TRUE(obsah.contains(QStringLiteral("<field name=\"R1\"><value>%1</value></field>").arg(zaklad))) << obsah.toStdString();
    p.odpovedi().clear();

    // ---- both marked and deleted
    f->PageControl1->setCurrentIndex(0);
    // The key presses below name no target widget, so the window must be active and the grid
    // focused to receive them.
    f->activateWindow();
    f->DBGrid1->setFocus();
    for (int r = 0; r < 2; ++r) {
        // The row is set explicitly in each pass, so the marking does not depend on where the
        // cursor goes after Space.
        f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(r, 0));
        UzivatelskyProgram::zpracujUdalosti();
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // The marks are checked before the delete, since the question and the delete both work from
    // them.
    ASSERT_EQ(f->f5key.size(), 2) << f->f5key.join(QLatin1Char(',')).toStdString();
    p.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(f->btnZrusit);
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu vymazat roční vyúčtování daně\rpro označené (2) pracovníky ?"),
                                                 u("Roční vyúčtování bylo vymazáno !")}));
    EXPECT_TRUE(vyuctovani().isEmpty());
    p.odpovedi().clear();

    // ---- a new settlement (F2): the employee first, then computed from the ledger and written
    f->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2) << cesta::zpravy(p).toStdString();
    // The new settlement takes over the year chosen on the list page.
    EXPECT_EQ(f->pole(QStringLiteral("ZDANOBD"))->text(), QStringLiteral("2026"));
    // Without an employee the computation has no ledger rows to work from and must ask for one;
    // the same button succeeds once the number is typed.
    UzivatelskyProgram::klikni(f->btnVypocetPrac);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nejdříve zadejte pracovníka !")});
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(prepis(f, "CPRACOV", QStringLiteral("2")));
    // Leaving the number field fills in the surname from the employee's record.
    EXPECT_EQ(f->pole(QStringLiteral("PRIJMENI"))->text(), u("Dvořák")) << cesta::zpravy(p).toStdString();
    UzivatelskyProgram::klikni(f->btnVypocetPrac);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Výpočet byl proveden !")});
    const QString hruba2 = mzdy[1].section(QLatin1Char('|'), 1, 1);
    // The computation fills only the page; the row appears in the table with the write below.
    EXPECT_EQ(f->pole(QStringLiteral("ZAKLAD1"))->text(), TextCastkyMezd(Currency::fromInt(hruba2.toLongLong()), 0));
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    EXPECT_FALSE(f->bF2) << cesta::zpravy(p).toStdString();
    ASSERT_EQ(vyuctovani().size(), 1);
    // The prefix covers employee, year, gross and ZAKLAD2; the 0 shows that the 100 000 typed
    // earlier for the other employee has not carried over.
    EXPECT_TRUE(vyuctovani()[0].startsWith(QStringLiteral("2|2026|") + hruba2 + QStringLiteral("|0|"))) << vyuctovani()[0].toStdString();

    // ---- the overview of the year's settlements
    p.odpovedi().clear();
    tisk(f, QStringLiteral("TMZVYRD4"), {cesta::ulozNahled(vystup.path(), QStringLiteral("prehled"))});
    const QString prehled = testsupport::textPdf(vystup.filePath(QStringLiteral("prehled.pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
    for (const QString& t : {u("Přehled ročního zúčtování daně"), u("Dvořák Petr")})
        EXPECT_TRUE(prehled.contains(t)) << t.toStdString() << "\n" << prehled.toStdString();
    // Nováková is still employed but her settlement was deleted, so her absence shows that the
    // overview lists settlements and not employees.
    EXPECT_FALSE(prehled.contains(u("Nováková"))) << prehled.toStdString();
}
