// Further lines of an order being entered: opened from the keyboard of the
// lines, and for a row of the item picker taken while the line the user
// stands on already holds its item.
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include "documents/obchod/framesf5.h"
#include "documents/obchod/radekpolozky.h"
#include "documents/obchod/vyberpolozek.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"

bool TFrameSF5::NovyRadekKlavesou(int key, Qt::KeyboardModifiers mod)
{
    const Qt::KeyboardModifiers m = mod & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool dolu = key == Qt::Key_Down && m == Qt::NoModifier;
    const bool nad = key == Qt::Key_Insert && m == Qt::NoModifier;
    const bool naKonec = key == Qt::Key_Insert && m == Qt::ControlModifier;
    const bool tab = key == Qt::Key_Tab && m == Qt::NoModifier;
    if ((!dolu && !nad && !naKonec && !tab) || !(bF2a || bF9a) || !DSA2) return false;
    MemTable& t = *DSA2;
    QTableView* g = DBGridA2;
    MemTableModel* model = DataSourceA2;
    if (!t.isActive() || !model || g->model() != model) return false;
    const QModelIndex i = g->currentIndex();
    // Down among the lines moves to the next one, as in any grid; Tab moves
    // to the next column, and from the last one of a line to the next line.
    if (dolu && i.isValid() && i.row() + 1 < model->rowCount()) return false;
    if (tab) {
        if (!i.isValid() || i.row() + 1 < model->rowCount()) return false;
        for (int c = i.column() + 1; c < model->columnCount(); ++c)
            if (!g->isColumnHidden(c)) return false;
    }
    // What was typed into the open cell belongs to the line being left.
    ZapisEditorA2();
    // A new line nothing was typed into is already the line asked for.
    if (t.state() == MemTable::State::Insert && obchod::PrazdnyRadekDokladu(t)) return true;
    const int sloupec = SloupecNovehoRadku();
    // The column is left on its own line, as Enter leaves it; no cell of
    // the line left opens (its editor would write into it once more).
    const QAbstractItemView::EditTriggers spoustece = g->editTriggers();
    g->setEditTriggers(spoustece & ~QAbstractItemView::CurrentChanged);
    struct Spoustece {
        QTableView* g;
        QAbstractItemView::EditTriggers s;
        ~Spoustece() { g->setEditTriggers(s); }
    } vratit{g, spoustece};
    if (sloupec >= 0 && i.isValid() && i.column() != sloupec) g->setCurrentIndex(model->index(i.row(), sloupec));
    // A line its checks refuse stays, with what the check said.
    if (t.state() != MemTable::State::Browse && !t.Post()) return true;
    // The owner's recalculation after the post may have redrawn the grid:
    // it stands on the line left again, the column left already.
    if (sloupec >= 0 && t.shownCurrentRow() >= 0 && g->currentIndex() != model->index(t.shownCurrentRow(), sloupec)) {
        const QSignalBlocker ticho(g->selectionModel());
        g->setCurrentIndex(model->index(t.shownCurrentRow(), sloupec));
    }
    if (nad) {
        // The line above the new one is what Insert and F4 take values from.
        DBGridA2KeyDown(Qt::Key_Insert, Qt::NoModifier);
        t.Insert();
    } else {
        t.Append();
    }
    g->setEditTriggers(spoustece);
    if (sloupec >= 0) g->setCurrentIndex(model->index(std::max(0, t.shownCurrentRow()), sloupec));
    g->setFocus();
    DBGridA2ColEnter();
    return true;
}

bool TFrameSF5::klavesaNovehoRadku(int key, Qt::KeyboardModifiers mod)
{
    try {
        return NovyRadekKlavesou(key, mod);
    } catch (const MemTableAbort&) {   // the line's check told why it stays
        return true;
    } catch (const MemTableError& e) {
        ui::WarningBox(QString::fromUtf8(e.what()));
        return true;
    }
}

bool TFrameSF5::KlavesaEditoruRadku(int key, Qt::KeyboardModifiers mod) { return klavesaNovehoRadku(key, mod); }

bool TFrameSF5::PredVzetimZVyberu()
{
    if (!(bF2a || bF9a) || !DSA2 || DruhVyberu() == obchod::TextovePolozky) return false;
    if (!DatPol || !DatPol->isActive() || DatPol->IsEmpty()) return false;
    MemTable& t = *DSA2;
    if (!t.isActive() || !t.hasField(QStringLiteral("CISLO"))) return false;
    // The frame fills and posts the line next; the owner keeps the grid on
    // it (a row the frame refuses leaves the mark to no later post).
    radekZVyberu = true;
    QTimer::singleShot(0, this, [this] { radekZVyberu = false; });
    if (t.state() != MemTable::State::Insert && t.IsEmpty()) return false;
    const QString cislo = t.TextPole(QStringLiteral("CISLO")).trimmed();
    if (cislo.isEmpty()) return false;
    // The line holds its item unless the user is typing a number to search
    // for the item that replaces it (the number column changed since it was
    // entered), or a new line has only the number typed, not yet the item's
    // name: the row picked then takes that line.
    if (t.state() != MemTable::State::Browse) {
        const QModelIndex i = DBGridA2->currentIndex();
        const QString pole = i.isValid() && DataSourceA2 ? DataSourceA2->fieldName(i.column()).toUpper() : QString();
        if (pole == QLatin1String("CISLO") && cisE1.trimmed() != cislo) return false;
        if (t.state() == MemTable::State::Insert
            && (!t.hasField(QStringLiteral("NAZEV")) || t.TextPole(QStringLiteral("NAZEV")).trimmed().isEmpty()))
            return false;
    }
    // Otherwise the line is finished and the row goes into a new one.
    try {
        if (t.state() != MemTable::State::Browse && !t.Post()) {
            radekZVyberu = false;
            return true;
        }
        t.Append();
    } catch (const MemTableError& x) {
        radekZVyberu = false;
        ui::WarningBox(QString::fromUtf8(x.what()));
        return true;
    }
    // The new line is posted by the frame, not before.
    radekZVyberu = true;
    return false;
}

void TFrameSF5::PoPrepoctuRadku(int sloupec)
{
    QTableView* g = DBGridA2;
    const bool zVyberu = radekZVyberu;
    radekZVyberu = false;
    const int naSloupec = sloupec >= 0 ? sloupec : zVyberu ? SloupecNovehoRadku() : -1;
    if (!zVyberu || !DSA2 || !g->model() || naSloupec < 0 || g->currentIndex().isValid() || DSA2->shownCurrentRow() < 0) return;
    const QAbstractItemView::EditTriggers spoustece = g->editTriggers();
    g->setEditTriggers(spoustece & ~QAbstractItemView::CurrentChanged);
    g->setCurrentIndex(g->model()->index(DSA2->shownCurrentRow(), naSloupec));
    g->setEditTriggers(spoustece);
}

bool TFrameSF5::NovaPolozkaDoRadku(const QString& cislo)
{
    const QString c = cislo.trimmed();
    if (!(bF2a || bF9a) || !DSA2 || !DSA2->isActive() || c.isEmpty()) return false;
    if (DruhVyberu() == obchod::TextovePolozky) NastavDruhVyberu(obchod::SkladoveKarty);
    EditClear();
    EditCislo->setText(c);
    hledej = obchod::HledPresne;
    OpenPol();
    if (!DatPol || !DatPol->isActive() || !DatPol->Locate(QStringLiteral("CISLO"), c, MemTable::CaseInsensitive)) return false;
    if (DBGridA3->model() && DatPol->shownCurrentRow() >= 0)
        DBGridA3->setCurrentIndex(DBGridA3->model()->index(DatPol->shownCurrentRow(), 0));
    NaplnPol1();
    return true;
}
