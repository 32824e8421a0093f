#pragma once
// The data work behind the head's warehouses, supplier references, payment,
// book and currency rules of the stock-movement window, without widgets: the
// warehouse list a picker offers, the checks against the receipts already
// written, the supplier's received invoice of a receipt, the look-ups in the
// cost-centre lists, and the invoice number a book would give next. Every
// check reads in its own short transaction, rolled back, so nothing stays
// locked while the user edits.
// What the user must be told goes to the answerer given.
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <optional>
#include "platform/currency.h"

class TDotazyUkonu;
namespace db { class Database; }

namespace stock::pohyb {

struct PametOkna;
struct StavPohybu;

// ---- rules without data

// The select a head's picker offers, its values bound.
struct DotazVyberu {
    QString sql;
    QVariantMap parametry;
};
// By the settings: `vzdalSklad` 0 (or 2 on a cash receipt, tax-document kind
// "2") keeps to the node `uzel`; otherwise `mistni` 1 keeps to the node, 2 to
// the user's list `seznam2` ("1,3", ranges allowed), other values offer all.
// A user's list that is empty or not a list offers nothing. A workstation of
// no node (`uzel` 0, a firm without a network of nodes) is kept to none.
// The warehouses of the head's warehouse picker.
DotazVyberu DotazSkladuHlavy(int vzdalSklad, int mistni, const QString& seznam2, int uzel, const QString& danDokl);

// The codes of a centre: analytics (HC52) or performances (HC54) of `stred`.
DotazVyberu DotazKoduStrediska(const QString& tabulka, const QString& stred);
// The partner's open jobs, their name containing `nazevDO` in any case; the
// picker's own list of jobs when the name is empty.
DotazVyberu DotazZakazekPartnera(const QString& nazevDO);

// The price type the payment form's own price type sets: its own when it is one
// of the price types, else the movement type's.
QString TypCenyFormyUhrady(const QString& typFormy, const QString& typDruhu);

// The text line a discount payment form adds to the document's text; empty
// when there is no discount or the text already speaks of it.
QString RadekSlevy(const QString& textDokladu, const QString& nazevFormy, Currency sleva);

// The received invoice of a supplier's document.
struct FakturaDodavatele {
    int64_t faktura = 0;
    std::optional<int64_t> varSym;
    QString puvDoklad;
};

// ---- the checks

class HlavaPlatba {
public:
    HlavaPlatba(db::Database& d, PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy);

    // The receipt's supplier document (PUVDOKLAD): tells about a receipt
    // written on the same document, then takes FAKTURA, VARSYM and PUVDOKLAD
    // from the supplier's received invoice. Nothing when the document is empty
    // or a correction keeps the number it was written with.
    void DokladDodavatele();
    // FAKTURA and DODLIST of a receipt: tells about a receipt written on the same number.
    void KontrolaFaktury();
    void KontrolaDodacihoListu();
    // OBJEDNAVKA of a receipt: CISLOOBJ follows it; tells about a receipt of
    // the same partner written on the same order.
    void KontrolaObjednavky();

    // The highest receipt written on the supplier's document / invoice / delivery
    // note / partner's order; 0 when none.
    int64_t PrijemkaNaDoklad(const QString& puvDoklad) const;
    int64_t PrijemkaNaFakturu(int64_t faktura) const;
    int64_t PrijemkaNaDodaciList(const QString& dodList) const;
    int64_t PrijemkaNaObjednavku(const QString& nazevDO, const QString& objednavka) const;
    std::optional<FakturaDodavatele> NajdiFakturuDodavatele(const QString& puvDoklad, const QString& nazevDO) const;

    // The cost-centre lists: whether the list has rows, and whether it holds
    // the code (of the centre `stred` for HC52 and HC54). `tabulka` is one of
    // HC51, HC52, HC53, HC54; any other name has no rows.
    bool MaRadky(const QString& tabulka) const;
    bool ObsahujeKod(const QString& tabulka, const QString& stred, const QString& kod) const;

    // The number the invoice book `kniha` of type `typKnihy` gives next, not reserved; 0 when none.
    int64_t CisloFaktury(const QString& typKnihy, int kniha) const;

private:
    db::Database& d_;
    PametOkna& p_;
    StavPohybu& s_;
    TDotazyUkonu& dotazy_;
};

} // namespace stock::pohyb
