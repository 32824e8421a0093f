/*
 * Holds the accounting parameters as two records whose fields, new-row values and load rules come
 * from one column list per table. The lists are macros with two arguments, F for a column that has
 * a field and C for one that has none; the structs expand them into members, and tu001.cpp expands
 * them again through PARAM_RECORD. NaplnU001 and NaplnU002 give a new row its starting values,
 * while NaplnTU001 and NaplnTU002 carry a row into a record. Several starting values read TH002,
 * so the login context has to be filled before a new row is made.
 */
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

// The columns of U001, one line each: the field's type and name, the column,
// its value in a new row and its load rule (PARAM_RECORD in paramrow.h).
#define TU001_SLOUPCE(F, C)                                                                                     \
    /* Current accounting period */                                                                             \
    F(int16_t, Mes, "MES", 1, Plain)                                                                            \
    F(int16_t, Rok, "ROK", firmYear(2007), Plain)                                                               \
    /* General posting settings */                                                                              \
    F(FixedText<1>, UctOpis, "UCTOPIS", "1", Plain)                                                             \
    F(FixedText<1>, UctPriMes, "UCTPRIMES", "1", Plain)                                                         \
    F(int16_t, KnihaU1, "KNIHAU1", 1, Plain)                                                                    \
    F(int16_t, KnihaU2, "KNIHAU2", 1, Plain)                                                                    \
    F(int16_t, KnihaU3, "KNIHAU3", 1, Plain)                                                                    \
    F(int16_t, U1ObdUct, "U1OBDUCT", 1, Plain)                                                                  \
    F(int16_t, UctStred, "UCTSTRED", 1, Plain)                                                                  \
    F(int16_t, UctAnal, "UCTANAL", 1, Plain)                                                                    \
    F(int16_t, UctVykon, "UCTVYKON", 1, Plain)                                                                  \
    F(int16_t, UctZak, "UCTZAK", 1, Plain)                                                                      \
    F(FixedText<6>, PomUcet, "POMUCET", "395000", Plain)                                                        \
    F(int16_t, ZpusKR1, "ZPUSKR1", 1, Plain)                                                                    \
    F(FixedText<6>, UcetKR1, "UCETKR1", "563000", Plain)                                                        \
    F(FixedText<6>, UcetKR2, "UCETKR2", "663000", Plain)                                                        \
    F(int16_t, KurzBV, "KURZBV", 1, Plain)                                                                      \
    F(FixedText<6>, UcetPopUhr, "UCETPOPUHR", "568000", Plain)                                                  \
    /* Single-entry bookkeeping (prefix JU) */                                                                  \
    F(int16_t, JURozuctDP, "JUROZUCTDP", 0, Plain)                                                              \
    F(int16_t, JURozuctDPH, "JUROZUCTDPH", 0, Plain)                                                            \
    F(int16_t, JUZaokRoz, "JUZAOKROZ", 0, Plain)                                                                \
    F(FixedText<2>, JUDPuhrFVU, "JUDPUHRFVU", "15", Plain)                                                      \
    F(FixedText<2>, JUDPuhrFVS, "JUDPUHRFVS", "11", Plain)                                                      \
    F(FixedText<2>, JUDPzbozi, "JUDPZBOZI", "11", Plain)                                                        \
    F(FixedText<2>, JUDPsluzby, "JUDPSLUZBY", "15", Plain)                                                      \
    F(int16_t, JUObdUct, "JUOBDUCT", 1, Plain)                                                                  \
    F(int16_t, JUPoznUhrF, "JUPOZNUHRF", 1, Plain)                                                              \
    /* Received invoices (prefix FP): default book, payment form, posting switches, rounding accounts and */    \
    /* analytic keys, approval switches, VAT accounts by rate */                                                \
    F(int16_t, FPKniha, "FPKNIHA", 1, Plain)                                                                    \
    F(FixedText<1>, FPFUhr, "FPFUHR", "P", Plain)                                                               \
    F(FixedText<1>, FPStred, "FPSTRED", "", Plain)                                                              \
    F(int16_t, FPUctPoZap, "FPUCTPOZAP", TH002.JU ? 0 : 1, Plain)                                               \
    F(int16_t, FPDatUct, "FPDATUCT", 2, Plain)                                                                  \
    F(int16_t, FPObdUct, "FPOBDUCT", 2, Plain)                                                                  \
    F(FixedText<6>, FPUcet, "FPUCET", "321000", Plain)                                                          \
    F(FixedText<6>, FPUcetZaok, "FPUCETZAOK", "548000", Plain)                                                  \
    F(FixedText<4>, FPStredZaok, "FPSTREDZAOK", "", Plain)                                                      \
    F(FixedText<4>, FPAnalZaok, "FPANALZAOK", "", Plain)                                                        \
    F(FixedText<4>, FPVykonZaok, "FPVYKONZAOK", "", Plain)                                                      \
    F(int64_t, FPZakZaok, "FPZAKZAOK", "0", NumberText)                                                         \
    F(FixedText<6>, FPUcetBD, "FPUCETBD", "131000", Plain)                                                      \
    F(FixedText<6>, FPUcetBD0, "FPUCETBD0", "131000", Plain)                                                    \
    F(FixedText<6>, FPUcetND, "FPUCETND", "314000", Plain)                                                      \
    F(int16_t, FPZpus321, "FPZPUS321", 0, Plain)                                                                \
    F(int16_t, FPZpusZauc, "FPZPUSZAUC", 0, Plain)                                                              \
    F(int16_t, FPTextZauct, "FPTEXTZAUCT", 1, Plain)                                                            \
    F(int16_t, FPTiskUcDok, "FPTISKUCDOK", 1, Plain)                                                            \
    F(int16_t, FPTiskLikvL, "FPTISKLIKVL", 0, Plain)                                                            \
    F(int16_t, FPPocDnu, "FPPOCDNU", 180, Plain)                                                                \
    F(int16_t, FPZapisDP, "FPZAPISDP", 1, Plain)                                                                \
    F(int16_t, FPZapisMnoz, "FPZAPISMNOZ", 0, Plain)                                                            \
    F(int16_t, FPSchvalZp, "FPSCHVALZP", 0, Plain)                                                              \
    F(int16_t, FPSchvalV1, "FPSCHVALV1", 0, Plain)                                                              \
    F(int16_t, FPSchvalV2, "FPSCHVALV2", 0, Plain)                                                              \
    F(FixedText<6>, FPUcetDPHR1, "FPUCETDPHR1", "385015", Plain)                                                \
    F(FixedText<6>, FPUcetDPHR2, "FPUCETDPHR2", "385021", Plain)                                                \
    F(FixedText<6>, FPUcetDPHR3, "FPUCETDPHR3", "385010", Plain)                                                \
    /* Issued invoices (prefix FV): default books, payment forms, rounding, posting switches, accounts and */   \
    /* analytic keys, export switch */                                                                          \
    F(int16_t, FVKniha, "FVKNIHA", 1, Plain)                                                                    \
    F(int16_t, FVKnihaNaj, "FVKNIHANAJ", 1, Plain)                                                              \
    F(FixedText<1>, FVFUhr, "FVFUHR", "F", Plain)                                                               \
    F(FixedText<1>, FVFUhrNaj, "FVFUHRNAJ", "F", Plain)                                                         \
    F(FixedText<1>, FVStred, "FVSTRED", "", Plain)                                                              \
    F(FixedText<1>, FVZak, "FVZAK", "", Plain)                                                                  \
    F(int16_t, FVZaokr, "FVZAOKR", 0, Plain)                                                                    \
    F(int16_t, FVZapisCelk, "FVZAPISCELK", 0, Plain)                                                            \
    F(QString, FVText, "FVTEXT", "", Plain)                                                                     \
    F(int16_t, FVUctPoZap, "FVUCTPOZAP", TH002.JU ? 0 : 1, Plain)                                               \
    F(int16_t, FVDatUct, "FVDATUCT", 2, Plain)                                                                  \
    F(int16_t, FVObdUct, "FVOBDUCT", 2, Plain)                                                                  \
    F(FixedText<6>, FVUcet, "FVUCET", "311000", Plain)                                                          \
    F(FixedText<6>, FVUcetZaok, "FVUCETZAOK", "648000", Plain)                                                  \
    F(FixedText<4>, FVStredZaok, "FVSTREDZAOK", "", Plain)                                                      \
    F(FixedText<4>, FVAnalZaok, "FVANALZAOK", "", Plain)                                                        \
    F(FixedText<4>, FVVykonZaok, "FVVYKONZAOK", "", Plain)                                                      \
    F(int64_t, FVZakZaok, "FVZAKZAOK", "0", NumberText)                                                         \
    F(FixedText<6>, FVUcetBD, "FVUCETBD", "602000", Plain)                                                      \
    F(FixedText<6>, FVUcetBD0, "FVUCETBD0", "604000", Plain)                                                    \
    F(FixedText<6>, FVUcetND, "FVUCETND", "324000", Plain)                                                      \
    F(int16_t, FVZpus311, "FVZPUS311", 0, Plain)                                                                \
    F(int16_t, FVZpusZauc, "FVZPUSZAUC", 0, Plain)                                                              \
    F(int16_t, FVTextZauct, "FVTEXTZAUCT", 1, Plain)                                                            \
    F(int16_t, FVTiskUcDok, "FVTISKUCDOK", 1, Plain)                                                            \
    F(int16_t, FVPocDnu, "FVPOCDNU", 60, Plain)                                                                 \
    F(int16_t, FVZapisDP, "FVZAPISDP", 1, Plain)                                                                \
    F(int16_t, FVZapisSlevy, "FVZAPISSLEVY", 0, Plain)                                                          \
    F(int16_t, FVUhradaH, "FVUHRADAH", 0, Plain)                                                                \
    F(int16_t, FVExportXML, "FVEXPORTXML", None, Plain)                                                         \
    /* Cash documents (prefix PK) */                                                                            \
    F(int16_t, PKKniha, "PKKNIHA", 1, Plain)                                                                    \
    F(FixedText<1>, PKZapisPol, "PKZAPISPOL", TH002.JU ? QStringLiteral("2") : QStringLiteral("0"), Plain)      \
    F(int16_t, PKZapisStr, "PKZAPISSTR", 1, Plain)                                                              \
    F(int16_t, PKZapisZak, "PKZAPISZAK", 1, Plain)                                                              \
    F(int16_t, PKNulPopis, "PKNULPOPIS", 0, Plain)                                                              \
    F(int16_t, PKUctPoZap, "PKUCTPOZAP", TH002.JU ? 0 : 1, Plain)                                               \
    F(FixedText<1>, PKUctPol, "PKUCTPOL", "0", Plain)                                                           \
    F(int16_t, PKUcObdobi, "PKUCOBDOBI", 1, Plain)                                                              \
    F(int16_t, PKZaokDok, "PKZAOKDOK", 1, Plain)                                                                \
    F(FixedText<1>, PKTiskPDPo, "PKTISKPDPO", "A", Plain)                                                       \
    F(FixedText<1>, PKTiskVDPo, "PKTISKVDPO", "A", Plain)                                                       \
    F(FixedText<1>, PKTiskPD, "PKTISKPD", "2", Plain)                                                           \
    F(FixedText<1>, PKTiskVD, "PKTISKVD", "2", Plain)                                                           \
    F(FixedText<1>, PKTiskPV1, "PKTISKPV1", "A", Plain)                                                         \
    F(FixedText<1>, PKPrenUct, "PKPRENUCT", "0", Plain)                                                         \
    F(FixedText<1>, PKPrenSkl, "PKPRENSKL", "0", Plain)                                                         \
    /* Bank statements (prefix Ba): payroll constant symbol and account, overpayment and underpayment */        \
    /* limits, pairing and text switches */                                                                     \
    F(FixedText<4>, BaMzdyKSym, "BAMZDYKSYM", "0138", Plain)                                                    \
    F(FixedText<6>, BaMzdyUcet, "BAMZDYUCET", "331000", Plain)                                                  \
    F(Currency, BaPohPrepl, "BAPOHPREPL", 0, Plain)                                                             \
    F(Currency, BaPohNedopl, "BAPOHNEDOPL", 0, Plain)                                                           \
    F(int16_t, BaFVParUhr, "BAFVPARUHR", 0, Plain)                                                              \
    F(int16_t, BaFVParDal, "BAFVPARDAL", 0, Plain)                                                              \
    F(int16_t, BaFPTextUhr, "BAFPTEXTUHR", 0, Plain)                                                            \
    F(int16_t, BaFVTextUhr, "BAFVTEXTUHR", 0, Plain)                                                            \
    F(int16_t, BaTextOstatni, "BATEXTOSTATNI", 0, Plain)                                                        \
    F(int16_t, BaPredkontace, "BAPREDKONTACE", 0, Plain)                                                        \
    F(int16_t, BaNazevPUctu, "BANAZEVPUCTU", 0, Plain)                                                          \
    F(int16_t, BaZapisUhrad, "BAZAPISUHRAD", 0, Plain)                                                          \
    /* Payment orders (prefix PR/Pr) */                                                                         \
    F(FixedText<40>, PRNazevZn, "PRNAZEVZN", "Znacky-", Plain)                                                  \
    F(FixedText<80>, PRCestaZn, "PRCESTAZN", Path(programFolder() + TH002.WrkDirName.trimmed() + QLatin1Char('/')), Plain) \
    F(int16_t, PRKnihaT, "PRKNIHAT", 1, Plain)                                                                  \
    F(int16_t, PRKnihaZ, "PRKNIHAZ", 1, Plain)                                                                  \
    F(FixedText<3>, PRPlatTitul, "PRPLATTITUL", "120", Plain)                                                   \
    F(FixedText<1>, PRZuctPopl, "PRZUCTPOPL", "0", Plain)                                                       \
    F(FixedText<40>, PrUcelPlatby, "PRUCELPLATBY", "platba faktury", Plain)                                     \
    F(int16_t, PrTridFa, "PRTRIDFA", 0, Plain)                                                                  \
    /* Other switch */                                                                                          \
    F(FixedText<1>, NulBP1, "NULBP1", "1", Plain)                                                               \
    /* Financial statements (prefix UcVyk) */                                                                   \
    F(FixedText<80>, UcVykUcty, "UCVYKUCTY", "343", Plain)                                                      \
    F(FixedText<80>, UcVykForma, "UCVYKFORMA", "", Plain)                                                       \
    F(FixedText<80>, UcVykPredmet, "UCVYKPREDMET", "", Plain)                                                   \
    F(FixedText<40>, UcVykOsobaU, "UCVYKOSOBAU", "", Plain)                                                     \
    F(FixedText<40>, UcVykOsobaZ, "UCVYKOSOBAZ", "", Plain)                                                     \
    F(FixedText<1>, UcVykRozsah, "UCVYKROZSAH", "A", Plain)                                                     \
    F(int16_t, UcVykKorRoz, "UCVYKKORROZ", TH002.TypOrg.trimmed() == QLatin1String("2") ? 105 : 129, Plain)     \
    F(int16_t, UcVykKorVys, "UCVYKKORVYS", 6, Plain)                                                            \
    /* Classes and result names used by the statements */                                                       \
    F(FixedText<1>, TridaN, "TRIDAN", "5", Plain)                                                               \
    F(FixedText<1>, TridaV, "TRIDAV", "6", Plain)                                                               \
    F(FixedText<15>, VyslNazev1, "VYSLNAZEV1", "Provozní", Plain)                                               \
    F(FixedText<15>, VyslNazev2, "VYSLNAZEV2", "Finanční", Plain)                                               \
    F(FixedText<15>, VyslNazev3, "VYSLNAZEV3", "Mimořádný", Plain)                                              \
    /* Closing accounts */                                                                                      \
    F(FixedText<6>, UcetZZ, "UCETZZ", "710000", Plain)                                                          \
    F(FixedText<6>, UcetPR, "UCETPR", "701000", Plain)                                                          \
    F(FixedText<6>, UcetKR, "UCETKR", "702000", Plain)                                                          \
    F(FixedText<6>, UcetDan, "UCETDAN", "341000", Plain)                                                        \
    F(FixedText<6>, UcetHVVR, "UCETHVVR", "431000", Plain)                                                      \
    /* Category of the accounting unit and income-tax rate */                                                   \
    F(FixedText<1>, KatUcJednotky, "KATUCJEDNOTKY", "M", Plain)                                                 \
    F(Currency, SazbaDP, "SAZBADP", TH002.JU ? 15 : (firmYear(2007) >= 2024 ? 21 : 19), Plain)                   \
    /* Tax office and filing codes */                                                                           \
    F(FixedText<30>, KrajFU, "KRAJFU", "", Plain)                                                               \
    F(FixedText<30>, MestoFU, "MESTOFU", "", Plain)                                                             \
    F(FixedText<3>, KodFU, "KODFU", "", Plain)                                                                  \
    F(FixedText<4>, KodUzPrac, "KODUZPRAC", "", Plain)                                                          \
    F(FixedText<3>, KodZdObd, "KODZDOBD", "", Plain)                                                            \
    /* Identification of the taxpayer for electronic filings: person kind, names of a legal or natural */       \
    /* person, address, activities */                                                                           \
    F(FixedText<1>, OsobaIdent, "OSOBAIDENT", None, Plain)                                                      \
    F(FixedText<40>, NazevPO1, "NAZEVPO1", "", Plain)                                                           \
    F(FixedText<40>, NazevPO2, "NAZEVPO2", "", Plain)                                                           \
    F(FixedText<20>, NazevPO3, "NAZEVPO3", "", Plain)                                                           \
    F(FixedText<15>, JmenoFO, "JMENOFO", "", Plain)                                                             \
    F(FixedText<30>, PrijmFO, "PRIJMFO", "", Plain)                                                             \
    F(FixedText<4>, TitulFO, "TITULFO", "", Plain)                                                              \
    F(FixedText<30>, Ulice, "ULICE", "", Plain)                                                                 \
    F(FixedText<10>, CPop, "CPOP", "", Plain)                                                                   \
    F(FixedText<10>, COri, "CORI", "", Plain)                                                                   \
    F(FixedText<40>, Kraj, "KRAJ", "", Plain)                                                                   \
    F(FixedText<30>, Stat, "STAT", "", Plain)                                                                   \
    F(FixedText<50>, Cinnost1, "CINNOST1", "", Plain)                                                           \
    F(FixedText<50>, Cinnost2, "CINNOST2", "", Plain)                                                           \
    F(FixedText<6>, OKEC, "OKEC", "", Plain)                                                                    \
    /* Representative for filings (prefix Zast_) */                                                             \
    F(FixedText<1>, Zast_Typ, "ZAST_TYP", "", Plain)                                                            \
    F(FixedText<2>, Zast_Kod, "ZAST_KOD", "", Plain)                                                            \
    F(FixedText<40>, Zast_Jmeno, "ZAST_JMENO", "", Plain)                                                       \
    F(FixedText<40>, Zast_Prijm, "ZAST_PRIJM", "", Plain)                                                       \
    F(FixedText<10>, Zast_DatNar, "ZAST_DATNAR", None, DateText)                                                \
    F(FixedText<40>, Zast_Nazev, "ZAST_NAZEV", "", Plain)                                                       \
    F(FixedText<10>, Zast_IC, "ZAST_IC", "", Plain)                                                             \
    F(FixedText<30>, Zast_EvCislo, "ZAST_EVCISLO", "", Plain)                                                   \
    /* Person signing for a legal person */                                                                     \
    F(FixedText<15>, JmenoPO, "JMENOPO", "", Plain)                                                             \
    F(FixedText<30>, PrijmPO, "PRIJMPO", "", Plain)                                                             \
    F(FixedText<40>, Postaveni, "POSTAVENI", "", Plain)                                                         \
    /* Person who compiled the filing (prefix Sest_) */                                                         \
    F(FixedText<20>, Sest_Jmeno, "SEST_JMENO", "", Plain)                                                       \
    F(FixedText<20>, Sest_Prijm, "SEST_PRIJM", "", Plain)                                                       \
    F(FixedText<20>, Sest_Tel, "SEST_TEL", "", Plain)                                                           \
    /* VAT coefficient and VAT-type codes */                                                                    \
    F(Currency, DPH_Koef, "DPH_KOEF", 100, Plain)                                                               \
    F(FixedText<3>, AUDPH3, "AUDPH3", "", Plain)                                                                \
    F(FixedText<3>, AUDPH2, "AUDPH2", "21", Plain)                                                              \
    F(FixedText<3>, AUDPH1, "AUDPH1", "15", Plain)                                                              \
    /* Place designation */                                                                                     \
    F(FixedText<40>, OznacMista, "OZNACMISTA", "", Plain)                                                       \
    /* Reminders and acknowledgement of debt: days, texts */                                                    \
    F(int32_t, UpomSplat, "UPOMSPLAT", 14, Plain)                                                               \
    F(FixedText<30>, UpomTextPrvni, "UPOMTEXTPRVNI", "První upomínka", Plain)                                   \
    F(QString, Upominka1, "UPOMINKA1", "", Plain)                                                               \
    F(QString, Upominka2, "UPOMINKA2", "", Plain)                                                               \
    F(QString, Upominka3, "UPOMINKA3", "", Plain)                                                               \
    F(int16_t, UznaniDen, "UZNANIDEN", 20, Plain)                                                               \
    F(QString, UznaniText1, "UZNANITEXT1", "", Plain)                                                           \
    F(QString, UznaniText2, "UZNANITEXT2", "", Plain)                                                           \
    /* Overheads of stock jobs (prefix SRezie) */                                                               \
    F(int16_t, SRezieZpus, "SREZIEZPUS", 1, Plain)                                                              \
    F(int64_t, SRezieZakR1, "SREZIEZAKR1", "901", NumberText)                                                   \
    F(int64_t, SRezieZakR2, "SREZIEZAKR2", "909", NumberText)                                                   \
    F(FixedText<6>, SRezieUcetRM, "SREZIEUCETRM", "599501", Plain)                                              \
    F(FixedText<6>, SRezieUcetRD, "SREZIEUCETRD", "699501", Plain)                                              \
    F(int64_t, SRezieZakV1, "SREZIEZAKV1", "1000", NumberText)                                                  \
    F(int64_t, SRezieZakV2, "SREZIEZAKV2", "999999", NumberText)                                                \
    F(FixedText<6>, SRezieUcetV1, "SREZIEUCETV1", "601000", Plain)                                              \
    F(FixedText<6>, SRezieUcetV2, "SREZIEUCETV2", "604999", Plain)                                              \
    /* Overheads of labour (prefix MRezie) */                                                                   \
    F(int16_t, MRezieZpus, "MREZIEZPUS", 1, Plain)                                                              \
    F(FixedText<6>, MRezieUcetN1, "MREZIEUCETN1", "520000", Plain)                                              \
    F(FixedText<6>, MRezieUcetN2, "MREZIEUCETN2", "527999", Plain)                                              \
    F(FixedText<6>, MRezieUcetRM, "MREZIEUCETRM", "599521", Plain)                                              \
    F(FixedText<6>, MRezieUcetRD, "MREZIEUCETRD", "699521", Plain)                                              \
    F(int64_t, MRezieZakV1, "MREZIEZAKV1", "1000", NumberText)                                                  \
    F(int64_t, MRezieZakV2, "MREZIEZAKV2", "999999", NumberText)                                                \
    F(FixedText<6>, MRezieUcetV1, "MREZIEUCETV1", "601000", Plain)                                              \
    F(FixedText<6>, MRezieUcetV2, "MREZIEUCETV2", "604999", Plain)                                              \
    /* Columns of the new row that no field holds */                                                            \
    C("KOMISETEXT1", "")                                                                                        \
    C("KOMISETEXT2", "")                                                                                        \
    C("KOMISETEXT3", "")

// Obdobi is the one data member without a column in U001. NaplnTU001 computes it, so it is 0 until
// the first load, and code that changes Rok or Mes in the record has to set it again or the two
// will disagree. It puts year and month into one number that sorts by time: Rok 2023 with Mes 12
// gives 202312, and Rok 2024 with Mes 1 gives 202401, which compares as later. Such values are
// above 32767, the limit of int16_t, so the field is wider than the two it is built from.
struct TU001Rec {
    // Current accounting period
    int32_t Obdobi = 0;
    // C lines produce no member, so KOMISETEXT1 to KOMISETEXT3 get a value in a new row but cannot
    // be read through the record. Some starting values are chosen from TH002: with JU set,
    // FPUctPoZap, FVUctPoZap and PKUctPoZap start at 0, PKZapisPol at "2" and SazbaDP at 15;
    // without it they start at 1, "0" and 21 for the firm year 2024, or 19 for 2023. The int64_t
    // fields use the NumberText rule and have text as their starting value, such as "901", because
    // their columns are read as text; a new field of that kind needs both.
    TU001_SLOUPCE(PARAM_MEMBER, PARAM_NOTHING)

    PARAM_RECORD_FUNCTIONS(TU001Rec)
};

// The columns of U002, one line each: the field's type and name, the column,
// its value in a new row and its load rule (PARAM_RECORD in paramrow.h).
#define TU002_SLOUPCE(F, C)                                                                                     \
    /* Default books and invoice print of the workstation */                                                    \
    F(int16_t, FPKniha, "FPKNIHA", None, Plain)                                                                 \
    F(int16_t, FVKniha, "FVKNIHA", None, Plain)                                                                 \
    F(int16_t, FVTiskFa, "FVTISKFA", 1, Plain)                                                                  \
    F(int16_t, PKKniha, "PKKNIHA", None, Plain)                                                                 \
    /* EET registration of cash sales on the workstation: mode, which documents are registered, checks, */      \
    /* premises and cash-register identifiers, start date */                                                    \
    F(int16_t, EET_Rezim, "EET_REZIM", None, Plain)                                                             \
    F(int16_t, EET_ZapisPP, "EET_ZAPISPP", None, Plain)                                                         \
    F(int16_t, EET_ZapisPH, "EET_ZAPISPH", None, Plain)                                                         \
    F(int16_t, EET_ZapisPK, "EET_ZAPISPK", None, Plain)                                                         \
    F(int16_t, EET_Kontrola1, "EET_KONTROLA1", None, Plain)                                                     \
    F(int16_t, EET_Kontrola2, "EET_KONTROLA2", None, Plain)                                                     \
    F(QString, EET_IDprov, "EET_IDPROV", None, Plain)                                                           \
    F(QString, EET_IDpokl, "EET_IDPOKL", None, Plain)                                                           \
    F(QDate, EET_DatumOd, "EET_DATUMOD", None, Plain)                                                           \
    /* Web browser choice */                                                                                    \
    F(int16_t, Web_Prohlizec, "WEB_PROHLIZEC", 0, Plain)                                                        \
    /* Columns of the new row that no field holds */                                                            \
    C("CU", TH002.LanCisloPC)

// FPKniha, FVKniha and PKKniha exist here and in TU001Rec under the same names. In the U001 list
// they start at 1, in this one they have None in place of a starting value, and neither load
// function merges the two records. Code that wants a default book therefore has to say which
// record it reads, and has to allow for a workstation that has not set its own. The same holds for
// the EET fields, which also have None, while FVTiskFa starts at 1 and Web_Prohlizec at 0.
struct TU002Rec {
    // CU is a C line, so the workstation number is written into a new row from TH002.LanCisloPC
    // but gets no member: the record itself does not tell which workstation it belongs to. A
    // column added to the list as an F line gets its member here and its starting value and load
    // rule through PARAM_RECORD, with no change to NaplnTU002. EET_DatumOd is a QDate, which has
    // an invalid state of its own, so check isValid before comparing it with another date.
    TU002_SLOUPCE(PARAM_MEMBER, PARAM_NOTHING)

    PARAM_RECORD_FUNCTIONS(TU002Rec)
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
// A plain column copy with nothing computed afterwards, unlike NaplnTU001. If TU002Rec ever gets a
// member that is not a column, it has to be set here after the copy, or it would keep its old
// value when another row is loaded into the same record.
void NaplnTU002(const ParamRow& row, TU002Rec& r);
