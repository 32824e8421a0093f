// The employee lists as the payroll clerk prints them on a fresh
// installation: two employees written in "Mzdy → Personalistika", F6 "Tisk
// seznamu pracovníků", the kind and its choices clicked in the dialog, and
// the PDF of the preview read back; a date that is no date prints nothing.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/formm11.h"
#include "payroll/formmd6.h"
#include "payroll/pracovnicitest.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tu(const char* t) { return QString::fromUtf8(t); }

void klikniVolbu(QWidget* skupina, const char* text)
{
    for (QRadioButton* r : skupina->findChildren<QRadioButton*>())
        if (r->text() == Tu(text)) {
            // on its circle: a wide button takes a click on its text only
            QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
            UzivatelskyProgram::zpracujUdalosti();
            return;
        }
    ADD_FAILURE() << "no choice " << text;
}

// F6, "Tisk seznamu pracovníků", `vyplnit` in the dialog, then the preview saved as `jmeno`.pdf.
void tiskni(TFormM11* f, const std::function<void(TFormMD6*)>& vyplnit, const QString& slozka, const QString& jmeno,
            bool nahled = true)
{
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QStringLiteral("TMZPRAC1")));
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormMD6*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), Tu("Tisk seznamu pracovníků"));
        vyplnit(d);
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    });
    if (nahled) s.pak(cesta::ulozNahled(slozka, jmeno));
    QTest::mouseClick(f->btnF6, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

QString pdf(const QTemporaryDir& d, const QString& jmeno)
{
    return testsupport::textPdf(d.filePath(jmeno + QStringLiteral(".pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
}

}   // namespace

TEST(UzivatelSeznamPracovniku, TheListsArePrintedFromThePersonnelBook)
{
    UzivatelskyProgram p;
    auto [nova, dvorak] = pracovnicitest::dvaPracovnici();
    nova.dalsi << pracovnicitest::Pole{"EMAIL1", QStringLiteral("jana@firma.cz")};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, nova));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, dvorak));
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = p.okno<TFormM11>();
    ASSERT_TRUE(f);
    QTemporaryDir vystup;

    // the plain list with the e-mail, by name
    ASSERT_NO_FATAL_FAILURE(tiskni(f, [](TFormMD6* d) {
        EXPECT_TRUE(d->CheckBoxBezVystupu->isChecked());
        EXPECT_FALSE(d->CheckBoxOznaceni->isEnabled());
        EXPECT_TRUE(d->CheckBoxEmail->isEnabled());
        EXPECT_TRUE(d->CPracov1->text().isEmpty());
        klikniVolbu(d->RadioGroup2, "Jmen pracovníků");
        QTest::mouseClick(d->CheckBoxEmail, Qt::LeftButton);
    }, vystup.path(), QStringLiteral("seznam")));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString seznam = pdf(vystup, QStringLiteral("seznam"));
    for (const char* t : {"Seznam pracovníků s e-mailem", "Bez dohod", "Dvořák Petr", "Nováková Jana", "jana@firma.cz"})
        EXPECT_TRUE(seznam.contains(Tu(t))) << t << "\n" << seznam.toStdString();
    EXPECT_LT(seznam.indexOf(Tu("Dvořák Petr")), seznam.indexOf(Tu("Nováková Jana"))) << seznam.toStdString();

    // the salary inventory of the second employee alone, with its total
    ASSERT_NO_FATAL_FAILURE(tiskni(f, [](TFormMD6* d) {
        klikniVolbu(d->RadioGroup1, "Platová inventura");
        EXPECT_FALSE(d->CheckBoxEmail->isEnabled());
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->CPracov1, QStringLiteral("2")));
    }, vystup.path(), QStringLiteral("inventura")));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString inventura = pdf(vystup, QStringLiteral("inventura"));
    for (const char* t : {"Platová inventura", "Dvořák Petr", "30 000,00", "Celkem"})
        EXPECT_TRUE(inventura.contains(Tu(t))) << t << "\n" << inventura.toStdString();
    EXPECT_FALSE(inventura.contains(Tu("Nováková"))) << inventura.toStdString();

    // the name list proposes the working date as its day; the plain list chosen again does not keep it as an end of employment
    ASSERT_NO_FATAL_FAILURE(tiskni(f, [](TFormMD6* d) {
        klikniVolbu(d->RadioGroup1, "Jmenný seznam");
        EXPECT_EQ(d->DatSplat1->text(), QStringLiteral("15.12.2026"));
        klikniVolbu(d->RadioGroup1, "Seznam pracovníků");
        EXPECT_EQ(d->LabelDatSplat->text(), Tu("Datum ukončení"));
        EXPECT_TRUE(d->DatSplat1->text().isEmpty());
    }, vystup.path(), QStringLiteral("znovu")));
    EXPECT_TRUE(pdf(vystup, QStringLiteral("znovu")).contains(Tu("Nováková Jana")));

    // the name list as of a day that does not exist: a message, no preview
    ASSERT_NO_FATAL_FAILURE(tiskni(f, [](TFormMD6* d) {
        klikniVolbu(d->RadioGroup1, "Jmenný seznam");
        EXPECT_EQ(d->LabelDatSplat->text(), Tu("Stav pracovníků ke dni"));
        EXPECT_FALSE(d->CheckBoxBezVystupu->isEnabled());
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->DatSplat1, QStringLiteral("31.02.2026")));
    }, vystup.path(), QStringLiteral("chyba"), false));
    // the field says so when it is left, the print when it is asked for
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{Tu("Chybné zadání datumu !"), Tu("Chybně zadané datum: 31.02.2026 !")}));
    EXPECT_FALSE(QFile::exists(vystup.filePath(QStringLiteral("chyba.pdf"))));
}
