// The fills that balance negative stock: which cards they read (the unposted
// issues to a past date, the cards' own unposted quantities, the cards below
// zero), the date the user's answer gives, the quantities and the pass that
// appends the lines and tells the cards it could not fill.
#include <gtest/gtest.h>
#include <stdexcept>
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "stock/pohyb/vyrovnanistavu.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace vyrovnanistavu_test {

using namespace stock::pohyb;
using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }
void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }
Currency ks(int n) { return Currency::fromInt(n); }

QStringList popis(const std::vector<KartaVyrovnani>& k)
{
    QStringList s;
    for (const KartaVyrovnani& x : k)
        s << QStringLiteral("%1/%2 %3 %4").arg(x.sklad).arg(x.cislo).arg(x.zust.toDouble()).arg(x.nVydej.toDouble());
    s.sort();
    return s;
}

void karta(int sklad, const char* cislo, int mnoz, int nvydej)
{
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, NVYDEJ) values (%1, '%2', '%2', 'ks', %3, %4)")
               .arg(sklad).arg(u(cislo)).arg(mnoz).arg(nvydej));
}

int radek = 0;
void radekDokladu(int sklad, const char* cislo, int mnoz, const QDate& datum, const char* bz, const char* bs, int druhDp,
                  int kc = 0, int poriznak = 0)
{
    proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DRUHDP, BZ, BS, SKLAD, CISLO, DRUH, MNOZ, CENA, KC, PORIZNAK)"
             " values (900, %1, '%2', %3, '%4', '%5', %6, '%7', '1', %8, 0, %9, %10)")
               .arg(++radek).arg(datum.toString(Qt::ISODate)).arg(druhDp).arg(u(bz)).arg(u(bs)).arg(sklad)
               .arg(u(cislo)).arg(mnoz).arg(kc).arg(poriznak));
}

TEST(VyrovnaniStavu, TheCardsReadAreThoseWithIssuesBeyondTheirBalanceInTheWarehouse)
{
    UzivatelskyProgram p;
    karta(1, "SROUB", 2, 5);
    karta(1, "MATICE", 5, 5);
    karta(1, "KOLIK", 7, 0);
    karta(2, "SROUB", 0, 9);    // another warehouse
    karta(1, "PODLOZKA", -4, 0);
    const QDate dnes = programtime::today();
    // Today (and a later date): the cards' own unposted issue quantities.
    EXPECT_EQ(popis(KartySVydejemDoMinusu(1, dnes, dnes, dnes.addYears(-1))),
              (QStringList{u("1/MATICE 5 5"), u("1/SROUB 2 5")}));
    EXPECT_EQ(popis(KartySVydejemDoMinusu(1, dnes.addDays(3), dnes, dnes.addYears(-1))),
              (QStringList{u("1/MATICE 5 5"), u("1/SROUB 2 5")}));
    EXPECT_EQ(popis(KartySeZapornymStavem(1)), QStringList{u("1/PODLOZKA -4 0")});
    EXPECT_TRUE(KartySeZapornymStavem(3).empty());
}

TEST(VyrovnaniStavu, ToAPastDateOnlyTheUnpostedIssueLinesOfThePeriodCount)
{
    UzivatelskyProgram p;
    karta(1, "SROUB", 2, 0);
    karta(2, "SROUB", 0, 0);
    const QDate dnes = programtime::today();
    const QDate od = dnes.addDays(-60), datum = dnes.addDays(-10);
    radekDokladu(1, "SROUB", 3, dnes.addDays(-20), "N", "N", 2);
    radekDokladu(1, "SROUB", 2, dnes.addDays(-15), "N", "N", 3);
    radekDokladu(1, "SROUB", 7, dnes.addDays(-5), "N", "N", 2);      // after the date
    radekDokladu(1, "SROUB", 4, dnes.addDays(-90), "N", "N", 2);     // before the stock year
    radekDokladu(1, "SROUB", 6, dnes.addDays(-20), "N", "A", 2);     // cancelled
    radekDokladu(1, "SROUB", 8, dnes.addDays(-20), "N", "N", 1);     // a receipt
    radekDokladu(1, "SROUB", 9, dnes.addDays(-20), "N", "N", 2, 0, 5);   // with costs
    radekDokladu(2, "SROUB", 1, dnes.addDays(-20), "N", "N", 2);     // another warehouse
    EXPECT_EQ(popis(KartySVydejemDoMinusu(1, datum, dnes, od)), QStringList{u("1/SROUB 2 5")});
}

TEST(VyrovnaniStavu, TheAnsweredDateFallsBackToTodayWhenItIsNoneOrBeforeTheStockYear)
{
    const QDate dnes(2026, 6, 15), rok(2026, 1, 1);
    struct Pripad {
        bool ok;
        const char* text;
        QDate datum;
    };
    for (const Pripad& c : std::vector<Pripad>{{true, "10.06.2026", QDate(2026, 6, 10)},
                                              {true, "03.02.2026", QDate(2026, 2, 3)},
                                              {false, "10.06.2026", dnes},
                                              {true, "abc", dnes},
                                              {true, "", dnes},
                                              {true, "31.12.2025", dnes},
                                              {true, "20.07.2026", QDate(2026, 7, 20)}})
        EXPECT_EQ(DatumVyrovnaniVydeje(c.ok, u(c.text), dnes, rok), c.datum) << c.text << " " << c.ok;
}

TEST(VyrovnaniStavu, QuantitiesBalanceTheCardAndTakeTheOppositeSignOnIssues)
{
    struct Pripad {
        int zust, nVydej;
        int vydeje, vydejeVydejka, stavu, stavuVydejka;
    };
    for (const Pripad& c : std::vector<Pripad>{{2, 5, 3, -3, -2, 2}, {5, 5, 0, 0, -5, 5}, {-4, 0, 4, -4, 4, -4}}) {
        const KartaVyrovnani k{1, u("X"), ks(c.zust), ks(c.nVydej)};
        EXPECT_EQ(MnozstviVyrovnaniVydeje(k, false), ks(c.vydeje)) << c.zust;
        EXPECT_EQ(MnozstviVyrovnaniVydeje(k, true), ks(c.vydejeVydejka)) << c.zust;
        EXPECT_EQ(MnozstviVyrovnaniStavu(k, false), ks(c.stavu)) << c.zust;
        EXPECT_EQ(MnozstviVyrovnaniStavu(k, true), ks(c.stavuVydejka)) << c.zust;
    }
    for (const char* t : {"PR", "SP", "SM", "PV", " PR "}) EXPECT_TRUE(VydejovyTypDokladu(u(t))) << t;
    for (const char* t : {"NA", "PS", "VY", "PP", "IN", ""}) EXPECT_FALSE(VydejovyTypDokladu(u(t))) << t;
}

TEST(VyrovnaniStavu, ThePassPostsNonZeroLinesAndTellsTheCardsItCouldNotFill)
{
    MemTable t(QStringLiteral("S092"));
    t.addField(QStringLiteral("CISLO"), MemFieldType::String, 15);
    t.addField(QStringLiteral("MNOZ"), MemFieldType::Currency);
    t.Open();
    t.BeforePost = [](MemTable& r) {
        if (r.FieldByName(QStringLiteral("CISLO")).AsString() == QLatin1String("ZAMCENO")) MemTable::Abort();
    };
    const std::vector<KartaVyrovnani> karty = {{1, u("SROUB"), ks(2), ks(5)},  {1, u("MATICE"), ks(5), ks(5)},
                                               {1, u("SMAZANA"), ks(0), ks(1)}, {1, u("ZAMCENO"), ks(0), ks(2)},
                                               {1, u("CHYBA"), ks(0), ks(2)},   {2, u("KOLIK"), ks(-1), ks(0)}};
    int kroku = 0;
    const VysledekVyrovnani v = NaplnVyrovnani(
        t, karty,
        [&](const KartaVyrovnani& k) {
            if (k.cislo == u("SMAZANA")) return false;
            if (k.cislo == u("CHYBA")) throw std::runtime_error("card not readable");
            t.FieldByName(QStringLiteral("CISLO")).setAsString(k.cislo);
            return true;
        },
        [](const KartaVyrovnani& k) { return MnozstviVyrovnaniVydeje(k, false); }, [&](int, int) { ++kroku; });
    EXPECT_EQ(v.pridano, 2);
    EXPECT_EQ(v.vynechane, (QStringList{u("1/SMAZANA"), u("1/ZAMCENO"), u("1/CHYBA")}));
    EXPECT_EQ(kroku, 6);
    EXPECT_EQ(t.state(), MemTable::State::Browse);
    QStringList s;
    for (t.First(); !t.Eof(); t.Next())
        s << t.FieldByName(QStringLiteral("CISLO")).AsString() + u("=") + t.FieldByName(QStringLiteral("MNOZ")).AsString();
    EXPECT_EQ(s, (QStringList{u("SROUB=3"), u("KOLIK=1")}));
    EXPECT_EQ(TextVynechanychKaret(v.vynechane),
              u("Položky, které nebylo možné naplnit do dokladu (3):\r1/SMAZANA, 1/ZAMCENO, 1/CHYBA"));
    EXPECT_TRUE(TextVynechanychKaret({}).isEmpty());
}

} // namespace vyrovnanistavu_test
