#include "stock/pohyb/vratky.h"
#include <QStringList>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/cteni.h"

namespace stock::pohyb {

namespace {

using T = MemFieldType;

constexpr MemFieldSpec kProdaneRadky[] = {
    {"ID", T::Integer, 0},       {"DOKLAD", T::LargeInt, 0}, {"RADEK", T::Integer, 0},    {"DATUM", T::Date, 0},
    {"DP", T::String, 2},        {"NAZEVDO", T::String, 40}, {"FAKTURA", T::LargeInt, 0}, {"DODLIST", T::String, 20},
    {"SKLAD", T::SmallInt, 0},   {"CISLO", T::String, 15},   {"NAZEV", T::String, 15},    {"POPIS", T::String, 40},
    {"MJ", T::String, 3},        {"MNOZ", T::Currency, 0},   {"MNOZREZ", T::Currency, 0}, {"PCENA", T::Currency, 0},
    {"PCENAD", T::Currency, 0},
};

QString txVratky(const db::Query& q, const char* f) { return q.FieldByName(QLatin1String(f)).AsString().trimmed(); }
Currency kcVratky(const db::Query& q, const char* f) { return q.FieldByName(QLatin1String(f)).AsCurrency(); }

} // namespace

std::vector<ProdanyRadek> NajdiProdaneRadky(db::Transaction& tr, const HledaniVratky& h)
{
    std::vector<ProdanyRadek> r;
    QString sql = QStringLiteral(
        "select B.Doklad, B.Radek, B.Datum, B.Dp, A.NazevDO, A.Faktura, A.DodList,"
        "       B.Sklad, B.Cislo, B.Nazev, B.Popis, B.MJ, B.Mnoz, B.MnozRez, B.PCena, B.PCenaD"
        "  from S022 B join S021 A on A.Doklad = B.Doklad"
        " where (B.Datum >= :Datum1) and (B.Datum <= :Datum2)"
        "   and (B.BS = 'N') and (B.Mnoz > 0) and (B.Druh < '5')"
        "   and (B.Mnoz > coalesce(B.MnozRez,0))");
    const QString nazevDO = h.nazevDO.trimmed(), faktura = h.faktura.trimmed(), dodList = h.dodList.trimmed();
    const QString cislo1 = h.cislo1.trimmed(), cislo2 = h.cislo2.trimmed();
    const QString nazev = h.nazev.trimmed().toUpper(), popis = h.popis.trimmed().toUpper();
    bool fakturaCislo = true;
    const qint64 cisloFaktury = faktura.toLongLong(&fakturaCislo);
    if (!faktura.isEmpty() && !fakturaCislo) return r;
    if (!nazevDO.isEmpty()) sql += QStringLiteral("   and (A.NazevDO = :NazevDO)");
    if (!faktura.isEmpty()) sql += QStringLiteral("   and (A.Faktura = :Faktura)");
    if (!dodList.isEmpty()) sql += QStringLiteral("   and (A.DodList = :DodList)");
    if (!cislo1.isEmpty() && !cislo2.isEmpty()) sql += QStringLiteral("   and (B.Cislo >= :Cislo1) and (B.Cislo <= :Cislo2)");
    else if (!cislo1.isEmpty()) sql += QStringLiteral("   and (B.Cislo = :Cislo1)");
    if (!nazev.isEmpty()) sql += QStringLiteral("   and (upper(B.Nazev collate PXW_CSY) starting :Nazev)");
    if (!popis.isEmpty()) sql += QStringLiteral("   and (upper(B.Popis collate PXW_CSY) containing :Popis)");
    sql += QStringLiteral(" order by B.Datum desc, B.Doklad, B.Radek");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("Datum1")).setDate(h.datum1.isValid() ? h.datum1 : QDate(1900, 1, 1));
    q.ParamByName(QStringLiteral("Datum2")).setDate(h.datum2.isValid() ? h.datum2 : QDate(9999, 12, 31));
    if (!nazevDO.isEmpty()) q.ParamByName(QStringLiteral("NazevDO")).setString(nazevDO);
    if (!faktura.isEmpty()) q.ParamByName(QStringLiteral("Faktura")).setInt64(cisloFaktury);
    if (!dodList.isEmpty()) q.ParamByName(QStringLiteral("DodList")).setString(dodList);
    if (!cislo1.isEmpty()) q.ParamByName(QStringLiteral("Cislo1")).setString(cislo1);
    if (!cislo1.isEmpty() && !cislo2.isEmpty()) q.ParamByName(QStringLiteral("Cislo2")).setString(cislo2);
    if (!nazev.isEmpty()) q.ParamByName(QStringLiteral("Nazev")).setString(nazev);
    if (!popis.isEmpty()) q.ParamByName(QStringLiteral("Popis")).setString(popis);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        ProdanyRadek p;
        p.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        p.radek = q.FieldByName(QStringLiteral("RADEK")).AsInteger();
        p.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        p.dp = txVratky(q, "DP");
        p.nazevDO = txVratky(q, "NAZEVDO");
        p.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        p.dodList = txVratky(q, "DODLIST");
        p.sklad = q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
        p.cislo = txVratky(q, "CISLO");
        p.nazev = txVratky(q, "NAZEV");
        p.popis = txVratky(q, "POPIS");
        p.mj = txVratky(q, "MJ");
        p.mnoz = kcVratky(q, "MNOZ");
        p.mnozRez = kcVratky(q, "MNOZREZ");
        p.pcena = kcVratky(q, "PCENA");
        p.pcenaD = kcVratky(q, "PCENAD");
        r.push_back(std::move(p));
    }
    return r;
}

void DefinujProdaneRadky(MemTable& t)
{
    t.Close();
    t.clearFields();
    t.addFields(kProdaneRadky);
    t.Open();
}

void PridejProdanyRadek(MemTable& t, int id, const ProdanyRadek& r)
{
    t.Append();
    const auto f = [&t](const char* n) { return t.FieldByName(QLatin1String(n)); };
    f("ID").setAsInteger(id);
    f("DOKLAD").setAsInteger(r.doklad);
    f("RADEK").setAsInteger(r.radek);
    if (r.datum.isValid()) f("DATUM").setAsDate(r.datum);
    f("DP").setAsString(r.dp);
    f("NAZEVDO").setAsString(r.nazevDO.left(40));
    f("FAKTURA").setAsInteger(r.faktura);
    f("DODLIST").setAsString(r.dodList.left(20));
    f("SKLAD").setAsInteger(r.sklad);
    f("CISLO").setAsString(r.cislo.left(15));
    f("NAZEV").setAsString(r.nazev.left(15));
    f("POPIS").setAsString(r.popis.left(40));
    f("MJ").setAsString(r.mj.left(3));
    f("MNOZ").setAsCurrency(r.mnoz);
    f("MNOZREZ").setAsCurrency(r.mnozRez);
    f("PCENA").setAsCurrency(r.pcena);
    f("PCENAD").setAsCurrency(r.pcenaD);
    t.Post();
}

ProdanyRadek ProdanyRadekTabulky(const MemTable& t)
{
    ProdanyRadek r;
    if (!t.isActive() || t.IsEmpty()) return r;
    const auto f = [&t](const char* n) { return t.FieldByName(QLatin1String(n)); };
    r.doklad = f("DOKLAD").AsInt64();
    r.radek = f("RADEK").AsInteger();
    r.datum = f("DATUM").AsDate();
    r.dp = f("DP").AsString().trimmed();
    r.nazevDO = f("NAZEVDO").AsString().trimmed();
    r.faktura = f("FAKTURA").AsInt64();
    r.dodList = f("DODLIST").AsString().trimmed();
    r.sklad = f("SKLAD").AsInteger();
    r.cislo = f("CISLO").AsString().trimmed();
    r.nazev = f("NAZEV").AsString().trimmed();
    r.popis = f("POPIS").AsString().trimmed();
    r.mj = f("MJ").AsString().trimmed();
    r.mnoz = f("MNOZ").AsCurrency();
    r.mnozRez = f("MNOZREZ").AsCurrency();
    r.pcena = f("PCENA").AsCurrency();
    r.pcenaD = f("PCENAD").AsCurrency();
    return r;
}

QString HledanyOdberatel(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    if (t.isEmpty() || t.startsWith(QLatin1Char('+'))) return t;
    return (t.size() <= 2 ? QStringLiteral("$") : QStringLiteral("#")) + t;
}

RadekVratky RadekZProdeje(const ProdanyRadek& p, bool cenySDph)
{
    RadekVratky r;
    r.mnozRez = p.mnoz - p.mnozRez;
    r.mnoz = -r.mnozRez;
    r.pcena = cenySDph ? p.pcenaD : p.pcena;
    r.cisloObj = QString::number(p.doklad);
    r.radekObj = p.radek;
    return r;
}

QString TextSVratkou(const QString& text, int64_t faktura, const QString& dodList)
{
    QStringList radky = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    for (QString& r : radky)
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
    const QString seznam = QString::fromUtf8(kSeznamVratek);
    int i = -1;
    for (int j = int(radky.size()) - 1; j >= 0; --j)
        if (radky.at(j).left(30) == seznam) {
            i = j;
            break;
        }
    if (i < 0) {
        radky.append(seznam + QLatin1Char(':'));
        i = int(radky.size()) - 1;
    }
    const QString token = faktura > 0 ? QStringLiteral(" DD-") + QString::number(faktura) + QLatin1Char(',')
                                      : QStringLiteral(" DL-") + dodList.trimmed() + QLatin1Char(',');
    if (!radky.at(i).contains(token)) radky[i] += token;
    const QString duvod = QString::fromUtf8(kDuvodOpravy);
    if (!radky.join(QLatin1Char('\n')).contains(duvod)) radky.append(duvod + QStringLiteral(" Vrácení zboží"));
    return radky.join(QLatin1Char('\n'));
}

QString TextOpravnehoDokladu(const QString& text, int64_t puvFaktura)
{
    if (text.contains(QString::fromUtf8(kSeznamVratek) + QLatin1Char(':')) || text.startsWith(QStringLiteral("Původní")))
        return {};
    return QStringLiteral("Původní daňový doklad: ") + (puvFaktura > 0 ? QString::number(puvFaktura) : QString())
           + QLatin1Char('\n') + QString::fromUtf8(kDuvodOpravy) + QLatin1Char(' ');
}

CenyVratky NactiCenyVratky(db::Transaction& tr, int sklad, const QString& cislo)
{
    CenyVratky c;
    db::Query q(tr, QStringLiteral(
                        "select A.Sklad, A.Cislo, A.Nazev, A.Popis, A.MJ, A.Zust, A.KZust, A.PNZust, A.NPrijem, A.NVydej,"
                        "       A.ZustSkut, A.Cena as CenaS011, B.Cena as CenaS010, B.Typ1,"
                        "       case when A.Zust <> 0 then cast(A.KZust/A.Zust as numeric(15,4)) else A.PoslPrumC end"
                        "         as PrumCena"
                        "  from S011 A left join S010 B on B.Cislo = A.Cislo"
                        " where (A.Sklad = :SKLAD) and (A.Cislo = :CISLO)"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    if (q.Eof()) return c;
    c.nalezena = true;
    c.sklad = q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
    c.cislo = txVratky(q, "CISLO");
    c.nazev = txVratky(q, "NAZEV");
    c.popis = txVratky(q, "POPIS");
    c.mj = txVratky(q, "MJ");
    c.typ1 = txVratky(q, "TYP1");
    c.zust = kcVratky(q, "ZUST");
    c.kZust = kcVratky(q, "KZUST");
    c.nPrijem = kcVratky(q, "NPRIJEM");
    c.nVydej = kcVratky(q, "NVYDEJ");
    c.zustSkut = kcVratky(q, "ZUSTSKUT");
    c.cenaS011 = kcVratky(q, "CENAS011");
    c.cenaS010 = kcVratky(q, "CENAS010");
    c.prumCena = kcVratky(q, "PRUMCENA");
    return c;
}

Currency NavrhCenyVratky(const CenyVratky& c, Currency cenaRadku, bool oprava)
{
    if (oprava) return cenaRadku;
    for (Currency x : {c.cenaS011, c.cenaS010, c.prumCena})
        if (x > Currency()) return x;
    return cenaRadku;
}

bool CenaVratkyBezDotazu(const CenyVratky& c, Currency navrh, bool vynutit)
{
    return !vynutit && c.typ1 == QLatin1String("3") && navrh > Currency();
}

QString TiskParamCenyVratky(const QString& tiskParam)
{
    QString t = tiskParam.size() < 10 ? QStringLiteral("0000000000") : tiskParam;
    t[7] = QLatin1Char('1');
    return t;
}

std::vector<ProdanyRadek> NajdiProdaneRadky(const HledaniVratky& h)
{
    return VCteniFirmy([&h](db::Transaction& tr) { return NajdiProdaneRadky(tr, h); });
}

CenyVratky NactiCenyVratky(int sklad, const QString& cislo)
{
    return VCteniFirmy([&](db::Transaction& tr) { return NactiCenyVratky(tr, sklad, cislo); });
}

} // namespace stock::pohyb
