/*
 * Reads stock items from S010 and S012 for item lists and prints. One routine returns plain item
 * numbers; the other two rebuild a MemTable given by the caller and leave it on its first row, so
 * what the table held before is lost. All reads run in the caller's transaction, which is neither
 * committed nor rolled back here. The tyre list is the longest path: rows are read in parts,
 * sorted in memory, then written one by one with a computed price.
 */
#include "stock/tisk/tiskpolozek.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "stock/sluzby/ceny.h"
#include <QCollator>
#include <algorithm>
#include <vector>

namespace stock {

QStringList PolozkySAlternativami(db::Transaction& tr)
{
    QStringList r;
    // S012 can hold several rows for one CISLO; distinct gives each number once.
    db::Query q(tr, QStringLiteral("select distinct CISLO from S012 order by CISLO"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) r << q.field(0).AsString();
    return r;
}

void NactiSdileneCarKody(db::Transaction& tr, MemTable& radky)
{
    // The inner count keeps a code only when at least two items carry it, and the order by puts
    // those items next to each other. Empty codes and codes starting with 00000 are left out,
    // however many items share them.
    db::Query q(tr, QStringLiteral("select CARKOD, CISLO, NAZEV, POPIS, MJ, PCENA, PCENAD from S010 A"
                                   " where (CARKOD <> '') and (CARKOD is not null) and (substring(CARKOD from 1 for 5) <> '00000')"
                                   " and (select count(1) from S010 B where B.CARKOD = A.CARKOD) > 1"
                                   " order by CARKOD, CISLO"));
    q.ExecQuery();
    radky.Close();
    radky.clearFields();
    NaplnZDotazu(radky, q);
    radky.First();
}

namespace {

// The first 20 fields stand in the order of the select's columns in NactiPneumatikyMO, because
// values are copied by position. CENAMO comes last, as it is computed and not read. A field added
// or moved here needs the same change in the select.
const MemFieldSpec kPneumatiky[] = {
    {"CISLO", MemFieldType::String, 15},    {"NAZEV", MemFieldType::String, 50},   {"POPIS", MemFieldType::String, 100},
    {"MJ", MemFieldType::String, 3},        {"CARKOD", MemFieldType::String, 15},  {"PCENA", MemFieldType::Currency, 0},
    {"PCENAD", MemFieldType::Currency, 0},  {"STAT1", MemFieldType::String, 3},    {"CISKV", MemFieldType::Integer, 0},
    {"PRUMCENA1", MemFieldType::Currency, 0}, {"KATSLEV", MemFieldType::String, 3}, {"ROZMER", MemFieldType::String, 100},
    {"DEZEN", MemFieldType::String, 100},   {"VYROBCE", MemFieldType::String, 100}, {"RYCHLOST", MemFieldType::String, 3},
    {"NOSNOST", MemFieldType::String, 30},  {"TRIDAUP", MemFieldType::String, 1},  {"TRIDAPR", MemFieldType::String, 1},
    {"TRIDAUH", MemFieldType::String, 1},   {"TRIDADB", MemFieldType::String, 2},  {"CENAMO", MemFieldType::Currency, 0},
};

// The text before the first space and the rest after it; without a space
// nothing before and the whole text after.
std::pair<QString, QString> PrvniSlovoPopisu(const QString& text)
{
    // Called twice in a row it splits a description in three: "AB 195/65 XY" gives "AB" and
    // "195/65 XY", then "195/65" and "XY". A description of one word ends up whole in the last
    // part.
    const QString t = text.trimmed();
    const int i = t.indexOf(QLatin1Char(' '));
    if (i < 0) return {QString(), t};
    return {t.left(i), t.mid(i + 1).trimmed()};
}

} // namespace

void NactiPneumatikyMO(db::Transaction& tr, const QStringList& cisla, const QString& sablona, MemTable& radky)
{
    radky.Close();
    radky.clearFields();
    radky.addFields(kPneumatiky);
    for (const char* f : {"PCENA", "PCENAD", "CENAMO", "PRUMCENA1"})
        radky.fieldDef(radky.fieldIndex(QLatin1String(f))).displayFormat = QStringLiteral("#,##0.00");
    radky.Open();
    struct Radek {
        QVariantList hodnoty;
        QString nazev, popis;
    };
    std::vector<Radek> nactene;
    // the marks come in parts a statement can bind, ordered together afterwards
    constexpr int kNaDotaz = 500;
    // 1200 numbers make parts of 500, 500 and 200. An empty list runs no query and leaves the
    // table open without rows. A number repeated within one part gives no second row, but repeated
    // in two parts it does.
    for (int od = 0; od < cisla.size(); od += kNaDotaz) {
        const QStringList cast = cisla.mid(od, kNaDotaz);
        QStringList par;
        for (int i = 0; i < cast.size(); ++i) par << QStringLiteral(":C%1").arg(i);
        db::Query q(tr, QStringLiteral(
            "select A.CISLO, A.NAZEV, A.POPIS, A.MJ, A.CARKOD, A.PCENA, A.PCENAD, A.STAT1, A.CISKV, A.PRUMCENA1, A.KATSLEV,"
            " A.INFO3 as ROZMER, A.INFO4 as DEZEN, B.NAZEV as VYROBCE, substring(C.NAZEV from 3 for 3) as RYCHLOST,"
            " D.NAZEV as NOSNOST, substring(A.INFO8 from 1 for 1) as TRIDAUP, substring(A.INFO8 from 2 for 1) as TRIDAPR,"
            " substring(A.INFO8 from 3 for 1) as TRIDAUH, substring(A.INFO8 from 4 for 2) as TRIDADB"
            " from S010 A left join SC09 B on (B.KOD = A.STAT2) and (B.DRUH = '2')"
            " left join SC09 C on (C.KOD = A.STAT3) and (C.DRUH = '3')"
            " left join SC09 D on (D.KOD = A.INFO5) and (D.DRUH = '3')"
            " where (A.CISLO in (") + par.join(QLatin1Char(',')) + QStringLiteral("))"));
        for (int i = 0; i < cast.size(); ++i) q.ParamByName(QStringLiteral("C%1").arg(i)).setString(cast.at(i));
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            Radek r;
            // A null column is kept as an invalid QVariant, so the copy below skips it and the
            // field stays unset.
            for (int i = 0; i < 20; ++i) r.hodnoty << (q.field(i).isNull() ? QVariant() : q.field(i).AsVariant());
            r.nazev = q.field(1).AsString();
            r.popis = q.field(2).AsString();
            nactene.push_back(std::move(r));
        }
    }
    // Sorting must wait until all parts are read, since ordering in the select would hold only
    // within one part.
    QCollator cz(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    std::stable_sort(nactene.begin(), nactene.end(), [&](const Radek& a, const Radek& b) {
        const int n = cz.compare(a.nazev, b.nazev);
        return n != 0 ? n < 0 : cz.compare(a.popis, b.popis) < 0;
    });
    const bool zPopisu = sablona.trimmed().toUpper() == QLatin1String("TPOLZQ02");
    for (const Radek& r : nactene) {
        radky.Append();
        for (int i = 0; i < r.hodnoty.size(); ++i)
            if (r.hodnoty.at(i).isValid()) radky.field(i).setValue(r.hodnoty.at(i));
        // For this template the words of POPIS replace the joined maker and the INFO3 and INFO4
        // values, even when a word is missing and the text is empty.
        if (zPopisu) {
            const auto [vyrobce, zbytek] = PrvniSlovoPopisu(r.popis);
            const auto [rozmer, dezen] = PrvniSlovoPopisu(zbytek);
            radky.FieldByName(QStringLiteral("VYROBCE")).setAsString(vyrobce);
            radky.FieldByName(QStringLiteral("ROZMER")).setAsString(rozmer);
            radky.FieldByName(QStringLiteral("DEZEN")).setAsString(dezen);
        }
        // The price input is taken back from the row being built, so this has to follow the
        // copying of values and precede Post.
        PolozkaXCena p;
        p.CISLO = radky.TextPole(QStringLiteral("CISLO"));
        p.STAT1 = radky.TextPole(QStringLiteral("STAT1"));
        p.KATSLEV = radky.TextPole(QStringLiteral("KATSLEV"));
        p.PCENA = radky.CastkaPole(QStringLiteral("PCENA"));
        p.PCENAD = radky.CastkaPole(QStringLiteral("PCENAD"));
        p.CisKV = radky.FieldByName(QStringLiteral("CISKV")).AsInteger();
        p.PrumCena1 = radky.CastkaPole(QStringLiteral("PRUMCENA1"));
        Currency sleva;
        radky.FieldByName(QStringLiteral("CENAMO")).setAsCurrency(xCena(true, QStringLiteral("M"), sleva, p));
        radky.Post();
    }
    radky.First();
}

} // namespace stock
