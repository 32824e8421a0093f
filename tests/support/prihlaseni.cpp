#include "support/prihlaseni.h"
#include "shell/formhd1.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace testsupport {

Prihlaseni::Prihlaseni(QStringList hesla)
{
    skript_.jinak([hesla, this](QWidget* w) {
        auto* d = qobject_cast<QDialog*>(w);
        auto* hd1 = qobject_cast<TFormHD1*>(w);
        if (!hd1) {
            if (d) d->reject();
            return;
        }
        nabidnuto = hd1->ComboBox1->currentText();
        for (const QString& h : hesla) {
            hd1->EditHeslo->setText(h);
            hd1->btnLogin->click();
            if (!hd1->isVisible()) return;
        }
        hd1->reject();
    });
}

} // namespace testsupport
