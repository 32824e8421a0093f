#include "payroll/podani/pvpoj.h"
#include <QDir>
#include <QFileInfo>
#include "payroll/vypocet/zaokrouhleni.h"
#include "shared/records/parametry.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace pvpoj {

namespace {

// The wage records a summary counts: a '708' record without a base and every
// '191' record stay out of every figure. A record without the rescue-services
// flag is an ordinary one, as the payment order counts it: its base belongs
// to the ordinary bases, never to neither.
const char* const podminkaZapoctenych =
    " where A.Obdobi = :Obd1\n"
    "   and not (coalesce(A.DrPracPom, '') = '708' and coalesce(A.ZPS, 0) = 0)\n"
    "   and coalesce(A.DrPracPom, '') <> '191'\n";

}   // namespace

Currency SazbaZamestnavatele(int obdobi)
{
    return obdobi < 201907 ? Currency::fromInt(25) : Currency::fromRaw(248000);
}

Currency PriplatekZachranaru(int obdobi)
{
    if (obdobi >= 202601) return Currency::fromInt(5);
    if (obdobi >= 202501) return Currency::fromInt(4);
    if (obdobi >= 202401) return Currency::fromInt(3);
    if (obdobi >= 202301) return Currency::fromInt(2);
    return {};
}

bool MesicOdpustku(int obdobi) { return obdobi >= 202006 && obdobi <= 202008; }

Odvody SpocitejOdvody(const Soucty& s, int obdobi, const QString& typ)
{
    Odvody o;
    o.zakladFirmy = s.ZPS - s.SlevaSpAc;
    o.sazbaFirmy = SazbaZamestnavatele(obdobi);
    // the law rounds premiums up: any fraction of a crown makes the next crown
    o.pojistneFirmy = mzdy::NahoruProcento(o.zakladFirmy, o.sazbaFirmy);
    o.pojistneCelkem = s.PojSoc_A + s.PojSoc_B + o.pojistneFirmy;
    const bool sNahradami = typ.trimmed() == QLatin1String("2");
    o.nahrady = sNahradami ? s.NahrNemKc : Currency();
    o.polovinaNahrad = sNahradami ? mzdy::NahoruPodil(s.NahrNemKc, 1, 2) : Currency();
    o.rozdil = o.pojistneCelkem - o.polovinaNahrad;
    o.pojistneSleva = mzdy::NahoruProcento(s.ZPS_SlevaSP, Currency::fromInt(5));
    if (obdobi >= 202301) {
        o.pojistneBezni = mzdy::NahoruProcento(s.ZPS_B3N, o.sazbaFirmy);
        o.pojistneZachranari = mzdy::NahoruProcento(s.ZPS_B3A, o.sazbaFirmy + PriplatekZachranaru(obdobi));
    }
    o.pojistneUhrada = o.pojistneCelkem - s.Izol - o.pojistneSleva;
    return o;
}

Soucty NactiSoucty(db::Transaction& t, int obdobi)
{
    db::Query q(t, QStringLiteral(
        "select coalesce(sum(A.ZPS), 0) as ZPS,\n"
        "  coalesce(sum(case when coalesce(A.DuchSpor, 0) <> 1 then A.ZPS else 0 end), 0) as ZPS_A,\n"
        "  coalesce(sum(case when A.DuchSpor = 1 then A.ZPS else 0 end), 0) as ZPS_B,\n"
        "  coalesce(sum(case when coalesce(A.DuchSpor, 0) <> 1 then A.PojSoc else 0 end), 0) as PojSoc_A,\n"
        "  coalesce(sum(case when A.DuchSpor = 1 then A.PojSoc else 0 end), 0) as PojSoc_B,\n"
        "  coalesce(sum(A.SlevaSpAc), 0) as SlevaSpAc, coalesce(sum(A.NahrNemKc), 0) as NahrNemKc,\n"
        "  coalesce(sum(A.Izol), 0) as Izol,\n"
        "  count(case when coalesce(A.Izol, 0) <> 0 then 1 end) as PIzol,\n"
        "  coalesce(sum(case when coalesce(A.HZS, 'N') <> 'A' then A.ZPS else 0 end), 0) as ZPS_B3N,\n"
        "  coalesce(sum(case when A.HZS = 'A' then A.ZPS else 0 end), 0) as ZPS_B3A,\n"
        "  coalesce(sum(case when A.SlevaSP = 'A' then A.ZPS else 0 end), 0) as ZPS_SlevaSP,\n"
        "  count(case when A.SlevaSP = 'A' then 1 end) as ZPS_SlevaSPPocZam\n"
        "  from M030 A\n") + QLatin1String(podminkaZapoctenych));
    q.ParamByName(QStringLiteral("Obd1")).setInteger(obdobi);
    q.ExecQuery();
    Soucty s;
    auto c = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); };
    s.ZPS = c("ZPS");
    s.ZPS_A = c("ZPS_A");
    s.ZPS_B = c("ZPS_B");
    s.PojSoc_A = c("POJSOC_A");
    s.PojSoc_B = c("POJSOC_B");
    s.SlevaSpAc = c("SLEVASPAC");
    s.NahrNemKc = c("NAHRNEMKC");
    s.Izol = c("IZOL");
    s.ZPS_B3N = c("ZPS_B3N");
    s.ZPS_B3A = c("ZPS_B3A");
    s.ZPS_SlevaSP = c("ZPS_SLEVASP");
    s.PIzol = q.FieldByName(QStringLiteral("PIZOL")).AsInteger();
    s.ZPS_SlevaSPPocZam = q.FieldByName(QStringLiteral("ZPS_SLEVASPPOCZAM")).AsInteger();
    return s;
}

std::vector<ZamestnanecSleva> NactiSlevy(db::Transaction& t, int obdobi)
{
    db::Query q(t, QStringLiteral("select A.Prijmeni, A.Jmeno, A.ZPS, A.Uvazek, A.SlevaSPDuvod, B.RodCis\n"
                                  "  from M030 A left join M020 B on B.CPracov = A.CPracov\n")
                       + QLatin1String(podminkaZapoctenych)
                       + QStringLiteral("   and A.SlevaSP = 'A'\n order by A.Prijmeni, A.Jmeno, A.CPracov"));
    q.ParamByName(QStringLiteral("Obd1")).setInteger(obdobi);
    q.ExecQuery();
    std::vector<ZamestnanecSleva> v;
    for (; !q.Eof(); q.Next())
        v.push_back({q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed(),
                     q.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed(),
                     q.FieldByName(QStringLiteral("RODCIS")).AsString().trimmed(),
                     q.FieldByName(QStringLiteral("SLEVASPDUVOD")).AsString().trimmed(),
                     q.FieldByName(QStringLiteral("ZPS")).AsCurrency(), q.FieldByName(QStringLiteral("UVAZEK")).AsCurrency()});
    return v;
}

void NactiPracovniky(db::Transaction& t, int obdobi, bool podleJmena, const SazbyMesice& sazby, MemTable& radky)
{
    const QString typ = sazby.typ.trimmed();
    db::Query q(t, QStringLiteral(
        "select A.Obdobi, A.CPracov, A.Prijmeni, A.Jmeno, A.Titul, A.ZdravPoj, A.DrPracPom, A.ZPZ, A.KorZP,\n"
        "  A.PojZdrPrac, A.PojZdrFirma, A.ZPS, A.SlevaSpAc, A.KorSP, A.PojSoc, A.PojSocFirma, A.DuchSpor,\n"
        "  A.NahrNemKc, A.Izol, A.HZS, A.SlevaSP, A.SlevaSPDuvod, A.Uvazek, B.NAZEV, C.RodCis, C.DatUkon,\n"
        "  cast(:SZ1 as numeric(15,2)) as SZ1, cast(:HZSSAZBA as numeric(15,2)) as HZSSAZBA,\n"
        "  cast(:SZ2 as numeric(15,2)) as SZ2, cast(:SZD2 as numeric(15,2)) as SZD2, cast(:TYP as integer) as TYP,\n"
        "  case when :TYP2 = 2 then A.NahrNemKc else 0 end as NahrNem,\n"
        "  case when coalesce(A.DuchSpor, 0) <> 1 then A.ZPS else 0 end as ZPS_A,\n"
        "  case when A.DuchSpor = 1 then A.ZPS else 0 end as ZPS_B,\n"
        "  case when coalesce(A.DuchSpor, 0) <> 1 then A.PojSoc else 0 end as PojSoc_A,\n"
        "  case when A.DuchSpor = 1 then A.PojSoc else 0 end as PojSoc_B,\n"
        "  case when coalesce(A.HZS, 'N') <> 'A' then A.ZPS else 0 end as ZPS_HZSn,\n"
        "  case when A.HZS = 'A' then A.ZPS else 0 end as ZPS_HZSa,\n"
        "  case when A.SlevaSP = 'A' then 1 else 0 end as SlevaPoc,\n"
        "  case when A.SlevaSP = 'A' then A.ZPS else 0 end as ZPS_Sleva,\n"
        "  case when C.DatUkon is not null and extract(year from C.DatUkon) * 100 + extract(month from C.DatUkon) < :Obd2\n"
        "       then 1 else 0 end as Ukonceno,\n"
        "  case when C.DatUkon is not null and extract(year from C.DatUkon) * 100 + extract(month from C.DatUkon) < :Obd3\n"
        "       then 0 else 1 end as NeUkonceno\n"
        "  from M030 A left join MC03 B on B.ZDRAVPOJ = A.ZDRAVPOJ\n"
        "  left join M020 C on C.CPracov = A.CPracov\n")
                       + QLatin1String(podminkaZapoctenych)
                       + (podleJmena ? QStringLiteral(" order by A.Prijmeni, A.Jmeno, A.CPracov") : QStringLiteral(" order by A.CPracov")));
    bool jeCislo = false;
    const int typCislo = typ.toInt(&jeCislo);
    q.ParamByName(QStringLiteral("Obd1")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("Obd2")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("Obd3")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("SZ1")).setCurrency(sazby.sazbaZamestnance);
    q.ParamByName(QStringLiteral("HZSSAZBA")).setCurrency(PriplatekZachranaru(obdobi));
    q.ParamByName(QStringLiteral("SZ2")).setCurrency(SazbaZamestnavatele(obdobi));
    q.ParamByName(QStringLiteral("SZD2")).setCurrency(sazby.sazbaDuchodovaFirmy);
    q.ParamByName(QStringLiteral("TYP")).setInteger(jeCislo ? typCislo : 0);
    q.ParamByName(QStringLiteral("TYP2")).setInteger(jeCislo ? typCislo : 0);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    radky.First();
}

QString UcetTisku(db::Transaction& t, int kod)
{
    db::Query q(t, QStringLiteral("select CisloUctu, Smer from HC03 where Kod = :Kod"));
    q.ParamByName(QStringLiteral("Kod")).setInteger(kod);
    q.ExecQuery();
    if (q.Eof()) return {};
    return q.FieldByName(QStringLiteral("CISLOUCTU")).AsString().trimmed() + QLatin1Char('/')
           + q.FieldByName(QStringLiteral("SMER")).AsString().trimmed();
}

QString PopisUctu(db::Transaction& t, int kod)
{
    db::Query q(t, QStringLiteral("select CisloUctu, Smer, NazevUctu, SidloBanky from HC03 where Kod = :Kod"));
    q.ParamByName(QStringLiteral("Kod")).setInteger(kod);
    q.ExecQuery();
    if (q.Eof()) return {};
    auto f = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); };
    return f("CISLOUCTU") + QLatin1Char('/') + f("SMER") + QStringLiteral(" - ") + f("NAZEVUCTU") + QStringLiteral(" - ")
           + f("SIDLOBANKY");
}

std::pair<QString, QString> JmenoAPrijmeni(const QString& poverenyPracovnik)
{
    const QString p = poverenyPracovnik.trimmed();
    const qsizetype mezera = p.indexOf(QLatin1Char(' '));
    if (mezera < 0) return {QString(), p.left(30)};
    return {p.left(mezera), p.mid(mezera + 1).trimmed().left(30)};
}

std::optional<podani::XmlZapisovac> Dokument(int obdobi, const Soucty& s, const Odvody& o,
                                             const std::vector<ZamestnanecSleva>& slevy, const Zamestnavatel& z)
{
    const auto r = podani::RozvrzeniProObdobi(QStringLiteral("PVPOJ"), obdobi);
    if (!r) return std::nullopt;
    podani::XmlZapisovac x(*r);
    const int rok = obdobi / 100, mesic = obdobi % 100;
    const auto [jmeno, prijmeni] = JmenoAPrijmeni(z.poverenyPracovnik);
    const QString telefon = z.telefonU.trimmed().isEmpty() ? z.telefon1.trimmed() : z.telefonU.trimmed();
    const QString dnes = z.datum.toString(QStringLiteral("yyyy-MM-dd"));
    const QString ns = r->jmennyProstor;

    auto zamestnavatel = [&](bool sazba) {
        x.zacni(QStringLiteral("zamestnavatel"), 2);
        x.text(QStringLiteral("vs"), 4, z.vs);
        x.text(QStringLiteral("IC"), 4, z.ico);
        x.text(QStringLiteral("nazev"), 4, z.nazev);
        x.zacni(QStringLiteral("adresa"), 4);
        x.text(QStringLiteral("ulice"), 7, z.ulice);
        x.text(QStringLiteral("cisloDomu"), 7, z.cisloDomu);
        x.text(QStringLiteral("obec"), 7, z.obec);
        x.text(QStringLiteral("PSC"), 7, z.psc);
        x.text(QStringLiteral("stat"), 7, QStringLiteral("CZ"));
        x.konec(QStringLiteral("adresa"), 4);
        if (sazba) x.text(QStringLiteral("sazba"), 4, z.sazba);
        x.konec(QStringLiteral("zamestnavatel"), 2);
    };
    auto okres = [&] {
        x.zacni(QStringLiteral("okres"), 2);
        x.text(QStringLiteral("kodOSSZ"), 4, z.kodOSSZ);
        x.text(QStringLiteral("nazevOSSZ"), 4, z.nazevOSSZ);
        x.konec(QStringLiteral("okres"), 2);
    };
    auto ucet = [&] {
        x.zacni(QStringLiteral("platebniUdaje"), 2);
        x.text(QStringLiteral("bankaCisloUctu"), 4, z.ucet);
        x.konec(QStringLiteral("platebniUdaje"), 2);
    };

    if (r->rocnik == 2013) {
        // this layout takes the employer's premium on the whole base
        const Currency pojistne = mzdy::NahoruProcento(s.ZPS, o.sazbaFirmy);
        const Currency celkem = s.PojSoc_A + s.PojSoc_B + pojistne;
        x.zacni(QStringLiteral("pvpoj"), 0, {{QStringLiteral("xmlns"), ns}});
        x.zacni(QStringLiteral("prehled"), 0,
                {{QStringLiteral("typPrehledu"), QStringLiteral("N")}, {QStringLiteral("verze"), r->verze},
                 {QStringLiteral("corrIDStorna"), QString()},
                 {QStringLiteral("xsi:schemaLocation"), QStringLiteral("http://schemas.cssz.cz/POJ/PVPOJ2010 PVPOJ_2010_1_0.xsd")},
                 {QStringLiteral("xmlns"), ns},
                 {QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")}});
        okres();
        x.zacni(QStringLiteral("obdobi"), 2);
        x.cislo(QStringLiteral("mesic"), 4, mesic);
        x.cislo(QStringLiteral("rok"), 4, rok);
        x.konec(QStringLiteral("obdobi"), 2);
        zamestnavatel(true);
        x.zacni(QStringLiteral("pojistne"), 2);
        x.castka(QStringLiteral("uhrnVymerovacichZakladuPbezDS"), 4, s.ZPS_A);
        x.castka(QStringLiteral("uhrnPojistnehoPbezDS"), 4, s.PojSoc_A);
        x.castka(QStringLiteral("uhrnVymerovacichZakladuPsDS"), 4, s.ZPS_B);
        x.castka(QStringLiteral("uhrnPojistnehoPsDS"), 4, s.PojSoc_B);
        x.castka(QStringLiteral("uhrnVymerovacichZakladu"), 4, s.ZPS);
        x.castka(QStringLiteral("uhrnPojistneho"), 4, pojistne);
        x.castka(QStringLiteral("pojistneCelkem"), 4, celkem);
        x.konec(QStringLiteral("pojistne"), 2);
        x.zacni(QStringLiteral("nahradyMzdy"), 2);
        x.castka(QStringLiteral("uhrnZuctovanychNahrad"), 4, o.nahrady);
        x.castka(QStringLiteral("polovinaZuctovanychNahrad"), 4, o.polovinaNahrad);
        x.konec(QStringLiteral("nahradyMzdy"), 2);
        x.castka(QStringLiteral("rozdilPojistneNahrady"), 2, celkem - o.polovinaNahrad);
        ucet();
        x.zacni(QStringLiteral("pracovnik"), 2);
        x.text(QStringLiteral("jmeno"), 4, jmeno);
        x.text(QStringLiteral("prijmeni"), 4, prijmeni);
        x.text(QStringLiteral("telefon"), 4, telefon);
        x.text(QStringLiteral("datumVyplneni"), 4, dnes);
        x.konec(QStringLiteral("pracovnik"), 2);
        x.prazdny(QStringLiteral("poznamka"), 2);
        x.konec(QStringLiteral("prehled"), 0);
        x.konec(QStringLiteral("pvpoj"), 0);
        return x;
    }

    x.zacni(QStringLiteral("pvpoj"), 0, {{QStringLiteral("xmlns"), ns}});
    if (r->rocnik >= 2016) {
        x.prazdny(QStringLiteral("VENDOR"), 0,
                  {{QStringLiteral("productName"), z.produkt}, {QStringLiteral("productVersion"), z.verzeProduktu}});
        podani::Atributy sender;
        if (!z.email.trimmed().isEmpty()) sender.push_back({QStringLiteral("EmailNotifikace"), z.email.trimmed()});
        sender.push_back({QStringLiteral("ISDSreport"), QStringLiteral("XML+HTML")});
        x.prazdny(QStringLiteral("SENDER"), 0, sender);
    }
    x.zacni(QStringLiteral("prehled"), 0, {{QStringLiteral("typPrehledu"), QStringLiteral("N")}, {QStringLiteral("verze"), r->verze}});
    okres();
    x.zacni(QStringLiteral("obdobi"), 2);
    x.text(QStringLiteral("mesic"), 4, QStringLiteral("%1").arg(mesic, 2, 10, QLatin1Char('0')));
    x.cislo(QStringLiteral("rok"), 4, rok);
    x.konec(QStringLiteral("obdobi"), 2);
    zamestnavatel(false);
    x.zacni(QStringLiteral("pojistne"), 2);
    if (r->rocnik == 2023) {
        x.castka(QStringLiteral("uhrnVymerovacichZakladuBezni"), 4, s.ZPS_B3N);
        x.castka(QStringLiteral("pojistneZamestnavateleBezni"), 4, o.pojistneBezni);
        x.castka(QStringLiteral("uhrnVymerovacichZakladuZachranari"), 4, s.ZPS_B3A);
        x.castka(QStringLiteral("pojistneZamestnavateleZachranari"), 4, o.pojistneZachranari);
        x.castka(QStringLiteral("pojistneZamestnavateleCelkem"), 4, o.pojistneBezni + o.pojistneZachranari);
        x.castka(QStringLiteral("pojistneZamestnance"), 4, s.PojSoc_A);
        x.castka(QStringLiteral("pojistneCelkem"), 4, o.pojistneCelkem);
    } else if (r->rocnik >= 2016) {
        x.castka(QStringLiteral("uhrnVymerovacichZakladu"), 4, s.ZPS_A);
        x.castka(QStringLiteral("pojistneZamestnance"), 4, s.PojSoc_A);
        x.castka(QStringLiteral("pojistneZamestnavatele"), 4, o.pojistneFirmy);
        x.castka(QStringLiteral("pojistneCelkem"), 4, o.pojistneCelkem);
        if (MesicOdpustku(obdobi)) {
            x.text(QStringLiteral("uplatneniSnizeniVymerovacihoZakladu"), 4, z.antivirusC ? QStringLiteral("A") : QStringLiteral("N"));
            if (z.antivirusC) x.castka(QStringLiteral("snizenyVymerovaciZakladZamestnavatele"), 4, o.zakladFirmy);
        }
    } else {
        x.castka(QStringLiteral("uhrnVymerovacichZakladuPbezDS"), 4, s.ZPS_A);
        x.castka(QStringLiteral("uhrnPojistnehoPbezDS"), 4, s.PojSoc_A);
        x.castka(QStringLiteral("uhrnVymerovacichZakladuPsDS"), 4, s.ZPS_B);
        x.castka(QStringLiteral("uhrnPojistnehoPsDS"), 4, s.PojSoc_B);
        x.castka(QStringLiteral("uhrnVymerovacichZakladu"), 4, o.zakladFirmy);
        x.castka(QStringLiteral("uhrnPojistneho"), 4, o.pojistneFirmy);
        x.castka(QStringLiteral("pojistneCelkem"), 4, o.pojistneCelkem);
    }
    x.konec(QStringLiteral("pojistne"), 2);
    const bool sleva = o.pojistneSleva > Currency();
    if (sleva) {
        x.zacni(QStringLiteral("sleva"), 4);
        x.cislo(QStringLiteral("pocetZamestnancu"), 5, s.ZPS_SlevaSPPocZam);
        x.castka(QStringLiteral("uhrnVymerovacichZakladu"), 5, s.ZPS_SlevaSP);
        x.castka(QStringLiteral("pojistneSleva"), 5, o.pojistneSleva);
        x.konec(QStringLiteral("sleva"), 4);
    }
    if (r->rocnik == 2021) {
        x.zacni(QStringLiteral("odecty"), 4);
        x.cislo(QStringLiteral("pocetZamestnancu"), 5, s.PIzol);
        x.castka(QStringLiteral("uhrnOdecitanychKarantennichPrispevku"), 5, s.Izol);
        x.konec(QStringLiteral("odecty"), 4);
        x.castka(QStringLiteral("pojistneUhrada"), 4, o.pojistneUhrada);
    }
    ucet();
    x.zacni(QStringLiteral("pracovnik"), 2);
    x.text(QStringLiteral("jmeno"), 4, jmeno);
    x.text(QStringLiteral("prijmeni"), 4, prijmeni);
    x.text(QStringLiteral("telefon"), 4, telefon);
    x.text(QStringLiteral("email"), 4, z.email.trimmed());
    x.konec(QStringLiteral("pracovnik"), 2);
    x.text(QStringLiteral("datumVyplneni"), 2, dnes);
    if (sleva) {
        x.zacni(QStringLiteral("slevaZamestnanci"), 0);
        for (const ZamestnanecSleva& zs : slevy) {
            x.zacni(QStringLiteral("zamestnanec"), 4);
            x.text(QStringLiteral("jmeno"), 6, zs.jmeno);
            x.text(QStringLiteral("prijmeni"), 6, zs.prijmeni);
            x.text(QStringLiteral("rodneCislo"), 6, zs.rodneCislo);
            x.castka(QStringLiteral("vymerovaciZaklad"), 6, zs.zaklad);
            x.text(QStringLiteral("duvodSlevy"), 6, zs.duvod);
            x.castka(QStringLiteral("kratsiPracovniDoba"), 6, zs.uvazek);
            x.konec(QStringLiteral("zamestnanec"), 4);
        }
        x.konec(QStringLiteral("slevaZamestnanci"), 0);
    }
    x.text(QStringLiteral("poznamka"), 2, QString());
    x.konec(QStringLiteral("prehled"), 0);
    x.konec(QStringLiteral("pvpoj"), 0);
    return x;
}

QString NavrhSouboru(int obdobi, const QString& vychoziSlozka)
{
    const QString posledni = VratParam(VlastnikInstalace, QLatin1String(ParametrCesty)).trimmed();
    const QString slozka = posledni.isEmpty() ? vychoziSlozka : QFileInfo(posledni).absolutePath();
    return QDir(slozka).filePath(QStringLiteral("PVPOJ_%1.XML").arg(obdobi));
}

Ulozeni UlozProPortal(const podani::XmlZapisovac& dokument, const QString& cesta)
{
    QString chyba;
    if (!dokument.zapis(cesta, &chyba))
        return {false, QString::fromUtf8("Soubor %1 nelze zapsat !\r%2").arg(cesta, chyba)};
    ZapisParam(VlastnikInstalace, QLatin1String(ParametrCesty), cesta);
    QString zprava = QString::fromUtf8("Byl zapsán soubor ") + cesta + QStringLiteral("\r")
                     + QString::fromUtf8("Pokračujte ve zpracování souboru na portále ČSSZ");
    if (!dokument.mimoKodovouStranku().isEmpty())
        zprava += QString::fromUtf8("\rZnaky, které soubor nemůže obsahovat, byly zapsány kódem: ")
                  + dokument.mimoKodovouStranku().join(QStringLiteral(", "));
    return {true, zprava};
}

std::optional<FormularPrehledu> FormularProObdobi(int obdobi)
{
    if (obdobi >= 202301) return std::nullopt;
    if (obdobi / 100 <= 2015) return FormularPrehledu{QStringLiteral("M8954210.pdf"), QStringLiteral("M8954210.XFD")};
    // the waiver months had a form of their own; the month reported on decides
    if (MesicOdpustku(obdobi)) return FormularPrehledu{QStringLiteral("M8954211a.pdf"), QStringLiteral("M8954211a.XFD")};
    return FormularPrehledu{QStringLiteral("M8954211.pdf"), QStringLiteral("M8954211.XFD")};
}

QString ZpravaFormularNeplatny() { return QString::fromUtf8(" Tento formulář je platný jen do konce roku 2022"); }

PolePrehledu PoleFormulare(int obdobi, const Soucty& s, const Odvody& o, const Zamestnavatel& z)
{
    const int rok = obdobi / 100;
    const auto [jmeno, prijmeni] = JmenoAPrijmeni(z.poverenyPracovnik);
    const QString telefon = z.telefonU.trimmed().isEmpty() ? z.telefon1.trimmed() : z.telefonU.trimmed();
    const auto k = [](Currency c) { return podani::Castka(c); };
    PolePrehledu p{{QStringLiteral("Mesic"), QString::number(obdobi % 100)},
                   {QStringLiteral("Rok"), QString::number(rok)},
                   // the office as the payroll parameters name it
                   {QStringLiteral("Text3"), z.nazevOSSZ},
                   {QStringLiteral("Text6"), z.nazev},
                   {QStringLiteral("Text7"), z.ico},
                   {QStringLiteral("Text8"), z.vs},
                   {QStringLiteral("Text9"), z.ulice},
                   {QStringLiteral("Text10"), z.cisloDomu},
                   {QStringLiteral("Text11"), z.obec},
                   {QStringLiteral("Text12"), z.psc},
                   {QStringLiteral("Text13"), QStringLiteral("CZ")}};
    if (rok >= 2016) {
        p.push_back({QStringLiteral("Text21"), k(s.ZPS_A)});
        p.push_back({QStringLiteral("Text22"), k(s.PojSoc_A)});
        if (MesicOdpustku(obdobi)) {
            p.push_back({z.antivirusC ? QStringLiteral("Text21b") : QStringLiteral("Text21c"), QStringLiteral("X")});
            p.push_back({QStringLiteral("Text21a"), z.antivirusC ? k(o.zakladFirmy) : QStringLiteral(" ")});
        }
    } else {
        p.push_back({QStringLiteral("Text15"), k(s.ZPS_A)});
        p.push_back({QStringLiteral("Text21"), k(s.PojSoc_A)});
        p.push_back({QStringLiteral("Text22"), k(s.PojSoc_B)});
    }
    p.push_back({QStringLiteral("Text16"), k(s.ZPS_B)});
    p.push_back({QStringLiteral("Text17"), k(s.ZPS)});
    p.push_back({QStringLiteral("Text23"), k(o.pojistneFirmy)});
    p.push_back({QStringLiteral("Text24"), k(o.pojistneCelkem)});
    p.push_back({QStringLiteral("Text25"), z.ucet});
    p.push_back({QStringLiteral("Text26"), prijmeni});
    p.push_back({QStringLiteral("Text27"), jmeno});
    p.push_back({QStringLiteral("Text28"), telefon});
    p.push_back({QStringLiteral("Text29"), z.email.trimmed()});
    p.push_back({QStringLiteral("Text30"), z.datum.toString(QStringLiteral("dd.MM.yyyy"))});
    return p;
}

}   // namespace pvpoj
