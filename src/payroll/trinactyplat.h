#pragma once
// The 13th salary of a payout period: the employees' tariffs, base, years of
// employment and amount, computed into M151. No widgets here; the questions
// go through the caller's answerer.
#include <QDate>
#include <QString>
#include "platform/currency.h"

class MemTable;
class TDotazyUkonu;
namespace db { class Database; class Transaction; }

namespace TrinactyPlat {

// The half year the 13th salary of payout period `obdobi` (yyyymm) looks at:
// the first day of the fifth month before it to its last day.
struct Okno {
    QDate od, doDne;
    int obdobiOd = 0, obdobiDo = 0;
};
Okno OknoVyplaty(int obdobi);

// What the computation reads of one employee.
struct Pracovnik {
    Currency mesMzda, hodSazba, osobni1, uvazek;
    QDate datNast;
    Currency dnyAbsence, dnyPrekazek, dnyNeomluvenych;
};

struct Vysledek {
    Currency mesTarif, hodTarif, zaklad13, castka13;
    int pocetLet = 0;
};

// The choice of the first questions: employees of more than six years
// favoured (the years capped at 15), or the years capped at 10 or 99.
struct Volba {
    bool zvyhodnit = false;
    int stropLet = 99;
};

// Whole calendar years from `od` to `k` (a year is complete on its anniversary).
int CeleRoky(const QDate& od, const QDate& k);

// One employee's 13th salary.
Vysledek Spocitej(const Pracovnik& p, const Okno& okno, const Volba& volba);

// The whole computation for payout period `obdobi`: the questions through
// `dotazy`, then, unless the user stops, the period's rows of M151 written
// again as one piece of work of user `cu`. `zprava` gets the text to show:
// the result, or the failure with its error; empty when the user stopped.
bool Vypocet13Platu(db::Database& data, int obdobi, int cu, TDotazyUkonu& dotazy, QString& zprava);

// The list of a payout period's rows: CPRACOV, JMENPRAC, STRED, DATNAST,
// POCETLET, MESTARIF, HODTARIF, ZAKLAD13, DNYABSENCE (sickness and obstacles),
// DNYNEOML and CASTKA13; of one centre (`stred1` alone) or a range of them,
// by name or by number.
void NactiSeznam(db::Transaction& t, int obdobi, const QString& stred1, const QString& stred2, bool podleJmena, MemTable& radky);

}   // namespace TrinactyPlat
