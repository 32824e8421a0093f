// The data work of the installation's firms without a window: what a new firm
// starts with, which typed values are refused before anything is written, the
// guards of a delete, and the rows the system database then holds.
#include <gtest/gtest.h>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include "admin/sluzbaf01.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

namespace {

// Czech text in the literals is UTF-8, so names and messages with accented letters must be decoded
// here; QLatin1String would turn each such letter into two wrong characters.
QString sf(const char* t) { return QString::fromUtf8(t); }

// gtest builds a new fixture object for each test, so rows written by one test are not seen by the
// next. The order of the members matters: the file comes first, then the connection to it, then
// the service that uses the connection; they are destroyed in reverse.
struct SluzbaFirem : ::testing::Test {
    testsupport::TempDatabase sysSoubor{QStringLiteral("SYST.FDB")};
    std::unique_ptr<db::Database> sys = sysSoubor.connect();
    TSluzbaFirem sluzba{*sys};

    // The rows come back sorted by firm number, so a test may take value(1) as firm 1 while firms
    // 0 and 1 are stored. Columns are joined with a bar, and only these seven are compared.
    QStringList firmy()
    {
        return testsupport::orezaneRadky(*sys, sf("select CISLOFIRMY, NAZEV, ICO, DIC, PLATCEDPH, DPH1, DPH2 from H003 "
                                                 "order by CISLOFIRMY"));
    }
    // Starts from the defaults of a fixed date, so the rates 15 and 21 in the expected rows don't
    // depend on the day of the run. The number proposed for the empty list is overwritten, and the
    // remaining values pass the check, so a test that spoils one field gets a refusal for that
    // field alone.
    TFirma firma(int cislo, const char* nazev)
    {
        TFirma f = TSluzbaFirem::NovaFirma({}, QDate(2026, 3, 1));
        f.cislo = cislo;
        f.pole[QStringLiteral("NAZEV")] = sf(nazev);
        f.pole[QStringLiteral("ICO")] = QStringLiteral("27082440");
        f.pole[QStringLiteral("DIC")] = QStringLiteral("CZ27082440");
        return f;
    }
};

} // namespace

TEST_F(SluzbaFirem, ANewFirmTakesTheNumberOfFirmsOrTheFirstFreeOneAboveAndTheDefaults)
{
    struct Pripad {
        QList<int> obsazena;
        int cislo;
    };
    // The count of taken numbers is tried first, then the numbers above it. {0, 2} gives 2, which
    // is taken, so 3 results and the gap at 1 stays unused; {0, 1, 5} gives 3 at once.
    for (const Pripad& p : {Pripad{{0}, 1}, Pripad{{0, 1, 2}, 3}, Pripad{{0, 2}, 3}, Pripad{{0, 1, 5}, 3}}) {
        SCOPED_TRACE(p.cislo);
        EXPECT_EQ(TSluzbaFirem::NovaFirma(p.obsazena, QDate(2026, 3, 1)).cislo, p.cislo);
    }
    const TFirma f = TSluzbaFirem::NovaFirma({0, 1, 2}, QDate(2026, 3, 1));
    QStringList hodnoty;
    for (const char* n : {"ROK", "TYPORG", "PLATCEDPH", "PERIODAKH", "DPH1", "DPH2", "DPH3", "OSVOB", "VYPKORZAOK", "JU",
                          "ZAOKDPH", "KSYM"})
        hodnoty << f.text(n);
    // The double bar is the empty PERIODAKH.
    EXPECT_EQ(hodnoty.join('|'), sf("2026|1|N||15|21|10|N|N|N|2|0008"));
    // The third rate depends on the date passed in: 10 for 2026 above, 0 for 2014.
    EXPECT_EQ(TSluzbaFirem::NovaFirma({0}, QDate(2014, 6, 1)).text("DPH3"), QStringLiteral("0"));
}

TEST_F(SluzbaFirem, BadInputIsRefusedWithItsMessageAndNothingIsWritten)
{
    // Firm 0 must exist first: the corrections in the loop and the duplicate number after it both
    // need a stored row.
    ASSERT_TRUE(sluzba.Zapis(firma(0, "Zkušební"), true));
    const QStringList pred = firmy();
    struct Pripad {
        const char* pole;
        const char* hodnota;
        const char* zprava;
    };
    // The IČO check digit comes from weights 8 down to 2: for 2708244 the sum is 133, 133 mod 11
    // is 1, and 11 - 1 = 10 is written as 0, so 27082441 fails. A DIČ with eight digits gets the
    // same test, though its message speaks of the form. In the telephone only +420 counts as a
    // prefix: 00420 stays, which makes 17 characters without the space.
    const Pripad pripady[] = {
        {"ICO", "27082441", "Chybné IČO 27082441 - nesouhlasí kontrolní číslice !"},
        {"ICO", "2708244A", "Chybné IČO 2708244A - nesouhlasí kontrolní číslice !"},
        {"DIC", "SK2020123456", "Chybné DIČ SK2020123456 - DIČ firmy má tvar CZ a 8 až 10 číslic !"},
        {"DIC", "DE123456789", "Chybné DIČ DE123456789 - DIČ firmy má tvar CZ a 8 až 10 číslic !"},
        {"DIC", "CZ27082441", "Chybné DIČ CZ27082441 - DIČ firmy má tvar CZ a 8 až 10 číslic !"},
        {"DIC", "CZ1234567", "Chybné DIČ CZ1234567 - DIČ firmy má tvar CZ a 8 až 10 číslic !"},
        {"DPH2", "150", "Sazba DPH \"150\" není číslo od 0 do 99 !"},
        {"DPH1", "abc", "Sazba DPH \"abc\" není číslo od 0 do 99 !"},
        {"ROK", "26", "Účetní rok \"26\" není čtyřmístný rok !"},
        {"NAZEV", "  ", "Není zadán název firmy !"},
        {"PERIODAKH", "X", "Perioda kontrolního hlášení je N, M nebo Q !"},
        {"TELEFON1", "00420 377123456789",
         "Telefon 1 \"00420 377123456789\" má bez mezer a předvolby +420 více než 14 znaků - podání na finanční "
         "úřad ho nepřijme !"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.hodnota);
        TFirma f = firma(1, "Nová firma s.r.o.");
        f.pole[QLatin1String(p.pole)] = sf(p.hodnota);
        // the check names the field its message is about, for the window to show it
        QString sloupec;
        // Firm 1 is not among the taken numbers {0}, so the refusal can come only from the changed
        // field.
        EXPECT_FALSE(TSluzbaFirem::Kontrola(f, true, {0}, &sloupec).isEmpty());
        EXPECT_EQ(sloupec, QLatin1String(p.pole));
        const TVysledekUkonu v = sluzba.Zapis(f, true);
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
        EXPECT_EQ(v.zprava, sf(p.zprava));
        // The same check refuses a correction of a firm that is there.
        f.cislo = 0;
        EXPECT_EQ(sluzba.Zapis(f, false).zprava, sf(p.zprava));
    }
    // A number another workstation took meanwhile.
    const TVysledekUkonu v = sluzba.Zapis(firma(0, "Druhá"), true);
    // All values are good here, so only the number can be the cause.
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(v.zprava, sf("Firma číslo 0 již existuje !"));
    EXPECT_EQ(firmy(), pred);

    // Good Czech forms pass: a ten-digit DIČ of a person, a lower-case prefix.
    EXPECT_TRUE(TSluzbaFirem::Kontrola([&] {
                    TFirma f = firma(5, "Dobrá");
                    f.pole[QStringLiteral("TELEFON1")] = sf("+420 377 123 456");
                    return f;
                }(),
                                       true, {0})
                    .isEmpty());
    // An empty DIČ is accepted too.
    for (const char* dic : {"CZ7103192745", "cz27082440", ""}) {
        SCOPED_TRACE(dic);
        EXPECT_TRUE(TSluzbaFirem::Kontrola([&] {
                        TFirma f = firma(5, "Dobrá");
                        f.pole[QStringLiteral("DIC")] = sf(dic);
                        return f;
                    }(),
                                           true, {0})
                        .isEmpty());
    }
}

TEST_F(SluzbaFirem, AFirmIsWrittenInUpperCaseWhereItIsKeptSoCorrectedAndDeletedButNotTheTestFirmNorTheOpenOne)
{
    ASSERT_TRUE(sluzba.Zapis(firma(0, "Zkušební"), true));
    TFirma f = firma(1, "Nová firma s.r.o.");
    f.pole[QStringLiteral("DIC")] = QStringLiteral("cz27082440");
    f.pole[QStringLiteral("PLATCEDPH")] = QStringLiteral("m");
    // A decimal comma is accepted on input; the stored rate reads back as 12.5.
    f.pole[QStringLiteral("DPH1")] = QStringLiteral("12,5");
    ASSERT_TRUE(sluzba.Zapis(f, true));
    EXPECT_EQ(firmy(), QStringList({sf("0|Zkušební|27082440|CZ27082440|N|15|21"),
                                    sf("1|Nová firma s.r.o.|27082440|CZ27082440|M|12.5|21")}));
    // A payer status other than N, M or Q is stored as N.
    f.pole[QStringLiteral("PLATCEDPH")] = QStringLiteral("X");
    f.pole[QStringLiteral("NAZEV")] = sf("Nová firma a.s.");
    // The firm still holds the lower-case prefix and the comma typed before, so the correction
    // converts them again.
    ASSERT_TRUE(sluzba.Zapis(f, false));
    EXPECT_EQ(firmy().value(1), sf("1|Nová firma a.s.|27082440|CZ27082440|N|12.5|21"));
    const QList<TFirma> seznam = sluzba.Seznam();
    ASSERT_EQ(seznam.size(), 2);
    EXPECT_EQ(seznam[1].text("NAZEV"), sf("Nová firma a.s."));
    EXPECT_EQ(seznam[1].text("DPH1"), QStringLiteral("12.5"));

    struct Pripad {
        int cislo, otevrena;
        const char* zprava;
    };
    // Firm 0 is tried while firm 1 is open, so its refusal is not the one for an open firm. Its
    // message has a fixed name, not the stored "Zkušební".
    for (const Pripad& p : {Pripad{0, 1, "Firmu \"Zkušební data\" nelze zrušit !!!"},
                            Pripad{1, 1, "Otevřenou firmu nelze zrušit - nejprve vyberte jinou firmu !"}}) {
        const TVysledekUkonu v = sluzba.Zrus(p.cislo, p.otevrena);
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
        EXPECT_EQ(v.zprava, sf(p.zprava));
    }
    EXPECT_EQ(firmy().size(), 2);
    // The same firm 1 can be deleted once firm 0 is the open one.
    ASSERT_TRUE(sluzba.Zrus(1, 0));
    EXPECT_EQ(firmy(), QStringList{sf("0|Zkušební|27082440|CZ27082440|N|15|21")});
    // A correction of a firm deleted meanwhile writes nothing and says so.
    const TVysledekUkonu v = sluzba.Zapis(f, false);
    EXPECT_EQ(v.zprava, sf("Firma číslo 1 již v seznamu není !"));
}

TEST_F(SluzbaFirem, AJpegPictureIsStoredAsABitmapAndABitmapAsItIs)
{
    QTemporaryDir dir;
    QImage obr(12, 8, QImage::Format_RGB32);
    obr.fill(QColor(200, 30, 30));
    const QString jpg = dir.filePath(QStringLiteral("logo.JPG")), bmp = dir.filePath(QStringLiteral("razitko.bmp"));
    ASSERT_TRUE(obr.save(jpg, "JPG"));
    ASSERT_TRUE(obr.save(bmp, "BMP"));
    QByteArray b;
    QString zprava;
    ASSERT_TRUE(TSluzbaFirem::NactiObrazek(jpg, b, zprava)) << zprava.toStdString();
    // "BM" are the first two bytes of a BMP file, so the bytes were converted, not just read; the
    // upper-case extension JPG is accepted.
    EXPECT_TRUE(b.startsWith("BM"));
    EXPECT_EQ(QImage::fromData(b).size(), QSize(12, 8));
    ASSERT_TRUE(TSluzbaFirem::NactiObrazek(bmp, b, zprava));
    QFile f(bmp);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Byte for byte equality shows that a bitmap is not decoded and encoded again.
    EXPECT_EQ(b, f.readAll());
    // A missing file gives false and a message with its full path.
    EXPECT_FALSE(TSluzbaFirem::NactiObrazek(dir.filePath(QStringLiteral("neni.bmp")), b, zprava));
    EXPECT_EQ(zprava, sf("Obrázek nelze načíst: ") + dir.filePath(QStringLiteral("neni.bmp")));
}
