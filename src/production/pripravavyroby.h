#pragma once
// The import of the production preparation's products (V801) and changes
// (V802) into jobs, stock items, bill lines, production dates and attached
// documents, each run one piece of work logged in V803; and the CSV imports
// of new items and of whole bills. No widgets, no messages: questions go
// through the caller's answerer.
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include "books/provadecukonu.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace pripravavyroby {

// The product's item (and production order) number: "P" and the production
// number when the job is at most 100000, else "K " and the production number
// in five digits; both read as whole numbers, 0 when they are none.
QString CisloVyrobku(const QString& zakazka, const QString& vyrCislo);
// The frame component: "0902" without a package height, else "0901", then the
// frame and the construction height in hundreds, each in two places.
QString KodRamu(int paketVyska, int ram, int konstrVyska);

struct NastaveniImportu {
    int cu = 0;
    Currency dph2 = Currency::fromInt(21);   // the firm's VAT rate of the products' selling prices
    Currency kurzEUR;                        // the rate the stock price is kept at (the price list's euros)
    QString partner;                         // the customer name of the jobs made
    QString korenDokumentu;                  // the folder attached documents must lie in
};
// What a run did: counters, the run's log, the error section.
struct BehImportu {
    int zakazek = 0, polozek = 0, zmen = 0;
    QStringList protokol, chyby;
};

// The waiting products in ID order: a job when missing, the item with its
// bill lines of the components the stock has; an item already there stays
// waiting and is reported. A price that is no number or negative refuses
// the whole run naming the row.
TVysledekUkonu ZpracujV801(TProvadecUkonu& provadec, const NastaveniImportu& n, BehImportu& beh);
// The waiting changes of the ID range read at the start: bill lines (kinds 1
// and 3), production dates (2), documents under the document folder (4);
// every row is marked processed, a change that did nothing with its reason.
// A quantity that is no number refuses the whole run naming the row.
TVysledekUkonu ZpracujV802(TProvadecUkonu& provadec, const NastaveniImportu& n, BehImportu& beh);
// The log text of a run: the error section (headed, closed by a line) and the run's log.
QString TextProtokolu(const BehImportu& beh, const QString& hlavickaChyb);

// The runs' logs, newest first, with the user's name (for the log dialog and its print).
void NactiProtokoly(db::Transaction& tr, MemTable& t);

// ---- CSV
// New items of CSV files (a header line, then number;name;description): all
// or none; the items made in `nove`. A file with only its header gives the
// refusal "Načtený CSV soubor neobsahoval žádnou položku !". The files stay.
TVysledekUkonu NactiPolozkyCSV(TProvadecUkonu& provadec, const QStringList& soubory, QStringList& nove);
// Bills of a CSV file (parent, name, description, component, quantity on
// every line): a parent with lines asks through `dotazy` whether to replace
// them (No skips the parent); components the stock lacks are stored all the
// same and listed in `chybne` as parent " - " component. A quantity that is
// no number or negative refuses the whole file naming the line.
TVysledekUkonu NactiKusovnikCSV(TProvadecUkonu& provadec, const QString& soubor, TDotazyUkonu& dotazy, int& radku,
                                QString& posledni, QStringList& chybne);

} // namespace pripravavyroby
