#pragma once
// Logs in at the start-up as a user does: types each password in turn into
// the login dialog for the user it offers and presses the button, until one
// is taken; cancels the dialog when none is. Answers every login dialog while
// alive, and cancels any other dialog; neither needs to show. A login with the
// initial password of a fresh installation, which asks for a new one, is
// answered with `kNoveHesloSpravce`, and the initial password, when given, is
// followed by that one.
#include <QString>
#include <QStringList>
#include "support/modalni.h"

namespace testsupport {

inline const QString kNoveHesloSpravce = QStringLiteral("SPRAVCE-TESTU-1");

class Prihlaseni {
public:
    explicit Prihlaseni(QStringList hesla);
    QString nabidnuto;   // the user the dialog offered
    QString zmenenoNa;   // the new password typed when one was asked for

private:
    ModalniSkript skript_;
};

} // namespace testsupport
