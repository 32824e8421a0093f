#include "accounting/zauctovani.h"
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/text/sluzby.h"

// ---------------------------------------------------------------- sources

int TypDokladuZdroje(const QString& zdroj)
{
    const QString z = zdroj.trimmed().toUpper();
    if (z == QLatin1String("U1")) return TypObecny1;
    if (z == QLatin1String("U3")) return TypObecny3;
    if (z == QLatin1String("BV")) return TypBanka;
    if (z == QLatin1String("PP") || z == QLatin1String("PV")) return TypPokladna;
    if (z == QLatin1String("FP")) return TypFakturaP;
    if (z == QLatin1String("FV")) return TypFakturaV;
    return TypObecny2;
}

QString ZdrojTypu(int typ)
{
    switch (typ) {
    case TypObecny1: return QStringLiteral("U1");
    case TypObecny2: return QStringLiteral("U2");
    case TypObecny3: return QStringLiteral("U3");
    case TypBanka: return QStringLiteral("BV");
    case TypPokladna: return QStringLiteral("PP");
    case TypFakturaP: return QStringLiteral("FP");
    case TypFakturaV: return QStringLiteral("FV");
    default: return {};
    }
}

int ZalozkaTypu(int typ)
{
    if (typ == TypFakturaV) return 5;
    if (typ < TypObecny1 || typ > TypFakturaV) return 1;
    return typ - TypObecny1;
}

bool PlatnyZdroj(const QString& zdroj)
{
    if (zdroj.size() != 2) return false;
    for (QChar c : zdroj)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
    return true;
}

int64_t DokladVypisu(int kodUctu, int vypis)
{
    return int64_t(kodUctu) * 10000 + vypis;
}

int64_t DokladPokladny(int kniha, int64_t cislo)
{
    return int64_t(kniha) * 1000000 + cislo;
}

QString NovyGuidRadku()
{
    QString g = VratGUID();
    if (g.startsWith(QLatin1Char('{'))) g = g.mid(1);
    if (g.endsWith(QLatin1Char('}'))) g.chop(1);
    return g;
}

// ---------------------------------------------------------------- writing

QString TextHistorieDokladu(bool oprava, int pocetRadku)
{
    return (oprava ? QStringLiteral("oprava") : QStringLiteral("zápis")) + QStringLiteral(" dokladu (")
           + QString::number(pocetRadku) + QLatin1Char(')');
}

namespace {

void kontrolaKlice(const QString& zdroj, int64_t doklad)
{
    if (!PlatnyZdroj(zdroj))
        throw std::invalid_argument("journal source code '" + zdroj.toStdString() + "' is not valid");
    if (doklad < 1) throw std::invalid_argument("journal document number " + std::to_string(doklad) + " is not valid");
}

void textNeboNull(db::Query& q, const char* jmeno, const QString& v)
{
    if (v.isEmpty()) q.ParamByName(QLatin1String(jmeno)).setNull();
    else q.ParamByName(QLatin1String(jmeno)).setString(v);
}

}   // namespace

int VymazDokladDeniku(db::Transaction& t, const QString& zdroj, int64_t doklad)
{
    kontrolaKlice(zdroj, doklad);
    db::Query pocet(t, QStringLiteral("select count(*) from H052 where (ZDROJ = :ZDROJ) and (DOKLAD = :DOKLAD)"));
    pocet.ParamByName(QStringLiteral("ZDROJ")).setString(zdroj);
    pocet.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    pocet.ExecQuery();
    const int n = pocet.field(0).AsInteger();
    pocet.Close();
    db::Query q(t, QStringLiteral("DELETE FROM H052\n WHERE (ZDROJ = :ZDROJ) AND (DOKLAD = :DOKLAD)"));
    q.ParamByName(QStringLiteral("ZDROJ")).setString(zdroj);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    return n;
}

void PrejmenujVDokladuDeniku(db::Transaction& t, const QString& zdroj, int64_t doklad, const QString& stary,
                             const QString& novy)
{
    if (stary.isEmpty() || stary == novy.trimmed()) return;
    kontrolaKlice(zdroj, doklad);
    db::Query u(t, QStringLiteral("update H052 set POZNAMKA = substring(replace(POZNAMKA, cast(:STARY as varchar(100)),\n"
                                  "  cast(:NOVY as varchar(100))) from 1 for 80)\n"
                                  " where ZDROJ = :ZDROJ and DOKLAD = :DOKLAD and POZNAMKA containing cast(:STARY as varchar(100))"));
    u.ParamByName(QStringLiteral("STARY")).setString(stary);
    u.ParamByName(QStringLiteral("NOVY")).setString(novy.trimmed());
    u.ParamByName(QStringLiteral("ZDROJ")).setString(zdroj);
    u.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    u.ExecQuery();
}

void ZapisDokladDeniku(db::Transaction& t, DokladDeniku& d, bool oprava)
{
    kontrolaKlice(d.zdroj, d.doklad);
    // A new document has no rows to replace; should it meet rows of its number
    // after all, they are replaced as a correction's are.
    if (oprava) VymazDokladDeniku(t, d.zdroj, d.doklad);
    db::Query q(t, QStringLiteral(
        "INSERT INTO H052 (ZDROJ,DOKLAD,RADEK,DATUM,OBDOBI,CISLO,DP,UCETM,UCETD,POZNAMKA,FAKTURAM,STREDM,ANALM,VYKONM,ZAKAZKAM,\n"
        "FAKTURAD,STREDD,ANALD,VYKOND,ZAKAZKAD,KC,CM,MENA,KURZ,KOEFKURZU,VARSYM,DATPLATBY,CMPlatby,MenaPlatby,Radek_H044,GUID,CU)\n"
        "  VALUES (:ZDROJ,:DOKLAD,:RADEK,:DATUM,:OBDOBI,:CISLO,:DP,:UCETM,:UCETD,:POZNAMKA,:FAKTURAM,:STREDM,:ANALM,:VYKONM,:ZAKAZKAM,\n"
        ":FAKTURAD,:STREDD,:ANALD,:VYKOND,:ZAKAZKAD,:KC,:CM,:MENA,:KURZ,:KOEFKURZU,:VARSYM,:DATPLATBY,:CMPlatby,:MenaPlatby,:Radek_H044,:GUID,:CU)"));
    Currency suma;
    int n = 0;
    for (RadekDeniku& r : d.radky) {
        ++n;
        if (r.guid.trimmed().isEmpty()) r.guid = NovyGuidRadku();
        q.ParamByName(QStringLiteral("ZDROJ")).setString(d.zdroj);
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.doklad);
        q.ParamByName(QStringLiteral("RADEK")).setInteger(n);
        // a row dated by its own line keeps its date and period
        const QDate datum = r.datum.isValid() ? r.datum : d.datum;
        if (datum.isValid()) q.ParamByName(QStringLiteral("DATUM")).setDate(datum);
        else q.ParamByName(QStringLiteral("DATUM")).setNull();
        q.ParamByName(QStringLiteral("OBDOBI")).setInteger(r.datum.isValid() && r.obdobi > 0 ? r.obdobi : d.obdobi);
        textNeboNull(q, "CISLO", r.cislo);
        textNeboNull(q, "DP", r.dp);
        q.ParamByName(QStringLiteral("UCETM")).setString(r.ucetM);
        q.ParamByName(QStringLiteral("UCETD")).setString(r.ucetD);
        q.ParamByName(QStringLiteral("POZNAMKA")).setString(r.poznamka);
        q.ParamByName(QStringLiteral("FAKTURAM")).setInt64(r.fakturaM);
        q.ParamByName(QStringLiteral("STREDM")).setString(r.stredM);
        q.ParamByName(QStringLiteral("ANALM")).setString(r.analM);
        q.ParamByName(QStringLiteral("VYKONM")).setString(r.vykonM);
        q.ParamByName(QStringLiteral("ZAKAZKAM")).setInt64(r.zakazkaM);
        q.ParamByName(QStringLiteral("FAKTURAD")).setInt64(r.fakturaD);
        q.ParamByName(QStringLiteral("STREDD")).setString(r.stredD);
        q.ParamByName(QStringLiteral("ANALD")).setString(r.analD);
        q.ParamByName(QStringLiteral("VYKOND")).setString(r.vykonD);
        q.ParamByName(QStringLiteral("ZAKAZKAD")).setInt64(r.zakazkaD);
        q.ParamByName(QStringLiteral("KC")).setCurrency(r.kc);
        q.ParamByName(QStringLiteral("CM")).setCurrency(r.cm);
        q.ParamByName(QStringLiteral("MENA")).setString(r.mena);
        q.ParamByName(QStringLiteral("KURZ")).setCurrency(r.kurz);
        q.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(r.koefKurzu.isZero() ? Currency::fromInt(1) : r.koefKurzu);
        if (r.varSym) q.ParamByName(QStringLiteral("VARSYM")).setInt64(*r.varSym);
        else q.ParamByName(QStringLiteral("VARSYM")).setNull();
        if (r.datPlatby.isValid()) q.ParamByName(QStringLiteral("DATPLATBY")).setDate(r.datPlatby);
        else q.ParamByName(QStringLiteral("DATPLATBY")).setNull();
        if (r.cmPlatby) q.ParamByName(QStringLiteral("CMPlatby")).setCurrency(*r.cmPlatby);
        else q.ParamByName(QStringLiteral("CMPlatby")).setNull();
        textNeboNull(q, "MenaPlatby", r.menaPlatby);
        if (r.radekH044) q.ParamByName(QStringLiteral("Radek_H044")).setInteger(*r.radekH044);
        else q.ParamByName(QStringLiteral("Radek_H044")).setNull();
        q.ParamByName(QStringLiteral("GUID")).setString(r.guid);
        q.ParamByName(QStringLiteral("CU")).setInteger(d.cu);
        try {
            q.ExecQuery();
        } catch (const db::DbError& e) {
            // 335544665: the number's row exists (unique key H052 ZDROJ, DOKLAD, RADEK).
            if (oprava || n != 1 || !e.hasCode(335544665L)) throw;
            VymazDokladDeniku(t, d.zdroj, d.doklad);
            q.ExecQuery();
        }
        suma += r.kc;
    }
    db::Query h(t, QStringLiteral("INSERT INTO H079 (Zdroj,Doklad,Text,Datum,Obdobi,Kc,CU)\n"
                                  "  VALUES (:Zdroj,:Doklad,:Text,:Datum,:Obdobi,:Kc,:CU)"));
    h.ParamByName(QStringLiteral("Zdroj")).setString(d.zdroj);
    h.ParamByName(QStringLiteral("Doklad")).setInt64(d.doklad);
    h.ParamByName(QStringLiteral("Text")).setString(d.textHistorie.isEmpty() ? TextHistorieDokladu(oprava, n) : d.textHistorie);
    if (d.datum.isValid()) h.ParamByName(QStringLiteral("Datum")).setDate(d.datum);
    else h.ParamByName(QStringLiteral("Datum")).setNull();
    h.ParamByName(QStringLiteral("Obdobi")).setInteger(d.obdobi);
    h.ParamByName(QStringLiteral("Kc")).setCurrency(suma);
    h.ParamByName(QStringLiteral("CU")).setInteger(d.cu);
    h.ExecQuery();
}

// ---------------------------------------------------------------- sides

namespace {

QString polText(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 ? QString() : t.field(i).AsString().trimmed();
}

int64_t polCislo(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? 0 : t.field(i).AsInt64();
}

Currency polCastka(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? Currency() : t.field(i).AsCurrency();
}

StranaDokladu stranaPolozky(const MemTable& t)
{
    return {polText(t, "UCETM"), polCislo(t, "FAKTURAM"), polText(t, "STREDM"), polText(t, "ANALM"), polText(t, "VYKONM"),
            polCislo(t, "ZAKAZKAM")};
}

void naDebet(RadekDeniku& r, const StranaDokladu& s)
{
    r.ucetM = s.ucet;
    r.fakturaM = s.faktura;
    r.stredM = s.stred;
    r.analM = s.anal;
    r.vykonM = s.vykon;
    r.zakazkaM = s.zakazka;
}

void naKredit(RadekDeniku& r, const StranaDokladu& s)
{
    r.ucetD = s.ucet;
    r.fakturaD = s.faktura;
    r.stredD = s.stred;
    r.analD = s.anal;
    r.vykonD = s.vykon;
    r.zakazkaD = s.zakazka;
}

// The bank or cash account carrying the keys of the line's own side.
StranaDokladu uctemSKlici(const QString& ucet, const StranaDokladu& polozka)
{
    StranaDokladu s = polozka;
    s.ucet = ucet;
    return s;
}

}   // namespace

RadekDeniku RadekZPolozky(const MemTable& U052, const ZpusobZauctovani& z, const StranaDokladu& hlavicka)
{
    RadekDeniku r;
    r.poznamka = polText(U052, "POZNAMKA");
    r.dp = polText(U052, "DP");
    r.kc = polCastka(U052, "KC");
    r.guid = polText(U052, "GUID");
    const int h044 = U052.fieldIndex(QStringLiteral("RADEK_H044"));
    if (h044 >= 0 && !U052.field(h044).isNull()) r.radekH044 = U052.field(h044).AsInteger();
    const StranaDokladu polozka = stranaPolozky(U052);
    const StranaDokladu prazdna{z.pomUcet, 0, {}, {}, {}, 0};
    switch (z.typ) {
    case TypObecny1:
    case TypFakturaP:
    case TypFakturaV: {
        const bool polozkaNaMD = z.typ == TypFakturaP || (z.typ == TypObecny1 && z.polMD);
        if (polozkaNaMD) {
            naDebet(r, polozka);
            naKredit(r, hlavicka);
            r.dp = QStringLiteral("01");
        } else {
            naDebet(r, hlavicka);
            naKredit(r, polozka);
            r.dp = QStringLiteral("02");
        }
        break;
    }
    case TypObecny3: {
        const Currency md = polCastka(U052, "KCMD"), dal = polCastka(U052, "KCDAL");
        if (!md.isZero()) {
            naDebet(r, polozka);
            naKredit(r, prazdna);
            r.kc = md - dal;
        } else {
            naDebet(r, prazdna);
            naKredit(r, polozka);
            r.kc = dal - md;
        }
        break;
    }
    case TypBanka: {
        const StranaDokladu banka = uctemSKlici(hlavicka.ucet, polozka);
        const QChar tr = z.pu.isEmpty() ? u'0' : z.pu.at(0);
        if (tr >= u'6' && tr <= u'9') {
            naDebet(r, banka);
            naKredit(r, polozka);
        } else {
            naDebet(r, polozka);
            naKredit(r, banka);
        }
        r.cislo = polText(U052, "CISLO");
        r.cm = polCastka(U052, "CM");
        r.mena = polText(U052, "MENA");
        r.kurz = polCastka(U052, "KURZ");
        if (r.kurz.isZero()) r.kurz = Currency::fromInt(1);
        bool ok = false;
        const qlonglong vs = polText(U052, "VARSYM").toLongLong(&ok);
        r.varSym = ok ? vs : 0;
        const int dat = U052.fieldIndex(QStringLiteral("DATUM"));
        if (dat >= 0) r.datPlatby = U052.field(dat).AsDate();
        const int cmp = U052.fieldIndex(QStringLiteral("CMPLATBY"));
        if (cmp >= 0 && !U052.field(cmp).isNull()) {
            r.cmPlatby = U052.field(cmp).AsCurrency();
            r.menaPlatby = polText(U052, "MENAPLATBY");
        } else {
            r.cmPlatby = r.cm;
            r.menaPlatby = r.mena;
        }
        break;
    }
    case TypPokladna: {
        const StranaDokladu pokladna = uctemSKlici(hlavicka.ucet, polozka);
        if (z.znak == u'V') {
            naDebet(r, polozka);
            naKredit(r, pokladna);
        } else {
            naDebet(r, pokladna);
            naKredit(r, polozka);
        }
        break;
    }
    default: {   // two-sided lines
        naDebet(r, polozka);
        naKredit(r, {polText(U052, "UCETD"), polCislo(U052, "FAKTURAD"), polText(U052, "STREDD"), polText(U052, "ANALD"),
                     polText(U052, "VYKOND"), polCislo(U052, "ZAKAZKAD")});
        break;
    }
    }
    return r;
}
