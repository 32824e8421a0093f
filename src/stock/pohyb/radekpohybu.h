#pragma once
// The data work of taking an item into a line of the stock document and of
// a line's defaults and post: the item and card reads, the VAT state of the
// line, the customer price, the receipt's promotional and supplier prices,
// the production-number look-ups, the consignment row. No widgets: the
// window opens the pickers, moves the focus and runs the head rules the
// service asks for; what the user must be told goes to the answerer.
#include <QList>
#include <QString>
#include <optional>
#include "platform/currency.h"

class MemTable;
class TDotazyUkonu;

namespace stock::pohyb {

struct PametOkna;
struct StavPohybu;

// ---- rules without data

// The VAT of a line: its own VAT code, the document's VAT type and the item's
// VAT class (TypD "1" reduced, "2" standard, "8" second reduced, "9" none).
struct VstupDphRadku {
    QString typDPHRadku;      // the line's TypDPH
    QString typDPHDokladu;    // S003.TypDPH
    QString typD;             // the line's TypD
    Currency dph1, dph2, dph3;
};
struct DphRadku {
    int stav = 9;             // 1, 2, 8 the rates; 9 no VAT; 21, 22, 23, 29 the item's own code kept;
                              // 410, 415, 430, 440, 530 the document's type copied
    QString typDPH;           // the line's new TypDPH
    Currency sazba;           // the line's SazbaDPH
    Currency sazbaCeny;       // the rate the customer price is computed with
};
// A document VAT type the rules do not name (1 to 900 but 9, 210, 215, 218,
// 410, 415, 420, 430, 440, 530 and 710) behaves as 420: the item's class 1 or
// 2 gives its rate, any other class no VAT. An unknown regime must not invent
// a second reduced rate nor drop the tax of ordinary goods.
DphRadku StavDphRadku(const VstupDphRadku& v);

// The reduced rate remembered after a produced item brought the VAT code
// `typDPH`: "215" 1, "218" 3, "210" 0, any other code leaves `puvodni`.
int SnizenaSazbaPo(const QString& typDPH, int puvodni);

// The customer price of a sale line from the dealer price found.
struct VstupCenyZakaznika {
    Currency zaklad;          // the line's PCenaD or PCena by the price type
    Currency sleva;           // the discount after the dealer-price look-up
    Currency dCena;           // the dealer price: 0 none, -1 the customer may not buy at a price
    Currency fUhrSleva, fUhrMinKc;   // the payment terms' discount and its minimum amount
    bool ukazCenaJedn = false;       // an empty dealer price shows the sale price
    Currency kurz = Currency::fromInt(1);   // the head's rate
    QString mena, menaPCeny;  // the head's currency and the price currency
};
struct CenaZakaznika {
    Currency pCena, dCena, proc;
    bool nulDC = false;
};
CenaZakaznika SpoctiCenuZakaznika(const VstupCenyZakaznika& v);

// The net price of a consignment row sold at `pCenaD` with VAT at `sazba` %.
Currency CenaKomisniBezDPH(Currency pCenaD, Currency sazba);

// The warehouses an item's accounting group allows ("3" or "1,2,7"): the
// listed numbers of 1 or more in their order; none for an empty or wrong text.
QList<int> SkladySkupiny(const QString& sklady);
// The warehouse picker's select over the listed warehouses; the numbers are
// written from the parsed integers, an empty list selects nothing.
QString DotazSkladuSkupiny(const QList<int>& sklady);
// The warehouse picker's select over every warehouse.
QString DotazSkladu();

// ---- the service

class RadekPohybu {
public:
    RadekPohybu(PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy);

    // The not-to-use flags and the cost items of the picker row `vyber`:
    // false when the item is refused (the line's number cleared, a new line
    // of a cost item cancelled).
    bool PripustnaPolozka(const MemTable& vyber);

    // Steps of the identity and the item and card reads of the picker row
    // into the current line (in edit or insert) for the picker `zdroj`
    // (0 stock cards, 1–3 items). Tells a missing card; without the right to
    // create cards the line gets RadEvCis -901.
    void NaplnZVyberu(const MemTable& vyber, int zdroj);

    // The production number, the VAT state, the customer price, the
    // reservation on a sale, a receipt's prices, stock-taking and the
    // duplicate check of the filled line. Gives true when the head's partner
    // name was filled from a reservation and its rules must run.
    bool DoplnRadek(bool pprodej);

    // Fills the current line from the consignment row `vyber` (the line in
    // edit or insert), sold under the consignment item `komisPol`.
    void NaplnKomisniRadek(const MemTable& vyber, const QString& komisPol);

    // The defaults of a line just inserted (everything but its starting
    // column): `rad2` grown, the number, the position, the warehouse unless
    // the user is typing it (`skladPise`), the head's codes.
    void VychoziRadek(bool skladPise);

private:
    // The two sources of NaplnZVyberu: a card of the picker, an item.
    void naplnZKarty(const MemTable& v, const QString& typ, const QString& cislo, bool zmenaZ);
    void naplnZPolozek(const MemTable& v, const QString& typ, const QString& cislo, bool zmenaZ);
    void cenaZakaznika();
    void vyrobniCislo();
    bool rezervace();
    void cenyPrijmu();

    PametOkna& p_;
    StavPohybu& s_;
    TDotazyUkonu& dotazy_;
};

} // namespace stock::pohyb
