// The accounting parameter window's data work: its edits, the reading of
// typed values, the save of both rows, the EET settings of the main
// workstation, the series' next numbers and the default texts.
#include "accounting/sluzbaparametru.h"
#include <QFile>
#include <QStringDecoder>
#include <iterator>
#include <limits>
#include "accounting/formu01.h"
#include "platform/codepage.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/texts.h"

namespace parametryu {

namespace {

using enum DruhPole;
// Six columns, FPKNIHA among them, are edited in both tables. A column name alone therefore does
// not identify an edit; the table mark and the column together do.
constexpr char F = '1';   // U001, the firm's accounting parameters
constexpr char W = '2';   // U002, this workstation's accounting settings

// The tabs in the order of the table below. Each edit names its tab by a string of its own, so a
// tab renamed here has to be renamed in every row of `pole` and, for "Korespondence", in
// VnitrniZalozky too.
constexpr const char* zalozky[] = {"Účetní deník", "Závazky", "Pohledávky", "Pokladny", "Banky", "Příkazy", "DPH",
                                   "EET", "Korespondence", "Roční závěrka", "Režie", "Daňová evidence"};

// One row per edit: tab, group, label, table mark, column, kind of value and flags, then two
// values that take their defaults where they are left out. PrevezmiZmeny is driven by these rows,
// so a flag changes what happens to the typed text. Ucet has effect only on a Text edit. Procento
// makes the value be read as Currency, and both edits that carry it are Desetinne. Rows labelled
// "Na tomto pracovišti" need a firm row with the same column, from which popisPole takes their
// name.
constexpr PoleParametru pole[] = {
    {"Účetní deník", "Společné parametry", "Účetní období - měsíc", F, "MES", Male, 0},
    {"Účetní deník", "Společné parametry", "Účetní období - rok", F, "ROK", Male, JenCteni},
    {"Účetní deník", "Společné parametry", "Účtování do dalších období (0 ne, 1 s upozorněním, 2 bez upozornění)", F, "UCTPRIMES", Text, 0},
    {"Účetní deník", "Společné parametry", "Opis účetních dokladů po zápisu", F, "UCTOPIS", Text, 0},
    {"Účetní deník", "Společné parametry", "Vnitropodnikové účtování se střediskem (0 ne, 1 je-li číselník, 2 vždy)", F, "UCTSTRED", Male, 0},
    {"Účetní deník", "Společné parametry", "Vnitropodnikové účtování s analytikou (0 ne, 1 je-li číselník, 2 vždy)", F, "UCTANAL", Male, 0},
    {"Účetní deník", "Společné parametry", "Vnitropodnikové účtování s výkonem (0 ne, 1 je-li číselník, 2 vždy)", F, "UCTVYKON", Male, 0},
    {"Účetní deník", "Společné parametry", "Vnitropodnikové účtování se zakázkou (0 ne, 1 je-li číselník, 2 vždy)", F, "UCTZAK", Male, 0},
    {"Účetní deník", "Číselné řady obecných dokladů", "Kniha U1", F, "KNIHAU1", Male, 0},
    {"Účetní deník", "Číselné řady obecných dokladů", "Kniha U2", F, "KNIHAU2", Male, 0},
    {"Účetní deník", "Číselné řady obecných dokladů", "Kniha U3", F, "KNIHAU3", Male, 0},
    {"Účetní deník", "Číselné řady obecných dokladů", "Období obecných dokladů (0 aktuální, 1 podle data účtování)", F, "U1OBDUCT", Male, 0},
    {"Účetní deník", "Účetní výkazy", "Syntetické účty tištěné součtem (oddělené čárkou)", F, "UCVYKUCTY", Text, 0},
    {"Účetní deník", "Účetní výkazy", "Právní forma", F, "UCVYKFORMA", Text, 0},
    {"Účetní deník", "Účetní výkazy", "Předmět podnikání", F, "UCVYKPREDMET", Text, 0},
    {"Účetní deník", "Účetní výkazy", "Osoba odpovědná za účetnictví", F, "UCVYKOSOBAU", Text, 0},
    {"Účetní deník", "Účetní výkazy", "Osoba odpovědná za účetní závěrku", F, "UCVYKOSOBAZ", Text, 0},
    {"Účetní deník", "Účetní výkazy", "Korekční řádek rozvahy", F, "UCVYKKORROZ", Male, 0},
    {"Účetní deník", "Účetní výkazy", "Korekční řádek výkazu zisku a ztráty", F, "UCVYKKORVYS", Male, 0},
    {"Účetní deník", "Účetní výkazy", "Výkazy ve zkráceném rozsahu", F, "UCVYKROZSAH", Zaskrtnuti, 0},
    {"Závazky", "Zápis do knihy", "Kniha přijatých faktur", F, "FPKNIHA", Male, 0},
    {"Závazky", "Zápis do knihy", "Na tomto pracovišti", W, "FPKNIHA", Male, 0},
    {"Závazky", "Zápis do knihy", "Obvyklá forma úhrady", F, "FPFUHR", Text, 0},
    {"Závazky", "Zápis do knihy", "Středisko a analytiku zadávat (1 v hlavičce, 2 v řádcích)", F, "FPSTRED", Text, 0},
    {"Závazky", "Zápis do knihy", "Zobrazit v knize dnů zpět (0 vše)", F, "FPPOCDNU", Male, 0},
    {"Závazky", "Zápis do knihy", "Zadávat kód daňové evidence (0 ne, 1 ano)", F, "FPZAPISDP", Male, 0},
    {"Závazky", "Zápis do knihy", "Zadávat množství v řádcích (0 ne, 1 ano)", F, "FPZAPISMNOZ", Male, 0},
    {"Závazky", "Účtování faktur", "Zaúčtovat po zápisu", F, "FPUCTPOZAP", Male, 0},
    {"Závazky", "Účtování faktur", "Na tomto pracovišti", W, "FPUCTPOZAP", Male, 0},
    {"Závazky", "Účtování faktur", "Datum účtování (0 dnešní, 1 vystavení, 2 DUZP)", F, "FPDATUCT", Male, 0},
    {"Závazky", "Účtování faktur", "Období účtování (0 aktuální, 1 podle vystavení, 2 podle DUZP)", F, "FPOBDUCT", Male, 0},
    {"Závazky", "Účtování faktur", "Účet dodavatelů", F, "FPUCET", Text, Ucet},
    {"Závazky", "Účtování faktur", "Účet dodavatelů brát (0 z parametrů, 1 z definice knihy)", F, "FPZPUS321", Male, 0},
    {"Závazky", "Účtování faktur", "Účet zaokrouhlení", F, "FPUCETZAOK", Text, Ucet},
    {"Závazky", "Účtování faktur", "Středisko zaokrouhlení", F, "FPSTREDZAOK", Text, 0},
    {"Závazky", "Účtování faktur", "Analytika zaokrouhlení", F, "FPANALZAOK", Text, 0},
    {"Závazky", "Účtování faktur", "Výkon zaokrouhlení", F, "FPVYKONZAOK", Text, 0},
    {"Závazky", "Účtování faktur", "Zakázka zaokrouhlení", F, "FPZAKZAOK", Text, 0},
    {"Závazky", "Účtování faktur", "Účet nákladů (504xxx, 131xxx)", F, "FPUCETBD", Text, Ucet},
    {"Závazky", "Účtování faktur", "Účet částky osvobozené od DPH", F, "FPUCETBD0", Text, Ucet},
    {"Závazky", "Účtování faktur", "Účet částky mimo DPH", F, "FPUCETND", Text, Ucet},
    {"Závazky", "Účtování faktur", "Automatické zaúčtování (0 podle hlavičky, 1 podle řádků)", F, "FPZPUSZAUC", Male, 0},
    {"Závazky", "Účtování faktur", "Text zaúčtování (0 faktura + firma, 1 firma, 2 text řádku, 3 firma + text řádku)", F, "FPTEXTZAUCT", Male, 0},
    {"Závazky", "Účtování faktur", "Tisk účetního dokladu (0 ne, 1 po každém zápisu, 2 všech před ukončením)", F, "FPTISKUCDOK", Male, 0},
    {"Závazky", "Účtování faktur", "Tisk likvidačních listů (0 ne, 1 po každém zápisu, 2 všech před ukončením)", F, "FPTISKLIKVL", Male, 0},
    {"Závazky", "Účtování faktur", "Účet odloženého odpočtu DPH - základní sazba", F, "FPUCETDPHR2", Text, Ucet},
    {"Závazky", "Účtování faktur", "Účet odloženého odpočtu DPH - první snížená sazba", F, "FPUCETDPHR1", Text, Ucet},
    {"Závazky", "Účtování faktur", "Účet odloženého odpočtu DPH - druhá snížená sazba", F, "FPUCETDPHR3", Text, Ucet},
    {"Závazky", "Účtování faktur", "Způsob schvalování", F, "FPSCHVALZP", Male, 0},
    {"Závazky", "Účtování faktur", "Schvalující vedoucí 1 (číslo uživatele)", F, "FPSCHVALV1", Male, 0},
    {"Závazky", "Účtování faktur", "Schvalující vedoucí 2 (číslo uživatele)", F, "FPSCHVALV2", Male, 0},
    {"Pohledávky", "Zápis do knihy", "Kniha vystavených faktur", F, "FVKNIHA", Male, 0},
    {"Pohledávky", "Zápis do knihy", "Na tomto pracovišti", W, "FVKNIHA", Male, 0},
    {"Pohledávky", "Zápis do knihy", "Obvyklá forma úhrady", F, "FVFUHR", Text, 0},
    {"Pohledávky", "Zápis do knihy", "Na tomto pracovišti", W, "FVFUHR", Text, 0},
    {"Pohledávky", "Zápis do knihy", "Kniha záloh nájemného", F, "FVKNIHANAJ", Male, Reality},
    {"Pohledávky", "Zápis do knihy", "Forma úhrady nájemného", F, "FVFUHRNAJ", Text, Reality},
    {"Pohledávky", "Zápis do knihy", "Středisko a analytiku zadávat (1 v hlavičce, 2 v řádcích)", F, "FVSTRED", Text, 0},
    {"Pohledávky", "Zápis do knihy", "Zakázku zadávat (1 v hlavičce, 2 v řádcích)", F, "FVZAK", Text, 0},
    {"Pohledávky", "Zápis do knihy", "Zaokrouhlení celkové částky (0 na koruny, 1 na desetníky, 2 na haléře, 5 na padesátníky)", F, "FVZAOKR", Male, 0},
    {"Pohledávky", "Zápis do knihy", "Zadávat celkovou částku (0 ne, 1 ano)", F, "FVZAPISCELK", Male, 0},
    {"Pohledávky", "Zápis do knihy", "Zobrazit v knize dnů zpět (0 vše)", F, "FVPOCDNU", Male, 0},
    {"Pohledávky", "Zápis do knihy", "Úhrada v hotovosti (0 jen datum úhrady, 1 i částka)", F, "FVUHRADAH", Male, 0},
    {"Pohledávky", "Zápis do knihy", "Zadávat kód daňové evidence (0 ne, 1 ano)", F, "FVZAPISDP", Male, 0},
    {"Pohledávky", "Zápis do knihy", "Zadávat slevu v procentech (0 ne, 1 ano)", F, "FVZAPISSLEVY", Male, 0},
    {"Pohledávky", "Zápis do knihy", "Varianta exportu do XML (11 program Money)", F, "FVEXPORTXML", Male, 0},
    {"Pohledávky", "Volitelný text", "Volitelný text", F, "FVTEXT", Memo, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Zaúčtovat po zápisu", F, "FVUCTPOZAP", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Na tomto pracovišti", W, "FVUCTPOZAP", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Tisk faktury po zápisu (0 ne, 1 ano)", W, "FVTISKFA", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Datum účtování (0 dnešní, 1 vystavení, 2 DUZP)", F, "FVDATUCT", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Období účtování (0 aktuální, 1 podle vystavení, 2 podle DUZP)", F, "FVOBDUCT", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Účet odběratelů", F, "FVUCET", Text, Ucet},
    {"Pohledávky", "Účtování faktur po zápisu", "Účet odběratelů brát (0 z parametrů, 1 z definice knihy)", F, "FVZPUS311", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Účet zaokrouhlení", F, "FVUCETZAOK", Text, Ucet},
    {"Pohledávky", "Účtování faktur po zápisu", "Středisko zaokrouhlení", F, "FVSTREDZAOK", Text, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Analytika zaokrouhlení", F, "FVANALZAOK", Text, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Výkon zaokrouhlení", F, "FVVYKONZAOK", Text, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Zakázka zaokrouhlení", F, "FVZAKZAOK", Text, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Účet výnosů (604xxx, 602xxx)", F, "FVUCETBD", Text, Ucet},
    {"Pohledávky", "Účtování faktur po zápisu", "Účet částky osvobozené od DPH", F, "FVUCETBD0", Text, Ucet},
    {"Pohledávky", "Účtování faktur po zápisu", "Účet částky mimo DPH", F, "FVUCETND", Text, Ucet},
    {"Pohledávky", "Účtování faktur po zápisu", "Automatické zaúčtování (0 podle hlavičky, 1 podle řádků, 2 součty podle typu DPH)", F, "FVZPUSZAUC", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Text zaúčtování (0 faktura + firma, 1 firma, 2 text řádku, 3 firma + text řádku)", F, "FVTEXTZAUCT", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Tisk účetního dokladu (0 ne, 1 po každém zápisu, 2 všech před ukončením)", F, "FVTISKUCDOK", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Kniha pokladny", F, "PKKNIHA", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Na tomto pracovišti", W, "PKKNIHA", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Způsob účtování dokladu (0 deník, 1 přímo, 2 bez účtování)", F, "PKZAPISPOL", Text, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Zaúčtovat po zápisu (0 ne, 1 s dotazem, 2 bez dotazu)", F, "PKUCTPOZAP", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Účtovat řádky (0 ne, 1 podle číselníku položek)", F, "PKUCTPOL", Text, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Období dokladu (0 aktuální, 1 podle data, 2 podle DUZP)", F, "PKUCOBDOBI", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Zadávat středisko, analytiku a výkon (0 ne, 1 s kontrolou, 2 bez kontroly)", F, "PKZAPISSTR", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Zadávat zakázku (0 ne, 1 s kontrolou, 2 bez kontroly)", F, "PKZAPISZAK", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Text operace pro další doklad (0 ponechat, 1 vymazat)", F, "PKNULPOPIS", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Zaokrouhlit doklady v Kč na celé koruny (0 ne, 1 ano)", F, "PKZAOKDOK", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Tisk příjmového dokladu po zápisu (A/N)", F, "PKTISKPDPO", Text, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Tiskopis příjmového dokladu (1 doklad, 2 s řádky, 3 se zaúčtováním)", F, "PKTISKPD", Text, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Tisk výdajového dokladu po zápisu (A/N)", F, "PKTISKVDPO", Text, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Tiskopis výdajového dokladu (1 doklad, 2 s řádky, 3 se zaúčtováním)", F, "PKTISKVD", Text, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Každý doklad na novou stránku (A/N)", F, "PKTISKPV1", Text, 0},
    {"Banky", "Účtování doplatku mezd", "Konstantní symbol doplatku mezd", F, "BAMZDYKSYM", Text, 0},
    {"Banky", "Účtování doplatku mezd", "Účet doplatku mezd", F, "BAMZDYUCET", Text, Ucet},
    {"Banky", "Zaokrouhlování úhrad faktur, naplnění textu úhrad, předkontace", "Přeplatek pohledávky brát jako úhradu až do", F, "BAPOHPREPL", Desetinne, 0},
    {"Banky", "Zaokrouhlování úhrad faktur, naplnění textu úhrad, předkontace", "Nedoplatek pohledávky brát jako úhradu až do", F, "BAPOHNEDOPL", Desetinne, 0},
    {"Banky", "Zaokrouhlování úhrad faktur, naplnění textu úhrad, předkontace", "Text úhrady přijaté faktury (0 faktura + dodavatel, 1 dodavatel, 2 text faktury + dodavatel)", F, "BAFPTEXTUHR", Male, 0},
    {"Banky", "Zaokrouhlování úhrad faktur, naplnění textu úhrad, předkontace", "Text úhrady vystavené faktury (0 faktura + odběratel, 1 odběratel)", F, "BAFVTEXTUHR", Male, 0},
    {"Banky", "Zaokrouhlování úhrad faktur, naplnění textu úhrad, předkontace", "Text ostatních plateb (0 název protiúčtu, 1 popis řádku)", F, "BATEXTOSTATNI", Male, 0},
    {"Banky", "Zaokrouhlování úhrad faktur, naplnění textu úhrad, předkontace", "Řádky výpisu s předkontací (0 ne, 1 ano)", F, "BAPREDKONTACE", Male, 0},
    {"Banky", "Párování úhrad vystavených faktur", "Platba uhrazené faktury (0 podle VS, 1 nejstarší neuhrazená, 2 aktuální neuhrazená)", F, "BAFVPARUHR", Male, 0},
    {"Banky", "Párování úhrad vystavených faktur", "Výběr neuhrazené faktury (1 nejstarší, 2 aktuální)", F, "BAFVPARDAL", Male, 0},
    {"Banky", "Párování úhrad vystavených faktur", "Zobrazit název protiúčtu (0 ne, 1 ano)", F, "BANAZEVPUCTU", Male, 0},
    {"Banky", "Párování úhrad vystavených faktur", "Zápis úhrad z výpisu (1 ano)", F, "BAZAPISUHRAD", Male, 0},
    {"Banky", "Zápis kurzových rozdílů", "Účtovat kurzové rozdíly (0 ne, 1 automaticky po zadání částky v Kč)", F, "ZPUSKR1", Male, 0},
    {"Banky", "Zápis kurzových rozdílů", "Účet kurzových ztrát", F, "UCETKR1", Text, Ucet},
    {"Banky", "Zápis kurzových rozdílů", "Účet kurzových zisků", F, "UCETKR2", Text, Ucet},
    {"Banky", "Zápis kurzových rozdílů", "Kurz při zápisu výpisu (0 ne, 1 automaticky z ČNB)", F, "KURZBV", Male, 0},
    {"Banky", "Zápis kurzových rozdílů", "Účet poplatků za úhrady", F, "UCETPOPUHR", Text, Ucet},
    {"Příkazy", "Společné parametry", "Předpona názvu souboru značek", F, "PRNAZEVZN", Text, 0},
    {"Příkazy", "Společné parametry", "Složka souboru značek", F, "PRCESTAZN", Text, 0},
    {"Příkazy", "Společné parametry", "Obvyklý účet tuzemských příkazů", F, "PRKNIHAT", Male, 0},
    {"Příkazy", "Společné parametry", "Obvyklý účet zahraničních příkazů", F, "PRKNIHAZ", Male, 0},
    {"Příkazy", "Společné parametry", "Obvyklý platební titul zahraničních příkazů", F, "PRPLATTITUL", Text, 0},
    {"Příkazy", "Společné parametry", "Poplatky zahraničních příkazů (0 BN, 1 OUR, 2 BN2)", F, "PRZUCTPOPL", Text, 0},
    {"Příkazy", "Společné parametry", "Účel platby zahraničních příkazů", F, "PRUCELPLATBY", Text, 0},
    {"Příkazy", "Společné parametry", "Pořadí plateb z faktur (0 číslo faktury, 1 dodavatel a číslo faktury)", F, "PRTRIDFA", Male, 0},
    {"DPH", "A. Oddíl", "Kód finančního úřadu", F, "KODFU", Text, Cislice, nullptr, 3},
    {"DPH", "A. Oddíl", "Finanční úřad", F, "KRAJFU", Text, 0},
    {"DPH", "A. Oddíl", "Kód územního pracoviště", F, "KODUZPRAC", Text, Cislice, nullptr, 4},
    {"DPH", "A. Oddíl", "Územní pracoviště", F, "MESTOFU", Text, 0},
    {"DPH", "A. Oddíl", "Kód následujícího období", F, "KODZDOBD", Text, 0},
    {"DPH", "A. Oddíl", "Kód ekonomické činnosti", F, "OKEC", Text, Cislice, nullptr, 6},
    {"DPH", "A. Oddíl", "Koeficient DPH (%)", F, "DPH_KOEF", Desetinne, Procento},
    {"DPH", "A. Oddíl", "Identifikovaná osoba (X)", F, "OSOBAIDENT", Text, 0},
    {"DPH", "A. Oddíl", "Název právnické osoby - 1. řádek", F, "NAZEVPO1", Text, 0},
    {"DPH", "A. Oddíl", "Název právnické osoby - 2. řádek", F, "NAZEVPO2", Text, 0},
    {"DPH", "A. Oddíl", "Název právnické osoby - 3. řádek", F, "NAZEVPO3", Text, 0},
    {"DPH", "A. Oddíl", "Příjmení fyzické osoby", F, "PRIJMFO", Text, 0},
    {"DPH", "A. Oddíl", "Jméno fyzické osoby", F, "JMENOFO", Text, 0},
    {"DPH", "A. Oddíl", "Titul fyzické osoby", F, "TITULFO", Text, 0},
    {"DPH", "A. Oddíl", "Ulice", F, "ULICE", Text, 0},
    {"DPH", "A. Oddíl", "Číslo popisné", F, "CPOP", Text, Cislice, nullptr, 6},
    {"DPH", "A. Oddíl", "Číslo orientační", F, "CORI", Text, 0, nullptr, 4},
    {"DPH", "A. Oddíl", "Kraj", F, "KRAJ", Text, 0},
    {"DPH", "A. Oddíl", "Stát", F, "STAT", Text, 0},
    {"DPH", "A. Oddíl", "Hlavní ekonomická činnost - 1. řádek", F, "CINNOST1", Text, 0},
    {"DPH", "A. Oddíl", "Hlavní ekonomická činnost - 2. řádek", F, "CINNOST2", Text, 0},
    {"DPH", "B. Oddíl", "Příjmení osoby oprávněné za právnickou osobu", F, "PRIJMPO", Text, 0},
    {"DPH", "B. Oddíl", "Jméno osoby oprávněné za právnickou osobu", F, "JMENOPO", Text, 0},
    {"DPH", "B. Oddíl", "Postavení osoby oprávněné za právnickou osobu", F, "POSTAVENI", Text, 0},
    {"DPH", "B. Oddíl", "Typ zástupce (P právnická, F fyzická osoba)", F, "ZAST_TYP", Text, 0},
    {"DPH", "B. Oddíl", "Kód zástupce", F, "ZAST_KOD", Text, 0},
    {"DPH", "B. Oddíl", "IČ zástupce", F, "ZAST_IC", Text, Cislice, nullptr, 10},
    {"DPH", "B. Oddíl", "Jméno zástupce", F, "ZAST_JMENO", Text, 0, nullptr, 20},
    {"DPH", "B. Oddíl", "Příjmení zástupce", F, "ZAST_PRIJM", Text, 0, nullptr, 36},
    {"DPH", "B. Oddíl", "Datum narození zástupce", F, "ZAST_DATNAR", Datum, 0},
    {"DPH", "B. Oddíl", "Název zástupce - právnické osoby", F, "ZAST_NAZEV", Text, 0},
    {"DPH", "B. Oddíl", "Evidenční číslo zástupce", F, "ZAST_EVCISLO", Text, 0},
    {"DPH", "B. Oddíl", "Příjmení osoby, která přiznání sestavila", F, "SEST_PRIJM", Text, 0},
    {"DPH", "B. Oddíl", "Jméno osoby, která přiznání sestavila", F, "SEST_JMENO", Text, 0},
    {"DPH", "B. Oddíl", "Telefon osoby, která přiznání sestavila", F, "SEST_TEL", Text, 0, nullptr, 14},
    {"DPH", "Kontrola zaúčtování DPH", "Analytika účtu 343 - základní sazba", F, "AUDPH2", Text, 0},
    {"DPH", "Kontrola zaúčtování DPH", "Analytika účtu 343 - snížená sazba", F, "AUDPH1", Text, 0},
    {"EET", "Základní nastavení", "Evidovat tržby od", W, "EET_DATUMOD", Datum, 0},
    {"EET", "Základní nastavení", "Režim (0 běžný, 1 zjednodušený, 2 ověřovací, 3 ověřovací s podrobným výpisem)", W, "EET_REZIM", Male, 0},
    {"EET", "Základní nastavení", "Označení provozovny", W, "EET_IDPROV", Text, 0},
    {"EET", "Základní nastavení", "Označení pokladního zařízení", W, "EET_IDPOKL", Text, Ascii},
    {"EET", "Základní nastavení", "DIČ pověřujícího poplatníka", W, "EET_POVERDIC", Text, 0},
    {"EET", "Základní nastavení", "Kořenový certifikát", W, "EET_CERTROOT", Text, 0},
    {"EET", "Základní nastavení", "Certifikát poplatníka", W, "EET_CERTPOPL", Text, 0},
    {"EET", "Základní nastavení", "Heslo certifikátu", W, "EET_HESLO", Text, Heslo},
    {"EET", "Základní nastavení", "Certifikát serveru finanční správy", W, "EET_CERTGFR", Text, 0},
    {"EET", "Základní nastavení", "Složka archivu zpráv", W, "EET_ARCHIV", Text, 0},
    {"EET", "Základní nastavení", "Nejdelší čekání na odpověď (2 až 20 s)", W, "EET_MAXODEZVA", Male, 0},
    {"EET", "Nastavení zápisu dokladů do EET", "Pokladní doklady (0 ne, 1 vždy, 2 jen úhrady faktur, 3 podle číselníku položek)", W, "EET_ZAPISPP", Male, 0},
    {"EET", "Nastavení zápisu dokladů do EET", "Prodej za hotovost a kartou ve skladu (0 vždy, 1 vypnuto, 2 dotaz při zápisu)", W, "EET_ZAPISPH", Male, 0},
    {"EET", "Nastavení zápisu dokladů do EET", "Prodej kartou ve skladu (0 vždy, 1 vypnuto)", W, "EET_ZAPISPK", Male, 0},
    {"EET", "Kontroly EET", "Kontrola neodeslaných tržeb při spuštění (0 ne, 1 ano)", W, "EET_KONTROLA1", Male, 0},
    {"EET", "Kontroly EET", "Kontrola neodeslaných tržeb při ukončení (0 ne, 1 ano)", W, "EET_KONTROLA2", Male, 0},
    {"Korespondence", "Zápočty", "Označení místa", F, "OZNACMISTA", Text, 0},
    {"Korespondence", "Upomínky", "Splatnost upomínky (dnů)", F, "UPOMSPLAT", Cele, 0},
    {"Korespondence", "Upomínky", "Název první upomínky", F, "UPOMTEXTPRVNI", Text, 0},
    {"Korespondence", "Upomínky", "1. Upomínka", F, "UPOMINKA1", Memo, 0},
    {"Korespondence", "Upomínky", "2. Upomínka", F, "UPOMINKA2", Memo, 0},
    {"Korespondence", "Upomínky", "3. Upomínka", F, "UPOMINKA3", Memo, 0},
    {"Korespondence", "Uznání dluhu", "Den splatnosti v měsíci", F, "UZNANIDEN", Male, 0},
    {"Korespondence", "Uznání dluhu", "Text 1. část", F, "UZNANITEXT1", Memo, 0},
    {"Korespondence", "Uznání dluhu", "Text 2. část", F, "UZNANITEXT2", Memo, 0},
    {"Korespondence", "Komisionářská smlouva", "III. Práva a povinnosti Smluvních stran", F, "KOMISETEXT1", Memo, 0},
    {"Korespondence", "Komisionářská smlouva", "IV. Odměna", F, "KOMISETEXT2", Memo, 0},
    {"Korespondence", "Komisionářská smlouva", "V. Závěrečná ustanovení", F, "KOMISETEXT3", Memo, 0},
    {"Roční závěrka", "Roční závěrka", "Účtová třída nákladů", F, "TRIDAN", Text, 0},
    {"Roční závěrka", "Roční závěrka", "Účtová třída výnosů", F, "TRIDAV", Text, 0},
    {"Roční závěrka", "Roční závěrka", "Název výsledku 1", F, "VYSLNAZEV1", Text, 0},
    {"Roční závěrka", "Roční závěrka", "Název výsledku 2", F, "VYSLNAZEV2", Text, 0},
    {"Roční závěrka", "Roční závěrka", "Název výsledku 3", F, "VYSLNAZEV3", Text, 0},
    {"Roční závěrka", "Roční závěrka", "Účet zisků a ztrát", F, "UCETZZ", Text, Ucet},
    {"Roční závěrka", "Roční závěrka", "Účet počáteční rozvahy", F, "UCETPR", Text, Ucet},
    {"Roční závěrka", "Roční závěrka", "Účet konečné rozvahy", F, "UCETKR", Text, Ucet},
    {"Roční závěrka", "Roční závěrka", "Účet daně z příjmů", F, "UCETDAN", Text, Ucet},
    {"Roční závěrka", "Roční závěrka", "Účet výsledku hospodaření ve schvalovacím řízení", F, "UCETHVVR", Text, Ucet},
    {"Roční závěrka", "Výpočet daně z příjmů", "Sazba daně z příjmů (%)", F, "SAZBADP", Desetinne, Procento},
    {"Roční závěrka", "Výstup DP na ADISEPO", "Kategorie účetní jednotky (M mikro, S malá, L velká)", F, "KATUCJEDNOTKY", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "Způsob výpočtu (1 poměr režijních nákladů ke skutečným výnosům)", F, "SREZIEZPUS", Male, 0},
    {"Režie", "Režie skladová (režijní materiál)", "Režijní zakázky od", F, "SREZIEZAKR1", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "Režijní zakázky do", F, "SREZIEZAKR2", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "Účet režie MD", F, "SREZIEUCETRM", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "Účet režie DAL", F, "SREZIEUCETRD", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "Běžné zakázky od", F, "SREZIEZAKV1", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "Běžné zakázky do", F, "SREZIEZAKV2", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "Účty výnosů od", F, "SREZIEUCETV1", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "Účty výnosů do", F, "SREZIEUCETV2", Text, 0},
    {"Režie", "Režie mzdová", "Způsob výpočtu (1 poměr režijních nákladů ke skutečným výnosům, 2 procento mzdových nákladů)", F, "MREZIEZPUS", Male, 0},
    {"Režie", "Režie mzdová", "Účty mzdových nákladů od", F, "MREZIEUCETN1", Text, 0},
    {"Režie", "Režie mzdová", "Účty mzdových nákladů do", F, "MREZIEUCETN2", Text, 0},
    {"Režie", "Režie mzdová", "Účet režie MD", F, "MREZIEUCETRM", Text, 0},
    {"Režie", "Režie mzdová", "Účet režie DAL", F, "MREZIEUCETRD", Text, 0},
    {"Režie", "Režie mzdová", "Běžné zakázky od", F, "MREZIEZAKV1", Text, 0},
    {"Režie", "Režie mzdová", "Běžné zakázky do", F, "MREZIEZAKV2", Text, 0},
    {"Režie", "Režie mzdová", "Účty výnosů od", F, "MREZIEUCETV1", Text, 0},
    {"Režie", "Režie mzdová", "Účty výnosů do", F, "MREZIEUCETV2", Text, 0},
    {"Režie", "Režie mzdová", "Koeficient výpočtu režie", F, "KOEFREZ1", Desetinne, 0},
    {"Režie", "Režie mzdová", "Seznam účtů výpočtu režie", F, "SEZNAMUCTUR1", Text, 0},
    {"Daňová evidence", "Společné parametry", "Rozúčtovat úhrady faktur (0 ne, 1 ano)", F, "JUROZUCTDP", Male, 0},
    {"Daňová evidence", "Společné parametry", "Rozúčtovat DPH úhrad faktur (0 ne, 1 ano)", F, "JUROZUCTDPH", Male, 0},
    {"Daňová evidence", "Společné parametry", "Desetinná místa rozúčtovaných částek (0 až 2)", F, "JUZAOKROZ", Male, 0},
    {"Daňová evidence", "Společné parametry", "Kód daňové evidence úhrad vystavených faktur z účetnictví", F, "JUDPUHRFVU", Text, 0},
    {"Daňová evidence", "Společné parametry", "Kód daňové evidence úhrad vystavených faktur ze skladu", F, "JUDPUHRFVS", Text, 0},
    {"Daňová evidence", "Společné parametry", "Kód daňové evidence uzávěrky pokladny - zboží", F, "JUDPZBOZI", Text, 0},
    {"Daňová evidence", "Společné parametry", "Kód daňové evidence uzávěrky pokladny - služby", F, "JUDPSLUZBY", Text, 0},
    {"Daňová evidence", "Společné parametry", "Období dokladu podle jeho data (0 ne, 1 ano)", F, "JUOBDUCT", Male, 0},
    {"Daňová evidence", "Společné parametry", "Poznámka úhrady faktury (0 faktura + firma, 1 firma, 2 text řádku, 3 text řádku + firma)", F, "JUPOZNUHRF", Male, 0},
};

// The name of an edit in a message: a workstation's own value is named by the
// firm's edit of the same column it stands under.
QString popisPole(const PoleParametru& p)
{
    // The workstation's FPKNIHA is labelled just "Na tomto pracovišti", a label that several edits
    // share and that would tell the user nothing in a message. It becomes "Kniha přijatých faktur
    // (tohoto pracoviště)". Edits with a label of their own, such as FVTISKFA, keep it.
    const QString s = QString::fromUtf8(p.popis);
    if (p.tabulka != W || s != QStringLiteral("Na tomto pracovišti")) return s;
    // The column names are compared exactly, including case, so both rows of a pair must spell the
    // column alike. If no firm row matches, the short label is returned after all.
    for (const PoleParametru& f : pole)
        if (f.tabulka == F && qstrcmp(f.sloupec, p.sloupec) == 0)
            return QString::fromUtf8(f.popis) + QStringLiteral(" (tohoto pracoviště)");
    return s;
}

// The columns of the EET settings that the main workstation's row hands on.
constexpr const char* sloupceEET[] = {"EET_DATUMOD", "EET_IDPROV",   "EET_IDPOKL", "EET_REZIM",
                                      "EET_CERTROOT", "EET_CERTPOPL", "EET_CERTGFR", "EET_ARCHIV"};

} // namespace

std::span<const char* const> Zalozky() { return zalozky; }
// The span looks into a constant table that lives as long as the program. Pointers to its rows
// therefore stay valid and may be kept, as Zmena::pole and the result of PrevezmiZmeny do.
std::span<const PoleParametru> Pole() { return pole; }

// Finds an edit by table mark and column, ignoring the column's case, so a name in whatever case
// the database reports it will match. The caller must be ready for nullptr, which means that no
// edit exists for that column in that table; a column of the other table does not count.
const PoleParametru* NajdiPole(char tabulka, const QString& sloupec)
{
    for (const PoleParametru& p : pole)
        if (p.tabulka == tabulka && sloupec.compare(QLatin1String(p.sloupec), Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

// True for a single tab, recognized by its name, which has to be spelled as in `zalozky`.
bool VnitrniZalozky(const QString& zalozka) { return zalozka == QStringLiteral("Korespondence"); }

// Turns what was typed into an account edit into an account number, and never reports an error.
// Digits with any surrounding spaces go through DoplnUcet; an empty text or one with any other
// character gives "000000". So " 311 " is handed on as "311", while "31a" and a cleared edit both
// end as "000000".
QString UcetPoOpusteni(const QString& text)
{
    const QString t = text.trimmed();
    // An empty text must start as not a number, because the loop below has no character to reject
    // it by.
    bool cislo = !t.isEmpty();
    for (QChar c : t)
        if (!c.isDigit()) cislo = false;
    return cislo ? DoplnUcet(t) : QStringLiteral("000000");
}

// Checks the edits whose code is kept as text but may hold digits only, such as KODFU. It returns
// a message for the user, or an empty string when the text passes or the edit has no such rule. An
// empty text passes, since a code may be left out; "45a" is refused.
QString ChybaCislic(const PoleParametru& p, const QString& text)
{
    if (!(p.priznaky & Cislice)) return {};
    const QString t = text.trimmed();
    // The comparison is with the plain digits 0 to 9, which is narrower than QChar::isDigit, as
    // that accepts decimal digits of other scripts too. The message fills both places in one call
    // of arg, so a "%2" typed by the user is shown as it is and not replaced by the label.
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QStringLiteral("„%1“ v poli „%2“ není číslo - kód se zadává jen číslicemi !").arg(t.left(40), popisPole(p));
    return {};
}

// Carries the changed edits into the two rows, all or none. On the first refused value it returns
// the message with the edit it belongs to, and the caller's rows stay as they were; when
// everything passes, the result is empty. Each Zmena must point to an edit, as the pointer is
// followed without a test.
ChybaHodnoty PrevezmiZmeny(const QList<Zmena>& zmeny, ParamRow& u001, ParamRow& u002)
{
    // The work is done on copies. With three changes of which the second is wrong, the first has
    // already been written into r1 or r2, and returning early simply drops it.
    ParamRow r1 = u001, r2 = u002;
    for (const Zmena& z : zmeny) {
        const PoleParametru& p = *z.pole;
        // Every mark other than F leads to the workstation's row.
        ParamRow& radek = p.tabulka == F ? r1 : r2;
        const QString sloupec = QString::fromLatin1(p.sloupec);
        if (!radek.has(sloupec)) continue;   // a column this database lacks
        // A read-only edit, such as the year, and the EET password are passed over without a
        // message. The password has its own way to storage, through the hesloEET parameter of
        // UlozRadky.
        if ((p.priznaky & JenCteni) || (p.priznaky & Heslo)) continue;
        const QString nazev = popisPole(p);
        // Accounts are normalized before they are read, so the checks below and the stored value
        // both see the result of UcetPoOpusteni. Other edits keep the text as typed.
        const QString text = p.druh == Text && (p.priznaky & Ucet) ? UcetPoOpusteni(z.text) : z.text;
        // From here on each check runs only while `chyba` is still empty, so the user gets the
        // first reason for a value and a later check cannot overwrite it.
        auto [v, chyba] = PrectiHodnotu(p, text, nazev);
        if (chyba.isEmpty()) chyba = ChybaCislic(p, text);
        // Both ends are allowed: 0 and 100 pass, 100.01 and -1 do not. An empty value is null and
        // is left to pass, so a percentage can be cleared. The message quotes the typed text,
        // shortened to 40 characters, and not the converted number.
        if (chyba.isEmpty() && (p.priznaky & Procento) && !v.isNull()) {
            const Currency c = v.value<Currency>();
            if (c < Currency::fromInt(0) || c > Currency::fromInt(100))
                chyba = QStringLiteral("Hodnota %1 v poli „%2“ musí být v rozmezí 0 až 100 % !").arg(z.text.trimmed().left(40), nazev);
        }
        // the month of the accounting period is the row's key: always one of the twelve
        if (chyba.isEmpty() && p.tabulka == F && qstrcmp(p.sloupec, "MES") == 0
            && (v.isNull() || v.toLongLong() < 1 || v.toLongLong() > 12))
            chyba = QStringLiteral("Účetní období - měsíc musí být 1 až 12 !");
        // Writing into the row can be refused as well, so its message is taken over in the same
        // way as those of the checks.
        if (chyba.isEmpty()) chyba = ZapisHodnotu(radek, p, v, nazev);
        // `p` refers to the constant table and not to the list of changes, so the returned pointer
        // outlives this call. The window can use it to find the edit at fault.
        if (!chyba.isEmpty()) return {chyba, &p};
    }
    // Reached only when no change was refused; this is the one place where the caller's rows are
    // altered.
    u001 = r1;
    u002 = r2;
    return {};
}

// Saves the firm's row and the workstation's row as one operation, then the EET password apart
// from them. An empty row means that its table is left alone, and a null `hesloEET` means that the
// password is not to be changed. The result is that of the operation on the rows.
TVysledekUkonu UlozRadky(TProvadecUkonu& provadec, const QVariant& mesNacteny, const ParamRow& u001, int cu,
                         const ParamRow& u002, const QString* hesloEET)
{
    // Only the copy loses the password; the caller's row is not touched.
    ParamRow r2 = u002;
    // The password never goes into the row.
    if (r2.has(QStringLiteral("EET_HESLO"))) r2.set(QStringLiteral("EET_HESLO"), QVariant());
    // The texts and keys describe the operation to the executor; the work itself is the function
    // in `prace`, which receives the transactions to write into.
    TUkonKnihy u;
    u.zmena = QStringLiteral("Nastavení parametrů");
    u.popis = QStringLiteral("Účetnictví - nastavení parametrů");
    u.klice = QString::number(cu);
    u.rutina = QStringLiteral("TFormU01.ZapisU001");
    u.zprava = QStringLiteral("Nastavení modulu účetnictví se nepodařilo uložit !");
    // The function holds references to this method's parameters and to r2, so it may be run only
    // while UlozRadky is still on the stack. It must not be stored for later.
    u.prace = [&](TTransakceKnihy& t) {
        // The row is looked up by the month it had when it was loaded, because the month is itself
        // one of the edits. If the user changed it from 5 to 6, u001 already holds 6 while the
        // database still has 5, and a search by the new value would not find the row.
        if (!u001.empty()) updateRow(t.rok, "U001", "MES", mesNacteny, u001);
        // Both updates go through the same transaction, so the two tables change together or not
        // at all.
        if (!r2.empty()) updateRow(t.rok, "U002", "CU", cu, r2);
    };
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("U001"));
    // The password is stored outside the transaction of the rows. Waiting for a finished operation
    // keeps a failed save from changing the password while the other settings stay old.
    if (v.hotovo() && hesloEET) UlozHesloEET(cu, *hesloEET);
    return v;
}

// Copies the EET settings of workstation 1 to workstation `cu` directly in the database, with no
// row passing through the program. Values loaded earlier by the caller are therefore out of date
// after it and have to be read again.
TVysledekUkonu NactiEETzPC1(TProvadecUkonu& provadec, int cu)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Načtení nastavení EET z PC1");
    u.popis = QStringLiteral("TFormU01.btnNactiCU1Click");
    u.klice = QString::number(cu);
    u.rutina = QStringLiteral("TFormU01.btnNactiCU1Click");
    u.tabulkaChyby = QStringLiteral("U002");
    u.zprava = QStringLiteral("Nastavení parametrů EET se nepodařilo zapsat !");
    // `cu` is captured by value, so this function does not depend on the parameter's lifetime,
    // unlike the one in UlozRadky.
    u.prace = [cu](TTransakceKnihy& t) {
        QStringList sady;
        // Each listed column gets a subquery of its own, and arg replaces both places marked %1:
        // "EET_REZIM = (select EET_REZIM from U002 where CU = 1)". The names come from the
        // constant list, because a column name cannot be bound as a parameter. Columns outside the
        // list, such as EET_ZAPISPP, keep the workstation's own value. If workstation 1 has no
        // row, the subqueries give NULL and the listed columns are cleared.
        for (const char* s : sloupceEET)
            sady << QStringLiteral("%1 = (select %1 from U002 where CU = 1)").arg(QLatin1String(s));
        db::Query q(t.rok, QStringLiteral("update U002 set ") + sady.join(QStringLiteral(", "))
                               + QStringLiteral(" where CU = :CU"));
        q.ParamByName(QStringLiteral("CU")).setInteger(cu);
        q.ExecQuery();
    };
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("U002"));
    // The password is not among the copied columns, so it is read for workstation 1 and stored for
    // this one, and only after the columns were written. For workstation 1 itself this would copy
    // the password onto itself, so it is skipped.
    if (v.hotovo() && cu != 1) UlozHesloEET(cu, VratHesloEET(1));
    return v;
}

// Tells which number the next document of a series would get. It is a preview: another document
// may take that number before the user saves, so the result is fit for display and must not be
// treated as reserved.
int64_t DalsiCisloSerie(db::Database& data, const QString& typ, int kniha)
{
    // The read-only transaction guards the promise that no number is used up: a write attempted
    // within it would be refused by the database.
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::Query q(tr);
    // only read: the number stays free for the document that takes it
    const int64_t cislo = DalsiCislo(typ, kniha, false, q);
    // There is nothing to keep, so the transaction is ended by a rollback. The number has already
    // been copied into `cislo`.
    tr.rollbackQuietly();
    return cislo;
}

// Gives just the text of the query; running it is up to the caller. The KodFU it yields is the
// value that DotazUzemnichPracovist filters by.
QString DotazFinancnichUradu() { return QStringLiteral("SELECT KodFU,Nazev2 from HS11"); }

// The text of the query for the local offices, narrowed to one tax office when its code is known.
// Zero or a negative code means that none is chosen, and then all local offices are listed.
QString DotazUzemnichPracovist(int kodFU)
{
    // The left join keeps a local office whose tax office is absent from HS11; it comes with an
    // empty Nazev2. An inner join would drop it from the list.
    QString q = QStringLiteral("select C.*, A.Nazev2 from HS13 C left join HS11 A on A.KodFU = C.KodFU");
    // The code is an int, so it can be put straight into the text: 451 adds " where (C.KodFU =
    // 451)". The condition has to be added before the ordering, which SQL requires at the end.
    if (kodFU > 0) q += QStringLiteral(" where (C.KodFU = %1)").arg(kodFU);
    return q + QStringLiteral(" order by C.NazevUzP");
}

// Loads one set of default texts from the files in `slozka` into the row and returns how many
// columns it filled. Type 1 is the reminders, 2 the acknowledgement of debt, 3 the commission
// contract. It changes only the row in memory; saving is left to the caller. A text already in the
// row is overwritten without a question, so a caller who wants to keep it has to test first.
int NactiTextUpom(int typ, const QString& slozka, ParamRow& u001)
{
    struct Soubor {
        const char* jmeno;
        const char* sloupec;
    };
    // The sets are static because the span chosen below only points to them. Their columns must be
    // spelled as in `pole`, otherwise the text goes to a column that no edit shows.
    static constexpr Soubor sada1[] = {{"upominka1.txt", "UPOMINKA1"}, {"upominka2.txt", "UPOMINKA2"}, {"upominka3.txt", "UPOMINKA3"}};
    static constexpr Soubor sada2[] = {{"uznani1.txt", "UZNANITEXT1"}, {"uznani2.txt", "UZNANITEXT2"}};
    static constexpr Soubor sada3[] = {{"komise1.txt", "KOMISETEXT1"}, {"komise2.txt", "KOMISETEXT2"}, {"komise3.txt", "KOMISETEXT3"}};
    // The arrays differ in length and so in type, which is why each branch is turned into a span
    // explicitly. An unknown type gets an empty span; the loop then does nothing and the result is
    // 0.
    std::span<const Soubor> sada = typ == 1 ? std::span<const Soubor>(sada1)
                                   : typ == 2 ? std::span<const Soubor>(sada2)
                                   : typ == 3 ? std::span<const Soubor>(sada3)
                                              : std::span<const Soubor>();
    int nacteno = 0;
    for (const Soubor& s : sada) {
        const std::optional<QString> text = TextKorespondence(slozka, QLatin1String(s.jmeno));
        // A file that cannot be opened leaves its column as it was and does not stop the others.
        // With upominka2.txt absent, the first and third reminders are still loaded and the result
        // is 2.
        if (!text) continue;
        // Only columns that the row really has are set and counted, so the count can serve as the
        // sign that there is something to save.
        if (u001.has(QLatin1String(s.sloupec))) {
            u001.set(QLatin1String(s.sloupec), *text);
            ++nacteno;
        }
    }
    return nacteno;
}

// Reads a whole text file and works out its encoding. No value means that the file could not be
// opened; an empty file gives an empty text, which NactiTextUpom takes as a loaded one.
std::optional<QString> TextKorespondence(const QString& slozka, const QString& soubor)
{
    // The file is opened without text mode, so its line ends reach the result unchanged.
    QFile f(slozka + QLatin1Char('/') + soubor);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray obsah = f.readAll();
    // the texts come in UTF-8 or in the code page of Windows
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Assigning to a QString is what carries out the decoding, so hasError may be asked only after
    // this line.
    QString text = utf8.decode(obsah);
    // UTF-8 has to be tried first because it can be recognized as wrong, whereas single-byte
    // decoding would turn UTF-8 into garbled letters without complaint. The letter ř is the byte
    // F8 in windows-1250, which is never valid in UTF-8, so such a file sets the error and is
    // decoded again from the original bytes. A file of plain ASCII reads the same either way.
    if (utf8.hasError()) text = codepage::decode(obsah, "windows-1250");
    return text;
}

// Fills in the default texts where they are still blank and saves the firm's row if anything was
// loaded. The row comes by value, so the caller's own copy does not get the texts and has to be
// loaded again when `nacteno` is above zero.
TVysledekUkonu DoplnTextyKorespondence(TProvadecUkonu& provadec, const QVariant& mesNacteny, ParamRow u001,
                                       const QString& slozka, int& nacteno)
{
    // Set before anything else, so the caller never reads an old count, not even when nothing is
    // loaded.
    nacteno = 0;
    // The position in this list is the type for NactiTextUpom less one, so the order must follow
    // its numbering.
    static constexpr const char* prvni[] = {"UPOMINKA1", "UZNANITEXT1", "KOMISETEXT1"};
    // The first text of a set decides for the whole set. If UPOMINKA1 holds something other than
    // spaces, none of the three reminders is touched; if it is blank, all three files are loaded.
    // The test for the column comes first, so a database without it skips the set.
    for (int typ = 1; typ <= 3; ++typ)
        if (u001.has(QLatin1String(prvni[typ - 1])) && u001.text(QLatin1String(prvni[typ - 1])).trimmed().isEmpty())
            nacteno += NactiTextUpom(typ, slozka, u001);
    // No write is started when no text was found. The default result is returned then, so the
    // caller should go by `nacteno` to tell whether a save was attempted.
    if (nacteno == 0) return {};
    // The empty second row keeps U002 out of the operation, so the 0 given as the workstation
    // selects no row and goes only into the operation's key. The month passed on is again the one
    // under which the row was loaded.
    return UlozRadky(provadec, mesNacteny, u001, 0, ParamRow());
}

} // namespace parametryu
