/*
 * Computes monthly turnovers, payments and budget drawdown from the journal table H052, and keeps
 * the opening balances (H053) and the budgets (headers in U171, lines in U172). Functions that
 * read work in the caller's transaction and start it when it is not active. Functions that write
 * describe the operation in a TUkonKnihy, put the work into its prace and hand it to
 * TProvadecUkonu, whose result they return. A filter becomes SQL text in one function and bound
 * values in another, so both must be given the same filter.
 */
#include "accounting/obraty.h"
#include <algorithm>
#include <map>
#include <tuple>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/rounding.h"

namespace obraty {

namespace {

// The messages hold Czech letters, so the literals are read as UTF-8; the same helper also joins
// the pieces of SQL.
QString S(const char* s) { return QString::fromUtf8(s); }

// The budget's lines replace those it had; a line without an account (or
// "000000") is left out.
void zapisRadkyRozpoctu(db::Transaction& rok, int cisR, const std::vector<RadekRozpoctu>& radky)
{
    // The delete and the inserts share the caller's transaction, so the old lines go only together
    // with the arrival of the new ones. An empty radky leaves the budget without lines.
    db::Query del(rok, S("delete from U172 where CisR = :CisR"));
    del.ParamByName(QStringLiteral("CisR")).setInteger(cisR);
    del.ExecQuery();
    db::Query ins(rok, S("insert into U172 (CisR,Ucet,Stred,Anal,Vykon,Zakazka,RozpocetS,RozpocetU)"
                           " values (:CisR,:Ucet,:Stred,:Anal,:Vykon,:Zakazka,:RozpocetS,:RozpocetU)"));
    for (const RadekRozpoctu& r : radky) {
        if (r.ucet.isEmpty() || r.ucet == QLatin1String("000000")) continue;
        ins.ParamByName(QStringLiteral("CisR")).setInteger(cisR);
        ins.ParamByName(QStringLiteral("Ucet")).setString(r.ucet);
        // The one insert statement is run again for each line, so every parameter is set on every
        // pass, to a value or to NULL; otherwise a code of the previous line could be carried
        // over.
        for (const auto& [p, v] : {std::pair{"Stred", r.stred}, std::pair{"Anal", r.anal}, std::pair{"Vykon", r.vykon}}) {
            if (v.isEmpty()) ins.ParamByName(QLatin1String(p)).setNull();
            else ins.ParamByName(QLatin1String(p)).setString(v);
        }
        // An order number of 0 means no order and is stored as NULL; RadkyRozpoctu turns the NULL
        // back into 0.
        if (r.zakazka) ins.ParamByName(QStringLiteral("Zakazka")).setInt64(r.zakazka);
        else ins.ParamByName(QStringLiteral("Zakazka")).setNull();
        ins.ParamByName(QStringLiteral("RozpocetS")).setCurrency(r.rozpocetS);
        ins.ParamByName(QStringLiteral("RozpocetU")).setCurrency(r.rozpocetU);
        ins.ExecQuery();
    }
}

// Fills zeros in on the right, so a short entry becomes the first account of its group: "221"
// gives "221000" and "5" gives "500000". Empty text stays empty, and text of six or more
// characters is only trimmed.
QString naSest(QString u)
{
    u = u.trimmed();
    if (!u.isEmpty() && u.size() < 6) u = u.leftJustified(6, QLatin1Char('0'));
    return u;
}

// The dimension conditions of one side ("M", "D" or "" for H053), in their order.
QString podminky(const Filtr& f, const QString& s, bool sFakturou)
{
    // Each piece begins with AND, so the result must follow an existing WHERE condition. With
    // stred1 "10", stred2 "20" and side "M" it is " AND (STREDM >= :STRED1) AND (STREDM <=
    // :STRED2)". A first bound alone asks for equality, and a second bound without the first is
    // ignored. The parameter names carry no side, so one binding serves both sides of the journal.
    QString w;
    const auto text = [&](const QString& a, const QString& b, const char* sloupec, const char* par) {
        if (a.trimmed().isEmpty()) return;
        const QString c = S(sloupec) + s;
        if (!b.trimmed().isEmpty())
            w += S(" AND (") + c + S(" >= :") + S(par) + S("1) AND (") + c + S(" <= :") + S(par) + S("2)");
        else
            w += S(" AND (") + c + S(" = :") + S(par) + S("1)");
    };
    text(f.stred1, f.stred2, "STRED", "STRED");
    text(f.anal1, f.anal2, "ANAL", "ANAL");
    text(f.vykon1, f.vykon2, "VYKON", "VYKON");
    // For numbers, 0 stands for a bound not given, as empty text does above.
    const auto cislo = [&](int64_t a, int64_t b, const char* sloupec, const char* par) {
        if (a <= 0) return;
        const QString c = S(sloupec) + s;
        if (b != 0) w += S(" AND (") + c + S(" >= :") + S(par) + S("1) AND (") + c + S(" <= :") + S(par) + S("2)");
        else w += S(" AND (") + c + S(" = :") + S(par) + S("1)");
    };
    cislo(f.zakazka1, f.zakazka2, "ZAKAZKA", "ZAKAZKA");
    // The opening balances are filtered without the invoice, so an invoice range narrows the
    // turnovers only.
    if (sFakturou) cislo(f.faktura1, f.faktura2, "FAKTURA", "FAKTURA");
    return w;
}

void nastav(db::Query& q, const Filtr& f)
{
    const auto p = [&](const char* n, const QVariant& v) {
        // Which parameters exist depends on the bounds that were filled in, so each is looked for
        // before it is bound. This lets one function serve every statement built from a Filtr.
        if (!q.hasParam(QLatin1String(n))) return;
        if (v.typeId() == QMetaType::LongLong) q.ParamByName(QLatin1String(n)).setInt64(v.toLongLong());
        else q.ParamByName(QLatin1String(n)).setString(v.toString());
    };
    p("UCET1", f.ucet1), p("UCET2", f.ucet2);
    p("STRED1", f.stred1), p("STRED2", f.stred2), p("ANAL1", f.anal1), p("ANAL2", f.anal2);
    p("VYKON1", f.vykon1), p("VYKON2", f.vykon2);
    // The cast gives the QVariant the LongLong type that p tests for; a value of another type
    // would be bound as text.
    p("ZAKAZKA1", qlonglong(f.zakazka1)), p("ZAKAZKA2", qlonglong(f.zakazka2));
    p("FAKTURA1", qlonglong(f.faktura1)), p("FAKTURA2", qlonglong(f.faktura2));
}

Filtr upraven(Filtr f)
{
    // One account typed into the first field is the range of that account;
    // a bound left empty runs from the first or to the last account.
    const bool bezPrvni = f.ucet1.trimmed().isEmpty();
    // "221" with an empty second field becomes 221000 to 221000; an empty first field with "3"
    // ends at 300000; two empty fields end at 999999. Whether the first field was empty is noted
    // before it is overwritten. Applying the function to its own result changes nothing.
    f.ucet1 = naSest(f.ucet1);
    f.ucet2 = f.ucet2.trimmed().isEmpty() ? (bezPrvni ? QStringLiteral("999999") : f.ucet1) : naSest(f.ucet2);
    return f;
}

}  // namespace

// Returns the message to show, or empty text when both accounts pass. Empty and short accounts
// pass, because naSest fills them up later; callers that need exactly six digits test the length
// themselves.
QString ChybaUctu(const QString& ucet1, const QString& ucet2)
{
    for (const QString& u : {ucet1.trimmed(), ucet2.trimmed()}) {
        if (u.size() > 6) return S("Chybně zadaný účet - účet má nejvýše 6 číslic !");
        for (QChar c : u)
            if (!c.isDigit()) return S("Chybně zadaný účet - účet tvoří číslice !");
    }
    return {};
}

// Reads the opening balance and the turnovers of each period separately, then carries the balance
// from month to month in memory. The result has a row for every month, also for those without
// postings.
std::vector<Mesic> Vypocti(db::Transaction& t, Filtr f, int rokParametru, int rokFirmy)
{
    f = upraven(f);
    if (!t.active()) t.start();
    db::Query m(t, S("select max(Obdobi) as maxObdobi from H052 where Obdobi < :Obdobi9x"));
    m.ParamByName(QStringLiteral("Obdobi9x")).setInteger(rokParametru * 100 + 90);
    m.ExecQuery();
    // The journal may hold periods after the twelfth month. For year 2024 the limit is 202490, and
    // a highest period of 202414 gives 14 rows; an empty journal or a lower period still gives 12.
    const int mesicu = std::max(12, m.Eof() || m.field(0).isNull() ? 0 : m.field(0).AsInteger() % 100);
    m.Close();
    std::vector<Mesic> v(static_cast<size_t>(mesicu));
    std::map<int, size_t> podleObdobi;
    for (int i = 0; i < mesicu; ++i) {
        // The rows are numbered with the firm's year, while the search for the highest period used
        // rokParametru. The map leads from a period to its row.
        v[size_t(i)].obdobi = rokFirmy * 100 + i + 1;
        podleObdobi[v[size_t(i)].obdobi] = size_t(i);
    }
    db::Query ps(t, S("SELECT SUM(PSMD) as PSMD, SUM(PSDAL) as PSDAL FROM H053 WHERE (UCET >= :UCET1) AND (UCET <= :UCET2)") +
                        podminky(f, QString(), false));
    nastav(ps, f);
    ps.ExecQuery();
    Currency pd = ps.Eof() ? Currency() : ps.field(0).AsCurrency(), pc = ps.Eof() ? Currency() : ps.field(1).AsCurrency();
    ps.Close();
    // A posting has a debit and a credit account in one row, so each side is summed by its own
    // select, with zero in the other column. UNION ALL keeps both results even when they are
    // equal. A posting with both accounts in the range counts on both sides.
    db::Query o(t, S("SELECT OBDOBI, SUM(KC) as OBRATMD, SUM(0.00) as OBRATDAL FROM H052"
                     " WHERE (UCETM >= :UCET1) AND (UCETM <= :UCET2)") + podminky(f, S("M"), true) +
                   S(" GROUP BY 1 UNION ALL SELECT OBDOBI, SUM(0.00) as OBRATMD, SUM(KC) as OBRATDAL FROM H052"
                     " WHERE (UCETD >= :UCET1) AND (UCETD <= :UCET2)") + podminky(f, S("D"), true) + S(" GROUP BY 1"));
    nastav(o, f);
    for (o.ExecQuery(); !o.Eof(); o.Next()) {
        const auto it = podleObdobi.find(o.field(0).AsInteger());
        // Postings of periods that have no row, such as those of another year, are passed over.
        if (it == podleObdobi.end()) continue;
        // A period can come twice, once from each select, so the amounts are added and not
        // assigned.
        v[it->second].obratMD += o.field(1).AsCurrency();
        v[it->second].obratDAL += o.field(2).AsCurrency();
    }
    for (Mesic& r : v) {
        r.psMD = pd, r.psDAL = pc;
        // The balance is kept on one side only. An opening debit of 100 with turnovers of 50 debit
        // and 200 credit gives b = -50, so the month closes with 50 on credit, and the next month
        // opens with it. A zero balance leaves both sides at zero. The rows must be walked in
        // order of periods.
        const Currency b = pd - pc + r.obratMD - r.obratDAL;
        if (b > Currency()) r.zustMD = b, r.zustDAL = {};
        else r.zustMD = {}, r.zustDAL = -b;
        pd = r.zustMD, pc = r.zustDAL;
    }
    return v;
}

// Builds only the text of the statement that lists one period's postings. The caller binds OBDOBI
// itself and the rest through NastavParametryRadku, with the same filter.
QString DotazRadku(const Filtr& f0)
{
    const Filtr f = upraven(f0);
    QString sql = S("SELECT * FROM H052 WHERE (OBDOBI = :OBDOBI)"
                    " AND (((UCETM >= :UCET1) AND (UCETM <= :UCET2)) OR ((UCETD >= :UCET1) AND (UCETD <= :UCET2)))");
    // Each dimension is matched on either side, whichever side the account matched on.
    const auto text = [&](const QString& a, const QString& b, const char* c) {
        if (a.trimmed().isEmpty()) return;
        // Both bounds must hold on the same side, hence the inner brackets. For the range 10 to
        // 20, a posting with 5 on debit and 50 on credit would otherwise pass, as 5 is under the
        // upper bound and 50 over the lower one.
        const QString m = S(c) + S("M"), d = S(c) + S("D"), p = S(c);
        if (!b.trimmed().isEmpty())
            sql += S(" AND (((") + m + S(" >= :") + p + S("1) AND (") + m + S(" <= :") + p + S("2)) OR ((") + d + S(" >= :") + p +
                   S("1) AND (") + d + S(" <= :") + p + S("2)))");
        else
            sql += S(" AND ((") + m + S(" = :") + p + S("1) OR (") + d + S(" = :") + p + S("1))");
    };
    text(f.stred1, f.stred2, "STRED");
    text(f.anal1, f.anal2, "ANAL");
    text(f.vykon1, f.vykon2, "VYKON");
    const auto cislo = [&](int64_t a, int64_t b, const char* c) {
        if (a <= 0) return;
        // The numbers are turned to text only so that the lambda can see which bounds are given;
        // the values themselves do not enter the statement.
        text(QString::number(a), b != 0 ? QString::number(b) : QString(), c);
    };
    cislo(f.zakazka1, f.zakazka2, "ZAKAZKA");
    cislo(f.faktura1, f.faktura2, "FAKTURA");
    return sql + S(" ORDER BY ZDROJ,DOKLAD,RADEK");
}

// Runs the filter through upraven just as DotazRadku does, so the bound accounts are the completed
// ones.
void NastavParametryRadku(db::Query& q, const Filtr& f) { nastav(q, upraven(f)); }

// ---------------------------------------------------------------- opening balances

std::vector<RadekPS> NactiPocatecniStav(db::Transaction& t)
{
    if (!t.active()) t.start();
    db::Query q(t, S("SELECT UCET,STRED,ANAL,VYKON,ZAKAZKA,PSMD,PSDAL,CMPSMD,CMPSDAL,CMPSMENA FROM H053"
                     " ORDER BY UCET,STRED,ANAL,VYKON,ZAKAZKA"));
    std::vector<RadekPS> v;
    // The fields are read by position and fill RadekPS in the same order, so a change to the
    // select list, the indexes or the structure must be made in all three. A missing order number
    // reads as 0.
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.push_back({q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed(),
                     q.field(3).AsString().trimmed(), q.field(4).isNull() ? 0 : q.field(4).AsInt64(), q.field(5).AsCurrency(),
                     q.field(6).AsCurrency(), q.field(7).AsCurrency(), q.field(8).AsCurrency(), q.field(9).AsString().trimmed()});
    return v;
}

SouctyPS Soucty(const std::vector<RadekPS>& r)
{
    SouctyPS s;
    for (const RadekPS& x : r) s.md += x.psMD, s.dal += x.psDAL;
    return s;
}

// Replaces the whole opening balance: every row of H053 is deleted and radky inserted, so the
// caller must pass the complete set. All checks are done before the delete, and the first row that
// fails refuses the operation with a message naming the code.
TVysledekUkonu ZapisPocatecniStav(db::Database& d, const std::vector<RadekPS>& radky)
{
    TUkonKnihy u;
    u.zmena = S("Oprava");
    u.popis = S("Počáteční stav účtů");
    u.klice = S("H053");
    u.rutina = S("TFormU11.ZapisPocatecniStav");
    u.prace = [&](TTransakceKnihy& t) {
        // The form of all accounts is tested before the first lookup in a code list. A row with an
        // empty account passes here and is left out later.
        for (const RadekPS& r : radky)
            if (!r.ucet.isEmpty() && (!ChybaUctu(r.ucet, {}).isEmpty() || r.ucet.size() != 6))
                throw TOdmitnutiUkonu(S("Chybně zadaný účet ") + r.ucet + S(" - účet tvoří šest číslic !"), false);
        // Every code of a row against its code list; the centre of an analytics
        // or a performance is bound as a value.
        const auto pocet = [&](const QString& sql, const QStringList& hodnoty) {
            // Serves counting statements with the parameters P1 and P2, so at most two values can
            // be passed. A count always returns one row, so the result is read without testing for
            // the end.
            db::Query q(t.rok, sql);
            const QStringList jmena = {S("P1"), S("P2")};
            for (int i = 0; i < hodnoty.size(); ++i) q.ParamByName(jmena[i]).setString(hodnoty[i]);
            q.ExecQuery();
            return q.field(0).AsInteger();
        };
        // A code list without rows is not used for checking, so a firm that keeps no centres can
        // still save its balances. The three counts are taken once, before the loop over the rows.
        const bool stredy = pocet(S("select count(*) from HC51"), {}) > 0;
        const bool analytiky = pocet(S("select count(*) from HC52"), {}) > 0;
        const bool vykonyStr = pocet(S("select count(*) from HC54"), {}) > 0;
        for (const RadekPS& r : radky) {
            if (r.ucet.isEmpty() || r.ucet == QLatin1String("000000")) continue;
            if (pocet(S("select count(*) from HC01 where UCET = :P1"), {r.ucet}) == 0)
                throw TOdmitnutiUkonu(S("Účet ") + r.ucet + S(" není v účtové osnově !"), false);
            if (!r.stred.isEmpty() && stredy && pocet(S("select count(*) from HC51 where STRED = :P1"), {r.stred}) == 0)
                throw TOdmitnutiUkonu(S("Středisko ") + r.stred + S(" není v číselníku středisek !"), false);
            if (!r.anal.isEmpty() && analytiky && pocet(S("select count(*) from HC52 where STRED = :P1 and ANAL = :P2"), {r.stred, r.anal}) == 0)
                throw TOdmitnutiUkonu(S("Analytika ") + r.anal + S(" není u střediska ") + r.stred + S(" v číselníku !"), false);
            // HC54 is keyed by centre and performance together, so this check applies only to a
            // row that has both.
            if (!r.vykon.isEmpty() && vykonyStr && !r.stred.isEmpty() &&
                pocet(S("select count(*) from HC54 where STRED = :P1 and VYKON = :P2"), {r.stred, r.vykon}) == 0)
                throw TOdmitnutiUkonu(S("Výkon ") + r.vykon + S(" není u střediska ") + r.stred + S(" v číselníku !"), false);
            // The currency is compared without regard to case and stored in capitals below, so
            // "eur" is found as "EUR" and saved that way.
            if (!r.cmMena.isEmpty() && pocet(S("select count(*) from HS03 where upper(KOD) = upper(:P1)"), {r.cmMena}) == 0)
                throw TOdmitnutiUkonu(S("Účet ") + r.ucet + S(": měna ") + r.cmMena + S(" není v číselníku měn !"), false);
        }
        db::Query del(t.rok, S("delete from H053"));
        del.ExecQuery();
        db::Query ins(t.rok, S("insert into H053 (UCET,STRED,ANAL,VYKON,ZAKAZKA,PSMD,PSDAL,CMPSMD,CMPSDAL,CMPSMENA)"
                               " values (:UCET,:STRED,:ANAL,:VYKON,:ZAKAZKA,:PSMD,:PSDAL,:CMPSMD,:CMPSDAL,:CMPSMENA)"));
        for (const RadekPS& r : radky) {
            // The same rows are left out here as in the checking loop; the two conditions must
            // stay alike, or a row could be stored without its checks.
            if (r.ucet.isEmpty() || r.ucet == QLatin1String("000000")) continue;
            ins.ParamByName(QStringLiteral("UCET")).setString(r.ucet);
            for (const auto& [p, v] : {std::pair{"STRED", r.stred}, std::pair{"ANAL", r.anal}, std::pair{"VYKON", r.vykon}}) {
                if (v.isEmpty()) ins.ParamByName(QLatin1String(p)).setNull();
                else ins.ParamByName(QLatin1String(p)).setString(v);
            }
            // Here an order number of 0 is stored as 0, while the budget lines store NULL for it.
            ins.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(r.zakazka);
            ins.ParamByName(QStringLiteral("PSMD")).setCurrency(r.psMD);
            ins.ParamByName(QStringLiteral("PSDAL")).setCurrency(r.psDAL);
            ins.ParamByName(QStringLiteral("CMPSMD")).setCurrency(r.cmMD);
            ins.ParamByName(QStringLiteral("CMPSDAL")).setCurrency(r.cmDAL);
            if (r.cmMena.isEmpty()) ins.ParamByName(QStringLiteral("CMPSMENA")).setNull();
            else ins.ParamByName(QStringLiteral("CMPSMENA")).setString(r.cmMena.toUpper());
            ins.ExecQuery();
        }
    };
    db::Transaction t(d);
    // The work holds references to radky and to other variables of the caller's frame, so it has
    // to run inside Proved, before this function returns.
    TProvadecUkonu p(t);
    return p.Proved(u, S("H053"), u.klice);
}

// ---------------------------------------------------------------- budgets

std::vector<Rozpocet> Rozpocty(db::Transaction& t)
{
    if (!t.active()) t.start();
    db::Query q(t, S("select CisR, Rok, Nazev from U171 order by CisR"));
    std::vector<Rozpocet> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) v.push_back({q.field(0).AsInteger(), q.field(1).AsInteger(), q.field(2).AsString().trimmed()});
    return v;
}

// Gives the six bounds in the order of the select: accounts, centres, orders, first and last of
// each. A bound that is NULL comes as empty text, and nullopt means there is no budget of that
// number.
std::optional<QStringList> RozsahyRozpoctu(db::Transaction& t, int cisR)
{
    if (!t.active()) t.start();
    db::Query q(t, S("select Ucet1, Ucet2, Stred1, Stred2, Zakazka1, Zakazka2 from U171 where CisR = :CisR"));
    q.ParamByName(QStringLiteral("CisR")).setInteger(cisR);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    QStringList v;
    for (int i = 0; i < 6; ++i) v << (q.field(i).isNull() ? QString() : q.field(i).AsString().trimmed());
    return v;
}

// Creates a header without lines. cisR is filled while the work runs, so it may hold the tried
// number even when the operation fails; the caller must look at the result before using it.
TVysledekUkonu NovyRozpocet(db::Database& d, int rok, const QString& nazev, int& cisR)
{
    TUkonKnihy u;
    u.zmena = S("Nový záznam");
    u.popis = S("Nový rozpočet");
    u.rutina = S("TFormU11.NovyRozpocet");
    // The key is known only after the work has picked the number, so it is given as a function to
    // be called afterwards and not as a text.
    u.klicePoPraci = [&cisR] { return QString::number(cisR); };
    u.prace = [&](TTransakceKnihy& t) {
        // The number is taken in the same transaction that inserts the header.
        cisR = NoveCisloRozpoctu(t.rok, rok);
        db::Query q(t.rok, S("insert into U171 (CisR,Rok,Nazev,Ucet1,Ucet2) values (:CisR,:Rok,:Nazev,'500000','598999')"));
        q.ParamByName(QStringLiteral("CisR")).setInteger(cisR);
        q.ParamByName(QStringLiteral("Rok")).setInteger(rok);
        q.ParamByName(QStringLiteral("Nazev")).setString(nazev.left(80));
        q.ExecQuery();
    };
    db::Transaction t(d);
    TProvadecUkonu p(t);
    return p.Proved(u, S("U171"));
}

std::vector<RadekRozpoctu> RadkyRozpoctu(db::Transaction& t, int cisR)
{
    if (!t.active()) t.start();
    db::Query q(t, S("select Ucet,Stred,Anal,Vykon,Zakazka,RozpocetS,RozpocetU from U172 where CisR = :CisR order by Ucet,Stred,Anal,Vykon,Zakazka"));
    q.ParamByName(QStringLiteral("CisR")).setInteger(cisR);
    std::vector<RadekRozpoctu> v;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.push_back({q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed(),
                     q.field(3).AsString().trimmed(), q.field(4).isNull() ? 0 : q.field(4).AsInt64(), q.field(5).AsCurrency(),
                     q.field(6).AsCurrency()});
    return v;
}

// Each year has its own series made of the year and three digits. For 2024 the first number is
// 2024001, and when the highest is 2024007 the next is 2024008. Gaps left by deleted budgets below
// the highest number are not filled.
int NoveCisloRozpoctu(db::Transaction& t, int rok)
{
    if (!t.active()) t.start();
    db::Query q(t, S("select max(CisR) from U171 where CisR >= :Od and CisR <= :Do"));
    q.ParamByName(QStringLiteral("Od")).setInteger(rok * 1000 + 1);
    q.ParamByName(QStringLiteral("Do")).setInteger(rok * 1000 + 999);
    q.ExecQuery();
    const int max = q.Eof() || q.field(0).isNull() ? 0 : q.field(0).AsInteger();
    return max > 0 ? max + 1 : rok * 1000 + 1;
}

std::optional<HlavickaRozpoctu> NactiHlavickuRozpoctu(db::Transaction& t, int cisR)
{
    if (!t.active()) t.start();
    db::Query q(t, S("select CisR, Rok, Nazev, Ucet1, Ucet2, Stred1, Stred2, Zakazka1, Zakazka2 from U171 where CisR = :CisR"));
    q.ParamByName(QStringLiteral("CisR")).setInteger(cisR);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    // Apart from its number, the header is held as text, which ChybaHlavickyRozpoctu later tests
    // and ZapisRozpocet converts back. NULL becomes empty text.
    const auto text = [&q](int i) { return q.field(i).isNull() ? QString() : q.field(i).AsString().trimmed(); };
    HlavickaRozpoctu h;
    h.cisR = q.field(0).AsInteger();
    h.rok = text(1), h.nazev = text(2), h.ucet1 = text(3), h.ucet2 = text(4), h.stred1 = text(5), h.stred2 = text(6);
    h.zakazka1 = text(7), h.zakazka2 = text(8);
    return h;
}

// Offers the same account range that NovyRozpocet stores. Nothing is written to the database; the
// number is assigned when ZapisRozpocet saves the header.
HlavickaRozpoctu NovaHlavickaRozpoctu(int rok)
{
    HlavickaRozpoctu h;
    h.rok = QString::number(rok);
    h.ucet1 = S("500000");
    h.ucet2 = S("598999");
    return h;
}

// Tests the texts in turn and returns the first message, or empty text when all pass. Only the
// year is required; empty bounds are allowed.
QString ChybaHlavickyRozpoctu(const HlavickaRozpoctu& h)
{
    bool ok = false;
    const int rok = h.rok.trimmed().toInt(&ok);
    if (!ok || rok < 1900 || rok > 2999) return S("Chybně zadaný účetní rok rozpočtu !");
    if (const QString c = ChybaUctu(h.ucet1, h.ucet2); !c.isEmpty()) return c;
    if (h.stred1.trimmed().size() > 4 || h.stred2.trimmed().size() > 4) return S("Středisko má nejvýše 4 znaky !");
    for (const QString& z : {h.zakazka1.trimmed(), h.zakazka2.trimmed()}) {
        if (z.isEmpty()) continue;
        bool cislo = false;
        const qlonglong n = z.toLongLong(&cislo);
        // Eighteen digits fit in a 64-bit number, so an accepted order can be converted again in
        // ZapisRozpocet without overflow.
        if (!cislo || n < 0 || z.size() > 18) return S("Zakázka musí být zadána číslem !");
    }
    return {};
}

// Saves header and lines as one operation, inserting when h has no number yet and updating
// otherwise. Faults in the input are returned as a refused result before any transaction is
// created.
TVysledekUkonu ZapisRozpocet(db::Database& d, HlavickaRozpoctu& h, const std::vector<RadekRozpoctu>& radky)
{
    const auto odmitni = [](const QString& zprava) {
        TVysledekUkonu v;
        v.stav = TVysledekUkonu::Stav::Odmitnuto;
        v.zprava = zprava;
        return v;
    };
    if (const QString c = ChybaHlavickyRozpoctu(h); !c.isEmpty()) return odmitni(c);
    for (const RadekRozpoctu& r : radky)
        if (!r.ucet.isEmpty() && (!ChybaUctu(r.ucet, {}).isEmpty() || r.ucet.size() != 6))
            return odmitni(S("Chybně zadaný účet ") + r.ucet + S(" - účet tvoří šest číslic !"));
    const bool novy = h.cisR <= 0;
    // The number is worked on in a local copy, so h stays as it was until the operation has
    // succeeded.
    int cisR = h.cisR;
    TUkonKnihy u;
    u.zmena = novy ? S("Nový záznam") : S("Oprava");
    u.popis = novy ? S("Nový rozpočet") : S("Rozpočet ") + QString::number(cisR);
    u.rutina = S("TFormU11.ZapisRozpocet");
    u.klicePoPraci = [&cisR] { return QString::number(cisR); };
    u.prace = [&](TTransakceKnihy& t) {
        const int rok = h.rok.trimmed().toInt();
        if (novy) cisR = NoveCisloRozpoctu(t.rok, rok);
        // Both statements use the same parameter names, so the binding below serves the insert and
        // the update alike.
        db::Query q(t.rok, novy ? S("insert into U171 (CisR,Rok,Nazev,Ucet1,Ucet2,Stred1,Stred2,Zakazka1,Zakazka2)"
                                    " values (:CisR,:Rok,:Nazev,:Ucet1,:Ucet2,:Stred1,:Stred2,:Zakazka1,:Zakazka2)")
                                 : S("update U171 set Rok = :Rok, Nazev = :Nazev, Ucet1 = :Ucet1, Ucet2 = :Ucet2, Stred1 = :Stred1,"
                                     " Stred2 = :Stred2, Zakazka1 = :Zakazka1, Zakazka2 = :Zakazka2 where CisR = :CisR"));
        q.ParamByName(QStringLiteral("CisR")).setInteger(cisR);
        q.ParamByName(QStringLiteral("Rok")).setInteger(rok);
        const auto text = [&q](const char* p, const QString& v) {
            if (v.trimmed().isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
            else q.ParamByName(QLatin1String(p)).setString(v.trimmed());
        };
        q.ParamByName(QStringLiteral("Nazev")).setString(h.nazev.trimmed().left(80));
        text("Ucet1", h.ucet1), text("Ucet2", h.ucet2), text("Stred1", h.stred1), text("Stred2", h.stred2);
        for (const auto& [p, v] : {std::pair{"Zakazka1", &h.zakazka1}, std::pair{"Zakazka2", &h.zakazka2}}) {
            if (v->trimmed().isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
            else q.ParamByName(QLatin1String(p)).setInt64(v->trimmed().toLongLong());
        }
        q.ExecQuery();
        // The lines follow the header in the same transaction, with the number the header has just
        // been given.
        zapisRadkyRozpoctu(t.rok, cisR, radky);
    };
    db::Transaction t(d);
    TProvadecUkonu p(t);
    const TVysledekUkonu v = p.Proved(u, S("U171"));
    // After a failed save a new header keeps its empty number, so another attempt inserts it again
    // and does not update a budget that was never stored.
    if (v.hotovo()) h.cisR = cisR;
    return v;
}

// Returns a message or empty text. koef is filled on the way and may be set even when a message
// comes back, so it may be used only when the returned text is empty.
QString ChybaTvorby(const ZadaniTvorby& z, double& koef)
{
    // A period is the year times 100 plus the month: 202403 gives month 3 by % 100 and year 2024
    // by / 100. Periods after the twelfth month are refused here, although Vypocti can show them.
    for (int o : {z.obdobi1, z.obdobi2})
        if (o % 100 < 1 || o % 100 > 12 || o / 100 < 1900 || o / 100 > 2999)
            return S("Chybně zadané období pro tvorbu rozpočtu - měsíc 1 až 12 !");
    if (z.obdobi1 / 100 != z.obdobi2 / 100 || z.obdobi1 > z.obdobi2)
        return S("Období pro tvorbu rozpočtu musí být z jednoho roku a první nesmí být za druhým !");
    bool ok = false;
    QString k = z.koef.trimmed();
    k.replace(QLatin1Char(','), QLatin1Char('.'));
    koef = k.toDouble(&ok);
    if (!ok || koef < 0 || koef > 1000) return S("Chybně zadaný koeficient - zadejte číslo !");
    if (z.cisR <= 0) return S("Není vybrán rozpočet !");
    return {};
}

// Debits count as plus and credits as minus: 1 000 on debit and 200 on credit of one account come
// to 800.
Currency CastkaRozpoctu(Currency kc, bool md) { return md ? kc : -kc; }

// Fills a budget from the postings of an earlier period, multiplied by koef. The sums are
// collected in memory first, and the work then writes them to the other database. z and koef are
// expected to have passed ChybaTvorby, since they are not tested again.
TVysledekUkonu VytvorRozpocet(db::Database& d, db::Database& archiv, const ZadaniTvorby& z, double koef)
{
    // The postings are read before the work: from the archive year's own database.
    std::map<std::tuple<QString, QString, QString, QString, int64_t>, Currency> skupiny;
    {
        // The block ends the read-only transaction on the archive before the writing one on d is
        // created.
        db::Transaction a(archiv, db::Transaction::ReadOnly);
        a.start();
        for (const bool md : {true, false}) {
            const QString s = md ? S("M") : S("D");
            db::Query q(a, S("select Ucet") + s + S(", Stred") + s + S(", Anal") + s + S(", Vykon") + s + S(", Zakazka") + s +
                               S(", sum(Kc) from H052 where Obdobi >= :Obdobi1 and Obdobi <= :Obdobi2 and Ucet") + s +
                               S(" >= '500000' and Ucet") + s + S(" < '598999' group by 1,2,3,4,5"));
            q.ParamByName(QStringLiteral("Obdobi1")).setInteger(z.obdobi1);
            q.ParamByName(QStringLiteral("Obdobi2")).setInteger(z.obdobi2);
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                // The key joins account, centre, analytics, performance and order. The debit and
                // credit selects can both bring the same key, and a NULL order is counted with 0,
                // so the sums are added together in the map.
                auto klic = std::make_tuple(q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(),
                                            q.field(2).AsString().trimmed(), q.field(3).AsString().trimmed(),
                                            q.field(4).isNull() ? int64_t(0) : q.field(4).AsInt64());
                // A cost's credit (a correction, a return) lowers the cost.
                skupiny[klic] += CastkaRozpoctu(q.field(5).AsCurrency(), md);
            }
        }
    }
    TUkonKnihy u;
    u.zmena = S("TFormU11.btnTvorbaRozpoctuClick");
    u.popis = S("Tvorba rozpočtu ") + QString::number(z.cisR);
    u.klice = QString::number(z.cisR);
    u.rutina = S("TFormU11.btnTvorbaRozpoctuClick");
    u.tabulkaChyby = S("U172");
    u.zprava = S("Při tvorbě a zápisu rozpočtu došlo k chybě !");
    const Currency k = Currency::fromDouble(koef);
    u.prace = [&](TTransakceKnihy& t) {
        // The budget's previous lines are all deleted, those entered by hand too. The new lines
        // get RozpocetS from the postings and 0 in RozpocetU.
        db::Query del(t.rok, S("delete from U172 where CisR = :CisR"));
        del.ParamByName(QStringLiteral("CisR")).setInteger(z.cisR);
        del.ExecQuery();
        db::Query ins(t.rok, S("insert into U172 (CisR,Ucet,Stred,Anal,Vykon,Zakazka,RozpocetS,RozpocetU)"
                               " values (:CisR,:Ucet,:Stred,:Anal,:Vykon,:Zakazka,:RozpocetS,0)"));
        // The map is ordered by its key, so the lines are inserted by account and then by the
        // other codes.
        for (const auto& [klic, kc] : skupiny) {
            const auto& [ucet, stred, anal, vykon, zak] = klic;
            ins.ParamByName(QStringLiteral("CisR")).setInteger(z.cisR);
            const auto text = [&](const char* p, const QString& v) {
                if (v.isEmpty()) ins.ParamByName(QLatin1String(p)).setNull();
                else ins.ParamByName(QLatin1String(p)).setString(v);
            };
            text("Ucet", ucet), text("Stred", stred), text("Anal", anal), text("Vykon", vykon);
            if (zak) ins.ParamByName(QStringLiteral("Zakazka")).setInt64(zak);
            else ins.ParamByName(QStringLiteral("Zakazka")).setNull();
            // The rounding comes after the multiplication and once for each group, so the
            // roundings of single postings do not add up.
            ins.ParamByName(QStringLiteral("RozpocetS")).setCurrency(Zaokrouhli(0, kc * k));
            ins.ExecQuery();
        }
    };
    db::Transaction t(d);
    TProvadecUkonu p(t);
    return p.Proved(u, S("U172"), u.klice);
}

// Replaces the lines only and does not touch the header in U171. The accounts are tested inside
// the work, so a bad one is reported by an exception that refuses the operation, before the old
// lines are deleted.
TVysledekUkonu ZapisRadkyRozpoctu(db::Database& d, int cisR, const std::vector<RadekRozpoctu>& radky)
{
    TUkonKnihy u;
    u.zmena = S("Oprava");
    u.popis = S("Řádky rozpočtu ") + QString::number(cisR);
    u.klice = QString::number(cisR);
    u.rutina = S("TFormU11.ZapisRadkyRozpoctu");
    u.prace = [&](TTransakceKnihy& t) {
        for (const RadekRozpoctu& r : radky)
            if (!r.ucet.isEmpty() && (!ChybaUctu(r.ucet, {}).isEmpty() || r.ucet.size() != 6))
                throw TOdmitnutiUkonu(S("Chybně zadaný účet ") + r.ucet + S(" - účet tvoří šest číslic !"), false);
        zapisRadkyRozpoctu(t.rok, cisR, radky);
    };
    db::Transaction t(d);
    TProvadecUkonu p(t);
    return p.Proved(u, S("U172"), u.klice);
}

// ---------------------------------------------------------------- payments

Currency KcBezDph(Currency kc, Currency kcCelk, Currency kcDph)
{
    // The share is applied whole, not as a rounded ratio: 6 050 of 12 100 with
    // 2 100 VAT is 5 000.00 exactly.
    if (kcDph.isZero() || kcCelk.isZero() || (kcCelk - kcDph) / kcCelk <= Currency()) return Zaokrouhli(-2, kc);
    // Multiplying first keeps the precision: a ratio cut to four decimals, 0.8264, would turn 6
    // 050 into 4 999.72. The condition above tests kcCelk for zero before it divides, and it
    // returns the payment whole when there is no VAT or the share is not positive.
    return Zaokrouhli(-2, (kc * (kcCelk - kcDph)) / kcCelk);
}

}  // namespace obraty

namespace obraty {

// Lists the bank statement postings ("BV") with a debit account starting 221, each with its
// invoice and account names. The statement grows with the bounds that are filled in, and the order
// of the result is made afterwards in memory.
std::vector<Platba> Platby(db::Transaction& t, const ZadaniPlateb& z)
{
    if (!t.active()) t.start();
    // The left joins keep a payment whose invoice or account is not found; an inner join would
    // drop it from the list.
    QString sql = S("select A.UcetD, A.UcetM, A.Obdobi, A.Datum, A.FakturaM, A.Kc, A.CM, A.Kurz, A.CMPlatby,"
                    " B.Nazev, B.Nazev1, B.ICO, (B.KcCelC + B.KRCM) as KcCelk, (B.KcDPH1 + B.KcDPH2 + B.KcDPH3) as KcDPH,"
                    " B.FaktCelk, B.Mena as MenaFa, D.NazevUctu as NazevUctuD, M.NazevUctu as NazevUctuM"
                    "  from H052 A left join H021 B on B.Faktura = A.FakturaM"
                    "  left join HC01 D on D.Ucet = A.UcetD left join HC01 M on M.Ucet = A.UcetM"
                    " where (A.Zdroj = 'BV') and (A.UcetD starting '221')");
    if (z.bezPenezNaCeste) sql += S(" and not (A.UcetM starting '261')");
    sql += S(" and A.Datum >= :Datum1 and A.Datum <= :Datum2");
    // A first number alone asks for that document, two ask for the range, and a second without a
    // first is ignored. Invoices and amounts follow the same rule.
    if (z.doklad1) sql += z.doklad2 ? S(" and A.Doklad >= :Doklad1 and A.Doklad <= :Doklad2") : S(" and A.Doklad = :Doklad1");
    // The invoice a payment pays is its debit side's pairing symbol, as the join reads it.
    if (z.faktura1) sql += z.faktura2 ? S(" and A.FakturaM >= :Faktura1 and A.FakturaM <= :Faktura2") : S(" and A.FakturaM = :Faktura1");
    // An amount is tested for being given and not for its value, so payments of zero can be asked
    // for; for documents and invoices 0 means no bound.
    if (z.kc1) sql += z.kc2 ? S(" and A.Kc >= :Kc1 and A.Kc <= :Kc2") : S(" and A.Kc = :Kc1");
    if (!z.text.trimmed().isEmpty()) sql += S(" and upper(A.Poznamka collate PXW_CSY) containing :Poznamka");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("Datum1")).setDate(z.datum1);
    q.ParamByName(QStringLiteral("Datum2")).setDate(z.datum2);
    // Each test repeats the one that put the parameter into the text above, so the two places must
    // be changed together.
    if (z.doklad1) q.ParamByName(QStringLiteral("Doklad1")).setInt64(z.doklad1);
    if (z.doklad1 && z.doklad2) q.ParamByName(QStringLiteral("Doklad2")).setInt64(z.doklad2);
    if (z.faktura1) q.ParamByName(QStringLiteral("Faktura1")).setInt64(z.faktura1);
    if (z.faktura1 && z.faktura2) q.ParamByName(QStringLiteral("Faktura2")).setInt64(z.faktura2);
    if (z.kc1) q.ParamByName(QStringLiteral("Kc1")).setCurrency(*z.kc1);
    if (z.kc1 && z.kc2) q.ParamByName(QStringLiteral("Kc2")).setCurrency(*z.kc2);
    // The searched text is put in capitals to match the upper() applied to the column.
    if (!z.text.trimmed().isEmpty()) q.ParamByName(QStringLiteral("Poznamka")).setString(z.text.trimmed().toUpper());
    std::vector<Platba> v;
    const auto txt = [&](const char* p) { return q.FieldByName(QLatin1String(p)).AsString().trimmed(); };
    const auto kc = [&](const char* p) { return q.FieldByName(QLatin1String(p)).AsCurrency(); };
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        Platba p;
        p.ucetD = txt("UcetD"), p.ucetM = txt("UcetM");
        p.obdobi = q.FieldByName(QStringLiteral("Obdobi")).AsInteger();
        p.datum = q.FieldByName(QStringLiteral("Datum")).AsDate();
        p.faktura = q.FieldByName(QStringLiteral("FakturaM")).AsInt64();
        p.kc = kc("Kc"), p.cm = kc("CM"), p.kurz = kc("Kurz"), p.cmPlatby = kc("CMPlatby");
        // The second name is preferred, and the first one is used when it is empty.
        p.nazevDO = txt("Nazev1").isEmpty() ? txt("Nazev") : txt("Nazev1");
        p.ico = txt("ICO"), p.menaFa = txt("MenaFa");
        p.kcCelk = kc("KcCelk"), p.kcDPH = kc("KcDPH"), p.faktCelk = kc("FaktCelk");
        p.nazevUctuD = txt("NazevUctuD"), p.nazevUctuM = txt("NazevUctuM");
        // Needs kc, kcCelk and kcDPH, so it comes after all three have been read.
        p.kcBD = KcBezDph(p.kc, p.kcCelk, p.kcDPH);
        v.push_back(std::move(p));
    }
    // The debit account leads, the period comes next only when podleObdobi is set, and the credit
    // account decides last. Payments equal in all of these keep the order in which the query
    // returned them.
    std::stable_sort(v.begin(), v.end(), [&](const Platba& a, const Platba& b) {
        if (a.ucetD != b.ucetD) return a.ucetD < b.ucetD;
        if (z.podleObdobi && a.obdobi != b.obdobi) return a.obdobi < b.obdobi;
        return a.ucetM < b.ucetM;
    });
    return v;
}

namespace {

// The dimension conditions of the drawdown on one side ("M", "D", or "A." for the budget lines).
QString podminkyCerpani(const ZadaniCerpani& z, const QString& pred, const QString& po)
{
    // The column is put together from pred, the name and po: "A.", "Stred" and "M" give A.StredM
    // for the journal, and an empty po gives A.Stred for the budget lines. The parameter names do
    // not change, so nastavCerpani can bind either statement. With one bound filled in the result
    // is " and A.StredM = :Stred1".
    QString w;
    const auto text = [&](const QString& a, const QString& b, const char* c, const char* p) {
        if (a.trimmed().isEmpty()) return;
        const QString s = pred + S(c) + po;
        w += b.trimmed().isEmpty() ? S(" and ") + s + S(" = :") + S(p) + S("1")
                                   : S(" and ") + s + S(" >= :") + S(p) + S("1 and ") + s + S(" <= :") + S(p) + S("2");
    };
    text(z.stred1, z.stred2, "Stred", "Stred");
    text(z.anal1, z.anal2, "Anal", "Anal");
    text(z.vykon1, z.vykon2, "Vykon", "Vykon");
    if (z.zakazka1)
        w += z.zakazka2 ? S(" and ") + pred + S("Zakazka") + po + S(" >= :Zakazka1 and ") + pred + S("Zakazka") + po + S(" <= :Zakazka2")
                        : S(" and ") + pred + S("Zakazka") + po + S(" = :Zakazka1");
    return w;
}

void nastavCerpani(db::Query& q, const ZadaniCerpani& z)
{
    const auto p = [&](const char* n, const QString& v) {
        // The journal statement has periods and no CisR, the budget statement the opposite, so
        // every parameter is looked for first. The account bounds are only trimmed and not
        // completed as upraven does, so z must bring both in full.
        if (q.hasParam(QLatin1String(n))) q.ParamByName(QLatin1String(n)).setString(v.trimmed());
    };
    p("Ucet1", z.ucet1), p("Ucet2", z.ucet2), p("Stred1", z.stred1), p("Stred2", z.stred2), p("Anal1", z.anal1);
    p("Anal2", z.anal2), p("Vykon1", z.vykon1), p("Vykon2", z.vykon2);
    if (q.hasParam(QStringLiteral("Zakazka1"))) q.ParamByName(QStringLiteral("Zakazka1")).setInt64(z.zakazka1);
    if (q.hasParam(QStringLiteral("Zakazka2"))) q.ParamByName(QStringLiteral("Zakazka2")).setInt64(z.zakazka2);
    if (q.hasParam(QStringLiteral("Obdobi1"))) q.ParamByName(QStringLiteral("Obdobi1")).setInteger(z.obdobi1);
    if (q.hasParam(QStringLiteral("Obdobi2"))) q.ParamByName(QStringLiteral("Obdobi2")).setInteger(z.obdobi2);
    if (q.hasParam(QStringLiteral("CisR"))) q.ParamByName(QStringLiteral("CisR")).setInteger(z.cisR);
}

}  // namespace

// Compares the budget with the postings. With c equal to 0 the result is the budget's lines alone,
// one row each; with 1 the rows are joined by account, and with 2 by account and centre. The
// postings are read first, and the budget lines are then added to the rows found or appended as
// new ones.
std::vector<RadekCerpani> Cerpani(db::Transaction& t, const ZadaniCerpani& z)
{
    if (!t.active()) t.start();
    std::vector<RadekCerpani> v;
    // The pointer leads into v and stays valid only until the next push_back, so it is used at
    // once. For c equal to 0 nothing is ever found, which keeps the budget lines apart.
    const auto najdi = [&](const QString& ucet, const QString& stred) -> RadekCerpani* {
        if (z.c == 0) return nullptr;
        for (RadekCerpani& r : v)
            if (r.ucet == ucet && (z.c == 1 || r.stred == stred)) return &r;
        return nullptr;
    };
    if (z.c == 1 || z.c == 2) {
        // Each side of the journal has its own columns, so the statement is built and run twice,
        // and najdi brings the two results together.
        for (const bool md : {true, false}) {
            const QString s = md ? S("M") : S("D");
            db::Query q(t, S("select A.Obdobi, A.Ucet") + s + S(", A.Stred") + s + S(", A.Anal") + s + S(", A.Vykon") + s + S(", A.Zakazka") + s +
                               S(", sum(A.Kc), max(C.NazevUctu), max(D.Nazev) from H052 A left join HC01 C on C.Ucet = A.Ucet") + s +
                               S(" left join HC51 D on D.Stred = A.Stred") + s +
                               S(" where A.Obdobi >= :Obdobi1 and A.Obdobi <= :Obdobi2 and A.Ucet") + s + S(" >= :Ucet1 and A.Ucet") + s +
                               S(" <= :Ucet2") + podminkyCerpani(z, S("A."), s) + S(" group by 1,2,3,4,5,6"));
            nastavCerpani(q, z);
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                const QString ucet = q.field(1).AsString().trimmed(), stred = q.field(2).AsString().trimmed();
                // A credit on a cost account (a return, a correction) lowers what was drawn.
                const Currency kc = CastkaRozpoctu(q.field(6).AsCurrency(), md);
                // A joined row keeps the period, analytics, performance and order of the first
                // group that created it; only the amount grows.
                if (RadekCerpani* r = najdi(ucet, stred)) {
                    r->cerpaniKc += kc;
                    continue;
                }
                RadekCerpani r;
                r.cisR = z.cisR, r.obdobi = q.field(0).AsInteger(), r.ucet = ucet, r.stred = stred;
                r.anal = q.field(3).AsString().trimmed(), r.vykon = q.field(4).AsString().trimmed();
                r.zakazka = q.field(5).isNull() ? 0 : q.field(5).AsInt64();
                r.cerpaniKc = kc;
                r.nazevUctu = q.field(7).AsString().trimmed(), r.nazevStred = q.field(8).AsString().trimmed();
                v.push_back(r);
            }
        }
    }
    // An account with a budget and no postings still gets a row here, just as one with postings
    // and no budget got its row above.
    db::Query b(t, S("select A.Ucet, A.Stred, A.Anal, A.Vykon, A.Zakazka, A.RozpocetS, A.RozpocetU, A.Popis, C.NazevUctu, D.Nazev"
                     " from U172 A left join HC01 C on C.Ucet = A.Ucet left join HC51 D on D.Stred = A.Stred"
                     " where A.CisR = :CisR and A.Ucet >= :Ucet1 and A.Ucet <= :Ucet2") + podminkyCerpani(z, S("A."), QString()) +
                   S(" order by 1,2,3,4,5"));
    nastavCerpani(b, z);
    for (b.ExecQuery(); !b.Eof(); b.Next()) {
        const QString ucet = b.field(0).AsString().trimmed(), stred = b.field(1).AsString().trimmed();
        // Several lines of one account add up: budgets of 300 and 200 for different centres make
        // 500 when c is 1.
        if (RadekCerpani* r = najdi(ucet, stred)) {
            r->rozpocetS += b.field(5).AsCurrency();
            r->rozpocetU += b.field(6).AsCurrency();
            continue;
        }
        RadekCerpani r;
        r.cisR = z.cisR, r.ucet = ucet, r.stred = stred, r.anal = b.field(2).AsString().trimmed(), r.vykon = b.field(3).AsString().trimmed();
        r.zakazka = b.field(4).isNull() ? 0 : b.field(4).AsInt64();
        r.rozpocetS = b.field(5).AsCurrency(), r.rozpocetU = b.field(6).AsCurrency();
        r.popis = b.field(7).AsString().trimmed(), r.nazevUctu = b.field(8).AsString().trimmed(), r.nazevStred = b.field(9).AsString().trimmed();
        v.push_back(r);
    }
    if (z.c != 0)
        for (RadekCerpani& r : v) {
            // Multiplying by 100 before the division keeps the precision: 250 drawn of 1 000 is 25
            // 000 / 1 000 = 25. A zero budget gives 0 percent, which avoids dividing by zero.
            const Currency sto = Currency::fromInt(100);
            r.cerpProcS = r.rozpocetS.isZero() ? Currency() : Zaokrouhli(-2, r.cerpaniKc * sto / r.rozpocetS);
            r.cerpProcU = r.rozpocetU.isZero() ? Currency() : Zaokrouhli(-2, r.cerpaniKc * sto / r.rozpocetU);
        }
    // With c equal to 2 the rows go by centre and then by account, otherwise by account alone. The
    // sort is stable, so budget lines of one account keep the query's order of centre, analytics,
    // performance and order.
    std::stable_sort(v.begin(), v.end(), [&](const RadekCerpani& a, const RadekCerpani& b) {
        if (z.c == 2 && a.stred != b.stred) return a.stred < b.stred;
        return a.ucet < b.ucet;
    });
    return v;
}

}  // namespace obraty
