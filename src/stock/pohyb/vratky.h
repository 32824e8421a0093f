#pragma once
// Returns of sold goods: the sold lines a customer may still return, the
// negative line a chosen one becomes, the upper text of the corrective tax
// document that lists the returned documents, and the purchase price at which
// the goods come back to stock. No widgets, no commits.
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <vector>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::pohyb {

// What the return dialog searches by; an empty text is no condition.
struct HledaniVratky {
    QString nazevDO;
    QDate datum1, datum2;
    QString faktura, dodList;
    QString cislo1, cislo2;
    QString nazev, popis;
};

// A sold line that is not yet returned in full.
struct ProdanyRadek {
    int64_t doklad = 0;
    int radek = 0;
    QDate datum;
    QString dp, nazevDO;
    int64_t faktura = 0;
    QString dodList;
    int sklad = 0;
    QString cislo, nazev, popis, mj;
    Currency mnoz, mnozRez, pcena, pcenaD;
};

// The customer's sold lines in the date range (lines of cancelled documents,
// returns and lines of a kind from "5" on left out), newest first. A number
// that is no number in the invoice field finds nothing.
std::vector<ProdanyRadek> NajdiProdaneRadky(db::Transaction& tr, const HledaniVratky& h);

// The fields of the dialog's list of found lines (ID, DOKLAD, RADEK, …).
void DefinujProdaneRadky(MemTable& t);
// One found line appended with the running number `id`.
void PridejProdanyRadek(MemTable& t, int id, const ProdanyRadek& r);
// The found line of the list's current row.
ProdanyRadek ProdanyRadekTabulky(const MemTable& t);

// A customer typed into the search: upper-cased and, unless it starts with
// "+", prefixed for the address book's search ("$" a code of up to two
// characters, "#" a part of the name).
QString HledanyOdberatel(const QString& text);

// The returned line's values: the quantity still returnable as a negative
// quantity, that quantity as MNOZREZ, the price with VAT when the document is
// priced with VAT, the link to the sold line and ZMENA "V".
struct RadekVratky {
    Currency mnoz, mnozRez, pcena;
    QString cisloObj;
    int radekObj = 0;
};
RadekVratky RadekZProdeje(const ProdanyRadek& p, bool cenySDph);

inline const char* const kSeznamVratek = "Seznam dokladů vráceného zboží";
inline const char* const kDuvodOpravy = "Důvod vystavení opravného daňového dokladu:";

// The upper text with the returned document listed once on the line of the
// list (a new line "Seznam dokladů vráceného zboží:" when there is none) and
// the reason of the correction added when the text has none.
QString TextSVratkou(const QString& text, int64_t faktura, const QString& dodList);

// The upper text prepared by ticking "Opravný daň.doklad": empty when the
// text is to stay (it lists returned documents or starts with "Původní");
// else the lines of the original document and of the reason.
QString TextOpravnehoDokladu(const QString& text, int64_t puvFaktura);

// The figures the return-price dialog shows for the line's warehouse and item.
struct CenyVratky {
    bool nalezena = false;
    int sklad = 0;
    QString cislo, nazev, popis, mj, typ1;
    Currency zust, kZust, nPrijem, nVydej, zustSkut, cenaS011, cenaS010, prumCena;
};
CenyVratky NactiCenyVratky(db::Transaction& tr, int sklad, const QString& cislo);
// The proposed return price: in a correction the line's own, else the first
// of the card's, the item's and the average price above zero, else the line's.
Currency NavrhCenyVratky(const CenyVratky& c, Currency cenaRadku, bool oprava);
// The price is taken without asking: an item of type "3" with a proposal above zero, unless forced.
bool CenaVratkyBezDotazu(const CenyVratky& c, Currency navrh, bool vynutit);
// TISKPARAM with position 8 "1": a return price was taken.
QString TiskParamCenyVratky(const QString& tiskParam);

} // namespace stock::pohyb

namespace stock::pohyb {
// The same in a read of its own.
std::vector<ProdanyRadek> NajdiProdaneRadky(const HledaniVratky& h);
CenyVratky NactiCenyVratky(int sklad, const QString& cislo);
} // namespace stock::pohyb
