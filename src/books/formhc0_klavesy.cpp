// The keys of the code-list window: those of the window, those of the grid
// (Insert, Enter, F2, F4, Ctrl+Shift+G) and the characters typed into a cell,
// filtered by the type of the cell's field.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include "books/formhc0.h"
#include "shared/records/fields.h"
#include "shared/text/filtryklaves.h"
#include "shared/text/sluzby.h"

// The cell editor of the grid: each key typed goes first through the window's
// filter; the keys that end a cell (Enter, F4, Insert, Ctrl+Shift+G) write the
// text into the row, close the editor and then act in the grid, so that the
// Enter checks see the value just typed.
class EditorCiselniku : public QStyledItemDelegate {
public:
    explicit EditorCiselniku(TFormHC0* okno) : QStyledItemDelegate(okno), okno_(okno) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* editor = qobject_cast<QWidget*>(o);
        if (!editor || e->type() != QEvent::KeyPress) return QStyledItemDelegate::eventFilter(o, e);
        auto* k = static_cast<QKeyEvent*>(e);
        if (okno_->klavesaVBunce(editor, k)) return true;
        if (!konciBunku(*k)) return QStyledItemDelegate::eventFilter(o, e);
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        QKeyEvent vMrizce(QEvent::KeyPress, k->key(), k->modifiers(), k->text());
        QCoreApplication::sendEvent(okno_->CRDBGrid1, &vMrizce);
        return true;
    }

private:
    static bool konciBunku(const QKeyEvent& k)
    {
        const auto mod = k.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        switch (k.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F4:
        case Qt::Key_Insert: return true;
        case Qt::Key_G: return mod == (Qt::ControlModifier | Qt::ShiftModifier);
        default: return false;
        }
    }
    TFormHC0* okno_;
};

void TFormHC0::nastavEditor()
{
    CRDBGrid1->setItemDelegate(new EditorCiselniku(this));
}

bool TFormHC0::klavesaVBunce(QWidget* editor, QKeyEvent* k)
{
    if (k->text().size() != 1 || (k->modifiers() & Qt::ControlModifier)) return false;
    const QChar napsano = k->text().at(0);
    // Editing keys (Delete, Backspace, Esc ...) are the editor's; Enter may complete a date.
    if (napsano.category() == QChar::Other_Control && napsano != u'\r') return false;
    const QString pole = model->fieldName(CRDBGrid1->currentIndex().column()).toUpper();
    const int f = DatCis.fieldIndex(pole);
    if (f < 0) return false;
    QChar znak = napsano;
    FiltrujPodleTypu(editor, DatCis.fieldDef(f).type, znak);
    // The chart's flags take capitals only.
    if (Tabulka == QLatin1String("HC01")
        && (pole == QLatin1String("DAN") || pole == QLatin1String("STRVYK") || pole == QLatin1String("ZAK"))) {
        if (znak == u'a') znak = u'A';
        else if (znak == u'n') znak = u'N';
    }
    if (znak.isNull()) return true;   // a key the field cannot take
    if (znak == napsano) return false;
    if (auto* radek = qobject_cast<QLineEdit*>(editor)) radek->insert(QString(znak));
    return true;
}

void TFormHC0::keyPressEvent(QKeyEvent* e)
{
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    switch (e->key()) {
    case Qt::Key_F9:
        if (shift) btnImportClick();
        else if (btnOpravy->isEnabled()) btnOpravyClick();
        break;
    case Qt::Key_F6: tPrintButton1Click(); break;
    case Qt::Key_F3: HledejFiltruj(false); break;
    case Qt::Key_F5:
        if (shift) return;
        HledejFiltruj(true);
        break;
    default: OknoModulu::keyPressEvent(e); return;
    }
    CRDBGrid1->setFocus();
}

bool TFormHC0::eventFilter(QObject* o, QEvent* e)
{
    if (o == CRDBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const auto mod = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        switch (k->key()) {
        case Qt::Key_F9:
        case Qt::Key_F6:
        case Qt::Key_F3:
        case Qt::Key_F5:
            keyPressEvent(k);
            return true;
        case Qt::Key_F:
            if (mod & Qt::ControlModifier) {
                HledejFiltruj(false);
                CRDBGrid1->setFocus();
                return true;
            }
            break;
        case Qt::Key_G:
            if (mod == (Qt::ControlModifier | Qt::ShiftModifier)) {
                VlozGUID();
                return true;
            }
            break;
        case Qt::Key_F2:
            // The row goes into editing; the grid then opens the cell's editor.
            if (opravy_ && DatCis.isActive() && DatCis.state() == MemTable::State::Browse && !DatCis.IsEmpty()) {
                DatCis.Edit();
                obnovRadek();
            }
            break;
        case Qt::Key_F4:
            if (opravy_) {
                PrevezmiZF4();
                return true;
            }
            break;
        case Qt::Key_Insert:
            if (opravy_) {
                VlozRadek();
                return true;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (opravy_) {
                Enter();
                return true;
            }
            break;
        default: break;
        }
    }
    return OknoModulu::eventFilter(o, e);
}

void TFormHC0::PrevezmiZF4()
{
    if (!opravy_ || !DatCis.isActive() || (DatCis.IsEmpty() && DatCis.state() != MemTable::State::Insert)) return;
    const QString pole = model->fieldName(CRDBGrid1->currentIndex().column());
    const int c = DatCis.fieldIndex(pole);
    if (c < 0 || DatCis.fieldDef(c).readOnly || model->isReadOnly()) return;
    // Editing a row first keeps the row above it in DatCisF4.
    if (DatCis.state() == MemTable::State::Browse) DatCis.Edit();
    const int z = DatCisF4.fieldIndex(pole);
    if (DatCisF4.state() != MemTable::State::Insert || z < 0) return;
    DatCis.field(c).setValue(DatCisF4.field(z).AsVariant());
    obnovRadek();
    Enter();
}

// Only in edit mode: the right to edit the list is checked when edit mode starts.
void TFormHC0::VlozGUID()
{
    if (!opravy_ || !DatCis.isActive()) return;
    const int c = DatCis.fieldIndex(model->fieldName(CRDBGrid1->currentIndex().column()));
    if (c < 0 || DatCis.fieldDef(c).type != MemFieldType::String || DatCis.fieldDef(c).readOnly) return;
    const int sloupec = qMax(0, CRDBGrid1->currentIndex().column());
    if (DatCis.state() == MemTable::State::Browse) {
        const bool prazdny = DatCis.IsEmpty();
        DatCis.Edit();   // an empty list gets a row to hold it
        if (prazdny) {
            model->obnov();
            CRDBGrid1->setCurrentIndex(model->index(model->radekZaznamu(), sloupec));
        }
    }
    DatCis.field(c).setAsString(VratGUID());
    obnovRadek();
}

void TFormHC0::obnovRadek()
{
    const int r = model->radekZaznamu();
    if (r >= 0) emit model->dataChanged(model->index(r, 0), model->index(r, qMax(0, model->columnCount() - 1)));
}
