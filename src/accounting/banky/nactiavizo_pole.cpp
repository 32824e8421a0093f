// The sources, the file dialog and the fields of the advice files (see nactiavizo.h).
#include "accounting/banky/nactiavizo.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"

namespace avizo {

// Named, not anonymous: the unity build puts this file beside the reading of the files.
namespace pole_aviza {

// The carriers in the order the dispatch module offers them for all countries.
const char* const kDopravci[] = {"GLS PL", "GLS SK", "DPD CZ", "WE|DO", "POST CZ", "PPL CZ", "GLS CZ", "123 KURYR", "GOPAY"};
// GLS PL also stands among the carriers, so ZdrojeAviza has to check for an item before it appends
// one from here.
const char* const kBrany[] = {"GOPAY CSV", "GOPAY XML", "ZASILKOVNA", "ZASILKOVNA 2", "COMGATE CSV", "GLS PL"};

QString txtPole(const char* t) { return QString::fromUtf8(t); }

// The depot label as offered: none when it is empty or the name of another source.
QString stitekDepa(const QString& depoGLS)
{
    // The label is compared in upper case, as the names in both lists are written, but comes back
    // trimmed with its own case. A label equal to another source's name must be dropped: with the
    // label "DPD CZ", ZdrojPolozky would turn the real DPD CZ item into GLS CZ.
    const QString d = depoGLS.trimmed();
    if (d.isEmpty() || d.toUpper() == QLatin1String("MICHELIN")) return QString();
    for (const char* z : kDopravci)
        if (d.toUpper() == QLatin1String(z)) return QString();
    for (const char* z : kBrany)
        if (d.toUpper() == QLatin1String(z)) return QString();
    return d;
}

} // namespace pole_aviza

QString CastkaAvizaTextem(Currency c)
{
    QString t = format::formatCurrency(QStringLiteral("#,##0.00"), c);
    // Non-breaking spaces from the formatter become plain blanks, so the messages hold ordinary
    // text.
    t.replace(QChar(0xA0), QLatin1Char(' '));
    return t;
}

// ---- the sources

QStringList ZdrojeAviza(db::Transaction& tr, bool michelin, const QString& depoGLS)
{
    QStringList firmy;
    // A null CisDavky counts as 0 and keeps the shipping method; only a negative value hides it.
    db::Query q(tr, QStringLiteral("select ZpusDopr from HC12 where coalesce(CisDavky,0) >= 0"));
    // Trimmed and in upper case, because the names are matched exactly against kDopravci below.
    for (q.ExecQuery(); !q.Eof(); q.Next()) firmy << q.FieldByName(QStringLiteral("ZPUSDOPR")).AsString().trimmed().toUpper();
    QStringList z;
    // The loop runs over kDopravci and not over the rows read, which fixes the order and offers a
    // carrier once even when several shipping methods name it.
    for (const char* d : pole_aviza::kDopravci) {
        const QString s = QLatin1String(d);
        if (!firmy.contains(s) || !ZdrojCteny(s)) continue;
        const QString depo = pole_aviza::stitekDepa(depoGLS);
        const QString polozka = s == QLatin1String("GLS CZ") && !depo.isEmpty() ? depo : s;
        if (!z.contains(polozka)) z << polozka;
    }
    if (michelin) {
        z << QStringLiteral("MICHELIN");
    } else {
        for (const char* b : pole_aviza::kBrany)
            if (!z.contains(QLatin1String(b))) z << QLatin1String(b);
    }
    return z;
}

QString ZdrojPolozky(const QString& polozka, const QString& depoGLS)
{
    // The label goes through the same stitekDepa as in ZdrojeAviza, so an item offered under it is
    // recognised here. The comparison is exact, case included; any other item is its own source.
    const QString depo = pole_aviza::stitekDepa(depoGLS);
    if (!depo.isEmpty() && polozka == depo) return QStringLiteral("GLS CZ");
    return polozka;
}

DruhSouboru DruhSouboruZdroje(const QString& zdroj)
{
    // Names are matched whole: "GOPAY XML" is not "GOPAY" and falls through to Csv, whose filter
    // offers *.xml as its second choice.
    if (zdroj == QLatin1String("POST CZ")) return DruhSouboru::Sbd;
    if (zdroj == QLatin1String("GOPAY")) return DruhSouboru::Xml;
    return DruhSouboru::Csv;
}

QString FiltrSouboruAviza(const QString& zdroj)
{
    switch (DruhSouboruZdroje(zdroj)) {
    case DruhSouboru::Sbd: return pole_aviza::txtPole("SBD textové soubory (SBDT*);;Všechny soubory (*)");
    case DruhSouboru::Xml: return pole_aviza::txtPole("XML soubory (*.xml);;Všechny soubory (*)");
    case DruhSouboru::Csv: break;
    }
    return pole_aviza::txtPole("CSV soubory (*.csv);;XML soubory (*.xml);;Všechny soubory (*)");
}

QString TitulekSouboruAviza(const QString& zdroj) { return pole_aviza::txtPole("Import avíza ") + zdroj; }

QString KlicSlozkyAviza(const QString& zdroj)
{
    QString k;
    // Only letters and digits are kept: "WE|DO" gives "WEDO" and "ZASILKOVNA 2" gives
    // "ZASILKOVNA2". A name with neither falls back to "Avizo", so the key is never empty.
    for (const QChar c : zdroj)
        if (c.isLetterOrNumber()) k += c;
    return k.isEmpty() ? QStringLiteral("Avizo") : k;
}

// ---- the fields

QString VratPoleAviza(const QString& radek, int n)
{
    if (n < 1) return {};
    int od = 0;
    // Moves `od` to the start of field n, one separator at a time. In "a;b;c", n = 2 stops at
    // position 2 and gives "b"; n = 5 finds no third separator and falls back to position 4, "c".
    for (int i = 1; i < n; ++i) {
        const int st = radek.indexOf(QLatin1Char(';'), od);
        if (st < 0) {
            // Fewer fields: the last one stands for every further field.
            const int posledni = radek.lastIndexOf(QLatin1Char(';'));
            od = posledni < 0 ? 0 : posledni + 1;
            break;
        }
        od = st + 1;
    }
    const int konec = radek.indexOf(QLatin1Char(';'), od);
    QString p = konec < 0 ? radek.mid(od) : radek.mid(od, konec - od);
    // A line cut at "\n" from a file with Windows line ends still carries "\r" at the end of its
    // last field.
    if (p.endsWith(QLatin1Char('\r'))) p.chop(1);
    if (p.startsWith(QLatin1Char('"'))) p.remove(QLatin1Char('"'));
    return p;
}

int64_t CisloAviza(const QString& text)
{
    bool ok = false;
    // The whole trimmed text must be a number: "12a" gives 0, which the caller cannot tell from a
    // real zero.
    const int64_t c = text.trimmed().toLongLong(&ok);
    return ok ? c : 0;
}

Currency CastkaAviza(const QString& text, bool bezMezer)
{
    QString t = text;
    if (bezMezer) {
        t.remove(QLatin1Char(' '));
        t.remove(QChar(0xA0));
    }
    t = t.trimmed();
    // A decimal point is taken as the decimal comma it stands for.
    if (!t.contains(QLatin1Char(','))) t.replace(QLatin1Char('.'), QLatin1Char(','));
    if (t.isEmpty() || t.contains(QLatin1Char('.'))) return {};
    return Currency::parse(t).value_or(Currency());
}

Currency MaxCastkaAviza() { return Currency::fromInt(int64_t(10000000000)); }

QString TextNesouhlasuAviza(Currency celkem, Currency castkaRadku)
{
    return pole_aviza::txtPole("Nesouhlasí celková částka avíza ") + CastkaAvizaTextem(celkem) + QLatin1Char('\r')
           + pole_aviza::txtPole("s částkou na řádku bank.výpisu  ") + CastkaAvizaTextem(castkaRadku) + QLatin1Char('\r')
           + pole_aviza::txtPole("Pokračovat ve zpracování avíza ?");
}

} // namespace avizo
