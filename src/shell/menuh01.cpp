#include "shell/menuh01.h"

namespace {

using P = PolozkaMenuH01;
constexpr P sep{"-", "", 0, false, true};

constexpr P soubor[] = {
    {"mnuUzivatele", "Uživatelé", 11},
    {"mnuZmenaUziv", "Změna uživatele", 12},
    {"mnuZmenaCislaPC", "Změna čísla PC", 13},
    sep,
    {"mnuFirmy", "Firmy", 21},
    {"mnuVolbaFirmy", "Výběr firmy", 22},
    {"mnuArchivFirmy", "Archiv firmy", 23},
    {"mnuOtevriRok", "Otevření dalšího roku", 24},
    {"mnuStavFirmy", "Stav firmy - INFO", 25},
    sep,
    {"mnuNastavParam", "Nastavení knih", 31},
    {"mnuKatSestav", "Katalog sestav", 32},
    {"mnuNastavTisk", "Nastavení tisku", 33},
    {"mnuNastavStyl", "Nastavení stylu", 0, true},
    sep,
    {"mnuPrenosDat", "Přenos dat", 41},
    {"mnuZalohaDat", "Záloha dat", 42},
    {"mnuUdrzbaDat", "Údržba databáze", 43},
    sep,
    {"mnuParamC", "Nastavení parametrů", 0},
    {"mnuSepKonec", "", 0, false, true},
    {"mnuKonec", "Konec", 0},
};

constexpr P ciselniky[] = {
    {"mnuAdresar", "&Adresář firem", 11},
    sep,
    {"mnuOrgFirmyUzly", "&Definice firemní sítě", 21},
    {"mnuOrgFirmyKnihy", "Knihy - číselné &řady", 22},
    {"mnuBUcty", "&Bankovní účty", 23},
    sep,
    {"mnuCSpol", "&Společné číselníky", 31},
    {"mnuCVnitro", "Vnitro&podnikové číselníky", 32},
    sep,
    {"mnuCUcto", "&Účetnictví", 41},
    {"mnuCSklady", "Skla&dy", 42},
    {"mnuCVyroba", "&Výroba", 43},
    {"mnuCMzdy", "&Mzdy", 44},
    {"mnuCMajetek", "Maje&tek", 45},
    {"mnuCKancl", "&Kancelář", 46},
    {"mnuCReality", "&Reality", 47},
    {"mnuCStravovani", "Stravování", 48},
    sep,
    {"mnuCObnov", "Obnovit číselníky a nastavení", 91},
};

constexpr P ucetnictvi[] = {
    {"mnuUcDenik", "Účetní deník", 11},
    {"mnuZav", "Faktury přijaté", 12},
    {"mnuPoh", "Faktury vystavené", 13},
    {"mnuPokl", "Pokladny", 14},
    {"mnuBanky", "Banky", 15},
    {"mnuObDokl", "Obecné doklady DPH", 16},
    {"mnuPrik", "Příkazy", 17},
    sep,
    {"mnuDPH", "DPH", 21},
    {"mnuEET", "EET", 22},
    {"mnuUpominky", "Upomínky", 23},
    {"mnuFinPlan", "Finanční plán", 24},
    sep,
    {"mnuUzavUcObd", "Uzávěrka účetního období", 31},
    sep,
    {"mnuParamU", "Nastavení parametrů", 91},
};

constexpr P sklady[] = {
    {"mnuPohybZas", "Pohyb zásob", 11},
    {"mnuPoklProd", "Pokladní prodej", 12},
    sep,
    {"mnuSklPol", "&Položky", 21},
    {"mnuSklKar", "Skladové &karty", 22},
    {"mnuSklDok", "Pří&jemky, výdejky", 23},
    {"mnuPoklDen", "Pokladní &deník", 24},
    sep,
    {"mnuObjP", "Přijaté &objednávky", 31},
    {"mnuObjV", "&Vystavené objednávky", 32},
    {"mnuCenNab", "Cenové &nabídky", 33},
    {"mnuCenPop", "Cenové poptávky", 34},
    {"mnuCeniky", "Ceníky dodavatelů", 35},
    sep,
    {"mnuKnihaPPL", "Kniha rozvozu", 41},
    {"mnuKnihaRekl", "Kniha &reklamací", 42},
    {"mnuKnihaPron", "Kniha pronájmu", 43},
    {"mnuVrObaly", "Vratné obaly", 44},
    {"mnuInvSkladu", "&Inventury", 45},
    {"mnuKnihaPrec", "Kniha přecenění", 46},
    {"mnuBazar", "Kniha komise", 47},
    sep,
    {"mnuStatSkl", "&Statistika skladu", 51},
    sep,
    {"mnuMesUzavSkl", "&Uzávěrka", 61},
    sep,
    {"mnuParamS", "Nastavení parametrů", 91},
};

constexpr P vyroba[] = {
    {"mnuKnihaZak", "Kniha zakázek", 11},
    {"mnuKusovnik", "Kusovník", 12},
    {"mnuVyrPrik", "Výrobní příkazy", 13},
    {"mnuDenVyroba", "Denní výroba", 14},
    sep,
    {"mnuParamV", "Nastavení parametrů", 91},
};

constexpr P mzdy[] = {
    {"mnuPracov", "&Personalistika", 11},
    {"mnuVypocetMezd", "Výpočet &mezd", 12},
    {"mnuPorizeniMezd", "P&ořízení mezd", 13},
    {"mnuAbsence", "&Absence", 14},
    {"mnuDochazka", "&Docházka", 15},
    {"mnuDovolene", "Do&volené", 16},
    {"mnuProhlidky", "Prohlídky, š&kolení", 17},
    sep,
    {"mnuCSSZ", "Komunikace - Č&SSZ, ZP", 21},
    {"mnuRVyucDane", "&Roční vyúčtování daně", 22},
    sep,
    {"mnuUzavMzdy", "&Uzávěrka", 51},
    sep,
    {"mnuParamM", "&Nastavení parametrů", 91},
};

constexpr P majetek[] = {
    {"mnuIM", "Investiční majetek", 11},
    {"mnuDM", "Drobný majetek", 12},
    sep,
    {"mnuParamI", "Nastavení parametrů", 91},
};

// The real-estate and meals menus stay hidden and their commands do nothing.
constexpr P evidence[] = {
    {"mnuRDomy", "Domy"},
    {"mnuRByty", "Byty"},
    {"mnuRNebyty", "Nebytové prostory"},
    {"mnuREvidListy", "Evidenční listy"},
    {"mnuRMeridla", "Měřidla"},
    {"mnuRDluhy", "Dluhy"},
    {"mnuRVyuctovani", "Vyúčtování"},
    {"mnuRUzaverka", "Uzávěrka"},
    {"mnuRParam", "Nastavení parametrů"},
};

constexpr P stravovani[] = {
    {"mnuSStravnici", "Strávníci"},
    {"mnuSJidelnicky", "Jídelníčky"},
    {"mnuSRecepty", "Recepty"},
    {"mnuSUzaverka", "Uzávěrka"},
    {"mnuSParam", "Nastavení parametrů"},
};

constexpr P kancelar[] = {
    {"mnuPosta", "Poštovní zásilky", 11},
    {"mnuEmail", "E-mail", 12},
    sep,
    {"mnuKalendar", "Kalendář", 21},
    {"mnuUkoly", "Úkoly", 22},
    {"mnuKnihaJizd", "Kniha jízd", 23},
    {"mnuPracCesty", "Pracovní cesty", 24},
    sep,
    {"mnuParamK", "Nastavení parametrů", 91},
};

constexpr P napoveda[] = {
    {"mnuDokum", "Dokumentace"},
    {"mnuPopisZmen", "Popis změn ve verzi"},
    sep,
    {"mnuHweb", "Web MERVAL software"},
    {"mnuHemail", "Poslat připomínku mailem"},
    {"mnuVS_TeamViewer", "Vzdálená správa - TeamViewer"},
    {"mnuVS_AnyDesk", "Vzdálená správa - Anydesk"},
    sep,
    {"mnuUpgrade", "Instalace nové verze"},
    sep,
};

constexpr HlavniMenuH01 menu[] = {
    {"mnuSoubor", "Správ&ce", 100, "SOUB", false, soubor},
    {"mnuCiselniky", "&Číselníky", 200, "CISL", false, ciselniky},
    {"mnuUcetnictvi", "&Účetnictví", 300, "UCTO", false, ucetnictvi},
    {"mnuSklady", "&Sklady", 400, "SKLA", false, sklady},
    {"mnuVyroba", "&Výroba", 500, "VYRO", false, vyroba},
    {"mnuMzdy", "&Mzdy", 600, "MZDY", false, mzdy},
    {"mnuMajetek", "Maje&tek", 700, "MAJE", false, majetek},
    {"mnuEvidence", "Evidence nájmů", 0, "", true, evidence},
    {"mnuStravovani", "Str&avování", 0, "", true, stravovani},
    {"mnuKancelar", "&Kancelář", 800, "KANC", false, kancelar},
    {"mnuOkno", "&Okno", 0, "", false, {}},
    {"mnuNapoveda", "Ná&pověda", 0, "", false, napoveda},
};

struct Zkratka {
    int klic;
    const char* polozka;
};

constexpr Zkratka ctrlAlt[] = {
    {'A', "mnuAdresar"},  {'U', "mnuUcDenik"},  {'Z', "mnuZav"},      {'F', "mnuPoh"},
    {'H', "mnuPokl"},     {'B', "mnuBanky"},    {'Q', "mnuPohybZas"}, {'W', "mnuPoklProd"},
    {'P', "mnuSklPol"},   {'K', "mnuSklKar"},   {'J', "mnuSklDok"},   {'C', "mnuPoklDen"},
    {'O', "mnuObjP"},     {'Y', "mnuObjV"},     {'N', "mnuCenNab"},   {'L', "mnuKnihaPPL"},
    {'S', "mnuStatSkl"},  {'E', "mnuPracov"},   {'M', "mnuVypocetMezd"}, {'I', "mnuIM"},
    {'D', "mnuDM"},
};

constexpr Zkratka horkeKlavesy[] = {
    {101, "mnuAdresar"}, {102, "mnuUcDenik"},  {103, "mnuZav"},    {104, "mnuPoh"},
    {105, "mnuPokl"},    {106, "mnuPohybZas"}, {107, "mnuPoklProd"}, {108, "mnuSklPol"},
    {109, "mnuSklKar"},  {110, "mnuSklDok"},   {111, "mnuObjP"},   {112, "mnuObjV"},
    {113, "mnuKnihaPPL"},
};

struct Kniha {
    const char* kod;
    const char* polozka;
};

// The stock-movement window and the cash sale are remembered as POHZ and POKP.
constexpr Kniha knihy[] = {
    {"H031", "mnuAdresar"},   {"H052", "mnuUcDenik"},   {"H042", "mnuUcDenik"},   {"H021", "mnuZav"},
    {"H023", "mnuPoh"},       {"H025", "mnuPokl"},      {"H043", "mnuBanky"},     {"H027", "mnuObDokl"},
    {"H055", "mnuPrik"},      {"U161", "mnuEET"},       {"U131", "mnuUpominky"},  {"POHZ", "mnuPohybZas"},
    {"POKP", "mnuPoklProd"},  {"S010", "mnuSklPol"},    {"S011", "mnuSklKar"},    {"S021", "mnuSklDok"},
    {"S017", "mnuPoklDen"},   {"S041", "mnuObjP"},      {"S043", "mnuObjV"},      {"S045", "mnuCenNab"},
    {"S047", "mnuCenPop"},    {"S121", "mnuCeniky"},    {"S254", "mnuKnihaPPL"},  {"S025", "mnuKnihaRekl"},
    {"S027", "mnuKnihaPron"}, {"S051", "mnuVrObaly"},   {"S371", "mnuInvSkladu"}, {"S131", "mnuKnihaPrec"},
    {"S141", "mnuBazar"},     {"V021", "mnuKnihaZak"},  {"V010", "mnuKusovnik"},  {"V046", "mnuVyrPrik"},
    {"V038", "mnuDenVyroba"}, {"M020", "mnuPracov"},    {"M030", "mnuVypocetMezd"}, {"M140", "mnuPorizeniMezd"},
    {"M061", "mnuAbsence"},   {"M121", "mnuDochazka"},  {"M060", "mnuDovolene"},  {"M131", "mnuProhlidky"},
    {"I020", "mnuIM"},        {"D020", "mnuDM"},        {"K031", "mnuEmail"},     {"K010", "mnuKnihaJizd"},
    {"K015", "mnuPracCesty"},
};

} // namespace

std::span<const HlavniMenuH01> TabulkaMenuH01() { return menu; }

const char* PolozkaCtrlAlt(char pismeno)
{
    for (const auto& z : ctrlAlt)
        if (z.klic == pismeno) return z.polozka;
    return nullptr;
}

const char* PolozkaHorkeKlavesy(int identifikator)
{
    for (const auto& z : horkeKlavesy)
        if (z.klic == identifikator) return z.polozka;
    return nullptr;
}

const char* PolozkaKnihy(const QString& kod)
{
    for (const auto& k : knihy)
        if (kod == QLatin1String(k.kod)) return k.polozka;
    return nullptr;
}
