#pragma once
// The questions of a piece of work asked of the user at a window: a yes/no
// message box whose default button is the question's default, and a notice
// box. Windows hand it to the services they call; headless callers use
// TDotazyBezObsluhy instead.
#include "books/provadecukonu.h"

class TDotazyOkna : public TDotazyUkonu {
public:
    bool Otazka(const QString& text, bool vychozi) override;
    void Oznameni(const QString& text) override;
};
