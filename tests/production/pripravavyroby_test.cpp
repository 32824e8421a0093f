// The production preparation's imports over the firm database of a fresh
// installation: products into jobs, items and bills (V801), changes into bill
// lines, production dates and documents (V802), each run logged in V803; and
// the CSV imports of items and bills.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/db/query.h"
#include "platform/programtime.h"
#include "production/pripravavyroby.h"
#include "shared/context/datamodule1.h"
#include "shared/firmatest.h"
#include "support/fixtures.h"

namespace {

QString u8s(const char* t) { return QString::fromUtf8(t); }

struct PripravaVyrobyTest : firmatest::FirmaTest {
    pripravavyroby::NastaveniImportu n;
    void SetUp() override
    {
        FirmaTest::SetUp();
        n.cu = 3;
        n.partner = u8s("Stavby Vysočina");
        n.kurzEUR = Currency::fromInt(25);
        for (const char* c : {"0901 3 2", "PODL1", "KRYT1", "BH1", "BZ1", "IP1", "IS1", "DEK1"})
            proved(QStringLiteral("insert into S010 (CISLO, NAZEV, MJ) values ('%1', '%1', 'ks')").arg(QLatin1String(c)));
    }
    void produkt(const char* zakazka, const char* vyr, const char* cena, const char* krytina = "KRYT1")
    {
        proved(QStringLiteral("insert into V801 (ZAKAZKA, VYRCISLO, TYP, RAM, ZEKO, ZMENA, CENA, TERMIN, KONSTRVYSKA,"
                              " KONSTRDELKA, PAKETVYSKA, IZSTEN, BARVAPANELU, DEKOR, PODLAHA, KRYTINA, BARVAKHORNI,"
                              " BARVAKZBYTEK, IZPODLAHY, IZSTROPU) values (:Z, :V, 'KB', 3, 'Z-17', '2024-03-01 08:00:00',"
                              " :C, '20.3.2024', 250, 600, 1, 'MW100', 'bílá', 'DEK1', 'PODL1', :K, 'BH1', 'BZ1', 'IP1', 'IS1')"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("Z")).setString(QLatin1String(zakazka));
                   q.ParamByName(QStringLiteral("V")).setString(QLatin1String(vyr));
                   q.ParamByName(QStringLiteral("C")).setString(QLatin1String(cena));
                   q.ParamByName(QStringLiteral("K")).setString(QLatin1String(krytina));
               });
    }
    void zmena(const char* zakazka, const char* vyr, const char* druh, const QString& atribut, const QString& hodnota)
    {
        proved(QStringLiteral("insert into V802 (ZAKAZKA, VYRCISLO, TABULKA, ATRIBUT, NOVAHODNOTA, DATUMZMENY)"
                              " values (:Z, :V, :T, :A, :H, '2024-03-05 10:00:00')"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("Z")).setString(QLatin1String(zakazka));
                   q.ParamByName(QStringLiteral("V")).setString(QLatin1String(vyr));
                   q.ParamByName(QStringLiteral("T")).setString(QLatin1String(druh));
                   q.ParamByName(QStringLiteral("A")).setString(atribut);
                   q.ParamByName(QStringLiteral("H")).setString(hodnota);
               });
    }
    TVysledekUkonu v801(pripravavyroby::BehImportu& beh)
    {
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu provadec(rok);
        return pripravavyroby::ZpracujV801(provadec, n, beh);
    }
    TVysledekUkonu v802(pripravavyroby::BehImportu& beh)
    {
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu provadec(rok);
        return pripravavyroby::ZpracujV802(provadec, n, beh);
    }
    QStringList r(const char* sql) { return testsupport::radky(dm.pFIBDBData, QString::fromUtf8(sql)); }
};

} // namespace

TEST(PripravaVyroby, TheProductsNumberFollowsItsJob)
{
    for (const auto& [zak, vyr, cislo] : {std::tuple{"100001", "7", "K 00007"}, {"100000", "7", "P7"}, {"5", "42", "P42"},
                                          {"200000", "123456", "K 123456"}, {"x", "y", "P0"}})
        EXPECT_EQ(pripravavyroby::CisloVyrobku(QLatin1String(zak), QLatin1String(vyr)), QLatin1String(cislo)) << zak;
    EXPECT_EQ(pripravavyroby::KodRamu(1, 3, 250), QStringLiteral("0901 3 2"));
    EXPECT_EQ(pripravavyroby::KodRamu(0, 12, 1000), QStringLiteral("09021210"));
}

// Job 100001 makes "K 00007" with its new job for the installation's customer and its bill of
// the components the stock has; 100.00 is sold at 121.00 with 21 % and kept at 2 500,00 at the
// euro's 25; a missing roofing is logged as an error. A second run reports the item made and
// leaves the row waiting; job 100000 makes "P7". A price that is no number refuses the run naming
// its row: nothing is written, not even the log.
TEST_F(PripravaVyrobyTest, AProductBecomesAJobAnItemAndItsBill)
{
    produkt("100001", "7", "100.00", "KRYT9");
    pripravavyroby::BehImportu beh;
    ASSERT_TRUE(v801(beh).hotovo());
    EXPECT_EQ(beh.zakazek, 1);
    EXPECT_EQ(beh.polozek, 1);
    EXPECT_EQ(r("select ZAKAZKA, KNIHA, NAZEV, NAZEVZAK from V021"), QStringList{u8s("100001|1|Stavby Vysočina|KB3 - ZEKO Z-17")});
    EXPECT_EQ(r("select CISLO, NAZEV, POPIS, PCENA, PCENAD, CENA, INFO1, INFO3 from S010 where CISLO = 'K 00007'"),
              QStringList{u8s("K 00007|KB3|ZEKO Z-17|100|121|2500|100001|20.3.2024")});
    EXPECT_EQ(r("select POLNIZ from V023 where POLVYS = 'K 00007' order by POLNIZ"),
              (QStringList{"0901 3 2", "BH1", "BZ1", "DEK1", "IP1", "IS1", "PODL1"}));
    EXPECT_EQ(r("select count(*) from V801 where DATZPRAC is not null"), QStringList{"1"});
    const QStringList log = r("select DRUH, POCETZAK, POCETPOL, PROTOKOL from V803");
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(u8s("1|1|1|****** Chybový protokol zpracování V801 ******\r\nK 00007    krytina    : KRYT9 nenalezen")))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(u8s("zapsána nová položka do kusovníku K 00007"))) << log[0].toStdString();

    // the same product again, and job 100000
    proved("update V801 set DATZPRAC = null");
    produkt("100000", "7", "50");
    ASSERT_TRUE(v801(beh).hotovo());
    EXPECT_EQ(beh.chyby, QStringList{u8s("položka K 00007 již je v kusovníku zařazena")});
    EXPECT_EQ(r("select ZAKAZKA, VYRCISLO from V801 where DATZPRAC is null"), QStringList{"100001|7"});
    EXPECT_EQ(r("select count(*) from S010 where CISLO = 'P7'"), QStringList{"1"});

    // a price that is no number: nothing of the run
    produkt("100002", "8", "12a");
    const int behu = r("select count(*) from V803")[0].toInt();
    const TVysledekUkonu v = v801(beh);
    EXPECT_FALSE(v.hotovo());
    EXPECT_TRUE(v.zprava.contains(u8s("cena „12a“ není platná cena"))) << v.zprava.toStdString();
    EXPECT_EQ(r("select count(*) from V803")[0].toInt(), behu);
    EXPECT_EQ(r("select count(*) from V021 where ZAKAZKA = 100002"), QStringList{"0"});
    produkt("100003", "9", "-5");
    EXPECT_FALSE(v801(beh).hotovo());
}

// A production date 15.3.2024 is set on the order; an unreadable one is reported and its row
// marked with the reason; a bill line of an item the stock has is added, of one it lacks reported;
// a document under the document folder is stored and linked once, one outside it refused; every
// row read is marked. Letters in a quantity refuse the run naming its row.
TEST_F(PripravaVyrobyTest, TheChangesReachTheBillTheOrderAndTheDocuments)
{
    proved("insert into S010 (CISLO, NAZEV, MJ) values ('P7', 'P7', 'ks')");
    proved("insert into V046 (CISLOVP, NAZEV, MNOZSTVI) values ('P7', 'P7', 1)");
    QTemporaryDir koren, jinde;
    n.korenDokumentu = koren.path();
    QFile(koren.filePath("v.pdf")).open(QIODevice::WriteOnly);
    zmena("100000", "7", "2", "datum", "15.3.2024");
    zmena("100000", "7", "2", "datum", "32.13.2024");
    zmena("100000", "7", "1", "PODL1", "2.5");
    zmena("100000", "7", "3", "NENI", "1");
    zmena("100000", "7", "4", u8s("Výkres"), koren.filePath("v.pdf"));
    zmena("100000", "7", "4", u8s("Výkres znovu"), koren.filePath("v.pdf"));
    zmena("100000", "7", "4", u8s("Cizí"), jinde.filePath("x.pdf"));
    zmena("100000", "7", "4", u8s("Ven"), koren.filePath("../x.pdf"));
    pripravavyroby::BehImportu beh;
    ASSERT_TRUE(v802(beh).hotovo());
    EXPECT_EQ(r("select DATZARDOV from V046 where CISLOVP = 'P7'"), QStringList{"15.03.2024"});
    EXPECT_EQ(r("select POLNIZ, MNOZ, PORADI from V023 where POLVYS = 'P7'"), QStringList{"PODL1|2.5|1"});
    EXPECT_EQ(r("select count(*) from H017"), QStringList{"1"});
    EXPECT_EQ(r("select count(*) from S035 where CISLO = 'P7'"), QStringList{"1"});
    EXPECT_EQ(r("select count(*) from V802 where DATZPRAC is null"), QStringList{"0"});
    EXPECT_EQ(r("select ID from V802 where CHYBA is not null order by ID"), (QStringList{"2", "4", "7", "8"}));
    EXPECT_EQ(beh.zakazek, 1);
    EXPECT_EQ(beh.polozek, 1);
    EXPECT_EQ(beh.zmen, 8);

    zmena("100000", "7", "1", "PODL1", "dva");
    const TVysledekUkonu v = v802(beh);
    EXPECT_FALSE(v.hotovo());
    EXPECT_TRUE(v.zprava.contains(u8s("Řádek 9 tabulky V802: množství „dva“ není číslo"))) << v.zprava.toStdString();
    EXPECT_EQ(r("select count(*) from V802 where DATZPRAC is null"), QStringList{"1"});
    EXPECT_EQ(r("select count(*) from V803"), QStringList{"1"});
}

// Items of a CSV file: its header alone holds none and the file stays; two items are made; a
// number that exists refuses the file naming its line, nothing stored.
TEST_F(PripravaVyrobyTest, ItemsComeFromACsvFileWholeOrNotAtAll)
{
    QTemporaryDir d;
    auto soubor = [&](const char* jmeno, const char* obsah) {
        QFile f(d.filePath(QLatin1String(jmeno)));
        f.open(QIODevice::WriteOnly);
        f.write(obsah);
        return f.fileName();
    };
    const QString prazdny = soubor("prazdny.csv", "cislo;nazev;popis\r\n");
    QStringList nove;
    db::Transaction rok(dm.pFIBDBData);
    TProvadecUkonu provadec(rok);
    TVysledekUkonu v = pripravavyroby::NactiPolozkyCSV(provadec, {prazdny}, nove);
    EXPECT_EQ(v.zprava, u8s("Načtený CSV soubor neobsahoval žádnou položku !"));
    EXPECT_TRUE(QFile::exists(prazdny));
    const QString dobry = soubor("dobry.csv", "cislo;nazev;popis\r\nA1;Deska;[Dub] 20 mm\r\nA2;Lišta;\r\n");
    v = pripravavyroby::NactiPolozkyCSV(provadec, {dobry}, nove);
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString();
    EXPECT_EQ(nove, (QStringList{"A1", "A2"}));
    EXPECT_EQ(r("select CISLO, NAZEV, POPIS, DRUH, TYP1 from S010 where CISLO starting 'A' order by CISLO"),
              (QStringList{u8s("A1|Deska|Dub 20 mm|2|2"), u8s("A2|Lišta||2|2")}));
    EXPECT_TRUE(QFile::exists(dobry));
    v = pripravavyroby::NactiPolozkyCSV(provadec, {soubor("znovu.csv", "h\r\nA3;X;\r\nA1;Y;\r\n")}, nove);
    EXPECT_TRUE(v.zprava.contains(u8s("Řádek 3 souboru znovu.csv: položka A1 již existuje"))) << v.zprava.toStdString();
    EXPECT_EQ(r("select count(*) from S010 where CISLO = 'A3'"), QStringList{"0"});
}

// A CSV of two parents: No for the first (it keeps its line), the second imported with a
// component the stock lacks listed; a quantity that is no number refuses the file naming its line.
TEST_F(PripravaVyrobyTest, BillsComeFromACsvFileParentByParent)
{
    proved("insert into S010 (CISLO, NAZEV, MJ) values ('R1', 'R1', 'ks')");
    proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ) values ('R1', '1', 'PODL1', 9)");
    QTemporaryDir d;
    const QString soubor = d.filePath("kus.csv");
    {
        QFile f(soubor);
        f.open(QIODevice::WriteOnly);
        f.write("R1;Rodic;Popis;PODL1;1\r\nR1;Rodic;Popis;BH1;2\r\nR2;Nova;Popis 2;BH1;1.5\r\nR2;Nova;Popis 2;NEZNAMA;3\r\n");
    }
    struct Ne : TDotazyUkonu {
        QStringList otazky;
        bool Otazka(const QString& t, bool) override { otazky << t; return false; }
        void Oznameni(const QString&) override {}
    } ne;
    int radku = 0;
    QString posledni;
    QStringList chybne;
    db::Transaction rok(dm.pFIBDBData);
    TProvadecUkonu provadec(rok);
    ASSERT_TRUE(pripravavyroby::NactiKusovnikCSV(provadec, soubor, ne, radku, posledni, chybne).hotovo());
    // the lines are dated by the program's day
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 0:00:00");
    EXPECT_EQ(ne.otazky, QStringList{u8s("Položka R1 již má položky v rozpisu kusovníku (1)\rOpravdu chete přepsat položky kusovníku ?")});
    EXPECT_EQ(radku, 2);
    EXPECT_EQ(posledni, "R2");
    EXPECT_EQ(chybne, QStringList{"R2 - NEZNAMA"});
    EXPECT_EQ(r("select POLVYS, POLNIZ, MNOZ, SKUP, DATZAR from V023 order by POLVYS, POLNIZ"),
              (QStringList{"R1|PODL1|9||", "R2|BH1|1.5|B|" + dnes, "R2|NEZNAMA|3|B|" + dnes}));
    EXPECT_EQ(r("select NAZEV, POPIS, TYPC from S010 where CISLO = 'R2'"), QStringList{"Nova|Popis 2|1"});
    {
        QFile f(soubor);
        f.open(QIODevice::WriteOnly);
        f.write("R3;Dalsi;P;BH1;1\r\nR3;Dalsi;P;BZ1;x2\r\n");
    }
    const TVysledekUkonu v = pripravavyroby::NactiKusovnikCSV(provadec, soubor, ne, radku, posledni, chybne);
    EXPECT_TRUE(v.zprava.contains(u8s("Řádek 2 souboru kus.csv: množství „x2“ není číslo"))) << v.zprava.toStdString();
    EXPECT_EQ(r("select count(*) from S010 where CISLO = 'R3'"), QStringList{"0"});
}
