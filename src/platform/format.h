#pragma once
// The program's one formatter of numbers and dates. Report expressions
// (FORMAT, FORMATDT, NUMTOSTR), report function results and the display
// formats of dataset fields all go through here, so a number looks the same
// in a grid, a printout and an export.
//
// Masks are those the program's texts are written with:
//
// Number masks (formatFloat / formatCurrency), e.g. "#,##0.00", "0.000", "#0.":
//   0      a digit, printed even when it is a leading or trailing zero
//   #      a digit, printed only when significant
//   .      the decimal separator (the first one; printed only when at least
//          one decimal digit follows)
//   ,      anywhere in the mask: group the integer digits by thousands
//   E+ E- e+ e-  scientific notation; the 0s that follow give the minimum
//          exponent digits (at most 4); E+ always writes the sign, E- only "-"
//   'x' "x"  literal text; any other character is written as it stands
//   ;      separates sections: positive;negative;zero. The negative section
//          is written without a minus sign; an empty section falls back to
//          the first. A value that rounds to zero counts as zero.
//   An empty mask writes the general form (floatToStr).
//   Digits are rounded half away from zero on the decimal digits.
//
// Date and time masks (formatDateTime), letters in either case, e.g.
// "d.m.yyyy", "dd.mm.yy hh:nn:ss":
//   d dd        day of month;  ddd dddd  short / long day name
//   ddddd       the short date (settings().shortDateFormat)
//   dddddd      the long date (settings().longDateFormat)
//   m mm        month, or minutes right after an h/hh;  mmm mmmm  month name
//   yy yyyy     year (one or two y give two digits, more give four)
//   h hh        hour (0..23, or 1..12 when an am/pm specifier is in the mask)
//   n nn        minute;  s ss  second;  z zzz  millisecond
//   t tt        the short / long time format;  c  short date and, when the
//               time is not midnight, the long time
//   am/pm a/p ampm   12-hour clock markers
//   /  :        the date and time separators of the settings
//   'x' "x"     literal text; any other character is written as it stands
//   An empty mask is "c".
//
// Typical use for a field's display format:
//   format::formatCurrency(QStringLiteral("#,##0.00"), query.FieldByName("CASTKA").AsCurrency())
//   format::formatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), query.FieldByName("DATZAPIS").AsDateTime())
// Amounts should go through formatCurrency, which rounds their exact decimal
// digits; formatFloat reads a double to 18 significant digits first.
//
// Date-time numbers are day counts from 30.12.1899 with the time of day as
// the fraction (a negative number keeps its time as a positive fraction:
// -1.25 is 29.12.1899 6:00), the form report expressions compute with.
#include <optional>
#include <QChar>
#include <QString>
#include <QStringList>

class Currency;
class QDate;
class QTime;
class QDateTime;

namespace format {

// The program's regional settings: a Czech workstation's, with the short
// date "dd.MM.yyyy" and the decimal comma the program sets at start.
struct Settings {
    Settings();
    QChar decimalSeparator;
    QChar thousandSeparator;        // no-break space, as the Czech locale has it
    QString currencyString;         // "Kč"
    int currencyFormat;             // 0 "Kč1", 1 "1Kč", 2 "Kč 1", 3 "1 Kč"
    int negCurrFormat;              // 0..15 as the classic Windows codes; 8 "-1 Kč"
    QChar dateSeparator;
    QChar timeSeparator;
    QString shortDateFormat;
    QString longDateFormat;
    QString shortTimeFormat;
    QString longTimeFormat;
    QString timeAMString;
    QString timePMString;
    QStringList shortMonthNames;    // 12
    QStringList longMonthNames;     // 12
    QStringList shortDayNames;      // 7, Sunday first
    QStringList longDayNames;       // 7, Sunday first
    int twoDigitYearCenturyWindow;  // two-digit years within this many years back from now
};

const Settings& settings();
void setSettings(const Settings& s);

// ---- numbers

enum class FloatFormat { General, Exponent, Fixed, Number, Currency };

// Formats by mask (see above).
QString formatFloat(const QString& mask, double value);
// The same for an amount, exact to its ten-thousandths.
QString formatCurrency(const QString& mask, Currency value);

// The general form with 15 significant digits, no grouping, no trailing
// zeros: 1 → "1", 0.5 → "0,5", 1.5e20 → "1,5E20".
QString floatToStr(double value);
QString currToStr(Currency value);

// A style with a precision (significant digits, 2..18) and digits:
//   General   shortest of fixed and scientific; digits = minimum exponent digits
//   Exponent  "-d.ddd…E+dddd": precision digits, exponent of at least `digits` (0..4)
//   Fixed     `digits` decimals (0..18)
//   Number    as Fixed with thousands grouping
//   Currency  as Number with the currency string placed by the settings
QString floatToStrF(double value, FloatFormat style, int precision, int digits);
QString currToStrF(Currency value, FloatFormat style, int precision, int digits);
// An amount as "%<width>.<digits>n" gives it: thousands grouped, right-justified to `width`.
QString formatN(Currency value, int width, int digits = 2);

// Strict reading with the program's decimal separator (blanks around the
// number allowed, no grouping): nullopt when the text is no number.
std::optional<double> strToFloat(const QString& text);

// ---- dates and times

double dateToNumber(const QDate& date);
double dateTimeToNumber(const QDateTime& dateTime);
// nullopt when the number lies outside the years 1..9999 or is not finite.
std::optional<QDateTime> numberToDateTime(double value);

QString formatDateTime(const QString& mask, const QDateTime& dateTime);
QString formatDate(const QString& mask, const QDate& date);

QString dateToStr(const QDate& date);              // short date
QString timeToStr(const QTime& time);              // long time
QString dateTimeToStr(const QDateTime& dateTime);  // the "c" form

// Reads a date in the order of the short date format (day, month, year),
// parts separated by the date separator; a missing year is this year's, a
// year below 100 is placed by the century window. nullopt for no date.
std::optional<QDate> strToDate(const QString& text);
// A date, a date followed by a time ("h:mm", "h:mm:ss", "h:mm:ss.zzz",
// optionally am/pm), or a time alone (on 30.12.1899).
std::optional<QDateTime> strToDateTime(const QString& text);

} // namespace format
