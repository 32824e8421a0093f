#pragma once
// The answers of a window to the questions of a piece of work: it asks the
// user with the program's message boxes. A window hands one to a service it
// calls; a test or a headless run hands its own (TDotazyBezObsluhy).
#include "books/provadecukonu.h"

class TDotazyOknem : public TDotazyUkonu {
public:
    // A question whose default is "no" asks with "No" preselected.
    bool Otazka(const QString& text, bool vychozi) override;
    void Oznameni(const QString& text) override;
};
