// Writing an issued invoice: the number, the head's defaults, the customer,
// the head, the history and the customer order (see zapisfv.h).
#include "accounting/faktury/zapisfv.h"
#include <QDateTime>
#include <stdexcept>
#include "accounting/faktury/zapisfv_p.h"
#include "accounting/faktury/modelfaktury.h"
#include "accounting/faktury/sluzbafv.h"
#include "accounting/faktury/radkyfaktury.h"
#include "documents/doklad.h"
#include "documents/pravidladph.h"
#include "accounting/uhradydeniku.h"
#include "documents/denik/zapisdeniku.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "shared/text/texts.h"
#include "platform/programtime.h"

namespace fv {

namespace zapis {

Currency sDani(Currency castka, Currency sazba)
{
    const std::optional<Currency> c = doklad::CenaSDani(castka, sazba);
    if (!c) throw std::range_error("price with VAT out of range");
    return *c;
}

} // namespace zapis

using namespace zapis;

namespace {

const QString kVlozHlavu = QStringLiteral(
    "INSERT INTO H023 ( FAKTURA, KNIHA, DRUH, PUVOD, DOKLAD, DODLIST, NAZEV, NAZEV1, NAZEV2, ULICE, MISTO, PSC, ZEME, "
    "KodZeme, ICO, DIC,\n"
    "ADRNAZEV1, ADRNAZEV2, ADRULICE, ADRMISTO, ADRPSC, ADRZEME,\n"
    "DODNAZEV1, DODNAZEV2, DODULICE, DODMISTO, DODPSC, DODZEME, ZPUSDOPR, JMENO1, TEL1, Email, KU1, VarSym, KSYM, "
    "PuvDoklad, DRUHDOD, CISLOOBJ, KODOZ, STRED, ANAL, ZAKAZKA, ZNAK,\n"
    "DATDPH, DATVYST, DATSPLAT, FORMAUHR, MENA, KURZ, KOEFKURZU, KCND, KCBD10, KCBD11, KCBD12, KCBD13, KCBD14, KCBD1, "
    "KCBD2, KCBD3, KCDPH1, KCDPH2, KCDPH3, FAKTCELK, KCCELC, KRCM, UHRADA_KC,\n"
    "DATZAPL, KCZAPL, CMZAPL, DPH1, DPH2, DPH3, VYVOZ_ZV, VYVOZ_TYP, OpravnyDD, PP, OBDOBIDPH, OBDOBIKH, OBDOBI, "
    "HLASENIDPH, UCETUC, ZAUCT, KCZAL,\n"
    "STAV, TEXT1, TEXT2, BP, BP2, TYPCEN, DATZAPIS, CU, UPOMINKA, SKONTO, SKONPROC, SKONFAKT, BaUcet2, BaSmer2, KORZAOK,\n"
    "VIES_DIC, VIES_Datum, VIES_Ident, VIES_Nazev, SPECSYM, KHRADEK, KHPOMER, HISTORIE)\n"
    "VALUES ( :FAKTURA, :KNIHA, :DRUH, :PUVOD, :DOKLAD, :DODLIST, :NAZEV, :NAZEV1, :NAZEV2, :ULICE, :MISTO, :PSC, :ZEME, "
    ":KodZeme, :ICO, :DIC,\n"
    ":ADRNAZEV1, :ADRNAZEV2, :ADRULICE, :ADRMISTO, :ADRPSC, :ADRZEME,\n"
    ":DODNAZEV1, :DODNAZEV2, :DODULICE, :DODMISTO, :DODPSC, :DODZEME, :ZPUSDOPR, :JMENO1, :TEL1, :Email, :KU1, :VarSym, "
    ":KSYM, :PuvDoklad, :DRUHDOD, :CISLOOBJ, :KODOZ, :STRED, :ANAL, :ZAKAZKA, :ZNAK,\n"
    ":DATDPH, :DATVYST, :DATSPLAT, :FORMAUHR, :MENA, :KURZ, :KOEFKURZU, :KCND, :KCBD10, :KCBD11, :KCBD12, :KCBD13, "
    ":KCBD14, :KCBD1, :KCBD2, :KCBD3, :KCDPH1, :KCDPH2, :KCDPH3, :FAKTCELK, :KCCELC, :KRCM, :UHRADA_KC,\n"
    ":DATZAPL, :KCZAPL, :CMZAPL, :DPH1, :DPH2, :DPH3, :VYVOZ_ZV, :VYVOZ_TYP, :OpravnyDD, :PP, :OBDOBIDPH, :OBDOBIKH, "
    ":OBDOBI, :HLASENIDPH, :UCETUC, :ZAUCT, :KCZAL,\n"
    ":STAV, :TEXT1, :TEXT2, :BP, :BP2, :TYPCEN, :DATZAPIS, :CU, :UPOMINKA, :SKONTO, :SKONPROC, :SKONFAKT, :BaUcet2, "
    ":BaSmer2, :KORZAOK,\n"
    ":VIES_DIC, :VIES_Datum, :VIES_Ident, :VIES_Nazev, :SPECSYM, coalesce(:KHRADEK, 0), coalesce(:KHPOMER, 0), :HISTORIE)");

// The head's fields by the names written here: each name found by where its
// text lies (MemTable::fieldIndex of a Latin-1 name), not made into a string.
struct Hlavicka {
    MemTable& t;
    MemField pole(const char* p) const
    {
        const int i = t.fieldIndex(QLatin1String(p));
        return i < 0 ? t.FieldByName(QLatin1String(p)) : t.field(i);
    }
    QString text(const char* p) const
    {
        const int i = t.fieldIndex(QLatin1String(p));
        return i < 0 ? QString() : t.field(i).AsString().trimmed();
    }
    Currency castka(const char* p) const
    {
        const int i = t.fieldIndex(QLatin1String(p));
        return i < 0 ? Currency() : t.field(i).AsCurrency();
    }
    int64_t cislo(const char* p) const
    {
        const MemField f = pole(p);
        return f.isNull() ? 0 : f.AsInt64();
    }
    void nastav(const char* p, const QVariant& v) const { pole(p).setValue(v); }
    void nastavText(const char* p, const QString& v) const { pole(p).setAsString(v); }
    void nastavCastku(const char* p, Currency v) const { pole(p).setAsCurrency(v); }
    bool prazdne(const char* p) const
    {
        const MemField f = pole(p);
        if (f.isNull()) return true;
        // A number that is there is never written as an empty text.
        switch (f.type()) {
        case MemFieldType::SmallInt: case MemFieldType::Integer: case MemFieldType::LargeInt:
        case MemFieldType::Currency: case MemFieldType::Float:
            return false;
        default:
            return f.AsString().trimmed().isEmpty();
        }
    }
};

// An account that does not read as a non-zero number.
bool bezUctu(const QString& ucet)
{
    bool ok = false;
    const qlonglong n = ucet.trimmed().toLongLong(&ok);
    return !ok || n == 0;
}

bool existujeFaktura(db::Transaction& tr, int64_t faktura)
{
    db::Query q(tr, QStringLiteral("select count(*) as Pocet\n  from H023\n where Faktura = :Faktura"));
    q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    q.ExecQuery();
    return q.field(0).AsInt64() > 0;
}

// The number of a new invoice, reserved in H016 in this transaction. A number
// the series gives that an invoice holds already is passed over (it stays
// reserved, as it is used): an existing invoice is never replaced.
int64_t noveCislo(db::Transaction& tr, int kniha)
{
    db::Query q(tr);
    const int64_t cislo = DalsiNepouziteCislo(QStringLiteral("FV"), kniha, q, QStringLiteral("H023"), QStringLiteral("FAKTURA"));
    if (cislo == 0) throw TChybaKnihy(textCisloNula, QStringLiteral("the series FV-%1 gives no number").arg(kniha));
    if (cislo < 0) throw TChybaKnihy(QString(), QStringLiteral("the series FV-%1 is exhausted").arg(kniha));
    return cislo;
}

// Step 4: the number and the marks of a new invoice.
void novaFaktura(db::Transaction& tr, const Hlavicka& h, const StavZapisu& s, const ParametryZapisu& p)
{
    if (s.zapisPS) {
        h.nastavText("ZAUCT", QStringLiteral("A"));
        if (bezUctu(h.text("UCETUC"))) h.nastavText("UCETUC", QStringLiteral("311000"));
        const int64_t cislo = h.cislo("FAKTURA");
        if (cislo == 0) throw TChybaKnihy(textCisloNula, QStringLiteral("an opening balance without a number"));
        // The typed number of an opening balance must not replace an invoice.
        if (existujeFaktura(tr, cislo))
            throw TChybaKnihy(QStringLiteral("Faktura číslo ") + QString::number(cislo) + QStringLiteral(" již existuje !\r")
                                  + QStringLiteral("Opravte číslo faktury !"),
                              QStringLiteral("invoice %1 exists").arg(cislo));
    } else {
        h.nastav("FAKTURA", QVariant::fromValue<qlonglong>(noveCislo(tr, p.kniha)));
        if (bezUctu(h.text("UCETUC"))) h.nastavText("UCETUC", QStringLiteral("000000"));
        h.nastavText("ZAUCT", QStringLiteral("N"));
    }
    if (h.cislo("VARSYM") == 0) h.nastav("VARSYM", QVariant::fromValue<qlonglong>(h.cislo("FAKTURA")));
    h.nastavText("PUVOD", s.puvod.isEmpty() ? QStringLiteral("F") : s.puvod);
    h.nastavText("DRUH", QStringLiteral("B"));
    h.nastavText("HLASENIDPH", QStringLiteral("N"));
    h.t.FieldByName(QStringLiteral("DATZAPIS")).setAsDateTime(programtime::now());
}

// Steps 6, 8, 9, 10: defaults, rates, user, postal address.
void doplnHlavu(const Hlavicka& h, int cu)
{
    if (bezUctu(h.text("UCETUC"))) h.nastavText("UCETUC", QStringLiteral("000000"));
    for (const char* c : {"KODOZ", "KU1", "OBDOBI", "OBDOBIDPH"})
        if (h.prazdne(c)) h.nastav(c, 0);
    if (h.prazdne("KURZ") || h.castka("KURZ") == Currency()) h.nastavCastku("KURZ", Currency::fromInt(1));
    if (h.prazdne("KOEFKURZU")) h.nastavCastku("KOEFKURZU", Currency::fromInt(1));
    for (const char* c : {"SKONTO", "PP"})
        if (h.prazdne(c)) h.nastavText(c, QStringLiteral("N"));
    for (const char* c : {"KCZAL", "KRCM", "KCZAPL", "CMZAPL", "KORZAOK"})
        if (h.prazdne(c)) h.nastavCastku(c, Currency());
    const QString vyvoz = h.text("VYVOZ_TYP");
    if (vyvoz == QLatin1String("71")) {
        h.nastavCastku("DPH1", Currency::fromInt(10));
        h.nastavCastku("DPH2", Currency::fromInt(20));
        h.nastavCastku("DPH3", Currency());
    } else if (vyvoz != QLatin1String("91")) {
        const QDate d = h.t.FieldByName(QStringLiteral("DATDPH")).AsDate();
        h.nastavCastku("DPH1", Currency::fromDouble(VratSazbuDPH2(d)));
        h.nastavCastku("DPH2", Currency::fromDouble(VratSazbuDPH1(d)));
        h.nastavCastku("DPH3", Currency::fromDouble(VratSazbuDPH3(d)));
    }
    h.nastav("CU", cu);
    h.nastavText("BP", QStringLiteral("N"));
    h.nastavText("BP2", QStringLiteral("N"));
    if (h.text("NAZEV1").isEmpty()) h.nastavText("NAZEV1", h.t.TextPole(QStringLiteral("NAZEV")));
    if (h.text("ADRNAZEV1").isEmpty()) {
        const char* const z[] = {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"};
        const char* const c[] = {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"};
        for (int i = 0; i < 6; ++i) h.nastav(c[i], h.t.FieldByName(QLatin1String(z[i])).AsVariant());
    }
}

// Step 11: the customer joins the address book (this year only).
void novyOdberatel(db::Transaction& tr, const MemTable& u223, int cu)
{
    db::Query q(tr, QStringLiteral(
                        "insert into H031 (Nazev,Nazev1,Nazev2,Ulice,Misto,PSC,Zeme,ICO,DIC,Dan,Ksym,DatumZap,UcetDod,"
                        "UcetOdb,NazevASCII,CU)\n"
                        "  values (:Nazev,:Nazev1,:Nazev2,:Ulice,:Misto,:PSC,:Zeme,:ICO,:DIC,:Dan,:KSym,current_timestamp,"
                        "'000000','000000',:NazevASCII,:CU)"));
    for (const char* c : {"Nazev", "Nazev1", "Nazev2", "Ulice", "Misto", "PSC", "Zeme", "ICO", "DIC"})
        q.ParamByName(QLatin1String(c)).setString(u223.TextPole(QLatin1String(c)));
    q.ParamByName(QStringLiteral("KSym")).setString(u223.TextPole(QStringLiteral("KSYM")));
    const bool dic = !u223.TextPole(QStringLiteral("DIC")).trimmed().isEmpty();
    q.ParamByName(QStringLiteral("Dan")).setString(dic ? QStringLiteral("A") : QStringLiteral("N"));
    q.ParamByName(QStringLiteral("NazevASCII"))
        .setString(OdstranDiakritiku(u223.TextPole(QStringLiteral("NAZEV"))).toUpper().left(40));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

// Step 12: the head rewritten under its own number.
// The customer's name the invoice had before this write; empty for a new one.
QString staryNazev(db::Transaction& tr, int64_t faktura)
{
    db::Query q(tr, QStringLiteral("select NAZEV from H023 where FAKTURA = :FAKTURA"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ExecQuery();
    const QString n = q.Eof() ? QString() : q.field(0).AsString().trimmed();
    q.Close();
    return n;
}

void zapisHlavu(TTransakceKnihy& t, const Hlavicka& h, const StavZapisu& s, const ParametryZapisu& p)
{
    const int64_t faktura = h.cislo("FAKTURA");
    const QString nazevPred = s.nova ? QString() : staryNazev(t.rok, faktura);
    db::Query d(t.rok, QStringLiteral("DELETE FROM H023 WHERE FAKTURA=:FAKTURA"));
    d.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    t.Proved(d);
    db::Query q(t.rok, kVlozHlavu);
    q.clearParams();
    NastavParamDotazu(h.t, q);
    if (s.uhradaKc) {
        q.ParamByName(QStringLiteral("UHRADA_KC")).setString(QStringLiteral("A"));
        q.ParamByName(QStringLiteral("KCCELC")).setCurrency(Zaokrouhli(int8_t(-p.zaokrKc), h.castka("KCCELC")));
    } else {
        q.ParamByName(QStringLiteral("UHRADA_KC")).setString(QString());
    }
    q.ParamByName(QStringLiteral("PP")).setString(s.prijPlatba ? QStringLiteral("A") : QStringLiteral("N"));
    q.ParamByName(QStringLiteral("OPRAVNYDD")).setString(s.opravnyDD ? QStringLiteral("A") : QStringLiteral("N"));
    t.Proved(q);
    // a corrected customer is named in the texts of the invoice's posting too
    PrejmenujVDokladuDeniku(t.rok, QStringLiteral("FV"), faktura, nazevPred, h.text("NAZEV"));
    if (t.dalsiRok) {
        // The payments' trigger recomputes the paid sums of the invoice there.
        db::Query u(*t.dalsiRok, QStringLiteral("update H073 set CU = CU + 0\n where Faktura = :Faktura"));
        u.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
        u.ExecQuery();
    }
}

} // namespace

bool JeMenaKc(const QString& mena) { return UpravMenu(mena) == QLatin1String("CZK"); }

QString TextHistorie(const StavZapisu& s)
{
    if (!s.nova) return QStringLiteral("Oprava faktury");
    return QStringLiteral("Zápis ") + (s.zapisPS ? QStringLiteral("poč.stavu ") : QString()) + QStringLiteral("faktury");
}

VysledekZapisu ZapisFakturu(TTransakceKnihy& t, MemTable& u223, MemTable& u224, const StavZapisu& s,
                            const ParametryZapisu& p, const PridejZaokrouhleni& zaokrouhleni)
{
    if (u224.state() != MemTable::State::Browse) u224.Post();
    if (u223.state() == MemTable::State::Browse) u223.Edit();
    const Hlavicka h{u223};
    if (s.nova) novaFaktura(t.rok, h, s, p);
    const int64_t faktura = h.cislo("FAKTURA");
    if (faktura <= 0) throw TChybaKnihy(textCisloNula, QStringLiteral("invoice number %1").arg(faktura));
    // Step 5: the rounding of a CZK invoice becomes a line.
    if (p.zaokAut > 0 && h.castka("KCZAOK") != Currency() && JeMenaKc(h.text("MENA")) && zaokrouhleni) {
        u223.Post();
        zaokrouhleni(h.castka("KCZAOK"));
        if (u224.state() != MemTable::State::Browse) u224.Post();
        u223.Edit();
    }
    const int cu = (s.kodProd >= 1 && (p.ppKodProd == 1 || p.ppKodProd == 3)) ? s.kodProd : p.cu;
    doplnHlavu(h, cu);
    u223.Post();
    if (s.zapisAdr) novyOdberatel(t.rok, u223, cu);
    zapisHlavu(t, h, s, p);

    Hlava hl;
    hl.faktura = faktura;
    hl.datVyst = u223.FieldByName(QStringLiteral("DATVYST")).AsDate();
    hl.nazev = u223.TextPole(QStringLiteral("NAZEV"));
    hl.faktCelk = h.castka("FAKTCELK");
    hl.kcbd11 = h.castka("KCBD11");
    hl.cu = cu;
    if (h.text("PUVOD") != QLatin1String("Z")) ZakazkaHlavy(t, u223, u224, hl, p);
    ZapisRadky(t, u224, hl, p);

    denik::vlozHistoriiFaktury(t.rok, "H074", faktura, TextHistorie(s), t.dalsiRok != nullptr, cu);

    VysledekZapisu v;
    v.faktura = faktura;
    if (s.evidCis > 0) {
        // The customer order is stamped where the order book is installed.
        if (db::tableExists(t.rok, QStringLiteral("S041"))) {
            db::Query o(t.rok, QStringLiteral("UPDATE S041 SET\n  ZPUSPLATBY = :ZPUSPLATBY\n WHERE EVIDCIS = :EVIDCIS"));
            o.ParamByName(QStringLiteral("ZPUSPLATBY")).setString(QStringLiteral("ZAFA ") + QString::number(faktura));
            o.ParamByName(QStringLiteral("EVIDCIS")).setInt64(s.evidCis);
            t.Proved(o);
        } else {
            v.objednavkaNeoznacena = true;
        }
    }
    return v;
}

bool ZaokrouhliRadkem(const doklad::HlavaDokladu& h, int zaokAut)
{
    return zaokAut > 0 && !h.soucty.kczaok.isZero() && JeMenaKc(h.mena.trimmed());
}

doklad::SouctyHlavy SouctyZapisu(const doklad::TDoklad& d, int zaokAut)
{
    if (!ZaokrouhliRadkem(d.hlava(), zaokAut)) return d.hlava().soucty;
    // The write's own step on a copy of the document.
    doklad::TDoklad kopie(d.nastaveni());
    kopie.sazbaRadku = d.sazbaRadku;
    kopie.Nacti(d.hlava(), d.radky(), false);
    kopie.PridejZaokrouhleni(d.hlava().soucty.kczaok);
    return kopie.hlava().soucty;
}

ZapisFakturyModelu::ZapisFakturyModelu() : u223_(std::make_unique<MemTable>()), u224_(std::make_unique<MemTable>())
{
    DefinujU223(*u223_);
    // The lines' buffer has the entry's own layout: a line of the entry's
    // model goes into it by the places of its columns, not looked up by name.
    DefinujU224(*u224_);
    u223_->Open();
    u224_->Open();
}

ZapisFakturyModelu::~ZapisFakturyModelu() = default;

VysledekZapisu ZapisFakturyModelu::Zapis(TTransakceKnihy& t, doklad::TDoklad& d, const StavZapisu& s,
                                          const ParametryZapisu& p)
{
    // A head that is not the sum of its lines is never written: its bands
    // would stand in the books beside lines that say otherwise.
    QString zprava;
    if (!d.KontrolaZapisu(zprava)) throw TOdmitnutiUkonu(zprava);
    // A correction goes over nothing another workstation wrote since the
    // invoice was read: its head and lines are rewritten whole.
    if (!s.nova)
        for (const TStavRadku& stav : d.stavNacteni) OverStavRadku(t.rok, stav);
    const doklad::HlavaDokladu hlavaPred = d.hlava();
    const std::vector<doklad::RadekDokladu> radkyPred = d.radky();
    const std::vector<TStavRadku> stavPred = d.stavNacteni;
    try {
        // The rounding of a CZK invoice becomes a line of the model before
        // anything is written, so the bands written include it.
        if (ZaokrouhliRadkem(d.hlava(), p.zaokAut)) d.PridejZaokrouhleni(d.hlava().soucty.kczaok);
        u223_->EmptyTable();
        u223_->Append();
        HlavaDoBufferu(d.hlava(), *u223_);
        u223_->Post();
        RadkyDoBufferu(d.radky(), *u224_);
        u224_->First();
        const VysledekZapisu v = ZapisFakturu(t, *u223_, *u224_, s, p, {});
        // The head as written back into the model; the lines are the model's own.
        doklad::HlavaDokladu h = HlavaZBufferu(*u223_);
        // What is stored now is what the next correction of the model starts from.
        if (!d.stavNacteni.empty()) d.stavNacteni = StavFaktury(t.rok, v.faktura);
        d.Nacti(h, d.radky(), false);
        return v;
    } catch (...) {
        d.Nacti(hlavaPred, radkyPred, false);
        d.stavNacteni = stavPred;
        throw;
    }
}

} // namespace fv
