/*
 * Builds one select over H021 from the dialog's inputs and runs it in a separate step. SestavDotaz
 * settles the status date first; four stages then append lines to one shared list in the order of
 * the SQL clauses and collect the bound values in the same Dotaz. A status date switches the paid
 * amounts from the totals stored in H021 to sums over H071. An input that cannot be read leaves
 * sql empty and a message in chyba, so chyba has to be looked at before NactiZavazky runs the
 * statement.
 */
#include "accounting/fakturyp/zavazky.h"
#include <QRegularExpression>
#include "books/znacky.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"

namespace zavazky {

namespace {

// The coalesce makes an invoice without payments count as 0; a null would make the comparisons
// with KCCELC unknown and drop wholly unpaid invoices from the unpaid list. The subselect refers
// to H021 by name, so the outer statement must not give that table an alias.
const QString zaplacenoKc = QStringLiteral(
    "coalesce((select sum(KC) from H071 where (H071.FAKTURA = H021.FAKTURA) and (H071.DATUM <= :DATUHRAD)),0)");
const QString zaplacenoCm = QStringLiteral(
    "coalesce((select sum(CM) from H071 where (H071.FAKTURA = H021.FAKTURA) and (H071.DATUM <= :DATUHRAD)),0)");
// Stands in for the stored KRCM when a status date is given. The year test is strict, so it
// depends on SestavDotaz raising ROKPREC by one on 31 December.
const QString rozdilyKurzu =
    QStringLiteral("coalesce((select sum(KcRozdil) from H077 where Faktura = H021.Faktura and Rok < :ROKPREC),0)");

// A blank text gives nullopt as well, so callers test for blank themselves before they treat
// nullopt as an error.
std::optional<QDate> datum(const QString& t)
{
    if (t.trimmed().isEmpty()) return std::nullopt;
    return format::strToDate(t.trimmed());
}

// What the stages of one statement share: the input, the lines so far and
// the bound values.
struct SkladbaZavazku {
    // These are references to the arguments and locals of SestavDotaz: the struct must not outlive
    // that call, and what a stage writes through d and s lands directly in the caller's statement.
    const pohledavky::Zadani& z;
    const Volby& v;
    const Kniha& k;
    Dotaz& d;
    QStringList& s;
    bool soucty, mesicne;
    // The expression carries its own brackets, so it can stand alone or directly after "sum", as
    // in sum(KCCELC + KRCM).
    QString kcCelk;
};

// The columns and the paid amounts, at the status date where one is given.
void SloupceZavazku(SkladbaZavazku& sk)
{
    const pohledavky::Zadani& z = sk.z;
    const Volby& v = sk.v;
    Dotaz& d = sk.d;
    QStringList& s = sk.s;
    const bool mesicne = sk.mesicne;
    const bool soucty = sk.soucty;
    const QString& kcCelk = sk.kcCelk;
    // RazeniZavazku groups this form by column positions 1 and 2, so ObdobiFa and Mena must stay
    // the first two columns. The period is a number yyyymm: March 2024 gives 2024 * 100 + 3 =
    // 202403.
    if (mesicne) {
        s << QStringLiteral("select ") +
                 (z.zohlednitDPH ? QStringLiteral("((extract(year from DatDPH) * 100) + extract(month from DatDPH)) as ObdobiFa")
                                 : QStringLiteral("((extract(year from DatVyst) * 100) + extract(month from DatVyst)) as ObdobiFa"))
                 + QStringLiteral(", Mena,");
        s << QStringLiteral("       sum") + kcCelk + QStringLiteral(" as KCCELK,");
        s << QStringLiteral("       sum(FAKTCELK) as FAKTCELK,");
        // Without the coalesce, one null KcBD3 would make the added-up base of its whole invoice
        // null and the sum further down would leave that invoice out.
        s << QStringLiteral("       sum(KcND) as KcND, sum(KcBD0) as KcBD0, sum(KcBD1) as KcBD1, sum(KcBD2) as KcBD2, sum(coalesce(KcBD3,0)) as KcBD3,");
        s << QStringLiteral("       sum(KcDPH1) as KcDPH1, sum(KcDPH2) as KcDPH2, sum(coalesce(KcDPH3,0)) as KcDPH3,");
        s << QStringLiteral("       sum(KcND + KcBD0 + KcBD1 + KcBD2 + coalesce(KcBD3,0)) as KcBD,");
        s << QStringLiteral("       sum(KcDPH1 + KcDPH2 + coalesce(KcDPH3,0)) as KcDPH, count(*) as Pocet,");
    } else if (soucty) {
        // Only NAZEV and MENA are grouped. The address columns go through max because a grouped
        // select needs an aggregate there; where invoices of one name differ, the highest value is
        // shown, each column for itself.
        s << QStringLiteral("select NAZEV, MENA, max(NAZEV1) as NAZEV1, max(NAZEV2) as NAZEV2, max(ULICE) as ULICE, max(MISTO) as MISTO, "
                            "max(PSC) as PSC, max(ICO) as ICO, max(DIC) as DIC,");
        s << QStringLiteral("       sum") + kcCelk + QStringLiteral(" as KCCELK,");
        s << QStringLiteral("       sum(FAKTCELK) as FAKTCELK,");
    } else {
        s << QStringLiteral("select FAKTURA,NAZEV,NAZEV1,NAZEV2,ULICE,MISTO,PSC,ZEME,ICO,DIC,ZNAK,FORMAUHR,VARSYM,UCETUC as UCET,");
        s << QStringLiteral("       CisloUctu,Smer,KSym,SpecSym,");
        s << QStringLiteral("       DATVYST,DATDPH,DATSPLAT,FAKTCELK,KCCELC,");
        // The computed differences keep the column name KRCM, so the rows look the same to their
        // reader with or without a status date.
        s << (d.seStavem ? QStringLiteral("       ") + rozdilyKurzu + QStringLiteral(" as KRCM,") : QStringLiteral("       KRCM,"));
        s << QStringLiteral("       MENA,KURZ,KOEFKURZU,");
        s << QStringLiteral("       ") + kcCelk + QStringLiteral(" as KCCELK,");
        s << QStringLiteral("       KCND,KCBD0,KCBD1,KCBD2,KCBD3,KCDPH1,KCDPH2,KCDPH3,");
        s << QStringLiteral("       (KcBD1 + KcBD2 + coalesce(KcBD3,0) + KcND + KcBD0) as KcBD, (KcDPH1 + KcDPH2 + coalesce(KcDPH3,0)) as KcDPH,");
        // The test on Kurz keeps the division away from zero and gives 0 for a null rate or a rate
        // of 1. A base of 2500 at rate 25 gives 100.00.
        s << QStringLiteral("       case when (Kurz > 0) and (Kurz <> 1) then cast((KcBD1 + KcBD2 + coalesce(KcBD3,0)+ KcND + KcBD0) / Kurz as numeric(15,2)) else 0 end as CMBD,");
        s << QStringLiteral("       case when (Kurz > 0) and (Kurz <> 1) then cast((KcDPH1 + KcDPH2 + coalesce(KcDPH3,0)) / Kurz as numeric(15,2)) else 0 end as CMDPH,");
        // An invoice without its own text borrows the description of one of its lines, the one
        // with the highest TypDPH.
        s << QStringLiteral("       case when (TextFa is null) or (TextFa = '')");
        s << QStringLiteral("            then (select first 1 Popis from H022 where Faktura = H021.Faktura order by TypDPH desc)");
        s << QStringLiteral("            else TextFa end as TextFa,");
    }
    if (z.kontrola) s << QStringLiteral("       (select sum(Kc) from H052 where Zdroj = 'FP' and Doklad = H021.Faktura) as KcZauct,");
    const bool skupiny = soucty || mesicne;
    if (d.seStavem) {
        // The subselects run per invoice, so the grouped forms wrap them in max or sum; the
        // single-invoice form takes them bare.
        if (skupiny) {
            s << QStringLiteral("       max((select max(DATUM) from H071 where (H071.FAKTURA = H021.FAKTURA) and (H071.DATUM <= :DATUHRAD))) AS DATZAPL,");
            s << QStringLiteral("       sum(") + zaplacenoKc + QStringLiteral(") AS KCZAPL,");
            s << QStringLiteral("       sum(") + zaplacenoCm + QStringLiteral(") AS CMZAPL,");
        } else {
            s << QStringLiteral("       (select max(DATUM) from H071 where (H071.FAKTURA = H021.FAKTURA) and (H071.DATUM <= :DATUHRAD)) AS DATZAPL,");
            s << QStringLiteral("       ") + zaplacenoKc + QStringLiteral(" AS KCZAPL,");
            s << QStringLiteral("       ") + zaplacenoCm + QStringLiteral(" AS CMZAPL,");
        }
    } else if (skupiny) {
        s << (v.prikazy ? QStringLiteral("       max(DATPP) AS DATZAPL, sum(KCPP) AS KCZAPL, sum(CMZAPL) as CMZAPL,")
                        : QStringLiteral("       max(DATZAPL) AS DATZAPL, sum(KCZAPL) AS KCZAPL, sum(CMZAPL) as CMZAPL,"));
    } else if (v.prikazy) {
        // The order's date and amount are shown only while the invoice is not settled and its paid
        // amount differs from the order. With Kurz 1, KcCelC 1000, KRCM 0 and KcPP 1000, a KcZapl
        // of 0 shows DATPP and 1000; once KcZapl is 1000 the recorded payment is shown. With
        // another rate KcPP is multiplied by Kurz for the CZK column and used as it is for CMZAPL.
        s << QStringLiteral("       case when ((KcCelC + KRCM) <> KcZapl) and (KcZapl <> KcPP) then DATPP else DatZapl end AS DATZAPL,");
        s << QStringLiteral("       case when ((KcCelC + KRCM) <> KcZapl) and (KcZapl <> KcPP) then case when Kurz <> 1 then cast(KcPP * Kurz as numeric(18,2)) else KCPP end");
        s << QStringLiteral("            else KcZapl end AS KCZAPL,");
        s << QStringLiteral("       case when ((KcCelC + KRCM) <> KcZapl) and (CMZapl <> KcPP) then KCPP");
        s << QStringLiteral("            else CMZapl end as CMZAPL,");
    } else {
        s << QStringLiteral("       DATZAPL, KCZAPL, CMZAPL,");
    }
    // This closes the select list without a comma; every branch above ends with one, so a new
    // column belongs before this line.
    s << (skupiny ? QStringLiteral("       max(Kontrola) as Kontrola, max(Schvalil) as Schvalil") : QStringLiteral("       Kontrola, Schvalil"));
}

// The table, the payment state and the typed ranges; false on a value that
// cannot be read, its message in the statement's error.
bool PodminkyZavazku(SkladbaZavazku& sk)
{
    const pohledavky::Zadani& z = sk.z;
    const Volby& v = sk.v;
    const Kniha& k = sk.k;
    Dotaz& d = sk.d;
    QVariantMap& p = sk.d.parametry;
    QStringList& s = sk.s;
    s << QStringLiteral("  from H021");
    // This first condition lets all later ones begin with "and". It also leaves out invoices whose
    // DATVYST is null.
    s << QStringLiteral(" where (DATVYST > '01.01.1900')");
    if (!k.podminkaUzivatele.trimmed().isEmpty()) s << QStringLiteral("   and ") + k.podminkaUzivatele.trimmed();
    if (d.seStavem) {
        // With the VAT option an invoice issued after the status date still counts when its DatDPH
        // lies in the 31 days ending on that date. For 31.03.2024 that means DatDPH from
        // 01.03.2024 to 31.03.2024.
        s << (z.zohlednitDPH ? QStringLiteral("   AND ((DATVYST <= :DATUHRAD) or ((DatDPH <= :DATUHRAD) and (DatDPH > :DatUhrad - 31)))")
                             : QStringLiteral("   AND (DATVYST <= :DATUHRAD)"));
        // The test is for a difference, not for a smaller amount, so overpaid invoices are listed
        // too and negative totals need no case of their own.
        if (z.neuhrazene) s << QStringLiteral("   AND (") + zaplacenoKc + QStringLiteral(" <> (KCCELC + KRCM))");
        if (z.poSplatnosti) s << QStringLiteral("   AND (DATSPLAT < :DATUHRAD)");
    } else {
        // With payment orders taken into account, an invoice leaves the list as soon as either the
        // payment or the order equals its total.
        if (z.neuhrazene)
            s << (v.prikazy ? QStringLiteral("   AND (KCZAPL <> (KCCELC + KRCM)) and (KCPP   <> (KCCELC + KRCM))")
                            : QStringLiteral("   AND (KCZAPL <> (KCCELC + KRCM))"));
        if (z.poSplatnosti) s << QStringLiteral("   AND (DATSPLAT < CURRENT_DATE)");
    }
    // ---- ranges, every value bound
    bool ok1 = false, ok2 = false;
    // Text that is no number yields 0 and sets no message, so such a bound is simply left out.
    // Series 3 alone asks for KNIHA = 3, 3 and 5 for the range 3 to 5, and an upper bound alone
    // for everything up to it.
    const int kniha1 = z.kniha1.toInt(&ok1), kniha2 = z.kniha2.toInt(&ok2);
    if (ok1 && kniha1 > 0) {
        s << (ok2 && kniha2 != 0 ? QStringLiteral("   AND (KNIHA >= :KNIHA1)") : QStringLiteral("   AND (KNIHA = :KNIHA1)"));
        p.insert(QStringLiteral("KNIHA1"), kniha1);
    }
    if (ok2 && kniha2 > 0) {
        s << QStringLiteral("   AND (KNIHA <= :KNIHA2)");
        p.insert(QStringLiteral("KNIHA2"), kniha2);
    }
    // The last character of the parameter name picks the operator: 1 is a lower bound, anything
    // else an upper one. A new entry must follow that naming. Unlike the series above, an
    // unreadable invoice number stops the building with a message.
    const std::pair<const QString*, const char*> cisla[] = {{&z.faktura1, "FAKTURA1"}, {&z.faktura2, "FAKTURA2"}};
    for (const auto& [t, j] : cisla) {
        if (t->trimmed().isEmpty()) continue;
        bool ok = false;
        const qint64 c = t->trimmed().toLongLong(&ok);
        if (!ok) {
            d.chyba = QStringLiteral("Chybné číslo faktury \"") + t->trimmed() + QStringLiteral("\" !");
            return false;
        }
        s << QStringLiteral("   AND (FAKTURA ") + (QLatin1String(j).endsWith('1') ? QStringLiteral(">=") : QStringLiteral("<="))
                 + QStringLiteral(" :") + QLatin1String(j) + QStringLiteral(")");
        p.insert(QLatin1String(j), c);
    }
    // Each entry holds the typed text, the column and the parameter name, whose last digit again
    // picks the operator. Both bounds are inclusive.
    const std::tuple<const QString*, const char*, const char*> datumy[] = {
        {&z.datVyst1, "DATVYST", "DATVYST1"}, {&z.datVyst2, "DATVYST", "DATVYST2"}, {&z.datDPH1, "DATDPH", "DATDPH1"},
        {&z.datDPH2, "DATDPH", "DATDPH2"},    {&z.datSplat1, "DATSPLAT", "DATSPLAT1"}, {&z.datSplat2, "DATSPLAT", "DATSPLAT2"}};
    for (const auto& [t, sloupec, j] : datumy) {
        if (t->trimmed().isEmpty()) continue;
        const std::optional<QDate> dt = datum(*t);
        if (!dt) {
            d.chyba = QStringLiteral("Chybné datum \"") + t->trimmed() + QStringLiteral("\" !");
            return false;
        }
        s << QStringLiteral("   AND (") + QLatin1String(sloupec) + (QLatin1String(j).endsWith('1') ? QStringLiteral(" >= :") : QStringLiteral(" <= :"))
                 + QLatin1String(j) + QStringLiteral(")");
        p.insert(QLatin1String(j), *dt);
    }
    if (!z.nazevDO.trimmed().isEmpty()) {
        // Both sides are upper-cased, the column under a Czech collation, so the match ignores
        // case but needs the whole name.
        s << QStringLiteral("   and (upper(Nazev collate PXW_CSY) = :NazevDO)");
        p.insert(QStringLiteral("NAZEVDO"), z.nazevDO.trimmed().toUpper());
    }
    // The first account alone asks for an exact match, both for a range; a second account without
    // the first has no effect.
    if (!z.ucet1.trimmed().isEmpty()) {
        if (!z.ucet2.trimmed().isEmpty()) {
            s << QStringLiteral("   and (UcetUc >= :Ucet1) and (UcetUc <= :Ucet2)");
            p.insert(QStringLiteral("UCET2"), z.ucet2.trimmed());
        } else {
            s << QStringLiteral("   and (UcetUc = :Ucet1)");
        }
        p.insert(QStringLiteral("UCET1"), z.ucet1.trimmed());
    }
    if (!d.seStavem) {
        // The comparisons are mirrored for negative totals. With KRCM 0, a KCCELC of -500 with
        // -200 paid is partly paid because -200 > -500, and with -600 paid it is overpaid because
        // -600 < -500.
        if (z.castecne)
            s << QStringLiteral("   AND (((KCCELC > 0) and (KCZAPL <> 0) and (KCZAPL < (KCCELC + KRCM))) OR")
              << QStringLiteral("        ((KCCELC < 0) and (KCZAPL <> 0) and (KCZAPL > (KCCELC + KRCM))))");
        if (z.preplacene)
            s << QStringLiteral("   AND (((KCCELC > 0) and (KCZAPL <> 0) and (KCZAPL > (KCCELC + KRCM))) OR")
              << QStringLiteral("        ((KCCELC < 0) and (KCZAPL <> 0) and (KCZAPL < (KCCELC + KRCM))))");
    }
    return true;
}

// The marks, the book's own condition and the options.
void OznaceneZavazku(SkladbaZavazku& sk)
{
    const pohledavky::Zadani& z = sk.z;
    const Volby& v = sk.v;
    const Kniha& k = sk.k;
    Dotaz& d = sk.d;
    QVariantMap& p = sk.d.parametry;
    QStringList& s = sk.s;
    // ---- the marked invoices, from the connection's mark table, any count alike
    if (z.jenOznacene) {
        d.jenOznacene = true;
        s << QStringLiteral("   AND ") + PodminkaZnacek(QStringLiteral("H021"), DruhZnacky, {QStringLiteral("FAKTURA")}, {MemFieldType::LargeInt});
    }
    // The book's own condition gives way as soon as the book has marked invoices, whether or not
    // the list is limited to them.
    if (k.oznacene.isEmpty() && !k.podminkaKnihy.trimmed().isEmpty()) {
        QString podm = k.podminkaKnihy.trimmed();
        if (d.seStavem) {
            // The stored totals also hold payments made after the status date, so they are
            // replaced by the sums up to it. The word boundaries keep longer names that merely
            // contain these from being changed, and the inserted texts contain neither name, so
            // the second replacement cannot touch the first.
            static const QRegularExpression kc(QStringLiteral("\\bKCZAPL\\b"), QRegularExpression::CaseInsensitiveOption);
            static const QRegularExpression cm(QStringLiteral("\\bCMZAPL\\b"), QRegularExpression::CaseInsensitiveOption);
            podm.replace(kc, zaplacenoKc).replace(cm, zaplacenoCm);
        }
        s << QStringLiteral("   AND ") + podm;
        // Names are upper-cased like those of the dialog and inserted last, so a book parameter
        // with the same name as one set earlier replaces its value.
        for (auto i = k.parametryKnihy.cbegin(); i != k.parametryKnihy.cend(); ++i) p.insert(i.key().toUpper(), i.value());
    }
    // An invoice without any posting is compared as 0 and therefore listed unless its own total is
    // 0.
    if (z.kontrola)
        s << QStringLiteral("   and (H021.KcCelC <> coalesce((select sum(Kc) from H052 where Zdroj = 'FP' and Doklad = H021.Faktura),0))");
    if (v.odlozenyOdpocet) {
        // An unreadable date has already been refused by PodminkyZavazku, so nullopt here means a
        // blank one. The bound is then 0 and every invoice with a positive ObdobiDPH passes.
        const std::optional<QDate> d2 = datum(z.datDPH2);
        s << QStringLiteral("   and (H021.ObdobiDPH > :ObdobiDPH1)");
        p.insert(QStringLiteral("OBDOBIDPH1"), d2 ? VratObdobiDPH(*d2) : 0);
    }
    if (z.vynechatZnak) {
        // Comparing a null Znak would be unknown and would drop the invoice whatever ZnakV holds,
        // hence the coalesce.
        s << QStringLiteral("   and (coalesce(H021.Znak,' ') <> :ZnakV)");
        p.insert(QStringLiteral("ZNAKV"), z.znakV1.trimmed().toUpper());
    }
}

// The grouping of the sums or the order of the invoices.
void RazeniZavazku(SkladbaZavazku& sk)
{
    const pohledavky::Zadani& z = sk.z;
    const Kniha& k = sk.k;
    QStringList& s = sk.s;
    const bool mesicne = sk.mesicne;
    const bool soucty = sk.soucty;
    if (soucty) {
        s << QStringLiteral(" group by NAZEV, MENA");
    } else if (mesicne) {
        s << QStringLiteral(" group by 1, 2");
    } else {
        // The variant is the eighth character of the template name: TKNZAV13 gives 3 and sorts by
        // FaktCelk. A shorter name gives a null character and so the sort by KcCelC.
        const QChar varianta = k.sablona.size() >= 8 ? k.sablona.at(7) : QChar();
        switch (z.trideni) {
        case 1: s << QStringLiteral(" ORDER BY NAZEV, DATSPLAT"); break;
        case 2: s << QStringLiteral(" ORDER BY DATVYST, FAKTURA"); break;
        case 3: s << QStringLiteral(" ORDER BY DATSPLAT, FAKTURA"); break;
        case 4:
            s << (varianta == QLatin1Char('3') || varianta == QLatin1Char('4') ? QStringLiteral(" ORDER BY FaktCelk, FAKTURA")
                                                                              : QStringLiteral(" ORDER BY KcCelC, FAKTURA"));
            break;
        default: s << QStringLiteral(" ORDER BY FAKTURA"); break;
        }
    }
}

} // namespace

// The parameters are filled along the way, so a Dotaz returned with an error may already hold some
// of them; only an empty chyba marks a finished statement.
Dotaz SestavDotaz(const pohledavky::Zadani& z, const Volby& v, const Kniha& k)
{
    Dotaz d;
    QVariantMap& p = d.parametry;
    // The status date and the year whose revaluations count before it.
    const std::optional<QDate> stav = datum(z.datUhrad);
    // Blank and unreadable dates both come back as nullopt; the test of the text tells them apart.
    if (!z.datUhrad.trimmed().isEmpty() && !stav) {
        d.chyba = QStringLiteral("Chybné datum \"") + z.datUhrad.trimmed() + QStringLiteral("\" !");
        return d;
    }
    d.seStavem = stav.has_value();
    d.D = stav.value_or(k.dnes);
    if (d.seStavem) {
        p.insert(QStringLiteral("DATUHRAD"), d.D);
        // A year's revaluation counts from its last day: 31.12.2023 gives 2024, so Rok < 2024
        // takes in 2023, while 30.12.2023 gives 2023 and stops at 2022.
        p.insert(QStringLiteral("ROKPREC"), d.D.year() + (d.D.month() == 12 && d.D.day() == 31 ? 1 : 0));
    }
    const bool soucty = z.soucty, mesicne = z.mesicne;
    const QString kcCelk = d.seStavem ? QStringLiteral("(KCCELC + ") + rozdilyKurzu + QStringLiteral(")")
                                      : QStringLiteral("(KCCELC + KRCM)");
    QStringList s;
    // The stages write into d and s through this struct and must run in clause order, since each
    // only appends.
    SkladbaZavazku c{z, v, k, d, s, soucty, mesicne, kcCelk};
    SloupceZavazku(c);
    if (!PodminkyZavazku(c)) return d;
    OznaceneZavazku(c);
    RazeniZavazku(c);
    d.sql = s.join(QLatin1Char('\n'));
    return d;
}

// Expects a Dotaz without an error. Only names found in the statement are bound, so a parameter of
// the book that its condition does not use is passed over.
void NactiZavazky(db::Transaction& t, const Dotaz& d, MemTable& cil)
{
    db::Query q(t, d.sql);
    const QStringList jmena = q.paramNames();
    for (auto i = d.parametry.cbegin(); i != d.parametry.cend(); ++i)
        if (jmena.contains(i.key(), Qt::CaseInsensitive)) q.ParamByName(i.key()).setValue(i.value());
    q.ExecQuery();
    NaplnZDotazu(cil, q);
}

QString DotazLikvidacnihoListu()
{
    // The mark kind and key are the same as in OznaceneZavazku, so both statements read the same
    // marks. The literals join without line breaks, so each piece needs its leading space.
    return QStringLiteral("select FAKTURA, VARSYM, NAZEV, ICO, DIC, CISLOUCTU, SMER, UCETUC,"
                          "       FAKTCELK, MENA, KURZ, KCCELC, DATVYST, DATDPH, DATSPLAT, CU, PuvDoklad"
                          "  from H021"
                          " where ")
           + PodminkaZnacek(QStringLiteral("H021"), DruhZnacky, {QStringLiteral("FAKTURA")}, {MemFieldType::LargeInt})
           + QStringLiteral(" order by FAKTURA");
}

QString DotazPreceneni()
{
    // The left join keeps a revaluation whose invoice is not in H021; its invoice columns are then
    // null. The caller binds ROK.
    return QStringLiteral("select H077.*, H021.NAZEV, H021.VARSYM, H021.ICO, H021.DIC,"
                          "       H021.FAKTCELK, H021.DATVYST, H021.DATDPH, H021.DATSPLAT"
                          "  from H077 left join H021 on H021.FAKTURA = H077.FAKTURA"
                          " where (H077.ROK = :ROK)"
                          " order by H077.FAKTURA");
}

// Later choices overwrite earlier ones, so the order of the tests is their priority: posting
// control over monthly, monthly over sums, sums over the sort by name. The ageing returns at once
// and takes no suffix.
pohledavky::Vzhled VzhledSestavy(const pohledavky::Zadani& z, const Volby& v, const QString& sablona, int filtrUhrady,
                                 int filtrMeny)
{
    pohledavky::Vzhled vz;
    const QString varianta = sablona.size() >= 8 ? sablona.mid(7, 1) : QStringLiteral("1");
    if (z.rozbor) {
        vz.sablona = QStringLiteral("TKNZAV71");
        vz.titulek = QStringLiteral("Rozbor závazků podle splatnosti");
        return vz;
    }
    vz.sablona = sablona;
    // The variant of the given template is carried over: TKNZAV13 becomes TKNZAV53, and with both
    // suffixes TKNZAV53KRT.
    if (z.trideni == 1) vz.sablona = QStringLiteral("TKNZAV5") + varianta;
    if (z.soucty) vz.sablona = QStringLiteral("TKNZAV61");
    if (z.mesicne) vz.sablona = QStringLiteral("TKNZAV89");
    vz.titulek = filtrUhrady == 1   ? QStringLiteral("Neuhrazené závazky")
                 : filtrUhrady == 2 ? QStringLiteral("Neuhrazené závazky po splatnosti")
                                    : QStringLiteral("Kniha závazků");
    if (filtrMeny == 1) vz.titulek += QStringLiteral(" (v Kč)");
    else if (filtrMeny == 2) vz.titulek += QStringLiteral(" (v cizí měně)");
    // This replaces the whole title, including a currency note added just above.
    if (z.kontrola) {
        vz.sablona = QStringLiteral("TKNZAV91");
        vz.titulek = QStringLiteral("Kniha závazků - kontrola zaúčtování");
    }
    if (v.kurzoveRozdily) vz.sablona += QStringLiteral("KR");
    if (v.textFaktury) vz.sablona += QStringLiteral("T");
    return vz;
}

} // namespace zavazky
