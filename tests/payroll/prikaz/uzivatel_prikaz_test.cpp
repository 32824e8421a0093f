// "Mzdy → Výpočet mezd", F8 "Příkaz k úhradě z mezd" as a user works it on a
// fresh installation: two employees written through "Mzdy → Personalistika"
// with different health insurers, both wages of the month computed, then the
// payment lines filled group by group and read from the window's grid.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <QLineEdit>
#include "accounting/prikazy/formu17.h"
#include "payroll/formm12.h"
#include "payroll/formmd3.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tp(const char* t) { return QString::fromUtf8(t); }
QStringList radkyP(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

// The grid's lines as "Typ|Faktura|Částka|Text", one a line.
QString radkyMrizky(TFormMD3* d)
{
    auto* m = qobject_cast<MemTableModel*>(d->CRDBGrid1->model());
    if (!m) return QStringLiteral("no model");
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i) {
        QStringList b;
        for (const char* s : {"TYP", "FAKTURA", "CASTKA", "TEXT"})
            b << m->data(m->index(i, m->columnOf(QLatin1String(s)))).toString().trimmed();
        // thousands are grouped with a no-break space
        r << b.join(QLatin1Char('|')).replace(QChar(0xA0), QLatin1Char(' '));
    }
    return r.join(QLatin1Char('\n'));
}

}   // namespace

TEST(UzivatelPrikazZMezd, TheLinesOfTheMonthAreFilledGroupByGroup)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    pracovnicitest::Pracovnik p1;
    p1.dalsi = {{"DANPROH", QStringLiteral("A")}};
    p1.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}, {"ZDRAVPOJ", QStringLiteral("111")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    pracovnicitest::Pracovnik p2 = p1;
    p2.prijmeni = Tp("Dvořák");
    p2.jmeno = QStringLiteral("Petr");
    p2.rodneCislo = QStringLiteral("8001010006");
    p2.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}, {"ZDRAVPOJ", QStringLiteral("211")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    ASSERT_EQ(radkyP(QStringLiteral("select CPRACOV, ZDRAVPOJ from M020 order by CPRACOV")),
              (QStringList{QStringLiteral("1|111"), QStringLiteral("2|211")}));
    program.odpovedi().clear();
    ASSERT_EQ(TM001.ObdobiMzdy, 202601);

    TFormM12* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, f));
    ASSERT_EQ(radkyP(QStringLiteral("select CPRACOV, cast(POJSOC as integer), cast(POJZDRPRAC as integer), "
                                    "cast(POJZDRFIRMA as integer) from M030 where OBDOBI = 202601 order by CPRACOV")),
              (QStringList{QStringLiteral("1|2130|1350|2700"), QStringLiteral("2|2130|1350|2700")}));
    EXPECT_TRUE(f->btnPrikaz->isEnabled());

    QString obrazovka;
    QStringList zpravy;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormMD3*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->Edit1->text(), QStringLiteral("1 / 2026"));
            EXPECT_EQ(d->Edit2->text(), QStringLiteral("1"));
            EXPECT_EQ(d->Edit3->text(), QStringLiteral("2026"));
            EXPECT_FALSE(d->CheckBox1->isChecked());
            EXPECT_FALSE(d->btnZapsat->isEnabled());
            EXPECT_EQ(d->CRDBGrid1->model()->rowCount(), 0);
            // no advance, top-up or deduction is paid by order this month
            EXPECT_EQ(d->LabelZal1->text(), Tp("Počet záloh: 0"));
            EXPECT_FALSE(d->btnZalohy->isEnabled());
            EXPECT_FALSE(d->btnSrazky->isEnabled());

            QTest::mouseClick(d->btnSocPoj, Qt::LeftButton);
            EXPECT_FALSE(d->btnSocPoj->isEnabled());
            QTest::mouseClick(d->btnZdrav, Qt::LeftButton);
            // a quarter typed wrong is refused and may be typed again
            d->Edit2->selectAll();
            QTest::keyClicks(d->Edit2, QStringLiteral("5"));
            QTest::mouseClick(d->btnZakPoj, Qt::LeftButton);
            EXPECT_TRUE(d->btnZakPoj->isEnabled());
            d->Edit2->selectAll();
            QTest::keyClicks(d->Edit2, QStringLiteral("1"));
            QTest::mouseClick(d->btnZakPoj, Qt::LeftButton);
            EXPECT_FALSE(d->btnZakPoj->isEnabled());
            obrazovka = radkyMrizky(d);
            zpravy = program.odpovedi().texts();

            // abroad only the top-ups; back home every group again
            QTest::mouseClick(d->CheckBox2, Qt::LeftButton);
            EXPECT_FALSE(d->btnSocPoj->isEnabled());
            EXPECT_FALSE(d->btnDan->isEnabled());
            QTest::mouseClick(d->CheckBox2, Qt::LeftButton);
            EXPECT_TRUE(d->btnSocPoj->isEnabled());
            EXPECT_TRUE(d->btnZakPoj->isEnabled());
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        emit f->MenuF8->aboutToShow();
        ASSERT_TRUE(f->mnuF8Prikaz->isEnabled());
        f->mnuF8Prikaz->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    // social insurance: each 2 130 withheld + 24.8 % of 30 000 by the employer;
    // health: each 1 350 + 2 700 to the employee's insurer; the statutory
    // insurance of a firm that has not set its rate yet: the minimum 100
    EXPECT_EQ(obrazovka.toStdString(), Tp("4|1010202601|19 140,00|Sociální pojištění za: 1/2026\n"
                                          "6|1031112601|4 050,00|Zdr.poj.(111-Všeobecná zdravo)za 1/2026\n"
                                          "6|1032112601|4 050,00|Zdr.poj.(211-Zdravotní pojišť)za 1/2026\n"
                                          "9|1050012026|100,00|Zákonné poj.za 1/2026").toStdString());
    EXPECT_EQ(zpravy, QStringList{Tp("Chybně zadané čtvrtletí !")});
    // the window only reads: the month's wages are as the calculation left them
    EXPECT_EQ(radkyP(QStringLiteral("select count(*) from M030")), QStringList{QStringLiteral("2")});
}

// A firm database of a new year before its first employee: the lines are made
// from the payroll archive of the year before; an archive without payroll
// offers nothing to fill.
TEST(UzivatelPrikazZMezd, WithoutEmployeesTheLinesComeFromLastYearsArchive)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tp("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    const int rokArchivu = TM001.Rok - 1;
    // the dialog opened from F8, `krok` done in it, then "Konec"
    const auto otevri = [&](std::function<void(TFormMD3*)> krok) {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormMD3*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_TRUE(d->CheckBox1->isChecked());
            EXPECT_FALSE(d->CheckBox1->isEnabled());
            krok(d);
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        emit f->MenuF8->aboutToShow();
        f->mnuF8Prikaz->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    };

    otevri([&](TFormMD3* d) {
        EXPECT_EQ(program.odpovedi().texts(), QStringList{Tp("Archiv mezd roku %1 neobsahuje žádné mzdy !").arg(rokArchivu)});
        // back home from abroad enables nothing either
        QTest::mouseClick(d->CheckBox2, Qt::LeftButton);
        QTest::mouseClick(d->CheckBox2, Qt::LeftButton);
        for (QPushButton* b : {d->btnZalohy, d->btnDoplatky, d->btnSrazky, d->btnSocPoj, d->btnDan, d->btnZdrav, d->btnPripoj,
                               d->btnZakPoj})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    });
    ASSERT_TRUE(DataModule1->DBArchiv.connected());

    // December of the year before in its archive: the month's social insurance
    db::Database& archiv = DataModule1->DBArchiv;
    testsupport::proved(archiv, QStringLiteral("insert into M001 (Mes, Rok, SZD2, SZZ2) values (12, :P1, 21.5, 1.2)"), {rokArchivu});
    testsupport::proved(archiv, QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno) values (1, 'Nováková', 'Jana')"));
    testsupport::proved(archiv,
                        QStringLiteral("insert into M030 (CPracov, Obdobi, DrPracPom, PojSoc, ZPS, HZS) values (1, :P1, '101', 2130, 30000, 'N')"),
                        {rokArchivu * 100 + 12});
    program.odpovedi().clear();
    QString obrazovka;
    otevri([&](TFormMD3* d) {
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("12 / %1").arg(rokArchivu));
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("4"));
        QTest::mouseClick(d->btnSocPoj, Qt::LeftButton);
        obrazovka = radkyMrizky(d);
    });
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // 2 130 withheld + 24.8 % of 30 000 by the employer
    EXPECT_EQ(obrazovka.toStdString(), Tp("4|1010%1|9 570,00|Sociální pojištění za: 12/%2").arg(rokArchivu * 100 + 12).arg(rokArchivu).toStdString());
}

// "Příkaz k úhradě" of the payroll window starts a payment order on the
// payroll's account and takes the lines "Zapsat do příkazu" hands over: the
// order's lines are the window's, as "M" lines.
TEST(UzivatelPrikazZMezd, TheLinesHandedOverBecomeTheLinesOfANewPaymentOrder)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    pracovnicitest::Pracovnik p1;
    p1.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}, {"ZDRAVPOJ", QStringLiteral("111")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    pracovnicitest::Pracovnik p2 = p1;
    p2.prijmeni = Tp("Dvořák");
    p2.jmeno = QStringLiteral("Petr");
    p2.rodneCislo = QStringLiteral("8001010006");
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    TFormM12* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, f));
    testsupport::proved(DataModule1->pFIBDBData,
                        QStringLiteral("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, PRIKAZ) "
                                       "values (3, 'Mzdový účet', '2000145399', '0800', 'CZK', 1)"));
    TM001.UcetTisk = 3;
    program.odpovedi().clear();
    QStringList okna;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormMD3*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            QTest::mouseClick(d->btnSocPoj, Qt::LeftButton);
            QTest::mouseClick(d->btnZdrav, Qt::LeftButton);
            // a line without an account is no payment: the order drops it
            for (d->M056.First(); !d->M056.Eof(); d->M056.Next())
                if (!d->M056.TextPole(QStringLiteral("CISLOUCTU")).trimmed().isEmpty())
                    okna << QStringList{d->M056.TextPole(QStringLiteral("FAKTURA")), d->M056.CastkaPole(QStringLiteral("CASTKA")).toString(2),
                                    d->M056.TextPole(QStringLiteral("CISLOUCTU")).trimmed(), d->M056.TextPole(QStringLiteral("VARSYM")).trimmed()}
                            .join(QLatin1Char('|'));
            ASSERT_TRUE(d->btnZapsat->isEnabled());
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        });
        QTest::mouseClick(f->btnPrikaz, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_GE(okna.size(), 1);
    TFormU17* kniha = program.okno<TFormU17>();
    ASSERT_TRUE(kniha) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(kniha->bF2);
    EXPECT_EQ(kniha->EditKod->text(), QStringLiteral("3"));
    QStringList prikaz;
    for (kniha->P056.First(); !kniha->P056.Eof(); kniha->P056.Next()) {
        EXPECT_EQ(kniha->P056.TextPole(QStringLiteral("KNIHA")).trimmed(), QStringLiteral("M"));
        prikaz << QStringList{kniha->P056.TextPole(QStringLiteral("FAKTURA")), kniha->P056.CastkaPole(QStringLiteral("CASTKA")).toString(2),
                              kniha->P056.TextPole(QStringLiteral("CISLOUCTU")).trimmed(), kniha->P056.TextPole(QStringLiteral("VARSYM")).trimmed()}
                      .join(QLatin1Char('|'));
    }
    EXPECT_EQ(prikaz, okna);
    UzivatelskyProgram::klikni(kniha->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().contains(Tp("Byl zapsán příkaz k úhradě 1 !")))
        << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(radkyP(QStringLiteral("select count(*) from H056 where KOD = 3 and KNIHA = 'M'")), QStringList{QString::number(okna.size())});
}
