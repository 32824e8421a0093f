#pragma once
// Whole orders carried between firms or installations as a pair of data
// files, without widgets: the heads (S041) in the chosen file, the lines
// (S042) in the file of the same name ending "_pol.dat", both self-describing
// tables (their fields before their rows). Read into another firm they become
// new orders of the user's book: new numbers of its series, new line IDs
// from the database, and only the columns the firm's tables have and that
// belong to the order itself (no invoice, job order or production links of
// the firm they came from).
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class MemTable;
struct TUkonKnihy;
namespace db { class Transaction; }

namespace stock::objednavky {

// The lines file of a heads file: its folder, its name without the last
// extension, "_pol.dat".
QString SouborRadkuObjednavek(const QString& soubor);

// The heads and lines of orders `cisla`, every column, in order.
void NactiObjednavkyKUlozeni(db::Transaction& tr, const QList<int64_t>& cisla, MemTable& hlavy, MemTable& radky);

// Both files written (the lines first, each whole or not at all); false with
// `chyba` when one cannot be written.
bool UlozSouboryObjednavek(const QString& soubor, const MemTable& hlavy, const MemTable& radky, QString& chyba);

// Both files read; false with the user's text when one is missing, is no
// saved table or holds no orders (no EVIDCIS).
bool NactiSouboryObjednavek(const QString& soubor, MemTable& hlavy, MemTable& radky, QString& chyba);

// The write of the orders read as new orders of book `kniha` (series "OP"),
// each head with its lines; `cisla` gets their new numbers in file order.
TUkonKnihy UkonNacteniObjednavek(std::shared_ptr<MemTable> hlavy, std::shared_ptr<MemTable> radky, int kniha,
                                 std::shared_ptr<QList<int64_t>> cisla, const QString& soubor);

// The columns of a table that an order carries to another firm: every column
// of `tabulka` the file has, less its keys and the links to the other firm's documents.
QStringList SloupceNacteni(const QString& tabulka, const QStringList& vDatabazi, const QStringList& vSouboru);

// "Export do CSV": one row per line of orders `cisla`, the head's columns
// first and the line's after them (a column of both named once per table as
// read), line 1 the names; values separated by ";", texts in double quotes
// (a quote doubled), amounts with a decimal comma; CP1250, CR LF. The file is
// written whole or not at all; false with `chyba` when it cannot be. `radku`
// gets the number of rows.
bool ExportujObjednavkyCSV(db::Transaction& tr, const QList<int64_t>& cisla, const QString& soubor, int& radku, QString& chyba);

// Orders numbered from this one on carry the customer's surname first.
inline constexpr int64_t PrvniObjednavkaPrijmeniPredJmenem = 21420658;

struct JmenoKontaktu {
    QString jmeno, prijmeni;
};

// The person of a contact: the customer's name, or the order's contact name
// when the customer has a company number and the contact is someone else;
// split at its first blank, the first part the first name on orders before
// PrvniObjednavkaPrijmeniPredJmenem and the surname on later ones.
JmenoKontaktu RozdelJmenoKontaktu(const QString& nazev, const QString& ico, const QString& jmeno2, int64_t evidCis);

// "Export do CSV" under ObjExportKontakty: instead of the order lines, one
// row per customer name and e-mail among the dated orders of sales
// representatives 98 and 99 (the web shops' orders), whatever is marked, and
// none of a country beginning "SLOV"; the columns JMENO, PRIJMENI, EMAIL,
// TELEFON, ZEME, PSC, ICO, NAZEV, JMENO2 (cut to 40, 40, 100, 20, 40, 10,
// 10, 40, 40), all texts, written as ExportujObjednavkyCSV writes.
bool ExportujKontaktyCSV(db::Transaction& tr, const QString& soubor, int& radku, QString& chyba);

} // namespace stock::objednavky
