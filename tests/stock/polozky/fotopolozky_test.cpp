// An item's photo: where a file named by the item lies, which names are
// pictures, a picture chosen under each storage mode, one kept at a web
// address fetched from a server on 127.0.0.1, and what is no picture.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include "platform/netservers.h"
#include "production/tv001.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "stock/polozky/fotopolozky.h"
#include "support/soubory.h"

namespace polozky_foto_test {

namespace foto = stock::foto;
inline QString t8(const char* t) { return QString::fromUtf8(t); }

struct Nastaveni {
    TS001Rec ts001 = TS001;
    TV001Rec tv001 = TV001;
    ~Nastaveni()
    {
        TS001 = ts001;
        TV001 = tv001;
    }
};

QByteArray obrazek(const char* format, int w = 40, int h = 20)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(Qt::red);
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    i.save(&b, format);
    return out;
}

TEST(FotoPolozky, ThePathOfANamedPhoto)
{
    Nastaveni n;
    TS001.SlozkaFoto = t8("/srv/foto/");
    TV001.Zak_SlozkaFoto = t8("/srv/zakazky");
    const struct {
        const char *slozka, *cislo, *nazev, *cesta;
    } pripady[] = {
        {"/srv/foto/", "SROUB", "sroub.jpg", "/srv/foto/sroub.jpg"},
        {"https://shop.example.cz/obr//", "SROUB", "sroub.jpg", "https://shop.example.cz/obr/sroub.jpg"},
        {"C:\\FOTO\\", "SROUB", "sroub.jpg", "C:\\FOTO\\sroub.jpg"},
        {"/srv/foto", "ZAK_12", "ZAK_12_kolo.jpg", "/srv/zakazky/ZAK_12_kolo.jpg"},
        {"/srv/foto", "SROUB", "http://jinde.cz/a.png", "http://jinde.cz/a.png"},
        {"/srv/foto", "SROUB", "/mnt/sdilene/b.png", "/mnt/sdilene/b.png"},
        {"/srv/foto", "SROUB", "  ", ""},
        {"/srv/foto", "SROUB", "../tajne.png", ""},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        TS001.SlozkaFoto = t8(c.slozka);
        EXPECT_EQ(foto::CestaFoto(t8(c.cislo), t8(c.nazev)), t8(c.cesta));
    }
    for (const char* ano : {"a.jpg", "a.JPEG", "b.png", "c.bmp", "d.gif", "https://x.cz/e.jpg?v=2"}) EXPECT_TRUE(foto::JeObrazek(t8(ano))) << ano;
    for (const char* ne : {"spust.exe", "skript.sh", "a.jpg.desktop", "bez", "https://x.cz/stahni.php"})
        EXPECT_FALSE(foto::JeObrazek(t8(ne))) << ne;
}

// A PNG chosen: mode 1 keeps a bitmap, mode 2 a JPEG in the row; mode 3 copies
// the file into the photo folder (a job order's under its number) and keeps
// the name, and takes one lying there already as it is.
TEST(FotoPolozky, APictureChosenUnderEachStorageMode)
{
    Nastaveni n;
    QTemporaryDir zdroj, slozka, zakazky;
    TS001.SlozkaFoto = slozka.path();
    TV001.Zak_SlozkaFoto = zakazky.path();
    const QString png = zdroj.filePath(t8("šroub.png"));
    ASSERT_TRUE(testsupport::zapisSoubor(png, obrazek("PNG")));

    foto::NactenaFoto v = foto::NactiFotoSoubor(png, t8("SROUB"), 1);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_EQ(v.nazev, t8("šroub.png"));
    EXPECT_TRUE(v.obrazek.startsWith("BM"));
    v = foto::NactiFotoSoubor(png, t8("SROUB"), 2);
    ASSERT_TRUE(v.hotovo);
    EXPECT_TRUE(v.obrazek.startsWith("\xFF\xD8"));
    EXPECT_EQ(foto::ObrazekPolozky(v.obrazek, t8("SROUB"), v.nazev).size(), QSize(40, 20));

    v = foto::NactiFotoSoubor(png, t8("SROUB"), 3);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_TRUE(v.obrazek.isEmpty());
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{t8("šroub.png")});
    TS001.ZpusobFoto = 3;
    EXPECT_EQ(foto::ObrazekPolozky({}, t8("SROUB"), v.nazev).size(), QSize(40, 20));
    // the file of the folder itself: taken as it is
    const QString vSlozce = slozka.filePath(t8("šroub.png"));
    v = foto::NactiFotoSoubor(vSlozce, t8("SROUB"), 3);
    EXPECT_TRUE(v.hotovo);
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files).size(), 1);

    v = foto::NactiFotoSoubor(png, t8("ZAK_7"), 3);
    ASSERT_TRUE(v.hotovo);
    EXPECT_EQ(v.nazev, t8("ZAK_7_šroub.png"));
    EXPECT_TRUE(QFile::exists(zakazky.filePath(t8("ZAK_7_šroub.png"))));

    // what is no picture, a file that is not there, no storage mode
    const QString pdf = zdroj.filePath(t8("list.pdf"));
    ASSERT_TRUE(testsupport::zapisSoubor(pdf, "%PDF-1.4"));
    const QString falesny = zdroj.filePath(t8("falesny.jpg"));
    ASSERT_TRUE(testsupport::zapisSoubor(falesny, "neni to obrazek"));
    for (const auto& [soubor, zpusob, zprava] :
         {std::tuple{pdf, 3, t8("Při načítání obrázku došlo k chybě !")},
          std::tuple{falesny, 2, t8("Při načítání obrázku došlo k chybě !")},
          std::tuple{zdroj.filePath(t8("chybi.jpg")), 3, t8("Soubor ") + zdroj.filePath(t8("chybi.jpg")) + t8(" nenalezen !")},
          std::tuple{png, 0, t8("Není nastaven způsob ukládání obrázků !")}}) {
        SCOPED_TRACE(soubor.toStdString());
        v = foto::NactiFotoSoubor(soubor, t8("SROUB"), zpusob);
        EXPECT_FALSE(v.hotovo);
        EXPECT_EQ(v.zprava, zprava);
    }
    EXPECT_FALSE(QFile::exists(slozka.filePath(t8("list.pdf"))));
}

// A photo at a web address (an item's full address, or a name in a web
// folder) is fetched; a missing one or a server that is not there leaves
// the item without a picture.
TEST(FotoPolozky, APhotoAtAWebAddressIsFetched)
{
    Nastaveni n;
    netservers::Server web(t8("http"));
    ASSERT_TRUE(testsupport::zapisSoubor(web.file(t8("kolo.jpg")), obrazek("JPG", 30, 60)));
    TS001.ZpusobFoto = 3;
    const QString adresa = t8("http://127.0.0.1:%1/files/").arg(web.port());
    EXPECT_EQ(foto::ObrazekPolozky({}, t8("KOLO"), adresa + t8("kolo.jpg")).size(), QSize(30, 60));
    TS001.SlozkaFoto = adresa;
    EXPECT_EQ(foto::ObrazekPolozky({}, t8("KOLO"), t8("kolo.jpg")).size(), QSize(30, 60));
    EXPECT_TRUE(foto::ObrazekPolozky({}, t8("KOLO"), t8("chybi.jpg")).isNull());
    EXPECT_TRUE(foto::ObrazekPolozky({}, t8("KOLO"), t8("http://127.0.0.1:1/kolo.jpg")).isNull());
}

} // namespace polozky_foto_test
