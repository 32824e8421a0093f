// Orders received read from an e-shop's order list, a partner's order file and
// a Shoptet export, written as one piece of work: the lines' marks, the fee,
// shipping and payment lines, the heads and their history, the numbers
// reserved once, a second run that adds nothing, and the documents refused
// whole with a message that names them.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/ui.h"
#include "stock/objednavky/importobjednavek.h"
#include "zapis_fixture.h"

namespace import_test {

using namespace stock::objednavky;
using testsupport::kc;

QString u(const char* t) { return QString::fromUtf8(t); }

QString fixture(const char* jmeno) { return QStringLiteral(KORVAN_SOURCE_DIR "/tests/stock/objednavky/import/") + QLatin1String(jmeno); }

class ImportObjednavekTest : public zapis_test::ZapisObjednavkyTest {
protected:
    NastaveniImportu nastaveni(ZdrojImportu z)
    {
        NastaveniImportu n = NastaveniZdroje(z, 1);
        n.dph1 = kc("12");
        n.dph2 = kc("21");
        n.dph3 = kc("10");
        n.uzel = 3;
        n.cu = 4;
        n.dnes = QDate(2026, 12, 15);
        return n;
    }
    // The write of the orders read; the count written.
    int zapis(const QList<ObjednavkaImportu>& o, const NastaveniImportu& n)
    {
        auto v = std::make_shared<VysledekImportu>();
        db::Transaction tr(dm.pFIBDBData);
        const TVysledekUkonu r = TProvadecUkonu(tr).Proved(UkonImportuObjednavek(o, n, v), QStringLiteral("S041"));
        EXPECT_TRUE(r.hotovo()) << r.zprava.toStdString();
        return v->pocet;
    }
    QString soubor(const QString& jmeno, const QByteArray& obsah)
    {
        const QString cesta = dir.path() + QLatin1Char('/') + jmeno;
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    }
    QTemporaryDir dir;
};

// The e-shop's list: every line marked "W", an unknown item "**" with the
// shop's text, the disposal fee on a line of its own of the item's quantity,
// shipping and card payment as lines of their own, the date without its time
// and no term; the customer added to the address book; the history; each
// order's number reserved once. A second run writes nothing.
TEST_F(ImportObjednavekTest, TheEshopsListGivesMarkedLinesFeesAndServiceLines)
{
    const NastaveniImportu n = nastaveni(ZdrojImportu::Eshop);
    QStringList stopa;
    const QList<ObjednavkaImportu> o = NactiXmlSoubor(fixture("eshop4.xml"), 4, n, &stopa);
    ASSERT_EQ(o.size(), 2);
    EXPECT_TRUE(stopa.contains(QStringLiteral("ID=W-1001")));
    EXPECT_EQ(zapis(o, n), 2);

    const QString prvni = hodnota("select EVIDCIS from S041 where CISLOOBJ = 'W-1001'");
    EXPECT_EQ(radky("select RADEK, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, PCENAD, PCENA, SAZBADPH, TYPD, ZNAK, coalesce(SARZE, '') "
                    "from S042 where EVIDCIS = " + prvni + " order by RADEK"),
              (QStringList{u("1|A1|Šroub||ks|10|12.1|10|21|2|W|"),
                           u("2|X-99||Pračka bílá|ks|2|9999|8263.64|21|2|W|**"),
                           u("3||poplatek|PHE 50|ks|2|50|41.32|21|2|W|"),
                           u("4|P1|FV|PPL balík|ks|1|99|81.82|21|2|W|"),
                           u("5|K1|FV|kartou|ks|1|30|24.79|21|2|W|")}));
    EXPECT_EQ(radky("select DATUM, coalesce(cast(TERMIN as varchar(30)), '-'), NAZEVDO, NAZEV1, FORMAUHR, ZPUSPLATBY, ZPUSDOPR, KNIHA, "
                    "UZEL, ZMENAPOL, PSC from S041 where EVIDCIS = " + prvni),
              QStringList{u("05.03.2024|-|Dvořák a syn s.r.o.|Dvořák a syn s.r.o.|P|kartou|PPL|1|3|A|60200")});
    // without a firm's name the short name is made of name, street and town; no payment given is cash on delivery
    EXPECT_EQ(radky("select NAZEVDO, FORMAUHR from S041 where CISLOOBJ = 'W-1002'"),
              QStringList{u("Petr Malý, Krátká 1, Olomouc|D")});
    // nothing of the first customer is carried into the second order
    EXPECT_EQ(radky("select coalesce(ICO, '') || '/' || coalesce(EMAIL, '') || '/' || coalesce(DODNAZEV1, '') || '/' || "
                    "coalesce(POZNAMKA, '') || '/' || coalesce(ZPUSPLATBY, '') from S041 where CISLOOBJ = 'W-1002'"),
                    QStringList{u("////")});
    EXPECT_EQ(radky("select TEXT, CU from S072 where EVIDCIS = " + prvni), QStringList{u("zápis objednávky - načteno z eshopu|4")});
    EXPECT_EQ(hodnota("select count(*) from H031 where NAZEV = 'Dvořák a syn s.r.o.' and VZTAH = 'E'"), "1");
    // one reservation per order written, the lines under the head's number
    EXPECT_EQ(hodnota("select count(*) from H016 where TYP = 'OP'"), "2");
    EXPECT_EQ(hodnota("select count(*) from S042 where EVIDCIS not in (select EVIDCIS from S041)"), "0");

    const QStringList pred = nicZapsano();
    EXPECT_EQ(zapis(NactiXmlSoubor(fixture("eshop4.xml"), 4, n), n), 0);
    EXPECT_EQ(nicZapsano(), pred);
    EXPECT_EQ(ZpravaImportu(ZdrojImportu::Eshop, 0), u("Byly načteny objednávky (0)"));
}

// The sales channel named in "WEB" puts the order's lines into its
// warehouse, none of them into warehouse 1; the shop's text names the item by
// its first word the item names know; a voucher is a voucher line.
TEST_F(ImportObjednavekTest, TheSalesChannelGivesTheWarehouseAndTheNamesListTheName)
{
    proved(u("insert into SC05 (NAZEV) values ('Pračka')"));
    NastaveniImportu n = nastaveni(ZdrojImportu::Eshop);
    n.kanaly = QStringList{u("Heureka"), u("Mall"), u("Alza")};
    const QByteArray xml = u("<orders><order ID=\"1\" WEB=\"objednávka z Mall.cz\">"
                             "<item IDITEM=\"1\" CATNUM=\"X-1\" NAZEV=\"Velká Pračka bílá\" AMOUNT=\"1\" UNITVATPRICE=\"121\" VAT=\"21\"/>"
                             "<item IDITEM=\"2\" CATNUM=\"X-2\" NAZEV=\"Dárkový voucher\" AMOUNT=\"1\" UNITVATPRICE=\"-100\" VAT=\"21\"/>"
                             "</order><order ID=\"2\" WEB=\"www.obchod.cz\"><item IDITEM=\"3\" CATNUM=\"A1\" AMOUNT=\"1\"/></order>"
                             "</orders>").toUtf8();
    EXPECT_EQ(zapis(NactiXmlSoubor(soubor(u("kanaly.xml"), xml), 4, n), n), 2);
    EXPECT_EQ(radky("select h.CISLOOBJ, r.RADEK, r.SKLAD, r.CISLO, coalesce(r.NAZEV, '') from S041 h join S042 r on r.EVIDCIS = h.EVIDCIS "
                    "order by h.CISLOOBJ, r.RADEK"),
              (QStringList{u("1|1|4|X-1|Pračka"), u("1|2|4|VOUCHER|"), u("2|1|1|A1|Šroub")}));
    EXPECT_TRUE(hodnota("select POZNAMKAI from S041 where CISLOOBJ = '1'").startsWith(u("objednávka z Mall.cz")));
}

// A run is whole or absent: when the series has a number for the first order
// only, the second order's refusal takes the first one back with it.
TEST_F(ImportObjednavekTest, ARunRefusedHalfWayLeavesNothing)
{
    proved(u("update H015 set MAXCISLO = coalesce(AKTCISLO, MINCISLO, 1) where TYPKNIHY = 'OP' and KOD = 1"));
    const NastaveniImportu n = nastaveni(ZdrojImportu::Eshop);
    ui::Responder odpovedi;
    auto v = std::make_shared<VysledekImportu>();
    db::Transaction tr(dm.pFIBDBData);
    const TVysledekUkonu r =
        TProvadecUkonu(tr).Proved(UkonImportuObjednavek(NactiXmlSoubor(fixture("eshop4.xml"), 4, n), n, v), QStringLiteral("S041"));
    EXPECT_FALSE(r.hotovo());
    EXPECT_EQ(nicZapsano(), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(hodnota("select count(*) from H031"), "0");
}

// A partner's file: values in child elements or attributes, dated by the
// file, into book 1 at the basic rate; no customer is added.
TEST_F(ImportObjednavekTest, APartnersFileReadsChildrenAndAttributes)
{
    const NastaveniImportu n = nastaveni(ZdrojImportu::Partner);
    EXPECT_EQ(zapis(NactiXmlSoubor(fixture("partner5.xml"), 5, n), n), 2);
    EXPECT_EQ(radky("select h.CISLOOBJ, h.DATUM, h.NAZEVDO, r.RADEK, r.CISLO, r.MNOZOBJ, r.PCENAD, r.PCENA, r.ZNAK "
                    "from S041 h join S042 r on r.EVIDCIS = h.EVIDCIS order by h.CISLOOBJ, r.RADEK"),
              (QStringList{u("P-501|05.03.2024|Alfa s.r.o.|1|A1|3|121|100|W"), u("P-501|05.03.2024|Alfa s.r.o.|2|B2|1|24.2|20|W"),
                           u("P-502|06.03.2024|Gama s.r.o.|1|A1|1|12.1|10|W")}));
    EXPECT_EQ(hodnota("select count(*) from H031"), "0");
}

// Shoptet: the rows of one code are one order, lines numbered in row order;
// the shipping row delivered as ordered and naming the head's way of
// delivery; an unknown item with the shop's text and the rate's class; the
// gross price as the shop gives it; the quoted remark over two lines.
TEST_F(ImportObjednavekTest, ShoptetRowsOfOneCodeAreOneOrder)
{
    const NastaveniImportu n = nastaveni(ZdrojImportu::Shoptet);
    const TabulkaCSV t = NactiCSVDoTabulky(fixture("shoptet.csv"));
    ASSERT_EQ(t.radky.size(), 3);
    EXPECT_EQ(t.hodnota(0, QStringLiteral("CenasDPH")), u("36,30"));
    EXPECT_EQ(t.sloupce.last(), u("N31"));
    EXPECT_EQ(zapis(NactiObjShoptet(t, n, fixture("shoptet.csv")), n), 1);
    EXPECT_EQ(radky("select RADEK, CISLO, coalesce(NAZEV, ''), POPIS, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD, SAZBADPH, TYPD "
                    "from S042 order by RADEK"),
              (QStringList{u("1|A1|Šroub||ks|3|0|10|12.1|21|2"), u("2|ZZ-7||Podložka nerez|bal|2|0|100|112|12|1"),
                           u("3|SHIPPING12||PPL - doručení na adresu|ks|1|1|81.82|99|21|2")}));
    EXPECT_EQ(radky("select CISLOOBJ, DATUM, NAZEVDO, NAZEV1, NAZEV2, ULICE, MENA, ZPUSODBERU, ZMENAPOL, KODOZ, POZNAMKA from S041"),
              QStringList{u("2024001|05.03.2024|Beta a.s.|Beta a.s.|Jan Novák|Dlouhá 5|CZK|PPL - doručení na ad|N|99|"
                            "Prosím\r\nvolat předem")});
    EXPECT_EQ(hodnota("select TEXT from S072"), u("Zápis nové objednávky (import shoptet)"));
    EXPECT_EQ(zapis(NactiObjShoptet(NactiCSVDoTabulky(fixture("shoptet.csv")), n, fixture("shoptet.csv")), n), 0);
    EXPECT_EQ(hodnota("select count(*) from S041"), "1");
}

// Bad input refuses the whole document before anything is written, and the
// message names the file or the order.
TEST_F(ImportObjednavekTest, BadInputIsRefusedNamingTheFileOrTheOrder)
{
    QByteArray xml4;
    {
        QFile f(fixture("eshop4.xml"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        xml4 = f.readAll();
    }
    QByteArray csv;
    {
        QFile f(fixture("shoptet.csv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        csv = f.readAll();
    }
    const QByteArray bezHlavicky = csv.mid(csv.indexOf('\n') + 1);
    struct Pripad {
        const char* soubor;
        QByteArray obsah;
        int druh;   // 4, 5 or 0 for Shoptet
        const char* vZprave;
    };
    const Pripad pripady[] = {
        {"objednavky.xml", "toto není XML", 4, "objednavky.xml"},
        {"mnozstvi.xml", QByteArray(xml4).replace("AMOUNT=\"4\"", "AMOUNT=\"ab\""), 4, "W-1002"},
        {"datum.xml", QByteArray(xml4).replace("2024-03-06", "2024-13-45"), 4, "W-1002"},
        {"partner.xml", "<orders><order><code>P-9</code><product><qty>ab</qty></product></order></orders>", 5, "P-9"},
        {"bezhlavicky.csv", bezHlavicky, 0, "bezhlavicky.csv"},
        {"export.xml", xml4, 0, "export.xml"},
        {"objednavky.csv", xml4, 0, "objednavky.csv"},
        {"mnozstvi.csv", QByteArray(csv).replace(";bal;2;", ";bal;ab;"), 0, "2024001"},
        {"datum.csv", QByteArray(csv).replace("2024001;2024-03-05", "2024001;05.13.2024"), 0, "2024001"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.soubor);
        const QString cesta = soubor(QLatin1String(p.soubor), p.obsah);
        QString zprava;
        try {
            if (p.druh == 0)
                NactiObjShoptet(NactiCSVDoTabulky(cesta), nastaveni(ZdrojImportu::Shoptet), cesta);
            else
                NactiXmlSoubor(cesta, p.druh, nastaveni(p.druh == 4 ? ZdrojImportu::Eshop : ZdrojImportu::Partner));
        } catch (const ChybaImportu& e) {
            zprava = e.zprava;
        }
        EXPECT_TRUE(zprava.contains(QLatin1String(p.vZprave))) << zprava.toStdString();
    }
    EXPECT_EQ(nicZapsano(), (QStringList{"0", "0", "0", "0"}));
}

} // namespace import_test
