#pragma once
// A sickness as the payroll user tests type it in "Mzdy → Absence" and the
// attachment to the sickness-benefit claim asked for with F6 on it: the
// absences of one entry written, the one chosen in the list, the dialog
// answered and the file saved where the user chooses.
#include <gtest/gtest.h>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include "books/seznamknihy.h"
#include "payroll/formm14.h"
#include "payroll/formmdc.h"
#include "payroll/pracovnicitest.h"
#include "support/modalni.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"

namespace nemoctest {

struct Absence {
    QString od, doDne;   // "dd.MM.yyyy"
    QString druh = QStringLiteral("E");
    QString rozhodnuti;
};

// "Mzdy → Absence" opened, the absences of employee `cpracov` typed as one
// entry and written, the next entry left: the window on its list of all periods.
inline void zapisAbsence(testsupport::UzivatelskyProgram& program, int cpracov, const std::vector<Absence>& radky, TFormM14*& f)
{
    using testsupport::UzivatelskyProgram;
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Absence")}));
    f = program.okno<TFormM14>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    testsupport::prepis(f->EditCPracov, QString::number(cpracov));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    for (size_t i = 0; i < radky.size(); ++i) {
        const int r = int(i);
        if (r > 0) UzivatelskyProgram::klavesa(Qt::Key_Down);
        ASSERT_EQ(f->GridA22->rowCount(), r + 1);
        pracovnicitest::bunka(f, f->GridA22, r, "DRUH", radky[i].druh);
        pracovnicitest::bunka(f, f->GridA22, r, "NEMOCOD", radky[i].od);
        pracovnicitest::bunka(f, f->GridA22, r, "NEMOCDO", radky[i].doDne);
        if (!radky[i].rozhodnuti.isEmpty()) pracovnicitest::bunka(f, f->GridA22, r, "ROZHODNUTI", radky[i].rozhodnuti);
    }
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    UzivatelskyProgram::klikni(f->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->rbObdobiVse);
    UzivatelskyProgram::zpracujUdalosti();
}

// The list row of the absence beginning on `od` made current, as a click on it does.
inline void vyberAbsenci(TFormM14* f, const QString& od)
{
    using testsupport::UzivatelskyProgram;
    TSeznamKnihy* s = f->pFIBDataSet1;
    int r = 0;
    for (s->First(); r < s->RecordCount(); s->Next(), ++r)
        if (s->FieldText(QStringLiteral("NEMOCOD")) == od) break;
    ASSERT_LT(r, s->RecordCount()) << od.toStdString();
    QTableView* g = f->DBGrid1;
    UzivatelskyProgram::klikni(g->viewport(), g->visualRect(g->model()->index(r, 0)).center());
    UzivatelskyProgram::zpracujUdalosti();
}

// F6, the report `sestava` chosen, the dialog looked at (and changed) by
// `dialog` and accepted; when `soubor` is given, the save dialog is answered
// with it and the file name it proposed is given back in `navrzeno`.
inline void priloha(TFormM14* f, const QString& sestava, const std::function<void(TFormMDC*)>& dialog, const QString& soubor = {},
                    QString* navrzeno = nullptr)
{
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(sestava));
    s.pak([dialog](QWidget* w) {
        auto* d = qobject_cast<TFormMDC*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Tisk přílohy pro OSSZ"));
        if (dialog) ASSERT_NO_FATAL_FAILURE(dialog(d));
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    });
    if (!soubor.isEmpty())
        s.pak([soubor, navrzeno](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Výstup dat pro portál ČSSZ"));
            auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(jmeno);
            if (navrzeno) *navrzeno = jmeno->text();
            jmeno->setFocus();
            jmeno->selectAll();
            QTest::keyClicks(jmeno, soubor);
            QTest::keyClick(jmeno, Qt::Key_Return);
        });
    QTest::mouseClick(f->btnF6, Qt::LeftButton);
    testsupport::UzivatelskyProgram::zpracujUdalosti();
}

}   // namespace nemoctest
