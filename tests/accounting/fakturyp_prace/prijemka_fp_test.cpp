// A received invoice from a stock receipt: the stock window hands the
// receipt's head to the received-invoice book, which starts a new invoice
// filled from it (the variable symbol from the digits of the supplier's
// document number, the early-payment discount as an alternative due date,
// the receipt's total with its rounding difference); once the user writes
// it, the invoice goes back into the receipt's head. A second start while an
// invoice is being entered is refused.
#include "accounting/fakturyp/fakturyptest.h"
#include "books/provadecukonu.h"
#include "platform/ui.h"
#include "stock/doklady/pamet.h"
#include "stock/pohyb/fakturaprijemky.h"

namespace prijemkafp {

using namespace fakturyptest;
using namespace stock::pohyb;

class PrijemkaFPTest : public FakturyPTest {};

TEST_F(PrijemkaFPTest, AReceiptStartsItsInvoiceAndGetsItBack)
{
    ASSERT_TRUE(ZapisFakturyPrijemky()) << "the accounting books registered no start";
    HlavaPrijemkyFP h;
    h.datum = QDate(2026, 3, 2);
    h.nazevDO = u("Sklad Dodavatel");
    h.puvDoklad = u("FA-7/15");
    h.datDPH = QDate(2026, 3, 2);
    h.mena = u("CZK");
    h.polCelk = *Currency::parse(u("12345.67"));
    h.cisPol1 = u("SMAZANA-1");   // an item deleted since: the line keeps the receipt's amount alone
    h.datSplat = QDate(2026, 3, 30);
    h.datSplat2 = QDate(2026, 3, 12);
    h.skonProc = Currency::fromInt(2);
    h.faktCelk = *Currency::parse(u("12346.07"));
    std::optional<FakturaPrijemky> zpet;
    TDotazyBezObsluhy dotazy;
    ASSERT_TRUE(ZapisFakturyPrijemky()(h, [&](const FakturaPrijemky& f) { zpet = f; }, dotazy)) << dotazy.texty.join('\n').toStdString();
    kniha = program->okno<TFormU12>();
    ASSERT_TRUE(kniha && kniha->bF2);
    EXPECT_EQ(naObrazovce("NAZEV"), u("Sklad Dodavatel"));
    EXPECT_EQ(naObrazovce("PUVDOKLAD"), u("FA-7/15"));
    EXPECT_EQ(naObrazovce("VARSYM"), u("715"));
    EXPECT_EQ(naObrazovce("DATVYST"), u("02.03.2026"));
    EXPECT_EQ(naObrazovce("DATSPLAT"), u("30.03.2026"));
    ASSERT_EQ(kniha->U222.RecordCount(), 1);
    EXPECT_EQ(kniha->U222.CastkaPole(u("KCBD")).toString(2), u("12345.67"));
    ASSERT_EQ(kniha->H047.RecordCount(), 1);
    kniha->H047.First();
    EXPECT_EQ(kniha->H047.FieldByName(u("TYP")).AsInteger(), 1);
    EXPECT_EQ(kniha->H047.CastkaPole(u("CASTKA")).toString(2), u("12098.76"));
    EXPECT_EQ(kniha->H047.TextPole(u("TEXT")), u("Sleva za včasnou úhradu"));
    EXPECT_EQ(naObrazovce("FAKTCELK"), u("12 346,07"));
    EXPECT_EQ(naObrazovce("KCZAOK"), u("0,40"));
    // a second receipt while this one is entered
    TDotazyBezObsluhy druhe;
    EXPECT_FALSE(ZapisFakturyPrijemky()(h, [](const FakturaPrijemky&) {}, druhe));
    EXPECT_EQ(druhe.texty, QStringList{u("Probíhá zápis faktury !")});
    EXPECT_FALSE(zpet);

    program->odpovedi().answer(ui::Yes);   // no VAT number for the control statement: go on
    program->odpovedi().answer(ui::Yes);   // the supplier into the address book
    program->odpovedi().answer(ui::No);    // no posting
    zapsat(true);
    const QString n = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    // the book does not start the next invoice: the receipt goes on
    EXPECT_FALSE(kniha->bF2) << vse();
    EXPECT_EQ(radky(u("select VARSYM, PUVDOKLAD, FAKTCELK, KCCELC, DATSPLAT, DRUH from H021 where FAKTURA = :P1"), {n}),
              QStringList{u("715|FA-7/15|12346.07|12346.07|30.03.2026|A")})
        << vse();
    EXPECT_EQ(radky(u("select TYP, DATSPLAT, CASTKA, TEXT from H047 where FAKTURA = :P1"), {n}),
              QStringList{u("1|12.03.2026|12098.76|Sleva za včasnou úhradu")});
    ASSERT_TRUE(zpet) << vse();
    EXPECT_EQ(QString::number(zpet->faktura), n);
    EXPECT_EQ(zpet->varSym, u("715"));
    EXPECT_EQ(zpet->kcBD.toString(2), u("12345.67"));
    // into the receipt's head as the stock window keeps it
    stock::doklady::PametDokladu p;
    {
        db::Transaction t(data());
        t.start();
        stock::doklady::DefinujPametDokladu(t, p);
        t.commit();
    }
    p.S091.Open();
    p.S091.Append();
    p.S091.FieldByName(u("PUVDOKLAD")).setAsInteger(715);
    p.S091.Post();
    ZapisFakturuDoPrijemky(p.S091, *zpet);
    EXPECT_EQ(p.S091.FieldByName(u("FAKTURA")).AsInt64(), n.toLongLong());
    EXPECT_EQ(p.S091.TextPole(u("DODLIST")).trimmed(), u("715"));
    EXPECT_EQ(p.S091.FieldByName(u("VARSYM")).AsInt64(), 715);
    EXPECT_EQ(p.S091.CastkaPole(u("KC_H021")).toString(2), u("12345.67"));
}

} // namespace prijemkafp
