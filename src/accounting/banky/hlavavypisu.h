#pragma once
// The statement head (H043) as the line-per-record and MT940 readers write it,
// and the checks every such statement passes before its head goes in: a
// statement already in the book, and turnovers that do not lead from the
// opening to the closing balance.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace bv {

struct KontextImportu;
struct RadekVypisu;

// Cuts the texts of a line to the widths of their columns, so that a long
// text from a file never fails the insert.
void OrizniNaSloupce(RadekVypisu& r);

struct HlavaVypisu {
    int kniha = 0;
    int64_t vypis = 0;
    QDate datum;
    Currency pocStav, obratyCR, obratyDB, konStav;   // OBRATYDB positive
    int pol = 0;
    Currency kurz;
};

// The key of a statement in the journal: the account's code × 10000 plus the
// statement number as written (any shift already inside it).
inline int64_t DokladUctuVypisu(int kniha, int64_t vypis) { return int64_t(kniha) * 10000 + vypis; }

// Whether the account already holds the statement.
bool VypisExistuje(db::Transaction& tr, int kniha, int64_t vypis);

// When the statement is in the book already: the book's duplicate message and
// true (the caller passes over the statement).
bool HlasDuplicitu(KontextImportu& k, int kniha, int64_t vypis);

// Refuses, naming the file, the record and the statement, a statement whose
// opening balance plus credits less debits is not its closing balance.
void KontrolujZustatky(const KontextImportu& k, int radekSouboru, const HlavaVypisu& h);

// Inserts the head; DOKLADUC by DokladUctuVypisu, BP "N", the user from the run.
void ZapisHlavuVypisu(KontextImportu& k, const HlavaVypisu& h);

// A foreign amount in CZK: amount × rate rounded once to `desetinna` places,
// halves away from zero; an amount out of range stops the file at its record.
Currency CastkaKurzem(const KontextImportu& k, int radekSouboru, Currency castka, Currency kurz, int desetinna);

// A rate the user typed: "," or "." as the separator; 1 when unreadable.
Currency KurzZTextu(const QString& text);

// A date of a statement file written by its mask ("YYMMDD", "DDMMYY",
// "YYYYMMDD", "YYYY-MM-DD", "DD.MM.YYYY"; two-digit years in 20xx), read
// exactly: an invalid date when the text is not the mask's length, has
// anything but digits where the mask has a part of the date, or names no day
// of the calendar (31 February, month 13). The shared date routine gives
// today for such a text, which a statement must never store.
QDate DatumZeSouboru(const QString& text, const QString& maska);

// A number read from a statement file; one that does not read as a number counts as 0.
int64_t Cislo(const QString& s);
// Whether a text is plain digits 0-9 and not empty (no sign, no blank).
bool JenCislice(const QString& s);

} // namespace bv
