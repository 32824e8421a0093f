// The issued-invoice book closed by "Zavřít knihu" with the detail shown and
// the focus in a head edit, then opened again from its menu: the new book's
// head edits are entered and left (each exit reads the head buffer) and an
// invoice is begun and dropped, as after a first opening.
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QPushButton>
#include <QTabWidget>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shell/formh01.h"
#include "support/fakturytest.h"

namespace {

class ZavreniKnihyTest : public fakturytest::FakturyTest {};

TEST_F(ZavreniKnihyTest, TheBookClosedFromItsDetailOpensAgainAndItsHeadIsLeftSafely)
{
    for (int kolo = 0; kolo < 2; ++kolo) {
        SCOPED_TRACE(kolo);
        ASSERT_TRUE(otevriKnihu());
        TFormU13* k = zacniNovou();
        ASSERT_TRUE(k);
        QPointer<TFormU13> stara(k);
        napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("ALFA"));
        QLineEdit* e = ramec()->EditPole(QStringLiteral("NAZEV"));
        ASSERT_TRUE(e);
        e->setFocus();
        zpracuj();
        // the entry dropped, the detail still shown with the focus in its head
        program->odpovedi().answer(ui::Yes);
        klikni(k->btnZrusit);
        zpracuj();
        ASSERT_FALSE(k->bF2) << zpravy().join(QLatin1Char('|')).toStdString();
        k->PageControl1->setCurrentIndex(1);
        zpracuj();
        if (QLineEdit* d = ramec()->EditPole(QStringLiteral("DATVYST"))) d->setFocus();
        zpracuj();
        klikni(k->btnZavrit);
        zpracuj();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zpracuj();
        ASSERT_TRUE(stara.isNull()) << "the book was not closed";
        // opened again: its head entered and left with the keys
        TFormU13* n = otevriKnihu();
        ASSERT_TRUE(n);
        n->PageControl1->setCurrentIndex(1);
        zpracuj();
        TFormU13* nova = zacniNovou();
        ASSERT_TRUE(nova);
        napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("BETA"));
        napisDoHlavy(QStringLiteral("DATVYST"), QStringLiteral("01.02.2026"));
        EXPECT_EQ(nova->U223.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("BETA"));
        program->odpovedi().answer(ui::Yes);
        klikni(nova->btnZrusit);
        zpracuj();
        klikni(nova->btnZavrit);
        zpracuj();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zpracuj();
    }
}

// Closed while browsing a stored invoice with the focus in the detail (a
// head edit, the lines, the invoice text), opened again and its head entered.
TEST_F(ZavreniKnihyTest, TheBookClosedWhileBrowsingItsDetailOpensAgain)
{
    vlozFakturu({41, {{"FAKTCELK", 12100}, {"KCCELC", 12100}, {"KCBD2", 10000}, {"KCDPH2", 2100}}},
                {{{"POPIS", QStringLiteral("Montáž")}, {"TYPDPH", QStringLiteral("210")}, {"MNOZ", 1}, {"PCENA", 10000}, {"KCBD", 10000}}});
    for (int kde = 0; kde < 3; ++kde) {
        SCOPED_TRACE(kde);
        TFormU13* k = otevriKnihu();
        ASSERT_TRUE(k);
        QPointer<TFormU13> stara(k);
        ASSERT_TRUE(naFakturu(41));
        k->PageControl1->setCurrentIndex(1);
        zpracuj();
        QWidget* w = kde == 0 ? static_cast<QWidget*>(ramec()->EditPole(QStringLiteral("NAZEV")))
                     : kde == 1 ? static_cast<QWidget*>(ramec()->DBGridA2)
                                : static_cast<QWidget*>(ramec()->DBMemoA1);
        ASSERT_TRUE(w);
        klikni(w);
        zpracuj();
        klikni(k->btnZavrit);
        zpracuj();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zpracuj();
        ASSERT_TRUE(stara.isNull()) << "the book was not closed";
        TFormU13* n = otevriKnihu();
        ASSERT_TRUE(n);
        ASSERT_TRUE(naFakturu(41));
        n->PageControl1->setCurrentIndex(1);
        zpracuj();
        klikni(ramec()->EditPole(QStringLiteral("NAZEV")));
        klavesa(Qt::Key_Tab);
        klavesa(Qt::Key_Tab);
        zpracuj();
        EXPECT_EQ(ramec()->EditPole(QStringLiteral("NAZEV"))->text().trimmed(), QStringLiteral("ALFA"));
        klikni(n->btnZavrit);
        zpracuj();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zpracuj();
    }
}

// "Zavřít všechna okna" of the main window during an entry whose supplier is
// being typed: the book goes with its entry, opens again and takes a new one.
TEST_F(ZavreniKnihyTest, AllWindowsClosedDuringAnEntryAndTheBookOpenedAgain)
{
    ASSERT_TRUE(otevriKnihu());
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    QPointer<TFormU13> stara(k);
    QLineEdit* e = ramec()->EditPole(QStringLiteral("NAZEV"));
    klikni(e);
    testsupport::UzivatelskyProgram::pis(QStringLiteral("GAMA"));
    auto* zavrit = program->h01().findChild<QAction*>(QStringLiteral("mnuOknoZ"));
    ASSERT_TRUE(zavrit);
    zavrit->trigger();
    zpracuj();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    zpracuj();
    ASSERT_TRUE(stara.isNull());
    ASSERT_TRUE(otevriKnihu());
    TFormU13* n = zacniNovou();
    ASSERT_TRUE(n);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("DELTA"));
    EXPECT_EQ(n->U223.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("DELTA"));
}

} // namespace
