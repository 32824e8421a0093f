#pragma once
// The state of the firm's money: its bank accounts (and, as of today, its
// cash books) as of today from the running turnovers of the bank accounts, or
// as of a date from the posted bank statements, summed per account, per
// statement or with every statement line, in the in-memory table U220.
// No widget, no message: rows that cannot be stored are handed back.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class MemTable;
class TFormU01;
namespace db { class Transaction; }

void DefinujU220(MemTable& t);

// The bank account code typed for the print: empty is all accounts (0); a
// whole number 0 … 32767; anything else is none.
std::optional<int> KodUctuStavFin(const QString& text);

// As of today: the bank accounts below code 99 (or the one of `kodUctu`
// above 0) and every cash book. Index "Typ;Kod".
QStringList StavFin1(MemTable& U220, db::Transaction& t, int kodUctu, const QDate& dnes);

// As of `dat1` from the bank statements posted to the journal: `gb1` 1 per
// account (and a currency row of a foreign-currency account), 2 per
// statement, 3 per statement line, with a running balance in 2 and 3.
QStringList StavFin2(MemTable& U220, db::Transaction& t, int kodUctu, int gb1, const QDate& dat1);

// The print from the journal's print list in output mode `zpus`. The number
// of rows printed (0: cancelled or refused with a message).
int StavFin(TFormU01& f, int zpus);
