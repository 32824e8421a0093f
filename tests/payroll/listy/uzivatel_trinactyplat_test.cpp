// The 13th salary as the payroll clerk works it on a fresh installation:
// "Mzdy → Personalistika", the employee written, "Výpoč.13.platu" with the
// payout period typed and the questions answered, the rows of the period, and
// the list "Podklady 13. platu" printed from the book's print list.
#include <gtest/gtest.h>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/formm11.h"
#include "payroll/formmd2.h"
#include "payroll/pracovnicitest.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tu(const char* t) { return QString::fromUtf8(t); }
QStringList radkyT(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

// "Výpoč.13.platu" with `obdobi` typed into the period box (or the box cancelled).
void vypocet(TFormM11* f, const QString& obdobi, bool zrusit = false)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->textValue(), QStringLiteral("202601"));   // the payroll month proposed
        if (zrusit) {
            d->reject();
            return;
        }
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->findChild<QLineEdit*>(), obdobi));
        d->accept();
    });
    QTest::mouseClick(f->btnVypocet13plat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

}   // namespace

TEST(UzivatelTrinactyPlat, TheThirteenthSalaryIsComputedFromThePersonnelBookAndItsListPrinted)
{
    UzivatelskyProgram p;
    pracovnicitest::Pracovnik novy;
    novy.dalsi = {{"DATNAST", QStringLiteral("01.01.2014")}};
    novy.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZDRAVPOJ", QStringLiteral("111")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, novy));
    p.odpovedi().clear();

    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = p.okno<TFormM11>();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->btnVypocet13plat->isEnabled());
    // the box cancelled: nothing is asked, nothing computed
    ASSERT_NO_FATAL_FAILURE(vypocet(f, {}, true));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(radkyT(QStringLiteral("select count(*) from M151")), QStringList{QStringLiteral("0")});

    // not favoured, the years capped at ten: 12 years of employment count as 10
    p.odpovedi().answer(ui::No);
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(vypocet(f, QStringLiteral("202612")));
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{Tu("Zvýhodnit pracovníky nad 6 let ?"), Tu("Omezit odpracované roky na 10 let ?"),
                                                 Tu("Byl proveden výpočet podkladů 13.platu na období 202612 !")}));
    EXPECT_EQ(radkyT(QStringLiteral("select CPracov, cast(MesTarif as integer), cast(HodTarif * 10 as integer), PocetLet,"
                                    " cast(Castka13 as integer) from M151 where Obdobi = 202612")),
              QStringList{QStringLiteral("1|30000|1786|12|7500")});
    p.odpovedi().clear();

    // the list of December 2026 from the print list
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZ13PL1")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Mes1, QStringLiteral("12")));
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Rok, QStringLiteral("2026")));
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("trinacty")));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString text = testsupport::textPdf(vystup.filePath(QStringLiteral("trinacty.pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* t : {"Podklady 13. platu", "Nováková Jana", "30 000,00", "178,60", "1 500,00", "7 500,00", "Celkem"})
        EXPECT_TRUE(text.contains(Tu(t))) << t << "\n" << text.toStdString();
}
