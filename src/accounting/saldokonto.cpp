/*
 * Sums the rows of H054 by account and pairing symbol and works on from those sums. The list path
 * leads from a filter checked by ChybaFiltru through Vypocti to PorovnejFaktury, which completes
 * the same vector, then to Zauctovani for the marked rows and Vyrovnani for the remainder. Rozbor
 * and Inventura run grouping queries of their own and do not need the list. The reading functions
 * use the caller's transaction, start it when it is idle and leave it running. ObnovSaldo and
 * PocatecniStav open their own and hand the work to TProvadecUkonu as a lambda.
 */
#include "accounting/saldokonto.h"
#include <QUuid>
#include <algorithm>
#include <map>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/rezervace.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"

namespace saldokonto {

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// An empty text passes, so a caller that needs a value tests for emptiness itself, as ChybaFiltru
// does for the first account.
bool jenCislice(const QString& s)
{
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return true;
}

// The pairing symbol of the filter: a number, 0 when it is none.
int64_t cisloFaktury(const QString& s)
{
    // toLongLong converts the whole text or fails: "12a" gives 0 and not 12.
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Fills a short account number with zeros on the right: "311" becomes "311000" and "3111" becomes
// "311100". An empty text stays empty, and six or more characters pass unchanged.
QString naSest(QString u)
{
    u = u.trimmed();
    if (!u.isEmpty() && u.size() < 6) u = u.leftJustified(6, QLatin1Char('0'));
    return u;
}

}  // namespace

// The first failed test decides the message. An empty second account is accepted, because Vypocti
// then takes the first one for both ends of the range.
QString ChybaFiltru(const Filtr& f, int rok)
{
    for (const QString& u : {f.ucet1, f.ucet2})
        if (!jenCislice(u.trimmed()) || u.trimmed().size() > 6) return S("Chybně zadaný účet - účet tvoří číslice !");
    if (f.ucet1.trimmed().isEmpty()) return S("Není zadán saldokontní účet !");
    // A period is the year times 100 plus the month, so 202403 splits into 2024 and 3. Months up
    // to 90 are accepted, not just 12; KonecObdobi counts those above 12 as December.
    const int r = f.obdobi / 100, m = f.obdobi % 100;
    if (r != rok) return S("Chybně zadané období - rok musí být ") + QString::number(rok) + S(" !");
    if (m < 1) return S("Chybně zadané období - měsíc musí min. 1 !");
    if (m > 90) return S("Chybně zadané období - měsíc musí max. 90 !");
    // A symbol such as "AB1" passes the check below, and cisloFaktury later turns it into 0, so
    // the list then holds the rows with symbol 0.
    const QString fa = f.faktura.trimmed();
    // A pairing symbol has at most 18 digits (a 64-bit number).
    if (!fa.isEmpty() && jenCislice(fa) && fa.size() > 18) return S("Párovací symbol má nejvýše 18 číslic !");
    return {};
}

// Vypocti reads the columns by position, so a column put in the middle shifts its field numbers.
// Names from both invoice books are fetched side by side and Vypocti picks one. The balance is
// also split by side: MD 1000 and DAL 400 give ZUST 600, ZUSTMD 600 and ZUSTDAL 0, while the
// reverse gives -600, 0 and 600. `sFakturou` must be the same value that decides whether FAKTURA
// is set.
QString SqlVypoctu(bool sFakturou)
{
    // The firm of the pairing symbol comes from the invoice book of the account's group.
    QString sql = S(
        "SELECT H054.UCET, H054.FAKTURA, SUM(MD) AS MD, SUM(DAL) AS DAL, SUM(MD-DAL) AS ZUST, COUNT(*) AS POCET,"
        " MAX(HC01.NAZEVUCTU) AS NAZEVUCTU,"
        " CASE WHEN (SUM(MD-DAL)>0) THEN SUM(MD-DAL) ELSE 0 END AS ZUSTMD,"
        " CASE WHEN (SUM(DAL-MD)>0) THEN SUM(DAL-MD) ELSE 0 END AS ZUSTDAL,"
        " MAX(P.NAZEV) AS NAZEVP, MAX(V.NAZEV) AS NAZEVV"
        "  FROM H054 LEFT OUTER JOIN HC01 ON (HC01.UCET = H054.UCET)"
        "  LEFT JOIN H021 P ON (P.FAKTURA = H054.FAKTURA AND H054.FAKTURA > 0)"
        "  LEFT JOIN H023 V ON (V.FAKTURA = H054.FAKTURA AND H054.FAKTURA > 0)"
        " WHERE (H054.UCET >= :UCET1) AND (H054.UCET <= :UCET2) AND (H054.OBDOBI <= :OBDOBI)");
    if (sFakturou) sql += S(" AND (H054.FAKTURA = :FAKTURA)");
    sql += S(" GROUP BY H054.UCET, H054.FAKTURA");
    return sql;
}

// The filter is taken by value because its accounts are padded here; the caller's copy keeps the
// text as entered, which is why PorovnejFaktury pads it again.
std::vector<Radek> Vypocti(db::Transaction& t, Filtr f)
{
    f.ucet1 = naSest(f.ucet1);
    // Has to follow the padding of ucet1, whose result stands in for an empty last account: "311"
    // alone gives the range 311000 to 311000, one account and not the whole group.
    f.ucet2 = f.ucet2.trimmed().isEmpty() ? f.ucet1 : naSest(f.ucet2);
    if (!t.active()) t.start();
    const bool sFakturou = !f.faktura.trimmed().isEmpty();
    const QString sql = SqlVypoctu(sFakturou);
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("UCET1")).setString(f.ucet1);
    q.ParamByName(QStringLiteral("UCET2")).setString(f.ucet2);
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(f.obdobi);
    if (sFakturou) q.ParamByName(QStringLiteral("FAKTURA")).setInt64(cisloFaktury(f.faktura));
    std::vector<Radek> v;
    v.reserve(1024);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        Radek r;
        // Ids run from 1 by position. PorovnejFaktury continues the same numbering for the rows it
        // appends, and Zauctovani finds the marked rows by these ids.
        r.id = int(v.size()) + 1;
        r.ucet = q.field(0).AsString().trimmed();
        r.faktura = q.field(1).AsInt64();
        r.md = q.field(2).AsCurrency();
        r.dal = q.field(3).AsCurrency();
        r.zust = q.field(4).AsCurrency();
        r.pocet = q.field(5).AsInteger();
        r.nazevUctu = q.field(6).AsString();
        r.zustMD = q.field(7).AsCurrency();
        r.zustDAL = q.field(8).AsCurrency();
        r.su = r.ucet.left(3);
        // Debit minus credit for 311, credit minus debit for the other groups. This equals the
        // difference against an unpaid amount of zero, so it stays right for rows to which
        // PorovnejFaktury finds no unpaid invoice.
        r.kcRozdil = r.su == QLatin1String("311") ? r.zust : -r.zust;
        // The same number can occur in both books, so the account group decides which name belongs
        // to the row: H021 for 321, 325 and 314, H023 for 311, 315 and 324. In other groups, and
        // with symbol 0, the name stays empty.
        if (r.faktura > 0) {
            if (r.su == QLatin1String("321") || r.su == QLatin1String("325") || r.su == QLatin1String("314"))
                r.nazevFirmy = q.field(9).AsString().trimmed();
            else if (r.su == QLatin1String("311") || r.su == QLatin1String("315") || r.su == QLatin1String("324"))
                r.nazevFirmy = q.field(10).AsString().trimmed();
        }
        v.push_back(std::move(r));
    }
    return v;
}

// The account is compared as given, without padding, so it has to be the full number, as
// Radek::ucet holds it.
std::vector<Polozka> Polozky(db::Transaction& t, const QString& ucet, int64_t faktura, int obdobi)
{
    if (!t.active()) t.start();
    db::Query q(t, S("SELECT ZDROJ,DOKLAD,RADEK,OBDOBI,DATSPLAT,MD,DAL FROM H054"
                     " WHERE (UCET = :UCET) AND (FAKTURA = :FAKTURA) AND (OBDOBI <= :OBDOBI) ORDER BY OBDOBI,ZDROJ,DOKLAD,RADEK"));
    q.ParamByName(QStringLiteral("UCET")).setString(ucet);
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
    std::vector<Polozka> v;
    // The braces fill Polozka in the order of its members, which the SELECT list follows. A change
    // of order in one of them needs the same change in the other.
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.push_back({q.field(0).AsString().trimmed(), q.field(1).AsInt64(), q.field(2).AsInteger(), q.field(3).AsInteger(),
                     q.field(4).AsDate(), q.field(5).AsCurrency(), q.field(6).AsCurrency()});
    return v;
}

// Goes to the first day of the next month and one day back, so 202402 gives 29 February 2024. The
// month is held between 1 and 12: 202313 gives 31 December 2023 and 202300 gives 31 January 2023.
// Period 0 gives an invalid date, since QDate has no year 0.
QDate KonecObdobi(int obdobi)
{
    const int r = obdobi / 100;
    const int m = std::clamp(obdobi % 100, 1, 12);
    const QDate d(r, m, 1);
    return d.isValid() ? d.addMonths(1).addDays(-1) : QDate();
}

// Expects the rows of Vypocti for the same filter. For another group it returns before it touches
// the rows or the database. Appending can move the vector's storage, so pointers into `radky`
// taken before the call, such as those meant for Zauctovani, must be gathered again after it.
bool PorovnejFaktury(db::Transaction& t, const Filtr& f, std::vector<Radek>& radky)
{
    const QString su = naSest(f.ucet1).left(3);
    if (su != QLatin1String("311") && su != QLatin1String("321")) return false;
    const bool prijate = su == QLatin1String("321");
    const QString kniha = prijate ? S("H021") : S("H023"), platby = prijate ? S("H071") : S("H073");
    if (!t.active()) t.start();
    // An invoice takes part when its issue date or its VAT date falls within the period. Payments
    // after the last day are left out, so an invoice paid later still counts as unpaid here.
    db::Query q(t, S("select Faktura,Nazev,DatVyst,DatDPH,DatSplat,(KcCelC+KRCM) as KcCelk,"
                     "       (select sum(Kc) from ") + platby + S(" where Faktura = A.Faktura and Datum <= :Datum) as KcZapl"
                     "  from ") + kniha + S(" A where (A.DatVyst <= :Datum) or ((DatDPH <= :Datum) and (DatDPH is not null))"));
    q.ParamByName(QStringLiteral("Datum")).setDate(KonecObdobi(f.obdobi));
    // The rows by pairing symbol within the book's account group only: a
    // symbol of another group is no balance of this book.
    std::map<int64_t, size_t> podleFaktury;
    // When several accounts of the group carry the same symbol, the first row takes the invoice
    // and the later ones keep the difference from Vypocti. The map stores positions, not pointers,
    // because push_back below can move the rows.
    for (size_t i = 0; i < radky.size(); ++i)
        if (radky[i].su == su && !podleFaktury.count(radky[i].faktura)) podleFaktury[radky[i].faktura] = i;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const Currency celk = q.FieldByName(QStringLiteral("KcCelk")).AsCurrency();
        const Currency zapl = q.FieldByName(QStringLiteral("KcZapl")).AsCurrency();
        // A settled invoice needs no row, and an existing row already has the right difference. An
        // overpaid one is not equal, so it goes on with a negative kcNezapl.
        if (zapl == celk) continue;
        const int64_t fa = q.FieldByName(QStringLiteral("Faktura")).AsInt64();
        auto it = podleFaktury.find(fa);
        Radek* r = nullptr;
        if (it == podleFaktury.end()) {
            Radek n;
            n.id = int(radky.size()) + 1;
            n.faktura = fa;
            n.ucet = naSest(f.ucet1);
            n.su = su;
            n.nazevFirmy = q.FieldByName(QStringLiteral("Nazev")).AsString().trimmed();
            radky.push_back(n);
            // Registers the new row, so that a further record with the same number would update it
            // and not append a second one.
            podleFaktury[fa] = radky.size() - 1;
            r = &radky.back();
        } else {
            r = &radky[it->second];
        }
        r->kcCelk = celk;
        r->kcZapl = zapl;
        r->kcNezapl = celk - zapl;
        // The posted balance less the unpaid amount: an issued invoice with md 1000, dal 400 and
        // 500 unpaid gives 600 - 500 = 100. An appended row has no postings, so 500 unpaid gives
        // -500.
        r->kcRozdil = (prijate ? r->dal - r->md : r->md - r->dal) - r->kcNezapl;
    }
    return true;
}

// Walks the shown rows, so a marked id that is not among them is passed over. A line goes against
// the row's balance in order to clear it. The document is returned without a balancing line, which
// Vyrovnani works out separately from the lines given to it. The pointers must not be null.
DokladZauctovani Zauctovani(const std::vector<const Radek*>& zobrazene, const std::set<int>& oznacene, const Filtr& f,
                            const NastaveniZauctovani& n)
{
    DokladZauctovani d;
    // Takes the later of the two periods, and the date follows it: a filter of 202401 with
    // obdobiParametru 202403 gives 202403 and 31 March 2024.
    d.obdobi = f.obdobi < n.obdobiParametru ? n.obdobiParametru : f.obdobi;
    d.datum = KonecObdobi(d.obdobi);
    for (const Radek* r : zobrazene) {
        if (!oznacene.count(r->id)) continue;
        RadekZauctovani z;
        z.ucetM = r->ucet;
        z.fakturaM = r->faktura;
        const QString text = (QString::number(r->faktura) + QLatin1Char(' ') + r->nazevFirmy).left(80);
        if (r->su == QLatin1String("311")) {
            // A 311 row is cleared on the credit side whatever its sign: a debit balance of 500
            // gives kcDAL 500, a credit balance of 200 gives kcDAL -200.
            z.kcDAL = r->zustMD > Currency() ? r->zustMD : -r->zustDAL;
            z.dp = QStringLiteral("02");
            z.stredM = n.fvStred, z.analM = n.fvAnal, z.vykonM = n.fvVykon, z.zakazkaM = n.fvZak;
            z.poznamka = text;
        } else {
            if (r->su == QLatin1String("321")) {
                // The mirror of 311, kept on the debit side: a credit balance of 500 gives kcMD
                // 500, a debit balance of 200 gives kcMD -200.
                z.kcMD = r->zustDAL > Currency() ? r->zustDAL : -r->zustMD;
                z.dp = QStringLiteral("01");
                z.poznamka = text;
            } else {
                // Other groups change the side and not the sign, so a debit balance of 200 gives
                // kcDAL 200 and a credit balance of 200 gives kcMD 200. Their dp stays empty.
                if (r->zustMD > Currency()) z.kcDAL = r->zustMD;
                else z.kcMD = r->zustDAL;
                z.poznamka = S("zaúčtování rozdílu salda");
            }
            z.stredM = n.fpStred, z.analM = n.fpAnal, z.vykonM = n.fpVykon, z.zakazkaM = n.fpZak;
        }
        d.radky.push_back(z);
    }
    return d;
}

// Amounts are summed with their signs, so a minus line lowers its own side. A single line with
// kcDAL 500 leaves md 0 against dal 500, and the result is kcMD 500 on fpUcet.
std::optional<RadekZauctovani> Vyrovnani(const std::vector<RadekZauctovani>& prijate, const NastaveniZauctovani& n)
{
    Currency md, dal;
    bool fv = false;
    for (const RadekZauctovani& r : prijate) {
        md += r.kcMD;
        dal += r.kcDAL;
        if (r.dp == QLatin1String("02")) fv = true;
    }
    if (md == dal) return std::nullopt;
    RadekZauctovani z;
    // Equal sums have already left the function, so the amount is above zero in both branches. A
    // lone kcDAL of -200 makes md the greater, and the kcDAL of 200 set here brings the sides
    // together.
    if (md >= dal) {
        z.ucetM = n.fvUcet;
        z.kcDAL = md - dal;
    } else {
        z.ucetM = n.fpUcet;
        z.kcMD = dal - md;
    }
    // The account follows the greater side, but the analytic keys follow dp: one line with "02" is
    // enough for the fv keys, even when the account is fpUcet.
    if (fv) z.stredM = n.fvStred, z.analM = n.fvAnal, z.vykonM = n.fvVykon, z.zakazkaM = n.fvZak;
    else z.stredM = n.fpStred, z.analM = n.fpAnal, z.vykonM = n.fpVykon, z.zakazkaM = n.fpZak;
    return z;
}

// ---------------------------------------------------------------- maintenance

bool PravoObnovy()
{
    return !FormH02 || FormH02->PravoTab(QStringLiteral("H054"), QStringLiteral("FX"));
}

TVysledekUkonu ObnovSaldo(db::Database& db, int rok)
{
    TUkonKnihy u;
    u.zmena = S("TFormU11.ObnovSaldo");
    u.popis = S("Obnova saldokonta za rok ") + QString::number(rok);
    u.klice = S("obnova salda");
    u.rutina = S("TFormU11.ObnovSaldo");
    u.tabulkaChyby = S("H054");
    u.kliceChyby = [] { return S("obnova salda"); };
    u.zprava = S("Při obnově saldokonta došlo k chybě !");
    u.prace = [rok](TTransakceKnihy& t) {
        // Has to run before the inserts; after them it would remove the rows just written for the
        // year.
        db::Query d(t.rok, S("delete from H054 where Rok = :Rok"));
        d.ParamByName(QStringLiteral("Rok")).setInteger(rok);
        d.ExecQuery();
        // A journal entry can yield two rows, one from each side. With Kc 500, UcetM 311000 and
        // UcetD 321000, both marked in HC01, the first pass writes MD 500 on 311000 and the second
        // DAL 500 on 321000.
        for (const bool md : {true, false}) {
            const QString s = md ? S("M") : S("D");
            // The inner join leaves out accounts whose Saldo is not '1'. An entry without a symbol
            // is stored under 0, where Vypocti groups it without a firm. The year comes from the
            // period by whole division, 202405 / 100 = 2024.
            db::Query q(t.rok, S("insert into H054 (UCET,FAKTURA,DATSPLAT,ZDROJ,DOKLAD,RADEK,ROK,OBDOBI,MD,DAL,GUID)"
                                 " select A.Ucet") + s + S(", coalesce(A.Faktura") + s + S(", 0), null, A.ZDROJ, A.DOKLAD, A.RADEK,"
                                 " A.OBDOBI / 100, A.OBDOBI, ") + (md ? S("coalesce(A.Kc, 0), 0") : S("0, coalesce(A.Kc, 0)")) +
                                 S(", nullif(A.GUID, '') from H052 A join HC01 C on C.Ucet = A.Ucet") + s + S(" where C.Saldo = '1'"));
            q.ExecQuery();
        }
    };
    // No posting reaches the journal (nor, through its trigger, the open
    // items) while the year's rows are taken anew.
    std::optional<db::RezervaceTabulek> rezervace;
    // The optional allows the reservation to be made inside the try block and still last until the
    // function ends. A refusal becomes a result with a message, before the deletion has started.
    try {
        rezervace.emplace(db, QStringList{S("H052")});
    } catch (const db::DbError&) {
        TVysledekUkonu v;
        v.stav = TVysledekUkonu::Stav::Odmitnuto;
        v.zprava = S("Do účetního deníku se právě zapisuje, saldokonto nyní obnovit nelze !");
        return v;
    }
    // Declared after the reservation and therefore destroyed before it, so H052 stays reserved for
    // as long as this transaction object exists.
    db::Transaction t(db);
    TProvadecUkonu p(t);
    return p.Proved(u, S("H054"), u.klice);
}

// Any `su` other than "321" reads the tables of the issued invoices, so the caller has to keep to
// the two groups. An invoice is rebuilt from up to three rows: its amount, its KRCM correction and
// its payments.
TVysledekUkonu PocatecniStav(db::Database& db, const QString& su, int rok, const QDate& datum0101,
                             const std::function<int(const QDate&)>& obdobiData)
{
    TUkonKnihy u;
    u.zmena = S("TFormU11.PocStavSalda");
    u.popis = S("Počáteční stav saldokonta ") + su;
    u.klice = S("počáteční stav saldokonta ") + su;
    u.rutina = S("TFormU11.PocStavSalda");
    u.tabulkaChyby = S("H054");
    u.kliceChyby = [su] { return S("počáteční stav saldokonta ") + su; };
    u.zprava = S("Při tvorbě počátečního stavu saldokonta došlo k chybě !");
    u.prace = [=](TTransakceKnihy& t) {
        const bool prijate = su == QLatin1String("321");
        // Removes what a previous run stored for the group, so the work can be repeated without
        // doubling the items. Rows of `rok` itself are not touched.
        db::Query d(t.rok, S("delete from H054 where Rok < :Rok and Ucet starting :SU"));
        d.ParamByName(QStringLiteral("Rok")).setInteger(rok);
        d.ParamByName(QStringLiteral("SU")).setString(su);
        d.ExecQuery();
        const QString kniha = prijate ? S("H021") : S("H023"), platby = prijate ? S("H071") : S("H073"),
                      prec = prijate ? S("H077") : S("H078");
        // The bounds are strict: a payment dated `datum0101` is not subtracted, and an invoice
        // with both dates on or after that day is left out.
        db::Query q(t.rok, S("select A.Faktura, A.DatVyst, A.DatDPH, A.DatSplat, A.KcCelC, A.UcetUc as Ucet,"
                             " (select sum(Kc) from ") + platby + S(" where Faktura = A.Faktura and Datum < :Datum1) as KcZapl,"
                             " (select sum(KcRozdil) from ") + prec + S(" where Faktura = A.Faktura and Rok < :Rok) as KRCM"
                             "  from ") + kniha + S(" A where (DatVyst < :Datum1) or ((DatDPH is not null) and (DatDPH < :Datum1))"
                             " order by Faktura"));
        q.ParamByName(QStringLiteral("Datum1")).setDate(datum0101);
        q.ParamByName(QStringLiteral("Rok")).setInteger(rok);
        db::Query ins(t.rok, S("insert into H054 (UCET,FAKTURA,DATSPLAT,ZDROJ,DOKLAD,RADEK,ROK,OBDOBI,MD,DAL,GUID)"
                               " values (:UCET,:FAKTURA,:DATSPLAT,:ZDROJ,:DOKLAD,:RADEK,:ROK,:OBDOBI,:MD,:DAL,:GUID)"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const Currency celk = q.FieldByName(QStringLiteral("KcCelC")).AsCurrency();
            const Currency krcm = q.FieldByName(QStringLiteral("KRCM")).AsCurrency();
            const Currency zapl = q.FieldByName(QStringLiteral("KcZapl")).AsCurrency();
            if (zapl == celk + krcm) continue;
            QString ucet = q.FieldByName(QStringLiteral("Ucet")).AsString().trimmed();
            bool cislo = false;
            // An account that is empty, not a number or zero is replaced by the group's base
            // account, for example 311000.
            if (ucet.toLongLong(&cislo) == 0 || !cislo) ucet = su + S("000");
            const int64_t fa = q.FieldByName(QStringLiteral("Faktura")).AsInt64();
            // An invoice issued this year belongs to the initial state by its VAT
            // date of last year: its rows are last year's, so that a rebuild of
            // this year's rows from the journal keeps them.
            QDate datum = q.FieldByName(QStringLiteral("DatVyst")).AsDate();
            if (!datum.isValid() || datum >= datum0101) {
                const QDate dph = q.FieldByName(QStringLiteral("DatDPH")).AsDate();
                if (dph.isValid() && dph < datum0101) datum = dph;
            }
            // The year is held below `rok`, because the deletion above finds old rows by Rok <
            // :Rok and would miss a later one on the next run. With `rok` 2024, an invoice of 2021
            // keeps 2021, and one without a usable date gets 2023 and period 202312.
            const int rokRadku = datum.isValid() ? std::min(datum.year(), rok - 1) : rok - 1;
            const int obdobi = datum.isValid() ? obdobiData(datum) : (rok - 1) * 100 + 12;
            int radek = 0;
            // One statement serves all the inserts, so a missing due date is set to null
            // explicitly and the previous invoice's date cannot remain. `radek` lives outside the
            // lambda, which numbers the rows of an invoice 1, 2, 3.
            const auto vloz = [&](Currency md, Currency dal) {
                ins.ParamByName(QStringLiteral("UCET")).setString(ucet);
                ins.ParamByName(QStringLiteral("FAKTURA")).setInt64(fa);
                const QDate splat = q.FieldByName(QStringLiteral("DatSplat")).AsDate();
                if (splat.isValid()) ins.ParamByName(QStringLiteral("DATSPLAT")).setDate(splat);
                else ins.ParamByName(QStringLiteral("DATSPLAT")).setNull();
                ins.ParamByName(QStringLiteral("ZDROJ")).setString(prijate ? S("FP") : S("FV"));
                ins.ParamByName(QStringLiteral("DOKLAD")).setInt64(fa);
                ins.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
                ins.ParamByName(QStringLiteral("ROK")).setInteger(rokRadku);
                ins.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
                ins.ParamByName(QStringLiteral("MD")).setCurrency(md);
                ins.ParamByName(QStringLiteral("DAL")).setCurrency(dal);
                ins.ParamByName(QStringLiteral("GUID")).setString(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
                ins.ExecQuery();
            };
            // An issued invoice of 1000 with a correction of 0.40 and 600 paid gives MD 1000, MD
            // 0.40 and DAL 600, a debit balance of 400.40. For received invoices the sides are
            // swapped. Zero corrections and payments write no row.
            if (prijate) vloz({}, celk);
            else vloz(celk, {});
            if (!krcm.isZero()) prijate ? vloz({}, krcm) : vloz(krcm, {});
            if (!zapl.isZero()) prijate ? vloz(zapl, {}) : vloz({}, zapl);
        }
    };
    db::Transaction t(db);
    TProvadecUkonu p(t);
    return p.Proved(u, S("H054"), u.klice);
}

// ---------------------------------------------------------------- ageing

bool RozborZavazku(const QString& ucet1)
{
    // Compares just the first three digits, so "321100" counts as 321; anything shorter than three
    // characters gives false.
    const QString su = ucet1.trimmed().left(3);
    return su.size() == 3 && S("321,324,325,331,336,365,379").split(QLatin1Char(',')).contains(su);
}

// Expects a fresh row, since it fills the buckets that apply and clears none. The whole amount
// goes to kcDo or kcPo and, depending on `varianta`, once more to one finer bucket.
void Zarad(RadekRozboru& r, const QDate& datSplat, const QDate& k, int varianta)
{
    const Currency c = r.kcCelk - r.kcZapl;
    r.kcNezapl = c;
    const int dny = int(std::abs(datSplat.daysTo(k)));
    // An item due on the reference day itself is not overdue and has dnyPo 0; later due dates give
    // a negative dnyPo.
    if (datSplat >= k) {
        r.kcDo = c;
        r.dnyPo = -dny;
        // Variants 2 and 3 alone split the amount not yet due: with 45 days to go it falls in
        // kcDoNad for 2 and in kcDo60 for 3.
        if (varianta == 2) (dny <= 30 ? r.kcDo30 : r.kcDoNad) = c;
        else if (varianta == 3) (dny <= 30 ? r.kcDo30 : dny <= 60 ? r.kcDo60 : dny <= 90 ? r.kcDo90 : r.kcDoNad) = c;
        return;
    }
    r.kcPo = c;
    r.dnyPo = dny;
    if (varianta < 1 || varianta > 4) return;
    // The limits are inclusive, and the variant decides where a missing column's amount goes: 45
    // days late is kcPo60 in variant 4 but kcPo90 in the others, and 200 days late is kcPoNad in
    // variant 1 but kcPo365 in the others.
    if (dny <= 30) r.kcPo30 = c;
    else if (dny <= 60) (varianta == 4 ? r.kcPo60 : r.kcPo90) = c;
    else if (dny <= 90) r.kcPo90 = c;
    else if (dny <= 180) r.kcPo180 = c;
    else if (dny <= 365) (varianta == 1 ? r.kcPoNad : r.kcPo365) = c;
    else r.kcPoNad = c;
}

std::vector<RadekRozboru> Rozbor(db::Transaction& t, const Filtr& f0, const QString& nazev)
{
    Filtr f = f0;
    f.ucet1 = naSest(f.ucet1);
    f.ucet2 = f.ucet2.trimmed().isEmpty() ? f.ucet1 : naSest(f.ucet2);
    // The group of the first account decides the side and the invoice book for the whole range, so
    // a range should not mix payables with receivables.
    const bool zavazky = RozborZavazku(f.ucet1);
    // The eighth character of the report name is the variant for Zarad: a name with "33" in places
    // seven and eight gives 3. A shorter name, or one without a digit there, gives 1.
    const QChar v = nazev.size() > 7 ? nazev.at(7) : QChar();
    const int varianta = v.isDigit() ? v.digitValue() : 1;
    const QDate k = KonecObdobi(f.obdobi);
    if (!t.active()) t.start();
    QString sql = S("select A.Ucet, A.Faktura,");
    // The query groups by account and symbol, so the invoice columns have to pass through max. The
    // names put into the text are the fixed ones listed here; the filter's values go in as
    // parameters.
    for (const char* c : {"Nazev", "Nazev1", "Nazev2", "Ulice", "Misto", "PSC", "ICO", "DIC", "VarSym", "DatVyst", "DatSplat",
                          "FaktCelk", "Mena", "KcCelC", "KRCM"})
        sql += S(" max(C.") + S(c) + S(") as ") + S(c) + QLatin1Char(',');
    // For payables the credit side is the total and the debit side the payments: DAL 1000 and MD
    // 300 give 1000, 300 and an open 700. For the rest the sides are reversed.
    sql += zavazky ? S(" sum(A.DAL) as KcCelk, sum(A.MD) as KcZapl,") : S(" sum(A.MD) as KcCelk, sum(A.DAL) as KcZapl,");
    sql += S(" sum(A.MD) as MD, sum(DAL) as DAL, sum(MD-DAL) as ZUST, max(B.NAZEVUCTU) as NAZEVUCTU,"
             " case when (SUM(MD-DAL)>0) then SUM(MD-DAL) else 0 end as ZUSTMD,"
             " case when (SUM(DAL-MD)>0) then SUM(DAL-MD) else 0 end as ZUSTDAL,"
             " max(A.DatSplat) as DatSplatH054"
             "  from H054 A left join HC01 B on B.UCET = A.UCET");
    sql += zavazky ? S(" left join H021 C on C.Faktura = A.Faktura") : S(" left join H023 C on C.Faktura = A.Faktura");
    sql += S(" where (A.Ucet >= :UCET1) and (A.Ucet <= :UCET2) and (A.Obdobi <= :OBDOBI) group by 1,2 having sum(MD - DAL) <> 0");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("UCET1")).setString(f.ucet1);
    q.ParamByName(QStringLiteral("UCET2")).setString(f.ucet2);
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(f.obdobi);
    std::vector<RadekRozboru> v2;
    const auto txt = [&](const char* p) { return q.FieldByName(QLatin1String(p)).AsString().trimmed(); };
    const auto kc = [&](const char* p) { return q.FieldByName(QLatin1String(p)).AsCurrency(); };
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekRozboru r;
        r.ucet = txt("Ucet");
        r.su = r.ucet.left(3);
        r.faktura = q.FieldByName(QStringLiteral("Faktura")).AsInt64();
        r.nazevUctu = txt("NAZEVUCTU");
        r.nazev = txt("Nazev");
        if (r.nazev.isEmpty()) r.nazev = r.nazevUctu.left(40);
        r.nazev1 = txt("Nazev1"), r.nazev2 = txt("Nazev2"), r.ulice = txt("Ulice"), r.misto = txt("Misto");
        r.psc = txt("PSC"), r.ico = txt("ICO"), r.dic = txt("DIC"), r.varSym = txt("VarSym");
        r.datVyst = q.FieldByName(QStringLiteral("DatVyst")).AsDate();
        r.kcCelk = kc("KcCelk"), r.kcZapl = kc("KcZapl");
        r.md = kc("MD"), r.dal = kc("DAL"), r.zust = kc("ZUST"), r.zustMD = kc("ZUSTMD"), r.zustDAL = kc("ZUSTDAL");
        QDate splat = q.FieldByName(QStringLiteral("DatSplat")).AsDate();
        // Without a due date in the invoice book, the latest one in the H054 rows is used, and
        // failing that the reference date, which makes the item due that day and not overdue.
        if (!splat.isValid()) splat = q.FieldByName(QStringLiteral("DatSplatH054")).AsDate();
        if (!splat.isValid()) splat = k;
        r.datSplat = splat;
        Zarad(r, splat, k, varianta);
        v2.push_back(std::move(r));
    }
    // Takes the seventh and eighth characters. "33" and "34" sort by firm name and symbol; the
    // other reports go by account, then the most overdue first, then symbol.
    const QString podle = nazev.mid(6, 2);
    if (podle == QLatin1String("33") || podle == QLatin1String("34"))
        std::stable_sort(v2.begin(), v2.end(), [](const RadekRozboru& a, const RadekRozboru& b) {
            return a.nazev != b.nazev ? a.nazev < b.nazev : a.faktura < b.faktura;
        });
    else
        std::stable_sort(v2.begin(), v2.end(), [](const RadekRozboru& a, const RadekRozboru& b) {
            if (a.ucet != b.ucet) return a.ucet < b.ucet;
            if (a.dnyPo != b.dnyPo) return a.dnyPo > b.dnyPo;
            return a.faktura < b.faktura;
        });
    return v2;
}

// ---------------------------------------------------------------- account inventory

QString SestavaInventury(const ZadaniInventury& z)
{
    // `tisk` matters only when `druh` is neither 0 nor 1.
    if (z.druh == 0) return S("TSALDO21");
    if (z.druh == 1) return S("TSALDO22");
    return z.tisk == 1 ? S("TSALDO24") : S("TSALDO23");
}

// The firm's name is required just for the one-firm kind. Unlike ChybaFiltru, this refuses a
// symbol with characters other than digits, so cisloFaktury does not turn such text into 0.
QString ChybaInventury(const ZadaniInventury& z)
{
    if (z.druh == 2 && z.nazevDO.trimmed().isEmpty()) return S("Není zadán název firmy - není možné vytvořit tiskovou sestavu !");
    for (const QString& u : {z.ucet1, z.ucet2})
        if (!jenCislice(u.trimmed()) || u.trimmed().size() > 6) return S("Chybně zadaný účet - účet tvoří číslice !");
    for (const QString& f : {z.faktura1, z.faktura2})
        if (!f.trimmed().isEmpty() && (!jenCislice(f.trimmed()) || f.trimmed().size() > 18))
            return S("Párovací symbol má nejvýše 18 číslic !");
    return {};
}

std::vector<RadekInventury> Inventura(db::Transaction& t, const ZadaniInventury& z)
{
    if (!t.active()) t.start();
    // Builds one output column from two books: the first expression for accounts of group 321, the
    // second for 311, and null for other groups. The max is needed because the query groups by
    // account and symbol.
    const auto volba = [](const QString& c, const QString& d, const QString& jako) {
        return S(" case when substring(A.Ucet from 1 for 3) = '321' then max(") + c + S(") when substring(A.Ucet from 1 for 3) = '311' then max(") +
               d + S(") else null end as ") + jako + QLatin1Char(',');
    };
    QString sql = S("select substring(A.Ucet from 1 for 3) as SU, A.UCET, A.FAKTURA,");
    sql += volba(S("C.Nazev"), S("D.Nazev"), S("NazevDO"));
    for (const char* c : {"Nazev1", "Nazev2", "Ulice", "Misto", "PSC", "ICO", "DIC", "VarSym", "DatVyst", "DatSplat", "FaktCelk", "Mena", "KcZapl"})
        sql += volba(S("C.") + S(c), S("D.") + S(c), S(c));
    // The total and the unpaid amount come from the columns of the invoice book, not from summed
    // H054 rows as in Rozbor.
    sql += volba(S("C.KcCelC + C.KRCM"), S("D.KcCelC + D.KRCM"), S("KcCelk"));
    sql += volba(S("C.KcCelC + C.KRCM - C.KcZapl"), S("D.KcCelC + D.KRCM - D.KcZapl"), S("KcNezapl"));
    sql += S(" sum(A.MD) as MD, sum(DAL) as DAL, sum(MD-DAL) as ZUST, max(B.NAZEVUCTU) as NAZEVUCTU,"
             " case when (SUM(MD-DAL)>0) then SUM(MD-DAL) else 0 end as ZUSTMD,"
             " case when (SUM(DAL-MD)>0) then SUM(DAL-MD) else 0 end as ZUSTDAL"
             "  from H054 A left join HC01 B on B.UCET = A.UCET left join H021 C on C.Faktura = A.Faktura"
             "  left join H023 D on D.Faktura = A.Faktura"
             " where (A.UCET >= :UCET1) AND (A.UCET <= :UCET2) AND (A.OBDOBI <= :OBDOBI)");
    const bool firma = !z.nazevDO.trimmed().isEmpty();
    // Accounts outside 321 and 311 compare as '.', so they drop out once a firm is asked for. The
    // test stands before the grouping and therefore uses the plain name without max.
    if (firma)
        sql += S(" and case when substring(A.Ucet from 1 for 3) = '321' then C.Nazev when substring(A.Ucet from 1 for 3) = '311' then D.Nazev"
                 " else '.' end = :NazevDO");
    const QString f1 = z.faktura1.trimmed(), f2 = z.faktura2.trimmed();
    // An upper bound counts only together with a lower one. The conditions for setting Faktura1
    // and Faktura2 below repeat this choice, so that a parameter is set just when the text
    // contains it.
    if (!f1.isEmpty()) sql += f2.isEmpty() ? S(" and A.Faktura = :Faktura1") : S(" and A.Faktura >= :Faktura1 and A.Faktura <= :Faktura2");
    sql += S(" group by 1,2,3 having sum(MD - DAL) <> 0");
    // Column 4 is NazevDO, so the listing by firms depends on its place right after the three
    // grouping columns.
    sql += z.druh == 1 ? S(" order by 4,2,3") : S(" order by 1,2,3");
    db::Query q(t, sql);
    const QString u1 = naSest(z.ucet1), u2 = z.ucet2.trimmed().isEmpty() ? u1 : naSest(z.ucet2);
    q.ParamByName(QStringLiteral("UCET1")).setString(u1);
    q.ParamByName(QStringLiteral("UCET2")).setString(u2);
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(z.obdobi);
    if (firma) q.ParamByName(QStringLiteral("NazevDO")).setString(z.nazevDO.trimmed());
    if (!f1.isEmpty()) q.ParamByName(QStringLiteral("Faktura1")).setInt64(cisloFaktury(f1));
    if (!f1.isEmpty() && !f2.isEmpty()) q.ParamByName(QStringLiteral("Faktura2")).setInt64(cisloFaktury(f2));
    std::vector<RadekInventury> v;
    const auto txt = [&](const char* p) { return q.FieldByName(QLatin1String(p)).AsString().trimmed(); };
    const auto kc = [&](const char* p) { return q.FieldByName(QLatin1String(p)).AsCurrency(); };
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekInventury r;
        r.su = txt("SU"), r.ucet = txt("UCET"), r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        r.nazevDO = txt("NazevDO"), r.nazev1 = txt("Nazev1"), r.nazev2 = txt("Nazev2"), r.ulice = txt("Ulice");
        r.misto = txt("Misto"), r.psc = txt("PSC"), r.ico = txt("ICO"), r.dic = txt("DIC"), r.varSym = txt("VarSym");
        r.mena = txt("Mena"), r.nazevUctu = txt("NAZEVUCTU");
        r.datVyst = q.FieldByName(QStringLiteral("DatVyst")).AsDate(), r.datSplat = q.FieldByName(QStringLiteral("DatSplat")).AsDate();
        r.faktCelk = kc("FaktCelk"), r.kcCelk = kc("KcCelk"), r.kcZapl = kc("KcZapl"), r.kcNezapl = kc("KcNezapl");
        r.md = kc("MD"), r.dal = kc("DAL"), r.zust = kc("ZUST"), r.zustMD = kc("ZUSTMD"), r.zustDAL = kc("ZUSTDAL");
        v.push_back(std::move(r));
    }
    return v;
}

QStringList AdresaFirmy(db::Transaction& t, const QString& nazev)
{
    if (!t.active()) t.start();
    db::Query q(t, S("select Nazev1,Nazev2,Ulice,Misto,PSC,Zeme,ICO,DIC,Telefon1,AdrNazev1,AdrNazev2,AdrUlice,AdrMisto,AdrPSC,AdrZeme"
                     " from H031 where Nazev = :NazevDO"));
    q.ParamByName(QStringLiteral("NazevDO")).setString(nazev);
    q.ExecQuery();
    QStringList v;
    // The list has fifteen entries whether or not the firm was found, so a reader can index it by
    // the column order of the SELECT. The count must change together with that list.
    for (int i = 0; i < 15; ++i) v << (q.Eof() ? QString() : q.field(i).AsString().trimmed());
    return v;
}

}  // namespace saldokonto
