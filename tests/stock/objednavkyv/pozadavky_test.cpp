// The order proposal from customer demand and stock limits: the quantity
// rule of one item, the left-out groups, and the fill of a supplier order's
// lines from a firm's open received orders, stock cards and open supplier
// orders, with the scratch rows never seen by another connection.
#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "stock/objednavkyv/pozadavky.h"
#include "stock/objednavkyv/zaznamobjednavkyv.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_pozadavky_test {

using namespace cesta;
namespace nz = stock::objednavkyv;

Currency kusy(double x) { return Currency::fromDouble(x); }

TEST(PozadavkyOdberatelu, TheQuantityOfAnItem)
{
    struct Pripad {
        const char* jmeno;
        double d, l, z, o, min, max;
        bool doMaxima;
        double q;
    };
    const Pripad pripady[] = {
        {"demand over stock, filled to the minimum", 10, 0, 4, 0, 2, 8, false, 8},
        {"demand over stock, filled to the maximum", 10, 0, 4, 0, 2, 8, true, 14},
        {"what is on order covers part of the demand", 10, 0, 4, 3, 2, 8, false, 5},
        {"demand covered: the shortfall below the minimum", 3, 2, 5, 0, 7, 0, false, 2},
        {"demand covered: up to the maximum", 3, 2, 5, 0, 7, 10, true, 5},
        {"demand covered, no maximum: the shortfall even so", 3, 2, 5, 0, 7, 0, true, 2},
        {"the shortfall less what is on order", 0, 4, 1, 1, 5, 0, false, 3},
        {"everything covered", 3, 0, 5, 0, 2, 8, false, 0},
        {"the shortfall already on order", 0, 2, 1, 3, 3, 0, false, -1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        nz::VstupPozadavku v;
        v.poptavka = kusy(p.d);
        v.podLimit = kusy(p.l);
        v.zustatek = kusy(p.z);
        v.objednano = kusy(p.o);
        v.minimum = kusy(p.min);
        v.maximum = kusy(p.max);
        v.doMaxima = p.doMaxima;
        EXPECT_EQ(nz::MnozstviPozadavku(v), kusy(p.q));
    }
    nz::VstupPozadavku v;
    v.poptavka = kusy(1234.5);
    v.zustatek = kusy(4);
    v.minimum = kusy(2);
    v.maximum = kusy(8);
    EXPECT_EQ(nz::TextPozadavku(v).toStdString(), (u(" 1\u00a0234,50     4,00    0,00    2,0    8,0")).toStdString());
    EXPECT_EQ(nz::TextPozadavku(v).size(), 40);
}

TEST(PozadavkyOdberatelu, GroupsLeftOutByTheirText)
{
    EXPECT_TRUE(nz::SkupinaVynechana(u("a"), u("AB")));
    EXPECT_TRUE(nz::SkupinaVynechana(u("AB"), u("AB")));
    EXPECT_TRUE(nz::SkupinaVynechana(u("B"), u("AB")));
    EXPECT_FALSE(nz::SkupinaVynechana(u("C"), u("AB")));
    EXPECT_FALSE(nz::SkupinaVynechana(u(""), u("AB")));
    EXPECT_EQ(nz::ZpravaPozadavku(1), u("Do objednávky byly zapsány položky (1) !"));
    EXPECT_EQ(nz::ZpravaPozadavku(0), u("Dle zadání nebyla nalezena žádná položka k objednání !"));
}

// ---------------------------------------------------------------- over a firm

void polozkaPZ(const char* cislo, const char* stat1, int cisDod = 0)
{
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into S010 (CISLO, NAZEV, POPIS, MJ, STAT1, CENA, TYPD, DRUH, CISDOD)"
                          " values (:P1, :P1, 'popis', 'ks', :P2, 120, '2', '1', :P3)"),
                        {QLatin1String(cislo), QLatin1String(stat1), cisDod});
}
void kartaPZ(const char* cislo, int sklad, double mnoz, double min1, double max1)
{
    proved(QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, MIN_1, MAX_1, CENA) values (%1, '%2', '%2', 'ks', %3, %4, %5, 110)")
               .arg(sklad)
               .arg(QLatin1String(cislo))
               .arg(mnoz)
               .arg(min1)
               .arg(max1));
}
int64_t objednavkaPZ = 700;
void poptavkaPZ(const char* cislo, int sklad, double mnoz, double dodano = 0)
{
    const int64_t c = ++objednavkaPZ;
    proved(QStringLiteral("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (%1, 1, '2026-03-01', 'Novák Jan')").arg(c));
    proved(QStringLiteral("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD)"
                          " values (%1, 1, %2, '%3', '%3', 'ks', %4, %5)")
               .arg(c)
               .arg(sklad)
               .arg(QLatin1String(cislo))
               .arg(mnoz)
               .arg(dodano));
}

std::string radkyPZ(const MemTable& t)
{
    QStringList l;
    for (int i = 0; i < t.RecordCount(); ++i) {
        const auto v = [&](const char* p) { return t.shownValueAt(i, t.fieldIndex(QLatin1String(p))); };
        l << QString::number(v("SKLAD").toInt()) + "|" + v("CISLO").toString().trimmed() + "|"
                 + v("MNOZ").value<Currency>().toString(0) + "|" + v("CENA").value<Currency>().toString(0);
    }
    return l.join(QStringLiteral(" / ")).toStdString();
}

struct RadkyPZ {
    nz::PametObjednavkyV m;
    RadkyPZ()
    {
        nz::PripravPametV(m);
        m.S244.Open();
    }
};

TEST(PozadavkyOdberatelu, TheLinesOfAFirm)
{
    UzivatelskyProgram p;
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', 'DOD')"));
    polozkaPZ("KOLO", "A", 31);      // demand 10, stock 4, min 2, max 8
    kartaPZ("KOLO", 1, 4, 2, 8);
    poptavkaPZ("KOLO", 1, 6);
    poptavkaPZ("KOLO", 1, 5, 1);
    poptavkaPZ("KOLO", 1, 3, 3);     // delivered: no demand
    polozkaPZ("RAM", "B");           // demand 3, stock 5, min 7: the shortfall of 2
    kartaPZ("RAM", 1, 5, 7, 10);
    poptavkaPZ("RAM", 1, 3);
    polozkaPZ("SEDLO", "AB");        // below its minimum only
    kartaPZ("SEDLO", 2, 1, 4, 0);
    // a received order that is cancelled asks for nothing
    proved(u("insert into S041 (EVIDCIS, KNIHA, NAZEVDO) values (799, 1, 'Storno')"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (799, 1, 1, 'RAM', 50, 0)"));

    struct Pripad {
        const char* jmeno;
        std::function<void(nz::ZadaniPozadavku&)> uprav;
        const char* radky;
    };
    const Pripad pripady[] = {
        {"customer demand", [](nz::ZadaniPozadavku&) {}, "1|KOLO|8|110"},
        {"customer demand to the maximum", [](nz::ZadaniPozadavku& z) { z.doMaxima = true; }, "1|KOLO|14|110"},
        {"demand and limits: one line per item and warehouse",
         [](nz::ZadaniPozadavku& z) { z.vyber = 2; }, "1|KOLO|8|110 / 1|RAM|2|110 / 2|SEDLO|3|110"},
        {"below-limit stock only", [](nz::ZadaniPozadavku& z) { z.vyber = 1; }, "1|RAM|2|110 / 2|SEDLO|3|110"},
        {"only the supplier's items",
         [](nz::ZadaniPozadavku& z) {
             z.vyber = 2;
             z.podleDodavatele = true;
         },
         "1|KOLO|8|110"},
        {"groups A, B and AB all in the text AB: left out",
         [](nz::ZadaniPozadavku& z) {
             z.vyber = 2;
             z.statV[0] = u("AB");
         },
         ""},
        {"groups A and B chosen", [](nz::ZadaniPozadavku& z) {
             z.vyber = 2;
             z.stat[0] = u("a,b");
         },
         "1|KOLO|8|110 / 1|RAM|2|110"},
        {"the item number's prefix", [](nz::ZadaniPozadavku& z) {
             z.vyber = 2;
             z.cislo1 = u("SE");
         },
         "2|SEDLO|3|110"},
        {"one warehouse", [](nz::ZadaniPozadavku& z) {
             z.vyber = 2;
             z.sklad1 = 2;
         },
         "2|SEDLO|3|110"},
        {"all gathered into warehouse 5: no stock there", [](nz::ZadaniPozadavku& z) {
             z.vyber = 0;
             z.sklad3 = 5;
         },
         "5|KOLO|10|0 / 5|RAM|3|0"},
        {"gathered into 5, limits and stock summed over all warehouses", [](nz::ZadaniPozadavku& z) {
             z.sklad3 = 5;
             z.sumaZaPolozku = true;
         },
         "5|KOLO|8|0"},
        {"nothing found", [](nz::ZadaniPozadavku& z) { z.nazev = u("XYZ"); }, ""},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        RadkyPZ r;
        nz::ZadaniPozadavku z;
        z.dodavatel = u("Delta s.r.o.");
        c.uprav(z);
        const int n = nz::NaplnZPozadavku(z, r.m.S244);
        EXPECT_EQ(radkyPZ(r.m.S244), std::string(c.radky));
        EXPECT_EQ(n, r.m.S244.RecordCount());
    }

    // The line carries the five numbers and is appended to the lines there were.
    RadkyPZ r;
    r.m.S244.Append();
    r.m.S244.FieldByName(u("CISLO")).setValue(u("RAM"));
    r.m.S244.FieldByName(u("SKLAD")).setValue(1);
    r.m.S244.Post();
    ASSERT_EQ(nz::NaplnZPozadavku({}, r.m.S244), 1);
    EXPECT_EQ(r.m.S244.RecordCount(), 2);
    EXPECT_EQ(nz::ZpravaPozadavku(r.m.S244.RecordCount()), u("Do objednávky byly zapsány položky (2) !"));
    r.m.S244.Last();
    EXPECT_EQ(r.m.S244.TextPole(u("TEXT")).toStdString(), std::string("    10,00     4,00    0,00    2,0    8,0"));
}

// The scratch rows: another connection sees none of them while the fill runs,
// and none stay behind for this one.
TEST(PozadavkyOdberatelu, NoScratchRowIsSeenByAnotherConnection)
{
    UzivatelskyProgram p;
    polozkaPZ("KOLO", "A");
    kartaPZ("KOLO", 1, 4, 2, 8);
    poptavkaPZ("KOLO", 1, 10);
    db::Database druha;
    druha.connect(DataModule1->pFIBDBData.server(), DataModule1->pFIBDBData.path(), testsupport::dbUser(),
                  testsupport::dbPassword());
    int videlaDruha = -1, videlaTato = -1;
    RadkyPZ r;
    nz::NaplnZPozadavku({}, r.m.S244, [&](const QString& text, int) {
        if (text != u("Zápis vybraných položek do objednávky")) return;
        videlaDruha = testsupport::pocet(druha, u("select count(*) from S240"));
    });
    videlaTato = testsupport::pocet(DataModule1->pFIBDBData, u("select count(*) from S240"));
    EXPECT_EQ(videlaDruha, 0);
    EXPECT_EQ(videlaTato, 0);
    EXPECT_EQ(radkyPZ(r.m.S244), std::string("1|KOLO|8|110"));
}

} // namespace objednavkyv_pozadavky_test
