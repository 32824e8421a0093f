// The fixed-asset register's data work: the card, its plans, the checks and
// the write of one movement.
#include "assets/sluzbai11.h"
#include <algorithm>
#include "assets/ti001.h"
#include "assets/uzaverkaim.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/text/rounding.h"

namespace {

// Each call opens its own read-only transaction, so a read made here does not see what an open
// write transaction has yet to commit. Two calls in a row may also see different states of the
// data. Work that must read its own writes uses `t.rok` instead.
template <typename F> void cteni(F&& cti)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    cti(tr);
}

// Text that is no number counts as zero, the same as a value that is absent, so callers cannot
// tell a blank amount from a zero one.
Currency jakoCastka(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    // A value stored as Currency is taken as it is; the way through text serves other types.
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    return Currency::parse(v.toString()).value_or(Currency());
}

// An empty text gives a null QChar, which PrepoctiPlany relies on when it asks whether a plan
// brought a depreciation group.
QChar prvni(const QString& s) { return s.isEmpty() ? QChar() : s.at(0); }

// The columns of a table of our own in their order, the generated key left out.
QStringList sloupce(db::Transaction& tr, const QString& tabulka)
{
    // RDB$RELATION_FIELDS holds names in upper case, so the keys of a value map given to vlozRadek
    // must be upper case too.
    QStringList out;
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
void vlozRadek(db::Transaction& tr, const QString& tabulka, const QVariantMap& hodnoty)
{
    // The column list comes from the database, so names in `hodnoty` that the table does not have,
    // such as NAZEVDRUH beside a card, are passed over. That lets Zapis hand over the whole card
    // map for both I020 and I042.
    const QStringList s = sloupce(tr, tabulka);
    QStringList par;
    for (const QString& n : s) par << QLatin1Char(':') + n;
    db::Query q(tr, QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + s.join(QLatin1Char(','))
                        + QStringLiteral(")\n  values (") + par.join(QLatin1Char(',')) + QLatin1Char(')'));
    // A column with no entry in the map is bound with an invalid QVariant. A caller must therefore
    // supply each value it wants kept; nothing is taken from an earlier row.
    for (const QString& n : s) q.ParamByName(n).setValue(hodnoty.value(n));
    q.ExecQuery();
}

// Wraps the amount with its type kept, so it goes into a value map without a detour through text.
QVariant c(Currency x) { return QVariant::fromValue(x); }

bool radaExistuje(db::Transaction& tr, int kniha)
{
    db::Query q(tr, QStringLiteral("select count(*) from H015 where TYPKNIHY = 'IM' and KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

// The first number of an asset series the register makes itself.
constexpr qint64 kPrvniCisloRady = 1;

// A new firm gets one series per book type, the first book of each; the
// inventory numbers are kept in a book of their own (the second by default),
// which the first inclusion makes, numbering from 1.
void zalozRadu(db::Transaction& tr, int kniha, const QString& nazev)
{
    // Does nothing for a book number below 1 or a series already there, so Zapis can call it
    // before each numbering without touching a running series.
    if (kniha < 1 || radaExistuje(tr, kniha)) return;
    // MINCISLO and AKTCISLO both start at kPrvniCisloRady. NabidniCislo shows the same constant
    // before the series exists, so the two must stay in step or the number shown would differ from
    // the one written.
    db::Query ins(tr, QStringLiteral("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO, UZEL)\n"
                                     "  values ('IM', :KOD, :NAZEVKNIHY, '395000', :OD, 999999, :OD, 1)"));
    ins.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
    ins.ParamByName(QStringLiteral("NAZEVKNIHY")).setString(nazev);
    ins.ParamByName(QStringLiteral("OD")).setInteger(kPrvniCisloRady);
    ins.ExecQuery();
}

// The result is a copy of the card's values at this moment. Callers that change a price or a
// correction first must call it afterwards, or the plan is figured from the old values.
VstupOdpisu vstup(const KartaIM& k)
{
    VstupOdpisu v;
    v.invCis = k.velke("INVCIS");
    v.datZaraz = k.datum("DATZARAZ");
    v.porizCena = k.castka("PORIZCENA");
    v.porizCenaD = k.castka("PORIZCENAD");
    v.vstupCenaD = k.castka("VSTUPCENAD");
    v.vstupCenaU = k.castka("VSTUPCENAU");
    // The tax group and the tax method are cut to their first character, while the accounting
    // method below keeps its whole text.
    v.odpSkup = prvni(k.text("ODPSKUP"));
    v.zpusDOdp = prvni(k.text("ZPUSDODP"));
    v.zpusUOdp = k.text("ZPUSUODP");
    v.dobaDOdp = k.cislo("DOBADODP");
    v.dobaUOdp = k.cislo("DOBAUODP");
    v.zmenaCeny = k.castka("ZMENACENY");
    v.opravkyDKor = k.castka("OPRAVKYDKOR");
    v.opravkyUKor = k.castka("OPRAVKYUKOR");
    v.rUOdpis = k.castka("RUODPIS");
    return v;
}

// The card's written price changes (movements 30-33) by period, each with its sign.
std::vector<ZmenaCenyObdobi> zmenyCenyKarty(db::Transaction& tr, qint64 invCis)
{
    std::vector<ZmenaCenyObdobi> out;
    db::Query q(tr, QStringLiteral("select Obdobi, Dp, PorizCena from I042\n"
                                   " where (InvCis = :INVCIS) and (Dp in ('30','31','32','33'))"));
    q.ParamByName(QStringLiteral("INVCIS")).setInteger(invCis);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const int dp = q.field(1).AsString().trimmed().toInt();
        const Currency c = q.field(2).AsCurrency();
        // The movement row holds the amount of a change without a sign, so the sign comes from the
        // code: 31 and 32 raise the price, 30 and 33 lower it. A movement 31 of 500 gives +500, a
        // movement 33 of 500 gives -500.
        out.push_back({q.field(0).AsInteger(), (dp == 31 || dp == 32) ? c : -c});
    }
    return out;
}

// RDODPIS starts as the full yearly amount. PrepoctiKartu replaces it later when the movement is a
// retirement.
void souctyDanovych(KartaIM& k, const DanovyPlan& p)
{
    k.nastav("OPRAVKYDPS", p.opravkyDPS);
    k.nastav("ROCDODPIS", p.rocDOdpis);
    k.nastav("RDODPIS", p.rocDOdpis);
}

} // namespace

Currency KartaIM::castka(const char* n) const { return jakoCastka(pole.value(QLatin1String(n))); }

// The period is read from TI001 at each call, so a method that needs one steady period takes a
// copy at its start and passes it on.
ObdobiRegistru TSluzbaMajetku::Registr()
{
    return {.rok = TI001.Rok, .mes = TI001.Mes, .posledniMes = TI001.PosledniMes};
}

KartaIM TSluzbaMajetku::NovaKarta(qint64 doklad)
{
    KartaIM k;
    k.nastav("DOKLAD", doklad);
    k.nastav("ZVYSENASAZBA", QStringLiteral("N"));
    k.nastav("ODPROK", 1);
    return k;
}

// Reads the stored row first, then adds names and derived amounts that I020 need not hold. Gives
// no card when the number is not in the register.
std::optional<KartaIM> TSluzbaMajetku::NactiKartu(qint64 invCis) const
{
    std::optional<KartaIM> k;
    cteni([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select A.*\n  from I020 A\n where (INVCIS = :INVCIS)"));
        q.ParamByName(QStringLiteral("INVCIS")).setInteger(invCis);
        q.ExecQuery();
        if (q.Eof()) return;
        KartaIM karta;
        for (const QString& n : sloupce(tr, QStringLiteral("I020"))) {
            const db::Field f = q.FieldByName(n);
            // Null columns are left out of the map, so reading them as an amount gives zero.
            if (!f.isNull()) karta.pole.insert(n, f.AsVariant());
        }
        k = karta;
    });
    if (k) {
        QString nazev, odp;
        int doba = 0;
        // The lookups leave `nazev` untouched when the code is not found, and one variable serves
        // them in turn. The name is therefore stored only after a lookup that succeeded, or the
        // card would show the name of the code before it.
        if (Druh(k->text("DRUH"), nazev, odp, doba)) {
            k->nastav("NAZEVDRUH", nazev);
            k->nastav("ODPDRUHU", odp);
        }
        if (Pohyb(k->text("DPZAPIS"), nazev)) k->nastav("NAZEVDPZAR", nazev);
        if (Pohyb(k->text("ZPUSVYR"), nazev)) k->nastav("NAZEVDPVYR", nazev);
        // the names of the other data beside their codes
        if (Stredisko(k->text("STRED"), nazev)) k->nastav("NAZEVSTR", nazev);
        if (Analytika(k->text("STRED"), k->text("ANAL"), nazev)) k->nastav("NAZEVANA", nazev);
        k->nastav("NAZEVVYK", NazevVykonu(k->text("VYKON")));
        k->nastav("NAZEVZAK", NazevZakazky(k->text("ZAKAZKA")));
        k->nastav("NAZEVODP", NazevOdpMista(k->text("ODPMISTO")));
        // Movement 1 without a reset keeps the stored prices, remembers the price in PUVPORCENA as
        // the base for a later price change, clears ZMENACENY and works out the totals and
        // remaining values.
        PrepoctiKartu(*k, 1, false, k->castka("PORIZCENA"));
    }
    return k;
}

// Gives the yearly rows with their remaining values, and the group and length from the card. The
// yearly totals of the plan are not filled here; ZmenaCeny gets them from its recalculation.
DanovyPlan TSluzbaMajetku::NactiDanovyPlan(qint64 invCis) const
{
    DanovyPlan p;
    cteni([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select A.*\n  from I021 A\n where (INVCIS = :INVCIS)\n order by Rok"));
        q.ParamByName(QStringLiteral("INVCIS")).setInteger(invCis);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            RadekDPlanu r;
            r.rok = q.FieldByName(QStringLiteral("ROK")).AsInteger();
            r.odpRok = q.FieldByName(QStringLiteral("ODPROK")).AsInteger();
            r.odpisy = q.FieldByName(QStringLiteral("ODPISY")).AsCurrency();
            r.uplatneno = q.FieldByName(QStringLiteral("UPLATNENO")).AsCurrency();
            r.kcTZ = q.FieldByName(QStringLiteral("KCTZ")).AsCurrency();
            r.kcCV = q.FieldByName(QStringLiteral("KCCV")).AsCurrency();
            r.opravkyDKor = q.FieldByName(QStringLiteral("OPRAVKYDKOR")).AsCurrency();
            p.roky.push_back(r);
        }
    });
    // The remaining value after each year, from the card's initial tax price.
    if (const auto k = NactiKartu(invCis)) {
        const int rok = Registr().rok;
        Currency v = k->castka("VSTUPCENAD");
        for (auto& r : p.roky) {
            // Years up to the open one count what was really claimed, later years what is planned.
            // From an initial price of 1000, a past year with 200 claimed leaves 800; a coming
            // year with 300 planned and 100 of KCTZ then leaves 600.
            v = v + r.kcTZ - r.kcCV - (r.rok > rok ? r.odpisy : r.uplatneno);
            r.zustCena = v;
        }
        p.odpSkup = prvni(k->text("ODPSKUP"));
        p.dobaDOdp = k->cislo("DOBADODP");
    }
    return p;
}

UcetniPlan TSluzbaMajetku::NactiUcetniPlan(qint64 invCis) const
{
    UcetniPlan p;
    cteni([&](db::Transaction& tr) {
        // The left join keeps the plan rows even if the card row is not there.
        db::Query q(tr, QStringLiteral("select B.*, A.PorizCena, A.VstupCenaU\n"
                                       "  from I023 B left join I020 A on A.InvCis = B.InvCis\n"
                                       " where (B.INVCIS = :INVCIS)\n order by Obdobi"));
        q.ParamByName(QStringLiteral("INVCIS")).setInteger(invCis);
        Currency vstupCena;
        bool prvniRadek = true;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            // The initial price comes from the card, so it is the same in each joined row and the
            // first one is enough.
            if (prvniRadek) vstupCena = q.FieldByName(QStringLiteral("VSTUPCENAU")).AsCurrency();
            prvniRadek = false;
            RadekUPlanu r;
            r.obdobi = q.FieldByName(QStringLiteral("OBDOBI")).AsInteger();
            r.odpisy = q.FieldByName(QStringLiteral("ODPISY")).AsCurrency();
            r.uplatneno = q.FieldByName(QStringLiteral("UPLATNENO")).AsCurrency();
            r.obdobiUc = q.FieldByName(QStringLiteral("OBDOBIUC")).AsInteger();
            r.dokladUc = q.FieldByName(QStringLiteral("DOKLADUC")).AsInteger();
            r.opravkyUKor = q.FieldByName(QStringLiteral("OPRAVKYUKOR")).AsCurrency();
            p.mesice.push_back(r);
        }
        q.Close();
        // The remaining values are not stored in the plan. They are worked out from the initial
        // price and the written price changes, read in the same transaction as the months.
        ZustatkyUPlanu(p, vstupCena, zmenyCenyKarty(tr, invCis));
    });
    return p;
}

// A number of zero or less means no filter: the movements of the whole register are returned.
std::vector<PohybIM> TSluzbaMajetku::NactiPohyby(qint64 invCis) const
{
    std::vector<PohybIM> out;
    cteni([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select Doklad, Radek, Dp, DatZapis, PorizCena, OpravkyU, Odpisy, Obdobi, InvCis, Nazev\n"
                                       "  from I042\n")
                            + (invCis > 0 ? QStringLiteral(" where (INVCIS = :INVCIS)\n") : QString())
                            + QStringLiteral(" order by Doklad, Radek"));
        // The parameter is in the statement only when the filter is, so it is bound under the same
        // condition.
        if (invCis > 0) q.ParamByName(QStringLiteral("INVCIS")).setInteger(invCis);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            PohybIM p;
            p.doklad = q.field(0).AsInt64();
            p.radek = q.field(1).AsInteger();
            p.dp = q.field(2).AsString().trimmed();
            p.datZapis = q.field(3).AsDate();
            p.porizCena = q.field(4).AsCurrency();
            p.opravkyU = q.field(5).AsCurrency();
            p.odpisy = q.field(6).AsCurrency();
            p.obdobi = q.field(7).AsInteger();
            p.invCis = q.field(8).AsInt64();
            p.nazev = q.field(9).AsString().trimmed();
            out.push_back(std::move(p));
        }
    });
    return out;
}

qint64 TSluzbaMajetku::NabidniCislo(int kniha) const
{
    qint64 cislo = 0;
    cteni([&](db::Transaction& tr) {
        // a series the first write makes starts at its first number
        if (kniha > 0 && !radaExistuje(tr, kniha)) {
            cislo = kPrvniCisloRady;
            return;
        }
        db::Query q(tr);
        // The `false` asks for the number without taking it; Zapis asks again with `true`.
        cislo = DalsiCislo(QStringLiteral("IM"), kniha, false, q);
    });
    // A negative answer becomes 0, so the caller has one value to test for no number.
    return std::max<qint64>(cislo, 0);
}

// The output arguments are changed only when the kind is found; on false they keep what the caller
// had in them.
bool TSluzbaMajetku::Druh(const QString& druh, QString& nazev, QString& odp, int& dobaOdp) const
{
    bool nalezen = false;
    if (druh.trimmed().isEmpty()) return false;
    cteni([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select NAZEV, ODP, DOBAODP from IC01 where DRUH = :DRUH"));
        q.ParamByName(QStringLiteral("DRUH")).setString(druh.trimmed());
        q.ExecQuery();
        if (q.Eof()) return;
        nalezen = true;
        nazev = q.field(0).AsString().trimmed();
        odp = q.field(1).AsString().trimmed();
        dobaOdp = q.field(2).AsInteger();
    });
    return nalezen;
}

bool TSluzbaMajetku::Pohyb(const QString& dp, QString& nazev) const
{
    bool nalezen = false;
    if (dp.trimmed().isEmpty()) return false;
    cteni([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select NAZEVPOHYBU from IC02 where DP = :DP"));
        // Movement codes are stored with two digits, so a typed "1" is looked up as "01".
        q.ParamByName(QStringLiteral("DP")).setString(dp.trimmed().rightJustified(2, QLatin1Char('0')));
        q.ExecQuery();
        if (q.Eof()) return;
        nalezen = true;
        nazev = q.field(0).AsString().trimmed();
    });
    return nalezen;
}

bool TSluzbaMajetku::Stredisko(const QString& stred, QString& nazev) const
{
    bool nalezen = false;
    cteni([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select NAZEV from HC51 where STRED = :STRED"));
        q.ParamByName(QStringLiteral("STRED")).setString(stred.trimmed());
        q.ExecQuery();
        if (q.Eof()) return;
        nalezen = true;
        nazev = q.field(0).AsString().trimmed();
    });
    return nalezen;
}

bool TSluzbaMajetku::Analytika(const QString& stred, const QString& anal, QString& nazev) const
{
    bool nalezen = false;
    // The centre is bound as a value: a code with a quote is a code, not SQL.
    cteni([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("SELECT * FROM HC52 WHERE STRED = :STRED and ANAL = :ANAL"));
        q.ParamByName(QStringLiteral("STRED")).setString(stred.trimmed());
        q.ParamByName(QStringLiteral("ANAL")).setString(anal.trimmed());
        q.ExecQuery();
        if (q.Eof()) return;
        nalezen = true;
        nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
    });
    return nalezen;
}

namespace {
// Takes a complete statement and asks only whether it yields a first row. Unlike MaRadky below, it
// does not ask first whether the table exists.
bool maRadky(const char* sql)
{
    bool ma = false;
    cteni([&](db::Transaction& tr) {
        db::Query q(tr, QString::fromLatin1(sql));
        q.ExecQuery();
        ma = !q.Eof();
    });
    return ma;
}
} // namespace

namespace {
// The name column of the row of a list whose key column equals the value, bound;
// empty when the list or the row is not there. Table and columns are our own names.
QString nazevRadku(const char* tabulka, const char* klic, const char* nazev, const QVariant& hodnota)
{
    QString vysledek;
    cteni([&](db::Transaction& tr) {
        // Not each database has these lists, so the table is looked for before it is queried;
        // without this the statement itself would fail.
        if (!db::tableExists(tr, QLatin1String(tabulka))) return;
        db::Query q(tr, QStringLiteral("select %1 from %2 where %3 = :KLIC").arg(QLatin1String(nazev), QLatin1String(tabulka), QLatin1String(klic)));
        // A text key is bound as text, any other type as a whole number, so the caller picks the
        // binding by the type it passes.
        if (hodnota.metaType() == QMetaType::fromType<QString>()) q.ParamByName(QStringLiteral("KLIC")).setString(hodnota.toString());
        else q.ParamByName(QStringLiteral("KLIC")).setInteger(hodnota.toLongLong());
        q.ExecQuery();
        if (!q.Eof()) vysledek = q.field(0).AsString().trimmed();
    });
    return vysledek;
}
} // namespace

bool TSluzbaMajetku::MaRadky(const QString& seznam) const
{
    // A table name cannot be bound as a parameter and has to be joined into the statement, so only
    // these names are let through. A new list must be added here, or MaRadky answers false for it.
    static const QStringList dovolene = {QStringLiteral("HC51"), QStringLiteral("HC52"), QStringLiteral("HC53"),
                                         QStringLiteral("V021"), QStringLiteral("HC56")};
    if (!dovolene.contains(seznam)) return false;
    bool ma = false;
    cteni([&](db::Transaction& tr) {
        if (!db::tableExists(tr, seznam)) return;
        db::Query q(tr, QStringLiteral("select first 1 1 from ") + seznam);
        q.ExecQuery();
        ma = !q.Eof();
    });
    return ma;
}

QString TSluzbaMajetku::NazevVykonu(const QString& vykon) const
{
    return vykon.trimmed().isEmpty() ? QString() : nazevRadku("HC53", "VYKON", "NAZEV", vykon.trimmed());
}

QString TSluzbaMajetku::NazevZakazky(const QString& zakazka) const
{
    bool ok = false;
    // Order numbers are numeric in V021. Text that does not read as a whole number, an empty one
    // included, gives an empty name without a query.
    const qint64 z = zakazka.trimmed().toLongLong(&ok);
    return ok ? nazevRadku("V021", "ZAKAZKA", "NAZEVZAK", z) : QString();
}

QString TSluzbaMajetku::NazevOdpMista(const QString& cisOdp) const
{
    bool ok = false;
    const int c = cisOdp.trimmed().toInt(&ok);
    return ok ? nazevRadku("HC56", "CISODP", "NAZEV", c) : QString();
}

bool TSluzbaMajetku::MaStrediska() const { return maRadky("select first 1 STRED from HC51"); }
bool TSluzbaMajetku::MaAnalytiky() const { return maRadky("select first 1 STRED from HC52"); }

// Gives 0 when there are no rates for that year and group.
int TSluzbaMajetku::DobaSkupiny(int rokSazeb, QChar skupina) const
{
    const auto s = Sazby()(rokSazeb, skupina);
    return s ? s->dobaOdp : 0;
}

const ZdrojSazeb& TSluzbaMajetku::Sazby() const
{
    // The rates are read on first use and kept in sazby_, so the plan calculations do not go to
    // the database each time. While sazby_ is filled, a change in the rate table is not seen by
    // this object.
    if (!sazby_) {
        std::map<std::pair<int, QChar>, SazbyOdpisu> m;
        cteni([&](db::Transaction& tr) { m = NactiSazby(tr); });
        sazby_ = ZdrojZMapy(std::move(m));
    }
    return *sazby_;
}

// Brings the derived fields of the card in line with its basic ones. The order matters: prices
// first, then the year's depreciation, then the totals, and last the differences and remaining
// values that rest on them. `cena` is used only with `reset`.
void TSluzbaMajetku::PrepoctiKartu(KartaIM& k, int dp, bool reset, Currency cena)
{
    // A reset treats the card as just acquired: the purchase and initial prices all become `cena`,
    // and depreciation and corrections go back to zero.
    if (reset) {
        for (const char* n : {"PORIZCENAD", "PORIZCENA", "VSTUPCENAD", "VSTUPCENAU"}) k.nastav(n, cena);
        for (const char* n : {"OPRAVKYDPS", "OPRAVKYUPS", "ROCDODPIS", "ROCUODPIS", "RDODPIS", "RUODPIS", "OPRAVKYUKOR",
                              "OPRAVKYDKOR"})
            k.nastav(n, Currency());
    }
    // Codes below 30 are acquisitions and plain loading. The price at this point becomes the base
    // against which a later change is figured.
    if (dp < 30) {
        k.nastav("PUVPORCENA", k.castka("PORIZCENA"));
        k.nastav("ZMENACENY", Currency());
    }
    // A retirement takes its own share of the yearly tax depreciation. Code 99 lies above 49 too
    // but is a correction of the card, so it is left out.
    if (dp > 49 && dp != 99) k.nastav("RDODPIS", OdpisPriVyrazeni(k.castka("ROCDODPIS")));
    Currency zmena;
    if (dp == 31 || dp == 32) zmena = k.castka("ZMENACENY");
    else if (dp == 30 || dp == 33) zmena = -k.castka("ZMENACENY");
    // The price is built from PUVPORCENA, not from the current price, so repeated calls while the
    // user types do not add the change twice. With 10000 before and a change of 2000, code 31
    // gives 12000 and code 30 gives 8000 however often it runs.
    if (dp >= 30 && dp <= 33) {
        k.nastav("PORIZCENAD", k.castka("PUVPORCENA") + zmena);
        k.nastav("PORIZCENA", k.castka("PUVPORCENA") + zmena);
    }
    // Accumulated depreciation is that of past years, plus this year's, plus the correction from
    // price changes. The correction is usually negative: 400 + 100 - 125 gives 375.
    const Currency opravkyD = k.castka("OPRAVKYDPS") + k.castka("RDODPIS") + k.castka("OPRAVKYDKOR");
    const Currency opravkyU = k.castka("OPRAVKYUPS") + k.castka("RUODPIS") + k.castka("OPRAVKYUKOR");
    k.nastav("OPRAVKYD", opravkyD);
    k.nastav("OPRAVKYU", opravkyU);
    // The difference against the initial price shows how much later changes have added, or taken
    // away when negative.
    k.nastav("ZVCENYD", k.castka("PORIZCENAD") - k.castka("VSTUPCENAD"));
    k.nastav("ZVCENYU", k.castka("PORIZCENA") - k.castka("VSTUPCENAU"));
    k.nastav("ZUSTCENAD", k.castka("PORIZCENAD") - opravkyD);
    k.nastav("ZUSTCENAU", k.castka("PORIZCENA") - opravkyU);
}

// Builds both plans afresh from the card. The tax plan comes first because the accounting
// calculation takes it as input.
void TSluzbaMajetku::PrepoctiPlany(KartaIM& k, int dp, DanovyPlan& danovy, UcetniPlan& ucetni) const
{
    const ObdobiRegistru r = Registr();
    // An acquisition or a correction starts from the purchase price with cleared totals. This must
    // come before `vstup` copies the card, or old corrections would enter the new plans.
    if (dp < 30 || dp == 99) PrepoctiKartu(k, dp, true, k.castka("PORIZCENA"));
    const VstupOdpisu v = vstup(k);
    const QString odp = k.text("ODPDRUHU");
    danovy = {};
    if (odp == QLatin1String("N")) {
        danovy = PlanNehmotny(v, r);
    } else if (odp == QLatin1String("H") && v.datZaraz.isValid()) {
        // The plan starts in the year of inclusion, so kind "H" without a valid date gets an empty
        // plan, and its yearly totals are then set to zero below.
        danovy = PlanDanovychOdpisu(v, r.obdobiUc(v.datZaraz) / 100, r, Sazby());
        // The calculation may settle on another group than the card holds. The card then takes
        // over that group and its length, so that card and plan are written alike; a null group
        // leaves the card alone.
        if (!danovy.odpSkup.isNull() && danovy.odpSkup != v.odpSkup) {
            k.nastav("ODPSKUP", QString(danovy.odpSkup));
            k.nastav("DOBADODP", danovy.dobaDOdp);
        }
    }
    if (odp == QLatin1String("N") || odp == QLatin1String("H")) souctyDanovych(k, danovy);
    ucetni = PrepocetUOdpisu(v, danovy, r);
    // A card with no accounting method keeps the totals it already has.
    if (!v.zpusUOdp.isEmpty()) {
        k.nastav("OPRAVKYUPS", ucetni.opravkyUPS);
        k.nastav("ROCUODPIS", ucetni.rocUOdpis);
        k.nastav("RUODPIS", ucetni.rUOdpis);
    }
    // This time without a reset, which would wipe the totals just stored; only the derived values
    // are worked out again.
    PrepoctiKartu(k, dp, false, k.castka("PORIZCENA"));
}

// Works out the card and both plans after a price change of codes 30 to 33, without writing
// anything. On false, `chyba` holds the reason and the plans have not been touched.
bool TSluzbaMajetku::ZmenaCeny(KartaIM& k, int dp, DanovyPlan& danovy, UcetniPlan& ucetni, QString& chyba) const
{
    const ObdobiRegistru r = Registr();
    Currency castka = k.castka("ZMENACENY");
    // The direction is given by the movement code, so a typed sign is dropped: -500 with code 31
    // still raises the price by 500.
    if (castka.raw() < 0) castka = -castka;
    k.nastav("ZMENACENY", castka);
    // A decrease cannot take more than the price.
    if ((dp == 30 || dp == 33) && castka > k.castka("PUVPORCENA")) {
        chyba = QStringLiteral("Změna ceny nemůže přesáhnout hodnotu ceny pořízení IM");
        return false;
    }
    const Currency zmena = (dp == 31 || dp == 32) ? castka : -castka;
    const bool letos = k.datum("DATZARAZ").year() == r.rok;
    const qint64 invCis = k.velke("INVCIS");
    if (!k.text("ZPUSDODP").isEmpty()) {
        // Code 33 lowers the past depreciation in the same ratio as the price. With a price of
        // 1000, 400 from past years and a cut of 250, the correction is -100: 300 of 750 is again
        // 40 %. When nothing remains to depreciate, or the price is zero, the correction is the
        // whole change, which also keeps a fully depreciated card at zero.
        if (dp == 33)
            k.nastav("OPRAVKYDKOR", k.castka("ZUSTCENAD").raw() != 0 && k.castka("PORIZCENAD").raw() != 0
                                        ? -Zaokrouhli(-2, k.castka("OPRAVKYDPS") * castka / k.castka("PORIZCENAD"))
                                        : zmena);
        // Code 31, and code 30 in the year of inclusion, change the price as if it had been so
        // from the start, so the tax plan is built again from its first year. In the other cases
        // the stored plan is loaded and recalculated from the open year on, leaving past years as
        // they were.
        if (dp == 31 || (dp == 30 && letos)) {
            k.nastav("PORIZCENAD", k.castka("PORIZCENAD") + zmena);
            danovy = PlanDanovychOdpisu(vstup(k), r.obdobiUc(k.datum("DATZARAZ")) / 100, r, Sazby());
        } else {
            danovy = NactiDanovyPlan(invCis);
            // Gives the written decreases and increases of one year when the recalculation asks
            // for them. The change being entered is not among them, since its movement is not in
            // I042 yet.
            const auto zmeny = [invCis](int rok) {
                ZmenyRoku z;
                cteni([&](db::Transaction& tr) {
                    db::Query q(tr, QStringLiteral("select sum(case when Dp = '30' then PorizCena else 0 end) as SnizCeny,\n"
                                                   "       sum(case when Dp = '31' then PorizCena else 0 end) as ZvysCeny\n"
                                                   "  from I042\n where InvCis = :InvCis\n"
                                                   "   and Obdobi >= :Obdobi1 and Obdobi <= :Obdobi2\n"
                                                   "   and Dp in ('30','31')"));
                    // Periods have the form year times 100 plus month, so 2024 is searched from
                    // 202401 to 202499.
                    q.ParamByName(QStringLiteral("InvCis")).setInteger(invCis);
                    q.ParamByName(QStringLiteral("Obdobi1")).setInteger(rok * 100 + 1);
                    q.ParamByName(QStringLiteral("Obdobi2")).setInteger(rok * 100 + 99);
                    // Sums without grouping yield exactly one row, even for a card with no
                    // changes, so there is no test for the end.
                    q.ExecQuery();
                    z.snizeni = q.field(0).AsCurrency();
                    z.zvyseni = q.field(1).AsCurrency();
                });
                return z;
            };
            PrepocetDOdpisuOdRoku(danovy, vstup(k), r.rok, dp, r, Sazby(), zmeny);
        }
        k.nastav("ROCDODPIS", danovy.rocDOdpis);
        k.nastav("RDODPIS", danovy.rocDOdpis);
    }
    if (!k.text("ZPUSUODP").isEmpty()) {
        // The accounting correction also counts this year's depreciation. With 400 from past
        // years, 100 this year, a price of 1000 and a cut of 250, it is -125. It must be figured
        // before PORIZCENA is replaced below, because it divides by that price.
        if (dp == 33)
            k.nastav("OPRAVKYUKOR", k.castka("ZUSTCENAU").raw() != 0 && k.castka("PORIZCENA").raw() != 0
                                        ? -Zaokrouhli(-2, (k.castka("RUODPIS") + k.castka("OPRAVKYUPS")) * castka
                                                              / k.castka("PORIZCENA"))
                                        : zmena);
        k.nastav("PORIZCENA", k.castka("PUVPORCENA") + zmena);
        ucetni = NactiUcetniPlan(invCis);
        // With method "2" the months from the current period on are dropped before the
        // recalculation; earlier months stay as they are. Other methods hand over the whole stored
        // plan.
        if (k.text("ZPUSUODP") == QLatin1String("2"))
            std::erase_if(ucetni.mesice, [&](const RadekUPlanu& m) { return m.obdobi >= r.obdobi(); });
        k.nastav("ROCUODPIS", PrepocetUOdpisuOdObdobi(ucetni, vstup(k), danovy, r));
        // the remaining values with the change being entered, as they will stand once it is written
        std::vector<ZmenaCenyObdobi> zmeny;
        cteni([&](db::Transaction& tr) { zmeny = zmenyCenyKarty(tr, invCis); });
        // The change has no row in I042 yet, so it is added by hand under the current period.
        // Otherwise the remaining values shown would still follow the old price.
        zmeny.push_back({r.obdobi(), zmena});
        ZustatkyUPlanu(ucetni, k.castka("VSTUPCENAU"), zmeny);
    }
    PrepoctiKartu(k, dp, false, k.castka("PORIZCENA"));
    return true;
}

QString TSluzbaMajetku::ChybaDobyOdpisovani(const QString& pole, qint64 doba)
{
    // Both bounds are allowed, and 0 passes as a length not given. An empty result means the
    // length is accepted.
    if (doba >= 0 && doba <= kNejdelsiOdpisovani) return {};
    return pole == QLatin1String("DOBADODP") ? QString::fromUtf8("Doba daňového odpisování musí být 0 až 1 200 !")
                                             : QString::fromUtf8("Doba odpisování musí být 0 až 1 200 měsíců !");
}

// Checks both lengths and reports the first one that fails, the accounting one before the tax one.
QString TSluzbaMajetku::ChybaDobyOdpisovani(const KartaIM& k)
{
    for (const char* pole : {"DOBAUODP", "DOBADODP"})
        if (QString z = ChybaDobyOdpisovani(QLatin1String(pole), k.velke(pole)); !z.isEmpty()) return z;
    return {};
}

// Returns the first failing rule as a message for the user, or an empty text. The order counts:
// later tests rely on a known movement code and, for acquisitions, on a date already found valid.
QString TSluzbaMajetku::Kontrola(const KartaIM& k, int dp) const
{
    if (QString z = ChybaDobyOdpisovani(k); !z.isEmpty()) return z;
    const ObdobiRegistru r = Registr();
    const qint64 invCis = k.velke("INVCIS");
    if (invCis == 0) return QStringLiteral("Není zadáno inventární číslo !");
    // Code 99 is not among the permitted ones, so a correction of a card does not pass this check.
    // Zapis tests the depreciation lengths itself for that reason as well.
    const bool povolen = (dp >= 1 && dp <= 19) || (dp >= 30 && dp <= 33) || (dp >= 50 && dp <= 59);
    if (!povolen) return QStringLiteral("Nepovolený druh pohybu !");
    int pocet = 0;
    cteni([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select count(*) as Pocet from I020\n where (INVCIS = :INVCIS)"));
        q.ParamByName(QStringLiteral("INVCIS")).setInteger(invCis);
        q.ExecQuery();
        pocet = int(q.field(0).AsInteger());
    });
    // An acquisition needs a free inventory number; a price change or a retirement needs one that
    // exists.
    if (dp > 19 && pocet == 0) return QStringLiteral("Inventární číslo %1 neexistuje !").arg(invCis);
    if (dp < 20 && pocet > 0) return QStringLiteral("Inventární číslo %1 je již použito !").arg(invCis);
    if (dp < 20 && k.text("NAZEV").isEmpty()) return QStringLiteral("Název majetku musí být zadán !");
    const QDate zaraz = k.datum("DATZARAZ");
    const int d = r.obdobiUc(zaraz);
    // An inclusion date must lie between 1 January 1990 and the current period. Later days within
    // the current period pass, since whole periods are compared.
    if (dp < 20 && (!zaraz.isValid() || zaraz < QDate(1990, 1, 1) || d > r.obdobi())) return QStringLiteral("Chybné datum zařazení !");
    // Code 01 enters assets from earlier years, codes 10 to 19 those of the open year. With 2024
    // open, a date in 2023 passes for 01 and is refused for 10, and a date in 2024 the other way
    // round.
    if (dp == 1 && d / 100 == r.rok) return QStringLiteral("Datum zařazení pro počáteční stav IM nemůže být v aktuálním roce !");
    if (dp >= 10 && dp <= 19 && d / 100 < r.rok) return QStringLiteral("Pro zařazení IM z minulých let použijte DP 01 - poč.stav !");
    if (dp == 31 && d / 100 != r.rok)
        return QStringLiteral("Změnu vstupní ceny o dobropis nebo vrubopis\rlze provést pouze v roce pořízení IM !");
    if (dp >= 50 && dp <= 59) {
        // The retirement date is the movement's DATZAPIS, not the card's DATVYR, which Zapis fills
        // only when it writes.
        const int f = r.obdobiUc(k.datum("DATZAPIS"));
        if (f / 100 != r.rok || f > r.obdobi())
            return QStringLiteral("Datum vyřazení musí být v aktuálním roce do aktuálního období !");
    }
    return {};
}

// Writes a movement, or a correction of the card with code 99, in the caller's transaction. It
// does not commit; on an exception the caller must not commit what has been done so far. The card
// comes back with the numbers it was given.
void TSluzbaMajetku::Zapis(TTransakceKnihy& t, KartaIM& k, const DanovyPlan& danovy, const UcetniPlan& ucetni, int dp,
                           qint64 invCisNabidnute, int cu, bool uctovat, std::vector<PohybBezPravidla>* bezPravidla) const
{
    // Cleared before anything can throw, so the caller does not find the result of an earlier
    // write in it.
    if (bezPravidla) bezPravidla->clear();
    // A period the card cannot keep is never written, whoever asks.
    if (const QString z = ChybaDobyOdpisovani(k); !z.isEmpty()) throw TChybaKnihy(z, QString());
    const ObdobiRegistru r = Registr();
    const bool oprava = dp == 99;
    // The column takes "A" or "N"; anything else, an empty value included, is stored as "N".
    if (k.text("ZVYSENASAZBA") != QLatin1String("A")) k.nastav("ZVYSENASAZBA", QStringLiteral("N"));
    qint64 doklad = k.velke("DOKLAD");
    // Numbers are taken through a query of the write transaction, together with the rows that use
    // them.
    db::Query q(t.rok);
    if (!oprava) {
        // The numbers shown while typing are reserved only now, inside the write.
        zalozRadu(t.rok, TI001.KnihaDok, QStringLiteral("Doklady IM"));
        if (dp < 20) zalozRadu(t.rok, TI001.KnihaInv, QString::fromUtf8("Inventární čísla IM"));
        doklad = DalsiCislo(QStringLiteral("IM"), TI001.KnihaDok, true, q);
        if (doklad < 1) throw TChybaKnihy(QStringLiteral("Není nastavena číselná řada dokladů IM"), QString());
        if (dp < 20) {
            // Only an acquisition puts the document number on the card. For a later movement the
            // card keeps the number of its acquisition, and `doklad` goes to the movement and to
            // the columns set below.
            k.nastav("DOKLAD", doklad);
            // An unchanged offer is replaced by a number really reserved, which may differ if
            // someone took the offered one meanwhile. A number the user typed is kept: with 15
            // offered, 500 stays 500 and the series does not move.
            if (k.velke("INVCIS") == invCisNabidnute) {
                const qint64 inv = DalsiCislo(QStringLiteral("IM"), TI001.KnihaInv, true, q);
                if (inv < 1) throw TChybaKnihy(QStringLiteral("Není nastavena číselná řada inventárních čísel IM"), QString());
                k.nastav("INVCIS", inv);
            }
        }
    }
    // Read only after the numbering, which may have just changed it; the rows below must share the
    // final number.
    const qint64 invCis = k.velke("INVCIS");
    // The statement passed in must contain the parameter :INVCIS.
    auto podleKarty = [&](const char* sql) {
        db::Query d(t.rok, QString::fromLatin1(sql));
        d.ParamByName(QStringLiteral("INVCIS")).setInteger(invCis);
        d.ExecQuery();
    };
    if (dp < 20 || oprava) {
        // A correction replaces the whole row, so the card must come with all its columns loaded.
        // One left out of the map would lose its stored value.
        if (oprava) podleKarty("delete from I020\n where (InvCis = :INVCIS)");
        QVariantMap radek = k.pole;
        // An acquired card cannot be retired yet, so leftovers of a retirement in the map are kept
        // out of the row.
        if (!oprava)
            for (const char* n : {"DATVYR", "ZPUSVYR", "DOKLVYR"}) radek.remove(QLatin1String(n));
        vlozRadek(t.rok, QStringLiteral("I020"), radek);
    }
    // Both plans are replaced as a whole, so the caller must pass them complete: an empty plan
    // deletes the stored one. A retirement leaves them and only changes the claimed amount of the
    // open year further down.
    if (dp < 50 || oprava) {
        podleKarty("delete from I021\n where (INVCIS = :INVCIS)");
        podleKarty("delete from I023\n where (INVCIS = :INVCIS)");
        for (const RadekDPlanu& p : danovy.roky)
            vlozRadek(t.rok, QStringLiteral("I021"),
                      {{QStringLiteral("INVCIS"), invCis}, {QStringLiteral("ROK"), p.rok}, {QStringLiteral("ODPROK"), p.odpRok},
                       {QStringLiteral("ODPISY"), c(p.odpisy)}, {QStringLiteral("UPLATNENO"), c(p.uplatneno)},
                       {QStringLiteral("KCTZ"), c(p.kcTZ)}, {QStringLiteral("KCCV"), c(p.kcCV)},
                       {QStringLiteral("OPRAVKYDKOR"), c(p.opravkyDKor)}});
        for (const RadekUPlanu& m : ucetni.mesice)
            vlozRadek(t.rok, QStringLiteral("I023"),
                      {{QStringLiteral("INVCIS"), invCis}, {QStringLiteral("OBDOBI"), m.obdobi},
                       {QStringLiteral("ODPISY"), c(m.odpisy)}, {QStringLiteral("UPLATNENO"), c(m.uplatneno)},
                       {QStringLiteral("OBDOBIUC"), m.obdobiUc}, {QStringLiteral("DOKLADUC"), m.dokladUc},
                       {QStringLiteral("OPRAVKYUKOR"), c(m.opravkyUKor)}});
    }
    // A price change updates chosen columns, so the rest of the card stays as it is stored. I024
    // keeps a row for each change with the amount and the resulting price.
    if (!oprava && dp >= 30 && dp <= 39) {
        db::Query u(t.rok, QStringLiteral("update I020 set PorizCena = :PORIZCENA, PorizCenaD = :PORIZCENAD,\n"
                                          "  RocDOdpis = :ROCDODPIS, RDOdpis = :RDODPIS, RocUOdpis = :ROCUODPIS,\n"
                                          "  OpravkyDKor = :OPRAVKYDKOR, OpravkyUKor = :OPRAVKYUKOR\n where (INVCIS = :INVCIS)"));
        for (const char* n : {"PORIZCENA", "PORIZCENAD", "ROCDODPIS", "RDODPIS", "ROCUODPIS", "OPRAVKYDKOR", "OPRAVKYUKOR"})
            u.ParamByName(QLatin1String(n)).setCurrency(k.castka(n));
        u.ParamByName(QStringLiteral("INVCIS")).setInteger(invCis);
        u.ExecQuery();
        vlozRadek(t.rok, QStringLiteral("I024"),
                  {{QStringLiteral("INVCIS"), invCis}, {QStringLiteral("ROK"), r.rok}, {QStringLiteral("ODPROK"), k.cislo("ODPROK")},
                   {QStringLiteral("DATUM"), k.datum("DATZAPIS")}, {QStringLiteral("ZVYSENIVC"), c(k.castka("ZMENACENY"))},
                   {QStringLiteral("VSTUPCENA"), c(k.castka("PORIZCENA"))},
                   {QStringLiteral("POZNAMKA"), (QString::number(doklad).left(40) + QLatin1Char(' ') + k.text("POZNAMKA")).left(110)}});
    }
    // A retired card stays in I020 and is marked by its date, code and document number.
    if (!oprava && dp > 49) {
        db::Query u(t.rok, QStringLiteral("update I020 set DatVyr = :DATVYR, ZpusVyr = :ZPUSVYR, DoklVyr = :DOKLVYR,\n"
                                          "  RDOdpis = :RDODPIS\n where (INVCIS = :INVCIS)"));
        u.ParamByName(QStringLiteral("DATVYR")).setDate(k.datum("DATZAPIS"));
        // Written with two digits, the form in which Pohyb looks the code up.
        u.ParamByName(QStringLiteral("ZPUSVYR")).setString(QStringLiteral("%1").arg(dp, 2, 10, QLatin1Char('0')));
        u.ParamByName(QStringLiteral("DOKLVYR")).setInteger(doklad);
        u.ParamByName(QStringLiteral("RDODPIS")).setCurrency(k.castka("RDODPIS"));
        u.ParamByName(QStringLiteral("INVCIS")).setInteger(invCis);
        u.ExecQuery();
        // The open year's claimed amount in the tax plan must equal the card's RDODPIS, because
        // NactiDanovyPlan counts that year by UPLATNENO.
        db::Query p(t.rok, QStringLiteral("update I021 set\n  Uplatneno = :UPLATNENO\n where (INVCIS = :INVCIS) and (Rok = :ROK)"));
        p.ParamByName(QStringLiteral("UPLATNENO")).setCurrency(k.castka("RDODPIS"));
        p.ParamByName(QStringLiteral("INVCIS")).setInteger(invCis);
        p.ParamByName(QStringLiteral("ROK")).setInteger(r.rok);
        p.ExecQuery();
    }
    // A correction leaves no movement and posts nothing; it only rewrites the card and its plans.
    if (!oprava) {
        // A copy is used because the movement gives some columns another meaning than the card,
        // and the caller's card must not change.
        QVariantMap pohyb = k.pole;
        pohyb.insert(QStringLiteral("DOKLAD"), doklad);
        pohyb.insert(QStringLiteral("RADEK"), 1);
        pohyb.insert(QStringLiteral("DP"), QStringLiteral("%1").arg(dp, 2, 10, QLatin1Char('0')));
        pohyb.insert(QStringLiteral("OBDOBI"), r.obdobi());
        pohyb.insert(QStringLiteral("BS"), QStringLiteral("N"));
        pohyb.insert(QStringLiteral("CU"), cu);
        pohyb.insert(QStringLiteral("ODPISY"), QVariant());
        // For a price change PORIZCENA holds the amount of the change, which zmenyCenyKarty later
        // reads back, not the resulting price. OPRAVKYU holds the price before the change, or for
        // code 33 the correction with its sign turned, so -125 is written as 125.
        if (dp >= 30 && dp <= 33) {
            pohyb.insert(QStringLiteral("PORIZCENA"), c(k.castka("ZMENACENY")));
            pohyb.insert(QStringLiteral("OPRAVKYU"), c(dp == 33 ? -k.castka("OPRAVKYUKOR") : k.castka("PUVPORCENA")));
        }
        vlozRadek(t.rok, QStringLiteral("I042"), pohyb);
        if (uctovat) {
            // The posting is given the document number, not the movement itself, so the row in
            // I042 has to be written first.
            std::vector<DokladDeniku> d = uzaverkaim::PripravZauctovani(t.rok, 0, doklad, TI001.DatumZauct, cu);
            uzaverkaim::ZapisZauctovani(t.rok, d);
            // The caller learns of movements without a posting rule only when it passed a list;
            // the write goes on either way.
            if (bezPravidla) *bezPravidla = uzaverkaim::PohybyBezPravidla(t.rok, 0, doklad);
        }
    }
}

// The text is run by the caller, who must bind ROK; the items come sorted by group and then by
// their order in it.
QString TSluzbaMajetku::DotazPolozekSkp()
{
    return QStringLiteral("select ODPSKUP, PORCISLO, SKP, NAZEV from IC05 where ROK = :ROK order by ODPSKUP,PORCISLO");
}

QString TSluzbaMajetku::DotazSkupin()
{
    return QStringLiteral("SELECT * FROM IC04 where ROK = :ROK");
}

// The caller binds STRED, so the same statement serves again when the centre changes.
QString TSluzbaMajetku::DotazAnalytikStrediska()
{
    return QStringLiteral("SELECT * FROM HC52 WHERE STRED = :STRED");
}
