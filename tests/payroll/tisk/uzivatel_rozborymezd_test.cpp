// "Mzdy → Výpočet mezd", F6 "Rozbor mezd" as a user works it on a fresh
// installation: two employees and their January wages computed, the first
// clearing list of the month, the same over January to March, the yearly
// gross wages by centres only, each read back from the PDF; a year of
// letters refused with a message and nothing printed.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/formm12.h"
#include "payroll/formmd2.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString rmT(const char* t) { return QString::fromUtf8(t); }

// The dialog: the months and year typed, the variant chosen, the centre box ticked when asked, OK.
testsupport::ModalniSkript::Krok rmDialog(const QString& mes2, const QString& rok, int volba, bool strediska)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), rmT("Rozbor mezd"));
        EXPECT_EQ(d->Mes1->text(), QStringLiteral("1"));
        EXPECT_TRUE(d->CheckBoxSoucty->isVisible());
        EXPECT_EQ(d->CheckBoxStred->text(), rmT("Jen součty za střediska"));
        auto* b = d->findChild<QRadioButton*>(QStringLiteral("Volba%1").arg(volba));
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        // the yearly overview's own box appears with it
        EXPECT_EQ(d->CheckBoxBezDohod->isVisible(), volba == 11);
        for (QLineEdit* e : {d->Mes2, d->Rok}) e->selectAll(), QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(d->Mes2, mes2);
        QTest::keyClicks(d->Rok, rok);
        if (strediska) QTest::mouseClick(d->CheckBoxStred, Qt::LeftButton, {}, QPoint(6, d->CheckBoxStred->height() / 2));
        EXPECT_EQ(d->CheckBoxStred->isChecked(), strediska);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    };
}

}   // namespace

TEST(UzivatelRozboryMezd, TheClearingListsAndTheYearByCentresArePrinted)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    auto [p1, p2] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    program.odpovedi().clear();
    TFormM12* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, f));
    ASSERT_EQ(TM001.Mes, 1);
    const QString rok = QString::number(TM001.Rok);
    QTemporaryDir slozka;
    const struct { const char* mes2; int volba; bool strediska; const char* soubor; const char* titulek; } tisky[] = {
        {"1", 0, false, "listina", "Zúčtovací listina 1"},
        {"3", 0, false, "listina3", "Zúčtovací listina 1 - více měsíců"},
        {"1", 11, true, "rok", "Přehled hrubých mezd za rok - součty za střediska"},
    };
    for (const auto& t : tisky) {
        SCOPED_TRACE(t.soubor);
        {
            testsupport::ModalniSkript s;
            s.pak(testsupport::nahledSestavy(QStringLiteral("TMZCEP01")));
            s.pak(rmDialog(QLatin1String(t.mes2), rok, t.volba, t.strediska));
            s.pak(cesta::ulozNahled(slozka.path(), QLatin1String(t.soubor)));
            f->DBGrid1->setFocus();
            QTest::mouseClick(f->btnF6, Qt::LeftButton);
            UzivatelskyProgram::zpracujUdalosti();
        }
        EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
        const QString pdf = testsupport::textPdf(slozka.filePath(QLatin1String(t.soubor) + QStringLiteral(".pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
        for (const QString& text : {rmT(t.titulek), rmT("Nováková"), rmT("Dvořák"), rmT("Hrubá mzda"), rok})
            EXPECT_TRUE(pdf.contains(text)) << text.toStdString() << "\n" << pdf.toStdString();
    }

    // a year of letters: a message, no preview
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZCEP01")));
        s.pak(rmDialog(QStringLiteral("1"), QStringLiteral("abcd"), 0, false));
        f->DBGrid1->setFocus();
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(program.odpovedi().texts(), QStringList{rmT("Chybně zadaný rok !")});
}
