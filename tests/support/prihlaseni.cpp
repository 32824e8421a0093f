#include "support/prihlaseni.h"
#include "shell/formhd1.h"
#include "shared/text/tajemstvi.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace testsupport {

Prihlaseni::Prihlaseni(QStringList hesla)
{
    // An installation whose first login has replaced the initial password
    // takes the one given for it then.
    if (hesla.contains(PocatecniHesloSpravce(), Qt::CaseInsensitive)) hesla << kNoveHesloSpravce;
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
            // The initial password of a fresh installation asks for a new one.
            if (hd1->zmenaVynucena) {
                zmenenoNa = kNoveHesloSpravce;
                for (QLineEdit* e : {hd1->Edit1, hd1->Edit2}) e->setText(kNoveHesloSpravce);
                hd1->btnUlozitZmenu->click();
                if (!hd1->isVisible()) return;
            }
        }
        hd1->reject();
    });
}

} // namespace testsupport
