#include "stock/polozky/precislovani.h"
#include <memory>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"

namespace stock {

namespace {

// The card columns that hold turnovers: the new card starts them at zero and
// the moved document lines bring them back through the stock triggers.
const char* const kPrcObraty[] = {"PRIJEM", "VYDEJ", "KPRIJEM", "KVYDEJ", "PNPRIJEM", "PNVYDEJ", "NPRIJEM", "NVYDEJ"};

// The stored (not computed) columns of the stock cards as this firm has them,
// so that a column added to the cards later is carried as well.
QStringList prcSloupceKaret(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("select trim(R.RDB$FIELD_NAME) as F"
                                   "  from RDB$RELATION_FIELDS R join RDB$FIELDS D on D.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                   " where R.RDB$RELATION_NAME = 'S011' and D.RDB$COMPUTED_BLR is null"
                                   " order by R.RDB$FIELD_POSITION"));
    QStringList s;
    for (q.ExecQuery(); !q.Eof(); q.Next()) s << q.field(0).AsString().trimmed().toUpper();
    return s;
}

void prcUprav(db::Transaction& tr, const QString& tabulka, const QString& sloupec, const QString& puvodni,
              const QString& nove)
{
    if (!db::tableExists(tr, tabulka) || !db::columnExists(tr, tabulka, sloupec)) return;
    db::Query q(tr, QStringLiteral("update ") + tabulka + QStringLiteral(" set ") + sloupec
                        + QStringLiteral(" = :NOVECISLO where ") + sloupec + QStringLiteral(" = :PUVCISLO"));
    q.ParamByName(QStringLiteral("NOVECISLO")).setString(nove);
    q.ParamByName(QStringLiteral("PUVCISLO")).setString(puvodni);
    q.ExecQuery();
}

// New cards under the new number: every stored column copied from the old
// card, the turnovers at zero. A card the new number has in that warehouse
// already breaks the key and raises.
void prcKopirujKarty(db::Transaction& tr, const QString& puvodni, const QString& nove)
{
    const QStringList sloupce = prcSloupceKaret(tr);
    QStringList hodnoty;
    for (const QString& s : sloupce) {
        bool obrat = false;
        for (const char* o : kPrcObraty) obrat = obrat || s == QLatin1String(o);
        if (s == QLatin1String("CISLO"))
            hodnoty << QStringLiteral(":NOVECISLO");
        else if (obrat)
            hodnoty << QStringLiteral("0");
        else
            hodnoty << s;
    }
    db::Query q(tr, QStringLiteral("insert into S011 (") + sloupce.join(QLatin1Char(',')) + QStringLiteral(") select ")
                        + hodnoty.join(QLatin1Char(',')) + QStringLiteral(" from S011 where CISLO = :PUVCISLO"));
    q.ParamByName(QStringLiteral("NOVECISLO")).setString(nove);
    q.ParamByName(QStringLiteral("PUVCISLO")).setString(puvodni);
    q.ExecQuery();
}

// The database's own queues of the cards: the pending issues to value (S005)
// and the cards to carry into the next year (S081). The moved lines and the
// new cards queued themselves under the new number as they were written, so
// the old number's pending rows go; the processed ones are history and move.
void prcFronty(db::Transaction& tr, const QString& puvodni, const QString& nove)
{
    const std::pair<const char*, const char*> fronty[] = {{"S005", "DATZPRAC is null"}, {"S081", "coalesce(ZPRAC, 0) = 0"}};
    for (const auto& [tabulka, cekajici] : fronty) {
        const QString t = QLatin1String(tabulka);
        if (!db::tableExists(tr, t)) continue;
        db::Query d(tr, QStringLiteral("delete from ") + t + QStringLiteral(" where CISLO = :PUVCISLO and ")
                            + QLatin1String(cekajici));
        d.ParamByName(QStringLiteral("PUVCISLO")).setString(puvodni);
        d.ExecQuery();
        prcUprav(tr, t, QStringLiteral("CISLO"), puvodni, nove);
    }
}

}   // namespace

const QStringList& TabulkyPrecislovani()
{
    // Document lines and their serial numbers, orders, quotes, inquiries,
    // complaints; then what hangs on the item itself: supplier data, serial
    // numbers on stock, barcodes and variants, packaging, photos, documents,
    // translations, code prices, tree nodes, parameter values, supplier prices
    // and the answers of their inquiries, returnable packaging movements and
    // the cards' price history.
    static const QStringList t{
        QStringLiteral("S022"), QStringLiteral("SA22"), QStringLiteral("S023"), QStringLiteral("S024"),
        QStringLiteral("S026"), QStringLiteral("S042"), QStringLiteral("S044"), QStringLiteral("S046"),
        QStringLiteral("S048"), QStringLiteral("S058"), QStringLiteral("S112"), QStringLiteral("S013"),
        QStringLiteral("S014"), QStringLiteral("S015"), QStringLiteral("S019"), QStringLiteral("S029"),
        QStringLiteral("S033"), QStringLiteral("S035"), QStringLiteral("S037"), QStringLiteral("S039"),
        QStringLiteral("S051"), QStringLiteral("S053"), QStringLiteral("S123"), QStringLiteral("S124"),
        QStringLiteral("S153"), QStringLiteral("S031")};
    return t;
}

void PrecislujPolozku(db::Transaction& tr, const QString& puvodni, const QString& nove)
{
    if (nove.isEmpty() || nove == puvodni) return;
    prcKopirujKarty(tr, puvodni, nove);
    // The item's own alternative rows and the rows of other items that name it;
    // the packages of other items that are this item likewise.
    prcUprav(tr, QStringLiteral("S012"), QStringLiteral("CISLO"), puvodni, nove);
    prcUprav(tr, QStringLiteral("S012"), QStringLiteral("POLOZKA"), puvodni, nove);
    prcUprav(tr, QStringLiteral("S029"), QStringLiteral("CISLONL"), puvodni, nove);
    // The item row under its new key before the lines move, so that a receipt's
    // purchase price reaches the item as the database books the line again.
    {
        db::Query q(tr, QStringLiteral("update S010 set CISLO = :NOVECISLO where CISLO = :PUVCISLO"));
        q.ParamByName(QStringLiteral("NOVECISLO")).setString(nove);
        q.ParamByName(QStringLiteral("PUVCISLO")).setString(puvodni);
        q.ExecQuery();
        if (q.RowsAffected() != 1) throw db::DbError(QStringLiteral("Položka ") + puvodni + QStringLiteral(" není v katalogu položek."));
    }
    for (const QString& t : TabulkyPrecislovani()) prcUprav(tr, t, QStringLiteral("CISLO"), puvodni, nove);
    prcFronty(tr, puvodni, nove);
    db::Query d(tr, QStringLiteral("delete from S011 where CISLO = :PUVCISLO"));
    d.ParamByName(QStringLiteral("PUVCISLO")).setString(puvodni);
    d.ExecQuery();
}

}   // namespace stock
