#pragma once
// Consignment contracts (S141 head, S142 goods, S149 their journal): the
// selling price from the purchase price at the commission and back, the
// contract's write, the payout of the sold goods, the return of the unsold
// ones, the end, the deletion of a contract nothing was sold or paid of, and
// the purchase price of consignment goods sold at the desk moved in the cash
// journal from the takings to the consignment purchases. No widgets, no
// commits: each write is a piece of work for the runner.
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::komise {

// The selling price of a purchase price at `proc` per cent, whole crowns.
std::optional<Currency> ProdejniCena(Currency cena, Currency proc);
// The purchase price of a selling price at `proc` per cent, whole crowns.
std::optional<Currency> NakupniCena(Currency pcenaD, Currency proc);

struct PolozkaKomise {
    QString cislo, popis, mj, poznamka2;
    Currency mnoz = Currency::fromInt(1), cena, proc, pcenaD;
    // What the sale, the payout and the return wrote. A rewrite takes them
    // from the stored row of `id` as it is then, so a sale written at the
    // desk while the contract was open for correction is not lost.
    QDateTime datProd, datVypl, datVrac;
    int64_t faktura = 0, dokVypl = 0;
    int64_t id = 0;   // the stored row; 0 for a new line
};

struct SmlouvaKomise {
    int64_t doklad = 0;
    QDateTime datum;
    QString nazevDO, jmeno, ulice, misto, psc, ico, dic, telefon, mobil, email, cisloOP, mistoNar, poznamka;
    QDateTime datumNar, datPred;
    QDateTime datUkon;   // as stored: the contract's end, never written by a correction
    Currency zaloha, marzeProc;
    int cu = 0;          // as stored: who took the goods over
    std::vector<PolozkaKomise> polozky;
};

// The contract and its goods as stored; doklad 0 when it is not there.
SmlouvaKomise NactiSmlouvu(db::Transaction& tr, int64_t doklad);

// Empty when the contract may be written, else the reason.
QString KontrolaSmlouvy(const SmlouvaKomise& s);

struct ZapisKomise {
    SmlouvaKomise smlouva;
    bool nova = true;
    int kniha = 1;   // the user's consignment book (series "NS")
    int cu = 0;
};
// Writes the contract (a new one takes the next number of series "NS"), its
// goods numbered 1..n in their order, and the journal row.
TUkonKnihy UkonZapisu(std::shared_ptr<ZapisKomise> z);

// The payout of the contract's goods sold and not yet paid: one number of
// series "PX" of the user's stock cash book for all of them, today's date,
// the journal row with the sum. Refused when there is nothing to pay.
struct VyplataKomise {
    int64_t doklad = 0;
    int kniha = 1;
    int cu = 0;
    int64_t cisloVyplaty = 0;   // out
    Currency soucet;            // out
};
TUkonKnihy UkonVyplaty(std::shared_ptr<VyplataKomise> v);

// The return of the item of line `radek` (0: all unsold ones) to the
// consignor; the contract ends when no goods are left in the shop.
struct VraceniKomise {
    int64_t doklad = 0;
    int radek = 0;
    int cu = 0;
    int vraceno = 0;          // out
    bool ukoncena = false;    // out
};
TUkonKnihy UkonVraceni(std::shared_ptr<VraceniKomise> v);

// Marks the contracts ended on `datum`; refused without the right to correct them.
TUkonKnihy UkonUkonceni(std::vector<int64_t> doklady, QDate datum, bool pravo);

// Deletes a contract; refused when any of its goods was sold or paid out.
TUkonKnihy UkonZruseni(int64_t doklad);

// A sold line of consignment goods whose purchase price was entered.
struct NakupProdeje {
    int64_t doklad = 0, vypis = 0;
    int radek = 0;
    int kodOZ = 0;              // 901 a card payment
    Currency mnoz, puvCena, cena;
    QString poznamka2;
    QDate datum;                // what the line shows: the sale's date, goods and price
    QString popis;
    Currency pcenaD;
};
// What the sold consignment lines are chosen by: the consignment item
// number of the stock settings, the sale dates, the cash statement (0: any)
// and whether only those without a purchase price yet.
struct VyberProdeju {
    QString cisloKomis;
    QDate datum1, datum2;
    int64_t vypis = 0;
    bool bezCeny = true;
};
// The sold lines of consignment goods (sales "PR" not cancelled), each with
// its price as loaded.
std::vector<NakupProdeje> NactiProdeje(db::Transaction& tr, const VyberProdeju& v);

// Writes the new purchase prices into the sold lines and moves the
// difference in the cash journal from the takings (card takings for a card
// payment) to the consignment purchases; a return line turns the signs.
TUkonKnihy UkonNakupu(std::vector<NakupProdeje> radky);

// The cash statement the sales are loaded for at first: the next number of
// series "PD" of the user's cash book, not reserved (0 when the series has none).
int64_t NavrhVypisu(db::Transaction& tr, int kniha);

// The consignment goods a sale may take (the stock window's picker): the
// goods of open contracts neither sold nor returned, each as an item row
// under the consignment item `cisloKomis` (its classes and VAT kind).
void NactiKomisniZbozi(db::Transaction& tr, const QString& cisloKomis, MemTable& cil);

// A sale of consignment goods: the contract line `id` sold by `faktura` on
// `datum`; its contract ends on `datZapis` when no goods of it are left in
// the shop. Part of the sale's own write, in its transaction; refused
// (TOdmitnutiUkonu) for goods another sale took or the consignor got back.
void ZapisProdejeKomise(db::Transaction& tr, int64_t id, const QDateTime& datum, int64_t faktura, const QDateTime& datZapis);

} // namespace stock::komise
