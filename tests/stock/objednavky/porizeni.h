#pragma once
// An order typed into "Sklady → Přijaté objednávky" as a user types it: a
// new entry with F2, the customer picked by name, lines of an item and its
// quantity typed into the grid, the order written with "Zapsat".
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "stock/objednavky/forms31.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace porizeni {

using testsupport::UzivatelskyProgram;
using cesta::u;
using cesta::zpracuj;
using cesta::klikni;
using cesta::napis;

inline QString sloupec(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->fieldName(g->currentIndex().column()).toUpper() : QString();
}

inline TFormS31* nova(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    if (!k) return nullptr;
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    EXPECT_TRUE(k->bF2);
    return k;
}

inline void zakaznik(TFormS31* k, const char* nazev, Qt::Key konec = Qt::Key_Tab)
{
    testsupport::ModalniSkript s;
    s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
    napis(k->FrameSF5->DBEditA02, u(nazev), konec);
}

// The item and its quantity typed into the line; Enter until the line is
// posted or `kolik` Enters are spent.
inline void napisRadek(TFormS31* k, const char* cislo, const char* mnoz, UzivatelskyProgram* odmitnuti = nullptr)
{
    QTableView* g = k->FrameSF5->DBGridA2;
    const int pred = k->pamet.S242.RecordCount();
    if (sloupec(g) == QLatin1String("SKLAD")) {
        UzivatelskyProgram::pis(QStringLiteral("1"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    ASSERT_EQ(sloupec(g), QStringLiteral("CISLO"));
    UzivatelskyProgram::pis(u(cislo));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    for (int i = 0; i < 20 && sloupec(g) != QLatin1String("MNOZ"); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(sloupec(g), QStringLiteral("MNOZ"));
    UzivatelskyProgram::pis(u(mnoz));
    for (int i = 0; i < 25 && k->pamet.S242.RecordCount() == pred; ++i) {
        // A refused line stays where it is: Enter again would only be refused again.
        if (odmitnuti && !odmitnuti->odpovedi().texts().isEmpty()) break;
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
}

// The lines as the grid shows them, without moving in them (a line being
// typed stays so); a new line nothing was typed into is no line yet.
inline QStringList radkyPameti(TFormS31* k)
{
    QStringList v;
    const MemTable& t = k->pamet.S242;
    const int c = t.fieldIndex(QStringLiteral("CISLO")), m = t.fieldIndex(QStringLiteral("MNOZ"));
    for (int r = 0; r < t.shownRowCount(); ++r) {
        const QString cislo = t.shownValueAt(r, c).toString().trimmed();
        if (cislo.isEmpty()) continue;
        QString mnoz = t.shownValueAt(r, m).value<Currency>().toString();
        while (mnoz.contains(QLatin1Char('.')) && (mnoz.endsWith(QLatin1Char('0')) || mnoz.endsWith(QLatin1Char('.')))) mnoz.chop(1);
        v << cislo + u("|") + mnoz;
    }
    return v;
}

inline void zapis(UzivatelskyProgram& p, TFormS31* k)
{
    p.odpovedi().fallback = ui::Yes;
    testsupport::ModalniSkript s;
    s.jinak([](QWidget* w) { w->close(); });
    klikni(k->btnZapsat);
    zpracuj();
}

} // namespace porizeni
