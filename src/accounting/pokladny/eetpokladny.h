#pragma once
// EET registration of cash receipts, without widgets: the sale record of a
// cash document, its send and the history row, and what the action menu
// asks before sending a document again.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include "books/provadecukonu.h"
#include "platform/programtime.h"

class MemTable;
namespace db { class Transaction; }

namespace pokl {

// The sale record of cash document (znak, kniha, doklad) read in `tr`:
// source "PP", number book × 1000000 + number, the bands by the lines (an
// issued invoice's bands by the share the paying line's base is of the
// invoice's total), EET_Doklad its original number or "PP-book-number".
void NaplnZaznamEET(db::Transaction& tr, MemTable& z, QChar znak, int kniha, int64_t doklad, int prvni);

// Registers the document: the record, the three calls of the EET sender and
// the history row "odeslání dokladu do EET", one piece of work. `z` keeps
// the outcome (EET_CasZprac, EET_FIK …).
TVysledekUkonu ZapisDokladEET(QChar znak, int kniha, int64_t doklad, int prvni, MemTable& z);

// The newest registration of a receipt, for the action menu.
struct RegistraceEET {
    bool zadna = true;
    QString fik;
    QDateTime odeslano;   // EET_Datum
    QDateTime zapsano;    // DatZapis of the row
};
RegistraceEET PosledniRegistrace(int kniha, int64_t doklad);

// The action menu's question or notice for sending the document again, and
// its first-send flag: `odeslat` false when the document has a FIK already
// (the text is then the notice).
struct DotazOdeslani {
    bool odeslat = false;
    int prvni = 1;
    QString text;
};
DotazOdeslani DotazNaOdeslani(QChar znak, int kniha, int64_t doklad, const QDateTime& zapsanoDokladu,
                              const RegistraceEET& r, const QDateTime& ted = programtime::now());

} // namespace pokl
