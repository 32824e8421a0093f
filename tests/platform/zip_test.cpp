// The zip component on real archives in temporary folders, including damaged,
// truncated and hostile ones.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <zip.h>
#include "platform/zip.h"
#include "support/soubory.h"

namespace {

// An archive with entries of any names, as another program might have written it.
void archivSeJmeny(const QString& cesta, const QList<QPair<QByteArray, QByteArray>>& polozky)
{
    int kod = 0;
    // ZIP_TRUNCATE drops the entries of an archive already at this path, which matters because one
    // test writes the same file for each of its cases.
    zip_t* z = zip_open(QFile::encodeName(cesta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    ASSERT_NE(z, nullptr);
    for (const auto& [jmeno, obsah] : polozky) {
        // The last argument 1 of zip_source_buffer hands the buffer to libzip, which releases it
        // with free(), so it has to come from malloc. The extra byte keeps the request above zero
        // for an empty content.
        auto* data = static_cast<char*>(malloc(size_t(obsah.size()) + 1));
        memcpy(data, obsah.constData(), size_t(obsah.size()));
        zip_source_t* s = zip_source_buffer(z, data, zip_uint64_t(obsah.size()), 1);
        ASSERT_GE(zip_file_add(z, jmeno.constData(), s, ZIP_FL_ENC_UTF_8), 0);
    }
    // libzip reads the sources and writes the archive only on closing, so the buffers must live
    // until here.
    ASSERT_EQ(zip_close(z), 0);
}

QStringList soubory(const QString& slozka)
{
    return QDir(slozka).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

struct Zip : ::testing::Test {
    QTemporaryDir dir;
    QString zdroj, cil;
    // The component carries state from call to call: the error text, the list of extracted files
    // and the overwrite option. Each test gets a fresh one with its fixture.
    TDataModule2 zm;
    void SetUp() override
    {
        zdroj = dir.filePath("zdroj");
        cil = dir.filePath("cil");
        QDir().mkpath(zdroj);
        QDir().mkpath(cil);
    }
};

} // namespace

TEST_F(Zip, PackedFilesComeBackWithTheirFullPathsAndOverwriteOnlyWhenAsked)
{
    EXPECT_TRUE(testsupport::zapisSoubor(zdroj + "/faktura.txt", QByteArray(100000, 'a')));
    EXPECT_TRUE(testsupport::zapisSoubor(zdroj + "/obrázek.jpg", QByteArray("JPEGDATA")));
    const QString archiv = dir.filePath("záloha.zip");
    QProgressBar bar;
    zm.ProgressBarZip1 = &bar;
    ASSERT_TRUE(zm.Pridej(archiv, {zdroj + "/faktura.txt", zdroj + "/obrázek.jpg"})) << zm.chyba.toStdString();
    // The bar is a local of the test and is destroyed before the fixture's component, so the
    // pointer is taken back.
    zm.ProgressBarZip1 = nullptr;
    EXPECT_EQ(bar.value(), 100);
    EXPECT_EQ(zm.Obsah(archiv), (QStringList{"faktura.txt", "obrázek.jpg"}));
    // adding a file of the same name again replaces its entry
    ASSERT_TRUE(zm.Pridej(archiv, {zdroj + "/faktura.txt"}));
    EXPECT_EQ(zm.Obsah(archiv), (QStringList{"faktura.txt", "obrázek.jpg"}));
    // already compressed kinds are stored, the rest compressed
    {
        zip_t* z = zip_open(QFile::encodeName(archiv).constData(), ZIP_RDONLY, nullptr);
        ASSERT_NE(z, nullptr);
        zip_stat_t st;
        ASSERT_EQ(zip_stat(z, "obrázek.jpg", ZIP_FL_ENC_UTF_8, &st), 0);
        EXPECT_EQ(st.comp_method, ZIP_CM_STORE);
        ASSERT_EQ(zip_stat(z, "faktura.txt", ZIP_FL_ENC_UTF_8, &st), 0);
        EXPECT_NE(st.comp_method, ZIP_CM_STORE);
        zip_discard(z);
    }

    zm.SeznamZM1.clear();
    ASSERT_TRUE(zm.Rozbal(archiv, cil)) << zm.chyba.toStdString();
    EXPECT_EQ(zm.SeznamZM1, (QStringList{QDir(cil).absoluteFilePath("faktura.txt"), QDir(cil).absoluteFilePath("obrázek.jpg")}));
    EXPECT_EQ(testsupport::obsahSouboru(cil + "/faktura.txt"), QByteArray(100000, 'a'));
    EXPECT_EQ(soubory(cil), (QStringList{"faktura.txt", "obrázek.jpg"}));   // no temporary file left

    // Without the option an existing file stays and is not listed; with it, it is replaced.
    EXPECT_TRUE(testsupport::zapisSoubor(cil + "/faktura.txt", "moje úpravy"));
    zm.SeznamZM1.clear();
    // The mask "*.TXT" is meant to find faktura.txt, so case is ignored. Leaving an existing file
    // alone is not a failure: the call succeeds with an empty list.
    ASSERT_TRUE(zm.Rozbal(archiv, cil, {"*.TXT"}));
    EXPECT_TRUE(zm.SeznamZM1.isEmpty());
    EXPECT_EQ(testsupport::obsahSouboru(cil + "/faktura.txt"), QByteArray("moje úpravy"));
    // Has to be called before the extraction it is meant for, since Rozbal uses the option up.
    zm.AddOptionZM1();
    ASSERT_TRUE(zm.Rozbal(archiv, cil, {"*.txt"}));
    EXPECT_EQ(zm.SeznamZM1, QStringList{QDir(cil).absoluteFilePath("faktura.txt")});
    EXPECT_EQ(testsupport::obsahSouboru(cil + "/faktura.txt"), QByteArray(100000, 'a'));
    // the option holds for one extraction
    EXPECT_TRUE(testsupport::zapisSoubor(cil + "/faktura.txt", "znovu"));
    ASSERT_TRUE(zm.Rozbal(archiv, cil, {"*.txt"}));
    EXPECT_EQ(testsupport::obsahSouboru(cil + "/faktura.txt"), QByteArray("znovu"));
}

TEST_F(Zip, HostileNamesRefuseTheWholeArchiveAndSubfoldersAreFlattened)
{
    struct Pripad {
        QByteArray jmeno;
        bool prijato;
        const char* soubor;
    };
    // The refused names climb with "..", start at the root or use Windows separators and drive
    // letters; a/../../x.txt goes down one folder and up two, ending above the target. In the
    // accepted names the folders are dropped and just the last part is kept.
    const Pripad pripady[] = {
        {"../x.txt", false, nullptr},
        {"a/../../x.txt", false, nullptr},
        {"/etc/x.txt", false, nullptr},
        {"..\\x.txt", false, nullptr},
        {"C:\\x.txt", false, nullptr},
        {"složka/vnořená/x.txt", true, "x.txt"},
        {"./y.txt", true, "y.txt"},
    };
    for (const Pripad& p : pripady) {
        QTemporaryDir slozka;
        const QString archiv = dir.filePath("zly.zip");
        // The good entry comes first: code that checked names while extracting would have written
        // dobry.txt before it met the bad one.
        archivSeJmeny(archiv, {{"dobry.txt", "ok"}, {p.jmeno, "zlo"}});
        zm.SeznamZM1.clear();
        EXPECT_EQ(zm.Rozbal(archiv, slozka.path()), p.prijato) << p.jmeno.constData();
        if (p.prijato) {
            EXPECT_EQ(soubory(slozka.path()), (QStringList{"dobry.txt", p.soubor})) << p.jmeno.constData();
        } else {
            EXPECT_TRUE(zm.chyba.contains(QStringLiteral("nepřípustné jméno"))) << zm.chyba.toStdString();
            EXPECT_TRUE(soubory(slozka.path()).isEmpty()) << p.jmeno.constData();   // not even the good one
            EXPECT_TRUE(zm.SeznamZM1.isEmpty());
        }
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x.txt")));
}

TEST_F(Zip, DamagedTruncatedOrMissingArchivesLeaveTheFolderAsItWas)
{
    EXPECT_TRUE(testsupport::zapisSoubor(zdroj + "/a.txt", QByteArray(200000, 'x') + QByteArray(50000, 'y')));
    EXPECT_TRUE(testsupport::zapisSoubor(zdroj + "/b.txt", QByteArray(300000, 'z')));
    const QString archiv = dir.filePath("dobry.zip");
    ASSERT_TRUE(zm.Pridej(archiv, {zdroj + "/a.txt", zdroj + "/b.txt"}));
    const QByteArray cely = testsupport::obsahSouboru(archiv);

    // An older a.txt lies in the target and overwriting is allowed below, so a first entry written
    // before the second fails would be noticed.
    EXPECT_TRUE(testsupport::zapisSoubor(cil + "/a.txt", "předchozí"));
    struct Pripad {
        const char* popis;
        QByteArray obsah;
    };
    QByteArray poskozeny = cely;
    // a byte in the middle of the second entry's compressed data: its checksum fails
    poskozeny[poskozeny.size() / 2 + 200] = char(poskozeny[poskozeny.size() / 2 + 200] ^ 0x5A);
    // A zip keeps its directory at the end, so the half file lacks what is needed to open it. The
    // damaged one keeps its directory and fails only when the data are unpacked.
    const Pripad pripady[] = {
        {"truncated", cely.left(cely.size() / 2)},
        {"damaged", poskozeny},
        {"not a zip", QByteArray("toto není archiv")},
        {"empty", QByteArray()},
    };
    for (const Pripad& p : pripady) {
        const QString a = dir.filePath("spatny.zip");
        EXPECT_TRUE(testsupport::zapisSoubor(a, p.obsah));
        // Asked for again in each round, as it holds for one extraction; without it a.txt would
        // stay for the wrong reason.
        zm.AddOptionZM1();
        zm.SeznamZM1.clear();
        EXPECT_FALSE(zm.Rozbal(a, cil)) << p.popis;
        EXPECT_FALSE(zm.chyba.isEmpty()) << p.popis;
        EXPECT_EQ(soubory(cil), QStringList{"a.txt"}) << p.popis;
        EXPECT_EQ(testsupport::obsahSouboru(cil + "/a.txt"), QByteArray("předchozí")) << p.popis;
        EXPECT_TRUE(zm.SeznamZM1.isEmpty()) << p.popis;
    }
    EXPECT_FALSE(zm.Rozbal(dir.filePath("neni.zip"), cil));
    EXPECT_FALSE(zm.Rozbal(archiv, dir.filePath("neni-slozka")));
    // One missing source fails the whole packing, and no archive is left behind.
    EXPECT_FALSE(zm.Pridej(dir.filePath("x.zip"), {zdroj + "/chybi.txt"}));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x.zip")));
}

TEST(ZipJmena, SafeNamesAndCompressedKinds)
{
    // The result is the last part of the path. An empty text stands for a name that gives no file:
    // one with ".." in it, one that ends in a slash as folder entries do, or an empty one.
    EXPECT_EQ(BezpecneJmeno("a/b/c.txt"), "c.txt");
    EXPECT_EQ(BezpecneJmeno("c.txt"), "c.txt");
    EXPECT_EQ(BezpecneJmeno("../c.txt"), "");
    EXPECT_EQ(BezpecneJmeno(".."), "");
    EXPECT_EQ(BezpecneJmeno("a/"), "");
    EXPECT_EQ(BezpecneJmeno(""), "");
    EXPECT_TRUE(JeKomprimovany("zaloha.ZIP"));
    EXPECT_TRUE(JeKomprimovany("x.tar.gz"));
    EXPECT_FALSE(JeKomprimovany("data.fbk"));
}
