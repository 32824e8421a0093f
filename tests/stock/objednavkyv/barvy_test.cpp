// The list of orders issued shows what is overdue: the reference day of a
// late term (the third weekday back), the colours of the cells by their
// order's dates, and the set of orders delivered in part.
#include <gtest/gtest.h>
#include "shared/context/cteni.h"
#include "stock/objednavkyv/barvyobjv.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_barvy_test {

using namespace cesta;
namespace nz = stock::objednavkyv;

// Saturdays and Sundays are skipped while counting back, and the day itself is not counted. From
// Monday 2 March the count runs Friday 27, Thursday 26, Wednesday 25 February.
TEST(BarvyObjednavekV, TheReferenceDayIsTheThirdWeekdayBack)
{
    // Monday 2 March 2026 … Sunday 8 March 2026, and a New Year's Monday
    const struct {
        // Saturday 7 and Sunday 8 March share one answer, Wednesday 4 March, since both count back
        // from Friday 6.
        QDate dnes, den;
    } pripady[] = {{{2026, 3, 2}, {2026, 2, 25}}, {{2026, 3, 4}, {2026, 2, 27}}, {{2026, 3, 5}, {2026, 3, 2}},
                   {{2026, 3, 7}, {2026, 3, 4}},  {{2026, 3, 8}, {2026, 3, 4}},  {{2029, 1, 1}, {2028, 12, 27}}};
    for (const auto& p : pripady) EXPECT_EQ(nz::RozhodnyDenV(p.dnes), p.den) << p.dnes.toString(Qt::ISODate).toStdString();
}

TEST(BarvyObjednavekV, TheColoursOfACell)
{
    // The Wednesday is the reference day that belongs to this Monday, so a term on it is the last
    // one still in time.
    const QDate pondeli(2026, 3, 2), streda(2026, 2, 25);
    const auto bunka = [](const char* pole) {
        nz::BunkaObjednavkyV b;
        b.pole = QLatin1String(pole);
        return b;
    };
    // An empty QColor is invalid and equals only another invalid one, so {} demands that no colour
    // was set at all.
    struct Pripad {
        const char* jmeno;
        nz::BunkaObjednavkyV b;
        QColor text, pozadi;
        bool tucne;
    };
    std::vector<Pripad> pripady;
    // Each push_back copies the cell as it stands, and the next case changes the same variable.
    // The order of these steps therefore matters: later cases inherit the dates set earlier.
    auto termin = bunka("TERMIN");
    termin.termin = streda;
    pripady.push_back({"a term on the reference day is not late yet", termin, {}, {}, false});
    termin.termin = streda.addDays(-1);
    pripady.push_back({"a term before it, unconfirmed: red and bold", termin, Qt::red, {}, true});
    termin.datPotvrz = streda;
    pripady.push_back({"confirmed: red only", termin, Qt::red, {}, false});
    termin.vybrana = true;
    pripady.push_back({"selected: the highlight's colour", termin, {}, {}, false});
    // The selection is taken back first, so that in the next case only the settling date can
    // account for the missing red.
    termin.vybrana = false;
    termin.datVyriz = pondeli;
    pripady.push_back({"settled: as drawn", termin, {}, {}, false});
    auto ramcova = bunka("TERMIN");
    ramcova.druhObj = QStringLiteral("R");
    pripady.push_back({"a framework order: white on red", ramcova, Qt::white, Qt::red, false});
    auto potvrz = bunka("DATPOTVRZ");
    potvrz.datPotvrz = pondeli.addDays(-1);
    pripady.push_back({"confirmed for yesterday and open: red, bold", potvrz, Qt::red, {}, true});
    potvrz.datPotvrz = pondeli;
    pripady.push_back({"confirmed for today: as drawn", potvrz, {}, {}, false});
    auto vyriz = bunka("DATVYRIZ");
    vyriz.castecne = true;
    pripady.push_back({"open and delivered in part: red background", vyriz, {}, Qt::red, false});
    // The partial delivery flag is still set here, which shows that settling takes precedence over
    // it.
    vyriz.datVyriz = pondeli;
    pripady.push_back({"settled: blue, bold", vyriz, Qt::blue, {}, true});
    auto dodavatel = bunka("NAZEVDO");
    dodavatel.cisloObj = QStringLiteral("999");
    pripady.push_back({"the order 999: white on green", dodavatel, Qt::white, Qt::green, false});
    auto avizo = bunka("DATAVIZA");
    avizo.kniha = 9;
    pripady.push_back({"book 9 without advice: white on red", avizo, Qt::white, Qt::red, false});
    avizo.datAviza = pondeli;
    pripady.push_back({"book 9 with advice: white on blue", avizo, Qt::white, Qt::blue, false});
    // The advice date stays in place, so the book number alone decides that no colour is given.
    avizo.kniha = 1;
    pripady.push_back({"another book: as drawn", avizo, {}, {}, false});
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        const nz::BarvaObjednavkyV c = nz::BarvaBunkyObjednavkyV(p.b, pondeli);
        EXPECT_EQ(c.text, p.text);
        EXPECT_EQ(c.pozadi, p.pozadi);
        EXPECT_EQ(c.tucne, p.tucne);
    }
}

// An order of three lines, one delivered in part, is in the set while open;
// settled, or cancelled, it is not.
TEST(BarvyObjednavekV, TheOrdersDeliveredInPart)
{
    UzivatelskyProgram p;
    // The fields are order number, DATUM and DATVYRIZ. The dates carry their own quotes because
    // they are pasted into the SQL text, where null must stand bare.
    for (const char* o : {"401|'2026-03-01'|null", "402|'2026-03-01'|'2026-03-05'", "403|null|null", "404|'2026-03-01'|null"}) {
        const QStringList c = u(o).split('|');
        proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, DATVYRIZ, NAZEVDO) values (%1, 1, %2, %3, 'Delta')").arg(c[0], c[1], c[2]));
        for (int r = 1; r <= 3; ++r)
            proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (%1, %2, 1, 'P%2', 5, %3)")
                       .arg(c[0])
                       .arg(r)
                       .arg(r == 2 && c[0] != u("404") ? 2 : 0));
    }
    const QSet<int64_t> s = VCteniFirmy([](db::Transaction& tr) { return nz::CastecneDodaneV(tr); });
    // 402 drops out by its settling date, 403 by its null DATUM and 404 for want of any delivery.
    EXPECT_EQ(s, QSet<int64_t>{401});
}

} // namespace objednavkyv_barvy_test
