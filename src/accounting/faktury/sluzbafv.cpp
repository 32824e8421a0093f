#include "accounting/faktury/sluzbafv.h"
#include <limits>
#include <optional>
#include "books/provadecukonu.h"
#include "documents/bufferdokladu.h"
#include "documents/doklad.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

namespace fv {

namespace {

const QString kCzk = QStringLiteral("((UPPER(MENA collate PXW_CSY) in ('KC','KČ','CZK')) or (MENA=''))");

Currency pole(const MemTable& t, const char* p)
{
    const MemField f = t.FieldByName(QLatin1String(p));
    return f.isNull() ? Currency() : f.AsCurrency();
}

void nastav(MemTable& t, const char* p, const QVariant& v) { t.FieldByName(QLatin1String(p)).setValue(v); }
void nastav(MemTable& t, const char* p, Currency c) { t.FieldByName(QLatin1String(p)).setAsCurrency(c); }

} // namespace

QString PodminkaSeznamu(int podleUhrady, int podleMeny)
{
    QString mena;
    if (podleMeny == 1) mena = kCzk;
    else if (podleMeny == 2) mena = QStringLiteral("(not ") + kCzk + QLatin1Char(')');
    QString uhrada;
    if (podleUhrady == 1) uhrada = QStringLiteral("(KCZAPL <> (KCCELC+KRCM))");
    else if (podleUhrady == 2) uhrada = QStringLiteral("((KCZAPL <> (KCCELC+KRCM)) AND (DATSPLAT < CURRENT_DATE))");
    if (!uhrada.isEmpty() && !mena.isEmpty()) return QLatin1Char('(') + uhrada + QStringLiteral(" and ") + mena + QLatin1Char(')');
    return uhrada.isEmpty() ? mena : uhrada;
}

CastkyFaktury CastkyRadku(Currency kcCelc, Currency kcZapl, Currency kurz, Currency faktCelk, Currency cmZapl)
{
    CastkyFaktury c;
    c.kc = kcCelc;
    c.prikKc = kcCelc - kcZapl;
    if (kurz != Currency::fromInt(1)) {
        c.cm = faktCelk;
        c.prikCm = faktCelk - cmZapl;
    }
    return c;
}

void SoucetOznacenych::Pridej(const CastkyFaktury& c, bool oznaceni)
{
    if (oznaceni) {
        celkKC += c.kc;
        prikKC += c.prikKc;
        celkCM += c.cm;
        prikCM += c.prikCm;
    } else {
        celkKC -= c.kc;
        prikKC -= c.prikKc;
        celkCM -= c.cm;
        prikCM -= c.prikCm;
    }
}

QString Castka(Currency c, int sirka)
{
    return format::formatN(c, sirka);
}

int64_t PosledniCisloFaktury(db::Database& d, int kniha)
{
    return PosledniCisloKnihy(d, QStringLiteral("FV"), QStringLiteral("H023"), kniha);
}

int64_t PosledniCisloKnihy(db::Database& d, const QString& typ, const QString& tabulka, int kniha)
{
    if (kniha == 0) kniha = 1;
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t);
    const int64_t dalsi = DalsiCislo(typ, kniha, false, q);
    // A series unknown or past its end: the book's highest invoice.
    const int64_t horni = dalsi > 0 ? dalsi : std::numeric_limits<int64_t>::max();
    // Read downward from the series' number by the descending index of the table.
    db::Query m(t, QStringLiteral("select max(Faktura) as Faktura"
                                  "  from ") + tabulka + QStringLiteral(
                                  " where Kniha = :Kniha"
                                  "   and Faktura <= :CisFa"));
    m.ParamByName(QStringLiteral("Kniha")).setInteger(kniha);
    m.ParamByName(QStringLiteral("CisFa")).setInt64(horni);
    m.ExecQuery();
    const int64_t cislo =
        m.Eof() || m.FieldByName(QStringLiteral("Faktura")).isNull() ? 0 : m.FieldByName(QStringLiteral("Faktura")).AsInt64();
    m.Close();
    t.commit();
    return cislo;
}

namespace {

// The series' next number, its maximum and whether an invoice holds that
// number, in one statement; null numbers when the series is unknown.
const QString kDalsiCisloAPouziti = QStringLiteral(
    "select X.CISLO, X.MAXCISLO, (select count(*) from H023 where FAKTURA = X.CISLO) as POCET from"
    " (select coalesce((select max(CISDOK) from H016 where TYP = 'FV' and KOD = :KOD) + 1, R.AKTCISLO) as CISLO,"
    " R.MAXCISLO from RDB$DATABASE left join H015 R on R.TYPKNIHY = 'FV' and R.KOD = :KOD) X");

}   // namespace

int64_t PouziteDalsiCislo(db::Database& d, int kniha)
{
    // Asked at every new entry: the attachment's kept read sees what is
    // committed as one started for it would, without starting one.
    db::Transaction& t = d.keptReads();
    {
        // The usual answer (a number in the series' range that no invoice
        // holds) in one read; anything else is looked at step by step below,
        // with the series' warning where it is past its range.
        db::Query r(t, kDalsiCisloAPouziti);
        r.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
        r.ExecQuery();
        const bool volne = !r.Eof() && !r.field(0).isNull() && !r.field(1).isNull() && r.field(0).AsInt64() > 0
                           && r.field(0).AsInt64() <= r.field(1).AsInt64() && r.field(2).AsInt64() == 0;
        r.Close();
        if (volne) return 0;
    }
    db::Query q(t);
    const int64_t cislo = DalsiCislo(QStringLiteral("FV"), kniha, false, q);
    db::Query p(t, QStringLiteral("select count(*) as Pocet from H023"
                                  " where Faktura = :Faktura"));
    p.ParamByName(QStringLiteral("Faktura")).setInt64(cislo);
    p.ExecQuery();
    const bool pouzito = cislo > 0 && p.FieldByName(QStringLiteral("Pocet")).AsInteger() > 0;
    p.Close();
    if (!pouzito) return 0;
    // Another workstation may have written that very number between the two
    // reads: the series has moved on then, and nothing is wrong with it.
    db::Query znovu(t);
    return DalsiCislo(QStringLiteral("FV"), kniha, false, znovu) == cislo ? cislo : 0;
}

const char* const kPostovniAdresa[6] = {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"};

std::optional<QStringList> PostovniAdresaFirmy(db::Database& d, const QString& nazev)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("SELECT * FROM H031 WHERE NAZEV = :NAZEV"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    q.ExecQuery();
    std::optional<QStringList> adresa;
    if (!q.Eof()) {
        adresa.emplace();
        for (const char* p : kPostovniAdresa) adresa->append(q.FieldByName(QLatin1String(p)).AsString().trimmed());
    }
    q.Close();
    t.rollback();
    return adresa;
}

SazbaPP SazbaDanDokladuPP(const MemTable& u223)
{
    struct Pasmo { const char* dph; const char* sazba; const char* typ; };
    static const Pasmo pasma[] = {{"KCDPH2", "DPH2", "210"}, {"KCDPH1", "DPH1", "215"}, {"KCDPH3", "DPH3", "218"}};
    const Pasmo* nej = nullptr;
    Currency nejDph;
    for (const Pasmo& p : pasma) {
        const Currency d = pole(u223, p.dph);
        const Currency a = d < Currency() ? -d : d;
        if (a > nejDph && pole(u223, p.sazba) > Currency()) {
            nej = &p;
            nejDph = a;
        }
    }
    if (nej) return {pole(u223, nej->sazba), QString::fromLatin1(nej->typ)};
    Currency zakladni = pole(u223, "DPH2");
    if (zakladni <= Currency()) {
        const MemField z = u223.FieldByName(QStringLiteral("DATZAPL"));
        zakladni = Currency::fromDouble(VratSazbuDPH1(z.isNull() ? programtime::today() : z.AsDate()));
    }
    return {zakladni, QStringLiteral("210")};
}

void RadkyDanDokladuPP(const MemTable& u223, MemTable& u224, const SazbaPP& s)
{
    const Currency celkem = pole(u223, "FAKTCELK");
    // The paid amount includes VAT: split as every document splits it, so the
    // base and VAT of the tax document add up to what was paid.
    const Currency bezDph = doklad::RozdelCastkuSDani(celkem, s.sazba).zaklad;
    const MemField zapl = u223.FieldByName(QStringLiteral("DATZAPL"));
    const QString datum = zapl.isNull() ? QString() : format::dateToStr(zapl.AsDate());
    const QString cislo = u223.FieldByName(QStringLiteral("FAKTURA")).AsString();

    u224.Append();
    nastav(u224, "RADEK", 1);
    nastav(u224, "DRUH", QStringLiteral("0"));
    nastav(u224, "POPIS", QStringLiteral("Daň.doklad k přij.platbě ZF č.") + cislo);
    nastav(u224, "TYPDPH", s.typDPH);
    nastav(u224, "SAZBADPH", s.sazba);
    nastav(u224, "MNOZ", Currency::fromInt(1));
    nastav(u224, "MJ", QStringLiteral("Kč"));
    nastav(u224, "PCENAD", celkem);
    nastav(u224, "PCENA", bezDph);
    nastav(u224, "KCBD", bezDph);
    nastav(u224, "PCENAP", bezDph);
    nastav(u224, "PCENAPD", celkem);
    nastav(u224, "UCET", QStringLiteral("000000"));
    u224.Post();

    u224.Append();
    nastav(u224, "RADEK", 2);
    nastav(u224, "DRUH", QStringLiteral("0"));
    nastav(u224, "POPIS", QStringLiteral("Uhrazena záloha dne ") + datum);
    nastav(u224, "TYPDPH", QStringLiteral("009"));
    nastav(u224, "SAZBADPH", Currency());
    nastav(u224, "MNOZ", Currency::fromInt(-1));
    nastav(u224, "MJ", QStringLiteral("Kč"));
    nastav(u224, "PCENAD", celkem);
    nastav(u224, "PCENA", celkem);
    nastav(u224, "KCBD", -celkem);
    nastav(u224, "PCENAP", celkem);
    nastav(u224, "PCENAPD", celkem);
    nastav(u224, "UCET", QStringLiteral("000000"));
    nastav(u224, "TISKPARAM", QStringLiteral("000Z000000"));
    u224.Post();
}

namespace {

// The VAT of a line read from the database (the line table keeps no VAT of a
// line): what the document model completes a line with, its stored base kept.
void dphUlozenehoRadku(MemTable& u224)
{
    if (!u224.hasField(QStringLiteral("KCDPH"))) return;
    doklad::RadekDokladu r = doklad::RadekZBufferu(u224);
    r.kcdph = Currency();
    doklad::NastaveniDokladu n;
    n.zapisCelk = true;
    QString zprava;
    if (doklad::DoplnRadek(r, n, zprava) == doklad::Dokonceni::Hotovo) nastav(u224, "KCDPH", r.kcdph);
}

} // namespace

VysledekNacteni NactiFakturu(db::Transaction& t, int64_t faktura, Nacteni jak, MemTable& u223, MemTable& u224)
{
    VysledekNacteni v;
    if (!u223.isActive()) u223.Open();
    if (!u224.isActive()) u224.Open();
    u223.EmptyTable();
    u224.EmptyTable();
    // The cost centres' list is not in every firm database: without it the
    // head is loaded without the centre's name.
    const bool strediska = db::tableExists(t, QStringLiteral("HC51"));
    db::Query h(t, QStringLiteral("select A.*, B.Nazev as NazevFUhr, C.CisloUctu as CisloUctu, C.Smer as Smer,")
                       + (strediska ? QStringLiteral("D.Nazev as NazevStred, ") : QStringLiteral("cast(null as varchar(30)) as NazevStred, "))
                       + QStringLiteral("E.Nazev as NazevOZ "
                                        "from H023 A left join HC07 B on B.FormaUhr = A.FormaUhr "
                                        "left join HC03 C on C.Kod = A.KU1 ")
                       + (strediska ? QStringLiteral("left join HC51 D on D.Stred = A.Stred ") : QString())
                       + QStringLiteral("left join SC08 E on E.Kod = A.KodOZ"
                                        " where FAKTURA = :FAKTURA"));
    h.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    h.ExecQuery();
    if (h.Eof()) return v;
    v.nalezena = true;
    u223.Append();
    KopirujZDotazu(u223, h);
    if (jak == Nacteni::OpravnyDD) {
        // A corrective document goes into the control statement's section of
        // its original: an original in A.4 (a Czech partner and a total over
        // 10 000 Kč, or marked for A.4) takes its correction into A.4 however
        // small the correction is.
        const Currency kurz = pole(u223, "KURZ"), jedn = pole(u223, "KOEFKURZU");
        const Currency nd = kurz == Currency::fromInt(1) || jedn.isZero() ? pole(u223, "KCND")
                                                                           : pole(u223, "KCND") * kurz / jedn;
        const Currency celkem = pole(u223, "KCCELC") - nd;
        const bool ceskeDIC = u223.FieldByName(QStringLiteral("DIC")).AsString().trimmed().startsWith(QLatin1String("CZ"));
        const Currency mez = Currency::fromInt(10000);
        if (u223.FieldByName(QStringLiteral("KHRADEK")).AsInteger() == 1 || (ceskeDIC && (celkem > mez || celkem < -mez)))
            nastav(u223, "KHRADEK", 1);
    }
    u223.Post();
    h.Close();

    if (jak == Nacteni::DanDokladPP) {
        v.sazbaPP = SazbaDanDokladuPP(u223);
        RadkyDanDokladuPP(u223, u224, v.sazbaPP);
        return v;
    }
    // Every stored line, the rounding line too: the head's bands are the sums
    // of all of them, and a correction writes them back as they are.
    db::Query r(t, QStringLiteral("SELECT * FROM H024"
                                  " WHERE FAKTURA = :FAKTURA"
                                  " ORDER BY RADEK"));
    r.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    for (r.ExecQuery(); !r.Eof(); r.Next()) {
        u224.Append();
        KopirujZDotazu(u224, r);
        nastav(u224, "DCENA", pole(u224, "PCENAP"));
        nastav(u224, "MPCENA", pole(u224, "PCENAP"));
        nastav(u224, "MPCENAD", pole(u224, "PCENAPD"));
        if (jak == Nacteni::OpravnyDD) {
            nastav(u224, "MNOZ", -pole(u224, "MNOZ"));
            nastav(u224, "KCBD", -pole(u224, "KCBD"));
        }
        if (u224.FieldByName(QStringLiteral("DRUH")).AsString() == QLatin1String("A")) nastav(u224, "DRUH", QStringLiteral("B"));
        const QString typ = u224.FieldByName(QStringLiteral("TYPDPH")).AsString();
        if (typ == QLatin1String("420") || typ == QLatin1String("425") || typ == QLatin1String("790")) v.prenesenaDan = true;
        dphUlozenehoRadku(u224);
        u224.Post();
    }
    return v;
}

Currency ZbyvaKc(const MemTable& u223)
{
    if (u223.IsEmpty()) return {};
    return pole(u223, "KCCELC") + pole(u223, "KRCM") - pole(u223, "KCZAPL");
}

Currency ZbyvaCm(const MemTable& u223)
{
    if (u223.IsEmpty() || pole(u223, "KURZ") == Currency::fromInt(1)) return {};
    return pole(u223, "FAKTCELK") - pole(u223, "CMZAPL");
}

QString DotazOdesilani()
{
    return QStringLiteral("select A.*, F.DatVyst, U.Uzivatel,"
                          " case A.Stav when 1 then 'připraveno' when 2 then 'odesláno' when 3 then 'zrušeno' else '-' end as StavText"
                          " from H083 A left join H023 F on F.Faktura = A.Faktura"
                          " left join H011 U on U.CU = A.CU"
                          " where A.DatZapis >= :DatZapis"
                          " order by A.DatZapis desc");
}

void NactiOdesilani(db::Database& d, const QDate& od, MemTable& cil)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, DotazOdesilani());
    q.ParamByName(QStringLiteral("DatZapis")).setDate(od);
    q.ExecQuery();
    NaplnZDotazu(cil, q);
    q.Close();
    t.commit();
}

QDate OdDneOdesilani(int zaObdobi, const QDate& dnes)
{
    static const int dnu[] = {0, 7, 31, 365};
    return dnes.addDays(-dnu[qBound(0, zaObdobi, 3)]);
}

VysledekNacteni NactiFakturu(db::Database& d, int64_t faktura, Nacteni jak, MemTable& u223, MemTable& u224)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    const VysledekNacteni v = NactiFakturu(t, faktura, jak, u223, u224);
    t.commit();
    return v;
}

std::vector<TStavRadku> StavFaktury(db::Transaction& t, int64_t faktura)
{
    std::vector<TStavRadku> stav;
    for (const char* tabulka : {"H023", "H024"})
        stav.push_back(PrectiStavRadku(t, QLatin1String(tabulka), {QStringLiteral("FAKTURA")}, {qlonglong(faktura)},
                                       QString::number(faktura), QStringLiteral("H023")));
    return stav;
}

} // namespace fv
