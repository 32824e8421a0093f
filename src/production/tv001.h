#pragma once
#include "shared/context/globaly.h"
// The production parameters of the firm held in memory: the row of V001
// (`TV001`), loaded by `TFormV01` at its first use after the opening of a firm. Each
// field holds the column of the same name (compared without regard to case).
#include <QString>
#include <cstdint>
#include <vector>
#include "platform/currency.h"
#include "platform/fixedtext.h"
#include "shared/records/paramrow.h"

// The columns of V001, one line each: the field's type and name, the column,
// its value in a new row and its load rule (PARAM_RECORD in paramrow.h).
#define TV001_SLOUPCE(F, C)                                                                                     \
    /* Job orders (prefix Zak_): book, numbering, form, print, photo folder, hourly rates and overheads, */     \
    /* price type, rounding, settlement, item numbers of settlement lines, invoice and cash books, texts, */    \
    /* material issue, address book */                                                                          \
    F(int16_t, Zak_Kniha, "ZAK_KNIHA", 1, Plain)                                                                \
    F(int16_t, Zak_ZadCisla, "ZAK_ZADCISLA", 0, Plain)                                                          \
    F(int16_t, Zak_Form, "ZAK_FORM", 1, Plain)                                                                  \
    F(int16_t, Zak_Tisk, "ZAK_TISK", 1, Plain)                                                                  \
    F(QString, Zak_SlozkaFoto, "ZAK_SLOZKAFOTO", Path(programFolder() + QStringLiteral("zak_foto")), Plain)     \
    F(Currency, Zak_Sazba, "ZAK_SAZBA", 0, Plain)                                                               \
    F(Currency, Zak_SazbaSP, "ZAK_SAZBASP", 0, Plain)                                                           \
    F(Currency, Zak_Rezie, "ZAK_REZIE", 0, Plain)                                                               \
    F(int16_t, Zak_PCeny, "ZAK_PCENY", 0, Plain)                                                                \
    F(int16_t, Zak_Zaokr, "ZAK_ZAOKR", 0, Plain)                                                                \
    F(int16_t, Zak_VyuctPol, "ZAK_VYUCTPOL", 1, Plain)                                                          \
    F(FixedText<15>, Zak_CisPolV1, "ZAK_CISPOLV1", "ZAKV1", Plain)                                              \
    F(FixedText<15>, Zak_CisPolV2, "ZAK_CISPOLV2", "ZAKV2", Plain)                                              \
    F(FixedText<15>, Zak_CisPolV9, "ZAK_CISPOLV9", "ZAKV9", Plain)                                              \
    F(int16_t, Zak_KnihaF, "ZAK_KNIHAF", 1, Plain)                                                              \
    F(int16_t, Zak_KnihaH, "ZAK_KNIHAH", 1, Plain)                                                              \
    F(int16_t, Zak_ZpHot, "ZAK_ZPHOT", 1, Plain)                                                                \
    F(QString, Zak_TextFa, "ZAK_TEXTFA", "", Plain)                                                             \
    F(int16_t, Zak_VydejMat, "ZAK_VYDEJMAT", 0, Plain)                                                          \
    F(int16_t, Zak_Adresar, "ZAK_ADRESAR", 0, Plain)                                                            \
    /* Warehouses of products, material and bills of materials */                                               \
    F(int16_t, SklVyr, "SKLVYR", 1, Plain)                                                                      \
    F(int16_t, SklMat, "SKLMAT", 1, Plain)                                                                      \
    F(int16_t, SkladKusov, "SKLADKUSOV", 0, Plain)                                                              \
    /* Production orders (prefix VP_) */                                                                        \
    F(QString, VP_StredVyd, "VP_STREDVYD", "", Plain)                                                           \
    F(int16_t, VP_AktVyd1, "VP_AKTVYD1", 0, Plain)                                                              \
    /* Material write-off, planning days and document type */                                                   \
    F(FixedText<1>, OdpisMat, "ODPISMAT", "0", Plain)                                                           \
    F(int16_t, PlanSpDny, "PLANSPDNY", 40, Plain)                                                               \
    /* Consumption plan: the lowest job whose consumption counts, the product families' codes (comma-separated) */ \
    F(int32_t, VP_ZakSpotr, "VP_ZAKSPOTR", 900, Plain)                                                          \
    F(QString, VP_Rodiny, "VP_RODINY", "", Plain)                                                               \
    /* Valuation of production in progress: the journal's material, wage and overhead accounts, the cost centres */ \
    F(QString, VP_UctyMat, "VP_UCTYMAT", "501000,501001,501004,501006,501008,501900,501910,501920", Plain)     \
    F(QString, VP_UctyMzdy, "VP_UCTYMZDY", "521000,521100,524000,518210", Plain)                             \
    F(QString, VP_UctyRezie, "VP_UCTYREZIE", "501010,502100,502200,502400,511000,518001,518007,518008,518014,518016", Plain) \
    F(QString, VP_StredVyr, "VP_STREDVYR", "20,22,23,24,25,26,27,29,30,32,33,34,37,40", Plain)                  \
    /* Analyses: the warehouse whose product sales are valued, the warehouse whose material issue is analysed */ \
    F(int16_t, VP_SklPrij, "VP_SKLPRIJ", 21, Plain)                                                             \
    F(int16_t, VP_SklRozb, "VP_SKLROZB", 4, Plain)                                                              \
    F(FixedText<2>, Dp, "DP", "61", Plain)                                                                      \
    /* Daily production (prefix DVyr_) */                                                                       \
    F(int16_t, DVyr_Sklad, "DVYR_SKLAD", 1, Plain)                                                              \
    F(int16_t, DVyr_Zak, "DVYR_ZAK", 0, Plain)                                                                  \
    F(int16_t, DVyr_EvCislo, "DVYR_EVCISLO", 0, Plain)                                                          \
    F(int16_t, DVyr_Postup, "DVYR_POSTUP", 0, Plain)                                                            \
    /* Price types used in costing */                                                                           \
    F(FixedText<1>, TypCenyKVP, "TYPCENYKVP", "0", Plain)                                                       \
    F(FixedText<1>, TypCenyUVP, "TYPCENYUVP", "0", Plain)                                                       \
    F(FixedText<1>, TypCenyKVZ, "TYPCENYKVZ", "0", Plain)                                                       \
    F(FixedText<1>, TypCenyKOV, "TYPCENYKOV", "0", Plain)                                                       \
    F(FixedText<1>, TypCenyKOZ, "TYPCENYKOZ", "0", Plain)                                                       \
    /* Rounding */                                                                                              \
    F(int16_t, Zaokr, "ZAOKR", "1", NumberText)

struct TV001Rec {
    TV001_SLOUPCE(PARAM_MEMBER, PARAM_NOTHING)

    PARAM_RECORD_FUNCTIONS(TV001Rec)
};

// The production parameters are loaded at their first use since the firm was
// opened, not by the start: every reader names them `TV001`, which goes
// through the loading the production form registers (NastavNacitaniVyroby).
// While none is registered (no production form) it is the record as it stands.
TV001Rec& ParametryVyrobyV001();
#define TV001 (ParametryVyrobyV001())
// What loads the record when it is not loaded; empty: nothing.
void NastavNacitaniVyroby(void (*nacti)());

// The row a new firm starts with.
void NaplnV001(ParamRow& r);
// Copies the row into the record; Zaokr is read as text, 0 when not a whole number.
void NaplnTV001(const ParamRow& row, TV001Rec& r);
