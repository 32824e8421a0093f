#pragma once
// The adding machine of the calculator ("Kalkulačka"), without widgets: a
// running result in money of four decimals, the pending operator, the printed
// tape, and adding or removing VAT at a rate rounded to the chosen decimals.
// Words typed instead of numbers are read as fields of the caller's record.
#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include "platform/currency.h"

namespace doklad {

class Kalkulacka {
public:
    // The value of a field called `jmeno`, nothing when there is no such field.
    using Pole = std::function<std::optional<Currency>(const QString& jmeno)>;

    // Applies the pending operator to the typed `vstup` and makes `klavesa`
    // (one of * + - / =, Enter counting as =) the pending one; the tape gets
    // the typed value and, after =, the result. Nothing for an empty input.
    // A division by zero is written on the tape and leaves the result.
    void Vypocti(const QString& vstup, QChar klavesa);
    // 1 removes VAT at `sazba` % from the result, 2 adds it, 3 leaves the VAT
    // the result holds; rounded to the decimals, with its tape line.
    void VypoctiDPH(int zpusob, Currency sazba);
    // 0 to 4 decimals (others count as 2) and the format the result is shown in.
    void NastavDesetinna(int dm);
    int Desetinna() const { return dm_; }
    QString FormatVysledku() const;

    Currency Vysledek;
    QChar oper = QLatin1Char('=');
    // Why the last Vypocti left the result as it was (a division by zero, an
    // overflow); empty after a computation that went through.
    QString chyba;
    QStringList pasek;   // the tape lines written by this machine
    Pole pole;

    // A tape column: "%14.2n" (thousands grouped, two decimals, 14 wide).
    static QString Sloupec(Currency c);

private:
    int dm_ = 2;
};

} // namespace doklad
