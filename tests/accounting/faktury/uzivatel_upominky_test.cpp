// Reminders of overdue invoices as a user meets them in "Účetnictví → Faktury
// vystavené": "Upomínky" marks the overdue invoices of the customers who owe
// something and writes the reminder book (one reminder of the series "UP" per
// customer, its lines and history); F6 "Upomínky" prints the letters, writes
// the level into the invoices and their history, or mails each customer its
// letter as PDF through an SMTP server on 127.0.0.1.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/formud8.h"
#include "accounting/faktury/upominky.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/netservers.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

using testsupport::hodnota;
using testsupport::pocet;

namespace uzivatelupominky {

// Sets up customers and invoices, works the reminder dialogs as a user would and checks the
// tables, the printed letters and the mails. The same dialog class serves two stages: vyber opens
// it from the button to mark overdue invoices, and tiskni opens it through F6 to print or mail
// letters for the marked ones, so a test that prints calls vyber first. Both helpers register
// their dialog steps before the click or key that opens the window, since that call does not
// return until the dialog closes. The marks in the book's f5key carry the selection from one stage
// to the other.
class UzivatelUpominkyTest : public fakturytest::FakturyTest {
protected:
    // Due dates are counted from this one day, so the invoices stay overdue by the same number of
    // days whenever the tests run.
    const QDate dnes = programtime::today();

    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
    }
    // Adds a customer to H031. Invoices refer to it by NAZEV, so the name given here and to
    // faktura must be identical. An empty address makes the reminder go by "Pošta" instead of
    // "Mail", and vztah is the relation the selection can filter by.
    void odberatel(const char* nazev, const char* email, const char* vztah = "")
    {
        testsupport::vloz(data(), "H031", {{"NAZEV", nazev}, {"NAZEV1", QString::fromUtf8(nazev) + QStringLiteral(" s.r.o.")},
                                           {"ULICE", "Dlouhá 1"}, {"MISTO", "Brno"}, {"PSC", "60200"},
                                           {"ADRESAEMAIL", email}, {"VZTAH", vztah}});
    }
    // An invoice of `nazev` of 1 210 Kč due `dnu` days ago, with `zaplaceno` paid.
    void faktura(qint64 cislo, const char* nazev, int dnu, double zaplaceno = 0, const char* upominka = "")
    {
        // The invoice is issued 14 days before it falls due. With dnu = 20 it was issued 34 days
        // ago and due 20 days ago; with dnu = -5 it was issued 9 days ago and falls due in 5 days.
        vlozFakturu({cislo, {{"NAZEV", nazev}, {"NAZEV1", QString::fromUtf8(nazev) + QStringLiteral(" s.r.o.")},
                             {"DATVYST", dnes.addDays(-dnu - 14)}, {"DATSPLAT", dnes.addDays(-dnu)},
                             {"FAKTCELK", 1210}, {"KCCELC", 1210}, {"KCZAPL", zaplaceno}, {"UPOMINKA", upominka}}});
    }
    // Nine invoices, of which five qualify: three of ALFA, 3 × 1210 = 3630, and two of BETA, 2 ×
    // 1210 = 2420. Each of the others fails for one reason. GAMA's balance is 1210 - 2000 = -790,
    // so its overdue invoice 301 is not reminded either. Several tests rely on these sums and on
    // the count of five.
    void petFaktur()
    {
        odberatel("ALFA", "alfa@example.cz");
        odberatel("BETA", "");
        for (qint64 c : {101, 102, 103}) faktura(c, "ALFA", 20);
        for (qint64 c : {201, 202}) faktura(c, "BETA", 10);
        faktura(104, "ALFA", -5);          // not due yet
        faktura(105, "ALFA", 20, 1210);    // paid
        faktura(301, "GAMA", 20);          // a customer whose credit note outweighs
        vlozFakturu({302, {{"NAZEV", "GAMA"}, {"DATVYST", dnes.addDays(-40)}, {"DATSPLAT", dnes.addDays(-30)},
                           {"FAKTCELK", -2000}, {"KCCELC", -2000}}});
    }
    // "Upomínky" clicked and the dialog answered by `zadej`, then its button.
    void vyber(const std::function<void(TFormUD8*)>& zadej)
    {
        // Has to exist before the button is clicked, because the click blocks in the dialog. The
        // step takes zadej by reference, which is valid as the script ends with this function.
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormUD8*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Výběr faktur pro tisk upomínek"));
            EXPECT_EQ(d->btnTisk->text(), QStringLiteral("Vybrat faktury pro tisk"));
            // The tests rely on this default: a vyber that leaves the box alone marks invoices
            // without writing the reminder book.
            EXPECT_FALSE(d->CheckBox5->isChecked());
            zadej(d);
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        QPushButton* b = tlacitko(QStringLiteral("Upomínky"));
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isEnabled());
        klikni(b);
        zpracuj();
    }
    // Chooses the reminder level, counted from 1, while the buttons are indexed from 0. The check
    // of Poradi proves that the order in which the buttons were found is the order of the levels.
    // A failed ASSERT leaves only this helper, not the test that called it.
    static void uroven(TFormUD8* d, int poradi)
    {
        const QList<QRadioButton*> r = d->RadioGroup1->findChildren<QRadioButton*>();
        ASSERT_EQ(r.size(), 3);
        r[poradi - 1]->click();
        ASSERT_EQ(d->Poradi(), poradi);
    }
    static void zaskrtni(QCheckBox* c, bool ano)
    {
        // Clicks only when the state differs, so a call is harmless if the box already has the
        // wanted value. A click runs the dialog's own handling, and on a disabled box it does
        // nothing, which the check below then reports.
        if (c->isChecked() != ano) c->click();
        ASSERT_EQ(c->isChecked(), ano) << c->text().toStdString();
    }
    // F6 "Upomínky" on invoice `cislo`, its dialog answered by `zadej`.
    void tiskni(qint64 cislo, const std::function<void(TFormUD8*)>& zadej)
    {
        // The print starts from the current row of the list, so the invoice must be in the list
        // and selected before F6.
        ASSERT_TRUE(naFakturu(cislo));
        testsupport::ModalniSkript s;
        // First window: the list of printable forms, where the item is looked up by its exact
        // text. Its preview button leads to the reminder dialog handled by the second step, so the
        // two steps must stay in this order.
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d);
            const QList<QListWidgetItem*> p = d->ListBox1->findItems(QStringLiteral("Upomínky"), Qt::MatchExactly);
            ASSERT_EQ(p.size(), 1);
            d->ListBox1->setCurrentItem(p.first());
            d->btnPreview->click();
        });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormUD8*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Tisk upomínek"));
            // Tells the print stage from the selection: the invoices are already marked, and the
            // due date can no longer be changed.
            EXPECT_FALSE(d->EditDatSplat->isEnabled());
            zadej(d);
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        // The key goes to the widget with the focus, so the window is activated and the grid
        // focused before F6.
        kniha()->window()->activateWindow();
        zpracuj();
        kniha()->DBGrid1->setFocus();
        klavesa(Qt::Key_F6);
        zpracuj();
    }
    QStringList oznacene() const
    {
        // Sorts a copy, leaving the book's own order of marks alone. The keys are compared as
        // text, which matches the numeric order only while they have equal length, as 101 to 202
        // do.
        QStringList k = kniha()->f5key;
        std::sort(k.begin(), k.end());
        return k;
    }
};

// With CheckBox5 ticked one click does both jobs: it marks the invoices and writes the book. The
// checks go from the list through the heads in U131 and the numbers in H016 to the lines in U132
// and the history in U133.
TEST_F(UzivatelUpominkyTest, TheSelectionMarksOverdueInvoicesAndWritesOneReminderPerCustomer)
{
    petFaktur();
    ASSERT_TRUE(otevriKnihu());
    vyber([](TFormUD8* d) { zaskrtni(d->CheckBox5, true); });
    // the customers who owe: GAMA's credit note outweighs, 104 is not due, 105 is paid
    EXPECT_EQ(oznacene(), QStringList({"101", "102", "103", "201", "202"})) << zpravy().join('\n').toStdString();
    // The list has switched to the marked invoices: five rows out of the nine in the book.
    EXPECT_EQ(kniha()->zobrazit(), 1);
    EXPECT_EQ(radkuSeznamu(), 5);
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Upomínky (2) byly zapsány do knihy !"))) << zpravy().join('\n').toStdString();

    const QStringList hlavy = testsupport::orezaneRadky(
        data(), "select DOKLAD, NAZEV, POR, ZPUSPRED, KC, CM, NAZEV1, EMAIL, DATUM from U131 order by DOKLAD");
    ASSERT_EQ(hlavy.size(), 2) << hlavy.join('\n').toStdString();
    const qint64 prvni = hlavy[0].section('|', 0, 0).toLongLong();
    const qint64 druhy = hlavy[1].section('|', 0, 0).toLongLong();
    // The reminders take neighbouring numbers from the series, in the order of the customers'
    // names.
    EXPECT_EQ(druhy, prvni + 1);
    EXPECT_EQ(hlavy[0].section('|', 1), QStringLiteral("ALFA|1|Mail|3630|3630|ALFA s.r.o.|alfa@example.cz|") +
                                            dnes.toString(QStringLiteral("dd.MM.yyyy")));
    // Fields 1 to 7 leave out the number and the date. BETA has no address, so the last of them is
    // empty and the text ends with the separator.
    EXPECT_EQ(hlavy[1].section('|', 1, 7), QStringLiteral("BETA|1|Pošta|2420|2420|BETA s.r.o.|"));
    // the numbers are the reminder series'
    EXPECT_EQ(pocet(data(), "select count(*) from H016 where TYP = 'UP' and KOD = 1 and CISDOK in (:P1, :P2)", {prvni, druhy}), 2);
    // Line numbers start again from 1 in each reminder. POZNAMKA2 is empty because a first
    // reminder has no earlier one to refer to.
    EXPECT_EQ(testsupport::orezaneRadky(data(), "select DOKLAD, RADEK, FAKTURA, KC, MENA, POZNAMKA2 from U132 order by DOKLAD, RADEK"),
              QStringList({QStringLiteral("%1|1|101|1210|CZK|").arg(prvni), QStringLiteral("%1|2|102|1210|CZK|").arg(prvni),
                           QStringLiteral("%1|3|103|1210|CZK|").arg(prvni), QStringLiteral("%1|1|201|1210|CZK|").arg(druhy),
                           QStringLiteral("%1|2|202|1210|CZK|").arg(druhy)}));
    EXPECT_EQ(testsupport::orezaneRadky(data(), "select DOKLAD, TEXT from U133 order by DOKLAD"),
              QStringList({QStringLiteral("%1|Zápis 1. upomínky").arg(prvni), QStringLiteral("%1|Zápis 1. upomínky").arg(druhy)}));
}

// Three invoices are equally overdue, but a second reminder needs a first one. Only 101 passes:
// 102 has no level stored, and 201 has level 1 but belongs to a customer whose relation is
// excluded.
TEST_F(UzivatelUpominkyTest, ASecondLevelCarriesTheDateOfTheFirstAndTheSelectionIsByWhatWasSent)
{
    odberatel("ALFA", "alfa@example.cz", "VIP");
    odberatel("BETA", "", "X");
    faktura(101, "ALFA", 30, 0, "1");
    faktura(102, "ALFA", 30);           // never reminded: no second reminder
    faktura(201, "BETA", 30, 0, "1");   // left out by its relation
    // the first reminder of 101, from the reminder series of the year
    const qint64 drivejsi = TH002.Rok.trimmed().toLongLong() * 10000 + 1;
    // The earlier reminder needs its head, its line and its entry in H016. The head supplies the
    // date, the line ties it to invoice 101, and the entry records the number as used, just as it
    // is for reminders written by the program.
    testsupport::vloz(data(), "U131", {{"DOKLAD", drivejsi}, {"DATUM", QDate(2026, 3, 5)}, {"POR", 1}, {"NAZEV", "ALFA"}});
    testsupport::vloz(data(), "U132", {{"DOKLAD", drivejsi}, {"RADEK", 1}, {"FAKTURA", 101}});
    testsupport::vloz(data(), "H016", {{"TYP", "UP"}, {"KOD", 1}, {"CISDOK", drivejsi}, {"CU", 1}});
    ASSERT_TRUE(otevriKnihu());
    vyber([](TFormUD8* d) {
        uroven(d, 2);
        // the level below is taken as the one sent
        EXPECT_EQ(d->RadioGroup2->itemIndex(), 1);
        // a relation with an apostrophe is a value, never a piece of the statement
        d->EditVztah2->setFocus();
        // The field takes a list separated by commas. Its first item, a lower-case x, has to
        // exclude BETA, whose relation is stored as X; the rest matches no customer.
        testsupport::pis(d->EditVztah2, QStringLiteral("x,') or (1=1"));
        // Leaving the field finishes the entry before the dialog's button is pressed.
        QTest::keyClick(d->EditVztah2, Qt::Key_Tab);
        zaskrtni(d->CheckBox5, true);
    });
    EXPECT_EQ(oznacene(), QStringList({"101"})) << zpravy().join('\n').toStdString();
    // The earlier reminder is left out of the query, so the single row belongs to the new one. Its
    // note repeats the level and the date stored in U131, not today's date.
    EXPECT_EQ(testsupport::orezaneRadky(data(), "select FAKTURA, POZNAMKA2 from U132 where DOKLAD <> :P1", {drivejsi}),
              QStringList({QStringLiteral("101|1.upomínka ") + format::dateToStr(QDate(2026, 3, 5))}));
    EXPECT_EQ(hodnota(data(), "select POR from U131 where DOKLAD <> :P1", {drivejsi}), QStringLiteral("2"));
    EXPECT_EQ(hodnota(data(), "select TEXT from U133"), QStringLiteral("Zápis 2. upomínky"));
}

// Marking and writing are separate steps: when no numbers are left the five invoices are still
// marked, but no part of a reminder is stored.
TEST_F(UzivatelUpominkyTest, AnExhaustedSeriesWritesNothing)
{
    petFaktur();
    const int rok = TH002.Rok.trimmed().toInt();
    // the series of the fresh installation, used up to its last number
    testsupport::proved(data(), QStringLiteral("update H015 set MINCISLO = :P1, MAXCISLO = :P2, AKTCISLO = :P3 where TYPKNIHY = 'UP' and KOD = 1"),
                        {rok * 10000 + 1, rok * 10000 + 1, rok * 10000 + 1});
    testsupport::vloz(data(), "H016", {{"TYP", "UP"}, {"KOD", 1}, {"CISDOK", rok * 10000 + 1}, {"CU", 1}});
    ASSERT_TRUE(otevriKnihu());
    vyber([](TFormUD8* d) { zaskrtni(d->CheckBox5, true); });
    EXPECT_EQ(oznacene().size(), 5);
    EXPECT_TRUE(zpravy().contains(upominky::TextVycerpaneRady())) << zpravy().join('\n').toStdString();
    EXPECT_EQ(pocet(data(), "select count(*) from U131"), 0);
    EXPECT_EQ(pocet(data(), "select count(*) from U132"), 0);
    EXPECT_EQ(pocet(data(), "select count(*) from U133"), 0);
    // The one row is the one inserted above, so the failed attempt reserved no number.
    EXPECT_EQ(pocet(data(), "select count(*) from H016 where TYP = 'UP'"), 1);
}

// Prints without touching the reminder book. The level goes straight to 3 although no invoice had
// a level before, so printing does not demand the lower ones.
TEST_F(UzivatelUpominkyTest, ThirdLevelLettersPrintAndMarkTheInvoices)
{
    petFaktur();
    ASSERT_TRUE(otevriKnihu());
    vyber([](TFormUD8*) {});
    ASSERT_EQ(oznacene().size(), 5);
    EXPECT_EQ(pocet(data(), "select count(*) from U131"), 0);
    // Collects previews as PDF files, so it has to be in place before the print starts.
    fakturytest::NahledyPdf nahledy(false);
    tiskni(101, [](TFormUD8* d) {
        uroven(d, 3);
        zaskrtni(d->CheckBox5, false);
        zaskrtni(d->CheckBoxFirma, false);
        // This box asks for the level to be written into H023 and for a history line in H074; the
        // mail test leaves it off and finds no level stored.
        zaskrtni(d->CheckBox1, true);
    });
    EXPECT_EQ(testsupport::orezaneRadky(data(), "select FAKTURA, UPOMINKA from H023 where UPOMINKA > '' order by FAKTURA"),
              QStringList({"101|3", "102|3", "103|3", "201|3", "202|3"}));
    EXPECT_EQ(pocet(data(), "select count(*) from H074 where TEXT = 'Zaslána 3. upomínka'"), 5);
    // printed, not mailed: one print of every customer's letter, each on its
    // own page with its own total; the printed invoices unmarked
    ASSERT_EQ(nahledy.pdf.size(), 1) << zpravy().join('\n').toStdString();
    // A form feed separates the pages in the extracted text, which can leave a blank piece at the
    // end. Blank pieces are dropped so that the count is that of the letters.
    QStringList strany = testsupport::textPdf(nahledy.pdf[0]).split(QLatin1Char('\f'));
    strany.removeIf([](const QString& t) { return t.trimmed().isEmpty(); });
    ASSERT_EQ(strany.size(), 2) << strany.join(QStringLiteral("\n----\n")).toStdString();
    const QString alfa = strany[0];
    const QString beta = strany[1];
    EXPECT_TRUE(alfa.contains(QStringLiteral("Předžalobní upomínka"))) << alfa.toStdString();
    for (const char* c : {"101", "102", "103", "ALFA s.r.o.", "3 630,00"})
        EXPECT_TRUE(alfa.contains(QString::fromUtf8(c))) << c << "\n" << alfa.toStdString();
    // What the other customer's page must not hold matters as much as what it does: a total
    // carried over, or rows of both customers on one page, would show here and in the checks of
    // beta.
    EXPECT_FALSE(alfa.contains(QStringLiteral("201")));
    for (const char* c : {"201", "202", "BETA s.r.o.", "2 420,00", "Předžalobní upomínka"})
        EXPECT_TRUE(beta.contains(QString::fromUtf8(c))) << c << "\n" << beta.toStdString();
    EXPECT_FALSE(beta.contains(QStringLiteral("ALFA"))) << beta.toStdString();
    EXPECT_FALSE(beta.contains(QStringLiteral("3 630,00"))) << beta.toStdString();
    EXPECT_TRUE(oznacene().isEmpty());
}

// Letters written into the reminder book are printed as well (the book has
// no print of its own yet): they name the firm's account the invoices are
// paid to and its IBAN, offered by the dialog without a word, and carry the
// letter's text the program comes with while the firm has none of its own.
TEST_F(UzivatelUpominkyTest, LettersWrittenIntoTheBookPrintWithTheFirmsAccountAndText)
{
    // The code 2 links the account to the invoices, whose KU1 is set to 2 below. That has to
    // happen before the print, where the dialog takes the account from the invoices.
    testsupport::vloz(data(), "HC03", {{"KOD", 2}, {"NAZEVUCTU", "Firemní účet"}, {"CISLOUCTU", "2000145399"}, {"SMER", "0800"},
                                       {"MENA", "CZK"}, {"IBAN", "CZ7908000000002000145399"}, {"UCET", "221000"}});
    petFaktur();
    testsupport::proved(data(), "update H023 set KU1 = 2");
    ASSERT_TRUE(otevriKnihu());
    vyber([](TFormUD8*) {});
    fakturytest::NahledyPdf nahledy(false);
    tiskni(101, [](TFormUD8* d) {
        // The offered account shows as its code in EditSklad1 and its name in EditPopis; the test
        // types neither of them.
        EXPECT_EQ(d->EditSklad1->text().trimmed(), QStringLiteral("2"));
        EXPECT_EQ(d->EditPopis->text(), QStringLiteral("Firemní účet"));
        zaskrtni(d->CheckBoxFirma, false);
        zaskrtni(d->CheckBox5, true);
    });
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Upomínky (2) byly zapsány do knihy !"))) << zpravy().join('\n').toStdString();
    // The selection ran with CheckBox5 off, so both heads were written by the print.
    EXPECT_EQ(pocet(data(), "select count(*) from U131"), 2);
    ASSERT_EQ(nahledy.pdf.size(), 1) << zpravy().join('\n').toStdString();
    const QString t = testsupport::textPdf(nahledy.pdf[0]);
    for (const char* c : {"2000145399", "0800", "CZ7908000000002000145399", "Vážení obchodní přátelé,",
                          "dovolujeme si Vás upozornit", "101", "201"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c << "\n" << t.toStdString();
}

// A bulk run in which every marked invoice must get its level and its history line. It differs
// from the five-invoice print not only in size: there is one customer, and CheckBoxFirma stays as
// the dialog sets it. Here the marks are expected to survive the print, so the two tests cannot
// share that check.
TEST_F(UzivatelUpominkyTest, SixteenHundredMarkedInvoicesAreAllFlaggedAndKeepTheirMarks)
{
    odberatel("ALFA", "");
    {
        // One transaction and one query with new parameters for each row store all 1600 invoices,
        // numbered 500001 to 501600. The block ends both before the book is opened.
        db::Transaction t(data());
        db::Query q(t, QStringLiteral("insert into H023 (FAKTURA, KNIHA, NAZEV, NAZEV1, DATVYST, DATSPLAT, MENA, KURZ, FAKTCELK, KCCELC, KRCM, KCZAPL)"
                                      " values (:F, 1, 'ALFA', 'ALFA s.r.o.', :V, :S, 'CZK', 1, 100, 100, 0, 0)"));
        for (int i = 1; i <= 1600; ++i) {
            q.ParamByName(QStringLiteral("F")).setInteger(500000 + i);
            q.ParamByName(QStringLiteral("V")).setDate(dnes.addDays(-40));
            q.ParamByName(QStringLiteral("S")).setDate(dnes.addDays(-20));
            q.ExecQuery();
        }
        t.commit();
    }
    ASSERT_TRUE(otevriKnihu());
    vyber([](TFormUD8*) {});
    ASSERT_EQ(oznacene().size(), 1600);
    fakturytest::NahledyPdf nahledy(false);
    tiskni(500001, [](TFormUD8* d) {
        uroven(d, 3);
        zaskrtni(d->CheckBox5, false);
        zaskrtni(d->CheckBox1, true);
    });
    EXPECT_EQ(pocet(data(), "select count(*) from H023 where UPOMINKA = '3'"), 1600) << zpravy().join('\n').toStdString();
    EXPECT_EQ(pocet(data(), "select count(*) from H074 where TEXT = 'Zaslána 3. upomínka'"), 1600);
    // A print that flagged the invoices but dropped part of the selection would be caught here.
    EXPECT_EQ(oznacene().size(), 1600);
    // All the invoices belong to ALFA, so they make a single letter in a single preview.
    EXPECT_EQ(nahledy.pdf.size(), 1);
}

// Three invoices of two customers must give two mails, each with a PDF attached. The ampersand in
// the first customer's name checks how the name is put into the HTML text.
TEST_F(UzivatelUpominkyTest, MailedLettersGoOnePerCustomerWithThePdfAndAnEscapedName)
{
    odberatel("A & B", "ab@example.cz");
    odberatel("BETA", "beta@example.cz");
    faktura(101, "A & B", 20);
    faktura(102, "A & B", 25);
    faktura(201, "BETA", 20);
    // Runs for the rest of the test. Its port is known only once it exists, so the settings are
    // filled in after it.
    netservers::Server smtp(QStringLiteral("smtp"));
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_mail = QStringLiteral("fakturace@firma.cz");
    TH002.SMTP_user = QString();
    TH002.SMTP_pasw = QString();
    const QString texty = program->instalace().programDir() + QStringLiteral("texty");
    QDir().mkpath(texty);
    {
        // The text for level 1, the level the dialog is left at. The block closes the file, so its
        // content is on disk before the letters are made.
        QFile f(texty + QStringLiteral("/textemail_upom1.htm"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<HTML><BODY>Vážený odběrateli ##ODBERATEL##, posíláme upomínku.</BODY></HTML>");
    }
    TH002.SMTP_charset = QStringLiteral("UTF-8");
    ASSERT_TRUE(otevriKnihu());
    vyber([](TFormUD8*) {});
    ASSERT_EQ(oznacene().size(), 3);
    tiskni(101, [](TFormUD8* d) {
        zaskrtni(d->CheckBox5, false);
        // Mailing has to be on offer with the settings above; a click on a disabled box would
        // change nothing.
        ASSERT_TRUE(d->CheckBox4->isEnabled());
        zaskrtni(d->CheckBoxFirma, false);
        // Sending alone must not raise the level, so the option that writes it is switched off and
        // H023 is checked at the end.
        zaskrtni(d->CheckBox1, false);
        zaskrtni(d->CheckBox4, true);
    });
    ASSERT_EQ(smtp.mails().size(), 2) << zpravy().join('\n').toStdString();
    for (const QString& m : smtp.mails()) EXPECT_TRUE(netservers::Server::read(m).contains("JVBERi0"));
    // K031 keeps a record of each mail. Sorting by address puts ab@ before beta@, which fixes the
    // two indexes below.
    const QStringList log = testsupport::orezaneRadky(data(), "select ADRESAT, PREDMET, TEXT from K031 order by ADRESAT");
    ASSERT_EQ(log.size(), 2);
    // The placeholder gets the short name NAZEV, not "A & B s.r.o.", with the ampersand written as
    // &amp;amp;. The rest of the template is unchanged.
    EXPECT_EQ(log[0], QStringLiteral("ab@example.cz|Upomínka vámi neuhrazených faktur|"
                                     "<HTML><BODY>Vážený odběrateli A &amp; B, posíláme upomínku.</BODY></HTML>"));
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("beta@example.cz|Upomínka vámi neuhrazených faktur|"))) << log[1].toStdString();
    // the level is written only when asked; the letters' files are gone
    EXPECT_EQ(pocet(data(), "select count(*) from H023 where UPOMINKA > ''"), 0);
    EXPECT_TRUE(zpravy().join('\n').contains(QStringLiteral("Rozeslány upomínky mailem"))) << zpravy().join('\n').toStdString();
}

// The letter must show the state on 31 March, not the present one. The four invoices lie on both
// sides of that day by issue date and by payment date.
TEST_F(UzivatelUpominkyTest, TheInventoryLetterListsWhatWasOpenOnTheDate)
{
    const int rok = TH002.Rok.trimmed().toInt();
    // Built from the accounting year in TH002, like the other dates here, so the test does not
    // depend on the current day.
    const QDate den(rok, 3, 31);
    odberatel("ALFA", "alfa@example.cz");
    const auto fa = [&](qint64 cislo, QDate vyst) {
        vlozFakturu({cislo, {{"NAZEV", "ALFA"}, {"NAZEV1", "ALFA s.r.o."}, {"DATVYST", vyst}, {"DATSPLAT", vyst.addDays(14)},
                             {"FAKTCELK", 1210}, {"KCCELC", 1210}}});
    };
    // Records a full payment in both places: as a row in H073 and as the paid sum and date on the
    // invoice. The invoice must already exist, since the update would otherwise change nothing.
    // Afterwards 403 looks paid, and only the payment's date tells that it was open on the day of
    // the inventory.
    const auto platba = [&](qint64 cislo, QDate kdy) {
        testsupport::vloz(data(), "H073", {{"FAKTURA", cislo}, {"ZDROJ", "BV"}, {"DATUM", kdy}, {"KC", 1210}, {"CM", 1210}});
        testsupport::proved(data(), QStringLiteral("update H023 set KCZAPL = 1210, DATZAPL = :P1 where FAKTURA = :P2"), {kdy, cislo});
    };
    fa(401, QDate(rok, 4, 1));    // issued after the date
    fa(402, QDate(rok, 3, 1));    // paid before it
    platba(402, QDate(rok, 3, 20));
    fa(403, QDate(rok, 3, 1));    // paid after it: open on the date
    platba(403, QDate(rok, 4, 5));
    fa(404, QDate(rok, 3, 2));    // unpaid
    ASSERT_TRUE(otevriKnihu());
    fakturytest::NahledyPdf nahledy(false);
    ASSERT_TRUE(naFakturu(404));
    // Queued before F6, because the question comes up while the print is running.
    program->odpovedi().answer(ui::Yes);   // all open invoices of the customer
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d);
            const QList<QListWidgetItem*> p = d->ListBox1->findItems(QStringLiteral("Inventarizace pohledávek"), Qt::MatchExactly);
            ASSERT_EQ(p.size(), 1);
            d->ListBox1->setCurrentItem(p.first());
            d->btnPreview->click();
        });
        s.pak([&](QWidget* w) {
            // This form asks for a date in a plain input box and not in the reminder dialog, which
            // is why tiskni cannot be used here.
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Zadání datumu inventury"));
            d->setTextValue(den.toString(QStringLiteral("dd.MM.yyyy")));
            d->accept();
        });
        kniha()->window()->activateWindow();
        zpracuj();
        kniha()->DBGrid1->setFocus();
        klavesa(Qt::Key_F6);
        zpracuj();
    }
    ASSERT_EQ(nahledy.pdf.size(), 1) << zpravy().join('\n').toStdString();
    const QString t = testsupport::textPdf(nahledy.pdf[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("Inventarizace pohledávek"))) << t.toStdString();
    EXPECT_TRUE(t.contains(den.toString(QStringLiteral("dd.MM.yyyy")))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("403")) && t.contains(QStringLiteral("404"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("401")) || t.contains(QStringLiteral("402"))) << t.toStdString();
    // 403 as it stood: nothing paid, the whole amount open
    EXPECT_TRUE(t.contains(QStringLiteral("2 420,00"))) << t.toStdString();
}

} // namespace uzivatelupominky
