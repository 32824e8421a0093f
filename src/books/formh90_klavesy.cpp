// The keys of a book window: the function keys run the book's commands, the
// arrows and Insert move and mark in the list, Esc and Tab move between the
// list, the detail variant and the detail page; the action menu.
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include "books/formh90.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/hlavniokno.h"

void TFormH90::btnCF8Click(QObject*)
{
    if (MenuF8->isEmpty()) return;
    QPoint p = mapToGlobal(QPoint(width() / 2 - 50, 140));
    if (QWidget* w = hlavniOkno() ? hlavniOkno()->okno() : nullptr)
        p = QPoint(w->geometry().left() + w->width() / 2 - 50, w->geometry().top() + 140);
    MenuF8->popup(p);
}

bool TFormH90::KlavesaKnihy(int klavesa, Qt::KeyboardModifiers modifikatory)
{
    const auto m = modifikatory & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool zadny = m == Qt::NoModifier;
    const bool ctrl = m == Qt::ControlModifier;
    const bool shift = m == Qt::ShiftModifier;
    const bool prohlizeni = !bF2 && !bF9;
    const int stranka = PageControl1->currentIndex();
    switch (klavesa) {
    case Qt::Key_F2:
        if (btnNova->isEnabled()) {
            btnNovaClick(nullptr);
            return true;
        }
        if (ctrl && prohlizeni) {
            btnObnovitClick(nullptr);
            return true;
        }
        return false;
    case Qt::Key_F3:
        if (zadny && (prohlizeni || stranka > 1)) {
            if (btnF3->isEnabled()) btnF3Click(nullptr);
            return true;
        }
        if (ctrl && prohlizeni) {
            UkazPanelF(QString());
            return true;
        }
        if (shift) {
            if (btnSF3->isEnabled()) btnSF3Click(nullptr);
            return true;
        }
        return false;
    case Qt::Key_F:
        if (ctrl && prohlizeni) {
            UkazPanelF(QString());
            return true;
        }
        return false;
    case Qt::Key_F4:
        if (zadny && prohlizeni) {
            if (btnF4->isEnabled()) btnF4Click(nullptr);
            return true;
        }
        return false;
    case Qt::Key_F5:
        if (zadny && prohlizeni) {
            if (btnF5->isEnabled()) btnF5Click(nullptr);
            return true;
        }
        if (shift && prohlizeni) {
            RadioGroup1Click(zobrazit() == 1 ? 0 : 1);
            return true;
        }
        return false;
    case Qt::Key_F6:
        if (zadny) {
            if (btnF6->isEnabled()) btnF6Click(nullptr);
            return true;
        }
        return false;
    case Qt::Key_F8:
        if (ctrl) {
            btnCF8Click(nullptr);
            return true;
        }
        return false;
    case Qt::Key_F9:
        if (zadny) {
            if (btnOpravit->isEnabled()) btnOpravitClick(nullptr);
            return true;
        }
        if (shift && PanelH32 && PanelH32->isVisible()) {
            OpravyStromu();
            return true;
        }
        return false;
    case Qt::Key_Return: case Qt::Key_Enter:
        if (ctrl && btnZapsat->isEnabled()) {
            QChar c(10);
            FormKeyPress(c);
            return true;
        }
        return false;
    case Qt::Key_Delete:
        if (shift && prohlizeni && btnZrusit->isEnabled()) {
            btnZrusitClick(nullptr);
            return true;
        }
        return false;
    case Qt::Key_End:
        if (m == (Qt::ControlModifier | Qt::ShiftModifier) && !prohlizeni) {
            if (ui::Question(QStringLiteral("Opravdu zrušit zápis ?"))) btnZrusitClick(nullptr);
            return true;
        }
        return false;
    case Qt::Key_F12:
        if (modifikatory & Qt::ControlModifier) {
            const int n = PageControl1->count();
            if (n > 0) {
                const int k = (modifikatory & Qt::ShiftModifier) ? (stranka + n - 1) % n : (stranka + 1) % n;
                PageControl1->setCurrentIndex(k);
            }
            return true;
        }
        return false;
    case Qt::Key_Escape:
        if (zadny && prohlizeni) {
            if (stranka != 0) PageControl1->setCurrentIndex(0);
            else if (seznamGrid == 2) DBGrid1->setFocus();
            return true;
        }
        return false;
    case Qt::Key_PageUp: case Qt::Key_PageDown:
        // The detail follows the list's row.
        if (shift && prohlizeni && stranka == 1) {
            if (klavesa == Qt::Key_PageUp) pFIBDataSet1->Prior();
            else pFIBDataSet1->Next();
            return true;
        }
        return false;
    default: return false;
    }
}

void TFormH90::keyPressEvent(QKeyEvent* e)
{
    if (KlavesaKnihy(e->key(), e->modifiers())) return;
    OknoModulu::keyPressEvent(e);
}
