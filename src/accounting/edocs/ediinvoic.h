#pragma once
// Issued invoices as the fixed-width INVOIC file of the EDI communication
// client (records SYS, HDR, HDD, LIN, SUM; EANCOM D.96A), one file an
// invoice, windows-1250, CR LF, without widgets. A value wider than its
// field would shift the rest of its record, so it refuses the invoice (a
// name is cut to its field, a number or an identifier is not). The invoices
// are marked as sent (ZNAK 'EDI', a history line) in one piece of work; the
// files are written under temporary names during it and named after the
// commit, so a failed run leaves neither marks nor files.
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Database; }

namespace edocs {

// The installation's values of the file.
struct NastaveniInvoic {
    QString glnDodavatele;        // the seller's GLN
    QString druhDL2, dic2;        // a delivery-note movement type and the second VAT number it takes
    QString prefixyAdresy;        // firms (first three letters) whose buyer is the postal address
    QMap<QString, QString> kodySkupin;   // item statistical group -> code of the HDR
};

// The seller of the file.
struct FirmaInvoic {
    QString nazev, jmeno, ulice, misto, psc, ico, dic;
    int cu = 0;
};

struct VysledekInvoic {
    bool hotovo = false;
    int pocet = 0;
    QStringList soubory;
    QString zprava;
};

// A number right-aligned in `sirka` characters with `desetinna` decimals and
// a point; nothing when it needs more.
std::optional<QString> PoleCisla(Currency c, int sirka, int desetinna);

// The files of the invoices, the pattern's "#" replaced by each invoice's
// order in the run (a pattern without "#" is refused: the invoices would
// overwrite each other).
VysledekInvoic ExportujInvoic(db::Database& data, const std::vector<int64_t>& faktury, const FirmaInvoic& firma,
                              const NastaveniInvoic& n, const QString& vzor);

} // namespace edocs
