/*
 * Loads invoices, their payments and payment orders into RadekUhrady rows, and writes new or
 * corrected payments back together with history and job revenue. The Kniha value picks the tables
 * for the loaders and the writer alike, through tab1 to tab4. The loaders open their own read-only
 * transactions and return plain rows; the caller hands its rows to ZapisUhrady in
 * ZadaniZapisuUhrad. There the limits are checked first, then the writing steps run as one piece
 * of work in the transaction that TProvadecUkonu supplies. A correction deletes the invoice's
 * payments before inserting its rows, so its sums must be taken both before the delete and after
 * the last insert.
 */
#include "accounting/uhradyfaktur/zapisuhrad.h"
#include <algorithm>
#include <cmath>
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/text/rounding.h"
#include "platform/programtime.h"

namespace uhradyfa {

namespace {

QString text(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString().trimmed(); }
// A null column reads as zero, so sums over no payments and amounts never filled in can be used in
// arithmetic without a test.
Currency castka(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}
// A null column gives an invalid QDate; callers test isValid instead of looking at the field
// again.
QDate datum(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? QDate() : f.AsDate();
}
// The four helpers give the tables of one book: tab1 the invoices, tab2 their payments, tab3 the
// history, tab4 the invoice lines. The names are concatenated into the SQL because a table name
// cannot be a bound parameter, so they must stay fixed literals.
QString tab1(Kniha k) { return k == Kniha::Prijate ? QStringLiteral("H021") : QStringLiteral("H023"); }
QString tab2(Kniha k) { return k == Kniha::Prijate ? QStringLiteral("H071") : QStringLiteral("H073"); }
QString tab3(Kniha k) { return k == Kniha::Prijate ? QStringLiteral("H072") : QStringLiteral("H074"); }
QString tab4(Kniha k) { return k == Kniha::Prijate ? QStringLiteral("H022") : QStringLiteral("H024"); }

// A rate equal to this marks an amount in crowns; any other rate makes the code take the foreign
// currency columns.
const Currency jedna = Currency::fromInt(1);

// The invoice columns of a row from a query over the invoice (F.*).
void fakturaDoRadku(const db::Query& q, RadekUhrady& r)
{
    // Fields are found by their plain names, so a joining query must leave these names to the
    // invoice and alias the other table's columns, as NactiUhrady does with UMENA, UKURZ and
    // UKOEF.
    r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    r.nazev = text(q, "NAZEV");
    r.datVyst = datum(q, "DATVYST");
    r.datSplat = datum(q, "DATSPLAT");
    r.mena = text(q, "MENA");
    r.kurz = castka(q, "KURZ");
    r.koefKurzu = castka(q, "KOEFKURZU");
    // A missing or zero rate turns into one and so makes the row a crown row. The coefficient is
    // also replaced when negative.
    if (r.kurz.isZero()) r.kurz = jedna;
    if (r.koefKurzu <= Currency()) r.koefKurzu = jedna;
    r.faktCelk = castka(q, "FAKTCELK");
    r.kcCelC = castka(q, "KCCELC");
    const db::Field dz = q.FieldByName(QStringLiteral("DATZAPL"));
    r.datZapl = dz.isNull() ? QDateTime() : dz.AsDateTime();
    r.kcZapl = castka(q, "KCZAPL");
    r.cmZapl = castka(q, "CMZAPL");
    // What is left to pay, in the invoice's currency: with rate 25, FAKTCELK 100 and CMZAPL 40 it
    // is 60. At rate one it is KCCELC less KCZAPL. An overpaid invoice gives an amount of the
    // opposite sign, not zero, and so is not marked uhrazena below.
    r.neZapl = r.kurz != jedna ? r.faktCelk - r.cmZapl : r.kcCelC - r.kcZapl;
    // The row starts as a payment of the whole remainder in the invoice's own currency and rate.
    // The fields ending in Uhr belong to the payment and may differ later from the invoice's.
    r.castka = r.neZapl;
    r.menaUhr = r.mena;
    r.kurzUhr = r.kurz;
    r.koefUhr = r.koefKurzu;
    // Rows with stav of zero or less are left out when new payments are written, so a loaded row
    // takes part unless this is changed.
    r.stav = 1;
    r.uhrazena = r.neZapl.isZero();
}

QString castkaTextem(Currency c) { return format::currToStr(c); }

struct Souhrn {
    Currency kc, cm;
    int pocet = 0;
};
Souhrn souhrn(db::Transaction& t, Kniha k, int64_t faktura)
{
    // An aggregate without group by returns one row even when the invoice has no payments: the
    // sums are then null and read as zero, and the count is 0. The query runs in the caller's
    // transaction, so it sees deletes and inserts already made there.
    db::Query q(t, QStringLiteral("select sum(KC) as KC, sum(CM) as CM, count(1) as POCET from ") + tab2(k) +
                       QStringLiteral(" where FAKTURA = :FAKTURA"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ExecQuery();
    return {castka(q, "KC"), castka(q, "CM"), q.FieldByName(QStringLiteral("POCET")).AsInteger()};
}

}   // namespace

// The highest amount still accepted; ZapisUhrady refuses only what exceeds it, in either direction
// from zero.
Currency NejvyssiCastka() { return Currency::fromInt(999999999999LL); }

std::optional<Currency> CastkaZTextu(QString t)
{
    // Grouping spaces, ordinary or non-breaking, are dropped and a decimal comma becomes a point:
    // "1 234,50" is read as "1234.50". A point used for grouping is not removed, so "1.234,50"
    // ends with two points and is refused.
    t.remove(QLatin1Char(' ')).remove(QChar(0xA0)).replace(QLatin1Char(','), QLatin1Char('.'));
    // An empty field means zero, while nullopt is kept for text that is not a usable number;
    // callers must tell the two apart.
    if (t.isEmpty()) return Currency();
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::abs(d) >= 1e14) return std::nullopt;
    return Currency::parse(t);
}

QDate VychoziDatumUhrady(const QDate& dnes, const QDate& datumZapis)
{
    // The default is the last working day before today: from a Monday it steps to Sunday, Saturday
    // and then Friday. Days 6 and 7 are Saturday and Sunday; public holidays are not considered.
    QDate d = dnes.addDays(-1);
    while (d.dayOfWeek() >= 6) d = d.addDays(-1);
    // The upper limit is applied after the weekend step, so when datumZapis is itself a Saturday
    // or Sunday, that day is returned.
    if (datumZapis.isValid() && d > datumZapis) d = datumZapis;
    return d;
}

std::optional<RadekUhrady> NactiFakturu(db::Database& d, Kniha k, int64_t faktura, const QDate& den, const QString& textZap)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select FAKTURA, NAZEV, DATVYST, DATSPLAT, MENA, KURZ, KOEFKURZU, FAKTCELK, KCCELC, DATZAPL,"
                                  " KCZAPL, CMZAPL from ") +
                       tab1(k) + QStringLiteral(" where FAKTURA = :FAKTURA"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ExecQuery();
    // An unknown invoice number gives nullopt, which keeps it apart from an invoice with empty
    // amounts.
    if (q.Eof()) return std::nullopt;
    RadekUhrady r;
    fakturaDoRadku(q, r);
    r.datum = den.isValid() ? den : programtime::today();
    r.text = textZap;
    return r;
}

std::vector<RadekUhrady> NactiUhrady(db::Database& d, Kniha k, int64_t faktura)
{
    std::vector<RadekUhrady> v;
    db::Transaction t(d, db::Transaction::ReadOnly);
    // The left join keeps a payment whose invoice row is not found; its invoice amounts then read
    // as zero. The ID in the ordering keeps payments of the same day in a stable sequence.
    db::Query q(t, QStringLiteral("select U.ZDROJ, U.DOKLAD, U.RADEK, U.DATUM, U.KC, U.CM, U.MENA as UMENA, U.KURZ as UKURZ,"
                                  " U.KOEFKURZU as UKOEF, U.TEXT, F.FAKTURA, F.NAZEV, F.DATVYST, F.DATSPLAT, F.MENA, F.KURZ,"
                                  " F.KOEFKURZU, F.FAKTCELK, F.KCCELC, F.KCZAPL, F.DATZAPL, F.CMZAPL from ") +
                       tab2(k) + QStringLiteral(" U left join ") + tab1(k) +
                       QStringLiteral(" F on F.FAKTURA = U.FAKTURA where U.FAKTURA = :FAKTURA order by U.DATUM, U.ID"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekUhrady r;
        // This must come before the assignments below: it fills the currency, rate, amount and
        // text-free defaults from the invoice, and the payment's own values then replace them.
        fakturaDoRadku(q, r);
        // Taken from the argument because F.FAKTURA is null when the join finds no invoice.
        r.faktura = faktura;
        r.zdroj = text(q, "ZDROJ");
        r.doklad = q.FieldByName(QStringLiteral("DOKLAD")).isNull() ? 0 : q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        r.radek = q.FieldByName(QStringLiteral("RADEK")).isNull() ? 0 : q.FieldByName(QStringLiteral("RADEK")).AsInteger();
        r.datum = datum(q, "DATUM");
        // Both amounts are kept as stored, since a correction writes kc and cm back without
        // converting them again.
        r.kc = castka(q, "KC");
        r.cm = castka(q, "CM");
        // The payment's own currency and rate.
        r.mena = text(q, "UMENA");
        r.kurz = castka(q, "UKURZ");
        r.koefKurzu = castka(q, "UKOEF");
        if (r.kurz.isZero()) r.kurz = jedna;
        if (r.koefKurzu <= Currency()) r.koefKurzu = jedna;
        // The amount in the payment's own currency, chosen by the payment's rate and not by the
        // invoice's.
        r.castka = r.kurz != jedna ? r.cm : r.kc;
        r.text = text(q, "TEXT");
        r.stav = 1;
        r.uhrazena = false;
        v.push_back(r);
    }
    return v;
}

std::vector<RadekUhrady> NactiPrikaz(db::Database& d, const QDate& den, QStringList* vystornovane)
{
    std::vector<RadekUhrady> v;
    db::Transaction t(d, db::Transaction::ReadOnly);
    // Order lines are joined to their order for the due date and total, and to H021, the received
    // invoices, for the invoice data. Lines whose invoice is not found drop out through the inner
    // join.
    db::Query q(t, QStringLiteral("select L.KOD as PKOD, L.CISLO as PCISLO, L.CASTKA as PCASTKA, P.CELKEM as PCELKEM,"
                                  " F.FAKTURA, F.NAZEV, F.DATVYST,"
                                  " F.DATSPLAT, F.MENA, F.KURZ, F.KOEFKURZU, F.FAKTCELK, F.KCCELC, F.DATZAPL, F.KCZAPL, F.CMZAPL"
                                  " from H056 L join H055 P on P.KOD = L.KOD and P.CISLO = L.CISLO"
                                  " join H021 F on F.FAKTURA = L.FAKTURA"
                                  " where L.KNIHA = 'Z' and P.DATSPLAT = :DATUM order by L.KOD, L.CISLO, L.RADEK"));
    q.ParamByName(QStringLiteral("DATUM")).setDate(den);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        // a cancelled order keeps its lines, but pays nothing
        if (castka(q, "PCELKEM").isZero()) {
            const QString cislo = text(q, "PKOD") + QLatin1Char('-') + text(q, "PCISLO");
            // The order number is reported once even if the order has several lines. The list is
            // optional, and cancelled orders are skipped without it too.
            if (vystornovane && !vystornovane->contains(cislo)) *vystornovane << cislo;
            continue;
        }
        RadekUhrady r;
        fakturaDoRadku(q, r);
        r.text = QStringLiteral("Úhrada dle příkazu č.") + text(q, "PKOD") + QLatin1Char('-') + text(q, "PCISLO");
        // The amount on the order replaces the remainder suggested by fakturaDoRadku, so an order
        // for part of an invoice pays just that part.
        r.castka = castka(q, "PCASTKA");
        r.datum = den.isValid() ? den : programtime::today();
        v.push_back(r);
    }
    return v;
}

namespace {

// A correction's payments of the invoice gone (and its job revenues); what
// they summed up to before is returned for the history.
Souhrn VymazPredchoziZU(TTransakceKnihy& t, const ZadaniZapisuUhrad& z, Kniha k)
{
    // The sums must be read before the delete below, otherwise the history would show zeros as the
    // earlier state.
    Souhrn pred = souhrn(t.rok, k, z.cisFa);
    db::Query del(t.rok, QStringLiteral("delete from ") + tab2(k) + QStringLiteral(" where FAKTURA = :FAKTURA"));
    del.ParamByName(QStringLiteral("FAKTURA")).setInt64(z.cisFa);
    t.Proved(del);
    if (z.zpusZapZak > 0) {
        // ZDROJ, DOKLAD and TYPPOL must match what ZapisZakazkyZU inserts, with TYPPOL 5 for the
        // received book and 6 for the other. If they drifted apart, a correction would leave the
        // old revenue beside the new.
        db::Query dz(t.rok, QStringLiteral("delete from V022 where ZDROJ = 'RZ' and DOKLAD = :DOKLAD and TYPPOL = :TYPPOL"));
        dz.ParamByName(QStringLiteral("DOKLAD")).setInt64(z.cisFa);
        dz.ParamByName(QStringLiteral("TYPPOL")).setString(k == Kniha::Prijate ? QStringLiteral("5") : QStringLiteral("6"));
        t.Proved(dz);
    }
    return pred;
}

// The statements of the write, made once for all its rows.
struct DotazyZapisuUhrad {
    // ins adds a payment, his a history line and zak a job revenue; fa reads the invoice amounts
    // to be split by job and zbyva what is still unpaid. They are executed again for further rows,
    // so the code using them sets the parameters anew and closes the two selects after reading.
    db::Query ins, his, fa, zbyva, zak;
    DotazyZapisuUhrad(db::Transaction& rok, Kniha k)
        : ins(rok, QStringLiteral("insert into ") + tab2(k) +
                       QStringLiteral(" (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA, KURZ, KOEFKURZU, TEXT, CU)"
                                      " values (:FAKTURA, :ZDROJ, :DOKLAD, :RADEK, :DATUM, :KC, :CM, :MENA, :KURZ,"
                                      " :KOEFKURZU, :TEXT, :CU)")),
          his(rok, QStringLiteral("insert into ") + tab3(k) + QStringLiteral(" (FAKTURA, TEXT, CU) values (:FAKTURA, :TEXT, :CU)")),
          fa(rok, QStringLiteral("select KCCELC, KCDPH1, KCDPH2, KCDPH3, ZAKAZKA from ") + tab1(k) +
                      QStringLiteral(" where FAKTURA = :FAKTURA")),
          zbyva(rok, QStringLiteral("select KURZ, FAKTCELK, CMZAPL, KCCELC, KCZAPL from ") + tab1(k) +
                         QStringLiteral(" where FAKTURA = :FAKTURA")),
          zak(rok, QStringLiteral("insert into V022 (ZAKAZKA, TYPPOL, ZDROJ, DOKLAD, RADEK, DATUM, MNOZ, MJ, TYPD, PCENA, PCENAD)"
                                  " values (:ZAKAZKA, :TYPPOL, 'RZ', :DOKLAD, 1, :DATUM, 1, 'Kč', '9', :PCENA, :PCENAD)"))
    {
    }
};

// A corrected payment row written back as the user left it.
void ZapisRadekOpravyZU(TTransakceKnihy& t, db::Query& ins, const ZadaniZapisuUhrad& z, const RadekUhrady& r, int64_t faktura,
                        const QDate& den)
{
    // Source, document and line number are kept, so a payment that came from elsewhere does not
    // turn into a manual one. No conversion is made and no question asked here.
    ins.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    ins.ParamByName(QStringLiteral("ZDROJ")).setString(r.zdroj);
    ins.ParamByName(QStringLiteral("DOKLAD")).setInt64(r.doklad);
    ins.ParamByName(QStringLiteral("RADEK")).setInteger(r.radek);
    // A corrected row may have no date and is stored with null, whereas a new payment without a
    // date is left out.
    if (den.isValid()) ins.ParamByName(QStringLiteral("DATUM")).setDate(den);
    else ins.ParamByName(QStringLiteral("DATUM")).setNull();
    ins.ParamByName(QStringLiteral("KC")).setCurrency(r.kc);
    ins.ParamByName(QStringLiteral("CM")).setCurrency(r.cm);
    ins.ParamByName(QStringLiteral("MENA")).setString(r.mena);
    ins.ParamByName(QStringLiteral("KURZ")).setCurrency(r.kurz);
    ins.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(r.koefKurzu);
    ins.ParamByName(QStringLiteral("TEXT")).setString(r.text.left(80));
    ins.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
    t.Proved(ins);
}

// A new payment of an invoice and its history; false when the row is left
// out (no payment typed, or an invoice paid meanwhile the user keeps so).
bool ZapisRadekUhradyZU(TTransakceKnihy& t, DotazyZapisuUhrad& q, const ZadaniZapisuUhrad& z, TDotazyUkonu& dotazy,
                        const RadekUhrady& r, int64_t faktura, const QDate& den, Currency& kc)
{
    // On success kc holds the payment in crowns, which the caller needs for the job revenue; when
    // the result is false it must not be used.
    const Kniha k = z.kniha;
    db::Query& ins = q.ins;
    db::Query& his = q.his;
    db::Query& zbyva = q.zbyva;
    if (r.stav <= 0 || !den.isValid() || r.castka.isZero()) return false;
    // An invoice paid in full meanwhile (by another user, or by a row
    // above) takes a further payment only when the user says so.
    zbyva.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    // The remainder is read again for this row in the writing transaction, because r.neZapl shows
    // the state at the time of loading.
    zbyva.ExecQuery();
    if (!zbyva.Eof()) {
        // A zero or null rate counts as crowns here, the same reading as in fakturaDoRadku.
        const bool cizi = castka(zbyva, "KURZ") != jedna && !castka(zbyva, "KURZ").isZero();
        const Currency zbytek = cizi ? castka(zbyva, "FAKTCELK") - castka(zbyva, "CMZAPL")
                                     : castka(zbyva, "KCCELC") - castka(zbyva, "KCZAPL");
        zbyva.Close();
        // The question is asked only when exactly nothing remains; a partly paid or overpaid
        // invoice goes on without it. A refusal skips this row and the others continue.
        if (zbytek.isZero() && !dotazy.Otazka(QStringLiteral("Faktura ") + QString::number(faktura) +
                                                  QStringLiteral(" je již uhrazena !\rZapsat přesto úhradu ?"),
                                              false))
            return false;
    } else {
        zbyva.Close();
    }
    const Currency koef = r.koefUhr > Currency() ? r.koefUhr : jedna;
    if (r.kurzUhr != jedna) {
        // The conversion gives no value when it cannot express the result. The exception then ends
        // the whole work, not just this row.
        const std::optional<Currency> vKc = doklad::CastkaVKc(r.castka, r.kurzUhr, koef);
        if (!vKc) throw TOdmitnutiUkonu(QStringLiteral("Částka úhrady faktury ") + QString::number(faktura) +
                                        QStringLiteral(" je příliš velká !"));
        // Payment of exactly the invoice total takes the invoice's own crown total, so no rounding
        // difference stays open. With 100.00 at rate 24.335 the conversion gives 2433.50, but if
        // KCCELC is 2434.00, then 2434.00 is stored.
        kc = r.castka == r.faktCelk ? r.kcCelC : *vKc;
        ins.ParamByName(QStringLiteral("CM")).setCurrency(r.castka);
    } else {
        kc = r.castka;
        // Set to null explicitly because the same statement may have carried a foreign amount for
        // the row before.
        ins.ParamByName(QStringLiteral("CM")).setNull();
    }
    ins.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    ins.ParamByName(QStringLiteral("ZDROJ")).setString(QStringLiteral("RZ"));
    ins.ParamByName(QStringLiteral("DOKLAD")).setInt64(faktura);
    ins.ParamByName(QStringLiteral("RADEK")).setInteger(1);
    ins.ParamByName(QStringLiteral("DATUM")).setDate(den);
    ins.ParamByName(QStringLiteral("KC")).setCurrency(kc);
    ins.ParamByName(QStringLiteral("MENA")).setString(r.menaUhr);
    ins.ParamByName(QStringLiteral("KURZ")).setCurrency(r.kurzUhr);
    ins.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(koef);
    ins.ParamByName(QStringLiteral("TEXT")).setString(r.text.left(80));
    ins.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
    t.Proved(ins);
    his.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    // The history shows the amount as typed, in the payment's currency, not its value in crowns.
    // The permitted length depends on the book.
    his.ParamByName(QStringLiteral("TEXT")).setString((r.text + QStringLiteral(" - ") + castkaTextem(r.castka) +
                                                       QLatin1Char(' ') + r.menaUhr + QStringLiteral(", ") +
                                                       format::dateToStr(den))
                                                          .left(k == Kniha::Prijate ? 80 : 120));
    his.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
    t.Proved(his);
    return true;
}

// Job revenue: the payment's share of the invoice by job.
void ZapisZakazkyZU(TTransakceKnihy& t, DotazyZapisuUhrad& q, const ZadaniZapisuUhrad& z, int64_t faktura, Currency kc,
                    const QDate& den)
{
    const Kniha k = z.kniha;
    db::Query& fa = q.fa;
    db::Query& zak = q.zak;
    fa.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    fa.ExecQuery();
    if (fa.Eof()) {
        fa.Close();
        return;
    }
    const Currency kcCelC = castka(fa, "KCCELC");
    struct Zak {
        int64_t zakazka;
        Currency kcBD, kcCelC;
    };
    std::vector<Zak> zakazky;
    // Mode 1 gives the whole invoice to the job in its header. The base is the total less the
    // three tax amounts: 1210 with tax of 210 gives 1000.
    if (z.zpusZapZak == 1) {
        const int64_t zk = fa.FieldByName(QStringLiteral("ZAKAZKA")).isNull() ? 0 : fa.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
        zakazky.push_back({zk, kcCelC - castka(fa, "KCDPH1") - castka(fa, "KCDPH2") - castka(fa, "KCDPH3"), kcCelC});
    }
    fa.Close();
    // Without a total no share can be computed; this also prevents a division by zero below.
    if (kcCelC.isZero()) return;
    // Mode 2 adds up the invoice lines by job. Lines without a job gather under 0, which is not
    // written but still counts as a group.
    if (z.zpusZapZak == 2) {
        db::Query l(t.rok, QStringLiteral("select ZAKAZKA, KCBD, SAZBADPH from ") + tab4(k) + QStringLiteral(" where FAKTURA = :FAKTURA"));
        l.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        for (l.ExecQuery(); !l.Eof(); l.Next()) {
            const int64_t zk = l.FieldByName(QStringLiteral("ZAKAZKA")).isNull() ? 0 : l.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
            const Currency bd = castka(l, "KCBD");
            // If the price with tax cannot be computed, the base stands in for it.
            const Currency celk = doklad::CenaSDani(bd, castka(l, "SAZBADPH")).value_or(bd);
            auto it = std::find_if(zakazky.begin(), zakazky.end(), [zk](const Zak& x) { return x.zakazka == zk; });
            if (it == zakazky.end()) zakazky.push_back({zk, bd, celk});
            else {
                it->kcBD += bd;
                it->kcCelC += celk;
            }
        }
    }
    // The part of the invoice covered by this payment: 605 of 1210 is 0.5, so a job with base 1000
    // receives PCENA 500 and, as the only group, PCENAD 605.
    const Currency podil = kc / kcCelC;
    for (const Zak& x : zakazky) {
        if (x.zakazka <= 0) continue;
        zak.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(x.zakazka);
        zak.ParamByName(QStringLiteral("TYPPOL")).setString(k == Kniha::Prijate ? QStringLiteral("5") : QStringLiteral("6"));
        zak.ParamByName(QStringLiteral("DOKLAD")).setInt64(faktura);
        zak.ParamByName(QStringLiteral("DATUM")).setDate(den);
        zak.ParamByName(QStringLiteral("PCENA")).setCurrency(Zaokrouhli(-2, x.kcBD * podil));
        // With a single group the invoice total is used instead of the sum of lines, so rounding
        // in the lines cannot make a full payment differ from KCCELC. A job beside lines without a
        // job makes two groups and uses the line sums.
        zak.ParamByName(QStringLiteral("PCENAD")).setCurrency(Zaokrouhli(-2, (zakazky.size() == 1 ? kcCelC : x.kcCelC) * podil));
        t.Proved(zak);
    }
}

} // namespace

TVysledekUkonu ZapisUhrady(db::Database& d, const ZadaniZapisuUhrad& z, TDotazyUkonu& dotazy)
{
    const Kniha k = z.kniha;
    // Values no user could mean are refused before anything is written.
    for (const RadekUhrady& r : z.radky) {
        // Limits apply to the absolute value, as negative payments are allowed. A correction is
        // checked on the stored kc and cm, a new payment on the typed castka.
        const Currency c = z.oprava ? (r.kc < Currency() ? -r.kc : r.kc) : (r.castka < Currency() ? -r.castka : r.castka);
        if (c > NejvyssiCastka() || (z.oprava && (r.cm < Currency() ? -r.cm : r.cm) > NejvyssiCastka())) {
            TVysledekUkonu v;
            v.stav = TVysledekUkonu::Stav::Odmitnuto;
            v.zprava = QStringLiteral("Částka úhrady faktury ") + QString::number(r.faktura) + QStringLiteral(" je příliš velká !");
            return v;
        }
        const Currency kurz = z.oprava ? r.kurz : r.kurzUhr;
        // The rate matters only for rows with a positive stav, while the amount limit above covers
        // the others too.
        if (kurz <= Currency() && r.stav > 0) {
            TVysledekUkonu v;
            v.stav = TVysledekUkonu::Stav::Odmitnuto;
            v.zprava = QStringLiteral("Chybně zadaný kurz úhrady faktury ") + QString::number(r.faktura) + QStringLiteral(" !");
            return v;
        }
    }
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormUD3.btnZapsatClick");
    u.tabulkaChyby = tab2(k);
    u.kliceChyby = [] { return QString(); };
    u.zprava = QStringLiteral("Úhrady faktur se nepodařilo zapsat !");
    u.zmena = z.oprava ? QStringLiteral("Oprava úhrad") : QStringLiteral("Zápis úhrad");
    u.popis = QStringLiteral("Ruční zápis úhrad");
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    QString seznam;
    // The conditions repeat those that open ZapisRadekUhradyZU and must change with them. The list
    // is built before the work starts, so the user's answers there do not affect it.
    if (!z.oprava)
        for (const RadekUhrady& r : z.radky)
            if (r.stav > 0 && r.datum.isValid() && !r.castka.isZero())
                seznam += QString::number(r.faktura) + QLatin1Char(' ') + castkaTextem(r.castka) + QLatin1Char(' ') + r.mena +
                          QLatin1Char(' ') + format::dateToStr(r.datum) + QStringLiteral("\r\n");
    u.seznam = seznam;
    // The lambda captures by reference, so it may run only while ZapisUhrady and its arguments
    // still exist.
    u.prace = [&](TTransakceKnihy& t) {
        Souhrn pred;
        // The old payments must go before the loop, since the delete takes the invoice's payments
        // regardless of source and would remove the new rows as well.
        if (z.oprava) pred = VymazPredchoziZU(t, z, k);
        DotazyZapisuUhrad q(t.rok, k);
        for (const RadekUhrady& r : z.radky) {
            Currency kc;
            QDate den = r.datum;
            // In a correction the rows belong to the one corrected invoice, whatever number a row
            // itself carries.
            const int64_t faktura = z.oprava ? z.cisFa : r.faktura;
            if (z.oprava) {
                kc = r.kc;
                ZapisRadekOpravyZU(t, q.ins, z, r, faktura, den);
            } else if (!ZapisRadekUhradyZU(t, q, z, dotazy, r, faktura, den, kc)) {
                continue;
            }
            // A payment worth zero crowns has no share to give to jobs; zpusZapZak of zero or less
            // turns the job revenue off.
            if (z.zpusZapZak <= 0 || kc.isZero()) continue;
            ZapisZakazkyZU(t, q, z, faktura, kc, den);
        }
        db::Query& his = q.his;
        if (z.oprava) {
            // Read after the last insert in the same transaction, so the history compares true
            // totals. Removing one of two payments gives "Počet: 2 -> 1"; a correction with no
            // rows left ends at 0.
            const Souhrn po = souhrn(t.rok, k, z.cisFa);
            his.ParamByName(QStringLiteral("FAKTURA")).setInt64(z.cisFa);
            his.ParamByName(QStringLiteral("TEXT")).setString(
                QStringLiteral("Oprava úhrad - Kč: ") + castkaTextem(pred.kc) + QStringLiteral(" -> ") + castkaTextem(po.kc) +
                QStringLiteral(", CM: ") + castkaTextem(pred.cm) + QStringLiteral(" -> ") + castkaTextem(po.cm) +
                QStringLiteral(", Počet: ") + QString::number(pred.pocet) + QStringLiteral(" -> ") + QString::number(po.pocet));
            his.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
            t.Proved(his);
        }
    };
    db::Transaction rok(d);
    // Without the data module there is no transaction for the following year, and a null pointer
    // is passed.
    TProvadecUkonu provadec(rok, DataModule1 ? &DataModule1->TransDalsiRok : nullptr);
    return provadec.Proved(u, tab1(k));
}

bool FakturaKUhradeHotove::cizi() const
{
    // Here the currency code decides, not the rate as in the rows above. The code is trimmed and
    // upper-cased, so " kč" is domestic, and so is an empty currency.
    static const QStringList domaci{QStringLiteral("CZK"), QStringLiteral("KČ"), QStringLiteral("KC")};
    return !mena.trimmed().isEmpty() && !domaci.contains(mena.trimmed().toUpper());
}

std::optional<FakturaKUhradeHotove> NactiFakturuKUhradeHotove(db::Database& d, int64_t faktura)
{
    FakturaKUhradeHotove f;
    f.faktura = faktura;
    db::Transaction t(d, db::Transaction::ReadOnly);
    // Only H023, the issued invoices, is read, so a number from the received book must not be
    // passed here.
    db::Query q(t, QStringLiteral("select NAZEV, MENA, KURZ, KOEFKURZU, KCCELC, KRCM, KCZAPL, FAKTCELK, CMZAPL, DATZAPL, ZNAK"
                                  " from H023 where FAKTURA = :FAKTURA"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    f.nazev = text(q, "NAZEV");
    f.mena = text(q, "MENA");
    f.kurz = castka(q, "KURZ");
    if (f.kurz.isZero()) f.kurz = jedna;
    f.koefKurzu = castka(q, "KOEFKURZU");
    if (f.koefKurzu <= Currency()) f.koefKurzu = jedna;
    f.kcCelC = castka(q, "KCCELC");
    f.krCM = castka(q, "KRCM");
    f.kcZapl = castka(q, "KCZAPL");
    f.faktCelk = castka(q, "FAKTCELK");
    f.cmZapl = castka(q, "CMZAPL");
    // Whether the invoice counts as paid follows from a filled payment date, not from comparing
    // the amounts.
    f.zaplaceno = !q.FieldByName(QStringLiteral("DATZAPL")).isNull();
    f.znak = text(q, "ZNAK");
    return f;
}

} // namespace uhradyfa
