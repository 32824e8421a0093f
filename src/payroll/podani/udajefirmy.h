#pragma once
// The firm's filing data the payroll parameters keep and an authority's
// file must state: when they are missing, the filings ask for them by name
// before a file is written and keep them in the parameters. No widgets.
#include <QString>
#include "books/provadecukonu.h"

namespace db { class Database; }

namespace podani {

enum class UdajFirmy {
    KodOSSZ,   // the district social-security office ("Organizace - Okres")
    Symbol,    // the employer's variable symbol of the premiums
};

// How the filings name the value when asking for it: its field in the
// payroll parameters.
QString NazevUdaje(UdajFirmy u);
// Why `hodnota` cannot go into the filings; empty when it can.
QString ProcNeniUdaj(UdajFirmy u, const QString& hodnota);
// Writes the value into the payroll parameters through the piece-of-work
// runner; the outcome carries the message of a failure.
TVysledekUkonu ZapisUdaj(db::Database& data, UdajFirmy u, const QString& hodnota);

}   // namespace podani
