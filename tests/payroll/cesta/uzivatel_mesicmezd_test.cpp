// The payroll road: a new employee's first month as the firm's bookkeeper
// walks it on a fresh installation. The firm's bank account, the employee
// written in "Mzdy → Personalistika" (30 000 a month, 20 days of leave a
// year, insured with the VZP), her start notified to the social-security
// administration in "Mzdy → Komunikace - ČSSZ, ZP", two days of leave in January paid at the
// probable earnings (there is no average of a quarter yet), the payslip that
// shows the leave and the tax credits, and the payment order of the month that
// holds the health insurance once the insurer's account is in the code list,
// and names the insurer while it is not; the ledger card of January printed
// from the personnel book. At the year's end the employer's statement of the
// advances made of the months is saved for the tax portal and the employee's
// annual settlement computed from the ledger and printed. The months then go on
// to April, whose unified monthly employer report is written for the portal;
// in May the first quarter goes to the earnings survey as its two files. A
// sickness in February gives the social-security office its attachment to the
// benefit claim, the January wage in its decisive period.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/prikazy/formu17.h"
#include "payroll/cislamezd.h"
#include "payroll/formm11.h"
#include "payroll/formm12.h"
#include "payroll/formm21.h"
#include "payroll/formm22.h"
#include "payroll/formmda.h"
#include "payroll/formmdb.h"
#include "payroll/formmc1.h"
#include "payroll/formmd2.h"
#include "payroll/formmd3.h"
#include "payroll/jmhztest.h"
#include "payroll/nemoctest.h"
#include "payroll/podani/portal.h"
#include "payroll/statistikaispv.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/schemata.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;
using cesta::u;

namespace {

QStringList radkyCm(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }
QString zpravyCm(UzivatelskyProgram& p) { return p.odpovedi().texts().join(QLatin1Char('|')); }

// "Číselníky → Mzdy", "Pojišťovny": the account of the VZP typed into its row, saved.
void ucetPojistovny(UzivatelskyProgram& p, const QString& ucet, const QString& smer)
{
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Mzdy")}));
    auto* okno = p.okno<TFormMC1>();
    ASSERT_TRUE(okno);
    auto* pojistovny = okno->findChild<QPushButton*>(QStringLiteral("btnMC03"));
    ASSERT_TRUE(pojistovny);
    cesta::klikni(pojistovny);
    ASSERT_EQ(okno->Tabulka, QStringLiteral("MC03"));
    ASSERT_EQ(cesta::textBunky(okno->CRDBGrid1, 0, "ZDRAVPOJ"), QStringLiteral("111"));
    cesta::klikni(okno->CRDBGrid1);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    ASSERT_NO_FATAL_FAILURE(cesta::bunka(okno->CRDBGrid1, 0, "BANKSPOJENI", ucet));
    ASSERT_NO_FATAL_FAILURE(cesta::bunka(okno->CRDBGrid1, 0, "SMER", smer));
    p.odpovedi().clear();
    cesta::klikni(okno->btnUloz);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravyCm(p).toStdString();
    okno->close();
    UzivatelskyProgram::zpracujUdalosti();
}

// The lines of the payroll's payment dialog as "Typ|Faktura|Částka", one a line.
QStringList radkyDialogu(TFormMD3* d)
{
    QStringList r;
    for (d->M056.First(); !d->M056.Eof(); d->M056.Next())
        r << QStringList{d->M056.TextPole(QStringLiteral("TYP")).trimmed(), d->M056.TextPole(QStringLiteral("FAKTURA")).trimmed(),
                         d->M056.CastkaPole(QStringLiteral("CASTKA")).toString(2)}
                 .join(QLatin1Char('|'));
    return r;
}

// "Příkaz k úhradě" of the payroll window, the health insurance filled and
// "Zapsat do příkazu"; `konec`: the dialog is then closed with "Konec" when
// it stayed open. The dialog's lines.
QStringList prikazZdravotniho(TFormM12* f, bool konec)
{
    QStringList radky;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormMD3*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        QTest::mouseClick(d->btnZdrav, Qt::LeftButton);
        radky = radkyDialogu(d);
        ASSERT_TRUE(d->btnZapsat->isEnabled());
        QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        if (konec && d->isVisible()) QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    QTest::mouseClick(f->btnPrikaz, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    return radky;
}


// "Mzdy → Komunikace - ČSSZ, ZP": F2, the month's registration notices
// computed and written; their file asked for, which a firm without its
// office code in the payroll settings is refused by name.
void oznameniNastupu(UzivatelskyProgram& p)
{
    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), u("Komunikace - ČSSZ, ZP")}));
    TFormM21* f = p.okno<TFormM21>();
    ASSERT_TRUE(f);
    f->PageControl1->setCurrentIndex(0);
    f->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(f->bF2) << zpravyCm(p).toStdString();
    UzivatelskyProgram::klikni(f->RadioONZ, QPoint(8, f->RadioONZ->height() / 2));   // on its indicator
    EXPECT_EQ(f->EditOd->text(), QStringLiteral("01.01.2026"));
    UzivatelskyProgram::klikni(f->btnVypocet);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravyCm(p).toStdString();
    p.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(f->btnZapsat);
    ASSERT_FALSE(f->bF2) << zpravyCm(p).toStdString();
    EXPECT_EQ(radkyCm(QStringLiteral("select DOKLAD, RADEK, CPRACOV, ACT, JOBFRO, INSHCNR from M026")),
              QStringList{QStringLiteral("20260001|1|1|1|01.01.2026|111")});
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->ListBox1->setCurrentItem(d->ListBox1->findItems(u("ONZ - soubor pro ČSSZ"), Qt::MatchExactly).value(0));
            d->btnPreview->click();
        });
        f->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F6);
    }
    EXPECT_TRUE(zpravyCm(p).startsWith(u("Soubor ONZ nelze vytvořit, chybí údaje:\r1 Nováková Jana: kód OSSZ")))
        << zpravyCm(p).toStdString();
    p.odpovedi().clear();
}

// "Daň z příjmu" of the wage book, "Vyúčtování daně z příjmů ze závislé
// činnosti" of the year: the statement checked against the month's wage
// record and saved for the tax portal as `soubor`.
void vyuctovaniZaloh(UzivatelskyProgram& p, TFormM12* f, const QString& soubor)
{
    const QString sl1 = radkyCm(QStringLiteral(
        "select cast(ZALOHADAN + coalesce(SOLDAN, 0) + coalesce(KORDP, 0) - SLEVADAN + coalesce(BONUS, 0) as integer) from M030")).value(0);
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QStringLiteral("TMZDAN01")));
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("Volba3")), Qt::LeftButton, {}, QPoint(6, 6));
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Mes1, QStringLiteral("1")));
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Mes2, QStringLiteral("12")));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormMDB*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->pole(QStringLiteral("PZam_01"))->text(), QStringLiteral("1"));
        EXPECT_EQ(d->pole(QStringLiteral("SL1_01"))->text(), TextCastkyMezd(Currency::fromInt(sl1.toLongLong()), 0));
        EXPECT_EQ(d->pole(QStringLiteral("Kc_dpzii09"))->text(), TextCastkyMezd(Currency::fromInt(sl1.toLongLong()), 0));
        p.odpovedi().answerFile(soubor);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnVystup")), Qt::LeftButton);
    });
    f->activateWindow();
    f->DBGrid1->setFocus();
    QTest::mouseClick(f->btnF6, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    QFile xml(soubor);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly)) << zpravyCm(p).toStdString();
    const QByteArray b = xml.readAll();
    for (const QByteArray& t : {QByteArray("<DPZVD6"), QByteArray("poc_zam1=\"1\""), "kc_dpzi01=\"" + sl1.toLatin1() + "\"",
                                "kc_dpzii09=\"" + sl1.toLatin1() + "\""})
        EXPECT_TRUE(b.contains(t)) << t.toStdString() << "\n" << b.toStdString();
}

// "Mzdy → Roční vyúčtování daně" of 2026: the settlement computed from the
// ledger, its row, and its print read back from the PDF.
void rocniVyuctovani(UzivatelskyProgram& p, const QString& slozka)
{
    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), u("Roční vyúčtování daně")}));
    TFormM22* r = p.okno<TFormM22>();
    ASSERT_TRUE(r);
    QTest::mouseClick(r->rokyZuctovani[0], Qt::LeftButton, {}, QPoint(6, r->rokyZuctovani[0]->height() / 2));
    ASSERT_EQ(r->rokVyuctovani(), 2026);
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(r->btnVypocet);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Výpočet byl proveden !")});
    const QStringList m = radkyCm(QStringLiteral("select cast(HRMZDA as integer), cast(ZALOHADAN - SLEVADAN as integer) from M030"))
                              .value(0).split(QLatin1Char('|'));
    ASSERT_EQ(m.size(), 2);
    // 30 001 at 15 % is 4 500 after the hundreds, all of it covered by the basic credit
    EXPECT_EQ(radkyCm(QStringLiteral("select CPRACOV, ZDANOBD, cast(ZAKLAD1 as integer), cast(DAN as integer), cast(SLEVAPOPL as integer),"
                                     " cast(DANPOSL as integer), cast(ZALOHA1 as integer), cast(PREPLATEK as integer) from M051")),
              QStringList{QStringLiteral("1|2026|%1|4500|30840|0|%2|%2").arg(m[0], m[1])});
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZVYRD1")));
        s.pak(cesta::ulozNahled(slozka, QStringLiteral("vyuctovani")));
        r->DBGrid1->setFocus();
        QTest::mouseClick(r->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString pdf = testsupport::textPdf(slozka + QStringLiteral("/vyuctovani.pdf")).replace(QChar(0xA0), QLatin1Char(' '));
    for (const QString& t : {u("Roční zúčtování záloh na daň"), u("Nováková Jana"), u("30 840,00"), u("4 500,00")})
        EXPECT_TRUE(pdf.contains(t)) << t.toStdString() << "\n" << pdf.toStdString();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravyCm(p).toStdString();
    r->close();
    UzivatelskyProgram::zpracujUdalosti();
}

}   // namespace

// "Mzdy → Absence": a sickness from 2 to 13 February, F6 on it, the
// attachment saved; its decisive period is her January with its wage.
void nemocVUnoru(UzivatelskyProgram& p, const QString& soubor)
{
    podani::NastavOtviraniStranek([](const QUrl&) { return true; });
    TFormM14* okno = nullptr;
    ASSERT_NO_FATAL_FAILURE(nemoctest::zapisAbsence(p, 1, {{QStringLiteral("02.02.2026"), QStringLiteral("13.02.2026"), QStringLiteral("E"),
                                                           QStringLiteral("EB7654321")}},
                                                    okno));
    ASSERT_NO_FATAL_FAILURE(nemoctest::vyberAbsenci(okno, QStringLiteral("02.02.2026")));
    nemoctest::priloha(okno, QStringLiteral("TMZABSP1"), [](TFormMDC* d) {
        EXPECT_EQ(d->Obdobi1->text(), QStringLiteral("202601"));
        EXPECT_EQ(d->Obdobi2->text(), QStringLiteral("202601"));
    }, soubor);
    podani::NastavOtviraniStranek({});
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Byl zapsán soubor ") + soubor + u("\rPokračujte ve zpracování souboru na portále ČSSZ")})
        << zpravyCm(p).toStdString();
    QFile x(soubor);
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QByteArray b = x.readAll();
    const QString hruba = radkyCm(QStringLiteral("select cast(HRMZDA + coalesce(OSTP1, 0) + coalesce(OSTP2, 0) as integer) from M030")).value(0);
    for (const QString& t : {QStringLiteral("<cisloPotvrzeni>EB7654321</cisloPotvrzeni>"), QStringLiteral("<kalendarniMesic>1</kalendarniMesic>"),
                             QStringLiteral("<zapocitatelnyPrijem>%1</zapocitatelnyPrijem>").arg(hruba)})
        EXPECT_TRUE(b.contains(t.toLatin1())) << t.toStdString() << "\n" << b.toStdString();
    okno->close();
    UzivatelskyProgram::zpracujUdalosti();
}

TEST(CestaMezd, ANewEmployeesLeaveIsPaidAtProbableEarningsAndTheOrderHoldsTheHealthInsurance)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_EQ(TM001.ObdobiMzdy, 202601);
    // ---- the firm's bank account, the one the payroll pays from
    ASSERT_NO_FATAL_FAILURE(cesta::novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")},
                                                        {"SMER", QStringLiteral("0800")},
                                                        {"MENA", QStringLiteral("CZK")}}));
    ASSERT_EQ(radkyCm(QStringLiteral("select KOD, CISLOUCTU from HC03")), QStringList{QStringLiteral("1|2000145399")});

    // ---- the new employee: started on 1 January, 20 days of leave a year
    pracovnicitest::Pracovnik novy;
    novy.dalsi = {{"DANPROH", QStringLiteral("A")}, {"DATNAST", QStringLiteral("01.01.2026")}};
    novy.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"DOVNAROK", QStringLiteral("20")}, {"ZSD", QStringLiteral("A")},
                 {"ZDRAVPOJ", QStringLiteral("111")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, novy));
    // the law counts leave in hours: the card's 20 days are 160 hours of 8 a day
    EXPECT_EQ(radkyCm(QStringLiteral("select CPRACOV, cast(coalesce(PRUMPP, 0) as integer), cast(DOVNAROK as integer), cast(DOVNAROKHOD as integer),"
                                     " ZDRAVPOJ, DATNAST from M020")),
              QStringList{QStringLiteral("1|0|20|160|111|01.01.2026")});
    p.odpovedi().clear();

    // ---- her start notified to the social-security administration
    ASSERT_NO_FATAL_FAILURE(oznameniNastupu(p));

    // ---- January: two days of leave typed into the new wage
    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), u("Výpočet mezd")}));
    TFormM12* f = p.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(p, f, 0, [&](TFormM12* m) {
        testsupport::zalozka(m->PageControlMzda, u("Hrubá mzda"));
        pracovnicitest::napis(m->Pole(QStringLiteral("DOVOLDNY")), QStringLiteral("2"));
        const ZaznamMzdy& z = m->Zaznam();
        // 21 working days and a public holiday: 22 × 8 hours pay 30 000,
        // 170,45 an hour is what the employee would probably have earned
        EXPECT_EQ(z.OdpracDny, Currency::fromInt(19));
        EXPECT_EQ(z.DovolHod, Currency::fromInt(16));
        EXPECT_EQ(z.DovolKc, Currency::fromInt(2728));
        EXPECT_EQ(z.OdpracKc, Currency::fromInt(27273));
        EXPECT_EQ(z.DnyCelkem, Currency::fromInt(31));
        EXPECT_EQ(m->Pole(QStringLiteral("DOVOLKC"))->text(), TextCastkyMezd(Currency::fromInt(2728), 2));
        EXPECT_EQ(m->Pole(QStringLiteral("DNYCELKEM"))->text(), TextCastkyMezd(Currency::fromInt(31), 2));
        EXPECT_EQ(m->LabelPrumer->text(),
                  u("Náhrady z pravděpodobného výdělku 170,45 Kč/hod (pracovník zatím nemá průměrný výdělek)"));
        EXPECT_EQ(m->LabelDovolena->text(), u("Dovolená 2026 - Zbývá: 144,00 hod (18,00 dnů)"));
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravyCm(p).toStdString();
    }));
    EXPECT_EQ(radkyCm(QStringLiteral("select cast(ODPRACDNY as integer), cast(DOVOLDNY as integer), cast(DOVOLHOD as integer),"
                                     " cast(DOVOLKC as integer), cast(ODPRACKC as integer), cast(HRMZDA as integer),"
                                     " cast(PRUMPPHOD * 100 as integer), cast(ZND as integer) from M030")),
              QStringList{QStringLiteral("19|2|16|2728|27273|30001|17045|2570")});

    // ---- the payslip shows the leave and the tax credits
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZVYPL1")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("listek")));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString listek = testsupport::textPdf(vystup.path() + QStringLiteral("/listek.pdf")).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* t : {"Náhrada za dovolenou", "2 728,00", "Slevy na dani", "2 570,00", "27 273,00", "30 001,00"})
        EXPECT_TRUE(listek.contains(u(t))) << t << "\n" << listek.toStdString();
    p.odpovedi().clear();

    // ---- the month checked before closing: her salary is at the limit typed
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZKONT1")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            auto* b = d->findChild<QRadioButton*>(QStringLiteral("Volba2"));
            ASSERT_TRUE(b);
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Castka, QStringLiteral("30001")));
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("kontrola")));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravyCm(p).toStdString();
    const QString kontrola = testsupport::textPdf(vystup.path() + QStringLiteral("/kontrola.pdf")).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* t : {"Kontrola vysokých platů", "30 001,00", "30001"})
        EXPECT_TRUE(kontrola.contains(u(t))) << t << "\n" << kontrola.toStdString();

    // ---- the ledger card of January from "Mzdy → Personalistika"
    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* personalistika = p.okno<TFormM11>();
    ASSERT_TRUE(personalistika);
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZLIST1")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // in the first quarter the card offers the year just ended
            EXPECT_EQ(d->Rok->text(), QStringLiteral("2025"));
            EXPECT_EQ(d->Mes1->text(), QStringLiteral("12"));
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Mes1, QStringLiteral("1")));
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Rok, QStringLiteral("2026")));
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("mzdovylist")));
        QTest::mouseClick(personalistika->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravyCm(p).toStdString();
    EXPECT_EQ(radkyCm(QStringLiteral("select Radek, cast(M1 as integer), CU from M078 where Radek in (1, 16, 59) order by Radek")),
              (QStringList{QStringLiteral("1|19|%1").arg(TH002.LanCisloPC), QStringLiteral("16|2728|%1").arg(TH002.LanCisloPC),
                           QStringLiteral("59|30001|%1").arg(TH002.LanCisloPC)}));
    const QString list = testsupport::textPdf(vystup.path() + QStringLiteral("/mzdovylist.pdf")).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* t : {"Mzdový list", "Odpracované dny", "19,00", "Náhrada za dovolenou", "2 728,00", "Hrubá mzda", "30 001,00"})
        EXPECT_TRUE(list.contains(u(t))) << t << "\n" << list.toStdString();
    personalistika->close();
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().clear();

    // ---- her sickness in February: the attachment to the benefit claim for the social-security office
    ASSERT_NO_FATAL_FAILURE(nemocVUnoru(p, vystup.filePath(QStringLiteral("NEMPRI-2020.XML"))));
    f->activateWindow();
    p.odpovedi().clear();

    // ---- the payment order while the VZP has no account: it is named, nothing goes
    const QString kc = radkyCm(QStringLiteral("select cast(POJZDRPRAC + POJZDRFIRMA as integer) from M030")).value(0);
    const QString castka = kc + QStringLiteral(".00");   // as the grid holds it
    EXPECT_EQ(prikazZdravotniho(f, true), QStringList{u("6|1031112601|") + castka});
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("Tyto platby nemají zadaný účet příjemce a do příkazu je nelze zařadit:\r"
                            "Zdravotní pojišťovna 111 - Všeobecná zdravotní pojišťovna České republiky: ")
                          + TextCastkyMezd(Currency::fromInt(kc.toInt()), 2)
                          + u(" Kč (účet: Číselníky - mzdy, Zdravotní pojišťovny)\rDo příkazu není co zapsat !")});
    p.odpovedi().clear();

    // ---- the insurer's account typed, the health insurance goes into the order
    ASSERT_NO_FATAL_FAILURE(ucetPojistovny(p, QStringLiteral("1011-7925201"), QStringLiteral("0710")));
    ASSERT_EQ(radkyCm(QStringLiteral("select trim(BANKSPOJENI), SMER from MC03 where ZDRAVPOJ = '111'")),
              QStringList{QStringLiteral("1011-7925201|0710")});
    f->activateWindow();
    EXPECT_EQ(prikazZdravotniho(f, false), QStringList{u("6|1031112601|") + castka});
    TFormU17* kniha = p.okno<TFormU17>();
    ASSERT_TRUE(kniha) << zpravyCm(p).toStdString();
    ASSERT_TRUE(kniha->bF2) << zpravyCm(p).toStdString();
    EXPECT_EQ(kniha->EditKod->text(), QStringLiteral("1"));
    ASSERT_EQ(kniha->P056.RecordCount(), 1) << zpravyCm(p).toStdString();
    p.odpovedi().clear();
    cesta::klikni(kniha->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().contains(u("Byl zapsán příkaz k úhradě 1 !"))) << zpravyCm(p).toStdString();
    EXPECT_EQ(radkyCm(QStringLiteral("select KOD, KNIHA, TYP, FAKTURA, trim(CISLOUCTU), SMER, cast(CASTKA as integer) from H056")),
              QStringList{u("1|M|6|1031112601|1011-7925201|0710|") + kc});
    kniha->close();
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().clear();

    // ---- the year's end: the statement of the advances for the tax portal, the annual settlement
    ASSERT_NO_FATAL_FAILURE(vyuctovaniZaloh(p, f, vystup.filePath(QStringLiteral("DPZVD6-2026.XML"))));
    EXPECT_TRUE(p.odpovedi().texts().contains(u("Byl zapsán soubor ") + vystup.filePath(QStringLiteral("DPZVD6-2026.XML")) +
                                              u("\nPokračujte ve zpracování souboru na daňovém portále\nVyplňte přílohu 1 - Počet zaměstnaců ke dni 1.12.")))
        << zpravyCm(p).toStdString();
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(rocniVyuctovani(p, vystup.path()));

    // ---- the months go on to April, the first month of the unified monthly employer
    // report: January to March closed, April's wage computed and closed, its report written
    f->close();
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().clear();
    for (int m = 1; m <= 3; ++m) ASSERT_NO_FATAL_FAILURE(jmhztest::uzavriMesic(p));
    ASSERT_EQ(TM001.ObdobiMzdy, 202604);
    ASSERT_NO_FATAL_FAILURE(jmhztest::spocitejMzdy(p, 1));
    ASSERT_NO_FATAL_FAILURE(jmhztest::uzavriMesic(p));
    ASSERT_EQ(TM001.ObdobiMzdy, 202605);
    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), u("Komunikace - ČSSZ, ZP")}));
    auto* podani = p.okno<TFormM21>();
    ASSERT_TRUE(podani);
    const QString hlaseni = vystup.filePath(QStringLiteral("JMHZ_202604.XML"));
    ASSERT_NO_FATAL_FAILURE(jmhztest::tiskSocialni(
        p, podani, jmhztest::dialogSocialni(QStringLiteral("4"), QStringLiteral("2026"), true, TiskSocialni::JednotneHlaseni),
        {jmhztest::symbolZamestnavatele(QStringLiteral("1234567890")), jmhztest::kodObce(QStringLiteral("554821")),
         jmhztest::ulozeniHlaseni(QStringLiteral("JMHZ_202604.XML"), hlaseni)}));
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("Byl zapsán soubor ") + hlaseni + u("\rPodejte jej na portálu jednotného měsíčního hlášení zaměstnavatele")});
    EXPECT_EQ(testsupport::ChybySchematu(hlaseni, testsupport::UradniSchema("jmhz-1.4.3.4/jmhzPodani.xsd")), QString());
    const QString text = QString::fromUtf8(testsupport::obsahSouboru(hlaseni));
    const QString zps = radkyCm(QStringLiteral("select cast(ZPS as integer) from M030 where OBDOBI = 202604")).value(0);
    ASSERT_FALSE(zps.isEmpty());
    for (const QString& radek : {u("<form:prijmeni>Nováková</form:prijmeni>"), u("<form:datumNastupu>2026-01-01</form:datumNastupu>"),
                                 u("<form:pocetDnu>30</form:pocetDnu>"), u("<form:castkaOdvodPojistneho>%1<").arg(zps),
                                 u("<pvpoj:zakladZamestnavateleA>%1<").arg(zps)})
        EXPECT_TRUE(text.contains(radek)) << radek.toStdString() << "\n" << text.toStdString();

    // ---- in May the liability insurance of the first quarter: the quarter offered,
    // the overview with the employee printed, its bases those of the quarter's wages
    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), u("Výpočet mezd")}));
    f = p.okno<TFormM12>();
    ASSERT_TRUE(f);
    const QString zaklad = radkyCm(QStringLiteral("select cast(sum(HRMZDA) as integer) from M030 where OBDOBI between 202601 and 202603")).value(0);
    ASSERT_FALSE(zaklad.isEmpty());
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZZPOJ1")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->Mes1->text() + QLatin1Char('-') + d->Mes2->text() + QLatin1Char('/') + d->Rok->text(), QStringLiteral("1-3/2026"));
            QTest::mouseClick(d->CheckBoxBezDohod, Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("pojisteni")));
        f->DBGrid1->setFocus();
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravyCm(p).toStdString();
    const QString pdf = testsupport::textPdf(vystup.filePath(QStringLiteral("pojisteni.pdf")));
    for (const QString& t : {u("Zákonné pojištění odpovědnosti organizace"), u("Nováková"), zaklad})
        EXPECT_TRUE(pdf.contains(t)) << t.toStdString() << "\n" << pdf.toStdString();

    // ---- and the first quarter for the earnings survey: the quarter offered, computed
    // from the ledger, both files written; the summary's wages those of the quarter
    p.odpovedi().clear();
    QStringList zpravy;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormMDA*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->ObdV->text() + QLatin1Char('/') + d->RokV->text(), QStringLiteral("1/2026"));
            QTest::mouseClick(d->btnVypocet, Qt::LeftButton);
            EXPECT_EQ(d->DBGrid1->rowCount(), 1);
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Slozka, vystup.path()));
            p.odpovedi().answer(ui::Yes);
            QTest::mouseClick(d->btnVystup, Qt::LeftButton);
            zpravy = p.odpovedi().texts();
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        QTest::mouseClick(f->btnStatistika, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(zpravy.size(), 3) << zpravy.join(QLatin1Char('|')).toStdString();
    const QByteArray mi = testsupport::obsahSouboru(vystup.filePath(QStringLiteral("MI.TXT")));
    ASSERT_EQ(mi.size(), StatistikaIspv::SirkaMI + 2);
    EXPECT_EQ(mi.mid(131, 11), zaklad.rightJustified(11).toLatin1());
    EXPECT_EQ(testsupport::obsahSouboru(vystup.filePath(QStringLiteral("MP.TXT"))).size(), StatistikaIspv::SirkaMP + 2);
}
