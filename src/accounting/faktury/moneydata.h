#pragma once
// Issued invoices written for the Money accounting program, without widgets:
// one MoneyData XML text (root "MoneyData", list "SeznamFaktVyd") of the
// invoices of a list, their heads, lines and the own firm, amounts in crowns
// converted by the invoice's rate with the invoice's own amounts under
// "Valuty". It only reads the database; nothing here writes a file or shows
// a message.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace moneydata {

// The own firm as the file names it.
struct Firma {
    QString nazev, ulice, misto, psc, telefon1, telefon2, telefax, email, www, ico, dic;
    QDate rokOd, rokDo;   // the accounting year
};

// "1234.5": no thousands separator, no trailing zeros, "." as the separator.
QString CisloXML(Currency c);

// The file of the invoices `faktury` in list order (an invoice that does not
// exist is left out): UTF-8 with a byte-order mark, one element a line.
// `ted` is the export's date and time; `guid` gives each invoice its GUID
// (one call per invoice). Throws on a database failure.
QByteArray ExportFaktur(db::Transaction& tr, const std::vector<int64_t>& faktury, const Firma& firma, const QDateTime& ted,
                        const std::function<QString()>& guid);

} // namespace moneydata
