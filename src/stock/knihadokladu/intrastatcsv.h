#pragma once
// The Intrastat file of the stock document overview, without widgets: the
// rows of the overview by country, partner VAT number and Intrastat group
// written in the layout of the Czech Intrastat import (UTF-8 with its byte
// order mark, CR LF, every field followed by ";").
#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::intrastatcsv {

// The countries of the code list by their names upper-cased: the ISO code.
QMap<QString, QString> KodyZemi(db::Transaction& tr);

// The file of the overview's rows `radky` (ZEME, DIC, NAZEVIS, MNOZ,
// CELKVAHA, KCCELK and, for the sales, PKC): the purchases ("NA" in `typDp`)
// arrive, everything else is dispatched; the month and year are those of
// `datum1`, `dic` the firm's VAT number. `chyba` is the user's message when
// a row's country is not in `kody` or the rows lack a column: then nothing
// is to be written.
QByteArray SouborIntrastat(MemTable& radky, const QString& typDp, const QDate& datum1, const QString& dic,
                           const QMap<QString, QString>& kody, QString& chyba);

// A number as the Czech regional settings write it in general: no thousands,
// no trailing zeros, a decimal comma; whole units from 1 up, else thousandths.
QString Mnozstvi(const Currency& c);

} // namespace stock::intrastatcsv
