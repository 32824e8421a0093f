/*
 * Supplies the fixed texts of four layouts of the VAT return, chosen by a number vzor: the header
 * entries, the numbered lines, and the order of the boxes P1 to P3. Each entry ties a Czech label
 * to the names of the fields that belong to it, and no amounts are held here. The line tables from
 * 2009 on are joined from shared pieces, which must be defined above the tables that copy them.
 * HlavickaVzoru and RadkyVzoru return references to tables built once, so callers read them
 * without copying. Layouts 1 and 2 differ in the header but share their lines.
 */
#include "accounting/dph/formu51_vzory.h"

namespace dph {

namespace {

using H = PolozkaHlavicky;

// An empty label marks a field that continues the one before it: NazevPO2 and NazevPO3 belong
// under "Název" of NazevPO1, and Cinnost2 under Cinnost1. The order of the entries is part of the
// layout.
const std::vector<H> zahlavi2008{
    {"MestoFU", "Finanční úřad v"}, {"DIC", "DIČ"}, {"P1", "Řádné"}, {"P2", "Opravné"}, {"P3", "Dodatečné"},
    {"DatDuvodu", "Důvody zjištěny dne"}, {"ZOmesic", "Měsíc"}, {"ZOctvrtleti", "Čtvrtletí"}, {"ZOrok", "Rok"},
    {"A1", "Plátce daně § 94"}, {"A2", "Osoba identifikovaná k dani § 96"}, {"A3", "Neplátce daně § 19/5, 6, § 108"},
    {"NazevPO1", "Název"}, {"NazevPO2", ""}, {"NazevPO3", ""}, {"PrijmFO", "Příjmení"}, {"JmenoFO", "Jméno"},
    {"TitulFO", "Titul"}, {"Misto", "Obec"}, {"PSC", "PSČ"}, {"Telefon1", "Telefon"}, {"Ulice", "Ulice"},
    {"Telefax", "Fax"}, {"Kraj", "Kraj"}, {"Stat", "Stát"}, {"Cinnost1", "Činnost"}, {"Cinnost2", ""},
};

// Two layouts share this header and differ only at its end, so the common part is written once.
// HlavickaVzoru calls it with false for layout 1 and with true for layout 2.
std::vector<H> zahlavi2009(bool zastupce)
{
    std::vector<H> h{
        {"MestoFU", "Finanční úřad v"}, {"DIC", "DIČ"}, {"RCislo", "Rodné číslo"}, {"P1", "Řádné"}, {"P2", "Opravné"},
        {"P3", "Dodatečné"}, {"DatDuvodu", "Důvody zjištěny dne"}, {"ZOmesic", "Měsíc"}, {"ZOctvrtleti", "Čtvrtletí"},
        {"ZOrok", "Rok"}, {"Obdobi1", "Období od"}, {"Obdobi2", "do"}, {"A1", "Plátce daně"},
        {"A2", "Identifikovaná osoba"}, {"A3", "Neplátce daně"}, {"A4", "Skupina"}, {"A6", "Kód období"},
        {"R201X", "Nevznikla daňová povinnost"}, {"NazevPO1", "Název"}, {"NazevPO2", ""}, {"NazevPO3", ""},
        {"PrijmFO", "Příjmení"}, {"JmenoFO", "Jméno"}, {"TitulFO", "Titul"}, {"Misto", "Obec"}, {"PSC", "PSČ"},
        {"Telefon1", "Telefon"}, {"Ulice", "Ulice"}, {"CP", "Číslo popisné"}, {"Email", "E-mail"}, {"Stat", "Stát"},
        {"Cinnost1", "Činnost"},
    };
    // With a representative the header ends in the fields about that person; otherwise it ends in
    // the signing person and whoever prepared the return. Datum is in both endings, so it must not
    // be moved into the common part without being removed from both.
    if (zastupce) {
        h.insert(h.end(), {{"Zastupce1", "Zástupce"}, {"Zastupce2", ""}, {"OsobaPO", "Osoba oprávněná"},
                           {"ZastKod", "Kód zástupce"}, {"Datum", "Datum"}});
    } else {
        h.insert(h.end(), {{"PrijmPO", "Příjmení"}, {"JmenoPO", "Jméno"}, {"Postaveni", "Postavení"}, {"Datum", "Datum"},
                           {"Sestavil", "Sestavil"}, {"Telefon2", "Telefon"}});
    }
    return h;
}

// The same field name can carry another meaning than in the 2009 header: A3 is the group here and
// A4 the non-payer, while there A3 is the non-payer and A4 the group. Labels therefore cannot be
// copied between the layouts by field name. P3 stands before P2 here, the order BoxyDruhu gives
// for layout 3.
const std::vector<H> zahlavi2011{
    {"KrajFU", "Finančnímu úřadu pro"}, {"MestoFU", "Územní pracoviště v"}, {"DIC", "DIČ"}, {"RCislo", "Rodné číslo"},
    {"P1", "Řádné"}, {"P3", "Dodatečné"}, {"P2", "Opravné"}, {"DatDuvodu", "Důvody zjištěny dne"}, {"ZOmesic", "Měsíc"}, {"ZOctvrtleti", "Čtvrtletí"},
    {"ZOrok", "Rok"}, {"Obdobi1", "Období od"}, {"Obdobi2", "do"}, {"A1", "Plátce daně § 6 až § 6f"},
    {"A2", "Identifikovaná osoba § 6g až § 6l"}, {"A3", "Skupina § 5a"}, {"A4", "Neplátce daně § 19 nebo § 108"},
    {"A6", "Kód zdaňovacího období následujícího roku"}, {"R201X", "Nevznikla daňová povinnost"},
    {"NazevPO1", "Název"}, {"NazevPO2", ""}, {"NazevPO3", ""}, {"PrijmFO", "Příjmení"}, {"JmenoFO", "Jméno"},
    {"TitulFO", "Titul"}, {"Misto", "Obec"}, {"PSC", "PSČ"}, {"Telefon1", "Telefon"}, {"Ulice", "Ulice"},
    {"CP", "Číslo popisné/orientační"}, {"Email", "E-mail"}, {"Stat", "Stát"}, {"Cinnost1", "Činnost"},
    {"ZastTyp", "Typ zástupce"}, {"ZastKod", "Kód zástupce"}, {"ZastJmeno", "Jméno zástupce"},
    {"ZastPrijmeni", "Příjmení zástupce"}, {"ZastNazev", "Název zástupce"}, {"ZastDatNar", "Datum narození"},
    {"ZastEvCislo", "Evidenční číslo"}, {"ZastIC", "IČ zástupce"}, {"JmenoPO", "Jméno"}, {"PrijmPO", "Příjmení"},
    {"Postaveni", "Vztah k právnické osobě"}, {"Datum", "Datum"}, {"Sest_Jmeno", "Sestavil - jméno"},
    {"Sest_Prijm", "příjmení"}, {"Sest_Tel", "telefon"},
};

QStringList trojice(int r) { return {QStringLiteral("R%1Z").arg(r), QStringLiteral("R%1D").arg(r), QStringLiteral("R%1DK").arg(r)}; }
// The same for lines with two fields: 210 gives R210Z and R210D, without the DK field.
QStringList dvojice(int r) { return {QStringLiteral("R%1Z").arg(r), QStringLiteral("R%1D").arg(r)}; }

// The lines the layouts from 2009 share: the output tax by kind and rate,
// and the coefficients with the adjustment of the deduction.
const std::vector<RadekVzoru> vystup2009{
    {"1", "Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku - základní sazba", dvojice(210)},
    {"2", "Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku - snížená sazba", dvojice(215)},
    {"3", "Pořízení zboží z jiného členského státu - základní sazba", dvojice(220)},
    {"4", "Pořízení zboží z jiného členského státu - snížená sazba", dvojice(225)},
    {"5", "Přijetí služby od osoby registrované v jiném členském státě - základní sazba", dvojice(230)},
    {"6", "Přijetí služby od osoby registrované v jiném členském státě - snížená sazba", dvojice(235)},
    {"7", "Dovoz zboží - základní sazba", dvojice(240)},
    {"8", "Dovoz zboží - snížená sazba", dvojice(245)},
    {"9", "Pořízení nového dopravního prostředku", dvojice(250)},
};

const std::vector<RadekVzoru> koeficienty2009{
    {"50", "Plnění osvobozená od daně bez nároku na odpočet daně", {"R530Z"}},
    {"51", "Plnění nezapočítávaná do výpočtu koeficientu - s nárokem / bez nároku", {"R520Z", "R540Z"}},
    {"52", "Koeficient (%) / odpočet v krácené výši", {"R550K", "R52D"}},
    {"53", "Vypořádací koeficient (%) / změna odpočtu", {"R560K", "R560D"}},
    {"60", "Úprava odpočtu daně", {"R570D"}},
};

// Joins the pieces in the order given, and that is the order of the lines in the finished table.
// The pieces are copied, so a shared one can serve several tables. Nothing is sorted or checked
// for a repeated line number.
std::vector<RadekVzoru> spoj(std::initializer_list<std::vector<RadekVzoru>> casti)
{
    std::vector<RadekVzoru> r;
    for (const auto& c : casti) r.insert(r.end(), c.begin(), c.end());
    return r;
}

// vystup2009 and koeficienty2009 are copied in while this table is being initialised. Within one
// file such objects are set up in the order of their definitions, so both must stay above it;
// moved below, they would be read before they exist.
const std::vector<RadekVzoru> radky2011 = spoj({vystup2009, {
    {"10", "Režim přenesení daňové povinnosti - odběratel - základní sazba", dvojice(260)},
    {"11", "Režim přenesení daňové povinnosti - odběratel - snížená sazba", dvojice(265)},
    {"12", "Ostatní zdanitelná plnění, u nichž je povinen přiznat daň příjemce - základní sazba", dvojice(270)},
    {"13", "Ostatní zdanitelná plnění, u nichž je povinen přiznat daň příjemce - snížená sazba", dvojice(275)},
    {"20", "Dodání zboží do jiného členského státu", {"R410Z"}},
    {"21", "Poskytnutí služeb s místem plnění v jiném členském státě", {"R415Z"}},
    {"22", "Vývoz zboží", {"R430Z"}},
    {"23", "Dodání nových dopravních prostředků osobě neregistrované k dani v jiném členském státě", {"R425Z"}},
    {"24", "Zasílání zboží do jiného členského státu", {"R435Z"}},
    {"25", "Režim přenesení daňové povinnosti - dodavatel", {"R420Z"}},
    {"26", "Ostatní uskutečněná plnění s nárokem na odpočet daně", {"R440Z"}},
    {"30", "Trojstranný obchod - prostřední osoba - pořízení zboží", {"R810Z"}},
    {"31", "Trojstranný obchod - prostřední osoba - dodání zboží", {"R815Z"}},
    {"32", "Dovoz zboží osvobozený od daně", {"R820Z"}},
    {"33", "Opravy výše daně u pohledávek za dlužníky v insolvenčním řízení - věřitel", {"R830Z"}},
    {"34", "Opravy výše daně u pohledávek za dlužníky v insolvenčním řízení - dlužník", {"R840Z"}},
    {"40", "Odpočet daně - z přijatých zdanitelných plnění od plátců - základní sazba", trojice(310)},
    {"41", "Odpočet daně - z přijatých zdanitelných plnění od plátců - snížená sazba", trojice(315)},
    {"42", "Odpočet daně - při dovozu zboží", trojice(320)},
    {"43", "Odpočet daně - z plnění ř. 3 až 13 - základní sazba", trojice(330)},
    {"44", "Odpočet daně - z plnění ř. 3 až 13 - snížená sazba", trojice(335)},
    {"45", "Korekce odpočtů daně", {"R370D", "R370DK"}},
    {"46", "Odpočet daně celkem", {"R47D", "R47DK"}},
    {"47", "Hodnota pořízeného majetku", trojice(360)},
}, koeficienty2009, {
    {"61", "Vrácení daně", {"R600D"}},
    {"62", "Daň na výstupu", {"R63D"}},
    {"63", "Odpočet daně", {"R64D"}},
    {"64", "Vlastní daň", {"R65D"}},
    {"65", "Nadměrný odpočet", {"R66D"}},
    {"66", "Rozdíl proti poslední známé dani", {"R710D"}},
}});

const std::vector<RadekVzoru> radky2009 = spoj({vystup2009, {
    {"10", "Dodání zlata ve zvláštním režimu", dvojice(260)},
    {"11", "Ostatní zdanitelná plnění, u nichž je povinen přiznat daň příjemce - základní sazba", dvojice(270)},
    {"12", "Ostatní zdanitelná plnění, u nichž je povinen přiznat daň příjemce - snížená sazba", dvojice(275)},
    {"20", "Dodání zboží do jiného členského státu", {"R410Z"}},
    {"21", "Poskytnutí služeb s místem plnění v jiném členském státě", {"R415Z"}},
    {"22", "Vývoz zboží", {"R430Z"}},
    {"23", "Dodání nových dopravních prostředků", {"R425Z"}},
    {"24", "Zasílání zboží do jiného členského státu", {"R435Z"}},
    {"25", "Ostatní uskutečněná plnění s nárokem na odpočet daně", {"R440Z"}},
    {"30", "Trojstranný obchod - pořízení / dodání zboží", {"R810Z", "R815Z"}},
    {"40", "Odpočet daně - od plátců - základní sazba", trojice(310)},
    {"41", "Odpočet daně - od plátců - snížená sazba", trojice(315)},
    {"42", "Odpočet daně - dovoz zboží - základní sazba", trojice(320)},
    {"43", "Odpočet daně - dovoz zboží - snížená sazba", trojice(325)},
    {"44", "Odpočet daně - z plnění ř. 3 až 12 - základní sazba", trojice(330)},
    {"45", "Odpočet daně - z plnění ř. 3 až 12 - snížená sazba", trojice(335)},
    {"46", "Odpočet daně při změně režimu", {"R370D", "R370DK"}},
    {"47", "Odpočet daně celkem", {"R47D", "R47DK"}},
    {"48", "Hodnota pořízeného majetku", trojice(360)},
}, koeficienty2009, {
    {"61", "Vypořádání odpočtu daně", {"R580D"}},
    {"62", "Vrácení daně", {"R600D"}},
    {"63", "Daň na výstupu", {"R63D"}},
    {"64", "Odpočet daně", {"R64D"}},
    {"65", "Vlastní daň", {"R65D"}},
    {"66", "Nadměrný odpočet", {"R66D"}},
    {"67", "Rozdíl proti poslední známé dani", {"R710D"}},
}});

// In this layout the line number is the number in its field names, so the regular runs can be
// generated: 210 goes with R210Z and R210D. The lines that break the regular pattern are listed by
// hand after them.
std::vector<RadekVzoru> radky2008()
{
    std::vector<RadekVzoru> r{{"201", "Nevznikla daňová povinnost", {"R201X"}}};
    static const char* vystup[] = {
        "Tuzemské plnění - základní sazba", "Tuzemské plnění - snížená sazba",
        "Pořízení zboží z jiného členského státu - základní sazba", "Pořízení zboží z jiného členského státu - snížená sazba",
        "Služby z jiného členského státu - základní sazba", "Služby z jiného členského státu - snížená sazba",
        "Zasílání zboží do tuzemska - základní sazba", "Zasílání zboží do tuzemska - snížená sazba",
        "Nový dopravní prostředek - základní sazba", "Nový dopravní prostředek - snížená sazba",
        "Dovoz zboží - základní sazba", "Dovoz zboží - snížená sazba",
        "Služby od zahraniční osoby - základní sazba", "Služby od zahraniční osoby - snížená sazba"};
    // The 14 labels take the numbers 210 to 275 in steps of 5, so a label's position decides its
    // line: index 3, the reduced rate of goods acquired from a member state, gives 225. Basic and
    // reduced rates alternate, and the loop limit must follow the length of the list.
    for (int i = 0; i < 14; ++i) r.push_back({QString::number(210 + 5 * i), QString::fromUtf8(vystup[i]), dvojice(210 + 5 * i)});
    static const char* odpocet[] = {
        "Tuzemsko - základní sazba", "Tuzemsko - snížená sazba", "Pořízení z členského státu - základní sazba",
        "Pořízení z členského státu - snížená sazba", "Služby z členského státu - základní sazba",
        "Služby z členského státu - snížená sazba", "Dovoz - základní sazba", "Dovoz - snížená sazba",
        "Služby od zahraniční osoby - základní sazba", "Služby od zahraniční osoby - snížená sazba",
        "Nový dopravní prostředek - základní sazba", "Nový dopravní prostředek - snížená sazba"};
    // The 12 deduction labels run the same way from 310 to 365, with three fields to a line. Index
    // 6, the import at the basic rate, gives 340 with R340Z, R340D and R340DK.
    for (int i = 0; i < 12; ++i)
        r.push_back({QString::number(310 + 5 * i), QStringLiteral("Odpočet - ") + QString::fromUtf8(odpocet[i]), trojice(310 + 5 * i)});
    // These lines have uneven steps and varying sets of fields, so each is spelled out. They come
    // after the generated runs and keep the numbers ascending, from 370 on.
    const std::vector<RadekVzoru> dalsi{
        {"370", "Odpočet při změně režimu", {"R370D", "R370DK"}},
        {"380", "Odpočet v krácené výši celkem", {"R380DK"}},
        {"390", "Odpočet v plné výši celkem", {"R390D"}},
        {"410", "Dodání zboží do jiného členského státu", {"R410Z"}},
        {"420", "Poskytnutí služeb do jiného členského státu", {"R420Z"}},
        {"425", "Dodání nového dopravního prostředku", {"R425Z"}},
        {"430", "Vývoz zboží", {"R430Z"}},
        {"440", "Ostatní plnění s nárokem na odpočet", {"R440Z"}},
        {"510", "Plnění s nárokem na odpočet celkem", {"R510Z"}},
        {"520", "Plnění nezapočítávaná do koeficientu - s nárokem", {"R520Z"}},
        {"530", "Plnění osvobozená bez nároku na odpočet", {"R530Z"}},
        {"540", "Plnění nezapočítávaná do koeficientu - bez nároku", {"R540Z"}},
        {"550", "Koeficient / odpočet v krácené výši", {"R550K", "R550D"}},
        {"560", "Vypořádací koeficient / změna odpočtu", {"R560K", "R560D"}},
        {"570", "Úprava odpočtu", {"R570D"}},
        {"580", "Vypořádání odpočtu", {"R580D"}},
        {"600", "Vrácení daně", {"R600D"}},
        {"710", "Vypořádání daně na výstupu", {"R710D"}},
        {"730", "Daň na výstupu celkem", {"R730D"}},
        {"750", "Odpočet daně celkem", {"R750D"}},
        {"753", "Vlastní daňová povinnost", {"R753D"}},
        {"754", "Nadměrný odpočet", {"R754D"}},
        {"780", "Rozdíl proti poslední známé dani", {"R780D"}},
        {"810", "Trojstranný obchod - pořízení", {"R810Z"}},
        {"815", "Trojstranný obchod - dodání", {"R815Z"}},
    };
    r.insert(r.end(), dalsi.begin(), dalsi.end());
    return r;
}

}   // namespace

// Any number other than 0, 1 or 2 gets the 2011 header, negative ones included, so a wrong number
// brings no error.
const std::vector<PolozkaHlavicky>& HlavickaVzoru(int vzor)
{
    // Both variants are built at the first call and kept to the end of the program, so the
    // returned reference stays valid; a table built anew for each call could not be returned this
    // way.
    static const std::vector<H> h09 = zahlavi2009(false), h10 = zahlavi2009(true);
    switch (vzor) {
    case 0: return zahlavi2008;
    case 1: return h09;
    case 2: return h10;
    default: return zahlavi2011;
    }
}

// Returns the lines that go with HlavickaVzoru for the same number, so both must be asked with the
// same vzor. The fallback to the 2011 table is the same in both.
const std::vector<RadekVzoru>& RadkyVzoru(int vzor)
{
    static const std::vector<RadekVzoru> r08 = radky2008();
    switch (vzor) {
    case 0: return r08;
    case 1:
    // Layout 2 differs from layout 1 by the representative in its header and has no lines of its
    // own.
    case 2: return radky2009;
    default: return radky2011;
    }
}

// The order of the names follows the header of the layout: in layout 3 the supplementary return P3
// comes second and the corrective P2 third. A position in this list therefore means a different
// box in layout 3 than in the others, and the box should be told by its name. Unlike in the two
// functions above, only 3 itself selects the 2011 order.
QStringList BoxyDruhu(int vzor)
{
    if (vzor == 3) return {QStringLiteral("P1"), QStringLiteral("P3"), QStringLiteral("P2")};
    return {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")};
}

} // namespace dph
