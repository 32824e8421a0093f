/*
 * Carries one supplier's prices between the database and a memory table. NactiCenyDodavatele fills
 * the table, and PrepoctiCenuKc derives the crown price of its current row from a currency and
 * rate such as NactiMenuDodavatele finds. The two Ukon functions run no statement themselves: they
 * return a TUkonKnihy whose `prace` does the work once it is called with a transaction. They
 * therefore copy what they need at the call, and later changes to the table do not reach the
 * write.
 */
#include "stock/polozky/dodavatelskeceny.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"
#include "stock/karty/sluzbas12.h"

namespace stock::polozky {

namespace {

QString Pd(const char* s) { return QString::fromUtf8(s); }

const MemFieldSpec kCeny[] = {
    {"CISLO", MemFieldType::String, 15},   {"NAZEV", MemFieldType::String, 30},    {"POPIS", MemFieldType::String, 100},
    {"CENA", MemFieldType::Currency, 0},   {"CENA2", MemFieldType::Currency, 0},   {"CENAKC", MemFieldType::Currency, 0},
    {"PRUMCENA1", MemFieldType::Currency, 0}, {"ZUST", MemFieldType::Currency, 0},
};

// The largest price the window takes: what a purchase price can be, far below the column's limit.
const Currency kNejvyssiCena = Currency::fromInt(999999999);

QString castka(Currency c) { return format::currToStrF(Zaokrouhli(-2, c), format::FloatFormat::Number, 18, 2); }

} // namespace

MenaDodavatele NactiMenuDodavatele(db::Transaction& tr, int cisDod)
{
    // Crowns at rate 1 stand until something else is found, so a supplier without a row, without a
    // currency or without a positive rate still gets a rate above 0, which the write of prices
    // demands.
    MenaDodavatele m{Pd("CZK"), Currency::fromInt(1)};
    db::Query q(tr, Pd("select MENA from H031 where CISLO = :CISLO"));
    q.ParamByName(Pd("CISLO")).setInteger(cisDod);
    q.ExecQuery();
    if (!q.Eof() && !q.FieldByName(Pd("MENA")).AsString().trimmed().isEmpty())
        m.mena = q.FieldByName(Pd("MENA")).AsString().trimmed().toUpper();
    q.Close();
    if (m.mena == QLatin1String("CZK")) return m;
    // The supplier's own currency, not one rate for every foreign currency.
    for (const KurzMeny& k : NactiKurzyMen(tr))
        if (k.kod.compare(m.mena, Qt::CaseInsensitive) == 0 && k.kurz > Currency()) m.kurz = k.kurz;
    return m;
}

void NactiCenyDodavatele(db::Transaction& tr, int cisDod, const QStringList& cisla, MemTable& t)
{
    // The columns are set up on the first load; a table loaded before keeps them and loses just
    // its rows.
    if (t.fieldCount() == 0) {
        t.addFields(kCeny);
        NastavFormatyPoli(t);
        for (const char* f : {"CENA", "CENA2", "CENAKC", "PRUMCENA1"})
            t.fieldDef(t.fieldIndex(QLatin1String(f))).displayFormat = Pd("#,##0.00");
    }
    VyprazdniTabulku(t);
    // The supplier stands in the join condition, not in the where: an item he has no price for
    // still comes back, with its prices empty. In the where he would drop such items from the
    // table.
    db::Query q(tr, Pd("select A.CISLO, A.NAZEV, A.POPIS, C.CENA2, C.CENA3, A.PRUMCENA1,"
                       " (select sum(ZUST) from S011 where CISLO = A.CISLO) as ZUST"
                       " from S010 A left join S013 C on C.CISLO = A.CISLO and C.CISDOD = :CISDOD where A.CISLO = :CISLO"));
    // One run per number keeps the order of `cisla`; a number given twice gives two rows.
    for (const QString& c : cisla) {
        q.ParamByName(Pd("CISDOD")).setInteger(cisDod);
        q.ParamByName(Pd("CISLO")).setString(c);
        q.ExecQuery();
        if (!q.Eof()) {
            t.Append();
            t.FieldByName(Pd("CISLO")).setAsString(q.FieldByName(Pd("CISLO")).AsString());
            t.FieldByName(Pd("NAZEV")).setAsString(q.FieldByName(Pd("NAZEV")).AsString());
            t.FieldByName(Pd("POPIS")).setAsString(q.FieldByName(Pd("POPIS")).AsString());
            // The names cross here: CENA of the table is CENA3 of S013, while CENA2 keeps its
            // name. The write maps them back the same way, so a change on one side needs the
            // other.
            t.FieldByName(Pd("CENA")).setAsCurrency(q.FieldByName(Pd("CENA3")).AsCurrency());
            t.FieldByName(Pd("CENA2")).setAsCurrency(q.FieldByName(Pd("CENA2")).AsCurrency());
            t.FieldByName(Pd("PRUMCENA1")).setAsCurrency(q.FieldByName(Pd("PRUMCENA1")).AsCurrency());
            t.FieldByName(Pd("ZUST")).setAsCurrency(q.FieldByName(Pd("ZUST")).AsCurrency());
            t.Post();
        }
        q.Close();
    }
    t.First();
}

void PrepoctiCenuKc(MemTable& t, const QString& mena, Currency kurz)
{
    // Neither opens the row for editing nor posts it. A price of 10.55 at 25.123 makes 265.04765
    // and is stored as 265.05; a price in CZK is taken over as it is, whatever the rate.
    const Currency cena = t.FieldByName(Pd("CENA")).AsCurrency();
    t.FieldByName(Pd("CENAKC")).setAsCurrency(mena == QLatin1String("CZK") ? cena : Zaokrouhli(-2, cena * kurz));
}

QString RadekZmenyCenyDodavatele(const QString& cislo, Currency stara, Currency nova)
{
    // The number is cut or padded to 15 characters so that the prices stand under each other; a
    // price longer than 9 characters is not cut but widens the line.
    return cislo.left(15).leftJustified(15) + castka(stara).rightJustified(9) + Pd(" -> ") + castka(nova).rightJustified(9);
}

TUkonKnihy UkonZapisuCenDodavatele(const MemTable& tab, const ZapisCenDodavatele& z)
{
    struct Radek {
        QString cislo;
        Currency cena, cena2;
    };
    std::vector<Radek> radky;
    auto& t = const_cast<MemTable&>(tab);
    if (t.isActive()) {
        // A row still being edited is posted first, so the price just typed is among the rows
        // copied. The table thus changes despite the const, and its cursor moves until it is put
        // back below.
        if (t.state() != MemTable::State::Browse) t.Post();
        const int kde = t.RecNo();
        for (t.First(); !t.Eof(); t.Next())
            radky.push_back({t.FieldByName(Pd("CISLO")).AsString().trimmed(), t.FieldByName(Pd("CENA")).AsCurrency(),
                             t.FieldByName(Pd("CENA2")).AsCurrency()});
        if (kde > 0) t.setRecNo(kde);
    }
    TUkonKnihy u;
    u.rutina = Pd("TFormSDB.ZapisData");
    u.tabulkaChyby = Pd("S013");
    u.zmena = Pd("Změny");
    u.klice = z.nazevDod;
    u.popis = z.prumery ? Pd("Aktualizace průměrných cen - kurz ") + z.kurz.toString(4, QLatin1Char(',')) : QString();
    u.seznam = z.zmeny.join(QLatin1Char('\n'));
    u.zprava = Pd("Změny dodavatelských cen se nepodařilo zapsat !");
    u.prace = [radky, z](TTransakceKnihy& tr) {
        // The checks come before the first statement, so a refusal leaves nothing half written.
        // The rate is checked even when no averages are asked for, and the prices also of rows
        // passed over later.
        if (z.cisDod <= 0) throw TOdmitnutiUkonu(Pd("Není zadán dodavatel !"), false);
        if (z.kurz <= Currency()) throw TOdmitnutiUkonu(Pd("Chybně zadaný kurz !"), false);
        for (const Radek& r : radky)
            if (r.cena > kNejvyssiCena || r.cena2 > kNejvyssiCena || r.cena < Currency() || r.cena2 < Currency())
                throw TOdmitnutiUkonu(Pd("Chybná cena položky ") + r.cislo + Pd(" !"), false);
        db::Query c(tr.rok, Pd("select count(*) as POCET from S013 where (CISDOD = :CISDOD) and (CISLO = :CISLO)"));
        db::Query stav(tr.rok, Pd("select PRUMCENA1, (select sum(ZUST) from S011 where CISLO = :CISLO) as ZUST"
                                  " from S010 where CISLO = :CISLO"));
        db::Query up(tr.rok, Pd("update S013 set CENA2 = :CENA2, CENA3 = :CENA3 where (CISDOD = :CISDOD) and (CISLO = :CISLO)"));
        db::Query in(tr.rok, Pd("insert into S013 (CISDOD, CISLO, CENA2, CENA3) values (:CISDOD, :CISLO, :CENA2, :CENA3)"));
        // coalesce lets an empty CISKV count as 0; a bare comparison with null would be unknown
        // and leave such items without a new average.
        db::Query pr(tr.rok, Pd("update S010 set PRUMCENA1 = :PRUMCENA1 where CISLO = :CISLO and coalesce(CISKV, 0) <> 2"));
        for (const Radek& r : radky) {
            // One price above 0 is enough: CENA 0 with CENA2 5 is written, CENA3 becoming 0. With
            // both at 0 the row is passed over and prices stored earlier stay; removing them is
            // the work of UkonVymazuCenDodavatele.
            if (r.cena <= Currency() && r.cena2 <= Currency()) continue;
            c.ParamByName(Pd("CISDOD")).setInteger(z.cisDod);
            c.ParamByName(Pd("CISLO")).setString(r.cislo);
            c.ExecQuery();
            const bool ma = c.FieldByName(Pd("POCET")).AsInteger() > 0;
            c.Close();
            // Both statements take the same four parameters, so one block fills whichever was
            // chosen.
            db::Query& q = ma ? up : in;
            q.ParamByName(Pd("CENA2")).setCurrency(r.cena2);
            q.ParamByName(Pd("CENA3")).setCurrency(r.cena);
            q.ParamByName(Pd("CISDOD")).setInteger(z.cisDod);
            q.ParamByName(Pd("CISLO")).setString(r.cislo);
            q.ExecQuery();
            // The supplier's price is already written at this point; what is skipped is the
            // average alone.
            if (!z.prumery || r.cena.isZero() || r.cena == Currency::fromInt(1)) continue;
            stav.ParamByName(Pd("CISLO")).setString(r.cislo);
            stav.ExecQuery();
            const Currency prumer = stav.FieldByName(Pd("PRUMCENA1")).AsCurrency();
            const Currency zust = stav.FieldByName(Pd("ZUST")).AsCurrency();
            stav.Close();
            // A price of 40 at 25.10 gives 1004.00. Without stock that is written whatever the old
            // average; with stock it replaces 1100 if `sZustatkem` is set, but never 1000.
            const Currency nova = Zaokrouhli(-2, r.cena * z.kurz);
            // An item on stock takes only a lower average, and only when asked.
            if (!zust.isZero() && !(z.sZustatkem && nova < prumer)) continue;
            pr.ParamByName(Pd("PRUMCENA1")).setCurrency(nova);
            pr.ParamByName(Pd("CISLO")).setString(r.cislo);
            pr.ExecQuery();
        }
    };
    return u;
}

TUkonKnihy UkonVymazuCenDodavatele(int cisDod, const QStringList& cisla)
{
    TUkonKnihy u;
    u.rutina = Pd("TFormSDB.btnVymazClick");
    u.tabulkaChyby = Pd("S013");
    u.zmena = Pd("Vymazání dodavatelských cen");
    u.klice = QString::number(cisDod);
    u.zprava = Pd("Nepodařilo se vymazat dodavatelské ceny !");
    u.prace = [cisDod, cisla](TTransakceKnihy& t) {
        db::Query d(t.rok, Pd("delete from S013 where (CISDOD = :CISDOD) and (CISLO = :CISLO)"));
        // A number the supplier has no price for deletes nothing and is no error, so `cisla` may
        // hold such items.
        for (const QString& c : cisla) {
            d.ParamByName(Pd("CISDOD")).setInteger(cisDod);
            d.ParamByName(Pd("CISLO")).setString(c);
            d.ExecQuery();
        }
    };
    return u;
}

} // namespace stock::polozky
