// The invoice list that Pohoda exports as CSV: one invoice a row, its totals
// by VAT band, no lines (the writer makes one line a band). Its amounts are
// in CZK; a foreign-currency invoice's bands are brought into its currency
// by the file's rate.
#include "accounting/importfa/mapovanifa_p.h"
#include "documents/pravidladph.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/dates.h"

namespace importfa {

namespace {

// A whole number greater than 0 that a text reads as, else 0.
int64_t KladneCislo(const QString& t)
{
    // The whole text has to be the number: " 42 " gives 42, while "42 a", "-5", an empty text and
    // a value too big for 64 bits give 0. Partner relies on this to tell a number from a name.
    bool ok = false;
    const qlonglong n = t.trimmed().toLongLong(&ok);
    return ok && n > 0 ? int64_t(n) : 0;
}

// The pairing symbol as a variable symbol: the characters before its number
// dropped ("PS-00123" gives 123, a symbol of letters 0).
int64_t CisloZParSym(QString s)
{
    // Characters go from the front until the rest reads as a whole, so the result is the number at
    // the end: "2024/15" gives 15 and "123A" gives 0. In "PS-00123" the rest "-00123" reads as a
    // negative number and is passed over, then "00123" gives 123.
    while (!s.isEmpty()) {
        bool ok = false;
        const qlonglong n = s.toLongLong(&ok);
        if (ok && n > 0 && s.at(0).isDigit()) return int64_t(n);
        s.remove(0, 1);
    }
    return 0;
}

// Sets the invoice number, variable symbol and original document by the chosen numbering. The
// counter c holds the last number given and is moved on for the caller.
void CislaFaktury(BehPripravy& b, const SurovyRadek& r, int64_t& c)
{
    const QString cislo = r.text("Cislo");
    const QString vs = r.nebo("VarSym", cislo);
    switch (b.p.cislovani) {
    case Cislovani::VarSym:
        // The two numbers change places here: the variable symbol becomes the invoice number and
        // the file's own number is kept as the variable symbol.
        b.cislo("FAKTURA", vs);
        b.cislo("VARSYM", cislo);
        b.text("PUVDOKLAD", cislo);
        break;
    case Cislovani::PodleKnihy:
        // Raised before use: if the series gives 501 next, c comes in as 500 and the first invoice
        // gets 501.
        ++c;
        b.a2.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(c);
        b.cislo("VARSYM", vs);
        b.text("PUVDOKLAD", b.p.typFa == 1 ? r.text("Doklad") : cislo);
        break;
    case Cislovani::ParSym:
        b.cislo("FAKTURA", r.text("ParSym"));
        b.cislo("VARSYM", vs);
        b.text("PUVDOKLAD", cislo);
        break;
    case Cislovani::CisloFaktury:
        b.cislo("FAKTURA", cislo);
        b.cislo("VARSYM", vs);
        break;
    }
    // Has to follow the switch, as it replaces the variable symbol set there. Partner runs later
    // and may replace it again with the order number, which thus has the last word.
    if (b.p.parSymJakoVS && r.ma("ParSym")) b.a2.FieldByName(QStringLiteral("VARSYM")).setAsInteger(CisloZParSym(r.text("ParSym")));
}

void Partner(BehPripravy& b, const SurovyRadek& r)
{
    // The firm is looked for in the invoice address, then in the delivery address, then in the
    // link to the delivery address.
    QString n1 = r.nebo("Firma", r.nebo("Firma(dod)"));
    if (n1.isEmpty()) n1 = r.nebo("Vazbadodadresy");
    QString n2 = r.text("Jmeno");
    if (n2.isEmpty()) n2 = r.nebo("Jmeno(dod)");
    // a number where the name should be is no name
    if (n1.isEmpty() || KladneCislo(n1) > 0) {
        // The person moves up to the first name and the second is emptied, so the same name is not
        // written twice.
        n1 = n2;
        n2.clear();
    }
    if (n2 == n1) n2.clear();
    for (const char* f : {"NAZEV", "NAZEV1", "ADRNAZEV1"}) b.text(f, n1);
    for (const char* f : {"NAZEV2", "ADRNAZEV2"}) b.text(f, n2);
    b.text("ULICE", r.text("Ulice"));
    b.text("ADRULICE", r.text("Ulice"));
    b.text("MISTO", r.text("Obec"));
    b.text("ADRMISTO", r.text("Obec"));
    b.bezMezer("PSC", r.text("PSC"));
    b.bezMezer("ADRPSC", r.text("PSC"));
    b.text("ZEME", r.text("Zeme"));
    b.text("ICO", r.text("IC"));
    b.text("DIC", r.text("DIC"));
    QString d1 = r.nebo("Firma(dod)"), d2 = r.nebo("Jmeno(dod)");
    // A delivery to a person without a firm has its name on the first line, not under an empty
    // one.
    if (d1.isEmpty()) std::swap(d1, d2);
    b.text("DODNAZEV1", d1);
    b.text("DODNAZEV2", d2);
    b.text("DODULICE", r.nebo("Ulice(dod)"));
    b.text("DODMISTO", r.nebo("Obec(dod)"));
    b.bezMezer("DODPSC", r.nebo("PSC(dod)"));
    for (const char* f : {"DODLIST", "ADRZEME", "DODZEME", "ZPUSDOPR", "TEL1", "ANAL", "ZNAK", "STAV", "UPOMINKA"}) b.text(f, QString());
    b.text("JMENO1", r.text("Jmeno"));
    const std::optional<int64_t> ku = PrectiCislo(r.nebo("RefUcet", QStringLiteral("1")));
    // Accepts 1 to 29999. A text that can't be read, 0 or 30000 falls back to account 1, without a
    // defect.
    b.a2.FieldByName(QStringLiteral("KU1")).setAsInteger(ku && *ku > 0 && *ku < 30000 ? *ku : 1);
    b.text("KSYM", r.nebo("Konstsym"));
    b.text("DRUHDOD", r.text("Typ"));
    b.text("CISLOOBJ", r.nebo("ObjC"));
    if (b.p.objednavkaJakoVS) {
        const int64_t obj = KladneCislo(r.text("ObjC"));
        // An order number that is not wholly numeric, such as "OBJ-15", reads as 0 and leaves the
        // variable symbol as CislaFaktury set it.
        if (obj > 0) b.a2.FieldByName(QStringLiteral("VARSYM")).setAsInteger(obj);
    }
}

// The amounts of one invoice: z outside VAT, then the bases and taxes by band, where 1 is the
// reduced, 2 the basic and 3 the second reduced rate. PasmaPohoda fills it by position, so the
// order of the fields matters.
struct Pasma {
    Currency z, b1, b2, b3, d1, d2, d3;
};

// The bands of either layout of the columns, each in the invoice's currency.
Pasma PasmaPohoda(BehPripravy& b, const SurovyRadek& r, Currency k)
{
    // Reads one column and converts it. A missing column or a blank value is zero without a
    // defect; an unreadable one is zero with a defect, so one pass reports all bad columns of the
    // invoice.
    const auto c = [&](const char* j) {
        if (!r.ma(j)) return Currency();
        const QString t = r.text(j);
        std::optional<Currency> v = t.trimmed().isEmpty() ? std::optional<Currency>(Currency()) : PrectiCastku(t);
        if (!v) b.vada(QStringLiteral("částku %1 „%2“ nelze přečíst").arg(QLatin1String(j), t.left(40)));
        // the file's CZK over the rate: the amount in the invoice's currency, rounded once
        const std::optional<Currency> m = doklad::CastkaVKc(v.value_or(Currency()), Currency::fromInt(1), k);
        if (!m) b.vada(QStringLiteral("částka %1 je mimo rozsah faktury").arg(QLatin1String(j)));
        return m.value_or(Currency());
    };
    Pasma p;
    // The older layout has no second reduced rate, so b3 and d3 are zero. Should a file have the
    // columns of both layouts, the second assignment wins; with neither, all bands stay zero.
    if (r.ma("Kc1")) p = {c("Kc0"), c("Kc1"), c("Kc2"), {}, c("DPH1"), c("DPH2"), {}};
    if (r.ma("KcZakladni"))
        p = {c("Kc0"), c("KcSnizena"), c("KcZakladni"), c("Kc2snizena"), c("DPHsnizena"), c("DPHzakladni"), c("DPH2snizena")};
    return p;
}

// Writes the rate, the bands, the totals and the advance. DATVYST must already be set, as the
// payment date may be copied from it.
void Castky(BehPripravy& b, const SurovyRadek& r)
{
    Currency k = r.ma("CMKurz") ? b.castka("KURZ", r.text("CMKurz")) : Currency::fromInt(1);
    // The bands are divided by the rate, so zero or a negative rate is replaced by 1 and the
    // corrected value is written over the one just read.
    if (k.isZero() || k < Currency()) k = Currency::fromInt(1);
    b.nastavCastku("KURZ", k);
    b.nastavCastku("KOEFKURZU", Currency::fromInt(1));
    const Pasma p = PasmaPohoda(b, r, k);
    const std::pair<const char*, Currency> pasma[] = {{"KCBD1", p.b1}, {"KCBD2", p.b2}, {"KCBD3", p.b3},
                                                      {"KCDPH1", p.d1}, {"KCDPH2", p.d2}, {"KCDPH3", p.d3}};
    for (const auto& [f, v] : pasma) b.nastavCastku(f, v);
    // the part outside VAT: an invoice without any VAT of a payer is a supply abroad or exempt
    b.nastavCastku("KCND", Currency());
    // A payer's invoice with 1000 outside VAT and no tax in the bands tested puts the 1000 in
    // KCBD0 when typFa is 1, otherwise in KCBD11, and KCND stays zero. If there is tax, or the
    // firm is no payer, the 1000 goes to KCND.
    if (!b.p.platceDPH || !p.d1.isZero() || !p.d2.isZero() || p.z.isZero()) b.nastavCastku("KCND", p.z);
    else b.nastavCastku(b.p.typFa == 1 ? "KCBD0" : "KCBD11", p.z);
    // The rate alone decides, not the currency code: at a rate of 1 the domestic columns are used.
    const bool cizi = k != Currency::fromInt(1);
    const Currency celkem = b.castka("KCCELC", r.text("Celkem"));
    Currency fakt = cizi ? b.castka("FAKTCELK", r.text("CMCelkem")) : celkem;
    Currency a;
    if (cizi && r.ma("CMZaloha")) a = b.castka("KCZAL", r.text("CMZaloha"));
    else if (!cizi && r.ma("Zaloha")) a = b.castka("KCZAL", r.text("Zaloha"));
    Currency kcCelc = celkem;
    // The advance is added with its sign, so one that lowers the invoice is negative in the file.
    // A total of 1210 with an advance of -1210 leaves 0, and the invoice counts as paid on its
    // issue date.
    if (!a.isZero()) {
        b.nastavCastku("KCND", b.a2.FieldByName(QStringLiteral("KCND")).AsCurrency() + a);
        fakt += a;
        if (fakt.isZero()) b.datumHodnota("DATZAPL", b.a2.FieldByName(QStringLiteral("DATVYST")).AsDate());
        // With 100 in foreign currency, an advance of -40 and a rate of 25, the invoice is 60 and
        // its total in CZK 1500. Without an advance the file's own total is kept and nothing is
        // recomputed.
        kcCelc = cizi ? doklad::CastkaVKc(fakt, k, Currency::fromInt(1)).value_or(Currency()) : celkem + a;
    }
    // The final values replace those that b.castka wrote while reading the columns above.
    b.nastavCastku("FAKTCELK", fakt);
    b.nastavCastku("KCCELC", kcCelc);
    b.nastavCastku("KCZAL", a);
    for (const char* f : {"KCBD10", "KCBD12", "KCBD13", "KCBD14", "KRCM"}) b.nastavCastku(f, Currency());
}

// Fills one head. The order matters: Partner may replace the variable symbol from CislaFaktury,
// and Castky needs the issue date.
void HlavaPohoda(BehPripravy& b, const SurovyRadek& r, int64_t& c)
{
    MemTable& a2 = b.a2;
    a2.FieldByName(QStringLiteral("KNIHA")).setAsInteger(b.p.kniha);
    CislaFaktury(b, r, c);
    b.text("DRUH", QStringLiteral("B"));
    b.text("PUVOD", QStringLiteral("U"));
    if (r.ma("Doklad")) b.cislo("DOKLAD", r.text("Doklad"));
    Partner(b, r);
    b.text("STRED", r.text("Stredisko"));
    b.cislo("ZAKAZKA", r.text("Zakazka"));
    QString reg = r.ma("Registrace") ? r.text("Registrace") : r.nebo("RegistraceDIC");
    // The country is the first two characters of the registration, so "sk123" gives SK; a blank
    // registration counts as CZ.
    const QString zeme = reg.trimmed().isEmpty() ? QStringLiteral("CZ") : reg.trimmed().left(2).toUpper();
    const QDate vyst = b.datum("DATVYST", r.text("Datum"));
    const QString zdp = r.nebo("Zdplneni");
    const QDate dph = zdp.trimmed().isEmpty() ? vyst : b.datum("DATDPH", zdp);
    // Written in either case, so an invoice without a supply date gets its issue date.
    b.datumHodnota("DATDPH", dph);
    const QString spl = r.nebo("Splatno");
    if (spl.trimmed().isEmpty()) b.datumHodnota("DATSPLAT", vyst);
    else b.datum("DATSPLAT", spl);
    QString forma = r.text("Forma").left(1);
    // Plain ASCII letters are made upper-case; a letter with a diacritic is kept as the file has
    // it.
    if (!forma.isEmpty() && forma.at(0).unicode() < 128) forma = forma.toUpper();
    b.text("FORMAUHR", forma);
    const QString mena = r.nebo("CiziMena").trimmed().toUpper();
    b.text("MENA", mena.isEmpty() ? QStringLiteral("CZK") : mena);
    // the defaults first: an invoice settled by its advance is then paid on its issue
    b.vychoziBlok(false);
    Castky(b, r);
    // the rates of the supply's own date; a Slovak registration has the Slovak ones
    b.sazbyDleData();
    a2.FieldByName(QStringLiteral("VYVOZ_TYP")).setAsString(zeme == QLatin1String("SK") ? QStringLiteral("71") : QStringLiteral("0"));
    if (zeme == QLatin1String("SK")) {
        // These follow sazbyDleData so that the fixed 20 and 10 stand in place of the rates found
        // by date.
        b.nastavCastku("DPH2", Currency::fromInt(20));
        b.nastavCastku("DPH1", Currency::fromInt(10));
    }
    const QDate nejdrive(1990, 1, 1);
    if (dph < nejdrive) b.datumHodnota("DATDPH", nejdrive);
    // Read back after the lower limit of 1990 was applied, so both VAT periods agree with the
    // stored date. The accounting period goes by the issue date instead.
    const QDate d = a2.FieldByName(QStringLiteral("DATDPH")).AsDate();
    a2.FieldByName(QStringLiteral("OBDOBIDPH")).setAsInteger(VratObdobiDPH(d));
    a2.FieldByName(QStringLiteral("OBDOBIKH")).setAsInteger(VratObdobiKH(d));
    a2.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(VratObdobi(vyst));
    b.text("UCETUC", QStringLiteral("000000"));
    b.text("TEXT1", r.text("Text"));
    b.text("TYPCEN", QStringLiteral("0"));
}

} // namespace

// Prepares one head for each raw row and adds no lines to a4. A failed number series or a missing
// column ends the run with a message and without hotovo.
VysledekPripravy PripravPohodaCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                  const ParametryPripravy& p, MemTable& a2, MemTable& a4)
{
    BehPripravy b(tr, p, a2, a4);
    int64_t c = 0;
    // The series is asked once, before the first row; CislaFaktury then counts on from it in
    // memory.
    if (p.cislovani == Cislovani::PodleKnihy && (p.typFa == 1 || p.typFa == 2)) {
        db::Query q(tr);
        const int64_t dalsi = DalsiCislo(p.typFa == 1 ? QStringLiteral("FP") : QStringLiteral("FV"), p.kniha, false, q);
        // a series past its end gives no number to count on from
        if (dalsi <= 0) {
            b.v.zprava = QStringLiteral("Číselná řada knihy ") + QString::number(p.kniha)
                         + QStringLiteral(" nedává další číslo, faktury nelze očíslovat podle knihy !");
            return b.v;
        }
        // One less than the next number, since CislaFaktury adds 1 before it uses the counter.
        c = dalsi - 1;
    }
    const SurovyRadek r(a1);
    try {
        int i = 0;
        for (a1.First(); !a1.Eof(); a1.Next(), ++i) {
            // vady1 goes by the position of the raw row; rows past its end start without defects.
            b.novaHlava(i < int(vady1.size()) ? vady1[size_t(i)] : QString());
            HlavaPohoda(b, r, c);
            b.kontrolaAUlozeni();
        }
    } catch (const ChybiSloupec& e) {
        // A column found missing halfway through a head leaves a row begun, which must not stay in
        // a2.
        if (a2.state() != MemTable::State::Browse) a2.Cancel();
        b.v.zprava = QStringLiteral("V souboru chybí sloupec ") + e.sloupec + QStringLiteral(" !");
        return b.v;
    }
    b.v.hotovo = true;
    b.v.vadne = VadnePolozky(a2, a4);
    b.v.zprava = QStringLiteral("Faktury jsou připraveny pro zápis !");
    return b.v;
}

} // namespace importfa
