// The overviews of the received-invoice book as a user makes them from F6 on
// a fresh first start: the sums by supplier and period through "Zadání
// rozsahu přehledu" (by firms, by periods, only the marked invoices), the
// invoices of foreign suppliers, the export of the postings on 518002 and
// 112900 from this year's and last year's databases, and the due date of
// the payables list printed bold once it is past.
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "accounting/faktury/formud4.h"
#include "accounting/fakturyp/formudh.h"
#include "accounting/fakturyp/formudi.h"
#include "addresses/formh32.h"
#include "fakturyptest.h"
#include "platform/codepage.h"
#include "platform/ui.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/ts001.h"
#include "support/fakturytest.h"
#include "support/fixtures.h"
#include "support/pdftext.h"
#include "platform/programtime.h"

namespace prehledyfp_test {

using namespace fakturyptest;

// Invoices are typed into the book and written, then a report chosen from the F6 list is worked
// through its dialogs, and the text of the resulting PDF or CSV is compared with the amounts
// typed. faktura() supplies the data and tiskni() queues one step per dialog before pressing F6.
// Printed sheets collect in tisk, whose count shows whether a run printed anything. The
// firm-marking test also works the address book, and the last test calls the year calculation
// directly, without the program.
class PrehledyFPTest : public FakturyPTest {
protected:
    // Grows by one PDF with each print, so the tests read last() and compare size() to tell a
    // printed report from an empty one.
    std::unique_ptr<fakturytest::NahledyPdf> tisk;
    void SetUp() override
    {
        // The base SetUp runs first, so the setting changed below is the last value written before
        // the test body starts.
        FakturyPTest::SetUp();
        TU001.FPUctPoZap = 0;
        tisk = std::make_unique<fakturytest::NahledyPdf>(false);
    }
    void TearDown() override
    {
        // The reverse of SetUp: left to the member's own destructor, the collector would outlive
        // the base TearDown.
        tisk.reset();
        FakturyPTest::TearDown();
    }
    // An invoice of `dodavatel` typed and written: one line at the basic rate.
    QString faktura(const char* dodavatel, const char* zaklad, const char* dic = nullptr, const char* splatnost = nullptr)
    {
        // gtest's ASSERT macros need a void function, so a failed start is returned as an empty
        // string for the caller to check.
        if (!zacni()) return {};
        napis("NAZEV", u(dodavatel));
        napis("VARSYM", u("1001"));
        if (dic) napis("DIC", u(dic));
        if (splatnost) napis("DATSPLAT", u(splatnost));
        radek(u("310"), u(zaklad), u("Služby"));
        // A fatal assertion inside radek() leaves only radek(); without this check a half-typed
        // invoice would still be written.
        if (::testing::Test::HasFatalFailure()) return {};
        zapsat();
        // The list is opened again so that the new invoice is among its rows when a test locates
        // and marks it.
        kniha->OpenDS1();
        zpracuj();
        // The highest number is taken as the invoice just written, which holds while each new
        // invoice gets a higher number than those before.
        return hodnota(u("select max(FAKTURA) from H021"));
    }
    // F6, the report of caption `popis`; `dalsi` works the dialogs after it.
    void tiskni(const QString& popis, std::vector<testsupport::ModalniSkript::Krok> dalsi = {})
    {
        // The whole script has to be ready before F6 is pressed, because a modal dialog keeps
        // control until it is closed. The first step picks the report, and the steps in `dalsi`
        // then take the following dialogs in order.
        testsupport::ModalniSkript skript;
        skript.pak([popis](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d);
            const QList<QListWidgetItem*> polozky = d->ListBox1->findItems(popis, Qt::MatchExactly);
            // All captions are gathered only for the failure message, so a renamed report shows
            // what the list offers instead.
            QStringList vse;
            for (int i = 0; i < d->ListBox1->count(); ++i) vse << d->ListBox1->item(i)->text();
            ASSERT_EQ(polozky.size(), 1) << popis.toStdString() << " of " << vse.join('|').toStdString();
            d->ListBox1->setCurrentItem(polozky.first());
            d->btnPreview->click();
        });
        for (auto& krok : dalsi) skript.pak(std::move(krok));
        // F6 has to reach the book's grid, and after an earlier print or a visit to the address
        // book the focus may be elsewhere.
        kniha->window()->activateWindow();
        zpracuj();
        kniha->DBGrid1->setFocus();
        klavesa(Qt::Key_F6);
        zpracuj();
    }
    static void vyber(TRadioGroup* g, const QString& text)
    {
        // The caption must match exactly; a text that no button carries clicks nothing and leaves
        // the dialog's own choice in place.
        for (QRadioButton* b : g->findChildren<QRadioButton*>())
            if (b->text() == text) b->click();
    }
    static void prepisEdit(QLineEdit* e, const QString& text)
    {
        // Selecting everything makes the typed text replace the proposed value, and Tab leaves the
        // field, which ends the edit as it would for a user.
        e->setFocus();
        e->selectAll();
        testsupport::pis(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    // The PDF's lines, blanks and no-break spaces made one blank.
    static QStringList radkyPdf(const QString& soubor)
    {
        QStringList r;
        for (QString l : testsupport::textPdf(soubor, true).split(QLatin1Char('\n'))) {
            l.replace(QChar(0xA0), QLatin1Char(' '));
            // Column gaps shrink to one blank, so a whole table row can be compared as one string
            // whatever the layout's spacing.
            l = l.simplified();
            if (!l.isEmpty()) r << l;
        }
        return r;
    }
    // Taken from the program's own clock, so the expected texts follow the same date as the
    // invoices.
    QString rok() const { return QString::number(programtime::today().year()); }
};

TEST_F(PrehledyFPTest, TheSumsBySupplierAndPeriodPrintFromTheRangeDialog)
{
    // The PDF's text cannot be read without this tool, so the test is skipped on such a machine
    // instead of failing.
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    const QString a1 = faktura("Dodavatel Alfa", "1000");
    faktura("Dodavatel Alfa", "500");
    const QString b1 = faktura("Dodavatel Beta", "200");
    ASSERT_FALSE(b1.isEmpty()) << vse();

    // by years and firm names: one row per supplier, 1 210 + 605 for Alfa
    tiskni(u("Přehled faktur podle firem a období"), {[&](QWidget* w) {
               auto* d = qobject_cast<TFormUDI*>(w);
               ASSERT_TRUE(d) << w->metaObject()->className();
               // nothing marked: the box is not offered
               EXPECT_FALSE(d->CheckBoxOznFa->isEnabled());
               EXPECT_FALSE(d->CheckBoxOznFa->isChecked());
               vyber(d->RadioGroup1, u("Podle roků"));
               vyber(d->RadioGroup2, u("Názvů firem"));
               QTest::mouseClick(d->btnTisk, Qt::LeftButton);
           }});
    ASSERT_EQ(tisk->pdf.size(), 1) << vse();
    QStringList r = radkyPdf(tisk->pdf.last());
    const QString text = r.join(u("\n"));
    EXPECT_TRUE(text.contains(u("Přehled přijatých faktur podle firem"))) << text.toStdString();
    // After the currency comes the number of invoices, so "2 1 500,00" reads as 2 invoices and a
    // base of 1 500,00. The VAT is 21 % of it, 315,00, and the total 1 815,00. Beta's single
    // invoice gives 200,00, 42,00 and 242,00 in the same way.
    EXPECT_TRUE(r.contains(u("Dodavatel Alfa ") + rok() + u(" CZK 2 1 500,00 315,00 1 815,00 1 815,00"))) << text.toStdString();
    EXPECT_TRUE(r.contains(u("Dodavatel Beta ") + rok() + u(" CZK 1 200,00 42,00 242,00 242,00"))) << text.toStdString();
    EXPECT_LT(text.indexOf(u("Dodavatel Alfa")), text.indexOf(u("Dodavatel Beta")));

    // by months and periods, only the marked invoice: the period's template
    kniha->window()->activateWindow();
    zpracuj();
    // Space marks the row the cursor stands on, so the first Alfa invoice has to be located before
    // the key is pressed.
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {a1}));
    zpracuj();
    kniha->DBGrid1->setFocus();
    zpracuj();
    klavesa(Qt::Key_Space);
    // f5key holds the keys of the marked rows. This one entry is what makes the dialog below offer
    // its box already ticked.
    ASSERT_EQ(kniha->f5key, QStringList{a1});
    tiskni(u("Přehled faktur podle firem a období"), {[&](QWidget* w) {
               auto* d = qobject_cast<TFormUDI*>(w);
               ASSERT_TRUE(d);
               EXPECT_TRUE(d->CheckBoxOznFa->isEnabled());
               EXPECT_TRUE(d->CheckBoxOznFa->isChecked());
               vyber(d->RadioGroup1, u("Podle období - měsíců"));
               vyber(d->RadioGroup2, u("Období"));
               QTest::mouseClick(d->btnTisk, Qt::LeftButton);
           }});
    ASSERT_EQ(tisk->pdf.size(), 2) << vse();
    r = radkyPdf(tisk->pdf.last());
    const QString obdobi = programtime::today().toString(u("yyyyMM"));
    EXPECT_TRUE(r.join('\n').contains(u("Přehled přijatých faktur podle období"))) << r.join('\n').toStdString();
    // Alfa's second invoice of 500 is not marked, so the count falls to 1 and the sums to 1 000,00
    // + 210,00 = 1 210,00. That shows the filter works on invoices and not on their supplier.
    EXPECT_TRUE(r.contains(obdobi + u(" Dodavatel Alfa CZK 1 1 000,00 210,00 1 210,00 1 210,00"))) << r.join('\n').toStdString();
    EXPECT_FALSE(r.join('\n').contains(u("Beta")));

    // a range nothing falls into prints nothing and says so
    tiskni(u("Přehled faktur podle firem a období"), {[&](QWidget* w) {
               auto* d = qobject_cast<TFormUDI*>(w);
               ASSERT_TRUE(d);
               // The invoice is still marked and the box ticked again; it is unticked so that the
               // name typed below decides the result and not the mark.
               QTest::mouseClick(d->CheckBoxOznFa, Qt::LeftButton);
               prepisEdit(d->EditNazevDO, u("Nikdo takový"));
               QTest::mouseClick(d->btnTisk, Qt::LeftButton);
           }});
    // Still the two sheets printed before.
    EXPECT_EQ(tisk->pdf.size(), 2);
    EXPECT_TRUE(zpravy().contains(u("Sestava je prázdná !"))) << vse();
}

TEST_F(PrehledyFPTest, TheForeignSuppliersOverviewListsTheInvoicesOfNonCzechVatNumbers)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // Both invoices have a line of type 310 and differ in the prefix of the VAT number, so the
    // prefix alone must decide which one is listed.
    const QString de = faktura("Lieferant GmbH", "1000", "DE123456789");
    const QString cz = faktura("Dodavatel Domácí", "700", "CZ26030110");
    ASSERT_FALSE(cz.isEmpty()) << vse();
    const QDate dnes = programtime::today();
    const QString od = QDate(dnes.year(), dnes.month(), 1).toString(u("dd.MM.yyyy"));
    // One month on and one day back gives the last day for any month length: 1 February 2026 goes
    // to 1 March and then to 28 February.
    const QString do_ = QDate(dnes.year(), dnes.month(), 1).addMonths(1).addDays(-1).toString(u("dd.MM.yyyy"));
    for (const QString& trideni : {u("Faktur"), u("Dodavatelů")}) {
        SCOPED_TRACE(trideni.toStdString());
        // The collector is shared by both passes of the loop, so each pass checks for one sheet
        // more than it started with.
        const int pred = tisk->pdf.size();
        tiskni(u("Přehled faktur zahraničních dodavatelů"), {[&](QWidget* w) {
                   auto* d = qobject_cast<TFormUDH*>(w);
                   ASSERT_TRUE(d) << w->metaObject()->className();
                   // the previous month proposed; this month typed
                   const QDate minuly = QDate(dnes.year(), dnes.month(), 1).addMonths(-1);
                   // The invoices typed here fall into the current month, so the proposed range
                   // would miss them and both dates are overwritten.
                   EXPECT_EQ(d->DBEdit1->text(), minuly.toString(u("dd.MM.yyyy")));
                   prepisEdit(d->DBEdit1, od);
                   prepisEdit(d->DBEdit2, do_);
                   prepisEdit(d->EditTypyDPH, u("310"));
                   vyber(d->RadioGroup1, trideni);
                   QTest::mouseClick(d->btnTisk, Qt::LeftButton);
               }});
        ASSERT_EQ(tisk->pdf.size(), pred + 1) << vse();
        const QString text = radkyPdf(tisk->pdf.last()).join('\n');
        EXPECT_TRUE(text.contains(de)) << text.toStdString();
        EXPECT_TRUE(text.contains(u("DE123456789"))) << text.toStdString();
        EXPECT_FALSE(text.contains(cz)) << text.toStdString();
        EXPECT_TRUE(text.contains(od)) << text.toStdString();
        // The equality checks both directions: the words must appear when sorting by supplier and
        // must be absent when sorting by invoice.
        EXPECT_EQ(text.contains(u("podle názvů")), trideni == u("Dodavatelů")) << text.toStdString();
    }
    // a VAT type none of the lines has: nothing
    tiskni(u("Přehled faktur zahraničních dodavatelů"), {[&](QWidget* w) {
               auto* d = qobject_cast<TFormUDH*>(w);
               ASSERT_TRUE(d);
               prepisEdit(d->DBEdit1, od);
               prepisEdit(d->DBEdit2, do_);
               // Neither type is the 310 that faktura() gives its lines, so the invoice listed in
               // both passes above now drops out.
               prepisEdit(d->EditTypyDPH, u("315, 009"));
               QTest::mouseClick(d->btnTisk, Qt::LeftButton);
           }});
    // The two sheets come from the loop; this run adds none.
    EXPECT_EQ(tisk->pdf.size(), 2);
    EXPECT_TRUE(zpravy().contains(u("Sestava je prázdná !"))) << vse();
}

// The texts of a PDF printed in a bold face (pdftohtml marks them <b>).
QStringList tucneTexty(const QString& soubor)
{
    // The XML goes to standard output and no file is left behind. If the tool fails or exceeds the
    // 30 seconds, the result may be empty, and the check for yesterday's date then fails.
    QProcess p;
    p.start(u("pdftohtml"), {u("-xml"), u("-i"), u("-stdout"), u("-q"), soubor});
    p.waitForFinished(30000);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    QStringList r;
    // The lazy match ends at the nearest closing tag, so two bold texts on one line stay two
    // entries.
    static const QRegularExpression tucne(u("<b>(.*?)</b>"));
    for (auto m = tucne.globalMatch(xml); m.hasNext();) r << m.next().captured(1).trimmed();
    return r;
}

TEST_F(PrehledyFPTest, ADueDateThatIsPastPrintsBoldAndOneDueTodayPlain)
{
    if (!testsupport::maProgram(QStringLiteral("pdftohtml"))) GTEST_SKIP() << "no pdftohtml";
    // Read once, so that yesterday and today are derived from the same day throughout the test.
    const QDate dnes = programtime::today();
    const QString vcera = dnes.addDays(-1).toString(u("dd.MM.yyyy")), dnesT = dnes.toString(u("dd.MM.yyyy"));
    // The temporary byte array lives until the call returns, which is as long as faktura() needs
    // the pointer.
    faktura("Dodavatel Vcera", "100", nullptr, vcera.toUtf8().constData());
    faktura("Dodavatel Dnes", "100", nullptr, dnesT.toUtf8().constData());
    ASSERT_EQ(radky(u("select DATSPLAT from H021 order by FAKTURA")).size(), 2) << vse();
    tiskni(u("Kniha závazků"), {[](QWidget* w) {
               auto* d = qobject_cast<TFormUD4*>(w);
               ASSERT_TRUE(d);
               d->btnTisk->click();
           }});
    ASSERT_EQ(tisk->pdf.size(), 1) << vse();
    const QStringList tucne = tucneTexty(tisk->pdf.last());
    const QString vceraPdf = dnes.addDays(-1).toString(u("dd.MM.yyyy")), dnesPdf = dnes.toString(u("dd.MM.yyyy"));
    const QString text = testsupport::textPdf(tisk->pdf.last());
    // The date must be in the PDF at all before its typeface can say anything.
    ASSERT_TRUE(text.contains(vceraPdf) || text.contains(vcera)) << text.toStdString();
    // The list is searched for a whole entry, so the date has to be a bold text of its own and not
    // a part of a longer one.
    EXPECT_TRUE(tucne.contains(vceraPdf) || tucne.contains(vcera)) << tucne.join('|').toStdString();
    // This covers the whole PDF: today's date may not stand as a bold entry in any column or
    // heading.
    EXPECT_FALSE(tucne.contains(dnesPdf) || tucne.contains(dnesT)) << tucne.join('|').toStdString();
}

// The postings on 518002 and 112900 of the invoices issued this year: an
// invoice posted in this year's journal from there, one posted only in last
// year's database from that one; other accounts and invoices without such
// rows give no row.
TEST_F(PrehledyFPTest, ThePostingsExportTakesThisYearsJournalAndLastYearsWhereThisOneHasNone)
{
    // The three invoices play three parts: the first is posted in both years' databases, the
    // second only in last year's, the third in neither.
    const QString a = faktura("Dodavatel Alfa", "1000");
    const QString b = faktura("Dodavatel Beta", "500");
    const QString c = faktura("Dodavatel Gama", "300");
    ASSERT_FALSE(c.isEmpty()) << vse();
    // A period is the year times 100 plus the month, so January 2026 would be 202601.
    const int obdobi = TU001.Rok * 100 + 1;
    const char* vlozit = "insert into H052 (ZDROJ, DOKLAD, RADEK, OBDOBI, UCETM, UCETD, KC, POZNAMKA) values ('FP', :P1, :P2, :P3, :P4, '321000', :P5, :P6)";
    testsupport::proved(data(), u(vlozit), {a, 1, obdobi, u("518002"), 1000, u("náklad příštích období")});
    // An account outside the two exported ones; its row must not reach the file although its
    // invoice does.
    testsupport::proved(data(), u(vlozit), {a, 2, obdobi, u("343021"), 210, u("DPH")});
    testsupport::proved(data(), u(vlozit), {a, 3, obdobi, u("112900"), 5, u("zaokrouhlení")});
    // last year's database, as the program opens it
    DataModule1->OtevriArchiv(TU001.Rok - 1);
    ASSERT_TRUE(DataModule1->DBArchiv.connected());
    testsupport::proved(DataModule1->DBArchiv, u(vlozit), {b, 1, (TU001.Rok - 1) * 100 + 12, u("518002"), 500, u("loni")});
    // This year's journal already has rows for this invoice, so last year's row with 999 must be
    // left out.
    testsupport::proved(DataModule1->DBArchiv, u(vlozit), {a, 1, (TU001.Rok - 1) * 100 + 12, u("518002"), 999, u("nebrat")});
    // Closed again so that the export has to open last year's database by itself; further down the
    // test checks that it is closed afterwards too.
    DataModule1->DBArchiv.disconnect();

    QTemporaryDir dir;
    const QString soubor = dir.filePath(u("zauct.csv"));
    // The answer to the file dialog is queued before the export starts, since the dialog asks
    // while tiskni() is still running.
    program->odpovedi().answerFile(soubor);
    tiskni(u("Export zaúčtování faktur"),
           {[&](QWidget* w) {
                auto* d = qobject_cast<TFormUDI*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                // the whole year proposed
                EXPECT_EQ(d->DBEdit1->text(), TS001.Datum0101.toString(u("dd.MM.yyyy")));
                EXPECT_EQ(d->DBEdit2->text(), TS001.Datum3112.toString(u("dd.MM.yyyy")));
                QTest::mouseClick(d->btnTisk, Qt::LeftButton);
            },
            [](QWidget* d) {
                for (QPushButton* p : d->findChildren<QPushButton*>())
                    if (p->text() == u("Pokračovat v exportu")) p->click();
            }});
    EXPECT_TRUE(tisk->pdf.isEmpty());
    EXPECT_FALSE(DataModule1->DBArchiv.connected());
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << vse();
    // The file is in code page 1250 with CRLF line ends; skipping empty parts drops the piece
    // after the last line end.
    const QStringList r = codepage::decode(f.readAll(), "CP1250").split(u("\r\n"), Qt::SkipEmptyParts);
    // One heading and three postings.
    ASSERT_EQ(r.size(), 4) << r.join('\n').toStdString();
    const QStringList hlava = r[0].split(';');
    // Columns are found by their quoted headings, so the check does not depend on their order in
    // the file.
    const int iFa = hlava.indexOf(u("\"Faktura\"")), iUcet = hlava.indexOf(u("\"UcetMD\"")), iPozn = hlava.indexOf(u("\"Poznamka\""));
    ASSERT_GE(iFa, 0) << r[0].toStdString();
    ASSERT_GE(iUcet, 0);
    ASSERT_GE(iPozn, 0);
    QStringList radkyExportu;
    for (int i = 1; i < r.size(); ++i) {
        const QStringList b = r[i].split(';');
        radkyExportu << QString(b.value(iFa) + '|' + b.value(iUcet) + '|' + b.value(iPozn)).remove('"');
    }
    // Two rows come from this year's journal and one from last year's. The VAT row, the 999 row
    // and the third invoice are absent.
    EXPECT_EQ(radkyExportu, (QStringList{a + u("|518002|náklad příštích období"), a + u("|112900|zaokrouhlení"), b + u("|518002|loni")}))
        << r.join('\n').toStdString();
}

} // namespace prehledyfp_test

namespace prehledyfp_test {

// The firms marked in the address book open beside the book: the sums keep
// to their invoices.
TEST_F(PrehledyFPTest, TheSumsKeepToTheFirmsMarkedInTheAddressBook)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    program->odpovedi().fallback = ui::Yes;   // the suppliers go into the address book
    faktura("Dodavatel Alfa", "1000");
    const QString b = faktura("Dodavatel Beta", "200");
    ASSERT_FALSE(b.isEmpty()) << vse();
    ASSERT_TRUE(program->menu({u("Číselníky"), u("Adresář firem")}));
    zpracuj();
    TFormH32* adresar = program->okno<TFormH32>();
    ASSERT_TRUE(adresar);
    ASSERT_TRUE(adresar->pFIBDataSet1->Locate(u("NAZEV"), {u("Dodavatel Beta")})) << vse();
    zpracuj();
    adresar->DBGrid1->setFocus();
    zpracuj();
    klavesa(Qt::Key_Space);
    // In the address book the marks are kept by firm name, while the invoice book keeps them by
    // invoice number.
    ASSERT_EQ(adresar->f5key, QStringList{u("Dodavatel Beta")});
    // The book must be in front again, otherwise F6 would go to the address book.
    kniha->window()->activateWindow();
    zpracuj();
    program->odpovedi().clear();
    tiskni(u("Přehled faktur podle firem a období"), {[&](QWidget* w) {
               auto* d = qobject_cast<TFormUDI*>(w);
               ASSERT_TRUE(d);
               EXPECT_FALSE(d->CheckBoxOznFa->isEnabled());
               // No invoice is marked, so that box stays disabled; the mark in the open address
               // book alone enables and ticks the one for firms.
               EXPECT_TRUE(d->CheckBoxOznFirmy->isEnabled());
               EXPECT_TRUE(d->CheckBoxOznFirmy->isChecked());
               QTest::mouseClick(d->btnTisk, Qt::LeftButton);
           }});
    ASSERT_EQ(tisk->pdf.size(), 1) << vse();
    const QString text = radkyPdf(tisk->pdf.last()).join('\n');
    EXPECT_TRUE(text.contains(u("Dodavatel Beta"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u("Dodavatel Alfa"))) << text.toStdString();
}

} // namespace prehledyfp_test

#include "accounting/fakturyp/prehledyfp.h"

namespace prehledyfp_test {

// The years the export looks into: every month's accounting year from the
// first date while the last one is later; a firm year from July moves them.
TEST(PrehledyFPRoky, TheYearsOfTheRangeFollowTheAccountingPeriods)
{
    // Both functions turn a date into year times 100 plus the month of the accounting year. In the
    // calendar year March 2026 gives 202603. With a year starting in July, June 2026 is 202612,
    // the last month of 2026, and July 2026 is 202701, the first of 2027.
    const auto kalendarni = [](const QDate& d) { return d.year() * 100 + d.month(); };
    const auto odCervence = [](const QDate& d) { return (d.month() >= 7 ? d.year() + 1 : d.year()) * 100 + (d.month() + 5) % 12 + 1; };
    struct Pripad {
        QDate od, do_;
        std::function<int(const QDate&)> obdobi;
        QList<int> roky;
    };
    // A range of a single day, a reversed one and one without a first date give no year. May to
    // August 2026 with a July start runs from 202611 to 202702 and so touches 2026 and 2027.
    const Pripad pripady[] = {
        {QDate(2026, 1, 1), QDate(2026, 12, 31), kalendarni, {2026}},
        {QDate(2025, 11, 1), QDate(2026, 2, 28), kalendarni, {2025, 2026}},
        {QDate(2026, 3, 1), QDate(2026, 3, 1), kalendarni, {}},
        {QDate(2026, 5, 1), QDate(2026, 4, 1), kalendarni, {}},
        {QDate(2026, 5, 1), QDate(2026, 8, 31), odCervence, {2026, 2027}},
        {QDate(), QDate(2026, 8, 31), kalendarni, {}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(prehledyfp::RokyRozsahu(p.od, p.do_, p.obdobi), p.roky) << p.od.toString().toStdString() << " - "
                                                                           << p.do_.toString().toStdString();
}

} // namespace prehledyfp_test
