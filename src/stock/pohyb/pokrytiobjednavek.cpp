/*
 * Links receipt lines in memory to open order lines, reading orders and firms but writing nothing
 * to the database. The supplier is first widened to the firms sharing its short code, then each
 * item's open order lines are loaded once and kept for the whole run. Every receipt line goes
 * through up to three passes, all of which assign quantity through one lambda that updates both
 * the line and the kept order line. That shared record is what stops two receipt lines from taking
 * the same open quantity.
 */
#include "stock/pohyb/pokrytiobjednavek.h"
#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <vector>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace stock::pohyb {

namespace {

// An open order line that may cover receipt lines, with what this run gave it.
struct Kandidat {
    int64_t id = 0, evidCis = 0;
    int radek = 0;
    QDateTime datum, termin;
    QString cislo;
    Currency mnozObj, mnozDod;
    int trasa = 0;
    // Starts from what the database says was delivered and shrinks as this run gives quantity
    // away: ordered 10, delivered 4 leaves 6, and after a receipt line takes 5 it leaves 1.
    Currency otevreno() const { return mnozObj - mnozDod; }
};

// The firms whose orders may cover the receipt. The two flags tell whether some firm of the group
// has route 9 or route 1, while trasa is the supplier's own.
struct Skupina {
    QStringList nazvy;   // empty: the supplier alone
    int trasa = 0;       // the supplier's own route code
    bool trasa9 = false, trasa1 = false;
};

// Two lookups: the supplier by name gives its short code and route, then the short code gives the
// group. An unknown supplier comes back with no names and route 0.
Skupina skupinaDodavatele(db::Transaction& t, const QString& dodavatel)
{
    Skupina s;
    db::Query q(t, QStringLiteral("select Zkratka,Trasa from H031 where Nazev = :Nazev"));
    q.ParamByName(QStringLiteral("Nazev")).setString(dodavatel);
    q.ExecQuery();
    if (q.Eof()) return s;
    const QString zkratka = q.FieldByName(QStringLiteral("ZKRATKA")).AsString().trimmed();
    s.trasa = q.FieldByName(QStringLiteral("TRASA")).AsInteger();
    q.Close();
    // Without a short code there is no group: the names stay empty, so kandidati asks for the
    // supplier alone, and both route flags stay false whatever the supplier's own route is.
    if (zkratka.isEmpty()) return s;
    db::Query g(t, QStringLiteral("select Nazev,Trasa from H031 where Zkratka = :Zkratka"));
    g.ParamByName(QStringLiteral("Zkratka")).setString(zkratka);
    for (g.ExecQuery(); !g.Eof(); g.Next()) {
        s.nazvy << g.FieldByName(QStringLiteral("NAZEV")).AsString();
        const int tr = g.FieldByName(QStringLiteral("TRASA")).AsInteger();
        s.trasa9 = s.trasa9 || tr == 9;
        s.trasa1 = s.trasa1 || tr == 1;
    }
    return s;
}

// The open lines of `cislo` in orders to the supplier or its group, in the
// order they are taken.
std::vector<Kandidat> kandidati(db::Transaction& t, const QString& cislo, const QString& dodavatel, const Skupina& s,
                                int rozdel)
{
    // Takes lines not yet fully delivered from orders that have DATUM, have no DATVYRIZ and are
    // not of kind R. A null delivered quantity counts as 0, and an order without a term gets its
    // date as the term, so sorting by term has a value for it.
    QString sql = QStringLiteral(
        "select B.ID, B.EvidCis, B.Radek, A.Datum, coalesce(A.Termin, cast(A.Datum as timestamp)) as Termin,\n"
        "       B.Sklad, B.Cislo, B.MnozObj, B.MnozDod, coalesce(F.Trasa,0) as Trasa\n"
        "  from S044 B join S043 A on A.EVIDCIS = B.EVIDCIS\n"
        "         left join H031 F on F.Nazev = A.NazevDO\n"
        " where (B.CISLO = :CISLO)\n"
        "   and (A.DATUM is not null) and (A.DATVYRIZ is null)\n"
        "   and (coalesce(A.DruhObj,'') <> 'R')\n"
        "   and (coalesce(B.MnozDod,0) < B.MnozObj)\n");
    if (s.nazvy.isEmpty()) {
        sql += QStringLiteral("   and (A.NAZEVDO = :NazevDO)");
    } else {
        // The group's names are bound, one parameter each.
        QStringList p;
        // Two firms give in (:N0,:N1); the binding loop below must use the same numbering.
        for (int i = 0; i < s.nazvy.size(); ++i) p << QStringLiteral(":N%1").arg(i);
        sql += QStringLiteral("   and (A.NAZEVDO in (") + p.join(QLatin1Char(',')) + QStringLiteral("))");
    }
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    if (s.nazvy.isEmpty()) q.ParamByName(QStringLiteral("NazevDO")).setString(dodavatel);
    for (int i = 0; i < s.nazvy.size(); ++i) q.ParamByName(QStringLiteral("N%1").arg(i)).setString(s.nazvy.at(i));
    std::vector<Kandidat> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        Kandidat k;
        k.id = q.FieldByName(QStringLiteral("ID")).AsInt64();
        k.evidCis = q.FieldByName(QStringLiteral("EVIDCIS")).AsInt64();
        k.radek = q.FieldByName(QStringLiteral("RADEK")).AsInteger();
        k.datum = q.FieldByName(QStringLiteral("DATUM")).AsDateTime();
        k.termin = q.FieldByName(QStringLiteral("TERMIN")).AsDateTime();
        k.cislo = q.FieldByName(QStringLiteral("CISLO")).AsString();
        k.mnozObj = q.FieldByName(QStringLiteral("MNOZOBJ")).AsCurrency();
        k.mnozDod = q.FieldByName(QStringLiteral("MNOZDOD")).AsCurrency();
        k.trasa = q.FieldByName(QStringLiteral("TRASA")).AsInteger();
        v.push_back(k);
    }
    // The query has no order of its own, so this sort decides which order is used up first: by
    // term and then order number for rozdel 2, otherwise by order date.
    std::stable_sort(v.begin(), v.end(), [rozdel](const Kandidat& a, const Kandidat& b) {
        if (rozdel == 2) return a.termin != b.termin ? a.termin < b.termin : a.evidCis < b.evidCis;
        return a.datum < b.datum;
    });
    return v;
}

// A missing field or text that is not a whole number gives 0, which the caller reads as no
// reference: " 1520 " gives 1520, "15/20" gives 0.
int64_t cislo64(const MemTable& r, const char* pole)
{
    if (!r.hasField(QLatin1String(pole))) return 0;
    bool ok = false;
    const int64_t v = r.FieldByName(QLatin1String(pole)).AsString().trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

void ulozRadek(MemTable& r)
{
    try {
        r.Post();
    } catch (const std::exception&) {
        // a line its own rules refuse keeps what it had; the covering goes on
        r.Cancel();
    }
}

} // namespace

void PokryjObjV(db::Database& data, MemTable& radky, const QString& dodavatel, const VolbyPokryti& volby)
{
    if (!radky.isActive()) return;
    if (radky.state() != MemTable::State::Browse) ulozRadek(radky);
    radky.DisableControls();
    // Runs on every way out, a database exception included: drops an unfinished edit, returns to
    // the first line and switches the controls back on.
    struct Konec {
        MemTable& r;
        ~Konec()
        {
            if (r.state() != MemTable::State::Browse) r.Cancel();
            r.First();
            r.EnableControls();
        }
    } konec{radky};
    db::Transaction t(data, db::Transaction::ReadOnly);
    const Skupina s = skupinaDodavatele(t, dodavatel);
    // The work list: per item, the candidates with what this run has given them.
    std::vector<std::pair<QString, std::vector<Kandidat>>> prace;
    // The returned reference holds only until the next new item, because emplace_back may move the
    // entries; it is therefore fetched again for each receipt line.
    const auto kandidatiPolozky = [&](const QString& cislo) -> std::vector<Kandidat>& {
        for (auto& [c, v] : prace)
            if (c == cislo) return v;
        prace.emplace_back(cislo, kandidati(t, cislo, dodavatel, s, volby.rozdel));
        return prace.back().second;
    };
    // The table can grow while it is walked. After a split the cursor is expected to stand on the
    // rest, already dealt with, so Next goes on to the following original line.
    for (radky.First(); !radky.Eof(); radky.Next()) {
        const QString cislo = radky.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
        if (cislo.isEmpty()) continue;
        // Only a correction protects linked lines; otherwise a line that already has an order is
        // covered anew.
        if (volby.oprava && cislo64(radky, "CISLOOBJ") != 0 && !volby.shift) continue;
        const int64_t ref = cislo64(radky, "VARSYMOBJ");
        const int x = radky.hasField(QStringLiteral("EVIDX")) ? radky.FieldByName(QStringLiteral("EVIDX")).AsInteger() : 0;
        std::vector<Kandidat>& vsichni = kandidatiPolozky(cislo);
        // Pointers into the kept list, not copies, so that quantities given here are seen by later
        // lines of the item.
        std::vector<Kandidat*> k;
        for (Kandidat& c : vsichni) {
            // Matters only when the group has a firm of route 9. A line with EVIDX -1 and no
            // reference may then use route 9 orders only, and other lines may use only the
            // remaining ones.
            if (s.trasa9 && ((x == -1 && ref == 0) ? c.trasa != 9 : c.trasa == 9)) continue;
            k.push_back(&c);
        }
        Currency q = radky.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
        // A zero or negative quantity counts as done at once, so the line passes through
        // unchanged.
        bool hotovo = q <= Currency();
        // The passes never ask for more than the line still needs or the order line has open.
        // RADEKOBJ takes the order line's ID; its line number appears only in the note, as in
        // 1520/3.
        const auto pokryj = [&](Kandidat& c, Currency kolik) {
            radky.Edit();
            radky.FieldByName(QStringLiteral("CISLOOBJ")).setAsInteger(c.evidCis);
            radky.FieldByName(QStringLiteral("RADEKOBJ")).setAsInteger(c.id);
            radky.FieldByName(QStringLiteral("POZNAMKA2"))
                .setAsString(QString::number(c.evidCis) + QLatin1Char('/') + QString::number(c.radek));
            if (volby.rozdel > 0 && q > kolik) {
                // The rest goes on in a copy right after the line.
                radky.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kolik);
                std::vector<QVariant> kopie;
                for (int i = 0; i < radky.fieldCount(); ++i) kopie.push_back(radky.field(i).AsVariant());
                ulozRadek(radky);
                radky.Next();
                // Insert is taken to put a row before the current one, hence the step forward
                // first; past the last line there is nothing to insert before, so the rest is
                // appended.
                if (radky.Eof()) radky.Append();
                else radky.Insert();
                for (int i = 0; i < radky.fieldCount(); ++i) radky.field(i).setValue(kopie[size_t(i)]);
                radky.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(q - kolik);
                radky.FieldByName(QStringLiteral("POZNAMKA2")).setAsString(QString());
            }
            ulozRadek(radky);
            c.mnozDod = c.mnozDod + kolik;
            q = q - kolik;
            hotovo = q.isZero();
        };
        if (!hotovo && s.trasa1 && x == -1 && ref > 0) {
            for (Kandidat* c : k) {
                if (hotovo) break;
                if (c->evidCis == ref && c->otevreno() > Currency()) pokryj(*c, std::min(c->otevreno(), q));
            }
        }
        // Compares what is still uncovered. With 10 needed and order lines open for 4 and 10, it
        // picks the second, where the last pass would begin with the 4.
        if (!hotovo && volby.vyber != 2 && s.trasa != 999) {
            for (Kandidat* c : k) {
                if (hotovo) break;
                if (c->otevreno() == q) pokryj(*c, q);
            }
        }
        // Takes open lines in sorted order. With splitting on, 10 against 4 and 8 becomes lines of
        // 4 and 6, and the second order line keeps 2 open.
        for (Kandidat* c : k) {
            if (hotovo) break;
            const Currency o = c->otevreno();
            if (o > Currency()) pokryj(*c, std::min(o, q));
        }
    }
    t.rollback();
}

} // namespace stock::pohyb
