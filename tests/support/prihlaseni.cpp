#include "support/prihlaseni.h"
#include "shell/formhd1.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace testsupport {

Prihlaseni::Prihlaseni(QStringList hesla)
{
    NastavSpousteniDialogu([hesla, this](QDialog& d) {
        auto* hd1 = qobject_cast<TFormHD1*>(&d);
        if (!hd1) return int(QDialog::Rejected);
        nabidnuto = hd1->ComboBox1->currentText();
        for (const QString& h : hesla) {
            if (d.result() != 0) break;
            hd1->EditHeslo->setText(h);
            hd1->btnLogin->click();
            if (d.result() != 0) return d.result();
        }
        return d.result() ? d.result() : int(QDialog::Rejected);
    });
}

Prihlaseni::~Prihlaseni() { NastavSpousteniDialogu({}); }

} // namespace testsupport
