/*
 * Works out the sums of a job and settles it by an invoice, a cash book receipt or a stock sale.
 * Vyuctuj runs the settlement as one piece of work: it locks the job, makes missing settlement
 * items, writes the document, adds the job's line "X" and lastly closes the job through
 * ZapisVyuctZak. The sums are taken from v.ceny as given and are not counted again, so the caller
 * fills them beforehand. The records TV001, TS002 and TH002 supply books, item numbers, rounding
 * and VAT rates throughout. A refusal is thrown as TOdmitnutiUkonu out of whichever step meets it.
 */
#include "production/vyuctovani.h"
#include <QDateTime>
#include "books/sluzbaknihy.h"
#include "documents/doklad.h"
#include "documents/pokladni.h"
#include "documents/sklad/zapisradku.h"
#include "documents/dokladzakazky.h"
#include "documents/zapisfaktury.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "production/tv001.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "platform/programtime.h"

namespace vyuctovani {

namespace {

// The VAT kind of a line: 1, 2, or 9 for anything else (also a kind that is no whole number).
int druhDph(const QString& typD)
{
    bool ok = false;
    const int n = typD.trimmed().toInt(&ok);
    // " 2 " gives 2, while an empty text, "3" or "1.0" gives 9, the kind without VAT.
    return ok && (n == 1 || n == 2) ? n : 9;
}

Currency sto() { return Currency::fromInt(100); }

// A missing column reads as empty text. The names must be in capitals, as HlavaZakazky stores
// them.
QString text(const QVariantMap& m, const char* sloupec) { return m.value(QLatin1String(sloupec)).toString().trimmed(); }

// The settlement items of the item master, made when missing: the numbers
// the production parameters name (their defaults when empty).
void zajistiPolozky(TTransakceKnihy& t)
{
    // Pairs each configured number with its default and the VAT kind that a new item receives.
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
        // An existing item is left as it is. Since the count sees the inserts made just before,
        // two parameters naming the same number create one item, with the VAT kind of the first.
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

// The same fallback as in zajistiPolozky: document lines must name the very items that it made, so
// the defaults in both places have to agree.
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
    // Each value falls back by itself: a code "x" with "14" days gives 1 and 14.
    return {ok1 ? kod : 1, ok2 ? dny : 10};
}

QString uctSerie(db::Transaction& tr, int kniha)
{
    db::Query q(tr, QStringLiteral("select UCET from H015 where TYPKNIHY = 'FV' and KOD = :K"));
    q.ParamByName(QStringLiteral("K")).setInteger(kniha);
    q.ExecQuery();
    const QString u = q.Eof() ? QString() : q.field(0).AsString().trimmed();
    bool ok = false;
    // A text that is no number converts to 0, so an account that is missing, not numeric or made
    // of zeros comes out as "000000".
    return u.isEmpty() || u.toLongLong(&ok) == 0 ? QStringLiteral("000000") : u;
}

} // namespace

// Adds up the lines in two independent ways: by material and work for display, and by VAT kind for
// the documents. Two pieces at 100 without and 121 with VAT, of kind 2 at a rate of 21, give kcbd2
// 200, kcdph2 42 and kccelc 242.
CenyVyuctovani SpoctiCeny(const std::vector<PolozkaVyuctovani>& radky, Currency dph1, Currency dph2, int zaokr,
                          bool cenySDph)
{
    CenyVyuctovani c;
    for (const PolozkaVyuctovani& r : radky) {
        const Currency kc = r.mnoz * r.pcena;
        const Currency kcd = r.mnoz * r.pcenad;
        // `cenySDph` chooses the price for this split alone; the VAT bases below use the price
        // without VAT in either case. A line of another type than "1" counts as work, services
        // included.
        if (r.typPol.trimmed() == QLatin1String("1")) c.kcMater += cenySDph ? kcd : kc;
        else c.kcPrace += cenySDph ? kcd : kc;
        switch (druhDph(r.typD)) {
        case 1: c.kcbd1 += kc; break;
        case 2: c.kcbd2 += kc; break;
        default: c.kcnd += kc; break;
        }
    }
    c.kcCelkem = c.kcMater + c.kcPrace;
    // VAT is rounded once, on the sum of a rate and not line by line, so that many small lines do
    // not add up their rounding differences.
    c.kcdph1 = Zaokrouhli(-2, c.kcbd1 * dph1 / sto());
    c.kcdph2 = Zaokrouhli(-2, c.kcbd2 * dph2 / sto());
    // The number of decimal places is negated for the rounding: zaokr 2 gives -2, the same step as
    // the VAT above, and 0 rounds to whole crowns.
    c.kccelc = Zaokrouhli(int8_t(-zaokr), c.kcnd + c.kcbd1 + c.kcdph1 + c.kcbd2 + c.kcdph2);
    return c;
}

std::vector<PolozkaVyuctovani> PolozkyZakazky(db::Transaction& tr, int64_t zakazka)
{
    std::vector<PolozkaVyuctovani> out;
    // The listed types leave out "X", the line that Vyuctuj adds on settling, so the settlement
    // itself does not count among the items.
    db::Query q(tr, QStringLiteral("select TYPPOL, TYPD, MNOZ, PCENA, PCENAD from V022"
                                   " where ZAKAZKA = :ZAKAZKA and TYPPOL in ('1','2','3','9')"));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
    for (q.ExecQuery(); !q.Eof(); q.Next())
        out.push_back({q.field(0).AsString(), q.field(1).AsString(), q.field(2).AsCurrency(), q.field(3).AsCurrency(),
                       q.field(4).AsCurrency()});
    return out;
}

QString DotazNevyuctovanychZakazek()
{
    // An empty DatPre is the mark of an open job; ZapisVyuctZak fills it.
    return QStringLiteral("select Zakazka, Nazev, NazevZak, DatPri from V021 where DatPre is null order by Nazev");
}

QVariantMap HlavaZakazky(db::Transaction& tr, int64_t zakazka)
{
    QVariantMap m;
    db::Query q(tr, QStringLiteral("select * from V021 where ZAKAZKA = :ZAKAZKA"));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
    q.ExecQuery();
    if (q.Eof()) return m;
    // Null columns are left out of the map, so the mere presence of a key means that the column is
    // filled; ChybaVyuctovani tests DATPRE that way. An empty map means that there is no such job.
    for (int i = 0; i < q.fieldCount(); ++i)
        if (!q.field(i).isNull()) m.insert(q.fieldName(i).toUpper(), q.field(i).AsVariant());
    return m;
}

// The tests run in order and the first one that fails gives the message. It expects the head as
// HlavaZakazky returns it, and empty text means that the settlement may go on.
QString ChybaVyuctovani(const Vyuctovani& v, int rok)
{
    if (v.hlava.isEmpty()) return QStringLiteral("Zakázka %1 neexistuje !").arg(v.zakazka);
    if (v.hlava.contains(QStringLiteral("DATPRE")))
        return QStringLiteral("Zakázka %1 je již uzavřena !").arg(v.zakazka);
    if (!v.datPre.isValid() || v.datPre.year() != rok)
        return QStringLiteral("Datum vyúčtování musí ležet v účetním roce %1 !").arg(rok);
    // a deposit or total beyond what an invoice holds (ten digits of crowns)
    const Currency mez = Currency::fromInt(10000000000LL);
    // The limit itself is refused: 9999999999.99 passes and 10000000000 does not. The total may be
    // negative down to the same limit, the deposit may not.
    if (v.zaloha < Currency() || v.zaloha >= mez || v.ceny.kccelc >= mez || v.ceny.kccelc <= -mez)
        return QStringLiteral("Částka vyúčtování je mimo rozsah !");
    return {};
}

namespace {

// Shared by the refusals below where a book has no series or a series gives no number, so that the
// user reads the same words for each kind of document.
const QString kBezRady = QStringLiteral("Není nastavena číselná řada pro vyúčtování zakázek !");

QString popisZakazky(const Vyuctovani& v) { return QStringLiteral("zakázky č. ") + QString::number(v.zakazka); }

// The VAT type and rate of a job item's VAT kind.
std::pair<QString, Currency> typDph(const QString& typD)
{
    // These type codes are repeated by the sum lines of the invoice and of the cash receipt and
    // must stay the same there. Kinds other than 1 and 2 carry a zero rate.
    switch (druhDph(typD)) {
    case 1: return {QStringLiteral("215"), Currency::fromDouble(TH002.DPH1)};
    case 2: return {QStringLiteral("210"), Currency::fromDouble(TH002.DPH2)};
    default: return {QStringLiteral("009"), Currency()};
    }
}

// The settlement invoice's head: the job's customer and address, the
// payment form of the workstation with its due days, the dates and periods.
doklad::HlavaDokladu hlavaFaktury(TTransakceKnihy& t, const Vyuctovani& v, const doklad::Sazby& sazby)
{
    const QString forma = TS002.ForUhrF.str().trimmed();
    // A payment form that HC07 does not know still gives an invoice, with code 1 and ten days to
    // pay.
    const auto [ku1, splatnost] = formaUhrady(t.rok, forma);
    const QVariantMap& h = v.hlava;
    doklad::HlavaDokladu hd;
    hd.mena = QStringLiteral("CZK");
    hd.sazby = sazby;
    hd.vyvozTyp = QStringLiteral("00");
    doklad::SloupceDokladu& x = hd.ostatni;
    for (const char* s : {"NAZEV", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC"})
        x.insert(QLatin1String(s), text(h, s));
    // Must stand before the copying below: a job without NAZEV1 takes NAZEV, and the delivery
    // address ADRNAZEV1 then receives that name as well.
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
    // Due days count from the settlement date: 5 March with 10 days gives 15 March.
    x.insert(QStringLiteral("DATSPLAT"), v.datPre.addDays(splatnost));
    x.insert(QStringLiteral("TEXT1"), v.provZak);
    for (const char* s : {"PP", "HLASENIDPH", "ZAUCT", "BP", "BP2", "SKONTO"}) x.insert(QLatin1String(s), QStringLiteral("N"));
    // The accounting period is year times 100 plus month, March 2024 being 202403. It follows the
    // settlement date, whereas the VAT period follows datDPH, so the two may differ.
    x.insert(QStringLiteral("OBDOBI"), v.datPre.year() * 100 + v.datPre.month());
    x.insert(QStringLiteral("OBDOBIDPH"), VratObdobiDPH(v.datDPH));
    x.insert(QStringLiteral("UCETUC"), uctSerie(t.rok, v.kniha));
    return hd;
}

} // namespace

// The issued invoice of a settlement (its number from the invoice module's
// writer): its lines by sums or the job's items, or the lines given.
int64_t ZapisFakturu(TTransakceKnihy& t, const Vyuctovani& v, const std::vector<RadekFaktury>* dane, const QString& dovetek)
{
    // a book without its invoice series: said as the settlement says it, before the writer's own words
    {
        // Vyuctuj makes the same test before its first insert; it stands here as well because this
        // function can be called by itself.
        db::Query q(t.rok, QStringLiteral("select count(*) from H015 where TYPKNIHY = 'FV' and KOD = :K"));
        q.ParamByName(QStringLiteral("K")).setInteger(v.kniha);
        q.ExecQuery();
        if (q.field(0).AsInteger() == 0) throw TOdmitnutiUkonu(kBezRady, false);
    }
    const CenyVyuctovani& c = v.ceny;
    const Currency dph1 = Currency::fromDouble(TH002.DPH1), dph2 = Currency::fromDouble(TH002.DPH2);

    doklad::NastaveniDokladu n;
    // The setting is brought into the range 0 to 2: zero or less gives 0, 1 stays, and more gives
    // 2.
    n.zaokrouhleni = TV001.Zak_Zaokr <= 0 ? 0 : TV001.Zak_Zaokr == 1 ? 1 : 2;
    n.sazbyFirmy = {dph1, dph2, Currency::fromDouble(TH002.DPH3)};
    doklad::TDoklad dok(n);
    const doklad::HlavaDokladu hd = hlavaFaktury(t, v, n.sazbyFirmy);
    // The head is loaded with no lines; they are added one at a time by the lambda below.
    dok.Nacti(hd, {}, true);

    const QString popis = popisZakazky(v);
    using Radek = RadekFaktury;
    // Appends one line, passing the present line count as the place to store it. The amounts are
    // for the document to work out from quantity, prices and rate.
    auto radek = [&](const Radek& z) {
        doklad::RadekDokladu r = dok.NovyRadek();
        r.cislo = z.cislo;
        r.popis = z.popis;
        r.mj = z.mj;
        r.typDPH = z.typDPH;
        r.druh = QStringLiteral("9");
        r.mnoz = z.mnoz;
        r.pcena = z.pcena;
        r.pcenad = z.pcenad;
        r.sazbaDPH = z.sazba;
        r.ostatni.insert(QStringLiteral("NAZEV"), z.nazev);
        r.ostatni.insert(QStringLiteral("PCENAP"), QVariant::fromValue(z.pcena));
        r.ostatni.insert(QStringLiteral("PCENAPD"), QVariant::fromValue(z.pcenad));
        r.ostatni.insert(QStringLiteral("UCET"), QStringLiteral("000000"));
        r.ostatni.insert(QStringLiteral("KOEFMJ"), 0);
        r.ostatni.insert(QStringLiteral("ZAKAZKA"), QVariant::fromValue<qlonglong>(v.zakazka));
        r.ostatni.insert(QStringLiteral("TISKPARAM"), z.tiskParam);
        QString zprava;
        // When the document does not take the line, its own message becomes the refusal and the
        // whole settlement is given up.
        if (!dok.UlozRadek(dok.pocetRadku(), r, zprava)) throw TOdmitnutiUkonu(zprava);
    };
    const Currency jedna = Currency::fromInt(1);
    const QString vyuct = QStringLiteral("Vyúčtování");
    const QString kc = QStringLiteral("Kč");
    if (dane) {
        // Lines given by the caller replace the derived ones altogether and are written as they
        // are, in their order.
        for (const RadekFaktury& r : *dane) radek(r);
    } else if (v.vyuctPol == 2) {
        // item by item: the material and the work under one heading, the services under another
        const struct {
            // The types are compared as text: '1', '2' and '3' come before '4', while '9' forms
            // the group of services.
            const char* podminka;
            const char* nadpis;
        } skupiny[] = {{"(TypPol < '4')", " - materiál:"}, {"(TypPol = '9')", " - služby:"}};
        for (const auto& sk : skupiny) {
            db::Query q(t.rok, QStringLiteral("select CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD, TYPD from V022"
                                              " where (Zakazka = :ZAKAZKA) and %1 order by RADEK, ID")
                                   .arg(QLatin1String(sk.podminka)));
            q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(v.zakazka);
            bool prvni = true;
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                // The heading is written with the first row found, so a group without items leaves
                // no heading behind. It has no quantity or price and does not change the total.
                if (prvni)
                    radek({QString(), vyuct, popis + QString::fromUtf8(sk.nadpis), QString(), QStringLiteral("009"), Currency(),
                           Currency(), Currency(), Currency(), QStringLiteral("2100000000")});
                prvni = false;
                const auto [typ, sazba] = typDph(q.field(7).AsString());
                // The values are given by position: number, name, text, unit, VAT type, rate,
                // quantity and the two prices. A field added to RadekFaktury before these would
                // shift them.
                radek({q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed(),
                       q.field(3).AsString().trimmed(), typ, sazba, q.field(4).AsCurrency(), q.field(5).AsCurrency(),
                       q.field(6).AsCurrency()});
            }
        }
    } else {
        // One line of quantity 1 for each rate with a base: base 200 and VAT 42 give the prices
        // 200 and 242. A zero base makes no line.
        if (!c.kcbd2.isZero())
            radek({cisloPolozky(TV001.Zak_CisPolV2, "ZAKV2"), vyuct, popis, kc, QStringLiteral("210"), dph2, jedna, c.kcbd2,
                   c.kcbd2 + c.kcdph2});
        if (!c.kcbd1.isZero())
            radek({cisloPolozky(TV001.Zak_CisPolV1, "ZAKV1"), vyuct, popis, kc, QStringLiteral("215"), dph1, jedna, c.kcbd1,
                   c.kcbd1 + c.kcdph1});
        // The deposit is taken off the part without VAT, so the bases and the tax stay whole. With
        // kcnd 0 and a deposit of 50 the line is -50; when both are equal it drops out.
        const Currency nd = c.kcnd - v.zaloha;
        if (!nd.isZero())
            radek({cisloPolozky(TV001.Zak_CisPolV9, "ZAKV9"), vyuct, popis, kc, QStringLiteral("009"), Currency(), jedna, nd, nd});
    }

    const doklad::ZapisovacFaktury& zapis = doklad::ZapisVydaneFaktury();
    // The writer is provided by the invoice module and may be empty, so it is tested before the
    // call.
    if (!zapis) throw TOdmitnutiUkonu(QStringLiteral("Vyúčtování fakturou potřebuje modul fakturace !"), false);
    const int64_t cisloFa = zapis(t, dok, {v.kniha, v.cu, QStringLiteral("Z")});
    // No positive number means that the series gave none, and throwing here keeps the job from
    // being closed without an invoice.
    if (cisloFa <= 0) throw TOdmitnutiUkonu(kBezRady, false);

    // The log row needs the number the writer returned, so it comes after the invoice. `dovetek`
    // lets the caller add to the text.
    db::Query hist(t.rok, QStringLiteral("INSERT INTO H074 (FAKTURA,TEXT,CU)\n  VALUES (:FAKTURA,:TEXT,:CU)"));
    hist.ParamByName(QStringLiteral("FAKTURA")).setInt64(cisloFa);
    hist.ParamByName(QStringLiteral("TEXT")).setString(QStringLiteral("zápis faktury - vyúčtování zakázky č.")
                                                       + QString::number(v.zakazka) + dovetek);
    hist.ParamByName(QStringLiteral("CU")).setInteger(v.cu);
    t.Proved(hist);
    return cisloFa;
}

namespace {

// Does not shorten the text as the widths of S021 require; the caller cuts it first.
void textNeboNull(db::Query& q, const char* p, const QString& s)
{
    if (s.isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setString(s);
}

// The numbers of a sale: the sales receipt, the statement of the stock cash
// journal (none is no fault) and the stock document.
void cislaProdeje(TTransakceKnihy& t, DokladyVyuctovani& d)
{
    {
        db::Query q(t.rok);
        d.faktura = DalsiCislo(QStringLiteral("PH"), TV001.Zak_KnihaH, true, q);
    }
    // Without a receipt number there is nothing to store with the job, so the sale is refused.
    if (d.faktura <= 0) throw TOdmitnutiUkonu(kBezRady, false);
    {
        db::Query q(t.rok);
        // A missing statement series does not stop the sale: a negative answer becomes 0 and is
        // stored as such.
        d.vypis = std::max<int64_t>(0, DalsiCislo(QStringLiteral("PD"), TS002.KnihaSPok, false, q));
    }
    {
        db::Query q(t.rok);
        d.doklad = DalsiCislo(QStringLiteral("SD"), TS002.KnihaSDok, true, q);
    }
    // Unlike the statement, the stock document must have a number, because its head and its lines
    // are tied by it.
    if (d.doklad <= 0)
        throw TOdmitnutiUkonu(QStringLiteral("Číselná řada skladových dokladů (SD %1) nedává další číslo !").arg(TS002.KnihaSDok),
                              false);
}

// The sale's row of the stock cash journal: cash or card takings.
void zapisDenikProdeje(TTransakceKnihy& t, const Vyuctovani& v, const DokladyVyuctovani& d, const QString& nazev, Currency celkem,
                       bool karta)
{
    db::Query j(t.rok, QStringLiteral(
        "INSERT INTO S017 ( VYPIS, TYP, DATUM, DOKLAD, FAKTURA, POZNAMKA, TRZBY, TRZBYK, KNIHA, UZEL, CU)\n"
        "  VALUES         (:VYPIS,:TYP,:DATUM,:DOKLAD,:FAKTURA,:POZNAMKA,:TRZBY,:TRZBYK,:KNIHA,:UZEL,:CU)"));
    j.ParamByName(QStringLiteral("VYPIS")).setInt64(d.vypis);
    j.ParamByName(QStringLiteral("TYP")).setString(QStringLiteral("PR"));
    // The day is that of the settlement and the time that of the program's clock, so the row of a
    // sale settled for an earlier day carries that day with the present hour.
    j.ParamByName(QStringLiteral("DATUM")).setDateTime(QDateTime(v.datPre, programtime::timeOfDay()));
    j.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.doklad);
    j.ParamByName(QStringLiteral("FAKTURA")).setInt64(d.faktura);
    j.ParamByName(QStringLiteral("POZNAMKA")).setString(nazev.left(80));
    // The total goes into one of the two columns and zero into the other, so that cash and card
    // takings can be summed apart.
    j.ParamByName(QStringLiteral("TRZBY")).setCurrency(karta ? Currency() : celkem);
    j.ParamByName(QStringLiteral("TRZBYK")).setCurrency(karta ? celkem : Currency());
    j.ParamByName(QStringLiteral("KNIHA")).setInteger(TS002.KnihaSPok);
    j.ParamByName(QStringLiteral("UZEL")).setInteger(int(TH002.Uzel));
    j.ParamByName(QStringLiteral("CU")).setInteger(v.cu);
    t.Proved(j);
}

// The sale of the stock cash desk: the stock document "PR" with its sum
// lines and its row of the stock cash journal.
void zapisProd(TTransakceKnihy& t, const Vyuctovani& v, DokladyVyuctovani& d)
{
    const bool karta = v.typVy == QLatin1Char('K');
    // Fills all three numbers of d before the first insert. Vyuctuj later reads the receipt and
    // statement numbers from the same record.
    cislaProdeje(t, d);
    const CenyVyuctovani& c = v.ceny;
    const QVariantMap& h = v.hlava;
    const Currency dph1 = Currency::fromDouble(TH002.DPH1), dph2 = Currency::fromDouble(TH002.DPH2);
    // The deposit lowers both figures alike: with kccelc 242, kcnd 0 and a deposit of 50, the part
    // without VAT is -50 and the amount to pay 192.
    const Currency nd = c.kcnd - v.zaloha;
    const Currency celkem = c.kccelc - v.zaloha;
    const QString nazev = text(h, "NAZEV");
    const QString typCeny = TV001.Zak_PCeny == 1 ? QStringLiteral("9") : QStringLiteral("0");
    const QString zak = QStringLiteral("ZAK ") + QString::number(v.zakazka);

    // Several parameters are used twice: the address texts also fill the ADR columns, DATUM is the
    // due date as well, and CELKEM goes to both FAKTCELK and KCCELC. One binding serves both
    // places, so changing it changes both.
    db::Query s(t.rok, QStringLiteral(
        "INSERT INTO S021 (DOKLAD, DP, TYPDP, TYPCENY, FUHRTYPC, DATUM, DATSPLAT, FAKTURA, OBJEDNAVKA, FORMAUHR, NAZEVDO,"
        " NAZEV1, NAZEV2, ULICE, MISTO, PSC, ZEME, ICO, DIC, ADRNAZEV1, ADRNAZEV2, ADRULICE, ADRMISTO, ADRPSC, ADRZEME,"
        " JMENO1, KCND, KCBD1, KCBD2, KCDPH1, KCDPH2, FAKTCELK, KCCELC, MENA, KURZ, KOEFKURZU, VYPIS, OBDOBI, KNIHA, CU,"
        " BN, BU, BH, BV, BP, BS, BF, SLEVA2, SLEVA3, DPH1, DPH2, KODOZ, TISKPROD, TEXT1, CISLOOBJ, DATDPH, OBDOBIDPH, UZEL,"
        " DATZAPIS, POL)\n"
        "  VALUES (:DOKLAD, :DP, 'PR', :TYPCENY, :TYPCENY, :DATUM, :DATUM, :FAKTURA, :OBJEDNAVKA, :FORMAUHR, :NAZEVDO,"
        " :NAZEV1, :NAZEV2, :ULICE, :MISTO, :PSC, :ZEME, :ICO, :DIC, :NAZEV1, :NAZEV2, :ULICE, :MISTO, :PSC, :ZEME,"
        " :JMENO1, :KCND, :KCBD1, :KCBD2, :KCDPH1, :KCDPH2, :CELKEM, :CELKEM, 'CZK', 1, 1, :VYPIS, :OBDOBI, :KNIHA, :CU,"
        " 'N', 'N', 'N', 'N', 'N', 'N', '0', 0, 0, :DPH1, :DPH2, :KODOZ, 'N', :TEXT1, :CISLOOBJ, :DATDPH, :OBDOBIDPH, :UZEL,"
        " :DATZAPIS, :POL)"));
    s.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.doklad);
    // A card payment has its own movement type, and below its own payment form too.
    s.ParamByName(QStringLiteral("DP")).setString((karta ? TS002.ProdDpPKar : TS002.ProdDp).str().trimmed());
    s.ParamByName(QStringLiteral("TYPCENY")).setString(typCeny);
    s.ParamByName(QStringLiteral("DATUM")).setDate(v.datPre);
    s.ParamByName(QStringLiteral("FAKTURA")).setInt64(d.faktura);
    s.ParamByName(QStringLiteral("OBJEDNAVKA")).setString(QString::number(v.zakazka));
    s.ParamByName(QStringLiteral("FORMAUHR")).setString((karta ? TS002.PPForUhrKa : TS002.ForUhrH).str().trimmed());
    s.ParamByName(QStringLiteral("NAZEVDO")).setString(nazev.left(40));
    const struct {
        const char* sloupec;
        int delka;
    } adresa[] = {{"NAZEV1", 40}, {"NAZEV2", 40}, {"ULICE", 30}, {"MISTO", 30}, {"PSC", 10}, {"ZEME", 32}, {"ICO", 10}, {"DIC", 15}};
    // The numbers are the lengths to which the texts are cut; empty ones are stored as null.
    for (const auto& a : adresa) {
        QString hodnota = text(h, a.sloupec);
        // Does what hlavaFaktury does for an invoice: without NAZEV1 the customer's NAZEV stands
        // in.
        if (hodnota.isEmpty() && QLatin1String(a.sloupec) == QLatin1String("NAZEV1")) hodnota = nazev;
        textNeboNull(s, a.sloupec, hodnota.left(a.delka));
    }
    textNeboNull(s, "JMENO1", text(h, "JMENO").left(20));
    s.ParamByName(QStringLiteral("KCND")).setCurrency(nd);
    s.ParamByName(QStringLiteral("KCBD1")).setCurrency(c.kcbd1);
    s.ParamByName(QStringLiteral("KCBD2")).setCurrency(c.kcbd2);
    s.ParamByName(QStringLiteral("KCDPH1")).setCurrency(c.kcdph1);
    s.ParamByName(QStringLiteral("KCDPH2")).setCurrency(c.kcdph2);
    s.ParamByName(QStringLiteral("CELKEM")).setCurrency(celkem);
    s.ParamByName(QStringLiteral("VYPIS")).setInt64(d.vypis);
    // OBDOBI is bound as text here, while the VAT period below is bound as a number.
    s.ParamByName(QStringLiteral("OBDOBI")).setString(QString::number(v.datPre.year() * 100 + v.datPre.month()));
    s.ParamByName(QStringLiteral("KNIHA")).setInteger(TS002.KnihaSDok);
    s.ParamByName(QStringLiteral("CU")).setInteger(v.cu);
    s.ParamByName(QStringLiteral("DPH1")).setCurrency(dph1);
    s.ParamByName(QStringLiteral("DPH2")).setCurrency(dph2);
    s.ParamByName(QStringLiteral("KODOZ")).setInteger(karta ? 901 : 0);
    s.ParamByName(QStringLiteral("TEXT1")).setString(v.provZak.left(2000));
    s.ParamByName(QStringLiteral("CISLOOBJ")).setString(zak);
    s.ParamByName(QStringLiteral("DATDPH")).setDate(v.datDPH);
    s.ParamByName(QStringLiteral("OBDOBIDPH")).setInteger(VratObdobiDPH(v.datDPH));
    s.ParamByName(QStringLiteral("UZEL")).setInteger(int(TH002.Uzel));
    s.ParamByName(QStringLiteral("DATZAPIS")).setDateTime(programtime::now());
    // Counts the lines in advance by the same three tests that write them below; a change in one
    // place needs the same in the other, or POL would disagree with the document.
    const int pocet = int(!c.kcbd2.isZero()) + int(!c.kcbd1.isZero()) + int(!nd.isZero());
    s.ParamByName(QStringLiteral("POL")).setInteger(pocet);
    t.Proved(s);

    // The settlement's lines are services (kind 9): they move no card.
    doklad::TZapisRadkuSkladu r(t.rok);
    // Kept outside the lambda, so that the lines are numbered from 1 without gaps whichever of the
    // three are written.
    int radek = 0;
    auto radekProdeje = [&](const QString& cislo, const QString& popis, Currency sazba, Currency pcena, Currency pcenad) {
        const auto pole = [&r](const char* p, const QVariant& h) { r.nastav(QLatin1String(p), h); };
        // One writer serves all the lines, so its fields are set back before the new values go in;
        // otherwise a line could carry something over from the one before.
        r.vychozi();
        pole("DOKLAD", qlonglong(d.doklad));
        pole("RADEK", ++radek);
        pole("DATUM", v.datPre);
        pole("DP", TS002.ProdDp.str().trimmed());
        pole("TYPDP", QStringLiteral("PR"));
        pole("DRUHDP", 9);
        pole("BZ", QStringLiteral("A"));
        for (const char* p : {"BS", "BU"}) pole(p, QStringLiteral("N"));
        pole("SKLAD", TS002.ProdSklad);
        pole("CISLO", cislo);
        pole("NAZEV", QStringLiteral("Vyúčtování"));
        // Forty characters hold the tyre text for a job number of up to eight digits and a
        // one-digit count; anything longer loses its end.
        pole("POPIS", popis.left(40));
        pole("MJ", QStringLiteral("Kč"));
        pole("DRUH", QStringLiteral("9"));
        pole("SK", QStringLiteral("01"));
        pole("MNOZ", 1);
        // The cost columns are zero, so the line brings in a selling price but no stock value.
        for (const char* p : {"CENA", "KC", "KCR", "PORIZNAK", "PROC"}) pole(p, 0);
        for (const char* p : {"PCENA", "PCENAP"}) pole(p, QVariant::fromValue(pcena));
        for (const char* p : {"PCENAD", "PCENAPD"}) pole(p, QVariant::fromValue(pcenad));
        pole("SAZBADPH", QVariant::fromValue(sazba));
        pole("ZAKAZKA", qlonglong(v.zakazka));
        pole("VARSYMOBJ", zak);
        r.proved();
        // Comes after the line has been written, since it is handed the very query that wrote it.
        t.Zrcadli(r.dotaz());
    };
    const QString popis = popisZakazky(v);
    // The same lines in the same order as on a summed invoice: rate 2, rate 1, then the part
    // without VAT less the deposit.
    if (!c.kcbd2.isZero())
        radekProdeje(cisloPolozky(TV001.Zak_CisPolV2, "ZAKV2"),
                     v.typZak == 3 ? popis + QStringLiteral(" uskladnění %1 ks PNEU").arg(v.pocetPneu) : popis, dph2, c.kcbd2,
                     c.kcbd2 + c.kcdph2);
    if (!c.kcbd1.isZero()) radekProdeje(cisloPolozky(TV001.Zak_CisPolV1, "ZAKV1"), popis, dph1, c.kcbd1, c.kcbd1 + c.kcdph1);
    if (!nd.isZero()) radekProdeje(cisloPolozky(TV001.Zak_CisPolV9, "ZAKV9"), popis, Currency(), nd, nd);

    // The journal gets the total after the deposit, the money actually taken, with the numbers
    // drawn at the start.
    zapisDenikProdeje(t, v, d, nazev, celkem, karta);
}

// The receipt of the accounting cash book of a cash settlement: its lines by
// rate, less the deposit, and the rounding line when the settlement rounds
// to crowns; numbered by the cash book's own writer.
int64_t zapisPDok(TTransakceKnihy& t, const Vyuctovani& v)
{
    const doklad::ZapisovacPokladny& zapis = doklad::ZapisPokladnihoDokladu();
    if (!zapis) throw TOdmitnutiUkonu(QStringLiteral("Vyúčtování pokladním dokladem potřebuje modul pokladny !"), false);
    {
        db::Query q(t.rok, QStringLiteral("select count(*) from H015 where TYPKNIHY = 'PP' and KOD = :K"));
        // The series is looked for under type PP with the book Zak_KnihaH. The stock sale uses the
        // same book number with type PH, so one being set up says nothing of the other.
        q.ParamByName(QStringLiteral("K")).setInteger(TV001.Zak_KnihaH);
        q.ExecQuery();
        if (q.field(0).AsInteger() == 0) throw TOdmitnutiUkonu(kBezRady, false);
    }
    const CenyVyuctovani& c = v.ceny;
    doklad::NastaveniPokladny n;
    // Anything but "N" counts as a VAT payer, an empty setting included.
    n.platceDPH = TH002.PlatceDPH.str() != QLatin1String("N");
    n.jednoduche = TH002.JU;
    n.sazby = {Currency::fromDouble(TH002.DPH1), Currency::fromDouble(TH002.DPH2), Currency::fromDouble(TH002.DPH3)};
    n.typBezDPH = QStringLiteral("009");
    // The rounding accounts come from the settings of issued invoices and are needed by the
    // rounding line added further down.
    n.ucetZaok = TU001.FVUcetZaok.str().trimmed();
    n.stredZaok = TU001.FVStredZaok.str().trimmed();
    n.analZaok = TU001.FVAnalZaok.str().trimmed();
    n.vykonZaok = TU001.FVVykonZaok.str().trimmed();
    n.zakZaok = TU001.FVZakZaok;
    doklad::TPokladniDoklad dok(n);
    doklad::HlavaPokladny h;
    h.kniha = TV001.Zak_KnihaH;
    h.znak = QLatin1Char('P');
    h.datum = v.datPre;
    // The text is cut at forty characters, and so is the name below.
    h.popis = (QStringLiteral("Vyúčtování ") + popisZakazky(v)).left(40);
    h.nazevDO = text(v.hlava, "NAZEV").left(40);
    h.dic = text(v.hlava, "DIC");
    h.obdobi = v.datPre.year() * 100 + v.datPre.month();
    h.datDPH = v.datDPH;
    h.obdobiDPH = VratObdobiDPH(v.datDPH);
    h.cu = v.cu;
    dok.Nacti(h, {});
    const QString popis = popisZakazky(v);
    auto radek = [&](const QString& cislo, const QString& typ, Currency sazba, Currency kcbd, Currency kcdph) {
        // The line number starts at 1 while the place of storing starts at 0, hence the added one
        // here and its absence in UlozRadek.
        doklad::RadekPokladny r = doklad::NovyRadekPokladny(dok.hlava(), n, dok.pocetRadku() + 1);
        r.cislo = cislo;
        r.popis = popis;
        r.typDPH = typ;
        r.sazbaDPH = sazba;
        // The cash book takes the base and its tax as two amounts, not as prices without and with
        // VAT as the invoice does.
        r.kcbd = kcbd;
        r.kcdph = kcdph;
        dok.UlozRadek(dok.pocetRadku(), r);
    };
    if (!c.kcbd2.isZero())
        radek(cisloPolozky(TV001.Zak_CisPolV2, "ZAKV2"), QStringLiteral("210"), n.sazby.dph2, c.kcbd2, c.kcdph2);
    if (!c.kcbd1.isZero())
        radek(cisloPolozky(TV001.Zak_CisPolV1, "ZAKV1"), QStringLiteral("215"), n.sazby.dph1, c.kcbd1, c.kcdph1);
    // As on the invoice, the deposit lowers the part without VAT and a zero remainder makes no
    // line.
    const Currency nd = c.kcnd - v.zaloha;
    if (!nd.isZero()) radek(cisloPolozky(TV001.Zak_CisPolV9, "ZAKV9"), QStringLiteral("009"), Currency(), nd, Currency());
    // Reached with no lines when both bases are zero and the deposit equals kcnd. The test must
    // come before the rounding, which may add a line of its own.
    if (dok.pocetRadku() == 0) throw TOdmitnutiUkonu(QStringLiteral("Vyúčtování bez částky nelze zapsat pokladním dokladem !"), false);
    // Called after the last line, because the rounding depends on their sum. The argument is true
    // when the setting rounds to whole crowns.
    dok.PridejZaokrouhleni(TV001.Zak_Zaokr <= 0);
    const int64_t cislo = zapis(t, dok, v.cu);
    if (cislo <= 0) throw TOdmitnutiUkonu(kBezRady, false);
    return cislo;
}

} // namespace

TVysledekUkonu Vyuctuj(db::Database& d, const Vyuctovani& v, DokladyVyuctovani& doklady)
{
    // Emptied at the start and filled after success alone, so after a failure the caller finds no
    // numbers of documents that were not kept.
    doklady = {};
    // The work collects the numbers here and not in the caller's record, which stays untouched
    // until the result is known.
    auto vysledek = std::make_shared<DokladyVyuctovani>();
    TUkonKnihy u;
    u.zmena = QStringLiteral("Vyúčtování zakázky");
    u.popis = QStringLiteral("Kniha zakázek");
    u.klice = QString::number(v.zakazka);
    u.rutina = QStringLiteral("TFormV01.VyuctovaniZak");
    u.zprava = QStringLiteral("Vyúčtování zakázky se nepodařilo zapsat !");
    u.prace = [&v, vysledek](TTransakceKnihy& t) {
        *vysledek = {};
        // the job held against a second settlement until the commit
        {
            // Setting DATPRE to itself changes no value but locks the row, so another settlement
            // of the same job cannot pass at the same time. No row affected means that the job is
            // closed or does not exist.
            db::Query z(t.rok, QStringLiteral("update V021 set DATPRE = DATPRE where ZAKAZKA = :Z and DATPRE is null"));
            z.ParamByName(QStringLiteral("Z")).setInt64(v.zakazka);
            z.ExecQuery();
            if (z.RowsAffected() == 0) throw TOdmitnutiUkonu(QStringLiteral("Zakázka %1 je již uzavřena !").arg(v.zakazka), false);
        }
        // "F" makes an invoice. For other types the setting Zak_ZpHot decides: 2 writes to the
        // accounting cash book, anything else makes a stock sale.
        const bool faktura = v.typVy == QLatin1Char('F');
        // a card payment has no series in the accounting cash book
        if (!faktura && TV001.Zak_ZpHot == 2 && v.typVy == QLatin1Char('K')) throw TOdmitnutiUkonu(kBezRady, false);
        if (faktura) {
            // the series first: a book without one writes nothing, the settlement items neither
            db::Query q(t.rok, QStringLiteral("select count(*) from H015 where TYPKNIHY = 'FV' and KOD = :K"));
            q.ParamByName(QStringLiteral("K")).setInteger(v.kniha);
            q.ExecQuery();
            if (q.field(0).AsInteger() == 0) throw TOdmitnutiUkonu(kBezRady, false);
        }
        // Goes before the documents, because their lines name these items, and after the refusals
        // above, so that these leave no new items.
        zajistiPolozky(t);
        DokladyVyuctovani& dv = *vysledek;
        // Records with the job's line which series its document number belongs to: FV, PP or PH.
        QString zdroj;
        if (faktura) {
            // No lines are passed, so the invoice makes its own from the sums or from the job's
            // items.
            dv.faktura = ZapisFakturu(t, v);
            zdroj = QStringLiteral("FV");
        } else if (TV001.Zak_ZpHot == 2) {
            dv.faktura = zapisPDok(t, v);
            zdroj = QStringLiteral("PP");
        } else {
            // The sale fills the record itself, since it draws more than one number. For the other
            // two kinds the statement number stays 0.
            zapisProd(t, v, dv);
            zdroj = QStringLiteral("PH");
        }
        const CenyVyuctovani& c = v.ceny;

        // the job's settlement line: its value before the deposit
        db::Query r(t.rok, QStringLiteral("INSERT INTO V022 (ZAKAZKA,TYPPOL,POPIS,MNOZ,PCENA,PCENAD,ZDROJ,DOKLAD,RADEK,DATUM)\n"
                                          "  VALUES (:ZAKAZKA,:TYPPOL,:POPIS,:MNOZ,:PCENA,:PCENAD,:ZDROJ,:DOKLAD,:RADEK,:DATUM)"));
        r.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(v.zakazka);
        r.ParamByName(QStringLiteral("TYPPOL")).setString(QStringLiteral("X"));
        r.ParamByName(QStringLiteral("POPIS")).setString(QStringLiteral("Vyúčtování zakázky"));
        r.ParamByName(QStringLiteral("MNOZ")).setCurrency(Currency::fromInt(1));
        // Both prices leave the deposit out of account: with a base of 200, VAT of 42 and a
        // deposit of 50 the line holds 200 and 242, although 192 is left to pay.
        r.ParamByName(QStringLiteral("PCENA")).setCurrency(c.kcnd + c.kcbd1 + c.kcbd2);
        r.ParamByName(QStringLiteral("PCENAD")).setCurrency(c.kccelc);
        r.ParamByName(QStringLiteral("ZDROJ")).setString(zdroj);
        r.ParamByName(QStringLiteral("DOKLAD")).setInt64(dv.faktura);
        r.ParamByName(QStringLiteral("RADEK")).setInteger(1);
        r.ParamByName(QStringLiteral("DATUM")).setDate(v.datPre);
        t.Proved(r);
        // Closes the job as the last step, when the document's number is known; it runs in the
        // same transaction, so document and closing are kept or dropped together.
        ZapisVyuctZak(t.rok, v, dv.faktura, dv.vypis);
    };
    // The settlement has a transaction of its own, so it does not see uncommitted changes the
    // caller may hold elsewhere.
    db::Transaction rok(d);
    TProvadecUkonu provadec(rok);
    TVysledekUkonu vysl = provadec.Proved(u, QStringLiteral("V021"), QString::number(v.zakazka));
    if (vysl.hotovo()) doklady = *vysledek;
    return vysl;
}

// Looks for the same numbers with the same defaults as zajistiPolozky, but in a read-only
// transaction and without adding anything. It stops at the first item missing.
bool ChybiPolozkyVyuctovani(db::Database& d)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    db::Query q(tr, QStringLiteral("select count(*) from S010 where Cislo = :Cislo"));
    for (const auto& [cislo, vychozi] : {std::pair{TV001.Zak_CisPolV1.str().trimmed(), "ZAKV1"},
                                         std::pair{TV001.Zak_CisPolV2.str().trimmed(), "ZAKV2"},
                                         std::pair{TV001.Zak_CisPolV9.str().trimmed(), "ZAKV9"}}) {
        q.ParamByName(QStringLiteral("Cislo")).setString(cislo.isEmpty() ? QString::fromLatin1(vychozi) : cislo);
        q.ExecQuery();
        const bool chybi = q.field(0).AsInteger() == 0;
        // Closed before the result is used, as the query runs again with the next number.
        q.Close();
        if (chybi) return true;
    }
    return false;
}

// Makes the items in a transaction of its own, apart from a settlement. The key is empty because
// the work concerns no single job.
TVysledekUkonu ZajistiPolozkyVyuctovani(db::Database& d)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Položky vyúčtování zakázek");
    u.popis = QStringLiteral("Kniha zakázek");
    u.rutina = QStringLiteral("TFormV01.KontrolaPolZakV");
    u.zprava = QStringLiteral("Položky vyúčtování zakázek se nepodařilo zapsat !");
    u.prace = [](TTransakceKnihy& t) { zajistiPolozky(t); };
    db::Transaction rok(d);
    TProvadecUkonu provadec(rok);
    return provadec.Proved(u, QStringLiteral("S010"), QString());
}

void ZapisVyuctZak(db::Transaction& tr, const Vyuctovani& v, int64_t cisFa, int64_t vypis)
{
    // The additional item is optional: without a positive rate or with a zero quantity this block
    // is left out and the job is simply closed.
    if (v.polozkaSazba > Currency() && !v.polozkaMnoz.isZero()) {
        const Currency dph2 = Currency::fromDouble(TH002.DPH2);
        // The setting Zak_PCeny decides whether the rate entered is a price with VAT (1) or
        // without it. One of the two is set and the call that follows works out the other, as both
        // are stored.
        RadekZakazky rz;
        (TV001.Zak_PCeny == 1 ? rz.PCenaD : rz.PCena) = v.polozkaSazba;
        doklad::DoplnCenyZakazky(rz, TV001.Zak_PCeny == 1, dph2);
        const Currency pcena = rz.PCena, pcenad = rz.PCenaD;
        db::Query p(tr, QStringLiteral("insert into V022 (Zakazka,Radek,TypPol,Cislo,Nazev,Popis,MJ,Mnoz,PCena,PCenaD,TypD,Datum)\n"
                                       "  values (:Zakazka,:Radek,:TypPol,:Cislo,:Nazev,:Popis,:MJ,:Mnoz,:PCena,:PCenaD,:TypD,:Datum)"));
        p.ParamByName(QStringLiteral("Zakazka")).setInt64(v.zakazka);
        p.ParamByName(QStringLiteral("Radek")).setInteger(1);
        p.ParamByName(QStringLiteral("TypPol")).setString(QStringLiteral("3"));
        p.ParamByName(QStringLiteral("Cislo")).setString(cisloPolozky(TV001.Zak_CisPolV2, "ZAKV2"));
        // Job type 3 writes fixed texts with the number of tyres, so the description entered for
        // the item is used for the other types only.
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
        p.ExecQuery();
    }

    db::Query z(tr, QStringLiteral("UPDATE V021 SET\n  DATPRE = :DATPRE,\n  KCSKUT = :KCSKUT,\n  TYPVY = :TYPVY,\n"
                                   "  FAKTURA = :FAKTURA,\n  VYPIS = :VYPIS,\n  ProvZak = :ProvZak,\n"
                                   "  Technik = :Technik,\n  CU1 = :CU1\n WHERE ZAKAZKA = :ZAKAZKA"));
    // Filling DATPRE is what closes the job: from then on it is missing from the list of open
    // jobs, and both ChybaVyuctovani and the lock in Vyuctuj refuse it. The time is set to
    // midnight.
    z.ParamByName(QStringLiteral("DATPRE")).setDateTime(QDateTime(v.datPre, QTime(0, 0)));
    // The total is stored before the deposit, in agreement with the job's line "X".
    z.ParamByName(QStringLiteral("KCSKUT")).setCurrency(v.ceny.kccelc);
    // A type that was not set is stored as empty text, not as a string holding a null character.
    z.ParamByName(QStringLiteral("TYPVY")).setString(v.typVy.isNull() ? QString() : QString(v.typVy));
    // Holds the number of whichever document was written, be it an invoice, a cash receipt or a
    // sales receipt; TYPVY and the ZDROJ of the line "X" help to tell which.
    z.ParamByName(QStringLiteral("FAKTURA")).setInt64(cisFa);
    z.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    z.ParamByName(QStringLiteral("ProvZak")).setString(v.provZak);
    z.ParamByName(QStringLiteral("Technik")).setString(v.technik.left(30));
    z.ParamByName(QStringLiteral("CU1")).setInteger(v.cu);
    z.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(v.zakazka);
    z.ExecQuery();
}

} // namespace vyuctovani
