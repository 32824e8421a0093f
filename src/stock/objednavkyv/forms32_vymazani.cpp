// "Vymazat objednávku" of the action menu: the marked orders or the current
// one (a template too) deleted by the deletion service, the list read again.
#include <QAction>
#include <QMenu>
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/forms32_prikazy.h"
#include "stock/objednavkyv/vymazaniobjv.h"

namespace objv = stock::objednavkyv;

namespace {

// Gives 0 when the list is missing, closed or without a current row, and also when the number
// can't be read, so callers need only test for a value above 0.
int64_t cisloVM(TFormS32& k)
{
    if (!k.pFIBDataSet1 || !k.pFIBDataSet1->Active() || k.pFIBDataSet1->current() < 0) return 0;
    return k.pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed().toLongLong();
}

// Marked orders take precedence: with any mark present the current row is not deleted unless it is
// marked too. Nothing happens during an entry.
void vymazVM(TFormS32& k)
{
    if (k.bF2 || k.bF9) return;
    const int64_t cislo = cisloVM(k);
    const bool oznacene = !k.f5key.isEmpty();
    QList<int64_t> cisla;
    if (oznacene) {
        for (const QString& z : k.f5key) {
            // A mark that is not a whole number is skipped; if none is left, the method ends
            // before asking anything.
            bool ok = false;
            const int64_t c = z.trimmed().toLongLong(&ok);
            if (ok) cisla << c;
        }
    } else if (cislo > 0) {
        cisla << cislo;
    }
    if (cisla.isEmpty()) return;
    // The settled date is read for a single order only; for marked ones the service gets false
    // together with oznacene. The list can be used without a test here, since an unmarked order
    // got this far only through a number above 0 from cisloVM.
    const bool vyrizena = !oznacene && k.pFIBDataSet1->FieldValue(QStringLiteral("DATVYRIZ")).toDate().isValid();
    const bool pravo = !FormH02 || FormH02->PravoTab(QStringLiteral("S043"), QStringLiteral("FX"));
    // the row after the deleted one (or before it at the end) stays current
    QString dalsi;
    if (!oznacene) {
        const int r = k.pFIBDataSet1->current();
        const int n = k.pFIBDataSet1->RecordCount();
        // With 5 rows, current row 1 gives 2 and the last row 4 gives 3. A single row gives -1, so
        // nothing is looked up afterwards. The number is read now because OpenDS1 reads the list
        // again without the deleted order.
        const int cil = r + 1 < n ? r + 1 : r - 1;
        if (cil >= 0 && cil < n && cil != r) {
            const int f = k.pFIBDataSet1->fieldIndex(QStringLiteral("EVIDCIS"));
            if (f >= 0) dalsi = k.pFIBDataSet1->text(cil, f).trimmed();
        }
    }
    TDotazyOknem dotazy;
    // On false the marks, the list and the current row stay as they are.
    if (!objv::VymazObjednavkyV(cisla, oznacene, vyrizena, pravo, dotazy)) return;
    if (oznacene) k.f5key.clear();
    k.OpenDS1();
    try {
        // The deletion is already done, so a failed search is only logged.
        if (!dalsi.isEmpty()) k.pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {dalsi});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

} // namespace

void PridejVymazaniS32(TFormS32& k, QMenu* menu)
{
    if (!menu) return;
    menu->addSeparator();
    QAction* a = menu->addAction(QStringLiteral("Vymazat objednávku"));
    a->setObjectName(QStringLiteral("mnuF8A9"));
    QObject::connect(a, &QAction::triggered, &k, [&k] { vymazVM(k); });
    // Marks and the current row change between openings, so the text and the enabled state are
    // worked out each time the menu is about to show.
    QObject::connect(menu, &QMenu::aboutToShow, &k, [&k, a] {
        a->setText(objv::TextVymazaniV(int(k.f5key.size()), cisloVM(k)));
        a->setEnabled(!k.bF2 && !k.bF9 && (cisloVM(k) > 0 || !k.f5key.isEmpty()));
    });
}
