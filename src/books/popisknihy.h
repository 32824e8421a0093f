#pragma once
// One descriptor per book (or other window the menu opens by its class): its
// window class, its table, the menu command that opens it, its caption, its
// opener and its rules. Each module registers the descriptors of its books at
// start-up; the registration hands the opener to the openings by class (menu,
// reopening, jump from a row) and the rules to the book base, and the main
// window gives every menu command a descriptor names the command that opens
// its book.
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>
#include "books/pravidlaknih.h"
#include "shared/context/seznamoken.h"
#include "shared/startup/formh02_knihy.h"

struct TPopisKnihy {
    QString trida;          // window class, "TFormU11"
    QString tabulka;        // the book's table (its code); empty for a window without one
    QString prikaz;         // the menu command that opens it, "mnuUcDenik"; empty when the menu has none
    QString titulek;        // caption of the window, its menu item in "Okno" and its button
    OtevreniKnihy otevri;   // makes the window or brings it to the front, positioned on the keys given
    // The rules of the book's tables, registered with the book base.
    std::vector<std::pair<QString, TPravidlaKnihy>> pravidla = {};
    // Further registrations the book needs (code-list tabs and checks, document
    // links and the like), run with the descriptor's registration.
    std::function<void()> dalsiPravidla = {};
    // What the menu command does when it does more than open the book with its
    // caption (a command that chooses between books); empty: it opens the book.
    std::function<void()> zMenu = {};
};

// Registers the descriptor, replacing one of the same class (registering
// again is harmless): its opener, its table rules and its further rules.
void RegistrujPopisKnihy(TPopisKnihy popis);
// Takes the descriptor and its opener away (its table rules stay).
void OdeberPopisKnihy(const QString& trida);
// The descriptor of the class, or of the menu command; nullptr when none. The
// pointer is valid until descriptors are registered or taken away.
const TPopisKnihy* PopisKnihy(const QString& trida);
const TPopisKnihy* PopisKnihyPrikazu(const QString& prikaz);
// The menu commands of the descriptors, in the order they were registered.
QStringList PrikazyKnih();
// Runs the menu command of a descriptor: its own command, or the opening of
// its book with its caption. False when no descriptor names the command.
bool SpustPrikazKnihy(const QString& prikaz);

// Registers a window the menu opens without keys (a modal dialog, a settings
// window): its opener and its menu command both run `otevri`.
void RegistrujOknoBezKlicu(const QString& trida, const QString& prikaz, const QString& titulek,
                           std::function<void()> otevri);

// The opener of a window without keys (a code-list window).
template <class T>
OtevreniKnihy OtevreniOknaTridy()
{
    return [](const QString& aText, const QString&, const QString&, const QString&) { OtevriOkno<T>(aText); };
}
