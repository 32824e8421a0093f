/*
 * Moves item parameters, their values and the items linked to them between the database and
 * in-memory tables. Each read first defines the fields of its target, then runs a select whose
 * rows are copied over by field name. The writes walk the memory rows and use the ID to choose
 * between update and insert, inside the yearly database transaction handed in. Deletions are only
 * described here: the functions return an operation object, and its work runs when the caller
 * executes it.
 */
#include "stock/polozky/parametrypolozek.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "stock/polozky/carkodypolozek.h"

namespace stock::polozky {

namespace {

QString Pp(const char* s) { return QString::fromUtf8(s); }

const MemFieldSpec kS151[] = {{"ID", MemFieldType::LargeInt, 0},
                              {"PARAMETR", MemFieldType::String, 50},
                              {"MJ", MemFieldType::String, 10},
                              {"POR", MemFieldType::Integer, 0}};
const MemFieldSpec kS152[] = {
    {"ID", MemFieldType::LargeInt, 0}, {"PARAM_ID", MemFieldType::LargeInt, 0}, {"HODNOTA", MemFieldType::String, 100}};
// The copy from the query looks up each of these names in the result, so a field added here must
// also be added to the select list in NactiPolozkyParametru. The order of the two lists may
// differ.
const MemFieldSpec kPolozky[] = {
    {"CISLO", MemFieldType::String, 15},     {"NAZEV", MemFieldType::String, 30},  {"POPIS", MemFieldType::String, 100},
    {"MJ", MemFieldType::String, 3},         {"PCENA", MemFieldType::Currency, 0}, {"PCENAD", MemFieldType::Currency, 0},
    {"DRUH", MemFieldType::String, 1},       {"SK", MemFieldType::String, 3},      {"JK", MemFieldType::String, 20},
    {"CARKOD", MemFieldType::String, 20},    {"STAT1", MemFieldType::String, 5},   {"STAT2", MemFieldType::String, 5},
    {"STAT3", MemFieldType::String, 5},      {"POZNAMKA1", MemFieldType::String, 100},
};

// Can be called again on the same table: fields and formats are set up only the first time, while
// the rows are emptied on every call.
void definujPar(MemTable& t, std::span<const MemFieldSpec> pole)
{
    if (t.fieldCount() == 0) {
        t.addFields(pole);
        NastavFormatyPoli(t);
    }
    VyprazdniTabulku(t);
}

// The rows of the query into `t` with the fields `t` has (the others dropped).
void naplnPar(MemTable& t, db::Query& q)
{
    VyprazdniTabulku(t);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        t.Append();
        // The table's fields drive the loop, not the query's columns, so the table must already
        // have its fields defined and the query must return a column for each of them.
        for (int f = 0; f < t.fieldCount(); ++f) {
            const QString n = t.fieldDef(f).name;
            const auto& v = q.FieldByName(n);
            switch (t.fieldDef(f).type) {
            case MemFieldType::LargeInt:
            case MemFieldType::Integer: t.FieldByName(n).setAsInteger(v.AsInt64()); break;
            case MemFieldType::Currency: t.FieldByName(n).setAsCurrency(v.AsCurrency()); break;
            default: t.FieldByName(n).setAsString(v.AsString()); break;
            }
        }
        t.Post();
    }
    // The cursor ends on the first row, so a grid or caller starts at the top and not at the last
    // row appended.
    t.First();
}

template <class F>
void kazdyRadekPar(const MemTable& tab, F&& f)
{
    // The rows stay the same for the caller, but walking them moves the cursor, which a const
    // table does not allow.
    auto& t = const_cast<MemTable&>(tab);
    if (!t.isActive()) return;
    // A row still being typed is posted first, so its values take part in the walk and moving the
    // cursor does not meet an open edit.
    if (t.state() != MemTable::State::Browse) t.Post();
    const int kde = t.RecNo();
    for (t.First(); !t.Eof(); t.Next()) f(t);
    // Puts the cursor back where the user had it; a record number of 0 means there is no row to
    // return to.
    if (kde > 0) t.setRecNo(kde);
}

// The statement must name its single parameter :ID and be a plain count(*), which yields one row
// even when nothing matches, so the field is read without testing for the end.
int pocetPar(db::Transaction& tr, const QString& sql, int64_t id)
{
    db::Query q(tr, sql);
    q.ParamByName(Pp("ID")).setInt64(id);
    q.ExecQuery();
    return q.field(0).AsInteger();
}

} // namespace

void DefinujS151(MemTable& t) { definujPar(t, kS151); }
void DefinujS152(MemTable& t) { definujPar(t, kS152); }
void DefinujPolozkyParametru(MemTable& t)
{
    definujPar(t, kPolozky);
    // Unlike the formats, the captions are set on every call, also when the fields already exist.
    NastavTitulkyPolozek(t);
}

void NactiS151(db::Transaction& tr, MemTable& t)
{
    DefinujS151(t);
    db::Query q(tr, Pp("select ID, PARAMETR, MJ, POR from S151 order by POR, ID"));
    naplnPar(t, q);
}

void NactiS152(db::Transaction& tr, int64_t parametr, MemTable& t)
{
    DefinujS152(t);
    db::Query q(tr, Pp("select ID, PARAM_ID, HODNOTA from S152 where PARAM_ID = :P order by HODNOTA"));
    q.ParamByName(Pp("P")).setInt64(parametr);
    naplnPar(t, q);
}

void NactiPolozkyParametru(db::Transaction& tr, int zpusob, int64_t id, const QStringList& oznacene, MemTable& t)
{
    DefinujPolozkyParametru(t);
    const QString sloupce = Pp("select A.CISLO, A.NAZEV, A.POPIS, A.MJ, A.PCENA, A.PCENAD, A.DRUH, A.SK, A.JK, A.CARKOD,"
                              " A.STAT1, A.STAT2, A.STAT3, A.POZNAMKA1 from S010 A");
    const QString poradi = Pp(" order by A.NAZEV, A.POPIS");
    if (zpusob == 2) {
        // The marked items, each read by its number.
        QStringList cisla = oznacene;
        // An item marked twice would otherwise be read and appended twice.
        cisla.removeDuplicates();
        db::Query q(tr, sloupce + Pp(" where A.CISLO = :CISLO"));
        MemTable nalezene(QStringLiteral("Nalezene"));
        DefinujPolozkyParametru(nalezene);
        for (const QString& c : cisla) {
            q.ParamByName(Pp("CISLO")).setString(c);
            // naplnPar empties its target before filling it, so each item goes through a table of
            // its own; reading straight into `t` would keep only the last item.
            MemTable jedna(QStringLiteral("Jedna"));
            DefinujPolozkyParametru(jedna);
            naplnPar(jedna, q);
            // The same statement is executed again with the next number, so its result is closed
            // first.
            q.Close();
            // A marked number with no matching item is passed over without a message.
            if (jedna.RecordCount() == 0) continue;
            t.Append();
            for (int f = 0; f < t.fieldCount(); ++f) {
                const QString n = t.fieldDef(f).name;
                if (t.fieldDef(f).type == MemFieldType::Currency) t.FieldByName(n).setAsCurrency(jedna.FieldByName(n).AsCurrency());
                else t.FieldByName(n).setAsString(jedna.FieldByName(n).AsString());
            }
            t.Post();
        }
        // The rows were appended in the order of the marks, so the index supplies the order that
        // the other two ways get from the SQL.
        t.setIndexFieldNames(Pp("NAZEV;POPIS"));
        t.First();
        return;
    }
    // Any value other than 0 and 2 is treated as 1. The links are tested with IN and not joined,
    // so an item linked to two values of the same parameter still appears once.
    const QString kde = zpusob == 0
                            ? Pp(" where A.CISLO in (select L.CISLO from S153 L join S152 H on H.ID = L.HODNOTA_ID where H.PARAM_ID = :ID)")
                            : Pp(" where A.CISLO in (select L.CISLO from S153 L where L.HODNOTA_ID = :ID)");
    db::Query q(tr, sloupce + kde + poradi);
    q.ParamByName(Pp("ID")).setInt64(id);
    naplnPar(t, q);
}

// Rows missing from the memory table are not deleted in the database. The insert names no ID and
// the memory row keeps its 0, so the table has to be loaded again before another write, or the
// same new rows would be inserted twice.
void ZapisS151(TTransakceKnihy& t, const MemTable& s151)
{
    db::Query u(t.rok, Pp("update S151 set PARAMETR = :PARAMETR, MJ = :MJ, POR = :POR where ID = :ID"));
    db::Query i(t.rok, Pp("insert into S151 (PARAMETR, MJ, POR) values (:PARAMETR, :MJ, :POR)"));
    kazdyRadekPar(s151, [&](const MemTable& r) {
        const int64_t id = r.FieldByName(Pp("ID")).AsInteger();
        const QString nazev = r.FieldByName(Pp("PARAMETR")).AsString().trimmed();
        // Only new rows are skipped: ID 0 with a name of spaces is ignored, while ID 7 with a
        // cleared name is still updated.
        if (id == 0 && nazev.isEmpty()) return;   // an empty new row is no parameter
        db::Query& q = id ? u : i;
        q.ParamByName(Pp("PARAMETR")).setString(nazev);
        q.ParamByName(Pp("MJ")).setString(r.FieldByName(Pp("MJ")).AsString().trimmed());
        q.ParamByName(Pp("POR")).setInteger(int(r.FieldByName(Pp("POR")).AsInteger()));
        if (id) q.ParamByName(Pp("ID")).setInt64(id);
        q.ExecQuery();
    });
}

void ZapisS152(TTransakceKnihy& t, int64_t parametr, const MemTable& s152)
{
    // New values take their PARAM_ID from `parametr`, so a parameter not yet stored is refused
    // before any row is written.
    if (parametr == 0) throw TOdmitnutiUkonu(Pp("Hodnoty lze zapsat jen k zapsanému parametru !"), false);
    db::Query u(t.rok, Pp("update S152 set HODNOTA = :HODNOTA where ID = :ID"));
    db::Query i(t.rok, Pp("insert into S152 (PARAM_ID, HODNOTA) values (:PARAM_ID, :HODNOTA)"));
    kazdyRadekPar(s152, [&](const MemTable& r) {
        const int64_t id = r.FieldByName(Pp("ID")).AsInteger();
        const QString h = r.FieldByName(Pp("HODNOTA")).AsString().trimmed();
        if (id == 0 && h.isEmpty()) return;
        // An update leaves PARAM_ID alone, so an existing value stays with its parameter whatever
        // `parametr` is.
        if (id) {
            u.ParamByName(Pp("HODNOTA")).setString(h);
            u.ParamByName(Pp("ID")).setInt64(id);
            u.ExecQuery();
        } else {
            i.ParamByName(Pp("PARAM_ID")).setInt64(parametr);
            i.ParamByName(Pp("HODNOTA")).setString(h);
            i.ExecQuery();
        }
    });
}

int PocetHodnotParametru(db::Transaction& tr, int64_t parametr)
{
    return pocetPar(tr, Pp("select count(*) from S152 where PARAM_ID = :ID"), parametr);
}

// Counts links, not items: one item holding two values of the parameter counts as 2.
int PocetVazebParametru(db::Transaction& tr, int64_t parametr)
{
    return pocetPar(tr, Pp("select count(*) from S153 where HODNOTA_ID in (select ID from S152 where PARAM_ID = :ID)"), parametr);
}

int PocetVazebHodnoty(db::Transaction& tr, int64_t hodnota)
{
    return pocetPar(tr, Pp("select count(*) from S153 where HODNOTA_ID = :ID"), hodnota);
}

TUkonKnihy UkonVymazParametru(int64_t parametr, const QString& nazev)
{
    TUkonKnihy u;
    u.rutina = Pp("TFormS11.VymazS151");
    u.tabulkaChyby = Pp("S151");
    u.kliceChyby = [nazev] { return nazev; };
    u.klice = nazev;
    u.zmena = Pp("Zrušení parametru");
    u.zprava = Pp("Parametr se nepodařilo zrušit !");
    // The number is captured by value because the work runs after this function has returned.
    u.prace = [parametr](TTransakceKnihy& t) {
        // The order matters: the links are found through the parameter's values, so deleting S152
        // first would leave the subselect empty and the links in S153 behind.
        for (const char* sql : {"delete from S153 where HODNOTA_ID in (select ID from S152 where PARAM_ID = :ID)",
                                "delete from S152 where PARAM_ID = :ID", "delete from S151 where ID = :ID"}) {
            db::Query q(t.rok, Pp(sql));
            q.ParamByName(Pp("ID")).setInt64(parametr);
            q.ExecQuery();
        }
    };
    return u;
}

TUkonKnihy UkonVymazHodnoty(int64_t hodnota, const QString& text)
{
    TUkonKnihy u;
    u.rutina = Pp("TFormS11.VymazS152");
    u.tabulkaChyby = Pp("S152");
    u.kliceChyby = [text] { return text; };
    u.klice = text;
    u.zmena = Pp("Zrušení hodnoty parametru");
    u.zprava = Pp("Hodnotu parametru se nepodařilo zrušit !");
    u.prace = [hodnota](TTransakceKnihy& t) {
        // Links go before the value they point to, so no link is left naming a missing value.
        for (const char* sql : {"delete from S153 where HODNOTA_ID = :ID", "delete from S152 where ID = :ID"}) {
            db::Query q(t.rok, Pp(sql));
            q.ParamByName(Pp("ID")).setInt64(hodnota);
            q.ExecQuery();
        }
    };
    return u;
}

} // namespace stock::polozky
