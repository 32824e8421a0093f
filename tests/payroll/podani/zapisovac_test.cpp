// The writer of the payroll filings: the layout a month takes, texts escaped
// in elements and attributes, amounts with a point, the code page and the
// characters it cannot hold, and the file written whole or not at all.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "payroll/podani/zapisovac.h"
#include "payroll/podani/portal.h"
#include "platform/codepage.h"

namespace {

TEST(ZapisovacPodani, RozvrzeniPodleMesiceSouhrnu)
{
    struct Pripad { int obdobi; int rocnik; const char* verze; };
    const Pripad pripady[] = {
        {201301, 2013, "2013.0"}, {201412, 2013, "2013.0"}, {201501, 2015, "2015.0"}, {201601, 2016, "2016.0"},
        {202005, 2016, "2016.0"}, {202006, 2020, "2016.0"}, {202008, 2020, "2016.0"}, {202009, 2016, "2016.0"},
        {202102, 2016, "2016.0"}, {202103, 2021, "2021.0"}, {202212, 2021, "2021.0"}, {202301, 2023, "2023.0"},
        {202412, 2023, "2023.0"}, {202501, 2025, "2025.0"}, {202601, 2025, "2025.0"}, {202603, 2025, "2025.0"},
    };
    for (const Pripad& p : pripady) {
        const auto r = podani::RozvrzeniProObdobi(QStringLiteral("PVPOJ"), p.obdobi);
        ASSERT_TRUE(r.has_value()) << p.obdobi;
        EXPECT_EQ(r->rocnik, p.rocnik) << p.obdobi;
        EXPECT_EQ(r->verze, QLatin1String(p.verze)) << p.obdobi;
        EXPECT_TRUE(r->jmennyProstor.endsWith(QString::number(p.rocnik))) << p.obdobi;
    }
    // before the first layout and after the newest known one: none, never an older one
    // from April 2026 the overview is a part of the unified monthly report, whose layout takes the months on
    for (int obdobi : {201212, 202604, 202612, 202701, 203001})
        EXPECT_FALSE(podani::RozvrzeniProObdobi(QStringLiteral("PVPOJ"), obdobi).has_value()) << obdobi;
    for (int obdobi : {202604, 202612, 202712}) {
        const auto r = podani::RozvrzeniProObdobi(QStringLiteral("JMHZ"), obdobi);
        ASSERT_TRUE(r.has_value()) << obdobi;
        EXPECT_EQ(r->jmennyProstor, QStringLiteral("http://schemas.cssz.cz/JMHZ/podani/1.0"));
        EXPECT_EQ(r->kodovani, QStringLiteral("UTF-8"));
    }
    for (int obdobi : {202603, 202801}) EXPECT_FALSE(podani::RozvrzeniProObdobi(QStringLiteral("JMHZ"), obdobi).has_value()) << obdobi;
    EXPECT_FALSE(podani::RozvrzeniProObdobi(QStringLiteral("NEZNAMY"), 202601).has_value());
}

// The portal page offers the layout of the month reported on, whatever the payroll's current month.
TEST(ZapisovacPodani, StrankaPortaluPodleMesiceSouhrnu)
{
    const std::pair<int, const char*> pripady[] = {
        {201412, ""}, {201512, "/web/portal/tiskopisy-pvpoj-2015"}, {201601, "/web/portal/tiskopisy-pvpoj-2016"},
        {202007, "/web/portal/tiskopisy-pvpoj-2020"}, {202101, "/web/portal/tiskopisy-pvpoj-2016"},
        {202212, "/web/portal/tiskopisy-pvpoj-2021"}, {202412, "/web/portal/tiskopisy-pvpoj-2023"}, {202601, "/web/portal/tiskopisy-pvpoj-2025"}, {202701, ""},
    };
    for (const auto& [obdobi, cesta] : pripady) EXPECT_EQ(podani::CestaTiskopisuPvPoj(obdobi), QLatin1String(cesta)) << obdobi;
    EXPECT_EQ(podani::StrankaPortaluCSSZ(QStringLiteral("/web/portal/tiskopisy-pvpoj-2023")).toString(),
              QStringLiteral("https://eportal.cssz.cz/web/portal/tiskopisy-pvpoj-2023"));
}

TEST(ZapisovacPodani, CastkySTeckou)
{
    const std::pair<Currency, const char*> pripady[] = {
        {Currency::fromInt(10000), "10000"}, {Currency::fromRaw(123450000), "12345"},
        {Currency::fromRaw(12345000), "1234.5"}, {Currency::fromRaw(12345678), "1234.5678"},
        {Currency::fromRaw(-100), "-0.01"}, {Currency(), "0"},
    };
    for (const auto& [c, text] : pripady) EXPECT_EQ(podani::Castka(c), QLatin1String(text)) << text;
}

TEST(ZapisovacPodani, TextyUnikajiVPrvcichIAtributech)
{
    podani::XmlZapisovac z(*podani::RozvrzeniProObdobi(QStringLiteral("PVPOJ"), 202601));
    z.zacni(QStringLiteral("pvpoj"), 0, {{QStringLiteral("xmlns"), QStringLiteral("urn:a&b")}});
    z.text(QStringLiteral("nazev"), 4, QString::fromUtf8("Tom & \"Jerry\" <s.r.o.> 'Žluťoučký'\tkůň"));
    z.castka(QStringLiteral("castka"), 4, Currency::fromRaw(99950080));
    z.prazdny(QStringLiteral("SENDER"), 0, {{QStringLiteral("e"), QStringLiteral("a<b")}});
    z.konec(QStringLiteral("pvpoj"), 0);
    EXPECT_TRUE(z.mimoKodovouStranku().isEmpty());
    const QByteArray ocekavane = codepage::encode(QString::fromUtf8(
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
        "<pvpoj xmlns=\"urn:a&amp;b\">\r\n"
        "    <nazev>Tom &amp; &quot;Jerry&quot; &lt;s.r.o.&gt; &apos;Žluťoučký&apos;&#9;kůň</nazev>\r\n"
        "    <castka>9995.008</castka>\r\n"
        "<SENDER e=\"a&lt;b\" />\r\n"
        "</pvpoj>\r\n"), codepage::CP1250);
    EXPECT_EQ(z.bajty(), ocekavane);
    // the Czech letters are single bytes of the code page, no byte-order mark
    EXPECT_TRUE(z.bajty().startsWith("<?xml"));
    EXPECT_TRUE(z.bajty().contains(char(0x8E)));   // Ž in windows-1250
}

TEST(ZapisovacPodani, ZnakyMimoKodovouStrankuJsouHlaseny)
{
    podani::XmlZapisovac z(*podani::RozvrzeniProObdobi(QStringLiteral("PVPOJ"), 202601));
    z.text(QStringLiteral("prijmeni"), 4, QString::fromUtf8("Søren 中"));
    z.text(QStringLiteral("jmeno"), 4, QString::fromUtf8("Łucja"));   // Ł is in the code page
    EXPECT_EQ(z.mimoKodovouStranku(), (QStringList{QString::fromUtf8("prijmeni: ø"), QString::fromUtf8("prijmeni: 中")}));
    const QString zpet = codepage::decode(z.bajty(), codepage::CP1250);
    EXPECT_TRUE(zpet.contains(QStringLiteral("<prijmeni>S&#248;ren &#20013;</prijmeni>"))) << zpet.toStdString();
    EXPECT_TRUE(zpet.contains(QString::fromUtf8("<jmeno>Łucja</jmeno>")));
}

TEST(ZapisovacPodani, SouborCelyNeboVubec)
{
    QTemporaryDir d;
    const QString cesta = d.filePath(QStringLiteral("PVPOJ_202601.XML"));
    podani::XmlZapisovac z(*podani::RozvrzeniProObdobi(QStringLiteral("PVPOJ"), 202601));
    z.text(QStringLiteral("a"), 0, QStringLiteral("1"));
    QString chyba;
    ASSERT_TRUE(z.zapis(cesta, &chyba)) << chyba.toStdString();
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), z.bajty());
    f.close();
    // a second run replaces it; nothing else is left in the folder
    z.text(QStringLiteral("b"), 0, QStringLiteral("2"));
    ASSERT_TRUE(z.zapis(cesta, &chyba));
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), QStringList{QStringLiteral("PVPOJ_202601.XML")});
    // a folder that cannot be written (its place holds a file): false with a reason, nothing written
    QFile zed(d.filePath(QStringLiteral("slozka")));
    ASSERT_TRUE(zed.open(QIODevice::WriteOnly));
    zed.close();
    chyba.clear();
    EXPECT_FALSE(z.zapis(d.filePath(QStringLiteral("slozka/PVPOJ.XML")), &chyba));
    EXPECT_FALSE(chyba.isEmpty());
    // the target cannot be replaced (a folder of that name): the old one stays, no temporary file is left
    ASSERT_TRUE(QDir(d.path()).mkpath(QStringLiteral("obsazeno.XML/x")));
    EXPECT_FALSE(z.zapis(d.filePath(QStringLiteral("obsazeno.XML")), &chyba));
    EXPECT_TRUE(QFileInfo(d.filePath(QStringLiteral("obsazeno.XML/x"))).isDir());
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), (QStringList{QStringLiteral("PVPOJ_202601.XML"), QStringLiteral("slozka")}));
}

}   // namespace
