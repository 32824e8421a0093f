#pragma once
// The stock road's supplier order as a user works it: "Sklady → Vystavené
// objednávky", F2, the supplier typed, one line, "Zapsat"; the supplier's
// delivery date from the action menu; on the day "Dodávky zásob", the day and
// the delivery chosen, "Nastavit dodáno !".
#include <gtest/gtest.h>
#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtablemodel.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/formsgb.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace skladcesta {

// The order written: its number (empty when it was not written).
inline QString objednavkaDodavateli(testsupport::UzivatelskyProgram& p, const char* dodavatel, const char* cislo,
                                    const char* mnoz, const char* cena)
{
    using testsupport::UzivatelskyProgram;
    using namespace cesta;
    if (!p.menu({u("Sklady"), u("Vystavené objednávky")})) return {};
    zpracuj();
    auto* k = p.okno<TFormS32>();
    if (!k) return {};
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(k->FrameSF5->DBEditA02, u(dodavatel), Qt::Key_Tab);
    }
    QTableView* g = k->FrameSF5->DBGridA2;
    klikni(g->viewport());
    auto* m = qobject_cast<MemTableModel*>(g->model());
    if (m && m->fieldName(g->currentIndex().column()).toUpper() == QLatin1String("SKLAD"))
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    for (const char* text : {cislo, mnoz, cena}) {
        UzivatelskyProgram::pis(u(text));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnZapsat);
    zpracuj();
    if (k->bF2) return {};
    return radky(u("select max(EVIDCIS) from S043")).value(0);
}

// An action-menu command of the list on order `cislo`: Ctrl+F8, the item.
inline void prikazObjednavkyV(TFormS32* k, const QString& cislo, const char* jmeno)
{
    using testsupport::UzivatelskyProgram;
    using namespace cesta;
    ASSERT_TRUE(k->pFIBDataSet1->Locate(u("EVIDCIS"), {cislo}));
    klikni(k->DBGrid1->viewport());
    ASSERT_TRUE(k->pFIBDataSet1->Locate(u("EVIDCIS"), {cislo}));
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    QAction* a = k->MenuF8->findChild<QAction*>(QLatin1String(jmeno));
    k->MenuF8->close();
    zpracuj();
    ASSERT_TRUE(a && a->isEnabled()) << jmeno;
    a->trigger();
    zpracuj();
}

// The delivery date of order `cislo` today, then "Dodávky zásob": today's row
// and the order's delivery marked delivered. The rows of the day's summary.
inline QStringList dodanoDnes(testsupport::UzivatelskyProgram& p, const QString& cislo)
{
    using testsupport::UzivatelskyProgram;
    using namespace cesta;
    auto* k = p.okno<TFormS32>();
    EXPECT_TRUE(k);
    if (!k) return {};
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(programtime::today().toString(u("d.M.yyyy")));
            d->accept();
        });
        prikazObjednavkyV(k, cislo, "mnuF8A20");
    }
    p.odpovedi().fallback = ui::Yes;
    QStringList den;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSGB*>(w);
        ASSERT_TRUE(d);
        const QAbstractItemModel* m1 = d->DBGridA1->model();
        ASSERT_EQ(m1->rowCount(), 1);
        for (int c = 0; c < m1->columnCount(); ++c) den << m1->index(0, c).data().toString().trimmed();
        UzivatelskyProgram::klikni(d->DBGridA1->viewport(), d->DBGridA1->visualRect(m1->index(0, 0)).center());
        const QAbstractItemModel* m2 = d->DBGridA2->model();
        ASSERT_EQ(m2->rowCount(), 1);
        UzivatelskyProgram::klikni(d->DBGridA2->viewport(), d->DBGridA2->visualRect(m2->index(0, 0)).center());
        klikni(d->btnDodano);
        klikni(d->btnKonec);
    });
    klikni(k->btnDodavky);
    return den;
}

} // namespace skladcesta
