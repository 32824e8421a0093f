// The linked items of an order line.
#include "stock/objednavky/souvisejicipolozky.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace stock::objednavky {

// Turns the links of one item into order lines ready to add. SouvisejiciRadky reads the links
// within the caller's transaction and asks MnozstviSouvisejici for the quantity of each; a zero
// quantity drops the link, so the type rules also decide what gets added. The values belonging to
// the new line are written over the copied columns last.
Currency MnozstviSouvisejici(const QString& typ, Currency koef, Currency mnoz)
{
    // The division for types 2, 4, 7 and 9 relies on this: k is never zero.
    const Currency k = koef == Currency() ? Currency::fromInt(1) : koef;
    const QString t = typ.trimmed();
    if (t == QLatin1String("1") || t == QLatin1String("3") || t == QLatin1String("6") || t == QLatin1String("8")) return mnoz * k;
    // With mnoz 10 and koef 4, type 1 gives 40 and type 2 gives 2.5.
    if (t == QLatin1String("2") || t == QLatin1String("4") || t == QLatin1String("7") || t == QLatin1String("9")) return mnoz / k;
    return {};
}

QList<SouvisejiciRadek> SouvisejiciRadky(db::Transaction& tr, const QString& cislo, Currency mnoz, int sklad)
{
    db::Query q(tr, QStringLiteral("select A.*, B.Druh as DruhPol1, C.Nazev, C.Popis, C.MJ, C.Sk, C.Druh, C.Cena, C.PCena, C.PCenaD,"
                                   " C.Stat1\nfrom S012 A left join S010 B on B.Cislo = A.Cislo\n"
                                   "left join S010 C on C.Cislo = A.Polozka\n"
                                   " where (A.CISLO = :CISLO) and (A.TYP in ('1','2','3','4','6','7','8','9'))\n"
                                   " order by A.ID"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
    QList<SouvisejiciRadek> r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString typ = q.FieldByName(QStringLiteral("TYP")).AsString().trimmed();
        const Currency koef = q.FieldByName(QStringLiteral("KOEF")).isNull() ? Currency() : q.FieldByName(QStringLiteral("KOEF")).AsCurrency();
        const Currency m = MnozstviSouvisejici(typ, koef, mnoz);
        // This also catches a quotient that rounds to zero at four decimals, not just a line
        // quantity of zero.
        if (m == Currency()) continue;
        SouvisejiciRadek s;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString jmeno = q.fieldName(i).toUpper();
            // A null column leaves no key at all, so readers of `pole` must expect missing names.
            if (!q.field(i).isNull()) s.pole.insert(jmeno, q.field(i).AsVariant());
        }
        const int skladOdkazu = q.FieldByName(QStringLiteral("SKLAD")).isNull() ? 0 : q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
        // These inserts must follow the copying loop: the copied CISLO is the parent item's
        // number, and POLOZKA, the linked item, has to replace it.
        s.pole.insert(QStringLiteral("SKLAD"), skladOdkazu >= 1 ? skladOdkazu : sklad);
        s.pole.insert(QStringLiteral("CISLO"), q.FieldByName(QStringLiteral("POLOZKA")).AsString().trimmed());
        s.pole.insert(QStringLiteral("MNOZ"), QVariant::fromValue(m));
        s.pole.insert(QStringLiteral("TYPALTPOL"), typ);
        // The link's own keys are no columns of the line.
        for (const char* k : {"ID", "POLOZKA", "TYP", "KOEF", "ZPUSZAOK", "NASOBEK", "CISPOLS", "DRUHPOL1"}) s.pole.remove(QLatin1String(k));
        r << s;
    }
    return r;
}

} // namespace stock::objednavky
