#pragma once
// Invoice lines read from a delimited text file, without widgets: the columns
// recognised by their headings (diacritics and letter case ignored), each
// line's values, and the invoice's currency and rate when the file gives
// them. A number that is not one, or one beyond what an invoice line can
// hold, refuses the whole file with the line and column named: nothing of a
// file read wrong goes into the invoice.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace fv {

struct RadekCSV {
    QString cislo, nazev, popis, mj, typDPH;
    std::optional<Currency> sazba, mnoz, cena, kcbd;
};

struct ImportCSV {
    std::vector<RadekCSV> radky;
    QString mena;                   // the last line's currency, when the file has the column
    std::optional<Currency> kurz;   // the last line's rate
    QString chyba;                  // why the file is refused (nothing to import then)
};

// The largest amount, price or quantity a line may take from a file.
inline const Currency MezCastkyCSV = Currency::fromInt(1000000000000LL);

// `radky` are the file's lines, the first its headings. Every further line is
// one invoice line (an empty one an empty line).
ImportCSV CtiRadkyCSV(const QStringList& radky);

// The file's text: UTF-8 with or without its byte-order mark, else the
// Windows ANSI code page; split into lines.
QStringList RadkySouboruCSV(const QByteArray& obsah);

} // namespace fv
