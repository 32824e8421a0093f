// The payroll parameter window's data work: its edits, the reading of typed
// values and the write of the rows.
#include "payroll/sluzbaparametrum.h"
#include "payroll/podani/pvpoj.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"

namespace parametrym {

namespace {

using enum DruhPole;
// These tags stand in the tabulka member of the table entries and are what NajdiPole compares.
// PrevezmiZmeny tests for F and sends anything else to the M002 row, so a third table would need a
// branch of its own there.
constexpr char F = '1';   // M001, the firm's payroll parameters
constexpr char W = '2';   // M002, this workstation's payroll settings

// The names repeat, letter for letter, the page texts used in the table below. A page renamed here
// must be renamed in the entries too, or the two no longer match.
constexpr const char* zalozky[] = {"Základní", "Sociální pojištění", "Daně, zákonné pojištění", "Účtování",
                                   "Výpočet mezd", "Pořízení mezd", "Korespondence"};

// ZAKL, UCTO and POR expand to two initialisers, the page and its one group, so their entries go
// straight on with the caption. SOC, DANE and VYP give the page alone, and there each entry has to
// name its group first. They are undefined right after the table to stay out of the rest of the
// code.
#define ZAKL "Základní", "Základní parametry"
#define SOC "Sociální pojištění"
#define DANE "Daně, zákonné pojištění"
#define UCTO "Účtování", "Účtování mezd"
#define VYP "Výpočet mezd"
#define POR "Pořízení mezd", "Pořízení mezd"

// An entry reads page, group, caption, row tag, column, kind of value and, where needed, flags.
// Captions are read as UTF-8 but column names as Latin-1, so a column name must stay plain ASCII.
// On MES the cast makes a number of Zamcene before Mesic is joined, because the two flags come
// from different enums. A flag such as AnoNe does not follow from the kind Velka; it has to be
// given for the A/N check to run.
constexpr PoleNastaveni pole[] = {
    {ZAKL, "Období zpracování - měsíc", F, "MES", Cele, uint16_t(Zamcene | 0) | Mesic},
    {ZAKL, "Období zpracování - rok", F, "ROK", Cele, Zamcene},
    {ZAKL, "Zaúčtování mezd ( 0-ne,  1-ano,  2-přenos na jiné PC )", F, "UCTOINSTAL", Text},
    {ZAKL, "Rozúčtovat zdrav. soc. pojištění", F, "ROZUCTSTR", Velka, AnoNe},
    {ZAKL, "Měsíc pro roční zúčtování daně", F, "MESRV", Cele},
    {ZAKL, "Průměry - aktualizace hod. průměrů ( Hodinová mzda )", F, "PRUM2", Velka, AnoNe},
    {ZAKL, "Průměry - aktualizace hod. průměrů ( přesčas )", F, "PRUM3", Velka},
    {ZAKL, "Fond pracovní doby podnik ( v hodinách/směnu )", F, "PRACDEN", Desetinne},
    {ZAKL, "Způsob výpočtu prémií", F, "PREMIE", Text},
    {ZAKL, "Odměny podle kalendáře", F, "ODMPREP", Text},
    {ZAKL, "Zaokrouhlení vypočtených mezd ( Počet desetinných míst )", F, "ZAOK", Cele},
    {ZAKL, "Zobrazení vyřazených pracovníků ( Počet měsíců )", F, "ZPUSVYR", Cele},
    {ZAKL, "Období zaúčtování mezd ( A - shodné s obdobím mezd,  N - neshoduje se )", F, "OBDOBID", Velka, AnoNe},
    {ZAKL, "Kniha pro číslování osob", F, "KNIHACISOSOB", Cele},
    {ZAKL, "Procento Náhrady", F, "NAHRPROC", Cele},
    {ZAKL, "Antivirus C", F, "ANTIVIRUSC", Velka},
    {ZAKL, "Typ výplatní listiny ( 1 - standard, 2 - rozšířené pořízení mezd )", F, "VYPLLIST", Text},
    {ZAKL, "Tisknout celé rodné číslo", F, "TISKCELERC", Velka, AnoNe},
    {ZAKL, "Naplnit jméno pracovníka do příkazu ( 0 - Ne,  1 - Ano )", F, "PRIKJMENO", Cele},
    {ZAKL, "Pořízení mezd - mzdové složky ( N-ne,  A-ano )", F, "VYPVYK", Velka, AnoNe},
    {ZAKL, "Výpočet mzdy podle docházky (1-ano)", F, "VYPDOCHAZKY", Cele},
    {ZAKL, "Třídění seznamu pracovníků ( 0 - podle čísel,  1 - podle jmen )", W, "TRIDENI", Male},
    {SOC, "Odvod sociálního pojištění", "Účet", F, "CUCTU1", Text},
    {SOC, "Odvod sociálního pojištění", "Směr", F, "SMER1", Text},
    {SOC, "Odvod sociálního pojištění", "Variabilní symbol", F, "VS1", Text, SymbolPojistneho},
    {SOC, "Odvod sociálního pojištění", "Konstantní symbol", F, "KS1", Text},
    {SOC, "Důchodové spoření", "Účet", F, "CUCTU5", Text},
    {SOC, "Důchodové spoření", "Směr", F, "SMER5", Text},
    {SOC, "Důchodové spoření", "Variabilní symbol", F, "VS5", Text},
    {SOC, "Důchodové spoření", "Konstantní symbol", F, "KS5", Text},
    {SOC, "Organizace", "Okresní správa v (město):", F, "SPRAVA", Text},
    {SOC, "Organizace", "Okres (podle číselníku)", F, "DEP", Text, KodOSSZ},
    {SOC, "Organizace", "Stát, který vydal registraci", F, "CNI", Velka},
    {SOC, "Organizace", "Název organizace:", F, "NAM", Text},
    {SOC, "Organizace", "Adresa - ulice", F, "STR", Text},
    {SOC, "Organizace", "Adresa - číslo popisné", F, "NUM", Text, CisloDomu},
    {SOC, "Organizace", "Adresa - město", F, "CIT", Text},
    {SOC, "Organizace", "Adresa - PSČ", F, "PNU", Text},
    {SOC, "Organizace", "Typ organizace (1,2)", F, "TYP", Text},
    {SOC, "Organizace", "Pořadové číslo organizace", F, "CORG", Text},
    {SOC, "Organizace", "Pověřený pracovník ( Jméno, příjmení ) (pro AlisPVS)", F, "POVERPRAC", Text},
    {SOC, "Organizace", "Finanční úřad v", F, "FU", Text},
    {SOC, "Organizace", "Účet pro tisk - pořadí", F, "UCETTISK", Cele},
    {SOC, "Sazby", "Zdravotní pojištění - zaměstnanec / 2.pilíř", F, "ZP1", Desetinne},
    {SOC, "Sazby", "Zdravotní pojištění - firma", F, "ZP2", Desetinne},
    {SOC, "Sazby", "Soc.zab. - nemocenské pojištění - zaměstnanec", F, "SZN1", Desetinne},
    {SOC, "Sazby", "Soc.zab. - nemocenské pojištění - firma", F, "SZN2", Desetinne},
    {SOC, "Sazby", "Soc.zab. - důchodové pojištění - zaměstnanec", F, "SZD1", Desetinne},
    {SOC, "Sazby", "Soc.zab. - důchodové pojištění - firma", F, "SZD2", Desetinne},
    {SOC, "Sazby", "Soc.zab. - na zaměstnanost - zaměstnanec", F, "SZZ1", Desetinne},
    {SOC, "Sazby", "Soc.zab. - na zaměstnanost - firma", F, "SZZ2", Desetinne},
    {SOC, "Sazby", "Zdravotní pojištění - sazby SK - zaměstnanec", F, "ZP1SK", Desetinne, DruhaSazba},
    {SOC, "Sazby", "Zdravotní pojištění - sazby SK - firma", F, "ZP2SK", Desetinne, DruhaSazba},
    {SOC, "Sazby", "Sociální pojištění - sazby SK - zaměstnanec", F, "SZ1SK", Desetinne, DruhaSazba},
    {SOC, "Sazby", "Sociální pojištění - sazby SK - firma", F, "SZ2SK", Desetinne, DruhaSazba},
    {DANE, "Srážková daň", "Účet", F, "CUCTU3", Text},
    {DANE, "Srážková daň", "Směr", F, "SMER3", Text},
    {DANE, "Srážková daň", "Variabilní symbol", F, "VS3", Text},
    {DANE, "Srážková daň", "Konstantní symbol", F, "KS3", Text},
    {DANE, "Daň z příjmu", "Účet", F, "CUCTU4", Text},
    {DANE, "Daň z příjmu", "Směr", F, "SMER4", Text},
    {DANE, "Daň z příjmu", "Variabilní symbol", F, "VS4", Text},
    {DANE, "Daň z příjmu", "Konstantní symbol", F, "KS4", Text},
    {DANE, "Daň z příjmu", "Daň z příjmu do příkazů ( 0 - podle parametrů  1 - podle číselníku )", F, "DPTYP", Text},
    {DANE, "Zákonné pojištění odpovědnosti organizace", "Účet", F, "CUCTU6", Text},
    {DANE, "Zákonné pojištění odpovědnosti organizace", "Směr", F, "SMER6", Text},
    {DANE, "Zákonné pojištění odpovědnosti organizace", "Variabilní symbol", F, "VS6", Text},
    {DANE, "Zákonné pojištění odpovědnosti organizace", "Konstantní symbol", F, "KS6", Text},
    {DANE, "Zákonné pojištění odpovědnosti organizace", "Sazba pojištění ( promile z vyměřovacího základu )", F, "PROMILE", Desetinne},
    {DANE, "Zákonné pojištění odpovědnosti organizace", "Kód OKEČ", F, "OKEC", Text},
    {DANE, "Zákonné pojištění odpovědnosti organizace", "Ekonomická činnost", F, "EKCINNOST", Text},
    {DANE, "Zákonné pojištění odpovědnosti organizace", "Pojištění u (název organizace)", F, "ORGANIZACE", Text},
    {DANE, "Zákonné pojištění odpovědnosti organizace", "Účtování - předpis (MD)", F, "UCETKOOPMD", Text},
    {DANE, "Zákonné pojištění odpovědnosti organizace", "Účtování - předpis (DAL)", F, "UCETKOOPDAL", Text},
    {UCTO, "Účet pracovníci - zaměstnanec", F, "UCETPRAC", Text},
    {UCTO, "Účet pracovníci - společník", F, "UCETPRACS", Text},
    {UCTO, "Mzdové náklady - zaměstnanec", F, "UCETMZDY", Text},
    {UCTO, "Mzdové náklady - společník", F, "UCETMZDYS", Text},
    {UCTO, "Mzdové náklady - prémie - zaměstnanec", F, "UCETPREM", Text},
    {UCTO, "Mzdové náklady - prémie - společník", F, "UCETPREMS", Text},
    {UCTO, "Mzdové náklady - sociální pojištění", F, "UCETPOJS", Text},
    {UCTO, "Mzdové náklady - zdravotní pojištění", F, "UCETPOJZ", Text},
    {UCTO, "Mzdové náklady - náhrady PN", F, "UCETNAHRADADPN", Text},
    {UCTO, "Mzdové náklady - nezd.příjmy", F, "UCETNEDPRIJ", Text},
    {UCTO, "Mzdové náklady - dohody - zaměstnanec", F, "UCETDOHODY", Text},
    {UCTO, "Mzdové náklady - dohody - společník", F, "UCETDOHODYS", Text},
    {UCTO, "Statutární orgán", F, "UCETMZDYSTO", Text},
    {UCTO, "Odvody - sociální pojištění - zaměstnanec", F, "UCET2", Text},
    {UCTO, "Odvody - sociální pojištění - společník", F, "UCET2S", Text},
    {UCTO, "Odvody - sociální pojištění - firma", F, "UCETSOCFI", Text},
    {UCTO, "Odvody - zdravotní pojištění - zaměstnanec", F, "UCET1", Text},
    {UCTO, "Odvody - zdravotní pojištění - společník", F, "UCET1S", Text},
    {UCTO, "Odvody - zdravotní pojištění - firma", F, "UCETZDRFI", Text},
    {UCTO, "Analytika zdravotní pojišťovny ( N - Ne,  A - podle číselníku ZP )", F, "ZDRAVPOJA", Velka, AnoNe},
    {UCTO, "Záloha - daň z příjmu", F, "UCET7", Text},
    {UCTO, "Srážková daň", F, "UCETDAN10", Text},
    {UCTO, "Srážky ze mzdy", F, "UCET6", Text},
    {UCTO, "Srážky ze mzdy - analytika ( 0 - Ne,  1 - podle č. srážky,  2-podle číselníku )", F, "ROZEX", Cele},
    {UCTO, "Účet srážky příspěvku na odbory", F, "UCETODB", Text},
    {UCTO, "Účet zálohy ze mzdy", F, "UCETZALOHA", Text},
    {UCTO, "Účet penzijní připojištění (MD)", F, "UCETPEN", Text},
    {UCTO, "Účet penzijní připojištění (DAL)", F, "UCETPENDAL", Text},
    {UCTO, "Účet životní pojištění (MD)", F, "UCETZIV", Text},
    {UCTO, "Účet životní pojištění (DAL)", F, "UCETZIVDAL", Text},
    {UCTO, "Účet důchodové spoření (2.pilíř)", F, "UCETDSPOR", Text},
    {UCTO, "Účet stravenkový pasušál", F, "UCETSTRPAUSAL", Text},
    {UCTO, "Zaokr. - středisko", F, "ZAOKSTRED", Text},
    {UCTO, "Zaokr. - anal.", F, "ZAOKANAL", Text},
    {UCTO, "Zaokr. - výkon", F, "ZAOKVYKON", Text},
    {UCTO, "Zaokr. - zak.", F, "ZAOKZAKAZKA", Velke},
    {VYP, "Odbory:", "Procento", F, "PROCODB", Cele},
    {VYP, "Odbory:", "Udržovací poplatek", F, "CASTODB", Desetinne},
    {VYP, "Stravenky :", "Sazba za stravenku", F, "SAZSTRAV", Desetinne},
    {VYP, "Stravenky :", "Kód srážky", F, "KODSTRAV", Text},
    {VYP, "Stravenky :", "Paušál - sazba za stravenku", F, "SAZSTRAVPAUSAL", Desetinne},
    {VYP, "Uživatelské složky mezd - texty", "1", F, "TUZ1", Text},
    {VYP, "Uživatelské složky mezd - texty", "1 - Výp.prům.", F, "UZ1PR", Velka, AnoNe},
    {VYP, "Uživatelské složky mezd - texty", "2", F, "TUZ2", Text},
    {VYP, "Uživatelské složky mezd - texty", "2 - Výp.prům.", F, "UZ2PR", Velka, AnoNe},
    {VYP, "Uživatelské složky mezd - texty", "3", F, "TUZ3", Text},
    {VYP, "Uživatelské složky mezd - texty", "3 - Výp.prům.", F, "UZ3PR", Velka, AnoNe},
    {VYP, "Uživatelské složky mezd - texty", "4", F, "TUZ4", Text},
    {VYP, "Uživatelské složky mezd - texty", "4 - Výp.prům.", F, "UZ4PR", Velka, AnoNe},
    {VYP, "Uživatelské složky mezd - texty", "5", F, "TUZ5", Text},
    {VYP, "Uživatelské složky mezd - texty", "5 - Výp.prům.", F, "UZ5PR", Velka, AnoNe},
    {VYP, "Uživatelské složky mezd - texty", "6", F, "TUZ6", Text},
    {VYP, "Uživatelské složky mezd - texty", "6 - Výp.prům.", F, "UZ6PR", Velka, AnoNe},
    {VYP, "Uživatelské složky mezd - texty", "7", F, "TUZ7", Text},
    {VYP, "Uživatelské složky mezd - texty", "7 - Výp.prům.", F, "UZ7PR", Velka, AnoNe},
    {VYP, "Uživatelské složky mezd - texty", "8", F, "TUZ8", Text},
    {VYP, "Uživatelské složky mezd - texty", "8 - Výp.prům.", F, "UZ8PR", Velka, AnoNe},
    {VYP, "Uživatelské složky mezd - texty", "9", F, "TUZ9", Text},
    {VYP, "Uživatelské složky mezd - texty", "9 - Výp.prům.", F, "UZ9PR", Velka, AnoNe},
    {VYP, "Uživatelské složky mezd - texty", "10", F, "TUZ10", Text},
    {VYP, "Uživatelské složky mezd - texty", "10 - Výp.prům.", F, "UZ10PR", Velka, AnoNe},
    {VYP, "Uživatelské složky mezd - texty", "Uživatelská složka 13. platu", F, "VYP13PLAT", Cele},
    {VYP, "Příplatky", "1", F, "TEXTP1", Text},
    {VYP, "Příplatky", "1 - %", F, "PRIPL1PROC", Cele},
    {VYP, "Příplatky", "2", F, "TEXTP2", Text},
    {VYP, "Příplatky", "2 - %", F, "PRIPL2PROC", Cele},
    {VYP, "Příplatky", "3", F, "TEXTP3", Text},
    {VYP, "Příplatky", "3 - %", F, "PRIPL3PROC", Cele},
    {VYP, "Příplatky", "4", F, "TEXTP4", Text},
    {VYP, "Příplatky", "4 - %", F, "PRIPL4PROC", Cele},
    {VYP, "Příplatky", "5", F, "TEXTP5", Text},
    {VYP, "Příplatky", "5 - %", F, "PRIPL5PROC", Cele},
    {VYP, "Příplatky", "6", F, "TEXTP6", Text},
    {VYP, "Příplatky", "6 - %", F, "PRIPL6PROC", Cele},
    {VYP, "Příplatky", "7", F, "TEXTP7", Text},
    {VYP, "Příplatky", "7 - Sazba/Kč", F, "PRIPL7SAZ", Desetinne},
    {VYP, "Příplatky", "8", F, "TEXTP8", Text},
    {VYP, "Příplatky", "8 - Sazba/Kč", F, "PRIPL8SAZ", Desetinne},
    {VYP, "Příplatky", "9", F, "TEXTP9", Text},
    {VYP, "Příplatky", "9 - Kč", F, "PRIPL9KC", Desetinne},
    {POR, "Období pořízení mezd - měsíc", W, "MESP", Male, Mesic},
    {POR, "Období pořízení mezd - rok", W, "ROKP", Male},
    {POR, "Číslování mzdových dokladů ( 0 - období + číslo pracovníka,  1,2,... - podle knihy )", W, "ACD", Male},
    {POR, "Zadání - datum dokladu", W, "DATUM", Male},
    {POR, "Zadání položek - středisko ", W, "STRED", Male},
    {POR, "Zadání položek - analytika", W, "ANAL", Male},
    {POR, "Zadání položek - výkon", W, "VYKON", Male},
    {POR, "Zadání položek - zakázka", W, "ZAKAZKA", Male},
    {POR, "Zadání položek - druh mzdy", W, "DRUHMZD", Male},
    {POR, "Způsob pořízení mezd ( 1,2,3 )", W, "ZPPOR", Male},
    {POR, "Způsob zadání vnitropodniku", W, "ZPUSVN", Male},
    {POR, "Sazba vnitropodniku", W, "VNSAZBA", Desetinne},
    {POR, "Střediska docházky", W, "STREDISKADOCH", Text},
    {"Korespondence", "Zasílání el. výpl. lístků", "Počet znaků hesla pro šifrování el. výplatních pásek", F,
     "EVLPOCZNAKU", Cele},
    {"Korespondence", "Zasílání el. výpl. lístků", "Text poučení žádosti o zasílání výplatních lístků", F,
     "EVLPOUCENI", Memo},
};

#undef ZAKL
#undef SOC
#undef DANE
#undef UCTO
#undef VYP
#undef POR

// Gives the name under which the error messages speak of an edit. A caption that several groups
// share gets its group in front: "Účet" under "Srážková daň" becomes "Srážková daň - Účet", while
// "Účet pro tisk - pořadí" is not an exact match and stays as it is.
QString popisPole(const PoleNastaveni& p)
{
    // The caption must not be empty, since the digit test below reads its first character. The
    // limit of 14 characters there is just enough for the longest numbered caption, "10 -
    // Výp.prům.", which becomes "Uživatelské složky mezd - texty - 10 - Výp.prům.".
    const QString s = QString::fromUtf8(p.popis);
    const QString skupina = QString::fromUtf8(p.skupina);
    // the payment lines repeat their captions group by group
    if (s == QStringLiteral("Účet") || s == QStringLiteral("Směr") || s.startsWith(QStringLiteral("Variabilní"))
        || s.startsWith(QStringLiteral("Konstantní")) || (s.size() <= 14 && s.at(0).isDigit()))
        return skupina + QStringLiteral(" - ") + s;
    // The remaining captions are passed on without their group, so a new caption that repeats in
    // several groups needs a condition above to be told apart in a message.
    return s;
}

} // namespace

// Both spans look into constant tables that live as long as the program. Pointers to their
// elements may therefore be kept, as Zmena does with its field, and nobody has to free them.
std::span<const char* const> Zalozky() { return zalozky; }
std::span<const PoleNastaveni> Pole() { return pole; }

// Searches the table from the start and returns the entry itself, not a copy. The row tag has to
// agree as well: "mes" with '1' finds MES, with '2' it finds nothing.
const PoleNastaveni* NajdiPole(char tabulka, const QString& sloupec)
{
    // Column names are compared without regard to case, so the caller may pass them as the SQL
    // text or as the database spells them.
    for (const PoleNastaveni& p : pole)
        if (p.tabulka == tabulka && sloupec.compare(QLatin1String(p.sloupec), Qt::CaseInsensitive) == 0) return &p;
    // An unknown column is no error here; the caller has to test the pointer before using it.
    return nullptr;
}

// The branches exclude one another, so an edit is checked by the first of the three flags it
// carries. The result is a whole sentence for the user, in which popisPole names the edit.
QString ChybaKodu(const PoleNastaveni& p, const QString& text)
{
    // The check sees the text without outer blanks. A caller that stores the text must trim it as
    // well, which PrevezmiZmeny does through OmezenePole.
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    if (p.priznaky & KodOSSZ) {
        // The helper returns an empty string for a good code, otherwise the reason, which ends the
        // sentence as %3. All the arguments go into one arg call, so a "%2" typed by the user is
        // quoted as it stands and not replaced. The quoted text is cut to 20 characters to keep
        // the message short.
        if (const QString proc = pvpoj::ProcNeniKodOSSZ(t); !proc.isEmpty())
            return QStringLiteral("Kód OSSZ „%1“ v poli „%2“ %3 !").arg(t.left(20), popisPole(p), proc);
    } else if (p.priznaky & SymbolPojistneho) {
        if (const QString proc = pvpoj::ProcNeniSymbol(t); !proc.isEmpty())
            return QStringLiteral("Variabilní symbol „%1“ v poli „%2“ %3 !").arg(t.left(20), popisPole(p), proc);
    } else if ((p.priznaky & CisloDomu) && t.size() > 12) {
        // The length is counted after trimming: 12 characters pass, 13 are refused. There is no
        // check of which characters they are.
        return QStringLiteral("Číslo domu „%1“ v poli „%2“ smí mít nejvýše 12 znaků !").arg(t.left(20), popisPole(p));
    }
    return {};
}

// The mask must name the same flags that ChybaKodu branches on. If one is added there and not
// here, its text would be checked trimmed but stored with its blanks.
bool OmezenePole(const PoleNastaveni& p) { return p.priznaky & (KodOSSZ | SymbolPojistneho | CisloDomu); }

// This limits the length alone; whether the characters make a valid code is decided by ChybaKodu
// when the changes are taken over. Zero means no limit, so it must not be used as a length.
int DelkaKodu(const PoleNastaveni& p)
{
    if (p.priznaky & KodOSSZ) return 3;
    if (p.priznaky & SymbolPojistneho) return 10;
    return 0;
}

bool KlavesaAnoNe(QChar c)
{
    // Both cases are listed because the search is case sensitive; the change to capitals comes
    // later, in PrevezmiZmeny. The escape \x1b has to stay last: a hexadecimal escape swallows the
    // hex digits after it, so an "a" or "A" placed behind it would become part of the number.
    static const QString dovolene = QStringLiteral("ANan\b\t\r\x1b");
    return dovolene.contains(c);
}

// Takes each change through the same steps: skip, tidy, check, convert, write to a copy of its
// row. The first failure ends the whole run, so the caller gets one message at a time together
// with the field it belongs to.
ChybaHodnoty PrevezmiZmeny(const QList<Zmena>& zmeny, ParamRow& m001, ParamRow& m002)
{
    // The work is done on copies, so a return from the middle of the loop simply drops what was
    // already written. With ten changes and an error in the fifth, the first four do not reach the
    // caller's rows either.
    ParamRow r1 = m001, r2 = m002;
    for (const Zmena& z : zmeny) {
        // The field pointer is used without a test, so a change must always carry an entry of the
        // table. If two changes name the same column, the later one in the list wins.
        const PoleNastaveni& p = *z.pole;
        ParamRow& radek = p.tabulka == F ? r1 : r2;
        const QString sloupec = QString::fromLatin1(p.sloupec);
        // A column the loaded row does not have, or a field marked JenCteni, is passed over
        // without a message. A text for such a field is thus not even checked and the other
        // changes go on.
        if (!radek.has(sloupec) || (p.priznaky & JenCteni)) continue;
        const QString nazev = popisPole(p);
        QString text = z.text;
        // Trimmed before both the check and the write, so that what is stored is exactly what was
        // checked. Other texts keep their outer blanks at this point.
        if (OmezenePole(p)) text = text.trimmed();
        if (p.priznaky & AnoNe) {
            // " a " becomes "A" and passes, "x" is refused. An empty text passes as well, so a
            // yes/no column can be cleared.
            text = text.trimmed().toUpper();
            if (!text.isEmpty() && text != QLatin1String("A") && text != QLatin1String("N"))
                return {QStringLiteral("V poli „%1“ může být jen A nebo N !").arg(nazev), &p};
        }
        // Runs on the typed text, before conversion, because the rules of these codes concern
        // characters and length. Fields without one of the three flags come back with no error.
        if (const QString chyba = ChybaKodu(p, text); !chyba.isEmpty()) return {chyba, &p};
        // The pair is not const because the later steps put their own message into chyba. Each of
        // them first looks whether it is still empty, so the earliest error is the one reported.
        auto [v, chyba] = PrectiHodnotu(p, text, nazev);
        // The month is tested only once the text has been converted, and a null value is let
        // through. So 1 and 12 pass, while 0 and 13 are refused with the text as typed.
        if (chyba.isEmpty() && (p.priznaky & Mesic) && !v.isNull() && (v.toLongLong() < 1 || v.toLongLong() > 12))
            chyba = QStringLiteral("Měsíc %1 v poli „%2“ musí být 1 až 12 !").arg(text.trimmed().left(20), nazev);
        // Writing to the row is the last chance to refuse, as the value can still fail to fit the
        // column. It must come after the month check, or the copy would hold a value already
        // refused.
        if (chyba.isEmpty()) chyba = ZapisHodnotu(radek, p, v, nazev);
        if (!chyba.isEmpty()) return {chyba, &p};
    }
    // Reached only when all the changes have passed, so both rows change together or not at all.
    // An empty list ends here too and leaves them with the same content. Success is told by the
    // empty message in the result.
    m001 = r1;
    m002 = r2;
    return {};
}

// The row is looked up by the month it was loaded with, not by the one in m001, because MES is
// itself among the edited columns. With 5 loaded and 6 typed, the update must search for 5; a
// search for 6 would miss the row.
TVysledekUkonu ZapisRadekM001(TProvadecUkonu& provadec, const QVariant& mesNacteny, const ParamRow& m001)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Nastavení parametrů");
    u.popis = QStringLiteral("Mzdy - nastavení parametrů");
    u.klice = mesNacteny.toString();
    u.rutina = QStringLiteral("TFormM01.ZapisM001");
    u.zprava = QStringLiteral("Nastavení modulu mezd se nepodařilo uložit !");
    // The lambda holds references to the parameters of this function, so it has to run before the
    // function returns and must not be kept for later. The update uses the transaction handed to
    // it and opens none of its own.
    u.prace = [&](TTransakceKnihy& t) { updateRow(t.rok, "M001", "MES", mesNacteny, m001); };
    return provadec.Proved(u, QStringLiteral("M001"));
}

// Here the present key is enough: CU is not a column of the table of edits, so the user cannot
// change it between loading and writing. Otherwise the write goes the same way as for M001.
TVysledekUkonu ZapisRadekM002(TProvadecUkonu& provadec, int cu, const ParamRow& m002)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Nastavení parametrů");
    u.popis = QStringLiteral("Mzdy - nastavení pracoviště");
    u.klice = QString::number(cu);
    u.rutina = QStringLiteral("TFormM01.ZapisM002");
    u.zprava = QStringLiteral("Nastavení pořízení mezd se nepodařilo uložit !");
    u.prace = [&](TTransakceKnihy& t) { updateRow(t.rok, "M002", "CU", cu, m002); };
    return provadec.Proved(u, QStringLiteral("M002"));
}

} // namespace parametrym

namespace parametrym {

// Builds the text shown beside the account number from the first row found. An account 1234 with
// SMER 0001 and the name Provozní gives "1234/0001 - Provozní".
QString TextUctuTisku(int kod)
{
    // Without the data module there is no database to ask, and the result is the same empty text
    // as for an unknown account. The caller cannot tell the two apart.
    if (!DataModule1) return {};
    // The transaction must be declared before the query: local objects are destroyed in reverse
    // order, so the query is gone before the transaction it runs in.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(tr, QStringLiteral("select CisloUctu,Smer,NazevUctu,SidloBanky\n  from HC03 \n where Kod = :UcetTisk"));
    q.ParamByName(QStringLiteral("UcetTisk")).setInteger(kod);
    q.ExecQuery();
    if (q.Eof()) return {};
    // Each part is trimmed by itself, so blanks kept in a column do not end up around the "/" or
    // the dash.
    return q.FieldByName(QStringLiteral("CISLOUCTU")).AsString().trimmed() + QLatin1Char('/')
           + q.FieldByName(QStringLiteral("SMER")).AsString().trimmed() + QStringLiteral(" - ")
           + q.FieldByName(QStringLiteral("NAZEVUCTU")).AsString().trimmed();
}

// The code arrives as the text of the DEP edit and may be unfinished or no number at all. It is
// turned into a number that can always be bound, so a half-typed code leads to an empty name and
// not to a conversion error.
QString NazevOkresuOSSZ(const QString& okres)
{
    if (!DataModule1) return {};
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(tr, QStringLiteral("select NazevO from MS13 where Okres = :Okres"));
    bool ok = false;
    const int kod = okres.trimmed().toInt(&ok);
    // Codes from 1 to 32767, the positive range of a 16-bit integer, are passed on; the rest is
    // replaced by 0. So " 101 " asks for 101, while "abc", "-5" and "40000" all ask for 0. The
    // query still runs then, and the result depends on whether the list has such a row.
    q.ParamByName(QStringLiteral("Okres")).setInteger(ok && kod > 0 && kod < 32768 ? kod : 0);
    q.ExecQuery();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("NAZEVO")).AsString().trimmed();
}

// Plain sums with no check of the rates. With employee rates 4.5, 0, 6.5 and 0 and firm rates 9,
// 2.1, 21.5 and 1.2 the employee pays 11, or 8 in pension saving, the firm 33.8, and all together
// make 44.8, or 41.8. SZD1 less 3 is 3.5.
SouctySazeb SectiSazby(Currency zp1, Currency szn1, Currency szd1, Currency szz1, Currency zp2, Currency szn2,
                       Currency szd2, Currency szz2)
{
    // The one constant serves all three reduced figures, so they stay in step if it changes. The
    // firm's sum is not reduced. An SZD1 below 3 gives a negative szd1a, as nothing stops it at
    // zero.
    const Currency tri = Currency::fromInt(3);
    SouctySazeb s;
    s.zamestnanec = zp1 + szn1 + szd1 + szz1;
    s.zamestnanecSpor = s.zamestnanec - tri;
    s.firma = zp2 + szn2 + szd2 + szz2;
    s.celkem = s.zamestnanec + s.firma;
    s.celkemSpor = s.celkem - tri;
    s.szd1a = szd1 - tri;
    return s;
}

} // namespace parametrym
