// Workstation services of the shared-routine form on real databases, files
// and the test's own settings store.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include "support/prostredi.h"
#include "platform/memtable/memtable.h"
#include "platform/settings.h"
#include "platform/secrets.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/text/tajemstvi.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

namespace {

// Fixture for the routines of the global FormH02, with real system and data databases in p. The
// responder r is in place for dialogs while a test runs.
struct Pracoviste : ::testing::Test {
    testsupport::Prostredi p;
    ui::Responder r;
    // Makes this process workstation 1, so rows stored with CisloPC 1 are its own and those with 2
    // belong to another.
    void SetUp() override { TH002.LanCisloPC = 1; }
};

} // namespace

TEST_F(Pracoviste, PrinterOfAReportIsTheWorkstationsOwn)
{
    testsupport::proved(p.sysDb(), "insert into HS12 (CisloPC, NazevSestavy, NazevTiskarny) values (1, 'FAKTURA', 'Laser v účtárně')");
    testsupport::proved(p.sysDb(), "insert into HS12 (CisloPC, NazevSestavy, NazevTiskarny) values (2, 'DODACI', 'Sklad')");
    QStringList zvolene;
    // The hook receives the printer name, so the test can see what would be set. It holds a
    // reference to the local list and therefore has to be cleared before the test ends.
    FormH02->nastavTiskarnu = [&zvolene](const QString& t) { zvolene << t; };
    // The row says FAKTURA and the call says faktura, so report names are matched here without
    // regard to case.
    EXPECT_EQ(FormH02->NastavTiskHS12("faktura"), QStringLiteral("Laser v účtárně"));
    EXPECT_EQ(FormH02->NastavTiskHS12("DODACI"), QString());   // another workstation's
    EXPECT_EQ(FormH02->NastavTiskHS12(""), QString());
    // One entry after three calls: a report without a printer of its own doesn't call the hook at
    // all.
    EXPECT_EQ(zvolene, QStringList{QStringLiteral("Laser v účtárně")});
    FormH02->nastavTiskarnu = {};
}

TEST_F(Pracoviste, AttachmentsOfAReportByVariantInTheirOrder)
{
    // The rows are stored out of order, b.pdf with Por 2 before a.pdf with Por 1, to show that Por
    // decides. A NULL and an empty variant both mean the report without a variant.
    const char* radky[][4] = {
        {"Faktura", nullptr, "2", "b.pdf"}, {"Faktura", "", "1", "a.pdf"}, {"Faktura", "En", "1", "en.pdf"},
        {"faktura", nullptr, "1", "male.pdf"}, {"Faktura", "DE", "1", "de.pdf"},
    };
    for (const auto& rd : radky)
        testsupport::proved(p.sysDb(), "insert into HS17 (NazevSestavy, Varianta, Por, Priloha) values (:P1, :P2, :P3, :P4)",
                            {rd[0], rd[1] ? QVariant(QString::fromLatin1(rd[1])) : QVariant(), QString(rd[2]).toInt(), rd[3]});
    struct Pripad {
        const char* zadani;
        QStringList prilohy;
    };
    // The part after "#" is the variant and is compared without regard to case, so "#en" finds
    // "En". An unknown variant such as FR gives an empty list and doesn't fall back to the plain
    // report's files.
    const Pripad pripady[] = {
        {"Faktura", {"a.pdf", "b.pdf"}},
        {"Faktura#en", {"en.pdf"}},
        {"Faktura#De", {"de.pdf"}},
        {"faktura", {"male.pdf"}},   // the name is compared exactly
        {"Faktura#FR", {}},
        {"Jiná", {}},
    };
    for (const Pripad& c : pripady) {
        // Seeded with a leftover, so the cases that expect an empty list prove that the old
        // content is dropped.
        FormH02->SeznamPriloh = QStringList{"zbylé z minula"};
        FormH02->NastavTiskHS17(QString::fromUtf8(c.zadani));
        EXPECT_EQ(FormH02->SeznamPriloh, c.prilohy) << c.zadani;
    }
    // An empty report name is the exception: the list is left alone.
    FormH02->SeznamPriloh = QStringList{"zůstane"};
    FormH02->NastavTiskHS17("");
    EXPECT_EQ(FormH02->SeznamPriloh, QStringList{"zůstane"});
}

TEST_F(Pracoviste, EmailSignatureByLanguage)
{
    // The signature has a line break, which must survive the trip through the database. A language
    // without a row gives an empty text.
    testsupport::proved(p.datDb(), "insert into HC13 (KodZeme, EmailPodpis) values ('EN', :P1)", {QStringLiteral("Best regards\nKorvantis")});
    EXPECT_EQ(FormH02->NactiEmailPodpis("EN"), QStringLiteral("Best regards\nKorvantis"));
    EXPECT_EQ(FormH02->NactiEmailPodpis("DE"), QString());
}

TEST_F(Pracoviste, BackupSettingsAreCopiedOnceIntoTheInstallationsKey)
{
    const QString stary = QStringLiteral("\\Software\\Korvantis\\BackUp");
    const QString novy = QStringLiteral("\\Software\\Korvantis\\Zaloha2");
    FormH02->PrevedBackupKlic("Zaloha2");   // nothing to copy yet
    // The call with nothing to copy must leave no BackupFileName behind, because the same call
    // further down still has to do the copying.
    EXPECT_FALSE(settings::contains(novy, "BackupFileName"));
    TU001.Rok = 2024;
    const QByteArray heslo = TDataModule1::Zakoduj1("masterkey");
    settings::write(stary, "BackupFileName", "/zalohy/firma.fbk");
    settings::write(stary, "BackupGenType", "2");
    // Not a number on purpose; it is expected to read as 0 in the new key.
    settings::write(stary, "BackupGenCount", "pět");
    settings::write(stary, "SYSDBApassword", heslo);
    settings::write(stary, "BackupGen_d01_2024", 4);
    FormH02->PrevedBackupKlic("Zaloha2");
    EXPECT_EQ(settings::read(novy, "BackupFileName").toString(), "/zalohy/firma.fbk");
    EXPECT_EQ(settings::read(novy, "BackupWorkDir").toString(), "");
    EXPECT_EQ(settings::read(novy, "BackupGenType").toInt(), 2);
    EXPECT_EQ(settings::read(novy, "BackupGenCount").toInt(), 0);
    // the scrambled copy becomes a sealed one: neither clear nor merely scrambled in the new key
    const QVariant kopie = settings::read(novy, "SYSDBApassword");
    EXPECT_TRUE(secrets::isSealed(kopie.toString()));
    EXPECT_EQ(CtiHesloZRegistru(kopie, "SYSDBApassword"), QStringLiteral("masterkey"));
    EXPECT_NE(kopie.toByteArray(), heslo);
    // Written values may still be in memory, so they are forced out before the file is read
    // directly.
    settings::sync();
    QFile ulozeni(settings::location() + "/registry.ini");
    ASSERT_TRUE(ulozeni.open(QIODevice::ReadOnly));
    const QByteArray obsah = ulozeni.readAll();
    // Finding the sealed value first proves that this is the right file and that it is up to date.
    // Without that, the absence of the clear password below would prove nothing.
    EXPECT_TRUE(obsah.contains(kopie.toString().toLatin1()));
    EXPECT_FALSE(obsah.contains("masterkey"));
    // The old key had a value for 2024 only, and it is carried over; the 2023 and sys entries,
    // which it lacked, come out as 1.
    EXPECT_EQ(settings::read(novy, "BackupGen_d01_2024").toInt(), 4);
    EXPECT_EQ(settings::read(novy, "BackupGen_d01_2023").toInt(), 1);
    EXPECT_EQ(settings::read(novy, "BackupGen_sys").toInt(), 1);
    EXPECT_EQ(LogRadky().last(), QStringLiteral("Kopie nastavení zálohování v registru \"BackUp\" -> \"Zaloha2\""));
    // once only: a later change of the old key is not copied again
    settings::write(stary, "BackupFileName", "/jinde.fbk");
    FormH02->PrevedBackupKlic("Zaloha2");
    EXPECT_EQ(settings::read(novy, "BackupFileName").toString(), "/zalohy/firma.fbk");
}

TEST(Obrazky, PicturesBetweenKindsWithTheirStatus)
{
    QTemporaryDir dir;
    // Width and height differ, so the size check after the conversions would also notice swapped
    // sides.
    QImage obr(8, 6, QImage::Format_RGB32);
    obr.fill(Qt::red);
    ASSERT_TRUE(obr.save(dir.filePath("foto.jpg"), "JPG"));
    ASSERT_TRUE(obr.save(dir.filePath("foto.bmp"), "BMP"));
    ASSERT_TRUE(obr.save(dir.filePath("foto.png"), "PNG"));
    QFile f(dir.filePath("rozbity.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nic takového");
    f.close();

    QByteArray s = "staré";
    // Starts at a value that isn't expected from any call, so the first routine has to set it.
    // Below, 0 means done, 1 a missing file or empty input, and 2 data that can't be read as a
    // picture.
    int status = -1;
    NactiJpgJakoBmp(dir.filePath("foto.jpg"), s, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(s.startsWith("BM"));
    NactiBmpJakoJpg(dir.filePath("foto.bmp"), s, status);
    EXPECT_EQ(status, 0);
    // FF D8 are the first bytes of a JPEG file, as "BM" are those of a BMP.
    EXPECT_TRUE(s.startsWith("\xFF\xD8"));
    // Converts in place and needs the JPEG that the previous call left in s, so these steps can't
    // be reordered.
    PrevedJpgNaBmp(s, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(QImage::fromData(s, "BMP").size(), QSize(8, 6));
    NactiObrazekJakoBmp(dir.filePath("foto.png"), s, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(s.startsWith("BM"));

    // Both failing calls below must leave this text as it is; the caller keeps its old picture
    // when loading fails.
    s = "beze změny";
    NactiJpgJakoBmp(dir.filePath("neni.jpg"), s, status);
    EXPECT_EQ(status, 1);
    NactiJpgJakoBmp(dir.filePath("rozbity.jpg"), s, status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(s, QByteArray("beze změny"));
    QByteArray prazdny;
    PrevedJpgNaBmp(prazdny, status);
    EXPECT_EQ(status, 1);
}

TEST(TabulkaZeSouboru, RowsComeBackAndAnUnreadableFileIsReported)
{
    QTemporaryDir dir;
    ui::Responder r;
    // Source and target are built by the same function, so their fields agree when the saved rows
    // are read back.
    auto tabulka = [] {
        auto t = std::make_unique<MemTable>(QStringLiteral("S022"));
        t->addField("CISLO", MemFieldType::String, 10);
        t->addField("MNOZSTVI", MemFieldType::Integer);
        t->Open();
        return t;
    };
    auto zdroj = tabulka();
    for (int i = 1; i <= 3; ++i) {
        zdroj->Append();
        zdroj->FieldByName("CISLO").setAsString(QStringLiteral("P%1").arg(i));
        zdroj->FieldByName("MNOZSTVI").setAsString(QString::number(i * 10));
        zdroj->Post();
    }
    ASSERT_TRUE(zdroj->saveToFile(dir.filePath("S022.dat")));
    auto cil = tabulka();
    // A row already in the target shows that loading replaces the content: three rows are expected
    // afterwards, not four.
    cil->Append();
    cil->FieldByName("CISLO").setAsString("staré");
    cil->Post();
    NactiTabulkuZeSouboru(*cil, dir.filePath("S022.dat"));
    ASSERT_EQ(cil->RecordCount(), 3);
    // After loading, the table stands on the first row, so a caller can read without moving there.
    EXPECT_EQ(cil->RecNo(), 1);
    EXPECT_EQ(cil->FieldByName("CISLO").AsString(), "P1");
    cil->Last();
    EXPECT_EQ(cil->FieldByName("MNOZSTVI").AsString(), "30");

    NactiTabulkuZeSouboru(*cil, dir.filePath("neni.dat"));   // nothing happens
    EXPECT_EQ(cil->RecordCount(), 3);
    EXPECT_TRUE(r.texts().isEmpty());
    QFile f(dir.filePath("vadny.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("poškozeno");
    f.close();
    // Unlike a missing file, a damaged one is reported, once and with its path, and the three rows
    // loaded before stay.
    NactiTabulkuZeSouboru(*cil, dir.filePath("vadny.dat"));
    EXPECT_EQ(cil->RecordCount(), 3);   // left as it was
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_TRUE(r.texts()[0].startsWith(QStringLiteral("Chyba při načítání souboru: \r") + dir.filePath("vadny.dat")));
}
