#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include "addresses/formh32.h"
#include "shared/text/filtryklaves.h"
#include "shared/text/texts.h"

// The keys typed into the edits of the firm and of the event on the events page.

bool TFormH32::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == ComboZeme && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            k->modifiers() == Qt::NoModifier) {
            focusNextChild();   // the country is chosen; Enter moves on as in the edits
            return true;
        }
        auto* edit = qobject_cast<QLineEdit*>(o);
        if (edit && edit->property("poleAdresare").isValid() && klavesaVPoli(edit, static_cast<QKeyEvent*>(e)))
            return true;
    }
    return TFormH90::eventFilter(o, e);
}

bool TFormH32::klavesaVPoli(QLineEdit* edit, QKeyEvent* k)
{
    const Qt::KeyboardModifiers mod = k->modifiers() & ~Qt::KeypadModifier;
    const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mod == Qt::NoModifier;
    if (!enter && (k->text().size() != 1 || (mod & (Qt::ControlModifier | Qt::AltModifier)))) return false;
    if (!upravy() || edit->isReadOnly()) {
        if (!enter) return false;
        focusNextChild();
        return true;
    }
    const QString n = edit->property("poleAdresare").toString();
    const MemTable& t = edit->property("poleUdalosti").toBool() ? P034 : firma.H031;
    QChar c = enter ? QChar(u'\r') : k->text().at(0);
    // The birth date is typed on the number row, which the Czech layout gives as letters.
    if (n == QLatin1String("DATNAR") && !enter) c = PrevedZnakKlavesnice(c);
    const QChar puvodni = enter ? c : k->text().at(0);
    const QString pred = edit->text();
    if (t.hasField(n)) FiltrujPodleTypu(edit, t.FieldByName(n).type(), c);
    if (enter) {
        // Enter moves on (a date completed first, and only when it is one).
        if (c == QLatin1Char('\r')) {
            // A completed date goes into the record as typing would have put it.
            if (edit->text() != pred) {
                edit->setModified(true);
                emit edit->textEdited(edit->text());
            }
            focusNextChild();
        }
        return true;
    }
    return VlozFiltrovanyZnak(edit, puvodni, c);
}
