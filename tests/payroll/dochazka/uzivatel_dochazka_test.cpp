// "Mzdy → Docházka" as a user works it on a fresh installation: the item
// shown by the installation's option, the employee written first through
// "Mzdy → Personalistika" with the personal number of the attendance program,
// the month's file read by "Načíst data" (the attendance, the wage basis and
// the check list of the persons not found), the basis edited on the page
// "Podklady mezd" and written, and its statistics printed.
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "books/seznamknihy.h"
#include "payroll/formm11.h"
#include "payroll/formm15.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/tiskovyseznam.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString T15(const char* t) { return QString::fromUtf8(t); }
QStringList radky15(const char* sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, T15(sql)); }

using pracovnicitest::napis;

// The employee of the firm, with the personal number the attendance program
// knows him by and his hourly rates, written in "Mzdy → Personalistika".
void zalozPracovnika15(UzivatelskyProgram& program)
{
    pracovnicitest::Pracovnik p;
    p.dalsi = {{"CISOSOBY", QStringLiteral("123")}};
    p.mzda = {{"HODSAZBA", QStringLiteral("150")}, {"OSOBNI1", QStringLiteral("45")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p));
    ASSERT_EQ(radky15("select CPRACOV, CISOSOBY, cast(HODSAZBA as integer), cast(OSOBNI1 as integer) from M020"),
              QStringList{QStringLiteral("1|123|150|45")})
        << program.odpovedi().texts().join('|').toStdString();
    program.odpovedi().clear();
}

void bunka15(TFormM15* f, int r, const char* sloupec, const QString& text)
{
    pracovnicitest::bunka(f, f->CRDBGridA31, r, sloupec, text);
}

QString text15(TFormM15* f, int r, const char* sloupec) { return pracovnicitest::textBunky(f, f->CRDBGridA31, r, sloupec); }

// The file dialog answered as a user does: the path typed into its name field, Return.
testsupport::ModalniSkript::Krok zvolSoubor15(const QString& cesta)
{
    return [cesta](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(jmeno);
        jmeno->setFocus();
        QTest::keyClicks(jmeno, cesta);
        QTest::keyClick(jmeno, Qt::Key_Return);
    };
}

}   // namespace

TEST(UzivatelDochazka, TheMonthsFileIsReadTheBasisEditedAndItsStatisticsPrinted)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(zalozPracovnika15(program));
    const int obdobi = TM001.ObdobiMzdy;

    // A fresh installation hides the item: the attendance is an option of the
    // installation, switched on by the line ZobrazitDochazku=1 of its INI file,
    // which the program reads as it starts.
    QAction* polozka = program.h01().polozkaMenu(QStringLiteral("mnuDochazka"));
    ASSERT_TRUE(polozka);
    EXPECT_FALSE(polozka->isVisible());
    struct Volba {
        ~Volba() { Volby.ZobrazitDochazku = false; }
    } volba;
    Volby.ZobrazitDochazku = true;
    program.h01().NastavPolozkyInstalace();
    EXPECT_TRUE(polozka->isVisible());

    // the month's file as the attendance program writes it: minutes, ";"
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("dochazka.csv"));
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(T15("Osobní číslo;Příjmení;Jméno;FPD;Celkem;Odprac;Saldo;DoR;Lékař;Nemoc;Škol;Nezam;NahV;Abs;Pohřeb;"
                    "NEMOCHOD;Prostředí;Noční;Pres25;Pres50\r\n"
                    "123;Nováková;Jana;10080;9600;9600;-480;0;0;960;0;0;0;0;0;0;0;0;0;0\r\n"
                    "903;Brigádník;Karel;0;0;480;0;0;0;0;0;0;0;0;0;0;0;0;0;0\r\n")
                    .toUtf8());
    }

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T15("Docházka")}));
    TFormM15* f = program.okno<TFormM15>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->btnNova->isEnabled());

    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(zvolSoubor15(dir.filePath(QStringLiteral("dochazka.csv"))));
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("kontrola")));
        UzivatelskyProgram::klikni(f->btnNacistData);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(program.odpovedi().texts(),
              (QStringList{T15("Byla zapsána docházka pracovníků (1) !"),
                           T15("Podklady mezd za období %1 byly vytvořeny !").arg(obdobi)}));
    const QString o = QString::number(obdobi);
    EXPECT_EQ(radky15("select OBDOBI, CISOSOBY, CPRACOV, PRIJMENI, UVAZEK, FONDPD, ODPRAC, SALDO, NEMOC from M121 order by CISOSOBY"),
              (QStringList{T15("%1|123|1|Nováková|8|168|160|-8|16").arg(o), T15("%1|903|99999|Brigádník||0|8|0|0").arg(o)}));
    EXPECT_EQ(radky15("select CPRACOV, HODSAZBA1, ODPRACKC, OSOBNI1, NEMOCDNY, NEMOCKOR, CELKEMKC from M123 order by CPRACOV"),
              (QStringList{QStringLiteral("1|195|24000|7200|2|600|30600"), QStringLiteral("99999|0|0|0|0|0|0")}));
    EXPECT_EQ(f->pFIBDataSet1->RecordCount(), 2);
    // the check list names the person the employee list lacks
    const QString kontrola = testsupport::textPdf(vystup.filePath(QStringLiteral("kontrola.pdf")));
    EXPECT_TRUE(kontrola.contains(T15("Kontrola docházky"))) << kontrola.toStdString();
    EXPECT_TRUE(kontrola.contains(T15("Brigádník Karel"))) << kontrola.toStdString();
    EXPECT_FALSE(kontrola.contains(T15("Nováková"))) << kontrola.toStdString();

    // The wage basis of the firm's (only, unnamed) centre.
    program.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(testsupport::zalozka(f->PageControl1, QStringLiteral("Podklady mezd")));
    ASSERT_EQ(f->CRDBGridA31->rowCount(), 1);
    EXPECT_EQ(text15(f, 0, "JMENPRAC"), T15("Nováková Jana"));
    EXPECT_EQ(text15(f, 0, "CELKEMKC"), T15("30 600,00"));
    EXPECT_EQ(f->DBEdit1->text(), o);

    // F9, a reward and a part of the evaluation above its cap, written
    UzivatelskyProgram::klikni(f->btnOpravit);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF9);
    bunka15(f, 0, "ODMENY", QStringLiteral("1500"));
    bunka15(f, 0, "OSOBNI11PR", QStringLiteral("20"));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T15("Max.sazba = 15% -> provedena korekce !")});
    EXPECT_EQ(text15(f, 0, "OSOBNI11PR"), QStringLiteral("15,00"));
    bunka15(f, 0, "OSOBNI12KC", QStringLiteral("9"));
    EXPECT_EQ(text15(f, 0, "OSOBNI12PR"), QStringLiteral("6,00"));
    // 160 hours × (22.50 + 9 + 7.50) = 6 240
    EXPECT_EQ(text15(f, 0, "OSOBNI1"), T15("6 240,00"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    EXPECT_FALSE(f->bF9);
    EXPECT_EQ(radky15("select CPRACOV, ODMENY, OSOBNI12PR, OSOBNI12KC, OSOBNI1, CELKEMKC from M123 where CPRACOV = 1"),
              QStringList{QStringLiteral("1|1500|6|9|6240|29640")});
    EXPECT_EQ(radky15("select count(*) from M123"), QStringList{QStringLiteral("2")});
    EXPECT_EQ(f->CRDBGridA31->rowCount(), 1);
    EXPECT_EQ(text15(f, 0, "CELKEMKC"), T15("29 640,00"));
    EXPECT_TRUE(f->LabelSoucty->text().contains(T15("Celkem Kč 29 640,00"))) << f->LabelSoucty->text().toStdString();
    EXPECT_TRUE(f->LabelSoucty->text().contains(T15("Odměny 1 500,00"))) << f->LabelSoucty->text().toStdString();

    // F6 "Statistika podkladů mezd", the employees' variant
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZDOCH3")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD4*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->accept();
        });
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("statistika")));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString statistika = testsupport::textPdf(vystup.filePath(QStringLiteral("statistika.pdf")));
    EXPECT_TRUE(statistika.contains(T15("Statistika podkladů mezd"))) << statistika.toStdString();
    EXPECT_TRUE(statistika.contains(T15("Nováková Jana"))) << statistika.toStdString();
    EXPECT_TRUE(statistika.contains(TH002.Nazev.str().trimmed())) << statistika.toStdString();
    EXPECT_TRUE(statistika.contains(o)) << statistika.toStdString();
}

// A file the import cannot take leaves "Načíst data" at its first step with
// the message and nothing written; a month already read is read again only
// when the user says so.
TEST(UzivatelDochazka, ABrokenFileWritesNothingAndAReadMonthIsKeptUnlessConfirmed)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    struct Volba {
        ~Volba() { Volby.ZobrazitDochazku = false; }
    } volba;
    Volby.ZobrazitDochazku = true;
    program.h01().NastavPolozkyInstalace();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T15("Docházka")}));
    TFormM15* f = program.okno<TFormM15>();
    ASSERT_TRUE(f);

    QTemporaryDir dir;
    const auto nacti = [&](const QByteArray& obsah, const std::vector<testsupport::ModalniSkript::Krok>& dalsi = {}) {
        const QString cesta = dir.filePath(QStringLiteral("dochazka.csv"));
        QFile soubor(cesta);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
        soubor.write(obsah);
        soubor.close();
        testsupport::ModalniSkript s;
        s.pak(zvolSoubor15(cesta));
        for (const auto& k : dalsi) s.pak(k);
        UzivatelskyProgram::klikni(f->btnNacistData);
        UzivatelskyProgram::zpracujUdalosti();
    };
    const QByteArray hlavicka = T15("OsobniCislo|Prijmeni|Jmeno|FPD|Celkem|Odprac|Saldo|DoR|Lekar|Nemoc|Skol|Nezam|NahV|Abs|Pohreb|"
                                    "NEMOCHOD|Prostredi|Nocni|Pres25|Pres50\n").toUtf8();
    // without the column of the night work
    ASSERT_NO_FATAL_FAILURE(nacti(T15("OsobniCislo|Prijmeni|Jmeno|FPD|Celkem|Odprac|Saldo|DoR|Lekar|Nemoc|Skol|Nezam|NahV|Abs|"
                                      "Pohreb|NEMOCHOD|Prostredi|Pres25|Pres50\n903|Brigádník|Karel|0|0|480|0|0|0|0|0|0|0|0|0|0|0|0|0\n")
                                      .toUtf8()));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T15("Při importu dat docházky došlo k chybě !")});
    // a personal number of twenty digits
    program.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(nacti(hlavicka + "12345678901234567890|X|Y|0|0|480|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n"));
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{T15("Osobní číslo \"12345678901234567890\" na řádku 2 souboru není platné !")});
    EXPECT_EQ(radky15("select count(*) from M121"), QStringList{QStringLiteral("0")});
    EXPECT_EQ(radky15("select count(*) from M123"), QStringList{QStringLiteral("0")});

    // read once (no employee of the list: nobody counted), then the question answered No
    program.odpovedi().clear();
    QTemporaryDir vystup;
    ASSERT_NO_FATAL_FAILURE(nacti(hlavicka + T15("903|Brigádník|Karel|0|0|480|0|0|0|0|0|0|0|0|0|0|0|0|0|0\r").toUtf8(),
                                  {cesta::ulozNahled(vystup.path(), QStringLiteral("kontrola"))}));
    EXPECT_EQ(radky15("select CISOSOBY, CPRACOV, ODPRAC from M121"), QStringList{QStringLiteral("903|99999|8")});
    program.odpovedi().clear();
    program.odpovedi().answer(ui::No);
    testsupport::ModalniSkript zadny;
    UzivatelskyProgram::klikni(f->btnNacistData);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{T15("V aktuálním období již byla docházka načtena !\rDocházka za %1 bude přepsána ! Pokračovat ?")
                              .arg(TM001.ObdobiMzdy)});
    EXPECT_EQ(radky15("select CISOSOBY, CPRACOV, ODPRAC from M121"), QStringList{QStringLiteral("903|99999|8")});
}

// F9 corrects only the wage basis: on the list of the month's attendance
// rows it is disabled and its key opens nothing; on "Podklady mezd" it is
// enabled again and starts the correction.
TEST(UzivatelDochazka, F9OnTheAttendanceListOpensNothingAndCorrectsTheBasis)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(zalozPracovnika15(program));
    struct Volba {
        ~Volba() { Volby.ZobrazitDochazku = false; }
    } volba;
    Volby.ZobrazitDochazku = true;
    program.h01().NastavPolozkyInstalace();

    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("dochazka.csv"));
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(T15("Osobní číslo;Příjmení;Jméno;FPD;Celkem;Odprac;Saldo;DoR;Lékař;Nemoc;Škol;Nezam;NahV;Abs;Pohřeb;"
                    "NEMOCHOD;Prostředí;Noční;Pres25;Pres50\r\n"
                    "123;Nováková;Jana;10080;9600;9600;-480;0;0;960;0;0;0;0;0;0;0;0;0;0\r\n"
                    "903;Brigádník;Karel;0;0;480;0;0;0;0;0;0;0;0;0;0;0;0;0;0\r\n")
                    .toUtf8());
    }
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T15("Docházka")}));
    TFormM15* f = program.okno<TFormM15>();
    ASSERT_TRUE(f);
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(zvolSoubor15(dir.filePath(QStringLiteral("dochazka.csv"))));
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("kontrola")));
        UzivatelskyProgram::klikni(f->btnNacistData);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_EQ(f->pFIBDataSet1->RecordCount(), 2);
    program.odpovedi().clear();

    // the list: F9 disabled, its key leaves the list shown and nothing in edit
    ASSERT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_FALSE(f->btnOpravit->isEnabled());
    UzivatelskyProgram::klikni(f->DBGrid1->viewport());
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF9);
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();

    // the wage basis: F9 starts the correction of its grid
    ASSERT_NO_FATAL_FAILURE(testsupport::zalozka(f->PageControl1, QStringLiteral("Podklady mezd")));
    EXPECT_TRUE(f->btnOpravit->isEnabled());
    UzivatelskyProgram::klikni(f->CRDBGridA31->viewport());
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(f->bF9);
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TabSheet1);
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(f->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF9);
    program.odpovedi().clear();
    // back on the list it is disabled again
    ASSERT_NO_FATAL_FAILURE(testsupport::zalozka(f->PageControl1, f->PageControl1->tabText(0)));
    EXPECT_FALSE(f->btnOpravit->isEnabled());
}
