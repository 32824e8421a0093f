/*
 * Lists what suppliers are to deliver and writes back the delivered mark of an order and the
 * confirmations of one line. The lists draw on two sources put together by "union all": order
 * lines dated by the order's head, and S049 confirmations dated by themselves. `dotazDneDV` builds
 * that union for both the deliveries of a day and their lines, so the two lists agree;
 * `SouhrnDodavek` has a union of its own. The delivery lists run in the caller's transaction,
 * while the readers of confirmations go through `VCteniFirmy`. Both writers hand their statements
 * to `ProvedUkonSluzby` as one piece of work, history row included.
 */
#include "stock/objednavkyv/dodavky.h"
#include <QDir>
#include <QMap>
#include <QVariantMap>
#include <QSet>
#include <tuple>
#include "books/provadecukonu.h"
#include "stock/sluzby/chyba.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/text/rounding.h"
#include "stock/objednavkyv/datumdodani.h"

namespace stock::objednavkyv {

namespace {

QString LD(const char* s) { return QString::fromUtf8(s); }

// An order-level delivery: the head's dates, a line with an item, no line
// confirmations unless the order is a partial one.
const char* const kBezPotvrzeniDV = " and coalesce(B.CISLO, '') <> ''"
                                    " and (coalesce(A.DRUHOBJ, '') = 'D' or not exists"
                                    " (select 1 from S049 C where C.EVIDCIS = B.EVIDCIS and C.RADEK = B.RADEK))";

// The period and the item on the delivery day `den` (an SQL expression).
QString vyberDV(const VyberDodavek& v, const QString& den)
{
    // Only the filters that are set add a condition, so the parameters in the finished text vary.
    // The names used here must match those in `navazDV`, which binds them. With just `datum1` set,
    // the text gains a single " and ... >= :DATUM1".
    QString w;
    if (v.datum1.isValid()) w += LD(" and ") + den + LD(" >= :DATUM1");
    if (v.datum2.isValid()) w += LD(" and ") + den + LD(" <= :DATUM2");
    if (!v.cislo.trimmed().isEmpty()) w += LD(" and B.CISLO = :CISLO");
    return w;
}

void navazDV(db::Query& q, const VyberDodavek& v)
{
    // The text is asked which parameters it has, so this works for whatever `vyberDV` left in. A
    // filter added there needs its line here too, otherwise its parameter stays unbound.
    if (q.hasParam(LD("DATUM1"))) q.ParamByName(LD("DATUM1")).setDate(v.datum1);
    if (q.hasParam(LD("DATUM2"))) q.ParamByName(LD("DATUM2")).setDate(v.datum2);
    if (q.hasParam(LD("CISLO"))) q.ParamByName(LD("CISLO")).setString(v.cislo.trimmed());
}

// Both halves of the union in `dotazDneDV` begin with this list, and a union matches columns by
// position, so the columns that follow it must agree in number and order as well. The route is
// read by a subselect with "first 1" rather than a join, because two H031 rows of the same name
// would otherwise double the order's lines.
const char* const kPoleDodavkyDV =
    "A.EVIDCIS, A.NAZEVDO, A.DATUM, cast(A.TERMIN as date) as TERMIN, A.DATPOTVRZ, A.DATVYRIZ, A.DODANO,"
    " A.POZNAMKAD, A.DRUHOBJ, B.RADEK, coalesce(S.VAHA, 0) as VAHA,"
    " (select first 1 F.TRASA from H031 F where F.NAZEV = A.NAZEVDO) as TRASA";

// The rows (order lines and line confirmations) delivered on :DEN, of orders
// not settled and not marked delivered before :DNES.
QString dotazDneDV(const VyberDodavek& v)
{
    // An order settled or delivered on :DNES itself still passes. DODANO holds a time of day too:
    // an order marked at 10:15 today is later than today's midnight and stays listed, and tomorrow
    // it drops out.
    const QString otevrena = LD(" where A.DATUM is not null and (A.DATVYRIZ is null or A.DATVYRIZ >= :DNES)"
                               " and (A.DODANO is null or A.DODANO >= :DNES)");
    // The first half gives order lines with MNOZ as the quantity still to come (10 ordered and 4
    // delivered give 6), the second gives S049 rows with MNOZ as the quantity confirmed. A
    // confirmation's own transport and state text win, and the order's transport or the line's
    // note stand in when they are empty. The DRUHOBJ test in the second half mirrors
    // `kBezPotvrzeniDV`: an order marked 'D' comes from the first half only, so its lines are not
    // listed twice.
    return LD("select ") + LD(kPoleDodavkyDV)
           + LD(", A.ZPUSDOPR, A.DATDODANI, (B.MNOZOBJ - B.MNOZDOD) as MNOZ, A.CASDODANI, A.ZADANIDOD, B.CISLO, B.NAZEV,"
               " B.POPIS, B.MJ, B.MNOZOBJ, B.MNOZDOD, B.POZNAMKA2"
               " from S044 B join S043 A on A.EVIDCIS = B.EVIDCIS left join S010 S on S.CISLO = B.CISLO")
           + otevrena + LD(kBezPotvrzeniDV)
           + LD(" and (A.DATDODANI = :DEN or (A.DATDODANI is null and A.DATPOTVRZ = :DEN"
               " and (select first 1 F.TRASA from H031 F where F.NAZEV = A.NAZEVDO) = 9999))")
           + vyberDV(v, LD("coalesce(A.DATDODANI, A.DATPOTVRZ)"))
           + LD(" union all select ") + LD(kPoleDodavkyDV)
           + LD(", coalesce(nullif(C.ZPUSDOPR, ''), A.ZPUSDOPR), C.DATDODANI, C.MNOZPOT, C.CASDODANI, C.ZADANIDOD, B.CISLO,"
               " B.NAZEV, B.POPIS, B.MJ, C.MNOZPOT, B.MNOZDOD, coalesce(nullif(C.STAVPOT, ''), B.POZNAMKA2)"
               " from S049 C join S044 B on B.EVIDCIS = C.EVIDCIS and B.RADEK = C.RADEK"
               " join S043 A on A.EVIDCIS = C.EVIDCIS left join S010 S on S.CISLO = B.CISLO")
           + otevrena + LD(" and coalesce(A.DRUHOBJ, '') <> 'D' and C.DATDODANI = :DEN") + vyberDV(v, LD("C.DATDODANI"));
}

void pripravDV(MemTable& t, std::initializer_list<std::tuple<const char*, MemFieldType, int>> pole)
{
    // Fields are added only to a table that has none, so a table passed in again keeps its layout.
    // A table filled by one of the loaders here therefore cannot be handed to another that needs
    // different fields. The table is emptied after opening, so rows of an earlier load do not mix
    // with the new ones.
    if (t.isActive()) t.Close();
    if (t.fieldCount() == 0)
        for (const auto& [n, typ, d] : pole) t.addField(QLatin1String(n), typ, d);
    t.Open();
    t.EmptyTable();
}

db::Query& spustDneDV(db::Query& q, const VyberDodavek& v, const QDate& den, const QDate& dnes)
{
    // Runs the query as its last step, so a parameter the caller added to the text, such as
    // EVIDCIS in `NactiRadkyDodavky`, must be bound before this call. DEN and DNES are in the text
    // of `dotazDneDV` whatever the filter, so they are set without asking.
    navazDV(q, v);
    q.ParamByName(LD("DEN")).setDate(den);
    q.ParamByName(LD("DNES")).setDate(dnes);
    q.ExecQuery();
    return q;
}

} // namespace

QString NazevDne(const QDate& d)
{
    // Qt numbers the days from 1 for Monday to 7 for Sunday, hence the index less one: Wednesday
    // is 3 and takes "Středa" at index 2. An invalid date has day 0, which would index before the
    // array, so validity is tested first.
    static const char* const dny[] = {"Pondělí", "Úterý", "Středa", "Čtvrtek", "Pátek", "Sobota", "Neděle"};
    return d.isValid() ? QString::fromUtf8(dny[d.dayOfWeek() - 1]) : QString();
}

QList<DenDodavek> SouhrnDodavek(db::Transaction& tr, const VyberDodavek& v)
{
    // The union must stay "union all". The columns are only order, supplier and day, so two lines
    // of one order due on the same day are identical rows, and a plain union would merge them and
    // lower the count of items. Unlike the list of a day, the summary takes only lines with
    // something still to come and orders with no settlement date at all.
    db::Query q(tr, LD("select A.EVIDCIS, A.NAZEVDO, coalesce(A.DATDODANI, A.DATPOTVRZ) as DEN"
                      " from S044 B join S043 A on A.EVIDCIS = B.EVIDCIS"
                      " where A.DATUM is not null and A.DATVYRIZ is null"
                      " and (A.DATPOTVRZ is not null or A.DATDODANI is not null) and B.MNOZOBJ > B.MNOZDOD")
                        + LD(kBezPotvrzeniDV) + vyberDV(v, LD("coalesce(A.DATDODANI, A.DATPOTVRZ)"))
                        + LD(" union all select A.EVIDCIS, A.NAZEVDO, C.DATDODANI"
                            " from S049 C join S044 B on B.EVIDCIS = C.EVIDCIS and B.RADEK = C.RADEK"
                            " join S043 A on A.EVIDCIS = C.EVIDCIS"
                            " where A.DATUM is not null and A.DATVYRIZ is null and C.DATDODANI is not null"
                            " and coalesce(A.DRUHOBJ, '') <> 'D' and B.MNOZOBJ > B.MNOZDOD and coalesce(B.CISLO, '') <> ''")
                        + vyberDV(v, LD("C.DATDODANI")));
    navazDV(q, v);
    q.ExecQuery();
    // Orders and suppliers are counted once per day through the sets, items once per row. Order
    // 501 with three lines and order 502 with one, both of the same supplier and day, give 2
    // orders, 4 items and 1 supplier.
    struct Den {
        QSet<int64_t> obj;
        QSet<QString> dod;
        int pol = 0;
    };
    // The map is sorted by its key, which is what puts the result in the order of the days; the
    // query itself has no "order by".
    QMap<QDate, Den> dny;
    for (; !q.Eof(); q.Next()) {
        const QDate d = q.FieldByName(LD("DEN")).AsDate();
        if (!d.isValid()) continue;
        Den& x = dny[d];
        x.obj.insert(q.FieldByName(LD("EVIDCIS")).AsInt64());
        x.dod.insert(q.FieldByName(LD("NAZEVDO")).AsString().trimmed());
        ++x.pol;
    }
    QList<DenDodavek> r;
    for (auto it = dny.cbegin(); it != dny.cend(); ++it)
        r.push_back({it.key(), int(it->obj.size()), it->pol, int(it->dod.size()), NazevDne(it.key())});
    return r;
}

void NactiDodavkyDne(db::Transaction& tr, const VyberDodavek& v, const QDate& den, const QDate& dnes, MemTable& cil)
{
    using T = MemFieldType;
    // DATUMX and TL have no column in the query: the first takes the day asked for, the second the
    // mark of a transport document.
    pripravDV(cil, {{"EVIDCIS", T::LargeInt, 0},  {"ZPUSDOPR", T::String, 20},  {"NAZEVDO", T::String, 40},
                    {"DATUM", T::Date, 0},        {"TERMIN", T::Date, 0},       {"DATPOTVRZ", T::Date, 0},
                    {"DATDODANI", T::Date, 0},    {"DATVYRIZ", T::Date, 0},     {"POCETPOL", T::Integer, 0},
                    {"VAHACELK", T::Currency, 0}, {"TRASA", T::Integer, 0},     {"ID_DODAVKY", T::String, 20},
                    {"CASDODANI", T::String, 10}, {"DODANO", T::DateTime, 0},   {"ZADANIDOD", T::Integer, 0},
                    {"POZNAMKAD", T::String, 250}, {"DRUHOBJ", T::String, 1},   {"DATUMX", T::Date, 0},
                    {"RADEK", T::Integer, 0},     {"TL", T::String, 2}});
    db::Query q(tr, dotazDneDV(v));
    spustDneDV(q, v, den, dnes);
    // One group per order and transport, in the order of supplier, transport
    // and order; each line's weight rounded to hundredths.
    struct Skupina {
        // Values of the order keyed by the field names of `cil`, so that they can be copied over
        // by name when the rows are written.
        QVariantMap hodnoty;
        int pocet = 0, radek = 0;
        Currency vaha;
    };
    using Klic = std::tuple<QString, QString, int64_t>;
    // The sorted key gives the order of the output rows, so its parts must stay in the sequence
    // supplier, transport, order number. An order whose confirmations for the day name two
    // transports makes two groups and so two rows.
    QMap<Klic, Skupina> skupiny;
    for (; !q.Eof(); q.Next()) {
        const auto f = [&q](const char* p) { return q.FieldByName(QLatin1String(p)); };
        const int64_t cislo = f("EVIDCIS").AsInt64();
        const QString doprava = f("ZPUSDOPR").AsString().trimmed();
        // A key met for the first time gets an empty group here, and its `pocet` of 0 tells the
        // next test to fill in the head values.
        Skupina& g = skupiny[Klic{f("NAZEVDO").AsString().trimmed(), doprava, cislo}];
        // Head values come from the group's first row only, so for confirmations CASDODANI and
        // ZADANIDOD are those of that row. Null values are left out of the map, and their fields
        // in `cil` are then not set at all.
        if (g.pocet == 0) {
            for (const char* p : {"EVIDCIS", "NAZEVDO", "DATUM", "TERMIN", "DATPOTVRZ", "DATDODANI", "DATVYRIZ", "TRASA",
                                  "CASDODANI", "DODANO", "ZADANIDOD", "POZNAMKAD", "DRUHOBJ"})
                if (!f(p).isNull()) g.hodnoty.insert(QLatin1String(p), f(p).AsVariant());
            g.hodnoty.insert(LD("ZPUSDOPR"), doprava);
            // A delivery goes by its transport text, or by the order number when there is none:
            // order 1204 without a transport gets "1204". Several orders with the same transport
            // therefore share one ID_DODAVKY, and it is no unique key of the rows.
            g.hodnoty.insert(LD("ID_DODAVKY"), doprava.isEmpty() ? QString::number(cislo) : doprava);
        }
        ++g.pocet;
        // RADEK of the output is the highest line number in the group, not a count; the count is
        // in POCETPOL.
        g.radek = qMax(g.radek, f("RADEK").AsInteger());
        // Rounding comes before adding, so the total equals the sum of the rounded lines: three
        // lines of 0.004 give 0.00, not 0.01.
        g.vaha += Zaokrouhli(-2, f("MNOZ").AsCurrency() * f("VAHA").AsCurrency());
    }
    // "**" where the order has a transport document attached.
    db::Query tl(tr, LD("select count(*) from S038 where EVIDCIS = :EVIDCIS and KOD starting with 'Transport'"));
    // One statement serves all the groups and is closed after each reading before it runs again.
    // The count is by order, so an order split between two transports gets the mark on both of its
    // rows.
    for (const Skupina& g : skupiny) {
        tl.ParamByName(LD("EVIDCIS")).setInt64(g.hodnoty.value(LD("EVIDCIS")).toLongLong());
        tl.ExecQuery();
        const bool maTL = tl.field(0).AsInteger() > 0;
        tl.Close();
        cil.Append();
        if (maTL) cil.FieldByName(LD("TL")).setAsString(LD("**"));
        // Each key in `hodnoty` must be a field defined in `pripravDV` above; a column added to
        // the list of head values needs its field there.
        for (auto it = g.hodnoty.cbegin(); it != g.hodnoty.cend(); ++it) cil.FieldByName(it.key()).setValue(it.value());
        cil.FieldByName(LD("POCETPOL")).setValue(g.pocet);
        cil.FieldByName(LD("RADEK")).setValue(g.radek);
        cil.FieldByName(LD("VAHACELK")).setAsCurrency(g.vaha);
        // The day asked for is stored beside DATDODANI because DATDODANI is null for an order that
        // got here by its confirmation date.
        cil.FieldByName(LD("DATUMX")).setValue(den);
        cil.Post();
    }
    cil.First();
}

void NactiRadkyDodavky(db::Transaction& tr, const VyberDodavek& v, int64_t evidCis, const QDate& den, const QDate& dnes,
                       MemTable& cil)
{
    using T = MemFieldType;
    pripravDV(cil, {{"EVIDCIS", T::LargeInt, 0}, {"RADEK", T::Integer, 0},   {"CISLO", T::String, 30},
                    {"NAZEV", T::String, 30},    {"POPIS", T::String, 100},  {"MJ", T::String, 3},
                    {"MNOZOBJ", T::Currency, 0}, {"MNOZDOD", T::Currency, 0}, {"MNOZPOZ", T::Currency, 0},
                    {"POZNAMKA2", T::String, 250}, {"VAHA", T::Currency, 0}});
    // The union is wrapped as a derived table so that the order filter and the sorting apply to
    // both halves. Transport is not part of the filter: an order split between two transports on
    // the day gives the lines of both.
    db::Query q(tr, LD("select * from (") + dotazDneDV(v) + LD(") X where X.EVIDCIS = :EVIDCIS order by X.NAZEV, X.POPIS"));
    q.ParamByName(LD("EVIDCIS")).setInt64(evidCis);
    spustDneDV(q, v, den, dnes);
    for (; !q.Eof(); q.Next()) {
        cil.Append();
        for (const char* p : {"EVIDCIS", "RADEK", "CISLO", "NAZEV", "POPIS", "MJ", "MNOZOBJ", "MNOZDOD", "POZNAMKA2", "VAHA"}) {
            const db::Field f = q.FieldByName(QLatin1String(p));
            if (!f.isNull()) cil.FieldByName(QLatin1String(p)).setValue(f.AsVariant());
        }
        // For a confirmation MNOZOBJ also holds the confirmed quantity, because the second half of
        // the union selects MNOZPOT in its place. A line of 100 with 40 confirmed for the day
        // shows 40 in both fields.
        cil.FieldByName(LD("MNOZPOZ")).setAsCurrency(q.FieldByName(LD("MNOZ")).AsCurrency());
        cil.Post();
    }
    cil.First();
}

void NactiTransportniListy(db::Transaction& tr, int64_t evidCis, MemTable& cil)
{
    using T = MemFieldType;
    pripravDV(cil, {{"EVIDCIS", T::LargeInt, 0}, {"DOKID", T::Integer, 0},     {"KOD", T::String, 40},
                    {"NAZEVDOK", T::String, 100}, {"POPISDOK", T::String, 100}, {"CESTADOK", T::String, 300},
                    {"DATZAPIS", T::DateTime, 0}, {"UZIVATEL", T::String, 30}});
    // The left joins keep an attachment listed even when its H017 document or H011 user has no
    // row; the name, path or user is then null and stays unset in `cil`.
    db::Query q(tr, LD("select L.EVIDCIS, L.DOKID, L.KOD, D.NAZEVDOK, D.POPISDOK, D.CESTADOK, L.DATZAPIS, U.UZIVATEL"
                      " from S038 L left join H017 D on D.ID = L.DOKID left join H011 U on U.CU = L.CU"
                      " where L.EVIDCIS = :EVIDCIS and L.KOD starting with 'Transport' order by L.DATZAPIS, L.DOKID"));
    q.ParamByName(LD("EVIDCIS")).setInt64(evidCis);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        cil.Append();
        for (const char* p : {"EVIDCIS", "DOKID", "KOD", "NAZEVDOK", "POPISDOK", "CESTADOK", "DATZAPIS", "UZIVATEL"}) {
            const db::Field f = q.FieldByName(QLatin1String(p));
            if (!f.isNull()) cil.FieldByName(QLatin1String(p)).setValue(f.AsVariant());
        }
        cil.Post();
    }
    cil.First();
}

QString SouborTransportnihoListu(db::Transaction& tr, int64_t evidCis, int64_t dokId, const QString& slozka)
{
    // The order number stays in the condition even when a document is named, so a `dokId` attached
    // to another order finds nothing. Sorting from the newest makes "first 1" pick the latest
    // document when none is named.
    db::Query q(tr, LD("select first 1 L.DOKID, D.NAZEVDOK from S038 L left join H017 D on D.ID = L.DOKID"
                      " where L.EVIDCIS = :EVIDCIS and L.KOD starting with 'Transport'")
                        + (dokId > 0 ? LD(" and L.DOKID = :DOKID") : QString())
                        + LD(" order by L.DATZAPIS desc, L.DOKID desc"));
    q.ParamByName(LD("EVIDCIS")).setInt64(evidCis);
    // The parameter exists only under the same condition that put it in the text; the two tests
    // must stay alike.
    if (dokId > 0) q.ParamByName(LD("DOKID")).setInt64(dokId);
    q.ExecQuery();
    if (q.Eof()) return {};
    // The stored copy's name: "dok_" + number + the extension of the file attached.
    const QString nazev = q.FieldByName(LD("NAZEVDOK")).AsString().trimmed();
    // The last dot counts, and one at the very start does not: document 318 attached as
    // "list.2.pdf" gives "dok_318.pdf", while ".pdf" or a name without a dot gives "dok_318". Only
    // the name is put together here; whether the file exists is not checked.
    const int tecka = nazev.lastIndexOf(QLatin1Char('.'));
    const QString pripona = tecka > 0 ? nazev.mid(tecka) : QString();
    const QString jmeno = LD("dok_") + QString::number(q.FieldByName(LD("DOKID")).AsInt64()) + pripona;
    return slozka.isEmpty() ? jmeno : QDir(slozka).filePath(jmeno);
}

bool NastavDodano(int64_t evidCis, const QString& dodavatel, bool dodanoUz, TDotazyUkonu& dotazy, const QDateTime& ted)
{
    if (!DataModule1 || evidCis <= 0) return false;
    // `dodanoUz` is what the caller knows of the order and changes only the question. The update
    // below is the same either way and overwrites an earlier time of delivery.
    const QString otazka = dodanoUz ? LD("Objednávka již byla dodána !\rProvést opravu informace o dodání ?")
                                    : QStringLiteral("Opravdu nastavit dodání u objednávky č.") + QString::number(evidCis)
                                          + LD("\r") + QStringLiteral("dodavatele: ") + dodavatel + LD(" ?");
    if (!dotazy.Otazka(otazka, false)) return false;
    TUkonKnihy w;
    w.rutina = QStringLiteral("TFormSGB.btnDodanoClick");
    w.zprava = QStringLiteral("Informace o dodání objednávky se nepodařila zapsat !");
    w.tabulkaChyby = QStringLiteral("S043");
    const QString klic = QString::number(evidCis);
    w.kliceChyby = [klic] { return klic; };
    // Read before the work is set up: "[=]" copies local variables only, so `TH002.CU` used inside
    // the lambda would be read when the work runs.
    const int cu = TH002.CU;
    w.prace = [=](TTransakceKnihy& t) {
        // The full date and time go in, and `dotazDneDV` compares them with the day to decide how
        // long the order stays listed.
        db::Query u(t.rok, LD("update S043 set Dodano = :Dodano where EvidCis = :EvidCis"));
        u.ParamByName(LD("Dodano")).setDateTime(ted);
        u.ParamByName(LD("EvidCis")).setInt64(evidCis);
        t.Proved(u);
        db::Query h(t.rok, LD("insert into S074 (EvidCis,TEXT,CU) values (:EvidCis,:TEXT,:CU)"));
        h.ParamByName(LD("EvidCis")).setInt64(evidCis);
        h.ParamByName(LD("TEXT")).setString(QStringLiteral("Zapsána informace o dodání objednávky"));
        h.ParamByName(LD("CU")).setInteger(cu);
        t.Proved(h);
    };
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, w, QStringLiteral("S043"), klic);
    // The notice is given only when the result carries a text; a failure without one ends in false
    // alone.
    if (!v.hotovo() && !v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
    return v.hotovo();
}

RadekPotvrzeni NactiRadekPotvrzeni(int64_t evidCis, int radek)
{
    // A line that is not found returns the default record with `je` false, so the caller must test
    // `je` before using the rest. A null quantity is read as zero.
    return VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, LD("select B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.MNOZOBJ, cast(A.TERMIN as date) as TERMIN"
                          " from S044 B join S043 A on A.EVIDCIS = B.EVIDCIS where B.EVIDCIS = :E and B.RADEK = :R"));
        q.ParamByName(LD("E")).setInt64(evidCis);
        q.ParamByName(LD("R")).setInteger(radek);
        q.ExecQuery();
        RadekPotvrzeni x;
        if (q.Eof()) return x;
        x.je = true;
        x.cislo = q.FieldByName(LD("CISLO")).AsString().trimmed();
        x.nazev = q.FieldByName(LD("NAZEV")).AsString().trimmed();
        x.popis = q.FieldByName(LD("POPIS")).AsString().trimmed();
        x.mj = q.FieldByName(LD("MJ")).AsString().trimmed();
        x.mnozObj = q.FieldByName(LD("MNOZOBJ")).isNull() ? Currency() : q.FieldByName(LD("MNOZOBJ")).AsCurrency();
        x.termin = q.FieldByName(LD("TERMIN")).AsDate();
        return x;
    });
}

QList<PotvrzeniRadku> NactiPotvrzeniRadku(int64_t evidCis, int radek)
{
    return VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, LD("select * from S049 where EvidCis = :EvidCis and Radek = :Radek order by DatPotvrz, DatDodani"));
        q.ParamByName(LD("EvidCis")).setInt64(evidCis);
        q.ParamByName(LD("Radek")).setInteger(radek);
        q.ExecQuery();
        QList<PotvrzeniRadku> r;
        for (; !q.Eof(); q.Next()) {
            const auto f = [&q](const char* p) { return q.FieldByName(QLatin1String(p)); };
            PotvrzeniRadku p;
            p.datDodani = f("DATDODANI").AsDate();
            // The date as read is kept beside the one the user may change, and
            // `ZapisPotvrzeniRadku` compares the two. A row the caller adds itself has no earlier
            // date, so a date set on it counts as changed.
            p.datDodaniPuv = p.datDodani;
            p.mnozPot = f("MNOZPOT").isNull() ? Currency() : f("MNOZPOT").AsCurrency();
            p.cenaPot = f("CENAPOT").isNull() ? Currency() : f("CENAPOT").AsCurrency();
            p.zpusDopr = f("ZPUSDOPR").AsString().trimmed();
            p.stavPot = f("STAVPOT").AsString().trimmed();
            p.casDodani = f("CASDODANI").AsString().trimmed();
            p.zadaniDod = f("ZADANIDOD").isNull() ? 0 : f("ZADANIDOD").AsInteger();
            r << p;
        }
        return r;
    });
}

bool ZapisPotvrzeniRadku(int64_t evidCis, int radek, const QString& cislo, const QList<PotvrzeniRadku>& radky,
                         TDotazyUkonu& dotazy)
{
    if (!DataModule1 || evidCis <= 0) return false;
    // All the times are checked before the work starts, so one wrong time leaves the line's stored
    // confirmations as they were.
    for (const PotvrzeniRadku& p : radky)
        if (!PlatnyCasDodani(p.casDodani)) {
            dotazy.Oznameni(QStringLiteral("Zadaný čas \"") + p.casDodani + QStringLiteral("\" není platný čas !"));
            return false;
        }
    TUkonKnihy w;
    w.rutina = QStringLiteral("TFormS32.mnuTab2_21Click");
    w.zprava = QStringLiteral("Nemohu načíst položky opravované objednávky !");
    w.tabulkaChyby = QStringLiteral("S043");
    const QString klic = QString::number(evidCis);
    w.kliceChyby = [klic] { return klic; };
    const int cu = TH002.CU;
    w.prace = [=](TTransakceKnihy& t) {
        // The line's rows are replaced as a whole, so `radky` must hold the unchanged ones too. An
        // empty list leaves the line without confirmations, and the lists then date it by the
        // order's head again.
        db::Query d(t.rok, LD("delete from S049 where EvidCis = :EvidCis and Radek = :Radek"));
        d.ParamByName(LD("EvidCis")).setInt64(evidCis);
        d.ParamByName(LD("Radek")).setInteger(radek);
        t.Proved(d);
        // Both inserts are built once and reused for every row, so each pass must set every
        // parameter. That is why a missing delivery date is set to null explicitly: otherwise the
        // row could go in with the date of the row before.
        db::Query i(t.rok, LD("insert into S049 (EVIDCIS,RADEK,CISLO,DATDODANI,CasDodani,MNOZPOT,CENAPOT,ZPUSDOPR,STAVPOT,ZadaniDod)"
                             " values (:EVIDCIS,:RADEK,:CISLO,:DATDODANI,:CasDodani,:MNOZPOT,:CENAPOT,:ZPUSDOPR,:STAVPOT,:ZadaniDod)"));
        db::Query z(t.rok, LD("insert into HP21 (Tabulka,TypZM,IDkod1,IDkod2) values (:Tabulka,:TypZM,:IDkod1,:IDkod2)"));
        for (const PotvrzeniRadku& p : radky) {
            i.ParamByName(LD("EVIDCIS")).setInt64(evidCis);
            i.ParamByName(LD("RADEK")).setInteger(radek);
            // Texts are cut to a fixed length before binding, here and below; a longer one loses
            // its end without a notice.
            i.ParamByName(LD("CISLO")).setString(cislo.left(15));
            if (p.datDodani.isValid()) i.ParamByName(LD("DATDODANI")).setDate(p.datDodani);
            else i.ParamByName(LD("DATDODANI")).setNull();
            i.ParamByName(LD("CasDodani")).setString(p.casDodani.left(10));
            i.ParamByName(LD("MNOZPOT")).setCurrency(p.mnozPot);
            i.ParamByName(LD("CENAPOT")).setCurrency(p.cenaPot);
            i.ParamByName(LD("ZPUSDOPR")).setString(p.zpusDopr.left(20));
            i.ParamByName(LD("STAVPOT")).setString(p.stavPot.left(50));
            i.ParamByName(LD("ZadaniDod")).setInteger(p.zadaniDod);
            t.Proved(i);
            // A row moved from 12 to 15 March queues one change carrying the new date, a row left
            // on 12 March queues none. A date that was cleared queues none either, and neither
            // does a row dropped from the list.
            if (!p.datDodani.isValid() || p.datDodani == p.datDodaniPuv) continue;
            z.ParamByName(LD("Tabulka")).setString(LD("S049"));
            z.ParamByName(LD("TypZM")).setString(LD("I"));
            z.ParamByName(LD("IDkod1")).setString(QString::number(evidCis));
            z.ParamByName(LD("IDkod2")).setString(p.datDodani.toString(LD("dd.MM.yyyy")));
            t.Proved(z);
        }
        // The mark is cleared even when no date changed. An order marked delivered on an earlier
        // day is left out by `dotazDneDV`, so clearing the mark lets its new confirmations show up
        // in the list of a day.
        db::Query u(t.rok, LD("update S043 set Dodano = null where EvidCis = :EvidCis"));
        u.ParamByName(LD("EvidCis")).setInt64(evidCis);
        t.Proved(u);
        db::Query h(t.rok, LD("insert into S074 (EvidCis,TEXT,CU) values (:EvidCis,:TEXT,:CU)"));
        h.ParamByName(LD("EvidCis")).setInt64(evidCis);
        h.ParamByName(LD("TEXT")).setString(QStringLiteral("Zápis potvrzení objednávky - položka ") + cislo + LD(", řádek ")
                                           + QString::number(radek));
        h.ParamByName(LD("CU")).setInteger(cu);
        t.Proved(h);
    };
    // The delete, the inserts, the cleared mark and the history row form one piece of work, so a
    // failure after the delete does not leave the line stripped of its confirmations.
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, w, QStringLiteral("S043"), klic);
    if (!v.hotovo() && !v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
    return v.hotovo();
}

} // namespace stock::objednavkyv
