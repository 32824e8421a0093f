// The start of a stock document: state reset, the offered number, the
// defaults of a new document, the movement type's terms, the rates by date,
// the quantity ledger and the per-user values. Loading a written document is
// in sluzbapohybu_nacteni.cpp, the rules without data in sluzbapohybu_pravidla.cpp.
#include "stock/pohyb/sluzbapohybu.h"
#include "stock/pohyb/popisdph.h"
#include <optional>
#include "stock/pohyb/sluzbapohybu_p.h"
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "production/tv001.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

namespace stock::pohyb {

using namespace sluzba_detail;

// The service keeps references to the window's tables, the state and the answerer, so all three
// must outlive it.
SluzbaPohybu::SluzbaPohybu(PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy)
    : d_(std::make_unique<Data>()), p_(p), s_(s), dotazy_(dotazy)
{
}

// Defined here, where Data is a complete type, because unique_ptr needs that to delete it.
SluzbaPohybu::~SluzbaPohybu() = default;

// One read transaction object is kept and reused, and replaced only when the data module's
// database is a different object. Take the reference anew in each method, since a replacement
// destroys the old one. The transaction is not started here; the callers do that with a guard.
db::Transaction& SluzbaPohybu::Data::transakce()
{
    if (!tr || &tr->database() != &DataModule1->pFIBDBData)
        tr = std::make_unique<db::Transaction>(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    return *tr;
}

void SluzbaPohybu::Definuj()
{
    db::Transaction& tr = d_->transakce();
    db::TransactionGuard g(tr);
    DefinujPametOkna(tr, p_);
    NastavFormatyRadku(p_.S092);
    g.commit();
}

// Refills the currency list from the beginning. The columns are added on the first call only;
// later calls just empty the table and read again.
void SluzbaPohybu::NactiHS03()
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    MemTable& t = p_.HS03;
    if (t.fieldCount() == 0) {
        static constexpr MemFieldSpec meny[] = {
            {"MENA", MemFieldType::String, 3}, {"KURZ", MemFieldType::Currency, 0}, {"KURZ2", MemFieldType::Currency, 0}};
        t.addFields(meny);
    }
    if (!t.isActive()) t.Open();
    t.EmptyTable();
    // Rows with Ukazat of 10 or less stay out, and the same column sets the order in which the
    // currencies appear.
    db::Query q(tr, QStringLiteral("select Kod as Mena, Kurz, Kurz2"
                                   "  from HS03"
                                   " where Ukazat > 10"
                                   " order by Ukazat"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        t.Append();
        t.FieldByName(QStringLiteral("MENA")).setAsString(q.FieldByName(QStringLiteral("MENA")).AsString());
        t.FieldByName(QStringLiteral("KURZ")).setAsCurrency(q.FieldByName(QStringLiteral("KURZ")).AsCurrency());
        t.FieldByName(QStringLiteral("KURZ2")).setAsCurrency(q.FieldByName(QStringLiteral("KURZ2")).AsCurrency());
        t.Post();
    }
    t.First();
}

// ---- the start

void SluzbaPohybu::StartPorizeni(bool nacist)
{
    // Every start begins from empty tables: the seller switch that asks for
    // the seller's work files reads them into the tables after the start,
    // field by field (forms21_prodavajici.cpp).
    (void)nacist;

    // Both flags are raised for the whole start and dropped by the destructors, so an exception or
    // an early return cannot leave them set.
    struct Plneni {
        bool& f;
        explicit Plneni(bool& x) : f(x) { f = true; }
        ~Plneni() { f = false; }
    } plneni(s_.nacitani), plneniAlt(s_.zapisAltPol);
    // These two follow from DruhZap and are worked out again in naplnPodleRezimu, which may change
    // the mode.
    s_.zapis = ZapisRezimu(s_.DruhZap);
    s_.oprava = s_.DruhZap == RezimOprava;
    s_.uhradaKc = false;
    s_.CisReklam = 0;
    s_.puvDatum = programtime::now();
    s_.puvCisloFakt = 0;
    s_.puvCisloDodL.clear();
    s_.puvObjednavka.clear();
    s_.puvDruhPoh.clear();
    s_.zadanyDp.clear();
    s_.puvTypDp.clear();
    s_.puvTypCeny.clear();
    s_.puvTypCenyFUhr.clear();
    s_.nactenTypDP.clear();
    s_.slevaZaMnozstvi = false;
    s_.faktPar92 = false;
    s_.zapisFP1 = false;
    s_.DokladPP = 0;
    // The cached items belong to one document; clearing them makes the next document read S010
    // afresh.
    d_->poplatky.clear();

    db::Transaction& tr = d_->transakce();
    // This guard spans all reads of the start. NactiDruhPohybu, called further down, finds the
    // transaction active and reads within it.
    db::TransactionGuard g(tr, db::TransactionGuard::Fresh);

    {
        db::Query q(tr);
        // The number is only looked up for the offer, not reserved. A missing series is reported
        // to the user, but the start goes on.
        s_.cisDok1 = DalsiCislo(QStringLiteral("SD"), TS002.KnihaSDok, false, q);
    }
    if (s_.cisDok1 <= 0) dotazy_.Oznameni(QStringLiteral("Není nastavena číselná řada pro zápis skladových dokladů"));
    s_.mailAdr.clear();

    if (!p_.S091.isActive()) {
        DefinujPametOkna(tr, p_);
        NastavFormatyRadku(p_.S092);
    }
    // An edit left over from the previous document is cancelled before its table is emptied, so
    // the tables begin in browse state.
    for (MemTable* t : {&p_.S095, &p_.S091, &p_.S092, &p_.S093, &p_.S096, &p_.RP01}) {
        if (!t->isActive()) t->Open();
        if (t->state() != MemTable::State::Browse) t->Cancel();
        t->EmptyTable();
    }
    // A sort order left from the previous document is dropped, so it does not arrange the new
    // lines.
    p_.S092.setIndexFieldNames({});
    // The head's single row stays in insert from here, and the writes of zacniHlavu go into it
    // until it is posted near the end.
    p_.S091.Append();
    s_.rad2 = 0;

    // The record outlives the document, so the partner's terms and balances are reset; otherwise
    // those of the previous partner would show through.
    TS003Rec& s3 = s_.S003;
    s3.NazevDO = "";
    s3.TypDPH = "000";
    s3.Dealer = "";
    s3.FirSplat = 0;
    s3.FirFUhr = "";
    s3.FirDp = "";
    s3.JazykDok = "";
    s3.TypCeny = "";
    s3.Stav = "";
    s3.MenaPCeny = "";
    s3.FirKodOZ = 0;
    s3.CisDod = 0;
    s3.KcNezapl = s3.KcPoSplat = s3.KcDodListy = s3.CMNezapl = s3.CMPoSplat = Currency();
    for (const char* f : {"VIES_DIC", "VIES_DATUM", "VIES_IDENT", "VIES_NAZEV", "VIES_PLATCE", "DOKLADPRON", "CISODB"})
        pole(p_.S091, f).Clear();
    s_.ukazNulDC = true;
    s_.kurzCen = Currency::fromInt(1);

    const int rezim = s_.DruhZap;
    // The correction and both copies take their head from the written document and skip the
    // new-head defaults. RezimOpravnyDD does both: it gets the defaults first and then the loading
    // on top of them.
    const bool nacitany = rezim == RezimOprava || rezim == RezimKopiePlus || rezim == RezimKopieMinus;
    if (!nacitany) zacniHlavu(true);
    // For a new document this must follow zacniHlavu, because the rates depend on the head's dates
    // filled there.
    NastavSazbyDPH();
    if (nacitany || rezim == RezimOpravnyDD) nactiDoklad();
    // Comes last because it may rewrite DruhZap, while the steps above still need the mode the
    // window asked for.
    naplnPodleRezimu();

    // Posting and then editing again leaves the head as an existing row in edit, ready for the
    // user's input.
    if (p_.S091.state() == MemTable::State::Insert) p_.S091.Post();
    if (p_.S091.state() == MemTable::State::Browse) p_.S091.Edit();
    p_.S092.First();
    // No read transaction stays open while the user types.
    g.commit();
}

// Gives a loaded document fresh numbers: the document number, and for class PR also those of the
// delivery note and the invoice. Outside the writing modes, or without a head row, nothing
// changes.
void SluzbaPohybu::PrecislujNacteny()
{
    MemTable& h = p_.S091;
    if (!s_.zapis || !h.isActive() || h.IsEmpty()) return;
    if (h.state() == MemTable::State::Browse) h.Edit();
    db::Transaction& tr = d_->transakce();
    db::TransactionGuard g(tr, db::TransactionGuard::Fresh);
    db::Query q(tr);
    s_.cisDok1 = DalsiCislo(QStringLiteral("SD"), TS002.KnihaSDok, false, q);
    // A series without a number gives 0 here, so no negative result reaches the head.
    pole(h, "DOKLAD").setAsInteger(s_.cisDok1 > 0 ? s_.cisDok1 : 0);
    const TS003Rec& s3 = s_.S003;
    if (s3.Typ.str().trimmed() == QLatin1String("PR")) {
        const QString dl = s3.DodList.str();
        if (dl == QLatin1String("1") || dl == QLatin1String("2"))
            pole(h, "DODLIST").setAsString(QString::number(DalsiCislo(QStringLiteral("DL"), TS002.KnihaDodL, false, q)));
        // Only a head that already carries an invoice number gets a new one. The series is PH when
        // DanDokl is "2", otherwise FV, within the book stored in KNIHAFA.
        if (pole(h, "FAKTURA").AsInteger() > 0) {
            const QString rada = s3.DanDokl.str() == QLatin1String("2") ? QStringLiteral("PH") : QStringLiteral("FV");
            const int64_t c = DalsiCislo(rada, pole(h, "KNIHAFA").AsInteger(), false, q);
            pole(h, "FAKTURA").setAsInteger(c > 0 ? c : 0);
        }
    }
    g.commit();
}

// Fills the head in layers in which later steps override earlier ones: the user's stored choices,
// the mode, the counter sale and finally the movement type. Moving a block changes which source
// wins.
void SluzbaPohybu::zacniHlavu(bool novaHlava)
{
    MemTable& h = p_.S091;
    pole(h, "DOKLAD").setAsInteger(s_.cisDok1);
    if (s_.DruhZap == RezimPrevodkaReklamace || s_.DruhZap == RezimNavratkaReklamace) pole(h, "DP").setAsString(QStringLiteral("81"));

    // The stored type comes first, then the first two characters of ObjPDpFakt, then "51". It is
    // written only into an empty DP, so the "81" set above survives.
    QString dp = UlozenyDruhPohybu();
    if (dp.isEmpty()) dp = !TS001.ObjPDpFakt.isEmpty() ? TS001.ObjPDpFakt.left(2) : QStringLiteral("51");
    if (text(h, "DP").isEmpty()) pole(h, "DP").setAsString(dp);

    pole(h, "SKLAD").setAsInteger(UlozenySklad());
    s_.puvSklad = pole(h, "SKLAD").AsInteger();

    const QDate datum = DatumNovehoDokladu(TH002.DatumZapis, TS001.Datum0101, TS001.Datum3112);
    pole(h, "DATUM").setAsDate(datum);
    s_.puvDatum = QDateTime(datum, QTime(0, 0));
    pole(h, "DATSPLAT").setAsDate(datum);

    if (novaHlava) {
        pole(h, "NAZEVDO").setAsString({});
        pole(h, "KODOZ").setAsInteger(0);
        pole(h, "FAKTURA").setAsInteger(0);
        for (const char* f : {"DODLIST", "OBJEDNAVKA", "FORMAUHR", "STRED", "ANAL", "VYKON"}) pole(h, f).setAsString({});
        for (const char* f : {"ZAKAZKA", "KNIHA", "KNIHAFA"}) pole(h, f).setAsInteger(0);
        pole(h, "SPECSYM").Clear();
        pole(h, "VARSYM").Clear();
    }
    // Job invoicing overwrites the type chosen above, whatever the user had stored.
    if (s_.DruhZap == RezimFakturaceZakazky) {
        pole(h, "DP").setAsString(QStringLiteral("51"));
        pole(h, "FORMAUHR").setAsString(formaUhradyFaktury());
    }
    // The counter sale replaces the type, payment form and book by the workstation's values. The
    // warehouse changes only when ProdSklad is above 0, and an empty ProdDp means "56".
    if (s_.pprodej) {
        const QString prodDp = TS002.ProdDp.trimmed();
        pole(h, "DP").setAsString(prodDp.isEmpty() ? QStringLiteral("56") : prodDp);
        if (TS002.ProdSklad > 0) pole(h, "SKLAD").setAsInteger(TS002.ProdSklad);
        pole(h, "FORMAUHR").setAsString(TS002.ForUhrH.str());
        pole(h, "KNIHAFA").setAsInteger(TS002.KnihaProd);
    }
    // Must run once DP is final, since it reads the type from the head; the class tested on the
    // next line is its result.
    NactiDruhPohybu();
    if (s_.S003.Typ.str() == QLatin1String("VY")) {
        // Production receipts go to the production warehouse when one is set, and have no due
        // date.
        if (TV001.SklVyr > 0) pole(h, "SKLAD").setAsInteger(TV001.SklVyr);
        pole(h, "DATSPLAT").Clear();
    }
    // The warehouse and payment-form checks and the document text of the
    // movement type come with the head rules.

    if (novaHlava) {
        for (const char* f : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "KODZEME", "ICO", "DIC", "TEL1",
                              "ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME", "DODNAZEV1",
                              "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME"})
            pole(h, f).setAsString({});
        pole(h, "KU1").setAsInteger(kodFormyUhrady(d_->transakce(), TS002.ForUhrF.str()));
        pole(h, "KSYM").setAsString(QStringLiteral("0008"));
        // The tax date and its period both start from the document date computed above, so the two
        // agree.
        pole(h, "DATDPH").setAsDate(datum);
        pole(h, "OBDOBIDPH").setAsInteger(VratObdobiDPH(datum));
        pole(h, "MENA").setAsString(QStringLiteral("CZK"));
        pole(h, "KURZ").setAsCurrency(Currency::fromInt(1));
        pole(h, "SLEVA2").setAsCurrency(Currency());
        pole(h, "SLEVA3").setAsCurrency(Currency());
        for (const char* f : {"CISLOOBJ", "ZNAK", "ZPUSDOPR", "DRUHDOD", "POZNAMKA"}) pole(h, f).setAsString({});
        pole(h, "UCETUC").setAsString(QStringLiteral("000000"));
        pole(h, "ZAUCT").setAsString(QStringLiteral("N"));
        pole(h, "KC_H021").setAsCurrency(Currency());
        pole(h, "DATSPLAT2").Clear();
        for (const char* f : {"SKONPROC", "KCBD", "KCDPH"}) pole(h, f).setAsCurrency(Currency());
    }
    if (TS001.TrasaProdej == 2) pole(h, "DRUHDOD").setAsString(QStringLiteral("1"));
    // A reservation id left from an earlier document would tie this one to it, so it is kept only
    // when an order is invoiced.
    if (s_.DruhZap != RezimFakturaceObjednavky) s_.idRez = 0;
}

void SluzbaPohybu::naplnPodleRezimu()
{
    // The window fills the lines of modes 4, 5, 6, 9, 11 and 12 (orders,
    // production material, the transfer to the invoicing warehouse, the job,
    // the counter-document) from their sources; the mode changes happen here.
    s_.updateV038 = false;
    // These marks belong to one document and are cleared in every mode, including those that the
    // switch leaves alone.
    s_.vyrobaDne = false;
    s_.planDne.clear();
    // Some modes only say where the lines come from; once that is settled the document goes on in
    // an ordinary mode. RezimProtidoklad, for example, continues as RezimZapis, and
    // RezimVydejkaMaterialu does so unless oknoOpravy is set.
    switch (s_.DruhZap) {
    case RezimVydejkaMaterialu:
        s_.DruhZap = s_.oknoOpravy ? RezimFakturaceObjednavky : RezimZapis;
        break;
    case RezimPrevodkaFakturace:
        s_.DruhZap = RezimPrevodkaReklamace;
        break;
    case RezimProtidoklad:
        s_.DruhZap = RezimZapis;
        break;
    default:
        break;
    }
    // The mode may just have changed, so the values set at the beginning of the start no longer
    // hold.
    s_.zapis = ZapisRezimu(s_.DruhZap);
    s_.oprava = s_.DruhZap == RezimOprava;
}

// ---- the movement type and the rates

void SluzbaPohybu::NactiDruhPohybu()
{
    // The rest of the movement type's rules (defaults of the head, layout)
    // comes with the head rules.
    db::Transaction& tr = d_->transakce();
    // Inside a start the start's transaction reads; alone, one of its own.
    std::optional<db::TransactionGuard> g;
    // The optional keeps the guard alive to the end of the method, beyond this condition, so the
    // query below is covered in both cases.
    if (!tr.active()) g.emplace(tr);
    db::Query q(tr, QStringLiteral("SELECT * FROM SC02 WHERE DP = :DP"));
    q.ParamByName(QStringLiteral("DP")).setString(text(p_.S091, "DP"));
    q.ExecQuery();
    // Cleared before the result is tested, so an unknown type leaves no columns of the previous
    // one for PoleDruhuPohybu to find.
    d_->sc02.clear();
    TS003Rec& s3 = s_.S003;
    // An unknown type blanks every term taken from SC02, so the document does not keep the rules
    // of the type chosen before.
    if (q.Eof()) {
        s3.Typ = "";
        s3.TypCeny = "";
        s3.TypCenyP = "";
        s3.DodList = "";
        s3.DanDokl = "";
        s3.ZapisFP = "";
        s3.KnihaFV = 0;
        s_.dpProtidokladu.clear();
        return;
    }
    // The whole row is kept as text under upper-case names, which lets other rules ask for columns
    // that S003 has no place for.
    for (int i = 0; i < q.fieldCount(); ++i) d_->sc02.insert(q.fieldName(i).toUpper(), q.field(i).AsString());
    s3.Typ = d_->sc02.value(QStringLiteral("TYP"));
    s3.TypCeny = d_->sc02.value(QStringLiteral("TYPCENY"));
    s3.TypCenyP = d_->sc02.value(QStringLiteral("TYPCENYP"));
    s3.DodList = d_->sc02.value(QStringLiteral("DODLIST"));
    s3.DanDokl = d_->sc02.value(QStringLiteral("DANDOKL"));
    s3.ZapisFP = d_->sc02.value(QStringLiteral("ZAPISFP"));
    // Empty or non-numeric text converts to 0, the same value an unknown type gets.
    s3.KnihaFV = int16_t(d_->sc02.value(QStringLiteral("KNIHAFV")).toInt());
    s_.dpProtidokladu = d_->sc02.value(QStringLiteral("DP2")).trimmed();
    if (p_.S091.hasField(QStringLiteral("TYPDP"))) pole(p_.S091, "TYPDP").setAsString(s3.Typ.str());
}

// The name may be given in any case; a column SC02 lacks, or an unknown type, gives an empty
// string.
QString SluzbaPohybu::PoleDruhuPohybu(const QString& nazev) const
{
    return d_->sc02.value(nazev.toUpper());
}

void SluzbaPohybu::NastavSazbyDPH()
{
    const QDate d = DatumSazebDPH(datum(p_.S091, "DATDPH"), datum(p_.S091, "DATUM"), TS001.Obdobi);
    TS003Rec& s3 = s_.S003;
    // When no rates are found, the three in S003 stay as they were.
    if (const std::optional<SazbyDPH> s = SazbyDokladuDPH(s3.TypDPH.str(), d, NactiSazbyRezimu710())) {
        s3.DPH1 = float(s->dph1);
        s3.DPH2 = float(s->dph2);
        s3.DPH3 = float(s->dph3);
    }
    // The callback is optional and runs even when the rates were not changed, so it must not take
    // a call as proof of new rates.
    if (poZmeneDPH) poZmeneDPH();
}

// ---- the quantity ledger

void SluzbaPohybu::ZapisMnozDok(int sklad, const QString& cislo, Currency mnozDok, Currency mnozPuv)
{
    // Documents with DanDokl "4" leave the ledger alone, so the look-ups below find nothing from
    // them.
    if (s_.S003.DanDokl.str() == QLatin1String("4")) return;
    MemTable& t = p_.S095;
    if (!t.isActive()) return;
    const QVariantList klic{sklad, cislo};
    // There is one row for each warehouse and item. A new one starts from zeros, because the
    // amounts are added to what the row holds.
    if (t.Locate(QStringLiteral("SKLAD;CISLO"), klic)) {
        t.Edit();
    } else {
        t.Append();
        pole(t, "SKLAD").setAsInteger(sklad);
        pole(t, "CISLO").setAsString(cislo);
        pole(t, "MNOZPUV").setAsCurrency(Currency());
        pole(t, "MNOZDOK").setAsCurrency(Currency());
        pole(t, "MNOZREZ").setAsCurrency(Currency());
    }
    // The arguments are differences, not new totals: a row with MNOZDOK 5 called with -2 holds 3.
    // A changed line therefore passes its change, and a removed line its quantity with the
    // opposite sign.
    pole(t, "MNOZDOK").setAsCurrency(pole(t, "MNOZDOK").AsCurrency() + mnozDok);
    pole(t, "MNOZPUV").setAsCurrency(pole(t, "MNOZPUV").AsCurrency() + mnozPuv);
    t.Post();
}

// Zero covers a closed ledger and a pair never recorded as well as a real zero; callers cannot
// tell them apart.
Currency SluzbaPohybu::VratMnozDok(int sklad, const QString& cislo) const
{
    if (!p_.S095.isActive()) return {};
    const QVariant v = p_.S095.Lookup(QStringLiteral("SKLAD;CISLO"), QVariantList{sklad, cislo}, QStringLiteral("MNOZDOK"));
    return v.isValid() ? v.value<Currency>() : Currency();
}

Currency SluzbaPohybu::VratMnozPuv(int sklad, const QString& cislo) const
{
    if (!p_.S095.isActive()) return {};
    const QVariant v = p_.S095.Lookup(QStringLiteral("SKLAD;CISLO"), QVariantList{sklad, cislo}, QStringLiteral("MNOZPUV"));
    return v.isValid() ? v.value<Currency>() : Currency();
}

// Answers from the cache when it can. An item S010 lacks is stored too, as an empty record, so
// repeated questions about it do not reach the database again.
PolozkaPoplatku SluzbaPohybu::NactiPolozkuPoplatku(const QString& cislo) const
{
    PolozkaPoplatku p;
    if (cislo.trimmed().isEmpty()) return p;
    if (const auto i = d_->poplatky.constFind(cislo.trimmed()); i != d_->poplatky.constEnd()) return *i;
    // A transaction of its own leaves the shared one alone, whether or not a start is running.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select Cislo, Druh, TypD from S010 where Cislo = :Cislo"));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo.trimmed());
    q.ExecQuery();
    if (!q.Eof()) p = {q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed()};
    // The trimmed number is the key, the same form as in the look-up above, so "100" and "100 "
    // share one entry.
    d_->poplatky.insert(cislo.trimmed(), p);
    return p;
}

// ---- per-user values

QString SluzbaPohybu::klicSkladu() const
{
    // Firms numbered below 2 use the plain key; firm 3 uses "S021F2SKL3", so each of the higher
    // firms remembers its own warehouse.
    QString k = QStringLiteral("S021F2SKL");
    if (TH002.CisloFirmy >= 2) k += QString::number(TH002.CisloFirmy);
    return k;
}

QString SluzbaPohybu::UlozenyDruhPohybu() const
{
    return VratParam(TH002.CU, QStringLiteral("S021F2DP")).trimmed();
}

int SluzbaPohybu::UlozenySklad() const
{
    // Nothing stored and text that is not a number both give warehouse 1; a stored number is
    // returned without checking that such a warehouse exists.
    const QString t = VratParam(TH002.CU, klicSkladu()).trimmed();
    if (t.isEmpty()) return 1;
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n : 1;
}

bool SluzbaPohybu::JenPolozkyDodavatele() const
{
    // Only "A" switches it on, so a user with nothing stored gets false.
    return VratParam(TH002.CU, QStringLiteral("NAKPOLDOD1")).trimmed() == QLatin1String("A");
}

void SluzbaPohybu::UlozNastaveni(const QString& dp, int sklad, bool jenDodavatele) const
{
    // The keys must stay the same as in the three readers above, or the stored choices would not
    // be found again.
    ZapisParam(TH002.CU, QStringLiteral("S021F2DP"), dp);
    ZapisParam(TH002.CU, klicSkladu(), QString::number(sklad));
    ZapisParam(TH002.CU, QStringLiteral("NAKPOLDOD1"), jenDodavatele ? QStringLiteral("A") : QStringLiteral("N"));
}

// ---- the columns of the lines grid

VstupSloupcu SluzbaPohybu::VstupSloupcuDokladu()
{
    // Gathers what the choice of columns depends on. The movement type's values are those of the
    // last NactiDruhPohybu, so that has to run first after a change of type.
    VstupSloupcu v;
    v.typ = s_.S003.Typ.str();
    v.typCeny = s_.S003.TypCeny.str();
    v.typCenyP = s_.S003.TypCenyP.str();
    // While the head table is closed, the currency and the order are passed on as empty text.
    v.mena = p_.S091.isActive() ? text(p_.S091, "MENA") : QString();
    v.pprodej = s_.pprodej;
    v.objednavka = p_.S091.isActive() ? text(p_.S091, "OBJEDNAVKA") : QString();
    v.sc02Pole = d_->sc02;
    v.autoProtidoklad = Volby.AutoProtidoklad;
    v.odpisMat = TV001.OdpisMat.str();
    v.prodCeny = TH002.ProdCeny;
    db::Transaction& tr = d_->transakce();
    std::optional<db::TransactionGuard> g;
    if (!tr.active()) g.emplace(tr);
    for (const char* t : {"HC51", "HC52", "HC53", "V021", "HC56"}) {
        const QString nazev = QLatin1String(t);
        bool ma = false;
        // A database need not contain all five tables, and selecting from a missing one would
        // raise an error; a missing table counts as empty.
        if (db::tableExists(tr, nazev)) {
            // A table name cannot be a query parameter, so it is joined into the text from the
            // fixed list above. One row is enough to answer, so nothing is counted.
            db::Query q(tr, QStringLiteral("SELECT FIRST 1 1 FROM ") + nazev);
            q.ExecQuery();
            ma = !q.Eof();
        }
        v.maRadky.insert(nazev, ma);
    }
    return v;
}

} // namespace stock::pohyb
