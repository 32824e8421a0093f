#pragma once
// Module parameter records: the firm's accounting (U001), stock (S001) and
// production (V001) settings, the workstation's accounting (U002) and stock
// (S002) settings, and the partner terms of a document being entered (TS003).
// The module forms load them at start-up and after a change of firm; every
// other routine only reads them. Each record field holds the column of the same
// name (compared without regard to case).
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include "platform/currency.h"
#include "platform/fixedtext.h"

namespace db { class Query; class Transaction; }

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
};
extern TU001Rec TU001;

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
};
extern TU002Rec TU002;

struct TS001Rec {
    // Stock period and year
    int32_t Obdobi = 0;
    int16_t Mes = 0;
    int16_t Rok = 0;
    QDate Datum0101;
    QDate Datum3112;
    // General stock switches, currency rate and cash-desk closing
    int16_t Sync = 0;
    int16_t ZapisPohybu = 0;
    int16_t OpravyDok = 0;
    int16_t OpravyCis = 0;
    float KurzCM = 0;
    FixedText<1> UzavPokl;
    int16_t UzavPokl3 = 0;
    int16_t UzavPoklKar = 0;
    int16_t UzavPoklUcto = 0;
    int16_t OdvodTrzby = 0;
    // Default supplier and mark-up
    int32_t Dod1 = 0;
    Currency ProcPrir;
    uint8_t ZpusPrir = 0;
    // Decimals of quantities, prices and selling prices
    int16_t PocDmMnoz = 0;
    int16_t PocDmCena = 0;
    int16_t PocDmPCena = 0;
    // The five selling prices: type, currency and label of each
    int16_t TypPCena1 = 0;
    int16_t TypPCena2 = 0;
    int16_t TypPCena3 = 0;
    int16_t TypPCena4 = 0;
    int16_t TypPCena5 = 0;
    FixedText<3> MenaPCena1;
    FixedText<3> MenaPCena2;
    FixedText<3> MenaPCena3;
    FixedText<3> MenaPCena4;
    FixedText<3> MenaPCena5;
    FixedText<20> TextPCena1;
    FixedText<20> TextPCena2;
    FixedText<20> TextPCena3;
    FixedText<20> TextPCena4;
    FixedText<20> TextPCena5;
    // Price-rounding thresholds
    Currency ZaokPC0;
    Currency ZaokPC1;
    Currency ZaokPC2;
    // Rounding of sales and invoice totals
    int16_t ZaProdH = 0;
    int16_t ZaProdK = 0;
    int16_t ZaFaCelKC = 0;
    int16_t ZaFaCelCM = 0;
    int16_t ZaokAut = 0;
    // Sales, invoicing and display switches
    int16_t UhradaCMvKc = 0;
    int16_t UhradaFVH = 0;
    int16_t ZobrCenaMJ = 0;
    int16_t ZobrCenPor = 0;
    int16_t ZobrSlevaDC = 0;
    int16_t KontrProdC = 0;
    Currency MinProcPri;
    int16_t KontrEAN13 = 0;
    int16_t ScitatPol = 0;
    int16_t PotvrdZapis = 0;
    int16_t ZadaniTrzby = 0;
    int16_t ZadaniTrzby2 = 0;
    int16_t KontrUver = 0;
    int16_t FaktDLPol = 0;
    int16_t FaktDLUzel = 0;
    QString FaktDLDP;
    int16_t NaplnTextFa = 0;
    int16_t FirKarty = 0;
    int16_t ZakProdej = 0;
    int16_t TrasaProdej = 0;
    int16_t JmenoPrevzal = 0;
    int16_t PrevzitDp = 0;
    int16_t NaplnitDodAdr = 0;
    double MinKcPar92 = 0;
    // Price differences and their posting
    int16_t CenRozZp1 = 0;
    QString CenRozDp1;
    QString CenRozDp2;
    QString CenRozNaz;
    Currency CenRozMin;
    QString CenRozStred;
    QString CenRozAnal;
    QString CenRozVykon;
    int64_t CenRozZak = 0;
    // Item numbers of special document lines (discount, payment, advance, tax documents, recycling)
    QString PolSlevaCelk;
    QString PolUhradaSek;
    QString PolZaloha1;
    QString PolDanDokPP1;
    QString PolDanDokPP2;
    QString PolDanDokPP3;
    QString PolRecPri;
    QString PolAutPri;
    // Excise-tax rates and the tyre recycling rate per kilogram
    Currency SazbaSDL;
    Currency SazbaSDV;
    Currency SazbaSDC1;
    Currency SazbaSDC2;
    Currency SazbaSDC3;
    Currency SazbaSDD;
    Currency SazbaSDT;
    Currency SazbaRPneuKg;
    // Sales-desk code
    int16_t KodPP = 0;
    // Sort orders of item lists and documents
    int16_t TridPolCis = 0;
    int16_t TridPolNaz = 0;
    int16_t TridPolPop = 0;
    int16_t TridPolCen = 0;
    int16_t TridPolCar = 0;
    int16_t TridFPolCis = 0;
    int16_t TridFPolNaz = 0;
    int16_t TridFPolPop = 0;
    int16_t TridSklad = 0;
    int16_t TridPolDokl = 0;
    // Defaults for new items
    int16_t ZpusPopis = 0;
    int16_t SkladNP = 0;
    FixedText<3> ImplMJ;
    FixedText<2> ImplSk;
    FixedText<1> ImplTypD;
    // Price switches
    int16_t BeznaPCena = 0;
    int16_t PCenaPohyby = 0;
    int16_t PCenaBal = 0;
    int16_t PCenaBalZpus = 0;
    // Automatic numbering
    int16_t AutCisPrvni = 0;
    int16_t AutCisSirka = 0;
    int16_t AutCisZpus = 0;
    // Item tree
    int16_t StromZpusob = 0;
    FixedText<100> StromUdaje;
    // Item photos
    int16_t ZpusobFoto = 0;
    QString SlozkaFoto;
    int16_t KartaFoto = 0;
    // Purchase switches
    int16_t ZapisDodNA = 0;
    int16_t ZapisCenNA = 0;
    Currency KontrCenNA;
    int16_t KorNakCM = 0;
    int16_t UkazAkciNak = 0;
    // Inventory
    int16_t ZmenaPopisu = 0;
    int16_t InvUkazZust = 0;
    int16_t InvNastZust = 0;
    FixedText<2> InvDp31;
    FixedText<2> InvDp71;
    int16_t InvTridPol = 0;
    // Print switches of stock documents
    int16_t TiskSklDok = 0;
    int16_t TiskPrevDL = 0;
    int16_t TiskProdDL = 0;
    int16_t TiskProdFa = 0;
    int16_t TiskProdHo = 0;
    int16_t TiskProdHo1 = 0;
    int16_t TiskPolPar = 0;
    int16_t TiskPoklUz = 0;
    int16_t TiskPoklKa = 0;
    int16_t TiskPoklDD = 0;
    int16_t TiskPVdok = 0;
    int16_t TiskPrijPo = 0;
    int16_t TiskVydjPo = 0;
    int16_t TiskDodlPo = 0;
    int16_t TiskFaktPo = 0;
    int16_t TiskProdPo = 0;
    int16_t TiskPHotPo = 0;
    int16_t TiskPKarPo = 0;
    int16_t TiskPDodPo = 0;
    int16_t TiskPFakPo = 0;
    int16_t TiskCenPri = 0;
    int16_t TiskRezPri = 0;
    int16_t TiskVydPro = 0;
    int16_t TiskPDproH = 0;
    int16_t TiskProLih = 0;
    int16_t TiskCeDodL = 0;
    int16_t TiskKcFaCM = 0;
    int16_t TiskAltP00 = 0;
    int16_t TiskAltP12 = 0;
    int16_t TiskPolFa1 = 0;
    int16_t TiskFaMail = 0;
    int16_t TiskFaMailD = 0;
    int16_t TiskOznaceni = 0;
    int16_t TiskPoznPolD = 0;
    int16_t TiskPolZal = 0;
    // Invoice upload and a document prefix
    int16_t ZapisFaFTP = 0;
    FixedText<4> PrefixPH;
    // PDF signing
    int16_t PodpisPDF = 0;
    int16_t PodpisNaz = 0;
    FixedText<80> PodpisPrg;
    // Day ranges and local scope of lists
    int16_t S021_PocDnu = 0;
    int16_t S021_Mistni = 0;
    int16_t S011_PocDnu = 0;
    int16_t S011_PocDnuNA = 0;
    int16_t S011_Mistni = 0;
    // Sales desk
    int16_t PPKodProd = 0;
    int16_t PPMincovka = 0;
    // Other sales switches
    int16_t NaplnDPCena = 0;
    int16_t UkazCenaJedn = 0;
    int16_t UkazPos = 0;
    int16_t VzdalSklad = 0;
    int16_t JinySklad = 0;
    int16_t DuplicitaPol = 0;
    int16_t ZpusRecPri = 0;
    int16_t ZpusAltMJ = 0;
    // Orders received (prefix ObjP)
    int16_t ObjPTiskCen = 0;
    int16_t ObjPPCena = 0;
    int16_t ObjPTridPol = 0;
    int16_t ObjPMistoDod = 0;
    int16_t ObjPKnihaZF = 0;
    int16_t ObjPOdbCis = 0;
    int16_t ObjPKontRez = 0;
    int16_t ObjPVyriz = 0;
    int16_t ObjPVnitro = 0;
    int16_t ObjPZpusFakt = 0;
    QString ObjPDpFakt;
    QString ObjPSklady;
    int16_t ObjPMistni = 0;
    int16_t ObjPPokryti = 0;
    int16_t ObjPCastPokryti = 0;
    int16_t ObjPAltPolR = 0;
    int16_t ObjPAltMJ = 0;
    int16_t ObjPTiskPotvrz = 0;
    // Orders issued (prefix ObjV)
    int16_t ObjVTiskPol = 0;
    int16_t ObjVTiskCen = 0;
    int16_t ObjVTridPol = 0;
    int16_t ObjVMistoDod = 0;
    int16_t ObjVCarKod = 0;
    int16_t ObjVVyber = 0;
    int16_t ObjVVyriz = 0;
    int16_t ObjVRozdel = 0;
    int16_t ObjVDnypo = 0;
    int16_t ObjVStavPol = 0;
    int16_t ObjVPocDnu = 0;
    int16_t ObjVZapisZak = 0;
    QString ObjVText;
    // Default report variants of orders, delivery notes and invoices
    QString ObjPVar01;
    QString ObjVVar01;
    QString DodLVar01;
    QString FaktVar01;
    // Quotations (prefix CNab)
    int16_t CNabPCena = 0;
    int16_t CNabTisk = 0;
    int16_t CNabTridPol = 0;
    QString CNabText;
    // Price types of orders, quotations and inquiries
    FixedText<4> PObjCeny;
    FixedText<4> VObjCeny;
    FixedText<4> CNabCeny;
    FixedText<4> CPopCeny;
    // Complaints, rentals and consignment
    int16_t SkladRekl = 0;
    QString ReklZpusVyr;
    int16_t SkladPron = 0;
    int16_t SkladZap = 0;
    int16_t PronUhrNaj = 0;
    int16_t PronSaz3Typ = 0;
    int16_t PronTypCDen = 0;
    int16_t PronTypCHod = 0;
    int16_t PronTypCPau = 0;
    int16_t PronTypCVik = 0;
    int16_t PronTypCTyd = 0;
    int16_t PronTypCSez = 0;
    Currency KomisProc;
    // Posting of stock documents
    int16_t ZpusCisUcDok = 0;
    int16_t ZpusUctStred = 0;
    int16_t ZpusUctAnal = 0;
    int16_t ZpusUctVykon = 0;
    int16_t ZpusUctZak = 0;
    FixedText<6> UcetPlatKar;
    // Price coefficients and margin limits
    Currency KoefVOL;
    Currency KoefVOZ;
    Currency KoefVON;
    Currency KoefMOL;
    Currency KoefMOZ;
    Currency KoefMON;
    Currency KoefEXC;
    Currency EprocVO;
    Currency EprocMO;
    Currency MinMarzeV;
    Currency MinMarzeM;
    Currency MaxMarzeV;
    Currency MaxMarzeM;
    Currency MinMarzeNaV;
    Currency MinMarzeNaM;
    Currency MaxMarzeNaV;
    Currency MaxMarzeNaM;
    Currency MinMarzeDiV;
    Currency MinMarzeDiM;
    Currency MaxMarzeDiV;
    Currency MaxMarzeDiM;
    // Labels of ten information fields
    FixedText<20> TextInfo1;
    FixedText<20> TextInfo2;
    FixedText<20> TextInfo3;
    FixedText<20> TextInfo4;
    FixedText<20> TextInfo5;
    FixedText<20> TextInfo6;
    FixedText<20> TextInfo7;
    FixedText<20> TextInfo8;
    FixedText<20> TextInfo9;
    FixedText<20> TextInfoA;
    // Templates of item name and description
    QString VytvorNazev;
    QString VytvorPopis;
    // Document deletion and folders
    int16_t VymazDok = 0;
    QString CestaDok;
    QString CestaCen;
    // Seasonal discounts
    Currency SlevaLetni;
    Currency SlevaZimni;
    // Local warehouses
    QString MistniSklady;
};
extern TS001Rec TS001;

struct TS002Rec {
    // Search and issue switches and other defaults
    int16_t HledejPolF3 = 0;
    bool VydejNul = false;
    int16_t Heslo_PZ = 0;
    FixedText<2> KU;
    FixedText<10> DruhDod;
    QString TextFA;
    // Default books of the workstation (prefix Kniha)
    int16_t KnihaSDok = 0;
    int16_t KnihaSVyd = 0;
    int16_t KnihaDodL = 0;
    int16_t KnihaPohl = 0;
    int16_t KnihaPohZ = 0;
    int16_t KnihaProd = 0;
    int16_t KnihaSPok = 0;
    int16_t KnihaUhrF = 0;
    int16_t KnihaPObj = 0;
    int16_t KnihaVObj = 0;
    int16_t KnihaCNab = 0;
    int16_t KnihaCPop = 0;
    int16_t KnihaCenD = 0;
    int16_t KnihaPokl = 0;
    int16_t KnihaPrev = 0;
    int16_t KnihaRekl = 0;
    int16_t KnihaPron = 0;
    int16_t KnihaKomS = 0;
    int16_t KnihaUcto = 0;
    int16_t KnihaFVSK = 0;
    int16_t KnihaZakS = 0;
    int16_t KnihaPrec = 0;
    int16_t KnihaProd2 = 0;
    // Sales warehouses, payment forms and unpaid invoices
    QString SkladProd2;
    FixedText<1> ForUhrH;
    FixedText<1> ForUhrF;
    int16_t NeuhrFa = 0;
    int16_t VyberSklad = 0;
    // Lists of warehouses
    QString SeznamSkladu;
    QString SeznamSkladu2;
    QString SeznamSkladu3;
    // Barcodes and barcode scales
    int16_t CarKod1 = 0;
    int16_t PortTiskCK = 0;
    FixedText<10> CKVahaPref;
    int16_t CKVahaPol1 = 0;
    int16_t CKVahaPolX = 0;
    int16_t CKVahaMnoz1 = 0;
    int16_t CKVahaMnozX = 0;
    // Sales defaults: warehouse and document types
    int16_t ProdSklad = 0;
    FixedText<2> ProdDp;
    FixedText<2> ProdDpPKar;
    FixedText<2> ProdDpDodL;
    FixedText<2> ProdDpFakt;
    // Sales desk: payment forms, card terminal, discounts, customer display, cash drawer, receipt printer
    FixedText<1> PPForUhrKa;
    FixedText<1> PPForUhrDL;
    FixedText<1> PPForUhrFA;
    FixedText<2> PPPlatKar;
    int16_t PPKnihaFa = 0;
    FixedText<1> PPVyberNul;
    FixedText<1> PPAuto1ks;
    FixedText<1> TypSlevy;
    Currency ProcSlevy;
    int16_t TypProdPP = 0;
    FixedText<50> SeznamProd;
    FixedText<1> PPkodCS;
    int32_t PPBaud = 0;
    QString PPTEXT1;
    int16_t Displej = 0;
    int16_t Suplik = 0;
    FixedText<10> KodKasa;
    FixedText<10> KodNuzky;
    int16_t PPDotazTisk = 0;
    int16_t PPZalohaDL = 0;
    int16_t PPTermZpus = 0;
    QString PPTermHost;
    QString ParagonName;
    QString ParagonFont;
    int16_t ParagonSize = 0;
    // Display and codes
    int16_t UkazVOceny = 0;
    FixedText<2> KodNaz;
    FixedText<3> KodCen;
    // Postage item and its method
    QString PostovnePol;
    int16_t PostovneZpus = 0;
    // Default partner, mail and country
    QString NazevDO;
    QString MailAdr;
    QString Predmet;
    QString KodZeme;
    // Stock-card tab
    int16_t SKarZalozka = 0;
};
extern TS002Rec TS002;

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
};
extern TV001Rec TV001;

// Terms of the partner of the document being entered; one per document window,
// copied whole when handed to the firm card and back.
struct TS003Rec {
    // Partner and document kind: partner name, document type, price type
    FixedText<40> NazevDO;
    FixedText<2> Typ;
    FixedText<1> TypCeny;
    FixedText<1> TypCenyP;
    // Document switches and book
    FixedText<1> DodList;
    FixedText<1> DanDokl;
    FixedText<1> ZapisFP;
    int16_t KnihaFV = 0;
    // VAT type and country
    FixedText<3> TypDPH;
    FixedText<3> KodZeme;
    // Payment form of the document: name, days to due date, price type, discount, minimum amount, composition
    QString FUhrNazev;
    int32_t FUhrSplat = 0;
    FixedText<1> FUhrTypC;
    Currency FUhrSleva;
    Currency FUhrMinKc;
    FixedText<1> FUhrSloz;
    // The partner firm's own terms: days to due date, payment form, document type, sales representative,
    // currency, warehouse, dealer level, state, route, price currency
    int32_t FirSplat = 0;
    FixedText<1> FirFUhr;
    FixedText<2> FirDp;
    int16_t FirKodOZ = 0;
    FixedText<3> FirMena;
    int16_t FirSklad = 0;
    FixedText<1> Dealer;
    FixedText<3> Stav;
    int64_t Trasa = 0;
    FixedText<3> MenaPCeny;
    // Delivery address
    FixedText<40> DodNazev1;
    FixedText<40> DodNazev2;
    FixedText<30> DodUlice;
    FixedText<30> DodMisto;
    FixedText<10> DodPSC;
    FixedText<32> DodZeme;
    // Contact
    QString MailAdr;
    QString Telefon;
    // Balances of the partner in CZK and in currency: advances, unpaid, overdue, delivery notes not invoiced
    Currency ZalohaKc;
    Currency KcNezapl;
    Currency KcPoSplat;
    Currency KcDodListy;
    Currency ZalohaCM;
    Currency CMNezapl;
    Currency CMPoSplat;
    Currency CMDodListy;
    // Partner account and numbers
    FixedText<7> UcetDO;
    int32_t CisDod = 0;
    int32_t CisDod2 = 0;
    // Document language and print switches
    FixedText<2> JazykDok;
    FixedText<1> TiskDodL;
    FixedText<1> TiskFakt;
    FixedText<2> TiskObjV;
    // Line context: warehouse, item, reserved quantity, record numbers
    int16_t Sklad1 = 0;
    QString Cislo1;
    Currency MnozR;
    int64_t EvidC = 0;
    int64_t Radek = 0;
    int64_t Vypis = 0;
    // Currency, rate and VAT rates of the document
    FixedText<3> Mena;
    Currency Kurz;
    float DPH1 = 0;
    float DPH2 = 0;
    float DPH3 = 0;
    // Reservation and the partner name of the document
    int64_t IDrez = 0;
    FixedText<40> NazDO;
};

// ---- loading: the current row of "SELECT * FROM <table> ..." into a record.
// Columns the row lacks leave their fields as they are. Short texts are cut to
// their length.

// Also: Obdobi = Rok * 100 + Mes; job-order columns read as text (0 when not a
// number); Zast_DatNar as "dd.mm.yyyy".
void NaplnTU001(const db::Query& q, TU001Rec& r);
void NaplnTU002(const db::Query& q, TU002Rec& r);
// Also the load rules of the stock parameters: empty first and last day of the
// year become 1.1. and 31.12. of the firm year; ProcPrir, MinProcPri and
// KomisProc are whole percent; document and price-list folders end with exactly
// one "/"; ZaokPC0 of 0 loads as 500 and ZaokPC1 of 0 or less as 10; print forms
// of delivery notes, invoices and cash sales outside 1..99 load as 1 (TiskProdHo1
// keeps the firm's cash-sale form); TridSklad outside 1..2 as 1; price
// coefficients of 0 as 1; the seasonal discounts start at 0.
// Gives true when ZaokPC1 was replaced, so that the caller stores 10 back in S001.
bool NaplnTS001(const db::Query& q, TS001Rec& r);
// Also: VydejNul is true for 'A'; trailing commas of the warehouse lists are
// removed and SeznamSkladu2 has its ranges expanded (RozvinSeznamSkladu); KodZeme
// is cleared; NazevDO, MailAdr, Predmet and SKarZalozka are left alone.
void NaplnTS002(const db::Query& q, TS002Rec& r);
// The workstation's overrides of the firm's stock settings held in its S002 row:
// print forms above 0, PPKodProd and ObjPVnitro when not null. An empty
// SeznamSkladu2 turns an S011_Mistni of 2 into 1.
void PrevezmiPrepisyS002(const db::Query& s002, const TS002Rec& ts002, TS001Rec& ts001);
// Also: Zaokr is read as text, 0 when not a whole number.
void NaplnTV001(const db::Query& q, TV001Rec& r);

// "1-3,7," -> "1,2,3,7"; "5..7" -> "5,6,7"; a range whose end is below its start
// adds nothing; text without "-" or ".." is returned as it is.
QString RozvinSeznamSkladu(const QString& seznam);

// The year of the open firm (TH002.Rok as a number, 2007 when it is none).
int RokFirmy();

// The columns each loader reads (upper case), for checks of the template.
const QStringList& SloupceTU001();
const QStringList& SloupceTU002();
const QStringList& SloupceTS001();
const QStringList& SloupceTS002();
const QStringList& SloupceTV001();

// ---- default rows: insert the row a new firm or workstation starts with, in
// the caller's transaction (not committed here). Values that depend on the firm
// come from TH002 (year, single-entry books, organisation type, work folder).
void VlozVychoziU001(db::Transaction& tr);
void VlozVychoziU002(db::Transaction& tr, int16_t cu);
void VlozVychoziS001(db::Transaction& tr);
void VlozVychoziS002(db::Transaction& tr, int16_t cu);
void VlozVychoziV001(db::Transaction& tr);
