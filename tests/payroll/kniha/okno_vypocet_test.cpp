// The wage calculation window's side work: the archive view of an earlier
// month (and the refusal of an archive month that is not earlier), the move
// of the archive month when the payroll period changes, the question about
// the quarter's averages before a new wage, and the standing advances; the
// statutory values read once while the window is open.
#include <gtest/gtest.h>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "payroll/cislamezd.h"
#include "payroll/formm01.h"
#include "payroll/formm12.h"
#include "payroll/tm001.h"
#include "payroll/zakonnehodnoty.h"
#include "shared/codelists/ciselniky.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

QString T12o(const char* t) { return QString::fromUtf8(t); }
db::Database& firma12o() { return DataModule1->pFIBDBData; }
QStringList radky12o(const QString& sql) { return testsupport::radky(firma12o(), sql); }

// Two employees, the second in the archive of December 2025 only, with the
// first one's wage of that month.
void zamestnanci12o()
{
    testsupport::proved(firma12o(), QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, UVAZEK, MESMZDA, STZAL)"
                                                   " values (1, 'Nováková', 'Jana', '101', 8, 30000, 3000)"));
    for (int c : {1, 2})
        testsupport::proved(firma12o(), QStringLiteral("insert into MA20 (OBDOBIA, CPRACOV, PRIJMENI, JMENO, DRPRACPOM)"
                                                       " values (202512, :P1, :P2, 'X', '101')"),
                            {c, c == 1 ? T12o("Nováková") : T12o("Dvořák")});
    testsupport::proved(firma12o(), QStringLiteral("insert into M030 (CPRACOV, OBDOBI, HRMZDA) values (1, 202512, 29000)"));
}

QStringList seznam12o(TFormM12* f)
{
    QStringList out;
    TSeznamKnihy* s = f->pFIBDataSet1;
    int r = 0;
    for (s->First(); r < s->RecordCount(); s->Next(), ++r)
        out << s->FieldText(QStringLiteral("CPRACOV")) + QLatin1Char('|') + s->FieldText(QStringLiteral("MZDA"));
    s->First();
    return out;
}

}   // namespace

TEST(OknoVypoctuMezd, TheArchiveViewThePeriodChangeTheAveragesQuestionAndTheStandingAdvances)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    zamestnanci12o();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12o("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    EXPECT_EQ(seznam12o(f), QStringList{QStringLiteral("1|N")});

    // the period change moves the archive month to the month before the payroll month
    emit FormM01->ParametryZmeneny();
    EXPECT_EQ(f->EditMesA->text(), QStringLiteral("12"));
    EXPECT_EQ(f->EditRokA->text(), QStringLiteral("2025"));
    EXPECT_EQ(f->obdobiZobrazene(), 202601);

    // the archive of December: both employees of that month, the first with his wage
    UzivatelskyProgram::klikni(f->rbArchiv);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->obdobiZobrazene(), 202512);
    EXPECT_EQ(TM001.ObdobiArchivu, 202512);
    EXPECT_EQ(seznam12o(f), (QStringList{QStringLiteral("1|A"), QStringLiteral("2|N")}));
    // a period change while the archive is viewed changes nothing
    emit FormM01->ParametryZmeneny();
    EXPECT_EQ(f->obdobiZobrazene(), 202512);

    // an archive month that is not before the payroll month is refused
    testsupport::prepis(f->EditMesA, QStringLiteral("1"));
    testsupport::prepis(f->EditRokA, QStringLiteral("2026"));
    f->EditRokA->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().saw(T12o("Chybně zadané období archivu !")));
    EXPECT_TRUE(f->rbAktualni->isChecked());
    EXPECT_EQ(f->obdobiZobrazene(), 202601);
    EXPECT_EQ(seznam12o(f), QStringList{QStringLiteral("1|N")});
    program.odpovedi().clear();

    // the quarter's averages not computed: No stops, "Storno" stops the warning and goes on
    TM001.PrumB = 0;
    FormM01->DatM001.set(QStringLiteral("PRUMB"), 0);
    program.odpovedi().answer(ui::No);
    f->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF2);
    EXPECT_EQ(program.odpovedi().texts(),
              (QStringList{T12o("Za minulé čtvrtletí dosud nebyly\rvypočteny pracovně-právní průměry !"),
                           T12o("Pokračovat ve výpočtu mezd ?\r\"Storno\" zruší upozornění.")}));
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Cancel);
    f->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(f->bF2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(radky12o(QStringLiteral("select PRUMB from M001")), QStringList{QStringLiteral("1")});
    EXPECT_FALSE(f->btnStaleZalohy->isEnabled());
    UzivatelskyProgram::klikni(f->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF2);
    program.odpovedi().clear();

    // the standing advances of the payroll month
    ASSERT_TRUE(f->btnStaleZalohy->isEnabled());
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(f->btnStaleZalohy);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(radky12o(QStringLiteral("select OBDOBI, CPRACOV, cast(STZAL as integer) from M052")),
              QStringList{QStringLiteral("202601|1|3000")});
}

// The yes/no fields take "A" or "N" only; a deduction kind is checked in the
// deduction list and brings its name.
TEST(OknoVypoctuMezd, TheYesNoFieldsAndTheDeductionKinds)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    zamestnanci12o();
    testsupport::proved(firma12o(), QStringLiteral("update or insert into MC07 (TYP, NAZEV) values ('03', :P1) matching (TYP)"),
                        {T12o("Spoření")});
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12o("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    f->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    program.odpovedi().clear();
    testsupport::zalozka(f->PageControlMzda, T12o("Čistá mzda"));

    QLineEdit* sr1 = f->Pole(QStringLiteral("SR1"));
    ASSERT_TRUE(sr1);
    EXPECT_EQ(sr1->text(), QStringLiteral("N"));
    const struct { Qt::Key klavesa; const char* text; } pripady[] = {{Qt::Key_A, "A"}, {Qt::Key_X, ""}};
    for (const auto& p : pripady) {
        UzivatelskyProgram::klikni(sr1);
        QTest::keyClick(sr1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(sr1, Qt::Key_Backspace);
        QTest::keyClick(sr1, p.klavesa);
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(f->Zaznam().Sr1, QLatin1String(p.text));
    }

    // Enter goes to the next field; after a deduction not paid to an account
    // to the next deduction's kind
    testsupport::prepis(sr1, QStringLiteral("N"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(UzivatelskyProgram::fokus(), f->Pole(QStringLiteral("DRUHSRAZ2")));
    testsupport::prepis(f->Pole(QStringLiteral("SR10")), QStringLiteral("N"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(UzivatelskyProgram::fokus(), f->Pole(QStringLiteral("ODBORY")));
    testsupport::zalozka(f->PageControlMzda, T12o("Hrubá mzda"));
    UzivatelskyProgram::klikni(f->Pole(QStringLiteral("ODPRACDNY")));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(UzivatelskyProgram::fokus(), f->Pole(QStringLiteral("ODPRAC_HOD")));
    testsupport::zalozka(f->PageControlMzda, T12o("Čistá mzda"));

    QLineEdit* druh = f->Pole(QStringLiteral("DRUHSRAZ1"));
    ASSERT_TRUE(druh);
    int nabidnutoDruhu = 0;
    {
        testsupport::ModalniSkript skript;
        skript.pak([&nabidnutoDruhu](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            ++nabidnutoDruhu;
            QTest::keyClick(c01->DBGridC, Qt::Key_Escape);
        });
        testsupport::prepis(druh, QStringLiteral("99"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // an unknown kind opens the list of kinds; left without a choice, the slot stays empty
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(nabidnutoDruhu, 1);
    EXPECT_TRUE(f->Zaznam().DruhSraz1.isEmpty());
    EXPECT_TRUE(druh->text().isEmpty());
    program.odpovedi().clear();
    testsupport::prepis(druh, QStringLiteral("03"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f->Zaznam().DruhSraz1, QStringLiteral("03"));
    EXPECT_EQ(f->Pole(QStringLiteral("SR1NAZEV"))->text(), T12o("Spoření"));
}

// Before the write: days that miss the month's fund and a wage below the
// minimum health base are asked about; "No" keeps the entry open and unwritten.
TEST(OknoVypoctuMezd, DaysMissingTheFundAndAWageBelowTheMinimumBaseAreAskedAbout)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    testsupport::proved(firma12o(), QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, DRPRACPOM, UVAZEK, MESMZDA, DATNAST, VYMZZP)"
                                                   " values (1, 'Nástupová', '101', 8, 30000, '2026-01-10', '05')"));
    testsupport::proved(firma12o(), QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, DRPRACPOM, UVAZEK, MESMZDA, VYMZZP)"
                                                   " values (2, 'Malá', '101', 8, 10000, '00')"));
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12o("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    const struct { int radek; const char* otazka; } pripady[] = {
        {0, "Nesouhlasí počet dnů ("},
        {1, "Pozor, minimální mzda pro ZP! Chybí "},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.radek);
        QTableView* g = f->DBGrid1;
        UzivatelskyProgram::klikni(g->viewport(), g->visualRect(g->model()->index(p.radek, 0)).center());
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
        ASSERT_TRUE(f->bF2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
        program.odpovedi().clear();
        for (ui::Answer a : {ui::No, ui::Yes}) {
            program.odpovedi().answer(a);
            program.odpovedi().answer(ui::Yes);
            UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
            UzivatelskyProgram::zpracujUdalosti();
            const QStringList texty = program.odpovedi().texts();
            ASSERT_FALSE(texty.isEmpty());
            EXPECT_TRUE(texty.front().startsWith(T12o(p.otazka))) << texty.front().toStdString();
            EXPECT_TRUE(texty.front().endsWith(T12o("\rPokračovat v zápisu vypočtené mzdy ?"))) << texty.front().toStdString();
            EXPECT_EQ(f->bF2, a == ui::No);
            EXPECT_EQ(radky12o(QStringLiteral("select count(*) from M030 where CPRACOV = %1").arg(p.radek + 1)),
                      QStringList{a == ui::No ? QStringLiteral("0") : QStringLiteral("1")});
            program.odpovedi().clear();
        }
    }
}

// The group of the other supplements (management, personal, special) shows
// only for an organisation of type 2 and above; a new installation's firm is
// of type 1.
TEST(OknoVypoctuMezd, TheOtherSupplementsShowForOrganisationTypeTwoAndAbove)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    EXPECT_EQ(QString(TH002.TypOrg).trimmed(), QStringLiteral("1"));
    const QString puvodni = QString(TH002.TypOrg);
    const struct { const char* typ; bool vidi; } pripady[] = {{"1", false}, {"0", false}, {"2", true}, {"3", true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.typ);
        TH002.TypOrg = QLatin1String(p.typ);
        ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12o("Výpočet mezd")}));
        TFormM12* f = program.okno<TFormM12>();
        ASSERT_TRUE(f);
        QGroupBox* skupina = nullptr;
        for (QGroupBox* b : f->PageControlMzda->findChildren<QGroupBox*>())
            if (b->title() == T12o("Ostatní příplatky")) skupina = b;
        ASSERT_TRUE(skupina);
        EXPECT_EQ(!skupina->isHidden(), p.vidi);
        for (const char* n : {"PRIPLVEDENI", "PRIPLOSOBNI", "PRIPLZVLASTNI"}) EXPECT_TRUE(f->Pole(QLatin1String(n))) << n;
        UzivatelskyProgram::klikni(f->btnZavrit);
        UzivatelskyProgram::zpracujUdalosti();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(program.okno<TFormM12>());
    }
    TH002.TypOrg = puvodni;
}

// The nine supplement rows are named by the payroll parameters' texts, the
// first six with the parameters' percentage; an unnamed one by its number.
TEST(OknoVypoctuMezd, TheSupplementRowsAreNamedByThePayrollParameters)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    const TM001Rec puvodni = TM001;
    TM001.TextP1 = T12o("Přesčas");
    TM001.Pripl1Proc = 25;
    TM001.TextP4 = T12o("Noční");
    TM001.Pripl4Proc = 10;
    TM001.TextP2.clear();
    TM001.Pripl2Proc = 0;
    TM001.TextP9 = T12o("Jiný příplatek");
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12o("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    const auto popis = [f](int n) {
        auto* l = f->findChild<QLabel*>(QStringLiteral("LabelPripl%1").arg(n));
        return l ? l->text() : QStringLiteral("<none>");
    };
    EXPECT_EQ(popis(1), T12o("Přesčas 25 %"));
    EXPECT_EQ(popis(2), T12o("Příplatek 2 0 %"));
    EXPECT_EQ(popis(4), T12o("Noční 10 %"));
    EXPECT_EQ(popis(9), T12o("Jiný příplatek"));
    TM001 = puvodni;
}

// The list's rows: light pink with a wage of the viewed month, light cyan
// without; a marked row's text red, yellow while it is selected.
TEST(OknoVypoctuMezd, TheListRowsAreColouredByTheWageAndTheMark)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    zamestnanci12o();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12o("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    // the archive of December, the month before the payroll month
    emit FormM01->ParametryZmeneny();
    UzivatelskyProgram::klikni(f->rbArchiv);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(seznam12o(f), (QStringList{QStringLiteral("1|A"), QStringLiteral("2|N")}));
    const QPalette paleta = f->DBGrid1->palette();
    struct Pripad {
        int radek;
        bool oznacena, vybrana;
        QColor pozadi, text;
    };
    const QColor ruzova(255, 221, 221), azurova(206, 255, 255);
    const Pripad pripady[] = {
        {0, false, false, ruzova, paleta.color(QPalette::Text)},
        {1, false, false, azurova, paleta.color(QPalette::Text)},
        {1, true, false, azurova, QColor(Qt::red)},
        {0, true, true, QColor(), QColor(Qt::yellow)},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.radek * 10 + p.oznacena * 2 + p.vybrana);
        QStyleOptionViewItem o;
        o.palette = paleta;
        if (p.vybrana) o.state |= QStyle::State_Selected;
        f->BarvyRadku(o, p.radek, p.oznacena);
        if (p.vybrana) {
            EXPECT_EQ(o.palette.color(QPalette::HighlightedText), p.text);
            EXPECT_EQ(o.backgroundBrush.style(), Qt::NoBrush);
        } else {
            EXPECT_EQ(o.backgroundBrush.color(), p.pozadi);
            EXPECT_EQ(o.palette.color(QPalette::Text), p.text);
        }
    }
}

// The detail page browsed: moving to the next row of the list shows that
// employee's wage of the listed month, an employee without one an empty wage.
TEST(OknoVypoctuMezd, MovingInTheListShowsEachRowsWageOnTheDetailPage)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    zamestnanci12o();
    testsupport::proved(firma12o(), QStringLiteral("update M030 set ODPRACKC = 29000 where CPRACOV = 1"));
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12o("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    emit FormM01->ParametryZmeneny();
    UzivatelskyProgram::klikni(f->rbArchiv);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(seznam12o(f), (QStringList{QStringLiteral("1|A"), QStringLiteral("2|N")}));
    testsupport::zalozka(f->PageControl1, QStringLiteral("Detail"));
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->Zaznam().CPracov, 1);
    EXPECT_EQ(f->Zaznam().OdpracKc, Currency::fromInt(29000));
    UzivatelskyProgram::klikni(f->btnDalsi);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")), QStringLiteral("2"));
    EXPECT_EQ(f->Zaznam().CPracov, 2);
    EXPECT_TRUE(f->Zaznam().OdpracKc.isZero());
    EXPECT_EQ(f->Pole(QStringLiteral("PRIJMENI"))->text(), T12o("Dvořák"));
    UzivatelskyProgram::klikni(f->btnPredchozi);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->Zaznam().CPracov, 1);
    EXPECT_EQ(f->Pole(QStringLiteral("ODPRACKC"))->text(), TextCastkyMezd(Currency::fromInt(29000), 2));
}

// Opened in February 2018 while a first child still carries the old rate:
// the children move to the new rates, the employee gets their sum, and the
// user is told twice (the second time that January was missed); opened again,
// nothing more happens.
TEST(OknoVypoctuMezd, OpenedAtTheStartOf2018ItMovesTheChildrenToTheNewRatesOnce)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    testsupport::proved(firma12o(), QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, DETIDAN, DETISLEVA)"
                                                   " values (1, 'Nováková', 'Jana', '101', 1, 1117)"));
    testsupport::proved(firma12o(), QStringLiteral("insert into M021 (CPRACOV, PORADI, ZTP, UPLATNUJEOD, SLEVAKC)"
                                                   " values (1, 1, 'N', '2017-01-01', 1117)"));
    const int puvodni = TM001.ObdobiMzdy;
    TM001.ObdobiMzdy = 201802;
    for (int kolikrat = 0; kolikrat < 2; ++kolikrat) {
        SCOPED_TRACE(kolikrat);
        ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12o("Výpočet mezd")}));
        TFormM12* f = program.okno<TFormM12>();
        ASSERT_TRUE(f);
        if (kolikrat == 0)
            EXPECT_EQ(program.odpovedi().texts(),
                      (QStringList{T12o("Daňové zvýhodnění děti od 1.1.2018 přepočteno novými sazbami - proveďte kontrolu "
                                        "(Kontrolní sestavy - přehled slev na dani) !"),
                                   T12o("Přepočet měl být od období 2018/01 - srovnejte v ročním zúčtování daně !")}));
        else
            EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
        EXPECT_EQ(radky12o(QStringLiteral("select cast(SLEVAKC as integer) from M021")), QStringList{QStringLiteral("1267")});
        EXPECT_EQ(radky12o(QStringLiteral("select DETIDAN, cast(DETISLEVA as integer) from M020")),
                  QStringList{QStringLiteral("1|1267")});
        program.odpovedi().clear();
        UzivatelskyProgram::klikni(f->btnZavrit);
        UzivatelskyProgram::zpracujUdalosti();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TM001.ObdobiMzdy = puvodni;
}

// Starting the wages of one employee after another, the window looks the
// law's values up in the table it read once; after the values were saved in
// the payroll code lists, or the payroll parameters in their window, it
// reads them again, once. Every employee's figures stay those of his own.
TEST(OknoVypoctuMezd, TheStatutoryValuesAreReadOnceWhileTheWindowIsOpen)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    for (int c = 1; c <= 3; ++c)
        testsupport::proved(firma12o(), QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, UVAZEK, MESMZDA, ZSD)"
                                                       " values (:P1, 'Nováková', 'Jana', '101', 8, :P2, 'A')"),
                            {c, 28000 + 1000 * c});
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T12o("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->pFIBDataSet1->RecordCount(), 3);

    // F2 on the row, the wage's net amount, and the wage cancelled
    const auto mzda = [&](int radek) {
        f->pFIBDataSet1->First();
        for (int i = 0; i < radek; ++i) f->pFIBDataSet1->Next();
        f->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_TRUE(f->bF2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
        const ZaznamMzdy z = f->Zaznam();
        UzivatelskyProgram::klikni(f->btnZrusit);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_FALSE(f->bF2);
        EXPECT_EQ(z.CPracov, radek + 1);
        return z.CiMzda;
    };
    const long long pred = TabulkaZakonnychHodnot::PocetCteni();
    std::vector<Currency> cista;
    for (int radek = 0; radek < 3; ++radek) cista.push_back(mzda(radek));
    for (int radek = 0; radek < 3; ++radek) EXPECT_EQ(mzda(radek), cista[size_t(radek)]);
    EXPECT_EQ(TabulkaZakonnychHodnot::PocetCteni() - pred, 1);
    // each employee's own figures: three wages, three net amounts
    EXPECT_LT(cista[0], cista[1]);
    EXPECT_LT(cista[1], cista[2]);
    EXPECT_GT(cista[0], Currency());

    // the code-list window saved MS05 (its save reloads the list it wrote)
    ObnovCis(QStringLiteral("MS05"));
    EXPECT_EQ(mzda(0), cista[0]);
    EXPECT_EQ(mzda(1), cista[1]);
    EXPECT_EQ(TabulkaZakonnychHodnot::PocetCteni() - pred, 2);
    // the payroll parameters saved in their window
    emit FormM01->ParametryZmeneny();
    EXPECT_EQ(mzda(2), cista[2]);
    EXPECT_EQ(mzda(0), cista[0]);
    EXPECT_EQ(TabulkaZakonnychHodnot::PocetCteni() - pred, 3);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
}
