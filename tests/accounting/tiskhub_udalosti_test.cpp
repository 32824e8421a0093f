// The print hub's own report printed by the program's report runner: its
// section and element events, the step to each row of its print data, the
// filter of the chosen documents, its lines detail, the keep-together rule of
// the vouchers, the mail mode's rich-text attachment, the preview's window and
// the progress of the data export. Read back from the PDF the run writes.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include "accounting/formu01.h"
#include "platform/memtable/memtable.h"
#include "reports/nahledpdf.h"
#include "reports/nastavenistrany.h"
#include "reports/spoustectisku.h"
#include "reports/tsestava.h"
#include "shared/dialogs/exporty.h"
#include "shared/dialogs/statusbar.h"
#include "shared/firmatest.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/soubory.h"

namespace {

// An element line: section, type, item, place, the text or format, handler and identifier.
QString prvek(const QString& oddil, int typ, const QString& id, int left, int top, int width, const QString& text = {},
              const QString& identifikace = {})
{
    // Each arg() fills the lowest place marker still left, so the order of the calls is the order
    // of the fields, and a text holding a marker such as %1 would swallow the next value. The
    // field before the identifier is 1 when there is one and 0 otherwise: prvek("T", 2, "TEXT",
    // 10, 0, 200) starts with T,2,TEXT,10,0,200 and ends with 0,"".
    return QStringLiteral("%1,%2,%3,%4,%5,%6,20,Arial,10,0,0,0,0,238,\"%7\",0,0,0,\"\",%8,\"%9\"")
        .arg(oddil)
        .arg(typ)
        .arg(id)
        .arg(left)
        .arg(top)
        .arg(width)
        .arg(text)
        .arg(identifikace.isEmpty() ? 0 : 1)
        .arg(identifikace);
}

struct TiskHubUdalostiTest : firmatest::FirmaTest {
    TiskHubUdalostiTest() { sSystemem = true; }
    TNastaveniStrany puvodni;
    QTemporaryDir dir;
    void SetUp() override
    {
        FirmaTest::SetUp();
        // The page setup is global. Starting each test from the defaults keeps page counts and
        // page breaks independent of what ran before; TearDown puts the saved setup back.
        puvodni = NastaveniStrany;
        NastaveniStrany = TNastaveniStrany{};
    }
    void TearDown() override
    {
        NastaveniStrany = puvodni;
        FirmaTest::TearDown();
    }
    // The pages of a PDF's text.
    static QStringList strany(const QString& pdf, bool rozvrzeni = false)
    {
        // Form feeds part the pages, so entry 0 is the first page, and a form feed after the last
        // page leaves an empty entry at the end.
        return testsupport::textPdf(pdf, rozvrzeni).split(QLatin1Char('\f'));
    }
    static void predloha(SpoustecTisku& sp, const QStringList& radky)
    {
        // The lambda keeps its own copy of the lines, because the runner calls it later, when the
        // caller's temporary list is gone. It takes the place of loading a stored template, and
        // true reports the template as loaded.
        sp.NactiPredlohu = [radky](TSestava& s) {
            s.setPredloha(radky);
            return true;
        };
    }
};

} // namespace

TEST_F(TiskHubUdalostiTest, InvoiceEventsAndLinesDetailInARealRun)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // narrow invoice tables of this test in place of the template's
    proved("drop table H024");
    proved("drop trigger H073_AIUD1");   // the payments' trigger writes into the template's H023
    proved("drop table H023");
    proved("create table H023 (FAKTURA bigint not null primary key, NAZEV varchar(40), KU1 smallint, PUVOD char(1),"
           " DOKLAD bigint, FAKTCELK numeric(18,4), FORMAUHR char(1), CU smallint, VARSYM varchar(10), MENA varchar(3),"
           " VYVOZ_TYP varchar(2))");
    proved("create table H024 (FAKTURA bigint, RADEK integer, TEXT varchar(40), KCBD numeric(18,4))");
    // Invoice 123 is positive with export type 71, invoice 125 negative with none, so the two take
    // opposite branches of both choices: the VAT number and the Faktura or Dobropis label.
    proved("insert into H023 values (123, 'Alfa s.r.o.', 1, 'U', 0, 500, 'P', 0, '', 'CZK', '71')");
    proved("insert into H023 values (125, 'Gama v.o.s.', 1, 'U', 0, -80, 'P', 0, '', 'CZK', '')");
    proved("insert into H024 values (123, 1, 'Práce', 500)");
    proved("insert into H024 values (125, 1, 'Vratka', -80)");
    TH002.DIC = QStringLiteral("CZ11111111");
    TH002.DICSK = QStringLiteral("SK2222222222");

    TFormU01 f;
    SpoustecTisku sp;
    // Both labels stand in the invoice's header block and carry identifiers, so the hub's element
    // events decide which one prints. Grouping by FAKTURA starts the block anew for each invoice,
    // and the D0 lines come from that invoice's rows in H024.
    predloha(sp, {"I,3,1,1,30,0", "I,3,2,1,50,0", "I,4,0,\"#FAKTURA\",1,30,1,30,1",
                  prvek("H", 1, "0", 10, 0, 60, "Strana"), prvek("H", 4, "19", 75, 0, 100),
                  prvek("S0", 4, "7", 10, 0, 200), prvek("S0", 1, "0", 320, 0, 150, "Faktura", "FAKTURA"),
                  prvek("S0", 1, "0", 500, 0, 150, "Dobropis", "DOBROPIS"), prvek("T", 2, "FAKTURA", 10, 0, 100),
                  prvek("T", 1, "0", 200, 0, 100, "Cara", "CARA"), "T,15,0,10,25,500,20", "D0,I,3,2,1,20,0",
                  prvek("D0,T", 2, "TEXT", 0, 0, 300), prvek("U0", 1, "0", 10, 0, 300, "Konec faktury", "KONECFA")});
    f.NastavStrojSestav(&sp);
    const QString pdf = dir.filePath(QStringLiteral("faktury.pdf"));
    // A subject that starts with # carries the path of the PDF to write. It has to be set before
    // each print, since the hub empties it at the end of one.
    f.mailPredmet = QStringLiteral("#") + pdf;
    f.TiskFakt(QStringLiteral("123,125"), 44, QStringLiteral("?"), 1);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QStringList s = strany(pdf, true);
    ASSERT_GE(s.size(), 2);
    // The search minds case, so "Konec faktury" on the second page does not count as the forbidden
    // "Faktura". Forbidding 125 on the first page proves that the second invoice starts a page of
    // its own.
    const struct {
        int strana;
        QStringList je, neni;
    } pripady[] = {
        // the first page header is left out; line 7 is the Slovak VAT number for export type 71
        {0, {"123", "SK2222222222", "Faktura", "Práce", "Cara", "Konec faktury"},
         {"Dobropis", "Vratka", "Strana", "CZ11111111", "125"}},
        // the page counter of the second invoice in line 19 of the page header
        {1, {"125", "CZ11111111", "Dobropis", "Vratka", "Strana", "Cara", "Konec faktury"},
         {"Faktura", "Práce", "SK2222222222", "Rezerva2"}},
    };
    // The second page of the PDF is page 1 of its invoice, because the counter starts over with
    // each one. Label and number are separate elements, hence the free number of spaces, and the
    // word boundary keeps 10 or 12 from passing.
    EXPECT_TRUE(s[1].contains(QRegularExpression(QStringLiteral("Strana +1\\b")))) << s[1].toStdString();
    for (const auto& p : pripady) {
        for (const QString& t : p.je) EXPECT_TRUE(s[p.strana].contains(t)) << p.strana << ": " << t.toStdString() << " in " << s[p.strana].toStdString();
        for (const QString& t : p.neni) EXPECT_FALSE(s[p.strana].contains(t)) << p.strana << ": " << t.toStdString() << " in " << s[p.strana].toStdString();
    }
    // the print is over: its mail fields are not carried into the next one
    EXPECT_TRUE(f.mailPartner.isEmpty()) << f.mailPartner.toStdString();
    EXPECT_TRUE(f.mailPredmet.isEmpty()) << f.mailPredmet.toStdString();
    TH002.DIC = QString();
    TH002.DICSK = QString();
}

TEST_F(TiskHubUdalostiTest, QrPaymentOfTheInvoiceOnlyForAValidAccount)
{
    for (const char* program : {"zbarimg", "pdftoppm"})
        if (!testsupport::maProgram(QLatin1String(program))) GTEST_SKIP() << "no " << program;
    // narrow invoice tables of this test in place of the template's
    proved("drop table H024");
    proved("drop trigger H073_AIUD1");   // the payments' trigger writes into the template's H023
    proved("drop table H023");
    proved("create table H023 (FAKTURA bigint not null primary key, NAZEV varchar(40), KU1 smallint, PUVOD char(1),"
           " DOKLAD bigint, FAKTCELK numeric(18,4), FORMAUHR char(1), CU smallint, VARSYM varchar(10), MENA varchar(3))");
    proved("create table H024 (FAKTURA bigint, RADEK integer, TEXT varchar(40), KCBD numeric(18,4))");
    // KU1 7 points to the bank account with KOD 7 inserted below. VARSYM is empty, so the invoice
    // number serves as the variable symbol of the payment: X-VS:123.
    proved("insert into H023 values (123, 'Alfa s.r.o.', 7, 'U', 0, 500, 'P', 0, '', 'CZK')");
    // The first IBAN is stored with spaces and goes into the code without them. The second differs
    // only in its check digits, 66 for 65, so the modulo 97 test of an IBAN fails.
    const struct {
        const char* iban;
        QString precteno;    // what a reader finds on the page
        QStringList zpravy;
    } pripady[] = {
        {"CZ65 0800 0000 1920 0014 5399", QStringLiteral("QR-Code:SPD*1.0*ACC:CZ6508000000192000145399*AM:500.00*CC:CZK*X-VS:123"), {}},
        // check digits changed: no code, said once
        {"CZ6608000000192000145399", QString(),
         {QStringLiteral("QR platbu nelze vytisknout. IBAN účtu není platný: CZ6608000000192000145399")}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.iban);
        proved("delete from HC03 where KOD = 7");
        proved(QStringLiteral("insert into HC03 (KOD, IBAN, SWIFTCODE) values (7, '%1', '')").arg(QLatin1String(p.iban)));
        TFormU01 f;
        SpoustecTisku sp;
        predloha(sp, {"I,3,2,1,200,0", prvek("T", 2, "FAKTURA", 10, 0, 100),
                      R"~(T,11,0,300,10,150,150,,1,0,0,48,16777215,0,"QRPLATBA",,,,"",0,"")~"});
        f.NastavStrojSestav(&sp);
        const QString pdf = dir.filePath(QStringLiteral("qr.pdf"));
        f.mailPredmet = QStringLiteral("#") + pdf;
        odpovedi.clear();
        f.TiskFakt(QStringLiteral("123"), 44, QStringLiteral("?"), 1);
        ASSERT_TRUE(QFileInfo::exists(pdf));
        EXPECT_EQ(testsupport::carovyKodPdf(pdf, dir.filePath(QStringLiteral("qr"))), p.precteno);
        EXPECT_EQ(zpravy(), p.zpravy);
        // Both cases write to the same path, so a file left behind would satisfy the exists check
        // of the next one.
        QFile::remove(pdf);
    }
}

TEST_F(TiskHubUdalostiTest, LedgerLinesInACurrencyTakeASecondLine)
{
    // 40 lines of 20: one page; with amounts in a currency each line is 16 higher: two pages.
    const QStringList sablona = {"I,2,0,826,1169,50,50,70,70,1,0,0", "I,3,1,1,20,0", "I,3,4,1,20,0", "I,3,2,1,20,0",
                                 prvek("H", 1, "0", 10, 0, 100, "Hlavní kniha"), prvek("T", 2, "TEXT", 10, 0, 200)};
    // Plain lines take 40 * 20 = 800 and fit the page height of 1169; with currency amounts they
    // take 40 * 36 = 1440 and cannot. The last case has the amount too but another template name,
    // which shows that the rule depends on the name.
    const struct {
        const char* nazev;
        int cmmd;
        int stran;
    } pripady[] = {{"TUCHKP01", 0, 1}, {"TUCHKP01", 5, 2}, {"TXXHKP01", 5, 1}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(p.nazev)).arg(p.cmmd).toStdString());
        TFormU01 f;
        SpoustecTisku sp;
        predloha(sp, sablona);
        f.NastavStrojSestav(&sp);
        f.SestavaInit();
        f.DatTisk.clearFields();
        f.DatTisk.addField(QStringLiteral("TEXT"), MemFieldType::String, 20);
        f.DatTisk.addField(QStringLiteral("CMMD"), MemFieldType::Currency);
        f.DatTisk.addField(QStringLiteral("CMDAL"), MemFieldType::Currency);
        f.DatTisk.Open();
        for (int r = 1; r <= 40; ++r) {
            f.DatTisk.Append();
            f.DatTisk.FieldByName(QStringLiteral("TEXT")).setAsString(QStringLiteral("radek %1").arg(r));
            f.DatTisk.FieldByName(QStringLiteral("CMMD")).setAsCurrency(Currency::fromInt(p.cmmd));
            f.DatTisk.FieldByName(QStringLiteral("CMDAL")).setAsCurrency(Currency{});
            f.DatTisk.Post();
        }
        const QString pdf = dir.filePath(QStringLiteral("kniha.pdf"));
        f.Sestava.parametry = {QLatin1String(p.nazev)};
        f.Sestava.radky = &f.DatTisk;
        f.Sestava.mailPredmet = QStringLiteral("#") + pdf;
        f.TiskSestavy(f.Sestava, 44);
        EXPECT_EQ(PocetStranPdf(pdf), p.stran);
        QFile::remove(pdf);
    }
}

TEST_F(TiskHubUdalostiTest, ChosenDocumentsAndVouchersKeptOnOnePage)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // Two vouchers: 40 lines, then 10 lines that do not fit below the first on its page.
    const QStringList sablona = {"I,2,0,826,1169,50,50,70,70,1,0,0", "I,3,1,0,0,0", "I,3,4,0,0,0", "I,3,2,1,20,0",
                                 "I,4,0,\"#DOKLAD\",1,30,1,30,0", prvek("S0", 1, "0", 10, 0, 100, "Doklad"),
                                 prvek("S0", 2, "DOKLAD", 120, 0, 100), prvek("T", 2, "TEXT", 10, 0, 200)};
    // The table's rows are the same in every case, so only the template name or the filter can
    // change the outcome. The first voucher's 40 lines of 20 take 800 and leave room for the
    // second one's header but not for all its lines; TUCDOK01 and TPDDOK11 therefore move that
    // voucher whole to page two.
    const struct {
        const char* nazev;
        bool filtr;
        QStringList strana1, neniNaStrane1, neni;
    } pripady[] = {
        // another template: the second voucher starts on the first page and is split
        {"TXXDOK01", false, {"1001", "2002"}, {}, {}},
        {"TUCDOK01", false, {"1001"}, {"2002"}, {}},
        {"TPDDOK11", false, {"1001"}, {"2002"}, {}},
        // only the chosen document
        {"TXXDOK01", true, {"2002"}, {"1001"}, {"1001"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(p.nazev)).arg(p.filtr).toStdString());
        TFormU01 f;
        SpoustecTisku sp;
        predloha(sp, sablona);
        f.NastavStrojSestav(&sp);
        f.SestavaInit();
        f.DatTisk.clearFields();
        f.DatTisk.addField(QStringLiteral("DOKLAD"), MemFieldType::Integer);
        f.DatTisk.addField(QStringLiteral("POCETRADKU"), MemFieldType::Integer);
        f.DatTisk.addField(QStringLiteral("TEXT"), MemFieldType::String, 20);
        f.DatTisk.Open();
        // The rows go in voucher by voucher, since grouping by DOKLAD starts a block when the
        // value changes; mixed rows would repeat the headers.
        for (const auto& [doklad, radku] : {std::pair{1001, 40}, std::pair{2002, 10}})
            for (int r = 1; r <= radku; ++r) {
                f.DatTisk.Append();
                f.DatTisk.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(doklad);
                // Each row carries the line count of its voucher, so the first one already tells
                // how much room the whole voucher needs.
                f.DatTisk.FieldByName(QStringLiteral("POCETRADKU")).setAsInteger(radku);
                f.DatTisk.FieldByName(QStringLiteral("TEXT")).setAsString(QStringLiteral("radek %1/%2").arg(doklad).arg(r));
                f.DatTisk.Post();
            }
        // The filter takes three settings: the name of the key field, the chosen numbers as text,
        // and the switch. They are set before the run, as the hub filters DatTisk only while it
        // lasts.
        if (p.filtr) {
            f.klicDatTisk = QStringLiteral("DOKLAD");
            f.seznamDok = {QStringLiteral("2002")};
            f.filtrDatTisk = true;
        }
        const QString pdf = dir.filePath(QStringLiteral("doklady.pdf"));
        f.Sestava.nazev = QLatin1String(p.nazev);
        f.Sestava.parametry = {QLatin1String(p.nazev)};
        f.Sestava.radky = &f.DatTisk;
        f.Sestava.mailPredmet = QStringLiteral("#") + pdf;
        f.TiskSestavy(f.Sestava, 44);
        const QStringList s = strany(pdf, true);
        const QString vse = s.join(QLatin1Char('\f'));
        // The pattern includes the header's label because the text of each line holds the voucher
        // number too. The plain search for what must be missing covers header and lines alike.
        for (const QString& t : p.strana1)
            EXPECT_TRUE(s.value(0).contains(QRegularExpression(QStringLiteral("Doklad +") + t))) << t.toStdString();
        for (const QString& t : p.neniNaStrane1) EXPECT_FALSE(s.value(0).contains(t)) << t.toStdString();
        for (const QString& t : p.neni) EXPECT_FALSE(vse.contains(t)) << t.toStdString();
        // This is the last line of the second voucher, so finding it shows that neither the page
        // break nor the filter cut the voucher short.
        EXPECT_TRUE(vse.contains(QStringLiteral("radek 2002/10")));
        // the filter holds for the run only
        EXPECT_FALSE(f.DatTisk.filtered());
        QFile::remove(pdf);
    }
}

TEST_F(TiskHubUdalostiTest, MailModeAttachesTheRichTextPagesOrSendsNothing)
{
    // An engine that has no case for the mail mode: it leaves the attachment unwritten.
    struct BezRtf : SpoustecSestav {
        void TiskSestavy(TiskovaUloha&, int) override {}
    };
    for (const bool skutecny : {true, false}) {
        SCOPED_TRACE(skutecny);
        TFormU01 f;
        SpoustecTisku sp;
        BezRtf bez;
        predloha(sp, {"I,3,2,1,20,0", prvek("T", 4, "1", 10, 0, 400)});
        f.NastavStrojSestav(skutecny ? static_cast<SpoustecSestav*>(&sp) : &bez);
        QStringList poslano;
        // the attachment as the mail finds it: it lives as long as its mail
        bool otevrena = false;
        QByteArray obsah;
        // The file is gone once TiskSestavy returns, so its content has to be read inside the
        // callback. The quotes around the path belong to the mail and must come off before the
        // file is opened.
        f.odesliMail = [&](const QString& adresa, const QString&, const QString& priloha, const QString&, int) {
            poslano << adresa << priloha;
            QFile rtf(QString(priloha).remove(QLatin1Char('"')));
            otevrena = rtf.open(QIODevice::ReadOnly);
            obsah = rtf.readAll();
        };
        odpovedi.clear();
        TiskovaUloha u;
        u.nazev = QStringLiteral("TMAIL");
        u.parametry = {u.nazev, QStringLiteral("Příloha firmy")};
        u.mailAdresa = QStringLiteral("odberatel@example.cz");
        f.TiskSestavy(u, 23);
        if (skutecny) {
            ASSERT_EQ(poslano.size(), 2);
            ASSERT_TRUE(otevrena);
            EXPECT_FALSE(QFileInfo::exists(u.soubor)) << u.soubor.toStdString();
            EXPECT_TRUE(obsah.startsWith("{\\rtf1"));
            EXPECT_TRUE(obsah.contains("P\\'f8\\'edloha firmy") || obsah.contains("Příloha firmy"));
            EXPECT_EQ(poslano[1], QLatin1Char('"') + u.soubor + QLatin1Char('"'));
            EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_TRUE(poslano.isEmpty());
            // The engine returned without an error, so the hub has to look for the file itself
            // before it mails anything.
            EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Přílohu e-mailu se nepodařilo vytvořit, e-mail nebyl odeslán.")});
        }
    }
}

TEST_F(TiskHubUdalostiTest, PreviewOpensInTheComputedWindowAndZoom)
{
    TFormU01 f;
    SpoustecTisku sp;
    predloha(sp, {"I,3,2,1,20,0", prvek("T", 1, "0", 10, 0, 100, "Text")});
    QRect okno;
    int zoom = 0, nahledu = 0;
    // The callback stands in for the preview window, so none opens. It copies the values because
    // the hub resets them once the run is over.
    sp.Nahled = [&](TSestava&) {
        ++nahledu;
        okno = sp.OknoNahledu;
        zoom = sp.ZoomNahledu;
    };
    f.NastavStrojSestav(&sp);
    f.Sestava.parametry = {QStringLiteral("TNAHLED")};
    f.TiskSestavy(f.Sestava, 21);
    ASSERT_EQ(nahledu, 1);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const TFormU01::Nahled n = TFormU01::VelikostNahledu(screen->geometry().width(), screen->geometry().height(),
                                                         screen->availableGeometry().height());
    // The height is the work area less 40, so on a very low screen it would be zero or negative
    // and the comparisons below would mean nothing.
    ASSERT_GT(n.vyska, 0);
    // QRect::right() is left + width - 1, so the difference of the edges is one less than width().
    // A window of 1100 placed at 90 has its right edge at 1190 and a width() of 1101; comparing
    // width() with n.sirka would fail.
    EXPECT_EQ(okno.right() - okno.left(), n.sirka);
    EXPECT_EQ(okno.bottom() - okno.top(), n.vyska);
    const QRect g = screen->geometry();
    // Centring goes by the full screen, not the work area: on 1280 by 1024 with a work height of
    // 984 the corner is at (1280 - 1100) / 2 = 90 and (1024 - 944) / 2 = 40.
    EXPECT_EQ(okno.topLeft(), QPoint(g.left() + (g.width() - n.sirka) / 2, g.top() + (g.height() - n.vyska) / 2))
        << "centred on the screen";
    EXPECT_EQ(zoom, n.zoom);
    // the window was for that run only
    EXPECT_TRUE(sp.OknoNahledu.isNull());
    EXPECT_EQ(sp.ZoomNahledu, 0);
}

TEST_F(TiskHubUdalostiTest, DataExportShowsItsProgressEveryHundredRows)
{
    struct Panely : StatusPanels {
        QStringList texty;
        void setPanelText(int panel, const QString& text) override
        {
            // Only the row notices are kept, so other texts sent to the status bar during the
            // export do not disturb the comparison.
            if (panel == 6 && text.startsWith(QStringLiteral("Zápis"))) texty << text;
        }
        QString panelText(int) const override { return {}; }
    } panely;
    setStatusPanels(&panely);
    MemTable radky(QStringLiteral("DATTISK"));
    radky.addField(QStringLiteral("CISLO"), MemFieldType::Integer);
    radky.Open();
    for (int i = 1; i <= 250; ++i) {
        radky.Append();
        radky.FieldByName(QStringLiteral("CISLO")).setAsInteger(i);
        radky.Post();
    }
    TFormU01 f;
    testsupport::ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = static_cast<TFormTD4*>(w);
        d->btnVse->click();
        d->btnPokracovat->click();
    });
    odpovedi.answerFile(dir.filePath(QStringLiteral("export.csv")));
    TiskovaUloha u;
    u.parametry = {QStringLiteral("TEXPORT")};
    u.radky = &radky;
    f.TiskSestavy(u, 24);
    // The panels are a local object behind a global pointer, so the pointer is reset before they
    // go out of scope.
    setStatusPanels(nullptr);
    // 250 rows give notices at 100 and 200, and the last 50 give none. The extra parentheses keep
    // the macro from splitting the list at its comma.
    EXPECT_EQ(panely.texty, (QStringList{QStringLiteral("Zápis řádku 100"), QStringLiteral("Zápis řádku 200")}));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("export.csv"))));
}
