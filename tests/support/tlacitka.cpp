/*
 * Goes through the buttons inside a window, sets aside those a user could not press and those that
 * open a menu or run an action, and lists the rest when Qt knows of no receiver for four of their
 * signals. The connections are read from the live objects, so the window must be wired up before
 * it is asked about.
 */
#include "support/tlacitka.h"
#include <QAbstractButton>
#include <QMetaMethod>
#include <QPushButton>
#include <QToolButton>

namespace testsupport {

namespace {

// Whether anything is connected to `signal` of `o`: QObject tells its own
// kind only, so the question is asked through a class of that kind.
class PripojeniSignalu : public QObject {
public:
    static bool pripojen(const QObject* o, const QMetaMethod& signal)
    {
        // isSignalConnected is protected in QObject; the cast only gives access to it, the class
        // having no data of its own.
        return static_cast<const PripojeniSignalu*>(o)->isSignalConnected(signal);
    }
};

} // namespace

QStringList TlacitkaBezPrace(const QWidget* okno)
{
    QStringList v;
    if (!okno) return v;
    const QMetaMethod signaly[] = {QMetaMethod::fromSignal(&QAbstractButton::clicked),
                                   QMetaMethod::fromSignal(&QAbstractButton::pressed),
                                   QMetaMethod::fromSignal(&QAbstractButton::released),
                                   QMetaMethod::fromSignal(&QAbstractButton::toggled)};
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
        const auto* p = qobject_cast<QPushButton*>(b);
        const auto* t = qobject_cast<QToolButton*>(b);
        // isVisibleTo leaves out whether the window itself is on screen, so a window not yet shown
        // can be asked about too.
        if ((!p && !t) || !b->isEnabled() || !b->isVisibleTo(okno)) continue;
        if ((p && p->menu()) || (t && (t->menu() || t->defaultAction()))) continue;
        bool pripojeno = false;
        for (const QMetaMethod& s : signaly) pripojeno = pripojeno || PripojeniSignalu::pripojen(b, s);
        if (!pripojeno) v << b->objectName() + QStringLiteral(" \"") + b->text() + QLatin1Char('"');
    }
    return v;
}

} // namespace testsupport
