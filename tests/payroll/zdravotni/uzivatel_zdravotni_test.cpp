// "Mzdy → Výpočet mezd", F6 "Zdravotní pojištění" as a user works it on a
// fresh installation: two employees with different health insurers written
// through "Mzdy → Personalistika", both wages of the month computed (F2,
// Ctrl+Enter), the clearing with the insurers read back from the PDF; then
// the payment overview of one insurer as form data for his PDF form, handed
// to the viewer set up on the workstation.
#include <gtest/gtest.h>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>
#include "books/seznamknihy.h"
#include "payroll/formm11.h"
#include "payroll/formm12.h"
#include "payroll/formmd2zdravotni.h"
#include "payroll/pracovnicitest.h"
#include "payroll/predanipodani.h"
#include "payroll/tiskzdravotni.h"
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
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tuz(const char* t) { return QString::fromUtf8(t); }
QStringList radkyUz(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

// F6, "TMZZDR01" chosen in the print list, the dialog set by `nastav` and
// confirmed; `dalsi` answers what follows.
void zdravotni(TFormM12* f, std::function<void(TFormMD2Zdravotni*)> nastav,
               const std::vector<testsupport::ModalniSkript::Krok>& dalsi = {})
{
    // The steps must be queued before F6 is clicked: a modal dialog runs its own event loop inside
    // that click, so nothing after it is reached until the dialogs are closed. The steps follow
    // the order in which the windows open.
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QStringLiteral("TMZZDR01")));
    s.pak([nastav](QWidget* w) {
        auto* d = qobject_cast<TFormMD2Zdravotni*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        // Runs before OK is pressed, so whatever it does, even outside the dialog, has happened by
        // the time the dialog is confirmed. The last step of the long test below relies on this.
        nastav(d);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    for (const auto& k : dalsi) s.pak(k);
    QTest::mouseClick(f->btnF6, Qt::LeftButton);
    // Lets events still waiting be handled before the caller looks at messages and files.
    UzivatelskyProgram::zpracujUdalosti();
}

void volba(TFormMD2Zdravotni* d, int i)
{
    QAbstractButton* b = d->Volby->button(i);
    ASSERT_TRUE(b);
    // Clicks 5 pixels from the left edge, on the button's mark. A radio button reacts within its
    // mark and text, so a click in the middle of a wide one could miss. The check after it makes
    // sure that the choice was really taken.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    ASSERT_EQ(d->volbaZdr(), i);
}

// Tries every 20 ms for up to 10 seconds and returns the content once there is any. The scripts
// here rename a finished file into place, so the first non-empty read is complete. Empty bytes
// mean that the time ran out.
QByteArray pockejNaObsah(const QString& soubor)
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

// Two employees with different insurers written through "Mzdy →
// Personalistika", both wages of January 2026 computed in "Mzdy → Výpočet
// mezd", whose window `f` is then.
void dveMzdy(UzivatelskyProgram& program, TFormM12*& f)
{
    pracovnicitest::Pracovnik p1;
    p1.dalsi = {{"DANPROH", QStringLiteral("A")}};
    p1.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}, {"ZDRAVPOJ", QStringLiteral("111")}};
    // An ASSERT inside a helper leaves just that helper; this wrapper makes the failure stop the
    // caller as well.
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    // Copied from the first employee, so settings not replaced below, such as DANPROH, are the
    // same for both.
    pracovnicitest::Pracovnik p2 = p1;
    p2.prijmeni = Tuz("Dvořák");
    p2.jmeno = QStringLiteral("Petr");
    p2.rodneCislo = QStringLiteral("8001010006");
    p2.mzda = {{"MESMZDA", QStringLiteral("25000")}, {"ZSD", QStringLiteral("A")}, {"ZDRAVPOJ", QStringLiteral("211")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    // Fixes which number belongs to which insurer: 1 to 111 and 2 to 211. The wage rows and the
    // order of the choices checked later build on it.
    ASSERT_EQ(radkyUz(QStringLiteral("select CPRACOV, ZDRAVPOJ from M020 order by CPRACOV")),
              (QStringList{QStringLiteral("1|111"), QStringLiteral("2|211")}));
    // Messages from entering the employees are dropped, so later checks see what the
    // health-insurance steps say.
    program.odpovedi().clear();

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tuz("Výpočet mezd")}));
    f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->pFIBDataSet1->RecordCount(), 2);
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, f, 0));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, f, 1));
    // The amounts the rest of the tests build on: 30000 gives 1350 and 2700, together 4050; 25000
    // gives 1125 and 2250, together 3375. The casts drop the decimal places from the compared
    // text.
    ASSERT_EQ(radkyUz(QStringLiteral("select CPRACOV, ZDRAVPOJ, cast(ZPZ as integer), cast(POJZDRPRAC as integer),"
                                     " cast(POJZDRFIRMA as integer) from M030 where OBDOBI = 202601 order by CPRACOV")),
              (QStringList{QStringLiteral("1|111|30000|1350|2700"), QStringLiteral("2|211|25000|1125|2250")}));
}

}   // namespace

TEST(UzivatelZdravotni, TheClearingWithTheInsurersAndTheFormDataOfOne)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    TFormM12* f = nullptr;
    // Sets f through a reference; it stays null if the helper fails early, so the test must not go
    // on in that case.
    ASSERT_NO_FATAL_FAILURE(dveMzdy(program, f));

    QTemporaryDir vystup;
    zdravotni(
        f,
        [](TFormMD2Zdravotni* d) {
            EXPECT_EQ(d->windowTitle(), Tuz("Zdravotní pojištění"));
            // the filing client is not set up: the insurers' file is saved where the user chooses
            EXPECT_EQ(d->Volby->buttons().size(), 7);
            EXPECT_EQ(d->Volby->button(6)->text(), Tuz("Přehled o platbě pojistného - soubor XML"));
            EXPECT_EQ(d->volbaZdr(), 0);
            EXPECT_EQ(d->Mes1->text(), QStringLiteral("1"));
            EXPECT_EQ(d->Rok->text(), QStringLiteral("2026"));
            EXPECT_TRUE(d->Mes2->isHidden());
            EXPECT_TRUE(d->CPracov1->isHidden());
            // Going to choice 5 and back shows that the end month appears with the clearing by
            // months; choice 0 is the one the printed report below is made for.
            ASSERT_NO_FATAL_FAILURE(volba(d, 5));
            EXPECT_FALSE(d->Mes2->isHidden());
            ASSERT_NO_FATAL_FAILURE(volba(d, 0));
            QTest::mouseClick(d->CheckBoxPDF, Qt::LeftButton, {}, QPoint(5, d->CheckBoxPDF->height() / 2));
            ASSERT_TRUE(d->CheckBoxPDF->isChecked());
        },
        {cesta::ulozNahled(vystup.path(), QStringLiteral("zdravotni"))});
    // Printing to PDF should say nothing to the user, so any message here is a failure.
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // Non-breaking spaces become plain ones, so the amounts can be looked for as they are typed
    // below.
    const QString text =
        testsupport::textPdf(vystup.path() + QStringLiteral("/zdravotni.pdf")).replace(QChar(0xA0), QLatin1Char(' '));
    // The last three are the totals of both employees: base 30000 + 25000 = 55000, employees' part
    // 1350 + 1125 = 2475, employer's part 2700 + 2250 = 4950.
    for (const char* t : {"Zúčtování se zdravotními pojišťovnami - součet za všechny pojišťovny", "Nováková", "Dvořák", "VZP ČR",
                          "30 000,00", "25 000,00", "1 350,00", "2 250,00", "55 000,00", "2 475,00", "4 950,00"})
        EXPECT_TRUE(text.contains(Tuz(t))) << t << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(TH002.Nazev.str().trimmed())) << text.toStdString();

    // The payment overview of insurer 211 as form data, opened by the viewer
    // the workstation names (here a script that keeps what it was given).
    QTemporaryDir formulare;
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kSlozkaFormularu), formulare.path());
    const QString prohlizec = formulare.filePath(QStringLiteral("prohlizec.sh"));
    QFile skript(prohlizec);
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    // Keeps its arguments in otevreno.txt beside itself, renamed into place when complete; the
    // file's existence is the sign that the viewer was started.
    skript.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/otevreno.tmp\" && mv \"$(dirname \"$0\")/otevreno.tmp\" \"$(dirname \"$0\")/otevreno.txt\"\n");
    skript.close();
    skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kProhlizecProgram), prohlizec);
    // Filled by reference from inside the dialog step, and read after zdravotni() has returned.
    QStringList nabidnuto;
    zdravotni(f, [](TFormMD2Zdravotni* d) { ASSERT_NO_FATAL_FAILURE(volba(d, 2)); },
              {[&nabidnuto](QWidget* w) {
                  auto* d = qobject_cast<TFormMD9*>(w);
                  ASSERT_TRUE(d) << w->metaObject()->className();
                  // Column 0 is the insurer's code and column 3 the number of employees, compared
                  // further down as "111|1" and "211|1".
                  for (int r = 0; r < d->DBGrid1->rowCount(); ++r)
                      nabidnuto << d->DBGrid1->item(r, 0)->text() + QLatin1Char('|') + d->DBGrid1->item(r, 3)->text();
                  d->DBGrid1->setFocus();
                  // Moves from the first row, insurer 111, to the second, 211.
                  QTest::keyClick(d->DBGrid1, Qt::Key_Down);
                  // Ticking this box makes the overview corrective: the data read below has Typ 2,
                  // while the fresh-start test leaves it alone and gets 1.
                  QTest::mouseClick(d->CheckBox1, Qt::LeftButton, {}, QPoint(5, d->CheckBox1->height() / 2));
                  ASSERT_TRUE(d->CheckBox1->isChecked());
                  QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnTisk")), Qt::LeftButton);
              }});
    // no form of the insurer in the folder: named as missing, the data kept, no viewer
    const QString data = formulare.filePath(QStringLiteral("PPZ.XPD"));
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{TiskZdravotni::ZpravaChybiFormular(QStringLiteral("PPZ_211.pdf"), formulare.path(), data)});
    EXPECT_EQ(nabidnuto, (QStringList{QStringLiteral("111|1"), QStringLiteral("211|1")}));
    // That something did not happen can be checked only after a while: a viewer started by mistake
    // would need a moment to leave its file.
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(formulare.filePath(QStringLiteral("otevreno.txt"))));
    QFile xpd(data);
    ASSERT_TRUE(xpd.open(QIODevice::ReadOnly));
    const QByteArray obsah = xpd.readAll();
    // SumPoj is the employee's and the employer's part together, 1125 + 2250 = 3375.
    for (const char* r : {"<ObdHla>01/2026</ObdHla>\r\n<Typ>2</Typ>\r\n", "<PocZam>1</PocZam>\r\n<VymZak>25000</VymZak>\r\n<SumPoj>3375</SumPoj>",
                          "<pdf href=\"PPZ_211.pdf\" xmlns=\"http://ns.adobe.com/xdp/pdf/\"/>"})
        EXPECT_TRUE(obsah.contains(r)) << r << "\n" << obsah.toStdString();

    // The filing client set up on the workstation: its choice is offered, the
    // file of every insurer written into its folder and the client started
    // with it. A client gone by the time the dialog is confirmed: a message,
    // nothing written.
    QTemporaryDir alis;
    const QString klient = alis.filePath(QStringLiteral("klient.sh"));
    QFile k(klient);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.tmp\" && mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
    k.close();
    k.setPermissions(k.permissions() | QFileDevice::ExeOwner);
    // With a program set, choice 6 hands the file to the client instead of opening a save dialog;
    // that is why no step for a save dialog is given below.
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kKlientProgram), klient);
    program.odpovedi().clear();
    zdravotni(f, [](TFormMD2Zdravotni* d) {
        // The number of choices is the same with and without a client; what changes is what choice
        // 6 does.
        EXPECT_EQ(d->Volby->buttons().size(), 7);
        ASSERT_NO_FATAL_FAILURE(volba(d, 6));
    });
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Tuz("Výstup AlisPVS bude proveden pro všechny pojišťovny")});
    const QString zp = alis.filePath(QStringLiteral("ZP.XML"));
    // The data folder is not set, so ZP.XML goes beside the client. The arguments are the default
    // ones: the file, -o and the organization number, here 0. Waiting for them also means that the
    // file has been written by the time it is opened.
    EXPECT_EQ(pockejNaObsah(alis.filePath(QStringLiteral("args.txt"))), zp.toUtf8() + "\n-o\n0\n");
    QFile soubor(zp);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QByteArray xml = soubor.readAll();
    // Closed after reading, because the same QFile is opened again below and open() fails on one
    // that is still open.
    soubor.close();
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n")) << xml.toStdString();
    EXPECT_LT(xml.indexOf("<ppz kodZP=\"111\">"), xml.indexOf("<ppz kodZP=\"211\">")) << xml.toStdString();
    // The insurance is 1350 + 2700 = 4050. The line end and the four blanks are part of the match,
    // so both values must stand next to each other in the same overview.
    EXPECT_TRUE(xml.contains("<vymerovaciZaklad>30000</vymerovaciZaklad>\r\n    <sumaPojistneho>4050</sumaPojistneho>"))
        << xml.toStdString();

    // one insurer typed: the dialog names it, the file holds it alone
    const QString args = alis.filePath(QStringLiteral("args.txt"));
    // Without this the wait below would return the arguments of the previous run at once.
    ASSERT_TRUE(QFile::remove(args));
    program.odpovedi().clear();
    zdravotni(f, [](TFormMD2Zdravotni* d) {
        ASSERT_NO_FATAL_FAILURE(volba(d, 6));
        // Typing the code fills in the insurer's name beside it, and the same name appears in the
        // message checked next.
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Sklad1, QStringLiteral("211")));
        EXPECT_EQ(d->TextSklad1->text(), Tuz("ZPMV ČR - Zdravotní pojišťovna ministerstva vnitra České republiky"));
    });
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{Tuz("Výstup AlisPVS bude proveden jen pro: \r211 - ZPMV ČR - Zdravotní pojišťovna ministerstva vnitra České republiky")});
    EXPECT_FALSE(pockejNaObsah(args).isEmpty());
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    // Kept beyond this step: after the failed write below, the file is compared with these bytes.
    const QByteArray jedna = soubor.readAll();
    soubor.close();
    EXPECT_EQ(jedna.count("<ppz "), 1) << jedna.toStdString();
    EXPECT_TRUE(jedna.contains("<ppz kodZP=\"211\">")) << jedna.toStdString();

    // a data folder that cannot be written: the message names the file, the
    // client is not started, the earlier file stays as it was
    ASSERT_TRUE(QFile::remove(args));
    const QString chybi = alis.filePath(QStringLiteral("chybi"));
    // Points the client to a folder that does not exist. The export must fail without making the
    // folder, as checked below.
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kKlientSlozka), chybi);
    program.odpovedi().clear();
    zdravotni(f, [](TFormMD2Zdravotni* d) { ASSERT_NO_FATAL_FAILURE(volba(d, 6)); });
    // The first message announces the export, the second reports the failed write. The count is
    // asserted because the second is then read by its index.
    ASSERT_EQ(program.odpovedi().texts().size(), 2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(program.odpovedi().texts()[1].startsWith(Tuz("Soubor ") + chybi + QStringLiteral("/ZP.XML nelze zapsat")))
        << program.odpovedi().texts()[1].toStdString();
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(args));
    EXPECT_FALSE(QFile::exists(chybi));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    EXPECT_EQ(soubor.readAll(), jedna);
    soubor.close();
    // An empty setting puts the data folder back beside the client, so the last step would write
    // to zp if it wrote at all.
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kKlientSlozka), QString());

    // The file of the earlier run is removed, so its absence at the end proves that nothing was
    // written.
    ASSERT_TRUE(QFile::remove(zp));
    program.odpovedi().clear();
    zdravotni(f, [&klient](TFormMD2Zdravotni* d) {
        ASSERT_NO_FATAL_FAILURE(volba(d, 6));
        // Deletes the program while the dialog is open and before OK is pressed. The dialog still
        // offers the client, so its presence has to be checked again on confirming.
        QFile::remove(klient);
    });
    EXPECT_EQ(program.odpovedi().texts(), QStringList{PredaniPodani::ZpravaBezKlienta()});
    EXPECT_FALSE(QFile::exists(zp));
}

// A workstation as the first start leaves it: no filing client, no forms
// folder. The insurers' payment overviews are offered as a file saved where
// the user chooses and read back; a folder that is not there and a cancelled
// dialog write nothing. The insurer's PDF form: the forms folder is made, a
// form not placed in it is named as missing, and once placed it is filled in
// and opened, its fields and text read back.
TEST(UzivatelZdravotni, TheInsurersFileAndTheirFormFromAFreshStart)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    // The save dialog expected below appears when no client is set up, so the test stops here if
    // one is.
    ASSERT_FALSE(PredaniPodani::NastavenyKlient().has_value());
    TFormM12* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(dveMzdy(program, f));

    QTemporaryDir vystup;
    // the save dialog: its title and proposed name checked, `cesta` typed (none: cancelled)
    const auto ulozit = [](const QString& cesta) -> testsupport::ModalniSkript::Krok {
        // Takes the path by value: the step runs later, when the call that made it has long
        // returned.
        return [cesta](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), Tuz("Přehled o platbě pojistného - soubor XML"));
            // fileNameEdit is the name field of Qt's own file dialog; a native system dialog would
            // have no such child.
            auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(jmeno);
            EXPECT_EQ(jmeno->text(), QStringLiteral("ZP.XML"));
            // An empty path stands for the user cancelling; the return keeps the typing below from
            // reaching a closed dialog.
            if (cesta.isEmpty()) {
                d->reject();
                return;
            }
            jmeno->setFocus();
            // Selects the proposed ZP.XML, so that the typed path replaces it and is not added to
            // it.
            jmeno->selectAll();
            QTest::keyClicks(jmeno, cesta);
            QTest::keyClick(jmeno, Qt::Key_Return);
        };
    };
    // A name other than the proposed one, which shows that the user's choice is followed.
    const QString zp = vystup.filePath(QStringLiteral("prehledy.xml"));
    zdravotni(f,
              [](TFormMD2Zdravotni* d) {
                  ASSERT_EQ(d->Volby->buttons().size(), 7);
                  EXPECT_EQ(d->Volby->button(6)->text(), Tuz("Přehled o platbě pojistného - soubor XML"));
                  ASSERT_NO_FATAL_FAILURE(volba(d, 6));
              },
              {ulozit(zp)});
    EXPECT_EQ(program.odpovedi().texts(), QStringList{TiskZdravotni::ZpravaUlozeni(zp, {})});
    QFile soubor(zp);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QByteArray xml = soubor.readAll();
    soubor.close();
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n")) << xml.toStdString();
    // Reads the file as XML and collects the insurers in document order. atEnd() is also true
    // after an error, so the loop ends on a broken file too and hasError() has to be asked
    // afterwards.
    QXmlStreamReader cteni(xml);
    QStringList prvky;
    while (!cteni.atEnd())
        if (cteni.readNext() == QXmlStreamReader::StartElement && cteni.name() == QLatin1String("ppz"))
            prvky << cteni.attributes().value(QLatin1String("kodZP")).toString();
    EXPECT_FALSE(cteni.hasError()) << cteni.errorString().toStdString();
    EXPECT_EQ(prvky, (QStringList{QStringLiteral("111"), QStringLiteral("211")}));
    // Today's date as the program sees it, since the file takes its date from there and the system
    // clock may differ.
    const QString dnes = programtime::today().toString(QStringLiteral("yyyy-MM-dd"));
    // The sums are those of the two wages: 25000 with 1125 + 2250 = 3375, and 30000 with 1350 +
    // 2700 = 4050. The employer's number is trimmed before it is compared.
    for (const QByteArray& r : {QByteArray("<alisdrzp xmlns=\"http://www.alis.cz/alisdrzp/2015.1\">"),
                                QByteArray("<typ>1</typ>"), QByteArray("<rok>2026</rok>"), QByteArray("<mesic>1</mesic>"),
                                QByteArray("<pocetZamestnancu>1</pocetZamestnancu>\r\n    <vymerovaciZaklad>25000</vymerovaciZaklad>\r\n"
                                           "    <sumaPojistneho>3375</sumaPojistneho>"),
                                QByteArray("<vymerovaciZaklad>30000</vymerovaciZaklad>\r\n    <sumaPojistneho>4050</sumaPojistneho>"),
                                QByteArray("<identifikacniCislo>") + TH002.ICO.str().trimmed().toLatin1() + "</identifikacniCislo>",
                                "<datumVyplneni>" + dnes.toLatin1() + "</datumVyplneni>"})
        EXPECT_TRUE(xml.contains(r)) << r.toStdString() << "\n" << xml.toStdString();

    // a folder that is not there: the message names the file, nothing written
    program.odpovedi().clear();
    const QString chybi = vystup.filePath(QStringLiteral("chybi/ZP.XML"));
    zdravotni(f, [](TFormMD2Zdravotni* d) { ASSERT_NO_FATAL_FAILURE(volba(d, 6)); }, {ulozit(chybi)});
    // One message, not two as with the client: saving by hand makes no announcement first.
    ASSERT_EQ(program.odpovedi().texts().size(), 1) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(program.odpovedi().texts().front().startsWith(Tuz("Soubor ") + chybi + Tuz(" nelze zapsat")))
        << program.odpovedi().texts().front().toStdString();
    EXPECT_FALSE(QFile::exists(vystup.filePath(QStringLiteral("chybi"))));
    // cancelled: nothing said, nothing written
    program.odpovedi().clear();
    // The saved file goes away first, so the empty folder listing after the cancelled dialog
    // proves that nothing new was written.
    ASSERT_TRUE(QFile::remove(zp));
    zdravotni(f, [](TFormMD2Zdravotni* d) { ASSERT_NO_FATAL_FAILURE(volba(d, 6)); }, {ulozit(QString())});
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QDir(vystup.path()).entryList(QDir::Files).isEmpty());

    // The forms folder of a fresh installation is not there: it is made, the
    // form data written into it and the missing form named.
    QTemporaryDir misto;
    // A subfolder that is named but not made, unlike the temporary folder around it; the program
    // has to make it before it can write the data.
    const QString formulare = misto.filePath(QStringLiteral("form"));
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kSlozkaFormularu), formulare);
    // The viewer lies outside the forms folder, because that folder must not exist yet when the
    // script is written.
    const QString prohlizec = misto.filePath(QStringLiteral("prohlizec.sh"));
    QFile skript(prohlizec);
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    skript.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/otevreno.tmp\" && mv \"$(dirname \"$0\")/otevreno.tmp\" \"$(dirname \"$0\")/otevreno.txt\"\n");
    skript.close();
    skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kProhlizecProgram), prohlizec);
    // Picks insurer 211 and prints without ticking the corrective box. It is used twice, before
    // and after the form is placed in the folder.
    const auto pojistovna211 = [](QWidget* w) {
        auto* d = qobject_cast<TFormMD9*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->DBGrid1->setFocus();
        QTest::keyClick(d->DBGrid1, Qt::Key_Down);
        ASSERT_EQ(d->pojistovna(), QStringLiteral("211"));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnTisk")), Qt::LeftButton);
    };
    program.odpovedi().clear();
    zdravotni(f, [](TFormMD2Zdravotni* d) { ASSERT_NO_FATAL_FAILURE(volba(d, 2)); }, {pojistovna211});
    const QString data = QDir(formulare).filePath(QStringLiteral("PPZ.XPD"));
    // A single message names both the missing form and the place of the data, so the user can
    // still use the data; the absence of "nelze zapsat" shows that the folder was made and the
    // write succeeded.
    ASSERT_EQ(program.odpovedi().texts().size(), 1);
    const QString zprava = program.odpovedi().texts().front();
    EXPECT_TRUE(zprava.startsWith(Tuz("Formulář pojišťovny PPZ_211.pdf není ve složce formulářů ") + formulare)) << zprava.toStdString();
    EXPECT_TRUE(zprava.contains(data)) << zprava.toStdString();
    EXPECT_FALSE(zprava.contains(Tuz("nelze zapsat"))) << zprava.toStdString();
    QFile xpd(data);
    ASSERT_TRUE(xpd.open(QIODevice::ReadOnly));
    EXPECT_TRUE(xpd.readAll().contains("<VymZak>25000</VymZak>\r\n<SumPoj>3375</SumPoj>"));
    xpd.close();
    // Gives a viewer started by mistake time to leave its file before its absence is checked.
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(misto.filePath(QStringLiteral("otevreno.txt"))));

    // the insurer's form placed in the folder: filled in and opened
    QFile vzor(QDir(formulare).filePath(QStringLiteral("PPZ_211.pdf")));
    ASSERT_TRUE(vzor.open(QIODevice::WriteOnly));
    // The form has six of the fields in the data; those without a counterpart, such as ZamUli,
    // must not stop the filling.
    vzor.write(testsupport::formularPdf({QStringLiteral("ObdHla"), QStringLiteral("Typ"), QStringLiteral("ZamNaz"),
                                         QStringLiteral("PocZam"), QStringLiteral("VymZak"), QStringLiteral("SumPoj")}));
    vzor.close();
    program.odpovedi().clear();
    zdravotni(f, [](TFormMD2Zdravotni* d) { ASSERT_NO_FATAL_FAILURE(volba(d, 2)); }, {pojistovna211});
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // The filled form is a file of its own beside the insurer's, so PPZ_211.pdf itself is not the
    // one opened.
    const QString vyplneny = QDir(formulare).filePath(QStringLiteral("PPZ_211_vyplneno.pdf"));
    // The viewer gets one argument, the absolute path of the filled form. The wait also ensures
    // that the form is complete before its fields are read.
    EXPECT_EQ(pockejNaObsah(misto.filePath(QStringLiteral("otevreno.txt"))), QFileInfo(vyplneny).absoluteFilePath().toUtf8() + "\n");
    const auto pole = testsupport::hodnotyPoliPdf(vyplneny);
    EXPECT_EQ(pole.value(QStringLiteral("ObdHla")), QStringLiteral("01/2026"));
    EXPECT_EQ(pole.value(QStringLiteral("Typ")), QStringLiteral("1"));
    EXPECT_EQ(pole.value(QStringLiteral("ZamNaz")), TH002.Nazev.str().trimmed());
    EXPECT_EQ(pole.value(QStringLiteral("PocZam")), QStringLiteral("1"));
    EXPECT_EQ(pole.value(QStringLiteral("VymZak")), QStringLiteral("25000"));
    EXPECT_EQ(pole.value(QStringLiteral("SumPoj")), QStringLiteral("3375"));
    // Looks at the text drawn on the page, not just the stored field values: a field can hold a
    // value that a viewer does not show.
    const QString text = testsupport::textPdf(vyplneny);
    for (const char* t : {"01/2026", "25000", "3375"}) EXPECT_TRUE(text.contains(QLatin1String(t))) << t << "\n" << text.toStdString();
}
