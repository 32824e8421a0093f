#include "stock/polozky/sluzbaokenpolozek.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "stock/polozky/sluzbapolozek_hromadne.h"

namespace stock {

void NactiTypyOznaceni(db::Transaction& tr, MemTable& cil)
{
    db::Query q(tr, QStringLiteral("SELECT S013.TYPOZN, S013.CISLO, S010.NAZEV, S010.POPIS, S010.MJ, S010.CENA,"
                                   " (H031.NAZEV) AS NAZEVDO"
                                   "  FROM (S013 LEFT JOIN H031 ON H031.CISLO = S013.CISDOD)"
                                   " LEFT JOIN S010 ON S010.CISLO = S013.CISLO"
                                   " WHERE (S013.TYPOZN IS NOT NULL)"
                                   " ORDER BY 1,2"));
    q.ExecQuery();
    NaplnZDotazu(cil, q);
}

void NactiAlternativniPolozky(db::Transaction& tr, const QString& cislo, MemTable& cil)
{
    db::Query q(tr, QStringLiteral("select S012.CISLO, S012.POLOZKA, S012.TYP, S012.KOEF, S012.SKLAD, S012.ZpusZaok,"
                                   " S012.Nasobek, S012.CisPolS,"
                                   "       S010.NAZEV, S010.POPIS, S010.MJ"
                                   "  from S012 left join S010 on S010.CISLO = S012.POLOZKA"
                                   " where (S012.CISLO = :CISLO)"
                                   " order by S012.ID"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        try {
            cil.Append();
            KopirujVetu(cil, q);
            if (!cil.Post()) cil.Cancel();
        } catch (const MemTableError&) {   // a row the table cannot hold is not shown
            cil.Cancel();
        }
    }
}

bool HledejPolozky(db::Transaction& tr, const QString& sloupec, const QString& text, MemTable& cil)
{
    // The column is one of ours; the text goes in as a value.
    if (sloupec != QLatin1String("CISLO") && sloupec != QLatin1String("NAZEV") && sloupec != QLatin1String("POPIS"))
        return false;
    const QString op = sloupec == QLatin1String("POPIS") ? QStringLiteral("CONTAINING") : QStringLiteral("STARTING");
    db::Query q(tr, QStringLiteral("SELECT CISLO,NAZEV,POPIS,MJ,PCENA,PCENAD FROM S010") + QStringLiteral("  WHERE (UPPER(")
                        + sloupec + QStringLiteral(" COLLATE PXW_CSY) ") + op + QStringLiteral(" :HLEDANY)")
                        + QStringLiteral("  ORDER BY ") + sloupec);
    q.ParamByName(QStringLiteral("HLEDANY")).setString(text.toUpper());
    q.ExecQuery();
    NaplnZDotazu(cil, q);
    return true;
}

void NactiSkladyKVyberu(db::Transaction& tr, const QList<int>& sklady, MemTable& cil)
{
    db::Query q(tr, QStringLiteral("select Sklad, Nazev  from SC04") + (sklady.isEmpty() ? QString() : QStringLiteral(" where (1 = 1)"))
                        + PodminkaSkladu(QStringLiteral("Sklad"), sklady) + QStringLiteral(" order by Sklad"));
    SkladyParametry(sklady).nastav(q);
    q.ExecQuery();
    NaplnZDotazu(cil, q);
}

void NactiKartyPolozky(db::Transaction& tr, const QString& cislo, MemTable& cil)
{
    db::Query q(tr, QStringLiteral("select B.*  from S011 B where B.Cislo = :Cislo order by B.Sklad"));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    q.ExecQuery();
    NaplnZDotazu(cil, q);
}

void NactiCenikyDodavatelu(db::Transaction& tr, const QString& cislo, MemTable& cil)
{
    // A supplier's price shows once, named and priced in the currency of the
    // supplier's data definition (the stock-level one when there are several,
    // else the first); a supplier without a definition by the address book.
    // A database of an older version without the definitions names them by
    // the address book alone.
    const bool s125 = db::tableExists(tr, QStringLiteral("S125"));
    db::Query d(tr, s125 ? QStringLiteral("select A.*, C.MJ, coalesce(N.NazevDO, F.Nazev) as NazevDO, N.Mena"
                                          "  from S123 A left join S010 C on C.Cislo = A.Cislo"
                                          "              left join H031 F on F.Cislo = A.CisDod"
                                          "              left join S125 N on N.CisDef ="
                                          "                 (select first 1 X.CisDef from S125 X where X.CisDod = A.CisDod"
                                          "                   order by iif(X.Typ = 2, 0, 1), X.CisDef)"
                                          " where A.Cislo = :Cislo order by coalesce(N.NazevDO, F.Nazev), A.CisDod")
                         : QStringLiteral("select distinct A.*, C.MJ, N.Nazev as NazevDO"
                                          "  from S123 A left join S010 C on C.Cislo = A.Cislo"
                                          "              left join H031 N on N.Cislo = A.CisDod"
                                          " where A.Cislo = :Cislo order by N.Nazev"));
    d.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    d.ExecQuery();
    NaplnZDotazu(cil, d);
}

}   // namespace stock
