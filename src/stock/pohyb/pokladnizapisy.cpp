// The stock cash journal's rows of a written stock document and the payment
// of a cash invoice, all in the write transaction; and the emptying of the
// document's memory.
#include "stock/pohyb/pokladnizapisy.h"

#include <functional>
#include <stdexcept>
#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/text/rounding.h"
#include "platform/programtime.h"

namespace stock::pohyb {

namespace pokladnizapisy_detail {

using Vazba = std::function<void(db::Query&)>;

QString textHlavy(const MemTable& h, const char* pole) { return h.FieldByName(QLatin1String(pole)).AsString().trimmed(); }
Currency castkaHlavy(const MemTable& h, const char* pole) { return h.FieldByName(QLatin1String(pole)).AsCurrency(); }
int64_t cisloHlavy(const MemTable& h, const char* pole) { return h.FieldByName(QLatin1String(pole)).AsInt64(); }

// Runs one statement on the given transaction. `vazba` has to set the parameters before execution,
// and being a separate function it can bind the same values again on another database. Errors are
// not caught, so they stop the whole write.
void proved(db::Transaction& tr, const QString& sql, const Vazba& vazba)
{
    db::Query q(tr, sql);
    vazba(q);
    q.ExecQuery();
}

// A statement of this year, repeated with the same values on the next year's
// database when the document is mirrored there.
void provedSDalsimRokem(KontextZapisu& k, bool dalsiRok, const QString& sql, const Vazba& vazba)
{
    // This year's statement has already run when a missing next-year transaction is found, so
    // after that exception the caller must not commit `k.tr`.
    proved(k.tr, sql, vazba);
    if (!dalsiRok) return;
    if (!k.dalsi) throw std::logic_error("the next year's write transaction is missing");
    proved(*k.dalsi, sql, vazba);
}

// The next number of a series of the stock cash book, taken in the write
// transaction (reserved when asked). A series that gives no number stops the
// write: a statement or receipt numbered 0 or -1 would be a document nobody finds.
int64_t cisloPokladny(KontextZapisu& k, const QString& typ, bool rezervuj)
{
    // The query is built on `k.tr`, so the number is drawn inside the same transaction as the rows
    // that use it. In this code "PD" is asked for without reserving and "PX" with it.
    const int kniha = TS002.KnihaSPok;
    db::Query q(k.tr);
    const int64_t c = DalsiCislo(typ, kniha, rezervuj, q);
    q.Close();
    if (c <= 0)
        throw TOdmitnutiUkonu(QStringLiteral("Číselná řada ") + typ + QLatin1Char('-') + QString::number(kniha) +
                              QStringLiteral(" nedala číslo dokladu !"));
    return c;
}

// An amount in a history text: the shortest decimal form with a decimal comma.
QString prostaCastka(Currency c)
{
    // 1250.5 gives "1250,5" and 300 gives "300". Zeros are cut only behind a comma, otherwise 300
    // would shrink to "3".
    QString s = c.toString(4, QLatin1Char(','));
    if (s.contains(QLatin1Char(','))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char(','))) s.chop(1);
    }
    return s;
}

// When the head was written: the time stamp the writer set, now when it has none.
QDateTime casZapisu(const MemTable& h)
{
    const QDateTime t = h.FieldByName(QStringLiteral("DATZAPIS")).AsDateTime();
    return t.isValid() ? t : programtime::now();
}

// The sale total in CZK: a foreign total converted and rounded to the desk's
// decimals of cash; a card is charged to the heller.
Currency trzbaVKc(Currency faktCelk, Currency kurz, bool kartou)
{
    // A rate of 1 returns the total as it is, without rounding. Otherwise 10.10 at 24.37 is
    // 246.137: a card gives 246.14, cash with ZaProdH 0 gives 246, and with -1 the second branch
    // rounds to tens, 250. The negative setting changes sign there because Zaokrouhli takes the
    // step as a positive power of ten.
    if (kurz == Currency::fromInt(1)) return faktCelk;
    const int desetinna = kartou ? 2 : TS001.ZaProdH;
    if (desetinna >= 0 && desetinna <= 4) {
        if (auto kc = doklad::CastkaVKc(faktCelk, kurz, Currency::fromInt(1), desetinna)) return *kc;
    } else if (auto kc = doklad::CastkaVKc(faktCelk, kurz, Currency::fromInt(1), 4)) {
        // Tens and coarser: the exact product to four decimals, then the step.
        return Zaokrouhli(int8_t(-desetinna), *kc);
    }
    // Reached when the conversion yields no value in either branch; throwing stops the write
    // before a wrong takings figure enters the journal.
    throw TOdmitnutiUkonu(QStringLiteral("Tržba dokladu v Kč je příliš velká částka !"));
}

// The columns every row of the stock cash journal carries: book, node, user.
void vazbaPokladny(db::Query& q)
{
    // The statement must contain :Kniha, :UZEL and :CU; every insert into S017 here ends its
    // binding with this call.
    q.ParamByName(QStringLiteral("Kniha")).setInteger(TS002.KnihaSPok);
    q.ParamByName(QStringLiteral("UZEL")).setInteger(TH002.Uzel);
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
}

} // namespace pokladnizapisy_detail

namespace pokl = pokladnizapisy_detail;

// Writes the sale's row into the cash journal S017 under the statement number already held in
// S003, unlike the two payment methods below, which ask the series for one.
void ZapisTrzbuDoDeniku(KontextZapisu& k)
{
    const int64_t vypis = k.s.S003.Vypis;
    // Without a positive statement number the sale gets no journal row, and this is not an error.
    if (vypis <= 0) return;
    const MemTable& h = k.p.S091;

    // The sale's time: its date with the time of the write; a correction on
    // the same day keeps the time its row had.
    const QDate datum = h.FieldByName(QStringLiteral("DATUM")).AsDate();
    QDateTime cas(datum, programtime::timeOfDay());
    if (k.s.DruhZap == RezimOprava && k.s.puvDatum.isValid() && k.s.puvDatum.date() == datum) cas = k.s.puvDatum;

    // Decided once, because it steers both the rounding in trzbaVKc and the choice between the
    // TRZBY and TrzbyK columns.
    const bool kartou = doklad::ZaplacenoKartou(h.FieldByName(QStringLiteral("KODOZ")).AsInteger(), pokl::textHlavy(h, "FORMAUHR"));
    const Currency komis = pokl::castkaHlavy(h, "KOMISNAKUP");
    Currency trzby = pokl::trzbaVKc(pokl::castkaHlavy(h, "FAKTCELK"), pokl::castkaHlavy(h, "KURZ"), kartou);
    // The commission part is taken out before the split, so it is left out of the takings
    // whichever way the sale was paid. A card sale of 1000 with 300 of commission goods is stored
    // as TRZBY 0, TrzbyK 700 and KomisNakup 300.
    if (!komis.isZero()) trzby = trzby - komis;
    const Currency trzbyK = kartou ? trzby : Currency();
    // Comes after TrzbyK has taken the amount; zeroing first would lose a card sale.
    if (kartou) trzby = Currency();

    pokl::proved(k.tr,
           QStringLiteral("INSERT INTO S017 ( VYPIS, TYP, DATUM, DOKLAD, FAKTURA, POZNAMKA, TRZBY, TrzbyK, KomisNakup, BazarNakup, Kniha, UZEL, CU)\n"
                          "  VALUES         (:VYPIS,:TYP,:DATUM,:DOKLAD,:FAKTURA,:POZNAMKA,:TRZBY,:TrzbyK,:KomisNakup,:BazarNakup,:Kniha,:UZEL,:CU)"),
           [&](db::Query& q) {
               q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
               q.ParamByName(QStringLiteral("TYP")).setString(QStringLiteral("PR"));
               q.ParamByName(QStringLiteral("DATUM")).setDateTime(cas);
               q.ParamByName(QStringLiteral("DOKLAD")).setInt64(pokl::cisloHlavy(h, "DOKLAD"));
               q.ParamByName(QStringLiteral("FAKTURA")).setInt64(pokl::cisloHlavy(h, "FAKTURA"));
               q.ParamByName(QStringLiteral("POZNAMKA")).setString(pokl::textHlavy(h, "NAZEVDO"));
               q.ParamByName(QStringLiteral("TRZBY")).setCurrency(trzby);
               q.ParamByName(QStringLiteral("TrzbyK")).setCurrency(trzbyK);
               q.ParamByName(QStringLiteral("KomisNakup")).setCurrency(komis);
               q.ParamByName(QStringLiteral("BazarNakup")).setCurrency(pokl::castkaHlavy(h, "BAZARNAKUP"));
               pokl::vazbaPokladny(q);
           });
}

// Records a paid deposit as an "OP" row of the cash journal. Both numbers are taken before the
// insert, so a series that gives none stops the write with no row made. The amount is zalohaDL
// from the window's state, not a total of the head.
void ZapisUhraduZalohy(KontextZapisu& k)
{
    const MemTable& h = k.p.S091;
    const int64_t vypis = pokl::cisloPokladny(k, QStringLiteral("PD"), false);
    const int64_t doklad = pokl::cisloPokladny(k, QStringLiteral("PX"), true);
    const QString nazev = pokl::textHlavy(h, "NAZEVDO");
    // With DanDokl "1" the note names the invoice number, otherwise the document number. The
    // customer's name stands last, so the cut to 50 characters below shortens the name first.
    const QString poznamka =
        (k.s.S003.DanDokl.str() == QLatin1String("1")
             ? QStringLiteral("Uhrazena záloha-faktura č.") + QString::number(pokl::cisloHlavy(h, "FAKTURA"))
             : QStringLiteral("Uhrazena záloha-doklad č.") + QString::number(pokl::cisloHlavy(h, "DOKLAD")))
        + QStringLiteral(", ") + nazev;

    pokl::proved(k.tr,
           QStringLiteral("INSERT INTO S017 ( VYPIS, TYP, DATUM, POZNAMKA, FAKTURA, Doklad, POCSTAV, OSTPRIJMY, OstKartou, OSTVYDAJE, ODVODTRZEB, KomisNakup, BazarNakup, Kniha, UZEL, CU)\n"
                          "  VALUES         (:VYPIS,:TYP,:DATUM,:POZNAMKA,:FAKTURA,:Doklad,:POCSTAV,:OSTPRIJMY,:OstKartou,:OSTVYDAJE,:ODVODTRZEB,:KomisNakup,:BazarNakup,:Kniha,:UZEL,:CU)"),
           [&](db::Query& q) {
               q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
               q.ParamByName(QStringLiteral("TYP")).setString(QStringLiteral("OP"));
               q.ParamByName(QStringLiteral("DATUM")).setDateTime(pokl::casZapisu(h));
               q.ParamByName(QStringLiteral("POZNAMKA")).setString(poznamka.left(50));
               // In payment rows the FAKTURA column holds the receipt number from "PX" and Doklad
               // holds the invoice number, the reverse of what the names suggest; the sale's row
               // in ZapisTrzbuDoDeniku uses them as named.
               q.ParamByName(QStringLiteral("FAKTURA")).setInt64(doklad);
               q.ParamByName(QStringLiteral("Doklad")).setInt64(pokl::cisloHlavy(h, "FAKTURA"));
               // The amounts that do not apply are stored as zero, not left null, since in SQL a
               // null in one column would turn a sum across the columns into null.
               for (const char* p : {"POCSTAV", "OstKartou", "OSTVYDAJE", "ODVODTRZEB", "KomisNakup", "BazarNakup"})
                   q.ParamByName(QLatin1String(p)).setCurrency(Currency());
               q.ParamByName(QStringLiteral("OSTPRIJMY")).setCurrency(k.s.zalohaDL);
               pokl::vazbaPokladny(q);
           });
    // Keeps the receipt number in the state for the steps that follow the write.
    k.s.zapisDokladu.cisDokAko = doklad;
}

// Records the payment of a cash invoice in up to three places: the journal S017, the invoice
// payments H073 and the invoice history H074. The settings decide about the first two, the history
// entry is written every time. Only H073 and H074 are repeated on the next year's database; the
// journal row stays in this year's.
void ZapisUhraduFaktury(KontextZapisu& k, bool dalsiRok)
{
    const MemTable& h = k.p.S091;
    const int64_t faktura = pokl::cisloHlavy(h, "FAKTURA");
    const Currency kcCelC = pokl::castkaHlavy(h, "KCCELC");
    const int64_t vypis = pokl::cisloPokladny(k, QStringLiteral("PD"), false);
    const int64_t doklad = pokl::cisloPokladny(k, QStringLiteral("PX"), true);
    // Set before any insert and whatever the settings, so the number is known even when neither a
    // journal row nor a payment follows.
    k.s.zapisDokladu.cisDokUhr = doklad;

    // Values 1 and 3 write the journal row, and a payment as well only if FVUhradaH is 1. Values 2
    // and 4 write the payment alone, and any other value writes neither. So 3 with FVUhradaH 0
    // gives just the S017 row, and 2 just the H073 row.
    const int uhrada = TS001.UhradaFVH;
    const bool radekDeniku = uhrada == 1 || uhrada == 3;
    const bool platba = (radekDeniku && TU001.FVUhradaH == 1) || uhrada == 2 || uhrada == 4;

    // Stays empty without a journal row, so the payment text names a statement only if this
    // payment has a row there: "Úhrada - 1250,5 Kč - výpis 17" against "Úhrada - 1250,5 Kč".
    QString vypisText;
    if (radekDeniku) {
        pokl::proved(k.tr,
               QStringLiteral("INSERT INTO S017 ( VYPIS, TYP, DATUM, POZNAMKA, Doklad, FAKTURA, POCSTAV, OSTPRIJMY, OSTVYDAJE, ODVODTRZEB, KomisNakup, BazarNakup, Kniha, UZEL, CU)\n"
                              "  VALUES         (:VYPIS,:TYP,:DATUM,:POZNAMKA,:Doklad,:FAKTURA,:POCSTAV,:OSTPRIJMY,:OSTVYDAJE,:ODVODTRZEB,:KomisNakup,:BazarNakup,:Kniha,:UZEL,:CU)"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
                   q.ParamByName(QStringLiteral("TYP")).setString(QStringLiteral("OP"));
                   q.ParamByName(QStringLiteral("DATUM")).setDateTime(pokl::casZapisu(h));
                   q.ParamByName(QStringLiteral("POZNAMKA"))
                       .setString((QStringLiteral("Úhrada FV ") + QString::number(faktura) + QLatin1Char(' ')
                                   + pokl::textHlavy(h, "NAZEVDO"))
                                      .left(50));
                   // Swapped as in ZapisUhraduZalohy: the invoice goes into Doklad, the receipt
                   // number into FAKTURA.
                   q.ParamByName(QStringLiteral("Doklad")).setInt64(faktura);
                   q.ParamByName(QStringLiteral("FAKTURA")).setInt64(doklad);
                   for (const char* p : {"POCSTAV", "OSTVYDAJE", "ODVODTRZEB", "KomisNakup", "BazarNakup"})
                       q.ParamByName(QLatin1String(p)).setCurrency(Currency());
                   q.ParamByName(QStringLiteral("OSTPRIJMY")).setCurrency(kcCelC);
                   pokl::vazbaPokladny(q);
               });
        vypisText = QStringLiteral(" - výpis ") + QString::number(vypis);
    }

    if (platba) {
        const QDate datum = h.FieldByName(QStringLiteral("DATUM")).AsDate();
        const QString text = QStringLiteral("Úhrada - ") + pokl::prostaCastka(kcCelC) + QStringLiteral(" Kč") + vypisText;
        // The binding may run twice, once for each year's database. It only reads values fixed
        // beforehand, so both rows carry the same receipt number, amount and text. The payment is
        // in crowns, hence the rate of 1 and a zero CM.
        pokl::provedSDalsimRokem(k, dalsiRok,
                           QStringLiteral("INSERT INTO H073 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,CM,MENA,KURZ,KOEFKURZU,TEXT,CU)\n"
                                          "  VALUES (:FAKTURA,:ZDROJ,:DOKLAD,:RADEK,:DATUM,:KC,:CM,:MENA,:KURZ,:KOEFKURZU,:TEXT,:CU)"),
                           [&](db::Query& q) {
                               q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
                               q.ParamByName(QStringLiteral("ZDROJ")).setString(QStringLiteral("SK"));
                               q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
                               q.ParamByName(QStringLiteral("RADEK")).setInteger(1);
                               q.ParamByName(QStringLiteral("DATUM")).setDate(datum);
                               q.ParamByName(QStringLiteral("KC")).setCurrency(kcCelC);
                               q.ParamByName(QStringLiteral("CM")).setCurrency(Currency());
                               q.ParamByName(QStringLiteral("MENA")).setString(QStringLiteral("CZK"));
                               q.ParamByName(QStringLiteral("KURZ")).setCurrency(Currency::fromInt(1));
                               q.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(Currency::fromInt(1));
                               q.ParamByName(QStringLiteral("TEXT")).setString(text.left(80));
                               q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
                           });
    }

    // Stands outside both conditions, so the history shows the payment even when the settings
    // write no other row.
    pokl::provedSDalsimRokem(k, dalsiRok,
                       QStringLiteral("INSERT INTO H074 (FAKTURA,TEXT,CU)\n"
                                      "  VALUES (:FAKTURA,:TEXT,:CU)"),
                       [&](db::Query& q) {
                           q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
                           q.ParamByName(QStringLiteral("TEXT"))
                               .setString(QStringLiteral("Zápis úhrady faktury s formou úhrady \"H\" (sklad - pohyb zásob)"));
                           q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
                       });
}

// Empties the lines first and the head after them, so that whatever the post of an open line sets
// off still finds the head filled. The lines' table S092 ends closed and must be opened again
// before use, while S091 and S096 stay open and empty. The other tables and the state are not
// touched.
void VyprazdniPametDokladu(PametOkna& p, StavPohybu&)
{
    MemTable& r = p.S092;
    if (r.isActive()) {
        // A line half entered is posted first, so that whatever follows a
        // post (the seller's count of lines) still counts it; a refused post
        // changes nothing here.
        try {
            // A failed post leaves the row in edit or insert, so it is cancelled before the table
            // is emptied. The inner catch ignores only the post's failure; the outer one covers
            // the cancel and the emptying.
            if (r.state() == MemTable::State::Edit || r.state() == MemTable::State::Insert) {
                try {
                    r.Post();
                } catch (const std::exception&) {
                }
                if (r.state() != MemTable::State::Browse) r.Cancel();
            }
            r.EmptyTable();
        } catch (const std::exception&) {
        }
        // Outside the try block, so the table is closed even when emptying it failed.
        r.Close();
    }
    // Tables that are not open are skipped. Unlike above, an exception here goes to the caller.
    for (MemTable* t : {&p.S091, &p.S096})
        if (t->isActive()) t->EmptyTable();
}

} // namespace stock::pohyb
