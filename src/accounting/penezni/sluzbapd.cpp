/*
 * Carries cash journal documents between the window's line buffer, table H042 and the invoice and
 * account tables. A document is read by NactiDoklad or its lines are proposed from a bank
 * statement by PrevezmiVypis; RadkyDoBufferu puts lines into the buffer and RadkyZBufferu takes
 * them back. Kontrola tests a document, and UkonZapisu packs its write into a piece of work that
 * runs four stages in a fixed order within the transactions it is given. Those stages share one
 * ZapisPD, so the later ones build on the number and sums left by the earlier.
 */
#include "accounting/penezni/sluzbapd.h"
#include <QUuid>
#include <array>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"

namespace penezd {

namespace {

QString tPd(const char* s) { return QString::fromUtf8(s); }

// Replaces a missing, zero or negative exchange rate or rate coefficient, so that an amount
// multiplied by it keeps its value.
const Currency Jedna = Currency::fromInt(1);

// The window's own fields of a line, beside H042's columns.
constexpr std::array<MemFieldSpec, 6> PoleOkna{{
    {"KCNEZAPL", MemFieldType::Currency, 0},
    {"KROZDIL", MemFieldType::Currency, 0},
    {"PREPOCET", MemFieldType::Integer, 0},
    {"ROZUCTDP", MemFieldType::SmallInt, 0},
    {"NOVYRADEK", MemFieldType::SmallInt, 0},
    {"CISLO", MemFieldType::String, 30},
}};

// Keeps NULL apart from a number: NULL gives nullopt, " 12 " gives 12, and text that is no whole
// number gives 0. Callers that do not need the difference add value_or(0).
std::optional<int64_t> cisloPd(const MemTable& t, const char* pole)
{
    const MemField f = t.FieldByName(QLatin1String(pole));
    if (f.isNull()) return std::nullopt;
    bool ok = false;
    const qlonglong v = f.AsString().trimmed().toLongLong(&ok);
    if (!ok) return int64_t(0);
    return int64_t(v);
}

Currency castkaPd(const MemTable& t, const char* pole)
{
    const MemField f = t.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}

QString textPd(const MemTable& t, const char* pole) { return t.TextPole(QLatin1String(pole)).trimmed(); }

Currency castkaQ(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}

void textNeboNull(db::Query& q, const char* p, const QString& v)
{
    if (v.isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setString(v);
}

void cisloNeboNull(db::Query& q, const char* p, const std::optional<int64_t>& v)
{
    if (v) q.ParamByName(QLatin1String(p)).setInteger(*v);
    else q.ParamByName(QLatin1String(p)).setNull();
}

// The next year's copy of a line's payment (received invoices H071, issued H073).
void zapisUhraduDalsiRok(db::Transaction& dr, const penez::Hlava& h, const penez::Radek& r, int radek, int cu)
{
    // An expense settles a received invoice and goes to H071, an income an issued one and goes to
    // H073. vymazUhraduDalsiRok picks its table by the same rule, so a payment is looked for where
    // it was put.
    const QString tab = r.znak == penez::ZnakVydej ? QStringLiteral("H071") : QStringLiteral("H073");
    // A payment already carried over under this GUID is removed first, so that writing the line
    // again replaces its row and does not double the payment.
    if (!r.guid.trimmed().isEmpty()) {
        db::Query del(dr, QStringLiteral("delete from ") + tab + QStringLiteral(" where GUID = :GUID"));
        del.ParamByName(QStringLiteral("GUID")).setString(r.guid.trimmed());
        del.ExecQuery();
    }
    db::Query q(dr, QStringLiteral("insert into ") + tab
                        + QStringLiteral(" (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,KcDPHPD,CM,MENA,KURZ,KOEFKURZU,TEXT,GUID,CU)"
                                         "  values (:FAKTURA,:ZDROJ,:DOKLAD,:RADEK,:DATUM,:KC,:KcDPHPD,:CM,:MENA,:KURZ,:KOEFKURZU,:TEXT,:GUID,:CU)"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInteger(r.faktura.value_or(0));
    q.ParamByName(QStringLiteral("ZDROJ")).setString(QStringLiteral("B"));
    // The removal without a GUID searches by this letter, the combined number and the line number,
    // so both places must build them alike. Account 3 with statement 12 gives 3 * 10000 + 12 =
    // 30012; the numbers stay distinct while vypis is below 10000.
    q.ParamByName(QStringLiteral("DOKLAD")).setInteger(int64_t(h.kod) * 10000 + h.vypis);
    q.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    q.ParamByName(QStringLiteral("DATUM")).setDate(r.datum);
    q.ParamByName(QStringLiteral("KC")).setCurrency(r.castka);
    q.ParamByName(QStringLiteral("KcDPHPD")).setCurrency(r.dph);
    q.ParamByName(QStringLiteral("CM")).setCurrency(r.cm);
    q.ParamByName(QStringLiteral("MENA")).setString(penez::KodMeny(r.mena));
    q.ParamByName(QStringLiteral("KURZ")).setCurrency(r.kurz);
    q.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(r.koefKurzu);
    q.ParamByName(QStringLiteral("TEXT")).setString(penez::PoznamkaKZapisu(r.poznamka));
    textNeboNull(q, "GUID", r.guid.trimmed());
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

// stary must stand on the stored H042 line, because its columns are read here; the call therefore
// belongs before those lines are deleted.
void vymazUhraduDalsiRok(db::Transaction& dr, const db::Query& stary, QChar znak)
{
    const QString tab = znak == penez::ZnakVydej ? QStringLiteral("H071") : QStringLiteral("H073");
    const QString guid = stary.FieldByName(QStringLiteral("GUID")).AsString().trimmed();
    // With a GUID the payment is identified by it alone and the method ends there, even if no row
    // matched. The comparison by five columns further down serves stored lines that have none.
    if (!guid.isEmpty()) {
        db::Query q(dr, QStringLiteral("delete from ") + tab + QStringLiteral(" where GUID = :GUID"));
        q.ParamByName(QStringLiteral("GUID")).setString(guid);
        q.ExecQuery();
        return;
    }
    db::Query q(dr, QStringLiteral("delete from ") + tab
                        + QStringLiteral(" where (Faktura = :Faktura) and (Zdroj = :Zdroj) and (Doklad = :Doklad) and (Radek = :Radek)"
                                         "   and (Datum = :Datum)"));
    q.ParamByName(QStringLiteral("Faktura")).setInteger(stary.FieldByName(QStringLiteral("FAKTURA")).AsInt64());
    q.ParamByName(QStringLiteral("Zdroj")).setString(QStringLiteral("B"));
    q.ParamByName(QStringLiteral("Doklad"))
        .setInteger(stary.FieldByName(QStringLiteral("KOD")).AsInt64() * 10000 + stary.FieldByName(QStringLiteral("DOKLAD")).AsInt64());
    q.ParamByName(QStringLiteral("Radek")).setInteger(stary.FieldByName(QStringLiteral("RADEK")).AsInt64());
    q.ParamByName(QStringLiteral("Datum")).setDate(stary.FieldByName(QStringLiteral("DATUM")).AsDate());
    q.ExecQuery();
}

// The transaction passed in decides which year's history gets the text, so a write with a next
// year open calls this once for each of the two.
void historie(db::Transaction& tr, QChar znak, int64_t faktura, const QString& text, int cu)
{
    db::Query q(tr, znak == penez::ZnakVydej ? QStringLiteral("INSERT INTO H072 (FAKTURA,TEXT,CU)  VALUES (:FAKTURA,:TEXT,:CU)")
                                             : QStringLiteral("INSERT INTO H074 (FAKTURA,TEXT,CU)  VALUES (:FAKTURA,:TEXT,:CU)"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInteger(faktura);
    q.ParamByName(QStringLiteral("TEXT")).setString(text);
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

} // namespace

// ============================================================================ the line buffer

void DefinujU042(db::Database& d, MemTable& u042)
{
    // The columns come from H042 as the database describes it, with the fields of PoleOkna added.
    // RadekZBufferu and RadekDoBufferu address them by name, so a column dropped from either
    // source breaks both conversions.
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    DefinujPodleTabulky(tr, u042, QStringLiteral("H042"), PoleOkna);
    tr.commit();
    u042.Open();
}

// Turns the buffer's current record into a line and evens out its values on the way: a rate that
// is not positive becomes 1, and codes are trimmed. The cursor is not moved.
penez::Radek RadekZBufferu(const MemTable& t)
{
    penez::Radek r;
    const QString z = textPd(t, "ZNAK").toUpper();
    // Two signs remain whatever the field holds: "v" or "V" is an expense, anything else, an empty
    // field included, is an income.
    r.znak = z == QLatin1String("V") ? penez::ZnakVydej : penez::ZnakPrijem;
    r.dp = textPd(t, "DP");
    r.poznamka = t.TextPole(QStringLiteral("POZNAMKA"));
    r.kniha = textPd(t, "KNIHA");
    r.varSym = cisloPd(t, "VARSYM");
    r.faktura = cisloPd(t, "FAKTURA");
    r.stred = textPd(t, "STRED");
    r.anal = textPd(t, "ANAL");
    r.vykon = textPd(t, "VYKON");
    r.zakazka = cisloPd(t, "ZAKAZKA").value_or(0);
    r.castka = castkaPd(t, "CASTKA");
    r.dph = castkaPd(t, "DPH");
    r.mena = penez::KodMeny(textPd(t, "MENA"));
    r.kurz = castkaPd(t, "KURZ");
    if (r.kurz <= Currency()) r.kurz = Jedna;
    r.koefKurzu = castkaPd(t, "KOEFKURZU");
    if (r.koefKurzu <= Currency()) r.koefKurzu = Jedna;
    r.cm = castkaPd(t, "CM");
    r.datum = t.FieldByName(QStringLiteral("DATUM")).AsDate();
    const QString zap = textPd(t, "ZAP");
    r.zap = zap == QLatin1String("A") ? u'A' : u'N';
    r.guid = textPd(t, "GUID");
    r.kcNezapl = castkaPd(t, "KCNEZAPL");
    r.kRozdil = castkaPd(t, "KROZDIL");
    r.prepocet = cisloPd(t, "PREPOCET").value_or(0) != 0;
    r.rozuctDp = cisloPd(t, "ROZUCTDP").value_or(0) != 0;
    r.novyRadek = cisloPd(t, "NOVYRADEK").value_or(0) != 0;
    return r;
}

// Fills the record the table is just editing; RadkyDoBufferu calls it between Append and Post.
// RADEK is left to the caller, since a line does not carry its own number.
void RadekDoBufferu(const penez::Radek& r, MemTable& t)
{
    const auto s = [&](const char* p, const QString& v) { t.FieldByName(QLatin1String(p)).setAsString(v); };
    const auto c = [&](const char* p, Currency v) { t.FieldByName(QLatin1String(p)).setAsCurrency(v); };
    // A missing number goes in as an empty QVariant and not as 0, which keeps an unset invoice or
    // variable symbol apart from the number 0.
    const auto i = [&](const char* p, const std::optional<int64_t>& v) {
        if (v) t.FieldByName(QLatin1String(p)).setAsInteger(*v);
        else t.NastavPole(QLatin1String(p), QVariant());
    };
    s("ZNAK", QString(r.znak));
    s("DP", r.dp);
    s("POZNAMKA", r.poznamka.left(50));
    s("KNIHA", r.kniha);
    i("VARSYM", r.varSym);
    i("FAKTURA", r.faktura);
    s("STRED", r.stred);
    s("ANAL", r.anal);
    s("VYKON", r.vykon);
    i("ZAKAZKA", r.zakazka ? std::optional<int64_t>(r.zakazka) : std::nullopt);
    c("CASTKA", r.castka);
    c("DPH", r.dph);
    s("MENA", r.mena);
    c("KURZ", r.kurz);
    c("KOEFKURZU", r.koefKurzu);
    c("CM", r.cm);
    // An invalid date is skipped, which leaves DATUM as the record already had it.
    if (r.datum.isValid()) t.FieldByName(QStringLiteral("DATUM")).setAsDate(r.datum);
    s("ZAP", QString(r.zap));
    s("GUID", r.guid);
    c("KCNEZAPL", r.kcNezapl);
    c("KROZDIL", r.kRozdil);
    t.FieldByName(QStringLiteral("PREPOCET")).setAsInteger(r.prepocet ? 1 : 0);
    t.FieldByName(QStringLiteral("ROZUCTDP")).setAsInteger(r.rozuctDp ? 1 : 0);
    t.FieldByName(QStringLiteral("NOVYRADEK")).setAsInteger(r.novyRadek ? 1 : 0);
}

// Reading moves the buffer's own cursor, so the record number is remembered and put back
// afterwards. A closed table gives an empty list. The result keeps the table's order, and the
// write numbers the lines by it.
std::vector<penez::Radek> RadkyZBufferu(MemTable& t)
{
    std::vector<penez::Radek> out;
    if (!t.isActive()) return out;
    const int pos = t.RecNo();
    for (t.First(); !t.Eof(); t.Next()) out.push_back(RadekZBufferu(t));
    if (pos > 0) t.setRecNo(pos);
    return out;
}

// Line numbers are given afresh from the order of the vector: three lines become 1, 2 and 3,
// whatever they were in the database. Afterwards the cursor stands on the first record.
void RadkyDoBufferu(const std::vector<penez::Radek>& radky, MemTable& t)
{
    VyprazdniTabulku(t);
    int n = 0;
    for (const penez::Radek& r : radky) {
        t.Append();
        t.FieldByName(QStringLiteral("RADEK")).setAsInteger(++n);
        RadekDoBufferu(r, t);
        t.Post();
    }
    t.First();
}

// ============================================================================ accounts and books

std::optional<UcetBanky> NactiUcet(db::Database& d, int kod)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("select KOD, NAZEVUCTU, VYPIS, POCSTAV, CR, DB, POCSTAV_CM, CR_CM, DB_CM, MENA from HC03 "
                                   "where KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    UcetBanky u;
    u.kod = kod;
    u.nazev = q.FieldByName(QStringLiteral("NAZEVUCTU")).AsString().trimmed();
    // An account that has no counter yet starts with statement 1. ZapisStavUctuPD stores the
    // number after the one written, so VYPIS is the next number to use.
    u.vypis = q.FieldByName(QStringLiteral("VYPIS")).isNull() ? 1 : q.FieldByName(QStringLiteral("VYPIS")).AsInt64();
    // Opening balance plus incomes less expenses: 1000 + 500 - 200 gives 1300. ZapisStavUctuPD
    // keeps the turnovers up to date, so no journal lines have to be summed here.
    u.ps = castkaQ(q, "POCSTAV") + castkaQ(q, "CR") - castkaQ(q, "DB");
    u.psCM = castkaQ(q, "POCSTAV_CM") + castkaQ(q, "CR_CM") - castkaQ(q, "DB_CM");
    u.mena = penez::KodMeny(q.FieldByName(QStringLiteral("MENA")).AsString());
    return u;
}

std::optional<QString> NazevKnihyU1(db::Database& d, int kod)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("select NAZEVKNIHY from H015 where (TYPKNIHY = 'U1') and (KOD = :KOD)"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    return q.field(0).AsString().trimmed();
}

// A preview only: the read-only transaction leaves the series as it was, and another workstation
// may take the number meanwhile. The final one is drawn in CisloAUcetPD, which passes true.
int64_t NahledCislaU1(db::Database& d, int kod)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr);
    return DalsiCislo(QStringLiteral("U1"), kod, false, q);
}

// Type B, book 2 and document 15 give "B++2++15". UkonZapisu builds the keys before and after the
// work with it, so both have the same form.
QString KliceDokladu(QChar typ, int kod, int64_t doklad)
{
    return QString(typ) + QStringLiteral("++") + QString::number(kod) + QStringLiteral("++") + QString::number(doklad);
}

// ============================================================================ loading

penez::Doklad NactiDoklad(db::Database& d, QChar typ, int kod, int64_t doklad)
{
    // The header is put together from several places: period and date from the lines, name and
    // opening balance from the account or cash book and the documents before this one. If no lines
    // are found, radky comes back empty and no error is raised.
    penez::Doklad dok;
    penez::Hlava& h = dok.hlava;
    h.typ = typ;
    h.kod = kod;
    h.vypis = doklad;
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    // A line may pay a received or an issued invoice, and the number alone does not say which, so
    // the open amounts of both are fetched. The left joins keep lines that pay none.
    db::Query q(tr, QStringLiteral("select A.*, (B.KcCelC - B.KcZapl) as FP_Nezapl, (C.KcCelC - C.KcZapl) as FV_Nezapl"
                                   "  from H042 A left join H021 B on B.Faktura = A.Faktura"
                                   "              left join H023 C on C.Faktura = A.Faktura"
                                   " where (A.TYP = :TYP) and (A.KOD = :KOD) and (A.DOKLAD = :DOKLAD)"
                                   " order by A.RADEK"));
    q.ParamByName(QStringLiteral("TYP")).setString(QString(typ));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
    q.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        penez::Radek r;
        r.znak = q.FieldByName(QStringLiteral("ZNAK")).AsString().trimmed() == QLatin1String("V") ? penez::ZnakVydej : penez::ZnakPrijem;
        r.dp = q.FieldByName(QStringLiteral("DP")).AsString().trimmed();
        r.poznamka = q.FieldByName(QStringLiteral("POZNAMKA")).AsString();
        r.kniha = q.FieldByName(QStringLiteral("KNIHA")).AsString().trimmed();
        if (!q.FieldByName(QStringLiteral("VARSYM")).isNull()) r.varSym = q.FieldByName(QStringLiteral("VARSYM")).AsInt64();
        if (!q.FieldByName(QStringLiteral("FAKTURA")).isNull()) r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        r.stred = q.FieldByName(QStringLiteral("STRED")).AsString().trimmed();
        r.anal = q.FieldByName(QStringLiteral("ANAL")).AsString().trimmed();
        r.vykon = q.FieldByName(QStringLiteral("VYKON")).AsString().trimmed();
        r.zakazka = q.FieldByName(QStringLiteral("ZAKAZKA")).isNull() ? 0 : q.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
        r.castka = castkaQ(q, "CASTKA");
        r.dph = castkaQ(q, "DPH");
        r.mena = penez::KodMeny(q.FieldByName(QStringLiteral("MENA")).AsString());
        r.kurz = castkaQ(q, "KURZ");
        if (r.kurz <= Currency()) r.kurz = Jedna;
        r.koefKurzu = castkaQ(q, "KOEFKURZU");
        if (r.koefKurzu <= Currency()) r.koefKurzu = Jedna;
        r.cm = castkaQ(q, "CM");
        r.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        r.zap = q.FieldByName(QStringLiteral("ZAP")).AsString().trimmed() == QLatin1String("A") ? u'A' : u'N';
        r.guid = q.FieldByName(QStringLiteral("GUID")).AsString().trimmed();
        // The book named on the line decides which of the two open amounts holds. With another
        // book or none the sign does: an expense pays a received invoice, an income an issued one.
        Currency otevreno;
        if (r.kniha == QLatin1String("FP")) otevreno = castkaQ(q, "FP_NEZAPL");
        else if (r.kniha == QLatin1String("FV")) otevreno = castkaQ(q, "FV_NEZAPL");
        else if (r.platiFakturu()) otevreno = r.znak == penez::ZnakVydej ? castkaQ(q, "FP_NEZAPL") : castkaQ(q, "FV_NEZAPL");
        // The line's own payment is added back: with 600 still open and 400 on this line the
        // result is 1000, what the invoice would have open without this line.
        r.kcNezapl = r.platiFakturu() ? r.castka + otevreno : Currency();
        r.novyRadek = true;
        h.obdobi = int(q.FieldByName(QStringLiteral("OBDOBI")).AsInt64());
        h.datum = r.datum;
        dok.radky.push_back(r);
    }
    if (typ == penez::TypBanka) {
        db::Query u(tr, QStringLiteral("select NAZEVUCTU, POCSTAV, POCSTAV_CM, MENA from HC03 where KOD = :KOD"));
        u.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        u.ExecQuery();
        if (!u.Eof()) {
            h.nazevUctu = u.FieldByName(QStringLiteral("NAZEVUCTU")).AsString().trimmed();
            h.ps = castkaQ(u, "POCSTAV");
            h.psCM = castkaQ(u, "POCSTAV_CM");
            h.mena = penez::KodMeny(u.FieldByName(QStringLiteral("MENA")).AsString());
        }
        // The statement opens with the account's own start plus the lines of statements numbered
        // below it. With 1000 at the start, 300 received and 100 paid it opens at 1200.
        db::Query s(tr, QStringLiteral("select sum(case when ZNAK = 'P' then CASTKA else -CASTKA end), "
                                       "sum(case when ZNAK = 'P' then CM else -CM end) from H042 "
                                       "where (TYP = 'B') and (KOD = :KOD) and (DOKLAD < :DOKLAD)"));
        s.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        s.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
        s.ExecQuery();
        // A sum over no rows is NULL in SQL, as happens when no earlier statement is stored; the
        // balance then stays at the account's start.
        if (!s.field(0).isNull()) h.ps += s.field(0).AsCurrency();
        if (!s.field(1).isNull()) h.psCM += s.field(1).AsCurrency();
    } else if (typ == penez::TypPrijem || typ == penez::TypVydej) {
        db::Query u(tr, QStringLiteral("select NAZEVKNIHY, POCSTAV, POCSTAVV from H015 where (TYPKNIHY = 'PP') and (KOD = :KOD)"));
        u.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        u.ExecQuery();
        if (!u.Eof()) {
            h.nazevUctu = u.FieldByName(QStringLiteral("NAZEVKNIHY")).AsString().trimmed();
            h.ps = castkaQ(u, "POCSTAV");
            h.psCM = castkaQ(u, "POCSTAVV");
        }
        // Documents of the same type before this one by number, of the other type by date.
        db::Query s(tr, QStringLiteral("select sum(case when TYP = 'P' then CASTKA else -CASTKA end), "
                                       "sum(case when TYP = 'P' then CM else -CM end) from H042 "
                                       "where (KOD = :KOD) and (((TYP = :TYP) and (DOKLAD < :DOKLAD)) "
                                       "or ((TYP = :JINY) and (DATUM < :DATUM)))"));
        s.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        s.ParamByName(QStringLiteral("TYP")).setString(QString(typ));
        s.ParamByName(QStringLiteral("JINY")).setString(typ == penez::TypPrijem ? QStringLiteral("V") : QStringLiteral("P"));
        s.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
        // h.datum was set while the lines were read, so this query has to follow that loop.
        s.ParamByName(QStringLiteral("DATUM")).setDate(h.datum);
        s.ExecQuery();
        if (!s.field(0).isNull()) h.ps += s.field(0).AsCurrency();
        if (!s.field(1).isNull()) h.psCM += s.field(1).AsCurrency();
    }
    tr.commit();
    return dok;
}

// ============================================================================ the invoice list

QString NactiSeznamFaktur(db::Database& d, bool vydej, int rezim, const QString& podminka, const QString& hledane, MemTable& datF)
{
    QString sql = vydej
        ? QStringLiteral("select VARSYM,FAKTURA,NAZEV,DATVYST,DATSPLAT,DATDPH,FAKTCELK,KCCELC,MENA,KURZ,KOEFKURZU,"
                         "       KCZAPL,DATZAPL,(KcCelC - KcZapl) as KcNezapl,CMZAPL,(KCDPH1+KCDPH2+KcDPH3) AS KCDPH,"
                         "       (' ') as Puvod,FormaUhr,"
                         "       (select first 1 Popis from H022 where Faktura = H021.Faktura order by Radek) as TextFa1"
                         "  from H021")
        : QStringLiteral("select FAKTURA,NAZEV,DATVYST,DATSPLAT,DATDPH,FAKTCELK,KCCELC,MENA,KURZ,KOEFKURZU,"
                         "       KCZAPL,DATZAPL,(KcCelC - KcZapl) as KcNezapl,CMZAPL,(KCDPH1+KCDPH2+KcDPH3) AS KCDPH,"
                         "       Puvod,FormaUhr,"
                         "       (select first 1 Popis from H024 where Faktura = H023.Faktura order by Radek) as TextFa1"
                         "  from H023");
    if (!podminka.isEmpty()) sql += QStringLiteral(" where ") + podminka;
    QString sloupec = rezim == 2   ? QStringLiteral("VARSYM")
                      : rezim == 3 ? QStringLiteral("NAZEV")
                      : rezim == 4 ? QStringLiteral("KCCELC")
                                   : QStringLiteral("FAKTURA");
    // The query on H023 does not select VARSYM, so mode 2 falls back to the invoice number there,
    // and the caller learns of it from the returned name.
    if (!vydej && sloupec == QLatin1String("VARSYM")) sloupec = QStringLiteral("FAKTURA");
    sql += QStringLiteral(" order by ") + sloupec;
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, sql);
    if (q.hasParam(QStringLiteral("HLEDANE"))) q.ParamByName(QStringLiteral("HLEDANE")).setString(hledane);
    q.ExecQuery();
    NaplnZDotazu(datF, q);
    tr.commit();
    return sloupec;
}

QString DotazPredkontaci()
{
    return QStringLiteral("select A.Cislo, A.Popis, A.MJ, A.Dp, A.Stred, A.Anal, A.Vykon, C.Znak  from S010 A "
                          "left join UC11 C on C.Dp = A.Dp where A.Druh = '4' order by A.Cislo");
}

// Builds the condition and the value for NactiSeznamFaktur from what the user typed. Modes 1 and 2
// search a number, 3 a name, any other an amount; nullopt means the text does not fit the mode.
std::optional<HledaniFaktur> HledaniZTextu(int rezim, const QString& text)
{
    const QString t = text.trimmed();
    if (rezim == 1 || rezim == 2) {
        // The conversion only tests the text; the text itself is what gets bound and cast in SQL,
        // where letters would make the statement fail.
        bool ok = false;
        t.toLongLong(&ok);
        if (!ok) return std::nullopt;
        return HledaniFaktur{rezim == 1 ? QStringLiteral("(FAKTURA = cast(:HLEDANE as bigint))")
                                        : QStringLiteral("(VARSYM = cast(:HLEDANE as bigint))"),
                             t};
    }
    // Up to two characters match the start of the name only, three or more match anywhere in it:
    // "ab" uses STARTING, "abc" CONTAINING. Both sides are in upper case, since STARTING minds the
    // case.
    if (rezim == 3)
        return HledaniFaktur{t.size() > 2 ? QStringLiteral("(UPPER(NAZEV COLLATE PXW_CSY) CONTAINING :HLEDANE)")
                                          : QStringLiteral("(UPPER(NAZEV COLLATE PXW_CSY) STARTING :HLEDANE)"),
                             t.toUpper()};
    // The amount is compared with what is still open, not with the invoice's total: an invoice of
    // 1000 with 400 paid is found by 600.
    const std::optional<Currency> c = penez::CastkaZTextu(t);
    if (!c) return std::nullopt;
    return HledaniFaktur{QStringLiteral("((KCCELC - KCZAPL) = cast(:HLEDANE as numeric(18,2)))"), c->toString(2)};
}

// ============================================================================ the check

ChybaKontroly Kontrola(db::Database& d, const penez::Doklad& dok, int rok, TDotazyUkonu& dotazy)
{
    // The first failure ends the check, so a document with several faults reports them one at a
    // time. radek is -1 for a fault not tied to a line and otherwise counts the lines from 0; pole
    // names the field concerned.
    const penez::Hlava& h = dok.hlava;
    if (dok.radky.empty()) return {tPd("Nejsou zadány žádné položky, doklad není možné zapsat !"), {}, -1};
    if (h.vypis == 0) return {tPd("Nelze zapsat doklad s nulovým číslem !"), QStringLiteral("KOD"), -1};
    if (h.vypis < 0) return {tPd("Číselná řada dokladů je vyčerpána, doklad není možné zapsat !"), QStringLiteral("KOD"), -1};
    // The period is year and month in one number: 202403 / 100 gives 2024, which must be the year
    // of the books.
    if (h.obdobi / 100 != rok) return {tPd("Chybně zadané účetní období !"), QStringLiteral("OBDOBI"), -1};
    if (!h.datum.isValid() || h.datum.year() != rok) return {tPd("Chybně zadaný datum zápisu !"), QStringLiteral("DATUM"), -1};
    {
        db::Transaction tr(d, db::Transaction::ReadOnly);
        tr.start();
        db::Query q(tr, QStringLiteral("select Znak from UC11 where Dp = :Dp"));
        for (size_t i = 0; i < dok.radky.size(); ++i) {
            const penez::Radek& r = dok.radky[i];
            if (!r.datum.isValid() || r.datum.year() != rok)
                return {tPd("Chybně zadaný datum - špatný rok !"), QStringLiteral("DATUM"), -1};
            q.ParamByName(QStringLiteral("Dp")).setString(r.dp);
            q.ExecQuery();
            // A Dp that UC11 does not have gives an empty z, which equals neither sign, so an
            // unknown code is refused by the same test as one of the wrong sign.
            const QString z = q.Eof() ? QString() : q.field(0).AsString().trimmed().toUpper();
            q.Close();
            if (z != QString(r.znak))
                return {tPd("Znak na řádku neodpovídá druhu zaúčtování - opravte !"), QStringLiteral("DP"), int(i)};
        }
        tr.commit();
    }
    // Balances are compared for bank documents alone, and the question is put only when ks and
    // rozdil are both nonzero. For an account in foreign currency their CM forms are used.
    if (h.typ == penez::TypBanka) {
        const penez::Soucty s = penez::SpoctiSoucty(h, dok.radky);
        QString otazka;
        if (h.ciziMena()) {
            if (!s.ksCM.isZero() && !s.rozdilCM.isZero())
                otazka = tPd("Nesouhlasí konečný stav účtu s kontrolním stavem !\rRozdíl = ") + s.rozdilCM.toString(2, u',')
                         + QLatin1Char(' ') + h.mena + tPd(" !  Zapsat doklad ?");
        } else if (!s.ks.isZero() && !s.rozdil.isZero()) {
            otazka = tPd("Nesouhlasí konečný stav účtu s kontrolním stavem !\rRozdíl = ") + s.rozdil.toString(2, u',')
                     + tPd(" Kč !  Zapsat doklad ?");
        }
        // A declined question is returned as a fault with no text, because the user has already
        // read the reason; the field name alone leads the window back to the control balance.
        if (!otazka.isEmpty() && !dotazy.Otazka(otazka, false)) return {{}, QStringLiteral("KONTRSTAV"), -1};
    }
    return {};
}

// ============================================================================ the write

namespace {

// What the stages of one document's write share: the document as it is
// written, the account's currency and the turnovers before and after.
struct ZapisPD {
    // Refers to the copy of the document that the work holds: the number drawn in the first stage
    // and the GUIDs made in the third are seen by whatever runs later.
    penez::Doklad& dok;
    bool nova;
    int cu;
    bool banka;
    QString mena = QStringLiteral("CZK");
    // Sums of the lines being replaced. They stay zero for a new document, since CisloAUcetPD has
    // refused a number that is already in H042.
    Currency stCR{}, stDB{}, stCRCM{}, stDBCM{};
    Currency noCR{}, noDB{}, noCRCM{}, noDBCM{};
};

// The document's number, its account held, no stored one replaced by a new one.
void CisloAUcetPD(TTransakceKnihy& t, ZapisPD& st)
{
    // Has to be the first stage: the others find, delete and insert by h.vypis, which may get its
    // value only here.
    db::Transaction& tr = t.rok;
    penez::Hlava& h = st.dok.hlava;
    const bool banka = st.banka;
    const bool nova = st.nova;
    QString& mena = st.mena;
    // A new other document takes its number of the series now.
    if (nova && h.typ == penez::TypOstatni) {
        db::Query q(tr);
        // The number drawn here replaces the one NahledCislaU1 gave, so the document can be stored
        // under another number than the one previewed.
        h.vypis = DalsiCislo(QStringLiteral("U1"), h.kod, true, q);
        if (h.vypis <= 0)
            throw TOdmitnutiUkonu(tPd("Číselná řada dokladů je vyčerpána, doklad není možné zapsat !"), false);
    }
    if (h.vypis <= 0) throw TOdmitnutiUkonu(tPd("Nelze zapsat doklad s nulovým číslem !"), false);
    // The account is held until the commit: another workstation writing
    // on it waits, its turnovers and counter are added to, never overwritten.
    if (banka) {
        db::Query q(tr, QStringLiteral("select Mena, Vypis from HC03 where Kod = :Kod with lock"));
        q.ParamByName(QStringLiteral("Kod")).setInteger(h.kod);
        q.ExecQuery();
        if (q.Eof())
            throw TOdmitnutiUkonu(tPd("Účet ") + QString::number(h.kod) + tPd(" není v číselníku bankovních účtů !"), false);
        mena = penez::KodMeny(q.field(0).AsString());
    }
    // A new document never replaces a stored one of the same number.
    if (nova) {
        // For a bank account this follows the lock, so of two workstations writing the same new
        // statement the second waits before it gets to count the rows.
        db::Query q(tr, QStringLiteral("select count(*) from H042 where (TYP = :TYP) and (KOD = :KOD) and (DOKLAD = :DOKLAD)"));
        q.ParamByName(QStringLiteral("TYP")).setString(QString(h.typ));
        q.ParamByName(QStringLiteral("KOD")).setInteger(h.kod);
        q.ParamByName(QStringLiteral("DOKLAD")).setInteger(h.vypis);
        q.ExecQuery();
        if (q.field(0).AsInt64() > 0)
            throw TOdmitnutiUkonu(tPd("Doklad číslo ") + QString::number(h.vypis) + tPd(" již existuje !"), false);
    }
}

// The stored lines: their turnovers, the payments they take back from the invoices, then gone.
void VymazRadkyPD(TTransakceKnihy& t, ZapisPD& st)
{
    db::Transaction& tr = t.rok;
    penez::Hlava& h = st.dok.hlava;
    const bool banka = st.banka;
    const int cu = st.cu;
    Currency& stCR = st.stCR;
    Currency& stDB = st.stDB;
    Currency& stCRCM = st.stCRCM;
    Currency& stDBCM = st.stDBCM;
    {
        // The stored lines have to be read before the DELETE: their sums, invoice numbers and
        // GUIDs are needed and are gone afterwards. For a new document the loop finds nothing.
        db::Query q(tr, QStringLiteral("select *  from H042 where (TYP = :TYP) and (KOD = :KOD) and (DOKLAD = :DOKLAD)"));
        q.ParamByName(QStringLiteral("TYP")).setString(QString(h.typ));
        q.ParamByName(QStringLiteral("KOD")).setInteger(h.kod);
        q.ParamByName(QStringLiteral("DOKLAD")).setInteger(h.vypis);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QChar znak = q.FieldByName(QStringLiteral("ZNAK")).AsString().trimmed() == QLatin1String("P") ? penez::ZnakPrijem
                                                                                                              : penez::ZnakVydej;
            const Currency castka = castkaQ(q, "CASTKA");
            if (znak == penez::ZnakPrijem) {
                stCR += castka;
                stCRCM += castkaQ(q, "CM");
            } else {
                stDB += castka;
                stDBCM += castkaQ(q, "CM");
            }
            const int64_t fa = q.FieldByName(QStringLiteral("FAKTURA")).isNull() ? 0 : q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
            // The sums above are taken for the line in either case; what follows concerns only
            // bank lines with an invoice number.
            if (!banka || fa <= 0) continue;
            const QString text = penez::TextVymazuUhrady(h.vypis, int(q.FieldByName(QStringLiteral("RADEK")).AsInt64()), castka);
            historie(tr, znak, fa, text, cu);
            if (t.dalsiRok) {
                vymazUhraduDalsiRok(*t.dalsiRok, q, znak);
                historie(*t.dalsiRok, znak, fa, text, cu);
            }
        }
    }
    {
        db::Query q(tr, QStringLiteral("DELETE FROM H042 WHERE (TYP = :TYP) AND (KOD = :KOD) AND (DOKLAD = :DOKLAD)"));
        q.ParamByName(QStringLiteral("TYP")).setString(QString(h.typ));
        q.ParamByName(QStringLiteral("KOD")).setInteger(h.kod);
        q.ParamByName(QStringLiteral("DOKLAD")).setInteger(h.vypis);
        q.ExecQuery();
    }
}

// The document's lines and the payments of the invoices they pay.
void ZapisRadkyPD(TTransakceKnihy& t, ZapisPD& st)
{
    db::Transaction& tr = t.rok;
    penez::Hlava& h = st.dok.hlava;
    penez::Doklad& dok = st.dok;
    const bool banka = st.banka;
    const bool nova = st.nova;
    const int cu = st.cu;
    Currency& noCR = st.noCR;
    Currency& noDB = st.noDB;
    Currency& noCRCM = st.noCRCM;
    Currency& noDBCM = st.noDBCM;
    // Prepared once and bound afresh for each line. A parameter skipped in the loop could carry
    // over the value of the line before, which is why missing values are set to NULL expressly.
    db::Query ins(tr, QStringLiteral("INSERT INTO H042 (TYP,KOD,DOKLAD,RADEK,ZNAK,DP,POZNAMKA,KNIHA,VARSYM,FAKTURA,STRED,ANAL,VYKON,"
                                     "ZAKAZKA,CASTKA,DPH,Mena,Kurz,KoefKurzu,CM,OBDOBI,DATUM,ZAP,GUID,CU)"
                                     "  VALUES (:TYP,:KOD,:DOKLAD,:RADEK,:ZNAK,:DP,:POZNAMKA,:KNIHA,:VARSYM,:FAKTURA,:STRED,:ANAL,"
                                     ":VYKON,:ZAKAZKA,:CASTKA,:DPH,:Mena,:Kurz,:KoefKurzu,:CM,:OBDOBI,:DATUM,:ZAP,:GUID,:CU)"));
    int n = 0;
    for (penez::Radek& r : dok.radky) {
        ++n;
        // A GUID already given is kept through corrections, as it links the line to its payment in
        // the next year. A new line gets one now, and since r refers into the document,
        // zapisUhraduDalsiRok writes the same one.
        if (r.guid.trimmed().isEmpty()) r.guid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        ins.ParamByName(QStringLiteral("TYP")).setString(QString(h.typ));
        ins.ParamByName(QStringLiteral("KOD")).setInteger(h.kod);
        ins.ParamByName(QStringLiteral("DOKLAD")).setInteger(h.vypis);
        ins.ParamByName(QStringLiteral("RADEK")).setInteger(n);
        ins.ParamByName(QStringLiteral("ZNAK")).setString(QString(r.znak));
        textNeboNull(ins, "DP", r.dp);
        textNeboNull(ins, "POZNAMKA", penez::PoznamkaKZapisu(r.poznamka));
        textNeboNull(ins, "KNIHA", r.kniha);
        cisloNeboNull(ins, "VARSYM", r.varSym);
        cisloNeboNull(ins, "FAKTURA", r.faktura);
        textNeboNull(ins, "STRED", r.stred);
        textNeboNull(ins, "ANAL", r.anal);
        textNeboNull(ins, "VYKON", r.vykon);
        cisloNeboNull(ins, "ZAKAZKA", r.zakazka ? std::optional<int64_t>(r.zakazka) : std::nullopt);
        ins.ParamByName(QStringLiteral("CASTKA")).setCurrency(r.castka);
        ins.ParamByName(QStringLiteral("DPH")).setCurrency(r.dph);
        ins.ParamByName(QStringLiteral("Mena")).setString(penez::KodMeny(r.mena));
        ins.ParamByName(QStringLiteral("Kurz")).setCurrency(r.kurz);
        ins.ParamByName(QStringLiteral("KoefKurzu")).setCurrency(r.koefKurzu);
        ins.ParamByName(QStringLiteral("CM")).setCurrency(r.cm);
        ins.ParamByName(QStringLiteral("OBDOBI")).setInteger(h.obdobi);
        ins.ParamByName(QStringLiteral("DATUM")).setDate(r.datum);
        ins.ParamByName(QStringLiteral("ZAP")).setString(QString(r.zap));
        ins.ParamByName(QStringLiteral("GUID")).setString(r.guid);
        ins.ParamByName(QStringLiteral("CU")).setInteger(cu);
        ins.ExecQuery();
        // Counterpart of the removal in VymazRadkyPD: a corrected payment leaves two entries in
        // the history, one for the stored line and one for the new.
        if (banka && r.platiFakturu()) {
            const QString text = penez::TextZapisuUhrady(!nova, h.vypis, n, r.castka);
            historie(tr, r.znak, *r.faktura, text, cu);
            if (t.dalsiRok) {
                zapisUhraduDalsiRok(*t.dalsiRok, h, r, n, cu);
                historie(*t.dalsiRok, r.znak, *r.faktura, text, cu);
            }
        }
        if (r.znak == penez::ZnakPrijem) {
            noCR += r.castka;
            noCRCM += r.cm;
        } else {
            noDB += r.castka;
            noDBCM += r.cm;
        }
    }
}

// The bank account's turnovers and counter, the statement's date, and in an
// archive year the next year's opening balance.
void ZapisStavUctuPD(TTransakceKnihy& t, ZapisPD& st)
{
    db::Transaction& tr = t.rok;
    penez::Hlava& h = st.dok.hlava;
    const bool banka = st.banka;
    const bool nova = st.nova;
    QString& mena = st.mena;
    Currency& stCR = st.stCR;
    Currency& stDB = st.stDB;
    Currency& stCRCM = st.stCRCM;
    Currency& stDBCM = st.stDBCM;
    Currency& noCR = st.noCR;
    Currency& noDB = st.noDB;
    Currency& noCRCM = st.noCRCM;
    Currency& noDBCM = st.noDBCM;
    if (banka) {
        const bool cizi = mena != QLatin1String("CZK");
        // The SET list and the parameters bound below depend on the same two flags; a column
        // without its parameter, or the other way round, would break the statement.
        QString sql = QStringLiteral("UPDATE HC03 SET");
        if (nova) sql += QStringLiteral("  VYPIS = :VYPIS,");
        if (cizi) sql += QStringLiteral("  CR_CM = CR_CM + :CR_CM,  DB_CM = DB_CM + :DB_CM,");
        sql += QStringLiteral("  CR = CR + :CR,  DB = DB + :DB WHERE KOD = :KOD");
        db::Query q(tr, sql);
        // The counter moves on with a new document only: after statement 15 it is 16. A correction
        // leaves it alone.
        if (nova) q.ParamByName(QStringLiteral("VYPIS")).setInteger(h.vypis + 1);
        if (cizi) {
            q.ParamByName(QStringLiteral("CR_CM")).setCurrency(noCRCM - stCRCM);
            q.ParamByName(QStringLiteral("DB_CM")).setCurrency(noDBCM - stDBCM);
        }
        // The difference is added, not the total: a document corrected from 1000 to 1200 of income
        // raises CR by 200, a new one by its whole sum. Turnovers of other documents stay in the
        // column.
        q.ParamByName(QStringLiteral("CR")).setCurrency(noCR - stCR);
        q.ParamByName(QStringLiteral("DB")).setCurrency(noDB - stDB);
        q.ParamByName(QStringLiteral("KOD")).setInteger(h.kod);
        q.ExecQuery();
        // PrevezmiVypis offers statements whose DATUMUC is NULL, so filling the date marks this
        // one as entered and keeps it from being taken over twice. With no such statement the
        // update touches no row.
        db::Query s(tr, QStringLiteral("UPDATE H043 SET  DATUMUC = :DATUMUC,  KURZ = COALESCE(KURZ,1)"
                                       " WHERE (KNIHA = :KNIHA) AND (DOKLADUC = :DOKLADUC)"));
        s.ParamByName(QStringLiteral("DATUMUC")).setDate(h.datum);
        s.ParamByName(QStringLiteral("KNIHA")).setInteger(h.kod);
        s.ParamByName(QStringLiteral("DOKLADUC")).setInteger(int64_t(h.kod) * 10000 + h.vypis);
        s.ExecQuery();
    }
    // In an archive year the account's balance opens the next year.
    if (t.dalsiRok && banka) {
        // Worked out in full from the opening balance and the account's lines, not by a
        // difference, so it must run after the new lines are inserted. 1000 + 500 - 200 puts 1300
        // into the next year, over what was there.
        db::Query z(tr, QStringLiteral("select POCSTAV, POCSTAV_CM from HC03 where Kod = :Kod"));
        z.ParamByName(QStringLiteral("Kod")).setInteger(h.kod);
        z.ExecQuery();
        Currency zust = castkaQ(z, "POCSTAV"), zustCM = castkaQ(z, "POCSTAV_CM");
        db::Query s(tr, QStringLiteral("select sum(case when ZNAK = 'P' then CASTKA else -CASTKA end), "
                                       "sum(case when ZNAK = 'P' then CM else -CM end) from H042 where (Typ = 'B') and (Kod = :Kod)"));
        s.ParamByName(QStringLiteral("Kod")).setInteger(h.kod);
        s.ExecQuery();
        if (!s.field(0).isNull()) zust += s.field(0).AsCurrency();
        if (!s.field(1).isNull()) zustCM += s.field(1).AsCurrency();
        db::Query p(*t.dalsiRok, QStringLiteral("update HC03 set  PocStav = :PocStav,  PocStav_CM = :PocStav_CM where Kod = :Kod"));
        p.ParamByName(QStringLiteral("PocStav")).setCurrency(zust);
        p.ParamByName(QStringLiteral("PocStav_CM")).setCurrency(zustCM);
        p.ParamByName(QStringLiteral("Kod")).setInteger(h.kod);
        p.ExecQuery();
    }
}

} // namespace

// Only describes the write; the tables change when u.prace is called. v is held by reference in
// two lambdas and must live until both have run. It is filled at the end of the work, so after a
// failed write it tells nothing new.
TUkonKnihy UkonZapisu(const penez::Doklad& vstup, bool nova, int cu, bool dalsiRok, VysledekZapisu& v)
{
    TUkonKnihy u;
    u.zmena = nova ? tPd("Nová položka") : tPd("Oprava položky");
    u.popis = tPd("doklad peněžního deníku");
    u.rutina = QStringLiteral("TFormU21.ZapisData");
    u.tabulkaChyby = QStringLiteral("H042");
    u.zprava = tPd("Při zápisu došlo k chybě !");
    u.dalsiRok = dalsiRok;
    const penez::Hlava h0 = vstup.hlava;
    u.klice = KliceDokladu(h0.typ, h0.kod, h0.vypis);
    // Meant for after the work, as it reads v.vypis: a new document of type TypOstatni may have
    // got another number than the one in u.klice.
    u.klicePoPraci = [&v, h0] { return KliceDokladu(h0.typ, h0.kod, v.vypis); };
    // The work owns a copy of the document, and mutable lets it put the number and the GUIDs
    // there. The caller's vstup stays as it was; the number gets back through v.
    u.prace = [dok = vstup, nova, cu, &v](TTransakceKnihy& t) mutable {
        db::Transaction& tr = t.rok;
        penez::Hlava& h = dok.hlava;
        ZapisPD st{dok, nova, cu, h.typ == penez::TypBanka};
        // The order matters: removal after insertion would delete the new lines, and the account's
        // update needs the sums of both.
        CisloAUcetPD(t, st);
        VymazRadkyPD(t, st);
        ZapisRadkyPD(t, st);
        ZapisStavUctuPD(t, st);
        db::Query id(tr, QStringLiteral("select ID from H042 where (Typ = :Typ) and (Kod = :Kod) and (Doklad = :Doklad) and (Radek = 1)"));
        id.ParamByName(QStringLiteral("Typ")).setString(QString(h.typ));
        id.ParamByName(QStringLiteral("Kod")).setInteger(h.kod);
        id.ParamByName(QStringLiteral("Doklad")).setInteger(h.vypis);
        id.ExecQuery();
        v.vypis = h.vypis;
        v.id = id.Eof() ? 0 : id.field(0).AsInt64();
    };
    return u;
}

// ============================================================================ the split

namespace {

// An empty result means there is nothing to split and the caller keeps the line as it is. That is
// so for a line without an invoice or book, and for one whose rozuctDp is set, which keeps parts
// from being split again.
std::vector<penez::Radek> rozuctuj(db::Transaction& tr, const penez::Radek& r, const ParametryDp& p)
{
    std::vector<penez::Radek> out;
    if (!r.platiFakturu() || r.rozuctDp || r.kniha.isEmpty()) return out;
    ParametryDp pp = p;
    // The line's book overrides the caller's setting: FP is a received invoice, any other book an
    // issued one.
    pp.vydana = r.kniha != QLatin1String("FP");
    const FakturaDp f = NactiFakturuDp(tr, !pp.vydana, *r.faktura);
    // A journal line's amount holds its VAT: the base is split, each part keeps its VAT.
    for (const RadekDp& x : RozdelUhraduDp(r.castka - r.dph, r.dph, f, pp)) {
        penez::Radek n = r;
        n.dp = x.dp;
        n.stred = x.skupina.stred;
        n.anal = x.skupina.anal;
        n.vykon = x.skupina.vykon;
        n.zakazka = x.skupina.zakazka;
        // The amount includes VAT again, as on the line that was split: a base of 600 with VAT 126
        // gives 726.
        n.castka = x.castka + x.dph;
        n.dph = x.dph;
        if (x.text) n.poznamka = x.text->left(50);
        n.rozuctDp = true;
        // The parts must not share the original's GUID, because payments are deleted by it;
        // ZapisRadkyPD gives each part its own.
        n.guid.clear();
        out.push_back(n);
    }
    return out;
}

} // namespace

std::vector<penez::Radek> RozuctujUhradu(db::Database& d, const penez::Radek& r, const ParametryDp& p)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    std::vector<penez::Radek> out = rozuctuj(tr, r, p);
    tr.commit();
    return out;
}

// ============================================================================ the take-over

namespace {

// The received invoice of the variable symbol whose open amount the expense pays.
void FakturaPrijataPD(penez::Radek& r, db::Query& fp, const QString& vsText, Currency obrat,
                      const std::function<int64_t(const QString&)>& zakazkaFirmy)
{
    fp.ParamByName(QStringLiteral("VARSYM")).setString(vsText);
    for (fp.ExecQuery(); !fp.Eof(); fp.Next()) {
        const Currency otevreno = castkaQ(fp, "KCCELC") - castkaQ(fp, "KCZAPL");
        // obrat is negative here, so -500 looks for an invoice with exactly 500 open; a partial
        // payment finds none. The loop does not stop at a match, so the last one read is kept.
        if (otevreno != -obrat) continue;
        const QString nazev = fp.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
        r.faktura = fp.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        r.poznamka = (fp.FieldByName(QStringLiteral("TEXTFA")).AsString().trimmed() + QStringLiteral(", ") + nazev).left(50);
        // The invoice's VAT goes on the line only while nothing has been paid; a later payment
        // gets zero, so the VAT is not entered twice.
        r.dph = castkaQ(fp, "KCZAPL").isZero() ? castkaQ(fp, "KCDPH") : Currency();
        r.kcNezapl = otevreno;
        if (const int64_t z = zakazkaFirmy(nazev)) r.zakazka = z;
        r.kniha = QStringLiteral("FP");
    }
    fp.Close();
}

// The issued invoice the income pays: by its variable symbol, its number, its order number.
void FakturaVydanaPD(penez::Radek& r, const std::array<db::Query*, 3>& dotazy, const QString& vsText, int64_t vs,
                     const ParametryPrevzeti& p, const std::function<int64_t(const QString&)>& zakazkaFirmy)
{
    db::Query& fv1 = *dotazy[0];
    db::Query& fv2 = *dotazy[1];
    db::Query& fv3 = *dotazy[2];
    // The first search with a row ends the loop and its first row is used, so a later key is tried
    // only when the earlier ones find no unpaid invoice. Unlike with received invoices the amount
    // is not compared, so partial payments match.
    for (int krok = 1; krok <= 3; ++krok) {
        db::Query& q = krok == 1 ? fv1 : krok == 2 ? fv2 : fv3;
        q.ParamByName(QStringLiteral("FAKTURA")).setString(vsText);
        q.ExecQuery();
        if (q.Eof()) {
            q.Close();
            continue;
        }
        const QString nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
        const QString puvod = q.FieldByName(QStringLiteral("PUVOD")).AsString().trimmed();
        const QString dpFV = puvod == QLatin1String("S") ? p.dpFVS : p.dpFVU;
        // An empty setting leaves the Dp that was found from the text of the bank line.
        if (!dpFV.trimmed().isEmpty()) r.dp = dpFV.trimmed();
        r.faktura = krok == 2 ? vs : q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        r.poznamka = ((p.poznUhrF == 0 ? QString::number(*r.faktura) + QLatin1Char(' ') : QString()) + nazev).left(50);
        Currency k = castkaQ(q, "KURZ");
        if (k.isZero()) k = Jedna;
        // The VAT is multiplied by the invoice's rate, a zero or missing rate counting as 1, and
        // goes on the line only if nothing was paid before.
        r.dph = castkaQ(q, "KCZAPL").isZero() ? Zaokrouhli(-2, castkaQ(q, "KCDPH") * k) : Currency();
        r.kcNezapl = castkaQ(q, "KCCELC") - castkaQ(q, "KCZAPL");
        if (const int64_t z = zakazkaFirmy(nazev)) r.zakazka = z;
        q.Close();
        break;
    }
}

} // namespace

// Proposes lines and writes nothing; the statement is marked as entered later, by the document's
// write. Lines of several statements under the same key are joined, while balance, date and period
// come from the last. nalezeno stays false when no statement is waiting, which differs from one
// without lines.
Prevzeti PrevezmiVypis(db::Database& d, const penez::Hlava& h, const ParametryPrevzeti& p,
                       const std::function<std::optional<QString>(const QString& titulek)>& kurzDotaz)
{
    Prevzeti out;
    const QString mena = penez::KodMeny(h.mena);
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    db::Query vypisy(tr, QStringLiteral("select A.*, (select count(*) from H044 where Kniha = A.Kniha and Vypis = A.Vypis) as Pocet"
                                        "  from H043 A"
                                        " where (A.KNIHA = :KNIHA) and (A.DOKLADUC = :DOKLADUC) and (A.DATUMUC IS NULL)"
                                        " order by A.VYPIS"));
    vypisy.ParamByName(QStringLiteral("KNIHA")).setInteger(h.kod);
    vypisy.ParamByName(QStringLiteral("DOKLADUC")).setInteger(h.klicVypisu());
    db::Query radky(tr, QStringLiteral("select * from H044 where (KNIHA = :KNIHA) and (VYPIS = :VYPIS) order by RADEK"));
    db::Query zakazka(tr, QStringLiteral("select ZAKAZKA from V021 where (NAZEV = :NAZEV)"));
    // Matches when the stored text equals the bank's text or is contained in it: "poplatek" in
    // UC24 fits "POPLATEK ZA VEDENÍ".
    db::Query druh(tr, QStringLiteral("select Dp from UC24 where upper(Text collate PXW_CSY) = :TEXT"
                                      "    or :TEXT containing upper(Text collate PXW_CSY)"));
    db::Query fp(tr, QStringLiteral("SELECT FAKTURA,NAZEV,KCCELC,KCZAPL,(KCDPH1+KCDPH2) as KCDPH,TEXTFA FROM H021"
                                    "  WHERE (VARSYM = :VARSYM) AND (KCCELC<>KCZAPL)"));
    const QString sloupceFV = QStringLiteral("SELECT VarSym,FAKTURA,NAZEV,KCCELC,KCZAPL,(KCDPH1+KCDPH2+coalesce(KcDPH3,0)) as KCDPH,"
                                             "Mena,Kurz,Puvod from H023");
    db::Query fv1(tr, sloupceFV + QStringLiteral(" WHERE (VarSym = :FAKTURA) AND (KCCELC<>KCZAPL)"));
    db::Query fv2(tr, QStringLiteral("select FAKTURA,NAZEV,KCCELC,KCZAPL,(KCDPH1+KCDPH2) as KCDPH,Mena,Kurz,Puvod from H023"
                                     " where (FAKTURA = :FAKTURA) AND (KCCELC<>KCZAPL)"));
    db::Query fv3(tr, sloupceFV + QStringLiteral(" WHERE (CisloObj = :FAKTURA) AND (KCCELC<>KCZAPL)"));
    const auto zakazkaFirmy = [&](const QString& nazev) -> int64_t {
        zakazka.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
        zakazka.ExecQuery();
        const int64_t z = zakazka.Eof() || zakazka.field(0).isNull() ? 0 : zakazka.field(0).AsInt64();
        zakazka.Close();
        return z > 0 ? z : 0;
    };
    const auto druhZTextu = [&](const QString& text) -> std::optional<QString> {
        if (text.trimmed().isEmpty()) return std::nullopt;
        druh.ParamByName(QStringLiteral("TEXT")).setString(text.toUpper());
        druh.ExecQuery();
        std::optional<QString> dp;
        if (!druh.Eof()) dp = druh.field(0).AsString().trimmed();
        druh.Close();
        return dp;
    };
    for (vypisy.ExecQuery(); !vypisy.Eof(); vypisy.Next()) {
        out.nalezeno = true;
        out.kontrStav = castkaQ(vypisy, "KONSTAV");
        out.datum = vypisy.FieldByName(QStringLiteral("DATUM")).AsDate();
        // March 2024 gives 2024 * 100 + 3 = 202403, the form Kontrola divides by 100. Without a
        // valid date the header's period is used.
        out.obdobi = out.datum.isValid() ? out.datum.year() * 100 + out.datum.month() : h.obdobi;
        Currency kurz = castkaQ(vypisy, "KURZ");
        // The user is asked only for an account in foreign currency whose statement has no rate,
        // and only if a kurzDotaz was passed. A missing or unreadable answer counts as 1.
        if (kurz.isZero() && mena != QLatin1String("CZK") && kurzDotaz) {
            const std::optional<QString> t =
                kurzDotaz(QStringLiteral("Kurz ") + mena + QStringLiteral(" ke dni ") + out.datum.toString(QStringLiteral("dd.MM.yyyy")));
            const std::optional<Currency> c = t ? Currency::parse(*t) : std::nullopt;
            kurz = c ? *c : Jedna;
        }
        if (kurz <= Currency()) kurz = Jedna;
        radky.ParamByName(QStringLiteral("KNIHA")).setInteger(h.kod);
        radky.ParamByName(QStringLiteral("VYPIS")).setInteger(vypisy.FieldByName(QStringLiteral("VYPIS")).AsInt64());
        for (radky.ExecQuery(); !radky.Eof(); radky.Next()) {
            penez::Radek r;
            r.datum = radky.FieldByName(QStringLiteral("VALUTA")).AsDate();
            Currency obrat = castkaQ(radky, "OBRAT");
            Currency obratCM = castkaQ(radky, "OBRATCM");
            r.znak = obrat >= Currency() ? penez::ZnakPrijem : penez::ZnakVydej;
            // When a line of a foreign account has no amount in OBRATCM, OBRAT is taken as the
            // foreign amount: 100 at a rate of 25 becomes cm 100 and castka 2500.
            if (mena != QLatin1String("CZK") && obratCM.isZero()) {
                obratCM = obrat;
                obrat = obrat * kurz;
            }
            const QString nazevUctu = radky.FieldByName(QStringLiteral("NAZEVPUCTU")).AsString().trimmed();
            const QString popis = radky.FieldByName(QStringLiteral("POPIS")).AsString().trimmed();
            // The partner account's name is tried first and the description only when it gives no
            // Dp. With neither, Dp stays empty unless an issued invoice supplies one.
            std::optional<QString> dp = druhZTextu(nazevUctu);
            if (!dp) dp = druhZTextu(popis);
            r.dp = dp.value_or(QString());
            r.poznamka = (p.textOstatni ? popis : nazevUctu).left(50);
            const QString vsText = radky.FieldByName(QStringLiteral("VARSYM")).AsString().trimmed();
            bool ok = false;
            int64_t vs = vsText.toLongLong(&ok);
            // A symbol that is not a number is kept on the line as 0 and starts no search for an
            // invoice. An absent symbol leaves varSym unset.
            if (!ok) vs = 0;
            if (!vsText.isEmpty()) r.varSym = vs;
            // Amounts are kept without a minus, as znak carries the direction: -250 becomes an
            // expense of 250.
            r.castka = obrat < Currency() ? -obrat : obrat;
            r.mena = mena;
            r.kurz = kurz;
            r.cm = obratCM < Currency() ? -obratCM : obratCM;
            if (vs > 0 && obrat < Currency()) FakturaPrijataPD(r, fp, vsText, obrat, zakazkaFirmy);
            else if (vs > 0 && obrat > Currency()) FakturaVydanaPD(r, {&fv1, &fv2, &fv3}, vsText, vs, p, zakazkaFirmy);
            r.novyRadek = true;
            // A line without an amount is no line.
            if (r.castka.isZero()) continue;
            // Splitting is optional and here concerns received invoices, whose book
            // FakturaPrijataPD sets to FP. When it yields parts they take the place of the line;
            // when it yields none the line is added whole.
            if (p.rozuctovani && r.kniha == QLatin1String("FP")) {
                const std::vector<penez::Radek> dily = rozuctuj(tr, r, *p.rozuctovani);
                if (!dily.empty()) {
                    out.radky.insert(out.radky.end(), dily.begin(), dily.end());
                    continue;
                }
            }
            out.radky.push_back(r);
        }
        radky.Close();
    }
    tr.commit();
    return out;
}

} // namespace penezd
