#pragma once
// The steps the payroll user tests take to reach a month of the unified
// monthly employer report and to write it as a user does: the monthly
// closing, a month's wages computed, and "Sociální pojištění" in
// "Mzdy → Komunikace - ČSSZ, ZP" with the report chosen for a month.
#include <gtest/gtest.h>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <vector>
#include "payroll/formm12.h"
#include "payroll/formm21.h"
#include "payroll/formm61.h"
#include "payroll/formmd2.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tisksocialni.h"
#include "platform/ui.h"
#include "support/modalni.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"

namespace jmhztest {

// "Mzdy → Uzávěrka": the monthly closing confirmed.
inline void uzavriMesic(testsupport::UzivatelskyProgram& program)
{
    testsupport::ModalniSkript s;
    s.pak([&program](QWidget* w) {
        auto* f = qobject_cast<TFormM61*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        program.odpovedi().answer(ui::Yes);
        testsupport::UzivatelskyProgram::klikni(f->btnMUzav);
    });
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QString::fromUtf8("Uzávěrka")}));
    program.odpovedi().clear();
}

// "Mzdy → Výpočet mezd": the wages of the rows computed; a month that starts a
// quarter without the averages of the last one asks first, the user goes on.
inline void spocitejMzdy(testsupport::UzivatelskyProgram& program, int radku)
{
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QString::fromUtf8("Výpočet mezd")}));
    auto* m12 = program.okno<TFormM12>();
    ASSERT_TRUE(m12);
    // the window the menu opened is the one the keys go to, whatever else is open
    m12->activateWindow();
    testsupport::UzivatelskyProgram::zpracujUdalosti();
    for (int radek = 0; radek < radku; ++radek) {
        program.odpovedi().answer(ui::Yes);
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, m12, radek));
    }
    m12->close();
    testsupport::UzivatelskyProgram::zpracujUdalosti();
}

// The print dialog: the month typed, the outputs it offers checked (the
// unified report's or the separate overview's), the one chosen, OK.
inline testsupport::ModalniSkript::Krok dialogSocialni(const QString& mesic, const QString& rok, bool jednotne, int volba)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Sociální pojištění"));
        d->Mes1->selectAll();
        QTest::keyClicks(d->Mes1, mesic);
        d->Rok->selectAll();
        QTest::keyClicks(d->Rok, rok);
        const auto v = [d](int i) { return d->findChild<QRadioButton*>(QStringLiteral("Volba%1").arg(i)); };
        ASSERT_TRUE(v(TiskSocialni::JednotneHlaseni));
        EXPECT_EQ(v(TiskSocialni::JednotneHlaseni)->text(), QString::fromUtf8("Jednotné měsíční hlášení - výstup"));
        EXPECT_EQ(v(TiskSocialni::JednotneHlaseni)->isEnabled(), jednotne) << mesic.toStdString();
        for (int i : {0, 1, 2}) EXPECT_EQ(v(i)->isEnabled(), !jednotne) << i << " " << mesic.toStdString();
        EXPECT_TRUE(v(TiskSocialni::PoPracovnicich)->isEnabled());
        // the choice the month has not passed to the one it has
        EXPECT_EQ(d->volba(), jednotne ? int(TiskSocialni::JednotneHlaseni) : int(TiskSocialni::EPortal));
        QTest::mouseClick(v(volba), Qt::LeftButton);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    };
}

// A question of the report for a value the firm's data lack, recognised by
// the setting it names, answered with `text` (Enter).
inline testsupport::ModalniSkript::Krok odpovedNaDotaz(const QString& nazev, const QString& text)
{
    return [nazev, text](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_TRUE(d->labelText().contains(nazev)) << d->labelText().toStdString();
        auto* e = d->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    };
}

// The question for the municipality code of the place of work, answered with `kod`.
inline testsupport::ModalniSkript::Krok kodObce(const QString& kod)
{
    return odpovedNaDotaz(QString::fromUtf8("„Kód obce místa výkonu práce (6 číslic)“"), kod);
}

// The question for the district social-security office, answered with `kod`.
inline testsupport::ModalniSkript::Krok kodOSSZ(const QString& kod)
{
    return odpovedNaDotaz(QString::fromUtf8("„Okres (podle číselníku)“"), kod);
}

// The question for the employer's variable symbol, answered with `vs`.
inline testsupport::ModalniSkript::Krok symbolZamestnavatele(const QString& vs)
{
    return odpovedNaDotaz(QString::fromUtf8("„Odvod sociálního pojištění - Variabilní symbol“"), vs);
}

// The save dialog of the report: its proposal checked, the path typed (Enter).
inline testsupport::ModalniSkript::Krok ulozeniHlaseni(const QString& navrh, const QString& cesta)
{
    return [navrh, cesta](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Jednotné měsíční hlášení zaměstnavatele"));
        auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(jmeno);
        EXPECT_EQ(jmeno->text(), navrh);
        jmeno->setFocus();
        jmeno->selectAll();
        QTest::keyClicks(jmeno, cesta);
        QTest::keyClick(jmeno, Qt::Key_Return);
    };
}

// F6 "Sociální pojištění" in the filings window, the dialog and the further windows scripted.
inline void tiskSocialni(testsupport::UzivatelskyProgram& program, TFormM21* okno, const testsupport::ModalniSkript::Krok& dialog,
                         const std::vector<testsupport::ModalniSkript::Krok>& dalsi)
{
    program.odpovedi().clear();
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
    s.pak(dialog);
    for (const auto& k : dalsi) s.pak(k);
    testsupport::UzivatelskyProgram::klikni(okno->btnF6);
    testsupport::UzivatelskyProgram::zpracujUdalosti();
}

}   // namespace jmhztest
