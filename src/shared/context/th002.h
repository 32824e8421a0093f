#pragma once
#include "shared/context/globaly.h"
// The login context: installation settings, firm identity, open year,
// workstation and logged-in user. One process-wide record read by every module.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include "platform/fixedtext.h"

// The settings key under which the last login (user, firm) is remembered.
inline const QString kKlicPrihlaseni = QStringLiteral("\\Software\\Korvantis\\Login");

struct TH002Rec {
    FixedText<30> ServerName;
    // Paths are kept whole, however long: a path cut short names another file.
    QString DBpathName;
    QString ServerPath;
    QString Sys_DBName;
    QString DataDBName;
    QString WrkDirName;
    int16_t QXRealOpen = 0;
    FixedText<20> SysPasword;
    FixedText<50> SMTP_host, SMTP_user;
    FixedText<20> SMTP_pasw;
    FixedText<50> SMTP_mail, SMTP_name;
    FixedText<5> SMTP_port;
    FixedText<30> SMTP_charset;
    FixedText<80> SMTP_dll;
    int16_t PrilohaFormat = 0;
    FixedText<80> FTP1_host;
    FixedText<30> FTP1_user, FTP1_pasw;
    FixedText<80> FTP1_dire;
    FixedText<80> FTP2_host;
    FixedText<30> FTP2_user, FTP2_pasw;
    FixedText<80> FTP2_dire;
    FixedText<20> TelU_host;
    int32_t TelU_port = 6543;
    FixedText<20> TelU_name, TelU_pasw;
    int16_t TelU_link = 1;
    FixedText<20> TelU_Tel1, TelU_Tel2;
    FixedText<40> TelU_Nazev, TelU_Misto;
    FixedText<10> TelU_ICO;
    QString TelU_Nazvy;
    FixedText<40> ZebraPrN1;
    int16_t KnihaFaCZ = 0, KnihaFaSKN = 0, KnihaFaSKP = 0;
    int16_t LanCisloPC = 1;
    QString CestaWord;
    int32_t CisloFirmy = 0;
    FixedText<40> Nazev, Jmeno;
    FixedText<30> Ulice, Misto;
    FixedText<6> PSC;   // "110 00" as it is written
    FixedText<30> Provoz;
    FixedText<8> ICO;
    FixedText<1> PlatceDPH, PeriodaKH;
    FixedText<15> DIC, DICSK;
    bool JU = false;
    bool Osvob = false;
    FixedText<1> ZaokDPH;
    FixedText<1> TypOrg;
    FixedText<20> Telefon1, Telefon2, Telefax;
    FixedText<200> ZapisOR1;
    FixedText<40> AdresaWWW;
    FixedText<50> AdresaEmail;
    FixedText<20> IDDS;
    FixedText<40> PodpisJmeno;
    FixedText<50> PodpisEmail;
    FixedText<20> PodpisTel;
    FixedText<80> Zastoupeni;
    FixedText<3> Mena;
    FixedText<4> KSym;
    float DPH1 = 0, DPH2 = 0, DPH3 = 0;
    FixedText<4> Rok;
    FixedText<4> Archiv;
    QDate DatumZapis;
    QDateTime DTimeZapis;
    QDateTime DatumTisku;
    QDate DatumKurzu;
    QDateTime DTimeKurzu;
    int16_t CU = -1;
    FixedText<30> Uzivatel;
    FixedText<40> TelefonU;
    FixedText<50> EmailU;
    FixedText<10> Heslo;
    FixedText<40> HesloF9;   // stored hash of the correction password, empty when none
    int16_t Kod = 0;
    int16_t KodProd = 0;
    FixedText<20> RoleU;
    FixedText<1> Stupen;
    FixedText<30> SeznamDP;
    int16_t UkazCeny = 0, ProdCeny = 0;
    int16_t ZadaniHesla = 0;
    FixedText<40> KlicUziv;
    int16_t Tablet = 0;
    int32_t LogoutTime = 0;
    int16_t LogoutUnit = 0;
    int16_t CisloFirmy2 = 0;
    int32_t BarvaPanelu = 0;
    int16_t TiskvDosPlus = 0;
    FixedText<2> Sys, Typ;
    int16_t Uzel = 0;
    FixedText<1> Typ_uzlu;
    FixedText<4> Tabulka1;
};


// Per-installation options; each is off unless set (INI key of the same name = 1).
// Adding an option is adding its line: the INI reader walks the list.
#define INSTALL_OPTIONS(X)                                                                              \
    X(PevneSazbyDPH) X(ZobrazitDochazku) X(ZobrazitDovolene) X(SkrytFirmyDp9) X(SkladoveDoplnky)        \
    X(ZaklFiltrJedenDen) X(StatistikaBezPrirazky)                                                       \
    /* stock, sales and invoicing */                                                                    \
    X(SezonniSlevy) X(JazykDleZeme) X(TextPredemDleZeme) X(Sklad2NaUzlu3) X(ParagonBezOdberatele)       \
    X(MailObrazekDleOZ) X(MailOdberatelSidlo) X(DodListDp81BezCen) X(VyberCastiDokladu)                 \
    X(BezPoznamkyPolozky) X(PoznamkaPolozkyMimoSP) X(PoznamkaPolozkyMimoProdej) X(StitekPneuZInfo8)     \
    X(ObjednavkaPolskyPL) X(SlevaZPuvodniCeny) X(ZakazkaMistoObjednavky) X(ParagonBezCislaASlevy)       \
    X(TextyIVA) X(UhradaFakturyDnes) X(RezervaceSkladUzlu) X(MazatDuplicitniRadek) X(TerminyDoHP21)     \
    X(SuplikEscP1) X(SkladDlePrefixuCisla) X(SpolecnyDotazDostupnosti) X(InfoMailyDleOZ)                \
    X(FakturyVychoziJazyk)                                                                              \
    /* stock overviews: tyres grouped by packaging unit for Intrastat; the partner's relation and the   \
       line's order symbol as the overviews' abbreviation and order */                                 \
    X(IntrastatPneu) X(VztahAVarSymbol)                                                                 \
    /* the sales overview's partner files instead of its print: the manufacturer's point-of-sale file,  \
       the order statistics, the customers' quarters; the purchase closing by item average prices */    \
    X(ExportProdejeVyrobci) X(ExportStatistikyZakazek) X(ExportProdejeOdberatelu) X(UzaverkaPrumCeny)   \
    /* the stock document book's order of a supplier's transport for a sale */                      \
    X(ObjednavkaDopravyDodavatele)                                                                      \
    /* the stock-movement window */                                                                    \
    X(ProdejPLN) X(ProdejHadic) X(RezervacePP) X(AutoProtidoklad) X(CenyVOMO) X(HledaniBezCeny)          \
    X(TextSlevyPLEUR) X(VyrovnaniMaleCastky) X(MinimalniFaktura) X(BezTextuPLN) X(EmailZPoznamky)     \
    X(RozdilneCeny) X(FakturyNaFTP)                                                                     \
    /* the material a production line needs summed per item whatever its warehouse */               \
    X(MaterialPodleCisla)                                                                               \
    /* the carriers' parcel files from issued invoices: PPL's products 14/13 for every invoice, Geis's \
       short layout as the default one */                                                               \
    X(PPLProdukty1314) X(GeisKratkyFormat)                                                              \
    /* the Shoptet invoice import: a transfer payment was paid in advance, the dealer code 99 */      \
    X(ShoptetPlacenoPredem)                                                                             \
    /* the stock cash journal: the issue notes of a dispensary read from its file */                  \
    X(VydejnaCSV)                                                                                       \
    /* goods reservations: the free quantity counts the cards of warehouses 1 to 3 only */             \
    X(VolneJenSklady1az3)                                                                               \
    /* items and stock cards */                                                                         \
    X(ObchodPneu) X(CenikyZahranici) X(ZmenyPolozekDoHP21) X(KopieBezCen) X(WebExportXML)               \
    X(EtiketyZebra) X(EtiketyPrikazy) X(PrirazkyDleNazvu) X(ParagonBezCiselPolozek)                     \
    /* customer orders */                                                                              \
    X(ObjFrontaZmen)                                                                                    \
    X(ObjWMS) X(ObjCeleKusy) X(ObjTextDodani) X(ObjImportEshop1) X(ObjPartnerXml)                       \
    /* "Export do CSV" of the orders writes the web customers' contacts */                              \
    X(ObjExportKontakty)                                                                                \
    /* supplier orders */                                                                              \
    X(NavrhZasob) X(ObjVRamcove)                                                                        \
    /* production: exploded rows numbered by the item's InfoA; the daily production's lines sorted by   \
       their items' volume */                                                                        \
    X(PoradiZInfoA) X(DenVyrobaPodleObjemu)                                                             \
    /* production: the day's material by the plan orders' lists (in their order, summed by item);      \
       warehouse 21 receives production at its average production cost */                           \
    X(MaterialPodlePlanu) X(VyrobniCenaSklad21)                                                         \
    /* payroll: the second set of health and social rates and what goes with it */                    \
    X(DruhaSadaSazeb)

#define INSTALL_OPTION_MEMBER(jmeno) bool jmeno = false;
struct InstallOptions {
    INSTALL_OPTIONS(INSTALL_OPTION_MEMBER)
    // Settings with values (INI keys of the same names); empty or 0 when not set.
    QString PneuFirmaICO;         // the firm (by its IČO) that shows the tyre layout under ObchodPneu
    QString UrlStavuObjednavky;   // the customer e-shop's order-status call
    QString EtiketaText, EtiketaDodavatele;
    QString PredponaFoto;         // put in front of the picture names made for the foreign price lists
    QString DpSoukromeZasilky;    // a delivery note's movement type sent as PPL's private parcels (14/13); empty = off
    int CisloVolby = 0;           // the installation's number: menu commands tagged with it are shown
    QString PolozkaVyrovnani;     // the item of VyrovnaniMaleCastky: a foreign-currency total below 1 with it becomes 0
    QString FirmaOsobnihoOdberu;  // the web orders' pick-up place: an order delivered to it is paid in cash
    // The dispensary of VydejnaCSV: the folder its files are offered from,
    // the warehouse its goods leave and the cost centre they are booked to.
    QString VydejnaSlozka;
    int VydejnaSklad = 201;
    QString VydejnaStred = QStringLiteral("17");
    // The manufacturer of ExportProdejeVyrobci: its name on the export box and
    // the distributor's account number with it, written on every row.
    QString VyrobceNazev;
    QString VyrobceUcetDistributora;
};
#undef INSTALL_OPTION_MEMBER

// The program version and the schema versions it expects. Defined in
// th002.cpp: a new upgrade script then rebuilds one file, not every file
// that includes this header.
extern const char* const VerzeProgramu;
extern const int VerzeDatDB;
extern const int VerzeSysDB;
