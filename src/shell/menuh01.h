#pragma once
// The main menu as a table: every top-level menu with its items, their
// component names, captions and rights codes. The main window builds its menu
// bar from it; the rights routine, the keyboard shortcuts, the hot keys and the
// reopening of books find items through the component names.
#include <QString>
#include <span>

struct PolozkaMenuH01 {
    // Component name ("mnuUzivatele"); for a separator "-", or a name of its
    // own when something hides it later.
    const char* nazev;
    const char* titulek;      // caption, "&" marks the access letter
    int kod = 0;              // two-digit rights code within the menu's group; 0 = none
    bool skryta = false;      // hidden in the form
    bool separator = false;
};

struct HlavniMenuH01 {
    const char* nazev;        // "mnuSoubor"
    const char* titulek;      // "Správ&ce"
    int tag;                  // 100..800 for the menus with rights; 0 otherwise
    const char* skupina;      // rights group "SOUB" …; empty when none
    bool skryte;              // hidden at creation
    std::span<const PolozkaMenuH01> polozky;
};

// The menus in the order of the menu bar, "Okno" (built at run time) included with no items.
std::span<const HlavniMenuH01> TabulkaMenuH01();

// Shortcut tables: the item a key or a hot-key identifier runs; nullptr when none.
const char* PolozkaCtrlAlt(char pismeno);          // Ctrl+Alt + letter (upper case)
const char* PolozkaHorkeKlavesy(int identifikator); // identifiers 101 to 113
// The item that reopens a book left open, by the book's table code ("H023"); nullptr when none.
const char* PolozkaKnihy(const QString& kod);
