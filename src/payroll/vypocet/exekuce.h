#pragma once
// A distraint order on the wage: the part of the net wage that may be seized.
// The employee keeps an unseizable amount (a basic amount for himself and one
// for each dependant, the spouse among them when counted), rounded up to
// crowns; of the rest up to the limit of the period a third stays with the
// employee, the other thirds go to the priority claims or one of them to the
// non-priority ones by the kind of claim; what is above the limit is seized
// without restriction. The amounts of the period come from the dated table of
// statutory values. No widgets, no messages: the dialog shows the figures and
// the caller asks the questions.
#include <QString>
#include "platform/currency.h"

namespace db { class Transaction; }
struct ZaznamMzdy;

namespace mzdy {

// The kinds of claim in the order the dialog offers them (A, B, C).
enum class DruhPohledavky { Prednostni = 0, Neprednostni = 1, Obe = 2 };
QString TextDruhuPohledavky(DruhPohledavky d);

// The statutory amounts of the period.
struct HodnotyExekuce {
    Currency zakladni;   // basic unseizable amount
    Currency naOsobu;    // unseizable amount per dependant
    Currency hranice;    // net wage above which the rest is seized without restriction
    int rok = 0;         // year of the period
    // The court may order the amounts without the housing-cost increase of
    // the year 2022; that choice exists from 2022 on.
    bool lzeBezBydleni() const { return rok > 2021; }
};

struct ZadaniExekuce {
    Currency ciMzda;                 // net wage including the sickness compensation
    int pocetOsob = 0;               // dependants
    bool manzel = false;             // the spouse counted as one more
    bool bezZakladni = false;        // the basic amount is counted elsewhere
    bool bezBydleni = false;         // amounts without the housing-cost increase
    DruhPohledavky druh = DruhPohledavky::Prednostni;
};

struct VysledekExekuce {
    Currency NezabCastka;   // stays with the employee
    Currency PrednPohl;     // for priority claims
    Currency NeprednPohl;   // for non-priority claims
    Currency BezOmezeni;    // above the limit, seized without restriction
    Currency Celkem;        // the deduction
};

VysledekExekuce SrazkaExekuce(const ZadaniExekuce& zadani, const HodnotyExekuce& hodnoty);

// What the dialog starts from: the employee's marital state and dependants
// and the amounts of the record's period.
struct PodkladyExekuce {
    bool nalezen = false;    // the employee has a record
    bool manzel = false;     // married (state "2")
    int detiDan = 0;         // children claimed for the tax
    HodnotyExekuce hodnoty;
    QString chybiHodnoty;    // the message when the table lacks the amounts of the period; empty when all are there
};
// Throws db::DbError.
PodkladyExekuce NactiPodkladyExekuce(db::Transaction& tr, int cPracov, int obdobi);

// ---- the ten deduction slots of a wage record (n = 1 … 10)
constexpr int PocetSrazek = 10;
QString& DruhSrazky(ZaznamMzdy& z, int n);
const QString& DruhSrazky(const ZaznamMzdy& z, int n);
Currency& Srazka(ZaznamMzdy& z, int n);
Currency Srazka(const ZaznamMzdy& z, int n);
QString& NazevSrazky(ZaznamMzdy& z, int n);

// The first slot whose kind is a distraint (a code beginning "2"); 0 when none.
int SlotExekuce(const ZaznamMzdy& z);
// The total into slot n (1 … 10): an empty kind becomes the distraint "20",
// an empty name "Exekuce". False for a slot outside 1 … 10.
bool VlozExekuci(ZaznamMzdy& z, int n, Currency celkem);

} // namespace mzdy
