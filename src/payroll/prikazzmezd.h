#pragma once
// The lines of a bank payment order that one month of the wage calculation
// pays out: standing advances and top-ups to the employees' accounts,
// deductions to the creditors, the employer's social insurance and pension
// savings, the income tax, the health insurance of each insurer, the
// supplementary pension and life insurance of each company and the quarterly
// statutory liability insurance. Lines carry the columns of a payment-order
// line (H056) that payroll fills; the payment-order book numbers, dates and
// writes them. This service only reads; what it has to tell the user it
// returns as text for the caller's answerer.
#include <QString>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Database; }

namespace prikazmezd {

// Kinds of a line (column Typ).
enum Druh : int {
    Doplatek = 1,
    Srazka = 2,
    Zaloha = 3,
    SocialniPojisteni = 4,
    Dan = 5,
    ZdravotniPojisteni = 6,
    PenzijniPripojisteni = 7,
    ZivotniPojisteni = 8,
    ZakonnePojisteni = 9,
};

struct RadekPrikazu {
    int Radek = 0;
    QString Kniha = QStringLiteral("M");
    int Typ = 0;
    QString Faktura;
    Currency Castka;
    QString CisloUctu, Smer, VarSym, KSym, SpecSym, Text;
    // foreign top-ups only
    QString IBAN, BIC, KodZeme, PriNazev, BanNazev, BanUlice, BanMisto, PlatTitul, ZuctPopl, UcelPlat1;
    // for the user, not for the order: whom the line pays (empty: its text says it)
    QString Prijemce;
};

// The quarter a month's statutory insurance is paid for by default: months
// 1-5 the first, 6-8 the second, 9-11 the third, 12 and 13 the fourth.
int VychoziCtvrtleti(int mes);
// The statutory liability insurance of a quarter: base × rate per mille,
// rounded to whole crowns (halves away from zero), never less than 100.
Currency CastkaZakonnehoPojisteni(Currency zaklad, Currency promile);
// A whole number typed by the user: digits only (an optional minus sign,
// blanks around), no group separators, no decimals; nothing otherwise.
std::optional<int> CeleCislo(const QString& text);

// A firm database without employees: the lines are then made from the
// payroll archive of the previous year, which the caller opens.
bool BezZamestnancu(db::Database& data);

// What the month holds for the three groups paid to employees.
struct Pocty {
    int zalohy = 0;     // standing advances paid to an account
    int doplatky = 0;   // top-ups paid by order
    int srazky = 0;     // deduction slots paid by order
};

// One payment order being prepared from the payroll of the firm database
// `data`. Lines only accumulate; every fill adds its lines after those
// already made. Fills throw db::DbError on a database fault.
class TPrikazZMezd {
public:
    // `priplatekHZS` is the additional pension-insurance rate (per cent) of the
    // period for employees of the rescue services; when not given it is read
    // from the statutory values of the period.
    explicit TPrikazZMezd(db::Database& data, std::optional<Currency> priplatekHZS = std::nullopt);

    // Reads the payroll month and year, the employer's rate and the default quarter.
    void NactiObdobi();
    Pocty NactiPocty();

    int mes() const { return mes_; }
    int rok() const { return rok_; }
    int obdobi() const { return rok_ * 100 + mes_; }
    Currency sazbaFirmy() const { return sazbaFirmy_; }
    int ctvrtleti() const { return VychoziCtvrtleti(mes_); }

    void NaplnZalohy();
    // Only employees with an IBAN when `zahranicni`, only those without otherwise.
    void NaplnDoplatky(bool zahranicni);
    void NaplnSrazky();
    void NaplnSocialniPojisteni();
    // The message for the user, empty when none.
    QString NaplnDan();
    // A line per insurer of the month, also one without an account (the
    // book takes no such line: the dialog names it before the hand-over).
    void NaplnZdravotniPojisteni();
    void NaplnPripojisteni();
    // The quarter and the year as the user typed them; the message that
    // refuses them, empty when the line was made.
    QString NaplnZakonnePojisteni(const QString& ctvrtleti, const QString& rok);

    const std::vector<RadekPrikazu>& radky() const { return radky_; }

private:
    RadekPrikazu& novy(int druh);
    // Each fill numbers on from the lines already made; a line dropped for its
    // amount leaves a gap within its fill (the book renumbers when it writes).
    void zacni();
    void ponechKladny();
    QString cast(const QString& prijmeni, const QString& jmeno) const;
    QString mesicRok() const;

    db::Database& data_;
    std::optional<Currency> priplatekHZS_;
    int mes_ = 0, rok_ = 0;
    Currency sazbaFirmy_, szd2_;
    bool jmeno_ = false;
    std::vector<RadekPrikazu> radky_;
    int citac_ = 0;   // rows read in the current fill, on from the lines already made
};

} // namespace prikazmezd
