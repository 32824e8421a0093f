// "Úhrada hotově" of the issued book: the dialog offers the unpaid rest; cash
// in CZK is received rounded to whole crowns, a card payment as it is; the
// stock cash desk writes the payment with the amount received.
#include "uhradytest.h"
#include <QRadioButton>
#include "accounting/faktury/formu13.h"
#include "accounting/uhradyfaktur/formud6.h"

namespace uhradahotove {

using namespace uhradytest;

class UhradaHotoveTest : public UhradyTest {
protected:
    void zaplat(qint64 faktura, const std::function<void(TFormUD6*)>& krok)
    {
        ASSERT_TRUE(naFakturu(faktura));
        QPushButton* b = tlacitkoV(kniha(), u("Úhrada hotově"));
        ASSERT_TRUE(b && b->isEnabled());
        bool bylo = false;
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormUD6*>(w);
            ASSERT_TRUE(d);
            bylo = true;
            krok(d);
            if (d->isVisible()) klikni(d->btnZrusit);
        });
        // The receipt's print dialog, when the desk prints one, is left unprinted.
        skript.jinak([](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        klikni(b);
        zpracuj();
        EXPECT_TRUE(bylo);
    }
    static QString text(QLineEdit* e) { return e->text().replace(QChar(0xA0), QLatin1Char(' ')); }
};

TEST_F(UhradaHotoveTest, CashIsReceivedInWholeCrownsAndACardAsItIs)
{
    vlozFakturu({260301, {{"FAKTCELK", 1234.56}, {"KCCELC", 1234.56}, {"KCBD2", 1020.30}, {"KCDPH2", 214.26}}});
    vlozFakturu({260302, {{"FAKTCELK", 1234.56}, {"KCCELC", 1234.56}, {"KCBD2", 1020.30}, {"KCDPH2", 214.26}}});
    ASSERT_TRUE(otevriKnihu());
    zaplat(260301, [&](TFormUD6* d) {
        EXPECT_EQ(text(d->Nazev), u("ALFA"));
        EXPECT_EQ(text(d->KcNezapl), u("1 234,56"));
        EXPECT_EQ(text(d->Castka), u("1 234,56"));
        EXPECT_FALSE(d->CastkaCM->isVisible());
        EXPECT_TRUE(d->rbHotove->isChecked());
        EXPECT_EQ(text(d->Prijato), u("1 235,00"));
        EXPECT_EQ(d->Mena->text(), u("CZK"));
        klikni(d->btnZapsat);
    });
    zaplat(260302, [&](TFormUD6* d) {
        // On its round mark, as a user clicks it.
        klikni(d->rbKartou, QPoint(6, d->rbKartou->height() / 2));
        EXPECT_TRUE(d->rbKartou->isChecked());
        EXPECT_EQ(text(d->Prijato), u("1 234,56"));
        klikni(d->btnZapsat);
    });
    EXPECT_EQ(radky(u("select DOKLAD || '|' || TYP || '|' || cast(PRIJATO as numeric(18,2)) || '|' || cast(OSTPRIJMY as numeric(18,2))"
                      " || '|' || cast(OSTKARTOU as numeric(18,2)) || '|' || MENA from S017 order by DOKLAD")),
              (QStringList{u("260301|OP|1235.00|1234.56|0.00|CZK"), u("260302|OK|1234.56|0.00|1234.56|CZK")}))
        << vse();
}

// A bad amount or date is refused with a message and the dialog stays open;
// a paid invoice is warned about and still offered with nothing left.
TEST_F(UhradaHotoveTest, BadInputIsRefusedAndAPaidInvoiceIsWarnedAbout)
{
    vlozFakturu({260303, {{"FAKTCELK", 100}, {"KCCELC", 100}, {"KCZAPL", 100}}});
    ASSERT_TRUE(otevriKnihu());
    zaplat(260303, [&](TFormUD6* d) {
        EXPECT_TRUE(program->odpovedi().saw(u("POZOR !! Faktura je již uhrazena !"))) << vse();
        EXPECT_EQ(text(d->Castka), u("0,00"));
        const struct {
            QLineEdit* pole;
            const char* text;
            const char* zprava;
        } pripady[] = {
            {d->Castka, "abc", "Chybně zadaná částka úhrady !"},
            {d->Castka, "10000000000000", "Chybně zadaná částka úhrady !"},
        };
        for (const auto& p : pripady) {
            program->odpovedi().clear();
            d->Castka->setEnabled(true);
            p.pole->setText(u(p.text));
            klikni(d->btnZapsat);
            EXPECT_TRUE(program->odpovedi().saw(u(p.zprava))) << vse();
            EXPECT_TRUE(d->isVisible());
        }
        d->Castka->setText(u("10"));
        d->Datum->setText(u("31.02.2026"));
        program->odpovedi().clear();
        klikni(d->btnZapsat);
        EXPECT_TRUE(program->odpovedi().saw(u("Chybně zadané datum úhrady !"))) << vse();
        EXPECT_TRUE(d->isVisible());
        klikni(d->btnZrusit);
    });
    EXPECT_EQ(hodnota(u("select count(*) from S017")), u("0"));
}

} // namespace uhradahotove

namespace uhradahotove {

// An invoice in a currency quoted per 100 units paid in that currency: the
// desk gets the rate of one unit.
TEST_F(UhradaHotoveTest, ARateQuotedPerHundredIsDividedByItsUnit)
{
    vlozFakturu({260304, {{"MENA", "HUF"}, {"KURZ", 6.5}, {"KOEFKURZU", 100}, {"FAKTCELK", 10000}, {"KCCELC", 650}}});
    ASSERT_TRUE(otevriKnihu());
    zaplat(260304, [&](TFormUD6* d) {
        EXPECT_TRUE(d->rbMena->isChecked());
        EXPECT_EQ(text(d->CastkaCM), u("10 000,00"));
        EXPECT_EQ(d->Mena->text(), u("HUF"));
        klikni(d->btnZapsat);
    });
    EXPECT_EQ(radky(u("select cast(CASTKACM as numeric(18,2)) || '|' || cast(KURZ as numeric(18,4)) || '|' || MENA from S017")),
              QStringList{u("10000.00|0.0650|HUF")})
        << vse();
}

} // namespace uhradahotove
