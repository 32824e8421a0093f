/*
 * Works out stock turnovers and states and fills them into memory tables: by warehouse or
 * statistical group 3 with a month-by-month table, by accounting group and period, by item, and by
 * statistical group 1. Each calculation first checks what was typed and returns the message for
 * the user if it is wrong; an empty string means the tables are filled. It then defines the fields
 * if the table has none, runs grouped queries over the cards (S011) and the movement lines (S022),
 * and appends the rows. The warehouse calculation runs in stages that share one ObratySkladu, and
 * their order matters: each stage reads sums and keys left by those before it. Opening states come
 * from the cards as of the start of the year, so movements before the chosen first day are added
 * to them.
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

// A statistical-group code is at most five characters (S010.STAT3); the
// entry field holds 80, so no honest list is longer than a few dozen codes.
constexpr int MaxDelkaKodu = 5;
// RozeberSkupiny applies this limit after repeated codes are dropped, so a code typed ten times
// counts once.
constexpr int MaxPocetKodu = 40;

// Pads the number with blanks to three places, 7 to "  7" and 12 to " 12", so that the text order
// of the maps keyed by it is also the numeric order up to 999. ObratySkladu::jmeno trims the
// blanks again to find the name.
QString klicSkladu(int sklad) { return QString::asprintf("%3d", sklad); }

// Reads a two-column statement into a lookup from the trimmed first column to the second. When a
// code comes twice, the later row wins, as QHash::insert replaces the value.
QHash<QString, QString> nazvy(db::Transaction& tr, const QString& sql)
{
    QHash<QString, QString> out;
    db::Query q(tr, sql);
    for (q.ExecQuery(); !q.Eof(); q.Next()) out.insert(q.field(0).AsString().trimmed(), q.field(1).AsString());
    return out;
}

// Takes the whole text or nothing: " 12 " gives 12, while "12a" and empty text give false. On
// failure toInt leaves 0 in `cislo`, so the result must be tested before the number is used.
bool celeCislo(const QString& text, int& cislo)
{
    bool ok = false;
    cislo = text.trimmed().toInt(&ok);
    return ok;
}

// The two warehouses as typed (an empty one reads 0); the message when one is no number.
QString ctiSklady(const ZadaniObratu& z, int& s1, int& s2)
{
    s1 = s2 = 0;
    // The test for empty text has to come first: celeCislo refuses it, and a field left blank
    // would otherwise bring the message instead of reading as 0.
    if (!z.sklad1.trimmed().isEmpty() && !celeCislo(z.sklad1, s1)) return tr_("Chybně zadané číslo skladu !");
    if (!z.sklad2.trimmed().isEmpty() && !celeCislo(z.sklad2, s2)) return tr_("Chybně zadané číslo skladu !");
    return {};
}

// The warehouse range of "Skladů": below 1 all warehouses, otherwise from the
// first to the second (the first alone when the second is empty).
QString rozsahSkladu(const ZadaniObratu& z, int& s1, int& s2)
{
    int a = 0, b = 0;
    if (QString e = ctiSklady(z, a, b); !e.isEmpty()) return e;
    // The second field has no effect here, though it must still be a number to get past ctiSklady:
    // blank and "5" gives 1 to 999.
    if (a < 1) {
        s1 = 1;
        s2 = 999;
        return {};
    }
    s1 = a;
    // The text, not the value, tells an empty second field from a typed 0: "3" and blank gives 3
    // to 3, while "3" and "0" gives 0 as the end and so the message about the range.
    s2 = z.sklad2.trimmed().isEmpty() ? a : b;
    if (s2 < s1) return tr_("Chybně zadaný rozsah skladů !");
    return {};
}

// Amounts that are added and subtracted together. `celk` is kc + pn, but nothing here computes it:
// whoever fills a Mira sets it, and pricti keeps the equality because it treats all the parts
// alike.
struct Mira {
    Currency kc, pn, celk, pkc, pkcd;
    // `znamenko` is 1 to add and -1 to take away, which lets one routine serve receipts, issues
    // and balances.
    void pricti(const Mira& o, int znamenko)
    {
        kc += o.kc * znamenko;
        pn += o.pn * znamenko;
        celk += o.celk * znamenko;
        pkc += o.pkc * znamenko;
        pkcd += o.pkcd * znamenko;
    }
};

// The sums of one key for the chosen days: opening state, receipts and issues. `nakup`, `prevP`
// and `ostPr` split pr.celk by line type, and `prode`, `prevV` and `ostVy` split vy.celk, so each
// three add up to their total. A new line type falls into the "ost" sum. The last two hold the
// selling value of the sales.
struct Souhrn {
    Mira ps, pr, vy;
    Currency nakup, prevP, ostPr, prode, prevV, ostVy, prodPKc, prodPKcD;
};

// One key in one month: opening state, receipts and issues, each as kc, pn and their sum. The
// month's end is not stored; zustatkyMesicuSkladu computes it while it carries the balance on.
struct Mesic {
    Currency pskc, pspn, pscelk, prkc, prpn, prcelk, vykc, vypn, vycelk;
};

// Composes the field names from the prefix and a fixed ending, "PS" and "PKCD" giving PSPKCD. The
// endings must stay the same as those in DefinujSouhrnObratu, and the table must have a row open
// between Append and Post.
void napisMiru(MemTable& t, const char* predpona, const Mira& m)
{
    const QString p = QString::fromLatin1(predpona);
    t.FieldByName(p + QStringLiteral("KC")).setAsCurrency(m.kc);
    t.FieldByName(p + QStringLiteral("PN")).setAsCurrency(m.pn);
    t.FieldByName(p + QStringLiteral("CELK")).setAsCurrency(m.celk);
    t.FieldByName(p + QStringLiteral("PKC")).setAsCurrency(m.pkc);
    t.FieldByName(p + QStringLiteral("PKCD")).setAsCurrency(m.pkcd);
}

// Adds the field and sets its label; amounts get a format with two fixed decimals, quantities one
// with up to four that are shown only when needed. `velikost` matters for text fields; the callers
// pass 0 for the others.
void pridejPole(MemTable& t, const QString& jmeno, MemFieldType typ, int velikost, const QString& titulek)
{
    const int i = t.addField(jmeno, typ, velikost);
    t.fieldDef(i).displayLabel = titulek;
    if (typ == MemFieldType::Currency) t.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    if (typ == MemFieldType::Float) t.fieldDef(i).displayFormat = QStringLiteral("#,##0.####");
}

QString datumText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

}   // namespace

// Takes the year's bounds and the current period out of the shared TS001 record at one moment. The
// calculations get the result as an argument, so they can also be run for another year's values.
RokZasob AktualniRokZasob()
{
    RokZasob r;
    r.rok = TS001.Rok;
    r.prvniDen = TS001.Datum0101;
    r.posledniDen = TS001.Datum3112;
    r.obdobi = TS001.Obdobi;
    return r;
}

// Splits the list at commas, trims the codes and keeps the first of each in the order typed: "A1,
// B2,,A1" gives A1 and B2. An empty list is valid and gives no codes, which the callers take as no
// limit by code. On false `kody` may already hold the codes before the bad one and must not be
// used.
bool RozeberSkupiny(const QString& seznam, QStringList& kody, QString& chyba)
{
    kody.clear();
    chyba.clear();
    for (const QString& k : seznam.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString kod = k.trimmed();
        if (kod.isEmpty()) continue;
        if (kod.size() > MaxDelkaKodu) {
            chyba = tr_("Chybně zadaný kód statistické skupiny \"") + kod + tr_("\" - kód má nejvýše 5 znaků !");
            return false;
        }
        // The comparison respects case, so "ol" and "OL" stay two codes.
        if (!kody.contains(kod)) kody << kod;
    }
    // Counted only now, when blanks and repeats are gone.
    if (kody.size() > MaxPocetKodu) {
        chyba = tr_("Seznam statistických skupin je příliš dlouhý (nejvýše %1 kódů) !").arg(MaxPocetKodu);
        return false;
    }
    return true;
}

// ============================================================================ the result tables

void DefinujSouhrnObratu(MemTable& t)
{
    // A table that already has fields is left alone, so the calculation can be repeated on the
    // same table without adding each field a second time.
    if (t.fieldCount() > 0) return;
    pridejPole(t, QStringLiteral("OBDOBI"), MemFieldType::Integer, 0, tr_("Období"));
    // Text, because the key is either a warehouse number from klicSkladu or a code of statistical
    // group 3.
    pridejPole(t, QStringLiteral("SKLAD"), MemFieldType::String, 3, tr_("Sklad"));
    pridejPole(t, QStringLiteral("NAZEVSKLADU"), MemFieldType::String, 30, tr_("Název"));
    // Each prefix is crossed with five endings, which gives twenty fields from PSKC to ZUPKCD.
    // napisMiru builds the same names, so a prefix or an ending changed here has to be changed
    // there too.
    const struct { const char* p; const char* titulek; } skupiny[] = {
        {"PS", "Poč.stav"}, {"PR", "Příjem"}, {"VY", "Výdej"}, {"ZU", "Zůstatek"}};
    for (const auto& s : skupiny) {
        const QString p = QString::fromLatin1(s.p), t0 = tr_(s.titulek);
        pridejPole(t, p + QStringLiteral("KC"), MemFieldType::Currency, 0, t0 + tr_(" v poř.cenách"));
        pridejPole(t, p + QStringLiteral("PN"), MemFieldType::Currency, 0, t0 + tr_(" - pořiz.náklady"));
        pridejPole(t, p + QStringLiteral("CELK"), MemFieldType::Currency, 0, t0 + tr_(" celkem"));
        pridejPole(t, p + QStringLiteral("PKC"), MemFieldType::Currency, 0, t0 + tr_(" v prod.cenách"));
        pridejPole(t, p + QStringLiteral("PKCD"), MemFieldType::Currency, 0, t0 + tr_(" v prod.cenách s DPH"));
    }
    // The fields from here on are totals without a prefix group: the change of the state, the
    // split of receipts and issues by line type, and the takings. radkySouhrnuSkladu fills them
    // one by one.
    pridejPole(t, QStringLiteral("ZMSTACELK"), MemFieldType::Currency, 0, tr_("Změna stavu"));
    pridejPole(t, QStringLiteral("NAKUPCELK"), MemFieldType::Currency, 0, tr_("Nákupy"));
    pridejPole(t, QStringLiteral("PREVPCELK"), MemFieldType::Currency, 0, tr_("Převody - příjem"));
    pridejPole(t, QStringLiteral("OSTPRCELK"), MemFieldType::Currency, 0, tr_("Ostatní příjmy"));
    pridejPole(t, QStringLiteral("PRODECELK"), MemFieldType::Currency, 0, tr_("Prodeje"));
    pridejPole(t, QStringLiteral("PREVVCELK"), MemFieldType::Currency, 0, tr_("Převody - výdej"));
    pridejPole(t, QStringLiteral("OSTVYCELK"), MemFieldType::Currency, 0, tr_("Ostatní výdeje"));
    pridejPole(t, QStringLiteral("PRODPKC"), MemFieldType::Currency, 0, tr_("Tržby bez DPH"));
    pridejPole(t, QStringLiteral("PRODPKCD"), MemFieldType::Currency, 0, tr_("Tržby s DPH"));
}

// The table by month has the same groups as the summary but no selling prices, since Mesic carries
// only kc, pn and their sum.
void DefinujObratyObdobi(MemTable& t)
{
    if (t.fieldCount() > 0) return;
    pridejPole(t, QStringLiteral("OBDOBI"), MemFieldType::Integer, 0, tr_("Období"));
    pridejPole(t, QStringLiteral("SKLAD"), MemFieldType::String, 3, tr_("Sklad"));
    pridejPole(t, QStringLiteral("NAZEVSKLADU"), MemFieldType::String, 30, tr_("Název"));
    const struct { const char* p; const char* titulek; } skupiny[] = {
        {"PS", "Poč.stav"}, {"PR", "Příjem"}, {"VY", "Výdej"}, {"ZU", "Zůstatek"}};
    for (const auto& s : skupiny) {
        const QString p = QString::fromLatin1(s.p), t0 = tr_(s.titulek);
        pridejPole(t, p + QStringLiteral("KC"), MemFieldType::Currency, 0, t0 + tr_(" v poř.cenách"));
        pridejPole(t, p + QStringLiteral("PN"), MemFieldType::Currency, 0, t0 + tr_(" - pořiz.náklady"));
        pridejPole(t, p + QStringLiteral("CELK"), MemFieldType::Currency, 0, t0 + tr_(" celkem"));
    }
}

// One row per period, accounting group and price type; the amounts of the three price types stand
// in separate rows, not in separate columns as in the tables above.
void DefinujObratySkupin(MemTable& t)
{
    if (t.fieldCount() > 0) return;
    // Text here, although the other tables keep the period as a number: FiltrObratuSkupin compares
    // it with a date written as "yyyyMM".
    pridejPole(t, QStringLiteral("OBDOBI"), MemFieldType::String, 6, tr_("Období"));
    pridejPole(t, QStringLiteral("SK"), MemFieldType::String, 2, tr_("Úč.skupina"));
    pridejPole(t, QStringLiteral("TYPCENY"), MemFieldType::String, 2, tr_("Cena"));
    pridejPole(t, QStringLiteral("POCS"), MemFieldType::Currency, 0, tr_("Počáteční stav"));
    pridejPole(t, QStringLiteral("PRIR"), MemFieldType::Currency, 0, tr_("Přírůstky"));
    pridejPole(t, QStringLiteral("UBYT"), MemFieldType::Currency, 0, tr_("Úbytky"));
    pridejPole(t, QStringLiteral("ZUST"), MemFieldType::Currency, 0, tr_("Konečný stav"));
    pridejPole(t, QStringLiteral("NAZEVSK"), MemFieldType::String, 30, tr_("Název skupiny"));
}

// Shared by two calculations that fill different parts of it. VypocetObratuPolozek leaves out
// STAT1 and NAZEVSTAT1; VypocetStavuStat1 sets these, the warehouse, POPIS, ZUST and KZUST, and
// none of the prices or movements.
void DefinujObratyPolozek(MemTable& t)
{
    if (t.fieldCount() > 0) return;
    pridejPole(t, QStringLiteral("SKLAD"), MemFieldType::SmallInt, 0, tr_("Sklad"));
    pridejPole(t, QStringLiteral("CISLO"), MemFieldType::String, 15, tr_("Číslo položky"));
    pridejPole(t, QStringLiteral("NAZEV"), MemFieldType::String, 15, tr_("Název"));
    pridejPole(t, QStringLiteral("POPIS"), MemFieldType::String, 40, tr_("Popis"));
    pridejPole(t, QStringLiteral("MJ"), MemFieldType::String, 3, tr_("MJ"));
    pridejPole(t, QStringLiteral("CENA"), MemFieldType::Currency, 0, tr_("Nák.cena"));
    pridejPole(t, QStringLiteral("PCENA"), MemFieldType::Currency, 0, tr_("Prod.cena"));
    pridejPole(t, QStringLiteral("PCENAD"), MemFieldType::Currency, 0, tr_("Prod.cena s DPH"));
    // Quantities are Float and may have decimals; the fields with a leading K hold the matching
    // amounts as Currency.
    pridejPole(t, QStringLiteral("POCSTAV"), MemFieldType::Float, 0, tr_("Poč.stav"));
    pridejPole(t, QStringLiteral("PRIJEM"), MemFieldType::Float, 0, tr_("Příjem"));
    pridejPole(t, QStringLiteral("VYDEJ"), MemFieldType::Float, 0, tr_("Výdej"));
    pridejPole(t, QStringLiteral("ZUST"), MemFieldType::Float, 0, tr_("Zůstatek"));
    pridejPole(t, QStringLiteral("ZMENA"), MemFieldType::Float, 0, tr_("Změna"));
    pridejPole(t, QStringLiteral("KPOCSTAV"), MemFieldType::Currency, 0, tr_("Poč.stav Kč"));
    pridejPole(t, QStringLiteral("KPRIJEM"), MemFieldType::Currency, 0, tr_("Příjem Kč"));
    pridejPole(t, QStringLiteral("KVYDEJ"), MemFieldType::Currency, 0, tr_("Výdej Kč"));
    pridejPole(t, QStringLiteral("KZUST"), MemFieldType::Currency, 0, tr_("Zůstatek Kč"));
    pridejPole(t, QStringLiteral("STAT1"), MemFieldType::String, 3, tr_("Stat.skupina 1"));
    pridejPole(t, QStringLiteral("NAZEVSTAT1"), MemFieldType::String, 30, tr_("Název skupiny"));
}

namespace {

// A day's sum of one key and direction (step 2 of "Skladů"), for its month in step 5.
struct DenObratuSkladu {
    QString klic;
    QDate datum;
    // True for DRUHDP 1, false for 2 and 3; the statement of step 2 lets no other kind through.
    bool prijem;
    Currency kc, pn;
};

// What the stages of "Skladů" share: the selection as checked, the bound
// values, the sums per key and per key and month, the keys' names.
struct ObratySkladu {
    // Keeps references to the transaction and the selection, so the object must not outlive the
    // call that made it.
    ObratySkladu(db::Transaction& tr, const ZadaniObratu& z, bool podleStat3, bool prevodyDoProdeje)
        : tr(tr), z(z), podleStat3(podleStat3), prevodyDoProdeje(prevodyDoProdeje)
    {
    }

    db::Transaction& tr;
    // Read by the stages for `datum1` and `datum2`; both dates must be filled in before step 2
    // runs.
    const ZadaniObratu& z;
    bool podleStat3;
    // When set, the selling value of PV issues also counts in the takings.
    bool prevodyDoProdeje;
    // The month number of the year's first period; step 6 uses it to tell the row that keeps its
    // own opening state.
    int m1 = 0;
    // The first period as year times 100 plus month: year 2023 and month 1 give 202301. The
    // opening state is entered under it.
    int p0 = 0;
    QDate d0;
    // True when a range of accounting groups was typed. Step 1 limits the cards only then; step 2
    // always uses `sk1` and `sk2`, which are 00 and 99 when nothing was typed.
    bool sk = false;
    QString sk1, sk2;
    // Grows along the way: the warehouses and the codes of statistical group 3 are put in for both
    // statements, then each step adds its own. By step 2 it can also hold SK1 and SK2, which only
    // the statement of step 1 names.
    QVariantMap par;
    QString klicSloupec;
    QString podminkaStat3;
    // Sorted by key, which is the order of the summary rows.
    std::map<QString, Souhrn> souhrn;
    // Sorted by key and then by period. Step 6 depends on this, as it carries each balance to the
    // row that follows.
    std::map<std::pair<QString, int>, Mesic> mesice;
    // Kept aside because the rows of the months come into being only in step 4, when all the keys
    // are known.
    std::vector<DenObratuSkladu> dny;
    // Filled in step 3 and read again in step 6.
    QHash<QString, QString> jmena;

    // Both steps must turn the first column into a key through this method, or one warehouse or
    // group would split into two rows. Items with no code of the group are gathered under "---".
    QString klic(const db::Field& f) const
    {
        if (!podleStat3) return klicSkladu(f.AsInteger());
        const QString k = f.AsString().trimmed();
        return k.isEmpty() ? QStringLiteral("---") : k;
    }
    // Gives an empty name when the key is not in the list, as "---" usually is not; the row is
    // still written.
    QString jmeno(const QString& k) const { return jmena.value(podleStat3 ? k : k.trimmed()); }
};

// 1. the cards' opening state of the year
void pocatecniStavSkladu(ObratySkladu& ob)
{
    // The selling value is rounded to hundredths for each card before it is summed, so the total
    // equals the sum of the cards' rounded values. The LEFT JOIN keeps a card whose item is
    // missing, as long as no condition on S010 is added.
    QString sql = QStringLiteral("SELECT ") + ob.klicSloupec + QStringLiteral(" AS KLIC, SUM(S011.KMNOZ) AS PSKC, SUM(S011.PNMNOZ) AS PSPN,\n"
                  "  SUM(CAST(ROUND(S011.MNOZ * S011.PCENA, 2) AS NUMERIC(18,4))) AS PSPKC,\n"
                  "  SUM(CAST(ROUND(S011.MNOZ * S011.PCENAD, 2) AS NUMERIC(18,4))) AS PSPKCD\n"
                  "  FROM S011 LEFT JOIN S010 ON S010.CISLO = S011.CISLO\n"
                  " WHERE (S011.SKLAD >= :SKLAD1) AND (S011.SKLAD <= :SKLAD2)");
    // The condition is left out rather than set to 00 to 99: with the LEFT JOIN a card without an
    // item has a null S010.SK, and any comparison with it would drop the card.
    if (ob.sk) {
        sql += QStringLiteral("\n   AND (S010.SK >= :SK1) AND (S010.SK <= :SK2)");
        ob.par.insert(QStringLiteral("SK1"), ob.sk1);
        ob.par.insert(QStringLiteral("SK2"), ob.sk2);
    }
    sql += ob.podminkaStat3 + QStringLiteral("\n GROUP BY 1");
    db::Query q(ob.tr, sql);
    nastavParametry(q, ob.par);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const Currency kc = q.field(1).AsCurrency(), pn = q.field(2).AsCurrency();
        // A key with neither amount gets no entry here; it still gets its rows if step 2 finds
        // lines for it.
        if (kc == Currency() && pn == Currency()) continue;
        Souhrn& s = ob.souhrn[ob.klic(q.field(0))];
        s.ps.kc = kc;
        s.ps.pn = pn;
        s.ps.celk = kc + pn;
        s.ps.pkc = q.field(3).AsCurrency();
        s.ps.pkcd = q.field(4).AsCurrency();
        // The opening state belongs to the year's first period. Step 4 adds the other months
        // without touching this entry.
        Mesic& m = ob.mesice[{ob.klic(q.field(0)), ob.p0}];
        m.pskc = kc;
        m.pspn = pn;
        m.pscelk = kc + pn;
    }
}

// 2. the lines that count, summed per key, kind, type and day; their days
// also give the months of step 5
void obratyZasobSkladu(ObratySkladu& ob)
{
    // The lines are read from the year's first day even when the chosen range starts later,
    // because the earlier ones are needed for the opening state and for the months.
    ob.par.insert(QStringLiteral("D0"), ob.d0);
    ob.par.insert(QStringLiteral("DATUM2"), ob.z.datum2);
    ob.par.insert(QStringLiteral("LSK1"), ob.sk1);
    ob.par.insert(QStringLiteral("LSK2"), ob.sk2);
    // The warehouse is taken from the line, not from S011 as in step 1, because the card is only
    // left-joined and its column is null when there is none. PRODPKC and PRODPKCD use the line's
    // own price, converted by the rate of the document unless that is missing, 0 or 1. A price of
    // 12.50 at rate 25.1234 gives 314.0425, and for 3 pieces 942.1275, rounded to 942.13.
    const QString sql =
        QStringLiteral("SELECT ") + (ob.podleStat3 ? ob.klicSloupec : QStringLiteral("S022.SKLAD"))
        + QStringLiteral(" AS KLIC, S022.DRUHDP, S022.TYPDP, S022.DATUM,\n"
                         "  SUM(S022.KC) AS KC, SUM(S022.PORIZNAK) AS PN,\n"
                         "  SUM(CAST(S022.MNOZ * S011.PCENA AS NUMERIC(18,4))) AS PKC,\n"
                         "  SUM(CAST(S022.MNOZ * S011.PCENAD AS NUMERIC(18,4))) AS PKCD,\n"
                         "  SUM(CAST(ROUND(CASE WHEN COALESCE(S021.KURZ, 1) IN (0, 1) THEN S022.PCENA\n"
                         "    ELSE CAST(ROUND(S022.PCENA * S021.KURZ, 4) AS NUMERIC(18,4)) END * S022.MNOZ, 2) AS NUMERIC(18,4))) AS PRODPKC,\n"
                         "  SUM(CAST(ROUND(CASE WHEN COALESCE(S021.KURZ, 1) IN (0, 1) THEN S022.PCENAD\n"
                         "    ELSE CAST(ROUND(S022.PCENAD * S021.KURZ, 4) AS NUMERIC(18,4)) END * S022.MNOZ, 2) AS NUMERIC(18,4))) AS PRODPKCD\n"
                         "  FROM S022\n"
                         "  LEFT JOIN S021 ON S021.DOKLAD = S022.DOKLAD\n"
                         "  LEFT JOIN S011 ON S011.SKLAD = S022.SKLAD AND S011.CISLO = S022.CISLO\n"
                         "  LEFT JOIN S010 ON S010.CISLO = S022.CISLO\n"
                         " WHERE (S022.DATUM >= :D0) AND (S022.DATUM <= :DATUM2)\n"
                         "   AND (S022.SKLAD >= :SKLAD1) AND (S022.SKLAD <= :SKLAD2)\n"
                         "   AND (S022.DRUHDP IN (1, 2, 3)) AND (S022.BS = 'N') AND (S022.DRUH < '5')\n"
                         "   AND (S022.SK >= :LSK1) AND (S022.SK <= :LSK2)")
        + ob.podminkaStat3 + QStringLiteral("\n GROUP BY 1, 2, 3, 4");
    db::Query q(ob.tr, sql);
    nastavParametry(q, ob.par);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString k = ob.klic(q.field(0));
        // Kinds 2 and 3 are both treated as issues.
        const bool prijem = q.field(1).AsInteger() == 1;
        const QString typ = q.field(2).AsString().trimmed();
        const QDate datum = q.field(3).AsDate();
        Mira m;
        m.kc = q.field(4).AsCurrency();
        m.pn = q.field(5).AsCurrency();
        m.celk = m.kc + m.pn;
        m.pkc = q.field(6).AsCurrency();
        m.pkcd = q.field(7).AsCurrency();
        Souhrn& s = ob.souhrn[k];
        // A line before the first chosen day changes only the opening state: 100 at the start of
        // the year, a receipt of 30 and an issue of 10 make 120. It counts in none of the
        // receipts, issues or takings.
        if (datum < ob.z.datum1) {
            s.ps.pricti(m, prijem ? 1 : -1);
        } else if (prijem) {
            // The same total goes into exactly one of the three sums of receipts: NA, PP or the
            // rest.
            s.pr.pricti(m, 1);
            (typ == QLatin1String("NA") ? s.nakup : typ == QLatin1String("PP") ? s.prevP : s.ostPr) += m.celk;
        } else {
            // Issues are split in the same way by PR, PV and the rest.
            s.vy.pricti(m, 1);
            (typ == QLatin1String("PR") ? s.prode : typ == QLatin1String("PV") ? s.prevV : s.ostVy) += m.celk;
            // A PV line added to the takings still stays under `prevV`; `prode` does not change.
            // The takings use the prices of the lines (columns 8 and 9), whereas vy.pkc values the
            // same goods at the prices on the card.
            if (typ == QLatin1String("PR") || (ob.prevodyDoProdeje && typ == QLatin1String("PV"))) {
                s.prodPKc += q.field(8).AsCurrency();
                s.prodPKcD += q.field(9).AsCurrency();
            }
        }
        // Lines before `datum1` are kept too, since the table by month runs from the start of the
        // year whatever range was chosen.
        ob.dny.push_back({k, datum, prijem, m.kc, m.pn});
    }
}

// 3. the summary rows
void radkySouhrnuSkladu(ObratySkladu& ob, MemTable& a61)
{
    // The names have to come from the list the keys are made of, otherwise jmeno would look up a
    // warehouse number among the group codes.
    ob.jmena = ob.podleStat3 ? nazvy(ob.tr, QStringLiteral("SELECT KOD, NAZEV FROM SC09 WHERE DRUH = '3'"))
                             : nazvy(ob.tr, QStringLiteral("SELECT SKLAD, NAZEV FROM SC04"));
    for (const auto& [k, s] : ob.souhrn) {
        Mira zu;
        // End state = opening + receipts - issues, for every part of the Mira at once. With 120,
        // 50 and 20 it is 150, and the change written to ZMSTACELK is 30.
        zu.pricti(s.ps, 1);
        zu.pricti(s.pr, 1);
        zu.pricti(s.vy, -1);
        a61.Append();
        // Every summary row carries the year's first period, not the period of the chosen days.
        a61.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(ob.p0);
        a61.FieldByName(QStringLiteral("SKLAD")).setAsString(k);
        a61.FieldByName(QStringLiteral("NAZEVSKLADU")).setAsString(ob.jmeno(k));
        napisMiru(a61, "PS", s.ps);
        napisMiru(a61, "PR", s.pr);
        napisMiru(a61, "VY", s.vy);
        napisMiru(a61, "ZU", zu);
        a61.FieldByName(QStringLiteral("ZMSTACELK")).setAsCurrency(zu.celk - s.ps.celk);
        a61.FieldByName(QStringLiteral("NAKUPCELK")).setAsCurrency(s.nakup);
        a61.FieldByName(QStringLiteral("PREVPCELK")).setAsCurrency(s.prevP);
        a61.FieldByName(QStringLiteral("OSTPRCELK")).setAsCurrency(s.ostPr);
        a61.FieldByName(QStringLiteral("PRODECELK")).setAsCurrency(s.prode);
        a61.FieldByName(QStringLiteral("PREVVCELK")).setAsCurrency(s.prevV);
        a61.FieldByName(QStringLiteral("OSTVYCELK")).setAsCurrency(s.ostVy);
        a61.FieldByName(QStringLiteral("PRODPKC")).setAsCurrency(s.prodPKc);
        a61.FieldByName(QStringLiteral("PRODPKCD")).setAsCurrency(s.prodPKcD);
        a61.Post();
    }
}

// 5. the months' movements, from the year's first day on
void mesicniObratySkladu(ObratySkladu& ob)
{
    // Remembers the period of each day, so VratObdobiUc is called once per day and not once for
    // every key and line type of that day.
    QHash<QDate, int> obdobiDne;
    for (const DenObratuSkladu& d : ob.dny) {
        auto o = obdobiDne.find(d.datum);
        if (o == obdobiDne.end()) o = obdobiDne.insert(d.datum, VratObdobiUc(d.datum));
        // Looks the month up without creating it: a day whose period lies outside the months
        // prepared in step 4, such as one after the year's end, is left out of this table.
        auto it = ob.mesice.find({d.klic, *o});
        if (it == ob.mesice.end()) continue;
        Mesic& m = it->second;
        if (d.prijem) {
            m.prkc += d.kc;
            m.prpn += d.pn;
            m.prcelk += d.kc + d.pn;
        } else {
            m.vykc += d.kc;
            m.vypn += d.pn;
            m.vycelk += d.kc + d.pn;
        }
    }
}

// 6. each month starts with the end of the one before
void zustatkyMesicuSkladu(ObratySkladu& ob, MemTable& a62)
{
    // These variables carry the key and the end state of the row before. Keys are never empty, so
    // the first row cannot match the initial value.
    QString predchoziKlic;
    Currency kc, pn, celk;
    for (auto& [kp, m] : ob.mesice) {
        // Only a later month of the same key takes over the balance; the first month keeps the
        // opening state from step 1. If January opens with 100, receives 30 and issues 10,
        // February opens with 120. The months follow without gaps because step 4 made a row for
        // each.
        if (kp.first == predchoziKlic && kp.second % 100 > ob.m1) {
            m.pskc = kc;
            m.pspn = pn;
            m.pscelk = celk;
        }
        // Computed after the opening state is set. The values serve twice: as this row's ZU fields
        // and as the next month's opening state.
        kc = m.pskc + m.prkc - m.vykc;
        pn = m.pspn + m.prpn - m.vypn;
        celk = m.pscelk + m.prcelk - m.vycelk;
        predchoziKlic = kp.first;
        a62.Append();
        a62.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(kp.second);
        a62.FieldByName(QStringLiteral("SKLAD")).setAsString(kp.first);
        a62.FieldByName(QStringLiteral("NAZEVSKLADU")).setAsString(ob.jmeno(kp.first));
        a62.FieldByName(QStringLiteral("PSKC")).setAsCurrency(m.pskc);
        a62.FieldByName(QStringLiteral("PSPN")).setAsCurrency(m.pspn);
        a62.FieldByName(QStringLiteral("PSCELK")).setAsCurrency(m.pscelk);
        a62.FieldByName(QStringLiteral("PRKC")).setAsCurrency(m.prkc);
        a62.FieldByName(QStringLiteral("PRPN")).setAsCurrency(m.prpn);
        a62.FieldByName(QStringLiteral("PRCELK")).setAsCurrency(m.prcelk);
        a62.FieldByName(QStringLiteral("VYKC")).setAsCurrency(m.vykc);
        a62.FieldByName(QStringLiteral("VYPN")).setAsCurrency(m.vypn);
        a62.FieldByName(QStringLiteral("VYCELK")).setAsCurrency(m.vycelk);
        a62.FieldByName(QStringLiteral("ZUKC")).setAsCurrency(kc);
        a62.FieldByName(QStringLiteral("ZUPN")).setAsCurrency(pn);
        a62.FieldByName(QStringLiteral("ZUCELK")).setAsCurrency(celk);
        a62.Post();
    }
}

}   // namespace

// ============================================================================ "Skladů"

QString VypocetObratuSkladu(db::Transaction& tr, ZadaniObratu& z, const RokZasob& rok, bool podleStat3,
                            bool prevodyDoProdeje, MemTable& a61, MemTable& a62, const HlaseniPrubehu& prubeh)
{
    // The caller may pass no progress report; the steps then run without one.
    const auto krok = [&](const QString& t) { if (prubeh) prubeh(t); };
    int s1 = 0, s2 = 0;
    if (QString e = rozsahSkladu(z, s1, s2); !e.isEmpty()) return e;
    // The months are those of the accounting periods that VratObdobiUc gives for the first and
    // last day; the remainder by 100 takes the month out of a period such as 202312, giving 12.
    const int m1 = VratObdobiUc(rok.prvniDen) % 100;
    const int m2 = VratObdobiUc(rok.posledniDen) % 100;
    const int p0 = rok.rok * 100 + m1;
    const QDate d0 = rok.prvniDen;
    // Missing dates are written back into `z`, so the caller sees which days were used and the
    // stages can read them there.
    if (!z.datum1.isValid()) z.datum1 = QDate(rok.rok, 1, 1);
    if (!z.datum2.isValid()) z.datum2 = programtime::today();
    // The cards hold the opening state of this year only, and the lines are read from its first
    // day, so no state before that day can be worked out here.
    if (z.datum1 < d0) return tr_("Výpočet pro datum ") + datumText(z.datum1) + tr_(" musíte provést v archivu !");
    if (z.datum2 < z.datum1) return tr_("Chybně zadaný rozsah datumu !");
    const bool sk = !z.sk1.trimmed().isEmpty();
    const QString sk1 = sk ? z.sk1.trimmed() : QStringLiteral("00");
    // A group typed alone stands for itself: "12" and blank gives 12 to 12.
    const QString sk2 = sk ? (z.sk2.trimmed().isEmpty() ? sk1 : z.sk2.trimmed()) : QStringLiteral("99");
    QStringList stat3;
    QString chyba;
    if (!RozeberSkupiny(z.stat3, stat3, chyba)) return chyba;

    // All checks are above this point, so a refused selection leaves both tables as they were.
    DefinujSouhrnObratu(a61);
    DefinujObratyObdobi(a62);
    PozdrzeniTabulky pozdrzeni61(a61), pozdrzeni62(a62);
    pripravTabulku(a61);
    pripravTabulku(a62);
    // Created only after the dates are filled in, since the stages read them through the reference
    // to `z`.
    ObratySkladu ob(tr, z, podleStat3, prevodyDoProdeje);
    ob.m1 = m1;
    ob.p0 = p0;
    ob.d0 = d0;
    ob.sk = sk;
    ob.sk1 = sk1;
    ob.sk2 = sk2;
    ob.par.insert(QStringLiteral("SKLAD1"), s1);
    ob.par.insert(QStringLiteral("SKLAD2"), s2);
    // Coalesce brings items without a code, and cards or lines without an item, into one group,
    // which klic then shows as "---".
    ob.klicSloupec = podleStat3 ? QStringLiteral("coalesce(S010.STAT3, '')") : QStringLiteral("S011.SKLAD");
    // podminkaSeznamu is given ob.par for the values of the codes, and both statements use the
    // same text. With no codes the condition stays empty and everything passes.
    ob.podminkaStat3 = stat3.isEmpty() ? QString()
                                       : QStringLiteral("\n   AND ") + podminkaSeznamu(QStringLiteral("S010.STAT3"), stat3,
                                                                                      QStringLiteral("ST3_"), ob.par);

    krok(tr_("1. Počáteční stav"));
    pocatecniStavSkladu(ob);
    krok(tr_("2. Obraty zásob"));
    obratyZasobSkladu(ob);
    krok(tr_("3. Výpočet zůstatků"));
    radkySouhrnuSkladu(ob, a61);

    // 4. a row per key and month of the year
    krok(tr_("4. Příprava tabulky obratů (") + QString::number(ob.souhrn.size()) + QLatin1Char(')'));
    // try_emplace adds empty months but keeps the first one where step 1 has already put the
    // opening state. It has to run after step 2, which can bring new keys, and before step 5,
    // which skips months it does not find. With m1 = 1 and m2 = 12 each key gets twelve rows.
    for (const auto& [k, s] : ob.souhrn)
        for (int m = m1; m <= m2; ++m) ob.mesice.try_emplace({k, rok.rok * 100 + m});

    krok(tr_("5. Výpočet obratů po obdobích"));
    mesicniObratySkladu(ob);
    krok(tr_("6. Převod zůstatků v tabulce obratů"));
    zustatkyMesicuSkladu(ob, a62);
    // Both cursors go back to the start, as appending left them at the last row.
    a61.First();
    a62.First();
    krok(tr_("Hotovo !"));
    return {};
}

// ============================================================================ "Účetních skupin"

QString VypocetObratuSkupin(db::Transaction& tr, ZadaniObratu& z, const RokZasob& rok, MemTable& a65,
                            const HlaseniPrubehu& prubeh)
{
    const auto krok = [&](const QString& t) { if (prubeh) prubeh(t); };
    // With no warehouse typed the range is 0 to 999, so warehouse 0 is included here, unlike in
    // rozsahSkladu.
    int s1 = 0, s2 = 999, a = 0, b = 0;
    if (QString e = ctiSklady(z, a, b); !e.isEmpty()) return e;
    // The end is the larger of the two numbers, so a range never runs backwards: "3" and blank
    // gives 3 to 3, blank and "5" gives 0 to 5, and "5" and "3" gives 5 to 5.
    if (a > 0 || b > 0) {
        s1 = a;
        s2 = std::max(a, b);
    }
    const int p1 = rok.prvniDen.isValid() ? rok.prvniDen.year() * 100 + rok.prvniDen.month() : rok.rok * 100 + 1;
    if (!z.datum2.isValid()) z.datum2 = programtime::today();
    // The calculation stays within the year. If the year has no valid last day, this makes
    // `datum2` invalid, because Qt orders an invalid date before every valid one; the next line
    // then falls back on the year's current period.
    if (z.datum2 > rok.posledniDen) z.datum2 = rok.posledniDen;
    const int pm = z.datum2.isValid() ? z.datum2.year() * 100 + z.datum2.month() : rok.obdobi;
    // Never below the first period, so at least one period is always prepared.
    const int p2 = std::max(p1, VratObdobiUc(z.datum2));
    // The range is widened to whole months and written back to `z`. For 15 March 2023 `pm` is
    // 202303, and the first of that month plus one month less one day gives 31 March.
    z.datum1 = QDate(p1 / 100, p1 % 100, 1);
    z.datum2 = QDate(pm / 100, pm % 100, 1).addMonths(1).addDays(-1);
    const bool sk = !z.sk1.trimmed().isEmpty();
    const QString sk1 = sk ? z.sk1.trimmed() : QStringLiteral("00");
    const QString sk2 = sk ? (z.sk2.trimmed().isEmpty() ? sk1 : z.sk2.trimmed()) : QStringLiteral("99");

    DefinujObratySkupin(a65);
    PozdrzeniTabulky pozdrzeni(a65);
    pripravTabulku(a65);

    // period, group, price type -> PocS, Prir, Ubyt
    struct Castky {
        Currency pocS, prir, ubyt;
        QString nazev;
    };
    // Indexed by the last part of the row key: 0 for kc, 1 for pn, 2 for their sum. The order must
    // match `hodnoty` in the lambda below.
    const QString typy[] = {QStringLiteral("CP"), QStringLiteral("PN"), QStringLiteral("CE")};
    // The period comes first in the key, so all rows of a period precede those of the next one;
    // the carrying of balances in step 3 needs this order.
    std::map<std::tuple<int, QString, int>, Castky> radky;
    {
        // The rows are laid out in advance from the list of groups, so a group without movements
        // still shows in every period. Two groups over three periods give 2 x 3 x 3 = 18 rows.
        db::Query q(tr, QStringLiteral("SELECT SK, NAZEV FROM SC01 WHERE (SK >= :SK1) AND (SK <= :SK2)"));
        q.ParamByName(QStringLiteral("SK1")).setString(sk1);
        q.ParamByName(QStringLiteral("SK2")).setString(sk2);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            for (int p = p1; p <= p2; ++p)
                for (int t = 0; t < 3; ++t) radky[{p, q.field(0).AsString().trimmed(), t}].nazev = q.field(1).AsString();
    }
    // Adds one pair of amounts to the three price-type rows of a period and group; the member
    // pointer picks the column. It uses find, so amounts of a group missing from SC01 or of a
    // period outside the range create no row and are left out.
    const auto pricti = [&](int p, const QString& sk, Currency kc, Currency pn, Currency Castky::*co) {
        const Currency hodnoty[] = {kc, pn, kc + pn};
        for (int t = 0; t < 3; ++t) {
            auto it = radky.find({p, sk, t});
            if (it != radky.end()) it->second.*co += hodnoty[t];
        }
    };

    krok(tr_("1. Počáteční stav"));
    {
        // The group is a column of the item, so only cards that have their item can take part. The
        // whole opening state goes to the first period.
        db::Query q(tr, QStringLiteral("SELECT S010.SK, SUM(S011.KMNOZ), SUM(S011.PNMNOZ)\n"
                                       "  FROM S011 JOIN S010 ON S010.CISLO = S011.CISLO\n"
                                       " WHERE (S011.SKLAD >= :SKLAD1) AND (S011.SKLAD <= :SKLAD2)\n"
                                       "   AND (S010.SK >= :SK1) AND (S010.SK <= :SK2)\n"
                                       " GROUP BY S010.SK"));
        q.ParamByName(QStringLiteral("SKLAD1")).setInteger(s1);
        q.ParamByName(QStringLiteral("SKLAD2")).setInteger(s2);
        q.ParamByName(QStringLiteral("SK1")).setString(sk1);
        q.ParamByName(QStringLiteral("SK2")).setString(sk2);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            pricti(p1, q.field(0).AsString().trimmed(), q.field(1).AsCurrency(), q.field(2).AsCurrency(), &Castky::pocS);
    }

    krok(tr_("2. Obraty zásob"));
    {
        // One pass gives three pairs of sums per group and calendar month: kind 0 goes to the
        // opening state, 1 to the additions, and 2 and 3 to the reductions. Unlike the warehouse
        // calculation, this one takes the group from the line and needs no join.
        db::Query q(tr, QStringLiteral(
                            "SELECT SK, EXTRACT(YEAR FROM DATUM) * 100 + EXTRACT(MONTH FROM DATUM) AS MESIC,\n"
                            "  SUM(CASE WHEN DRUHDP = 0 THEN KC ELSE 0 END), SUM(CASE WHEN DRUHDP = 0 THEN PORIZNAK ELSE 0 END),\n"
                            "  SUM(CASE WHEN DRUHDP = 1 THEN KC ELSE 0 END), SUM(CASE WHEN DRUHDP = 1 THEN PORIZNAK ELSE 0 END),\n"
                            "  SUM(CASE WHEN DRUHDP > 1 THEN KC ELSE 0 END), SUM(CASE WHEN DRUHDP > 1 THEN PORIZNAK ELSE 0 END)\n"
                            "  FROM S022\n"
                            " WHERE (DATUM >= :DATUM1) AND (DATUM <= :DATUM2) AND (BS = 'N')\n"
                            "   AND (SK >= :SK1) AND (SK <= :SK2) AND (DRUHDP < 4) AND (DRUH < '5')\n"
                            "   AND (SKLAD >= :SKLAD1) AND (SKLAD <= :SKLAD2)\n"
                            " GROUP BY 1, 2"));
        q.ParamByName(QStringLiteral("DATUM1")).setDate(z.datum1);
        q.ParamByName(QStringLiteral("DATUM2")).setDate(z.datum2);
        q.ParamByName(QStringLiteral("SK1")).setString(sk1);
        q.ParamByName(QStringLiteral("SK2")).setString(sk2);
        q.ParamByName(QStringLiteral("SKLAD1")).setInteger(s1);
        q.ParamByName(QStringLiteral("SKLAD2")).setInteger(s2);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString g = q.field(0).AsString().trimmed();
            const int mesic = q.field(1).AsInteger();
            // The statement groups by calendar month; the first day of that month, 1 April 2023
            // for 202304, is used to find the accounting period.
            const int p = VratObdobiUc(QDate(mesic / 100, mesic % 100, 1));
            pricti(p, g, q.field(2).AsCurrency(), q.field(3).AsCurrency(), &Castky::pocS);
            pricti(p, g, q.field(4).AsCurrency(), q.field(5).AsCurrency(), &Castky::prir);
            pricti(p, g, q.field(6).AsCurrency(), q.field(7).AsCurrency(), &Castky::ubyt);
        }
    }

    // period, group, type order: the next period of the same group and type
    // starts with this one's end
    krok(tr_("3. Výpočet zůstatků"));
    for (auto& [k, c] : radky) {
        const Currency zust = c.pocS + c.prir - c.ubyt;
        // The row found here always comes later in the loop, so its opening state is set before
        // the row is written: an end of 120 in 202303 becomes the start of 202304. After the last
        // prepared period nothing is found and the chain ends.
        auto dalsi = radky.find({std::get<0>(k) + 1, std::get<1>(k), std::get<2>(k)});
        if (dalsi != radky.end()) dalsi->second.pocS = zust;
        a65.Append();
        a65.FieldByName(QStringLiteral("OBDOBI")).setAsString(QString::number(std::get<0>(k)));
        a65.FieldByName(QStringLiteral("SK")).setAsString(std::get<1>(k));
        // The number of the type in the key is turned into its code; FiltrObratuSkupin looks for
        // "CE", the row with the sum of the other two.
        a65.FieldByName(QStringLiteral("TYPCENY")).setAsString(typy[std::get<2>(k)]);
        a65.FieldByName(QStringLiteral("NAZEVSK")).setAsString(c.nazev);
        a65.FieldByName(QStringLiteral("POCS")).setAsCurrency(c.pocS);
        a65.FieldByName(QStringLiteral("PRIR")).setAsCurrency(c.prir);
        a65.FieldByName(QStringLiteral("UBYT")).setAsCurrency(c.ubyt);
        a65.FieldByName(QStringLiteral("ZUST")).setAsCurrency(zust);
        a65.Post();
    }
    a65.First();
    krok(tr_("Hotovo !"));
    return {};
}

// Chooses which rows of the accounting-group table are shown, without a new calculation. An empty
// function means that every row is shown, so the caller has to test the result before calling it.
std::function<bool(const MemTable&)> FiltrObratuSkupin(bool poMesicich, bool jenCelkovaCena, const QDate& datum2)
{
    if (poMesicich && !jenCelkovaCena) return {};
    // Without the breakdown by month only the period of `datum2` passes: 31 March 2023 gives
    // "202303", the form in which OBDOBI is stored. An empty text stands for no limit by period.
    const QString obdobi = poMesicich ? QString() : datum2.toString(QStringLiteral("yyyyMM"));
    // Both values are captured by copy, so the filter can stay on the table after this call has
    // ended.
    return [obdobi, jenCelkovaCena](const MemTable& t) {
        if (!obdobi.isEmpty() && t.FieldByName(QStringLiteral("OBDOBI")).AsString() != obdobi) return false;
        return !jenCelkovaCena || t.FieldByName(QStringLiteral("TYPCENY")).AsString() == QLatin1String("CE");
    };
}

// ============================================================================ "Položek v MJ"

QString VypocetObratuPolozek(db::Transaction& tr, const ZadaniObratu& z, const RokZasob& rok,
                             const QSet<QString>* oznacene, bool jenSeZmenou, MemTable& a63,
                             const HlaseniPrubehu& prubeh)
{
    int s1 = 0, s2 = 0;
    if (QString e = ctiSklady(z, s1, s2); !e.isEmpty()) return e;
    // The dates are completed in local variables, as the selection is read-only here; the caller's
    // dates do not change.
    const QDate datum1 = z.datum1.isValid() ? z.datum1 : rok.prvniDen;
    const QDate datum2 = z.datum2.isValid() ? z.datum2 : programtime::today();
    if (datum2 < datum1) return tr_("Chybně zadaný rozsah datumu !");
    DefinujObratyPolozek(a63);
    PozdrzeniTabulky pozdrzeni(a63);
    pripravTabulku(a63);
    if (prubeh) prubeh(tr_("Výpočet obratů položek"));
    // The lines of the year summed per card once, joined to the cards, rather
    // than four correlated sums per card.
    db::Query q(tr, QStringLiteral(
                        "SELECT C.SKLAD, C.CISLO, C.NAZEV, C.POPIS, C.MJ, C.CENA, C.PCENA, C.PCENAD,\n"
                        "  C.MNOZ + COALESCE(L.MPRED, 0) AS POCSTAV, COALESCE(L.PRIJEM, 0) AS PRIJEM,\n"
                        "  COALESCE(L.VYDEJ, 0) AS VYDEJ,\n"
                        "  COALESCE(C.KMNOZ, 0) + COALESCE(C.PNMNOZ, 0) + COALESCE(L.KPRED, 0) AS KPOCSTAV,\n"
                        "  COALESCE(L.KPRIJEM, 0) AS KPRIJEM, COALESCE(L.KVYDEJ, 0) AS KVYDEJ\n"
                        "  FROM S011 C LEFT JOIN (\n"
                        "    SELECT SKLAD, CISLO,\n"
                        "      SUM(CASE WHEN DATUM < :DATUM1 THEN CASE WHEN DRUHDP = 1 THEN MNOZ ELSE -MNOZ END ELSE 0 END) AS MPRED,\n"
                        "      SUM(CASE WHEN DATUM < :DATUM1 THEN CASE WHEN DRUHDP = 1 THEN KC + PORIZNAK ELSE -(KC + PORIZNAK) END"
                        " ELSE 0 END) AS KPRED,\n"
                        "      SUM(CASE WHEN DATUM >= :DATUM1 AND DRUHDP = 1 THEN MNOZ ELSE 0 END) AS PRIJEM,\n"
                        "      SUM(CASE WHEN DATUM >= :DATUM1 AND DRUHDP > 1 THEN MNOZ ELSE 0 END) AS VYDEJ,\n"
                        "      SUM(CASE WHEN DATUM >= :DATUM1 AND DRUHDP = 1 THEN KC + PORIZNAK ELSE 0 END) AS KPRIJEM,\n"
                        "      SUM(CASE WHEN DATUM >= :DATUM1 AND DRUHDP > 1 THEN KC + PORIZNAK ELSE 0 END) AS KVYDEJ\n"
                        "      FROM S022\n"
                        "     WHERE (SKLAD >= :SKLAD1) AND (SKLAD <= :SKLAD2) AND (BS = 'N') AND (DRUHDP IN (1, 2, 3))\n"
                        "       AND (DATUM >= :D0) AND (DATUM <= :DATUM2)\n"
                        "     GROUP BY SKLAD, CISLO) L ON L.SKLAD = C.SKLAD AND L.CISLO = C.CISLO\n"
                        " WHERE (C.SKLAD >= :SKLAD1) AND (C.SKLAD <= :SKLAD2)\n"
                        " ORDER BY C.SKLAD, C.CISLO"));
    // DATUM1 divides the year's lines. Those before it are added to the card's opening state with
    // a sign, receipts plus and issues minus: 10 on the card, 5 received and 3 issued make a
    // POCSTAV of 12. Those from it on give PRIJEM and VYDEJ. A card without lines finds no row in
    // the joined sums, and COALESCE turns its nulls into 0.
    q.ParamByName(QStringLiteral("DATUM1")).setDate(datum1);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(datum2);
    // The quantity on the card is that of the start of the year, so the lines must be counted from
    // the same day; an earlier start would count older movements twice.
    q.ParamByName(QStringLiteral("D0")).setDate(rok.prvniDen);
    q.ParamByName(QStringLiteral("SKLAD1")).setInteger(s1);
    q.ParamByName(QStringLiteral("SKLAD2")).setInteger(s2);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const int sklad = q.field(0).AsInteger();
        const QString cislo = q.field(1).AsString();
        // A null pointer means all cards, an empty set none. The marks must have the form
        // KlicKarty gives, warehouse, "++" and item number, or no card will match.
        if (oznacene && !oznacene->contains(KlicKarty(sklad, cislo))) continue;
        const double pocStav = q.field(8).AsDouble(), prijem = q.field(9).AsDouble(), vydej = q.field(10).AsDouble();
        // Tests the movements, not the difference: a card with 5 received and 5 issued has a ZMENA
        // of 0 and still stays in.
        if (jenSeZmenou && prijem == 0 && vydej == 0) continue;
        const Currency kPoc = q.field(11).AsCurrency(), kPr = q.field(12).AsCurrency(), kVy = q.field(13).AsCurrency();
        a63.Append();
        a63.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad);
        a63.FieldByName(QStringLiteral("CISLO")).setAsString(cislo);
        a63.FieldByName(QStringLiteral("NAZEV")).setAsString(q.field(2).AsString());
        a63.FieldByName(QStringLiteral("POPIS")).setAsString(q.field(3).AsString());
        a63.FieldByName(QStringLiteral("MJ")).setAsString(q.field(4).AsString());
        a63.FieldByName(QStringLiteral("CENA")).setAsCurrency(q.field(5).AsCurrency());
        a63.FieldByName(QStringLiteral("PCENA")).setAsCurrency(q.field(6).AsCurrency());
        a63.FieldByName(QStringLiteral("PCENAD")).setAsCurrency(q.field(7).AsCurrency());
        a63.FieldByName(QStringLiteral("POCSTAV")).setAsDouble(pocStav);
        a63.FieldByName(QStringLiteral("PRIJEM")).setAsDouble(prijem);
        a63.FieldByName(QStringLiteral("VYDEJ")).setAsDouble(vydej);
        // With an opening state of 12, receipts of 4 and issues of 6 the end state is 10 and the
        // change is -2.
        a63.FieldByName(QStringLiteral("ZUST")).setAsDouble(pocStav + prijem - vydej);
        a63.FieldByName(QStringLiteral("ZMENA")).setAsDouble(prijem - vydej);
        a63.FieldByName(QStringLiteral("KPOCSTAV")).setAsCurrency(kPoc);
        a63.FieldByName(QStringLiteral("KPRIJEM")).setAsCurrency(kPr);
        a63.FieldByName(QStringLiteral("KVYDEJ")).setAsCurrency(kVy);
        a63.FieldByName(QStringLiteral("KZUST")).setAsCurrency(kPoc + kPr - kVy);
        a63.Post();
    }
    // Hides cards with no opening quantity and no movement in the chosen days. The rows stay in
    // the table, and amounts are not looked at, only quantities. The filter is switched on before
    // First, so the cursor lands on a row that is shown.
    a63.setFilter([](const MemTable& t) {
        return t.FieldByName(QStringLiteral("POCSTAV")).AsDouble() != 0 || t.FieldByName(QStringLiteral("PRIJEM")).AsDouble() != 0
               || t.FieldByName(QStringLiteral("VYDEJ")).AsDouble() != 0;
    });
    a63.setFiltered(true);
    a63.First();
    if (prubeh) prubeh(tr_("Hotovo !"));
    return {};
}

// ============================================================================ "Stat.skupin 1"

QString VypocetStavuStat1(db::Transaction& tr, const ZadaniObratu& z, bool pneu, MemTable& a63,
                          const HlaseniPrubehu& prubeh)
{
    int s1 = 0, s2 = 0;
    if (QString e = ctiSklady(z, s1, s2); !e.isEmpty()) return e;
    QStringList kody;
    QString chyba;
    if (!RozeberSkupiny(z.stat1, kody, chyba)) return chyba;
    // The built-in codes stand in only for an empty list; typed codes take precedence over `pneu`.
    // With neither, the statement gets no condition on the group and returns all of them.
    if (kody.isEmpty() && pneu)
        kody = QStringList{QStringLiteral("OL"),  QStringLiteral("OZ"),  QStringLiteral("OU"),  QStringLiteral("CL"),
                           QStringLiteral("CZ"),  QStringLiteral("CU"),  QStringLiteral("4L"),  QStringLiteral("4Z"),
                           QStringLiteral("4U"),  QStringLiteral("4S"),  QStringLiteral("AS"),  QStringLiteral("M"),
                           QStringLiteral("NN"),  QStringLiteral("NNX"), QStringLiteral("NV"),  QStringLiteral("NVX"),
                           QStringLiteral("NVZ"), QStringLiteral("NXX"), QStringLiteral("NZ"),  QStringLiteral("NZN"),
                           QStringLiteral("NZX")};
    DefinujObratyPolozek(a63);
    PozdrzeniTabulky pozdrzeni(a63);
    pripravTabulku(a63);
    if (prubeh) prubeh(tr_("Výpočet stavu podle stat.skupin 1"));
    QVariantMap par;
    // Sums the current state of the cards, so the dates of the selection play no part. The name is
    // wrapped in MAX because it is not among the grouped columns, and the LEFT JOIN keeps groups
    // whose code has no name in SC09.
    QString sql = QStringLiteral("SELECT S011.SKLAD, S010.STAT1, MAX(SC09.NAZEV) AS NAZEVSTAT1, SUM(S011.ZUST) AS ZUST,\n"
                                 "  SUM(S011.KZUST + S011.PNZUST) AS KZUST\n"
                                 "  FROM S011 JOIN S010 ON S010.CISLO = S011.CISLO\n"
                                 "  LEFT JOIN SC09 ON SC09.DRUH = '1' AND SC09.KOD = S010.STAT1\n"
                                 " WHERE (S011.SKLAD >= :SKLAD1) AND (S011.SKLAD <= :SKLAD2)");
    if (!kody.isEmpty()) sql += QStringLiteral("\n   AND ") + podminkaSeznamu(QStringLiteral("S010.STAT1"), kody, QStringLiteral("ST1_"), par);
    // Added last, because the optional condition on the codes still belongs to the WHERE part.
    sql += QStringLiteral("\n GROUP BY S011.SKLAD, S010.STAT1");
    db::Query q(tr, sql);
    // Sets the values that podminkaSeznamu put into `par` for the codes; the warehouses are not in
    // the map and are set separately.
    nastavParametry(q, par);
    q.ParamByName(QStringLiteral("SKLAD1")).setInteger(s1);
    q.ParamByName(QStringLiteral("SKLAD2")).setInteger(s2);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        a63.Append();
        a63.FieldByName(QStringLiteral("SKLAD")).setAsInteger(q.field(0).AsInteger());
        a63.FieldByName(QStringLiteral("STAT1")).setAsString(q.field(1).AsString());
        a63.FieldByName(QStringLiteral("NAZEVSTAT1")).setAsString(q.field(2).AsString());
        a63.FieldByName(QStringLiteral("POPIS")).setAsString(q.field(2).AsString());
        a63.FieldByName(QStringLiteral("ZUST")).setAsDouble(q.field(3).AsDouble());
        a63.FieldByName(QStringLiteral("KZUST")).setAsCurrency(q.field(4).AsCurrency());
        a63.Post();
    }
    a63.First();
    if (prubeh) prubeh(tr_("Hotovo !"));
    return {};
}

// Lists one card's lines between two days, both included, by date and then DP. It has no condition
// on BS or DRUHDP, so it can show lines that the turnover calculations leave out. Lines without a
// document header stay in, with the header's columns null.
void NactiPohybyKarty(db::Transaction& tr, int sklad, const QString& cislo, const QDate& od, const QDate& do_, MemTable& cil)
{
    db::Query q(tr, QStringLiteral("SELECT S022.DOKLAD, S022.RADEK, S022.DP, S022.DATUM, S022.MNOZ, S022.CENA, S022.PCENA,\n"
                                   "  S022.PCENAD, S022.STRED, S022.ZAKAZKA, S022.VARSYMOBJ, S021.NAZEVDO, S021.FAKTURA, S021.DODLIST\n"
                                   "  FROM S022 LEFT JOIN S021 ON S021.DOKLAD = S022.DOKLAD\n"
                                   " WHERE (S022.SKLAD = :SKLAD) AND (S022.CISLO = :CISLO)\n"
                                   "   AND (S022.DATUM >= :DATUM1) AND (S022.DATUM <= :DATUM2)\n"
                                   " ORDER BY S022.DATUM, S022.DP"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ParamByName(QStringLiteral("DATUM1")).setDate(od);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(do_);
    q.ExecQuery();
    // The query is handed over already executed; the rows are copied into `cil` from it.
    NaplnZDotazu(cil, q);
}

// ============================================================================ the state at the end of a day

void DefinujTiskStavu(db::Transaction& tr, MemTable& a11)
{
    // The guard also saves the query when the table has been defined before.
    if (a11.fieldCount() > 0) return;
    // The condition is never true, so no rows come back, only the columns. The table thus follows
    // the current definition of S011 without a list of its columns here.
    db::Query q(tr, QStringLiteral("SELECT * FROM S011 WHERE 1 = 0"));
    q.ExecQuery();
    KopirujFieldDefs(a11, q);
    q.Close();
    // Fields the cards do not have themselves. They are added after the copied ones, so the
    // columns of S011 come first.
    const struct { const char* jmeno; MemFieldType typ; int velikost; } dalsi[] = {
        {"CARKOD", MemFieldType::String, 15},     {"SK", MemFieldType::String, 2},
        {"DRUH", MemFieldType::String, 1},        {"TYP1", MemFieldType::String, 1},
        {"TYP2", MemFieldType::String, 1},        {"TYPD", MemFieldType::String, 1},
        {"STAT1", MemFieldType::String, 3},       {"STAT2", MemFieldType::String, 3},
        {"STAT3", MemFieldType::String, 3},       {"KOEFSD", MemFieldType::Currency, 0},
        {"SAZBADPH", MemFieldType::Currency, 0},  {"KCSD", MemFieldType::Currency, 0},
        {"SAZBASDL", MemFieldType::Currency, 0},  {"SAZBASDV", MemFieldType::Currency, 0},
        {"PROCPRIR", MemFieldType::Currency, 0},  {"PROCPRIRCN", MemFieldType::Currency, 0},
        {"POZNAMKA1", MemFieldType::String, 300}, {"OZNACENI", MemFieldType::String, 100},
        {"JK", MemFieldType::String, 15},         {"NAZEVDO", MemFieldType::String, 50},
        {"KC", MemFieldType::Currency, 0},        {"PKC", MemFieldType::Currency, 0},
        {"PKCD", MemFieldType::Currency, 0},      {"OBRATMJ", MemFieldType::Currency, 0},
        {"OBRATKC", MemFieldType::Currency, 0},   {"VAHA", MemFieldType::Currency, 0},
        {"CISDOD", MemFieldType::Integer, 0},     {"NAZEVSKLADU", MemFieldType::String, 30}};
    // A name that S011 already has is passed over: the card's own type and size apply, and no
    // field is added twice.
    for (const auto& d : dalsi)
        if (!a11.hasField(QString::fromLatin1(d.jmeno))) a11.addField(QString::fromLatin1(d.jmeno), d.typ, d.velikost);
}

}   // namespace stock
