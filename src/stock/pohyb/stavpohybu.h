#pragma once
// What the stock-movement window and its service share about the document
// being edited: the work mode and the fields an opener sets, the partner and
// movement-type terms, and the loaded document's values kept to compare with
// at the write ("puv…").
//
// Contract of the window (the openers set these before StartZprac):
//   DruhZap    work mode: 1 new entry, 2 correction of OprDoklad, 4 order
//              invoicing (CisFaObj, idRez, seznObj), 5 material consumption of
//              OprDoklad, 6 material issue after a write, 7/8 complaint transfer
//              and return (CisReklam), 9 transfer to the invoicing warehouse,
//              10 corrective tax document of OprDoklad (f2opravnyDD), 11 job
//              invoicing (cisFaZak, typZak), 12 counter-document of OprDoklad
//              (oprDokDp2), 21/22 copy of OprDoklad with the same / the opposite
//              sign. The start turns 21 and 22 into 1 once the copy is loaded.
//   S003       terms of the movement type and partner: Typ, TypCeny, TypCenyP,
//              DodList, DanDokl from SC02 of the head's movement type, the
//              partner's terms, the VAT type and the document's rates DPH1
//              (reduced), DPH2 (basic), DPH3 (second reduced).
// The memory tables (S091 head … S099, RP01, HS03, U161) are in pametokna.h.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>
#include "books/sluzbaknihy.h"
#include "documents/ts003.h"
#include "stock/doklady/plneniobjednavek.h"
#include "stock/pohyb/dokladpf.h"
#include "stock/pohyb/seznamvyrobku.h"
#include "platform/currency.h"

namespace stock::pohyb {

// Work modes.
enum RezimPohybu : int {
    RezimZapis = 1,
    RezimOprava = 2,
    RezimFakturaceObjednavky = 4,
    RezimSpotreba = 5,
    RezimVydejkaMaterialu = 6,
    RezimPrevodkaReklamace = 7,
    RezimNavratkaReklamace = 8,
    RezimPrevodkaFakturace = 9,
    RezimOpravnyDD = 10,
    RezimFakturaceZakazky = 11,
    RezimProtidoklad = 12,
    RezimKopiePlus = 21,
    RezimKopieMinus = 22,
};

// The mode writes a new document (every mode but the correction).
bool ZapisRezimu(int druhZap);
// The mode works on something that exists: the correction window's modes.
bool RezimOpravy(int druhZap);

// The item picker's state: how the next search looks and what the last one found.
struct StavVyberu {
    int f3 = 0;               // search mode: 0 number, 1 name, 2 description, 3 price, 8 barcode,
                              // 9 exact number, 11 hose items, 12 production numbers, 15 packaging
                              // balance, 21 consignment goods
    int f4 = 0;               // sort: 0 number, 1 name, 2 description, 3 price with VAT
    QString sortPolFName;     // the picker field sorted by
    bool sortPolAsc = true;
    QString carKod;           // a barcode the lines grid hands over
    bool nalezenaFP = false;  // an exact number search found an invoicing item
    bool f3_9 = false;        // the lines grid moved the source away from stock cards
    bool upravNazev = false;  // name editing is on
    int ukazPolx = 0;         // 2: the picker grid was the last grid entered
    int prodejRez = 0;        // reset by every search
};

// What the write of a document reads and leaves behind: the values the
// write command gathers before the first attempt (so that no question is
// asked inside a transaction, nor again on a later attempt) and what the
// writer reports back to the command's follow-up.
struct StavZapisu {
    // ---- the writer (zapisdokladu.cpp)
    bool chybaZapis = false;  // the writer refused the document and has told the user
    QString ukazTxt;          // a text to show once the document is written
    QStringList hlaseniPoZapisu;   // what the writer made, told once the document is committed
    QString seznamZmen;       // changes and errors for the change log
    // What the write command hands the writer (gathered before the first attempt).
    QString zmena1;           // the document log's text
    QString Memo1, Memo2;     // the head's two note texts
    int kodProd = 0;          // seller
    int kodVydal = 0;         // issuing person
    int kodPrijal = 0;        // receiving person
    QString jmenoPrijal;
    bool zapisCenNak = true;  // purchase prices go into the items and the cards
    bool checkBoxRecPri = false;   // the fee summary rows asked for
    bool opravnyDD = false;   // "Opravný daň.doklad" ticked: the invoice is a corrective tax document
    bool tiskDD = false;      // printed as a tax document
    bool balik = false;       // goes as a parcel
    QString novePol;          // ",ITEM,ITEM," items created during the entry
    QString nazevSkladu;      // the source warehouse's name shown in the head
    // What the writer leaves for the follow-up.
    bool douctNV = false;     // an issue line takes back goods of kind 1 or 2
    int64_t prev_Dp = 0;      // the receiving half of a written transfer
    QString prev_Nazev;
    QString prev_seznam;      // one line per transferred item
    int prev_zeSkladu = 0, prev_naSklad = 0;
    // The order lines as read before the first attempt and the answers of
    // the completion questions (plneniobjednavek.h).
    doklady::PlanPlneni plneni;
    // (the writer's fields go above this line)

    // ---- cash-desk entries (pokladnizapisy.cpp)
    int64_t cisDokUhr = 0;    // cash document of an invoice payment
    int64_t cisDokAko = 0;    // cash document of a cash advance
    // (the cash-desk entries' fields go above this line)

    // ---- the EET registration (kontrolazapisu.cpp decides, forms21_zapsat.cpp sends)
    bool registrovatEET = false;   // the written cash receipt goes to EET
    // (the EET registration's fields go above this line)

    // ---- the write command (forms21_zapsat.cpp, zapispokusy.cpp)
    int pokus = 0;            // the attempt under way, 1 to 10
    // The answers gathered before the first attempt, kept for every attempt
    // (with the writer's kodProd, zapisCenNak, tiskDD, balik and zmena1).
    QString jmenoProd;        // the seller's name (the user's when none asked)
    QString typDPHDruhu;      // the VAT type preset by the movement type (SC02)
    QString dp2, typDp2;      // the counter movement type and its kind
    int sklad = 0, pSkl = 0;  // the source and target warehouses of the write
    // What the attempts leave for the follow-up.
    bool zapsano = false;     // the document was written and committed
    int64_t doklad = 0;       // the written document's number
    int64_t faktura = 0;      // its tax-document number
    // A partner firm's document taken into the receipt (dokladpf.h): the
    // items it brings that we lack, made with the document, and its files,
    // deleted once the document is written.
    std::vector<PolozkaPF> polozkyPF;
    QStringList souboryPF;
    // The product list the lines came from: rebuilt with the written
    // document's invoice and dates, it is saved beside the invoice.
    SeznamVyrobku seznamVyrobku;
    // (the write command's fields go above this line)
};

struct StavPohybu {
    int DruhZap = RezimZapis;
    bool pprodej = false;     // the cash-sale variant
    bool oknoOpravy = false;  // the window is the correction window (TFormS24): mode 6 goes on as 4 there
    bool zapis = true;        // derived from DruhZap by the start
    bool oprava = false;      // mode 2
    int64_t OprDoklad = 0;    // the document the mode works on
    int64_t cisDok1 = 0;      // the number offered for a new document (not reserved)
    int64_t CisFaObj = 0;
    int64_t cisFaZak = 0;
    int typZak = 0;
    int64_t idRez = 0;
    QString oprDokDp2;
    int64_t CisReklam = 0;
    bool f2opravnyDD = false;
    QStringList seznObj;
    // The stored rows of the document a correction started from: its write is
    // refused when another workstation changed them since (none for a new one).
    std::vector<TStavRadku> stavNacteni;
    TS003Rec S003;
    // The person receiving the goods at a consumption desk (ProdDp "60" and
    // above), shown in place of the VAT-mode caption.
    QString jmenoOsoby;

    // Values of the loaded document (and of a new one where the start sets them).
    QDateTime puvDatum;
    int64_t puvFaktura = 0, puvCisloFakt = 0;
    QString puvDodList, puvCisloDodL, puvPuvDokl, puvObjednavka;
    bool puvBalik = false;
    QString puvTypCenyFUhr;
    QDate puvDatSplat;
    int puvKU1 = 0;
    QString puvDruhPoh, zadanyDp, puvTypDp, puvDanDokl, puvTypCeny, puvNazevDO;
    QString nactenTypDP;      // the movement class of the lines a saved document was loaded with
    int64_t puvVypis = 0;
    Currency puvTrzba, puvKcND, puvFaktCelk;
    Currency puvKcBD10, puvKcBD11, puvKcBD12, puvKcBD13, puvKcBD14;
    Currency puvKcBD1, puvKcBD2, puvKcBD3, puvKcDPH1, puvKcDPH2, puvKcDPH3;
    int puvKodOZ = 0;
    int puvSklad = 0;
    bool uhradaKc = false;    // UHRADA_KC = "A"

    Currency kurzCen = Currency::fromInt(1);   // the rate the line prices were computed with
    bool ukazNulDC = true;    // warn about a zero dealer price
    int rad2 = 0;             // highest serial-number tag (RadEvCis) in use
    bool faktPar92 = false;   // reverse-charge invoice (export kind "02")
    bool zapisFP1 = false;    // a received invoice was started from this receipt already
    int64_t DokladPP = 0;     // the paired transfer receipt of a transfer issue
    bool zapisV038 = false, updateV038 = false;
    // The lines were filled from the day's production (DATSPLAT): the write
    // receives no more than the day's rows still lack.
    bool vyrobaDne = false;
    // The day's plan rows (V038) whose material the lines were filled with
    // by the bills of materials: the write takes them over, or is refused
    // when another document took one first.
    std::vector<int64_t> planDne;
    // The partner's e-mail for sending the document's papers; kept with the
    // document, never in the user's settings.
    QString mailAdr;
    // True while the start fills the tables: the window's line handlers
    // (new-line defaults, after-post totals) leave the loaded rows alone and
    // the totals run once when the start has finished.
    bool nacitani = false;
    // True while companion or postage lines are added (and during the start):
    // their posts remember no master line and trigger no further lines.
    bool zapisAltPol = false;
    // The counter movement type of the head's movement type (SC02 DP2), empty when none.
    QString dpProtidokladu;
    // The movement type last accepted by the head rules, and whether its change asks for the invoice book anew.
    bool vyberKnihyDD = false;

    // ---- the item picker
    StavVyberu vyber;

    // ---- the line being filled and posted
    Currency koefMJ1;         // units per package of the item last taken
    int rozbal = 0;
    int snizenaSazba = 0;     // reduced rate of the last sale item: 1 after "215", 3 after "218", 0 after "210"
    Currency mnozRezKarty;    // the reservation on the card of the item last taken
    bool zapCarKod = false;   // a new barcode waits on the line: its barcode is not overwritten
    bool altCarKod = false;
    Currency puvMnozRadku;
    QChar keyDBG2;            // the last character typed into the lines grid
    bool importPol1 = false;  // lines imported from a file: no purchase or supplier prices taken
    QString puvCisloPol;      // the current line's item number while its number column is selected
    // The line just posted, for its companion lines and the postage.
    QString cisAltPol;
    Currency mnoAltPol;
    QString st1AltPol;

    // ---- the totals
    Currency celkovaCena;     // the document total shown
    Currency celkovaCena3;    // the total after the quantity discount
    bool slevaZaMnozstvi = false;   // the write took the quantity discount off the lines' prices
    Currency celkCenaVO;      // stock value of the lines whose item type 1 is "3"
    Currency faCelk;          // goods at sale prices (the minimum-invoice check)
    QString chybaSouctu;      // the lines' sums leave an amount's range: the document is not written
    Currency kcDopr;          // the postage lines (the write)
    Currency zalohaDL;        // advance taken on delivery notes
    bool zaokrouhlit = false; // the repricing dialog's rounded total, in force until the next document
    Currency zaokrCastka;

    // ---- the write
    StavZapisu zapisDokladu;
};

} // namespace stock::pohyb
