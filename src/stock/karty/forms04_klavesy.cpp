// The stock card dialog's keys: the function keys of its commands, the
// warehouse switch of the movements, the reservations, the supplier data and
// Esc; the dialog sees them before its fields do.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include "books/dotazyoknem.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "stock/forms01.h"
#include "stock/karty/forms04.h"
#include "stock/karty/framesf2.h"
#include "stock/polozky/forms11.h"
#include "stock/sluzby/ceny.h"
#include "stock/sluzby/rezervace.h"

// Serves keys delivered to the dialog itself, which eventFilter leaves alone; what klavesa does
// not take goes on to QDialog.
void TFormS04::keyPressEvent(QKeyEvent* e)
{
    if (!klavesa(e)) QDialog::keyPressEvent(e);
}

// A key that no widget accepts travels up through the parents and passes this filter again at each
// of them. The branches of klavesa that return false must therefore have no effect of their own.
bool TFormS04::eventFilter(QObject* o, QEvent* e)
{
    // the dialog previews the keys of its own widgets (not of a dialog it opened)
    if (e->type() == QEvent::KeyPress && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        if (w != this && isAncestorOf(w) && w->window() == this && klavesa(static_cast<QKeyEvent*>(e))) return true;
    }
    return QDialog::eventFilter(o, e);
}

// Returns true when the key was used up, which stops it from reaching the focused field.
bool TFormS04::klavesa(QKeyEvent* e)
{
    // Other modifiers, such as that of the numeric keypad, are masked out. The comparisons below
    // want an exact match, so Ctrl+Shift+F6 fits none of them.
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int k = e->key();
    const QString cislo = FrameSF2->Cislo();
    if (m == Qt::NoModifier) {
        switch (k) {
        // Goes through done(2), so Esc stores the window size too.
        case Qt::Key_Escape: reject(); return true;
        case Qt::Key_F6: btnTiskKartyClick(); return true;
        case Qt::Key_F7: btnTiskDokClick(); return true;
        case Qt::Key_F8: FrameSF2->PrepniPohyby(); return true;
        case Qt::Key_F12: btnDostupnostClick(); return true;
        case Qt::Key_F9:
            if (sluzbyKartyS04().opravyDodavatelu) {
                const auto t = [this](const char* n) {
                    return FrameSF2->DatS11C.isActive() && !FrameSF2->DatS11C.IsEmpty()
                               ? FrameSF2->DatS11C.FieldByName(QLatin1String(n)).AsString()
                               : QString();
                };
                sluzbyKartyS04().opravyDodavatelu(cislo, t("NAZEV"), t("POPIS"));
                // The offers are read again because the supplier dialog may have changed them.
                FrameSF2->ObnovDodCeny();
                vratFokus();
            } else {
                pozdeji(QStringLiteral("Okno dodavatelských cen"));
            }
            return true;
        case Qt::Key_C:
            // the price information of a tyre (the order quantities take digits only)
            if (Volby.ObchodPneu) {
                TDotazyOknem dotazy;
                stock::UkazInfoCeny(cislo, dotazy);
                return true;
            }
            // Outside the tyre trade the letter is left to the focused field.
            return false;
        default: return false;
        }
    }
    if (m == Qt::ShiftModifier) {
        switch (k) {
        case Qt::Key_F6:
            // The same transcript as plain F6, but without the options dialog: the last argument
            // is false.
            if (sluzbyKartyS04().opisKarty) sluzbyKartyS04().opisKarty(TiskNahled, FrameSF2->Sklad(), cislo, false);
            else opisKarty(false);
            return true;
        case Qt::Key_F8: {
            // The reservation gets the card's texts as the frame holds them, empty when no card is
            // open.
            const auto t = [this](const char* n) {
                return FrameSF2->DatS11C.isActive() && !FrameSF2->DatS11C.IsEmpty()
                           ? FrameSF2->DatS11C.FieldByName(QLatin1String(n)).AsString()
                           : QString();
            };
            int eb = 12;
            TS003Rec s003{};
            TDotazyOknem dotazy;
            stock::RezervaceZbozi(eb, FrameSF2->Sklad(), cislo, t("NAZEV"), t("POPIS"), t("MJ"), QString(), s003, dotazy);
            vratFokus();
            return true;
        }
        case Qt::Key_F9: btnUkazPolClick(); return true;
        default: return false;
        }
    }
    // A second key for the command of plain F12.
    if (m == Qt::AltModifier && k == Qt::Key_F7) {
        btnDostupnostClick();
        return true;
    }
    if (m == Qt::AltModifier && k == Qt::Key_F8) {
        btnStavClick();
        return true;
    }
    if (m == Qt::ControlModifier && k == Qt::Key_F5) {
        // The calculator gets the widget that has the focus at this moment. The dialog's buttons
        // take no focus, so using them before does not change which field that is.
        if (sluzbyKartyS04().kalkulacka) sluzbyKartyS04().kalkulacka(QApplication::focusWidget());
        else pozdeji(QStringLiteral("Kalkulačka"));
        return true;
    }
    // Keys not named above continue on their normal way, to the field or to QDialog.
    return false;
}
