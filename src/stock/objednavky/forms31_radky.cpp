// The line tools of the order being entered: the linked items a written
// line brings with it; and the internal note of a written order.
#include <QPlainTextEdit>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/dialogs/formsem.h"
#include "shared/context/cteni.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "stock/objednavky/formsgh.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavky/poznamkyobjednavek.h"
#include "stock/objednavky/souvisejicipolozky.h"

namespace obj = stock::objednavky;

// Expands the current line: its linked items are read from the database and appended as further
// lines. It runs only over a posted line (Browse state) with the table's controls enabled, and
// otherwise returns quietly.
void TFormS31::PridejSouvisejici()
{
    MemTable& t = pamet.S242;
    if (!t.isActive() || t.IsEmpty() || t.ControlsDisabled() || t.state() != MemTable::State::Browse) return;
    const QString cislo = t.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
    // A null quantity counts as zero, and a zero quantity ends the method below, as an empty CISLO
    // does.
    const Currency mnoz = t.FieldByName(QStringLiteral("MNOZ")).isNull() ? Currency() : t.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
    // A linked line or a line already expanded brings nothing more.
    if (cislo.isEmpty() || mnoz == Currency() || !t.FieldByName(QStringLiteral("TYPALTPOL")).AsString().trimmed().isEmpty()) return;
    const int sklad = t.FieldByName(QStringLiteral("SKLAD")).isNull() ? 0 : t.FieldByName(QStringLiteral("SKLAD")).AsInteger();
    QList<obj::SouvisejiciRadek> radky;
    try {
        radky = VCteniFirmy([&](db::Transaction& tr) { return obj::SouvisejiciRadky(tr, cislo, mnoz, sklad); });
    } catch (const std::exception& e) {
        // A failed read is only logged, so the entry of the order is not interrupted. The line has
        // not been marked yet, so a later call can try it again.
        ZapisLog(QStringLiteral("TFormS31.PridejSouvisejici: ") + QString::fromUtf8(e.what()));
        return;
    }
    if (radky.isEmpty()) return;
    // The "#" has to be written before the first Append, which makes the new line the current one;
    // afterwards the mark would land on a linked line. With TYPALTPOL filled, the next call on
    // this line stops at the check above.
    t.Edit();
    t.FieldByName(QStringLiteral("TYPALTPOL")).setAsString(QStringLiteral("#"));
    if (!t.Post()) t.Cancel();
    for (const obj::SouvisejiciRadek& r : radky) {
        t.Append();
        for (auto i = r.pole.cbegin(); i != r.pole.cend(); ++i) {
            // Columns the grid's table does not have, or has as read-only, are skipped.
            if (!t.hasField(i.key()) || t.fieldDef(t.fieldIndex(i.key())).readOnly) continue;
            // Each column is guarded separately: a value the field refuses is logged and the rest
            // of the line is still filled.
            try {
                t.FieldByName(i.key()).setValue(i.value());
            } catch (const std::exception& e) {
                ZapisLog(QStringLiteral("TFormS31.PridejSouvisejici ") + i.key() + QStringLiteral(": ") + QString::fromUtf8(e.what()));
            }
        }
        // A linked line has no position of its own.
        if (t.hasField(QStringLiteral("POS"))) {
            // The counter is stepped back, say from 7 to 6, so that the cleared position does not
            // use up a number. This must come before Clear(), since it tests whether a position
            // was filled in.
            if (TS001.UkazPos > 0 && !t.FieldByName(QStringLiteral("POS")).isNull()) --stav.pos2;
            t.FieldByName(QStringLiteral("POS")).Clear();
        }
        // A line that cannot be posted is dropped alone; the loop goes on with the next one.
        if (!t.Post()) t.Cancel();
    }
    t.Last();
}

// Edits the internal note of the current order. The text is read in one step and written in
// another, after the dialog closes, so no transaction stays open during the typing.
void TFormS31::mnuF8A32Click()
{
    const int64_t cislo = aktualniObjednavka();
    if (cislo == 0 || porizuje()) return;
    QString text;
    try {
        text = VCteniFirmy([&](db::Transaction& tr) { return obj::InterniPoznamka(tr, cislo); });
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    TFormSEM d(this);
    d.Memo1->setPlainText(text);
    if (SpustDialog(d) != QDialog::Accepted) return;
    // Accepting writes the text even if it is unchanged or empty; the list is refreshed only when
    // the write succeeded.
    if (ProvedUkon(obj::UkonInterniPoznamky(cislo, d.Memo1->toPlainText()))) obnovSeznam();
}

// Follows the same read, dialog and write steps as mnuF8A32Click, but over the list of the order's
// summary items. An empty list still opens the dialog.
void TFormS31::mnuF8A31Click()
{
    const int64_t cislo = aktualniObjednavka();
    if (cislo == 0 || porizuje()) return;
    QList<obj::PolozkaSouhrnu> polozky;
    try {
        polozky = VCteniFirmy([&](db::Transaction& tr) { return obj::SouhrnObjednavky(tr, cislo); });
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    TFormSGH d(QStringLiteral("Objednávka č. ") + QString::number(cislo) + QStringLiteral(" - ") + poleRadku("NAZEVDO").toString().trimmed(),
               polozky, this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    // The items come back from the dialog, so what is written is its edited list and not `polozky`
    // read above.
    if (ProvedUkon(obj::UkonPoznamekSouhrnu(cislo, d.Polozky()))) obnovSeznam();
}
