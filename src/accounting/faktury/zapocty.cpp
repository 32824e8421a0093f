/*
 * Offsets what a company is owed against what it owes: finds open invoices, trims the amounts
 * until both sides match, and writes the result as payments and a journal document.
 * SpocitejZapocet reads both invoice books into payable and receivable rows grouped by company;
 * VyrovnejZapocet and OznacRadekZapoctu then change selection and amounts in memory. ZapisZapocet
 * takes rows back, checks them with ChybaZapoctu, asks the user, locks and rereads the invoices,
 * and then writes. The amounts first read stay in a row's precteno, which ties the calculation to
 * the write.
 */
#include "accounting/faktury/zapocty.h"
#include <QStringList>
#include <algorithm>
#include "documents/denik/zapisdeniku.h"
#include "books/sluzbaknihy.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "shared/startup/formh02.h"
#include "shared/text/sluzby.h"
#include "platform/programtime.h"

namespace fv {

namespace {

// The open invoices of one book due by the date in the currency. Every value
// is bound; the currency condition is one of two fixed texts.
QString dotazFaktur(const char* tabulka, bool prijate, bool czk)
{
    // KRCM is added to KCCELC here and in zmenenaFaktura alike; the two sums must stay the same,
    // or an untouched invoice would look changed at the write. Both branches of %1 yield DATPP and
    // KCPP, so the reading loop needs no special case for issued invoices. A null DATVYST or
    // DATSPLAT fails its comparison and leaves the invoice out.
    QString sql = QStringLiteral(
                      "select FAKTURA, NAZEV, NAZEV1, NAZEV2, ULICE, MISTO, PSC, ICO, DIC, DATVYST, DATSPLAT, FORMAUHR, "
                      "coalesce(FAKTCELK, 0) as FAKTCELK, MENA, coalesce(KCCELC, 0) + coalesce(KRCM, 0) as KCCELC, "
                      "DATZAPL, coalesce(KCZAPL, 0) as KCZAPL, coalesce(CMZAPL, 0) as CMZAPL, VARSYM, ZNAK, %1 "
                      "from %2 where (coalesce(KCCELC, 0) + coalesce(KRCM, 0) <> coalesce(KCZAPL, 0)) "
                      "and (DATVYST > :DAT1900) and (DATSPLAT <= :DATSPLAT) ")
                      .arg(prijate ? QStringLiteral("DATPP, coalesce(KCPP, 0) as KCPP")
                                   : QStringLiteral("cast(null as date) as DATPP, cast(0 as numeric(18,4)) as KCPP"),
                           QLatin1String(tabulka));
    // A received invoice whose KCPP already equals its total is left out. With a rate of 1 or none
    // the total is the crown sum, otherwise FAKTCELK in the invoice's own currency.
    if (prijate)
        sql += QStringLiteral(
            "and ((coalesce(KURZ, 1) = 1 and coalesce(KCCELC, 0) + coalesce(KRCM, 0) <> coalesce(KCPP, 0)) "
            "or (coalesce(KURZ, 1) <> 1 and coalesce(FAKTCELK, 0) <> coalesce(KCPP, 0))) ");
    // A null MENA counts as crowns. In the foreign branch it matches nothing, so such an invoice
    // is found in the crown calculation alone.
    sql += czk ? QStringLiteral("and (upper(coalesce(MENA, 'CZK') collate PXW_CSY) in ('CZK', 'KC', 'KČ')) ")
               : QStringLiteral("and (upper(MENA collate PXW_CSY) = :MENA) ");
    return sql + QStringLiteral("order by DATSPLAT, FAKTURA");
}

// Finds the company with this key or appends one built from the current query row. It returns an
// index rather than a reference because a later push_back may move the vector's elements. The
// address comes from the first invoice met; later invoices with the same key don't update it.
int najdiFirmu(VypocetZapoctu& v, const db::Query& q, const QString& klic)
{
    for (size_t i = 0; i < v.firmy.size(); ++i)
        if (v.klic(v.firmy[i]) == klic) return int(i);
    FirmaZapoctu f;
    const auto s = [&q](const char* p) { return q.FieldByName(QLatin1String(p)).AsString().trimmed(); };
    f.nazev = s("NAZEV");
    f.nazev1 = s("NAZEV1");
    f.nazev2 = s("NAZEV2");
    f.ulice = s("ULICE");
    f.misto = s("MISTO");
    f.psc = s("PSC");
    f.ico = s("ICO");
    f.dic = s("DIC");
    v.firmy.push_back(f);
    return int(v.firmy.size()) - 1;
}

// Reads one book and sorts its rows into payables and receivables, adding the open amounts to the
// company's totals. menaZap must be set in v beforehand, as it selects the query and the way the
// open amount is worked out.
void nactiKnihu(db::Transaction& t, VypocetZapoctu& v, const ZadaniZapoctu& z, bool prijate)
{
    const bool czk = JeMenaCZK(v.menaZap);
    db::Query q(t, dotazFaktur(prijate ? "H021" : "H023", prijate, czk));
    q.ParamByName(QStringLiteral("DAT1900")).setDate(QDate(1900, 1, 1));
    q.ParamByName(QStringLiteral("DATSPLAT")).setDate(z.datSplat);
    if (!czk) q.ParamByName(QStringLiteral("MENA")).setString(v.menaZap);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        RadekZapoctu r;
        r.zdroj = prijate ? QStringLiteral("FP") : QStringLiteral("FV");
        r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        r.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
        r.ico = q.FieldByName(QStringLiteral("ICO")).AsString().trimmed();
        r.dic = q.FieldByName(QStringLiteral("DIC")).AsString().trimmed();
        r.formaUhr = q.FieldByName(QStringLiteral("FORMAUHR")).AsString();
        r.mena = q.FieldByName(QStringLiteral("MENA")).AsString();
        r.znak = q.FieldByName(QStringLiteral("ZNAK")).AsString();
        r.varsym = q.FieldByName(QStringLiteral("VARSYM")).AsString();
        r.datVyst = q.FieldByName(QStringLiteral("DATVYST")).AsDate();
        r.datSplat = q.FieldByName(QStringLiteral("DATSPLAT")).AsDate();
        r.datZapl = q.FieldByName(QStringLiteral("DATZAPL")).AsDate();
        r.datPP = q.FieldByName(QStringLiteral("DATPP")).AsDate();
        r.faktCelk = q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
        r.kcCelc = q.FieldByName(QStringLiteral("KCCELC")).AsCurrency();
        r.kcZapl = q.FieldByName(QStringLiteral("KCZAPL")).AsCurrency();
        r.cmZapl = q.FieldByName(QStringLiteral("CMZAPL")).AsCurrency();
        r.kcPP = q.FieldByName(QStringLiteral("KCPP")).AsCurrency();
        // Kept with the signs as stored, before the credit note turn below. zmenenaFaktura
        // compares these numbers with the table again, and jeZavazek and zapisPlatbu read the
        // invoice's direction from them.
        r.precteno = {r.kcCelc, r.kcZapl, r.cmZapl, r.kcPP};
        const Currency kcCelc = r.kcCelc;
        const Currency nula;
        // The invoice's own side: a received invoice is a payable, an issued
        // one a receivable; an overpaid invoice or a credit note the other side.
        const bool svojeStrana = kcCelc > r.kcZapl;
        // A credit note is turned to positive amounts so that both sides of the offset count in
        // the same sense. A total of -500 with nothing paid becomes 500 and 0, which leaves 500
        // open.
        if (!svojeStrana && kcCelc < nula) {
            r.faktCelk = -r.faktCelk;
            r.kcCelc = -r.kcCelc;
            r.kcZapl = -r.kcZapl;
            r.cmZapl = -r.cmZapl;
            r.kcPP = -r.kcPP;
        }
        Currency otevreno;
        // A foreign offset counts in the invoice's currency and doesn't look at KCPP. In crowns, a
        // received invoice whose KCPP exceeds what is paid is reduced by KCPP instead: total 1000,
        // paid 200, KCPP 700 leaves 300, not 800.
        if (!czk) otevreno = r.faktCelk - r.cmZapl;
        else if (prijate && r.kcPP > r.kcZapl && (svojeStrana ? r.kcCelc > nula : r.kcZapl > nula))
            otevreno = r.kcCelc - r.kcPP;
        else otevreno = r.kcCelc - r.kcZapl;
        // Overpayment comes out negative and is turned round: total 1000 and paid 1200 give -200,
        // stored as 200 on the opposite side.
        if (!svojeStrana && kcCelc > nula) otevreno = -otevreno;
        // Despite its prefix, kcNezapl holds the offset's currency, so in a foreign offset it
        // isn't crowns. It stays as the upper bound of the row, while castkaZap is the part to be
        // offset and changes later.
        r.kcNezapl = otevreno;
        r.castkaZap = otevreno;
        r.vyber = true;
        const int f = najdiFirmu(v, q, v.klic(r));
        // Own side in the received book or opposite side in the issued book makes a payable. An
        // overpaid issued invoice gives false == false, so it is a payable; an overpaid received
        // one gives false == true, a receivable.
        const bool zavazek = svojeStrana == prijate;
        (zavazek ? v.firmy[f].zav : v.firmy[f].poh) += otevreno;
        (zavazek ? v.zavazky : v.pohledavky).push_back(r);
    }
}

// Adds the full open amounts of the selected rows, not their castkaZap, so an earlier split
// doesn't shrink the base of a new one.
Currency soucetVybranych(const std::vector<RadekZapoctu*>& radky)
{
    Currency s;
    for (const RadekZapoctu* r : radky)
        if (r->vyber) s += r->kcNezapl;
    return s;
}

} // namespace

// Accepts the same three spellings as the crown condition in dotazFaktur; a change in one needs
// the same change in the other. An empty text is not crowns here.
bool JeMenaCZK(const QString& mena)
{
    const QString m = mena.trimmed().toUpper();
    return m == QLatin1String("CZK") || m == QLatin1String("KC") || m == QStringLiteral("KČ");
}

// Returns indexes into firmy, ordered by name, of the companies that have something open on both
// sides; with one side empty there is nothing to offset. The stable sort leaves companies with the
// same name in the order they were found.
std::vector<int> VypocetZapoctu::firmyKZapoctu() const
{
    std::vector<int> out;
    const Currency nula;
    for (size_t i = 0; i < firmy.size(); ++i)
        if (firmy[i].zav > nula && firmy[i].poh > nula) out.push_back(int(i));
    std::stable_sort(out.begin(), out.end(), [this](int a, int b) {
        return QString::localeAwareCompare(firmy[a].nazev, firmy[b].nazev) < 0;
    });
    return out;
}

// The pointers lead into the vector passed as strana, so that edits reach the calculation itself.
// They hold until that vector grows, is reassigned or is destroyed. An index out of range, such as
// -1 for no choice, gives an empty list.
std::vector<RadekZapoctu*> VypocetZapoctu::radkyFirmy(std::vector<RadekZapoctu>& strana, int i)
{
    std::vector<RadekZapoctu*> out;
    if (i < 0 || i >= int(firmy.size())) return out;
    const QString k = klic(firmy[i]);
    for (RadekZapoctu& r : strana)
        if (klic(r) == k) out.push_back(&r);
    return out;
}

VypocetZapoctu SpocitejZapocet(db::Database& d, const ZadaniZapoctu& z)
{
    VypocetZapoctu v;
    v.menaZap = z.mena.trimmed().toUpper();
    v.klicZap = z.parovatIco ? QStringLiteral("ICO") : QStringLiteral("NAZEV");
    // One read-only transaction serves both books. Received invoices are loaded first, so in
    // either list they come before issued ones, and RozdelCastku fills them in that order.
    db::Transaction t(d, db::Transaction::ReadOnly);
    nactiKnihu(t, v, z, true);
    nactiKnihu(t, v, z, false);
    return v;
}

// Spreads limit over the selected rows from the first on, giving a row its full open amount while
// it fits. With limit 1000 and rows 600, 300, 400 and 50 the amounts are 600, 300, 100 and 0.
// Order therefore decides which invoice is settled in part.
void RozdelCastku(const std::vector<RadekZapoctu*>& radky, Currency limit)
{
    Currency s;
    for (RadekZapoctu* r : radky) {
        if (!r->vyber) continue;
        r->castkaZap = limit > r->kcNezapl + s ? r->kcNezapl : limit - s;
        // Once the limit is used up, the remaining rows get zero and lose their selection. With a
        // limit of zero that happens from the first row.
        if (r->castkaZap.isZero()) r->vyber = false;
        s += r->castkaZap;
    }
}

// Cuts the larger side down to the sum of the smaller one. Payables of 500 against receivables of
// 800 leave the payables as they are and spread 500 over the receivables. The smaller side's
// castkaZap isn't reset, so a lower amount entered there earlier stays.
void VyrovnejZapocet(FirmaZapoctu& firma, const std::vector<RadekZapoctu*>& zavazky,
                     const std::vector<RadekZapoctu*>& pohledavky, bool vynutit)
{
    if (!vynutit && !firma.vyrovnat) return;
    const Currency z = soucetVybranych(zavazky), p = soucetVybranych(pohledavky);
    if (p >= z) RozdelCastku(pohledavky, z);
    else RozdelCastku(zavazky, p);
    // The company is balanced once: a later call without vynutit returns at the top, and amounts
    // changed since then are kept.
    firma.vyrovnat = false;
}

// A druh of 1 selects the row, 2 switches it, and other values clear it. Selecting restores the
// full open amount, so a partial amount is lost when a row is switched off and on.
void OznacRadekZapoctu(RadekZapoctu& r, int druh)
{
    const bool dovnitr = druh == 1 || (druh == 2 && !r.vyber);
    r.vyber = dovnitr;
    r.castkaZap = dovnitr ? r.kcNezapl : Currency();
}

QString TextZapoctu(Currency castka, const QString& mena, const QDate& datZap)
{
    return QStringLiteral("Proveden zápočet na částku ") + format::formatN(castka, 12) + mena + QStringLiteral(" ke dni ")
           + datZap.toString(QStringLiteral("dd.MM.yyyy"));
}

QString OtazkaZapoctu(int druh)
{
    return druh == 1 ? QStringLiteral("Opravdu zapsat zápočet do faktur ?") : QStringLiteral("Zapsat zápočet do faktur ?");
}

namespace {

// The invoice of a row locked for the write and compared with what the
// calculation read. Nothing when it still holds those amounts; otherwise the
// user's message naming it and, where its last payment tells, who paid it.
QString zmenenaFaktura(db::Transaction& t, const RadekZapoctu& r)
{
    // The columns must come in the order of Precteno, because they are read by position. For
    // issued invoices the fourth is a constant zero, matching the KCPP that dotazFaktur gives
    // them. The lock lasts until the transaction ends, so the amounts compared here still hold
    // when the payment is inserted.
    const bool prijata = r.zdroj == QLatin1String("FP");
    db::Query q(t, prijata ? QStringLiteral("select coalesce(KCCELC, 0) + coalesce(KRCM, 0), coalesce(KCZAPL, 0), "
                                            "coalesce(CMZAPL, 0), coalesce(KCPP, 0) from H021 "
                                            "where FAKTURA = :FAKTURA with lock")
                           : QStringLiteral("select coalesce(KCCELC, 0) + coalesce(KRCM, 0), coalesce(KCZAPL, 0), "
                                            "coalesce(CMZAPL, 0), cast(0 as numeric(18,4)) from H023 "
                                            "where FAKTURA = :FAKTURA with lock"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(r.faktura);
    q.ExecQuery();
    const QString faktura = (prijata ? QStringLiteral("Faktura přijatá ") : QStringLiteral("Faktura vydaná "))
                            + QString::number(r.faktura);
    const QString konec = QStringLiteral("\rZápočet nebyl zapsán, proveďte nový výpočet.");
    if (q.Eof()) return faktura + QStringLiteral(" mezitím zmizela z knihy faktur !") + konec;
    const RadekZapoctu::Precteno ted{q.field(0).AsCurrency(), q.field(1).AsCurrency(), q.field(2).AsCurrency(),
                                     q.field(3).AsCurrency()};
    q.Close();
    const RadekZapoctu::Precteno& puv = r.precteno;
    if (ted.kcCelkem == puv.kcCelkem && ted.kcZapl == puv.kcZapl && ted.cmZapl == puv.cmZapl && ted.kcPP == puv.kcPP)
        return {};
    // The name is extra information: without the H011 table, or without a payment that joins to a
    // user, the message goes out without it. The highest payment ID that has a user is taken as
    // the last one.
    QString kdo;
    if (db::tableExists(t, QStringLiteral("H011"))) {
        // The payment rows name the user who wrote them.
        db::Query u(t, prijata ? QStringLiteral("select first 1 U.UZIVATEL from H071 P join H011 U on U.CU = P.CU "
                                                "where P.FAKTURA = :FAKTURA order by P.ID desc")
                               : QStringLiteral("select first 1 U.UZIVATEL from H073 P join H011 U on U.CU = P.CU "
                                                "where P.FAKTURA = :FAKTURA order by P.ID desc"));
        u.ParamByName(QStringLiteral("FAKTURA")).setInt64(r.faktura);
        u.ExecQuery();
        if (!u.Eof()) kdo = u.field(0).AsString().trimmed();
    }
    return faktura + QStringLiteral(" byla mezitím změněna na jiné stanici")
           + (kdo.isEmpty() ? QString() : QStringLiteral(" (uživatel ") + kdo + QLatin1Char(')'))
           + QStringLiteral(" !\rUhrazeno nyní ") + format::formatN(ted.kcZapl, 12).trimmed() + QStringLiteral(" Kč, při výpočtu ")
           + format::formatN(puv.kcZapl, 12).trimmed() + QStringLiteral(" Kč.") + konec;
}

// Whether a row offsets a payable: a received invoice on its own side, or
// an issued one that is overpaid or a credit note (as the calculation read it).
bool jeZavazek(const RadekZapoctu& r)
{
    // It has to read precteno, since nactiKnihu turns the working amounts of a credit note. A
    // received credit note read as -500 with 0 paid is not on its own side and is a receivable;
    // the turned values 500 and 0 would make it a payable.
    const bool svojeStrana = r.precteno.kcCelkem > r.precteno.kcZapl;
    return svojeStrana == (r.zdroj == QLatin1String("FP"));
}

// With druhyPad the name is in the Czech genitive, to follow words such as "Částka zápočtu";
// otherwise it is the nominative that starts a sentence.
QString nazevFaktury(const RadekZapoctu& r, bool druhyPad)
{
    const bool prijata = r.zdroj == QLatin1String("FP");
    if (druhyPad)
        return (prijata ? QStringLiteral("faktury přijaté ") : QStringLiteral("faktury vydané ")) + QString::number(r.faktura);
    return (prijata ? QStringLiteral("Faktura přijatá ") : QStringLiteral("Faktura vydaná ")) + QString::number(r.faktura);
}

QString castkaText(Currency c) { return format::formatN(c, 12).trimmed(); }

// The offset's number: one past the last offset's, over both payment tables.
int64_t cisloZapoctu(db::Transaction& t)
{
    // The query gives two rows, one per table, and the loop keeps the larger. Highest numbers 120
    // and 118 give 121; with no offset written yet the coalesce yields 0 and the first number is
    // 1.
    db::Query q(t, QStringLiteral("select coalesce(max(DOKLAD), 0) from H071 where ZDROJ = :ZDROJ "
                                  "union all select coalesce(max(DOKLAD), 0) from H073 where ZDROJ = :ZDROJ"));
    q.ParamByName(QStringLiteral("ZDROJ")).setString(ZdrojZapoctu());
    int64_t posledni = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) posledni = std::max<int64_t>(posledni, q.field(0).AsInt64());
    return posledni + 1;
}

// The payment an offset row makes on its invoice: the amount towards the
// invoice's open amount (negative for a credit note or an overpaid invoice),
// in crowns, or in the invoice's currency with its crowns at its rate.
Currency zapisPlatbu(TTransakceKnihy& t, const ZadaniZapisuZapoctu& z, const RadekZapoctu& r, int64_t cislo, int radek)
{
    const bool prijata = r.zdroj == QLatin1String("FP");
    // castkaZap is positive on both sides, so the sign is put back here. A credit note of -500
    // offset by 300 gets a payment of -300; an invoice of 1000 paid 1200 and offset by 200 gets
    // -200, which brings its paid sum back to 1000.
    const Currency castka = r.precteno.kcCelkem - r.precteno.kcZapl < Currency() ? -r.castkaZap : r.castkaZap;
    // These are the values of a crown offset: rate and coefficient 1, crowns equal to the amount,
    // and a zero currency amount.
    Currency kurz = Currency::fromInt(1), koef = Currency::fromInt(1), kc = castka, cm;
    QString mena = QStringLiteral("CZK");
    if (!JeMenaCZK(z.menaZap)) {
        db::Query k(t.rok, prijata ? QStringLiteral("select KURZ, KOEFKURZU from H021 where FAKTURA = :FAKTURA")
                                   : QStringLiteral("select KURZ, KOEFKURZU from H023 where FAKTURA = :FAKTURA"));
        k.ParamByName(QStringLiteral("FAKTURA")).setInt64(r.faktura);
        k.ExecQuery();
        if (!k.Eof()) {
            // A zero rate or coefficient leaves the 1 set above, so the conversion neither drops
            // the amount to zero nor divides by zero.
            if (!k.field(0).AsCurrency().isZero()) kurz = k.field(0).AsCurrency();
            if (!k.field(1).AsCurrency().isZero()) koef = k.field(1).AsCurrency();
        }
        mena = z.menaZap.left(3);
        cm = castka;
        const std::optional<Currency> vKc = doklad::CastkaVKc(castka, kurz, koef, 2);
        // The exception is thrown before this payment's insert. Because the payments share one
        // transaction, the offset fails as a whole and not just for this invoice.
        if (!vKc) throw TChybaKnihy(QStringLiteral("Zápočet se nepovedl zapsat !"),
                                    QStringLiteral("Částka zápočtu faktury %1 mimo rozsah.").arg(r.faktura));
        kc = *vKc;
    }
    db::Query q(t.rok, prijata ? QStringLiteral("insert into H071 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,KCDPHPD,CM,MENA,"
                                                "KURZ,KOEFKURZU,TEXT,GUID,CU) values (:FAKTURA,:ZDROJ,:DOKLAD,:RADEK,"
                                                ":DATUM,:KC,0,:CM,:MENA,:KURZ,:KOEFKURZU,:TEXT,:GUID,:CU)")
                               : QStringLiteral("insert into H073 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,KCDPHPD,CM,MENA,"
                                                "KURZ,KOEFKURZU,TEXT,GUID,CU) values (:FAKTURA,:ZDROJ,:DOKLAD,:RADEK,"
                                                ":DATUM,:KC,0,:CM,:MENA,:KURZ,:KOEFKURZU,:TEXT,:GUID,:CU)"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(r.faktura);
    q.ParamByName(QStringLiteral("ZDROJ")).setString(ZdrojZapoctu());
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(cislo);
    q.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    q.ParamByName(QStringLiteral("DATUM")).setDate(z.datZap);
    q.ParamByName(QStringLiteral("KC")).setCurrency(kc);
    q.ParamByName(QStringLiteral("CM")).setCurrency(cm);
    q.ParamByName(QStringLiteral("MENA")).setString(mena);
    q.ParamByName(QStringLiteral("KURZ")).setCurrency(kurz);
    q.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(koef);
    q.ParamByName(QStringLiteral("TEXT")).setString(
        (QStringLiteral("Zápočet č. ") + QString::number(cislo) + QStringLiteral(" ke dni ")
         + z.datZap.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") + r.nazev)
            .left(80));
    q.ParamByName(QStringLiteral("GUID")).setString(VratGUID());
    q.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
    // The next year repeats the payment only of an invoice it holds too.
    bool zrcadlit = false;
    if (t.dalsiRok) {
        db::Query e(*t.dalsiRok, prijata ? QStringLiteral("select 1 from H021 where FAKTURA = :FAKTURA")
                                         : QStringLiteral("select 1 from H023 where FAKTURA = :FAKTURA"));
        e.ParamByName(QStringLiteral("FAKTURA")).setInt64(r.faktura);
        e.ExecQuery();
        zrcadlit = !e.Eof();
    }
    // Proved repeats the statement in the next year's book, while ExecQuery writes to the current
    // year alone. The parameters are bound once and serve either path.
    if (zrcadlit) t.Proved(q);
    else q.ExecQuery();
    // what the invoice was paid in crowns, towards its own open amount
    return castka < Currency() ? -kc : kc;
}

// The account on which the invoice's open item lies: the one its own posting
// put it on (a received invoice's credit side, an issued one's debit side with
// the invoice as the pairing symbol), else the head's account, else the book's.
QString ucetFaktury(db::Transaction& t, const RadekZapoctu& r)
{
    const bool prijata = r.zdroj == QLatin1String("FP");
    db::Query q(t, prijata ? QStringLiteral("select first 1 UCETD from H052 where ZDROJ = 'FP' and DOKLAD = :FAKTURA "
                                            "and FAKTURAD = :FAKTURA order by RADEK")
                           : QStringLiteral("select first 1 UCETM from H052 where ZDROJ = 'FV' and DOKLAD = :FAKTURA "
                                            "and FAKTURAM = :FAKTURA order by RADEK"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(r.faktura);
    q.ExecQuery();
    QString ucet = q.Eof() ? QString() : q.field(0).AsString().trimmed();
    q.Close();
    // An account of six zeros counts as not filled in, so the search goes on to the next source in
    // the same way as for an empty text.
    const auto prazdny = [](const QString& u) { return u.isEmpty() || u == QLatin1String("000000"); };
    if (prazdny(ucet)) {
        db::Query h(t, prijata ? QStringLiteral("select UCETUC from H021 where FAKTURA = :FAKTURA")
                               : QStringLiteral("select UCETUC from H023 where FAKTURA = :FAKTURA"));
        h.ParamByName(QStringLiteral("FAKTURA")).setInt64(r.faktura);
        h.ExecQuery();
        if (!h.Eof()) ucet = h.field(0).AsString().trimmed();
    }
    if (prazdny(ucet)) ucet = (prijata ? TU001.FPUcet : TU001.FVUcet).str().trimmed();
    return ucet;
}

// One side of the offset's posting: an invoice, its account, and what of its
// offset amount (in the offset's currency and in crowns) is still to post.
struct StranaZauctovani {
    // Points into the radky of the write request, which must outlive the posting.
    const RadekZapoctu* r = nullptr;
    QString ucet;
    Currency zbyva, zbyvaKc;
};

// The offset in the journal under the offset's own source and number: the
// payables' accounts on the debit side, the receivables' on the credit side,
// each with its invoice as the pairing symbol, paired in the order of the rows
// so that each journal row settles one payable against one receivable. In a
// foreign currency each side is posted at its own invoice's rate; where the
// crowns of a pair differ, the difference goes to the exchange loss or gain.
DokladDeniku zauctovaniZapoctu(db::Transaction& t, const ZadaniZapisuZapoctu& z, int64_t cislo,
                               const std::vector<std::pair<const RadekZapoctu*, Currency>>& zaplaceno)
{
    DokladDeniku d;
    d.zdroj = ZdrojZapoctu();
    d.doklad = cislo;
    d.datum = z.datZap;
    d.obdobi = VratObdobiUc(z.datZap);
    d.cu = int16_t(z.cu);
    std::vector<StranaZauctovani> md, dal;
    for (const auto& [r, kc] : zaplaceno) {
        StranaZauctovani s{r, ucetFaktury(t, *r), r->castkaZap, kc < Currency() ? -kc : kc};
        (jeZavazek(*r) ? md : dal).push_back(s);
    }
    const bool czk = JeMenaCZK(z.menaZap);
    const QString text = (QStringLiteral("Zápočet č. ") + QString::number(cislo) + QStringLiteral(" - ")
                          + (md.empty() ? QString() : md.front().r->nazev.trimmed()))
                             .left(80);
    size_t i = 0, j = 0;
    // Walks both lists like a merge. Payables 600 and 400 against receivables 700 and 300 give
    // rows of 600, 100 and 300, the second invoice being split between two receivables. The
    // smaller remainder reaches zero in a pass, so at least one index moves on. ChybaZapoctu has
    // made sure the sums agree, so both lists run out together.
    while (i < md.size() && j < dal.size()) {
        StranaZauctovani& a = md[i];
        StranaZauctovani& b = dal[j];
        const Currency cast = std::min(a.zbyva, b.zbyva);
        const auto kcZ = [&](StranaZauctovani& s) {
            // The last part of an invoice takes whatever crowns remain, so the rounding of earlier
            // parts can't leave a few hellers unposted. Otherwise the share applies: 40 out of 100
            // with 2500 crowns left gives 1000.
            if (cast == s.zbyva) return s.zbyvaKc;
            // a part of a foreign side at its own rate: its crowns in the same share
            const Currency podil = doklad::CastkaVKc(s.zbyvaKc, cast, s.zbyva, 2).value_or(Currency());
            return czk ? cast : podil;
        };
        // Both crown values are taken before the remainders are lowered, because kcZ compares cast
        // with the remainder still standing.
        const Currency kcA = kcZ(a), kcB = kcZ(b);
        a.zbyva -= cast, a.zbyvaKc -= kcA;
        b.zbyva -= cast, b.zbyvaKc -= kcB;
        const auto radek = [&](const QString& ucetM, int64_t fM, const QString& ucetD, int64_t fD, Currency kc, bool sMenou) {
            if (kc.isZero()) return;
            RadekDeniku x;
            x.ucetM = ucetM, x.ucetD = ucetD;
            x.fakturaM = fM, x.fakturaD = fD;
            x.kc = kc;
            x.poznamka = text;
            x.datPlatby = z.datZap;
            // Currency amounts go on the settling row alone. An exchange difference exists in
            // crowns only, and repeating the currency there would count it twice.
            if (!czk && sMenou) {
                x.mena = z.menaZap.left(3);
                x.cm = cast;
                x.menaPlatby = x.mena;
                x.cmPlatby = cast;
            }
            d.radky.push_back(x);
        };
        // The smaller crown value settles the pair and the rest goes to the exchange accounts. If
        // 100 in currency is 2500 crowns on the payable and 2450 on the receivable, 2450 is posted
        // between the invoices and 50 from the payable to UcetKR2. With the values swapped, the 50
        // goes from UcetKR1 to the receivable.
        radek(a.ucet, a.r->faktura, b.ucet, b.r->faktura, std::min(kcA, kcB), true);
        if (kcA > kcB) radek(a.ucet, a.r->faktura, TU001.UcetKR2.str().trimmed(), 0, kcA - kcB, false);
        else if (kcB > kcA) radek(TU001.UcetKR1.str().trimmed(), 0, b.ucet, b.r->faktura, kcB - kcA, false);
        if (a.zbyva.isZero()) ++i;
        if (b.zbyva.isZero()) ++j;
    }
    return d;
}

} // namespace

// Returns an empty text when the offset may be written, otherwise the message for the user. Rows
// with a zero amount take no part and are skipped here just as in the write, so they may belong to
// another company.
QString ChybaZapoctu(const ZadaniZapisuZapoctu& z)
{
    const bool poIco = z.klicZap == QLatin1String("ICO");
    const RadekZapoctu* prvni = nullptr;
    Currency zavazky, pohledavky;
    for (const RadekZapoctu& r : z.radky) {
        if (r.castkaZap.isZero()) continue;
        if (!prvni) prvni = &r;
        else if ((poIco ? r.ico : r.nazev) != (poIco ? prvni->ico : prvni->nazev))
            return QStringLiteral("Zápočet lze zapsat jen mezi fakturami jedné firmy !\r") + nazevFaktury(*prvni, false)
                   + QStringLiteral(": ") + prvni->nazev + QStringLiteral(", ") + nazevFaktury(r, false).toLower()
                   + QStringLiteral(": ") + r.nazev;
        if (r.castkaZap < Currency())
            return QStringLiteral("Částka zápočtu ") + nazevFaktury(r, true) + QStringLiteral(" nesmí být záporná !");
        // Both amounts are in the offset's currency, so they compare directly. Going over the open
        // amount would turn the invoice's balance to the other side.
        if (r.castkaZap > r.kcNezapl)
            return QStringLiteral("Částka zápočtu ") + nazevFaktury(r, true) + QStringLiteral(" (") + castkaText(r.castkaZap)
                   + QStringLiteral(") je vyšší než její nezaplacená částka (") + castkaText(r.kcNezapl) + QStringLiteral(") !");
        (jeZavazek(r) ? zavazky : pohledavky) += r.castkaZap;
    }
    if (!prvni) return QStringLiteral("Částka zápočtu je 0,00, není co zapsat !");
    // The sums must agree to the last digit: 600 and 400 against 1000 passes, against 999.99 it
    // doesn't. The pairing in zauctovaniZapoctu relies on this, as it stops when one side runs
    // out.
    if (zavazky != pohledavky)
        return QStringLiteral("Závazky a pohledávky zápočtu se neshodují (závazky ") + castkaText(zavazky)
               + QStringLiteral(", pohledávky ") + castkaText(pohledavky) + QStringLiteral(") !");
    return {};
}

// Turns typed text into an amount with two decimals, using the conversion at rate 1 and
// coefficient 1 for its rounding. Text that can't be read, or a value out of range, becomes zero,
// and a zero row is left out of the offset.
Currency CastkaZapoctu(const QString& text)
{
    const std::optional<Currency> c = Currency::parse(text.trimmed());
    if (!c) return {};
    return doklad::CastkaVKc(*c, Currency::fromInt(1), Currency::fromInt(1), 2).value_or(Currency());
}

TVysledekUkonu ZapisZapocet(db::Database& d, const ZadaniZapisuZapoctu& z, TDotazyUkonu& dotazy)
{
    TVysledekUkonu v;
    // The offset corrects invoices of both books.
    if (FormH02 && (!FormH02->PravoTab(QStringLiteral("H023"), QStringLiteral("F9"))
                    || !FormH02->PravoTab(QStringLiteral("H021"), QStringLiteral("F9")))) {
        v.stav = TVysledekUkonu::Stav::Odmitnuto;
        v.zprava = QStringLiteral("Nemáte oprávnění pro opravy !");
        return v;
    }
    // Checked ahead of the question, so the user isn't asked to confirm an offset that would then
    // be refused.
    if (const QString chyba = ChybaZapoctu(z); !chyba.isEmpty()) {
        v.stav = TVysledekUkonu::Stav::Odmitnuto;
        v.zprava = chyba;
        return v;
    }
    if (!dotazy.Otazka(OtazkaZapoctu(z.druh), true)) {
        v.stav = TVysledekUkonu::Stav::Odmitnuto;
        return v;
    }
    // Shared by the work and the error callback: the loops store the invoice in hand, and
    // kliceChyby reads it if a statement fails. It stays 0 until the first invoice is reached.
    auto faktura = std::make_shared<int64_t>(0);
    TUkonKnihy u;
    u.dalsiRok = z.dalsiRok;
    u.rutina = QStringLiteral("TFormU13.ZapisZapocet");
    u.tabulkaChyby = QStringLiteral("H023");
    u.kliceChyby = [faktura] { return QString::number(*faktura); };
    u.zprava = QStringLiteral("Zápočet se nepovedl zapsat !");
    // z is captured by reference, so the work has to run before ZapisZapocet returns.
    u.prace = [&z, faktura](TTransakceKnihy& t) {
        const QDateTime ted = programtime::now();
        // Every invoice first: one changed meanwhile stops the offset before
        // anything of it is written, and the locks keep the rest as read
        // until the commit.
        for (const RadekZapoctu& r : z.radky) {
            if (r.castkaZap.isZero()) continue;
            *faktura = r.faktura;
            const QString zmena = zmenenaFaktura(t.rok, r);
            // Thrown as a refusal with its own text, unlike a failed statement, which is reported
            // under u.zprava with the invoice's number.
            if (!zmena.isEmpty()) throw TOdmitnutiUkonu(zmena);
        }
        const int64_t cislo = cisloZapoctu(t.rok);
        // Row numbers run through both books under the one offset number, so a received and an
        // issued invoice don't share a number within it.
        int radek = 0;
        std::vector<std::pair<const RadekZapoctu*, Currency>> zaplaceno;
        for (const RadekZapoctu& r : z.radky) {
            if (r.castkaZap.isZero()) continue;
            *faktura = r.faktura;
            // Keeps the crowns that were really written, so the journal uses the same rounded
            // values as the payments. The stored pointers hold because z.radky isn't changed here.
            zaplaceno.emplace_back(&r, zapisPlatbu(t, z, r, cislo, ++radek));
            const bool prijata = r.zdroj == QLatin1String("FP");
            db::Query m(t.rok, prijata ? QStringLiteral("UPDATE H021 SET ZNAK = 'ZAP' WHERE FAKTURA = :FAKTURA")
                                       : QStringLiteral("UPDATE H023 SET ZNAK = 'ZAP' WHERE FAKTURA = :FAKTURA"));
            m.ParamByName(QStringLiteral("FAKTURA")).setInt64(r.faktura);
            t.Proved(m);
            db::Query h(t.rok, prijata
                                   ? QStringLiteral("INSERT INTO H072 (FAKTURA, TEXT, CU, DATZAPIS) VALUES (:FAKTURA, :TEXT, :CU, :DATZAPIS)")
                                   : QStringLiteral("INSERT INTO H074 (FAKTURA, TEXT, CU, DATZAPIS) VALUES (:FAKTURA, :TEXT, :CU, :DATZAPIS)"));
            h.ParamByName(QStringLiteral("FAKTURA")).setInt64(r.faktura);
            h.ParamByName(QStringLiteral("TEXT")).setString(TextZapoctu(r.castkaZap, z.menaZap, z.datZap).left(80));
            h.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
            h.ParamByName(QStringLiteral("DATZAPIS")).setDateTime(ted);
            t.Proved(h);
        }
        // the receivables and payables it settles, in the journal
        DokladDeniku d = zauctovaniZapoctu(t.rok, z, cislo, zaplaceno);
        // Posting comes last, as it needs the crowns of the whole set of payments. Rows of zero
        // crowns are dropped while the document is built, so it can end up empty and is then not
        // written.
        if (!d.radky.empty()) ZapisDokladDeniku(t.rok, d, false);
    };
    db::Transaction rok(d);
    // Without DataModule1 there is no transaction for the next year, and a null pointer is passed
    // instead.
    TProvadecUkonu provadec(rok, DataModule1 ? &DataModule1->TransDalsiRok : nullptr);
    return provadec.Proved(u, QStringLiteral("H023"));
}

// Rereads the marks from the tables into rows already in memory, for example after ZapisZapocet
// has set them to ZAP. Two queries are made once and reused for the rows, hence the Close before a
// new number is bound. An invoice no longer in its book gets an empty mark.
void NactiZnaky(db::Database& d, std::vector<RadekZapoctu*>& radky)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(t);
    db::Query fp(t, QStringLiteral("select coalesce(ZNAK, '') from H021 where FAKTURA = :FAKTURA"));
    db::Query fv(t, QStringLiteral("select coalesce(ZNAK, '') from H023 where FAKTURA = :FAKTURA"));
    for (RadekZapoctu* r : radky) {
        db::Query& q = r->zdroj == QLatin1String("FP") ? fp : fv;
        q.Close();
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(r->faktura);
        q.ExecQuery();
        r->znak = q.Eof() ? QString() : q.field(0).AsString().trimmed();
        q.Close();
    }
}

// The partner is looked up by exact name. A database error is logged and not passed on, so an
// empty result can mean an unknown partner, no address or a failed query.
QString AdresaEmailPartnera(db::Database& data, const QString& nazev)
{
    try {
        db::Transaction tr(data, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        db::Query q(tr, QStringLiteral("select AdresaEmail from H031 where (NAZEV = :NAZEV)"));
        q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
        q.ExecQuery();
        return q.Eof() ? QString() : q.field(0).AsString().trimmed();
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return {};
    }
}

} // namespace fv
