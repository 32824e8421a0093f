#include "addresses/prikazyadresare.h"
#include <QRegularExpression>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/texts.h"
#include "platform/programtime.h"

namespace prikazyadresare {

namespace {

QString P(const char* t) { return QString::fromUtf8(t); }

// The firms named, as (number, name), in one read each by a bound name.
QList<QPair<int, QString>> cislaFirem(db::Transaction& tr, const QStringList& nazvy, const QString& podminka = {})
{
    QList<QPair<int, QString>> r;
    db::Query q(tr, QStringLiteral("select Cislo, Nazev from H031 where Nazev = :Nazev") + podminka);
    for (const QString& n : nazvy) {
        q.ParamByName(QStringLiteral("Nazev")).setString(n);
        q.ExecQuery();
        if (!q.Eof()) r << qMakePair(q.field(0).AsInteger(), q.field(1).AsString());
        q.Close();
    }
    return r;
}

QList<QPair<int, QString>> vsechnyFirmy(db::Transaction& tr)
{
    QList<QPair<int, QString>> r;
    db::Query q(tr, QStringLiteral("select Cislo, Nazev from H031 order by Nazev"));
    q.ExecQuery();
    while (!q.Eof()) {
        r << qMakePair(q.field(0).AsInteger(), q.field(1).AsString());
        q.Next();
    }
    return r;
}

void historie(TTransakceKnihy& t, const QList<QPair<int, QString>>& firmy, int zmena, const QString& text, int cu)
{
    db::Query h(t.rok, QStringLiteral("insert into H076 (Cislo,Radek,Zmena,NazevDO,Text,CU) values (:Cislo,1,:Zmena,:NazevDO,:Text,:CU)"));
    for (const auto& [cislo, nazev] : firmy) {
        h.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
        h.ParamByName(QStringLiteral("Zmena")).setInteger(zmena);
        h.ParamByName(QStringLiteral("NazevDO")).setString(nazev);
        h.ParamByName(QStringLiteral("Text")).setString(text.left(200));
        h.ParamByName(QStringLiteral("CU")).setInteger(cu);
        t.Proved(h);
    }
}

const QStringList ciselneSloupce{QStringLiteral("SPLATNOST"), QStringLiteral("KODOZ"), QStringLiteral("TRASA")};
const QStringList castkoveSloupce{QStringLiteral("ZALOHAKC"), QStringLiteral("ZALOHACM")};

}   // namespace

const QStringList& SloupceAktualizace()
{
    static const QStringList s{QStringLiteral("FORMAUHR"), QStringLiteral("DEALER"),  QStringLiteral("SPLATNOST"),
                               QStringLiteral("UCETODB"),  QStringLiteral("UCETDOD"), QStringLiteral("ZKRATKA"),
                               QStringLiteral("KSYM"),     QStringLiteral("VZTAH"),   QStringLiteral("STAV"),
                               QStringLiteral("DP"),       QStringLiteral("KODOZ"),   QStringLiteral("TRASA"),
                               QStringLiteral("ZALOHAKC"), QStringLiteral("ZALOHACM")};
    return s;
}

QString ChybaHodnoty(const QString& sloupec, const QString& hodnota)
{
    const QString v = hodnota.trimmed();
    if (v.isEmpty()) return {};
    if (ciselneSloupce.contains(sloupec)) {
        bool ok = false;
        const int n = v.toInt(&ok);
        if (!ok || n < 0) return P("Chybně zadaná hodnota: ") + v;
    }
    if (castkoveSloupce.contains(sloupec) && !Currency::parse(v)) return P("Chybně zadaná hodnota: ") + v;
    return {};
}

int AktualizujFirmy(TTransakceKnihy& t, const QStringList* nazvy, const QList<QPair<QString, QString>>& hodnoty, int cu)
{
    if (hodnoty.isEmpty()) return 0;
    QStringList prirazeni, sloupce;
    for (const auto& [s, v] : hodnoty) {
        if (!SloupceAktualizace().contains(s)) throw TChybaKnihy(P("Chyba při aktualizaci údajů položek !"), s);
        if (const QString c = ChybaHodnoty(s, v); !c.isEmpty()) throw TChybaKnihy(c, c);
        prirazeni << s + QStringLiteral(" = :") + s;
        sloupce << s;
    }
    const QList<QPair<int, QString>> firmy = nazvy ? cislaFirem(t.rok, *nazvy) : vsechnyFirmy(t.rok);
    db::Query u(t.rok, QStringLiteral("update H031 set ") + prirazeni.join(QLatin1Char(',')) + QStringLiteral(" where Cislo = :Cislo_"));
    for (const auto& [cislo, nazev] : firmy) {
        for (const auto& [s, v] : hodnoty) {
            if (v.trimmed().isEmpty()) u.ParamByName(s).setNull();
            else if (castkoveSloupce.contains(s)) u.ParamByName(s).setString(Currency::parse(v.trimmed())->toString());
            else u.ParamByName(s).setString(v.trimmed());
        }
        u.ParamByName(QStringLiteral("Cislo_")).setInteger(cislo);
        t.Proved(u);
    }
    historie(t, firmy, 1, P("aktualizace údajů - ") + sloupce.join(QLatin1Char(',')), cu);
    return int(firmy.size());
}

QString NazevProHledani(const QString& nazev) { return OdstranDiakritiku(nazev).toUpper(); }

int KorekceVyhledavani(TTransakceKnihy& t)
{
    const QList<QPair<int, QString>> firmy = vsechnyFirmy(t.rok);
    db::Query u(t.rok, QStringLiteral("update H031 set\n  NazevASCII = :Nazev\n where Cislo = :Cislo"));
    for (const auto& [cislo, nazev] : firmy) {
        u.ParamByName(QStringLiteral("Nazev")).setString(NazevProHledani(nazev));
        u.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
        t.Proved(u);
    }
    return int(firmy.size());
}

QStringList FirmySPoznamkou(db::Transaction& tr)
{
    QStringList r;
    db::Query q(tr, QStringLiteral("select Nazev from H031\n where (coalesce(Poznamka,'') <> '')\n order by Nazev"));
    q.ExecQuery();
    while (!q.Eof()) {
        r << q.field(0).AsString().trimmed();
        q.Next();
    }
    return r;
}

QString ChybaZadaniPohybu(const ZadaniPohybu& z)
{
    if (!z.datum1.isValid() || !z.datum2.isValid() || z.datum1 > z.datum2) return P("Chybně zadané datum !");
    if (z.bezPohybu1.isValid() && z.bezPohybu2.isValid() && z.bezPohybu1 > z.bezPohybu2) return P("Chybně zadané datum !");
    if (!z.bezPohybu1.isValid() && z.bezPohybu2.isValid()) return P("Chybně zadané datum !");
    const bool obraceny = (!z.dp2.isEmpty() && z.dp1 > z.dp2) || (z.sklad2 > 0 && z.sklad1 > z.sklad2)
                          || (!z.cislo2.isEmpty() && z.cislo1 > z.cislo2);
    if (obraceny) return P("Chybně zadaný rozsah !");
    return {};
}

QStringList FirmyPodlePohybu(db::Transaction& tr, const ZadaniPohybu& z)
{
    const bool sklad = z.zdroj == 0;
    QString sql;
    if (sklad)
        sql = QStringLiteral("select A.NazevDO\n  from S022 B join S021 A on A.Doklad = B.Doklad\n"
                             "              join H031 C on C.Nazev = A.NazevDO\n"
                             " where (B.Datum >= :Datum1) and (B.Datum <= :Datum2)\n");
    else
        sql = QStringLiteral("select A.Nazev as NazevDo\n  from %1 B join %2 A on A.Faktura = B.Faktura\n"
                             "              join H031 C on C.Nazev = A.Nazev\n"
                             " where (A.DatVyst >= :Datum1) and (A.DatVyst <= :Datum2)\n")
                  .arg(z.zdroj == 1 ? QStringLiteral("H022") : QStringLiteral("H024"),
                       z.zdroj == 1 ? QStringLiteral("H021") : QStringLiteral("H023"));
    auto rozsah = [&sql](const QString& sloupec, const QString& p, bool oba) {
        sql += oba ? QStringLiteral("   and (%1 >= :%2A) and (%1 <= :%2B)\n").arg(sloupec, p)
                   : QStringLiteral("   and (%1 = :%2A)\n").arg(sloupec, p);
    };
    if (sklad && !z.dp1.isEmpty()) rozsah(QStringLiteral("B.Dp"), QStringLiteral("DP"), !z.dp2.isEmpty());
    if (sklad && z.sklad1 > 0) rozsah(QStringLiteral("B.Sklad"), QStringLiteral("SKLAD"), z.sklad2 > 0);
    if (!z.cislo1.isEmpty()) rozsah(QStringLiteral("B.Cislo"), QStringLiteral("CISLO"), !z.cislo2.isEmpty());
    if (!z.nazev.isEmpty()) sql += QStringLiteral("   and (upper(B.Nazev collate PXW_CSY) starting :NAZEV)\n");
    const bool bezPohybu = sklad && z.bezPohybu1.isValid();
    if (bezPohybu)
        sql += QStringLiteral("   and (select count(*) from S021 P\n         where P.Datum >= :DatBezPoh1 and P.Datum <= :DatBezPoh2\n"
                              "           and P.NazevDO = A.NazevDO\n        ) = 0\n");
    sql += QStringLiteral(" group by 1");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("DATUM1")).setDate(z.datum1);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(z.datum2);
    if (sklad && !z.dp1.isEmpty()) {
        q.ParamByName(QStringLiteral("DPA")).setString(z.dp1);
        if (!z.dp2.isEmpty()) q.ParamByName(QStringLiteral("DPB")).setString(z.dp2);
    }
    if (sklad && z.sklad1 > 0) {
        q.ParamByName(QStringLiteral("SKLADA")).setInteger(z.sklad1);
        if (z.sklad2 > 0) q.ParamByName(QStringLiteral("SKLADB")).setInteger(z.sklad2);
    }
    if (!z.cislo1.isEmpty()) {
        q.ParamByName(QStringLiteral("CISLOA")).setString(z.cislo1);
        if (!z.cislo2.isEmpty()) q.ParamByName(QStringLiteral("CISLOB")).setString(z.cislo2);
    }
    if (!z.nazev.isEmpty()) q.ParamByName(QStringLiteral("NAZEV")).setString(z.nazev.toUpper());
    if (bezPohybu) {
        q.ParamByName(QStringLiteral("DATBEZPOH1")).setDate(z.bezPohybu1);
        q.ParamByName(QStringLiteral("DATBEZPOH2")).setDate(z.bezPohybu2.isValid() ? z.bezPohybu2 : programtime::today());
    }
    q.ExecQuery();
    QStringList r;
    for (; !q.Eof(); q.Next()) r << q.field(0).AsString().trimmed();
    return r;
}

int NastavOmezeni(TTransakceKnihy& t, const QStringList& nazvy, bool omezit, int cu)
{
    const QList<QPair<int, QString>> firmy =
        cislaFirem(t.rok, nazvy, omezit ? QStringLiteral(" and coalesce(OmezeniZprac,0) = 0") : QStringLiteral(" and OmezeniZprac = 1"));
    db::Query u(t.rok, QStringLiteral("update H031 set\n  OmezeniZprac = :OmezeniZprac\n where Cislo = :Cislo"));
    for (const auto& [cislo, nazev] : firmy) {
        u.ParamByName(QStringLiteral("OmezeniZprac")).setInteger(omezit ? 1 : 0);
        u.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
        t.Proved(u);
    }
    historie(t, firmy, 31, omezit ? P("nastaveno omezení zpracování údajů GDPR") : P("zrušeno omezení zpracování údajů GDPR"), cu);
    return int(firmy.size());
}

int ZapisZpracovani(TTransakceKnihy& t, const QStringList& nazvy, const ZaznamGDPR& z, int cu)
{
    const QList<QPair<int, QString>> firmy = cislaFirem(t.rok, nazvy);
    db::Query q(t.rok, QStringLiteral("insert into H131 (Cislo,Typ,Nazev,DatPlat,DatUkon,DatOdv,Poznamka,CU)\n"
                                      "values (:Cislo, :Typ, :Nazev, :DatPlat, :DatUkon, null, :Poznamka, :CU)"));
    for (const auto& f : firmy) {
        q.ParamByName(QStringLiteral("Cislo")).setInteger(f.first);
        q.ParamByName(QStringLiteral("Typ")).setString(z.typ);
        q.ParamByName(QStringLiteral("Nazev")).setString(z.nazev);
        if (z.datPlat.isValid()) q.ParamByName(QStringLiteral("DatPlat")).setDate(z.datPlat);
        else q.ParamByName(QStringLiteral("DatPlat")).setNull();
        if (z.datUkon.isValid()) q.ParamByName(QStringLiteral("DatUkon")).setDate(z.datUkon);
        else q.ParamByName(QStringLiteral("DatUkon")).setNull();
        q.ParamByName(QStringLiteral("Poznamka")).setString(z.poznamka);
        q.ParamByName(QStringLiteral("CU")).setInteger(cu);
        t.Proved(q);
    }
    historie(t, firmy, 31, (P("nastavení zpracování údajů GDPR - ") + z.nazev).left(100), cu);
    return int(firmy.size());
}

QStringList FirmyPodleGDPR(db::Transaction& tr, int volba, const QString& typ, const QString& duvod, const QDate& dnes)
{
    static const char* const podminky[] = {
        " where (select count(*) from H131 where Cislo = A.Cislo) = 0",
        " where (select count(*) from H131\n         where (Cislo = A.Cislo) and (:Datum >= DatPlat)\n"
        "           and ((DatUkon is null) or (:Datum <= DatUkon))\n           and ((DatOdv is null) or (:Datum <= DatOdv))) = 0",
        " where (select count(*) from H131\n         where (Cislo = A.Cislo)\n           and (Typ = :Typ)) > 0",
        " where (select count(*) from H131\n         where (Cislo = A.Cislo)\n           and (Typ = :Typ)) = 0",
        " where (select count(*) from H131\n         where (Cislo = A.Cislo)\n           and (DatUkon is not null) and (DatUkon <= :Datum)\n"
        "           and (Typ = :Typ)) > 0",
        " where (select count(*) from H131\n         where (Cislo = A.Cislo)\n           and (DatOdv is not null) and (DatOdv <= :Datum)\n"
        "           and (Typ = :Typ)) > 0",
        " where (select count(*) from H131\n         where (Cislo = A.Cislo)\n           and (upper(Nazev collate PXW_CSY) = :Nazev)) > 0",
        " where OmezeniZprac = 1",
    };
    if (volba < 0 || volba > 7) return {};
    db::Query q(tr, QStringLiteral("select A.Cislo, A.Nazev\n  from H031 A\n") + QLatin1String(podminky[volba]));
    if (volba == 1 || volba == 4 || volba == 5) q.ParamByName(QStringLiteral("Datum")).setDate(dnes);
    if (volba == 2 || volba == 3) q.ParamByName(QStringLiteral("Typ")).setString(typ);
    if (volba == 4 || volba == 5) q.ParamByName(QStringLiteral("Typ")).setString(QStringLiteral("Souhlas"));
    if (volba == 6) q.ParamByName(QStringLiteral("Nazev")).setString(duvod.trimmed().toUpper());
    q.ExecQuery();
    QStringList r;
    while (!q.Eof()) {
        r << q.field(1).AsString().trimmed();
        q.Next();
    }
    return r;
}

QDate CtiDatum(const QString& text, const QDate& dnes)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\.\\s*(\\d{1,2})\\.\\s*(\\d{4})?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return {};
    const int rok = m.captured(3).isEmpty() ? dnes.year() : m.captured(3).toInt();
    return QDate(rok, m.captured(2).toInt(), m.captured(1).toInt());
}

void NastavSplneno(TTransakceKnihy& t, qint64 id, const QDate& datum)
{
    db::Query q(t.rok, QStringLiteral("update H034 set\n  Splneno = :Splneno\n where ID = :ID"));
    q.ParamByName(QStringLiteral("Splneno")).setDate(datum);
    q.ParamByName(QStringLiteral("ID")).setInteger(id);
    t.Proved(q);
}

}   // namespace prikazyadresare
