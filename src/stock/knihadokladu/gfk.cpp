/*
 * Builds the GfK file as bytes in memory from stock lines, documents, items and stock cards, in
 * one of two layouts. The detailed layout turns the sale lines of a single query straight into
 * rows. The summary merges three queries in a map by item number: movements of the period, today's
 * stock, and later movements that turn today's stock back to the period's end. Their order
 * matters, because the later ones complete or correct the entries of the earlier. Both layouts are
 * encoded together at the end.
 */
#include "stock/knihadokladu/gfk.h"
#include <QLocale>
#include <QMap>
#include <QStringList>
#include "platform/codepage.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace stock::gfk {

namespace {

QString P(const char* s) { return QString::fromUtf8(s); }

// A text field: in double quotes, its own double quotes left out.
QString text(const QString& s) { return QLatin1Char('"') + QString(s).remove(QLatin1Char('"')) + P("\";"); }
// A number as "%15.2f" writes it, trimmed, with the decimal comma of the Czech settings.
QString cislo(Currency c) { return c.toString(2, QLatin1Char(',')) + QLatin1Char(';'); }

// One item of the summary, filled by up to three queries. Amounts start at zero, so an item the
// stock query does not return has a stock of 0. `prodejCelkD` is the value of the sales, `pcenaD`
// the item's own price for when nothing was sold.
struct Polozka {
    QString nazev, popis, ean, mj;
    Currency stav, nakup, prodej, prodejCelkD, pcenaD;
};

// Binds the warehouse range, both ends included. The statement has to contain both parameters, as
// the four below do.
void rozsah(db::Query& q, const VyberGfK& v)
{
    q.ParamByName(P("SKLAD1")).setInt64(v.sklad1);
    q.ParamByName(P("SKLAD2")).setInt64(v.sklad2);
}

} // namespace

VyberGfK VychoziVyber(const QDate& dnes)
{
    VyberGfK v;
    // Going back by the day of the month lands on the last day of the month before: 15 March 2024
    // less 15 days is 29 February 2024. In January the year goes back as well.
    v.datum2 = dnes.addDays(-dnes.day());
    v.datum1 = QDate(v.datum2.year(), v.datum2.month(), 1);
    return v;
}

QString NazevSouboru(const QDate& datum2) { return P("gfk_") + datum2.toString(P("yyyyMM")) + P(".csv"); }

VystupGfK SestavGfK(db::Transaction& tr, const VyberGfK& v)
{
    VystupGfK out;
    QStringList radky;
    if (v.detail) {
        // The heading and the fields of the rows below are matched by position alone, so a column
        // has to be added or moved in both.
        radky << P("Vyrobce;Cislo;Nazev;Popis;EAN;MJ;ProdejMJ;ProdCenaBD;Misto;Datum");
        // A line needs its document, whose rate converts the price, but not its item: the left
        // join keeps a line whose item is gone, just without bar code and maker. The price is
        // rounded to two decimals after the conversion.
        db::Query q(tr, P("select R.DATUM, R.CISLO, R.NAZEV, R.POPIS, R.MJ, R.MNOZ,"
                          " cast(R.PCENA * H.KURZ as numeric(18,2)) as PCENA, A.CARKOD, A.INFO2"
                          " from S022 R join S021 H on H.DOKLAD = R.DOKLAD left join S010 A on A.CISLO = R.CISLO"
                          " where R.DATUM between :DATUM1 and :DATUM2 and R.BS = 'N' and R.DRUH < '5' and R.TYPDP = 'PR'"
                          " and R.SKLAD between :SKLAD1 and :SKLAD2 order by R.DATUM, R.CISLO"));
        q.ParamByName(P("DATUM1")).setDate(v.datum1);
        q.ParamByName(P("DATUM2")).setDate(v.datum2);
        rozsah(q, v);
        q.ExecQuery();
        // The date's form is fixed to the Czech short one, so the file does not depend on the
        // computer's regional settings.
        const QLocale cz(QLocale::Czech);
        for (; !q.Eof(); q.Next()) {
            radky << text(q.FieldByName(P("INFO2")).AsString()) + text(q.FieldByName(P("CISLO")).AsString())
                         + text(q.FieldByName(P("NAZEV")).AsString()) + text(q.FieldByName(P("POPIS")).AsString())
                         + text(q.FieldByName(P("CARKOD")).AsString()) + text(q.FieldByName(P("MJ")).AsString())
                         + cislo(q.FieldByName(P("MNOZ")).AsCurrency()) + cislo(q.FieldByName(P("PCENA")).AsCurrency())
                         + text(v.misto) + text(cz.toString(q.FieldByName(P("DATUM")).AsDate(), QLocale::ShortFormat));
            ++out.vet;
        }
    } else {
        // The map joins the three queries by item number and, being sorted by key, also gives the
        // file its order.
        QMap<QString, Polozka> polozky;
        {
            // Kind 1 adds to the purchases, kinds 2 and 3 to the sales. The texts are taken by
            // max() because the grouping is by number alone. The sale value is rounded line by
            // line: a price of 10.00 at a rate of 25.5 gives 255.00, and three pieces make 765.00.
            db::Query q(tr, P("select R.CISLO, max(R.NAZEV), max(R.POPIS), max(R.MJ), max(A.CARKOD), max(A.PCENAD),"
                              " sum(case when R.DRUHDP = 1 then R.MNOZ else 0 end),"
                              " sum(case when R.DRUHDP in (2, 3) then R.MNOZ else 0 end),"
                              " sum(case when R.DRUHDP in (2, 3) then cast((case when H.KURZ = 1 then R.PCENAD"
                              "   else cast(R.PCENAD * H.KURZ as numeric(18,2)) end) * R.MNOZ as numeric(18,2)) else 0 end)"
                              " from S022 R join S021 H on H.DOKLAD = R.DOKLAD left join S010 A on A.CISLO = R.CISLO"
                              " where R.DATUM between :DATUM1 and :DATUM2 and R.BS = 'N' and R.DRUH < '5'"
                              " and R.TYPDP in ('NA', 'PR') and R.SKLAD between :SKLAD1 and :SKLAD2 group by R.CISLO"));
            q.ParamByName(P("DATUM1")).setDate(v.datum1);
            q.ParamByName(P("DATUM2")).setDate(v.datum2);
            rozsah(q, v);
            q.ExecQuery();
            for (; !q.Eof(); q.Next()) {
                Polozka& p = polozky[q.field(0).AsString()];
                p.nazev = q.field(1).AsString();
                p.popis = q.field(2).AsString();
                p.mj = q.field(3).AsString();
                p.ean = q.field(4).AsString();
                p.pcenaD = q.field(5).AsCurrency();
                p.nakup = q.field(6).AsCurrency();
                p.prodej = q.field(7).AsCurrency();
                p.prodejCelkD = q.field(8).AsCurrency();
            }
        }
        {
            // Sums what is left on the stock cards now, whatever the period. Items whose cards
            // come to zero are not returned and keep the initial 0.
            db::Query q(tr, P("select K.CISLO, sum(K.ZUSTSKUT), max(A.NAZEV), max(A.POPIS), max(A.MJ), max(A.CARKOD), max(A.PCENAD)"
                              " from S011 K left join S010 A on A.CISLO = K.CISLO"
                              " where K.SKLAD between :SKLAD1 and :SKLAD2 group by K.CISLO having sum(K.ZUSTSKUT) <> 0"));
            rozsah(q, v);
            q.ExecQuery();
            for (; !q.Eof(); q.Next()) {
                const QString c = q.field(0).AsString();
                // Texts and price from the item table are used just for an item without a movement
                // in the period; one already in the map keeps those the first query gave it.
                if (!polozky.contains(c)) {
                    Polozka& p = polozky[c];
                    p.nazev = q.field(2).AsString();
                    p.popis = q.field(3).AsString();
                    p.mj = q.field(4).AsString();
                    p.ean = q.field(5).AsString();
                    p.pcenaD = q.field(6).AsCurrency();
                }
                polozky[c].stav = q.field(1).AsCurrency();
            }
        }
        {
            // What came and went after the period is taken back out of today's stock.
            db::Query q(tr, P("select R.CISLO, sum(case when R.DRUHDP = 1 then R.MNOZ else 0 end),"
                              " sum(case when R.DRUHDP in (2, 3) then R.MNOZ else 0 end)"
                              " from S022 R where R.DATUM > :DATUM2 and R.BS = 'N' and R.DRUH < '5'"
                              " and R.SKLAD between :SKLAD1 and :SKLAD2 group by R.CISLO"));
            q.ParamByName(P("DATUM2")).setDate(v.datum2);
            rozsah(q, v);
            q.ExecQuery();
            for (; !q.Eof(); q.Next()) {
                auto i = polozky.find(q.field(0).AsString());
                if (i == polozky.end()) continue;
                // Receipts after the period are subtracted and issues added back: 5 pieces today,
                // with 4 received and 2 issued since, make 5 - 4 + 2 = 3 at the period's end.
                i->stav = i->stav - q.field(1).AsCurrency() + q.field(2).AsCurrency();
            }
        }
        radky << P("Cislo;Nazev;Popis;EAN;MJ;Stav;Nakup;Prodej;ProdCenaD");
        for (auto i = polozky.cbegin(); i != polozky.cend(); ++i) {
            // Counted before the test for zeros, so the number reported can be higher than the
            // number of rows in the file.
            ++out.vet;
            const Polozka& p = *i;
            if (p.stav.isZero() && p.nakup.isZero() && p.prodej.isZero()) continue;
            // Sales of 765.00 for 3 pieces give an average of 255.00. With nothing sold, or more
            // returned than sold, the item's own price is used, which also keeps the division away
            // from zero.
            const Currency cena = p.prodej > Currency() ? p.prodejCelkD / p.prodej : p.pcenaD;
            radky << text(i.key()) + text(p.nazev) + text(p.popis) + text(p.ean) + text(p.mj) + cislo(p.stav)
                         + cislo(p.nakup) + cislo(p.prodej) + cislo(cena);
        }
    }
    // Encoding comes last, over the whole text, and the closing CR LF ends the last row like the
    // others.
    out.data = codepage::encode(radky.join(P("\r\n")) + P("\r\n"), codepage::CP1250);
    return out;
}

} // namespace stock::gfk
