/*
 * Adds up an item's open order quantities and its sales with aggregate queries in the caller's
 * transaction, and works out from such figures how much to order. The loader fills ObjV, ObjP and
 * Prod only; Zust and Min1 are the caller's to fill before KObjednani uses them.
 */
#include "documents/obchod/stavpolozky.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace stock {

namespace {

// Firebird keeps unquoted table names in upper case in RDB$RELATIONS, so `tabulka` has to be given
// in upper case.
bool tabulkaExistuje(db::Transaction& tr, const char* tabulka)
{
    db::Query q(tr, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :T"));
    q.ParamByName(QStringLiteral("T")).setString(QLatin1String(tabulka));
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

// The open quantity of an item on the orders of one direction.
Currency otevreneObjednavky(db::Transaction& tr, const char* hlavy, const char* radky, const QString& cislo)
{
    // Firebird refuses to prepare a select from a missing table, so both are looked up before the
    // query is built.
    if (!tabulkaExistuje(tr, hlavy) || !tabulkaExistuje(tr, radky)) return {};
    // Lines delivered in full or beyond are left out, so a surplus cannot offset another line: 10
    // ordered with 4 delivered and 5 ordered with 7 delivered give 6, not 4.
    db::Query q(tr, QStringLiteral("select sum(B.MnozObj - B.MnozDod) as MnozPoz"
                                   "  from %1 B join %2 A on A.EvidCis = B.EvidCis"
                                   " where (B.Cislo = :Cislo)"
                                   "   and (B.MnozObj > B.MnozDod)"
                                   "   and (A.Datum is not null) and (A.DatVyriz is null)")
                        .arg(QLatin1String(radky), QLatin1String(hlavy)));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    q.ExecQuery();
    return q.field(0).AsCurrency();
}

} // namespace

StavPolozkyObjednavek NactiStavPolozky(db::Transaction& tr, const QString& cislo, const QDate& od)
{
    StavPolozkyObjednavek s;
    s.ObjV = otevreneObjednavky(tr, "S043", "S044", cislo);
    s.ObjP = otevreneObjednavky(tr, "S041", "S042", cislo);
    db::Query q(tr, QStringLiteral("select sum(Mnoz) as MnozProd"
                                   "  from S022"
                                   " where (Cislo = :Cislo)"
                                   "   and (Datum >= :Datum)"
                                   "   and (TypDP = 'PR') and (BS = 'N')"));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    q.ParamByName(QStringLiteral("Datum")).setDate(od);
    q.ExecQuery();
    s.Prod = q.field(0).AsCurrency();
    return s;
}

Currency KObjednani(const StavPolozkyObjednavek& s)
{
    // With Min1 5, ObjP 8, ObjV 4 and Zust 3 this gives 13 - 7 = 6.
    const Currency x = s.Min1 + s.ObjP - (s.ObjV + s.Zust);
    return x < Currency() ? Currency() : x;
}

} // namespace stock
