#pragma once
// Filling a stock document for the invoicing of received orders, without
// widgets: the first chosen order gives the head, the movement type follows
// the firm and the settings, the chosen orders of the partner (with one
// delivery place) give their open lines, a discount line is priced from the
// goods before it, pieces of an item kept by weight become kilograms, and an
// advance paid by card or PayPal gives a line of its own. The window
// (forms21_fakturace.cpp) puts the values into its memory tables and runs its
// head checks on them; nothing here writes to the database.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <cstdint>
#include <utility>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::pohyb {

// The order numbers of the chosen list, ascending, each once; the one order
// `cisFaObj` when the list is empty.
QList<int64_t> CislaObjednavek(const QStringList& seznObj, int64_t cisFaObj);

// The head of the first order of `cisla` that exists (ascending numbers),
// with its partner's postal address and terms (Dealer, FirSplat, FirFUhr,
// FirDp, KSklad, JazykDok); the firm joins only when its company id equals
// the order's. Fills `t` (one row, or empty).
void NactiHlavuFakturace(db::Transaction& tr, const QList<int64_t>& cisla, MemTable& t);

// What the head of the fill keeps of the first order for later steps.
struct PrvniObjednavka {
    QString nazevDO, dodNazev1, dodNazev2, dodUlice, dodMisto, zpusPlatby, zpusOdberu, zpusDopr;
    int64_t evidcis = 0;
    int64_t zakazka = 0;   // the order's job
};

// The head S091 (in edit) from the first order's row `o` (steps of the head
// without the window's checks): every non-null column copied, the postal and
// delivery addresses, the working date, the country code, the order's
// references. `kodZeme`: the country list's code for a country name.
PrvniObjednavka NaplnHlavuFakturace(MemTable& S091, const MemTable& o, const QDate& datum, int naplnitDodAdr,
                                    const QString& kodZeme);

// The country code of the head's ZEME as it is typed: "CZ" when empty, a
// name longer than two characters looked up in the country list.
QString KodZeme(db::Transaction& tr, const QString& zeme);

// The movement type: the firm's own from 51 on, else the setting's (its
// first when it lists several); "SK DIC" takes 55.
QString DpFakturace(const QString& firDp, const QString& objPDpFakt, const QString& zpusOdberu);
// The setting's list when it offers a choice ("51,52" → "'51','52'"), else empty.
QString NabidkaDpFakturace(const QString& objPDpFakt);
// The movement types the user confirms or picks from when the setting lists
// several: the select of SC02 limited to them, each value bound (`parametry`).
QString DotazNabidkyDp(const QString& objPDpFakt, QVariantMap& parametry);

// The orders to fill, ascending: open orders of the first order's partner
// (`nazevDO`; of any partner when empty) among `cisla` (or every open order of the partner when
// `vsechnyPartnera`); unless `vydejNul`, only orders with an open goods line
// in stock or of supply kind "21". Each number is read with a bound
// parameter, so any number of chosen orders reads alike.
QList<int64_t> ObjednavkyKFakturaci(db::Transaction& tr, const QList<int64_t>& cisla, const QString& nazevDO,
                                    bool vsechnyPartnera, bool vydejNul);

// The order's head row (for the delivery place, payment and advance) into `t`.
void NactiObjednavku(db::Transaction& tr, int64_t evidcis, MemTable& t);

// The open lines of an order that belong to a document, with their item's
// and card's values, in the order of S001 ObjPTridPol. Fills `t`.
void NactiRadkyFakturace(db::Transaction& tr, int64_t evidcis, int objPTridPol, MemTable& t);

// The stock of a warehouse and item (ZUSTSKUT summed); none: the item has no card.
Currency ZustatekKarty(db::Transaction& tr, int sklad, const QString& cislo);

// The values a document line takes from an order line `b` (after every
// non-null column was copied into it): open quantity, prices, link, unit
// conversion, list prices, VAT rate, print flags.
struct VolbyFakturace {
    bool cenaSDph = false;
    QString typDph;                  // the document's VAT type
    Currency dph1, dph2, dph3;
    int ukazCenaJedn = 0, ukazPos = 0, tiskAltP00 = 0, tiskAltP12 = 0;
    // A consumption ("SP") prices its lines at cost: by the card's average
    // price under the price type "7", else by the item's purchase price.
    bool spotreba = false;
    QString typCeny;
};
void NaplnRadekFakturace(MemTable& r, const MemTable& b, int64_t evidcis, const QString& cisloObj,
                         const VolbyFakturace& v);

// The head of a consumption for the job `zakazka`: ZAKAZKA, NAZEVDO "Zak."
// + the job's number + its name (40 characters), POZNAMKA the job's full
// name. False (the head as it was) when there is no such job.
bool NaplnHlavuSpotreby(db::Transaction& tr, MemTable& S091, int64_t zakazka, QString& nazevZakazky);

// The item's accounting group and kind (empty when there is no such item).
std::pair<QString, QString> SkupinaADruhPolozky(db::Transaction& tr, const QString& cislo);

// The discount line's price: a hundredth of the order's goods so far, rounded to hundredths.
Currency CenaSlevy(Currency zbozi);

// Whether an order paid this way gives a paid-advance line.
bool ZalohaKartou(const QString& zpusPlatby, Currency kcZal1, const QString& polZaloha1);

} // namespace stock::pohyb
