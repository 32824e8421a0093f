/*
 * Turns a written sale into the data for issuing its materials, with plain selects in the caller's
 * transaction and no writes. The sale's rows give item and quantity; each such pair can then be
 * broken down into components, whose quantities all pass through one calculation. The item columns
 * and the note are separate lookups that depend on neither step.
 */
#include "stock/pohyb/spotrebamaterialu.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/rounding.h"

namespace stock::pohyb {

namespace {

// Null reads as zero, so a component with no coefficient ends up with the factor 1 in
// MnozstviSoucasti.
Currency kc(const db::Field& f) { return f.isNull() ? Currency() : f.AsCurrency(); }

} // namespace

std::vector<RadekSpotreby> NactiSpotrebuProdeje(db::Transaction& tr, int64_t prodej)
{
    // The left join keeps a row whose item is not in S010; an inner join would silently drop its
    // material.
    db::Query q(tr, QStringLiteral("select A.CISLO, A.MNOZ, B.DRUH from V038 A left join S010 B on B.CISLO = A.CISLO"
                                   " where (A.MNOZ <> 0) and (A.DOKLADMAT is null) and (A.DOKLAD = :DOKLAD)"
                                   " order by A.RADEK, A.ID"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(prodej);
    std::vector<RadekSpotreby> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) v.push_back({q.field(0).AsString().trimmed(), kc(q.field(1)), q.field(2).AsString().trimmed()});
    return v;
}

Currency MnozstviSoucasti(const QString& typ, Currency mnoz, Currency koef, int zpusZaok, int nasobek)
{
    const Currency k = koef.isZero() ? Currency::fromInt(1) : koef;
    Currency q = typ.trimmed() == QLatin1String("7") ? mnoz / k : mnoz * k;
    // Just under a half, so that whole quantities stay put: rounding up, 2 + 0.4999 gives 2 while
    // 2.1 + 0.4999 gives 3; rounding down, 2.9 - 0.4999 gives 2.
    const Currency pul = *Currency::parse(QStringLiteral("0.4999"));
    if (zpusZaok == 1) q = Zaokrouhli(0, q - pul);
    else if (zpusZaok == 2) q = Zaokrouhli(0, q + pul);
    // Applied after the rounding, so the order matters: 5 kits at 0.5 are 2.5, rounded up to 3,
    // and a multiple of 4 gives 12, not 10.
    if (nasobek > 1) q = q * Currency::fromInt(nasobek);
    return q;
}

std::vector<SoucastSestavy> NactiSoucastiSestavy(db::Transaction& tr, const QString& cislo, Currency mnoz)
{
    db::Query q(tr, QStringLiteral("select POLOZKA, TYP, KOEF, SKLAD, ZPUSZAOK, NASOBEK from S012"
                                   " where (CISLO = :CISLO) and (TYP in ('6','7')) order by ID"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    std::vector<SoucastSestavy> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        SoucastSestavy s;
        s.polozka = q.field(0).AsString().trimmed();
        s.sklad = q.field(3).isNull() ? 0 : q.field(3).AsInteger();
        s.mnoz = MnozstviSoucasti(q.field(1).AsString(), mnoz, kc(q.field(2)), q.field(4).isNull() ? 0 : q.field(4).AsInteger(),
                                  q.field(5).isNull() ? 0 : q.field(5).AsInteger());
        // Rounding down can leave nothing to issue, as with 0.3 of a unit; such a component is
        // left out, as is one without an item number.
        if (!s.polozka.isEmpty() && !s.mnoz.isZero()) v.push_back(std::move(s));
    }
    return v;
}

QList<QPair<QString, QVariant>> SloupcePolozky(db::Transaction& tr, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("select NAZEV, POPIS, MJ, SK, DRUH, TYP1, TYP2, TYPD, KATSLEV, STAT1, CENA, PCENA, PCENAD"
                                   " from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    QList<QPair<QString, QVariant>> v;
    if (q.Eof()) return v;
    // Null columns are skipped, so the caller must not expect a fixed set of names; an unknown
    // item gives an empty list.
    for (int i = 0; i < q.fieldCount(); ++i)
        if (!q.field(i).isNull()) v.append({q.fieldName(i).toUpper(), q.field(i).AsVariant()});
    return v;
}

QString PoznamkaSpotreby(db::Transaction& tr, int64_t prodej)
{
    db::Query q(tr, QStringLiteral("SELECT DP,DATUM,FAKTURA,DODLIST FROM S021 WHERE (DOKLAD = :DOKLAD)"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(prodej);
    q.ExecQuery();
    QString dp, faktura, dodList, datum;
    // If the sale is not found, the note still carries its number, with the other values blank.
    if (!q.Eof()) {
        dp = q.field(0).AsString().trimmed();
        datum = q.field(1).isNull() ? QString() : q.field(1).AsDate().toString(QStringLiteral("dd.MM.yyyy"));
        faktura = q.field(2).isNull() ? QString() : q.field(2).AsString().trimmed();
        dodList = q.field(3).isNull() ? QString() : q.field(3).AsString().trimmed();
    }
    return QStringLiteral("Spotřeba materiálu k výdejce: ") + QString::number(prodej) + QStringLiteral(", Dp: ") + dp
           + QStringLiteral(", faktura: ") + faktura + QStringLiteral(", dod.list: ") + dodList + QStringLiteral(", ze dne: ")
           + datum;
}

} // namespace stock::pohyb
