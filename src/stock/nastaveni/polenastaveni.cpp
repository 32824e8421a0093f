// The field table of the stock settings dialog.
#include "stock/nastaveni/polenastaveni.h"
#include <iterator>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"

namespace {

using enum DruhPole;
// Each row of pole carries F or W as its fourth value, and that character decides which of the two
// records the key is read against. A key alone doesn't identify a setting: PPKODPROD, OBJPVNITRO
// and TISKPRODFA, for example, each occur once with F and once with W. A lookup or a change list
// must therefore compare the character and the key together.
constexpr char F = '1';   // S001, the firm's stock parameters
// Rows marked W hold values that may differ from one computer to another, such as the book
// numbers, the printer port settings or the default stock for counter sales. Moving a row from W
// to F makes it describe another record, so a value already stored for the workstation is no
// longer the one the row points to.
constexpr char W = '2';   // S002, this workstation's stock settings

// Tabs
constexpr const char* tSpol = "Společné";
// Most rows of this tab are workstation values, but the price list folder, the recycling and
// author contributions and the excise rates near its end are firm values. The tab is no guide to
// the record; the row's fourth value is.
constexpr const char* tKnihy = "Zápis do knih";
constexpr const char* tPol = "Položky";
// The text equals that of the group gPohyb. A tab and a group can thus share a title, so code that
// looks up a title has to know which of the two levels it is searching.
constexpr const char* tPohyb = "Pohyb zásob";
constexpr const char* tFakt = "Fakturace";
// The groups gPokl, gVaha and gParag on this tab are workstation settings throughout. gPP mixes
// both records: the seller code row exists twice, and the card closing, the merging of equal items
// and the cheque item are firm values.
constexpr const char* tPokl = "Pokladní prodej";
constexpr const char* tTisk = "Tisk dokladů";
constexpr const char* tObj = "Objednávky";
// The tab holds more than quotations: rentals, commission sales, deposits and three long texts sit
// here as well. Two of those texts belong to orders, OBJPTEXTPOTVRZ and OBJVTEXT, so they are
// found here and not under tObj.
constexpr const char* tNab = "Nabídky";

// The order here is the order in which the tabs are handed out, and pole lists its rows in the
// same sequence. The rows use the same constants as this list, so a title changed above changes in
// both places. A new tab needs its constant, a place in this list and rows that name it; without
// the place here ZalozkyNastaveniSkladu doesn't return it.
constexpr const char* zalozky[] = {tSpol, tKnihy, tPol, tPohyb, tFakt, tPokl, tTisk, tObj, tNab};

// Groups
constexpr const char* gSpol = "Společné parametry";
// INVDP31 and INVDP71 are easy to swap, as they differ by one digit: the first is the movement
// kind for posting surpluses, the second the one for posting shortages.
constexpr const char* gInv = "Inventury";
// The group is wider than its title. After the book numbers come the branch node UZEL, which is
// locked, a list of stocks, a folder and several rates. Two of the rates, SAZBASDD and SAZBASDT,
// carry Skryte: the rows remain in the table with their keys although they are marked hidden.
constexpr const char* gKnihy = "Knihy - číselné řady";
// Several labels here make sense only after the row above them. "/ popisu položky" continues
// "Tvorba názvu", and "počet číslic" continues the row on item numbering, so a row inserted
// between them would change what the user reads.
constexpr const char* gNove = "Tvorba nových položek";
// The digit at the end of ZAOKPC0, ZAOKPC1 and ZAOKPC2 matches the decimals kept: crowns have 0,
// ten-heller steps 1 and hellers 2. The values are the lowest prices at which each rounding
// applies, not the rounding steps. The group also carries two excise rates and the code KODPP,
// which have nothing to do with rounding.
constexpr const char* gZaok = "Zaokrouhlování jednotkových cen";
// The ten names run from TEXTINFO1 to TEXTINFO9 and then to TEXTINFOA. Code that builds the key
// from a counter has to turn 10 into the letter A; appending the number would give TEXTINFO10,
// which no row has.
constexpr const char* gInfo = "Informační údaje";
// The first fifteen rows are five triples, one for each sale price, tied together by the last
// digit: price 3 uses TEXTPCENA3, TYPPCENA3 and MENAPCENA3. The rows flagged Pneu follow as one
// block from KOEFVOL to MAXMARZEDIM. The last two rows carry no flags, and UKAZVOCENY is the
// workstation value among the firm ones.
constexpr const char* gPCeny = "Prodejní ceny";
// SEZNAMSKLADU in this group is the stock list for choosing a card. SEZNAMSKLADU2 and
// SEZNAMSKLADU3 are separate lists under gSpol, for showing cards and for the current state, so
// the digit must not be dropped from the key.
constexpr const char* gPohyb = "Pohyb zásob";
// TRIDPOL keys concern stock items and TRIDFPOL keys invoicing items; one letter in the middle
// separates them. The two sets aren't symmetrical: selection by price and by bar code exists just
// for stock items.
constexpr const char* gTrid = "Třídění položek";
// The usual payment form is kept apart for cash and invoice sales: FORUHRH belongs here and
// FORUHRF to gFa. Both are workstation values, while the rounding rows beside them belong to the
// firm.
constexpr const char* gHot = "Prodej za hotové";
// Rounding of the invoice total has one key for crowns, ZAFACELKC, and one for foreign currency,
// ZAFACELCM. The second is labelled just "/ v CM", so it has to stay directly below the first.
constexpr const char* gFa = "Prodej na fakturu";
constexpr const char* gDL = "Prodej na dodací list";
// The two postage rows, POSTOVNEPOL and POSTOVNEZPUS, differ from the rest of the group twice:
// they are workstation values and they carry Pneu, without Koeficient. Their labels read on from
// the row on the total discount.
constexpr const char* gProd = "Prodej - společné";
// The group pairs the switch NAPLNTEXTFA with the text TEXTFA, but they come from different
// records: the switch is a firm value and the text belongs to the workstation.
constexpr const char* gTextFa = "Text v závěru tištěné faktury :";
// The three "/ forma úhrady" labels end with zero, one and two blanks. The blanks make the strings
// differ inside the group; if they were trimmed, the rows for card, delivery note and invoice
// could be told apart by key alone.
constexpr const char* gPP = "Parametry pokladního prodeje";
// The permitted codes are given in the label texts and nowhere else in the rows. SUPLIK, for
// example, takes 0 for STAR, 1 to 4 for a COM port and 5 for EPSON. If a code is added, its label
// must be extended too, because the user has no other list here.
constexpr const char* gPokl = "Nastavení pokladny";
// Two pairs cut the scale's bar code into parts, each a first position and a number of characters.
// With CKVAHAPOL1 at 3 and CKVAHAPOLX at 4 the item covers positions 3 to 6; with CKVAHAMNOZ1 at 8
// and CKVAHAMNOZX at 5 the weight covers 8 to 12. A changed length of the first part usually means
// a changed start of the second.
constexpr const char* gVaha = "Váha - čárový kód";
constexpr const char* gParag = "Text na konci paragonu";
// The first fourteen rows are seven pairs: a firm value and, under the same key, the value for
// this computer. The table describes both and doesn't say which one prevails. The labels "/ tento
// počítač" grow by one trailing blank from pair to pair, so that no two strings in the group are
// equal.
constexpr const char* gTisk = "Tisk dokladů";
// These keys end in PO and hold what is printed once a document is written to its book, while the
// keys of gTisk mainly choose the form. TISKPRODPO is the cash sale and TISKPHOTPO the cash sale
// at the counter, so the two are separate settings.
constexpr const char* gTiskPo = "Tisk dokladů po zápisu do knihy";
// TISKPOKLUZ is the one key here with both a firm row and a row for this computer. Its second
// label equals the first "/ tento počítač" of gTisk, which means a label is unique within its
// group but not within the tab.
constexpr const char* gOst = "Ostatní";
// The keys in this group start with OBJP and those in gVObj with OBJV. Some labels are identical
// in both groups, for instance the one on sorting items before printing, so the fifth letter of
// the key is what separates OBJPTRIDPOL from OBJVTRIDPOL.
constexpr const char* gPObj = "Přijaté objednávky";
constexpr const char* gVObj = "Vystavené objednávky";
// The group also decides how average prices are shown outside quotations: POBJCENY is for received
// orders, VOBJCENY for issued orders and CPOPCENY for price enquiries.
constexpr const char* gCNab = "Cenové nabídky";
// The price type has its own key for each unit of rental: day, hour, flat rate per piece, weekend,
// week and season. The labels after the first contain just the unit, so the run must begin with
// PRONTYPCDEN.
constexpr const char* gPron = "Kniha pronájmu";
constexpr const char* gKomis = "Kniha komise";
// The digit in the POLDANDOKPP keys is not the order of the rows: 2 stands for the 21% rate, 1 for
// 15% and 3 for 10%. Anyone choosing an item by rate must go through this pairing, since taking
// the first row as number 1 would pick the wrong tax item.
constexpr const char* gZal = "Zálohy";
// This group, gVText and gNText hold a single long text each, and the row's label repeats the
// group title word for word. All three are firm values, unlike the receipt text PPTEXT1, which
// belongs to the workstation.
constexpr const char* gPotv = "Potvrzení objednávky";
constexpr const char* gVText = "Vyst. objednávka";
constexpr const char* gNText = "Cenová nabídka";

// Rows with a coefficient or margin limit need both flags at once. EPROCVO and EPROCMO stand among
// them with Pneu alone, so a test for Pneu has to mask the bit with & and not compare the whole
// value; a comparison with == would miss the rows that carry PK.
constexpr uint16_t PK = Pneu | Koeficient;

// A row gives tab, group, label, record, key and kind of value, then optionally flags and a
// control name. A 0 is written for the flags when just the name is needed; what is left out takes
// the type's defaults. Keep the rows of a group together and in order, since labels starting with
// "/" or "..." continue the row above. Control names have gaps, as from DBEdit215 to DBEdit218, so
// they can't be worked out by counting rows. Velka and Velke are different kinds that one mistyped
// letter would exchange.
const PoleNastaveni pole[] = {
    // ---- Společné
    {tSpol, gSpol, "Období skladu - měsíc", F, "MES", Male, Zamcene, "DBEditA01"},
    {tSpol, gSpol, "První den roku pro výpočty obratů", F, "DATUM0101", Datum, Zamcene, "DBEditA91"},
    {tSpol, gSpol, "Poslední den roku pro výpočty obratů", F, "DATUM3112", Datum, Zamcene, "DBEditA92"},
    {tSpol, gSpol, "Synchronizace skladových karet", F, "SYNC", Male},
    {tSpol, gSpol, "Aktualizace pohybu zásob (0-zapsat vše, 1-příjmy, 2-nezapisovat)", F, "ZAPISPOHYBU", Male},
    {tSpol, gSpol, "Uzávěrka prodeje (0-vše, 1-podle data)", F, "UZAVPOKL", Text},
    {tSpol, gSpol, "Uzávěrka prodeje - kod=3 (1-ano)", F, "UZAVPOKL3", Male},
    {tSpol, gSpol, "Uzávěrka prodeje - odvod (0-zůstatek, 1-tržba, 2-nic, 3-poč.stav)", F, "ODVODTRZBY", Male},
    {tSpol, gSpol, "Zápis uzávěrky prodeje do účetnictví (1,2,11,12)", F, "UZAVPOKLUCTO", Male},
    {tSpol, gSpol, "Počet dnů historie příjemek-výdejek (0-vše)", F, "S021_POCDNU", Male},
    {tSpol, gSpol, "Zobrazovat doklady podle původu (0-vše, 1-místní uzel, 2-kniha)", F, "S021_MISTNI", Male},
    {tSpol, gSpol, "Zobrazovat sklady vzdálených uzlů (0-vše, 1-místní, 2-seznam)", F, "S011_MISTNI", Male},
    {tSpol, gSpol, "Seznam skladů pro zobrazení karet", W, "SEZNAMSKLADU2", Text},
    {tSpol, gSpol, "Sklady pro aktuální stav", W, "SEZNAMSKLADU3", Text},
    {tSpol, gSpol, "Způsob číslování zaúčtování zásob (0-YYYYMM, 1-doklad)", F, "ZPUSCISUCDOK", Male},
    {tSpol, gSpol, "Způsob účtování vnitrop. - středisko", F, "ZPUSUCTSTRED", Male},
    {tSpol, gSpol, "Způsob účtování vnitrop. - analytika", F, "ZPUSUCTANAL", Male},
    {tSpol, gSpol, "Způsob účtování vnitrop. - výkon", F, "ZPUSUCTVYKON", Male},
    {tSpol, gSpol, "Způsob účtování vnitrop. - zakázka", F, "ZPUSUCTZAK", Male},
    {tSpol, gSpol, "Účet platby kartou", F, "UCETPLATKAR", Text},
    {tSpol, gSpol, "Sklad předprodejních reklamací", F, "SKLADREKL", Male},
    {tSpol, gSpol, "Způsoby vyřízení reklamace", F, "REKLZPUSVYR", Text},
    {tSpol, gSpol, "Běžně používaná prodejní cena (0-bez DPH, 1-s DPH)", F, "BEZNAPCENA", Male},
    {tSpol, gSpol, "Běžně nabízená přirážka u příjmu [%]", F, "PROCPRIR", Desetinne},
    {tSpol, gSpol, "Způsob výpočtu přirážky", F, "ZPUSPRIR", Male},
    {tSpol, gSpol, "Typ prodejní ceny balení (0,1-5)", F, "PCENABAL", Male},
    {tSpol, gSpol, "Způsob naplnění ceny bal.(1,2)", F, "PCENABALZPUS", Male},
    {tSpol, gSpol, "Zobrazit prodejní ceny - \"Pohyby\" (0-bez DPH, 1-s DPH, 2-obě)", F, "PCENAPOHYBY", Male},
    {tSpol, gSpol, "Způsob zadání alternativní MJ (0-ne, 1-sloupec, 2-klávesa)", F, "ZPUSALTMJ", Male},
    {tSpol, gSpol, "Podepisovat PDF dokumenty (0-ne, 1-ano, 2-přílohy mailu)", F, "PODPISPDF", Male},
    {tSpol, gSpol, "Změna názvu", F, "PODPISNAZ", Male},
    {tSpol, gSpol, "Program pro podepisování (cesta)", F, "PODPISPRG", Text},
    {tSpol, gSpol, "Zabezpečení oprav dokladů", F, "OPRAVYDOK", Male},
    {tSpol, gSpol, "Opravy čís.pol.", F, "OPRAVYCIS", Male},
    {tSpol, gSpol, "Zákaznické karty (délka čís.kódu)", F, "FIRKARTY", Male},
    {tSpol, gSpol, "Kontrola duplicity položek při zápisu", F, "DUPLICITAPOL", Male},
    {tSpol, gInv, "Zobrazit aktuální zůstatek", F, "INVUKAZZUST", Male},
    {tSpol, gInv, "Stav naplnit podle zůstatku", F, "INVNASTZUST", Male},
    {tSpol, gInv, "Druh pohybu pro zaúčtování přebytků", F, "INVDP31", Text},
    {tSpol, gInv, "Druh pohybu pro zaúčtování úbytků", F, "INVDP71", Text},
    {tSpol, gInv, "Třídění položek inventury - podle", F, "INVTRIDPOL", Male},

    // ---- Zápis do knih
    {tKnihy, gKnihy, "Skladové příjemky", W, "KNIHASDOK", Male, 0, "DBEdit201"},
    {tKnihy, gKnihy, "Skladové výdejky", W, "KNIHASVYD", Male, 0, "DBEdit202"},
    {tKnihy, gKnihy, "Dodací listy", W, "KNIHADODL", Male, 0, "DBEdit203"},
    {tKnihy, gKnihy, "Vystavené faktury", W, "KNIHAPOHL", Male, 0, "DBEdit204"},
    {tKnihy, gKnihy, "Prodejky za hotové", W, "KNIHAPROD", Male, 0, "DBEdit205"},
    {tKnihy, gKnihy, "Pokladní uzávěrky", W, "KNIHASPOK", Male, 0, "DBEdit206"},
    {tKnihy, gKnihy, "Přijaté objednávky", W, "KNIHAPOBJ", Male, 0, "DBEdit207"},
    {tKnihy, gKnihy, "Vystavené objednávky", W, "KNIHAVOBJ", Male, 0, "DBEdit208"},
    {tKnihy, gKnihy, "Cenové nabídky", W, "KNIHACNAB", Male, 0, "DBEdit209"},
    {tKnihy, gKnihy, "Cenové poptávky", W, "KNIHACPOP", Male, 0, "DBEdit210"},
    {tKnihy, gKnihy, "Skladové převodky", W, "KNIHAPREV", Male, 0, "DBEdit211"},
    {tKnihy, gKnihy, "Účtování zásob", W, "KNIHAUCTO", Male, 0, "DBEdit212"},
    {tKnihy, gKnihy, "Pokladní kniha", W, "KNIHAPOKL", Male, 0, "DBEdit213"},
    {tKnihy, gKnihy, "Faktury - slovenské DIČ", W, "KNIHAFVSK", Male, 0, "DBEdit214"},
    {tKnihy, gKnihy, "Ceníky dodavatelů", W, "KNIHACEND", Male, 0, "DBEdit215"},
    {tKnihy, gKnihy, "Faktury - vývoz", W, "KNIHAPOHZ", Male, 0, "DBEdit218"},
    {tKnihy, gKnihy, "Faktury - platební karty", W, "PPKNIHAFA", Male, 0, "DBEdit219"},
    {tKnihy, gKnihy, "Kniha reklamací", W, "KNIHAREKL", Male, 0, "DBEdit220"},
    {tKnihy, gKnihy, "Kniha nájemních smluv", W, "KNIHAPRON", Male, 0, "DBEdit221"},
    {tKnihy, gKnihy, "Kniha zakázek - servis", W, "KNIHAZAKS", Male, 0, "DBEdit222"},
    {tKnihy, gKnihy, "Kniha přecenění", W, "KNIHAPREC", Male, 0, "DBEdit223"},
    {tKnihy, gKnihy, "Prodejky za hotové 2", W, "KNIHAPROD2", Male, 0, "DBEdit224"},
    {tKnihy, gKnihy, "Kniha komis. smluv", W, "KNIHAKOMS", Male, 0, "DBEdit225"},
    {tKnihy, gKnihy, "Uzel firemní sítě (pobočka)", W, "UZEL", Male, Zamcene, "DBEdit231"},
    {tKnihy, gKnihy, "Kniha pro zápis úhrad faktur", W, "KNIHAUHRF", Male},
    {tKnihy, gKnihy, "Sklady 2. skupiny", W, "SKLADPROD2", Text},
    {tKnihy, gKnihy, "Složka ceníků", F, "CESTACEN", Text},
    {tKnihy, gKnihy, "Položka - recyklační příspěvek", F, "POLRECPRI", Text},
    {tKnihy, gKnihy, "Položka - autorský příspěvek", F, "POLAUTPRI", Text},
    {tKnihy, gKnihy, "Způsob zápisu rec./aut. příspěvků", F, "ZPUSRECPRI", Male},
    {tKnihy, gKnihy, "Recyklační poplatek PNEU / kg", F, "SAZBARPNEUKG", Desetinne},
    {tKnihy, gKnihy, "Sazba SD doutníky - částka / ks", F, "SAZBASDD", Desetinne, Skryte},
    {tKnihy, gKnihy, "Sazba SD tabák - částka Kč / kg", F, "SAZBASDT", Desetinne, Skryte},

    // ---- Položky
    {tPol, gNove, "Běžná měrná jedn.", F, "IMPLMJ", Text, 0, "DBEditC01"},
    {tPol, gNove, "účetní skupina", F, "IMPLSK", Text},
    {tPol, gNove, "typ DPH", F, "IMPLTYPD", Text},
    {tPol, gNove, "Sklad pro vytvoření prázdné skladové karty", F, "SKLADNP", Male},
    {tPol, gNove, "Číslování položek - 1.pozice", F, "AUTCISPRVNI", Male},
    {tPol, gNove, "počet číslic", F, "AUTCISSIRKA", Male},
    {tPol, gNove, "způsob (0-nové číslo, 1-volné číslo)", F, "AUTCISZPUS", Male},
    {tPol, gNove, "Dopočet kontrolní číslice EAN", F, "KONTREAN13", Male},
    {tPol, gNove, "Tvorba názvu", F, "VYTVORNAZEV", Text},
    {tPol, gNove, "/ popisu položky", F, "VYTVORPOPIS", Text},
    {tPol, gNove, "Umístění dokumentů", F, "CESTADOK", Text},
    {tPol, gNove, "Výmaz po připojení", F, "VYMAZDOK", Male},
    {tPol, gNove, "Způsob ukládání obrázků (0-ne, 1-BMP, 2-JPG, 3-složka)", F, "ZPUSOBFOTO", Male},
    {tPol, gNove, "Složka pro ukládání obrázků", F, "SLOZKAFOTO", Text},
    {tPol, gNove, "Zobrazení na kartě", F, "KARTAFOTO", Male},
    {tPol, gNove, "Lokalizace názvů", W, "KODNAZ", Velka},
    {tPol, gNove, "/ cen", W, "KODCEN", Velka},
    {tPol, gZaok, "Minimální cena pro zaokrouhlení na koruny", F, "ZAOKPC0", Desetinne},
    {tPol, gZaok, "Minimální cena pro zaokrouhlení na desetníky", F, "ZAOKPC1", Desetinne},
    {tPol, gZaok, "Minimální cena pro zaokrouhlení na haléře", F, "ZAOKPC2", Desetinne},
    {tPol, gZaok, "Sazba spotřební daně - líh", F, "SAZBASDL", Desetinne},
    {tPol, gZaok, "Sazba spotřební daně - víno", F, "SAZBASDV", Desetinne},
    {tPol, gZaok, "Kód předmětu plnění (§92)", F, "KODPP", Male},
    {tPol, gInfo, "Název údaje položky INFO1", F, "TEXTINFO1", Text},
    {tPol, gInfo, "Název údaje položky INFO2", F, "TEXTINFO2", Text},
    {tPol, gInfo, "Název údaje položky INFO3", F, "TEXTINFO3", Text},
    {tPol, gInfo, "Název údaje položky INFO4", F, "TEXTINFO4", Text},
    {tPol, gInfo, "Název údaje položky INFO5", F, "TEXTINFO5", Text},
    {tPol, gInfo, "Název údaje položky INFO6", F, "TEXTINFO6", Text},
    {tPol, gInfo, "Název údaje položky INFO7", F, "TEXTINFO7", Text},
    {tPol, gInfo, "Název údaje položky INFO8", F, "TEXTINFO8", Text},
    {tPol, gInfo, "Název údaje položky INFO9", F, "TEXTINFO9", Text},
    {tPol, gInfo, "Název údaje položky INFOA", F, "TEXTINFOA", Text},
    {tPol, gInfo, "Vyhledávač - způsob (0-ne, 1-strom, 2-odkaz)", F, "STROMZPUSOB", Male},
    {tPol, gInfo, "Vyhledávač - údaje", F, "STROMUDAJE", Text},
    {tPol, gPCeny, "PCena1 - Text", F, "TEXTPCENA1", Text},
    {tPol, gPCeny, "PCena1 - Typ (0-bez DPH, 1-s DPH)", F, "TYPPCENA1", Male},
    {tPol, gPCeny, "PCena1 - Měna", F, "MENAPCENA1", Velka},
    {tPol, gPCeny, "PCena2 - Text", F, "TEXTPCENA2", Text},
    {tPol, gPCeny, "PCena2 - Typ (0-bez DPH, 1-s DPH)", F, "TYPPCENA2", Male},
    {tPol, gPCeny, "PCena2 - Měna", F, "MENAPCENA2", Velka},
    {tPol, gPCeny, "PCena3 - Text", F, "TEXTPCENA3", Text},
    {tPol, gPCeny, "PCena3 - Typ (0-bez DPH, 1-s DPH)", F, "TYPPCENA3", Male},
    {tPol, gPCeny, "PCena3 - Měna", F, "MENAPCENA3", Velka},
    {tPol, gPCeny, "PCena4 - Text", F, "TEXTPCENA4", Text},
    {tPol, gPCeny, "PCena4 - Typ (0-bez DPH, 1-s DPH)", F, "TYPPCENA4", Male},
    {tPol, gPCeny, "PCena4 - Měna", F, "MENAPCENA4", Velka},
    {tPol, gPCeny, "PCena5 - Text", F, "TEXTPCENA5", Text},
    {tPol, gPCeny, "PCena5 - Typ (0-bez DPH, 1-s DPH)", F, "TYPPCENA5", Male},
    {tPol, gPCeny, "PCena5 - Měna", F, "MENAPCENA5", Velka},
    {tPol, gPCeny, "Letní / proc.eshop - koef. VO", F, "KOEFVOL", Desetinne, PK, "DBEditC51"},
    {tPol, gPCeny, "Letní / proc.eshop - koef. MO", F, "KOEFMOL", Desetinne, PK, "DBEditC51A"},
    {tPol, gPCeny, "Letní / proc.eshop - eshop VO", F, "EPROCVO", Desetinne, Pneu, "DBEditC52"},
    {tPol, gPCeny, "Letní / proc.eshop - eshop MO", F, "EPROCMO", Desetinne, Pneu, "DBEditC52A"},
    {tPol, gPCeny, "Zimní - koef. VO", F, "KOEFVOZ", Desetinne, PK, "DBEditC53"},
    {tPol, gPCeny, "Zimní - koef. MO", F, "KOEFMOZ", Desetinne, PK, "DBEditC54"},
    {tPol, gPCeny, "Nákladní - koef. VO", F, "KOEFVON", Desetinne, PK, "DBEditC55"},
    {tPol, gPCeny, "Nákladní - koef. MO", F, "KOEFMON", Desetinne, PK, "DBEditC56"},
    {tPol, gPCeny, "Min.marže VO", F, "MINMARZEV", Desetinne, PK, "DBEditC57"},
    {tPol, gPCeny, "Min.marže MO", F, "MINMARZEM", Desetinne, PK, "DBEditC58"},
    {tPol, gPCeny, "Max.marže VO", F, "MAXMARZEV", Desetinne, PK, "DBEditC59"},
    {tPol, gPCeny, "Max.marže MO", F, "MAXMARZEM", Desetinne, PK, "DBEditC60"},
    {tPol, gPCeny, "Min.marže nákl. VO", F, "MINMARZENAV", Desetinne, PK, "DBEditC61"},
    {tPol, gPCeny, "Min.marže nákl. MO", F, "MINMARZENAM", Desetinne, PK, "DBEditC62"},
    {tPol, gPCeny, "Max.marže nákl. VO", F, "MAXMARZENAV", Desetinne, PK, "DBEditC63"},
    {tPol, gPCeny, "Max.marže nákl. MO", F, "MAXMARZENAM", Desetinne, PK, "DBEditC64"},
    {tPol, gPCeny, "Min.marže DI VO", F, "MINMARZEDIV", Desetinne, PK, "DBEditC65"},
    {tPol, gPCeny, "Min.marže DI MO", F, "MINMARZEDIM", Desetinne, PK, "DBEditC66"},
    {tPol, gPCeny, "Max.marže DI VO", F, "MAXMARZEDIV", Desetinne, PK, "DBEditC67"},
    {tPol, gPCeny, "Max.marže DI MO", F, "MAXMARZEDIM", Desetinne, PK, "DBEditC68"},
    {tPol, gPCeny, "Koef. výpočtu exportní ceny", F, "KOEFEXC", Desetinne},
    {tPol, gPCeny, "Zobrazit velkoobchodní ceny", W, "UKAZVOCENY", Male},

    // ---- Pohyb zásob
    {tPohyb, gPohyb, "Povolit výdej do minusu:", W, "VYDEJNUL", Velka, 0, "DBEditD01"},
    {tPohyb, gPohyb, "Počet dnů pro výběr aktuál. položek", F, "S011_POCDNU", Male},
    {tPohyb, gPohyb, "/ nákup", F, "S011_POCDNUNA", Male},
    {tPohyb, gPohyb, "Výběr skladové karty - zobrazení skladu (0-daný, 1-seznam, 2-vše)", W, "VYBERSKLAD", Male},
    {tPohyb, gPohyb, "Seznam skladů pro výběr", W, "SEZNAMSKLADU", Text},
    {tPohyb, gPohyb, "Upozornit na výběr z jiného skladu", F, "JINYSKLAD", Male},
    {tPohyb, gPohyb, "Výběr položky dokladu - hledat podle (0-číslo, 1-název, 2-popis, 3-sklad)", W, "HLEDEJPOLF3", Male},
    {tPohyb, gPohyb, "Používat čárový kód k zadání položky", W, "CARKOD1", Male},
    {tPohyb, gPohyb, "Zobrazit v položkách dokladu \"Cena/Jedn\"", F, "UKAZCENAJEDN", Male},
    {tPohyb, gPohyb, "Počet desetinných míst pro množství", F, "POCDMMNOZ", Male},
    {tPohyb, gPohyb, "... cenu pořízení", F, "POCDMCENA", Male},
    {tPohyb, gPohyb, "... pro prodejní cenu", F, "POCDMPCENA", Male},
    {tPohyb, gPohyb, "Zapsat dodavatele do položky při nákupu", F, "ZAPISDODNA", Male},
    {tPohyb, gPohyb, "Zapsat nákupní cenu do položky", F, "ZAPISCENNA", Male},
    {tPohyb, gPohyb, "Zákaz změny popisu položky", F, "ZMENAPOPISU", Male},
    {tPohyb, gPohyb, "Zadat heslo před vstupem do pohybu zásob", W, "HESLO_PZ", Male},
    {tPohyb, gPohyb, "Povolit pohyb na vzdálených skladech", F, "VZDALSKLAD", Male},
    {tPohyb, gPohyb, "Korekce ceny po přepočtu kurzem", F, "KORNAKCM", Male},
    {tPohyb, gPohyb, "Zobrazení Cena/MJ v inf.panelu při prodeji", F, "ZOBRCENAMJ", Male},
    {tPohyb, gPohyb, "Zobrazit cenu pořízení položky při prodeji", F, "ZOBRCENPOR", Male},
    {tPohyb, gPohyb, "Nezobr.slevu u dealer.cen", F, "ZOBRSLEVADC", Male},
    {tPohyb, gPohyb, "Kontrola prodejní ceny - výše přirážky", F, "KONTRPRODC", Male},
    {tPohyb, gPohyb, "Minimální přirážka [%]", F, "MINPROCPRI", Desetinne},
    {tPohyb, gPohyb, "Upozornit na změnu ceny při nákupu", F, "KONTRCENNA", Desetinne},
    {tPohyb, gPohyb, "/ akce", F, "UKAZAKCINAK", Male},
    {tPohyb, gPohyb, "Výpočet cen. rozdílů - druh pohybu", F, "CENROZDP1", Text},
    {tPohyb, gPohyb, "způsob (0-ne, 1-všechny sklady, 2-místní sklady)", F, "CENROZZP1", Male},
    {tPohyb, gPohyb, "Výpočet cen. rozdílů - středisko pro zaúčtování", F, "CENROZSTRED", Text},
    {tPohyb, gPohyb, "analytika", F, "CENROZANAL", Text},
    {tPohyb, gPohyb, "výkon", F, "CENROZVYKON", Text},
    {tPohyb, gPohyb, "zakázka", F, "CENROZZAK", Velke},
    {tPohyb, gPohyb, "Průměrné ceny skupin položek - druh pohybu", F, "CENROZDP2", Text},
    {tPohyb, gPohyb, "Název skup.údaje", F, "CENROZNAZ", Text},
    {tPohyb, gPohyb, "Min.částka", F, "CENROZMIN", Desetinne},
    {tPohyb, gPohyb, "Zadání pozice položky na faktuře (objednávce)", F, "UKAZPOS", Male},
    {tPohyb, gPohyb, "Naplnit deal.prod.cenu", F, "NAPLNDPCENA", Male},
    {tPohyb, gTrid, "Skladové položky - výběr podle čísla", F, "TRIDPOLCIS", Male},
    {tPohyb, gTrid, "Skladové položky - výběr podle názvu", F, "TRIDPOLNAZ", Male},
    {tPohyb, gTrid, "Skladové položky - výběr podle popisu", F, "TRIDPOLPOP", Male},
    {tPohyb, gTrid, "Skladové položky - výběr podle ceny", F, "TRIDPOLCEN", Male},
    {tPohyb, gTrid, "Skladové položky - výběr podle čárového kódu", F, "TRIDPOLCAR", Male},
    {tPohyb, gTrid, "Fakturační položky - výběr podle čísla", F, "TRIDFPOLCIS", Male},
    {tPohyb, gTrid, "Fakturační položky - výběr podle názvu", F, "TRIDFPOLNAZ", Male},
    {tPohyb, gTrid, "Fakturační položky - výběr podle popisu", F, "TRIDFPOLPOP", Male},
    {tPohyb, gTrid, "Třídění skladů ve vybraných položkách", F, "TRIDSKLAD", Male},
    {tPohyb, gTrid, "Způsob hledání položky podle popisu (0-hledá, 1-filtruje)", F, "ZPUSPOPIS", Male},

    // ---- Fakturace
    {tFakt, gHot, "Prodej za hotové - zaokrouhlení", F, "ZAPRODH", Male, 0, "DBEditE11"},
    // A card is charged to the heller, never rounded: the card's rounding stays in the row unshown.
    {tFakt, gHot, "/ na kartu", F, "ZAPRODK", Male, Skryte},
    {tFakt, gHot, "Prefix tisku čísla prodejky (PH)", F, "PREFIXPH", Text},
    {tFakt, gHot, "Běžná forma úhrady prodeje za hotové", W, "FORUHRH", Velka},
    {tFakt, gFa, "Běžná forma úhrady prodeje na fakturu", W, "FORUHRF", Velka},
    {tFakt, gFa, "Zaokrouhlení celkové částky faktury v CZK", F, "ZAFACELKC", Male},
    {tFakt, gFa, "/ v CM", F, "ZAFACELCM", Male},
    {tFakt, gFa, "Aut.zaokrouhlení", F, "ZAOKAUT", Male},
    {tFakt, gFa, "Odeslat fakturu mailem po vystavení", F, "TISKFAMAIL", Male},
    {tFakt, gFa, "/ zápis na ftp", F, "ZAPISFAFTP", Male},
    {tFakt, gFa, "Tisknout na faktuře v CM přepočet v Kč", F, "TISKKCFACM", Male},
    {tFakt, gFa, "Úhrada CM faktury v Kč", F, "UHRADACMVKC", Male},
    {tFakt, gFa, "Zápis úhrady pro faktury s formou úhrady \"H\"", F, "UHRADAFVH", Male},
    {tFakt, gFa, "Naplnit email pro odeslání faktury", F, "TISKFAMAILD", Male},
    {tFakt, gFa, "Ukázat neuhr. faktury", W, "NEUHRFA", Male},
    {tFakt, gFa, "Min.částka pro fakturaci §92", F, "MINKCPAR92", Desetinne},
    {tFakt, gDL, "Tisk cen na dodacích listech", F, "TISKCEDODL", Male},
    {tFakt, gDL, "Fakturace dodacích listů - způsob zápisu položek", F, "FAKTDLPOL", Male},
    {tFakt, gDL, "Fakturace dodacích listů - podle místa vzniku dod. listu", F, "FAKTDLUZEL", Male},
    {tFakt, gDL, "Fakturace dodacích listů - změnit druh pohybu", F, "FAKTDLDP", Text},
    {tFakt, gProd, "Zadání zakázky při prodeji", F, "ZAKPRODEJ", Male},
    {tFakt, gProd, "Zadání trasy při prodeji", F, "TRASAPRODEJ", Male},
    {tFakt, gProd, "Zadání jména - převzal", F, "JMENOPREVZAL", Male},
    {tFakt, gProd, "Převzít druh pohybu z adresáře podle odběratele", F, "PREVZITDP", Male},
    {tFakt, gProd, "Naplnit dodací adresu podle poštovní adresy", F, "NAPLNITDODADR", Male},
    {tFakt, gProd, "Kontrola překročení odběratelského úvěru", F, "KONTRUVER", Male},
    {tFakt, gProd, "Číslo položky pro celkovou slevu dokladu", F, "POLSLEVACELK", Text},
    {tFakt, gProd, "poštovné", W, "POSTOVNEPOL", Text, Pneu, "DBEditE45A"},
    {tFakt, gProd, "/způsob", W, "POSTOVNEZPUS", Male, Pneu, "DBEditE45B"},
    {tFakt, gTextFa, "Naplnit text faktury", F, "NAPLNTEXTFA", Male},
    {tFakt, gTextFa, "Text v závěru tištěné faktury", W, "TEXTFA", Memo},

    // ---- Pokladní prodej
    {tPokl, gPP, "Sklad pro pokladní prodej", W, "PRODSKLAD", Male, 0, "DBEditF01"},
    {tPokl, gPP, "Druh pohybu pro pokladní prodej", W, "PRODDP", Text},
    {tPokl, gPP, "Druh pohybu - platební karta (57)", W, "PRODDPPKAR", Text},
    {tPokl, gPP, "/ forma úhrady", W, "PPFORUHRKA", Velka},
    {tPokl, gPP, "Druh pohybu - dodací list (52)", W, "PRODDPDODL", Text},
    {tPokl, gPP, "/ forma úhrady ", W, "PPFORUHRDL", Velka},
    {tPokl, gPP, "Druh pohybu - faktura (splátky)", W, "PRODDPFAKT", Text},
    {tPokl, gPP, "/ forma úhrady  ", W, "PPFORUHRFA", Velka},
    {tPokl, gPP, "Kód platby kartou", W, "PPPLATKAR", Text},
    {tPokl, gPP, "Zobrazovat i aktivní nulové karty při výběru položky", W, "PPVYBERNUL", Velka},
    {tPokl, gPP, "Automatické naplnění 1ks do množství (0-ne 1-ČK, 2-Čís)", W, "PPAUTO1KS", Text},
    {tPokl, gPP, "Povolit slevy", W, "TYPSLEVY", Velka},
    {tPokl, gPP, "/ velikost nabízené slevy", W, "PROCSLEVY", Desetinne},
    {tPokl, gPP, "Seznam kódů prodávajících", W, "SEZNAMPROD", Text},
    {tPokl, gPP, "Zobrazit dotaz \"Vytisknout doklad ?\" v pokl.prodeji", W, "PPDOTAZTISK", Male},
    {tPokl, gPP, "Zadání zálohy u prodeje na dodací list (akontace)", W, "PPZALOHADL", Male},
    {tPokl, gPP, "Zadání kódu prodávajícího", F, "PPKODPROD", Male, 0, "DBEditF14"},
    {tPokl, gPP, "Zadání kódu prodávajícího - tento počítač", W, "PPKODPROD", Male, 0, "DBEditF14A"},
    {tPokl, gPP, "Uzávěrka prodeje na kartu", F, "UZAVPOKLKAR", Male},
    {tPokl, gPP, "Sčítat stejné položky", F, "SCITATPOL", Male},
    {tPokl, gPP, "Potvrzení zápisu dokladu", F, "POTVRDZAPIS", Male},
    {tPokl, gPP, "Zadání tržby - vrácení hotovosti", F, "ZADANITRZBY", Male},
    {tPokl, gPP, "Zadání tržby - vrácení hotovosti (2)", F, "ZADANITRZBY2", Male},
    {tPokl, gPP, "Číslo položky pro úhradu šekem", F, "POLUHRADASEK", Text},
    {tPokl, gPokl, "Způsob připojení pokladní tiskárny", W, "TYPPRODPP", Male},
    {tPokl, gPokl, "Kódování češtiny v tiskárně [N=bez L=Latin2 K=MJK)", W, "PPKODCS", Velka},
    {tPokl, gPokl, "Rychlost sériového portu pro komunikaci s tiskárnou", W, "PPBAUD", Cele},
    {tPokl, gPokl, "Připojení pokladního displeje (1-4 -> COM1-COM4)", W, "DISPLEJ", Male},
    {tPokl, gPokl, "Připojení pokl. zásuvky (0-STAR, 1..4-COMx, 5-EPSON)", W, "SUPLIK", Male},
    {tPokl, gPokl, "Kód otevření zásuvky", W, "KODKASA", Text},
    {tPokl, gPokl, "Kód odstřihu", W, "KODNUZKY", Text},
    {tPokl, gPokl, "Tisk čárových kódů (1-LPT1, 2-LPT2, 3-LPT3)", W, "PORTTISKCK", Male},
    {tPokl, gPokl, "Název paragonové tiskárny", W, "PARAGONNAME", Text},
    {tPokl, gPokl, "Název / velikost fontu par.tisk.", W, "PARAGONFONT", Text},
    {tPokl, gPokl, "velikost fontu", W, "PARAGONSIZE", Male},
    {tPokl, gPokl, "Platební terminál - způsob", W, "PPTERMZPUS", Male, 0, "DBEditF29"},
    {tPokl, gPokl, "/host", W, "PPTERMHOST", Text, 0, "DBEditF30"},
    {tPokl, gVaha, "Prefix čárového kódu váhy", W, "CKVAHAPREF", Text},
    {tPokl, gVaha, "Pozice prvního znaku položky", W, "CKVAHAPOL1", Male},
    {tPokl, gVaha, "Počet znaků položky", W, "CKVAHAPOLX", Male},
    {tPokl, gVaha, "Pozice prvního znaku hmotnosti", W, "CKVAHAMNOZ1", Male},
    {tPokl, gVaha, "Počet znaků hmotnosti", W, "CKVAHAMNOZX", Male},
    {tPokl, gParag, "Text na konci paragonu", W, "PPTEXT1", Memo},

    // ---- Tisk dokladů
    {tTisk, gTisk, "Tiskový formulář příjemky / výdejky", F, "TISKSKLDOK", Male, 0, "DBEditG01"},
    {tTisk, gTisk, "/ tento počítač", W, "TISKSKLDOK", Male},
    {tTisk, gTisk, "Tiskový formulář dodacího listu", F, "TISKPRODDL", Male},
    {tTisk, gTisk, "/ tento počítač ", W, "TISKPRODDL", Male},
    {tTisk, gTisk, "Tiskový formulář faktury", F, "TISKPRODFA", Male},
    {tTisk, gTisk, "/ tento počítač  ", W, "TISKPRODFA", Male},
    {tTisk, gTisk, "Tiskový formulář prodejky", F, "TISKPRODHO", Male},
    {tTisk, gTisk, "/ tento počítač   ", W, "TISKPRODHO", Male},
    {tTisk, gTisk, "Tiskový formulář převodky - dodací list", F, "TISKPREVDL", Male},
    {tTisk, gTisk, "/ tento počítač    ", W, "TISKPREVDL", Male},
    {tTisk, gTisk, "Tiskový formulář paragonu", F, "TISKPOLPAR", Male},
    {tTisk, gTisk, "/ tento počítač     ", W, "TISKPOLPAR", Male},
    {tTisk, gTisk, "Tisk výdejky u prodeje", F, "TISKVYDPRO", Male},
    {tTisk, gTisk, "/ tento počítač      ", W, "TISKVYDPRO", Male},
    {tTisk, gTisk, "Třídit položky dokladu při tisku podle", F, "TRIDPOLDOKL", Male},
    {tTisk, gTisk, "Tisk hlavní položky s rozpisem altern.položek", F, "TISKALTP00", Male},
    {tTisk, gTisk, "Tisk autom.doplněných altern.položek (typ = 1,2)", F, "TISKALTP12", Male},
    {tTisk, gTisk, "Styl písma běžných položek faktury", F, "TISKPOLFA1", Male},
    {tTisk, gTisk, "Tisknout položky odečtu záloh a DD k přij.platbě", F, "TISKPOLZAL", Male},
    {tTisk, gTisk, "Varianty tisku dodacího listu", F, "DODLVAR01", Text},
    {tTisk, gTisk, "Varianty tisku faktury", F, "FAKTVAR01", Text},
    {tTisk, gTiskPo, "Skladové příjemky", F, "TISKPRIJPO", Male},
    {tTisk, gTiskPo, "Skladové výdejky", F, "TISKVYDJPO", Male},
    {tTisk, gTiskPo, "Prodej - dodací list", F, "TISKDODLPO", Male},
    {tTisk, gTiskPo, "Prodej - faktura", F, "TISKFAKTPO", Male},
    {tTisk, gTiskPo, "Prodej - prodejka za hotové", F, "TISKPRODPO", Male},
    {tTisk, gTiskPo, "Pokladní prodej - za hotové", F, "TISKPHOTPO", Male},
    {tTisk, gTiskPo, "Pokladní prodej - na kartu", F, "TISKPKARPO", Male},
    {tTisk, gTiskPo, "Pokladní prodej - dodací list", F, "TISKPDODPO", Male},
    {tTisk, gTiskPo, "Pokladní prodej - faktura (splátky)", F, "TISKPFAKPO", Male},
    {tTisk, gOst, "Tisk pokladní uzávěrky", F, "TISKPOKLUZ", Male},
    {tTisk, gOst, "/ tento počítač", W, "TISKPOKLUZ", Male},
    {tTisk, gOst, "Rozlišit platby kartou", F, "TISKPOKLKA", Male},
    {tTisk, gOst, "Rozlišit DD pro plátce (KH)", F, "TISKPOKLDD", Male},
    {tTisk, gOst, "Tisk ocenění příjemky", F, "TISKCENPRI", Male},
    {tTisk, gOst, "Tisk rezervací k příjemce", F, "TISKREZPRI", Male},
    {tTisk, gOst, "Tisk prohlášení o lihovině", F, "TISKPROLIH", Male},
    {tTisk, gOst, "Tisk označení položky", F, "TISKOZNACENI", Male},
    {tTisk, gOst, "Tisk příjmového dokladu", F, "TISKPDPROH", Male},
    {tTisk, gOst, "Tisk mincovky", F, "PPMINCOVKA", Male},
    {tTisk, gOst, "Tisk PV dokladů", F, "TISKPVDOK", Male},
    {tTisk, gOst, "Tisk poznámky položky", F, "TISKPOZNPOLD", Male},

    // ---- Objednávky
    {tObj, gPObj, "Tiskový formulář přijaté objednávky", F, "OBJPTISKCEN", Male, 0, "DBEditH01"},
    {tObj, gPObj, "Třídit položky objednávky před tiskem", F, "OBJPTRIDPOL", Male},
    {tObj, gPObj, "Kniha pro záznam zálohové faktury", F, "OBJPKNIHAZF", Male},
    {tObj, gPObj, "Zápis odběratelských čísel položek", F, "OBJPODBCIS", Male},
    {tObj, gPObj, "Kontrola rezervace při prodeji", F, "OBJPKONTREZ", Male},
    {tObj, gPObj, "Vyřízení neúplně pokryté objednávky", F, "OBJPVYRIZ", Male},
    {tObj, gPObj, "Vnitropodnikové objednávky", F, "OBJPVNITRO", Male},
    {tObj, gPObj, "Vnitropodnikové objednávky - tento počítač", W, "OBJPVNITRO", Male},
    {tObj, gPObj, "Způsob fakturace objednávek", F, "OBJPZPUSFAKT", Male},
    {tObj, gPObj, "Zobrazovat objednávky vzdálených uzlů", F, "OBJPMISTNI", Male},
    {tObj, gPObj, "Seznam Dp pro fakturaci objednávek", F, "OBJPDPFAKT", Text},
    {tObj, gPObj, "Zobrazovat pokrytí dle stavu skladu", F, "OBJPPOKRYTI", Male},
    {tObj, gPObj, "Typ prodejní ceny pro zápis objednávek", F, "OBJPPCENA", Male},
    {tObj, gPObj, "Varianty tisku potvrzení objednávky", F, "OBJPVAR01", Text},
    {tObj, gPObj, "Seznam skladů pro objednávání", F, "OBJPSKLADY", Text},
    {tObj, gPObj, "Zápis alt.položek", F, "OBJPALTPOLR", Male},
    {tObj, gPObj, "/MJ", F, "OBJPALTMJ", Male},
    {tObj, gPObj, "Adresa dodání", F, "OBJPMISTODOD", Male},
    {tObj, gPObj, "Tisk potvrzení", F, "OBJPTISKPOTVRZ", Male},
    {tObj, gPObj, "Částečné pokrytí položek", F, "OBJPCASTPOKRYTI", Male},
    {tObj, gVObj, "Běžný tisk čísel položek na objednávce", F, "OBJVTISKPOL", Male},
    {tObj, gVObj, "Tisknout ceny pořízení na objednávce", F, "OBJVTISKCEN", Male},
    {tObj, gVObj, "Třídit položky objednávky před tiskem", F, "OBJVTRIDPOL", Male},
    {tObj, gVObj, "Naplnit místo dodání sídlem firmy", F, "OBJVMISTODOD", Male},
    {tObj, gVObj, "Používat pro zápis položek čárový kód", F, "OBJVCARKOD", Male},
    {tObj, gVObj, "Vyřízení neúplně pokryté objednávky", F, "OBJVVYRIZ", Male},
    {tObj, gVObj, "Varianty tisku vystavené objednávky", F, "OBJVVAR01", Text},
    {tObj, gVObj, "Doba zobrazení vyřízených objednávek", F, "OBJVDNYPO", Male},
    {tObj, gVObj, "Výběr objednávky pro zápis příjemky", F, "OBJVVYBER", Male},
    {tObj, gVObj, "Rozdělení položek příjemky při pokrytí", F, "OBJVROZDEL", Male},
    {tObj, gVObj, "Zobrazit stav položky", F, "OBJVSTAVPOL", Male},
    {tObj, gVObj, "Výpočet obratu - dny", F, "OBJVPOCDNU", Male},
    {tObj, gVObj, "Zápis zakázky", F, "OBJVZAPISZAK", Male},

    // ---- Nabídky
    {tNab, gCNab, "Tiskový formulář pro tisk nabídek", F, "CNABTISK", Male},
    {tNab, gCNab, "Typ prodejní ceny pro zápis nabídek", F, "CNABPCENA", Male},
    {tNab, gCNab, "Třídit položky nabídky před tiskem", F, "CNABTRIDPOL", Male},
    {tNab, gCNab, "Zobrazení prům.cen v přij.objednávkách", F, "POBJCENY", Text},
    {tNab, gCNab, "Zobrazení prům.cen ve vyst.objednávkách", F, "VOBJCENY", Text},
    {tNab, gCNab, "Zobrazení prům.cen v nabídkách", F, "CNABCENY", Text},
    {tNab, gCNab, "Zobrazení prům.cen v poptávkách", F, "CPOPCENY", Text},
    {tNab, gPron, "Sklad pronajímaných předmětů", F, "SKLADPRON", Male},
    {tNab, gPron, "Sklad zapůjčených předmětů", F, "SKLADZAP", Male},
    {tNab, gPron, "Úhrada ceny nájmu", F, "PRONUHRNAJ", Male},
    {tNab, gPron, "Běžný typ sazby 3 (podle délky pronájmu)", F, "PRONSAZ3TYP", Male},
    {tNab, gPron, "Typ prodejní ceny položky / den", F, "PRONTYPCDEN", Male},
    {tNab, gPron, "/ hodinu", F, "PRONTYPCHOD", Male},
    {tNab, gPron, "/ kus paušál", F, "PRONTYPCPAU", Male},
    {tNab, gPron, "/ víkend", F, "PRONTYPCVIK", Male},
    {tNab, gPron, "/ týden", F, "PRONTYPCTYD", Male},
    {tNab, gPron, "/ sezónu", F, "PRONTYPCSEZ", Male},
    {tNab, gKomis, "Přirážka k nákupní ceně komisního zboží", F, "KOMISPROC", Desetinne},
    {tNab, gKomis, "Položka pro vyúčtování komisního prodeje", F, "KOMISPOLV", Text},
    {tNab, gZal, "Položka pro odečet uhrazené zálohy", F, "POLZALOHA1", Text},
    {tNab, gZal, "Položka pro daň.doklad k přij.platbě 21%", F, "POLDANDOKPP2", Text},
    {tNab, gZal, "Položka pro daň.doklad k přij.platbě 15%", F, "POLDANDOKPP1", Text},
    {tNab, gZal, "Položka pro daň.doklad k přij.platbě 10%", F, "POLDANDOKPP3", Text},
    {tNab, gPotv, "Potvrzení objednávky", F, "OBJPTEXTPOTVRZ", Memo},
    {tNab, gVText, "Vyst. objednávka", F, "OBJVTEXT", Memo},
    {tNab, gNText, "Cenová nabídka", F, "CNABTEXT", Memo},
};

// Pairs the key of a book number with the type of that book, in the order the keys have in pole.
// The type isn't unique, so the pairs can be read from key to type but not back: KNIHAPOHL,
// KNIHAFVSK, KNIHAPOHZ and PPKNIHAFA all give "FV", and KNIHASDOK and KNIHASVYD both give "SD". A
// key must be spelled exactly as in its row, because nothing ties the two strings together at
// compile time.
const KnihaNastaveni knihy[] = {
    {"KNIHASDOK", "SD"}, {"KNIHASVYD", "SD"}, {"KNIHADODL", "DL"}, {"KNIHAPOHL", "FV"}, {"KNIHAPROD", "PH"},
    {"KNIHASPOK", "PD"}, {"KNIHAPOBJ", "OP"}, {"KNIHAVOBJ", "OV"}, {"KNIHACNAB", "CN"}, {"KNIHACPOP", "CP"},
    {"KNIHAPREV", "SP"}, {"KNIHAUCTO", "UC"}, {"KNIHAPOKL", "PP"}, {"KNIHAFVSK", "FV"}, {"KNIHACEND", "CN"},
    {"KNIHAPOHZ", "FV"}, {"PPKNIHAFA", "FV"}, {"KNIHAREKL", "RE"}, {"KNIHAPRON", "NS"}, {"KNIHAZAKS", "ZK"},
    {"KNIHAPREC", "PR"}, {"KNIHAPROD2", "PH"}, {"KNIHAKOMS", "NS"},
};

} // namespace

// The span points straight at the static array, so nothing is copied and the result stays valid
// for the whole run of the program. Its length follows from the array, with no separate count to
// maintain.
std::span<const char* const> ZalozkyNastaveniSkladu() { return zalozky; }
// Hands out the rows in table order, hidden and locked ones included. A caller that honours
// Skryte, Zamcene or Pneu has to test the flags itself, since nothing is filtered here.
std::span<const PoleNastaveni> PoleNastaveniSkladu() { return pole; }
// The list covers the keys that have a book type. Some number settings in pole, such as UZEL or
// KNIHAUHRF, have no pair here, so a search by key must allow for finding nothing.
std::span<const KnihaNastaveni> KnihyNastaveniSkladu() { return knihy; }

// Looks up the number for the book kniha of type typ without reserving it. Type "PP" is read
// directly from H015, the other types go through DalsiCislo. Two calls in a row can return the
// same number, and another document may take it in the meantime, so the result suits display and
// must not be used as an assigned number.
int64_t DalsiCisloKnihyNastaveni(db::Database& data, const QString& typ, int kniha)
{
    // Read-only is enough, because neither branch is meant to store anything. A branch that began
    // to assign numbers would need a different mode here.
    db::Transaction tr(data, db::Transaction::ReadOnly);
    // One query object serves both branches: the first fills it with its own statement, the second
    // passes it to DalsiCislo. It is bound to tr, so its work belongs to the transaction that is
    // rolled back at the end.
    db::Query q(tr);
    // In the "PP" branch this 0 is what the caller receives when no row matches. It can't be told
    // from a stored 0.
    int64_t cislo = 0;
    // The comparison is exact and case-sensitive, so "pp" or "PP" with a trailing blank would go
    // to the other branch. "PP" is the type that knihy gives to KNIHAPOKL; KNIHASPOK has "PD" and
    // is handled by DalsiCislo, even though the column read below is named CisPD.
    if (typ == QLatin1String("PP")) {
        // The transaction is started by hand here, before the statement runs. The other branch has
        // no such call and leaves the query to DalsiCislo.
        tr.start();
        // The type and the book code are both part of the condition, because a code by itself
        // could belong to books of several types. The values are bound as parameters and not
        // pasted into the text.
        q.setSql(QStringLiteral("select CisPD from H015 where (TypKnihy = :TYPKNIHY) and (Kod = :KOD)"));
        // The names must match the placeholders in the statement, and binding has to follow
        // setSql, which brings the placeholders in. In this branch the value is always "PP".
        q.ParamByName(QStringLiteral("TYPKNIHY")).setString(typ);
        q.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
        q.ExecQuery();
        // The field may be read only when a row was found, hence the Eof test. Just the first row
        // counts, and the number is passed on as stored with nothing added: for book 3 with CisPD
        // equal to 120 the function returns 120. Index 0 relies on CisPD being the first column of
        // the select.
        if (!q.Eof()) cislo = q.field(0).AsInt64();
        // The cursor is closed before the transaction under it ends.
        q.Close();
    } else {
        // only read: the number stays free for the document that takes it
        cislo = DalsiCislo(typ, kniha, false, q);
    }
    // Both branches end here. Since nothing was written there is nothing to commit, and the
    // rollback just ends the reading.
    tr.rollbackQuietly();
    // The number was copied into a local variable before the rollback, so it no longer depends on
    // the query or the transaction.
    return cislo;
}
