#pragma once
// What the value picker needs to know of a module's list, kept by list code.
// Each module registers its own lists at start-up; the picker itself names no
// module table. A code without an entry is shown as "SELECT * FROM <code>".
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class TFormC01;

struct TSeznamVyberu {
    QString titulek = {};    // the picker's caption
    QString dotaz = {};      // the default query, used when the caller gives none
    bool vzdyFiltr = false;  // the list is always a filtered one
    // The entry stands for every code that begins with its own (variants of the list).
    bool predpona = false;
    // The list's own preparation from the caller's query kind (c01dotaz): sets
    // the final query, its parameters and the filtered flag. Caption and the
    // flags above are applied before it; the default query is not.
    std::function<void(TFormC01& c01)> priprav = {};
    // The column layout variant of the list's table (empty: the plain layout).
    QString varianta = {};
    // The search as the user types looks for the text inside the key column,
    // and a number or a name when the key column is the firm number.
    bool hledaniFirem = false;
    // The search as the user types looks for a number in the key column, else
    // for the text inside the name (NAZEV) or the second name (NAZEVZAK).
    bool hledaniCislaNazvu = false;
    // A corrected or added row whose column is empty is refused silently
    // (looked up by the list's table, the first four characters of its code).
    QString povinnePole = {};
    // Shift+F3: the query (without its order) of the typed text, filling the
    // picker's parameters; empty: the list is opened again as it was.
    std::function<QString(TFormC01& c01, const QString& text)> dotazShiftF3 = {};
    // When the list opened for a check is empty: a query offering the whole
    // list instead (the picker's parameters are cleared), or empty for none.
    std::function<QString(const QString& otevreny, const QString& dotaz)> nahradniDotaz = {};
    // "Doplň (F8)" adds a row whose key is the typed text ...
    bool doplnovani = false;
    // ... taking column `prevzatePole` over from the row the list stood on,
    QString prevzatePole = {};
    // the typed text into these columns as well, and emptying these.
    QStringList textDoPoli = {};
    QStringList prazdnaPole = {};
};

// Gives the list code its picker rules, replacing any it had.
void RegistrujSeznamVyberu(const QString& kod, TSeznamVyberu seznam);
// The rules of the code (case-sensitive): its own entry, else an entry standing for a code
// it begins with; nullptr when no module registered one.
const TSeznamVyberu* SeznamVyberu(const QString& kod);

// A field of the query dialog (F5) whose "+" picks its value from a list
// instead of typing the sign: the field's upper-cased name and the list code.
void RegistrujSeznamPole(const QString& pole, const QString& seznam);
// The list of the field (upper-cased name), or empty when none was registered.
QString SeznamPole(const QString& pole);
