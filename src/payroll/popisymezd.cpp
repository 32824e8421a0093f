/*
 * Turns a column name of the wage record into a Czech caption in two steps. A fixed table answers
 * for the columns with a caption of their own; a name it does not hold is taken apart by a pattern
 * into a family, a number and a suffix, and the number is put into that family's caption. What
 * neither step knows ends in one general text, so the caller gets a readable caption for whatever
 * name it passes. The tables are built once, on first use, and are not changed afterwards.
 */
#include "payroll/popisymezd.h"
#include <QMap>
#include <QRegularExpression>

namespace {

// The keys must be upper case, since PopisPoleMzdy folds the name before it looks here. A repeated
// key would not fail: one caption would just replace the other. The values are pointers to
// literals, which live as long as the program, and t decodes them from UTF-8 at each lookup.
const QMap<QString, const char*>& popisy()
{
    static const QMap<QString, const char*> m = {
        {"CPRACOV", "Číslo pracovníka"}, {"PRIJMENI", "Příjmení"}, {"JMENO", "Jméno"}, {"TITUL", "Titul"},
        {"OBDOBI", "Období"}, {"STRED", "Středisko"}, {"ANAL", "Analytika"}, {"UVAZEK", "Denní úvazek"},
        {"ODPRACDNY", "Odpracováno dny"}, {"ODPRAC_HOD", "Odpracováno hodiny"}, {"ODPRACKC", "Odpracováno Kč"}, {"PRESCDNY", "Přesčas dny"},
        {"PRESC_HOD", "Přesčas hodiny"}, {"PRESCKC", "Přesčas Kč"}, {"VOLNEDNY", "Volné dny"},
        {"NEPLACVOLNO", "Neplacené volno"}, {"ACKO", "Absence neomluvená"}, {"DOVOLDNY", "Dovolená dny"},
        {"DOVOLDNYP", "Dovolená proplacená dny"}, {"DOVOLHOD", "Dovolená hodiny"}, {"DOVOLHODP", "Dovolená proplacená hod."},
        {"DOVOLKC", "Dovolená Kč"}, {"SVATKYDNY", "Svátky dny"}, {"SVATKYKC", "Svátky Kč"}, {"PREKDNY", "Překážky dny"},
        {"PREKHOD", "Překážky hodiny"}, {"PREKKC", "Překážky Kč"}, {"NAHRDNY", "Náhrady dny"}, {"NAHRKC", "Náhrady Kč"},
        {"NAHRPROC", "Náhrada %"}, {"NEDANPRIJMY", "Nezdaněné příjmy"}, {"NAHRNEMKC", "Náhrada nemoc Kč"},
        {"NAHRDNY0", "Nemoc dny bez náhrady"}, {"NAHRDNY1", "Nemoc dny s náhradou"},
        {"NAHRHOD0", "Nemoc hodiny bez náhrady"}, {"NAHRHOD1", "Nemoc hodiny s náhradou"},
        {"NAHRDNYCELKEM", "Nemoc dny celkem"}, {"NAHRHODCELKEM", "Nemoc hodiny celkem"},
        {"NEMPOJSOCDNY", "Nemocenská dny"}, {"OPRNAHR", "Oprava náhrad minulých měsíců"}, {"IZOL", "Náhrada izolace"},
        {"PRUMPPHOD", "Průměrný hodinový výdělek"}, {"HRMZDA", "Hrubá mzda"}, {"CIMZDA", "Čistá mzda"},
        {"DOPLATEK", "Doplatek"}, {"OSOBNI", "Osobní ohodnocení"}, {"ODMENYKC", "Odměny Kč"}, {"ODMENYPR", "Odměny %"},
        {"ODMENYMIM", "Mimořádné odměny"}, {"ODMENYMIM1", "Mimořádné odměny 2"}, {"ODSTUPKC", "Odstupné"},
        {"OSTP1", "Jiné příjmy"}, {"OSTP2", "Auto"}, {"PRIPLSAZ", "Sazba příplatků"}, {"PRIPLCKC", "Příplatky celkem"},
        {"PRIPL7SAZ", "Příplatek 7 sazba"}, {"PRIPL7MN", "Příplatek 7 množství"}, {"PRIPL8SAZ", "Příplatek 8 sazba"},
        {"PRIPL8MN", "Příplatek 8 množství"}, {"PRIPL9KC", "Příplatek 9 Kč"}, {"UZKC", "Uživatelské složky celkem"},
        {"PRIPLVEDENI", "Příplatek za vedení"}, {"PRIPLOSOBNI", "Osobní příplatek"}, {"PRIPLZVLASTNI", "Zvláštní příplatek"},
        {"DNYCELKEM", "Dnů celkem"}, {"HODCELKEM", "Hodin celkem"}, {"KCCELKEM", "Kč celkem"}, {"FOND", "Fond dnů"},
        {"FONDDNY", "Fond dnů"}, {"ROZDIL", "Rozdíl"}, {"PRACDNU", "Pracovní dny"}, {"VOLNYCH", "Volné dny"},
        {"SVATKU", "Svátky"}, {"DNU", "Dnů v měsíci"}, {"DOPLSPOR", "Na účet"}, {"DOPLBACISLO", "Účet"},
        {"DOPLBASMER", "Banka"}, {"DOPLVARSYM", "Var. symbol"}, {"DOPLKS", "Konst. symbol"}, {"DOPLSPECS", "Spec. symbol"},
        {"KORSP", "Korekce SP"}, {"ZPS", "Vyměřovací základ SP"}, {"POJSOC", "SP zaměstnanec"},
        {"POJSOCFIRMA", "SP firma"}, {"SLEVASPAC", "Sleva na pojistném"}, {"SRDUCHSPOR", "Důchodové spoření"},
        {"KORZP", "Korekce ZP"}, {"ZPZ", "Vyměřovací základ ZP"}, {"ZAKLPOJ", "Základ pojištění"},
        {"POJZDRPRAC", "ZP zaměstnanec"}, {"POJZDRFIRMA", "ZP firma"}, {"ZAKLADDANE", "Základ daně"},
        {"UPRZAKLDANE", "Upravený základ"}, {"DANPSV", "Daň před slevami"}, {"ZSD1", "Sleva poplatník"},
        {"ZSD2", "Sleva student"}, {"ZSD3", "Sleva invalidita"}, {"ZAKLSLDAN", "Slevy celkem"}, {"ZND", "Nezdanitelné částky"},
        {"SLEVADAN", "Sleva na děti"}, {"SLEVADANUPL", "Sleva na děti uplatněná"}, {"UPLDETI", "Sleva na děti nárok"},
        {"ZALOHADAN", "Záloha na daň"}, {"SOLDAN", "Solidární daň"}, {"SRAZDAN", "Srážková daň"}, {"BONUS", "Daňový bonus"},
        {"DANCELKEM", "Daň celkem"}, {"KORDP", "Korekce daně"}, {"VYRDAN", "Vyrovnání daně"},
        {"VYRDANBO", "Vyrovnání bonusu"}, {"VYRDANPREPL", "Přeplatek daně"}, {"ODBORY", "Odbory"},
        {"PRISPZAM", "Příspěvek penzijní"}, {"ZIVZAM", "Životní pojištění"}, {"STRPAUSAL", "Stravné paušál"},
        {"STRPAUSALDNY", "Stravné dny"}, {"ZALOHAMIM", "Mimořádná záloha"}, {"ZALOHA", "Stálá záloha"},
        {"CHYBIZP", "Chybí do minimálního základu ZP"}};
    return m;
}

QString t(const char* s) { return QString::fromUtf8(s); }

}   // namespace

QString PopisPoleMzdy(const QString& sloupec)
{
    // Spaces around the name and its case do not matter: " hrmzda " finds HRMZDA. An empty name
    // finds nothing in either step and gets the general text.
    const QString s = sloupec.trimmed().toUpper();
    // The table goes first because it also holds numbered columns the pattern does not cover:
    // PRIPL7SAZ and PRIPL8MN have suffixes the pattern lacks, and would otherwise end in the
    // general text.
    if (const auto it = popisy().constFind(s); it != popisy().constEnd()) return t(it.value());
    // The numbered fields: the supplements, the user wage items and the ten deductions.
    static const QRegularExpression cislovane(QStringLiteral("^(PRIPL|UZ|DRUHSRAZ|SRAZKA|SR)(\\d+)(HOD|KC|NAZEV|BACISLO|BASMER|VARSYM|KS|SPECS|_TEXT)?$"));
    // The pattern spans the whole name, so SR must be followed directly by a digit and cannot take
    // SRAZKA4 for itself. SR3BACISLO splits into SR, 3 and BACISLO and becomes "Účet srážky 3". A
    // new suffix has to be added both to the pattern and to the branch of its family.
    if (const auto m = cislovane.match(s); m.hasMatch()) {
        const QString co = m.captured(1), n = m.captured(2), pripona = m.captured(3);
        // A match is not yet a caption: the pattern allows each suffix with each family, and the
        // branches below sort out the pairs that have a meaning. PRIPL3HOD gives "Příplatek 3
        // hodiny", but PRIPL3 alone or UZ2KC falls through to the general text.
        if (co == QLatin1String("PRIPL")) {
            if (pripona == QLatin1String("HOD")) return t("Příplatek %1 hodiny").arg(n);
            if (pripona == QLatin1String("KC")) return t("Příplatek %1 Kč").arg(n);
        } else if (co == QLatin1String("UZ")) {
            if (pripona.isEmpty()) return t("Uživatelská složka %1").arg(n);
            if (pripona == QLatin1String("_TEXT")) return t("Název uživatelské složky %1").arg(n);
        } else if (co == QLatin1String("DRUHSRAZ") && pripona.isEmpty()) {
            return t("Druh srážky %1").arg(n);
        } else if (co == QLatin1String("SRAZKA") && pripona.isEmpty()) {
            return t("Srážka %1 Kč").arg(n);
        } else if (co == QLatin1String("SR")) {
            // A deduction without a suffix is found under the empty key, because a group that took
            // no part in the match is captured as an empty string: SR4 gives "Srážka 4 na účet",
            // whereas SRAZKA4 above gives "Srážka 4 Kč".
            static const QMap<QString, const char*> srazky = {
                {QString(), "Srážka %1 na účet"}, {"NAZEV", "Název srážky %1"}, {"BACISLO", "Účet srážky %1"},
                {"BASMER", "Banka srážky %1"}, {"VARSYM", "Var. symbol srážky %1"}, {"KS", "Konst. symbol srážky %1"},
                {"SPECS", "Spec. symbol srážky %1"}};
            // HOD and _TEXT pass the pattern but are not in this table, so SR4HOD goes on to the
            // general text.
            if (const auto it = srazky.constFind(pripona); it != srazky.constEnd()) return t(it.value()).arg(n);
        }
    }
    return t("Údaj mzdy");
}
