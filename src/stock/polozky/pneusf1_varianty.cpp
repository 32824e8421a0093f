// The barcode variants of the shown item (S112): loading, the first variant
// made from the item, the item's fields following the variants and back, the
// grid "Varianty položek" with its colours, keys and "Nastav aktivní".
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/polozky/pneusf1.h"
#include "stock/polozky/pneusf1_p.h"
#include "stock/polozky/sluzbaeditoru.h"
#include "stock/sluzby/polozky.h"

namespace stock {

namespace {

// The fallback column order, used by Skupina when the column tables give nothing. Names must match
// fields of the S112 table, because colouring, capitals and the work done on leaving a cell are
// all chosen by field name, not by position.
const QStringList kVarSloupce = {QStringLiteral("POR"), QStringLiteral("CARKOD"), QStringLiteral("JK"),
                                 QStringLiteral("EUSTITEK"), QStringLiteral("EPREL"), QStringLiteral("POZNAMKA")};

// KontrolaEAN13 changes its argument in place, so it works on a copy and the caller can compare
// the code before and after.
QString varEan13(const QString& ck)
{
    QString s = ck;
    KontrolaEAN13(s);
    return s;
}

// Typing in any column but the note gives capitals.
class VarDelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Tells by column number whether typing there is turned into capitals. Left unset, no column
    // is changed.
    std::function<bool(int)> velka;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(parent, o, i);
        if (auto* e = qobject_cast<QLineEdit*>(w); e && velka && velka(i.column()))
            connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                if (t == t.toUpper()) return;
                // setText puts the cursor at the end, so the position is kept and set back. Typing
                // "a" between the 2 and 3 of "1234" leaves the cursor at 3; without this it would
                // jump to 5 and the next letter would land at the end. setText does not emit
                // textEdited, so the handler does not call itself.
                const int k = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(k);
            });
        return w;
    }
};

}   // namespace

struct VarStav;

// The grid's model: the cells' colours and what leaving a cell does.
class VarModel : public MemTableModel {
public:
    VarModel(MemTable* t, VarStav& d) : MemTableModel(t), d_(d) {}
    QVariant data(const QModelIndex& i, int role) const override;
    bool setData(const QModelIndex& i, const QVariant& v, int role) override;
private:
    VarStav& d_;
};

// The grid: Enter moves on, Ctrl+Delete deletes the row.
class VarMrizka : public QTableView {
public:
    VarMrizka(VarStav& d, QWidget* parent) : QTableView(parent), d_(d) {}
    void dalsi();
protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
private:
    VarStav& d_;
};

// The state of the variants (VariantySF1's private part, reachable by its grid).
struct VarStav {
    explicit VarStav(HostitelPneu& host) : h(host) {}
    HostitelPneu& h;
    MemTable t{QStringLiteral("S112")};
    // Becomes null by itself when a parent widget deletes the group, so the destructor does not
    // delete it a second time.
    QPointer<QGroupBox> g;
    VarMrizka* grid = nullptr;
    VarModel* model = nullptr;
    QAction* aktivni = nullptr;
    // Set by BeforeEdit and cleared by OnNewRecord; carKodOpusten compares it with the item's
    // barcode to learn whether the edited row was the active one.
    QString puvCarKod2;      // the barcode of the row before it was edited
    // Each of the two handlers in Skupina that move one cursor after the other returns at once
    // while this is set, so a move does not echo back.
    bool presouva = false;   // the grid and the table's cursor are being put in step

    void definuj();
    QString carKod() const { return pneu::text(h.polozka(), "CARKOD"); }
    void prvniVarianta();
    void NastavS112();
    void carKodOpusten();
    void mnuS112AktivniClick();
    void repaint()
    {
        // The colours depend on the item's barcode and JK, which the grid's model does not hold,
        // so a change there needs an explicit redraw. Before Skupina has run there is no grid and
        // nothing happens.
        if (grid) grid->viewport()->update();
    }
};

struct VariantySF1::Private : VarStav {
    using VarStav::VarStav;
};

// Answers only the two colour roles itself. JK and barcode are black when equal to the item's and
// red otherwise, so the active variant stands out; the barcode cell also gets a background by its
// check digit. An empty answer leaves the view its usual colour.
QVariant VarModel::data(const QModelIndex& i, int role) const
{
    if (role != Qt::ForegroundRole && role != Qt::BackgroundRole) return MemTableModel::data(i, role);
    const QString pole = fieldName(i.column());
    const QString hodnota = MemTableModel::data(i, Qt::DisplayRole).toString();
    if (pole == QLatin1String("JK") && role == Qt::ForegroundRole)
        return QColor(hodnota == pneu::text(d_.h.polozka(), "JK") ? Qt::black : Qt::red);
    if (pole == QLatin1String("CARKOD")) {
        if (role == Qt::ForegroundRole) return QColor(hodnota == d_.carKod() ? Qt::black : Qt::red);
        if (!hodnota.isEmpty()) return VariantySF1::BarvaEAN(hodnota, varEan13(hodnota));
    }
    return {};
}

// Stores the value first and only then lets it act on the item, since the handlers read the row
// back from the table. A refused value has no further effect. A barcode may renumber the item; JK,
// label and EPREL are copied to it if the row is active.
bool VarModel::setData(const QModelIndex& i, const QVariant& v, int role)
{
    const QString pole = fieldName(i.column());
    QVariant hodnota = v;
    // The delegate gives capitals only while typing; this covers text that reaches the model in
    // another way. Values that are not strings pass unchanged.
    if (pole != QLatin1String("POZNAMKA") && v.typeId() == QMetaType::QString) hodnota = v.toString().toUpper();
    if (!MemTableModel::setData(i, hodnota, role)) return false;
    if (pole == QLatin1String("CARKOD")) d_.carKodOpusten();
    else if (pole == QLatin1String("JK") || pole == QLatin1String("EUSTITEK") || pole == QLatin1String("EPREL")) {
        d_.NastavS112();
        if (d_.grid) d_.grid->setFocus();
    }
    return true;
}

// Enter: while the item is edited to the next column, from the last to the
// first column of the next row (a new row at the end); otherwise the next row.
void VarMrizka::dalsi()
{
    // With no current cell the move starts from row 0, column 0. With the six default columns,
    // Enter in column 2 goes to column 3, and in column 5 to column 0 of the next row.
    const QModelIndex i = currentIndex();
    const int radek = i.isValid() ? i.row() : 0;
    const int sloupec = i.isValid() ? i.column() : 0;
    if (d_.h.upravy() && !d_.model->isReadOnly()) {
        if (sloupec + 1 < model()->columnCount()) {
            setCurrentIndex(model()->index(radek, sloupec + 1));
            return;
        }
        if (radek + 1 >= model()->rowCount()) {
            // A new row still untouched stays as it is, so repeated Enter does not pile up empty
            // rows.
            if (d_.t.state() == MemTable::State::Insert && !d_.t.modified()) return;
            // Only a failed post that leaves the row still being edited stops here. BeforePost may
            // cancel an empty row, which puts the table back to browsing, and then a new row can
            // follow.
            if (!d_.t.Post() && d_.t.state() != MemTable::State::Browse) return;
            d_.t.Append();
        }
        // The row count is read again after Append: from row 2 of three rows the table now has
        // four and the move goes to row 3. The minimum keeps the index inside the table if no row
        // was added.
        setCurrentIndex(model()->index(std::min(radek + 1, model()->rowCount() - 1), 0));
        return;
    }
    if (radek + 1 < model()->rowCount()) setCurrentIndex(model()->index(radek + 1, sloupec));
}

void VarMrizka::keyPressEvent(QKeyEvent* e)
{
    // While a cell editor is open, Enter belongs to it; closeEditor then does the moving.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && state() != EditingState) {
        dalsi();
        return;
    }
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier)) {
        if (!d_.h.upravy() || d_.t.IsEmpty()) return;
        // Delete works on the table's current row, so that is first set to the row the user sees
        // selected. BeforeDelete can still refuse it.
        if (currentIndex().isValid()) d_.t.moveToShownRow(currentIndex().row());
        d_.t.Delete();
        return;
    }
    QTableView::keyPressEvent(e);
}

void VarMrizka::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The editor is closed first, so dalsi starts from a cell no longer being edited. Tab and
    // Escape end with other hints and do not get the extra move.
    QTableView::closeEditor(editor, hint);
    // Enter in a cell: the value is taken, then Enter moves on as in the grid.
    if (hint == QAbstractItemDelegate::SubmitModelCache) dalsi();
}

void VarStav::definuj()
{
    // Skupina, NactiS112 and Otevri all call this, in whichever order they come; the fields are
    // defined just once.
    if (t.fieldCount() > 0) return;
    NaplnFieldDefs(t, QStringLiteral("S112"));
}

// A variant made from the item: its barcode, JK, label, EPREL and note.
void VarStav::prvniVarianta()
{
    const MemTable& p = h.polozka();
    // With controls disabled AfterPost skips NastavS112, so the row just made from the item is not
    // copied back into it.
    t.DisableControls();
    try {
        // Append runs OnNewRecord, which fills POR and CISLO; the lines below add the rest.
        t.Append();
        t.FieldByName(QStringLiteral("CARKOD")).setAsString(carKod());
        t.FieldByName(QStringLiteral("JK")).setAsString(pneu::text(p, "JK"));
        t.FieldByName(QStringLiteral("EUSTITEK")).setAsString(pneu::stitek(h.ceny()));
        t.FieldByName(QStringLiteral("EPREL")).setAsString(pneu::text(p, "INFOK"));
        t.FieldByName(QStringLiteral("POZNAMKA")).setAsString(pneu::text(p, "POZNAMKA1"));
        // A row that cannot be posted is dropped, so that the table is not left with a half-made
        // insert.
        if (!t.Post()) t.Cancel();
    } catch (const MemTableError&) {
        t.Cancel();
    }
    t.EnableControls();
    repaint();
}

// The current variant into the item when it is the active one.
void VarStav::NastavS112()
{
    // An empty table still counts when its first row is just being inserted.
    if (!t.isActive() || (t.IsEmpty() && t.state() != MemTable::State::Insert)) return;
    const QString ck = pneu::text(t, "CARKOD");
    // Active means having the item's barcode. A blank one never counts, otherwise a variant
    // without a barcode would overwrite an item without one.
    if (ck.trimmed().isEmpty() || ck != carKod()) return;
    MemTable& p = h.polozka();
    if (!pneu::upravuje(p)) h.zacniUpravy();
    // The same pairs of fields as in prvniVarianta, in the other direction: EPREL lies in the
    // item's INFOK, and the label is spread over the price table. A pair added in one place
    // belongs in the other, in PoOpusteni and in mnuS112AktivniClick too.
    pneu::nastav(p, "JK", pneu::text(t, "JK"));
    pneu::rozlozStitek(h.ceny(), pneu::text(t, "EUSTITEK"));
    pneu::nastav(p, "INFOK", pneu::text(t, "EPREL"));
    pneu::nastav(p, "POZNAMKA1", pneu::text(t, "POZNAMKA"));
    h.obnovPole();
}

// Leaving the barcode cell: the code completed by its check digit where the
// parameters want it, and the item renumbered with its active variant.
void VarStav::carKodOpusten()
{
    // Copied before anything else, because t.Edit() below runs BeforeEdit, which overwrites
    // puvCarKod2.
    const QString puv = puvCarKod2;
    QString ck = pneu::text(t, "CARKOD");
    const QString ck2 = varEan13(ck);
    if (TS001.KontrEAN13 == 1 && ck2 != ck) {
        // A row already being edited stays so; one that was not is opened and posted again here.
        const bool bylo = pneu::upravuje(t);
        if (!bylo) t.Edit();
        t.FieldByName(QStringLiteral("CARKOD")).setAsString(ck2);
        if (!bylo) t.Post();
        ck = ck2;
    }
    // The item follows only if it carried this row's old barcode. With the item at A1, changing
    // row A1 to B2 renumbers the item to B2, while changing row C3 to D4 leaves it alone. A new
    // row has no old barcode and so never renumbers the item.
    if (ck != puv && !puv.trimmed().isEmpty() && carKod() == puv) {
        MemTable& p = h.polozka();
        if (!pneu::upravuje(p)) h.zacniUpravy();
        pneu::nastav(p, "CARKOD", ck);
        h.prebarviCarKod();
        h.obnovPole();
    }
    repaint();
}

void VarStav::mnuS112AktivniClick()
{
    if (!t.isActive() || t.IsEmpty()) return;
    // Typing still pending in the row is posted first, and the choice is given up if the row is
    // refused.
    if (pneu::upravuje(t) && !t.Post()) return;
    // Outside a new item or a correction the choice is written at once.
    const bool upravy = h.upravy();
    MemTable& p = h.polozka();
    try {
        if (!pneu::upravuje(p)) h.zacniUpravy();
        const QString eu = pneu::text(t, "EUSTITEK");
        pneu::nastav(p, "CARKOD", pneu::text(t, "CARKOD"));
        pneu::nastav(p, "JK", pneu::text(t, "JK"));
        // A wheel keeps its catalogue code in Info8.
        if (pneu::text(p, "STAT1").trimmed() != QLatin1String("DI")) pneu::nastav(p, "INFO8", eu);
        pneu::nastav(p, "INFOK", pneu::text(t, "EPREL"));
        pneu::nastav(p, "POZNAMKA1", pneu::text(t, "POZNAMKA"));
        pneu::rozlozStitek(h.ceny(), eu);
        if (!upravy) h.zapisIhned();
    } catch (const std::exception& e) {
        // Reached by a failure in filling the item as well as in writing it. The journal needs
        // DataModule1, the log and the message do not.
        const QString chyba = QString::fromUtf8(e.what());
        const QString zprava = QStringLiteral("Změnu aktivní varianty položky se nepodařilo zapsat !");
        if (DataModule1)
            DataModule1->ZapisDenik1(QStringLiteral("S112"), carKod(), QStringLiteral("TFormSF1.mnuS112AktivniClick"),
                                     zprava, chyba);
        ZapisLog(chyba);
        ui::ShowMessage(zprava);
    }
    // Done after a failure too, so the colours and fields show what the item row holds now.
    repaint();
    h.prebarviCarKod();
    h.obnovPole();
}

VariantySF1::VariantySF1(HostitelPneu& h) : d(std::make_unique<Private>(h))
{
    MemTable& t = d->t;
    // The handlers keep this plain pointer; it stays valid because the table they hang on is a
    // member of the same object.
    VarStav* p = d.get();
    t.OnNewRecord = [p](MemTable& s) {
        // The number comes from the row count: with two rows in the table the new one gets 3.
        s.FieldByName(QStringLiteral("POR")).setAsInteger(s.RecordCount() + 1);
        s.FieldByName(QStringLiteral("CISLO")).setAsString(pneu::text(p->h.polozka(), "CISLO"));
        p->puvCarKod2.clear();
    };
    t.BeforeEdit = [p](MemTable& s) { p->puvCarKod2 = pneu::text(s, "CARKOD"); };
    // A row with neither JK nor barcode is not kept.
    t.BeforePost = [](MemTable& s) {
        if (pneu::text(s, "JK").trimmed().isEmpty() && pneu::text(s, "CARKOD").trimmed().isEmpty()) s.Cancel();
    };
    t.AfterPost = [p](MemTable& s) {
        // Only posts made with controls enabled reach the item; loading and the changes coming
        // from the item run with them disabled.
        if (!s.ControlsDisabled()) p->NastavS112();
    };
    t.BeforeDelete = [p](MemTable& s) {
        if (s.ControlsDisabled()) return;
        const QString ck = pneu::text(s, "CARKOD");
        // The active variant is the one with the item's barcode; a row with a blank barcode can be
        // deleted. Abort is what stops the deletion, the message alone would not.
        if (!ck.trimmed().isEmpty() && ck == p->carKod()) {
            ui::ShowMessage(QStringLiteral("Aktivní variantu nelze smazat !"));
            MemTable::Abort();
        }
    };
}

VariantySF1::~VariantySF1()
{
    // The grid's model and handlers reach this object: the group goes first.
    delete d->g.data();
}

// Builds the group on the first call and returns the same one afterwards. It is made without a
// parent and hidden, so the caller places and shows it.
QGroupBox* VariantySF1::Skupina()
{
    if (d->g) return d->g;
    d->definuj();
    auto* g = new QGroupBox(QStringLiteral("Varianty položek"));
    g->setObjectName(QStringLiteral("GroupS112"));
    // Must be set before NastavEditaci at the end, which calls Skupina again; with it still null
    // the two would call each other without end.
    d->g = g;
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(2, 2, 2, 2);
    auto* grid = new VarMrizka(*d, g);
    grid->setObjectName(QStringLiteral("DBGridS112"));
    d->grid = grid;
    d->model = new VarModel(&d->t, *d);
    d->model->setParent(grid);
    // The layout of the grid from the column tables, else the variant's own columns.
    QStringList sloupce;
    // No connection, an error or an empty layout all end in the default columns, so the grid can
    // be built without the database. Columns the table does not have are left out.
    try {
        if (DataModule1 && DataModule1->pFIBDBSys.connected()) {
            TSloupce s;
            ColumnsInit(s, QStringLiteral("S010"), QStringLiteral("S112"), QStringLiteral("A"), 2, QString());
            for (const auto& c : s)
                if (d->t.hasField(c.field)) sloupce << c.field.toUpper();
        }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    d->model->setColumns(sloupce.isEmpty() ? kVarSloupce : sloupce);
    // setModel gives the grid a new selection model, so the connection to its currentRowChanged
    // has to come after this.
    grid->setModel(d->model);
    auto* delegat = new VarDelegat(grid);
    VarStav* p = d.get();
    delegat->velka = [p](int sloupec) { return p->model->fieldName(sloupec) != QLatin1String("POZNAMKA"); };
    grid->setItemDelegate(delegat);
    grid->verticalHeader()->setVisible(false);
    l->addWidget(grid);
    // The grid's current row is the table's, both ways.
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [p](const QModelIndex& i) {
                         if (p->presouva || !i.isValid() || i.row() == p->t.shownCurrentRow()) return;
                         p->presouva = true;
                         // An error from the move is caught here so that the flag is always reset;
                         // left set, it would switch off both handlers for good.
                         try {
                             p->t.moveToShownRow(i.row());
                         } catch (const MemTableError&) {
                         }
                         p->presouva = false;
                     });
    QObject::connect(d->model, &MemTableModel::currentRowChanged, grid, [p](int radek) {
        if (p->presouva || radek < 0 || !p->grid) return;
        p->presouva = true;
        // The table's cursor knows only rows, so the grid keeps its current column.
        const int s = p->grid->currentIndex().isValid() ? p->grid->currentIndex().column() : 0;
        p->grid->setCurrentIndex(p->model->index(radek, s));
        p->presouva = false;
    });
    auto* menu = new QMenu(grid);
    d->aktivni = menu->addAction(QStringLiteral("Nastav aktivní"));
    d->aktivni->setObjectName(QStringLiteral("mnuS112Aktivni"));
    QObject::connect(d->aktivni, &QAction::triggered, grid, [p] { p->mnuS112AktivniClick(); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, grid,
                     [grid, menu](const QPoint& b) { menu->popup(grid->viewport()->mapToGlobal(b)); });
    NastavEditaci(false);
    g->hide();
    return g;
}

MemTable& VariantySF1::S112() { return d->t; }

QTableView* VariantySF1::DBGridS112()
{
    Skupina();
    return d->grid;
}

void VariantySF1::NactiS112()
{
    // A new item of the entry dialog has no stored variants to show.
    if (FormS01 && FormS01->SklPolZpusob == 1) return;
    d->definuj();
    MemTable& t = d->t;
    if (!t.isActive()) t.Open();
    // Keeps AfterPost and BeforeDelete from acting while rows are replaced; otherwise loading
    // could write into the item.
    t.DisableControls();
    t.EmptyTable();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        stock::NactiVariantyPolozky(tr, pneu::text(d->h.polozka(), "CISLO"), t);
    } catch (...) {
        // Controls are enabled again before the error goes on to the caller, or later edits of a
        // variant would no longer reach the item.
        t.EnableControls();
        throw;
    }
    t.EnableControls();
    const QString ck = d->carKod();
    // Starts on the active variant, or on the first row when no variant has the item's barcode.
    if (ck.isEmpty() || !t.Locate(QStringLiteral("CARKOD"), ck)) t.First();
    d->repaint();
}

// Leaves the table open and empty without reading the database.
void VariantySF1::Otevri()
{
    d->definuj();
    if (!d->t.isActive()) d->t.Open();
    d->t.EmptyTable();
}

void VariantySF1::KontrolaS112()
{
    // Gives an item that has a barcode but no variants its first one. A closed table is left
    // alone, as it says nothing about what is stored.
    if (d->t.isActive() && d->t.IsEmpty() && !d->carKod().isEmpty()) d->prvniVarianta();
}

void VariantySF1::NastavS112() { d->NastavS112(); }

// Carries a change of one item field into the active variant, the opposite way to NastavS112. The
// first argument is the name of the field left, in any case of letters; the second is the item's
// barcode before the change.
void VariantySF1::PoOpusteni(const QString& sloupecVstup, const QString& puvCarKod)
{
    MemTable& t = d->t;
    if (!t.isActive()) return;
    const QString s = sloupecVstup.toUpper();
    const MemTable& p = d->h.polozka();
    // Locate below moves to another row, so a row being edited is posted first; if that is
    // refused, nothing is carried over.
    if (pneu::upravuje(t) && !t.Post()) return;
    t.DisableControls();
    try {
        // Finds the variant by barcode and changes one field in it. A blank barcode or one not
        // found changes nothing.
        const auto zmen = [&t](const QString& najdi, const char* pole, const QString& hodnota) {
            if (najdi.trimmed().isEmpty() || !t.Locate(QStringLiteral("CARKOD"), najdi)) return;
            t.Edit();
            t.FieldByName(QString::fromLatin1(pole)).setAsString(hodnota);
            if (!t.Post()) t.Cancel();
        };
        if (s == QLatin1String("CARKOD")) {
            if (d->carKod() != puvCarKod) {
                if (puvCarKod.isEmpty() && t.IsEmpty()) {
                    t.EnableControls();
                    d->prvniVarianta();
                    t.DisableControls();
                } else {
                    // The variant still has the old barcode, so it is sought by that one: an item
                    // going from A1 to B2 turns row A1 into B2. The other branches seek by the
                    // item's current barcode.
                    zmen(puvCarKod, "CARKOD", d->carKod());
                }
            }
        } else if (s == QLatin1String("JK")) {
            zmen(d->carKod(), "JK", pneu::text(p, "JK"));
        } else if (s == QLatin1String("TRIDAUSPORYPALIVA") || s == QLatin1String("TRIDAPRILNAVOSTI") ||
                   s == QLatin1String("UROVENHLUKU") || s == QLatin1String("UROVENHLUKUDB")) {
            // The label is one text in the variant, so a change in any of its four price columns
            // builds it anew as a whole.
            zmen(d->carKod(), "EUSTITEK", pneu::stitek(d->h.ceny()));
        } else if (s == QLatin1String("INFOK")) {
            zmen(d->carKod(), "EPREL", pneu::text(p, "INFOK"));
        } else if (s == QLatin1String("POZNAMKA1")) {
            zmen(d->carKod(), "POZNAMKA", pneu::text(p, "POZNAMKA1"));
        }
    } catch (const MemTableError&) {
        if (pneu::upravuje(t)) t.Cancel();
    }
    t.EnableControls();
    d->repaint();
}

// Browsing selects whole rows and opens no editor, editing selects single cells. The model's
// read-only flag also decides which way Enter moves in dalsi.
void VariantySF1::NastavEditaci(bool upravy)
{
    Skupina();
    d->model->setReadOnly(!upravy);
    d->grid->setSelectionBehavior(upravy ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    d->grid->setEditTriggers(upravy ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                                          QAbstractItemView::DoubleClicked
                                    : QAbstractItemView::NoEditTriggers);
}

// The first argument is the barcode, the second the same code after the check. Thirteen characters
// give one colour if both are equal and another if the check digit changed the code; any other
// length, say 8, gives the third, and an empty code the usual background.
QColor VariantySF1::BarvaEAN(const QString& ck1, const QString& ck2)
{
    if (ck1.size() == 13) return BarvaZHodnoty(ck2 == ck1 ? 0xA6FFA6 : 0xC0ACFA);
    if (!ck1.isEmpty()) return BarvaZHodnoty(0xFFFFA0);
    return QApplication::palette().color(QPalette::Base);
}

}   // namespace stock
