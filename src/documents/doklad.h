#pragma once
// A trade document as typed data, without widgets: its head (currency, rate,
// the head's VAT rates, the VAT bands and totals), its lines, and what
// follows from a change of a line (the line completed, the bands and totals
// recomputed from all lines), the VAT split of a price that includes VAT and
// the rounding line. The arithmetic is the rules of pravidladph.h; the
// firm's settings come in as one typed value. Views edit the document
// through its operations and refresh when it signals a change.
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>
#include "books/sluzbaknihy.h"
#include "documents/pravidladph.h"

namespace doklad {

// The columns of a head or a line the model does not type, by name: a map of
// upper-case column names to values, ordered by name, read and changed as a
// QVariantMap is. Read from a buffer's row it keeps the buffer's list of names
// (one for every row the buffer gives) beside the row's values, so a head of
// a hundred columns is taken from its buffer, copied between the model and
// its views and written back without building a map: the names are shared,
// the values are copied once and shared by the copies until one changes.
// Names the row lacks, inserted, are kept beside it in their order.
class SloupceDokladu {
public:
    // Names ordered as a map orders them, each with the index of its value.
    using Jmena = std::vector<std::pair<QString, int>>;

    SloupceDokladu() = default;
    SloupceDokladu(const QVariantMap& m) : mapa_(m) {}
    SloupceDokladu(std::initializer_list<std::pair<QString, QVariant>> l) : mapa_(l) {}
    // A buffer's row: `jmena` the buffer's names, `hodnoty` the row's values by index.
    SloupceDokladu(std::shared_ptr<const Jmena> jmena, std::vector<QVariant> hodnoty);

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QVariant;
        using difference_type = std::ptrdiff_t;
        using pointer = const QVariant*;
        using reference = const QVariant&;
        const_iterator() = default;
        const QString& key() const { return zRadku() ? (*s_->jmena_)[i_].first : m_.key(); }
        const QVariant& value() const { return zRadku() ? (*s_->hodnoty_)[size_t((*s_->jmena_)[i_].second)] : m_.value(); }
        const QVariant& operator*() const { return value(); }
        const QVariant* operator->() const { return &value(); }
        const_iterator& operator++()
        {
            if (zRadku()) ++i_;
            else ++m_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator c = *this;
            ++*this;
            return c;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_ && m_ == o.m_; }
        bool operator!=(const const_iterator& o) const { return !(*this == o); }

    private:
        friend class SloupceDokladu;
        const_iterator(const SloupceDokladu* s, size_t i, QVariantMap::const_iterator m) : s_(s), i_(i), m_(m) {}
        // The row's name comes next (the names beside it are merged in by order).
        bool zRadku() const
        {
            if (!s_->jmena_ || i_ >= s_->jmena_->size()) return false;
            return m_ == s_->mapa_.cend() || (*s_->jmena_)[i_].first < m_.key();
        }
        const SloupceDokladu* s_ = nullptr;
        size_t i_ = 0;
        QVariantMap::const_iterator m_;
    };
    using iterator = const_iterator;

    const_iterator cbegin() const { return {this, 0, mapa_.cbegin()}; }
    const_iterator cend() const { return {this, jmena_ ? jmena_->size() : 0, mapa_.cend()}; }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }
    const_iterator constBegin() const { return cbegin(); }
    const_iterator constEnd() const { return cend(); }
    const_iterator constFind(const QString& jmeno) const;
    const_iterator find(const QString& jmeno) const { return constFind(jmeno); }

    QVariant value(const QString& jmeno, const QVariant& jinak = QVariant()) const;
    bool contains(const QString& jmeno) const { return constFind(jmeno) != cend(); }
    void insert(const QString& jmeno, const QVariant& hodnota);
    // Removed names give how many there were (0 or 1).
    int remove(const QString& jmeno);
    void clear() { *this = SloupceDokladu(); }
    int size() const { return (jmena_ ? int(jmena_->size()) : 0) + int(mapa_.size()); }
    int count() const { return size(); }
    bool isEmpty() const { return size() == 0; }
    bool empty() const { return isEmpty(); }
    QStringList keys() const;
    QVariantMap toMap() const;
    bool operator==(const SloupceDokladu& o) const;
    bool operator!=(const SloupceDokladu& o) const { return !(*this == o); }

    // For the buffers' adapter: the row's names and values as read (null for a
    // map), and the names inserted beside them.
    const Jmena* jmenaRadku() const { return jmena_.get(); }
    const std::vector<QVariant>* hodnotyRadku() const { return hodnoty_.get(); }
    const QVariantMap& pridane() const { return mapa_; }

private:
    // The row's names and its values (or none), and every other name: the
    // whole map without a row.
    std::shared_ptr<const Jmena> jmena_;
    std::shared_ptr<std::vector<QVariant>> hodnoty_;
    QVariantMap mapa_;
    // The index into jmena_ of a name, or -1.
    int poradi(const QString& jmeno) const;
    void naMapu();
};

// Text of a line whose quantity times price is too large for an amount.
inline const QString textVelkyZaklad = QStringLiteral("Množství krát cena je příliš velká částka !\rŘádek nelze zapsat.");
// Text of a line being typed whose quantity times price is too large for an
// amount: nothing is being stored yet, so the line's values stay as they were.
inline const QString textVelkyZakladRadku = QStringLiteral("Množství krát cena je příliš velká částka !");
// Text of lines whose sum is too large for an amount.
inline const QString textVelkySoucet = QStringLiteral("Součet řádků faktury je příliš velká částka !");
// Text of a write refused because the head's bands are not the sums of the
// document's lines (or the sums do not fit an amount).
inline const QString textHlavaNeniSouctemRadku =
    QStringLiteral("Součty v hlavičce dokladu nejsou součtem jeho řádků !\rDoklad nebyl zapsán, opravte řádky nebo součty v hlavičce.");
// Text of the VAT split on a line without quantity.
inline const QString textNuloveMnozstvi = QStringLiteral("Řádek nemá množství, cenu bez DPH nelze určit.");

// What the document's computations read of the firm's settings.
struct NastaveniDokladu {
    bool platceDPH = true;        // the firm is a VAT payer
    bool zapisCelk = false;       // line bases are typed, not computed from quantity and price
    int zaokrouhleni = 0;         // rounding mode of a CZK total (0 whole, 1/5 tenths, 9 up, else hundredths)
    int zaokrouhleniCM = 2;       // rounding mode of a foreign-currency total
    int desetinnychMnoz = 2;      // decimals of quantities
    int desetinnychCena = 2;      // decimals of unit prices
    Sazby sazbyFirmy;             // the firm's reduced, basic and second reduced rates (the rounding line's)
    // Codes the rounding line is posted with.
    QString stredZaok, analZaok, vykonZaok, ucetZaok = QStringLiteral("648000");
    int64_t zakZaok = 0;
    // A received invoice: its lines are the supplier's VAT recapitulation,
    // summed by rate class into the head (pravidlafp.h), each line's VAT the
    // VAT of its base; the unit price is the line's CENA.
    bool prijataFaktura = false;
};

struct HlavaDokladu {
    QString mena;                                  // currency code (empty: CZK)
    Currency kurz = Currency::fromInt(1);          // KURZ
    Currency koefKurzu = Currency::fromInt(1);     // KOEFKURZU: units the rate is for
    Sazby sazby;                                   // DPH1, DPH2, DPH3 of the head
    QString vyvozTyp;                              // VYVOZ_TYP
    SouctyHlavy soucty;                            // bands, FAKTCELK and the derived totals
    Currency kcCelc;                               // KCCELC
    // Columns by name the model does not compute; an adapter may keep every
    // column as it read it there (the typed members above win where they differ).
    SloupceDokladu ostatni;
    bool cizi() const { return !kurz.isZero() && kurz != Currency::fromInt(1); }
};

struct RadekDokladu {
    int radek = 0;                                 // RADEK
    QString cislo, popis, mj, typDPH, druh, poznamka2;
    Currency mnoz, pcena, pcenad, kcbd, kcdph, sazbaDPH;
    int vypKoef = 0;                               // VYPKOEF: the line's VAT is not computed from its base
    SloupceDokladu ostatni;                        // other columns by name, as for the head
};

// The numeric line fields a user types.
enum class PoleRadku { MNOZ, PCENA, PCENAD, KCBD, KCDPH, SAZBADPH };

// The amount including VAT of a line whose base is the split of quantity ×
// price with VAT at its rate (RozdelCastkuSDani) and could not have come from
// its price without VAT (its base is not quantity × price, or the VAT of its
// base is not what the split leaves); nothing otherwise. Such a line's VAT is
// that amount less its base, its base is kept as the split gave it, and its
// band takes the amount whole.
std::optional<Currency> CastkaSDaniRadku(const RadekDokladu& r);

// What completing a line before it is stored gives.
enum class Dokonceni {
    Hotovo,      // the line is complete and may be stored
    Zahodit,     // no text: the line is to be dropped without a word
    Odmitnout,   // the line cannot be stored as it is (the message says why)
};
// Completes a line: the base from quantity and price (unless bases are
// typed, or the line's base is the split of its amount with VAT, which it
// keeps), then the line VAT unless one was typed or the line says it is not
// computed: what that split leaves over the base, else the VAT of the base.
// The line is unchanged when dropped or refused.
Dokonceni DoplnRadek(RadekDokladu& r, const NastaveniDokladu& n, QString& zprava);

// The head's bands, regime code, total and CZK total from all lines, then the
// derived totals. False (the head unchanged, `zprava` says why) when the sums
// do not fit an amount.
bool PrepoctiHlavu(HlavaDokladu& h, const std::vector<RadekDokladu>& radky, const NastaveniDokladu& n,
                   bool& fakturaceDL, QString& zprava);

// Whether a document may be written as its head stands: without lines the
// head's typed bands stand alone; with lines every base band of the head
// (KCND, KCBD10 to KCBD14, KCBD1 to KCBD3) is what the lines sum to, and the
// sums fit an amount. The VAT of a band and the total may be typed, so they
// are not compared; KCND may hold a remainder of the rounding below a crown
// when no band has VAT. False with `zprava` saying why.
bool HlavaJeSouctemRadku(const HlavaDokladu& h, const std::vector<RadekDokladu>& radky, QString& zprava);

// The head of a received invoice from all its lines (SpoctiFakturuPrijatou):
// the bands, KCBD0 (among the other columns), the total, the CZK total and
// the derived totals; `trida` gives a line's rate class. False (the head
// unchanged, `zprava` says why) when the sums do not fit an amount; `par92`
// says whether a line is of the types 360 to 369.
bool PrepoctiHlavuFP(HlavaDokladu& h, const std::vector<RadekDokladu>& radky,
                     const std::function<int(const RadekDokladu&)>& trida, bool& par92, QString& zprava);

// The rounding line of amount `a` including VAT, in the band the head gives;
// its number is `radek`.
RadekDokladu RadekZaokrouhleni(const HlavaDokladu& h, Currency a, const NastaveniDokladu& n, int radek);
// Whether a line is a document's rounding line (item "ZAOK" of kind "9").
bool JeRadekZaokrouhleni(const RadekDokladu& r);

class TDoklad : public QObject {
    Q_OBJECT
public:
    explicit TDoklad(const NastaveniDokladu& n = {}, QObject* parent = nullptr);

    const NastaveniDokladu& nastaveni() const { return nastaveni_; }
    void NastavNastaveni(const NastaveniDokladu& n) { nastaveni_ = n; }
    const HlavaDokladu& hlava() const { return hlava_; }
    const std::vector<RadekDokladu>& radky() const { return radky_; }
    const RadekDokladu& radek(int i) const { return radky_.at(size_t(i)); }
    int pocetRadku() const { return int(radky_.size()); }
    bool fakturaceDL() const { return fakturaceDL_; }
    int posledniRadek() const { return rad2_; }

    // The rate of a line from its VAT type (the caller's look-up of the
    // document's rates); without one the line keeps the rate it has.
    std::function<Currency(const RadekDokladu&)> sazbaRadku;
    // The rate class (S_1 of the VAT-type list) of a received invoice's line.
    std::function<int(const RadekDokladu&)> tridaRadku;
    // A received invoice has a line of the types 360 to 369.
    bool par92() const { return par92_; }

    // A loaded document: head and lines as they are stored, then one
    // recomputation of the bands when `prepocitat`; else the stored bands
    // stay, and with `odvodit` the totals derived from them follow.
    void Nacti(const HlavaDokladu& h, const std::vector<RadekDokladu>& radky, bool prepocitat, bool odvodit = false);
    // A head value other than the bands (currency, rate, units, rates): the bands follow.
    bool NastavHlavu(const HlavaDokladu& h, QString& zprava);
    // The head's own values (currency, rate, units, rates, the other columns)
    // taken over as the view has them, the bands kept: the next change of a
    // line computes with them. No signal: nothing shown changed.
    void PrevezmiHlavu(const HlavaDokladu& h);
    // Only the head's own typed values (currency, rate, units, rates): what
    // a line's change computes with. The other columns stay as last taken
    // (a line post leaves them to the next reading of the whole head, as
    // before a write).
    void PrevezmiKurzASazby(const HlavaDokladu& h);
    // Head and lines replaced by what a view holds, the bands recomputed once.
    // False (everything unchanged, `zprava` says why) when the sums do not fit.
    bool NactiRadky(const HlavaDokladu& h, const std::vector<RadekDokladu>& radky, QString& zprava);
    // Band values typed into the head: the derived totals follow.
    void NastavPasma(const SouctyHlavy& s);

    // A line being typed, after the user changed its field `pole`, completed
    // as a view shows it before the line is stored (nothing is stored, no
    // signal): a changed quantity or price gives the base from quantity ×
    // price; a base typed where bases are typed gives the unit price; then the
    // rate (sazbaRadku) and, unless the line's VAT is not computed from its
    // base, the VAT from base and rate. A typed VAT stays as typed. False, the
    // line unchanged and `zprava` saying why, when quantity times price is too
    // large for an amount.
    bool DoplnRadek(RadekDokladu& r, PoleRadku pole, QString& zprava) const;
    // A received invoice's line as it is stored: where the firm keeps
    // quantities (`mnozstvi`), a base that is not quantity × price gives the
    // unit price; the line's VAT is its base's when its rate is not
    // `sazbaPred` (the rate it had before) or it has a base and a rate but
    // no VAT. True when the VAT was computed so.
    bool DokonciRadekFP(RadekDokladu& r, bool mnozstvi, Currency sazbaPred) const;
    // A new line with its defaults (number, zeros, "009" for a non-payer).
    RadekDokladu NovyRadek() const;
    // Stores a line at `i` (pocetRadku() appends): completed, then the bands
    // recomputed. Dropped (no text) or refused lines change nothing; false
    // with the message for a refusal, true otherwise.
    bool UlozRadek(int i, const RadekDokladu& r, QString& zprava);
    // The same with a line the caller no longer needs: its columns are
    // completed in place, not copied first.
    bool UlozRadek(int i, RadekDokladu&& r, QString& zprava);
    // A number typed into a line's field: refused with the field's message
    // (letters, too large, more than four decimals, a product too large) and
    // the line keeps its value; else stored as UlozRadek stores it.
    bool ZadejCislo(int i, PoleRadku pole, const QString& text, QString& zprava);
    void SmazRadek(int i);
    // "Přepočet DPH" of line `i`: quantity × price taken as an amount including
    // VAT and split (RozdelDPHRadku); the price becomes the line's price with
    // VAT, so the bands take the line's amount whole. A line priced with VAT
    // already keeps its amount (split again from its price with VAT).
    bool PrepoctiDPH(int i, QString& zprava);
    // The bands and totals from all lines again.
    bool Prepocti(QString& zprava);
    // Appends the rounding line of amount `a` and settles what rounding
    // remains. A rounding line the document has already is replaced: the
    // total is rounded again from the other lines (a total typed by hand is
    // kept: the new line holds the old one's amount and `a`); no line when
    // nothing is left to round.
    void PridejZaokrouhleni(Currency a);
    // The check every write of a document makes before it writes anything
    // (HlavaJeSouctemRadku of the model's head and lines).
    bool KontrolaZapisu(QString& zprava) const;

    // The stored rows the document was read from, for a correction: its
    // write is refused when another workstation changed them since. Empty
    // for a new document; Nacti leaves it as it is.
    std::vector<TStavRadku> stavNacteni;

signals:
    // The head or the lines changed: views show them again.
    void zmenen();

private:
    // Head `h` recomputed over `radky` (the model's own lines when null); both
    // taken over when the sums fit, nothing changed on a refusal. No signal:
    // the caller finishes its change and signals once.
    bool prijmi(HlavaDokladu h, std::vector<RadekDokladu>* radky, QString& zprava);
    // The head over `radky` by the kind's rule (a trade document's bands or a
    // received invoice's recapitulation).
    bool prepocitej(HlavaDokladu& h, const std::vector<RadekDokladu>& radky, bool& dl, bool& par92, QString& zprava) const;

    NastaveniDokladu nastaveni_;
    HlavaDokladu hlava_;
    std::vector<RadekDokladu> radky_;
    bool fakturaceDL_ = false;
    bool par92_ = false;
    int rad2_ = 0;
};

} // namespace doklad
