// The payments box of a received invoice's detail: "F9" corrects the
// payment-order date and amount and the paid date and amounts alone, each
// change written with its readable history row; a value that is none of its
// column is told and nothing is written.
#include <QTabWidget>
#include "books/seznamknihy.h"
#include "fakturyptest.h"
#include "platform/ui.h"

namespace opravappfp {

using namespace fakturyptest;

class OpravaPPTest : public FakturyPTest {
protected:
    void SetUp() override
    {
        FakturyPTest::SetUp();
        TU001.FPUctPoZap = 0;
        program->odpovedi().fallback = ui::Yes;
    }
    QString novaFaktura()
    {
        EXPECT_TRUE(zacni()) << vse();
        napis("NAZEV", u("Dodavatel Beta"));
        napis("VARSYM", u("3003"));
        radek(u("310"), u("1000"), u("Práce"));
        zapsat();
        return hodnota(u("select max(FAKTURA) from H021"));
    }
    // The detail of the current invoice, and "F9" of its payments box.
    void opravaPP()
    {
        kniha->PageControl1->setCurrentIndex(1);
        zpracuj();
        ASSERT_TRUE(ramec()->btnOpravPP->isVisible());
        ASSERT_TRUE(ramec()->btnOpravPP->isEnabled());
        UzivatelskyProgram::klikni(ramec()->btnOpravPP);
        zpracuj();
        ASSERT_TRUE(kniha->bF9);
        ASSERT_TRUE(kniha->opravaPP);
    }
    QStringList historie(const QString& n)
    {
        return radky(u("select TEXT from H072 where FAKTURA = :P1 and TEXT starting with 'Oprava -' order by ID"), {n});
    }
};

TEST_F(OpravaPPTest, ThePaymentOrderAmountAloneWritesOneHistoryRowAndTheRestOfTheInvoiceStays)
{
    const QString n = novaFaktura();
    ASSERT_FALSE(n.isEmpty()) << vse();
    const QString pred = hodnota(u("select NAZEV || '|' || VARSYM || '|' || KCBD2 || '|' || FAKTCELK from H021"));
    ASSERT_NO_FATAL_FAILURE(opravaPP());
    EXPECT_EQ(kniha->PageControl1->tabText(1), u("Oprava PP"));
    EXPECT_EQ(kniha->btnZrusit->text(), u("Zrušit opravu"));
    // Only the five payment edits are open to typing.
    EXPECT_TRUE(ramec()->EditPole(u("NAZEV"))->isReadOnly());
    EXPECT_FALSE(ramec()->EditPole(u("KCPP"))->isReadOnly());
    EXPECT_TRUE(ramec()->EditPole(u("DATPP"))->hasFocus());
    napis("KCPP", u("500"));
    program->odpovedi().clear();
    zapsat();
    EXPECT_FALSE(kniha->bF9) << vse();
    EXPECT_FALSE(kniha->opravaPP);
    EXPECT_EQ(hodnota(u("select KCPP || '|' || coalesce(DATPP, 'null') || '|' || KCZAPL from H021")), u("500.0000|null|0.0000"));
    EXPECT_EQ(historie(n), QStringList{u("Oprava - datum příkazu:  -> , částka: 0,00 -> 500,00")});
    EXPECT_EQ(hodnota(u("select NAZEV || '|' || VARSYM || '|' || KCBD2 || '|' || FAKTCELK from H021")), pred);
    // The payment edits are closed again.
    EXPECT_TRUE(ramec()->EditPole(u("KCPP"))->isReadOnly());
}

// The currency amount alone gives the currency row alone; the amount paid
// emptied and its date typed give the payment's row with 0.
TEST_F(OpravaPPTest, EachChangedColumnGroupWritesItsOwnRowAndAnEmptiedAmountPaidIsZero)
{
    const QString n = novaFaktura();
    ASSERT_FALSE(n.isEmpty()) << vse();
    ASSERT_NO_FATAL_FAILURE(opravaPP());
    napis("CMZAPL", u("12,5"));
    zapsat();
    EXPECT_EQ(historie(n), QStringList{u("Oprava - uhrazeno CM: 0,00 -> 12,50")}) << vse();
    EXPECT_EQ(hodnota(u("select CMZAPL * 100 from H021")).toDouble(), 1250.0);

    ASSERT_NO_FATAL_FAILURE(opravaPP());
    napis("DATZAPL", u("05.03.2026"));
    napis("KCZAPL", QString());
    zapsat();
    EXPECT_EQ(hodnota(u("select DATZAPL || '|' || KCZAPL from H021")), u("2026-03-05|0.0000")) << vse();
    EXPECT_EQ(historie(n).value(1), u("Oprava - datum úhrady:  -> 05.03.2026, uhrazeno Kč: 0,00 -> 0,00"));
    EXPECT_EQ(historie(n).size(), 2);
}

TEST_F(OpravaPPTest, AValueThatIsNoneOfItsColumnIsToldAndNothingIsWritten)
{
    const QString n = novaFaktura();
    ASSERT_FALSE(n.isEmpty()) << vse();
    const QString pred = hodnota(u("select coalesce(DATPP,'') || '|' || KCPP || '|' || KCZAPL || '|' || CMZAPL from H021"));
    const struct {
        const char* pole;
        const char* text;
    } pripady[] = {{"KCPP", "abc"}, {"KCZAPL", "10000000000000"}, {"DATPP", "20261340"}, {"DATZAPL", "31.02.2026"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.pole) + " " + p.text);
        ASSERT_NO_FATAL_FAILURE(opravaPP());
        napis(p.pole, u(p.text));
        program->odpovedi().clear();
        UzivatelskyProgram::klikni(kniha->btnZapsat);
        zpracuj();
        EXPECT_EQ(zpravy().size(), 1) << vse();
        EXPECT_TRUE(zpravy().value(0).startsWith(u("Chybn"))) << vse();
        EXPECT_TRUE(kniha->bF9);
        UzivatelskyProgram::klikni(kniha->btnZrusit);
        zpracuj();
        EXPECT_FALSE(kniha->bF9);
    }
    EXPECT_EQ(hodnota(u("select coalesce(DATPP,'') || '|' || KCPP || '|' || KCZAPL || '|' || CMZAPL from H021")), pred);
    EXPECT_TRUE(historie(n).isEmpty());
}

} // namespace opravappfp
