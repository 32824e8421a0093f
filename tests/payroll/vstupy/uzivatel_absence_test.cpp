// "Mzdy → Absence" as a user works it on a fresh installation: the employee
// written first through "Mzdy → Personalistika", then a sickness typed into
// the line grid, a line without its last day refused with the line selected,
// then written; the employee picked from the list, the rate menu, the month's
// calendar, a bad date, a closed period and the delete of one absence; the
// screen and the firm's rows.
#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include "books/seznamknihy.h"
#include "payroll/formm11.h"
#include "books/sluzbaknihy.h"
#include "payroll/absencesluzba.h"
#include "payroll/formm14.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

QString T14(const char* t) { return QString::fromUtf8(t); }
db::Database& firma14() { return DataModule1->pFIBDBData; }
QStringList radky14(const QString& sql) { return testsupport::radky(firma14(), sql); }
QString d14(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// The employee of the firm, written as a user writes him in "Mzdy → Personalistika".
void zalozPracovnika14(UzivatelskyProgram& program, const QString& nastup = {})
{
    pracovnicitest::Pracovnik p;
    if (!nastup.isEmpty()) p.dalsi = {{"DATNAST", nastup}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p));
    ASSERT_EQ(radky14(QStringLiteral("select CPRACOV, PRIJMENI, cast(UVAZEK as integer) from M020")),
              QStringList{T14("1|Nováková|8")});
    program.odpovedi().clear();
}

void bunka14(TFormM14* f, int r, const char* sloupec, const QString& text)
{
    pracovnicitest::bunka(f, f->GridA22, r, sloupec, text);
}

QString text14(TFormM14* f, int r, const char* sloupec) { return pracovnicitest::textBunky(f, f->GridA22, r, sloupec); }

// The first Monday from the 5th of the payroll month: nine days from it hold
// seven weekdays and no public holiday.
QDate pondeli14()
{
    QDate d(TM001.Rok, TM001.Mes, 5);
    while (d.dayOfWeek() != 1) d = d.addDays(1);
    return d;
}

// The list row of the absence beginning on `od` made current, as a click on it does.
void radekSeznamu14(TFormM14* f, const QDate& od)
{
    TSeznamKnihy* s = f->pFIBDataSet1;
    int r = 0;
    QStringList videno;
    for (s->First(); r < s->RecordCount(); s->Next(), ++r) {
        const QString t = s->FieldText(QStringLiteral("NEMOCOD"));
        if (t == d14(od) || t == od.toString(QStringLiteral("dd.MM.yyyy"))) break;
        videno << t;
    }
    ASSERT_LT(r, s->RecordCount()) << d14(od).toStdString() << " among " << videno.join(',').toStdString();
    QTableView* g = f->DBGrid1;
    UzivatelskyProgram::klikni(g->viewport(), g->visualRect(g->model()->index(r, 0)).center());
    UzivatelskyProgram::zpracujUdalosti();
}

}   // namespace

TEST(Absence, ASicknessIsTypedRefusedWithoutItsLastDayAndWritten)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    zalozPracovnika14(program);
    // the payroll month a fresh installation starts in
    const int obdobi = TM001.ObdobiMzdy;
    ASSERT_EQ(TM001.Mes, 1);
    const QDate po = pondeli14();

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Absence")}));
    TFormM14* f = program.okno<TFormM14>();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->btnF6->isEnabled());   // the sickness papers
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->EditObdobi->text(), QString::number(obdobi));
    testsupport::prepis(f->EditCPracov, QStringLiteral("1"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->EditPrijmeni->text(), T14("Nováková"));
    EXPECT_TRUE(f->EditCPracov->isReadOnly());
    EXPECT_TRUE(f->EditPrijmeni->isReadOnly());
    ASSERT_EQ(f->GridA22->rowCount(), 1);

    bunka14(f, 0, "DRUH", QStringLiteral("e"));
    bunka14(f, 0, "NEMOCOD", d14(po));
    bunka14(f, 0, "NEMOCDO", d14(po.addDays(8)));
    EXPECT_EQ(text14(f, 0, "SAZBA"), QStringLiteral("60,00"));
    EXPECT_EQ(text14(f, 0, "DNUKAL"), QStringLiteral("9"));
    EXPECT_EQ(text14(f, 0, "DNUNEMOC"), QStringLiteral("7"));
    EXPECT_EQ(text14(f, 0, "HOD"), QStringLiteral("56,00"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();

    // letters in the hours: a message, the line as it was
    bunka14(f, 0, "HOD", QStringLiteral("abc"));
    EXPECT_TRUE(program.odpovedi().saw(T14("Chybně zadaná hodnota !")));
    EXPECT_EQ(text14(f, 0, "HOD"), QStringLiteral("56,00"));

    // a second line without its last day is refused with the line selected
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    ASSERT_EQ(f->GridA22->rowCount(), 2);
    bunka14(f, 1, "DRUH", QStringLiteral("X"));
    bunka14(f, 1, "NEMOCOD", d14(po.addDays(14)));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T14("Chybí datum absence do !")});
    EXPECT_EQ(f->GridA22->currentRow(), 1);
    EXPECT_EQ(f->GridA22->currentColumn(), f->sloupec(QStringLiteral("NEMOCDO")));
    EXPECT_EQ(radky14(QStringLiteral("select count(*) from M061")), QStringList{QStringLiteral("0")});

    bunka14(f, 1, "NEMOCDO", d14(po.addDays(15)));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();

    const QString o = QString::number(obdobi);
    EXPECT_EQ(radky14(QStringLiteral("select CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO, SAZBA, DNUKAL,"
                                     " DNUNEMOC, HOD from M061 order by NEMOCOD")),
              (QStringList{QStringLiteral("1|%1|E|%2|%3|60|9|7|56").arg(o, d14(po), d14(po.addDays(8))),
                           QStringLiteral("1|%1|X|%2|%3|0|2|2|0").arg(o, d14(po.addDays(14)), d14(po.addDays(15)))}));
    EXPECT_EQ(radky14(QStringLiteral("select CPRACOV, OBDOBI, TEXT from M071 where TEXT like '%absence%'")),
              QStringList{T14("1|%1|Zápis absence pracovníka Nováková Jana za období 1/%2").arg(o).arg(TM001.Rok)});

    // The next entry starts at once. The same employee again, the answer No:
    // his lines of the month stay, and only a following month is accepted.
    ASSERT_EQ(f->GridA22->rowCount(), 0);
    program.odpovedi().clear();
    program.odpovedi().answer(ui::No);
    // this time by the surname
    UzivatelskyProgram::klikni(f->EditPrijmeni);
    QTest::keyClick(f->EditPrijmeni, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f->EditPrijmeni, Qt::Key_Backspace);
    UzivatelskyProgram::pis(T14("Nováková"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->GridA23->rowCount(), 2);
    ASSERT_EQ(f->GridA22->rowCount(), 1);
    bunka14(f, 0, "DRUH", QStringLiteral("E"));
    bunka14(f, 0, "NEMOCOD", d14(QDate(TM001.Rok, 1, 30)));
    bunka14(f, 0, "NEMOCDO", d14(QDate(TM001.Rok, 1, 31)));
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(),
              (QStringList{T14("Opravit nebo doplnit absence za aktuální období ?\r(NE umožní zadat absence pro následující období)"),
                           T14("Můžete zapisovat absence pouze pro následující období !"),
                           T14("Můžete zapisovat absence pouze pro následující období !"),
                           T14("Nemůžete zapisovat absenci do aktuálního období !")}));
    EXPECT_EQ(radky14(QStringLiteral("select count(*) from M061")), QStringList{QStringLiteral("2")});

    // a Monday and Tuesday of the next month
    QDate unor(TM001.Rok, 2, 1);
    while (unor.dayOfWeek() != 1) unor = unor.addDays(1);
    bunka14(f, 0, "NEMOCOD", d14(unor));
    bunka14(f, 0, "NEMOCDO", d14(unor.addDays(1)));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString unorObd = QString::number(TM001.Rok * 100 + 2);
    EXPECT_EQ(radky14(QStringLiteral("select OBDOBI, DRUH, NEMOCOD, SAZBA, HOD from M061 where OBDOBI = ") + unorObd),
              QStringList{QStringLiteral("%1|E|%2|60|16").arg(unorObd, d14(unor))});
    EXPECT_EQ(radky14(QStringLiteral("select count(*) from M061 where OBDOBI = ") + o), QStringList{QStringLiteral("2")});
}

// The employee picked from the list when his number is not known, the
// month's calendar with its public holidays, a date that does not exist, the
// rate menu, an absence of a closed period neither corrected nor deleted, and
// the delete of one absence of the payroll month.
TEST(Absence, ThePickerTheCalendarTheRateMenuAClosedPeriodAndTheDelete)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    zalozPracovnika14(program);
    ASSERT_EQ(TM001.Mes, 1);
    const int rok = TM001.Rok;
    const QDate po = pondeli14();

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Absence")}));
    TFormM14* f = program.okno<TFormM14>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();

    // January: the calendar's counts, its New Year's Day among the holidays
    const QStringList kal = radky14(QStringLiteral("select POCETPRACDNU, POCETVOLNYCHDNU from MC01 where MESIC = 1"));
    ASSERT_EQ(kal.size(), 1);
    const QStringList pv = kal[0].split(QLatin1Char('|'));
    EXPECT_EQ(f->LabelKalendar->text(), T14("Kalendář 1/%1   Prac.dnů %2   So + Ne %3   Svátky %4   Celkem 31")
                                            .arg(rok)
                                            .arg(pv[0], pv[1])
                                            .arg(31 - pv[0].toInt() - pv[1].toInt()));
    EXPECT_GE(31 - pv[0].toInt() - pv[1].toInt(), 1);

    // No employee 9: the picker offers the employees, the user takes the first.
    QStringList nabidnuto;
    testsupport::ModalniSkript skript;
    skript.pak(pracovnicitest::vyber("CPRACOV", {}, &nabidnuto));
    testsupport::prepis(f->EditCPracov, QStringLiteral("9"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(nabidnuto, QStringList{QStringLiteral("1")});
    EXPECT_EQ(f->EditCPracov->text(), QStringLiteral("1"));
    EXPECT_EQ(f->EditPrijmeni->text(), T14("Nováková"));
    EXPECT_EQ(f->EditUvazek->text(), QStringLiteral("8,00"));
    ASSERT_EQ(f->GridA22->rowCount(), 1);

    // 31 April does not exist: a message, the cell empty
    bunka14(f, 0, "DRUH", QStringLiteral("X"));
    bunka14(f, 0, "NEMOCOD", QStringLiteral("31.04.%1").arg(rok));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T14("Chybně zadané datum !")});
    EXPECT_EQ(text14(f, 0, "NEMOCOD"), QString());
    program.odpovedi().clear();

    // Two days of December before: warned, and written into that closed month.
    const QDate prosinec(rok - 1, 12, 18);
    bunka14(f, 0, "NEMOCOD", d14(prosinec));
    bunka14(f, 0, "NEMOCDO", d14(prosinec.addDays(1)));
    const QString varovani = T14("Můžete zapisovat absence pouze z aktuálního období (%1)\ra následujících období !").arg(TM001.ObdobiMzdy);
    EXPECT_EQ(program.odpovedi().texts(), (QStringList{varovani, varovani}));
    EXPECT_EQ(f->EditObdobi->text(), QString::number((rok - 1) * 100 + 12));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();

    // The next entry: the rate left at 60 per cent offers the rate menu; its second item keeps 60.
    testsupport::prepis(f->EditCPracov, QStringLiteral("1"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(f->GridA22->rowCount(), 1);
    bunka14(f, 0, "DRUH", QStringLiteral("E"));
    bunka14(f, 0, "NEMOCOD", d14(po));
    bunka14(f, 0, "NEMOCDO", d14(po.addDays(1)));
    EXPECT_FALSE(f->PopupSazba->isVisible());
    bunka14(f, 0, "SAZBA", QStringLiteral("60"));
    ASSERT_TRUE(f->PopupSazba->isVisible());
    EXPECT_EQ(f->mnuSazba1->text(), T14("Sazba první tři dny     -  0 %  VZ"));
    EXPECT_EQ(f->mnuSazba2->text(), T14("Sazba 4.den - 14.den - 60 %  VZ"));
    QTest::mouseClick(f->PopupSazba, Qt::LeftButton, {}, f->PopupSazba->actionGeometry(f->mnuSazba2).center());
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->PopupSazba->isVisible());
    EXPECT_EQ(text14(f, 0, "SAZBA"), QStringLiteral("60,00"));
    EXPECT_EQ(text14(f, 0, "HOD"), QStringLiteral("16,00"));
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(radky14(QStringLiteral("select OBDOBI, DRUH, NEMOCOD from M061 order by NEMOCOD")),
              (QStringList{QStringLiteral("%1|X|%2").arg((rok - 1) * 100 + 12).arg(d14(prosinec)),
                           QStringLiteral("%1|E|%2").arg(TM001.ObdobiMzdy).arg(d14(po))}));

    // The entry that started next is left; the list.
    UzivatelskyProgram::klikni(f->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    program.odpovedi().clear();
    EXPECT_FALSE(f->bF2);

    // The list holds the payroll month; "Všechno" shows December too, which
    // is neither corrected nor deleted.
    EXPECT_TRUE(f->rbObdobiMes->isChecked());
    EXPECT_EQ(f->pFIBDataSet1->RecordCount(), 1);
    UzivatelskyProgram::klikni(f->rbObdobiVse);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->pFIBDataSet1->RecordCount(), 2);
    radekSeznamu14(f, prosinec);
    UzivatelskyProgram::klikni(f->btnOpravit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF9);
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(f->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(),
              (QStringList{T14("Nemůžete opravovat absence z uzavřených období !"),
                           T14("Absence je mimo aktuální období zpracování mezd !\rZvolenou absenci není dovoleno zrušit !")}));
    EXPECT_EQ(radky14(QStringLiteral("select count(*) from M061")), QStringList{QStringLiteral("2")});

    // The absence of the payroll month is deleted after the question.
    program.odpovedi().clear();
    radekSeznamu14(f, po);
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(f->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(),
              (QStringList{T14("Opravdu zrušit absenci ?"), T14("Požadovaná absence byla zrušena !")}));
    EXPECT_EQ(radky14(QStringLiteral("select DRUH from M061")), QStringList{QStringLiteral("X")});
    EXPECT_EQ(radky14(QStringLiteral("select TEXT from M071 where TEXT like 'Zrušena%'")),
              QStringList{T14("Zrušena absence pracovníka Nováková Jana za období %1 - %2").arg(d14(po), d14(po.addDays(1)))});
}

// While the entry is typed another workstation writes the employee's month.
// The write is refused with a message; the other workstation's line stays
// whole and nothing of this entry is stored.
TEST(Absence, AnEntryOvertakenByAnotherWorkstationIsRefused)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    zalozPracovnika14(program);
    const int obdobi = TM001.ObdobiMzdy;
    const QDate po = pondeli14();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Absence")}));
    TFormM14* f = program.okno<TFormM14>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    testsupport::prepis(f->EditCPracov, QStringLiteral("1"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    bunka14(f, 0, "DRUH", QStringLiteral("E"));
    bunka14(f, 0, "NEMOCOD", d14(po));
    bunka14(f, 0, "NEMOCDO", d14(po.addDays(1)));

    {   // the other workstation, on its own connection's transaction
        db::Transaction tr(firma14());
        TTransakceKnihy t{tr};
        const THlavickaAbsence h = AbsenceSluzba::Pracovnik(tr, 1, obdobi);
        TRadekAbsence x;
        x.a.Druh = QStringLiteral("X");
        x.a.NemocOd = po.addDays(14);
        x.a.NemocDo = po.addDays(15);
        AbsenceSluzba::Zapis(t, h, {x}, true, 2);
        tr.commit();
    }
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    const QStringList zpravy = program.odpovedi().texts();
    ASSERT_EQ(zpravy.size(), 1) << zpravy.join('|').toStdString();
    EXPECT_TRUE(zpravy[0].startsWith(T14("Absence pracovníka za toto období mezitím změnilo jiné pracoviště !")))
        << zpravy[0].toStdString();
    EXPECT_TRUE(f->bF2);   // the entry stays open
    EXPECT_EQ(radky14(QStringLiteral("select DRUH, NEMOCOD from M061")),
              QStringList{QStringLiteral("X|%1").arg(d14(po.addDays(14)))});
    EXPECT_EQ(radky14(QStringLiteral("select count(*) from M071 where TEXT like '%absence%'")), QStringList{QStringLiteral("1")});
}

// The employee's start and centre in the header, the current line's values in
// "Výpočet", and values copied with F4 from the line left last or, after
// Insert, from the line above; a filled value only with the user's consent.
TEST(Absence, TheHeaderTheCurrentLinesValuesAndCopyingFromTheLineAbove)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_GT(TM001.Rok, 0);
    const QString nastup = QStringLiteral("02.01.%1").arg(TM001.Rok);
    zalozPracovnika14(program, nastup);
    const QDate po = pondeli14();

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Absence")}));
    TFormM14* f = program.okno<TFormM14>();
    ASSERT_TRUE(f);
    // Esc in the employee number of an entry without lines leaves it
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2);
    UzivatelskyProgram::klikni(f->EditCPracov);
    UzivatelskyProgram::klavesa(Qt::Key_Escape);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF2);
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    testsupport::prepis(f->EditCPracov, QStringLiteral("1"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->EditDatNast->text(), nastup);
    EXPECT_EQ(QStringList{f->EditStred->text()}, radky14(QStringLiteral("select trim(coalesce(STRED, '')) from M020")));
    EXPECT_TRUE(f->EditDatNast->isReadOnly());

    // a kind that is none opens the list of kinds in their order; E is taken
    {
        QStringList nabidnuto;
        testsupport::ModalniSkript skript;
        skript.pak(pracovnicitest::vyber("DRUH", QStringLiteral("E"), &nabidnuto));
        bunka14(f, 0, "DRUH", QStringLiteral("q"));
        EXPECT_EQ(nabidnuto.join(QString()), QStringLiteral("ABCDEFGHIJKLX"));
    }
    EXPECT_EQ(text14(f, 0, "DRUH"), QStringLiteral("E"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    bunka14(f, 0, "NEMOCOD", d14(po));
    bunka14(f, 0, "NEMOCDO", d14(po.addDays(8)));
    // Enter took the cursor on to the rate, the next column that takes typing
    EXPECT_EQ(f->GridA22->currentColumn(), f->sloupec(QStringLiteral("SAZBA")));
    EXPECT_EQ(QStringList{f->EditTextAbsence->text()}, radky14(QStringLiteral("select TEXT from MS04 where DRUH = 'E'")));
    EXPECT_TRUE(f->EditSazbaKoef->text().startsWith(QStringLiteral("60,00  /  "))) << f->EditSazbaKoef->text().toStdString();
    EXPECT_EQ(f->EditDnuKal->text(), QStringLiteral("9"));
    EXPECT_EQ(f->EditDnuVol->text(), QStringLiteral("2"));
    EXPECT_EQ(f->EditDnuNemoc->text(), QStringLiteral("7"));
    EXPECT_EQ(f->EditHod->text(), QStringLiteral("56,00"));

    // a second line: F4 takes the first line's kind and last day
    QTableWidget* g = f->GridA22;
    auto klikni = [g, f](int r, const char* sloupec) {
        const int c = f->sloupec(QLatin1String(sloupec));
        g->scrollToItem(g->item(r, c));
        UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(r, c)).center());
        UzivatelskyProgram::zpracujUdalosti();
    };
    klikni(0, "DRUH");
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_TRUE(f->EditTextAbsence->text().isEmpty());
    klikni(1, "DRUH");
    UzivatelskyProgram::klavesa(Qt::Key_F4);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(text14(f, 1, "DRUH"), QStringLiteral("E"));
    klikni(1, "NEMOCOD");
    UzivatelskyProgram::klavesa(Qt::Key_F4);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(text14(f, 1, "NEMOCOD"), po.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // a derived column is not copied into
    klikni(1, "DNUKAL");
    const QString dnuKal = text14(f, 1, "DNUKAL");
    UzivatelskyProgram::klavesa(Qt::Key_F4);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(text14(f, 1, "DNUKAL"), dnuKal);

    // the first line ends sooner; a third line with a later last day is left
    // for the second, whose Insert takes the line above instead
    bunka14(f, 0, "NEMOCDO", d14(po.addDays(3)));
    klikni(1, "DRUH");
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    ASSERT_EQ(g->rowCount(), 3);
    bunka14(f, 2, "NEMOCDO", d14(po.addDays(20)));
    klikni(1, "NEMOCDO");
    UzivatelskyProgram::klavesa(Qt::Key_Insert);
    UzivatelskyProgram::klavesa(Qt::Key_F4);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(text14(f, 1, "NEMOCDO"), po.addDays(3).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(f->EditDnuKal->text(), QStringLiteral("4"));
    // a filled value: the user is asked, No keeps it
    program.odpovedi().clear();
    program.odpovedi().answer(ui::No);
    bunka14(f, 1, "NEMOCOD", d14(po.addDays(1)));
    klikni(1, "NEMOCOD");
    UzivatelskyProgram::klavesa(Qt::Key_F4);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T14("Přepsat hodnotu \"%1\" ?").arg(po.addDays(1).toString(QStringLiteral("dd.MM.yyyy")))});
    EXPECT_EQ(text14(f, 1, "NEMOCOD"), po.addDays(1).toString(QStringLiteral("dd.MM.yyyy")));
    // the sums of the lines
    EXPECT_TRUE(f->LabelSoucty->text().startsWith(T14("Celkem   Kal.dnů ")));
    EXPECT_EQ(f->LabelSoucty->text().section(T14("Prac.dnů "), 1).section(QLatin1Char(' '), 0, 0),
              QString::number(text14(f, 0, "DNUNEMOC").toInt() + text14(f, 1, "DNUNEMOC").toInt()
                              + text14(f, 2, "DNUNEMOC").toInt()));
    // the current line's values follow the line chosen
    klikni(0, "DRUH");
    EXPECT_EQ(f->EditDnuKal->text(), QStringLiteral("4"));
    // Enter past the last column of the last line starts a new line at its kind
    klikni(2, "POZNAMKA");
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(g->rowCount(), 4);
    EXPECT_EQ(g->currentRow(), 3);
    EXPECT_EQ(g->currentColumn(), f->sloupec(QStringLiteral("DRUH")));

    // a sickness from 1 July 2019 keeps the rate typed, one from the 2nd gets 60 per cent
    bunka14(f, 3, "DRUH", QStringLiteral("E"));
    bunka14(f, 3, "SAZBA", QStringLiteral("25"));
    bunka14(f, 3, "NEMOCOD", QStringLiteral("01.07.2019"));
    EXPECT_EQ(text14(f, 3, "SAZBA"), QStringLiteral("25,00"));
    bunka14(f, 3, "NEMOCOD", QStringLiteral("02.07.2019"));
    EXPECT_EQ(text14(f, 3, "SAZBA"), QStringLiteral("60,00"));
    EXPECT_EQ(radky14(QStringLiteral("select count(*) from M061")), QStringList{QStringLiteral("0")});
}
