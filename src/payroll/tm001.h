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

struct TM001Rec {
    // ---- processing period and state
    int Mes = 0, Rok = 0;
    int Uzav12 = 0;                 // 1 when the last month of the year is closed
    int PrumB = 0;                  // 1 = averages of the quarter computed (always 1 outside months 1, 4, 7, 10)
    QString Verze;
    // ---- basic options
    QString uctoinstal;             // "0" no posting, "1" posting, "2" transfer to another PC
    QString UctoPrenos, UctoFD;
    QString RozuctStr;              // "A": spread employer insurance over the wage entry rows
    int MesRV = 0;                  // month that takes over the annual tax settlement
    QString Prum2, Prum3;
    Currency PracDen;               // working hours per shift
    QString Premie, OdmPrep;
    int Zaok = 0;                   // decimal places of computed wages
    int ZpusVyr = 0;                // months for which employees who left stay listed
    QString ObdobiD;
    int KnihaCisOsob = 0;           // above 0: personal numbers come from this number series
    int NahrProc = 0;
    QString AntivirusC, VyplList, TiskCeleRC;
    int PrikJmeno = 0;
    QString VypVyk;                 // "A": wages from wage entry rows; enables the wage entry menu
    int VypDochazky = 0;
    // ---- social insurance and employer data of the filings
    QString CUctu1, Smer1, VS1, KS1;
    QString CUctu5, Smer5, VS5, KS5;
    QString Sprava, DEP, CNI, NAM, STR, NUM, CIT, PNU, TYP, CORG, PoverPrac, FU;
    int UcetTisk = 0;               // own bank account (HC03 Kod) of payroll payments and prints
    Currency ZP1, ZP2, SZN1, SZN2, SZD1, SZD2, SZZ1, SZZ2;
    Currency ZP1SK, ZP2SK, SZ1SK, SZ2SK;
    // ---- taxes and statutory liability insurance
    QString CUctu3, Smer3, VS3, KS3;
    QString CUctu4, Smer4, VS4, KS4;
    QString DPTyp;
    QString CUctu6, Smer6, VS6, KS6;
    Currency Promile;
    QString OKEC, EKCinnost, Organizace, UcetKoopMD, UcetKoopDAL;
    // ---- accounts of the payroll posting
    QString UcetPrac, UcetPracS, UcetMzdy, UcetMzdyS, UcetPrem, UcetPremS, UcetPojS, UcetPojZ;
    QString UcetNahradaDPN, UcetNedPrij, UcetDohody, UcetDohodyS, UcetMzdyStO;
    QString ucet2, ucet2s, UcetSocFi, ucet1, ucet1s, UcetZdrFi, ZdravPojA, ucet7, UcetDan10, ucet6;
    int RozEX = 0;
    QString UcetOdb, UcetZaloha, UcetPen, UcetPenDal, UcetZiv, UcetZivDal, UcetDSpor, UcetStrPausal;
    QString ZaokStred, ZaokAnal, ZaokVykon;
    int64_t ZaokZakazka = 0;
    QString ucet5, ucet5s, ucet6s;
    // ---- wage calculation
    int ProcOdb = 0;
    Currency CastOdb, SazStrav;
    QString KodStrav;
    Currency SazStravPausal;
    QString TUz1, TUz2, TUz3, TUz4, TUz5, TUz6, TUz7, TUz8, TUz9, TUz10;
    QString Uz1Pr, Uz2Pr, Uz3Pr, Uz4Pr, Uz5Pr, Uz6Pr, Uz7Pr, Uz8Pr, Uz9Pr, Uz10Pr;
    int Vyp13plat = 0;
    QString TextP1, TextP2, TextP3, TextP4, TextP5, TextP6, TextP7, TextP8, TextP9;
    int Pripl1Proc = 0, Pripl2Proc = 0, Pripl3Proc = 0, Pripl4Proc = 0, Pripl5Proc = 0, Pripl6Proc = 0;
    Currency Pripl7Saz, Pripl8Saz, Pripl9Kc;
    // ---- e-mailed payslips
    int EVLpocZnaku = 0;            // 4 to 9 in memory, whatever the table holds
    QString EVLpouceni;
    // ---- kept for the wage calculation, not shown in the window
    QString VypocetNem;
    Currency Prvni3dny, OstatniDny, OCR, MaxDenSaz;
    int MaxDniOCR = 0, SvobMat = 0;
    int SpravceMzdy = 0;            // 1: the payroll menu items are closed to user 0
    int Okres = 0, TypHosp = 0, PForma = 0;
    QString A_CP, TypPripl;
    Currency PriplProc, P2Sazba, P3Sazba, SazPresc;
    int KnihaZav = 0;
    QString Zaloha, Dovol;
    int DetiX = 0, DetiMaxX = 0;
    QString Vypl, DanP;
    int PrikazZ = 0, PrikazM = 0, PrikazS = 0, PrikazO = 0;
    QString HesloM;                 // never logged or shown

    // ---- derived at every load (no columns)
    int ObdobiMzdy = 0;             // Rok * 100 + Mes
    int ObdobiArchivu = 0;          // period of the wage calculation's archive view; ObdobiMzdy after a load
    Currency SazbaSocZam;           // SZN1 + SZD1 + SZZ1
    Currency SazbaSocFir;           // SZN2 + SZD2 + SZZ2
    Currency SZD1A;                 // SZD1 - 3 (employee in pension saving)
    // Filled by the payroll calendar (MC01) and the deduction types (MC07),
    // which come with the payroll code lists.
    QString TypSrazkyP, TypSrazkyZ;
    int DnuMes = 0, PracDnuMes = 0, VolnychMes = 0, SvatkuMes = 0, PracDnuTPMes = 0;

    // The fields copied from the columns of M001.
    static const std::vector<RecordField<TM001Rec>>& pole();
};

struct TM002Rec {
    int ObdobiP = 0;                // RokP * 100 + MesP
    int16_t MesP = 0, RokP = 0;     // wage entry period of this workstation (RokP 0 or less: not set)
    int16_t Trideni = 0;            // 1: employees by surname and first name, otherwise by number
    int16_t ACD = 0, Datum = 0, Stred = 0, Anal = 0, Vykon = 0, Zakazka = 0, DruhMzd = 0;
    int16_t SazbaMzd = 0, DnyVP = 0, HodVP = 0, ZpPor = 0, ZpusVn = 0;
    Currency VnSazba;               // whole crowns
    // Calendar of the entry month, filled by the payroll calendar.
    int16_t Dnu = 0, PracDnu = 0, Volnych = 0, Svatku = 0, PracDnuTP = 0;
    int CPracPor = 0;
    QString StrediskaDoch;          // comma list of attendance centres; "9999" for a logged-in user without one
    int CU = 0;                     // the workstation number of the row
    // Archive view of the wage calculation: set to the processing period at
    // every load and written with the next save of the parameter window.
    int16_t MesA = 0, RokA = 0;

    // The fields copied from the columns of M002.
    static const std::vector<RecordField<TM002Rec>>& pole();
};

