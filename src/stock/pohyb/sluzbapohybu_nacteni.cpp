// Loading a written stock document into the window's tables: for a
// correction, a corrective tax document and the two copies. The head, the
// invoice's data, the partner's terms, the lines with their card and item
// values, prices and VAT types, the serial numbers, the cost lines and the
// quantity ledger.
#include <QHash>
#include <QPair>
#include <QStringList>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/rounding.h"
#include "stock/sluzby/ceny.h"
#include "stock/sluzby/polozky.h"
#include "stock/pohyb/sluzbapohybu.h"
#include "stock/pohyb/sluzbapohybu_p.h"

namespace stock::pohyb {

using namespace sluzba_detail;

namespace {

// The pairs (column of a query, field of a table) of equal name, found once
// for a query whose rows are copied many times.
struct MapaPoli {
    std::vector<std::pair<int, int>> pary;
    MapaPoli(const db::Query& q, const MemTable& t)
    {
        for (int i = 0; i < t.fieldCount(); ++i) {
            const int z = q.fieldIndex(t.fieldDef(i).name);
            if (z >= 0) pary.emplace_back(z, i);
        }
    }
    // The non-null columns over the record being edited.
    void kopiruj(const db::Query& q, const MemTable& t) const
    {
        for (const auto& [z, i] : pary) {
            const db::Field f = q.field(z);
            if (!f.isNull()) t.field(i).setValue(f.AsVariant());
        }
    }
};

Currency kc(const db::Query& q, const char* sloupec)
{
    return q.FieldByName(QLatin1String(sloupec)).AsCurrency();
}

QString tx(const db::Query& q, const char* sloupec)
{
    return q.FieldByName(QLatin1String(sloupec)).AsString().trimmed();
}

Currency castka(const MemTable& t, const char* nazev)
{
    return pole(t, nazev).AsCurrency();
}

Currency sazbaDokladu(const TS003Rec& s3, const QString& typD)
{
    if (typD == QLatin1String("1")) return Currency::fromDouble(s3.DPH1);
    if (typD == QLatin1String("2")) return Currency::fromDouble(s3.DPH2);
    if (typD == QLatin1String("8")) return Currency::fromDouble(s3.DPH3);
    return {};
}

// The print parameters of a loaded line, always of ten places; a corrective
// document's or a minus copy's line turns its quantity and is marked changed.
void obratNactenyRadek(MemTable& r, bool obratit)
{
    QString tisk = pole(r, "TISKPARAM").AsString();
    if (obratit) {
        pole(r, "MNOZ").setAsCurrency(-castka(r, "MNOZ"));
        if (tisk.size() < 10) tisk += QString(10 - tisk.size(), QLatin1Char('0'));
        tisk[7] = QLatin1Char('1');
        pole(r, "ZMENA").setAsString(QStringLiteral("Z"));
    }
    if (tisk.isEmpty()) tisk = QStringLiteral("0000000000");
    pole(r, "TISKPARAM").setAsString(tisk);
}

// The item's own data of a loaded line (a line of an item since deleted keeps
// what the line had) and, when the line has no VAT type of its own, the one
// of the document's year.
void polozkaNactenehoRadku(db::Query& qPol, std::unique_ptr<MapaPoli>& mapaPol, const db::Query& q, int iSazba, MemTable& r,
                           const TS003Rec& s3, const QString& cislo, int rok)
{
    qPol.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    qPol.ExecQuery();
    QString typD;
    if (!qPol.Eof()) {
        if (!mapaPol) mapaPol = std::make_unique<MapaPoli>(qPol, r);
        mapaPol->kopiruj(qPol, r);
        typD = pole(r, "TYPD").AsString().trimmed();
        pole(r, "SAZBADPH").setAsCurrency(sazbaDokladu(s3, typD));
    }
    qPol.Close();

    const QString typDphRadku = text(r, "TYPDPH");
    bool ok = false;
    const int cisloTypu = typDphRadku.toInt(&ok);
    if (!ok || cisloTypu == 0) {
        const Currency ulozena = iSazba >= 0 ? q.field(iSazba).AsCurrency() : Currency();
        const TypDphRadku t = TypDPHNactenehoRadku(s3.TypDPH.str(), typD, rok, ulozena);
        if (!t.typ.isEmpty()) pole(r, "TYPDPH").setAsString(t.typ);
        if (t.zmenaSazby) pole(r, "SAZBADPH").setAsCurrency(t.sazba);
    }
}

// The selling prices of a loaded line: the price before the head's discount,
// the dealer's price of the partner.
void cenyNactenehoRadku(const db::Query& q, MemTable& r, StavPohybu& s, TDotazyUkonu& dotazy, const QString& cislo,
                        Currency sleva3)
{
    TS003Rec& s3 = s.S003;
    const bool sDph = CenaSDPH(s3.TypCeny.str());
    Currency cena = sDph ? kc(q, "PCENAD") : kc(q, "PCENA");
    if (sleva3 > Currency() && sleva3 < Currency::fromInt(100))
        cena = Zaokrouhli(int8_t(-TS001.PocDmPCena), cena * Currency::fromInt(100) / (Currency::fromInt(100) - sleva3));
    pole(r, "PCENA").setAsCurrency(cena);
    if (text(r, "ZMENA") == QLatin1String("Z")) {
        pole(r, "DCENA").setAsCurrency(sDph ? kc(q, "PCENAPD") : kc(q, "PCENAP"));
    } else if (Volby.ProdejPLN) {
        Currency sleva = castka(r, "PROC");
        PolozkaXCena pol;
        pol.CISLO = cislo;
        pol.STAT1 = pole(r, "STAT1").AsString();
        pol.KATSLEV = pole(r, "KATSLEV").AsString();
        pol.PCENA = kc(q, "PCENA");
        pol.PCENAD = kc(q, "PCENAD");
        pole(r, "DCENA").setAsCurrency(xCena(sDph, s3.Dealer.str(), sleva, pol));
    } else {
        Currency sleva = castka(r, "PROC");
        const Currency zaklad = sDph ? kc(q, "PCENAPD") : kc(q, "PCENAP");
        JednoVarovani varovani(dotazy);
        pole(r, "DCENA").setAsCurrency(DealerCena(zaklad, pole(r, "SKLAD").AsInteger(), cislo,
                                                  pole(r, "KATSLEV").AsString(), pole(r, "STAT1").AsString(), s3,
                                                  sleva, castka(r, "SAZBADPH"), s.ukazNulDC ? &varovani : nullptr));
        if (varovani.varovano) s.ukazNulDC = false;
    }
}

// A cost line goes to the table of the document's costs.
void nakladNactenehoRadku(const MemTable& r, MemTable& n)
{
    n.Append();
    for (const char* f : {"CISLO", "NAZEV", "POPIS", "CENA", "TYPD", "TYPDPH", "SAZBADPH"}) {
        const MemField z = pole(r, f);
        if (!z.isNull()) pole(n, f).setValue(z.AsVariant());
    }
    n.Post();
}

// The serial numbers of a loaded line, by the line's own tag.
void evidCislaNactenehoRadku(db::Query& qEvid, MemTable& e, int64_t doklad, int radEvCis, bool obratit)
{
    qEvid.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    qEvid.ParamByName(QStringLiteral("RADEK")).setInteger(radEvCis);
    for (qEvid.ExecQuery(); !qEvid.Eof(); qEvid.Next()) {
        try {
            e.Append();
            pole(e, "RADEVCIS").setAsInteger(radEvCis);
            pole(e, "EVCISLO").setAsString(qEvid.FieldByName(QStringLiteral("EVCISLO")).AsString());
            pole(e, "ZARLIST").setAsString(qEvid.FieldByName(QStringLiteral("ZARLIST")).AsString());
            const db::Field dz = qEvid.FieldByName(QStringLiteral("DATZAR"));
            if (dz.isNull()) pole(e, "DATZAR").Clear();
            else pole(e, "DATZAR").setAsDate(dz.AsDate());
            const Currency m = qEvid.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
            pole(e, "MNOZ").setAsCurrency(obratit ? -m : m);
            if (!e.Post()) e.Cancel();
        } catch (const MemTableError&) {
            if (e.state() != MemTable::State::Browse) e.Cancel();
        }
    }
    qEvid.Close();
}

// The quantity ledger: one row per warehouse and item, in the order first met.
void knihaNactenychMnozstvi(MemTable& m, const std::vector<QPair<int, QString>>& poradi,
                            const QHash<QPair<int, QString>, Currency>& nactene)
{
    m.DisableControls();
    for (const auto& klic : poradi) {
        m.Append();
        pole(m, "SKLAD").setAsInteger(klic.first);
        pole(m, "CISLO").setAsString(klic.second);
        pole(m, "MNOZPUV").setAsCurrency(nactene.value(klic));
        pole(m, "MNOZDOK").setAsCurrency(Currency());
        pole(m, "MNOZREZ").setAsCurrency(Currency());
        m.Post();
    }
    m.EnableControls();
}

} // namespace

// The head of the document as written; the new document's own numbers and
// date (none yet for a copy) survive the load, a corrective document's sums
// turn their sign.
void SluzbaPohybu::nactiHlavuDokladu(db::Transaction& tr, int rezim, bool jinyDoklad)
{
    MemTable& h = p_.S091;
    // The new document's own numbers (none yet for a copy) survive the load.
    const QVariant drzDoklad = pole(h, "DOKLAD").AsVariant();
    const QVariant drzFaktura = pole(h, "FAKTURA").AsVariant();
    const QVariant drzDodList = pole(h, "DODLIST").AsVariant();

    {
        db::Query q(tr, QStringLiteral("SELECT * FROM S021 WHERE DOKLAD = :DOKLAD"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(s_.OprDoklad);
        q.ExecQuery();
        if (!q.Eof()) MapaPoli(q, h).kopiruj(q, h);
    }
    s_.puvDatum = QDateTime(datum(h, "DATUM"), QTime(0, 0));
    s_.puvFaktura = pole(h, "FAKTURA").AsInt64();
    s_.puvDodList = text(h, "DODLIST");
    s_.puvPuvDokl = text(h, "PUVDOKLAD");

    if (jinyDoklad) {
        pole(h, "DOKLAD").setValue(drzDoklad);
        pole(h, "FAKTURA").setValue(drzFaktura);
        pole(h, "DODLIST").setValue(drzDodList);
        const QDate d = DatumNovehoDokladu(TH002.DatumZapis, TS001.Datum0101, TS001.Datum3112);
        pole(h, "DATUM").setAsDate(d);
        s_.puvDatum = QDateTime(d, QTime(0, 0));
    }
    if (rezim == RezimOpravnyDD) {
        for (const char* f : {"KCND", "KCBD10", "KCBD11", "KCBD12", "KCBD13", "KCBD14", "KCBD1", "KCBD2", "KCBD3",
                              "KCDPH1", "KCDPH2", "KCDPH3", "FAKTCELK", "KCCELC"})
            pole(h, f).setAsCurrency(-castka(h, f));
    }
    s_.puvCisloFakt = pole(h, "FAKTURA").AsInt64();
    s_.puvCisloDodL = text(h, "DODLIST");
    s_.puvObjednavka = text(h, "OBJEDNAVKA");
    s_.puvBalik = text(h, "BF") == QLatin1String("3");
}

// A sale: the data of its invoice; another document keeps none.
void SluzbaPohybu::nactiFakturuDokladu(db::Transaction& tr, int rezim)
{
    MemTable& h = p_.S091;
    if (text(h, "TYPDP") == QLatin1String("PR")) {
        const int64_t faktura = rezim == RezimOpravnyDD ? s_.puvFaktura : pole(h, "FAKTURA").AsInt64();
        db::Query q(tr, QStringLiteral(
                            "SELECT KNIHA,ZNAK,UcetUc,Zauct,VIES_DIC,VIES_Datum,VIES_Ident,VIES_Nazev,SpecSym,VarSym,Email,"
                            "       FormaUhr,FaktCelk,Mena,KcCelC,KcZapl,CMZapl,DatZapl"
                            "  from H023"
                            " WHERE FAKTURA = :FAKTURA"));
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        q.ExecQuery();
        const bool nalezena = !q.Eof();
        if (rezim < RezimOpravnyDD && nalezena) {
            for (const char* f : {"ZNAK", "UCETUC", "ZAUCT", "VIES_DIC", "VIES_DATUM", "VIES_IDENT", "VIES_NAZEV",
                                  "SPECSYM", "VARSYM", "EMAIL"}) {
                const db::Field z = q.FieldByName(QLatin1String(f));
                if (z.isNull()) pole(h, f).Clear();
                else pole(h, f).setValue(z.AsVariant());
            }
        } else {
            if (rezim == RezimOpravnyDD && nalezena) {
                pole(h, "KNIHAFA").setAsInteger(q.FieldByName(QStringLiteral("KNIHA")).AsInteger());
                pole(h, "FORMAUHR").setAsString(formaUhradyFaktury());
            }
            pole(h, "ZNAK").setAsString({});
            pole(h, "UCETUC").setAsString(QStringLiteral("000000"));
            pole(h, "ZAUCT").setAsString(QStringLiteral("N"));
            pole(h, "VARSYM").Clear();
        }
        if (rezim == RezimOpravnyDD && nalezena) {
            const QString forma = tx(q, "FORMAUHR");
            const Currency celkem = kc(q, "KCCELC");
            if (forma != QLatin1String("D") && forma != QLatin1String("H") && forma != QLatin1String("I") &&
                celkem > Currency() && celkem != kc(q, "KCZAPL"))
                dotazy_.Oznameni(QStringLiteral("POZOR ! Původní faktura dosud nebyla uhrazena !"));
        }
    } else {
        pole(h, "ZNAK").setAsString({});
        pole(h, "UCETUC").setAsString(QStringLiteral("000000"));
        pole(h, "ZAUCT").setAsString(QStringLiteral("N"));
        if (rezim != RezimOprava) pole(h, "VARSYM").Clear();
    }
}

// The partner's terms and the payment's price type of the head.
void SluzbaPohybu::nactiPodminkyPartnera(db::Transaction& tr)
{
    MemTable& h = p_.S091;
    TS003Rec& s3 = s_.S003;
    // The partner's terms; the partner's e-mail stays with this document.
    {
        db::Query q(tr, QStringLiteral("SELECT NAZEV,DEALER,SPLATNOST,FORMAUHR,DP,KODOZ,JazykDok,ADRESAEMAIL,CISLO FROM H031"
                                       " WHERE NAZEV = :NAZEV"));
        q.ParamByName(QStringLiteral("NAZEV")).setString(pole(h, "NAZEVDO").AsString());
        q.ExecQuery();
        if (!q.Eof()) {
            s3.NazevDO = q.FieldByName(QStringLiteral("NAZEV")).AsString();
            s3.Dealer = tx(q, "DEALER");
            s3.FirSplat = q.FieldByName(QStringLiteral("SPLATNOST")).AsInteger();
            s3.FirFUhr = tx(q, "FORMAUHR");
            s3.FirDp = tx(q, "DP");
            s3.FirKodOZ = int16_t(q.FieldByName(QStringLiteral("KODOZ")).AsInteger());
            s3.JazykDok = tx(q, "JAZYKDOK");
            s3.CisDod = q.FieldByName(QStringLiteral("CISLO")).AsInteger();
            s_.mailAdr = tx(q, "ADRESAEMAIL");
            if (const auto mena = MenaCenyDealera(s3.Dealer.str())) s3.MenaPCeny = *mena;
        }
    }

    {
        db::Query q(tr, QStringLiteral("SELECT TYP FROM HC07 WHERE FORMAUHR = :FORMAUHR"));
        q.ParamByName(QStringLiteral("FORMAUHR")).setString(text(h, "FORMAUHR"));
        q.ExecQuery();
        s_.puvTypCenyFUhr = q.Eof() ? QString() : tx(q, "TYP");
    }
}

// The head as loaded, kept for the write to compare with.
void SluzbaPohybu::zapamatujPuvodniHlavu()
{
    MemTable& h = p_.S091;
    const TS003Rec& s3 = s_.S003;
    s_.puvDruhPoh = s_.zadanyDp = text(h, "DP");
    s_.puvTypDp = text(h, "TYPDP");
    s_.puvDanDokl = s3.DanDokl.str();
    s_.puvTypCeny = s3.TypCeny.str();
    s_.puvNazevDO = text(h, "NAZEVDO");
    if (castka(h, "SLEVA3") > Currency()) {
        QStringList radky = pole(h, "TEXT1").AsString().split(QLatin1Char('\n'));
        if (!radky.isEmpty() && radky.first().toUpper().contains(QStringLiteral("BYLA VÁM POSKYTNUTA SLEVA"))) {
            radky.removeFirst();
            pole(h, "TEXT1").setAsString(radky.join(QLatin1Char('\n')));
        }
    }
    s_.puvVypis = pole(h, "VYPIS").AsInt64();
    s_.puvTrzba = castka(h, "KCCELC");
    s_.puvKcND = castka(h, "KCND");
    s_.puvKcBD10 = castka(h, "KCBD10");
    s_.puvKcBD11 = castka(h, "KCBD11");
    s_.puvKcBD12 = castka(h, "KCBD12");
    s_.puvKcBD13 = castka(h, "KCBD13");
    s_.puvKcBD14 = castka(h, "KCBD14");
    s_.puvKcBD1 = castka(h, "KCBD1");
    s_.puvKcBD2 = castka(h, "KCBD2");
    s_.puvKcBD3 = castka(h, "KCBD3");
    s_.puvKcDPH1 = castka(h, "KCDPH1");
    s_.puvKcDPH2 = castka(h, "KCDPH2");
    s_.puvKcDPH3 = castka(h, "KCDPH3");
    s_.puvFaktCelk = castka(h, "FAKTCELK");
    s_.puvKodOZ = pole(h, "KODOZ").AsInteger();
    s_.uhradaKc = text(h, "UHRADA_KC") == QLatin1String("A");
}

void SluzbaPohybu::nactiDoklad()
{
    db::Transaction& tr = d_->transakce();
    MemTable& h = p_.S091;
    const int rezim = s_.DruhZap;
    const bool jinyDoklad = rezim == RezimOpravnyDD || rezim == RezimKopiePlus || rezim == RezimKopieMinus;
    const bool obratit = rezim == RezimOpravnyDD || rezim == RezimKopieMinus;

    nactiHlavuDokladu(tr, rezim, jinyDoklad);

    // The document's VAT type by its bases, the later test winning.
    TS003Rec& s3 = s_.S003;
    const QString vyvoz = text(h, "VYVOZ_TYP");
    if (castka(h, "KCBD10") != Currency()) s3.TypDPH = "530";
    if (castka(h, "KCBD11") != Currency()) s3.TypDPH = "410";
    if (castka(h, "KCBD12") != Currency()) {
        if (vyvoz == QLatin1String("05")) s3.TypDPH = "415";
        else if (vyvoz == QLatin1String("04")) s3.TypDPH = "440";
        else if (vyvoz == QLatin1String("02")) s_.faktPar92 = true;
    }
    if (castka(h, "KCBD13") != Currency()) s3.TypDPH = "430";
    if (castka(h, "KCBD14") != Currency()) s3.TypDPH = "440";

    // A sale: the data of its invoice.
    nactiFakturuDokladu(tr, rezim);
    s_.kurzCen = pole(h, "KURZ").isNull() ? Currency::fromInt(1) : castka(h, "KURZ");

    if (vyvoz == QLatin1String("71")) s3.TypDPH = "710";
    NastavSazbyDPH();

    const QString nazev = pole(h, "NAZEVDO").AsString();
    if (nazev.startsWith(QLatin1String("* STORNO *"))) pole(h, "NAZEVDO").setAsString(nazev.mid(10, 40).trimmed());

    nactiPodminkyPartnera(tr);
    s_.puvDatSplat = datum(h, "DATSPLAT");
    s_.puvKU1 = 0;
    NactiDruhPohybu();
    if (s_.puvDatSplat.isValid() && s_.puvDatSplat >= QDate(1900, 1, 1)) pole(h, "DATSPLAT").setAsDate(s_.puvDatSplat);
    else pole(h, "DATSPLAT").Clear();
    // The date checks of the head (modes 10, 21 and 22) come with the head rules.

    zapamatujPuvodniHlavu();

    nactiRadky(tr, obratit);
    // A correction is written over these rows only as they were read here:
    // the write is refused when another workstation changed them since.
    s_.stavNacteni.clear();
    if (rezim == RezimOprava) {
        const QString klic = QString::number(s_.OprDoklad);
        for (const char* t : {"S021", "S022"})
            s_.stavNacteni.push_back(PrectiStavRadku(tr, QLatin1String(t), {QStringLiteral("DOKLAD")},
                                                     {QVariant::fromValue(qlonglong(s_.OprDoklad))}, klic,
                                                     QStringLiteral("S021")));
    }

    s_.puvSklad = pole(h, "SKLAD").AsInteger();
    // The warehouse check comes with the head rules.
    if (s3.Typ.str() == QLatin1String("PV")) s_.DokladPP = text(h, "DODLIST").toLongLong();
    if (TS001.PronUhrNaj == 9 && pole(h, "VARSYM").AsInt64() > 0)
        pole(h, "DOKLADPRON").setAsInteger(pole(h, "VARSYM").AsInt64());
    if (rezim == RezimKopiePlus || rezim == RezimKopieMinus) s_.DruhZap = RezimZapis;
}

// The first loaded line gives the head its warehouse, centre, analysis, work
// and job, and the VAT rates of the document (a one-stop-shop sale: the line's).
void SluzbaPohybu::hlavaZPrvnihoRadku()
{
    MemTable& h = p_.S091;
    MemTable& r = p_.S092;
    TS003Rec& s3 = s_.S003;
    for (const char* f : {"SKLAD", "STRED", "ANAL", "VYKON", "ZAKAZKA"}) {
        const MemField z = pole(r, f);
        if (z.isNull()) pole(h, f).Clear();
        else pole(h, f).setValue(z.AsVariant());
    }
    if (text(h, "VYVOZ_TYP") == QLatin1String("91")) {
        s3.TypDPH = text(r, "TYPDPH");
        s3.KodZeme = text(h, "KODZEME");
        NastavSazbyDPH();
        NastavRezimOSS(s3);
    } else {
        NastavSazbyDPH();
    }
    if (poZmeneDPH) poZmeneDPH();
}

void SluzbaPohybu::nactiRadky(db::Transaction& tr, bool obratit)
{
    MemTable& h = p_.S091;
    MemTable& r = p_.S092;
    TS003Rec& s3 = s_.S003;
    const QString typDp = text(h, "TYPDP");
    const bool skladovyPrijem = typDp == QLatin1String("PS") || typDp == QLatin1String("NA") ||
                                typDp == QLatin1String("VY") || typDp == QLatin1String("PP");
    const bool prodej = typDp == QLatin1String("PR");
    const QString typ = s3.Typ.str();
    const bool prodejniCeny = typ == QLatin1String("PR") || typ == QLatin1String("PV") || typ == QLatin1String("IN");
    const bool prevod = typ == QLatin1String("PV") || typ == QLatin1String("PP");
    const int rok = datum(h, "DATUM").year();
    const Currency sleva3 = castka(h, "SLEVA3");

    for (MemTable* t : {&p_.S092, &p_.S096, &p_.S093}) t->EmptyTable();

    // The rounding line and the two fee lines are written again by the write.
    db::Query q(tr, QStringLiteral("select A.*, B.PCena as MPCena, B.PCenaD as MPCenaD,"
                                   "       B.PoslPrumC, B.Zust, B.KZust, B.PNZust"
                                   "  from S022 A left join S011 B on (B.Cislo = A.Cislo) and (B.Sklad = A.Sklad)"
                                   " where Doklad = :DOKLAD"
                                   "   and (A.Cislo <> 'ZAOK')"
                                   "   and (A.Cislo <> :POLRECPRI)"
                                   "   and (A.Cislo <> :POLAUTPRI)"
                                   " order by Radek"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(s_.OprDoklad);
    q.ParamByName(QStringLiteral("POLRECPRI")).setString(TS001.PolRecPri.trimmed());
    q.ParamByName(QStringLiteral("POLAUTPRI")).setString(TS001.PolAutPri.trimmed());
    db::Query qPol(tr, QStringLiteral("select SK,DRUH,TYP1,TYP2,TYPD,A.KATSLEV,STAT1,VAHA,OBJEM,UcetPol,K.SlevaX"
                                      "  from S010 A left join SC11 K on K.KatSlev = A.KatSlev"
                                      " where A.CISLO = :CISLO"));
    db::Query qEvid(tr, QStringLiteral("SELECT * FROM S023 WHERE DOKLAD = :DOKLAD AND RADEK = :RADEK"));

    q.ExecQuery();
    const MapaPoli mapa(q, r);
    const int iSazba = q.fieldIndex(QStringLiteral("SAZBADPH"));
    std::unique_ptr<MapaPoli> mapaPol;
    bool prvni = true;
    // The loaded quantities per warehouse and item, in the order first met:
    // the ledger gets one row each at the end instead of a search per line.
    QHash<QPair<int, QString>, Currency> nactene;
    std::vector<QPair<int, QString>> poradi;
    r.DisableControls();
    struct Povoleni {
        MemTable& t;
        ~Povoleni() { t.EnableControls(); }
    } povoleni{r};

    for (; !q.Eof(); q.Next()) {
        r.Append();
        ++s_.rad2;
        mapa.kopiruj(q, r);
        pole(r, "S010CENA").setAsCurrency(kc(q, "CENA"));
        const Currency zust = kc(q, "ZUST");
        pole(r, "MPRUMCENA")
            .setAsCurrency(zust != Currency() ? (kc(q, "KZUST") + kc(q, "PNZUST")) / zust : kc(q, "POSLPRUMC"));
        pole(r, "MPOSLPRUMC").setAsCurrency(kc(q, "POSLPRUMC"));
        obratNactenyRadek(r, obratit);

        if (prvni) hlavaZPrvnihoRadku();
        if (!skladovyPrijem) {
            pole(r, "MPCENA").setAsCurrency(kc(q, "PCENAP"));
            pole(r, "MPCENAD").setAsCurrency(kc(q, "PCENAPD"));
        } else {
            pole(r, "PCENA").setAsCurrency(kc(q, "MPCENA"));
            pole(r, "PCENAD").setAsCurrency(kc(q, "MPCENAD"));
        }
        pole(r, "PUVRAD").setAsInteger(q.FieldByName(QStringLiteral("RADEK")).AsInteger());
        const int radEvCis = pole(r, "RADEVCIS").AsInteger();
        s_.rad2 = std::max(s_.rad2, radEvCis);
        if (TS001.UkazPos > 0 && prodej) pole(r, "POS").setValue(pole(r, "ODP").AsVariant());

        // The item's own data; a line of an item since deleted keeps what the line had.
        const QString cislo = pole(r, "CISLO").AsString();
        polozkaNactenehoRadku(qPol, mapaPol, q, iSazba, r, s3, cislo, rok);

        if (prodejniCeny) cenyNactenehoRadku(q, r, s_, dotazy_, cislo, sleva3);
        if (prevod) {
            bool cisloSkladu = false;
            const int pskl = text(r, "ANAL").toInt(&cisloSkladu);
            pole(h, "PSKL").setAsInteger(cisloSkladu ? pskl : 0);
        }
        if (TS001.UkazPos > 0 && prodej && pole(r, "POS").AsInteger() == 0) pole(r, "POS").Clear();
        prvni = false;

        if (text(r, "DRUH") == QLatin1String("8")) {
            nakladNactenehoRadku(r, p_.S093);
            r.Cancel();
            continue;
        }
        try {
            if (!r.Post()) {
                r.Cancel();
                continue;
            }
        } catch (const MemTableError&) {
            r.Cancel();
            continue;
        }

        // The serial numbers of the line, by the line's own tag.
        if (radEvCis > 0) evidCislaNactenehoRadku(qEvid, p_.S096, s_.OprDoklad, radEvCis, obratit);
        const QPair<int, QString> klic(pole(r, "SKLAD").AsInteger(), cislo);
        auto it = nactene.find(klic);
        if (it == nactene.end()) {
            nactene.insert(klic, castka(r, "MNOZ"));
            poradi.push_back(klic);
        } else {
            *it += castka(r, "MNOZ");
        }
    }
    // The ledger was emptied with the document; an issue list keeps none.
    if (s3.DanDokl.str() == QLatin1String("4")) return;
    knihaNactenychMnozstvi(p_.S095, poradi, nactene);
}

} // namespace stock::pohyb
