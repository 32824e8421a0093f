#pragma once
#include "shared/context/globaly.h"
// The stock parameters of the firm held in memory: the row of S001 (`TS001`),
// loaded by `TFormS01` at start-up and after a change of firm; the stock,
// sales and invoicing windows and several shared routines read it. Each field
// holds the column of the same name (compared without regard to case).
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>
#include "platform/currency.h"
#include "platform/fixedtext.h"
#include "shared/records/paramrow.h"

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
    Currency KurzCM;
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
    Currency MinKcPar92;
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

    // The fields copied from the columns of S001.
    static const std::vector<RecordField<TS001Rec>>& pole();
};

// The row a new firm starts with; the year and the year's first and last day
// are the firm's (`TH002.Rok`, 2007 when it is no number).
void NaplnS001(ParamRow& r);

// Copies the row into the record, with the load rules of the stock
// parameters: Obdobi = Rok * 100 + Mes; an empty first and last day of the
// year become 1.1. and 31.12. of the firm year; ProcPrir, MinProcPri and
// KomisProc are whole percent; the document and price-list folders end with
// exactly one "/"; ZaokPC0 of 0 loads as 500 and ZaokPC1 of 0 or less as 10;
// print forms of delivery notes, invoices and cash sales outside 1..99 load as
// 1 (TiskProdHo1 keeps the firm's cash-sale form); TridSklad outside 1..2 as 1;
// price coefficients of 0 as 1; the seasonal discounts start at 0; MistniSklady
// is left alone.
// Gives true when ZaokPC1 was replaced, so that the caller stores 10 back in S001.
bool NaplnTS001(const ParamRow& row, TS001Rec& r);
