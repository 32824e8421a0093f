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
// The advice lines of one statement line in the order of POR, each appended
// and posted (so that the table's AfterPost sees every row).
void NactiAvizo(db::Transaction& tr, int kniha, int64_t vypis, int radek, MemTable& h045);

// ---- the currency and the split
// The currency as the book compares it: trimmed, upper-cased; empty, "KC" and
// "KČ" are "CZK".
QString NormalizujMenu(const QString& mena);
// The signed amount an advice line adds to the split: when the statement
// line's currency amount is above 0, "FP" and "AA" lines count negative and
// the others positive; otherwise "FV" lines count negative.
Currency PodepsanaCastka(Currency obratCMRadku, const QString& typFakt, Currency obratCM);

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

// ---- the advice lines of one statement line
// Replaces the stored advice lines of line kniha-vypis-radek by the rows of
// `h045` in their order: POR 1, 2, 3 …, an empty UCET as "000000", the key of
// the statement line whatever the rows hold. The table's cursor is restored.
void ZapisAvizo(TTransakceKnihy& t, int kniha, int64_t vypis, int radek, MemTable& h045);

// ---- the bank account of an import
// The value picker's list of the firm's bank accounts.
QString DotazUctu();
struct UcetBanky {
    bool existuje = false;
    int kod = 0;
    QString cisloUctu, smer, nazevUctu, mena, adresI, jmensI, pripsI;
    int zpusob = 0;        // import kind, 0 when not a number
    int posunVypis = 0;
};
UcetBanky CtiUcet(db::Transaction& tr, int kod);

// ---- the invoice list of the advice editing
// The columns FAKTURA, VARSYM, NAZEV, FAKTCELK, MENA, KURZ, CMZAPL, CMNEZAPL,
// DATVYST, DATSPLAT, KCNEZAPL, UCETUC of the received ("FP") or issued
// (other kinds) invoices. rezim 1: FAKTURA = hodnota, 2: VARSYM = hodnota,
// 0: every invoice not fully paid (only foreign-currency ones when `jenCizi`).
// `poradi` is a list of columns, each optionally qualified by the table
// ("NAZEV,FAKTURA", "H023.DATSPLAT"); anything else orders by FAKTURA.
void NactiFaktury(db::Transaction& tr, const QString& typFakt, int rezim, int64_t hodnota, bool jenCizi,
                  const QString& poradi, MemTable& datF);
// Whether `poradi` is such a list.
bool PlatnePoradi(const QString& poradi);

} // namespace banky
