#pragma once
// The row texts of the VAT recapitulation in the print languages. Slovak and
// unknown language codes print Czech, except the payment-form row, which has
// a Slovak text of its own.
#include <QString>

namespace stock::sdph {

enum class Jazyk { Cesky, Slovensky, Anglicky, Nemecky, Polsky };
Jazyk jazykTisku(const QString& jazykTisk);

// The fixed rows of every language.
enum class Radek { Netyka, Osvobozeno, DodaniEU, Vyvoz, Prostrednik, Sek, Zaloha, Zaokrouhleni, Celkem, Prepocteno };
QString text(Radek r, Jazyk j);

// The regime row of reverse-charge and other exempt supplies by the regime code.
QString textRezimu(int rezim, int obdobiDph, Jazyk j);

// An advance tax document of rate slot n (1 to 3 the document's rates, 4 to 8 the former ones).
QString textZalohy(int n, bool kladna, Jazyk j);

// The rate rows: 1 reduced, 2 standard, 3 third rate, each followed by the rate and "% )";
// the former rates with their rate written in.
QString textSazby(int sazba, Jazyk j);
QString textByvaleSazby(int n, Jazyk j);

// The paid-advance row by the payment form ("H" cash, "D" cash on delivery, "P" paid in advance).
QString textUhrady(const QString& formaUhr, Jazyk j);

// The former rate of slot n (4 to 8) in per cent.
int byvalaSazba(int n);

} // namespace stock::sdph
