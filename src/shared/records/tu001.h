#pragma once
#include "shared/context/globaly.h"
// The accounting parameters held in memory: the firm's row of U001 (`TU001`)
// and this workstation's row of U002 (`TU002`), loaded by `TFormU01` at
// start-up and after a change of firm; the accounting windows, the books and
// several shared routines read them. Each field holds the column of the same
// name (compared without regard to case).
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>
#include "platform/currency.h"
#include "platform/fixedtext.h"
#include "shared/records/paramrow.h"

struct TU001Rec {
    // Current accounting period
    int32_t Obdobi = 0;
    int16_t Mes = 0;
    int16_t Rok = 0;
    // General posting settings
    FixedText<1> UctOpis;
    FixedText<1> UctPriMes;
    int16_t KnihaU1 = 0;
    int16_t KnihaU2 = 0;
    int16_t KnihaU3 = 0;
    int16_t U1ObdUct = 0;
    int16_t UctStred = 0;
    int16_t UctAnal = 0;
    int16_t UctVykon = 0;
    int16_t UctZak = 0;
    FixedText<6> PomUcet;
    int16_t ZpusKR1 = 0;
    FixedText<6> UcetKR1;
    FixedText<6> UcetKR2;
    int16_t KurzBV = 0;
    FixedText<6> UcetPopUhr;
    // Single-entry bookkeeping (prefix JU)
    int16_t JURozuctDP = 0;
    int16_t JURozuctDPH = 0;
    int16_t JUZaokRoz = 0;
    FixedText<2> JUDPuhrFVU;
    FixedText<2> JUDPuhrFVS;
    FixedText<2> JUDPzbozi;
    FixedText<2> JUDPsluzby;
    int16_t JUObdUct = 0;
    int16_t JUPoznUhrF = 0;
    // Received invoices (prefix FP): default book, payment form, posting switches, rounding accounts and
    // analytic keys, approval switches, VAT accounts by rate
    int16_t FPKniha = 0;
    FixedText<1> FPFUhr;
    FixedText<1> FPStred;
    int16_t FPUctPoZap = 0;
    int16_t FPDatUct = 0;
    int16_t FPObdUct = 0;
    FixedText<6> FPUcet;
    FixedText<6> FPUcetZaok;
    FixedText<4> FPStredZaok;
    FixedText<4> FPAnalZaok;
    FixedText<4> FPVykonZaok;
    int64_t FPZakZaok = 0;
    FixedText<6> FPUcetBD;
    FixedText<6> FPUcetBD0;
    FixedText<6> FPUcetND;
    int16_t FPZpus321 = 0;
    int16_t FPZpusZauc = 0;
    int16_t FPTextZauct = 0;
    int16_t FPTiskUcDok = 0;
    int16_t FPTiskLikvL = 0;
    int16_t FPPocDnu = 0;
    int16_t FPZapisDP = 0;
    int16_t FPZapisMnoz = 0;
    int16_t FPSchvalZp = 0;
    int16_t FPSchvalV1 = 0;
    int16_t FPSchvalV2 = 0;
    FixedText<6> FPUcetDPHR1;
    FixedText<6> FPUcetDPHR2;
    FixedText<6> FPUcetDPHR3;
    // Issued invoices (prefix FV): default books, payment forms, rounding, posting switches, accounts and
    // analytic keys, export switch
    int16_t FVKniha = 0;
    int16_t FVKnihaNaj = 0;
    FixedText<1> FVFUhr;
    FixedText<1> FVFUhrNaj;
    FixedText<1> FVStred;
    FixedText<1> FVZak;
    int16_t FVZaokr = 0;
    int16_t FVZapisCelk = 0;
    QString FVText;
    int16_t FVUctPoZap = 0;
    int16_t FVDatUct = 0;
    int16_t FVObdUct = 0;
    FixedText<6> FVUcet;
    FixedText<6> FVUcetZaok;
    FixedText<4> FVStredZaok;
    FixedText<4> FVAnalZaok;
    FixedText<4> FVVykonZaok;
    int64_t FVZakZaok = 0;
    FixedText<6> FVUcetBD;
    FixedText<6> FVUcetBD0;
    FixedText<6> FVUcetND;
    int16_t FVZpus311 = 0;
    int16_t FVZpusZauc = 0;
    int16_t FVTextZauct = 0;
    int16_t FVTiskUcDok = 0;
    int16_t FVPocDnu = 0;
    int16_t FVZapisDP = 0;
    int16_t FVZapisSlevy = 0;
    int16_t FVUhradaH = 0;
    int16_t FVExportXML = 0;
    // Cash documents (prefix PK)
    int16_t PKKniha = 0;
    FixedText<1> PKZapisPol;
    int16_t PKZapisStr = 0;
    int16_t PKZapisZak = 0;
    int16_t PKNulPopis = 0;
    int16_t PKUctPoZap = 0;
    FixedText<1> PKUctPol;
    int16_t PKUcObdobi = 0;
    int16_t PKZaokDok = 0;
    FixedText<1> PKTiskPDPo;
    FixedText<1> PKTiskVDPo;
    FixedText<1> PKTiskPD;
    FixedText<1> PKTiskVD;
    FixedText<1> PKTiskPV1;
    FixedText<1> PKPrenUct;
    FixedText<1> PKPrenSkl;
    // Bank statements (prefix Ba): payroll constant symbol and account, overpayment and underpayment
    // limits, pairing and text switches
    FixedText<4> BaMzdyKSym;
    FixedText<6> BaMzdyUcet;
    Currency BaPohPrepl;
    Currency BaPohNedopl;
    int16_t BaFVParUhr = 0;
    int16_t BaFVParDal = 0;
    int16_t BaFPTextUhr = 0;
    int16_t BaFVTextUhr = 0;
    int16_t BaTextOstatni = 0;
    int16_t BaPredkontace = 0;
    int16_t BaNazevPUctu = 0;
    int16_t BaZapisUhrad = 0;
    // Payment orders (prefix PR/Pr)
    FixedText<40> PRNazevZn;
    FixedText<80> PRCestaZn;
    int16_t PRKnihaT = 0;
    int16_t PRKnihaZ = 0;
    FixedText<3> PRPlatTitul;
    FixedText<1> PRZuctPopl;
    FixedText<40> PrUcelPlatby;
    int16_t PrTridFa = 0;
    // Other switch
    FixedText<1> NulBP1;
    // Financial statements (prefix UcVyk)
    FixedText<80> UcVykUcty;
    FixedText<80> UcVykForma;
    FixedText<80> UcVykPredmet;
    FixedText<40> UcVykOsobaU;
    FixedText<40> UcVykOsobaZ;
    FixedText<1> UcVykRozsah;
    int16_t UcVykKorRoz = 0;
    int16_t UcVykKorVys = 0;
    // Classes and result names used by the statements
    FixedText<1> TridaN;
    FixedText<1> TridaV;
    FixedText<15> VyslNazev1;
    FixedText<15> VyslNazev2;
    FixedText<15> VyslNazev3;
    // Closing accounts
    FixedText<6> UcetZZ;
    FixedText<6> UcetPR;
    FixedText<6> UcetKR;
    FixedText<6> UcetDan;
    FixedText<6> UcetHVVR;
    // Category of the accounting unit and income-tax rate
    FixedText<1> KatUcJednotky;
    Currency SazbaDP;
    // Tax office and filing codes
    FixedText<30> KrajFU;
    FixedText<30> MestoFU;
    FixedText<3> KodFU;
    FixedText<4> KodUzPrac;
    FixedText<3> KodZdObd;
    // Identification of the taxpayer for electronic filings: person kind, names of a legal or natural
    // person, address, activities
    FixedText<1> OsobaIdent;
    FixedText<40> NazevPO1;
    FixedText<40> NazevPO2;
    FixedText<20> NazevPO3;
    FixedText<15> JmenoFO;
    FixedText<30> PrijmFO;
    FixedText<4> TitulFO;
    FixedText<30> Ulice;
    FixedText<10> CPop;
    FixedText<10> COri;
    FixedText<40> Kraj;
    FixedText<30> Stat;
    FixedText<50> Cinnost1;
    FixedText<50> Cinnost2;
    FixedText<6> OKEC;
    // Representative for filings (prefix Zast_)
    FixedText<1> Zast_Typ;
    FixedText<2> Zast_Kod;
    FixedText<40> Zast_Jmeno;
    FixedText<40> Zast_Prijm;
    FixedText<10> Zast_DatNar;
    FixedText<40> Zast_Nazev;
    FixedText<10> Zast_IC;
    FixedText<30> Zast_EvCislo;
    // Person signing for a legal person
    FixedText<15> JmenoPO;
    FixedText<30> PrijmPO;
    FixedText<40> Postaveni;
    // Person who compiled the filing (prefix Sest_)
    FixedText<20> Sest_Jmeno;
    FixedText<20> Sest_Prijm;
    FixedText<20> Sest_Tel;
    // VAT coefficient and VAT-type codes
    Currency DPH_Koef;
    FixedText<3> AUDPH3;
    FixedText<3> AUDPH2;
    FixedText<3> AUDPH1;
    // Place designation
    FixedText<40> OznacMista;
    // Reminders and acknowledgement of debt: days, texts
    int32_t UpomSplat = 0;
    FixedText<30> UpomTextPrvni;
    QString Upominka1;
    QString Upominka2;
    QString Upominka3;
    int16_t UznaniDen = 0;
    QString UznaniText1;
    QString UznaniText2;
    // Overheads of stock jobs (prefix SRezie)
    int16_t SRezieZpus = 0;
    int64_t SRezieZakR1 = 0;
    int64_t SRezieZakR2 = 0;
    FixedText<6> SRezieUcetRM;
    FixedText<6> SRezieUcetRD;
    int64_t SRezieZakV1 = 0;
    int64_t SRezieZakV2 = 0;
    FixedText<6> SRezieUcetV1;
    FixedText<6> SRezieUcetV2;
    // Overheads of labour (prefix MRezie)
    int16_t MRezieZpus = 0;
    FixedText<6> MRezieUcetN1;
    FixedText<6> MRezieUcetN2;
    FixedText<6> MRezieUcetRM;
    FixedText<6> MRezieUcetRD;
    int64_t MRezieZakV1 = 0;
    int64_t MRezieZakV2 = 0;
    FixedText<6> MRezieUcetV1;
    FixedText<6> MRezieUcetV2;

    // The fields copied from the columns of U001.
    static const std::vector<RecordField<TU001Rec>>& pole();
};

struct TU002Rec {
    // Default books and invoice print of the workstation
    int16_t FPKniha = 0;
    int16_t FVKniha = 0;
    int16_t FVTiskFa = 0;
    int16_t PKKniha = 0;
    // EET registration of cash sales on the workstation: mode, which documents are registered, checks,
    // premises and cash-register identifiers, start date
    int16_t EET_Rezim = 0;
    int16_t EET_ZapisPP = 0;
    int16_t EET_ZapisPH = 0;
    int16_t EET_ZapisPK = 0;
    int16_t EET_Kontrola1 = 0;
    int16_t EET_Kontrola2 = 0;
    QString EET_IDprov;
    QString EET_IDpokl;
    QDate EET_DatumOd;
    // Web browser choice
    int16_t Web_Prohlizec = 0;

    // The fields copied from the columns of U002.
    static const std::vector<RecordField<TU002Rec>>& pole();
};

// The row a new firm starts with; the values that depend on the firm come from
// the login context (year, single-entry books, organisation type, work folder).
void NaplnU001(ParamRow& r);
// The row a new workstation starts with (CU = `TH002.LanCisloPC`).
void NaplnU002(ParamRow& r);

// Copy the row into the record. NaplnTU001 also sets Obdobi = Rok * 100 + Mes;
// the job-order columns are read as text (0 when not a number) and
// Zast_DatNar as "dd.mm.yyyy".
void NaplnTU001(const ParamRow& row, TU001Rec& r);
void NaplnTU002(const ParamRow& row, TU002Rec& r);
