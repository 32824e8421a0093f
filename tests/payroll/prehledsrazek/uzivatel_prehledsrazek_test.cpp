// "Mzdy → Výpočet mezd", F6 "Přehled srážek" as a user works it on a fresh
// installation: two employees written through "Mzdy → Personalistika" with
// their standing deductions typed in the deduction dialog, both wages of the
// month computed (F2, Ctrl+Enter), then the overview by type read back from
// the PDF. And the pension company's contribution file reached from the same
// print choice, written where the user says.
#include <gtest/gtest.h>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <tuple>
#include "books/seznamknihy.h"
#include "payroll/formm11.h"
#include "payroll/formm12.h"
#include "payroll/formmd1.h"
#include "payroll/formmd2srazky.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tisksrazky.h"
#include "payroll/tm001.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tups(const char* t) { return QString::fromUtf8(t); }
// Reads the firm's database, one string per row with the columns joined by "|", so expected rows
// can be written as plain text.
QStringList radkyUps(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

// "Mzdy → Personalistika", a new employee typed with his standing deductions
// (type and monthly amount, each cell ended by Enter) and written.
void zalozSeSrazkami(UzivatelskyProgram& program, const pracovnicitest::Pracovnik& p, const std::vector<QStringList>& srazky)
{
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->Pole(QStringLiteral("PRIJMENI")), p.prijmeni));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->Pole(QStringLiteral("JMENO")), p.jmeno));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->Pole(QStringLiteral("RODCIS")), p.rodneCislo));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->Pole(QStringLiteral("UVAZEK")), p.uvazek));
    for (const pracovnicitest::Pole& d : p.dalsi) ASSERT_NO_FATAL_FAILURE(pracovnicitest::vypln(f, d));
    ASSERT_NO_FATAL_FAILURE(testsupport::zalozka(f->PageControlZ, QStringLiteral("Mzda")));
    for (const pracovnicitest::Pole& d : p.mzda) ASSERT_NO_FATAL_FAILURE(pracovnicitest::vypln(f, d));
    // The script has to be filled before btnSrazky is clicked below: a modal dialog holds that
    // click until it closes, so nothing after the click could operate it.
    testsupport::ModalniSkript skript;
    skript.pak([&srazky](QWidget* w) {
        auto* d = qobject_cast<TFormMD1*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        QTableWidget* g = d->CRDBGrid1;
        g->setFocus();
        for (const QStringList& radek : srazky) {
            // The index c is the grid's column, so a row's texts are matched to columns by
            // position: {"03", "1500"} goes to columns 0 and 1. A column past the end of the row,
            // or one with an empty text, gets Enter alone, which leaves its value as it is and
            // moves on.
            for (int c = 0; c < g->columnCount(); ++c) {
                // A cell that cannot be edited is passed over without Enter, since the cursor does
                // not stop there and an extra Enter would shift the typing. The current row is
                // read anew for each cell because Enter at the end of a row moves to the next one.
                if (!(g->item(g->currentRow(), c)->flags() & Qt::ItemIsEditable)) continue;
                if (c < radek.size() && !radek[c].isEmpty()) UzivatelskyProgram::pis(radek[c]);
                UzivatelskyProgram::klavesa(Qt::Key_Return);
            }
        }
        UzivatelskyProgram::klikni(d->btnUlozit);
    });
    UzivatelskyProgram::klikni(f->btnSrazky);
    UzivatelskyProgram::zpracujUdalosti();
    // The form's own grid must show the deductions taken over from the dialog before the employee
    // is written.
    ASSERT_EQ(f->GridSrazky->rowCount(), int(srazky.size()));
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
}

// F6, "TMZSRA01" chosen in the print list, the dialog set by `nastav` and
// confirmed; `dalsi` answers what follows (the preview, a file).
void prehledSrazek(TFormM12* f, std::function<void(TFormMD2Srazky*)> nastav,
                   const std::vector<testsupport::ModalniSkript::Krok>& dalsi = {})
{
    // The steps answer the windows in the order they open: the print list, the deduction dialog,
    // then whatever `dalsi` holds. All of them are queued before F6 is clicked, because the click
    // does not return while a dialog is open.
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSRA01")));
    s.pak([nastav](QWidget* w) {
        auto* d = qobject_cast<TFormMD2Srazky*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        // A fatal assertion inside `nastav` leaves only `nastav`, so OK is still clicked
        // afterwards and the dialog is not left waiting.
        nastav(d);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    for (const auto& k : dalsi) s.pak(k);
    QTest::mouseClick(f->btnF6, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

// The choice clicked as a user clicks it.
void polozka(TFormMD2Srazky* d, int i)
{
    QAbstractButton* b = d->RadioGroup1->button(i);
    // QButtonGroup::button gives null for an id the group does not have, which would otherwise
    // crash the click.
    ASSERT_TRUE(b);
    // The click goes near the left edge, where the radio button has its mark. The default, the
    // middle of the widget, can fall outside the mark and the text when the button is wider than
    // its label, and would then select nothing.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    ASSERT_EQ(d->polozka(), i);
}

}   // namespace

TEST(UzivatelPrehledSrazek, TheDeductionsTypedInThePersonnelBookPrintByType)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    const auto [p1, p2] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(zalozSeSrazkami(program, p1, {{QStringLiteral("03"), QStringLiteral("1500")}}));
    ASSERT_NO_FATAL_FAILURE(zalozSeSrazkami(program, p2, {{QStringLiteral("03"), QStringLiteral("700")},
                                                          {QStringLiteral("01"), QStringLiteral("300")}}));
    // POR counts from 1 for each employee in the order typed, so the second employee has 03 before
    // 01 here. The overview by type has to turn that order round. The cast to integer keeps the
    // decimals of the amount out of the compared text.
    ASSERT_EQ(radkyUps(QStringLiteral("select CPRACOV, POR, DRUHSRAZ, cast(MESSPLAT as integer) from M025 order by CPRACOV, POR")),
              (QStringList{QStringLiteral("1|1|03|1500"), QStringLiteral("2|1|03|700"), QStringLiteral("2|2|01|300")}));
    // Drops what was recorded while the employees were written, so that the check for no messages
    // after the print does not see it.
    program.odpovedi().clear();

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tups("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->pFIBDataSet1->RecordCount(), 2);
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, f, 0));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, f, 1));
    // The deductions pass from M025 to the numbered columns of M030 in the order of POR. The first
    // employee has one deduction, so coalesce turns the unused second pair into an empty text and
    // 0. Checking this before the print tells a wrong calculation from a wrong overview.
    ASSERT_EQ(radkyUps(QStringLiteral("select CPRACOV, DRUHSRAZ1, cast(SRAZKA1 as integer), coalesce(DRUHSRAZ2, ''),"
                                      " cast(coalesce(SRAZKA2, 0) as integer), cast(DOPLATEK as integer)"
                                      " from M030 where OBDOBI = 202601 order by CPRACOV")),
              (QStringList{QStringLiteral("1|03|1500||0|23090"), QStringLiteral("2|03|700|01|300|23590")}));

    QTemporaryDir vystup;
    prehledSrazek(
        f,
        [](TFormMD2Srazky* d) {
            EXPECT_EQ(d->windowTitle(), Tups("Přehled srážek"));
            EXPECT_EQ(d->polozka(), TiskSrazek::PodleDruhu);
            EXPECT_EQ(d->RadioGroup1->buttons().size(), 9);
            // Both months and the year are offered from the wage month: 202601 gives 1, 1 and
            // 2026.
            EXPECT_EQ(d->Mes1->text(), QStringLiteral("1"));
            EXPECT_EQ(d->Mes2->text(), QStringLiteral("1"));
            EXPECT_EQ(d->Rok->text(), QStringLiteral("2026"));
            EXPECT_FALSE(d->CheckBoxOzn->isEnabled());
            // the end month belongs to the overviews by type and by employee only
            ASSERT_NO_FATAL_FAILURE(polozka(d, TiskSrazek::OdborovePrispevky));
            EXPECT_TRUE(d->Mes2->isHidden());
            // Going back to the overview by type shows that the end month returns, and leaves
            // selected the choice that the rest of the test prints.
            ASSERT_NO_FATAL_FAILURE(polozka(d, TiskSrazek::PodleDruhu));
            EXPECT_FALSE(d->Mes2->isHidden());
            d->CheckBox1->setChecked(true);
        },
        {cesta::ulozNahled(vystup.path(), QStringLiteral("srazky"))});
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // Amounts in the PDF may have a no-break space between thousands; it is changed to a plain one
    // so that "1 500,00" as written below is found.
    const QString text =
        testsupport::textPdf(vystup.path() + QStringLiteral("/srazky.pdf")).replace(QChar(0xA0), QLatin1Char(' '));
    EXPECT_TRUE(text.contains(Tups("Přehled srážek podle druhu srážky"))) << text.toStdString();
    EXPECT_TRUE(text.contains(TH002.Nazev.str().trimmed())) << text.toStdString();
    // The last amount is the total of the month: 1 500 + 700 + 300 = 2 500.
    for (const char* t : {"Nováková Jana", "Dvořák Petr", "Exekuce", "Penzijní připojištění", "1 500,00", "700,00", "300,00",
                          "2 500,00"})
        EXPECT_TRUE(text.contains(Tups(t))) << t << "\n" << text.toStdString();
    // by type: the type 01 before both rows of 03
    EXPECT_LT(text.indexOf(Tups("Penzijní připojištění")), text.indexOf(Tups("Exekuce"))) << text.toStdString();
    // the work rows went with the print
    EXPECT_EQ(radkyUps(QStringLiteral("select count(*) from M075")), QStringList{QStringLiteral("0")});
}

// The contribution file of the month's one pension company from the print
// choice "Export dat PP pro ČSOB": written where the user says, the folder
// remembered; a cancelled file choice writes nothing.
TEST(UzivatelPrehledSrazek, TheContributionFileIsWrittenFromThePrintChoice)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    db::Database& d = DataModule1->pFIBDBData;
    // The company is tied to the employee by its code: ZDRAVPOJ here equals PRISPPOJ in M020.
    testsupport::vloz(d, "MC03", {{"ZDRAVPOJ", QStringLiteral("901")}, {"NAZEV", Tups("ČSOB Penzijní společnost")}});
    // SRAZKAPRISP names the deduction slot that holds the employee's own part. With 2 the amount
    // is taken from SRAZKA2 of the wage record, which is 500.
    testsupport::vloz(d, "M020", {{"CPRACOV", 1}, {"PRIJMENI", Tups("Nováková")}, {"JMENO", QStringLiteral("Jana")},
                                  {"RODCIS", QStringLiteral("8556120001")}, {"PRISPPOJ", QStringLiteral("901")},
                                  {"SRAZKAPRISP", 2}, {"CSMLOUVY", QStringLiteral("PP-2201")}});
    // The wage record is written directly instead of being computed, so the amounts are known: 500
    // from the employee and 300 from the employer.
    testsupport::vloz(d, "M030", {{"CPRACOV", 1}, {"OBDOBI", TM001.ObdobiMzdy}, {"PRIJMENI", Tups("Nováková")},
                                  {"JMENO", QStringLiteral("Jana")}, {"SRAZKA2", 500}, {"PRISPZAM", 300}});
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tups("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    QTemporaryDir slozka;
    const QString cesta = slozka.path() + QStringLiteral("/csob");   // the extension added
    const auto csob = [](TFormMD2Srazky* dlg) {
        ASSERT_NO_FATAL_FAILURE(polozka(dlg, TiskSrazek::ExportCSOB));
        EXPECT_FALSE(dlg->PrispPoj->isHidden());
    };

    program.odpovedi().answerFile(QString());   // cancelled
    prehledSrazek(f, csob);
    // The title of the file choice is recorded even when the choice is cancelled. It being the
    // sole text shows that no message about a written file followed.
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Tups("Výstup dat pro ČSOB")});
    EXPECT_FALSE(QFile::exists(cesta + QStringLiteral(".TXT")));

    // The texts add up from one print to the next and are compared as a whole, so they are cleared
    // before each new attempt.
    program.odpovedi().clear();
    program.odpovedi().answerFile(cesta);
    prehledSrazek(f, csob);
    EXPECT_EQ(program.odpovedi().texts().join(QLatin1Char('|')).toStdString(),
              (Tups("Výstup dat pro ČSOB|Byl zapsán soubor ") + cesta +
               Tups(".TXT\rPokračujte ve zpracování souboru na portále ČSOB")).toStdString());
    QFile soubor(cesta + QStringLiteral(".TXT"));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QList<QByteArray> radky = soubor.readAll().split('\n');
    // The fourth piece is the empty one after the last line feed. Splitting at the line feed
    // leaves the carriage return at the end of each line, which is why the expected lines end in
    // \r.
    ASSERT_EQ(radky.size(), 4);   // three lines, each ended by CR LF
    // The header carries both parts together: 500 + 300 = 800.
    EXPECT_TRUE(radky[0].contains(";800.00;")) << radky[0].toStdString();
    EXPECT_TRUE(radky[0].endsWith(";" + QByteArray::number(TM001.ObdobiMzdy) + ";1;2\r")) << radky[0].toStdString();
    // The U line holds the employee's part and the Z line the employer's. Accented letters are
    // single bytes in the file, á being E1, so the names are compared as bytes and not as UTF-8. A
    // hex escape swallows any hex digits that follow it, so a name with a letter from a to f right
    // after one needs the literal split.
    EXPECT_EQ(radky[1], QByteArray("U;PP-2201;8556120001;Nov\xE1kov\xE1;Jana;500.00;;\r"));
    EXPECT_EQ(radky[2], QByteArray("Z;PP-2201;8556120001;Nov\xE1kov\xE1;Jana;300.00;;\r"));
    // The parameter holds the full name of the file with the added extension, not just its folder.
    EXPECT_EQ(VratParam(VlastnikInstalace, QStringLiteral("CSOB")), cesta + QStringLiteral(".TXT"));

    // a second company in the month: the file names its company, never both
    testsupport::vloz(d, "MC03", {{"ZDRAVPOJ", QStringLiteral("902")}, {"NAZEV", Tups("Jiná penzijní společnost")}});
    // This employee has no contract number, so that field of his line is empty, and his own part
    // comes from slot 1.
    testsupport::vloz(d, "M020", {{"CPRACOV", 2}, {"PRIJMENI", Tups("Dvořák")}, {"JMENO", QStringLiteral("Petr")},
                                  {"RODCIS", QStringLiteral("8001010006")}, {"PRISPPOJ", QStringLiteral("902")}, {"SRAZKAPRISP", 1}});
    // The record carries no name; the one expected in the file comes from M020. The row is added
    // while the wage book is open, and the next export has to count it.
    testsupport::vloz(d, "M030", {{"CPRACOV", 2}, {"OBDOBI", TM001.ObdobiMzdy}, {"SRAZKA1", 100}, {"PRISPZAM", 100}});
    program.odpovedi().clear();
    prehledSrazek(f, csob);
    // No title of a file choice stands before the message, so the missing company is refused
    // before the user is asked for a file.
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Tups("Zadejte penzijní společnost !")});
    const QString druhy = slozka.path() + QStringLiteral("/druhy.TXT");
    program.odpovedi().clear();
    program.odpovedi().answerFile(druhy);
    // The export is chosen first, because that choice shows the company field, and the code is
    // typed into it afterwards.
    prehledSrazek(f, [&csob](TFormMD2Srazky* dlg) {
        csob(dlg);
        pracovnicitest::napis(dlg->PrispPoj, QStringLiteral("902"));
    });
    QFile jiny(druhy);
    ASSERT_TRUE(jiny.open(QIODevice::ReadOnly));
    const QByteArray obsah = jiny.readAll();
    // 100 from SRAZKA1 and 100 from PRISPZAM; the 800 of the first company must not be added.
    EXPECT_TRUE(obsah.contains(";200.00;")) << obsah.toStdString();
    EXPECT_TRUE(obsah.contains("U;;8001010006;Dvo\xF8\xE1k;Petr;100.00;;\r\n")) << obsah.toStdString();
    // The plain start of Nováková is enough to look for, and it avoids the accented byte that
    // follows.
    EXPECT_FALSE(obsah.contains("Nov")) << obsah.toStdString();
}

// "Důchodové spoření" of the viewed month: only the members of pension saving,
// with their assessment base and contribution, read back from the PDF. And a
// range of months that ends before it starts is refused before anything runs.
TEST(UzivatelPrehledSrazek, ThePensionSavingListAndAReversedRangeOfMonths)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    db::Database& d = DataModule1->pFIBDBData;
    const int obdobi = TM001.ObdobiMzdy;
    for (const auto& [cislo, prijmeni, clen] : {std::tuple{1, "Nováková", 1}, std::tuple{2, "Dvořák", 0}}) {
        testsupport::vloz(d, "M020", {{"CPRACOV", cislo}, {"PRIJMENI", Tups(prijmeni)}, {"JMENO", QStringLiteral("Jan")}});
        // Both records have the same base and differ in the membership flag and the contribution,
        // 5 % of 31 250 = 1 562.50 for the member. A list that ignored DUCHSPOR would therefore
        // show Dvořák too.
        testsupport::vloz(d, "M030", {{"CPRACOV", cislo}, {"OBDOBI", obdobi}, {"PRIJMENI", Tups(prijmeni)},
                                      {"DUCHSPOR", clen}, {"ZPS", 31250}, {"SRDUCHSPOR", clen ? 1562.5 : 0.0}});
    }
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tups("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    QTemporaryDir vystup;
    {
        // This list opens its preview straight from the print choice, with no dialog between, so
        // prehledSrazek cannot be used. The block ends this script before prehledSrazek makes its
        // own below.
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZDUCH1")));
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("duchspor")));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString text =
        testsupport::textPdf(vystup.path() + QStringLiteral("/duchspor.pdf")).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* t : {"Důchodové spoření", "Nováková", "31 250,00", "1 562,50"})
        EXPECT_TRUE(text.contains(Tups(t))) << t << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QString::number(obdobi))) << text.toStdString();
    EXPECT_FALSE(text.contains(Tups("Dvořák"))) << text.toStdString();

    // No step is queued after the dialog because no preview may open: month 3 to month 2 is
    // refused.
    prehledSrazek(f, [](TFormMD2Srazky* dlg) {
        dlg->Mes1->setText(QStringLiteral("3"));
        dlg->Mes2->setText(QStringLiteral("2"));
    });
    // The texts were empty after the first print, so the one message here belongs to the refused
    // range.
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Tups("Chybně zadané období !")});
}
