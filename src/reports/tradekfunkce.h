#pragma once
// One report function: an expression evaluated at every record, optionally
// folded into a count, sum, average, minimum, maximum, standard deviation
// or coefficient of variation, and reset at the start of the report, of
// each page or of a group.
#include <optional>
#include <QString>
#include "reports/tcalctype.h"

class TRadekFunkce {
public:
    // A function with the default settings, named "Funkce" followed by APoradi.
    explicit TRadekFunkce(int APoradi);

    // A format above 4 (or below 0) becomes 2 (fixed).
    void SetParametry(const QString& ANaz, const QString& APop, const QString& AVyr, int ATyp, const QString& APoh,
                      int APhn, int ADZp, int ASir, int ADes, int AFor);
    void GetParametry(QString& ANaz, QString& APop, QString& AVyr, int& ATyp, QString& APoh, int& APhn, int& ADZp,
                      int& ASir, int& ADes, int& AFor) const;

    // Asks for a reset before the next computation when Skup is below 0 or
    // equals the function's reset point (0 report, 1 page, 2 + g group g).
    void Vynuluj(int Skup);
    // Computes the function for the current record (the evaluator's provider
    // must be the report in question).
    void VypoctiFunkci();
    // The name, " - " and the description.
    QString NazevPopis() const;

    const TCalcType& Vysledek() const { return FVysledek; }
    double VysledekN() const { return FVysledek.N; }
    void setVysledekN(double value) { FVysledek.setNumber(value); }
    // The printed text: the number in the function's format, or the text.
    QString VysledekT() const;
    void setVysledekT(const QString& text) { FVysledek.S = text; }
    // The result as an amount: exact while every value taken was exact.
    Currency VysledekCurrency() const { return FVysledek.amount(); }

    const QString& Nazev() const { return FNaz; }
    const QString& Vyraz() const { return FVyr; }
    void setVyraz(const QString& expression) { FVyr = expression; }
    int Typ() const { return FTyp; }
    int Pocet() const { return FPocet; }
    bool AllowNullValues() const { return FAllowNullValues; }
    void setAllowNullValues(bool value) { FAllowNullValues = value; }

private:
    void reset();
    void take(const TCalcType& value);

    QString FNaz;
    QString FPop;
    QString FVyr;
    int FTyp = 0;
    QString FPoh = QStringLiteral("0");
    int FPhn = 0;
    int FDZp = 0;
    int FSir = 15;
    int FDes = 2;
    int FFor = 2;
    TCalcType FVysledek;
    int FPocet = 0;
    double FSouc = 0;
    double FCtve = 0;
    std::optional<Currency> FSoucC;   // the sum, exactly, while every value taken was an exact amount
    bool FVynuluj = false;
    bool FAllowNullValues = false;
};
