/*
 * Reads, checks and stores a book's settings as rows of H006, one per setting, found by the
 * owner's number in CU and by the table code plus a suffix in KOD. Nacti starts from the defaults
 * and overwrites what it finds; Zapis runs Kontrola and then writes the whole set within one
 * transaction. Both go by the kKlice table, and the text that TextOtevreniKnihy composes is the
 * one Nacti takes apart.
 */
#include "books/nastaveniknihy.h"
#include <QRegularExpression>
#include <iterator>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/records/parametry.h"

namespace {

// The suffixes, and whether the key is the workstation's (else the installation's).
struct Klic {
    const char* pripona;
    bool pracoviste;
};
// Zapis pairs this table with its list of values by position, so the order here must match that
// list. A new key needs an entry in both and a branch in Nacti.
constexpr Klic kKlice[] = {{"AOPEN", true},  {"NOREFR", false}, {"F3A", false},  {"FILTR1", false},
                           {"FSIZE1", true}, {"FSIZE2", true},  {"BARPOZ", false}};

QString an(bool b) { return b ? QStringLiteral("A") : QStringLiteral("N"); }

int pismo(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    // Anything unreadable or outside 8 to 20 becomes 10, so "21" and "abc" both give 10. Reading
    // is wider than Kontrola, which lets only even sizes up to 16 be saved.
    return ok && v >= 8 && v <= 20 ? v : 10;
}

void zapisKlic(db::Transaction& t, int cu, const QString& kod, const QString& text)
{
    db::Query u(t, QStringLiteral("UPDATE H006 SET TEXT = :TEXT WHERE (CU = :CU) AND (KOD = :KOD)"));
    u.ParamByName(QStringLiteral("TEXT")).setString(text);
    u.ParamByName(QStringLiteral("CU")).setInteger(cu);
    u.ParamByName(QStringLiteral("KOD")).setString(kod);
    u.ExecQuery();
    // The insert runs only when the update met no row, so saving again changes the existing row
    // instead of adding a second one.
    if (u.RowsAffected() > 0) return;
    db::Query i(t, QStringLiteral("INSERT INTO H006 (CU,KOD,TEXT) VALUES (:CU,:KOD,:TEXT)"));
    i.ParamByName(QStringLiteral("CU")).setInteger(cu);
    i.ParamByName(QStringLiteral("KOD")).setString(kod);
    i.ParamByName(QStringLiteral("TEXT")).setString(text);
    i.ExecQuery();
}

} // namespace

// An empty text or "0" means no place and is accepted; "7" gives 7. For "100" or "x" the result is
// false with poradi left at 0, and only then is zprava set.
bool CtiPoradiKnihy(const QString& text, int& poradi, QString& zprava)
{
    const QString t = text.trimmed();
    poradi = 0;
    if (t.isEmpty()) return true;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 0 || n > 99) {
        zprava = QStringLiteral("Pořadí otevření knihy musí být celé číslo 1 až 99 !");
        return false;
    }
    poradi = n;
    return true;
}

// Opening with place 7 gives "A07", not opening with no place just "N".
QString TextOtevreniKnihy(bool otevrit, int poradi)
{
    // Two digits: the reopening at the start reads the place from the second and third character.
    return poradi > 0 ? an(otevrit) + QStringLiteral("%1").arg(poradi, 2, 10, QLatin1Char('0')) : an(otevrit);
}

TSluzbaNastaveniKnihy::TSluzbaNastaveniKnihy(db::Database& sys, int pracoviste) : sys_(sys), pracoviste_(pracoviste) {}

TNastaveniKnihy TSluzbaNastaveniKnihy::Nacti(const QString& tabulka) const
{
    // A key with no row in the table keeps the default of the structure.
    TNastaveniKnihy n;
    db::Transaction t(sys_, db::Transaction::ReadOnly);
    // The prefix test also returns keys of longer table codes: for "ABC" it finds "ABCDAOPEN". Its
    // remainder "DAOPEN" equals no suffix, so the loop below drops it.
    db::Query q(t, QStringLiteral("SELECT CU, KOD, TEXT FROM H006 WHERE (CU = :PC OR CU = :VLASTNIK) AND KOD STARTING WITH :TAB"));
    q.ParamByName(QStringLiteral("PC")).setInteger(pracoviste_);
    q.ParamByName(QStringLiteral("VLASTNIK")).setInteger(VlastnikInstalace);
    q.ParamByName(QStringLiteral("TAB")).setString(tabulka);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const int cu = q.field(0).AsInteger();
        const QString pripona = q.field(1).AsString().mid(tabulka.size());
        const QString text = q.field(2).AsString();
        for (const Klic& k : kKlice) {
            // A key counts only under its proper owner: a NOREFR row stored under a workstation's
            // number is ignored.
            if (pripona != QLatin1String(k.pripona) || cu != (k.pracoviste ? pracoviste_ : VlastnikInstalace)) continue;
            if (pripona == QLatin1String("AOPEN")) {
                n.otevrit = text.startsWith(QLatin1Char('A'));
                // "A07" gives 7; a bare "A" leaves an empty text, which converts to 0.
                n.poradi = text.mid(1, 2).trimmed().toInt();
            } else if (pripona == QLatin1String("NOREFR")) n.bezObnovy = text == QLatin1String("A");
            else if (pripona == QLatin1String("F3A")) n.hledatF3 = text == QLatin1String("A");
            else if (pripona == QLatin1String("FILTR1")) n.filtr = text == QLatin1String("A");
            else if (pripona == QLatin1String("FSIZE1")) n.pismo1 = pismo(text);
            else if (pripona == QLatin1String("FSIZE2")) n.pismo2 = pismo(text);
            else if (pripona == QLatin1String("BARPOZ")) {
                bool ok = false;
                const int b = text.trimmed().toInt(&ok);
                // The conversion flag decides, not the value, because 0 is itself a valid colour.
                n.barva = ok ? b : kVychoziBarvaKnihy;
            }
        }
    }
    return n;
}

// Returns the message of the first broken rule, or an empty string when the values may be stored.
QString TSluzbaNastaveniKnihy::Kontrola(const QString& tabulka, const TNastaveniKnihy& n)
{
    // Three or four characters, starting with a capital letter: "AB1" and "AB12" pass, "AB" and
    // "ab1" do not. The code becomes the start of each key.
    static const QRegularExpression kod(QStringLiteral("^[A-Z][A-Z0-9]{2,3}$"));
    if (!kod.match(tabulka).hasMatch()) return QStringLiteral("Neplatný kód knihy: ") + tabulka;
    if (n.poradi < 0 || n.poradi > 99) return QStringLiteral("Pořadí otevření knihy musí být celé číslo 1 až 99 !");
    for (int p : {n.pismo1, n.pismo2})
        if (p < 8 || p > 16 || p % 2 != 0)
            return QStringLiteral("Velikost písma musí být 8, 10, 12, 14 nebo 16 !");
    if (n.barva < 0 || n.barva > 0xFFFFFF) return QStringLiteral("Neplatná barva pozadí !");
    return {};
}

TVysledekUkonu TSluzbaNastaveniKnihy::Zapis(const QString& tabulka, const TNastaveniKnihy& n) const
{
    db::Transaction tr(sys_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    // Settings of the system database: the change log (in the firm
    // databases) records only a failure.
    u.rutina = QStringLiteral("TFormHD6.btnUlozitClick");
    u.zprava = QStringLiteral("Nastavení knihy nelze uložit !");
    // The table code and the values are captured by copy, so the work does not depend on the
    // caller's objects.
    u.prace = [this, tabulka, n](TTransakceKnihy& t) {
        // Checked before the first write, so a refused value leaves all the keys untouched.
        if (const QString z = Kontrola(tabulka, n); !z.isEmpty()) throw TOdmitnutiUkonu(z, false);
        const QString hodnoty[] = {TextOtevreniKnihy(n.otevrit, n.poradi), an(n.bezObnovy), an(n.hledatF3), an(n.filtr),
                                   QString::number(n.pismo1), QString::number(n.pismo2), QString::number(n.barva)};
        // Position i joins suffix, owner and value: for i = 1 the refresh switch goes to NOREFR
        // under VlastnikInstalace.
        for (size_t i = 0; i < std::size(kKlice); ++i)
            zapisKlic(t.rok, kKlice[i].pracoviste ? pracoviste_ : VlastnikInstalace, tabulka + QLatin1String(kKlice[i].pripona),
                      hodnoty[i]);
    };
    return provadec.Proved(u, tabulka, tabulka);
}
