// The received invoice being typed is the window's typed document: a line
// typed into the grid is completed by the document's rules while it is
// typed (quantity × price to the base, the VAT of the base), is in the
// document with its VAT once stored, and the head's totals on screen are the
// document's after every change of a line.
#include "fakturyptest.h"
#include "platform/ui.h"

namespace modelfp {

using namespace fakturyptest;

class ModelFPTest : public FakturyPTest {
protected:
    // The grid's current line left with Up and stored.
    void ulozRadek()
    {
        QTableView* grid = ramec()->DBGridA2;
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Up);
        zpracuj();
        if (kniha->U222.state() != MemTable::State::Browse) kniha->U222.Post();
        zpracuj();
    }
    static Currency kc(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }
};

TEST_F(ModelFPTest, ALineTypedAndEditedIsTheDocumentsAndTheTotalsAreItsOwn)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Gama"));
    napis("VARSYM", u("1001"));
    radek(u("310"), u("1000"), u("Služby"));
    ASSERT_EQ(kniha->Doklad.pocetRadku(), 1) << vse();
    EXPECT_EQ(kniha->Doklad.radek(0).typDPH.trimmed(), u("310"));
    EXPECT_EQ(kniha->Doklad.radek(0).kcbd, kc("1000"));
    EXPECT_EQ(kniha->Doklad.radek(0).kcdph, kc("210"));
    EXPECT_EQ(kniha->Doklad.hlava().soucty.kcbd2, kc("1000"));
    EXPECT_EQ(kniha->Doklad.hlava().kcCelc, kc("1210"));
    EXPECT_EQ(naObrazovce("KCCELC"), u("1 210,00"));

    // the base of the stored line typed anew: its VAT and the head follow
    kniha->U222.First();
    bunka(u("KCBD"), u("2000"));
    ulozRadek();
    ASSERT_EQ(kniha->Doklad.pocetRadku(), 1) << vse();
    EXPECT_EQ(kniha->Doklad.radek(0).kcbd, kc("2000"));
    EXPECT_EQ(kniha->Doklad.radek(0).kcdph, kc("420"));
    EXPECT_EQ(kniha->Doklad.hlava().kcCelc, kc("2420"));
    EXPECT_EQ(naObrazovce("KCBD2") + u("|") + naObrazovce("KCDPH2") + u("|") + naObrazovce("KCCELC"),
              u("2 000,00|420,00|2 420,00"));

    // a second line at the reduced rate (type 315), then the first deleted: the document keeps the second only
    radek(u("315"), u("100"), u("Materiál"));
    ASSERT_EQ(kniha->Doklad.pocetRadku(), 2) << vse();
    kniha->U222.First();
    kniha->U222.Delete();
    zpracuj();
    ASSERT_EQ(kniha->Doklad.pocetRadku(), 1) << vse();
    EXPECT_EQ(kniha->Doklad.radek(0).typDPH.trimmed(), u("315"));
    EXPECT_EQ(kniha->Doklad.hlava().soucty.kcbd2, Currency());
    EXPECT_EQ(kniha->Doklad.hlava().soucty.kcbd1, kc("100"));
    EXPECT_EQ(naObrazovce("KCBD2") + u("|") + naObrazovce("KCBD1"), u("0,00|100,00"));
    EXPECT_EQ(naObrazovce("KCCELC"), (kniha->Doklad.hlava().kcCelc.toString(2).replace(u("."), u(","))));
    program->odpovedi().answer(ui::No);   // "Zaúčtovat fakturu ?"
    zapsat();
    EXPECT_EQ(radky(u("select TYPDPH, KCBD from H022")), QStringList{u("315|100")}) << vse();
    // opened again with F9: the document is the stored invoice
    ASSERT_TRUE(zacni(Qt::NoModifier, Qt::Key_F9)) << vse();
    ASSERT_EQ(kniha->Doklad.pocetRadku(), 1) << vse();
    EXPECT_EQ(kniha->Doklad.radek(0).typDPH.trimmed(), u("315"));
    EXPECT_EQ(kniha->Doklad.radek(0).kcbd, kc("100"));
    EXPECT_EQ(kniha->Doklad.hlava().soucty.kcbd1, kc("100"));
    EXPECT_EQ(kniha->Doklad.hlava().kcCelc, kniha->U221.CastkaPole(u("KCCELC")));
}

TEST_F(ModelFPTest, QuantityTimesPriceGivesTheBaseAndItsVatWhileTheLineIsTyped)
{
    TU001.FPZapisMnoz = 1;
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Delta"));
    napis("VARSYM", u("1001"));
    QTableView* grid = ramec()->DBGridA2;
    grid->setFocus();
    zpracuj();
    if (kniha->U222.state() == MemTable::State::Browse) kniha->U222.Append();
    zpracuj();
    bunka(u("POPIS"), u("Šrouby"));
    bunka(u("TYPDPH"), u("310"));
    bunka(u("MNOZ"), u("4"));
    bunka(u("CENA"), u("250"));
    // not stored yet: what the line shows was completed as it was typed
    EXPECT_NE(kniha->U222.state(), MemTable::State::Browse);
    EXPECT_EQ(kniha->U222.CastkaPole(u("KCBD")), kc("1000")) << vse();
    EXPECT_EQ(kniha->U222.CastkaPole(u("KCDPH")), kc("210")) << vse();
    // a new price gives a new base and VAT
    bunka(u("CENA"), u("250,5"));
    EXPECT_EQ(kniha->U222.CastkaPole(u("KCBD")), kc("1002"));
    EXPECT_EQ(kniha->U222.CastkaPole(u("KCDPH")), kc("210.42"));
    ulozRadek();
    ASSERT_EQ(kniha->Doklad.pocetRadku(), 1) << vse();
    EXPECT_EQ(kniha->Doklad.radek(0).pcena, kc("250.5"));
    EXPECT_EQ(kniha->Doklad.radek(0).mnoz, kc("4"));
    EXPECT_EQ(kniha->Doklad.hlava().kcCelc, kc("1212.42"));
    EXPECT_EQ(naObrazovce("KCCELC"), u("1 212,42"));
}

} // namespace modelfp
