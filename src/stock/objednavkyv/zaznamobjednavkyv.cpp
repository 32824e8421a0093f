// The supplier order's edit tables and the load of a written order.
#include "stock/objednavkyv/zaznamobjednavkyv.h"
#include <span>
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/cteni.h"
#include "shared/records/fields.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/ts002.h"

namespace stock::objednavkyv {

namespace {

using T = MemFieldType;

constexpr MemFieldSpec kPoleHlavy[] = {
    {"SKLAD", T::SmallInt, 0},
};

// The entry's working fields of a line after the columns of S044.
constexpr MemFieldSpec kPoleRadku[] = {
    {"MNOZ", T::Currency, 0},      {"PORIZNAK", T::Currency, 0}, {"POZNAMKA3", T::String, 50},
    {"MNOZPOZ", T::Currency, 0},   {"RADEVCIS", T::SmallInt, 0}, {"SKRYTA", T::Integer, 0},
    {"CENACELK", T::Currency, 0},  {"PCENA", T::Currency, 0},    {"PCENAD", T::Currency, 0},
    {"MCENA", T::Currency, 0},     {"MPCENA", T::Currency, 0},   {"MPCENAD", T::Currency, 0},
    {"MPRUMCENA", T::Currency, 0}, {"DCENA", T::Currency, 0},    {"PUVPCENA", T::Currency, 0},
    {"PUVPCENAD", T::Currency, 0}, {"PORIZNAKC", T::Currency, 0}, {"KC", T::Currency, 0},
    {"PROC", T::Currency, 0},      {"SAZBADPH", T::Currency, 0}, {"CENROZ", T::Currency, 0},
    {"VYBERCENROZ", T::Integer, 0}, {"POR2", T::Integer, 0},     {"JESTAV", T::Integer, 0},
    {"VAHA", T::Currency, 0},      {"OBJEM", T::Currency, 0},    {"ZUST", T::Currency, 0},
    {"OBJV", T::Currency, 0},      {"OBJP", T::Currency, 0},     {"OBJX", T::Currency, 0},
    {"MIN1", T::Currency, 0},      {"MAX1", T::Currency, 0},     {"PROD", T::Currency, 0},
    {"MNOZREZ", T::Currency, 0},   {"SK", T::String, 2},         {"DRUH", T::String, 1},
    {"TYP1", T::String, 1},        {"TYP2", T::String, 1},       {"TYPD", T::String, 1},
    {"TYPDPH", T::String, 3},      {"KATSLEV", T::String, 3},    {"STAT1", T::String, 3},
    {"STRED", T::String, 4},       {"ANAL", T::String, 4},       {"VYKON", T::String, 4},
    {"POZNAMKA1", T::String, 50},  {"TEXT", T::String, 500},
};

// A column missing a value counts as empty here, which is not the same as zero or an empty string.
bool nic(const db::Query& q, const char* sloupec) { return q.FieldByName(QLatin1String(sloupec)).isNull(); }
Currency castka(const db::Query& q, const char* sloupec)
{
    // Null becomes zero so that sums and differences further on always have a number to work with:
    // 10 ordered with no delivered quantity leaves 10 to draw.
    return nic(q, sloupec) ? Currency() : q.FieldByName(QLatin1String(sloupec)).AsCurrency();
}

} // namespace

void DefinujPametObjednavkyV(db::Transaction& tr, PametObjednavkyV& p)
{
    // The fields follow the columns the database has at this moment, so a transaction on the firm
    // database is needed even though no row is loaded.
    DefinujPodleTabulky(tr, p.S243, "S043", kPoleHlavy);
    DefinujPodleTabulky(tr, p.S244, "S044", kPoleRadku);
    // The line total is computed: quantity times unit price.
    p.S244.fieldDef(p.S244.fieldIndex(QStringLiteral("CENACELK"))).readOnly = true;
    // Both side tables take the finished definition of S244, so this loop must stay after S244 has
    // its fields. Each is closed first, as its fields are being replaced.
    for (MemTable* t : {&p.S244F4, &p.P244}) {
        t->Close();
        t->loadDefinition(p.S244.saveDefinition());
    }
}

void PripravPametV(PametObjednavkyV& p)
{
    // The lambda returns 0 only to hand back some value; nothing reads it.
    VCteniFirmy([&](db::Transaction& tr) {
        DefinujPametObjednavkyV(tr, p);
        return 0;
    });
}

// The head is loaded first and the lines after it, within the caller's transaction. With `kopie`
// the same rows are read, then stripped of what ties them to the written order.
// NactiDilciObjednavkuV builds on that copy mode.
bool NactiObjednavkuV(db::Transaction& tr, int64_t evidCis, PametObjednavkyV& p, bool kopie)
{
    db::Query h(tr, QStringLiteral("select * from S043 where EVIDCIS = :EVIDCIS"));
    h.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
    h.ExecQuery();
    // The check comes before the tables are emptied, so an unknown number leaves the order now in
    // them as it was.
    if (h.Eof()) return false;

    // S244F4 is emptied along with the head and lines, because the last posted line it holds
    // belongs to the previous order. P244 is not touched here.
    VyprazdniTabulku(p.S243);
    VyprazdniTabulku(p.S244);
    VyprazdniTabulku(p.S244F4);
    p.S243.Append();
    KopirujZDotazu(p.S243, h);
    h.Close();
    // The fields are set to null, not to zero or blank, and a column this database does not have
    // is passed over.
    if (kopie) {
        // A copy starts as a fresh order: no number, nothing confirmed, announced or settled.
        for (const char* pole : {"EVIDCIS", "DATPOTVRZ", "DATDODANI", "CASDODANI", "ZPUSDOPR", "DODANO", "DATVYRIZ",
                                 "DATREZER", "STAV", "DATAVIZA"})
            if (p.S243.hasField(QLatin1String(pole))) p.S243.FieldByName(QLatin1String(pole)).Clear();
    }
    // A blank currency is filled in for a plain load as well as for a copy, but only in the edit
    // table; S043 itself is not changed here.
    if (p.S243.FieldByName(QStringLiteral("MENA")).AsString().trimmed().isEmpty())
        p.S243.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("CZK"));
    p.S243.Post();

    db::Query q(tr, QStringLiteral("select B.* from S044 B where B.EVIDCIS = :EVIDCIS order by B.Radek"));
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
    MemTable& r = p.S244;
    // RADEVCIS counts from 1 in the order of Radek without gaps: lines stored as 1, 3 and 7 get 1,
    // 2 and 3.
    int rad = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        r.Append();
        KopirujZDotazu(r, q);
        // MNOZ and PORIZNAK are the entry's own fields, filled from the stored quantities. A line
        // with 10 ordered and 4 delivered gives 10 and 4, and in a copy 10 and 0.
        r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(castka(q, "MNOZOBJ"));
        r.FieldByName(QStringLiteral("PORIZNAK")).setAsCurrency(kopie ? Currency() : castka(q, "MNOZDOD"));
        r.FieldByName(QStringLiteral("POZNAMKA3")).setAsString(q.FieldByName(QStringLiteral("KATALOG")).AsString());
        r.FieldByName(QStringLiteral("RADEVCIS")).setAsInteger(++rad);
        if (kopie) {
            // The lines of a copy are new lines: their identity comes at the write.
            for (const char* pole : {"ID", "EVIDCIS", "SEZNAMR"}) r.FieldByName(QLatin1String(pole)).Clear();
            // These were copied from the source row a few lines above, so they must be reset after
            // KopirujZDotazu; they become zero, while the identity fields become null.
            for (const char* pole : {"MNOZDOD", "MNOZPOT", "CENAPOT"}) r.FieldByName(QLatin1String(pole)).setAsCurrency(Currency());
        }
        r.Post();
    }
    r.First();
    return true;
}

// Opens its own read of the firm database; code that already has a transaction calls
// NactiObjednavkuV with it instead.
bool NactiDoPametiV(int64_t evidCis, PametObjednavkyV& p, bool kopie)
{
    return VCteniFirmy([&](db::Transaction& tr) { return NactiObjednavkuV(tr, evidCis, p, kopie); });
}

bool NactiDilciObjednavkuV(db::Transaction& tr, int64_t ramcova, PametObjednavkyV& p)
{
    // The copy supplies the head. The lines it loads are thrown away below and replaced by the
    // sums over the supplier's framework orders.
    if (!NactiObjednavkuV(tr, ramcova, p, true)) return false;
    MemTable& h = p.S243;
    h.First();
    h.Edit();
    h.FieldByName(QStringLiteral("CISLOOBJ")).setAsString(QString::number(ramcova));
    h.FieldByName(QStringLiteral("DRUHOBJ")).setAsString(QStringLiteral("D"));
    h.Post();
    // The supplier's name, as it stands in the head just loaded, picks the orders to sum, so the
    // head must be loaded before the query runs.
    const QString nazevDO = h.FieldByName(QStringLiteral("NAZEVDO")).AsString();

    // Not only the chosen framework order: every open one of the supplier
    // offers what is left of it.
    db::Query q(tr, QStringLiteral("select B.Cislo, max(B.Nazev) as Nazev, max(B.Popis) as Popis, max(MJ) as MJ,"
                                   "       max(B.Cena) as Cena, max(B.CenaCM) as CenaCM,"
                                   "       max(B.Katalog) as Katalog, max(B.Poznamka2) as Poznamka2, max(B.CarKod) as CarKod, max(B.JK) as JK,"
                                   "       max(B.Sklad) as Sklad,"
                                   "       sum(B.MnozObj) as MnozObj, sum(B.MnozDod) as MnozDod"
                                   "  from S044 B join S043 A on A.EvidCis = B.EvidCis"
                                   " where A.NazevDO = :NazevDO"
                                   "   and A.DatVyriz is null"
                                   "   and (A.DruhObj = 'R')"
                                   " group by 1"));
    // Rows are grouped by item number alone. Name, unit, price and the other descriptive columns
    // are each the highest value in the group, so they need not come from the same order.
    q.ParamByName(QStringLiteral("NazevDO")).setString(nazevDO);
    MemTable& r = p.S244;
    // A row still being entered or edited is abandoned first, so that the table is emptied from
    // the browse state.
    if (r.state() != MemTable::State::Browse) r.Cancel();
    r.EmptyTable();
    int rad = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const Currency obj = castka(q, "MNOZOBJ");
        const Currency dod = castka(q, "MNOZDOD");
        // The remainder is taken from the sums of all the orders together. With 10 ordered and 4
        // delivered on one, 5 and 5 on another, obj is 15, dod 9 and poz 6.
        const Currency poz = obj - dod;
        if (poz <= Currency()) continue;
        r.Append();
        KopirujZDotazu(r, q);
        r.FieldByName(QStringLiteral("MNOZOBJ")).setAsCurrency(obj);
        r.FieldByName(QStringLiteral("MNOZDOD")).setAsCurrency(dod);
        r.FieldByName(QStringLiteral("MNOZPOZ")).setAsCurrency(poz);
        r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(poz);
        r.FieldByName(QStringLiteral("PORIZNAK")).setAsCurrency(Currency());
        r.FieldByName(QStringLiteral("POZNAMKA3")).setAsString(q.FieldByName(QStringLiteral("KATALOG")).AsString());
        // The grouped query has no line number to copy, so RADEK is numbered here too. Skipped
        // items do not raise the counter, which keeps both fields free of gaps.
        r.FieldByName(QStringLiteral("RADEK")).setAsInteger(++rad);
        r.FieldByName(QStringLiteral("RADEVCIS")).setAsInteger(rad);
        r.Post();
    }
    r.First();
    return true;
}

bool NactiDilciDoPametiV(int64_t ramcova, PametObjednavkyV& p)
{
    return VCteniFirmy([&](db::Transaction& tr) { return NactiDilciObjednavkuV(tr, ramcova, p); });
}

namespace {

// Reading and keeping the warehouse both build the key here, so they cannot drift apart. Firm 1
// uses OBJVSKLAD1 and firm 2 uses OBJVSKLAD12.
QString klicSkladuV()
{
    QString kod = QStringLiteral("OBJVSKLAD1");
    if (TH002.CisloFirmy >= 2) kod += QString::number(TH002.CisloFirmy);
    return kod;
}

} // namespace

int VychoziSkladObjednavekV(int soucasny)
{
    bool cislo = false;
    const int sklad = VratParam(TH002.CU, klicSkladuV()).trimmed().toInt(&cislo);
    // Success of the conversion decides, not the value: a kept 0 is returned as 0, while a blank
    // or non-numeric parameter gives `soucasny`.
    return cislo ? sklad : soucasny;
}

void UlozSkladObjednavekV(int sklad) { ZapisParam(TH002.CU, klicSkladuV(), QString::number(sklad)); }

// The result tells whether the order exists, not whether its supplier was found in H031.
bool NactiDodavateleV(int64_t evidCis, TS003Rec& s003)
{
    return VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select B.NazevDO, A.Cislo, A.JazykDok, A.TiskObjV"
                                       "  from S043 B left join H031 A on A.Nazev = B.NazevDO"
                                       " where B.EVIDCIS = :EVIDCIS"));
        q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
        q.ExecQuery();
        if (q.Eof()) return false;
        // The left join returns the order even when no H031 row has the supplier's name; a null
        // CISLO marks that case, and s003 then stays unchanged.
        if (!nic(q, "CISLO")) {
            s003.NazevDO = q.FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed();
            s003.CisDod = q.FieldByName(QStringLiteral("CISLO")).AsInteger();
            s003.CisDod2 = s003.CisDod;
            s003.JazykDok = q.FieldByName(QStringLiteral("JAZYKDOK")).AsString().trimmed();
            s003.TiskObjV = q.FieldByName(QStringLiteral("TISKOBJV")).AsString().trimmed();
        }
        return true;
    });
}

int64_t PosledniCisloObjednavkyV()
{
    // Without an order book there is no series to ask, so the database is not read.
    if (TS002.KnihaVObj < 1) return 0;
    const int64_t dalsi = VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr);
        return DalsiCislo(QStringLiteral("OV"), TS002.KnihaVObj, false, q);
    });
    // If the series would give 125 next, the answer is 124. A next number of 1 gives 0, and a
    // result of zero or less also gives 0 instead of a negative number.
    return dalsi > 0 ? dalsi - 1 : 0;
}

} // namespace stock::objednavkyv
