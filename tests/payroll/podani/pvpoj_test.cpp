// The month's social-insurance summary: the counted wage records of a real
// firm database, the premiums the law rounds up, the rates of the month
// reported on, and the PVPOJ files of a 2026, a 2023 and a 2021 month byte
// for byte against stored files; the files from 2025 valid under the
// authority's own schema (read from where it is kept beside the checkout),
// the older ones under the layouts' schemas written from their descriptions.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include "payroll/podani/pvpoj.h"
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "shared/records/parametry.h"
#include "shared/firmatest.h"
#include "support/schemata.h"

namespace {

Currency K(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

QString vzor(const QString& jmeno) { return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(jmeno); }
// The authority's schema of the summary from 2025, where it is kept; never a copy.
QString uradniSchema() { return testsupport::UradniSchema("PVPOJ25.xsd"); }

QByteArray obsah(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<chybí " + cesta.toUtf8() + ">");
    return f.readAll();
}

QString chybySchematu(const QString& soubor, const QString& schema) { return testsupport::ChybySchematu(soubor, schema); }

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

// The codes the 2025 layout takes, as the settings check them, and the birth
// date a birth number holds.
TEST(SouhrnSocialnihoPojisteni, TheCodesOfThe2025LayoutAndTheBirthDateOfABirthNumber)
{
    for (const char* k : {"100", "741", "999", " 741 "}) EXPECT_EQ(pvpoj::ProcNeniKodOSSZ(QLatin1String(k)), QString()) << k;
    for (const char* k : {"", "99", "099", "1000", "74a", "7 4", "-741", "+741"})
        EXPECT_NE(pvpoj::ProcNeniKodOSSZ(QLatin1String(k)), QString()) << k;
    for (const char* v : {"1234567890", "9999999999", " 1000000000 "}) EXPECT_EQ(pvpoj::ProcNeniSymbol(QLatin1String(v)), QString()) << v;
    for (const char* v : {"", "123456789", "0123456789", "12345678901", "123456789a", "12345 67890", "1234567890.0"})
        EXPECT_NE(pvpoj::ProcNeniSymbol(QLatin1String(v)), QString()) << v;

    const std::pair<const char*, QDate> rodna[] = {
        {"8001010006", QDate(1980, 1, 1)}, {"855612/0001", QDate(1985, 6, 12)}, {"536231123", QDate(1953, 12, 31)},
        {"0472150001", QDate(2004, 2, 15)}, {"0422150001", QDate(2004, 2, 15)},
        {"5401010001", QDate(1954, 1, 1)},
    };
    for (const auto& [rc, datum] : rodna) EXPECT_EQ(pvpoj::DatumZRodnehoCisla(QLatin1String(rc)), datum) << rc;
    for (const char* rc : {"", "abc", "80010", "8013010006", "8002300006", "80010100061"})
        EXPECT_FALSE(pvpoj::DatumZRodnehoCisla(QLatin1String(rc)).has_value()) << rc;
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

// The files of a 2026, a 2023 and a 2021 month equal the stored ones; the
// 2026 one is valid under the authority's schema, which refuses it spoilt,
// the older ones under their layouts' schemas; the layout follows the month
// reported on.
TEST_F(SouhrnZDatabaze, TheFilesOfTheLayoutsEqualTheStoredOnesAndValidate)
{
    pracovnik(1, "Nováková", "Jana", "8556120001");
    pracovnik(2, "Dvořák", "Jan", "8001010006");
    pracovnik(5, "Dohodář", "Jan", "7001010007");
    for (int obdobi : {202601, 202301, 202101, 202103, 202007}) naplnMesic(obdobi);
    QTemporaryDir slozka;
    // the discounted employee as the 2025 layout takes names: letters only
    testsupport::proved(data(), QString::fromUtf8("update M030 set PRIJMENI = 'Dvořák' where CPRACOV = 2 and OBDOBI = 202601"));
    ASSERT_TRUE(QFileInfo::exists(uradniSchema())) << uradniSchema().toStdString();
    const struct { int obdobi; const char* soubor; QString schema; } pripady[] = {
        {202601, "PVPOJ_202601.XML", uradniSchema()},
        {202301, "PVPOJ_202301.XML", vzor(QStringLiteral("pvpoj2023.xsd"))},
        {202103, "PVPOJ_202103.XML", vzor(QStringLiteral("pvpoj2021.xsd"))},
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
        EXPECT_EQ(chybySchematu(cesta, p.schema), QString());
    }
    // the schema is not taken lightly: the 2023 elements, an empty OSSZ code
    // and an amount with hellers each fail it
    const QByteArray dobry = obsah(slozka.filePath(QStringLiteral("PVPOJ_202601.XML")));
    const std::pair<const char*, const char*> zkazy[] = {
        {"zakladZamestnavateleA>", "uhrnVymerovacichZakladuBezni>"},
        {"<kodOSSZ>741</kodOSSZ>", "<kodOSSZ></kodOSSZ>"},
        {"<pojistneZamestnance>2868<", "<pojistneZamestnance>2867.87<"},
        {"<vs>1234567890</vs>", "<vs>123456789</vs>"},
    };
    for (const auto& [co, cim] : zkazy) {
        QByteArray zkazeny = dobry;
        ASSERT_TRUE(zkazeny.contains(co)) << co;
        zkazeny.replace(co, cim);
        const QString cesta = slozka.filePath(QStringLiteral("zkazeny.xml"));
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zkazeny);
        f.close();
        EXPECT_NE(chybySchematu(cesta, uradniSchema()), QString()) << cim;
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

// Texts that would break the file are escaped wherever they stand; in the
// 2023 layout a long street is written whole (the 2025 one refuses it, below); a file that cannot be written is reported, leaves
// nothing behind and the path remembered before stays.
TEST_F(SouhrnZDatabaze, BadInputIsEscapedOrRefusedWithoutAHalfFile)
{
    pracovnik(2, "Dvořák", "Jan", "8001010006");
    mzda(2, 202412, "101", "10121", "657.87", 0, "N", "A", "0", "O'Brien \"& <syn>");
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    const pvpoj::Soucty s = pvpoj::NactiSoucty(tr, 202412);
    pvpoj::Zamestnavatel z = firma();
    z.ulice = QString(200, QLatin1Char('U')) + QStringLiteral("&<>");
    z.poverenyPracovnik = QStringLiteral("Jan \"Bo<b>\"");
    z.obec = QString::fromUtf8("Østrava");   // outside the code page: kept as a reference and named to the user
    const auto d = pvpoj::Dokument(202412, s, pvpoj::SpocitejOdvody(s, 202412, QStringLiteral("1")), pvpoj::NactiSlevy(tr, 202412), z);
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

namespace {

// A case of the awkward inputs of a 2025 month: what it changes, then either
// a line the valid file holds or the words of the refusal (the field named).
struct Nesnaz {
    const char* popis;
    std::function<void(pvpoj::Zamestnavatel&, pvpoj::Soucty&, std::vector<pvpoj::ZamestnanecSleva>&)> zmena;
    const char* radek;        // in the file, when it is written
    const char* odmitnuti;    // in the message, when it is not
};

}   // namespace

// Longest names, missing optional data, amounts with hellers: each file that
// is written passes the authority's schema; a value the schema would refuse
// stops the file, and the message names the setting or the field it came from.
TEST_F(SouhrnZDatabaze, AwkwardInputsOfA2025MonthPassTheOfficialSchemaOrAreRefusedByName)
{
    ASSERT_TRUE(QFileInfo::exists(uradniSchema())) << uradniSchema().toStdString();
    pracovnik(1, "Nováková", "Jana", "8556120001");
    pracovnik(2, "Dvořák", "Jan", "8001010006");
    pracovnik(5, "Dohodář", "Jan", "7001010007");
    naplnMesic(202501);
    testsupport::proved(data(), QString::fromUtf8("update M030 set PRIJMENI = 'Dvořák' where CPRACOV = 2"));
    using Z = pvpoj::Zamestnavatel;
    using S = pvpoj::Soucty;
    using V = std::vector<pvpoj::ZamestnanecSleva>;
    const QString dlouhy = QString::fromUtf8("Ústřední stavební a montážní družstvo \"Žďár\" & synové <v likvidaci> ");
    const Nesnaz pripady[] = {
        {"as the firm stands", [](Z&, S&, V&) {}, "    <zakladZamestnavateleB>10121</zakladZamestnavateleB>", nullptr},
        {"the longest name, street and town",
         [&](Z& z, S&, V&) {
             z.nazev = (dlouhy + dlouhy + dlouhy).left(144);
             z.ulice = QString::fromUtf8("Třída Tomáše Garrigua Masaryka a Karla Havlíčka B.");   // 50
             z.obec = QString::fromUtf8("Brandýs nad Labem-Stará Boleslav, Stará Boleslav 1");   // 50
             z.cisloDomu = QStringLiteral("1234/56a-7b8");   // 12
         },
         "      <cisloDomu>1234/56a-7b8</cisloDomu>", nullptr},
        {"no optional data at all",
         [](Z& z, S&, V&) {
             z.nazevOSSZ.clear();
             z.ico.clear();
             z.ulice.clear();
             z.cisloDomu.clear();
             z.ucet = QStringLiteral("/");
             z.poverenyPracovnik.clear();
             z.telefonU.clear();
             z.telefon1.clear();
             z.email.clear();
         },
         "<SENDER ISDSreport=\"XML+HTML\" />", nullptr},
        {"a post code with a blank", [](Z& z, S&, V&) { z.psc = QStringLiteral("591 01"); }, "      <PSC>59101</PSC>", nullptr},
        {"amounts with hellers, halves away from zero",
         [](Z&, S& s, V&) {
             s.ZPS_B3N = K("33999.5");
             s.PojSoc_A = K("2607.49");
         },
         "    <zakladZamestnavateleA>34000</zakladZamestnavateleA>", nullptr},
        {"a birth date read from a woman's birth number",
         [](Z&, S&, V& v) {
             v.at(0).rodneCislo = QStringLiteral("855612/0001");
             v.at(0).datumNarozeni = *pvpoj::DatumZRodnehoCisla(v.at(0).rodneCislo);
         },
         "      <datumNarozeni>1985-06-12</datumNarozeni>", nullptr},
        {"no discount", [](Z&, S& s, V&) { s.ZPS_SlevaSP = Currency(); }, "  </pojistne>\r\n  <pojistneUhrada>", nullptr},
        {"no OSSZ code", [](Z& z, S&, V&) { z.kodOSSZ = QStringLiteral(" "); }, nullptr,
         "v nastavení chybí kód OSSZ „Okres (podle číselníku)“ (Nastavení parametrů mezd, Sociální pojištění)"},
        {"an OSSZ code of two digits", [](Z& z, S&, V&) { z.kodOSSZ = QStringLiteral("99"); }, nullptr,
         "kód OSSZ „99“ „Okres (podle číselníku)“ (Nastavení parametrů mezd, Sociální pojištění) musí být číslo 100 až 999"},
        {"an OSSZ code of letters", [](Z& z, S&, V&) { z.kodOSSZ = QStringLiteral("abc"); }, nullptr, "kód OSSZ „abc“"},
        {"no variable symbol", [](Z& z, S&, V&) { z.vs.clear(); }, nullptr,
         "v nastavení chybí variabilní symbol odvodu pojistného „Odvod sociálního pojištění - Variabilní symbol“"},
        {"a variable symbol of nine digits", [](Z& z, S&, V&) { z.vs = QStringLiteral("123456789"); }, nullptr,
         "musí mít deset číslic a nezačínat nulou"},
        {"a variable symbol from a nought", [](Z& z, S&, V&) { z.vs = QStringLiteral("0123456789"); }, nullptr,
         "variabilní symbol „0123456789“"},
        {"a name of 145 characters", [&](Z& z, S&, V&) { z.nazev = (dlouhy + dlouhy + dlouhy).left(144) + QLatin1Char('X'); }, nullptr,
         "„Název organizace:“ (Nastavení parametrů mezd, Sociální pojištění) „Ústřední stavební a montážní družstvo \"Ž…“ smí mít nejvýše 144 znaků"},
        {"a name on two lines", [](Z& z, S&, V&) { z.nazev = QStringLiteral("Firma\r\ns.r.o."); }, nullptr,
         "„Název organizace:“ (Nastavení parametrů mezd, Sociální pojištění) „Firma\r\ns.r.o.“ musí být na jednom řádku"},
        {"a street of 51 characters", [](Z& z, S&, V&) { z.ulice = QString(51, QLatin1Char('U')); }, nullptr,
         "„Adresa - ulice“ (Nastavení parametrů mezd, Sociální pojištění)"},
        {"a street with an ampersand", [](Z& z, S&, V&) { z.ulice = QStringLiteral("Na Rynku & spol"); }, nullptr,
         "smí obsahovat jen písmena, číslice, mezery mezi slovy a znaky"},
        {"no town", [](Z& z, S&, V&) { z.obec.clear(); }, nullptr, "„Adresa - město“ (Nastavení parametrů mezd, Sociální pojištění) chybí"},
        {"a house number of 13 characters", [](Z& z, S&, V&) { z.cisloDomu = QStringLiteral("1234/56a-7b89"); }, nullptr,
         "„Adresa - číslo popisné“"},
        {"a town outside the letters", [](Z& z, S&, V&) { z.obec = QString::fromUtf8("Østrava"); }, nullptr, "„Adresa - město“"},
        {"a phone with brackets", [](Z& z, S&, V&) { z.telefon1 = QStringLiteral("(+420) 777 123 456"); }, nullptr,
         "Telefon firmy „(+420) 777 123 456“ smí obsahovat jen písmena, číslice, mezery mezi slovy a znaky"},
        {"an e-mail without a domain", [](Z& z, S&, V&) { z.email = QStringLiteral("mzdy@"); }, nullptr,
         "E-mail uživatele „mzdy@“ není platná e-mailová adresa"},
        {"a negative base", [](Z&, S& s, V&) { s.ZPS_B3N = K("-1000"); }, nullptr,
         "Úhrn vyměřovacích základů (běžní zaměstnanci) je záporná částka (-1000)"},
        {"a discounted employee's surname with digits", [](Z&, S&, V& v) { v.at(0).prijmeni = QStringLiteral("Dvorak2"); }, nullptr,
         "Příjmení (pracovník Dvorak2 Jan)"},
        {"a discounted employee without a birth date", [](Z&, S&, V& v) {
             v.at(0).rodneCislo.clear();
             v.at(0).datumNarozeni = QDate();
         }, nullptr, "Datum narození (pracovník Dvořák Jan) chybí"},
        {"a birth number of eight digits", [](Z&, S&, V& v) { v.at(0).rodneCislo = QStringLiteral("12345678"); }, nullptr,
         "Rodné číslo (pracovník Dvořák Jan) „12345678“ musí mít 9 nebo 10 číslic"},
        {"a shorter working time of 100 hours", [](Z&, S&, V& v) { v.at(0).uvazek = K("100"); }, nullptr,
         "Kratší pracovní doba (pracovník Dvořák Jan) 100 musí být 0 až 99,99 hodin"},
    };
    QTemporaryDir slozka;
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    const pvpoj::Soucty soucty = pvpoj::NactiSoucty(tr, 202501);
    const V slevy = pvpoj::NactiSlevy(tr, 202501);
    ASSERT_EQ(slevy.size(), 1u);
    EXPECT_EQ(slevy[0].datumNarozeni, QDate(1980, 1, 1));   // the card has none: read from the birth number
    for (const Nesnaz& p : pripady) {
        SCOPED_TRACE(p.popis);
        Z z = firma();
        S s = soucty;
        V v = slevy;
        p.zmena(z, s, v);
        QString chyba = QStringLiteral("-");
        const auto d = pvpoj::Dokument(202501, s, pvpoj::SpocitejOdvody(s, 202501, QStringLiteral("1")), v, z, &chyba);
        if (p.odmitnuti) {
            EXPECT_FALSE(d.has_value());
            EXPECT_TRUE(chyba.startsWith(QString::fromUtf8("Přehled o výši pojistného nebyl zapsán: "))) << chyba.toStdString();
            EXPECT_TRUE(chyba.contains(QString::fromUtf8(p.odmitnuti))) << chyba.toStdString();
            continue;
        }
        ASSERT_TRUE(d.has_value()) << chyba.toStdString();
        EXPECT_EQ(chyba, QString());
        const QString cesta = slozka.filePath(QStringLiteral("PVPOJ.XML"));
        ASSERT_TRUE(d->zapis(cesta));
        EXPECT_EQ(chybySchematu(cesta, uradniSchema()), QString());
        const QString text = codepage::decode(d->bajty(), codepage::CP1250);
        EXPECT_TRUE(text.contains(QString::fromUtf8(p.radek))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("></"))) << text.toStdString();   // nothing written empty
    }
}
