/*
 * Builds one SQL statement over H023 from the typed filter and the book's settings, runs it into a
 * memory table, and derives an ageing table, a balance table and the report's template and title
 * from the same input. SestavDotaz first reads every typed bound, then lets five stages append
 * lines and bound values to one shared structure; bad input comes back as text in `chyba` instead
 * of a statement. NactiPohledavky runs the finished Dotaz, and its rows feed NaplnP223 and
 * NaplnSaldo, which match columns by name, so the aliases in the select list are part of the
 * contract.
 */
#include "accounting/faktury/pohledavky.h"
#include <QRegularExpression>
#include <array>
#include <optional>
#include <cstdlib>
#include "platform/currency.h"
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/dialogs/exporty.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"

namespace pohledavky {

namespace {

// Input that cannot be read as its field's type: the message names the field.
struct ChybaZadani {
    // Thrown by cislo and datum, caught in SestavDotaz and handed on as Dotaz::chyba, so it never
    // leaves this unit as an exception.
    QString text;
};

// Always two digits for day and month, unlike the looser "d.M.yyyy" that datum accepts; an invalid
// date gives an empty text.
QString datumText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// An empty text is no value; anything else must be a whole number of the field's range.
std::optional<qint64> cislo(const QString& text, const QString& pole, qint64 max)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // Digits only, so a sign, a decimal point or an inner space is refused; 18 digits also fit a
    // qint64, so the conversion cannot overflow.
    static const QRegularExpression cislice(QStringLiteral("^[0-9]{1,18}$"));
    bool ok = cislice.match(t).hasMatch();
    const qint64 v = ok ? t.toLongLong(&ok) : 0;
    // With max 32767, "40000" passes the pattern and is refused here; "0" is a value and is
    // returned, not treated as empty.
    if (!ok || v > max) throw ChybaZadani{QStringLiteral("Chybné zadání - ") + pole + QStringLiteral(": ") + t};
    return v;
}

// A date typed in full or in part ("5.3." takes this year); a day that does not exist is refused.
QDate datum(const QString& text, const QString& pole, const QDate& dnes)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    // DoplnDatum fills in the missing parts from `dnes` first, because fromString needs day, month
    // and a four-digit year. An impossible day such as 31.2. gives an invalid date and is caught
    // below.
    const QDate d = QDate::fromString(DoplnDatum(t, dnes), QStringLiteral("d.M.yyyy"));
    if (!d.isValid() || d.year() < 1900) throw ChybaZadani{QStringLiteral("Chybné datum - ") + pole + QStringLiteral(": ") + t};
    return d;
}

// The paid amount of an invoice up to the bound status date.
const QString zaplacenoKc = QStringLiteral(
    "coalesce((select sum(KC) from H073 where (H073.FAKTURA = H023.FAKTURA) and (H073.DATUM <= :DATUHRAD)),0)");
// The same sum over CM. Both fragments refer to H023.FAKTURA, so they work only inside a statement
// whose outer table is H023. The coalesce turns "no payment" into 0; a null would make every
// comparison with it unknown and drop the invoice.
const QString zaplacenoCm = QStringLiteral(
    "coalesce((select sum(CM) from H073 where (H073.FAKTURA = H023.FAKTURA) and (H073.DATUM <= :DATUHRAD)),0)");
// The revaluations of the years before the bound year.
const QString preceneni =
    QStringLiteral("coalesce((select sum(KcRozdil) from H078 where Faktura = H023.Faktura and Rok < :ROKPREC),0)");
// Payments made up to the bound number of days after due.
const QString doSplatnostiN = QStringLiteral("(H073.DATUM <= (H023.DatSplat + cast(:DNYPOSPLAT as integer)))");

// The typed bounds of the range, read before anything is built.
struct MezePohledavek {
    // An empty optional means the field was left blank, which is not the same as a typed 0: for
    // invoice numbers 0 is a real bound, for books it counts as none.
    std::optional<qint64> kniha1, kniha2, fa1, fa2, oz1, oz2, dny;
    // An invalid date means no bound; `du` is the status date of the payments.
    QDate dv1, dv2, dd1, dd2, ds1, ds2, du;
};

// What the stages of one statement share: the input, its bounds, the lines
// so far and the bound values.
struct SkladbaPohledavek {
    // The references point at locals and arguments of SestavDotaz, so this structure must not
    // outlive that call.
    const Zadani& z;
    const Kniha& k;
    const MezePohledavek& m;
    Dotaz& d;
    QStringList& s;
    // `mesicne` and `soucty` are never both true, `skupiny` is true when either is, and `sN` is
    // true only without `stav`. SestavDotaz sets them so and the stages rely on it.
    bool mesicne, soucty, skupiny, stav, sN;
    // SQL fragments pasted into column expressions: the first is empty or subtracts KcND, the
    // second is the KRCM column or, with a status date, the subselect over H078.
    QString P, krcm;
};

// The columns, the paid amounts and the table with the conditions every list has.
void SloupcePohledavek(SkladbaPohledavek& sk)
{
    const Zadani& z = sk.z;
    const Kniha& k = sk.k;
    QVariantMap& p = sk.d.parametry;
    QStringList& s = sk.s;
    const bool mesicne = sk.mesicne;
    const bool soucty = sk.soucty;
    const bool skupiny = sk.skupiny;
    const bool stav = sk.stav;
    const bool sN = sk.sN;
    const QString& P = sk.P;
    const QString& krcm = sk.krcm;
    // ---- columns
    const QString celkem = QStringLiteral("       sum(KCCELC + ") + krcm + QStringLiteral(") as KCCELK,");
    // The period is year * 100 + month, so 15 March 2024 gives 202403 and the numbers sort in time
    // order. Period and currency must stay the first two columns, because RazeniPohledavek groups
    // by position 1 and 2.
    if (mesicne) {
        s << QStringLiteral("select ") +
                 (z.zohlednitDPH ? QStringLiteral("((extract(year from coalesce(DatDPH,DatVyst)) * 100) + "
                                                  "extract(month from coalesce(DatDPH,DatVyst))) as ObdobiFa")
                                 : QStringLiteral("((extract(year from DatVyst) * 100) + extract(month from DatVyst)) as ObdobiFa")) +
                 QStringLiteral(", Mena,");
        s << celkem;
        s << QStringLiteral("       sum(FAKTCELK) as FAKTCELK,");
        s << QStringLiteral("       sum(KcND) as KcND, sum(KcBD10) as KcBD10, sum(KcBD11) as KcBD11, sum(KcBD12) as KcBD12,");
        s << QStringLiteral("       sum(KcBD13) as KcBD13, sum(KcBD14) as KcBD14, sum(KcBD1) as KcBD1, sum(KcBD2) as KcBD2,");
        s << QStringLiteral("       sum(coalesce(KcBD3,0)) as KcBD3, sum(KcDPH1) as KcDPH1, sum(KcDPH2) as KcDPH2, "
                            "sum(coalesce(KcDPH3,0)) as KcDPH3,");
        // Each invoice is multiplied by its rate and rounded to two decimals before summing, so
        // the total equals the sum of rounded rows. KcBD3 needs its coalesce, since one null
        // addend would make the whole product null and lose the invoice from the sum.
        s << QStringLiteral("       sum(cast((KcND + KcBD10 + KcBD11 + KcBD12 + KcBD13 + KcBD14 + KcBD1 + KcBD2 + "
                            "coalesce(KcBD3,0)) * Kurz as numeric(15,2))) as KcBD,");
        s << QStringLiteral("       sum(cast((KcDPH1 + KcDPH2 + coalesce(KcDPH3,0)) * Kurz as numeric(15,2))) as KcDPH, count(*) as Pocet,");
    } else if (soucty) {
        // The statement groups by NAZEV and MENA only, so every other column has to be an
        // aggregate. Each max is taken on its own, so the address parts shown for a firm need not
        // stem from one invoice.
        s << QStringLiteral("SELECT NAZEV, MENA, max(NAZEV1) as NAZEV1, max(NAZEV2) as NAZEV2, max(ULICE) as ULICE, "
                            "max(MISTO) as MISTO, max(PSC) as PSC, max(ICO) as ICO, max(DIC) as DIC,");
        s << celkem;
        s << QStringLiteral("       sum(FAKTCELK) as FAKTCELK,");
    } else {
        // NAZEV is qualified because the joined SC08 has a column of that name too. UCETUC is
        // renamed to UCET so that it lands in the field "Ucet" of the balance table.
        s << QStringLiteral("SELECT FAKTURA,H023.NAZEV,NAZEV1,NAZEV2,ULICE,MISTO,PSC,ZEME,ICO,DIC,ZNAK,FORMAUHR,VarSym,"
                            "UCETUC as UCET,KodOZ,SC08.Nazev as NazevOZ,");
        // When KcND counts as paid, it is taken from the total here and from the paid amount
        // further down. Total 1000, KcND 200 and paid 500 show as 800 and 300, so the unpaid 500
        // does not change.
        s << QStringLiteral("       DATVYST,DATDPH,DATSPLAT,(FAKTCELK") + P + QStringLiteral(") as FaktCelk, (KCCELC") + P +
                 QStringLiteral(") as KcCelC,");
        // With a status date the revaluation is summed from H078 instead of read from the stored
        // column, but it keeps the name KRCM so that readers of the rows see no difference.
        s << (stav ? QStringLiteral("       ") + preceneni + QStringLiteral(" as KRCM,") : QStringLiteral("       KRCM,"));
        s << QStringLiteral("       MENA,KURZ,KOEFKURZU,");
        s << QStringLiteral("       (KCCELC") + P + QStringLiteral(" + ") + krcm + QStringLiteral(") as KCCELK,");
        s << QStringLiteral("       (KCND") + P +
                 QStringLiteral(") as KcND,KCBD10,KCBD11,KCBD12,KCBD13,KCBD14,KCBD1,KCBD2,KCBD3,KCDPH1,KCDPH2,KCDPH3,");
        s << QStringLiteral("       cast((KCBD10 + KCBD11 + KCBD12 + KCBD13 + KCBD14 + KCBD1 + KCBD2 + KCBD3) * Kurz as "
                            "numeric(15,2)) as KcBD,");
        s << QStringLiteral("       cast((KCDPH1 + KCDPH2 + KCDPH3) * Kurz as numeric(15,2)) as KcDPH,");
        // Takes the text of the invoice's first line by Radek; an invoice without lines gives
        // null.
        s << QStringLiteral("       (select first 1 Popis from H024 where Faktura = H023.Faktura order by Radek) as TextFa,");
        if (z.excel) {
            s << QStringLiteral("       (select CisloUctu from HC03 where Kod = H023.KU1) as CisloUctu,");
            s << QStringLiteral("       (select Smer from HC03 where Kod = H023.KU1) as Smer,KSym,SpecSym,");
        }
    }
    // SestavDotaz refuses this check together with grouping, so the subselect can rely on one H023
    // row per result row.
    if (z.kontrola)
        s << QStringLiteral("       (select sum(Kc) from H052 where Zdroj = 'FV' and Doklad = H023.Faktura) as KcZauct,");
    // ---- paid
    if (stav && skupiny) {
        // The paid columns close the select list: every block before them ends with a comma, and
        // the last line of each branch here must not. The inner brackets make the subselect an
        // expression that max can take.
        s << QStringLiteral("       max((select max(DATUM) from H073 where (H073.FAKTURA = H023.FAKTURA) and "
                            "(H073.DATUM <= :DATUHRAD))) AS DATZAPL,");
        s << QStringLiteral("       sum(") + zaplacenoKc + QStringLiteral(") AS KCZAPL,");
        s << QStringLiteral("       sum(") + zaplacenoCm + QStringLiteral(") AS CMZAPL");
    } else if (stav) {
        // The cast gives the bound value a type; a bare parameter in a select list has none the
        // server could infer.
        s << QStringLiteral("       (select max(DATUM) from H073 where (H073.FAKTURA = H023.FAKTURA) and "
                            "(H073.DATUM <= :DATUHRAD)) AS DATZAPL,cast(:DATUHRAD as DATE) as DatUhrad,");
        s << QStringLiteral("       (") + zaplacenoKc + P + QStringLiteral(") AS KCZAPL,");
        s << QStringLiteral("       ") + zaplacenoCm + QStringLiteral(" AS CMZAPL");
    } else if (skupiny) {
        // Without a status date the grouped lists use the payment totals stored in the invoice,
        // not the rows of H073.
        s << QStringLiteral("       max(DATZAPL) AS DATZAPL, sum(KCZAPL) AS KCZAPL, sum(CMZAPL) as CMZAPL");
    } else if (sN) {
        p.insert(QStringLiteral("DNES"), k.dnes);
        // Only payments made by the due date plus the typed days count. With due date 1 March and
        // 10 days, a payment on 11 March is included and one on 12 March is not.
        s << QStringLiteral("       (select max(DATUM) from H073 where (H073.FAKTURA = H023.FAKTURA) and ") + doSplatnostiN +
                 QStringLiteral(") AS DATZAPL, cast(:DNES as DATE) as DatUhrad,");
        s << QStringLiteral("       (coalesce((select sum(KC) from H073 where (H073.FAKTURA = H023.FAKTURA) and ") +
                 doSplatnostiN + QStringLiteral("),0)") + P + QStringLiteral(") AS KCZAPL,");
        s << QStringLiteral("       coalesce((select sum(CM) from H073 where (H073.FAKTURA = H023.FAKTURA) and ") +
                 doSplatnostiN + QStringLiteral("),0) AS CMZAPL");
    } else {
        // The stored payment columns are used as they are, and the date shown is the database
        // server's own, not `k.dnes`.
        s << QStringLiteral("       DATZAPL,(KCZAPL") + P + QStringLiteral(") as KcZapl,CMZAPL,current_date as DatUhrad");
    }
    s << QStringLiteral("  from H023");
    // The grouped lists select unqualified NAZEV and nothing from SC08, so joining it there would
    // only make that name ambiguous.
    if (!soucty && !mesicne) s << QStringLiteral("            left join SC08 on SC08.Kod = H023.KodOZ");
    // This condition is present in every list, so all later stages can simply append "and ..."
    // without asking whether a WHERE exists. It also drops invoices with no issue date.
    s << QStringLiteral(" WHERE (DATVYST > '01.01.1900')");
    // The user's condition of the book definition (a leading "#" switches it off), as the list applies it.
    if (!k.podminkaUzivatele.isEmpty() && !k.podminkaUzivatele.startsWith(QLatin1Char('#')))
        s << QStringLiteral("   and ") + k.podminkaUzivatele;
}

// Exactly one of three ways applies: payments summed up to a status date, payments summed up to
// some days after due, or the stored totals. In the second way the unpaid and overdue switches
// have no effect.
void StavUhradPohledavek(SkladbaPohledavek& sk)
{
    const Zadani& z = sk.z;
    QVariantMap& p = sk.d.parametry;
    QStringList& s = sk.s;
    const bool soucty = sk.soucty;
    const bool stav = sk.stav;
    const bool sN = sk.sN;
    const auto& dny = sk.m.dny;
    // ---- payment state
    if (stav) {
        // With the tax date respected, an invoice issued after the status date still belongs if
        // its DatDPH is at most 30 days older than that date. For 31 March 2023 this means DatDPH
        // from 1 to 31 March.
        s << (z.zohlednitDPH ? QStringLiteral("   AND ((DATVYST <= :DATUHRAD) or ((DatDPH <= :DATUHRAD) and (DatDPH > cast(:DatUhrad as date) - 31)))")
                             : QStringLiteral("   AND (DATVYST <= :DATUHRAD)"));
        // The test is inequality, so overpaid invoices stay in the list along with unpaid ones.
        if (z.neuhrazene) s << QStringLiteral("   AND (") + zaplacenoKc + QStringLiteral(" <> (KCCELC + ") + preceneni + QStringLiteral("))");
        // Strictly earlier: an invoice due on the status date itself is not yet overdue.
        if (z.poSplatnosti) s << QStringLiteral("   AND (DATSPLAT < :DATUHRAD)");
    } else if (dny.has_value() && !soucty) {
        // An invoice settled later than the allowed days still appears here, because its late
        // payment is not in the sum.
        s << QStringLiteral("   and (coalesce((select sum(KC) from H073 where (H073.FAKTURA = H023.FAKTURA) and ") +
                 doSplatnostiN + QStringLiteral("),0) < H023.KcCelC)");
        if (!sN) p.insert(QStringLiteral("DNYPOSPLAT"), int(*dny));
    } else {
        if (z.neuhrazene) s << QStringLiteral("   AND (KCZAPL <> (KCCELC + KRCM))");
        if (z.poSplatnosti) s << QStringLiteral("   AND (DATSPLAT < CURRENT_DATE)");
        // Keeps an invoice that is underpaid itself, or whose firm has at least one underpaid
        // invoice. A firm with one overpaid and one open invoice shows both; a firm with only the
        // overpaid one disappears.
        if (z.vynechatPreplacene) {
            s << QStringLiteral("   and ((KcZapl < (KcCelC + KRCM)) or");
            s << QStringLiteral("        ((select count(*) from H023 X where Nazev = H023.Nazev and KcZapl < (KcCelC + KRCM) "
                                "and DatVyst > '01.01.1900') > 0))");
        }
    }
}

void RozsahyPohledavek(SkladbaPohledavek& sk)
{
    const Zadani& z = sk.z;
    QVariantMap& p = sk.d.parametry;
    QStringList& s = sk.s;
    const bool stav = sk.stav;
    const auto& kniha1 = sk.m.kniha1;
    const auto& kniha2 = sk.m.kniha2;
    const auto& fa1 = sk.m.fa1;
    const auto& fa2 = sk.m.fa2;
    const auto& oz1 = sk.m.oz1;
    const auto& oz2 = sk.m.oz2;
    const auto& dv1 = sk.m.dv1;
    const auto& dv2 = sk.m.dv2;
    const auto& dd1 = sk.m.dd1;
    const auto& dd2 = sk.m.dd2;
    const auto& ds1 = sk.m.ds1;
    const auto& ds2 = sk.m.ds2;
    // ---- ranges
    if (kniha1 && *kniha1 > 0) {
        // A lower book alone means exactly that book: 3 alone lists book 3, while 3 and 5 list
        // books 3 to 5. A zero in either field is no bound.
        s << (kniha2.value_or(0) != 0 ? QStringLiteral("   AND (KNIHA >= :KNIHA1)") : QStringLiteral("   AND (KNIHA = :KNIHA1)"));
        p.insert(QStringLiteral("KNIHA1"), int(*kniha1));
    }
    if (kniha2 && *kniha2 > 0) {
        s << QStringLiteral("   AND (KNIHA <= :KNIHA2)");
        p.insert(QStringLiteral("KNIHA2"), int(*kniha2));
    }
    // Unlike the books, a lower number alone leaves the range open upwards.
    if (fa1) {
        s << QStringLiteral("   AND (FAKTURA >= :FAKTURA1)");
        p.insert(QStringLiteral("FAKTURA1"), *fa1);
    }
    if (fa2) {
        s << QStringLiteral("   AND (FAKTURA <= :FAKTURA2)");
        p.insert(QStringLiteral("FAKTURA2"), *fa2);
    }
    // Adds a condition and its value together, or neither, so no placeholder is left without a
    // value.
    const auto mez = [&](const QDate& v, const char* podm, const char* jmeno) {
        if (!v.isValid()) return;
        s << QLatin1String(podm);
        p.insert(QLatin1String(jmeno), v);
    };
    mez(dv1, "   AND (DATVYST >= :DATVYST1)", "DATVYST1");
    mez(dv2, "   AND (DATVYST <= :DATVYST2)", "DATVYST2");
    mez(dd1, "   AND (DATDPH >= :DATDPH1)", "DATDPH1");
    mez(dd2, "   AND (DATDPH <= :DATDPH2)", "DATDPH2");
    mez(ds1, "   AND (DATSPLAT >= :DATSPLAT1)", "DATSPLAT1");
    mez(ds2, "   AND (DATSPLAT <= :DATSPLAT2)", "DATSPLAT2");
    if (!z.nazevDO.trimmed().isEmpty()) {
        // The whole name must match, not a part of it. The Czech collation makes upper() raise
        // accented letters, as toUpper does with the typed name.
        s << QStringLiteral("   and (upper(H023.Nazev collate PXW_CSY) = :NazevDO)");
        p.insert(QStringLiteral("NAZEVDO"), z.nazevDO.trimmed().toUpper());
    }
    if (oz1 && oz2) {
        s << QStringLiteral("   and (KodOZ >= :KodOZ1)") << QStringLiteral("   and (KodOZ <= :KodOZ2)");
        p.insert(QStringLiteral("KODOZ1"), int(*oz1));
        p.insert(QStringLiteral("KODOZ2"), int(*oz2));
    } else if (oz1) {
        // As with the books, the lower code alone means equality; the accounts below follow the
        // same rule.
        s << QStringLiteral("   and (KodOZ = :KodOZ1)");
        p.insert(QStringLiteral("KODOZ1"), int(*oz1));
    }
    const QString u1 = z.ucet1.trimmed(), u2 = z.ucet2.trimmed();
    if (!u1.isEmpty() && !u2.isEmpty()) {
        s << QStringLiteral("   and (UcetUc >= :Ucet1) and (UcetUc <= :Ucet2)");
        p.insert(QStringLiteral("UCET1"), u1);
        p.insert(QStringLiteral("UCET2"), u2);
    } else if (!u1.isEmpty()) {
        s << QStringLiteral("   and (UcetUc = :Ucet1)");
        p.insert(QStringLiteral("UCET1"), u1);
    }
    // These tests read the stored KCZAPL, which knows nothing of a status date, so they are left
    // out when one is given.
    if (!stav) {
        if (z.castecne) {
            // Credit notes have negative totals, so the comparison turns round: total -1000 with
            // -400 paid is partly paid because -400 is greater than -1000.
            s << QStringLiteral("   AND (((KCCELC > 0) and (KCZAPL <> 0) and (KCZAPL < (KCCELC + KRCM))) OR");
            s << QStringLiteral("        ((KCCELC < 0) and (KCZAPL <> 0) and (KCZAPL > (KCCELC + KRCM))))");
        }
        if (z.preplacene) {
            s << QStringLiteral("   AND (((KCCELC > 0) and (KCZAPL <> 0) and (KCZAPL > (KCCELC + KRCM))) OR");
            s << QStringLiteral("        ((KCCELC < 0) and (KCZAPL <> 0) and (KCZAPL < (KCCELC + KRCM))))");
            // Further narrows the overpaid list to firms that have no underpaid invoice with a
            // positive total.
            if (z.bezJinych)
                s << QStringLiteral("   and ((select count(*) from H023 X where Nazev = H023.Nazev and KcCelC > 0 and "
                                    "KcZapl < (KcCelC + KRCM) and DatVyst > '01.01.1900') = 0)");
        }
    }
}

void OznaceneAPodminkyPohledavek(SkladbaPohledavek& sk)
{
    const Zadani& z = sk.z;
    const Kniha& k = sk.k;
    Dotaz& d = sk.d;
    QVariantMap& p = sk.d.parametry;
    QStringList& s = sk.s;
    const bool stav = sk.stav;
    // ---- marks: an IN list of bound numbers, or from 1 500 marks a choice after reading
    if (z.jenOznacene) {
        // Marks that are not whole numbers are skipped, and the set removes duplicates.
        for (const QString& o : k.oznacene) {
            bool ok = false;
            const qint64 c = o.trimmed().toLongLong(&ok);
            if (ok) d.oznacene.insert(c);
        }
        // The raw count is compared, before duplicates and unreadable marks drop out, so the IN
        // list built below always stays under the limit.
        if (k.oznacene.size() >= MezSeznamu) {
            d.filtrKlientem = true;
        } else if (d.oznacene.isEmpty()) {
            // Marked invoices were asked for but none is usable: the result must be empty, not the
            // whole book, and "in ()" would not be valid SQL.
            s << QStringLiteral("   AND (1 = 0)");
        } else {
            QStringList jmena;
            int i = 0;
            for (const qint64 c : d.oznacene) {
                // The numbering gives every mark its own parameter: OZN0, OZN1 and so on.
                const QString j = QStringLiteral("OZN%1").arg(i++);
                jmena << QLatin1Char(':') + j;
                p.insert(j, c);
            }
            s << QStringLiteral("   AND (FAKTURA in (") + jmena.join(QLatin1Char(',')) + QStringLiteral("))");
        }
    }
    // ---- the book's own condition, with the paid amounts at the status date where one is given
    if (k.oznacene.isEmpty() && !k.podminkaKnihy.trimmed().isEmpty()) {
        QString podm = k.podminkaKnihy.trimmed();
        if (stav) {
            // The word boundaries keep longer names that merely contain KCZAPL untouched. Neither
            // inserted subselect contains KCZAPL or CMZAPL, so the second replacement cannot alter
            // the result of the first.
            static const QRegularExpression kc(QStringLiteral("\\bKCZAPL\\b"), QRegularExpression::CaseInsensitiveOption);
            static const QRegularExpression cm(QStringLiteral("\\bCMZAPL\\b"), QRegularExpression::CaseInsensitiveOption);
            podm.replace(kc, zaplacenoKc).replace(cm, zaplacenoCm);
        }
        s << QStringLiteral("   AND ") + podm;
        // Map keys are case-sensitive, so the names are raised to the upper case used for all keys
        // here. A book parameter with a name already present replaces the earlier value.
        for (auto i = k.parametryKnihy.cbegin(); i != k.parametryKnihy.cend(); ++i) p.insert(i.key().toUpper(), i.value());
    }
    if (z.kontrola)
        s << QStringLiteral("   and (H023.KcCelC <> coalesce((select sum(Kc) from H052 where Zdroj = 'FV' and Doklad = H023.Faktura),0))");
    if (z.vynechatZnak) {
        // A null Znak compared with anything is unknown and would drop the invoice, so it is
        // treated as a blank.
        s << QStringLiteral("   and (coalesce(H023.Znak,' ') <> :ZnakV)");
        p.insert(QStringLiteral("ZNAKV"), z.znakV1.trimmed().toUpper());
    }
}

// Must run last, since nothing may follow GROUP BY or ORDER BY but its own columns.
void RazeniPohledavek(SkladbaPohledavek& sk)
{
    const Zadani& z = sk.z;
    const Kniha& k = sk.k;
    QStringList& s = sk.s;
    const bool mesicne = sk.mesicne;
    const bool soucty = sk.soucty;
    // ---- grouping or order
    if (soucty) {
        s << QStringLiteral(" group by NAZEV, MENA");
    } else if (mesicne) {
        // By position: 1 is the period expression and 2 the currency, as the monthly select list
        // puts them.
        s << QStringLiteral(" group by 1, 2");
    } else {
        // The eighth character of the template name picks the variant; a shorter name gives a null
        // character, which matches no variant.
        const QChar varianta = k.sablona.size() >= 8 ? k.sablona.at(7) : QChar();
        switch (z.trideni) {
        case 1: s << QStringLiteral(" ORDER BY H023.NAZEV, DATSPLAT"); break;
        case 2: s << QStringLiteral(" ORDER BY DATVYST, FAKTURA"); break;
        case 3: s << QStringLiteral(" ORDER BY DATSPLAT, FAKTURA"); break;
        case 4:
            s << (varianta == QLatin1Char('3') || varianta == QLatin1Char('4') ? QStringLiteral(" ORDER BY FaktCelk, FAKTURA")
                                                                              : QStringLiteral(" ORDER BY KcCelC, FAKTURA"));
            break;
        case 5: s << QStringLiteral(" ORDER BY H023.KodOz, Faktura"); break;
        default: s << QStringLiteral(" ORDER BY FAKTURA"); break;
        }
    }
}

} // namespace

// On bad input or an impossible combination it returns early with `chyba` set and `sql` still
// empty, so callers must look at `chyba` before running the statement.
Dotaz SestavDotaz(const Zadani& z, const Kniha& k)
{
    Dotaz d;
    QVariantMap& p = d.parametry;
    std::optional<qint64> kniha1, kniha2, fa1, fa2, oz1, oz2, dny;
    QDate dv1, dv2, dd1, dd2, ds1, ds2, du;
    try {
        // The first unreadable field ends the reading, so the order of these calls decides which
        // message the user sees.
        kniha1 = cislo(z.kniha1, QStringLiteral("kniha od"), 32767);
        kniha2 = cislo(z.kniha2, QStringLiteral("kniha do"), 32767);
        fa1 = cislo(z.faktura1, QStringLiteral("číslo faktury od"), 999999999999999999LL);
        fa2 = cislo(z.faktura2, QStringLiteral("číslo faktury do"), 999999999999999999LL);
        dv1 = datum(z.datVyst1, QStringLiteral("datum vystavení od"), k.dnes);
        dv2 = datum(z.datVyst2, QStringLiteral("datum vystavení do"), k.dnes);
        dd1 = datum(z.datDPH1, QStringLiteral("datum DPH od"), k.dnes);
        dd2 = datum(z.datDPH2, QStringLiteral("datum DPH do"), k.dnes);
        ds1 = datum(z.datSplat1, QStringLiteral("datum splatnosti od"), k.dnes);
        ds2 = datum(z.datSplat2, QStringLiteral("datum splatnosti do"), k.dnes);
        du = datum(z.datUhrad, QStringLiteral("stav úhrad ke dni"), k.dnes);
        oz1 = cislo(z.kodOZ1, QStringLiteral("kód obch.zástupce od"), 32767);
        oz2 = cislo(z.kodOZ2, QStringLiteral("kód obch.zástupce do"), 32767);
        dny = cislo(z.dnyPoSplat, QStringLiteral("dny po splatnosti"), 32767);
    } catch (const ChybaZadani& e) {
        d.chyba = e.text;
        return d;
    }
    const bool mesicne = z.mesicne;
    // The monthly overview wins when both groupings are switched on.
    const bool soucty = z.soucty && !mesicne;
    const bool skupiny = mesicne || soucty;
    if (z.kontrola && skupiny) {
        // The posting check compares each invoice with its journal rows; a grouped list has no such row.
        d.chyba = QStringLiteral("Kontrolu zaúčtování nelze spojit se součty za firmu ani s přehledem po měsících !");
        return d;
    }

    d.seStavem = du.isValid();
    // Without a status date the rows are dated today, and the ageing is meant to be reckoned from
    // the same D.
    d.D = d.seStavem ? du : k.dnes;
    const bool stav = d.seStavem;
    if (stav) {
        p.insert(QStringLiteral("DATUHRAD"), d.D);
        // The revaluation of a year is booked at its end: on 31 December it counts already.
        const bool konecRoku = d.D.month() == 12 && d.D.day() == 31;
        // The subselect takes years below this value. For 30 December 2023 it is 2023, so 2022 is
        // the last year counted; for 31 December 2023 it is 2024, so 2023 counts as well.
        p.insert(QStringLiteral("ROKPREC"), d.D.year() + (konecRoku ? 1 : 0));
    }
    // A status date takes precedence: the typed days are then ignored.
    const bool sN = !stav && dny.has_value();
    if (sN) p.insert(QStringLiteral("DNYPOSPLAT"), int(*dny));
    const QString P = z.ndJakoUhrady ? QStringLiteral(" - KcND") : QString();
    const QString krcm = stav ? preceneni : QStringLiteral("KRCM");

    QStringList s;
    // Filled by position, and neighbouring members share a type, so a swapped pair would compile
    // and silently exchange two bounds. Keep this order equal to the declaration.
    const MezePohledavek m{kniha1, kniha2, fa1, fa2, oz1, oz2, dny, dv1, dv2, dd1, dd2, ds1, ds2, du};
    SkladbaPohledavek c{z, k, m, d, s, mesicne, soucty, skupiny, stav, sN, P, krcm};
    // The order matters: the first stage writes SELECT, FROM and WHERE, the next three append
    // conditions, and the last closes the statement.
    SloupcePohledavek(c);
    StavUhradPohledavek(c);
    RozsahyPohledavek(c);
    OznaceneAPodminkyPohledavek(c);
    RazeniPohledavek(c);
    d.sql = s.join(QLatin1Char('\n'));
    return d;
}

// Expects a Dotaz without `chyba`, which is not checked here.
void NactiPohledavky(db::Transaction& t, const Dotaz& d, MemTable& cil)
{
    db::Query q(t, d.sql);
    // Only the values the statement names: the book's parameters may hold more.
    const QStringList jmena = q.paramNames();
    // Names are compared without regard to case, because keys are upper case while the statement
    // also writes forms such as :NazevDO.
    for (auto i = d.parametry.cbegin(); i != d.parametry.cend(); ++i)
        if (jmena.contains(i.key(), Qt::CaseInsensitive)) q.ParamByName(i.key()).setValue(i.value());
    q.ExecQuery();
    NaplnZDotazu(cil, q);
    if (d.filtrKlientem) {
        // The filter keeps its own copy of the set, as it stays in the table after `d` may be
        // gone.
        const QSet<qint64> oznacene = d.oznacene;
        cil.setFilter([oznacene](const MemTable& r) {
            return oznacene.contains(r.FieldByName(QStringLiteral("FAKTURA")).AsInt64());
        });
        cil.setFiltered(true);
        // Moves to the first row that passes the filter, since the current one may just have been
        // hidden.
        cil.First();
    }
}

void NactiRozpisUhrad(db::Transaction& t, const QDate& D, MemTable& cil)
{
    // Takes the payments of all invoices up to and including D, not only of those listed; the
    // order by Faktura keeps each invoice's payments together.
    db::Query q(t, QStringLiteral("select *\n  from H073\n where Datum <= :DatUhrad\n order by Faktura, Datum, Zdroj, Doklad, Radek"));
    q.ParamByName(QStringLiteral("DatUhrad")).setDate(D);
    q.ExecQuery();
    NaplnZDotazu(cil, q);
}

// ---------------------------------------------------------------- ageing

void DefinujP223(MemTable& p223)
{
    using T = MemFieldType;
    // Fields named like a column of the list are filled by copying; KcNezapl, DnyPo and the KcDo
    // and KcPo amounts are computed in NaplnP223. Renaming a copied field would leave it empty
    // without an error.
    static constexpr std::array<MemFieldSpec, 18> pole{{
        {"Faktura", T::LargeInt, 0}, {"Nazev", T::String, 40},   {"DatVyst", T::Date, 0},     {"DatDPH", T::Date, 0},
        {"DatSplat", T::Date, 0},    {"KcCelk", T::Currency, 0}, {"KcZapl", T::Currency, 0},  {"KcNezapl", T::Currency, 0},
        {"DnyPo", T::Integer, 0},    {"KcDo", T::Currency, 0},   {"KcPo", T::Currency, 0},    {"KcPo30", T::Currency, 0},
        {"KcPo90", T::Currency, 0},  {"KcPo180", T::Currency, 0}, {"KcPoNad", T::Currency, 0}, {"ICO", T::String, 10},
        {"DIC", T::String, 15},      {"Mena", T::String, 3},
    }};
    p223.Close();
    // Old fields go first, so that defining the same table again does not add them twice.
    p223.clearFields();
    p223.addFields(pole);
}

namespace {

// The fields of `cil` that `zdroj` has by the same name, copied into the record being entered.
void kopirujStejnojmenna(const MemTable& zdroj, int radek, MemTable& cil)
{
    for (int i = 0; i < cil.fieldCount(); ++i) {
        const int z = zdroj.fieldIndex(cil.fieldDef(i).name);
        if (z < 0) continue;
        const QVariant v = zdroj.valueAt(radek, z);
        // A null in the source is not written, so the target field stays as Append left it.
        if (v.isValid() && !v.isNull()) cil.field(i).setValue(v);
    }
}

// A missing column, a null and a text that is not an amount all count as zero, so the callers can
// subtract without checks.
Currency castka(const MemTable& t, int radek, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    if (i < 0) return {};
    const QVariant v = t.valueAt(radek, i);
    if (!v.isValid() || v.isNull()) return {};
    if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
    return Currency::parse(v.toString()).value_or(Currency());
}

} // namespace

void NaplnP223(MemTable& p223, const MemTable& radky, const QDate& D)
{
    DefinujP223(p223);
    p223.Open();
    // The grouped lists have no DATSPLAT column; all their rows are then skipped and the table
    // stays empty.
    const int iSplat = radky.fieldIndex(QStringLiteral("DATSPLAT"));
    for (int r = 0; r < radky.RecordCount(); ++r) {
        const QDate splat = iSplat >= 0 ? radky.valueAt(r, iSplat).toDate() : QDate();
        // A row without a due date has no age: it cannot be posted and is left out.
        if (!splat.isValid()) continue;
        try {
            p223.Append();
            kopirujStejnojmenna(radky, r, p223);
            const Currency nezapl = castka(radky, r, "KCCELK") - castka(radky, r, "KCZAPL");
            p223.FieldByName(QStringLiteral("KcNezapl")).setAsCurrency(nezapl);
            const qint64 dny = std::abs(splat.daysTo(D));
            // An invoice due on D itself falls into the other branch, with 0 days. One due ten
            // days after D gets KcDo and DnyPo -10.
            if (splat > D) {
                p223.FieldByName(QStringLiteral("KcDo")).setAsCurrency(nezapl);
                p223.FieldByName(QStringLiteral("DnyPo")).setAsInteger(-dny);
            } else {
                p223.FieldByName(QStringLiteral("KcPo")).setAsCurrency(nezapl);
                p223.FieldByName(QStringLiteral("DnyPo")).setAsInteger(dny);
                // The upper limits belong to the band: 30 days goes to KcPo30, 31 to KcPo90, 181
                // to KcPoNad. Exactly one band is filled, so the four bands together always equal
                // KcPo.
                const char* pasmo = dny <= 30 ? "KcPo30" : dny <= 90 ? "KcPo90" : dny <= 180 ? "KcPo180" : "KcPoNad";
                p223.FieldByName(QLatin1String(pasmo)).setAsCurrency(nezapl);
            }
            if (!p223.Post()) p223.Cancel();
        } catch (const std::exception&) {
            // A row that cannot be stored is abandoned and the loop goes on, so one bad value does
            // not cost the whole table.
            p223.Cancel();
        }
    }
    p223.First();
}

// ---------------------------------------------------------------- saldo

void DefinujSaldo(MemTable& saldo)
{
    using T = MemFieldType;
    // Faktura is a text here, whereas the ageing table holds it as a number.
    static constexpr std::array<MemFieldSpec, 18> pole{{
        {"Ucet", T::String, 6},      {"Faktura", T::String, 10},  {"Nazev", T::String, 40},   {"DatVyst", T::Date, 0},
        {"DatSplat", T::Date, 0},    {"FaktCelk", T::Currency, 0}, {"Mena", T::String, 3},    {"KcCelk", T::Currency, 0},
        {"KcZapl", T::Currency, 0},  {"KcNezapl", T::Currency, 0}, {"ICO", T::String, 10},    {"DIC", T::String, 15},
        {"Nazev1", T::String, 50},   {"Nazev2", T::String, 50},   {"Ulice", T::String, 30},   {"Misto", T::String, 40},
        {"PSC", T::String, 5},       {"Zeme", T::String, 30},
    }};
    saldo.Close();
    saldo.clearFields();
    saldo.addFields(pole);
}

void NaplnSaldo(MemTable& saldo, const MemTable& radky)
{
    DefinujSaldo(saldo);
    saldo.Open();
    for (int r = 0; r < radky.RecordCount(); ++r) {
        const Currency nezapl = castka(radky, r, "KCCELK") - castka(radky, r, "KCZAPL");
        // Settled invoices are left out; overpaid ones stay, with a negative KcNezapl.
        if (nezapl == Currency()) continue;
        try {
            saldo.Append();
            kopirujStejnojmenna(radky, r, saldo);
            saldo.FieldByName(QStringLiteral("KcNezapl")).setAsCurrency(nezapl);
            if (!saldo.Post()) saldo.Cancel();
        } catch (const std::exception&) {
            saldo.Cancel();
        }
    }
    saldo.First();
}

void ExportujSaldoCSV(const MemTable& radky, MemTable& saldo, const ExportDat& exportDat, const QString& nazev)
{
    NaplnSaldo(saldo, radky);
    // The caller's own export function is used when one is given, otherwise the shared
    // ExportDatTisk. Either way `saldo` is refilled first and keeps its rows afterwards.
    if (exportDat) exportDat(saldo, nazev);
    else ExportDatTisk(saldo, nazev);
}

// ---------------------------------------------------------------- template and title

Vzhled VzhledSestavy(const Zadani& z, const QString& sablona, int filtrUhrady, int filtrMeny)
{
    Vzhled v;
    v.sablona = sablona;
    // The ageing report has its own template and a fixed title, so none of the choices below
    // applies to it.
    if (z.rozbor) {
        v.sablona = QStringLiteral("TKNPOH71");
        v.titulek = QStringLiteral("Rozbor pohledávek podle splatnosti");
        return v;
    }
    // The variant character is carried over: "TKNPOH43" becomes "TKNPOH53". From here on each
    // later assignment overrides the earlier ones, so the order of these lines is the order of
    // precedence.
    if (z.trideni == 1) v.sablona = QStringLiteral("TKNPOH5") + (sablona.size() >= 8 ? sablona.mid(7, 1) : QString());
    if (z.soucty) v.sablona = QStringLiteral("TKNPOH61");
    if (z.mesicne) v.sablona = QStringLiteral("TKNPOH89");
    if (z.trideni == 5) v.sablona = QStringLiteral("TKNPOH62");
    v.titulek = filtrUhrady == 1   ? QStringLiteral("Neuhrazené pohledávky")
                : filtrUhrady == 2 ? QStringLiteral("Neuhrazené pohledávky po splatnosti")
                                   : QStringLiteral("Kniha pohledávek");
    if (filtrMeny == 1) v.titulek += QStringLiteral(" (v Kč)");
    else if (filtrMeny == 2) v.titulek += QStringLiteral(" (v cizí měně)");
    if (z.kontrola) {
        // Placed last so that it replaces both the template and the title, including any currency
        // suffix added just above.
        v.sablona = QStringLiteral("TKNPOH91");
        v.titulek = QStringLiteral("Kniha pohledávek - kontrola zaúčtování");
    }
    return v;
}

QStringList ParametryRozsahu(const Zadani& z, const QString& titulek, const QDate& D)
{
    // The report reads a list whose order is fixed: title with date, the date alone, then the
    // thirteen range texts as typed. Blank fields are added as empty texts, so later positions do
    // not shift.
    QStringList p{titulek + QStringLiteral(" ke dni ") + datumText(D), datumText(D)};
    for (const QString* t : {&z.kniha1, &z.kniha2, &z.faktura1, &z.faktura2, &z.datVyst1, &z.datVyst2, &z.datDPH1,
                             &z.datDPH2, &z.datSplat1, &z.datSplat2, &z.nazevDO, &z.kodOZ1, &z.kodOZ2})
        p << t->trimmed();
    return p;
}

} // namespace pohledavky
