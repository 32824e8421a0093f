// "Připojit dokument" of the action menu: a file attached to the current
// order or to every marked one, kept in the document store and linked in
// S038, each order's history told.
#include <QAction>
#include <QMenu>
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "shared/startup/formh02.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/forms32_prikazy.h"
#include "stock/polozky/opravypolozky.h"

namespace {

// Does not look at bF2 and bF9, so the callers test for a running entry themselves.
int64_t cisloDK(TFormS32& k)
{
    if (!k.pFIBDataSet1 || !k.pFIBDataSet1->Active() || k.pFIBDataSet1->current() < 0) return 0;
    return k.pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed().toLongLong();
}

// Marked orders take precedence, and the one under the cursor is used only when no usable mark
// exists. The list is read again only after PripojDokumentZaznamum returns true.
void pripojDK(TFormS32& k)
{
    if (k.bF2 || k.bF9) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S043"), QStringLiteral("F9"))) {
        TDotazyOknem().Oznameni(QStringLiteral("Nemáte oprávnění k opravám údajů !"));
        return;
    }
    QStringList klice;
    // Keys are normalised through a number: " 0012 " becomes "12", while empty or non-numeric text
    // gives 0 and is left out.
    for (const QString& z : k.f5key)
        if (z.trimmed().toLongLong() > 0) klice << QString::number(z.trimmed().toLongLong());
    const bool oznacene = !klice.isEmpty();
    if (!oznacene && cisloDK(k) > 0) klice << QString::number(cisloDK(k));
    if (klice.isEmpty()) return;
    // Three marked orders give a text ending in "(3)"; without marks the list holds just the
    // current order, and front() is its number.
    const QString komu = oznacene ? QStringLiteral("označeným vyst.objednávkám (%1)").arg(klice.size())
                                  : QStringLiteral("vyst.objednávce číslo ") + klice.front();
    // The cursor's order is remembered separately from `klice`, since the marked orders need not
    // include it.
    const QString zpet = k.pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed();
    if (!stock::polozky::PripojDokumentZaznamum(&k, QStringLiteral("S038"), QStringLiteral("EvidCis"), klice, komu,
                                                QStringLiteral("vyst.objednávkám"), QStringLiteral("S043"), QStringLiteral("S074")))
        return;
    k.OpenDS1();
    if (!zpet.isEmpty()) k.pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {zpet});
}

} // namespace

void PridejDokumentyS32(TFormS32& k, QMenu* menu)
{
    if (!menu) return;
    QAction* a = menu->addAction(QStringLiteral("Připojit dokument"));
    a->setObjectName(QStringLiteral("mnuF8A15"));
    QObject::connect(a, &QAction::triggered, &k, [&k] { pripojDK(k); });
    // Marks alone enable the entry, even with no order under the cursor.
    QObject::connect(menu, &QMenu::aboutToShow, &k, [&k, a] { a->setEnabled(!k.bF2 && !k.bF9 && (cisloDK(k) > 0 || !k.f5key.isEmpty())); });
}
