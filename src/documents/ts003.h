#pragma once
// The stock module's record of partner terms (`TS003`).
#include <QString>
#include <cstdint>
#include "platform/currency.h"
#include "platform/fixedtext.h"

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
