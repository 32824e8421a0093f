// The print hub: every output mode through a recording report engine, the
// printer chosen again after each run, the clean-up after a failing run, the
// CSV export of the report's data.
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include "accounting/formu01.h"
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "shared/dialogs/exporty.h"
#include "shared/firmatest.h"
#include "support/modalni.h"

namespace {

// Records what the hub hands the engine; selects another printer while it
// runs, as the workstation's printer of a template does; throws when asked to.
struct ZaznamovyStroj : SpoustecSestav {
    struct Beh {
        int zpus;
        QString predloha;
        bool naPapir;
        bool pdfPriZavreni;
        QString soubor;
    };
    TFormU01* f = nullptr;
    QList<Beh> behy;
    // The mode in which the engine throws. The default 0 would match only a run in mode 0, and the
    // table of modes expects that one not to reach the engine.
    int vyjimkaPri = 0;
    void TiskSestavy(TiskovaUloha& u, int zpus) override
    {
        // The record is made before the engine changes anything, so a run that throws is still
        // counted. value(0) gives an empty string for a job without parameters, where an index
        // would be out of range.
        behy.append({zpus, u.parametry.value(0), f->tiskNaPapir, f->pdfPriZavreni, u.soubor});
        AktualniTiskarna() = QStringLiteral("Tiskárna sestavy");
        if (zpus >= 41 && zpus <= 44) f->posledniPdf = QStringLiteral("/tmp/faktura.pdf");
        if (zpus == 23) {
            // the pages of the mail mode, as an engine writes them
            QFile rtf(u.soubor);
            if (rtf.open(QIODevice::WriteOnly)) rtf.write("{\\rtf1 }");
        }
        if (zpus == vyjimkaPri) throw std::runtime_error("engine failed");
    }
};

struct TiskHubTest : firmatest::FirmaTest {
    TiskHubTest() { sSystemem = true; }
    void TearDown() override
    {
        // The printer name is shared state that outlives the test, so it is emptied for the tests
        // that follow.
        AktualniTiskarna().clear();
        FirmaTest::TearDown();
    }
    // Each test needs a job of its own because the hub empties parameter 0, the template name, in
    // the job it is given. The rows stay unset, so a test of the data export has to add them.
    TiskovaUloha uloha()
    {
        TiskovaUloha u;
        u.nazev = QStringLiteral("TKNPOH01");
        u.parametry = {QStringLiteral("TKNPOH01"), TH002.Nazev.str()};
        return u;
    }
};

} // namespace

TEST_F(TiskHubTest, TheHubIsTheRunnerOfThePrintRoutines)
{
    ZaznamovyStroj stroj;
    // The engine has to be installed before the form is constructed, because the form takes over
    // the runner it finds then and steps into its place. Destroying the form at the end of the
    // inner block gives the place back.
    NastavSpoustecSestav(&stroj);
    {
        TFormU01 f;
        stroj.f = &f;
        // The runner installed before it becomes the hub's engine.
        EXPECT_EQ(f.strojSestav(), &stroj);
        EXPECT_NE(VratSpoustecSestav(), &stroj);
        TiskovaUloha u = uloha();
        EXPECT_TRUE(SpustSestavu(u, 21));
        ASSERT_EQ(stroj.behy.size(), 1);
        EXPECT_EQ(stroj.behy[0].predloha, QStringLiteral("TKNPOH01"));
    }
    EXPECT_EQ(VratSpoustecSestav(), &stroj);
    NastavSpoustecSestav(nullptr);
}

TEST_F(TiskHubTest, EveryModeAndWhatItLeavesBehind)
{
    // One form goes through the cases in this order, so leftovers show: after 22 has set the paper
    // flag, 23 must find it false, and after 44 has left a PDF path, 45 must end with none. The
    // PDF-on-close value of 45 is not compared, as no engine runs to record it.
    const struct {
        int zpus;
        int stroj;          // the mode the engine is run in; 0: not run
        bool naPapir;       // the printed-on-paper flag afterwards
        bool pdfBehem;      // the PDF-on-close flag during the run
        bool zprava;        // a "not available yet" message
    } pripady[] = {
        {21, 21, false, false, false}, {22, 22, true, false, false}, {23, 23, false, false, true},
        {25, 0, false, false, true},   {31, 0, false, false, true},  {41, 41, false, true, false},
        {42, 42, false, true, false},  {43, 43, false, true, false}, {44, 44, false, true, false},
        {45, 0, false, true, false},   {51, 51, false, false, false}, {0, 0, false, false, false},
    };
    TFormU01 f;
    ZaznamovyStroj stroj;
    stroj.f = &f;
    f.NastavStrojSestav(&stroj);
    f.odesliMail = {};   // no mail services: mode 23 says so
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zpus);
        stroj.behy.clear();
        odpovedi.clear();
        // The engine switches the printer while it runs, so the modes that reach it prove that the
        // printer is put back, and the others that it is left alone.
        AktualniTiskarna() = QStringLiteral("Vybraná tiskárna");
        f.sifrovatPdf = true;
        f.hesloPdf = QStringLiteral("tajne");
        TiskovaUloha u = uloha();
        f.TiskSestavy(u, p.zpus);
        if (p.stroj) {
            ASSERT_EQ(stroj.behy.size(), 1);
            EXPECT_EQ(stroj.behy[0].zpus, p.stroj);
            EXPECT_EQ(stroj.behy[0].predloha, QStringLiteral("TKNPOH01"));
            EXPECT_EQ(stroj.behy[0].naPapir, p.zpus == 22);
            EXPECT_EQ(stroj.behy[0].pdfPriZavreni, p.pdfBehem);
        } else {
            EXPECT_TRUE(stroj.behy.isEmpty());
        }
        EXPECT_EQ(f.tiskNaPapir, p.naPapir);
        EXPECT_EQ(zpravy().size(), p.zprava ? 1 : 0);
        // The printer from before the call, no template name, no PDF-on-close, no encryption.
        EXPECT_EQ(AktualniTiskarna(), QStringLiteral("Vybraná tiskárna"));
        EXPECT_TRUE(u.parametry.value(0).isEmpty());
        EXPECT_FALSE(f.pdfPriZavreni);
        EXPECT_FALSE(f.sifrovatPdf);
        EXPECT_TRUE(f.hesloPdf.isEmpty());
        EXPECT_EQ(f.posledniPdf.isEmpty(), !(p.zpus >= 41 && p.zpus <= 44));
    }
    // Mode 23 writes the pages into a rich-text file of the work folder.
    stroj.behy.clear();
    TiskovaUloha u = uloha();
    f.TiskSestavy(u, 23);
    ASSERT_EQ(stroj.behy.size(), 1);
    // A second call without a new template name runs without one.
    f.TiskSestavy(u, 21);
    // The first call emptied parameter 0 in the job itself. The records were not cleared in
    // between, so last() is the second run.
    EXPECT_TRUE(stroj.behy.last().predloha.isEmpty());
}

TEST_F(TiskHubTest, MailOfTheRichTextPages)
{
    TFormU01 f;
    ZaznamovyStroj stroj;
    stroj.f = &f;
    f.NastavStrojSestav(&stroj);
    QStringList poslano;
    f.odesliMail = [&](const QString& adresa, const QString& predmet, const QString& priloha, const QString& telo, int) {
        poslano << adresa << predmet << priloha << telo;
    };
    TH002.Uzivatel = QStringLiteral("Jana");
    TiskovaUloha u = uloha();
    u.mailAdresa = QStringLiteral("odberatel@example.cz");
    u.mailPredmet = QStringLiteral("Faktura 240117");
    f.TiskSestavy(u, 23);
    ASSERT_EQ(poslano.size(), 4);
    EXPECT_EQ(poslano[0], QStringLiteral("odberatel@example.cz"));
    EXPECT_EQ(poslano[1], QStringLiteral("Faktura 240117"));
    // The job came without a file name: the hub chose one, the engine wrote to it, and the mail
    // gets the same path in quotes.
    EXPECT_EQ(poslano[2], QLatin1Char('"') + stroj.behy[0].soubor + QLatin1Char('"'));
    EXPECT_EQ(poslano[3], QStringLiteral("Jana"));
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(TiskHubTest, FailingRunStillCleansUp)
{
    TFormU01 f;
    ZaznamovyStroj stroj;
    stroj.f = &f;
    stroj.vyjimkaPri = 21;
    f.NastavStrojSestav(&stroj);
    AktualniTiskarna() = QStringLiteral("Vybraná tiskárna");
    // The print transaction holds a row the print wrote for itself.
    f.TransTisk->start();
    {
        db::Query q(*f.TransTisk, QStringLiteral("insert into HS04 (Kod, Datum, Kurz) values ('EUR', '2024-01-02', 25)"));
        q.ExecQuery();
    }
    f.Sestava.parametry = {QStringLiteral("TKNPOH01"), QStringLiteral("Firma")};
    EXPECT_THROW(f.TiskSestavy(f.Sestava, 21), std::runtime_error);
    EXPECT_FALSE(f.TransTisk->active());
    // An inactive transaction could also have been committed; the zero count shows that the row
    // was rolled back.
    EXPECT_EQ(cislo("select count(*) from HS04"), 0);
    EXPECT_TRUE(f.Sestava.parametry.value(0).isEmpty());
    EXPECT_EQ(AktualniTiskarna(), QStringLiteral("Vybraná tiskárna"));
}

TEST_F(TiskHubTest, WithoutTheEngineTheUserIsTold)
{
    TFormU01 f;
    f.NastavStrojSestav(nullptr);
    TiskovaUloha u = uloha();
    f.TiskSestavy(u, 22);
    ASSERT_EQ(zpravy().size(), 1);
    EXPECT_EQ(zpravy()[0], QStringLiteral("Tisk sestav zatím není k dispozici."));
}

TEST_F(TiskHubTest, CsvOfTheReportsData)
{
    QTemporaryDir tmp;
    MemTable radky(QStringLiteral("DATTISK"));
    radky.addField(QStringLiteral("NAZEV"), MemFieldType::String, 30);
    radky.addField(QStringLiteral("KC"), MemFieldType::Currency);
    radky.Open();
    radky.Append();
    radky.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("Pepa \"Nový\""));
    // Currency keeps four decimal places in an integer, so the raw 12345000 is 1234.5 and comes
    // out as 1234,5.
    radky.FieldByName(QStringLiteral("KC")).setAsCurrency(Currency::fromRaw(12345000));
    radky.Post();
    TFormU01 f;
    const QString soubor = tmp.filePath(QStringLiteral("tisk.csv"));
    testsupport::ModalniSkript s;
    // The export opens a modal dialog that blocks the call, so the clicks and the file name are
    // queued before TiskSestavy. The cast below is unchecked: the dialog that opens must be a
    // TFormTD4.
    s.pak([](QWidget* w) {
        auto* d = static_cast<TFormTD4*>(w);
        d->btnVse->click();
        d->btnPokracovat->click();
    });
    odpovedi.answerFile(soubor);
    AktualniTiskarna() = QStringLiteral("Vybraná tiskárna");
    TiskovaUloha u = uloha();
    u.radky = &radky;
    f.TiskSestavy(u, 24);
    QFile csv(soubor);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray data = csv.readAll();
    // CP1250: "ý" is one byte.
    EXPECT_TRUE(data.contains("Nov\xfd"));
    // The quotes inside the name are dropped, not doubled. The amount has neither quotes nor
    // trailing zeros, and each line ends in CR LF, the last one too.
    EXPECT_EQ(codepage::decode(data, "CP1250"), QStringLiteral("\"NAZEV\";\"KC\"\r\n\"Pepa Nový\";1234,5\r\n"));
    EXPECT_EQ(AktualniTiskarna(), QStringLiteral("Vybraná tiskárna"));
}

TEST(TiskHubNahled, SizeOfThePreviewByTheScreen)
{
    // The height is that of the work area less 40, as in 984 - 40 = 944. From a screen width of
    // 1280 the window is 1100 wide at zoom 120; below that it is the screen width less 40 at zoom
    // 100, so 1279 gives 1239.
    const struct {
        int sirka, vyska, pracovni;
        int cekSirka, cekVyska, cekZoom;
    } pripady[] = {
        {1280, 1024, 984, 1100, 944, 120},
        {1270, 1024, 984, 1230, 944, 100},
        {1279, 800, 760, 1239, 720, 100},
        {1920, 1080, 1040, 1100, 1000, 120},
    };
    for (const auto& p : pripady) {
        const TFormU01::Nahled n = TFormU01::VelikostNahledu(p.sirka, p.vyska, p.pracovni);
        EXPECT_EQ(n.sirka, p.cekSirka) << p.sirka;
        EXPECT_EQ(n.vyska, p.cekVyska) << p.sirka;
        EXPECT_EQ(n.zoom, p.cekZoom) << p.sirka;
    }
}

TEST_F(TiskHubTest, SectionsOfTheInvoiceTemplate)
{
    TFormU01 f;
    TH002.DIC = QStringLiteral("CZ12345678");
    TH002.DICSK = QStringLiteral("SK2020123456");
    MemTable fa(QStringLiteral("DATTISK"));
    fa.addField(QStringLiteral("VYVOZ_TYP"), MemFieldType::String, 2);
    fa.addField(QStringLiteral("FAKTURA"), MemFieldType::Integer);
    fa.Open();
    fa.Append();
    fa.FieldByName(QStringLiteral("VYVOZ_TYP")).setAsString(QStringLiteral("79"));
    fa.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(123);
    fa.Post();
    TiskovaUloha u = uloha();
    f.tiskHlavaStranky = false;   // the first page's header is in the invoice's own block
    EXPECT_FALSE(f.SestavaTiskOddilu(u, 1, &fa));
    EXPECT_EQ(u.parametry.value(19), QStringLiteral("1"));
    EXPECT_TRUE(f.SestavaTiskOddilu(u, 5, &fa));
    EXPECT_TRUE(f.tiskCary);
    EXPECT_EQ(u.parametry.value(7), QStringLiteral("SK2020123456"));
    // Section 5 has let the headers print again, so this one is allowed and the count goes to 2.
    // Section 6 then sets the counter back to 0 for the next invoice.
    EXPECT_TRUE(f.SestavaTiskOddilu(u, 1, &fa));
    EXPECT_EQ(u.parametry.value(19), QStringLiteral("2"));
    EXPECT_TRUE(f.SestavaTiskOddilu(u, 6, &fa));
    EXPECT_EQ(f.cisloStranky, 0);
    EXPECT_FALSE(f.tiskCary);
    fa.Edit();
    fa.FieldByName(QStringLiteral("VYVOZ_TYP")).setAsString(QString());
    fa.Post();
    f.SestavaTiskOddilu(u, 5, &fa);
    EXPECT_EQ(u.parametry.value(7), QStringLiteral("CZ12345678"));
    // Another template: nothing changes.
    TiskovaUloha jina;
    jina.parametry = {QStringLiteral("TBANKA01")};
    f.tiskHlavaStranky = false;
    EXPECT_TRUE(f.SestavaTiskOddilu(jina, 1, &fa));
    // One parameter means that no page number was added. The header was allowed although the flag
    // is off, since the flag counts for the invoice template only.
    EXPECT_EQ(jina.parametry.size(), 1);

    // The filter of the chosen documents.
    f.klicDatTisk = QStringLiteral("FAKTURA");
    // The key field is an integer and the list holds texts, so the row's 123 is matched with
    // "123". With only 124 listed the row is dropped; one match in the list is enough to keep it.
    f.seznamDok = {QStringLiteral("124")};
    EXPECT_FALSE(f.DatTiskFilterRecord(fa));
    f.seznamDok << QStringLiteral("123");
    EXPECT_TRUE(f.DatTiskFilterRecord(fa));
}
