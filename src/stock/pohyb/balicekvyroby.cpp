/*
 * Recognises a production package typed in place of an item number and reads its content from V804
 * for a stock document. CisloBalicku turns the typed text into the production number the other
 * reads take. OtevreneRadkyBalicku and NactiBalicekVyroby share one condition, DatZprac null, and
 * must keep sharing it to see the same open rows. Nothing is written here, so reading a package
 * does not close it.
 */
#include "stock/pohyb/balicekvyroby.h"

#include <QRegularExpression>
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace stock::pohyb {

std::optional<int> CisloBalicku(const QString& zadano)
{
    // Only "K" and digits: item numbers that merely begin with K stay items.
    static const QRegularExpression vzor(QStringLiteral("^[Kk]\\s*(\\d{1,9})$"));
    const QRegularExpressionMatch m = vzor.match(zadano.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    // At most nine digits get here, so the value fits an int: "K 12" gives 12, while ten digits
    // are taken for an ordinary item number.
    return m.captured(1).toInt();
}

// Counts rows, not items: two open rows of one item count 2 here but make one line in
// NactiBalicekVyroby.
int OtevreneRadkyBalicku(db::Transaction& tr, int vyrCislo)
{
    db::Query q(tr, QStringLiteral("select count(*) as Pocet from V804 A"
                                   " where A.VyrCislo = :VyrCislo and A.DatZprac is null"));
    q.ParamByName(QStringLiteral("VyrCislo")).setInteger(vyrCislo);
    q.ExecQuery();
    return q.Eof() ? 0 : q.field(0).AsInteger();
}

namespace {

// Takes the row q stands on. Null columns are left out, so the list holds no entry for them.
QList<QPair<QString, QVariant>> sloupceRadku(db::Query& q)
{
    QList<QPair<QString, QVariant>> v;
    for (int i = 0; i < q.fieldCount(); ++i) {
        const db::Field f = q.field(i);
        if (!f.isNull()) v.append({q.fieldName(i).toUpper(), f.AsVariant()});
    }
    return v;
}

} // namespace

QList<QPair<QString, QVariant>> PolozkaBalickuSloupce(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("select Cislo,Nazev,Popis,MJ,Sk,TypD,Druh,Cena,PCena,PCenaD from S010 where Cislo = :Cislo"));
    q.ParamByName(QStringLiteral("Cislo")).setString(QLatin1String(PolozkaBalicku));
    q.ExecQuery();
    return q.Eof() ? QList<QPair<QString, QVariant>>() : sloupceRadku(q);
}

Currency MnozstviBalicku(Currency mnoz, const QString& mj)
{
    // 250 in KSC becomes 2.5; another unit, or none, keeps 250.
    return mj.trimmed().toUpper() == QLatin1String("KSC") ? mnoz / Currency::fromInt(100) : mnoz;
}

QString OdkazBalicku(int vyrCislo) { return QStringLiteral("K ") + QString::number(vyrCislo); }

std::vector<RadekBalicku> NactiBalicekVyroby(db::Transaction& tr, int vyrCislo)
{
    // The left join keeps material whose item S010 does not have; its unit is then empty and its
    // quantity undivided. Where the summed rows differ in Zakazka, the highest one wins.
    db::Query q(tr, QStringLiteral("select A.CisloPol as Cislo, sum(A.Mnozstvi) as Mnoz, max(A.Zakazka) as Zakazka,"
                                   " max(C.Nazev) as Nazev, max(C.Popis) as Popis, max(C.MJ) as MJ, max(C.Sk) as Sk,"
                                   " max(C.Druh) as Druh, max(C.TypD) as TypD, max(C.Cena) as Cena, max(C.PCena) as PCena,"
                                   " max(C.PCenaD) as PCenaD"
                                   " from V804 A left join S010 C on C.Cislo = A.CisloPol"
                                   " where A.VyrCislo = :VyrCislo and A.DatZprac is null"
                                   " group by 1 order by 1"));
    q.ParamByName(QStringLiteral("VyrCislo")).setInteger(vyrCislo);
    q.ExecQuery();
    std::vector<RadekBalicku> v;
    while (!q.Eof()) {
        RadekBalicku r;
        // This list also carries MNOZ as summed, before the division for KSC; the quantity in the
        // line's unit is r.mnoz.
        r.sloupce = sloupceRadku(q);
        r.cislo = q.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
        r.mj = q.FieldByName(QStringLiteral("MJ")).AsString().trimmed();
        r.typD = q.FieldByName(QStringLiteral("TYPD")).AsString().trimmed();
        const db::Field m = q.FieldByName(QStringLiteral("MNOZ"));
        r.mnoz = MnozstviBalicku(m.isNull() ? Currency() : m.AsCurrency(), r.mj);
        const db::Field z = q.FieldByName(QStringLiteral("ZAKAZKA"));
        r.zakazka = z.isNull() ? 0 : z.AsInt64();
        v.push_back(std::move(r));
        q.Next();
    }
    return v;
}

} // namespace stock::pohyb
