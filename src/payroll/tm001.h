#pragma once
#include "shared/context/globaly.h"
// The payroll parameters held in memory: the firm's row of M001 (`TM001`) and
// this workstation's row of M002 (`TM002`), loaded by `TFormM01`. Every payroll
// window, the wage calculation, the prints and the filings read these instead
// of the tables. Fields carry the columns' names; texts are at most as wide as
// their columns; money and rates are exact four-decimal amounts.
#include <QString>
#include <cstdint>
#include <vector>
#include "shared/records/paramrow.h"
#include "platform/currency.h"

// The columns of M001, one line each: the field's type and name, the column,
// its value in a new row and its load rule (PARAM_RECORD in paramrow.h). The
// new row of M001 is made from the firm's data by TFormM01::NaplnM001, so the
// list names no defaults.
#define TM001_SLOUPCE(F, C)                                                                                     \
    /* ---- processing period and state */                                                                      \
    F(int, Mes, "MES", None, Plain)                                                                             \
    F(int, Rok, "ROK", None, Plain)                                                                             \
    F(int, Uzav12, "UZAV12", None, Plain)  /* 1 when the last month of the year is closed */                    \
    F(int, PrumB, "PRUMB", None, Plain)  /* 1 = averages of the quarter computed (always 1 outside months 1, 4, 7, 10) */ \
    F(QString, Verze, "VERZE", None, Plain)                                                                     \
    /* ---- basic options */                                                                                    \
    F(QString, uctoinstal, "UCTOINSTAL", None, Plain)  /* "0" no posting, "1" posting, "2" transfer to another PC */ \
    F(QString, UctoPrenos, "UCTOPRENOS", None, Plain)                                                           \
    F(QString, UctoFD, "UCTOFD", None, Plain)                                                                   \
    F(QString, RozuctStr, "ROZUCTSTR", None, Plain)  /* "A": spread employer insurance over the wage entry rows */ \
    F(int, MesRV, "MESRV", None, Plain)  /* month that takes over the annual tax settlement */                  \
    F(QString, Prum2, "PRUM2", None, Plain)                                                                     \
    F(QString, Prum3, "PRUM3", None, Plain)                                                                     \
    F(Currency, PracDen, "PRACDEN", None, Plain)  /* working hours per shift */                                 \
    F(QString, Premie, "PREMIE", None, Plain)                                                                   \
    F(QString, OdmPrep, "ODMPREP", None, Plain)                                                                 \
    F(int, Zaok, "ZAOK", None, Plain)  /* decimal places of computed wages */                                   \
    F(int, ZpusVyr, "ZPUSVYR", None, Plain)  /* months for which employees who left stay listed */              \
    F(QString, ObdobiD, "OBDOBID", None, Plain)                                                                 \
    F(int, KnihaCisOsob, "KNIHACISOSOB", None, Plain)  /* above 0: personal numbers come from this number series */ \
    F(int, NahrProc, "NAHRPROC", None, Plain)                                                                   \
    F(QString, AntivirusC, "ANTIVIRUSC", None, Plain)                                                           \
    F(QString, VyplList, "VYPLLIST", None, Plain)                                                               \
    F(QString, TiskCeleRC, "TISKCELERC", None, Plain)                                                           \
    F(int, PrikJmeno, "PRIKJMENO", None, Plain)                                                                 \
    F(QString, VypVyk, "VYPVYK", None, Plain)  /* "A": wages from wage entry rows; enables the wage entry menu */ \
    F(int, VypDochazky, "VYPDOCHAZKY", None, Plain)                                                             \
    /* ---- social insurance and employer data of the filings */                                                \
    F(QString, CUctu1, "CUCTU1", None, Plain)                                                                   \
    F(QString, Smer1, "SMER1", None, Plain)                                                                     \
    F(QString, VS1, "VS1", None, Plain)                                                                         \
    F(QString, KS1, "KS1", None, Plain)                                                                         \
    F(QString, CUctu5, "CUCTU5", None, Plain)                                                                   \
    F(QString, Smer5, "SMER5", None, Plain)                                                                     \
    F(QString, VS5, "VS5", None, Plain)                                                                         \
    F(QString, KS5, "KS5", None, Plain)                                                                         \
    F(QString, Sprava, "SPRAVA", None, Plain)                                                                   \
    F(QString, DEP, "DEP", None, Plain)                                                                         \
    F(QString, CNI, "CNI", None, Plain)                                                                         \
    F(QString, NAM, "NAM", None, Plain)                                                                         \
    F(QString, STR, "STR", None, Plain)                                                                         \
    F(QString, NUM, "NUM", None, Plain)                                                                         \
    F(QString, CIT, "CIT", None, Plain)                                                                         \
    F(QString, PNU, "PNU", None, Plain)                                                                         \
    F(QString, TYP, "TYP", None, Plain)                                                                         \
    F(QString, CORG, "CORG", None, Plain)                                                                       \
    F(QString, PoverPrac, "POVERPRAC", None, Plain)                                                             \
    F(QString, FU, "FU", None, Plain)                                                                           \
    F(int, UcetTisk, "UCETTISK", None, Plain)  /* own bank account (HC03 Kod) of payroll payments and prints */ \
    F(Currency, ZP1, "ZP1", None, Plain)                                                                        \
    F(Currency, ZP2, "ZP2", None, Plain)                                                                        \
    F(Currency, SZN1, "SZN1", None, Plain)                                                                      \
    F(Currency, SZN2, "SZN2", None, Plain)                                                                      \
    F(Currency, SZD1, "SZD1", None, Plain)                                                                      \
    F(Currency, SZD2, "SZD2", None, Plain)                                                                      \
    F(Currency, SZZ1, "SZZ1", None, Plain)                                                                      \
    F(Currency, SZZ2, "SZZ2", None, Plain)                                                                      \
    F(Currency, ZP1SK, "ZP1SK", None, Plain)                                                                    \
    F(Currency, ZP2SK, "ZP2SK", None, Plain)                                                                    \
    F(Currency, SZ1SK, "SZ1SK", None, Plain)                                                                    \
    F(Currency, SZ2SK, "SZ2SK", None, Plain)                                                                    \
    /* ---- taxes and statutory liability insurance */                                                          \
    F(QString, CUctu3, "CUCTU3", None, Plain)                                                                   \
    F(QString, Smer3, "SMER3", None, Plain)                                                                     \
    F(QString, VS3, "VS3", None, Plain)                                                                         \
    F(QString, KS3, "KS3", None, Plain)                                                                         \
    F(QString, CUctu4, "CUCTU4", None, Plain)                                                                   \
    F(QString, Smer4, "SMER4", None, Plain)                                                                     \
    F(QString, VS4, "VS4", None, Plain)                                                                         \
    F(QString, KS4, "KS4", None, Plain)                                                                         \
    F(QString, DPTyp, "DPTYP", None, Plain)                                                                     \
    F(QString, CUctu6, "CUCTU6", None, Plain)                                                                   \
    F(QString, Smer6, "SMER6", None, Plain)                                                                     \
    F(QString, VS6, "VS6", None, Plain)                                                                         \
    F(QString, KS6, "KS6", None, Plain)                                                                         \
    F(Currency, Promile, "PROMILE", None, Plain)                                                                \
    F(QString, OKEC, "OKEC", None, Plain)                                                                       \
    F(QString, EKCinnost, "EKCINNOST", None, Plain)                                                             \
    F(QString, Organizace, "ORGANIZACE", None, Plain)                                                           \
    F(QString, UcetKoopMD, "UCETKOOPMD", None, Plain)                                                           \
    F(QString, UcetKoopDAL, "UCETKOOPDAL", None, Plain)                                                         \
    /* ---- accounts of the payroll posting */                                                                  \
    F(QString, UcetPrac, "UCETPRAC", None, Plain)                                                               \
    F(QString, UcetPracS, "UCETPRACS", None, Plain)                                                             \
    F(QString, UcetMzdy, "UCETMZDY", None, Plain)                                                               \
    F(QString, UcetMzdyS, "UCETMZDYS", None, Plain)                                                             \
    F(QString, UcetPrem, "UCETPREM", None, Plain)                                                               \
    F(QString, UcetPremS, "UCETPREMS", None, Plain)                                                             \
    F(QString, UcetPojS, "UCETPOJS", None, Plain)                                                               \
    F(QString, UcetPojZ, "UCETPOJZ", None, Plain)                                                               \
    F(QString, UcetNahradaDPN, "UCETNAHRADADPN", None, Plain)                                                   \
    F(QString, UcetNedPrij, "UCETNEDPRIJ", None, Plain)                                                         \
    F(QString, UcetDohody, "UCETDOHODY", None, Plain)                                                           \
    F(QString, UcetDohodyS, "UCETDOHODYS", None, Plain)                                                         \
    F(QString, UcetMzdyStO, "UCETMZDYSTO", None, Plain)                                                         \
    F(QString, ucet2, "UCET2", None, Plain)                                                                     \
    F(QString, ucet2s, "UCET2S", None, Plain)                                                                   \
    F(QString, UcetSocFi, "UCETSOCFI", None, Plain)                                                             \
    F(QString, ucet1, "UCET1", None, Plain)                                                                     \
    F(QString, ucet1s, "UCET1S", None, Plain)                                                                   \
    F(QString, UcetZdrFi, "UCETZDRFI", None, Plain)                                                             \
    F(QString, ZdravPojA, "ZDRAVPOJA", None, Plain)                                                             \
    F(QString, ucet7, "UCET7", None, Plain)                                                                     \
    F(QString, UcetDan10, "UCETDAN10", None, Plain)                                                             \
    F(QString, ucet6, "UCET6", None, Plain)                                                                     \
    F(int, RozEX, "ROZEX", None, Plain)                                                                         \
    F(QString, UcetOdb, "UCETODB", None, Plain)                                                                 \
    F(QString, UcetZaloha, "UCETZALOHA", None, Plain)                                                           \
    F(QString, UcetPen, "UCETPEN", None, Plain)                                                                 \
    F(QString, UcetPenDal, "UCETPENDAL", None, Plain)                                                           \
    F(QString, UcetZiv, "UCETZIV", None, Plain)                                                                 \
    F(QString, UcetZivDal, "UCETZIVDAL", None, Plain)                                                           \
    F(QString, UcetDSpor, "UCETDSPOR", None, Plain)                                                             \
    F(QString, UcetStrPausal, "UCETSTRPAUSAL", None, Plain)                                                     \
    F(QString, ZaokStred, "ZAOKSTRED", None, Plain)                                                             \
    F(QString, ZaokAnal, "ZAOKANAL", None, Plain)                                                               \
    F(QString, ZaokVykon, "ZAOKVYKON", None, Plain)                                                             \
    F(int64_t, ZaokZakazka, "ZAOKZAKAZKA", None, Plain)                                                         \
    F(QString, ucet5, "UCET5", None, Plain)                                                                     \
    F(QString, ucet5s, "UCET5S", None, Plain)                                                                   \
    F(QString, ucet6s, "UCET6S", None, Plain)                                                                   \
    /* ---- wage calculation */                                                                                 \
    F(int, ProcOdb, "PROCODB", None, Plain)                                                                     \
    F(Currency, CastOdb, "CASTODB", None, Plain)                                                                \
    F(Currency, SazStrav, "SAZSTRAV", None, Plain)                                                              \
    F(QString, KodStrav, "KODSTRAV", None, Plain)                                                               \
    F(Currency, SazStravPausal, "SAZSTRAVPAUSAL", None, Plain)                                                  \
    F(QString, TUz1, "TUZ1", None, Plain)                                                                       \
    F(QString, TUz2, "TUZ2", None, Plain)                                                                       \
    F(QString, TUz3, "TUZ3", None, Plain)                                                                       \
    F(QString, TUz4, "TUZ4", None, Plain)                                                                       \
    F(QString, TUz5, "TUZ5", None, Plain)                                                                       \
    F(QString, TUz6, "TUZ6", None, Plain)                                                                       \
    F(QString, TUz7, "TUZ7", None, Plain)                                                                       \
    F(QString, TUz8, "TUZ8", None, Plain)                                                                       \
    F(QString, TUz9, "TUZ9", None, Plain)                                                                       \
    F(QString, TUz10, "TUZ10", None, Plain)                                                                     \
    F(QString, Uz1Pr, "UZ1PR", None, Plain)                                                                     \
    F(QString, Uz2Pr, "UZ2PR", None, Plain)                                                                     \
    F(QString, Uz3Pr, "UZ3PR", None, Plain)                                                                     \
    F(QString, Uz4Pr, "UZ4PR", None, Plain)                                                                     \
    F(QString, Uz5Pr, "UZ5PR", None, Plain)                                                                     \
    F(QString, Uz6Pr, "UZ6PR", None, Plain)                                                                     \
    F(QString, Uz7Pr, "UZ7PR", None, Plain)                                                                     \
    F(QString, Uz8Pr, "UZ8PR", None, Plain)                                                                     \
    F(QString, Uz9Pr, "UZ9PR", None, Plain)                                                                     \
    F(QString, Uz10Pr, "UZ10PR", None, Plain)                                                                   \
    F(int, Vyp13plat, "VYP13PLAT", None, Plain)                                                                 \
    F(QString, TextP1, "TEXTP1", None, Plain)                                                                   \
    F(QString, TextP2, "TEXTP2", None, Plain)                                                                   \
    F(QString, TextP3, "TEXTP3", None, Plain)                                                                   \
    F(QString, TextP4, "TEXTP4", None, Plain)                                                                   \
    F(QString, TextP5, "TEXTP5", None, Plain)                                                                   \
    F(QString, TextP6, "TEXTP6", None, Plain)                                                                   \
    F(QString, TextP7, "TEXTP7", None, Plain)                                                                   \
    F(QString, TextP8, "TEXTP8", None, Plain)                                                                   \
    F(QString, TextP9, "TEXTP9", None, Plain)                                                                   \
    F(int, Pripl1Proc, "PRIPL1PROC", None, Plain)                                                               \
    F(int, Pripl2Proc, "PRIPL2PROC", None, Plain)                                                               \
    F(int, Pripl3Proc, "PRIPL3PROC", None, Plain)                                                               \
    F(int, Pripl4Proc, "PRIPL4PROC", None, Plain)                                                               \
    F(int, Pripl5Proc, "PRIPL5PROC", None, Plain)                                                               \
    F(int, Pripl6Proc, "PRIPL6PROC", None, Plain)                                                               \
    F(Currency, Pripl7Saz, "PRIPL7SAZ", None, Plain)                                                            \
    F(Currency, Pripl8Saz, "PRIPL8SAZ", None, Plain)                                                            \
    F(Currency, Pripl9Kc, "PRIPL9KC", None, Plain)                                                              \
    /* ---- e-mailed payslips */                                                                                \
    F(int, EVLpocZnaku, "EVLPOCZNAKU", None, Plain)  /* 4 to 9 in memory, whatever the table holds */           \
    F(QString, EVLpouceni, "EVLPOUCENI", None, Plain)                                                           \
    /* ---- kept for the wage calculation, not shown in the window */                                           \
    F(QString, VypocetNem, "VYPOCETNEM", None, Plain)                                                           \
    F(Currency, Prvni3dny, "PRVNI3DNY", None, Plain)                                                            \
    F(Currency, OstatniDny, "OSTATNIDNY", None, Plain)                                                          \
    F(Currency, OCR, "OCR", None, Plain)                                                                        \
    F(Currency, MaxDenSaz, "MAXDENSAZ", None, Plain)                                                            \
    F(int, MaxDniOCR, "MAXDNIOCR", None, Plain)                                                                 \
    F(int, SvobMat, "SVOBMAT", None, Plain)                                                                     \
    F(int, SpravceMzdy, "SPRAVCEMZDY", None, Plain)  /* 1: the payroll menu items are closed to user 0 */       \
    F(int, Okres, "OKRES", None, Plain)                                                                         \
    F(int, TypHosp, "TYPHOSP", None, Plain)                                                                     \
    F(int, PForma, "PFORMA", None, Plain)                                                                       \
    F(QString, A_CP, "A_CP", None, Plain)                                                                       \
    F(QString, TypPripl, "TYPPRIPL", None, Plain)                                                               \
    F(Currency, PriplProc, "PRIPLPROC", None, Plain)                                                            \
    F(Currency, P2Sazba, "P2SAZBA", None, Plain)                                                                \
    F(Currency, P3Sazba, "P3SAZBA", None, Plain)                                                                \
    F(Currency, SazPresc, "SAZPRESC", None, Plain)                                                              \
    F(int, KnihaZav, "KNIHAZAV", None, Plain)                                                                   \
    F(QString, Zaloha, "ZALOHA", None, Plain)                                                                   \
    F(QString, Dovol, "DOVOL", None, Plain)                                                                     \
    F(int, DetiX, "DETIX", None, Plain)                                                                         \
    F(int, DetiMaxX, "DETIMAXX", None, Plain)                                                                   \
    F(QString, Vypl, "VYPL", None, Plain)                                                                       \
    F(QString, DanP, "DANP", None, Plain)                                                                       \
    F(int, PrikazZ, "PRIKAZZ", None, Plain)                                                                     \
    F(int, PrikazM, "PRIKAZM", None, Plain)                                                                     \
    F(int, PrikazS, "PRIKAZS", None, Plain)                                                                     \
    F(int, PrikazO, "PRIKAZO", None, Plain)                                                                     \
    F(QString, HesloM, "HESLOM", None, Plain)  /* never logged or shown */

struct TM001Rec {
    // ---- derived at every load (no columns)
    int ObdobiMzdy = 0;  // Rok * 100 + Mes
    int ObdobiArchivu = 0;  // period of the wage calculation's archive view; ObdobiMzdy after a load
    Currency SazbaSocZam;  // SZN1 + SZD1 + SZZ1
    Currency SazbaSocFir;  // SZN2 + SZD2 + SZZ2
    Currency SZD1A;  // SZD1 - 3 (employee in pension saving)
    // Filled by the payroll calendar (MC01) and the deduction types (MC07),
    // which come with the payroll code lists.
    QString TypSrazkyP;
    QString TypSrazkyZ;
    int DnuMes = 0;
    int PracDnuMes = 0;
    int VolnychMes = 0;
    int SvatkuMes = 0;
    int PracDnuTPMes = 0;
    // Statutory values of the processing period (ZakonneHodnotyMezd), read
    // from the dated table MS05 at every load; 0 where the table has no row
    // for the period. 999 999 999 and 99 999 999 stand for no limit.
    Currency SazbaSrazDane;      // withholding tax rate, percent
    Currency LimitSrazDane;      // monthly income taxed by withholding without a declaration
    Currency MinMzda;            // monthly minimum wage
    Currency MaxSoc;             // yearly maximum base of social insurance
    Currency MaxZdr;             // yearly maximum base of health insurance
    Currency VZStatPoj;          // monthly base of persons insured by the state
    Currency LimitNemPoj;        // earnings from which a small employment is sickness-insured
    Currency SlevaPoplatnikMes;  // monthly basic tax credit
    Currency HraniceSolDan;      // monthly income above which the higher tax rate applies
    Currency SlevaStudentMes;
    Currency SlevaInv12Mes;
    Currency SlevaInv3Mes;
    Currency SlevaZTPPMes;
    Currency MaxBonus;           // maximum monthly tax bonus
    Currency MaxBonusR;          // maximum tax bonus of the annual settlement
    Currency SlevaDite1Mes;
    Currency SlevaDite2Mes;
    Currency SlevaDite3Mes;
    Currency SazbaRizPrace;      // additional employer pension rate for risky work, points
    Currency NezabCastkaZakl;    // non-seizable basic amount of a distraint
    Currency NezabCastkaOsoba;   // non-seizable amount per dependent person
    Currency HraniceSrazek;      // net wage above which the rest is deducted without limit
    Currency LimitDPP;           // monthly earnings of an agreement to perform work that are insured
    Currency MaxHodDPP;          // yearly hours of an agreement to perform work
    Currency RedHranice1;        // hourly reduction limits of the sick-pay compensation
    Currency RedHranice2;
    Currency RedHranice3;
    TM001_SLOUPCE(PARAM_MEMBER, PARAM_NOTHING)

    PARAM_RECORD_FUNCTIONS(TM001Rec)
};

// The columns of M002, one line each: the field's type and name, the column,
// its value in a new row and its load rule (PARAM_RECORD in paramrow.h).
#define TM002_SLOUPCE(F, C)                                                                                     \
    /* wage entry period of this workstation (RokP 0 or less: not set) */                                       \
    F(int16_t, MesP, "MESP", TM001.Mes, Plain)                                                                  \
    F(int16_t, RokP, "ROKP", TM001.Rok, Plain)                                                                  \
    F(int16_t, Trideni, "TRIDENI", 0, Plain)  /* 1: employees by surname and first name, otherwise by number */ \
    F(int16_t, ACD, "ACD", 1, Plain)                                                                            \
    F(int16_t, Datum, "DATUM", 0, Plain)                                                                        \
    F(int16_t, Stred, "STRED", 1, Plain)                                                                        \
    F(int16_t, Anal, "ANAL", 1, Plain)                                                                          \
    F(int16_t, Vykon, "VYKON", 0, Plain)                                                                        \
    F(int16_t, Zakazka, "ZAKAZKA", 0, Plain)                                                                    \
    F(int16_t, DruhMzd, "DRUHMZD", 0, Plain)                                                                    \
    F(int16_t, SazbaMzd, "SAZBAMZD", None, Plain)                                                               \
    F(int16_t, DnyVP, "DNYVP", None, Plain)                                                                     \
    F(int16_t, HodVP, "HODVP", None, Plain)                                                                     \
    F(int16_t, ZpPor, "ZPPOR", 0, Plain)                                                                        \
    F(int16_t, ZpusVn, "ZPUSVN", 0, Plain)                                                                      \
    F(Currency, VnSazba, "VNSAZBA", None, Plain)  /* whole crowns */                                            \
    F(QString, StrediskaDoch, "STREDISKADOCH", None, Plain)  /* comma list of attendance centres; "9999" for a logged-in user without one */ \
    F(int, CU, "CU", TH002.LanCisloPC, Plain)  /* the workstation number of the row */                          \
    /* Archive view of the wage calculation: set to the processing period at */                                 \
    /* every load and written with the next save of the parameter window. */                                    \
    F(int16_t, MesA, "MESA", TM001.Mes, Plain)                                                                  \
    F(int16_t, RokA, "ROKA", TM001.Rok, Plain)

struct TM002Rec {
    int ObdobiP = 0;  // RokP * 100 + MesP
    // Calendar of the entry month, filled by the payroll calendar.
    int16_t Dnu = 0;
    int16_t PracDnu = 0;
    int16_t Volnych = 0;
    int16_t Svatku = 0;
    int16_t PracDnuTP = 0;
    int CPracPor = 0;
    TM002_SLOUPCE(PARAM_MEMBER, PARAM_NOTHING)

    PARAM_RECORD_FUNCTIONS(TM002Rec)
};


// The payroll records are loaded at their first use since the firm was opened,
// not by the start: every reader names them `TM001` and `TM002`, which go
// through the loading the payroll form registers (NastavNacitaniMezd). While
// none is registered (no payroll form) they are the records as they stand.
TM001Rec& ParametryMezdM001();
TM002Rec& ParametryMezdM002();
#define TM001 (ParametryMezdM001())
#define TM002 (ParametryMezdM002())
// What loads the records when they are not loaded; empty: nothing.
void NastavNacitaniMezd(void (*nacti)());
