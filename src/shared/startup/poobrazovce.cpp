#include "shared/startup/poobrazovce.h"
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

// A widget's repaint is a queued event of low priority; an event of the same
// priority queued after it is delivered after it. A zero timer would run first
// and hold the paint back.
class OdlozenaPrace : public QObject {
public:
    OdlozenaPrace(QObject* kontext, std::function<void()> prace)
        : kontext_(kontext), maKontext_(kontext != nullptr), prace_(std::move(prace))
    {
    }

    static QEvent::Type typ()
    {
        static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
        return t;
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != typ()) return QObject::event(e);
        // The helper goes once its work has run, also when the work throws.
        deleteLater();
        if (prace_ && (!maKontext_ || kontext_)) prace_();
        return true;
    }

private:
    QPointer<QObject> kontext_;
    bool maKontext_;
    std::function<void()> prace_;
};

} // namespace

void PoPrvniObrazovce(QObject* kontext, std::function<void()> prace)
{
    auto* p = new OdlozenaPrace(kontext, std::move(prace));
    QCoreApplication::postEvent(p, new QEvent(OdlozenaPrace::typ()), Qt::LowEventPriority);
}
