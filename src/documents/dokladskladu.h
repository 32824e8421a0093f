#pragma once
// A stock document (receipt, sale, transfer, issue) as typed data, without
// widgets: its head (currency, rate, payment, the bands and totals), its
// lines, the price terms of its movement type, and what follows from them:
// each line's amounts by the price kind of the movement, the VAT bands, the
// total rounded by the head's rounding mode, the CZK total and the rounding
// line. The arithmetic is the rules of pravidladph.h; the firm's settings
// come in as one typed value. Views edit the document through its
// operations and refresh when it signals a change.
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>
#include "documents/pravidladph.h"

namespace doklad {

// The price terms of the document's movement type.
struct PodminkyPohybu {
    QString typ;             // movement class: PR sale, PV transfer, PP transfer receipt, NA purchase, VY …
    QString typCeny;         // price type
    bool cenySDPH = false;   // the price type includes VAT
    QString typDPH;          // VAT regime of the document ("000" domestic, "710", "410" …)
    QString danDokl;         // tax-document kind ("2" a cash receipt)
    Sazby sazby;             // DPH1 reduced, DPH2 basic, DPH3 second reduced
    // A sale or transfer: lines are priced at their sale prices.
    bool prodejni() const;
    // A purchase or production receipt: acquisition costs join the line.
    bool nakup() const;
};

// The firm's settings the stock document's figures read.
struct NastaveniSkladu {
    QString zaokDPH = QStringLiteral("2");   // the firm's VAT rounding: "2" hellers, "1" tenths, "0" tenths moved by 0.04
    RezimyCelku rezimy;                      // rounding modes of the total
    bool vydejna = false;                    // the cash-sale window in the dispensary mode computes no VAT
    bool pokladniProdej = false;             // the cash-sale window: VAT from the prices the customer pays
    int tiskProdHo = 1;                      // the firm's receipt form (1 in its units: no rounding difference moved)
    Sazby sazbyFirmy;                        // the firm's rates (the rounding line's band)
};

struct HlavaSkladu {
    QString mena = QStringLiteral("CZK");
    Currency kurz = Currency::fromInt(1);
    int kodOZ = 0;                           // 901: paid by card
    QString formaUhr;                        // H cash, D cash on delivery, P transfer …
    Currency zalohaDL;                       // advance taken on delivery notes, off KCND
    std::optional<Currency> pevnyCelek;      // a total the user fixed when repricing
    bool malyCelekNaNulu = false;            // a foreign total below one unit is set to 0 (the small-amount option)
    SouctyHlavy soucty;                      // bands, FAKTCELK and the derived totals
    Currency kcCelC;                         // KCCELC
    QVariantMap ostatni;                     // columns the model does not type, by name
    // A foreign-currency document: a rate other than 1 or a currency other than CZK.
    bool cizi() const;
};

struct RadekSkladu {
    int radek = 0;
    QString cislo, nazev, popis, mj, typDPH, typD, druh;
    Currency mnoz, cena, pcena, pcenad, porizNak, sazbaDPH;
    QVariantMap ostatni;
};

// The band code of a line: its VAT type, or for a line without one the code
// its VAT class takes under the document's regime.
int KodPasmaRadku(const RadekSkladu& r, const PodminkyPohybu& p);

// A line's amounts: net (base) and gross (with VAT, only for sales and
// transfers), each quantity × unit price rounded once to hellers.
struct CastkyRadkuSkladu {
    Currency netto, brutto;
};
std::optional<CastkyRadkuSkladu> CastkyRadku(const RadekSkladu& r, const PodminkyPohybu& p);
// The unit prices of a sale line to thousandths: without VAT and with it,
// the one of them in the document's price kind as typed.
struct CenyRadkuSkladu {
    Currency bezDane, sDani;
};
CenyRadkuSkladu CenyRadku(Currency pcena, Currency sazba, bool cenySDPH);

// The head's figures from all lines.
struct SouctySkladu {
    SouctyHlavy hlava;
    Currency kcCelC;
    Currency hrubySoucet;   // the gross amounts of a sale's lines
};
inline const QString textVelkySoucetSkladu = QStringLiteral("Součet řádků dokladu je příliš velká částka !");
// Bands, VAT, total and CZK total from the lines; nothing (with `zprava`)
// when an amount leaves its range.
std::optional<SouctySkladu> SpoctiDokladSkladu(const HlavaSkladu& h, const std::vector<RadekSkladu>& radky,
                                               const PodminkyPohybu& p, const NastaveniSkladu& n, QString& zprava);

// The rounding line of amount `castka` including VAT: item ZAOK in the band
// the head's VAT gives (basic, reduced, second reduced, else outside VAT);
// priced with VAT as typed where the price type includes VAT, else at the
// base of the amount's VAT split with the pair PCENA/PCENAD complete.
RadekSkladu RadekZaokrouhleniSkladu(const SouctyHlavy& h, Currency castka, const PodminkyPohybu& p,
                                    const Sazby& sazbyFirmy, int radek);
// The VAT class a VAT type of the rounding line stands for.
QString TridaPasmaZaokrouhleni(const QString& typDPH);

// The numeric fields of a stock line a user types.
enum class PoleRadkuSkladu { MNOZ, CENA, PCENA, PCENAD };
// Checks a number typed into a stock line's field: letters, a number too
// large, more than four decimals are refused with the field's message.
std::optional<Currency> CisloPoleSkladu(PoleRadkuSkladu pole, const QString& text, QString& zprava);

class TDokladSkladu : public QObject {
    Q_OBJECT
public:
    explicit TDokladSkladu(const PodminkyPohybu& p = {}, const NastaveniSkladu& n = {}, QObject* parent = nullptr);

    const PodminkyPohybu& podminky() const { return podminky_; }
    const NastaveniSkladu& nastaveni() const { return nastaveni_; }
    const HlavaSkladu& hlava() const { return hlava_; }
    const std::vector<RadekSkladu>& radky() const { return radky_; }
    const RadekSkladu& radek(int i) const { return radky_.at(size_t(i)); }
    int pocetRadku() const { return int(radky_.size()); }

    // Terms and settings of another movement type: the figures follow.
    bool NastavPodminky(const PodminkyPohybu& p, const NastaveniSkladu& n, QString& zprava);
    // Head and lines as a view or the database has them, the figures computed
    // once. False (everything unchanged, `zprava` says why) when they do not fit.
    bool Nacti(const HlavaSkladu& h, const std::vector<RadekSkladu>& radky, QString& zprava);
    // A head value (currency, rate, payment …): the figures follow.
    bool NastavHlavu(const HlavaSkladu& h, QString& zprava);
    // Stores a line at `i` (pocetRadku() appends); refused (nothing changed)
    // when the figures would not fit.
    bool UlozRadek(int i, const RadekSkladu& r, QString& zprava);
    // A number typed into a line's field: refused with the field's message
    // (letters, too large, more than four decimals, a product too large) and
    // the line keeps its value; else stored as UlozRadek stores it.
    bool ZadejCislo(int i, PoleRadkuSkladu pole, const QString& text, QString& zprava);
    void SmazRadek(int i);
    // Appends the rounding line of `castka` including VAT; the figures follow.
    bool PridejZaokrouhleni(Currency castka, QString& zprava);

signals:
    void zmenen();

private:
    bool prijmi(const HlavaSkladu& h, std::vector<RadekSkladu>* radky, QString& zprava);
    // The number a line appended now gets: one past the highest.
    int dalsiCisloRadku() const;

    PodminkyPohybu podminky_;
    NastaveniSkladu nastaveni_;
    HlavaSkladu hlava_;
    std::vector<RadekSkladu> radky_;
};

} // namespace doklad
