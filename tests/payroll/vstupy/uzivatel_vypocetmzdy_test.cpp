// "Mzdy → Pořízení mezd" → "Výpočet mzdy" as a user works it from a fresh
// first start: the entry month set to the payroll month, an employee's
// monthly wage typed and written, then her wage of the month calculated in
// the dialog "Výpočet mzdy" and written; a second calculation opens her
// stored wage to check and is cancelled; an employee who has left, another
// entry month and a user without the right are refused.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include "books/seznamknihy.h"
#include "payroll/formm01_parametry.h"
#include "payroll/formm11.h"
#include "payroll/formm13.h"
#include "payroll/formm72.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/startup/formh02.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

QString T72(const char* t) { return QString::fromUtf8(t); }
QStringList radky72(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }
QString odpovedi72(UzivatelskyProgram& p) { return p.odpovedi().texts().join(QLatin1Char('|')); }

// The wage entry switched on and its month set to the payroll month, January.
void nastavPorizeni72(UzivatelskyProgram& program)
{
    testsupport::ModalniSkript skript;
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TNastaveniMezd*>(w);
        ASSERT_TRUE(d);
        auto* vypVyk = qobject_cast<QLineEdit*>(d->editSloupce('1', QStringLiteral("VYPVYK")));
        ASSERT_TRUE(vypVyk);
        testsupport::zalozka(d->PageControl1, T72("Základní"));
        testsupport::prepis(vypVyk, QStringLiteral("A"));
        testsupport::zalozka(d->PageControl1, T72("Pořízení mezd"));
        auto* mesP = qobject_cast<QLineEdit*>(d->editSloupce('2', QStringLiteral("MESP")));
        ASSERT_TRUE(mesP);
        testsupport::prepis(mesP, QStringLiteral("1"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T72("Nastavení parametrů")}));
}

// An entry of the employee's whole month (the weekdays the entry's calendar
// shows, its holidays with them) of the firm's monthly wage type,
// written; the question of the calculation after it answered `vypocet`, the
// messages until the next entry is given up in `zpravy`.
void zapisPorizeni72(UzivatelskyProgram& program, TFormM13* f, int cPracov, ui::Answer vypocet,
                     const QStringList& zpravy)
{
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2);
    testsupport::prepis(f->EditCPracov, QString::number(cPracov));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    pracovnicitest::bunka(f, f->GridA13, 0, "DRUHMZD", QStringLiteral("100"));
    const QRegularExpressionMatch m =
        QRegularExpression(T72("Prac.dnů (\\d+) +Svátky (\\d+)")).match(f->LabelKalendar->text());
    ASSERT_TRUE(m.hasMatch()) << f->LabelKalendar->text().toStdString();
    const int dnu = m.captured(1).toInt() + m.captured(2).toInt();
    pracovnicitest::bunka(f, f->GridA13, 0, "DNYVP", QString::number(dnu));
    program.odpovedi().clear();
    program.odpovedi().answer(vypocet);
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), zpravy) << odpovedi72(program).toStdString();
    // the next entry starts at once: given up
    if (f->bF2) UzivatelskyProgram::klikni(f->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF2);
}

TFormM72* kniha72(QWidget* w)
{
    auto* d = qobject_cast<QDialog*>(w);
    EXPECT_TRUE(d);
    if (!d) return nullptr;
    EXPECT_EQ(d->windowTitle(), T72("Výpočet mzdy"));
    return d->findChild<TFormM72*>();
}

void naRadek72(TFormM13* f, int cPracov)
{
    f->PageControl1->setCurrentIndex(0);
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("CPRACOV"), {QString::number(cPracov)}));
}

}   // namespace

TEST(VypocetMzdyZPorizeni, TheWageOfTheEntryIsCalculatedInItsDialogWrittenCheckedAgainAndRefusedWhereItMayNot)
{
    UzivatelskyProgram program;
    ASSERT_EQ(TM001.ObdobiMzdy, 202601);
    auto [p1, p2] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    ASSERT_EQ(radky72(QStringLiteral("select CPRACOV, PRIJMENI from M020 order by CPRACOV")),
              (QStringList{T72("1|Nováková"), T72("2|Dvořák")}));
    ASSERT_NO_FATAL_FAILURE(nastavPorizeni72(program));
    program.odpovedi().clear();
    ASSERT_EQ(TM002.ObdobiP, 202601);

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T72("Pořízení mezd")}));
    TFormM13* f = program.okno<TFormM13>();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->btnVypocetMzdy);
    EXPECT_TRUE(f->btnVypocetMzdy->isEnabled());
    // written in the payroll month: the calculation offered; not now
    const QString otazka = T72("Provést výpočet mzdy ?");
    ASSERT_NO_FATAL_FAILURE(zapisPorizeni72(program, f, 1, ui::No, {otazka}));
    ASSERT_NO_FATAL_FAILURE(zapisPorizeni72(program, f, 2, ui::No, {otazka}));
    ASSERT_EQ(radky72(QStringLiteral("select count(*) from M030")), QStringList{QStringLiteral("0")});
    const QStringList polozky = radky72(QStringLiteral("select CPRACOV, OBDOBI, DRUHMZD from M140 order by CPRACOV"));
    ASSERT_EQ(polozky, (QStringList{QStringLiteral("1|202601|100"), QStringLiteral("2|202601|100")}))
        << polozky.join(QLatin1Char(' ')).toStdString();
    // her item's amount, in hellers
    const QStringList kc = radky72(QStringLiteral("select cast(KCMZDY * 100 as bigint) from M140 where CPRACOV = 1"));
    ASSERT_EQ(kc.size(), 1);
    const Currency castka = Currency::fromInt(kc.front().toLongLong()) / Currency::fromInt(100);
    ASSERT_GT(castka, Currency::fromInt(20000));

    // her wage of January: a new one, from the entry's items, written with "Zapsat"
    ASSERT_NO_FATAL_FAILURE(naRadek72(f, 1));
    UkazPrubeh(QString());
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            TFormM72* m = kniha72(w);
            ASSERT_TRUE(m);
            EXPECT_TRUE(m->bF2) << odpovedi72(program).toStdString();
            EXPECT_EQ(m->Zaznam().CPracov, 1);
            EXPECT_EQ(m->Pole(QStringLiteral("PRIJMENI"))->text(), T72("Nováková"));
            // the time worked is what the entry holds, and the wage passes through to the net
            EXPECT_EQ(m->Zaznam().OdpracKc, castka);
            EXPECT_EQ(m->Zaznam().HrMzda, castka);
            EXPECT_GT(m->Zaznam().CiMzda, Currency());
            EXPECT_LT(m->Zaznam().CiMzda, castka);
            UzivatelskyProgram::klikni(m->btnZapsat);
            UzivatelskyProgram::zpracujUdalosti();
        });
        UzivatelskyProgram::klikni(f->btnVypocetMzdy);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << odpovedi72(program).toStdString();
    EXPECT_EQ(TextPanelu(6), T72("Mzda zapsána !"));
    EXPECT_EQ(radky72(QStringLiteral("select A.CPRACOV, A.OBDOBI from M030 A where A.ODPRACKC = A.HRMZDA and A.CIMZDA > 0"
                                     " and A.ODPRACKC = (select sum(B.KCMZDY) from M140 B"
                                     "                    where B.CPRACOV = A.CPRACOV and B.OBDOBI = A.OBDOBI)")),
              QStringList{QStringLiteral("1|202601")});
    EXPECT_EQ(radky72(QStringLiteral("select count(*) from M030")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(radky72(QStringLiteral("select TEXT from M071 where TEXT containing 'výpočtu mzdy'")),
              QStringList{T72("Zápis výpočtu mzdy pracovníka Nováková Jana za období 1/2026")});

    // again: her stored wage opens to be checked; given up with the cancel button
    program.odpovedi().clear();
    UkazPrubeh(QString());
    {
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            TFormM72* m = kniha72(w);
            ASSERT_TRUE(m);
            EXPECT_TRUE(m->bF9);
            EXPECT_EQ(program.odpovedi().texts(), QStringList{T72("Výpočet mzdy již byl proveden !\rZkontrolujte všechny údaje !")});
            EXPECT_EQ(m->Zaznam().HrMzda, castka);
            UzivatelskyProgram::klikni(m->btnZrusit);
            UzivatelskyProgram::zpracujUdalosti();
        });
        UzivatelskyProgram::klikni(f->btnVypocetMzdy);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(program.odpovedi().texts(), (QStringList{T72("Výpočet mzdy již byl proveden !\rZkontrolujte všechny údaje !"),
                                                      T72("Zápis vypočtené mzdy nebyl dokončen !")}));
    EXPECT_NE(TextPanelu(6), T72("Mzda zapsána !"));
    EXPECT_EQ(radky72(QStringLiteral("select count(*) from M030 A where A.HRMZDA = (select sum(B.KCMZDY) from M140 B"
                                     " where B.CPRACOV = A.CPRACOV and B.OBDOBI = A.OBDOBI)")),
              QStringList{QStringLiteral("1")});

    // Dvořák's leaving at the end of last year written afterwards in the personnel window
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    {
        TFormM11* m11 = program.okno<TFormM11>();
        ASSERT_TRUE(m11);
        m11->PageControl1->setCurrentIndex(0);
        ASSERT_TRUE(m11->pFIBDataSet1->Locate(QStringLiteral("CPRACOV"), {QStringLiteral("2")}));
        program.odpovedi().clear();
        UzivatelskyProgram::klikni(m11->btnOpravit);
        UzivatelskyProgram::zpracujUdalosti();
        ASSERT_TRUE(m11->bF9) << odpovedi72(program).toStdString();
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(m11->Pole(QStringLiteral("DATUKON")), QStringLiteral("31.12.2025")));
        UzivatelskyProgram::klikni(m11->btnZapsat);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_FALSE(m11->bF9) << odpovedi72(program).toStdString();
    }
    ASSERT_EQ(radky72(QStringLiteral("select count(*) from M020 where CPRACOV = 2 and DATUKON = '2025-12-31'")),
              QStringList{QStringLiteral("1")})
        << radky72(QStringLiteral("select DATUKON from M020")).join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T72("Pořízení mezd")}));
    ASSERT_EQ(program.okno<TFormM13>(), f);
    // the wage book does not list him: nothing opens
    program.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(naRadek72(f, 2));
    UzivatelskyProgram::klikni(f->btnVypocetMzdy);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T72("Zadaný pracovník číslo 2 není aktivní !")})
        << odpovedi72(program).toStdString();
    EXPECT_EQ(radky72(QStringLiteral("select count(*) from M030 where CPRACOV = 2")), QStringList{QStringLiteral("0")});
    // his entry corrected: the calculation offered again, and refused the same way
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnOpravit);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF9) << odpovedi72(program).toStdString();
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF9);
    EXPECT_EQ(program.odpovedi().texts(), (QStringList{otazka, T72("Zadaný pracovník číslo 2 není aktivní !")}))
        << odpovedi72(program).toStdString();

    // the entry month moved on: no calculation into the payroll month
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    f->mnuF8A11->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(TM002.ObdobiP, 202602);
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnVypocetMzdy);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{T72("Nesouhlasí období pořízení (2)\rs aktuálním obdobím výpočtu mezd (1) !")});
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    f->mnuF8A12->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(TM002.ObdobiP, 202601);

    // without the right to calculate wages the button says so before anything else
    testsupport::proved(program.instalace().sysDb(),
                        QStringLiteral("update or insert into H012 (CU, TABULKA, KOD, PRAVO) values (0, 'M030', 'F2', 'N') "
                                       "matching (CU, TABULKA, KOD)"));
    FormH02->pripravDotazy();
    FormH02->NactiVzorPrav();
    ASSERT_NO_FATAL_FAILURE(naRadek72(f, 1));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnVypocetMzdy);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T72("Nemáte oprávnění pro výpočet mezd !")});
    // the one wage written stays the only one
    EXPECT_EQ(radky72(QStringLiteral("select count(*) from M071 where TEXT containing 'výpočtu mzdy'")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(radky72(QStringLiteral("select count(*) from M030")), QStringList{QStringLiteral("1")});
}
