#pragma once
// The routines other modules call to complete a partner from the registers:
// the business register's extract window, and the VIES check of a VAT
// number with the result fields of a document head.
#include <QString>
#include "addresses/registr.h"

class QWidget;
class MemTable;

// Opens "Výpis z dat registru ARES" for `ico` of a firm of country `zeme`
// (name) and `kod`; `prevzit` enables the take-over. True with `vypis` filled
// when the user took the extract over.
bool UkazVypisRegistru(QWidget* rodic, const QString& ico, const QString& zeme, const QString& kod, bool prevzit,
                       registr::VypisRegistru& vypis);

// The VIES check of the record's DIC, the result shown; while the record is
// edited or inserted its fields VIES_DIC, VIES_Datum, VIES_Ident, VIES_Nazev
// and VIES_Platce (those it has) get the result. Returns whether valid;
// `odpoved` whether the service answered at all.
bool KontrolaVIESZaznamu(MemTable& zaznam, bool ukaz, bool* odpoved = nullptr);
