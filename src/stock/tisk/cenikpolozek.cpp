/*
 * Turns a price list request into a filled in-memory table for printing. The request can be
 * checked as a whole first; the same column and operator tables then build the SQL, so names typed
 * by the user reach the statement only after matching an entry there. The items are read in one
 * pass, each line completed by further queries with texts, prices, duty and pictures, and the
 * foreign lists get a second pass over the finished rows because they compare neighbours. Small
 * helpers store conditions as text, swap country codes in it and work out the height of a printed
 * line.
 */
#include "stock/tisk/cenikpolozek.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <QMap>
#include <QSet>
#include <stdexcept>

namespace stock {

namespace {

// These columns serve three purposes: the layout of the result, the names allowed in conditions
// and orders, and the length limit of a text value. A column added here is therefore offered to
// the user too, and NactiCenik reads it only if the SELECT and its column count are extended as
// well.
const MemFieldSpec kPoleCeniku[] = {
    {"CISLO", MemFieldType::String, 15},   {"NAZEV", MemFieldType::String, 50},   {"POPIS", MemFieldType::String, 100},
    {"MJ", MemFieldType::String, 3},       {"SK", MemFieldType::String, 2},       {"OZNACENI", MemFieldType::String, 100},
    {"JK", MemFieldType::String, 15},      {"CARKOD", MemFieldType::String, 15},  {"STAT1", MemFieldType::String, 3},
    {"STAT2", MemFieldType::String, 5},    {"STAT3", MemFieldType::String, 5},    {"KOEFSD", MemFieldType::Currency, 0},
    {"ZARUKA", MemFieldType::Integer, 0},  {"VAHA", MemFieldType::Currency, 0},   {"NETTO", MemFieldType::Currency, 0},
    {"INFO1", MemFieldType::String, 50},   {"INFO2", MemFieldType::String, 50},   {"INFO3", MemFieldType::String, 50},
    {"INFO4", MemFieldType::String, 50},   {"INFO5", MemFieldType::String, 50},   {"INFO6", MemFieldType::String, 50},
    {"INFO7", MemFieldType::String, 50},   {"INFO8", MemFieldType::String, 50},   {"INFO9", MemFieldType::String, 50},
    {"INFOA", MemFieldType::String, 50},   {"NAZEVFOTO", MemFieldType::String, 100}, {"CENA", MemFieldType::Currency, 0},
    {"PCENA", MemFieldType::Currency, 0},  {"PCENAD", MemFieldType::Currency, 0}, {"PCENA1", MemFieldType::Currency, 0},
    {"PCENA2", MemFieldType::Currency, 0}, {"PCENA3", MemFieldType::Currency, 0}, {"PCENA4", MemFieldType::Currency, 0},
    {"PCENA5", MemFieldType::Currency, 0}, {"PRUMCENA1", MemFieldType::Currency, 0}, {"PRUMCENA2", MemFieldType::Currency, 0},
    {"POZNAMKA1", MemFieldType::String, 80},  {"POZNAMKA2", MemFieldType::Memo, 0},  {"TISKTP", MemFieldType::Integer, 0},
};

// The columns the print adds to the items' own: the node order, the
// pictures, the sets, the picture addresses and the prices in euros the
// templates may print (no rule fills these).
const MemFieldSpec kPoleTisku[] = {
    {"PORADIUZLU", MemFieldType::Integer, 0}, {"OBRAZEK", MemFieldType::Blob, 0},
    {"POLSADYH1", MemFieldType::String, 50}, {"POLSADYH2", MemFieldType::String, 50}, {"POLSADYH3", MemFieldType::String, 50},
    {"POLSADYR1", MemFieldType::String, 50}, {"POLSADYR2", MemFieldType::String, 50}, {"POLSADYR3", MemFieldType::String, 50},
    {"POLSADYP1", MemFieldType::String, 50}, {"POLSADYP2", MemFieldType::String, 50}, {"POLSADYP3", MemFieldType::String, 50},
    {"OBRAZEKH1", MemFieldType::Blob, 0},    {"OBRAZEKR1", MemFieldType::Blob, 0},    {"OBRAZEKP1", MemFieldType::Blob, 0},
    {"PCENAEUR", MemFieldType::Currency, 0}, {"PCENADEUR", MemFieldType::Currency, 0}, {"PCENA1EUR", MemFieldType::Currency, 0},
    {"PCENA2EUR", MemFieldType::Currency, 0}, {"PCENA3EUR", MemFieldType::Currency, 0}, {"PCENA4EUR", MemFieldType::Currency, 0},
    {"PCENA5EUR", MemFieldType::Currency, 0}, {"FOTOURL", MemFieldType::String, 100}, {"FOTOURL1", MemFieldType::String, 100},
    {"FOTOURL2", MemFieldType::String, 100}, {"FOTOURL3", MemFieldType::String, 100}, {"FOTOURL4", MemFieldType::String, 100},
    {"FOTOURL5", MemFieldType::String, 100},
};

// The operators of a condition and their statement; the last two compare texts.
struct Operace {
    const char* nazev;
    const char* sql;
};
const Operace kOperace[] = {{"=", "="}, {"<>", "<>"}, {"<", "<"}, {"<=", "<="}, {">", ">"}, {">=", ">="},
                            {"obsahuje", "containing"}, {"začíná", "starting with"}};

// The items' column of a condition or an order (not the memo, not TISKTP), or null.
const MemFieldSpec* PoleCenikuPodleJmena(const QString& jmeno)
{
    const QString j = jmeno.trimmed().toUpper();
    for (const MemFieldSpec& f : kPoleCeniku)
        if (j == QLatin1String(f.name) && f.type != MemFieldType::Memo && j != QLatin1String("TISKTP")) return &f;
    return nullptr;
}

const Operace* OperacePodleJmena(const QString& jmeno)
{
    for (const Operace& o : kOperace)
        if (jmeno.trimmed() == QString::fromUtf8(o.nazev)) return &o;
    return nullptr;
}

bool CiselnePole(const MemFieldSpec& f) { return f.type != MemFieldType::String; }

// The value of a number column as typed ("1 234,5", "-2"), or nothing.
std::optional<Currency> CisloPodminky(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QChar(0xA0));
    return Currency::parse(t);
}

// The user's order as columns with their direction, or why it cannot be taken.
QString RozeberTrideni(const QString& text, QStringList& sloupce)
{
    sloupce.clear();
    for (const QString& cast : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Each part is a column with an optional direction: "nazev desc, cislo" gives "NAZEV DESC"
        // and "CISLO". A part of blanks is skipped, while three words, or an unknown second word,
        // lead to the error text.
        QStringList slova = cast.simplified().toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (slova.isEmpty()) continue;
        QString smer;
        if (slova.size() == 2 && (slova.at(1) == QLatin1String("DESC") || slova.at(1) == QLatin1String("ASC"))) smer = slova.takeLast();
        // Order columns cannot be bound as parameters and end up in the SQL text, so only names
        // from the column table, or the node order, pass.
        if (slova.size() != 1 || (slova.at(0) != QLatin1String(PoradiUzlu) && !PoleCenikuPodleJmena(slova.at(0))))
            return QStringLiteral("Uživatelské třídění: neznámý údaj \"") + cast.trimmed() + QStringLiteral("\" !");
        sloupce << (smer.isEmpty() ? slova.at(0) : slova.at(0) + QLatin1Char(' ') + smer);
    }
    return {};
}

// The file of a picture in the folder, or empty bytes when it is missing or
// no picture; names with a folder of their own are not followed out of it.
QByteArray NactiObrazek(const QString& slozka, const QString& nazev)
{
    QString n = nazev.trimmed();
    if (n.isEmpty() || slozka.trimmed().isEmpty()) return {};
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.contains(QLatin1String("../")) || n.startsWith(QLatin1Char('/'))) return {};
    QString s = slozka.trimmed();
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (s.endsWith(QLatin1Char('/'))) s.chop(1);
    QFile f(s + QLatin1Char('/') + n);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.read(32 * 1024 * 1024);
}

// The prices the code treats alike: they get the same display format, are emptied before a price
// code's prices come in, and are reduced by the duty. CENA, PRUMCENA1 and PRUMCENA2 are not among
// them.
const char* const kCenyCeniku[] = {"PCENA", "PCENAD", "PCENA1", "PCENA2", "PCENA3", "PCENA4", "PCENA5"};

// The column a price kind of S039 fills.
QString SloupecCenyCeniku(const QString& druh)
{
    // C0 gives PCENA, C8 PCENAD and C1 to C5 PCENA1 to PCENA5, so "C3" fills PCENA3. Other kinds,
    // such as C6, give an empty name and their price is passed over.
    const QString d = druh.trimmed().toUpper();
    if (d == QLatin1String("C0")) return QStringLiteral("PCENA");
    if (d == QLatin1String("C8")) return QStringLiteral("PCENAD");
    if (d.size() == 2 && d.at(0) == QLatin1Char('C') && d.at(1) >= QLatin1Char('1') && d.at(1) <= QLatin1Char('5'))
        return QStringLiteral("PCENA") + d.at(1);
    return {};
}

} // namespace

// Returns the first problem as the message for the user, or an empty text when none is found. The
// tree is not looked at here; NactiCenik raises its own error for a missing one.
QString KontrolaCeniku(const ZadaniCeniku& z)
{
    if (z.cislo1.size() > 15 || z.cislo2.size() > 15) return QStringLiteral("Číslo položky má nejvýše 15 znaků !");
    if (!z.cislo1.isEmpty() && !z.cislo2.isEmpty() && z.cislo1 > z.cislo2) return QStringLiteral("Chybně zadaný rozsah položek !");
    if (z.nazev.size() > 50) return QStringLiteral("Název položky má nejvýše 50 znaků !");
    if (z.kodCen.size() > 3) return QStringLiteral("Kód ceníku má nejvýše 3 znaky !");
    for (const QString& s : {z.stat1, z.stat2, z.stat3})
        if (s.size() > 5) return QStringLiteral("Statistická skupina má nejvýše 5 znaků !");
    if (z.trideni == 3) {
        if (z.uzivatelskeTrideni.size() > 200) return QStringLiteral("Uživatelské třídění má nejvýše 200 znaků !");
        QStringList sloupce;
        const QString chyba = RozeberTrideni(z.uzivatelskeTrideni, sloupce);
        if (!chyba.isEmpty()) return chyba;
        if (sloupce.isEmpty()) return QStringLiteral("Není zadáno uživatelské třídění !");
    }
    if (z.podminka.size() > 20) return QStringLiteral("Podmínka má nejvýše 20 částí !");
    for (const PodminkaCeniku& p : z.podminka) {
        const MemFieldSpec* f = PoleCenikuPodleJmena(p.pole);
        if (!f) return QStringLiteral("Podmínka: neznámý údaj \"") + p.pole.trimmed() + QStringLiteral("\" !");
        const Operace* o = OperacePodleJmena(p.operace);
        if (!o) return QStringLiteral("Podmínka: neznámé porovnání \"") + p.operace.trimmed() + QStringLiteral("\" !");
        if (p.hodnota.size() > 100) return QStringLiteral("Podmínka: hodnota má nejvýše 100 znaků !");
        if (CiselnePole(*f)) {
            // Recognises the two text operators: "starting with" by its blank, "containing" by
            // name. Neither fits a number column, where the value is bound as a number.
            if (QLatin1String(o->sql).contains(QLatin1Char(' ')) || QLatin1String(o->sql) == QLatin1String("containing"))
                return QStringLiteral("Podmínka: údaj ") + QLatin1String(f->name) + QStringLiteral(" je číslo, porovnejte jej znaménkem !");
            if (!CisloPodminky(p.hodnota))
                return QStringLiteral("Podmínka: hodnota \"") + p.hodnota.trimmed() + QStringLiteral("\" údaje ") + QLatin1String(f->name)
                       + QStringLiteral(" není číslo !");
        } else if (f->size > 0 && p.hodnota.size() > f->size) {
            // A value longer than the column is refused, for example four characters for MJ, which
            // holds three. The wording changes at five because Czech counts 2 to 4 "znaky" but 5
            // and more "znaků".
            return QStringLiteral("Podmínka: hodnota údaje ") + QLatin1String(f->name) + QStringLiteral(" je příliš dlouhá (nejvýše ")
                   + QString::number(f->size) + (f->size < 5 ? QStringLiteral(" znaky) !") : QStringLiteral(" znaků) !"));
        }
    }
    return {};
}

QStringList PoleCeniku()
{
    QStringList r;
    for (const MemFieldSpec& f : kPoleCeniku)
        if (PoleCenikuPodleJmena(QLatin1String(f.name))) r << QLatin1String(f.name);
    return r;
}

QStringList OperaceCeniku()
{
    QStringList r;
    for (const Operace& o : kOperace) r << QString::fromUtf8(o.nazev);
    return r;
}

bool ChcePoradiUzlu(const ZadaniCeniku& z)
{
    return z.trideni == 3 && z.uzivatelskeTrideni.toUpper().contains(QLatin1String(PoradiUzlu));
}

QString PodminkaNaText(const QList<PodminkaCeniku>& p)
{
    QStringList radky;
    for (const PodminkaCeniku& c : p) {
        QString h = c.hodnota;
        // Tabs and line breaks separate the parts and the terms, so inside a value they become
        // blanks; otherwise PodminkaZTextu would split the value and drop the line.
        h.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        radky << c.pole.trimmed().toUpper() + QLatin1Char('\t') + c.operace.trimmed() + QLatin1Char('\t') + h;
    }
    return radky.join(QLatin1Char('\n'));
}

QList<PodminkaCeniku> PodminkaZTextu(const QString& text)
{
    QList<PodminkaCeniku> r;
    for (const QString& radek : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList c = radek.split(QLatin1Char('\t'));
        // A line that is not exactly column, operator and value, or names an unknown column or
        // operator, is left out and the others are still taken. Values are not checked here; that
        // is left to KontrolaCeniku.
        if (c.size() != 3 || !PoleCenikuPodleJmena(c.at(0)) || !OperacePodleJmena(c.at(1))) continue;
        QString h = c.at(2);
        // Text stored with CR LF keeps the CR at the end of the value after the split at LF.
        if (h.endsWith(QLatin1Char('\r'))) h.chop(1);
        r.append({c.at(0).trimmed().toUpper(), c.at(1).trimmed(), h});
    }
    return r;
}

QString PopisPodminky(const QList<PodminkaCeniku>& p)
{
    QStringList r;
    for (const PodminkaCeniku& c : p) {
        const MemFieldSpec* f = PoleCenikuPodleJmena(c.pole);
        const bool cislo = f && CiselnePole(*f);
        // Gives for example PCENA > 100 a NAZEV = 'VÍNO': texts in quotes, numbers bare. An
        // unknown column is treated as text. The result is for reading; the statement is not built
        // from it.
        r << c.pole + QLatin1Char(' ') + c.operace + QLatin1Char(' ')
                 + (cislo ? c.hodnota.trimmed() : QLatin1Char('\'') + c.hodnota + QLatin1Char('\''));
    }
    return r.join(QStringLiteral(" a "));
}

// The kind counts from 0 and the key from 01, with two digits: 0 gives POLCTRID01, 11 gives
// POLCTRID12.
QString KlicTrideniCeniku(int druh) { return QStringLiteral("POLCTRID%1").arg(druh + 1, 2, 10, QLatin1Char('0')); }
QString KlicPodminkyCeniku(int druh) { return QStringLiteral("POLCPODM%1").arg(druh + 1, 2, 10, QLatin1Char('0')); }

QString PodminkaProZemi(const QString& text, const QString& zeme)
{
    const QString z = zeme.trimmed().toUpper();
    if (z != QLatin1String("SK") && z != QLatin1String("PL") && z != QLatin1String("DE")) return text;
    QString t = text;
    // Only the first "CCZ" changes: for SK the text "CCZ = 1" becomes "CSK = 1". The search is
    // case sensitive. PodminkaZeZeme goes the other way and also changes a single place, the
    // country code standing first in the text.
    const int i = t.indexOf(QLatin1String("CCZ"));
    if (i >= 0) t.replace(i, 3, QLatin1Char('C') + z);
    return t;
}

QString PodminkaZeZeme(const QString& text)
{
    int i = -1;
    for (const char* k : {"CSK", "CPL", "CDE"}) {
        const int j = text.indexOf(QLatin1String(k));
        if (j >= 0 && (i < 0 || j < i)) i = j;
    }
    QString t = text;
    if (i >= 0) t.replace(i, 3, QStringLiteral("CCZ"));
    return t;
}

bool DruhSObrazky(const QString& popis)
{
    const QString p = popis.toUpper();
    for (const char* s : {"FOTO", "OBRAZ", "OBRÁZ", "ROZŠ"})
        if (p.contains(QString::fromUtf8(s))) return true;
    return false;
}

QList<QPair<QString, QString>> DruhyCeniku(db::Transaction& trSys)
{
    QList<QPair<QString, QString>> r;
    // The grouping gives one entry per NAZEV, with the greatest POPIS where several records share
    // it. BETWEEN compares texts, so longer names such as TPOLCEN3X fall inside the range too.
    db::Query q(trSys, QStringLiteral("select NAZEV, max(POPIS) from HCF6 where (TABULKA = 'S010')"
                                      " and (NAZEV between 'TPOLCEN1' and 'TPOLCEN8') group by NAZEV order by NAZEV"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) r.append({q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed()});
    return r;
}

std::optional<QString> MenaCeniku(db::Transaction& tr, const QString& kod)
{
    const QString k = kod.trimmed().toUpper();
    // A code that is blank or longer than three characters is answered without a query. An
    // existing code with a blank currency gives an empty text, which differs from no value.
    if (k.isEmpty() || k.size() > 3) return std::nullopt;
    db::Query q(tr, QStringLiteral("select MENA from SC13 where (KODC = :KODC) order by DRUH"));
    q.ParamByName(QStringLiteral("KODC")).setString(k);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    return q.field(0).AsString().trimmed();
}

namespace {

// The search tree's nodes: the number, its level, the node above, its name and order.
struct UzelCeniku {
    int uroven = 0;
    int nad = 0;
    QString nazev;
    int poradi = 0;
};

QHash<int, UzelCeniku> NactiUzly(db::Transaction& tr, int strom)
{
    QHash<int, UzelCeniku> r;
    db::Query q(tr, QStringLiteral("select UZEL, UROVEN, UZELNAD, NAZEVUZLU, PORADI from SC15 where (STROM = :STROM)"));
    q.ParamByName(QStringLiteral("STROM")).setInteger(strom);
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r.insert(int(q.field(0).AsInteger()), {int(q.field(1).AsInteger()), int(q.field(2).AsInteger()), q.field(3).AsString().trimmed(),
                                            int(q.field(4).AsInteger())});
    return r;
}

// The node order of the current row: by its first membership (way 3, the
// path's names into INFO<level + 1>), else by the names of INFO1 to INFO3.
int PoradiUzluRadku(db::Query& clenstvi, const QHash<int, UzelCeniku>& uzly, int strom, int zpusob, MemTable& radky)
{
    // Stays 100 in way 3 when the item has no membership or its node is not in the tree.
    int poradi = 100;
    if (zpusob == 3) {
        clenstvi.ParamByName(QStringLiteral("CISLO")).setString(radky.TextPole(QStringLiteral("CISLO")));
        clenstvi.ParamByName(QStringLiteral("STROM")).setInteger(strom);
        clenstvi.ExecQuery();
        if (!clenstvi.Eof()) {
            QMap<int, UzelCeniku> cesta;
            int u = int(clenstvi.field(0).AsInteger());
            // Climbs from the item's node to the top. A parent of 0 or the node itself ends the
            // path; the limit of 64 steps ends it when the parents form a circle.
            for (int krok = 0; krok < 64 && uzly.contains(u); ++krok) {
                const UzelCeniku& n = uzly.value(u);
                cesta.insert(n.uroven, n);
                if (n.nad == 0 || n.nad == u) break;
                u = n.nad;
            }
            // The map is sorted by level, so the names run from the top down and `poradi` ends as
            // that of the deepest node. Level 0 goes to INFO1, level 1 to INFO2; a level without
            // such a column is not written, though its order still counts.
            for (const UzelCeniku& n : cesta) {
                const QString pole = QStringLiteral("INFO") + QString::number(n.uroven + 1);
                if (radky.hasField(pole)) radky.FieldByName(pole).setAsString(n.nazev.left(40));
                poradi = n.poradi;
            }
        }
        clenstvi.Close();
    } else {
        // Walks down by names: INFO1 must match a node of level 0, INFO2 one of level 1 under it,
        // INFO3 one of level 2 under that. The first blank name after INFO1 ends the walk and
        // keeps the order found so far.
        int nad = 0;
        for (int i = 1; i <= 3; ++i) {
            const QString nazev = radky.TextPole(QStringLiteral("INFO") + QString::number(i)).trimmed();
            if (i > 1 && nazev.isEmpty()) break;
            int nalez = -1;
            for (auto it = uzly.cbegin(); it != uzly.cend(); ++it)
                if (it->uroven == i - 1 && (i == 1 || it->nad == nad) && it->nazev == nazev) {
                    nalez = it.key();
                    break;
                }
            if (nalez < 0) {
                // A name missing from the tree sets the order to 0, which puts the item before
                // those of nodes with a positive order.
                poradi = 0;
                break;
            }
            poradi = uzly.value(nalez).poradi;
            nad = nalez;
        }
    }
    bool cislo = false;
    int info = radky.TextPole(QStringLiteral("INFOA")).trimmed().toInt(&cislo);
    if (!cislo) info = 1;
    // Node order 3 with INFOA "25" gives 300025. INFOA has to stay below 100000, or the item moves
    // into the range of the next node.
    return info + poradi * 100000;
}

} // namespace

namespace {

// The statement of the price list's items: its conditions (each value bound), its order.
struct DotazCeniku {
    QString sql;
    QString maska;   // the name's mask, bound as :NAZEV
    QList<std::pair<QString, QVariant>> hodnoty;
    bool jenSCenou2 = false;   // foreign lists: "PCENA2 <> 0" waits for the price code's prices
};

// Builds the statement without touching the database and throws when a term or the order cannot be
// used, so the request should have passed KontrolaCeniku. The caller binds CISLO1, CISLO2 and
// NAZEV under the same conditions under which they are added here, plus all of `hodnoty`.
DotazCeniku SestavDotazCeniku(const ZadaniCeniku& z)
{
    DotazCeniku d;
    QStringList podminky;
    if (!z.cislo1.isEmpty()) podminky << QStringLiteral("(CISLO >= :CISLO1)");
    if (!z.cislo2.isEmpty()) podminky << QStringLiteral("(CISLO <= :CISLO2)");
    // a star in front: the name contains the rest; behind: starts with it; else (a lone star too) equal
    QString& maska = d.maska;
    maska = z.nazev.trimmed().toUpper();
    QString porovnani;
    if (!maska.isEmpty()) {
        // Only one star is taken: "*ABC" searches for ABC anywhere, "ABC*" at the start, and
        // "*ABC*" for the text "ABC*", its last star being an ordinary character.
        if (maska.size() > 1 && maska.startsWith(QLatin1Char('*'))) {
            maska = maska.mid(1);
            porovnani = QStringLiteral("containing");
        } else if (maska.size() > 1 && maska.endsWith(QLatin1Char('*'))) {
            maska.chop(1);
            porovnani = QStringLiteral("starting with");
        } else {
            porovnani = QStringLiteral("=");
        }
        podminky << QStringLiteral("(upper(NAZEV collate PXW_CSY) ") + porovnani + QStringLiteral(" :NAZEV)");
    }
    // the terms of the condition, each value bound; for the foreign price
    // lists "PCENA2 <> 0" waits for the price code's prices
    QList<std::pair<QString, QVariant>>& hodnoty = d.hodnoty;
    for (const PodminkaCeniku& p : z.podminka) {
        const MemFieldSpec* f = PoleCenikuPodleJmena(p.pole);
        const Operace* o = OperacePodleJmena(p.operace);
        if (!f || !o) throw std::runtime_error("Podmínka ceníku není platná.");
        const QString pole = QLatin1String(f->name);
        if (z.zahranicni && pole == QLatin1String("PCENA2") && p.operace == QLatin1String("<>") && CisloPodminky(p.hodnota)
            && *CisloPodminky(p.hodnota) == Currency()) {
            d.jenSCenou2 = true;
            continue;
        }
        const QString param = QStringLiteral("P") + QString::number(hodnoty.size());
        if (CiselnePole(*f)) {
            const auto c = CisloPodminky(p.hodnota);
            if (!c) throw std::runtime_error("Podmínka ceníku není platná.");
            // A null number counts as 0, so PCENA = 0 also finds items with no price, and <> 0
            // leaves them out.
            podminky << QStringLiteral("(coalesce(%1, 0) %2 :%3)").arg(pole, QLatin1String(o->sql), param);
            hodnoty.append({param, QVariant::fromValue(c->toDouble())});
        } else if (QLatin1String(o->sql) == QLatin1String("containing") || QLatin1String(o->sql) == QLatin1String("starting with")) {
            podminky << QStringLiteral("(upper(%1 collate PXW_CSY) %2 :%3)").arg(pole, QLatin1String(o->sql), param);
            hodnoty.append({param, p.hodnota.trimmed().toUpper()});
        } else {
            podminky << QStringLiteral("(coalesce(%1, '') %2 :%3)").arg(pole, QLatin1String(o->sql), param);
            hodnoty.append({param, p.hodnota.trimmed()});
        }
    }
    QString& sql = d.sql;
    // The order of the columns does not matter to the copying, which goes by field name, but their
    // number must agree with `sloupcu` in NactiCenik, and CISLO has to stay first because it is
    // read by position.
    sql = QStringLiteral(
        "select CISLO, NAZEV, POPIS, MJ, SK, OZNACENI, JK, CARKOD, STAT1, STAT2, STAT3, KOEFSD, ZARUKA, VAHA, NETTO,"
        " INFO1, INFO2, INFO3, INFO4, INFO5, INFO6, INFO7, INFO8, INFO9, INFOA, NAZEVFOTO, CENA, PCENA, PCENAD,"
        " PCENA1, PCENA2, PCENA3, PCENA4, PCENA5, PRUMCENA1, PRUMCENA2, POZNAMKA1, POZNAMKA2 from S010");
    if (!podminky.isEmpty()) sql += QStringLiteral(" where ") + podminky.join(QStringLiteral(" and "));
    if (z.trideni == 3) {
        // the columns checked one by one; the node order is put in after the reading
        QStringList sloupce;
        const QString chyba = RozeberTrideni(z.uzivatelskeTrideni, sloupce);
        if (!chyba.isEmpty() || sloupce.isEmpty()) throw std::runtime_error(chyba.toStdString());
        // The node order is not read from S010, so CISLO stands in for it and a direction behind
        // it is kept: with DESC it becomes CISLO DESC.
        for (QString& c : sloupce)
            if (c.startsWith(QLatin1String(PoradiUzlu))) c.replace(0, int(qstrlen(PoradiUzlu)), QStringLiteral("CISLO"));
        sql += QStringLiteral(" order by ") + sloupce.join(QStringLiteral(", "));
    } else {
        sql += z.trideni == 0   ? QStringLiteral(" order by CISLO")
               : z.trideni == 2 ? QStringLiteral(" order by POPIS")
                                : QStringLiteral(" order by NAZEV, POPIS");
    }
    return d;
}

// The statements each item's line asks.
struct DotazyRadkuCeniku {
    // One object serves the whole run: the four statements are built once and run again for each
    // item with new parameters. PORADI = 1 picks the first membership in the tree.
    explicit DotazyRadkuCeniku(db::Transaction& tr)
        : preklady(tr, QStringLiteral("select NAZEV, TEXT1, TEXT2 from S037 where (CISLO = :CISLO) and (JAZYK = :JAZYK)")),
          ceny(tr, QStringLiteral("select DRUH, CENA from S039 where (CISLO = :CISLO) and (KODC = :KODC)")),
          clenstvi(tr, QStringLiteral("select UZEL from S053 where (CISLO = :CISLO) and (STROM = :STROM) and (PORADI = 1)")),
          galerie(tr, QStringLiteral("select NAZEVFOTO from S033 where (CISLO = :CISLO) order by PORADI"))
    {
    }
    db::Query preklady, ceny, clenstvi, galerie;
};

// The line's texts in the language, its prices of the price code, its prices without the excise duty,
// its picture and, for the foreign lists, its picture addresses.
void DoplnRadekCeniku(const ZadaniCeniku& z, const QString& jazyk, const QString& kod, const QString& cislo,
                      DotazyRadkuCeniku& dotazy, MemTable& radky)
{
    // The steps build on each other: texts first, then the prices of the code, then the duty taken
    // from those prices, and the picture by the NAZEVFOTO that results.
    if (!jazyk.isEmpty()) {
        dotazy.preklady.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        dotazy.preklady.ParamByName(QStringLiteral("JAZYK")).setString(jazyk);
        for (dotazy.preklady.ExecQuery(); !dotazy.preklady.Eof(); dotazy.preklady.Next()) {
            // NAZEV of S037 is the name of the column to replace; a name the row does not have is
            // ignored. TEXT2 wins over TEXT1 when it is filled.
            const int i = radky.fieldIndex(dotazy.preklady.field(0).AsString().trimmed().toUpper());
            if (i < 0) continue;
            const QString t2 = dotazy.preklady.field(2).AsString();
            radky.field(i).setAsString(t2.isEmpty() ? dotazy.preklady.field(1).AsString() : t2);
        }
        dotazy.preklady.Close();
    }
    if (!kod.isEmpty()) {
        // Emptied first, so a price the code does not have stays null and is not mistaken for the
        // item's own price.
        for (const char* f : kCenyCeniku) radky.FieldByName(QLatin1String(f)).Clear();
        dotazy.ceny.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        dotazy.ceny.ParamByName(QStringLiteral("KODC")).setString(kod);
        for (dotazy.ceny.ExecQuery(); !dotazy.ceny.Eof(); dotazy.ceny.Next()) {
            const QString s = SloupecCenyCeniku(dotazy.ceny.field(0).AsString());
            if (!s.isEmpty()) radky.FieldByName(s).setAsCurrency(dotazy.ceny.field(1).AsCurrency());
        }
        dotazy.ceny.Close();
    }
    if (z.bezSpotrebniDane) {
        const QString druh = radky.TextPole(QStringLiteral("STAT2")).trimmed().toUpper();
        const Currency sazba = druh == QLatin1String("LIH")   ? TS001.SazbaSDL
                               : druh == QLatin1String("VIN") ? TS001.SazbaSDV
                                                              : Currency();
        const Currency dan = Zaokrouhli(-2, Zaokrouhli(-3, radky.CastkaPole(QStringLiteral("KOEFSD"))) * sazba);
        // Example: KOEFSD 0.5 at a rate of 100 makes 50, and a price of 200 becomes 150. A null
        // price stays null, so a missing price does not turn negative.
        if (dan > Currency())
            for (const char* f : kCenyCeniku) {
                const MemField p = radky.FieldByName(QLatin1String(f));
                if (!p.isNull()) p.setAsCurrency(p.AsCurrency() - dan);
            }
    }
    if (z.obrazky) {
        const QByteArray b = NactiObrazek(z.slozkaFoto, radky.TextPole(QStringLiteral("NAZEVFOTO")));
        if (!b.isEmpty()) radky.FieldByName(QStringLiteral("OBRAZEK")).setAsBytes(b);
    }
    if (z.zahranicni) {
        radky.FieldByName(QStringLiteral("FOTOURL")).setAsString((z.predponaFoto + radky.TextPole(QStringLiteral("NAZEVFOTO")).trimmed()).left(100));
        dotazy.galerie.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        int n = 0;
        for (dotazy.galerie.ExecQuery(); !dotazy.galerie.Eof() && n < 5; dotazy.galerie.Next())
            radky.FieldByName(QStringLiteral("FOTOURL") + QString::number(++n))
                .setAsString((z.predponaFoto + dotazy.galerie.field(0).AsString().trimmed()).left(100));
        dotazy.galerie.Close();
    }
}

// The foreign lists: one technical description a group of the same group and name, the sets of the item.
void DoplnSadyCeniku(db::Transaction& tr, const ZadaniCeniku& z, MemTable& radky)
{
    // one technical description a group of the same group and name, the sets of the item
    db::Query sady(tr, QStringLiteral("select A.TYP, B.POPIS, B.NAZEV from S012 A left join S010 B on B.CISLO = A.POLOZKA"
                                      " where (A.CISLO = :CISLO) and (A.TYP in ('H', 'R', 'P'))"
                                      " order by case A.TYP when 'H' then 1 when 'R' then 2 else 3 end, A.KOEF"));
    db::Query foto(tr, QStringLiteral("select NAZEVFOTO from S010 where (CISLO = :CISLO)"));
    // Items without STAT1 get their own number from 100 up, so two neighbours lacking it do not
    // fall into one group just for that.
    int skupina = 100;
    QString stat1Pred, nazevPred;
    bool prvni = true;
    for (radky.First(); !radky.Eof(); radky.Next()) {
        radky.Edit();
        if (radky.TextPole(QStringLiteral("STAT1")).trimmed().isEmpty())
            radky.FieldByName(QStringLiteral("STAT1")).setAsString(QString::number(skupina++).left(3));
        const QString stat1 = radky.TextPole(QStringLiteral("STAT1")).trimmed(), nazev = radky.TextPole(QStringLiteral("NAZEV")).trimmed();
        // Compared with the row before, so the rows must already be in print order. A repeat of
        // the same STAT1 and NAZEV gets TISKTP 0 and loses its description; with `exportDat` each
        // row keeps its own.
        if (!prvni && stat1 == stat1Pred && nazev == nazevPred && !z.exportDat) {
            radky.FieldByName(QStringLiteral("TISKTP")).setAsInteger(0);
            radky.FieldByName(QStringLiteral("POZNAMKA2")).Clear();
        } else {
            radky.FieldByName(QStringLiteral("TISKTP")).setAsInteger(1);
            QString p2 = radky.TextPole(QStringLiteral("POZNAMKA2"));
            if (p2.contains(QLatin1Char('\t'))) radky.FieldByName(QStringLiteral("POZNAMKA2")).setAsString(p2.replace(QLatin1Char('\t'), QStringLiteral("  ")));
        }
        prvni = false;
        stat1Pred = stat1;
        nazevPred = nazev;
        sady.ParamByName(QStringLiteral("CISLO")).setString(radky.TextPole(QStringLiteral("CISLO")));
        QHash<QString, int> poradi;
        for (sady.ExecQuery(); !sady.Eof(); sady.Next()) {
            const QString typ = sady.field(0).AsString().trimmed().toUpper();
            // Counts the sets of each type for this item: the first three of type H go to
            // POLSADYH1 to POLSADYH3 in order of KOEF, further ones are not kept.
            const int n = ++poradi[typ];
            if (n <= 3) radky.FieldByName(QStringLiteral("POLSADY") + typ + QString::number(n)).setAsString(sady.field(1).AsString().left(50));
            if (n == 1 && z.obrazky) {
                // The picture comes from the item whose number is the set's NAZEV followed by the
                // type letter: NAZEV "ABC" of type H looks up "ABCH". Only the first set of a type
                // is looked up.
                foto.ParamByName(QStringLiteral("CISLO")).setString(sady.field(2).AsString().trimmed() + typ);
                foto.ExecQuery();
                if (!foto.Eof()) {
                    const QByteArray b = NactiObrazek(z.slozkaFoto, foto.field(0).AsString());
                    if (!b.isEmpty()) radky.FieldByName(QStringLiteral("OBRAZEK") + typ + QStringLiteral("1")).setAsBytes(b);
                }
                foto.Close();
            }
        }
        sady.Close();
        radky.Post();
    }
}

} // namespace

// Replaces the layout and content of `radky` entirely. Throws for an unusable condition or order,
// or when the node order is asked for without a tree; the table is then left open with no rows.
void NactiCenik(db::Transaction& tr, const ZadaniCeniku& z, MemTable& radky)
{
    radky.Close();
    radky.clearFields();
    radky.addFields(kPoleCeniku);
    radky.addFields(kPoleTisku);
    for (const char* f : kCenyCeniku) radky.fieldDef(radky.fieldIndex(QLatin1String(f))).displayFormat = QStringLiteral("#,##0.00");
    radky.Open();

    const DotazCeniku d = SestavDotazCeniku(z);
    const QString& maska = d.maska;
    const bool stromem = ChcePoradiUzlu(z);
    if (stromem && z.strom <= 0) throw std::runtime_error("Pro položky není definován žádný strom !");
    db::Query q(tr, d.sql);
    if (!z.cislo1.isEmpty()) q.ParamByName(QStringLiteral("CISLO1")).setString(z.cislo1);
    if (!z.cislo2.isEmpty()) q.ParamByName(QStringLiteral("CISLO2")).setString(z.cislo2);
    if (!maska.isEmpty()) q.ParamByName(QStringLiteral("NAZEV")).setString(maska);
    for (const auto& [jmeno, hodnota] : d.hodnoty) q.ParamByName(jmeno).setValue(hodnota);

    DotazyRadkuCeniku dotazy(tr);
    const QHash<int, UzelCeniku> uzly = stromem ? NactiUzly(tr, z.strom) : QHash<int, UzelCeniku>();
    QSet<QString> znacky;
    for (const QString& c : z.znacky) znacky.insert(c.trimmed().toUpper());
    const QString jazyk = z.jazyk.trimmed().toUpper();
    const QString kod = z.kodCen.trimmed().toUpper();
    // The number of columns in the SELECT; one too few would silently leave out the last of them,
    // POZNAMKA2.
    const int sloupcu = 38;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString cislo = q.field(0).AsString();
        if (z.jenOznacene && !znacky.contains(cislo.trimmed().toUpper())) continue;
        radky.Append();
        for (int i = 0; i < sloupcu; ++i)
            if (!q.field(i).isNull()) radky.field(radky.fieldIndex(q.fieldName(i))).setValue(q.field(i).AsVariant());
        radky.FieldByName(QStringLiteral("TISKTP")).setAsInteger(1);
        // Needs the copied CISLO, INFO1 to INFO3 and INFOA, and must come before the translations,
        // which may replace the INFO names compared with the tree.
        if (stromem) radky.FieldByName(QStringLiteral("PORADIUZLU")).setAsInteger(PoradiUzluRadku(dotazy.clenstvi, uzly, z.strom, z.stromZpusob, radky));
        DoplnRadekCeniku(z, jazyk, kod, cislo, dotazy, radky);
        // Cancel takes back the row just appended. The test follows DoplnRadekCeniku because only
        // there the price code's PCENA2 arrives; zero and negative prices drop out.
        if (d.jenSCenou2 && radky.CastkaPole(QStringLiteral("PCENA2")) <= Currency()) {
            radky.Cancel();
            continue;
        }
        radky.Post();
    }
    // Sorting comes before DoplnSadyCeniku, whose grouping goes by neighbouring rows.
    if (stromem) radky.setIndexFieldNames(QStringLiteral("PORADIUZLU"));
    if (z.zahranicni) DoplnSadyCeniku(tr, z, radky);
    radky.First();
}

bool SablonaSVyskouDetailu(const QString& sablona)
{
    const QString s = sablona.trimmed().toUpper();
    // The eighth character decides: TPOLCEN3, TPOLCEN4 and TPOLCEN6 qualify, also with a longer
    // name, but not TPOLCEN1. The size test keeps at(7) within the text.
    return s.size() >= 8 && s.startsWith(QLatin1String("TPOLCEN")) && QStringLiteral("346").contains(s.at(7));
}

int VyskaDetailuCeniku(const QString& polSadyH1, const QString& poznamka2)
{
    int vyska = polSadyH1.trimmed().isEmpty() ? VyskaDetailu1 : VyskaDetailu2;
    if (poznamka2.trimmed().isEmpty()) return vyska;
    // Estimates a line's height from 80 characters to a printed line and 12.35 units each, cut to
    // a whole number: 79 characters give 12, 100 give 24.
    const auto radek = [](qsizetype delka) { return int((delka / 80 + 1) * 1235 / 100); };
    const QStringList radky = poznamka2.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    int text = 0;
    // A text without line breaks uses the estimate as it is; otherwise each line, also an empty
    // one, counts at least 13. Lines of 10 and 100 characters make 13 + 24 = 37.
    if (radky.size() <= 1) text = radek(poznamka2.size());
    else
        for (const QString& r : radky) text += std::max(13, radek(r.size()));
    // The 37 above asks for 37 + 52 = 89, which applies only if it exceeds the base height. A
    // blank description has already returned the base height.
    return std::max(vyska, text + 52);
}

QStringList ParametryCeniku(const ZadaniCeniku& z)
{
    return {z.cislo1, z.cislo2, z.nazev, z.stat1, z.stat2, z.stat3, z.kodCen, z.mena};
}

} // namespace stock
