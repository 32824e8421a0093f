#pragma once
// The lines of the VAT return and what is derived from them: the names of
// the line fields, which lines the computation fills and which the user
// enters, the move of the computed sums into the return (each line rounded
// once to whole crowns), the derived totals of the layouts from 2009 and of
// the layout up to 2008, and the VAT period with its first day, rates and
// defaults. Plain functions on typed values; no widgets, no database.
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include "platform/currency.h"

namespace dph {

// Line values by field name in upper case ("R210Z"); a missing line is 0.
using Radky = QMap<QString, Currency>;
inline Currency hodnota(const Radky& r, const QString& pole) { return r.value(pole); }

// Every line field of the return (amounts and the two coefficients).
const QStringList& PoleRadku();
// The lines the computation sets from the documents.
const QStringList& PocitaneRadky();
// The lines the user enters by hand in the layout of the year: a computation
// keeps what he entered there.
bool RucniRadek(const QString& pole, int rok);
// The lines derived from others in the layout of the year: leaving any box
// recomputes them.
bool OdvozenyRadek(const QString& pole, int rok);

// A line box takes at most thirteen digits of whole crowns: every derived sum
// of such lines stays far inside an amount's range.
inline constexpr int64_t MezRadku = 10000000000000LL;   // crowns
// An amount typed into a line box: an optional sign, whole crowns and up to
// four decimals after a comma or point, blanks as thousands separators;
// nothing for any other text or an amount beyond the limit.
std::optional<Currency> CastkaRadku(const QString& text);

// The sums of the documents moved into the return: each computed line set to
// its sum rounded once to whole crowns (halves away from zero). The lines the
// user enters by hand keep the values he entered; the coefficients and the
// derived lines are not touched.
void ZapisRadkyPriznani(const Radky& soucty, Radky& u004, int rok);

// The derived lines of the layouts from 2009; `dodatecne` for a supplementary
// return (mark P3).
void PrepocetPriznani2009(Radky& u, bool dodatecne);
// The derived lines of the layout up to 2008 (the coefficient a fraction).
void PrepocetPriznani(Radky& u, bool dodatecne);

// The mark of the next year's tax period: the firm's code, taken from its
// filing frequency while it has none, in the return of the year's last
// period; empty in any other.
QString KodA6(int obdobiDPH, QChar platce, QString& kodZdObd);

// ---- the VAT period
// The period the window proposes from today's date for the open VAT year: the
// month before (January stays January), December of a past year, January of
// a future one; the quarter of that month for a quarterly payer. The date
// range is always the month.
struct VychoziObdobi {
    int obdobiDPH = 0;
    QDate datDPH1, datDPH2;
};
VychoziObdobi VychoziObdobiDPH(const QDate& dnes, int rokDPH, QChar platce);
// A period code typed by the user: six digits, the year 1993 to 2099 and the
// month 1 to 12 (a quarterly payer: the quarter 1 to 4); nothing for any other text.
std::optional<int> PlatneObdobi(const QString& text, QChar platce);
// The first day of the period: a quarter's first month for a quarterly payer.
QDate PrvniDenObdobi(int obdobiDPH, QChar platce);
// The control statements that belong to a return (`platce` its period kind,
// `druhKH` the statement's, 'M' or 'Q'): the quarter's three months where the
// return is quarterly and the statement monthly, the month's quarter where it
// is the other way round, else the return's own period.
QList<int> ObdobiKHPriznani(int obdobiDPH, QChar platce, QChar druhKH);
// A street as the firm keeps it ("Hlavní 1", "Na Příkopě 12/3a") split into
// the street's name, the house number and the orientation number, as the
// filer's record takes them; the whole text as the street when it ends in no
// house number.
struct Ulice {
    QString nazev, cisloPopisne, cisloOrientacni;
};
Ulice RozdelUlici(const QString& ulice);
// The rates in force on the period's first day.
struct SazbyObdobi {
    Currency dph1, dph2, dph3;   // reduced, basic, second reduced
};
SazbyObdobi SazbyProObdobi(int obdobiDPH, QChar platce);

// A phone number as the return carries it: without blanks and without the
// leading "+420".
QString CistyTelefon(const QString& telefon);

} // namespace dph
