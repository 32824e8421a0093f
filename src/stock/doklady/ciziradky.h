#pragma once
// Rows a stock document adds to tables that other parts of the system own.
// Each routine is the one place where such a row is written: the job-order
// item, the invoice mail queue and the change queue write theirs; the others
// refuse the document with a clear error (ChybiZapis) instead of leaving the
// row out, until their owner lands. The composer calls one only when its
// condition occurs, so an ordinary document never reaches a refusal; the
// writer tells the user the refusal's text and writes nothing.
#include <QDate>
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
// Production receipt (V038).
[[noreturn]] void ZapisVyrobnihoPrijmu();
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
// Vending issue (V806).
[[noreturn]] void ZapisVydejeAutomatu();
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
// Production-order log (V049).
[[noreturn]] void ZapisHistorieVyrobnihoPrikazu();

} // namespace stock::doklady
