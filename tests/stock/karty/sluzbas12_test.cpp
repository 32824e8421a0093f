// The stock-card book's data work without its window: warehouse lists as the
// settings and the user write them, the tree filter's condition with its
// texts bound, the currency entries and prices shown in a currency.
#include <gtest/gtest.h>
#include <QSet>
#include "platform/currency.h"
#include "stock/karty/sluzbas12.h"

TEST(SluzbaKaret, WarehouseListsAreNumbersAndRangesOrNothing)
{
    struct Pripad {
        const char* text;
        bool platny;
        QList<int> sklady;
    };
    const Pripad pripady[] = {
        {"1,3", true, {1, 3}},          {"1-3,7", true, {1, 2, 3, 7}}, {"5..7", true, {5, 6, 7}},
        {" 2 ; 4 ", true, {2, 4}},      {"", true, {}},                {"1-x,7", false, {}},
        {"1) or (1=1", false, {}},      {"1,'2'", false, {}},          {"99999", false, {}},
        {"1-5000", false, {}},
    };
    for (const Pripad& c : pripady) {
        QList<int> s;
        QString chyba;
        EXPECT_EQ(stock::RozeberSeznamSkladu(QString::fromUtf8(c.text), s, chyba), c.platny) << c.text;
        EXPECT_EQ(s, c.sklady) << c.text;
        EXPECT_EQ(chyba.isEmpty(), c.platny) << c.text;
    }
    // The condition binds the numbers; a list that is none lets no card through.
    QString podm, chyba;
    QVariantMap p;
    EXPECT_TRUE(stock::PodminkaSkladuKaret(1, QStringLiteral("1,3"), QString(), podm, p, chyba));
    EXPECT_EQ(podm, QStringLiteral("(SKLAD IN (:SKL_1,:SKL_2))"));
    EXPECT_EQ(p.value(QStringLiteral("SKL_2")).toInt(), 3);
    p.clear();
    EXPECT_FALSE(stock::PodminkaSkladuKaret(2, QString(), QStringLiteral("1-x,7"), podm, p, chyba));
    EXPECT_EQ(podm, QStringLiteral("(1 = 0)"));
    EXPECT_TRUE(stock::PodminkaSkladuKaret(0, QStringLiteral("1-x"), QString(), podm, p, chyba));
    EXPECT_TRUE(podm.isEmpty());
}

TEST(SluzbaKaret, TheTreeFilterBindsTheNodeTextsAndChecksTheColumns)
{
    const QSet<QString> sloupce{QStringLiteral("STAT1"), QStringLiteral("STAT2"), QStringLiteral("STAT3"), QStringLiteral("UZELV")};
    const QStringList klicV{QStringLiteral("Stat1"), QStringLiteral("Stat2"), QStringLiteral("Stat3")};
    // A node at level 2 tests three columns, its own first; a quote in its text stays a value.
    const std::vector<stock::UzelCesty> cesta{{2, QStringLiteral("o'brien")}, {1, QStringLiteral("b")}, {0, QStringLiteral("a")}};
    QVariantMap p;
    const QString podm = stock::PodminkaStromu(2, {}, cesta, klicV, 1, sloupce, p);
    EXPECT_EQ(podm, QStringLiteral("(exists (select 1 from S010 P where (P.Cislo = A.Cislo) and (upper(P.STAT3 collate PXW_CSY) = :UZ_0)"
                                   " and (upper(P.STAT2 collate PXW_CSY) = :UZ_1) and (upper(P.STAT1 collate PXW_CSY) = :UZ_2)))"));
    EXPECT_EQ(p.value(QStringLiteral("UZ_0")).toString(), QStringLiteral("O'BRIEN"));
    EXPECT_FALSE(podm.contains(QStringLiteral("BRIEN")));
    // A level column that is no column of the items filters nothing.
    p.clear();
    EXPECT_TRUE(stock::PodminkaStromu(2, {}, {{0, QStringLiteral("a")}}, {QStringLiteral("X) or (1=1")}, 1, sloupce, p).isEmpty());
    // Modes 1 and 3: the node numbers, the tree bound.
    EXPECT_EQ(stock::PodminkaStromu(3, {4, 7}, {}, {}, 9, sloupce, p),
              QStringLiteral("((select count(*) from S053 where Cislo = A.Cislo and Strom = :UZ_STROM and Uzel in (4,7)) > 0)"));
    EXPECT_EQ(p.value(QStringLiteral("UZ_STROM")).toInt(), 9);
    EXPECT_TRUE(stock::PodminkaStromu(1, {}, {}, {}, 9, sloupce, p).isEmpty());
}

TEST(SluzbaKaret, CurrencyEntriesAndPricesInACurrency)
{
    const stock::KurzMeny eur{QStringLiteral("EUR"), Currency::fromRaw(251230)};
    const QString polozka = stock::PolozkaMeny(eur);
    EXPECT_TRUE(polozka.startsWith(QStringLiteral("EUR "))) << polozka.toStdString();
    const stock::KurzMeny zpet = stock::VolbaMeny(polozka);
    EXPECT_EQ(zpet.kod, QStringLiteral("EUR"));
    EXPECT_EQ(zpet.kurz, Currency::fromRaw(251230));
    EXPECT_EQ(stock::VolbaMeny(QStringLiteral("XYZ nic")).kurz, Currency::fromInt(1));
    EXPECT_EQ(stock::CenaVMene(Currency::fromInt(100), Currency::fromInt(25)), Currency::fromInt(4));
    EXPECT_EQ(stock::CenaVMene(Currency::fromInt(100), Currency::fromInt(1)), Currency::fromInt(100));
    EXPECT_EQ(stock::CenaVMene(Currency::fromInt(100), Currency()), Currency::fromInt(100));
    EXPECT_EQ(stock::CenaVMene(Currency::fromInt(10), Currency::fromInt(3)), Currency::fromRaw(33300));
}
