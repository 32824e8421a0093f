// The print frame of the stock printouts run through the print hub and the
// program's report runner into PDF files: the firm header, the hooks of the
// named templates, the payment QR code read back from the page, the copies
// rule against the report catalogue, template variants, the user's stamp and
// the country logo, the print context ending with the print's reading.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "accounting/formu01.h"
#include "books/provadecukonu.h"
#include "platform/memtable/memtable.h"
#include "reports/generatorutils.h"
#include "reports/katalogpredloh.h"
#include "reports/spoustectisku.h"
#include "reports/tsestava.h"
#include "shared/context/globaly.h"
#include "shared/printing/soubory.h"
#include "shared/text/texts.h"
#include "shared/records/ts002.h"
#include "shared/firmatest.h"
#include "stock/tisk/ramec.h"
#include "support/fixtures.h"
#include "support/pdftext.h"
#include "support/qtprint.h"
#include "support/soubory.h"

namespace {

// The tests drive the frame the same way: naplnFaktury fills the two memory tables of ramec,
// prubeh describes one print, and ramec.Tiskni runs it. The checks then read the PDF, the frame's
// parameter lines, or the messages collected by the fixture. The frame and the report runner are
// members, so several prints within one test share their state, and a case resets what an earlier
// one may have changed.
struct RamecTiskuTest : firmatest::FirmaTest {
    // The flag is set in the constructor because GoogleTest runs that before SetUp, so it already
    // stands when FirmaTest::SetUp starts. The tests below also work on the system database
    // through dm.pFIBDBSys.
    RamecTiskuTest() { sSystemem = true; }
    QTemporaryDir dir;
    // Held by pointer so that the form is built after FirmaTest::SetUp and destroyed before
    // FirmaTest::TearDown; a plain member would live outside both ends.
    std::unique_ptr<TFormU01> u01;
    SpoustecTisku sp;
    stock::RamecTisku ramec;

    void SetUp() override
    {
        FirmaTest::SetUp();
        // the report templates lie in the program folder, as the build puts them there
        testsupport::nakopirujPredlohy(inst.programDir());
        u01 = std::make_unique<TFormU01>();
        // The form gets the address of sp, so sp has to outlive it. That is why TearDown resets
        // u01 explicitly: members are destroyed in reverse order, which would end sp before u01.
        u01->NastavStrojSestav(&sp);
        // Two different numbers let the invoice test see which one was printed: its first case
        // must show SK2222222222 and not CZ11111111, its second the reverse. TH002 is global, so
        // TearDown empties both again.
        TH002.DIC = QStringLiteral("CZ11111111");
        TH002.DICSK = QStringLiteral("SK2222222222");
    }
    void TearDown() override
    {
        u01.reset();
        TH002.DIC = QString();
        TH002.DICSK = QString();
        FirmaTest::TearDown();
    }

    // Invoice heads: number, total, export type, payment form.
    struct Hlava {
        const char* faktura;
        double celkem;
        const char* vyvoz;
        const char* forma;
    };
    // Rebuilds both tables from nothing, so a test may call it again for each case. The structure
    // is closed and cleared first, since the fields are added anew on every call. Each head gets
    // the same three lines, tied to it by DOKLAD, so two heads give six lines.
    void naplnFaktury(const std::vector<Hlava>& hlavy)
    {
        MemTable& h = ramec.pFIBDataSet1;
        h.Close();
        h.clearFields();
        // SWIFTCODE and VARSYM are declared but left empty. The payment text expected by the
        // invoice test therefore has no bank code after the account, and its X-VS carries the
        // invoice number, which FAKTURA and DOKLAD both hold.
        for (const char* n : {"FAKTURA", "DOKLAD", "NAZEV", "VYVOZ_TYP", "FORMAUHR", "OPRAVNYDD", "IBAN", "SWIFTCODE", "MENA", "VARSYM"})
            h.addField(QLatin1String(n), MemFieldType::String, 40);
        h.addField(QStringLiteral("FAKTCELK"), MemFieldType::Currency);
        h.Open();
        for (const Hlava& x : hlavy) {
            h.Append();
            h.FieldByName("FAKTURA").setAsString(QLatin1String(x.faktura));
            h.FieldByName("DOKLAD").setAsString(QLatin1String(x.faktura));
            h.FieldByName("NAZEV").setAsString(QStringLiteral("Odběratel %1").arg(QLatin1String(x.faktura)));
            h.FieldByName("VYVOZ_TYP").setAsString(QLatin1String(x.vyvoz));
            h.FieldByName("FORMAUHR").setAsString(QLatin1String(x.forma));
            h.FieldByName("OPRAVNYDD").setAsString(QStringLiteral("N"));
            h.FieldByName("IBAN").setAsString(QStringLiteral("CZ65 0800 0000 1920 0014 5399"));
            h.FieldByName("MENA").setAsString(QStringLiteral("CZK"));
            h.FieldByName("FAKTCELK").setAsDouble(x.celkem);
            h.Post();
        }
        // the printed lines: the print code's second character hides the prices
        MemTable& p = ramec.pFIBDataSet2;
        p.Close();
        p.clearFields();
        for (const char* n : {"DOKLAD", "NAZEV", "TISKPARAM"}) p.addField(QLatin1String(n), MemFieldType::String, 40);
        p.addField(QStringLiteral("CENACELK"), MemFieldType::Currency);
        p.Open();
        // The three prices differ so that each can be looked for on its own in the PDF text.
        // Cement's 471 is printed, Písek's 582 is hidden by the 1 in second place, and Štěrk's 693
        // is printed because a code of three characters is too short to be applied.
        const struct {
            const char* nazev;
            const char* kod;
            int cena;
        } radky[] = {{"Cement", "0000000000", 471}, {"Písek", "0100000000", 582}, {"Štěrk", "123", 693}};
        for (const Hlava& x : hlavy)
            for (const auto& r : radky) {
                p.Append();
                p.FieldByName("DOKLAD").setAsString(QLatin1String(x.faktura));
                p.FieldByName("NAZEV").setAsString(QString::fromUtf8(r.nazev));
                p.FieldByName("TISKPARAM").setAsString(QLatin1String(r.kod));
                p.FieldByName("CENACELK").setAsCurrency(Currency::fromInt(r.cena));
                p.Post();
            }
    }
    // The path of the PDF travels in the subject behind a "#", and with zpus 44 the tests find the
    // finished file at that path. A test that needs another way of printing, a copy count or a
    // history table changes the returned record before handing it to Tiskni.
    stock::PrubehTisku prubeh(const QString& nazev, const QString& pdf)
    {
        stock::PrubehTisku p;
        p.popis = QStringLiteral("Tisk faktury");
        p.nazevSestavy = nazev;
        p.predmet = QStringLiteral("#") + pdf;
        p.zpus = 44;
        return p;
    }
    // The text comes back with the reader's own "QR-Code:" in front, and is empty for a page
    // without a code; the invoice cases expect both forms.
    QString qrZPdf(const QString& pdf)
    {
        return testsupport::carovyKodPdf(pdf, dir.filePath(QStringLiteral("qr")));
    }
};

} // namespace

TEST_F(RamecTiskuTest, InvoiceThroughTheRunnerCarriesFirmHeaderHooksAndPaymentCode)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // Only the reading of the code from the page depends on these two programs. Without them the
    // rest of the test still runs, including the check of QrPlatby, while a missing pdftotext
    // skips it all.
    const bool qr = testsupport::maProgram(QStringLiteral("pdftoppm")) && testsupport::maProgram(QStringLiteral("zbarimg"));
    // je lists texts the page must hold and neni texts it must not. kod is what the barcode reader
    // gives, empty when no code may be printed. In the first case 1234.5 becomes AM:1234.50 and
    // the account loses its spaces; in the second the total is 0 and there is no payment code.
    const struct {
        double celkem;
        const char* vyvoz;
        const char* forma;
        QStringList je, neni;
        QString kod;
    } pripady[] = {
        {1234.5, "71", "Z",
         {"Stavební huť Žďár s.r.o.", "Dlouhá 12", "Žďár nad Sázavou", "12345678", "FAKTURA", "ZÁLOHOVÁ", "SK2222222222",
          "Cara", "Cement", "471", "Písek", "Štěrk", "693"},
         {"582", "CZ11111111"},
         QStringLiteral("QR-Code:SPD*1.0*ACC:CZ6508000000192000145399*AM:1234.50*CC:CZK*X-VS:2024001")},
        {0, "", "P", {"DAŇOVÝ DOKLAD", "CZ11111111"}, {"ZÁLOHOVÁ", "SK2222222222"}, QString()},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.celkem);
        naplnFaktury({{"2024001", c.celkem, c.vyvoz, c.forma}});
        const QString pdf = dir.filePath(QStringLiteral("faktura.pdf"));
        // Both cases write to the same path, so a file left by the first would let the second pass
        // the existence check without printing anything.
        QFile::remove(pdf);
        stock::PrubehTisku p = prubeh(QStringLiteral("TSKLFAK9"), pdf);
        ramec.Tiskni(p);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy().join('|').toStdString();
        const QString text = testsupport::textPdf(pdf);
        for (const QString& t : c.je) EXPECT_TRUE(text.contains(t)) << t.toStdString() << " in " << text.toStdString();
        for (const QString& t : c.neni) EXPECT_FALSE(text.contains(t)) << t.toStdString() << " in " << text.toStdString();
        if (qr) {
            // The check after this one compares QrPlatby with the same kod without its first 8
            // characters, the length of "QR-Code:". For the empty kod this stays empty, which
            // matches a QrPlatby that returns no value.
            EXPECT_EQ(qrZPdf(pdf), c.kod);
        }
        // the payment text is the shared one
        EXPECT_EQ(ramec.QrPlatby(false).value_or(QString()), c.kod.mid(8));
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}

TEST_F(RamecTiskuTest, CopiesRuleAndCatalogueCount)
{
    naplnFaktury({{"2024001", 10, "", "P"}});
    int kopie = -1;
    // the first print stores the template file in the catalogue, whose row then gets its copy count
    stock::PrubehTisku prvni = prubeh(QStringLiteral("TPROBJ01"), dir.filePath(QStringLiteral("kopie.pdf")));
    ramec.Tiskni(prvni);
    // The update needs the row that the print above created; the count that follows stops the test
    // if that row is absent or there is more than one, since the case with 0 copies relies on its
    // 3.
    proved(dm.pFIBDBSys, QStringLiteral("update HS07 set POCET = 3 where NAZEVSESTAVY = 'TPROBJ01'"));
    ASSERT_EQ(cislo(dm.pFIBDBSys, QStringLiteral("select count(*) from HS07 where NAZEVSESTAVY = 'TPROBJ01' and POCET = 3")), 1);
    // Wraps the real template loader and notes the copy count of the report right after loading,
    // when both the print's own number and the catalogue have had their say. The result of the
    // loader is passed on unchanged, so the print goes on as usual.
    sp.NactiPredlohu = [&kopie](TSestava& s) {
        const bool r = hs07::NactiPredlohu(s);
        kopie = s.FNumCopies;
        return r;
    };
    // pocet is what the caller asks for, kopie what the report ends with. 2 and 5 are kept, while
    // 6 and 40 fall to 1. PocetKopiiTisku leaves 0 as 0, and the catalogue's 3 then takes its
    // place.
    const struct {
        int pocet, kopie;
    } pripady[] = {{6, 1}, {0, 3}, {2, 2}, {5, 5}, {40, 1}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pocet);
        EXPECT_EQ(stock::PocetKopiiTisku(c.pocet), c.pocet >= 6 ? 1 : c.pocet);
        stock::PrubehTisku p = prubeh(QStringLiteral("TPROBJ01"), dir.filePath(QStringLiteral("kopie.pdf")));
        p.pocet = c.pocet;
        // Set back to a value no case expects, so a print that never reaches the loader cannot
        // pass on the count of the case before.
        kopie = -1;
        ramec.Tiskni(p);
        EXPECT_EQ(kopie, c.kopie);
    }
}

TEST_F(RamecTiskuTest, VariantLoadsItsTemplateAndFiresNoExactNameHook)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // a template of the test: the page caption, the page number of line 19 beside it, the document below
    const QString cz = QStringLiteral("I,0,\"Objednávka\"\r\nI,3,1,1,30,0\r\nI,3,2,1,20,0\r\n"
                                      "H,1,0,10,0,60,20,Arial,10,0,0,0,0,238,\"Strana\",0,0,0,\"\",0,\"\"\r\n"
                                      "H,4,19,75,0,100,20,Arial,10,0,0,0,0,238,\"\",0,0,0,\"\",0,\"\"\r\n"
                                      "T,2,DOKLAD,10,0,100,20,Arial,10,0,0,0,0,238,\"\",0,0,0,\"\",0,\"\"\r\n");
    // The variant differs from the base template in its caption alone, so the word found on the
    // page tells which of the two was loaded.
    QString en = cz;
    en.replace(QStringLiteral("\"Strana\""), QStringLiteral("\"Page\""));
    // The base row is written with "update or insert" because the catalogue may already hold one
    // for this name; the EN row is a plain insert and has to be new.
    proved(dm.pFIBDBSys, QStringLiteral("update or insert into HS07 (NAZEVSESTAVY, VARIANTA, PREDLOHA) values ('TPROBJ01', '', :P) matching (NAZEVSESTAVY, VARIANTA)"),
           [&cz](db::Query& q) { q.ParamByName(QStringLiteral("P")).setString(cz); });
    proved(dm.pFIBDBSys, QStringLiteral("insert into HS07 (NAZEVSESTAVY, VARIANTA, PREDLOHA) values ('TPROBJ01', 'EN', :P)"),
           [&en](db::Query& q) { q.ParamByName(QStringLiteral("P")).setString(en); });
    naplnFaktury({{"2024001", 10, "", "P"}, {"2024002", 10, "", "P"}});
    const struct {
        const char* nazev;
        QRegularExpression strana;
        QString neni;
    } pripady[] = {
        {"TPROBJ01", QRegularExpression(QStringLiteral("Strana\\s+1\\b")), QStringLiteral("Page")},
        {"TPROBJ01#EN", QRegularExpression(QStringLiteral("Page\\s+2024001")), QStringLiteral("Strana")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Both cases print with the same frame, and the page count is part of its state; the first
        // expects page 1.
        ramec.cisloStranky = 0;
        const QString pdf = dir.filePath(QStringLiteral("obj.pdf"));
        QFile::remove(pdf);
        stock::PrubehTisku p = prubeh(QLatin1String(c.nazev), pdf);
        ramec.Tiskni(p);
        const QString text = testsupport::textPdf(pdf, true);
        EXPECT_TRUE(text.contains(c.strana)) << text.toStdString();
        EXPECT_FALSE(text.contains(c.neni)) << text.toStdString();
    }
}

TEST_F(RamecTiskuTest, StampCacheCountryLogoAndDamagedPictures)
{
    // Every picture in this test has its own size, and the size is how the checks tell where a
    // picture came from: 8x6 the user's stamp, 3x3 the firm's stamp, 5x5 the country logo, 4x4 the
    // firm's logo.
    QImage razitko(8, 6, QImage::Format_RGB32);
    razitko.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    razitko.save(&b, "PNG");
    proved(QStringLiteral("update or insert into H011 (CU, RAZITKO) values (7, :R) matching (CU)"),
           [&png](db::Query& q) { q.ParamByName(QStringLiteral("R")).setBytes(png); });
    const QString soubor = VratPracovniSlozku() + QStringLiteral("razitko7.bmp");
    // A file left in the work folder would be served in place of the stamp just stored, so the
    // first reading has to start without one.
    QFile::remove(soubor);
    QImage obraz;
    // the stamp of the users' table becomes a file of the work folder, which serves later printouts
    ASSERT_TRUE(ramec.NactiObrazCU(7, obraz));
    EXPECT_EQ(obraz.size(), QSize(8, 6));
    ASSERT_TRUE(QFileInfo::exists(soubor));
    // With the stamp gone from the table, the second reading can succeed only from the file that
    // the first one wrote.
    proved(QStringLiteral("update H011 set RAZITKO = null where CU = 7"));
    obraz = QImage();
    EXPECT_TRUE(ramec.NactiObrazCU(7, obraz));
    EXPECT_EQ(obraz.size(), QSize(8, 6));
    // a stamp file that is no picture: nothing of its own, the firm's stamp when there is one
    ASSERT_TRUE(testsupport::zapisSoubor(soubor, "toto neni obrazek"));
    obraz = QImage();
    // At this point the file is not a picture and the table holds no stamp either, so NactiObrazCU
    // has nothing to give and returns false.
    EXPECT_FALSE(ramec.NactiObrazCU(7, obraz));
    QImage firemni(3, 3, QImage::Format_RGB32);
    firemni.fill(Qt::blue);
    FormH02->ImageRazitko = firemni;
    // User 7, whose stamp file is damaged, becomes the current user, so the request for "razitko"
    // must pass over that file and return the firm's 3x3 stamp. Once the firm's stamp is emptied
    // as well, the request fails.
    TH002.CU = 7;
    naplnFaktury({{"1", 10, "", "P"}});
    EXPECT_TRUE(ramec.SestavaNactiObraz(QStringLiteral("razitko"), obraz));
    EXPECT_EQ(obraz.size(), QSize(3, 3));
    FormH02->ImageRazitko = QImage();
    EXPECT_FALSE(ramec.SestavaNactiObraz(QStringLiteral("RAZITKO"), obraz));

    // the country's logo before the firm's; a missing or damaged country file leaves the firm's
    QImage logo(4, 4, QImage::Format_RGB32);
    logo.fill(Qt::green);
    const QString logoSk = dir.filePath(QStringLiteral("logo_sk.png"));
    ASSERT_TRUE(logo.scaled(5, 5).save(logoSk));
    const QString vadne = dir.filePath(QStringLiteral("vadne.png"));
    ASSERT_TRUE(testsupport::zapisSoubor(vadne, "PNG? ne"));
    proved(QStringLiteral("update or insert into HC13 (KODZEME, SOUBORLOGO) values ('SK', :S) matching (KODZEME)"),
           [&](db::Query& q) { q.ParamByName(QStringLiteral("S")).setString(logoSk); });
    proved(QStringLiteral("update or insert into HC13 (KODZEME, SOUBORLOGO) values ('PL', :S) matching (KODZEME)"),
           [&](db::Query& q) { q.ParamByName(QStringLiteral("S")).setString(vadne); });
    FormH02->ImageLogo = logo;
    // The lower-case "sk" still finds the row SK and its 5x5 logo. PL has a row whose file is no
    // picture, the empty code names no country, and DE gets no file from this test; these three
    // end with the firm's 4x4 logo.
    const struct {
        const char* zeme;
        QSize velikost;
    } loga[] = {{"sk", QSize(5, 5)}, {"PL", QSize(4, 4)}, {"", QSize(4, 4)}, {"DE", QSize(4, 4)}};
    for (const auto& l : loga) {
        SCOPED_TRACE(l.zeme);
        TS002.KodZeme = QLatin1String(l.zeme);
        obraz = QImage();
        EXPECT_TRUE(ramec.SestavaNactiObraz(QStringLiteral("LogoTisk"), obraz));
        EXPECT_EQ(obraz.size(), l.velikost);
    }
    // The firm logo and the country are cleared before the last two checks, so a picture asked for
    // by its path cannot be mistaken for one of the fallbacks.
    FormH02->ImageLogo = QImage();
    TS002.KodZeme.clear();
    // a picture named by its file; a damaged one gives none
    EXPECT_TRUE(ramec.SestavaNactiObraz(logoSk, obraz));
    EXPECT_FALSE(ramec.SestavaNactiObraz(vadne, obraz));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}

TEST_F(RamecTiskuTest, PrintContextLivesUntilTheReadingEnds)
{
    // The layout of TPROBJ01 is stored under the name TSKLDOD1. The print thus runs with the hooks
    // that go by the name TSKLDOD1, on a template known to exist.
    const QString predloha =
        QString::fromUtf8(testsupport::obsahSouboru(testsupport::binDir() + QStringLiteral("/tisksest/TPROBJ01.pts")));
    proved(dm.pFIBDBSys, QStringLiteral("insert into HS07 (NAZEVSESTAVY, VARIANTA, PREDLOHA) values ('TSKLDOD1', '', :P)"),
           [&predloha](db::Query& q) { q.ParamByName(QStringLiteral("P")).setString(predloha); });
    naplnFaktury({{"2024001", 10, "", "P"}, {"2024002", 10, "", "P"}});
    // the head-row hook rebuilds the recapitulation from the second document on
    QStringList sdph;
    // Stands in for the filling of the recapitulation and notes for which head it was called, with
    // the language appended. Of the two documents only the second is expected, as "2024002?", so
    // the language handed over here is "?".
    ramec.NaplnSDPH = [&sdph](MemTable& zdroj, MemTable&, const QString& jazyk) {
        sdph << zdroj.FieldByName(QStringLiteral("FAKTURA")).AsString() + jazyk;
    };
    QStringList videno;
    // Replaces the handover to the runner: it notes the global print context as it stands at that
    // moment, then passes the job on to the form, so the print really runs and the context can be
    // checked again once Tiskni has returned.
    ramec.Predej = [&](TiskovaUloha& u, int zpus) {
        videno << TS002.NazevDO << TS002.Predmet << MailHistTabulka;
        u01->TiskSestavy(u, zpus);
    };
    // The context must be filled at the handover and empty afterwards for both ways of printing.
    // The PDF and the recapitulation hook are checked for 44 alone.
    for (const int zpus : {44, 21}) {
        SCOPED_TRACE(zpus);
        videno.clear();
        sdph.clear();
        const QString pdf = dir.filePath(QStringLiteral("kontext.pdf"));
        QFile::remove(pdf);
        stock::PrubehTisku p = prubeh(QStringLiteral("TSKLDOD1"), pdf);
        p.zpus = zpus;
        p.historie = QStringLiteral("S071");
        p.dokladHistorie = 2024001;
        ramec.Tiskni(p);
        // The addressee is that of the first head, although the table holds two, and the history
        // table is the one given in the print's record.
        EXPECT_EQ(videno, (QStringList{QStringLiteral("Odběratel 2024001"), p.predmet, QStringLiteral("S071")}));
        EXPECT_FALSE(ramec.transakceBezi());
        EXPECT_TRUE(TS002.NazevDO.isEmpty());
        EXPECT_TRUE(TS002.Predmet.isEmpty());
        EXPECT_TRUE(MailHistTabulka.isEmpty());
        if (zpus == 44) {
            EXPECT_TRUE(QFileInfo::exists(pdf));
            EXPECT_EQ(sdph, QStringList{QStringLiteral("2024002?")});
        }
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}

TEST_F(RamecTiskuTest, BadNamesAndNothingToPrintAreSaid)
{
    naplnFaktury({{"2024001", 10, "", "P"}});
    int behu = 0;
    // The job is counted and dropped, so even the case with a valid name prints nothing; behu
    // shows whether the frame got as far as handing a job over.
    ramec.Predej = [&behu](TiskovaUloha&, int) { ++behu; };
    // Refused are a name of 200 characters, a valid name with a variant of 30 characters, and an
    // empty name. Each gives exactly one message and no handover, and no transaction stays open
    // after any of the cases.
    const struct {
        QString nazev;
        bool tiskne;
    } pripady[] = {
        {QString(200, QLatin1Char('X')), false},
        {QStringLiteral("TPROBJ01#") + QString(30, QLatin1Char('E')), false},
        {QString(), false},
        {QStringLiteral("TPROBJ01"), true},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev.left(12).toStdString());
        odpovedi.clear();
        behu = 0;
        stock::PrubehTisku p = prubeh(c.nazev, dir.filePath(QStringLiteral("x.pdf")));
        ramec.Tiskni(p);
        EXPECT_EQ(behu, c.tiskne ? 1 : 0);
        EXPECT_EQ(zpravy().size(), c.tiskne ? 0 : 1) << zpravy().join('|').toStdString();
        if (!c.tiskne) {
            // value(0) gives an empty string for an empty list, so a missing message shows as a
            // failed check and not as an access outside the list.
            EXPECT_TRUE(zpravy().value(0).contains(QStringLiteral("nemá platný název")));
        }
        EXPECT_FALSE(ramec.transakceBezi());
    }
    // nothing to print: said in the printout's words, no run
    ramec.pFIBDataSet1.EmptyTable();
    behu = 0;
    odpovedi.clear();
    stock::PrubehTisku p = prubeh(QStringLiteral("TPROBJ01"), dir.filePath(QStringLiteral("nic.pdf")));
    // The caller supplies the words for an empty print, and the frame must say exactly these and
    // nothing else.
    p.prazdnyText = QStringLiteral("Doklad nenalezen !");
    ramec.Tiskni(p);
    EXPECT_EQ(behu, 0);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Doklad nenalezen !")});
}

// A caller without a window gives the frame its own answerer: the refusal
// and the empty print come to it in the same words, and no box is shown.
TEST_F(RamecTiskuTest, HeadlessCallerReadsTheMessagesItself)
{
    naplnFaktury({{"2024001", 10, "", "P"}});
    int behu = 0;
    ramec.Predej = [&behu](TiskovaUloha&, int) { ++behu; };
    TDotazyBezObsluhy bezObsluhy;
    // From here on the frame speaks to bezObsluhy. zpravy still reads the fixture's own answers,
    // so the end of the test can show both that the two messages arrived here in order and that
    // none went the usual way.
    ramec.Dotazy = &bezObsluhy;
    odpovedi.clear();
    stock::PrubehTisku spatny = prubeh(QString(), dir.filePath(QStringLiteral("x.pdf")));
    ramec.Tiskni(spatny);
    ramec.pFIBDataSet1.EmptyTable();
    stock::PrubehTisku prazdny = prubeh(QStringLiteral("TPROBJ01"), dir.filePath(QStringLiteral("nic.pdf")));
    prazdny.prazdnyText = QStringLiteral("Doklad nenalezen !");
    ramec.Tiskni(prazdny);
    EXPECT_EQ(behu, 0);
    EXPECT_EQ(bezObsluhy.texty, (QStringList{QStringLiteral("Tisková předloha \"\" nemá platný název, doklad nebyl vytištěn."),
                                             QStringLiteral("Doklad nenalezen !")}));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
    EXPECT_FALSE(ramec.transakceBezi());
}

TEST_F(RamecTiskuTest, LineElementHookByPrintCode)
{
    naplnFaktury({{"1", 10, "", "P"}});
    ramec.NaplnHlavFirmy(QStringLiteral("TSKLDOD1"));
    MemTable& r = ramec.pFIBDataSet2;
    // Each row gives the print code, the TiskAltP00 setting and the element asked about, then what
    // the hook must answer. A first character of 1 makes the line bold, 3 bold and italic. A
    // second character of 1 hides CENACELK but not CISLO, and 2 hides CISLO. With TiskAltP00 at 5
    // a line whose code is all zeros turns bold, while one with 9 in the ninth place does not.
    const struct {
        const char* kod;
        int altP00;
        const char* prvek;
        bool tisk, tucne, kurziva;
    } pripady[] = {
        {"1000000000", 0, "NAZEV", true, true, false},
        {"3100000000", 0, "CENACELK", false, true, true},
        {"0100000000", 0, "CENACELK", false, false, false},
        {"0100000000", 0, "CISLO", true, false, false},
        {"0200000000", 0, "CISLO", false, false, false},
        {"0200000000", 0, "SLEV", true, false, false},   // found without a following comma: prints
        {"0000000090", 5, "NAZEV", true, false, false},
        {"0000000000", 5, "NAZEV", true, true, false},
        {"123", 0, "CENACELK", true, false, false},      // a damaged code prints the line as it is
        {"", 0, "CENACELK", true, false, false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.kod) + " " + c.prvek);
        TS001.TiskAltP00 = c.altP00;
        // The same first row is rewritten for every case, and the hook reads the code from the row
        // the table stands on, so the new code must be posted before the call.
        r.First();
        r.Edit();
        r.FieldByName("TISKPARAM").setAsString(QLatin1String(c.kod));
        r.Post();
        ReportFont f;
        // The font starts bold and italic, so a case that expects neither proves that the hook
        // clears the styles as well as setting them; a damaged code clears them too.
        f.font.setBold(true);
        f.font.setItalic(true);
        bool tisk = true;
        ramec.SestDetail1PrintElement(QLatin1String(c.prvek), f, tisk);
        EXPECT_EQ(tisk, c.tisk);
        EXPECT_EQ(f.font.bold(), c.tucne);
        EXPECT_EQ(f.font.italic(), c.kurziva);
    }
    TS001.TiskAltP00 = 0;
}

TEST_F(RamecTiskuTest, SectionAndHeadRowHooksByTemplateName)
{
    naplnFaktury({{"1", 10, "", "P"}});
    MemTable& h = ramec.pFIBDataSet1;
    // The table is closed before the extra fields are added to those from naplnFaktury, then
    // opened again for the new row.
    h.Close();
    for (const char* n : {"ZEME", "TYPDP", "NAZEVDP", "DRUHDOKLADU", "TEXTDO"}) h.addField(QLatin1String(n), MemFieldType::String, 40);
    for (const char* n : {"KCCELC", "KURZ", "KC", "CASTKACM"}) h.addField(QLatin1String(n), MemFieldType::Currency);
    h.Open();
    h.Append();
    h.FieldByName("FORMAUHR").setAsString(QStringLiteral("P"));
    h.FieldByName("ZEME").setAsString(QStringLiteral(" Slovensko "));
    h.FieldByName("KCCELC").setAsCurrency(Currency::fromInt(-5));
    h.FieldByName("KURZ").setAsCurrency(Currency::fromInt(25));
    h.FieldByName("KC").setAsCurrency(Currency::fromInt(250));
    h.FieldByName("CASTKACM").setAsCurrency(Currency::fromInt(10));
    h.FieldByName("NAZEVDP").setAsString(QStringLiteral("Příjemka"));
    h.FieldByName("DRUHDOKLADU").setAsString(QStringLiteral("P1"));
    h.FieldByName("TEXTDO").setAsString(QStringLiteral("Dodavatel"));
    h.Post();
    Volby.TextPredemDleZeme = true;
    const struct {
        const char* nazev;
        QMap<int, QString> parametry;
    } radky[] = {
        {"TSKLFAK1", {{26, QStringLiteral("OPRAVNÝ")}, {27, QStringLiteral("- DAŇOVÝ DOKLAD -")}, {16, QStringLiteral("Vopred na účet")}}},
        {"TSKPOKD2", {{10, PrevedNaSlova(Currency::fromInt(10))}}},
        {"TSKLDOK1", {{2, QStringLiteral("Příjemka")}, {3, QStringLiteral("P1")}, {4, QStringLiteral("Dodavatel")}}},
        {"TSKLFAK1#SK", {{26, QStringLiteral("OPRAVNÝ")}}},
    };
    for (const auto& c : radky) {
        SCOPED_TRACE(c.nazev);
        ramec.NaplnHlavFirmy(QLatin1String(c.nazev));
        h.First();
        // The hook is called directly, so the check does not depend on First having moved the row.
        // NaplnHlavFirmy comes before it because the hook goes by the template name set there.
        ramec.pFIBDataSet1AfterScroll();
        for (auto i = c.parametry.cbegin(); i != c.parametry.cend(); ++i) EXPECT_EQ(ramec.parametr(i.key()), i.value()) << i.key();
    }
    Volby.TextPredemDleZeme = false;

    // the page heads of the orders and delivery notes: numbered, left out after an "AAA" element or at the first page
    const struct {
        const char* nazev;
        int oddil;
        // The two flags are the state of the frame before the call; tisk and strana are what must
        // come out. The second TVYOBJ01 case prints its head, the first leaves it out, but both
        // raise the page count to 1.
        bool tiskHlavy, tiskCary;
        bool tisk;
        int strana;
    } oddily[] = {
        {"TPROBJ01", 1, false, false, true, 1},     // the exact name counts pages and prints every head
        {"TPROBJ01#EN", 1, false, false, true, 0},  // a variant is another name
        {"TVYOBJ01", 1, false, false, false, 1},
        {"TVYOBJ01", 1, true, false, true, 1},
        {"TSKLDOD1X", 4, true, false, false, 0},    // the page foot follows the lines block
        {"TSKLDOD1X", 4, true, true, true, 0},
        {"TSKLDOD1", 1, false, false, true, 0},
    };
    for (const auto& c : oddily) {
        SCOPED_TRACE(std::string(c.nazev) + " " + std::to_string(c.oddil));
        ramec.NaplnHlavFirmy(QLatin1String(c.nazev));
        // The hook changes this state itself, so every case sets all three values anew.
        ramec.cisloStranky = 0;
        ramec.tiskHlavaStranky = c.tiskHlavy;
        ramec.tiskCary = c.tiskCary;
        bool tisk = true;
        ramec.SestavaTiskOddilu(c.oddil, tisk);
        EXPECT_EQ(tisk, c.tisk);
        EXPECT_EQ(ramec.cisloStranky, c.strana);
        EXPECT_EQ(ramec.parametr(19), c.strana ? QString::number(c.strana) : QString());
    }
    // "CARA" follows the lines block, "AAA" leaves out the next page head
    ramec.tiskCary = false;
    bool tisk = true;
    ramec.SestavaPrintElement(QStringLiteral("CARA"), tisk);
    EXPECT_FALSE(tisk);
    ramec.tiskHlavaStranky = true;
    tisk = true;
    ramec.SestavaPrintElement(QStringLiteral("AAA"), tisk);
    EXPECT_FALSE(ramec.tiskHlavaStranky);

    // the invoice's paint box takes its account from parameter lines 25 and 24
    naplnFaktury({{"77", 99.9, "", "P"}});
    ramec.NaplnHlavFirmy(QStringLiteral("TSKLFAK1"));
    ramec.nastavParametr(25, QStringLiteral("CZ65 0800 0000 1920 0014 5399"));
    ramec.nastavParametr(24, QStringLiteral("GIBACZPX"));
    EXPECT_EQ(ramec.QrPlatby(true).value_or(QString()),
              QStringLiteral("SPD*1.0*ACC:CZ6508000000192000145399+GIBACZPX*AM:99.90*CC:CZK*X-VS:77"));

    // a VAT row styled "1" prints bold
    ramec.SDPH.Open();
    ramec.SDPH.Append();
    ramec.SDPH.FieldByName("STYL").setAsString(QStringLiteral("1"));
    ramec.SDPH.Post();
    // The hook for the second block of lines reads STYL from the table DataSourceQ3 points to, so
    // the link must be in place before the call. The font below starts without bold, so the style
    // can come only from the hook.
    ramec.DataSourceQ3 = &ramec.SDPH;
    ReportFont f;
    ramec.SestDetail2PrintElement(f);
    EXPECT_TRUE(f.font.bold());
}
