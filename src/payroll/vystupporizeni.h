#pragma once
// The wage items entered for a period (M140) as a comma-separated text file
// for other programs: one line per item, CR LF, Windows-1250. No widgets here.
#include <QByteArray>
#include <QString>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace VystupPorizeni {

// "M140" + the year's last two digits and the month + ".TXT" (202412: M1402412.TXT).
QString NazevSouboru(int obdobi);
// A code without its leading zeros (one of zeros only: empty).
QString BezNul(const QString& kod);
// A number without thousands separators and trailing zeros, with ".".
QString Cislo(Currency c);

// The file's bytes for the period's items, in the order they were entered;
// `pocet` gets the number of lines (0: nothing to write).
QByteArray Obsah(db::Transaction& t, int obdobi, int& pocet);

// The file written whole or not at all: false with the reason in `chyba`.
bool Zapis(const QByteArray& obsah, const QString& soubor, QString& chyba);

}   // namespace VystupPorizeni
