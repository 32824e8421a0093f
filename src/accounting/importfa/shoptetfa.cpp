// The Shoptet shop's invoice export: one row an item with the invoice's head
// repeated on each; consecutive rows of one invoice code are one invoice
// whose bands are the sums of its lines. The shipping item names the
// shipping, the payment item the form of payment; a card payment may be
// deducted as a paid advance so that the invoice arrives paid.
#include <QSet>
#include "accounting/importfa/mapovanifa_p.h"
#include "documents/pravidladph.h"
#include "platform/memtable/memtable.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"

namespace importfa {

namespace {

// What one run asks the database and holds of the open invoice.
struct BehShoptetu {
    // The three queries are built once and live as long as the run: ku1 is executed once at its
    // start, kurz for each head in a foreign currency, doklad at the close of each invoice. The
    // transaction must therefore outlive this struct.
    BehShoptetu(db::Transaction& tr)
        : ku1(tr, QStringLiteral("select Kod from HC07 where FormaUhr = :FormaUhr")),
          kurz(tr, QStringLiteral("select Kurz from HS04 where Kod = :Kod and Datum = :Datum")),
          doklad(tr, QStringLiteral("select Doklad from H023 where (Faktura = :Faktura)"))
    {
    }
    db::Query ku1, kurz, doklad;
    // Stays 1 when HC07 has no row for the payment form of the run.
    int kodKU1 = 1;
    QString q;        // the invoice's payment code
    int radek = 0;
    // Bases and taxes summed line by line, indexed by the result of PasmoShoptetu. The tax at
    // index 0 stays zero, for RadekShoptetu adds tax only to bands 1 to 3.
    Currency pasma[4], dph[4];   // 0 outside VAT, 1 reduced, 2 basic, 3 second reduced
};

// The outer trim removes the joining space when one part is empty: "Lipová" with no number gives
// "Lipová", not "Lipová ".
QString Adresa(const QString& ulice, const QString& cislo)
{
    return (ulice.trimmed() + QLatin1Char(' ') + cislo.trimmed()).trimmed();
}

// Fills the head that novaHlava has just opened, from the first row of the invoice, and resets the
// running state in `s` at its end. It leaves the head open: the lines still change it, and
// ZavriShoptet completes it.
void HlavaShoptetu(BehPripravy& b, const SurovyRadek& r, BehShoptetu& s)
{
    MemTable& a2 = b.a2;
    a2.FieldByName(QStringLiteral("KNIHA")).setAsInteger(b.p.kniha);
    b.cislo("FAKTURA", r.text("invoiceCode"));
    b.text("DRUH", QStringLiteral("B"));
    b.text("PUVOD", QStringLiteral("U"));
    // A company takes the first name line and the person the second. Without a company the person
    // moves up to the first and the second is blank, so the first name line is empty only when the
    // row names nobody.
    const QString firma = r.text("billCompany").trimmed(), osoba = r.text("billFullName").trimmed();
    for (const char* f : {"NAZEV", "NAZEV1", "ADRNAZEV1"}) b.text(f, firma.isEmpty() ? osoba : firma);
    for (const char* f : {"NAZEV2", "ADRNAZEV2"}) b.text(f, firma.isEmpty() ? QString() : osoba);
    for (const char* f : {"ULICE", "ADRULICE"}) b.text(f, Adresa(r.text("billStreet"), r.text("billHouseNumber")));
    for (const char* f : {"MISTO", "ADRMISTO"}) b.text(f, r.text("billCity").trimmed());
    for (const char* f : {"PSC", "ADRPSC"}) b.text(f, r.text("billZIP").trimmed());
    b.text("ICO", r.text("companyId").trimmed());
    b.text("DIC", r.text("vatId").trimmed());
    const QString dfirma = r.text("deliveryCompany").trimmed(), dosoba = r.text("deliveryFullName").trimmed();
    b.text("DODNAZEV1", dfirma.isEmpty() ? dosoba : dfirma);
    b.text("DODNAZEV2", dfirma.isEmpty() ? QString() : dosoba);
    b.text("DODULICE", Adresa(r.text("deliveryStreet"), r.text("deliveryHouseNumber")));
    b.text("DODMISTO", r.text("deliveryCity").trimmed());
    b.text("DODPSC", r.text("deliveryZIP").trimmed());
    b.text("TEL1", r.text("customerPhone").trimmed());
    b.text("EMAIL", r.text("customerEmail").trimmed());
    a2.FieldByName(QStringLiteral("KU1")).setAsInteger(s.kodKU1);
    b.cislo("VARSYM", r.text("varSymbol"));
    b.text("KSYM", r.text("constSymbol").trimmed());
    b.text("SPECSYM", r.text("specSymbol").trimmed());
    b.text("CISLOOBJ", r.text("orderCode").trimmed());
    // The date returned here is also the day the exchange rate is looked up for below.
    const QDate vyst = DatumySeznamu(b, r.text("taxDate"), r.text("date"), r.text("dueDate"));
    // A provisional value: the payment item overwrites it in RadekShoptetu. An invoice without
    // such an item keeps "F".
    b.text("FORMAUHR", QStringLiteral("F"));
    b.vychoziBlok(false);
    // the dealer code the installation's advance payments are told apart by
    if (b.p.placenoPredem) a2.FieldByName(QStringLiteral("KODOZ")).setAsInteger(99);
    // The period is read as year and month in one number, and 200001 to 209999 passes: 202405
    // would stay, while 0 is replaced by the current period.
    const int obdobi = a2.FieldByName(QStringLiteral("OBDOBIDPH")).AsInteger();
    // a firm that is no VAT payer has no VAT period: the books' current one stands
    if (obdobi <= 200000 || obdobi >= 210000) a2.FieldByName(QStringLiteral("OBDOBIDPH")).setAsInteger(TU001.Obdobi);
    // The currency comes from the parameters of the run, not from the file, so all its invoices
    // share it. Trimming and upper case let " eur " match the code in the rate table and "czk"
    // count as crowns.
    const QString mena = b.p.mena.trimmed().isEmpty() ? QStringLiteral("CZK") : b.p.mena.trimmed().toUpper();
    b.text("MENA", mena);
    // Crowns keep the rate 1. So does a foreign invoice whose rate is not found, but that one is
    // marked faulty.
    Currency k = Currency::fromInt(1);
    if (mena != QLatin1String("CZK")) {
        // The query asks for this very day; a rate of a neighbouring day is not used in its place.
        s.kurz.ParamByName(QStringLiteral("Kod")).setString(mena);
        s.kurz.ParamByName(QStringLiteral("Datum")).setDate(vyst);
        s.kurz.ExecQuery();
        // A rate of zero or below counts as missing, since the total in crowns is later computed
        // from it.
        if (!s.kurz.Eof() && s.kurz.field(0).AsCurrency() > Currency()) k = s.kurz.field(0).AsCurrency();
        else b.vada(QStringLiteral("kurz %1 ke dni %2 není v kurzovním lístku").arg(mena, vyst.toString(QStringLiteral("d.M.yyyy"))));
        // Closed so that the next invoice can execute the same query with its own date.
        s.kurz.Close();
    }
    b.nastavCastku("KURZ", k);
    b.text("UCETUC", b.p.ucet311);
    b.text("TYPCEN", QStringLiteral("0"));
    // The state starts afresh for each invoice. Without this the sums, line numbers and payment
    // code of the previous invoice would run on into this one.
    s.q = QStringLiteral("P");
    s.radek = 0;
    for (int i = 0; i < 4; ++i) s.pasma[i] = s.dph[i] = Currency();
}

// The band of a line's rate, the basic first; 0 outside VAT (a rate the firm
// does not have, 0 among them).
int PasmoShoptetu(const ParametryPripravy& p, Currency sazba)
{
    // Zero is tested first: a band whose rate is set to 0 in the parameters would otherwise claim
    // the lines outside VAT. With dph2 = 21 and dph1 = 12, a rate of 21 gives 2, 12 gives 1, and 0
    // gives 0.
    if (sazba.isZero()) return 0;
    if (sazba == p.dph2) return 2;
    if (sazba == p.dph1) return 1;
    if (sazba == p.dph3) return 3;
    return 0;
}

// An empty cell is a plain zero without a mark. An unreadable amount, or one beyond
// MezCastkyImportu on either side, is also zero but adds a message to `vady`; the limit itself
// still passes.
Currency CastkaRadku(QStringList& vady, const SurovyRadek& r, const char* sloupec)
{
    const QString t = r.text(sloupec);
    if (t.trimmed().isEmpty()) return Currency();
    const std::optional<Currency> c = PrectiCastku(t);
    if (!c || *c > Currency::fromInt(MezCastkyImportu) || *c < Currency::fromInt(-MezCastkyImportu)) {
        vady << QStringLiteral("částku %1 „%2“ nelze přečíst").arg(QLatin1String(sloupec), t.left(40));
        return Currency();
    }
    return *c;
}

// Adds one row to the sums in `s` and writes it as one line of a4. Shipping and payment rows also
// change the open head, so this must run between HlavaShoptetu and ZavriShoptet.
void RadekShoptetu(BehPripravy& b, const SurovyRadek& r, BehShoptetu& s, int64_t faktura)
{
    QStringList vady;
    const Currency sazba = CastkaRadku(vady, r, "itemVatRate"), mnoz = CastkaRadku(vady, r, "itemAmount"),
                   pomer = CastkaRadku(vady, r, "itemPriceRatio"), bez = CastkaRadku(vady, r, "itemUnitPriceWithoutVat"),
                   s_ = CastkaRadku(vady, r, "itemUnitPriceWithVat"), kcbd = CastkaRadku(vady, r, "itemTotalPriceWithoutVat"),
                   kcdph = CastkaRadku(vady, r, "itemVatAmount");
    const auto poPomeru = [&](Currency c) { return NaHalere(doklad::HodnotaMnozstvi(pomer, c).value_or(Currency())); };
    const int p = PasmoShoptetu(b.p, sazba);
    // Added before the payment branch below, so that the total deducted there includes the amount
    // of the payment row itself. The bands take the row's own totals, not quantity times price.
    s.pasma[p] += kcbd;
    if (p > 0) s.dph[p] += kcdph;
    const QString druh = r.text("itemTypeId").trimmed();
    QString cislo = r.text("itemCode").trimmed(), popis = r.text("itemName").trimmed(), nazev;
    // These are the values of an ordinary line; the advance branch below replaces them before the
    // line is written.
    Currency m = mnoz, cena = poPomeru(bez), cenaD = poPomeru(s_), cenaP = bez, cenaPD = s_, zaklad = kcbd;
    QString typ = p == 1 ? QStringLiteral("215") : p == 2 ? QStringLiteral("210") : p == 3 ? QStringLiteral("218") : QStringLiteral("009");
    // Item type 4 is the shipping and 5 the payment. Both are written as lines too, with a stock
    // code of their own when the row has none.
    if (druh == QLatin1String("4")) {
        b.text("ZPUSDOPR", popis);
        if (cislo.isEmpty()) cislo = QStringLiteral("P0801");
    } else if (druh == QLatin1String("5")) {
        // The first letter of the payment's name becomes its code: O turns into K, P into the form
        // set for the run, and another letter stays as it is. D matters later, for ZavriShoptet
        // rounds by it.
        s.q = PrvniPismeno(popis);
        if (s.q == QLatin1String("O")) s.q = QStringLiteral("K");
        else if (s.q == QLatin1String("P")) s.q = b.p.formaUhrFV;
        b.text("FORMAUHR", s.q);
        if (cislo.isEmpty()) cislo = QStringLiteral("P0802");
        // The tests see the letter after the replacement above. A name beginning with P thus
        // reaches the transfer case only when formaUhrFV is itself "P".
        const bool kartou = s.q == QLatin1String("K") && b.p.kartouZaloha;
        if (kartou || (s.q == QLatin1String("P") && b.p.placenoPredem)) {
            // paid by card (or by a transfer before the invoice): the whole so far is
            // deducted as a paid advance, the invoice totals 0
            Currency t;
            // With a base of 1000 and a tax of 210 the total is 1210. The line gets quantity -1,
            // price 1210 and base -1210, and the same 1210 leaves band 0, so ZavriShoptet sums
            // 1000 + 210 - 1210 = 0.
            for (int i = 0; i < 4; ++i) t += s.pasma[i] + s.dph[i];
            cislo = QStringLiteral("P0060");
            nazev = QStringLiteral("uhrazena záloha");
            popis = kartou ? QStringLiteral("KARTOU") : QStringLiteral("převodním příkazem");
            m = Currency::fromInt(-1);
            cena = cenaD = cenaP = cenaPD = t;
            zaklad = -t;
            typ = QStringLiteral("009");
            // The deduction goes outside VAT; the bases and taxes of the other bands stay as the
            // goods made them.
            s.pasma[0] -= t;
        }
    }
    MemTable& a4 = b.a4;
    a4.Append();
    a4.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(faktura);
    // The count was set to 0 with the head, so the lines of each invoice are numbered from 1.
    a4.FieldByName(QStringLiteral("RADEK")).setAsInteger(++s.radek);
    a4.FieldByName(QStringLiteral("DRUH")).setAsString(QStringLiteral("0"));
    // Code, description and unit are cut to length silently, without a mark in VADA.
    a4.FieldByName(QStringLiteral("CISLO")).setAsString(cislo.left(15));
    a4.FieldByName(QStringLiteral("NAZEV")).setAsString(nazev);
    a4.FieldByName(QStringLiteral("POPIS")).setAsString(popis.left(300));
    const QString mj = r.text("itemUnit").trimmed();
    a4.FieldByName(QStringLiteral("MJ")).setAsString(mj.isEmpty() ? QStringLiteral("Kč") : mj.left(10));
    a4.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(sazba);
    a4.FieldByName(QStringLiteral("TYPDPH")).setAsString(typ);
    a4.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(m);
    a4.FieldByName(QStringLiteral("PCENA")).setAsCurrency(cena);
    a4.FieldByName(QStringLiteral("PCENAD")).setAsCurrency(cenaD);
    a4.FieldByName(QStringLiteral("PCENAP")).setAsCurrency(cenaP);
    a4.FieldByName(QStringLiteral("PCENAPD")).setAsCurrency(cenaPD);
    a4.FieldByName(QStringLiteral("KCBD")).setAsCurrency(zaklad);
    // Tax on a line outside the firm's bands is written as zero, in step with the sums above,
    // which leave it out as well.
    a4.FieldByName(QStringLiteral("KCDPH")).setAsCurrency(p > 0 ? kcdph : Currency());
    a4.FieldByName(QStringLiteral("UCET")).setAsString(QStringLiteral("000000"));
    a4.FieldByName(QStringLiteral("TISKPARAM")).setAsString(QStringLiteral("0000000000"));
    a4.FieldByName(QStringLiteral("VADA")).setAsString(vady.join(QStringLiteral("; ")).left(500));
    a4.Post();
}

// The invoice as complete: its bands the sums of its lines, a cash-on-delivery
// total in crowns rounded to whole crowns; a stored invoice's stock document kept.
void ZavriShoptet(BehPripravy& b, BehShoptetu& s)
{
    // Both lists are indexed by band. Band 0 has a base column only, hence the null in the tax
    // list and the test for it in the loop.
    const char* bd[4] = {"KCND", "KCBD1", "KCBD2", "KCBD3"};
    const char* dph[4] = {nullptr, "KCDPH1", "KCDPH2", "KCDPH3"};
    Currency celkem;
    for (int i = 0; i < 4; ++i) {
        b.nastavCastku(bd[i], s.pasma[i]);
        if (dph[i]) b.nastavCastku(dph[i], s.dph[i]);
        celkem += s.pasma[i] + s.dph[i];
    }
    const bool kc = b.a2.FieldByName(QStringLiteral("MENA")).AsString() == QLatin1String("CZK");
    // Only the total is rounded; the bands written above keep their haléře. A total of 1210.40
    // becomes 1210.
    if (s.q == QLatin1String("D") && kc)
        celkem = doklad::CastkaVKc(celkem, Currency::fromInt(1), Currency::fromInt(1), 0).value_or(Currency());
    b.nastavCastku("FAKTCELK", celkem);
    const std::optional<Currency> c = doklad::CastkaVKc(celkem, b.a2.FieldByName(QStringLiteral("KURZ")).AsCurrency(), Currency::fromInt(1));
    // A total that cannot be converted is stored as zero, and the mark tells why.
    if (!c) b.vada(QStringLiteral("částka KCCELC je mimo rozsah faktury"));
    b.nastavCastku("KCCELC", c.value_or(Currency()));
    s.doklad.ParamByName(QStringLiteral("Faktura")).setInteger(b.a2.FieldByName(QStringLiteral("FAKTURA")).AsInt64());
    s.doklad.ExecQuery();
    // With no stored invoice of this number, or one without a stock document, DOKLAD is left as it
    // was.
    if (!s.doklad.Eof() && !s.doklad.field(0).isNull())
        b.a2.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(s.doklad.field(0).AsInt64());
    s.doklad.Close();
    // Comes last, once the totals and marks are in the head, because it checks the head and stores
    // it.
    b.kontrolaAUlozeni();
}

} // namespace

// Walks the rows once. A change of invoice number closes the open invoice and opens the next, and
// each row then adds its line. The result is `hotovo` only when the walk reaches the end without a
// missing column.
VysledekPripravy PripravShoptetCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                   const ParametryPripravy& p, MemTable& a2, MemTable& a4)
{
    BehPripravy b(tr, p, a2, a4);
    BehShoptetu s(tr);
    s.ku1.ParamByName(QStringLiteral("FormaUhr")).setString(p.formaUhrFV);
    s.ku1.ExecQuery();
    if (!s.ku1.Eof()) s.kodKU1 = s.ku1.field(0).AsInteger();
    s.ku1.Close();
    // One reader serves the whole walk: it reads the row a1 currently stands on.
    const SurovyRadek r(a1);
    int64_t predchozi = -1;
    QSet<int64_t> hotove;
    int i = 0;
    try {
        for (a1.First(); !a1.Eof(); a1.Next(), ++i) {
            // A code that cannot be read counts as number 0, so neighbouring rows with such codes
            // fall under one head.
            const int64_t n = PrectiCislo(r.text("invoiceCode")).value_or(0);
            // The test of i opens a head on the first row whatever its number is, even one equal
            // to the starting value of `predchozi`.
            if (n != predchozi || i == 0) {
                if (i > 0) ZavriShoptet(b, s);
                predchozi = n;
                b.novaHlava(i < int(vady1.size()) ? vady1[size_t(i)] : QString());
                HlavaShoptetu(b, r, s);
                // an invoice whose rows come apart in the file would be written twice
                if (hotove.contains(n)) b.vada(QStringLiteral("řádky faktury nejsou v souboru pohromadě"));
                // For rows numbered 101, 102, 101 the third opens a second head for 101, which is
                // found here and marked.
                hotove.insert(n);
            }
            RadekShoptetu(b, r, s, n);
        }
        // The last invoice has no following row to close it. With no rows at all there is no head
        // to close, and the run still ends as done.
        if (i > 0) ZavriShoptet(b, s);
    } catch (const ChybiSloupec& e) {
        // The exception can come with a record half filled. It is dropped so that neither table
        // stays in editing; records posted earlier remain.
        if (a2.state() != MemTable::State::Browse) a2.Cancel();
        if (a4.state() != MemTable::State::Browse) a4.Cancel();
        b.v.zprava = QStringLiteral("V souboru chybí sloupec ") + e.sloupec + QStringLiteral(" !");
        return b.v;
    }
    b.v.hotovo = true;
    // Counted after the last invoice is closed, when the marks of heads and lines are all stored.
    b.v.vadne = VadnePolozky(a2, a4);
    b.v.zprava = QStringLiteral("Faktury jsou připraveny pro zápis !");
    return b.v;
}

} // namespace importfa
