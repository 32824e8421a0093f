// The month's social-insurance summary: the counted wage records of a real
// firm database, the premiums the law rounds up, the rates of the month
// reported on, and the PVPOJ files of a 2023 and a 2021 month byte for byte
// against stored files and valid under the layouts' schemas.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include "payroll/podani/pvpoj.h"
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "shared/records/parametry.h"
#include "shared/firmatest.h"

namespace {

Currency K(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

QString vzor(const QString& jmeno) { return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(jmeno); }

QByteArray obsah(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<chybí " + cesta.toUtf8() + ">");
    return f.readAll();
}

// xmllint's verdict on the file under the schema: empty when valid.
QString chybySchematu(const QString& soubor, const QString& schema)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, soubor});
    if (!p.waitForFinished(60000)) return QStringLiteral("xmllint did not finish");
    const QString vystup = QString::fromLocal8Bit(p.readAll());
    return p.exitCode() == 0 ? QString() : vystup;
}

// The premiums of the month from given sums.
TEST(SouhrnSocialnihoPojisteni, PremiumsOfTheMonthRoundUpAtTheRatesOfThatMonth)
{
    struct Pripad {
        int obdobi;
        const char* zps;
        const char* slevaSpAc;
        const char* sazba;
        const char* pojistne;
    };
    const Pripad pripady[] = {
        {201906, "40121", "0", "25", "10031"},          // 10 030.25
        {201907, "40121", "0", "24.8", "9951"},         // 9 950.008: any fraction makes the next crown
        {201906, "40000.02", "0", "25", "10001"},       // 10 000.005
        {201906, "40000.04", "0", "25", "10001"},       // 10 000.01
        {201906, "40000", "0", "25", "10000"},
        {202006, "50000", "9879", "24.8", "9951"},      // the waiver lowers the employer's base
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.obdobi);
        pvpoj::Soucty s;
        s.ZPS = K(p.zps);
        s.SlevaSpAc = K(p.slevaSpAc);
        s.PojSoc_A = K("2600");
        const pvpoj::Odvody o = pvpoj::SpocitejOdvody(s, p.obdobi, QStringLiteral("1"));
        EXPECT_EQ(o.sazbaFirmy, K(p.sazba));
        EXPECT_EQ(o.pojistneFirmy, K(p.pojistne));
        EXPECT_EQ(o.pojistneCelkem, K(p.pojistne) + K("2600"));
    }

    // the wage compensation counts only for TYP 2, its half rounded up
    pvpoj::Soucty s;
    s.NahrNemKc = K("1001");
    s.PojSoc_A = K("100");
    for (const auto& [typ, nahrady, polovina] : {std::tuple{"1", "0", "0"}, std::tuple{"2", "1001", "501"}}) {
        const pvpoj::Odvody o = pvpoj::SpocitejOdvody(s, 202601, QLatin1String(typ));
        EXPECT_EQ(o.nahrady, K(nahrady)) << typ;
        EXPECT_EQ(o.polovinaNahrad, K(polovina)) << typ;
        EXPECT_EQ(o.rozdil, o.pojistneCelkem - K(polovina)) << typ;
    }

    // from 2023 the rescue services pay the surcharge of the month reported on
    struct Zachranari { int obdobi; const char* priplatek; const char* bezni; const char* zachranari; };
    const Zachranari zachranari[] = {
        {202212, "0", "0", "0"}, {202301, "2", "9951", "2680"}, {202401, "3", "9951", "2780"},
        {202501, "4", "9951", "2880"}, {202601, "5", "9951", "2980"},
    };
    pvpoj::Soucty h;
    h.ZPS_B3N = K("40121");
    h.ZPS_B3A = K("10000");
    h.ZPS_SlevaSP = K("30000.1");
    for (const Zachranari& z : zachranari) {
        const pvpoj::Odvody o = pvpoj::SpocitejOdvody(h, z.obdobi, QStringLiteral("1"));
        EXPECT_EQ(pvpoj::PriplatekZachranaru(z.obdobi), K(z.priplatek)) << z.obdobi;
        EXPECT_EQ(o.pojistneBezni, K(z.bezni)) << z.obdobi;
        EXPECT_EQ(o.pojistneZachranari, K(z.zachranari)) << z.obdobi;
        EXPECT_EQ(o.pojistneSleva, K("1501")) << z.obdobi;   // 1 500.005
    }

    EXPECT_EQ(pvpoj::JmenoAPrijmeni(QString::fromUtf8("Jan Novák")), (std::pair{QStringLiteral("Jan"), QString::fromUtf8("Novák")}));
    EXPECT_EQ(pvpoj::JmenoAPrijmeni(QString::fromUtf8("Novák")), (std::pair{QString(), QString::fromUtf8("Novák")}));
}

struct SouhrnZDatabaze : firmatest::FirmaTest {
    SouhrnZDatabaze() { sSystemem = true; }
    db::Database& data() { return dm.pFIBDBData; }
    void pracovnik(int cislo, const char* prijmeni, const char* jmeno, const char* rc)
    {
        testsupport::vloz(data(), "M020", {{"CPRACOV", cislo}, {"PRIJMENI", QString::fromUtf8(prijmeni)},
                                           {"JMENO", QString::fromUtf8(jmeno)}, {"RODCIS", QString::fromLatin1(rc)}});
    }
    // A wage record: kind, base, employee's premium, pension saving, rescue services, discount, quarantine allowance.
    void mzda(int cislo, int obdobi, const char* druh, const char* zps, const char* pojSoc, int duchSpor = 0,
              const char* hzs = "N", const char* sleva = "N", const char* izol = "0", const char* prijmeni = "")
    {
        testsupport::vloz(data(), "M030", {{"CPRACOV", cislo}, {"OBDOBI", obdobi}, {"DRPRACPOM", QString::fromLatin1(druh)},
                                           {"ZPS", QString::fromLatin1(zps)}, {"POJSOC", QString::fromLatin1(pojSoc)},
                                           {"DUCHSPOR", duchSpor}, {"HZS", QString::fromLatin1(hzs)},
                                           {"SLEVASP", QString::fromLatin1(sleva)}, {"SLEVASPDUVOD", QStringLiteral("1")},
                                           {"UVAZEK", QStringLiteral("20")}, {"IZOL", QString::fromLatin1(izol)},
                                           {"PRIJMENI", QString::fromUtf8(prijmeni)}, {"JMENO", QStringLiteral("Jan")},
                                           {"SLEVASPAC", QStringLiteral("0")}, {"NAHRNEMKC", QStringLiteral("0")}});
    }
    void naplnMesic(int obdobi)
    {
        mzda(1, obdobi, "101", "30000", "1950", 0, "N", "N", "0", "Nováková");
        mzda(2, obdobi, "101", "10121", "657.87", 0, "A", "A", "0", "Dvořák & <syn>");
        mzda(3, obdobi, "708", "0", "0", 0, "N", "A", "0", "Bez základu");   // not counted
        mzda(4, obdobi, "191", "5000", "325", 0, "N", "A", "0", "Jednatel");  // never counted
        mzda(5, obdobi, "708", "4000", "260", 1, "N", "N", "1200", "Dohodář");   // counted: it has a base
    }
    pvpoj::Zamestnavatel firma() const
    {
        pvpoj::Zamestnavatel z;
        z.kodOSSZ = QStringLiteral("741");
        z.nazevOSSZ = QString::fromUtf8("Ostrava");
        z.vs = QStringLiteral("1234567890");
        z.ico = QStringLiteral("12345678");
        z.nazev = QString::fromUtf8("Stavební huť \"Žďár\" & syn <s.r.o.>");
        z.ulice = QString::fromUtf8("Nádražní");
        z.cisloDomu = QStringLiteral("12/3");
        z.obec = QString::fromUtf8("Žďár nad Sázavou");
        z.psc = QStringLiteral("59101");
        z.sazba = QStringLiteral("1");
        z.ucet = QStringLiteral("123456789/0800");
        z.poverenyPracovnik = QString::fromUtf8("Jana Malá");
        z.telefonU = QStringLiteral(" ");
        z.telefon1 = QStringLiteral("+420 777 123 456 ");
        z.email = QStringLiteral("mzdy@example.cz");
        z.datum = QDate(2026, 1, 15);
        z.produkt = QStringLiteral("Korvantis");
        z.verzeProduktu = QStringLiteral("2.1");
        return z;
    }
    std::optional<podani::XmlZapisovac> dokument(int obdobi)
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        const pvpoj::Soucty s = pvpoj::NactiSoucty(tr, obdobi);
        return pvpoj::Dokument(obdobi, s, pvpoj::SpocitejOdvody(s, obdobi, QStringLiteral("1")), pvpoj::NactiSlevy(tr, obdobi),
                               firma());
    }
};

// A '708' record without a base and every '191' record stay out of every sum.
TEST_F(SouhrnZDatabaze, TheCountedRecordsOfTheMonth)
{
    for (int c = 1; c <= 5; ++c) pracovnik(c, "P", "J", "8001010006");
    naplnMesic(202601);
    mzda(1, 202512, "101", "99999", "1");   // another month
    // a record without the rescue-services flag is an ordinary one
    testsupport::proved(data(), QStringLiteral("update M030 set HZS = null where CPRACOV = 5"));
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    const pvpoj::Soucty s = pvpoj::NactiSoucty(tr, 202601);
    EXPECT_EQ(s.ZPS, K("44121"));
    EXPECT_EQ(s.ZPS_A, K("40121"));
    EXPECT_EQ(s.ZPS_B, K("4000"));
    EXPECT_EQ(s.PojSoc_A, K("2607.87"));
    EXPECT_EQ(s.PojSoc_B, K("260"));
    EXPECT_EQ(s.ZPS_B3N, K("34000"));
    EXPECT_EQ(s.ZPS_B3A, K("10121"));
    EXPECT_EQ(s.ZPS_SlevaSP, K("10121"));
    EXPECT_EQ(s.ZPS_SlevaSPPocZam, 1);
    EXPECT_EQ(s.Izol, K("1200"));
    EXPECT_EQ(s.PIzol, 1);
    const auto slevy = pvpoj::NactiSlevy(tr, 202601);
    ASSERT_EQ(slevy.size(), 1u);
    EXPECT_EQ(slevy[0].prijmeni, QString::fromUtf8("Dvořák & <syn>"));
    // the per-employee report takes the same records, with the rates of the month
    MemTable radky(QStringLiteral("DatTisk"));
    pvpoj::NactiPracovniky(tr, 202601, false, {K("7.1"), K("21.5"), QStringLiteral("1")}, radky);
    QStringList r;
    for (radky.First(); !radky.Eof(); radky.Next())
        r << QStringLiteral("%1|%2|%3|%4|%5").arg(radky.FieldByName(QStringLiteral("CPRACOV")).AsInteger())
                 .arg(radky.FieldByName(QStringLiteral("ZPS_HZSA")).AsCurrency().toString(0))
                 .arg(radky.FieldByName(QStringLiteral("ZPS_SLEVA")).AsCurrency().toString(0))
                 .arg(radky.FieldByName(QStringLiteral("SZ2")).AsCurrency().toString(1))
                 .arg(radky.FieldByName(QStringLiteral("HZSSAZBA")).AsCurrency().toString(0));
    EXPECT_EQ(r, (QStringList{QStringLiteral("1|0|0|24.8|5"), QStringLiteral("2|10121|10121|24.8|5"), QStringLiteral("5|0|0|24.8|5")}));
    // a month without records: zeros
    const pvpoj::Soucty prazdny = pvpoj::NactiSoucty(tr, 202602);
    EXPECT_EQ(prazdny.ZPS, Currency());
    EXPECT_EQ(prazdny.PIzol, 0);
}

// The files of a 2023 and a 2021 month equal the stored ones and are valid
// under their layouts' schemas; the layout follows the month reported on.
TEST_F(SouhrnZDatabaze, TheFilesOfTheLayoutsEqualTheStoredOnesAndValidate)
{
    pracovnik(1, "Nováková", "Jana", "8556120001");
    pracovnik(2, "Dvořák", "Jan", "8001010006");
    pracovnik(5, "Dohodář", "Jan", "7001010007");
    for (int obdobi : {202301, 202101, 202103, 202007}) naplnMesic(obdobi);
    QTemporaryDir slozka;
    const struct { int obdobi; const char* soubor; const char* schema; } pripady[] = {
        {202301, "PVPOJ_202301.XML", "pvpoj2023.xsd"},
        {202103, "PVPOJ_202103.XML", "pvpoj2021.xsd"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.obdobi);
        const auto d = dokument(p.obdobi);
        ASSERT_TRUE(d.has_value());
        const QString cesta = slozka.filePath(QLatin1String(p.soubor));
        ASSERT_TRUE(d->zapis(cesta));
        if (qEnvironmentVariableIsSet("KORVAN_ZAPIS_VZORY")) QFile::copy(cesta, vzor(QLatin1String(p.soubor)));
        EXPECT_EQ(obsah(cesta), obsah(vzor(QLatin1String(p.soubor))));
        EXPECT_FALSE(obsah(cesta).startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(chybySchematu(cesta, vzor(QLatin1String(p.schema))), QString());
    }

    // the month, not today's payroll period, chooses the layout: January 2021
    // still takes the 2016 one, a waiver month the 2020 namespace with version 2016
    const struct { int obdobi; const char* jmennyProstor; const char* verze; bool odpustek; } vrstvy[] = {
        {202101, "PVPOJ2016", "2016.0", false}, {202007, "PVPOJ2020", "2016.0", true},
    };
    for (const auto& v : vrstvy) {
        const auto d = dokument(v.obdobi);
        ASSERT_TRUE(d.has_value());
        const QString text = codepage::decode(d->bajty(), codepage::CP1250);
        EXPECT_TRUE(text.contains(QLatin1String(v.jmennyProstor) + QLatin1Char('"'))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("verze=\"%1\"").arg(QLatin1String(v.verze)))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("<uplatneniSnizeniVymerovacihoZakladu>N<")), v.odpustek) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("<odecty>"))) << text.toStdString();
    }
    // a month after the newest known layout: no document
    EXPECT_FALSE(dokument(202701).has_value());
}

// The layout of 2013 for months up to 2014: the month without a leading
// zero, the employer's rate type, the premium on the whole base.
TEST_F(SouhrnZDatabaze, TheOlderLayoutOfAMonthOf2014)
{
    pracovnik(1, "P", "J", "8001010006");
    mzda(1, 201401, "101", "40000.02", "2600");
    const auto d = dokument(201401);
    ASSERT_TRUE(d.has_value());
    const QString text = codepage::decode(d->bajty(), codepage::CP1250);
    for (const char* radek : {"<pvpoj xmlns=\"http://schemas.cssz.cz/POJ/PVPOJ2013\">", "    <mesic>1</mesic>",
                              "    <sazba>1</sazba>", "    <uhrnPojistneho>10001</uhrnPojistneho>",
                              "    <pojistneCelkem>12601</pojistneCelkem>", "  <poznamka />"})
        EXPECT_TRUE(text.contains(QLatin1String(radek) + QStringLiteral("\r\n"))) << radek << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("verze=\"2013.0\" corrIDStorna=\"\" xsi:schemaLocation="))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("VENDOR")));
}

// Texts that would break the file are escaped wherever they stand; a long
// street is written whole; a file that cannot be written is reported, leaves
// nothing behind and the path remembered before stays.
TEST_F(SouhrnZDatabaze, BadInputIsEscapedOrRefusedWithoutAHalfFile)
{
    pracovnik(2, "Dvořák", "Jan", "8001010006");
    mzda(2, 202601, "101", "10121", "657.87", 0, "N", "A", "0", "O'Brien \"& <syn>");
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    const pvpoj::Soucty s = pvpoj::NactiSoucty(tr, 202601);
    pvpoj::Zamestnavatel z = firma();
    z.ulice = QString(200, QLatin1Char('U')) + QStringLiteral("&<>");
    z.poverenyPracovnik = QStringLiteral("Jan \"Bo<b>\"");
    z.obec = QString::fromUtf8("Østrava");   // outside the code page: kept as a reference and named to the user
    const auto d = pvpoj::Dokument(202601, s, pvpoj::SpocitejOdvody(s, 202601, QStringLiteral("1")), pvpoj::NactiSlevy(tr, 202601), z);
    ASSERT_TRUE(d.has_value());
    const QString text = codepage::decode(d->bajty(), codepage::CP1250);
    EXPECT_TRUE(text.contains(QStringLiteral("<ulice>") + QString(200, QLatin1Char('U')) + QStringLiteral("&amp;&lt;&gt;</ulice>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<prijmeni>O&apos;Brien &quot;&amp; &lt;syn&gt;</prijmeni>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<prijmeni>&quot;Bo&lt;b&gt;&quot;</prijmeni>"))) << text.toStdString();

    QTemporaryDir slozka;
    EXPECT_EQ(pvpoj::NavrhSouboru(202601, slozka.path()), slozka.filePath(QStringLiteral("PVPOJ_202601.XML")));
    const QString dobra = slozka.filePath(QStringLiteral("pvpoj/leden.xml"));
    QDir().mkpath(slozka.filePath(QStringLiteral("pvpoj")));
    const pvpoj::Ulozeni u = pvpoj::UlozProPortal(*d, dobra);
    EXPECT_TRUE(u.zapsano);
    EXPECT_TRUE(u.zprava.endsWith(QString::fromUtf8("kódem: obec: Ø"))) << u.zprava.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<obec>&#216;strava</obec>"))) << text.toStdString();
    EXPECT_EQ(obsah(dobra), d->bajty());
    EXPECT_EQ(chybySchematu(dobra, vzor(QStringLiteral("pvpoj2023.xsd"))), QString());
    EXPECT_EQ(VratParam(VlastnikInstalace, QLatin1String(pvpoj::ParametrCesty)), dobra);
    EXPECT_EQ(pvpoj::NavrhSouboru(202602, QStringLiteral("/jinde")), slozka.filePath(QStringLiteral("pvpoj/PVPOJ_202602.XML")));

    // the folder's place holds a file: a message, no file, the remembered path kept
    QFile zed(slozka.filePath(QStringLiteral("zed")));
    ASSERT_TRUE(zed.open(QIODevice::WriteOnly));
    zed.close();
    const pvpoj::Ulozeni spatne = pvpoj::UlozProPortal(*d, slozka.filePath(QStringLiteral("zed/PVPOJ.XML")));
    EXPECT_FALSE(spatne.zapsano);
    EXPECT_TRUE(spatne.zprava.startsWith(QStringLiteral("Soubor ") + slozka.filePath(QStringLiteral("zed/PVPOJ.XML")) + QStringLiteral(" nelze zapsat !")))
        << spatne.zprava.toStdString();
    EXPECT_EQ(VratParam(VlastnikInstalace, QLatin1String(pvpoj::ParametrCesty)), dobra);
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("zed")});
}

}   // namespace
