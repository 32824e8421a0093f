#pragma once
// Rows a stock document adds to tables that other parts of the system own.
// Each routine is the one place where such a row is written: the job-order
// item, the invoice mail queue and the change queue write theirs; the others
// refuse the document with a clear error (ChybiZapis) instead of leaving the
// row out, until their owner lands. The composer calls one only when its
// condition occurs, so an ordinary document never reaches a refusal; the
// writer tells the user the refusal's text and writes nothing.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include "platform/currency.h"
#include <stdexcept>
#include <cstdint>

class MemTable;
namespace db { class Transaction; }

namespace stock::doklady {

class ChybiZapis : public std::runtime_error {
public:
    ChybiZapis(const QString& tabulka, const QString& co);
    const QString& text() const { return text_; }
    const QString& tabulka() const { return tabulka_; }

private:
    QString tabulka_;
    QString text_;
};

// Rental contract head and lines (S027, S028): a document paying a rental.
[[noreturn]] void ZapisNajemniSmlouvy();
// Production receipt (V038): `mnoz` of item `cislo` received by `doklad`
// into store `sklad` for the production day `den` (and the job `zakazka`
// when the day's rows are kept per job, else null), shared among that day's
// production rows of the item in their order: each takes what it still
// lacks, the last one the rest; a negative quantity (a receipt taken back)
// is taken from the rows' received quantities, the last row first. The
// rows of sales are no production and take none. A day without a row of the
// item changes nothing.
// With `jenCoChybi` (the receipt was filled from the day's rows) a receipt
// of more than the rows still lack refuses the write: another workstation
// took the production over meanwhile.
void ZapisVyrobnihoPrijmu(db::Transaction& tr, int64_t doklad, const QDate& den, int sklad, const QString& cislo,
                          const QVariant& zakazka, Currency mnoz, bool jenCoChybi = false);
// The production rows of the day `den` not yet linked to a consumption issue
// (and not empty) linked to the issue `doklad`.
void ZapisSpotrebuDne(db::Transaction& tr, int64_t doklad, const QDate& den);
// The day's plan row `id` whose material the issue `doklad` carries: linked
// to it, or the write refused when another issue took it first.
void ZapisPlanuDne(db::Transaction& tr, int64_t doklad, int64_t id);
// The material issue `doklad` of the kit rows of the sale `prodej`: its
// rows with a quantity that no issue took yet.
void ZapisVydejeProdeje(db::Transaction& tr, int64_t doklad, int64_t prodej);
// The material line of production order `cislovp` (item `cislo`, the line
// `idV047` when above 0) issued by `mnoz` more by `doklad` of `datum`
// (negative: an issue taken back, which leaves the number and date).
void ZapisVydejeVyrobnihoPrikazu(db::Transaction& tr, int64_t doklad, const QDate& datum, const QString& cislovp,
                                 const QString& cislo, int64_t idV047, Currency mnoz);
// Job-order item (V022) of the goods row `radek` of `doklad` (source "SD"),
// its item, texts, quantity, prices and VAT class from the line `r`.
void ZapisPolozkyZakazky(db::Transaction& tr, int64_t zakazka, int64_t doklad, int radek, const QDate& datum,
                         const MemTable& r);
// Small-asset queue (D041) of the goods row `radek` of the issue `doklad`
// (movement `dp`, dated `datum`) from the line `r`: one row per serial number
// of the line in `s096` (rows of its RADEVCIS, when the item keeps serial
// numbers), else one row for the line, at the written row's value with its
// acquisition cost. Fees and lines of a kind from 5 up take none. Gives the
// number of rows written.
int ZapisDrobnehoMajetku(db::Transaction& tr, int64_t doklad, int radek, const QString& dp, const QDate& datum,
                         const MemTable& r, const MemTable& s096, int cu);
// Invoice mail queue (H083): the head's invoice replaces its unsent queue row;
// the address is the head's e-mail or else the partner's, the format the
// partner's ("PDF" when it has none).
void ZapisFrontyFaktur(db::Transaction& tr, const MemTable& hlava, int cu);
// Goods handed by the issue desk to the person `cisOsoby` by card (V806):
// the goods row `radek` of the issue `doklad` from the line `r`, for the
// vending machines' system to load (automat.cpp).
void ZapisVydejeAutomatu(db::Transaction& tr, int64_t doklad, int radek, const QDateTime& datZapis, int64_t cisOsoby,
                         const MemTable& r);
// Pallet lines of the customer order `objednavka` (S042), one per pallet
// item with its quantity, numbered after the order's last line, from the
// item's own values (warehouse 7 when its accounting group lists stores,
// else 1; VAT rate of its band), then the order's log row naming the issue
// `doklad`. Returns the number of lines added.
int ZapisPaletObjednavky(db::Transaction& tr, int64_t objednavka, int64_t doklad,
                         const QList<QPair<QString, Currency>>& palety, Currency dph1, Currency dph2, Currency dph3, int cu);
// Change queue for the remote stores (HP21, table "S021"), in the document's
// transaction: with internal orders (TS001.ObjPVnitro 9) and a document of no
// customer order, a transfer "PV" from a store of SC04 type 3 queues
// "VSKP" with `doklad` and one into such a store "PSKP" with `dokladPP`; a
// sale "PR" or a consumption issue "SP" from such a store "VDOP" or "VVYP".
void ZapisFrontyZmen(db::Transaction& tr, const QString& typ, const QString& objednavka, int sklad, int cilovySklad,
                     int64_t doklad, int64_t dokladPP);
// Production-order log (V049) of an issue of its material: the order's state
// becomes "V" when no line of the material groups (1, A–I, K) is left
// unissued, and the log row `text` is written.
void ZapisHistorieVyrobnihoPrikazu(db::Transaction& tr, const QString& cislovp, const QString& text, int cu);
// A sale line of a kit (an item with component rows of kind 6 or 7): its
// V038 row. The rows of the line's earlier version `puvRadek` (marked '#' by
// the reversal) stay, renumbered to `radek` and marked 'A', when their
// quantity is the line's; otherwise a new row goes in and `zmeneno` is set
// when the earlier rows were consumed by a material issue, whose number goes
// to `dokladMat`. Returns whether the line is a kit's.
bool ZapisRadkuSestavy(db::Transaction& tr, int64_t doklad, int radek, int puvRadek, const QDate& datum, const MemTable& r,
                       bool& zmeneno, int64_t& dokladMat);
// The clean-up after the lines of a corrected sale: its earlier V038 rows
// not taken again go; when one of them or a changed line had been consumed by
// a material issue, the sale's material links are cleared and that issue is
// given back as its number (0 none), for the caller to cancel.
int64_t UklidVyroby(db::Transaction& tr, int64_t doklad, bool zmeneno, int64_t dokladMat);
// The vending machine's withdrawal `id` taken over by the issue `doklad`; a
// withdrawal another issue took over already refuses the write (automat.cpp).
void ZapisOdberuAutomatu(db::Transaction& tr, int64_t doklad, int64_t id);
// The production package `vyrCislo` taken over by the document `doklad`; a
// package another document took over already refuses the write (balicek.cpp).
void ZapisBalickuVyroby(db::Transaction& tr, int64_t doklad, int vyrCislo);

} // namespace stock::doklady
