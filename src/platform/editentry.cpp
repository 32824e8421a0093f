#include "platform/editentry.h"
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

class SelectOnEntry : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::FocusIn) return false;
        auto* edit = qobject_cast<QLineEdit*>(o);
        if (!edit || static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason) return false;
        // The click that gave the focus places the cursor after this event; select once it has.
        QTimer::singleShot(0, edit, [p = QPointer<QLineEdit>(edit)] {
            if (p && p->hasFocus()) p->selectAll();
        });
        return false;
    }
};

} // namespace

void installSelectOnEntry()
{
    static QPointer<SelectOnEntry> filter;
    if (filter || !qApp) return;
    filter = new SelectOnEntry(qApp);
    qApp->installEventFilter(filter);
}
