#pragma once
// The discounts given on sale lines and the serial numbers recorded on stock
// document lines, as the book of stock documents evaluates them: both only
// read. Every value a user typed reaches the database as a bound parameter;
// the ranges come in as texts and are checked here, so that a letter in a
// warehouse number gives a message instead of a failed statement.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include "platform/currency.h"

class MemTable;
namespace db { class Database; }

namespace stock::knihadokladu {

// ---- discounts

// The selection of the page "Slevy" as the user typed it.
struct VyberSlev {
    QDate datum1, datum2;
    QString sklad1 = QStringLiteral("0"), sklad2 = QStringLiteral("999");
    QString dp1 = QStringLiteral("00"), dp2 = QStringLiteral("99");
    int vyhodnotit = 0;       // 0 prices without VAT, 1 with VAT
    bool nizkeCeny = false;   // lines sold at the discount code "NC" instead
};

// The selection checked and converted; `chyba` holds the user's message when it is wrong.
struct RozsahSlev {
    QDate datum1, datum2;
    int sklad1 = 0, sklad2 = 999;
    QString dp1, dp2;
    QString chyba;
};
RozsahSlev ZkontrolujVyber(const VyberSlev& v);

// The discount of a line sold at `prodej` against the list price `cenik`:
// the percentage (1 - prodej / cenik) * 100 and the amount mnoz * (cenik - prodej),
// both rounded to hundredths, halves away from zero. A list price of zero has
// no percentage: it is given as 0.
struct Sleva {
    Currency proc;
    Currency kc;
};
Sleva SpoctiSlevu(Currency prodej, Currency cenik, Currency mnoz);

// The discount table's fields (the lines, their prices, the discount and the writer).
void DefinujTabulkuSlev(MemTable& t);

// Fills `cil` (emptied first) with the sale lines of the selection sold below
// their list price, in a read transaction of its own rolled back at the end; `krok` is called once per row read. A row whose discount is below
// 0.1 % is dropped unless the low prices are chosen. A database failure is
// thrown after the rows read so far stay in the table. The number of rows.
int VypocetSlev(db::Database& data, const RozsahSlev& r, int vyhodnotit, bool nizkeCeny, MemTable& cil,
                const std::function<void()>& krok = {});

// Every row's description trimmed and cut before its first space (a leading
// space does not cut it).
void ZkratPopisy(MemTable& t);

// ---- serial numbers

enum class SmerEvidCisel { Prijem = 0, Vydej = 1, Vse = 2 };

// The serial numbers of the direction with their items, into `cil` (its fields
// made from the statement), ordered by item, serial number and movement type.
void NactiEvidCisla(db::Database& data, SmerEvidCisel smer, MemTable& cil);

// Shows only the rows of the serial number and the item given (either may be
// empty; both empty shows every row). Compared as values, so quotes or any
// other character in them are only characters. True when a filter is on.
bool NastavFiltrEvidCisel(MemTable& t, const QString& evCislo, const QString& cislo);

// How the document of a serial-number row is printed: from the current year
// or the archive, as an issue (its tax document) or a receipt, on the receipt
// printer or not.
struct TiskEvidCisla {
    bool archiv = false;
    bool vydej = false;
    bool paragon = false;
};
TiskEvidCisla ZpusobTiskuDokladu(db::Database& data, qint64 doklad, const QString& dp, int typProdPP);

} // namespace stock::knihadokladu
