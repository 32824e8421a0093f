/*
 * Turns the entries for issued consumption into SQL and loads the result into a memory table. The
 * three reads share one from/where text built by podminky, which also collects the parameter
 * values; nacti then binds them and refills the target. The remaining functions restore, store and
 * check the entries and list them for the report. The stored form is a plain list of texts, so its
 * order is shared by the keys, the reader and the writer.
 */
#include "stock/karty/prehledvydeje.h"
#include <QVariantMap>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace stock {

namespace {

// Tries the formats in turn and returns the first valid date: "2024-03-05" fails the two dotted
// forms and matches the third. Other text gives an invalid date, which the caller replaces with
// its default.
QDate datum(const QString& t)
{
    for (const char* f : {"d.M.yyyy", "dd.MM.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t.trimmed(), QLatin1String(f));
        if (d.isValid()) return d;
    }
    return {};
}

// The shared head and conditions; `souhrn` adds the item's number, name and description.
QString podminky(const ZadaniVydeje& z, bool souhrn, QVariantMap& par)
{
    // Callers put the select list in front and grouping or further conditions behind. Each
    // placeholder added to the text needs its value in `par` in the same branch, because nacti
    // binds whatever `par` holds.
    QString s = QStringLiteral("  from S022 B join S021 A on A.DOKLAD = B.DOKLAD"
                               " where B.DATUM >= :DATUM1 and B.DATUM <= :DATUM2"
                               " and B.DP >= :DP1 and B.DP <= :DP2"
                               " and (B.TYPDP = 'SP') and (B.BS = 'N')");
    par[QStringLiteral("DATUM1")] = z.datum1;
    par[QStringLiteral("DATUM2")] = z.datum2;
    par[QStringLiteral("DP1")] = z.dp1;
    par[QStringLiteral("DP2")] = z.dp2;
    if (z.oznacene) {
        // each marked number a value of its own
        QStringList p;
        for (int i = 0; i < z.znacky.size(); ++i) {
            p << QStringLiteral(":Z%1").arg(i);
            par[QStringLiteral("Z%1").arg(i)] = z.znacky.at(i);
        }
        // With marked items asked for but none given, the condition is false for every row, since
        // an empty "in ()" is not valid SQL and dropping the condition would select all items.
        // Three marks give "in (:Z0,:Z1,:Z2)".
        s += p.isEmpty() ? QStringLiteral(" and 1 = 0") : QStringLiteral(" and B.CISLO in (") + p.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // A "from" alone means exactly that warehouse, both mean a range, and a "to" without a "from"
    // is ignored. So 5 and 0 select warehouse 5, while 5 and 9 select 5 to 9. Centres and orders
    // below follow the same rule.
    if (z.sklad1 > 0) {
        par[QStringLiteral("SKLAD1")] = z.sklad1;
        if (z.sklad2 <= 0) s += QStringLiteral(" and B.SKLAD = :SKLAD1");
        else {
            s += QStringLiteral(" and B.SKLAD >= :SKLAD1 and B.SKLAD <= :SKLAD2");
            par[QStringLiteral("SKLAD2")] = z.sklad2;
        }
    }
    if (!z.stred1.trimmed().isEmpty()) {
        par[QStringLiteral("STRED1")] = z.stred1.trimmed();
        if (!z.stred2.trimmed().isEmpty()) {
            s += QStringLiteral(" and B.STRED >= :STRED1 and B.STRED <= :STRED2");
            par[QStringLiteral("STRED2")] = z.stred2.trimmed();
        } else {
            s += QStringLiteral(" and B.STRED = :STRED1");
        }
    }
    if (z.zakazka1 > 0) {
        par[QStringLiteral("ZAKAZKA1")] = z.zakazka1;
        if (z.zakazka2 > 0) {
            s += QStringLiteral(" and B.ZAKAZKA >= :ZAKAZKA1 and B.ZAKAZKA <= :ZAKAZKA2");
            par[QStringLiteral("ZAKAZKA2")] = z.zakazka2;
        } else {
            s += QStringLiteral(" and B.ZAKAZKA = :ZAKAZKA1");
        }
    }
    // The detail read leaves these out, because it picks its item by the exact number passed to
    // it.
    if (souhrn) {
        if (!z.cislo.trimmed().isEmpty()) {
            s += QStringLiteral(" and B.CISLO = :CISLO");
            par[QStringLiteral("CISLO")] = z.cislo.trimmed();
        }
        if (!z.nazev.trimmed().isEmpty()) {
            // "starting" compares case-sensitively, so both sides are put in upper case. The name
            // must begin with the text, while the description below may hold it anywhere.
            s += QStringLiteral(" and upper(B.NAZEV collate PXW_CSY) starting :NAZEV");
            par[QStringLiteral("NAZEV")] = z.nazev.trimmed().toUpper();
        }
        if (!z.popis.trimmed().isEmpty()) {
            s += QStringLiteral(" and upper(B.POPIS collate PXW_CSY) containing :POPIS");
            par[QStringLiteral("POPIS")] = z.popis.trimmed().toUpper();
        }
    }
    if (z.cisOsoby > 0) {
        s += QStringLiteral(" and B.ODP = :CISOSOBY");
        par[QStringLiteral("CISOSOBY")] = z.cisOsoby;
    }
    return s;
}

void nacti(db::Transaction& tr, const QString& sql, const QVariantMap& par, MemTable& cil)
{
    db::Query q(tr, sql);
    for (auto i = par.cbegin(); i != par.cend(); ++i) {
        db::Param& p = q.ParamByName(i.key());
        const QVariant& v = i.value();
        // The type stored in the variant picks the setter: warehouses go as integers, order
        // numbers as 64-bit integers, and what is left as text. A new kind of value in `par` needs
        // a branch here unless text suits it.
        if (v.typeId() == QMetaType::QDate) p.setDate(v.toDate());
        else if (v.typeId() == QMetaType::Int) p.setInteger(v.toInt());
        else if (v.typeId() == QMetaType::LongLong) p.setInt64(v.toLongLong());
        else p.setString(v.toString());
    }
    q.ExecQuery();
    // The old columns must go before filling, as the three reads return different ones. Formats
    // are set afterwards, when the new fields exist.
    cil.Close();
    cil.clearFields();
    NaplnZDotazu(cil, q);
    NastavFormatyPoli(cil);
    cil.First();
}

// The order is a contract: VychoziZadaniVydeje reads positions 0 to 5 and UlozeneZadaniVydeje
// writes them the same way.
const char* const kKlice[] = {"PREHV_DATUM1", "PREHV_DATUM2", "PREHV_DP1", "PREHV_DP2", "PREHV_SKLAD1", "PREHV_SKLAD2"};

// max keeps the subquery to a single value even if several M020 rows share the number. It refers
// to B.ODP, so the outer query must use the alias B and, when it groups, group by ODP.
const QString kJmeno = QStringLiteral("(select max(PRIJMENI || '  ' || JMENO) from M020 where CISOSOBY = B.ODP) as JMENPRAC");

} // namespace

QStringList KliceZadaniVydeje()
{
    QStringList r;
    for (const char* k : kKlice) r << QLatin1String(k);
    return r;
}

ZadaniVydeje VychoziZadaniVydeje(const QStringList& ulozene, const QDate& den0101, const QDate& den3112)
{
    ZadaniVydeje z;
    // value() gives an empty text past the end, so a short or empty list simply yields the
    // defaults.
    const auto h = [&](int i) { return ulozene.value(i).trimmed(); };
    z.datum1 = datum(h(0));
    if (!z.datum1.isValid()) z.datum1 = den0101;
    z.datum2 = datum(h(1));
    if (!z.datum2.isValid()) z.datum2 = den3112;
    z.dp1 = h(2).isEmpty() ? QStringLiteral("60") : h(2);
    z.dp2 = h(3).isEmpty() ? QStringLiteral("69") : h(3);
    bool ok = false;
    if (!h(4).isEmpty()) {
        const int n = h(4).toInt(&ok);
        z.sklad1 = ok ? n : 0;
    }
    // An empty "to" stays 0, an unreadable one opens the range. Stored "5" and "" select warehouse
    // 5 alone; "5" and "abc" select 5 to 999.
    if (!h(5).isEmpty()) {
        const int n = h(5).toInt(&ok);
        z.sklad2 = ok ? n : 999;
    }
    return z;
}

QStringList UlozeneZadaniVydeje(const ZadaniVydeje& z)
{
    // The date format is one that datum() reads back, and an invalid date becomes an empty text,
    // which returns as the year's default.
    const auto d = [](const QDate& x) { return x.isValid() ? x.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    return {d(z.datum1), d(z.datum2), z.dp1, z.dp2, z.sklad1 > 0 ? QString::number(z.sklad1) : QString(),
            z.sklad2 > 0 ? QString::number(z.sklad2) : QString()};
}

// Equal dates pass and mean a single day. Warehouse 0 passes as "not given".
QString KontrolaZadaniVydeje(const ZadaniVydeje& z)
{
    if (!z.datum1.isValid() || !z.datum2.isValid()) return QStringLiteral("Zadejte platné datum od a do !");
    if (z.datum1 > z.datum2) return QStringLiteral("Datum od je pozdější než datum do !");
    if (z.sklad1 < 0 || z.sklad2 < 0 || z.sklad1 > 999 || z.sklad2 > 999) return QStringLiteral("Chybně zadaný sklad !");
    return {};
}

void NactiVydejPolozek(db::Transaction& tr, const ZadaniVydeje& z, MemTable& a21)
{
    QVariantMap par;
    // Lines of one item may carry different names, descriptions or units; max picks one of each so
    // that the item still gives a single row.
    const QString s = QStringLiteral("select B.CISLO, max(B.NAZEV) as NAZEV, max(B.POPIS) as POPIS, max(B.MJ) as MJ,"
                                     " sum(B.MNOZ) as MNOZ")
                      + podminky(z, true, par) + QStringLiteral(" group by 1");
    nacti(tr, s, par, a21);
}

void NactiVydejOsob(db::Transaction& tr, const ZadaniVydeje& z, MemTable& a22)
{
    QVariantMap par;
    const QString s = QStringLiteral("select B.CISLO, B.ODP, max(B.NAZEV) as NAZEV, max(B.POPIS) as POPIS, max(B.MJ) as MJ,"
                                     " sum(B.MNOZ) as MNOZ, ")
                      + kJmeno + podminky(z, true, par) + QStringLiteral(" group by 1, 2");
    nacti(tr, s, par, a22);
}

void NactiDetailVydeje(db::Transaction& tr, const ZadaniVydeje& z, const QString& cislo, int odp, MemTable& a23)
{
    QVariantMap par;
    QString s = QStringLiteral("select B.DOKLAD, B.RADEK, B.DATUM, B.DP, B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.MNOZ, B.STRED,"
                               " B.ZAKAZKA, B.ODP, ")
                + kJmeno + QStringLiteral(", A.DATZAPIS") + podminky(z, false, par) + QStringLiteral(" and B.CISLO = :DCISLO");
    // DCISLO and DODP are names podminky does not use, so the chosen worker can apply together
    // with the CISOSOBY condition.
    par[QStringLiteral("DCISLO")] = cislo;
    // 0 is a real value here and selects lines with ODP 0; a negative number takes all workers.
    if (odp >= 0) {
        s += QStringLiteral(" and B.ODP = :DODP");
        par[QStringLiteral("DODP")] = odp;
    }
    s += QStringLiteral(" order by A.DATZAPIS, B.DOKLAD, B.RADEK");
    nacti(tr, s, par, a23);
}

QStringList ParametryVydeje(const ZadaniVydeje& z)
{
    const auto d = [](const QDate& x) { return x.isValid() ? x.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    const auto n = [](qint64 x) { return x > 0 ? QString::number(x) : QString(); };
    // The report gets these by position, so a value not given is passed as an empty text and keeps
    // its place.
    return {d(z.datum1), d(z.datum2), z.dp1, z.dp2, n(z.sklad1), n(z.sklad2), z.stred1, z.stred2,
            n(z.zakazka1), n(z.zakazka2), z.cislo, z.nazev, z.popis, n(z.cisOsoby), z.jmenPrac};
}

} // namespace stock
