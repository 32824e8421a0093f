/*
 * Revalues the unpaid foreign-currency invoices of a book at a new rate and posts the exchange
 * differences. SpocitejPreceneni works out the rows from heads, payments and the previous year's
 * set without storing anything; ZapisPreceneni takes such rows and replaces the stored set of that
 * year and currency, together with its journal documents, and adds history lines. NactiPreceneni
 * reads a stored set back. The new rate saved in one year is the starting rate of the next, so the
 * stored sets form a chain. Table names, journal source and the receivable or payable side come
 * from KnihaPreceneni, which lets one code serve different books.
 */
#include "accounting/faktury/preceneni.h"
#include "documents/denik/zapisdeniku.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"

namespace fv {

namespace {

// Replaces a stored coefficient of zero; the coalesce in the statements covers null only.
const Currency jednaKR = Currency::fromInt(1);

Currency vKcKR(Currency castka, Currency kurz, Currency koef)
{
    // When the conversion yields no value the amount counts as zero and no error is raised.
    return doklad::CastkaVKc(castka, kurz, koef, 2).value_or(Currency());
}

} // namespace

// An empty result means the input is accepted, and only then is `kurz` written; after a refusal
// the caller's value is unchanged.
QString ChybaZadaniPreceneni(const QString& mena, const QString& kurzText, Currency& kurz)
{
    if (mena.trimmed().isEmpty()) return QStringLiteral("Není zadána měna !");
    const QString t = kurzText.trimmed();
    if (t.isEmpty()) return QStringLiteral("Není zadán kurz !");
    const std::optional<Currency> k = Currency::parse(t);
    if (!k) return QStringLiteral("Chybně zadaný kurz !");
    // Zero is reported as a missing rate, not as a wrong one, so it has to be tested before the
    // range check.
    if (k->isZero()) return QStringLiteral("Není zadán kurz !");
    // A rate is a positive number of four decimals at most, and far below what an amount can hold.
    if (*k < Currency() || *k > Currency::fromInt(1000000))
        return QStringLiteral("Chybně zadaný kurz !");
    kurz = *k;
    return {};
}

Currency RozdilPreceneni(Currency cmNezapl, Currency kurz1, Currency kurz2, Currency koef)
{
    // Both values are converted separately and then subtracted. With 1000 unpaid, rates 24 and 25
    // and coefficient 1 this is 25000 - 24000 = 1000. The sign tells only whether the crown value
    // grew; whether that is a gain depends on the book and is decided in ZapisPreceneni.
    return vKcKR(cmNezapl, kurz2, koef) - vKcKR(cmNezapl, kurz1, koef);
}

std::vector<RadekPreceneni> NactiPreceneni(db::Database& d, const KnihaPreceneni& k, int rok, const QString& mena)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(t);
    // Table names cannot be bound, so they are put into the text from KnihaPreceneni, while the
    // year and currency are parameters. The left join keeps stored rows whose invoice head no
    // longer exists; these come back with an empty name and coefficient 1.
    QString sql = QStringLiteral(
        "select A.ROK, A.FAKTURA, A.MENA, A.FAKTCELK, A.CMNEZAPL, A.KURZ1, A.KURZ2, A.KCROZDIL, A.CU, "
        "B.NAZEV, coalesce(B.KOEFKURZU, 1) as KOEFKURZU "
        "from %1 A left join %2 B on B.FAKTURA = A.FAKTURA where A.ROK = :ROK ")
                      .arg(QLatin1String(k.preceneni), QLatin1String(k.hlavy));
    // A blank currency loads the whole year. The same test must guard the binding below, because
    // the parameter exists only when this condition was added.
    if (!mena.trimmed().isEmpty()) sql += QStringLiteral("and A.MENA = :MENA ");
    sql += QStringLiteral("order by A.FAKTURA");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("ROK")).setInteger(rok);
    // Trimmed and in upper case, the same form in which ZapisPreceneni stores it.
    if (!mena.trimmed().isEmpty()) q.ParamByName(QStringLiteral("MENA")).setString(mena.trimmed().toUpper());
    q.ExecQuery();
    std::vector<RadekPreceneni> out;
    for (; !q.Eof(); q.Next()) {
        RadekPreceneni r;
        r.rok = q.FieldByName(QStringLiteral("ROK")).AsInteger();
        r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        r.mena = q.FieldByName(QStringLiteral("MENA")).AsString().trimmed();
        r.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
        r.faktCelk = q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
        r.cmNezapl = q.FieldByName(QStringLiteral("CMNEZAPL")).AsCurrency();
        r.kurz1 = q.FieldByName(QStringLiteral("KURZ1")).AsCurrency();
        r.kurz2 = q.FieldByName(QStringLiteral("KURZ2")).AsCurrency();
        r.kcRozdil = q.FieldByName(QStringLiteral("KCROZDIL")).AsCurrency();
        r.koefKurzu = q.FieldByName(QStringLiteral("KOEFKURZU")).AsCurrency();
        if (r.koefKurzu.isZero()) r.koefKurzu = jednaKR;
        r.cu = q.FieldByName(QStringLiteral("CU")).AsInteger();
        out.push_back(r);
    }
    return out;
}

std::vector<RadekPreceneni> SpocitejPreceneni(db::Database& d, const KnihaPreceneni& k, int rok, const QString& mena,
                                              Currency kurz)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(t);
    // The unpaid amount is the invoice total less its payments in the foreign currency; the sum is
    // null for an invoice without payments, hence the coalesce. The where clause compares the
    // crown amounts instead, so it only preselects invoices. max() makes the subquery for last
    // year's rate return a single value, null when the invoice was not in that set.
    db::Query q(t, QStringLiteral(
                       "select A.FAKTURA, A.NAZEV, A.MENA, coalesce(A.FAKTCELK, 0) as FAKTCELK, A.KURZ, "
                       "coalesce(A.KOEFKURZU, 1) as KOEFKURZU, "
                       "coalesce(A.FAKTCELK, 0) - coalesce((select sum(U.CM) from %2 U where U.FAKTURA = A.FAKTURA), 0) as CMNEZAPL, "
                       "(select max(P.KURZ2) from %3 P where P.FAKTURA = A.FAKTURA and P.ROK = :ROKPRED and P.MENA = A.MENA) as KURZPRED "
                       "from %1 A where A.MENA = :MENA "
                       "and coalesce(A.KCCELC, 0) + coalesce(A.KRCM, 0) <> coalesce(A.KCZAPL, 0) "
                       "order by A.FAKTURA")
                       .arg(QLatin1String(k.hlavy), QLatin1String(k.uhrady), QLatin1String(k.preceneni)));
    q.ParamByName(QStringLiteral("ROKPRED")).setInteger(rok - 1);
    q.ParamByName(QStringLiteral("MENA")).setString(mena.trimmed().toUpper());
    q.ExecQuery();
    std::vector<RadekPreceneni> out;
    for (; !q.Eof(); q.Next()) {
        RadekPreceneni r;
        r.cmNezapl = q.FieldByName(QStringLiteral("CMNEZAPL")).AsCurrency();
        // An invoice can still differ in crowns though it is settled in its own currency, and then
        // there is nothing to revalue. An overpaid one has a negative amount and stays in.
        if (r.cmNezapl.isZero()) continue;
        r.rok = rok;
        r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        r.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
        r.mena = q.FieldByName(QStringLiteral("MENA")).AsString().trimmed();
        r.faktCelk = q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
        r.koefKurzu = q.FieldByName(QStringLiteral("KOEFKURZU")).AsCurrency();
        if (r.koefKurzu.isZero()) r.koefKurzu = jednaKR;
        const db::Field& pred = q.FieldByName(QStringLiteral("KURZPRED"));
        // The starting rate is last year's closing one if there is any, otherwise the invoice's
        // own. With an invoice rate of 24, last year's 25 and now 26, only the step from 25 to 26
        // is counted, as the earlier one belongs to last year's set.
        r.kurz1 = pred.isNull() ? q.FieldByName(QStringLiteral("KURZ")).AsCurrency() : pred.AsCurrency();
        r.kurz2 = kurz;
        r.kcRozdil = RozdilPreceneni(r.cmNezapl, r.kurz1, r.kurz2, r.koefKurzu);
        out.push_back(r);
    }
    return out;
}

QString TextHistoriePreceneni(Currency kcRozdil, const QDate& datum)
{
    // A negative difference is written as it is, without turning it into a loss or a gain; the
    // whole text is cut to 100 characters.
    return (QStringLiteral("zaúčtování kurzového rozdílu ") + format::formatN(kcRozdil, 15) + QStringLiteral(" Kč, ke dni ")
            + datum.toString(QStringLiteral("dd.MM.yyyy")))
        .left(100);
}

// Checks the rights, asks the user, then describes the work as a TUkonKnihy and lets
// TProvadecUkonu run it. Nothing is written before the question is answered with yes.
TVysledekUkonu ZapisPreceneni(db::Database& d, const ZadaniZapisuPreceneni& z, TDotazyUkonu& dotazy)
{
    TVysledekUkonu v;
    if (FormH02) {
        // Both rights are needed on the book's head table and on the journal; the first one
        // missing ends the operation.
        for (const char* tab : {z.kniha.hlavy, "H052"})
            for (const char* pravo : {"F2", "F9"})
                if (!FormH02->PravoTab(QLatin1String(tab), QLatin1String(pravo))) {
                    v.stav = TVysledekUkonu::Stav::Odmitnuto;
                    v.zprava = QStringLiteral("Nemáte oprávnění pro zápis (opravy) !");
                    return v;
                }
    }
    if (!dotazy.Otazka(QStringLiteral("Opravdu chcete zapsat a zaúčtovat kurzové rozdíly ?"), true)) {
        // Declining gives the same state as missing rights, but with no message.
        v.stav = TVysledekUkonu::Stav::Odmitnuto;
        return v;
    }
    // Shared by the two lambdas below: the work stores the current invoice here and kliceChyby
    // reads it, so an error can name the invoice being written. It is 0 until the first row is
    // reached.
    auto faktura = std::make_shared<int64_t>(0);
    TUkonKnihy u;
    u.dalsiRok = z.dalsiRok;
    u.rutina = QLatin1String(z.kniha.rutina);
    u.tabulkaChyby = QLatin1String(z.kniha.hlavy);
    u.kliceChyby = [faktura] { return QString::number(*faktura); };
    u.zprava = QStringLiteral("Přecenění kurzem se nepodařilo zapsat !");
    // `z` is captured by reference, so this work must not be kept beyond the call; `faktura` is
    // captured by value and shares ownership of the number.
    u.prace = [&z, faktura](TTransakceKnihy& t) {
        const KnihaPreceneni& k = z.kniha;
        // The journal rows of the set being replaced go with it, also of the
        // invoices the new set no longer holds (paid meanwhile); the journal
        // is this year's only.
        {
            db::Query stare(t.rok, QStringLiteral("select FAKTURA from %1 where ROK = :ROK and MENA = :MENA")
                                       .arg(QLatin1String(k.preceneni)));
            stare.ParamByName(QStringLiteral("ROK")).setInteger(z.rok);
            stare.ParamByName(QStringLiteral("MENA")).setString(z.mena.trimmed().toUpper());
            std::vector<int64_t> faktury;
            // The numbers must be collected before the delete below removes the rows they come
            // from. The query is closed before the journal is changed.
            for (stare.ExecQuery(); !stare.Eof(); stare.Next()) faktury.push_back(stare.field(0).AsInt64());
            stare.Close();
            for (const int64_t f : faktury) VymazDokladDeniku(t.rok, QLatin1String(k.zdroj), f);
        }
        // Clearing the year and currency first makes a repeated run replace the set instead of
        // adding second rows for the same invoices. With no rows in z.radky the old set is simply
        // removed.
        db::Query smaz(t.rok, QStringLiteral("delete from %1 where ROK = :ROK and MENA = :MENA").arg(QLatin1String(k.preceneni)));
        smaz.ParamByName(QStringLiteral("ROK")).setInteger(z.rok);
        smaz.ParamByName(QStringLiteral("MENA")).setString(z.mena.trimmed().toUpper());
        t.Proved(smaz);
        // One accounting period serves all documents, since they share the date datum3112.
        const int obdobi = VratObdobiUc(z.datum3112);
        for (const RadekPreceneni& r : z.radky) {
            *faktura = r.faktura;
            db::Query h078(t.rok, QStringLiteral(
                                      "insert into %1 (ROK, FAKTURA, MENA, FAKTCELK, CMNEZAPL, KURZ1, KURZ2, KCROZDIL, CU) "
                                      "values (:ROK, :FAKTURA, :MENA, :FAKTCELK, :CMNEZAPL, :KURZ1, :KURZ2, :KCROZDIL, :CU)")
                                      .arg(QLatin1String(k.preceneni)));
            // Year and currency are taken from the request, not from the row, so that what is
            // inserted matches the key used by the delete above on the next run.
            h078.ParamByName(QStringLiteral("ROK")).setInteger(z.rok);
            h078.ParamByName(QStringLiteral("FAKTURA")).setInt64(r.faktura);
            h078.ParamByName(QStringLiteral("MENA")).setString(z.mena.trimmed().toUpper());
            h078.ParamByName(QStringLiteral("FAKTCELK")).setCurrency(r.faktCelk);
            h078.ParamByName(QStringLiteral("CMNEZAPL")).setCurrency(r.cmNezapl);
            h078.ParamByName(QStringLiteral("KURZ1")).setCurrency(r.kurz1);
            h078.ParamByName(QStringLiteral("KURZ2")).setCurrency(r.kurz2);
            h078.ParamByName(QStringLiteral("KCROZDIL")).setCurrency(r.kcRozdil);
            h078.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
            t.Proved(h078);

            db::Query ucet(t.rok, QStringLiteral("select UCETUC from %1 where FAKTURA = :FAKTURA").arg(QLatin1String(k.hlavy)));
            ucet.ParamByName(QStringLiteral("FAKTURA")).setInt64(r.faktura);
            ucet.ExecQuery();
            QString ucetFa = ucet.Eof() ? QString() : ucet.field(0).AsString().trimmed();
            ucet.Close();
            // The invoice's own account is used when it has one; a missing head, an empty account
            // or 000000 falls back to the account of the book.
            if (ucetFa.isEmpty() || ucetFa == QLatin1String("000000")) ucetFa = QLatin1String(k.ucet);

            // One row per invoice, its document replaced; the journal is this year's only.
            DokladDeniku d;
            d.zdroj = QLatin1String(k.zdroj);
            d.doklad = r.faktura;
            d.datum = z.datum3112;
            d.obdobi = obdobi;
            d.cu = int16_t(z.cu);
            RadekDeniku j;
            // A receivable that grew is a gain, a payable that grew a loss.
            const bool zisk = k.zavazky ? r.kcRozdil <= Currency() : r.kcRozdil > Currency();
            // The sign is turned so that the posted amount is not negative; the direction is
            // carried by the accounts. A receivable with -500 is a loss of 500, a payable with
            // -500 a gain of 500. A zero difference still gets a row, with amount 0.
            j.kc = k.zavazky ? (zisk ? -r.kcRozdil : r.kcRozdil) : (zisk ? r.kcRozdil : -r.kcRozdil);
            j.dp = QStringLiteral("01");
            // For a gain the invoice account stands in ucetM against 663000 in ucetD; for a loss
            // 563000 stands in ucetM against the invoice account. Swapping one side without the
            // other would break the pair.
            j.ucetM = zisk ? ucetFa : QStringLiteral("563000");
            j.ucetD = zisk ? QStringLiteral("663000") : ucetFa;
            j.stredM = j.stredD = z.stred.trimmed();
            // The prefix takes 14 of the 30 characters, which leaves 16 for the invoice number.
            j.poznamka = (QStringLiteral("kurz.rozdíl - ") + QString::number(r.faktura)).left(30);
            j.fakturaM = j.fakturaD = r.faktura;
            j.prazdneNull = nullradku::Vychozi | nullradku::AnalM | nullradku::AnalD | nullradku::VykonM
                            | nullradku::VykonD | nullradku::Mena;
            d.radky.push_back(std::move(j));
            // The delete is an argument, so it runs before the document is written, and its result
            // tells the writer whether an earlier document was there. Invoices of the old set were
            // already cleared above, so here it matters for the others.
            ZapisDokladDeniku(t.rok, d, VymazDokladDeniku(t.rok, d.zdroj, d.doklad) > 0);

            // History is only added to, so repeating the revaluation leaves a further line for the
            // invoice.
            db::Query h074(t.rok, QStringLiteral("insert into %1 (FAKTURA, TEXT, CU) values (:FAKTURA, :TEXT, :CU)")
                                      .arg(QLatin1String(k.historie)));
            h074.ParamByName(QStringLiteral("FAKTURA")).setInt64(r.faktura);
            h074.ParamByName(QStringLiteral("TEXT")).setString(TextHistoriePreceneni(r.kcRozdil, z.datum3112));
            h074.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
            t.Proved(h074);
        }
    };
    // Declared before the executor that uses it, so it is destroyed after it.
    db::Transaction rok(d);
    // Without DataModule1 the executor gets no transaction for the next year.
    TProvadecUkonu provadec(rok, DataModule1 ? &DataModule1->TransDalsiRok : nullptr);
    return provadec.Proved(u, QLatin1String(z.kniha.hlavy));
}

} // namespace fv
