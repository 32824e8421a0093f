#pragma once
// Commands on many stock cards at once: chosen values of location, limits and
// abbreviation written into the marked cards or all of them, cards hidden
// and shown again, the cards a check marks (pending movements, negative
// balances, price differences, serial numbers that do not add up, one
// supplier's items), and the cards' copies of their item's name, description,
// unit and prices compared with the item or overwritten from it. No widgets;
// the caller gives the transactions and tells the user. Card keys are the
// marks' keys: warehouse, "++", item number.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db { class Transaction; }

namespace stock {

// ---- "Aktualizace údajů"

// The columns the update may write, in the order of its statement.
inline constexpr const char* SloupceAktualizaceKaret[] = {"MAX_1", "POLOHA", "MIN_1", "ZKR"};
struct HodnotaKarty {
    QString sloupec;   // one of SloupceAktualizaceKaret
    QString text;      // as typed; empty writes null
};
// Reads the typed values: the limits must be numbers from 0 up, the location
// at most 20 characters and the abbreviation 10; the user's message otherwise.
QString KontrolaAktualizaceKaret(const std::vector<HodnotaKarty>& hodnoty);
// Writes the values into the cards of `klice`, or into every card when
// `vsechny`. Nothing is written without a value. The number of cards written.
int AktualizujKarty(db::Transaction& tr, const std::vector<HodnotaKarty>& hodnoty, const QStringList& klice, bool vsechny);

// ---- hiding

// The keys among `klice` whose card holds a physical balance.
QStringList KartySeZustatkem(db::Transaction& tr, const QStringList& klice);
// Hides (`skryt`) or shows the cards by their hidden flag; the limits stay.
// The number of cards changed.
int SkryjKarty(db::Transaction& tr, const QStringList& klice, bool skryt);

// ---- marking

// The cards of a check over every card of the firm: 1 with pending movements,
// 2 with a negative balance, 3 with value or acquisition costs but no quantity.
QStringList KartyKontroly(db::Transaction& tr, int volba);
// The cards of serial-tracked items whose serial numbers do not add up to
// their physical balance (cards without any serial row are not told).
QStringList KartyRozdiluEvidencnichCisel(db::Transaction& tr);
// The cards of supplier `cisDod`'s items in the warehouses of `sklady` (all
// when empty), last moved from `datum1` to `datum2` (each open when invalid).
QStringList KartyDodavatele(db::Transaction& tr, int cisDod, const std::vector<int>& sklady, const QDate& datum1,
                            const QDate& datum2);
// Reads a typed list of warehouses ("1, 3 5"); false when something in it is
// no warehouse number.
bool CtiSeznamSkladu(const QString& text, std::vector<int>& sklady);

// ---- synchronisation with the items

// The card columns kept as copies of the item, in the dialog's order.
inline constexpr const char* SloupceSynchronizace[] = {"NAZEV", "POPIS", "MJ", "PCENA", "PCENAD", "CENA"};
// The cards that differ from their item in at least one of `sloupce`
// (a null on either side is no difference); among `klice` only unless `vsechny`.
QStringList RozdilyKaretAPolozek(db::Transaction& tr, const QStringList& sloupce, const QStringList& klice, bool vsechny);
// Overwrites `sloupce` of the cards with their item's values: every marked
// card (`klice`), or with `vsechny` the cards that differ. Throws when no
// column is chosen. The number of cards written.
int SynchronizujKarty(db::Transaction& tr, const QStringList& sloupce, const QStringList& klice, bool vsechny);

}   // namespace stock
