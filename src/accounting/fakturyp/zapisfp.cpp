#include "accounting/fakturyp/zapisfp.h"
#include <QDateTime>
#include <algorithm>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/bufferdokladu.h"
#include "documents/doklad.h"
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"
#include "shared/text/texts.h"

namespace fp {

namespace {

// The head columns the write stores; every other column of H021 takes its default.
const char* const kVlozHlavu =
    "INSERT INTO H021 (FAKTURA,KNIHA,DRUH,CISLO,NAZEV,NAZEV1,NAZEV2,ULICE,MISTO,PSC,ZEME,ICO,DIC,CISLOUCTU,SMER,"
    "VARSYM,KSYM,SPECSYM,PUVDOKLAD,DRUHDOD,CISLOOBJ,KODOZ,STRED,ANAL,ZAKAZKA,ZNAK,TEXTFA,DATDPH,DATVYST,DATSPLAT,"
    "FORMAUHR,KCND,KCND1,KCBD0,KCBD1,KCDPH1,KCBD2,KCDPH2,KCBD3,KCDPH3,FAKTCELK,KCCELC,KRCM,DPH1,DPH2,DPH3,OBDOBIDPH,"
    "OBDOBIKH,KHRADEK,KHPOMER,HLASENIDPH,HLASITFU,UCETUC,ZAUCT,DATZAPL,KCZAPL,CMZAPL,KCPP,DATPP,TEXT1,BP,CU,MENA,"
    "KURZ,KOEFKURZU,POZNAMKAFU,KONTROLA,SCHVALIL,UCETJISTINA,UCETUROKY,UCETPOJISTNE)\n"
    "  VALUES (:FAKTURA,:KNIHA,:DRUH,:CISLO,:NAZEV,:NAZEV1,:NAZEV2,:ULICE,:MISTO,:PSC,:ZEME,:ICO,:DIC,:CISLOUCTU,:SMER,"
    ":VARSYM,:KSYM,:SPECSYM,:PUVDOKLAD,:DRUHDOD,:CISLOOBJ,:KODOZ,:STRED,:ANAL,:ZAKAZKA,:ZNAK,:TEXTFA,:DATDPH,:DATVYST,"
    ":DATSPLAT,:FORMAUHR,:KCND,:KCND1,:KCBD0,:KCBD1,:KCDPH1,:KCBD2,:KCDPH2,:KCBD3,:KCDPH3,:FAKTCELK,:KCCELC,:KRCM,:DPH1,:DPH2,"
    ":DPH3,:OBDOBIDPH,:OBDOBIKH,:KHRADEK,:KHPOMER,:HLASENIDPH,:HLASITFU,:UCETUC,:ZAUCT,:DATZAPL,:KCZAPL,:CMZAPL,:KCPP,"
    ":DATPP,:TEXT1,:BP,:CU,:MENA,:KURZ,:KOEFKURZU,:POZNAMKAFU,:KONTROLA,:SCHVALIL,:UCETJISTINA,:UCETUROKY,:UCETPOJISTNE)";

struct Hlava {
    MemTable& t;
    QString text(const char* p) const { return t.TextPole(QLatin1String(p)).trimmed(); }
    Currency castka(const char* p) const { return doklad::CastkaZBufferu(t.FieldByName(QLatin1String(p)).AsVariant()); }
    bool prazdne(const char* p) const { return t.FieldByName(QLatin1String(p)).isNull(); }
    int64_t cislo(const char* p) const
    {
        bool ok = false;
        const int64_t n = text(p).toLongLong(&ok);
        return ok ? n : 0;
    }
    void nastav(const char* p, const QVariant& v) const { t.FieldByName(QLatin1String(p)).setValue(v); }
    void nastavText(const char* p, const QString& v) const { t.FieldByName(QLatin1String(p)).setAsString(v); }
    void nastavCastku(const char* p, Currency v) const { t.FieldByName(QLatin1String(p)).setAsCurrency(v); }
};

bool bezUctu(const QString& ucet)
{
    bool ok = false;
    const qlonglong n = ucet.trimmed().toLongLong(&ok);
    return !ok || n == 0;
}

int64_t noveCislo(db::Transaction& tr, int kniha)
{
    db::Query q(tr);
    const int64_t cislo = DalsiNepouziteCislo(QStringLiteral("FP"), kniha, q, QStringLiteral("H021"), QStringLiteral("FAKTURA"));
    if (cislo == 0) throw TOdmitnutiUkonu(textCisloNula);
    // An exhausted series gives -1: never a number to store an invoice under.
    if (cislo < 0) throw TOdmitnutiUkonu(textRadaVycerpana);
    return cislo;
}

// The head's amounts are the sums of its lines (typed amounts stand only without lines).
void kontrolaSouctu(const Hlava& h, const MemTable& u222, const TridySazeb& tridy)
{
    if (u222.RecordCount() == 0) return;
    doklad::TDoklad d;
    PripravModel(d, tridy, true);
    doklad::ModelZBufferu(d, h.t, u222);
    QString zprava;
    if (!d.KontrolaZapisu(zprava)) throw TOdmitnutiUkonu(zprava);
}

void novyDodavatel(TTransakceKnihy& t, const Hlava& h, int cu)
{
    const QString sloupce = QStringLiteral(
        "Nazev,Nazev1,Nazev2,Ulice,Misto,PSC,Zeme,ICO,DIC,Dan,Ksym,DatumZap,UcetDod,UcetOdb,NazevASCII,CU");
    const QString hodnoty = QStringLiteral(
        ":Nazev,:Nazev1,:Nazev2,:Ulice,:Misto,:PSC,:Zeme,:ICO,:DIC,:Dan,:KSym,current_timestamp,'000000','000000',:NazevASCII,:CU");
    const auto parametry = [&](db::Query& q) {
        for (const char* c : {"Nazev", "Nazev1", "Nazev2", "Ulice", "Misto", "PSC", "Zeme", "ICO", "DIC"})
            q.ParamByName(QLatin1String(c)).setString(h.t.TextPole(QLatin1String(c)));
        q.ParamByName(QStringLiteral("KSym")).setString(h.t.TextPole(QStringLiteral("KSYM")));
        q.ParamByName(QStringLiteral("Dan")).setString(h.text("DIC").isEmpty() ? QStringLiteral("N") : QStringLiteral("A"));
        q.ParamByName(QStringLiteral("NazevASCII")).setString(OdstranDiakritiku(h.t.TextPole(QStringLiteral("NAZEV"))).toUpper().left(40));
        q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    };
    int cislo = 0;
    if (t.dalsiRok) {
        // The invoice is written into the next year too: its supplier must be
        // in that year's address book under the same number. The number is
        // one free in both years; each year's generator is moved past it, so
        // that neither gives it again.
        const auto generator = [](db::Transaction& tr, int64_t krok) {
            db::Query g(tr, QStringLiteral("select gen_id(H031_ID, cast(:KROK as bigint)) from RDB$DATABASE"));
            g.ParamByName(QStringLiteral("KROK")).setInt64(krok);
            g.ExecQuery();
            const int64_t v = g.field(0).AsInt64();
            g.Close();
            return v;
        };
        const auto pocet = [](db::Transaction& tr, const QString& sql, const QVariant& v) {
            db::Query q(tr, sql);
            q.ParamByName(QStringLiteral("P")).setValue(v);
            q.ExecQuery();
            const int n = q.field(0).AsInteger();
            q.Close();
            return n;
        };
        const QString cisloPouzito = QStringLiteral("select count(*) from H031 where CISLO = :P");
        int64_t n = std::max(generator(t.rok, 1), generator(*t.dalsiRok, 1));
        while (pocet(t.rok, cisloPouzito, QVariant::fromValue<qlonglong>(n)) > 0
               || pocet(*t.dalsiRok, cisloPouzito, QVariant::fromValue<qlonglong>(n)) > 0)
            ++n;
        for (db::Transaction* tr : {&t.rok, t.dalsiRok}) {
            const int64_t g = generator(*tr, 0);
            if (g < n) generator(*tr, n - g);
        }
        cislo = int(n);
        // A firm of that name the next year has already stays as it is there:
        // documents name their firm by its name.
        const bool vDalsimRoce = pocet(*t.dalsiRok, QStringLiteral("select count(*) from H031 where NAZEV = :P"),
                                       h.t.TextPole(QStringLiteral("NAZEV"))) > 0;
        for (db::Transaction* tr : {&t.rok, t.dalsiRok}) {
            if (tr == t.dalsiRok && vDalsimRoce) continue;
            db::Query q(*tr, QStringLiteral("insert into H031 (Cislo,") + sloupce + QStringLiteral(")\n  values (:Cislo,") + hodnoty +
                                 QStringLiteral(")"));
            parametry(q);
            q.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
            q.ExecQuery();
        }
    } else {
        // The new row's number comes back from the insert itself: a second firm
        // of the same name can never give the invoice the wrong supplier.
        db::Query q(t.rok, QStringLiteral("insert into H031 (") + sloupce + QStringLiteral(")\n  values (") + hodnoty +
                               QStringLiteral(")\n  returning Cislo"));
        parametry(q);
        q.ExecQuery();
        cislo = q.field(0).AsInteger();
        q.Close();
    }
    h.nastav("CISLO", cislo);
}

void zapisSplatky(TTransakceKnihy& t, const Hlava& h, MemTable* h047, int64_t faktura)
{
    db::Query d(t.rok, QStringLiteral("delete from H047 where FAKTURA=:FAKTURA"));
    d.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    t.Proved(d);
    if (!h047 || !h047->isActive()) return;
    if (h047->state() != MemTable::State::Browse) h047->Post();
    db::Query q(t.rok, QStringLiteral("insert into H047 (FAKTURA,DATSPLAT,CASTKA,JISTINA,UROKY,POJISTNE,MENA,TEXT,TYP,DATPP,DATZAPL)\n"
                                      "  values (:FAKTURA,:DATSPLAT,:CASTKA,:JISTINA,:UROKY,:POJISTNE,:MENA,:TEXT,:TYP,:DATPP,:DATZAPL)"));
    for (h047->First(); !h047->Eof(); h047->Next()) {
        q.clearParams();
        NastavParamDotazu(*h047, q);
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        // The first schedule row decides the kind of an ordinary invoice.
        if (h.text("DRUH") == QLatin1String("B")) {
            const int typ = h047->FieldByName(QStringLiteral("TYP")).AsInteger();
            if (typ == 1) h.nastavText("DRUH", QStringLiteral("A"));
            else if (typ == 2) h.nastavText("DRUH", QStringLiteral("S"));
        }
        t.Proved(q);
    }
}

void zapisSchvalovatele(TTransakceKnihy& t, MemTable* h046, int64_t faktura)
{
    db::Query d(t.rok, QStringLiteral("delete from H046 where FAKTURA=:FAKTURA"));
    d.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    t.Proved(d);
    if (!h046 || !h046->isActive()) return;
    if (h046->state() != MemTable::State::Browse) h046->Post();
    db::Query q(t.rok, QStringLiteral("insert into H046 (FAKTURA,POR,JMENO,TYP,CUS,STAV,POZNAMKA,DATZMENY)\n"
                                      "  values (:FAKTURA,:POR,:JMENO,:TYP,:CUS,:STAV,:POZNAMKA,:DATZMENY)"));
    int por = 0;
    for (h046->First(); !h046->Eof(); h046->Next()) {
        q.clearParams();
        NastavParamDotazu(*h046, q);
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        q.ParamByName(QStringLiteral("POR")).setInteger(++por);
        const QString stav = h046->hasField(QStringLiteral("STAVTEXT"))
                                 ? h046->TextPole(QStringLiteral("STAVTEXT")).left(3).toUpper() : QString();
        q.ParamByName(QStringLiteral("STAV")).setInteger(stav == QLatin1String("SCH") ? 1 : stav == QLatin1String("ZAM") ? 2 : 0);
        t.Proved(q);
    }
}

void zapisHlavu(TTransakceKnihy& t, const Hlava& h, int64_t faktura, const StavZapisu& s)
{
    db::Query d(t.rok, QStringLiteral("DELETE FROM H021 WHERE FAKTURA=:FAKTURA"));
    d.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    t.Proved(d);
    db::Query q(t.rok, QLatin1String(kVlozHlavu));
    q.clearParams();
    NastavParamDotazu(h.t, q);
    q.ParamByName(QStringLiteral("KHRADEK")).setInteger(s.khRadek ? 1 : 0);
    q.ParamByName(QStringLiteral("KHPOMER")).setInteger(s.khPomer ? 1 : 0);
    t.Proved(q);
    if (t.dalsiRok) {
        // The payments' trigger recomputes the paid sums of the invoice there.
        db::Query u(*t.dalsiRok, QStringLiteral("update H071 set CU = CU + 0\n where Faktura = :Faktura"));
        u.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
        u.ExecQuery();
    }
}

const char* const kVlozZakazku =
    "insert into V022 (ZAKAZKA,TYPPOL,SKLAD,CISLO,NAZEV,POPIS,MJ,MNOZ,PCENA,PCENAD,TYPD,ZDROJ,DOKLAD,RADEK,DATUM)\n"
    "  values (:ZAKAZKA,'4',0,:CISLO,:NAZEV,:POPIS,:MJ,1,:PCENA,:PCENAD,:TYPD,'FP',:DOKLAD,:RADEK,:DATUM)";

// The unit of a cost row, bound: the statement's text above is taken as
// Latin-1, which has no "č".
void jednotkaKc(db::Query& q) { q.ParamByName(QStringLiteral("MJ")).setString(QStringLiteral("Kč")); }

void zakazkaHlavy(TTransakceKnihy& t, const Hlava& h, const MemTable& u222, int64_t faktura, const ParametryZapisu& p)
{
    db::Query d(t.rok, QStringLiteral("delete from V022\n where (Zdroj = 'FP')\n   and (Doklad = :Doklad)"));
    d.ParamByName(QStringLiteral("Doklad")).setInt64(faktura);
    t.Proved(d);
    if (p.stred != QLatin1String("1") || h.cislo("ZAKAZKA") <= 0) return;
    QString popis = h.text("TEXTFA");
    if (popis.isEmpty() && u222.RecordCount() > 0) popis = doklad::RadekZBufferu(u222, 0).popis;
    struct Castka { const char* test; Currency pcena, pcenad; const char* typd; };
    const Castka c[] = {
        {"KCND", h.castka("KCND1"), h.castka("KCND1"), "0"},
        {"KCBD0", h.castka("KCBD0"), h.castka("KCBD0"), "0"},
        {"KCBD1", h.castka("KCBD1"), h.castka("KCBD1") + h.castka("KCDPH1"), "1"},
        {"KCBD2", h.castka("KCBD2"), h.castka("KCBD2") + h.castka("KCDPH2"), "2"},
        {"KCBD3", h.castka("KCBD3"), h.castka("KCBD3") + h.castka("KCDPH3"), "3"},
    };
    db::Query q(t.rok, QLatin1String(kVlozZakazku));
    jednotkaKc(q);
    int radek = 0;
    for (const Castka& k : c) {
        if (h.castka(k.test).isZero()) continue;
        q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(h.cislo("ZAKAZKA"));
        q.ParamByName(QStringLiteral("CISLO")).setString(QString());
        q.ParamByName(QStringLiteral("NAZEV")).setString(h.t.TextPole(QStringLiteral("NAZEV")).left(15));
        q.ParamByName(QStringLiteral("POPIS")).setString(popis);
        q.ParamByName(QStringLiteral("PCENA")).setCurrency(k.pcena);
        q.ParamByName(QStringLiteral("PCENAD")).setCurrency(k.pcenad);
        q.ParamByName(QStringLiteral("TYPD")).setString(QLatin1String(k.typd));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(faktura);
        q.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
        q.ParamByName(QStringLiteral("DATUM")).setDate(h.t.FieldByName(QStringLiteral("DATVYST")).AsDate());
        t.Proved(q);
    }
}

void zapisRadky(TTransakceKnihy& t, MemTable& u222, const Hlava& h, int64_t faktura, const TridySazeb& tridy,
                const ParametryZapisu& p)
{
    db::Query d(t.rok, QStringLiteral("DELETE FROM H022 WHERE FAKTURA=:FAKTURA"));
    d.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    t.Proved(d);
    QString pole, parametry, vynechat = QStringLiteral(",ID,");
    VratSeznamPoliTab(t.rok, QStringLiteral("H022"), pole, parametry, vynechat);
    db::Query q(t.rok, QStringLiteral("INSERT INTO H022 (") + pole + QStringLiteral(")\n  VALUES (") + parametry + QStringLiteral(")"));
    db::Query z(t.rok, QLatin1String(kVlozZakazku));
    jednotkaKc(z);
    int radek = 0;
    for (int i = 0; i < u222.RecordCount(); ++i) {
        u222.setRecNo(i + 1);
        q.clearParams();
        NastavParamDotazu(u222, q);
        ++radek;
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        q.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
        if (u222.TextPole(QStringLiteral("UCET")).trimmed().isEmpty())
            q.ParamByName(QStringLiteral("UCET")).setString(QStringLiteral("000000"));
        const Currency kcbd = u222.CastkaPole(QStringLiteral("KCBD"));
        if (!p.zapisMnoz) {
            // Without quantities a line is its base: one crown's worth at the base.
            q.ParamByName(QStringLiteral("MJ")).setString(QStringLiteral("Kč"));
            q.ParamByName(QStringLiteral("MNOZ")).setCurrency(Currency::fromInt(1));
            q.ParamByName(QStringLiteral("CENA")).setCurrency(kcbd);
        }
        t.Proved(q);
        const int64_t zakazka = u222.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
        if (p.stred == QLatin1String("2") && zakazka > 0) {
            z.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
            z.ParamByName(QStringLiteral("CISLO")).setString(u222.TextPole(QStringLiteral("CISLO")));
            z.ParamByName(QStringLiteral("NAZEV")).setString(u222.TextPole(QStringLiteral("NAZEV")));
            z.ParamByName(QStringLiteral("POPIS")).setString(u222.TextPole(QStringLiteral("POPIS")));
            z.ParamByName(QStringLiteral("PCENA")).setCurrency(kcbd);
            z.ParamByName(QStringLiteral("PCENAD")).setCurrency(kcbd + u222.CastkaPole(QStringLiteral("KCDPH")));
            z.ParamByName(QStringLiteral("TYPD")).setString(QString::number(tridy.value(u222.TextPole(QStringLiteral("TYPDPH")).trimmed(), 0)));
            z.ParamByName(QStringLiteral("DOKLAD")).setInt64(faktura);
            z.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
            z.ParamByName(QStringLiteral("DATUM")).setDate(h.t.FieldByName(QStringLiteral("DATVYST")).AsDate());
            t.Proved(z);
        }
    }
}

void zapisHistorii(TTransakceKnihy& t, int64_t faktura, const QString& text, int cu)
{
    db::Query q(t.rok, QStringLiteral("INSERT INTO H072 (FAKTURA,TEXT,CU)\n  VALUES (:FAKTURA,:TEXT,:CU)"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ParamByName(QStringLiteral("TEXT")).setString(text);
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    t.Proved(q);
}

// The supplier's account joins its accounts when it has no row with it yet,
// in each year's database by that database's own rows.
void zapisUcet(db::Transaction& tr, const Hlava& h)
{
    const int cislo = int(h.cislo("CISLO"));
    const QString ucet = h.text("CISLOUCTU");
    if (cislo <= 0 || ucet.isEmpty()) return;
    db::Query c(tr, QStringLiteral("select count(*) as Pocet from H032\n where (CISLO = :CISLO) and (CISLOUCTU = :CISLOUCTU)"));
    c.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
    c.ParamByName(QStringLiteral("CISLOUCTU")).setString(ucet);
    c.ExecQuery();
    const bool ma = c.field(0).AsInteger() > 0;
    c.Close();
    if (ma) return;
    db::Query m(tr, QStringLiteral("select max(Radek) as MaxRadek from H032 where CISLO = :CISLO"));
    m.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
    m.ExecQuery();
    const int radek = m.field(0).AsInteger() + 1;
    m.Close();
    db::Query q(tr, QStringLiteral("insert into H032 (CISLO,RADEK,CISLOUCTU,SMER,SIDLOBANKY)\n"
                                   "  values (:CISLO,:RADEK,:CISLOUCTU,:SMER,"
                                   "(select substring(Nazev from 1 for 30) from HS01 where Kod = :SMER))"));
    q.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
    q.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    q.ParamByName(QStringLiteral("CISLOUCTU")).setString(ucet);
    q.ParamByName(QStringLiteral("SMER")).setString(h.text("SMER"));
    q.ExecQuery();
}

// A payer's VAT document with VAT needs its VAT date; with one, an empty
// period (null or 0) is that date's: a period 0 keeps the invoice out of
// every VAT return and control statement without anyone noticing.
void obdobiDPH(const Hlava& h, bool platce)
{
    if (!platce) return;
    const QDate datDPH = h.t.FieldByName(QStringLiteral("DATDPH")).AsDate();
    if (!datDPH.isValid()) {
        bool sDani = false;
        for (const char* c : {"KCDPH1", "KCDPH2", "KCDPH3"})
            if (!h.castka(c).isZero()) sDani = true;
        if (sDani) throw TOdmitnutiUkonu(textBezDataDPH, false);
        return;
    }
    if (h.prazdne("OBDOBIDPH") || h.cislo("OBDOBIDPH") == 0) h.nastav("OBDOBIDPH", VratObdobiDPH(datDPH));
    if (h.prazdne("OBDOBIKH") || h.cislo("OBDOBIKH") == 0) h.nastav("OBDOBIKH", VratObdobiKH(datDPH));
}

} // namespace

QString TextHistorie(const StavZapisu& s)
{
    if (s.nova && !s.historie.isEmpty()) return s.historie;
    if (!s.nova) return QStringLiteral("Oprava faktury ") + s.soubor;
    return QStringLiteral("Zápis ") + (s.zapisPS ? QStringLiteral("poč.stavu ") : QString()) + QStringLiteral("faktury ") + s.soubor;
}

VysledekZapisu ZapisFakturu(TTransakceKnihy& t, MemTable& u221, MemTable& u222, MemTable* h047, MemTable* h046,
                            const TridySazeb& tridy, const StavZapisu& s, const ParametryZapisu& p)
{
    if (u222.isActive() && u222.state() != MemTable::State::Browse) u222.Post();
    if (u221.state() == MemTable::State::Browse) u221.Edit();
    const Hlava h{u221};
    if (!s.hlavaZRadku) kontrolaSouctu(h, u222, tridy);
    obdobiDPH(h, p.platceDPH);
    if (s.nova) {
        if (s.zapisPS) {
            h.nastavText("ZAUCT", QStringLiteral("A"));
            if (bezUctu(h.text("UCETUC"))) h.nastavText("UCETUC", QStringLiteral("321000"));
        } else {
            int kniha = int(h.cislo("KNIHA"));
            if (kniha <= 0 && h.prazdne("KNIHA")) kniha = p.kniha;
            h.nastav("FAKTURA", QVariant::fromValue<qlonglong>(noveCislo(t.rok, kniha)));
            if (bezUctu(h.text("UCETUC"))) h.nastavText("UCETUC", QStringLiteral("000000"));
            h.nastavText("ZAUCT", QStringLiteral("N"));
        }
        h.nastavText("DRUH", QStringLiteral("B"));
        h.nastavText("HLASENIDPH", QStringLiteral("N"));
        h.nastavText("HLASITFU", QStringLiteral("N"));
        if (h.cislo("FAKTURA") == 0) throw TOdmitnutiUkonu(textCisloNula);
    }
    for (const char* c : {"KODOZ", "OBDOBIDPH", "OBDOBIKH"})
        if (h.prazdne(c)) h.nastav(c, 0);
    if (h.prazdne("KURZ") || h.castka("KURZ").isZero()) h.nastavCastku("KURZ", Currency::fromInt(1));
    if (h.prazdne("KOEFKURZU")) h.nastavCastku("KOEFKURZU", Currency::fromInt(1));
    if (h.prazdne("KCCELC")) h.nastavCastku("KCCELC", h.castka("FAKTCELK"));
    // The job-order cost of the amount outside VAT is the CZK amount outside
    // VAT of the invoice; stored beside it, the cost rows and later readers
    // take it from the head.
    if (u221.hasField(QStringLiteral("KCND1"))) h.nastavCastku("KCND1", h.castka("KCND"));
    for (const char* c : {"KCZAPL", "CMZAPL", "KCPP", "KRCM"})
        if (h.prazdne(c)) h.nastavCastku(c, Currency());
    const QDate datDPH = u221.FieldByName(QStringLiteral("DATDPH")).AsDate();
    h.nastavCastku("DPH1", Currency::fromDouble(VratSazbuDPH2(datDPH)));
    h.nastavCastku("DPH2", Currency::fromDouble(VratSazbuDPH1(datDPH)));
    h.nastavCastku("DPH3", Currency::fromDouble(VratSazbuDPH3(datDPH)));
    h.nastav("CU", p.cu);
    h.nastavText("BP", QStringLiteral("N"));
    const int64_t faktura = h.cislo("FAKTURA");
    // The head's cost centre, analytics and job order are those of the first line.
    if (u222.RecordCount() > 0) {
        u222.First();
        for (const char* c : {"STRED", "ANAL", "ZAKAZKA"}) h.nastav(c, u222.FieldByName(QLatin1String(c)).AsVariant());
    }
    if (s.zapisAdr) novyDodavatel(t, h, p.cu);
    zapisSplatky(t, h, h047, faktura);
    zapisSchvalovatele(t, h046, faktura);
    zapisHlavu(t, h, faktura, s);
    zakazkaHlavy(t, h, u222, faktura, p);
    zapisRadky(t, u222, h, faktura, tridy, p);
    zapisHistorii(t, faktura, TextHistorie(s), p.cu);
    if (s.zapisUcet || s.zapisAdr) {
        zapisUcet(t.rok, h);
        if (t.dalsiRok) zapisUcet(*t.dalsiRok, h);
    }
    u221.Post();
    return {faktura};
}

} // namespace fp
