#pragma once
// The sellers of a sales desk, without widgets: who is listed (users with a
// seller code, narrowed by the workstation's list), each seller's unfinished
// receipt in the work files of the window, the password a switch asks and
// the change-log row of a switch.
#include <QList>
#include <QString>
#include <functional>
#include "platform/currency.h"

class MemTable;
namespace db { class Database; }

namespace stock::pohyb {

// The three work files of one user: head, lines, serial numbers.
struct SouboryProdavajiciho {
    QString hlava, radky, evid;
};
// In `slozka`, by the window: the cash sale ("…pp_"), a mode that corrects
// or completes an existing document ("…opr_"), or any other mode.
SouboryProdavajiciho SouboryUzivatele(const QString& slozka, bool pprodej, int druhZap, int cu);

// A seller code is listed when the workstation's comma list is empty or names it.
bool ProdavajiciVSeznamu(int kodProd, const QString& seznamProd);

// The count of lines and their amount with VAT (each line to hundredths,
// the sum to whole units, halves away from zero).
struct SouhrnUctenky {
    int pocet = 0;
    Currency castka;
};
SouhrnUctenky SouhrnRadku(MemTable& radky);
// The same of a saved lines file; nothing saved gives 0 and 0.
SouhrnUctenky SouhrnSouboru(const QString& soubor);

// A user of the program as a switch needs it.
struct UzivatelProdeje {
    int cu = 0;
    QString uzivatel, telefon, email, roleu, heslo;
    int kod = 0, kodProd = 0;
};
// The users of the system database in the order of their numbers.
QList<UzivatelProdeje> NactiUzivatele(db::Database& sys);

// Fills the sellers' list (CU, JMENO, AKTIVNI, POCET, CASTKA): every user
// with a seller code that the workstation lists, their receipts from their
// lines files (`souborRadku` names the file of a user).
void NaplnProdavajici(MemTable& s094, const QList<UzivatelProdeje>& uzivatele, const QString& seznamProd, int aktualni,
                      const std::function<QString(int cu)>& souborRadku);
// Marks the row of `cu` as the current seller's and moves to it.
void OznacAktivniho(MemTable& s094, int cu);

// The typed password is the seller's: compared as the SHA-1 digest of the
// trimmed, upper-cased text; a user without a password takes an empty one.
bool OverHesloProdavajiciho(const UzivatelProdeje& u, const QString& zadane);

// The change-log row of a switch from `predchozi` to the seller `novy`, in a
// piece of work of its own. Empty when written, else the message.
QString ZapisZmenuProdavajiciho(db::Database& data, const UzivatelProdeje& novy, int predchozi,
                                const QString& jmenoPredchoziho);

} // namespace stock::pohyb
