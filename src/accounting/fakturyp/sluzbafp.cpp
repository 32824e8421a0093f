/*
 * Fills and computes the in-memory head (U221) and lines (U222) of received invoices, and answers
 * small read-only questions about them from the database. The buffers are defined first; then
 * either a stored invoice is read into them or the head alone gets the defaults of a new one. When
 * lines change, the document model is loaded from both buffers, computes the sums and writes them
 * back to the head, while a separate step derives the display totals from the amounts stored
 * there. Functions given a database open their own short read-only transaction, so they leave
 * nothing open for the caller. The remaining functions work out amounts to pay or to order, and
 * build the text of the list's filter condition.
 */
#include "accounting/fakturyp/sluzbafp.h"
#include "accounting/faktury/sluzbafv.h"
#include "documents/bufferdokladu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"

namespace fp {

namespace {

using T = MemFieldType;

// Display totals, look-up names and the instalment inputs of the head.
const MemFieldSpec kOdvozeneHlavy[] = {
    {"KCCEL1", T::Currency, 0},  {"KCCEL2", T::Currency, 0},   {"KCCEL3", T::Currency, 0},  {"KCBD", T::Currency, 0},
    {"KCDPH", T::Currency, 0},   {"KCDCEL", T::Currency, 0},   {"KCBDCEL", T::Currency, 0}, {"KCCEL", T::Currency, 0},
    {"KCZAOK", T::Currency, 0},  {"NAZEVFUHR", T::String, 15}, {"NAZEVKSYM", T::String, 30},
    {"SP_CASTKA", T::Currency, 0}, {"SP_MENA", T::String, 3},  {"SP_DATUM", T::Date, 0},   {"SP_POCET", T::Integer, 0},
    {"SP_TEXT", T::String, 40},  {"SP_UROK", T::Currency, 0},  {"SP_POJISTNE", T::Currency, 0},
};

// What the trade frame keeps of a line beside the recapitulation's columns.
const MemFieldSpec kRamecRadku[] = {
    {"SKLAD", T::SmallInt, 0},    {"SK", T::String, 3},         {"CARKOD", T::String, 15},  {"ODP", T::String, 6},
    {"POZNAMKA2", T::String, 50}, {"POZNAMKA3", T::String, 50}, {"KC", T::Currency, 0},     {"PCENAD", T::Currency, 0},
    {"DCENA", T::Currency, 0},    {"PCENAP1", T::Currency, 0},  {"PUVPCENA", T::Currency, 0}, {"PUVPCENAD", T::Currency, 0},
    {"PORIZNAK", T::Currency, 0}, {"PORIZNAKC", T::Currency, 0}, {"PROC", T::Currency, 0},  {"CENACELK", T::Currency, 0},
    {"MNOZREZ", T::Currency, 0},  {"VAHA", T::Currency, 0},     {"OBJEM", T::Currency, 0},  {"DRUH", T::String, 1},
    {"TYP1", T::String, 1},       {"TYP2", T::String, 1},       {"TYPD", T::String, 1},     {"KATSLEV", T::String, 3},
    {"BS", T::String, 1},         {"BU", T::String, 1},         {"ZMENA", T::String, 1},    {"VYB", T::String, 1},
    {"TEXT", T::String, 3000},    {"TERMINB", T::Date, 0},      {"NAKLADY", T::Currency, 0}, {"RADEKNAKL", T::SmallInt, 0},
    {"VYPKOEF", T::SmallInt, 0},  {"JK", T::String, 15},        {"MCENA", T::Currency, 0},  {"MPRUMCENA", T::Currency, 0},
    {"KOEFMJ", T::Currency, 0},   {"SKRYTA", T::SmallInt, 0},
};

// The lines' columns titled as the books' layouts title them: a grid of the
// lines that no layout reached (a system database without it) still speaks
// Czech, never the columns' names.
const struct {
    const char* pole;
    // Decoded with fromUtf8 because the titles hold Czech letters; the column names are plain
    // ASCII and go through QLatin1String.
    const char* titulek;
} kTitulkyRadku[] = {
    {"RADEK", "Ř."},         {"TYPDPH", "Typ DPH"}, {"POPIS", "Popis"}, {"MNOZ", "Množství"},  {"MJ", "MJ"},
    {"CENA", "Cena"},        {"KCBD", "Základ"},    {"SAZBADPH", "Sazba"}, {"KCDPH", "DPH"},   {"UCET", "Účet"},
    {"STRED", "Středisko"},  {"ANAL", "Analytika"}, {"VYKON", "Výkon"}, {"ZAKAZKA", "Zakázka"}, {"KODPP", "Kód PDP"},
};

void kc(MemTable& t, const char* pole, Currency c) { t.FieldByName(QLatin1String(pole)).setAsCurrency(c); }
Currency castka(const MemTable& t, const char* pole) { return doklad::CastkaZBufferu(t.FieldByName(QLatin1String(pole)).AsVariant()); }

// The head row is changed in place while edited, else edited and stored.
template <class F>
void upravHlavu(MemTable& u221, F&& f)
{
    // Only a row found in browse state is opened and posted here. A row the caller is already
    // editing or appending gets its new values but stays unposted, so the caller still decides
    // whether to post or cancel it.
    const bool ulozit = u221.state() == MemTable::State::Browse;
    if (ulozit) u221.Edit();
    f();
    if (ulozit) u221.Post();
}

} // namespace

// Clears the old definition first, so a false result leaves the buffer closed and without columns.
bool DefinujU221(MemTable& u221)
{
    u221.Close();
    u221.clearFields();
    if (!NaplnFieldDefs(u221, QStringLiteral("H021"))) return false;
    // Extra columns are added only when H021 did not bring a column of that name, so the
    // database's type and size win over the ones in the table above.
    for (const MemFieldSpec& p : kOdvozeneHlavy)
        if (!u221.hasField(QLatin1String(p.name))) u221.addField(QLatin1String(p.name), p.type, p.size);
    return true;
}

bool DefinujU222(MemTable& u222)
{
    u222.Close();
    u222.clearFields();
    // H022 is defined in a temporary buffer first, so that its columns can be copied one by one
    // with ID left out.
    MemTable h022{QStringLiteral("H022")};
    if (!NaplnFieldDefs(h022, QStringLiteral("H022"))) return false;
    for (int i = 0; i < h022.fieldCount(); ++i) {
        const MemFieldDef& f = h022.fieldDef(i);
        if (f.name.compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0) u222.addField(f.name, f.type, f.size);
    }
    for (const MemFieldSpec& p : kRamecRadku)
        if (!u222.hasField(QLatin1String(p.name))) u222.addField(QLatin1String(p.name), p.type, p.size);
    // Titles are set after both groups of columns exist, and a title whose column is absent is
    // skipped, because fieldDef needs a valid index.
    for (const auto& t : kTitulkyRadku)
        if (u222.hasField(QLatin1String(t.pole)))
            u222.fieldDef(u222.fieldIndex(QLatin1String(t.pole))).displayLabel = QString::fromUtf8(t.titulek);
    // the amounts as the user reads and types them: "1 234,50", the rate "21"
    NastavFormatyPoli(u222);
    return true;
}

// Variant "A" puts RADEK first and any other variant leaves it out. With quantities "A" gives 12
// columns from RADEK to ZAKAZKA; "B" without quantities gives 8, from TYPDPH to ZAKAZKA.
QStringList SloupceRadku(const QString& varianta, bool mnozstvi)
{
    QStringList s;
    if (varianta == QLatin1String("A")) s << QStringLiteral("RADEK");
    s << QStringLiteral("TYPDPH") << QStringLiteral("POPIS");
    if (mnozstvi) s << QStringLiteral("MNOZ") << QStringLiteral("MJ") << QStringLiteral("CENA");
    s << QStringLiteral("KCBD") << QStringLiteral("SAZBADPH") << QStringLiteral("KCDPH") << QStringLiteral("UCET")
      << QStringLiteral("STRED") << QStringLiteral("ZAKAZKA");
    return s;
}

TridySazeb NactiTridySazeb(db::Database& d)
{
    TridySazeb t;
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("select TypDPH, S_1 from HC06"));
    q.ExecQuery();
    // Keys are trimmed to match the trimmed look-up in PripravModel. A class text that is not a
    // whole number becomes 0, and if two types are equal after trimming, the row read last wins.
    for (; !q.Eof(); q.Next()) t.insert(q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed().toInt());
    q.Close();
    tr.commit();
    return t;
}

void PripravModel(doklad::TDoklad& d, const TridySazeb& tridy, bool platceDPH)
{
    // The settings are read, changed and set back, so those not named here keep their values.
    doklad::NastaveniDokladu n = d.nastaveni();
    n.prijataFaktura = true;
    n.platceDPH = platceDPH;
    d.NastavNastaveni(n);
    // The class table is captured by reference: it must outlive the model and must not be a
    // temporary. A VAT type missing from the table gets class 0.
    d.tridaRadku = [&tridy](const doklad::RadekDokladu& r) { return tridy.value(r.typDPH.trimmed(), 0); };
}

// The model must already be prepared by PripravModel, otherwise it does not count by the firm's
// rate classes. An inactive or empty head returns false before the model is touched.
bool PrepoctiHlavu(doklad::TDoklad& d, MemTable& u221, const MemTable& u222)
{
    if (!u221.isActive() || u221.IsEmpty()) return false;
    doklad::ModelZBufferu(d, u221, u222);
    QString zprava;
    // The head buffer is written only after the computation succeeds, which is what keeps it
    // unchanged on failure. The message from the model is dropped; callers get just the false.
    if (!d.Prepocti(zprava)) return false;
    doklad::HlavaDoBufferu(d.hlava(), u221);
    return true;
}

// Runs on a temporary model with the firm set as a VAT payer, so a caller with a non-payer has to
// use the other overload with a model it prepared itself. par92 is optional and is written only on
// success.
bool PrepoctiHlavu(MemTable& u221, const MemTable& u222, const TridySazeb& tridy, bool* par92)
{
    doklad::TDoklad d;
    PripravModel(d, tridy, true);
    if (!PrepoctiHlavu(d, u221, u222)) return false;
    if (par92) *par92 = d.par92();
    return true;
}

// Copies the stored amounts into a plain structure, lets SectiFakturuPrijatou add them up, and
// writes the results back in one edit. It does not look at the lines, so after a line change
// PrepoctiHlavu has to run first. Without a head row it does nothing.
void SpoctiSoucty(MemTable& u221)
{
    if (!u221.isActive() || u221.IsEmpty()) return;
    doklad::SouctyFP s;
    s.kcnd = castka(u221, "KCND");
    s.kcbd0 = castka(u221, "KCBD0");
    s.kcbd1 = castka(u221, "KCBD1");
    s.kcbd2 = castka(u221, "KCBD2");
    s.kcbd3 = castka(u221, "KCBD3");
    s.kcdph1 = castka(u221, "KCDPH1");
    s.kcdph2 = castka(u221, "KCDPH2");
    s.kcdph3 = castka(u221, "KCDPH3");
    s.kcCelc = castka(u221, "KCCELC");
    doklad::SectiFakturuPrijatou(s);
    upravHlavu(u221, [&] {
        kc(u221, "KCCEL1", s.kccel1);
        kc(u221, "KCCEL2", s.kccel2);
        kc(u221, "KCCEL3", s.kccel3);
        kc(u221, "KCBD", s.kcbd);
        kc(u221, "KCDPH", s.kcdph);
        kc(u221, "KCDCEL", s.kcdcel);
        kc(u221, "KCBDCEL", s.kcbdcel);
        kc(u221, "KCCEL", s.kccel);
        kc(u221, "KCZAOK", s.kczaok);
    });
}

namespace {

// Column and function numbers cross for the first two rates: DPH1 takes VratSazbuDPH2 and DPH2
// takes VratSazbuDPH1, while DPH3 takes VratSazbuDPH3. The pairing cannot be read off the names.
void sazbyDoHlavy(MemTable& u221, const QDate& d)
{
    kc(u221, "DPH1", Currency::fromDouble(VratSazbuDPH2(d)));
    kc(u221, "DPH2", Currency::fromDouble(VratSazbuDPH1(d)));
    kc(u221, "DPH3", Currency::fromDouble(VratSazbuDPH3(d)));
}

void nula(MemTable& t, std::initializer_list<const char*> pole)
{
    for (const char* p : pole) kc(t, p, Currency());
}

} // namespace

// Needs a buffer defined by DefinujU221. Any row already in it is discarded, and the new one is
// left in the append state for the caller to complete and post.
void NovaFaktura(MemTable& u221, const VychoziFaktury& v)
{
    if (!u221.isActive()) u221.Open();
    u221.EmptyTable();
    u221.Append();
    u221.FieldByName(QStringLiteral("KNIHA")).setValue(v.kniha);
    // Zero stands until the invoice gets its number.
    u221.FieldByName(QStringLiteral("FAKTURA")).setValue(0);
    // Without a valid working date the issue date, VAT date and both periods are left unset,
    // rather than computed from an invalid date.
    if (v.datVyst.isValid()) {
        u221.FieldByName(QStringLiteral("DATVYST")).setAsDate(v.datVyst);
        u221.FieldByName(QStringLiteral("DATDPH")).setAsDate(v.datVyst);
        // A payer's invoice belongs to the VAT return and the control statement
        // of its VAT date from the start, before anyone touches a date.
        u221.FieldByName(QStringLiteral("OBDOBIDPH")).setValue(v.platce ? VratObdobiDPH(v.datVyst) : 0);
        u221.FieldByName(QStringLiteral("OBDOBIKH")).setValue(v.platce ? VratObdobiKH(v.datVyst) : 0);
    }
    // Counted from today and not from the working date: with a working date of 28 February and
    // today 3 March, the due date is 13 March.
    u221.FieldByName(QStringLiteral("DATSPLAT")).setAsDate(v.dnes.addDays(10));
    u221.FieldByName(QStringLiteral("FORMAUHR")).setAsString(v.formaUhr);
    u221.FieldByName(QStringLiteral("KSYM")).setAsString(v.ksym);
    u221.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("CZK"));
    kc(u221, "KURZ", Currency::fromInt(1));
    kc(u221, "KOEFKURZU", Currency::fromInt(1));
    // The rates follow the issue date, so an invoice written back into an earlier period gets the
    // rates of that period; today is used only when there is no issue date.
    sazbyDoHlavy(u221, v.datVyst.isValid() ? v.datVyst : v.dnes);
    u221.FieldByName(QStringLiteral("UCETUROKY")).setAsString(QStringLiteral("562000"));
    u221.FieldByName(QStringLiteral("UCETPOJISTNE")).setAsString(QStringLiteral("548000"));
    u221.FieldByName(QStringLiteral("KHRADEK")).setValue(0);
    u221.FieldByName(QStringLiteral("KHPOMER")).setValue(0);
    nula(u221, {"KCND", "KCBD0", "KCBD1", "KCBD2", "KCBD3", "KCDPH1", "KCDPH2", "KCDPH3", "FAKTCELK", "KCCELC", "KRCM",
                "KCZAPL", "CMZAPL", "KCPP"});
}

// Reads head and lines in one transaction, then adjusts the head for a copy, posts it and adds the
// display totals. Both buffers are emptied before the search, so a false result means they are
// empty, not that they keep the previous invoice.
bool NactiFakturu(db::Database& d, int64_t faktura, Nacteni jak, MemTable& u221, MemTable& u222, const KopieFaktury& k)
{
    if (!u221.isActive()) u221.Open();
    if (!u222.isActive()) u222.Open();
    u221.EmptyTable();
    u222.DisableControls();
    u222.EmptyTable();
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    // Left joins keep the invoice loadable when its payment form or constant symbol is not in the
    // lists. The aliases match the look-up columns that DefinujU221 adds to the head.
    db::Query h(t, QStringLiteral("select A.*, B.Nazev as NazevFUhr, C.Nazev as NazevKSym"
                                  "  from H021 A left join HC07 B on B.FormaUhr = A.FormaUhr"
                                  "  left join HS02 C on C.KSym = A.KSym"
                                  " where A.FAKTURA = :FAKTURA"));
    h.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    h.ExecQuery();
    if (h.Eof()) {
        u222.EnableControls();
        t.commit();
        return false;
    }
    u221.Append();
    KopirujZDotazu(u221, h);
    h.Close();
    const bool jen009 = jak == Nacteni::Kopie009 || jak == Nacteni::Oprava009;
    // Taken from the loaded head before any reset, because the single "009" line and the head of a
    // Kopie009 both need the stored total.
    const Currency kcCelc = castka(u221, "KCCELC");
    // For the "009" modes only the line with the lowest RADEK is read. It serves as the carrier of
    // the description and other columns, while its VAT type and amounts are replaced below.
    db::Query r(t, QStringLiteral("select ") + (jen009 ? QStringLiteral("first 1 ") : QString())
                       + QStringLiteral("B.* from H022 B where B.FAKTURA = :FAKTURA order by B.RADEK"));
    r.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    r.ExecQuery();
    for (; !r.Eof(); r.Next()) {
        u222.Append();
        KopirujZDotazu(u222, r);
        if (jen009) {
            // The whole invoice as one line outside VAT.
            u222.FieldByName(QStringLiteral("TYPDPH")).setAsString(QStringLiteral("009"));
            kc(u222, "SAZBADPH", Currency());
            kc(u222, "KCBD", kcCelc);
            kc(u222, "KCDPH", Currency());
        }
        u222.Post();
    }
    r.Close();
    t.commit();
    u222.First();
    u222.EnableControls();

    // Only the two copy modes reset the head. Browsing and Oprava009 keep the stored dates,
    // payments and posting data.
    if (jak == Nacteni::Kopie || jak == Nacteni::Kopie009) {
        u221.FieldByName(QStringLiteral("DATVYST")).setAsDate(k.dnes);
        // A non-payer's copy must not inherit the VAT date and periods of the original, so they
        // are cleared instead of moved to today.
        if (k.platce) {
            u221.FieldByName(QStringLiteral("DATDPH")).setAsDate(k.dnes);
            u221.FieldByName(QStringLiteral("OBDOBIDPH")).setValue(VratObdobiDPH(k.dnes));
            u221.FieldByName(QStringLiteral("OBDOBIKH")).setValue(VratObdobiKH(k.dnes));
        } else {
            u221.FieldByName(QStringLiteral("DATDPH")).Clear();
            u221.FieldByName(QStringLiteral("OBDOBIDPH")).Clear();
            u221.FieldByName(QStringLiteral("OBDOBIKH")).Clear();
        }
        u221.FieldByName(QStringLiteral("DATSPLAT")).setAsDate(k.dnes.addDays(10));
        // A plain copy needs a variable symbol of its own; the "009" copy keeps the one of the
        // source invoice.
        if (jak == Nacteni::Kopie) u221.FieldByName(QStringLiteral("VARSYM")).Clear();
        u221.FieldByName(QStringLiteral("UCETUC")).Clear();
        u221.FieldByName(QStringLiteral("ZAUCT")).setAsString(QStringLiteral("N"));
        u221.FieldByName(QStringLiteral("DATZAPL")).Clear();
        u221.FieldByName(QStringLiteral("DATPP")).Clear();
        nula(u221, {"KRCM", "KCZAPL", "CMZAPL", "KCPP"});
        u221.FieldByName(QStringLiteral("BP")).setAsString(QStringLiteral("N"));
        u221.FieldByName(QStringLiteral("ZNAK")).setAsString(QString());
        if (jak == Nacteni::Kopie009) {
            u221.FieldByName(QStringLiteral("KNIHA")).setValue(0);
            // Mirrors the single line in the head: the whole total moves to the amount outside VAT
            // and the bases and taxes become zero. A total of 1 210 made of 1 000 and 210 ends as
            // KCND 1 210.
            kc(u221, "KCND", kcCelc);
            nula(u221, {"KCBD0", "KCBD1", "KCBD2", "KCBD3", "KCDPH1", "KCDPH2", "KCDPH3"});
        }
    }
    // Posting here puts the row in browse state, so SpoctiSoucty opens and posts an edit of its
    // own. Callers therefore receive a posted head, unlike after NovaFaktura.
    u221.Post();
    SpoctiSoucty(u221);
    return true;
}

// For a CZK invoice of 1 000 with 300 already ordered, kc is 1 000 and prikKc 700, and the
// currency amounts keep their default. If the payment form makes no orders, both amounts to order
// keep the default too.
CastkyOznaceni CastkyFaktury(Currency kcCelc, Currency kcPP, Currency kurz, Currency faktCelk, Currency cmZapl, bool prikaz)
{
    CastkyOznaceni c;
    c.kc = kcCelc;
    c.prikKc = prikaz ? kcCelc - kcPP : Currency();
    if (kurz != Currency::fromInt(1)) {
        c.cm = faktCelk;
        // The amount paid in the currency has priority, and KCPP is used only when nothing was
        // paid. With a total of 500 and 100 paid the result is 400; with nothing paid and KCPP 200
        // it is 300.
        if (prikaz) c.prikCm = !cmZapl.isZero() ? faktCelk - cmZapl : faktCelk - kcPP;
    }
    return c;
}

CastkyOznaceni CastkyZeSouboru(Currency kcCelc, Currency kcPP, Currency kurz, Currency faktCelk, Currency cmZapl)
{
    CastkyOznaceni c;
    c.kc = kcCelc;
    c.prikKc = kcCelc - kcPP;
    if (kurz != Currency::fromInt(1)) {
        c.cm = faktCelk;
        c.prikCm = faktCelk - cmZapl;
    }
    return c;
}

// Replaces the contents of both buffers, which must be defined beforehand. Instalments come in
// order of due date and approval steps in order of Por; an invoice without them leaves the buffers
// empty.
void NactiSplatkyASchvalovatele(db::Database& d, int64_t faktura, MemTable& h047, MemTable& h046)
{
    if (!h047.isActive()) h047.Open();
    if (!h046.isActive()) h046.Open();
    h047.EmptyTable();
    h046.EmptyTable();
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query s(t, QStringLiteral("select A.* from H047 A where A.Faktura = :FAKTURA order by A.DatSplat"));
    s.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    s.ExecQuery();
    for (; !s.Eof(); s.Next()) {
        h047.Append();
        KopirujZDotazu(h047, s);
        // A computed column, filled only where the buffer has it: principal 9 000 and interest 450
        // give 9 450.
        if (h047.hasField(QStringLiteral("SPLATKAUVERU")))
            kc(h047, "SPLATKAUVERU", castka(h047, "JISTINA") + castka(h047, "UROKY"));
        h047.Post();
    }
    s.Close();
    db::Query a(t, QStringLiteral("select * from H046 where Faktura = :FAKTURA order by Por"));
    a.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    a.ExecQuery();
    for (; !a.Eof(); a.Next()) {
        h046.Append();
        KopirujZDotazu(h046, a);
        const int stav = h046.FieldByName(QStringLiteral("STAV")).AsInteger();
        if (h046.hasField(QStringLiteral("STAVTEXT")))
            h046.FieldByName(QStringLiteral("STAVTEXT"))
                .setAsString(stav == 1 ? QStringLiteral("Schváleno") : stav == 2 ? QStringLiteral("Zamítnuto")
                                                                                  : QStringLiteral("Čeká na schválení"));
        h046.Post();
    }
    a.Close();
    t.commit();
}

// Without a head row all three amounts keep their default. A CZK invoice of 1 000 with KRCM 50,
// KCZAPL 400 and KCPP 300 gives kc 650 and mimoPrikaz 700.
StavUhrad ZbyvaUhradit(const MemTable& u221)
{
    StavUhrad s;
    if (!u221.isActive() || u221.IsEmpty()) return s;
    auto c = [&](const char* p) { return u221.CastkaPole(QLatin1String(p)); };
    const Currency kurz = c("KURZ");
    // A zero rate is treated as CZK here, whereas CastkyFaktury tests only whether the rate
    // differs from one.
    const bool cizi = !kurz.isZero() && kurz != Currency::fromInt(1);
    s.kc = c("KCCELC") + c("KRCM") - c("KCZAPL");
    if (cizi) s.cm = c("FAKTCELK") - c("CMZAPL");
    s.mimoPrikaz = cizi ? c("FAKTCELK") - c("KCPP") : c("KCCELC") - c("KCPP");
    return s;
}

bool NactiOznaceni(db::Database& d, int64_t faktura, bool zeSouboru, Oznaceni& o)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    // The results are read by position below: 7 is PRIKAZ, 8 the count of waiting steps, 9 the
    // count of rejected ones. Adding a column anywhere but at the end means renumbering them.
    db::Query q(t, QStringLiteral("select A.KCCELC, A.KCPP, A.KURZ, A.FAKTCELK, A.CMZAPL, A.MENA, A.FORMAUHR, B.PRIKAZ,"
                                  "       (select count(*) from H046 C where C.Faktura = A.Faktura and C.Stav = 0),"
                                  "       (select count(*) from H046 C where C.Faktura = A.Faktura and C.Stav = 2)"
                                  "  from H021 A left join HC07 B on B.FormaUhr = A.FormaUhr"
                                  " where A.FAKTURA = :FAKTURA"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ExecQuery();
    const bool je = !q.Eof();
    // When the invoice is not found, the caller's structure is left as it was, so the return value
    // must be tested before using it.
    if (je) {
        o.prikaz = q.field(7).AsString().trimmed() == QLatin1String("A");
        o.castky = zeSouboru ? CastkyZeSouboru(q.field(0).AsCurrency(), q.field(1).AsCurrency(), q.field(2).AsCurrency(),
                                               q.field(3).AsCurrency(), q.field(4).AsCurrency())
                             : CastkyFaktury(q.field(0).AsCurrency(), q.field(1).AsCurrency(), q.field(2).AsCurrency(),
                                             q.field(3).AsCurrency(), q.field(4).AsCurrency(), o.prikaz);
        o.mena = q.field(5).AsString().trimmed().toUpper();
        o.forma = q.field(6).AsString().trimmed();
        o.cekajici = q.field(8).AsInteger();
        o.zamitnute = q.field(9).AsInteger();
    }
    q.Close();
    t.commit();
    return je;
}

bool JeZauctovana(db::Database& d, int64_t faktura)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("select count(*) as Pocet from H052 where (Zdroj = 'FP') and (Doklad = :Faktura)"));
    q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    q.ExecQuery();
    // A count without grouping returns exactly one row, so no end-of-data test is needed.
    const bool ano = q.field(0).AsInteger() > 0;
    q.Close();
    t.commit();
    return ano;
}

QString NazevKonstSymbolu(db::Database& d, const QString& ksym)
{
    // An empty symbol is answered without touching the database.
    if (ksym.trimmed().isEmpty()) return {};
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("select Nazev from HS02 where KSym = :KSym"));
    q.ParamByName(QStringLiteral("KSym")).setString(ksym.trimmed());
    q.ExecQuery();
    const QString nazev = q.Eof() ? QString() : q.field(0).AsString().trimmed();
    q.Close();
    t.commit();
    return nazev;
}

PodminkyDodavatele NactiPodminkyDodavatele(db::Database& d, const QString& nazev)
{
    PodminkyDodavatele p;
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    // The name is compared as given, without trimming. If several rows share it, the first one
    // returned is used; if none does, the defaults stay and nalezen is false.
    db::Query q(t, QStringLiteral("SELECT KODOZ,DEALER,DP,FORMAUHR,SPLATNOST FROM H031 WHERE NAZEV = :NAZEV"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    q.ExecQuery();
    if (!q.Eof()) {
        p.nalezen = true;
        p.dealer = q.FieldByName(QStringLiteral("DEALER")).AsString();
        p.splatnost = q.FieldByName(QStringLiteral("SPLATNOST")).AsInteger();
        p.formaUhr = q.FieldByName(QStringLiteral("FORMAUHR")).AsString();
        p.dp = q.FieldByName(QStringLiteral("DP")).AsString();
        p.kodOZ = q.FieldByName(QStringLiteral("KODOZ")).AsInteger();
    }
    q.Close();
    t.commit();
    return p;
}

int64_t PosledniFaktura(db::Database& d, int kniha)
{
    return fv::PosledniCisloKnihy(d, QStringLiteral("FP"), QStringLiteral("H021"), kniha);
}

// Each active filter adds one parenthesised piece, and the pieces are joined by "and" inside an
// outer pair of parentheses, so the text can be combined with other conditions. With no active
// filter the result is empty, and the caller must not put an "and" before it.
QString PodminkaSeznamuFP(int podleUhrady, int podleMeny, int schvaleni, const QString& stupen, int cu, int rezimSchvaleni)
{
    // Unpaid means any difference between the amount paid and the total. Overdue adds a strict
    // date test, so an invoice due today is not yet overdue.
    QStringList casti;
    if (podleUhrady == 1) casti << QStringLiteral("(KCZAPL <> (KCCELC+KRCM))");
    else if (podleUhrady == 2) casti << QStringLiteral("((KCZAPL <> (KCCELC+KRCM)) AND (DATSPLAT < CURRENT_DATE))");
    // The Czech collation lets UPPER turn "Kč" into "KČ". An empty currency counts as CZK, and the
    // foreign filter is the negation of this same text, so the two stay consistent.
    const QString czk = QStringLiteral("((UPPER(MENA collate PXW_CSY) in ('KC','KČ','CZK')) or (MENA=''))");
    if (podleMeny == 1) casti << czk;
    else if (podleMeny == 2) casti << QStringLiteral("(not ") + czk + QLatin1Char(')');
    const QString s = stupen.trimmed();
    // The user number is the login's own, never typed.
    const QString uzivatel = (s == QLatin1String("1") || s == QLatin1String("2")) && !(rezimSchvaleni == 1 && s == QLatin1String("2"))
                                 ? QStringLiteral(" and (CUS = ") + QString::number(cu) + QLatin1Char(')')
                                 : QString();
    // Selects invoices with at least one step in the given state; it does not require all steps to
    // share it.
    auto kroky = [&](int stav) {
        return QStringLiteral("(Faktura in (select distinct Faktura from H046 where (Stav = ") + QString::number(stav)
               + QLatin1Char(')') + uzivatel + QStringLiteral("))");
    };
    if (schvaleni == 1) casti << kroky(0);
    else if (schvaleni == 2)
        casti << QStringLiteral("(") + kroky(0)
                     + QStringLiteral(" and ((select count(*) from H046 where Faktura = H021.Faktura and Typ = 1 and Stav = 0) = 0))");
    else if (schvaleni == 3) casti << kroky(1);
    else if (schvaleni == 4) casti << kroky(2);
    if (casti.isEmpty()) return {};
    return QLatin1Char('(') + casti.join(QStringLiteral(" and ")) + QLatin1Char(')');
}

} // namespace fp
