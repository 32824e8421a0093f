#pragma once
// The stock-movement window's memory tables: the document the composer
// writes (head S091, lines S092, costs S093, serial numbers S096, fee lines
// RP01) and the window's own tables around it.
#include "stock/doklady/pamet.h"

namespace db { class Transaction; }

namespace stock::pohyb {

struct PametOkna : doklady::PametDokladu {
    MemTable S092F4{QStringLiteral("S092F4")};   // the line above the current one (S092's fields)
    MemTable S094{QStringLiteral("S094")};       // the sellers of the cash desk
    MemTable S095{QStringLiteral("S095")};       // quantity ledger per warehouse and item, index SKLAD;CISLO
    MemTable S097{QStringLiteral("S097")};       // order lines offered for delivery
    MemTable S098{QStringLiteral("S098")};       // a second scratch list of items, with S099's fields
    MemTable S099{QStringLiteral("S099")};       // scratch list of items
    MemTable U161{QStringLiteral("U161")};       // the EET record of the sale, one row
    MemTable HS03{QStringLiteral("HS03")};       // currencies with their rates
};

// Defines every table (head and lines after the live columns of S021 and
// S022 in `tr`, then the window's own fields; S092F4 with S092's fields; U161
// after the live EET book) and opens them empty; U161 holds its one empty,
// posted row; S095 is indexed "SKLAD;CISLO", RP01 "TYP;CENA". Database
// errors go to the caller.
void DefinujPametOkna(db::Transaction& tr, PametOkna& p);

} // namespace stock::pohyb
