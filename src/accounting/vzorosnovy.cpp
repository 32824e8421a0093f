/*
 * Takes the statement rows of synthetic accounts from a template script and copies them into a
 * chart-of-accounts record. Nacti picks the file by year and organisation type, and ZeSkriptu
 * turns its HC01 inserts into a map keyed by account. Prevezmi then looks up the record's account
 * reduced by Synteticky, so the keys on both sides must keep the same form: three characters and
 * "000". Nothing is executed against a database; the script is only read as text.
 */
#include "accounting/vzorosnovy.h"
#include <QDir>
#include <QRegularExpression>
#include <vector>
#include "platform/memtable/memtable.h"
#include "shared/codelists/vzoryciselniku.h"
#include "shared/journal/log.h"
#include "shared/startup/skripty.h"

namespace vzorosnovy {

namespace {

// The values of an insert's list: numbers, NULL and quoted texts ('' a quote).
std::vector<QString> hodnotyVlozeni(const QString& s, bool& ok)
{
    // Example: 'a,b', NULL, 5 gives "a,b", an empty text and "5". An unclosed quote, or anything
    // but a comma after a value, clears `ok`, and the partial list must not be used.
    std::vector<QString> r;
    ok = true;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        while (i < n && s[i].isSpace()) ++i;
        QString h;
        if (i < n && s[i] == QLatin1Char('\'')) {
            ++i;
            for (;;) {
                if (i >= n) { ok = false; return r; }
                if (s[i] == QLatin1Char('\'')) {
                    if (i + 1 < n && s[i + 1] == QLatin1Char('\'')) { h += QLatin1Char('\''); i += 2; continue; }
                    ++i;
                    break;
                }
                h += s[i++];
            }
        } else {
            while (i < n && s[i] != QLatin1Char(',')) h += s[i++];
            h = h.trimmed();
            // Only an unquoted NULL becomes empty; a quoted 'NULL' stays text.
            if (h.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) h.clear();
        }
        r.push_back(h);
        while (i < n && s[i].isSpace()) ++i;
        if (i < n && s[i] != QLatin1Char(',')) { ok = false; return r; }
        ++i;
    }
    return r;
}

} // namespace

// Example: "221100" gives "221000". An account shorter than three characters gives a key under six
// characters, which no template row has.
QString Synteticky(const QString& ucet) { return ucet.trimmed().left(3) + QStringLiteral("000"); }

Osnova ZeSkriptu(const QString& text)
{
    // The value list runs to the last closing parenthesis, so parentheses inside quoted texts do
    // not cut it short.
    static const QRegularExpression vlozeni(
        QStringLiteral("^\\s*INSERT\\s+INTO\\s+HC01\\s*\\(([^)]*)\\)\\s*VALUES\\s*\\((.*)\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    Osnova o;
    for (const PrikazSkriptu& p : RozdelSkript(text)) {
        if (p.druh != PrikazSkriptu::Sql) continue;
        const QRegularExpressionMatch m = vlozeni.match(p.text);
        if (!m.hasMatch()) continue;
        QStringList sloupce = m.captured(1).split(QLatin1Char(','));
        for (QString& s : sloupce) s = s.trimmed().toUpper();
        bool ok = false;
        const std::vector<QString> h = hodnotyVlozeni(m.captured(2), ok);
        // Values are matched to columns by position, so a differing count skips the whole insert.
        if (!ok || int(h.size()) != sloupce.size()) continue;
        const auto hodnota = [&](const char* c) {
            const int i = int(sloupce.indexOf(QLatin1String(c)));
            return i < 0 ? QString() : h[size_t(i)].trimmed();
        };
        const QString ucet = hodnota("UCET");
        // Keeps "221000" but skips "221100".
        if (ucet.size() != 6 || ucet.mid(3) != QLatin1String("000")) continue;
        RadkyVykazu r;
        r.roak = hodnota("ROAK").toInt();
        r.ropa = hodnota("ROPA").toInt();
        r.vy = hodnota("VY").toInt();
        r.vyu = hodnota("VYU").toInt();
        r.ropak = hodnota("ROPAK");
        r.roppa = hodnota("ROPPA");
        r.ros = hodnota("ROS");
        r.vyp = hodnota("VYP");
        r.vys = hodnota("VYS");
        r.vyup = hodnota("VYUP");
        r.vyus = hodnota("VYUS");
        // A later insert for the same account replaces the earlier one.
        o[ucet] = r;
    }
    return o;
}

Osnova Nacti(int rok, const QString& typOrg)
{
    const QString jmeno = SouborVzoruJakoOsnova(QStringLiteral("HC01"), rok, typOrg);
    // No template for this year and type is a normal outcome and is not logged, unlike a file that
    // fails to load.
    if (jmeno.isEmpty()) return {};
    const QString soubor = QDir(SlozkaVzoru()).filePath(jmeno);
    try {
        return ZeSkriptu(NactiSkript(soubor));
    } catch (const std::exception& e) {
        // no template: the rows stay as they are
        ZapisLog(QStringLiteral("Vzor účtové osnovy ") + soubor + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return {};
    }
}

bool Prevezmi(const Osnova& osnova, MemTable& t, bool sVys)
{
    const auto it = osnova.find(Synteticky(t.FieldByName(QStringLiteral("UCET")).AsString()));
    // False leaves the record untouched.
    if (it == osnova.end()) return false;
    const RadkyVykazu& r = it->second;
    const auto cislo = [&t](const char* c, int v) {
        if (t.hasField(QLatin1String(c))) t.FieldByName(QLatin1String(c)).setAsInteger(v);
    };
    const auto text = [&t](const char* c, const QString& v) {
        if (!t.hasField(QLatin1String(c))) return;
        // An empty text is stored as null, while an empty number arrives here as 0 and is written
        // as 0.
        if (v.isEmpty()) t.FieldByName(QLatin1String(c)).Clear();
        else t.FieldByName(QLatin1String(c)).setAsString(v);
    };
    cislo("ROAK", r.roak);
    cislo("ROPA", r.ropa);
    cislo("VY", r.vy);
    cislo("VYU", r.vyu);
    text("ROPAK", r.ropak);
    text("ROPPA", r.roppa);
    text("ROS", r.ros);
    text("VYP", r.vyp);
    text("VYUP", r.vyup);
    // Without `sVys` the record keeps its own VYS and VYUS.
    if (sVys) {
        text("VYS", r.vys);
        text("VYUS", r.vyus);
    }
    return true;
}

} // namespace vzorosnovy
