// The runs of supplier data definitions without the window: the file
// fetched over HTTP from a server on this machine (and what a failing server,
// a cut download or an address with its file name does), the field map,
// supplier lines matched by barcode and short code, stock levels, price lists
// and offers from delimited files, stock levels and item feeds from XML, and a
// run that fails half-way leaving nothing behind.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/netservers.h"
#include "platform/secrets.h"
#include "shared/context/datamodule1.h"
#include "stock/ceniky/behyceniku.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace cen = stock::ceniky;

// Texts in failure messages as text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
using testsupport::UzivatelskyProgram;

namespace behy_test {

QString u(const char* t) { return QString::fromUtf8(t); }
db::Database& data() { return DataModule1->pFIBDBData; }
QStringList radky(const QString& sql) { return testsupport::orezaneRadky(data(), sql); }
void proved(const QString& sql) { testsupport::proved(data(), sql); }

// A supplier data definition as the window writes it, with its map rows
// "code=value[=key[=node]]".
int definice(int typ, const char* prip, int head, int data, std::initializer_list<const char*> mapa, int protZpus = 2,
             int zdroj = 0, const QString& url = {})
{
    proved(u("insert into S125 (CISDEF, NAZEVDO, CISDOD, NAZEVCENIKU, TYP, ZDROJ, PRIP, CSV_HEAD, CSV_DATA, PROTZAPIS,"
             " PROTZPUS, HTTP_URL, ZPRACSOUBOR) values (1, 'Delta', 7, 'Delta', %1, %2, '%3', %4, %5, 0, %6, '%7', 'stary.csv')")
               .arg(typ).arg(zdroj).arg(QLatin1String(prip)).arg(head).arg(data).arg(protZpus).arg(url));
    int r = 0;
    for (const char* m : mapa) {
        const QStringList c = u(m).split(QLatin1Char('='));
        proved(u("insert into S126 (CISDEF, RADEK, UDAJC, UDAJD, KLIC, UZELN) values (1, %1, '%2', '%3', '%4', '%5')")
                   .arg(++r).arg(c.value(0), c.value(1), c.value(2), c.value(3)));
    }
    return 1;
}

// An item with its barcode row.
void polozka(const char* cislo, const char* ean, const char* jk, const char* popis = "", const char* typD = "2")
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, TYPD) values ('%1', '%1', '%2', '%3')")
               .arg(QLatin1String(cislo), u(popis), QLatin1String(typD)));
    proved(u("insert into S112 (CISLO, CARKOD, JK) values ('%1', %2, %3)")
               .arg(QLatin1String(cislo), *ean ? u("'%1'").arg(QLatin1String(ean)) : u("null"),
                    *jk ? u("'%1'").arg(QLatin1String(jk)) : u("null")));
}

cen::TNastaveniBehu nastaveni()
{
    cen::TNastaveniBehu n;
    n.rokSkladu = 2023;
    n.dph1 = Currency::fromInt(12);
    n.dph2 = Currency::fromInt(21);
    n.dph3 = Currency::fromInt(0);
    n.zaokPC0 = Currency::fromInt(500);
    n.zaokPC1 = Currency::fromInt(10);
    n.zaokPC2 = Currency::fromInt(1);
    return n;
}

struct Beh {
    TVysledekUkonu ukon;
    cen::TVysledekBehu v;
};

// One run of the definition on a local file, as the window runs it.
Beh spust(const QString& soubor, const QString& nazev = {})
{
    Beh b;
    db::Transaction tr(data());
    std::optional<cen::TDefiniceCeniku> d;
    {
        db::Transaction r(data());
        db::TransactionGuard g(r);
        d = cen::NactiDefinici(r, 1);
    }
    EXPECT_TRUE(d.has_value());
    if (!d) return b;
    cen::TZiskanySoubor s;
    s.cist = true;
    s.mistni = soubor;
    s.nazev = nazev;
    s.datum = QDateTime(QDate(2024, 3, 5), QTime(8, 0));
    const cen::TCtenar c = cen::CtenarDefinice(*d);
    TUkonKnihy u;
    u.rutina = cen::RutinaCtenare(c);
    u.zprava = cen::ChybaCtenare(c);
    u.kliceChyby = [] { return QStringLiteral("1"); };
    u.prace = [&](TTransakceKnihy& t) { b.v = cen::ProvedCtenare(t.rok, c, *d, s, nastaveni()); };
    b.ukon = TProvadecUkonu(tr).Proved(u, QStringLiteral("S121"));
    return b;
}

QString soubor(QTemporaryDir& dir, const char* jmeno, const QByteArray& obsah)
{
    const QString p = dir.filePath(QLatin1String(jmeno));
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
    return p;
}

// ---------------------------------------------------------------- amounts

TEST(BehyCeniku, TextsOfAmountsAndYears)
{
    struct { const char* text; const char* cena; } ceny[] = {
        {"1.234,50", "1234,50"}, {"1,234.50", "1234,50"}, {"12.5", "12,5"}, {"1.234", "1,234"}};
    for (const auto& c : ceny) EXPECT_EQ(cen::NormalizujCenu(u(c.text)), u(c.cena)) << c.text;
    struct { const char* text; int64_t raw; } castky[] = {
        {"1234,50", 12345000}, {"12,5", 125000}, {"12x", 0}, {"", 0}, {"1,234,50", 0}, {"-3", -30000}, {"0,00005", 1}};
    for (const auto& c : castky) EXPECT_EQ(cen::CastkaZTextu(u(c.text)).raw(), c.raw) << c.text;
    struct { const char* text; int rok; } roky[] = {
        {"Pneu DOT2020", 2020}, {"Pneu DOT21", 2021}, {"DOT21 letní", 2023}, {"DOT 2019", 2023}, {"bez roku", 2023}, {"DOTxxxx", 2023}};
    for (const auto& r : roky) EXPECT_EQ(cen::RokDOT(u(r.text), 2023), r.rok) << r.text;
    EXPECT_EQ(cen::NazevZAdresy(u("https://x.cz/api?id=1;filename=stav.xml")), u("stav.xml"));
    EXPECT_EQ(cen::AdresaZHodnoty(u("https://x.cz/api?id=1;filename=stav.xml")), u("https://x.cz/api?id=1"));
    EXPECT_EQ(cen::CistyNazevSouboru(u("../../etc/passwd")), u("passwd"));
    EXPECT_EQ(cen::CistyNazevSouboru(u("..\\a<b>.csv")), u("ab.csv"));
    EXPECT_EQ(cen::CistyNazevSouboru(QString(300, QLatin1Char('x'))).size(), 80);
}

// ---------------------------------------------------------------- the map

TEST(BehyCeniku, TheMapGivesColumnsConstantsKeysAndNumbers)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV) values ('A0041', 'x')"));
    proved(u("insert into S010 (CISLO, NAZEV) values ('A100', 'y')"));
    definice(11, "XML", 0, 0,
             {"EAN=3", "Cena=cena", "Druh=\"1\"", "JK=kod=klic1", "Popis=popis=KLIC1", "Vyska=v=0,1", "Cislo=#a==0001",
              "cena=4"});
    db::Transaction tr(data());
    db::TransactionGuard g(tr);
    cen::TMapovani m = cen::NactiMapovani(tr, *cen::NactiDefinici(tr, 1));
    EXPECT_EQ(m.cislo("EAN"), 3);
    // A later row of the same code overrides the earlier one.
    EXPECT_EQ(m.jmeno("CENA"), u("4"));
    EXPECT_EQ(m.cislo("CENA"), 4);
    EXPECT_EQ(m.seznUdaju, QStringList{u("Druh")});
    EXPECT_EQ(m.seznHodnot, QStringList{u("1")});
    EXPECT_EQ(m.klic1, u("POPIS"));   // "klic1" in lower case marks no key
    EXPECT_EQ(m.kVyska, Currency::fromRaw(1000));
    // A0041 and A100: the highest by text is A100, so the next is A0101.
    EXPECT_EQ(m.NoveCislo(), u("A0101"));
    EXPECT_EQ(m.NoveCislo(), u("A0102"));
    EXPECT_EQ(m.sizeCislo, 15);
}

// ---------------------------------------------------------------- stock levels

TEST(BehyCeniku, AStockFileMatchesByBarcodeAndShortCode)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    polozka("P120", "", "AB120");
    polozka("P12000", "", "AB12000");
    polozka("P123", "", "AB123");
    polozka("PXY", "", "00XY7");
    polozka("PEAN", "8590000000017", "");
    polozka("PEAN2", "8590000000017", "", "Výrobce Beta");
    polozka("PDOT", "", "T1");
    polozka("PDOT2", "", "T2");
    definice(2, "CSV", 1, 2, {"EAN=ean", "JK=kod", "Stav=stav", "TextPol=text", "Vyrobce=vyr"});
    // An earlier level of an item the file no longer lists goes to 0.
    polozka("PSTARA", "", "");
    proved(u("insert into S123 (CISDOD, CISLO, EAN, STAV, CENA, DATSTAV) values (7, 'PSTARA', '', 5, 3, '2020-01-01')"));
    const QString f = soubor(dir, "stav.csv",
                             u("ean;kod;stav;text;vyr\n"
                               ";AB1200;>20;;\n"
                               ";AB123-4;10+;;\n"
                               ";XY7;1 000;;\n"
                               "8590000000017;;3;;BETA\n"
                               "8590000000017;;4;;GAMA\n"
                               ";T1;1;Pneu DOT2020;\n"
                               ";T2;2;Pneu DOT2021;\n"
                               ";NIC;2;;\n").toUtf8());
    const Beh b = spust(f, u("stav.csv"));
    ASSERT_TRUE(b.ukon.hotovo()) << b.ukon.chyba.toStdString();
    EXPECT_EQ(b.v.zprava, u("Byl načten stav skladu (5) !"));
    EXPECT_EQ(radky(u("select CISLO, cast(STAV as integer), extract(year from DATSTAV) from S123 order by CISLO")),
              (QStringList{u("P120|20|2024"), u("P123|10|2024"), u("PDOT2|2|2024"), u("PEAN2|3|2024"), u("PSTARA|0|"), u("PXY|1000|2024")}));
    // Every line in the protocol with the step that found it; the barcode with a
    // manufacturer no description holds finds nothing and says how many it saw.
    EXPECT_EQ(radky(u("select RADEK, JK, CISLO, ZPUSOB, POCPOL from S128 order by RADEK")),
              (QStringList{u("1||||0"), u("2|AB12|P120|JK*1|2"), u("3|AB123|P123|JK|1"), u("4|00XY7|PXY|JK*2|1"),
                           u("5||PEAN2|EAN|2"), u("6|||EAN|2"), u("7|T1|||0"), u("8|T2|PDOT2|JK|1"), u("9|00NIC||JK*2|0")}));
    EXPECT_EQ(radky(u("select POCETCEL, POCETZPR, ZPRACSOUBOR, ZPUS from S127")), QStringList{u("9|5|stav.csv|2")});
    EXPECT_EQ(radky(u("select ZPRACSOUBOR, extract(day from ZPRACDATUM) from S125")), QStringList{u("stav.csv|5")});

    // Run again: still one row per supplier and item.
    const Beh b2 = spust(f, u("stav.csv"));
    ASSERT_TRUE(b2.ukon.hotovo()) << b2.ukon.chyba.toStdString();
    EXPECT_EQ(radky(u("select count(*) from S123")), QStringList{u("6")});
}

TEST(BehyCeniku, AStockFileWithoutDataOrMapChangesNothing)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    EXPECT_EQ(cen::PrazdnySoubor(soubor(dir, "a.csv", "ean;stav\n")), u("Soubor neobsahuje žádné data !"));
    EXPECT_EQ(cen::PrazdnySoubor(soubor(dir, "b.csv", "")), u("Soubor neobsahuje žádné data !"));
    EXPECT_EQ(cen::PrazdnySoubor(soubor(dir, "c.csv", "ean;stav\n1;2\n")), QString());
    polozka("P1", "111", "");
    definice(2, "CSV", 1, 2, {"TextPol=text"}, 1);
    proved(u("insert into S123 (CISDOD, CISLO, EAN, STAV, CENA) values (7, 'P1', '111', 5, 3)"));
    const Beh b = spust(soubor(dir, "d.csv", "text\n111\n"));
    ASSERT_TRUE(b.ukon.hotovo());
    EXPECT_EQ(b.v.varovani, u("Nedostatečná definice údajů CSV"));
    EXPECT_EQ(b.v.zprava, u("Byl načten stav skladu (0) !"));
    EXPECT_EQ(radky(u("select cast(STAV as integer), cast(CENA as integer) from S123")), QStringList{u("0|3")});
    // "Nezprac.pol.": only the lines that found nothing, header included.
    EXPECT_EQ(radky(u("select RADEK from S128 order by RADEK")), (QStringList{u("1"), u("2")}));
}

TEST(BehyCeniku, AnXmlStockFile)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    polozka("P1", "111", "");
    polozka("P2", "222", "");
    polozka("P3", "", "K3");
    definice(2, "XML", 0, 0, {"Item=item==items", "EAN=ean", "JK=jk", "Stav=qty", "Cena=price"});
    const QString f = soubor(dir, "s.xml",
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><report><issuedate>2024-02-01</issuedate>"
                             "<issuetime>10-30</issuetime><items>"
                             "<item><ean>111</ean><qty>&gt;5</qty><price>1,234.50</price></item>"
                             "<item><ean>222</ean><qty>7</qty><price>12.5</price></item>"
                             "<item><jk>K3</jk><qty>1.5</qty></item>"
                             "<item><ean>999</ean><qty>1</qty></item></items></report>");
    const Beh b = spust(f, u("s.xml"));
    ASSERT_TRUE(b.ukon.hotovo()) << b.ukon.chyba.toStdString();
    EXPECT_EQ(b.v.zprava, u("Byl načten stav skladu (3) !"));
    EXPECT_EQ(radky(u("select CISLO, STAV, CENA, DATSTAV from S123 order by CISLO")),
              (QStringList{u("P1|5|0|01.02.2024 10:30:00"), u("P2|7|12.5|01.02.2024 10:30:00"), u("P3|1.5|0|01.02.2024 10:30:00")}));
    EXPECT_EQ(radky(u("select POCETCEL, POCETZPR from S127")), QStringList{u("4|3")});
    EXPECT_EQ(radky(u("select RADEK, EAN, CISLO, ZPUSOB from S128 order by RADEK")),
              (QStringList{u("1|111|P1|EAN"), u("2|222|P2|EAN"), u("3||P3|JK"), u("4|999||")}));
}

// The DOT rule of a definition whose short-code row carries a key: of one
// item offered twice, the newest production year stays, the older line is
// not counted; without the rule the later line wins.
TEST(BehyCeniku, TheNewestProductionYearOfATyreStays)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    polozka("T1", "", "T1");
    struct Pripad { const char* klic; const char* soubor; const char* stav; int zapsano; };
    const Pripad pripady[] = {
        {"D", "T1;5;Pneu DOT2023\nT1;7;Pneu DOT2022\n", "5", 1},
        {"D", "T1;7;Pneu DOT2022\nT1;5;Pneu DOT2023\n", "5", 2},
        {"D", "T1;7;Pneu DOT2023\nT1;5;Pneu DOT2023\n", "5", 2},
        {"", "T1;5;Pneu DOT2023\nT1;7;Pneu DOT2022\n", "7", 2},
    };
    for (const Pripad& c : pripady) {
        for (const char* t : {"S125", "S126", "S123", "S127", "S128"}) proved(u("delete from %1").arg(QLatin1String(t)));
        definice(2, "CSV", 0, 1, {qPrintable(u("JK=1=%1").arg(QLatin1String(c.klic))), "Stav=2", "TextPol=3"});
        const Beh b = spust(soubor(dir, "t.csv", c.soubor));
        ASSERT_TRUE(b.ukon.hotovo()) << b.ukon.chyba.toStdString();
        EXPECT_EQ(b.v.pocetPol, c.zapsano) << c.soubor;
        EXPECT_EQ(radky(u("select STAV from S123")), QStringList{u(c.stav)}) << c.soubor;
    }
}

// What the history and protocol settings keep of a run.
TEST(BehyCeniku, TheProtocolKeepsWhatTheDefinitionSays)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    polozka("P1", "111", "");
    struct Pripad { int protZapis, protZpus; const char* historie; QStringList radky; };
    const Pripad pripady[] = {
        {2, 2, "0", {}},
        {0, 0, "1", {}},
        {1, 1, "1", {u("1"), u("3")}},
        {0, 2, "1", {u("1"), u("2"), u("3")}},
    };
    for (const Pripad& c : pripady) {
        for (const char* t : {"S125", "S126", "S127", "S128"}) proved(u("delete from %1").arg(QLatin1String(t)));
        definice(2, "CSV", 1, 2, {"EAN=ean", "Stav=stav"});
        proved(u("update S125 set PROTZAPIS = %1, PROTZPUS = %2").arg(c.protZapis).arg(c.protZpus));
        const Beh b = spust(soubor(dir, "p.csv", "ean;stav\n111;1\n222;2\n"));
        ASSERT_TRUE(b.ukon.hotovo()) << b.ukon.chyba.toStdString();
        EXPECT_EQ(radky(u("select count(*) from S127")), QStringList{u(c.historie)}) << c.protZapis << c.protZpus;
        EXPECT_EQ(radky(u("select RADEK from S128 order by RADEK")), c.radky) << c.protZapis << c.protZpus;
    }
}

// A stock file in UTF-16 without its byte-order mark, as the definition's
// encoding setting 2 says.
TEST(BehyCeniku, AnXmlStockFileInUtf16)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    polozka("P1", "111", "");
    definice(2, "XML", 2, 0, {"Item=položka==položky", "EAN=ean", "Stav=stav"});
    const QString t = u("<?xml version=\"1.0\" encoding=\"UTF-16\"?><položky><položka><ean>111</ean><stav>3</stav></položka></položky>");
    QByteArray obsah(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    const Beh b = spust(soubor(dir, "s16.xml", obsah));
    ASSERT_TRUE(b.ukon.hotovo()) << b.ukon.chyba.toStdString();
    EXPECT_EQ(radky(u("select CISLO, STAV from S123")), QStringList{u("P1|3")});
}

// Damaged, hostile and missing files: the failure path, nothing of the run
// stays (the supplier's earlier level neither), the change-log row names the reader.
TEST(BehyCeniku, BadFilesLeaveNothing)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    polozka("P1", "111", "");
    struct Pripad { const char* jmeno; int typ; const char* prip; QByteArray obsah; const char* rutina; };
    const Pripad pripady[] = {
        {"damaged.xml", 2, "XML", "<items><item><ean>111</ean>", "TFormS35.NactiStavyXML1"},
        {"entity.xml", 2, "XML",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><items><item>&b;</item></items>",
         "TFormS35.NactiStavyXML1"},
        {"garbage.xml", 2, "XML", QByteArray("\x00\x01\xff\xfe garbage", 14), "TFormS35.NactiStavyXML1"},
        {"missing.csv", 2, "CSV", {}, "TFormS35.NactiStavyCSV1"},
        {"feed.xml", 11, "XML", "<items><item><ean>1</ean></item>", "TFormS35.NactiFeedXML1"},
        {"huge.csv", 2, "CSV", "", "TFormS35.NactiStavyCSV1"},
        {"huge.xml", 2, "XML", "", "TFormS35.NactiStavyXML1"},
    };
    for (const Pripad& c : pripady) {
        proved(u("delete from S125"));
        proved(u("delete from S126"));
        proved(u("delete from S123"));
        proved(u("delete from H005"));
        proved(u("insert into S123 (CISDOD, CISLO, EAN, STAV) values (7, 'P1', '111', 9)"));
        definice(c.typ, c.prip, 0, 1, {"Item=item==items", "EAN=ean", "JK=JK=KLIC1"});
        QString f = c.obsah.isNull() ? dir.filePath(QLatin1String(c.jmeno)) : soubor(dir, c.jmeno, c.obsah);
        if (QByteArray(c.jmeno).startsWith("huge")) {
            // 500 MB that take no disk: refused by their size before anything is read.
            QFile v(f);
            ASSERT_TRUE(v.open(QIODevice::ReadWrite));
            ASSERT_TRUE(v.resize(qint64(500) * 1024 * 1024));
        }
        const Beh b = spust(f, u("x"));
        EXPECT_FALSE(b.ukon.hotovo()) << c.jmeno;
        EXPECT_EQ(radky(u("select cast(STAV as integer) from S123")), QStringList{u("9")}) << c.jmeno;
        EXPECT_EQ(radky(u("select count(*) from S127")), QStringList{u("0")}) << c.jmeno;
        EXPECT_EQ(radky(u("select ZPRACSOUBOR from S125")), QStringList{u("stary.csv")}) << c.jmeno;
        EXPECT_EQ(radky(u("select ZMENA from H005")), QStringList{u(c.rutina)}) << c.jmeno;
    }
}

// A database error half-way through a stock file: the reset of the
// supplier's levels, the rows already written and the protocol all vanish.
TEST(BehyCeniku, ADatabaseErrorMidRunLeavesNothing)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    polozka("P1", "111", "");
    polozka("P2", "222", "");
    definice(2, "CSV", 0, 1, {"EAN=1", "Stav=2"});
    proved(u("insert into S123 (CISDOD, CISLO, EAN, STAV) values (7, 'P1', '111', 9)"));
    proved(u("create exception E_TEST 'odmitnuto'"));
    proved(u("create trigger S123_TEST for S123 before insert as begin if (new.CISLO = 'P2') then exception E_TEST; end"));
    const Beh b = spust(soubor(dir, "s.csv", "111;5\n222;6\n"), u("s.csv"));
    EXPECT_FALSE(b.ukon.hotovo());
    EXPECT_EQ(b.ukon.zprava, u("Při načítání stavu skladu došlo k chybě !"));
    EXPECT_EQ(radky(u("select CISLO, cast(STAV as integer) from S123")), QStringList{u("P1|9")});
    EXPECT_EQ(radky(u("select count(*) from S127")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from S128")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select ZPRACSOUBOR from S125")), QStringList{u("stary.csv")});
    EXPECT_EQ(radky(u("select TABULKA, KLICE, ZMENA, POPISZMENY from H005 where ZMENA = 'TFormS35.NactiStavyCSV1'")),
              QStringList{u("S121|1|TFormS35.NactiStavyCSV1|Při načítání stavu skladu došlo k chybě !")});
}

// A big file runs in one piece.
TEST(BehyCeniku, FiveThousandLines)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    for (int i = 0; i < 50; ++i) polozka(qPrintable(u("P%1").arg(i)), qPrintable(u("E%1").arg(i)), "");
    definice(2, "CSV", 0, 1, {"EAN=1", "Stav=2", "Cena=3"}, 1);
    QByteArray obsah;
    for (int i = 0; i < 5000; ++i) obsah += QStringLiteral("E%1;%2;12x\n").arg(i).arg(i).toUtf8();
    const Beh b = spust(soubor(dir, "big.csv", obsah));
    ASSERT_TRUE(b.ukon.hotovo()) << b.ukon.chyba.toStdString();
    EXPECT_EQ(b.v.pocetPol, 50);
    EXPECT_EQ(radky(u("select count(*), sum(STAV), sum(CENA) from S123")), QStringList{u("50|1225|0")});
    EXPECT_EQ(radky(u("select POCETCEL from S127")), QStringList{u("5000")});
    EXPECT_EQ(radky(u("select count(*) from S128")), QStringList{u("4950")});
}

// ---------------------------------------------------------------- price lists and offers

TEST(BehyCeniku, APriceListLineSetsSupplierAndItemPrices)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    polozka("P1", "8590000000017", "", "", "2");
    polozka("P2", "8590000000024", "", "", "1");
    proved(u("insert into S013 (CISLO, CISDOD, CENA1, CENA3) values ('P2', 7, 5, 1)"));
    definice(0, "TXT", 0, 1, {"EAN=1", "JK=2", "Stav=3", "Cena=4", "PCena=5"});
    // A supplier's file as written on Windows: windows-1250, the euro sign 0x80.
    const QString f = soubor(dir, "c.txt",
                             codepage::encode(u("8590000000017;;>20;1.234,50 €;1 990,00\n"
                               "8590000000024;;1;2,5;9.99\n"), "windows-1250"));
    for (int beh = 0; beh < 2; ++beh) {
        const Beh b = spust(f);
        ASSERT_TRUE(b.ukon.hotovo()) << b.ukon.chyba.toStdString();
        EXPECT_EQ(b.v.zprava, u("Byl načten ceník (2) !"));
    }
    EXPECT_EQ(radky(u("select CISLO, EAN, STAV, CENA from S123 order by CISLO")),
              (QStringList{u("P1|8590000000017|20|1234.5"), u("P2|8590000000024|1|2.5")}));
    EXPECT_EQ(radky(u("select CISLO, CENA1, CENA3 from S013 order by CISLO")),
              (QStringList{u("P1|0|1234.5"), u("P2|5|2.5")}));
    // 1990 at 21 % is 2407.90, rounded to whole units above the first step;
    // 9.99 at 12 % is 11.1888, to thousandths below the last step of 10 and above 1: hundredths.
    EXPECT_EQ(radky(u("select CISLO, PCENA, PCENAD, PRUMCENA1 from S010 order by CISLO")),
              (QStringList{u("P1|1990|2408|1234.5"), u("P2|9.99|11.19|2.5")}));
}

TEST(BehyCeniku, AnOfferSetsOnlyOfferedPrices)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    proved(u("insert into S010 (CISLO, NAZEV, CARKOD) values ('P1', 'a', '111')"));
    proved(u("insert into S010 (CISLO, NAZEV, CARKOD) values ('P2', 'b', '222')"));
    proved(u("insert into S010 (CISLO, NAZEV, CARKOD) values ('P3', 'c', '333')"));
    proved(u("insert into S123 (CISDOD, CISLO, EAN, CENA, CENANAB) values (7, 'P1', '111', 10, 8)"));
    proved(u("insert into S123 (CISDOD, CISLO, EAN, CENA, CENANAB) values (7, 'P3', '333', 30, 28)"));
    definice(1, "CSV", 1, 2, {"EAN=ean", "Cena=cena"});
    const Beh b = spust(soubor(dir, "n.csv", "ean;cena\n111;7.5\n222;19\n"));
    ASSERT_TRUE(b.ukon.hotovo()) << b.ukon.chyba.toStdString();
    EXPECT_EQ(b.v.zprava, u("Byla načtena cenová nabídka (2) !"));
    EXPECT_EQ(radky(u("select CISLO, STAV, CENA, CENANAB, DATSTAV from S123 order by CISLO")),
              (QStringList{u("P1|0|10|7.5|"), u("P2|0|0|19|05.03.2024 8:00:00"), u("P3|0|30|0|")}));
}

// ---------------------------------------------------------------- item feeds

TEST(BehyCeniku, AnItemFeedCreatesNumberedItemsAndRefreshesKnownOnes)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    proved(u("insert into S010 (CISLO, NAZEV, JK, PCENA1, POPIS) values ('X1', 'a', 'K9', 1, 'stará')"));
    proved(u("insert into S010 (CISLO, NAZEV, JK, PCENA1, POPIS) values ('X2', 'b', 'K9', 1, 'stará')"));
    definice(11, "XML", 0, 0,
             {"Item=item==items", "Cislo=#d==0001", "Nazev=name", "Popis=descr", "JK=code=KLIC1", "PCenaD=pricevat",
              "PCena=price", "PCena1=p1", "InfoA=ia", "Vyska=h=0,1", "Sirka=w=0,1", "Hloubka=d=0,1", "Druh=\"3\""});
    const QString f = soubor(dir, "feed.xml",
                             u("<shop><items>"
                               "<item><code>A1</code><name>Kolo|modré</name><descr>Nové</descr><pricevat>121.00</pricevat>"
                               "<h>10</h><w>20</w><d>30</d></item>"
                               "<item><code>K9</code><descr>jiná</descr><p1>55.5</p1><ia>info</ia><h>10</h><w>20</w><d>30</d></item>"
                               "<item><code>A2</code><name>Pumpa</name><price>100</price></item>"
                               "<item><code>A3</code><name>|Zvonek</name></item>"
                               "</items></shop>").toUtf8());
    const Beh b = spust(f, u("feed.xml"));
    ASSERT_TRUE(b.ukon.hotovo()) << b.ukon.chyba.toStdString();
    EXPECT_EQ(b.v.zprava, u("Byly načteny položky (4) !"));
    EXPECT_EQ(radky(u("select CISLO, NAZEV, JK, TYPD, DRUH, PCENA, PCENAD, OBJEM, CISDOD, KOEFMJ from S010"
                      " where CISLO starting with 'D' order by CISLO")),
              (QStringList{u("D0001|Kolo|A1|2|3|100|121|6|7|-1"), u("D0002|Pumpa|A2|2|3|100|121|0|7|-1"),
                           u("D0003||Zvonek|A3|2|3|0|0|0|7|-1")}));
    // The key held by two items: only the higher number's three fields change.
    EXPECT_EQ(radky(u("select CISLO, PCENA1, OBJEM, INFOA, POPIS from S010 where JK = 'K9' order by CISLO")),
              (QStringList{u("X1|1|0||stará"), u("X2|55.5|6|info|stará")}));
    EXPECT_EQ(radky(u("select POCETCEL, POCETZPR from S127")), QStringList{u("4|4")});
    EXPECT_EQ(radky(u("select count(*) from S128")), QStringList{u("4")});
}

// The VAT kind of a new item from the feed's rate, and the price it lacks
// computed at that kind's rate (for a rate the firm does not have, at the
// basic rate of a VAT payer); numbers from the file kept.
TEST(BehyCeniku, TheRateOfAFeedItemGivesItsKindAndMissingPrice)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    definice(11, "XML", 0, 0, {"Item=i==list", "Cislo=c=KLIC1", "SazbaDPH=r", "PCena=p", "PCenaD=pd", "Sk=\"40\""});
    const Beh b = spust(soubor(dir, "r.xml",
                               "<list><i><c>N1</c><r>12</r><p>100</p></i><i><c>N2</c><r>15</r><p>100</p></i>"
                               "<i><c>N3</c><r>21</r><pd>121.00</pd></i><i><c>N4</c><p>12x</p></i><i><r>21</r></i></list>"));
    ASSERT_TRUE(b.ukon.hotovo()) << b.ukon.chyba.toStdString();
    // The fifth item has no number and is not written.
    EXPECT_EQ(b.v.zprava, u("Byly načteny položky (4) !"));
    EXPECT_EQ(radky(u("select CISLO, TYPD, PCENA, PCENAD, SK, MJ from S010 order by CISLO")),
              (QStringList{u("N1|1|100|112|40|ks"), u("N2|0|100|121|40|ks"), u("N3|2|100|121|40|ks"), u("N4|2|0|0|40|ks")}));
}

// The key column named in the map goes into the statement only when the item
// master has it: anything else fails the run rather than reaching the SQL.
TEST(BehyCeniku, TheKeyColumnMustBeAColumnOfTheItems)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    definice(11, "XML", 0, 0, {"Item=item==items", "Cislo=cislo", "JK\" = '' or 1=1 --=code=KLIC1"});
    const Beh b = spust(soubor(dir, "f.xml", "<items><item><cislo>N1</cislo><code>1</code></item></items>"));
    EXPECT_FALSE(b.ukon.hotovo());
    EXPECT_EQ(b.ukon.zprava, u("Při načítání položek z ceníku došlo k chybě !"));
    EXPECT_EQ(radky(u("select count(*) from S010")), QStringList{u("0")});
}

// ---------------------------------------------------------------- fetching over HTTP

// A one-thread HTTP server on 127.0.0.1 answering each request with the next
// canned answer, remembering the request lines.
class Server {
public:
    explicit Server(std::vector<QByteArray> odpovedi) : odpovedi_(std::move(odpovedi))
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t l = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &l);
        port_ = ntohs(a.sin_port);
        ::listen(fd_, 4);
        vlakno_ = std::thread([this] {
            for (const QByteArray& o : odpovedi_) {
                const int c = ::accept(fd_, nullptr, nullptr);
                if (c < 0) return;
                QByteArray pozadavek;
                char buf[4096];
                while (!pozadavek.contains("\r\n\r\n")) {
                    const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                    if (n <= 0) break;
                    pozadavek.append(buf, n);
                }
                pozadavky_.push_back(pozadavek.left(pozadavek.indexOf("\r\n")));
                ::send(c, o.constData(), o.size(), MSG_NOSIGNAL);
                ::close(c);
            }
        });
    }
    ~Server()
    {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        vlakno_.join();
    }
    QString url(const char* cesta) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(QLatin1String(cesta)); }
    std::vector<QByteArray> pozadavky_;

private:
    std::vector<QByteArray> odpovedi_;
    int fd_ = -1;
    int port_ = 0;
    std::thread vlakno_;
};

QByteArray odpoved(const char* stav, const QByteArray& telo, int delka = -1)
{
    return QByteArray("HTTP/1.1 ") + stav + "\r\nContent-Length: " + QByteArray::number(delka < 0 ? telo.size() : delka) +
           "\r\nConnection: close\r\n\r\n" + telo;
}

cen::TDefiniceCeniku definiceHttp(int zdroj, const QString& url, const char* zprac = "")
{
    definice(2, "CSV", 0, 1, {}, 2, zdroj, url);
    proved(u("update S125 set ZPRACSOUBOR = '%1'").arg(QLatin1String(zprac)));
    db::Transaction tr(data());
    db::TransactionGuard g(tr);
    return *cen::NactiDefinici(tr, 1);
}

TEST(BehyCeniku, AFileDownloadedOverHttp)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    Server s({odpoved("200 OK", "ean;stav\n1;2\n"), odpoved("404 Not Found", "nic"), odpoved("200 OK", "ean;st", 500)});
    const cen::TDefiniceCeniku d = definiceHttp(4, s.url("/data/stav.csv"));
    const cen::TZiskanySoubor z = cen::ZiskejSoubor(d, dir.path(), {});
    ASSERT_TRUE(z.cist) << z.zprava.toStdString();
    EXPECT_EQ(z.nazev, u("stav.csv"));
    EXPECT_TRUE(z.docasny);
    EXPECT_TRUE(z.mistni.startsWith(dir.path()));
    QFile f(z.mistni);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ean;stav\n1;2\n"));
    // A status of failure and a cut download are failures, with nothing left behind.
    for (int i = 0; i < 2; ++i) {
        const cen::TZiskanySoubor chyba = cen::ZiskejSoubor(d, dir.path(), {});
        EXPECT_FALSE(chyba.cist);
        EXPECT_TRUE(chyba.zprava.startsWith(u("Při stahování souboru došlo k chybě !\r"))) << chyba.zprava.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    // Nobody listening.
    const cen::TDefiniceCeniku mrtvy = [&] {
        proved(u("delete from S126"));
        proved(u("delete from S125"));
        return definiceHttp(4, u("http://127.0.0.1:1/stav.csv"));
    }();
    const cen::TZiskanySoubor nikdo = cen::ZiskejSoubor(mrtvy, dir.path(), {});
    EXPECT_FALSE(nikdo.cist);
    EXPECT_FALSE(nikdo.zprava.isEmpty());
}

TEST(BehyCeniku, AnHttpServiceNamesItsFileInTheAddress)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    Server s({odpoved("200 OK", "a;b\n1;2\n"), odpoved("200 OK", "a;b\n1;2\n")});
    const cen::TDefiniceCeniku d = definiceHttp(3, s.url("/api?id=5") + u(";filename=stav.xml"), "STAV.XML");
    QStringList otazky;
    cen::TOdpovediBehu o;
    o.otazka = [&](const QString& t) { otazky << t; return otazky.size() == 2; };
    // Asked, "No": nothing read. Asked again, "Yes": read, named.
    EXPECT_FALSE(cen::ZiskejSoubor(d, dir.path(), o).cist);
    const cen::TZiskanySoubor z = cen::ZiskejSoubor(d, dir.path(), o);
    EXPECT_TRUE(z.cist);
    EXPECT_EQ(z.nazev, u("stav.xml"));
    EXPECT_EQ(otazky.value(0), u("Soubor stav.xml již byl zpracován !\rPřejete si přesto soubor zpracovat ?"));
    // The address went out without the file name.
    ASSERT_EQ(s.pozadavky_.size(), 2u);
    EXPECT_EQ(s.pozadavky_[0], QByteArray("GET /api?id=5 HTTP/1.1"));
}

} // namespace behy_test

// ---------------------------------------------------------------- fetching over FTPS

namespace behy_ftps {

using namespace behy_test;

class BehyFtps : public netservers::SAutoritou<> {
protected:
    QStringList tls() const { return {"--cert", certs->cert(), "--key", certs->key()}; }
};

// The partner's folder listed through TLS with the password, the files of the
// mask offered newest first, the one already processed asked about, the
// chosen one downloaded under a name of our own and recorded under its own;
// then a run that the database refuses leaves the supplier's data as it was.
TEST_F(BehyFtps, AFileChosenFromThePartnersFolder)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    netservers::Server ftp(QStringLiteral("ftp"), tls() + QStringList{"--user", "jan", "--password", "Tajne-42"});
    QDir().mkpath(ftp.file(u("sklad")));
    for (const char* n : {"stav_1.csv", "stav_2.csv", "jine.txt"}) {
        QFile f(ftp.file(u("sklad/%1").arg(QLatin1String(n))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ean;stav\n111;4\n");
        f.close();
        QThread::msleep(1100);   // the listing's times tell the files apart
    }
    polozka("P1", "111", "");
    definice(2, "CSV", 1, 2, {"EAN=ean", "Stav=stav"}, 2, 1);
    proved(u("update S125 set NAZEVS = 'stav*', FTP_HOST = '127.0.0.1:%1', FTP_DDIR = 'sklad', FTP_USER = 'jan',"
             " FTP_PASS = '%2', ZPRACSOUBOR = 'stav_1.csv'").arg(ftp.port()).arg(secrets::seal(u("Tajne-42"))));
    std::optional<cen::TDefiniceCeniku> d;
    {
        db::Transaction tr(data());
        db::TransactionGuard g(tr);
        d = cen::NactiDefinici(tr, 1);
    }
    QStringList nabidnuto, otazky;
    cen::TOdpovediBehu o;
    o.vyberZeSeznamu = [&](const QStringList& jmena) { nabidnuto = jmena; return jmena.last(); };
    o.otazka = [&](const QString& t) { otazky << t; return false; };
    // The last processed file, refused when asked.
    EXPECT_FALSE(cen::ZiskejSoubor(*d, dir.path(), o).cist);
    EXPECT_EQ(nabidnuto, (QStringList{u("stav_2.csv"), u("stav_1.csv")}));
    EXPECT_EQ(otazky, QStringList{u("Soubor stav_1.csv již byl zpracován !\rPřejete si přesto soubor zpracovat ?")});
    o.vyberZeSeznamu = [](const QStringList& jmena) { return jmena.first(); };
    const cen::TZiskanySoubor s = cen::ZiskejSoubor(*d, dir.path(), o);
    ASSERT_TRUE(s.cist) << s.zprava.toStdString();
    EXPECT_EQ(s.nazev, u("stav_2.csv"));
    EXPECT_NE(QFileInfo(s.mistni).fileName(), u("stav_2.csv"));
    EXPECT_TRUE(s.datum.isValid());

    // The database refuses the supplier row half-way: nothing of the run stays.
    proved(u("insert into S123 (CISDOD, CISLO, EAN, STAV) values (7, 'P0', '', 9)"));
    proved(u("create exception E_TEST 'odmitnuto'"));
    proved(u("create trigger S123_TEST for S123 before insert as begin if (new.CISLO = 'P1') then exception E_TEST; end"));
    const Beh b = spust(s.mistni, s.nazev);
    EXPECT_FALSE(b.ukon.hotovo());
    EXPECT_EQ(radky(u("select CISLO, cast(STAV as integer) from S123")), QStringList{u("P0|9")});
    EXPECT_EQ(radky(u("select count(*) from S127")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select ZPRACSOUBOR from S125")), QStringList{u("stav_1.csv")});
    proved(u("drop trigger S123_TEST"));
    const Beh ok = spust(s.mistni, s.nazev);
    ASSERT_TRUE(ok.ukon.hotovo()) << ok.ukon.chyba.toStdString();
    EXPECT_EQ(radky(u("select ZPRACSOUBOR from S125")), QStringList{u("stav_2.csv")});
    EXPECT_EQ(radky(u("select ZPRACSOUBOR, ZDROJ from S127")), QStringList{u("stav_2.csv|1")});
}

} // namespace behy_ftps
