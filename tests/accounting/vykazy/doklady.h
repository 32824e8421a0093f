#pragma once
// The journal the statements' user tests open, the document they type into it
// before they compute, and the period they compute typed.
#include <gtest/gtest.h>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QLineEdit>
#include <QTableView>
#include <QtTest/QTest>
#include "accounting/formu11.h"
#include "accounting/formu11_vykazy.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/uzivatel.h"

namespace vykazytest {

// "Účetnictví → Účetní deník" opened from the menu, what it said on opening cleared.
inline void otevriDenik(testsupport::UzivatelskyProgram& program, TFormU11*& okno)
{
    okno = nullptr;
    ASSERT_TRUE(program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")}));
    okno = program.h01().findChild<TFormU11*>(QStringLiteral("FormU11"));
    ASSERT_TRUE(okno);
    program.odpovedi().clear();
}

// A line of the document: the debit account, its text, its amount (none: the
// rest offered) and the pairing symbol an open-item account asks for.
struct Radek {
    QString ucet;
    QString text;
    QString castka;
    QString parovaci = {};
};

// F2, "Obecné zúčtování 1", the header's credit account, amount and (for an
// open-item account) pairing symbol and the debit lines below it typed as a
// bookkeeper types them, written by "Zapsat"; the next document the window
// offers after the write is dropped.
inline void zapisObecnyDoklad(QWidget* okno, const QString& ucetDal, const QString& castka, const QList<Radek>& radky,
                              const QString& parovaciDal = {})
{
    using testsupport::UzivatelskyProgram;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* d) { QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnU1")), Qt::LeftButton); });
        QTest::keyClick(okno, Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
    }
    auto* hlavicka = okno->findChild<QWidget*>(QStringLiteral("DBEdit1_UCETD"));
    ASSERT_TRUE(hlavicka);
    UzivatelskyProgram::klikni(hlavicka);
    UzivatelskyProgram::pis(ucetDal);
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::pis(castka);
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    if (!parovaciDal.isEmpty()) UzivatelskyProgram::pis(parovaciDal);
    auto* mrizka = okno->findChild<QTableView*>(QStringLiteral("DBGridU052_1"));
    ASSERT_TRUE(mrizka);
    UzivatelskyProgram::klikni(mrizka->viewport(), QPoint(5, 5));
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    for (int i = 0; i < radky.size(); ++i) {
        const bool posledni = i + 1 == radky.size();
        UzivatelskyProgram::pis(radky[i].ucet);
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::pis(radky[i].text);
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        if (!radky[i].parovaci.isEmpty()) {
            if (!radky[i].castka.isEmpty()) UzivatelskyProgram::pis(radky[i].castka);
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
            UzivatelskyProgram::pis(radky[i].parovaci);
            UzivatelskyProgram::klavesa(posledni ? Qt::Key_Tab : Qt::Key_Down);
        } else if (!radky[i].castka.isEmpty()) {
            UzivatelskyProgram::pis(radky[i].castka);
            UzivatelskyProgram::klavesa(posledni ? Qt::Key_Tab : Qt::Key_Down);
        } else if (!posledni) {
            UzivatelskyProgram::klavesa(Qt::Key_Down);
        }
    }
    for (const QString& text : {QStringLiteral("Zapsat"), QStringLiteral("Zrušit zápis")})
        for (QPushButton* b : okno->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == text) {
                UzivatelskyProgram::klikni(b);
                break;
            }
}

// The header 602000 / 1 500.40 and the lines below it.
inline void zapisDoklad(QWidget* okno, const QList<Radek>& radky)
{
    zapisObecnyDoklad(okno, QStringLiteral("602000"), QStringLiteral("1500,40"), radky);
}

// The document of two debit lines: the bank 221000 1 200.40 and the material
// 501000 with the rest.
inline void zapisDokladDvouRadku(QWidget* okno)
{
    zapisDoklad(okno, {{QStringLiteral("221000"), QStringLiteral("Tržba na účet"), QStringLiteral("1200,40")},
                       {QStringLiteral("501000"), QStringLiteral("Materiál"), {}}});
}

// The months of the year `rok` from the first to the thirteenth typed into the
// period's edits as a bookkeeper types them: a click, all selected, the number.
inline void napisObdobiRoku(TStrankaVykazu* s, int rok)
{
    using testsupport::UzivatelskyProgram;
    UzivatelskyProgram::klikni(s->DBEditA91);
    s->DBEditA91->selectAll();
    UzivatelskyProgram::pis(QString::number(rok * 100 + 1));
    UzivatelskyProgram::klikni(s->DBEditA92);
    s->DBEditA92->selectAll();
    UzivatelskyProgram::pis(QString::number(rok * 100 + 13));
}

} // namespace vykazytest
