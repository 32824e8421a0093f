// Opening an issued invoice for correction with F9: each risk is asked in its
// order, any "No" leaves the book browsing with nothing changed, a stock
// invoice of a closed stock period is refused.
#include "support/modalni.h"
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "support/fakturytest.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace {

// The message goes on with a year, so this is only its beginning; opravit() cuts a message that
// starts with it back to this text, and the expected lists hold for whatever year the firm is in.
const QString kRok = QStringLiteral(" Faktura nebyla vystavena v roce ");
const QString kUhrazena = QStringLiteral("Faktura je již uhrazena !\rOpravdu chcete fakturu opravit ?");
const QString kZauctovana = QStringLiteral("Faktura je již zaúčtována !\rOpravdu chcete fakturu opravit ?");
const QString kSklad = QStringLiteral("Faktura byla vytvořena v pohybu zásob !\rBude opravena pouze faktura, stav skladu se nezmění !\r"
                                      "Opravdu chcete fakturu opravit ?");
const QString kUzavreno = QStringLiteral("Období ve kterém byla faktura vystavena je již uzavřeno !\rFakturu nelze opravit !");
const QString kPonechat = QStringLiteral("Ponechat tisk faktury podle skladu ?");

// The cases share one pattern: an invoice is inserted straight into H023, opravit() presses F9 on
// it with prepared answers, and zrus() leaves the entry so that the stored row can be compared.
class OpravaFakturyTest : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        // The posting question is expected while this is false and not when it is true, so cases
        // that count on that question need this setting.
        TH002.JU = false;
    }
    // F9 on invoice `cislo` with these answers; the questions and messages in the order they came.
    QStringList opravit(qint64 cislo, std::initializer_list<ui::Answer> odpovedi)
    {
        // A book that cannot be opened gives an empty list, the same as a correction that asked
        // nothing; cases expecting no question therefore check bF9 too.
        TFormU13* k = kniha() ? kniha() : otevriKnihu();
        if (!k) return {};
        EXPECT_TRUE(naFakturu(cislo));
        k->DBGrid1->setFocus();
        // Messages and unused answers of an earlier run must go first, and the new answers must be
        // queued before the key, because the questions are answered while F9 is still being
        // handled.
        program->odpovedi().clear();
        for (ui::Answer a : odpovedi) program->odpovedi().answer(a);
        klavesa(Qt::Key_F9);
        QStringList t;
        for (const QString& s : zpravy())
            t << (s.startsWith(kRok) ? kRok : s);
        return t;
    }
    QString radekFaktury(qint64 cislo)
    {
        // The whole row is joined into one text, so a change in any column shows when it is
        // compared with the text taken earlier.
        return testsupport::radky(data(), QStringLiteral("select * from H023 where FAKTURA = :P1"), {cislo}).join(u'|');
    }
    // Does nothing when no correction is open, so it can follow a refused one as well.
    void zrus()
    {
        if (kniha() && kniha()->bF9) klikni(kniha()->btnZrusit);
        EXPECT_FALSE(kniha() && kniha()->bF9);
    }
    int rok() const { return TU001.Rok; }
};

TEST_F(OpravaFakturyTest, APreviousYearsPaidPostedInvoiceAsksYearPaidPostedInOrder)
{
    // The date raises the year question, KCZAPL the paid one and ZAUCT the posted one. A part
    // payment is enough: 100 of 1210 already counts as paid.
    vlozFakturu({91, {{"DATVYST", QDate(rok() - 1, 6, 15)}, {"DATDPH", QDate(rok() - 1, 6, 15)}, {"FAKTCELK", 1210},
                      {"KCCELC", 1210}, {"KCZAPL", 100}, {"ZAUCT", "A"}}},
                {{{"POPIS", "Práce"}, {"MNOZ", 1}, {"KCBD", 1000}}});
    const QString predtim = radekFaktury(91);
    // Each case says Yes once more than the one before and then No, so its list must end with the
    // question refused. The answer lists live as long as the array because Pripad is an aggregate;
    // with a constructor they would dangle.
    struct Pripad {
        std::initializer_list<ui::Answer> odpovedi;
        QStringList otazky;
    } const pripady[] = {
        {{ui::No}, {kRok}},
        {{ui::Yes, ui::No}, {kRok, kUhrazena}},
        {{ui::Yes, ui::Yes, ui::No}, {kRok, kUhrazena, kZauctovana}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.otazky.size());
        EXPECT_EQ(opravit(91, p.odpovedi), p.otazky);
        EXPECT_FALSE(kniha()->bF9);
        EXPECT_TRUE(kniha()->btnNova->isEnabled());
        EXPECT_FALSE(kniha()->btnZapsat->isEnabled());
        EXPECT_EQ(radekFaktury(91), predtim);
    }
    // Yes to all three opens the correction, the book field closed.
    EXPECT_EQ(opravit(91, {ui::Yes, ui::Yes, ui::Yes}), (QStringList{kRok, kUhrazena, kZauctovana}));
    TFormU13* k = kniha();
    ASSERT_TRUE(k->bF9);
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("FAKTURA")).AsInt64(), 91);
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("KCZAPL")).AsCurrency(), Currency::fromInt(100));
    EXPECT_TRUE(ramec()->DBEditA01->isReadOnly());
    EXPECT_EQ(k->PageControl1->tabText(1), QStringLiteral("Oprava"));
    EXPECT_EQ(ramec()->EditPole(QStringLiteral("NAZEV"))->text().trimmed(), QStringLiteral("ALFA"));
    EXPECT_EQ(ramec()->DBGridA2->model()->rowCount(), 1);
    zrus();
    EXPECT_EQ(radekFaktury(91), predtim);
}

TEST_F(OpravaFakturyTest, AStockInvoiceOfAClosedStockPeriodIsRefused)
{
    // For the year 2024 this gives 202406. The invoice of 10 February lies before that period but
    // not before 1 January, which is the range that is refused.
    TS001.Obdobi = rok() * 100 + 6;
    TS001.Datum0101 = QDate(rok(), 1, 1);
    vlozFakturu({92, {{"PUVOD", "S"}, {"DATVYST", QDate(rok(), 2, 10)}, {"FAKTCELK", 100}, {"KCCELC", 100}}});
    const QString predtim = radekFaktury(92);
    EXPECT_EQ(opravit(92, {}), QStringList{kUzavreno});
    EXPECT_FALSE(kniha()->bF9);
    EXPECT_EQ(radekFaktury(92), predtim);
    // Issued before the stock year's first day it is only asked about; kept
    // or no longer printed from the stock document.
    testsupport::proved(data(), QStringLiteral("update H023 set DATVYST = :P1 where FAKTURA = 92"), {QDate(rok() - 1, 12, 20)});
    // The date was changed by SQL behind the open book, so the book has to reload before F9 sees
    // it.
    kniha()->btnObnovitClick(nullptr);
    zpracuj();
    // The last No gives up printing from the stock document, which turns PUVOD from S to F in the
    // entry only; after the cancel the table still holds S.
    EXPECT_EQ(opravit(92, {ui::Yes, ui::Yes, ui::No}), (QStringList{kRok, kSklad, kPonechat}));
    ASSERT_TRUE(kniha()->bF9);
    EXPECT_EQ(kniha()->U223.FieldByName(QStringLiteral("PUVOD")).AsString().trimmed(), QStringLiteral("F"));
    zrus();
    EXPECT_EQ(testsupport::hodnota(data(), QStringLiteral("select PUVOD from H023 where FAKTURA = 92")), QStringLiteral("S"));
}

TEST_F(OpravaFakturyTest, OnlyADoubleEntryFirmIsAskedAboutPosting)
{
    const QDate dnes = programtime::today();
    vlozFakturu({93, {{"ZAUCT", "A"}, {"FAKTCELK", 100}, {"KCCELC", 100}, {"DATVYST", dnes}}});
    struct Pripad {
        bool ju;
        QStringList otazky;
    } const pripady[] = {{true, {}}, {false, {kZauctovana}}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.ju);
        TH002.JU = p.ju;
        // In another year the year question would come first and take the single Yes.
        if (dnes.year() != rok()) GTEST_SKIP() << "the firm's year is not this year";
        EXPECT_EQ(opravit(93, {ui::Yes}), p.otazky);
        EXPECT_TRUE(kniha()->bF9);
        zrus();
    }
}

TEST_F(OpravaFakturyTest, TheJournalTellsWhetherTheCorrectedInvoiceIsPosted)
{
    const QDate dnes = programtime::today();
    if (dnes.year() != rok()) GTEST_SKIP() << "the firm's year is not this year";
    TS001.Datum0101 = QDate(rok(), 1, 1);
    vlozFakturu({94, {{"ZAUCT", "N"}, {"FAKTCELK", 100}, {"KCCELC", 100}, {"DATVYST", dnes}, {"DATDPH", dnes}}});
    // The invoice itself says N, but this journal row carries its number. No posting question
    // comes, yet the opened entry shows A.
    testsupport::proved(data(), QStringLiteral("insert into H052 (ID, ZDROJ, DOKLAD, RADEK) values (1, 'FV', 94, 1)"));
    EXPECT_EQ(opravit(94, {}), QStringList{});
    ASSERT_TRUE(kniha()->bF9);
    EXPECT_EQ(kniha()->U223.FieldByName(QStringLiteral("ZAUCT")).AsString().trimmed(), QStringLiteral("A"));
    zrus();
}

TEST_F(OpravaFakturyTest, OnThePaymentsViewTheAdministratorIsOfferedThePaymentsCorrection)
{
    TH002.Kod = 0;
    vlozFakturu({95, {{"FAKTCELK", 100}, {"KCCELC", 100}}});
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->TabControlH1);
    // Stays -1 when no tab has the caption, and the check below then stops the test before a wrong
    // view is used.
    int uhrady = -1;
    for (int i = 0; i < k->TabControlH1->count(); ++i)
        if (k->TabControlH1->tabText(i).toUpper() == QStringLiteral("ÚHRADY")) uhrady = i;
    ASSERT_GT(uhrady, 0);
    k->TabControlH1->setCurrentIndex(uhrady);
    zpracuj();
    // "Yes" opens the correction of the invoice's payments; closed unchanged here.
    bool oprava = false;
    {
        // The script has to be in place before F9, since opravit() returns only after the dialog
        // is closed; the block ends it before the second run.
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            oprava = w->objectName() == QStringLiteral("FormUD3") && w->windowTitle() == QStringLiteral("Oprava úhrad faktury");
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        EXPECT_EQ(opravit(95, {ui::Yes}), QStringList{QStringLiteral("Opravit úhrady faktury ?")});
    }
    EXPECT_TRUE(oprava);
    EXPECT_FALSE(k->bF9);
    // "No" corrects the invoice itself.
    EXPECT_EQ(opravit(95, {ui::No}), QStringList{QStringLiteral("Opravit úhrady faktury ?")});
    EXPECT_TRUE(k->bF9);
    zrus();
}

} // namespace
