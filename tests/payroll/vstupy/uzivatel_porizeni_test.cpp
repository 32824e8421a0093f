// "Mzdy → Pořízení mezd" as a user works it from a fresh first start: the
// employee made in "Mzdy → Personalistika", the wage entry switched on and its
// month set in the payroll settings, then an item of the firm's monthly wage
// type typed into the line grid with its amount computed, a line without its
// wage type refused, written, and the document corrected with F9; the screen
// and the firm's rows.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QFile>
#include "payroll/formm01_parametry.h"
#include "payroll/formm11.h"
#include "payroll/formm13.h"
#include "payroll/porizenisluzba.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "support/fixtures.h"
#include "payroll/cislamezd.h"
#include "shared/startup/formh02.h"
#include <QButtonGroup>

using testsupport::UzivatelskyProgram;

namespace {

QString T13(const char* t) { return QString::fromUtf8(t); }

void bunka13(TFormM13* f, int r, const char* sloupec, const QString& text)
{
    pracovnicitest::bunka(f, f->GridA13, r, sloupec, text);
}

// The cell's text without the thousands separators.
QString text13(TFormM13* f, int r, const char* sloupec)
{
    QString t = pracovnicitest::textBunky(f, f->GridA13, r, sloupec);
    for (QChar c : {QChar(0x00A0), QChar(0x202F), QChar(u' ')}) t.remove(c);
    return t;
}

using pracovnicitest::napis;

QAction* prikaz13(const char* jmeno)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = w->findChild<QAction*>(QLatin1String(jmeno))) return a;
    return nullptr;
}

// The employee as the personnel window takes him: name, start, birth number, monthly wage.
void zalozPracovnika(UzivatelskyProgram& program)
{
    pracovnicitest::Pracovnik p;
    p.uvazek.clear();
    p.dalsi = {{"DATNAST", QStringLiteral("15.01.") + TH002.Rok.str()}};
    p.mzda = {{"MESMZDA", QStringLiteral("32000")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->bF2);
}

// The wage entry switched on and its month set to July, as the settings window takes them.
void nastavPorizeni(UzivatelskyProgram& program)
{
    testsupport::ModalniSkript skript;
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TNastaveniMezd*>(w);
        ASSERT_TRUE(d);
        auto* vypVyk = qobject_cast<QLineEdit*>(d->editSloupce('1', QStringLiteral("VYPVYK")));
        ASSERT_TRUE(vypVyk);
        testsupport::zalozka(d->PageControl1, T13("Základní"));
        testsupport::prepis(vypVyk, QStringLiteral("A"));
        testsupport::zalozka(d->PageControl1, T13("Pořízení mezd"));
        auto* mesP = qobject_cast<QLineEdit*>(d->editSloupce('2', QStringLiteral("MESP")));
        ASSERT_TRUE(mesP);
        testsupport::prepis(mesP, QStringLiteral("7"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T13("Nastavení parametrů")}));
}

QString bez13(QString t)
{
    for (QChar c : {QChar(0x00A0), QChar(0x202F), QChar(u' ')}) t.remove(c);
    return t;
}

// The side panel, the employee's rates and holiday, the month's absences, a
// holiday item over the balance and a correction without the right, on the
// written July document of Nováková.
void testyDruheCasti13(UzivatelskyProgram& program, TFormM13* f, int rok)
{
    db::Database& d = DataModule1->pFIBDBData;
    // one employee's calculation from the entry
    ASSERT_TRUE(f->btnVypocetMzdy);
    EXPECT_TRUE(f->btnVypocetMzdy->isEnabled());
    // the list's period: the entry month, its year, everything
    ASSERT_TRUE(f->obdobiP);
    EXPECT_EQ(f->obdobiP->button(0)->text(), T13("Měsíc - 7"));
    EXPECT_EQ(f->obdobiP->button(1)->text(), T13("Rok - %1").arg(rok));
    const int radkuCervence = f->pFIBDataSet1->RecordCount();
    EXPECT_GT(radkuCervence, 0);
    // August holds no items: its month shows none, its year all
    program.odpovedi().answer(ui::Yes);
    f->mnuF8A11->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->obdobiP->button(0)->text(), T13("Měsíc - 8"));
    EXPECT_EQ(f->pFIBDataSet1->RecordCount(), 0);
    UzivatelskyProgram::klikni(f->obdobiP->button(1));
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->pFIBDataSet1->RecordCount(), radkuCervence);
    UzivatelskyProgram::klikni(f->obdobiP->button(2));
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->pFIBDataSet1->RecordCount(), radkuCervence);
    UzivatelskyProgram::klikni(f->obdobiP->button(0));
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->pFIBDataSet1->RecordCount(), 0);
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    f->mnuF8A12->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->pFIBDataSet1->RecordCount(), radkuCervence);

    // F9: the rates and the holiday of the employee, the month without absences
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnOpravit);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF9) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(bez13(f->EditMesMzda->text()), QStringLiteral("32000,00"));
    EXPECT_EQ(f->GridAbsence->rowCount(), 0);
    EXPECT_TRUE(f->LabelNapocet->text().contains(T13("Dny nemoci 0"))) << f->LabelNapocet->text().toStdString();
    const QStringList dov = testsupport::radky(d, QStringLiteral("select coalesce(DOVNAROKHOD, 0) + coalesce(DOVZUSTMRHOD, 0)"
                                                                 " - coalesce(DOVCERPHOD, 0) from M020 where CPRACOV = 1"));
    ASSERT_EQ(dov.size(), 1);
    const Currency zustatek = *Currency::parse(dov[0]);
    EXPECT_EQ(bez13(f->EditDovZustHod->text()), bez13(TextCastkyMezd(zustatek, 2)));
    EXPECT_EQ(bez13(f->EditDovCerpMesHod->text()), QStringLiteral("0,00"));
    // a holiday item of eight hours more than the balance warns and keeps its hours
    // a new line below the last
    {
        QTableWidget* g = f->GridA13;
        ASSERT_EQ(g->rowCount(), 2);
        UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(1, 0)).center());
        UzivatelskyProgram::zpracujUdalosti();
    }
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    ASSERT_EQ(f->GridA13->rowCount(), 3);
    const int r = f->GridA13->rowCount() - 1;
    bunka13(f, r, "DRUHMZD", QStringLiteral("140"));
    const Currency hodiny = zustatek + Currency::fromInt(8);
    program.odpovedi().clear();
    bunka13(f, r, "HODVP", TextCastkyMezd(hodiny, 2));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T13("POZOR ! Zůstatek dovolené je menší než zadané hodiny !")});
    EXPECT_EQ(bez13(f->EditDovCerpMesHod->text()), bez13(TextCastkyMezd(hodiny, 2)));
    EXPECT_EQ(bez13(f->EditDovZustHod->text()), QStringLiteral("-8,00"));
    EXPECT_TRUE(f->EditDovZustHod->property("zaporny").toBool());
    // cancelled: the document stays as written
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(f->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF9);
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select count(*) from M140")), QStringList{QStringLiteral("2")});

    // a new entry by her surname: her month is entered, so it becomes its correction
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2);
    EXPECT_FALSE(f->EditPrijmeni->isReadOnly());
    napis(f->EditPrijmeni, T13("Nováková"));
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(f->bF9);
    EXPECT_EQ(f->EditCPracov->text(), QStringLiteral("1"));
    EXPECT_EQ(f->GridA13->rowCount(), 2);
    EXPECT_TRUE(f->EditPrijmeni->isReadOnly());
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(f->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF9);

    // Esc in the employee number of a new entry without items leaves it
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2);
    UzivatelskyProgram::klikni(f->EditCPracov);
    UzivatelskyProgram::klavesa(Qt::Key_Escape);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF2);

    // without the right to correct the book, F9 says so before anything else
    testsupport::proved(program.instalace().sysDb(),
                        QStringLiteral("update or insert into H012 (CU, TABULKA, KOD, PRAVO) values (0, 'M140', 'F9', 'N') "
                                       "matching (CU, TABULKA, KOD)"));
    FormH02->pripravDotazy();
    FormH02->NactiVzorPrav();
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnOpravit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T13("Nemáte oprávnění pro opravy !")});
    EXPECT_FALSE(f->bF9);
}

}   // namespace

TEST(PorizeniMezd, AMonthlyWageIsTypedRefusedWithoutItsTypeWrittenAndCorrected)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    // A fresh installation keeps the wage entry off.
    QAction* prikaz = prikaz13("mnuPorizeniMezd");
    ASSERT_TRUE(prikaz);
    EXPECT_FALSE(prikaz->isEnabled());
    zalozPracovnika(program);
    nastavPorizeni(program);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prikaz->isEnabled());
    const int rok = TH002.Rok.str().toInt();
    EXPECT_EQ(TM002.ObdobiP, rok * 100 + 7);
    program.odpovedi().clear();
    // the firm's calendar of July: the 5th and the 6th are holidays
    int pracDnu = 0, svatku = 0, volnych = 0;
    for (int den = 1; den <= 31; ++den) {
        const QDate dd(rok, 7, den);
        if (dd.dayOfWeek() > 5) ++volnych;
        else if (den == 5 || den == 6) ++svatku;
        else ++pracDnu;
    }
    // she starts on 15 January, the payroll month: the days from the 15th count
    int pracLedna = 0;
    for (int den = 15; den <= 31; ++den)
        if (QDate(rok, 1, den).dayOfWeek() <= 5) ++pracLedna;
    const QString sRok = QString::number(rok);

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T13("Pořízení mezd")}));
    TFormM13* f = program.okno<TFormM13>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->btnF6->isEnabled());   // the prints come with their dialogs
    EXPECT_EQ(f->LabelObdobiP->text(), T13("Období pořízení 7/") + sRok);
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->EditObdobi->text(), sRok + QStringLiteral("07"));
    // the number the document would get now, from the firm's series of the year
    EXPECT_EQ(f->EditDoklad->text(), sRok + QStringLiteral("0001"));
    // the internal amounts only when the workstation enters them
    EXPECT_TRUE(f->GridA13->isColumnHidden(f->sloupec(QStringLiteral("KCVNITROPOD"))));
    EXPECT_EQ(f->LabelKalendar->text(),
              T13("Prac.dnů %1   Svátky %2   Volných %3   Celkem 31").arg(pracDnu).arg(svatku).arg(volnych));
    // an employee number that is none opens the list of employees
    {
        QStringList nabidnuto;
        testsupport::ModalniSkript skript;
        skript.pak(pracovnicitest::vyber("CPRACOV", QStringLiteral("1"), &nabidnuto));
        testsupport::prepis(f->EditCPracov, QStringLiteral("9"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(nabidnuto, QStringList{QStringLiteral("1")});
    }
    EXPECT_EQ(f->EditCPracov->text(), QStringLiteral("1"));
    EXPECT_EQ(f->EditPrijmeni->text(), T13("Nováková"));
    ASSERT_EQ(f->GridA13->rowCount(), 1);
    EXPECT_EQ(f->LabelNastup->text(), T13("Nástup    :15.01.") + sRok);

    // the firm's monthly wage type takes the employee's monthly wage; 10 of
    // the month's days without the weekends give its share, 8 hours a day
    ASSERT_EQ(pracDnu + svatku, 23) << "the figures below are for a July of 23 weekdays";
    bunka13(f, 0, "DRUHMZD", QStringLiteral("100"));
    EXPECT_EQ(text13(f, 0, "SAZBAMZD"), QStringLiteral("32000,0000"));
    EXPECT_EQ(f->GridA13->item(0, f->sloupec("NAZEVDRUHMZD"))->text(), T13("Měsíční mzda"));
    EXPECT_FALSE(f->GridA13->item(0, f->sloupec("NAZEVDRUHMZD"))->flags() & Qt::ItemIsEditable);
    bunka13(f, 0, "DNYVP", QStringLiteral("10"));
    EXPECT_EQ(f->GridA13->currentColumn(), f->sloupec("HODVP"));   // Enter moves on
    EXPECT_EQ(text13(f, 0, "KCMZDY"), QStringLiteral("13913,04"));
    EXPECT_EQ(text13(f, 0, "HODVP"), QStringLiteral("80,00"));
    // the fund: 17 days and 8 hours of each working day from the 15th
    EXPECT_TRUE(f->LabelNapocet->text().contains(T13("Fond dní 17   Fond hodin %1,00").arg(8 * pracLedna)))
        << f->LabelNapocet->text().toStdString();
    // letters in the days and in the hours: a message, the line as it was
    bunka13(f, 0, "DNYVP", QStringLiteral("abc"));
    bunka13(f, 0, "HODVP", QStringLiteral("8h"));
    EXPECT_EQ(program.odpovedi().texts(), (QStringList{T13("Chybně zadaná hodnota !"), T13("Chybně zadaná hodnota !")}));
    EXPECT_EQ(text13(f, 0, "DNYVP"), QStringLiteral("10,00"));
    EXPECT_EQ(text13(f, 0, "HODVP"), QStringLiteral("80,00"));

    // 31 April is no date: a message, the document's date stays the month's last day
    program.odpovedi().clear();
    napis(f->EditDatum, QStringLiteral("31.04.") + sRok);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T13("Chybně zadané datum !")});
    EXPECT_EQ(f->EditDatum->text(), QStringLiteral("31.07.") + sRok);
    program.odpovedi().clear();
    // a good date confirmed with Enter goes on to the items
    UzivatelskyProgram::klikni(f->EditDatum);
    QTest::keyClick(f->EditDatum, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f->EditDatum, Qt::Key_Backspace);
    UzivatelskyProgram::pis(QStringLiteral("30.07.") + sRok);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(f->GridA13->hasFocus());
    EXPECT_EQ(f->EditDatum->text(), QStringLiteral("30.07.") + sRok);
    napis(f->EditDatum, QStringLiteral("31.07.") + sRok);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();

    // a second line with hours but no wage type is refused with the line selected
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    ASSERT_EQ(f->GridA13->rowCount(), 2);
    bunka13(f, 1, "HODVP", QStringLiteral("8"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T13("Chybí druh mzdy !")});
    EXPECT_EQ(f->GridA13->currentRow(), 1);
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select count(*) from M140")), QStringList{QStringLiteral("0")});

    // the firm's overtime surcharge: a quarter of the average, which she has not
    // yet, so of the probable earnings (30 000 over the month's 172,5 hours),
    // picked from the firm's wage types, which a code that is none opens
    {
        QStringList nabidnuto;
        testsupport::ModalniSkript skript;
        skript.pak(pracovnicitest::vyber("DRUHMZD", QStringLiteral("201"), &nabidnuto));
        bunka13(f, 1, "DRUHMZD", QStringLiteral("2"));
        EXPECT_EQ(nabidnuto, (QStringList{"100", "110", "140", "141", "142", "201", "202", "203", "204", "300", "310"}));
    }
    EXPECT_EQ(text13(f, 1, "DRUHMZD"), QStringLiteral("201"));
    EXPECT_EQ(text13(f, 1, "SAZBAMZD"), QStringLiteral("43,4800"));
    bunka13(f, 1, "DRUHMZD", QStringLiteral("100"));
    bunka13(f, 1, "DNYVP", QStringLiteral("2"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();

    // the document's number comes from the firm's series of the year
    const QString doklad = sRok + QStringLiteral("0001");
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select DOKLAD, OBDOBI, DATUM, CPRACOV, DRUHMZD, SAZBAMZD, DNYVP, HODVP, KCMZDY"
                                                   " from M140 order by ID")).join(QLatin1Char('/')).toStdString(),
              (QStringList{doklad + QStringLiteral("|") + sRok + QStringLiteral("07|31.07.") + sRok + QStringLiteral("|1|100|32000|10|80|13913.04"),
                           doklad + QStringLiteral("|") + sRok + QStringLiteral("07|31.07.") + sRok + QStringLiteral("|1|100|32000|2|16|2782.61")}).join(QLatin1Char('/')).toStdString());
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select CPRACOV, OBDOBI, TEXT from M071 where TEXT like '%mzdy%'")),
              QStringList{QStringLiteral("1|") + sRok + T13("07|Zápis pořízení mzdy pracovníka Nováková Jana za období 7/") + sRok});

    // F9 on the written document: its second line becomes three days
    if (f->bF2) UzivatelskyProgram::klikni(f->btnZrusit);   // the next entry began at once
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_FALSE(f->bF2);
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnOpravit);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF9) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(f->GridA13->rowCount(), 2);
    EXPECT_EQ(text13(f, 1, "KCMZDY"), QStringLiteral("2782,61"));
    bunka13(f, 1, "DNYVP", QStringLiteral("3"));
    EXPECT_EQ(text13(f, 1, "KCMZDY"), QStringLiteral("4173,91"));
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select DOKLAD, DNYVP, HODVP, KCMZDY from M140 order by ID")),
              (QStringList{doklad + QStringLiteral("|10|80|13913.04"), doklad + QStringLiteral("|3|24|4173.91")}));
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select TEXT from M071 where TEXT like '%mzdy%' order by DATUM")),
              (QStringList{T13("Zápis pořízení mzdy pracovníka Nováková Jana za období 7/") + sRok,
                           T13("Oprava pořízení mzdy pracovníka Nováková Jana za období 7/") + sRok}));

    // the entry period closed with Ctrl-F8 "Uzávěrka…": August, then back to July
    ASSERT_FALSE(f->bF9);
    if (f->bF2) UzivatelskyProgram::klikni(f->btnZrusit);
    ASSERT_TRUE(f->mnuF8A11 && f->mnuF8A12);
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    f->mnuF8A11->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T13("Opravdu uzavřít období ") + sRok + T13("07 ?")});
    EXPECT_EQ(TM002.ObdobiP, rok * 100 + 8);
    EXPECT_EQ(f->LabelObdobiP->text(), T13("Období pořízení 8/") + sRok);
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select MESP from M002 where CU = :P1"), {int(TH002.LanCisloPC)}),
              QStringList{QStringLiteral("8")});
    // July's document is no longer corrected
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnOpravit);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T13("Je povoleno opravovat doklady pouze z aktuálního období !")});
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    f->mnuF8A12->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(TM002.ObdobiP, rok * 100 + 7);
    EXPECT_EQ(f->LabelObdobiP->text(), T13("Období pořízení 7/") + sRok);
    // July's items written for other programs: one line of 19 fields each, the file proposed by the period
    {
        QTemporaryDir vystup;
        const QString soubor = vystup.filePath(QStringLiteral("M140") + sRok.mid(2) + QStringLiteral("07.TXT"));
        program.odpovedi().clear();
        program.odpovedi().answerFile(soubor);
        ASSERT_TRUE(f->mnuF8A21);
        f->mnuF8A21->trigger();
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(program.odpovedi().texts(), (QStringList{T13("Výstup dat pořízených mezd"),   // the save dialog
                                                           T13("Soubor dat pořízení mezd byl uložen do\r") + soubor + QStringLiteral(" !")}));
        QFile fv(soubor);
        ASSERT_TRUE(fv.open(QIODevice::ReadOnly));
        const QList<QByteArray> radky = fv.readAll().split('\n');
        const int polozek = testsupport::radky(d, QStringLiteral("select count(*) from M140 where Obdobi = :P1"), {rok * 100 + 7}).value(0).toInt();
        ASSERT_GT(polozek, 0);
        ASSERT_EQ(radky.size(), polozek + 1);   // the last line ends with CR LF too
        for (int i = 0; i < polozek; ++i) {
            EXPECT_TRUE(radky[i].endsWith('\r')) << radky[i].toStdString();
            EXPECT_EQ(radky[i].count(','), 18) << radky[i].toStdString();
            EXPECT_EQ(radky[i].split(',').value(4), QByteArray::number(rok * 100 + 7)) << radky[i].toStdString();
        }
    }
    testyDruheCasti13(program, f, rok);
}

// An employee who starts on 1 January 2026, the payroll month: the fund of
// the month counts his working days from his start, and 1 January, a public
// holiday, is none of them (21 days of 8 hours, 168 hours).
TEST(PorizeniMezd, TheFundOfJanuaryLeavesOutNewYearsDay)
{
    UzivatelskyProgram program;
    ASSERT_EQ(TM001.ObdobiMzdy, 202601);
    pracovnicitest::Pracovnik p;
    p.uvazek.clear();
    p.dalsi = {{"DATNAST", QStringLiteral("01.01.2026")}};
    p.mzda = {{"MESMZDA", QStringLiteral("32000")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p));
    nastavPorizeni(program);
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T13("Pořízení mezd")}));
    TFormM13* f = program.okno<TFormM13>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    testsupport::prepis(f->EditCPracov, QStringLiteral("1"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(f->EditPrijmeni->text(), T13("Nováková"));
    EXPECT_EQ(f->LabelNastup->text(), T13("Nástup    :01.01.2026"));
    bunka13(f, 0, "DRUHMZD", QStringLiteral("100"));
    bunka13(f, 0, "DNYVP", QStringLiteral("21"));
    EXPECT_TRUE(f->LabelNapocet->text().contains(T13("Fond dní 31   Fond hodin 168,00"))) << f->LabelNapocet->text().toStdString();
    EXPECT_FALSE(f->LabelNapocet->text().contains(T13("Rozdíl"))) << f->LabelNapocet->text().toStdString();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
}

// The largest rate an amount takes (fourteen digits) times absurd days: the
// item's amount, and then the total of two items of some 5 × 10^14 each, would
// pass the range of an amount. Each is refused with its message, the line
// stays as it was (no wrapped sign on the screen), and what is written is
// what the screen shows.
TEST(PorizeniMezd, AnAmountOrATotalBeyondTheRangeIsRefusedAndTheLineStaysAsItWas)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    ASSERT_NO_FATAL_FAILURE(zalozPracovnika(program));
    nastavPorizeni(program);
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T13("Pořízení mezd")}));
    TFormM13* f = program.okno<TFormM13>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    testsupport::prepis(f->EditCPracov, QStringLiteral("1"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(f->EditPrijmeni->text(), T13("Nováková"));
    const QString rekord = QStringLiteral("99999999999999");
    bunka13(f, 0, "DRUHMZD", QStringLiteral("100"));
    bunka13(f, 0, "SAZBAMZD", rekord);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString dny0 = text13(f, 0, "DNYVP"), kc0 = text13(f, 0, "KCMZDY");

    // the item's own amount: 10^14 × 99 999 days over the month's working days
    bunka13(f, 0, "DNYVP", QStringLiteral("99999"));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{PorizeniSluzba::textVelkaCastkaPolozky});
    EXPECT_EQ(text13(f, 0, "DNYVP"), dny0);
    EXPECT_EQ(text13(f, 0, "KCMZDY"), kc0);

    // 115 days: 5 to 6.4 × 10^14, in range; a second such line is not
    program.odpovedi().clear();
    bunka13(f, 0, "DNYVP", QStringLiteral("115"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString kcPrvni = text13(f, 0, "KCMZDY");
    EXPECT_GE(kcPrvni.size(), 18) << kcPrvni.toStdString();   // fifteen digits, the comma and hellers
    f->GridA13->setFocus();
    f->GridA13->setCurrentCell(0, f->sloupec("DNYVP"));
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(f->GridA13->rowCount(), 2);
    bunka13(f, 1, "DRUHMZD", QStringLiteral("100"));
    bunka13(f, 1, "SAZBAMZD", rekord);
    const QString dny1 = text13(f, 1, "DNYVP"), kc1 = text13(f, 1, "KCMZDY");
    program.odpovedi().clear();
    bunka13(f, 1, "DNYVP", QStringLiteral("115"));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{PorizeniSluzba::textVelkySoucetMezd});
    EXPECT_EQ(text13(f, 1, "DNYVP"), dny1);
    EXPECT_EQ(text13(f, 1, "KCMZDY"), kc1);
    EXPECT_FALSE(f->LabelNapocet->text().contains(T13("Kč -"))) << f->LabelNapocet->text().toStdString();
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select count(*) from M140")), QStringList{QStringLiteral("0")});

    // written: the lines the screen shows
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    auto zapsano = [](QString t) {
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
        return t;
    };
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select DNYVP, KCMZDY from M140 order by ID")),
              (QStringList{QStringLiteral("115|") + zapsano(kcPrvni), zapsano(dny1) + QLatin1Char('|') + zapsano(kc1)}));
}
