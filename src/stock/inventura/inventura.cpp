/*
 * Fills, values, stores and reloads warehouse inventories, with the head in S371 and its lines in
 * S372, joined by CISLOINV. Lines start from the stock cards in NaplnSeznam, get their counts from
 * a terminal file or from documents, and VypocetRozdilu then turns count against stock into
 * differences and the head's totals, which ZapisInventury stores. Functions that take a
 * transaction work inside the caller's and leave the commit to it; the overloads without one open
 * a short read-only transaction of their own. Refused writes are thrown as exceptions, while the
 * file functions return their error as text in the result.
 */
#include "stock/inventura/inventura.h"
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QHash>
#include <algorithm>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/oceneniskladu.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/safefile.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/text/rounding.h"
#include "shared/text/texts.h"

namespace stock::inventura {

namespace inventura_p {

// Marked cards are read in batches of this size, since Firebird limits how many values an IN list
// may hold.
constexpr int kDavka = 1000;
// Firebird's codes of a unique key broken.
constexpr long kDuplicita1 = 335544665, kDuplicita2 = 335544349;

// A null reads as zero, so the two can no longer be told apart afterwards.
Currency castka(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}

// Trimmed so that an item number padded with blanks still matches the keys of the lookup tables.
QString text(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? QString() : f.AsString().trimmed();
}

// The card's columns copied into its line (those that are not null).
void zKarty(const db::Query& q, RadekInventury& r, const SazbyInventury& sazby)
{
    // A null column leaves the target as it was, so a line being refreshed keeps its earlier
    // value.
    auto t = [&](const char* pole, QString& cil) {
        if (!q.FieldByName(QLatin1String(pole)).isNull()) cil = text(q, pole);
    };
    auto c = [&](const char* pole, Currency& cil) {
        if (!q.FieldByName(QLatin1String(pole)).isNull()) cil = castka(q, pole);
    };
    r.Sklad = q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
    t("NAZEV", r.Nazev);
    t("POPIS", r.Popis);
    t("MJ", r.MJ);
    t("SK", r.SK);
    c("ZUSTSKUT", r.ZustSkut);
    c("PCENA", r.PCena);
    c("PCENAD", r.PCenaD);
    c("NPRIJEM", r.NPrijem);
    c("NVYDEJ", r.NVydej);
    c("ZUST", r.Zust);
    c("KZUST", r.KZust);
    c("PNZUST", r.PNZust);
    c("CENA", r.Cena);
    c("POSLPRUMC", r.PoslPrumC);
    // Unlike the columns above, the rate is set in every case: a card with no item in S010 has a
    // null TYPD and gets a zero rate.
    r.SazbaDPH = SazbaTypu(text(q, "TYPD"), sazby);
}

// ZapisInventury uses this to turn a broken unique key into the message that the warehouse already
// has an open inventory.
bool duplicita(const db::DbError& e) { return e.hasCode(kDuplicita1) || e.hasCode(kDuplicita2); }

// Numbers compare as text, so "10" comes before "9". Equal numbers keep their mutual order.
void seradPodleCisla(std::vector<RadekInventury>& radky)
{
    std::stable_sort(radky.begin(), radky.end(),
                     [](const RadekInventury& a, const RadekInventury& b) { return a.Cislo < b.Cislo; });
}

// Rebuilds a stored line from S372. The column names must match those in the INSERT of
// ZapisInventury, or a value is lost between saving and loading.
RadekInventury radekZDotazu(const db::Query& q)
{
    RadekInventury r;
    r.Sklad = q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
    r.Cislo = text(q, "CISLO");
    r.Nazev = text(q, "NAZEV");
    r.Popis = text(q, "POPIS");
    r.MJ = text(q, "MJ");
    r.SK = text(q, "SK");
    r.PCena = castka(q, "PCENA");
    r.PCenaD = castka(q, "PCENAD");
    r.Stav = castka(q, "STAV");
    // A null leaves the time unset. ZapisInventury writes null for a line whose count was not
    // entered, so that state survives saving and loading.
    if (!q.FieldByName(QStringLiteral("DATUMZMENY")).isNull())
        r.DatumZmeny = q.FieldByName(QStringLiteral("DATUMZMENY")).AsDateTime();
    r.SazbaDPH = castka(q, "SAZBADPH");
    r.NPrijem = castka(q, "NPRIJEM");
    r.NVydej = castka(q, "NVYDEJ");
    r.Zust = castka(q, "ZUST");
    r.KZust = castka(q, "KZUST");
    r.PNZust = castka(q, "PNZUST");
    r.ZustSkut = castka(q, "ZUSTSKUT");
    r.PoslPrumC = castka(q, "POSLPRUMC");
    r.Cena = castka(q, "CENA");
    r.Mnoz = castka(q, "MNOZ");
    r.Kc = castka(q, "KC");
    r.PorizNak = castka(q, "PORIZNAK");
    return r;
}

// The largest count a line takes: NUMERIC(18,4) holds far more, but no
// warehouse counts a billion of anything; a bigger number is a typing error.
const Currency kMaxMnozstvi = Currency::fromInt(1000000000);

}   // namespace inventura_p

using namespace inventura_p;

QString ZpravaOtevrene(int sklad)
{
    return QStringLiteral("Na skladě %1 již je inventurní seznam otevřený !").arg(sklad);
}

// Tells whether the warehouse has no open full inventory other than krome. Closed inventories and
// those of marked cards (OZNKARTY 'A') do not occupy it, and a null mark counts as 'N'. With
// inventory 15 open, the answer is true for krome 15 and false for krome 0.
bool SkladVolny(db::Transaction& tr, int sklad, int64_t krome)
{
    db::Query q(tr, QStringLiteral("SELECT COUNT(*) AS POCET FROM S371 WHERE (SKLAD = :SKLAD) AND (DATUMUZAV IS NULL)"
                                   " AND (COALESCE(OZNKARTY, 'N') <> 'A') AND (CISLOINV <> :KROME)"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("KROME")).setInteger(krome);
    q.ExecQuery();
    return q.field(0).AsInteger() == 0;
}

// The third rate belongs to type "8", not "3". An empty or unknown type gives zero.
Currency SazbaTypu(const QString& typD, const SazbyInventury& s)
{
    const QString t = typD.trimmed();
    if (t == u"1") return s.dph1;
    if (t == u"2") return s.dph2;
    if (t == u"8") return s.dph3;
    return {};
}

// Takes the item number out of each marked key: "2++A100" gives "A100", and a key without "++" is
// taken whole. The split is at the first "++", so a later one stays part of the number. Blank
// numbers are dropped, and if nothing remains NaplnSeznam reads the whole warehouse.
QStringList CislaOznacenych(const QStringList& klice)
{
    QStringList c;
    for (const QString& k : klice) {
        const int i = k.indexOf(QLatin1String("++"));
        const QString cislo = (i >= 0 ? k.mid(i + 2) : k).trimmed();
        if (!cislo.isEmpty()) c << cislo;
    }
    return c;
}

// Merges the warehouse's cards into radky: a known number is refreshed in place, an unknown one is
// added. Lines whose card the query does not return stay untouched, so a caller wanting a fresh
// list must pass an empty vector.
VysledekSeznamu NaplnSeznam(db::Transaction& tr, int sklad, const QStringList& oznacene, bool nastZust,
                            const SazbyInventury& sazby, std::vector<RadekInventury>& radky,
                            const std::function<void(int, int)>& prubeh)
{
    VysledekSeznamu v;
    const QStringList cisla = CislaOznacenych(oznacene);
    // The left join keeps cards that have no item in S010; their SK and TYPD are then null.
    const QString zaklad = QStringLiteral(
        "SELECT A.SKLAD,A.CISLO,A.NAZEV,A.POPIS,A.MJ,B.SK,A.ZUSTSKUT,A.PCENA,A.PCENAD,"
        " A.NPRIJEM,A.NVYDEJ,A.ZUST,A.KZUST,A.PNZUST,A.CENA,A.POSLPRUMC,B.TYPD"
        " FROM S011 A LEFT JOIN S010 B ON (A.CISLO = B.CISLO) WHERE (A.SKLAD = :SKLAD)");
    int celkem = 0;
    if (cisla.isEmpty()) {
        db::Query p(tr, QStringLiteral("SELECT COUNT(*) AS POCET FROM S011 WHERE (SKLAD = :SKLAD)"));
        p.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        p.ExecQuery();
        celkem = p.field(0).AsInteger();
    } else {
        // Counts the numbers asked for, not the cards found, so progress may end below the total
        // when a marked card is not in this warehouse.
        celkem = int(cisla.size());
    }
    // Positions are kept and not pointers, because push_back may move the whole vector.
    QHash<QString, size_t> podleCisla;
    for (size_t i = 0; i < radky.size(); ++i) podleCisla.insert(radky[i].Cislo, i);
    int hotovo = 0;
    auto zpracuj = [&](db::Query& q) {
        // One per batch, or one for a whole warehouse.
        ++v.dotazu;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString cislo = text(q, "CISLO");
            RadekInventury* r = nullptr;
            if (auto it = podleCisla.constFind(cislo); it != podleCisla.cend()) {
                r = &radky[*it];
                // A count already entered survives the refresh. One not yet entered follows the
                // card's ZUSTSKUT, but only when nastZust asks for it.
                if (!r->zadano() && nastZust) r->Stav = castka(q, "ZUSTSKUT");
            } else {
                radky.push_back({});
                podleCisla.insert(cislo, radky.size() - 1);
                r = &radky.back();
                r->Cislo = cislo;
                // The prefilled count gets no DatumZmeny, so it is not passed off as entered;
                // MaNepotvrzene looks for such lines.
                r->Stav = nastZust ? castka(q, "ZUSTSKUT") : Currency();
            }
            // Prices and stock come from the card again even where the count was entered, so
            // differences are measured against the stock as now read.
            zKarty(q, *r, sazby);
            // One card with a nonzero receipt or issue is enough, and nothing in this run lowers
            // the flag again.
            if (r->NVydej != Currency() || r->NPrijem != Currency()) v.nezauctovane = true;
            if (prubeh) prubeh(++hotovo, celkem);
        }
    };
    if (cisla.isEmpty()) {
        db::Query q(tr, zaklad + QStringLiteral(" ORDER BY A.CISLO"));
        q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        zpracuj(q);
    } else {
        // With 2300 numbers the batches start at 0, 1000 and 2000 and hold 1000, 1000 and 300.
        for (qsizetype od = 0; od < cisla.size(); od += kDavka) {
            const qsizetype n = std::min<qsizetype>(kDavka, cisla.size() - od);
            QStringList mista;
            // Placeholder names C0, C1 and so on go into the statement and the numbers are bound
            // below, so a quote in a number cannot break the SQL.
            for (qsizetype i = 0; i < n; ++i) mista << QStringLiteral(":C%1").arg(i);
            db::Query q(tr, zaklad + QStringLiteral(" AND (A.CISLO IN (") + mista.join(QLatin1Char(','))
                                + QStringLiteral(")) ORDER BY A.CISLO"));
            q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
            for (qsizetype i = 0; i < n; ++i) q.ParamByName(QStringLiteral("C%1").arg(i)).setString(cisla[od + i]);
            zpracuj(q);
        }
    }
    // Each batch is ordered only in itself and new lines follow the old ones, so the whole needs
    // sorting. The positions in podleCisla no longer hold after this.
    seradPodleCisla(radky);
    return v;
}

// Looks at issues alone, while the flag set by NaplnSeznam also reacts to receipts. A card with a
// null NVydej is not counted.
int PocetNezauctovanych(db::Transaction& tr, int sklad)
{
    db::Query q(tr, QStringLiteral("select count(*) as Pocet from S011 where Sklad = :Sklad and NVydej <> 0"));
    q.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
    q.ExecQuery();
    return q.field(0).AsInteger();
}

QString ZpravaUzavrenoJinde(int64_t cisloInv)
{
    return QStringLiteral("Inventuru č.%1 mezitím uzavřel jiný uživatel !").arg(cisloInv);
}

// Stores the inventory by deleting its head and lines and inserting them again, all in t.rok. An
// exception can come after the deletes, so the caller must roll back then. The head passed in is
// changed as well: a new one gets its number, and its closing time is cleared.
void ZapisInventury(TTransakceKnihy& t, HlavaInventury& h, const std::vector<RadekInventury>& radky, bool nova,
                    int cu, const QDateTime& ted)
{
    db::Transaction& tr = t.rok;
    // Tested before a number is drawn, so a refused inventory does not use one up. A new inventory
    // has no number yet and excludes 0; an inventory of marked cards skips the test.
    if (!h.OznKarty && !SkladVolny(tr, h.Sklad, nova ? 0 : h.CisloInv))
        throw TOdmitnutiUkonu(ZpravaOtevrene(h.Sklad));
    if (nova) {
        db::Query c(tr);
        const int64_t n = DalsiNepouziteCislo(QStringLiteral("IS"), 1, c, QStringLiteral("S371"), QStringLiteral("CISLOINV"));
        // A result of zero or less is taken to mean that no number series is set up.
        if (n <= 0)
            throw TChybaKnihy(QStringLiteral("Není nastavena číselná řada inventur !"),
                              QStringLiteral("Není nastavena číselná řada inventur !"));
        h.CisloInv = n;
    }
    // What is stored here is an open inventory: the INSERT below does not name DATUMUZAV at all.
    h.DatumUzav = {};
    // Only an open inventory is written over: one that another workstation
    // closed since this one read it would be opened again by the new head and
    // then closed a second time.
    db::Query hlava(tr, QStringLiteral("DELETE FROM S371 WHERE CISLOINV = :CISLOINV AND DATUMUZAV IS NULL"));
    hlava.ParamByName(QStringLiteral("CISLOINV")).setInteger(h.CisloInv);
    try {
        hlava.ExecQuery();
    } catch (const db::DbError& e) {
        // A lock on the head means another transaction is changing it right now, which is reported
        // like a finished closing. Other database errors pass on unchanged.
        if (e.isLockConflict()) throw TZmenaJinde(ZpravaUzavrenoJinde(h.CisloInv), false);
        throw;
    }
    // No deleted row has two meanings. If the head can still be read, it is closed and the save is
    // refused; if it is gone altogether, the save goes on and inserts it under the same number.
    if (!nova && hlava.RowsAffected() == 0 && NactiHlavu(tr, h.CisloInv).CisloInv != 0)
        throw TZmenaJinde(ZpravaUzavrenoJinde(h.CisloInv), false);
    // Runs only after the head was accepted, so the refusals above come before any line is
    // deleted.
    db::Query d(tr, QStringLiteral("DELETE FROM S372 WHERE CISLOINV = :CISLOINV"));
    d.ParamByName(QStringLiteral("CISLOINV")).setInteger(h.CisloInv);
    d.ExecQuery();
    db::Query hl(tr, QStringLiteral(
        "INSERT INTO S371 (CISLOINV,DATUM,SKLAD,NAZEVSKLADU,DATUMZMENY,OznKarty,SeznamKaret,CU,"
        " VYCHKC,VYCHPKC,VYCHPKCD,PREBKC,PREBPKC,PREBPKCD,UBYTKC,UBYTPKC,UBYTPKCD,"
        " ROZDKC,ROZDPKC,ROZDPKCD,VYSLKC,VYSLPKC,VYSLPKCD,DP31,DP71,DOKLAD31,DOKLAD71)"
        " VALUES (:CISLOINV,:DATUM,:SKLAD,:NAZEVSKLADU,:DATUMZMENY,:OZNKARTY,:SEZNAMKARET,:CU,"
        " :VYCHKC,:VYCHPKC,:VYCHPKCD,:PREBKC,:PREBPKC,:PREBPKCD,:UBYTKC,:UBYTPKC,:UBYTPKCD,"
        " :ROZDKC,:ROZDPKC,:ROZDPKCD,:VYSLKC,:VYSLPKC,:VYSLPKCD,:DP31,:DP71,:DOKLAD31,:DOKLAD71)"));
    // Shortens the binding below; the reference matters, as the value must be set on the query's
    // own parameter.
    auto P = [&hl](const char* n) -> db::Param& { return hl.ParamByName(QLatin1String(n)); };
    P("CISLOINV").setInteger(h.CisloInv);
    if (h.Datum.isValid()) P("DATUM").setDate(h.Datum);
    else P("DATUM").setNull();
    P("SKLAD").setInteger(h.Sklad);
    P("NAZEVSKLADU").setString(h.NazevSkladu.left(30));
    P("DATUMZMENY").setDateTime(ted);
    P("OZNKARTY").setString(h.OznKarty ? QStringLiteral("A") : QStringLiteral("N"));
    // One key per line of text; NactiHlavu splits it at the same character. A full inventory
    // stores null.
    if (h.OznKarty) P("SEZNAMKARET").setString(h.SeznamKaret.join(QLatin1Char('\n')));
    else P("SEZNAMKARET").setNull();
    P("CU").setInteger(cu);
    const SouctyInventury& s = h.soucty;
    P("VYCHKC").setCurrency(s.VYCHKC);
    P("VYCHPKC").setCurrency(s.VYCHPKC);
    P("VYCHPKCD").setCurrency(s.VYCHPKCD);
    P("PREBKC").setCurrency(s.PREBKC);
    P("PREBPKC").setCurrency(s.PREBPKC);
    P("PREBPKCD").setCurrency(s.PREBPKCD);
    P("UBYTKC").setCurrency(s.UBYTKC);
    P("UBYTPKC").setCurrency(s.UBYTPKC);
    P("UBYTPKCD").setCurrency(s.UBYTPKCD);
    P("ROZDKC").setCurrency(s.ROZDKC);
    P("ROZDPKC").setCurrency(s.ROZDPKC);
    P("ROZDPKCD").setCurrency(s.ROZDPKCD);
    P("VYSLKC").setCurrency(s.VYSLKC);
    P("VYSLPKC").setCurrency(s.VYSLPKC);
    P("VYSLPKCD").setCurrency(s.VYSLPKCD);
    // the movement types and documents of a closing cancelled earlier stay
    P("DP31").setString(h.Dp31);
    P("DP71").setString(h.Dp71);
    P("DOKLAD31").setInteger(h.Doklad31);
    P("DOKLAD71").setInteger(h.Doklad71);
    try {
        hl.ExecQuery();
    } catch (const db::DbError& e) {
        // Another workstation may have opened an inventory after the SkladVolny test, unseen by
        // this transaction. The broken key then gives the same message as that test. For marked
        // cards the error passes on as it is.
        if (!h.OznKarty && duplicita(e)) throw TOdmitnutiUkonu(ZpravaOtevrene(h.Sklad));
        throw;
    }
    // One statement serves all lines. Each parameter is set anew in every round, because a skipped
    // one would carry over the previous line's value.
    db::Query r(tr, QStringLiteral(
        "INSERT INTO S372 (CISLOINV,SKLAD,CISLO,NAZEV,POPIS,MJ,SK,PCENA,PCENAD,STAV,DATUMZMENY,SAZBADPH,NPRIJEM,"
        "NVYDEJ,ZUST,KZUST,PNZUST,ZUSTSKUT,POSLPRUMC,CENA,MNOZ,KC,PORIZNAK)"
        " VALUES (:CISLOINV,:SKLAD,:CISLO,:NAZEV,:POPIS,:MJ,:SK,:PCENA,:PCENAD,:STAV,:DATUMZMENY,:SAZBADPH,:NPRIJEM,"
        ":NVYDEJ,:ZUST,:KZUST,:PNZUST,:ZUSTSKUT,:POSLPRUMC,:CENA,:MNOZ,:KC,:PORIZNAK)"));
    auto R = [&r](const char* n) -> db::Param& { return r.ParamByName(QLatin1String(n)); };
    for (const RadekInventury& x : radky) {
        R("CISLOINV").setInteger(h.CisloInv);
        R("SKLAD").setInteger(x.Sklad);
        R("CISLO").setString(x.Cislo);
        R("NAZEV").setString(x.Nazev);
        R("POPIS").setString(x.Popis);
        R("MJ").setString(x.MJ);
        R("SK").setString(x.SK);
        R("PCENA").setCurrency(x.PCena);
        R("PCENAD").setCurrency(x.PCenaD);
        R("STAV").setCurrency(x.Stav);
        // The time is stored only with an entered count, so a prefilled count is still unconfirmed
        // after reloading.
        if (x.zadano()) R("DATUMZMENY").setDateTime(x.DatumZmeny);
        else R("DATUMZMENY").setNull();
        R("SAZBADPH").setCurrency(x.SazbaDPH);
        R("NPRIJEM").setCurrency(x.NPrijem);
        R("NVYDEJ").setCurrency(x.NVydej);
        R("ZUST").setCurrency(x.Zust);
        R("KZUST").setCurrency(x.KZust);
        R("PNZUST").setCurrency(x.PNZust);
        R("ZUSTSKUT").setCurrency(x.ZustSkut);
        R("POSLPRUMC").setCurrency(x.PoslPrumC);
        R("CENA").setCurrency(x.Cena);
        R("MNOZ").setCurrency(x.Mnoz);
        R("KC").setCurrency(x.Kc);
        R("PORIZNAK").setCurrency(x.PorizNak);
        r.ExecQuery();
    }
}

// Cancels an open inventory without deleting it: the head gets a closing time and a mark in its
// name. The closing time also frees the warehouse, since SkladVolny looks for heads without one.
void StornoInventury(TTransakceKnihy& t, int64_t cisloInv)
{
    const HlavaInventury h = NactiHlavu(t.rok, cisloInv);
    if (h.CisloInv == 0) throw TOdmitnutiUkonu(QStringLiteral("Inventura č.%1 neexistuje !").arg(cisloInv));
    // Cancelled and closed inventories both have a closing time; the prefix in the name is what
    // tells them apart, so its text must match the one written below.
    if (h.DatumUzav.isValid())
        throw TOdmitnutiUkonu(h.NazevSkladu.startsWith(QLatin1String("*STORNO*"))
                                  ? QStringLiteral("Inventura č.%1 již byla stornována - nelze zrušit !").arg(cisloInv)
                                  : QStringLiteral("Inventura č.%1 je již uzavřena - nelze zrušit !").arg(cisloInv));
    db::Query q(t.rok, QStringLiteral("UPDATE S371 SET NAZEVSKLADU = :NAZEVSKLADU, DATUMUZAV = CURRENT_TIMESTAMP"
                                      " WHERE (CISLOINV = :CISLOINV)"));
    // The prefix takes 9 characters, leaving 21 of the warehouse name within the 30 kept.
    q.ParamByName(QStringLiteral("NAZEVSKLADU")).setString((QStringLiteral("*STORNO* ") + h.NazevSkladu).left(30));
    q.ParamByName(QStringLiteral("CISLOINV")).setInteger(cisloInv);
    q.ExecQuery();
}

// Finds lines with a positive count that nobody entered, such as those prefilled from the card. An
// unentered zero does not count.
bool MaNepotvrzene(const std::vector<RadekInventury>& radky)
{
    return std::any_of(radky.begin(), radky.end(),
                       [](const RadekInventury& r) { return r.Stav > Currency() && !r.zadano(); });
}

// Values each line's count against its stock and rebuilds the totals from nothing. With stock 10,
// count 8, sale price 15 and no other lines, the difference is -2, UBYTPKC is 30, VYCHPKC 150 and
// VYSLPKC 120. The lines change too: Mnoz, Cena, Kc and PorizNak receive the results.
void VypocetRozdilu(std::vector<RadekInventury>& radky, SouctyInventury& s, bool vynulovat,
                    const QDateTime& zacatekRoku)
{
    const Currency nula;
    s = {};
    for (RadekInventury& r : radky) {
        // A count that was not entered becomes zero and gets the start of the year as its time. A
        // zero count is left unstamped, yet it still gives a shortage of the whole stock below.
        if (vynulovat && r.Stav != nula && !r.zadano()) {
            r.Stav = nula;
            r.DatumZmeny = zacatekRoku;
        }
        // The book value includes the acquisition costs; the two lines below value the same stock
        // at sale prices.
        s.VYCHKC += r.KZust + r.PNZust;
        s.VYCHPKC += r.PCena * r.Zust;
        s.VYCHPKCD += r.PCenaD * r.Zust;
        const Currency d = r.Stav - r.Zust;
        // The unit price shown: the average with the acquisition costs, else the card's prices.
        Currency u = doklad::PrumernaCena({r.Zust, r.KZust + r.PNZust, {}, {}}, rounding::HalfAway).value_or(nula);
        // The card's Cena is tried first and PoslPrumC last, each only while the price is not
        // above zero. If none is, u stays as it is and the line is valued with that.
        if (!(u > nula)) u = r.Cena;
        if (!(u > nula)) u = r.PoslPrumC;
        // The difference valued as the stock's writer values it: a surplus at the
        // average, a shortage at the average, the whole stock at its book value.
        const doklad::OcenenyPohyb rozdil = doklad::RozdilInventury({r.Zust, r.KZust, r.PNZust, {}}, d, u);
        const Currency k = rozdil.kc, p = rozdil.porizNak;
        if (d > nula) {
            s.PREBKC += k + p;
            s.PREBPKC += Zaokrouhli(-2, r.PCena * d);
            s.PREBPKCD += Zaokrouhli(-2, r.PCenaD * d);
        } else if (d < nula) {
            // The difference is negative here, so subtracting makes the shortage totals grow as
            // positive amounts. Each line is rounded before it is added, as for surpluses.
            s.UBYTKC -= k + p;
            s.UBYTPKC -= Zaokrouhli(-2, r.PCena * d);
            s.UBYTPKCD -= Zaokrouhli(-2, r.PCenaD * d);
        }
        // Stored with its sign: a surplus is positive, a shortage negative.
        r.Mnoz = d;
        r.Cena = u;
        r.Kc = k;
        r.PorizNak = p;
    }
    // Derived after the loop from finished sums: net difference is surplus less shortage, and the
    // result is the starting value plus that difference.
    s.ROZDKC = s.PREBKC - s.UBYTKC;
    s.ROZDPKC = s.PREBPKC - s.UBYTPKC;
    s.ROZDPKCD = s.PREBPKCD - s.UBYTPKCD;
    s.VYSLKC = s.VYCHKC + s.PREBKC - s.UBYTKC;
    s.VYSLPKC = s.VYCHPKC + s.PREBPKC - s.UBYTPKC;
    s.VYSLPKCD = s.VYCHPKCD + s.PREBPKCD - s.UBYTPKCD;
}

// Makes one line of number, description and count per item, the layout NactiStavyZDat reads back.
QStringList RadkyExportu(const std::vector<RadekInventury>& radky)
{
    // Pointers are sorted and not the lines, so the caller's own order stays.
    std::vector<const RadekInventury*> poradi;
    for (const RadekInventury& r : radky) poradi.push_back(&r);
    std::stable_sort(poradi.begin(), poradi.end(),
                     [](const RadekInventury* a, const RadekInventury* b) { return a->Cislo < b->Cislo; });
    QStringList v;
    for (const RadekInventury* r : poradi) {
        // a "|" in the description would move the count into a fourth field
        QString popis = OdstranDiakritiku(r->Popis);
        popis.remove(QLatin1Char('|'));
        v << r->Cislo + QLatin1Char('|') + popis + QLatin1Char('|') + r->Stav.toString(3);
    }
    return v;
}

// Puts the time into the name before its first dot: "stavy.txt" becomes "stavy_", fourteen digits
// and ".txt", and "a.b.txt" gets them after "a". A name without a dot gets them at its end.
QString CestaZalohy(const QString& zalSlozka, const QString& soubor, const QDateTime& cas)
{
    const QString jmeno = QFileInfo(soubor).fileName();
    const QString razitko = QLatin1Char('_') + cas.toString(QStringLiteral("yyyyMMddHHmmss"));
    const int tecka = jmeno.indexOf(QLatin1Char('.'));
    const QString nove = tecka < 0 ? jmeno + razitko : jmeno.left(tecka) + razitko + jmeno.mid(tecka);
    return QDir(zalSlozka).filePath(nove);
}

// Writes the count file and, if there are any codes, ean.txt beside it. An existing count file is
// backed up first, and a failed backup ends the export with the old file still in place.
VysledekExportu ZapisExport(const QString& soubor, const QString& zalSlozka, const QStringList& radky,
                            const QStringList& kody, const QDateTime& cas)
{
    VysledekExportu v;
    const QFileInfo fi(soubor);
    if (!fi.absoluteDir().exists()) {
        v.chyba = QStringLiteral("Složka \"%1\" neexistuje !").arg(QDir::toNativeSeparators(fi.absolutePath()));
        return v;
    }
    if (fi.exists()) {
        const QString zaloha = CestaZalohy(zalSlozka, soubor, cas);
        QFile puvodni(soubor);
        if (!QDir(zalSlozka).exists() || !puvodni.open(QIODevice::ReadOnly)) {
            v.chyba = QStringLiteral("Soubor \"%1\" nelze zálohovat do \"%2\" !")
                          .arg(QDir::toNativeSeparators(soubor), QDir::toNativeSeparators(zalSlozka));
            return v;
        }
        QString chyba;
        if (!safefile::writeReplace(puvodni.readAll(), zaloha, &chyba)) {
            v.chyba = chyba;
            return v;
        }
        // Set once the backup exists, so a later error can come back together with its path.
        v.zaloha = zaloha;
    }
    auto spoj = [](const QStringList& l) {
        QString t;
        // The last line gets its end too, as NactiStavyZDat refuses a text whose last line is not
        // ended. An empty list gives an empty file.
        for (const QString& r : l) t += r + QStringLiteral("\r\n");
        return codepage::encode(t, QByteArrayLiteral("CP1250"));
    };
    QString chyba;
    if (!safefile::writeReplace(spoj(radky), soubor, &chyba)) {
        v.chyba = chyba;
        return v;
    }
    // By now the count file is written, so an error here concerns ean.txt alone. With no codes an
    // older ean.txt stays as it was, and it is replaced without a backup.
    if (!kody.isEmpty() && !safefile::writeReplace(spoj(kody), fi.absoluteDir().filePath(QStringLiteral("ean.txt")), &chyba))
        v.chyba = chyba;
    return v;
}

// Lists number and bar code for items that have one, in the order of RadkyExportu. Only the first
// row found for an item is used; a code of blanks counts as none.
QStringList KodyPolozek(db::Transaction& tr, const std::vector<RadekInventury>& radky)
{
    QStringList v;
    db::Query q(tr, QStringLiteral("select CarKod from S010 where (Cislo = :Cislo) and (CarKod is not null)"));
    std::vector<const RadekInventury*> poradi;
    for (const RadekInventury& r : radky) poradi.push_back(&r);
    std::stable_sort(poradi.begin(), poradi.end(),
                     [](const RadekInventury* a, const RadekInventury* b) { return a->Cislo < b->Cislo; });
    for (const RadekInventury* r : poradi) {
        q.ParamByName(QStringLiteral("Cislo")).setString(r->Cislo);
        q.ExecQuery();
        const QString kod = q.Eof() ? QString() : q.field(0).AsString().trimmed();
        // The query runs again for the next item and may still have unread rows.
        q.Close();
        if (!kod.isEmpty()) v << r->Cislo + QLatin1Char('|') + kod;
    }
    return v;
}

// Checks the file and hands its content to NactiStavyZDat. On every error here the lines stay
// unchanged.
VysledekNacteni NactiStavy(const QString& soubor, std::vector<RadekInventury>& radky, const QDateTime& ted)
{
    VysledekNacteni v;
    QFile f(soubor);
    if (!f.exists()) {
        v.chyba = QStringLiteral("Soubor \"%1\" neexistuje !").arg(QDir::toNativeSeparators(soubor));
        return v;
    }
    // Tested before reading, so a large file picked by mistake is not loaded into memory.
    if (f.size() > kMaxSouborStavu) {
        v.chyba = QStringLiteral("Soubor \"%1\" není soubor stavů inventury (je příliš velký) !")
                      .arg(QDir::toNativeSeparators(soubor));
        return v;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        v.chyba = QStringLiteral("Soubor \"%1\" nelze otevřít: %2").arg(QDir::toNativeSeparators(soubor), f.errorString());
        return v;
    }
    return NactiStavyZDat(f.readAll(), radky, ted);
}

// Takes over counts from the terminal's text. Faults of the whole file are found before any line
// changes and refuse it completely; after that, a single unusable line is skipped and the rest
// goes on. The result's pocet is the number of file lines taken, so an item listed twice adds two.
VysledekNacteni NactiStavyZDat(const QByteArray& data, std::vector<RadekInventury>& radky, const QDateTime& ted)
{
    VysledekNacteni v;
    if (data.size() > kMaxSouborStavu) {
        v.chyba = QStringLiteral("Soubor není soubor stavů inventury (je příliš velký) !");
        return v;
    }
    // UTF-16 (with or without its mark) carries zero bytes no CP1250 text has
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF") || data.contains('\0')) {
        v.chyba = QStringLiteral("Soubor není soubor stavů inventury (je v kódování UTF-16) !");
        return v;
    }
    const QString text = codepage::decode(data, QByteArrayLiteral("CP1250"));
    // The terminal ends every line; a last line without its end was cut off
    // in the transfer ("B200|Matka|4" of 40) and its count cannot be trusted.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) {
        // Without any line end lastIndexOf gives -1, so the cut starts at 0 and the whole text is
        // the last line.
        QString posledni = text.mid(text.lastIndexOf(QLatin1Char('\n')) + 1);
        if (posledni.endsWith(QLatin1Char('\r'))) posledni.chop(1);
        v.chyba = QStringLiteral("Soubor stavů inventury je neúplný: poslední řádek \"%1\" není ukončen."
                                 "\rStavy nebyly načteny !")
                      .arg(posledni.left(100));
        return v;
    }
    QHash<QString, size_t> podleCisla;
    for (size_t i = 0; i < radky.size(); ++i) podleCisla.insert(radky[i].Cislo, i);
    // The split leaves an empty piece after the final line end; having no separator, it is skipped
    // below.
    for (QString radek : text.split(QLatin1Char('\n'))) {
        if (radek.endsWith(QLatin1Char('\r'))) radek.chop(1);
        const int p1 = radek.indexOf(QLatin1Char('|'));
        if (p1 < 0) continue;
        // The count is everything after the second separator. A third one would end up in it and
        // make CtiMnozstvi refuse the line.
        const int p2 = radek.indexOf(QLatin1Char('|'), p1 + 1);
        if (p2 < 0) continue;   // one separator: no count
        const QString cislo = radek.left(p1);
        if (cislo.isEmpty()) continue;
        const std::optional<Currency> mnoz = CtiMnozstvi(radek.mid(p2 + 1));
        if (!mnoz) continue;
        // The number must match exactly, case and blanks included. An item not in the inventory is
        // passed over, not added.
        const auto it = podleCisla.constFind(cislo);
        if (it == podleCisla.cend()) continue;
        RadekInventury& r = radky[*it];
        // The count replaces the earlier one, so for an item listed twice the later line wins.
        // NaplnStavZDokladu adds instead.
        r.Stav = *mnoz;
        r.DatumZmeny = ted;
        ++v.pocet;
    }
    return v;
}

// Counts rows of S022 and not documents: a single document with five matching rows gives 5.
int PocetDokladuInventury(db::Transaction& tr, int64_t cisloInv)
{
    db::Query q(tr, QStringLiteral("select count(*) as Pocet from S022 B join S021 A on A.Doklad = B.Doklad"
                                   " where (B.TypDP = 'IN') and (B.BS = 'N') and (A.Faktura = :CisloInv)"));
    q.ParamByName(QStringLiteral("CisloInv")).setInteger(cisloInv);
    q.ExecQuery();
    return q.field(0).AsInteger();
}

// Builds the counts from the inventory's documents, adding up rows of the same item: 3 on one and
// 4 on another give 7. Counts held before are discarded, even typed ones.
void NaplnStavZDokladu(db::Transaction& tr, int64_t cisloInv, std::vector<RadekInventury>& radky,
                       const QDateTime& ted)
{
    // Cleared first because the loop below adds. An item on no document ends with zero and no
    // time.
    for (RadekInventury& r : radky) {
        r.Stav = {};
        r.DatumZmeny = {};
    }
    // Upper case on both sides, so "a100" on a document finds the line "A100".
    QHash<QString, size_t> podleCisla;
    for (size_t i = 0; i < radky.size(); ++i) podleCisla.insert(radky[i].Cislo.toUpper(), i);
    // The left join keeps items with no card in that warehouse; their stock amounts are null and
    // read as zero.
    db::Query q(tr, QStringLiteral(
        "select B.Sklad, B.Cislo, B.Nazev, B.Popis, B.MJ, B.Sk, B.Mnoz as Stav, B.Cena, B.PCena, B.PCenaD, B.SazbaDPH,"
        " D.Zust, D.KZust, D.PNZust, D.ZustSkut, D.NPrijem, D.NVydej, D.PoslPrumC"
        " from S022 B join S021 A on A.Doklad = B.Doklad"
        " left join S011 D on D.Cislo = B.Cislo and D.Sklad = B.Sklad"
        " where (B.TypDP = 'IN') and (B.BS = 'N') and (A.Faktura = :CisloInv)"));
    q.ParamByName(QStringLiteral("CisloInv")).setInteger(cisloInv);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString cislo = text(q, "CISLO");
        const Currency mnoz = castka(q, "STAV");
        if (auto it = podleCisla.constFind(cislo.toUpper()); it != podleCisla.cend()) {
            RadekInventury& r = radky[*it];
            r.Stav += mnoz;
            r.DatumZmeny = ted;
            continue;
        }
        // An item missing from the list is added with the document's prices and the card's stock.
        RadekInventury r;
        r.Sklad = q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
        r.Cislo = cislo;
        r.Nazev = text(q, "NAZEV");
        r.Popis = text(q, "POPIS");
        r.MJ = text(q, "MJ");
        r.SK = text(q, "SK");
        r.Stav = mnoz;
        r.Cena = castka(q, "CENA");
        r.PCena = castka(q, "PCENA");
        r.PCenaD = castka(q, "PCENAD");
        r.SazbaDPH = castka(q, "SAZBADPH");
        r.Zust = castka(q, "ZUST");
        r.KZust = castka(q, "KZUST");
        r.PNZust = castka(q, "PNZUST");
        r.ZustSkut = castka(q, "ZUSTSKUT");
        r.NPrijem = castka(q, "NPRIJEM");
        r.NVydej = castka(q, "NVYDEJ");
        r.PoslPrumC = castka(q, "POSLPRUMC");
        r.DatumZmeny = ted;
        radky.push_back(r);
        // Indexed at once, so the next row of the same item adds to this line and makes no second
        // one. New lines stay at the end, unsorted.
        podleCisla.insert(cislo.toUpper(), radky.size() - 1);
    }
}

// An unknown inventory and one without lines both give an empty vector; NactiHlavu tells them
// apart.
std::vector<RadekInventury> NactiRadky(db::Transaction& tr, int64_t cisloInv)
{
    std::vector<RadekInventury> v;
    db::Query q(tr, QStringLiteral("SELECT * FROM S372 WHERE CISLOINV = :CISLOINV ORDER BY CISLO"));
    q.ParamByName(QStringLiteral("CISLOINV")).setInteger(cisloInv);
    for (q.ExecQuery(); !q.Eof(); q.Next()) v.push_back(radekZDotazu(q));
    return v;
}

// Reads a head with its totals. CisloInv is filled in only when a row was found, and callers test
// it for 0 to see that there is none.
HlavaInventury NactiHlavu(db::Transaction& tr, int64_t cisloInv)
{
    HlavaInventury h;
    db::Query q(tr, QStringLiteral("SELECT * FROM S371 WHERE CISLOINV = :CISLOINV"));
    q.ParamByName(QStringLiteral("CISLOINV")).setInteger(cisloInv);
    q.ExecQuery();
    if (q.Eof()) return h;
    h.CisloInv = cisloInv;
    if (!q.FieldByName(QStringLiteral("DATUM")).isNull()) h.Datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
    h.Sklad = q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
    h.NazevSkladu = text(q, "NAZEVSKLADU");
    h.OznKarty = text(q, "OZNKARTY") == u"A";
    const QString seznam = text(q, "SEZNAMKARET");
    if (!seznam.isEmpty()) h.SeznamKaret = seznam.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // An unset time means the inventory is open; StornoInventury relies on it.
    if (!q.FieldByName(QStringLiteral("DATUMUZAV")).isNull())
        h.DatumUzav = q.FieldByName(QStringLiteral("DATUMUZAV")).AsDateTime();
    SouctyInventury& s = h.soucty;
    s.VYCHKC = castka(q, "VYCHKC");
    s.VYCHPKC = castka(q, "VYCHPKC");
    s.VYCHPKCD = castka(q, "VYCHPKCD");
    s.PREBKC = castka(q, "PREBKC");
    s.PREBPKC = castka(q, "PREBPKC");
    s.PREBPKCD = castka(q, "PREBPKCD");
    s.UBYTKC = castka(q, "UBYTKC");
    s.UBYTPKC = castka(q, "UBYTPKC");
    s.UBYTPKCD = castka(q, "UBYTPKCD");
    s.ROZDKC = castka(q, "ROZDKC");
    s.ROZDPKC = castka(q, "ROZDPKC");
    s.ROZDPKCD = castka(q, "ROZDPKCD");
    s.VYSLKC = castka(q, "VYSLKC");
    s.VYSLPKC = castka(q, "VYSLPKC");
    s.VYSLPKCD = castka(q, "VYSLPKCD");
    h.Dp31 = text(q, "DP31");
    h.Dp71 = text(q, "DP71");
    // A null document number reads as 0.
    h.Doklad31 = q.FieldByName(QStringLiteral("DOKLAD31")).isNull() ? 0 : q.FieldByName(QStringLiteral("DOKLAD31")).AsInt64();
    h.Doklad71 = q.FieldByName(QStringLiteral("DOKLAD71")).isNull() ? 0 : q.FieldByName(QStringLiteral("DOKLAD71")).AsInt64();
    return h;
}

// Reads a typed or transferred count, with a comma or a point: "12,5" gives 12.5. Anything that is
// not a plain number from zero to a billion gives no value, so callers can tell a refused text
// from a count of zero.
std::optional<Currency> CtiMnozstvi(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // the digits of a count: a sign, at most ten whole digits, a point, four decimals
    int cislic = 0;
    // Signs, points and blanks, the no-break one included, pass here without a check of their
    // place; Currency::parse decides about that. A letter ends it, so "1e5" is refused.
    for (QChar c : t) {
        if (c.isDigit()) ++cislic;
        else if (c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('+') && c != QLatin1Char(' ')
                 && c != QChar(0x00A0))
            return std::nullopt;
    }
    // The limit covers the digits before and after the point together: 16 pass, 17 do not.
    if (cislic == 0 || cislic > 16) return std::nullopt;
    const std::optional<Currency> c = Currency::parse(t);
    if (!c) return std::nullopt;
    // nobody counts less than nothing, nor a billion of anything
    if (*c > kMaxMnozstvi || *c < Currency()) return std::nullopt;
    return c;
}

namespace inventura_p {
// A read-only transaction for the length of one call. The destructor ends it also when a query
// throws, and a rollback loses nothing because nothing was written. Declare it before the queries
// that use it, so that they are destroyed first.
struct Cteni {
    db::Transaction tr;
    Cteni() : tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly) { tr.start(); }
    ~Cteni()
    {
        if (tr.active()) tr.rollback();
    }
};
}   // namespace inventura_p

// Sees what others have committed so far, so the answer can be outdated by the time of saving.
// ZapisInventury therefore asks again in its own transaction.
bool SkladVolny(int sklad, int64_t krome)
{
    Cteni c;
    return SkladVolny(c.tr, sklad, krome);
}

// Passes no progress function, so the reading runs without reports.
VysledekSeznamu NaplnSeznam(int sklad, const QStringList& oznacene, bool nastZust, const SazbyInventury& sazby,
                            std::vector<RadekInventury>& radky)
{
    Cteni c;
    return NaplnSeznam(c.tr, sklad, oznacene, nastZust, sazby, radky);
}

std::vector<RadekInventury> NactiRadky(int64_t cisloInv)
{
    Cteni c;
    return NactiRadky(c.tr, cisloInv);
}

QStringList KodyPolozek(const std::vector<RadekInventury>& radky)
{
    Cteni c;
    return KodyPolozek(c.tr, radky);
}

int PocetDokladuInventury(int64_t cisloInv)
{
    Cteni c;
    return PocetDokladuInventury(c.tr, cisloInv);
}

// Read-only is enough, as the counts change just in radky; saving them is up to ZapisInventury.
void NaplnStavZDokladu(int64_t cisloInv, std::vector<RadekInventury>& radky, const QDateTime& ted)
{
    Cteni c;
    NaplnStavZDokladu(c.tr, cisloInv, radky, ted);
}

// No value means that no item has the code. If several share it, the first row returned is used,
// and the query sets no order.
std::optional<QString> PolozkaKodu(const QString& carKod)
{
    Cteni c;
    db::Query q(c.tr, QStringLiteral("select CISLO from S010 where CARKOD = :CARKOD"));
    q.ParamByName(QStringLiteral("CARKOD")).setString(carKod.trimmed());
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    return q.field(0).AsString().trimmed();
}

// No value means an unknown warehouse; an empty text means a known one without a name.
std::optional<QString> NazevSkladu(int sklad)
{
    Cteni c;
    db::Query q(c.tr, QStringLiteral("select NAZEV from SC04 where SKLAD = :SKLAD"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    return q.field(0).isNull() ? QString() : q.field(0).AsString().trimmed();
}

HlavaInventury NactiHlavuInventury(int64_t cisloInv)
{
    Cteni c;
    return NactiHlavu(c.tr, cisloInv);
}

int PocetNezauctovanychSkladu(int sklad)
{
    Cteni c;
    return PocetNezauctovanych(c.tr, sklad);
}

// Shows a likely next number without reserving it, since the transaction is rolled back.
// ZapisInventury draws its own, which may differ if someone saves in between.
int64_t NahledCislaInventury()
{
    Cteni c;
    db::Query q(c.tr);
    return DalsiCislo(QStringLiteral("IS"), 1, false, q);
}

// The order matters: SazbaTypu assigns these to types "1", "2" and "8".
SazbyInventury SazbyFirmy()
{
    return {Currency::fromDouble(TH002.DPH1), Currency::fromDouble(TH002.DPH2), Currency::fromDouble(TH002.DPH3)};
}

} // namespace stock::inventura
