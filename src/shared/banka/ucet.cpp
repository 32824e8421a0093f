/*
 * Checks and converts domestic account numbers and IBANs purely as text. Domestic text is first
 * split into parts, then the prefix and the number each pass a weighted sum. The IBAN check
 * normalizes its text, tests characters, country length and remainder in that order, and for a
 * Czech IBAN applies the domestic checks to its slices. Building an IBAN uses the same remainder
 * function as checking one, so the two stay in step.
 */
#include "shared/banka/ucet.h"
#include <QHash>

namespace {

// True for empty text, which is how a missing prefix passes. Only ASCII 0 to 9 count, because
// callers subtract '0' from the characters afterwards.
bool jenCislice(const QString& s)
{
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The weighted sum of the digits aligned to the right of `vahy`, modulo 11.
bool vazenySoucetDelitelny(const QString& s, const int* vahy, int mist)
{
    // The length test keeps `posun` from going negative, so the index into `vahy` stays inside its
    // `mist` entries.
    if (s.size() > mist || !jenCislice(s)) return false;
    int soucet = 0;
    // Skipping the leading weights equals filling with zeros: the prefix "19" gets `posun` 4 and
    // the weights 2 and 1, so 1*2 + 9*1 = 11 passes.
    const int posun = mist - int(s.size());
    for (int i = 0; i < s.size(); ++i) soucet += (s.at(i).unicode() - '0') * vahy[posun + i];
    return soucet % 11 == 0;
}

bool samaNula(const QString& s)
{
    for (const QChar c : s)
        if (c != QLatin1Char('0')) return false;
    return true;
}

// The remainder modulo 97 of the IBAN with its first four characters moved to the end, letters as 10 to 35.
int zbytekIban(const QString& iban)
{
    // Expects at least four characters, all A-Z or 0-9. Reducing at every character keeps the
    // number within an int, as the largest intermediate value is 96 * 100 + 35.
    const QString p = iban.mid(4) + iban.left(4);
    int zbytek = 0;
    for (const QChar c : p) {
        const int v = c.isDigit() ? c.unicode() - '0' : c.unicode() - 'A' + 10;
        // A letter stands for two decimal digits, so it shifts the remainder by 100, a digit by
        // 10.
        zbytek = v >= 10 ? (zbytek * 100 + v) % 97 : (zbytek * 10 + v) % 97;
    }
    return zbytek;
}

// The result is always false, so a caller can set the reason and fail in one return; `chyba` may
// be null.
bool odmitni(QString* chyba, const QString& proc)
{
    if (chyba) *chyba = proc;
    return false;
}

} // namespace

bool KontrolaPredcisli(const QString& predcisli)
{
    static const int vahy[6] = {10, 5, 8, 4, 2, 1};
    return vazenySoucetDelitelny(predcisli, vahy, 6);
}

bool KontrolaCislaUctu(const QString& cislo)
{
    static const int vahy[10] = {6, 3, 7, 9, 10, 5, 8, 4, 2, 1};
    // Zeros alone would sum to 0 and pass modulo 11, hence the separate test. "2000145399" gives
    // 12 + 10 + 20 + 40 + 12 + 18 + 9 = 121, which is 11 * 11.
    return !cislo.isEmpty() && !samaNula(cislo) && vazenySoucetDelitelny(cislo, vahy, 10);
}

bool RozdelCeskyUcet(const QString& text, CeskyUcet& ucet)
{
    // Clears what an earlier call left. After a false result `ucet` may still hold the parts split
    // so far.
    ucet = {};
    QString s = text.trimmed();
    const qsizetype lomitko = s.indexOf(QLatin1Char('/'));
    if (lomitko >= 0) {
        ucet.kodBanky = s.mid(lomitko + 1).trimmed();
        s = s.left(lomitko).trimmed();
        // "123/" fails here, since a slash demands a code; a second slash stays in the code and
        // fails the digit test.
        if (ucet.kodBanky.size() != 4 || !jenCislice(ucet.kodBanky)) return false;
    }
    // The first dash splits, so a further one stays in the number and is refused as a non-digit.
    const qsizetype pomlcka = s.indexOf(QLatin1Char('-'));
    if (pomlcka >= 0) {
        ucet.predcisli = s.left(pomlcka).trimmed();
        s = s.mid(pomlcka + 1).trimmed();
        if (ucet.predcisli.isEmpty()) return false;
    }
    ucet.cislo = s;
    return ucet.predcisli.size() <= 6 && jenCislice(ucet.predcisli) && ucet.cislo.size() >= 2 &&
           ucet.cislo.size() <= 10 && jenCislice(ucet.cislo);
}

bool KontrolaCeskehoUctu(const QString& text, QString* chyba)
{
    CeskyUcet u;
    // The form goes first because the modulo checks need the split parts. The bank code is tested
    // only for its four digits, and a missing one is accepted.
    if (!RozdelCeskyUcet(text, u))
        return odmitni(chyba, QStringLiteral("Číslo účtu musí mít tvar předčíslí-číslo/kód banky: nejvýše 6 a 10 číslic."));
    if (!KontrolaPredcisli(u.predcisli))
        return odmitni(chyba, QStringLiteral("Předčíslí účtu %1 neodpovídá kontrole modulo 11.").arg(u.predcisli));
    if (!KontrolaCislaUctu(u.cislo))
        return odmitni(chyba, QStringLiteral("Číslo účtu %1 neodpovídá kontrole modulo 11.").arg(u.cislo));
    return true;
}

QString NormalizujIban(const QString& iban)
{
    QString s;
    s.reserve(iban.size());
    for (const QChar c : iban)
        if (!c.isSpace()) s += c.toUpper();
    return s;
}

int DelkaIbanZeme(const QString& zeme)
{
    // Built once, at the first call. Keys are upper case, so "cz" would give 0; pass letters from
    // a normalized IBAN.
    static const QHash<QString, int> delky = [] {
        const struct { const char* z; int n; } t[] = {
            {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AZ", 28}, {"BA", 20}, {"BE", 16}, {"BG", 22},
            {"BH", 22}, {"BI", 27}, {"BR", 29}, {"BY", 28}, {"CH", 21}, {"CR", 22}, {"CY", 28}, {"CZ", 24},
            {"DE", 22}, {"DJ", 27}, {"DK", 18}, {"DO", 28}, {"EE", 20}, {"EG", 29}, {"ES", 24}, {"FI", 18},
            {"FK", 18}, {"FO", 18}, {"FR", 27}, {"GB", 22}, {"GE", 22}, {"GI", 23}, {"GL", 18}, {"GR", 27},
            {"GT", 28}, {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IL", 23}, {"IQ", 23}, {"IS", 26}, {"IT", 27},
            {"JO", 30}, {"KW", 30}, {"KZ", 20}, {"LB", 28}, {"LC", 32}, {"LI", 21}, {"LT", 20}, {"LU", 20},
            {"LV", 21}, {"LY", 25}, {"MC", 27}, {"MD", 24}, {"ME", 22}, {"MK", 19}, {"MN", 20}, {"MR", 27},
            {"MT", 31}, {"MU", 30}, {"NI", 28}, {"NL", 18}, {"NO", 15}, {"OM", 23}, {"PK", 24}, {"PL", 28},
            {"PS", 29}, {"PT", 25}, {"QA", 29}, {"RO", 24}, {"RS", 22}, {"RU", 33}, {"SA", 24}, {"SC", 31},
            {"SD", 18}, {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27}, {"SO", 23}, {"ST", 25}, {"SV", 28},
            {"TL", 23}, {"TN", 24}, {"TR", 26}, {"UA", 29}, {"VA", 22}, {"VG", 24}, {"XK", 20}, {"YE", 30},
        };
        QHash<QString, int> h;
        for (const auto& x : t) h.insert(QLatin1String(x.z), x.n);
        return h;
    }();
    return delky.value(zeme, 0);
}

bool KontrolaIban(const QString& text, QString* chyba)
{
    const QString iban = NormalizujIban(text);
    // Both texts go into one arg call, so a "%2" typed by the user is not taken for a placeholder.
    const auto spatne = [&](const QString& proc) { return odmitni(chyba, QStringLiteral("IBAN %1: %2").arg(text.trimmed(), proc)); };
    if (iban.size() < 5) return spatne(QStringLiteral("je příliš krátký."));
    // This must precede the remainder, which would turn any other character into a meaningless
    // value. The reported position counts from 1 in the text without blanks.
    for (int i = 0; i < iban.size(); ++i) {
        const QChar c = iban.at(i);
        const bool pismeno = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        const bool cislice = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (i < 2 ? !pismeno : i < 4 ? !cislice : !(pismeno || cislice))
            return spatne(QStringLiteral("má nepřípustný znak na místě %1.").arg(i + 1));
    }
    const int delka = DelkaIbanZeme(iban.left(2));
    if (delka == 0) return spatne(QStringLiteral("země %1 nemá IBAN.").arg(iban.left(2)));
    if (iban.size() != delka) return spatne(QStringLiteral("má mít %1 znaků, má jich %2.").arg(delka).arg(iban.size()));
    // Check digits are computed as 98 minus a remainder modulo 97: 00, 01 and 99 never come out.
    const int kontrolni = iban.mid(2, 2).toInt();
    // The remainder alone cannot tell these apart: 99 leaves the same one as 02, 00 as 97 and 01
    // as 98.
    if (kontrolni < 2 || kontrolni > 98) return spatne(QStringLiteral("kontrolní číslice %1 neexistují.").arg(iban.mid(2, 2)));
    if (zbytekIban(iban) != 1) return spatne(QStringLiteral("nesouhlasí kontrolní číslice."));
    if (iban.startsWith(QLatin1String("CZ"))) {
        // The length test above guarantees 20 characters here: code 0-3, prefix 4-9, number 10-19.
        const QString cast = iban.mid(4);
        if (!jenCislice(cast)) return spatne(QStringLiteral("český IBAN smí mít za kontrolními číslicemi jen číslice."));
        if (!KontrolaPredcisli(cast.mid(4, 6)) || !KontrolaCislaUctu(cast.mid(10, 10)))
            return spatne(QStringLiteral("číslo účtu neodpovídá kontrole modulo 11."));
    }
    return true;
}

QString CeskyIban(const QString& text)
{
    CeskyUcet u;
    // The splitter accepts an account without a code, so the code is required here.
    if (!RozdelCeskyUcet(text, u) || u.kodBanky.isEmpty() || !KontrolaPredcisli(u.predcisli) || !KontrolaCislaUctu(u.cislo))
        return {};
    // The split limits the parts to 6 and 10 digits, so the result has exactly 20:
    // "19-2000145399/0800" gives "08000000192000145399".
    const QString bban = u.kodBanky + u.predcisli.rightJustified(6, QLatin1Char('0')) + u.cislo.rightJustified(10, QLatin1Char('0'));
    // Computed with 00 in the place of the check digits. The example above leaves 33, so 98 - 33 =
    // 65 and the IBAN starts "CZ65".
    const int kontrolni = 98 - zbytekIban(QStringLiteral("CZ00") + bban);
    return QStringLiteral("CZ") + QString::number(kontrolni).rightJustified(2, QLatin1Char('0')) + bban;
}

QString UcetJakoPiseUzivatel(const QString& ulozeny)
{
    const QString t = ulozeny.trimmed();
    if (t.isEmpty() || t.size() > 16) return t;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return t;
    // Filling first fixes the split whatever zeros were lost: "190000123457" becomes
    // "0000190000123457" and shows as "19-123457".
    const QString plne = t.rightJustified(16, QLatin1Char('0'));
    const auto bezNul = [](const QString& s) {
        int i = 0;
        while (i < s.size() && s.at(i) == QLatin1Char('0')) ++i;
        return s.mid(i);
    };
    const QString predcisli = bezNul(plne.left(6));
    QString cislo = bezNul(plne.mid(6));
    // A zero number keeps one digit, so "0000190000000000" shows as "19-0". No modulo check is
    // made here.
    if (cislo.isEmpty()) cislo = QStringLiteral("0");
    return predcisli.isEmpty() ? cislo : predcisli + QLatin1Char('-') + cislo;
}
