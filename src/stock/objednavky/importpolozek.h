#pragma once
// The lines of an order taken from a customer's spreadsheet or delimited
// file, without widgets: the file read into input columns (a workbook's
// first sheet as A1 … A20, at most 100 records; a delimited file by its
// header), and the prepared items made of the five columns the user chose,
// each matched with the item table S010.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::objednavky {

struct VstupPolozek {
    QStringList sloupce;        // the input columns' names
    QList<QStringList> radky;   // one record per row, a value per column
};

inline constexpr int SloupcuSesitu = 20;
inline constexpr int RadkuSesitu = 100;

// A workbook (.xlsx): records of the first 100 rows (`doRadku`: of the first
// 100 columns, each row of the sheet a column of the record), values cut to
// 50 characters and trimmed, empty records dropped. A delimited file (.csv,
// .txt): its header's names (plain letters, no spaces, "N" + index for an
// empty one, "1" appended to a repeated one), values cut to 200 characters.
// False with `chyba` for the user when the file cannot be read or is of
// another kind (an old .xls is to be saved as .xlsx first).
bool NactiVstupPolozek(const QString& soubor, bool doRadku, VstupPolozek& vstup, QString& chyba);

// A quantity or price as typed in a file: decimal comma or point, blanks as
// thousands separators; empty is 0; anything else (as "1,2,3") is none.
std::optional<Currency> CisloImportu(const QString& text);
// An item number: blanks left out, letters upper-case ("ab 12" → "AB12").
QString KodImportu(const QString& text);

// The columns the user chose for the item number, description, quantity,
// unit and price (-1: none).
struct VolbaSloupcu {
    int cislo = -1, popis = -1, mnoz = -1, mj = -1, cena = -1;
};

// The prepared items into `cil` (redefined): a record of quantity 0 gives
// none; an item not in S010 has the name "-----" and the file's description
// and unit. Prices with VAT by the item's VAT class at the rates `dph1`,
// `dph2`, `dph3` (classes 1, 2, 8) when `cenaSDani` (ObjPPCena 0), else the
// item's. False with `chyba` (nothing prepared) when a chosen column is not
// in the file or a quantity or price is no number.
bool PripravPolozkyImportu(db::Transaction& tr, const VstupPolozek& vstup, const VolbaSloupcu& volba, bool cenaSDani,
                           Currency dph1, Currency dph2, Currency dph3, MemTable& cil, QString& chyba);

} // namespace stock::objednavky
