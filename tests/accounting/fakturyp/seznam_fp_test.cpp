// The received-invoice list as its user filters and reads it: the side
// panel's filters by payment, currency and approval, and the colours of the
// payment state.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include "accounting/faktury/kreslenifaktur.h"
#include "accounting/fakturyp/sluzbafp.h"
#include "books/seznamknihy.h"
#include "fakturyptest.h"
#include "platform/ui.h"
#include "support/prostredi.h"

namespace seznamfp {

using namespace fakturyptest;

// Invoices are written through the book, payments and approval steps are added to the database by
// SQL, and the radio buttons of the side panel are then clicked and the names left in the list
// compared. The colour check asks the grid's delegate for the style of a cell without painting it.
// The last test calls the function that builds the filter's condition directly and needs no
// program running.
class SeznamFPTest : public FakturyPTest {
protected:
    void SetUp() override
    {
        FakturyPTest::SetUp();
        TU001.FPUctPoZap = 0;
        // Questions without a queued answer get Yes, so faktura() can write without preparing
        // answers.
        program->odpovedi().fallback = ui::Yes;
    }
    QString faktura(const char* nazev, const char* mena = nullptr)
    {
        EXPECT_TRUE(zacni()) << vse();
        napis("NAZEV", u(nazev));
        napis("VARSYM", u("8008"));
        // Without a currency the invoice stays in crowns; a foreign one also needs its rate and,
        // after the line is typed, its total.
        if (mena) {
            napis("MENA", u(mena));
            napis("KURZ", u("25"));
        }
        radek(u("009"), u("1000"), u("Služby"));
        if (mena) napis("FAKTCELK", u("1000"));
        zapsat();
        return hodnota(u("select max(FAKTURA) from H021"));
    }
    QStringList seznam()
    {
        QStringList v;
        // Every row is fetched first, because a data set read in parts may count only the rows it
        // has so far.
        kniha->pFIBDataSet1->FetchAll();
        for (int i = 0; i < kniha->pFIBDataSet1->RecordCount(); ++i) {
            // This moves the book's cursor, so whoever needs a certain row afterwards has to
            // locate it again.
            kniha->pFIBDataSet1->setCurrent(i);
            v << kniha->pFIBDataSet1->FieldText(u("NAZEV")).trimmed();
        }
        // Sorted, so the comparisons do not depend on the order of the list.
        v.sort();
        return v;
    }
    void zvol(QButtonGroup* g, int id)
    {
        UzivatelskyProgram::klikni(g->button(id));
        zpracuj();
    }
};

TEST_F(SeznamFPTest, ThePaymentAndCurrencyFiltersNarrowTheListAndAnOverpaidInvoiceIsRedOnItsPaidSum)
{
    const QString a = faktura("Alfa zaplaceno");
    const QString b = faktura("Beta preplaceno");
    faktura("Gama v eurech", "EUR");
    // The invoices are of 1000 each, so the first is paid exactly and the second overpaid by 200;
    // the euro invoice gets no payment.
    for (const auto& [f, kc] : {std::pair{a, 1000}, {b, 1200}})
        testsupport::proved(data(), u("insert into H071 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC) values (:P1, 'BV', 10001, 1, current_date, :P2)"),
                            {f, kc});
    kniha->OpenDS1();
    zpracuj();
    EXPECT_EQ(seznam(), (QStringList{u("Alfa zaplaceno"), u("Beta preplaceno"), u("Gama v eurech")}));
    // The filter keeps invoices whose paid sum differs from the total, so the overpaid one stays
    // with the unpaid one.
    zvol(kniha->RadioGroup2, 1);
    EXPECT_EQ(seznam(), (QStringList{u("Beta preplaceno"), u("Gama v eurech")}));
    // The currency filter adds to the payment filter: 2 leaves the foreign invoices and 1 those in
    // crowns.
    zvol(kniha->RadioGroup3, 2);
    EXPECT_EQ(seznam(), QStringList{u("Gama v eurech")});
    zvol(kniha->RadioGroup3, 1);
    EXPECT_EQ(seznam(), QStringList{u("Beta preplaceno")});
    zvol(kniha->RadioGroup2, 0);
    zvol(kniha->RadioGroup3, 0);
    // With both groups back at 0 no condition may remain.
    EXPECT_TRUE(kniha->f5editW3.isEmpty());
    EXPECT_EQ(seznam().size(), 3);
    EXPECT_FALSE(kniha->RadioGroup4Box->isVisible());

    // The paid sum of the overpaid invoice white on red, of the paid one plain.
    auto* kresleni = dynamic_cast<TKresleniFaktur*>(kniha->DBGrid1->itemDelegate());
    ASSERT_TRUE(kresleni);
    // The column is looked up by the field the delegate reports, not by a fixed position.
    int sloupec = -1;
    for (int c = 0; c < kniha->DBGrid1->model()->columnCount(); ++c)
        if (kresleni->pole(kniha->DBGrid1->model()->index(0, c)) == u("KCZAPL")) sloupec = c;
    ASSERT_GE(sloupec, 0);
    auto pozadi = [&](const QString& f) {
        EXPECT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {f}));
        QStyleOptionViewItem o;
        kresleni->initStyleOption(&o, kniha->DBGrid1->model()->index(kniha->pFIBDataSet1->current(), sloupec));
        return o.backgroundBrush.color();
    };
    EXPECT_EQ(pozadi(b), QColor(Qt::red));
    EXPECT_NE(pozadi(a), QColor(Qt::red));
}

// A controller filtering "Čekající" sees the invoices with a waiting step of
// his own; in approval mode 1 an approver sees every waiting one.
TEST_F(SeznamFPTest, AControllersWaitingFilterShowsHisOwnWaitingStepsOnly)
{
    TU001.FPSchvalZp = 1;
    const QString a = faktura("Alfa moje");
    const QString b = faktura("Beta cizi");
    // The current user's number; one more stands for somebody else's step.
    const int ja = TH002.CU;
    for (const auto& [f, cus] : {std::pair{a, ja}, {b, ja + 1}})
        testsupport::proved(data(), u("insert into H046 (FAKTURA, POR, TYP, CUS, STAV) values (:P1, 1, 1, :P2, 0)"), {f, cus});
    TH002.Stupen = "1";
    ASSERT_TRUE(kniha->RadioGroup4Box->isVisible());
    zvol(kniha->RadioGroup4, 1);
    EXPECT_EQ(seznam(), QStringList{u("Alfa moje")});
    TH002.Stupen = "2";
    // Going through 0 makes the waiting filter be chosen anew under the changed Stupen.
    zvol(kniha->RadioGroup4, 0);
    zvol(kniha->RadioGroup4, 1);
    EXPECT_EQ(seznam(), (QStringList{u("Alfa moje"), u("Beta cizi")}));
}

TEST(PodminkaSeznamuFP, EachFilterAddsItsPartAndTheUserCountsWhereHeControlsOrApproves)
{
    EXPECT_EQ(fp::PodminkaSeznamuFP(0, 0, 0, "1", 7, 1), QString());
    // `uzivatel` tells whether the condition must name user 7. Under the waiting filter, Stupen
    // "1" names him in mode 1, while Stupen "2" does so in mode 2 but not in mode 1.
    const struct {
        int uhrada, mena, schvaleni;
        const char* stupen;
        int rezim;
        const char* obsahuje;
        bool uzivatel;
    } pripady[] = {
        {1, 0, 0, "", 1, "(KCZAPL <> (KCCELC+KRCM))", false},
        {2, 0, 0, "", 1, "(DATSPLAT < CURRENT_DATE)", false},
        {0, 1, 0, "", 1, "in ('KC','KČ','CZK')) or (MENA=''))", false},
        {0, 2, 0, "", 1, "(not ((UPPER(MENA", false},
        {0, 0, 1, "1", 1, "(Stav = 0)", true},
        {0, 0, 1, "2", 1, "(Stav = 0)", false},
        {0, 0, 1, "2", 2, "(Stav = 0)", true},
        {0, 0, 2, "1", 2, "Typ = 1 and Stav = 0) = 0", true},
        {0, 0, 3, "", 2, "(Stav = 1)", false},
        {0, 0, 4, "", 2, "(Stav = 2)", false},
    };
    for (const auto& p : pripady) {
        const QString c = fp::PodminkaSeznamuFP(p.uhrada, p.mena, p.schvaleni, QString::fromUtf8(p.stupen), 7, p.rezim);
        EXPECT_TRUE(c.contains(QString::fromUtf8(p.obsahuje))) << c.toStdString();
        EXPECT_EQ(c.contains(u("(CUS = 7)")), p.uzivatel) << c.toStdString();
        // The outer brackets let the condition be joined to others without changing its meaning.
        EXPECT_TRUE(c.startsWith('(') && c.endsWith(')'));
    }
    // Two active filters are joined by a single "and".
    EXPECT_EQ(fp::PodminkaSeznamuFP(1, 2, 0, "", 0, 0).count(u(" and ")), 1);
}

} // namespace seznamfp
