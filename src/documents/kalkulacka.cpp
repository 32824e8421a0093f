/*
 * Computes like an adding machine: each number is applied to the running result by the operator
 * given before it, and the key that ended the number becomes the next pending operator. Steps and
 * errors are written to the tape as text for the dialog to show. The VAT computations change the
 * same result and close the pending operation.
 */
#include "documents/kalkulacka.h"
#include "documents/pravidladph.h"
#include "platform/format.h"

namespace doklad {

QString Kalkulacka::Sloupec(Currency c)
{
    return format::formatCurrency(QStringLiteral("#,##0.00"), c).rightJustified(14);
}

void Kalkulacka::NastavDesetinna(int dm) { dm_ = dm >= 0 && dm <= 4 ? dm : 2; }

QString Kalkulacka::FormatVysledku() const
{
    switch (dm_) {
    case 0: return QStringLiteral("#,##0");
    case 1: return QStringLiteral("#,##0.0");
    case 3: return QStringLiteral("#,##0.000");
    case 4: return QStringLiteral("#,##0.0000");
    default: return QStringLiteral("#,##0.00");
    }
}

// Works strictly from left to right, without precedence: after `=`, the entry 2 + 3 * 4 = makes 2,
// then 5, then 20.
void Kalkulacka::Vypocti(const QString& vstup, QChar klavesa)
{
    const QString text = vstup.trimmed();
    chyba.clear();
    if (text.isEmpty()) return;
    if (klavesa == QLatin1Char('\r') || klavesa == QLatin1Char('\n')) klavesa = QLatin1Char('=');
    Currency r = Vysledek;
    QString predpona;
    QString cislo = text;
    cislo.remove(QLatin1Char(' ')).remove(QChar(0x00A0));
    std::optional<Currency> x = Currency::parse(cislo.replace(QLatin1Char(','), QLatin1Char('.')));
    // Text that is no number is offered to `pole`, if set. When that gives nothing either, the
    // step goes on with zero and the tape line is marked; the member `chyba` stays empty unless
    // the operation itself fails.
    if (!x) {
        predpona = text + QStringLiteral(": ");
        if (pole) x = pole(text);
        if (!x) {
            predpona = QStringLiteral("#CHYBA# - ") + text + QStringLiteral(": ");
            x = Currency();
        }
    }
    bool chyba = false;
    std::optional<Currency> v;
    switch (oper.unicode()) {
    case '*': v = Currency::checkedMul(r, *x); break;
    case '+': v = Currency::checkedAdd(r, *x); break;
    case '-': v = Currency::checkedSub(r, *x); break;
    case '/':
        if (x->isZero()) chyba = true;
        else v = Currency::checkedMulDiv(r, Currency::Scale, x->raw());
        break;
    default: v = *x; break;
    }
    if (chyba || !v) {
        // the result stays as it was; the operator is kept for a better number
        pasek << (chyba ? QStringLiteral("#CHYBA# - dělení nulou: ") : QStringLiteral("#CHYBA# - přetečení: ")) + Sloupec(*x);
        this->chyba = chyba ? QStringLiteral("Nelze dělit nulou - výsledek zůstává !")
                            : QStringLiteral("Výsledek je mimo rozsah - zůstává předchozí !");
        return;
    }
    r = *v;
    oper = klavesa;
    pasek << predpona + Sloupec(*x) + QLatin1Char(' ') + oper;
    if (oper == QLatin1Char('=')) pasek << Sloupec(r) + QStringLiteral(" #");
    Vysledek = r;
}

void Kalkulacka::VypoctiDPH(int zpusob, Currency sazba)
{
    const ZaokrouhleniCeny z = NaDesetinna(dm_);
    std::optional<Currency> r;
    QString popis;
    switch (zpusob) {
    case 1:
        r = CenaBezDane(Vysledek, sazba, z);
        popis = QStringLiteral("- DPH");
        break;
    case 2:
        r = CenaSDani(Vysledek, sazba, z);
        popis = QStringLiteral("+ DPH");
        break;
    case 3: {
        // the VAT an amount with VAT holds: amount × rate / (100 + rate), rounded once
        int64_t krok = 1;
        // The rounding step in units of the fourth decimal: two decimals give 100, that is 0.01.
        // At rate 21 an amount of 121 holds 21.
        for (int i = dm_; i < 4; ++i) krok *= 10;
        // A rate of -100 would make the divisor zero; `r` then stays empty and nothing changes.
        if (sazba.raw() != -100 * Currency::Scale)
            r = Currency::checkedMulDiv(Vysledek, sazba.raw(), 100 * Currency::Scale + sazba.raw(),
                                        Rounding{Rounding::Mode::HalfAway, krok});
        popis = QStringLiteral("= DPH");
        break;
    }
    default: return;
    }
    if (!r) return;
    // The next number typed starts a new computation instead of meeting an operator left from
    // before.
    oper = QLatin1Char('=');
    Vysledek = *r;
    pasek << popis + Sloupec(Vysledek) + QStringLiteral(" =");
}

} // namespace doklad
