#pragma once
// The print of cash documents, without widgets: the rows of the documents of
// a book, sign, date and number range (or the marked ones) with their lines
// or their journal rows, each row carrying its partner's address and the
// document's amount in words, and the name of the template of a sign.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace pokl {

// Whole units of an amount in Czech words without spaces, ending with "="
// (1210.50 → "jedentisícdvěstědeset="); a negative amount begins "minus".
QString CastkaSlovy(Currency castka);

// The template of a print: "TKNPOK" + sign + variant ("1" document only,
// "2" with lines, "3" with postings).
QString SablonaDokladu(const QString& znak, const QString& varianta);

struct RozsahTisku {
    int kniha = 0;                  // 0 or less: all books (not with postings)
    QString znak;                   // "P", "V" or empty for both (not with postings)
    int64_t dok1 = 0, dok2 = 0;     // dok1 0: the marked documents
    QDate dat1, dat2;
    QStringList oznacene;           // marked keys book++sign++number
    QString varianta = QStringLiteral("2");
    bool strankaZaDokladem = false; // each document on its own pages
    QString rezimEET;               // "Zjednodušený režim" / "Běžný režim"
};

// The rows printed into `t`: for variant "3" the journal rows of the
// documents, else their lines with the head; every row with ADRESA (town,
// street, post code of the partner in the address book, else empty) and
// SLOVY (the amount in words of VALUTYC when not 0, else of CASTKA).
// The marked keys are matched by book, sign and number together.
void NactiTiskDokladu(db::Transaction& tr, const RozsahTisku& r, MemTable& t);

// Whether a document of sign `znak` is printed right after its write: its
// sign's setting ('A') asks for it, and its form is not the one with the
// postings ('3') unless the write posts the document itself (`zapisPol` '1').
bool TisknoutPoZapisu(QChar znak, const QString& poPrijmu, const QString& poVydaji, const QString& formaPrijmu,
                      const QString& formaVydaje, const QString& zapisPol);

} // namespace pokl
