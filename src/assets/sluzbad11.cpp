// The small-asset register's data work: kinds, lists, queue, checks, the
// write of a movement document and the monthly closing.
#include "assets/sluzbad11.h"
#include <algorithm>
#include <set>
#include "documents/denik/zapisdeniku.h"
#include "books/provadecukonu.h"
#include "assets/ti001.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "platform/programtime.h"

namespace {

// The sources hold Czech texts in UTF-8; QLatin1String would garble their accented letters.
QString t8DM(const char* t) { return QString::fromUtf8(t); }

// Runs a callback in its own short read-only transaction on the register's data. The queries live
// inside the callback, so results have to be copied into captured variables before it returns.
template <typename F> void cteniDM(F&& cti)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    cti(tr);
}

// Keeps the amount typed as Currency inside the QVariant; the inserts below look at that type to
// choose setCurrency.
QVariant castkaVar(Currency x) { return QVariant::fromValue(x); }

// Null, missing and unreadable values all come out as zero, so callers can calculate without
// testing; a caller that must tell "empty" from zero has to look at the variant itself.
Currency castkaDM(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    return Currency::parse(v.toString()).value_or(Currency());
}

// The columns of a table in their order, the generated key left out.
QStringList sloupceDM(db::Transaction& tr, const QString& tabulka)
{
    QStringList out;
    // System names are padded with blanks, hence the trim. Reading the columns from the catalogue
    // lets the inserts follow the table as it is in this particular database.
    db::Query q(tr, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS\n"
                                   " where RDB$RELATION_NAME = :TABULKA\n order by RDB$FIELD_POSITION"));
    q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString s = q.field(0).AsString().trimmed();
        if (s != QLatin1String("ID")) out << s;
    }
    return out;
}

// A row of every column of the table, the values from `hodnoty` by column name.
void vlozRadekDM(db::Transaction& tr, const QString& tabulka, const QVariantMap& hodnoty)
{
    // The table's columns decide what is written: keys of the map without a column are ignored,
    // and a column without a key is bound to an invalid QVariant. The catalogue is read on each
    // call, so for many rows in a loop VkladDM is the cheaper way.
    const QStringList s = sloupceDM(tr, tabulka);
    QStringList par;
    for (const QString& n : s) par << QLatin1Char(':') + n;
    db::Query q(tr, QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + s.join(QLatin1Char(','))
                        + QStringLiteral(")\n  values (") + par.join(QLatin1Char(',')) + QLatin1Char(')'));
    for (const QString& n : s) {
        const QVariant v = hodnoty.value(n);
        if (v.metaType() == QMetaType::fromType<Currency>()) q.ParamByName(n).setCurrency(v.value<Currency>());
        else q.ParamByName(n).setValue(v);
    }
    q.ExecQuery();
}

// An insert of every column of a table prepared once, a row per call.
class VkladDM {
public:
    // The column list is read once and serves both the SQL text and the binding in vloz. The
    // object keeps a query on the given transaction and must not outlive it.
    VkladDM(db::Transaction& tr, const QString& tabulka) : sloupce_(sloupceDM(tr, tabulka)), q_(tr)
    {
        QStringList par;
        for (const QString& n : sloupce_) par << QLatin1Char(':') + n;
        q_.setSql(QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + sloupce_.join(QLatin1Char(','))
                  + QStringLiteral(")\n  values (") + par.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    void vloz(const QVariantMap& hodnoty)
    {
        // Every column is bound again for each row, so no value of the previous row can stay in
        // the prepared statement.
        for (const QString& n : sloupce_) {
            const QVariant v = hodnoty.value(n);
            if (v.metaType() == QMetaType::fromType<Currency>()) q_.ParamByName(n).setCurrency(v.value<Currency>());
            else q_.ParamByName(n).setValue(v);
        }
        q_.ExecQuery();
    }

private:
    QStringList sloupce_;
    db::Query q_;
};

// Every row of a select as lines, columns by upper-case name.
std::vector<RadekDM> radkyDM(db::Query& q)
{
    // Executes the query itself, so parameters must be bound beforehand. When a select returns two
    // columns of one name, the later one replaces the earlier in the map. The query is left open;
    // a caller that wants to run it again closes it first.
    std::vector<RadekDM> out;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekDM r;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString n = q.fieldName(i).trimmed().toUpper();
            const auto& f = q.field(i);
            if (f.isNull()) r.pole.insert(n, QVariant());
            else if (n == u"MNOZ" || n == u"KC" || n == u"OPRAVKY" || n == u"SAZBA") r.pole.insert(n, QVariant::fromValue(f.AsCurrency()));
            else r.pole.insert(n, f.AsVariant());
        }
        out.push_back(std::move(r));
    }
    return out;
}

// The responsible places are a list the firm's database may not have.
bool maOdpMista(db::Transaction& tr)
{
    // Asks the catalogue, because a select from a table that does not exist would fail as a
    // statement instead of returning no rows.
    db::Query q(tr, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'HC56'"));
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

bool radaExistujeDM(db::Transaction& tr, int kniha)
{
    db::Query q(tr, QStringLiteral("select count(*) from H015 where TYPKNIHY = 'DM' and KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

// Shared by zalozRaduDM and NabidniCislo: the number offered before the series exists must be the
// one the new series starts with.
constexpr qint64 kPrvniCisloDM = 1;

// The document series is made by the first write of a new firm.
void zalozRaduDM(db::Transaction& tr, int kniha)
{
    // An existing series is left untouched, so calling this before every reservation costs one
    // lookup and never resets a counter.
    if (kniha < 1 || radaExistujeDM(tr, kniha)) return;
    db::Query ins(tr, QStringLiteral("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO, UZEL)\n"
                                     "  values ('DM', :KOD, :NAZEVKNIHY, '395000', :OD, 999999, :OD, 1)"));
    ins.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
    ins.ParamByName(QStringLiteral("NAZEVKNIHY")).setString(t8DM("Doklady DM"));
    ins.ParamByName(QStringLiteral("OD")).setInteger(kPrvniCisloDM);
    ins.ExecQuery();
}

std::optional<DruhDM> druhDM(db::Transaction& tr, const QString& kod)
{
    db::Query q(tr, QStringLiteral("select DRUH, NAZEV, SAZBA, ZPUSODP, UCETMAJ, UCETZAR, UCETOPR, UCETODP, ZAPISUC\n"
                                   "  from DC01 where DRUH = :DRUH"));
    q.ParamByName(QStringLiteral("DRUH")).setString(kod.trimmed());
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    DruhDM d;
    // The pointers follow the order of the select's nine columns; adding a column means changing
    // the select, this list and the loop bound together.
    QString* p[] = {&d.druh, &d.nazev, &d.sazba, &d.zpusOdp, &d.ucetMaj, &d.ucetZar, &d.ucetOpr, &d.ucetOdp, &d.zapisUc};
    for (int i = 0; i < 9; ++i) *p[i] = q.field(i).AsString().trimmed();
    return d;
}

// Both accounts of a posting line are set (compare above "000000" as text).
bool uctyDM(const QString& m, const QString& d)
{
    // An empty account sorts below "000000" and so fails as well; "022000" passes.
    return m > QLatin1String("000000") && d > QLatin1String("000000");
}

// Both sides of the line get the same centre, analytic, activity and order, and the inventory
// number goes into the invoice field of both. Date and period stay unset here: Zapis fills them
// per line, while MesOdpisy and Zauctuj set them on the document alone.
RadekDeniku radekDenikuDM(const RadekDM& r, const QString& dp, const QString& m, const QString& d, Currency kc,
                        const QString& poznamka)
{
    RadekDeniku j;
    j.dp = dp;
    j.ucetM = m;
    j.ucetD = d;
    j.kc = kc;
    j.poznamka = poznamka.left(80);
    j.fakturaM = j.fakturaD = r.velke("INVCIS");
    j.stredM = j.stredD = r.text("STRED");
    j.analM = j.analD = r.text("ANAL");
    j.vykonM = j.vykonD = r.text("VYKON");
    j.zakazkaM = j.zakazkaD = r.velke("ZAKAZKA");
    return j;
}

// Values carried by a loaded line for display. Zapis removes them before the insert, which matches
// by column name and would otherwise store one under a column called the same.
const QStringList kZobrazene = {QStringLiteral("SEZNAZEV"), QStringLiteral("DRUNAZEV"), QStringLiteral("ZPUSODP"),
                                QStringLiteral("ODPNAZEV"), QStringLiteral("UZIVATEL")};

} // namespace

Currency RadekDM::castka(const char* n) const { return castkaDM(pole.value(QLatin1String(n))); }

// The rate is kept as text in the kind; an empty or unreadable one falls back to 50.
Currency DruhDM::vychoziSazba() const
{
    return TSluzbaDrobnehoMajetku::Cislo(sazba).value_or(Currency::fromInt(50));
}

// These two dates bound the register year; Zapis and MesOdpisy push document dates into this
// range.
QDate TSluzbaDrobnehoMajetku::PrvniDenRoku() { return QDate(TD001.ROK, 1, 1); }
QDate TSluzbaDrobnehoMajetku::PosledniDenRoku() { return QDate(TD001.ROK, 12, 31); }

std::optional<DruhDM> TSluzbaDrobnehoMajetku::Druh(const QString& kod) const
{
    std::optional<DruhDM> d;
    if (kod.trimmed().isEmpty()) return d;
    cteniDM([&](db::Transaction& tr) { d = druhDM(tr, kod); });
    return d;
}

// Names are trimmed before they become keys, so lookups must use trimmed text. If a name occurs
// twice, the first row read stays, because emplace does not overwrite. A null next number is given
// as 0.
std::map<QString, SeznamDM> TSluzbaDrobnehoMajetku::Seznamy() const
{
    std::map<QString, SeznamDM> out;
    cteniDM([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select SEZNAM, NAZEV, DRUH, INVCIS from DC02"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            SeznamDM s{q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed(),
                       q.field(3).isNull() ? 0 : q.field(3).AsInt64()};
            out.emplace(s.seznam, s);
        }
    });
    return out;
}

std::optional<SeznamDM> TSluzbaDrobnehoMajetku::Seznam(const QString& seznam) const
{
    const auto s = Seznamy();
    const auto i = s.find(seznam.trimmed());
    if (i == s.end()) return std::nullopt;
    return i->second;
}

// Returns an empty name for a zero number, for a database without the table and for an unknown
// place, so the caller needs no separate test for any of them.
QString TSluzbaDrobnehoMajetku::NazevOdp(qint64 odp) const
{
    QString n;
    if (odp <= 0) return n;
    cteniDM([&](db::Transaction& tr) {
        if (!maOdpMista(tr)) return;
        db::Query q(tr, QStringLiteral("select NAZEV from HC56 where CISODP = :CISODP"));
        q.ParamByName(QStringLiteral("CISODP")).setInt64(odp);
        q.ExecQuery();
        if (!q.Eof()) n = q.field(0).AsString().trimmed();
    });
    return n;
}

bool TSluzbaDrobnehoMajetku::MaOdpMista() const
{
    bool ma = false;
    cteniDM([&](db::Transaction& tr) { ma = maOdpMista(tr); });
    return ma;
}

// The false passed to DalsiCislo makes this an offer: nothing is reserved, and Zapis draws the
// real number when the document is written, so the two may differ. For a series not yet created
// the offer is 1. A negative answer is turned into 0.
qint64 TSluzbaDrobnehoMajetku::NabidniCislo(int kniha) const
{
    qint64 cislo = 0;
    cteniDM([&](db::Transaction& tr) {
        if (kniha > 0 && !radaExistujeDM(tr, kniha)) {
            cislo = kPrvniCisloDM;
            return;
        }
        db::Query q(tr);
        cislo = DalsiCislo(QStringLiteral("DM"), kniha, false, q);
    });
    return std::max<qint64>(cislo, 0);
}

// Unlike NabidniCislo, a missing series gives 0 here. Zapis creates the document series when
// needed but not the one for inventory numbers, so a first number must not be promised.
qint64 TSluzbaDrobnehoMajetku::NabidniInvCislo(int kniha) const
{
    qint64 cislo = 0;
    cteniDM([&](db::Transaction& tr) {
        if (kniha < 1 || !radaExistujeDM(tr, kniha)) return;
        db::Query q(tr);
        cislo = DalsiCislo(QStringLiteral("DM"), kniha, false, q);
    });
    return std::max<qint64>(cislo, 0);
}

// With maxId 0 the whole queue is read, otherwise the rows up to that ID. The same limit belongs
// in maxIdFronty of the document, so that Zapis removes just the rows that were taken over and not
// those queued meanwhile.
std::vector<TSluzbaDrobnehoMajetku::RadekFronty> TSluzbaDrobnehoMajetku::Fronta(qint64 maxId) const
{
    std::vector<RadekFronty> out;
    cteniDM([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select ID, DATUM, NAZEV, POPIS, MNOZ, KC, ODP, STRED, ANAL, VYKON, ZAKAZKA, EVCISLO,\n"
                                       "       DOKLAD, DP, CISLO from D041\n where (:MAXID = 0) or (ID <= :MAXID)\n order by ID"));
        q.ParamByName(QStringLiteral("MAXID")).setInt64(maxId);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            RadekFronty r;
            r.id = q.field(0).AsInt64();
            r.datum = q.field(1).AsDate();
            r.nazev = q.field(2).AsString().trimmed();
            r.popis = q.field(3).AsString().trimmed();
            r.mnoz = q.field(4).isNull() ? Currency() : q.field(4).AsCurrency();
            r.kc = q.field(5).isNull() ? Currency() : q.field(5).AsCurrency();
            r.odp = q.field(6).isNull() ? 0 : q.field(6).AsInt64();
            r.stred = q.field(7).AsString().trimmed();
            r.anal = q.field(8).AsString().trimmed();
            r.vykon = q.field(9).AsString().trimmed();
            r.zakazka = q.field(10).isNull() ? 0 : q.field(10).AsInt64();
            r.evCislo = q.field(11).AsString().trimmed();
            r.doklad = q.field(12).isNull() ? 0 : q.field(12).AsInt64();
            r.dp = q.field(13).AsString().trimmed();
            r.cislo = q.field(14).AsString().trimmed();
            out.push_back(std::move(r));
        }
    });
    return out;
}

// Retired cards are found too, because the filter for active ones is switched off.
std::optional<RadekDM> TSluzbaDrobnehoMajetku::NactiKartu(qint64 invCis) const
{
    const auto k = NactiKarty({invCis}, false);
    if (k.empty()) return std::nullopt;
    return k.front();
}

// Unknown numbers are simply absent from the result, so it may be shorter than the request; a
// number given twice comes back twice. The left joins keep a card whose list or kind is no longer
// in the code lists.
std::vector<RadekDM> TSluzbaDrobnehoMajetku::NactiKarty(const std::vector<qint64>& karty, bool jenAktivni) const
{
    std::vector<RadekDM> out;
    cteniDM([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select A.*, B.NAZEV as SEZNAZEV, C.NAZEV as DRUNAZEV, C.ZPUSODP\n"
                                       "  from D020 A left join DC02 B on B.SEZNAM = A.SEZNAM left join DC01 C on C.DRUH = A.DRUH\n"
                                       " where (A.INVCIS = :INVCIS)")
                              + (jenAktivni ? QStringLiteral(" and (A.DATVYR is null)") : QString()));
        // Works on a sorted copy, so lines come out by inventory number whatever order the
        // selection had.
        std::vector<qint64> k = karty;
        std::sort(k.begin(), k.end());
        for (qint64 inv : k) {
            q.ParamByName(QStringLiteral("INVCIS")).setInt64(inv);
            for (RadekDM& r : radkyDM(q)) out.push_back(std::move(r));
            // The one prepared statement is reused for all cards and has to be closed before the
            // next number is bound.
            q.Close();
        }
    });
    return out;
}

namespace {
// Ends after the joins; each loader below adds its own condition and order, starting with a space.
const char* const kPohyby = "select A.*, B.NAZEV as SEZNAZEV, C.NAZEV as DRUNAZEV, C.ZPUSODP\n"
                            "  from D043 A left join DC02 B on B.SEZNAM = A.SEZNAM left join DC01 C on C.DRUH = A.DRUH\n";
}

// Ordering by ID returns the lines in the order in which they were inserted.
std::vector<RadekDM> TSluzbaDrobnehoMajetku::NactiDoklad(qint64 doklad) const
{
    std::vector<RadekDM> out;
    cteniDM([&](db::Transaction& tr) {
        db::Query q(tr, QLatin1String(kPohyby) + QStringLiteral(" where (A.DOKLAD = :DOKLAD)\n order by A.ID"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        out = radkyDM(q);
    });
    return out;
}

// ID decides between movements of the same day, so their order is stable.
std::vector<RadekDM> TSluzbaDrobnehoMajetku::NactiPohybyKarty(qint64 invCis) const
{
    std::vector<RadekDM> out;
    cteniDM([&](db::Transaction& tr) {
        db::Query q(tr, QLatin1String(kPohyby) + QStringLiteral(" where (A.INVCIS = :INVCIS)\n order by A.DATPOH, A.ID"));
        q.ParamByName(QStringLiteral("INVCIS")).setInt64(invCis);
        out = radkyDM(q);
    });
    return out;
}

std::vector<RadekDM> TSluzbaDrobnehoMajetku::NactiVsechnyPohyby() const
{
    std::vector<RadekDM> out;
    cteniDM([&](db::Transaction& tr) {
        db::Query q(tr, QLatin1String(kPohyby) + QStringLiteral(" order by A.DOKLAD, A.INVCIS"));
        out = radkyDM(q);
    });
    return out;
}

Currency TSluzbaDrobnehoMajetku::NahoruNaHaler(Currency x)
{
    return Zaokrouhli(-2, x + Currency::fromRaw(49));
}

// Method "1" writes off its first instalment on entry: 10 000 at 50 percent gives 5 000. MesOdpisy
// adds the later instalments in the same month of following years. Any other method starts from
// zero.
Currency TSluzbaDrobnehoMajetku::OpravkyZarazeni(Currency kc, Currency sazba, const QString& zpusOdp)
{
    if (zpusOdp.trimmed() != QLatin1String("1")) return {};
    return NahoruNaHaler(kc * sazba / Currency::fromInt(100));
}

// The rate field has two meanings: a number of months for method "2", a percentage otherwise,
// hence two upper limits, both inclusive. Zero is accepted; MesOdpisy leaves such cards out of its
// select, so it never divides by it.
QString TSluzbaDrobnehoMajetku::ChybaSazby(Currency sazba, const QString& zpusOdp)
{
    const QString z = zpusOdp.trimmed();
    if (sazba < Currency()) return t8DM("Sazba odpisu nesmí být záporná !");
    if (z == QLatin1String("2")) {
        if (sazba > Currency::fromInt(1200)) return t8DM("Počet měsíců odpisování může být nejvýše 1200 !");
    } else if (sazba > Currency::fromInt(100)) {
        return t8DM("Sazba odpisu může být nejvýše 100 % !");
    }
    return {};
}

// Accepts the Czech way of writing numbers: "1 234,50", with a plain or a non-breaking space, is
// read as 1234.50. Nothing typed gives no value, which callers can tell from a typed zero.
std::optional<Currency> TSluzbaDrobnehoMajetku::Cislo(const QString& text)
{
    QString s = text.trimmed();
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0x00A0));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    if (s.isEmpty()) return std::nullopt;
    return Currency::parse(s);
}

// Turns cards into retirement lines. Without a quantity the whole card goes and OPRAVKY becomes
// what is still to be written off. With a quantity the line takes a proportional share: of 4
// pieces at 1 000 with 600 written off, one piece takes 250 and 150.
std::vector<RadekDM> TSluzbaDrobnehoMajetku::RadkyVyrazeni(const std::vector<RadekDM>& karty, int kniha, qint64 doklad,
                                                          const QDate& datum, const QString& duvod, std::optional<Currency> mnoz)
{
    std::vector<RadekDM> out;
    for (RadekDM k : karty) {
        k.nastav("KNIHA", kniha);
        k.nastav("DOKLAD", doklad);
        k.nastav("DATPOH", datum);
        k.nastav("POZNAMKA", duvod.left(60));
        k.nastav("ZMENA", QStringLiteral("V"));
        const Currency m = k.castka("MNOZ");
        // The test on the card's own quantity also guards the division below.
        if (mnoz && m > Currency()) {
            k.nastav("KC", Zaokrouhli(-2, k.castka("KC") / m * *mnoz));
            k.nastav("OPRAVKY", Zaokrouhli(-2, k.castka("OPRAVKY") / m * *mnoz));
            k.nastav("MNOZ", *mnoz);
        } else {
            // From here on the column means the remaining value, not the accumulated amount: 1 000
            // less 600 gives 400, which Zapis posts as the final depreciation.
            k.nastav("OPRAVKY", k.castka("KC") - k.castka("OPRAVKY"));
        }
        out.push_back(std::move(k));
    }
    return out;
}

// Returns the first problem as a message for the user, or an empty text when the document may be
// written. Zapis calls it before its first change. The lookups run in read-only transactions of
// their own, ahead of the loop over the lines.
QString TSluzbaDrobnehoMajetku::Kontrola(const DokladDM& d) const
{
    if (d.radky.empty()) return t8DM("Doklad nemá žádnou položku !");
    // The largest price the register takes: 10^13 crowns is beyond any asset.
    const Currency mez = Currency::fromInt(10000000000000LL);
    std::set<qint64> vDokladu;
    // For a new document this holds inventory numbers that already have a card; for a correction,
    // cards with movements under a different document number. The two cases exclude each other, so
    // one set is enough.
    std::set<qint64> existujici;
    const bool novy = d.druh == DruhDokladuDM::Zarazeni;
    if (novy)
        cteniDM([&](db::Transaction& tr) {
            db::Query q(tr, QStringLiteral("select count(*) from D020 where INVCIS = :INVCIS"));
            for (const RadekDM& r : d.radky) {
                q.ParamByName(QStringLiteral("INVCIS")).setInt64(r.velke("INVCIS"));
                q.ExecQuery();
                if (q.field(0).AsInteger() > 0) existujici.insert(r.velke("INVCIS"));
                q.Close();
            }
        });
    // A correction writes the cards back as the document has them: a card
    // moved since (retired, changed, depreciated) would lose those movements.
    if (d.druh == DruhDokladuDM::Oprava)
        cteniDM([&](db::Transaction& tr) {
            db::Query q(tr, QStringLiteral("select count(*) from D043 where INVCIS = :INVCIS and DOKLAD <> :DOKLAD"));
            for (const RadekDM& r : d.radky) {
                q.ParamByName(QStringLiteral("INVCIS")).setInt64(r.velke("INVCIS"));
                q.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.doklad);
                q.ExecQuery();
                if (q.field(0).AsInteger() > 0) existujici.insert(r.velke("INVCIS"));
                q.Close();
            }
        });
    for (const RadekDM& r : d.radky) {
        const qint64 inv = r.velke("INVCIS");
        if (d.druh == DruhDokladuDM::Oprava && existujici.count(inv))
            return t8DM("Doklad nelze opravit: majetek inv.č. %1 má pozdější pohyby !").arg(inv);
        if (r.text("NAZEV").isEmpty()) return t8DM("Název majetku musí být zadán !");
        if (!r.datum("DATPOH").isValid()) return t8DM("Datum dokladu není platné datum !");
        // Retirement lines skip these checks: their amounts are derived from a card, and OPRAVKY
        // may there mean the remaining value.
        if (d.druh != DruhDokladuDM::Vyrazeni) {
            // The limit itself is refused, so 9 999 999 999 999.99 is the highest price accepted,
            // as the message says.
            if (r.castka("KC") < Currency() || r.castka("KC") >= mez)
                return t8DM("Cena pořízení musí být mezi 0 a 9 999 999 999 999,99 !");
            if (r.castka("MNOZ") <= Currency()) return t8DM("Množství musí být větší než 0 !");
            if (r.castka("MNOZ") >= mez) return t8DM("Množství je příliš velké !");
            if (r.castka("OPRAVKY") > r.castka("KC") || r.castka("OPRAVKY") < Currency())
                return t8DM("Oprávky musí být mezi 0 a cenou pořízení !");
            if (const QString z = ChybaSazby(r.castka("SAZBA"), r.text("ZPUSODP")); !z.isEmpty()) return z;
            if (!r.datum("DATZAR").isValid()) return t8DM("Datum zařazení není platné datum !");
        }
        if (novy) {
            if (inv <= 0) return t8DM("Inventární číslo musí být zadáno !");
            if (existujici.count(inv)) return t8DM("POZOR ! Inventární číslo %1 již je použito !").arg(inv);
            // insert reports false when the number is already in the set, which catches a
            // repetition inside the document that the database cannot know about yet.
            if (!vDokladu.insert(inv).second)
                return t8DM("POZOR ! Inventární číslo %1 je v dokladu použito u více položek !").arg(inv);
        }
    }
    return {};
}

// Writes the document in the caller's transaction: movements to D043, cards to D020, then list
// counters, journal and queue. It does not commit, and failures are thrown, so the caller must
// roll back as a whole. The document is changed on the way: its number, new inventory numbers and
// adjusted dates are put back into d.
void TSluzbaDrobnehoMajetku::Zapis(TTransakceKnihy& t, DokladDM& d, int cu, bool uctovat) const
{
    if (const QString z = Kontrola(d); !z.isEmpty()) throw TChybaKnihy(z, QString());
    db::Transaction& tr = t.rok;
    const bool vyr = d.druh == DruhDokladuDM::Vyrazeni;
    const bool evid = d.druh == DruhDokladuDM::Zmena;
    // The first line's series wins over the document's when it is set. Taking the front line
    // relies on Kontrola having refused an empty document.
    const int kniha = d.radky.front().pole.value(QStringLiteral("KNIHA")).toInt() > 0
                          ? d.radky.front().pole.value(QStringLiteral("KNIHA")).toInt()
                          : d.kniha;
    // The number offered while typing is reserved only now.
    if (d.druh != DruhDokladuDM::Oprava) {
        // The series must exist before a number can be drawn from it. A correction skips this
        // block and keeps its number.
        zalozRaduDM(tr, kniha);
        db::Query cq(tr);
        d.doklad = DalsiCislo(QStringLiteral("DM"), kniha, true, cq);
        if (d.doklad < 1) throw TChybaKnihy(t8DM("Není nastavena číselná řada dokladů DM"), QString());
    }
    // Inventory numbers of a new document from their series, reserved as used.
    if (d.druh == DruhDokladuDM::Zarazeni && d.knihaInvCis)
        for (RadekDM& r : d.radky) {
            db::Query cq(tr);
            const qint64 inv = DalsiCislo(QStringLiteral("DM"), TD001.KNIHAINV, true, cq);
            if (inv < 1) throw TChybaKnihy(t8DM("Není nastavena číselná řada inventárních čísel DM"), QString());
            // Overwrites the number on the line, so everything written below uses the one just
            // reserved.
            r.nastav("INVCIS", inv);
        }
    {
        // For a correction this removes the former lines, which are then inserted anew; it must
        // come before the loop, or it would delete the new ones.
        db::Query del(tr, QStringLiteral("delete from D043 where DOKLAD = :DOKLAD"));
        del.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.doklad);
        del.ExecQuery();
    }
    const QStringList kartaSloupce = sloupceDM(tr, QStringLiteral("D020"));
    DokladDeniku denik;
    denik.zdroj = QStringLiteral("DM");
    denik.doklad = d.doklad;
    denik.cu = static_cast<int16_t>(cu);
    std::map<QString, qint64> dalsiVSeznamu;
    for (RadekDM& r : d.radky) {
        QDate datPoh = r.datum("DATPOH");
        // A date outside the register year moves to its nearest end: with 2024 as the year, 30
        // December 2023 becomes 1 January 2024. The period is derived from the adjusted date.
        datPoh = std::clamp(datPoh, PrvniDenRoku(), PosledniDenRoku());
        r.nastav("DATPOH", datPoh);
        const std::optional<DruhDM> k = druhDM(tr, r.text("DRUH"));
        // An unknown kind gives empty accounts and no posting flag, so the movement is stored but
        // nothing goes to the journal.
        const DruhDM dr = k.value_or(DruhDM{});
        QVariantMap radek = r.pole;
        for (const QString& n : kZobrazene) radek.remove(n);
        radek.insert(QStringLiteral("DOKLAD"), d.doklad);
        radek.insert(QStringLiteral("KNIHA"), kniha);
        // V is a retirement, E a change of record data, Z an entry or its correction. Zauctuj
        // chooses its postings by this letter and leaves E out.
        radek.insert(QStringLiteral("ZMENA"), vyr ? QStringLiteral("V") : evid ? QStringLiteral("E") : QStringLiteral("Z"));
        radek.insert(QStringLiteral("OBDOBI"), VratObdobiUc(datPoh));
        // The kind's accounts are copied into the movement, so Zauctuj can post it later from the
        // stored line even if the kind has been changed since.
        radek.insert(QStringLiteral("ZARMD"), dr.ucetMaj);
        radek.insert(QStringLiteral("ZARDAL"), dr.ucetZar);
        radek.insert(QStringLiteral("SPOMD"), dr.ucetOdp);
        radek.insert(QStringLiteral("SPODAL"), dr.ucetOpr);
        radek.insert(QStringLiteral("VYRMD"), dr.ucetOpr);
        radek.insert(QStringLiteral("VYRDAL"), dr.ucetMaj);
        radek.insert(QStringLiteral("CU"), cu);
        vlozRadekDM(tr, QStringLiteral("D043"), radek);
        const qint64 inv = r.velke("INVCIS");
        Currency opravky = r.castka("OPRAVKY");
        if (vyr) {
            // A partial retirement subtracts the line's share and leaves the card active. A full
            // one sets the retirement date, which hides the card from the monthly run, and raises
            // the written-off amount to the full price.
            db::Query u(tr, d.castecne
                                ? QStringLiteral("update D020 set DATPOH = :DATPOH, MNOZ = MNOZ - :MNOZ, KC = KC - :KC,\n"
                                                 "  OPRAVKY = OPRAVKY - :OPRAVKY where INVCIS = :INVCIS")
                                : QStringLiteral("update D020 set DATPOH = :DATPOH, DATVYR = :DATPOH, OPRAVKY = KC,\n"
                                                 "  ZNAK = '##' where INVCIS = :INVCIS"));
            u.ParamByName(QStringLiteral("DATPOH")).setDate(datPoh);
            if (d.castecne) {
                u.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.castka("MNOZ"));
                u.ParamByName(QStringLiteral("KC")).setCurrency(r.castka("KC"));
                u.ParamByName(QStringLiteral("OPRAVKY")).setCurrency(opravky);
            }
            u.ParamByName(QStringLiteral("INVCIS")).setInt64(inv);
            u.ExecQuery();
            // a part retired takes its share of the depreciation with it: nothing of it is posted
            if (d.castecne) opravky = Currency();
        } else {
            // The card is replaced as a whole by the values of the line. Card columns that the
            // line does not carry lose their former content, so a line has to be built from a
            // complete card.
            db::Query del(tr, QStringLiteral("delete from D020 where INVCIS = :INVCIS"));
            del.ParamByName(QStringLiteral("INVCIS")).setInt64(inv);
            del.ExecQuery();
            QVariantMap karta;
            for (const QString& n : kartaSloupce) karta.insert(n, radek.value(n));
            vlozRadekDM(tr, QStringLiteral("D020"), karta);
            if (d.druh == DruhDokladuDM::Zarazeni && !d.knihaInvCis) {
                const QString s = r.text("SEZNAM");
                // Lines may come in any order, so the highest number decides: 105 and then 103 in
                // one list give 106 as the next. Numbers drawn from the series are not counted
                // here.
                dalsiVSeznamu[s] = std::max(dalsiVSeznamu[s], inv + 1);
            }
        }
        if (dr.zapisUc == QLatin1String("A") && !evid && uctovat) {
            const QString nazev = r.text("NAZEV");
            auto pridej = [&](const QString& dp, const QString& m, const QString& dl, Currency kc, const char* popis) {
                // Lines with an unset account or a zero amount are dropped, which is also how a
                // partial retirement ends up without a depreciation line.
                if (!uctyDM(m, dl) || kc.isZero()) return;
                RadekDeniku j = radekDenikuDM(r, dp, m, dl, kc, t8DM(popis) + nazev);
                // each journal row is dated by its own line
                j.datum = datPoh;
                j.obdobi = VratObdobiUc(datPoh);
                denik.radky.push_back(j);
            };
            if (!vyr) pridej(QStringLiteral("10"), dr.ucetMaj, dr.ucetZar, r.castka("KC"), "Zař: ");
            // On a full retirement the remaining value is written off first and then the price is
            // cleared. With a price of 1 000 and 600 already written off, 400 is added to the
            // accumulated depreciation account and 1 000 taken from it, so it ends at zero for
            // this card.
            pridej(QStringLiteral("70"), dr.ucetOdp, dr.ucetOpr, opravky, "Odp: ");
            if (vyr) pridej(QStringLiteral("50"), dr.ucetOpr, dr.ucetMaj, r.castka("KC"), "Vyř: ");
        }
        // The document as a whole carries the date of its first line.
        if (!denik.datum.isValid()) denik.datum = datPoh;
    }
    // The lists' next numbers move past the numbers taken; a list another
    // workstation has moved further keeps its number.
    for (const auto& [seznam, dalsi] : dalsiVSeznamu) {
        db::Query u(tr, QStringLiteral("update DC02 set INVCIS = :INVCIS where SEZNAM = :SEZNAM\n"
                                       "   and (INVCIS is null or INVCIS < :INVCIS)"));
        u.ParamByName(QStringLiteral("INVCIS")).setInt64(dalsi);
        u.ParamByName(QStringLiteral("SEZNAM")).setString(seznam);
        u.ExecQuery();
    }
    if (uctovat && !evid) {
        denik.obdobi = VratObdobiUc(denik.datum);
        // Old postings are deleted even when no new ones follow; a correction to a kind that is
        // not posted thereby clears the journal.
        VymazDokladDeniku(tr, denik.zdroj, denik.doklad);
        if (!denik.radky.empty()) ZapisDokladDeniku(tr, denik, d.druh == DruhDokladuDM::Oprava);
    }
    if (d.zFronty) {
        // Rows queued after the document was filled have higher IDs and remain for the next one.
        db::Query del(tr, QStringLiteral("delete from D041 where ID <= :ID"));
        del.ParamByName(QStringLiteral("ID")).setInt64(d.maxIdFronty);
        del.ExecQuery();
    }
}

// Stores a snapshot of the register under a period and a mark. In this class mark 1 is the state
// at the start of a period and mark 2 the state just before its depreciation is calculated.
void TSluzbaDrobnehoMajetku::ArchivujDM(db::Transaction& t, int obdobi, int znak, QStringList& log)
{
    log << t8DM("Archivace DM - %1 - %2").arg(obdobi).arg(znak);
    for (const char* z : {"D001", "D020", "D043"}) {
        const QString zdroj = QLatin1String(z);
        // The last two digits name the archive table: D020 goes to DA20.
        const QString cil = QStringLiteral("DA") + zdroj.mid(2, 2);
        log << QStringLiteral("    ") + zdroj + QStringLiteral(" -> ") + cil;
        // Clearing the same period and mark first lets a repeated run replace the snapshot instead
        // of doubling it.
        db::Query del(t, QStringLiteral("delete from ") + cil + QStringLiteral(" where OBDOBIA = :OBDOBIA and ZNAKA = :ZNAKA"));
        del.ParamByName(QStringLiteral("OBDOBIA")).setInteger(obdobi);
        del.ParamByName(QStringLiteral("ZNAKA")).setInteger(znak);
        del.ExecQuery();
        // One list serves both the insert and the select, so columns pair by name and not by
        // position. A column added to a source table must be added to its archive table too, or
        // the insert fails.
        const QString s = sloupceDM(t, zdroj).join(QLatin1Char(','));
        db::Query ins(t, QStringLiteral("insert into ") + cil + QStringLiteral(" (OBDOBIA,ZNAKA,") + s
                             + QStringLiteral(")\n select :OBDOBIA, :ZNAKA, ") + s + QStringLiteral(" from ") + zdroj);
        ins.ParamByName(QStringLiteral("OBDOBIA")).setInteger(obdobi);
        ins.ParamByName(QStringLiteral("ZNAKA")).setInteger(znak);
        ins.ExecQuery();
    }
    log << QString(40, QLatin1Char('-'));
}

// Closes one month in the caller's transaction: snapshot, depreciation of each card, document
// number, move to the next month, journal, opening snapshot. Returns the next month, 13 after
// December. The output number stays 0 when no card was depreciated.
int TSluzbaDrobnehoMajetku::MesOdpisy(db::Transaction& t, int obdobi, int kniha, int cu, bool uctovat, QStringList& log,
                                      qint64& doklad) const
{
    doklad = 0;
    // Another workstation may have closed the month meanwhile.
    {
        db::Query q(t, QStringLiteral("select MES, ROK from D001"));
        q.ExecQuery();
        // The period has the form year * 100 + month, so May 2024 is 202405. Because the month is
        // moved on below, a second run for the same period stops here.
        if (q.Eof() || q.field(1).AsInteger() * 100 + q.field(0).AsInteger() != obdobi)
            throw TChybaKnihy(t8DM("Období %1 již bylo uzavřeno na jiné stanici !").arg(obdobi), QString());
    }
    // Must come before any change, as this snapshot shows the cards without this month's
    // depreciation.
    ArchivujDM(t, obdobi, 2, log);
    log << t8DM(" Výpočet měsíčních odpisů");
    zalozRaduDM(t, kniha);
    qint64 n = 0;
    {
        db::Query cq(t);
        // Only looks at the next number; it is reserved after the loop, so a month without
        // depreciation uses up none.
        n = DalsiCislo(QStringLiteral("DM"), kniha, false, cq);
    }
    // When December is closed in January, the document is dated 31 December of the register year.
    const QDate dnes = std::clamp(programtime::today(), PrvniDenRoku(), PosledniDenRoku());
    std::vector<RadekDM> karty;
    {
        // Picks active cards that still have value left. The inner join leaves out a card whose
        // kind is not in DC01, since the method and the accounts come from there. The positive
        // rate is what allows the division for method "2".
        db::Query q(t, QStringLiteral("select A.*, C.ZPUSODP, C.UCETMAJ, C.UCETZAR, C.UCETOPR, C.UCETODP, C.ZAPISUC\n"
                                      "  from D020 A join DC01 C on C.DRUH = A.DRUH\n"
                                      " where (A.OPRAVKY < A.KC) and (A.SAZBA > 0) and (A.DATVYR is null)\n order by A.INVCIS"));
        karty = radkyDM(q);
    }
    DokladDeniku denik;
    denik.zdroj = QStringLiteral("DM");
    denik.datum = dnes;
    denik.obdobi = obdobi;
    denik.cu = static_cast<int16_t>(cu);
    VkladDM d043(t, QStringLiteral("D043"));
    db::Query upd(t, QStringLiteral("update D020 set OPRAVKY = OPRAVKY + :MESODPIS where INVCIS = :INVCIS"));
    int pocet = 0;
    for (RadekDM& k : karty) {
        const Currency kc = k.castka("KC"), sazba = k.castka("SAZBA");
        const Currency zbyva = kc - k.castka("OPRAVKY");
        Currency castka;
        const QString zpus = k.text("ZPUSODP");
        if (zpus == QLatin1String("1")) {
            // Method "1" pays once a year in the month of entry. A card entered in 202203 gets an
            // instalment in 202303 and 202403, but not in 202203 itself, whose share was counted
            // on entry by OpravkyZarazeni.
            const int z = VratObdobiUc(k.datum("DATZAR"));
            // At 50 percent the second instalment takes all that is left, so rounding on entry
            // leaves no remainder. Other rates repeat: 10 000 at 30 percent runs 3 000, 3 000, 3
            // 000 and finally 1 000 through the limit below.
            if (z < obdobi && z % 100 == obdobi % 100)
                castka = sazba == Currency::fromInt(50) ? zbyva : NahoruNaHaler(kc * sazba / Currency::fromInt(100));
        } else if (zpus == QLatin1String("2")) {
            // The rate is a number of months here. 10 000 over 36 months gives 277.78 a month, and
            // the last one is cut to 277.70.
            castka = NahoruNaHaler(kc / sazba);
        }
        // Rounding up would otherwise carry the sum past the price. An unknown method leaves the
        // amount at zero and the card is skipped.
        castka = std::min(castka, zbyva);
        if (castka <= Currency()) continue;
        ++pocet;
        // The movement starts as a copy of the card, but OPRAVKY is then replaced by this month's
        // amount alone, not the accumulated one.
        QVariantMap r = k.pole;
        r.insert(QStringLiteral("KNIHA"), kniha);
        r.insert(QStringLiteral("DOKLAD"), n);
        r.insert(QStringLiteral("DATPOH"), dnes);
        r.insert(QStringLiteral("OPRAVKY"), castkaVar(castka));
        r.insert(QStringLiteral("ZMENA"), QStringLiteral("O"));
        r.insert(QStringLiteral("ZARMD"), k.text("UCETMAJ"));
        r.insert(QStringLiteral("ZARDAL"), k.text("UCETZAR"));
        r.insert(QStringLiteral("SPOMD"), k.text("UCETODP"));
        r.insert(QStringLiteral("SPODAL"), k.text("UCETOPR"));
        r.insert(QStringLiteral("VYRMD"), k.text("UCETOPR"));
        r.insert(QStringLiteral("VYRDAL"), k.text("UCETMAJ"));
        r.insert(QStringLiteral("POZNAMKA"), t8DM("Měsíční odpis %1").arg(obdobi));
        // The movement belongs to the month being closed, even if its date, taken from today,
        // falls into another one.
        r.insert(QStringLiteral("OBDOBI"), obdobi);
        r.insert(QStringLiteral("CU"), cu);
        d043.vloz(r);
        // posted under the conditions of a document's posting
        if (uctovat && k.text("ZAPISUC") == QLatin1String("A") && uctyDM(k.text("UCETODP"), k.text("UCETOPR")))
            denik.radky.push_back(radekDenikuDM(k, QStringLiteral("70"), k.text("UCETODP"), k.text("UCETOPR"), castka,
                                              (t8DM("Odp: ") + k.text("NAZEV")).left(30)));
        // The same amount goes to the card and to its movement; the two must change together, or
        // the card's total stops matching its history.
        upd.ParamByName(QStringLiteral("MESODPIS")).setCurrency(castka);
        upd.ParamByName(QStringLiteral("INVCIS")).setInt64(k.velke("INVCIS"));
        upd.ExecQuery();
    }
    if (pocet > 0) {
        db::Query cq(t);
        // The lines are already stored under the number seen before the loop, which is why a
        // different result here requires renumbering them.
        doklad = DalsiCislo(QStringLiteral("DM"), kniha, true, cq);
        if (doklad != n) {
            // another workstation took the number meanwhile: the lines follow the reserved one
            db::Query u(t, QStringLiteral("update D043 set DOKLAD = :NOVY where DOKLAD = :STARY and ZMENA = 'O' and OBDOBI = :OBDOBI"));
            u.ParamByName(QStringLiteral("NOVY")).setInt64(doklad);
            u.ParamByName(QStringLiteral("STARY")).setInt64(n);
            u.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
            u.ExecQuery();
        }
    }
    log << t8DM("Odepsáno karet: %1").arg(pocet);
    // After December the month becomes 13, which marks the year as finished until the annual
    // closing starts the next one at 1.
    db::Query m(t, QStringLiteral("update D001 set Mes = Mes + 1"));
    m.ExecQuery();
    // Written after the reservation, because the final document number is not known earlier.
    if (!denik.radky.empty()) {
        denik.doklad = doklad;
        ZapisDokladDeniku(t, denik, false);
    }
    const int mes = obdobi % 100 + 1;
    // Taken after the month has moved on, so the archived D001 already shows the new period. Month
    // 13 gets no opening snapshot; RocUzaverka makes the one for January.
    if (mes <= 12) ArchivujDM(t, (obdobi / 100) * 100 + mes, 1, log);
    return mes;
}

// Carries the register into the next year's database. Everything is read from the old year first,
// then the new year's tables are replaced. Both transactions belong to the caller, which has to
// commit them.
void TSluzbaDrobnehoMajetku::RocUzaverka(db::Transaction& stary, db::Transaction& novy, int rok, QStringList& log,
                                         const std::function<bool(int novyRok)>& prepsat)
{
    const int novyRok = rok + 1;
    log << t8DM("Načítám data aktivních karet IM") << t8DM("  D020 - karty DM");
    std::vector<RadekDM> karty, pohyby, parametry;
    {
        // Retired cards stay behind in the closed year, while the movements below are carried over
        // completely.
        db::Query q(stary, QStringLiteral("select * from D020 where DatVyr is null order by InvCis"));
        karty = radkyDM(q);
    }
    log << t8DM("  D043 - doklady DM");
    {
        db::Query q(stary, QStringLiteral("select * from D043 order by Doklad, InvCis"));
        pohyby = radkyDM(q);
    }
    log << t8DM("Aktualizuji data DM v databázi roku %1").arg(novyRok);
    {
        db::Query q(novy, QStringLiteral("select count(*) from D020"));
        q.ExecQuery();
        // An empty callback means overwriting without a question. A refusal is thrown before
        // anything has been written to the new year.
        if (q.field(0).AsInteger() > 0 && prepsat && !prepsat(novyRok)) throw TOdmitnutiUkonu(QString(), false);
    }
    {
        db::Query q(novy, QStringLiteral("select count(*) from D001"));
        q.ExecQuery();
        if (q.field(0).AsInteger() == 0) {
            // a next year's database made without the register's parameters takes the closed year's
            db::Query p(stary, QStringLiteral("select * from D001"));
            for (RadekDM& r : radkyDM(p)) {
                // Only the year is changed here; the month is reset for both cases by the update
                // further down.
                r.pole.insert(QStringLiteral("ROK"), novyRok);
                vlozRadekDM(novy, QStringLiteral("D001"), r.pole);
            }
        }
    }
    // Replaces the table's whole content, so the closing can be repeated. IDs are not carried
    // over: the new database numbers the rows in the order they are inserted here.
    const auto prenes = [&](const QString& tabulka, const std::vector<RadekDM>& radky) {
        log << t8DM("%1 - počet vět %2").arg(tabulka).arg(radky.size());
        db::Query del(novy, QStringLiteral("delete from ") + tabulka);
        del.ExecQuery();
        for (const RadekDM& r : radky) vlozRadekDM(novy, tabulka, r.pole);
    };
    prenes(QStringLiteral("D020"), karty);
    prenes(QStringLiteral("D043"), pohyby);
    db::Query m(novy, QStringLiteral("update D001 set Mes = 1, Rok = :ROK"));
    m.ParamByName(QStringLiteral("ROK")).setInteger(novyRok);
    m.ExecQuery();
    // Comes after the reset, so the snapshot holds month 1; closing 2024 stores it under 202501.
    ArchivujDM(novy, novyRok * 100 + 1, 1, log);
}

// Posts stored movements to the journal again, either one document or, when doklad is not
// positive, a whole period. It works from the amounts and accounts saved in D043 and returns the
// number of journal lines written.
int TSluzbaDrobnehoMajetku::Zauctuj(db::Transaction& t, qint64 doklad, int obdobi, int cu)
{
    db::Query q(t, QStringLiteral("select Doklad, InvCis, DatPoh, Obdobi, Zmena, Nazev, Kc, Opravky, Stred, Anal, Vykon, Zakazka,\n"
                                  "  ZarMD, ZarDAL, SpoMD, SpoDAL, VyrMD, VyrDAL\n  from D043\n where ")
                          + (doklad > 0 ? QStringLiteral("(Doklad = :DOKLAD)") : QStringLiteral("(Obdobi = :OBDOBI)"))
                          + QStringLiteral(" and (Zmena <> 'E')\n order by Doklad, InvCis"));
    if (doklad > 0) q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    else q.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
    std::vector<DokladDeniku> doklady;
    for (const RadekDM& r : radkyDM(q)) {
        // Lines are grouped by comparing with the last document only, which is correct because the
        // select is ordered by document number.
        if (doklady.empty() || doklady.back().doklad != r.velke("DOKLAD")) {
            DokladDeniku d;
            d.zdroj = QStringLiteral("DM");
            d.doklad = r.velke("DOKLAD");
            // The period comes from the document's first line, and the posting is dated to the end
            // of that period, not to the day of the movement.
            d.obdobi = r.pole.value(QStringLiteral("OBDOBI")).toInt();
            d.datum = VratKonecObdobi(d.obdobi);
            d.cu = static_cast<int16_t>(cu);
            doklady.push_back(std::move(d));
        }
        DokladDeniku& d = doklady.back();
        const auto pridej = [&](const char* popis, const char* m, const char* dl, Currency kc) {
            if (kc.isZero()) return;
            d.radky.push_back(radekDenikuDM(r, QString(), r.text(m), r.text(dl), kc, (t8DM(popis) + QLatin1Char(' ') + r.text("NAZEV")).left(30)));
        };
        const QString z = r.text("ZMENA");
        if (z == u"Z") {
            pridej("Zař:", "ZARMD", "ZARDAL", r.castka("KC"));
            pridej("Odp:", "SPOMD", "SPODAL", r.castka("OPRAVKY"));
        } else if (z == u"V") {
            pridej("Vyř:", "VYRMD", "VYRDAL", r.castka("KC"));
        } else if (z == u"O") {
            // A monthly line still carries the card's full price in KC, so just its depreciation
            // is posted.
            pridej("Odp:", "SPOMD", "SPODAL", r.castka("OPRAVKY"));
        }
    }
    int radku = 0;
    for (DokladDeniku& d : doklady) {
        // Deleting first keeps a repeated run from doubling the postings, and the number of
        // deleted rows tells the writer whether it replaces something. A document left without
        // lines still loses its old postings.
        const bool oprava = VymazDokladDeniku(t, d.zdroj, d.doklad) > 0;
        if (d.radky.empty()) continue;
        ZapisDokladDeniku(t, d, oprava);
        radku += int(d.radky.size());
    }
    return radku;
}
