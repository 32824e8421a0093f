// The keys of the page: F9, Ctrl+Enter and Esc of the prior-year typing, Enter
// in the grids and the range edits, the check of the periods on leaving them.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include "accounting/filtryrozboru.h"
#include "accounting/formu11_vykazy.h"
#include "platform/ui.h"
#include "shared/records/tu001.h"
#include "shared/text/filtryklaves.h"

// Connects keys and focus changes to the page's actions. The prior-year grid's F9, Escape and
// Ctrl+Enter pass through the event filter into the key handler, so both ways in end at the same
// three methods, and the last two keys count only while opravaMinulych_ is set. For the range
// edits the filter moves on with Enter, screens typed characters and corrects a period when its
// edit is left. kontroluji_ marks a period check in progress.
void TStrankaVykazu::keyPressEvent(QKeyEvent* e)
{
    const auto m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (PageControlA91 && PageControlA91->currentIndex() == 2) {
        if (e->key() == Qt::Key_F9 && m == Qt::NoModifier) {
            OpravitMinule();
            return;
        }
        if (opravaMinulych_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && m == Qt::ControlModifier) {
            ZapsatMinule();
            return;
        }
        if (opravaMinulych_ && e->key() == Qt::Key_Escape && m == Qt::NoModifier) {
            ZrusitMinule();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

bool TStrankaVykazu::eventFilter(QObject* o, QEvent* e)
{
    // Keys of a cell editor pass through the grid too; the editor handles its own.
    if (o == CRDBGridA93 && e->type() == QEvent::KeyPress && QApplication::focusWidget() == CRDBGridA93) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Only Shift, Ctrl and Alt are compared, so Enter on the numeric keypad, which carries its
        // own modifier flag, still counts as unmodified.
        const auto m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && m == Qt::NoModifier) {
            dalsiRadek(CRDBGridA93);
            return true;
        }
        if ((k->key() == Qt::Key_F9 && m == Qt::NoModifier) ||
            (opravaMinulych_ && k->key() == Qt::Key_Escape && m == Qt::NoModifier) ||
            (opravaMinulych_ && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && m == Qt::ControlModifier)) {
            // Called directly and then consumed, so the grid does not act on the key too.
            keyPressEvent(k);
            return true;
        }
    }
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (!edit) return QWidget::eventFilter(o, e);
    const bool obdobi = edit == DBEditA91 || edit == DBEditA92;
    switch (e->type()) {
    case QEvent::FocusIn:
        edit->setStyleSheet(QStringLiteral("background: #A6CAF0;"));
        break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        if (!k->text().isEmpty() && !obdobi) {
            QChar c = k->text().at(0);
            FiltrujDatum(edit, c);
            if (c.isNull()) return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        const auto duvod = static_cast<QFocusEvent*>(e)->reason();
        // A message box of the check itself takes the focus: no second check.
        if (kontroluji_ || duvod == Qt::ActiveWindowFocusReason || duvod == Qt::PopupFocusReason) break;
        edit->setStyleSheet(QString());
        if (!obdobi) break;
        // Without a current period the first month of the year is passed: year 2024 gives 2024 *
        // 100 + 1 = 202401.
        const auto k = filtryrozboru::ZkontrolujObdobi(edit->text(), edit == DBEditA91, TU001.Rok,
                                                        TU001.Obdobi > 0 ? TU001.Obdobi : TU001.Rok * 100 + 1);
        if (k.zpravy.isEmpty()) break;
        // Set before the first message and cleared after the text is replaced, so a FocusOut
        // arriving meanwhile stops at the test above.
        kontroluji_ = true;
        for (const QString& z : k.zpravy) ui::ShowMessage(z);
        edit->setText(QString::number(k.hodnota));
        kontroluji_ = false;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}
