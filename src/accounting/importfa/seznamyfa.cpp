// Two invoice lists of one row an invoice and no lines: the web shop's
// export (its whole amount in the basic band) and a list kept in a
// spreadsheet and saved as CSV (its bands column by column). The writer
// makes the summary line of each band.
#include <functional>
#include <set>
#include "accounting/importfa/mapovanifa_p.h"
#include "documents/pravidladph.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/dates.h"

namespace importfa {

// An amount to hellers, halves away from zero.
Currency NaHalere(Currency c)
{
    // A rate and coefficient of 1 leave the value as it is, so the conversion serves for its
    // rounding alone: 10.005 becomes 10.01 and -10.005 becomes -10.01. An amount out of range
    // gives zero.
    return doklad::CastkaVKc(c, Currency::fromInt(1), Currency::fromInt(1)).value_or(Currency());
}

// The first letter of a payment text as the form of payment, letters a to z only.
QString PrvniPismeno(const QString& t)
{
    const QString z = t.trimmed().left(1);
    // A blank text gives an empty string; a digit or a letter with a diacritic comes back
    // unchanged. "hotove" gives "H".
    if (z.isEmpty() || z.at(0).unicode() >= 128 || !z.at(0).isLetter()) return z;
    return z.toUpper();
}

// The run every list of these shares: one head a raw row.
VysledekPripravy PripravSeznam(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1, const ParametryPripravy& p,
                               MemTable& a2, MemTable& a4, bool cislujeKniha,
                               const std::function<void(BehPripravy&, const SurovyRadek&, int64_t&)>& hlava,
                               const std::function<bool(const SurovyRadek&)>& jeFaktura)
{
    BehPripravy b(tr, p, a2, a4);
    int64_t c = 0;
    // The book's series is used only by a list that passes cislujeKniha. The others take numbers
    // from the file, and their callbacks ignore c.
    if (cislujeKniha && p.cislovani == Cislovani::PodleKnihy) {
        db::Query d(tr);
        const int64_t dalsi = DalsiCislo(p.typFa == 1 ? QStringLiteral("FP") : QStringLiteral("FV"), p.kniha, false, d);
        if (dalsi <= 0) {
            b.v.zprava = QStringLiteral("Číselná řada knihy ") + QString::number(p.kniha)
                         + QStringLiteral(" nedává další číslo, faktury nelze očíslovat podle knihy !");
            return b.v;
        }
        // The callback adds 1 before it uses the counter, so it starts one below the next free
        // number.
        c = dalsi - 1;
    }
    const SurovyRadek r(a1);
    std::set<int64_t> cisla;
    try {
        int i = 0;
        for (a1.First(); !a1.Eof(); a1.Next(), ++i) {
            // A skipped row still raises i, which keeps vady1 in step with the raw rows, and it
            // takes no number from the series. An empty jeFaktura lets all rows through.
            if (jeFaktura && !jeFaktura(r)) continue;
            b.novaHlava(i < int(vady1.size()) ? vady1[size_t(i)] : QString());
            b.a2.FieldByName(QStringLiteral("KNIHA")).setAsInteger(p.kniha);
            b.text("DRUH", QStringLiteral("B"));
            b.text("PUVOD", QStringLiteral("U"));
            // Set before the callback so that a list with a deposit can replace it, as PripravDBF
            // does. TYPCEN and KRCM come after the callback and so hold for all lists alike.
            b.nastavCastku("KCZAL", Currency());
            hlava(b, r, c);
            // two heads of one number would be written over each other
            const int64_t f = b.a2.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
            // Numbers from the series differ by themselves and need no test. A zero is passed
            // over, so several heads without a number are not called duplicates. For a true
            // duplicate the second head and later ones get the defect, the first does not.
            if (p.cislovani != Cislovani::PodleKnihy && f != 0 && !cisla.insert(f).second)
                b.vada(QStringLiteral("číslo faktury je v souboru dvakrát"));
            b.text("TYPCEN", QStringLiteral("0"));
            b.nastavCastku("KRCM", Currency());
            b.kontrolaAUlozeni();
        }
    } catch (const ChybiSloupec& e) {
        // Drops the head that was being filled when the column was found missing; the message
        // names that column.
        if (a2.state() != MemTable::State::Browse) a2.Cancel();
        b.v.zprava = QStringLiteral("V souboru chybí sloupec ") + e.sloupec + QStringLiteral(" !");
        return b.v;
    }
    b.v.hotovo = true;
    b.v.vadne = VadnePolozky(a2, a4);
    b.v.zprava = QStringLiteral("Faktury jsou připraveny pro zápis !");
    return b.v;
}

// The three dates; a supply without its own date is on the issue.
QDate DatumySeznamu(BehPripravy& b, const QString& duzp, const QString& vystaveno, const QString& splatnost)
{
    // Returned to the caller and also the source of the accounting period, whatever the date of
    // supply is.
    const QDate vyst = b.datum("DATVYST", vystaveno);
    if (duzp.trimmed().isEmpty()) b.datumHodnota("DATDPH", vyst);
    else b.datum("DATDPH", duzp);
    // Unlike the supply date, the due date has no substitute here: a blank text goes on to b.datum
    // as it is. A list without a due date has to pass another one, as HlavaXML1 does.
    b.datum("DATSPLAT", splatnost);
    b.a2.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(VratObdobi(vyst));
    return vyst;
}

namespace {

// Fills one head from the shop's export. The dates come before the rates, because sazbyDleData
// goes by the date of supply.
void HlavaEshopu(BehPripravy& b, const SurovyRadek& r, int64_t& c)
{
    const QString cislo = r.text("CisloFaktury");
    const QString vs = r.text("VariabilniSymbol");
    switch (b.p.cislovani) {
    case Cislovani::VarSym:
        // The numbers are crossed here: the variable symbol serves as the invoice number and the
        // shop's number as the variable symbol.
        b.cislo("FAKTURA", vs);
        b.cislo("VARSYM", cislo);
        break;
    case Cislovani::PodleKnihy:
        // The only place in these lists that moves c, which is why PripravEshopCSV alone asks for
        // the series.
        b.a2.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(++c);
        b.cislo("VARSYM", vs);
        break;
    default:
        // Also taken for numbering by the pairing symbol, as this branch covers every choice not
        // named above.
        b.cislo("FAKTURA", cislo);
        b.cislo("VARSYM", vs);
    }
    b.text("PUVDOKLAD", cislo.trimmed().left(40));
    const QString firma = r.text("Firma").trimmed();
    const QString osoba = r.text("Jmenoaprijmeni").trimmed();
    // A buyer without a firm is entered under the person's name.
    const QString nazev = firma.isEmpty() ? osoba : firma;
    for (const char* f : {"NAZEV", "NAZEV1", "ADRNAZEV1"}) b.text(f, nazev);
    // The person is the second name when there is a firm. Without one, the person already is the
    // first name, and the second stays empty.
    for (const char* f : {"NAZEV2", "ADRNAZEV2"}) b.text(f, osoba != nazev ? osoba : QString());
    for (const char* f : {"ULICE", "ADRULICE"}) b.text(f, r.text("Ulice").trimmed());
    for (const char* f : {"MISTO", "ADRMISTO"}) b.text(f, r.text("Mesto").trimmed());
    for (const char* f : {"PSC", "ADRPSC"}) b.bezMezer(f, r.text("PSC").trimmed());
    DatumySeznamu(b, r.text("DUZP"), r.text("DatumVystaveni"), r.text("DatumSplatnosti"));
    QString forma = PrvniPismeno(r.text("FormaUhrady"));
    if (forma == QLatin1String("B")) forma = QStringLiteral("P");
    b.text("FORMAUHR", forma);
    b.vychoziBlok(false);
    b.sazbyDleData();
    // the shop's file carries no rate: its whole amount is in the basic band
    const Currency zaklad = NaHalere(b.castka("KCBD2", r.text("CenaBezDPH")));
    const Currency celkem = b.castka("FAKTCELK", r.text("CenaSDPH"));
    b.nastavCastku("KCBD2", zaklad);
    // The tax is the rest of the total, not a product of the rate, so base and tax always add up
    // to the rounded total. A base of 82.645 and a total of 100 give 82.65 and 17.35.
    b.nastavCastku("KCDPH2", NaHalere(celkem) - zaklad);
    b.nastavCastku("KCCELC", celkem);
    b.text("VYVOZ_TYP", QStringLiteral("0"));
    b.text("UCETUC", QStringLiteral("000000"));
    b.text("TEXT1", r.text("Zbozi").trimmed());
}

// Fills one head from the spreadsheet's columns. The counter is left unnamed, since the invoice
// number comes from the file.
void HlavaTabulky(BehPripravy& b, const SurovyRadek& r, int64_t&)
{
    b.cislo("FAKTURA", r.text("faktura"));
    const QString nazev = r.text("nazev").trimmed();
    for (const char* f : {"NAZEV", "NAZEV1", "ADRNAZEV1"}) b.text(f, nazev);
    b.text("DIC", r.text("odb_DIC").trimmed());
    // Turned into a number and back, so the centre is always digits; a blank or unreadable store
    // gives "0".
    b.text("STRED", QString::number(PrectiCislo(r.text("sklad").trimmed()).value_or(0)));
    DatumySeznamu(b, r.text("duzp"), r.text("vystavena"), r.text("splatno"));
    // Six characters are enough to tell the payments apart: "prevod na ucet" becomes "PREVOD" and
    // gives F, "na dobirku" becomes "NA DOB" and gives D. Anything else, a blank included, is H.
    const QString platba = r.text("platba_text").trimmed().left(6).toUpper();
    b.text("FORMAUHR", platba == QLatin1String("PREVOD")   ? QStringLiteral("F")
                       : platba == QLatin1String("NA DOB") ? QStringLiteral("D")
                                                           : QStringLiteral("H"));
    b.text("KSYM", QStringLiteral("0008"));
    b.vychoziBlok(false);
    // the bands as the columns give them; the rates are the firm's, not those naming the columns
    const std::pair<const char*, const char*> pasma[] = {{"KCBD11", "zaklad_0"}, {"KCBD1", "zaklad_5"}, {"KCBD2", "zaklad_19"},
                                                         {"KCDPH1", "dph_5"},    {"KCDPH2", "dph_19"},  {"KCCELC", "castka"}};
    for (const auto& [pole, sloupec] : pasma) b.castka(pole, r.text(sloupec));
    // Copied from the field the loop has just filled, so the total is read once and a bad value is
    // reported once.
    b.nastavCastku("FAKTCELK", b.a2.FieldByName(QStringLiteral("KCCELC")).AsCurrency());
    b.text("UCETUC", QStringLiteral("311000"));
}

// Fills one head from the DBF columns. The deposit is not handled here; PripravDBF adds it after
// this call.
void HlavaDBF(BehPripravy& b, const SurovyRadek& r, int64_t&)
{
    b.cislo("FAKTURA", r.text("Doklad"));
    // Target field and source column; one column may feed several fields, as the name does for the
    // invoice and its address.
    const std::pair<const char*, const char*> texty[] = {
        {"NAZEV", "Nazev1"},    {"NAZEV1", "Nazev1"}, {"ADRNAZEV1", "Nazev1"}, {"NAZEV2", "Nazev2"}, {"ADRNAZEV2", "Nazev2"},
        {"ULICE", "Ulice"},     {"ADRULICE", "Ulice"}, {"MISTO", "Misto"},     {"ADRMISTO", "Misto"}, {"ZEME", "Zeme"},
        {"ADRZEME", "Zeme"},    {"ICO", "ICO"},        {"DIC", "DIC"},         {"JMENO1", "Jmeno"},   {"TEL1", "Telefon"},
        {"DRUHDOD", "Vykon"},   {"TEXT1", "Text"}};
    for (const auto& [pole, sloupec] : texty) b.text(pole, r.text(sloupec).trimmed());
    for (const char* f : {"PSC", "ADRPSC"}) b.bezMezer(f, r.text("PSC"));
    b.text("KSYM", b.p.ksym);
    DatumySeznamu(b, r.text("DatumDPH"), r.text("DatumVyst"), r.text("DatumSpl"));
    QString forma = PrvniPismeno(r.text("Plat"));
    if (forma == QLatin1String("B")) forma = QStringLiteral("P");
    b.text("FORMAUHR", forma);
    b.vychoziBlok(false);
    // Read back from the row, because DatumySeznamu puts the issue date there when the supply has
    // none of its own.
    const QDate d = b.a2.FieldByName(QStringLiteral("DATDPH")).AsDate();
    // The numbers cross: VratSazbuDPH2 fills DPH1 and VratSazbuDPH1 fills DPH2. Band 1 takes its
    // base from BezDaneS and band 2 from BezDaneZ, so a change of the pairing has to touch both
    // places.
    b.nastavCastku("DPH1", Currency::fromDouble(VratSazbuDPH2(d)));
    b.nastavCastku("DPH2", Currency::fromDouble(VratSazbuDPH1(d)));
    const std::pair<const char*, const char*> pasma[] = {{"KCBD11", "BezDane0"}, {"KCBD1", "BezDaneS"}, {"KCBD2", "BezDaneZ"},
                                                         {"KCDPH1", "DPHS"},     {"KCDPH2", "DPHZ"},    {"KCCELC", "Celkem"}};
    for (const auto& [pole, sloupec] : pasma) b.castka(pole, r.text(sloupec));
    b.nastavCastku("FAKTCELK", b.a2.FieldByName(QStringLiteral("KCCELC")).AsCurrency());
    b.text("UCETUC", b.p.ucet311);
}

// Fills one head from the XML list. That list gives no total, so it is summed here from the bands
// and the rounding.
void HlavaXML1(BehPripravy& b, const SurovyRadek& r, int64_t&)
{
    b.cislo("FAKTURA", r.text("numberRequested"));
    for (const char* f : {"NAZEV", "NAZEV1", "ADRNAZEV1"}) b.text(f, r.text("name").trimmed());
    for (const char* f : {"ULICE", "ADRULICE"}) b.text(f, r.text("street").trimmed());
    for (const char* f : {"MISTO", "ADRMISTO"}) b.text(f, r.text("city").trimmed());
    for (const char* f : {"PSC", "ADRPSC"}) b.bezMezer(f, r.text("zip"));
    const QString vs = r.text("symVar").trimmed();
    b.cislo("VARSYM", vs);
    // The same symbol also serves as the order number.
    b.text("CISLOOBJ", vs);
    // the list carries no due date: it is the issue's
    const QString vystaveno = r.text("date");
    DatumySeznamu(b, r.text("dateTax"), vystaveno, vystaveno);
    b.text("KSYM", QStringLiteral("0008"));
    b.text("FORMAUHR", QStringLiteral("P"));
    b.vychoziBlok(false);
    Currency celkem;
    const std::pair<const char*, const char*> pasma[] = {{"KCND", "priceNone"}, {"KCBD1", "priceLow"}, {"KCBD2", "priceHigh"},
                                                         {"KCDPH1", "priceLowVAT"}, {"KCDPH2", "priceHighVAT"}};
    // Each amount is stored in its band and added to the total in one step, so the two can't drift
    // apart.
    for (const auto& [pole, sloupec] : pasma) celkem += b.castka(pole, r.nebo(sloupec));
    // A blank rounding counts as zero. An unreadable one is reported and left out of the sum.
    const std::optional<Currency> z = PrectiCastku(r.text("priceRound").trimmed().isEmpty() ? QStringLiteral("0") : r.text("priceRound"));
    if (!z) b.vada(QStringLiteral("částku priceRound „%1“ nelze přečíst").arg(r.text("priceRound").left(40)));
    // The rounding enters the total alone, not a band: bands of 1000, 210, 100 and 12 with a
    // rounding of -0.50 give 1321.50, while the bands add up to 1322.
    celkem += z.value_or(Currency());
    for (const char* f : {"KCCELC", "FAKTCELK"}) b.nastavCastku(f, celkem);
    b.text("UCETUC", b.p.ucet311);
}

} // namespace

VysledekPripravy PripravXMLFaktury1(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                    const ParametryPripravy& p, MemTable& a2, MemTable& a4)
{
    // The false means the file's own numbers are used, whatever numbering the parameters ask for.
    return PripravSeznam(tr, a1, vady1, p, a2, a4, false, HlavaXML1);
}

// Wraps HlavaDBF to add the deposit. This has to happen inside the callback, while the head is
// still open: PripravSeznam checks and stores the row right after it.
VysledekPripravy PripravDBF(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1, const ParametryPripravy& p,
                            MemTable& a2, MemTable& a4)
{
    // the deposit stands both outside VAT and as the deposit paid
    VysledekPripravy v = PripravSeznam(tr, a1, vady1, p, a2, a4, false, [](BehPripravy& b, const SurovyRadek& r, int64_t& c) {
        HlavaDBF(b, r, c);
        const Currency z = b.castka("KCND", r.text("Zaloha"));
        // Replaces the zero that PripravSeznam put there before the callback.
        b.a2.FieldByName(QStringLiteral("KCZAL")).setAsCurrency(z);
    });
    return v;
}

VysledekPripravy PripravEshopCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                 const ParametryPripravy& p, MemTable& a2, MemTable& a4)
{
    // The true lets the run take the next number of the book's series, which HlavaEshopu counts on
    // from.
    return PripravSeznam(tr, a1, vady1, p, a2, a4, true, HlavaEshopu);
}

VysledekPripravy PripravTabulkaCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                   const ParametryPripravy& p, MemTable& a2, MemTable& a4)
{
    // No series here either: HlavaTabulky reads the number from the "faktura" column, and two
    // equal ones are reported by the run, except under numbering by the book.
    return PripravSeznam(tr, a1, vady1, p, a2, a4, false, HlavaTabulky);
}

} // namespace importfa
