// The notice of the premium discount from the employee records of a real firm
// database: the start of the claim with its date, the end with its own, the
// file equal to the stored one and valid under the authority's schema, the
// employer's name escaped, and a notice refused by name where a value the
// authority requires is missing or unfit.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "payroll/podani/ozuspoj.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "shared/firmatest.h"
#include "shared/records/parametry.h"
#include "support/schemata.h"

namespace {

// Enters employee cards in the firm database, reads them back as the notice's data, pairs them
// with a made-up employer and checks what comes out, a notice or a message. The first test follows
// a notice from card to written file, then compares it with the stored sample and the authority's
// schema. The second feeds in one unfit value at a time and expects the exact Czech message. The
// last saves a notice and shows that the remembered path steers the next proposal, so its good
// save has to run before its failing one.
QString ozU8(const char* s) { return QString::fromUtf8(s); }
// The samples are looked up beside this source file through the path the compiler recorded, so the
// source tree must still be there when the tests run.
QString ozVzor(const QString& jmeno) { return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(jmeno); }
// A file that cannot be opened reads as empty, so a missing sample shows up as a difference from
// the written notice.
QByteArray ozObsah(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct OznameniSlevy : firmatest::FirmaTest {
    OznameniSlevy() { sSystemem = true; }
    db::Database& data() { return dm.pFIBDBData; }
    // An empty QVariant for od or dok stands for a date not entered on the card. The birth number
    // is the same for every employee; a test that needs another one changes the row afterwards.
    void pracovnik(int cislo, const char* sleva, QVariant od, QVariant dok)
    {
        testsupport::vloz(data(), "M020",
                          {{"CPRACOV", cislo}, {"PRIJMENI", ozU8("Dvořák")}, {"JMENO", ozU8("Petr")}, {"RODCIS", "8001010006"},
                           {"DATNAR", QDate(1980, 1, 1)}, {"SLEVASP", QLatin1String(sleva)}, {"SLEVASPOD", od}, {"SLEVASPDO", dok},
                           {"UVAZEK", 8}});
    }
    // A missing card comes back as a default Zamestnanec, which hides its absence; the test for an
    // unknown number therefore calls ozuspoj::Nacti itself.
    ozuspoj::Zamestnanec nacti(int cislo)
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        const auto z = ozuspoj::Nacti(tr, cislo);
        return z ? *z : ozuspoj::Zamestnanec{};
    }
    static ozuspoj::Zamestnavatel firma()
    {
        ozuspoj::Zamestnavatel f;
        f.kodOSSZ = QStringLiteral("891");
        f.vs = QStringLiteral("1234567890");
        f.ico = QStringLiteral("12345678");
        f.nazev = ozU8("A&B <x> s.r.o.");
        f.poverenyPracovnik = ozU8("Jana Nováková");
        // The first phone is only blanks and the second is padded, so the expected 596123456 shows
        // both the fallback to telefon1 and the trimming.
        f.telefonU = QStringLiteral("  ");
        f.telefon1 = QStringLiteral(" 596123456 ");
        f.email = QStringLiteral("mzdy@example.cz");
        f.produkt = QStringLiteral("Korvantis");
        f.verzeProduktu = QStringLiteral("1.0");
        return f;
    }
};

// From 1 March 2024 with no end: a start of the claim; with an end: the end,
// its date only; both files equal the stored ones and the schema takes them.
TEST_F(OznameniSlevy, TheStartAndTheEndOfTheClaimEqualTheStoredFilesAndValidate)
{
    pracovnik(1, "A", QDate(2024, 3, 1), QVariant());
    pracovnik(2, "A", QDate(2024, 3, 1), QDate(2024, 12, 31));
    QTemporaryDir slozka;
    // Each zamer text runs from the type to the closing tag, so it also proves that no other date
    // is written: employee 2 has both dates on the card, yet only datumDo may follow the office
    // code.
    const struct { int cislo; const char* soubor; const char* zamer; } pripady[] = {
        {1, "OZUSPOJ_zahajeni.XML", "    <typPodani>1</typPodani>\r\n    <kodOSSZ>891</kodOSSZ>\r\n    <datumOd>2024-03-01</datumOd>\r\n  </zamer>"},
        {2, "OZUSPOJ_ukonceni.XML", "    <typPodani>2</typPodani>\r\n    <kodOSSZ>891</kodOSSZ>\r\n    <datumDo>2024-12-31</datumDo>\r\n  </zamer>"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor);
        const ozuspoj::Zamestnanec z = nacti(p.cislo);
        EXPECT_TRUE(z.sleva);
        QString chyba;
        const auto d = ozuspoj::Dokument(z, firma(), &chyba);
        ASSERT_TRUE(d.has_value()) << chyba.toStdString();
        const QString cesta = slozka.filePath(QLatin1String(p.soubor));
        ASSERT_TRUE(d->zapis(cesta));
        // With the variable set, the fresh output becomes the sample. QFile::copy does not
        // overwrite, so an old sample must be deleted first, or it stays and is compared as
        // before.
        if (qEnvironmentVariableIsSet("KORVAN_ZAPIS_VZORY")) QFile::copy(cesta, ozVzor(QLatin1String(p.soubor)));
        const QByteArray b = ozObsah(cesta);
        EXPECT_EQ(b, ozObsah(ozVzor(QLatin1String(p.soubor))));
        const QString text = codepage::decode(b, codepage::CP1250);
        EXPECT_TRUE(text.contains(QLatin1String(p.zamer))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("<nazev>A&amp;B &lt;x&gt; s.r.o.</nazev>"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("<telefon>596123456</telefon>"))) << text.toStdString();
        EXPECT_TRUE(text.contains(ozU8("<prijmeni>Dvořák</prijmeni>"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("<VENDOR productName=\"Korvantis\" productVersion=\"1.0\" />"))) << text.toStdString();
        // The text is in code page 1250, so a UTF-8 byte order mark must not stand in front of it.
        EXPECT_FALSE(b.startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(testsupport::ChybySchematu(cesta, testsupport::UradniSchema("OZUSPOJ23.xsd")), QString());
    }
    // the schema is not taken lightly: the dates before the office fail it
    QString text = codepage::decode(ozObsah(slozka.filePath(QStringLiteral("OZUSPOJ_zahajeni.XML"))), codepage::CP1250);
    // Only the order of the two elements changes, not their values. If the layout of the lines
    // changed, nothing would be replaced, the text would stay valid and the check below would
    // fail.
    text.replace(QStringLiteral("    <kodOSSZ>891</kodOSSZ>\r\n    <datumOd>2024-03-01</datumOd>"),
                 QStringLiteral("    <datumOd>2024-03-01</datumOd>\r\n    <kodOSSZ>891</kodOSSZ>"));
    EXPECT_NE(testsupport::OverSchematem(testsupport::UradniSchema("OZUSPOJ23.xsd"), codepage::encode(text, codepage::CP1250)).kod, 0);
}

// What the authority would refuse is named and no notice made.
TEST_F(OznameniSlevy, AValueTheAuthorityRefusesIsNamedAndNoNoticeMade)
{
    // Employee 1 has no discount, 2 has one without a start date, 3 gets a birth number of eight
    // digits, and 4 is in order, so that only the employer's data can stop its notice.
    pracovnik(1, "N", QVariant(), QVariant());
    pracovnik(2, "A", QVariant(), QVariant());
    pracovnik(3, "A", QDate(2024, 3, 1), QVariant());
    testsupport::proved(data(), QStringLiteral("update M020 set RODCIS = '80010100' where CPRACOV = 3"));
    pracovnik(4, "A", QDate(2024, 3, 1), QVariant());
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        EXPECT_FALSE(ozuspoj::Nacti(tr, 99).has_value());
    }
    const ozuspoj::Zamestnanec bez = nacti(1);
    EXPECT_FALSE(bez.sleva);
    EXPECT_EQ(ozuspoj::ZpravaBezSlevy(bez), ozU8("Pracovník: Petr Dvořák \rnemá nastavenu slevu na sociální pojištění v personalistice - konec !"));
    ozuspoj::Zamestnavatel mimo = firma();
    mimo.kodOSSZ = QStringLiteral("99");
    ozuspoj::Zamestnavatel kratky = firma();
    kratky.vs = QStringLiteral("12345");
    // Each case carries a single unfit value, so the message cannot depend on which check runs
    // first. Employee 4 serves twice, with an office code below 100 and with a symbol of five
    // digits.
    const struct { int cislo; ozuspoj::Zamestnavatel f; const char* zprava; } pripady[] = {
        {2, firma(), "Pracovník: Petr Dvořák \rnemá v personalistice zadáno datum, od kterého se sleva uplatňuje - soubor nebyl zapsán !"},
        {3, firma(), "Pracovník: Petr Dvořák \rrodné číslo „80010100“ musí mít 9 nebo 10 číslic - soubor nebyl zapsán !"},
        {4, mimo, "Kód OSSZ „99“ musí být číslo 100 až 999 - soubor nebyl zapsán !"},
        {4, kratky, "Variabilní symbol „12345“ musí mít deset číslic a nezačínat nulou - soubor nebyl zapsán !"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zprava);
        QString chyba;
        EXPECT_FALSE(ozuspoj::Dokument(nacti(p.cislo), p.f, &chyba).has_value());
        EXPECT_EQ(chyba, ozU8(p.zprava));
    }
}

// The save proposes the folder of the last notice; a folder that cannot be
// written is reported, no file left, the remembered path kept.
TEST_F(OznameniSlevy, TheLastFolderIsOfferedAndAFailedWriteReported)
{
    pracovnik(1, "A", QDate(2024, 3, 1), QVariant());
    QTemporaryDir slozka;
    EXPECT_EQ(ozuspoj::NavrhSouboru(slozka.path()), slozka.filePath(QStringLiteral("OZUSPOJ.XML")));
    const auto d = ozuspoj::Dokument(nacti(1), firma(), nullptr);
    ASSERT_TRUE(d.has_value());
    const QString cesta = slozka.filePath(QStringLiteral("jinde/Dvorak.XML"));
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("jinde")));
    const ozuspoj::Ulozeni u = ozuspoj::Uloz(*d, cesta);
    EXPECT_TRUE(u.zapsano);
    EXPECT_EQ(u.zprava, ozU8("Byl zapsán soubor ") + cesta + ozU8("\rPokračujte ve zpracování souboru na portále ČSSZ"));
    // The folder comes from the last save and beats the one passed in, but the file name returns
    // to OZUSPOJ.XML instead of Dvorak.XML.
    EXPECT_EQ(ozuspoj::NavrhSouboru(QStringLiteral("/nikde")), slozka.filePath(QStringLiteral("jinde/OZUSPOJ.XML")));
    // The folder chybi is never created, which is what makes this write fail.
    const QString spatne = slozka.filePath(QStringLiteral("chybi/OZUSPOJ.XML"));
    const ozuspoj::Ulozeni n = ozuspoj::Uloz(*d, spatne);
    EXPECT_FALSE(n.zapsano);
    EXPECT_TRUE(n.zprava.startsWith(ozU8("Soubor ") + spatne + ozU8(" nelze zapsat !"))) << n.zprava.toStdString();
    EXPECT_FALSE(QFileInfo::exists(spatne));
    EXPECT_EQ(VratParam(VlastnikInstalace, QLatin1String(ozuspoj::ParametrCesty)), cesta);
}

}   // namespace
