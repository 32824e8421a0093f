/*
 * Reads a partner's document from up to three table files and turns it into receipt lines plus a
 * list of items we do not have yet. NactiDokladPF loads the head, then the items file, then the
 * lines, because the lines take their selling prices from the items; the first bad value ends the
 * reading with a message in chyba. ZalozPolozkyPF is the separate, writing step: it takes the
 * collected items and adds what S010 and S011 lack. The column tables at the top bound what may
 * pass from the files to the database.
 */
#include "stock/pohyb/dokladpf.h"
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace stock::pohyb {

namespace {

// The messages hold accented letters as UTF-8, which QLatin1String would garble; plain field names
// can use either.
QString t8(const char* t) { return QString::fromUtf8(t); }

// A partner's document is a few rows; a file far larger is no exchange file.
constexpr qint64 kNejvetsiSoubor = 16 * 1024 * 1024;
// No quantity or price of a document line reaches this.
constexpr double kNejvetsiHodnota = 1e9;

enum class Druh { Text, Cislo };
// One entry describes both the field looked up in the partner's file and the key it gets in the
// result map. For numbers sirka is 0 and prevezmi does not look at it.
struct Sloupec {
    const char* jmeno;
    Druh druh;
    int sirka;   // characters of a text column
};

// The columns of an item the partner's file may fill. Its accounts, its
// suppliers' numbers, its pictures and its web texts are the partner's own
// and stay out; what is not named gets our defaults.
constexpr Sloupec kSloupcePolozky[] = {
    {"CISLO", Druh::Text, 15},    {"NAZEV", Druh::Text, 15},    {"POPIS", Druh::Text, 40},   {"MJ", Druh::Text, 3},
    {"DRUH", Druh::Text, 1},      {"SK", Druh::Text, 2},        {"TYPC", Druh::Text, 1},     {"TYP1", Druh::Text, 1},
    {"TYP2", Druh::Text, 1},      {"TYPD", Druh::Text, 1},      {"KATSLEV", Druh::Text, 3},  {"CARKOD", Druh::Text, 15},
    {"JK", Druh::Text, 15},       {"POZNAMKA1", Druh::Text, 80}, {"STAT1", Druh::Text, 3},   {"TYPDPH", Druh::Text, 3},
    {"ALTMJ", Druh::Text, 3},     {"BALMJ", Druh::Text, 3},     {"CENA", Druh::Cislo, 0},    {"PCENA", Druh::Cislo, 0},
    {"PCENAD", Druh::Cislo, 0},   {"KOEFMJ", Druh::Cislo, 0},   {"KOEFALTMJ", Druh::Cislo, 0}, {"KOEFMJ2", Druh::Cislo, 0},
    {"VAHA", Druh::Cislo, 0},     {"NETTO", Druh::Cislo, 0},    {"OBJEM", Druh::Cislo, 0},
};
// What an item made from a line alone takes from it.
constexpr const char* kZRadku[] = {"CISLO", "NAZEV", "POPIS", "MJ", "SK", "DRUH", "TYPC", "TYP1", "TYP2", "TYPD", "KATSLEV"};
// The columns of a receipt line the partner's line fills; prices are set apart.
constexpr Sloupec kSloupceRadku[] = {
    {"CISLO", Druh::Text, 15}, {"NAZEV", Druh::Text, 15}, {"POPIS", Druh::Text, 40}, {"MJ", Druh::Text, 3},
    {"DRUH", Druh::Text, 1},   {"SK", Druh::Text, 2},     {"TYPC", Druh::Text, 1},   {"TYP1", Druh::Text, 1},
    {"TYP2", Druh::Text, 1},   {"TYPD", Druh::Text, 1},   {"KATSLEV", Druh::Text, 3}, {"CARKOD", Druh::Text, 15},
    {"MNOZ", Druh::Cislo, 0},
};

// The gate for names on their way into the S010 insert: an exact, case-sensitive match against the
// table, nullptr for a name that is not in it.
const Sloupec* sloupecPolozky(const QString& jmeno)
{
    for (const Sloupec& s : kSloupcePolozky)
        if (jmeno == QLatin1String(s.jmeno)) return &s;
    return nullptr;
}

bool maPole(const MemTable& t, const char* pole) { return t.hasField(QLatin1String(pole)); }

// Finds tabs, line breaks and other control characters. Callers pass trimmed text, so white space
// at the ends does not count against a value.
bool ridici(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    return false;
}

// A number of the partner's row: a number field, or a text holding one.
// nullopt for anything else (a null counts 0).
std::optional<Currency> cislo(const MemTable& t, const char* pole)
{
    // A field the file does not have counts 0, just like a null. Where a column is required,
    // maPoleSouboru has to have checked it before.
    if (!maPole(t, pole)) return Currency();
    const MemField f = t.FieldByName(QLatin1String(pole));
    if (f.isNull()) return Currency();
    double d = 0;
    // The double d serves the range check for every type, but becomes the result only for integer
    // and float fields.
    switch (f.type()) {
    case MemFieldType::SmallInt:
    case MemFieldType::Integer:
    case MemFieldType::LargeInt: d = double(f.AsVariant().toLongLong()); break;
    case MemFieldType::Float: d = f.AsVariant().toDouble(); break;
    case MemFieldType::Currency: d = f.AsCurrency().toDouble(); break;
    case MemFieldType::String: {
        const auto c = Currency::parse(f.AsString().trimmed());
        if (!c) return std::nullopt;
        d = c->toDouble();
        break;
    }
    default: return std::nullopt;
    }
    // The limit holds for both signs: 999999999 passes, 1000000000 and -1000000000 do not.
    // Infinity and NaN are refused before they can reach the conversion.
    if (!std::isfinite(d) || std::fabs(d) >= kNejvetsiHodnota) return std::nullopt;
    // Currency and text values are returned from their source, not from d, so they do not pick up
    // a rounding error on the way through a double.
    if (f.type() == MemFieldType::Currency) return f.AsCurrency();
    if (f.type() == MemFieldType::String) return Currency::parse(f.AsString().trimmed());
    return Currency::fromDouble(d);
}

// The columns `sloupce` of the partner's current row into `cil`: texts
// trimmed and cut to their column, numbers checked. False with `chyba`.
template <size_t N>
bool prevezmi(const MemTable& t, const Sloupec (&sloupce)[N], QVariantMap& cil, QString& chyba, const QString& kde)
{
    // Missing fields are skipped. A null number goes into cil as 0, while a null text makes no
    // entry at all, so readers of the map must expect absent texts. On failure cil keeps the
    // columns taken so far.
    for (const Sloupec& s : sloupce) {
        if (!maPole(t, s.jmeno)) continue;
        const MemField f = t.FieldByName(QLatin1String(s.jmeno));
        if (s.druh == Druh::Cislo) {
            const auto c = cislo(t, s.jmeno);
            if (!c) {
                chyba = kde + t8(": hodnota ") + f.AsString().trimmed().left(30) + t8(" v poli ") + QLatin1String(s.jmeno)
                        + t8(" není platná !");
                return false;
            }
            cil.insert(QLatin1String(s.jmeno), QVariant::fromValue(*c));
            continue;
        }
        if (f.isNull()) continue;
        const QString v = f.AsString().trimmed();
        // The check comes before the cut, so a control character beyond the column width refuses
        // the row as well.
        if (ridici(v)) {
            chyba = kde + t8(": pole ") + QLatin1String(s.jmeno) + t8(" obsahuje neplatné znaky !");
            return false;
        }
        // Too long a text is shortened, not refused: 50 characters of POPIS keep the first 40.
        cil.insert(QLatin1String(s.jmeno), v.left(s.sirka));
    }
    return true;
}

QString textPole(const MemTable& t, const char* pole)
{
    return maPole(t, pole) && !t.FieldByName(QLatin1String(pole)).isNull() ? t.FieldByName(QLatin1String(pole)).AsString().trimmed()
                                                                           : QString();
}

bool nactiTabulku(const QString& cesta, MemTable& t, QString& chyba)
{
    const QFileInfo i(cesta);
    // The order of the tests matters: the size is looked at before loadFromFile, so an oversized
    // file is turned down without being read into memory.
    if (!i.isFile() || i.size() > kNejvetsiSoubor || !t.loadFromFile(cesta)) {
        chyba = t8("Soubor ") + cesta + t8(" není dokladem partnerské firmy !");
        return false;
    }
    return true;
}

// Run right after loading, since later code reads some of these fields with FieldByName without
// asking whether they exist. The message names the first one absent.
bool maPoleSouboru(const MemTable& t, std::initializer_list<const char*> pole, const QString& cesta, QString& chyba)
{
    for (const char* p : pole)
        if (!maPole(t, p)) {
            chyba = t8("Soubor ") + cesta + t8(" není dokladem partnerské firmy (chybí pole ") + QLatin1String(p) + t8(") !");
            return false;
        }
    return true;
}

// A valid item number: not empty, fits the column, no control characters.
bool platneCislo(const QString& c) { return !c.isEmpty() && c.size() <= 15 && !ridici(c); }

} // namespace

// The parts of a document differ in the digit of the prefix: "SD1_0042.dat" with cast 3 gives
// "SD3_0042.dat" in the same folder. The prefix is found in either case but written in capitals. A
// head name without "SD1_" gives an empty path, which callers treat as no such part.
QString SouborCastiPF(const QString& hlava, int cast)
{
    const QFileInfo i(hlava);
    static const QRegularExpression sd1(QStringLiteral("SD1_"), QRegularExpression::CaseInsensitiveOption);
    QString jmeno = i.fileName();
    if (!jmeno.contains(sd1)) return {};
    jmeno.replace(sd1, QStringLiteral("SD") + QString::number(cast) + QLatin1Char('_'));
    return i.dir().filePath(jmeno);
}

namespace {

// An item of the partner's items file: its columns as taken.
struct PolozkaSouboruPF {
    QVariantMap pole;
};

// The partner's items file of the document (the head's third part), when
// there is one; false with the message when it is not the document's.
bool nactiPolozkyPF(const QString& hlava, const QString& doklad, QHash<QString, PolozkaSouboruPF>& polozky, DokladPF& d,
                    QString& chyba)
{
    const QString s3 = SouborCastiPF(hlava, 3);
    // The items file is optional: without it the call succeeds, polozky stays empty and the lines
    // supply the item values.
    if (s3.isEmpty() || !QFileInfo::exists(s3)) return true;
    MemTable p(QStringLiteral("SD3"));
    if (!nactiTabulku(s3, p, chyba) || !maPoleSouboru(p, {"DOKLAD", "CISLO"}, s3, chyba)) return false;
    int n = 0;
    for (p.First(); !p.Eof(); p.Next()) {
        ++n;
        // Every row has to carry the head's document number, so a file left over from another
        // document is refused as a whole.
        if (textPole(p, "DOKLAD") != doklad) {
            chyba = t8("Soubor ") + s3 + t8(" nepatří k dokladu ") + doklad + t8(" !");
            return false;
        }
        const QString c = textPole(p, "CISLO");
        if (c.isEmpty()) continue;   // the line's item the partner did not have
        if (!platneCislo(c)) {
            chyba = t8("Soubor ") + s3 + t8(", řádek ") + QString::number(n) + t8(": číslo položky není platné !");
            return false;
        }
        PolozkaSouboruPF x;
        if (!prevezmi(p, kSloupcePolozky, x.pole, chyba, t8("Soubor ") + s3 + t8(", řádek ") + QString::number(n)))
            return false;
        // When a number occurs twice, the later row replaces the earlier one.
        polozky.insert(c, x);
    }
    // Set only once the whole file has passed, so a path here means the items were taken.
    d.polozky = s3;
    return true;
}

} // namespace

// d is emptied first and then filled step by step, so after false it may hold part of a document
// and must not be used. znamaPolozka tells whether we already have an item; this function itself
// does not touch the database.
bool NactiDokladPF(const QString& hlava, const std::function<bool(const QString&)>& znamaPolozka, DokladPF& d,
                   QString& chyba)
{
    d = DokladPF{};
    MemTable h(QStringLiteral("SD1"));
    if (!nactiTabulku(hlava, h, chyba)) return false;
    if (!maPoleSouboru(h, {"DOKLAD", "FAKTURA", "DODLIST", "CISLOOBJ"}, hlava, chyba)) return false;
    // A head file is one document, hence exactly one row; none or several are refused.
    if (h.RecordCount() != 1) {
        chyba = t8("Soubor ") + hlava + t8(" není dokladem partnerské firmy !");
        return false;
    }
    h.First();
    const QString doklad = textPole(h, "DOKLAD");
    d.hlava = hlava;
    // Kept as a variant, so the field's own type and a possible null reach the caller; the two
    // texts below are trimmed and cut.
    d.faktura = h.FieldByName(QStringLiteral("FAKTURA")).AsVariant();
    d.dodList = textPole(h, "DODLIST").left(20);
    d.cisloObj = textPole(h, "CISLOOBJ").left(30);

    // The partner's items by number, as the line refers to them.
    QHash<QString, PolozkaSouboruPF> polozky;
    // Has to run before the lines are read: they look up their selling prices and new item data in
    // polozky.
    if (!nactiPolozkyPF(hlava, doklad, polozky, d, chyba)) return false;

    const QString s2 = SouborCastiPF(hlava, 2);
    // Without a lines file the document still succeeds, with no receipt lines: only the items
    // unknown to us are offered, in no fixed order because they come from a hash.
    if (s2.isEmpty() || !QFileInfo::exists(s2)) {
        for (auto i = polozky.cbegin(); i != polozky.cend(); ++i)
            if (!znamaPolozka(i.key())) d.novePolozky.push_back({i.key(), i.value().pole});
        return true;
    }
    MemTable r(QStringLiteral("SD2"));
    if (!nactiTabulku(s2, r, chyba) || !maPoleSouboru(r, {"DOKLAD", "DRUH", "CISLO", "MNOZ", "PCENA"}, s2, chyba))
        return false;
    d.radky = s2;
    QSet<QString> nove;
    int n = 0;
    for (r.First(); !r.Eof(); r.Next()) {
        ++n;
        const QString kde = t8("Soubor ") + s2 + t8(", řádek ") + QString::number(n);
        if (textPole(r, "DOKLAD") != doklad) {
            chyba = t8("Soubor ") + s2 + t8(" nepatří k dokladu ") + doklad + t8(" !");
            return false;
        }
        bool ok = false;
        int druh = textPole(r, "DRUH").toInt(&ok);
        // An empty or non-numeric DRUH is treated as 9 and so skipped below: "4" is taken, "5" and
        // "" are not.
        if (!ok) druh = 9;
        if (druh >= 5) continue;   // costs and texts are the partner's, not goods received
        const QString c = textPole(r, "CISLO");
        // Checked only after the skip above, so a cost or text row without an item number does not
        // refuse the document.
        if (!platneCislo(c)) {
            chyba = kde + t8(": číslo položky není platné !");
            return false;
        }
        RadekPF l;
        l.cislo = c;
        if (!prevezmi(r, kSloupceRadku, l.pole, chyba, kde)) return false;
        // The line's PCENA is what the partner charges us and goes into CENA further down. Our
        // PCENA and PCENAD come from the items file or, failing that, from PCENAP and PCENAPD of
        // the line. With PCENA 80 on the line and 120 in the items file, the receipt line gets
        // CENA 80 and PCENA 120.
        const auto pcena = cislo(r, "PCENA");
        if (!pcena) {
            chyba = kde + t8(": cena ") + textPole(r, "PCENA").left(30) + t8(" není platná !");
            return false;
        }
        const auto it = polozky.constFind(c);
        const bool zPolozky = it != polozky.cend();
        std::optional<Currency> pc, pcd;
        if (zPolozky) {
            pc = it->pole.value(QStringLiteral("PCENA")).value<Currency>();
            pcd = it->pole.value(QStringLiteral("PCENAD")).value<Currency>();
        } else {
            pc = cislo(r, "PCENAP");
            pcd = cislo(r, "PCENAPD");
        }
        // Only prices from the line can fail here; those from the items file were checked by
        // prevezmi when it was read.
        if (!pc || !pcd) {
            chyba = kde + t8(": prodejní cena není platná !");
            return false;
        }
        l.pole.insert(QStringLiteral("PCENA"), QVariant::fromValue(*pc));
        l.pole.insert(QStringLiteral("PCENAD"), QVariant::fromValue(*pcd));
        // The partner's selling price is what the goods cost us.
        l.pole.insert(QStringLiteral("CENA"), QVariant::fromValue(*pcena));
        d.radkyDokladu.push_back(l);

        // The receipt line is already stored at this point, so continue only skips the new item.
        // nove makes an item that stands on three lines appear once in novePolozky.
        if (nove.contains(c) || znamaPolozka(c)) continue;
        nove.insert(c);
        PolozkaPF np;
        np.cislo = c;
        if (zPolozky) {
            np.pole = it->pole;
        } else {
            // Neither we nor the partner's items file know it: the line's own values.
            for (const char* s : kZRadku)
                if (l.pole.contains(QLatin1String(s))) np.pole.insert(QLatin1String(s), l.pole.value(QLatin1String(s)));
            np.pole.insert(QStringLiteral("PCENA"), QVariant::fromValue(*pc));
            np.pole.insert(QStringLiteral("PCENAD"), QVariant::fromValue(*pcd));
            np.pole.insert(QStringLiteral("CENA"), QVariant::fromValue(*pcena));
        }
        np.pole.insert(QStringLiteral("CISLO"), c);
        // An item without a DRUH, whether absent or empty, is given "1".
        if (np.pole.value(QStringLiteral("DRUH")).toString().isEmpty()) np.pole.insert(QStringLiteral("DRUH"), QStringLiteral("1"));
        d.novePolozky.push_back(np);
    }
    return true;
}

// The query runs in the caller's transaction, so it also sees items inserted earlier in the same
// run.
bool ExistujePolozka(db::Transaction& tr, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("select 1 from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    return !q.Eof();
}

// Two independent steps per item: the S010 row if there is none, then the S011 row for sklad if
// there is none. An item we already have can thus still gain its warehouse row, and running it
// again adds nothing twice. The returned list names only items new in S010.
QStringList ZalozPolozkyPF(db::Transaction& tr, const std::vector<PolozkaPF>& polozky, int sklad)
{
    QStringList zalozene;
    for (const PolozkaPF& p : polozky) {
        if (!platneCislo(p.cislo)) continue;
        if (!ExistujePolozka(tr, p.cislo)) {
            // Only our own list of columns ever reaches the statement; each value is bound.
            QStringList sloupce, parametry;
            // CISLO enters this insert only through p.pole, not p.cislo, so whoever builds a
            // PolozkaPF must put it into the map as NactiDokladPF does.
            for (auto i = p.pole.cbegin(); i != p.pole.cend(); ++i) {
                if (!sloupecPolozky(i.key())) continue;
                sloupce << i.key();
                parametry << QLatin1Char(':') + i.key();
            }
            db::Query q(tr, QStringLiteral("insert into S010 (") + sloupce.join(QLatin1Char(',')) + QStringLiteral(") values (")
                                + parametry.join(QLatin1Char(',')) + QLatin1Char(')'));
            // This loop must skip the same names as the one above; otherwise a value would be
            // bound to a parameter the statement does not have, or a parameter would stay unset.
            for (auto i = p.pole.cbegin(); i != p.pole.cend(); ++i) {
                const Sloupec* s = sloupecPolozky(i.key());
                if (!s) continue;
                if (s->druh == Druh::Cislo) q.ParamByName(i.key()).setCurrency(i.value().value<Currency>());
                else q.ParamByName(i.key()).setString(i.value().toString());
            }
            q.ExecQuery();
            zalozene << p.cislo;
        }
        db::Query k(tr, QStringLiteral("select 1 from S011 where SKLAD = :SKLAD and CISLO = :CISLO"));
        k.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        k.ParamByName(QStringLiteral("CISLO")).setString(p.cislo);
        k.ExecQuery();
        // An existing warehouse row is left as it is; its prices are not overwritten by the
        // partner's.
        if (!k.Eof()) continue;
        k.Close();
        db::Query v(tr, QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, CENA, PCENA, PCENAD)"
                                       " values (:SKLAD, :CISLO, :NAZEV, :POPIS, :MJ, :CENA, :PCENA, :PCENAD)"));
        v.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        v.ParamByName(QStringLiteral("CISLO")).setString(p.cislo);
        // A text absent from the map is bound as an empty string here, whereas the S010 insert
        // leaves such a column out of the statement.
        for (const char* t : {"NAZEV", "POPIS", "MJ"}) v.ParamByName(QLatin1String(t)).setString(p.pole.value(QLatin1String(t)).toString());
        for (const char* c : {"CENA", "PCENA", "PCENAD"})
            v.ParamByName(QLatin1String(c)).setCurrency(p.pole.value(QLatin1String(c)).value<Currency>());
        v.ExecQuery();
    }
    return zalozene;
}

} // namespace stock::pohyb
