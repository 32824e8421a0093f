// Handing filings to outside programs: the client is off until set up, then
// started with its argument list filled in; the XFDF form data and an
// official form filled in through qpdf, read back with qpdf's own JSON; files
// written whole or not at all.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include "payroll/predanipodani.h"
#include "shared/context/th002.h"
#include "support/pdftext.h"
#include "support/uzivatel.h"
#include "shared/records/parametry.h"

namespace {

QString Tpp(const char* t) { return QString::fromUtf8(t); }

// Polls every 20 ms for up to 10 seconds, because the script runs as a process of its own and may
// finish after the call that started it has returned. An existing but empty file does not count as
// arrived; running out of time gives false, which the caller asserts on.
bool pockejNaSoubor(const QString& soubor)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        if (QFile::exists(soubor) && QFileInfo(soubor).size() > 0) return true;
        QThread::msleep(20);
    }
    return false;
}

// The settings live in the system database of a running installation.
struct PredaniPodaniTest : ::testing::Test {
    testsupport::UzivatelskyProgram program;
    // Writes the setting under this workstation's number, so a value stored for another number
    // would not be seen by the checks here.
    void nastav(const char* kod, const QString& hodnota) { ZapisParam(TH002.LanCisloPC, QLatin1String(kod), hodnota); }
};

TEST_F(PredaniPodaniTest, TheClientIsOffUntilSetUpAndThenGetsItsArguments)
{
    QTemporaryDir slozka;
    EXPECT_FALSE(PredaniPodani::NastavenyKlient().has_value());
    nastav(PredaniPodani::kKlientProgram, slozka.filePath(QStringLiteral("chybi.sh")));
    EXPECT_FALSE(PredaniPodani::NastavenyKlient().has_value());   // set, but not there

    const QString program = slozka.filePath(QStringLiteral("klient.sh"));
    QFile skript(program);
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    // The script writes one argument per line into args.tmp and then renames it. A rename within
    // one folder shows the finished file at once, so the waiting test cannot read half of the
    // arguments.
    skript.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.tmp\" && mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
    skript.close();
    // Without the execute bit the system would refuse to start the script.
    skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
    nastav(PredaniPodani::kKlientProgram, program);
    const QString args = slozka.filePath(QStringLiteral("args.txt"));
    // An empty pattern gives the defaults: the file, -o and the organization number, where "07"
    // becomes 7. In the second pattern %SOUBOR% is replaced inside a longer argument, the blank
    // line yields no argument, and "x1" is no number, so %ORG% becomes 0.
    const struct { const char* pripad; const char* vzor; const char* corg; QByteArray argumenty; } pripady[] = {
        {"the default arguments", "", "07", "/data/ZP.XML\n-o\n7\n"},
        {"arguments of its own", "--vstup=%SOUBOR%\n\n--org\n%ORG%", "x1", "--vstup=/data/ZP.XML\n--org\n0\n"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        // The result of the round before must go first, or the wait below would end at once on the
        // old arguments.
        QFile::remove(args);
        nastav(PredaniPodani::kKlientArgumenty, QLatin1String(c.vzor));
        const auto k = PredaniPodani::NastavenyKlient();
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->slozka, slozka.path());   // its data beside it unless set otherwise
        ASSERT_TRUE(PredaniPodani::PredejKlientovi(*k, QStringLiteral("/data/ZP.XML"), QLatin1String(c.corg)));
        ASSERT_TRUE(pockejNaSoubor(args));
        QFile a(args);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), c.argumenty);
    }
    nastav(PredaniPodani::kKlientSlozka, QStringLiteral("/jinde"));
    // The client program is still the one set in the loop, so the optional holds a value and the
    // folder is the one thing that changed.
    EXPECT_EQ(PredaniPodani::NastavenyKlient()->slozka, QStringLiteral("/jinde"));
    EXPECT_EQ(PredaniPodani::ZpravaBezKlienta(), Tpp("Aplikace AlisPVS nebyla nalezena !\rProveďte nejprve její instalaci !"));
}

TEST_F(PredaniPodaniTest, TheOfficialFormIsFilledFromTheFormData)
{
    const PredaniPodani::PoleFormulare pole = {{QStringLiteral("ZamNaz"), Tpp("Kovo & <Syn> Třebíč")}, {QStringLiteral("PocZam"), QStringLiteral("3")}};
    // The bytes are Windows-1250: F8 is ř, ED is í, E8 is č. The letters e and b are written as
    // \x65 and \x62 because a plain "eb" after \xF8 would be read as more digits of that hex
    // escape.
    EXPECT_EQ(PredaniPodani::Xfdf(pole, QStringLiteral("PPZ_111.pdf")),
              QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
                         "<xfdf xmlns=\"http://ns.adobe.com/xfdf/\" xml:space=\"preserve\">\r\n"
                         "<f href=\"PPZ_111.pdf\"/>\r\n<fields>\r\n"
                         "<field name=\"ZamNaz\"><value>Kovo &amp; &lt;Syn&gt; T\xF8\x65\x62\xED\xE8</value></field>\r\n"
                         "<field name=\"PocZam\"><value>3</value></field>\r\n"
                         "</fields>\r\n<ids original=\"\" modified=\"\"/>\r\n</xfdf>\r\n"));
    // Cyrillic has no place in Windows-1250, so the text is refused with an exception.
    EXPECT_THROW(PredaniPodani::Xfdf({{QStringLiteral("ZamNaz"), Tpp("Фирма")}}, QStringLiteral("a.pdf")), std::runtime_error);

    QTemporaryDir slozka;
    const QString vzor = slozka.filePath(QStringLiteral("PPZ_111.pdf"));
    QFile f(vzor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // PocZam starts with the value "old", so the 3 read back later proves that filling replaces a
    // value already in the form.
    f.write(testsupport::formularPdf({QStringLiteral("ZamNaz"), QStringLiteral("PocZam=old")}));
    f.close();
    ASSERT_EQ(testsupport::hodnotyPoliPdf(vzor).value(QStringLiteral("PocZam")), QStringLiteral("old"));
    const QString cil = slozka.filePath(QStringLiteral("vyplneno.pdf"));
    PredaniPodani::VyplnFormular(vzor, pole, cil);
    const auto h = testsupport::hodnotyPoliPdf(cil);
    // The name comes back with its plain & and < >, so the escaping needed on the way does not end
    // up in the field.
    EXPECT_EQ(h.value(QStringLiteral("ZamNaz")), Tpp("Kovo & <Syn> Třebíč"));
    EXPECT_EQ(h.value(QStringLiteral("PocZam")), QStringLiteral("3"));

    // a file that is no PDF: refused, nothing left behind, the earlier result kept
    const QString nePdf = slozka.filePath(QStringLiteral("PPZ_205.pdf"));
    QFile n(nePdf);
    ASSERT_TRUE(n.open(QIODevice::WriteOnly));
    n.write("no form");
    n.close();
    // The target is the file filled in above; the two checks that follow need it to exist before
    // the failing call.
    EXPECT_THROW(PredaniPodani::VyplnFormular(nePdf, pole, cil), std::runtime_error);
    EXPECT_FALSE(QFile::exists(cil + QStringLiteral(".tmp")));
    EXPECT_EQ(testsupport::hodnotyPoliPdf(cil).value(QStringLiteral("PocZam")), QStringLiteral("3"));
}

TEST_F(PredaniPodaniTest, FilesAreWrittenWholeOrNotAtAll)
{
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("ZP.XML"));
    PredaniPodani::ZapisSoubor(soubor, "prvni");
    // A second write replaces the first instead of appending to it, and the folder listing below
    // shows that no helper file stays beside it.
    PredaniPodani::ZapisSoubor(soubor, "druhy");
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("druhy"));
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("ZP.XML")});
    // The parent folder "chybi" does not exist and is not made for the caller; the write throws.
    EXPECT_THROW(PredaniPodani::ZapisSoubor(slozka.filePath(QStringLiteral("chybi/ZP.XML")), "x"), std::runtime_error);

    // Surrounding blanks and leading zeros are dropped; an empty text or one with a letter gives
    // 0, not an error.
    const struct { const char* corg; int cislo; } pripady[] = {{"07", 7}, {" 12 ", 12}, {"", 0}, {"A1", 0}};
    for (const auto& c : pripady) EXPECT_EQ(PredaniPodani::CisloOrganizace(QLatin1String(c.corg)), c.cislo) << c.corg;
    nastav(PredaniPodani::kSlozkaFormularu, slozka.path());
    EXPECT_EQ(PredaniPodani::SlozkaFormularu(), slozka.path());
}

}   // namespace
