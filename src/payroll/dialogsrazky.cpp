/*
 * Builds the labelled fields of a deduction dialog and watches the editable ones through one event
 * filter. PridejPole registers each such field in celeCislo_, and the filter uses that entry to
 * choose the key rules, to colour the field and to call the derived dialog's PoOpusteniPole when
 * the focus leaves.
 */
#include "payroll/dialogsrazky.h"
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include "platform/format.h"
#include "shared/text/filtryklaves.h"

namespace {

const QString BarvaVstupu = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // sky blue

} // namespace

QLineEdit* TDialogSrazky::PridejPole(QGridLayout* m, int& radek, const char* jmeno, const QString& popis, int typ)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(jmeno));
    m->addWidget(new QLabel(popis, this), radek, 0);
    m->addWidget(e, radek, 1);
    ++radek;
    if (typ == 0) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    } else {
        // The stored flag is true for a whole number and false for an amount; being in the hash at
        // all is what makes eventFilter treat the field as its own.
        celeCislo_.insert(e, typ == 1);
        e->installEventFilter(this);
    }
    return e;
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
        // Runs whenever the focus leaves, even if the text did not change, so the derived
        // calculation must bear repeating.
        PoOpusteniPole();
        edit->setStyleSheet(QString());
        break;
    case QEvent::KeyPress: {
        const KlavesaEditu v = ZpracujKlavesu(edit, static_cast<QKeyEvent*>(e), [&](QChar& c) {
            FiltrujPodleTypu(edit, celeCislo_.value(edit) ? MemFieldType::Integer : MemFieldType::Currency, c);
        });
        if (v == KlavesaEditu::Dalsi) focusNextChild();
        // A key already dealt with stops here; passed on, the edit or the dialog would act on it a
        // second time.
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

int TDialogSrazky::CtiCislo(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    t.remove(QLatin1Char(' '));
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n : 0;
}
