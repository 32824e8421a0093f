/*
 * Turns one selection into one SQL statement, runs it and leaves the rows ready for printing in a
 * memory table. NactiPrehledDokladu picks the select and its tail `konec` by the kind of overview,
 * podminky writes the where clause between them, and the values are bound by name before the run.
 * Packaging contents and excise duty then take a second pass over an intermediate table.
 * SablonaPrehledu reads the same sort and form numbers to name the template, so a new form has to
 * be added in both. ChybaVyberu checks the dates and movement types and is not called by the
 * loading itself.
 */
#include "stock/knihadokladu/sestavyknihy.h"
#include <functional>
#include <QLocale>
#include <QMap>
#include <QVariant>
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"
#include "platform/sesitzapis.h"
#include "stock/knihadokladu/sestavyknihy_p.h"

namespace stock::sestavyknihy {

using namespace detail;

// ---- overviews

QString SablonaPrehledu(const VyberPrehledu& v)
{
    // The price form is held to 0 to 2 and printed one higher: `ceny` 1 with sums only gives
    // TSKPPOH2S, and `ceny` 7 falls back to TSKPPOH3.
    if (v.druh == DruhPrehledu::PohybPolozek)
        return P("TSKPPOH") + QString::number(qBound(0, v.ceny, 2) + 1) + (v.jenSoucty ? P("S") : QString());
    // Sorts 0 to 3 differ just in the order of the rows and share one template. Sort 5 brings the
    // extra column SORTIMENT and sort 6 reads the invoice-only lines.
    if (v.druh == DruhPrehledu::Nakupy) {
        switch (v.trideni) {
        case 4: return P("TSKPDOK3D");
        case 5: return P("TSKPDOK3DS");
        case 6: return P("TSKPDOK3NS");
        default: return P("TSKPDOK3");
        }
    }
    // Sort 0 prints the contents of the sold items, the other sorts the packaging items
    // themselves. For those the number is twice the evaluation plus the sort: evaluation 1 with
    // sort 2 gives TSKOBAL4, evaluation 0 with sort 1 gives TSKOBAL1.
    if (v.druh == DruhPrehledu::Obaly) {
        if (v.trideni == 0) return v.vyhodnoceni == 1 ? P("TSKPDOK6") : P("TSKPDOK6S");
        return P("TSKOBAL") + QString::number(2 * qBound(0, v.vyhodnoceni, 1) + qBound(1, v.trideni, 2));
    }
    if (v.druh == DruhPrehledu::SpotrebniDan) return P("TSKSDAN") + QString::number(qBound(0, v.trideni, 6) + 1);
    // The suffixes come in a fixed order, S for sums, A for the sort by the customer's order, P
    // for selling prices. Jobs with all three give TSKPDOK4SAP; centres have no A, so the same
    // choice gives TSKPDOK5SP.
    if (v.druh == DruhPrehledu::SpotrebaZakazky || v.druh == DruhPrehledu::SpotrebaStredisek) {
        const bool zakazky = v.druh == DruhPrehledu::SpotrebaZakazky;
        return P(zakazky ? "TSKPDOK4" : "TSKPDOK5") + (v.souctyPolozek ? P("S") : QString())
               + (zakazky && v.trideni == 5 ? P("A") : QString()) + (v.prodejniCeny ? P("P") : QString());
    }
    // The tyre form adds A, and A2 when it is also grouped by SKUPODP: evaluation 0 with sort 2
    // gives TSKINTR1A2.
    if (v.druh == DruhPrehledu::Intrastat)
        return P("TSKINTR") + QString::number(qBound(0, v.vyhodnoceni, 2) + 1)
               + (v.pneuDod ? (v.trideni == 2 ? P("A2") : P("A")) : QString());
    if (v.druh == DruhPrehledu::PohybMj) return v.jenCelkem ? P("TSKPMJ02") : P("TSKPMJ01");
    // Sorts 0 and 1 share the first template, although the loading orders their rows differently.
    if (v.druh == DruhPrehledu::Prevodky) return P("TSKPPRE") + QString::number(qBound(1, v.trideni, 4));
    if (v.druh == DruhPrehledu::SouctyDp) return v.podleSk ? P("TSKPDOK2S") : P("TSKPDOK2");
    return P("TSKPDOK1");
}

namespace {

// The conditions of the movement type, warehouse, item, kind, partner and document.
void spolecne(Podminky& p, const VyberPrehledu& v);
// The movement type alone: one, a range, or a comma list.
void druhyPohybu(Podminky& p, const VyberPrehledu& v);

// A text with the partner's wildcards: "*x" contains, "x*" starts, else equal, any case of letters.
void hvezdicky(Podminky& p, const QString& sloupec, const QString& text, const char* n)
{
    // Both sides are upper-cased by Czech rules, the text here and the column in the statement, or
    // "č" would not meet "Č". The star is cut off before binding: "nov*" looks for names starting
    // with "NOV", "*nov" for names containing it. A leading star is tested first, so a second star
    // at the end stays part of the text.
    const QString t = velka(text);
    // An empty text is no selection and leaves the statement as it is.
    if (t.isEmpty()) return;
    const QString s = P("upper(") + sloupec + P(" collate PXW_CSY)");
    if (t.startsWith(QLatin1Char('*'))) {
        p.pridej(s + P(" containing :") + P(n));
        p.hodnota(n, t.mid(1));
    } else if (t.endsWith(QLatin1Char('*'))) {
        p.pridej(s + P(" starting with :") + P(n));
        p.hodnota(n, t.left(t.size() - 1));
    } else {
        p.pridej(s + P(" = :") + P(n));
        p.hodnota(n, t);
    }
}

// Builds the where clause for a statement that ends after its joins. It starts with the period, so
// that each later condition can be added with "and". The columns are named by their tables, so the
// select has to join what a condition names: S021 for the partner and document, S010 for
// packaging, duty and Intrastat, H031 and SC09 for some Intrastat forms.
Podminky podminky(const VyberPrehledu& v)
{
    Podminky p;
    // Both days of the period are included, and only lines with BS = 'N' are read.
    p.sql = P(" where (S022.DATUM >= :DATUM1) and (S022.DATUM <= :DATUM2) and (S022.BS = 'N')");
    p.hodnota("DATUM1", v.datum1);
    p.hodnota("DATUM2", v.datum2);
    // The item movements have rules of their own: DRUHDP from 1 to 3, and no negative line of kind
    // '9' whatever its VAT or unit. The other overviews keep part of those negative lines, as the
    // other branch says.
    if (v.druh == DruhPrehledu::PohybPolozek) {
        p.pridej(P("(S022.DRUHDP > 0) and (S022.DRUHDP < 4)"));
        p.pridej(P("not ((S022.DRUH = '9') and (S022.MNOZ * S022.PCENA < 0))"));
        if (v.bezFakturacnich) p.pridej(P("(S022.DRUH < '4')"));
        // The coalesce matters: for a line with no TYPDP, "not in" would be unknown and the line
        // would drop out.
        if (v.bezPrevodek) p.pridej(P("(coalesce(S022.TYPDP, '') not in ('PP', 'PV'))"));
    } else {
        // A negative invoice-only line of no VAT (or not printed with it) is a
        // settlement of the invoice, not a movement.
        p.pridej(P("not ((S022.DRUH = '9') and (S022.MNOZ * S022.PCENA < 0) and (S022.MJ <> '%')"
                   " and ((S022.SAZBADPH = 0) or (substring(coalesce(S022.TISKPARAM, '0000') from 4 for 1) = 'A')))"));
        // The purchase of services is of the invoice-only lines.
        if (v.druh == DruhPrehledu::Nakupy && v.trideni == 6) p.pridej(P("(S022.DRUH = '9')"));
        // Percentage lines stay here even when invoice-only lines are left out, while the item
        // movements drop them with the rest.
        if (v.bezFakturacnich) p.pridej(P("not ((S022.DRUH > '3') and (S022.MJ <> '%'))"));
    }
    // The order of the conditions does not affect the values, which are bound by name and not by
    // position.
    spolecne(p, v);
    // The administrator's condition of the book, after the selections.
    if (!v.podminkaKnihy.isEmpty()) p.pridej(P("(") + v.podminkaKnihy + P(")"));
    // Sorts from 1 up read the packaging items themselves. Sort 0 reads items that have contents
    // in S029, tested by "exists" and not by a join, so that each line comes once; rozvedObaly
    // multiplies it by its contents later.
    if (v.druh == DruhPrehledu::Obaly) {
        if (v.trideni >= 1) p.pridej(P("(S010.TYP1 = '3')"));
        else p.pridej(P("exists (select 1 from S029 where S029.CISLO = S022.CISLO)"));
    }
    // An item with a zero coefficient adds nothing to the duty and is left out. Sort 3 looks at
    // KOEFMJ instead of KOEFSD, and sort 5 keeps the 'LIH' group alone.
    if (v.druh == DruhPrehledu::SpotrebniDan) {
        p.pridej(v.trideni == 3 ? P("(S010.KOEFMJ <> 0)") : P("(S010.KOEFSD <> 0)"));
        if (v.trideni == 5) p.pridej(P("(S010.STAT2 = 'LIH')"));
    }
    if (v.druh == DruhPrehledu::Intrastat) {
        // Evaluation 2 does not get this far, because NactiPrehledDokladu runs that statement with
        // its own conditions and returns.
        if (v.vyvoz && v.vyhodnoceni >= 1) {
            // A head without its country is a domestic one.
            p.pridej(P("(coalesce(S021.ZEME, '') <> '') and upper(coalesce(S021.ZEME, 'CZ') collate PXW_CSY)"
                       " not in (:ZEMECZ1, :ZEMECZ2, :ZEMECZ3)"));
            // Three spellings of the home country are excluded, compared in upper case. They are
            // bound as values, like the other texts of the selection.
            p.hodnota("ZEMECZ1", P("CZ"));
            p.hodnota("ZEMECZ2", P("ČR"));
            p.hodnota("ZEMECZ3", P("ČESKÁ REPUBLIKA"));
        }
        // H031 can be named here because intrastat() joins it exactly when `pneuDod` is set.
        // Evaluation 0 also asks for partners whose STAV is IMP.
        if (v.pneuDod) {
            p.pridej(P("S010.STAT1 in ('4L','4S','4U','4Z','AS','CL','CU','CZ','M','NN','NNX','NV','NVX','NVZ','NXX','NZ',"
                       "'NZN','NZX','OL','OU','OZ')"));
            if (v.vyhodnoceni == 0) p.pridej(P("upper(H031.STAV collate PXW_CSY) = 'IMP'"));
        }
        // The grouping by SKUPODP leaves out items whose group has none, or they would form a row
        // without a name.
        if (v.trideni == 2) p.pridej(P("SC09.SKUPODP is not null"));
    }
    return p;
}

// A comma in `dp1` makes it a list and `dp2` is then ignored; without a comma the two form a
// range. The list "10, 20" becomes "S022.DP in (:DPS0, :DPS1)" with the values 10 and 20. At least
// one code has to remain in a list, which ChybaVyberu ensures by refusing empty parts. An empty
// `dp1` adds no condition, even when `dp2` is filled.
void druhyPohybu(Podminky& p, const VyberPrehledu& v)
{
    const QString dp1 = v.dp1.trimmed();
    if (!dp1.isEmpty()) {
        if (dp1.contains(QLatin1Char(','))) {
            QStringList mista;
            int i = 0;
            for (const QString& d : dp1.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                // Each code gets a numbered name of its own. The pair is appended directly, since
                // hodnota() takes just a plain character literal for the name.
                const QString n = P("DPS%1").arg(i++);
                mista << P(":") + n;
                p.hodnoty.append({n, d.trimmed()});
            }
            p.pridej(P("S022.DP in (") + mista.join(P(", ")) + P(")"));
        } else {
            rozsah(p, P("S022.DP"), dp1, v.dp2, "DP1", "DP2");
        }
    }
}

// Adds the selections the user filled in; an empty text or a number below 1 counts as not filled
// in. Conditions on S021 also drop lines without a head where the select joins it from the left,
// since a comparison with a missing value is not true.
void spolecne(Podminky& p, const VyberPrehledu& v)
{
    druhyPohybu(p, v);
    // With 5 and 0 the warehouse must equal 5, with 5 and 9 it lies between them, and with 0 and 9
    // just the upper end is tested. The same holds for the other number ranges below.
    rozsahCisel(p, P("S022.SKLAD"), v.sklad1, v.sklad2, "SKLAD1", "SKLAD2");
    rozsah(p, P("S022.CISLO"), v.cislo1, v.cislo2, "CISLO1", "CISLO2");
    // The name is a prefix without any star, unlike the partner's name below, which goes through
    // hvezdicky().
    if (!v.nazev.trimmed().isEmpty()) {
        p.pridej(P("upper(S022.NAZEV collate PXW_CSY) starting with :NAZEV"));
        p.hodnota("NAZEV", velka(v.nazev));
    }
    rozsahCisel(p, P("S022.ZAKAZKA"), v.zakazka1, v.zakazka2, "ZAKAZKA1", "ZAKAZKA2");
    rozsah(p, P("S022.STRED"), v.stred1, v.stred2, "STRED1", "STRED2");
    rozsah(p, P("S022.SK"), v.sk1, v.sk2, "SK1", "SK2");
    if (!v.typDp.trimmed().isEmpty()) {
        p.pridej(P("S022.TYPDP = :TYPDP"));
        p.hodnota("TYPDP", v.typDp.trimmed().toUpper());
    }
    if (!v.zeme.trimmed().isEmpty()) {
        p.pridej(P("upper(S021.ZEME collate PXW_CSY) = :ZEME"));
        p.hodnota("ZEME", velka(v.zeme));
    }
    hvezdicky(p, P("S021.NAZEVDO"), v.nazevDO, "NAZEVDO");
    // One field of the selection is compared with a different column of H031 by the kind of
    // overview, but the bound value keeps the name ZKRATKA throughout. The partner is looked up by
    // "exists", because a join to several partners of the same name would repeat the lines and
    // inflate the sums.
    if (!v.zkratka.trimmed().isEmpty()) {
        // The Intrastat overview reads the partner's state (import, export),
        // the purchases under the installation's option its relation.
        const QString sloupec = v.druh == DruhPrehledu::Intrastat                      ? P("STAV")
                                : v.vztahAVarSymbol && (v.druh == DruhPrehledu::Nakupy
                                                        || (v.druh == DruhPrehledu::PohybPolozek && v.ceny == 2))
                                    ? P("VZTAH")
                                                                                       : P("ZKRATKA");
        // The tyres by supplier have the partner (or the supplier) joined already.
        if (v.druh == DruhPrehledu::Intrastat && v.pneuDod)
            p.pridej(P("upper(H031.STAV collate PXW_CSY) = :ZKRATKA"));
        else
            p.pridej(P("exists (select 1 from H031 where H031.NAZEV = S021.NAZEVDO and upper(H031.") + sloupec
                     + P(" collate PXW_CSY) = :ZKRATKA)"));
        p.hodnota("ZKRATKA", velka(v.zkratka));
    }
    rozsahCisel(p, P("S021.KODOZ"), v.kodOz1, v.kodOz2, "KODOZ1", "KODOZ2");
    rozsahCisel(p, P("S021.DOKLAD"), v.doklad1, v.doklad2, "DOKLAD1", "DOKLAD2");
    // Under the installation's option the consumption on jobs compares the line's VARSYMOBJ for
    // equality. Otherwise the head's order is searched with the star rules; an empty text may come
    // to that branch, as hvezdicky() ignores it.
    if (v.vztahAVarSymbol && v.druh == DruhPrehledu::SpotrebaZakazky && !v.objednavka.trimmed().isEmpty()) {
        p.pridej(P("upper(S022.VARSYMOBJ collate PXW_CSY) = :OBJEDNAVKA"));
        p.hodnota("OBJEDNAVKA", velka(v.objednavka));
    } else {
        hvezdicky(p, P("S021.OBJEDNAVKA"), v.objednavka, "OBJEDNAVKA");
    }
    // Codes within one statistic are alternatives, while the three statistics must hold together.
    // "A,B" in the first gives "STAT1 in (:STAT1_0, :STAT1_1)". The items are found by a
    // subselect, because the item movements do not join S010.
    for (int s = 0; s < 3; ++s) {
        const QStringList kody = v.stat[s].split(QLatin1Char(','), Qt::SkipEmptyParts);
        QStringList mista;
        for (int i = 0; i < kody.size(); ++i) {
            const QString n = P("STAT%1_%2").arg(s + 1).arg(i);
            mista << P(":") + n;
            p.hodnoty.append({n, kody[i].trimmed()});
        }
        // A text of commas alone leaves no code and so adds no condition.
        if (!mista.isEmpty())
            p.pridej(P("S022.CISLO in (select CISLO from S010 where STAT%1 in (").arg(s + 1) + mista.join(P(", ")) + P("))"));
    }
    // The marked cards are alternatives to each other, but all of them together are one more
    // condition.
    if (!v.karty.isEmpty()) {
        // Bound in lists of a few hundred: the server takes no longer list.
        QStringList seznamy;
        // 1200 cards give three lists, of 500, 500 and 200, provided the limit allows them. Cards
        // past MaxOznacenychKaret are ignored in both loops.
        for (qsizetype od = 0; od < v.karty.size() && od < MaxOznacenychKaret; od += 500) {
            QStringList mista;
            for (qsizetype i = od; i < qMin(od + 500, v.karty.size()) && i < MaxOznacenychKaret; ++i) {
                // The number runs on across the lists, so KARTA500 opens the second one and no
                // name is used twice.
                const QString n = P("KARTA%1").arg(i);
                mista << P(":") + n;
                p.hodnoty.append({n, v.karty[i]});
            }
            seznamy << P("S022.CISLO in (") + mista.join(P(", ")) + P(")");
        }
        // The outer brackets are needed: without them the "or" between the lists would let lines
        // in past the period and the other conditions.
        p.pridej(P("(") + seznamy.join(P(" or ")) + P(")"));
    }
}

} // namespace

namespace {

// A condition walked word by word outside its texts and quoted names (doubled
// quotes inside them kept); each word is what `slovo` makes of it, given where
// it stands, everything else is copied.
QString PrepisSlova(const QString& t, const std::function<QString(const QString&, qsizetype, qsizetype)>& slovo)
{
    // `slovo` receives the whole text and the word's bounds, with the end just past its last
    // character, so that it can look at the neighbouring characters, such as a dot. What it
    // returns is not walked again.
    QString r;
    const auto slovni = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); };
    // The loop has no step of its own; each branch moves `i` past what it has copied.
    for (qsizetype i = 0; i < t.size();) {
        const QChar c = t[i];
        // A quoted part is copied whole with its quotes, so a DP inside a text value is never
        // rewritten. A doubled quote is skipped as a pair and does not end the part: 'a''DP' is
        // one text.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < t.size()) {
                if (t[j] == c) {
                    if (j + 1 < t.size() && t[j + 1] == c) j += 2;
                    else break;
                } else {
                    ++j;
                }
            }
            // When the closing quote is missing, the rest of the text is copied and the loop ends;
            // mid() stops at the end of the string by itself.
            r += t.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        // Words are taken whole, so the DP at the end of TYPDP is not met as a word of its own.
        if (slovni(c)) {
            qsizetype j = i;
            while (j < t.size() && slovni(t[j])) ++j;
            r += slovo(t, i, j);
            i = j;
            continue;
        }
        r += c;
        ++i;
    }
    return r;
}

} // namespace

// Gives the administrator's condition in the form the statements here can use. Lines and heads
// both have a column DP, and an unqualified one would be ambiguous in a join, so it is tied to the
// lines: "DP <> '10' and S021.DP < '50'" becomes "S022.DP <> '10' and S021.DP < '50'".
QString PodminkaKnihyNaRadky(const QString& podminka)
{
    const QString t = podminka.trimmed();
    // A text starting with # counts as no condition, the same as an empty one.
    if (t.isEmpty() || t.startsWith(QLatin1Char('#'))) return {};
    return PrepisSlova(t, [](const QString& t, qsizetype i, qsizetype j) {
        const QString slovo = t.mid(i, j - i);
        // A dot just before the word means that it already has its table.
        const bool kvalifikovane = i > 0 && t[i - 1] == QLatin1Char('.');
        return !kvalifikovane && slovo.compare(P("DP"), Qt::CaseInsensitive) == 0 ? P("S022.DP") : slovo;
    });
}

// Rewrites in two passes, and their order matters: a bare DP has to become S022.DP first, so that
// the second pass can turn it into R.DP. "DP = '10' and S021.KODOZ = 3" ends as "R.DP = '10' and
// H.KODOZ = 3".
QString PodminkaKnihyProdeje(const QString& podminka)
{
    return PrepisSlova(PodminkaKnihyNaRadky(podminka), [](const QString& t, qsizetype i, qsizetype j) {
        const QString slovo = t.mid(i, j - i);
        // The word is a table name only with a dot after it and none before it; anywhere else S021
        // and S022 are copied unchanged.
        const bool tabulka = j < t.size() && t[j] == QLatin1Char('.') && (i == 0 || t[i - 1] != QLatin1Char('.'));
        // The overview names its heads H and its lines R, the archive's as well.
        if (tabulka && slovo.compare(P("S021"), Qt::CaseInsensitive) == 0) return P("H");
        if (tabulka && slovo.compare(P("S022"), Qt::CaseInsensitive) == 0) return P("R");
        return slovo;
    });
}

// Returns the first problem found as a message for the user, or an empty text when the selection
// can be run. It needs the database just to look the movement types up in SC02.
QString ChybaVyberu(db::Transaction& tr, const VyberPrehledu& v)
{
    // Testing the first day from below and the last day from above is enough: with the order
    // checked next, both lie between 1980 and 2099.
    if (!v.datum1.isValid() || !v.datum2.isValid() || v.datum1 < QDate(1980, 1, 1) || v.datum2 > QDate(2099, 12, 31))
        return P("Zadané období není platné !");
    if (v.datum1 > v.datum2) return P("Datum od je pozdější než datum do !");
    QStringList druhy;
    const QString dp1 = v.dp1.trimmed();
    // The list is split with its empty parts kept, so that "10,,20" is refused. A single type or
    // range gives exactly two entries, the second of them empty when no end was given.
    if (dp1.contains(QLatin1Char(','))) druhy = dp1.split(QLatin1Char(','));
    else if (!dp1.isEmpty()) druhy << dp1 << v.dp2.trimmed();
    db::Query q(tr, P("select count(*) from SC02 where DP = :DP"));
    for (int i = 0; i < druhy.size(); ++i) {
        const QString d = druhy[i].trimmed();
        // An empty code passes in one place only, as the missing end of a range; in a list it is
        // an error.
        if (d.isEmpty() && !(i == 1 && !dp1.contains(QLatin1Char(','))))
            return P("Chybně zadaný druh pohybu: ") + dp1 + P(" !");
        if (d.isEmpty()) continue;
        // One statement serves all the types: the result is read and the query closed before the
        // next value is run.
        q.ParamByName(P("DP")).setString(d);
        q.ExecQuery();
        const bool je = q.field(0).AsInteger() > 0;
        q.Close();
        if (!je) return P("Druh pohybu ") + d + P(" není v číselníku !");
    }
    return {};
}

// Lists the numbers of items without a packaging unit. A period longer than one day restricts it
// to items moved in it and applies the selections below; with both dates the same the whole of
// S010 is searched and the other selections are not used.
QStringList NezarazeneIntrastat(db::Transaction& tr, const VyberPrehledu& v)
{
    Podminky p;
    // 1 March to 31 March asks for the items moved in March, 1 March to 1 March for all the items.
    if (v.datum2 > v.datum1) {
        // The statement already has its where clause, so pridej() can go on adding conditions to
        // it. Head and line must both lie in the period, and an item comes once however many lines
        // it has. A name repeated in the text has one value.
        p.sql = P("select distinct B.CISLO from S022 B join S021 A on A.DOKLAD = B.DOKLAD join S010 C on C.CISLO = B.CISLO"
                  " where (B.DRUH < '4') and (A.DATUM >= :DATUM1) and (A.DATUM <= :DATUM2)"
                  " and (B.DATUM >= :DATUM1) and (B.DATUM <= :DATUM2) and ((C.BALMJ is null) or (C.BALMJ = ''))");
        p.hodnota("DATUM1", v.datum1);
        p.hodnota("DATUM2", v.datum2);
        if (!v.dp1.trimmed().isEmpty()) {
            // One type when the range has no end.
            const QString dp2 = v.dp2.trimmed().isEmpty() ? v.dp1.trimmed() : v.dp2.trimmed();
            p.pridej(P("(A.DP >= :DP1) and (A.DP <= :DP2) and (B.DP >= :DP1) and (B.DP <= :DP2)"));
            p.hodnota("DP1", v.dp1.trimmed());
            p.hodnota("DP2", dp2);
        }
        if (!v.typDp.trimmed().isEmpty()) {
            p.pridej(P("(B.TYPDP = :TYPDP)"));
            p.hodnota("TYPDP", v.typDp.trimmed().toUpper());
        }
        // The partner's name must match exactly here, without stars and without changing the case.
        if (!v.nazevDO.trimmed().isEmpty()) {
            p.pridej(P("(A.NAZEVDO = :NAZEVDO)"));
            p.hodnota("NAZEVDO", v.nazevDO.trimmed());
        }
        // Both ends are tested together and the upper one must be above zero, so a lower end alone
        // adds no condition. This differs from rozsahCisel(), where it would select that single
        // value. The document numbers below work the same way.
        if (v.kodOz1 >= 0 && v.kodOz2 > 0) {
            p.pridej(P("(A.KODOZ >= :KODOZ1) and (A.KODOZ <= :KODOZ2)"));
            p.hodnota("KODOZ1", v.kodOz1);
            p.hodnota("KODOZ2", v.kodOz2);
        }
        if (v.doklad1 >= 0 && v.doklad2 > 0) {
            p.pridej(P("(A.DOKLAD >= :DOKLAD1) and (B.DOKLAD >= :DOKLAD1) and (A.DOKLAD <= :DOKLAD2) and (B.DOKLAD <= :DOKLAD2)"));
            p.hodnota("DOKLAD1", qint64(v.doklad1));
            p.hodnota("DOKLAD2", qint64(v.doklad2));
        }
        // The order comes last, after the added conditions.
        p.sql += P(" order by 1");
    } else {
        // Nothing is bound to this statement, so `p` has no values when it is opened.
        p.sql = P("select CISLO from S010 where (DRUH < '4') and ((BALMJ is null) or (BALMJ = '')) order by CISLO");
    }
    db::Query q(tr, p.sql);
    otevri(q, p);
    QStringList cisla;
    for (; !q.Eof(); q.Next()) cisla << q.field(0).AsString();
    return cisla;
}

// Takes the item number out of each marked key: what follows the first "++", so "12++ABC" gives
// "ABC", and a key without it is the number itself. `zkraceno` tells the caller that keys past the
// limit were left out; exactly MaxOznacenychKaret keys are not shortened.
QStringList CislaOznacenychKaret(const QStringList& klice, bool& zkraceno)
{
    zkraceno = klice.size() > MaxOznacenychKaret;
    QStringList cisla;
    for (qsizetype i = 0; i < klice.size() && i < MaxOznacenychKaret; ++i) {
        const qsizetype j = klice[i].indexOf(P("++"));
        cisla << (j < 0 ? klice[i] : klice[i].mid(j + 2));
    }
    return cisla;
}

namespace {

// The item movements: the amounts of a line in crowns, a percentage line's price per hundred.
QString pohybPolozek(const VyberPrehledu& v, QString& konec)
{
    // The column is called DP whether it holds the movement type or TYPDP, so the readers of the
    // rows need not know the choice.
    const QString d = v.podleTypu ? P("S022.TYPDP") : P("S022.DP");
    // A percentage line has its price per hundred: quantity 200 at price 15 and rate 1 makes 30,
    // not 3000.
    const QString u = P("(case when S022.MJ = '%' then 100 else 1 end)");
    // The price in crowns is rounded to four decimals before it meets the quantity, and the amount
    // then to two. Price 1.2345 at rate 25.31 gives 31.2452, and three pieces give 93.74. The sums
    // add these rounded amounts, so they agree with the printed lines.
    const QString pkc = P("cast(S022.MNOZ * cast(S022.PCENA * S021.KURZ / ") + u + P(" as numeric(18,4)) as numeric(18,2))");
    const QString pkcd = P("cast(S022.MNOZ * cast(S022.PCENAD * S021.KURZ / ") + u + P(" as numeric(18,4)) as numeric(18,2))");
    // The head is joined fully here, as the rate is taken from it; a line without a head does not
    // appear.
    const QString z = P("  from S022 join S021 on S021.DOKLAD = S022.DOKLAD");
    if (v.jenSoucty) {
        // The numbers are positions in the select: item, name, description, type. A column put
        // before them would change both the groups and the order.
        konec = v.podleNazvu ? P(" group by 2, 3, 1, 4 order by 2, 3, 1, 4") : P(" group by 1, 2, 3, 4 order by 1, 2, 3, 4");
        return P("select S022.CISLO, S022.NAZEV, S022.POPIS, ") + d
               + P(" as DP, max(S022.MJ) as MJ, max(S022.TYPDP) as TYPDP, max(S022.DRUHDP) as DRUHDP,"
                   " sum(S022.MNOZ) as MNOZ, sum(S022.KC) as KC, sum(S022.PORIZNAK) as PORIZNAK,"
                   " sum(S022.KC + S022.PORIZNAK) as KCPORIZ, sum(")
               + pkc + P(") as PKC, sum(") + pkcd + P(") as PKCD") + z;
    }
    konec = v.podleNazvu ? P(" order by S022.NAZEV, S022.POPIS, S022.CISLO, 4, S022.DATUM")
                         : P(" order by S022.CISLO, S022.NAZEV, S022.POPIS, 4, S022.DATUM");
    // PCENAKC and PCENADKC are the prices as written on the line, times the rate; only the amounts
    // are divided by a hundred for percentage lines.
    return P("select S022.CISLO, S022.NAZEV, S022.POPIS, ") + d
           + P(" as DP, S022.DATUM, S022.MJ, S022.TYPDP, S022.DRUHDP, S022.SKLAD, S022.MNOZ, S022.CENA, S022.KC,"
               " S022.PORIZNAK, S022.KC + S022.PORIZNAK as KCPORIZ,"
               " cast(S022.PCENA * S021.KURZ as numeric(15,4)) as PCENAKC, ")
           + pkc + P(" as PKC, cast(S022.PCENAD * S021.KURZ as numeric(15,4)) as PCENADKC, ") + pkcd
           + P(" as PKCD, S022.DOKLAD, S021.FAKTURA, S021.DODLIST, S021.OBJEDNAVKA, S021.KCCELC, S021.MENA, S021.KURZ") + z;
}

// The consumption on jobs (`zakazky`) or cost centres: the lines with their
// job's and centre's names, or their sums per job, centre, type and item.
QString spotreba(const VyberPrehledu& v, bool zakazky, QString& konec)
{
    // The joins are from the left, so a line without a job, centre or user stays in the overview
    // with those names empty.
    const QString z = P("  from S022 left join S021 on S021.DOKLAD = S022.DOKLAD"
                        "  left join S010 on S010.CISLO = S022.CISLO"
                        "  left join V021 on V021.ZAKAZKA = S022.ZAKAZKA"
                        "  left join HC51 on HC51.STRED = S022.STRED"
                        "  left join H011 on H011.CU = S021.CU");
    const QString pkc = P("cast(S022.MNOZ * S022.PCENA as numeric(18,2))");
    const int s = qBound(0, v.trideni, 5);
    // Grouping is by job, centre, type and item whatever the sort; the sorts change the order
    // alone. Positions 5 and 6 are the name and the description.
    if (v.souctyPolozek) {
        // The item's name is of the sums; the head's order is of no sum, so
        // both sorts keep the job before the item.
        switch (s) {
        case 3: konec = P(" group by 1, 2, 3, 4 order by 1, 5, 6, 4"); break;
        case 4: konec = zakazky ? P(" group by 1, 2, 3, 4 order by 1, 2, 4") : P(" group by 1, 2, 3, 4 order by 2, 1, 4"); break;
        default: konec = P(" group by 1, 2, 3, 4 order by 1, 4"); break;
        }
        // The unit cost is the average weighted by quantity: 10 pieces for 100 and 30 for 360 give
        // 460 / 40 = 11.5. When the quantities cancel out to zero, the highest CENA stands in,
        // which avoids dividing by zero. PCENA is the highest selling price, not an average.
        return P("select S022.ZAKAZKA, S022.STRED, S022.DP, S022.CISLO, max(S022.NAZEV) as NAZEV, max(S022.POPIS) as POPIS,"
                 " max(S022.MJ) as MJ, sum(S022.MNOZ) as MNOZ, sum(S022.KC) as KC, sum(S022.PORIZNAK) as PORIZNAK,"
                 " max(S022.PCENA) as PCENA,"
                 " case when sum(S022.MNOZ) = 0 then max(S022.CENA)"
                 " else cast(sum(S022.KC + S022.PORIZNAK) / sum(S022.MNOZ) as numeric(15,4)) end as CENA,"
                 " sum(S022.KC + S022.PORIZNAK) as KCPORIZ, sum(")
               + pkc
               + P(") as PKC, max(V021.NAZEV) as NAZEVDOZAK, max(V021.NAZEVZAK) as NAZEVZAK, max(HC51.NAZEV) as NAZEVSTRED,"
                   " max(S021.CU) as CU, max(H011.UZIVATEL) as UZIVATEL")
               + z;
    }
    switch (s) {
    case 1: konec = P(" order by S022.ZAKAZKA, S022.DATUM, S022.DOKLAD, S022.RADEK"); break;
    case 2: konec = P(" order by S022.ZAKAZKA, S022.CISLO, S022.DOKLAD"); break;
    case 3: konec = P(" order by S022.ZAKAZKA, S022.NAZEV, S022.POPIS, S022.DOKLAD"); break;
    case 4:
        // Jobs put the job before the centre, cost centres the other way round.
        konec = zakazky ? P(" order by S022.ZAKAZKA, S022.STRED, S022.DOKLAD") : P(" order by S022.STRED, S022.ZAKAZKA, S022.DOKLAD");
        break;
    case 5:
        // The sort by the customer's order belongs to jobs; centres with this sort number fall
        // back to the job's order.
        konec = zakazky ? P(" order by S021.OBJEDNAVKA, S022.DOKLAD, S022.RADEK") : P(" order by S022.ZAKAZKA, S022.DOKLAD, S022.RADEK");
        break;
    default: konec = P(" order by S022.ZAKAZKA, S022.DOKLAD, S022.RADEK"); break;
    }
    return P("select S021.DOKLAD, S021.DP, S021.DATUM, S021.NAZEVDO, S021.FAKTURA, S021.DODLIST, S021.OBJEDNAVKA,"
             " S022.RADEK, S022.CISLO, S022.NAZEV, S022.POPIS, S022.MJ, S022.MNOZ, S022.KC, S022.PORIZNAK, S022.PCENA,"
             " S022.STRED, S022.ZAKAZKA, S022.KC + S022.PORIZNAK as KCPORIZ, ")
           + pkc
           + P(" as PKC, V021.NAZEV as NAZEVDOZAK, V021.NAZEVZAK, HC51.NAZEV as NAZEVSTRED, S021.CU, H011.UZIVATEL") + z;
}

// The packaging movement: the lines of the items with packaging contents
// (their packaging columns placeholders the rework fills), or the lines of
// the packaging items with their receipts and issues.
QString obaly(const VyberPrehledu& v, QString& konec)
{
    const QString z = P("  from S022 left join S021 on S021.DOKLAD = S022.DOKLAD"
                        "  left join S010 on S010.CISLO = S022.CISLO");
    // The columns ending in NL, and OBSAH, carry values of the line only to give the result table
    // its types and widths. rozvedObaly copies these definitions and then overwrites the values,
    // so the casts set how long a packaging item's number or name may be.
    if (v.trideni == 0) {
        konec = P(" order by S022.DOKLAD, S022.RADEK");
        return P("select S021.DOKLAD, S021.DP, S021.DATUM, S021.NAZEVDO, S021.FAKTURA, S021.DODLIST,"
                 " S022.CISLO, S022.NAZEV, S022.POPIS, S022.MNOZ, S022.MJ,"
                 " cast(S022.CISLO as varchar(15)) as CISLONL, cast(S022.NAZEV as varchar(60)) as NAZEVNL,"
                 " cast(S022.POPIS as varchar(60)) as POPISNL, S022.MNOZ as OBSAH, S022.MNOZ as MNOZNL, S022.MJ as MJNL")
               + z;
    }
    // Sort 2 puts the partner before the item, the other the item before the partner, to match the
    // groups of their templates.
    konec = v.trideni == 2 ? P(" order by S021.NAZEVDO, S022.CISLO, S021.DATUM, S022.DOKLAD")
                           : P(" order by S022.CISLO, S021.NAZEVDO, S021.DATUM, S022.DOKLAD");
    // A line goes to at most one of the four quantity columns, by DRUHDP and the sign. SALDO
    // counts DRUHDP above 1 as plus and the rest as minus: 10 bought, 2 of them returned and 5
    // sold give -10 + 2 + 5 = -3.
    return P("select S022.DOKLAD, S022.RADEK, S022.DP, S022.DATUM, S022.SKLAD, S022.CISLO, S022.NAZEV, S022.POPIS, S022.MJ,"
             " S022.MNOZ, S022.CENA, S022.KC, S022.PORIZNAK, S022.PCENA, S022.PCENAD, S022.DRUHDP,"
             " case when S022.DRUHDP = 1 and S022.MNOZ > 0 then S022.MNOZ else 0 end as NAKUP,"
             " case when S022.DRUHDP = 1 and S022.MNOZ < 0 then S022.MNOZ else 0 end as NAKUPV,"
             " case when S022.DRUHDP > 1 and S022.MNOZ > 0 then S022.MNOZ else 0 end as PRODEJ,"
             " case when S022.DRUHDP > 1 and S022.MNOZ < 0 then S022.MNOZ else 0 end as PRODEJV,"
             " case when S022.DRUHDP > 1 then S022.MNOZ else -S022.MNOZ end as SALDO,"
             " S021.NAZEVDO, S021.FAKTURA, S021.DODLIST, S021.OBJEDNAVKA, S021.ULICE, S021.MISTO, S021.CISLOOBJ")
           + z;
}

// The excise duty: the litres of alcohol of the spirits and the litres of
// wine per item, or per document and item.
QString spotrebniDan(const VyberPrehledu& v, QString& konec)
{
    // No order is given, because vypoctiDan sorts the finished rows by an index. The groups are
    // positions 1 and 2, the document and the item.
    konec = P(" group by 1, 2");
    // Each line's litres are rounded to four decimals before the sum; 12 pieces with KOEFSD 0.28
    // give 3.36. An item of another group than the two asked for has zero in both columns.
    const auto litry = [](const char* skupina) {
        return P("sum(case when S010.STAT2 = '") + P(skupina)
               + P("' then cast(S022.MNOZ * S010.KOEFSD as numeric(15,4)) else 0 end)");
    };
    // Only sort 1 is per document. The others have a constant in its place, so the grouping by the
    // first column merges all documents of an item and the columns stay the same.
    return P("select ") + (v.trideni == 1 ? P("S022.DOKLAD") : P("cast(1 as bigint) as DOKLAD"))
           + P(", S022.CISLO, max(S010.STAT2) as STAT2, max(S022.NAZEV) as NAZEV, max(S022.POPIS) as POPIS,"
               " max(S022.MJ) as MJ, sum(S022.MNOZ) as MNOZ, max(S010.KOEFSD) as KOEFSD, max(S010.OBJEM) as OBJEM,"
               " max(S010.KOEFMJ) as KOEFMJ, ")
           + litry("LIH") + P(" as MNOZLIH, ") + litry("VIN")
           + P(" as MNOZVIN  from S022 left join S021 on S021.DOKLAD = S022.DOKLAD"
               "  left join S010 on S010.CISLO = S022.CISLO");
}

// The lines by Intrastat groups: the group (or the head's country, or the
// tyres' partner) with the quantities, weights and the values in crowns, in
// the documents' currency and at the customs rate.
QString intrastat(const VyberPrehledu& v, QString& konec)
{
    const int s = qBound(0, v.trideni, 3);
    // Group 3 with INFO3 under 17.5 is moved to group 2. INFO3 is compared as text, and when it is
    // missing the group stays as it is.
    const QString odpad = P("case when SC09.SKUPODP = '3' and S010.INFO3 < '17.5' then cast('2' as varchar(10))"
                            " else SC09.SKUPODP end");
    QStringList vpredu;   // the leading columns, the rows' groups
    QStringList jmena;    // their names
    // Adds to both lists at once: the expressions are selected and grouped, the names tell later
    // which columns still have to be supplied empty.
    const auto sloupec = [&](const QString& vyraz, const char* jmeno) {
        vpredu << vyraz + P(" as ") + P(jmeno);
        jmena << P(jmeno);
    };
    // The group's name is an aggregate, so it is kept apart from the grouped columns and selected
    // after them.
    QString nazevIS;
    // The grouping by country goes before the tyre form when both are set. The country is put
    // under NAZEVDOD, where the tyre form has the partner.
    if (v.dleZeme) {
        sloupec(P("S021.ZEME"), "NAZEVDOD");
    } else if (v.pneuDod) {
        // For TYPDP 'NA' the name is the head's partner, otherwise that of the joined H031 row.
        sloupec(P("case when S022.TYPDP = 'NA' then S021.NAZEVDO else H031.NAZEV end"), "NAZEVDOD");
        if (s == 2) sloupec(odpad, "SKUPODP");
    } else {
        // Sort 1 puts country and DIC in front, and the item group of the last branches still
        // follows, so its rows are per country, DIC and group.
        if (s == 1) {
            sloupec(P("S021.ZEME"), "ZEME");
            sloupec(P("S021.DIC"), "DIC");
        }
        if (s == 2) {
            sloupec(odpad, "SKUPODP");
            nazevIS = P("max(") + odpad + P(") as NAZEVIS");
        } else if (s == 3) {
            sloupec(P("S010.STAT1"), "SKUPINA");
            nazevIS = P("max(SC09.NAZEV) as NAZEVIS");
        } else if (v.pneuIntrastat) {
            sloupec(P("S010.BALMJ"), "SKUPINA");
            nazevIS = P("max(HC05.NAZEVMJ) as NAZEVIS");
        } else {
            sloupec(P("S010.STAT3"), "SKUPINA");
            nazevIS = P("max(SC09.NAZEV) as NAZEVIS");
        }
        // All branches of this form supply NAZEVIS, so it must not be added again as an empty
        // column.
        jmena << P("NAZEVIS");
    }
    // The leading columns stand first in the select, so their positions are simply 1 to their
    // count: country, DIC and group give "group by 1, 2, 3 order by 1, 2, 3".
    QStringList skup;
    for (int i = 1; i <= vpredu.size(); ++i) skup << QString::number(i);
    konec = P(" group by ") + skup.join(P(", ")) + P(" order by ") + skup.join(P(", "));
    // Every form of the overview has the same columns, those it does not
    // group by empty, so that one template prints them all.
    QStringList prazdne;
    // The basic form has SKUPINA and NAZEVIS, so ZEME, DIC, NAZEVDOD and SKUPODP are added as
    // typed nulls. The numbers are the widths of the columns.
    for (const auto& [pole, delka] : {std::pair{"ZEME", 32}, {"DIC", 15}, {"NAZEVDOD", 40}, {"SKUPINA", 5}, {"SKUPODP", 10},
                                      {"NAZEVIS", 30}})
        if (!jmena.contains(P(pole))) prazdne << P("cast(null as varchar(%1)) as ").arg(delka) + P(pole);
    // The customs rate is a bound value; without one the crowns stand.
    const QString r = P("(case when cast(:KURZCS as numeric(18,4)) > 0 then cast(:KURZCS as numeric(18,4)) else 1 end)");
    const QString kc = P("(S022.KC + S022.PORIZNAK)");
    // The order of the parts matters: grouped columns first, because the group clause goes by
    // position, then the name, the empty columns and the sums.
    QString sql = P("select ") + vpredu.join(P(", ")) + (nazevIS.isEmpty() ? QString() : P(", ") + nazevIS)
                  + (prazdne.isEmpty() ? QString() : P(", ") + prazdne.join(P(", ")))
                  + P(", sum(S022.MNOZ) as MNOZ, sum(") + kc + P(") as KCCELK,"
                                                          " sum(cast(S022.MNOZ * S010.VAHA as numeric(18,2))) as CELKVAHA");
    // Selling values are worked out for type PR only; the rest have zeros under the same names.
    // The customs value is made from the amount already rounded in crowns: 2550 at the customs
    // rate 25.5 is 100.
    if (v.typDp.trimmed().toUpper() == QLatin1String("PR"))
        sql += P(", sum(cast(S022.MNOZ * S022.PCENA * S021.KURZ as numeric(18,2))) as PKC,"
                 " sum(cast(S022.MNOZ * S022.PCENAD * S021.KURZ as numeric(18,2))) as PKCD,"
                 " sum(cast(S022.MNOZ * S022.PCENA as numeric(18,2))) as PRODCM,"
                 " sum(cast(cast(S022.MNOZ * S022.PCENA * S021.KURZ as numeric(18,2)) / ")
               + r + P(" as numeric(18,2))) as PRODCM_CS");
    else
        sql += P(", cast(0 as numeric(18,2)) as PKC, cast(0 as numeric(18,2)) as PKCD, cast(0 as numeric(18,2)) as PRODCM,"
                 " cast(0 as numeric(18,2)) as PRODCM_CS");
    // A head without its rate has no value in its currency rather than a failed print.
    sql += P(", sum(cast(") + kc + P(" / nullif(S021.KURZ, 0) as numeric(18,2))) as NAKUPCM, sum(cast(") + kc + P(" / ") + r
           + P(" as numeric(18,2))) as NAKUPCM_CS");
    // The joins are full ones, so a line whose item has no matching group is missing from the
    // sums. NezarazeneIntrastat lists the items with no packaging unit.
    sql += P("  from S022 join S021 on S021.DOKLAD = S022.DOKLAD  join S010 on S010.CISLO = S022.CISLO");
    // This form takes the unit from BALMJ and the group from STAT1, the usual one the group from
    // STAT3. DRUH has to match as well, since SC09 keeps the codes of several statistics.
    if (v.pneuIntrastat)
        sql += P("  join HC05 on HC05.MJ = S010.BALMJ  join SC09 on SC09.KOD = S010.STAT1 and SC09.DRUH = '1'");
    else
        sql += P("  join SC09 on SC09.KOD = S010.STAT3 and SC09.DRUH = '3'");
    // Evaluation 1 takes the partner set on the item as its supplier, the others the partner of
    // the document.
    if (v.pneuDod)
        sql += v.vyhodnoceni == 1 ? P("  left join H031 on H031.CISLO = S010.CISDOD")
                                  : P("  left join H031 on H031.NAZEV = S021.NAZEVDO");
    return sql;
}

// The sales of the items without a packaging unit per item, at selling prices in crowns.
QString rozdilyIntrastat(QString& konec)
{
    // The loading puts its own where clause between the select and this tail, the same as for the
    // other statements.
    konec = P(" group by S022.CISLO order by S022.CISLO");
    return P("select S022.CISLO, max(S022.NAZEV) as NAZEV, max(S022.POPIS) as POPIS,"
             " sum(cast(S022.MNOZ * S022.PCENA * S021.KURZ as numeric(15,2))) as KC"
             "  from S022 join S021 on S021.DOKLAD = S022.DOKLAD  join S010 on S010.CISLO = S022.CISLO");
}

// One row per packaging item of each line's contents, its quantity the
// contents times the line's.
void rozvedObaly(db::Transaction& tr, MemTable& radky, MemTable& cil)
{
    // The target gets the columns of `radky` and their formats before it is opened, and is then
    // filled row by row. A line of 5 pieces whose contents are 2 of one packaging item and 1 of
    // another gives two rows, with quantities 10 and 5.
    cil.Close();
    KopirujFieldDefs(cil, radky);
    formaty(cil);
    cil.Open();
    // The statement is prepared once and run for each line. A packaging item missing from S010
    // still gives its row, with no name.
    db::Query q(tr, P("select S029.CISLONL, S010.NAZEV as NAZEVNL, S010.POPIS as POPISNL, S010.MJ as MJNL, S029.OBSAH"
                      "  from S029 left join S010 on S010.CISLO = S029.CISLONL"
                      " where S029.CISLO = :CISLO order by S029.CISLONL"));
    for (radky.First(); !radky.Eof(); radky.Next()) {
        q.ParamByName(P("CISLO")).setString(radky.FieldByName(P("CISLO")).AsString());
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            cil.Append();
            // The whole line is copied first and the packaging columns written over it; the other
            // way round the placeholders would come back.
            KopirujVetu(cil, radky);
            for (const char* pole : {"CISLONL", "NAZEVNL", "POPISNL", "MJNL"})
                cil.FieldByName(P(pole)).setAsString(q.FieldByName(P(pole)).AsString());
            const Currency obsah = q.FieldByName(P("OBSAH")).AsCurrency();
            cil.FieldByName(P("OBSAH")).setAsCurrency(obsah);
            cil.FieldByName(P("MNOZNL")).setAsCurrency(obsah * radky.FieldByName(P("MNOZ")).AsCurrency());
            cil.Post();
        }
        q.Close();
    }
    // The index replaces the order by document the lines were read in and brings each packaging
    // item's rows together.
    cil.setIndexFieldNames(P("CISLONL;DP;FAKTURA"));
    cil.First();
}

// The duty of each row, its package class and, for the bottling losses, the
// running loss of its excise group.
void vypoctiDan(db::Transaction& tr, const VyberPrehledu& v, MemTable& radky, MemTable& cil)
{
    // The added columns exist for every sort, although the head's ones are filled for sort 1
    // alone. They have to be defined before the table is opened.
    cil.Close();
    KopirujFieldDefs(cil, radky);
    for (const char* pole : {"KCSDL", "KCSDV", "KCSD"}) cil.addField(P(pole), MemFieldType::Currency);
    cil.addField(P("NAZEVDO"), MemFieldType::String, 40);
    cil.addField(P("FAKTURA"), MemFieldType::LargeInt);
    cil.addField(P("DATUM"), MemFieldType::Date);
    cil.addField(P("DP"), MemFieldType::String, 2);
    cil.addField(P("BALENI"), MemFieldType::Integer);
    cil.addField(P("TEXTBAL"), MemFieldType::String, 40);
    cil.addField(P("ZTRATA"), MemFieldType::Currency);
    cil.addField(P("ZTRATASUM1"), MemFieldType::Currency);
    formaty(cil);
    cil.Open();
    // The grouped statement has no columns of the head, so they are read one document at a time.
    db::Query hlava(tr, P("select NAZEVDO, FAKTURA, DATUM, DP from S021 where DOKLAD = :DOKLAD"));
    for (radky.First(); !radky.Eof(); radky.Next()) {
        cil.Append();
        KopirujVetu(cil, radky);
        // The two duties are rounded separately and then added, so the total of the row agrees
        // with its printed parts. 3.36 litres at a rate of 322.50 make 1083.60.
        const Currency sdl = SpotrebniDanCastka(radky.FieldByName(P("MNOZLIH")).AsCurrency(), v.sazbaSdl);
        const Currency sdv = SpotrebniDanCastka(radky.FieldByName(P("MNOZVIN")).AsCurrency(), v.sazbaSdv);
        cil.FieldByName(P("KCSDL")).setAsCurrency(sdl);
        cil.FieldByName(P("KCSDV")).setAsCurrency(sdv);
        cil.FieldByName(P("KCSD")).setAsCurrency(sdl + sdv);
        const TridaBaleni t = TridaBaleniObjemu(radky.FieldByName(P("OBJEM")).AsCurrency());
        cil.FieldByName(P("BALENI")).setAsInteger(t.baleni);
        cil.FieldByName(P("TEXTBAL")).setAsString(t.text);
        cil.FieldByName(P("ZTRATA")).setAsCurrency(t.ztrata);
        // Only here is DOKLAD a real number; in the other sorts it is a constant. A document
        // without a head leaves these columns empty.
        if (v.trideni == 1) {
            hlava.ParamByName(P("DOKLAD")).setInt64(radky.FieldByName(P("DOKLAD")).AsInt64());
            hlava.ExecQuery();
            if (!hlava.Eof())
                for (const char* pole : {"NAZEVDO", "FAKTURA", "DATUM", "DP"})
                    cil.FieldByName(P(pole)).setValue(hlava.FieldByName(P(pole)).AsVariant());
            hlava.Close();
        }
        cil.Post();
    }
    // The index has to be set before the loop below, which relies on the rows of one group, and
    // within it of one class, standing together.
    cil.setIndexFieldNames(v.trideni == 1 ? P("FAKTURA") : v.trideni == 4 ? P("STAT2;BALENI") : P("CISLO"));
    if (v.trideni == 4) {
        // Each class's loss is of its summed litres; the last row of a group
        // carries the group's whole loss.
        Currency hotove, litry, ztrata;
        // `hotove` is the loss of the group's finished classes, `litry` and `ztrata` are the
        // litres and the loss of the class being read.
        QString skupina;
        int trida = -1;
        // Without this flag a first row with an empty STAT2 would look like a continuation of the
        // group.
        bool prvni = true;
        for (cil.First(); !cil.Eof(); cil.Next()) {
            const QString s = cil.FieldByName(P("STAT2")).AsString();
            const int b = cil.FieldByName(P("BALENI")).AsInteger();
            if (prvni || s != skupina) {
                hotove = litry = ztrata = Currency();
                trida = b;
            } else if (b != trida) {
                // The finished class's loss is set aside and counting starts again, because the
                // next class has another percentage.
                hotove += ztrata;
                litry = ztrata = Currency();
                trida = b;
            }
            prvni = false;
            skupina = s;
            // The loss is worked out anew from the class's litres so far, not added up from the
            // rows, so rounding does not pile up. Rows of 150 and 50 litres at 0.6 percent carry
            // 0.9 and 1.2; a row of 100 litres in the next class at 0.45 percent then carries
            // 1.65.
            litry += Zaokrouhli(-2, cil.FieldByName(P("KOEFSD")).AsCurrency() * cil.FieldByName(P("MNOZ")).AsCurrency());
            ztrata = Zaokrouhli(-2, cil.FieldByName(P("ZTRATA")).AsCurrency() * litry / Currency::fromInt(100));
            // The column written is not one of the index, so the edit does not move the row during
            // the walk.
            cil.Edit();
            cil.FieldByName(P("ZTRATASUM1")).setAsCurrency(hotove + ztrata);
            cil.Post();
        }
    }
    cil.First();
}

} // namespace

// Gives the package class by volume, with the percentage of loss and the text to print. A volume
// of exactly 0.1 or 0.35 belongs to the middle class, and zero to the first. The limits are parsed
// from text, which keeps them exact decimals for the comparison.
TridaBaleni TridaBaleniObjemu(Currency objem)
{
    if (objem < *Currency::parse(P("0.1"))) return {1, *Currency::parse(P("0.6")), P("Balení menší než 0.1 litru")};
    if (objem <= *Currency::parse(P("0.35"))) return {2, *Currency::parse(P("0.45")), P("Balení od 0.1 do 0.35 litru")};
    return {3, *Currency::parse(P("0.35")), P("Balení větší než 0.35 litru")};
}

// Rounds the product of quantity and rate; both duties go through here, so they are rounded alike.
Currency SpotrebniDanCastka(Currency mnozstvi, Currency sazba) { return Zaokrouhli(-2, mnozstvi * sazba); }

// Loads the rows of one overview into `cil`. Each branch leaves a select ending after its joins
// and a tail with groups and order, and the where clause goes between them. A new branch has to
// join the tables that podminky() names for its kind.
void NactiPrehledDokladu(db::Transaction& tr, const VyberPrehledu& v, MemTable& cil)
{
    const QString spojeni = P("  from S022 left join S021 on S021.DOKLAD = S022.DOKLAD"
                              "  left join S010 on S010.CISLO = S022.CISLO");
    QString sql;
    QString konec;
    // This goes first, so an export skips the grouped statements. Where the rate is zero or
    // missing, CENACM is the price in crowns, which also avoids dividing by zero.
    if (v.csv && v.druh != DruhPrehledu::PohybPolozek && v.druh != DruhPrehledu::Intrastat) {
        // The export of the document overviews is of the lines themselves;
        // the Intrastat file is of the groups.
        sql = P("select S021.DOKLAD, S021.DATUM, S021.DP, S021.NAZEVDO, S021.FAKTURA, S021.MENA, S021.KURZ,"
                " S022.CISLO, S022.NAZEV, S022.POPIS, S022.MNOZ, S022.CENA, S022.MJ,"
                " case when S021.KURZ <> 0 then cast(S022.CENA / S021.KURZ as numeric(18,4)) else S022.CENA end as CENACM,"
                " S022.KC + S022.PORIZNAK as KC, S022.SK, S022.DRUH, S022.STRED, S022.ZAKAZKA, S021.DATDPH")
              + spojeni;
        konec = P(" order by S022.DOKLAD, S022.RADEK");
    } else if (v.druh == DruhPrehledu::PohybPolozek) {
        sql = pohybPolozek(v, konec);
    } else if (v.druh == DruhPrehledu::SpotrebaZakazky || v.druh == DruhPrehledu::SpotrebaStredisek) {
        sql = spotreba(v, v.druh == DruhPrehledu::SpotrebaZakazky, konec);
    } else if (v.druh == DruhPrehledu::Obaly) {
        sql = obaly(v, konec);
    } else if (v.druh == DruhPrehledu::SpotrebniDan) {
        sql = spotrebniDan(v, konec);
    } else if (v.druh == DruhPrehledu::Intrastat && v.vyhodnoceni == 2) {
        // A statement of its own: the period, the movement types and the items
        // without a packaging unit.
        sql = rozdilyIntrastat(konec);
        // The warehouse, item, partner and the book's condition do not apply here, so podminky()
        // is not used. The movement types are added by the same function as elsewhere.
        Podminky p;
        p.sql = P(" where (S022.DATUM >= :DATUM1) and (S022.DATUM <= :DATUM2) and (S010.BALMJ is null)");
        p.hodnota("DATUM1", v.datum1);
        p.hodnota("DATUM2", v.datum2);
        if (!v.dp1.trimmed().isEmpty()) druhyPohybu(p, v);
        db::Query dotaz(tr, sql + p.sql + konec);
        for (const auto& [n, h] : p.hodnoty) dotaz.ParamByName(n).setValue(h);
        dotaz.ExecQuery();
        napln(cil, dotaz);
        // Returning here keeps the shared conditions and the customs rate away from a statement
        // that has no place for that value.
        return;
    } else if (v.druh == DruhPrehledu::Intrastat) {
        sql = intrastat(v, konec);
    } else if (v.druh == DruhPrehledu::Nakupy) {
        // The rate and currency of the received invoice, else of the document.
        const QString kurz = P("max(coalesce(H021.KURZ, S021.KURZ, 1))");
        // Services are worked out as quantity times unit price and have no acquisition costs,
        // while goods take the amounts stored on the lines.
        const bool sluzby = v.trideni == 6;
        // CM is zero for a rate of 0 or 1, otherwise the crowns divided by the rate: 2550 at 25.5
        // is 100. H031 is joined for sort 5 alone, and SouhrnDodavatelu looks whether the column
        // SORTIMENT is there.
        sql = P("select S022.DOKLAD, S022.DP, max(S021.DATUM) as DATUM, max(S021.NAZEVDO) as NAZEVDO,"
                " max(S021.FAKTURA) as FAKTURA, max(S021.DODLIST) as DODLIST, max(S021.OBJEDNAVKA) as OBJEDNAVKA,"
                " max(S021.CISLOOBJ) as CISLOOBJ, max(coalesce(H021.MENA, S021.MENA, 'CZK')) as MENA, ")
              + kurz + P(" as KURZ, ")
              + (sluzby ? P("sum(cast(S022.MNOZ * S022.CENA as numeric(15,2))) as KC, cast(0 as numeric(18,4)) as PORIZNAK, ")
                        : P("sum(S022.KC) as KC, sum(S022.PORIZNAK) as PORIZNAK, "))
              + (v.trideni == 5 ? P("max(H031.POZNAMKA) as SORTIMENT, ") : QString())
              + P("case when ") + kurz + P(" in (0, 1) then 0 else cast(sum(S022.KC + S022.PORIZNAK) / ") + kurz
              + P(" as numeric(15,2)) end as CM") + spojeni + P("  left join H021 on H021.FAKTURA = S021.FAKTURA")
              + (v.trideni == 5 ? P("  left join H031 on H031.NAZEV = S021.NAZEVDO") : QString());
        // The index is the sort and the numbers are positions in the select: 1 document, 2 type, 3
        // date, 4 partner, 5 invoice, 6 delivery note, 7 order. Sort 6 asks for no order.
        const char* poradi[] = {" order by 2, 1", " order by 2, 3", " order by 2, 5", " order by 2, 6",
                                " order by 4, 1", " order by 4, 7", ""};
        konec = P(" group by S022.DP, S022.DOKLAD") + P(poradi[qBound(0, v.trideni, 6)]);
    } else if (v.druh == DruhPrehledu::PohybMj) {
        // One warehouse's items apart, all warehouses' together.
        QString sql2 = v.sklad1 != 0 ? P("select S022.SKLAD, ") : P("select cast('' as varchar(5)) as SKLAD, ");
        sql2 += P("S022.CISLO, max(S022.NAZEV) as NAZEV, max(S022.POPIS) as POPIS, max(S022.MJ) as MJ,"
                  " sum(S022.MNOZ) as MNOZROK");
        // Makes the columns MNOZ01 to MNOZ12, each adding the lines of its month; March is MNOZ03.
        // Only the month is looked at, so the same month of two years falls into one column.
        // MNOZROK is the whole period.
        for (int m = 1; m <= 12; ++m)
            sql2 += P(", sum(case when extract(month from S022.DATUM) = %1 then S022.MNOZ else 0 end) as MNOZ%2")
                        .arg(m)
                        .arg(m, 2, 10, QLatin1Char('0'));
        sql = sql2 + spojeni;
        // Without a chosen warehouse the first column is a constant, so grouping by the item alone
        // is enough.
        konec = v.sklad1 != 0 ? P(" group by 1, 2") : P(" group by 2");
        // Positions 3 and 4 are the name and the description, 2 is the item number.
        konec += v.trideni == 1 ? P(" order by 1, 3, 4") : P(" order by 1, 2");
    } else if (v.druh == DruhPrehledu::Prevodky) {
        // The receiving warehouse is the first three characters of the line's analytics.
        sql = P("select S022.DOKLAD, max(S022.DP) as DP, max(S021.DATUM) as DATUM, max(S021.KODOZ) as KODOZ,"
                " max(S022.SKLAD) as SKLAD, max(substring(S022.ANAL from 1 for 3)) as PSKL, max(S021.NAZEVDO) as NAZEVDO,"
                " max(S021.FAKTURA) as FAKTURA, max(S021.DODLIST) as DODLIST, max(SC04.NAZEV) as NAZEVSKLADU,"
                " max(SC08.NAZEV) as NAZEVOZ, sum(S022.KC) as KC, sum(S022.PORIZNAK) as PORIZNAK,"
                " sum(cast(S022.MNOZ * S022.PCENA as numeric(15,2))) as PKC,"
                " sum(cast(S022.MNOZ * S022.PCENAD as numeric(15,2))) as PKCD")
              + spojeni + P("  left join SC04 on SC04.SKLAD = S022.SKLAD  left join SC08 on SC08.KOD = S021.KODOZ");
        // Positions 3 to 6 are the date, the KODOZ, the issuing and the receiving warehouse; the
        // document always decides last.
        const char* poradi[] = {" order by 1", " order by 3, 1", " order by 4, 1", " order by 5, 1", " order by 6, 1"};
        konec = P(" group by 1") + P(poradi[qBound(0, v.trideni, 4)]);
    } else if (v.druh == DruhPrehledu::SouctyDp) {
        // Lines priced as a percentage carry their price per hundred.
        const QString q = P("(case when substring(coalesce(S022.TISKPARAM, '0000') from 4 for 1) = 'A' then 0 else S022.MNOZ end)");
        const QString u = P("(case when S022.MJ = '%' then 100 else 1 end)");
        // When the three KCBD amounts of the head add up to zero, PCENAD is taken, otherwise
        // PCENA. Missing amounts count as zero.
        const QString cenaD = P("(case when coalesce(S021.KCBD11, 0) + coalesce(S021.KCBD12, 0) + coalesce(S021.KCBD13, 0) = 0"
                                " then S022.PCENAD else S022.PCENA end)");
        // Lines whose fourth TISKPARAM character is A count with zero quantity in the selling
        // amounts, but their KC and PORIZNAK are still added.
        sql = P("select ") + (v.podleSk ? P("S022.SK, ") : QString())
              + P("S022.TYPDP, S022.DP, max(SC02.NAZEV) as NAZEVDP, sum(S022.KC) as KC, sum(S022.PORIZNAK) as PORIZNAK,")
              + P(" sum(cast(") + q + P(" * cast(S022.PCENA * S021.KURZ / ") + u + P(" as numeric(18,4)) as numeric(18,2))) as PKC,")
              + P(" sum(cast(") + q + P(" * cast(") + cenaD + P(" * S021.KURZ / ") + u
              + P(" as numeric(18,4)) as numeric(18,2))) as PKCD") + spojeni + P("  left join SC02 on SC02.DP = S021.DP");
        // The optional SK column in front shifts the positions by one, so the tail has to follow
        // the same switch.
        konec = v.podleSk ? P(" group by 1, 2, 3 order by 1, 2, 3") : P(" group by 1, 2 order by 1, 2");
    } else {
        // The invoice total belongs to the head and repeats on each joined line, so the highest
        // value is taken; a sum would multiply it by the number of lines.
        sql = P("select S022.DOKLAD, S022.DP, max(SC02.NAZEV) as NAZEVDP, max(S021.TYPDP) as TYPDP, max(S021.DATUM) as DATUM,"
                " max(S021.NAZEVDO) as NAZEVDO, max(S021.FAKTURA) as FAKTURA, max(S021.DODLIST) as DODLIST,"
                " max(cast(S021.FAKTCELK * S021.KURZ as numeric(18,2))) as KCCELC,"
                " sum(S022.KC) as KC, sum(S022.PORIZNAK) as PORIZNAK,"
                " sum(cast(S022.MNOZ * S022.PCENA as numeric(18,2))) as PKC,"
                " sum(cast(S022.MNOZ * S022.PCENAD as numeric(18,2))) as PKCD")
              + spojeni + P("  left join SC02 on SC02.DP = S021.DP");
        konec = P(" group by S022.DP, S022.DOKLAD order by 2, 1");
    }
    Podminky p = podminky(v);
    // The customs rate stands in the select, not in a condition, but as a named value it can be
    // bound from the same list. Only the Intrastat statement has it.
    if (v.druh == DruhPrehledu::Intrastat) p.hodnota("KURZCS", QVariant::fromValue(v.kurzCS));
    db::Query dotaz(tr, sql + p.sql + konec);
    for (const auto& [n, h] : p.hodnoty) dotaz.ParamByName(n).setValue(h);
    dotaz.ExecQuery();
    // These overviews need rows the statement cannot give by itself: one per packaging item, or
    // with the duty and loss. An export takes the lines as they are.
    const bool rozvest = !v.csv && ((v.druh == DruhPrehledu::Obaly && v.trideni == 0) || v.druh == DruhPrehledu::SpotrebniDan);
    if (!rozvest) {
        napln(cil, dotaz);
        return;
    }
    // The rows go to a table of their own first, because the second pass builds `cil` from its
    // columns while reading it.
    MemTable radky;
    napln(radky, dotaz);
    if (v.druh == DruhPrehledu::Obaly) rozvedObaly(tr, radky, cil);
    else vypoctiDan(tr, v, radky, cil);
}

// Gives the printed values by position, so nothing may be inserted or left out in the middle. The
// item movements fill unused places with empty texts, which keeps the partner in the sixteenth
// place in both lists.
QStringList ParametryPrehledu(const VyberPrehledu& v)
{
    // Zero means not filled in and is printed as nothing.
    auto cislo = [](qint64 c) { return c ? QString::number(c) : QString(); };
    if (v.druh == DruhPrehledu::PohybPolozek)
        return {v.datum1.toString(P("dd.MM.yyyy")), v.datum2.toString(P("dd.MM.yyyy")), v.dp1, v.dp2, cislo(v.sklad1),
                cislo(v.sklad2), v.cislo1, v.cislo2, v.nazev, QString(), QString(), QString(), QString(), QString(), QString(),
                v.nazevDO, QString()};
    QStringList p{v.datum1.toString(P("dd.MM.yyyy")), v.datum2.toString(P("dd.MM.yyyy")), v.dp1, v.dp2, cislo(v.sklad1), cislo(v.sklad2),
                  cislo(v.zakazka1), cislo(v.zakazka2), v.stred1, v.stred2, v.sk1, v.sk2, v.cislo1, v.cislo2, v.nazev, v.nazevDO,
                  v.zkratka, v.kurzCSText};
    // The two duty rates follow at the end, where they do not move the places before them.
    if (v.druh == DruhPrehledu::SpotrebniDan)
        p << format::formatN(v.sazbaSdl, 4, 2).trimmed() + P(" Kč/l") << format::formatN(v.sazbaSdv, 4, 2).trimmed() + P(" Kč/l");
    return p;
}

// Adds the purchases up by supplier and currency: a supplier invoiced in CZK and EUR gets two
// rows, because their CM amounts cannot be added together. `nakupy` is read from start to end and
// its current row changes.
void SouhrnDodavatelu(MemTable& nakupy, MemTable& cil)
{
    cil.Close();
    cil.clearFields();
    cil.addField(P("NAZEVDO"), MemFieldType::String, 40);
    cil.addField(P("KC"), MemFieldType::Currency);
    cil.addField(P("CM"), MemFieldType::Currency);
    cil.addField(P("MENA"), MemFieldType::String, 3);
    cil.addField(P("SORTIMENT"), MemFieldType::String, 100);
    formaty(cil);
    cil.Open();
    // The column is there only when the purchases were loaded by sort 5; without CM the foreign
    // amount counts as zero.
    const bool sortiment = nakupy.fieldIndex(P("SORTIMENT")) >= 0;
    const bool cm = nakupy.fieldIndex(P("CM")) >= 0;
    // The numbers stay valid because rows are only appended and no index is set while the table is
    // being filled.
    QMap<std::pair<QString, QString>, int> radky;   // supplier and currency: the row in `cil`
    int n = 0;
    for (nakupy.First(); !nakupy.Eof(); nakupy.Next()) {
        const QString nazev = nakupy.FieldByName(P("NAZEVDO")).AsString();
        const QString mena = nakupy.FieldByName(P("MENA")).AsString();
        // The summary has no column for the acquisition costs, so KC includes them: 1000 with
        // PORIZNAK 50 gives 1050.
        const Currency kc = nakupy.FieldByName(P("KC")).AsCurrency() + nakupy.FieldByName(P("PORIZNAK")).AsCurrency();
        const Currency cizi = cm ? nakupy.FieldByName(P("CM")).AsCurrency() : Currency();
        const auto klic = std::make_pair(nazev, mena);
        if (const auto i = radky.constFind(klic); i != radky.constEnd()) {
            cil.setRecNo(*i);
            cil.Edit();
            cil.FieldByName(P("KC")).setAsCurrency(cil.FieldByName(P("KC")).AsCurrency() + kc);
            cil.FieldByName(P("CM")).setAsCurrency(cil.FieldByName(P("CM")).AsCurrency() + cizi);
            cil.Post();
            continue;
        }
        cil.Append();
        cil.FieldByName(P("NAZEVDO")).setAsString(nazev);
        cil.FieldByName(P("KC")).setAsCurrency(kc);
        cil.FieldByName(P("CM")).setAsCurrency(cizi);
        cil.FieldByName(P("MENA")).setAsString(mena);
        // Taken from the first purchase of the supplier in that currency; later ones add just the
        // amounts.
        if (sortiment) cil.FieldByName(P("SORTIMENT")).setAsString(nakupy.FieldByName(P("SORTIMENT")).AsString());
        cil.Post();
        // Rows are numbered from 1, so the counter is raised before it is stored.
        radky.insert(klic, ++n);
    }
    // Sorting comes after the filling, as an index would change the row numbers kept in `radky`.
    cil.setIndexFieldNames(P("NAZEVDO;MENA"));
    cil.First();
}

// Writes the supplier summary, not the single purchases, to a one-sheet workbook. The result and
// the text in `chyba` come from the saving.
bool UlozPrehledNakupuXLS(const QString& soubor, MemTable& nakupy, QString* chyba)
{
    MemTable soucty;
    SouhrnDodavatelu(nakupy, soucty);
    sesit::ZapisSesitu s(soubor);
    s.pridejList(P("Překlad 1"));
    sesit::ZapisTabulku(s, soucty);
    return s.uloz(chyba);
}

} // namespace stock::sestavyknihy
