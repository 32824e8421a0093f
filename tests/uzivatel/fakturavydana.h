// The issued-invoice book opened from its menu on an installation the first
// start made (with the customer "Delta" in the address book), and the steps a
// user's hands take in it: F2, the customer picked, lines typed by Enter,
// cells clicked, "Zapsat".
#pragma once
#include <gtest/gtest.h>
#include <QDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/prvnifirma.h"

namespace cesta {

class FakturaVydanaOkno : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::UzivatelskyProgram> p;
    TFormU13* kniha = nullptr;
    TFrameUF3* f = nullptr;
    QTableView* g = nullptr;
    // The dialogs that opened while lines were typed (a list the user did not ask for).
    QStringList dialogy;

    void SetUp() override
    {
        p = std::make_unique<testsupport::UzivatelskyProgram>();
        p->odpovedi().clear();   // what the first start said
        ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(*p));
        ASSERT_TRUE(p->menu({u("Účetnictví"), u("Faktury vystavené")}));
        kniha = p->okno<TFormU13>();
        ASSERT_TRUE(kniha);
        f = kniha->FrameUF3;
        g = f->DBGridA2;
    }

    // F2 from the list; the cursor waits on the issue date, Enter goes on to the customer.
    void novaFaktura()
    {
        kniha->PageControl1->setCurrentIndex(0);
        kniha->DBGrid1->setFocus();
        zpracuj();
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_F2);
        ASSERT_TRUE(kniha->bF2);
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
        ASSERT_EQ(testsupport::UzivatelskyProgram::fokus(), f->EditPole(QStringLiteral("NAZEV")));
    }

    // The customer's name typed, then Enter: the address book's list of the firms found, Enter takes it.
    void zakaznikDelta()
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        testsupport::UzivatelskyProgram::pis(u("Delta"));
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
        ASSERT_EQ(f->EditPole(QStringLiteral("ICO"))->text(), u("25596641"));
    }

    QString sloupec() const
    {
        auto* m = qobject_cast<MemTableModel*>(g->model());
        return m ? m->fieldName(g->currentIndex().column()) : QString();
    }

    QString naObrazovce(const char* pole) const
    {
        QLineEdit* e = f->EditPole(QLatin1String(pole));
        return e ? e->text().remove(QLatin1Char(' ')).remove(QChar(0xa0)) : QStringLiteral("<none>");
    }

    // One line typed through the grid with Enter from the column the cursor
    // is in, the texts of `hodnoty` typed into their columns on the way, until
    // the line is stored and the next one opened. `poSloupci` is called after
    // each Enter with the column just left. A dialog opening on the way is
    // answered as a user answers a list: Enter takes the row offered.
    void radekEnterem(const std::map<QString, QString>& hodnoty,
                      const std::function<void(const QString&)>& poSloupci = {})
    {
        testsupport::ModalniSkript s;
        s.jinak([this](QWidget* w) {
            dialogy << w->windowTitle();
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
        });
        const int pred = kniha->U224.RecordCount();
        QStringList cesta;
        for (int i = 0; i < 30 && kniha->U224.RecordCount() == pred; ++i) {
            const QString sl = sloupec();
            cesta << sl;
            if (const auto h = hodnoty.find(sl); h != hodnoty.end()) testsupport::UzivatelskyProgram::pis(h->second);
            testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
            if (poSloupci) poSloupci(sl);
        }
        ASSERT_EQ(kniha->U224.RecordCount(), pred + 1) << cesta.join(' ').toStdString() << " " << zpravy(*p).toStdString();
    }

    // What the cell of field `pole` in line `radek` shows (without the thousands' blanks).
    QString bunka(int radek, const char* pole) const
    {
        return f->DataSourceA2->data(f->DataSourceA2->index(radek, f->DataSourceA2->columnOf(QLatin1String(pole))))
            .toString()
            .remove(QLatin1Char(' '))
            .remove(QChar(0xa0));
    }

    // The cells of line `radek`, "|"-joined.
    QString bunky(int radek, std::initializer_list<const char*> pole) const
    {
        QStringList r;
        for (const char* jmeno : pole) r << bunka(radek, jmeno);
        return r.join(QLatin1Char('|'));
    }

    // The cell of field `pole` in line `radek` clicked.
    void klikniNaBunku(int radek, const char* pole)
    {
        const QModelIndex i = f->DataSourceA2->index(radek, f->DataSourceA2->columnOf(QLatin1String(pole)));
        ASSERT_TRUE(i.isValid()) << pole;
        g->scrollTo(i);
        testsupport::UzivatelskyProgram::klikni(g->viewport(), g->visualRect(i).center());
    }

    // "Zapsat": the preview the write opens is closed, posting is declined.
    // The number written; empty when nothing was.
    QString zapsat()
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        p->odpovedi().answer(ui::No);   // "Zaúčtovat fakturu ?"
        const QString pred = radky(u("select max(FAKTURA) from H023")).value(0);
        klikni(kniha->btnZapsat);
        const QString po = radky(u("select max(FAKTURA) from H023")).value(0);
        return po == pred ? QString() : po;
    }

    // Where the keyboard's keys go: the focused widget, else the window's own.
    QWidget* kam() const
    {
        if (QWidget* w = testsupport::UzivatelskyProgram::fokus()) return w;
        return kniha->focusWidget() ? kniha->focusWidget() : kniha;
    }

    // A key as the keyboard gives it: pressed where the focus is, released
    // where the focus is after the press did its work.
    void klavesaKlavesnici(Qt::Key k)
    {
        QTest::keyPress(kam(), k);
        zpracuj();
        QTest::keyRelease(kam(), k);
        zpracuj();
    }
};

}   // namespace cesta
