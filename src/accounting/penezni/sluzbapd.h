#pragma once
// The cash journal's work without widgets: its line buffer U042 and the copy
// of a document's lines into it and back, the bank accounts and books a
// document stands on, a stored document loaded with its opening balance, the
// check before a write, the write as one piece of work for the runner
// (H042 replaced, the invoices' history texts, the account's turnovers and
// statement counter under a row lock, the statement marked posted, the "U1"
// number reserved; in an archive year the next year's payments and opening
// balance), and the take-over of an imported bank statement into the lines.
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>
#include "books/sluzbaknihy.h"
#include "accounting/rozuctovanidp.h"
#include "documents/penezni.h"

class MemTable;
class TDotazyUkonu;
namespace db { class Database; class Transaction; }

namespace penezd {

// ---- the line buffer
void DefinujU042(db::Database& d, MemTable& u042);
penez::Radek RadekZBufferu(const MemTable& u042);
void RadekDoBufferu(const penez::Radek& r, MemTable& u042);   // the record in Edit or Insert
std::vector<penez::Radek> RadkyZBufferu(MemTable& u042);
void RadkyDoBufferu(const std::vector<penez::Radek>& radky, MemTable& u042);

// ---- accounts and books
struct UcetBanky {
    int kod = 0;
    QString nazev;
    int64_t vypis = 0;        // the next statement's number
    Currency ps, psCM;        // the account's balance now: opening plus turnovers
    QString mena = QStringLiteral("CZK");
};
std::optional<UcetBanky> NactiUcet(db::Database& d, int kod);
// The name of book `kod` of the series of other documents ("U1"); nothing when there is none.
std::optional<QString> NazevKnihyU1(db::Database& d, int kod);
// The number the series would give now, reserved only at the write.
int64_t NahledCislaU1(db::Database& d, int kod);

// A stored document with its opening balance; throws (db::DbError, TChybaKnihy)
// when it cannot be read whole.
penez::Doklad NactiDoklad(db::Database& d, QChar typ, int kod, int64_t doklad);

// ---- the invoices a bank document's lines pay
// The unpaid invoices a line may pay into `datF`: received ones for an expense
// (`vydej`), issued ones for a receipt; `podminka` is the condition, whose
// :HLEDANE is bound to `hledane`; ordered by the column of `rezim` (1 number,
// 2 symbol, 3 name, 4 amount), which is returned.
QString NactiSeznamFaktur(db::Database& d, bool vydej, int rezim, const QString& podminka, const QString& hledane,
                          MemTable& datF);
// The search bar's text of field `rezim` (1 invoice, 2 symbol, 3 firm, 4 open
// amount) as the list's condition with the text bound as :HLEDANE; nothing
// when the text is no number where a number is wanted.
struct HledaniFaktur {
    QString podminka, hledane;
};
std::optional<HledaniFaktur> HledaniZTextu(int rezim, const QString& text);

// The posting templates a line may be filled from (stock items of kind "4")
// with the sign of their posting kind, for the picker of list "S010B".
QString DotazPredkontaci();

// ---- the check before a write
struct ChybaKontroly {
    QString zprava;
    QString pole;     // the head field or line column the user is sent to
    int radek = -1;   // the line (from 0), or -1 for the head
    explicit operator bool() const { return !zprava.isEmpty() || !pole.isEmpty(); }
};
// The first fault of document `dok` of accounting year `rok`; the question of
// a bank document whose final balance misses its control balance goes to
// `dotazy` (No stops the write, with no message of its own).
ChybaKontroly Kontrola(db::Database& d, const penez::Doklad& dok, int rok, TDotazyUkonu& dotazy);

// ---- the write
struct VysledekZapisu {
    int64_t vypis = 0;   // the number the document was written under
    int64_t id = 0;      // H042.ID of its first line
};
// "Zapsat" of document `dok` (new or corrected) as one piece of work: with
// `dalsiRok` the payments and the account's opening balance are repeated in
// the next year's database in the same two-phase commit.
TUkonKnihy UkonZapisu(const penez::Doklad& dok, bool nova, int cu, bool dalsiRok, VysledekZapisu& v);
// The keys of a document in the change log: type++code++number.
QString KliceDokladu(QChar typ, int kod, int64_t doklad);

// ---- the split of an invoice payment by the invoice's posting kinds
// The lines that replace payment line `r` (paying invoice r.faktura of book
// r.kniha), one per posting kind and analytic keys of the invoice's lines;
// none when the invoice gives no split.
std::vector<penez::Radek> RozuctujUhradu(db::Database& d, const penez::Radek& r, const ParametryDp& p);

// ---- the take-over of a bank statement
struct ParametryPrevzeti {
    bool textOstatni = false;   // the line's text from the statement's description
    int poznUhrF = 0;
    QString dpFVU, dpFVS;       // posting kinds of payments of issued invoices
    // Payments of received invoices split by their posting kinds (the firm's JURozuctDP).
    std::optional<ParametryDp> rozuctovani;
};
struct Prevzeti {
    bool nalezeno = false;
    QDate datum;
    int obdobi = 0;
    Currency kontrStav;
    std::vector<penez::Radek> radky;
};
// The unposted statements of the head's account and key, their lines as the
// document's lines; `kurz` is asked for the rate of a foreign-currency
// statement without one (title; the typed text, nothing when cancelled).
Prevzeti PrevezmiVypis(db::Database& d, const penez::Hlava& h, const ParametryPrevzeti& p,
                       const std::function<std::optional<QString>(const QString& titulek)>& kurz);

} // namespace penezd
