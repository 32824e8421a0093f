// The head row of the printed line table and the statement that reads the
// lines: every value bound, the document numbers parsed from the caller's text.
#include "stock/tisk/xpol.h"
#include <QRegularExpression>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"

namespace stock {

// Names are stored in upper case because the lookups convert theirs too. A null column is stored
// with an empty value, so ma() is true for it while text() gives an empty text.
HlavaXpol HlavaXpol::zDotazu(const db::Query& q)
{
    HlavaXpol h;
    for (int i = 0; i < q.fieldCount(); ++i) {
        const db::Field f = q.field(i);
        h.hodnoty_.insert(q.fieldName(i).toUpper(), f.isNull() ? QVariant() : f.AsVariant());
    }
    return h;
}

HlavaXpol HlavaXpol::zTabulky(const MemTable& t)
{
    HlavaXpol h;
    for (int i = 0; i < t.fieldCount(); ++i) {
        const MemField f = t.field(i);
        h.hodnoty_.insert(t.fieldDef(i).name.toUpper(), f.isNull() ? QVariant() : f.AsVariant());
    }
    return h;
}

HlavaXpol HlavaXpol::nacti(db::Transaction& tr, int64_t doklad)
{
    // The left join keeps the document even when its movement type has no row in SC02; DANDOKL is
    // then null.
    db::Query q(tr, QStringLiteral("select H.*, D.DANDOKL from S021 H left join SC02 D on D.DP = H.DP"
                                   " where H.DOKLAD = :DOKLAD"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    if (q.Eof()) return {};
    HlavaXpol h = zDotazu(q);
    q.Close();
    return h;
}

QString HlavaXpol::text(const QString& pole) const
{
    const QVariant v = hodnota(pole);
    if (!v.isValid() || v.isNull()) return {};
    // Currency is a type of the program's own, so it is written by its own toString() and not by
    // the general conversion below.
    if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>().toString();
    return v.toString().trimmed();
}

Currency HlavaXpol::castka(const QString& pole) const
{
    const QVariant v = hodnota(pole);
    if (!v.isValid() || v.isNull()) return {};
    if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
    // Floating values are converted directly; whatever remains is parsed as text, and text that is
    // no amount counts as 0.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return Currency::fromDouble(v.toDouble());
    return Currency::parse(v.toString().trimmed()).value_or(Currency());
}

namespace xpol {
namespace {

// Document numbers of the caller's text: a comma list in cis1, else the range
// cis1 to cis2 (cis2 empty: cis1 alone).
struct CislaDokladu {
    // When false, `cisla` holds exactly two numbers, unless `chyba` is set.
    bool seznam = false;
    std::vector<qlonglong> cisla;   // the list, or the range's two ends
    QString chyba;
};

CislaDokladu rozeberCisla(const QString& cis1, const QString& cis2)
{
    CislaDokladu c;
    // A failed conversion still returns a number, so `chyba` must be looked at before the result
    // is used.
    auto cislo = [&c](const QString& t) {
        bool ok = false;
        const qlonglong n = t.trimmed().toLongLong(&ok);
        if (!ok) c.chyba = QStringLiteral("Neplatné číslo dokladu: ") + t.trimmed();
        return n;
    };
    if (cis1.contains(QLatin1Char(','))) {
        c.seznam = true;
        for (const QString& kus : cis1.split(QLatin1Char(','))) {
            // Blank pieces are skipped: "101, ,103" gives 101 and 103.
            if (kus.trimmed().isEmpty()) continue;
            c.cisla.push_back(cislo(kus));
            if (!c.chyba.isEmpty()) return c;
        }
        // A text of commas alone is refused here, as it would otherwise leave the statement
        // without any document condition to join.
        if (c.cisla.empty()) c.chyba = QStringLiteral("Neplatné číslo dokladu: ") + cis1.trimmed();
        return c;
    }
    c.cisla.push_back(cislo(cis1));
    // "500" with an empty second text becomes the range 500 to 500. An empty first text is no
    // number and has already set the error.
    c.cisla.push_back(cis2.trimmed().isEmpty() ? c.cisla.front() : cislo(cis2));
    return c;
}

// The sort setting for this head: transfers sort by name where the setting
// is 3, the place order (4) only for documents whose movement type says so.
int trideni(const HlavaXpol& hlava)
{
    // Returns 1, 2, 4 or 0, where 0 is the order by document and line. Setting 3 becomes 2 for
    // types PV and PP and 0 for others, so 3 itself never reaches the switch.
    int s = TS001.TridPolDokl;
    if (s == 3) {
        const QString typ = hlava.text(QStringLiteral("TYPDP"));
        s = (typ == QLatin1String("PV") || typ == QLatin1String("PP")) ? 2 : 0;
    }
    if (s == 4 && hlava.text(QStringLiteral("DANDOKL")) != QLatin1String("4")) s = 0;
    switch (s) {
    case 1: return 1;
    case 2: return 2;
    case 4: return 4;
    default: return 0;
    }
}

} // namespace
} // namespace xpol

// The text and the map of values grow side by side: each name put into the one must be put into
// the other, because the caller binds whatever the map holds.
DotazRadkuXpol SestavDotazRadku(const HlavaXpol& hlava, const ZadaniXpol& zadani, int zakazka,
                                const QString& vyrobniCislo)
{
    DotazRadkuXpol d;
    const xpol::CislaDokladu cisla = xpol::rozeberCisla(zadani.cis1, zadani.cis2);
    if (!cisla.chyba.isEmpty()) {
        d.chyba = cisla.chyba;
        return d;
    }
    // Tested twice below, for the columns and for the joins. The two must agree, since the columns
    // use the aliases G1 to G3.
    const bool nazvySkupin = TS001.TiskOznaceni == 11;
    // The casts give the parameters a type, which the server cannot infer for a bare parameter in
    // a select list.
    QString sql = QStringLiteral(
        "select A.*, cast(:SAZBA1 as numeric(18,4)) as SazbaDPH1, cast(:SAZBA2 as numeric(18,4)) as SazbaDPH2,"
        " cast(:SAZBA3 as numeric(18,4)) as SazbaDPH3, B.TypD, B.Stat2, B.KoefSD,"
        " cast(:ZPUSPRIR as integer) as ZPUSPRIR, B.CarKod, B.Oznaceni, B.KoefMJ, B.BalMJ, B.KoefMJ2, B.Info8,"
        " B.Poznamka1, Z.ZustSkut, ");
    // The margin over the price, or the discount from the selling price.
    sql += TS001.ZpusPrir != 0
               ? QStringLiteral("case when A.PCena = 0 then 0 else cast((1 - (A.Cena / A.PCena)) * 100 as numeric(10,2)) end")
               : QStringLiteral("case when A.Cena = 0 then 100 else cast(((A.PCena / A.Cena) - 1) * 100 as numeric(10,2)) end");
    // Names the percentage chosen above. Cena 80 and PCena 100 give 20 as the discount from the
    // selling price, or 25 as the margin over the cost; a zero divisor gives a fixed 0 or 100.
    sql += QStringLiteral(" as ProcPrir, C.Mena, C.Kurz,"
                          " case when C.Kurz <> 0 then cast(A.Cena / C.Kurz as numeric(18,4)) else 0 end as CenaCM,");
    if (nazvySkupin)
        sql += QStringLiteral(" G1.Nazev as NazevStat1, G2.Nazev as NazevStat2, G3.Nazev as NazevStat3,");
    sql += QStringLiteral(
        " cast(0 as numeric(12,3)) as MnSD, cast(0 as numeric(12,3)) as KcSD, M.Kod_EN, M.Kod_DE, B.KoefAltMJ,"
        " B.AltMJ, D.DanDokl, B.JK, B.Stat1");
    // Both tables take the alias A, so the rest of the statement is the same for the archive.
    sql += zadani.archiv ? QStringLiteral(" from SA22 A") : QStringLiteral(" from S022 A");
    // Left joins, so a line is still printed when its item, stock row, unit or movement type is
    // not found.
    sql += QStringLiteral(
        " left join S010 B on B.Cislo = A.Cislo"
        " left join S011 Z on (Z.Sklad = A.Sklad) and (Z.Cislo = A.Cislo)"
        " left join S021 C on C.Doklad = A.Doklad"
        " left join HC05 M on M.MJ = A.MJ"
        " left join SC02 D on D.Dp = A.Dp");
    if (nazvySkupin)
        sql += QStringLiteral(
            " left join SC09 G1 on (G1.Druh = '1') and (G1.Kod = B.Stat1)"
            " left join SC09 G2 on (G2.Druh = '2') and (G2.Kod = B.Stat2)"
            " left join SC09 G3 on (G3.Druh = '3') and (G3.Kod = B.Stat3)");
    // Rates of the head: bound, a missing third rate counts as 0.
    d.parametry.insert(QStringLiteral("SAZBA1"), QVariant::fromValue(hlava.castka(QStringLiteral("DPH1"))));
    d.parametry.insert(QStringLiteral("SAZBA2"), QVariant::fromValue(hlava.castka(QStringLiteral("DPH2"))));
    d.parametry.insert(QStringLiteral("SAZBA3"), QVariant::fromValue(hlava.castka(QStringLiteral("DPH3"))));
    d.parametry.insert(QStringLiteral("ZPUSPRIR"), int(TS001.ZpusPrir));
    if (cisla.seznam) {
        // Each number a parameter of its own; long lists in parts the server takes.
        const size_t dil = 1000;
        QStringList casti;
        // 2500 numbers make three conditions, D0 to D999, D1000 to D1999 and D2000 to D2499. The
        // index runs through the whole list, which keeps the names unique.
        for (size_t od = 0; od < cisla.cisla.size(); od += dil) {
            QStringList jmena;
            for (size_t i = od; i < std::min(cisla.cisla.size(), od + dil); ++i) {
                const QString jm = QStringLiteral("D%1").arg(i);
                jmena << QLatin1Char(':') + jm;
                d.parametry.insert(jm, cisla.cisla[i]);
            }
            casti << QStringLiteral("(A.DOKLAD in (") + jmena.join(QLatin1Char(',')) + QStringLiteral("))");
        }
        // The outer brackets hold the "or" parts together; without them the "and" conditions added
        // below would apply to the last part only.
        d.podminkaDokladu = QStringLiteral("  where (") + casti.join(QStringLiteral(" or ")) + QLatin1Char(')');
    } else {
        d.podminkaDokladu = QStringLiteral("  where (A.DOKLAD >= :DOKLAD1) and (A.DOKLAD <= :DOKLAD2)");
        d.parametry.insert(QStringLiteral("DOKLAD1"), cisla.cisla[0]);
        d.parametry.insert(QStringLiteral("DOKLAD2"), cisla.cisla[1]);
    }
    // The condition is kept in the result as it is here, before the order and serial number are
    // added, so it selects whole documents.
    sql += d.podminkaDokladu;
    // Zero is an order number like any other; only a negative value means no filter.
    if (zakazka >= 0) {
        sql += QStringLiteral("    and (A.ZAKAZKA = :ZAK1)");
        d.parametry.insert(QStringLiteral("ZAK1"), zakazka);
    }
    if (!vyrobniCislo.isEmpty()) {
        sql += QStringLiteral("    AND (A.VARSYMOBJ = :VYR1)");
        d.parametry.insert(QStringLiteral("VYR1"), vyrobniCislo);
    }
    // Only the default order keeps the lines of several documents apart. The others do not sort by
    // DOKLAD, so lines of different documents can mix.
    switch (xpol::trideni(hlava)) {
    case 1: sql += QStringLiteral("  ORDER BY A.DRUH, A.CISLO, A.RADEK"); break;
    case 2: sql += QStringLiteral("  ORDER BY A.DRUH, A.NAZEV, A.POPIS, A.RADEK"); break;
    case 4: sql += QStringLiteral("  ORDER BY Z.Poloha, A.NAZEV, A.POPIS, A.RADEK"); break;
    default: sql += QStringLiteral("  ORDER BY A.DOKLAD, A.RADEK"); break;
    }
    d.sql = sql;
    return d;
}

} // namespace stock
