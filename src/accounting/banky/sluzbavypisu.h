#pragma once
// The statement book's data work without widgets: a statement's head, lines
// and advice lines read into the window's in-memory tables, the state that
// decides whether a statement may still be deleted, the delete itself, the
// advice lines of one statement line written, the bank account an import
// starts from and the invoice list of the advice editing. Everything works in
// the transaction it is given and never commits: the book's write routine
// (or the caller's read transaction) owns it.
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>
#include "accounting/banky/avizo.h"
#include "platform/currency.h"

namespace db { class Transaction; }
class MemTable;
struct TTransakceKnihy;

namespace banky {

// ---- the window's in-memory tables
// The head: the columns of H043 plus MENA (the account's currency, 3) and
// ZBYVACM (the part of the current line not split yet). Lines and advice
// lines: the columns of H044 and H045. False when the definitions could not
// be read (reported already).
bool DefinujHlavu(MemTable& h043);
bool DefinujRadky(MemTable& h044);
bool DefinujAvizo(MemTable& h045);

// The head of statement kniha-vypis into the (defined) head table: emptied,
// then one row of H043 and the account's MENA; false when there is none.
bool NactiHlavu(db::Transaction& tr, int kniha, int64_t vypis, MemTable& h043);
// The statement's lines in the order of RADEK (the table emptied first).
void NactiRadky(db::Transaction& tr, int kniha, int64_t vypis, MemTable& h044);
// ---- the state of a statement and its delete
struct StavVypisu {
    bool existuje = false;
    QDate datumUc;                 // posted by the journal
    bool uhradyZapsany = false;    // its payments were written (the mark, or payment rows of "BV")
    bool lzeSmazat() const { return existuje && !datumUc.isValid() && !uhradyZapsany; }
};
StavVypisu ZjistiStav(db::Transaction& tr, int kniha, int64_t vypis);
// The message that refuses the delete of a statement in state `s` (empty when it may go).
QString DuvodOdmitnuti(const StavVypisu& s, int kniha, int64_t vypis);
// Deletes the statement's advice lines, lines and head; refuses (TChybaKnihy)
// a statement that was posted or whose payments were written since it was asked.
void SmazVypis(TTransakceKnihy& t, int kniha, int64_t vypis);

// ---- the bank account of an import
// The value picker's list of the firm's bank accounts.
QString DotazUctu();
// ---- the invoice list of the advice editing
// The window's invoice list (columns FAKTURA, VARSYM, NAZEV, FAKTCELK, MENA,
// KURZ, CMZAPL, CMNEZAPL, DATVYST, DATSPLAT, KCNEZAPL, UCETUC) filled from the
// advice service's list, on its first row.
void FakturyDoTabulky(const std::vector<avizo::FakturaAviza>& faktury, MemTable& datF);

// ---- the line filter "Úhrady faktur" and the statement reports
// The items of the filter.
enum FiltrUhrad : int { VsechnyRadky = 0, NesparovaneRadky = 1, RozdilneRadky = 2 };
// Whether a line of pairing code `typ` (`bezTypu`: none at all) is shown:
// every line; the unpaired ones ("0" or no code); those paired with another
// amount (codes above "2").
bool RadekVeFiltru(int polozka, const QString& typ, bool bezTypu);
// The report "TBANKA02" of the filter's item: the lines of codes "0", "3",
// "4" (unpaired and differing), "0" or "3", "4"; a line without a code is in
// none of them. Its query (:KNIHA, :VYPIS) and title.
struct SestavaNesparovanych {
    QString sql;
    QString titulek;
};
SestavaNesparovanych Nesparovane(int polozka);
// The report "TBANKA03": every line of the statement with each journal row
// posted from it (once without one when it is not posted), shown from its
// credit side when the debit account is a bank account ("221…").
QString SqlZauctovani();
// Writes the rate of one line (by its ID); a posted statement, or one whose
// payments were written, is refused.
void ZapisKurzRadku(TTransakceKnihy& t, int kniha, int64_t vypis, int64_t id, Currency kurz);
// Writes the currency amount of one line (by its ID), refused as the rate is.
void ZapisObratCMRadku(TTransakceKnihy& t, int kniha, int64_t vypis, int64_t id, Currency obratCM);

} // namespace banky
