#pragma once
#include "shared/context/globaly.h"
// The stock settings of this workstation held in memory: its row of S002
// (`TS002`), loaded by `TFormS01` after the firm's stock parameters; some of
// its columns override those parameters in `TS001`. Each field holds the
// column of the same name (compared without regard to case).
#include <QString>
#include <cstdint>
#include <vector>
#include "platform/currency.h"
#include "platform/fixedtext.h"
#include "shared/records/paramrow.h"
#include "shared/records/ts001.h"

// The columns of S002, one line each: the field's type and name, the column,
// its value in a new row and its load rule (PARAM_RECORD in paramrow.h).
#define TS002_SLOUPCE(F, C)                                                                                     \
    /* Search and issue switches and other defaults */                                                          \
    F(int16_t, HledejPolF3, "HLEDEJPOLF3", 1, Plain)                                                            \
    F(bool, VydejNul, "VYDEJNUL", "N", Plain)                                                                   \
    F(int16_t, Heslo_PZ, "HESLO_PZ", 0, Plain)                                                                  \
    F(QString, TextFA, "TEXTFA", None, Plain)                                                                   \
    /* Default books of the workstation (prefix Kniha) */                                                       \
    F(int16_t, KnihaSDok, "KNIHASDOK", 1, Plain)                                                                \
    F(int16_t, KnihaSVyd, "KNIHASVYD", 1, Plain)                                                                \
    F(int16_t, KnihaDodL, "KNIHADODL", 1, Plain)                                                                \
    F(int16_t, KnihaPohl, "KNIHAPOHL", 1, Plain)                                                                \
    F(int16_t, KnihaPohZ, "KNIHAPOHZ", 1, Plain)                                                                \
    F(int16_t, KnihaProd, "KNIHAPROD", 1, Plain)                                                                \
    F(int16_t, KnihaSPok, "KNIHASPOK", 1, Plain)                                                                \
    F(int16_t, KnihaUhrF, "KNIHAUHRF", 0, Plain)                                                                \
    F(int16_t, KnihaPObj, "KNIHAPOBJ", 1, Plain)                                                                \
    F(int16_t, KnihaVObj, "KNIHAVOBJ", 1, Plain)                                                                \
    F(int16_t, KnihaCNab, "KNIHACNAB", 1, Plain)                                                                \
    F(int16_t, KnihaCPop, "KNIHACPOP", 1, Plain)                                                                \
    F(int16_t, KnihaCenD, "KNIHACEND", 1, Plain)                                                                \
    F(int16_t, KnihaPokl, "KNIHAPOKL", 1, Plain)                                                                \
    F(int16_t, KnihaPrev, "KNIHAPREV", 1, Plain)                                                                \
    F(int16_t, KnihaRekl, "KNIHAREKL", 1, Plain)                                                                \
    F(int16_t, KnihaPron, "KNIHAPRON", 1, Plain)                                                                \
    F(int16_t, KnihaKomS, "KNIHAKOMS", 1, Plain)                                                                \
    F(int16_t, KnihaUcto, "KNIHAUCTO", 1, Plain)                                                                \
    F(int16_t, KnihaFVSK, "KNIHAFVSK", 1, Plain)                                                                \
    F(int16_t, KnihaZakS, "KNIHAZAKS", 1, Plain)                                                                \
    F(int16_t, KnihaPrec, "KNIHAPREC", 1, Plain)                                                                \
    F(int16_t, KnihaProd2, "KNIHAPROD2", 0, Plain)                                                              \
    /* Sales warehouses, payment forms and unpaid invoices */                                                   \
    F(QString, SkladProd2, "SKLADPROD2", "", Plain)                                                             \
    F(FixedText<1>, ForUhrH, "FORUHRH", "H", Plain)                                                             \
    F(FixedText<1>, ForUhrF, "FORUHRF", "F", Plain)                                                             \
    F(int16_t, NeuhrFa, "NEUHRFA", 1, Plain)                                                                    \
    F(int16_t, VyberSklad, "VYBERSKLAD", 0, Plain)                                                              \
    /* Lists of warehouses */                                                                                   \
    F(QString, SeznamSkladu, "SEZNAMSKLADU", "", Plain)                                                         \
    F(QString, SeznamSkladu2, "SEZNAMSKLADU2", "", Plain)                                                       \
    F(QString, SeznamSkladu3, "SEZNAMSKLADU3", "", Plain)                                                       \
    /* Barcodes and barcode scales */                                                                           \
    F(int16_t, CarKod1, "CARKOD1", 0, Plain)                                                                    \
    F(int16_t, PortTiskCK, "PORTTISKCK", 1, Plain)                                                              \
    F(FixedText<10>, CKVahaPref, "CKVAHAPREF", "", Plain)                                                       \
    F(int16_t, CKVahaPol1, "CKVAHAPOL1", 0, Plain)                                                              \
    F(int16_t, CKVahaPolX, "CKVAHAPOLX", 0, Plain)                                                              \
    F(int16_t, CKVahaMnoz1, "CKVAHAMNOZ1", 0, Plain)                                                            \
    F(int16_t, CKVahaMnozX, "CKVAHAMNOZX", 0, Plain)                                                            \
    /* Sales defaults: warehouse and document types */                                                          \
    F(int16_t, ProdSklad, "PRODSKLAD", 1, Plain)                                                                \
    F(FixedText<2>, ProdDp, "PRODDP", "56", Plain)                                                              \
    F(FixedText<2>, ProdDpPKar, "PRODDPPKAR", "56", Plain)                                                      \
    F(FixedText<2>, ProdDpDodL, "PRODDPDODL", "52", Plain)                                                      \
    F(FixedText<2>, ProdDpFakt, "PRODDPFAKT", "51", Plain)                                                      \
    /* Sales desk: payment forms, card terminal, discounts, customer display, cash drawer, receipt printer */   \
    F(FixedText<1>, PPForUhrKa, "PPFORUHRKA", "K", Plain)                                                       \
    F(FixedText<1>, PPForUhrDL, "PPFORUHRDL", "F", Plain)                                                       \
    F(FixedText<1>, PPForUhrFA, "PPFORUHRFA", "F", Plain)                                                       \
    F(FixedText<2>, PPPlatKar, "PPPLATKAR", "01", Plain)                                                        \
    F(int16_t, PPKnihaFa, "PPKNIHAFA", 1, Plain)                                                                \
    F(FixedText<1>, PPVyberNul, "PPVYBERNUL", "N", Plain)                                                       \
    F(FixedText<1>, PPAuto1ks, "PPAUTO1KS", "", Plain)                                                          \
    F(FixedText<1>, TypSlevy, "TYPSLEVY", "", Plain)                                                            \
    F(Currency, ProcSlevy, "PROCSLEVY", 0, Plain)                                                               \
    F(int16_t, TypProdPP, "TYPPRODPP", 1, Plain)                                                                \
    F(FixedText<50>, SeznamProd, "SEZNAMPROD", "", Plain)                                                       \
    F(FixedText<1>, PPkodCS, "PPKODCS", "", Plain)                                                              \
    F(int32_t, PPBaud, "PPBAUD", 1200, Plain)                                                                   \
    F(QString, PPTEXT1, "PPTEXT1", patickaParagonu(), Plain)                                                    \
    F(int16_t, Displej, "DISPLEJ", 0, Plain)                                                                    \
    F(int16_t, Suplik, "SUPLIK", 0, Plain)                                                                      \
    F(FixedText<10>, KodKasa, "KODKASA", "", Plain)                                                             \
    F(FixedText<10>, KodNuzky, "KODNUZKY", "", Plain)                                                           \
    F(int16_t, PPDotazTisk, "PPDOTAZTISK", 0, Plain)                                                            \
    F(int16_t, PPZalohaDL, "PPZALOHADL", 0, Plain)                                                              \
    F(int16_t, PPTermZpus, "PPTERMZPUS", None, Plain)                                                           \
    F(QString, PPTermHost, "PPTERMHOST", None, Plain)                                                           \
    F(QString, ParagonName, "PARAGONNAME", "EPSON TM-T70 Receipt", Plain)                                       \
    F(QString, ParagonFont, "PARAGONFONT", "FontA24", Plain)                                                    \
    F(int16_t, ParagonSize, "PARAGONSIZE", 9, Plain)                                                            \
    /* Display and codes */                                                                                     \
    F(int16_t, UkazVOceny, "UKAZVOCENY", 0, Plain)                                                              \
    F(FixedText<2>, KodNaz, "KODNAZ", None, Plain)                                                              \
    F(FixedText<3>, KodCen, "KODCEN", None, Plain)                                                              \
    /* Postage item and its method */                                                                           \
    F(QString, PostovnePol, "POSTOVNEPOL", None, Plain)                                                         \
    F(int16_t, PostovneZpus, "POSTOVNEZPUS", 0, Plain)                                                          \
    /* Columns of the new row that no field holds */                                                            \
    C("CU", TH002.LanCisloPC)                                                                                   \
    C("UZEL", 0)                                                                                                \
    C("TISKSKLDOK", 0)                                                                                          \
    C("TISKPREVDL", 1)                                                                                          \
    C("TISKPRODDL", 1)                                                                                          \
    C("TISKPRODFA", 1)                                                                                          \
    C("TISKPRODHO", 1)                                                                                          \
    C("TISKPOLPAR", 1)                                                                                          \
    C("ZAPCENA1", "1")                                                                                          \
    C("ZAPCENA2", "1")                                                                                          \
    C("ZPUSUHRF", "")

struct TS002Rec {
    // Set by the windows; no column of S002 holds them
    FixedText<2> KU;
    FixedText<10> DruhDod;
    // Default partner, mail and country
    QString NazevDO;
    QString MailAdr;
    QString Predmet;
    QString KodZeme;
    // Stock-card tab
    int16_t SKarZalozka = 0;
    TS002_SLOUPCE(PARAM_MEMBER, PARAM_NOTHING)

    PARAM_RECORD_FUNCTIONS(TS002Rec)
};

// The row a new workstation starts with (CU = `TH002.LanCisloPC`).
void NaplnS002(ParamRow& r);

// Copies the row into the record, also: trailing commas of the warehouse lists
// are removed and SeznamSkladu2 has its ranges expanded (RozvinSeznamSkladu);
// KodZeme is cleared; NazevDO, MailAdr, Predmet, SKarZalozka, KU and DruhDod
// are left alone.
void NaplnTS002(const ParamRow& row, TS002Rec& r);
// The workstation's overrides of the firm's stock settings held in its S002
// row: print forms above 0, PPKodProd and ObjPVnitro when not null. An empty
// SeznamSkladu2 turns an S011_Mistni of 2 into 1.
void PrevezmiPrepisyS002(const ParamRow& s002, const TS002Rec& ts002, TS001Rec& ts001);

// "1-3,7," -> "1,2,3,7"; "5..7" -> "5,6,7"; a range whose end is below its start
// adds nothing; text without "-" or ".." is returned as it is.
QString RozvinSeznamSkladu(const QString& seznam);
