// The writer of a stock document: first everything that may refuse the
// document (so that a refused document leaves no row in either year), then
// the memory's own completions, the composed rows in this year and, for an
// archive year, the same rows in the next one, and last the follow-ups.
#include "stock/pohyb/zapisdokladu.h"
#include <QDate>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "shared/context/th002.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/forms01.h"
#include "stock/doklady/ciziradky.h"
#include "stock/doklady/odvozeni.h"
#include "stock/doklady/sestavovac.h"
#include "stock/pohyb/davkaprevodky.h"
#include "stock/pohyb/fakturacezakazky.h"
#include "stock/pohyb/fakturadokladu.h"
#include "stock/pohyb/pokladnizapisy.h"
#include "stock/pohyb/servisnizakazka.h"
#include "stock/pohyb/vymazdokladu.h"
#include "stock/pohyb/zaokrouhleni.h"

namespace stock::pohyb {

using doklady::ChybiZapis;

// The writer's own helpers (a named namespace: the build joins files).
namespace zapisdokladu_p {

QString text(const MemTable& t, const char* pole) { return t.TextPole(QLatin1String(pole)).trimmed(); }

int64_t cislo(const MemTable& t, const char* pole)
{
    bool ok = false;
    const qlonglong n = text(t, pole).toLongLong(&ok);
    return ok ? n : 0;
}

void proved(KontextZapisu& k, bool dalsiRok, db::Query& q)
{
    q.ExecQuery();
    if (!dalsiRok || !k.dalsi) return;
    db::Query d(*k.dalsi, q.sql());
    for (const QString& n : d.paramNames())
        if (q.hasParam(n)) d.ParamByName(n) = q.ParamByName(n);
    d.ExecQuery();
}

bool jedenZ(const QString& hodnota, std::initializer_list<const char16_t*> mnozina)
{
    for (const char16_t* m : mnozina)
        if (hodnota == QStringView(m)) return true;
    return false;
}

int64_t jednoCislo(db::Transaction& tr, const QString& sql, const QString& param, const QVariant& hodnota)
{
    db::Query q(tr, sql);
    q.ParamByName(param).setValue(hodnota);
    q.ExecQuery();
    return q.Eof() || q.field(0).isNull() ? 0 : q.field(0).AsString().trimmed().toLongLong();
}

// The window's fields the composed rows depend on.
// The workstation lets its stock go below zero: its setting "Povolit výdej
// do minusu" (S002 VYDEJNUL "A", or "X" with no shortage check at all).
bool VydejDoMinusuPovolen()
{
    const QString nul = FormS01 ? FormS01->RadekS002.text(QStringLiteral("VYDEJNUL")).trimmed().toUpper() : QString();
    return nul == QLatin1String("X") || TS002.VydejNul;
}

doklady::OknoDokladu oknoDokladu(const StavPohybu& s)
{
    const StavZapisu& z = s.zapisDokladu;
    doklady::OknoDokladu o;
    o.zapis = s.DruhZap != RezimOprava;
    o.novyDoklad = s.DruhZap == RezimZapis;
    o.puvTypDp = s.puvTypDp.trimmed();
    o.fakturaceZakazky = FakturujeZakazku(s.DruhZap, s.cisFaZak);
    o.fakturovanaZakazka = o.fakturaceZakazky ? s.cisFaZak : 0;
    o.uhradaKc = s.uhradaKc;
    o.pprodej = s.pprodej;
    o.balik = z.balik;
    o.tiskDD = z.tiskDD;
    o.faktPar92 = s.faktPar92;
    o.predchoziDanDokl4 = s.puvDanDokl.trimmed() == u"4";
    o.checkBoxRecPri = z.checkBoxRecPri;
    o.bezPrenosuCeny = !z.zapisCenNak;
    o.zmena1 = z.zmena1;
    o.zalohaDL = s.zalohaDL;
    o.kodProd = z.kodProd;
    o.kodVydal = z.kodVydal;
    o.kodPrijal = z.kodPrijal;
    o.jmenoPrijal = z.jmenoPrijal;
    o.novePol = z.novePol;
    o.CisReklam = s.CisReklam;
    o.Memo1 = z.Memo1;
    o.Memo2 = z.Memo2;
    o.DokladPP = s.DokladPP;
    o.nazevSkladu = z.nazevSkladu;
    o.vyrobaDne = s.vyrobaDne;
    o.planDne = s.planDne;
    o.vydejProdeje = s.updateV038 ? s.OprDoklad : 0;
    o.vydejDoMinusu = VydejDoMinusuPovolen();
    return o;
}

const QString kNelze = QStringLiteral(" - doklad nelze zapsat !");

// What refuses the document before anything of it is written: a number the
// series did not give, follow-ups this program does not write yet, and lines
// without an item or with an accounting group the code list lacks. Returns
// false when the user was told.
bool zkontrolujPredZapisem(KontextZapisu& k, int pokus)
{
    PametOkna& p = k.p;
    StavPohybu& s = k.s;
    const QString typ = s.S003.Typ.str().trimmed();
    p.S091.First();
    const int64_t doklad = cislo(p.S091, "DOKLAD");
    if (doklad <= 0) {
        k.dotazy.Oznameni(QStringLiteral("Číslo dokladu ") + QString::number(doklad) + QStringLiteral(" není platné") + kNelze);
        return false;
    }
    if (typ == u"PV" && s.DokladPP <= 0) {
        k.dotazy.Oznameni(QStringLiteral("Číslo příjemky převodu ") + QString::number(s.DokladPP)
                          + QStringLiteral(" není platné") + kNelze);
        return false;
    }
    // the invoiced job is held against a second settlement until the commit
    if (FakturujeZakazku(s.DruhZap, s.cisFaZak) && !DrzOtevrenouZakazku(k.tr, s.cisFaZak)) {
        k.dotazy.Oznameni(ZpravaUzavreneZakazky(s.cisFaZak));
        return false;
    }
    if (s.S003.DanDokl.str() == u"1") {
        const QString chyba = ChybaFaktury(k);
        if (!chyba.isEmpty()) {
            if (pokus == 1) k.dotazy.Oznameni(chyba);
            return false;
        }
    }

    bool spravne = true;
    bool sluzby = false;
    int n = 0;
    for (p.S092.First(); !p.S092.Eof(); p.S092.Next()) {
        ++n;
        const QString polozka = text(p.S092, "CISLO");
        if (polozka.isEmpty()) {
            if (pokus == 1)
                k.dotazy.Oznameni(QStringLiteral("Na řádku ") + QString::number(n) + QStringLiteral(" není zadána položka")
                                  + kNelze);
            spravne = false;
            continue;
        }
        // the accounting group of the line's item
        const QString sk = text(p.S092, "SK");
        if (jednoCislo(k.tr, QStringLiteral("select count(*) from SC01 where SK = :SK"), QStringLiteral("SK"), sk) == 0) {
            if (pokus == 1)
                k.dotazy.Oznameni(QStringLiteral("Účetní skupina \"") + sk + QStringLiteral("\" položky ") + polozka
                                  + QStringLiteral(" na řádku ") + QString::number(n)
                                  + QStringLiteral(" nenalezena v číselníku !"));
            spravne = false;
        }
        if (OteviraServisniZakazku(s.DruhZap, typ, text(p.S092, "TYP1"))) sluzby = true;
    }
    // A service line opens a job numbered from the workstation's book of jobs.
    if (spravne && sluzby && !MaRaduServisnichZakazek(k.tr, KnihaServisnichZakazek())) {
        if (pokus == 1)
            k.dotazy.Oznameni(QStringLiteral("Není nastavena číselná řada servisních zakázek (ZK ")
                              + QString::number(KnihaServisnichZakazek()) + QStringLiteral(")") + kNelze);
        spravne = false;
    }
    return spravne;
}

// The item master before the rows: the names of a received item (L2) and
// the fee rates of a received or sold item (L4); then each line's VAT (L5).
void doplnPolozky(KontextZapisu& k)
{
    PametOkna& p = k.p;
    StavPohybu& s = k.s;
    const QString typ = s.S003.Typ.str().trimmed();
    p.S091.First();
    const Currency kurz = p.S091.FieldByName(QStringLiteral("KURZ")).isNull() ? Currency::fromInt(1) : p.S091.CastkaPole(QStringLiteral("KURZ"));
    const bool ciziMena = kurz != Currency::fromInt(1);
    const bool nazvy = typ == u"NA" && s.DruhZap == RezimZapis;
    const bool poplatky = (typ == u"NA" || typ == u"PR") && TS001.ZpusRecPri > 0;
    const bool dph = jedenZ(typ, {u"PR", u"PV", u"SP", u"IN"});
    for (p.S092.First(); !p.S092.Eof(); p.S092.Next()) {
        const QString polozka = text(p.S092, "CISLO");
        if (nazvy || poplatky) {
            db::Query sonda(k.tr, QStringLiteral("select count(*) as POCET, max(Nazev) as Nazev, max(Popis) as Popis, max(MJ) as MJ,"
                                                 "       max(RecPri) as RecPri, max(AutPri) as AutPri"
                                                 "  from S010"
                                                 " where CISLO = :CISLO"));
            sonda.ParamByName(QStringLiteral("CISLO")).setString(polozka);
            sonda.ExecQuery();
            const bool je = sonda.field(0).AsInteger() > 0;
            const QString nazev = sonda.field(1).AsString().trimmed(), popis = sonda.field(2).AsString().trimmed(),
                          mj = sonda.field(3).AsString().trimmed();
            const Currency recPri = sonda.field(4).isNull() ? Currency() : sonda.field(4).AsCurrency();
            const Currency autPri = sonda.field(5).isNull() ? Currency() : sonda.field(5).AsCurrency();
            sonda.Close();
            if (je && nazvy
                && (ciziMena || text(p.S092, "NAZEV") != nazev || text(p.S092, "POPIS") != popis || text(p.S092, "MJ") != mj)) {
                db::Query u(k.tr, QStringLiteral("update S010 set") + (ciziMena ? QStringLiteral("  CenaCM = :CenaCM,  Kurz = :Kurz,") : QString())
                                      + QStringLiteral("  Nazev  = :Nazev,  Popis  = :Popis,  MJ     = :MJ where Cislo = :Cislo"));
                if (ciziMena) {
                    u.ParamByName(QStringLiteral("CenaCM")).setCurrency(p.S092.CastkaPole(QStringLiteral("CENACM")));
                    u.ParamByName(QStringLiteral("Kurz")).setCurrency(kurz);
                }
                u.ParamByName(QStringLiteral("Nazev")).setString(text(p.S092, "NAZEV"));
                u.ParamByName(QStringLiteral("Popis")).setString(text(p.S092, "POPIS"));
                u.ParamByName(QStringLiteral("MJ")).setString(text(p.S092, "MJ"));
                u.ParamByName(QStringLiteral("Cislo")).setString(polozka);
                u.ExecQuery();
            }
            const Currency rp = p.S092.CastkaPole(QStringLiteral("RECPRI")), ap = p.S092.CastkaPole(QStringLiteral("AUTPRI"));
            const Currency nula;
            const bool prijem = typ == u"NA";
            const bool menit = je && poplatky
                               && (prijem ? ((rp > nula && rp != recPri) || (ap > nula && ap != autPri))
                                          : ((rp > nula && recPri.isZero()) || (ap > nula && autPri.isZero())));
            if (menit) {
                const QString sql =
                    prijem ? QStringLiteral("update S010 set"
                                            "  RecPri = case when :RecPri = 0 then RecPri else :RecPri end,"
                                            "  AutPri = case when :AutPri = 0 then AutPri else :AutPri end")
                           : QStringLiteral("update S010 set"
                                            "  RecPri = case when (cast(:RecPri as numeric(15,2)) > 0) and (coalesce(RecPri,0) = 0) then :RecPri else RecPri end,"
                                            "  AutPri = case when (cast(:AutPri as numeric(15,2)) > 0) and (coalesce(AutPri,0) = 0) then :AutPri else AutPri end");
                db::Query u(k.tr, sql + QStringLiteral(" where Cislo = :Cislo"));
                u.ParamByName(QStringLiteral("RecPri")).setCurrency(rp);
                u.ParamByName(QStringLiteral("AutPri")).setCurrency(ap);
                u.ParamByName(QStringLiteral("Cislo")).setString(polozka);
                u.ExecQuery();
            }
        }
        if (dph && cislo(p.S092, "ZAPISP") == 0) DoplnDPHPolozky(p, s);
    }
}

// The supplier of a receipt named in the head but not chosen: found by name.
void dodavatelPodleNazvu(KontextZapisu& k)
{
    TS003Rec& s003 = k.s.S003;
    if (TS001.ZapisDodNA <= 0 || s003.CisDod != 0) return;
    k.p.S091.First();
    s003.CisDod = int32_t(jednoCislo(k.tr, QStringLiteral("select Cislo from H031 where Nazev = :Nazev"),
                                     QStringLiteral("Nazev"), text(k.p.S091, "NAZEVDO")));
}

// The rows of every line's follow-up that are not the document's own rows.
void zapisPoRadcich(KontextZapisu& k)
{
    PametOkna& p = k.p;
    StavPohybu& s = k.s;
    StavZapisu& z = s.zapisDokladu;
    const QString typ = s.S003.Typ.str().trimmed();
    p.S091.First();
    const int sklad = int(cislo(p.S091, "PSKL"));
    const bool dodavatel = typ == u"NA" && TS001.ZapisDodNA > 0 && s.S003.CisDod > 0;
    for (p.S092.First(); !p.S092.Eof(); p.S092.Next()) {
        const QString polozka = text(p.S092, "CISLO");
        const Currency mnoz = p.S092.CastkaPole(QStringLiteral("MNOZ"));
        if (jedenZ(typ, {u"PR", u"SP", u"SM", u"PV"}) && mnoz < Currency() && jedenZ(text(p.S092, "DRUH"), {u"1", u"2"}))
            z.douctNV = true;
        if (dodavatel) {
            db::Query q(k.tr, QStringLiteral("UPDATE S010 SET  CISDOD = :CISDOD WHERE CISLO = :CISLO"));
            q.ParamByName(QStringLiteral("CISDOD")).setInteger(s.S003.CisDod);
            q.ParamByName(QStringLiteral("CISLO")).setString(polozka);
            q.ExecQuery();
        }
        if (typ == u"PV") {
            z.prev_seznam += polozka + QLatin1Char(' ') + text(p.S092, "NAZEV") + QLatin1Char(' ') + text(p.S092, "POPIS")
                             + QLatin1Char(' ') + format::currToStr(mnoz) + QLatin1Char(' ') + text(p.S092, "MJ") + QLatin1Char(' ')
                             + format::currToStr(p.S092.CastkaPole(QStringLiteral("PCENAD"))) + QLatin1Char('\n');
            z.prev_zeSkladu = int(cislo(p.S092, "SKLAD"));
            z.prev_naSklad = sklad;
        }
        // a line taken over from another stock document gives back its reservation there
        if (text(p.S092, "ZMENA") == u"V") {
            db::Query q(k.tr, QStringLiteral("update S022 set  MnozRez = coalesce(MnozRez,0) + :Mnoz"
                                             " where (Doklad = :Doklad) and (Radek = :Radek)"));
            q.ParamByName(QStringLiteral("Mnoz")).setCurrency(Currency() - mnoz);
            q.ParamByName(QStringLiteral("Doklad")).setInt64(cislo(p.S092, "CISLOOBJ"));
            q.ParamByName(QStringLiteral("Radek")).setInteger(int(cislo(p.S092, "RADEKOBJ")));
            q.ExecQuery();
        }
    }
}

// Each service line of a new document opens its job, in the document's
// transaction; the user hears of the jobs once the document is committed.
void zapisServisniZakazky(KontextZapisu& k, int64_t doklad)
{
    PametOkna& p = k.p;
    StavPohybu& s = k.s;
    const QString typ = s.S003.Typ.str().trimmed();
    if (s.DruhZap != RezimZapis) return;
    // The lines' numbers as the document's rows got them (fee rows may come between).
    QList<QPair<int, QString>> radkyDokladu;
    {
        db::Query q(k.tr, QStringLiteral("select RADEK, CISLO from S022 where DOKLAD = :DOKLAD order by RADEK"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            radkyDokladu.append({q.field(0).AsInteger(), q.field(1).AsString().trimmed()});
    }
    const int kniha = KnihaServisnichZakazek();
    int i = 0, poradi = 0;
    for (p.S092.First(); !p.S092.Eof(); p.S092.Next()) {
        ++poradi;
        const QString polozka = text(p.S092, "CISLO");
        int radek = poradi;
        for (int j = i; j < radkyDokladu.size(); ++j)
            if (radkyDokladu[j].second == polozka) {
                radek = radkyDokladu[j].first;
                i = j + 1;
                break;
            }
        if (!OteviraServisniZakazku(s.DruhZap, typ, text(p.S092, "TYP1"))) continue;
        const int64_t zakazka = ZapisServisniZakazku(k.tr, p, kniha, radek);
        s.zapisDokladu.hlaseniPoZapisu.append(ZpravaServisniZakazky(zakazka));
    }
}

// A cash sale of the desk that values its lines at their stock value: the
// head's totals become that value.
void souctyProdejeZaSkladovouCenu(KontextZapisu& k, bool dalsiRok, int64_t doklad)
{
    Currency kc;
    {
        db::Query q(k.tr, QStringLiteral("select sum(case when BZ = 'A' then KC + coalesce(PORIZNAK,0)"
                                         " else cast(MNOZ * CENA as numeric(15,2)) end) from S022 where DOKLAD = :DOKLAD"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        q.ExecQuery();
        if (!q.field(0).isNull()) kc = q.field(0).AsCurrency();
    }
    db::Query u(k.tr, QStringLiteral("update S021 set  KcCelC = :Kc,  FaktCelk = :Kc,  KcBD2 = :Kc,  KcDPH2 = 0"
                                     " where DOKLAD = :DOKLAD"));
    u.ParamByName(QStringLiteral("Kc")).setCurrency(kc);
    u.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    proved(k, dalsiRok, u);
}

void zapis(KontextZapisu& k, bool dalsiRok, int pokus)
{
    PametOkna& p = k.p;
    StavPohybu& s = k.s;
    StavZapisu& z = s.zapisDokladu;
    const bool doDalsihoRoku = dalsiRok && k.dalsi;
    // what an earlier attempt left behind is made again
    z.douctNV = false;
    z.prev_Dp = 0;
    z.prev_Nazev.clear();
    z.prev_seznam.clear();
    z.prev_zeSkladu = z.prev_naSklad = 0;
    z.hlaseniPoZapisu.clear();
    try {
        if (!zkontrolujPredZapisem(k, pokus)) {
            z.chybaZapis = true;
            return;
        }
        // A correction: the sale stays in the statement it was first recorded
        // in, and the earlier version goes before the rewrite takes its number.
        if (s.DruhZap == RezimOprava) {
            if (s.S003.Vypis > 0 && s.puvVypis > 0) s.S003.Vypis = s.puvVypis;
            VymazDokladu(k, doDalsihoRoku);
        }
        doplnPolozky(k);
        dodavatelPodleNazvu(k);
        // a writer reached without the checks reads the orders in its first attempt
        if (!z.plneni.pripraven && !PripravPlneniObjednavek(k.tr, p, s, k.dotazy)) {
            z.chybaZapis = true;
            return;
        }
        const doklady::OknoDokladu okno = oknoDokladu(s);
        doklady::SestavovacDokladu sestavovac(k.tr, p, s.S003, okno);
        sestavovac.Zapis();
        s.zapisV038 = sestavovac.zapsanoV038();
        z.hlaseniPoZapisu.append(sestavovac.hlaseni());
        if (doDalsihoRoku) {
            doklady::SestavovacDokladu dalsi(*k.dalsi, p, s.S003, okno);
            dalsi.nastavDalsiRok(true, &sestavovac);
            dalsi.Zapis();
        }
        p.S091.First();
        const doklady::VysledekPlneni plneni =
            doklady::ZapisPlneni(k.tr, doDalsihoRoku ? k.dalsi : nullptr, p.S091, p.S092, DokladPlneniObjednavek(p, s),
                                 NastaveniPlneniObjednavek(), z.plneni, TH002.CU);
        z.hlaseniPoZapisu.append(plneni.nedodane);
        // pallets the picking list asked for go into the customer's order
        if (!okno.VL.trimmed().isEmpty() && p.S097.isActive()) {
            QList<QPair<QString, Currency>> palety;
            for (const QString& c : okno.VL.split(QLatin1Char(','), Qt::SkipEmptyParts))
                for (p.S097.First(); !p.S097.Eof(); p.S097.Next())
                    if (text(p.S097, "CISLO") == c.trimmed()) palety.append({c.trimmed(), p.S097.CastkaPole(QStringLiteral("MNOZVYD"))});
            p.S091.First();
            if (doklady::ZapisPaletObjednavky(k.tr, cislo(p.S091, "OBJEDNAVKA"), cislo(p.S091, "DOKLAD"), palety,
                                              Currency::fromDouble(s.S003.DPH1), Currency::fromDouble(s.S003.DPH2),
                                              Currency::fromDouble(s.S003.DPH3), TH002.CU)
                > 0)
                z.hlaseniPoZapisu.append(QStringLiteral("Do objednávky byly doplněny palety !\rProveďte další výdejku na palety !"));
        }
    } catch (const ChybiZapis& e) {
        // nothing of the document is in: the composer and the checks refuse before the first row
        k.dotazy.Oznameni(e.text());
        z.chybaZapis = true;
        return;
    }
    const QString typ = s.S003.Typ.str().trimmed();
    p.S091.First();
    const int64_t doklad = cislo(p.S091, "DOKLAD");
    if (typ == u"PV") {
        z.prev_Dp = s.DokladPP;
        z.prev_Nazev = (QStringLiteral("Sklad ") + text(p.S091, "SKLAD") + QStringLiteral(" - ") + z.nazevSkladu).left(40);
    }
    zapisPoRadcich(k);
    if (s.DruhZap == RezimOprava) SmazNepouziteVyrobniPrijmy(k, doDalsihoRoku, doklad);
    zapisServisniZakazky(k, doklad);
    if (s.pprodej && TS001.PPKodProd == 12) {
        souctyProdejeZaSkladovouCenu(k, doDalsihoRoku, doklad);
        if (typ == u"PV") souctyProdejeZaSkladovouCenu(k, doDalsihoRoku, s.DokladPP);
    }
    const QString danDokl = s.S003.DanDokl.str();
    // the issued invoice, then its place in the mail queue
    if (danDokl == u"1") {
        ZapisFakturyH023(k, doDalsihoRoku);
        p.S091.First();
        if (TS001.TiskFaMail == 11) doklady::ZapisFrontyFaktur(k.tr, p.S091, TH002.CU);
    }
    // the cash journal: a cash receipt, or an invoice paid by card
    if (danDokl == u"2" || (danDokl == u"1" && cislo(p.S091, "KODOZ") == 901)) ZapisTrzbuDoDeniku(k);
    if (s.pprodej && !s.zalohaDL.isZero()) ZapisUhraduZalohy(k);
    // a transfer into a warehouse of another node served by batches travels there
    if (typ == u"PV") ZapisDavkuPrevodky(k);
    // the invoiced job is settled by this document in the same transaction
    if (FakturujeZakazku(s.DruhZap, s.cisFaZak)) ZapisVyuctovaniZakazky(k);
    // a complaint's transfer or return note: its number into the complaint, in the same transaction
    if (s.CisReklam > 0 && (s.DruhZap == RezimPrevodkaReklamace || s.DruhZap == RezimNavratkaReklamace)) {
        db::Query q(k.tr, s.DruhZap == RezimPrevodkaReklamace ? QStringLiteral("UPDATE S025 SET DOKLADS = :DOKLADS WHERE DOKLAD = :DOKLAD")
                                                             : QStringLiteral("UPDATE S025 SET DOKLADN = :DOKLADS WHERE DOKLAD = :DOKLAD"));
        q.ParamByName(QStringLiteral("DOKLADS")).setInt64(doklad);
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(s.CisReklam);
        proved(k, doDalsihoRoku, q);
    }
}

} // namespace zapisdokladu_p

void ZapisSkladDokladu(KontextZapisu& k, bool dalsiRok, int pokus)
{
    zapisdokladu_p::zapis(k, dalsiRok, pokus);
}

doklady::DokladPlneni DokladPlneniObjednavek(const PametOkna& p, const StavPohybu& s)
{
    doklady::DokladPlneni d;
    d.typ = s.S003.Typ.str().trimmed();
    d.danDokl = s.S003.DanDokl.str().trimmed();
    d.druhDp = doklady::DruhDp(d.typ, d.danDokl);
    d.oprava = s.DruhZap == RezimOprava;
    d.opravovany = d.oprava ? s.OprDoklad : 0;
    // pallets wait only for lines the picking list offered: none without it
    d.paletyCekaji = false;
    return d;
}

doklady::NastaveniPlneni NastaveniPlneniObjednavek()
{
    doklady::NastaveniPlneni n;
    n.objPVyriz = TS001.ObjPVyriz;
    n.objVVyriz = TS001.ObjVVyriz;
    n.objPVnitro = TS001.ObjPVnitro;
    n.polSlevaCelk = TS001.PolSlevaCelk;
    return n;
}

bool PripravPlneniObjednavek(db::Transaction& tr, PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy)
{
    doklady::PlanPlneni& plan = s.zapisDokladu.plneni;
    p.S091.First();
    const QString chyba = doklady::PripravPlneni(tr, p.S091, p.S092, DokladPlneniObjednavek(p, s), NastaveniPlneniObjednavek(), plan);
    if (!chyba.isEmpty()) {
        plan.pripraven = false;
        dotazy.Oznameni(chyba);
        return false;
    }
    for (const doklady::OtazkaPlneni& o : plan.otazky) plan.odpovedi.insert(o.klic, dotazy.Otazka(o.text, false));
    return true;
}

} // namespace stock::pohyb
