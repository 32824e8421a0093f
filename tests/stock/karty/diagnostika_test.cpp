// The checks of the cards against their lines and the repairs without their
// window: the statements of the eight checks, the cards they list after a
// line went missing behind the triggers' back, the turnover repair, the
// reservations rebuilt, the posting date of price differences; and the
// average-price replay with its protocol.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/codepage.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "stock/karty/diagnostika.h"
#include "stock/karty/prepocetcen.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace diagnostika_test {

QString u(const char* t) { return QString::fromUtf8(t); }
void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }
QStringList radky(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }
Currency c(const char* t) { return *Currency::parse(QString::fromUtf8(t)); }

void karta(int sklad, const char* cislo)
{
    proved(u("update or insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD) values ('%1', 'ZBOZI %1', 'Popis', 'ks', '01', '1', '2')"
             " matching (CISLO)").arg(u(cislo)));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ) values (%1, '%2', 'ZBOZI %2', 'Popis', 'ks')").arg(sklad).arg(u(cislo)));
}

// A line `dni` days into the stock year, through the triggers.
void radek(int64_t doklad, int sklad, const char* cislo, int dni, int druhdp, const char* mnoz, const char* kc,
           const char* bz = "A", const char* druh = "1")
{
    proved(u("insert into S022 (DOKLAD, RADEK, DP, TYPDP, DRUHDP, BZ, BS, DRUH, DATUM, SKLAD, CISLO, NAZEV, MNOZ, CENA, KC, PORIZNAK)"
             " values (%1, 1, '%2', '%3', %4, '%5', 'N', '%6', cast('%7' as date), %8, '%9', 'ZBOZI', %10, 0, %11, 0)")
               .arg(doklad)
               .arg(druhdp == 1 ? u("10") : u("51"), druhdp == 1 ? u("NA") : u("PR"))
               .arg(druhdp)
               .arg(u(bz), u(druh), TS001.Datum0101.addDays(dni).toString(Qt::ISODate))
               .arg(sklad)
               .arg(u(cislo), u(mnoz), u(kc)));
}

// A line deleted with the card triggers off, as a write that failed half-way leaves it.
void smazBezKaret(int64_t doklad)
{
    proved(u("execute block as begin rdb$set_context('USER_TRANSACTION', 'KORVAN_BEZ_KARET', '1');"
             " delete from S022 where DOKLAD = %1; end").arg(doklad));
}

std::vector<stock::RozdilKarty> kontrola(int i, stock::RozsahSkladu r = {})
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    return stock::ProvedKontrolu(tr, i, r, TS001.Datum0101, TS001.Datum3112);
}

TEST(DiagnostikaKaret, TheRangeOfAllWarehousesAddsNoConditionAndANarrowerOneBothBound)
{
    EXPECT_FALSE(stock::DotazKontroly(0, {1, 999}).contains(u("SKLAD1")));
    const QString sql = stock::DotazKontroly(0, {1, 998});
    EXPECT_TRUE(sql.contains(u("(A.SKLAD >= :SKLAD1) and (A.SKLAD <= :SKLAD2)")));
    EXPECT_TRUE(sql.contains(u("(B.SKLAD >= :SKLAD1) and (B.SKLAD <= :SKLAD2)")));
    // The quantities count a sum of no line as 0; the checks and the repair take the triggers' item kinds.
    EXPECT_TRUE(sql.contains(u("coalesce(sum(A.MNOZ),0)")));
    EXPECT_TRUE(stock::DotazKontroly(1, {}).contains(u("sum(A.Kc) <> max(B.KPRIJEM)")));
    for (int i = 0; i < stock::kPocetKontrol; ++i) EXPECT_TRUE(stock::DotazKontroly(i, {}).contains(u("(A.DRUH < '4')"))) << i;

    struct Pripad {
        const char *od, *po;
        int s1, s2;
        bool platny;
    };
    const Pripad pripady[] = {{"", "", 1, 999, true},       {"2", "5", 2, 5, true},      {"999", "1", 0, 0, false},
                              {"a", "5", 0, 0, false},      {"1", "1000", 0, 0, false},  {"-1", "5", 0, 0, false},
                              {"1; drop", "2", 0, 0, false}};
    for (const Pripad& p : pripady) {
        stock::RozsahSkladu r{7, 8};
        const QString chyba = stock::CtiRozsahSkladu(u(p.od), u(p.po), r);
        EXPECT_EQ(chyba.isEmpty(), p.platny) << p.od << "-" << p.po;
        if (p.platny) EXPECT_EQ(std::pair(r.od, r.po), std::pair(p.s1, p.s2));
        else EXPECT_EQ(std::pair(r.od, r.po), std::pair(7, 8)) << "a refused range leaves the old one";
    }
}

TEST(DiagnostikaKaret, ALineRemovedBehindTheTriggersIsFoundAndTheRepairMendsTheCard)
{
    testsupport::UzivatelskyProgram p;
    karta(1, "A");
    karta(3, "B");
    karta(1, "C");
    radek(900001, 1, "A", 1, 1, "4", "40");
    radek(900002, 1, "A", 2, 1, "6", "60");
    radek(900003, 3, "B", 2, 1, "5", "50");
    radek(900004, 3, "B", 3, 1, "1", "10");
    radek(900005, 1, "C", 3, 1, "2", "20");
    // Lines of a kind the cards do not count stay out of both the check and the repair.
    radek(900006, 1, "A", 3, 1, "100", "1000", "A", "4");
    EXPECT_EQ(radky(u("select PRIJEM, KPRIJEM from S011 where CISLO = 'A'")), QStringList{u("10|100")});
    for (int i = 0; i < stock::kPocetKontrol; ++i) EXPECT_TRUE(kontrola(i).empty()) << i;

    smazBezKaret(900002);
    smazBezKaret(900004);
    smazBezKaret(900005);
    const auto r = kontrola(0);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].sklad, 1);
    EXPECT_EQ(r[0].cislo, u("A"));
    EXPECT_EQ(r[0].karty, c("10"));
    EXPECT_EQ(r[0].doklady, c("4"));
    EXPECT_EQ(r[0].rozdil, c("6"));
    EXPECT_EQ(r[1].sklad, 3);
    EXPECT_EQ(r[1].rozdil, c("1"));
    // C lost its only line: no line of the kind, no row (the repair still sets it right).
    const auto uzke = kontrola(0, {1, 2});
    ASSERT_EQ(uzke.size(), 1u);
    EXPECT_EQ(uzke[0].cislo, u("A"));
    EXPECT_EQ(kontrola(1).size(), 2u);
    EXPECT_TRUE(kontrola(4).empty());

    {
        db::Transaction tr(DataModule1->pFIBDBData);
        tr.start();
        EXPECT_EQ(stock::OpravObratyKaret(tr, {u("1++A"), u("3++B"), u("1++C"), u("bez klíče")}, TS001.Datum0101), 3);
        tr.commit();
    }
    EXPECT_EQ(radky(u("select SKLAD, CISLO, PRIJEM, KPRIJEM from S011 order by SKLAD, CISLO")),
              (QStringList{u("1|A|4|40"), u("1|C|0|0"), u("3|B|5|50")}));
    for (int i = 0; i < stock::kPocetKontrol; ++i) EXPECT_TRUE(kontrola(i).empty()) << i;
}

TEST(DiagnostikaKaret, TheReservationsAreRebuiltFromTheOpenOrdersOnly)
{
    testsupport::UzivatelskyProgram p;
    karta(1, "A");
    karta(1, "B");
    proved(u("insert into S041 (EVIDCIS, DATUM, DATREZER) values (501, CURRENT_DATE, CURRENT_TIMESTAMP)"));
    proved(u("insert into S041 (EVIDCIS, DATUM, DATREZER, DATVYRIZ) values (502, CURRENT_DATE, CURRENT_TIMESTAMP, CURRENT_DATE)"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (501, 1, 1, 'A', 5, 2)"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (502, 1, 1, 'A', 50, 0)"));
    // The triggers keep the reservations; a card set wrong by hand is what the rebuild mends.
    proved(u("update S011 set MNOZREZ = 9 where CISLO = 'A'"));
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    // B is right already and stays untouched.
    EXPECT_EQ(stock::AktualizujRezervace(tr), 1);
    tr.commit();
    EXPECT_EQ(radky(u("select CISLO, MNOZREZ from S011 order by CISLO")), (QStringList{u("A|3"), u("B|0")}));
}

TEST(DiagnostikaKaret, PriceDifferencesArePostedAtTheEndOfTheStockMonthOrToday)
{
    EXPECT_EQ(stock::DatumCenovychRozdilu(202412, QDate(2025, 3, 15)), QDate(2024, 12, 31));
    EXPECT_EQ(stock::DatumCenovychRozdilu(202503, QDate(2025, 3, 15)), QDate(2025, 3, 15));
    EXPECT_EQ(stock::DatumCenovychRozdilu(202502, QDate(2025, 3, 15)), QDate(2025, 2, 28));
    EXPECT_EQ(stock::DatumCenovychRozdilu(0, QDate(2025, 3, 15)), QDate(2025, 3, 15));
}

// ---------------------------------------------------------------------------- the replay

stock::RadekPrepoctu r(int druh, const char* mnoz, const char* kc, const QDate& d, const char* pn = "0")
{
    stock::RadekPrepoctu x;
    x.doklad = 12;
    x.radek = 1;
    x.datum = d;
    x.dp = druh == 1 ? u("10") : u("51");
    x.druhDP = druh;
    x.bz = u("A");
    x.mnoz = c(mnoz);
    x.kc = c(kc);
    x.pn = c(pn);
    return x;
}

TEST(PrepocetCen, IssuesAreValuedAtTheRunningAverage)
{
    const QDate d1(2025, 3, 1), d2(2025, 3, 31), v(2025, 3, 10);
    stock::RadekPrepoctu n;
    {
        // 10 worth 1 000, a receipt of 10 worth 1 200, an issue of 5: 550 at 110.
        stock::PrepocetCen p(c("10"), c("1000"), c("0"), c("0"), c("0"), c("0"));
        EXPECT_EQ(p.P, c("100"));
        EXPECT_FALSE(p.Krok(r(1, "10", "1200", v), d1, d2, n));
        EXPECT_EQ(p.P, c("110"));
        EXPECT_TRUE(p.Krok(r(2, "5", "1", v), d1, d2, n));
        EXPECT_EQ(n.kc, c("550"));
        EXPECT_EQ(n.cena, c("110"));
        EXPECT_EQ(n.druhDP, 3);
        EXPECT_EQ(n.bz, u("A"));
        EXPECT_EQ(p.Q, c("15"));
        EXPECT_EQ(p.K, c("1650"));
        EXPECT_TRUE(p.protokol.last().endsWith(u(" **")));
        EXPECT_EQ(p.protokol.size(), 2);
    }
    {
        // The issue that takes the last units takes exactly what is left.
        stock::PrepocetCen p(c("7"), c("100"), c("10"), c("0"), c("0"), c("0"));
        EXPECT_TRUE(p.Krok(r(2, "7", "1", v), d1, d2, n));
        EXPECT_EQ(n.kc, c("100"));
        EXPECT_EQ(n.pn, c("10"));
        EXPECT_EQ(n.cena, c("14.286"));
        EXPECT_TRUE(p.K.isZero());
    }
    {
        // From zero stock at the last average, here the item's price, without acquisition costs.
        stock::PrepocetCen p(c("0"), c("0"), c("0"), c("0"), c("12.5"), c("9"));
        EXPECT_EQ(p.P, c("12.5"));
        EXPECT_TRUE(p.Krok(r(2, "3", "1", v, "5"), d1, d2, n));
        EXPECT_EQ(n.kc, c("37.5"));
        EXPECT_EQ(n.pn, c("0"));
        EXPECT_EQ(p.Q, c("-3"));
    }
    {
        // An issue before the period keeps its values but lowers the stock by them.
        stock::PrepocetCen p(c("10"), c("1000"), c("0"), c("0"), c("0"), c("0"));
        EXPECT_FALSE(p.Krok(r(2, "2", "150", QDate(2025, 2, 1)), d1, d2, n));
        EXPECT_EQ(p.K, c("850"));
        EXPECT_EQ(p.Q, c("8"));
        // Thirds are rounded once to hundredths: 850 / 8 × 3 = 318.75.
        EXPECT_TRUE(p.Krok(r(2, "3", "0", v), d1, d2, n));
        EXPECT_EQ(n.kc, c("318.75"));
    }
    QDate od(2024, 12, 1), do_(2024, 12, 31);
    stock::OrezObdobi(od, do_, QDate(2025, 1, 1), QDate(2025, 12, 31));
    EXPECT_EQ(od, QDate(2025, 1, 1));
    EXPECT_TRUE(do_ < od);
}

TEST(PrepocetCen, TheProtocolFileIsNamedFileSafeAndWrittenInWindowsLines)
{
    const QDateTime kdy(QDate(2025, 4, 7), QTime(9, 5));
    EXPECT_EQ(stock::NazevProtokoluCen(1, u("ABC"), kdy), u("Ceny_001_ABC_20250407_0905.txt"));
    EXPECT_EQ(stock::NazevProtokoluCen(12, u("A/B:C*..\\x"), kdy), u("Ceny_012_A_B_C____x_20250407_0905.txt"));
    QTemporaryDir dir;
    const QString s = QDir(dir.path()).filePath(u("p.txt"));
    QString chyba;
    ASSERT_TRUE(stock::UlozProtokolCen(s, {u("řádek"), u("b")}, chyba)) << chyba.toStdString();
    QFile f(s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), codepage::encode(u("řádek"), "CP1250") + "\r\nb\r\n");
    EXPECT_FALSE(stock::UlozProtokolCen(u("/nonexistent/folder/p.txt"), {}, chyba));
}

TEST(PrepocetCen, TheCardsIssuesAreRewrittenAndTheCardFollows)
{
    testsupport::UzivatelskyProgram p;
    karta(1, "A");
    proved(u("update S011 set MNOZ = 10, KMNOZ = 1000 where CISLO = 'A'"));
    radek(800001, 1, "A", 1, 1, "10", "1200");
    radek(800002, 1, "A", 5, 2, "5", "400");
    QStringList protokol;
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    int pocet = -1;
    stock::PrepoctiCenyKarty(tr, 1, u("A"), TS001.Datum0101, TS001.Datum0101, TS001.Datum3112, protokol,
                             [&](int n, int hotovo) { if (hotovo < 0) pocet = n; });
    tr.commit();
    EXPECT_EQ(pocet, 2);
    EXPECT_EQ(protokol.size(), 2);
    EXPECT_EQ(radky(u("select KC, CENA, DRUHDP, BZ from S022 where DOKLAD = 800002")), QStringList{u("550|110|3|A")});
    EXPECT_EQ(radky(u("select KVYDEJ, KZUST from S011 where CISLO = 'A'")), QStringList{u("550|1650")});
}

// A card whose only line went missing has no line left for the lines' side
// to see: the quantity check from the cards' side (Shift) lists it; the
// repair tells each card it rewrites.
TEST(Diagnostika, TheCardsSideFindsACardWithoutAnyLine)
{
    testsupport::UzivatelskyProgram p;
    karta(1, "A");
    karta(1, "B");
    karta(2, "A");
    radek(1, 1, "A", 3, 1, "10", "100");
    radek(2, 1, "B", 3, 1, "4", "40");
    radek(3, 2, "A", 3, 1, "5", "50");
    smazBezKaret(1);
    EXPECT_TRUE(kontrola(0).empty());
    for (const auto& [rozsah, ocekavane] : {std::pair{stock::RozsahSkladu{}, QStringList{u("1 A 10 0 10")}},
                                             std::pair{stock::RozsahSkladu{2, 999}, QStringList{}}}) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        QStringList r;
        for (const auto& d : stock::ProvedKontrolu(tr, 0, rozsah, TS001.Datum0101, TS001.Datum3112, true))
            r << QStringLiteral("%1 %2 %3 %4 %5").arg(d.sklad).arg(d.cislo, d.karty.toString(0), d.doklady.toString(0), d.rozdil.toString(0));
        EXPECT_EQ(r, ocekavane) << rozsah.od;
    }
    // Only the quantity checks have the cards' side; the others read as without Shift.
    EXPECT_TRUE(stock::MaKontrolaZKaret(0) && stock::MaKontrolaZKaret(4));
    EXPECT_FALSE(stock::MaKontrolaZKaret(1) || stock::MaKontrolaZKaret(7));
    EXPECT_EQ(stock::DotazKontroly(1, {}, true), stock::DotazKontroly(1, {}));

    QStringList prubeh;
    {
        db::Transaction tr(DataModule1->pFIBDBData);
        tr.start();
        EXPECT_EQ(stock::OpravObratyKaret(tr, {u("1++A"), u("2++A")}, TS001.Datum0101, [&](const QString& t) { prubeh << t; }), 2);
        tr.commit();
    }
    EXPECT_EQ(prubeh, (QStringList{u("Karta: 1 - A"), u("Karta: 2 - A")}));
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    EXPECT_TRUE(stock::ProvedKontrolu(tr, 0, {}, TS001.Datum0101, TS001.Datum3112, true).empty());
}

}   // namespace diagnostika_test
