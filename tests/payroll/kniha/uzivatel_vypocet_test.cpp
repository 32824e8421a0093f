// "Mzdy → Výpočet mezd" as a user works it on a fresh installation: the
// employee written first through "Mzdy → Personalistika" (30 000 a month,
// the taxpayer's credit claimed), then F2 on his row, bad input in a field,
// Ctrl+Enter; a second F2 refused, a correction whose write fails and stays
// open, and the wage cancelled; the screen and the firm's rows.
#include <gtest/gtest.h>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "payroll/cislamezd.h"
#include "payroll/formm11.h"
#include "payroll/formm01.h"
#include "payroll/formm01_parametry.h"
#include "payroll/formm12.h"
#include "payroll/formmdd.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

QString T12(const char* t) { return QString::fromUtf8(t); }
db::Database& firma12() { return DataModule1->pFIBDBData; }
QStringList radky12(const QString& sql) { return testsupport::radky(firma12(), sql); }
Currency Kc12(int64_t k) { return Currency::fromInt(k); }

using pracovnicitest::napis;

// The employee of the firm, written as a user writes him in "Mzdy → Personalistika".
void zalozPracovnika12(UzivatelskyProgram& program)
{
    pracovnicitest::Pracovnik p;
    p.dalsi = {{"DANPROH", QStringLiteral("A")}};
    p.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p));
    ASSERT_EQ(radky12(QStringLiteral("select CPRACOV, PRIJMENI, cast(UVAZEK as integer), cast(MESMZDA as integer), ZSD, DANPROH from M020")),
              QStringList{T12("1|Nováková|8|30000|A|A")});
    program.odpovedi().clear();
}

// The M030 amount columns that hold no value, by the catalogue.
QStringList prazdneCastky12()
{
    const QStringList sloupce = radky12(QStringLiteral(
        "select trim(r.RDB$FIELD_NAME) from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE"
        " where r.RDB$RELATION_NAME = 'M030' and f.RDB$FIELD_TYPE in (7, 8, 16) and f.RDB$FIELD_SCALE < 0"));
    QStringList prazdne;
    for (const QString& s : sloupce)
        if (radky12(QStringLiteral("select count(*) from M030 where %1 is null").arg(s)) != QStringList{QStringLiteral("0")}) prazdne << s;
    return prazdne;
}

}   // namespace

TEST(VypocetMezd, AMonthlyWageIsStartedWrittenRefusedTwiceCorrectedAndCancelled)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    zalozPracovnika12(program);
    ASSERT_EQ(TM001.ObdobiMzdy, 202601);

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->pFIBDataSet1->RecordCount(), 1);
    EXPECT_EQ(f->pFIBDataSet1->FieldText(QStringLiteral("MZDA")), QStringLiteral("N"));
    // the stubs of this window stay disabled
    EXPECT_TRUE(f->btnF6->isEnabled());   // the payslips
    EXPECT_TRUE(f->btnPrumery->isEnabled());   // the averages dialog
    EXPECT_TRUE(f->btnPrikaz->isEnabled());   // the payment order of the wages

    // F2 on the employee's row (a new installation counts the quarter's averages as computed)
    f->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // the record shown (a new one after every load)
    const auto z = [f]() -> const ZaznamMzdy& { return f->Zaznam(); };
    EXPECT_EQ(z().CPracov, 1);
    EXPECT_EQ(z().OdpracKc, Kc12(30000));
    EXPECT_EQ(f->Pole(QStringLiteral("ODPRACKC"))->text(), TextCastkyMezd(Kc12(30000), 2));
    EXPECT_EQ(f->Pole(QStringLiteral("CIMZDA"))->text(), TextCastkyMezd(Kc12(24590), 2));
    EXPECT_TRUE(f->btnExekuce->isEnabled());
    EXPECT_TRUE(f->btnStravenky->isEnabled());
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();

    // letters, then absurd amounts: a message each naming the field as its
    // label does, the record whole
    const struct { const char* text; const char* zprava; } spatne[] = {
        {"abc", "Chybně zadaná hodnota !"},
        {"999999999999", "v poli „Odpracováno Kč“ je mimo rozsah mezd"},
        {"1000000000000000", "Částka 1000000000000000 v poli „Odpracováno Kč“ je mimo povolený rozsah !"}};
    for (const auto& s : spatne) {
        SCOPED_TRACE(s.text);
        testsupport::zalozka(f->PageControlMzda, T12("Hrubá mzda"));
        napis(f->Pole(QStringLiteral("ODPRACKC")), QLatin1String(s.text));
        ASSERT_EQ(program.odpovedi().texts().size(), 1);
        EXPECT_TRUE(program.odpovedi().texts().front().contains(T12(s.zprava))) << program.odpovedi().texts().front().toStdString();
        EXPECT_EQ(z().OdpracKc, Kc12(30000));
        EXPECT_EQ(z().CiMzda, Kc12(24590));
        EXPECT_EQ(f->Pole(QStringLiteral("ODPRACKC"))->text(), TextCastkyMezd(Kc12(30000), 2));
        program.odpovedi().clear();
    }

    // Ctrl+Enter writes the month
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T12("Opravdu zapsat změny ?")});
    EXPECT_FALSE(f->bF2);
    EXPECT_EQ(radky12(QStringLiteral("select CPRACOV, OBDOBI, cast(ODPRACDNY as integer), cast(ODPRAC_HOD as integer),"
                                     " cast(ODPRACKC as integer), cast(HRMZDA as integer), cast(POJSOC as integer),"
                                     " cast(POJZDRPRAC as integer), cast(ZALOHADAN as integer), cast(CIMZDA as integer) from M030")),
              QStringList{QStringLiteral("1|202601|21|168|30000|30000|2130|1350|1930|24590")});
    EXPECT_EQ(prazdneCastky12(), QStringList{});
    EXPECT_EQ(radky12(QStringLiteral("select CPRACOV, OBDOBI, TEXT from M071 where TEXT containing 'mzdy'")),
              QStringList{T12("1|202601|Zápis výpočtu mzdy pracovníka Nováková Jana za období 1/2026")});
    EXPECT_EQ(f->pFIBDataSet1->FieldText(QStringLiteral("MZDA")), QStringLiteral("A"));
    EXPECT_TRUE(f->MaMzdu(0));
    program.odpovedi().clear();

    // the detail page while browsing shows the stored wage
    testsupport::zalozka(f->PageControl1, QStringLiteral("Detail"));
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->Pole(QStringLiteral("CIMZDA"))->text(), TextCastkyMezd(Kc12(24590), 2));
    EXPECT_EQ(f->Pole(QStringLiteral("PRIJMENI"))->text(), T12("Nováková"));
    EXPECT_TRUE(f->Pole(QStringLiteral("ODPRACKC"))->isReadOnly());
    testsupport::zalozka(f->PageControl1, f->PageControl1->tabText(0));

    // a second new wage of the month is refused
    f->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF2);
    EXPECT_TRUE(program.odpovedi().saw(T12("Pracovník již má vypočtenou mzdu !\rProveďte opravu mzdy !")))
        << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    program.odpovedi().clear();

    // a correction whose write fails stays open with what was typed
    f->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF9);
    EXPECT_EQ(z().OdpracKc, Kc12(30000));
    napis(f->Pole(QStringLiteral("OSOBNI")), QStringLiteral("1000"));
    EXPECT_EQ(z().HrMzda, Kc12(31000));
    f->poPraciUkonu = [](TTransakceKnihy&) { throw std::runtime_error("disk full"); };
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().saw(T12("Zápis mzdy se nepovedl !"))) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(f->bF9);
    EXPECT_EQ(f->Pole(QStringLiteral("OSOBNI"))->text(), TextCastkyMezd(Kc12(1000), 2));
    EXPECT_EQ(z().HrMzda, Kc12(31000));
    EXPECT_EQ(radky12(QStringLiteral("select cast(HRMZDA as integer) from M030")), QStringList{QStringLiteral("30000")});
    program.odpovedi().clear();
    // written again once the disk has room: the correction's row and history
    f->poPraciUkonu = nullptr;
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF9);
    EXPECT_EQ(radky12(QStringLiteral("select cast(OSOBNI as integer), cast(HRMZDA as integer) from M030")), QStringList{QStringLiteral("1000|31000")});
    EXPECT_EQ(radky12(QStringLiteral("select count(*) from M071 where TEXT starting with 'Oprava'")), QStringList{QStringLiteral("1")});
    program.odpovedi().clear();

    // the wage cancelled: the row goes, the history says so
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(f->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().saw(T12("Mzda pracovníkovi byla zrušena !"))) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(radky12(QStringLiteral("select count(*) from M030")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(radky12(QStringLiteral("select TEXT from M071 where TEXT starting with 'Zru'")),
              QStringList{T12("Zrušena mzda pracovníka Nováková Jana za období 1/2026")});
    EXPECT_EQ(f->pFIBDataSet1->FieldText(QStringLiteral("MZDA")), QStringLiteral("N"));
    program.odpovedi().clear();
    // nothing more to cancel
    UzivatelskyProgram::klikni(f->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T12("Pracovník nemá vypočtenou mzdu !")});
}

// The meal vouchers of the month taken in the book: the rates typed in the
// payroll parameters first, then "Stravenky" on the net wage page of a new
// wage, the dialog's value taken, the record calculated again and written
// with its deduction.
TEST(VypocetMezd, TheVouchersDeductionIsTakenFromItsDialogAndWrittenWithTheWage)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    zalozPracovnika12(program);
    testsupport::ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TNastaveniMezd*>(w);
        ASSERT_TRUE(d);
        testsupport::zalozka(d->PageControl1, T12("Výpočet mezd"));
        testsupport::prepis(d->editSloupce('1', QStringLiteral("SAZSTRAV")), QStringLiteral("55"));
        testsupport::prepis(d->editSloupce('1', QStringLiteral("KODSTRAV")), QStringLiteral("31"));
        UzivatelskyProgram::klikni(d->btnUlozit);
        UzivatelskyProgram::klikni(d->btnZavrit);
    });
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12("Nastavení parametrů")}));

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->btnStravenky->isEnabled());   // only into a wage being entered
    f->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2);
    const Currency doplatek = f->Zaznam().Doplatek;
    ASSERT_EQ(f->Zaznam().OdpracDny, Kc12(21));
    testsupport::zalozka(f->PageControlMzda, T12("Čistá mzda"));
    // 21 days worked give 21 vouchers at 55: none for 1 January, a public holiday
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormMDD*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->DBEditPocStrav->text(), QStringLiteral("21"));
        UzivatelskyProgram::klikni(d->btnPrevzit);
    });
    UzivatelskyProgram::klikni(f->btnStravenky);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->Zaznam().Srazka1, Kc12(1155));
    EXPECT_EQ(f->Zaznam().Doplatek, doplatek - Kc12(1155));
    EXPECT_EQ(f->Pole(QStringLiteral("SRAZKA1"))->text(), TextCastkyMezd(Kc12(1155), 2));

    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF2);
    EXPECT_EQ(radky12(QStringLiteral("select DRUHSRAZ1, cast(SRAZKA1 as integer), cast(CIMZDA as integer) from M030")),
              QStringList{QStringLiteral("31|1155|24590")});
}

// On the "Čistá mzda" tab of a new wage: a deduction kind on the deduction
// list is taken with its name, an unknown one opens the list and the user's
// choice is taken; the top-up's bank is looked up among the bank codes only
// while the top-up goes to an account, an unknown one picked from the list.
// The survey and the pension-saving report are offered.
TEST(VypocetMezd, TheDeductionKindAndTheTopUpBankArePickedFromTheirLists)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    zalozPracovnika12(program);
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->btnStatistika->isEnabled());
    ASSERT_TRUE(f->mnuF8PDSHL1);
    EXPECT_TRUE(f->mnuF8PDSHL1->isEnabled());
    EXPECT_TRUE(f->MenuF8->actions().contains(f->mnuF8PDSHL1));

    f->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(f->Pole(QStringLiteral("PRIJMENI"))->styleSheet().contains(QStringLiteral("lime")));
    // the calendar of the payroll month beside its counts
    ASSERT_TRUE(f->Kalendar);
    EXPECT_EQ(f->Kalendar->yearShown(), 2026);
    EXPECT_EQ(f->Kalendar->monthShown(), 1);
    EXPECT_EQ(f->Pole(QStringLiteral("DNU"))->text(), QStringLiteral("31"));

    // the field being typed into is sky blue; a field left unchanged still
    // recalculates the wage (here with a personal bonus put in behind the field's back)
    testsupport::zalozka(f->PageControlMzda, T12("Hrubá mzda"));
    QLineEdit* dny = f->Pole(QStringLiteral("ODPRACDNY"));
    UzivatelskyProgram::klikni(dny);
    EXPECT_TRUE(dny->styleSheet().contains(QStringLiteral("166, 202, 240"))) << dny->styleSheet().toStdString();
    f->Zaznam().Osobni = Kc12(1000);
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(dny->styleSheet().isEmpty());
    EXPECT_EQ(f->Zaznam().HrMzda, Kc12(31000));
    EXPECT_EQ(f->Pole(QStringLiteral("HRMZDA"))->text(), TextCastkyMezd(Kc12(31000), 2));
    // the small button beside the totals goes to the health-insurance correction of the net wage
    ASSERT_TRUE(f->btnNaCistou);
    UzivatelskyProgram::klikni(f->btnNaCistou);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->PageControlMzda->tabText(f->PageControlMzda->currentIndex()), T12("Čistá mzda"));
    EXPECT_EQ(UzivatelskyProgram::fokus(), f->Pole(QStringLiteral("KORZP")));

    // a kind on the list: no list shown
    napis(f->Pole(QStringLiteral("DRUHSRAZ1")), QStringLiteral("03"));
    EXPECT_EQ(f->Zaznam().DruhSraz1, QStringLiteral("03"));
    EXPECT_EQ(f->Zaznam().SrNazev[0], T12("Exekuce"));
    EXPECT_EQ(f->Pole(QStringLiteral("SR1NAZEV"))->text(), T12("Exekuce"));

    // an unknown kind: the list of kinds, the first taken
    const auto prvni = [](QStringList& nabidnuto, const char* klic) {
        return [&nabidnuto, klic](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            MemTable& s = c01->pFIBDataSetC;
            const int i = s.fieldIndex(QLatin1String(klic));
            ASSERT_GE(i, 0);
            for (int r = 0; r < s.RecordCount(); ++r) nabidnuto << s.valueAt(r, i).toString().trimmed();
            QTest::keyClick(c01->DBGridC, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        };
    };
    {
        QStringList nabidnuto;
        testsupport::ModalniSkript skript;
        skript.pak(prvni(nabidnuto, "TYP"));
        napis(f->Pole(QStringLiteral("DRUHSRAZ2")), QStringLiteral("99"));
        ASSERT_FALSE(nabidnuto.isEmpty());
        EXPECT_TRUE(nabidnuto.contains(QStringLiteral("03")));
        EXPECT_EQ(f->Zaznam().DruhSraz2, nabidnuto.front());
        EXPECT_EQ(f->Pole(QStringLiteral("DRUHSRAZ2"))->text(), nabidnuto.front());
        EXPECT_FALSE(f->Zaznam().SrNazev[1].isEmpty());
        EXPECT_EQ(radky12(QStringLiteral("select NAZEV from MC07 where TYP = '%1'").arg(nabidnuto.front())),
                  QStringList{f->Zaznam().SrNazev[1]});
    }

    // the top-up not to an account: the bank is kept as typed, no list
    EXPECT_EQ(f->Zaznam().DoplSpor, QStringLiteral("N"));
    napis(f->Pole(QStringLiteral("DOPLBASMER")), QStringLiteral("77"));
    EXPECT_EQ(f->Zaznam().DoplBaSmer, QStringLiteral("77"));
    // to an account: a known bank code stays, an unknown one is picked
    napis(f->Pole(QStringLiteral("DOPLSPOR")), QStringLiteral("a"));
    EXPECT_EQ(f->Zaznam().DoplSpor, QStringLiteral("A"));
    napis(f->Pole(QStringLiteral("DOPLBASMER")), QStringLiteral("0300"));
    EXPECT_EQ(f->Zaznam().DoplBaSmer, QStringLiteral("0300"));
    {
        QStringList nabidnuto;
        testsupport::ModalniSkript skript;
        skript.pak(prvni(nabidnuto, "KOD"));
        napis(f->Pole(QStringLiteral("DOPLBASMER")), QStringLiteral("77"));
        ASSERT_FALSE(nabidnuto.isEmpty());
        EXPECT_TRUE(nabidnuto.contains(QStringLiteral("0100")));
        EXPECT_EQ(f->Zaznam().DoplBaSmer, nabidnuto.front());
        EXPECT_EQ(f->Pole(QStringLiteral("DOPLBASMER"))->text(), nabidnuto.front());
    }

    // written with the wage
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF2);
    EXPECT_EQ(radky12(QStringLiteral("select DRUHSRAZ1, DOPLSPOR, cast(OSOBNI as integer) from M030")),
              QStringList{QStringLiteral("03|A|1000")});
    program.odpovedi().clear();
    // the stored wage shown while browsing: its header in the hot-light blue
    testsupport::zalozka(f->PageControl1, QStringLiteral("Detail"));
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(f->Pole(QStringLiteral("PRIJMENI"))->styleSheet().contains(QStringLiteral("0, 102, 204")));
}

// Agreements of 2026 without a tax declaration, written through
// "Mzdy → Personalistika" and computed in "Mzdy → Výpočet mezd": an agreement
// to complete a job of 3 000 a month stays below the small-extent limit, so it
// has no insurance, no shortfall to the minimum health base and no question
// about it; an agreement to perform work of 11 999 stays below the limit of
// 2026 (12 000): no notice of insurance, withheld 15 %.
TEST(VypocetMezd, AgreementsBelowTheLimitsOf2026AreWithheldWithoutInsurance)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    pracovnicitest::Pracovnik dpc;
    dpc.dalsi = {{"DRPRACPOM", QStringLiteral("601")}};
    // the minimum health base watched by the program, not topped up by the employee
    dpc.mzda = {{"MESMZDA", QStringLiteral("3000")}, {"VYMZZP", QStringLiteral("00")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, dpc));
    pracovnicitest::Pracovnik dpp;
    dpp.prijmeni = T12("Dvořák");
    dpp.jmeno = QStringLiteral("Petr");
    dpp.rodneCislo = QStringLiteral("8001010006");
    dpp.dalsi = {{"DRPRACPOM", QStringLiteral("708")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, dpp));
    ASSERT_EQ(radky12(QStringLiteral("select CPRACOV, DRPRACPOM, coalesce(cast(MESMZDA as integer), 0), coalesce(DANPROH, 'N'), VYMZZP from M020 order by 1")),
              (QStringList{QStringLiteral("1|601|3000|N|00"), QStringLiteral("2|708|0|N|05")}));
    program.odpovedi().clear();
    ASSERT_EQ(TM001.ObdobiMzdy, 202601);

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->pFIBDataSet1->RecordCount(), 2);
    const auto radekPracovnika = [f](int cislo) {
        for (int r = 0; r < f->pFIBDataSet1->RecordCount(); ++r)
            if (f->pFIBDataSet1->value(r, f->pFIBDataSet1->fieldIndex(QStringLiteral("CPRACOV"))).toInt() == cislo) return r;
        return -1;
    };
    const struct {
        int cislo;
        const char* hruba;   // typed into the wage for time worked; empty: the monthly wage
        const char* radek;
    } pripady[] = {
        {1, "", "1|3000|0|0|0|0|0|450|0"},
        {2, "11999", "2|11999|0|0|0|0|0|1799|0"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cislo);
        const int r = radekPracovnika(p.cislo);
        ASSERT_GE(r, 0);
        f->PageControl1->setCurrentIndex(0);
        f->DBGrid1->setFocus();
        f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(r, 0));
        UzivatelskyProgram::zpracujUdalosti();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
        ASSERT_TRUE(f->bF2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(f->Zaznam().CPracov, p.cislo);
        if (*p.hruba) {
            testsupport::zalozka(f->PageControlMzda, T12("Hrubá mzda"));
            napis(f->Pole(QStringLiteral("ODPRACKC")), QLatin1String(p.hruba));
        }
        EXPECT_EQ(f->Zaznam().ChybiZP, Currency());
        EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
        // the write asks only whether to write
        program.odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(program.odpovedi().texts(), QStringList{T12("Opravdu zapsat změny ?")});
        EXPECT_FALSE(f->bF2);
        program.odpovedi().clear();
        EXPECT_EQ(radky12(QStringLiteral("select CPRACOV, cast(HRMZDA as integer), cast(ZPS as integer), cast(ZPZ as integer),"
                                         " cast(POJSOC as integer), cast(POJZDRPRAC as integer), cast(POJZDRFIRMA as integer),"
                                         " cast(SRAZDAN as integer), cast(ZALOHADAN as integer)"
                                         " from M030 where CPRACOV = %1 and OBDOBI = 202601").arg(p.cislo)),
                  QStringList{QLatin1String(p.radek)});
    }
}

namespace {

// The caption beside a field of the wage, as its group box shows it.
QString popisekPole12(TFormM12* f, const char* sloupec)
{
    QLineEdit* e = f->Pole(QLatin1String(sloupec));
    auto* box = e ? qobject_cast<QGroupBox*>(e->parentWidget()) : nullptr;
    auto* fl = box ? qobject_cast<QFormLayout*>(box->layout()) : nullptr;
    auto* l = fl ? qobject_cast<QLabel*>(fl->labelForField(e)) : nullptr;
    return l ? l->text() : QStringLiteral("(žádný popisek)");
}

QLabel* panel12(TFormM12* f, const char* jmeno) { return f->findChild<QLabel*>(QLatin1String(jmeno)); }

bool cerveny12(QLabel* l) { return l && l->property("cerveny").toBool() && l->styleSheet().contains(QLatin1String("red")); }

// F2 on the first row of the list: a new wage of the month.
void novaMzda12(UzivatelskyProgram& program, TFormM12* f)
{
    f->PageControl1->setCurrentIndex(0);
    f->activateWindow();
    f->DBGrid1->setFocus();
    f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(0, 0));
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
}

}   // namespace

// The wage's fields carry Czech captions, and what the calculation tells
// stands beside them: the time-worked and rewards panels turn red when a
// field's rule recalculated their amounts, the hours and the holiday left.
TEST(VypocetMezd, TheWageShowsCzechCaptionsAndTheCalculationsPanels)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    zalozPracovnika12(program);
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_NO_FATAL_FAILURE(novaMzda12(program, f));

    // captions, never column names
    const struct { const char* sloupec; const char* popis; } popisky[] = {
        {"NAHRDNYCELKEM", "Nemoc dny celkem"}, {"OPRNAHR", "Oprava náhrad minulých měsíců"},
        {"PRIPL1KC", "Příplatek 1 Kč"},       {"UZ1", "Uživatelská složka 1"},
        {"ODPRACKC", "Odpracováno Kč"},       {"PRIPL7MN", "Příplatek 7 množství"}};
    for (const auto& p : popisky) EXPECT_EQ(popisekPole12(f, p.sloupec), T12(p.popis)) << p.sloupec;
    // no caption on the two pages is a column: one in capitals, or in the
    // column's mixed case ("DruhSraz"); a Czech word that names its column
    // ("Odbory", "Banka") is a caption
    QSet<QString> nazvy = {QStringLiteral("DRUHSRAZ"), QStringLiteral("SRNAZEV"), QStringLiteral("SRAZKA"),
                           QStringLiteral("SRBACISLO"), QStringLiteral("SRBASMER"), QStringLiteral("SRVARSYM"),
                           QStringLiteral("SRKS"), QStringLiteral("SRSPECS"), QStringLiteral("SR")};
    for (QLineEdit* e : f->PageControlMzda->findChildren<QLineEdit*>()) nazvy << e->property("sloupec").toString();
    QStringList sloupce;
    for (QLabel* l : f->PageControlMzda->findChildren<QLabel*>()) {
        const QString t = l->text().trimmed();
        if (!t.isEmpty() && nazvy.contains(t.toUpper())
            && (t == t.toUpper() || QRegularExpression(QStringLiteral("[a-z][A-Z]")).match(t).hasMatch()))
            sloupce << t;
    }
    EXPECT_TRUE(sloupce.isEmpty()) << sloupce.join(QLatin1Char(' ')).toStdString();

    // the start leaves both marker panels in the window's colour
    QLabel* panel4 = panel12(f, "Panel4");
    QLabel* panel5 = panel12(f, "Panel5");
    ASSERT_TRUE(panel4 && panel5);
    EXPECT_FALSE(cerveny12(panel4));
    EXPECT_FALSE(cerveny12(panel5));
    EXPECT_TRUE(panel12(f, "LabelHodiny")->text().startsWith(T12("Hodiny celkem: 168,00"))) << panel12(f, "LabelHodiny")->text().toStdString();
    EXPECT_TRUE(panel12(f, "LabelDovolena")->text().contains(T12("Zbývá"))) << panel12(f, "LabelDovolena")->text().toStdString();

    // fewer days worked: the hours and the money follow, the time-worked panel turns red
    testsupport::zalozka(f->PageControlMzda, T12("Hrubá mzda"));
    napis(f->Pole(QStringLiteral("ODPRACDNY")), QStringLiteral("20"));
    EXPECT_EQ(f->Pole(QStringLiteral("ODPRAC_HOD"))->text(), TextCastkyMezd(Kc12(160), 2));
    EXPECT_TRUE(cerveny12(panel4));
    EXPECT_FALSE(cerveny12(panel5));
    EXPECT_TRUE(panel12(f, "LabelHodiny")->text().startsWith(T12("Hodiny celkem: 160,00"))) << panel12(f, "LabelHodiny")->text().toStdString();
    // a reward in per cent of the pay: recalculated with the hours, the rewards panel turns red
    napis(f->Pole(QStringLiteral("ODMENYPR")), QStringLiteral("10"));
    napis(f->Pole(QStringLiteral("ODPRAC_HOD")), QStringLiteral("150"));
    EXPECT_TRUE(cerveny12(panel5));
    EXPECT_EQ(f->Zaznam().OdpracKc, Kc12(26932));   // (150 h + the holiday's 8 h) × 30 000 / 176 h, rounded up
    EXPECT_EQ(f->Zaznam().OdmenyKc, Kc12(2694));    // 10 %, rounded up
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
}

// Wages summed from the wage entry: their fields cannot be typed into.
TEST(VypocetMezd, FieldsSummedFromTheWageEntryAreReadOnly)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    zalozPracovnika12(program);
    testsupport::proved(firma12(), "update M001 set VYPVYK = 'A'");
    FormM01->NactiM001(true);
    ASSERT_EQ(TM001.VypVyk, QStringLiteral("A"));
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_NO_FATAL_FAILURE(novaMzda12(program, f));
    for (const char* s : {"ODPRACDNY", "ODPRACKC", "DOVOLDNY", "OSOBNI", "PRIPL1HOD"})
        EXPECT_TRUE(f->Pole(QLatin1String(s))->isReadOnly()) << s;
    // what the wage entry does not sum stays open
    for (const char* s : {"ODMENYMIM1", "UZ1", "KORZP"}) EXPECT_FALSE(f->Pole(QLatin1String(s))->isReadOnly()) << s;
}

// January 2026 from a fresh first start: 1 January is a public holiday, not a
// day worked. The new monthly wage works the 21 working days (168 hours),
// keeps the holiday apart as a holiday the wage pays uncut (no compensation
// on top), and the month's calendar shows the day in red.
TEST(VypocetMezd, JanuaryTheFirstIsAHolidayNotADayWorked)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    zalozPracovnika12(program);
    ASSERT_EQ(TM001.ObdobiMzdy, 202601);
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    f->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    testsupport::zalozka(f->PageControlMzda, T12("Hrubá mzda"));
    const struct { const char* pole; int hodnota; } pripady[] = {
        {"ODPRACDNY", 21}, {"ODPRAC_HOD", 168}, {"ODPRACKC", 30000}, {"SVATKYDNY", 1}, {"SVATKYKC", 0},
        {"DNYCELKEM", 31}, {"HODCELKEM", 168}, {"FOND", 31}, {"ROZDIL", 0}, {"HRMZDA", 30000},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pole);
        ASSERT_TRUE(f->Pole(QLatin1String(c.pole)));
        EXPECT_EQ(f->Pole(QLatin1String(c.pole))->text(), TextCastkyMezd(Kc12(c.hodnota), 2));
    }
    EXPECT_EQ(f->Pole(QStringLiteral("PRACDNU"))->text(), QStringLiteral("21"));
    EXPECT_EQ(f->Pole(QStringLiteral("SVATKU"))->text(), QStringLiteral("1"));
    EXPECT_TRUE(panel12(f, "LabelHodiny")->text().startsWith(T12("Hodiny celkem: 168,00"))) << panel12(f, "LabelHodiny")->text().toStdString();
    ASSERT_TRUE(f->Kalendar);
    EXPECT_EQ(f->Kalendar->dateTextFormat(QDate(2026, 1, 1)).foreground().color(), QColor(Qt::red));
    EXPECT_NE(f->Kalendar->dateTextFormat(QDate(2026, 1, 2)).foreground().color(), QColor(Qt::red));

    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF2);
    EXPECT_EQ(radky12(QStringLiteral("select cast(ODPRACDNY as integer), cast(ODPRAC_HOD as integer), cast(SVATKYDNY as integer),"
                                     " cast(SVATKYKC as integer), cast(HRMZDA as integer) from M030")),
              QStringList{QStringLiteral("21|168|1|0|30000")});
}
