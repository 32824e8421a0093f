#pragma once
// The prints of a cash book as a whole, without widgets: the book of a period
// with its balance at the start and the running balances, the overviews of its
// documents and of their lines by VAT, the cash inventory to a day, and the
// journal rows of chosen documents; with the template each of them prints by.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>
#include "accounting/pokladny/zapispokladny.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace pokl {

// The currency of a book as the prints name it: trimmed, upper case, and an
// empty one, "KC" or "KČ" read as "CZK".
QString MenaKnihy(const QString& mena);

// ---- the cash book and the overviews of documents
enum class DruhKnihy { Kniha = 0, PrehledDokladu = 1, PrehledDPH = 2 };

struct ZadaniKnihy {
    int kniha = 0;
    QString znak;                  // "P", "V" or empty for both
    int64_t dok1 = 0, dok2 = 0;    // dok1 0: every number; dok2 below dok1: no upper end
    QDate dat1, dat2;
    DruhKnihy druh = DruhKnihy::Kniha;
    bool podleCisel = false;       // ordered by sign and number, else by date
    bool jenOznacene = false;      // only the documents among `oznacene` (book++sign++number)
    QStringList oznacene;
};

struct HlavaKnihy {
    QString nazev, mena;
    Currency ps, psCM;             // the balance before the first day, CZK and currency
};

// The rows printed into `t`: for the VAT overview the lines of the documents
// with their head; otherwise one row per document (DatA1) with the balance at
// the start (PSKC, PSCM), the balance after it (ZUSTKC, ZUSTCM) and the amount
// without VAT, or a single row "BEZ POHYBU" at the opening balance when the
// period holds none. The balance at the start takes every document of the
// book before the first day, whatever the sign and numbers asked.
HlavaKnihy NactiPokladniKnihu(db::Transaction& tr, const ZadaniKnihy& z, MemTable& t);

// The template of a book print offered as `nazev`: with running balances its
// first seven characters and "5"; the overview of documents TKNPOK21 and the
// VAT overview TKNPOK31 whatever else.
QString SablonaKnihy(const QString& nazev, DruhKnihy druh, bool zustatky);

// ---- the cash inventory
// One row into `t`: the book, its currency, opening balances (PSKC, PSCM),
// the receipts and expenditures to `datum` inclusive in CZK and currency and
// the balance to the day (ZUSTKC, ZUSTCM).
HlavaKnihy NactiInventuru(db::Transaction& tr, int kniha, const QDate& datum, MemTable& t);
// TKNPOK04 for a foreign-currency book (else the name offered); with the
// count of notes and coins "TKNPOK1" and the eighth character of that.
QString SablonaInventury(const QString& nazev, const QString& mena, bool vycetka);

// ---- the posting overview of documents
// The source and number of a document's journal rows, as the overview names
// them: "P" + sign, then the book and the number in six digits (PP3000025).
QString KlicZauctovani(const KlicPokladny& k);
// The journal rows (H052) of the documents into `t`, with their invoice and
// analytic keys of the side the sign books, the sum and count of each
// document's rows and the user who wrote it; ordered by document and row.
void NactiZauctovani(db::Transaction& tr, const std::vector<KlicPokladny>& doklady, MemTable& t);

} // namespace pokl
