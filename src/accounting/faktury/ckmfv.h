#pragma once
// The firm's open receivables in the fixed-width CKM layout a pledging bank
// reads: a header with the pledge contract, one record a receivable (the
// unpaid part of an issued invoice not long overdue), a trailer with the
// count and the sum. Without widgets; only reads the database.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace fv {

inline constexpr int kDelkaRadkuCKM = 223;
inline constexpr int kDelkaSmlouvyCKM = 206;

struct ZadaniCKM {
    QString smlouva;          // the pledge contract's number
    QDate dnes;
    QList<int64_t> oznacene;  // only these invoices when not empty
};

struct VysledekCKM {
    QByteArray obsah;   // the file, Windows-1250, lines of 223 characters ending CR LF
    int pocet = 0;      // receivable records
    int64_t soucet = 0; // their open amounts in hundredths
    QString chyba;      // why no file is made (the user's message); empty when made or when there is nothing
};

// The open amount in hundredths of the invoice's currency: the total less
// what is paid in crowns (for a CZK invoice) or in its currency.
std::optional<int64_t> OtevrenaCastkaCKM(const QString& mena, Currency faktCelk, Currency kcZapl, Currency cmZapl);

// The export of the invoices due after `dnes` − 30 days, their customer no
// firm of the relation "FIR". A contract longer than 206 characters, an
// invoice number of more than ten digits, an amount of more than fifteen or
// a country the layout cannot name refuses the whole file, naming the invoice.
VysledekCKM ExportPohledavekCKM(db::Transaction& tr, const ZadaniCKM& z);

} // namespace fv
