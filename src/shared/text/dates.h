#pragma once
// Dates and periods: period codes (year * 100 + month, or + quarter for
// quarterly VAT), dates read from imported files, short typed dates completed,
// working days, due dates off weekends, the last day of a period, the Czech VAT
// rates by date and the time from a network time server.
#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <cstdint>

class MemTable;

// The cached code lists the period and holiday routines consult: UC31 (accounting
// periods of a fiscal year that differs from the calendar year: Obdobi, ObdobiUc)
// held by the accounting form, the list of public holidays (Datum) held by the payroll
// form. The forms install them when they load their caches; null = none.
void NastavCiselnikObdobiUc(const MemTable* uc31);
void NastavCiselnikSvatku(const MemTable* mc02);
// The public holidays of the registered list, loaded first when its owner has not
// read it yet; empty when no module form holds it.
QSet<QDate> NactiSvatky();
// The payroll module names its code list of holidays (a DATUM column) that
// NactiSvatky reads from the list's owner; without one there are no holidays.
void RegistrujSeznamSvatku(const QString& tabulka);

// yyyymm of the date; an empty date gives 189912 (the day count 0).
int32_t VratObdobi(const QDate& datum);
// The calendar period, replaced by the accounting period of UC31 when the list has it.
int32_t VratObdobiUc(const QDate& datum);
// VAT period: 0 for a non-payer (TH002.PlatceDPH "N") or an empty date; year * 100 +
// quarter for a quarterly payer ("Q"), else year * 100 + month.
int32_t VratObdobiDPH(const QDate& datum);
// Control-statement period: year * 100 + month, or + quarter where the
// statement is quarterly (DruhObdobiKH); 0 for none or before 2016.
int32_t VratObdobiKH(const QDate& datum);
// How often the firm files its control statement: 'N' never (TH002.PeriodaKH
// "N"), 'M' monthly, 'Q' quarterly. A legal person files monthly even when its
// return is quarterly; a natural person files for its return's period unless
// the firm names a period of its own. The filer is told by its VAT settings:
// a name of a legal person (TU001.NazevPO1) makes it one, a surname alone
// (TU001.PrijmFO) a natural person; with neither the firm's period stands.
QChar DruhObdobiKH();
// The filer of the tax filings is a legal person: its VAT settings name no
// natural person (a surname without a name of a legal person).
bool PodatelJePravnickaOsoba();
// The last day of the month of a period; a period outside 190001..209912 means the
// accounting parameters' current period.
QDate VratKonecObdobi(int32_t obdobi);

// A date cut from a file at the places a mask gives: "YYMMDD", "DDMMYY", "DD.MM.YYYY",
// "D.M.YYYY", "DD-MM-YYYY", "YYYY-MM-DD", "YYYYMMDD" (exact, case-sensitive). In
// "YYYYMMDD" a month above 12 rolls into the next year. Anything that gives no valid
// date, and an unknown mask, gives today's date.
QDate PrevedDatum(const QString& text, const QString& maska);

// A date as typed into a field: "5.3.2024" or "05.03.2024"; anything else gives
// an invalid date (the caller says what was wrong).
QDate CtiZadaneDatum(const QString& text);

// A partly typed date completed from today: "5" -> "5.3.2024", "5." -> "5.3.2024",
// "5.3" -> "5.3.2024", "5.3." -> "5.3.2024"; anything else is returned as it is.
QString DoplnDatum(const QString& text);
QString DoplnDatum(const QString& text, const QDate& dnes);

// A due date on a Saturday or Sunday is moved to the following Monday when the user
// agrees; holidays are not considered.
QDate PosunNaPracovniDen(const QDate& splatnost);

// Days from the earlier to the later date, both included, of a kind: 0 working days,
// 1 Saturdays, 2 Sundays, 3 holidays on weekdays, 4 weekdays with holidays,
// 5 weekend days, 6 days off. 0 for an unknown kind or an empty date.
int SpoctiDny(int druh, const QDate& d1, const QDate& d2);

// The time from the configured NTP server (settings key "\Software\Korvantis\NTP",
// values "Server" default "pool.ntp.org" and "Timeout" in ms, default 1500). Waits at
// most the time-out while the user interface keeps running; false on any failure.
bool NactiCasNTP(QDateTime& cas);
bool NactiCasNTP(QDateTime& cas, const QString& server, quint16 port, int timeoutMs);

// VAT rates in percent on a date: basic (VratSazbuDPH1), first reduced (2), second
// reduced (3). From 1.1.2024 the rates are 21, 12 and 12. With the installation
// option PevneSazbyDPH the basic and first reduced rates are 21 and 10 on any date.
// Up to 31.12.1993 the firm's stored rates TH002.DPH2 (basic) and DPH1 (reduced) apply.
double VratSazbuDPH1(const QDate& datum);
double VratSazbuDPH2(const QDate& datum);
double VratSazbuDPH3(const QDate& datum);
