// EDI order messages of a partner's supplier data definition, read from its
// folder and written as one piece of work: the order addressed by the
// partner's GLNs, its lines found by GTIN or number, the price with VAT made
// from the net price, the processing stamp, the file moved only once
// committed; a foreign buyer, a duplicate, a document that is no order leave
// their file; bad input refuses the run naming the file; a run whose move a
// kill cut short is finished by the next one without a second import.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>
#include "platform/ui.h"
#include "stock/objednavky/importobjednavek_edi.h"
#include "zapis_fixture.h"

namespace edi_test {

using namespace stock::objednavky;
using testsupport::kc;

QString u(const char* t) { return QString::fromUtf8(t); }

const char* const kBuyer = "8594000000013";
const char* const kDelivery = "8594000000020";
const char* const kInvoice = "8594000000037";
const char* const kForeign = "8594000000099";

// A message of one document: its type, number, buyer GLN, an optional
// delivery party and the lines given as ready XML.
QByteArray zprava(const QString& typ, const QString& cislo, const QString& by, const QString& dp, const QString& radky,
                  const QString& datum = QStringLiteral("2026-12-10"))
{
    QString x = u("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DOCUMENT><DOC_HEADER>");
    if (!typ.isEmpty()) x += u("<DOC_TYPE>") + typ + u("</DOC_TYPE>");
    x += u("<DOC_NUMBER>") + cislo + u("</DOC_NUMBER><DOC_DATE_OF_ISSUE>") + datum
         + u("</DOC_DATE_OF_ISSUE><DELIVERY_DATE>2026-12-20</DELIVERY_DATE><CURRENCY_CODE>CZK</CURRENCY_CODE>"
             "<PARTY><PARTY_QUALIFIER>BY</PARTY_QUALIFIER><PARTY_EAN>")
         + by
         + u("</PARTY_EAN><PARTY_NAME>Řetězec Jih a.s.</PARTY_NAME><STREET>Dlouhá 1</STREET><PLACE>Brno</PLACE>"
             "<POSTCODE>602 00</POSTCODE><COMPANY_ID>12345678</COMPANY_ID></PARTY>");
    if (!dp.isEmpty())
        x += u("<PARTY><PARTY_QUALIFIER>DP</PARTY_QUALIFIER><PARTY_EAN>") + dp
             + u("</PARTY_EAN><PARTY_NAME>Prodejna Jih 7</PARTY_NAME><PLACE>Jihlava</PLACE></PARTY>");
    x += u("<TEXT><TEXT_NUMBER>1</TEXT_NUMBER><TEXT_1>Volat</TEXT_1><TEXT_2>dvř</TEXT_2></TEXT></DOC_HEADER><LINE_ITEMS>") + radky
         + u("</LINE_ITEMS></DOCUMENT>");
    return x.toUtf8();
}

QString polEdi(const char* cislo, const char* gtin, const char* idDod, const char* mnoz, const char* cena)
{
    return u("<ITEM><ITEM_NUMBER>%1</ITEM_NUMBER><ARTICLE_GTIN>%2</ARTICLE_GTIN><ARTICLE_ID_SUPPLIER>%3</ARTICLE_ID_SUPPLIER>"
             "<QUANTITY>%4</QUANTITY><UNIT>KS</UNIT><ARTICLE_NAME>Zboží %1</ARTICLE_NAME><NET_PRICE>%5</NET_PRICE></ITEM>")
        .arg(QLatin1String(cislo), QLatin1String(gtin), QLatin1String(idDod), QLatin1String(mnoz), QLatin1String(cena));
}

class EdiTest : public zapis_test::ZapisObjednavkyTest {
protected:
    void SetUp() override
    {
        ZapisObjednavkyTest::SetUp();
        proved("update S010 set CARKOD = '8590000000015' where CISLO = 'A1'");
        proved(u("insert into H031 (NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO, EANODBERATEL, EANMISTO_DOD, EANFAKTURACE) "
                 "values ('Jih', 'Řetězec Jih a.s.', 'Dlouhá 1', 'Brno', '60200', '12345678', '%1', '%2', '%3')")
                   .arg(QLatin1String(kBuyer), QLatin1String(kDelivery), QLatin1String(kInvoice)));
        proved("insert into S125 (CISDEF, NAZEVDO, TYP, ZDROJ, ZPUS, PRIP, SLOZKA) values (7, 'Jih', 10, 2, 1, 'xml', :S)",
               [&](db::Query& q) { q.ParamByName("S").setString(dir.path()); });
    }
    NastaveniImportu nastaveni()
    {
        NastaveniImportu n = NastaveniZdroje(ZdrojImportu::Edi, 1);
        n.dph1 = kc("12");
        n.dph2 = kc("21");
        n.uzel = 3;
        n.cu = 4;
        n.dnes = QDate(2026, 12, 15);
        return n;
    }
    QString soubor(const QString& jmeno, const QByteArray& obsah)
    {
        const QString cesta = dir.filePath(jmeno);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    }
    // A run as the window makes it: the definitions, the files read, the
    // piece of work; the files moved only when it was committed.
    struct Beh {
        bool hotovo = false;
        QString zprava;
        VysledekEDI v;
    };
    Beh beh(bool presunout = true)
    {
        Beh b;
        QList<DefiniceEDI> def;
        {
            db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
            db::TransactionGuard g(tr);
            def = NactiDefiniceEDI(tr);
        }
        const NastaveniImportu n = nastaveni();
        QList<SouborEDI> s;
        for (int i = 0; i < def.size(); ++i)
            for (const QString& c : SouboryEDI(def.at(i))) s << NactiSouborEDI(c, i, n, def.at(i));
        auto v = std::make_shared<VysledekEDI>();
        db::Transaction tr(dm.pFIBDBData);
        const TVysledekUkonu r = TProvadecUkonu(tr).Proved(UkonImportuEDI(def, s, n, v), QStringLiteral("S041"));
        b.hotovo = r.hotovo();
        b.zprava = r.zprava;
        b.v = *v;
        if (presunout) {
            EXPECT_TRUE(PresunDoZprac(v->dokoncit).isEmpty());
            if (b.hotovo) {
                EXPECT_TRUE(PresunDoZprac(v->presunout).isEmpty());
            }
        }
        return b;
    }
    QStringList cekajici() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
    QStringList zpracovane() const { return QDir(dir.filePath(u("zprac"))).entryList(QDir::Files, QDir::Name); }
    QTemporaryDir dir;
};

// The partner's order: head from the message under the partner's name, the
// lines numbered 1, 2 whatever the message numbers them, the first found by
// its GTIN, the second unknown; the net price 100.5 at 21 % gives 121.61;
// the texts joined; the stamp; the file in "zprac". The same message again
// (a new file of it) writes nothing and stays.
TEST_F(EdiTest, ThePartnersOrderIsWrittenStampedAndMoved)
{
    soubor(u("o1001.xml"),
           zprava(u("220"), u("J-77"), QLatin1String(kBuyer), QLatin1String(kDelivery),
                  polEdi("10", "8590000000015", "X", "3", "100.5") + polEdi("20", "", "NEZNAMA", "1.5", "10")));
    const Beh b = beh();
    ASSERT_TRUE(b.hotovo) << b.zprava.toStdString();
    EXPECT_EQ(b.v.pocet, 1);
    const QString c = hodnota("select EVIDCIS from S041 where CISLOOBJ = 'J-77'");
    EXPECT_EQ(radky("select RADEK, CISLO, NAZEV, MJ, MNOZOBJ, PCENA, PCENAD, SAZBADPH, TYPD, ZNAK, coalesce(SARZE, ''), SKLAD "
                    "from S042 where EVIDCIS = " + c + " order by RADEK"),
              (QStringList{u("1|A1|Šroub|ks|3|100.5|121.61|21|2|W||1"), u("2|NEZNAMA||KS|1.5|10|12.1|21|2|W|**|1")}));
    EXPECT_EQ(radky("select NAZEVDO, NAZEV1, ULICE, MISTO, PSC, ICO, DODNAZEV1, DATUM, cast(TERMIN as date), MENA, FORMAUHR, "
                    "KNIHA, UZEL, POZNAMKA from S041 where EVIDCIS = " + c),
              QStringList{u("Jih|Řetězec Jih a.s.|Dlouhá 1|Brno|60200|12345678|Prodejna Jih 7|10.12.2026|20.12.2026|CZK|F|1|3|"
                            "Volat\r\ndvř")});
    EXPECT_EQ(radky("select TEXT, CU from S072 where EVIDCIS = " + c), QStringList{u("zápis objednávky - načteno z EDI orders|4")});
    EXPECT_EQ(radky("select ZPRACSOUBOR, cast(ZPRACDATUM as date) from S125 where CISDEF = 7"), QStringList{u("o1001.xml|15.12.2026")});
    EXPECT_EQ(cekajici(), QStringList{});
    EXPECT_EQ(zpracovane(), QStringList{u("o1001.xml")});

    soubor(u("o1002.xml"), zprava(u("220"), u("J-77"), QLatin1String(kBuyer), QString(), polEdi("1", "", "A1", "1", "1")));
    const QStringList pred = nicZapsano();
    const Beh b2 = beh();
    EXPECT_FALSE(b2.hotovo);
    EXPECT_EQ(b2.zprava, u("Načtená EDI zpráva neobsahovala žádnou objednávku !"));
    EXPECT_EQ(nicZapsano(), pred);
    EXPECT_EQ(cekajici(), QStringList{u("o1002.xml")});
}

// Whether a document is written: its type exactly an order or a rush order
// (no part of the list), a number alone; the buyer's GLN the partner's, the
// delivery and invoice parties the partner's where given.
TEST_F(EdiTest, OnlyOrdersOfThePartnersGlnsAreWritten)
{
    struct Pripad {
        const char *typ, *by, *dp;
        bool zapsano;
    };
    const Pripad pripady[] = {
        {"220", kBuyer, kDelivery, true}, {"224", kBuyer, "", true},      {"", kBuyer, "", true},
        {"22", kBuyer, "", false},        {"220,224", kBuyer, "", false}, {"380", kBuyer, "", false},
        {"220", kForeign, "", false},     {"220", kBuyer, kForeign, false},
    };
    int i = 0;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.typ) + " " + p.by + " " + p.dp);
        const QString jmeno = u("o%1.xml").arg(++i);
        soubor(jmeno, zprava(QLatin1String(p.typ), u("D-%1").arg(i), QLatin1String(p.by), QLatin1String(p.dp),
                             polEdi("1", "", "A1", "2", "10")));
        const QStringList pred = nicZapsano();
        const Beh b = beh();
        EXPECT_EQ(b.hotovo, p.zapsano) << b.zprava.toStdString();
        EXPECT_EQ(hodnota(u("select count(*) from S041 where CISLOOBJ = 'D-%1'").arg(i)), p.zapsano ? "1" : "0");
        if (!p.zapsano) {
            EXPECT_EQ(nicZapsano(), pred);
        }
        EXPECT_EQ(cekajici().contains(jmeno), !p.zapsano);
        EXPECT_EQ(zpracovane().contains(jmeno), p.zapsano);
        QFile::remove(dir.filePath(jmeno));
    }
}

// Bad input: the run refused naming the file (and the order where it has
// one) before anything is written or moved.
TEST_F(EdiTest, BadInputIsRefusedNamingTheFile)
{
    const QString dobry = polEdi("1", "", "A1", "2", "10");
    struct Pripad {
        const char* soubor;
        QByteArray obsah;
        const char* vZprave;
    };
    const Pripad pripady[] = {
        {"o_nexml.xml", "tohle není XML", "o_nexml.xml"},
        {"o_gln.xml", zprava(u("220"), u("G-1"), u("859400000001"), QString(), dobry), "859400000001"},
        {"o_kontrola.xml", zprava(u("220"), u("G-2"), u("8594000000014"), QString(), dobry), "G-2"},
        {"o_mnozstvi.xml", zprava(u("220"), u("M-1"), QLatin1String(kBuyer), QString(), polEdi("1", "", "A1", "ab", "10")), "M-1"},
        {"o_cena.xml", zprava(u("220"), u("C-1"), QLatin1String(kBuyer), QString(), polEdi("1", "", "A1", "1", "x1")), "C-1"},
        {"o_datum.xml", zprava(u("220"), u("T-1"), QLatin1String(kBuyer), QString(), dobry, u("2026-02-30")), "T-1"},
    };
    const QList<DefiniceEDI> def = [&] {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        return NactiDefiniceEDI(tr);
    }();
    ASSERT_EQ(def.size(), 1);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.soubor);
        const QString cesta = soubor(QLatin1String(p.soubor), p.obsah);
        try {
            NactiSouborEDI(cesta, 0, nastaveni(), def.first());
            ADD_FAILURE() << "read";
        } catch (const ChybaImportu& e) {
            EXPECT_TRUE(e.zprava.contains(QLatin1String(p.soubor))) << e.zprava.toStdString();
            EXPECT_TRUE(e.zprava.contains(QLatin1String(p.vZprave))) << e.zprava.toStdString();
        }
        QFile::remove(cesta);
    }
    EXPECT_EQ(nicZapsano(), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(zpracovane(), QStringList{});
}

// A kill after the commit and before the move: the next run finds the file
// its stamp names, writes nothing of it and moves it; a rolled-back run
// (the series has no number) moves nothing.
TEST_F(EdiTest, AMoveCutShortIsFinishedWithoutASecondImport)
{
    soubor(u("o2001.xml"), zprava(u("220"), u("K-1"), QLatin1String(kBuyer), QString(), polEdi("1", "", "A1", "2", "10")));
    const Beh b = beh(false);
    ASSERT_TRUE(b.hotovo) << b.zprava.toStdString();
    EXPECT_EQ(b.v.presunout, QStringList{dir.filePath(u("o2001.xml"))});
    EXPECT_EQ(cekajici(), QStringList{u("o2001.xml")});
    const QStringList pred = nicZapsano();
    const Beh b2 = beh();
    EXPECT_FALSE(b2.hotovo);
    EXPECT_EQ(nicZapsano(), pred);
    EXPECT_EQ(cekajici(), QStringList{});
    EXPECT_EQ(zpracovane(), QStringList{u("o2001.xml")});

    proved(u("update H015 set MAXCISLO = coalesce(AKTCISLO, MINCISLO, 1) where TYPKNIHY = 'OP' and KOD = 1"));
    soubor(u("o2002.xml"), zprava(u("220"), u("K-2"), QLatin1String(kBuyer), QString(), polEdi("1", "", "A1", "2", "10")));
    ui::Responder odpovedi;
    const Beh b3 = beh();
    EXPECT_FALSE(b3.hotovo);
    EXPECT_EQ(nicZapsano(), pred);
    EXPECT_EQ(radky("select ZPRACSOUBOR from S125"), QStringList{u("o2001.xml")});
    EXPECT_EQ(cekajici(), QStringList{u("o2002.xml")});
}

// Two workstations read the partner's messages at once: while the first
// holds its run uncommitted the second meets it on the definition and writes
// nothing (it would otherwise find the order new, wait for the series and
// write it a second time once the first committed); the next run then finds
// the order and only moves the file.
TEST_F(EdiTest, TwoWorkstationsAtOnceWriteTheOrderOnce)
{
    soubor(u("o3001.xml"), zprava(u("220"), u("S-1"), QLatin1String(kBuyer), QString(), polEdi("1", "", "A1", "2", "10")));
    ui::Responder odpovedi;
    QList<DefiniceEDI> def;
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        def = NactiDefiniceEDI(tr);
    }
    ASSERT_EQ(def.size(), 1);
    const QList<SouborEDI> s{NactiSouborEDI(dir.filePath(u("o3001.xml")), 0, nastaveni(), def.first())};
    db::Database druha;
    druha.connect(dm.pFIBDBData.server(), dm.pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
    std::atomic<bool> prvniDrzi{false}, druhyZacal{false};
    QString chyba;
    std::thread prvni([&] {
        try {
            db::Transaction tr(druha);
            db::TransactionGuard g(tr);
            TTransakceKnihy t{tr};
            UkonImportuEDI(def, s, nastaveni(), std::make_shared<VysledekEDI>()).prace(t);
            prvniDrzi = true;
            while (!druhyZacal) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            g.commit();
        } catch (const std::exception& e) {
            chyba = QString::fromUtf8(e.what());
            prvniDrzi = true;
        }
    });
    while (!prvniDrzi) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    druhyZacal = true;
    const Beh b = beh();
    prvni.join();
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    EXPECT_FALSE(b.hotovo);
    EXPECT_EQ(hodnota("select count(*) from S041 where CISLOOBJ = 'S-1'"), "1");
    EXPECT_EQ(cekajici(), QStringList{u("o3001.xml")});

    EXPECT_FALSE(beh().hotovo);
    EXPECT_EQ(hodnota("select count(*) from S041"), "1");
    EXPECT_EQ(zpracovane(), QStringList{u("o3001.xml")});
    druha.disconnect();
}

} // namespace edi_test
