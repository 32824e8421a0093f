// The companion items a posted line brings with it.
#include "stock/pohyb/altpolozky.h"
#include "platform/db/database.h"
#include "shared/text/rounding.h"
#include "stock/pohyb/souctypohybu.h"

namespace stock::pohyb {

// Each part is trimmed first and stripped of quotes after, and only what is then exactly one
// character counts: "'1', '2',,'12'" gives 1 and 2. A blank inside the quotes makes the part two
// characters long, so it is dropped.
QStringList TypyDoprovodnych(const QString& seznam)
{
    QStringList typy;
    for (QString t : seznam.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        t = t.trimmed();
        t.remove(QLatin1Char('\''));
        if (t.size() == 1) typy << t;
    }
    return typy;
}

std::vector<DoprovodnaPolozka> NactiDoprovodnePolozky(db::Transaction& tr, const QString& cislo, const QStringList& typy)
{
    std::vector<DoprovodnaPolozka> v;
    // The left join keeps a companion whose item is gone from S010: NALEZENA is then null and
    // existuje turns false, so the caller can tell. An inner join would lose it silently.
    db::Query q(tr, QStringLiteral("select A.POLOZKA, A.TYP, A.SKLAD, A.KOEF, A.ZPUSZAOK, A.NASOBEK, P.CISLO as NALEZENA"
                                   " from S012 A left join S010 P on P.CISLO = A.POLOZKA"
                                   " where A.CISLO = :CISLO order by A.ID"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        DoprovodnaPolozka d;
        d.typ = q.FieldByName(QStringLiteral("TYP")).AsString().trimmed();
        // The types are filtered here, not in the select, so an empty typy gives no companions.
        if (!typy.contains(d.typ)) continue;
        d.polozka = q.FieldByName(QStringLiteral("POLOZKA")).AsString().trimmed();
        d.sklad = q.FieldByName(QStringLiteral("SKLAD")).isNull() ? 0 : q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
        d.koef = q.FieldByName(QStringLiteral("KOEF")).isNull() ? Currency() : q.FieldByName(QStringLiteral("KOEF")).AsCurrency();
        d.zpusZaok = q.FieldByName(QStringLiteral("ZPUSZAOK")).isNull() ? 0 : q.FieldByName(QStringLiteral("ZPUSZAOK")).AsInteger();
        d.nasobek = q.FieldByName(QStringLiteral("NASOBEK")).isNull() ? 0 : q.FieldByName(QStringLiteral("NASOBEK")).AsInteger();
        d.existuje = !q.FieldByName(QStringLiteral("NALEZENA")).isNull();
        v.push_back(d);
    }
    return v;
}

std::optional<Currency> MnozstviDoprovodne(const DoprovodnaPolozka& d, Currency mnozPredlohy)
{
    // A null KOEF was loaded as zero and counts as 1 here too; this also keeps the division below
    // from dividing by zero.
    const Currency k = d.koef.isZero() ? Currency::fromInt(1) : d.koef;
    const QString t = d.typ.trimmed();
    // With a master quantity of 10 and a coefficient of 4, type 1 gives 40 and type 2 gives 2.5;
    // type 5 is in neither list and yields no quantity.
    if (t == QLatin1String("1") || t == QLatin1String("3") || t == QLatin1String("6") || t == QLatin1String("8"))
        return mnozPredlohy * k;
    if (t == QLatin1String("2") || t == QLatin1String("4") || t == QLatin1String("7") || t == QLatin1String("9"))
        return mnozPredlohy / k;
    return std::nullopt;
}

// Rounding to the nearest unit is shifted by 0.4999: 4.5 becomes 4.0001 and goes to 4, while a
// whole 4 becomes 3.5001 and stays 4.
Currency DoluNaCele(Currency q) { return Zaokrouhli(0, q - Currency::fromRaw(4999)); }
Currency NahoruNaCele(Currency q) { return Zaokrouhli(0, q + Currency::fromRaw(4999)); }

// Rounding comes before the multiple: 4.5 rounded down with nasobek 6 is 4 * 6 = 24, not 27. Rule
// 3 without volba leaves the fraction in.
Currency ZaokrouhleneMnozstvi(const DoprovodnaPolozka& d, Currency q, std::optional<Currency> volba)
{
    if (d.zpusZaok == 1) q = DoluNaCele(q);
    else if (d.zpusZaok == 2) q = NahoruNaCele(q);
    else if (d.zpusZaok == 3 && volba) q = *volba;
    if (d.nasobek > 1) q = q * int64_t(d.nasobek);
    return q;
}

bool PoDotazu(const DoprovodnaPolozka& d) { return d.typ == QLatin1String("3") || d.typ == QLatin1String("4"); }

// Position 9 counts from 1, hence at(8). The "1" set by TiskParamPredlohy answers yes; the "9" of
// a companion does not.
bool DoprovodneUzPridany(const QString& tiskParam) { return tiskParam.size() >= 10 && tiskParam.at(8) == QLatin1Char('1'); }

QString TiskParamPredlohy(const QString& tiskParam, int tiskAltP00)
{
    QString t = NastavTiskParam(tiskParam, 9, QLatin1Char('1'));
    if (tiskAltP00 >= 1 && tiskAltP00 <= 9) t = NastavTiskParam(t, 1, QChar(u'0' + tiskAltP00));
    return t;
}

QString TiskParamDoprovodne(const QString& tiskParam, const QString& typ, int tiskAltP12)
{
    QString t = NastavTiskParam(tiskParam, 9, QLatin1Char('9'));
    const bool prvniCtyri = typ == QLatin1String("1") || typ == QLatin1String("2") || typ == QLatin1String("3") || typ == QLatin1String("4");
    if (prvniCtyri && tiskAltP12 >= 1 && tiskAltP12 <= 9) {
        t = NastavTiskParam(t, 1, QLatin1Char('0'));
        t = NastavTiskParam(t, 2, QChar(u'0' + tiskAltP12));
    }
    return t;
}

} // namespace stock::pohyb
