#pragma once
#include "shared/context/globaly.h"
// The asset parameters held in memory: the fixed-asset row of I001 (`TI001`)
// and the small-asset row of D001 (`TD001`), loaded by `TFormI01` at their
// first use after the opening of a firm and read by every asset window. The inventory committee names stay in the form's rows.
#include <QString>
#include <cstdint>
#include <vector>
#include "shared/records/paramrow.h"

// The columns of I001, one line each: the field's type and name, the column,
// its value in a new row and its load rule (PARAM_RECORD in paramrow.h).
#define TI001_SLOUPCE(F, C)                                                                                     \
    /* working period of the register */                                                                        \
    F(int16_t, Mes, "MES", 1, Plain)                                                                            \
    F(int16_t, Rok, "ROK", firmYear(2008), Plain)                                                               \
    F(int16_t, KnihaDok, "KNIHADOK", 1, Plain)  /* book of the document number series (type "IM") */            \
    F(int16_t, KnihaInv, "KNIHAINV", 2, Plain)  /* book of the inventory number series (type "IM") */           \
    F(bool, EditDokl, "EDITDOKL", "N", Plain)  /* the document number of a movement may be typed */             \
    F(bool, VystupUcta, "VYSTUPUCTA", "A", Plain)  /* movements are posted when written */                      \
    F(int16_t, DatumZauct, "DATUMZAUCT", 0, Plain)  /* posting date: 0 the movement's, 1 the last day of the period */ \
    F(QString, ZpusDOdp, "ZPUSDODP", "R", Cut(1))  /* one character: "R" straight-line, "Z" accelerated */      \
    F(QString, ZpusUOdp, "ZPUSUODP", "1", Cut(1))  /* one character: "1" own plan, "2" by the tax depreciation */ \
    F(bool, VypOdpisy, "VYPODPISY", "N", Plain)

struct TI001Rec {
    int32_t Obdobi = 0;  // Rok * 100 + Mes
    int16_t PosledniMes = 12;  // last month of the accounting year
    TI001_SLOUPCE(PARAM_MEMBER, PARAM_NOTHING)

    PARAM_RECORD_FUNCTIONS(TI001Rec)
};

// The columns of D001, one line each: the field's type and name, the column,
// its value in a new row and its load rule (PARAM_RECORD in paramrow.h).
#define TD001_SLOUPCE(F, C)                                                                                     \
    /* working period; MES 13 = every month of the year closed */                                               \
    F(int16_t, MES, "MES", 1, Plain)                                                                            \
    F(int16_t, ROK, "ROK", firmYear(2008), Plain)                                                               \
    F(int16_t, KNIHADOK, "KNIHADOK", 1, Plain)  /* book of the document number series */                        \
    F(int16_t, KNIHAINV, "KNIHAINV", 2, Plain)  /* book of inventory numbers; 0 = given by the list */          \
    /* 1 = entered on small assets */                                                                           \
    F(int16_t, ZAPISSTRED, "ZAPISSTRED", 1, Plain)                                                              \
    F(int16_t, ZAPISANAL, "ZAPISANAL", 0, Plain)                                                                \
    F(int16_t, ZAPISVYKON, "ZAPISVYKON", 0, Plain)                                                              \
    F(int16_t, ZAPISZAK, "ZAPISZAK", 0, Plain)                                                                  \
    F(bool, UCTOVAT, "UCTOVAT", "A", Plain)  /* changes of the register are posted */                           \
    F(QString, SEZNAM, "SEZNAM", "1", Cut(1))  /* one character: the usual small-asset list */

struct TD001Rec {
    int32_t Obdobi = 0;  // ROK * 100 + MES
    TD001_SLOUPCE(PARAM_MEMBER, PARAM_NOTHING)

    PARAM_RECORD_FUNCTIONS(TD001Rec)
};

// The asset parameters are loaded at their first use since the firm was
// opened, not by the start: every reader names them `TI001` and `TD001`,
// which go through the loading the assets form registers
// (NastavNacitaniMajetku). While none is registered (no assets form) they are
// the records as they stand.
TI001Rec& ParametryMajetkuI001();
TD001Rec& ParametryMajetkuD001();
#define TI001 (ParametryMajetkuI001())
#define TD001 (ParametryMajetkuD001())
// What loads the records when they are not loaded; empty: nothing.
void NastavNacitaniMajetku(void (*nacti)());

