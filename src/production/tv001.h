#pragma once
#include "shared/context/globaly.h"
// The production parameters of the firm held in memory: the row of V001
// (`TV001`), loaded by `TFormV01` at start-up and after a change of firm. Each
// field holds the column of the same name (compared without regard to case).
#include <QString>
#include <cstdint>
#include <vector>
#include "platform/currency.h"
#include "platform/fixedtext.h"
#include "shared/records/paramrow.h"

struct TV001Rec {
    // Job orders (prefix Zak_): book, numbering, form, print, photo folder, hourly rates and overheads,
    // price type, rounding, settlement, item numbers of settlement lines, invoice and cash books, texts,
    // material issue, address book
    int16_t Zak_Kniha = 0;
    int16_t Zak_ZadCisla = 0;
    int16_t Zak_Form = 0;
    int16_t Zak_Tisk = 0;
    QString Zak_SlozkaFoto;
    Currency Zak_Sazba;
    Currency Zak_SazbaSP;
    Currency Zak_Rezie;
    int16_t Zak_PCeny = 0;
    int16_t Zak_Zaokr = 0;
    int16_t Zak_VyuctPol = 0;
    FixedText<15> Zak_CisPolV1;
    FixedText<15> Zak_CisPolV2;
    FixedText<15> Zak_CisPolV9;
    int16_t Zak_KnihaF = 0;
    int16_t Zak_KnihaH = 0;
    int16_t Zak_ZpHot = 0;
    QString Zak_TextFa;
    int16_t Zak_VydejMat = 0;
    int16_t Zak_Adresar = 0;
    // Warehouses of products, material and bills of materials
    int16_t SklVyr = 0;
    int16_t SklMat = 0;
    int16_t SkladKusov = 0;
    // Production orders (prefix VP_)
    QString VP_StredVyd;
    int16_t VP_AktVyd1 = 0;
    // Material write-off, planning days and document type
    FixedText<1> OdpisMat;
    int16_t PlanSpDny = 0;
    FixedText<2> Dp;
    // Daily production (prefix DVyr_)
    int16_t DVyr_Sklad = 0;
    int16_t DVyr_Zak = 0;
    int16_t DVyr_EvCislo = 0;
    int16_t DVyr_Postup = 0;
    // Price types used in costing
    FixedText<1> TypCenyKVP;
    FixedText<1> TypCenyUVP;
    FixedText<1> TypCenyKVZ;
    FixedText<1> TypCenyKOV;
    FixedText<1> TypCenyKOZ;
    // Rounding
    int16_t Zaokr = 0;

    // The fields copied from the columns of V001.
    static const std::vector<RecordField<TV001Rec>>& pole();
};

// The row a new firm starts with.
void NaplnV001(ParamRow& r);
// Copies the row into the record; Zaokr is read as text, 0 when not a whole number.
void NaplnTV001(const ParamRow& row, TV001Rec& r);
