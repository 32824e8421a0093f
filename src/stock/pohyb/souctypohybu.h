#pragma once
// The figures of the stock document being edited, without widgets: the
// totals and VAT bands the head carries (and the invoice tab's totals from
// them), and the display values that follow every post or delete of a line
// (quantities, weight, the shown total, the ledger sum of the posted item,
// the sale rules). Plain functions: the lines and the settings come in as
// values, the results and the texts for the user go out as values; the
// window writes the labels, asks its answerer and moves the cursor.
#include <QDate>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>
#include "documents/dokladskladu.h"
#include "documents/pravidladph.h"
#include "platform/currency.h"

class MemTable;

namespace stock::pohyb {

struct StavPohybu;

// ============================================================ the totals

// What the totals read of one line.
struct RadekSouctu {
    QString typDPH, typD, mj, nazev, cislo, druh;
    Currency sazbaDPH, mnoz, cena, pcena, pcenaD, porizNak;
    int kodEET = 0;
    bool platby = false;   // the line's accounting group counts into the payment subtotal (SC01.Platby 1)
};

// The document's terms both computations read (S003).
struct PodminkyDokladu {
    QString typ;             // movement class (S003.Typ)
    QString typCeny;         // price type
    QString typDPH;          // VAT regime of the document (S003.TypDPH)
    QString danDokl;         // tax-document kind
    bool cenySDPH = false;   // the document's price type includes VAT
    Currency dph1, dph2, dph3;
};

// The document and the settings the totals depend on.
struct VstupSouctu : PodminkyDokladu {
    QString zaokDPH;         // TH002.ZaokDPH
    int zaFaCelKC = 0, zaFaCelCM = 2, zaProdH = 0;
    bool vydejna = false;    // the cash-sale window in the dispensary mode
    bool pprodej = false;
    int tiskProdHo = 1;
    Currency kurz = Currency::fromInt(1);
    QString mena;            // the head's currency
    int kodOZ = 0;
    QString formaUhr;
    Currency zalohaDL;
    bool zaokrouhlit = false;
    Currency zaokrCastka;
    QString komisPolV;       // the consignment item of the stock parameters
    bool vyrovnani = false;  // the installation rounds small foreign totals with its item away
    QString polozkaVyrovnani;
};

struct SouctyPohybu {
    doklad::SouctyHlavy hlava;   // bands, VAT, FaktCelk and the invoice tab's totals
    Currency kcCelC;
    Currency kcCestSluz, kcZboz1, kcZboz2, kcZboz3, kcUrcenoCZ, kcCerpZuct, eetKc9;
    Currency kcPlatba, komisNakup, bazarNakup;
    Currency faCelk;   // goods at sale prices
    Currency kcDopr;   // postage lines
    QString chyba;     // the lines' sums do not fit an amount: the head's figures are not computed
};

// The document's terms and a line as the stock document model takes them.
doklad::PodminkyPohybu PodminkyModelu(const PodminkyDokladu& d);
doklad::RadekSkladu RadekModelu(const RadekSouctu& r);
// The head (without the small-amount option, which reads the lines) and the
// settings of the totals as the model takes them.
doklad::HlavaSkladu HlavaModelu(const VstupSouctu& v);
doklad::NastaveniSkladu NastaveniModelu(const VstupSouctu& v);

// The totals of the lines as given (after any re-typing): the bands, VAT,
// total and rounding are the stock document model's (SpoctiDokladSkladu);
// the EET breakdown, consignment and second-hand purchases, goods, postage
// and payments are the stock document's own.
SouctyPohybu SpoctiSoucty(const std::vector<RadekSouctu>& radky, const VstupSouctu& v);

// A line left with the VAT type of an export or service regime in a
// document of the domestic regime: its domestic type and the rate valid on
// `datum`; nothing for a line that stays as it is.
struct DomaciTyp {
    QString typDPH;
    Currency sazba;
};
std::optional<DomaciTyp> DomaciTypRadku(const QString& typDokladu, const QString& typDPH, const QString& typD,
                                        const QDate& datum);

// The quantity-discount note put in front of the document text, replacing
// an earlier note of the same kind.
QString TextSPoznamkouSlevy(const QString& text, const QString& mena, Currency sleva3, Currency castka,
                            bool textSlevyPLEUR);

// ---- over the window's tables

// The lines of S092 as the totals read them (fields the table lacks give
// empty values); the payment flag from the cached SC01.
std::vector<RadekSouctu> RadkySouctu(const MemTable& S092);

// The item a fee is sold as, when fees go on a sale as lines of their own
// (fee mode 111): the document and its invoice carry one more line per fee,
// so the head's bands, VAT and total must count it. Empty `cislo`: no item.
struct PolozkaPoplatku {
    QString cislo, druh, typD;
};
// The rate of a VAT class on the document (S003 rates): "1", "2", "8"; else 0.
Currency SazbaTridy(const PodminkyDokladu& d, const QString& typD);
// Adds after each goods line its recycling-fee and author-fee lines as a sale
// in fee mode 111 writes them: the line's quantity at the fee, the fee item's
// VAT class and its rate.
void PridejRadkyPoplatku(std::vector<RadekSouctu>& radky, const MemTable& S092, const PodminkyDokladu& d,
                         const PolozkaPoplatku& rec, const PolozkaPoplatku& aut);
// The settings and head values of the totals.
VstupSouctu VstupSouctuDokladu(const StavPohybu& stav, const MemTable& S091);
// Re-types the lines of a domestic document left in an export or service
// regime (each such line edited and posted; a refused post leaves it in
// edit). The table is on its first line afterwards.
void PretypujNaTuzemsko(MemTable& S092, const QString& typDokladu, const QDate& datum);
// The line passes the totals run before they sum (each edits the current line
// and posts it; a refused post leaves the line as the post left it).
// A changed price type: the line's sale and customer prices converted into
// the new type, with VAT (`cenySDPH`) or without; a domestic line without a
// rate first takes the rate of its VAT class on `datum`, a line of a document
// in an export or exempt regime that regime.
void PrecenRadekNaTypCeny(MemTable& S092, const QString& typDokladu, bool cenySDPH, const QDate& datum);
// The quantity discount of `sleva3` per cent on the line's sale price (not on
// services, Typ1 "3", nor on items whose discount category forbids it),
// rounded to `desetinna` decimals; gives the line's discount amount
// (quantity × what the price lost, to hellers).
Currency SlevaRadkuZaMnozstvi(MemTable& S092, Currency sleva3, int desetinna);
// Writes the totals into the head (put into edit when browsing).
void ZapisSoucty(MemTable& S091, const SouctyPohybu& s);
// The invoice tab's totals from the head's own band fields.
void NaplnSouctyFaktury(MemTable& S091);

// ============================================================ after a line's post

struct RadekPrehledu {
    int sklad = 0;
    QString cislo, druh, typ1, typD, mj, nazev;
    Currency mnoz, cena, cenaCM, pcena, sazbaDPH, vaha, objem, recPri, autPri;
    int slevaX = 0;
};

struct VstupPrehledu : PodminkyDokladu {
    QString dp;
    int zpusRecPri = 0;
    int beznaPCena = 0;
    int knihaProd2 = 0;
    QString skladProd2;      // warehouses of the second sales book, a comma list
    bool vyrovnani = false;
    QString polozkaVyrovnani;
    // Fee mode 111: the VAT classes of the fee items the fees are sold as.
    QString typDRecPri, typDAutPri;
    // The display total.
    int kodOZ = 0;
    Currency kurz = Currency::fromInt(1);
    QString formaUhr, mena;
    int zaFaCelKC = 0, zaFaCelCM = 2, zaProdH = 0;
    Currency minKcPar92;
    int zpusPrir = 0;
};

struct PrehledRadku {
    Currency costTotal, currencyTotal, netTotal, grossTotal, qtyTotal, weightTotal, volumeTotal, costType3;
    Currency band[4];
    Currency discountBase, optionItemTotal;
    Currency ledgerSum;        // what the ledger of the posted item is to be moved by
    bool obeSkupiny = false;   // the cash sale mixes the two warehouse groups
    QString chyba;             // the lines' sums leave an amount's range: the totals are not to be shown
};

// One pass over the lines. `sklad`, `cislo`: the posted item; `ledger`: the
// ledger's document quantity of it now.
PrehledRadku SpoctiPrehled(const std::vector<RadekPrehledu>& radky, const VstupPrehledu& v, int sklad,
                           const QString& cislo, Currency ledger);
std::vector<RadekPrehledu> RadkyPrehledu(const MemTable& S092);
VstupPrehledu VstupPrehleduDokladu(const StavPohybu& stav, const MemTable& S091);

// The shown total and the total the customer display gets.
struct CelkemZobrazeni {
    Currency celkovaCena;
    Currency displej;              // K
    bool prodejni = false;         // a sale-price document (the reverse-charge threshold applies)
    QString chyba;                 // the total leaves an amount's range
};
CelkemZobrazeni CelkovaCena(const PrehledRadku& p, const VstupPrehledu& v);

// The texts of the status line.
QString TextMnozstvi(Currency mnoz);
QString TextVahy(Currency vaha);
QString TextObjemu(Currency objem);
QString TextCelkem(Currency castka);
// The total label of a purchase: the markup on the sale-price page (none
// when the net or cost total is 0), else the total or the currency and CZK sums.
std::optional<QString> TextPrirazky(Currency netTotal, Currency costTotal, int zpusPrir);
QString TextCelkemNakupu(const PrehledRadku& p, const QString& mena, Currency celkovaCena);

// The reverse-charge warning, when the net total reaches the threshold.
std::optional<QString> VarovaniPar92(Currency netTotal, Currency minKcPar92);
inline const QString textObeSkupiny = QString::fromUtf8("Nelze prodávat současně z obou skupin skladů !");

// The message of a changed quantity discount `sleva` (none when it equals `puvodni`).
std::optional<QString> ZpravaMnozSlevy(Currency sleva, Currency puvodni, int beznaPCena, Currency zaklad,
                                       const QString& mena);
// The total after the discount, rounded as the document's total.
Currency CelkovaCenaPoSleve(Currency celkovaCena, Currency sleva3, Currency kurz, int zaFaCelKC, int zaFaCelCM);
QString TextMnozSlevy(Currency sleva3);

// Whether the posted line adds the postage line of a delivery note.
struct VstupPostovneho {
    bool zapis = false;
    int postovneZpus = 0;
    QString postovnePol;
    bool zapisAltPol = false;
    QString tiskParam;
    QString dp;
    Currency mnoAltPol;
    QString st1AltPol;
};
bool PridatPostovne(const VstupPostovneho& v);
// A line's print flags, "0000000000" when shorter than ten characters.
QString TiskParamRadku(const QString& tiskParam);
// The flags with the character at `pozice` (1-based) set, padded with "0".
QString NastavTiskParam(const QString& tiskParam, int pozice, QChar znak);

} // namespace stock::pohyb
