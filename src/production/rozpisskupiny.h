#pragma once
// The material list of one material group read from a workbook into the
// production order's clipboard: the file name a product's list has, the cell
// pairs of the sheet (code and quantity in columns B–C, E–F, H–I, rows 1 to
// 100), the codes turned into stock items or wage items, and the checks
// before a list is read (material of the group already issued, the same file
// read before, the group already entered). No widgets, no messages.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>
#include "production/sluzbaprikazu.h"

namespace db { class Transaction; }
namespace sesit { struct ListSesitu; }

namespace rozpisskupiny {

// The file a product's list is proposed in: for an order number starting with
// "P" or "T" its first character and characters 2 to 11 trimmed, else
// characters 1 to 3 and characters 4 to 13 trimmed; then ".xlsx".
// Characters a file name cannot hold are left out.
QString NavrhSouboru(const QString& cisloVP);

// One cell pair of the sheet with a quantity: its row, the code's column, the
// code without blanks and the quantity.
struct BunkaRozpisu {
    int radek = 0, sloupec = 0;
    QString kod;
    Currency mnoz;
};
// The pairs (B,C), (E,F), (H,I) of rows 1 to 100, pair by pair; a pair whose
// quantity is empty, zero or no number is skipped. A negative quantity goes to
// `chyby` naming its cell.
std::vector<BunkaRozpisu> BunkyRozpisu(const sesit::ListSesitu& list, QStringList& chyby);

// The stock item of a code longer than 4 characters: characters 1 to 3,
// "0000" and the characters from the 5th on (at most 10), or with `kratsi`
// "000" instead of "0000".
QString CisloPolozky(const QString& kod, bool kratsi);

// The clipboard's lines of the cells for group `skup`: stock items from S010
// (group "1" when the item's Info6 is "11"), codes of at most 4 characters
// wage items of VC05 (group "9"). Codes found nowhere are left out, each
// named in `chyby` as "Položka " number " " quantity " nenalezena !".
std::vector<RadekPrikazu> RadkyRozpisu(db::Transaction& tr, const std::vector<BunkaRozpisu>& bunky, const QString& skup,
                                       QStringList& chyby);

// The message when material of group `skup` of the order was already issued; empty otherwise.
QString KontrolaVydeje(db::Transaction& tr, const QString& cisloVP, const QString& skup);
// The time of the latest log entry of the order saying the file was read (its
// text, upper-cased, starts with the upper-cased path).
std::optional<QDateTime> PosledniNacteni(db::Transaction& tr, const QString& cisloVP, const QString& soubor);
// The log text of a reading (the log keeps its first 100 characters).
QString TextNacteni(const QString& soubor, const QString& skup);
// The question before a file read before: its date as "d.M.yyyy h:mm".
QString OtazkaOpakovani(const QString& skup, const QString& soubor, const QDateTime& kdy);
QString OtazkaZadaneSkupiny(const QString& skup);

} // namespace rozpisskupiny
