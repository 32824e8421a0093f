// "Mzdy → Komunikace - ČSSZ, ZP", print "Sociální pojištění", as a user works
// it on a fresh installation: two employees written in "Mzdy → Personalistika",
// the months up to March closed in "Mzdy → Uzávěrka", April's wages computed
// and April closed. The print dialog offers the separate premium overview for
// March and the unified monthly report for April; the report of May (not
// closed) is refused naming the month; April's report asks for the
// municipality of the place of work by name, then is saved where the save
// dialog says, valid under the labour ministry's schema, its premium overview
// the month's wage records' sums. A registration notice or a record sheet
// reaching into the report's months is refused, naming the months it is
// still made for.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/formm12.h"
#include "payroll/formm21.h"
#include "payroll/formm61.h"
#include "payroll/formmd2.h"
#include "payroll/podani/jmhz.h"
#include "payroll/podani/portal.h"
#include "payroll/jmhztest.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tisksocialni.h"
#include "payroll/tm001.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/parametry.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/schemata.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tj(const char* t) { return QString::fromUtf8(t); }
QStringList radkyJm(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

}   // namespace

TEST(UzivatelJednotneHlaseni, AprilsReportIsOfferedAskedForAndSavedMarchKeepsTheOverview)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    QStringList stranky;
    podani::NastavOtviraniStranek([&stranky](const QUrl& u) { stranky << u.toString(); return true; });
    struct Obnov { ~Obnov() { podani::NastavOtviraniStranek({}); } } obnov;
    auto [p1, p2] = pracovnicitest::dvaPracovnici();
    p1.dalsi << pracovnicitest::Pole{"DATNAST", QStringLiteral("01.03.2020")};
    p1.mzda << pracovnicitest::Pole{"ZDRAVPOJ", QStringLiteral("111")};
    p2.dalsi << pracovnicitest::Pole{"DATNAST", QStringLiteral("01.03.2020")};
    p2.mzda << pracovnicitest::Pole{"ZDRAVPOJ", QStringLiteral("111")};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    ASSERT_EQ(radkyJm(QStringLiteral("select CPRACOV, ZDRAVPOJ from M020 order by 1")), (QStringList{"1|111", "2|111"}));
    for (int m = 1; m <= 3; ++m) ASSERT_NO_FATAL_FAILURE(jmhztest::uzavriMesic(program));
    ASSERT_EQ(TM001.ObdobiMzdy, 202604);
    // April starts a quarter without averages of the last one: the wage pass asks, the user goes on
    ASSERT_NO_FATAL_FAILURE(jmhztest::spocitejMzdy(program, 2));
    ASSERT_NO_FATAL_FAILURE(jmhztest::uzavriMesic(program));
    ASSERT_EQ(TM001.ObdobiMzdy, 202605);
    const QStringList soucty = radkyJm(QStringLiteral(
        "select cast(sum(ZPS) as integer), cast(sum(POJSOC) as integer), cast(sum(POJZDRPRAC) as integer) from M030 where OBDOBI = 202604"));
    ASSERT_EQ(soucty.size(), 1);
    const QStringList s = soucty[0].split(QLatin1Char('|'));
    ASSERT_EQ(s.value(0), QStringLiteral("60000"));
    // the fresh firm has no variable symbol nor district office yet: the filings ask for them
    ASSERT_EQ(radkyJm(QStringLiteral("select coalesce(DEP, ''), coalesce(VS1, '') from M001")), QStringList{QStringLiteral("|")});

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tj("Komunikace - ČSSZ, ZP")}));
    auto* okno = program.okno<TFormM21>();
    ASSERT_TRUE(okno);
    const auto tisk = [&](const testsupport::ModalniSkript::Krok& dialog, const std::vector<testsupport::ModalniSkript::Krok>& dalsi) {
        jmhztest::tiskSocialni(program, okno, dialog, dalsi);
    };
    const auto dialogJm = [](const char* mesic, bool jednotne, int volba) {
        return jmhztest::dialogSocialni(QLatin1String(mesic), QStringLiteral("2026"), jednotne, volba);
    };

    // May is not closed: named, no file, nothing asked
    ASSERT_NO_FATAL_FAILURE(tisk(dialogJm("5", true, TiskSocialni::JednotneHlaseni), {}));
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{Tj("Jednotné měsíční hlášení nebylo zapsáno: mzdy období 05/2026 nejsou uzavřeny (Mzdy → Uzávěrka) !")});

    // April: the variable symbol and the municipality code asked for by name (a wrong one
    // asked again; given up, no file), then the file saved
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("duben.XML"));
    ASSERT_NO_FATAL_FAILURE(tisk(dialogJm("4", true, TiskSocialni::JednotneHlaseni), {[](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_TRUE(d->labelText().contains(Tj("Variabilní symbol"))) << d->labelText().toStdString();
        d->reject();
    }}));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{});
    EXPECT_FALSE(QDir(slozka.path()).exists(QStringLiteral("duben.XML")));
    ASSERT_NO_FATAL_FAILURE(tisk(dialogJm("4", true, TiskSocialni::JednotneHlaseni),
                                 {jmhztest::symbolZamestnavatele(QStringLiteral("0123")),
                                  jmhztest::symbolZamestnavatele(QStringLiteral("1234567890")),
                                  jmhztest::kodObce(QStringLiteral("5548")), jmhztest::kodObce(QStringLiteral("554821")),
                                  jmhztest::ulozeniHlaseni(QStringLiteral("JMHZ_202604.XML"), cesta)}));
    EXPECT_EQ(radkyJm(QStringLiteral("select VS1 from M001")), QStringList{QStringLiteral("1234567890")});
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{Tj("Byl zapsán soubor ") + cesta + Tj("\rPodejte jej na portálu jednotného měsíčního hlášení zaměstnavatele")});
    EXPECT_EQ(VratParam(VlastnikInstalace, QLatin1String(jmhz::ParametrKoduObce)), QStringLiteral("554821"));
    EXPECT_EQ(VratParam(VlastnikInstalace, QLatin1String(jmhz::ParametrCesty)), cesta);
    EXPECT_EQ(testsupport::ChybySchematu(cesta, testsupport::UradniSchema("jmhz-1.4.3.4/jmhzPodani.xsd")), QString());
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const auto hodnoty = [&text](const char* nazev) {
        QStringList v;
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(nazev)));
        for (auto it = re.globalMatch(text); it.hasNext();) v << it.next().captured(1);
        return v;
    };
    EXPECT_EQ(hodnoty("mesic"), QStringList{"4"});
    EXPECT_EQ(hodnoty("variabilniSymbol"), QStringList{"1234567890"});
    // 60 000 at 24.8 % is 14 880 for the employer
    EXPECT_EQ(hodnoty("pvpoj:zakladZamestnavateleA"), QStringList{"60000"});
    EXPECT_EQ(hodnoty("pvpoj:pojistneZamestnavateleA"), QStringList{"14880"});
    EXPECT_EQ(hodnoty("pvpoj:pojistneZamestnance"), QStringList{s.value(1)});
    EXPECT_EQ(hodnoty("form:prijmeni"), (QStringList{Tj("Dvořák"), Tj("Nováková")}));
    EXPECT_EQ(hodnoty("form:kodObce"), (QStringList{"554821", "554821"}));
    EXPECT_EQ(hodnoty("form:datumNastupu"), (QStringList{"2020-03-01", "2020-03-01"}));
    const QStringList zdr = hodnoty("form:zdravotniPojisteni");
    ASSERT_EQ(zdr.size(), 4);
    EXPECT_EQ(zdr[1].toInt() + zdr[3].toInt(), s.value(2).toInt());

    // March: the separate overview, no unified report (the per-employee report taken to leave)
    ASSERT_NO_FATAL_FAILURE(tisk(dialogJm("3", false, TiskSocialni::EPortal), {jmhztest::kodOSSZ(QStringLiteral("12")),
                                                                              jmhztest::kodOSSZ(QStringLiteral("891")), [](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), Tj("Výstup dat pro portál ČSSZ"));
        d->reject();
    }}));
    EXPECT_EQ(stranky, QStringList{QStringLiteral("https://eportal.cssz.cz/web/portal/tiskopisy-pvpoj-2025")});
    EXPECT_EQ(radkyJm(QStringLiteral("select DEP, VS1 from M001")), QStringList{QStringLiteral("891|1234567890")});

    // the registration notices and record sheets of the report's months are no
    // longer made; the sheets of the months before are
    okno->activateWindow();
    okno->PageControl1->setCurrentIndex(0);
    okno->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(okno->bF2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(okno->RadioONZ, QPoint(8, okno->RadioONZ->height() / 2));   // on its indicator
    ASSERT_TRUE(okno->RadioONZ->isChecked());
    UzivatelskyProgram::klikni(okno->btnVypocet);
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{Tj("Od 1.4.2026 se nástupy a skončení zaměstnání hlásí do evidence zaměstnanců podle zákona o jednotném "
                             "měsíčním hlášení zaměstnavatele (ePortál ČSSZ), ONZ se podávají jen za dny před 1.4.2026 !")});
    EXPECT_EQ(okno->M026->RecordCount(), 0);
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(okno->RadioELDP, QPoint(8, okno->RadioELDP->height() / 2));
    ASSERT_TRUE(okno->RadioELDP->isChecked());
    EXPECT_EQ(okno->EditDo->text(), QStringLiteral("202605"));
    UzivatelskyProgram::klikni(okno->btnVypocet);
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{Tj("Od období 04/2026 se údaje evidenčního listu podávají v jednotném měsíčním hlášení zaměstnavatele "
                             "(Sociální pojištění - Jednotné měsíční hlášení), ELDP se vyplňují jen za období do 03/2026 !")});
    EXPECT_EQ(okno->M024->RecordCount(), 0);
    program.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(okno->EditDo, QStringLiteral("202603")));
    UzivatelskyProgram::klikni(okno->btnVypocet);
    // computed: the months before hold no wages of these employees
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Tj("Nebyl vybrán žádný pracovník podle zadání !")});
}
