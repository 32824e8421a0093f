/*
 * Evaluates the discounts on sale lines and lists the serial numbers of stock document lines. A
 * typed selection passes through ZkontrolujVyber, and the checked range feeds VypocetSlev, which
 * queries the lines, has SpoctiSlevu work out the discount and fills an in-memory table.
 * ZkratPopisy and NastavFiltrEvidCisel then work on a table already filled, without going to the
 * database. The three functions that read the database each open a read-only transaction and end
 * it with a quiet rollback, since there is nothing to commit.
 */
#include "stock/knihadokladu/slevy.h"
#include <QRegularExpression>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"

namespace stock::knihadokladu {

namespace slevy_rozsah {

// A warehouse number of the range: digits only, at most what a SMALLINT holds.
std::optional<int> cisloSkladu(const QString& text)
{
    const QString t = text.trimmed();
    static const QRegularExpression cislice(QStringLiteral("^[0-9]{1,5}$"));
    // At most five digits reach toInt, so it cannot overflow; the limit below then refuses what
    // the pattern lets through. " 12 " gives 12, "40000" matches but is refused, "-1" does not
    // match.
    if (!cislice.match(t).hasMatch()) return std::nullopt;
    const int n = t.toInt();
    if (n > 32767) return std::nullopt;
    return n;
}

// A movement type of the range: one or two digits, "5" taken as "05".
std::optional<QString> druhPohybu(const QString& text)
{
    const QString t = text.trimmed();
    static const QRegularExpression cislice(QStringLiteral("^[0-9]{1,2}$"));
    if (!cislice.match(t).hasMatch()) return std::nullopt;
    // The query compares Dp as text, where "5" would sort after "10"; the leading zero makes text
    // order agree with numeric order.
    return t.rightJustified(2, QLatin1Char('0'));
}

} // namespace slevy_rozsah

using namespace slevy_rozsah;

// Checks dates, then warehouses, then movement types, and returns at the first failure, so one
// message is given at a time. The numbers and types are copied over after all the checks have
// passed; with `chyba` set they still hold their defaults, so test `chyba` before using the range.
RozsahSlev ZkontrolujVyber(const VyberSlev& v)
{
    RozsahSlev r;
    r.datum1 = v.datum1;
    r.datum2 = v.datum2;
    if (!v.datum1.isValid() || !v.datum2.isValid()) {
        r.chyba = QStringLiteral("Chybně zadané datum !");
        return r;
    }
    const auto s1 = cisloSkladu(v.sklad1), s2 = cisloSkladu(v.sklad2);
    if (!s1 || !s2) {
        r.chyba = QStringLiteral("Sklad musí být číslo od 0 do 32767 !");
        return r;
    }
    const auto d1 = druhPohybu(v.dp1), d2 = druhPohybu(v.dp2);
    if (!d1 || !d2) {
        r.chyba = QStringLiteral("Druh pohybu musí být dvoumístné číslo !");
        return r;
    }
    r.sklad1 = *s1;
    r.sklad2 = *s2;
    r.dp1 = *d1;
    r.dp2 = *d2;
    return r;
}

// Sold at 80 against a list price of 100 in a quantity of 3: the percentage is (1 - 0.8) * 100 =
// 20 and the amount 3 * 20 = 60. A price above the list price makes both negative.
Sleva SpoctiSlevu(Currency prodej, Currency cenik, Currency mnoz)
{
    Sleva s;
    // The test keeps a zero list price out of the division. The amount below is still calculated
    // in that case, so it need not be zero when the percentage is.
    if (cenik != Currency{}) s.proc = Zaokrouhli(-2, (Currency::fromInt(1) - prodej / cenik) * Currency::fromInt(100));
    s.kc = Zaokrouhli(-2, mnoz * (cenik - prodej));
    return s;
}

namespace slevy_sql {

// %1 is a slot right after "select", and %2 takes the pair of price columns, whose text must end
// with a comma because S021.CU follows. The left joins keep a line even when its document header
// or its user is not found.
const char* const sloupceSlev =
    "select %1 S022.Doklad, S022.Radek, S022.Dp, S022.Datum, S021.Faktura, S021.DodList, S021.NazevDO,"
    "       S022.Sklad, S022.Cislo, S022.Nazev, S022.Popis, S022.MJ, S022.Mnoz, S022.Cena, S022.Kc, S022.PorizNak,"
    "       S022.PCena, S022.PCenaD, S022.PCenaP, S022.PCenaPD, S022.Proc,"
    "       %2"
    "       S021.CU, H011.Uzivatel"
    "  from S022 left join S021 on S021.Doklad = S022.Doklad"
    "            left join H011 on H011.CU = S021.CU";

} // namespace slevy_sql

using namespace slevy_sql;

// Closes the table and drops its old fields before defining the new ones, so it can be called
// again on a table in use. The names follow the columns and aliases of the discount query;
// SLEVAPROC and SLEVAKC have no column there and are set by VypocetSlev.
void DefinujTabulkuSlev(MemTable& t)
{
    t.Close();
    t.clearFields();
    const MemFieldSpec pole[] = {
        {"DOKLAD", MemFieldType::LargeInt, 0},   {"RADEK", MemFieldType::Integer, 0},
        {"DP", MemFieldType::String, 2},         {"DATUM", MemFieldType::Date, 0},
        {"FAKTURA", MemFieldType::LargeInt, 0},  {"DODLIST", MemFieldType::String, 20},
        {"NAZEVDO", MemFieldType::String, 40},   {"SKLAD", MemFieldType::SmallInt, 0},
        {"CISLO", MemFieldType::String, 15},     {"NAZEV", MemFieldType::String, 15},
        {"POPIS", MemFieldType::String, 40},     {"MJ", MemFieldType::String, 3},
        {"MNOZ", MemFieldType::Currency, 0},     {"CENA", MemFieldType::Currency, 0},
        {"KC", MemFieldType::Currency, 0},       {"PORIZNAK", MemFieldType::Currency, 0},
        {"PCENA", MemFieldType::Currency, 0},    {"PCENAD", MemFieldType::Currency, 0},
        {"PCENAP", MemFieldType::Currency, 0},   {"PCENAPD", MemFieldType::Currency, 0},
        {"PROC", MemFieldType::Currency, 0},     {"CENAJEDN", MemFieldType::Currency, 0},
        {"PRODCENA", MemFieldType::Currency, 0}, {"SLEVAPROC", MemFieldType::Currency, 0},
        {"SLEVAKC", MemFieldType::Currency, 0},  {"CU", MemFieldType::SmallInt, 0},
        {"UZIVATEL", MemFieldType::String, 30},
    };
    t.addFields(pole);
    NastavFormatyPoli(t);
    t.Open();
}

int VypocetSlev(db::Database& data, const RozsahSlev& r, int vyhodnotit, bool nizkeCeny, MemTable& cil,
                const std::function<void()>& krok)
{
    // The fields are defined just when there are none; a table that already has fields keeps them
    // and loses only its rows.
    if (cil.fieldCount() == 0) DefinujTabulkuSlev(cil);
    if (!cil.isActive()) cil.Open();
    cil.DisableControls();
    cil.EmptyTable();
    // Turns the controls back on however the function is left, including by an exception from the
    // query or from `krok`.
    struct Povol {
        MemTable& t;
        ~Povol() { t.EnableControls(); }
    } povol{cil};

    // Only the value 1 chooses the prices with VAT; any other value takes those without.
    const bool sDph = vyhodnotit == 1;
    // Both variants use the same aliases, CenaJedn for the list price and ProdCena for the price
    // sold at, so the loop below need not know which was chosen.
    QString sql = QString::fromLatin1(sloupceSlev)
                      .arg(QString(), sDph ? QStringLiteral("(S022.PCenaPD) as CenaJedn, (S022.PCenaD) as ProdCena,")
                                           : QStringLiteral("(S022.PCenaP) as CenaJedn, (S022.PCena) as ProdCena,"));
    sql += QStringLiteral(
        " where (S022.Datum >= :DATUM1) and (S022.Datum <= :DATUM2) and (S022.BS = 'N')"
        "   and (S022.Sklad >= :SKLAD1) and (S022.Sklad <= :SKLAD2)"
        "   and (S022.Dp >= :DP1) and (S022.Dp <= :DP2)"
        "   and (S022.TYPDP = 'PR')"
        "   and ((S022.Druh = '1') or (S022.Druh = '2'))");
    // The low price choice replaces the price comparison entirely, so such lines come out even
    // when both prices are equal. Otherwise the list price must be above zero and differ from the
    // sale price; a NULL in either fails the condition.
    if (nizkeCeny) sql += QStringLiteral("   and (S022.KodSlevy = 'NC')");
    else if (sDph) sql += QStringLiteral("   and (S022.PCenaD <> S022.PCenaPD) and (S022.PCenaPD > 0)");
    else sql += QStringLiteral("   and (S022.PCena <> S022.PCenaP) and (S022.PCenaP > 0)");
    // Low prices are grouped by the user of the document first, the others run by date.
    sql += nizkeCeny ? QStringLiteral(" order by S021.CU, S022.Datum, S022.Doklad, S022.Radek")
                     : QStringLiteral(" order by S022.Datum, S022.Doklad, S022.Radek");

    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("DATUM1")).setDate(r.datum1);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(r.datum2);
    q.ParamByName(QStringLiteral("SKLAD1")).setInteger(r.sklad1);
    q.ParamByName(QStringLiteral("SKLAD2")).setInteger(r.sklad2);
    q.ParamByName(QStringLiteral("DP1")).setString(r.dp1);
    q.ParamByName(QStringLiteral("DP2")).setString(r.dp2);
    q.ExecQuery();
    const MemField proc = cil.FieldByName(QStringLiteral("SLEVAPROC"));
    const MemField kc = cil.FieldByName(QStringLiteral("SLEVAKC"));
    int pocet = 0;
    for (; !q.Eof(); q.Next()) {
        // Called before the row is judged, so progress counts dropped rows too. It stands outside
        // the try block: an exception thrown by it ends the whole calculation.
        if (krok) krok();
        const Currency s = q.FieldByName(QStringLiteral("PRODCENA")).AsCurrency();
        const Currency p = q.FieldByName(QStringLiteral("CENAJEDN")).AsCurrency();
        const Sleva sleva = SpoctiSlevu(s, p, q.FieldByName(QStringLiteral("MNOZ")).AsCurrency());
        // The absolute value is compared, so a line sold 5 % above the list price stays as well.
        // List 1000 and sale 999.50 give 0.05 % and the row is dropped; exactly 0.1 % is kept.
        if (!nizkeCeny && Currency::fromRaw(std::abs(sleva.proc.raw())) < *Currency::parse(QStringLiteral("0.1")))
            continue;
        try {
            cil.Append();
            KopirujZDotazu(cil, q);
            // The two calculated fields are set after the copy, in the same appended record, so
            // that a single Post stores the whole row.
            proc.setAsCurrency(sleva.proc);
            kc.setAsCurrency(sleva.kc);
            // A refused Post must be followed by Cancel, otherwise the unfinished record would
            // still be open at the next Append. Only posted rows are counted.
            if (cil.Post()) ++pocet;
            else cil.Cancel();
        } catch (const std::exception&) {
            // A row that cannot be posted is left out; the others go on.
            if (cil.state() != MemTable::State::Browse) cil.Cancel();
        }
    }
    q.Close();
    tr.rollbackQuietly();
    cil.First();
    return pocet;
}

// "Matice M8 nerez" becomes "Matice", and a text without a space stays whole, so running it again
// changes nothing more. The table must be open and have the field POPIS; at the end it stands on
// its first row.
void ZkratPopisy(MemTable& t)
{
    const MemField popis = t.FieldByName(QStringLiteral("POPIS"));
    t.DisableControls();
    for (t.First(); !t.Eof(); t.Next()) {
        const QString p = popis.AsString().trimmed();
        const int mezera = p.indexOf(QLatin1Char(' '));
        t.Edit();
        popis.setAsString(mezera > 0 ? p.left(mezera) : p);
        t.Post();
    }
    t.First();
    t.EnableControls();
}

void NactiEvidCisla(db::Database& data, SmerEvidCisel smer, MemTable& cil)
{
    QString sql = QStringLiteral(
        "select S023.Doklad, S023.Radek, S023.Poradi, S023.Dp, S023.DatPoh,"
        "       S023.Sklad, S023.Cislo, S010.Nazev, S010.Popis, S010.MJ, S023.Mnoz,"
        "       S023.EvCislo, S023.ZarList, S023.DatZar, S023.NazevDO"
        "  from S023 left join S010 on S010.Cislo = S023.Cislo");
    // Types are compared as text: "49" is still a receipt and "50" already an issue. Vse adds no
    // condition, so rows with a NULL type appear only there.
    if (smer == SmerEvidCisel::Prijem) sql += QStringLiteral(" where (S023.Dp < '50')");
    else if (smer == SmerEvidCisel::Vydej) sql += QStringLiteral(" where (S023.Dp > '49')");
    sql += QStringLiteral(" order by S023.Cislo, S023.EvCislo, S023.Dp");
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, sql);
    q.ExecQuery();
    // The rows are taken over while the transaction is still open; the rollback comes after.
    NaplnZDotazu(cil, q);
    tr.rollbackQuietly();
}

// Both texts are trimmed first, so one of spaces counts as empty. Whichever remain must both match
// the whole value, regardless of case: "ab12" finds "AB12" but not "AB123".
bool NastavFiltrEvidCisel(MemTable& t, const QString& evCislo, const QString& cislo)
{
    const QString ev = evCislo.trimmed(), c = cislo.trimmed();
    if (ev.isEmpty() && c.isEmpty()) {
        t.clearFilter();
        t.First();
        return false;
    }
    const int fEv = t.fieldIndex(QStringLiteral("EVCISLO")), fC = t.fieldIndex(QStringLiteral("CISLO"));
    // The lambda holds copies of the texts and field positions, because the table uses it after
    // this function has returned. The positions belong to the present field layout, so set the
    // filter again after the fields are redefined.
    t.setFilter([ev, c, fEv, fC](const MemTable& r) {
        if (!ev.isEmpty() && r.field(fEv).AsString().trimmed().compare(ev, Qt::CaseInsensitive) != 0)
            return false;
        if (!c.isEmpty() && r.field(fC).AsString().trimmed().compare(c, Qt::CaseInsensitive) != 0)
            return false;
        return true;
    });
    t.First();
    return true;
}

TiskEvidCisla ZpusobTiskuDokladu(db::Database& data, qint64 doklad, const QString& dp, int typProdPP)
{
    TiskEvidCisla v;
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("select count(*) as Pocet from S021 where Doklad = :Doklad"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    // count(*) returns one row even when nothing matches, so no Eof test is needed. A document
    // absent from S021 counts as archived.
    v.archiv = q.FieldByName(QStringLiteral("POCET")).AsInteger() == 0;
    q.Close();
    db::Query d(tr, QStringLiteral("select DANDOKL from SC02 where DP = :DP"));
    d.ParamByName(QStringLiteral("DP")).setString(dp);
    d.ExecQuery();
    // A movement type not listed in SC02 gives an empty text, and so never the receipt printer.
    const QString danDokl = d.Eof() ? QString() : d.field(0).AsString().trimmed();
    d.Close();
    tr.rollbackQuietly();
    // Both conditions are needed: with "2" in DANDOKL, typProdPP 11 gives true and 10 false.
    v.paragon = danDokl == QLatin1String("2") && typProdPP > 10;
    // The same text boundary as in NactiEvidCisla, so "49" is not an issue and "50" is.
    v.vydej = dp.trimmed() >= QLatin1String("50");
    return v;
}

} // namespace stock::knihadokladu
