// The daily production report: a day's lines read and written.
#include "production/dennivyroba.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace dennivyroba {

namespace {

QString txtDV(const char* t) { return QString::fromUtf8(t); }

// The rows a day's entry owns: not those a stock document keyed by its own lines.
const char kVlastni[] = " (DATUM = :DATUM) and (DOKLAD is null)";

void textNeboNull(db::Query& q, const char* p, const QString& s)
{
    if (s.isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setString(s);
}

void cisloNeboNull(db::Query& q, const char* p, int64_t n)
{
    if (n > 0) q.ParamByName(QLatin1String(p)).setInteger(n);
    else q.ParamByName(QLatin1String(p)).setNull();
}

} // namespace

Den NactiDen(db::Transaction& tr, const QDate& datum)
{
    Den d;
    d.datum = datum;
    db::Query q(tr, QStringLiteral("select ID, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, MNOZPREV, PRUMCS, ZAKAZKA, DOKLADMAT,"
                                   " DOKLADVYR, ZPUSOBSM, EVCISLO, VYRPOSTUP from V038 where")
                        + QLatin1String(kVlastni) + QStringLiteral(" order by RADEK, ID"));
    q.ParamByName(QStringLiteral("DATUM")).setDate(datum);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekDne r;
        auto kc = [&](int i) { return q.field(i).isNull() ? Currency() : q.field(i).AsCurrency(); };
        r.id = q.field(0).AsInt64();
        r.sklad = q.field(1).AsInteger();
        r.cislo = q.field(2).AsString().trimmed();
        r.nazev = q.field(3).AsString().trimmed();
        r.popis = q.field(4).AsString().trimmed();
        r.mj = q.field(5).AsString().trimmed();
        r.mnoz = kc(6);
        r.mnozPrev = kc(7);
        r.prumCS = kc(8);
        r.zakazka = q.field(9).AsInt64();
        r.dokladMat = q.field(10).AsInt64();
        r.dokladVyr = q.field(11).AsInt64();
        r.zpusobSM = q.field(12).isNull() ? 0 : q.field(12).AsInteger();
        r.evCislo = q.field(13).AsString().trimmed();
        r.vyrPostup = q.field(14).AsString().trimmed();
        if (r.dokladMat > 0) d.dokladMat = r.dokladMat;
        d.radky.push_back(r);
    }
    return d;
}

std::optional<RadekDne> Polozka(db::Transaction& tr, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("select CISLO, NAZEV, POPIS, MJ, CENA from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed().toUpper());
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    RadekDne r;
    r.cislo = q.field(0).AsString().trimmed();
    r.nazev = q.field(1).AsString().trimmed();
    r.popis = q.field(2).AsString().trimmed();
    r.mj = q.field(3).AsString().trimmed();
    r.prumCS = q.field(4).isNull() ? Currency() : q.field(4).AsCurrency();
    return r;
}

QString KontrolaMnozstvi(const QString& text, Currency& mnoz)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) {
        mnoz = Currency();
        return {};
    }
    const std::optional<Currency> c = Currency::parse(t);
    if (!c) return txtDV("„%1“ není množství !").arg(text.trimmed());
    if (*c >= Currency::fromInt(1000000000000LL) || *c <= Currency::fromInt(-1000000000000LL))
        return txtDV("Množství %1 je příliš velké !").arg(text.trimmed());
    mnoz = *c;
    return {};
}

TUkonKnihy UkonZapisuDne(std::shared_ptr<const ZapisDne> z)
{
    TUkonKnihy u;
    u.dalsiRok = z->dalsiRok;
    u.zprava = txtDV("Při zápisu denního hlášení výroby došlo k chybě");
    u.rutina = QStringLiteral("TFormV14.ZapisData");
    u.tabulkaChyby = QStringLiteral("V038");
    u.prace = [z](TTransakceKnihy& t) {
        const Den& d = z->den;
        db::Query smaz(t.rok, QStringLiteral("delete from V038 where") + QLatin1String(kVlastni));
        smaz.ParamByName(QStringLiteral("DATUM")).setDate(d.datum);
        t.Proved(smaz);
        db::Query v(t.rok, QStringLiteral(
            "insert into V038 (DOKLAD, RADEK, DATUM, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, MNOZPREV, PRUMCS, PCENA, ZAKAZKA,"
            " VYDLIST, DOKLADMAT, DOKLADVYR, ZPUSOBSM, EVCISLO, VYRPOSTUP) values (null, :RADEK, :DATUM, :SKLAD, :CISLO, :NAZEV,"
            " :POPIS, :MJ, :MNOZ, :MNOZPREV, :PRUMCS, 0, :ZAKAZKA, null, :DOKLADMAT, :DOKLADVYR, :ZPUSOBSM, :EVCISLO, :VYRPOSTUP)"));
        int radek = 0;
        for (const RadekDne& r : d.radky) {
            if (r.cislo.trimmed().isEmpty()) continue;
            v.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
            v.ParamByName(QStringLiteral("DATUM")).setDate(d.datum);
            v.ParamByName(QStringLiteral("SKLAD")).setInteger(r.sklad);
            v.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
            textNeboNull(v, "NAZEV", r.nazev.left(15));
            textNeboNull(v, "POPIS", r.popis.left(40));
            textNeboNull(v, "MJ", r.mj.left(3));
            v.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.mnoz);
            v.ParamByName(QStringLiteral("MNOZPREV")).setCurrency(r.mnozPrev);
            v.ParamByName(QStringLiteral("PRUMCS")).setCurrency(r.prumCS);
            if (z->zakazky) v.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(r.zakazka);
            else cisloNeboNull(v, "ZAKAZKA", r.zakazka);
            cisloNeboNull(v, "DOKLADMAT", r.dokladMat);
            cisloNeboNull(v, "DOKLADVYR", r.dokladVyr);
            if (r.zpusobSM > 0) v.ParamByName(QStringLiteral("ZPUSOBSM")).setInteger(r.zpusobSM);
            else v.ParamByName(QStringLiteral("ZPUSOBSM")).setNull();
            textNeboNull(v, "EVCISLO", r.evCislo.left(30));
            textNeboNull(v, "VYRPOSTUP", r.vyrPostup.left(20));
            t.Proved(v);
        }
    };
    return u;
}

} // namespace dennivyroba
