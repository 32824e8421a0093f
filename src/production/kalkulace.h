#pragma once
// The costing of a manufactured item without widgets: its bill of materials
// exploded with the losses, the direct costs by costing item, the fixed
// amounts, overheads, subtotals and additions of its costing formula, each
// stage rounded up to the unit of the production parameters, and the names of
// the costing items (the work table V078).
#include <QString>
#include <vector>
#include "platform/currency.h"
#include "production/kusovnik.h"

// A row of the costing's work table V078.
struct RadekKalkulace {
    QString Zakazka;   // empty on direct costs, "0" on fixed amounts, else the costed row's job
    int TypPol = 1;
    QString Cislo;
    int CisloKP = 0;
    QString TypKP, NazevKP;
    Currency Hodnota;
    int Tisk1 = 0;     // print group: 1 items 1-79, 2 items 80-98, 3 item 99
};

// The row to cost.
struct PolozkaKalkulace {
    QString Cislo;
    Currency Mnoz;
    int CisKV = 0;
    QString Zakazka;
};

class TKalkulace {
public:
    // The result of the last costing, ordered by job, item and costing item.
    std::vector<RadekKalkulace> V078;
    // The explosion the costing ran.
    TRozpisKusovniku rozpis;

    // Costs `ds1`, rounding by `zaokr` (1 tenths, 2 hundredths, any other whole
    // crowns). An item without bill-of-materials lines, or whose bill of
    // materials contains itself, computes nothing and keeps the last result;
    // the message says why.
    VysledekRozpisu KalkulacePolozky1(TDataVyroby& data, const PolozkaKalkulace& ds1, int zaokr);

    // The value moved up to the next unit of `zaokr` unless it lies less than
    // a hundredth of the unit above one (the stage rounding of every row).
    static Currency ZaokrouhliKalkulaci(Currency v, int zaokr);
};
