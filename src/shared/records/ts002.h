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

    // The fields copied from the columns of S002.
    static const std::vector<RecordField<TS002Rec>>& pole();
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
