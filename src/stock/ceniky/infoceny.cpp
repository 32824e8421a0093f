#include "stock/ceniky/infoceny.h"
#include "documents/pravidladph.h"
#include "platform/db/query.h"

namespace stock::ceniky {

namespace infoceny_p {

// The amount in a foreign currency of `kurz` crowns per unit, to hellers.
std::optional<Currency> prevodIC(Currency czk, Currency kurz)
{
    if (kurz <= Currency()) return std::nullopt;
    return Currency::checkedMulDiv(czk, Currency::Scale, kurz.raw(), rounding::Hellers);
}

// The price without VAT with a foreign rate added, converted.
std::optional<Currency> sDaniIC(Currency bezDane, Currency sazba, Currency kurz)
{
    if (kurz <= Currency()) return std::nullopt;
    const std::optional<Currency> s = doklad::CenaSDani(bezDane, sazba, doklad::NaDesetinna(4));
    if (!s) return std::nullopt;
    return Currency::checkedMulDiv(*s, Currency::Scale, kurz.raw(), rounding::Hellers);
}

Currency kurzIC(db::Transaction& tr, const char* mena)
{
    db::Query q(tr, QStringLiteral("select KURZ, MNOZSTVI from HS03 where KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setString(QLatin1String(mena));
    q.ExecQuery();
    if (q.Eof() || q.field(0).isNull()) return {};
    const Currency kurz = q.field(0).AsCurrency();
    const int mnozstvi = q.field(1).isNull() ? 1 : q.field(1).AsInteger();
    // A rate of 100 units is a rate per one unit to the window.
    return mnozstvi > 1 ? Currency::mulDiv(kurz, 1, mnozstvi) : kurz;
}

} // namespace infoceny_p

namespace ic = infoceny_p;

TKurzyInfoCen KurzyInfoCen(db::Transaction& tr)
{
    TKurzyInfoCen k;
    k.eur = ic::kurzIC(tr, "EUR");
    k.pln = ic::kurzIC(tr, "PLN");
    return k;
}

std::optional<TInfoCen> InfoCenPolozky(db::Transaction& tr, const QString& cislo, const TKurzyInfoCen& k)
{
    db::Query q(tr, QStringLiteral("select CISLO, NAZEV, POPIS, MJ, KATSLEV, STAT1, CENA, PCENA, PCENAD, PRUMCENA1, CISKV"
                                   "  from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    TInfoCen i;
    i.cislo = q.field(0).AsString().trimmed();
    i.nazev = q.field(1).AsString().trimmed();
    i.popis = q.field(2).AsString().trimmed();
    i.mj = q.field(3).AsString().trimmed();
    i.cena = q.field(6).AsCurrency();
    i.pcena = q.field(7).AsCurrency();
    i.pcenad = q.field(8).AsCurrency();
    PolozkaXCena p;
    p.CISLO = i.cislo;
    p.KATSLEV = q.field(4).AsString().trimmed();
    p.STAT1 = q.field(5).AsString().trimmed();
    p.PCENA = i.pcena;
    p.PCENAD = i.pcenad;
    p.PrumCena1 = q.field(9).AsCurrency();
    p.CisKV = q.field(10).isNull() ? 0 : q.field(10).AsInteger();
    q.Close();
    Currency sleva;
    xCena(true, QStringLiteral("V"), sleva, p, &i.x);
    const XCeny& x = i.x;
    const Currency czk[4][2] = {{x.PCenaVO, x.PCenaVO2}, {x.PCenaMO, x.PCenaMO4}, {x.PCenaVOBD, x.ECenaVOBD}, {x.PCenaMOBD, x.ECenaMOBD}};
    for (int r = 0; r < 4; ++r)
        for (int s = 0; s < 2; ++s) {
            TRadekInfoCen& v = i.radky[r];
            v.czk[s] = czk[r][s];
            v.eur[s] = ic::prevodIC(czk[r][s], k.eur);
            v.pln[s] = ic::prevodIC(czk[r][s], k.pln);
            // The foreign prices with VAT are the prices without VAT with the foreign rate.
            if (r < 2) {
                v.eurSK[s] = ic::sDaniIC(czk[r + 2][s], k.sazbaSK, k.eur);
                v.plnPL[s] = ic::sDaniIC(czk[r + 2][s], k.sazbaPL, k.pln);
            }
        }
    return i;
}

} // namespace stock::ceniky
