// The data work of the price lists without the window: supplier data
// definitions (number, default map, renumbering, deletion with the plan, the
// sealed password), the record every reader takes, price-list documents and
// the supplier prices they leave, clearing a supplier's prices or offers, and
// the copy of the imported file kept inside the price-list folder.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "stock/ceniky/definiceceniku.h"
#include "stock/ceniky/sluzbaceniku.h"
#include "stock/polozky/sluzbaokenpolozek.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace cen = stock::ceniky;
using testsupport::UzivatelskyProgram;

namespace sluzby_test {

db::Database& data() { return DataModule1->pFIBDBData; }
QStringList radky(const QString& sql) { return testsupport::orezaneRadky(data(), sql); }

// One piece of work as the window runs it.
TVysledekUkonu proved(const std::function<void(db::Transaction&)>& prace)
{
    db::Transaction tr(data());
    TUkonKnihy u;
    u.zmena = QStringLiteral("test");
    u.rutina = QStringLiteral("TFormS35.ZapisData");
    u.zprava = QStringLiteral("Při zápisu ceníku došlo k chybě !");
    u.prace = [&](TTransakceKnihy& t) { prace(t.rok); };
    return TProvadecUkonu(tr).Proved(u, QStringLiteral("S121"));
}

struct Definice {
    MemTable s125{QStringLiteral("S125")}, s126{QStringLiteral("S126")}, s129{QStringLiteral("S129")};
    Definice()
    {
        db::Transaction tr(data());
        db::TransactionGuard g(tr);
        cen::PripravTabulkyDefinice(tr, s125, s126, s129);
    }
    int zapis(const cen::TZapisDefinice& z = {})
    {
        int c = 0;
        const TVysledekUkonu v = proved([&](db::Transaction& t) { c = cen::ZapisDefinici(t, s125, s126, s129, z); });
        EXPECT_TRUE(v.hotovo()) << v.chyba.toStdString();
        return c;
    }
    void nacti(int cisDef)
    {
        db::Transaction tr(data());
        db::TransactionGuard g(tr);
        cen::NactiDoTabulek(tr, cisDef, s125, s126, s129);
    }
    void planu(std::initializer_list<const char*> akce)
    {
        for (const char* a : akce) {
            s129.Append();
            s129.FieldByName(QStringLiteral("RADEK")).setAsInteger(99);
            s129.FieldByName(QStringLiteral("AKCE")).setAsString(QString::fromUtf8(a));
            s129.Post();
        }
    }
};

// A new definition takes the highest number + 1 and starts with the nine
// items of the default map; written again it keeps its number, and its map
// and plan are numbered from 1 in their order whatever the rows held.
TEST(DefiniceCeniku, NumberDefaultMapAndRenumbering)
{
    UzivatelskyProgram p;
    testsupport::proved(data(), QStringLiteral("insert into S125 (CISDEF, NAZEVDO) values (7, 'Starý')"));
    Definice d;
    cen::NovaDefinice(d.s125, d.s126, d.s129);
    d.s125.Edit();
    d.s125.FieldByName(QStringLiteral("NAZEVDO")).setAsString(QStringLiteral("Alfa"));
    d.s125.FieldByName(QStringLiteral("NAZEVCENIKU")).setAsString(QStringLiteral("Ceník Alfa"));
    d.s125.Post();
    d.planu({"stáhnout", "načíst"});
    const int c = d.zapis({.typ = 2, .zdroj = 5, .protZapis = 1, .protZpus = 2});
    EXPECT_EQ(c, 8);
    EXPECT_EQ(radky(QStringLiteral("select CISDEF, NAZEVDO, MENA, TYP, ZDROJ, PROTZAPIS, PROTZPUS from S125 where CISDEF = 8")),
              QStringList{QStringLiteral("8|Alfa|CZK|2|5|1|2")});
    EXPECT_EQ(radky(QStringLiteral("select list(UDAJC, ',') from (select UDAJC from S126 where CISDEF = 8 order by RADEK)")),
              QStringList{QStringLiteral("EAN,JK,Vyrobce,TextPol,Stav,Cena,PCena,Poznamka,Item")});
    EXPECT_EQ(radky(QStringLiteral("select RADEK, AKCE from S129 where CISDEF = 8 order by RADEK")),
              (QStringList{QStringLiteral("1|stáhnout"), QStringLiteral("2|načíst")}));

    // The second write: a map row dropped, one added, the plan reversed.
    d.nacti(8);
    d.s126.First();
    d.s126.Delete();
    d.s126.Append();
    d.s126.FieldByName(QStringLiteral("RADEK")).setAsInteger(50);
    d.s126.FieldByName(QStringLiteral("UDAJC")).setAsString(QStringLiteral("CISLO"));
    d.s126.Post();
    d.s129.EmptyTable();
    d.planu({"načíst", "stáhnout"});
    EXPECT_EQ(d.zapis({.typ = 2}), 8);
    EXPECT_EQ(radky(QStringLiteral("select count(*) from S125 where CISDEF = 8")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(radky(QStringLiteral("select list(RADEK || UDAJC, ',') from (select RADEK, UDAJC from S126 where CISDEF = 8 order by RADEK)")),
              QStringList{QStringLiteral("1JK,2Vyrobce,3TextPol,4Stav,5Cena,6PCena,7Poznamka,8Item,9CISLO")});
    EXPECT_EQ(radky(QStringLiteral("select RADEK, AKCE from S129 where CISDEF = 8 order by RADEK")),
              (QStringList{QStringLiteral("1|načíst"), QStringLiteral("2|stáhnout")}));

    // The record every reader takes.
    db::Transaction tr(data());
    db::TransactionGuard g(tr);
    const auto r = cen::NactiDefinici(tr, 8);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NazevCeniku, QStringLiteral("Ceník Alfa"));
    EXPECT_EQ(r->Typ, 2);
    EXPECT_EQ(r->mapa.size(), 9u);
    EXPECT_EQ(r->mapa.back().UdajC, QStringLiteral("CISLO"));
    EXPECT_FALSE(cen::NactiDefinici(tr, 99));
}

// The first definition of a firm is number 1; two definitions written in one
// transaction each take their own number.
TEST(DefiniceCeniku, TheNumberIsTakenInsideTheWrite)
{
    UzivatelskyProgram p;
    Definice a, b;
    cen::NovaDefinice(a.s125, a.s126, a.s129);
    cen::NovaDefinice(b.s125, b.s126, b.s129);
    int ca = 0, cb = 0;
    ASSERT_TRUE(proved([&](db::Transaction& t) {
        ca = cen::ZapisDefinici(t, a.s125, a.s126, a.s129, {});
        cb = cen::ZapisDefinici(t, b.s125, b.s126, b.s129, {});
    }).hotovo());
    EXPECT_EQ(ca, 1);
    EXPECT_EQ(cb, 2);
    EXPECT_EQ(radky(QStringLiteral("select CISDEF, count(*) from S126 group by CISDEF order by 1")),
              (QStringList{QStringLiteral("1|9"), QStringLiteral("2|9")}));
}

// Deleting a definition takes its map and its plan: a later definition of the
// same number starts without them.
TEST(DefiniceCeniku, DeletingTakesTheMapAndThePlan)
{
    UzivatelskyProgram p;
    Definice d;
    cen::NovaDefinice(d.s125, d.s126, d.s129);
    d.planu({"stáhnout"});
    const int c = d.zapis();
    ASSERT_TRUE(proved([&](db::Transaction& t) { cen::SmazDefinici(t, c); }).hotovo());
    for (const char* t : {"S125", "S126", "S129"})
        EXPECT_EQ(radky(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), QStringList{QStringLiteral("0")}) << t;
    Definice nova;
    cen::NovaDefinice(nova.s125, nova.s126, nova.s129);
    EXPECT_EQ(nova.zapis(), c);
    EXPECT_EQ(radky(QStringLiteral("select count(*) from S129")), QStringList{QStringLiteral("0")});
}

// The password is kept sealed; the window's tables never hold it; a write
// without a new password keeps the stored one, an empty one removes it.
TEST(DefiniceCeniku, ThePasswordIsKeptSealed)
{
    UzivatelskyProgram p;
    Definice d;
    cen::NovaDefinice(d.s125, d.s126, d.s129);
    const int c = d.zapis({.heslo = QStringLiteral("Tajné-heslo1")});
    const QString ulozene = testsupport::hodnota(data(), QStringLiteral("select FTP_PASS from S125"));
    EXPECT_FALSE(ulozene.contains(QStringLiteral("Tajné")));
    EXPECT_TRUE(ulozene.startsWith(QStringLiteral("encd:")));
    d.nacti(c);
    EXPECT_TRUE(d.s125.FieldByName(QStringLiteral("FTP_PASS")).isNull());
    auto heslo = [&] {
        db::Transaction tr(data());
        db::TransactionGuard g(tr);
        return cen::NactiDefinici(tr, c)->Heslo();
    };
    EXPECT_EQ(heslo(), QStringLiteral("Tajné-heslo1"));
    d.zapis();
    EXPECT_EQ(heslo(), QStringLiteral("Tajné-heslo1"));
    d.zapis({.heslo = QString()});
    EXPECT_EQ(heslo(), QString());
    EXPECT_EQ(radky(QStringLiteral("select count(*) from H005 where SEZNAMZMEN containing 'Tajné' or POPISZMENY containing 'Tajné'")),
              QStringList{QStringLiteral("0")});
}

struct Cenik {
    MemTable s121{QStringLiteral("S121")}, s122{QStringLiteral("S122")};
    Cenik()
    {
        db::Transaction tr(data());
        db::TransactionGuard g(tr);
        cen::PripravTabulkyCeniku(tr, s121, s122);
    }
    void radek(const char* cislo, int cena)
    {
        s122.Append();
        s122.FieldByName(QStringLiteral("CISLO")).setAsString(QLatin1String(cislo));
        s122.FieldByName(QStringLiteral("CENA")).setAsCurrency(Currency::fromInt(cena));
        s122.Post();
    }
};

// Two lines of one item leave one supplier row of that item, with the later
// line's price; the document's number comes from its series, reserved with
// the write; "Vymaž nabídku" and "Vymaž ceník" touch only their supplier.
TEST(CenikyDodavatelu, ADocumentLeavesOneSupplierRowPerItem)
{
    UzivatelskyProgram p;
    testsupport::proved(data(), QStringLiteral("insert into S123 (CISDOD, CISLO, CENA, CENANAB) values (9, 'A1', 5, 4)"));
    Cenik c;
    int64_t navrh = 0;
    {
        db::Transaction tr(data());
        db::TransactionGuard g(tr);
        navrh = cen::NavrhCislaCeniku(tr);
    }
    ASSERT_GT(navrh, 0);
    cen::NovyCenik(c.s121, c.s122, 0, QStringLiteral("SPRÁVCE"));
    c.s121.Edit();
    c.s121.FieldByName(QStringLiteral("CISDOD")).setAsInteger(3);
    c.s121.FieldByName(QStringLiteral("NAZEVDO")).setAsString(QStringLiteral("Delta"));
    c.s121.Post();
    c.radek("A1", 10);
    c.radek("A1", 12);
    c.radek("B2", 7);
    int64_t cislo = 0;
    ASSERT_TRUE(proved([&](db::Transaction& t) { cislo = cen::ZapisCenik(t, c.s121, c.s122, {.typ = 1, .zdroj = 2}); }).hotovo());
    EXPECT_EQ(cislo, navrh);
    EXPECT_EQ(radky(QStringLiteral("select EVIDCIS, NAZEVDO, CISDOD, TYP, ZDROJ, MENA from S121")),
              QStringList{QStringLiteral("%1|Delta|3|1|2|CZK").arg(cislo)});
    EXPECT_EQ(radky(QStringLiteral("select RADEK, CISLO, cast(CENA as integer) from S122 order by RADEK")),
              (QStringList{"1|A1|10", "2|A1|12", "3|B2|7"}));
    EXPECT_EQ(radky(QStringLiteral("select CISDOD, CISLO, cast(CENA as integer), EVIDCIS from S123 order by CISDOD, CISLO")),
              (QStringList{QStringLiteral("3|A1|12|%1").arg(cislo), QStringLiteral("3|B2|7|%1").arg(cislo), "9|A1|5|"}));
    // The number is the series' now: the next document gets the next one.
    {
        db::Transaction tr(data());
        db::TransactionGuard g(tr);
        EXPECT_EQ(cen::NavrhCislaCeniku(tr), cislo + 1);
    }

    testsupport::proved(data(), QStringLiteral("update S123 set CENANAB = 3"));
    ASSERT_TRUE(proved([](db::Transaction& t) { cen::VymazNabidkuDodavatele(t, 3); }).hotovo());
    EXPECT_EQ(radky(QStringLiteral("select CISDOD, CISLO, cast(CENANAB as integer) from S123 order by CISDOD, CISLO")),
              (QStringList{"3|A1|", "3|B2|", "9|A1|3"}));
    ASSERT_TRUE(proved([](db::Transaction& t) { cen::VymazCenikDodavatele(t, 3); }).hotovo());
    EXPECT_EQ(radky(QStringLiteral("select CISDOD, CISLO from S123")), QStringList{"9|A1"});
}

// A write the database refuses leaves nothing: no head, no line, no supplier
// row, the number not taken; the runner names the window's routine.
TEST(CenikyDodavatelu, AFailedWriteLeavesNothing)
{
    UzivatelskyProgram p;
    testsupport::proved(data(), QStringLiteral("create exception E_TEST 'odmítnuto'"));
    testsupport::proved(data(), QStringLiteral("create trigger S122_TEST for S122 before insert as begin "
                                               "if (new.RADEK = 2) then exception E_TEST; end"));
    Cenik c;
    cen::NovyCenik(c.s121, c.s122, 0, QStringLiteral("SPRÁVCE"));
    c.radek("A1", 10);
    c.radek("B2", 7);
    const TVysledekUkonu v = proved([&](db::Transaction& t) { cen::ZapisCenik(t, c.s121, c.s122, {}); });
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(v.zprava, QStringLiteral("Při zápisu ceníku došlo k chybě !"));
    for (const char* t : {"S121", "S122", "S123"})
        EXPECT_EQ(radky(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), QStringList{"0"}) << t;
    EXPECT_EQ(radky(QStringLiteral("select TABULKA, ZMENA from H005 where ZMENA = 'TFormS35.ZapisData'")),
              QStringList{QStringLiteral("S121|TFormS35.ZapisData")});
}

// "Uložit ceník": the copy lands in the price-list folder under a plain name;
// a name with a folder or ".." is refused; without a folder or a file nothing
// is copied and nothing said.
TEST(CenikyDodavatelu, TheKeptCopyStaysInsideThePriceListFolder)
{
    QTemporaryDir d;
    QDir(d.path()).mkpath(QStringLiteral("ceniky"));
    const QString zdroj = d.filePath(QStringLiteral("import.csv"));
    {
        QFile f(zdroj);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a;b\n");
    }
    const QString slozka = d.filePath(QStringLiteral("ceniky"));
    struct Pripad { const char* nazev; QString slozka, soubor, jmeno; bool zkopirovano; bool duvod; QString cil; };
    const std::vector<Pripad> pripady = {
        {"a plain name", slozka, zdroj, QStringLiteral("dodavatel.csv"), true, false, slozka + "/dodavatel.csv"},
        {"a name climbing out", slozka, zdroj, QStringLiteral("../venku.csv"), false, true, d.filePath("venku.csv")},
        {"a name with a folder", slozka, zdroj, QStringLiteral("/tmp/x.csv"), false, true, QStringLiteral("/tmp/x.csv")},
        {"two dots alone", slozka, zdroj, QStringLiteral(".."), false, true, {}},
        {"no folder", QString(), zdroj, QStringLiteral("a.csv"), false, false, {}},
        {"no file", slozka, QString(), QStringLiteral("b.csv"), false, false, slozka + "/b.csv"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QString duvod;
        EXPECT_EQ(cen::UlozSouborCeniku(p.slozka, p.soubor, p.jmeno, duvod), p.zkopirovano);
        EXPECT_EQ(!duvod.isEmpty(), p.duvod) << duvod.toStdString();
        if (!p.cil.isEmpty()) EXPECT_EQ(QFile::exists(p.cil), p.zkopirovano);
    }
}

// The take-over of an import: the lines marked "A" in any case, appended to
// what the document has with their numbers from 1 again, the price the
// adjusted one; writing numbers all lines from 1 in their order.
TEST(CenikyDodavatelu, TheTakeOverOfAnImportAppendsTheMarkedLines)
{
    UzivatelskyProgram p;
    Cenik c;
    cen::NovyCenik(c.s121, c.s122, 0, QStringLiteral("SPRÁVCE"));
    c.radek("STARA", 1);
    MemTable cen2;
    for (const MemFieldSpec& f : {MemFieldSpec{"KOD", MemFieldType::String, 30}, MemFieldSpec{"CISLO", MemFieldType::String, 15},
                                  MemFieldSpec{"CENA1", MemFieldType::Currency, 0}, MemFieldSpec{"CENA2", MemFieldType::Currency, 0},
                                  MemFieldSpec{"ZAPIS", MemFieldType::String, 1}})
        cen2.addField(QLatin1String(f.name), f.type, f.size);
    cen2.Open();
    struct R { const char* kod; const char* cislo; int cena1, cena2; const char* zapis; };
    for (const R& r : {R{"K1", "A1", 10, 12, "A"}, R{"K2", "B2", 20, 24, "N"}, R{"K3", "C3", 30, 36, "a"}}) {
        cen2.Append();
        cen2.FieldByName(QStringLiteral("KOD")).setAsString(QLatin1String(r.kod));
        cen2.FieldByName(QStringLiteral("CISLO")).setAsString(QLatin1String(r.cislo));
        cen2.FieldByName(QStringLiteral("CENA1")).setAsCurrency(Currency::fromInt(r.cena1));
        cen2.FieldByName(QStringLiteral("CENA2")).setAsCurrency(Currency::fromInt(r.cena2));
        cen2.FieldByName(QStringLiteral("ZAPIS")).setAsString(QLatin1String(r.zapis));
        cen2.Post();
    }
    EXPECT_EQ(cen::PrevezmiRadkyImportu(cen2, c.s122), 2);
    QStringList v;
    for (c.s122.First(); !c.s122.Eof(); c.s122.Next())
        v << c.s122.TextPole(QStringLiteral("RADEK")) + "|" + c.s122.TextPole(QStringLiteral("CISLO")) + "|"
                 + c.s122.TextPole(QStringLiteral("KOD")) + "|" + c.s122.TextPole(QStringLiteral("CENA"));
    EXPECT_EQ(v.join(" / ").toStdString(), "|STARA||1 / 1|A1|K1|12 / 2|C3|K3|36");
    ASSERT_TRUE(proved([&](db::Transaction& t) { cen::ZapisCenik(t, c.s121, c.s122, {}); }).hotovo());
    EXPECT_EQ(radky(QStringLiteral("select RADEK, CISLO, cast(CENA1 as integer), cast(CENA as integer) from S122 order by RADEK")),
              (QStringList{"1|STARA||1", "2|A1|10|12", "3|C3|30|36"}));
}

// The item state window's supplier step: each supplier's price once, named
// and in the currency of the supplier's definition (the stock-level one of
// several), by the address book without one.
TEST(CenikyDodavatelu, TheItemStateShowsEachSupplierOnce)
{
    UzivatelskyProgram p;
    testsupport::proved(data(), QStringLiteral("insert into H031 (CISLO, NAZEV) values (3, 'Delta')"));
    testsupport::proved(data(), QStringLiteral("insert into H031 (CISLO, NAZEV) values (4, 'Gama')"));
    testsupport::proved(data(), QStringLiteral("insert into S125 (CISDEF, CISDOD, NAZEVDO, TYP, MENA) values (1, 3, 'Delta ceník', 0, 'USD')"));
    testsupport::proved(data(), QStringLiteral("insert into S125 (CISDEF, CISDOD, NAZEVDO, TYP, MENA) values (2, 3, 'Delta stavy', 2, 'EUR')"));
    testsupport::proved(data(), QStringLiteral("insert into S123 (CISDOD, CISLO, CENA) values (3, 'A1', 10)"));
    testsupport::proved(data(), QStringLiteral("insert into S123 (CISDOD, CISLO, CENA) values (4, 'A1', 11)"));
    MemTable t;
    db::Transaction tr(data());
    db::TransactionGuard g(tr);
    stock::NactiCenikyDodavatelu(tr, QStringLiteral("A1"), t);
    QStringList r;
    for (t.First(); !t.Eof(); t.Next())
        r << t.TextPole(QStringLiteral("CISDOD")) + "|" + t.TextPole(QStringLiteral("NAZEVDO")) + "|" + t.TextPole(QStringLiteral("MENA"));
    EXPECT_EQ(r, (QStringList{"3|Delta stavy|EUR", "4|Gama|"}));
}

} // namespace sluzby_test
