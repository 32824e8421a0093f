// "Mzdy → Výpočet mezd", F6 "Výplatní lístky" mailed, as a user works it on a
// fresh installation: two employees written through "Mzdy → Personalistika"
// (one agreeing to electronic payslips with two addresses and a password, one
// not), both wages computed, the payslips mailed through a mail server on
// 127.0.0.1; then the same employee again with a missing password, a refused
// recipient, an address with a line break and a folder that takes no files.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include "books/seznamknihy.h"
#include "payroll/evlrozeslani.h"
#include "payroll/formm11.h"
#include "payroll/formm12.h"
#include "payroll/formmd2.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "platform/netservers.h"
#include "platform/secrets.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;
using netservers::Server;

namespace {

// Drives the payslip mailing and the consent form through the program's own windows and checks
// what comes out: the saved PDF, the history rows in M071, the messages to the user and the mails
// the test server received. zalozPracovnika writes the employees, rozesli performs one mailing and
// returns the text of its log, and prilohaMailu takes the payslip out of a received mail. The
// mailing needs computed wages and the SMTP settings in the global TH002 first. Database, server
// and recorded messages keep their content between steps, so the tests clear them or compare with
// an earlier count.
QString Tu(const char* t) { return QString::fromUtf8(t); }
QStringList radkyE(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

// "Mzdy → Personalistika", a new employee typed and written, with fields of
// the first page and of the page "Další údaje".
void zalozPracovnika(UzivatelskyProgram& program, const pracovnicitest::Pracovnik& p,
                     const QList<pracovnicitest::Pole>& dalsiUdaje)
{
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    // A fatal failure inside a helper returns only from that helper. The wrapper makes this
    // function end as well, so that a half-filled employee is not written.
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->Pole(QStringLiteral("PRIJMENI")), p.prijmeni));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->Pole(QStringLiteral("JMENO")), p.jmeno));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->Pole(QStringLiteral("RODCIS")), p.rodneCislo));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(f->Pole(QStringLiteral("UVAZEK")), p.uvazek));
    // Each list is typed with its own page in front: dalsi before any page is chosen, mzda after
    // "Mzda", dalsiUdaje after "Další údaje". That is why EMAIL1 and EMAIL2 of one employee arrive
    // in different lists; a field has to be put in the list of its page.
    for (const auto& d : p.dalsi) ASSERT_NO_FATAL_FAILURE(pracovnicitest::vypln(f, d));
    ASSERT_NO_FATAL_FAILURE(testsupport::zalozka(f->PageControlZ, QStringLiteral("Mzda")));
    for (const auto& d : p.mzda) ASSERT_NO_FATAL_FAILURE(pracovnicitest::vypln(f, d));
    if (!dalsiUdaje.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(testsupport::zalozka(f->PageControlZ, Tu("Další údaje")));
        for (const auto& d : dalsiUdaje) ASSERT_NO_FATAL_FAILURE(pracovnicitest::vypln(f, d));
    }
    // One write covers the fields of all the pages. Its result is not examined here, so the
    // callers read M020 afterwards to see that the employees exist.
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
}

// F6, the payslips in the print list, the dialog set by `nastav` with the
// mail box ticked, the mailing log's preview saved as `jmeno`.pdf; its text.
QString rozesli(TFormM12* f, const QString& slozka, const QString& jmeno, std::function<void(TFormMD2*)> nastav)
{
    // The steps are queued before the click on F6, because the windows it opens are modal and have
    // to be served while the click is still being handled. They run in the order of the windows:
    // print list, dialog, preview of the log.
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QStringLiteral("TMZVYPL1")));
    s.pak([nastav](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        ASSERT_TRUE(d->CheckBoxMail->isVisibleTo(d));
        nastav(d);
        // A click toggles, so a box already ticked when the dialog opens would be switched off
        // here. The check that follows ends the step in that case before OK is pressed.
        QTest::mouseClick(d->CheckBoxMail, Qt::LeftButton);
        ASSERT_TRUE(d->CheckBoxMail->isChecked());
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    s.pak(cesta::ulozNahled(slozka, jmeno));
    QTest::mouseClick(f->btnF6, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    // The callers give each mailing a name of its own ("mailing", "pripad1" to "pripad5", "nikdo",
    // "bezserveru"), so the text read cannot be that of an earlier log.
    return testsupport::textPdf(slozka + QLatin1Char('/') + jmeno + QStringLiteral(".pdf"));
}

// The PDF attached to a received mail, written to `soubor`.
bool prilohaMailu(const QString& mail, const QString& soubor)
{
    QByteArray m = Server::read(mail);
    // Mail lines end in CRLF; without the CRs the blank line after the part's headers can be found
    // as "\n\n".
    m.replace("\r", "");
    const int typ = int(m.indexOf("Content-Type: application/pdf"));
    if (typ < 0) return false;
    const int od = int(m.indexOf("\n\n", typ));
    // The attachment runs from the blank line to the next boundary. Base64 has no dash among its
    // characters, so "\n--" cannot occur inside the data.
    const int konec = int(m.indexOf("\n--", od));
    if (od < 0 || konec < 0) return false;
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // The 2 skips the two line ends of the blank line. The line breaks within the Base64 are
    // dropped before decoding, and the file is closed when f goes out of scope, so the caller can
    // read it at once.
    f.write(QByteArray::fromBase64(m.mid(od + 2, konec - od - 2).replace("\n", "")));
    return true;
}

// The base supplies certs, whose certificate and key the mail server below needs for STARTTLS.
struct UzivatelEVL : netservers::SAutoritou<> {};

}   // namespace

// One server, one wage form and two employees serve four stages: a mailing to everybody, employee
// 1 alone in five states of his record, a range that matches nobody, and a server that cannot be
// reached. The stages build on each other: the last one relies on the address and password left by
// the final case of the second, and on the history emptied in the third.
TEST_F(UzivatelEVL, ThePayslipsGoLockedToTheConsentingEmployeesAndEveryOutcomeIsWritten)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    pracovnicitest::Pracovnik p1;
    p1.dalsi = {{"DANPROH", QStringLiteral("A")},
                {"EMAIL1", QStringLiteral("jana@firma.cz")},
                {"EVLZASILAT", QStringLiteral("A")},
                {"EVLHESLO", QStringLiteral("Jana-123")}};
    p1.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}};
    ASSERT_NO_FATAL_FAILURE(zalozPracovnika(program, p1, {{"EMAIL2", QStringLiteral("jana.domu@example.cz")}}));
    pracovnicitest::Pracovnik p2;
    p2.prijmeni = Tu("Dvořák");
    p2.jmeno = QStringLiteral("Petr");
    p2.rodneCislo = QStringLiteral("8001010006");
    p2.dalsi = {{"DANPROH", QStringLiteral("A")}, {"EMAIL1", QStringLiteral("petr@example.cz")}};
    // With the same wage the second employee belongs to the month's selection too, so the log has
    // to name him as lacking consent instead of leaving him out.
    p2.mzda = p1.mzda;
    ASSERT_NO_FATAL_FAILURE(zalozPracovnika(program, p2, {}));
    ASSERT_EQ(radkyE(QStringLiteral("select CPRACOV, EMAIL1, EMAIL2, EVLZASILAT from M020 order by CPRACOV")),
              (QStringList{Tu("1|jana@firma.cz|jana.domu@example.cz|A"), Tu("2|petr@example.cz||")}))
        << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // the password is kept sealed, never in clear
    const QString ulozene = radkyE(QStringLiteral("select EVLHESLO from M020 where CPRACOV = 1")).value(0);
    // Three checks together: the stored text carries the seal's mark, does not contain the
    // password, and opens back to exactly what was typed.
    EXPECT_TRUE(ulozene.startsWith(QLatin1String(secrets::kSharedSealMark))) << ulozene.toStdString();
    EXPECT_FALSE(ulozene.contains(QLatin1String("Jana-123")));
    EXPECT_EQ(secrets::open(ulozene), QStringLiteral("Jana-123"));
    program.odpovedi().clear();

    // The helper sets f to the wage form, and the later calls of rozesli press F6 on that same
    // form.
    TFormM12* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, f));

    // The server demands STARTTLS and a login and turns down one recipient, which the case "a
    // refused recipient" uses. It has to run before the settings are filled in, since its port is
    // known only then.
    Server smtp(QStringLiteral("smtp"), {"--cert", certs->cert(), "--key", certs->key(), "--starttls", "--user", "jan",
                                        "--password", "Tajne-42", "--refuse", "odmitnuty@example.cz"});
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_user = QStringLiteral("jan");
    TH002.SMTP_pasw = QStringLiteral("Tajne-42");
    TH002.SMTP_mail = QStringLiteral("mzdy@firma.cz");

    QTemporaryDir vystup;
    // With CheckBox1 ticked the mailing takes everybody with a wage in the month, so the log holds
    // both employees.
    const QString log = rozesli(f, vystup.path(), QStringLiteral("mailing"), [](TFormMD2* d) { d->CheckBox1->setChecked(true); });
    // A missing consent is an ordinary outcome: it is written to the log and the history, but the
    // user gets no message about it.
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(log.contains(Tu("Nováková Jana"))) << log.toStdString();
    EXPECT_TRUE(log.contains(Tu("jana.domu@example.cz"))) << log.toStdString();
    EXPECT_TRUE(log.contains(Tu("odesláno"))) << log.toStdString();
    EXPECT_TRUE(log.contains(Tu("Dvořák Petr"))) << log.toStdString();
    EXPECT_TRUE(log.contains(Tu("není evidován souhlas"))) << log.toStdString();
    EXPECT_EQ(radkyE(QStringLiteral("select CPRACOV, OBDOBI, TEXT, CU from M071 where TEXT starting 'Odeslání'"
                                    " order by CPRACOV")).join(QLatin1Char('\n')).toStdString(),
              (QStringList{Tu("1|202601|Odeslání výplatního lístku za období 202601 - jana.domu@example.cz|%1").arg(TH002.CU),
                           Tu("2|202601|Odeslání výplatního lístku za období 202601 - není evidován souhlas|%1").arg(TH002.CU)})
                  .join(QLatin1Char('\n')).toStdString());
    // one mail, to the second address only, its payslip opening only with the employee's password
    ASSERT_EQ(smtp.mails().size(), 1);
    EXPECT_EQ(Server::read(smtp.file(QStringLiteral("mail_1.env"))), QByteArray("mzdy@firma.cz\njana.domu@example.cz\n"));
    const QString pdf = vystup.filePath(QStringLiteral("priloha.pdf"));
    ASSERT_TRUE(prilohaMailu(smtp.mails()[0], pdf));
    // qpdf ends with 0 here only when the file needs a password that was not supplied; an unlocked
    // file gives another exit code.
    EXPECT_EQ(QProcess::execute(QStringLiteral("qpdf"), {QStringLiteral("--requires-password"), pdf}), 0);
    // An empty text means the PDF did not open. It is tried without a password and with a wrong
    // one before the right one, so the last success proves that the password matters.
    EXPECT_TRUE(testsupport::textPdf(pdf).isEmpty());
    EXPECT_TRUE(testsupport::textPdf(pdf, false, QStringLiteral("Petr-456")).isEmpty());
    // Amounts may be printed with no-break spaces between the thousands; they become plain spaces
    // so that "24 590,00" can be found.
    const QString listek = testsupport::textPdf(pdf, false, QStringLiteral("Jana-123")).replace(QChar(0xA0), QLatin1Char(' '));
    EXPECT_TRUE(listek.contains(Tu("Nováková Jana"))) << listek.toStdString();
    EXPECT_TRUE(listek.contains(QStringLiteral("24 590,00"))) << listek.toStdString();
    EXPECT_FALSE(listek.contains(Tu("Dvořák"))) << listek.toStdString();
    // no payslip is left behind in the work folder
    EXPECT_TRUE(QDir(SlozkaVyplatnichListku()).entryList(QDir::Files).isEmpty())
        << QDir(SlozkaVyplatnichListku()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();

    // Employee 1 alone (the range), each case set in his record: what is
    // mailed, his history row, what the user is told and what the log says.
    const QString slozka = SlozkaVyplatnichListku();
    // The outcomes are reported differently. A missing password reaches the history and the log
    // but not the user; a refused recipient or a bad address reaches all three; an unusable folder
    // is only told to the user and leaves no history row. The good case stands last to show that
    // the failures before it have no lasting effect.
    const struct {
        const char* pripad;
        const char* email2;
        bool heslo;
        bool slozkaSouborem;   // a file stands where the folder must be
        int mailu;             // mails received in this case
        const char* historie;  // the history row's text after "… 202601 - "; none when empty
        const char* zprava;    // part of what the user is told; nothing when empty
        const char* stav;      // in the mailing log
    } pripady[] = {
        {"no password", "jana.domu@example.cz", false, false, 0, "není zadáno heslo PDF, neodesláno", "", "chybí heslo PDF"},
        {"a refused recipient", "odmitnuty@example.cz", true, false, 0, "neodesláno: server zprávu nepřijal",
         "Nelze provést odeslání zprávy", "chyba odeslání"},
        {"a line break in the address", "jana.domu@example.cz\nBcc: vsichni@example.cz", true, false, 0,
         "chybná adresa, neodesláno", "chybná e-mailová adresa", "chybná adresa"},
        {"a folder that takes no files", "jana.domu@example.cz", true, true, 0, "", "nelze zapisovat", ""},
        {"all well again", "jana.domu@example.cz", true, false, 1, "jana.domu@example.cz", "", "odesláno"},
    };
    int beh = 0;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("delete from M071"));
        testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("update M020 set EMAIL2 = :P1, EVLHESLO = :P2 where CPRACOV = 1"),
                            {Tu(p.email2), p.heslo ? QVariant(secrets::sealShared(QStringLiteral("Jana-123"))) : QVariant()});
        // A plain file under the folder's name means that the folder can neither be created nor
        // written into. The file is closed at the end of this block, before the mailing starts.
        if (p.slozkaSouborem) {
            QDir(slozka).removeRecursively();
            QFile z(slozka);
            ASSERT_TRUE(z.open(QIODevice::WriteOnly));
        }
        // The server keeps its mails from the start, so each case counts the difference. The first
        // mailing left 1, the four failing cases stay at 1 - 1 = 0, and the last gives 2 - 1 = 1.
        const int predtim = int(smtp.mails().size());
        program.odpovedi().clear();
        const QString text = rozesli(f, vystup.path(), QStringLiteral("pripad%1").arg(++beh), [](TFormMD2* d) {
            // With CheckBox1 off the two numbers bound the selection. The range 1 to 1 must keep
            // employee 2 out of the log although he has a wage in the month.
            d->CheckBox1->setChecked(false);
            d->CPracov1->setText(QStringLiteral("1"));
            d->CPracov2->setText(QStringLiteral("1"));
        });
        // Only the file is removed and the folder is not made again, so the next case also shows
        // that the mailing creates it when needed.
        if (p.slozkaSouborem) QFile::remove(slozka);
        EXPECT_EQ(int(smtp.mails().size()) - predtim, p.mailu);
        const QStringList historie = radkyE(QStringLiteral("select CPRACOV, TEXT from M071"));
        // The whole result is compared, which also proves that the case wrote exactly one row, and
        // wrote it for employee 1.
        if (*p.historie)
            EXPECT_EQ(historie.join(QLatin1Char('\n')).toStdString(),
                      (Tu("1|Odeslání výplatního lístku za období 202601 - ") + Tu(p.historie)).toStdString());
        else
            EXPECT_TRUE(historie.isEmpty()) << historie.join(QLatin1Char('|')).toStdString();
        const QString zpravy = program.odpovedi().texts().join(QLatin1Char('|'));
        if (*p.zprava) EXPECT_TRUE(zpravy.contains(Tu(p.zprava))) << zpravy.toStdString();
        else EXPECT_TRUE(zpravy.isEmpty()) << zpravy.toStdString();
        if (*p.stav) EXPECT_TRUE(text.contains(Tu(p.stav))) << text.toStdString();
        EXPECT_FALSE(text.contains(Tu("Dvořák"))) << text.toStdString();
    }

    // a range without a wage in the month: nothing mailed or written, an empty log
    testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("delete from M071"));
    // This count, 2 by now, is used again in the stage without a server, as neither stage may add
    // a mail.
    const int predtim = int(smtp.mails().size());
    program.odpovedi().clear();
    // rozesli expects the log's preview here as well, so an empty selection must still open the
    // log, with its heading and no employee.
    const QString prazdny = rozesli(f, vystup.path(), QStringLiteral("nikdo"), [](TFormMD2* d) {
        d->CheckBox1->setChecked(false);
        d->CPracov1->setText(QStringLiteral("7"));
        d->CPracov2->setText(QStringLiteral("9"));
    });
    EXPECT_EQ(int(smtp.mails().size()), predtim);
    EXPECT_TRUE(radkyE(QStringLiteral("select TEXT from M071")).isEmpty());
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prazdny.contains(Tu("Rozeslání výplatních lístků"))) << prazdny.toStdString();
    EXPECT_FALSE(prazdny.contains(Tu("Nováková"))) << prazdny.toStdString();

    // no server to reach: both consenting employees are written as not sent, the user told once
    testsupport::proved(DataModule1->pFIBDBData,
                        QStringLiteral("update M020 set EVLZASILAT = 'A', EVLHESLO = :P1 where CPRACOV = 2"),
                        {secrets::sealShared(QStringLiteral("Petr-456"))});
    // Listening for a moment gets a free port number from the system. Once closed, nobody answers
    // there and the connection fails. The number has to be read before close(), after which
    // serverPort() gives 0.
    QTcpServer volny;
    ASSERT_TRUE(volny.listen(QHostAddress::LocalHost));
    TH002.SMTP_port = QString::number(volny.serverPort());
    volny.close();
    program.odpovedi().clear();
    const QString bezServeru = rozesli(f, vystup.path(), QStringLiteral("bezserveru"), [](TFormMD2* d) { d->CheckBox1->setChecked(true); });
    EXPECT_EQ(int(smtp.mails().size()), predtim);
    // The history was emptied before the range without a wage, which wrote nothing, so these two
    // rows come from this mailing alone.
    EXPECT_EQ(radkyE(QStringLiteral("select CPRACOV, TEXT from M071 order by CPRACOV")).join(QLatin1Char('\n')).toStdString(),
              (QStringList{Tu("1|Odeslání výplatního lístku za období 202601 - neodesláno: nepodařilo se připojit k SMTP"),
                           Tu("2|Odeslání výplatního lístku za období 202601 - neodesláno: nepodařilo se připojit k SMTP")})
                  .join(QLatin1Char('\n')).toStdString());
    // One message for two failed mails: the user must not have to confirm the same fault for each
    // employee, while the log still names it twice.
    EXPECT_EQ(program.odpovedi().texts().join(QLatin1Char('|')).count(Tu("Nepodařilo se připojit k SMTP")), 1)
        << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(bezServeru.count(Tu("chyba odeslání")), 2) << bezServeru.toStdString();
}

// "Mzdy → Personalistika", F6 "Souhlas s el. výplatními lístky": the form of
// the current employee, or of each marked one on a page of its own, with the
// address a payslip goes to; the password is never printed.
TEST(UzivatelSouhlasEVL, TheConsentFormNamesTheEmployeeAndHisAddressButNeverThePassword)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    pracovnicitest::Pracovnik p1;
    p1.dalsi = {{"ULICE", Tu("Lipová")}, {"CP", QStringLiteral("12")}, {"MESTO", Tu("Brno")}, {"PSC", QStringLiteral("60200")},
                {"EMAIL1", QStringLiteral("jana@firma.cz")}, {"EVLZASILAT", QStringLiteral("A")},
                {"EVLHESLO", QStringLiteral("Jana-123")}};
    ASSERT_NO_FATAL_FAILURE(zalozPracovnika(program, p1, {{"EMAIL2", QStringLiteral("jana.domu@example.cz")}}));
    pracovnicitest::Pracovnik p2;
    p2.prijmeni = Tu("Dvořák");
    p2.jmeno = QStringLiteral("Petr");
    p2.rodneCislo = QStringLiteral("8001010006");
    // No street, consent or password: the form has to be printed for such an employee too, and
    // with EMAIL2 empty it shows the first address.
    p2.dalsi = {{"EMAIL1", QStringLiteral("petr@example.cz")}};
    ASSERT_NO_FATAL_FAILURE(zalozPracovnika(program, p2, {}));
    ASSERT_EQ(radkyE(QStringLiteral("select count(*) from M020")), QStringList{QStringLiteral("2")});
    program.odpovedi().clear();

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->btnF6->isEnabled());
    QTemporaryDir vystup;
    // The counterpart of rozesli for the consent form, which has no dialog of choices: only the
    // print list and the preview are served. The name again keeps the two PDFs apart.
    const auto souhlas = [&](const QString& jmeno) {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSEVL1")));
        s.pak(cesta::ulozNahled(vystup.path(), jmeno));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
        return testsupport::textPdf(vystup.filePath(jmeno + QStringLiteral(".pdf")));
    };
    // the current employee (the first of the list)
    f->DBGrid1->setFocus();
    // With nothing marked, the current row decides whose form is printed. The events are processed
    // before F6 so that the form has taken over the row.
    f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(0, 0));
    UzivatelskyProgram::zpracujUdalosti();
    const QString jeden = souhlas(QStringLiteral("jeden"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(jeden.contains(Tu("Souhlas se zasíláním výplatních lístků"))) << jeden.toStdString();
    EXPECT_TRUE(jeden.contains(Tu("Jana Nováková"))) << jeden.toStdString();
    // The address line is put together from ULICE, CP, MESTO and PSC, which were typed as four
    // separate fields.
    EXPECT_TRUE(jeden.contains(Tu("Lipová 12, Brno, 60200"))) << jeden.toStdString();
    EXPECT_TRUE(jeden.contains(QStringLiteral("jana.domu@example.cz"))) << jeden.toStdString();
    // EMAIL2 is filled in, so the form must show that one alone, the same choice the mailing
    // makes.
    EXPECT_FALSE(jeden.contains(QStringLiteral("jana@firma.cz"))) << jeden.toStdString();
    EXPECT_FALSE(jeden.contains(QStringLiteral("Jana-123"))) << jeden.toStdString();
    EXPECT_FALSE(jeden.contains(QStringLiteral("encd:"))) << jeden.toStdString();
    EXPECT_FALSE(jeden.contains(Tu("Dvořák"))) << jeden.toStdString();

    // both marked with Space: two forms, each on a page of its own
    f->activateWindow();
    // The key goes to whatever has the focus, so the window is activated first and the grid
    // focused in each round. Setting the row by its index keeps the loop independent of where
    // Space leaves the cursor.
    for (int r = 0; r < 2; ++r) {
        f->DBGrid1->setFocus();
        f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(r, 0));
        UzivatelskyProgram::zpracujUdalosti();
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // Had one Space not been taken, the form would cover fewer employees; the test stops here
    // instead of failing later on the printed text.
    ASSERT_EQ(f->f5key.size(), 2);
    const QString oba = souhlas(QStringLiteral("oba"));
    EXPECT_TRUE(oba.contains(Tu("Jana Nováková"))) << oba.toStdString();
    EXPECT_TRUE(oba.contains(Tu("Petr Dvořák"))) << oba.toStdString();
    EXPECT_TRUE(oba.contains(QStringLiteral("petr@example.cz"))) << oba.toStdString();
    EXPECT_EQ(oba.count(QChar(0x0C)), 2) << oba.toStdString();   // pdftotext ends each page with a form feed
}
