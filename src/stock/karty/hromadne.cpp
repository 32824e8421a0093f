/*
 * Runs bulk reads and updates over the card table S011, addressing single cards by text keys that
 * are split back into warehouse and item number. Values are bound as parameters, while column
 * names are joined into the SQL text and so must come from the fixed lists. Reading functions
 * return keys in the form the updating ones accept. Updates run one prepared statement for each
 * key, or a single statement when all cards are meant.
 */
#include "stock/karty/hromadne.h"
#include <QRegularExpression>
#include <algorithm>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "stock/karty/sluzbas12.h"

namespace stock {

namespace {

// A column name only from our own list: nothing typed ever becomes one.
template <size_t N>
bool sloupecZeSeznamu(const QString& sloupec, const char* const (&seznam)[N])
{
    return std::any_of(std::begin(seznam), std::end(seznam), [&](const char* s) { return sloupec == QLatin1String(s); });
}

// The query must return columns SKLAD and CISLO; its parameters must be bound before the call, as
// it is executed here.
QStringList kliceDotazu(db::Query& q)
{
    QStringList v;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v << KlicKarty(q.FieldByName(QStringLiteral("SKLAD")).AsInteger(), q.FieldByName(QStringLiteral("CISLO")).AsString());
    return v;
}

// Runs `q` once per card key with its :Sklad and :Cislo; the rows changed.
int provedProKarty(db::Query& q, const QStringList& klice, const std::function<void()>& hodnoty = {})
{
    int pocet = 0;
    for (const QString& k : klice) {
        int sklad = 0;
        QString cislo;
        // A key that cannot be split is skipped and adds nothing to the count.
        if (!RozlozKlicKarty(k, sklad, cislo)) continue;
        // The callback binds the other parameters again before each execution.
        if (hodnoty) hodnoty();
        q.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
        q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
        q.ExecQuery();
        // Counts rows, not keys: a key without a card adds zero, and a key listed twice adds its
        // card twice.
        pocet += q.RowsAffected();
    }
    return pocet;
}

// The name goes into the SQL as it is, so the caller must have checked it. In SQL a comparison
// with null is not true, so a null on either side does not select the card.
QString rozdilSPolozkou(const QString& s)
{
    return QStringLiteral("(A.") + s + QStringLiteral(" <> (select ") + s
           + QStringLiteral(" from S010 where S010.Cislo = A.Cislo))");
}

// Checks the chosen columns as well as building the condition. The terms are joined with "or"
// without outer brackets, so anyone adding an "and" must bracket the whole.
QString podminkaRozdiluKaret(const QStringList& sloupce)
{
    QStringList r;
    for (const QString& s : sloupce) {
        if (!sloupecZeSeznamu(s, SloupceSynchronizace)) throw TChybaKnihy(QStringLiteral("Neznámý údaj karty !"), s);
        r << rozdilSPolozkou(s);
    }
    // An empty list would leave the statement with a "where" and nothing after it.
    if (r.isEmpty())
        throw TChybaKnihy(QStringLiteral("Není vybrán žádný údaj k synchronizaci !"), QStringLiteral("no column"));
    return r.join(QStringLiteral("\n    or "));
}

}   // namespace

// Returns the message for the first value that fails, or an empty text when all pass. Lengths are
// measured after trimming, as the trimmed text is what gets written.
QString KontrolaAktualizaceKaret(const std::vector<HodnotaKarty>& hodnoty)
{
    for (const HodnotaKarty& h : hodnoty) {
        const QString t = h.text.trimmed();
        if (h.sloupec == QLatin1String("MAX_1") || h.sloupec == QLatin1String("MIN_1")) {
            // An empty limit is allowed and is later written as null.
            if (t.isEmpty()) continue;
            const auto c = Currency::parse(t);
            if (!c || *c < Currency() || *c > Currency::fromInt(99999999999LL))
                return QStringLiteral("Limit \"") + t + QStringLiteral("\" musí být číslo od 0 !");
        } else if (h.sloupec == QLatin1String("POLOHA")) {
            if (t.size() > MaxDelkaPolohy)
                return QStringLiteral("Poloha ve skladě může mít nejvýše ") + QString::number(MaxDelkaPolohy) + QStringLiteral(" znaků !");
        } else if (h.sloupec == QLatin1String("ZKR")) {
            if (t.size() > 10) return QStringLiteral("Zkratka může mít nejvýše 10 znaků !");
        } else {
            return QStringLiteral("Neznámý údaj karty !");
        }
    }
    return {};
}

int AktualizujKarty(db::Transaction& tr, const std::vector<HodnotaKarty>& hodnoty, const QStringList& klice, bool vsechny)
{
    QStringList radky;
    // The outer loop fixes the order of the columns whatever order the values come in. Only names
    // from the list can enter the statement.
    for (const char* s : SloupceAktualizaceKaret)
        for (const HodnotaKarty& h : hodnoty)
            if (h.sloupec == QLatin1String(s)) radky << QLatin1String(s) + QStringLiteral(" = :") + QLatin1String(s);
    if (radky.isEmpty()) return 0;
    // Must come before the binding below, which takes the result of Currency::parse without
    // testing it.
    if (const QString chyba = KontrolaAktualizaceKaret(hodnoty); !chyba.isEmpty()) throw TChybaKnihy(chyba, chyba);
    QString sql = QStringLiteral("update S011 set ") + radky.join(QStringLiteral(",\n  "));
    // Without this condition the statement changes every row of S011.
    if (!vsechny) sql += QStringLiteral(" where Sklad = :Sklad\n   and Cislo = :Cislo");
    db::Query q(tr, sql);
    const auto nastav = [&] {
        for (const HodnotaKarty& h : hodnoty) {
            db::Param& p = q.ParamByName(h.sloupec);
            const QString t = h.text.trimmed();
            // Empty text becomes null for each column. The "_1" ending picks out MAX_1 and MIN_1,
            // which are bound as numbers; the other two are text.
            if (t.isEmpty()) p.setNull();
            else if (h.sloupec.endsWith(QLatin1String("_1"))) p.setCurrency(*Currency::parse(t));
            else p.setString(t);
        }
    };
    if (vsechny) {
        nastav();
        q.ExecQuery();
        return q.RowsAffected();
    }
    return provedProKarty(q, klice, nastav);
}

// Returns the keys exactly as given, so the caller can match them to its marks. A negative balance
// counts too, since the test is for anything but zero.
QStringList KartySeZustatkem(db::Transaction& tr, const QStringList& klice)
{
    db::Query q(tr, QStringLiteral("select count(*) as Pocet from S011\n"
                                   " where (Sklad  = :Sklad) and (Cislo = :Cislo)\n"
                                   "   and (ZustSkut <> 0)"));
    QStringList v;
    for (const QString& k : klice) {
        int sklad = 0;
        QString cislo;
        if (!RozlozKlicKarty(k, sklad, cislo)) continue;
        q.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
        q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
        q.ExecQuery();
        // A count without grouping returns a row even when nothing matches, so no test for the end
        // is needed.
        if (q.FieldByName(QStringLiteral("POCET")).AsInteger() > 0) v << k;
    }
    return v;
}

int SkryjKarty(db::Transaction& tr, const QStringList& klice, bool skryt)
{
    db::Query q(tr, QStringLiteral("update S011 set\n  Skryta = :Skryta\n where (Sklad = :Sklad) and (Cislo = :Cislo)"));
    return provedProKarty(q, klice, [&] { q.ParamByName(QStringLiteral("Skryta")).setString(skryt ? QStringLiteral("A") : QStringLiteral("N")); });
}

QStringList KartyKontroly(db::Transaction& tr, int volba)
{
    // Any choice other than 1 or 2 runs the third check.
    const char* podminka = volba == 1   ? " where (NVydej <> 0) or (NPrijem <> 0)"
                           : volba == 2 ? " where (Zust < 0) or (ZustSkut < 0)"
                                        : " where (Zust = 0) and ((KZust <> 0) or (PNZust <> 0))";
    db::Query q(tr, QStringLiteral("select Sklad, Cislo\n  from S011\n") + QString::fromUtf8(podminka) + QStringLiteral("\n order by Sklad, Cislo"));
    return kliceDotazu(q);
}

QStringList KartyRozdiluEvidencnichCisel(db::Transaction& tr)
{
    // The sum over no rows is null, and null <> ZustSkut is not true; that is how cards without
    // serial rows drop out.
    db::Query q(tr, QStringLiteral("select A.Sklad, A.Cislo\n"
                                   "  from S011 A join S010 B on B.Cislo = A.Cislo\n"
                                   " where B.Typ2 in ('2','3')\n"
                                   "   and (select sum(Mnoz) from S014 where Sklad = A.Sklad and Cislo = A.Cislo) <> A.ZustSkut\n"
                                   " order by A.Sklad, A.Cislo"));
    return kliceDotazu(q);
}

// Splits at commas, semicolons and white space, so "1, 3 5" gives 1, 3 and 5. The numbers are
// collected aside and `sklady` changes only on success. Empty text succeeds with an empty list,
// which KartyDodavatele takes as all warehouses.
bool CtiSeznamSkladu(const QString& text, std::vector<int>& sklady)
{
    std::vector<int> v;
    for (const QString& s : text.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = s.toInt(&ok);
        if (!ok || n < 0 || n > 999) return false;
        v.push_back(n);
    }
    sklady = v;
    return true;
}

QStringList KartyDodavatele(db::Transaction& tr, int cisDod, const std::vector<int>& sklady, const QDate& datum1,
                            const QDate& datum2)
{
    QString sql = QStringLiteral("select B.Sklad, B.Cislo, B.DatPoh\n"
                                 "  from S011 B join S010 A on A.Cislo = B.Cislo\n"
                                 " where A.CisDod = :CisDod");
    // Each optional condition is tested here and again where its parameter is bound; the two tests
    // must stay the same. Once a limit is set, cards with a null DatPoh drop out.
    if (datum1.isValid()) sql += QStringLiteral("\n   and B.DatPoh >= :Datum1");
    if (datum2.isValid()) sql += QStringLiteral("\n   and B.DatPoh <= :Datum2");
    if (!sklady.empty()) {
        QStringList p;
        // Warehouses 1 and 3 give "in (:S0,:S1)", and the loop below binds them by the same index.
        for (size_t i = 0; i < sklady.size(); ++i) p << QStringLiteral(":S") + QString::number(i);
        sql += QStringLiteral("\n   and (B.Sklad in (") + p.join(QLatin1Char(',')) + QStringLiteral("))");
    }
    sql += QStringLiteral("\n order by B.Sklad, B.Cislo");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("CisDod")).setInteger(cisDod);
    if (datum1.isValid()) q.ParamByName(QStringLiteral("Datum1")).setDate(datum1);
    if (datum2.isValid()) q.ParamByName(QStringLiteral("Datum2")).setDate(datum2);
    for (size_t i = 0; i < sklady.size(); ++i) q.ParamByName(QStringLiteral("S") + QString::number(i)).setInteger(sklady[i]);
    return kliceDotazu(q);
}

QStringList RozdilyKaretAPolozek(db::Transaction& tr, const QStringList& sloupce, const QStringList& oznacene, bool vsechny)
{
    db::Query q(tr, QStringLiteral("select Sklad,Cislo\n  from S011 A\n where ") + podminkaRozdiluKaret(sloupce)
                        + QStringLiteral("\n order by Sklad, Cislo"));
    QStringList v = kliceDotazu(q);
    // The query finds the differing cards everywhere, and the marks are applied afterwards in
    // code, so the result keeps the query's order. Letter case in the keys is ignored.
    if (!vsechny) {
        QStringList jen;
        for (const QString& k : v)
            if (oznacene.contains(k, Qt::CaseInsensitive)) jen << k;
        v = jen;
    }
    return v;
}

int SynchronizujKarty(db::Transaction& tr, const QStringList& sloupce, const QStringList& oznacene, bool vsechny)
{
    // Needed in both branches, although only one uses the text: it throws on an unknown column or
    // an empty choice before any name is joined into the update.
    const QString rozdily = podminkaRozdiluKaret(sloupce);   // checks the columns
    QStringList prirazeni;
    for (const QString& s : sloupce)
        prirazeni << QStringLiteral("  ") + s + QStringLiteral(" = (select ") + s + QStringLiteral(" from S010 where S010.Cislo = A.Cislo)");
    QString sql = QStringLiteral("update S011 A set\n") + prirazeni.join(QStringLiteral(",\n"));
    if (vsechny) {
        db::Query q(tr, sql + QStringLiteral("\n where ") + rozdily);
        q.ExecQuery();
        return q.RowsAffected();
    }
    // The marked cards are written without testing for a difference, so the count includes cards
    // that already matched their item.
    db::Query q(tr, sql + QStringLiteral("\n where (Sklad = :Sklad) and (Cislo = :Cislo)"));
    return provedProKarty(q, oznacene);
}

}   // namespace stock
