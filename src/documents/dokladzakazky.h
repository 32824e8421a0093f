#pragma once
// A job of the job order book as typed data, without widgets: its lines
// (V022) as the book enters them, each line's price pair completed from the
// price typed (with VAT or without, as the firm enters job prices) by the
// price rules of pravidladph.h, each line's value and the sums of the lines
// without VAT, their VAT and with VAT. The book's window edits the lines
// through its operations and shows them again when it signals a change; the
// job's write checks it before anything is written.
#include <QDate>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>
#include "platform/currency.h"

// A line of a job (V022) as the book enters it.
struct RadekZakazky {
    QString TypPol = QStringLiteral("9");
    int Sklad = 0;
    QString Cislo, Nazev, Popis, MJ;
    Currency Mnoz, PCena, PCenaD, Proc;
    QString TypD = QStringLiteral("9");
    QString Druh, Zdroj;
    int64_t Doklad = 0;
    QDate Datum, DatumR;
    QString ZarDoV = QStringLiteral("N");
};

namespace doklad {

// What the job's computations read of the firm's settings.
struct NastaveniZakazky {
    bool cenySDph = false;     // prices of the lines are entered with VAT
    Currency sazba1, sazba2;   // the firm's rates of the VAT kinds "1" and "2"
};

// Text of a line whose quantity times price is too large for an amount.
inline const QString textVelkaHodnotaZakazky = QStringLiteral("Množství krát cena je příliš velká částka !");
// Text of lines whose sum is too large for an amount.
inline const QString textVelkySoucetZakazky = QStringLiteral("Součet řádků zakázky je příliš velká částka !");
// Text of a price that cannot be converted at the line's rate.
inline const QString textCenaMimoRozsah = QStringLiteral("Cena je mimo rozsah !");

// The VAT rate of a line's VAT kind: "1" the firm's rate 1, "2" rate 2, any other none.
Currency SazbaTypuZakazky(const QString& typD, Currency sazba1, Currency sazba2);
// The price pair of a line completed from the one entered: with prices entered
// with VAT (`cenySDph`) the price without from the price with, else the other
// way round, both to hundredths. False (the line as it was) when it cannot be.
bool DoplnCenyZakazky(RadekZakazky& r, bool cenySDph, Currency sazba);

// A line's value: quantity × price without VAT and quantity × price with VAT,
// each rounded once to four decimals; nothing when a product is too large.
struct HodnotaRadkuZakazky {
    Currency bezDane, sDani;
};
std::optional<HodnotaRadkuZakazky> HodnotaRadku(const RadekZakazky& r);

// The sums of lines: without VAT, the VAT (the difference) and with VAT.
struct SouctyZakazky {
    Currency bezDane, dph, sDani;
};

// The numeric fields of a line a user types: the quantity and the price in
// the kind the firm enters (with VAT or without).
enum class PoleZakazky { MNOZ, CENA };

class TDokladZakazky : public QObject {
    Q_OBJECT
public:
    explicit TDokladZakazky(const NastaveniZakazky& n = {}, QObject* parent = nullptr);

    const NastaveniZakazky& nastaveni() const { return nastaveni_; }
    void NastavNastaveni(const NastaveniZakazky& n) { nastaveni_ = n; }
    const std::vector<RadekZakazky>& radky() const { return radky_; }
    const RadekZakazky& radek(int i) const { return radky_.at(size_t(i)); }
    int pocetRadku() const { return int(radky_.size()); }

    // The lines as they are stored, taken as they stand: a line whose value
    // does not fit an amount shows none and keeps the job from being written
    // until it is corrected (KontrolaZapisu).
    void Nacti(const std::vector<RadekZakazky>& radky);
    // Stores a line at `i` (pocetRadku() appends) with its price pair
    // completed from the price in the firm's kind at its VAT kind's rate.
    // Refused (nothing changed, `zprava` says why) when the price cannot be
    // converted, its value or the sums of all lines do not fit an amount.
    bool UlozRadek(int i, RadekZakazky r, QString& zprava);
    // A number typed into a line's field: refused with the field's message
    // (letters, too large, more than four decimals, a product too large) and
    // the line keeps its value; else stored as UlozRadek stores it.
    bool ZadejCislo(int i, PoleZakazky pole, const QString& text, QString& zprava);
    void SmazRadek(int i);
    // The sums of the lines `vyber` takes (all without it); zeros when they do not fit.
    SouctyZakazky Soucty(const std::function<bool(const RadekZakazky&)>& vyber = {}) const;
    // The check a job's write makes before it writes anything: every line's
    // entered price converts at its rate, its value and the sums fit an
    // amount (a line read as stored keeps the pair it was stored with). False
    // with `zprava` naming the line.
    bool KontrolaZapisu(QString& zprava) const;

signals:
    // The lines changed: views show them again.
    void zmenen();

private:
    NastaveniZakazky nastaveni_;
    std::vector<RadekZakazky> radky_;
};

// The check of KontrolaZapisu over lines outside a document.
bool KontrolaRadkuZakazky(const std::vector<RadekZakazky>& radky, const NastaveniZakazky& n, QString& zprava);

} // namespace doklad
