// "Mzdy → Výpočet mezd", F6 "Sociální pojištění" as a user works it on a
// fresh installation: two employees written through "Mzdy → Personalistika",
// their wages of January 2026 computed, the summary refused while the payroll
// settings lack the OSSZ code, the codes typed in the settings window (wrong
// ones refused at the edit), then the month's summary saved for the e-portal
// where the save dialog says, valid under the authority's schema (the portal
// page opened), a cancelled
// save that writes nothing, a month no known layout covers, and the report of
// the premiums per employee read back from the PDF.
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "books/formc01.h"
#include "payroll/formm01_parametry.h"
#include "payroll/formm12.h"
#include "payroll/formmd2.h"
#include "payroll/podani/portal.h"
#include "payroll/podani/pvpoj.h"
#include "payroll/podani/zapisovac.h"
#include "payroll/pracovnicitest.h"
#include "payroll/predanipodani.h"
#include "payroll/tisksocialni.h"
#include "payroll/tm001.h"
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/schemata.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tso(const char* t) { return QString::fromUtf8(t); }
QStringList radkySo(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

// The print dialog: the output chosen, the month typed when given, then OK.
testsupport::ModalniSkript::Krok dialog(int volba, const QString& mesic = {}, const QString& rok = {})
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), Tso("Sociální pojištění"));
        // the e-portal preselected; the discount notice offered beside it
        EXPECT_EQ(d->volba(), int(TiskSocialni::EPortal));
        for (int i : {0, 1, 2, 3, 4}) EXPECT_TRUE(d->findChild<QRadioButton*>(QStringLiteral("Volba%1").arg(i))->isEnabled()) << i;
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("DP1"))->text(), QStringLiteral("1"));
        if (!mesic.isEmpty()) {
            d->Mes1->selectAll();
            QTest::keyClicks(d->Mes1, mesic);
            d->Rok->selectAll();
            QTest::keyClicks(d->Rok, rok);
        }
        QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("Volba%1").arg(volba)), Qt::LeftButton);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    };
}

// The save dialog: its proposal checked, then the path typed (Enter), or cancelled.
testsupport::ModalniSkript::Krok ulozeni(const QString& navrh, const QString& cesta)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), Tso("Výstup dat pro portál ČSSZ"));
        auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(jmeno);
        EXPECT_EQ(jmeno->text(), navrh);
        if (cesta.isEmpty()) {
            d->reject();
            return;
        }
        jmeno->setFocus();
        jmeno->selectAll();
        QTest::keyClicks(jmeno, cesta);
        QTest::keyClick(jmeno, Qt::Key_Return);
    };
}

// A script standing for an outside program: it keeps its arguments, one a
// line, in `soubor` beside it (written whole, then renamed).
QString programZapisujiciArgumenty(const QString& slozka, const QString& soubor)
{
    const QString program = QDir(slozka).filePath(QStringLiteral("program.sh"));
    QFile f(program);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/%1.tmp\" && mv \"$(dirname \"$0\")/%1.tmp\" \"$(dirname \"$0\")/%1\"\n")
                .arg(soubor)
                .toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return program;
}

QByteArray pockejNaSoubor(const QString& soubor)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        QFile f(soubor);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray b = f.readAll();
            if (!b.isEmpty()) return b;
        }
        QThread::msleep(20);
    }
    return {};
}

QString textSouboru(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return codepage::decode(f.readAll(), codepage::CP1250);
}

// What the authority's schema of the summary from 2025 finds wrong with the
// file: empty when it takes it.
QString chybySchematu(const QString& soubor)
{
    return testsupport::ChybySchematu(soubor, testsupport::UradniSchema("PVPOJ25.xsd"));
}

// "Mzdy → Nastavení parametrů", page "Sociální pojištění": an OSSZ code of
// letters and one of two digits refused at the edit by Tab and Enter (the
// focus kept there), a variable symbol too short refused, one from a nought
// refused by the save, a house number of 13 characters refused, then the
// right ones typed and saved.
void zadejKodyOSSZ(UzivatelskyProgram& program)
{
    program.odpovedi().clear();
    testsupport::ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TNastaveniMezd*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        testsupport::zalozka(d->PageControl1, Tso("Sociální pojištění"));
        auto* kod = qobject_cast<QLineEdit*>(d->editSloupce('1', QStringLiteral("DEP")));
        auto* vs = qobject_cast<QLineEdit*>(d->editSloupce('1', QStringLiteral("VS1")));
        ASSERT_TRUE(kod && vs);
        EXPECT_EQ(kod->text(), QString());
        EXPECT_EQ(vs->text(), QString());
        const struct { const char* text; Qt::Key klavesa; const char* zprava; } spatne[] = {
            {"abc", Qt::Key_Tab, "Kód OSSZ „abc“ v poli „Okres (podle číselníku)“ musí být číslo 100 až 999 !"},
            {"99", Qt::Key_Return, "Kód OSSZ „99“ v poli „Okres (podle číselníku)“ musí být číslo 100 až 999 !"},
        };
        for (const auto& p : spatne) {
            program.odpovedi().clear();
            testsupport::prepis(kod, QLatin1String(p.text));
            QTest::keyClick(kod, p.klavesa);
            EXPECT_EQ(program.odpovedi().texts().join(QLatin1Char('|')).toStdString(), std::string(p.zprava));
            EXPECT_EQ(UzivatelskyProgram::fokus(), kod) << p.text;
        }
        // three digits at most: a fourth is not taken
        testsupport::prepis(kod, QStringLiteral("7410"));
        EXPECT_EQ(kod->text(), QStringLiteral("741"));
        // no office has code 741: the list of districts opens, Ostrava is picked
        // there and its name shows beside the code
        auto* okres = d->findChild<QLabel*>(QStringLiteral("lblOkres"));
        ASSERT_TRUE(okres);
        EXPECT_EQ(okres->text(), QString());
        program.odpovedi().clear();
        QStringList nabidnuto;
        {
            testsupport::ModalniSkript vyber;
            vyber.pak([&nabidnuto](QWidget* w) {
                auto* c01 = qobject_cast<TFormC01*>(w);
                ASSERT_TRUE(c01) << w->metaObject()->className();
                MemTable& s = c01->pFIBDataSetC;
                const int i = s.fieldIndex(QStringLiteral("OKRES"));
                ASSERT_GE(i, 0);
                int radek = -1;
                for (int r = 0; r < s.RecordCount(); ++r) {
                    nabidnuto << s.valueAt(r, i).toString().trimmed();
                    if (nabidnuto.back() == QLatin1String("891")) radek = r;
                }
                ASSERT_GE(radek, 0);
                QTest::keyClick(c01->DBGridC, Qt::Key_Home, Qt::ControlModifier);
                for (int r = 0; r < radek; ++r) QTest::keyClick(c01->DBGridC, Qt::Key_Down);
                QTest::keyClick(c01->DBGridC, Qt::Key_Return);
            });
            QTest::keyClick(kod, Qt::Key_Tab);
        }
        EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(nabidnuto.size(), 89);
        EXPECT_TRUE(nabidnuto.contains(QStringLiteral("110")) && nabidnuto.contains(QStringLiteral("772")));
        EXPECT_EQ(kod->text(), QStringLiteral("891"));
        EXPECT_EQ(okres->text(), QStringLiteral("Ostrava"));
        // a code the list knows goes on without the list, its office shown
        testsupport::prepis(kod, QStringLiteral("772"));
        QTest::keyClick(kod, Qt::Key_Tab);
        EXPECT_EQ(okres->text(), QStringLiteral("Brno"));
        testsupport::prepis(kod, QStringLiteral("891"));
        QTest::keyClick(kod, Qt::Key_Tab);
        EXPECT_EQ(okres->text(), QStringLiteral("Ostrava"));
        EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
        testsupport::prepis(vs, QStringLiteral("12345"));
        QTest::keyClick(vs, Qt::Key_Return);
        EXPECT_EQ(program.odpovedi().texts().join(QLatin1Char('|')).toStdString(),
                  std::string("Variabilní symbol „12345“ v poli „Odvod sociálního pojištění - Variabilní symbol“ "
                              "musí mít deset číslic a nezačínat nulou !"));
        EXPECT_EQ(UzivatelskyProgram::fokus(), vs);
        // left by the mouse for the save: the save refuses it, nothing written
        testsupport::prepis(vs, QStringLiteral("0123456789"));
        program.odpovedi().clear();
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_EQ(program.odpovedi().texts().join(QLatin1Char('|')).toStdString(),
                  std::string("Variabilní symbol „0123456789“ v poli „Odvod sociálního pojištění - Variabilní symbol“ "
                              "musí mít deset číslic a nezačínat nulou !"));
        EXPECT_EQ(UzivatelskyProgram::fokus(), vs);
        EXPECT_EQ(radkySo(QStringLiteral("select DEP, VS1 from M001")), QStringList{QStringLiteral("|")});
        testsupport::prepis(vs, QStringLiteral("1234567890"));
        // the house number as long as the overview takes it, no longer
        auto* cislo = qobject_cast<QLineEdit*>(d->editSloupce('1', QStringLiteral("NUM")));
        ASSERT_TRUE(cislo);
        const QString puvodni = cislo->text();
        program.odpovedi().clear();
        testsupport::prepis(cislo, QStringLiteral("1234/56a-7b89"));
        QTest::keyClick(cislo, Qt::Key_Tab);
        EXPECT_EQ(program.odpovedi().texts().join(QLatin1Char('|')).toStdString(),
                  std::string("Číslo domu „1234/56a-7b89“ v poli „Adresa - číslo popisné“ smí mít nejvýše 12 znaků !"));
        EXPECT_EQ(UzivatelskyProgram::fokus(), cislo);
        testsupport::prepis(cislo, puvodni);
        program.odpovedi().clear();
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tso("Nastavení parametrů")}));
    program.odpovedi().clear();
}

}   // namespace

TEST(UzivatelSocialni, TheMonthsSummaryIsSavedForTheEPortalAndItsPremiumsPrintedPerEmployee)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    QStringList stranky;
    podani::NastavOtviraniStranek([&stranky](const QUrl& u) { stranky << u.toString(); return true; });
    struct Obnov { ~Obnov() { podani::NastavOtviraniStranek({}); } } obnov;

    pracovnicitest::Pracovnik p1;
    p1.dalsi = {{"DANPROH", QStringLiteral("A")}};
    p1.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    pracovnicitest::Pracovnik p2 = p1;
    p2.prijmeni = Tso("Dvořák");
    p2.jmeno = QStringLiteral("Petr");
    p2.rodneCislo = QStringLiteral("8001010006");
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    program.odpovedi().clear();
    ASSERT_EQ(TM001.ObdobiMzdy, 202601);
    TFormM12* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, f));
    const QStringList soucty = radkySo(QStringLiteral(
        "select cast(sum(ZPS) as integer), cast(sum(POJSOC) as integer) from M030 where OBDOBI = 202601"));
    ASSERT_EQ(soucty.size(), 1);
    const QString zps = soucty[0].section(QLatin1Char('|'), 0, 0), pojSoc = soucty[0].section(QLatin1Char('|'), 1, 1);
    ASSERT_EQ(zps, QStringLiteral("60000"));

    // a fresh firm has no OSSZ code nor variable symbol yet: the overview asks
    // for the code by name before any file is asked for; not given, nothing is made
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(dialog(TiskSocialni::EPortal));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), Tso("Přehled o výši pojistného"));
            EXPECT_TRUE(d->labelText().contains(Tso("„Okres (podle číselníku)“ (Nastavení parametrů mezd, Sociální pojištění)")))
                << d->labelText().toStdString();
            d->reject();
        });
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(program.odpovedi().texts(), QStringList{});
    EXPECT_TRUE(stranky.isEmpty());
    EXPECT_EQ(radkySo(QStringLiteral("select coalesce(DEP, ''), coalesce(VS1, '') from M001")), QStringList{QStringLiteral("|")});
    // the codes typed in the payroll settings, a wrong one refused at its edit
    ASSERT_NO_FATAL_FAILURE(zadejKodyOSSZ(program));
    EXPECT_EQ(radkySo(QStringLiteral("select DEP, VS1 from M001")), QStringList{QStringLiteral("891|1234567890")});

    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("PVPOJ_leden.XML"));
    // the e-portal: the file where the save dialog says, remembered, the portal page opened
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(dialog(TiskSocialni::EPortal));
        s.pak(ulozeni(QStringLiteral("PVPOJ_202601.XML"), cesta));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{Tso("Byl zapsán soubor ") + cesta + Tso("\rPokračujte ve zpracování souboru na portále ČSSZ")});
    EXPECT_EQ(stranky, QStringList{QStringLiteral("https://eportal.cssz.cz/web/portal/tiskopisy-pvpoj-2025")});
    EXPECT_EQ(VratParam(VlastnikInstalace, QLatin1String(pvpoj::ParametrCesty)), cesta);
    const QString text = textSouboru(cesta);
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<pvpoj xmlns=\"http://schemas.cssz.cz/POJ/PVPOJ2025\">")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("verze=\"2025.0\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("    <kodOSSZ>891</kodOSSZ>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("    <vs>1234567890</vs>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("    <mesic>01</mesic>\r\n    <rok>2026</rok>"))) << text.toStdString();
    // 60 000 at 24.8 % is 14 880 for the employer; no rescue services
    EXPECT_TRUE(text.contains(QStringLiteral("<zakladZamestnavateleA>60000</zakladZamestnavateleA>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<pojistneZamestnavateleA>14880</pojistneZamestnavateleA>"))) << text.toStdString();
    EXPECT_EQ(chybySchematu(cesta), QString());
    EXPECT_TRUE(text.contains(QStringLiteral("<pojistneZamestnance>%1</pojistneZamestnance>").arg(pojSoc))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<pojistneCelkem>%1</pojistneCelkem>").arg(pojSoc.toInt() + 14880))) << text.toStdString();

    // cancelled: nothing written, the remembered path stays, the page still opens
    program.odpovedi().clear();
    stranky.clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(dialog(TiskSocialni::EPortal));
        s.pak(ulozeni(QStringLiteral("PVPOJ_202601.XML"), QString()));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("PVPOJ_leden.XML")});
    EXPECT_EQ(stranky.size(), 1);
    EXPECT_EQ(VratParam(VlastnikInstalace, QLatin1String(pvpoj::ParametrCesty)), cesta);

    // a month of the unified monthly report: the overview's outputs cannot be
    // chosen, the report's is, and refuses the month not closed; no save dialog, no file, no page
    program.odpovedi().clear();
    stranky.clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(dialog(TiskSocialni::EPortal, QStringLiteral("1"), QStringLiteral("2027")));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{Tso("Jednotné měsíční hlášení nebylo zapsáno: mzdy období 01/2027 nejsou uzavřeny (Mzdy → Uzávěrka) !")});
    EXPECT_TRUE(stranky.isEmpty());
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("PVPOJ_leden.XML")});

    // the official PDF form: withdrawn after 2022, so a message and nothing written
    QTemporaryDir formulare;
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kSlozkaFormularu), formulare.path());
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kProhlizecProgram),
               programZapisujiciArgumenty(formulare.path(), QStringLiteral("otevreno.txt")));
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(dialog(TiskSocialni::PdfFormular));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Tso(" Tento formulář je platný jen do konce roku 2022")});
    EXPECT_EQ(QDir(formulare.path()).entryList(QDir::Files), QStringList{QStringLiteral("program.sh")});

    // a month of 2022: the form data beside the form, opened by the viewer set up
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(dialog(TiskSocialni::PdfFormular, QStringLiteral("12"), QStringLiteral("2022")));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString xfd = formulare.filePath(QStringLiteral("M8954211.XFD"));
    EXPECT_EQ(pockejNaSoubor(formulare.filePath(QStringLiteral("otevreno.txt"))), xfd.toUtf8() + "\n");
    const QString data = textSouboru(xfd);
    EXPECT_TRUE(data.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"))) << data.toStdString();
    EXPECT_TRUE(data.contains(QStringLiteral("<f href=\"M8954211.pdf\"/>"))) << data.toStdString();
    QStringList nazvy;
    for (const auto& m : QRegularExpression(QStringLiteral("<field name=\"([^\"]+)\"><value>([^<]*)</value>")).globalMatch(data))
        nazvy << m.captured(1);
    EXPECT_EQ(nazvy, (QStringList{QStringLiteral("Mesic"), QStringLiteral("Rok"), QStringLiteral("Text3"),
                                  QStringLiteral("Text6"), QStringLiteral("Text7"), QStringLiteral("Text8"),
                                  QStringLiteral("Text9"), QStringLiteral("Text10"), QStringLiteral("Text11"),
                                  QStringLiteral("Text12"), QStringLiteral("Text13"), QStringLiteral("Text21"),
                                  QStringLiteral("Text22"), QStringLiteral("Text16"), QStringLiteral("Text17"),
                                  QStringLiteral("Text23"), QStringLiteral("Text24"), QStringLiteral("Text25"),
                                  QStringLiteral("Text26"), QStringLiteral("Text27"), QStringLiteral("Text28"),
                                  QStringLiteral("Text29"), QStringLiteral("Text30")}));
    // no wages in that month: the figures are nought, the form data still written
    // the form's identifiers, by which a reader knows the data are of this form
    EXPECT_TRUE(data.contains(QStringLiteral("</fields>\r\n<ids original=\"3E27BB80E4CEBE15E9D7FB70CBE4659C\" "
                                             "modified=\"D621A7DEE8473944961E0D2A7084DDA5\"/>\r\n</xfdf>")))
        << data.toStdString();
    for (const char* r : {"<field name=\"Mesic\"><value>12</value></field>\r\n<field name=\"Rok\"><value>2022</value></field>",
                          "<field name=\"Text17\"><value>0</value></field>", "<field name=\"Text13\"><value>CZ</value></field>",
                          // the office named by the list of districts
                          "<field name=\"Text3\"><value>Ostrava</value></field>"})
        EXPECT_TRUE(data.contains(QString::fromUtf8(r))) << r << "\n" << data.toStdString();

    // the official form placed in the folder: filled in and that opened
    {
        QFile vzor(formulare.filePath(QStringLiteral("M8954211.pdf")));
        ASSERT_TRUE(vzor.open(QIODevice::WriteOnly));
        vzor.write(testsupport::formularPdf({QStringLiteral("Mesic"), QStringLiteral("Rok"), QStringLiteral("Text17=old")}));
    }
    ASSERT_TRUE(QFile::remove(formulare.filePath(QStringLiteral("otevreno.txt"))));
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(dialog(TiskSocialni::PdfFormular, QStringLiteral("12"), QStringLiteral("2022")));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString vyplneno = formulare.filePath(QStringLiteral("M8954211_vyplneno.pdf"));
    EXPECT_EQ(pockejNaSoubor(formulare.filePath(QStringLiteral("otevreno.txt"))), vyplneno.toUtf8() + "\n");
    const QMap<QString, QString> hodnoty = testsupport::hodnotyPoliPdf(vyplneno);
    EXPECT_EQ(hodnoty.value(QStringLiteral("Mesic")), QStringLiteral("12"));
    EXPECT_EQ(hodnoty.value(QStringLiteral("Rok")), QStringLiteral("2022"));
    EXPECT_EQ(hodnoty.value(QStringLiteral("Text17")), QStringLiteral("0"));

    // a forms folder not made yet: made, the form data written into it
    const QString nova = formulare.filePath(QStringLiteral("nove/formulare"));
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kSlozkaFormularu), nova);
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(dialog(TiskSocialni::PdfFormular, QStringLiteral("12"), QStringLiteral("2022")));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(nova).filePath(QStringLiteral("M8954211.XFD"))));

    // the outside filing client not set up: a message, nothing written
    QTemporaryDir alis;
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kKlientSlozka), alis.path());
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(dialog(TiskSocialni::AlisPvs));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Tso("Aplikace AlisPVS nebyla nalezena !\rProveďte nejprve její instalaci !")});
    EXPECT_TRUE(QDir(alis.path()).entryList(QDir::Files).isEmpty());

    // set up: the summary written into its folder, the client started with it
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kKlientProgram),
               programZapisujiciArgumenty(alis.path(), QStringLiteral("args.txt")));
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(dialog(TiskSocialni::AlisPvs));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString pvpojKlienta = alis.filePath(QStringLiteral("PVPOJ.XML"));
    EXPECT_EQ(pockejNaSoubor(alis.filePath(QStringLiteral("args.txt"))), pvpojKlienta.toUtf8() + "\n-o\n0\n");
    const QString klientovi = textSouboru(pvpojKlienta);
    EXPECT_TRUE(klientovi.contains(QStringLiteral("<pvpoj xmlns=\"http://schemas.cssz.cz/POJ/PVPOJ2025\">"))) << klientovi.toStdString();
    EXPECT_TRUE(klientovi.contains(QStringLiteral("<pojistneZamestnavateleA>14880</pojistneZamestnavateleA>")))
        << klientovi.toStdString();
    EXPECT_EQ(chybySchematu(pvpojKlienta), QString());
    // a client folder that cannot be written: the message names the file, the
    // client is not started, the earlier file stays as it was
    const QString args = alis.filePath(QStringLiteral("args.txt"));
    ASSERT_TRUE(QFile::remove(args));
    const QString chybi = alis.filePath(QStringLiteral("chybi"));
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kKlientSlozka), chybi);
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(dialog(TiskSocialni::AlisPvs));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_EQ(program.odpovedi().texts().size(), 1) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(program.odpovedi().texts()[0].startsWith(Tso("Soubor ") + chybi + QStringLiteral("/PVPOJ.XML nelze zapsat")))
        << program.odpovedi().texts()[0].toStdString();
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(args));
    EXPECT_FALSE(QFile::exists(chybi));
    EXPECT_EQ(textSouboru(pvpojKlienta), klientovi);
    for (const char* k : {PredaniPodani::kKlientProgram, PredaniPodani::kKlientSlozka, PredaniPodani::kProhlizecProgram,
                          PredaniPodani::kSlozkaFormularu})
        ZapisParam(TH002.LanCisloPC, QLatin1String(k), QString());

    // the premiums per employee, previewed and saved as PDF
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(dialog(TiskSocialni::PoPracovnicich));
        s.pak(cesta::ulozNahled(slozka.path(), QStringLiteral("odvody")));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString pdf = testsupport::textPdf(slozka.filePath(QStringLiteral("odvody.pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
    EXPECT_TRUE(pdf.contains(Tso("Odvody na sociální pojištění po pracovnících"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(Tso("Nováková"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(Tso("Dvořák"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("60 000,00"))) << pdf.toStdString();
    // it is the report of the premiums per employee that printed, not the print's entry
    EXPECT_EQ(testsupport::radky(DataModule1->pFIBDBSys,
                                 QStringLiteral("select NAZEVSESTAVY from HS07 where NAZEVSESTAVY = 'TMZSOC02' "
                                                "and PREDLOHA is not null")),
              QStringList{QStringLiteral("TMZSOC02")});
}
