// The parcel data handed to a carrier: the parcels not sent yet of the
// node's range, the post's data file in code page 852 zipped and mailed, the
// batch recorded and the parcels stamped in one piece of work; a failed mail
// or a missing folder leaves nothing, and a rerun sends.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "platform/netservers.h"
#include "platform/secrets.h"
#include "platform/zip.h"
#include "shared/transfer/ftpprenos.h"
#include "shared/firmatest.h"
#include "stock/rozvoz/datadopravcu.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace datadopravcu_test {

namespace bl = stock::baliky;

// Pins the small pure helpers behind the post's file: check digit, phone form, customer code and
// file names. No database is needed, so a failure here explains a wrong column in the record test
// further down.
TEST(DataDopravcu, TheS10CheckDigitAndThePostsPhones)
{
    // The check digit is appended to the number, so the result is n * 10 plus the digit. For
    // 47312482 the S10 weights 8, 6, 4, 2, 3, 5, 9, 7 give the sum 200, 200 mod 11 is 2 and 11 - 2
    // is 9. Zero is the edge case: 11 - 0 is 11, which is written as 5. For 1 the sum is 7, so the
    // digit is 4 and the result 14.
    const std::pair<int64_t, int64_t> cisla[] = {{47312482, 473124829}, {123456789, 1234567895}, {0, 5}, {1, 14}};
    for (const auto& [n, c] : cisla) EXPECT_EQ(bl::KontrolniCisloS10(n), c) << n;
    // Spaces go, a leading 00 becomes +, a bare nine-digit number gets +420, and a number that
    // already starts with 420 gets just the plus. A foreign prefix is kept. An empty phone stays
    // empty instead of turning into a lone prefix.
    const std::pair<const char*, const char*> telefony[] = {
        {"603 123 456", "+420603123456"}, {"+420 603 123 456", "+420603123456"}, {"603123456", "+420603123456"},
        {"420603123456", "+420603123456"}, {"+421 903 123 456", "+421903123456"}, {"00421903123456", "+421903123456"},
        {"", ""}};
    for (const auto& [t, c] : telefony) EXPECT_EQ(bl::TelefonPosta(QString::fromUtf8(t)), QString::fromUtf8(c)) << t;
    // A customer code is one letter and four digits, and a lower-case letter passes. The refused
    // ones are too short, without a letter, too long, with a second letter, with an accented
    // letter, and empty.
    for (const char* k : {"B1234", "x0000"}) EXPECT_TRUE(bl::PlatnyKodZakaznika(QString::fromUtf8(k))) << k;
    for (const char* k : {"B123", "12345", "B12345", "BB234", "Č1234", ""}) EXPECT_FALSE(bl::PlatnyKodZakaznika(QString::fromUtf8(k))) << k;
    // The name is built from the batch number and the digits of the code. For B4567 and batch 5 it
    // is nb, 005, the last two digits 67 and a 0. The extension of the data file is t and the
    // first two digits, t45.
    EXPECT_EQ(bl::SouborDatPosta(QStringLiteral("B4567"), 5), QStringLiteral("nb005670.t45"));
    // The archive shares the stem of its data file and differs in the extension, the same two
    // digits followed by 1, so both can lie in one folder.
    EXPECT_EQ(bl::ArchivDatPosta(QStringLiteral("B4567"), 5), QStringLiteral("nb005670.451"));
}

// A site's range of parcels as the firm's network sets it; a setting that is
// no range is refused, never read as "every parcel".
TEST(DataDopravcu, TheNodesRangeComesFromItsSetting)
{
    // An empty or blank setting falls back to the node's default: node 2 gets everything from
    // 20000000 up, nodes 1 and 3 get 0 to 20000000. An upper bound of 0 stands for no upper limit,
    // which is also how "20000000 - " is read; an open start is read as 0.
    struct Pripad {
        const char* text;
        int uzel;
        int64_t od, do_;
    } dobre[] = {{"", 1, 0, 20000000},
                 {"  ", 3, 0, 20000000},
                 {"", 2, 20000000, 0},
                 {"30000000-40000000", 3, 30000000, 40000000},
                 {" 20000000 - ", 2, 20000000, 0},
                 {"-20000000", 1, 0, 20000000}};
    for (const Pripad& c : dobre) {
        const std::optional<bl::RozsahUzlu> r = bl::RozsahUzluZNastaveni(QString::fromUtf8(c.text), c.uzel);
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->od, c.od) << c.text;
        EXPECT_EQ(r->do_, c.do_) << c.text;
    }
    // Among the refused texts are a single number with no dash, bounds in the wrong order, a
    // second dash, exponent notation, a space inside a number and values with too many digits. The
    // result is an empty optional, so a caller has to look at it before using the bounds.
    for (const char* t : {"abc", "30000000", "40000000-30000000", "5-6", "1-2-3", "-5-", "1e7-2e7", "x-", "9999999999999-",
                          "-100000000000000", "1 000-2 000"})
        EXPECT_FALSE(bl::RozsahUzluZNastaveni(QString::fromUtf8(t), 1)) << t;
}

// The fixture for the post: a firm database with six parcels, three of which node 1 has still to
// send. The mail is replaced by a callback that writes down what it was given and answers with
// postaBere.
struct DataPosty : firmatest::FirmaTest {
    QTemporaryDir slozka;
    // One "address|subject|file name" entry per mail attempt, refused attempts included, because
    // the callback appends before it answers.
    QStringList poslano;
    // The answer of the mail callback. It is read at the moment of the call, so a test may change
    // it after the step was built.
    bool postaBere = true;

    void SetUp() override
    {
        FirmaTest::SetUp();
        // The last used batch number is 6 and dated today, so the next batch in these tests is
        // number 7.
        proved("update HC12 set CISDAVKY = 6, DATDAVKY = current_date where ZPUSDOPR = 'POST CZ'");
        proved("insert into H023 (FAKTURA, NAZEV, ICO, KCCELC) values (250001, 'Delta', '25596641', 900)");
        proved("insert into H023 (FAKTURA, NAZEV, KCCELC) values (250002, 'Novák', 1250)");
        // These three make up node 1's batch: two 'B' parcels of one invoice and a single 'D'
        // parcel with 1250 to collect. The expected counts 2 and 1 and the record order of the
        // file come from here.
        balik(11000001, "02100000011", "B", 250001, 1, 2, "0", "2.5");
        balik(11000002, "02100000022", "B", 250001, 2, 2, "0", "1");
        balik(11000003, "02100000033", "D", 250002, 1, 1, "1250", "0.75");
        // another node's parcel, a cancelled one and one sent before
        balik(21000001, "02100000044", "B", 250002, 1, 1, "0", "1");
        // The kind '-' marks the cancelled parcel. Its ID lies in node 1's range and it has no
        // stamp, so the kind alone keeps it out of the batch.
        balik(11000004, "02100000055", "-", 250002, 1, 1, "0", "1");
        balik(11000005, "02100000066", "B", 250002, 1, 1, "0", "1");
        // The stamp in DATEMAIL is what takes this parcel out. It carries batch 6, so the tests
        // can see that a later run leaves an older batch number alone.
        proved("update S254 set DATEMAIL = current_timestamp - 1, DAVKA = 6 where ID = 11000005");
    }

    // Inserts one parcel for the post with a fixed recipient. The ID decides which node's range it
    // falls into, while ckod is the source of the S10 identifier in the file. Weight and amount
    // are given as text and parsed to Currency, which keeps the decimals exact; both must be
    // parsable, as the result is dereferenced at once.
    void balik(int64_t id, const char* ckod, const char* druh, int64_t faktura, int poradi, int pocet, const char* pkcd,
               const char* vaha)
    {
        proved("insert into S254 (ID, CKOD, ZPUSDOPR, TYP, DRUH, FAKTURA, PORADIBAL, POCETBAL, NAZEVDO, NAZEV1, PSC, MISTO,"
               " ULICE, TELEFON, EMAIL, VAHACELK, PKCD) values (:ID, :CKOD, 'POST CZ', 'DR', :DRUH, :F, :P, :N, 'Delta',"
               " 'Příjemce Žluťoučký', '11000', 'Praha', 'Dlouhá 5', '603 123 456', 'a@b.cz', :V, :K)",
               [&](db::Query& q) {
                   q.ParamByName("ID").setInt64(id);
                   q.ParamByName("CKOD").setString(QString::fromLatin1(ckod));
                   q.ParamByName("DRUH").setString(QString::fromLatin1(druh));
                   q.ParamByName("F").setInt64(faktura);
                   q.ParamByName("P").setInteger(poradi);
                   q.ParamByName("N").setInteger(pocet);
                   q.ParamByName("V").setCurrency(*Currency::parse(QString::fromLatin1(vaha)));
                   q.ParamByName("K").setCurrency(*Currency::parse(QString::fromLatin1(pkcd)));
               });
    }

    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }

    // Builds a step with settings that pass, so that a test spoils just the one it is about. The
    // folder is taken as given and not created, which the test of an absent folder relies on.
    bl::KrokPostaSoubor krok(const QString& kam)
    {
        bl::KrokPostaSoubor k;
        k.kodZakaznika = QStringLiteral("B1234");
        k.slozka = kam;
        k.adresa = QStringLiteral("posta@example.cz");
        k.predmet = QStringLiteral("Firma - pruvodni seznam zasilek");
        k.telefonOdesilatele = QStringLiteral("321 000 111");
        k.emailOdesilatele = QStringLiteral("firma@example.cz");
        k.posli = [this](const QString& a, const QString& p, const QString& s) {
            // Just the file name is kept, because the temporary folder has another path in each
            // run.
            poslano << a + QLatin1Char('|') + p + QLatin1Char('|') + QFileInfo(s).fileName();
            return postaBere;
        };
        return k;
    }

    // One run through the piece-of-work runner, as the book runs it.
    TVysledekUkonu posli(bl::KrokDopravce& k, int uzel = 1)
    {
        db::Transaction tr(dm.pFIBDBData);
        TProvadecUkonu p(tr);
        TUkonKnihy u;
        u.zmena = QStringLiteral("Poslat data");
        u.prace = [&](TTransakceKnihy& t) {
            bl::PosliData(t.rok, QStringLiteral("POST CZ"), bl::RozsahUzluVychozi(uzel),
                          QDateTime(programtime::today(), QTime(9, 5, 7)), 5, k);
        };
        return p.Proved(u, QStringLiteral("S254"));
    }
};

TEST_F(DataPosty, TheDataFileGoesZippedByMailAndTheBatchIsRecorded)
{
    // Follows one good run from the mail through the database to the columns of the packed file,
    // then repeats it with nothing left to send, and last runs it for the other node.
    bl::KrokPostaSoubor k = krok(slozka.path());
    const TVysledekUkonu v = posli(k);
    ASSERT_EQ(v.stav, TVysledekUkonu::Stav::Hotovo) << v.zprava.toStdString();
    EXPECT_EQ(poslano, QStringList{"posta@example.cz|Firma - pruvodni seznam zasilek|nb007340.121"});
    // POCETB counts the 'B' parcels and POCETD the 'D' parcels, here 2 and 1. The batch is the
    // stored counter plus one, 6 + 1 = 7.
    EXPECT_EQ(radky("select ZPUSDOPR, POCETB, POCETD, DAVKA, CU, NAZEV2 from S256"), QStringList{"POST CZ|2|1|7|5|"});
    // For the post the full path of the archive is stored, not the bare name. Writing the file
    // again later therefore has to cut the folder off.
    EXPECT_EQ(radky("select NAZEV1 from S256"), QStringList{QDir(slozka.path()).filePath("nb007340.121")});
    EXPECT_EQ(radky("select CISDAVKY from HC12 where ZPUSDOPR = 'POST CZ'"), QStringList{"7"});
    // The three parcels got stamp and batch together. 11000005 keeps batch 6, so the update
    // touches just the parcels that went into this file.
    EXPECT_EQ(radky("select ID, DAVKA from S254 where DATEMAIL is not null order by ID"),
              (QStringList{"11000001|7", "11000002|7", "11000003|7", "11000005|6"}));

    // the archive holds the data file; its records by the layout
    QTemporaryDir ven;
    TDataModule2 zip;
    ASSERT_TRUE(zip.Rozbal(QDir(slozka.path()).filePath("nb007340.121"), ven.path())) << zip.chyba.toStdString();
    QFile f(QDir(ven.path()).filePath("nb007340.t12"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray surove = f.readAll();
    ASSERT_TRUE(surove.endsWith("\r\n"));
    // Code page 852 uses one byte per character, so the lengths and columns checked on the decoded
    // text are also the byte positions in the file. Read as UTF-8, the accented names would shift
    // every later column.
    const QStringList vety = codepage::decode(surove, codepage::CP852).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(vety.size(), 3);
    for (const QString& v : vety) EXPECT_EQ(v.size(), 527) << v.toStdString();
    // Takes columns as a layout gives them, counted from 1 with both ends included. Columns 14 to
    // 29 become mid(13, 16).
    auto pole = [&](int veta, int od, int az) { return vety[veta].mid(od - 1, az - od + 1); };
    // The identifier is derived from the parcel code 02100000011: without the leading 02 and the
    // last digit it is 10000001. Its weighted sum is 8 + 7 = 15, 15 mod 11 is 4, and the check
    // digit is 7, which gives DR 10000001 7 CZ.
    EXPECT_EQ(pole(0, 1, 13), QStringLiteral("DR100000017CZ"));
    EXPECT_EQ(pole(0, 14, 29), programtime::today().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("09:05:07"));
    // Text columns are filled with spaces on the right. The accents are expected to survive here,
    // unlike in the DPD file, which is written in plain letters.
    EXPECT_EQ(pole(0, 30, 59), QStringLiteral("Příjemce Žluťoučký").leftJustified(30));
    EXPECT_EQ(pole(0, 60, 64), QStringLiteral("11000"));
    EXPECT_EQ(pole(0, 67, 106), QStringLiteral("Praha").leftJustified(40));
    EXPECT_EQ(pole(0, 147, 186), QStringLiteral("Dlouhá 5").leftJustified(40));
    EXPECT_EQ(pole(0, 199, 218), QStringLiteral("+420603123456").leftJustified(20));
    EXPECT_EQ(pole(0, 219, 268), QStringLiteral("a@b.cz").leftJustified(50));
    // Numbers are aligned to the right in 12 columns with a decimal point, weights with three
    // decimals and amounts with two. A parcel without cash on delivery has 0.00 there and not
    // blanks.
    EXPECT_EQ(pole(0, 281, 292), QStringLiteral("       2.500"));
    EXPECT_EQ(pole(2, 293, 304), QStringLiteral("     1250.00"));
    EXPECT_EQ(pole(0, 293, 304), QStringLiteral("        0.00"));
    EXPECT_EQ(pole(2, 305, 316), QStringLiteral("     1250.00"));
    // The services depend on the parcel's place in its invoice and on its kind: the first of two
    // parcels, the second of the two, and a single parcel with cash on delivery each get another
    // list.
    const QString sluzby[] = {"7+40+70", "70", "7+41"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pole(i, 317, 346), sluzby[i].leftJustified(30)) << i;
    // The invoice number, filled with zeros to ten digits, stands here just for the
    // cash-on-delivery parcel; the ordinary one has ten spaces. Columns 396 to 405 carry it for
    // the ordinary parcel too.
    EXPECT_EQ(pole(2, 359, 368), QStringLiteral("0000250002"));
    EXPECT_EQ(pole(0, 359, 368), QString(10, ' '));
    // Parcels of one invoice are tied together by the identifier of the first one, so the second
    // record repeats DR100000017CZ and not its own number. After it come the order and the count
    // in two digits each: 0102, then 0202.
    EXPECT_EQ(pole(1, 369, 381), QStringLiteral("DR100000017CZ")) << "the invoice's first parcel";
    EXPECT_EQ(pole(0, 382, 385), QStringLiteral("0102"));
    EXPECT_EQ(pole(1, 382, 385), QStringLiteral("0202"));
    // A parcel that is alone on its invoice belongs to no group, so both the identifier and the
    // order columns are blank.
    EXPECT_EQ(pole(2, 369, 385), QString(17, ' '));
    EXPECT_EQ(pole(0, 396, 405), QStringLiteral("0000250001"));
    EXPECT_EQ(pole(0, 424, 424), QStringLiteral("2"));
    EXPECT_EQ(pole(0, 458, 477), QStringLiteral("+420321000111").leftJustified(20));
    EXPECT_EQ(pole(0, 478, 527), QStringLiteral("firma@example.cz").leftJustified(50));

    // nothing left: said, nothing recorded
    poslano.clear();
    // The same step again: the three parcels are stamped by now and nothing else in the range
    // qualifies. The run is refused before the mail is called, so no empty file reaches the post
    // and no number is used up.
    const TVysledekUkonu znovu = posli(k);
    EXPECT_EQ(znovu.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(znovu.zprava, QStringLiteral("Nebyly nalezeny žádné nové údaje pro výstup dat !"));
    EXPECT_TRUE(poslano.isEmpty());
    EXPECT_EQ(radky("select count(*) from S256"), QStringList{"1"});

    // node 2 sends its own parcel only
    const TVysledekUkonu uzel2 = posli(k, 2);
    ASSERT_EQ(uzel2.stav, TVysledekUkonu::Stav::Hotovo) << uzel2.zprava.toStdString();
    EXPECT_EQ(radky("select DAVKA from S254 where ID = 21000001"), QStringList{"8"});
}

// Tries three ways to fail, one after the other on the same data, and then a good run. Each
// failure must leave the starting state, or the next check would fail for a reason of its own.
TEST_F(DataPosty, AFailedMailOrAMissingFolderLeavesNothingAndARerunSends)
{
    const QString chyba = QStringLiteral("Při odesílání dávky zásilek došlo k chybě ! Akci zopakujte !");
    // The starting state in three numbers: no batch, the counter still at 6, and one stamped
    // parcel, 11000005 from SetUp.
    auto nicSeNezmenilo = [&] {
        EXPECT_EQ(radky("select count(*) from S256"), QStringList{"0"});
        EXPECT_EQ(radky("select CISDAVKY from HC12 where ZPUSDOPR = 'POST CZ'"), QStringList{"6"});
        EXPECT_EQ(radky("select count(*) from S254 where DATEMAIL is not null"), QStringList{"1"});
    };
    postaBere = false;
    bl::KrokPostaSoubor k = krok(slozka.path());
    TVysledekUkonu v = posli(k);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_TRUE(v.zprava.startsWith(chyba)) << v.zprava.toStdString();
    nicSeNezmenilo();
    // The folder neni is not created, so the archive cannot be written. As the mail is set to
    // succeed again, the empty poslano shows that the run stopped before mailing.
    bl::KrokPostaSoubor bezSlozky = krok(QDir(slozka.path()).filePath("neni"));
    postaBere = true;
    poslano.clear();
    v = posli(bezSlozky);
    EXPECT_TRUE(v.zprava.startsWith(chyba)) << v.zprava.toStdString();
    EXPECT_TRUE(poslano.isEmpty());
    nicSeNezmenilo();
    bl::KrokPostaSoubor spatnyKod = krok(slozka.path());
    // An X among the digits makes the code invalid. The code is part of the file name, so the run
    // ends with the same message and without a mail.
    spatnyKod.kodZakaznika = QStringLiteral("B12X4");
    v = posli(spatnyKod);
    EXPECT_TRUE(v.zprava.startsWith(chyba)) << v.zprava.toStdString();
    EXPECT_TRUE(poslano.isEmpty());
    nicSeNezmenilo();
    // The first step is used again. It succeeds because its callback reads the present value of
    // postaBere, and it gets number 7, so the failed runs did not consume one.
    v = posli(k);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Hotovo) << v.zprava.toStdString();
    EXPECT_EQ(radky("select DAVKA from S256"), QStringList{"7"});
}

TEST_F(DataPosty, LastYearsCounterStartsTheFilesAgainAtOne)
{
    // The counter holds 40 but its date lies in the previous year, so the next number is 1 and not
    // 41. It has to start again because the file name has just three digits for the batch.
    proved("update HC12 set CISDAVKY = 40, DATDAVKY = dateadd(-1 year to current_date) where ZPUSDOPR = 'POST CZ'");
    bl::KrokPostaSoubor k = krok(slozka.path());
    ASSERT_EQ(posli(k).stav, TVysledekUkonu::Stav::Hotovo);
    EXPECT_TRUE(QFile::exists(QDir(slozka.path()).filePath("nb001340.121")));
    EXPECT_EQ(radky("select DAVKA from S256"), QStringList{"1"});
    EXPECT_EQ(radky("select CISDAVKY from HC12 where ZPUSDOPR = 'POST CZ'"), QStringList{"1"});
}

TEST_F(DataPosty, TheQueueModeRecordsTheBatchForTheOutsideProcess)
{
    // This step gets no folder, address or callback. The parcels are still chosen and counted as
    // for the file, 2 and 1, but no file name is stored; coalesce turns the null into a visible
    // '-'.
    bl::KrokPostaFronta k;
    ASSERT_EQ(posli(k).stav, TVysledekUkonu::Stav::Hotovo);
    EXPECT_EQ(radky("select POCETB, POCETD, DAVKA, coalesce(NAZEV1, '-') from S256"), QStringList{"2|1|7|-"});
    // The row in HP11 is the message to the other process. It names the batch by its number and
    // carrier, which is enough to find the parcels by DAVKA.
    EXPECT_EQ(radky("select TABULKA, TYPZM, IDKOD1, IDKOD2 from HP11 where TABULKA = 'S254'"),
              QStringList{"S254|I|7|POST CZ"});
    EXPECT_TRUE(QDir(slozka.path()).entryList(QDir::Files).isEmpty());
}

// A third site's parcels (IDs from 31 000 000) go only under its own range:
// the default split gives them to no one of the two first sites' ranges
// except node 2's, which is why the range is a setting.
TEST_F(DataPosty, ASitesOwnRangeSendsOnlyItsParcels)
{
    balik(31000001, "02100000077", "B", 250002, 1, 1, "0", "1");
    bl::KrokPostaSoubor k = krok(slozka.path());
    // The run is written out here because the helper posli uses the default range of a node, while
    // this test needs one read from a setting.
    db::Transaction tr(dm.pFIBDBData);
    TProvadecUkonu p(tr);
    TUkonKnihy u;
    u.prace = [&](TTransakceKnihy& t) {
        bl::PosliData(t.rok, QStringLiteral("POST CZ"), *bl::RozsahUzluZNastaveni(QStringLiteral("30000000-40000000"), 3),
                      programtime::now(), 5, k);
    };
    const TVysledekUkonu v = p.Proved(u, QStringLiteral("S254"));
    ASSERT_EQ(v.stav, TVysledekUkonu::Stav::Hotovo) << v.zprava.toStdString();
    // The three waiting parcels of node 1 are in the same table and unsent, yet stay out of batch
    // 7. That leaves one 'B' parcel and no 'D'.
    EXPECT_EQ(radky("select ID from S254 where DAVKA = 7"), QStringList{"31000001"});
    EXPECT_EQ(radky("select POCETB, POCETD from S256"), QStringList{"1|0"});
}

// With the barcode sheet set, the sheet of the batch's parcels is made
// before anything goes and mailed after the data; when it does not go the
// batch is not recorded, so a rerun sends both.
TEST_F(DataPosty, TheBarcodeSheetGoesAfterTheDataAndItsFailureLeavesNothing)
{
    QTemporaryDir prac;
    bl::KrokPostaSoubor k = krok(slozka.path());
    k.souborKodu = QDir(prac.path()).filePath("carkody_POSTCZ.pdf");
    k.predmetKodu = QStringLiteral("Firma - carove kody zasilek");
    k.firma = QStringLiteral("Firma");
    // Counts the calls over both runs. Call 1 is the data of the first run, call 2 its sheet,
    // calls 3 and 4 are the rerun. Refusing just call 2 gives the case where the data has already
    // gone when the sheet fails.
    int pokus = 0;
    k.posli = [&](const QString& a, const QString& p, const QString& s) {
        poslano << a + QLatin1Char('|') + p + QLatin1Char('|') + QFileInfo(s).fileName();
        return ++pokus != 2;   // the first run's sheet does not go
    };
    TVysledekUkonu v = posli(k);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_TRUE(v.zprava.contains(QStringLiteral("Čárové kódy zásilek se nepodařilo odeslat"))) << v.zprava.toStdString();
    // The mail with the data cannot be taken back, but the database can: no batch and no new stamp
    // remain, so the same parcels are chosen again.
    EXPECT_EQ(radky("select count(*) from S256"), QStringList{"0"});
    EXPECT_EQ(radky("select count(*) from S254 where DATEMAIL is not null"), QStringList{"1"});
    poslano.clear();
    v = posli(k);
    ASSERT_EQ(v.stav, TVysledekUkonu::Stav::Hotovo) << v.zprava.toStdString();
    // The rerun builds the same archive name as the first attempt, since number 7 was given back.
    // The order of the entries matters too, data first and sheet second.
    EXPECT_EQ(poslano, (QStringList{"posta@example.cz|Firma - pruvodni seznam zasilek|nb007340.121",
                                    "posta@example.cz|Firma - carove kody zasilek|carkody_POSTCZ.pdf"}));
    const QString text = testsupport::textPdf(k.souborKodu);
    // the post's S10 identifiers of the parcels
    for (const char* c : {"DR100000017CZ", "DR100000025CZ", "DR100000034CZ"}) EXPECT_TRUE(text.contains(c)) << c << text.toStdString();
    EXPECT_FALSE(text.contains("DR100000048CZ")) << "another node's parcel";

    // a sheet that cannot be made: nothing goes at all
    proved("update S254 set DATEMAIL = null where DAVKA = 7");
    proved("delete from S256");
    poslano.clear();
    // The folder neni inside prac does not exist, so the PDF cannot be written. Because the sheet
    // comes before the first mail, poslano stays empty, whereas in the first run the data had
    // already gone.
    k.souborKodu = QDir(prac.path()).filePath("neni/carkody_POSTCZ.pdf");
    v = posli(k);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_TRUE(poslano.isEmpty());
    EXPECT_EQ(radky("select count(*) from S256"), QStringList{"0"});
}

// The batches of the last 15 days, the newest first; a batch's stored file
// written again under its own name into the folder, whatever path it was
// stored with; a name that would leave the folder, or a folder that cannot be
// written, is said.
TEST_F(DataPosty, AStoredBatchIsListedAndItsFileWrittenAgain)
{
    // The newest batch comes from a real run, so its stored bytes can be compared with a real
    // file. The other two rows are inserted by hand because their dates must lie in the past.
    bl::KrokPostaSoubor k = krok(slozka.path());
    ASSERT_EQ(posli(k).stav, TVysledekUkonu::Stav::Hotovo);
    proved("insert into S256 (DATZAPIS, ZPUSDOPR, POCETB, POCETD, DAVKA, CU, NAZEV1, DATA1)"
           " values (dateadd(-20 day to current_timestamp), 'POST CZ', 1, 0, 3, 5, 'stara', 'x')");
    proved("insert into S256 (DATZAPIS, ZPUSDOPR, POCETB, POCETD, DAVKA, CU, NAZEV1, DATA1)"
           " values (dateadd(-2 day to current_timestamp), 'DPD CZ', 4, 1, 9, 5, 'C:\\DPD\\mpsexp.txt', 'dpd')");
    db::Transaction tr(dm.pFIBDBData);
    const QList<bl::OdeslanaDavka> d = bl::NactiOdeslaneDavky(tr, programtime::today());
    // Of the three rows, the one 20 days old falls outside the 15 days. The batch of today comes
    // before the one from two days ago.
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d[0].zpusDopr, QStringLiteral("POST CZ"));
    EXPECT_EQ(d[0].davka, 7);
    EXPECT_EQ(d[0].pocetB, 2);
    EXPECT_EQ(d[0].pocetD, 1);
    EXPECT_EQ(d[1].zpusDopr, QStringLiteral("DPD CZ"));
    // Whether a batch may be repeated depends on the carrier and is a separate question from
    // reading its file: the DPD batch is refused here, yet its file is loaded and written below.
    EXPECT_TRUE(bl::DavkaKOpakovani(d[0].zpusDopr));
    EXPECT_FALSE(bl::DavkaKOpakovani(d[1].zpusDopr));

    const std::optional<bl::SouborDavky> s = bl::NactiSouborDavky(tr, d[0].id);
    ASSERT_TRUE(s);
    QTemporaryDir jinam;
    QString chyba;
    const QString cesta = bl::UlozSouborDavky(*s, jinam.path(), chyba);
    // The stored name is the full path in the first folder, but the file lands in the folder
    // passed in. Just the last part of the path is used.
    ASSERT_EQ(cesta, QDir(jinam.path()).filePath("nb007340.121")) << chyba.toStdString();
    QFile puvodni(QDir(slozka.path()).filePath("nb007340.121")), znovu(cesta);
    ASSERT_TRUE(puvodni.open(QIODevice::ReadOnly) && znovu.open(QIODevice::ReadOnly));
    EXPECT_EQ(znovu.readAll(), puvodni.readAll());
    const std::optional<bl::SouborDavky> w = bl::NactiSouborDavky(tr, d[1].id);
    ASSERT_TRUE(w);
    // A path with a drive and backslashes must be cut to mpsexp.txt on every platform. Where the
    // backslash is an ordinary character in file names, the system's own path functions would not
    // split it.
    EXPECT_EQ(bl::UlozSouborDavky(*w, jinam.path(), chyba), QDir(jinam.path()).filePath("mpsexp.txt")) << chyba.toStdString();
    EXPECT_FALSE(bl::NactiSouborDavky(tr, 999999));

    // What remains after cutting the path is not a usable file name in these cases: two end in
    // "..", one is empty, one ends in a separator, and "C:x.txt" still holds a drive. The message
    // is cleared in each turn, so a text left from the turn before cannot satisfy the check.
    for (const char* n : {"..", "C:\\POSTA\\..", "", "/tmp/", "C:x.txt"}) {
        chyba.clear();
        EXPECT_TRUE(bl::UlozSouborDavky({QStringLiteral("POST CZ"), QString::fromUtf8(n), "x"}, jinam.path(), chyba).isEmpty()) << n;
        EXPECT_FALSE(chyba.isEmpty()) << n;
    }
    // A plain file stands where a folder would be needed, so soubor/pod cannot be created whatever
    // rights the user running the tests has.
    QFile zed(QDir(jinam.path()).filePath("soubor"));
    ASSERT_TRUE(zed.open(QIODevice::WriteOnly));
    zed.close();
    chyba.clear();
    EXPECT_TRUE(bl::UlozSouborDavky(*s, QDir(jinam.path()).filePath("soubor/pod"), chyba).isEmpty());
    EXPECT_FALSE(chyba.isEmpty());
}

// ---- DPD

bl::ZasilkaDat dpdBalik(int64_t faktura, const char* ckod, const char* druh, int poradi, int pocet, const char* vaha,
                        const char* pkcd, const char* nazev = "Jiří Šťastný")
{
    bl::ZasilkaDat z;
    z.faktura = faktura;
    z.ckod = QString::fromLatin1(ckod);
    z.druh = QString::fromLatin1(druh);
    z.poradiBal = poradi;
    z.pocetBal = pocet;
    z.vahaCelk = *Currency::parse(QString::fromLatin1(vaha));
    z.pkcd = *Currency::parse(QString::fromLatin1(pkcd));
    z.nazev1 = QString::fromUtf8(nazev);
    z.nazev2 = QStringLiteral("Sklad");
    z.ulice = QStringLiteral("Dlouhá 5");
    z.psc = QStringLiteral("11000");
    z.misto = QStringLiteral("Praha");
    z.jmeno = QStringLiteral("Řehoř");
    z.telefon = QStringLiteral("603 123 456");
    z.email = QStringLiteral("a@b.cz");
    return z;
}

// Two invoices of two parcels each: one file line, the six definitions, a
// header per invoice with the service of its first parcel, a parcel line
// each, a cash-on-delivery line for each 'D' parcel, the end; plain
// capitals, names cut to 35, weights in tens of grams, amounts in hellers.
TEST(DataDopravcu, TheDpdFileFollowsItsLayout)
{
    const bl::NastaveniDPDDat n{QStringLiteral("1234"), QStringLiteral("12345678901"), QStringLiteral("delis7")};
    // The spaces around the sender's name are part of the input: the header is expected to hold it
    // trimmed, as PNEU CERNY.
    const bl::OdesilatelDat o{QStringLiteral(" Pneu Černý "), QStringLiteral("Úzká 1"), QStringLiteral("60200"),
                              QStringLiteral("Brno"), QStringLiteral("541 000 111"), QStringLiteral("pneu@cerny.cz")};
    // The first invoice starts with an ordinary parcel and the second with cash on delivery, which
    // is what separates the two services. The last parcel is of kind 'D' with the amount 0, and it
    // still gets its own cash line.
    const QList<bl::ZasilkaDat> z = {dpdBalik(250001, "01100000011", "B", 1, 2, "2.347", "0"),
                                     dpdBalik(250001, "01100000012", "D", 2, 2, "1", "1234.5"),
                                     dpdBalik(250002, "01100000021", "D", 1, 2, "0.5", "99.99",
                                              "Společnost s ručením omezeným Žluťoučký kůň a syn"),
                                     dpdBalik(250002, "01100000022", "D", 2, 2, "0.5", "0")};
    const QDateTime cas(QDate(2026, 3, 4), QTime(9, 5, 7));
    const QStringList r = bl::RadkyDPD(z, n, o, cas, 12);
    // The sum follows the kinds of line: 1 for the file, 6 definitions, 2 headers, 4 parcels, 3
    // cash lines and 1 end, 17 in all.
    ASSERT_EQ(r.size(), 1 + 6 + 2 + 4 + 3 + 1) << r.join('\n').toStdString();
    EXPECT_EQ(r[0].toStdString(), std::string("# FILE;delis7;1234;20260304;090507;12;"));
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(r[i].startsWith("# DEF;MPSEXP:") && r[i].endsWith(";;")) << i;
    EXPECT_TRUE(r[1].contains(";sHOUSENO;")) << "the definitions as they stand";
    EXPECT_EQ(r.last(), QStringLiteral("# END;12;"));
    QStringList druhy;
    // Starts after the file line and the six definitions and stops before the end line. A cash
    // line must come straight after its own parcel, not gathered at the end of the invoice.
    for (int i = 7; i < r.size() - 1; ++i) druhy << r[i].section(';', 0, 0);
    EXPECT_EQ(druhy, (QStringList{"HEADER", "PARCEL", "PARCEL", "COD", "HEADER", "PARCEL", "COD", "PARCEL", "COD"}));

    const QStringList h = r[7].split(';');
    // The header has 56 fields and each ends with a semicolon, so splitting gives one more, empty
    // part. The indexes below therefore match the positions in the HEADER definition, with the
    // word HEADER as 0.
    ASSERT_EQ(h.size(), 57) << r[7].toStdString();
    // The shipment number is B2C, the depot 1234, the first parcel's code without its leading
    // zero, 1100000011, and the date 20260304. Parcel and cash lines repeat it, which ties them to
    // their header.
    EXPECT_EQ(h[1], QStringLiteral("B2C1234110000001120260304"));
    EXPECT_EQ(h.mid(2, 2), (QStringList{"2", "0"}));
    EXPECT_EQ(h[8], QStringLiteral("2"));
    // 2.347 kg is 234.7 tens of grams, rounded to 235. It is the weight of the first parcel alone:
    // with the second one of 1 kg the sum would be 335.
    EXPECT_EQ(h[10], QStringLiteral("235")) << "2.347 kg";
    EXPECT_EQ(h.mid(11, 5), (QStringList{"1234", "12345678901", "000", "DELIS7", "PNEU CERNY"}));
    EXPECT_EQ(h[17], QStringLiteral("UZKA 1"));
    EXPECT_EQ(h.mid(19, 3), (QStringList{"203", "60200", "BRNO"}));
    EXPECT_EQ(h[23], QStringLiteral("541 000 111"));
    EXPECT_EQ(h[25], QStringLiteral("PNEU@CERNY.CZ"));
    EXPECT_EQ(h.mid(28, 2), (QStringList{"20260304", "090507"}));
    EXPECT_EQ(h[31], QStringLiteral("K"));
    EXPECT_EQ(h.mid(35, 3), (QStringList{"JIRI STASTNY", "SKLAD", "DLOUHA 5"}));
    EXPECT_EQ(h.mid(39, 9), (QStringList{"203", "", "11000", "PRAHA", "REHOR", "603 123 456", "", "A@B.CZ", ""}));
    EXPECT_EQ(h[49], QStringLiteral("101")) << "the invoice's first parcel is ordinary";
    EXPECT_TRUE(r[7].endsWith(QStringLiteral(";101;;;;;;;"))) << r[7].toStdString();
    EXPECT_EQ(r[8].toStdString(), std::string("PARCEL;B2C1234110000001120260304;12341100000011;;;;;DELIS7;101;;235;0;;CZK;;;"));
    // This parcel is cash on delivery, yet it carries 101, because the service is taken from the
    // first parcel of the invoice. Its cash line comes next, with 1234.5 written as 123450.
    EXPECT_EQ(r[9].toStdString(), std::string("PARCEL;B2C1234110000001120260304;12341100000012;;;;;DELIS7;101;;100;0;;CZK;;;"));
    EXPECT_EQ(r[10].toStdString(), std::string("COD;B2C1234110000001120260304;12341100000012;123450;CZK;1;250001;;;;;;;"));
    const QStringList h2 = r[11].split(';');
    EXPECT_EQ(h2[1], QStringLiteral("B2C1234110000002120260304"));
    EXPECT_EQ(h2[35], QStringLiteral("SPOLECNOST S RUCENIM OMEZENYM ZLUTO")) << "cut to 35";
    EXPECT_EQ(h2[49], QStringLiteral("109"));
    EXPECT_EQ(r[13].toStdString(), std::string("COD;B2C1234110000002120260304;12341100000021;9999;CZK;1;250002;;;;;;;"));
    EXPECT_EQ(r[14].section(';', 8, 8), QStringLiteral("109"));
    EXPECT_EQ(bl::SouborDatDPD(n, cas), QStringLiteral("MPSEXPDATA_delis7_CUST_1234_D20260304T090507"));

    // a field cannot break the record
    const QStringList s = bl::RadkyDPD({dpdBalik(7, "01100000011", "B", 1, 1, "1", "0", "A;B\nC")}, n, o, cas, 1);
    EXPECT_EQ(s[7].split(";").size(), 57) << s[7].toStdString();

    // The depot must be four digits and the customer number eleven. The last setting goes into the
    // file line and into the file name, so it may not be empty, hold a semicolon or a path, or be
    // 30 characters long.
    const std::pair<bl::NastaveniDPDDat, bool> nastaveni[] = {
        {n, true},
        {{"123", "12345678901", "d"}, false},
        {{"12a4", "12345678901", "d"}, false},
        {{"1234", "1234567890", "d"}, false},
        {{"1234", "1234567890x", "d"}, false},
        {{"1234", "12345678901", ""}, false},
        {{"1234", "12345678901", "a;b"}, false},
        {{"1234", "12345678901", "../x"}, false},
        {{"1234", "12345678901", QString(30, 'd')}, false}};
    for (const auto& [c, dobre] : nastaveni) EXPECT_EQ(bl::ChybaNastaveniDPD(c).isEmpty(), dobre) << c.depo.toStdString() << c.delis.toStdString();
}

// The DPD file and its marker uploaded to DPD's server (one on 127.0.0.1,
// log-in over TLS, the password kept sealed), the batch recorded with the
// file, the parcels stamped; a failed upload leaves nothing in the database
// and the marker not sent, and a rerun sends.
struct DataDPD : netservers::SAutoritou<firmatest::FirmaTest> {
    QTemporaryDir slozka;
    void SetUp() override
    {
        // The base must run first: proved needs the database, and the servers started in the tests
        // need the certificates it keeps in certs.
        SAutoritou::SetUp();
        // The counter stands at 4 with today's date, so the batch sent in these tests is number 5.
        proved("insert into HC12 (ZPUSDOPR, NAZEVDO, KOD, CISDAVKY, DATDAVKY, KNIHAB, KNIHAD, TISKSTITKU, MAXPOCET, MAXVAHA, MAIL3)"
               " values ('DPD CZ', 'DPD CZ s.r.o.', 3, 4, current_date, 31, 32, 2, 5, 30, 0)");
        int i = 0;
        for (const char* c : {"01300000011", "01300000012", "01300000021"}) {
            ++i;
            // The first two parcels are 1 of 2 and 2 of 2 on invoice 250001, both ordinary. The
            // third is alone on 250002, with cash on delivery of 500. The conditions on i == 3
            // switch between the two.
            proved(QStringLiteral("insert into S254 (ID, CKOD, ZPUSDOPR, TYP, DRUH, FAKTURA, PORADIBAL, POCETBAL, NAZEV1, PSC, MISTO,"
                                  " ULICE, TELEFON, VAHACELK, PKCD) values (%1, '%2', 'DPD CZ', 'B', '%3', %4, %5, %6, 'Novák',"
                                  " '11000', 'Praha', 'Dlouhá 5', '603', 1.5, %7)")
                       .arg(11000000 + i)
                       .arg(QString::fromLatin1(c))
                       .arg(i == 3 ? "D" : "B")
                       .arg(i == 3 ? 250002 : 250001)
                       .arg(i == 3 ? 1 : i)
                       .arg(i == 3 ? 1 : 2)
                       .arg(i == 3 ? 500 : 0));
        }
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
    // The time is a parameter because it is part of the file name; a test that looks for the file
    // has to know it beforehand.
    TVysledekUkonu posli(bl::KrokDopravce& k, const QDateTime& cas)
    {
        db::Transaction tr(dm.pFIBDBData);
        TProvadecUkonu p(tr);
        TUkonKnihy u;
        u.prace = [&](TTransakceKnihy& t) { bl::PosliData(t.rok, QStringLiteral("DPD CZ"), bl::RozsahUzluVychozi(1), cas, 5, k); };
        return p.Proved(u, QStringLiteral("S254"));
    }
};

TEST_F(DataDPD, TheFileAndItsMarkerGoToDpdsServerAndTheBatchIsRecorded)
{
    netservers::Server ftp(QStringLiteral("ftp"), {"--cert", certs->cert(), "--key", certs->key(), "--user", "dpd", "--password", "Heslo-7"});
    // The target folder has to exist on the server before the upload; without it the second run
    // could fail for a reason other than the password.
    QDir().mkpath(ftp.file(QStringLiteral("in")));
    bl::KrokDPDSoubor k;
    k.nastaveni = {QStringLiteral("1234"), QStringLiteral("12345678901"), QStringLiteral("delis7")};
    k.odesilatel = {QStringLiteral("Firma"), {}, {}, {}, {}, {}};
    k.slozka = slozka.path();
    // The first attempt gets a wrong password, sealed like a right one. The callback captures
    // heslo by reference, so sealing the right one later changes the same step.
    QString heslo = secrets::seal(QStringLiteral("spatne"));
    const QString adresa = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
    QStringList nahrane;
    k.nahraj = [&](const QString& f) {
        // Starts as failed, so an upload counts as done only when PosliNaFtp clears the flag.
        bool chyba = true;
        PosliNaFtp(adresa, QStringLiteral("dpd"), heslo, QStringLiteral("in"), QString(), f, QString(), chyba);
        if (!chyba) nahrane << QFileInfo(f).fileName();
        return !chyba;
    };
    const QDateTime cas(programtime::today(), QTime(10, 0, 1));
    // Both attempts use the same time and so the same file name. The quotes in the format keep the
    // T as a letter.
    const QString jmeno = QStringLiteral("MPSEXPDATA_delis7_CUST_1234_D") + cas.toString(QStringLiteral("yyyyMMdd'T'hhmmss"));

    TVysledekUkonu v = posli(k, cas);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_TRUE(v.zprava.contains(QStringLiteral("na ftp došlo k chybě"))) << v.zprava.toStdString();
    EXPECT_TRUE(nahrane.isEmpty());
    // The marker tells the receiver that the data file is complete, so it may go only after the
    // data has arrived.
    EXPECT_FALSE(QFile::exists(ftp.file("in/" + jmeno + ".sem"))) << "no marker for a file that did not go";
    EXPECT_EQ(radky("select count(*) from S256"), QStringList{"0"});
    EXPECT_EQ(radky("select CISDAVKY from HC12 where ZPUSDOPR = 'DPD CZ'"), QStringList{"4"});
    EXPECT_EQ(radky("select count(*) from S254 where DATEMAIL is not null"), QStringList{"0"});

    heslo = secrets::seal(QStringLiteral("Heslo-7"));
    v = posli(k, cas);
    ASSERT_EQ(v.stav, TVysledekUkonu::Stav::Hotovo) << v.zprava.toStdString();
    // Data first, marker second: the list is filled in the order of the successful uploads.
    EXPECT_EQ(nahrane, (QStringList{jmeno, jmeno + ".sem"}));
    const QByteArray data = netservers::Server::read(ftp.file("in/" + jmeno));
    EXPECT_EQ(netservers::Server::read(ftp.file("in/" + jmeno + ".sem")).trimmed(), QByteArray("1"));
    const QStringList r = QString::fromLatin1(data).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Six definitions are framed by the file line, then come 2 headers, 3 parcels, 1 cash line and
    // the end line, 14 in all.
    ASSERT_EQ(r.size(), 1 + 6 + 2 + 3 + 1 + 1) << data.toStdString();
    EXPECT_TRUE(r[0].endsWith(";5;")) << r[0].toStdString();
    EXPECT_EQ(r.last(), QStringLiteral("# END;5;"));
    // Here the bare file name is stored, unlike for the post, where the full path of the archive
    // is kept.
    EXPECT_EQ(radky("select ZPUSDOPR, POCETB, POCETD, DAVKA, NAZEV1 from S256"), QStringList{"DPD CZ|2|1|5|" + jmeno});
    EXPECT_EQ(radky("select CISDAVKY from HC12 where ZPUSDOPR = 'DPD CZ'"), QStringList{"5"});
    EXPECT_EQ(radky("select count(*) from S254 where DAVKA = 5 and DATEMAIL is not null"), QStringList{"3"});
    db::Transaction tr(dm.pFIBDBData);
    const std::optional<bl::SouborDavky> ulozeny = bl::NactiSouborDavky(tr, cislo("select max(ID) from S256"));
    ASSERT_TRUE(ulozeny);
    // The batch keeps the bytes exactly as uploaded, so the file written again from the database
    // is the same file.
    EXPECT_EQ(ulozeny->data, data);
}

TEST_F(DataDPD, BadSettingsOrAParcelCodeDpdCannotReadSendNothing)
{
    // Three faults follow one another, and each is put right before the next run, so every message
    // can come from one cause only.
    bl::KrokDPDSoubor k;
    k.slozka = slozka.path();
    int nahrano = 0;
    // Counts the uploads and reports success, so a run that got this far would go through and show
    // up in nahrano.
    k.nahraj = [&](const QString&) { return ++nahrano > 0; };
    k.nastaveni = {QStringLiteral("12"), QStringLiteral("12345678901"), QStringLiteral("d")};
    TVysledekUkonu v = posli(k, programtime::now());
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_TRUE(v.zprava.contains(QStringLiteral("depo DPD"))) << v.zprava.toStdString();
    k.nastaveni.depo = QStringLiteral("1234");
    // The letter A makes the code unusable for the numeric parcel number. The message has to name
    // the code, so that the user can find the parcel.
    proved("update S254 set CKOD = '0130000A021' where ID = 11000003");
    v = posli(k, programtime::now());
    EXPECT_TRUE(v.zprava.contains(QStringLiteral("0130000A021"))) << v.zprava.toStdString();
    proved("update S254 set CKOD = '01300000021' where ID = 11000003");
    k.slozka = QDir(slozka.path()).filePath("neni");
    v = posli(k, programtime::now());
    EXPECT_TRUE(v.zprava.contains(QStringLiteral("neexistuje"))) << v.zprava.toStdString();
    EXPECT_EQ(nahrano, 0);
    EXPECT_EQ(radky("select count(*) from S256"), QStringList{"0"});
    // After three refused runs the counter is still at 4; a number is not lost with a failed
    // attempt.
    EXPECT_EQ(radky("select CISDAVKY from HC12 where ZPUSDOPR = 'DPD CZ'"), QStringList{"4"});
}

// The MPSEXP file field by field as DPD's layout gives it: two invoices of two
// parcels, the first ordinary with a cash-on-delivery second (service 101 on
// both, one COD record), the second starting cash on delivery (109); weights
// in tens of grams, amounts in hundredths, the records in plain capitals with
// the recipient's name cut to 35 characters.
TEST_F(DataDPD, TheFileFollowsDpdsLayoutFieldByField)
{
    // The fixture's three parcels are unsent and in the same range, so they would appear in the
    // file and upset the comparison of the whole text.
    proved("delete from S254");
    struct Balik {
        int id;
        const char *ckod, *druh;
        int64_t faktura;
        const char *vaha, *pkcd, *nazev1;
    } baliky[] = {
        {11000011, "01300000011", "B", 250011, "2.347", "0", "Žluťoučký kůň s.r.o. a velmi dlouhý dvůr  "},
        {11000012, "01300000012", "D", 250011, "1", "1234.50", "Žluťoučký kůň s.r.o. a velmi dlouhý dvůr  "},
        {11000013, "01300000021", "D", 250012, "0.5", "500", "Ema Řezníčková"},
        {11000014, "01300000022", "B", 250012, "0.5", "0", "Ema Řezníčková"},
    };
    int poradi = 0;
    for (const Balik& b : baliky)
        proved("insert into S254 (ID, CKOD, ZPUSDOPR, TYP, DRUH, FAKTURA, PORADIBAL, POCETBAL, NAZEV1, NAZEV2, ULICE, PSC, MISTO,"
               " JMENO, TELEFON, EMAIL, VAHACELK, PKCD) values (:ID, :CKOD, 'DPD CZ', 'B', :DRUH, :F, :P, 2, :N1, '', 'Dlouhá 5',"
               " '11000', 'Praha', 'Jan Novák', '603 111 222', 'a@b.cz', :V, :K)",
               [&](db::Query& q) {
                   q.ParamByName("ID").setInt64(b.id);
                   q.ParamByName("CKOD").setString(QString::fromLatin1(b.ckod));
                   q.ParamByName("DRUH").setString(QString::fromLatin1(b.druh));
                   q.ParamByName("F").setInt64(b.faktura);
                   // Gives 1, 2, 1, 2 over the four rows, as each invoice has two parcels. The
                   // table must keep the parcels of an invoice next to each other for this to
                   // hold.
                   q.ParamByName("P").setInteger(++poradi % 2 ? 1 : 2);
                   q.ParamByName("N1").setString(QString::fromUtf8(b.nazev1));
                   q.ParamByName("V").setCurrency(*Currency::parse(QString::fromLatin1(b.vaha)));
                   q.ParamByName("K").setCurrency(*Currency::parse(QString::fromLatin1(b.pkcd)));
               });
    bl::KrokDPDSoubor k;
    k.nastaveni = {QStringLiteral("1234"), QStringLiteral("12345678901"), QStringLiteral("delis7")};
    k.odesilatel = {QStringLiteral("Firma s.r.o."), QStringLiteral("Hlavní 1"), QStringLiteral("60200"), QStringLiteral("Brno"),
                    QStringLiteral("541 000 111"), QStringLiteral("firma@example.cz")};
    k.slozka = slozka.path();
    // No server is needed: the upload is just said to have worked, and the file is read from the
    // local folder, where it stays after the run.
    k.nahraj = [](const QString&) { return true; };
    const QDateTime cas(programtime::today(), QTime(10, 0, 1));
    const TVysledekUkonu v = posli(k, cas);
    ASSERT_EQ(v.stav, TVysledekUkonu::Stav::Hotovo) << v.zprava.toStdString();
    const QString jmeno = QStringLiteral("MPSEXPDATA_delis7_CUST_1234_D") + cas.toString(QStringLiteral("yyyyMMdd'T'hhmmss"));
    const QByteArray data = netservers::Server::read(QDir(slozka.path()).filePath(jmeno));
    const QString d = cas.toString(QStringLiteral("yyyyMMdd"));
    // Puts a semicolon after the last field too, since in this format it ends a field and does not
    // only separate two. An empty last string therefore still counts as a field.
    auto radek = [](const QStringList& pole) { return pole.join(QLatin1Char(';')) + QLatin1Char(';'); };
    // Only what differs between the two invoices is a parameter. The fixed fields follow the order
    // of the HEADER definition, so an added or dropped empty string shifts all that come after it.
    auto hlava = [&](const QString& mpsid, const char* vaha, const char* prijemce, const char* sluzba) {
        return radek({"HEADER", mpsid, "2", "0", "", "", "", "", "2", "0", vaha, "1234", "12345678901", "000", "DELIS7",
                      "FIRMA S.R.O.", "", "HLAVNI 1", "", "203", "60200", "BRNO", "", "541 000 111", "", "FIRMA@EXAMPLE.CZ", "",
                      "", d, "100001", "", "K", "", "", "", prijemce, "", "DLOUHA 5", "", "203", "", "11000", "PRAHA",
                      "JAN NOVAK", "603 111 222", "", "A@B.CZ", "", "", sluzba, "", "", "", "", "", ""});
    };
    auto balik = [&](const QString& mpsid, const char* cislo, const char* sluzba, const char* vaha) {
        return radek({"PARCEL", mpsid, cislo, "", "", "", "", "DELIS7", sluzba, "", vaha, "0", "", "CZK", "", ""});
    };
    auto dobirka = [&](const QString& mpsid, const char* cislo, const char* castka, const char* faktura) {
        return radek({"COD", mpsid, cislo, castka, "CZK", "1", faktura, "", "", "", "", "", ""});
    };
    // Both parcels of an invoice share the number made from the code of the first one, so two
    // values are enough for four parcels.
    const QString a = "B2C12341300000011" + d, b = "B2C12341300000021" + d;
    // The service follows the invoice and the cash line follows the parcel. The second parcel of
    // invoice 250011 has 101 and a cash line, while the second of 250012 has 109 and none.
    const QStringList ocekavane{
        "# FILE;delis7;1234;" + d + ";100001;5;",
        "# DEF;MPSEXP:HEADER;MPSID;MPSCOMP;MPSCOMPLBL;MPSCREF1;MPSCREF2;MPSCREF3;MPSCREF4;MPSCOUNT;MPSVOLUME;MPSWEIGHT;SDEPOT;"
        "SCUSTID;SCUSTSUBID;DELISUSR;SNAME1;SNAME2;SSTREET;sHOUSENO;SCOUNTRYN;SPOSTAL;SCITY;SCONTACT;SPHONE;SFAX;SEMAIL;SCOMMENT;"
        "SILN;CDATE;CTIME;CUSER;HARDWARE;RDEPOT;ESORT;RCUSTID;RNAME1;RNAME2;RSTREET;RHOUSENO;RCOUNTRYN;RSTATE;RPOSTAL;RCITY;RCONTACT;"
        "RPHONE;RFAX;REMAIL;RCOMMENT;RILN;MPSSERVICE;MPSSDATE;MPSSTIME;LATEPICKUP;UMVER;UMVERREF;PODMAN;;",
        "# DEF;MPSEXP:PARCEL;MPSID;PARCELNO;CREF1;CREF2;CREF3;CREF4;DELISUSR;SERVICE;VOLUME;WEIGHT;HINSURE;HINSAMOUNT;HINSCURRENCY;"
        "HINSCONTENT;HAZLQ;;",
        "# DEF;MPSEXP:COD;MPSID;PARCELNO;NAMOUNT;NCURR;NINKASSO;NPURPOSE;SBKCODE;SBKNAME;SACCOUNT;SACCNAME;IBAN;BIC;;",
        "# DEF;MPSEXP:MSG;MPSID;MSGTYPE1;MSGVALUE1;MSGRULE1;MSGLANG1;MSGTYPE2;MSGVALUE2;MSGRULE2;MSGLANG2;MSGTYPE3;MSGVALUE3;"
        "MSGRULE3;MSGLANG3;MSGTYPE4;MSGVALUE4;MSGRULE4;MSGLANG4;MSGTYPE5;MSGVALUE5;MSGRULE5;MSGLANG5;;",
        "# DEF;MPSEXP:PERS;MPSID;PERSDELIVERY;PERSFLOOR;PERSBUILDING;PERSDEPARTMENT;PERSNAME;PERSPHONE;PERSID;ODEPOT;ONAME1;ONAME2;"
        "OSTREET;OHOUSENO;OCOUNTRYN;OSTATE;OPOSTAL;OCITY;OPHONE;OEMAIL;OILN;;",
        "# DEF;MPSEXP:SWAP;MPSID;PARCELNO;PARCELNOBACK;SERVICEBACK;;",
        hlava(a, "235", "ZLUTOUCKY KUN S.R.O. A VELMI DLOUHY", "101"),
        balik(a, "12341300000011", "101", "235"),
        balik(a, "12341300000012", "101", "100"),
        dobirka(a, "12341300000012", "123450", "250011"),
        hlava(b, "50", "EMA REZNICKOVA", "109"),
        balik(b, "12341300000021", "109", "50"),
        dobirka(b, "12341300000021", "50000", "250012"),
        balik(b, "12341300000022", "109", "50"),
        "# END;5;",
    };
    // Compares the whole file at once, line ends included, so an extra line or an absent final CR
    // LF fails as well. Latin-1 is enough for reading because the content is plain ASCII.
    EXPECT_EQ(QString::fromLatin1(data), ocekavane.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// ---- 123 Kurýr

// "Poslat data" for the courier asks it to collect the parcels: an empty JSON
// object with the account by basic authentication over TLS; the batch is
// then recorded and the parcels stamped; a refused request leaves nothing.
struct Svoz123 : netservers::SAutoritou<firmatest::FirmaTest> {
    void SetUp() override
    {
        SAutoritou::SetUp();
        proved("insert into HC12 (ZPUSDOPR, NAZEVDO, KOD, CISDAVKY, KNIHAB, KNIHAD, TISKSTITKU, MAXPOCET, MAXVAHA, MAIL3)"
               " values ('123 KURYR', '123 Kurýr', 6, 0, 51, 52, 16, 5, 30, 0)");
        // The parcels have no recipient, weight or amount. That is enough here, because the
        // request carries nothing about them; kind and range suffice to choose and count them.
        proved("insert into S254 (ID, CKOD, ZPUSDOPR, TYP, DRUH, FAKTURA, PSC) values (11000001, '06100000011', '123 KURYR', 'B', 'D', 250001, '11000')");
        proved("insert into S254 (ID, CKOD, ZPUSDOPR, TYP, DRUH, FAKTURA, PSC) values (11000002, '06100000012', '123 KURYR', 'B', 'B', 250002, '11000')");
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
    TVysledekUkonu posli(bl::KrokDopravce& k)
    {
        db::Transaction tr(dm.pFIBDBData);
        TProvadecUkonu p(tr);
        TUkonKnihy u;
        u.prace = [&](TTransakceKnihy& t) {
            bl::PosliData(t.rok, QStringLiteral("123 KURYR"), bl::RozsahUzluVychozi(1), programtime::now(), 5, k);
        };
        return p.Proved(u, QStringLiteral("S254"));
    }
};

// Runs the same step twice, first against an address that answers with an error and then against a
// working one, so the good run also shows that the refused one left the parcels unsent.
TEST_F(Svoz123, ThePickupIsAskedAndTheBatchRecorded)
{
    netservers::Server web(QStringLiteral("https"), {"--cert", certs->cert(), "--key", certs->key()});
    const QString zaklad = QStringLiteral("https://127.0.0.1:%1").arg(web.port());
    bl::Krok123Svoz k;
    k.nastaveni = {zaklad + QStringLiteral("/err500"), QStringLiteral("kuryr"), QStringLiteral("Heslo-1")};
    TVysledekUkonu v = posli(k);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_TRUE(v.zprava.contains(QStringLiteral("Při objednání svozu zásilek 123kurýr došlo k chybě !"))) << v.zprava.toStdString();
    EXPECT_EQ(radky("select count(*) from S256"), QStringList{"0"});
    EXPECT_EQ(radky("select count(*) from S254 where DATEMAIL is not null"), QStringList{"0"});

    // The address ends with a slash and the expected path has no doubled one, so base address and
    // request path are joined with exactly one slash between them.
    k.nastaveni.adresa = zaklad + QStringLiteral("/soap/");
    v = posli(k);
    ASSERT_EQ(v.stav, TVysledekUkonu::Stav::Hotovo) << v.zprava.toStdString();
    EXPECT_EQ(netservers::Server::read(web.file(QStringLiteral("request_1.xml"))), QByteArray("{}"));
    const QByteArray h = netservers::Server::read(web.file(QStringLiteral("request_1.hdr")));
    // Basic authentication is the base64 form of "user:password", which can be read back by
    // whoever sees it. That is why the settings check below insists on https.
    EXPECT_TRUE(h.contains("Authorization: Basic " + QByteArray("kuryr:Heslo-1").toBase64())) << h.toStdString();
    EXPECT_TRUE(h.contains("Path: /soap/atol-api/order/request-pickup\n")) << h.toStdString();
    EXPECT_EQ(radky("select ZPUSDOPR, POCETB, POCETD from S256"), QStringList{"123 KURYR|1|1"});
    EXPECT_EQ(radky("select count(*) from S254 where DATEMAIL is not null"), QStringList{"2"});

    // One fault in each: an address without TLS, an empty user and an empty password.
    for (const bl::Nastaveni123& n : {bl::Nastaveni123{QStringLiteral("http://127.0.0.1"), "u", "h"}, bl::Nastaveni123{zaklad, "", "h"},
                                     bl::Nastaveni123{zaklad, "u", ""}})
        EXPECT_FALSE(bl::ChybaNastaveni123(n).isEmpty()) << n.adresa.toStdString();
}

} // namespace datadopravcu_test
