/*
 * Describes the firm's stock parameters once, as the column list TS001_SLOUPCE, and builds the
 * in-memory record from it. The list is expanded here for the members of TS001Rec and again in
 * ts001.cpp for the record's description, so a column is added or changed in one place. A row
 * passes through NaplnTS001 into a record, and NastavSezonniSlevy then adds what depends on the
 * day. Beside this stand a workstation's window settings, with the functions that read and write
 * their short texts. OpravTextyVCislech works on the row instead of the record: it replaces texts
 * in number columns, so it has to run before a load that is to see the repaired values.
 */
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

// The columns of S001, one line each: the field's type and name, the column,
// its value in a new row and its load rule (PARAM_RECORD in paramrow.h).
#define TS001_SLOUPCE(F, C)                                                                                     \
    /* Stock period and year */                                                                                 \
    F(int16_t, Mes, "MES", 1, Plain)                                                                            \
    F(int16_t, Rok, "ROK", firmYear(2007), Plain)                                                               \
    F(QDate, Datum0101, "DATUM0101", QDate(firmYear(2007), 1, 1), Plain)                                        \
    F(QDate, Datum3112, "DATUM3112", QDate(firmYear(2007), 12, 31), Plain)                                      \
    /* General stock switches, currency rate and cash-desk closing */                                           \
    F(int16_t, Sync, "SYNC", 3, Plain)                                                                          \
    F(int16_t, ZapisPohybu, "ZAPISPOHYBU", 0, Plain)                                                            \
    F(int16_t, OpravyDok, "OPRAVYDOK", 0, Plain)                                                                \
    F(int16_t, OpravyCis, "OPRAVYCIS", 0, Plain)                                                                \
    F(Currency, KurzCM, "KURZCM", 0, Plain)                                                                     \
    F(FixedText<1>, UzavPokl, "UZAVPOKL", "0", Plain)                                                           \
    F(int16_t, UzavPokl3, "UZAVPOKL3", 0, Plain)                                                                \
    F(int16_t, UzavPoklKar, "UZAVPOKLKAR", 0, Plain)                                                            \
    F(int16_t, UzavPoklUcto, "UZAVPOKLUCTO", 0, Plain)                                                          \
    F(int16_t, OdvodTrzby, "ODVODTRZBY", 0, Plain)                                                              \
    /* Default supplier and mark-up */                                                                          \
    F(int32_t, Dod1, "DOD1", 0, Plain)                                                                          \
    F(Currency, ProcPrir, "PROCPRIR", 15, WholeNumber)                                                          \
    F(uint8_t, ZpusPrir, "ZPUSPRIR", 0, Plain)                                                                  \
    /* Decimals of quantities, prices and selling prices */                                                     \
    F(int16_t, PocDmMnoz, "POCDMMNOZ", 2, Plain)                                                                \
    F(int16_t, PocDmCena, "POCDMCENA", 2, Plain)                                                                \
    F(int16_t, PocDmPCena, "POCDMPCENA", 2, Plain)                                                              \
    /* The five selling prices: type, currency and label of each */                                             \
    F(int16_t, TypPCena1, "TYPPCENA1", 0, Plain)                                                                \
    F(int16_t, TypPCena2, "TYPPCENA2", 0, Plain)                                                                \
    F(int16_t, TypPCena3, "TYPPCENA3", 0, Plain)                                                                \
    F(int16_t, TypPCena4, "TYPPCENA4", 0, Plain)                                                                \
    F(int16_t, TypPCena5, "TYPPCENA5", 0, Plain)                                                                \
    F(FixedText<3>, MenaPCena1, "MENAPCENA1", "", Plain)                                                        \
    F(FixedText<3>, MenaPCena2, "MENAPCENA2", "", Plain)                                                        \
    F(FixedText<3>, MenaPCena3, "MENAPCENA3", "", Plain)                                                        \
    F(FixedText<3>, MenaPCena4, "MENAPCENA4", "", Plain)                                                        \
    F(FixedText<3>, MenaPCena5, "MENAPCENA5", "", Plain)                                                        \
    F(FixedText<20>, TextPCena1, "TEXTPCENA1", "", Plain)                                                       \
    F(FixedText<20>, TextPCena2, "TEXTPCENA2", "", Plain)                                                       \
    F(FixedText<20>, TextPCena3, "TEXTPCENA3", "", Plain)                                                       \
    F(FixedText<20>, TextPCena4, "TEXTPCENA4", "", Plain)                                                       \
    F(FixedText<20>, TextPCena5, "TEXTPCENA5", "", Plain)                                                       \
    /* Price-rounding thresholds */                                                                             \
    F(Currency, ZaokPC0, "ZAOKPC0", 500, Plain)                                                                 \
    F(Currency, ZaokPC1, "ZAOKPC1", 10, Plain)                                                                  \
    F(Currency, ZaokPC2, "ZAOKPC2", 1, Plain)                                                                   \
    /* Rounding of sales and invoice totals */                                                                  \
    F(int16_t, ZaProdH, "ZAPRODH", 0, Plain)                                                                    \
    F(int16_t, ZaProdK, "ZAPRODK", 0, Plain)                                                                    \
    F(int16_t, ZaFaCelKC, "ZAFACELKC", 0, Plain)                                                                \
    F(int16_t, ZaFaCelCM, "ZAFACELCM", 2, Plain)                                                                \
    F(int16_t, ZaokAut, "ZAOKAUT", 1, Plain)                                                                    \
    /* Sales, invoicing and display switches */                                                                 \
    F(int16_t, UhradaCMvKc, "UHRADACMVKC", 0, Plain)                                                            \
    F(int16_t, UhradaFVH, "UHRADAFVH", 0, Plain)                                                                \
    F(int16_t, ZobrCenaMJ, "ZOBRCENAMJ", 0, Plain)                                                              \
    F(int16_t, ZobrCenPor, "ZOBRCENPOR", 0, Plain)                                                              \
    F(int16_t, ZobrSlevaDC, "ZOBRSLEVADC", 0, Plain)                                                            \
    F(int16_t, KontrProdC, "KONTRPRODC", 0, Plain)                                                              \
    F(Currency, MinProcPri, "MINPROCPRI", 3, WholeNumber)                                                       \
    F(int16_t, KontrEAN13, "KONTREAN13", 0, Plain)                                                              \
    F(int16_t, ScitatPol, "SCITATPOL", 1, Plain)                                                                \
    F(int16_t, PotvrdZapis, "POTVRDZAPIS", 1, Plain)                                                            \
    F(int16_t, ZadaniTrzby, "ZADANITRZBY", 1, Plain)                                                            \
    F(int16_t, ZadaniTrzby2, "ZADANITRZBY2", 0, Plain)                                                          \
    F(int16_t, KontrUver, "KONTRUVER", 0, Plain)                                                                \
    F(int16_t, FaktDLPol, "FAKTDLPOL", 0, Plain)                                                                \
    F(int16_t, FaktDLUzel, "FAKTDLUZEL", 1, Plain)                                                              \
    F(QString, FaktDLDP, "FAKTDLDP", "", Plain)                                                                 \
    F(int16_t, NaplnTextFa, "NAPLNTEXTFA", 1, Plain)                                                            \
    F(int16_t, FirKarty, "FIRKARTY", 0, Plain)                                                                  \
    F(int16_t, ZakProdej, "ZAKPRODEJ", 0, Plain)                                                                \
    F(int16_t, TrasaProdej, "TRASAPRODEJ", 0, Plain)                                                            \
    F(int16_t, JmenoPrevzal, "JMENOPREVZAL", 0, Plain)                                                          \
    F(int16_t, PrevzitDp, "PREVZITDP", 0, Plain)                                                                \
    F(int16_t, NaplnitDodAdr, "NAPLNITDODADR", 0, Plain)                                                        \
    F(Currency, MinKcPar92, "MINKCPAR92", 0, Plain)                                                             \
    /* Price differences and their posting */                                                                   \
    F(int16_t, CenRozZp1, "CENROZZP1", 0, Plain)                                                                \
    F(QString, CenRozDp1, "CENROZDP1", "61", Plain)                                                             \
    F(QString, CenRozDp2, "CENROZDP2", "", Plain)                                                               \
    F(QString, CenRozNaz, "CENROZNAZ", "", Plain)                                                               \
    F(Currency, CenRozMin, "CENROZMIN", 0, Plain)                                                               \
    F(QString, CenRozStred, "CENROZSTRED", "", Plain)                                                           \
    F(QString, CenRozAnal, "CENROZANAL", "", Plain)                                                             \
    F(QString, CenRozVykon, "CENROZVYKON", "", Plain)                                                           \
    F(int64_t, CenRozZak, "CENROZZAK", 0, Plain)                                                                \
    /* Item numbers of special document lines (discount, payment, advance, tax documents, recycling) */         \
    F(QString, PolSlevaCelk, "POLSLEVACELK", "", Plain)                                                         \
    F(QString, PolUhradaSek, "POLUHRADASEK", "", Plain)                                                         \
    F(QString, PolZaloha1, "POLZALOHA1", "", Plain)                                                             \
    F(QString, PolDanDokPP1, "POLDANDOKPP1", None, Plain)                                                       \
    F(QString, PolDanDokPP2, "POLDANDOKPP2", None, Plain)                                                       \
    F(QString, PolDanDokPP3, "POLDANDOKPP3", None, Plain)                                                       \
    F(QString, PolRecPri, "POLRECPRI", None, Plain)                                                             \
    F(QString, PolAutPri, "POLAUTPRI", None, Plain)                                                             \
    /* Excise-tax rates and the tyre recycling rate per kilogram */                                             \
    F(Currency, SazbaSDL, "SAZBASDL", 0, Plain)                                                                 \
    F(Currency, SazbaSDV, "SAZBASDV", 0, Plain)                                                                 \
    F(Currency, SazbaSDC1, "SAZBASDC1", 0, Plain)                                                               \
    F(Currency, SazbaSDC2, "SAZBASDC2", 0, Plain)                                                               \
    F(Currency, SazbaSDC3, "SAZBASDC3", 0, Plain)                                                               \
    F(Currency, SazbaSDD, "SAZBASDD", 0, Plain)                                                                 \
    F(Currency, SazbaSDT, "SAZBASDT", 0, Plain)                                                                 \
    F(Currency, SazbaRPneuKg, "SAZBARPNEUKG", 0, Plain)                                                         \
    /* Sales-desk code */                                                                                       \
    F(int16_t, KodPP, "KODPP", 4, Plain)                                                                        \
    /* Sort orders of item lists and documents */                                                               \
    F(int16_t, TridPolCis, "TRIDPOLCIS", 0, Plain)                                                              \
    F(int16_t, TridPolNaz, "TRIDPOLNAZ", 1, Plain)                                                              \
    F(int16_t, TridPolPop, "TRIDPOLPOP", 1, Plain)                                                              \
    F(int16_t, TridPolCen, "TRIDPOLCEN", 1, Plain)                                                              \
    F(int16_t, TridPolCar, "TRIDPOLCAR", 1, Plain)                                                              \
    F(int16_t, TridFPolCis, "TRIDFPOLCIS", 0, Plain)                                                            \
    F(int16_t, TridFPolNaz, "TRIDFPOLNAZ", 0, Plain)                                                            \
    F(int16_t, TridFPolPop, "TRIDFPOLPOP", 2, Plain)                                                            \
    F(int16_t, TridSklad, "TRIDSKLAD", 1, Plain)                                                                \
    F(int16_t, TridPolDokl, "TRIDPOLDOKL", 0, Plain)                                                            \
    /* Defaults for new items */                                                                                \
    F(int16_t, ZpusPopis, "ZPUSPOPIS", 0, Plain)                                                                \
    F(int16_t, SkladNP, "SKLADNP", 1, Plain)                                                                    \
    F(FixedText<3>, ImplMJ, "IMPLMJ", "ks", Plain)                                                              \
    F(FixedText<2>, ImplSk, "IMPLSK", "30", Plain)                                                              \
    F(FixedText<1>, ImplTypD, "IMPLTYPD", "2", Plain)                                                           \
    /* Price switches */                                                                                        \
    F(int16_t, BeznaPCena, "BEZNAPCENA", 0, Plain)                                                              \
    F(int16_t, PCenaPohyby, "PCENAPOHYBY", 2, Plain)                                                            \
    F(int16_t, PCenaBal, "PCENABAL", 0, Plain)                                                                  \
    F(int16_t, PCenaBalZpus, "PCENABALZPUS", 0, Plain)                                                          \
    /* Automatic numbering */                                                                                   \
    F(int16_t, AutCisPrvni, "AUTCISPRVNI", 0, Plain)                                                            \
    F(int16_t, AutCisSirka, "AUTCISSIRKA", 0, Plain)                                                            \
    F(int16_t, AutCisZpus, "AUTCISZPUS", 1, Plain)                                                              \
    /* Item tree */                                                                                             \
    F(int16_t, StromZpusob, "STROMZPUSOB", 3, Plain)                                                            \
    F(FixedText<100>, StromUdaje, "STROMUDAJE", "", Plain)                                                      \
    /* Item photos */                                                                                           \
    F(int16_t, ZpusobFoto, "ZPUSOBFOTO", 0, Plain)                                                              \
    F(QString, SlozkaFoto, "SLOZKAFOTO", "", Plain)                                                             \
    F(int16_t, KartaFoto, "KARTAFOTO", 1, Plain)                                                                \
    /* Purchase switches */                                                                                     \
    F(int16_t, ZapisDodNA, "ZAPISDODNA", 1, Plain)                                                              \
    F(int16_t, ZapisCenNA, "ZAPISCENNA", 1, Plain)                                                              \
    F(Currency, KontrCenNA, "KONTRCENNA", 0, Plain)                                                             \
    F(int16_t, KorNakCM, "KORNAKCM", 0, Plain)                                                                  \
    F(int16_t, UkazAkciNak, "UKAZAKCINAK", 0, Plain)                                                            \
    /* Inventory */                                                                                             \
    F(int16_t, ZmenaPopisu, "ZMENAPOPISU", 0, Plain)                                                            \
    F(int16_t, InvUkazZust, "INVUKAZZUST", 1, Plain)                                                            \
    F(int16_t, InvNastZust, "INVNASTZUST", 1, Plain)                                                            \
    F(FixedText<2>, InvDp31, "INVDP31", "31", Plain)                                                            \
    F(FixedText<2>, InvDp71, "INVDP71", "71", Plain)                                                            \
    F(int16_t, InvTridPol, "INVTRIDPOL", 1, Plain)                                                              \
    /* Print switches of stock documents */                                                                     \
    F(int16_t, TiskSklDok, "TISKSKLDOK", 0, Plain)                                                              \
    F(int16_t, TiskPrevDL, "TISKPREVDL", 1, Plain)                                                              \
    F(int16_t, TiskProdDL, "TISKPRODDL", 1, Plain)                                                              \
    F(int16_t, TiskProdFa, "TISKPRODFA", 1, Plain)                                                              \
    F(int16_t, TiskProdHo, "TISKPRODHO", 1, Plain)                                                              \
    F(int16_t, TiskPolPar, "TISKPOLPAR", 1, Plain)                                                              \
    F(int16_t, TiskPoklUz, "TISKPOKLUZ", 0, Plain)                                                              \
    F(int16_t, TiskPoklKa, "TISKPOKLKA", 0, Plain)                                                              \
    F(int16_t, TiskPoklDD, "TISKPOKLDD", 0, Plain)                                                              \
    F(int16_t, TiskPVdok, "TISKPVDOK", 0, Plain)                                                                \
    F(int16_t, TiskPrijPo, "TISKPRIJPO", 0, Plain)                                                              \
    F(int16_t, TiskVydjPo, "TISKVYDJPO", 0, Plain)                                                              \
    F(int16_t, TiskDodlPo, "TISKDODLPO", 0, Plain)                                                              \
    F(int16_t, TiskFaktPo, "TISKFAKTPO", 0, Plain)                                                              \
    F(int16_t, TiskProdPo, "TISKPRODPO", 0, Plain)                                                              \
    F(int16_t, TiskPHotPo, "TISKPHOTPO", 0, Plain)                                                              \
    F(int16_t, TiskPKarPo, "TISKPKARPO", 2, Plain)                                                              \
    F(int16_t, TiskPDodPo, "TISKPDODPO", 2, Plain)                                                              \
    F(int16_t, TiskPFakPo, "TISKPFAKPO", 2, Plain)                                                              \
    F(int16_t, TiskCenPri, "TISKCENPRI", 0, Plain)                                                              \
    F(int16_t, TiskRezPri, "TISKREZPRI", 0, Plain)                                                              \
    F(int16_t, TiskVydPro, "TISKVYDPRO", 0, Plain)                                                              \
    F(int16_t, TiskPDproH, "TISKPDPROH", 0, Plain)                                                              \
    F(int16_t, TiskProLih, "TISKPROLIH", 0, Plain)                                                              \
    F(int16_t, TiskCeDodL, "TISKCEDODL", 0, Plain)                                                              \
    F(int16_t, TiskKcFaCM, "TISKKCFACM", 1, Plain)                                                              \
    F(int16_t, TiskAltP00, "TISKALTP00", 0, Plain)                                                              \
    F(int16_t, TiskAltP12, "TISKALTP12", 0, Plain)                                                              \
    F(int16_t, TiskPolFa1, "TISKPOLFA1", 0, Plain)                                                              \
    F(int16_t, TiskFaMail, "TISKFAMAIL", 0, Plain)                                                              \
    F(int16_t, TiskFaMailD, "TISKFAMAILD", 0, Plain)                                                            \
    F(int16_t, TiskOznaceni, "TISKOZNACENI", 0, Plain)                                                          \
    F(int16_t, TiskPoznPolD, "TISKPOZNPOLD", 1, Plain)                                                          \
    F(int16_t, TiskPolZal, "TISKPOLZAL", 0, Plain)                                                              \
    /* Invoice upload and a document prefix */                                                                  \
    F(int16_t, ZapisFaFTP, "ZAPISFAFTP", 0, Plain)                                                              \
    F(FixedText<4>, PrefixPH, "PREFIXPH", "PH", Plain)                                                          \
    /* PDF signing */                                                                                           \
    F(int16_t, PodpisPDF, "PODPISPDF", 0, Plain)                                                                \
    F(int16_t, PodpisNaz, "PODPISNAZ", 0, Plain)                                                                \
    F(FixedText<80>, PodpisPrg, "PODPISPRG", "", Plain)                                                         \
    /* Day ranges and local scope of lists */                                                                   \
    F(int16_t, S021_PocDnu, "S021_POCDNU", 0, Plain)                                                            \
    F(int16_t, S021_Mistni, "S021_MISTNI", 1, Plain)                                                            \
    F(int16_t, S011_PocDnu, "S011_POCDNU", 360, Plain)                                                          \
    F(int16_t, S011_PocDnuNA, "S011_POCDNUNA", 360, Plain)                                                      \
    F(int16_t, S011_Mistni, "S011_MISTNI", 1, Plain)                                                            \
    /* Sales desk */                                                                                            \
    F(int16_t, PPKodProd, "PPKODPROD", 0, Plain)                                                                \
    F(int16_t, PPMincovka, "PPMINCOVKA", 0, Plain)                                                              \
    /* Other sales switches */                                                                                  \
    F(int16_t, NaplnDPCena, "NAPLNDPCENA", 0, Plain)                                                            \
    F(int16_t, UkazCenaJedn, "UKAZCENAJEDN", 0, Plain)                                                          \
    F(int16_t, UkazPos, "UKAZPOS", 0, Plain)                                                                    \
    F(int16_t, VzdalSklad, "VZDALSKLAD", 0, Plain)                                                              \
    F(int16_t, JinySklad, "JINYSKLAD", 0, Plain)                                                                \
    F(int16_t, DuplicitaPol, "DUPLICITAPOL", 0, Plain)                                                          \
    F(int16_t, ZpusRecPri, "ZPUSRECPRI", 0, Plain)                                                              \
    F(int16_t, ZpusAltMJ, "ZPUSALTMJ", 0, Plain)                                                                \
    /* Orders received (prefix ObjP) */                                                                         \
    F(int16_t, ObjPTiskCen, "OBJPTISKCEN", 0, Plain)                                                            \
    F(int16_t, ObjPPCena, "OBJPPCENA", 0, Plain)                                                                \
    F(int16_t, ObjPTridPol, "OBJPTRIDPOL", 0, Plain)                                                            \
    F(int16_t, ObjPMistoDod, "OBJPMISTODOD", 0, Plain)                                                          \
    F(int16_t, ObjPKnihaZF, "OBJPKNIHAZF", 0, Plain)                                                            \
    F(int16_t, ObjPOdbCis, "OBJPODBCIS", 0, Plain)                                                              \
    F(int16_t, ObjPKontRez, "OBJPKONTREZ", 0, Plain)                                                            \
    F(int16_t, ObjPVyriz, "OBJPVYRIZ", 0, Plain)                                                                \
    F(int16_t, ObjPVnitro, "OBJPVNITRO", 0, Plain)                                                              \
    F(int16_t, ObjPZpusFakt, "OBJPZPUSFAKT", 0, Plain)                                                          \
    F(QString, ObjPDpFakt, "OBJPDPFAKT", "51", Plain)                                                           \
    F(QString, ObjPSklady, "OBJPSKLADY", "", Plain)                                                             \
    F(int16_t, ObjPMistni, "OBJPMISTNI", 0, Plain)                                                              \
    F(int16_t, ObjPPokryti, "OBJPPOKRYTI", 1, Plain)                                                            \
    F(int16_t, ObjPCastPokryti, "OBJPCASTPOKRYTI", 0, Plain)                                                    \
    F(int16_t, ObjPAltPolR, "OBJPALTPOLR", 0, Plain)                                                            \
    F(int16_t, ObjPAltMJ, "OBJPALTMJ", 0, Plain)                                                                \
    F(int16_t, ObjPTiskPotvrz, "OBJPTISKPOTVRZ", 0, Plain)                                                      \
    /* Orders issued (prefix ObjV) */                                                                           \
    F(int16_t, ObjVTiskPol, "OBJVTISKPOL", 2, Plain)                                                            \
    F(int16_t, ObjVTiskCen, "OBJVTISKCEN", 1, Plain)                                                            \
    F(int16_t, ObjVTridPol, "OBJVTRIDPOL", 0, Plain)                                                            \
    F(int16_t, ObjVMistoDod, "OBJVMISTODOD", 0, Plain)                                                          \
    F(int16_t, ObjVCarKod, "OBJVCARKOD", 0, Plain)                                                              \
    F(int16_t, ObjVVyber, "OBJVVYBER", 1, Plain)                                                                \
    F(int16_t, ObjVVyriz, "OBJVVYRIZ", 0, Plain)                                                                \
    F(int16_t, ObjVRozdel, "OBJVROZDEL", 0, Plain)                                                              \
    F(int16_t, ObjVDnypo, "OBJVDNYPO", 30, Plain)                                                               \
    F(int16_t, ObjVStavPol, "OBJVSTAVPOL", 0, Plain)                                                            \
    F(int16_t, ObjVPocDnu, "OBJVPOCDNU", 30, Plain)                                                             \
    F(int16_t, ObjVZapisZak, "OBJVZAPISZAK", 0, Plain)                                                          \
    F(QString, ObjVText, "OBJVTEXT", "", Plain)                                                                 \
    /* Default report variants of orders, delivery notes and invoices */                                        \
    F(QString, ObjPVar01, "OBJPVAR01", "", Plain)                                                               \
    F(QString, ObjVVar01, "OBJVVAR01", "", Plain)                                                               \
    F(QString, DodLVar01, "DODLVAR01", "", Plain)                                                               \
    F(QString, FaktVar01, "FAKTVAR01", "", Plain)                                                               \
    /* Quotations (prefix CNab) */                                                                              \
    F(int16_t, CNabPCena, "CNABPCENA", 1, Plain)                                                                \
    F(int16_t, CNabTisk, "CNABTISK", 1, Plain)                                                                  \
    F(int16_t, CNabTridPol, "CNABTRIDPOL", 0, Plain)                                                            \
    F(QString, CNabText, "CNABTEXT", "", Plain)                                                                 \
    /* Price types of orders, quotations and inquiries */                                                       \
    F(FixedText<4>, PObjCeny, "POBJCENY", "0000", Plain)                                                        \
    F(FixedText<4>, VObjCeny, "VOBJCENY", "0000", Plain)                                                        \
    F(FixedText<4>, CNabCeny, "CNABCENY", "0000", Plain)                                                        \
    F(FixedText<4>, CPopCeny, "CPOPCENY", "0000", Plain)                                                        \
    /* Complaints, rentals and consignment */                                                                   \
    F(int16_t, SkladRekl, "SKLADREKL", 1, Plain)                                                                \
    F(QString, ReklZpusVyr, "REKLZPUSVYR", "Oprava,Výměna,Vrácení peněz", Plain)                                \
    F(int16_t, SkladPron, "SKLADPRON", 1, Plain)                                                                \
    F(int16_t, SkladZap, "SKLADZAP", 1, Plain)                                                                  \
    F(int16_t, PronUhrNaj, "PRONUHRNAJ", 1, Plain)                                                              \
    F(int16_t, PronSaz3Typ, "PRONSAZ3TYP", 1, Plain)                                                            \
    F(int16_t, PronTypCDen, "PRONTYPCDEN", 1, Plain)                                                            \
    F(int16_t, PronTypCHod, "PRONTYPCHOD", 1, Plain)                                                            \
    F(int16_t, PronTypCPau, "PRONTYPCPAU", 1, Plain)                                                            \
    F(int16_t, PronTypCVik, "PRONTYPCVIK", 1, Plain)                                                            \
    F(int16_t, PronTypCTyd, "PRONTYPCTYD", 1, Plain)                                                            \
    F(int16_t, PronTypCSez, "PRONTYPCSEZ", 1, Plain)                                                            \
    F(Currency, KomisProc, "KOMISPROC", 30, WholeNumber)                                                        \
    /* Posting of stock documents */                                                                            \
    F(int16_t, ZpusCisUcDok, "ZPUSCISUCDOK", 0, Plain)                                                          \
    F(int16_t, ZpusUctStred, "ZPUSUCTSTRED", 1, Plain)                                                          \
    F(int16_t, ZpusUctAnal, "ZPUSUCTANAL", 1, Plain)                                                            \
    F(int16_t, ZpusUctVykon, "ZPUSUCTVYKON", 1, Plain)                                                          \
    F(int16_t, ZpusUctZak, "ZPUSUCTZAK", 1, Plain)                                                              \
    F(FixedText<6>, UcetPlatKar, "UCETPLATKAR", "261000", Plain)                                                \
    /* Price coefficients and margin limits */                                                                  \
    F(Currency, KoefVOL, "KOEFVOL", 1, Plain)                                                                   \
    F(Currency, KoefVOZ, "KOEFVOZ", 1, Plain)                                                                   \
    F(Currency, KoefVON, "KOEFVON", 1, Plain)                                                                   \
    F(Currency, KoefMOL, "KOEFMOL", 1, Plain)                                                                   \
    F(Currency, KoefMOZ, "KOEFMOZ", 1, Plain)                                                                   \
    F(Currency, KoefMON, "KOEFMON", 1, Plain)                                                                   \
    F(Currency, KoefEXC, "KOEFEXC", 1, Plain)                                                                   \
    F(Currency, EprocVO, "EPROCVO", 1, Plain)                                                                   \
    F(Currency, EprocMO, "EPROCMO", 1, Plain)                                                                   \
    F(Currency, MinMarzeV, "MINMARZEV", 0, Plain)                                                               \
    F(Currency, MinMarzeM, "MINMARZEM", 0, Plain)                                                               \
    F(Currency, MaxMarzeV, "MAXMARZEV", 0, Plain)                                                               \
    F(Currency, MaxMarzeM, "MAXMARZEM", 0, Plain)                                                               \
    F(Currency, MinMarzeNaV, "MINMARZENAV", 0, Plain)                                                           \
    F(Currency, MinMarzeNaM, "MINMARZENAM", 0, Plain)                                                           \
    F(Currency, MaxMarzeNaV, "MAXMARZENAV", 0, Plain)                                                           \
    F(Currency, MaxMarzeNaM, "MAXMARZENAM", 0, Plain)                                                           \
    F(Currency, MinMarzeDiV, "MINMARZEDIV", 0, Plain)                                                           \
    F(Currency, MinMarzeDiM, "MINMARZEDIM", 0, Plain)                                                           \
    F(Currency, MaxMarzeDiV, "MAXMARZEDIV", 0, Plain)                                                           \
    F(Currency, MaxMarzeDiM, "MAXMARZEDIM", 0, Plain)                                                           \
    /* Labels of ten information fields */                                                                      \
    F(FixedText<20>, TextInfo1, "TEXTINFO1", "INFO1", Plain)                                                    \
    F(FixedText<20>, TextInfo2, "TEXTINFO2", "INFO2", Plain)                                                    \
    F(FixedText<20>, TextInfo3, "TEXTINFO3", "INFO3", Plain)                                                    \
    F(FixedText<20>, TextInfo4, "TEXTINFO4", "INFO4", Plain)                                                    \
    F(FixedText<20>, TextInfo5, "TEXTINFO5", "INFO5", Plain)                                                    \
    F(FixedText<20>, TextInfo6, "TEXTINFO6", "INFO6", Plain)                                                    \
    F(FixedText<20>, TextInfo7, "TEXTINFO7", "INFO7", Plain)                                                    \
    F(FixedText<20>, TextInfo8, "TEXTINFO8", "INFO8", Plain)                                                    \
    F(FixedText<20>, TextInfo9, "TEXTINFO9", "INFO9", Plain)                                                    \
    F(FixedText<20>, TextInfoA, "TEXTINFOA", "INFOA", Plain)                                                    \
    /* Templates of item name and description */                                                                \
    F(QString, VytvorNazev, "VYTVORNAZEV", "", Plain)                                                           \
    F(QString, VytvorPopis, "VYTVORPOPIS", "", Plain)                                                           \
    /* Document deletion and folders */                                                                         \
    F(int16_t, VymazDok, "VYMAZDOK", 0, Plain)                                                                  \
    F(QString, CestaDok, "CESTADOK", "", Plain)                                                                 \
    F(QString, CestaCen, "CESTACEN", "", Plain)                                                                 \
    /* Columns of the new row that no field holds */                                                            \
    C("KOMISPOLV", "")                                                                                          \
    C("KNIHA_PD", 0)

// The record has two sorts of members. Those expanded from TS001_SLOUPCE mirror columns of the
// row; those written out by hand have no column and are worked out by the program. NaplnTS001 sets
// Obdobi, TiskProdHo1 and both discounts on each load, but not MistniSklady, whose content
// outlives a reload. Because corrections are made while loading, a field can differ from the
// stored column: a TridSklad of 7 in the row is 1 here. A record that has not been loaded does not
// yet keep the ranges NaplnTS001 ensures.
struct TS001Rec {
    // Stock period and year
    int32_t Obdobi = 0;
    // NaplnTS001 copies TiskProdHo here once that field has been brought into 1..99, so a stored 0
    // or 120 gives 1 in both. It is a copy made at load time: a later change of TiskProdHo in the
    // record does not reach it, which lets code change the one and still find the firm's value in
    // the other. Before the first load it is 0, which is no valid form number.
    int16_t TiskProdHo1 = 0;
    // Seasonal discounts
    Currency SlevaLetni;
    // Both discounts are percentages that depend on the day, not on the row. NaplnTS001 sets them
    // to 0 and NastavSezonniSlevy raises them to 5 inside their seasons, without ever lowering
    // them. The order is therefore load first, then set the season; the other way round the load
    // would wipe the discounts. On 10 March both are 5, on 20 March after a fresh load only this
    // one is, and on 1 December neither.
    Currency SlevaZimni;
    // Local warehouses
    QString MistniSklady;
    // The F lines of the list go through PARAM_MEMBER and become members; the C lines go through
    // PARAM_NOTHING and leave no trace in the record. KOMISPOLV and KNIHA_PD are such lines: they
    // have a value for a new row, but code that needs them must ask the row. The order of the
    // lines is also the order of the members. A new F line needs a type that suits the column,
    // since the same line feeds the member here and the description made by PARAM_RECORD in
    // ts001.cpp.
    TS001_SLOUPCE(PARAM_MEMBER, PARAM_NOTHING)

    PARAM_RECORD_FUNCTIONS(TS001Rec)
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

// A folder ending in exactly one separator of this platform (an empty one is
// the separator alone).
QString CestaSJednimOddelovacem(QString cesta);

// The seasonal discounts of tyre sellers on the day `dnes` (month * 100 + day):
// from 1.2. to 15.3. the summer one is 5 %, from 1.3. to 15.10. the winter one.
void NastavSezonniSlevy(TS001Rec& r, const QDate& dnes);

// The price levels whose prices include VAT: "8,9" with "n," put in front for
// each level n of 1..5 of type 1 ("5,2,8,9" for levels 2 and 5).
QString SeznamTypuCenSDPH(const TS001Rec& r);

// The values a workstation keeps with the stock parameters (per-user values
// under the workstation's number): opening of the stock movement and cash
// sale windows at start with their order, and the font sizes of both windows.
struct HodnotyPracovisteS {
    // Read by CtiOtevreni from the first character of the stored text. Only a capital "A" in the
    // very first place counts: "N3", "a3", " A3" and an empty text all give false. The starting
    // value false therefore equals what a workstation with nothing stored gets.
    bool otevritPohyb = false;   // POHZAOPEN
    // Kept apart from the tick: "N3" reads as not ticked with order 3, and TextOtevreni writes
    // "N3" again, so unticking a window does not lose its order. 0 stands for no order and is left
    // out of the text. Values from 1 to 99 come back unchanged; a three-digit order is written
    // whole, yet only its first two digits are read.
    int poradiPohyb = 0;
    // Has the same text form as the stock movement window, but a stored value of its own, so the
    // two windows can be ticked independently of each other. Each needs its own call of
    // CtiOtevreni and of TextOtevreni, with the tick and the order that belong together.
    bool otevritProdej = false;  // POKPAOPEN
    // Nothing in this type compares the two orders, so both windows may carry the same one. Text
    // that is no number, such as "Axy", and a negative one, such as "A-5", are read as 0, the same
    // as no order at all.
    int poradiProdej = 0;
    // The starting 10 is the same number VelikostPisma falls back to, so a window whose size was
    // never stored looks the same as one with an unusable stored size. If one of the two is
    // changed, the other has to follow.
    int pismoPohyb1 = 10, pismoPohyb2 = 10;    // POHZFSIZE1, POHZFSIZE2
    // These are plain numbers that the type does not check. The range 8 to 20 holds only for sizes
    // that came through VelikostPisma: "20" stays 20, while "21", "7" and "12.5" become 10. A size
    // set directly is kept as given, and falls back to 10 at the next reading if it lies outside
    // the range.
    int pismoProdej1 = 10, pismoProdej2 = 10;  // POKPFSIZE1, POKPFSIZE2
    // Compares every member in the order of declaration, and a member added later joins the
    // comparison by itself. It also gives the != operator. What is compared are the values read,
    // not the stored texts: a missing font size and a stored "30" both read as 10 and so count as
    // equal, which means that equality here does not prove that the stored texts are the same.
    bool operator==(const HodnotyPracovisteS&) const = default;
};
// A stored font size; below 8, above 20 or none gives 10.
int VelikostPisma(const QString& text);
// "A12": ticked, order 12; the order is the 2nd and 3rd character, 0 when none.
void CtiOtevreni(const QString& text, bool& otevrit, int& poradi);
// "A" or "N", followed by the order when it is above 0.
QString TextOtevreni(bool otevrit, int poradi);

// A number column of the record holding a text that is no number (a column
// of an older database typed as text, or a text typed into the edit row):
// a number text becomes the number, any other the column's value of the new
// row (`vychozi`), or null when the new row does not name it. Gives the
// columns replaced by their default.
template <class R>
QStringList OpravTextyVCislech(ParamRow& row, void (*vychozi)(ParamRow&))
{
    // Collects only the columns whose text was lost. A text that could be turned into a number
    // changes the row as well but is not listed, so an empty list does not mean that the row is
    // unchanged. With "12,5" in an amount column and "abc" in another, both columns are written
    // and only the second one is named.
    QStringList nahrazene;
    // The source of the default values. It is a row of its own because filling in the defaults
    // would otherwise overwrite the columns of the real row that are in order. It stays empty
    // until the first column needs a default.
    ParamRow nova;
    // Remembers that the defaults were filled in, so that vychozi runs at most once per call
    // however many columns fail, and not at all when every text can be converted. The flag belongs
    // to this call, so the next call takes fresh defaults, for instance those of another firm
    // year.
    bool novaHotova = false;
    // Goes by the record's fields, not by the row's columns, because the kind that decides about
    // the conversion is known only for a field. Columns that the record does not describe are left
    // alone, whatever they hold. R must offer pole() as a static function giving RecordField<R>
    // entries, as TS001Rec does for copyRow in NaplnTS001.
    for (const RecordField<R>& f : R::pole()) {
        // Skips the kinds for which a text is no error or for which no number is wanted. A date
        // column holding a text thus passes through unchanged and is not reported. Every kind not
        // named here counts as a number below, so a new kind of field that is not numeric has to
        // be added to this test, or its texts would be replaced by defaults.
        if (f.kind == FieldKind::Text || f.kind == FieldKind::Flag || f.kind == FieldKind::Date) continue;
        // The raw variant is read instead of a typed getter, because the question is which type
        // the row holds at the moment; a getter that converts would hide the difference between 12
        // and "12".
        const QVariant v = row.value(f.column);
        // Leaves a column without a value as it is, since null is a legal state and not a bad
        // text, and passes over values that are numbers already. A second run over a repaired row
        // therefore finds nothing to do in the columns that now hold numbers. A text of blanks
        // only is still a text: it passes this test, fails the conversion and is replaced by the
        // default.
        if (!v.isValid() || v.typeId() != QMetaType::QString) continue;
        // Blanks around the number do not count, so the padded content of a fixed-width text
        // column, such as "12   ", is still read as 12. Only the local copy is trimmed; the row
        // changes when a value is set.
        QString t = v.toString().trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        // Declared anew for each column, so a result from the previous field cannot leak into this
        // one. All three branches below ask it first, and a text that is no number falls through
        // all of them to the default.
        bool ok = false;
        // One conversion serves as the test for every numeric kind, and d itself is stored only
        // for Real and, made whole, for the integer kinds. The exponent form is accepted too:
        // "1e3" gives 1000.
        const double d = t.toDouble(&ok);
        // The kind is tested here and the outcome of the parsing only inside, which matters for
        // the else branches: an amount that Currency cannot read skips both of them and gets the
        // default, and is never stored as a floating or a whole number.
        if (ok && f.kind == FieldKind::Money) {
            // Reads the text again instead of converting d, so that a decimal amount does not pass
            // through binary floating point, where a value such as 0.1 has no exact form. The
            // point put in above is what the parser sees here as well.
            if (const auto c = Currency::parse(t)) {
                // Stores a Currency, so the column afterwards holds an amount and no longer a
                // text.
                row.set(f.column, *c);
                // Each successful branch leaves the round here. Without that the code at the end
                // of the loop would replace the number just written by the default and report the
                // column as lost.
                continue;
            }
        } else if (ok && f.kind == FieldKind::Real) {
            // A Real column takes the double as it is, with its fraction: "0,75" is stored as
            // 0.75. This branch stands before the whole-number test, which would send such a value
            // to the default.
            row.set(f.column, d);
            // The column was converted and not replaced, so it must not reach the list of lost
            // texts.
            continue;
        } else if (ok && d == double(qlonglong(d))) {
            // The remaining kinds hold whole numbers. The condition turns d into an integer and
            // back and accepts it only if nothing changed: "12,0" gives 12 and is stored, while
            // "12,5" gives 12 against 12.5 and goes on to the default. A fraction is thus never
            // cut off silently; the column appears in the returned list instead.
            row.set(f.column, qlonglong(d));
            // From here on only texts without a usable number continue: no number at all, an
            // amount that did not parse, or a fraction in a whole-number column.
            continue;
        }
        // The defaults are prepared only now, at the first column that needs one, as a row is
        // normally in order and the work would be wasted.
        if (!novaHotova) {
            // Starts from a copy, so that nova has the shape of the row being repaired before
            // vychozi fills it. The copy also brings along the row's present values, the bad text
            // among them, so nova may not be read as a set of defaults until vychozi has run.
            nova = row;
            // Runs on the copy and never on row itself, where it would reset parameters that the
            // firm has set and that are in order. NaplnS001 has the signature expected here and
            // fits TS001Rec; another record needs the function that fills its own new row, since
            // the columns are looked up by name.
            vychozi(nova);
            // Set after vychozi has returned. Later failing columns then read from the same nova,
            // and the repairs made to row in the meantime do not matter to it, as it supplies only
            // the columns that failed.
            novaHotova = true;
        }
        // isNamed is asked before the value is taken, because nova began as a copy of row and its
        // value for a column without a default need not be a default. Such a column becomes null,
        // given as an empty QVariant. With NaplnS001, "abc" in PROCPRIR becomes 15 and in
        // POCDMMNOZ it becomes 2, the values of their lines in TS001_SLOUPCE.
        row.set(f.column, nova.isNamed(f.column) ? nova.value(f.column) : QVariant());
        // The column is listed also when it ended as null, since its text is gone in either case.
        // The list holds the column's name, not the old text, so a caller that wants to show what
        // was replaced has to keep the row's earlier values itself.
        nahrazene << f.column;
    }
    // The names stand in the order of the record's fields. The changes were made in the row passed
    // in and nothing is stored by this function, so a caller that wants to keep the repaired
    // values has to write the row itself, also when the list is empty.
    return nahrazene;
}
