#pragma once
#include "shared/context/globaly.h"
// The asset parameters held in memory: the fixed-asset row of I001 (`TI001`)
// and the small-asset row of D001 (`TD001`), loaded by `TFormI01` and read by
// every asset window. The inventory committee names stay in the form's rows.
#include <QString>
#include <cstdint>
#include <vector>
#include "shared/records/paramrow.h"

struct TI001Rec {
    int32_t Obdobi = 0;             // Rok * 100 + Mes
    int16_t Mes = 0, Rok = 0;       // working period of the register
    int16_t KnihaDok = 0;           // book of the document number series (type "IM")
    int16_t KnihaInv = 0;           // book of the inventory number series (type "IM")
    bool EditDokl = false;          // the document number of a movement may be typed
    bool VystupUcta = false;        // movements are posted when written
    int16_t DatumZauct = 0;         // posting date: 0 the movement's, 1 the last day of the period
    QString ZpusDOdp;               // one character: "R" straight-line, "Z" accelerated
    QString ZpusUOdp;               // one character: "1" own plan, "2" by the tax depreciation
    bool VypOdpisy = false;
    int16_t PosledniMes = 12;       // last month of the accounting year

    // The fields copied from the columns of I001.
    static const std::vector<RecordField<TI001Rec>>& pole();
};

struct TD001Rec {
    int32_t Obdobi = 0;             // ROK * 100 + MES
    int16_t MES = 0, ROK = 0;       // working period; MES 13 = every month of the year closed
    int16_t KNIHADOK = 0;           // book of the document number series
    int16_t KNIHAINV = 0;           // book of inventory numbers; 0 = given by the list
    int16_t ZAPISSTRED = 0, ZAPISANAL = 0, ZAPISVYKON = 0, ZAPISZAK = 0;   // 1 = entered on small assets
    bool UCTOVAT = false;           // changes of the register are posted
    QString SEZNAM;                 // one character: the usual small-asset list

    // The fields copied from the columns of D001.
    static const std::vector<RecordField<TD001Rec>>& pole();
};

