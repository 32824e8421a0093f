// The serial numbers of a stock document's lines: the number F8 proposes
// from the line's numbers and the item's numbers on stock (compared as
// numbers: "1000" comes after "999"), the line's quantity from its numbers,
// and what a typed number or quantity may not be.
#include <gtest/gtest.h>
#include <vector>
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "stock/pohyb/evidcisla.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace evidcisla_test {

using namespace stock::pohyb;
using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }
void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }

struct Evid {
    int rad;
    const char* cislo;
    int mnoz;
};

void naplnS096(MemTable& t, const std::vector<Evid>& rows)
{
    t.addField(QStringLiteral("RADEVCIS"), MemFieldType::SmallInt);
    t.addField(QStringLiteral("EVCISLO"), MemFieldType::String, 30);
    t.addField(QStringLiteral("MNOZ"), MemFieldType::Currency);
    t.Open();
    for (const Evid& e : rows) {
        t.Append();
        t.FieldByName(QStringLiteral("RADEVCIS")).setAsInteger(e.rad);
        t.FieldByName(QStringLiteral("EVCISLO")).setAsString(QString::fromUtf8(e.cislo));
        t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(e.mnoz));
        t.Post();
    }
}

TEST(EvidCislaNavrh, TheNextNumberIsTheGreaterOfTheLineAndTheStockPlusOne)
{
    UzivatelskyProgram p;
    struct Pripad {
        std::vector<Evid> radek;            // the document's serial rows (line 1 is the current one)
        std::vector<const char*> skladem;   // the item's numbers in S014 (warehouses 1 and 2 in turn)
        const char* navrh;
    };
    const std::vector<Pripad> pripady = {
        {{{1, "0007", 1}}, {"0012"}, "0013"},
        {{{1, "AB1", 1}}, {}, "0001"},
        {{{1, "12345", 1}}, {}, "12346"},
        {{}, {"999", "1000"}, "1001"},               // not "1000": the stock compared as numbers
        {{}, {"0999", "X-77", "1000", "998"}, "1001"},
        {{{1, "0003", 1}, {2, "0050", 1}}, {}, "0004"},   // another line's numbers do not count
        {{{1, "0020", 1}}, {"0012"}, "0021"},
        {{}, {}, "0001"},
    };
    int n = 0;
    for (const Pripad& c : pripady) {
        proved(u("delete from S014"));
        int sklad = 1;
        for (const char* s : c.skladem) {
            proved(u("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ) values (%1, 'TV', '%2', 1)").arg(sklad).arg(u(s)));
            sklad = 3 - sklad;
        }
        // Another item's numbers are not this one's.
        proved(u("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ) values (1, 'JINA', '5000', 1)"));
        MemTable t(QStringLiteral("S096"));
        naplnS096(t, c.radek);
        EXPECT_EQ(NavrhEvidCisla(t, 1, u("TV")), u(c.navrh)) << "case " << n;
        ++n;
    }
}

TEST(EvidCislaNavrh, NumbersAreReadAsWholeNumbersOrNone)
{
    EXPECT_EQ(CisloEvid(u(" 0012 ")), 12);
    EXPECT_EQ(CisloEvid(u("AB1")), 0);
    EXPECT_EQ(CisloEvid(u("-5")), 0);
    EXPECT_EQ(CisloEvid(u("99999999999999999999999")), 0);
    EXPECT_EQ(CisloEvid(QString()), 0);
    EXPECT_EQ(DalsiEvidCislo(0, 0), u("0001"));
    EXPECT_EQ(DalsiEvidCislo(9999, 12), u("10000"));
}

TEST(EvidCislaMnozstvi, TheLineTakesTheSumOfItsNumbersOnly)
{
    MemTable t(QStringLiteral("S096"));
    naplnS096(t, {{1, "0001", 1}, {1, "0002", 1}, {1, "0003", 1}, {2, "0004", 5}});
    EXPECT_EQ(SoucetEvidCisel(t, 1), Currency::fromInt(3));
    EXPECT_EQ(SoucetEvidCisel(t, 2), Currency::fromInt(5));
    EXPECT_EQ(SoucetEvidCisel(t, 3), Currency());
    // A row being typed without its number yet counts nothing.
    t.Append();
    t.FieldByName(QStringLiteral("RADEVCIS")).setAsInteger(1);
    t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(7));
    EXPECT_EQ(SoucetEvidCisel(t, 1), Currency::fromInt(3));
    t.FieldByName(QStringLiteral("EVCISLO")).setAsString(u("0009"));
    EXPECT_EQ(SoucetEvidCisel(t, 1), Currency::fromInt(10));
}

TEST(EvidCislaVstup, AnOverlongNumberOrAnAbsurdQuantityIsRefused)
{
    EXPECT_TRUE(ChybaEvidCisla(u("12345678901234567890")).isEmpty());
    EXPECT_FALSE(ChybaEvidCisla(QString(30, QLatin1Char('7'))).isEmpty());
    EXPECT_FALSE(ChybaEvidCisla(QString(21, QLatin1Char('A'))).isEmpty());
    struct Pripad {
        const char* text;
        bool platne;
    };
    for (const Pripad& c : std::vector<Pripad>{{"10000000000000", false}, {"abc", false}, {"1,23456", false},
                                              {"2,5", true}, {"1", true}}) {
        QString zprava;
        const std::optional<Currency> m = MnozstviEvidCisla(u(c.text), zprava);
        EXPECT_EQ(m.has_value(), c.platne) << c.text;
        EXPECT_EQ(zprava.isEmpty(), c.platne) << c.text;
    }
}

} // namespace evidcisla_test
