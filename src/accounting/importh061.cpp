/*
 * Turns a bridge file of fixed-position lines into journal documents and stores them. The bytes
 * pass through Radky, which decodes and splits them, then Nacti, which checks each line with
 * ctiRadek and joins neighbouring lines of one document, and the result goes to Zapis. UctyOsnovy
 * supplies the account test that Nacti receives in its context. Odloz moves the source file away
 * and belongs after the postings are stored. The first bad line empties the result, so a caller
 * never gets part of a file.
 */
#include "accounting/importh061.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/codepage.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/dates.h"

namespace importh061 {

namespace {

QString txtH061(const char* s) { return QString::fromUtf8(s); }

// the text at 1-based position `od` of length `delka`
QString pole(const QString& r, int od, int delka) { return r.mid(od - 1, delka); }

// Capital letters only. An empty result is how ctiRadek recognises an unknown letter.
QString zdrojPismene(QChar c)
{
    switch (c.unicode()) {
    case 'S': return QStringLiteral("SD");
    case 'M': return QStringLiteral("MZ");
    case 'I': return QStringLiteral("IM");
    case 'D': return QStringLiteral("DM");
    case 'Z': return QStringLiteral("FP");
    case 'X': return QStringLiteral("FV");
    case 'P': return QStringLiteral("PP");
    case 'V': return QStringLiteral("PV");
    default: return QString();
    }
}

// A number field: blank is 0, anything else must be digits.
bool cislo(const QString& text, int64_t& v)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) { v = 0; return true; }
    bool ok = false;
    // A value with a space inside or too large for 64 bits is refused, not cut short.
    v = t.toLongLong(&ok);
    return ok;
}

struct Radek {
    QString zdroj;
    int64_t doklad = 0;
    RadekDeniku r;
};

// One line read, or the reason it is not right.
QString ctiRadek(const QString& l, const Kontext& k, Radek& x)
{
    // Comes first, because every later step takes its field by position and counts on the full
    // length. The length is in characters after decoding, not in bytes.
    if (l.size() != DelkaRadku) return txtH061("chybná délka řádku (%1 znaků místo %2)").arg(l.size()).arg(DelkaRadku);
    x.zdroj = zdrojPismene(l.at(0));
    if (x.zdroj.isEmpty()) return txtH061("neznámý druh dokladu \"%1\"").arg(l.at(0));
    if (!cislo(pole(l, 2, 10), x.doklad) || x.doklad < 1) return txtH061("chybné číslo dokladu \"%1\"").arg(pole(l, 2, 10).trimmed());
    const QString obd = pole(l, 50, 6).trimmed();
    bool ok = false;
    const int o = obd.toInt(&ok);
    // 202405 splits into year 2024 and month 5; 202413 fails on the month and 20245 on its size.
    if (!ok || obd.size() != 6 || o % 100 < 1 || o % 100 > 12) return txtH061("chybné období \"%1\"").arg(obd);
    if (o / 100 != k.rok) return txtH061("Data jsou z jiného účetního roku - %1 !").arg(o / 100);
    // The period is converted before the comparison, so the first open period in the context must
    // be in the form VratObdobiUc returns.
    x.r.obdobi = VratObdobiUc(QDate(o / 100, o % 100, 1));
    if (x.r.obdobi < k.otevrene) return txtH061("období %1 je uzavřeno").arg(x.r.obdobi);
    x.r.datum = QDate::fromString(pole(l, 18, 10), QStringLiteral("dd.MM.yyyy"));
    if (!x.r.datum.isValid()) return txtH061("chybné datum \"%1\"").arg(pole(l, 18, 10).trimmed());
    x.r.dp = pole(l, 16, 2).trimmed();
    x.r.ucetM = pole(l, 28, 6).trimmed();
    x.r.ucetD = pole(l, 34, 6).trimmed();
    if (x.r.ucetM.isEmpty() || x.r.ucetD.isEmpty()) return txtH061("chybí účet MD nebo DAL");
    // Without a test function in the context the accounts are not looked up, only required to be
    // filled in.
    for (const QString& u : {x.r.ucetM, x.r.ucetD})
        if (k.ucetExistuje && !k.ucetExistuje(u)) return txtH061("účet %1 není v účtové osnově").arg(u);
    x.r.poznamka = pole(l, 58, 25).trimmed();
    x.r.stredM = pole(l, 93, 2).trimmed();
    x.r.analM = pole(l, 95, 4).trimmed();
    x.r.vykonM = pole(l, 99, 4).trimmed();
    x.r.stredD = pole(l, 121, 2).trimmed();
    x.r.analD = pole(l, 123, 4).trimmed();
    x.r.vykonD = pole(l, 127, 4).trimmed();
    if (!cislo(pole(l, 83, 10), x.r.fakturaM) || !cislo(pole(l, 103, 8), x.r.zakazkaM) || !cislo(pole(l, 111, 10), x.r.fakturaD)
        || !cislo(pole(l, 131, 8), x.r.zakazkaD))
        return txtH061("chybné číslo faktury nebo zakázky");
    const QString kc = pole(l, 139, 13).trimmed();
    const std::optional<Currency> c = Currency::parse(kc);
    // Rounding to hellers must change nothing: 12.50 passes, 12.505 is refused rather than rounded
    // silently.
    if (kc.isEmpty() || !c || c->rounded(rounding::Hellers) != *c) return txtH061("chybná částka \"%1\"").arg(kc);
    x.r.kc = *c;
    return QString();
}

} // namespace

QStringList Radky(const QByteArray& obsah)
{
    QString text;
    if (obsah.startsWith("\xEF\xBB\xBF")) text = QString::fromUtf8(obsah.mid(3));
    else text = codepage::decode(obsah, codepage::CP1250);
    // Splitting at the line feed and then dropping a carriage return handles both kinds of line
    // ending. A blank line in the middle stays and later fails the length check, which also keeps
    // the line numbers in messages equal to those in the file.
    QStringList r = text.split(QLatin1Char('\n'));
    for (QString& l : r)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    while (!r.isEmpty() && r.last().trimmed().isEmpty()) r.removeLast();
    return r;
}

Vysledek Nacti(const QStringList& radky, const Kontext& k)
{
    Vysledek v;
    QSet<QString> hotove;
    for (int i = 0; i < radky.size(); ++i) {
        Radek x;
        const QString chyba = ctiRadek(radky[i], k, x);
        if (!chyba.isEmpty()) {
            // The message about another year concerns the whole file and goes out without a line
            // number. It is recognised by its opening words, so they must stay the same here and
            // in ctiRadek.
            v.chyba = chyba.startsWith(txtH061("Data jsou")) ? chyba : txtH061("Řádek %1: %2 !").arg(i + 1).arg(chyba);
            v.doklady.clear();
            return v;
        }
        const QString klic = x.zdroj + QLatin1Char('-') + QString::number(x.doklad);
        if (v.doklady.empty() || v.doklady.back().zdroj != x.zdroj || v.doklady.back().doklad != x.doklad) {
            if (hotove.contains(klic)) {
                v.chyba = txtH061("Řádek %1: řádky dokladu %2 nejdou po sobě !").arg(i + 1).arg(klic);
                v.doklady.clear();
                return v;
            }
            hotove.insert(klic);
            // Date and period of the document come from its first line; the later lines keep their
            // own in their rows.
            DokladDeniku d;
            d.zdroj = x.zdroj;
            d.doklad = x.doklad;
            d.datum = x.r.datum;
            d.obdobi = x.r.obdobi;
            d.cu = k.cu;
            v.doklady.push_back(d);
        }
        x.r.mena.clear();
        v.doklady.back().radky.push_back(x.r);
    }
    if (v.doklady.empty()) v.chyba = txtH061("Spojovací soubor neobsahuje žádné účetní záznamy !");
    return v;
}

void Zapis(db::Transaction& t, std::vector<DokladDeniku>& doklady)
{
    for (DokladDeniku& d : doklady) ZapisDokladDeniku(t, d, true);
}

// The accounts are read once and the returned function owns its copy, so it can be used after the
// query is gone but does not see accounts added later. They are trimmed to match the trimmed
// fields of ctiRadek.
std::function<bool(const QString&)> UctyOsnovy(db::Transaction& t)
{
    QSet<QString> ucty;
    db::Query q(t, QStringLiteral("select UCET from HC01"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) ucty.insert(q.field(0).AsString().trimmed());
    return [ucty](const QString& u) { return ucty.contains(u); };
}

bool Odloz(const QString& soubor)
{
    const QFileInfo f(soubor);
    QDir slozka = f.dir();
    // The folder is created only when it is missing, since mkdir also reports failure for one that
    // exists.
    if (!slozka.exists(QStringLiteral("imported")) && !slozka.mkdir(QStringLiteral("imported"))) return false;
    QString cil = slozka.filePath(QStringLiteral("imported/") + f.fileName());
    // Tries numbers until a name is free: with data.txt taken it goes to data.1.txt, then
    // data.2.txt. An earlier file is thus kept.
    for (int n = 1; QFileInfo::exists(cil); ++n)
        cil = slozka.filePath(QStringLiteral("imported/") + f.completeBaseName() + QStringLiteral(".%1.").arg(n) + f.suffix());
    return QFile::rename(soubor, cil);
}

} // namespace importh061
