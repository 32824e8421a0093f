// The receivables lists as a user gets them from the book "Účetnictví →
// Faktury vystavené": the range dialog set up for receivables, the ageing
// ticked without a day (counted to today) and printed to a PDF whose text
// holds the overdue invoices; the marked invoices listed; the saldo written
// to a CSV file.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/formud4.h"
#include "accounting/formu01.h"
#include "books/seznamknihy.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/globaly.h"
#include "shared/dialogs/formhd0.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "platform/programtime.h"

namespace {

// Runs the issued-invoice book's receivables print with real clicks in its range dialog, and
// judges the result by the PDF, the CSV file or the filled ageing table. The fixture writes three
// invoices: 101 not yet due, 102 overdue, 103 overdue but paid. A test opens the book, names the
// output file, and hands the dialog steps to a modal script before the print call blocks on the
// dialog. What was printed is then read from the file in the temporary folder, because the flag
// the print gives back is also true after a cancel.
class PohledavkyKnihaTest : public fakturytest::FakturyTest {
protected:
    QTemporaryDir dir;
    const QDate dnes = programtime::today();

    void SetUp() override
    {
        FakturyTest::SetUp();
        // Due dates are set as distances from today, so the ages stay -5, 45 and 200 days whenever
        // the test is run.
        vlozFakturu({101, {{"NAZEV", "ALFA"}, {"DATSPLAT", dnes.addDays(5)}, {"KCCELC", 1000}, {"FAKTCELK", 1000}}});
        vlozFakturu({102, {{"NAZEV", "BETA"}, {"DATSPLAT", dnes.addDays(-45)}, {"KCCELC", 2500}, {"FAKTCELK", 2500}}});
        vlozFakturu({103, {{"NAZEV", "GAMA"}, {"DATSPLAT", dnes.addDays(-200)}, {"KCCELC", 700}, {"FAKTCELK", 700}}});
        // Pays 103 in full, 700 of 700, so nothing is left on it although its due date is long
        // past. Lists of open amounts must leave it out, while a list by marks may still show it.
        testsupport::vloz(data(), "H073", {{"ID", 1}, {"FAKTURA", 103}, {"ZDROJ", "BV"}, {"DOKLAD", 1}, {"RADEK", 1},
                                           {"DATUM", dnes.addDays(-190)}, {"KC", 700}, {"CM", 700}, {"MENA", "CZK"}});
    }

    // Clicks near the left edge, where a check box has its indicator; the centre of a wide box may
    // lie beyond its text, and a click there would not toggle it.
    static void klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2)); }

    // The list of template `sablona` run from the book in mode `zpus`; `krok` works the dialog.
    bool tiskni(TFormU13* k, const char* sablona, int zpus, std::function<void(TFormUD4&)> krok)
    {
        // Returned to the caller as the print call leaves it. A cancelled dialog gives true as
        // well, so it cannot tell whether anything was printed.
        bool konec = false;
        testsupport::ModalniSkript s;
        // Queued before the print is started, because the call below does not come back until the
        // dialog is closed. The ASSERT leaves just this lambda, so after a wrong window `krok` is
        // skipped but the test goes on.
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormUD4*>(w);
            ASSERT_TRUE(d) << "no range dialog";
            krok(*d);
        });
        k->TiskKnihyPohledavek(zpus, QLatin1String(sablona), konec);
        zpracuj();
        return konec;
    }
};

} // namespace

TEST_F(PohledavkyKnihaTest, TheAgeingWithoutADayCountsToTodayAndPrintsTheOverdueInvoices)
{
    // The printed text can be read just with this external program; without it the test is
    // skipped, not failed.
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    const QString soubor = dir.filePath(QStringLiteral("rozbor.pdf"));
    // The path after "#" is where the PDF is looked for below, so it has to be set before the
    // print starts.
    FormU01->mailPredmet = QStringLiteral("#") + soubor;
    QString den;
    EXPECT_TRUE(tiskni(k, "TKNPOH11", 44, [&](TFormUD4& d) {
        // Set up for receivables.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Zadání rozsahu tisku"));
        EXPECT_EQ(d.CheckBox0->text(), QStringLiteral("Částky ND jako úhrady (záloh)"));
        EXPECT_FALSE(d.CheckBox0->isChecked());
        EXPECT_EQ(d.LabelNazevDO->text(), QStringLiteral("Název odběratele"));
        EXPECT_EQ(d.RadioGroup1->items().value(5), QStringLiteral("Obch.zástupců"));
        // No invoice is marked in this test, so the box is off; the next test marks two and finds
        // it enabled and ticked.
        EXPECT_FALSE(d.CheckBox4->isEnabled());
        // The workbook outputs.
        EXPECT_TRUE(d.CheckBox22->isEnabled());
        EXPECT_TRUE(d.CheckBox12->isEnabled());
        EXPECT_EQ(d.CheckBox12->text(), QStringLiteral("Export pohledávek pro banku"));
        EXPECT_TRUE(d.editPole(QStringLiteral("DatUhrad"))->text().isEmpty());
        // The day is empty until this tick fills it in. It is copied out here because the dialog
        // is gone by the time it is compared with today.
        klik(d.CheckBox7);
        den = d.editPole(QStringLiteral("DatUhrad"))->text();
        klik(d.btnTisk);
    }));
    EXPECT_EQ(den, dnes.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
    // The ageing table: not yet due, and overdue in its band; the paid invoice is not there.
    ASSERT_EQ(k->P223.RecordCount(), 2);
    ASSERT_TRUE(k->P223.Locate(QStringLiteral("Faktura"), 101));
    // Days past due are today minus the due date, so an invoice due in five days has -5 and its
    // 1000 stands in the column for amounts not yet due.
    EXPECT_EQ(k->P223.FieldByName(QStringLiteral("DnyPo")).AsInteger(), -5);
    EXPECT_EQ(k->P223.FieldByName(QStringLiteral("KcDo")).AsCurrency(), Currency::fromInt(1000));
    ASSERT_TRUE(k->P223.Locate(QStringLiteral("Faktura"), 102));
    EXPECT_EQ(k->P223.FieldByName(QStringLiteral("DnyPo")).AsInteger(), 45);
    // 45 days fall into the band of 31 to 90, and nothing was paid, so the full 2500 is there.
    EXPECT_EQ(k->P223.FieldByName(QStringLiteral("KcPo90")).AsCurrency(), Currency::fromInt(2500));
    ASSERT_TRUE(QFile::exists(soubor)) << zpravy().join('|').toStdString();
    // No-break spaces are turned into plain ones, since a search for a text with ordinary spaces
    // would not match them.
    const QString text = testsupport::textPdf(soubor, true).replace(QChar(0x00A0), QLatin1Char(' '));
    for (const QString& co : {QStringLiteral("Rozbor pohledávek podle splatnosti"), QStringLiteral("101"),
                              QStringLiteral("102"), QStringLiteral("BETA"), dnes.toString(QStringLiteral("dd.MM.yyyy"))})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("GAMA"))) << text.toStdString();
}

TEST_F(PohledavkyKnihaTest, TheMarkedInvoicesAreListedAndACancelledDialogPrintsNothing)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    for (qint64 f : {101, 103}) {
        // The mark goes to the current row, so the book has to stand on the invoice first.
        ASSERT_TRUE(naFakturu(f));
        k->OznacVetu();
    }
    const QString soubor = dir.filePath(QStringLiteral("kniha.pdf"));
    FormU01->mailPredmet = QStringLiteral("#") + soubor;
    // True comes back even for the closed dialog; that nothing was printed is shown by the absent
    // file.
    EXPECT_TRUE(tiskni(k, "TKNPOH11", 44, [&](TFormUD4& d) { klik(d.btnKonec); }));
    EXPECT_FALSE(QFile::exists(soubor));

    // The same output path and the same marks are used again, so this also shows that the
    // cancelled run did not lose the marks.
    EXPECT_TRUE(tiskni(k, "TKNPOH11", 44, [&](TFormUD4& d) {
        EXPECT_TRUE(d.CheckBox4->isEnabled());
        EXPECT_TRUE(d.CheckBox4->isChecked());
        klik(d.btnTisk);
    }));
    ASSERT_TRUE(QFile::exists(soubor)) << zpravy().join('|').toStdString();
    const QString text = testsupport::textPdf(soubor, true);
    // GAMA is listed here though it is paid: the choice goes by the marks, not by what is owed.
    // BETA is owed but unmarked, so it stays out.
    for (const char* co : {"Kniha pohledávek ke dni", "101", "ALFA", "GAMA"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(co))) << co << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("BETA"))) << text.toStdString();

    // Letters typed where a date belongs are said, and nothing is printed.
    QFile::remove(soubor);
    EXPECT_TRUE(tiskni(k, "TKNPOH11", 44, [&](TFormUD4& d) {
        // The text has the shape of a date but names no day, as February 2024 ends on the 29th. It
        // must be refused with the field's name and the text as typed.
        d.editPole(QStringLiteral("DatVyst1"))->setText(QStringLiteral("31.02.2024"));
        klik(d.btnTisk);
    }));
    EXPECT_FALSE(QFile::exists(soubor));
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Chybné datum - datum vystavení od: 31.02.2024")))
        << zpravy().join('|').toStdString();
}

TEST_F(PohledavkyKnihaTest, TheSaldoGoesToACsvFileWithOnlyWhatIsLeftToPay)
{
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    const QString soubor = dir.filePath(QStringLiteral("saldo.csv"));
    // The file name is answered in advance, before the export comes to ask for it.
    program->odpovedi().answerFile(soubor);
    bool konec = false;
    {
        testsupport::ModalniSkript s;
        // Two windows come one after the other, and the steps are queued in that order: first the
        // range dialog, then the choice of columns, whose button is found by its text.
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormUD4*>(w);
            ASSERT_TRUE(d);
            klik(d->CheckBox21);
            klik(d->btnTisk);
        });
        s.pak([](QWidget* d) {
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Pokračovat v exportu")) b->click();
        });
        k->TiskKnihyPohledavek(24, QStringLiteral("TKNPOH11"), konec);
    }
    EXPECT_TRUE(konec);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << zpravy().join('|').toStdString();
    // Lines end in CR LF; skipping empty parts drops the piece after the last line end, which
    // would otherwise count as a row.
    const QStringList r = codepage::decode(f.readAll(), "CP1250").split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The heading and invoices 101 and 102; the paid 103 has no line.
    ASSERT_EQ(r.size(), 3) << r.join('\n').toStdString();
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("\"Ucet\";\"Faktura\";\"Nazev\""))) << r[0].toStdString();
    EXPECT_TRUE(r[1].contains(QStringLiteral(";\"101\";\"ALFA\";"))) << r[1].toStdString();
    EXPECT_TRUE(r[2].contains(QStringLiteral(";\"102\";\"BETA\";"))) << r[2].toStdString();
}
