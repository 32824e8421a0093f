// The office parameter window's data work: its edits, the reading of typed
// values and the write of the row.
#include "admin/sluzbak01.h"
#include "platform/secrets.h"

namespace parametryk {

namespace {

using enum DruhPole;
constexpr char K = '1';

// The page names that open the SPOL, SMTP and CESTY macros repeat these texts, so a renamed page
// has to be changed in both places.
constexpr const char* zalozky[] = {"Pošta", "Kniha jízd"};

// Each macro stands for two initialisers of an edit, its page and its group, and is undefined
// after the table.
#define SPOL "Pošta", "Společné"
#define SMTP "Pošta", "SMTP - odesílání mailů"
#define CESTY "Kniha jízd", "Pracovní cesty"

// The texts in clear take what the record of the parameters holds (40, 10 and
// 50 characters); the sealed password needs the column's full width.
constexpr PoleNastaveni pole[] = {
    {SPOL, "Kniha pro číslování došlé pošty", K, "KNIHADOP", Male},
    {SPOL, "Kniha pro číslování odeslané pošty", K, "KNIHAODP", Male},
    {SPOL, "Tisk sazby", K, "TISKSAZBY", Male},
    {SMTP, "Adresa SMTP serveru (host)", K, "SMTP_HOST", Text, 0, nullptr, 40},
    {SMTP, "Autentikace - uživatelské jméno", K, "SMTP_USER", Text, 0, nullptr, 40},
    {SMTP, "Autentikace - heslo", K, "SMTP_PASW", Text, Heslo, nullptr, 40},
    {SMTP, "Port SMTP serveru (výchozí 25, 465)", K, "SMTP_PORT", Text, Port, nullptr, 10},
    {SMTP, "Email adresa odesílatele", K, "SMTP_MAIL", Text},
    {SMTP, "Název - jméno odesílatele", K, "SMTP_NAME", Text},
    {CESTY, "Způsob zápisu pracovních cest ( 1 - jednotlivě, 2 - hromadně, 3-souhrné )", K, "ZPUSOB", Male, Volby},
    {CESTY, "Běžné místo odjezdu", K, "MISTO", Text},
    {CESTY, "Kniha pro zápis výdajových dokladů", K, "KNIHAPOKL", Male},
    {CESTY, "Druh pohybu pro daňovou evidenci", K, "DP_CESTPRIK", Velka},
    {CESTY, "Zaokrouhlení částky za ujeté km ( 0 - na koruny,  1 - desetníky,  2 - haléře )", K, "ZAOKRCEST", Male,
     Volby},
};

#undef SPOL
#undef SMTP
#undef CESTY

// The password typed, in the form the row keeps: sealed under the
// installation's key, which every workstation of the firm opens.
ChybaHodnoty zapecetiHeslo(const PoleNastaveni& p, const QString& heslo, ParamRow& radek)
{
    // The limit applies to the typed text, because the sealed form has a different length.
    if (heslo.size() > 40) return {QStringLiteral("Heslo v poli „%1“ může mít nejvýše 40 znaků !").arg(NazevPole(p)), &p};
    try {
        // An empty password is stored as NULL and not sealed, which is how a stored one is
        // removed. When sealing throws, set is not reached and the row keeps its old value.
        radek.set(QStringLiteral("SMTP_PASW"), heslo.isEmpty() ? QVariant() : QVariant(secrets::sealShared(heslo)));
    } catch (const std::exception&) {
        return {QStringLiteral("Heslo nelze uložit: ") + secrets::sharedKeyProblem(), &p};
    }
    return {};
}

} // namespace

std::span<const char* const> Zalozky() { return zalozky; }
std::span<const PoleNastaveni> Pole() { return pole; }

// Only ZPUSOB starts from 1; any other edit gets "012". A new edit with the flag `Volby` and other
// digits needs its own case here.
QString VolbyPole(const PoleNastaveni& p)
{
    return QLatin1String(p.sloupec) == QLatin1String("ZPUSOB") ? QStringLiteral("123") : QStringLiteral("012");
}

// Works through the changes in order on a copy and stops at the first error, returning the message
// with the edit it belongs to. If one edit appears twice, the later text wins.
ChybaHodnoty PrevezmiZmeny(const QList<Zmena>& zmeny, ParamRow& k001)
{
    ParamRow r = k001;
    for (const Zmena& z : zmeny) {
        const PoleNastaveni& p = *z.pole;
        // A column the loaded row does not have is passed over without a message.
        if (!r.has(QString::fromLatin1(p.sloupec))) continue;
        const QString nazev = NazevPole(p);
        // The password skips the common reading and is not trimmed, so blanks in it are kept as
        // typed.
        if (p.priznaky & Heslo) {
            if (const ChybaHodnoty ch = zapecetiHeslo(p, z.text, r)) return ch;
            continue;
        }
        QString text = z.text;
        if (p.priznaky & Volby) {
            text = text.trimmed();
            // The length must be tested as well, since contains looks for a substring: "12" and an
            // empty text would both be found in "123".
            if (text.size() != 1 || !VolbyPole(p).contains(text))
                return {QStringLiteral("V poli „%1“ může být jen %2 !")
                            .arg(nazev, VolbyPole(p).split(QString(), Qt::SkipEmptyParts).join(QStringLiteral(" nebo "))),
                        &p};
        }
        if (p.priznaky & Port) {
            text = text.trimmed();
            // An empty text counts as valid and skips the range test. "465" passes, "abc" fails to
            // convert, and "70000" converts but is out of range.
            bool ok = text.isEmpty();
            const int port = ok ? 0 : text.toInt(&ok);
            if (!ok || (!text.isEmpty() && (port < 1 || port > 65535)))
                return {QStringLiteral("Port %1 v poli „%2“ musí být číslo 1 až 65535 !").arg(text.left(20), nazev), &p};
        }
        // Volby and Port arrive here trimmed, other texts as typed. The value is written to the
        // copy only if reading it gave no message.
        auto [v, chyba] = PrectiHodnotu(p, text, nazev);
        if (chyba.isEmpty()) chyba = ZapisHodnotu(r, p, v, nazev);
        if (!chyba.isEmpty()) return {chyba, &p};
    }
    // The one place where the caller's row changes, reached only when every edit has passed.
    k001 = r;
    return {};
}

// `knihaNactena` is the KNIHADOP value from loading, since the user may have changed that very
// column. If the row was loaded with 3 and now holds 4, it is still stored under 3, and a search
// for 4 would miss it.
TVysledekUkonu ZapisK001(TProvadecUkonu& provadec, const QVariant& knihaNactena, const ParamRow& k001)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Nastavení parametrů");
    u.popis = QStringLiteral("Kancelář - nastavení parametrů");
    u.klice = knihaNactena.toString();
    u.rutina = QStringLiteral("TFormK01.ZapisK001");
    u.zprava = QStringLiteral("Nastavení modulu kancelář se nepodařilo uložit !");
    u.prace = [&](TTransakceKnihy& t) { updateRow(t.rok, "K001", "KNIHADOP", knihaNactena, k001); };
    return provadec.Proved(u, QStringLiteral("K001"));
}

} // namespace parametryk
