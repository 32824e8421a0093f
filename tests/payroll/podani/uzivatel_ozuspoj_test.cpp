// "Mzdy → Výpočet mezd", F6 "Sociální pojištění", the notice of the premium
// discount as a user works it on a fresh installation: two employees written
// through "Mzdy → Personalistika", one with the discount and the day it is
// claimed from, the other without; the notice refused for the one without,
// the OSSZ code and symbol asked for by name (a wrong code refused), the file
// saved where the save dialog says, valid under the authority's schema, the
// portal page opened; the end of the claim typed later gives the notice of
// the end, offered in the folder of the last save.
#include <gtest/gtest.h>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "books/seznamknihy.h"
#include "payroll/formm11.h"
#include "payroll/formm12.h"
#include "payroll/formmd2.h"
#include "payroll/podani/ozuspoj.h"
#include "payroll/podani/portal.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tisksocialni.h"
#include "platform/codepage.h"
#include "shared/context/datamodule1.h"
#include "shared/records/parametry.h"
#include "support/modalni.h"
#include "support/schemata.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

// Works the program's windows with simulated keys and clicks, then checks the messages, the opened
// pages, the database rows and the written XML. Functions such as ozDialog, ozUdaj and ozUlozeni
// each return a step for one modal window; the test queues them in a ModalniSkript in the order
// the windows must come and then clicks btnF6. The blocks of the test depend on each other: the
// second notice uses the office code, the symbol and the save path that the first one stored, so
// they cannot be reordered.
QString ozT(const char* t) { return QString::fromUtf8(t); }
QStringList ozRadky(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

// The choice is found by its object name, "Volba" and the number of TiskSocialni::OznameniSlevy,
// so the enum and the dialog's names must stay in step. A failed ASSERT leaves only the returned
// step, not the test.
testsupport::ModalniSkript::Krok ozDialog()
{
    return [](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        auto* volba = d->findChild<QRadioButton*>(QStringLiteral("Volba%1").arg(int(TiskSocialni::OznameniSlevy)));
        ASSERT_TRUE(volba);
        EXPECT_EQ(volba->text(), ozT("Oznámení záměru uplat. slevu - EPortál ČSSZ"));
        EXPECT_TRUE(volba->isEnabled());
        QTest::mouseClick(volba, Qt::LeftButton);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    };
}

// The object name tells the code's dialog from the symbol's, so a dialog coming out of order is
// reported here. Only the pointer `objekt` is captured, so it must outlive the step; the callers
// pass string literals.
testsupport::ModalniSkript::Krok ozUdaj(const char* objekt, const QString& text)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->objectName(), QLatin1String(objekt));
        auto* e = d->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    };
}

// An empty `slozka` leaves the starting folder unchecked, as for the first save, where none is
// remembered yet. `cesta` is a full path, so the folder shown does not decide where the file goes.
testsupport::ModalniSkript::Krok ozUlozeni(const QString& slozka, const QString& cesta)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), ozT("Výstup dat pro portál ČSSZ"));
        if (!slozka.isEmpty()) EXPECT_EQ(d->directory().absolutePath(), slozka);
        // "fileNameEdit" is the name edit inside Qt's own file dialog; a native system dialog
        // would have no such child.
        auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(jmeno);
        EXPECT_EQ(jmeno->text(), QStringLiteral("OZUSPOJ.XML"));
        jmeno->setFocus();
        // Selected whole so that the typed path replaces the proposed name instead of being added
        // to it.
        jmeno->selectAll();
        QTest::keyClicks(jmeno, cesta);
        QTest::keyClick(jmeno, Qt::Key_Return);
    };
}

// The wage book's row of the employee of that surname made current.
void ozRadek(TFormM12* f, const QString& prijmeni)
{
    f->PageControl1->setCurrentIndex(0);
    f->DBGrid1->setFocus();
    for (int r = 0; r < f->DBGrid1->model()->rowCount(); ++r) {
        f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(r, 0));
        UzivatelskyProgram::zpracujUdalosti();
        // The name is read from the dataset, not the grid, after the events are processed: the
        // notice needs the dataset itself to stand on the employee. Returning here leaves that row
        // current.
        if (f->pFIBDataSet1->FieldText(QStringLiteral("PRIJMENI")).trimmed() == prijmeni) return;
    }
    // FAIL ends only this function, which is why the callers wrap it in ASSERT_NO_FATAL_FAILURE.
    FAIL() << "no row of " << prijmeni.toStdString();
}

// Decodes by the windows-1250 that the XML header declares, so that names such as Dvořák compare.
// A file that cannot be opened gives an empty string, on which the content checks then fail.
QString ozText(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? codepage::decode(f.readAll(), codepage::CP1250) : QString();
}

}   // namespace

TEST(UzivatelOznameniSlevy, TheNoticeOfTheDiscountIsSavedForTheEPortalFromTheWageBook)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    QStringList stranky;
    // Pages are recorded instead of opened; returning true reports to the caller that the opening
    // succeeded.
    podani::NastavOtviraniStranek([&stranky](const QUrl& u) { stranky << u.toString(); return true; });
    // Puts the opener back on every way out, a failed ASSERT included. It is declared after
    // `stranky`, so it is destroyed first and the opener never holds a reference to a dead list.
    struct Obnov { ~Obnov() { podani::NastavOtviraniStranek({}); } } obnov;

    auto [p1, p2] = pracovnicitest::dvaPracovnici();
    p2.mzda << pracovnicitest::Pole{"SLEVASP", QStringLiteral("A")} << pracovnicitest::Pole{"SLEVASPOD", QStringLiteral("01.03.2024")};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    // Columns are joined by "|" and a missing date is empty: "N||" is no discount and neither
    // date, "A|01.03.2024|" a claim with its first day and no end.
    EXPECT_EQ(ozRadky(QStringLiteral("select PRIJMENI, SLEVASP, SLEVASPOD, SLEVASPDO from M020 order by CPRACOV")),
              (QStringList{ozT("Nováková|N||"), ozT("Dvořák|A|01.03.2024|")}));
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), ozT("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);

    // the employee without the discount: a message, nothing asked for
    ASSERT_NO_FATAL_FAILURE(ozRadek(f, ozT("Nováková")));
    {
        // The steps are queued before the click because the windows open while the click is being
        // handled.
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(ozDialog());
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{ozT("Pracovník: Jana Nováková \rnemá nastavenu slevu na sociální pojištění v personalistice - konec !")});
    EXPECT_TRUE(stranky.isEmpty());

    // the one with it: the office code asked for (one of two digits refused), the symbol, then the file
    QTemporaryDir slozka;
    // A name other than the proposed OZUSPOJ.XML, so that finding the file here shows the typed
    // path was used.
    const QString cesta = slozka.filePath(QStringLiteral("Dvorak_od.XML"));
    ASSERT_NO_FATAL_FAILURE(ozRadek(f, ozT("Dvořák")));
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(ozDialog());
        // 99 has two digits, so the same KodOSSZ dialog must come again for 891. The refusal
        // itself leaves no text among the messages: the list compared below holds only the one
        // about the written file.
        s.pak(ozUdaj("KodOSSZ", QStringLiteral("99")));
        s.pak(ozUdaj("KodOSSZ", QStringLiteral("891")));
        s.pak(ozUdaj("SymbolZamestnavatele", QStringLiteral("1234567890")));
        s.pak(ozUlozeni(QString(), cesta));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{ozT("Byl zapsán soubor ") + cesta + ozT("\rPokračujte ve zpracování souboru na portále ČSSZ")});
    EXPECT_EQ(stranky, QStringList{QStringLiteral("https://eportal.cssz.cz/web/portal/-/tiskopisy/ozuspoj")});
    // The two typed values are kept in M001, which is why the later notice asks for neither.
    EXPECT_EQ(ozRadky(QStringLiteral("select DEP, VS1 from M001")), QStringList{QStringLiteral("891|1234567890")});
    const QString text = ozText(cesta);
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
                                               "<podaniOzuspoj xmlns=\"http://schemas.cssz.cz/POJ/OZUSPOJ23\" partialAccept=\"A\">")))
        << text.toStdString();
    // The claim's first day 01.03.2024 goes out as 2024-03-01, and a claim without an end gives
    // typPodani 1.
    EXPECT_TRUE(text.contains(QStringLiteral("    <typPodani>1</typPodani>\r\n    <kodOSSZ>891</kodOSSZ>\r\n"
                                             "    <datumOd>2024-03-01</datumOd>")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(ozT("<jmeno>Petr</jmeno>\r\n    <prijmeni>Dvořák</prijmeni>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<rodneCislo>8001010006</rodneCislo>"))) << text.toStdString();
    EXPECT_EQ(testsupport::ChybySchematu(cesta, testsupport::UradniSchema("OZUSPOJ23.xsd")), QString());

    // the end of the claim typed in the personnel window: the notice of the end,
    // offered in the folder of the last save, nothing asked for again
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* m11 = program.okno<TFormM11>();
    ASSERT_TRUE(m11);
    m11->pFIBDataSet1->First();
    // Eof is tested before the name, so the walk also ends when the surname is not there. The
    // select on M020 after the save shows whether the right record was changed.
    while (!m11->pFIBDataSet1->Eof() && m11->pFIBDataSet1->FieldText(QStringLiteral("PRIJMENI")).trimmed() != ozT("Dvořák"))
        m11->pFIBDataSet1->Next();
    UzivatelskyProgram::klikni(m11->btnOpravit);
    UzivatelskyProgram::zpracujUdalosti();
    // The record must be in editing, with bF9 set by btnOpravit, before the date is typed.
    ASSERT_TRUE(m11->bF9);
    ASSERT_NO_FATAL_FAILURE(testsupport::zalozka(m11->PageControlZ, QStringLiteral("Mzda")));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(m11->Pole(QStringLiteral("SLEVASPDO")), QStringLiteral("31.12.2024")));
    UzivatelskyProgram::klikni(m11->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(ozRadky(QStringLiteral("select SLEVASPDO from M020 where PRIJMENI = 'Dvořák'")), QStringList{QStringLiteral("31.12.2024")});
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), ozT("Výpočet mezd")}));
    f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_NO_FATAL_FAILURE(ozRadek(f, ozT("Dvořák")));
    const QString konec = slozka.filePath(QStringLiteral("Dvorak_do.XML"));
    program.odpovedi().clear();
    // Emptied together with the messages, so that the single page counted below belongs to this
    // run.
    stranky.clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        s.pak(ozDialog());
        // No ozUdaj step stands before this one: the code and symbol come from M001. The dialog
        // must start in the folder of Dvorak_od.XML, yet still propose OZUSPOJ.XML and not the
        // last name used.
        s.pak(ozUlozeni(slozka.path(), konec));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{ozT("Byl zapsán soubor ") + konec + ozT("\rPokračujte ve zpracování souboru na portále ČSSZ")});
    EXPECT_EQ(stranky.size(), 1);
    const QString textKonce = ozText(konec);
    // With SLEVASPDO filled the same employee gives typPodani 2, and 31.12.2024 becomes datumDo
    // 2024-12-31. The match runs from the code to the closing zamer, so a datumOd between them
    // would fail it.
    EXPECT_TRUE(textKonce.contains(QStringLiteral("    <typPodani>2</typPodani>\r\n    <kodOSSZ>891</kodOSSZ>\r\n"
                                                  "    <datumDo>2024-12-31</datumDo>\r\n  </zamer>")))
        << textKonce.toStdString();
    EXPECT_EQ(testsupport::ChybySchematu(konec, testsupport::UradniSchema("OZUSPOJ23.xsd")), QString());
    // The parameter holds the whole path of the latest file, not just its folder, and is kept
    // under VlastnikInstalace.
    EXPECT_EQ(VratParam(VlastnikInstalace, QLatin1String(ozuspoj::ParametrCesty)), konec);
}
