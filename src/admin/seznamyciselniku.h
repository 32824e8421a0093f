#pragma once
// A code-list window whose lists are written as a table of buttons: object
// name, table, caption of the button, name of the list and the key columns it
// is sorted and searched by. The first row is the base's button btn11.
#include <cstddef>
#include "books/formhc0.h"

struct SeznamCiselniku {
    const char* jmeno;
    const char* tabulka;
    const char* tlacitko;
    const char* nazev;
    const char* trideni;
};

class OknoSeznamuCiselniku : public TFormHC0 {
    Q_OBJECT
public:
    // The list of the row shown; a list with tabs shown already goes back to its first tab.
    void PrepniNaSeznam(const SeznamCiselniku& s);

protected:
    OknoSeznamuCiselniku(int formX, QWidget* parent, const SeznamCiselniku* seznamy, size_t pocet);
    void btn11Click() override;

private:
    const SeznamCiselniku* seznamy_;
};
