/*
 * Rebuilds each selected card's state at the end of a past day, turns typed periods into dates and
 * picks items by free stock summed over warehouses. For the state, one set of conditions drives
 * separate statements over the cards and over their lines. A map keyed by warehouse and item
 * number carries the opening figures through the line sums to the last pass, which writes them
 * into the table's rows or deletes the row. The steps must run in that order, since the later ones
 * fill in only cards the first one put into the map. The period and free-stock functions stand
 * apart and share no state with it.
 */
#include "stock/karty/stavyzasob.h"
#include <QHash>
#include <algorithm>
#include <tuple>
#include <map>
#include "platform/currency.h"
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "stock/karty/sluzbas12.h"
#include "platform/programtime.h"
#include "stock/karty/stavyzasob_p.h"

namespace stock {

using namespace stavyzasob_detail;

namespace {

// Both condition lists name their values from the one map, so the same bound entry serves the card
// statement and the line statements. The map may hold names that a given statement does not use,
// such as the group codes when the lines are read.
struct PodminkyKaret {
    QStringList karty, radky;   // conditions on the cards (and items) and on the lines
    QVariantMap par;
};

QString spoj(const QStringList& podminky)
{
    QString out;
    // The first condition opens the WHERE and the others are joined by AND; an empty list gives an
    // empty text, so the statement then runs without a restriction.
    for (int i = 0; i < podminky.size(); ++i) out += (i == 0 ? QStringLiteral(" WHERE ") : QStringLiteral("   AND ")) + podminky[i] + QLatin1Char('\n');
    return out;
}

// A range of a text column, on the cards (`karta`, the item's columns) and on
// the lines (`radek`, their own): the first bound alone is a prefix
// (`predpona`, compared in upper case by the Czech collation) or the one value,
// both bound the range, the second alone is its top. Values are bound as
// :<jmeno>1 and :<jmeno>2.
void rozsahTextu(PodminkyKaret& p, const QString& karta, const QString& radek, const QString& jmeno, const QString& od,
                 const QString& do_, bool predpona)
{
    // Both bounds go into the map even when empty, while the conditions below name only those that
    // were given. With jmeno CISLO the values are CISLO1 and CISLO2.
    const QString a = jmeno + QLatin1Char('1'), b = jmeno + QLatin1Char('2');
    p.par.insert(a, od);
    p.par.insert(b, do_);
    // The %1 is replaced twice, once by the card's column and once by the line's, which keeps the
    // two restrictions the same in form.
    const auto obe = [&](const QString& podminka) {
        p.karty << podminka.arg(karta);
        p.radky << podminka.arg(radek);
    };
    // A lone first bound never becomes an open range. For item numbers "AB" finds all that start
    // with AB in upper case; for SK it finds just the group equal to the text.
    if (!od.isEmpty() && do_.isEmpty()) {
        obe(predpona ? QStringLiteral("(UPPER(%1 COLLATE PXW_CSY) STARTING WITH :") + a + QLatin1Char(')')
                     : QStringLiteral("(%1 = :") + a + QLatin1Char(')'));
        return;
    }
    // Range bounds compare the column as it is stored, without the UPPER used for the prefix.
    if (!od.isEmpty()) obe(QStringLiteral("(%1 >= :") + a + QLatin1Char(')'));
    if (!do_.isEmpty()) obe(QStringLiteral("(%1 <= :") + b + QLatin1Char(')'));
}

// A statistical group's condition: "#" the items without the group, else the codes.
bool podminkaSkupiny(const QString& seznam, const QString& sloupec, const QString& predpona, PodminkyKaret& p, QString& chyba)
{
    // An empty entry adds no condition and counts as success, so a false result means a list that
    // could not be split, with the message in chyba.
    const QString s = seznam.trimmed();
    if (s.isEmpty()) return true;
    if (s == QLatin1String("#")) {
        // The IS NULL half also lets through cards that have no item record, because the card
        // statement joins the items by a LEFT JOIN.
        p.karty << QStringLiteral("((") + sloupec + QStringLiteral(" = '') OR (") + sloupec + QStringLiteral(" IS NULL))");
        return true;
    }
    QStringList kody;
    if (!RozeberSkupiny(s, kody, chyba)) return false;
    // The column is compared in upper case, so the codes have to be raised too or a code typed in
    // small letters would match nothing.
    for (QString& k : kody) k = k.toUpper();
    p.karty << podminkaSeznamu(QStringLiteral("UPPER(") + sloupec + QStringLiteral(" COLLATE PXW_CSY)"), kody, predpona, p.par);
    return true;
}

// A card's opening state, its movements up to the date and its issues of the turnover's days.
struct StavKartyKeDni {
    // Amounts without a prefix are units; k marks the sums of KC, pn those of PORIZNAK. The fields
    // nprijem and nvydej hold units of lines with BZ = 'N', which enter the real stock ZUSTSKUT
    // but not ZUST. Sums start at zero, so a card without lines keeps its opening state.
    Currency mnoz, kmnoz, pnmnoz;
    Currency prijem, kprijem, pnprijem, nprijem, vydej, kvydej, pnvydej, nvydej;
    QDate datpoh;
    bool maPohyb = false;
    Currency obratMJ, obratKc;
};
using StavyKaretKeDni = std::map<QPair<int, QString>, StavKartyKeDni>;

// The selection's conditions on the cards and, without the statistical groups
// and the supplier, on the lines; false with the message when a group is wrong.
bool podminkyStavuKeDni(const ZadaniStavuKeDni& z, PodminkyKaret& p, QStringList& radkovePodminky, QString& chyba)
{
    // warehouse, item, name, group: on the cards (the item's name and group) and on the lines (their own)
    if (z.sklad1 > 0 && z.sklad2 > 0) {
        // The two bounds are not symmetrical: 3 and 0 select warehouse 3 alone, while 0 and 5
        // select everything up to 5. With neither given no warehouse condition is added.
        p.karty << QStringLiteral("(S011.SKLAD >= :SKLAD1)") << QStringLiteral("(S011.SKLAD <= :SKLAD2)");
        p.radky << QStringLiteral("(SKLAD >= :SKLAD1)") << QStringLiteral("(SKLAD <= :SKLAD2)");
    } else if (z.sklad1 > 0) {
        p.karty << QStringLiteral("(S011.SKLAD = :SKLAD1)");
        p.radky << QStringLiteral("(SKLAD = :SKLAD1)");
    } else if (z.sklad2 > 0) {
        p.karty << QStringLiteral("(S011.SKLAD <= :SKLAD2)");
        p.radky << QStringLiteral("(SKLAD <= :SKLAD2)");
    }
    p.par.insert(QStringLiteral("SKLAD1"), z.sklad1);
    p.par.insert(QStringLiteral("SKLAD2"), z.sklad2);
    rozsahTextu(p, QStringLiteral("S011.CISLO"), QStringLiteral("CISLO"), QStringLiteral("CISLO"), z.cislo1, z.cislo2, true);
    if (!z.nazev.isEmpty()) {
        p.karty << QStringLiteral("(UPPER(S010.NAZEV COLLATE PXW_CSY) STARTING WITH :NAZEV)");
        p.radky << QStringLiteral("(UPPER(NAZEV COLLATE PXW_CSY) STARTING WITH :NAZEV)");
        p.par.insert(QStringLiteral("NAZEV"), z.nazev);
    }
    rozsahTextu(p, QStringLiteral("S010.SK"), QStringLiteral("SK"), QStringLiteral("SK"), z.sk1, z.sk2, false);
    // The copy is taken before the groups and the supplier are added. Lines of cards those later
    // conditions exclude are therefore still summed by the database, and dropped when their key is
    // not found in the map.
    radkovePodminky = p.radky;   // the lines carry no statistical groups nor supplier
    // Each list gets its own name prefix because all three put their codes into the same map; a
    // shared prefix would let one list overwrite another's values. The first wrong list ends the
    // test and leaves its message.
    if (!podminkaSkupiny(z.stat1, QStringLiteral("S010.STAT1"), QStringLiteral("ST1_"), p, chyba)
        || !podminkaSkupiny(z.stat2, QStringLiteral("S010.STAT2"), QStringLiteral("ST2_"), p, chyba)
        || !podminkaSkupiny(z.stat3, QStringLiteral("S010.STAT3"), QStringLiteral("ST3_"), p, chyba))
        return false;
    if (!z.dodavatel.isEmpty()) {
        // The filter looks at H031.NAZEV, whereas the printed NAZEVDO prefers NAZEV1, so a row may
        // show a name that does not begin with the typed text.
        p.karty << QStringLiteral("(UPPER(H031.NAZEV COLLATE PXW_CSY) STARTING WITH :NAZEVDO)");
        p.par.insert(QStringLiteral("NAZEVDO"), z.dodavatel);
    }
    return true;
}

// 1. the cards with their opening state
void pocatecniStavKaret(db::Transaction& tr, const ZadaniStavuKeDni& z, const RokZasob& rok, const QSet<QString>* oznacene,
                        const PodminkyKaret& p, MemTable& a11, StavyKaretKeDni& stavy)
{
    // The LEFT JOINs keep cards whose item or supplier record is missing, unless a condition on
    // those tables drops them. An item measured in KG gets the weight 1 per unit in place of its
    // own VAHA.
    db::Query q(tr, QStringLiteral(
                        "SELECT S011.SKLAD, S011.CISLO, S011.MNOZ, S011.KMNOZ, S011.PNMNOZ, S011.MNOZREZ, S011.CENA,\n"
                        "  S011.PCENA, S011.PCENAD, S011.DATPOH, S010.NAZEV, S010.POPIS, S010.MJ,\n"
                        "  S010.CARKOD, S010.SK, S010.DRUH, S010.TYP1, S010.TYP2, S010.TYPD, S010.STAT1, S010.STAT2,\n"
                        "  S010.STAT3, S010.KOEFSD, S010.POZNAMKA1, S010.OZNACENI, S010.CISDOD,\n"
                        "  COALESCE(H031.NAZEV1, H031.NAZEV) AS NAZEVDO,\n"
                        "  CASE WHEN UPPER(S010.MJ) = 'KG' THEN 1 ELSE S010.VAHA END AS VAHA\n"
                        "  FROM S011 LEFT JOIN S010 ON S010.CISLO = S011.CISLO\n"
                        "  LEFT JOIN H031 ON H031.CISLO = S010.CISDOD\n")
                        + spoj(p.karty) + QStringLiteral(" ORDER BY S011.SKLAD, S011.CISLO"));
    nastavParametry(q, p.par);
    const QDate predRokem = rok.prvniDen.addDays(-1);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const int sklad = q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
        const QString cislo = q.FieldByName(QStringLiteral("CISLO")).AsString();
        // A null pointer means no limit, but an empty set lets no card through. The test comes
        // before Append so that an unmarked card leaves no row behind.
        if (oznacene && !oznacene->contains(KlicKarty(sklad, cislo))) continue;
        a11.Append();
        KopirujZDotazu(a11, q);
        StavKartyKeDni s;
        s.mnoz = q.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
        s.kmnoz = q.FieldByName(QStringLiteral("KMNOZ")).AsCurrency();
        s.pnmnoz = q.FieldByName(QStringLiteral("PNMNOZ")).AsCurrency();
        s.datpoh = q.FieldByName(QStringLiteral("DATPOH")).AsDate();
        // The card holds its latest movement, which may be later than the wanted day. With a year
        // starting on 1 January 2024, a state to 31 March and a card date of 10 May, the date
        // becomes 31 December 2023; a line found up to 31 March then replaces it.
        if (s.datpoh.isValid() && s.datpoh > z.keDni) s.datpoh = predRokem;
        // The state is stored only once the row is posted, so the map holds no card whose row was
        // refused.
        if (!a11.Post()) continue;
        stavy[{sklad, cislo}] = s;
    }
}

// 2. the lines from the year's first day to the date, summed per card
void pohybyKaretDoData(db::Transaction& tr, const ZadaniStavuKeDni& z, const RokZasob& rok, const PodminkyKaret& p,
                       const QStringList& radkovePodminky, StavyKaretKeDni& stavy)
{
    // The opening state already covers everything before the year's first day, so the lines start
    // there; an earlier start would count movements twice. Both end days are included.
    QStringList podm = radkovePodminky;
    podm << QStringLiteral("(DATUM >= :D0)") << QStringLiteral("(DATUM <= :KEDNI)") << QStringLiteral("(BS = 'N')")
         << QStringLiteral("(DRUHDP >= 1)") << QStringLiteral("(DRUHDP <= 3)") << QStringLiteral("(DRUH < '5')");
    // The sums are read below by position, so a column added or moved here must be moved there as
    // well. DRUHDP 1 goes to receipts, 2 and 3 to issues, and BZ decides between the booked sums
    // and the n-sums.
    db::Query q(tr, QStringLiteral(
                        "SELECT SKLAD, CISLO,\n"
                        "  SUM(CASE WHEN DRUHDP = 1 AND BZ = 'A' THEN MNOZ ELSE 0 END),\n"
                        "  SUM(CASE WHEN DRUHDP = 1 AND BZ = 'A' THEN KC ELSE 0 END),\n"
                        "  SUM(CASE WHEN DRUHDP = 1 AND BZ = 'A' THEN PORIZNAK ELSE 0 END),\n"
                        "  SUM(CASE WHEN DRUHDP = 1 AND BZ = 'N' THEN MNOZ ELSE 0 END),\n"
                        "  SUM(CASE WHEN DRUHDP > 1 AND BZ = 'A' THEN MNOZ ELSE 0 END),\n"
                        "  SUM(CASE WHEN DRUHDP > 1 AND BZ = 'A' THEN KC ELSE 0 END),\n"
                        "  SUM(CASE WHEN DRUHDP > 1 AND BZ = 'A' THEN PORIZNAK ELSE 0 END),\n"
                        "  SUM(CASE WHEN DRUHDP > 1 AND BZ = 'N' THEN MNOZ ELSE 0 END),\n"
                        "  MAX(DATUM)\n"
                        "  FROM S022\n")
                        + spoj(podm) + QStringLiteral(" GROUP BY SKLAD, CISLO"));
    nastavParametry(q, p.par);
    q.ParamByName(QStringLiteral("D0")).setDate(rok.prvniDen);
    q.ParamByName(QStringLiteral("KEDNI")).setDate(z.keDni);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        // The line conditions are wider than the card selection, so a key missing from the map is
        // normal and is passed over. Grouping by warehouse and item gives at most one row per
        // card.
        auto it = stavy.find({q.field(0).AsInteger(), q.field(1).AsString()});
        if (it == stavy.end()) continue;
        StavKartyKeDni& s = it->second;
        s.prijem += q.field(2).AsCurrency();
        s.kprijem += q.field(3).AsCurrency();
        s.pnprijem += q.field(4).AsCurrency();
        s.nprijem += q.field(5).AsCurrency();
        s.vydej += q.field(6).AsCurrency();
        s.kvydej += q.field(7).AsCurrency();
        s.pnvydej += q.field(8).AsCurrency();
        s.nvydej += q.field(9).AsCurrency();
        // The newest line up to the date wins over the date taken from the card, including the
        // substituted day before the year.
        if (!q.field(10).isNull()) s.datpoh = q.field(10).AsDate();
    }
}

// 3. the issue turnover over the days before the date
void obratKaretKeDni(db::Transaction& tr, const ZadaniStavuKeDni& z, const PodminkyKaret& p, const QStringList& radkovePodminky,
                     StavyKaretKeDni& stavy)
{
    // Unlike the movement sums, this range is not tied to the year's first day and may reach into
    // the year before. Lines with TYPDP 'PV' are left out, and both values of BZ count into the
    // units.
    QStringList podm = radkovePodminky;
    podm << QStringLiteral("(DATUM >= :OD)") << QStringLiteral("(DATUM <= :KEDNI)") << QStringLiteral("(BS = 'N')")
         << QStringLiteral("(DRUHDP >= 2)") << QStringLiteral("(DRUHDP <= 3)") << QStringLiteral("(DRUH < '5')")
         << QStringLiteral("(TYPDP <> 'PV')");
    // Lines with BZ = 'A' are valued by KC plus PORIZNAK; the others by price times amount,
    // rounded to two places per line before summing.
    db::Query q(tr, QStringLiteral("SELECT SKLAD, CISLO, SUM(MNOZ),\n"
                                   "  SUM(CASE WHEN BZ = 'A' THEN KC + PORIZNAK"
                                   " ELSE CAST(ROUND(CENA * MNOZ, 2) AS NUMERIC(18,4)) END)\n"
                                   "  FROM S022\n")
                        + spoj(podm) + QStringLiteral(" GROUP BY SKLAD, CISLO"));
    nastavParametry(q, p.par);
    // Both ends count: 30 days to 31 January start on 1 January.
    q.ParamByName(QStringLiteral("OD")).setDate(z.keDni.addDays(-z.dnyObratu));
    q.ParamByName(QStringLiteral("KEDNI")).setDate(z.keDni);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        auto it = stavy.find({q.field(0).AsInteger(), q.field(1).AsString()});
        if (it == stavy.end()) continue;
        it->second.obratMJ += q.field(2).AsCurrency();
        it->second.obratKc += q.field(3).AsCurrency();
    }
}

// 4. the rows' states, the selections and the markups
void stavyRadkuKeDni(const ZadaniStavuKeDni& z, const StavyKaretKeDni& stavy, MemTable& a11)
{
    // The excise rates are rounded once here, so the SAZBASDL and SAZBASDV columns show the same
    // rates that KCSD is computed with.
    const Currency sdl = Zaokrouhli(-2, Currency::fromDouble(z.sazbaSDL)), sdv = Zaokrouhli(-2, Currency::fromDouble(z.sazbaSDV));
    const QDate rok1990(1990, 1, 1);
    a11.First();
    while (!a11.Eof()) {
        const auto it = stavy.find({a11.FieldByName(QStringLiteral("SKLAD")).AsInteger(),
                                    a11.FieldByName(QStringLiteral("CISLO")).AsString()});
        if (it == stavy.end()) {
            a11.Next();
            continue;
        }
        const StavKartyKeDni& s = it->second;
        // With an opening 10, receipts 5 and issues 3 the booked stock is 12; BZ = 'N' receipts of
        // 2 and issues of 1 make the real stock 13.
        const Currency zust = s.mnoz + s.prijem - s.vydej, kzust = s.kmnoz + s.kprijem - s.kvydej,
                       pnzust = s.pnmnoz + s.pnprijem - s.pnvydej, skut = zust + s.nprijem - s.nvydej;
        bool smazat = false;
        // A card goes only when all four balances are zero, so one with no units but a remaining
        // value in crowns is kept.
        if (z.jenNenulove && zust == Currency() && kzust == Currency() && pnzust == Currency() && skut == Currency()) smazat = true;
        // One negative balance among booked units, crowns and real units keeps the card; PNZUST is
        // not asked.
        if (z.jenMinusove && !(zust < Currency() || kzust < Currency() || skut < Currency())) smazat = true;
        // Bounds up to 1 January 1990 count as not given. A card without a movement date passes
        // the upper bound but fails the lower one.
        if (z.pohybDo.isValid() && z.pohybDo > rok1990 && s.datpoh.isValid() && s.datpoh > z.pohybDo) smazat = true;
        if (z.pohybOd.isValid() && z.pohybOd > rok1990 && (!s.datpoh.isValid() || s.datpoh < z.pohybOd)) smazat = true;
        if (smazat) {
            // The loop goes on without Next because it relies on Delete leaving the cursor on the
            // following row; a Next here would skip a card.
            a11.Delete();
            continue;
        }
        a11.Edit();
        const struct { const char* pole; Currency hodnota; } hodnoty[] = {
            {"PRIJEM", s.prijem}, {"KPRIJEM", s.kprijem}, {"PNPRIJEM", s.pnprijem}, {"NPRIJEM", s.nprijem},
            {"VYDEJ", s.vydej},   {"KVYDEJ", s.kvydej},   {"PNVYDEJ", s.pnvydej},   {"NVYDEJ", s.nvydej},
            {"ZUST", zust},       {"KZUST", kzust},       {"PNZUST", pnzust},       {"ZUSTSKUT", skut},
            {"OBRATMJ", s.obratMJ}, {"OBRATKC", s.obratKc}, {"SAZBASDL", sdl},      {"SAZBASDV", sdv}};
        // Neither SKLAD nor CISLO is written, so the edited row keeps its place in the index and
        // the walk through the table stays in order.
        for (const auto& h : hodnoty) a11.FieldByName(QString::fromLatin1(h.pole)).setAsCurrency(h.hodnota);
        if (s.datpoh.isValid()) a11.FieldByName(QStringLiteral("DATPOH")).setAsDate(s.datpoh);
        const QString typD = a11.FieldByName(QStringLiteral("TYPD")).AsString().trimmed();
        // Any other TYPD, an empty one included, gets the rate 0.
        const double sazba = typD == QLatin1String("2") ? z.dph2 : typD == QLatin1String("1") ? z.dph1
                           : typD == QLatin1String("8") ? z.dph3 : 0;
        a11.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(Currency::fromDouble(sazba));
        const QString stat2 = a11.FieldByName(QStringLiteral("STAT2")).AsString().trimmed().toUpper();
        const Currency sazbaSD = stat2 == QLatin1String("LIH") ? sdl : stat2 == QLatin1String("VIN") ? sdv : Currency();
        // The excise is the booked stock times KOEFSD times the rate. Only STAT2 "LIH" and "VIN"
        // carry a rate, so other items end at zero; a negative stock gives a negative amount.
        a11.FieldByName(QStringLiteral("KCSD"))
            .setAsCurrency(Zaokrouhli(-2, zust * a11.FieldByName(QStringLiteral("KOEFSD")).AsCurrency() * sazbaSD));
        if (z.prirazka) {
            const Currency cena = a11.FieldByName(QStringLiteral("CENA")).AsCurrency();
            const Currency pcena = a11.FieldByName(QStringLiteral("PCENA")).AsCurrency();
            // The average price is the stock's value per unit. A value of 1000 + 200 over 10 units
            // gives 120, so a PCENA of 150 is a markup of 25 percent; against a CENA of 100 it is
            // 50. Zero stock would divide by zero, so it falls back to CENA, as does a zero
            // average.
            Currency prumer = zust != Currency() ? (kzust + pnzust) / zust : Currency();
            if (prumer == Currency()) prumer = cena;
            const Currency sto = Currency::fromInt(100);
            a11.FieldByName(QStringLiteral("PROCPRIR"))
                .setAsCurrency(prumer != Currency() ? Zaokrouhli(-2, pcena / prumer * sto - sto) : Currency());
            a11.FieldByName(QStringLiteral("PROCPRIRCN"))
                .setAsCurrency(cena != Currency() ? Zaokrouhli(-2, pcena / cena * sto - sto) : Currency());
        }
        a11.Post();
        a11.Next();
    }
}

}   // namespace

QString VypocetStavuKeDni(db::Transaction& tr, const ZadaniStavuKeDni& z, const RokZasob& rok,
                          const QSet<QString>* oznacene, MemTable& a11, const HlaseniPrubehu& prubeh)
{
    const auto krok = [&](const QString& t) { if (prubeh) prubeh(t); };
    if (!z.keDni.isValid()) return tr_("Chybně zadané datum stavu zásob !");
    PodminkyKaret p;
    QStringList radkovePodminky;
    QString chyba;
    // The entries are tested before the table is touched, so a wrong one returns its message and
    // leaves the previous content of a11 as it was.
    if (!podminkyStavuKeDni(z, p, radkovePodminky, chyba)) return chyba;

    DefinujTiskStavu(tr, a11);
    PozdrzeniTabulky pozdrzeni(a11);
    pripravTabulku(a11);
    // The index is set before the rows are added, in the same order the card statement delivers
    // them.
    a11.setIndexFieldNames(QStringLiteral("SKLAD;CISLO"));

    krok(tr_("Výpočet - počáteční stav"));
    StavyKaretKeDni stavy;
    pocatecniStavKaret(tr, z, rok, oznacene, p, a11, stavy);
    krok(tr_("Výpočet - pohyby do data"));
    pohybyKaretDoData(tr, z, rok, p, radkovePodminky, stavy);
    // Without turnover days the step is skipped and OBRATMJ and OBRATKC are written as zero.
    if (z.dnyObratu > 0) {
        krok(tr_("Výpočet - obrat"));
        obratKaretKeDni(tr, z, p, radkovePodminky, stavy);
    }
    krok(tr_("Výpočet - stav ke dni"));
    stavyRadkuKeDni(z, stavy, a11);
    a11.First();
    krok(tr_("Hotovo !"));
    return {};
}

// ============================================================================ the period entries of the transcripts

QDate PrvniDenObdobi(const QString& text, int obdobiSkladu)
{
    const QString t = text.trimmed();
    // The length is tested before the number, so six letters yield the stock period, while an
    // empty or shorter text yields an invalid date.
    if (t.size() != 6) return {};
    bool ok = false;
    int obdobi = t.toInt(&ok);
    if (!ok) obdobi = obdobiSkladu;
    int rok = obdobi / 100, mesic = obdobi % 100;
    // For 202413 the year becomes 2025 and the month 13 % 12 = 1. A month of 00 fails the test
    // below and gives an invalid date.
    if (mesic > 12) {
        rok += 1;
        mesic %= 12;
    }
    return mesic >= 1 ? QDate(rok, mesic, 1) : QDate();
}

QDate PosledniDenObdobi(const QString& text, int obdobiSkladu)
{
    const QDate d = PrvniDenObdobi(text, obdobiSkladu);
    // Going to the first of the next month and one day back gives the right length of any month:
    // 202402 leads to 1 March 2024 and then 29 February.
    return d.isValid() ? d.addMonths(1).addDays(-1) : QDate();
}

// ============================================================================ free stock summed over warehouses

ZadaniVyberuSouctu ZadaniVyberuSouctu::Vychozi(int uzel)
{
    ZadaniVyberuSouctu z;
    // A firm on one site (no site number) is the first site.
    if (uzel > 1) {
        z.sklad1 = 4;
        z.sklad2 = 5;
    }
    return z;
}

QString PripravDotaz(const ZadaniVyberuSouctu& z, QVariantMap& par)
{
    // Grouping by item gives one row per item, represented by the lowest warehouse in the range
    // that has its card, even if the free stock lies in another.
    QStringList s{QStringLiteral("SELECT MIN(S011.SKLAD) AS SKLAD, S011.CISLO"), QStringLiteral("  FROM S011 LEFT OUTER JOIN S010"),
                  QStringLiteral("    ON S010.CISLO = S011.CISLO"),
                  QStringLiteral("  WHERE (S011.SKLAD >= :SKLAD1) AND (S011.SKLAD <= :SKLAD2)")};
    par.insert(QStringLiteral("SKLAD1"), z.sklad1);
    par.insert(QStringLiteral("SKLAD2"), z.sklad2);
    if (!z.nazev.isEmpty()) {
        s << QStringLiteral("    AND (S011.NAZEV = :NAZEV)");
        par.insert(QStringLiteral("NAZEV"), z.nazev);
    }
    // Besides returning the condition it puts the value into the map, so it is called only for
    // groups that enter the statement. A single character matches the first letter of STAT1, a
    // longer code the whole of it.
    const auto skupina = [&](const QString& hodnota, const QString& jmeno) {
        par.insert(jmeno, hodnota);
        return hodnota.size() == 1 ? QStringLiteral("SUBSTRING(S010.STAT1 FROM 1 FOR 1) = :") + jmeno
                                   : QStringLiteral("S010.STAT1 = :") + jmeno;
    };
    const QString nic = QStringLiteral("***");
    // The value "***" stands for no restriction. The second group is looked at only when the first
    // is given, and then widens the choice by OR.
    if (z.stat1a != nic) {
        const QString a = skupina(z.stat1a, QStringLiteral("STAT1A"));
        if (z.stat1b != nic) s << QStringLiteral("    AND ((") + a + QStringLiteral(") OR (") + skupina(z.stat1b, QStringLiteral("STAT1B")) + QStringLiteral("))");
        else s << QStringLiteral("    AND (") + a + QLatin1Char(')');
    }
    if (!z.sIndex.isEmpty()) {
        s << QStringLiteral("    AND (SUBSTRING(S010.STAT3 FROM 1 FOR 1) = :SINDEX)");
        par.insert(QStringLiteral("SINDEX"), z.sIndex);
    }
    // Reserved units are taken off before summing. With 3 in stock and 1 reserved in warehouse 1
    // and 2 free in warehouse 2 the sum is 4, which meets a minimum of 4 although neither
    // warehouse does alone.
    s << QStringLiteral("  GROUP BY S011.CISLO") << QStringLiteral("  HAVING SUM(S011.ZUST - S011.MNOZREZ) >= :MINZUST");
    par.insert(QStringLiteral("MINZUST"), z.minZust);
    return s.join(QLatin1Char('\n'));
}

QStringList VyberPodleSouctu(db::Transaction& tr, const ZadaniVyberuSouctu& z)
{
    QVariantMap par;
    // Building the statement also fills par, so the values can be set only after this line. The
    // statement has no ORDER BY, so callers cannot count on an order of the keys.
    db::Query q(tr, PripravDotaz(z, par));
    nastavParametry(q, par);
    QStringList out;
    for (q.ExecQuery(); !q.Eof(); q.Next()) out << KlicKarty(q.field(0).AsInteger(), q.field(1).AsString());
    return out;
}

}   // namespace stock
