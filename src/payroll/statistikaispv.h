#pragma once
// The employer's quarterly data for the state earnings survey (ISPV, its
// processor Trexima): the payroll ledger of the quarter and of the year up to
// the quarter's end turned into one row per employee of the workstation's
// work table M219; from it the employer's summary of the quarter (the file
// MI, one line) and one record per employment relationship (the file MP),
// fixed-width lines in Windows-1250, each ended by CR LF. No widgets.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>
#include "payroll/mzdovelisty.h"
#include "platform/currency.h"

namespace db { class Database; class Transaction; }
struct TVysledekUkonu;

namespace StatistikaIspv {

// The workstation's setting that holds the folder of the two files.
inline constexpr const char* ParametrSlozky = "TREXIMAPATH";
inline constexpr int SirkaMI = 274, SirkaMP = 479;

struct Obdobi {
    int ctvrtleti = 1, rok = 0;
};
// The quarter offered in a payroll month: the one that ended last, or the
// one ending in the month itself; month 13 (the year's end) gives the fourth.
Obdobi VychoziObdobi(int mes, int rok);
// The quarter and year typed; why they cannot be computed when the text is
// not empty (a quarter outside 1-4, a year that is no four-digit number).
QString PrectiObdobi(const QString& ctvrtleti, const QString& rok, Obdobi& obdobi);

// The months and days of a quarter.
struct Rozsah {
    int obdobi1 = 0, obdobi2 = 0;   // yyyymm of its first and last month
    QDate datum1, datum2;           // its first and last day
    int pocetDnu = 0;               // calendar days
    int dnyFondu = 0;               // weekdays with the public holidays: the standard fund's days
};
Rozsah RozsahCtvrtleti(const Obdobi& o);

// The ledger sums of one employee (the M1 to M12 of the ledger lines named).
struct Sumy {
    int cPracov = 0;
    QDate datNast, datUkon;
    Currency uvazek;
    QString drPracPom;
    Currency hrMzda, odpracD, evidDny, prescas, absCelk, absNemoc, absNemZ, absPlac, absDovol;   // days for the absences
    Currency mzda, pOprav, pripPcas, priplat, nahrady, nahrNemZ, odpracHod10;
};

// One row of M219.
struct Radek {
    int cPracov = 0;
    Currency evidDny, konecEP, fondSta, fondSje, dobaZam, odpracD, prescas, absCelk, absNemoc, absNemZ, absPlac, absDovol;
    Currency mzda, pOprav, pOneprav, pripPcas, priplat, nahrady, nahrNemZ, pohotov, prumVyd;
    Currency oon, odmDPC, hodDPC, odmDPP, hodDPP, odmStat, odstup;
    // The agreed fund of the range before the corrections (0 for the
    // agreements): the full-time equivalent's share; not stored.
    Currency fondUvazku;
};
// The row of one employee's sums for the range from `datum1` to `datum2`.
Radek SpoctiRadek(const Sumy& s, const QDate& datum1, const QDate& datum2);
// In pass 2 only a row with hours, a wage, registered days or absence is kept.
bool MaZaznam(const Radek& r);

// The employer's summary of the quarter.
struct SouhrnMI {
    QString ico, nazev, uliceCp, misto, psc, lau1;
    Currency hrMzdyQ, poneQ, odpracDQ, prescasQ, absCelkQ, absPlacQ, pocFyzQ, pocPrepQ;
    Currency oonQ, odmDpcQ, hodDpcQ, odmDppQ, hodDppQ, odmStatQ, odstupQ;
};
// One employment relationship.
struct ZaznamMP {
    QString ico, idZam, rokNar, pohlavi, stObc, vzdelani, oborVzd, invalD, czicse, czisco, nazPoz, mistoVP, vedouci, kontoPD;
    Currency dobaZam, evidDny, konecEP, fondSta, fondSje, odpracD, prescas, absCelk, absPlac, absDovol, absNemoc, absNemZ;
    Currency mzda, poprav, poneprav, pripPcas, priplat, nahrady, nahrNemZ, pohotov, prumVyd;
};

struct Firma {
    QString ico, nazev, ulice, misto, psc, okec;
};

// The occupation code the survey takes for a code of the personnel record.
QString KodZamestnani(const QString& zamest);
// "M" or "Z" by the birth number's month digits.
QString Pohlavi(const QString& rodCis);

// What the computation gives the dialog: the summary, the records, the log.
struct Vysledek {
    SouhrnMI mi;
    std::vector<ZaznamMP> mp;
    QStringList protokol;
};
// The quarter computed for workstation `cu`: the ledger rebuilt, M219 of
// pass 1 and the summary, the ledger of the year to the quarter's end, M219
// of pass 2 and the records. Each write is a piece of work of its own; what
// was filled before a failure stays in `v`.
TVysledekUkonu Vypocet(db::Database& data, const Obdobi& o, int cu, const Firma& f, const MzdoveListy::Sazby& s, Vysledek& v);

// The records the grid's choice shows: 0 all, 1 those without education, 2
// those without an occupation code.
bool Vyhovuje(const ZaznamMP& z, int filtr);

// The fixed-width lines; a number wider than its field is refused with the
// reason in `chyba` (the line is then empty).
QString RadekMI(const SouhrnMI& s, QString* chyba);
QString RadekMP(const ZaznamMP& z, QString* chyba);
// The lines written as `cesta` in Windows-1250, each ended by CR LF, whole or
// not at all; false and why when the folder cannot be written.
bool ZapisSoubor(const QStringList& radky, const QString& cesta, QString* chyba);

}   // namespace StatistikaIspv
