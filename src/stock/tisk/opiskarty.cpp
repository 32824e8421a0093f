/*
 * Builds the printed transcripts of stock card movements, for one card or for a list of cards. The
 * opening state comes from the sums in S011, moved by the S022 movements between the opening date
 * and the first day of the period. The movements of the period are then walked in a fixed order
 * and written to a memory table with the balance after each, so a balance depends on the rows
 * accepted before it. KartyRozsahu makes the keys that NactiOpisKaret splits again into warehouse
 * and item. The remaining functions check the choice and give the template name and its positional
 * parameters.
 */
#include "stock/tisk/opiskarty.h"
#include <QLocale>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"

namespace stock::opis {

namespace {

// Literals go through UTF-8, so the accented Czech messages come out right whatever the system's
// code page.
QString P(const char* s) { return QString::fromUtf8(s); }
// An invalid date prints as an empty text.
QString den(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// A movement type typed as a non-zero number stands; anything else selects all.
QString typOd(const QString& s)
{
    bool ok = false;
    // The left side of && runs first, so `ok` is already set when it is read. " 12 " gives "12";
    // "", "0" and "SP" give "00".
    return s.trimmed().toInt(&ok) != 0 && ok ? s.trimmed() : QStringLiteral("00");
}
QString typDo(const QString& s)
{
    bool ok = false;
    // The upper twin of typOd: with both types left empty the range is "00" to "99".
    return s.trimmed().toInt(&ok) != 0 && ok ? s.trimmed() : QStringLiteral("99");
}
int64_t cislo64(const QString& s)
{
    bool ok = false;
    // Text that is no number becomes 0. The filter itself stays in the statement, because filtry
    // tests only whether the text is empty, so "abc" selects job order 0.
    const qlonglong v = s.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// The filters both transcripts share: partner, job order, cost centre.
QString filtry(const VolbyOpisu& v, const QString& hlava, const QString& radky)
{
    // A condition goes in only when its lower field is filled; an upper bound on its own is
    // ignored. Job order "100" with an empty second field means equality, "100" and "200" an
    // inclusive range. The parameter names must match those in parametryFiltru, which binds what
    // it finds here.
    QString s;
    // The whole name must match, without regard to case: the server uppercases the column under
    // the Czech collation, and parametryFiltru uppercases the typed name by Czech rules.
    if (!v.nazevDO.trimmed().isEmpty()) s += P(" and (upper(") + hlava + P(".NAZEVDO collate PXW_CSY) = :NAZEVDO)");
    if (!v.zakazka1.trimmed().isEmpty()) {
        if (v.zakazka2.trimmed().isEmpty()) s += P(" and (") + radky + P(".ZAKAZKA = :ZAKAZKA1)");
        else s += P(" and (") + radky + P(".ZAKAZKA >= :ZAKAZKA1) and (") + radky + P(".ZAKAZKA <= :ZAKAZKA2)");
    }
    if (!v.stred1.trimmed().isEmpty()) {
        if (v.stred2.trimmed().isEmpty()) s += P(" and (") + radky + P(".STRED = :STRED1)");
        else s += P(" and (") + radky + P(".STRED >= :STRED1) and (") + radky + P(".STRED <= :STRED2)");
    }
    return s;
}

void parametryFiltru(db::Query& q, const VolbyOpisu& v)
{
    // The hasParam tests let one function serve statements with any mix of filters, since a
    // parameter is bound only where filtry or the statement put it.
    if (q.hasParam(P("DP1"))) q.ParamByName(P("DP1")).setString(typOd(v.dp1));
    if (q.hasParam(P("DP2"))) q.ParamByName(P("DP2")).setString(typDo(v.dp2));
    if (q.hasParam(P("NAZEVDO"))) q.ParamByName(P("NAZEVDO")).setString(QLocale(QLocale::Czech).toUpper(v.nazevDO.trimmed()));
    if (q.hasParam(P("ZAKAZKA1"))) q.ParamByName(P("ZAKAZKA1")).setInt64(cislo64(v.zakazka1));
    if (q.hasParam(P("ZAKAZKA2"))) q.ParamByName(P("ZAKAZKA2")).setInt64(cislo64(v.zakazka2));
    if (q.hasParam(P("STRED1"))) q.ParamByName(P("STRED1")).setString(v.stred1.trimmed());
    if (q.hasParam(P("STRED2"))) q.ParamByName(P("STRED2")).setString(v.stred2.trimmed());
}

void formaty(MemTable& t, int pocDmMnoz)
{
    // Two decimals give "#,##0.00", zero or fewer give "#,##0" without a decimal point.
    const QString mnoz = pocDmMnoz > 0 ? P("#,##0.") + QString(pocDmMnoz, QLatin1Char('0')) : P("#,##0");
    for (int i = 0; i < t.fieldCount(); ++i) {
        MemFieldDef& d = t.fieldDef(i);
        // Formats go only to currency columns that already exist, so the columns must be added
        // before this is called.
        if (d.type != MemFieldType::Currency) continue;
        const QString j = d.name.toUpper();
        // The column name decides, and the order of the tests matters little because the quantity
        // test wants the exact name MNOZ: MNOZLA falls through to four decimals, ZUSTMJ takes the
        // quantity format and ZUSTKC two decimals.
        if (j == QLatin1String("MNOZ") || j.endsWith(QLatin1String("MJ"))) d.displayFormat = mnoz;
        else if (j.endsWith(QLatin1String("LA")) || j == QLatin1String("KURZ")) d.displayFormat = P("#,##0.0000");
        else d.displayFormat = P("#,##0.00");
    }
}

// Appends the row being filled; a row the table refuses is dropped and counted.
bool uloz(MemTable& t, int& odmitnute)
{
    try {
        // A refusal may come as false or as an exception; both lead to the same cleanup below.
        if (t.Post()) return true;
    } catch (const std::exception&) {
    }
    // A row still being edited is cancelled, so that the next Append does not start on top of it.
    // The false result tells the caller not to carry the balance forward.
    if (t.state() != MemTable::State::Browse) t.Cancel();
    ++odmitnute;
    return false;
}

} // namespace

QString ChybaVolby(const VolbyOpisu& v)
{
    // Validity is tested first, since the order of two dates means something only when both are
    // valid. Equal dates pass as a period of one day; an empty result means the choice can be
    // used.
    if (!v.dat1.isValid() || !v.dat2.isValid()) return P("Chybné zadání datumu !");
    if (v.dat2 < v.dat1) return P("Konec období ") + den(v.dat2) + P(" je před jeho začátkem ") + den(v.dat1) + P(" !");
    return {};
}

Currency PrumernaCena(Currency kc, Currency mnoz, int desetin)
{
    // Without a quantity there is no average, and the zero returned here keeps the division below
    // from dividing by zero.
    if (mnoz.isZero()) return {};
    // Exactly, rounded once to `desetin` decimals, halves away from zero.
    desetin = qBound(0, desetin, 4);
    // The rounding step in raw units: a whole unit for no decimals, a tenth of it for each further
    // decimal. 100 for 3 pieces gives 33.33 with two decimals and 33.333 with three. Multiplying
    // by Scale puts back the scale that dividing one raw amount by another takes away.
    int64_t krok = Currency::Scale;
    for (int i = 0; i < desetin; ++i) krok /= 10;
    return Currency::mulDiv(kc, Currency::Scale, mnoz.raw(), {Rounding::Mode::HalfAway, krok});
}

int NactiOpisKarty(db::Transaction& tr, int sklad, const QString& cislo, const VolbyOpisu& v,
                   const NastaveniOpisu& n, MemTable& datP1, StavKarty& pocatek)
{
    // The left join keeps a movement whose document has no header in S021. For DRUH '9' the value
    // is worked out as price times quantity, with CENA for DRUHDP below 2 and PCENA otherwise;
    // other rows take the stored KC.
    QString sql = P("SELECT S022.DOKLAD, S022.RADEK, S022.DP, S022.DRUHDP, S022.DATUM, S021.FAKTURA, S021.NAZEVDO,"
                    " S021.OBJEDNAVKA, S021.CISLOOBJ, S022.SKLAD, S022.CISLO, S022.MNOZ,"
                    " case when S022.DRUH = '9' then cast(case when S022.DRUHDP < 2 then S022.CENA else S022.PCENA end"
                    " * S022.MNOZ as numeric(15,2)) else S022.KC end as KC,"
                    " S022.PORIZNAK, S022.PCENA, S022.PCENAD, S022.STRED, S022.ZAKAZKA,"
                    " cast(case when S022.TYPDP = 'SP' then ('Zak. ' || S022.ZAKAZKA || ' - ' || coalesce(S022.VARSYMOBJ, ''))"
                    " else S021.NAZEVDO end as varchar(80)) as NAZEVDO2"
                    " from S022 left join S021 on S021.DOKLAD = S022.DOKLAD"
                    " where (S022.CISLO = :CISLO)");
    // A warehouse of 0 or less means all warehouses together. The same test guards each binding of
    // SKLAD, as the parameter exists only when the condition was added.
    if (sklad > 0) sql += P(" and (S022.SKLAD = :SKLAD)");
    sql += P(" and (S022.DATUM >= :DAT1) and (S022.DATUM <= :DAT2)"
             " and (S022.DP >= :DP1) and (S022.DP <= :DP2) and (S022.BS = 'N') and (S022.DRUHDP > 0)");
    // These filters narrow the listed rows only; the opening state below is summed without them.
    sql += filtry(v, P("S021"), P("S022"));
    // The numbers are positions in the select list: date, movement type, document, line. A column
    // inserted before them would change the order, and with it every running balance.
    sql += P(" order by 5, 3, 1, 2");
    db::Query q(tr, sql);
    q.ParamByName(P("CISLO")).setString(cislo);
    if (sklad > 0) q.ParamByName(P("SKLAD")).setInteger(sklad);
    q.ParamByName(P("DAT1")).setDate(v.dat1);
    q.ParamByName(P("DAT2")).setDate(v.dat2);
    parametryFiltru(q, v);
    // Prepared ahead of its execution because KopirujFieldDefs takes the columns of the table from
    // this query before ExecQuery runs.
    q.prepare();

    // The opening state: the year's opening on the cards, moved to the period's first day.
    StavKarty s;
    {
        // The value of the card is the sum of KMNOZ and PNMNOZ, taken over all its warehouses when
        // none is chosen.
        db::Query k(tr, P("select sum(MNOZ) as MNOZ, sum(KMNOZ + PNMNOZ) as KC from S011 where (CISLO = :CISLO)")
                            + (sklad > 0 ? P(" and (SKLAD = :SKLAD)") : QString()));
        k.ParamByName(P("CISLO")).setString(cislo);
        if (sklad > 0) k.ParamByName(P("SKLAD")).setInteger(sklad);
        k.ExecQuery();
        if (!k.Eof()) {
            s.mnoz = k.FieldByName(P("MNOZ")).AsCurrency();
            s.kc = k.FieldByName(P("KC")).AsCurrency();
        }
        // Adds the sums of a date range to the state, or takes them back out when `znamenko` is
        // -1. Both ranges must name DAT1 and DAT0101, since both are bound without a test.
        const auto pohyby = [&](const QString& rozsah, int znamenko) {
            db::Query p(tr, P("select DRUHDP, sum(MNOZ) as MNOZ, sum(KC + PORIZNAK) as KC from S022"
                              " where (CISLO = :CISLO) and (DRUHDP < 9) and (BS = 'N') and (DRUHDP > 0)")
                                + (sklad > 0 ? P(" and (SKLAD = :SKLAD)") : QString()) + rozsah
                                + P(" group by DRUHDP"));
            p.ParamByName(P("CISLO")).setString(cislo);
            if (sklad > 0) p.ParamByName(P("SKLAD")).setInteger(sklad);
            p.ParamByName(P("DAT1")).setDate(v.dat1);
            p.ParamByName(P("DAT0101")).setDate(n.datum0101);
            p.ExecQuery();
            for (; !p.Eof(); p.Next()) {
                // Receipts (DRUHDP 1) follow the sign and the other types go against it: an issue
                // counts -1 when moving forward and +1 when moving back.
                const int z = p.FieldByName(P("DRUHDP")).AsInteger() == 1 ? znamenko : -znamenko;
                s.mnoz += p.FieldByName(P("MNOZ")).AsCurrency() * int64_t(z);
                s.kc += p.FieldByName(P("KC")).AsCurrency() * int64_t(z);
            }
        };
        // For a period starting on 1 March with the opening at 1 January, this adds January and
        // February. When the period starts on or before the opening date the range is empty and
        // nothing is added.
        pohyby(P(" and (DATUM < :DAT1) and (DATUM >= :DAT0101)"), 1);
        // A period starting before the opening date needs the movements in between undone. With an
        // opening of 10 pieces, a receipt of 4 and an issue of 1 in that span, the state goes back
        // to 10 - 4 + 1 = 7, and listing those two rows brings it to 10 again.
        if (v.dat1 < n.datum0101) pohyby(P(" and (DATUM >= :DAT1) and (DATUM < :DAT0101)"), -1);
        s.cp = PrumernaCena(s.kc, s.mnoz, n.pocDmCena);
    }
    // Handed out before the loop, because `s` then moves on with each accepted row.
    pocatek = s;

    KopirujFieldDefs(datP1, q);
    // The balance columns are not in the query, so they are added after its columns and before the
    // table opens.
    datP1.addField(P("ZUSTMJ"), MemFieldType::Currency);
    datP1.addField(P("ZUSTKC"), MemFieldType::Currency);
    datP1.addField(P("ZUSTCP"), MemFieldType::Currency);
    datP1.Open();
    formaty(datP1, 2);

    int odmitnute = 0;
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const int druh = q.FieldByName(P("DRUHDP")).AsInteger();
        const Currency mnoz = q.FieldByName(P("MNOZ")).AsCurrency();
        // PORIZNAK belongs to the value here as it does in the opening sums; leaving it out would
        // make the balance drift from them.
        const Currency kc = q.FieldByName(P("KC")).AsCurrency() + q.FieldByName(P("PORIZNAK")).AsCurrency();
        StavKarty po = s;
        // Other movement types are listed too, but they carry the balance unchanged.
        if (druh == 1 || druh == 2 || druh == 3) {
            po.mnoz = druh == 1 ? s.mnoz + mnoz : s.mnoz - mnoz;
            po.kc = druh == 1 ? s.kc + kc : s.kc - kc;
            // When the quantity falls to zero the last average stays: 10 pieces worth 250 at
            // 25.00, all issued, leave 0 pieces, value 0 and still 25.00. PrumernaCena would give
            // 0 here.
            if (!po.mnoz.isZero()) po.cp = PrumernaCena(po.kc, po.mnoz, 2);
        }
        datP1.Append();
        KopirujVetu(datP1, q);
        datP1.FieldByName(P("ZUSTMJ")).setAsCurrency(po.mnoz);
        datP1.FieldByName(P("ZUSTKC")).setAsCurrency(po.kc);
        datP1.FieldByName(P("ZUSTCP")).setAsCurrency(po.cp);
        // A refused row leaves the balance where it was: the next rows stay consistent with what prints.
        if (uloz(datP1, odmitnute)) s = po;
    }
    // Leaves the table on its first row for the caller; the result is the number of rows refused.
    datP1.First();
    return odmitnute;
}

QString SablonaOpisu(const VolbyOpisu& v) { return v.zustatky ? P("TSKARSK2") : P("TSKARSK1"); }

QStringList ParametryOpisu(const QString& firma, int sklad, const QString& cislo, const VolbyOpisu& v,
                           const QString& nazev, const QString& popis, const QString& mj, const StavKarty& p,
                           int pocDmMnoz, int pocDmCena)
{
    // Zero decimals leave out the decimal point, as in formaty.
    const auto f = [](Currency c, int desetin) {
        return format::formatCurrency(desetin > 0 ? P("#,##0.") + QString(desetin, QLatin1Char('0')) : P("#,##0"), c);
    };
    // The values are told apart by position alone, so an insertion shifts all that follow. The
    // opening state comes twice, first as plain text and then formatted. The movement types go in
    // as typed, so an empty one stays empty and is not shown as "00" or "99".
    return {firma,
            sklad > 0 ? QString::number(sklad) : P("---"),
            cislo,
            den(v.dat1),
            den(v.dat2),
            v.dp1,
            v.dp2,
            v.nazevDO,
            nazev,
            popis,
            mj,
            p.mnoz.toString(),
            p.kc.toString(),
            p.cp.toString(),
            f(p.mnoz, pocDmMnoz),
            f(p.kc, 2),
            f(p.cp, pocDmCena)};
}

QString KlicKarty(int sklad, const QString& cislo)
{
    // Warehouse 3 and item A100 give "3++A100"; without a warehouse the key is just "A100".
    // NactiOpisKaret looks for the same "++", so the two must change together.
    return sklad > 0 ? QString::number(sklad) + P("++") + cislo : cislo;
}

QStringList KartyRozsahu(db::Transaction& tr, int sklad1, const VolbyOpisu& v)
{
    // `sklad1` only decides whether the cards are kept apart by warehouse; the range itself comes
    // from `v`. With 0 the distinct folds an item held in several warehouses into one key.
    QString sql = P("select distinct CISLO") + (sklad1 != 0 ? P(", SKLAD") : QString()) + P(" from S011");
    QStringList podm;
    // As in filtry, an empty upper bound means equality and an upper bound without a lower one is
    // ignored. The hasParam tests below then bind just the parameters that got into the statement.
    if (!v.sklad1.isEmpty())
        podm << (v.sklad2.isEmpty() ? P("SKLAD = :SKLAD1") : P("SKLAD >= :SKLAD1 and SKLAD <= :SKLAD2"));
    if (!v.cislo1.isEmpty())
        podm << (v.cislo2.isEmpty() ? P("CISLO = :CISLO1") : P("CISLO >= :CISLO1 and CISLO <= :CISLO2"));
    if (!podm.isEmpty()) sql += P(" where ") + podm.join(P(" and "));
    sql += sklad1 != 0 ? P(" order by 1, 2") : P(" order by 1");
    db::Query q(tr, sql);
    if (q.hasParam(P("SKLAD1"))) q.ParamByName(P("SKLAD1")).setInteger(v.sklad1.toInt());
    if (q.hasParam(P("SKLAD2"))) q.ParamByName(P("SKLAD2")).setInteger(v.sklad2.toInt());
    if (q.hasParam(P("CISLO1"))) q.ParamByName(P("CISLO1")).setString(v.cislo1);
    if (q.hasParam(P("CISLO2"))) q.ParamByName(P("CISLO2")).setString(v.cislo2);
    q.ExecQuery();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << KlicKarty(sklad1 != 0 ? q.FieldByName(P("SKLAD")).AsInteger() : 0, q.FieldByName(P("CISLO")).AsString());
    return r;
}

namespace {

// Each line carries the state before the movement (STAV), the receipt (PRIJEM) or issue (VYDEJ)
// and the state after it (ZUST). The endings MJ, KC, CP, LA and SD stand for quantity, value,
// average price, litres and tax. The code joins prefix and ending into names, and formaty picks
// the format by the ending, so a new column should keep the pattern.
const MemFieldSpec poleKaret[] = {
    {"SKLAD", MemFieldType::SmallInt, 0},   {"CISLO", MemFieldType::String, 30},   {"NAZEV", MemFieldType::String, 30},
    {"POPIS", MemFieldType::String, 100},   {"MJ", MemFieldType::String, 3},       {"SK", MemFieldType::String, 2},
    {"DRUH", MemFieldType::String, 1},      {"TYPD", MemFieldType::String, 1},     {"STAVMJ", MemFieldType::Currency, 0},
    {"STAVKC", MemFieldType::Currency, 0},  {"STAVCP", MemFieldType::Currency, 0}, {"PRIJEMMJ", MemFieldType::Currency, 0},
    {"PRIJEMKC", MemFieldType::Currency, 0}, {"PRIJEMCP", MemFieldType::Currency, 0}, {"VYDEJMJ", MemFieldType::Currency, 0},
    {"VYDEJKC", MemFieldType::Currency, 0}, {"PRIJEMCM", MemFieldType::Currency, 0}, {"VYDEJCP", MemFieldType::Currency, 0},
    {"ZUSTMJ", MemFieldType::Currency, 0},  {"ZUSTKC", MemFieldType::Currency, 0}, {"ZUSTCP", MemFieldType::Currency, 0},
    {"DOKLAD", MemFieldType::LargeInt, 0},  {"DATUM", MemFieldType::Date, 0},      {"DP", MemFieldType::String, 2},
    {"DRUHDP", MemFieldType::SmallInt, 0},  {"NAZEVDO", MemFieldType::String, 50}, {"FAKTURA", MemFieldType::LargeInt, 0},
    {"DODLIST", MemFieldType::String, 20},  {"OBJEDNAVKA", MemFieldType::String, 20}, {"CISLOOBJ", MemFieldType::String, 20},
    {"KODOZ", MemFieldType::SmallInt, 0},   {"KURZ", MemFieldType::Currency, 0},   {"MNOZ", MemFieldType::Currency, 0},
    {"KC", MemFieldType::Currency, 0},      {"PORIZNAK", MemFieldType::Currency, 0}, {"CENA", MemFieldType::Currency, 0},
    {"PCENA", MemFieldType::Currency, 0},   {"PCENAD", MemFieldType::Currency, 0}, {"STRED", MemFieldType::String, 4},
    {"ANAL", MemFieldType::String, 4},      {"VYKON", MemFieldType::String, 4},    {"ZAKAZKA", MemFieldType::LargeInt, 0},
    {"NAZEVDO2", MemFieldType::String, 50}, {"KOEFSD", MemFieldType::Float, 0},    {"KOEFMJ", MemFieldType::Float, 0},
    {"OBJEM", MemFieldType::Float, 0},      {"MNOZLA", MemFieldType::Currency, 0}, {"KCSD", MemFieldType::Currency, 0},
    {"SAZBASD", MemFieldType::Currency, 0}, {"STAVLA", MemFieldType::Currency, 0}, {"STAVSD", MemFieldType::Currency, 0},
    {"PRIJEMLA", MemFieldType::Currency, 0}, {"PRIJEMSD", MemFieldType::Currency, 0}, {"VYDEJLA", MemFieldType::Currency, 0},
    {"VYDEJSD", MemFieldType::Currency, 0}, {"ZUSTLA", MemFieldType::Currency, 0}, {"ZUSTSD", MemFieldType::Currency, 0},
};

// The litres and the excise tax on them, kept beside StavKarty and moved in step with it.
struct StavSpotrebni {
    Currency la, sd;
};

// The statement of the card's movements in the period, by the choice's filters.
QString dotazPohybuKaret(int sklad1, const VolbyOpisu& v)
{
    // PRIJEMCM is the value of a receipt in the document's currency: KC 2500 at rate 25 gives
    // 100.00. The tests on KURZ prevent division by zero, and a movement without a header falls to
    // 0. For DRUH '8' the value is CENA itself, not multiplied by the quantity.
    QString sql = P("select S022.DOKLAD, S022.RADEK, S022.DP, S022.DRUHDP, S022.DATUM, S021.FAKTURA, S021.NAZEVDO,"
                    " S021.OBJEDNAVKA, S021.CISLOOBJ, S021.DODLIST, S021.KURZ, S022.SKLAD, S022.CISLO, S022.MNOZ,"
                    " case when S022.DRUH = '9' then cast(case when S022.DRUHDP < 2 then S022.CENA else S022.PCENA end"
                    " * S022.MNOZ as numeric(15,2)) when S022.DRUH = '8' then S022.CENA else S022.KC end as KC,"
                    " S022.PORIZNAK, S022.CENA, S022.PCENA, S022.PCENAD,"
                    " case when S022.DRUHDP = 1 and S021.KURZ <> 1 and S021.KURZ > 0"
                    " then cast(S022.KC / S021.KURZ as numeric(15,2)) else 0 end as PRIJEMCM,"
                    " S022.STRED, S022.ZAKAZKA,"
                    " cast(case when S022.TYPDP = 'SP' then ('Zak. ' || S022.ZAKAZKA || ' - ' || coalesce(S022.VARSYMOBJ, ''))"
                    " else S021.NAZEVDO end as varchar(80)) as NAZEVDO2"
                    " from S022 left join S021 on S021.DOKLAD = S022.DOKLAD where (S022.CISLO = :CISLO)");
    if (sklad1 >= 1) sql += P(" and (S022.SKLAD = :SKLAD)");
    sql += P(" and (S022.DATUM >= :DATUM1) and (S022.DATUM <= :DATUM2)"
             " and (S022.DP >= :DP1) and (S022.DP <= :DP2) and (S022.BS = 'N')"
             " and (S022.DRUHDP > 0) and (S022.DRUHDP < 4)");
    sql += filtry(v, P("S021"), P("S022"));
    // Position 12 is the warehouse, so a card taken over all warehouses lists them one after
    // another while one balance runs through them all.
    sql += P(" order by 12, 5, 3, 1, 2");
    return sql;
}

// The item's own columns on the line.
void kartickaKaret(MemTable& datP1, db::Query& karta)
{
    // `karta` stays on its row while the movements are read from another query, so the item's
    // columns can be copied again to each line.
    for (const char* f : {"NAZEV", "POPIS", "MJ", "SK", "DRUH", "TYPD"})
        datP1.FieldByName(P(f)).setAsString(karta.FieldByName(P(f)).AsString());
    for (const char* f : {"KOEFSD", "KOEFMJ", "OBJEM"})
        datP1.FieldByName(P(f)).setAsDouble(karta.FieldByName(P(f)).AsDouble());
}

// The movement's receipt or issue on the line, and the state after it in `po` and `spo`.
void zustatekPohybuKaret(MemTable& datP1, int druh, Currency mnoz, Currency kc, Currency la, Currency sd, StavKarty& po,
                         StavSpotrebni& spo)
{
    // The statement lets through DRUHDP 1 to 3 only, so whatever is not a receipt is an issue. The
    // caller passes copies of the state and keeps them only if the row is accepted.
    if (druh == 1) {
        po.mnoz += mnoz;
        po.kc += kc;
        spo.la += la;
        spo.sd += sd;
        datP1.FieldByName(P("PRIJEMMJ")).setAsCurrency(mnoz);
        datP1.FieldByName(P("PRIJEMKC")).setAsCurrency(kc);
        datP1.FieldByName(P("PRIJEMLA")).setAsCurrency(la);
        datP1.FieldByName(P("PRIJEMSD")).setAsCurrency(sd);
    } else {
        po.mnoz -= mnoz;
        po.kc -= kc;
        spo.la -= la;
        spo.sd -= sd;
        datP1.FieldByName(P("VYDEJMJ")).setAsCurrency(mnoz);
        datP1.FieldByName(P("VYDEJKC")).setAsCurrency(kc);
        datP1.FieldByName(P("VYDEJLA")).setAsCurrency(la);
        datP1.FieldByName(P("VYDEJSD")).setAsCurrency(sd);
    }
    // With nothing left in stock the last average price stays, as in the transcript of one card.
    if (!po.mnoz.isZero()) po.cp = PrumernaCena(po.kc, po.mnoz, 2);
    datP1.FieldByName(P("ZUSTMJ")).setAsCurrency(po.mnoz);
    datP1.FieldByName(P("ZUSTKC")).setAsCurrency(po.kc);
    datP1.FieldByName(P("ZUSTCP")).setAsCurrency(po.cp);
    datP1.FieldByName(P("ZUSTLA")).setAsCurrency(spo.la);
    // The tax balance adds up the tax of the movements, each already rounded, and is not worked
    // out anew from the litres left; the two can differ slightly.
    datP1.FieldByName(P("ZUSTSD")).setAsCurrency(spo.sd);
}

// A card without a movement in the period: one line of its state.
void radekBezPohybuKaret(MemTable& datP1, db::Query& karta, int sklad1, int sklad, const QString& cislo, const StavKarty& s,
                         const StavSpotrebni& sp, int& odmitnute)
{
    datP1.Append();
    datP1.FieldByName(P("SKLAD")).setAsInteger(sklad);
    // The sum over all warehouses belongs to no single one, so the column is left empty.
    if (sklad1 == 0) datP1.FieldByName(P("SKLAD")).Clear();
    datP1.FieldByName(P("CISLO")).setAsString(cislo);
    kartickaKaret(datP1, karta);
    datP1.FieldByName(P("NAZEVDO")).setAsString(P("BEZ POHYBU"));
    // Nothing moved, so the state before and the state after are the same figures.
    for (const char* c : {"STAV", "ZUST"}) {
        datP1.FieldByName(P(c) + P("MJ")).setAsCurrency(s.mnoz);
        datP1.FieldByName(P(c) + P("KC")).setAsCurrency(s.kc);
        datP1.FieldByName(P(c) + P("CP")).setAsCurrency(s.cp);
        datP1.FieldByName(P(c) + P("LA")).setAsCurrency(sp.la);
        datP1.FieldByName(P(c) + P("SD")).setAsCurrency(sp.sd);
    }
    uloz(datP1, odmitnute);
}

} // namespace

int NactiOpisKaret(db::Transaction& tr, int sklad1, const QStringList& klice, const VolbyOpisu& v,
                   const NastaveniOpisu& n, MemTable& datP1)
{
    // The columns are set up from scratch, so a table used before can be passed in again.
    datP1.clearFields();
    datP1.addFields(poleKaret);
    datP1.Open();
    formaty(datP1, 2);

    const QString sklSql = sklad1 >= 1 ? P(" and (B.SKLAD = :SKLAD)") : QString();
    // Sums without grouping give one row for each card. The item's columns repeat on every
    // warehouse row of the join, and max merely picks that repeated value.
    db::Query karta(tr, P("select sum(B.MNOZ) as MNOZ, sum(B.KMNOZ) as KMNOZ, sum(B.PNMNOZ) as PNMNOZ,"
                          " max(B.SKLAD) as SKLAD, max(A.CISLO) as CISLO, max(A.NAZEV) as NAZEV, max(A.POPIS) as POPIS,"
                          " max(A.MJ) as MJ, max(A.SK) as SK, max(A.DRUH) as DRUH, max(A.TYPD) as TYPD,"
                          " max(A.STAT2) as STAT2, max(A.KOEFSD) as KOEFSD, max(A.KOEFMJ) as KOEFMJ, max(A.OBJEM) as OBJEM"
                          " from S011 B left join S010 A on A.CISLO = B.CISLO where (B.CISLO = :CISLO)")
                            + sklSql);
    db::Query pred(tr, P("select sum(case when DRUHDP = 1 then MNOZ else 0 end) as PRIJEM,"
                         " sum(case when DRUHDP = 1 then KC + PORIZNAK else 0 end) as KPRIJEM,"
                         " sum(case when DRUHDP = 1 then 0 else MNOZ end) as VYDEJ,"
                         " sum(case when DRUHDP = 1 then 0 else KC + PORIZNAK end) as KVYDEJ"
                         " from S022 where (CISLO = :CISLO) and (DRUHDP > 0) and (DRUHDP < 4) and (BS = 'N')")
                           + (sklad1 >= 1 ? P(" and (SKLAD = :SKLAD)") : QString())
                           + P(" and (DATUM < :DATUM1) and (DATUM >= :DAT0101)"));
    db::Query pred2(tr, pred.sql());
    // The second statement is the first with its date range swapped. The searched text must match
    // the end of `pred` to the letter; if only one of them changes, nothing is replaced and both
    // would sum the same range.
    pred2.setSql(QString(pred.sql()).replace(P("(DATUM < :DATUM1) and (DATUM >= :DAT0101)"),
                                             P("(DATUM >= :DATUM1) and (DATUM < :DAT0101)")));
    // The statements are built once and run again for each card with new parameters.
    db::Query pohyby(tr, dotazPohybuKaret(sklad1, v));

    int odmitnute = 0;
    for (const QString& klic : klice) {
        const qsizetype sep = klic.indexOf(P("++"));
        // A key without "++" is the item number alone and gives warehouse 0; "3++A100" gives 3 and
        // "A100".
        const int sklad = sep >= 0 ? klic.left(sep).toInt() : 0;
        const QString cislo = sep >= 0 ? klic.mid(sep + 2) : klic;
        const auto parametry = [&](db::Query& q) {
            q.ParamByName(P("CISLO")).setString(cislo);
            // The parameter is there only when the list is kept by warehouse, the same test that
            // built the statements.
            if (sklad1 >= 1) q.ParamByName(P("SKLAD")).setInteger(sklad);
        };
        parametry(karta);
        karta.ExecQuery();
        StavKarty s;
        s.mnoz = karta.FieldByName(P("MNOZ")).AsCurrency();
        s.kc = karta.FieldByName(P("KMNOZ")).AsCurrency() + karta.FieldByName(P("PNMNOZ")).AsCurrency();
        const QString stat2 = karta.FieldByName(P("STAT2")).AsString().trimmed().toUpper();
        const double koefSD = karta.FieldByName(P("KOEFSD")).AsDouble();
        // STAT2 chooses the rate, LIH or VIN; any other item gets zero, which switches off both
        // litres and tax below.
        const Currency sazba = stat2 == QLatin1String("LIH")   ? n.sazbaSDL
                               : stat2 == QLatin1String("VIN") ? n.sazbaSDV
                                                               : Currency();
        const bool spotrebni = !sazba.isZero();
        const auto litry = [&](Currency mnoz) {
            // 10 pieces with KOEFSD 0.5 are 5 litres, and at a rate of 30 the tax is 150. Litres
            // are rounded before the tax is taken from them, so the tax agrees with the litres
            // printed.
            return spotrebni ? Zaokrouhli(-4, Currency::fromDouble(mnoz.toDouble() * koefSD)) : Currency();
        };
        const auto dan = [&](Currency la) { return spotrebni ? Zaokrouhli(-2, la * sazba) : Currency(); };
        // A period starting on the opening date needs no shift. Otherwise `pred` adds the
        // movements from the opening date up to the period, and `pred2` takes back those between
        // an earlier start and the opening date.
        if (v.dat1 != n.datum0101) {
            const auto soucty = [&](db::Query& q, int znamenko) {
                parametry(q);
                q.ParamByName(P("DATUM1")).setDate(v.dat1);
                q.ParamByName(P("DAT0101")).setDate(n.datum0101);
                q.ExecQuery();
                const int64_t z = znamenko;
                s.mnoz += (q.FieldByName(P("PRIJEM")).AsCurrency() - q.FieldByName(P("VYDEJ")).AsCurrency()) * z;
                s.kc += (q.FieldByName(P("KPRIJEM")).AsCurrency() - q.FieldByName(P("KVYDEJ")).AsCurrency()) * z;
            };
            soucty(pred, 1);
            if (v.dat1 < n.datum0101) soucty(pred2, -1);
        }
        // The opening average has three decimals, while the averages after movements have two.
        s.cp = PrumernaCena(s.kc, s.mnoz, 3);
        StavSpotrebni sp{litry(s.mnoz), Currency()};
        // Set in a second step because the tax is worked out from the rounded litres just stored.
        sp.sd = dan(sp.la);

        parametry(pohyby);
        pohyby.ParamByName(P("DATUM1")).setDate(v.dat1);
        pohyby.ParamByName(P("DATUM2")).setDate(v.dat2);
        parametryFiltru(pohyby, v);
        pohyby.ExecQuery();
        bool nejaky = false;
        for (; !pohyby.Eof(); pohyby.Next()) {
            // Set before the row is stored, so a card whose rows were all refused does not get the
            // line for no movement. Movements left out by the filters do not count, so such a card
            // does get it.
            nejaky = true;
            const int druh = pohyby.FieldByName(P("DRUHDP")).AsInteger();
            const Currency mnoz = pohyby.FieldByName(P("MNOZ")).AsCurrency();
            const Currency kc = pohyby.FieldByName(P("KC")).AsCurrency() + pohyby.FieldByName(P("PORIZNAK")).AsCurrency();
            const Currency la = litry(mnoz), sd = dan(la);
            datP1.Append();
            KopirujZDotazu(datP1, pohyby);
            // Must follow the copying, which brings in the warehouse of the movement.
            if (sklad1 == 0) datP1.FieldByName(P("SKLAD")).Clear();
            kartickaKaret(datP1, karta);
            datP1.FieldByName(P("MNOZLA")).setAsCurrency(la);
            datP1.FieldByName(P("KCSD")).setAsCurrency(sd);
            datP1.FieldByName(P("SAZBASD")).setAsCurrency(sazba);
            // The state before the movement, written while `s` and `sp` are still unmoved; it
            // equals the balance on the last accepted line of the card.
            datP1.FieldByName(P("STAVMJ")).setAsCurrency(s.mnoz);
            datP1.FieldByName(P("STAVKC")).setAsCurrency(s.kc);
            datP1.FieldByName(P("STAVCP")).setAsCurrency(s.cp);
            datP1.FieldByName(P("STAVLA")).setAsCurrency(sp.la);
            datP1.FieldByName(P("STAVSD")).setAsCurrency(sp.sd);
            StavKarty po = s;
            StavSpotrebni spo = sp;
            zustatekPohybuKaret(datP1, druh, mnoz, kc, la, sd, po, spo);
            // Both states move together and only with an accepted row, so the next line opens with
            // the balance printed last.
            if (uloz(datP1, odmitnute)) {
                s = po;
                sp = spo;
            }
        }
        if (!nejaky) radekBezPohybuKaret(datP1, karta, sklad1, sklad, cislo, s, sp, odmitnute);
    }
    datP1.First();
    return odmitnute;
}

// Kinds 0 to 2 give TSKARK11 to TSKARK13; a kind outside the range takes the nearest one, so 5
// gives TSKARK13.
QString SablonaOpisuKaret(const VolbyOpisu& v) { return P("TSKARK1") + QString::number(qBound(0, v.druhTisku, 2) + 1); }

QStringList ParametryOpisuKaret(const QString& firma, int sklad, const QString& cislo, const VolbyOpisu& v)
{
    // Again told apart by position, with the filters as typed: an empty one stays empty even where
    // the query used a default.
    return {firma,      sklad > 0 ? QString::number(sklad) : P("---"), cislo, den(v.dat1), den(v.dat2), v.dp1, v.dp2,
            v.nazevDO, v.stred1, v.stred2, v.zakazka1, v.zakazka2};
}

} // namespace stock::opis
