// The official PDF forms of the VAT return: the form version of a period,
// the XDP package of a written return read back as XML, and the reader of
// XFA forms, none by default and, once set up on the workstation, started
// with its argument list (a path with blanks and shell characters arrives
// as one argument, nothing of it run).
#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include "accounting/dph/formularpdf.h"
#include "accounting/dph/priznanixml.h"
#include "platform/memtable/memtable.h"
#include "platform/xml.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "support/uzivatel.h"

namespace formularpdf_test {
namespace {

// The last two digits of a period are a month for payer M and a quarter for payer Q, so one number
// can give two versions: 201603 is March for M, still 19, but July to September for Q, already 20.
// For M the change falls between 201607 and 201608.
TEST(FormularPDF, VerzePodleObdobi)
{
    // A payer letter that is neither M nor Q, here X, gives 19 even for 201812, and 201412 gives
    // an empty string instead of the nearest version.
    const std::tuple<int, char, const char*> pripady[] = {
        {201603, 'Q', "20"}, {201603, 'M', "19"}, {201607, 'M', "19"}, {201608, 'M', "20"}, {201602, 'Q', "19"},
        {202012, 'M', "20"}, {202101, 'M', "22"}, {202101, 'Q', "22"}, {201501, 'M', "19"}, {201812, 'X', "19"},
        {201412, 'M', ""}};
    for (const auto& [obdobi, platce, verze] : pripady)
        EXPECT_EQ(dph::VerzeFormulare(obdobi, QLatin1Char(platce)).toStdString(), verze) << obdobi << platce;
    // This lookup takes no payer and changes in January: 201212 gives 17, 201301 gives 18 and
    // 201401 gives 18_2014.
    const std::pair<int, const char*> vypln[] = {{201412, "18_2014"}, {201401, "18_2014"}, {201312, "18"},
                                                 {201301, "18"},      {201212, "17"},      {201101, "17"}};
    for (const auto& [obdobi, verze] : vypln) EXPECT_EQ(dph::VerzeFormulare602(obdobi).toStdString(), verze) << obdobi;
}

TEST(FormularPDF, BalicekXDPJeXML)
{
    MemTable u{QStringLiteral("U004")};
    dph::VytvorU004(u);
    for (const auto& [pole, h] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ZOmesic", "3"}, {"ZOrok", "2021"}, {"P1", "X"}, {"KodFU", "451"}, {"DIC", "CZ12345678"},
             {"NazevPO1", "Novák & \"Syn\" <s.r.o.>"}, {"R210Z", "1000"}, {"R210D", "210"}})
        u.NastavPole(QString::fromLatin1(pole), QString::fromUtf8(h));
    dph::ZdrojPisemnosti z;
    // The source keeps a pointer to u, so u has to outlive z, and the fields changed further down
    // reach the second package without z being filled again.
    z.u004 = &u;
    z.dnes = QDate(2021, 4, 20);
    const QByteArray b = dph::BalicekXDP(dph::ZapisDPHDP3(z), QStringLiteral("/opt/korvan/form/U5401_22.pdf"));
    QString chyba;
    const xml::Document x = xml::parse(b, &chyba);
    ASSERT_FALSE(x.isNull()) << chyba.toStdString() << "\n" << b.toStdString();
    EXPECT_EQ(xml::name(x.root()), QStringLiteral("xdp"));
    _xmlNode* datasets = xml::child(x.root(), "datasets");
    ASSERT_TRUE(datasets);
    // the data description first, then the return's data
    EXPECT_EQ(xml::children(datasets, "dataDescription").size(), 2u);
    _xmlNode* dp3 = xml::child(xml::child(xml::child(datasets, "data"), "Pisemnost"), "DPHDP3");
    ASSERT_TRUE(dp3);
    EXPECT_EQ(xml::attribute(xml::child(dp3, "VetaD"), "dokument"), QStringLiteral("DP3"));
    EXPECT_EQ(xml::attribute(xml::child(dp3, "Veta1"), "obrat23"), QStringLiteral("1000"));
    // The name comes back with its ampersand, quotes and angle brackets, which shows that the
    // writer escaped them and that the accented letter agrees with the declared encoding.
    EXPECT_EQ(xml::attribute(xml::child(dp3, "VetaP"), "zkrobchjm"), QString::fromUtf8("Novák & \"Syn\" <s.r.o.>"));
    const auto deti = xml::children(dp3);
    ASSERT_FALSE(deti.empty());
    EXPECT_EQ(xml::name(deti.back()), QStringLiteral("Prilohy"));
    EXPECT_EQ(xml::attribute(xml::child(x.root(), "pdf"), "href"), QStringLiteral("/opt/korvan/form/U5401_22.pdf"));
    // The parsed tree does not show the raw start of the package, so the declaration, the CRLF and
    // the xfa instruction are compared as bytes.
    EXPECT_TRUE(b.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<?xfa generator=\"XFA2_4\""));

    // a supplementary return: its reasons' records come before the attachments
    u.NastavPole(QStringLiteral("P1"), QString());
    u.NastavPole(QStringLiteral("P3"), QStringLiteral("X"));
    u.NastavPole(QStringLiteral("DatDuvodu"), QStringLiteral("02.04.2021"));
    u.NastavPole(QStringLiteral("Duvod"), QString::fromUtf8("opravená faktura"));
    const QByteArray d = dph::BalicekXDP(dph::ZapisDPHDP3(z), QStringLiteral("U5401_22.pdf"));
    const xml::Document xd = xml::parse(d, &chyba);
    ASSERT_FALSE(xd.isNull()) << chyba.toStdString() << "\n" << d.toStdString();
    const auto vety = xml::children(xml::child(xml::child(xml::child(xml::child(xd.root(), "datasets"), "data"), "Pisemnost"), "DPHDP3"));
    // The size is unsigned: with fewer than two records, size() - 2 would wrap to a huge index and
    // at() would throw, so the test stops here first.
    ASSERT_GE(vety.size(), 2u);
    EXPECT_EQ(xml::name(vety.at(vety.size() - 2)), QStringLiteral("VetaR"));
    EXPECT_EQ(xml::attribute(vety.at(vety.size() - 2), "t_prilohy"), QString::fromUtf8("opravená faktura"));
    EXPECT_EQ(xml::name(vety.back()), QStringLiteral("Prilohy"));
}

TEST(CtenarXFA, ZadnyAzDoNastaveniPakSeznamArgumentu)
{
    testsupport::UzivatelskyProgram p;
    EXPECT_FALSE(dph::NastavenyCtenarXFA());
    QTemporaryDir dir;
    const QString skript = dir.filePath(QStringLiteral("ctenar.sh"));
    const QString vystup = dir.filePath(QStringLiteral("argumenty.txt"));
    {
        QFile f(skript);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script prints each argument on its own line, so a path split at its blanks would
        // show up as extra lines. Only %1 is replaced by arg(); the %s stays for printf.
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n").arg(vystup).toUtf8());
        // Closing flushes the text and must come before the start, as Linux refuses to execute a
        // file still open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ZapisParam(TH002.LanCisloPC, QLatin1String(dph::kCtenarProgram), skript);
    // The parameter holds one argument per line, and %SOUBOR% gives way to the path of the
    // package.
    ZapisParam(TH002.LanCisloPC, QLatin1String(dph::kCtenarArgumenty), QStringLiteral("--form\n%SOUBOR%"));
    const auto c = dph::NastavenyCtenarXFA();
    ASSERT_TRUE(c);
    const QString balicek = dir.filePath(QStringLiteral("DPHDP3-202612 $(touch x); a.XDP"));
    ASSERT_TRUE(dph::OtevriVeCtenari(*c, balicek));
    QDeadlineTimer konec(10000);
    while (!QFile::exists(vystup) && !konec.hasExpired()) QThread::msleep(20);
    // The shell creates the output file before the loop has written to it, so its existence alone
    // does not mean that the arguments are complete.
    QThread::msleep(100);
    QFile f(vystup);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("--form\n") + balicek + QLatin1Char('\n'));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x"))));
    // a program that is gone counts as none set up
    ZapisParam(TH002.LanCisloPC, QLatin1String(dph::kCtenarProgram), dir.filePath(QStringLiteral("neni.sh")));
    // The argument list is still stored at this point, so the missing program alone decides the
    // result.
    EXPECT_FALSE(dph::NastavenyCtenarXFA());
}

} // namespace
} // namespace formularpdf_test
