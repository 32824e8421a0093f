/*
 * Turns issued invoices of export kind 91 into an OSS overview and lets the country code of one
 * invoice be corrected. VypocetOSS rebuilds both tables, reads H023 once, and posts one U081 row
 * for each VAT band with a nonzero base. Each posted row goes straight on to pridejDoSouctu, which
 * adds it to the U082 group of the same country, currency and rate, so detail and summary come
 * from the same figures. Amounts pass from the invoice's currency to crowns and from the crowns to
 * EUR, while EUR invoices keep their own. OpravKodZeme is independent of the tables: it writes to
 * the database, and they show the new code after the next calculation.
 */
#include "accounting/dph/prehledoss.h"
#include <QHash>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/text/rounding.h"

namespace dph {

namespace {

QString textOSS(const char* t) { return QString::fromUtf8(t); }

// The code field holds a whole country name where the invoice names a
// state by no code of a member state.
const MemFieldSpec kPoleU081[] = {
    {"Faktura", MemFieldType::LargeInt, 0}, {"Doklad", MemFieldType::LargeInt, 0},
    {"Nazev", MemFieldType::String, 40},    {"Zeme", MemFieldType::String, 32},
    {"KodZeme", MemFieldType::String, 32},  {"DatVyst", MemFieldType::Date, 0},
    {"DatDPH", MemFieldType::Date, 0},      {"ObdobiDPH", MemFieldType::Integer, 0},
    {"FaktCelk", MemFieldType::Currency, 0}, {"Mena", MemFieldType::String, 3},
    {"Kurz", MemFieldType::Currency, 0},    {"CastkaBD", MemFieldType::Currency, 0},
    {"CastkaDPH", MemFieldType::Currency, 0}, {"SazbaDPH", MemFieldType::Currency, 0},
    {"KcBD", MemFieldType::Currency, 0},    {"KcDPH", MemFieldType::Currency, 0},
    {"KurzEUR", MemFieldType::Currency, 0}, {"EurBD", MemFieldType::Currency, 0},
    {"EurDPH", MemFieldType::Currency, 0},
};
// The three key fields have the same types and widths as in kPoleU081, because pridejDoSouctu
// compares the stored values of both tables.
const MemFieldSpec kPoleU082[] = {
    {"KodZeme", MemFieldType::String, 32},  {"FaktCelk", MemFieldType::Currency, 0},
    {"Mena", MemFieldType::String, 3},      {"CastkaBD", MemFieldType::Currency, 0},
    {"CastkaDPH", MemFieldType::Currency, 0}, {"SazbaDPH", MemFieldType::Currency, 0},
    {"KcBD", MemFieldType::Currency, 0},    {"KcDPH", MemFieldType::Currency, 0},
    {"EurBD", MemFieldType::Currency, 0},   {"EurDPH", MemFieldType::Currency, 0},
};
// Each name here must exist in both field lists: pridejDoSouctu reads it from U081 and adds it to
// the field of the same name in U082.
const char* const kSouctyOSS[] = {"FaktCelk", "CastkaBD", "CastkaDPH", "KcBD", "KcDPH", "EurBD", "EurDPH"};

// The member states by their Czech names, upper-cased.
const QHash<QString, QString>& statyEU()
{
    // Built on the first call and shared afterwards. Greece has the code EL, which EU VAT uses in
    // place of the ISO code GR. Czechia is not in the list, so its name would come back from
    // KodZemeOSS as a whole name.
    static const QHash<QString, QString> h = [] {
        const std::pair<const char*, const char*> s[] = {
            {"BELGIE", "BE"},    {"BULHARSKO", "BG"}, {"DÁNSKO", "DK"},      {"ESTONSKO", "EE"},  {"FINSKO", "FI"},
            {"FRANCIE", "FR"},   {"CHORVATSKO", "HR"}, {"IRSKO", "IE"},      {"ITÁLIE", "IT"},    {"KYPR", "CY"},
            {"LITVA", "LT"},     {"LOTYŠSKO", "LV"},  {"LUCEMBURSKO", "LU"}, {"MAĎARSKO", "HU"},  {"MALTA", "MT"},
            {"NĚMECKO", "DE"},   {"NIZOZEMSKO", "NL"}, {"POLSKO", "PL"},     {"PORTUGALSKO", "PT"}, {"RAKOUSKO", "AT"},
            {"RUMUNSKO", "RO"},  {"ŘECKO", "EL"},     {"SLOVENSKO", "SK"},   {"SLOVINSKO", "SI"}, {"ŠPANĚLSKO", "ES"},
            {"ŠVÉDSKO", "SE"}};
        QHash<QString, QString> m;
        for (const auto& [nazev, kod] : s) m.insert(QString::fromUtf8(nazev), QLatin1String(kod));
        return m;
    }();
    return h;
}

// Adds the row on which `u081` stands to its group in `u082`, opening the group if there is none.
// It moves the cursor of `u082` but leaves that of `u081` alone. `sCelkem` must be true for just
// one row of an invoice, or the invoice's total is counted again with each band.
void pridejDoSouctu(MemTable& u081, MemTable& u082, bool sCelkem)
{
    const QString kod = u081.TextPole(QStringLiteral("KodZeme"));
    // The summary groups by the upper-cased currency, so "eur" and "EUR" fall into one group,
    // while U081 keeps the text of the invoice.
    const QString mena = u081.TextPole(QStringLiteral("Mena")).toUpper();
    const Currency sazba = u081.CastkaPole(QStringLiteral("SazbaDPH"));
    bool nalezen = false;
    for (u082.First(); !u082.Eof(); u082.Next())
        if (u082.TextPole(QStringLiteral("KodZeme")) == kod && u082.TextPole(QStringLiteral("Mena")) == mena &&
            u082.CastkaPole(QStringLiteral("SazbaDPH")) == sazba) {
            nalezen = true;
            break;
        }
    if (nalezen) {
        u082.Edit();
    } else {
        u082.Append();
        u082.FieldByName(QStringLiteral("KodZeme")).setAsString(kod);
        u082.FieldByName(QStringLiteral("Mena")).setAsString(mena);
        u082.FieldByName(QStringLiteral("SazbaDPH")).setAsCurrency(sazba);
        // The sums start from explicit zeros. Without them a group opened by an invoice's second
        // band would have FaktCelk left unset, since the loop below skips that field when
        // `sCelkem` is false.
        for (const char* p : kSouctyOSS) u082.FieldByName(QLatin1String(p)).setAsCurrency(Currency());
    }
    for (const char* p : kSouctyOSS) {
        // the invoice's total once, with its first band
        if (!sCelkem && qstrcmp(p, "FaktCelk") == 0) continue;
        u082.FieldByName(QLatin1String(p)).setAsCurrency(u082.CastkaPole(QLatin1String(p)) + u081.CastkaPole(QLatin1String(p)));
    }
    u082.Post();
}

// Converts an amount to crowns by a rate quoted for a number of units: 200.00 at 6.50 for 100
// units is 200 × 6.50 / 100 = 13.00. A unit of zero or less counts as 1, which also keeps the
// division from having a zero divisor.
Currency vKc(Currency castka, Currency kurz, Currency jednotky)
{
    // the rate by its unit, as the invoice states it
    if (jednotky <= Currency()) jednotky = Currency::fromInt(1);
    // Both raw values carry the same scale, so it cancels out and the quotient is rounded just
    // once, to hellers.
    return Currency::mulDiv(castka, kurz.raw(), jednotky.raw(), rounding::Hellers);
}

Currency vEur(Currency kc, Currency kurzEUR)
{
    // Multiplying by the scale makes up for the scale inside the raw rate, so the result is plain
    // crowns divided by the rate: 1000.00 at 25.00 gives 40.00. A missing rate gives 0 instead of
    // a division by zero.
    return kurzEUR <= Currency() ? Currency() : Currency::mulDiv(kc, Currency::Scale, kurzEUR.raw(), rounding::Hellers);
}

}   // namespace

// Leaves both tables closed and without rows, so the caller has to open them before use.
// VypocetOSS calls this itself.
void DefinujTabulkyOSS(MemTable& u081, MemTable& u082)
{
    u081.Close();
    u081.clearFields();
    u081.addFields(kPoleU081);
    u082.Close();
    u082.clearFields();
    u082.addFields(kPoleU082);
}

// A code that is filled in wins and is not checked against the member states. Otherwise the name
// decides: " Slovensko" gives "SK", "Norsko" gives "NORSKO", and with both blank the result is
// empty.
QString KodZemeOSS(const QString& kodZeme, const QString& zeme)
{
    const QString kod = kodZeme.trimmed().toUpper();
    if (!kod.isEmpty()) return kod;
    const QString nazev = zeme.trimmed().toUpper();
    return statyEU().value(nazev, nazev);
}

QStringList VypocetOSS(db::Transaction& tr, const VolbyOSS& v, MemTable& u081, MemTable& u082, QStringList* bezKurzu)
{
    DefinujTabulkyOSS(u081, u082);
    u081.Open();
    u082.Open();
    QStringList zeme;
    db::Query q(tr, QStringLiteral("select FAKTURA, DOKLAD, NAZEV, ZEME, KODZEME, DATVYST, DATDPH, OBDOBIDPH, FAKTCELK, "
                                   "MENA, KURZ, KOEFKURZU, KCND, KCBD1, KCBD2, KCBD3, KCDPH1, KCDPH2, KCDPH3, DPH1, DPH2, "
                                   "DPH3 from H023 where OBDOBIDPH >= :O1 and OBDOBIDPH <= :O2 and VYVOZ_TYP = '91'"));
    q.ParamByName(QStringLiteral("O1")).setInteger(v.obdobi1);
    q.ParamByName(QStringLiteral("O2")).setInteger(v.obdobi2);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const auto c = [&](const QString& n) { return q.FieldByName(n).AsCurrency(); };
        const QString kod = KodZemeOSS(q.FieldByName(QStringLiteral("KODZEME")).AsString(), q.FieldByName(QStringLiteral("ZEME")).AsString());
        // The country is noted before the bands are examined, so an invoice whose three bases are
        // all zero still adds its country although it gets no row.
        if (!zeme.contains(kod)) zeme << kod;
        const QString mena = q.FieldByName(QStringLiteral("MENA")).AsString().trimmed();
        const bool eur = mena.toUpper() == QLatin1String("EUR");
        const QDate vystaveno = q.FieldByName(QStringLiteral("DATVYST")).AsDate();
        // An EUR invoice supplies its own rate. For the others the callback is asked for the rate
        // of the issue date; without a callback the rate is 0, which vEur turns into zero EUR
        // amounts.
        const Currency kurzEUR = eur ? c(QStringLiteral("KURZ")) : (v.kurzEUR ? v.kurzEUR(vystaveno) : Currency());
        const int64_t faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        // Reported here, outside the band loop, so that an invoice with several bands is named
        // once.
        if (!eur && kurzEUR <= Currency() && bezKurzu) *bezKurzu << QString::number(faktura);
        bool prvni = true;
        // The order decides which row brings the invoice's total into the summary: the first band
        // with a nonzero base, tried as 2, 1, 3. With bases in bands 1 and 3, the total goes to
        // the group of band 1's rate.
        for (const int pasmo : {2, 1, 3}) {
            const QString n = QString::number(pasmo);
            const Currency zaklad = c(QStringLiteral("KCBD") + n);
            // The test is for zero and not for a positive amount, so bands with a negative base
            // keep their rows and reduce the sums.
            if (zaklad.isZero()) continue;
            const Currency dan = c(QStringLiteral("KCDPH") + n);
            u081.Append();
            u081.FieldByName(QStringLiteral("Faktura")).setAsInteger(faktura);
            u081.FieldByName(QStringLiteral("Doklad")).setAsInteger(q.FieldByName(QStringLiteral("DOKLAD")).AsInt64());
            for (const char* t : {"NAZEV", "ZEME"})
                u081.FieldByName(QLatin1String(t)).setAsString(q.FieldByName(QLatin1String(t)).AsString());
            u081.FieldByName(QStringLiteral("KodZeme")).setAsString(kod);
            u081.FieldByName(QStringLiteral("DatVyst")).setAsDate(vystaveno);
            if (const QDate d = q.FieldByName(QStringLiteral("DATDPH")).AsDate(); d.isValid())
                u081.FieldByName(QStringLiteral("DatDPH")).setAsDate(d);
            u081.FieldByName(QStringLiteral("ObdobiDPH")).setAsInteger(q.FieldByName(QStringLiteral("OBDOBIDPH")).AsInteger());
            // Every band row of an invoice shows the same total, less KCND. Adding up this column
            // of U081 would therefore count an invoice with two bands twice; the summary avoids
            // that through `prvni`.
            u081.FieldByName(QStringLiteral("FaktCelk")).setAsCurrency(c(QStringLiteral("FAKTCELK")) - c(QStringLiteral("KCND")));
            u081.FieldByName(QStringLiteral("Mena")).setAsString(mena);
            u081.FieldByName(QStringLiteral("Kurz")).setAsCurrency(c(QStringLiteral("KURZ")));
            u081.FieldByName(QStringLiteral("SazbaDPH")).setAsCurrency(c(QStringLiteral("DPH") + n));
            u081.FieldByName(QStringLiteral("CastkaBD")).setAsCurrency(zaklad);
            u081.FieldByName(QStringLiteral("CastkaDPH")).setAsCurrency(dan);
            // Base and tax are converted and rounded separately, and the EUR amounts below start
            // from these rounded crowns. A base of 1000.00 at 6.00 for one unit gives 6000.00
            // crowns, and at 24.00 for the euro 250.00 EUR.
            const Currency kcbd = vKc(zaklad, c(QStringLiteral("KURZ")), c(QStringLiteral("KOEFKURZU")));
            const Currency kcdph = vKc(dan, c(QStringLiteral("KURZ")), c(QStringLiteral("KOEFKURZU")));
            u081.FieldByName(QStringLiteral("KcBD")).setAsCurrency(kcbd);
            u081.FieldByName(QStringLiteral("KcDPH")).setAsCurrency(kcdph);
            u081.FieldByName(QStringLiteral("KurzEUR")).setAsCurrency(kurzEUR);
            // Amounts already in EUR are taken over directly, since a trip through crowns and back
            // could shift them by rounding.
            u081.FieldByName(QStringLiteral("EurBD")).setAsCurrency(eur ? zaklad : vEur(kcbd, kurzEUR));
            u081.FieldByName(QStringLiteral("EurDPH")).setAsCurrency(eur ? dan : vEur(kcdph, kurzEUR));
            u081.Post();
            pridejDoSouctu(u081, u082, prvni);
            prvni = false;
        }
    }
    q.Close();
    // The sort orders are set once the rows are complete. The returned list of countries keeps the
    // order in which the query delivered them.
    u081.setIndexFieldNames(QStringLiteral("KodZeme;Faktura"));
    u082.setIndexFieldNames(QStringLiteral("KodZeme;Mena;SazbaDPH"));
    u081.First();
    u082.First();
    return zeme;
}

// Checks the form and not whether such a state exists: " sk" gives "SK" and "xx" gives "XX", but
// "SVK" and "S1" give an empty string.
QString PlatnyKodZeme(const QString& text)
{
    const QString k = text.trimmed().toUpper();
    if (k.size() != 2 || !k.at(0).isLetter() || !k.at(1).isLetter()) return {};
    return k;
}

// `novy` is written as given, so callers pass it through PlatnyKodZeme first and stop on an empty
// result.
TVysledekUkonu OpravKodZeme(db::Database& d, int64_t faktura, int64_t doklad, const QString& stary, const QString& novy)
{
    TUkonKnihy u;
    u.zmena = textOSS("Oprava kódu země");
    u.popis = textOSS("Změna kódu země na faktuře č. %1").arg(faktura);
    // The two-argument form of arg fills both places in one pass, so a "%2" inside the old code
    // would not be replaced.
    u.seznam = QStringLiteral("KodZeme: %1 -> %2").arg(stary, novy);
    u.klice = QString::number(faktura);
    u.rutina = QStringLiteral("TFormU51.mnuA71_1Click");
    u.zprava = textOSS("Při změně kódu země faktury došlo k chybě !");
    // Both updates use the transaction handed to the work, so the invoice and its stock document
    // change within the same piece of work. The lambda holds references to the arguments, which is
    // sound because Proved is called before this function returns.
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("update H023 set KODZEME = :KODZEME where FAKTURA = :FAKTURA"));
        q.ParamByName(QStringLiteral("KODZEME")).setString(novy);
        q.ParamByName(QStringLiteral("FAKTURA")).setInteger(faktura);
        q.ExecQuery();
        if (doklad > 0) {
            db::Query s(t.rok, QStringLiteral("update S021 set KODZEME = :KODZEME where DOKLAD = :DOKLAD"));
            s.ParamByName(QStringLiteral("KODZEME")).setString(novy);
            s.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
            s.ExecQuery();
        }
    };
    db::Transaction rok(d);
    TProvadecUkonu provadec(rok);
    return provadec.Proved(u, QStringLiteral("H023"));
}

} // namespace dph
