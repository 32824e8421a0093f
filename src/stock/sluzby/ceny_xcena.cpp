// The wholesale (VO) and retail (MO) prices of tyre items: from the price list
// with the levels' discounts, or from the average purchase price with the
// groups' coefficients, the extra percentages and the margin limits.
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"
#include "stock/sluzby/ceny.h"

namespace stock {

namespace {

const Currency xcJedna = Currency::fromInt(1), xcSto = Currency::fromInt(100);

// Compares whole codes, case included, so callers pass the group already trimmed.
bool xcVeSkupine(const QString& skupina, std::initializer_list<const char*> seznam)
{
    for (const char* s : seznam)
        if (skupina == QLatin1String(s)) return true;
    return false;
}
bool xcLetni(const QString& s) { return xcVeSkupine(s, {"OL", "CL", "4L"}); }
bool xcZimni(const QString& s) { return xcVeSkupine(s, {"OZ", "CZ", "4Z"}); }
// Wider than xcLetni: DI and M take the L coefficient but get no SlevaLetni discount.
bool xcSkupinaL(const QString& s) { return xcVeSkupine(s, {"OL", "CL", "4L", "DI", "M"}); }
// Wider than xcZimni: OU, CU, 4U and 4S take the Z coefficient but get no SlevaZimni discount.
bool xcSkupinaZ(const QString& s) { return xcVeSkupine(s, {"OZ", "CZ", "4Z", "OU", "CU", "4U", "4S"}); }

// The discount of a dealer level for a discount category (SC07), 0 without a row.
Currency xcSlevaUrovne(db::Transaction& tr, const QString& dealer, const QString& katslev)
{
    // A category of more than three characters counts as having no discount and is not put to the
    // database.
    if (katslev.size() > 3) return {};
    db::Query q(tr, QStringLiteral("SELECT * FROM SC07  WHERE (DEALER = :DEALER) AND (KATSLEV = :KATSLEV)"));
    q.ParamByName(QStringLiteral("DEALER")).setString(dealer);
    q.ParamByName(QStringLiteral("KATSLEV")).setString(katslev);
    q.ExecQuery();
    // A row with a null discount counts the same as no row.
    if (q.Eof() || q.FieldByName(QStringLiteral("SLEVA")).isNull()) return {};
    return q.FieldByName(QStringLiteral("SLEVA")).AsCurrency();
}

// The coefficient of a group: 1.0 for the costing formula 1, else the group's
// (a coefficient of 0 would leave nothing to divide by: it counts as 1.0).
Currency xcKoeficient(int cisKV, const QString& skupina, Currency l, Currency z, Currency n)
{
    Currency k = xcJedna;
    if (cisKV == 1) return k;
    // The L and Z lists match whole codes, the N group by its first letter. A group that fits none
    // keeps 1.0, which sends xCena to the price list.
    if (xcSkupinaL(skupina)) k = l;
    else if (xcSkupinaZ(skupina)) k = z;
    else if (skupina.startsWith(u'N')) k = n;
    return k.isZero() ? xcJedna : k;
}

// The lowest and highest margin as amounts of money, not percentages: V for wholesale, M for
// retail. Zero means that limit is not applied.
struct XcMeze {
    Currency minV, maxV, minM, maxM;
};

// Chooses by the first character, so it covers more groups than xcKoeficient: a group "OX" would
// get the limits of the first line yet keep the coefficient 1.0.
XcMeze xcMeze(const QString& skupina)
{
    const TS001Rec& p = TS001;
    // An empty group gets a null character that matches no branch, as at(0) must not be called on
    // an empty string.
    const QChar c = skupina.isEmpty() ? QChar() : skupina.at(0);
    if (c == u'O' || c == u'C' || c == u'4' || c == u'M') return {p.MinMarzeV, p.MaxMarzeV, p.MinMarzeM, p.MaxMarzeM};
    if (c == u'N') return {p.MinMarzeNaV, p.MaxMarzeNaV, p.MinMarzeNaM, p.MaxMarzeNaM};
    if (skupina.startsWith(QLatin1String("DI"))) return {p.MinMarzeDiV, p.MaxMarzeDiV, p.MinMarzeDiM, p.MaxMarzeDiM};
    return {};
}

// x / e, or x when the extra percentage leaves no positive factor to divide by.
Currency xcBezExtra(Currency x, Currency e) { return e > Currency() ? x / e : x; }

// One level's two chosen bases: with and without the extra percentage.
struct XcZaklady {
    Currency c1, c2;
};

// Checks the margin on b2, the base without the extra percentage, and rebuilds both bases from the
// purchase price when it is out of range. With p1 1000, b2 1250 and a minimum of 300 the margin
// 250 is too low: c2 becomes 1300 and c1 is 1300 / 0.95, about 1368.42, for e = 0.95.
XcZaklady xcVyber(Currency b1, Currency b2, Currency p1, Currency e, Currency minMarze, Currency maxMarze)
{
    const bool minOk = minMarze.isZero() || b2 - p1 >= minMarze;
    const bool maxOk = maxMarze.isZero() || b2 - p1 <= maxMarze;
    if (!minOk) return {xcBezExtra(p1 + minMarze, e), p1 + minMarze};
    if (!maxOk) return {xcBezExtra(p1 + maxMarze, e), p1 + maxMarze};
    return {b1, b2};
}

// A field the table lacks is skipped, so a caller's table may hold just the prices it needs.
void xcNastav(MemTable& t, const char* pole, Currency hodnota)
{
    if (t.hasField(QLatin1String(pole))) t.FieldByName(QLatin1String(pole)).setAsCurrency(hodnota);
}

} // namespace

// Computes the wholesale and retail prices together, puts them all in ceny when it is given, and
// returns the one chosen by dealer and sDPH. The sleva argument is an output; its incoming value
// is not used.
Currency xCena(bool sDPH, const QString& dealer, Currency& sleva, const PolozkaXCena& polozka, XCeny* ceny)
{
    const TS001Rec& p = TS001;
    const QString skupina = polozka.STAT1.trimmed();
    const Currency pc = polozka.PCENA, pcd = polozka.PCENAD;
    int cisKV = polozka.CisKV.value_or(0);
    Currency p1 = polozka.PrumCena1;
    XCeny x;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // An item that brings its own CisKV is priced with its own PrumCena1 and needs no lookup.
        // Otherwise both values come from S010; when no row is found, the formula stays 0 and the
        // item's PrumCena1 stands.
        if (!polozka.CisKV && polozka.CISLO.size() <= 15) {
            db::Query q(tr, QStringLiteral("select CisKV,PrumCena1 from S010 where (CISLO = :CISLO)"));
            q.ParamByName(QStringLiteral("CISLO")).setString(polozka.CISLO);
            q.ExecQuery();
            if (!q.Eof()) {
                cisKV = q.field(0).isNull() ? 0 : q.field(0).AsInteger();
                p1 = q.field(1).isNull() ? Currency() : q.field(1).AsCurrency();
            }
        }
        x.SlevaV = xcSlevaUrovne(tr, QStringLiteral("V"), polozka.KATSLEV);
        x.SlevaM = xcSlevaUrovne(tr, QStringLiteral("M"), polozka.KATSLEV);
    }
    // Any dealer other than "V" is treated as retail.
    const bool vo = dealer == QLatin1String("V");
    sleva = vo ? x.SlevaV : x.SlevaM;
    // These additions change only the percentage reported to the caller. The prices below add up
    // x.SlevaV or x.SlevaM with zs and ls themselves, so a change here does not reach them.
    if (Volby.SezonniSlevy) {
        if (xcZimni(skupina)) sleva += p.SlevaZimni;
        if (vo && xcLetni(skupina)) sleva += p.SlevaLetni;
    }
    const Currency zs = xcZimni(skupina) ? p.SlevaZimni : Currency();
    const Currency ls = xcLetni(skupina) ? p.SlevaLetni : Currency();
    const Currency kv = xcKoeficient(cisKV, skupina, p.KoefVOL, p.KoefVOZ, p.KoefVON);
    const Currency km = xcKoeficient(cisKV, skupina, p.KoefMOL, p.KoefMOZ, p.KoefMON);
    // Turns the extra percentage into a divisor with two decimals: 5 gives 0.95, and 7.4 gives
    // 0.926, rounded to 0.93.
    const Currency ev = Zaokrouhli(-2, xcJedna - p.EprocVO / xcSto);
    const Currency em = Zaokrouhli(-2, xcJedna - p.EprocMO / xcSto);
    // The list price without VAT sets the rounding of the selling prices: tenths below 10, whole
    // units from 10 up. The prices with VAT use the same step even though they are larger.
    const int8_t mistaProdeje = pc < Currency::fromInt(10) ? -1 : 0;
    auto n = [&](Currency c) { return Zaokrouhli(mistaProdeje, c); };

    if (!p1.isZero()) {
        // Dividing by a coefficient below 1 raises the price: a purchase price of 800 with 0.8
        // gives bV2 = 1000.0, and with the divisor 0.95 bV1 = 1052.6.
        x.bV1 = Zaokrouhli(-1, xcBezExtra(p1 / kv, ev));
        x.bM1 = Zaokrouhli(-1, xcBezExtra(p1 / km, em));
        x.bV2 = Zaokrouhli(-1, p1 / kv);
        x.bM2 = Zaokrouhli(-1, p1 / km);
    } else {
        // Without an average purchase price the coefficients and extra percentages play no part:
        // all four bases are the same multiple of the list price.
        x.bV1 = x.bM1 = x.bV2 = x.bM2 = Zaokrouhli(-1, pc * Currency::fromRaw(7000));
    }
    const XcMeze m = xcMeze(skupina);
    const XcZaklady cv = xcVyber(x.bV1, x.bV2, p1, ev, m.minV, m.maxV);
    const XcZaklady cm = xcVyber(x.bM1, x.bM2, p1, em, m.minM, m.maxM);

    const Currency d = Currency::fromDouble(TH002.DPH2);
    // The price with VAT rounded once, to the decimals of the selling price;
    // one beyond what an amount holds is no price.
    auto sDani = [&](Currency c) { return doklad::CenaSDani(c, d, doklad::NaDesetinna(-mistaProdeje)).value_or(Currency()); };
    // Percentages are summed before they are applied, not compounded: 1200 with discounts of 10
    // and 5 gives 1200 * 0.85 = 1020.
    auto zCeniku = [&](Currency zaklad, Currency slevy) { return n(zaklad * (xcJedna - slevy / xcSto)); };
    // A coefficient of 1 or more means the price list with discounts; a lower one means the bases
    // built on the purchase price. Wholesale and retail decide separately, so one item can use
    // both ways.
    if (kv >= xcJedna) {
        x.PCenaVO = zCeniku(pcd, x.SlevaV + zs + ls);
        x.PCenaVO2 = zCeniku(pcd, x.SlevaV + zs + ls + p.EprocVO);
        x.PCenaVOBD = zCeniku(pc, x.SlevaV + zs + ls);
        x.ECenaVOBD = zCeniku(pc, x.SlevaV + zs + ls + p.EprocVO);
    } else {
        // VAT is added to the unrounded base, not to PCenaVOBD, so the price is not rounded twice.
        // The prices without VAT keep hundredths whatever mistaProdeje says.
        x.PCenaVO = sDani(cv.c1);
        x.PCenaVO2 = sDani(cv.c2);
        x.PCenaVOBD = Zaokrouhli(-2, cv.c1);
        x.ECenaVOBD = Zaokrouhli(-2, cv.c2);
    }
    if (km >= xcJedna) {
        // The ls discount belongs to wholesale alone, so retail adds only zs to its level's
        // discount.
        x.PCenaMO = zCeniku(pcd, x.SlevaM + zs);
        x.PCenaMO4 = zCeniku(pcd, x.SlevaM + zs + p.EprocMO);
        x.PCenaMOBD = zCeniku(pc, x.SlevaM + zs);
        x.ECenaMOBD = zCeniku(pc, x.SlevaM + zs + p.EprocMO);
    } else {
        x.PCenaMO = sDani(cm.c1);
        x.PCenaMO4 = sDani(cm.c2);
        x.PCenaMOBD = Zaokrouhli(-2, cm.c1);
        x.ECenaMOBD = Zaokrouhli(-2, cm.c2);
    }
    if (ceny) *ceny = x;
    // The prices with the extra percentage taken off are never returned here; a caller who wants
    // them must pass ceny.
    if (sDPH) return vo ? x.PCenaVO : x.PCenaMO;
    return vo ? x.PCenaVOBD : x.PCenaMOBD;
}

// Reads the item from the current row of DataSet, prices it with the overload above and may store
// the results in DataSetCeny. A missing text field counts as empty, a missing amount as zero.
Currency xCena(bool sDPH, const QString& dealer, Currency& sleva, const MemTable& DataSet, MemTable* DataSetCeny)
{
    auto text = [&](const char* n) {
        return DataSet.hasField(QLatin1String(n)) ? DataSet.FieldByName(QLatin1String(n)).AsString() : QString();
    };
    auto castka = [&](const char* n) {
        return DataSet.hasField(QLatin1String(n)) ? DataSet.FieldByName(QLatin1String(n)).AsCurrency() : Currency();
    };
    PolozkaXCena polozka;
    polozka.CISLO = text("CISLO");
    polozka.STAT1 = text("STAT1");
    polozka.KATSLEV = text("KATSLEV");
    polozka.PCENA = castka("PCENA");
    polozka.PCENAD = castka("PCENAD");
    // Without this field CisKV stays unset, which makes the other overload look up both the
    // formula and the average price by item number.
    if (DataSet.hasField(QStringLiteral("CisKV"))) {
        polozka.CisKV = DataSet.FieldByName(QStringLiteral("CisKV")).AsInteger();
        polozka.PrumCena1 = castka("PrumCena1");
    }
    XCeny x;
    const Currency vysledek = xCena(sDPH, dealer, sleva, polozka, &x);
    if (DataSetCeny && DataSetCeny->isActive()) {
        MemTable& t = *DataSetCeny;
        // A table already in edit or insert belongs to the caller: the values go into its open row
        // and posting is left to the caller. In browse state the row is opened and posted here,
        // overwriting the current row or adding the first one.
        const bool upravit = t.state() == MemTable::State::Browse;
        if (upravit) {
            if (t.IsEmpty()) t.Append();
            else t.Edit();
        }
        xcNastav(t, "PCenaVO", x.PCenaVO);
        xcNastav(t, "PCenaMO", x.PCenaMO);
        xcNastav(t, "PCenaVO2", x.PCenaVO2);
        xcNastav(t, "PCenaMO4", x.PCenaMO4);
        xcNastav(t, "PCenaVOBD", x.PCenaVOBD);
        xcNastav(t, "PCenaMOBD", x.PCenaMOBD);
        xcNastav(t, "ECenaVOBD", x.ECenaVOBD);
        xcNastav(t, "ECenaMOBD", x.ECenaMOBD);
        xcNastav(t, "SlevaV", x.SlevaV);
        xcNastav(t, "SlevaM", x.SlevaM);
        if (upravit) t.Post();
    }
    return vysledek;
}

} // namespace stock
