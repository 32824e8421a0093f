#pragma once
// Logs in at the start-up as a user does: types each password in turn into
// the login dialog for the user it offers and presses the button, until one
// is taken; cancels the dialog when none is. Answers every login dialog while
// alive, and cancels any other dialog; neither needs to show.
#include <QString>
#include <QStringList>
#include "support/modalni.h"

namespace testsupport {

class Prihlaseni {
public:
    explicit Prihlaseni(QStringList hesla);
    QString nabidnuto;   // the user the dialog offered

private:
    ModalniSkript skript_;
};

} // namespace testsupport
