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
constexpr char F = '1';   // U001, the firm's accounting parameters
constexpr char W = '2';   // U002, this workstation's accounting settings

constexpr const char* zalozky[] = {"Účetní deník", "Závazky", "Pohledávky", "Pokladny", "Banky", "Příkazy", "DPH",
                                   "EET", "Korespondence", "Roční závěrka", "Režie", "Daňová evidence"};

constexpr PoleParametru pole[] = {
    {"Účetní deník", "Společné parametry", "Účetní období - měsíc", F, "MES", Male, Zamcene},
    {"Účetní deník", "Společné parametry", "Účetní období - rok", F, "ROK", Male, JenCteni},
    {"Účetní deník", "Společné parametry", "UCTPRIMES", F, "UCTPRIMES", Text, 0},
    {"Účetní deník", "Společné parametry", "UCTOPIS", F, "UCTOPIS", Text, 0},
    {"Účetní deník", "Společné parametry", "UCTSTRED", F, "UCTSTRED", Male, 0},
    {"Účetní deník", "Společné parametry", "UCTANAL", F, "UCTANAL", Male, 0},
    {"Účetní deník", "Společné parametry", "UCTVYKON", F, "UCTVYKON", Male, 0},
    {"Účetní deník", "Společné parametry", "UCTZAK", F, "UCTZAK", Male, 0},
    {"Účetní deník", "Číselné řady obecných dokladů", "Kniha U1", F, "KNIHAU1", Male, 0},
    {"Účetní deník", "Číselné řady obecných dokladů", "Kniha U2", F, "KNIHAU2", Male, 0},
    {"Účetní deník", "Číselné řady obecných dokladů", "Kniha U3", F, "KNIHAU3", Male, 0},
    {"Účetní deník", "Číselné řady obecných dokladů", "U1OBDUCT", F, "U1OBDUCT", Male, 0},
    {"Účetní deník", "Účetní výkazy", "UCVYKUCTY", F, "UCVYKUCTY", Text, 0},
    {"Účetní deník", "Účetní výkazy", "UCVYKFORMA", F, "UCVYKFORMA", Text, 0},
    {"Účetní deník", "Účetní výkazy", "UCVYKPREDMET", F, "UCVYKPREDMET", Text, 0},
    {"Účetní deník", "Účetní výkazy", "UCVYKOSOBAU", F, "UCVYKOSOBAU", Text, 0},
    {"Účetní deník", "Účetní výkazy", "UCVYKOSOBAZ", F, "UCVYKOSOBAZ", Text, 0},
    {"Účetní deník", "Účetní výkazy", "UCVYKKORROZ", F, "UCVYKKORROZ", Male, 0},
    {"Účetní deník", "Účetní výkazy", "UCVYKKORVYS", F, "UCVYKKORVYS", Male, 0},
    {"Účetní deník", "Účetní výkazy", "UCVYKROZSAH", F, "UCVYKROZSAH", Zaskrtnuti, 0},
    {"Závazky", "Zápis do knihy", "Kniha přijatých faktur", F, "FPKNIHA", Male, 0},
    {"Závazky", "Zápis do knihy", "Na tomto pracovišti", W, "FPKNIHA", Male, 0},
    {"Závazky", "Zápis do knihy", "FPFUHR", F, "FPFUHR", Text, 0},
    {"Závazky", "Zápis do knihy", "FPSTRED", F, "FPSTRED", Text, 0},
    {"Závazky", "Zápis do knihy", "FPPOCDNU", F, "FPPOCDNU", Male, 0},
    {"Závazky", "Zápis do knihy", "FPZAPISDP", F, "FPZAPISDP", Male, 0},
    {"Závazky", "Zápis do knihy", "FPZAPISMNOZ", F, "FPZAPISMNOZ", Male, 0},
    {"Závazky", "Účtování faktur", "Zaúčtovat po zápisu", F, "FPUCTPOZAP", Male, 0},
    {"Závazky", "Účtování faktur", "Na tomto pracovišti", W, "FPUCTPOZAP", Male, 0},
    {"Závazky", "Účtování faktur", "FPDATUCT", F, "FPDATUCT", Male, 0},
    {"Závazky", "Účtování faktur", "FPOBDUCT", F, "FPOBDUCT", Male, 0},
    {"Závazky", "Účtování faktur", "FPUCET", F, "FPUCET", Text, Ucet},
    {"Závazky", "Účtování faktur", "FPZPUS321", F, "FPZPUS321", Male, 0},
    {"Závazky", "Účtování faktur", "FPUCETZAOK", F, "FPUCETZAOK", Text, Ucet},
    {"Závazky", "Účtování faktur", "FPSTREDZAOK", F, "FPSTREDZAOK", Text, 0},
    {"Závazky", "Účtování faktur", "FPANALZAOK", F, "FPANALZAOK", Text, 0},
    {"Závazky", "Účtování faktur", "FPVYKONZAOK", F, "FPVYKONZAOK", Text, 0},
    {"Závazky", "Účtování faktur", "FPZAKZAOK", F, "FPZAKZAOK", Text, 0},
    {"Závazky", "Účtování faktur", "FPUCETBD", F, "FPUCETBD", Text, Ucet},
    {"Závazky", "Účtování faktur", "FPUCETBD0", F, "FPUCETBD0", Text, Ucet},
    {"Závazky", "Účtování faktur", "FPUCETND", F, "FPUCETND", Text, Ucet},
    {"Závazky", "Účtování faktur", "FPZPUSZAUC", F, "FPZPUSZAUC", Male, 0},
    {"Závazky", "Účtování faktur", "FPTEXTZAUCT", F, "FPTEXTZAUCT", Male, 0},
    {"Závazky", "Účtování faktur", "FPTISKUCDOK", F, "FPTISKUCDOK", Male, 0},
    {"Závazky", "Účtování faktur", "FPTISKLIKVL", F, "FPTISKLIKVL", Male, 0},
    {"Závazky", "Účtování faktur", "FPUCETDPHR2", F, "FPUCETDPHR2", Text, Ucet},
    {"Závazky", "Účtování faktur", "FPUCETDPHR1", F, "FPUCETDPHR1", Text, Ucet},
    {"Závazky", "Účtování faktur", "FPUCETDPHR3", F, "FPUCETDPHR3", Text, Ucet},
    {"Závazky", "Účtování faktur", "FPSCHVALZP", F, "FPSCHVALZP", Male, 0},
    {"Závazky", "Účtování faktur", "FPSCHVALV1", F, "FPSCHVALV1", Male, 0},
    {"Závazky", "Účtování faktur", "FPSCHVALV2", F, "FPSCHVALV2", Male, 0},
    {"Pohledávky", "Zápis do knihy", "Kniha vystavených faktur", F, "FVKNIHA", Male, 0},
    {"Pohledávky", "Zápis do knihy", "Na tomto pracovišti", W, "FVKNIHA", Male, 0},
    {"Pohledávky", "Zápis do knihy", "FVFUHR", F, "FVFUHR", Text, 0},
    {"Pohledávky", "Zápis do knihy", "Na tomto pracovišti", W, "FVFUHR", Text, 0},
    {"Pohledávky", "Zápis do knihy", "FVKNIHANAJ", F, "FVKNIHANAJ", Male, Reality},
    {"Pohledávky", "Zápis do knihy", "FVFUHRNAJ", F, "FVFUHRNAJ", Text, Reality},
    {"Pohledávky", "Zápis do knihy", "FVSTRED", F, "FVSTRED", Text, 0},
    {"Pohledávky", "Zápis do knihy", "FVZAK", F, "FVZAK", Text, 0},
    {"Pohledávky", "Zápis do knihy", "FVZAOKR", F, "FVZAOKR", Male, 0},
    {"Pohledávky", "Zápis do knihy", "FVZAPISCELK", F, "FVZAPISCELK", Male, 0},
    {"Pohledávky", "Zápis do knihy", "FVPOCDNU", F, "FVPOCDNU", Male, 0},
    {"Pohledávky", "Zápis do knihy", "FVUHRADAH", F, "FVUHRADAH", Male, 0},
    {"Pohledávky", "Zápis do knihy", "FVZAPISDP", F, "FVZAPISDP", Male, 0},
    {"Pohledávky", "Zápis do knihy", "FVZAPISSLEVY", F, "FVZAPISSLEVY", Male, 0},
    {"Pohledávky", "Zápis do knihy", "FVEXPORTXML", F, "FVEXPORTXML", Male, 0},
    {"Pohledávky", "Volitelný text", "Volitelný text", F, "FVTEXT", Memo, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Zaúčtovat po zápisu", F, "FVUCTPOZAP", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "Na tomto pracovišti", W, "FVUCTPOZAP", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "FVTISKFA", W, "FVTISKFA", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "FVDATUCT", F, "FVDATUCT", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "FVOBDUCT", F, "FVOBDUCT", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "FVUCET", F, "FVUCET", Text, Ucet},
    {"Pohledávky", "Účtování faktur po zápisu", "FVZPUS311", F, "FVZPUS311", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "FVUCETZAOK", F, "FVUCETZAOK", Text, Ucet},
    {"Pohledávky", "Účtování faktur po zápisu", "FVSTREDZAOK", F, "FVSTREDZAOK", Text, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "FVANALZAOK", F, "FVANALZAOK", Text, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "FVVYKONZAOK", F, "FVVYKONZAOK", Text, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "FVZAKZAOK", F, "FVZAKZAOK", Text, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "FVUCETBD", F, "FVUCETBD", Text, Ucet},
    {"Pohledávky", "Účtování faktur po zápisu", "FVUCETBD0", F, "FVUCETBD0", Text, Ucet},
    {"Pohledávky", "Účtování faktur po zápisu", "FVUCETND", F, "FVUCETND", Text, Ucet},
    {"Pohledávky", "Účtování faktur po zápisu", "FVZPUSZAUC", F, "FVZPUSZAUC", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "FVTEXTZAUCT", F, "FVTEXTZAUCT", Male, 0},
    {"Pohledávky", "Účtování faktur po zápisu", "FVTISKUCDOK", F, "FVTISKUCDOK", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Kniha pokladny", F, "PKKNIHA", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Na tomto pracovišti", W, "PKKNIHA", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Způsob účtování dokladu (0 deník, 1 přímo, 2 bez účtování)", F, "PKZAPISPOL", Text, 0},
    {"Pokladny", "Zápis do pokladní knihy", "Zaúčtovat po zápisu (0 ne, 1 s dotazem, 2 bez dotazu)", F, "PKUCTPOZAP", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "PKUCTPOL", F, "PKUCTPOL", Text, 0},
    {"Pokladny", "Zápis do pokladní knihy", "PKUCOBDOBI", F, "PKUCOBDOBI", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "PKZAPISSTR", F, "PKZAPISSTR", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "PKZAPISZAK", F, "PKZAPISZAK", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "PKNULPOPIS", F, "PKNULPOPIS", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "PKZAOKDOK", F, "PKZAOKDOK", Male, 0},
    {"Pokladny", "Zápis do pokladní knihy", "PKTISKPDPO", F, "PKTISKPDPO", Text, 0},
    {"Pokladny", "Zápis do pokladní knihy", "PKTISKPD", F, "PKTISKPD", Text, 0},
    {"Pokladny", "Zápis do pokladní knihy", "PKTISKVDPO", F, "PKTISKVDPO", Text, 0},
    {"Pokladny", "Zápis do pokladní knihy", "PKTISKVD", F, "PKTISKVD", Text, 0},
    {"Pokladny", "Zápis do pokladní knihy", "PKTISKPV1", F, "PKTISKPV1", Text, 0},
    {"Banky", "Účtování doplatku mezd", "BAMZDYKSYM", F, "BAMZDYKSYM", Text, 0},
    {"Banky", "Účtování doplatku mezd", "BAMZDYUCET", F, "BAMZDYUCET", Text, Ucet},
    {"Banky", "Zaokrouhlování úhrad faktur, naplnění textu úhrad, předkontace", "BAPOHPREPL", F, "BAPOHPREPL", Desetinne, 0},
    {"Banky", "Zaokrouhlování úhrad faktur, naplnění textu úhrad, předkontace", "BAPOHNEDOPL", F, "BAPOHNEDOPL", Desetinne, 0},
    {"Banky", "Zaokrouhlování úhrad faktur, naplnění textu úhrad, předkontace", "BAFPTEXTUHR", F, "BAFPTEXTUHR", Male, 0},
    {"Banky", "Zaokrouhlování úhrad faktur, naplnění textu úhrad, předkontace", "BAFVTEXTUHR", F, "BAFVTEXTUHR", Male, 0},
    {"Banky", "Zaokrouhlování úhrad faktur, naplnění textu úhrad, předkontace", "BATEXTOSTATNI", F, "BATEXTOSTATNI", Male, 0},
    {"Banky", "Zaokrouhlování úhrad faktur, naplnění textu úhrad, předkontace", "BAPREDKONTACE", F, "BAPREDKONTACE", Male, 0},
    {"Banky", "Párování úhrad vystavených faktur", "BAFVPARUHR", F, "BAFVPARUHR", Male, 0},
    {"Banky", "Párování úhrad vystavených faktur", "BAFVPARDAL", F, "BAFVPARDAL", Male, 0},
    {"Banky", "Párování úhrad vystavených faktur", "BANAZEVPUCTU", F, "BANAZEVPUCTU", Male, 0},
    {"Banky", "Párování úhrad vystavených faktur", "Zápis úhrad z výpisu (1 ano)", F, "BAZAPISUHRAD", Male, 0},
    {"Banky", "Zápis kurzových rozdílů", "ZPUSKR1", F, "ZPUSKR1", Male, 0},
    {"Banky", "Zápis kurzových rozdílů", "UCETKR1", F, "UCETKR1", Text, Ucet},
    {"Banky", "Zápis kurzových rozdílů", "UCETKR2", F, "UCETKR2", Text, Ucet},
    {"Banky", "Zápis kurzových rozdílů", "KURZBV", F, "KURZBV", Male, 0},
    {"Banky", "Zápis kurzových rozdílů", "UCETPOPUHR", F, "UCETPOPUHR", Text, Ucet},
    {"Příkazy", "Společné parametry", "PRNAZEVZN", F, "PRNAZEVZN", Text, 0},
    {"Příkazy", "Společné parametry", "PRCESTAZN", F, "PRCESTAZN", Text, 0},
    {"Příkazy", "Společné parametry", "PRKNIHAT", F, "PRKNIHAT", Male, 0},
    {"Příkazy", "Společné parametry", "PRKNIHAZ", F, "PRKNIHAZ", Male, 0},
    {"Příkazy", "Společné parametry", "PRPLATTITUL", F, "PRPLATTITUL", Text, 0},
    {"Příkazy", "Společné parametry", "PRZUCTPOPL", F, "PRZUCTPOPL", Text, 0},
    {"Příkazy", "Společné parametry", "PRUCELPLATBY", F, "PRUCELPLATBY", Text, 0},
    {"Příkazy", "Společné parametry", "PRTRIDFA", F, "PRTRIDFA", Male, 0},
    {"DPH", "A. Oddíl", "KODFU", F, "KODFU", Text, 0},
    {"DPH", "A. Oddíl", "KRAJFU", F, "KRAJFU", Text, 0},
    {"DPH", "A. Oddíl", "KODUZPRAC", F, "KODUZPRAC", Text, 0},
    {"DPH", "A. Oddíl", "MESTOFU", F, "MESTOFU", Text, 0},
    {"DPH", "A. Oddíl", "KODZDOBD", F, "KODZDOBD", Text, 0},
    {"DPH", "A. Oddíl", "OKEC", F, "OKEC", Text, 0},
    {"DPH", "A. Oddíl", "Koeficient DPH (%)", F, "DPH_KOEF", Desetinne, Procento},
    {"DPH", "A. Oddíl", "OSOBAIDENT", F, "OSOBAIDENT", Text, 0},
    {"DPH", "A. Oddíl", "NAZEVPO1", F, "NAZEVPO1", Text, 0},
    {"DPH", "A. Oddíl", "NAZEVPO2", F, "NAZEVPO2", Text, 0},
    {"DPH", "A. Oddíl", "NAZEVPO3", F, "NAZEVPO3", Text, 0},
    {"DPH", "A. Oddíl", "PRIJMFO", F, "PRIJMFO", Text, 0},
    {"DPH", "A. Oddíl", "JMENOFO", F, "JMENOFO", Text, 0},
    {"DPH", "A. Oddíl", "TITULFO", F, "TITULFO", Text, 0},
    {"DPH", "A. Oddíl", "ULICE", F, "ULICE", Text, 0},
    {"DPH", "A. Oddíl", "CPOP", F, "CPOP", Text, 0},
    {"DPH", "A. Oddíl", "CORI", F, "CORI", Text, 0},
    {"DPH", "A. Oddíl", "KRAJ", F, "KRAJ", Text, 0},
    {"DPH", "A. Oddíl", "STAT", F, "STAT", Text, 0},
    {"DPH", "A. Oddíl", "CINNOST1", F, "CINNOST1", Text, 0},
    {"DPH", "A. Oddíl", "CINNOST2", F, "CINNOST2", Text, 0},
    {"DPH", "B. Oddíl", "PRIJMPO", F, "PRIJMPO", Text, 0},
    {"DPH", "B. Oddíl", "JMENOPO", F, "JMENOPO", Text, 0},
    {"DPH", "B. Oddíl", "POSTAVENI", F, "POSTAVENI", Text, 0},
    {"DPH", "B. Oddíl", "ZAST_TYP", F, "ZAST_TYP", Text, 0},
    {"DPH", "B. Oddíl", "ZAST_KOD", F, "ZAST_KOD", Text, 0},
    {"DPH", "B. Oddíl", "ZAST_IC", F, "ZAST_IC", Text, 0},
    {"DPH", "B. Oddíl", "ZAST_JMENO", F, "ZAST_JMENO", Text, 0},
    {"DPH", "B. Oddíl", "ZAST_PRIJM", F, "ZAST_PRIJM", Text, 0},
    {"DPH", "B. Oddíl", "ZAST_DATNAR", F, "ZAST_DATNAR", Datum, 0},
    {"DPH", "B. Oddíl", "ZAST_NAZEV", F, "ZAST_NAZEV", Text, 0},
    {"DPH", "B. Oddíl", "ZAST_EVCISLO", F, "ZAST_EVCISLO", Text, 0},
    {"DPH", "B. Oddíl", "SEST_PRIJM", F, "SEST_PRIJM", Text, 0},
    {"DPH", "B. Oddíl", "SEST_JMENO", F, "SEST_JMENO", Text, 0},
    {"DPH", "B. Oddíl", "SEST_TEL", F, "SEST_TEL", Text, 0},
    {"DPH", "Kontrola zaúčtování DPH", "AUDPH2", F, "AUDPH2", Text, 0},
    {"DPH", "Kontrola zaúčtování DPH", "AUDPH1", F, "AUDPH1", Text, 0},
    {"EET", "Základní nastavení", "EET_DATUMOD", W, "EET_DATUMOD", Datum, 0},
    {"EET", "Základní nastavení", "EET_REZIM", W, "EET_REZIM", Male, 0},
    {"EET", "Základní nastavení", "EET_IDPROV", W, "EET_IDPROV", Text, 0},
    {"EET", "Základní nastavení", "EET_IDPOKL", W, "EET_IDPOKL", Text, Ascii},
    {"EET", "Základní nastavení", "EET_POVERDIC", W, "EET_POVERDIC", Text, 0},
    {"EET", "Základní nastavení", "EET_CERTROOT", W, "EET_CERTROOT", Text, 0},
    {"EET", "Základní nastavení", "EET_CERTPOPL", W, "EET_CERTPOPL", Text, 0},
    {"EET", "Základní nastavení", "Heslo certifikátu", W, "EET_HESLO", Text, Heslo},
    {"EET", "Základní nastavení", "EET_CERTGFR", W, "EET_CERTGFR", Text, 0},
    {"EET", "Základní nastavení", "EET_ARCHIV", W, "EET_ARCHIV", Text, 0},
    {"EET", "Základní nastavení", "EET_MAXODEZVA", W, "EET_MAXODEZVA", Male, 0},
    {"EET", "Nastavení zápisu dokladů do EET", "EET_ZAPISPP", W, "EET_ZAPISPP", Male, 0},
    {"EET", "Nastavení zápisu dokladů do EET", "EET_ZAPISPH", W, "EET_ZAPISPH", Male, 0},
    {"EET", "Nastavení zápisu dokladů do EET", "EET_ZAPISPK", W, "EET_ZAPISPK", Male, 0},
    {"EET", "Kontroly EET", "EET_KONTROLA1", W, "EET_KONTROLA1", Male, 0},
    {"EET", "Kontroly EET", "EET_KONTROLA2", W, "EET_KONTROLA2", Male, 0},
    {"Korespondence", "Zápočty", "OZNACMISTA", F, "OZNACMISTA", Text, 0},
    {"Korespondence", "Upomínky", "UPOMSPLAT", F, "UPOMSPLAT", Cele, 0},
    {"Korespondence", "Upomínky", "UPOMTEXTPRVNI", F, "UPOMTEXTPRVNI", Text, 0},
    {"Korespondence", "Upomínky", "1. Upomínka", F, "UPOMINKA1", Memo, 0},
    {"Korespondence", "Upomínky", "2. Upomínka", F, "UPOMINKA2", Memo, 0},
    {"Korespondence", "Upomínky", "3. Upomínka", F, "UPOMINKA3", Memo, 0},
    {"Korespondence", "Uznání dluhu", "UZNANIDEN", F, "UZNANIDEN", Male, 0},
    {"Korespondence", "Uznání dluhu", "Text 1. část", F, "UZNANITEXT1", Memo, 0},
    {"Korespondence", "Uznání dluhu", "Text 2. část", F, "UZNANITEXT2", Memo, 0},
    {"Korespondence", "Komisionářská smlouva", "III. Práva a povinnosti Smluvních stran", F, "KOMISETEXT1", Memo, 0},
    {"Korespondence", "Komisionářská smlouva", "IV. Odměna", F, "KOMISETEXT2", Memo, 0},
    {"Korespondence", "Komisionářská smlouva", "V. Závěrečná ustanovení", F, "KOMISETEXT3", Memo, 0},
    {"Roční závěrka", "Roční závěrka", "TRIDAN", F, "TRIDAN", Text, 0},
    {"Roční závěrka", "Roční závěrka", "TRIDAV", F, "TRIDAV", Text, 0},
    {"Roční závěrka", "Roční závěrka", "VYSLNAZEV1", F, "VYSLNAZEV1", Text, 0},
    {"Roční závěrka", "Roční závěrka", "VYSLNAZEV2", F, "VYSLNAZEV2", Text, 0},
    {"Roční závěrka", "Roční závěrka", "VYSLNAZEV3", F, "VYSLNAZEV3", Text, 0},
    {"Roční závěrka", "Roční závěrka", "UCETZZ", F, "UCETZZ", Text, Ucet},
    {"Roční závěrka", "Roční závěrka", "UCETPR", F, "UCETPR", Text, Ucet},
    {"Roční závěrka", "Roční závěrka", "UCETKR", F, "UCETKR", Text, Ucet},
    {"Roční závěrka", "Roční závěrka", "UCETDAN", F, "UCETDAN", Text, Ucet},
    {"Roční závěrka", "Roční závěrka", "UCETHVVR", F, "UCETHVVR", Text, Ucet},
    {"Roční závěrka", "Výpočet daně z příjmů", "Sazba daně z příjmů (%)", F, "SAZBADP", Desetinne, Procento},
    {"Roční závěrka", "Výstup DP na ADISEPO", "KATUCJEDNOTKY", F, "KATUCJEDNOTKY", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "SREZIEZPUS", F, "SREZIEZPUS", Male, 0},
    {"Režie", "Režie skladová (režijní materiál)", "SREZIEZAKR1", F, "SREZIEZAKR1", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "SREZIEZAKR2", F, "SREZIEZAKR2", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "SREZIEUCETRM", F, "SREZIEUCETRM", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "SREZIEUCETRD", F, "SREZIEUCETRD", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "SREZIEZAKV1", F, "SREZIEZAKV1", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "SREZIEZAKV2", F, "SREZIEZAKV2", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "SREZIEUCETV1", F, "SREZIEUCETV1", Text, 0},
    {"Režie", "Režie skladová (režijní materiál)", "SREZIEUCETV2", F, "SREZIEUCETV2", Text, 0},
    {"Režie", "Režie mzdová", "MREZIEZPUS", F, "MREZIEZPUS", Male, 0},
    {"Režie", "Režie mzdová", "MREZIEUCETN1", F, "MREZIEUCETN1", Text, 0},
    {"Režie", "Režie mzdová", "MREZIEUCETN2", F, "MREZIEUCETN2", Text, 0},
    {"Režie", "Režie mzdová", "MREZIEUCETRM", F, "MREZIEUCETRM", Text, 0},
    {"Režie", "Režie mzdová", "MREZIEUCETRD", F, "MREZIEUCETRD", Text, 0},
    {"Režie", "Režie mzdová", "MREZIEZAKV1", F, "MREZIEZAKV1", Text, 0},
    {"Režie", "Režie mzdová", "MREZIEZAKV2", F, "MREZIEZAKV2", Text, 0},
    {"Režie", "Režie mzdová", "MREZIEUCETV1", F, "MREZIEUCETV1", Text, 0},
    {"Režie", "Režie mzdová", "MREZIEUCETV2", F, "MREZIEUCETV2", Text, 0},
    {"Režie", "Režie mzdová", "KOEFREZ1", F, "KOEFREZ1", Desetinne, 0},
    {"Režie", "Režie mzdová", "SEZNAMUCTUR1", F, "SEZNAMUCTUR1", Text, 0},
    {"Daňová evidence", "Společné parametry", "JUROZUCTDP", F, "JUROZUCTDP", Male, 0},
    {"Daňová evidence", "Společné parametry", "JUROZUCTDPH", F, "JUROZUCTDPH", Male, 0},
    {"Daňová evidence", "Společné parametry", "JUZAOKROZ", F, "JUZAOKROZ", Male, 0},
    {"Daňová evidence", "Společné parametry", "JUDPUHRFVU", F, "JUDPUHRFVU", Text, 0},
    {"Daňová evidence", "Společné parametry", "JUDPUHRFVS", F, "JUDPUHRFVS", Text, 0},
    {"Daňová evidence", "Společné parametry", "JUDPZBOZI", F, "JUDPZBOZI", Text, 0},
    {"Daňová evidence", "Společné parametry", "JUDPSLUZBY", F, "JUDPSLUZBY", Text, 0},
    {"Daňová evidence", "Společné parametry", "JUOBDUCT", F, "JUOBDUCT", Male, 0},
    {"Daňová evidence", "Společné parametry", "JUPOZNUHRF", F, "JUPOZNUHRF", Male, 0},
};

QString popisPole(const PoleParametru& p)
{
    const QString s = QString::fromUtf8(p.popis);
    return p.tabulka == W && s == QLatin1String("Na tomto pracovišti")
               ? QString::fromLatin1(p.sloupec) + QStringLiteral(" (tohoto pracoviště)")
               : s;
}

// The columns of the EET settings that the main workstation's row hands on.
constexpr const char* sloupceEET[] = {"EET_DATUMOD", "EET_IDPROV",   "EET_IDPOKL", "EET_REZIM",
                                      "EET_CERTROOT", "EET_CERTPOPL", "EET_CERTGFR", "EET_ARCHIV"};

} // namespace

std::span<const char* const> Zalozky() { return zalozky; }
std::span<const PoleParametru> Pole() { return pole; }

const PoleParametru* NajdiPole(char tabulka, const QString& sloupec)
{
    for (const PoleParametru& p : pole)
        if (p.tabulka == tabulka && sloupec.compare(QLatin1String(p.sloupec), Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

bool VnitrniZalozky(const QString& zalozka) { return zalozka == QStringLiteral("Korespondence"); }

QString UcetPoOpusteni(const QString& text)
{
    const QString t = text.trimmed();
    bool cislo = !t.isEmpty();
    for (QChar c : t)
        if (!c.isDigit()) cislo = false;
    return cislo ? DoplnUcet(t) : QStringLiteral("000000");
}

ChybaHodnoty PrevezmiZmeny(const QList<Zmena>& zmeny, ParamRow& u001, ParamRow& u002)
{
    ParamRow r1 = u001, r2 = u002;
    for (const Zmena& z : zmeny) {
        const PoleParametru& p = *z.pole;
        ParamRow& radek = p.tabulka == F ? r1 : r2;
        const QString sloupec = QString::fromLatin1(p.sloupec);
        if (!radek.has(sloupec)) continue;   // a column this database lacks
        if ((p.priznaky & JenCteni) || (p.priznaky & Heslo)) continue;
        const QString nazev = popisPole(p);
        const QString text = p.druh == Text && (p.priznaky & Ucet) ? UcetPoOpusteni(z.text) : z.text;
        auto [v, chyba] = PrectiHodnotu(p, text, nazev);
        if (chyba.isEmpty() && (p.priznaky & Procento) && !v.isNull()) {
            const Currency c = v.value<Currency>();
            if (c < Currency::fromInt(0) || c > Currency::fromInt(100))
                chyba = QStringLiteral("Hodnota %1 v poli „%2“ musí být v rozmezí 0 až 100 % !").arg(z.text.trimmed().left(40), nazev);
        }
        if (chyba.isEmpty()) chyba = ZapisHodnotu(radek, p, v, nazev);
        if (!chyba.isEmpty()) return {chyba, &p};
    }
    u001 = r1;
    u002 = r2;
    return {};
}

TVysledekUkonu UlozRadky(TProvadecUkonu& provadec, const QVariant& mesNacteny, const ParamRow& u001, int cu,
                         const ParamRow& u002, const QString* hesloEET)
{
    ParamRow r2 = u002;
    // The password never goes into the row.
    if (r2.has(QStringLiteral("EET_HESLO"))) r2.set(QStringLiteral("EET_HESLO"), QVariant());
    TUkonKnihy u;
    u.zmena = QStringLiteral("Nastavení parametrů");
    u.popis = QStringLiteral("Účetnictví - nastavení parametrů");
    u.klice = QString::number(cu);
    u.rutina = QStringLiteral("TFormU01.ZapisU001");
    u.zprava = QStringLiteral("Nastavení modulu účetnictví se nepodařilo uložit !");
    u.prace = [&](TTransakceKnihy& t) {
        if (!u001.empty()) updateRow(t.rok, "U001", "MES", mesNacteny, u001);
        if (!r2.empty()) updateRow(t.rok, "U002", "CU", cu, r2);
    };
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("U001"));
    if (v.hotovo() && hesloEET) UlozHesloEET(cu, *hesloEET);
    return v;
}

TVysledekUkonu NactiEETzPC1(TProvadecUkonu& provadec, int cu)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Načtení nastavení EET z PC1");
    u.popis = QStringLiteral("TFormU01.btnNactiCU1Click");
    u.klice = QString::number(cu);
    u.rutina = QStringLiteral("TFormU01.btnNactiCU1Click");
    u.tabulkaChyby = QStringLiteral("U002");
    u.zprava = QStringLiteral("Nastavení parametrů EET se nepodařilo zapsat !");
    u.prace = [cu](TTransakceKnihy& t) {
        QStringList sady;
        for (const char* s : sloupceEET)
            sady << QStringLiteral("%1 = (select %1 from U002 where CU = 1)").arg(QLatin1String(s));
        db::Query q(t.rok, QStringLiteral("update U002 set ") + sady.join(QStringLiteral(", "))
                               + QStringLiteral(" where CU = :CU"));
        q.ParamByName(QStringLiteral("CU")).setInteger(cu);
        q.ExecQuery();
    };
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("U002"));
    if (v.hotovo() && cu != 1) UlozHesloEET(cu, VratHesloEET(1));
    return v;
}

int64_t DalsiCisloSerie(db::Database& data, const QString& typ, int kniha)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::Query q(tr);
    // only read: the number stays free for the document that takes it
    const int64_t cislo = DalsiCislo(typ, kniha, false, q);
    tr.rollbackQuietly();
    return cislo;
}

QString DotazFinancnichUradu() { return QStringLiteral("SELECT KodFU,Nazev2 from HS11"); }

QString DotazUzemnichPracovist(int kodFU)
{
    QString q = QStringLiteral("select C.*, A.Nazev2 from HS13 C left join HS11 A on A.KodFU = C.KodFU");
    if (kodFU > 0) q += QStringLiteral(" where (C.KodFU = %1)").arg(kodFU);
    return q + QStringLiteral(" order by C.NazevUzP");
}

int NactiTextUpom(int typ, const QString& slozka, ParamRow& u001)
{
    struct Soubor {
        const char* jmeno;
        const char* sloupec;
    };
    static constexpr Soubor sada1[] = {{"upominka1.txt", "UPOMINKA1"}, {"upominka2.txt", "UPOMINKA2"}, {"upominka3.txt", "UPOMINKA3"}};
    static constexpr Soubor sada2[] = {{"uznani1.txt", "UZNANITEXT1"}, {"uznani2.txt", "UZNANITEXT2"}};
    static constexpr Soubor sada3[] = {{"komise1.txt", "KOMISETEXT1"}, {"komise2.txt", "KOMISETEXT2"}, {"komise3.txt", "KOMISETEXT3"}};
    std::span<const Soubor> sada = typ == 1 ? std::span<const Soubor>(sada1)
                                   : typ == 2 ? std::span<const Soubor>(sada2)
                                   : typ == 3 ? std::span<const Soubor>(sada3)
                                              : std::span<const Soubor>();
    int nacteno = 0;
    for (const Soubor& s : sada) {
        QFile f(slozka + QLatin1Char('/') + QLatin1String(s.jmeno));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray obsah = f.readAll();
        // the texts come in UTF-8 or in the code page of Windows
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8.decode(obsah);
        if (utf8.hasError()) text = codepage::decode(obsah, "windows-1250");
        if (u001.has(QLatin1String(s.sloupec))) {
            u001.set(QLatin1String(s.sloupec), text);
            ++nacteno;
        }
    }
    return nacteno;
}

TVysledekUkonu DoplnTextyKorespondence(TProvadecUkonu& provadec, const QVariant& mesNacteny, ParamRow u001,
                                       const QString& slozka, int& nacteno)
{
    nacteno = 0;
    static constexpr const char* prvni[] = {"UPOMINKA1", "UZNANITEXT1", "KOMISETEXT1"};
    for (int typ = 1; typ <= 3; ++typ)
        if (u001.has(QLatin1String(prvni[typ - 1])) && u001.text(QLatin1String(prvni[typ - 1])).trimmed().isEmpty())
            nacteno += NactiTextUpom(typ, slozka, u001);
    if (nacteno == 0) return {};
    return UlozRadky(provadec, mesNacteny, u001, 0, ParamRow());
}

} // namespace parametryu
