/*
 * Lists the material and wage lines of production orders with price, amount and a sequence number
 * to sort by. RadkyPoradi reads each order's lines into Cteni records, which keep the candidate
 * prices and texts side by side. With several orders, lines of the same group and item are merged
 * first. Pricing comes after the merge, so that it works on the summed quantity and the final
 * values, and sorting comes last because it needs the sequence number set by the pricing.
 */
#include "production/poradivydeje.h"
#include <algorithm>
#include <map>
#include "documents/pravidladph.h"
#include "platform/db/query.h"

namespace poradivydeje {

namespace {

// One line as read with its item's, wage item's and main store card's values.
struct Cteni {
    RadekPoradi r;
    QString stat2, infoA;
    Currency cenaKarty, prumerKarty, cenaPolozky, cenaMzdy;
    int poradiMzdy = 0;
    QString nazevMzdy, popisMzdy, mjMzdy;
};

Cteni precti(const db::Query& q)
{
    auto t = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); };
    auto c = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); };
    Cteni x;
    x.r.cisloVP = t("CISLOVP");
    x.r.termin = q.FieldByName(QStringLiteral("TERMIN")).AsDateTime();
    x.r.cislo = t("CISLO");
    x.r.skup = t("SKUP");
    x.r.mnoz = c("MNOZ");
    x.r.nazev = t("NAZEV");
    x.r.popis = t("POPIS");
    x.r.mj = t("MJ");
    x.stat2 = t("STAT2");
    x.infoA = t("INFOA");
    x.cenaKarty = c("CENAKARTY");
    x.prumerKarty = c("PRUMERKARTY");
    x.cenaPolozky = c("CENAPOLOZKY");
    x.cenaMzdy = c("CENAMZDY");
    x.poradiMzdy = q.FieldByName(QStringLiteral("PORADIMZDY")).AsInteger();
    x.nazevMzdy = t("NAZEVMZDY");
    x.popisMzdy = t("POPISMZDY");
    x.mjMzdy = t("MJMZDY");
    return x;
}

// Several orders' lines of one group and item as one: the quantities summed, every other value the highest.
void pripoj(Cteni& s, const Cteni& x)
{
    s.r.mnoz = s.r.mnoz + x.r.mnoz;
    // The pairs hold pointers, so the assignment changes `s` itself. Taking the highest makes the
    // result independent of the order of the production orders, and a filled text wins over an
    // empty one.
    for (auto [a, b] : {std::pair{&s.r.nazev, &x.r.nazev}, {&s.r.popis, &x.r.popis}, {&s.r.mj, &x.r.mj}, {&s.stat2, &x.stat2},
                        {&s.infoA, &x.infoA}, {&s.nazevMzdy, &x.nazevMzdy}, {&s.popisMzdy, &x.popisMzdy}, {&s.mjMzdy, &x.mjMzdy}})
        *a = std::max(*a, *b);
    for (auto [a, b] : {std::pair{&s.cenaKarty, &x.cenaKarty}, {&s.prumerKarty, &x.prumerKarty},
                        {&s.cenaPolozky, &x.cenaPolozky}, {&s.cenaMzdy, &x.cenaMzdy}})
        *a = std::max(*a, *b);
    s.poradiMzdy = std::max(s.poradiMzdy, x.poradiMzdy);
}

RadekPoradi oceneny(const Cteni& x, bool podleInfoA)
{
    RadekPoradi r = x.r;
    const Currency nula;
    if (r.skup == QLatin1String("9")) {
        // Pads a three-character number to four so that the text sort follows the numeric order: "
        // 950" comes before "1000", while "950" would come after it.
        if (r.cislo.size() == 3) r.cislo.prepend(QLatin1Char(' '));
        r.cena = x.cenaMzdy;
        r.poradi = x.poradiMzdy;
        // An amount that cannot be computed becomes zero. Wage lines fill kcMzd and material lines
        // kcMat; the other amount keeps its initial value.
        r.kcMzd = doklad::ZakladRadku(r.mnoz, r.cena, QString()).value_or(nula);
        r.nazev = x.nazevMzdy;
        r.popis = x.popisMzdy;
        if (!x.mjMzdy.isEmpty()) r.mj = x.mjMzdy;
    } else {
        // Takes the first price that is not zero: the card's average, the card's price, then the
        // item's. With average 0, card 12.50 and item 11 the result is 12.50.
        r.cena = x.prumerKarty != nula ? x.prumerKarty : x.cenaKarty != nula ? x.cenaKarty : x.cenaPolozky;
        r.poradi = CisloPoradi(podleInfoA ? x.infoA : x.stat2);
        r.kcMat = doklad::ZakladRadku(r.mnoz, r.cena, QString()).value_or(nula);
    }
    return r;
}

} // namespace

// " 12 " gives 12; "12a", an empty text or a number too large for an int gives 0, which sorts
// ahead of positive numbers.
int CisloPoradi(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

std::vector<RadekPoradi> RadkyPoradi(db::Transaction& tr, const QStringList& prikazy, bool podleInfoA)
{
    // The store condition belongs to the join and not to the where clause, so an item without a
    // card in store 1 is kept. The item record's texts take precedence over those on the line.
    db::Query q(tr, QStringLiteral(
                        "select B.CISLOVP, A.TERMIN, B.CISLO, B.SKUP, B.MNOZ, coalesce(S010.NAZEV, B.NAZEV) as NAZEV,"
                        " coalesce(S010.POPIS, B.POPIS) as POPIS, coalesce(S010.MJ, B.MJ) as MJ, S010.STAT2, S010.INFOA,"
                        " S010.CENA as CENAPOLOZKY, S011.CENA as CENAKARTY, S011.POSLPRUMC as PRUMERKARTY,"
                        " VC05.CENA as CENAMZDY, VC05.PORADI as PORADIMZDY, VC05.NAZEV as NAZEVMZDY,"
                        " VC05.POPIS as POPISMZDY, VC05.MJ as MJMZDY"
                        " from V047 B join V046 A on A.CISLOVP = B.CISLOVP"
                        " left join S010 on S010.CISLO = B.CISLO"
                        " left join S011 on S011.SKLAD = 1 and S011.CISLO = B.CISLO"
                        " left join VC05 on VC05.CISLO = B.CISLO"
                        " where B.CISLOVP = :CISLOVP and B.SKUP in ('1', '9') and B.MNOZ <> 0"
                        " order by B.SKUP, B.CISLO"));
    std::vector<Cteni> cteni;
    // Holds indexes rather than pointers, because `cteni` may move its elements as it grows.
    std::map<std::pair<QString, QString>, size_t> souhrn;   // (group, item) → its row over all the orders
    const bool souhrnne = prikazy.size() > 1;
    for (const QString& vp : prikazy) {
        q.ParamByName(QStringLiteral("CISLOVP")).setString(vp);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            Cteni x = precti(q);
            if (!souhrnne) {
                cteni.push_back(std::move(x));
                continue;
            }
            // A merged row belongs to no single order, so its order number and deadline are
            // cleared.
            x.r.cisloVP.clear();
            x.r.termin = {};
            const auto klic = std::pair{x.r.skup, x.r.cislo};
            if (const auto i = souhrn.find(klic); i != souhrn.end()) pripoj(cteni[i->second], x);
            else {
                // The size is taken before push_back, so it is the index the new row will get.
                souhrn.emplace(klic, cteni.size());
                cteni.push_back(std::move(x));
            }
        }
        q.Close();
    }
    std::vector<RadekPoradi> radky;
    radky.reserve(cteni.size());
    for (const Cteni& x : cteni) radky.push_back(oceneny(x, podleInfoA));
    // The order number is equal on all rows in both modes, so the sequence number decides first,
    // then material before wages, then the item. Lines equal in all of these keep the order in
    // which they were read.
    std::stable_sort(radky.begin(), radky.end(), [](const RadekPoradi& a, const RadekPoradi& b) {
        return std::tie(a.cisloVP, a.poradi, a.skup, a.cislo) < std::tie(b.cisloVP, b.poradi, b.skup, b.cislo);
    });
    return radky;
}

} // namespace poradivydeje
