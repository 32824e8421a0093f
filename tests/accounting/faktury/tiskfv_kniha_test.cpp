// The issued-invoice book's print (F6) as a user starts it: the template
// picked in the print dialog chooses the job (the invoice, the receivables
// prints, the book's own list), the marked invoices print when the user says
// so, and a foreign customer's invoice prints in the language picked in the
// variant chooser.
#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/formud4.h"
#include "accounting/faktury/tiskfv.h"
#include "accounting/formu01.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "shared/records/tu001.h"
#include "reports/nahledpdf.h"
#include "reports/spoustectisku.h"
#include "reports/tsestava.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "shared/records/ts001.h"
#include "stock/sluzby/radycisel.h"
#include "platform/programtime.h"

namespace tiskfvkniha {

class TiskFVKnihaTest : public fakturytest::FakturyTest {
protected:
    std::unique_ptr<fakturytest::NahledyPdf> tisk;   // the template and the PDF of each run
    TFormU13* k = nullptr;

    void SetUp() override
    {
        FakturyTest::SetUp();
        // A template of this test: the number and the customer of each row.
        tisk = std::make_unique<fakturytest::NahledyPdf>(true);
        testsupport::proved(data(), "insert into H031 (CISLO, NAZEV, JAZYKDOK) values (901, 'ALFA', null)");
        testsupport::proved(data(), "insert into H031 (CISLO, NAZEV, JAZYKDOK) values (902, 'BRITA', 'EN')");
        vlozFakturu({21, {{"FAKTCELK", 100}, {"KCCELC", 100}}});
        vlozFakturu({22, {{"FAKTCELK", 200}, {"KCCELC", 200}, {"KODZEME", "SK"}}});
        vlozFakturu({23, {{"FAKTCELK", 300}, {"KCCELC", 300}, {"NAZEV", "BRITA"}, {"KODZEME", "GB"}}});
        k = otevriKnihu();
        ASSERT_TRUE(k);
    }
    void TearDown() override
    {
        tisk.reset();
        FakturyTest::TearDown();
    }
    // F6 on the list's invoice `cislo`, the report of caption `popis` picked and
    // shown in the preview; `dalsi` answers the dialogs that follow.
    void tiskni(qint64 cislo, const QString& popis, std::vector<testsupport::ModalniSkript::Krok> dalsi = {})
    {
        ASSERT_TRUE(naFakturu(cislo));
        testsupport::ModalniSkript skript;
        skript.pak([popis](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d);
            const QList<QListWidgetItem*> polozky = d->ListBox1->findItems(popis, Qt::MatchExactly);
            ASSERT_EQ(polozky.size(), 1) << popis.toStdString();
            d->ListBox1->setCurrentItem(polozky.first());
            d->btnPreview->click();
        });
        for (auto& krok : dalsi) skript.pak(std::move(krok));
        // the main window active again after the dialogs of the print before
        k->window()->activateWindow();
        zpracuj();
        k->DBGrid1->setFocus();
        klavesa(Qt::Key_F6);
        zpracuj();
    }
    QString text(int i) const { return testsupport::textPdf(tisk->pdf.value(i), false, QString()); }
    // The variant chooser: its offer and current item seen, then `volba` picked (empty: cancelled).
    static testsupport::ModalniSkript::Krok vyber(QStringList* nabidka, QString* predvybrany, const QString& volba)
    {
        return [=](QWidget* w) {
            auto* d = qobject_cast<TFormTD3*>(w);
            ASSERT_TRUE(d);
            for (int i = 0; i < d->ListBox1->count(); ++i) *nabidka << d->ListBox1->item(i)->text();
            *predvybrany = d->ListBox1->currentItem() ? d->ListBox1->currentItem()->text() : QString();
            if (volba.isEmpty()) {
                d->BitBtn1->click();
                return;
            }
            d->ListBox1->setCurrentItem(d->ListBox1->findItems(volba, Qt::MatchExactly).value(0));
            d->btnTisk->click();
        };
    }
};

TEST_F(TiskFVKnihaTest, TheTemplateChoosesTheJob)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // "Faktura": the current invoice alone, in the default template (a Czech customer: nothing asked)
    tiskni(21, QStringLiteral("Faktura"));
    EXPECT_EQ(k->variantaTisku, int(fv::TiskKnihyFV::Faktura));
    ASSERT_EQ(tisk->predlohy, QStringList{QStringLiteral("TKNPOH01")}) << zpravy().join('\n').toStdString();
    ASSERT_EQ(tisk->pdf.size(), 1);
    EXPECT_TRUE(text(0).contains(QLatin1String("21"))) << text(0).toStdString();
    EXPECT_FALSE(text(0).contains(QLatin1String("22"))) << text(0).toStdString();
    EXPECT_TRUE(program->odpovedi().texts().filter(QStringLiteral("zatím není k dispozici")).isEmpty())
        << zpravy().join('\n').toStdString();

    // the receivables prints ("TKNPOH1…") go to their own job
    for (const char* popis : {"Kniha pohledávek", "Kniha pohledávek v měně faktur"}) {
        SCOPED_TRACE(popis);
        tisk->predlohy.clear();
        k->variantaTisku = -1;
        // their range dialog comes up and prints its list on "Tisk"
        tiskni(21, QString::fromUtf8(popis), {[](QWidget* w) {
                   auto* d = qobject_cast<TFormUD4*>(w);
                   ASSERT_TRUE(d);
                   d->btnTisk->click();
               }});
        EXPECT_EQ(k->variantaTisku, int(fv::TiskKnihyFV::Pohledavky));
        EXPECT_TRUE(tisk->predlohy.value(0).startsWith(QLatin1String("TKNPOH1"))) << tisk->predlohy.join(',').toStdString();
    }

    // a template of no job of its own prints the book's list, prepared by nothing
    tisk->predlohy.clear();
    const int nahledu = tisk->pdf.size();
    bool konec = true;
    k->PripravDataTisk(21, QStringLiteral("TKNXYZ"), konec);
    EXPECT_FALSE(konec);
    EXPECT_EQ(k->variantaTisku, int(fv::TiskKnihyFV::Kniha));
    EXPECT_TRUE(tisk->predlohy.isEmpty());
    EXPECT_EQ(tisk->pdf.size(), nahledu);
}

// "Kontrola číselné řady": the unbroken runs of the year's invoice numbers,
// each from its first to its last number, printed by its own template.
TEST_F(TiskFVKnihaTest, TheNumberSeriesCheckPrintsTheRunsOfTheYearsInvoices)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    vlozFakturu({25, {{"FAKTCELK", 100}, {"KCCELC", 100}}});
    vlozFakturu({26, {{"FAKTCELK", 100}, {"KCCELC", 100}}});
    // an invoice of another year is no part of the series
    vlozFakturu({40, {{"FAKTCELK", 100}, {"KCCELC", 100}, {"DATVYST", TS001.Datum0101.addYears(-1)},
                      {"DATDPH", TS001.Datum0101.addYears(-1)}}});
    const QDate od = TS001.Datum0101, doo = TS001.Datum3112;
    TS001.Datum0101 = QDate(programtime::today().year(), 1, 1);
    TS001.Datum3112 = QDate(programtime::today().year(), 12, 31);
    tisk.reset();
    tisk = std::make_unique<fakturytest::NahledyPdf>(false);
    tiskni(21, QStringLiteral("Kontrola číselné řady"));
    ASSERT_EQ(tisk->pdf.size(), 1) << zpravy().join('\n').toStdString();
    const QString t = text(0);
    TS001.Datum0101 = od;
    TS001.Datum3112 = doo;
    for (const char* co : {"Kontrola číselné řady", "Vystavené faktury", "21", "23", "25", "26"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(co))) << co << " in\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QLatin1String("40"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QLatin1String("22"))) << t.toStdString();
}

TEST(RadyCisel, TheRunsOfTheNumbers)
{
    using R = std::vector<std::pair<int64_t, int64_t>>;
    EXPECT_EQ(stock::UsekyCisel({1, 2, 3, 5, 6}), (R{{1, 3}, {5, 6}}));
    EXPECT_EQ(stock::UsekyCisel({5, 6, 6, 7}), (R{{5, 6}, {6, 7}}));
    EXPECT_EQ(stock::UsekyCisel({}), (R{{0, 0}}));
    EXPECT_EQ(stock::UsekyCisel({9}), (R{{9, 9}}));
}

TEST_F(TiskFVKnihaTest, MarkedInvoicesPrintOnlyWhenTheUserSaysSo)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    for (qint64 c : {21, 22, 23}) {
        ASSERT_TRUE(naFakturu(c));
        k->DBGrid1->setFocus();
        klavesa(Qt::Key_Space);
    }
    ASSERT_EQ(k->f5key.size(), 3);
    // No: the current invoice alone, with its language chosen (CZ: the default template)
    program->odpovedi().clear();
    program->odpovedi().answer(ui::No);
    QStringList nabidka;
    QString predvybrany;
    tiskni(22, QStringLiteral("Faktura"), {vyber(&nabidka, &predvybrany, QStringLiteral("CZ"))});
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Vytisknout označené (3) faktury ?")))
        << zpravy().join('\n').toStdString();
    EXPECT_EQ(nabidka, (QStringList{"CZ", "EN", "SK"}));
    EXPECT_EQ(predvybrany, QStringLiteral("SK"));
    ASSERT_EQ(tisk->predlohy, QStringList{QStringLiteral("TKNPOH01")});
    ASSERT_EQ(tisk->pdf.size(), 1);
    EXPECT_TRUE(text(0).contains(QLatin1String("22")));
    EXPECT_FALSE(text(0).contains(QLatin1String("21")) || text(0).contains(QLatin1String("23"))) << text(0).toStdString();

    // Yes: the three marked invoices in one run, nothing asked about the language
    program->odpovedi().answer(ui::Yes);
    tiskni(22, QStringLiteral("Faktura"));
    ASSERT_EQ(tisk->pdf.size(), 2);
    EXPECT_EQ(tisk->predlohy.value(1), QStringLiteral("TKNPOH01"));
    for (const char* c : {"21", "22", "23"}) EXPECT_TRUE(text(1).contains(QLatin1String(c))) << c << text(1).toStdString();
}

TEST_F(TiskFVKnihaTest, TheCustomersLanguageIsOfferedAndTheChoiceNamesTheTemplate)
{
    const struct {
        qint64 faktura;
        const char* volba;   // empty: the chooser cancelled
        QStringList nabidka;
        const char* predvybrany;
        const char* predloha;
    } pripady[] = {
        {22, "CZ", {"CZ", "EN", "SK"}, "SK", "TKNPOH01"},   // Slovak invoice, customer without a language
        {22, "SK", {"CZ", "EN", "SK"}, "SK", "TKNPOH01#SK"},
        {23, "", {"CZ", "EN"}, "EN", "TKNPOH01"},            // an English customer, the chooser cancelled
        {23, "EN", {"CZ", "EN"}, "EN", "TKNPOH01#EN"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::to_string(p.faktura) + " " + p.volba);
        tisk->predlohy.clear();
        QStringList nabidka;
        QString predvybrany;
        tiskni(p.faktura, QStringLiteral("Faktura"), {vyber(&nabidka, &predvybrany, QString::fromUtf8(p.volba))});
        EXPECT_EQ(nabidka, p.nabidka);
        EXPECT_EQ(predvybrany, QString::fromUtf8(p.predvybrany));
        EXPECT_EQ(tisk->predlohy, QStringList{QString::fromUtf8(p.predloha)});
    }
    // the installation that keeps invoices in the default language asks nothing
    Volby.FakturyVychoziJazyk = true;
    tisk->predlohy.clear();
    tiskni(22, QStringLiteral("Faktura"));
    Volby.FakturyVychoziJazyk = false;
    EXPECT_EQ(tisk->predlohy, QStringList{QStringLiteral("TKNPOH01")});
}

TEST_F(TiskFVKnihaTest, TheDispatchListWantsMarkedInvoices)
{
    program->odpovedi().clear();
    bool konec = false;
    k->PripravDataTisk(21, QStringLiteral("TSKPPL11"), konec);
    EXPECT_TRUE(konec);
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Pro tisk průvodního seznamu není označena žádná faktura !")));
    EXPECT_TRUE(tisk->predlohy.isEmpty());
    // marked: the list of the marked invoices
    ASSERT_TRUE(naFakturu(23));
    k->DBGrid1->setFocus();
    klavesa(Qt::Key_Space);
    k->PripravDataTisk(21, QStringLiteral("TSKPPL11"), konec);
    EXPECT_EQ(tisk->predlohy, QStringList{QStringLiteral("TSKPPL11")});
}

} // namespace tiskfvkniha

namespace tiskfvkniha {

TEST_F(TiskFVKnihaTest, TheRevaluationListPrintsTheYearsRowsWithTheirInvoices)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // the revaluations of the year as the year-end revaluation writes them
    testsupport::proved(data(), QStringLiteral("insert into H078 (ROK, FAKTURA, MENA, KCROZDIL) values (%1, 23, 'EUR', -12.5)").arg(TU001.Rok));
    testsupport::proved(data(), QStringLiteral("insert into H078 (ROK, FAKTURA, MENA, KCROZDIL) values (%1, 21, 'EUR', 40)").arg(TU001.Rok));
    testsupport::proved(data(), QStringLiteral("insert into H078 (ROK, FAKTURA, MENA, KCROZDIL) values (%1, 22, 'EUR', 99)").arg(TU001.Rok - 1));
    tiskni(22, QStringLiteral("Přecenění pohledávek kurzem"));
    EXPECT_EQ(k->variantaTisku, int(fv::TiskKnihyFV::Preceneni));
    ASSERT_EQ(tisk->predlohy, QStringList{QStringLiteral("TKNPOH41")}) << zpravy().join('\n').toStdString();
    ASSERT_EQ(tisk->pdf.size(), 1);
    // by invoice, with the invoice's customer; last year's row left out
    const QString t = text(0);
    EXPECT_TRUE(t.contains(QLatin1String("ALFA")) && t.contains(QLatin1String("BRITA"))) << t.toStdString();
    EXPECT_LT(t.indexOf(QLatin1String("21")), t.indexOf(QLatin1String("23"))) << t.toStdString();
    EXPECT_GE(t.indexOf(QLatin1String("21")), 0);
    EXPECT_FALSE(t.contains(QLatin1String("22"))) << t.toStdString();
}

TEST_F(TiskFVKnihaTest, LetterEventsCountPagesAndHideTheFirstContinuationHead)
{
    // a letter of three pages, then the next letter
    QStringList parametry{QStringLiteral("TUPOMIN1"), TH002.Nazev.str()};
    const struct {
        const char* udalost;   // "AAA" element, or section number
        bool tisk;             // the section prints
        const char* strana;    // parameter 22 afterwards
    } kroky[] = {
        {"AAA", true, ""}, {"1", false, ""}, {"4", true, "1"}, {"1", true, "1"}, {"4", true, "2"},
        {"1", true, "2"},  {"4", true, "3"}, {"5", true, "3"}, {"AAA", true, "3"}, {"1", false, "3"}, {"4", true, "1"},
    };
    QFont pismo;
    for (const auto& s : kroky) {
        SCOPED_TRACE(s.udalost);
        bool tisk = true;
        if (QLatin1String(s.udalost) == QLatin1String("AAA")) k->SestavaPrintElement(nullptr, pismo, QStringLiteral("AAA"));
        else k->SestavaTiskOddilu(parametry, QString::fromLatin1(s.udalost).toInt(), tisk);
        EXPECT_EQ(tisk, s.tisk);
        EXPECT_EQ(parametry.value(22), QString::fromLatin1(s.strana));
    }
    // other templates and an empty list are left as they are
    for (QStringList p : {QStringList{QStringLiteral("TKNPOH01")}, QStringList{}}) {
        bool tisk = true;
        k->tiskHlavaStrUpom = false;
        k->SestavaTiskOddilu(p, 1, tisk);
        EXPECT_TRUE(tisk);
        EXPECT_LE(p.size(), 1);
    }
}

TEST_F(TiskFVKnihaTest, AnOverdueDateIsBold)
{
    MemTable t(QStringLiteral("T"));
    t.addField(QStringLiteral("DATSPLAT"), MemFieldType::Date);
    t.Open();
    const QDate dnes = programtime::today();
    for (const auto& [splatnost, tucne] : {std::pair{dnes.addDays(-1), true}, {dnes, false}, {dnes.addDays(3), false}}) {
        t.Append();
        t.FieldByName(QStringLiteral("DATSPLAT")).setAsDate(splatnost);
        t.Post();
        QFont pismo;
        pismo.setBold(!tucne);
        k->SestavaPrintElement(&t, pismo, QStringLiteral("POSPLATNOSTI"));
        EXPECT_EQ(pismo.bold(), tucne) << splatnost.toString().toStdString();
        // another element keeps its font
        QFont jine;
        k->SestavaPrintElement(&t, jine, QStringLiteral("DATSPLAT"));
        EXPECT_FALSE(jine.bold());
    }
}

} // namespace tiskfvkniha

namespace tiskfvkniha {

TEST_F(TiskFVKnihaTest, TheCashReceiptGoesToTheStockPrintOfTheInvoicesPayment)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // the receipt of the payment of the list's invoice, by the stock cash desk's print
    ASSERT_TRUE(naFakturu(23));
    program->odpovedi().clear();
    bool konec = false;
    k->PripravDataTisk(21, QStringLiteral("TSKPOKD2"), konec);
    EXPECT_TRUE(konec);
    EXPECT_EQ(k->variantaTisku, int(fv::TiskKnihyFV::PokladniDoklad));
    ASSERT_EQ(tisk->predlohy, QStringList{QStringLiteral("TSKPOKD2")}) << zpravy().join('\n').toStdString();
    ASSERT_EQ(tisk->pdf.size(), 1);
    EXPECT_TRUE(text(0).contains(QLatin1String("23"))) << text(0).toStdString();
    EXPECT_FALSE(text(0).contains(QLatin1String("21"))) << text(0).toStdString();
}

} // namespace tiskfvkniha
