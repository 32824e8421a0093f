#pragma once
// The seller-code question of a write ("Zadání kódu prodávajícího"), asked by
// the module that keeps the sellers (the stock module's service form sets it
// while it lives), so that a book of another module can ask it without
// depending on that module.
#include <QString>
#include <functional>
#include <optional>

struct KodProdejce {
    int kod = 0;      // the seller's user number (mode 1), the typed code (other modes); 0 no seller
    QString jmeno;    // the name found
};
// Nothing when no one can ask; a cancelled question gives code 0.
using OtazkaProdejce = std::function<std::optional<KodProdejce>()>;
OtazkaProdejce& OtazkaKoduProdejce();
