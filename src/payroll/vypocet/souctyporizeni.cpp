/*
 * Adds up the wage entry items of one employee and period and replaces the matching fields of the
 * wage record. Each item's code, read from MC04 by its wage type, picks the sums it goes to. The
 * sums are gathered in a scratch record and copied over only after the last item is read. Money is
 * rounded on the way, apart from Uz5, while days, hours and quantities are copied exactly.
 */
#include "payroll/vypocet/souctyporizeni.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "payroll/vypocet/zaznammzdy.h"
#include "platform/db/query.h"

void VypocetMzdyM140(db::Transaction& tr, int cPrac, int obdobiP, int zaok, int volnychDnu, ZaznamMzdy& z)
{
    const int des = zaok == 1 ? 1 : zaok == 2 ? 2 : 0;
    // Gathering here keeps z untouched until the loop ends, so a database error halfway leaves the
    // record as it was.
    ZaznamMzdy s;   // the sums, all 0
    // Tells an entered item of 0 free days from no such item at all, which the sum alone cannot
    // show.
    bool volne = false;
    // The left join keeps an item whose wage type has no row in MC04; without a code it adds to
    // nothing.
    db::Query q(tr, QStringLiteral("select A.*, C.Nap"
                                   "  from M140 A left join MC04 C on C.DruhMzd = A.DruhMzd"
                                   " where A.CPracov = :CPracov"
                                   "   and A.Obdobi = :Obdobi"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPrac);
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobiP);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        bool ok = false;
        const int nap = q.FieldByName(QStringLiteral("NAP")).AsString().trimmed().toInt(&ok);
        const Currency dny = q.FieldByName(QStringLiteral("DNYVP")).AsCurrency();
        const Currency hod = q.FieldByName(QStringLiteral("HODVP")).AsCurrency();
        const Currency kc = q.FieldByName(QStringLiteral("KCMZDY")).AsCurrency();
        const Currency mn = q.FieldByName(QStringLiteral("MNOZPR")).AsCurrency();
        const Currency saz = q.FieldByName(QStringLiteral("SAZBAMZD")).AsCurrency();
        // A code that is not a number counts as 0 and ends in the default branch, as do numbers
        // without a case.
        switch (ok ? nap : 0) {
        case 1: s.OdpracDny += dny; s.Odprac_Hod += hod; s.OdpracKc += kc; break;
        case 2: s.Presc_Hod += hod; s.PrescKc += kc; break;
        case 3: s.Pripl9Kc += kc; break;
        case 4: s.OdmenyKc += kc; break;
        case 5: s.DovolDny += dny; s.DovolHod += hod; s.DovolKc += kc; break;
        case 6: s.SvatkyDny += dny; s.SvatkyKc += kc; break;
        case 7: s.NahrDny += dny; s.NahrKc += kc; break;
        case 8: s.PrekDny += dny; s.PrekHod += hod; s.PrekKc += kc; break;
        case 9: s.OdstupKc += kc; break;
        // Days and hours have their own fields here, but the money joins that of code 5: items of
        // 4 000 and 1 000 under the two codes give DovolKc 5 000.
        case 10: s.DovolDnyP += dny; s.DovolHodP += hod; s.DovolKc += kc; break;
        case 11: s.VolneDny += dny; volne = true; break;
        case 12: s.NeplacVolno += dny; break;
        case 13: s.Acko += dny; break;
        case 14: s.ZalohaMim += kc; break;
        case 15: s.OstP1 += kc; break;
        case 16: s.OstP2 += kc; break;
        case 17: s.NedanPrijmy += kc; break;
        case 21: s.Osobni += kc; break;
        case 22: s.OdmenyMim += kc; break;
        // Pripl5Kc is fed by code 45 too, and Pripl7Kc by codes 24 and 47, so hours or quantity
        // may cover only part of the amount.
        case 23: s.Pripl5Kc += kc; break;
        case 24: s.Pripl7Kc += kc; break;
        case 35: s.Uz5 += kc; break;
        case 41: s.Pripl1Hod += hod; s.Pripl1Kc += kc; break;
        case 42: s.Pripl2Hod += hod; s.Pripl2Kc += kc; break;
        case 43: s.Pripl3Hod += hod; s.Pripl3Kc += kc; break;
        case 44: s.Pripl4Hod += hod; s.Pripl4Kc += kc; break;
        case 45: s.Pripl5Hod += hod; s.Pripl5Kc += kc; break;
        case 46: s.Pripl6Hod += hod; s.Pripl6Kc += kc; break;
        case 47: s.Pripl7Kc += kc; s.Pripl7Mn += mn; s.Pripl7Saz += saz; break;
        case 48: s.Pripl8Kc += kc; s.Pripl8Mn += mn; s.Pripl8Saz += saz; break;
        default: break;
        }
    }
    // Rounds the finished sum, not each item: two items of 0.40 in whole crowns make 0.80 and so
    // 1, where rounding them singly would give 0.
    auto penize = [des](Currency c) { return mzdy::Zaokrouhli(c, des); };
    z.OdpracDny = s.OdpracDny; z.Odprac_Hod = s.Odprac_Hod; z.OdpracKc = penize(s.OdpracKc);
    z.Presc_Hod = s.Presc_Hod; z.PrescKc = penize(s.PrescKc);
    z.Pripl9Kc = penize(s.Pripl9Kc); z.OdmenyKc = penize(s.OdmenyKc);
    z.DovolDny = s.DovolDny; z.DovolHod = s.DovolHod; z.DovolKc = penize(s.DovolKc);
    z.SvatkyDny = s.SvatkyDny; z.SvatkyKc = penize(s.SvatkyKc);
    z.NahrDny = s.NahrDny; z.NahrKc = penize(s.NahrKc);
    z.PrekDny = s.PrekDny; z.PrekHod = s.PrekHod; z.PrekKc = penize(s.PrekKc);
    z.OdstupKc = penize(s.OdstupKc);
    z.DovolDnyP = s.DovolDnyP; z.DovolHodP = s.DovolHodP;
    z.VolneDny = s.VolneDny; z.NeplacVolno = s.NeplacVolno; z.Acko = s.Acko;
    z.ZalohaMim = penize(s.ZalohaMim); z.OstP1 = penize(s.OstP1); z.OstP2 = penize(s.OstP2);
    z.NedanPrijmy = penize(s.NedanPrijmy); z.Osobni = penize(s.Osobni); z.OdmenyMim = penize(s.OdmenyMim);
    // Uz5 keeps its exact sum; the choice of decimals in zaok does not reach it.
    z.Uz5 = s.Uz5;
    z.Pripl1Hod = s.Pripl1Hod; z.Pripl2Hod = s.Pripl2Hod; z.Pripl3Hod = s.Pripl3Hod;
    z.Pripl4Hod = s.Pripl4Hod; z.Pripl5Hod = s.Pripl5Hod; z.Pripl6Hod = s.Pripl6Hod;
    z.Pripl1Kc = penize(s.Pripl1Kc); z.Pripl2Kc = penize(s.Pripl2Kc); z.Pripl3Kc = penize(s.Pripl3Kc);
    z.Pripl4Kc = penize(s.Pripl4Kc); z.Pripl5Kc = penize(s.Pripl5Kc); z.Pripl6Kc = penize(s.Pripl6Kc);
    z.Pripl7Kc = penize(s.Pripl7Kc); z.Pripl8Kc = penize(s.Pripl8Kc);
    z.Pripl7Mn = s.Pripl7Mn; z.Pripl7Saz = s.Pripl7Saz; z.Pripl8Mn = s.Pripl8Mn; z.Pripl8Saz = s.Pripl8Saz;
    // Set on every run, also when the period has no items.
    z.Duch = QStringLiteral("A");
    // Must follow the copying above, which has already written the sum. With volnychDnu 8 and no
    // item of code 11 the record gets 8; with an item of 0 days it keeps 0.
    if (!volne) z.VolneDny = Currency::fromInt(volnychDnu);
}
