#pragma once
// The main-menu commands that the address book brings. The main window passes
// its routine that sets a menu item's command.
#include <QString>
#include <functional>

void RegistrujPrikazyAdresare(const std::function<void(const QString&, std::function<void()>)>& nastavPrikaz);
