#pragma once
// Logs in at the start-up as a user does: types each password in turn into
// the login dialog for the user it offers and presses the button, until one
// is taken. Installed for the lifetime of the object.
#include <QString>
#include <QStringList>

namespace testsupport {

class Prihlaseni {
public:
    explicit Prihlaseni(QStringList hesla);
    ~Prihlaseni();
    Prihlaseni(const Prihlaseni&) = delete;
    Prihlaseni& operator=(const Prihlaseni&) = delete;
    QString nabidnuto;   // the user the dialog offered
};

} // namespace testsupport
