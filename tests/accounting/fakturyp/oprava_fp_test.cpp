// "Opravit" of a received invoice as its user meets it: the invoice typed on
// a fresh first start with a constant symbol and a supplier without a bank
// account, written, then opened again with F9. The correction opens without a
// word about code lists the user cannot fill, and shows the symbol's name.
#include "fakturyptest.h"
#include <QDialog>
#include "platform/ui.h"

namespace opravafp {

using namespace fakturyptest;

class OpravaFakturyPTest : public FakturyPTest {};

TEST_F(OpravaFakturyPTest, ACorrectionOpensWithoutMessagesAboutCodeLists)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Gama"));
    napis("ICO", u("25596641"));
    napis("PUVDOKLAD", u("FA-2026-78"));
    napis("VARSYM", u("2026078"));
    napis("KSYM", u("0308"));
    napis("TEXTFA", u("Služby"));
    radek(u("310"), u("1000"));
    ASSERT_EQ(kniha->U222.RecordCount(), 1) << vse();
    program->odpovedi().answer(ui::Yes);   // "Dodavatel nenalezen v adresáři ! … ?"
    program->odpovedi().answer(ui::No);    // "Zaúčtovat fakturu ?"
    zapsat();
    const QString n = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    ASSERT_EQ(hodnota(u("select KSYM from H021 where FAKTURA = :P1"), {n}).trimmed(), u("0308"));
    ASSERT_EQ(hodnota(u("select count(*) from H032")), u("0"));

    for (int i = 0; i < 2; ++i) {
        program->odpovedi().clear();
        ASSERT_TRUE(zacni(Qt::NoModifier, Qt::Key_F9)) << vse();
        EXPECT_TRUE(zpravy().isEmpty()) << "correction " << i + 1 << ": " << vse();
        EXPECT_EQ(naObrazovce("FAKTURA"), n);
        EXPECT_EQ(naObrazovce("NAZEVKSYM"), u("Platby za služby"));
        // through the head to the lines and written again: still no word
        napis("VARSYM", u("202607%1").arg(8 + i));
        if (i == 0) {
            // the supplier's first account, typed: offered to the address book, no word of an empty list
            program->odpovedi().answer(ui::Yes);   // "Zapsat do adresáře nové číslo účtu ?"
            napis("CISLOUCTU", u("19-2000145399"));
            EXPECT_EQ(zpravy(), QStringList{u("Zapsat do adresáře nové číslo účtu ?")}) << vse();
            program->odpovedi().clear();
            napis("SMER", u("0800"));
        } else {
            // the constant symbol emptied: no picker forced on it, it stays empty
            QLineEdit* ks = ramec()->EditPole(u("KSYM"));
            ks->setFocus();
            zpracuj();
            ks->selectAll();
            QTest::keyClick(ks, Qt::Key_Delete);
            QTest::keyClick(ks, Qt::Key_Tab);
            zpracuj();
            EXPECT_EQ(naObrazovce("KSYM"), QString());
            EXPECT_EQ(naObrazovce("NAZEVKSYM"), QString());
        }
        napis("TEXTFA", u("Služby"));
        program->odpovedi().clear();
        zapsat();
        EXPECT_EQ(hodnota(u("select VARSYM from H021 where FAKTURA = :P1"), {n}), u("202607%1").arg(8 + i)) << vse();
        for (const QString& z : zpravy()) {
            EXPECT_FALSE(z.contains(u("číselník"), Qt::CaseInsensitive)) << vse();
        }
    }
    EXPECT_EQ(radky(u("select CISLOUCTU, SMER from H032")), QStringList{u("19-2000145399|0800")});
    EXPECT_EQ(radky(u("select CISLOUCTU, SMER, coalesce(KSYM, '') from H021")), QStringList{u("19-2000145399|0800|")});
}

// A currency typed that the list does not know, its picker left with Esc:
// the write is refused naming the field, and nothing is written.
TEST_F(OpravaFakturyPTest, AnUnknownCurrencyLeftPastItsPickerIsRefusedOnTheWrite)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Delta"));
    napis("PUVDOKLAD", u("FA-2026-79"));
    napis("VARSYM", u("2026079"));
    {
        int vyber = 0;
        testsupport::ModalniSkript s;
        s.jinak([&](QWidget* w) {
            ++vyber;
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        napis("MENA", u("202"));
        EXPECT_GE(vyber, 1) << "the currencies offered";
    }
    ASSERT_EQ(naObrazovce("MENA"), u("202"));
    radek(u("310"), u("1000"));
    program->odpovedi().clear();
    program->odpovedi().fallback = ui::Yes;
    zapsat(true);
    program->odpovedi().fallback = ui::No;
    EXPECT_TRUE(program->odpovedi().saw(u("Měna \"202\" v poli Měna není v číselníku měn !\rFakturu nelze zapsat !"))) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("0")) << vse();
    EXPECT_TRUE(kniha->bF2) << "the entry stays open with its data";
    EXPECT_EQ(QApplication::focusWidget(), ramec()->EditPole(u("MENA")));
}

} // namespace opravafp
