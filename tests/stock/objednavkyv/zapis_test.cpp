// Writing supplier orders: a new order from the supplier's address-book row,
// a correction that keeps its lines' identities, partial orders drawing from
// framework orders and giving back on a correction, and the split by the
// lines' suppliers with its refusals.
#include <gtest/gtest.h>
#include "books/provadecukonu.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "stock/objednavkyv/zapisobjednavkyv.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_zapis_test {

using namespace cesta;
namespace objv = stock::objednavkyv;

int kniha() { return TS002.KnihaVObj > 0 ? TS002.KnihaVObj : 1; }

struct Radek {
    const char* cislo;
    const char* mnoz;
    const char* dodavatel = nullptr;   // the line's supplier in the split mode
};

// An order in the edit tables as the entry leaves it.
void zadej(objv::PametObjednavkyV& p, const QString& dodavatel, const char* druh, std::initializer_list<Radek> radky)
{
    objv::PripravPametV(p);
    for (MemTable* t : {&p.S243, &p.S244, &p.S244F4}) t->Open();
    p.S243.Append();
    p.S243.FieldByName(QStringLiteral("KNIHA")).setAsInteger(kniha());
    p.S243.FieldByName(QStringLiteral("DATUM")).setAsDate(QDate(2026, 3, 20));
    if (!dodavatel.isEmpty()) p.S243.FieldByName(QStringLiteral("NAZEVDO")).setAsString(dodavatel);
    if (*druh) p.S243.FieldByName(QStringLiteral("DRUHOBJ")).setAsString(QLatin1String(druh));
    p.S243.Post();
    for (const Radek& r : radky) {
        p.S244.Append();
        p.S244.FieldByName(QStringLiteral("SKLAD")).setAsInteger(1);
        p.S244.FieldByName(QStringLiteral("CISLO")).setAsString(QLatin1String(r.cislo));
        p.S244.FieldByName(QStringLiteral("NAZEV")).setAsString(QLatin1String(r.cislo));
        p.S244.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(QByteArray(r.mnoz).toLongLong()));
        if (r.dodavatel) p.S244.FieldByName(QStringLiteral("POZNAMKA3")).setAsString(QString::fromUtf8(r.dodavatel));
        p.S244.Post();
    }
}

struct Odpovedi : TDotazyUkonu {
    QStringList texty;
    bool Otazka(const QString& text, bool vychozi) override
    {
        texty << text;
        return vychozi;
    }
    void Oznameni(const QString& text) override { texty << text; }
};

QStringList r(const QString& sql) { return radky(sql); }

// A framework order of `mnozObj` of item A1 with `mnozDod` delivered.
void ramcova(int64_t cislo, const char* datum, const char* mnozObj, const char* mnozDod)
{
    proved(QStringLiteral("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DRUHOBJ) values (%1, 1, '%2', 'Dodavatel', 'R')")
               .arg(cislo)
               .arg(QLatin1String(datum)));
    proved(QStringLiteral("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (%1, 1, 1, 'A1', %2, %3)")
               .arg(cislo)
               .arg(QLatin1String(mnozObj), QLatin1String(mnozDod)));
}

TEST(ZapisObjednavkyV, ANewOrderAndItsCorrectionKeepTheLines)
{
    UzivatelskyProgram p;
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO, TELEFON1, ADRESAEMAIL, STAV) values "
             "(7, 'Alfa', 'Alfa a.s.', 'Dlouhá 1', 'Brno', '60200', '12345678', '555 111', 'obj@alfa.cz', 'DOD')"));
    objv::PametObjednavkyV m;
    zadej(m, u("Alfa"), "", {{"A1", "3"}, {"B2", "2"}});
    // the empty line the entry keeps open for the next item is no line of the order
    m.S244.Append();
    m.S244.Post();
    Odpovedi o;
    const QList<int64_t> cisla = objv::ZapisDataV(m, {}, o);
    ASSERT_EQ(cisla.size(), 1) << o.texty.join(" / ").toStdString();
    const QString n = QString::number(cisla.first());
    EXPECT_GT(cisla.first(), 0);
    EXPECT_LT(cisla.first(), 9990000000LL);
    EXPECT_EQ(r(u("select KNIHA, NAZEVDO, NAZEV1, ULICE, MISTO, PSC, ICO, TELEFON, EMAIL, BP, MENA, CU from S043 where EVIDCIS = ") + n),
              QStringList{QStringLiteral("%1|Alfa|Alfa a.s.|Dlouhá 1|Brno|60200|12345678|555 111|obj@alfa.cz|N|CZK|%2").arg(kniha()).arg(TH002.CU)});
    EXPECT_EQ(r(u("select RADEK, CISLO, cast(MNOZOBJ as integer) from S044 where EVIDCIS = ") + n + u(" order by RADEK")),
              (QStringList{"1|A1|3", "2|B2|2"}));
    EXPECT_EQ(r(u("select TEXT from S074 where EVIDCIS = ") + n), QStringList{u("Zápis objednávky")});
    // the number is taken: the next order gets another
    const QStringList idB2 = r(u("select ID from S044 where EVIDCIS = ") + n + u(" and CISLO = 'B2'"));

    // The correction loads the order, drops A1, changes B2 and adds C3.
    objv::PametObjednavkyV k;
    objv::PripravPametV(k);
    ASSERT_TRUE(objv::NactiDoPametiV(cisla.first(), k));
    k.S244.First();
    k.S244.Delete();
    k.S244.First();
    k.S244.Edit();
    k.S244.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(5));
    k.S244.Post();
    k.S244.Append();
    k.S244.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("C3"));
    k.S244.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(1));
    k.S244.Post();
    objv::VolbyZapisuV oprava;
    oprava.oprava = true;
    EXPECT_EQ(objv::ZapisDataV(k, oprava, o), cisla) << o.texty.join(" / ").toStdString();
    EXPECT_EQ(r(u("select RADEK, CISLO, cast(MNOZOBJ as integer) from S044 where EVIDCIS = ") + n + u(" order by RADEK")),
              (QStringList{"1|B2|5", "2|C3|1"}));
    // receipts point at the line's identity: B2 keeps it
    EXPECT_EQ(r(u("select ID from S044 where EVIDCIS = ") + n + u(" and CISLO = 'B2'")), idB2);
    EXPECT_EQ(r(u("select TEXT from S074 where EVIDCIS = ") + n + u(" order by ID")),
              (QStringList{u("Zápis objednávky"), u("Oprava objednávky")}));

    objv::PametObjednavkyV dalsi;
    zadej(dalsi, u("Alfa"), "", {{"A1", "1"}});
    const QList<int64_t> druha = objv::ZapisDataV(dalsi, {}, o);
    ASSERT_EQ(druha.size(), 1);
    EXPECT_NE(druha.first(), cisla.first());
}

// Partial orders against framework A (older: 10 ordered, 4 delivered) and B
// (newer: 5 ordered), each step what the framework lines carry, the
// allocation rows and the states.
TEST(ZapisObjednavkyV, PartialOrdersDrawFromFrameworkOrders)
{
    UzivatelskyProgram p;
    ramcova(101, "2026-01-10", "10", "4");
    ramcova(102, "2026-02-10", "5", "0");
    // a confirmation the supplier gave for the partial order's line stays over corrections
    objv::PametObjednavkyV m;
    zadej(m, u("Dodavatel"), "D", {{"A1", "8"}, {"B2", "0"}});
    Odpovedi o;
    const QList<int64_t> cisla = objv::ZapisDataV(m, {}, o);
    ASSERT_EQ(cisla.size(), 1) << o.texty.join(" / ").toStdString();
    const QString n = QString::number(cisla.first());
    proved(u("insert into S049 (EVIDCIS, RADEK, CISLO, MNOZPOT, DATDODANI) values (") + n + u(", 1, 'A1', 8, '2026-03-25')"));

    const auto ramce = [] {
        return r(u("select EVIDCIS, cast(MNOZDOD as integer) from S044 where EVIDCIS in (101, 102) order by EVIDCIS"));
    };
    const auto alokace = [&] {
        return r(u("select ZPUSDOPR, cast(MNOZPOT as integer), iif(S044_ID is null, 'potvrzení', 'odběr') from S049 where EVIDCIS = ")
                 + n + u(" order by S044_ID nulls last"));
    };
    const auto vyrizeni = [] {
        return r(u("select EVIDCIS, coalesce(cast(DATVYRIZ as varchar(10)), '-') from S043 where EVIDCIS in (101, 102) order by 1"));
    };
    EXPECT_EQ(ramce(), (QStringList{"101|10", "102|2"}));
    EXPECT_EQ(alokace(), (QStringList{u("101|6|odběr"), u("102|2|odběr"), u("|8|potvrzení")}));
    // a zero line of a partial order is not written
    EXPECT_EQ(r(u("select RADEK, CISLO, SEZNAMR from S044 where EVIDCIS = ") + n), QStringList{"1|A1|101, 102"});
    EXPECT_EQ(vyrizeni(), (QStringList{"101|2026-03-20", "102|-"}));
    EXPECT_EQ(r(u("select TEXT from S074 where EVIDCIS = 101 order by ID")),
              (QStringList{u("Zápis dílčí objednávky ") + n, u("Vyřízení rámcové objednávky ke dni 20.03.2026")}));
    EXPECT_EQ(r(u("select TEXT from S074 where EVIDCIS = 102 order by ID")), QStringList{u("Zápis dílčí objednávky ") + n});

    // corrected to 5: the 6 and the 2 go back, 5 come from A, which is open again
    objv::PametObjednavkyV k;
    objv::PripravPametV(k);
    ASSERT_TRUE(objv::NactiDoPametiV(cisla.first(), k));
    k.S244.First();
    k.S244.Edit();
    k.S244.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(5));
    k.S244.Post();
    objv::VolbyZapisuV oprava;
    oprava.oprava = true;
    EXPECT_EQ(objv::ZapisDataV(k, oprava, o), cisla) << o.texty.join(" / ").toStdString();
    EXPECT_EQ(ramce(), (QStringList{"101|9", "102|0"}));
    EXPECT_EQ(alokace(), (QStringList{u("101|5|odběr"), u("|8|potvrzení")}));
    EXPECT_EQ(vyrizeni(), (QStringList{"101|-", "102|-"}));
    EXPECT_EQ(r(u("select SEZNAMR from S044 where EVIDCIS = ") + n), QStringList{"101"});
}

// The checks before writing: no supplier (unless the lines carry their
// own), no date; neither lines nor text asks, and No writes nothing; a head
// text alone is written without asking.
TEST(ZapisObjednavkyV, TheChecksBeforeWriting)
{
    UzivatelskyProgram p;
    struct Pripad {
        const char* jmeno;
        const char* dodavatel;
        bool rozdelit, bezData, radek;
        const char* text;
        bool projde;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"no supplier", "", false, false, true, "", false, "Nebyl zadán název dodavatele !\rObjednávku nelze zapsat !"},
        {"the lines' own suppliers", "", true, false, true, "", true, nullptr},
        {"no date", "Beta", false, true, true, "", false, "Nebyl zadán datum vystavení !\rObjednávku nelze zapsat !"},
        {"nothing at all", "Beta", false, false, false, "", false,
         "Nebyly zadány položky ani text objednávky !\rOpravdu chcete zapsat prázdnou objednávku ?"},
        {"a text alone", "Beta", false, false, false, "Pošlete katalog", true, nullptr},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        objv::PametObjednavkyV m;
        if (c.radek) zadej(m, QString::fromUtf8(c.dodavatel), "", {{"A1", "1"}});
        else zadej(m, QString::fromUtf8(c.dodavatel), "", {});
        m.S243.Edit();
        if (c.bezData) m.S243.FieldByName(QStringLiteral("DATUM")).Clear();
        m.S243.FieldByName(QStringLiteral("POZNAMKA")).setAsString(QString::fromUtf8(c.text));
        m.S243.Post();
        Odpovedi o;
        EXPECT_EQ(objv::KontrolaPredZapisemV(m, c.rozdelit, o), c.projde);
        EXPECT_EQ(o.texty, c.zprava ? QStringList{QString::fromUtf8(c.zprava)} : QStringList{});
    }
}

// The split by the lines' suppliers: a correction keeps its number for the
// first supplier by name and makes a new order for the next; lines nobody
// supplies, and an order without a supplier, are refused with nothing written.
TEST(ZapisObjednavkyV, SplitBySupplierAndItsRefusals)
{
    UzivatelskyProgram p;
    Odpovedi o;
    objv::VolbyZapisuV rozdelit;
    rozdelit.rozdelit = true;

    objv::PametObjednavkyV bez;
    zadej(bez, QString(), "", {{"A1", "1", "Beta"}, {"B2", "2"}});
    EXPECT_TRUE(objv::ZapisDataV(bez, rozdelit, o).isEmpty());
    EXPECT_EQ(o.texty.value(0), u("Položky bez dodavatele:\r2. B2 B2\rObjednávku nelze zapsat !"));
    objv::PametObjednavkyV nikdo;
    zadej(nikdo, QString(), "", {{"A1", "1"}});
    o.texty.clear();
    EXPECT_TRUE(objv::ZapisDataV(nikdo, {}, o).isEmpty());
    EXPECT_EQ(o.texty, QStringList{u("Není zadán název dodavatele !\rObjednávku nelze zapsat!")});
    EXPECT_EQ(r(u("select count(*) from S043")), QStringList{"0"});
    EXPECT_EQ(r(u("select count(*) from S044")), QStringList{"0"});

    objv::PametObjednavkyV m;
    zadej(m, u("Beta"), "", {{"A1", "1"}});
    const QList<int64_t> prvni = objv::ZapisDataV(m, {}, o);
    ASSERT_EQ(prvni.size(), 1);
    objv::PametObjednavkyV k;
    objv::PripravPametV(k);
    ASSERT_TRUE(objv::NactiDoPametiV(prvni.first(), k));
    k.S244.Append();
    k.S244.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("B2"));
    k.S244.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(4));
    k.S244.FieldByName(QStringLiteral("POZNAMKA3")).setAsString(QStringLiteral("Alfa"));
    k.S244.Post();
    objv::VolbyZapisuV oprava = rozdelit;
    oprava.oprava = true;
    o.texty.clear();
    const QList<int64_t> cisla = objv::ZapisDataV(k, oprava, o);
    ASSERT_EQ(cisla.size(), 2) << o.texty.join(" / ").toStdString();
    EXPECT_EQ(cisla.first(), prvni.first());   // "Alfa" comes first by name and keeps the number
    EXPECT_EQ(r(u("select A.NAZEVDO, B.CISLO from S043 A join S044 B on B.EVIDCIS = A.EVIDCIS where A.EVIDCIS = ")
                + QString::number(cisla[0])),
              QStringList{"Alfa|B2"});
    EXPECT_EQ(r(u("select A.NAZEVDO, B.CISLO from S043 A join S044 B on B.EVIDCIS = A.EVIDCIS where A.EVIDCIS = ")
                + QString::number(cisla[1])),
              QStringList{"Beta|A1"});
}

// A line proposed for a hidden item shows the order's item cards again; an
// order without such a line leaves them hidden. A series that gives no
// number stops the write with nothing written.
TEST(ZapisObjednavkyV, HiddenCardsAndAnExhaustedSeries)
{
    UzivatelskyProgram p;
    for (const char* c : {"A1", "B2"})
        testsupport::proved(DataModule1->pFIBDBData, u("insert into S011 (SKLAD, CISLO, SKRYTA) values (1, :P1, 'A')"),
                            {QLatin1String(c)});
    const auto skryte = [] { return r(u("select CISLO, SKRYTA from S011 order by CISLO")); };
    Odpovedi o;
    objv::PametObjednavkyV bez;
    zadej(bez, u("Alfa"), "", {{"A1", "1"}});
    ASSERT_EQ(objv::ZapisDataV(bez, {}, o).size(), 1) << o.texty.join(" / ").toStdString();
    EXPECT_EQ(skryte(), (QStringList{"A1|A", "B2|A"}));

    objv::PametObjednavkyV se;
    zadej(se, u("Alfa"), "", {{"A1", "1"}, {"B2", "1"}});
    se.S244.Last();
    se.S244.Edit();
    se.S244.FieldByName(QStringLiteral("SKRYTA")).setAsInteger(1);
    se.S244.Post();
    ASSERT_EQ(objv::ZapisDataV(se, {}, o).size(), 1) << o.texty.join(" / ").toStdString();
    EXPECT_EQ(skryte(), (QStringList{"A1|N", "B2|N"}));

    const QString pocet = r(u("select count(*) from S043")).value(0);
    proved(QStringLiteral("update H015 set MAXCISLO = 1 where TYPKNIHY = 'OV' and KOD = %1").arg(kniha()));
    objv::PametObjednavkyV vycerpana;
    zadej(vycerpana, u("Alfa"), "", {{"A1", "1"}});
    o.texty.clear();
    p.odpovedi().clear();
    EXPECT_TRUE(objv::ZapisDataV(vycerpana, {}, o).isEmpty());
    EXPECT_EQ(o.texty, QStringList{QStringLiteral("Číselná řada objednávek OV-%1 nedala číslo !\rObjednávku nelze zapsat !").arg(kniha())});
    EXPECT_EQ(r(u("select count(*) from S043")).value(0), pocet);
}

} // namespace objednavkyv_zapis_test
