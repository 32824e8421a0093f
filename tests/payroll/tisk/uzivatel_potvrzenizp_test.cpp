// "Mzdy → Personalistika", F6 "Potvrzení o zdanitelných příjmech" as a user
// works it on a fresh installation: the employee written and January's wage
// computed; a month 13 refused with nothing written; the certificate of
// January corrected in its dialog and its form data written into a file of
// the employee in the forms' folder; with the tax year's form placed there,
// the form filled in, opened and its field values read back.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include "payroll/formm11.h"
#include "payroll/formm12.h"
#include "payroll/formmd2.h"
#include "payroll/formmd7.h"
#include "payroll/pracovnicitest.h"
#include "payroll/predanipodani.h"
#include "payroll/tm001.h"
#include "platform/codepage.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Uzpu(const char* t) { return QString::fromUtf8(t); }

// A viewer that writes the file it was asked to open into `soubor`.
QString prohlizecZp(const QString& slozka, const QString& soubor)
{
    // The script is written into the same folder as the forms, so the listings of that folder
    // further down always contain prohlizec.sh.
    const QString program = QDir(slozka).filePath(QStringLiteral("prohlizec.sh"));
    QFile f(program);
    if (!f.open(QIODevice::WriteOnly)) return {};
    // The script writes its arguments, one per line, to a temporary file and then renames it. The
    // test waits for the final name, so it can never read a half-written file. Every %1 is
    // replaced by the name in soubor, while the %s stays for the shell's printf.
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/%1.tmp\" && mv \"$(dirname \"$0\")/%1.tmp\" \"$(dirname \"$0\")/%1\"\n")
                .arg(soubor)
                .toUtf8());
    f.close();
    // Without the execute permission the script could not be started as a program.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return program;
}

// F6, the certificate chosen, the print dialog set by `nastav`, then the
// corrections dialog answered by `oprav` (none: not expected).
void potvrzeniZp(TFormM11* okno, std::function<void(TFormMD2*)> nastav, std::function<void(TFormMD7*)> oprav)
{
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QStringLiteral("TMZPZDP1")));
    s.pak([nastav](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        // The caller's settings are made before OK is pressed, so checks of the proposed values
        // belong at the start of nastav, ahead of any typing.
        nastav(d);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    // An empty function adds no step, which is how the refused cases say that the corrections
    // dialog must not appear.
    if (oprav)
        s.pak([oprav](QWidget* w) {
            auto* d = qobject_cast<TFormMD7*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            oprav(d);
        });
    QTest::mouseClick(okno->btnF6, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

void pis(QLineEdit* e, const QString& text)
{
    e->setFocus();
    // Selecting the old text makes the typing replace it; otherwise 13 would be added to the
    // proposed 12.
    e->selectAll();
    QTest::keyClicks(e, text);
}

}   // namespace

TEST(UzivatelPotvrzeniZP, TheCertificateOfJanuaryIsCorrectedAndWrittenIntoItsForm)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    pracovnicitest::Pracovnik p;
    p.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p));
    program.odpovedi().clear();
    ASSERT_EQ(TM001.ObdobiMzdy, 202601);
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Uzpu("Výpočet mezd")}));
    TFormM12* mzdy = program.okno<TFormM12>();
    ASSERT_TRUE(mzdy);
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, mzdy, 0));
    mzdy->close();
    UzivatelskyProgram::zpracujUdalosti();

    QTemporaryDir formulare;
    // Both parameters are stored under this computer's number before the certificate is printed:
    // the folder of the forms, empty but for the viewer script, and the program that opens a
    // finished form.
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kSlozkaFormularu), formulare.path());
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kProhlizecProgram), prohlizecZp(formulare.path(), QStringLiteral("otevreno.txt")));
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* okno = program.okno<TFormM11>();
    ASSERT_TRUE(okno);
    program.odpovedi().clear();

    // a thirteenth month: refused, nothing written
    potvrzeniZp(okno, [](TFormMD2* d) {
        // January's payroll proposes the year before
        EXPECT_EQ(d->Mes1->text(), QStringLiteral("1"));
        EXPECT_EQ(d->Mes2->text(), QStringLiteral("12"));
        EXPECT_EQ(d->Rok->text(), QStringLiteral("2025"));
        EXPECT_TRUE(d->findChild<QRadioButton*>(QStringLiteral("Volba0"))->isChecked());
        EXPECT_TRUE(d->CheckBoxStred->isChecked());
        // Only the upper month is spoiled, so the refusal can come from nothing but the range.
        pis(d->Mes2, QStringLiteral("13"));
    }, {});
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Uzpu("Zadejte měsíce od - do v rozsahu 1 až 12 a rok od 2009 !")});
    // The viewer script is the only file, so neither form data nor a filled form was written.
    EXPECT_EQ(QDir(formulare.path()).entryList(QDir::Files), QStringList{QStringLiteral("prohlizec.sh")});
    program.odpovedi().clear();

    // the withholding certificate of an employee taxed by advances: warned and
    // asked; "no" writes nothing
    program.odpovedi().answer(ui::No);
    potvrzeniZp(okno, [](TFormMD2* d) {
        pis(d->Mes2, QStringLiteral("1"));
        pis(d->Rok, QStringLiteral("2026"));
        auto* b = d->findChild<QRadioButton*>(QStringLiteral("Volba1"));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        ASSERT_TRUE(b->isChecked());
    }, {});
    // The order matters: first the warning that the employee also has advance tax, then the
    // question whether to go on. Only the second one is answered with No.
    EXPECT_EQ(program.odpovedi().texts(), (QStringList{Uzpu("Upozornění: Vybraný pracovník má v zadaném období i zálohovou daň !"),
                                                      Uzpu("Pracovník neměl v zadaném období srážkovou daň !\rPokračovat v tisku potvrzení ?")}));
    EXPECT_EQ(QDir(formulare.path()).entryList(QDir::Files), QStringList{QStringLiteral("prohlizec.sh")});
    program.odpovedi().clear();

    // The first month is left alone because the dialog already proposes 1; the upper month and the
    // year are typed, which narrows the period to January 2026.
    auto leden = [](TFormMD2* d) {
        pis(d->Mes2, QStringLiteral("1"));
        pis(d->Rok, QStringLiteral("2026"));
    };
    // R1 comes from the wage and is read-only, while R4 takes the correction. Its 100 is added to
    // the 30000 of R1, which gives the 30100 expected in R8.
    auto oprava = [](TFormMD7* d) {
        ASSERT_TRUE(d->pole(QStringLiteral("R1")));
        EXPECT_TRUE(d->pole(QStringLiteral("R1"))->isReadOnly());
        // Both kinds of spaces are removed before comparing, so an amount shown as 30 000 with
        // decimals still starts with 30000.
        EXPECT_TRUE(d->pole(QStringLiteral("R1"))->text().remove(QChar(0xA0)).remove(QLatin1Char(' ')).startsWith(QStringLiteral("30000")))
            << d->pole(QStringLiteral("R1"))->text().toStdString();
        pis(d->pole(QStringLiteral("R4")), QStringLiteral("100"));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    };
    potvrzeniZp(okno, leden, oprava);
    // The form itself is not in the folder yet. That gives exactly one message, but the form data
    // must be written all the same, as the file opened next proves.
    ASSERT_EQ(program.odpovedi().texts().size(), 1) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(program.odpovedi().texts()[0].startsWith(Uzpu("Formulář M5460_34.pdf není ve složce formulářů")))
        << program.odpovedi().texts()[0].toStdString();
    // The file name carries the year 2026 and the employee's number 1.
    QFile xfd(formulare.filePath(QStringLiteral("M5460_2026_1.XFD")));
    ASSERT_TRUE(xfd.open(QIODevice::ReadOnly));
    // The form data is in the Windows Central European code page, so it is decoded before the name
    // with its accents can be compared.
    const QString data = codepage::decode(xfd.readAll(), "CP1250");
    for (const char* t : {"<f href=\"M5460_34.pdf\"/>", "<field name=\"Jmeno\"><value>Nováková Jana</value></field>",
                          "<field name=\"R1\"><value>30000</value></field>", "<field name=\"R4\"><value>100</value></field>",
                          "<field name=\"R8\"><value>30100</value></field>", "<field name=\"Rok\"><value>2026</value></field>"})
        EXPECT_TRUE(data.contains(Uzpu(t))) << t << "\n" << data.toStdString();
    program.odpovedi().clear();

    // the tax year's form in the folder: filled in and opened
    {
        // The inner block closes the file before the certificate is printed, so the complete form
        // is on the disk when it is read.
        QFile vzor(formulare.filePath(QStringLiteral("M5460_34.pdf")));
        ASSERT_TRUE(vzor.open(QIODevice::WriteOnly));
        vzor.write(testsupport::formularPdf({QStringLiteral("Jmeno"), QStringLiteral("R1"), QStringLiteral("R4"), QStringLiteral("R8"),
                                             QStringLiteral("Rok")}));
    }
    // The same period and corrections are used again; the only difference is that the form now
    // exists, so this time no message may appear.
    potvrzeniZp(okno, leden, oprava);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString vyplneno = formulare.filePath(QStringLiteral("M5460_2026_1.pdf"));
    // The viewer runs as a process of its own, so its output has to be waited for. It must hold
    // the path of the filled form and nothing else, followed by the line end that the script adds.
    EXPECT_EQ(testsupport::pockejNaSoubor(formulare.filePath(QStringLiteral("otevreno.txt"))), vyplneno.toUtf8() + "\n");
    // The values are read from the filled PDF itself, so the sum in R8 is shown to have reached
    // the form and not only the form data.
    const QMap<QString, QString> hodnoty = testsupport::hodnotyPoliPdf(vyplneno);
    EXPECT_EQ(hodnoty.value(QStringLiteral("Jmeno")), Uzpu("Nováková Jana"));
    EXPECT_EQ(hodnoty.value(QStringLiteral("R1")), QStringLiteral("30000"));
    EXPECT_EQ(hodnoty.value(QStringLiteral("R8")), QStringLiteral("30100"));
    EXPECT_EQ(hodnoty.value(QStringLiteral("Rok")), QStringLiteral("2026"));
}
