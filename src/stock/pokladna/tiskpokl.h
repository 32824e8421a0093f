#pragma once
// The cash desk's printouts: the wide cash journal of statements, the narrow
// X/Z report, the cash receipt and expense documents, and the coin count that
// they print in their heads.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "platform/currency.h"

class MemTable;

namespace stock {

// The cash journal of statements `cis1` to `cis2` in output mode `zpus`,
// with the caller's coin-count text and the closing date (null: none).
void TiskPoklDenik(int64_t cis1, int64_t cis2, int zpus, const QString& mincovka1, const QDate& datUz);
// The X/Z report of the same statements (mode 31: the receipt printer).
void TiskZVypis(int64_t cis1, int64_t cis2, int zpus, const QString& mincovka1, const QDate& datUz);
// `cis2` -1: the expense document of the refunded sale `cis1`; 0: the receipt
// of the payment of invoice `cis1`; otherwise the journal rows whose
// document numbers lie from `cis1` to `cis2`.
void TiskPVdoklad(int64_t cis1, int64_t cis2, int zpus);
// The coin-count text of the rows of kind `typ` in statements `cis1`..`cis2`,
// or, with `typ` empty, of document `cis1`; empty when the total is 0 or less.
void NaplnMincovku(QString& mincovka, int64_t cis1, int64_t cis2, const QString& typ);
// The coin-count dialog; after "Zapsat" its row is copied into the current
// row of `s018` by same-named fields.
void Mincovka1(MemTable& s018);

// The overview of the cash statements (TSKPOKD5; by days TSKPOKD6): the
// closed statements' sales totals by statement or by closing date, or the
// journal's days with their balances.
struct ZadaniPrehleduVypisu {
    int tisk = 0;      // 0 by statement, 1 by closing date
    int trideni = 0;   // by statement: 0 by statement, 1 by date
    QDate datum1, datum2;
    int obdobi1 = 0, obdobi2 = 0;
    int64_t vypis1 = 0, vypis2 = 0;
    bool souctyPoDnech = false, rozuctovani = false;
    std::vector<int64_t> oznacene;   // the marked statements; none: the dates and ranges above
    bool jenOznacene = false;
    // The list's own origin filter: this node's (uzel) or this book's
    // (kniha) statements only; none for all.
    std::optional<int> uzel, kniha;
    // The user's own condition of the book's definition, as the list applies
    // it (a leading "#" switches it off); its KNIHA and UZEL name the journal's.
    QString podminkaUzivatele;
};
// One day of one statement in the by-days overview.
struct DenPokladny {
    int64_t vypis = 0;
    QDate datum;
    Currency pocStav, trzby, trzbyK, ostPrijmy, ostVydaje, odvodTrzeb, komisNakup, konStav;
};
// Each day starts with the balance the day before ended with (its own
// opening added), and ends with it plus the cash takings and other income,
// less the expenses and the takings handed over; card takings stay out.
void KonecneStavyDnu(std::vector<DenPokladny>& dny);
// The days of the journal from `od` to `do_` (statements `vypis1`..`vypis2` when given), in order.
std::vector<DenPokladny> DnyPokladny(const QDate& od, const QDate& do_, int64_t vypis1, int64_t vypis2);
// The user's condition `podminka` with its bare KNIHA and UZEL named as the columns of `tabulka` (empty when switched off).
QString PodminkaDenikuPro(const QString& podminka, const QString& tabulka);
void TiskPrehleduVypisu(const ZadaniPrehleduVypisu& z, int zpus);

// The takings overview (TSKPOKD71 documents, 72 VAT, 73 VAT totals): the
// desk's sales documents by kind of sale.
struct ZadaniPrehleduTrzeb {
    int varianta = 0;   // 0 documents, 1 VAT, 2 VAT totals
    int trideni = 0;    // 0 by invoice, 1 by stock document, 2 by date of issue
    QDate datum1, datum2, datDPH1, datDPH2;
    int64_t doklad1 = 0, doklad2 = 0, faktura1 = 0, faktura2 = 0, vypis1 = 0, vypis2 = 0;
    bool hotove = true, karta = true, faktura = true, dodList = true, jenUzel = false;
};
void TiskPrehleduTrzeb(const ZadaniPrehleduTrzeb& z, int zpus);
// The first and last day of sales of statement `vypis` (null dates when it has none).
void RozsahDatVypisu(int64_t vypis, QDate& od, QDate& do_);

} // namespace stock
