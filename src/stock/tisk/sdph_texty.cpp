// The row texts of the VAT recapitulation, one table per row kind.
#include "stock/tisk/sdph_texty.h"

namespace stock::sdph {

namespace {

// Czech, English, German, Polish.
struct SdphTexty4 {
    const char* cs;
    const char* en;
    const char* de;
    const char* pl;
};

QString sdphVyber(const SdphTexty4& t, Jazyk j)
{
    switch (j) {
    case Jazyk::Anglicky: return QString::fromUtf8(t.en);
    case Jazyk::Nemecky: return QString::fromUtf8(t.de);
    case Jazyk::Polsky: return QString::fromUtf8(t.pl);
    default: return QString::fromUtf8(t.cs);
    }
}

} // namespace

Jazyk jazykTisku(const QString& jazykTisk)
{
    const QString j = jazykTisk.trimmed().toUpper();
    if (j == QLatin1String("EN")) return Jazyk::Anglicky;
    if (j == QLatin1String("DE")) return Jazyk::Nemecky;
    if (j == QLatin1String("PL")) return Jazyk::Polsky;
    if (j == QLatin1String("SK")) return Jazyk::Slovensky;
    return Jazyk::Cesky;
}

QString text(Radek r, Jazyk j)
{
    static const SdphTexty4 texty[] = {
        {"Netýká se DPH", "Include no VAT", "Incl. kein MWSt.", "Nie dotyczy VAT"},
        {"Plnění osvobozené od DPH bez nároku na odpočet", "Free of VAT without claim to VAT deduction",
         "Mehrwertsteuerbefreite Leistung ohne Vorsteuerabzug", "Zwolnienie z podatku VAT bez odliczenia"},
        {"Plnění osvobozené - dodání zboží do jiného členského státu (§ 64 ZDPH)",
         "Free of VAT - delivery of goods to another EU state according to §64",
         "Steuerbefreite Leistung – Warenlieferung an anderen Mitgliedsstaat (§64 MWStG)",
         "Dostawa towaru bez VAT wedlug § 64"},
        {"Plnění osvobozené - vývoz zboží (§66 ZDPH)", "Free of VAT - export of goods (§66)",
         "Steuerbefreite Leistung – Warenausfuhr (§66 MWStG)", "Dostawy - wywóz towarów (§66)"},
        {"Dodání zboží prostřední osobou (§17 ZDPH)", "Delivery of goods by means of other person (§17)",
         "Warenlieferung durch Drittperson (§ 17 MWStG)", "Dostawa towarów przez osobę (§17)"},
        {"Uhrazeno šekem - poukázkou", "Paid by cheque", "Eingezahlt durch Bankscheck / Bankanweisung",
         "Zapisane czekiem - kupon"},
        {"Uhrazena záloha", "Paid in advance", "Geleistete Anzahlung", "Wpłacony depozyt"},
        {"Zaokrouhlení", "Rounding", "Abrundung", "Zaokrąglanie"},
        {"Celkem k úhradě", "TOTAL", "Gesamtbetrag", "Suma"},
        {"Celkem přepočteno (kurz = ", "Total    (exchange rate = ", "Gesamtbetrag nach Umrechnung (Währungskurs = ",
         "Razem             (kurs = "},
    };
    return sdphVyber(texty[int(r)], j);
}

QString textRezimu(int rezim, int obdobiDph, Jazyk j)
{
    if (j == Jazyk::Anglicky || j == Jazyk::Nemecky) {
        const bool de = j == Jazyk::Nemecky;
        switch (rezim) {
        case 2: return QStringLiteral("Reverse charge §92a-92f");
        case 3: return QStringLiteral("Free of VAT - delivery of new vehicle (§19 par.4)");
        case 5:
            return de ? QStringLiteral("Dienstleistung mit Erfüllungsort in anderem Mitgliedsstaat")
                      : QStringLiteral("Providing of services with place of performance in another EU state");
        case 6: return QStringLiteral("Free of VAT - sending goods to another EU state (§8 ZDPH)");
        default:
            return de ? QStringLiteral("Steuerbefreite Leistung – andere Leistungen mit Vorsteuerabzug (§69 MWStG)")
                      : QStringLiteral("Free of VAT - other tax events with claim to VAT deduction (§69)");
        }
    }
    switch (rezim) {
    case 2:
        return obdobiDph >= 201101 ? QStringLiteral("Režim přenesení daňové povinnosti §92a-92f zákona o DPH")
                                   : QStringLiteral("Dodání nového dopravního prostředku osobě registrované");
    case 3: return QStringLiteral("Plnění osvobozené - dodání nového dopr.prostř. osobě nereg. v JČS (§19 odst.4 ZDPH)");
    case 5: return QStringLiteral("Poskytnutí služeb s místem plnění v JČS");
    case 6:
        return obdobiDph >= 201301
                   ? QStringLiteral("Plnění osvobozené - zasílání zboží do jiného členského státu (§8 ZDPH)")
                   : QStringLiteral("Plnění osvobozené - zasílání zboží do jiného členského státu (§18 ZDPH)");
    case 21:
    case 22:
    case 23: return QStringLiteral("Zvláštní režim pro obchod s použitým zbožím (§90 ZDPH)");
    case 79: return QStringLiteral("Režim přenesení daňové povinnosti §69 odst.2 zákona o DPH");
    default: return QStringLiteral("Plnění osvobozené - ostatní uskutečněná plnění s nárokem na odpočet (§69 ZDPH)");
    }
}

QString textZalohy(int n, bool kladna, Jazyk j)
{
    static const SdphTexty4 kladne = {"Daňový doklad k přijaté platbě", "VAT document to advance payment",
                                  "Steuerbeleg zur Eingangszahlung", "Rachunek podatkowy za otrzymaną płatność"};
    static const SdphTexty4 zaporne = {"Odečet daň.dokladu k přijaté platbě", "Subtraction of VAT document to advance payment",
                                   "Abzug des Steuerbelegs zur Eingangszahlung",
                                   "Zmniejszenie dokumentu podatk. za otrzymaną płatność"};
    // the former rates have no Polish text
    if (j == Jazyk::Polsky && n > 3) j = Jazyk::Cesky;
    return sdphVyber(kladna ? kladne : zaporne, j);
}

QString textSazby(int sazba, Jazyk j)
{
    static const SdphTexty4 texty[] = {
        {"DPH snížená sazba     (", "VAT reduced rate      (", "Ermäßigter MWSt.-Satz (", "obniżona stawka VAT   ("},
        {"DPH základní sazba    (", "VAT standard rate     (", "MWSt. Grundsatz       (", "Stawka podstawowa VAT ("},
        {"DPH třetí sazba       (", "VAT third rate        (", "Ermäßigter MWSt.-Satz (", "obniżona stawka VAT   ("},
    };
    return sdphVyber(texty[sazba >= 1 && sazba <= 3 ? sazba - 1 : 1], j);
}

int byvalaSazba(int n)
{
    static const int sazby[] = {19, 9, 10, 14, 20};
    return n >= 4 && n <= 8 ? sazby[n - 4] : 0;
}

QString textByvaleSazby(int n, Jazyk j)
{
    // 19 % and 20 % were standard rates, 9, 10 and 14 % reduced ones; Polish prints Czech
    const int druh = n == 4 || n == 8 ? 2 : 1;
    return textSazby(druh, j == Jazyk::Polsky ? Jazyk::Cesky : j) + QString::number(byvalaSazba(n)).rightJustified(3) +
           QStringLiteral("% )");
}

QString textUhrady(const QString& formaUhr, Jazyk j)
{
    struct SdphTexty5 {
        const char* h;
        const char* d;
        const char* p;
        const char* jina;
    };
    static const SdphTexty5 texty[] = {
        {"Uhrazeno hotově", "Uhrazeno dobírkou", "Předem na účet", "Uhrazena záloha"},
        {"Uhrazeno hotově", "Uhrazeno dobírkou", "Vopred na účet", "Uhrazena záloha"},
        {"Paid in cash", "Cash on delivery", "Paid in advance", "Paid in advance"},
        {"Eingezahlt in bar", "Eingezahlt durch Nachnahme", "Geleistete Anzahlung", "Geleistete Anzahlung"},
        {"Wypłacane w gotówce", "Płatne z gotówką przy odbiorze", "Przedpłata", "Zabezpieczony depozyt"},
    };
    const SdphTexty5& t = texty[int(j)];
    const QString f = formaUhr.trimmed().toUpper();
    if (f == QLatin1String("H")) return QString::fromUtf8(t.h);
    if (f == QLatin1String("D")) return QString::fromUtf8(t.d);
    if (f == QLatin1String("P")) return QString::fromUtf8(t.p);
    return QString::fromUtf8(t.jina);
}

} // namespace stock::sdph
