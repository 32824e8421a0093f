// The reminder book as its user works it on a fresh first start:
// "Účetnictví → Upomínky", F2, the customer typed and found in the address
// book, two of its unpaid invoices typed under the lines, the term, "Zapsat";
// a correction that drops a line; the acknowledgment of debt from the
// parameters' template; STORNO; the reminders found settled by their
// payments and marked so; and what a user mistypes on the way.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>
#include "accounting/upominky/formu53.h"
#include "accounting/upominky/formudg.h"
#include "accounting/upominky/sluzbaupominek.h"
#include "books/seznamknihy.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/netservers.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/tu001.h"
#include "support/fakturytest.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

QString uU(const char* s) { return QString::fromUtf8(s); }

// Each test gets its own program with the same small world: two customers and four invoices. The
// helpers drive the book as a user would and mostly leave judging the result to the test. Dates
// written out in the tests, such as 15.12.2026 for the day of a debt, hold only while the
// program's clock stands on that day.
class KnihaUpominekTest : public ::testing::Test {
protected:
    // Created in SetUp after the fixture's members and released in TearDown, so no program state
    // passes from one test to the next through it.
    std::unique_ptr<UzivatelskyProgram> program;
    // Borrowed from the program, which finds the window; otevri() sets it. The helpers below use
    // it without a null check, so a test must assert otevri() before it calls them.
    TFormU53* kniha = nullptr;
    // Copy of the global firm parameters taken before a test changes them. Several tests overwrite
    // the acknowledgment texts, and without the copy those values would reach whichever test runs
    // next.
    TU001Rec tu001;
    const QDate dnes = programtime::today();

    void SetUp() override
    {
        // The program has to start before rows are inserted or TU001 is copied. Its answers are
        // cleared straight away, so messages of the start are not mistaken for those of the test.
        program = std::make_unique<UzivatelskyProgram>();
        program->odpovedi().clear();
        tu001 = TU001;
        testsupport::vloz(data(), "H031", {{"NAZEV", uU("ODBĚRATEL")}, {"NAZEV1", uU("Odběratel s.r.o.")},
                                           {"ULICE", uU("Dlouhá 1")}, {"MISTO", "Brno"}, {"PSC", "60200"},
                                           {"ICO", "12345678"}, {"ADRESAEMAIL", "fakturace@odberatel.cz"}});
        // JINY has no e-mail address on purpose: the mailing test relies on it for the reminder
        // that cannot be sent.
        testsupport::vloz(data(), "H031", {{"NAZEV", "JINY"}, {"NAZEV1", uU("Jiný a.s.")}});
        // Amount and paid part: 1210 - 0 and 2000 - 790 both leave 1210, so a reminder over the
        // two comes to 2420. The last invoice belongs to the other customer and must be refused on
        // a reminder of ODBĚRATEL.
        faktura(2026101, uU("ODBĚRATEL"), "1210", "0");
        faktura(2026102, uU("ODBĚRATEL"), "2000", "790");
        faktura(2026103, uU("ODBĚRATEL"), "500", "500");   // paid
        faktura(2026201, "JINY", "300", "0");
    }
    void TearDown() override
    {
        // The pointer is dropped before the program goes, so it does not outlive the window it
        // points to.
        kniha = nullptr;
        program.reset();
        TU001 = tu001;
    }
    db::Database& data() { return DataModule1->pFIBDBData; }
    void faktura(qint64 cislo, const QString& nazev, const char* kc, const char* zaplaceno)
    {
        // Issued 40 days ago and due 26 days ago, so the invoice is well past its term. The paid
        // part may equal the total, which makes it a settled invoice.
        testsupport::vloz(data(), "H023", {{"FAKTURA", cislo}, {"NAZEV", nazev}, {"NAZEV1", nazev},
                                           {"DATVYST", dnes.addDays(-40)}, {"DATSPLAT", dnes.addDays(-26)},
                                           {"FAKTCELK", uU(kc)}, {"KCCELC", uU(kc)}, {"KCZAPL", uU(zaplaceno)},
                                           {"MENA", "CZK"}});
    }
    // Each row comes back as one text with its columns joined by "|", which is the form the
    // expectations below are written in.
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(data(), sql); }
    QString hodnota(const QString& sql) { return testsupport::hodnota(data(), sql); }
    QStringList zpravy() const { return program->odpovedi().texts(); }
    std::string vse() const { return zpravy().join('\n').toStdString(); }
    static void zpracuj() { UzivatelskyProgram::zpracujUdalosti(); }
    static void klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { UzivatelskyProgram::klavesa(k, m); }

    // EXPECT is used instead of ASSERT because a function that returns a value cannot use the
    // fatal macros. On failure it returns null, and the caller's ASSERT_TRUE is what ends the
    // test.
    TFormU53* otevri()
    {
        EXPECT_TRUE(program->menu({uU("Účetnictví"), uU("Upomínky")}));
        zpracuj();
        kniha = program->okno<TFormU53>();
        EXPECT_TRUE(kniha) << "the book did not open";
        if (kniha) EXPECT_EQ(kniha->windowTitle(), uU("Kniha upomínek"));
        return kniha;
    }
    void naSeznamu(Qt::Key k)
    {
        // The key helper takes no target widget, so the book's window is activated and its grid
        // focused first. Without that the function key could land in the field a previous step
        // left focused.
        kniha->window()->activateWindow();
        kniha->DBGrid1->setFocus();
        zpracuj();
        klavesa(k);
        zpracuj();
    }
    void napis(const char* sloupec, const QString& text)
    {
        // Fields are looked up by database column name, and an unknown name gives null. The
        // assertion then leaves only this helper: the calling test runs on, so a mistyped column
        // shows up as this failure followed by others.
        QLineEdit* e = kniha->pole.value(QLatin1String(sloupec));
        ASSERT_TRUE(e) << sloupec;
        e->setFocus();
        zpracuj();
        e->selectAll();
        // Typing an empty text would leave the selected old value in place, so emptying a field
        // needs the Delete key.
        if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
        else testsupport::pis(e, text);
        // Leaving the field is part of the input: the address book search for NAZEV, for example,
        // has run by the time the Tab is processed.
        QTest::keyClick(e, Qt::Key_Tab);
        zpracuj();
    }
    // Return hands the number over to the lines. Nothing is checked here because tests also use it
    // for numbers that must be refused; they look at the row count or the messages afterwards.
    void pridej(const QString& faktura)
    {
        kniha->EditFaktura->setFocus();
        zpracuj();
        kniha->EditFaktura->selectAll();
        testsupport::pis(kniha->EditFaktura, faktura);
        QTest::keyClick(kniha->EditFaktura, Qt::Key_Return);
        zpracuj();
    }
    // Success is not checked here either. The caller reads bF2 or bF9, which turns false once the
    // record is written and stays true when the input was refused.
    void zapis()
    {
        UzivatelskyProgram::klikni(kniha->btnZapsat);
        zpracuj();
    }
    // F6, the print chosen by its line, the preview; `dalsi` drives a dialog that follows.
    QString tiskni(const char* radek, testsupport::ModalniSkript::Krok dalsi = {}, bool rozvrzeni = false)
    {
        // The collector of previews stands outside the inner block, so it is still there to be
        // read after the dialog script has been destroyed.
        fakturytest::NahledyPdf nahledy(false);
        {
            // The steps must be queued before F6 is pressed: the dialogs are modal, so the key
            // press returns only after they have been worked through.
            testsupport::ModalniSkript s;
            s.pak([radek](QWidget* w) {
                auto* d = qobject_cast<TFormTD1*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                // An exact match is required because print names contain one another in part, and
                // the assertion on the count keeps first() from being called on an empty list.
                const QList<QListWidgetItem*> r = d->ListBox1->findItems(uU(radek), Qt::MatchExactly);
                ASSERT_EQ(r.size(), 1) << radek;
                d->ListBox1->setCurrentItem(r.first());
                d->btnPreview->click();
            });
            // An empty step converts to false, so a print that opens no further dialog queues
            // nothing more. When given, it runs on the window that follows the choice of print.
            if (dalsi) s.pak(dalsi);
            naSeznamu(Qt::Key_F6);
        }
        // A missing preview is reported as a failure, and the empty text returned next keeps
        // first() off an empty list. The caller's own checks then fail on the empty text as well.
        EXPECT_EQ(nahledy.pdf.size(), 1) << vse();
        // Amounts are set with non-breaking spaces between thousands; these are turned into
        // ordinary ones so that a test can look for "1 210,00" as typed in its source.
        return nahledy.pdf.isEmpty() ? QString()
                                     : testsupport::textPdf(nahledy.pdf.first(), rozvrzeni).replace(QChar(0xA0), QLatin1Char(' '));
    }
    // A reminder of ODBĚRATEL with both unpaid invoices, typed and written.
    qint64 novaUpominka()
    {
        // F2 opens a new record and bF2 marks that state until the write succeeds. The customer is
        // entered before the invoices, since which invoices are accepted depends on it.
        naSeznamu(Qt::Key_F2);
        EXPECT_TRUE(kniha->bF2);
        // The lower-case beginning of the name is enough: on leaving the field it is completed to
        // ODBĚRATEL, and the full name and e-mail address are filled from the same address book
        // row.
        napis("NAZEV", uU("odběr"));
        EXPECT_EQ(kniha->pole.value("NAZEV")->text(), uU("ODBĚRATEL"));
        EXPECT_EQ(kniha->pole.value("NAZEV1")->text(), uU("Odběratel s.r.o."));
        EXPECT_EQ(kniha->pole.value("EMAIL")->text(), uU("fakturace@odberatel.cz"));
        napis("TERMIN", QStringLiteral("22.12.2026"));
        pridej(QStringLiteral("2026101"));
        pridej(QStringLiteral("2026102"));
        EXPECT_EQ(kniha->ModelU132->rowCount(), 2) << vse();
        // The sum counts what is still owed, not the invoiced totals: 1210 + (2000 - 790) = 2420.
        EXPECT_EQ(kniha->pole.value("KC")->text().replace(QChar(0xA0), QLatin1Char(' ')), uU("2 420,00"));
        zapis();
        EXPECT_FALSE(kniha->bF2) << vse();
        // The highest number is the one just written, because the table starts empty in these
        // tests. With no row the empty text converts to 0, which is why callers assert that the
        // result is greater than 0.
        return hodnota(QStringLiteral("select max(DOKLAD) from U131")).toLongLong();
    }
};

TEST_F(KnihaUpominekTest, AReminderTypedByHandTakesItsNumberFromTheSeriesWithItsLinesAndHistory)
{
    ASSERT_TRUE(otevri());
    const qint64 doklad = novaUpominka();
    ASSERT_GT(doklad, 0) << vse();
    // The number must also be recorded in H016 under type UP, exactly once. The test of mistyped
    // input checks the opposite, that a refused reminder uses up no number.
    EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from H016 where TYP = 'UP' and KOD = 1 and CISDOK = :P1"), {doklad}), 1);
    // KC and CM differ on purpose: KC is the unpaid 1210 + 1210 = 2420, CM the full invoice
    // amounts 1210 + 2000 = 3210. A new reminder starts at level 1 in POR.
    EXPECT_EQ(radky(QStringLiteral("select NAZEV, NAZEV1, POR, ZPUSPRED, KC, CM, KURZ, TERMIN, DATUM, CU from U131")),
              QStringList({uU("ODBĚRATEL|Odběratel s.r.o.|1|Mail|2420|3210|1|22.12.2026|") + dnes.toString("dd.MM.yyyy") + "|" +
                           QString::number(TH002.CU)}));
    // The lines keep the full amount and the paid part separately, so the second one reads 2000
    // and 790 rather than the remaining 1210.
    EXPECT_EQ(radky(QStringLiteral("select RADEK, FAKTURA, KC, KCZAPL, KURZ from U132 order by RADEK")),
              QStringList({"1|2026101|1210|0|1", "2|2026102|2000|790|1"}));
    EXPECT_EQ(hodnota(QStringLiteral("select TEXT from U133")), uU("Zápis upomínky - 2420 Kč, termín: 22.12.2026"));
    // the list shows it, and the detail reads it back
    EXPECT_EQ(kniha->pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong(), doklad);
    kniha->PageControl1->setCurrentIndex(1);
    zpracuj();
    EXPECT_EQ(kniha->pole.value("DOKLAD")->text(), QString::number(doklad));
    EXPECT_EQ(kniha->ModelU132->rowCount(), 2);

    // a correction that drops the second line renumbers the rest
    naSeznamu(Qt::Key_F9);
    ASSERT_TRUE(kniha->bF9) << vse();
    kniha->CRDBGridA21->setFocus();
    // The cursor is placed on the second line, so Delete drops invoice 2026102 and the other one
    // is left.
    kniha->U132.Last();
    zpracuj();
    klavesa(Qt::Key_Delete);
    zpracuj();
    EXPECT_EQ(kniha->ModelU132->rowCount(), 1);
    zapis();
    EXPECT_FALSE(kniha->bF9) << vse();
    EXPECT_EQ(radky(QStringLiteral("select RADEK, FAKTURA from U132")), QStringList({"1|2026101"}));
    // The head's sum is recomputed from the remaining line: 2420 falls to 1210.
    EXPECT_EQ(hodnota(QStringLiteral("select KC from U131")), QStringLiteral("1210"));
    // A correction adds a history line with the new sum and leaves the earlier one untouched.
    EXPECT_EQ(radky(QStringLiteral("select TEXT from U133 order by ID")),
              QStringList({uU("Zápis upomínky - 2420 Kč, termín: 22.12.2026"), uU("Oprava upomínky - 1210 Kč, termín: 22.12.2026")}));

    // STORNO leaves the reminder at level 0
    program->odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(kniha->btnZrusit);
    zpracuj();
    EXPECT_EQ(radky(QStringLiteral("select POR, ZPUSPRED from U131")), QStringList({"0|STORNO"})) << vse();
    EXPECT_EQ(hodnota(QStringLiteral("select TEXT from U133 order by ID desc rows 1")), uU("STORNO upomínky"));
    // Cancelling keeps the row: the number remains in the book, marked by level 0 and the word
    // STORNO.
    EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from U131")), 1);
}

TEST_F(KnihaUpominekTest, TheLetterOfAReminderIsPrintedWithItsInvoicesAndTerm)
{
    ASSERT_TRUE(otevri());
    const qint64 doklad = novaUpominka();
    ASSERT_GT(doklad, 0) << vse();
    fakturytest::NahledyPdf nahledy(false);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            const QList<QListWidgetItem*> r = d->ListBox1->findItems(uU("Upomínka"), Qt::MatchExactly);
            ASSERT_EQ(r.size(), 1);
            d->ListBox1->setCurrentItem(r.first());
            d->btnPreview->click();
        });
        naSeznamu(Qt::Key_F6);
    }
    ASSERT_EQ(nahledy.pdf.size(), 1) << vse();
    const QString text = testsupport::textPdf(nahledy.pdf.first()).replace(QChar(0xA0), QLatin1Char(' '));
    // The heading "První upomínka" goes with level 1, and the amount is written in the Czech
    // format, unlike the plain 1210 stored in the database.
    for (const char* c : {"ODBĚRATEL", "2026101", "2026102", "1 210,00", "22.12.2026", "První upomínka"})
        EXPECT_TRUE(text.contains(uU(c))) << c << " in\n" << text.toStdString();
}

TEST_F(KnihaUpominekTest, MarkedRemindersAreMailedEachToItsCustomerWithItsLetter)
{
    // A local server stands in for the mail provider. TH002 is pointed at its port before anything
    // is sent, so the mail the program sends can be read back below.
    netservers::Server smtp(QStringLiteral("smtp"));
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_mail = QStringLiteral("fakturace@firma.cz");
    TH002.SMTP_user = QString();
    TH002.SMTP_pasw = QString();
    ASSERT_TRUE(otevri());
    const qint64 doklad = novaUpominka();
    ASSERT_GT(doklad, 0) << vse();
    // a second-level reminder of a customer without an e-mail address
    testsupport::vloz(data(), "U131", {{"DOKLAD", doklad + 1}, {"DATUM", dnes}, {"POR", 2}, {"NAZEV", "JINY"},
                                       {"TERMIN", QDate(2026, 12, 30)}, {"KC", 300}});
    testsupport::vloz(data(), "U132", {{"DOKLAD", doklad + 1}, {"RADEK", 1}, {"FAKTURA", 2026201}, {"KC", 300}});
    // The second reminder was inserted behind the book's back, so the list has to be read again
    // before that reminder can be marked.
    kniha->btnObnovitClick(nullptr);
    zpracuj();
    // Marking changes what the same print line does: instead of a preview of the current reminder,
    // the program asks whether to mail the marked ones and then offers the text of the mail.
    kniha->OznacKlice({QString::number(doklad), QString::number(doklad + 1)});
    fakturytest::NahledyPdf nahledy(false);
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            const QList<QListWidgetItem*> r = d->ListBox1->findItems(uU("Upomínka"), Qt::MatchExactly);
            ASSERT_EQ(r.size(), 1);
            d->ListBox1->setCurrentItem(r.first());
            d->btnPreview->click();
        });
        // no text of the firm's: the default one offered, edited by the user
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormUDF*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), uU("Text emailu upomínky"));
            EXPECT_TRUE(d->Memo1->toPlainText().startsWith(uU("Dobrý den !\n\nV příloze vám posíláme 1. upomínku")))
                << d->Memo1->toPlainText().toStdString();
            // Two placeholders and a piece of markup are typed. The placeholders are to be filled
            // for each customer, while the markup has to arrive as the characters the user typed.
            d->Memo1->setPlainText(uU("Vážený ##ODBERATEL##, termín ##TERMIN##, <b>děkujeme</b>"));
            QTest::mouseClick(d->btnPokracovat, Qt::LeftButton);
        });
        naSeznamu(Qt::Key_F6);
    }
    EXPECT_TRUE(program->odpovedi().saw(uU("Provést rozeslání mailů s upomínkami ?"))) << vse();
    // One row only, for the customer with an address. ##ODBERATEL## became ODBĚRATEL and
    // ##TERMIN## became 22.12.2026, while <b> was escaped to &lt;b&gt;, so the user's text cannot
    // alter the HTML around it.
    EXPECT_EQ(radky(QStringLiteral("select ADRESAT, PREDMET, TEXT from K031")),
              QStringList({QStringLiteral("fakturace@odberatel.cz|Upominka_%1|").arg(doklad) +
                           uU("<HTML>\r<HEAD>\r</HEAD>\r<BODY>\rVážený ODBĚRATEL, termín 22.12.2026, &lt;b&gt;děkujeme&lt;/b&gt;</BODY></HTML>")}));
    ASSERT_EQ(smtp.mails().size(), 1) << vse();
    const QByteArray mail = netservers::Server::read(smtp.mails().first());
    EXPECT_TRUE(mail.contains(QStringLiteral("Upominka_%1").arg(doklad).toLatin1())) << mail.left(2000).toStdString();
    EXPECT_TRUE(mail.contains("JVBERi0")) << "the letter as PDF";
    // A sent letter leaves a history line naming the address. The reminder of JINY gets none, and
    // the user is told about that customer by name instead.
    EXPECT_EQ(hodnota(QStringLiteral("select TEXT from U133 where DOKLAD = %1 order by ID desc rows 1").arg(doklad)),
              QStringLiteral("Upominka_%1 - odesláno mailem na adresu: fakturace@odberatel.cz").arg(doklad));
    EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from U133 where DOKLAD = %1").arg(doklad + 1)), 0);
    EXPECT_TRUE(vse().find("JINY - ") != std::string::npos) << vse();
}

// In an archive year a reminder is cancelled in both years' databases as
// one; when the next year refuses, neither changes.
TEST_F(KnihaUpominekTest, AnArchiveYearCancelsInBothDatabasesOrNeither)
{
    testsupport::TempDatabase dalsi(QStringLiteral("DATA.FDB"), QStringLiteral("dalsi.fdb"));
    db::Database& d2 = DataModule1->DBDalsiRok;
    d2.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
    // The firm's year in the system database is moved one past the current one, which makes the
    // open year an archive year. The assertion below confirms the program sees it so; otherwise
    // cancelling would touch one database and prove nothing.
    testsupport::proved(DataModule1->pFIBDBSys, QStringLiteral("update H003 set ROK = :P1 where CISLOFIRMY = :P2"),
                        QVariantList{QString::number(TU001.Rok + 1), TH002.CisloFirmy});
    ASSERT_TRUE(TSluzbaKnihy::DalsiRokOtevren(TU001.Rok));
    // Both reminders exist in both databases, since a cancellation has to find the same number in
    // each. The first is for the run that succeeds, the second for the one that is refused.
    for (qint64 d : {qint64(1001), qint64(1002)})
        for (db::Database* db : {&data(), &d2}) {
            testsupport::vloz(*db, "U131", {{"DOKLAD", d}, {"DATUM", dnes}, {"POR", 1}, {"NAZEV", "JINY"}, {"ZPUSPRED", "Mail"}});
            testsupport::vloz(*db, "U132", {{"DOKLAD", d}, {"RADEK", 1}, {"FAKTURA", 2026201}});
        }
    ASSERT_TRUE(otevri());
    kniha->btnObnovitClick(nullptr);
    zpracuj();
    // The cancel button works on the current row, so the cursor is set on the wanted reminder
    // after the list has been refreshed.
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {QStringLiteral("1001")}));
    program->odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(kniha->btnZrusit);
    zpracuj();
    for (db::Database* db : {&data(), &d2}) {
        EXPECT_EQ(testsupport::orezaneRadky(*db, QStringLiteral("select POR, ZPUSPRED from U131 where DOKLAD = 1001")),
                  QStringList({"0|STORNO"})) << db->path().toStdString() << vse();
        EXPECT_EQ(testsupport::orezaneRadky(*db, QStringLiteral("select TEXT from U133 where DOKLAD = 1001")),
                  QStringList({uU("STORNO upomínky")})) << db->path().toStdString();
    }
    // the next year refuses the history row
    testsupport::proved(d2, QStringLiteral("alter table U133 add constraint U133_ZKOUSKA check (DOKLAD <> 1002)"));
    // Messages of the first, successful cancellation are dropped so that the failure message found
    // below belongs to this attempt.
    program->odpovedi().clear();
    kniha->btnObnovitClick(nullptr);
    zpracuj();
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {QStringLiteral("1002")}));
    program->odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(kniha->btnZrusit);
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(uU("STORNO upomínky se nepovedlo zapsat !"))) << vse();
    for (db::Database* db : {&data(), &d2}) {
        EXPECT_EQ(testsupport::orezaneRadky(*db, QStringLiteral("select POR, ZPUSPRED from U131 where DOKLAD = 1002")),
                  QStringList({"1|Mail"})) << db->path().toStdString();
        EXPECT_EQ(testsupport::pocet(*db, QStringLiteral("select count(*) from U133 where DOKLAD = 1002")), 0);
    }
    // The failed attempt must also close its transaction on the next year. The connection is then
    // ended while the temporary database still exists.
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());
    d2.disconnect();
}

// A reminder cancelled already is refused by name, with nothing written.
TEST_F(KnihaUpominekTest, ACancelledReminderIsNotCancelledTwice)
{
    testsupport::vloz(data(), "U131", {{"DOKLAD", 2001}, {"DATUM", dnes}, {"POR", 0}, {"NAZEV", "JINY"}, {"ZPUSPRED", "STORNO"}});
    // The operation is run directly, without the window, because what is tested is its own check
    // at the moment of writing, not what the book lets the user click.
    db::Transaction t(data());
    TProvadecUkonu provadec(t);
    const TVysledekUkonu v = provadec.Proved(knihaupominek::UkonStorna(2001, TH002.CU, false), QStringLiteral("U131"));
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(v.zprava, uU("Upomínka 2001 již byla vystornována !"));
    // Number 2002 was never inserted, so a missing reminder gets a message different from that of
    // a cancelled one. Neither run may leave a history line.
    const TVysledekUkonu chybi = provadec.Proved(knihaupominek::UkonStorna(2002, TH002.CU, false), QStringLiteral("U131"));
    EXPECT_EQ(chybi.zprava, uU("Upomínka 2002 již neexistuje !"));
    EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from U133")), 0);
}

TEST_F(KnihaUpominekTest, WhatAUserMistypesIsRefusedAndNothingIsWritten)
{
    ASSERT_TRUE(otevri());
    naSeznamu(Qt::Key_F2);
    ASSERT_TRUE(kniha->bF2);
    // a customer the address book does not know
    napis("NAZEV", QStringLiteral("NEZNAMY"));
    EXPECT_TRUE(program->odpovedi().saw(uU("Odběratel \"NEZNAMY\" nebyl v adresáři nalezen !"))) << vse();
    napis("NAZEV", uU("ODBĚRATEL"));
    // another customer's invoice, a paid one, a number that is none
    for (const char* f : {"2026201", "2026103", "21110x"}) pridej(QString::fromLatin1(f));
    EXPECT_EQ(kniha->ModelU132->rowCount(), 0) << vse();
    EXPECT_TRUE(program->odpovedi().saw(uU("Chybné číslo faktury: 21110x !"))) << vse();
    // One valid line is added, so the writes refused below fail because of the term and not for
    // want of an invoice.
    pridej(QStringLiteral("2026101"));
    // a term that is no date
    napis("TERMIN", QStringLiteral("ab"));
    // Cleared after the field is left, so the message about the date has to come from the attempt
    // to write.
    program->odpovedi().clear();
    zapis();
    EXPECT_TRUE(kniha->bF2);
    EXPECT_TRUE(program->odpovedi().saw(uU("Chybně zadané datum: ab !"))) << vse();
    // no term at all
    napis("TERMIN", QString());
    zapis();
    EXPECT_TRUE(program->odpovedi().saw(uU("Zadejte termín upomínky !"))) << vse();
    EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from U131")), 0);
    EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from U133")), 0);
    // Refused writes must not take a number from the series either, as that would leave a gap in
    // the numbering.
    EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from H016 where TYP = 'UP'")), 0);
}

TEST_F(KnihaUpominekTest, TheAcknowledgmentOfDebtFillsItsTemplateWithTheSumAndItsWords)
{
    // The parameters are set before the book is opened. The names between # signs are filled in
    // when the text is created, some from the reminder and some from the fields of the
    // acknowledgment page.
    TU001.UznaniText1 = uU("Dlužná částka #CELKEM# Kč (#SLOVY#), splátky #SPLATKA# Kč vždy #DEN#. dne, první #DATSPLATKY#");
    TU001.UznaniText2 = uU("Dluh ke dni #DATDLUHU#");
    TU001.UznaniDen = 20;
    ASSERT_TRUE(otevri());
    const qint64 doklad = novaUpominka();
    ASSERT_GT(doklad, 0) << vse();
    // The page is chosen before F9 because it decides what is being corrected: here the
    // acknowledgment, not the reminder's lines. The assertion below checks that starting the
    // correction did not switch the page away.
    kniha->PageControl1->setCurrentWidget(kniha->TabUznani);
    zpracuj();
    naSeznamu(Qt::Key_F9);
    ASSERT_TRUE(kniha->bF9) << vse();
    ASSERT_EQ(kniha->PageControl1->currentWidget(), kniha->TabUznani);
    // started on the 15th, the 20th is still this month's
    EXPECT_EQ(kniha->pole.value("DATSPLATKY")->text(), QStringLiteral("20.12.2026"));
    EXPECT_TRUE(kniha->btnVytvorUD->isEnabled());
    // The instalment is typed before the button is pressed, as the text is built from the fields
    // as they stand at that moment.
    napis("SPLATKA", QStringLiteral("500"));
    napis("DZAST", uU("Jan Dlužník"));
    UzivatelskyProgram::klikni(kniha->btnVytvorUD);
    zpracuj();
    // Filled from the reminder and the page: #CELKEM# gives 2420, #SLOVY# the same sum in words,
    // #SPLATKA# the typed 500, #DEN# the parameter's 20 and #DATSPLATKY# the first date,
    // 20.12.2026.
    EXPECT_EQ(kniha->MemoUznani1->toPlainText(),
              uU("Dlužná částka 2420 Kč (=dvatisíce=čtyřistadvacet=korun českých), splátky 500 Kč vždy 20. dne, první 20.12.2026"));
    zapis();
    EXPECT_FALSE(kniha->bF9) << vse();
    EXPECT_EQ(radky(QStringLiteral("select SPLATKA, DENSPLATKY, DATSPLATKY, DZAST, UZNANITEXT2 from U131")),
              QStringList({uU("500|20|20.12.2026|Jan Dlužník|Dluh ke dni 15.12.2026")}));
    EXPECT_EQ(hodnota(QStringLiteral("select TEXT from U133 order by ID desc rows 1")), uU("Zápis uznání dluhu ke dni 15.12.2026"));
    // the lines stay as they were
    EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from U132")), 2);
}

TEST_F(KnihaUpominekTest, RemindersWhoseInvoicesArePaidAreFoundAndMarkedSettled)
{
    ASSERT_TRUE(otevri());
    const qint64 doklad = novaUpominka();
    ASSERT_GT(doklad, 0) << vse();
    // a reminder whose invoice no longer exists is not taken as paid
    testsupport::vloz(data(), "U131", {{"DOKLAD", doklad + 100}, {"DATUM", dnes}, {"POR", 1}, {"NAZEV", "JINY"}});
    // The line points to invoice 99999, which is not in H023. Finding no debt for it must not
    // count as payment.
    testsupport::vloz(data(), "U132", {{"DOKLAD", doklad + 100}, {"RADEK", 1}, {"FAKTURA", 99999}});
    kniha->pFIBDataSet1->setCurrent(0);
    // The search runs first with both invoices still owing 1210 each, so nothing may be found.
    kniha->mnuF8_A12->trigger();
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(uU("Nebyly nalezeny žádné upomínky k vyřízení !"))) << vse();
    // The two payments get different dates so that the date of settlement can be told apart below.
    testsupport::proved(data(), QStringLiteral("update H023 set KCZAPL = KCCELC, DATZAPL = :P1 where FAKTURA = 2026101"), {QDate(2026, 12, 10)});
    testsupport::proved(data(), QStringLiteral("update H023 set KCZAPL = KCCELC, DATZAPL = :P1 where FAKTURA = 2026102"), {QDate(2026, 12, 12)});
    kniha->mnuF8_A12->trigger();
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(uU("Byly nalezeny upomínky (1) k vyřízení !"))) << vse();
    // The search leaves the found reminders marked in f5key, and the next command works on exactly
    // these, so the order of the two commands matters.
    EXPECT_EQ(kniha->f5key, QStringList({QString::number(doklad)}));
    program->odpovedi().answer(ui::Yes);
    kniha->mnuF8_A11->trigger();
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(uU("Vybrané upomínky byly označeny jako vyřízené !"))) << vse();
    // A reminder is settled when its last invoice is paid: of 10.12. and 12.12. the later day is
    // stored.
    EXPECT_EQ(hodnota(QStringLiteral("select DATVYRIZ from U131 where DOKLAD = %1").arg(doklad)), QStringLiteral("12.12.2026"));
    EXPECT_EQ(hodnota(QStringLiteral("select TEXT from U133 order by ID desc rows 1")), uU("Změna stavu na vyřízeno k datu 12.12.2026"));
    EXPECT_TRUE(hodnota(QStringLiteral("select DATVYRIZ from U131 where DOKLAD = %1").arg(doklad + 100)).isEmpty());
    // The marks are removed after the change, so a repeated command does not meet the same
    // reminders again.
    EXPECT_TRUE(kniha->f5key.isEmpty());
}

// The overview from its dialog: the customer's beginning typed, the detailed
// listing chosen; each reminder with its invoices and what is unpaid of them.
TEST_F(KnihaUpominekTest, TheOverviewListsTheRemindersTheDialogSelects)
{
    ASSERT_TRUE(otevri());
    const qint64 doklad = novaUpominka();
    ASSERT_GT(doklad, 0) << vse();
    testsupport::vloz(data(), "U131", {{"DOKLAD", doklad + 1}, {"DATUM", dnes}, {"POR", 2}, {"NAZEV", "JINY"},
                                       {"TERMIN", QDate(2026, 12, 30)}, {"KC", 300}});
    testsupport::vloz(data(), "U132", {{"DOKLAD", doklad + 1}, {"RADEK", 1}, {"FAKTURA", 2026201}, {"KC", 300}});
    kniha->btnObnovitClick(nullptr);
    zpracuj();
    // The first run narrows by customer: only the invoices of ODBĚRATEL, 1210 + 1210 = 2420, may
    // appear, and 2026201 of JINY must be missing.
    const QString podrobny = tiskni("Přehled upomínek", [](QWidget* w) {
        auto* d = qobject_cast<TFormUDG*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), uU("Tisk přehledu upomínek"));
        // The dialog offers the whole current year, which is why the later runs can leave the
        // dates alone.
        EXPECT_EQ(d->DBEdit1->text(), QStringLiteral("01.01.2026"));
        EXPECT_EQ(d->DBEdit2->text(), QStringLiteral("31.12.2026"));
        d->EditNazevDO->setFocus();
        testsupport::pis(d->EditNazevDO, uU("ODBĚRATEL"));
        QTest::keyClick(d->EditNazevDO, Qt::Key_Tab);
        for (QRadioButton* b : d->RadioGroup1->findChildren<QRadioButton*>())
            if (b->text() == uU("Podrobný opis")) b->click();
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    });
    for (const char* c : {"Přehled upomínek - podrobný opis", "ODBĚRATEL", "2026101", "2026102", "1 210,00", "1 210,00",
                          "2 420,00", "22.12.2026"})
        EXPECT_TRUE(podrobny.contains(uU(c))) << c << " in\n" << podrobny.toStdString();
    EXPECT_FALSE(podrobny.contains(QStringLiteral("2026201"))) << podrobny.toStdString();

    // the plain overview of every customer by term, and nothing once the date range is cleared
    const QString prehled = tiskni("Přehled upomínek", [](QWidget* w) {
        auto* d = qobject_cast<TFormUDG*>(w);
        ASSERT_TRUE(d);
        for (QRadioButton* b : d->RadioGroup2->findChildren<QRadioButton*>())
            if (b->text() == uU("Termínu upomínek")) b->click();
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    }, true);
    EXPECT_TRUE(prehled.contains(uU("Přehled upomínek"))) << prehled.toStdString();
    EXPECT_FALSE(prehled.contains(uU("podrobný opis")));
    // With no customer typed the total covers both reminders: 2420 + 300 = 2720.
    for (const char* c : {"2026101", "2026201", "2 720,00"}) EXPECT_TRUE(prehled.contains(uU(c))) << c << "\n" << prehled.toStdString();
    // by term: the 22nd before the 30th
    EXPECT_LT(prehled.indexOf(QStringLiteral("2026101")), prehled.indexOf(QStringLiteral("2026201"))) << prehled.toStdString();
    // With the starting date cleared nothing is selected, yet tiskni() still expects one preview:
    // an empty selection prints a report without rows.
    const QString prazdny = tiskni("Přehled upomínek", [](QWidget* w) {
        auto* d = qobject_cast<TFormUDG*>(w);
        ASSERT_TRUE(d);
        d->DBEdit1->setFocus();
        d->DBEdit1->selectAll();
        QTest::keyClick(d->DBEdit1, Qt::Key_Delete);
        QTest::keyClick(d->DBEdit1, Qt::Key_Tab);
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    });
    EXPECT_FALSE(prazdny.contains(QStringLiteral("2026101"))) << prazdny.toStdString();
    EXPECT_FALSE(prazdny.contains(QStringLiteral("2026201")));
    // a cancelled dialog prints nothing
    {
        // The steps are written out here because tiskni() demands a preview, and a cancelled
        // dialog must produce none.
        fakturytest::NahledyPdf nahledy(false);
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d);
            d->ListBox1->setCurrentItem(d->ListBox1->findItems(uU("Přehled upomínek"), Qt::MatchExactly).value(0));
            d->btnPreview->click();
        });
        s.pak([](QWidget* w) { QTest::mouseClick(qobject_cast<TFormUDG*>(w)->btnKonec, Qt::LeftButton); });
        naSeznamu(Qt::Key_F6);
        EXPECT_TRUE(nahledy.pdf.isEmpty());
    }
}

// Each input of the overview narrows what it selects; the values are bound,
// so a quote typed into the customer's name is only a character of it.
TEST_F(KnihaUpominekTest, TheOverviewsInputsEachNarrowTheSelection)
{
    const QDate d = dnes;
    // The rows differ in every property the cases filter by, so a condition that is ignored shows
    // up as an extra number. The third lies in the year before, outside the default range.
    const struct {
        qint64 doklad;
        QDate datum, termin;
        int por;
        const char* nazev;
        const char* zpus;
        bool vyrizena;
        qint64 faktura;
    } upominky[] = {
        {1, d, QDate(2026, 12, 20), 1, "ODBĚRATEL", "Mail", false, 2026101},
        {2, d.addDays(-3), QDate(2026, 12, 28), 2, "JINY", "Pošta", true, 2026201},
        {3, QDate(2025, 12, 1), QDate(2025, 12, 20), 1, "O'NEILL", "Mail", false, 2026102},
    };
    for (const auto& u : upominky) {
        testsupport::vloz(data(), "U131", {{"DOKLAD", u.doklad}, {"DATUM", u.datum}, {"TERMIN", u.termin}, {"POR", u.por},
                                           {"NAZEV", uU(u.nazev)}, {"ZPUSPRED", uU(u.zpus)},
                                           {"DATVYRIZ", u.vyrizena ? QVariant(d) : QVariant()}});
        // Each line owes 100 - 40 = 60. The due date follows the issue date by 14 days, which for
        // the second reminder is 11 days after today.
        testsupport::vloz(data(), "U132", {{"DOKLAD", u.doklad}, {"RADEK", 1}, {"FAKTURA", u.faktura}, {"KC", 100},
                                           {"KCZAPL", 40}, {"DATVYST", u.datum}, {"DATSPLAT", u.datum.addDays(14)}});
    }
    using Z = knihaupominek::ZadaniPrehledu;
    // Starting point of each case: the year 2026 and nothing else. A case then changes only what
    // it tests.
    const auto rok = [] {
        Z z;
        z.datum1 = QDate(2026, 1, 1);
        z.datum2 = QDate(2026, 12, 31);
        return z;
    };
    // The expected numbers are compared as a sequence, so a case checks the order as well as the
    // selection.
    struct Pripad {
        const char* popis;
        std::function<void(Z&)> zadej;
        QStringList doklady;
    };
    // A lone lower bound means that exact value: termin1 of 20.12. finds reminder 1 but not the
    // one of 28.12. With both bounds it is a range: invoices 2026100 to 2026199 find 2026101,
    // while 2026102 drops out through its year. Names match by their beginning regardless of case,
    // "odb" finding ODBĚRATEL. For due dates, today + 10 to today + 12 takes the second reminder
    // at + 11 and leaves the first at + 14. By customer, JINY comes before ODBĚRATEL.
    const Pripad pripady[] = {
        {"the year", [](Z&) {}, {"2", "1"}},
        {"no dates", [](Z& z) { z.datum1 = QDate(); }, {}},
        {"both years", [](Z& z) { z.datum1 = QDate(2025, 1, 1); }, {"3", "2", "1"}},
        {"term alone", [](Z& z) { z.termin1 = QDate(2026, 12, 20); }, {"1"}},
        {"term range", [](Z& z) { z.termin1 = QDate(2026, 12, 21); z.termin2 = QDate(2026, 12, 31); }, {"2"}},
        {"level", [](Z& z) { z.por = 2; }, {"2"}},
        {"customer", [](Z& z) { z.odberatel = uU("odb"); }, {"1"}},
        {"quote", [](Z& z) { z.datum1 = QDate(2025, 1, 1); z.odberatel = QStringLiteral("o'n"); }, {"3"}},
        {"way", [](Z& z) { z.zpusPred = uU("poš"); }, {"2"}},
        {"invoice", [](Z& z) { z.faktura1 = 2026201; }, {"2"}},
        {"invoices", [](Z& z) { z.faktura1 = 2026100; z.faktura2 = 2026199; }, {"1"}},
        {"issued", [d](Z& z) { z.datVyst1 = d; }, {"1"}},
        {"due", [d](Z& z) { z.datSplat1 = d.addDays(10); z.datSplat2 = d.addDays(12); }, {"2"}},
        {"unsettled", [](Z& z) { z.jenNevyrizene = true; }, {"1"}},
        {"by term", [](Z& z) { z.trideni = Z::Trideni::Termin; }, {"1", "2"}},
        {"by customer", [](Z& z) { z.trideni = Z::Trideni::Odberatel; }, {"2", "1"}},
    };
    for (const Pripad& p : pripady) {
        // A fresh input and a fresh table for each case keep one case's conditions and rows out of
        // the next.
        Z z = rok();
        p.zadej(z);
        MemTable t(QStringLiteral("DatTisk"));
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        knihaupominek::NactiPrehled(tr, z, t);
        QStringList doklady;
        for (t.First(); !t.Eof(); t.Next()) {
            doklady << t.FieldByName(QStringLiteral("DOKLAD")).AsString();
            EXPECT_EQ(t.FieldByName(QStringLiteral("KCNEZAPL")).AsCurrency(), Currency::fromInt(60)) << p.popis;
        }
        EXPECT_EQ(doklady, p.doklady) << p.popis;
    }
}

// The acknowledgment of debt of the current reminder: the firm as creditor,
// the customer as debtor, the invoices and the texts written with it.
TEST_F(KnihaUpominekTest, TheAcknowledgmentOfDebtIsPrintedWithItsTextsAndInvoices)
{
    TU001.UznaniText1 = uU("Dlužná částka #CELKEM# Kč (#SLOVY#)");
    TU001.UznaniText2 = uU("Dluh ke dni #DATDLUHU#");
    TU001.OznacMista = uU("V Brně");
    ASSERT_TRUE(otevri());
    const qint64 doklad = novaUpominka();
    ASSERT_GT(doklad, 0) << vse();
    kniha->PageControl1->setCurrentWidget(kniha->TabUznani);
    zpracuj();
    naSeznamu(Qt::Key_F9);
    ASSERT_TRUE(kniha->bF9) << vse();
    napis("DZAST", uU("Jan Dlužník"));
    UzivatelskyProgram::klikni(kniha->btnVytvorUD);
    zpracuj();
    zapis();
    ASSERT_FALSE(kniha->bF9) << vse();
    // The date is read back from the stored row, so the printed place and date are compared with
    // what was written, not with a date worked out by the test.
    const QString datUznani = hodnota(QStringLiteral("select DATUZNANI from U131"));
    ASSERT_FALSE(datUznani.isEmpty());
    // The acknowledgment has to be written before it is printed, and the print starts from the
    // list, so the book goes back to its first page.
    kniha->PageControl1->setCurrentIndex(0);
    zpracuj();
    const QString text = tiskni("Uznání dluhu");
    for (const QString& c : {uU("Uznání dluhu"), uU("Odběratel s.r.o."),
                             QStringLiteral("2026101"), QStringLiteral("2026102"), QStringLiteral("1 210,00"),
                             QStringLiteral("1 210,00"), QStringLiteral("2 420,00"),
                             uU("Dlužná částka 2420 Kč (=dvatisíce=čtyřistadvacet=korun českých)"),
                             uU("Dluh ke dni 15.12.2026"), uU("Jan Dlužník"), uU("V Brně dne ") + datUznani})
        EXPECT_TRUE(text.contains(c)) << c.toStdString() << " in\n" << text.toStdString();
}

// The instalment day falls in this month only if it is still ahead: for day 15, the 10th gives
// 15.12., but the 15th itself already gives 15.1. of the next year. A day the month lacks becomes
// its last one: day 30 asked on 31.1. moves to February and ends on 28.2.
TEST(PrvniSplatka, TheDayOfThisMonthOrTheNextAndTheLastDayOfAShortMonth)
{
    struct Pripad {
        QDate dnes;
        int den;
        QDate ocekavano;
    };
    const Pripad pripady[] = {
        {QDate(2026, 12, 10), 15, QDate(2026, 12, 15)},
        {QDate(2026, 12, 15), 15, QDate(2027, 1, 15)},
        {QDate(2026, 12, 20), 15, QDate(2027, 1, 15)},
        {QDate(2027, 1, 31), 30, QDate(2027, 2, 28)},
        {QDate(2027, 1, 10), 31, QDate(2027, 1, 31)},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(knihaupominek::PrvniSplatka(p.dnes, p.den), p.ocekavano) << p.dnes.toString().toStdString() << " " << p.den;
}

} // namespace
