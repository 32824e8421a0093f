// MRP's data export of issued invoices: no header line (the columns are
// "A001" on), one row an invoice line with its head repeated on every row.
// A change of the invoice number starts a new head; the whole head amount is
// in the basic band, brought into the invoice's currency by the file's rate.
#include <QSet>
#include "accounting/importfa/mapovanifa_p.h"
#include "documents/pravidladph.h"
#include "platform/memtable/memtable.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"

namespace importfa {

namespace {

// Reads an amount of a line. Lines have no BehPripravy setter to mark them, so the reason goes
// into the caller's list. An empty text is zero without a mark; an unreadable one, or one beyond
// the limit on either side, is marked and becomes zero. Exactly the limit still passes.
Currency CastkaMRP(QStringList& vady, const char* pole, const QString& t)
{
    if (t.trimmed().isEmpty()) return Currency();
    const std::optional<Currency> c = PrectiCastku(t);
    if (!c || *c > Currency::fromInt(MezCastkyImportu) || *c < Currency::fromInt(-MezCastkyImportu)) {
        vady << QStringLiteral("částku %1 „%2“ nelze přečíst").arg(QLatin1String(pole), t.left(40));
        return Currency();
    }
    return *c;
}

// Fills the head that novaHlava has opened, from the first raw row of the invoice; the caller
// stores it afterwards. A column the file lacks throws ChybiSloupec from here, with the head still
// unposted.
void HlavaMRP(BehPripravy& b, const SurovyRadek& r, int64_t faktura)
{
    MemTable& a2 = b.a2;
    a2.FieldByName(QStringLiteral("KNIHA")).setAsInteger(b.p.kniha);
    a2.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(faktura);
    b.text("DRUH", QStringLiteral("B"));
    b.text("PUVOD", QStringLiteral("U"));
    for (const char* f : {"NAZEV", "NAZEV1", "ADRNAZEV1"}) b.text(f, r.text("A012").trimmed());
    for (const char* f : {"MISTO", "ADRMISTO"}) b.text(f, r.text("A021").trimmed());
    b.text("ICO", r.text("A013").trimmed());
    b.text("ADRULICE", r.text("A035").trimmed());
    b.bezMezer("ADRPSC", r.text("A036").trimmed());
    b.text("TEL1", r.text("A044").trimmed());
    b.text("JMENO1", r.text("A047").trimmed());
    b.text("KSYM", r.text("A014").trimmed());
    const QDate vyst = b.datum("DATVYST", r.text("A009"));
    b.datum("DATSPLAT", r.text("A010"));
    b.datum("DATDPH", r.text("A011"));
    b.text("FORMAUHR", QStringLiteral("F"));
    b.vychoziBlok(false);
    // Read back only after vychoziBlok has run. A value such as 202305 stays, while 0 gives way to
    // TU001.Obdobi.
    const int obdobi = a2.FieldByName(QStringLiteral("OBDOBIDPH")).AsInteger();
    // a firm that is no VAT payer has no VAT period: the books' current one stands
    if (obdobi <= 200000 || obdobi >= 210000) a2.FieldByName(QStringLiteral("OBDOBIDPH")).setAsInteger(TU001.Obdobi);
    const QString mena = r.text("A017");
    b.text("MENA", mena.trimmed().isEmpty() ? QStringLiteral("CZK") : mena);
    // An empty or zero rate counts as 1, so the division below never meets a zero divisor and a
    // CZK invoice keeps its amounts.
    Currency k = r.text("A015").trimmed().isEmpty() ? Currency() : b.castka("KURZ", r.text("A015"));
    if (k.isZero()) k = Currency::fromInt(1);
    b.nastavCastku("KURZ", k);
    // Both are read as the file has them, and overwritten only when the rate is not 1: a base of
    // 2500 at a rate of 25 becomes 100.
    const Currency zaklad = b.castka("KCBD2", r.text("A004"));
    const Currency dan = b.castka("KCDPH2", r.text("A005"));
    if (k != Currency::fromInt(1)) {
        // the file's CZK over its rate: the bands in the invoice's currency, each rounded once
        b.nastavCastku("KCBD2", doklad::CastkaVKc(zaklad, Currency::fromInt(1), k).value_or(Currency()));
        b.nastavCastku("KCDPH2", doklad::CastkaVKc(dan, Currency::fromInt(1), k).value_or(Currency()));
    }
    const Currency kc = b.castka("KCCELC", r.text("A006"));
    // The total comes from A024; when that is zero, the A006 amount stands in for it.
    const Currency celkem = b.castka("FAKTCELK", r.text("A024"));
    if (celkem.isZero()) b.nastavCastku("FAKTCELK", kc);
    a2.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(VratObdobi(vyst));
    b.text("UCETUC", QStringLiteral("311000"));
    b.text("TYPCEN", QStringLiteral("0"));
    for (const char* f : {"KCZAL", "KRCM"}) b.nastavCastku(f, Currency());
}

// Appends and posts one line from the current raw row. Its reasons are gathered in a list of its
// own and stored in VADA, apart from those of the head.
void RadekMRP(MemTable& a4, const SurovyRadek& r, int64_t faktura, int radek, const ParametryPripravy& p)
{
    QStringList vady;
    a4.Append();
    a4.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(faktura);
    a4.FieldByName(QStringLiteral("RADEK")).setAsInteger(radek);
    a4.FieldByName(QStringLiteral("DRUH")).setAsString(QStringLiteral("0"));
    const QString popis = r.text("A051").trimmed();
    const MemField fp = a4.FieldByName(QStringLiteral("POPIS"));
    // A column size of 0 means no limit. A longer text is marked and also cut, so the stored value
    // fits.
    if (fp.def().size > 0 && popis.size() > fp.def().size) vady << QStringLiteral("text POPIS je delší než %1 znaků").arg(fp.def().size);
    fp.setAsString(popis.left(fp.def().size > 0 ? fp.def().size : popis.size()));
    a4.FieldByName(QStringLiteral("MJ")).setAsString(QStringLiteral("Kč"));
    const Currency sazba = CastkaMRP(vady, "SAZBADPH", r.text("A055"));
    const Currency mnoz = CastkaMRP(vady, "MNOZ", r.text("A053"));
    const Currency cena = CastkaMRP(vady, "PCENA", r.text("A054"));
    // The rate is compared with the firm's rates from the parameters: with a dph2 of 21, a line at
    // 21 gets "210". A rate equal to neither dph1 nor dph2 gets "009".
    a4.FieldByName(QStringLiteral("TYPDPH")).setAsString(sazba == p.dph1   ? QStringLiteral("215")
                                                         : sazba == p.dph2 ? QStringLiteral("210")
                                                                           : QStringLiteral("009"));
    a4.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(sazba);
    a4.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(mnoz);
    for (const char* f : {"PCENA", "PCENAP"}) a4.FieldByName(QLatin1String(f)).setAsCurrency(cena);
    const std::optional<Currency> sDani = doklad::CenaSDani(cena, sazba);
    // the line's value rounded to hellers once
    const std::optional<Currency> h = doklad::HodnotaMnozstvi(mnoz, cena);
    // Converting at 1 to 1 keeps the value and only rounds it: 0.333 × 10.10 = 3.3633 becomes
    // 3.36. A product that could not be formed stays empty, so the next check marks it.
    const std::optional<Currency> kcbd = h ? doklad::CastkaVKc(*h, Currency::fromInt(1), Currency::fromInt(1)) : std::nullopt;
    if (!sDani || !kcbd) vady << QStringLiteral("částka řádku je mimo rozsah faktury");
    for (const char* f : {"PCENAD", "PCENAPD"}) a4.FieldByName(QLatin1String(f)).setAsCurrency(sDani.value_or(Currency()));
    a4.FieldByName(QStringLiteral("KCBD")).setAsCurrency(kcbd.value_or(Currency()));
    a4.FieldByName(QStringLiteral("UCET")).setAsString(QStringLiteral("000000"));
    a4.FieldByName(QStringLiteral("TISKPARAM")).setAsString(QStringLiteral("0000000000"));
    a4.FieldByName(QStringLiteral("VADA")).setAsString(vady.join(QStringLiteral("; ")).left(500));
    a4.Post();
}

} // namespace

// Walks the raw rows once, in file order, and starts a head whenever the number differs from the
// previous row's. Every row, the first of an invoice included, also gives a line.
VysledekPripravy PripravMRPData(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                const ParametryPripravy& p, MemTable& a2, MemTable& a4)
{
    BehPripravy b(tr, p, a2, a4);
    // Bound to the table, not to one row, so the same object serves every step of the loop.
    const SurovyRadek r(a1);
    int64_t predchozi = -1;
    int radek = 0;
    QSet<int64_t> hotove;
    try {
        int i = 0;
        for (a1.First(); !a1.Eof(); a1.Next(), ++i) {
            const QString text = r.text("A001");
            const std::optional<int64_t> n = PrectiCislo(text);
            // An unreadable number becomes 0, so adjacent rows of that kind share one marked head.
            const int64_t faktura = n.value_or(0);
            // The test for the first row matters when the file opens with -1, which would equal
            // the starting value and leave the lines without a head.
            if (faktura != predchozi || i == 0) {
                predchozi = faktura;
                radek = 0;
                // The reader's marks are indexed by raw row; the list may be shorter than the
                // table or empty.
                b.novaHlava(i < int(vady1.size()) ? vady1[size_t(i)] : QString());
                if (!n || faktura <= 0) b.vada(QStringLiteral("číslo FAKTURA „%1“ nelze přečíst").arg(text.left(40)));
                // an invoice whose rows come apart in the file would be written twice
                if (hotove.contains(faktura))
                    b.vada(QStringLiteral("řádky faktury nejsou v souboru pohromadě"));
                // Added only after the check, or every invoice would find itself. Rows numbered
                // 12, 12, 13, 12 give three heads, the last one marked.
                hotove.insert(faktura);
                HlavaMRP(b, r, faktura);
                b.kontrolaAUlozeni();
            }
            RadekMRP(a4, r, faktura, ++radek, p);
        }
    } catch (const ChybiSloupec& e) {
        // The exception can come between Append and Post, so the half-filled record is dropped.
        // Records already posted stay in the tables, and hotovo stays false.
        if (a2.state() != MemTable::State::Browse) a2.Cancel();
        if (a4.state() != MemTable::State::Browse) a4.Cancel();
        b.v.zprava = QStringLiteral("V souboru chybí sloupec ") + e.sloupec + QStringLiteral(" !");
        return b.v;
    }
    // Means that every row was mapped, not that every invoice can be written: marked ones are
    // listed in vadne.
    b.v.hotovo = true;
    b.v.vadne = VadnePolozky(a2, a4);
    b.v.zprava = QStringLiteral("Faktury jsou připraveny pro zápis !");
    return b.v;
}

} // namespace importfa
