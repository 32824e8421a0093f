// The main window's keys and mouse, seen before the widget that has the focus:
// the Ctrl+Alt letters and other shortcuts of the whole program, the time of
// the user's last action, and the mouse wheel turned into arrow keys.
#include "shell/formh01.h"
#include "admin/formh21.h"
#include "shared/startup/formh02.h"
#include "shared/context/seznamoken.h"
#include "shell/menuh01.h"
#include "books/dotazyoknem.h"
#include "documents/formhd9.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QWheelEvent>
#include <cstdlib>
#include "platform/programtime.h"

// ================================================================ keys and the wheel

bool TFormH01::eventFilter(QObject* o, QEvent* e)
{
    // Any input counts against the idle time of the automatic logout.
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        if (FormH02 && o->isWidgetType()) FormH02->ZaznamenejVstup();
        break;
    default:
        break;
    }
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) break;
        // A key event the focused widget leaves travels up to its parents as the
        // same event; act on its first delivery only.
        const bool predava = e == posledniKlavesa_ && posledniPrijemce_ && w != posledniPrijemce_
                             && w->isAncestorOf(posledniPrijemce_);
        posledniKlavesa_ = e;
        posledniPrijemce_ = w;
        if (predava) break;
        auto* k = static_cast<QKeyEvent*>(e);
        if (e->type() == QEvent::KeyPress) {
            PosledniKlavesaStisknuta = k->key();
            if (w->window() != this) break;
            const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mods == Qt::ControlModifier) {
                QChar ch(10);
                FormKeyPress(ch);
            } else if (k->key() == Qt::Key_O && mods == Qt::ControlModifier) {
                QChar ch(15);
                if (FormKeyPress(ch)) return true;
            }
        } else {
            PosledniKlavesaPustena = k->key();
            CasPosledniAkce = programtime::now();
            if (w->window() == this && !k->isAutoRepeat() && FormKeyUp(k->key(), k->modifiers())) return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && qobject_cast<QWidget*>(o))
            CasPosledniAkce = programtime::now();
        break;
    case QEvent::Wheel:
        if (kolecko(o, e)) return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(o, e);
}

bool TFormH01::FormKeyUp(int key, Qt::KeyboardModifiers mods)
{
    mods &= ~Qt::KeypadModifier;
    if (key == Qt::Key_F5 && mods == Qt::ControlModifier) {
        // The calculator beside the control being filled, which takes its result.
        TDotazyOknem dotazy;
        Kalkulacka(QApplication::focusWidget(), dotazy);
        return true;
    }
    if (mods == (Qt::ControlModifier | Qt::AltModifier) && QGuiApplication::mouseButtons() == Qt::NoButton
        && key >= Qt::Key_A && key <= Qt::Key_Z) {
        const char* polozka = PolozkaCtrlAlt(char(key));
        if (!polozka) return false;
        SpustPolozku(QString::fromLatin1(polozka));   // a disabled item takes the key and does nothing
        return true;
    }
    if (key == Qt::Key_T && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // The phone-exchange link's view; without an exchange (TelU_host) there is none.
        ZobrazSpojeniUstredny();
        return true;
    }
    return false;
}

bool TFormH01::FormKeyPress(QChar& ch)
{
    if (ch.unicode() == 10) {
        // Ctrl+Enter reaches the character handler of the module window shown.
        for (int i = 0; i < plocha_->count(); ++i) {
            QWidget* w = plocha_->widget(i);
            if (w->isVisible())
                if (auto* m = dynamic_cast<OknoModulu*>(w)) m->FormKeyPress(ch);
        }
        return false;
    }
    if (ch.unicode() == 15) {
        // Ctrl+O opens the cash drawer; the drawer routine comes with the stock
        // services. The character is taken either way.
        return true;
    }
    return false;
}

bool TFormH01::kolecko(QObject* o, QEvent* e)
{
    if (!KoleckoNaSipky || NahledOtevren) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this) return false;
    auto* we = static_cast<QWheelEvent*>(e);
    const int dy = we->angleDelta().y();
    if (dy == 0) return false;
    // One arrow key per notch (120); finer wheels add up to a notch.
    if ((koleckoZbytek_ > 0) != (dy > 0)) koleckoZbytek_ = 0;
    koleckoZbytek_ += dy;
    QWidget* cil = QApplication::focusWidget();
    while (std::abs(koleckoZbytek_) >= 120) {
        const int key = koleckoZbytek_ > 0 ? Qt::Key_Up : Qt::Key_Down;
        koleckoZbytek_ -= koleckoZbytek_ > 0 ? 120 : -120;
        if (cil) {
            QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(cil, &k);
        } else {
            PosledniKlavesaStisknuta = key;
        }
    }
    return true;
}
