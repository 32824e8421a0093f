// The cash journal's keys: those of the line grid, of the invoice list
// and of the window.
#include "accounting/penezni/formu21.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>
#include "accounting/formu01_parametry.h"
#include "books/dotazyoknem.h"
#include "books/formc01.h"
#include "accounting/formu01.h"
#include "shared/context/zpravy.h"
#include "shared/context/hlavniokno.h"
#include "shared/dialogs/statusbar.h"
#include "accounting/pokladny/bufferypokladny.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "platform/programtime.h"

// Turns keys into steps of entry: typing through the head, moving along and between the lines,
// picking invoices and showing them. eventFilter sees the keys of the fields and grids first and
// hands them to klavesaRadku or klavesaSeznamu; true means the key is used up, false lets the
// widget act on it as usual. The line's state in U042 decides whether a key opens, posts or
// cancels it. fa1_, vs1_ and hodnotaPole_ hold the value a field had on entry, and skokNa_ carries
// a column to jump to. F7 on the list and journal pages is taken here, outside entry.
void TFormU21::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F7 && e->modifiers() == Qt::NoModifier && !porizuje()) {
        const int p = PageControl1->currentIndex();
        if (p == 0 || p == 2) {
            btnUkazFaClick();
            return;
        }
    }
    TFormH90::keyPressEvent(e);
}

// F7 is served before the test for entry, so it also works on a document that is just viewed. The
// cell is read once at the start, and the later steps use that row and column even if the buffer
// moves meanwhile.
bool TFormU21::klavesaRadku(QKeyEvent* k)
{
    if (k->key() == Qt::Key_F7 && k->modifiers() == Qt::NoModifier) {
        ukazFakturuRadku();
        return true;
    }
    if (!porizuje()) return false;
    const QModelIndex i = DBGrid41->currentIndex();
    const QString pole = i.isValid() ? ModelU042->fieldName(i.column()) : QString();
    switch (k->key()) {
    case Qt::Key_F2:
        DBGrid41->edit(i);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The text being typed goes into its cell first (its check may refuse it).
        if (QWidget* ed = DBGrid41->indexWidget(i)) ui::UkonciEditorBunky(ed);
        if (U042.IsEmpty() && U042.state() == MemTable::State::Browse) {
            novyRadek();
            return true;
        }
        // On a stored line the remembered invoice number is cleared, so the number in the cell
        // differs from it when the column is left.
        if (U042.state() == MemTable::State::Browse && pole == QLatin1String("FAKTURA")) {
            U042.Edit();
            fa1_.clear();
        }
        if (U042.state() == MemTable::State::Browse) U042.Edit();
        // Cleared before the column is left, so that a target set for an earlier cell cannot send
        // the cursor away now. SloupecOpusten may set it anew.
        skokNa_.clear();
        SloupecOpusten(pole, k->modifiers() & Qt::ShiftModifier);
        // An empty or unknown target gives -1 and the normal path goes on. A jump skips the split
        // and the rate difference below, and it has to remember the symbol itself because it
        // bypasses the usual step to the next column.
        if (const int skok = skokNa_.isEmpty() ? -1 : ModelU042->columnOf(skokNa_); skok >= 0) {
            skokNa_.clear();
            DBGrid41->setCurrentIndex(ModelU042->index(i.row(), skok));
            if (ModelU042->fieldName(skok) == QLatin1String("VARSYM")) vs1_ = U042.TextPole(QStringLiteral("VARSYM")).trimmed();
            Soucty();
            return true;
        }
        // The split comes before the test for a rate difference. When it succeeds it has already
        // posted the line and placed the cursor on a new one, so nothing below may run.
        if (pole == QLatin1String("CASTKA") && TU001.JURozuctDP == 1 && RozuctujRadek()) return true;
        Soucty();
        // Leaving the column can move the focus to the invoice list. The line cursor then stays
        // where it is, and the user picks an invoice before going on.
        if (QApplication::focusWidget() == DBGrid42) return true;
        if (pole == QLatin1String("CASTKA") || pole == QLatin1String("CM") || pole == QLatin1String("KURZ")) {
            const penez::Radek r = penezd::RadekZBufferu(U042);
            if (r.kurz != Currency::fromInt(1) && !penez::KurzovyRozdil(r).isZero()) {
                ZauctujKurzovyRozdil();
                return true;
            }
        }
        if (i.column() + 1 < ModelU042->columnCount()) {
            DBGrid41->setCurrentIndex(ModelU042->index(i.row(), i.column() + 1));
            const QString dalsi = ModelU042->fieldName(i.column() + 1);
            if (dalsi == QLatin1String("FAKTURA")) fa1_ = U042.TextPole(dalsi).trimmed();
            if (dalsi == QLatin1String("VARSYM")) vs1_ = U042.TextPole(dalsi).trimmed();
        } else {
            // Whether this is the last line is decided before posting. On the last of three lines
            // (row 2, 3 >= 3) a new line opens; from row 0 the cursor goes to the first column of
            // row 1. The row is capped by the count read after posting.
            const bool posledni = i.row() + 1 >= U042.RecordCount();
            posliRadek();
            if (posledni) novyRadek();
            else DBGrid41->setCurrentIndex(ModelU042->index(std::min(i.row() + 1, U042.RecordCount() - 1), 0));
        }
        return true;
    }
    case Qt::Key_Insert:
        novyRadek();
        return true;
    case Qt::Key_F4: {
        // The value of the line above taken over into this line's column.
        if (k->modifiers() != Qt::NoModifier || !i.isValid() || i.row() == 0) return true;
        // The line number and the GUID belong to one line, so they are never copied from the line
        // above.
        if (pole == QLatin1String("RADEK") || pole == QLatin1String("GUID")) return true;
        const QVariant nad = U042.shownValueAt(i.row() - 1, U042.fieldIndex(pole));
        if (U042.state() == MemTable::State::Browse) U042.Edit();
        const QString ted = U042.TextPole(pole).trimmed();
        // A filled cell is overwritten only after a yes, an empty one at once. The copied value
        // then goes through SloupecOpusten as a typed one would.
        if (!ted.isEmpty() && !ui::Question(QString::fromUtf8("Přepsat hodnotu \"") + ted + QString::fromUtf8("\" ?"))) return true;
        U042.NastavPole(pole, nad);
        SloupecOpusten(pole, false);
        Soucty();
        return true;
    }
    case Qt::Key_Delete:
        if (k->modifiers() & Qt::ControlModifier) {
            // The line being typed is dropped; a stored line is deleted.
            const int radek = i.row();
            if (U042.state() != MemTable::State::Browse && U042.shownCurrentRow() == radek) {
                U042.Cancel();
            } else {
                // Another line may still be in edit, so it is posted before the record is changed.
                // The row is checked against the count after that, which also rules out -1, the
                // row of no current cell.
                posliRadek();
                if (radek >= 0 && radek < U042.RecordCount()) {
                    U042.setRecNo(radek + 1);
                    U042.Delete();
                }
            }
            Soucty();
            return true;
        }
        return false;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The line is posted before the grid moves; returning false leaves the move itself to the
        // grid.
        posliRadek();
        return false;
    default:
        // The sign takes only P and V.
        if (pole == QLatin1String("ZNAK") && !k->text().isEmpty() && k->text().at(0).isPrint()) {
            // The comparison ignores case, so "v" passes on to the grid as typed while "x" is
            // swallowed. Keys without printable text, such as the arrows, are not held back.
            const QString z = k->text().toUpper();
            if (z != QLatin1String("P") && z != QLatin1String("V")) return true;
        }
        return false;
    }
}

// Enter takes the listed invoice over into the line and Escape goes back to the lines without
// choosing; both work only during entry. F7 works at any time and goes by the sign of the current
// line, so with no line it opens the received invoice.
bool TFormU21::klavesaSeznamu(QKeyEvent* k)
{
    if (k->key() == Qt::Key_F7 && k->modifiers() == Qt::NoModifier) {
        // The listed invoice: an issued one for a receipt line, a received one otherwise.
        if (DatF.isActive() && !DatF.IsEmpty()) {
            const bool prijem = U042.isActive() && !U042.IsEmpty()
                                && U042.TextPole(QStringLiteral("ZNAK")).trimmed() == QLatin1String("P");
            UkazFakturu(prijem ? QStringLiteral("FV") : QStringLiteral("FP"), DatF.FieldByName(QStringLiteral("FAKTURA")).AsInt64());
        }
        return true;
    }
    if (!porizuje()) return false;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        VyberFakturu();
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        DBGrid41->setFocus();
        return true;
    }
    return false;
}

// The keys of the statement and of the range fields are tried first, then the head, the invoice
// panel and the two grids. What none of them uses goes to the base class.
bool TFormU21::eventFilter(QObject* o, QEvent* e)
{
    if (klavesaVykazu(o, e) || klavesaRozsahu(o, e)) return true;
    if (auto* le = qobject_cast<QLineEdit*>(o); le && le->parentWidget() == TabList2) {
        if (e->type() == QEvent::FocusIn) {
            // The field's text on entry is kept for comparison. The \x01 mark stands for an
            // account not yet chosen, and entering EditKod must not replace it, or the choice when
            // the lines are entered would not run.
            if (hodnotaPole_ != QStringLiteral("\x01") || le != EditKod) hodnotaPole_ = le->text();
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab) {
                // A refused value uses up the key, so the focus stays in the field.
                if (!hlavaOpustena(le)) return true;
                // The head leads to the lines after EditKontrStav, its last step. From EditKod it
                // goes there directly if the document already has lines; otherwise the next field
                // follows.
                if (le == EditKontrStav || (le == EditKod && !U042.IsEmpty())) DBGrid41->setFocus();
                else focusNextChild();
                return true;
            }
            if (k->key() == Qt::Key_Escape && le == EditKod && bF2 && U042.IsEmpty()) {
                TFormH90::btnZrusitClick(nullptr);
                return true;
            }
        }
    }
    if (auto* le = qobject_cast<QLineEdit*>(o); le && le->parentWidget() == PanelFaktury && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            EditFakturaExit(le);
            return true;
        }
    }
    if (o == DBGrid41 && e->type() == QEvent::ShortcutOverride && porizuje()
        && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2) {
        // Accepting the override makes Qt deliver F2 to the grid as an ordinary key press, where
        // it opens the cell, instead of running a shortcut bound to it.
        e->accept();
        return true;
    }
    if (o == DBGrid41 && e->type() == QEvent::FocusIn && porizuje() && bF2 && hodnotaPole_ == QStringLiteral("\x01")
        && !EditKod->text().trimmed().isEmpty()) {
        // The account typed and the lines entered by a click: chosen now.
        if (NastavUcetDokladu()) hodnotaPole_ = EditKod->text();
    }
    if (o == DBGrid41 && e->type() == QEvent::KeyPress) return klavesaRadku(static_cast<QKeyEvent*>(e));
    if (o == DBGrid42 && e->type() == QEvent::KeyPress) return klavesaSeznamu(static_cast<QKeyEvent*>(e));
    return TFormH90::eventFilter(o, e);
}
