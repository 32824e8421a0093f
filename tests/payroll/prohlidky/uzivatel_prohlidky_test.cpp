// The medical checks as the payroll clerk works them on a fresh installation:
// two employees written in "Mzdy → Personalistika", "Mzdy → Prohlídky,
// školení" shown by the installation's option, a new check typed with its
// age condition, its participants picked by "Vyber osoby", the attendance
// typed into their grid, the write and the print it makes read back; what
// makes no sense is refused with a message and nothing is written.
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/formm17.h"
#include "payroll/pracovnicitest.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

// Decodes the literal as UTF-8, so that accented Czech text compares equal to what the widgets and
// the database return.
QString Tu(const char* t) { return QString::fromUtf8(t); }
QStringList radkyP(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

// F2 in the book, the kind "LP" chosen from its list, the name, the date and the ages typed.
void novaAkce(TFormM17* f, const QString& datum, const QString& vek1, const QString& vek2)
{
    // A failed ASSERT leaves only this helper, so each caller wraps it in ASSERT_NO_FATAL_FAILURE
    // to stop the test too.
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2);
    QComboBox* c = f->ComboBoxA201;
    // The row is looked up by the stored code, not by the text shown; findData gives -1 for a
    // missing code, which the next line stops.
    const int lp = c->findData(QStringLiteral("LP"));
    ASSERT_GE(lp, 0);
    UzivatelskyProgram::klikni(c);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(c->view()->isVisible());
    // Home first makes the walk independent of the row selected before: for a kind in row 2, Home
    // and two Downs land on it.
    QTest::keyClick(c->view(), Qt::Key_Home);
    for (int r = 0; r < lp; ++r) QTest::keyClick(c->view(), Qt::Key_Down);
    QTest::keyClick(c->view(), Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(c->currentData().toString(), QStringLiteral("LP"));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->EditNazev, Tu("Preventivní prohlídka")));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->EditDatum, datum));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->EditMisto, Tu("Poliklinika Žďár")));
    // An empty text for either age leaves that bound unset.
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->EditVek1, vek1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->EditVek2, vek2));
}

// Reads the participants from the grid as the clerk sees them, one "surname date" string per row
// in the grid's order, so a comparison checks the sorting as well.
QStringList ucastnici(const TFormM17* f)
{
    QStringList s;
    for (int r = 0; r < f->CRDBGridA21->rowCount(); ++r)
        s << f->CRDBGridA21->item(r, TFormM17::sPrijmeni)->text() + QLatin1Char(' ') + f->CRDBGridA21->item(r, TFormM17::sDatumP)->text();
    return s;
}

}   // namespace

TEST(UzivatelProhlidky, ACheckIsTypedItsParticipantsPickedByAgeAndItsListPrinted)
{
    UzivatelskyProgram p;
    // The pair is bound by value, so both records can still be extended; the start dates must be
    // added before the employees are typed in.
    auto [p1, p2] = pracovnicitest::dvaPracovnici();
    // Nováková born 12.6.1985, Dvořák 1.1.1980
    p1.dalsi << pracovnicitest::Pole{"DATNAST", QStringLiteral("01.03.2015")};
    p2.dalsi << pracovnicitest::Pole{"DATNAST", QStringLiteral("01.09.2019")};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, p2));
    ASSERT_EQ(radkyP(QStringLiteral("select count(*) from M020")), QStringList{QStringLiteral("2")});
    // The messages pile up across steps; clearing them lets each later comparison expect just the
    // texts of its own step.
    p.odpovedi().clear();

    // the command is there where the installation keeps attendance
    QAction* polozka = p.h01().polozkaMenu(QStringLiteral("mnuProhlidky"));
    ASSERT_TRUE(polozka);
    // The option is global, so the destructor switches it off even when an ASSERT leaves the test
    // early.
    struct Volba {
        ~Volba() { Volby.ZobrazitDochazku = false; }
    } volba;
    Volby.ZobrazitDochazku = true;
    // The menu takes over the option in this call, so it has to follow the assignment.
    p.h01().NastavPolozkyInstalace();
    ASSERT_TRUE(polozka->isVisible());
    ASSERT_TRUE(polozka->isEnabled()) << polozka->toolTip().toStdString();
    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), Tu("Prohlídky, školení")}));
    TFormM17* f = p.okno<TFormM17>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ComboBoxA201->itemText(0), Tu("BOZP - Školení bezpečnosti a ochrany zdraví při práci"));

    // ages turned round and a date that is none: a message each, nothing written
    ASSERT_NO_FATAL_FAILURE(novaAkce(f, QStringLiteral("15.12.2026"), QStringLiteral("40"), QStringLiteral("30")));
    // The number is offered before anything is written: with no action stored it is 2026 * 1000 +
    // 1.
    EXPECT_EQ(f->EditCisloAkce->text(), QStringLiteral("2026001"));
    UzivatelskyProgram::klikni(f->btnVyber);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{Tu("Věk osoby od je vyšší než věk do !")});
    // The refused condition stops the pick itself, so no participant reaches the grid.
    EXPECT_EQ(f->CRDBGridA21->rowCount(), 0);
    p.odpovedi().clear();
    // Text that is no number gets the age message, this time from the write and not from the pick.
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->EditVek2, QStringLiteral("ab")));
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{Tu("Chybně zadaný věk osoby !")});
    p.odpovedi().clear();
    // The age is put right first, which leaves the date as the one thing wrong; 31 February exists
    // in no year.
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->EditVek2, QStringLiteral("45")));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->EditDatum, QStringLiteral("31.2.")));
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{Tu("Chybně zadané datum akce !")});
    // The form stays in the new action after the refusals, so the same entry can be corrected
    // below without typing it all again.
    EXPECT_TRUE(f->bF2);
    EXPECT_EQ(radkyP(QStringLiteral("select count(*) from M131")), QStringList{QStringLiteral("0")});
    p.odpovedi().clear();

    // ages 40 to 45 on 15.12.2026: Nováková is 41, Dvořák 46
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->EditDatum, QStringLiteral("15.12.2026")));
    UzivatelskyProgram::klikni(f->btnVyber);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // She has no earlier check, so the date beside her name is the start of her employment.
    ASSERT_EQ(ucastnici(f), QStringList{Tu("Nováková 01.03.2015")});
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::bunka(f, f->CRDBGridA21, 0, "UCAST", QStringLiteral("ano")));
    ASSERT_EQ(f->CRDBGridA21->item(0, TFormM17::sUcast)->text(), QStringLiteral("ano"));
    // The typed cell must also reach the action held by the form, not just the grid's text.
    ASSERT_EQ(f->akce().ucastnici.front().ucast, QStringLiteral("ano"));

    // Declared outside the blocks because the PDFs saved in it are read after the scripts end; the
    // folder is deleted with the object.
    QTemporaryDir vystup;
    {
        // The script must be ready before the click, since the preview opens while the write's
        // click is still being handled.
        testsupport::ModalniSkript s;
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("prohlidka")));
        UzivatelskyProgram::klikni(f->btnZapsat);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(f->bF2);
    // The row holds the corrected values 40 and 45 and the corrected date, with nothing left of
    // the refused entries.
    EXPECT_EQ(radkyP(QStringLiteral("select CisloAkce, Druh, Nazev, Datum, Misto, Vek1, Vek2 from M131")),
              QStringList{Tu("2026001|LP|Preventivní prohlídka|15.12.2026|Poliklinika Žďár|40|45")});
    EXPECT_EQ(radkyP(QStringLiteral("select A.CisloAkce, A.Prijmeni, A.DatumP, A.Ucast from M132 A")),
              QStringList{Tu("2026001|Nováková|01.03.2015|ano")});
    // Non-breaking spaces in the PDF's text are turned into plain ones, or names and titles of
    // several words would not be found.
    const QString text = testsupport::textPdf(vystup.filePath(QStringLiteral("prohlidka.pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
    for (const QString& t : {Tu("Prohlídky, školení"), QStringLiteral("2026001"), Tu("Preventivní prohlídka"), Tu("Poliklinika Žďár"),
                             Tu("Nováková Jana"), QStringLiteral("01.03.2015"), QStringLiteral("ano"), TH002.Nazev.str().trimmed(),
                             TH002.ICO.str().trimmed()})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
    // Dvořák is employed but was not picked, so the list must come from the action's participants
    // and not from all employees.
    EXPECT_FALSE(text.contains(Tu("Dvořák"))) << text.toStdString();

    // the next check of the year takes the next number; no conditions: both
    ASSERT_NO_FATAL_FAILURE(novaAkce(f, QStringLiteral("16.12.2026"), QString(), QString()));
    EXPECT_EQ(f->EditCisloAkce->text(), QStringLiteral("2026002"));
    UzivatelskyProgram::klikni(f->btnVyber);
    UzivatelskyProgram::zpracujUdalosti();
    // Sorted by surname. Nováková now shows 15.12.2026, the day of the check just written, while
    // Dvořák, still without one, keeps his start date.
    EXPECT_EQ(ucastnici(f), (QStringList{Tu("Dvořák 01.09.2019"), Tu("Nováková 15.12.2026")}));
    {
        testsupport::ModalniSkript s;
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("druha")));
        UzivatelskyProgram::klikni(f->btnZapsat);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // Counting by action shows that the second write added its two participants under its own
    // number and left the first action's one alone.
    EXPECT_EQ(radkyP(QStringLiteral("select CisloAkce, count(*) from M132 group by CisloAkce order by CisloAkce")),
              (QStringList{QStringLiteral("2026001|1"), QStringLiteral("2026002|2")}));
}
