#pragma once
// The user guide as the tests read it: the pages docs/*.md of the checkout and
// the menu paths written on them ("Účetnictví → Faktury vystavené"), compared
// with the main window's menu as the running program builds it.
#include <QString>
#include <QStringList>

class TFormH01;

namespace prirucka {

// A menu text as the user reads it: the accelerator's "&" left out ("&&" is a
// plain "&"), runs of blanks one space.
QString TextPolozky(const QString& text);

// Every command of the main window's menu bar as its path, "Správce → Firmy"
// (submenus deeper: "A → B → C"). The hidden top menus are left out (they
// stay hidden in every installation); items an installation option hides
// are in. The window menu's entries of the open windows are left out: they
// are the windows' titles, not commands.
QStringList PrikazyMenu(const TFormH01& h01);

// The text of the guide's pages (docs/*.md under `slozka`), each page's
// blanks and line breaks as single spaces.
QStringList StrankyPrirucky(const QString& slozka);

// Whether `cesta` stands on `stranka` as a whole: not only as the start of a
// longer name ("Sklady → Položky" is not named by "Sklady → Položkyx").
bool Jmenuje(const QString& stranka, const QString& cesta);

// The guide's folder in the checkout.
QString SlozkaPrirucky();

} // namespace prirucka
