/*
 * Prints the dispatch book's four reports over one frame: the public functions describe the job in
 * a PrubehTisku and pass it to Tiskni with a naplnData callback that queries the database. The
 * callback fills the frame's pFIBDataSet1 with the main rows and either fills pFIBDataSet2 with
 * detail rows or closes it, so no detail of an earlier printout stays attached. It returns false
 * when the main query gives no row. Both dispatch lists go through tiskSeznamu and differ in the
 * VyberSeznamu they set, whose podminka writes the where clause and whose vaz binds its
 * parameters. The callbacks hold the frame by reference and their other inputs by value.
 */
#include "stock/rozvoz/tiskrozvozu.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "stock/tisk/ramec.h"

namespace stock::baliky {

namespace {

// Executes the query and refills `t` from it, so all parameters must be bound before the call.
void nacti(MemTable& t, db::Query& q)
{
    q.ExecQuery();
    t.Close();
    NaplnZDotazu(t, q);
}

// The output of a printout: a given file is stored without showing it.
void vystup(PrubehTisku& p, int zpus, const QString& soubor)
{
    // A given file overrides `zpus` with 44 and replaces the subject by "#" and the path. The call
    // therefore has to come after p.predmet is set, or the path would be overwritten by the plain
    // subject.
    p.zpus = soubor.isEmpty() ? zpus : 44;
    if (!soubor.isEmpty()) p.predmet = QStringLiteral("#") + soubor;
}

// `tabulka` is the alias the query gives to S254; any `uzel` other than 2 takes the IDs below 20
// 000 000.
QString filtrUzlu(int uzel, const QString& tabulka)
{
    return uzel == 2 ? QStringLiteral(" and (%1.ID > 20000000)").arg(tabulka) : QStringLiteral(" and (%1.ID < 20000000)").arg(tabulka);
}

} // namespace

namespace {

// Which parcels a dispatch list shows: a carrier's open ones, a closing's
// (with or without its carrier) or a write's range of codes.
struct VyberSeznamu {
    QString druh, zpusDopr;
    // False drops the carrier from both the condition and the binding.
    bool dopravce = true;
    QDateTime uzavreno;
    // A non-empty kodOd switches the selection to the code range, which then takes precedence over
    // `uzavreno`.
    QString kodOd, kodDo;
    int uzel = 1;
    bool rozsah() const { return !kodOd.isEmpty(); }

    // Begins with " where", so a caller may append only what follows a condition, such as an order
    // by. An open list of site 1 under alias A gives: DRUH = :DRUH and ZPUSDOPR = :ZPUSDOPR and
    // DATTISKPS is null and ID < 20000000.
    QString podminka(const QString& a) const
    {
        QString s = QStringLiteral(" where (%1.DRUH = :DRUH)").arg(a);
        if (dopravce) s += QStringLiteral(" and (%1.ZPUSDOPR = :ZPUSDOPR)").arg(a);
        // A range ignores DATTISKPS, so a batch can be listed again after its parcels were closed.
        if (rozsah()) s += QStringLiteral(" and (%1.CKOD >= :CKOD1) and (%1.CKOD <= :CKOD2)").arg(a);
        else if (uzavreno.isValid()) s += QStringLiteral(" and (%1.DATTISKPS = :DAT1)").arg(a);
        else s += QStringLiteral(" and (%1.DATTISKPS is null)").arg(a);
        return s + filtrUzlu(uzel, a);
    }
    // Has to follow the same branches as podminka: a parameter is bound exactly when its name was
    // written into the text. The list of open parcels binds no stamp, because its test is "is
    // null". A condition added to one method needs its counterpart in the other.
    void vaz(db::Query& q) const
    {
        q.ParamByName(QStringLiteral("DRUH")).setString(druh);
        if (dopravce) q.ParamByName(QStringLiteral("ZPUSDOPR")).setString(zpusDopr);
        if (rozsah()) {
            q.ParamByName(QStringLiteral("CKOD1")).setString(kodOd);
            q.ParamByName(QStringLiteral("CKOD2")).setString(kodDo);
        } else if (uzavreno.isValid()) {
            q.ParamByName(QStringLiteral("DAT1")).setDateTime(uzavreno);
        }
    }
};

void tiskSeznamu(RamecTisku& r, const VyberSeznamu& v, const QString& stamp, bool zkraceny, int zpus, const QString& soubor)
{
    // Any kind other than "B" gets the title and template of the cash-on-delivery list.
    const bool baliky = v.druh == QLatin1String("B");
    PrubehTisku p;
    p.popis = baliky ? QStringLiteral("Průvodní seznam balíků") : QStringLiteral("Seznam dobírkových balíků");
    // the cash-on-delivery list has a template of its own; the short form is one for both
    p.nazevSestavy = zkraceny ? QStringLiteral("TSKPPL01Z") : baliky ? QStringLiteral("TSKPPL01") : QStringLiteral("TSKPPL02");
    p.parametry = {p.popis, v.zpusDopr, stamp};
    p.polePartnera = QStringLiteral("NAZEVDO");
    p.prazdnyText = QStringLiteral("Nebyly nalezeny žádné balíky !");
    p.predmet = p.popis + QStringLiteral(": ") + v.zpusDopr;
    vystup(p, zpus, soubor);
    p.pocet = 1;
    p.naplnData = [&r, v, zkraceny] {
        db::Query h(r.pFIBTransaction(), QStringLiteral("select * from S254 A") + v.podminka(QStringLiteral("A"))
                                              + QStringLiteral(" order by A.CKOD"));
        v.vaz(h);
        nacti(r.pFIBDataSet1, h);
        if (r.pFIBDataSet1.IsEmpty()) return false;
        r.nastavParametr(15, QStringLiteral("Počet balíků: %1").arg(r.pFIBDataSet1.RecordCount()));
        if (!v.dopravce) r.nastavParametr(13, r.pFIBDataSet1.FieldByName(QStringLiteral("ZPUSDOPR")).AsString().trimmed());
        // The short form has no lines of parcels: the detail table is closed and its source
        // unhooked, in case a full list ran before in the same frame.
        if (zkraceny) {
            r.pFIBDataSet2.Close();
            r.DataSourceQ2 = nullptr;
            return true;
        }
        // The join to S254 lets the detail query reuse the very condition of the main one, so it
        // reads the lines of just the parcels listed. Sorting by CKOD first keeps them in the
        // order of the main rows.
        db::Query d(r.pFIBTransaction(), QStringLiteral("select B.* from S255 B join S254 A on A.CKOD = B.CKOD")
                                              + v.podminka(QStringLiteral("A")) + QStringLiteral(" order by B.CKOD, B.ID"));
        v.vaz(d);
        nacti(r.pFIBDataSet2, d);
        r.DataSourceQ2 = &r.pFIBDataSet2;
        // The field that ties the detail rows to their parcel; both queries return it.
        r.vazbaDetailu1 = QStringLiteral("CKOD");
        return true;
    };
    r.Tiskni(p);
}

} // namespace

// The carrier condition is dropped only for an empty carrier together with a valid stamp. An empty
// carrier without a stamp still compares ZPUSDOPR with the empty text.
void TiskSeznamu(RamecTisku& r, const QString& druh, const QString& zpusDopr, const QDateTime& uzavreno, int uzel,
                 bool zkraceny, int zpus, const QString& soubor)
{
    VyberSeznamu v;
    v.druh = druh;
    v.zpusDopr = zpusDopr;
    // a closing is found by its stamp alone
    v.dopravce = !zpusDopr.isEmpty() || !uzavreno.isValid();
    v.uzavreno = uzavreno;
    v.uzel = uzel;
    tiskSeznamu(r, v, uzavreno.isValid() ? uzavreno.toString(QStringLiteral("dd.MM.yyyy hh:mm")) : QString(), zkraceny, zpus, soubor);
}

// `zapsano` is merely printed; the parcels are found by their codes. `kodOd` must not be empty:
// rozsah() would then be false and, as no closing stamp is set here, the list would show the
// carrier's open parcels.
void TiskSeznamuDavky(RamecTisku& r, const QString& druh, const QString& zpusDopr, const QString& kodOd, const QString& kodDo,
                      const QDateTime& zapsano, int uzel, bool zkraceny, int zpus)
{
    VyberSeznamu v;
    v.druh = druh;
    v.zpusDopr = zpusDopr;
    v.kodOd = kodOd;
    v.kodDo = kodDo;
    v.uzel = uzel;
    tiskSeznamu(r, v, zapsano.isValid() ? zapsano.toString(QStringLiteral("dd.MM.yyyy hh:mm")) : QString(), zkraceny, zpus, {});
}

void TiskSouhrnuRozvozu(RamecTisku& r, const QString& zpusDopr, const QDateTime& datum, int zpus)
{
    PrubehTisku p;
    p.popis = QStringLiteral("Souhrn zboží k rozvozu");
    p.nazevSestavy = QStringLiteral("TSKROZ41");
    p.parametry = {p.popis, zpusDopr, datum.toString(QStringLiteral("dd.MM.yyyy hh:mm"))};
    p.polePartnera.clear();
    p.prazdnyText = QStringLiteral("Sestava je prázdná !");
    p.predmet = p.popis + QStringLiteral(": ") + zpusDopr;
    p.zpus = zpus;
    p.pocet = 1;
    p.naplnData = [&r, zpusDopr, datum] {
        // Quantities are summed per item and serial number: two parcels with 2 and 3 pieces of the
        // same pair give one row of 5. The left join keeps items without a card in S011, with
        // ZUSTSKUT 0 and an empty MJ. "order by 3" sorts by the third column, NAZEV.
        db::Query q(r.pFIBTransaction(),
                    QStringLiteral("select B.CISLO, B.EVCISLO, max(B.NAZEV) as NAZEV, max(B.POPIS) as POPIS, sum(B.MNOZ) as MNOZ,"
                                   " max(C.MJ) as MJ, max(coalesce(C.ZUSTSKUT, 0)) as ZUSTSKUT"
                                   " from S255 B join S254 A on A.CKOD = B.CKOD"
                                   " left join S011 C on (C.SKLAD = B.SKLAD) and (C.CISLO = B.CISLO)"
                                   " where (A.ZPUSDOPR = :ZPUSDOPR) and (A.DATUM = :DATUM)"
                                   " group by B.CISLO, B.EVCISLO order by 3, 1, 2"));
        q.ParamByName(QStringLiteral("ZPUSDOPR")).setString(zpusDopr);
        // Compared for equality, so it must be the full stamp stored with the parcels; the minutes
        // printed in the heading are not enough to find them.
        q.ParamByName(QStringLiteral("DATUM")).setDateTime(datum);
        nacti(r.pFIBDataSet1, q);
        r.pFIBDataSet2.Close();
        r.DataSourceQ2 = nullptr;
        return !r.pFIBDataSet1.IsEmpty();
    };
    r.Tiskni(p);
}

void TiskListuRozvozu(RamecTisku& r, int64_t rozvoz, int zpus, const QString& soubor)
{
    PrubehTisku p;
    p.popis = QStringLiteral("Rozvozový list");
    p.nazevSestavy = QStringLiteral("TSKROZ51");
    p.polePartnera.clear();
    p.prazdnyText = QStringLiteral("Rozvoz %1 nenalezen !").arg(rozvoz);
    p.predmet = p.popis + QStringLiteral(": ") + QString::number(rozvoz);
    vystup(p, zpus, soubor);
    p.pocet = 1;
    p.parametry = {p.popis, QString::number(rozvoz)};
    p.naplnData = [&r, rozvoz] {
        // the stops' codes have the route's length, so no other route falls in between
        const QString od = QString::number(rozvoz * 1000 + 1), po = QString::number(rozvoz * 1000 + 999);
        // The codes are compared as text, so the length test is needed. Route 12345 looks for
        // 12345001 to 12345999; the nine-character 123450015 lies between them as text but is kept
        // out by its length.
        db::Query q(r.pFIBTransaction(), QStringLiteral("select * from S254 where (char_length(CKOD) = :DELKA)"
                                                        " and (CKOD >= :CKOD1) and (CKOD <= :CKOD2) order by CKOD"));
        q.ParamByName(QStringLiteral("DELKA")).setInteger(od.size());
        q.ParamByName(QStringLiteral("CKOD1")).setString(od);
        q.ParamByName(QStringLiteral("CKOD2")).setString(po);
        nacti(r.pFIBDataSet1, q);
        r.pFIBDataSet2.Close();
        r.DataSourceQ2 = nullptr;
        if (r.pFIBDataSet1.IsEmpty()) return false;
        const auto pole = [&r](const char* n) { return r.pFIBDataSet1.FieldByName(QString::fromLatin1(n)).AsString(); };
        // FieldByName reads the current row, so the table is put on the first stop before the
        // heading takes its date, route, driver and vehicle from there.
        r.pFIBDataSet1.First();
        r.nastavParametr(14, r.pFIBDataSet1.FieldByName(QStringLiteral("DATUM")).AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy")));
        r.nastavParametr(15, pole("TRASA"));
        r.nastavParametr(16, pole("JMENO"));
        r.nastavParametr(17, pole("ZPUSDOPR"));
        return true;
    };
    r.Tiskni(p);
}

} // namespace stock::baliky
