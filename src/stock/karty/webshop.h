#pragma once
// The distributor's stock file for a web shop's operator: every card with at
// least one unit on stock, written into the folder of the settings under the
// distributor's account number, and its upload to the operator's FTPS
// server. The settings are the administrator's, kept in the settings store,
// the password in the secrets store; they are checked before they are kept
// and again before they are used. No widgets: the window asks and tells.
#include <QByteArray>
#include <QDate>
#include <QString>

namespace db { class Transaction; }

namespace stock {

struct NastaveniWebShopu {
    QString obchod;               // the shop's name in the command's caption
    QString ucet;                 // the distributor's account: first column and the file's name
    QString adresar;              // the folder of the file
    QString ftpAdresa, ftpJmeno;  // the operator's server ("host", "host:port") and user; empty = no upload
    int skladOd = 0, skladDo = 999;   // the warehouses exported
    QString skupina;              // only items of this accounting group; empty = all
};

NastaveniWebShopu NactiNastaveniWebShopu();
// Keeps the settings; a non-empty `heslo` replaces the kept password, `smazatHeslo` drops it.
void UlozNastaveniWebShopu(const NastaveniWebShopu& n, const QString& heslo, bool smazatHeslo = false);
QString HesloWebShopu();
// The first fault of the settings as the message the user is shown, empty when they may be used.
QString KontrolaNastaveniWebShopu(const NastaveniWebShopu& n);

// The manufacturer's part number made of an item number: quotes and commas
// dropped, the "0-" and "-0" affixes of the numbering, then leading zeros and
// the zeros after the first "-" (unless the number is of the form
// "dddddd-000…").
QString CisloDiluWebShopu(const QString& cislo);

// The file's text (Windows-1250, CR LF): the header and one line per card
// with at least 1 on stock of the settings' warehouses and group. `radku`
// gets the number of lines with the header.
QByteArray ExportWebShop(db::Transaction& tr, const NastaveniWebShopu& n, const QDate& dnes, int& radku);
// The file's path: the folder and the account with ".csv".
QString SouborWebShopu(const NastaveniWebShopu& n);

}   // namespace stock
