#include "production/vyuctovani.h"
#include <QDateTime>
#include "books/sluzbaknihy.h"
#include "documents/doklad.h"
#include "documents/dokladzakazky.h"
#include "documents/zapisfaktury.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "production/tv001.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"

namespace vyuctovani {

namespace {

// The VAT kind of a line: 1, 2, or 9 for anything else (also a kind that is no whole number).
int druhDph(const QString& typD)
{
    bool ok = false;
    const int n = typD.trimmed().toInt(&ok);
    return ok && (n == 1 || n == 2) ? n : 9;
}

Currency sto() { return Currency::fromInt(100); }

QString text(const QVariantMap& m, const char* sloupec) { return m.value(QLatin1String(sloupec)).toString().trimmed(); }

// The settlement items of the item master, made when missing: the numbers
// the production parameters name (their defaults when empty).
void zajistiPolozky(TTransakceKnihy& t)
{
    const struct {
        QString cislo;
        const char* vychozi;
        const char* typD;
    } polozky[] = {{TV001.Zak_CisPolV1.str().trimmed(), "ZAKV1", "1"},
                   {TV001.Zak_CisPolV2.str().trimmed(), "ZAKV2", "2"},
                   {TV001.Zak_CisPolV9.str().trimmed(), "ZAKV9", "9"}};
    for (const auto& p : polozky) {
        const QString cislo = p.cislo.isEmpty() ? QString::fromLatin1(p.vychozi) : p.cislo;
        db::Query q(t.rok, QStringLiteral("select count(*) as Pocet from S010 where Cislo = :Cislo"));
        q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
        q.ExecQuery();
        if (q.field(0).AsInteger() > 0) continue;
        db::Query i(t.rok, QStringLiteral("insert into S010 (Cislo,Nazev,Popis,MJ,SK,Druh,TypC,Typ1,Typ2,TypD,Cena,PCena,PCenaD)\n"
                                          "  values (:Cislo,:Nazev,:Popis,'ks','01','9','1','1','1',:TypD,0,0,0)"));
        i.ParamByName(QStringLiteral("Cislo")).setString(cislo);
        i.ParamByName(QStringLiteral("Nazev")).setString(QStringLiteral("vyúčtování"));
        i.ParamByName(QStringLiteral("Popis")).setString(QStringLiteral("zakázky č."));
        i.ParamByName(QStringLiteral("TypD")).setString(QString::fromLatin1(p.typD));
        t.Proved(i);
    }
}

QString cisloPolozky(const FixedText<15>& f, const char* vychozi)
{
    const QString c = f.str().trimmed();
    return c.isEmpty() ? QString::fromLatin1(vychozi) : c;
}

// The payment form's code and due days (HC07): 1 and 10 days when missing.
std::pair<int, int> formaUhrady(db::Transaction& tr, const QString& forma)
{
    db::Query q(tr, QStringLiteral("select KOD, SPLATNOST from HC07 where FORMAUHR = :F"));
    q.ParamByName(QStringLiteral("F")).setString(forma);
    q.ExecQuery();
    if (q.Eof()) return {1, 10};
    bool ok1 = false, ok2 = false;
    const int kod = q.field(0).AsString().trimmed().toInt(&ok1);
    const int dny = q.field(1).AsString().trimmed().toInt(&ok2);
    return {ok1 ? kod : 1, ok2 ? dny : 10};
}

QString uctSerie(db::Transaction& tr, int kniha)
{
    db::Query q(tr, QStringLiteral("select UCET from H015 where TYPKNIHY = 'FV' and KOD = :K"));
    q.ParamByName(QStringLiteral("K")).setInteger(kniha);
    q.ExecQuery();
    const QString u = q.Eof() ? QString() : q.field(0).AsString().trimmed();
    bool ok = false;
    return u.isEmpty() || u.toLongLong(&ok) == 0 ? QStringLiteral("000000") : u;
}

} // namespace

CenyVyuctovani SpoctiCeny(const std::vector<PolozkaVyuctovani>& radky, Currency dph1, Currency dph2, int zaokr,
                          bool cenySDph)
{
    CenyVyuctovani c;
    for (const PolozkaVyuctovani& r : radky) {
        const Currency kc = r.mnoz * r.pcena;
        const Currency kcd = r.mnoz * r.pcenad;
        if (r.typPol.trimmed() == QLatin1String("1")) c.kcMater += cenySDph ? kcd : kc;
        else c.kcPrace += cenySDph ? kcd : kc;
        switch (druhDph(r.typD)) {
        case 1: c.kcbd1 += kc; break;
        case 2: c.kcbd2 += kc; break;
        default: c.kcnd += kc; break;
        }
    }
    c.kcCelkem = c.kcMater + c.kcPrace;
    c.kcdph1 = Zaokrouhli(-2, c.kcbd1 * dph1 / sto());
    c.kcdph2 = Zaokrouhli(-2, c.kcbd2 * dph2 / sto());
    c.kccelc = Zaokrouhli(int8_t(-zaokr), c.kcnd + c.kcbd1 + c.kcdph1 + c.kcbd2 + c.kcdph2);
    return c;
}

std::vector<PolozkaVyuctovani> PolozkyZakazky(db::Transaction& tr, int64_t zakazka)
{
    std::vector<PolozkaVyuctovani> out;
    db::Query q(tr, QStringLiteral("select TYPPOL, TYPD, MNOZ, PCENA, PCENAD from V022"
                                   " where ZAKAZKA = :ZAKAZKA and TYPPOL in ('1','2','3','9')"));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
    for (q.ExecQuery(); !q.Eof(); q.Next())
        out.push_back({q.field(0).AsString(), q.field(1).AsString(), q.field(2).AsCurrency(), q.field(3).AsCurrency(),
                       q.field(4).AsCurrency()});
    return out;
}

QVariantMap HlavaZakazky(db::Transaction& tr, int64_t zakazka)
{
    QVariantMap m;
    db::Query q(tr, QStringLiteral("select * from V021 where ZAKAZKA = :ZAKAZKA"));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
    q.ExecQuery();
    if (q.Eof()) return m;
    for (int i = 0; i < q.fieldCount(); ++i)
        if (!q.field(i).isNull()) m.insert(q.fieldName(i).toUpper(), q.field(i).AsVariant());
    return m;
}

QString ChybaVyuctovani(const Vyuctovani& v, int rok)
{
    if (v.hlava.isEmpty()) return QStringLiteral("Zakázka %1 neexistuje !").arg(v.zakazka);
    if (v.hlava.contains(QStringLiteral("DATPRE")))
        return QStringLiteral("Zakázka %1 je již uzavřena !").arg(v.zakazka);
    if (!v.datPre.isValid() || v.datPre.year() != rok)
        return QStringLiteral("Datum vyúčtování musí ležet v účetním roce %1 !").arg(rok);
    // a deposit or total beyond what an invoice holds (ten digits of crowns)
    const Currency mez = Currency::fromInt(10000000000LL);
    if (v.zaloha < Currency() || v.zaloha >= mez || v.ceny.kccelc >= mez || v.ceny.kccelc <= -mez)
        return QStringLiteral("Částka vyúčtování je mimo rozsah !");
    return {};
}

TVysledekUkonu VyuctujFakturou(db::Database& d, const Vyuctovani& v, int64_t& faktura)
{
    faktura = 0;
    auto cislo = std::make_shared<int64_t>(0);
    TUkonKnihy u;
    u.zmena = QStringLiteral("Vyúčtování zakázky");
    u.popis = QStringLiteral("Kniha zakázek");
    u.klice = QString::number(v.zakazka);
    u.rutina = QStringLiteral("TFormV01.VyuctovaniZak");
    u.zprava = QStringLiteral("Vyúčtování zakázky se nepodařilo zapsat !");
    u.prace = [&v, cislo](TTransakceKnihy& t) {
        // the job held against a second settlement until the commit
        {
            db::Query z(t.rok, QStringLiteral("update V021 set DATPRE = DATPRE where ZAKAZKA = :Z and DATPRE is null"));
            z.ParamByName(QStringLiteral("Z")).setInt64(v.zakazka);
            z.ExecQuery();
            if (z.RowsAffected() == 0) throw TOdmitnutiUkonu(QStringLiteral("Zakázka %1 je již uzavřena !").arg(v.zakazka), false);
        }
        // a book without its invoice series: said as the settlement says it, before the writer's own words
        {
            db::Query q(t.rok, QStringLiteral("select count(*) from H015 where TYPKNIHY = 'FV' and KOD = :K"));
            q.ParamByName(QStringLiteral("K")).setInteger(v.kniha);
            q.ExecQuery();
            if (q.field(0).AsInteger() == 0)
                throw TOdmitnutiUkonu(QStringLiteral("Není nastavena číselná řada pro vyúčtování zakázek !"), false);
        }
        zajistiPolozky(t);
        const CenyVyuctovani& c = v.ceny;
        const Currency dph1 = Currency::fromDouble(TH002.DPH1), dph2 = Currency::fromDouble(TH002.DPH2);
        const QString forma = TS002.ForUhrF.str().trimmed();
        const auto [ku1, splatnost] = formaUhrady(t.rok, forma);
        const QVariantMap& h = v.hlava;

        doklad::NastaveniDokladu n;
        n.zaokrouhleni = TV001.Zak_Zaokr <= 0 ? 0 : TV001.Zak_Zaokr == 1 ? 1 : 2;
        n.sazbyFirmy = {dph1, dph2, Currency::fromDouble(TH002.DPH3)};
        doklad::TDoklad dok(n);
        doklad::HlavaDokladu hd;
        hd.mena = QStringLiteral("CZK");
        hd.sazby = n.sazbyFirmy;
        hd.vyvozTyp = QStringLiteral("00");
        doklad::SloupceDokladu& x = hd.ostatni;
        for (const char* s : {"NAZEV", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC"})
            x.insert(QLatin1String(s), text(h, s));
        if (text(h, "NAZEV1").isEmpty()) x.insert(QStringLiteral("NAZEV1"), text(h, "NAZEV"));
        const char* adresa[][2] = {{"ADRNAZEV1", "NAZEV1"}, {"ADRNAZEV2", "NAZEV2"}, {"ADRULICE", "ULICE"},
                                   {"ADRMISTO", "MISTO"},   {"ADRPSC", "PSC"},       {"ADRZEME", "ZEME"}};
        for (const auto& a : adresa) x.insert(QLatin1String(a[0]), x.value(QLatin1String(a[1])));
        x.insert(QStringLiteral("KNIHA"), v.kniha);
        x.insert(QStringLiteral("DRUH"), QStringLiteral("B"));
        x.insert(QStringLiteral("PUVOD"), QStringLiteral("Z"));
        x.insert(QStringLiteral("JMENO1"), text(h, "JMENO"));
        x.insert(QStringLiteral("FORMAUHR"), forma);
        x.insert(QStringLiteral("KU1"), ku1);
        x.insert(QStringLiteral("KSYM"), QStringLiteral("0308"));
        x.insert(QStringLiteral("CISLOOBJ"), QStringLiteral("ZAK ") + QString::number(v.zakazka));
        x.insert(QStringLiteral("ZNAK"), QStringLiteral("ZAK"));
        x.insert(QStringLiteral("ZAKAZKA"), QVariant::fromValue<qlonglong>(v.zakazka));
        x.insert(QStringLiteral("DATDPH"), v.datDPH);
        x.insert(QStringLiteral("DATVYST"), v.datPre);
        x.insert(QStringLiteral("DATSPLAT"), v.datPre.addDays(splatnost));
        x.insert(QStringLiteral("TEXT1"), v.provZak);
        for (const char* s : {"PP", "HLASENIDPH", "ZAUCT", "BP", "BP2", "SKONTO"}) x.insert(QLatin1String(s), QStringLiteral("N"));
        x.insert(QStringLiteral("OBDOBI"), v.datPre.year() * 100 + v.datPre.month());
        x.insert(QStringLiteral("OBDOBIDPH"), VratObdobiDPH(v.datDPH));
        x.insert(QStringLiteral("UCETUC"), uctSerie(t.rok, v.kniha));
        dok.Nacti(hd, {}, true);

        const QString popis = QStringLiteral("zakázky č. ") + QString::number(v.zakazka);
        auto radek = [&](const QString& polozka, const QString& typDPH, Currency sazba, Currency pcena, Currency pcenad) {
            doklad::RadekDokladu r = dok.NovyRadek();
            r.cislo = polozka;
            r.popis = popis;
            r.mj = QStringLiteral("Kč");
            r.typDPH = typDPH;
            r.druh = QStringLiteral("9");
            r.mnoz = Currency::fromInt(1);
            r.pcena = pcena;
            r.pcenad = pcenad;
            r.sazbaDPH = sazba;
            r.ostatni.insert(QStringLiteral("NAZEV"), QStringLiteral("Vyúčtování"));
            r.ostatni.insert(QStringLiteral("PCENAP"), QVariant::fromValue(pcena));
            r.ostatni.insert(QStringLiteral("PCENAPD"), QVariant::fromValue(pcenad));
            r.ostatni.insert(QStringLiteral("UCET"), QStringLiteral("000000"));
            r.ostatni.insert(QStringLiteral("KOEFMJ"), 0);
            r.ostatni.insert(QStringLiteral("ZAKAZKA"), QVariant::fromValue<qlonglong>(v.zakazka));
            r.ostatni.insert(QStringLiteral("TISKPARAM"), QStringLiteral("0000000000"));
            QString zprava;
            if (!dok.UlozRadek(dok.pocetRadku(), r, zprava)) throw TOdmitnutiUkonu(zprava);
        };
        if (!c.kcbd2.isZero())
            radek(cisloPolozky(TV001.Zak_CisPolV2, "ZAKV2"), QStringLiteral("210"), dph2, c.kcbd2, c.kcbd2 + c.kcdph2);
        if (!c.kcbd1.isZero())
            radek(cisloPolozky(TV001.Zak_CisPolV1, "ZAKV1"), QStringLiteral("215"), dph1, c.kcbd1, c.kcbd1 + c.kcdph1);
        const Currency nd = c.kcnd - v.zaloha;
        if (!nd.isZero()) radek(cisloPolozky(TV001.Zak_CisPolV9, "ZAKV9"), QStringLiteral("009"), Currency(), nd, nd);

        const doklad::ZapisovacFaktury& zapis = doklad::ZapisVydaneFaktury();
        if (!zapis) throw TOdmitnutiUkonu(QStringLiteral("Vyúčtování fakturou potřebuje modul fakturace !"), false);
        const int64_t cisloFa = zapis(t, dok, {v.kniha, v.cu, QStringLiteral("Z")});
        if (cisloFa <= 0) throw TOdmitnutiUkonu(QStringLiteral("Není nastavena číselná řada pro vyúčtování zakázek !"), false);
        *cislo = cisloFa;

        // the job's settlement line: its value before the deposit
        db::Query r(t.rok, QStringLiteral("INSERT INTO V022 (ZAKAZKA,TYPPOL,POPIS,MNOZ,PCENA,PCENAD,ZDROJ,DOKLAD,RADEK,DATUM)\n"
                                          "  VALUES (:ZAKAZKA,:TYPPOL,:POPIS,:MNOZ,:PCENA,:PCENAD,:ZDROJ,:DOKLAD,:RADEK,:DATUM)"));
        r.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(v.zakazka);
        r.ParamByName(QStringLiteral("TYPPOL")).setString(QStringLiteral("X"));
        r.ParamByName(QStringLiteral("POPIS")).setString(QStringLiteral("Vyúčtování zakázky"));
        r.ParamByName(QStringLiteral("MNOZ")).setCurrency(Currency::fromInt(1));
        r.ParamByName(QStringLiteral("PCENA")).setCurrency(c.kcnd + c.kcbd1 + c.kcbd2);
        r.ParamByName(QStringLiteral("PCENAD")).setCurrency(c.kccelc);
        r.ParamByName(QStringLiteral("ZDROJ")).setString(QStringLiteral("FV"));
        r.ParamByName(QStringLiteral("DOKLAD")).setInt64(cisloFa);
        r.ParamByName(QStringLiteral("RADEK")).setInteger(1);
        r.ParamByName(QStringLiteral("DATUM")).setDate(v.datPre);
        t.Proved(r);

        db::Query hist(t.rok, QStringLiteral("INSERT INTO H074 (FAKTURA,TEXT,CU)\n  VALUES (:FAKTURA,:TEXT,:CU)"));
        hist.ParamByName(QStringLiteral("FAKTURA")).setInt64(cisloFa);
        hist.ParamByName(QStringLiteral("TEXT")).setString(QStringLiteral("zápis faktury - vyúčtování zakázky č.")
                                                           + QString::number(v.zakazka));
        hist.ParamByName(QStringLiteral("CU")).setInteger(v.cu);
        t.Proved(hist);

        if (v.polozkaSazba > Currency() && !v.polozkaMnoz.isZero()) {
            RadekZakazky rz;
            (TV001.Zak_PCeny == 1 ? rz.PCenaD : rz.PCena) = v.polozkaSazba;
            doklad::DoplnCenyZakazky(rz, TV001.Zak_PCeny == 1, dph2);
            const Currency pcena = rz.PCena, pcenad = rz.PCenaD;
            db::Query p(t.rok, QStringLiteral("insert into V022 (Zakazka,Radek,TypPol,Cislo,Nazev,Popis,MJ,Mnoz,PCena,PCenaD,TypD,Datum)\n"
                                              "  values (:Zakazka,:Radek,:TypPol,:Cislo,:Nazev,:Popis,:MJ,:Mnoz,:PCena,:PCenaD,:TypD,:Datum)"));
            p.ParamByName(QStringLiteral("Zakazka")).setInt64(v.zakazka);
            p.ParamByName(QStringLiteral("Radek")).setInteger(1);
            p.ParamByName(QStringLiteral("TypPol")).setString(QStringLiteral("3"));
            p.ParamByName(QStringLiteral("Cislo")).setString(cisloPolozky(TV001.Zak_CisPolV2, "ZAKV2"));
            if (v.typZak == 3) {
                p.ParamByName(QStringLiteral("Nazev")).setString(QStringLiteral("Uskladnění"));
                p.ParamByName(QStringLiteral("Popis")).setString(QStringLiteral("PNEU %1 ks").arg(v.pocetPneu));
            } else {
                p.ParamByName(QStringLiteral("Nazev")).setNull();
                p.ParamByName(QStringLiteral("Popis")).setString(v.polozkaPopis.left(40));
            }
            p.ParamByName(QStringLiteral("MJ")).setString(v.polozkaMJ.left(3));
            p.ParamByName(QStringLiteral("Mnoz")).setCurrency(v.polozkaMnoz);
            p.ParamByName(QStringLiteral("PCena")).setCurrency(pcena);
            p.ParamByName(QStringLiteral("PCenaD")).setCurrency(pcenad);
            p.ParamByName(QStringLiteral("TypD")).setString(QStringLiteral("2"));
            p.ParamByName(QStringLiteral("Datum")).setDate(v.datPre);
            t.Proved(p);
        }

        db::Query z(t.rok, QStringLiteral("UPDATE V021 SET\n  DATPRE = :DATPRE,\n  KCSKUT = :KCSKUT,\n  TYPVY = :TYPVY,\n"
                                          "  FAKTURA = :FAKTURA,\n  VYPIS = :VYPIS,\n  ProvZak = :ProvZak,\n"
                                          "  Technik = :Technik,\n  CU1 = :CU1\n WHERE ZAKAZKA = :ZAKAZKA"));
        z.ParamByName(QStringLiteral("DATPRE")).setDateTime(QDateTime(v.datPre, QTime(0, 0)));
        z.ParamByName(QStringLiteral("KCSKUT")).setCurrency(c.kccelc);
        z.ParamByName(QStringLiteral("TYPVY")).setString(QStringLiteral("F"));
        z.ParamByName(QStringLiteral("FAKTURA")).setInt64(cisloFa);
        z.ParamByName(QStringLiteral("VYPIS")).setInt64(0);
        z.ParamByName(QStringLiteral("ProvZak")).setString(v.provZak);
        z.ParamByName(QStringLiteral("Technik")).setString(v.technik.left(30));
        z.ParamByName(QStringLiteral("CU1")).setInteger(v.cu);
        z.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(v.zakazka);
        t.Proved(z);
    };
    db::Transaction rok(d);
    TProvadecUkonu provadec(rok);
    TVysledekUkonu vysl = provadec.Proved(u, QStringLiteral("V021"), QString::number(v.zakazka));
    if (vysl.hotovo()) faktura = *cislo;
    return vysl;
}

} // namespace vyuctovani
