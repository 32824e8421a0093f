#pragma once
// A cash document (a receipt or an expenditure of a cash book) as typed data,
// without widgets: its head and lines, and each rule of its arithmetic once:
// the rate of a VAT type, the VAT of a line, an amount cut to hellers, the
// split of an amount that includes VAT, the CZK amount of a currency amount,
// the totals of the head and the rounding line of a CZK document. The cash
// book's window edits it through its buffers; the write reads it.
#include <QDate>
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "books/sluzbaknihy.h"
#include "documents/pravidladph.h"

namespace doklad {

// What the cash document's computations read of the firm's settings.
struct NastaveniPokladny {
    bool platceDPH = true;            // the firm is a VAT payer (TH002.PlatceDPH != 'N')
    bool jednoduche = false;          // single-entry bookkeeping (TH002.JU)
    Sazby sazby;                      // reduced, basic, second reduced rate on the VAT date (S003)
    // The firm's VAT type of amounts without VAT (HC06, "009" in the
    // templates): what a new line of a VAT payer starts with, so that a
    // document without VAT is written without picking a type. Empty: none.
    QString typBezDPH;
    // Codes of the automatic rounding line.
    QString ucetZaok = QStringLiteral("648000"), stredZaok, analZaok, vykonZaok;
    int64_t zakZaok = 0;
};

struct HlavaPokladny {
    int kniha = 0;                    // KNIHA
    QChar znak = QLatin1Char('P');    // ZNAK: 'P' receipt, 'V' expenditure
    int64_t doklad = 0;               // DOKLAD
    QDate datum;
    QString popis, nazevDO, dic;
    Currency castka, castkaDPH, valutyC;   // the totals of the lines
    QString mena;                     // the book's currency (empty, "KC", "KČ" are CZK)
    Currency kurz = Currency::fromInt(1);
    QDate datumUc;                    // posting date, empty while not posted
    int obdobi = 0;                   // yyyymm
    QDate datDPH;
    int obdobiDPH = 0, obdobiKH = 0;
    QString puvDoklad;                // the partner's own document number
    bool khRadek = false, khPomer = false;
    QString poznamkaFU;
    QString bp = QStringLiteral("N"); // 'A' cancelled
    QString eetStav;                  // 'A' to be registered with EET
    int cu = 0;
    QString vyvozTyp;                 // set by an export VAT type of a line, not stored
    bool czk() const;                 // the currency is the Czech crown
};

struct RadekPokladny {
    int radek = 0;                    // RADEK
    QString cislo, popis, typDPH;
    Currency sazbaDPH, kcbd, kcdph, valuty;
    QString typFakt;                  // "FP", "FV" or empty
    std::optional<int64_t> faktura;   // empty: the line pays no invoice
    QString varSym;                   // as typed (digits)
    QString stred, anal, vykon;
    std::optional<int64_t> zakazka;
    QString ucet;                     // "000000" when not a number
    QString dp;                       // single-entry posting kind (UC11)
    Currency kcdphpd;                 // VAT counted in the single-entry journal
    QString zap = QStringLiteral("N");
    int kodPP = 0;                    // reverse-charge supply code
    QString guid;                     // the line's identity; its payment rows carry it
    bool rozuctDP = false;            // added by the split of a payment by posting kinds
    bool novyRadek = true;            // typed in this entry (false: loaded from the database)
};

// ---- rates
// The rate of a rate class (HC06 column S_1 read as an integer, 9 when it is
// not one): 1 reduced, 2 basic, 3 second reduced of `s`, 4 → 19, 5 → 9,
// 6 → 10, 7 → 14, 8 → 20, any other 0.
int TridaSazby(const QString& s1);
Currency SazbaTridy(int trida, const Sazby& s);
// The rate a VAT type gives a line: its class's rate, except the export
// types of fixed rates ("710" and "720" 20 %, "715" and "725" 10 %).
Currency SazbaTypu(const QString& typDPH, const QString& s1, const Sazby& s);
// An export VAT type of a fixed rate (the head's VYVOZ_TYP becomes "71").
bool JeVyvozniTyp(const QString& typDPH);
// A reverse-charge VAT type: 360 to 369, 420, 425 (read as an integer).
bool JePrenesenaDPH(const QString& typDPH);

// ---- one line
// An amount typed into the amount or VAT column cut to hellers:
// round2(x − 0.0049), so 10.0050 stays 10.00, 10.0099 becomes 10.01 and
// −10.005 becomes −10.01.
Currency OrizniNaHalere(Currency castka);
// The VAT of a line: DPHZakladu, the one rule of a base's VAT.
Currency DPHRadkuPokladny(Currency kcbd, Currency sazba);
// The CZK amount of a currency amount: CastkaVKc at the rate for one unit
// (no rate: nothing).
Currency KcZValut(Currency valuty, Currency kurz);
// "Přep.DPH (F5)": the amount taken as including VAT and split as every
// document splits it (RozdelCastkuSDani): the VAT first, the base the rest.
CastkaSDani RozdelCastkuPokladny(Currency castka, Currency sazba);

// A cash item (S010, DRUH '6') taken into a line.
struct PolozkaPokladny {
    QString cislo, popis, typDPH, s1;   // s1: the rate class of its VAT type
    Currency pcena, pcenad;
    QString ucet, dp, stred, anal, vykon;
};
// The line takes the item: number, text, amount PCENA, VAT type and its rate,
// account (double entry) or posting kind (single entry), cost codes; with an
// amount and a positive rate its VAT is PCENAD − PCENA when PCENAD is not
// zero, else the VAT of the amount.
void PrevezmiPolozku(RadekPokladny& r, const PolozkaPokladny& p, const NastaveniPokladny& n);

// What a column of a line does to the line when it is left, the view having
// put the typed value into the line. A single-entry book (NastaveniPokladny::
// jednoduche) also counts the new VAT in KcDPHPD for a type other than "009".
// The amount: cut to hellers (OrizniNaHalere); when it then differs from
// `predtim`, the amount when the column was entered, its VAT at the line's
// rate. True when the VAT was computed again.
bool ZadanaCastkaRadku(RadekPokladny& r, Currency predtim, const NastaveniPokladny& n);
// The VAT, changed: cut to hellers.
void ZadanaDPHRadku(RadekPokladny& r, const NastaveniPokladny& n);
// The currency amount, changed: the CZK amount at the head's rate (KcZValut)
// and its VAT.
void ZadaneValutyRadku(RadekPokladny& r, Currency kurz, const NastaveniPokladny& n);
// The VAT type (`s1` its rate class in HC06): the line's rate (SazbaTypu);
// the VAT stays as it was until the amount changes or F5 splits it.
void ZadanyTypDPH(RadekPokladny& r, const QString& s1, const NastaveniPokladny& n);

// Defaults of a new line numbered `radek`: the head's description, zero
// currency amount, 'N' flag; "009" and no VAT for a firm that is no VAT payer,
// the firm's type without VAT (rate 0) proposed to a VAT payer.
RadekPokladny NovyRadekPokladny(const HlavaPokladny& h, const NastaveniPokladny& n, int radek);

// Whether a line may be stored: its amount without VAT is not zero. A stored
// line gets "000000" for an empty account, 'N' for an empty flag and a new
// identity (without braces) when it has none.
bool PlatnyRadek(const RadekPokladny& r);
void DoplnPriUlozeni(RadekPokladny& r);

// ---- the head's total typed
// The head's total is the sum of the lines; where the document is a single
// amount without VAT the user may type it in the head, and it becomes that
// line: a CZK document of no line, or of one line of the firm's type without
// VAT (`NastaveniPokladny::typBezDPH`, "009" for a firm that is no VAT payer)
// with no VAT, no currency amount and no invoice paid.
bool CastkaHlavyJeRadkem(const HlavaPokladny& h, const std::vector<RadekPokladny>& radky, const NastaveniPokladny& n);
// The line the typed total `castka` makes of `r`: its amount cut to hellers
// (OrizniNaHalere), no VAT, no currency amount.
void CastkaHlavyDoRadku(RadekPokladny& r, Currency castka);

// ---- the head
struct SouctyPokladny {
    Currency castka;      // Σ (KCBD + KCDPH)
    Currency castkaDPH;   // Σ KCDPH
    Currency valutyC;     // Σ VALUTY
    Currency kcbd;        // Σ KCBD (the status bar's "Částka")
};
SouctyPokladny SpoctiSoucty(const std::vector<RadekPokladny>& radky);

// The rounding line of a CZK document whose total is not whole crowns, when
// "Zaokrouhlit na koruny" is ticked: "ZAOK", "aut.zaokruhlení", type "009",
// rate 0, amount = the total rounded to crowns (halves away from zero) minus
// the total, the rounding codes of the settings. Nothing for a foreign
// currency, a whole total or an unticked box.
std::optional<RadekPokladny> RadekZaokrouhleniPokladny(const HlavaPokladny& h, const std::vector<RadekPokladny>& radky,
                                                       bool zaokrouhlit, const NastaveniPokladny& n);

// The cash document being entered or shown: head and lines; every change
// recomputes the head's totals and signals once.
class TPokladniDoklad : public QObject {
    Q_OBJECT
public:
    explicit TPokladniDoklad(const NastaveniPokladny& n = {}, QObject* parent = nullptr);

    const NastaveniPokladny& nastaveni() const { return nastaveni_; }
    void NastavNastaveni(const NastaveniPokladny& n) { nastaveni_ = n; }
    const HlavaPokladny& hlava() const { return hlava_; }
    const std::vector<RadekPokladny>& radky() const { return radky_; }
    int pocetRadku() const { return int(radky_.size()); }

    // Head and lines as loaded or as a view holds them; the totals from the lines.
    void Nacti(const HlavaPokladny& h, const std::vector<RadekPokladny>& radky);
    // The head's own values (not the totals) as a view has them.
    void NastavHlavu(const HlavaPokladny& h);
    // Stores line `i` (pocetRadku() appends) when it is valid (PlatnyRadek),
    // completed (DoplnPriUlozeni); false and nothing changed otherwise.
    bool UlozRadek(int i, const RadekPokladny& r);
    void SmazRadek(int i);
    // "Přep.DPH (F5)" of line `i`.
    void PrepoctiDPH(int i);
    // Appends the rounding line when one is due; true when it did.
    bool PridejZaokrouhleni(bool zaokrouhlit);

    // The stored rows the document was read from, for a correction: its
    // write is refused when another workstation changed them since. Empty
    // for a new document; Nacti leaves it as it is.
    std::vector<TStavRadku> stavNacteni;

signals:
    void zmenen();

private:
    void prepocti();
    NastaveniPokladny nastaveni_;
    HlavaPokladny hlava_;
    std::vector<RadekPokladny> radky_;
};

} // namespace doklad
