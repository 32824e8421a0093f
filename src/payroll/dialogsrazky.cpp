#include "payroll/dialogsrazky.h"
#include <QKeyEvent>
#include <QLineEdit>
#include "platform/format.h"
#include "shared/text/filtryklaves.h"

namespace {

const QString BarvaVstupu = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // sky blue

} // namespace

void TDialogSrazky::PoleVstupu(QLineEdit* e, bool celeCislo)
{
    celeCislo_.insert(e, celeCislo);
    e->installEventFilter(this);
}

bool TDialogSrazky::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (!edit || !celeCislo_.contains(edit)) return QDialog::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::FocusIn:
        edit->setStyleSheet(BarvaVstupu);
        break;
    case QEvent::FocusOut:
        PoOpusteniPole();
        edit->setStyleSheet(QString());
        break;
    case QEvent::KeyPress: {
        const KlavesaEditu v = ZpracujKlavesu(edit, static_cast<QKeyEvent*>(e), [&](QChar& c) {
            FiltrujPodleTypu(edit, celeCislo_.value(edit) ? MemFieldType::Integer : MemFieldType::Currency, c);
        });
        if (v == KlavesaEditu::Dalsi) focusNextChild();
        if (v != KlavesaEditu::Nezpracovana) return true;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

QString TDialogSrazky::Castka(Currency c) { return format::currToStrF(c, format::FloatFormat::Fixed, 18, 2); }

Currency TDialogSrazky::CtiCastku(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    t.remove(QChar(0x00A0));
    const auto c = Currency::parse(t);
    return c ? *c : Currency();
}
