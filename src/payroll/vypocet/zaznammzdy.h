#pragma once
// The monthly wage record of one employee and period (one row of M030) as the
// wage calculation holds it in memory: every stored column as a typed field,
// then the working fields that are filled by a calculation pass and never
// stored. Amounts, days and hours are exact four-decimal amounts; flags are
// "A" or "N".
#include <QString>
#include "platform/currency.h"

namespace db { class Transaction; }

// The stored columns, one line each: C amount, I integer, T text; the field's
// name and the column. The database row is written and read by this list, so
// a column added to the table is added here.
#define M030_SLOUPCE(C, I, T) \
    I(CPracov, "CPRACOV") \
    I(Obdobi, "OBDOBI") \
    T(Prijmeni, "PRIJMENI") \
    T(Jmeno, "JMENO") \
    T(Titul, "TITUL") \
    T(Stred, "STRED") \
    T(Anal, "ANAL") \
    I(DrPracPom, "DRPRACPOM") \
    T(ZdravPoj, "ZDRAVPOJ") \
    T(VyplMisto, "VYPLMISTO") \
    C(Uvazek, "UVAZEK") \
    T(Duch, "DUCH") \
    C(OdpracDny, "ODPRACDNY") \
    C(Odprac_Hod, "ODPRAC_HOD") \
    C(OdpracKc, "ODPRACKC") \
    C(PrescDny, "PRESCDNY") \
    C(Presc_Hod, "PRESC_HOD") \
    C(PrescKc, "PRESCKC") \
    C(VolneDny, "VOLNEDNY") \
    C(NeplacVolno, "NEPLACVOLNO") \
    C(Acko, "ACKO") \
    C(DovolDny, "DOVOLDNY") \
    C(DovolHod, "DOVOLHOD") \
    C(DovolKc, "DOVOLKC") \
    C(DovolDnyP, "DOVOLDNYP") \
    C(DovolHodP, "DOVOLHODP") \
    C(SvatkyDny, "SVATKYDNY") \
    C(SvatkyKc, "SVATKYKC") \
    C(PrekDny, "PREKDNY") \
    C(PrekHod, "PREKHOD") \
    C(PrekKc, "PREKKC") \
    C(NahrDny, "NAHRDNY") \
    C(NahrKc, "NAHRKC") \
    I(NahrProc, "NAHRPROC") \
    C(PrumPPHod, "PRUMPPHOD") \
    C(NahrDny0, "NAHRDNY0") \
    C(NahrDny1, "NAHRDNY1") \
    C(NahrHod0, "NAHRHOD0") \
    C(NahrHod1, "NAHRHOD1") \
    C(NahrNemKc, "NAHRNEMKC") \
    C(Izol, "IZOL") \
    C(NemPojSocDny, "NEMPOJSOCDNY") \
    C(OprNahr, "OPRNAHR") \
    C(NedanPrijmy, "NEDANPRIJMY") \
    C(Osobni, "OSOBNI") \
    C(OdmenyKc, "ODMENYKC") \
    C(OdmenyPr, "ODMENYPR") \
    C(OdmenyMim, "ODMENYMIM") \
    C(OdmenyMim1, "ODMENYMIM1") \
    C(OdstupKc, "ODSTUPKC") \
    C(OstP1, "OSTP1") \
    C(OstP2, "OSTP2") \
    C(PriplSaz, "PRIPLSAZ") \
    C(Pripl1Hod, "PRIPL1HOD") \
    C(Pripl2Hod, "PRIPL2HOD") \
    C(Pripl3Hod, "PRIPL3HOD") \
    C(Pripl4Hod, "PRIPL4HOD") \
    C(Pripl5Hod, "PRIPL5HOD") \
    C(Pripl6Hod, "PRIPL6HOD") \
    C(Pripl1Kc, "PRIPL1KC") \
    C(Pripl2Kc, "PRIPL2KC") \
    C(Pripl3Kc, "PRIPL3KC") \
    C(Pripl4Kc, "PRIPL4KC") \
    C(Pripl5Kc, "PRIPL5KC") \
    C(Pripl6Kc, "PRIPL6KC") \
    C(Pripl7Saz, "PRIPL7SAZ") \
    C(Pripl7Mn, "PRIPL7MN") \
    C(Pripl7Kc, "PRIPL7KC") \
    C(Pripl8Saz, "PRIPL8SAZ") \
    C(Pripl8Mn, "PRIPL8MN") \
    C(Pripl8Kc, "PRIPL8KC") \
    C(Pripl9Kc, "PRIPL9KC") \
    C(PriplVedeni, "PRIPLVEDENI") \
    C(PriplOsobni, "PRIPLOSOBNI") \
    C(PriplZvlastni, "PRIPLZVLASTNI") \
    C(PriplCKc, "PRIPLCKC") \
    C(Uz1, "UZ1") \
    C(Uz2, "UZ2") \
    C(Uz3, "UZ3") \
    C(Uz4, "UZ4") \
    C(Uz5, "UZ5") \
    C(Uz6, "UZ6") \
    C(Uz7, "UZ7") \
    C(Uz8, "UZ8") \
    C(Uz9, "UZ9") \
    C(Uz10, "UZ10") \
    T(Uz1_text, "UZ1_TEXT") \
    T(Uz2_text, "UZ2_TEXT") \
    T(Uz3_text, "UZ3_TEXT") \
    T(Uz4_text, "UZ4_TEXT") \
    T(Uz5_text, "UZ5_TEXT") \
    T(Uz6_text, "UZ6_TEXT") \
    T(Uz7_text, "UZ7_TEXT") \
    T(Uz8_text, "UZ8_TEXT") \
    T(Uz9_text, "UZ9_TEXT") \
    T(Uz10_text, "UZ10_TEXT") \
    C(UzKc, "UZKC") \
    C(HrMzda, "HRMZDA") \
    C(FondDny, "FONDDNY") \
    C(CiMzda, "CIMZDA") \
    C(Doplatek, "DOPLATEK") \
    C(ZPS, "ZPS") \
    C(KorSP, "KORSP") \
    C(PojSoc, "POJSOC") \
    C(PojSocFirma, "POJSOCFIRMA") \
    C(SlevaSpAc, "SLEVASPAC") \
    T(SlevaSP, "SLEVASP") \
    T(SlevaSPDuvod, "SLEVASPDUVOD") \
    T(HZS, "HZS") \
    I(DuchSpor, "DUCHSPOR") \
    C(SrDuchSpor, "SRDUCHSPOR") \
    C(ZPZ, "ZPZ") \
    C(KorZP, "KORZP") \
    C(ZaklPoj, "ZAKLPOJ") \
    C(PojZdrPrac, "POJZDRPRAC") \
    C(PojZdrFirma, "POJZDRFIRMA") \
    C(ZakladDane, "ZAKLADDANE") \
    C(ZSD1, "ZSD1") \
    C(ZSD2, "ZSD2") \
    C(ZSD3, "ZSD3") \
    C(ZaklSlDan, "ZAKLSLDAN") \
    C(ZND, "ZND") \
    C(ZalohaDan, "ZALOHADAN") \
    C(SrazDan, "SRAZDAN") \
    C(SolDan, "SOLDAN") \
    C(SlevaDan, "SLEVADAN") \
    C(Bonus, "BONUS") \
    C(DanCelkem, "DANCELKEM") \
    C(KorDP, "KORDP") \
    C(VyrDan, "VYRDAN") \
    C(VyrDanBo, "VYRDANBO") \
    I(CPracovX, "CPRACOVX") \
    I(CPracovXX, "CPRACOVXX") \
    T(DanX, "DANX") \
    C(UplDeti, "UPLDETI") \
    C(Zaloha, "ZALOHA") \
    C(ZalohaMim, "ZALOHAMIM") \
    T(DruhSraz1, "DRUHSRAZ1") \
    T(DruhSraz2, "DRUHSRAZ2") \
    T(DruhSraz3, "DRUHSRAZ3") \
    T(DruhSraz4, "DRUHSRAZ4") \
    T(DruhSraz5, "DRUHSRAZ5") \
    T(DruhSraz6, "DRUHSRAZ6") \
    T(DruhSraz7, "DRUHSRAZ7") \
    T(DruhSraz8, "DRUHSRAZ8") \
    T(DruhSraz9, "DRUHSRAZ9") \
    T(DruhSraz10, "DRUHSRAZ10") \
    C(Srazka1, "SRAZKA1") \
    C(Srazka2, "SRAZKA2") \
    C(Srazka3, "SRAZKA3") \
    C(Srazka4, "SRAZKA4") \
    C(Srazka5, "SRAZKA5") \
    C(Srazka6, "SRAZKA6") \
    C(Srazka7, "SRAZKA7") \
    C(Srazka8, "SRAZKA8") \
    C(Srazka9, "SRAZKA9") \
    C(Srazka10, "SRAZKA10") \
    T(Sr1, "SR1") \
    T(Sr2, "SR2") \
    T(Sr3, "SR3") \
    T(Sr4, "SR4") \
    T(Sr5, "SR5") \
    T(Sr6, "SR6") \
    T(Sr7, "SR7") \
    T(Sr8, "SR8") \
    T(Sr9, "SR9") \
    T(Sr10, "SR10") \
    T(Sr1BaCislo, "SR1BACISLO") \
    T(Sr1BaSmer, "SR1BASMER") \
    T(Sr1VarSym, "SR1VARSYM") \
    T(Sr1KS, "SR1KS") \
    T(Sr1SpecS, "SR1SPECS") \
    T(Sr2BaCislo, "SR2BACISLO") \
    T(Sr2BaSmer, "SR2BASMER") \
    T(Sr2VarSym, "SR2VARSYM") \
    T(Sr2KS, "SR2KS") \
    T(Sr2SpecS, "SR2SPECS") \
    T(Sr3BaCislo, "SR3BACISLO") \
    T(Sr3BaSmer, "SR3BASMER") \
    T(Sr3VarSym, "SR3VARSYM") \
    T(Sr3KS, "SR3KS") \
    T(Sr3SpecS, "SR3SPECS") \
    T(Sr4BaCislo, "SR4BACISLO") \
    T(Sr4BaSmer, "SR4BASMER") \
    T(Sr4VarSym, "SR4VARSYM") \
    T(Sr4KS, "SR4KS") \
    T(Sr4SpecS, "SR4SPECS") \
    T(Sr5BaCislo, "SR5BACISLO") \
    T(Sr5BaSmer, "SR5BASMER") \
    T(Sr5VarSym, "SR5VARSYM") \
    T(Sr5KS, "SR5KS") \
    T(Sr5SpecS, "SR5SPECS") \
    T(Sr6BaCislo, "SR6BACISLO") \
    T(Sr6BaSmer, "SR6BASMER") \
    T(Sr6VarSym, "SR6VARSYM") \
    T(Sr6KS, "SR6KS") \
    T(Sr6SpecS, "SR6SPECS") \
    T(Sr7BaCislo, "SR7BACISLO") \
    T(Sr7BaSmer, "SR7BASMER") \
    T(Sr7VarSym, "SR7VARSYM") \
    T(Sr7KS, "SR7KS") \
    T(Sr7SpecS, "SR7SPECS") \
    T(Sr8BaCislo, "SR8BACISLO") \
    T(Sr8BaSmer, "SR8BASMER") \
    T(Sr8VarSym, "SR8VARSYM") \
    T(Sr8KS, "SR8KS") \
    T(Sr8SpecS, "SR8SPECS") \
    T(Sr9BaCislo, "SR9BACISLO") \
    T(Sr9BaSmer, "SR9BASMER") \
    T(Sr9VarSym, "SR9VARSYM") \
    T(Sr9KS, "SR9KS") \
    T(Sr9SpecS, "SR9SPECS") \
    T(Sr10BaCislo, "SR10BACISLO") \
    T(Sr10BaSmer, "SR10BASMER") \
    T(Sr10VarSym, "SR10VARSYM") \
    T(Sr10KS, "SR10KS") \
    T(Sr10SpecS, "SR10SPECS") \
    C(Odbory, "ODBORY") \
    C(PrispZam, "PRISPZAM") \
    C(ZivZam, "ZIVZAM") \
    C(StrPausal, "STRPAUSAL") \
    C(StrPausalDny, "STRPAUSALDNY") \
    T(DoplSpor, "DOPLSPOR") \
    T(DoplBaCislo, "DOPLBACISLO") \
    T(DoplBaSmer, "DOPLBASMER") \
    T(DoplVarSym, "DOPLVARSYM") \
    T(DoplKS, "DOPLKS") \
    T(DoplSpecS, "DOPLSPECS") \
    C(DnuMD, "DNUMD") \
    C(DnuNS, "DNUNS") \
    C(DnuVS, "DNUVS") \
    C(OCRDny, "OCRDNY") \
    C(NahrDnyX, "NAHRDNYX") \
    C(OCRKc, "OCRKC") \
    C(NeschopKc, "NESCHOPKC") \
    C(OpravaNem, "OPRAVANEM") \
    C(OdpocPol, "ODPOCPOL") \
    T(JPN, "JPN")

struct ZaznamMzdy {
#define M030_C(n, s) Currency n;
#define M030_I(n, s) int n = 0;
#define M030_T(n, s) QString n;
    M030_SLOUPCE(M030_C, M030_I, M030_T)
#undef M030_C
#undef M030_I
#undef M030_T

    // ---- working fields, filled by a pass, never stored
    Currency DnyCelkem, HodCelkem;        // all days and hours accounted for
    Currency KcCelkem;                    // equal to HrMzda after a pass
    Currency Fond;                        // equal to FondDny
    Currency Rozdil;                      // DnyCelkem − Fond
    Currency NahrDnyCelkem, NahrHodCelkem;
    QString SrNazev[10];                  // names of the deduction types
    Currency UprZaklDane;                 // tax base rounded for the advance
    Currency DanPSV;                      // advance before the credits
    Currency SlevaDanUpl;                 // child benefit claimed for the month
    Currency VyrDanPrepl;                 // overpaid tax of the annual settlement
    Currency ChybiZP;                     // shortfall to the minimum health base
    int PracDnu = 0, Volnych = 0, Svatku = 0, Dnu = 0;   // the month's calendar

    // The stored columns only (what a row read back from the table holds).
    bool stejneSloupce(const ZaznamMzdy& o) const;
};

// The row of the employee and period, or false when there is none. Throws
// db::DbError.
bool NactiZaznamMzdy(db::Transaction& tr, int cPracov, int obdobi, ZaznamMzdy& cil);
// Replaces the row of the record's employee and period by the record, every
// stored column written (an amount never touched is 0, not empty). Runs in the
// caller's piece of work. Throws db::DbError.
void ZapisZaznamMzdy(db::Transaction& tr, const ZaznamMzdy& z);
