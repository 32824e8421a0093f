/*
 * Computes purchase costs, sale prices and price ladders for one stock item. PrectiHlavuRabatu
 * reads the card and the newest suitable purchase in the given transaction and returns a header;
 * NastaveniRabatu turns stored texts into limits, step, rounding and exchange rate. Both ladder
 * functions take those two results and need no database: one walks discounts from the sale price,
 * the other mark-ups over the average purchase price. Each step first gives a price without VAT,
 * and the shared row helper derives the price with VAT, the margin and the foreign amounts from
 * it.
 */
#include "stock/ceniky/rabaty.h"
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "stock/doklady/odvozeni.h"

namespace stock::ceniky {

// The calculator's own helpers (a named namespace: the build joins files).
namespace rabaty_p {

// The amount in the foreign currency of rate `kurz`, to `d` decimals.
Currency vCizi(Currency c, Currency kurz, int d)
{
    // A rate of zero or below gives 0 instead of a division; the ladder functions take the
    // settings as they come, so the check is needed here too.
    if (kurz <= Currency()) return {};
    int64_t krok = 1;
    // The rounding step in raw units of 1/10000: for d = 2 it is 100, that is 0.01. With a rate of
    // 25, 99.99 gives 3.9996 and is rounded to 4.00.
    for (int i = d; i < 4; ++i) krok *= 10;
    return Currency::checkedMulDiv(c, Currency::Scale, kurz.raw(), Rounding{Rounding::Mode::HalfAway, krok}).value_or(Currency());
}

std::optional<Currency> cislo(const QString& text)
{
    // Blanks, non-breaking ones too, are dropped and a dot becomes a comma before parsing, so "1
    // 234.50" is read as "1234,50". A text that is no number gives an empty result, which lets the
    // caller keep its default.
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0xA0));
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return Currency::parse(t);
}

// One row of a ladder at the sale price without VAT `b`.
TRadekRabatu radek(const THlavaRabatu& h, const TNastaveniRabatu& n, Currency b)
{
    TRadekRabatu r;
    r.pcenaB = b;
    r.pcenaD = doklad::CenaSDani(b, h.sazbaDPH, doklad::NaDesetinna(n.zaok)).value_or(Currency());
    // With an average purchase price of 0 there is no base for a percentage, so the mark-up stays
    // empty; the margin on the next line is then the whole price.
    if (!h.prumCena.isZero()) r.rabat = doklad::ProcentoZisku(b, h.prumCena, false);
    r.marze = b - h.prumCena;
    // The foreign amounts come from the prices already rounded, so they agree with the prices
    // shown beside them.
    r.pcenaBCM = vCizi(r.pcenaB, n.kurz, n.zaok);
    r.pcenaDCM = vCizi(r.pcenaD, n.kurz, n.zaok);
    return r;
}

// The lower bound of 0.1 keeps the ladder loops moving: with a step of 0 they would repeat one
// rate up to their row limit.
Currency krok(const TNastaveniRabatu& n) { return std::max(n.krok, Currency::fromRaw(1000)); }

} // namespace rabaty_p

namespace rb = rabaty_p;

THlavaRabatu PrectiHlavuRabatu(db::Transaction& tr, const TVstupHlavyRabatu& v)
{
    THlavaRabatu h;
    h.sklad = v.sklad;
    h.cislo = v.cislo;
    h.zakPCena = v.zakPCena;
    h.zakPCenaD = v.zakPCenaD;
    h.zakSleva = v.zakSleva;
    QString sql = QStringLiteral("select B.Nazev, B.Popis, B.MJ, B.TypD, B.Cena as S010Cena, C.Nazev as NazevDO,"
                                 "       A.Sklad, A.Cena, A.PCena, A.PCenaD, A.PoslPrumC, A.Zust, A.KZust, A.PNZust"
                                 "  from S011 A left join S010 B on B.Cislo = A.Cislo"
                                 "       left join H031 C on C.Cislo = B.CisDod"
                                 " where (A.Cislo = :Cislo)");
    // Without a warehouse number the cards of all warehouses qualify, and the order by Sklad makes
    // the one with the lowest number the card that is used.
    if (v.sklad > 0) sql += QStringLiteral("   and (A.Sklad = :Sklad)");
    db::Query q(tr, sql + QStringLiteral(" order by A.Sklad"));
    q.ParamByName(QStringLiteral("Cislo")).setString(v.cislo);
    if (v.sklad > 0) q.ParamByName(QStringLiteral("Sklad")).setInteger(v.sklad);
    q.ExecQuery();
    Currency zust, kzust, pnzust, cenaKarty;
    if (!q.Eof()) {
        h.karta = true;
        h.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString();
        h.popis = q.FieldByName(QStringLiteral("POPIS")).AsString();
        h.mj = q.FieldByName(QStringLiteral("MJ")).AsString();
        h.sklad = q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
        h.pcena = q.FieldByName(QStringLiteral("PCENA")).AsCurrency();
        h.pcenad = q.FieldByName(QStringLiteral("PCENAD")).AsCurrency();
        cenaKarty = q.FieldByName(QStringLiteral("CENA")).AsCurrency();
        zust = q.FieldByName(QStringLiteral("ZUST")).AsCurrency();
        kzust = q.FieldByName(QStringLiteral("KZUST")).AsCurrency();
        pnzust = q.FieldByName(QStringLiteral("PNZUST")).AsCurrency();
        // Every VAT kind of the item has its rate, the second reduced one too.
        h.sazbaDPH = stock::doklady::SazbaPodleTypD(q.FieldByName(QStringLiteral("TYPD")).AsString().trimmed(), v.dph1, v.dph2, v.dph3);
    }
    q.Close();
    h.cena = cenaKarty;
    // Average purchase price per unit from the stock value plus its acquisition costs, to 3
    // decimals: KZust 950, PNZust 50 and Zust 3 give 333.333. With no positive stock there is
    // nothing to divide by, and the card's price stands in.
    h.prumCena = zust > Currency()
                     ? Currency::checkedMulDiv(kzust + pnzust, Currency::Scale, zust.raw(), Rounding{Rounding::Mode::HalfAway, 10})
                           .value_or(Currency())
                     : cenaKarty;
    h.prumCenaD = doklad::CenaSDani(h.prumCena, h.sazbaDPH, doklad::NaDesetinna(3)).value_or(Currency());
    if (!h.prumCena.isZero()) h.rabat = doklad::ProcentoZisku(h.pcena, h.prumCena, false);
    // The newest receipt of the item with a positive quantity; the chosen warehouse does not
    // narrow this search.
    QString nakup = QStringLiteral("select first 1 B.Mnoz, B.Cena, B.PorizNak, B.Datum, A.NazevDO"
                                   "  from S022 B left join S021 A on A.Doklad = B.Doklad"
                                   "              left join SC02 C on C.Dp = B.Dp"
                                   " where (B.Cislo = :Cislo) and (B.Mnoz > 0) and (B.BS = 'N') and (B.TypDP = 'NA')");
    // A receipt without a matching SC02 row is left out here as well, because a comparison with
    // null is not true.
    if (v.zapisCenNA == 3) nakup += QStringLiteral("   and (C.TypCenyP <> '1')");
    db::Query n(tr, nakup + QStringLiteral(" order by B.Datum desc"));
    n.ParamByName(QStringLiteral("Cislo")).setString(v.cislo);
    n.ExecQuery();
    if (n.Eof()) {
        h.cena.reset();
        h.cenaPN.reset();
        h.porizCena.reset();
    } else {
        h.datumNak = n.field(3).AsDateTime();
        h.nazevDO = n.field(4).AsString();
        h.cena = n.field(1).AsCurrency();
        const Currency mnoz = n.field(0).AsCurrency();
        // The acquisition cost belongs to the whole receipt line, so it is spread over its
        // quantity: 50 on 20 pieces adds 2.50 to each. The query admits only quantities above 0,
        // so the divisor is positive.
        h.cenaPN = Currency::checkedMulDiv(n.field(2).AsCurrency(), Currency::Scale, mnoz.raw()).value_or(Currency());
        h.porizCena = *h.cena + *h.cenaPN;
    }
    n.Close();
    return h;
}

TNastaveniRabatu NastaveniRabatu(const QString& minR, const QString& maxR, const QString& krok, const QString& zaok,
                                 const QString& kurz)
{
    TNastaveniRabatu n;
    if (const auto c = rb::cislo(minR)) n.minR = *c;
    if (const auto c = rb::cislo(maxR)) n.maxR = *c;
    if (const auto c = rb::cislo(krok)) n.krok = *c;
    bool ok = false;
    const int z = zaok.trimmed().toInt(&ok);
    // Only 0 to 4 decimals are accepted, as the amounts carry no more than four; any other text
    // leaves the default of 2.
    if (ok && z >= 0 && z <= 4) n.zaok = z;
    if (const auto c = rb::cislo(kurz); c && *c > Currency()) n.kurz = *c;
    return n;
}

std::vector<TRadekRabatu> ZebricekSlev(const THlavaRabatu& h, const TNastaveniRabatu& n)
{
    std::vector<TRadekRabatu> v;
    const Currency k = rb::krok(n);
    // The lower limit appears only when the step hits it: from 20 to 2 by 5 the rows are 20, 15,
    // 10 and 5. A minimum above the maximum gives no rows, and 10000 rows is the limit.
    for (Currency s = n.maxR; s >= n.minR && v.size() < 10000; s -= k) {
        const Currency b = doklad::CenaPoSleve(h.pcena, s, doklad::NaDesetinna(n.zaok)).value_or(Currency());
        TRadekRabatu r = rb::radek(h, n, b);
        r.sleva = s;
        v.push_back(r);
    }
    return v;
}

std::vector<TRadekRabatu> ZebricekRabatu(const THlavaRabatu& h, const TNastaveniRabatu& n)
{
    std::vector<TRadekRabatu> v;
    const Currency k = rb::krok(n);
    for (Currency r = n.minR; r <= n.maxR && v.size() < 10000; r += k) {
        const Currency b = doklad::CenaSPrirazkou(h.prumCena, r, doklad::NaDesetinna(n.zaok)).value_or(Currency());
        TRadekRabatu x = rb::radek(h, n, b);
        // Set after the row helper, which worked out a percentage from the rounded price; the
        // ladder must show the exact rate that was stepped through.
        x.rabat = r;
        x.sleva = doklad::ProcentoSlevy(b, h.pcena, doklad::NaDesetinna(2));
        v.push_back(x);
    }
    return v;
}

} // namespace stock::ceniky
