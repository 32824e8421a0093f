// The item picker of the stock-movement window: its select and its widening
// search. Every text the user typed goes into the statement as a bound value,
// so that O'NEIL finds its row and no text changes the statement; warehouse
// lists from the settings go in only as the whole numbers they hold.
#include "stock/pohyb/vyberpohybu.h"
#include <QSet>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/texts.h"

namespace stock::pohyb {

namespace {

// Lengths of the item columns searched: a longer text can match nothing, and
// the engine refuses a parameter longer than its column.
constexpr int kDelkaCisla = 15, kDelkaNazvu = 15, kDelkaPopisu = 40, kDelkaCarKodu = 15;

QString u8(const char* t) { return QString::fromUtf8(t); }

bool zacinaHvezdickou(QString& s)
{
    if (!s.startsWith(QLatin1Char('*'))) return false;
    s.remove(0, 1);
    return true;
}

// A rate as decimal text ("21", "10.5"): our own number, never typed text.
QString sazba(float s)
{
    return QString::number(double(s), 'g', 6);
}

QString sloupecSazby(const ZadaniVyberuPohybu& z, const QString& typD)
{
    return QStringLiteral("       (case ") + typD + QStringLiteral(" when '2' then '") + sazba(z.dph2)
           + QStringLiteral("' when '1' then '") + sazba(z.dph1) + QStringLiteral("' when '8' then '") + sazba(z.dph3)
           + QStringLiteral("' else '0' end) as SazbaDPH");
}

QString selectPolozek(const ZadaniVyberuPohybu& z)
{
    QString s = z.zdroj == ZdrojTextove
        ? QStringLiteral("select CISLO,A.NAZEV,POPIS,MJ,CENA,PCENA,PCENAD,A.SK,DRUH,TYP1,TYP2,TYPD,KATSLEV,STAT1,VAHA,"
                         "OBJEM,KOEFMJ,POZNAMKA1,CARKOD,STAT3,InfoA,CenaCM,POZNAMKA2,PCena1,KodPP,TypDPH,KodEET,UcetPol,"
                         "RecPri,AutPri,")
        : QStringLiteral("select CISLO,A.NAZEV,POPIS,MJ,CENA,PCENA,PCENAD,A.SK,DRUH,TYP1,TYP2,TYPD,KATSLEV,STAT1,VAHA,"
                         "OBJEM,KOEFMJ,POZNAMKA1,CARKOD,STAT3,InfoA,CenaCM,PCena1,KodPP,KodEET,TypDPH,UcetPol,RecPri,"
                         "AutPri,");
    s += sloupecSazby(z, QStringLiteral("A.TypD")) + QStringLiteral(", S.Sklady"
                                                                     "  from S010 A"
                                                                     "       left join SC01 S on S.SK = A.SK");
    if (z.zdroj == ZdrojPolozky) s += QStringLiteral(" where (Druh <> '8') and");
    else if (z.zdroj == ZdrojFakturacni) s += QStringLiteral(" where (Druh = :DRUHF) and");
    else s += QStringLiteral(" where (Druh = '7') and");
    return s;
}

QString selectKaret(const ZadaniVyberuPohybu& z)
{
    const QChar h = CenovaHladina(z);
    const bool cenyPolozek = (h >= QLatin1Char('0') && h <= QLatin1Char('5')) || h == QLatin1Char('8');
    QString s = cenyPolozek
        ? QStringLiteral("select B.SKLAD, B.CISLO, A.NAZEV, A.POPIS, A.MJ, B.ZUSTSKUT, B.Cena, A.PCENA, A.PCENAD, B.ZUST,"
                         " B.KZUST, B.PNZUST, B.POSLPRUMC, B.MNOZREZ,")
        : QStringLiteral("select B.Sklad, B.Cislo, A.Nazev, A.Popis, A.MJ, B.ZUSTSKUT, B.CENA, B.PCena, B.PCenaD, B.Zust,"
                         " B.KZust, B.PNZust, B.PoslPrumC, B.MnozRez,");
    s += QStringLiteral("       A.Stat1, A.Druh, A.Poznamka1, A.CarKod, A.Stat3, A.TypD, A.SK, A.KatSlev, A.CenaCM,"
                        " A.PCena1, A.RecPri, A.AutPri,");
    s += sloupecSazby(z, QStringLiteral("A.TypD")) + QLatin1Char(',');
    const QString pobj = TS001.PObjCeny.str();
    if (!pobj.trimmed().isEmpty() && pobj != QLatin1String("0000"))
        s += QStringLiteral(
            "       (case when Zust = 0 then PoslPrumC else cast(KZust / Zust as numeric(15,4)) end) as Cena1,"
            "       (case when Zust = 0 then PoslPrumC else cast((KZust + PNZust) / Zust as numeric(15,4)) end) as Cena2,"
            "       coalesce((select first 1 Cena from S022 where Cislo = B.Cislo and Sklad = B.Sklad and TypDP = 'NA'"
            " and Dp <> '14' order by Datum desc),B.Cena) as Cena3,"
            "       coalesce((select first 1 case when Mnoz = 0 then Cena else cast((Kc + PorizNak) / Mnoz as numeric(15,4))"
            " end from S022"
            "                  where Cislo = B.Cislo and Sklad = B.Sklad and TypDP = 'NA' and Dp <> '14'"
            " order by Datum desc, Doklad, Radek desc),B.Cena) as Cena4,");
    // The card's day of last movement is a date: both sides of the choice as timestamps.
    s += QStringLiteral("       (CURRENT_DATE - CAST(COALESCE(CAST(DATPOH AS TIMESTAMP),CAST((CURRENT_TIMESTAMP-1000) AS"
                        " TIMESTAMP)) AS DATE)) as BezPohybu, S.Sklady"
                        "  from S011 B join S010 A on A.Cislo = B.Cislo"
                        "         left join SC01 S on S.SK = A.SK"
                        " where");
    return s;
}

// The returnable-packaging balance of the partner in one warehouse.
QString selectObalu(const ZadaniVyberuPohybu& z)
{
    const int sklad = z.skladRadku > 0 ? z.skladRadku : z.skladHlavy;
    const QString skl = QString::number(sklad);   // a number of ours, never typed text
    const bool prijem = z.typ == QLatin1String("NA");
    QString s = QStringLiteral("select (") + skl
                + QStringLiteral(") as Sklad, A.Cislo, max(B.Nazev) as Nazev, max(B.Popis) as Popis, max(B.MJ) as MJ,"
                                 "       max(B.Cena) as Cena, max(B.PCena) as PCena, max(B.PCenaD) as PCenaD,"
                                 " max(B.PCena1) as PCena1,"
                                 "       max(B.Sk) as Sk, max(Druh) as Druh, max(B.Typ1) as Typ1, max(B.Typ2) as Typ2,"
                                 " max(B.TypD) as TypD, max(KodPP) as KodPP, max(KodEET) as KodEET,"
                                 " max(UcetPol) as UcetPol,"
                                 "       max(KATSLEV) as KatSlev, max(STAT1) as Stat1, max(VAHA) as Vaha,"
                                 " max(OBJEM) as Objem, max(B.RecPri) as RecPri, max(B.AutPri) as AutPri,"
                                 "       max(KOEFMJ) as KoefMJ, max(POZNAMKA1) as Poznamka1, max(CarKod) as CarKod,"
                                 " max(Stat3) as Stat3, max (POZNAMKA2) as Poznamka2,");
    s += sloupecSazby(z, QStringLiteral("max(TYPD)")).replace(QStringLiteral("SazbaDPH"), QStringLiteral("SAZBADPH"))
         + QLatin1Char(',');
    s += QStringLiteral("       max(C.ZUST) as Zust, max(C.KZUST) as KZust, max(C.PNZUST) as PNZust,"
                        " max(C.POSLPRUMC) as PoslPrumC, max(C.MNOZREZ) as MnozRez,"
                        "       (0) AS BEZPOHYBU, max(S.Sklady) as Sklady,");
    s += prijem ? QStringLiteral("       sum(A.Vratil - A.Prijal) as ZustSkut")
                : QStringLiteral("       sum(A.Prijal - A.Vratil) as ZustSkut");
    s += QStringLiteral("  from S051 A left join S010 B on (B.Cislo = A.Cislo)"
                        "              left join S011 C on (C.Cislo = A.Cislo) and (C.Sklad = ")
         + skl
         + QStringLiteral(")"
                          "              left join SC01 S on S.SK = B.SK"
                          " where (A.NazevDO = :NazevDO)"
                          "   and (A.DruhDp = ")
         + (prijem ? QStringLiteral("1") : QStringLiteral("2"))
         + QStringLiteral(")"
                          " group by A.Cislo"
                          " having sum(A.Prijal - A.Vratil) <> 0");
    return s;
}

// The four forms of a name or description searched: as typed, without
// diacritics, and with an accent on its first and on its second vowel.
void varianty(QString text, const QString& jmeno, obchod::DotazVyberu& d)
{
    const QString v[4] = {text, OdstranDiakritiku(text), DoplnCarku(1, text), DoplnCarku(2, text)};
    for (int i = 0; i < 4; ++i) d.parametry[jmeno + QString::number(i + 1)] = v[i];
}

void podminkaTextu(const QString& sloupec, const QString& prazdny, const QString& text, bool obsahuje,
                   const QString& jmeno, obchod::DotazVyberu& d)
{
    varianty(text, jmeno, d);
    const QString op = obsahuje ? QStringLiteral(") CONTAINING :") : QStringLiteral(") STARTING WITH :");
    QStringList c;
    for (int i = 1; i <= 4; ++i)
        c << QStringLiteral("(UPPER(") + sloupec + QStringLiteral(" COLLATE PXW_CSY") + op + jmeno + QString::number(i)
                 + QLatin1Char(')');
    d.sql += QStringLiteral(" (") + c.join(QStringLiteral(" or "));
    if (obsahuje && text.isEmpty()) d.sql += prazdny;
    d.sql += QLatin1Char(')');
}

// The warehouses of a settings list as a condition; false when the list holds none.
bool seznamSkladu(const QString& seznam, obchod::DotazVyberu& d)
{
    const QString s = obchod::SeznamSkladu(seznam);
    if (s.isEmpty()) return false;
    d.sql += QStringLiteral(" and SKLAD in (") + s + QLatin1Char(')');
    return true;
}

bool podminkySkladu(const ZadaniVyberuPohybu& z, const PokusVyberu& p, obchod::DotazVyberu& d)
{
    if (z.f3 == 9) {
        if (z.skladRadku > 0) {
            d.sql += QStringLiteral(" and SKLAD = :SKLAD");
            d.parametry[QStringLiteral("SKLAD")] = z.skladRadku;
        }
    } else if (!p.vsechnySklady) {
        if (TS002.VyberSklad == 0 && z.skladRadku > 0) {
            d.sql += QStringLiteral(" and SKLAD = :SKLAD");
            d.parametry[QStringLiteral("SKLAD")] = z.skladRadku;
        } else if (TS002.VyberSklad == 1 && !TS002.SeznamSkladu.trimmed().isEmpty()) {
            if (!seznamSkladu(TS002.SeznamSkladu, d)) return false;
        }
    }
    if (TS001.VzdalSklad == 0 || (TS001.VzdalSklad == 2 && z.danDokl == QLatin1String("2"))) {
        if (!seznamSkladu(TS001.MistniSklady, d)) return false;
    } else if (TS001.S011_Mistni == 1) {
        if (!seznamSkladu(TS001.MistniSklady, d)) return false;
    } else if (TS001.S011_Mistni == 2) {
        if (!seznamSkladu(TS002.SeznamSkladu2, d)) return false;
    }
    if (!z.podmSC04.isEmpty()) d.sql += QStringLiteral("   and ") + z.podmSC04;
    return true;
}

// The condition of the search mode; false when it can match nothing.
bool podminkaHledani(const ZadaniVyberuPohybu& z, const TextyVyberu& t, const PokusVyberu& p,
                     obchod::DotazVyberu& d)
{
    const bool pismeno = p.prvniPismeno && p.prepnuti == 0;
    const QString cislo = pismeno ? t.cislo.left(1) : t.cislo;
    switch (z.f3) {
    case 0:
        if (cislo.size() > kDelkaCisla) return false;
        d.parametry[QStringLiteral("CISLO")] = cislo;
        d.sql += t.cisloObsahuje && !pismeno ? QStringLiteral(" (UPPER(A.CISLO COLLATE PXW_CSY) CONTAINING :CISLO)")
                                             : QStringLiteral(" (UPPER(A.CISLO COLLATE PXW_CSY) STARTING WITH :CISLO)");
        return true;
    case 1: {
        const QString n = pismeno ? t.nazev.left(1) : t.nazev;
        if (n.size() > kDelkaNazvu) return false;
        podminkaTextu(QStringLiteral("A.NAZEV"), QStringLiteral(" or (A.Nazev = '') or (A.Nazev is null)"), n,
                      t.nazevObsahuje && !pismeno, QStringLiteral("NAZEV"), d);
        return true;
    }
    case 2: {
        const QString n = pismeno ? t.popis.left(1) : t.popis;
        if (n.size() > kDelkaPopisu) return false;
        podminkaTextu(QStringLiteral("A.POPIS"), QStringLiteral(" or (A.Popis = '') or (A.Popis is null)"), n, !pismeno,
                      QStringLiteral("POPIS"), d);
        return true;
    }
    case 3: {
        QString c = z.cena.trimmed();
        c.replace(QLatin1Char(','), QLatin1Char('.'));
        const std::optional<Currency> cena = Currency::parse(c);
        if (!cena) return false;
        d.parametry[QStringLiteral("CENA")] = QVariant::fromValue(*cena);
        d.sql += QStringLiteral(" ((A.PCENAD = :CENA) or  (A.PCENA = :CENA))");
        return true;
    }
    case 8: {
        const QString k = z.carKod.trimmed().toUpper();
        if (k.size() > kDelkaCarKodu) return false;
        d.parametry[QStringLiteral("CARKOD")] = k;
        d.sql += QStringLiteral(" ((UPPER(A.CARKOD COLLATE PXW_CSY) = :CARKOD) or"
                                "  (UPPER(A.CISLO COLLATE PXW_CSY) = :CARKOD))");
        return true;
    }
    case 9:
        if (t.cislo.size() > kDelkaCisla) return false;
        d.parametry[QStringLiteral("CISLO")] = t.cislo;
        d.sql += QStringLiteral(" (UPPER(A.CISLO COLLATE PXW_CSY) = :CISLO)");
        return true;
    case 11:
        d.sql += QStringLiteral(" (UPPER(A.STAT3 COLLATE PXW_CSY) = 'HAD')");
        return true;
    case 12: {
        if (t.vyrobniCisla.isEmpty()) return false;
        QStringList jmena;
        for (int i = 0; i < t.vyrobniCisla.size(); ++i) {
            const QString j = QStringLiteral("VC%1").arg(i + 1);
            d.parametry[j] = t.vyrobniCisla.at(i).toUpper().left(kDelkaCisla);
            jmena << QLatin1Char(':') + j;
        }
        d.sql += QStringLiteral(" (UPPER(A.CISLO COLLATE PXW_CSY) in (") + jmena.join(QLatin1Char(','))
                 + QStringLiteral("))");
        if (z.zdroj == ZdrojKarty) d.sql += QStringLiteral(" AND (ZUST > 0)");
        return true;
    }
    case 15:
        d.parametry[QStringLiteral("NazevDO")] = z.nazevDO.left(40);
        return true;
    default:
        // The consignment list is filled by its own command, not by a select.
        return false;
    }
}

int trideni(const ZadaniVyberuPohybu& z, const TextyVyberu& t)
{
    if (z.zdroj == ZdrojFakturacni || z.zdroj == ZdrojTextove
        || (z.zdroj == ZdrojPolozky && t.nazev == QLatin1String("FV"))) {
        if (z.f3 == 1) return TS001.TridFPolNaz;
        if (z.f3 == 2) return TS001.TridFPolPop;
        return TS001.TridFPolCis;
    }
    return z.f4;
}

bool tabulkaExistuje(db::Transaction& tr, const QString& tabulka)
{
    db::Query q(tr, QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :T"));
    q.ParamByName(QStringLiteral("T")).setString(tabulka);
    q.ExecQuery();
    return !q.Eof();
}

} // namespace

QChar CenovaHladina(const ZadaniVyberuPohybu& z)
{
    for (const QString& t : {z.fUhrTypC, z.dealer, z.typCeny})
        if (t.size() == 1 && (t.at(0).isDigit() || t.at(0) == QLatin1Char('@'))) return t.at(0);
    return QLatin1Char('0');
}

TextyVyberu RozeberTexty(const ZadaniVyberuPohybu& z)
{
    TextyVyberu t;
    t.cislo = z.cislo.trimmed().toUpper();
    t.cisloObsahuje = zacinaHvezdickou(t.cislo);
    t.nazev = z.nazev.trimmed().toUpper();
    t.nazevObsahuje = zacinaHvezdickou(t.nazev);
    const int minus = t.nazev.indexOf(QLatin1Char('-'));
    if (minus >= 0 && !Volby.CenyVOMO && !Volby.HledaniBezCeny) {
        QString c = t.nazev.mid(minus + 1).trimmed();
        c.replace(QLatin1Char(','), QLatin1Char('.'));
        const Currency cena = Currency::parse(c).value_or(Currency());
        if (cena > Currency()) {
            t.cenaNazvu = cena;
            t.nazev = t.nazev.left(minus);
        }
    }
    t.popis = z.popis.trimmed().toUpper();
    zacinaHvezdickou(t.popis);
    return t;
}

TextyVyberu PripravTexty(db::Transaction& tr, ZadaniVyberuPohybu& z)
{
    TextyVyberu t = RozeberTexty(z);
    if (!t.cislo.startsWith(QLatin1Char('+'))) return t;
    // "+job": the production numbers of the job order. Firms without
    // production orders have no such table: no list then.
    if (!tabulkaExistuje(tr, QStringLiteral("V046"))) return t;
    bool ok = false;
    const qint64 zakazka = t.cislo.mid(1).toLongLong(&ok);
    db::Query q(tr, QStringLiteral("select CISLOVP from V046"
                                   " where ZAKAZKA = :ZAKAZKA"));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setValue(QVariant::fromValue<qint64>(ok ? zakazka : 0));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const QString c = q.field(0).AsString().trimmed();
        if (!c.isEmpty() && !t.vyrobniCisla.contains(c)) t.vyrobniCisla << c;
    }
    q.Close();
    if (!t.vyrobniCisla.isEmpty()) {
        t.cislo.remove(0, 1);
        z.f3 = 12;
    }
    return t;
}

obchod::DotazVyberu SestavDotazPohybu(const ZadaniVyberuPohybu& z, const TextyVyberu& t, const PokusVyberu& p)
{
    obchod::DotazVyberu d;
    d.trideni = z.f4;
    const bool karty = z.zdroj == ZdrojKarty;
    if (karty && z.f3 == 15) d.sql = selectObalu(z);
    else if (karty) d.sql = selectKaret(z);
    else d.sql = selectPolozek(z);
    if (z.zdroj == ZdrojFakturacni)
        d.parametry[QStringLiteral("DRUHF")] = z.typ == QLatin1String("NA") ? QStringLiteral("8") : QStringLiteral("9");
    if (!podminkaHledani(z, t, p, d)) {
        d.prazdny = true;
        return d;
    }
    if (z.f3 == 15) {
        d.sql += QStringLiteral(" order by 3,4,2,1");
        return d;
    }
    if (t.cenaNazvu > Currency()) {
        d.sql += TS001.BeznaPCena == 1 ? QStringLiteral(" and (A.PCenaD = :PCENA)") : QStringLiteral(" and (A.PCena = :PCENA)");
        d.parametry[QStringLiteral("PCENA")] = QVariant::fromValue(t.cenaNazvu);
    }
    if (karty && !podminkySkladu(z, p, d)) {
        d.prazdny = true;
        return d;
    }
    d.sql += QStringLiteral("   and (coalesce(KoefMJ,0) >= 0)");
    if (karty) d.sql += QStringLiteral("   and (coalesce(Max_1,0) >= 0)");
    d.trideni = trideni(z, t);
    if (z.typ == QLatin1String("NA") && z.jenDodavatele) {
        d.sql += QStringLiteral("   and (A.CisDod = :CisDod)");
        d.parametry[QStringLiteral("CisDod")] = z.cisDod;
    }
    d.sql += QStringLiteral(" ORDER BY ");
    if (karty && TS001.TridSklad == 1) d.sql += QStringLiteral("SKLAD,");
    switch (d.trideni) {
    case 1: d.sql += QStringLiteral("A.NAZEV,A.POPIS"); break;
    case 2: d.sql += QStringLiteral("A.POPIS"); break;
    case 3: d.sql += QStringLiteral("A.PCENA"); break;
    default:
        d.sql += QStringLiteral("A.CISLO");
        if (karty && TS001.TridSklad == 2) d.sql += QStringLiteral(",SKLAD");
    }
    return d;
}

VysledekVyberuPohybu HledejPolozky(db::Database& data, ZadaniVyberuPohybu z, MemTable& cil, TDotazyUkonu& dotazy)
{
    VysledekVyberuPohybu v;
    v.zdroj = z.zdroj;
    v.f3 = z.f3;
    v.f4 = z.f4;
    const int s0 = z.zdroj;
    if (z.cislo.trimmed().isEmpty() && z.nazev.trimmed().isEmpty() && z.popis.trimmed().isEmpty()
        && z.cena.trimmed().isEmpty() && z.carKod.isEmpty() && z.f3 <= 10)
        return v;

    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    const TextyVyberu t = PripravTexty(tr, z);
    // The packaging balance reads the returnable-packaging ledger, which a firm may lack.
    const bool bezObalu = z.f3 == 15 && !tabulkaExistuje(tr, QStringLiteral("S051"));
    PokusVyberu p;
    int radku = 0;
    int razeni = z.f4;
    for (;;) {
        if (p.prepnuti >= 1) ++z.zdroj;
        // The exact number of an invoicing item typed on stock cards lists the invoicing items.
        if (z.zdroj == ZdrojKarty && z.f3 == 0 && p.prepnuti == 0) {
            const QString druh = obchod::DruhPolozky(tr, t.cislo);
            if (druh == QLatin1String("8") || druh == QLatin1String("9")) {
                v.nalezenaFP = true;
                z.zdroj = ZdrojFakturacni;
                z.f3 = 9;
            }
        }
        const obchod::DotazVyberu d = SestavDotazPohybu(z, t, p);
        razeni = d.trideni;
        if (d.prazdny || bezObalu) {
            if (cil.isActive()) cil.EmptyTable();
        } else {
            obchod::NactiPolozky(tr, d, cil);
        }
        radku = cil.isActive() ? cil.RecordCount() : 0;
        if (radku > 0) break;
        // Widening: all warehouses, then the first letter of a name or
        // description, then the next source.
        const bool rezimSkladu = z.f3 == 0 || z.f3 == 1 || z.f3 == 2 || z.f3 == 8;
        if (!p.vsechnySklady && p.prepnuti == 0 && rezimSkladu && TS001.PPKodProd != 12) p.vsechnySklady = true;
        else if (p.prvniPismeno || p.prepnuti > 0 || (z.f3 != 1 && z.f3 != 2)) ++p.prepnuti;
        else p.prvniPismeno = true;
        if (!(p.prepnuti < 2 && s0 == ZdrojKarty && z.zdroj < ZdrojTextove && z.f3 != 15)) break;
    }
    g.commit();

    v.f3 = z.f3;
    v.radku = radku;
    v.pokus = p;
    if (radku == 0) {
        v.zdroj = s0;
        return v;
    }
    v.zdroj = z.zdroj;
    v.f4 = razeni;
    QString hledany;
    switch (z.f3) {
    case 1: hledany = t.nazev; break;
    case 2: hledany = t.popis; break;
    case 3: hledany = z.cena.trimmed(); break;
    case 8: hledany = z.carKod; break;
    default: hledany = t.cislo;
    }
    const QString sklad = QString::number(z.skladRadku);
    if (z.zdroj == ZdrojKarty && p.vsechnySklady && !p.prvniPismeno) {
        const QString c = z.cisloRadku.trimmed().toUpper();
        if (!(c.size() > 3 && c.left(3) == hledany))
            dotazy.Oznameni(u8("Položka \"") + hledany + u8("\" na skladě ") + sklad
                            + u8(" neexistuje,\rale byla nalezena na jiném skladě !"));
    } else if (z.zdroj == ZdrojPolozky && s0 == ZdrojKarty) {
        dotazy.Oznameni(u8("Skladová karta \"") + hledany + u8("\" na skladě ") + sklad
                        + u8(" neexistuje,\rzobrazeny existující položky !"));
    }
    return v;
}

QString PoleTrideniPohybu(int f4)
{
    switch (f4) {
    case 0: return QStringLiteral("CISLO");
    case 1: return QStringLiteral("NAZEV");
    case 2: return QStringLiteral("POPIS");
    case 3: return QStringLiteral("PCENAD");
    default: return {};
    }
}

QList<SloupecVyberu> SloupceVyberu(const QStringList& pole, const QString& typ, int zdroj, int f3, bool cenyVOMO)
{
    const auto jeden = [&typ](std::initializer_list<const char*> tridy) {
        for (const char* c : tridy)
            if (typ == QLatin1String(c)) return true;
        return false;
    };
    static const QSet<QString> zakladni = {QStringLiteral("SKLAD"),    QStringLiteral("CISLO"), QStringLiteral("NAZEV"),
                                           QStringLiteral("POPIS"),    QStringLiteral("MJ"),    QStringLiteral("ZUSTSKUT"),
                                           QStringLiteral("POZNAMKA1")};
    const bool faktNaPrijmu = typ == QLatin1String("NA") && zdroj == ZdrojFakturacni;
    const bool obecne = f3 != 21 && !faktNaPrijmu;
    QList<SloupecVyberu> out;
    for (const QString& p0 : pole) {
        const QString p = p0.toUpper();
        bool vid = zakladni.contains(p);
        if (p == QLatin1String("SKLAD")) vid = vid && f3 != 21;
        else if (p == QLatin1String("ZUST")) vid = false;
        else if (p == QLatin1String("CENA") || p == QLatin1String("CENACM") || p == QLatin1String("CENA1")
                 || p == QLatin1String("CENA2") || p == QLatin1String("CENA3") || p == QLatin1String("CENA4"))
            vid = jeden({"PS", "NA", "VY", "PP", "SP", "SM"}) || (jeden({"PR", "PV"}) && TS001.ZobrCenPor == 1);
        else if (p == QLatin1String("PCENA"))
            vid = jeden({"PS", "NA", "PP", "PR", "SP", "SM", "PV"}) && !faktNaPrijmu && !cenyVOMO && f3 != 21;
        else if (p == QLatin1String("PCENAD"))
            vid = jeden({"PS", "NA", "PP", "PR", "SP", "SM", "PV", "IN"}) && !faktNaPrijmu;
        else if (p == QLatin1String("MNOZREZ")) vid = jeden({"NA", "PP", "PR", "PV"}) && obecne;
        else if (p == QLatin1String("SK") || p == QLatin1String("KATSLEV")) vid = obecne;
        else if (p == QLatin1String("STAT1")) vid = cenyVOMO && obecne;
        else if (p == QLatin1String("POZNAMKA1")) vid = !faktNaPrijmu;
        else if (p == QLatin1String("SAZBADPH")) vid = jeden({"NA", "PR"});
        out.append({p0, vid});
    }
    return out;
}

} // namespace stock::pohyb
