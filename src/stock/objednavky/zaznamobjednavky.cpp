// The customer order's edit tables and the load of a written order.
#include "stock/objednavky/zaznamobjednavky.h"
#include "platform/db/query.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "stock/sluzby/ceny.h"

namespace stock::objednavky {

namespace {

using T = MemFieldType;

// The entry's fields of the head after the columns of S041.
constexpr MemFieldSpec kPoleHlavy[] = {
    {"NAZEVOZ", T::String, 30},
    {"NAZEVFUHR", T::String, 20},
    {"UZIVATEL", T::String, 30},
    {"TERMINCAS", T::Time, 0},
};

// The entry's working fields of a line after the columns of S042. TYPDPH
// holds the item's three-character VAT type, as S010 does.
constexpr MemFieldSpec kPoleRadku[] = {
    {"MNOZ", T::Currency, 0},      {"PORIZNAK", T::Currency, 0},  {"MPCENA", T::Currency, 0},
    {"MPCENAD", T::Currency, 0},   {"DCENA", T::Currency, 0},     {"VYKON", T::String, 4},
    {"ZMENA", T::String, 1},       {"TERMINCAS", T::Time, 0},     {"CENA", T::Currency, 0},
    {"MCENA", T::Currency, 0},     {"MPRUMCENA", T::Currency, 0}, {"PCENAP1", T::Currency, 0},
    {"PUVPCENA", T::Currency, 0},  {"PUVCENAD", T::Currency, 0},  {"VAHA", T::Currency, 0},
    {"OBJEM", T::Currency, 0},     {"CENACELK", T::Currency, 0},  {"SK", T::String, 2},
    {"CARKOD", T::String, 15},     {"DRUH", T::String, 1},        {"TYP1", T::String, 1},
    {"TYP2", T::String, 1},        {"TYPDPH", T::String, 3},      {"KATSLEV", T::String, 3},
    {"STAT1", T::String, 3},       {"INFO8", T::String, 40},      {"EVIDMJ", T::String, 3},
    {"VYB", T::String, 1},
};

// The shortage list of the internal orders.
constexpr MemFieldSpec kPoleNedostatku[] = {
    {"EVIDCIS", T::LargeInt, 0}, {"RADEK", T::Integer, 0},    {"SKLAD", T::Integer, 0},
    {"CISLO", T::String, 30},    {"NAZEV", T::String, 30},    {"POPIS", T::String, 100},
    {"MJ", T::String, 3},        {"MNOZOBJ", T::Currency, 0}, {"MNOZDOD", T::Currency, 0},
    {"MNOZPOZ", T::Currency, 0}, {"CELKOBJ", T::Currency, 0}, {"ZUSTSKUT", T::Currency, 0},
};

bool nic(const db::Query& q, const char* sloupec) { return q.FieldByName(QLatin1String(sloupec)).isNull(); }
// A null amount reads as zero, so callers that must tell the two apart ask nic first.
Currency castka(const db::Query& q, const char* sloupec)
{
    return nic(q, sloupec) ? Currency() : q.FieldByName(QLatin1String(sloupec)).AsCurrency();
}
// Both forms expect the field to be there, unlike a copy guarded by hasField, so a name used here
// must be among those DefinujPametObjednavky sets up.
void nastav(MemTable& t, const char* pole, Currency c) { t.FieldByName(QLatin1String(pole)).setAsCurrency(c); }
void nastav(MemTable& t, const char* pole, const QString& s) { t.FieldByName(QLatin1String(pole)).setAsString(s); }

// The item's data a line shows, and its prices where the line has none.
void nactiPolozku(db::Transaction& tr, MemTable& r, const db::Query& radek)
{
    // Works on a line still being filled: DCENA must already be set, since it is tested below. An
    // item not found in S010 leaves the line as it was loaded.
    db::Query c(tr, QStringLiteral("SELECT MJ,SK,DRUH,TYP1,TYP2,TYPD,KATSLEV,STAT1,VAHA,OBJEM,CENA,PCENA,PCENAD,CARKOD,TYPDPH"
                                   " FROM S010 WHERE CISLO = :CISLO"));
    c.ParamByName(QStringLiteral("CISLO")).setString(radek.FieldByName(QStringLiteral("CISLO")).AsString());
    c.ExecQuery();
    if (c.Eof()) return;
    // A null in the item keeps what the line has; any other value replaces it, the line's TYPD
    // included.
    for (const char* p : {"SK", "DRUH", "TYP1", "TYP2", "TYPD", "KATSLEV", "STAT1", "CARKOD", "TYPDPH"})
        if (!nic(c, p)) nastav(r, p, c.FieldByName(QLatin1String(p)).AsString());
    nastav(r, "VAHA", castka(c, "VAHA"));
    nastav(r, "OBJEM", castka(c, "OBJEM"));
    nastav(r, "MCENA", castka(c, "CENA"));
    // PCENAP alone decides for both prices, so the pair comes from one source. A line with PCENAP
    // 0 and an item with PCENA 120 shows 120.
    if (!castka(radek, "PCENAP").isZero()) {
        nastav(r, "MPCENA", castka(radek, "PCENAP"));
        nastav(r, "MPCENAD", castka(radek, "PCENAPD"));
    } else {
        nastav(r, "MPCENA", castka(c, "PCENA"));
        nastav(r, "MPCENAD", castka(c, "PCENAD"));
    }
    // A stored price stays; only a zero is filled from the item, with or without VAT as ObjPPCena
    // says.
    if (r.FieldByName(QStringLiteral("DCENA")).AsCurrency().isZero())
        nastav(r, "DCENA", TS001.ObjPPCena == 1 ? castka(c, "PCENAD") : castka(c, "PCENA"));
    nastav(r, "EVIDMJ", c.FieldByName(QStringLiteral("MJ")).AsString());
}

} // namespace

QString NazevFormyUhrady(db::Transaction& tr, const QString& forma)
{
    // An empty code is answered without a query, and a code HC07 does not know also gives an empty
    // name, so the caller needs no check.
    if (forma.trimmed().isEmpty()) return {};
    db::Query q(tr, QStringLiteral("SELECT NAZEV FROM HC07 WHERE FORMAUHR = :FORMAUHR"));
    q.ParamByName(QStringLiteral("FORMAUHR")).setString(forma.trimmed());
    q.ExecQuery();
    const QString nazev = q.Eof() ? QString() : q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
    q.Close();
    return nazev;
}

void DefinujPametObjednavky(db::Transaction& tr, PametObjednavky& p)
{
    DefinujPodleTabulky(tr, p.S241, "S041", kPoleHlavy);
    DefinujPodleTabulky(tr, p.S242, "S042", kPoleRadku);
    // The line total is the frame's: quantity times unit price.
    p.S242.fieldDef(p.S242.fieldIndex(QStringLiteral("CENACELK"))).readOnly = true;
    // The copy is taken after CENACELK was made read-only, so S242F4 starts from the finished
    // definition of the lines. A field added to S242 later than this would be missing there.
    p.S242F4.Close();
    p.S242F4.loadDefinition(p.S242.saveDefinition());
    p.DatP1.Close();
    p.DatP1.clearFields();
    p.DatP1.addFields(kPoleNedostatku);
    // The list shows its quantities as the book's prints do, whoever filled it.
    for (int i = 0; i < p.DatP1.fieldCount(); ++i)
        if (p.DatP1.fieldDef(i).type == T::Currency) p.DatP1.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
}

bool NactiObjednavku(db::Transaction& tr, int64_t evidCis, PametObjednavky& p, bool kopie)
{
    db::Query h(tr, QStringLiteral("select * from S041 where EVIDCIS = :EVIDCIS"));
    h.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
    h.ExecQuery();
    // The order is looked up before the tables are emptied, so a number that is not found returns
    // false and leaves the current entry untouched.
    if (h.Eof()) return false;

    VyprazdniTabulku(p.S241);
    VyprazdniTabulku(p.S242);
    VyprazdniTabulku(p.S242F4);
    p.S241.Append();
    KopirujZDotazu(p.S241, h);
    // The entry keeps the time apart from the day, so it is taken from the date-time here. The
    // clearing for a copy must come later, or this would bring the time back.
    if (!nic(h, "DATREZER"))
        p.S241.FieldByName(QStringLiteral("TERMINCAS")).setAsTime(h.FieldByName(QStringLiteral("DATREZER")).AsDateTime().time());
    if (kopie) {
        // A copy starts as a fresh order: no number, unconfirmed, unreserved, open.
        for (const char* pole : {"EVIDCIS", "TERMIN", "DATREZER", "DATVYRIZ", "DATPOTVRZ", "DATVLIST", "TERMINCAS"})
            p.S241.FieldByName(QLatin1String(pole)).Clear();
    }
    // An order stored without a currency is shown in CZK.
    if (p.S241.FieldByName(QStringLiteral("MENA")).AsString().trimmed().isEmpty()) nastav(p.S241, "MENA", QStringLiteral("CZK"));
    h.Close();
    // The head shows the payment form with its name, as the entry gave it.
    nastav(p.S241, "NAZEVFUHR", NazevFormyUhrady(tr, p.S241.FieldByName(QStringLiteral("FORMAUHR")).AsString()));
    p.S241.Post();

    const bool sDph = CenaSDPH(TS001.ObjPPCena == 1 ? QStringLiteral("9") : QStringLiteral("0"));
    // The left join keeps lines whose item is not in S010. The order by RADEK matters, since a
    // later write numbers the lines afresh as they stand in the table.
    db::Query q(tr, QStringLiteral("select B.*, C.Info8"
                                   "  from S042 B left join S010 C on C.Cislo = B.Cislo"
                                   " where B.EVIDCIS = :EVIDCIS"
                                   " order by B.Radek"));
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
    MemTable& r = p.S242;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        r.Append();
        KopirujZDotazu(r, q);
        // A stored 0 in POS is shown as empty.
        if (!nic(q, "POS") && q.FieldByName(QStringLiteral("POS")).AsInteger() == 0) r.FieldByName(QStringLiteral("POS")).Clear();
        // MNOZ and PORIZNAK are what radek writes back as MNOZOBJ and MNOZDOD. An order of 10 with
        // 4 delivered loads as 10 and 4, its copy as 10 and 0.
        nastav(r, "MNOZ", castka(q, "MNOZOBJ"));
        nastav(r, "PORIZNAK", kopie ? Currency() : castka(q, "MNOZDOD"));
        // The entry has one price field, so PCENA takes the price with VAT when prices are entered
        // that way. A null PCENA is left alone even if PCENAD has a value.
        if (!nic(q, "PCENA")) nastav(r, "PCENA", sDph ? castka(q, "PCENAD") : castka(q, "PCENA"));
        // A null becomes zero here, which is the sign for nactiPolozku to offer the item's price,
        // so this must stand before that call.
        nastav(r, "DCENA", TS001.ObjPPCena == 1 ? castka(q, "PCENAPD") : castka(q, "PCENAP"));
        nastav(r, "ZMENA", q.FieldByName(QStringLiteral("ZNAK")).AsString().left(1));
        nastav(r, "VYKON", q.FieldByName(QStringLiteral("SARZE")).AsString());
        nactiPolozku(tr, r, q);
        if (TS001.ObjPVnitro == 9 && !nic(q, "DATREZ"))
            r.FieldByName(QStringLiteral("TERMINCAS")).setAsTime(q.FieldByName(QStringLiteral("DATREZ")).AsDateTime().time());
        // Comes after all the filling above, which would otherwise set TERMINCAS again. With ID
        // cleared, radek inserts the line as a new one.
        if (kopie) {
            // Nothing of a copy is delivered or reserved yet; its lines are new.
            for (const char* pole : {"ID", "EVIDCIS", "TERMINB", "DATREZ", "DATZARDOV", "TERMINCAS"})
                r.FieldByName(QLatin1String(pole)).Clear();
            nastav(r, "MNOZDOD", Currency());
            nastav(r, "MNOZREZ", Currency());
        }
        if (r.FieldByName(QStringLiteral("VYB")).isNull()) nastav(r, "VYB", QStringLiteral("N"));
        try {
            r.Post();
        } catch (const std::exception&) {
            // a line that cannot be posted is left out, as its entry would be
            if (r.state() != MemTable::State::Browse) r.Cancel();
        }
    }
    // Leaves the cursor on the first line for the caller. True means that the head was found; the
    // order may have no lines.
    r.First();
    return true;
}

} // namespace stock::objednavky
