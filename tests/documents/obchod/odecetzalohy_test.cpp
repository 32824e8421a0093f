// The deduction of a paid advance: the kinds by the rates of the document's
// date, the VAT the amount contains, the VAT type by the rate, the negative
// line, and the dialog as the user works it (the VAT recomputed when the
// amount or the kind changes, bad amounts told and not accepted).
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "documents/obchod/formsg3.h"
#include "documents/obchod/odecetzalohy.h"
#include "platform/ui.h"

namespace documents_odecetzalohy_test {

using namespace doklad;

// Decodes as UTF-8 because the Czech labels contain letters outside ASCII.
QString u(const char* t) { return QString::fromUtf8(t); }
// The parse result is dereferenced unchecked, so the text must be a valid amount, written with a
// decimal point. Amounts typed the Czech way, with a comma, go through u() instead.
Currency kc(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// The order matters: the base rate first, then the two reduced ones. TypDphOdectu gives a
// different type for each position.
const SazbyOdectu k2023{kc("21"), kc("15"), kc("10")};
// The single reduced rate fills both reduced positions. The list of kinds must then drop the
// repeat, and 12 resolves to the type of the first reduced position, 215.
const SazbyOdectu k2024{kc("21"), kc("12"), kc("12")};

TEST(OdecetZalohyDruhy, TheKindsFollowTheRatesOfTheDocumentsDate)
{
    EXPECT_EQ(DruhyOdectu(k2023), (QStringList{u("Zálohy bez DPH"), u("Daň. dokladu k přijaté platbě 21%"),
                                               u("Daň. dokladu k přijaté platbě 15%"), u("Daň. dokladu k přijaté platbě 10%")}));
    // from 2024 one reduced rate: offered once
    EXPECT_EQ(DruhyOdectu(k2024), (QStringList{u("Zálohy bez DPH"), u("Daň. dokladu k přijaté platbě 21%"),
                                               u("Daň. dokladu k přijaté platbě 12%")}));
    // The rate is read back out of the label, so the label's wording and this parsing have to
    // change together.
    EXPECT_EQ(SazbaDruhuOdectu(u("Daň. dokladu k přijaté platbě 21%")), kc("21"));
    EXPECT_EQ(SazbaDruhuOdectu(u("Daň. dokladu k přijaté platbě 10.5%")), kc("10.5"));
    EXPECT_EQ(SazbaDruhuOdectu(u("Zálohy bez DPH")), Currency());
}

TEST(OdecetZalohyDph, TheTypeComesFromTheRateAmongTheDocumentsRates)
{
    // The same rate can change type with the document's date: 15 gives 215 under the 2023 rates
    // but 009 under those of 2024. 14 has its own type, 216, without being among the rates passed
    // in.
    struct Pripad { SazbyOdectu s; const char* sazba; const char* typ; };
    for (const Pripad& p : {Pripad{k2023, "21", "210"}, Pripad{k2023, "15", "215"}, Pripad{k2023, "10", "218"},
                            Pripad{k2023, "14", "216"}, Pripad{k2023, "0", "009"}, Pripad{k2023, "12", "009"},
                            Pripad{k2024, "12", "215"}, Pripad{k2024, "21", "210"}, Pripad{k2024, "15", "009"}})
        EXPECT_EQ(TypDphOdectu(kc(p.sazba), p.s), u(p.typ)) << p.sazba;
    // The amount already includes the VAT, so the share is rate / (100 + rate): 1210 * 21 / 121 =
    // 210.
    EXPECT_EQ(DphZalohy(kc("1210"), kc("21")), kc("210"));
    // 1000 * 12 / 112 = 107.142..., rounded to 107.14.
    EXPECT_EQ(DphZalohy(kc("1000"), kc("12")), kc("107.14"));
    EXPECT_EQ(DphZalohy(kc("0.05"), kc("21")), kc("0.01"));   // 0.00868 to hellers
}

TEST(OdecetZalohyRadek, TheLineDeductsTheAmountWithItsVatAndMarksItsKind)
{
    OdecetZalohy o;
    o.druh = 1;
    o.kcZal = kc("1210");
    o.kcDph = kc("210");
    o.sazba = kc("21");
    o.dokladZ = 2024001;
    const RadekOdectu bez = RadekOdectuZalohy(o, k2024, false);
    // The minus sign is carried by the quantity while the unit prices stay positive, so the totals
    // below come out as -1000 and -210.
    EXPECT_EQ(bez.mnoz, kc("-1"));
    EXPECT_EQ(bez.pcenaP, kc("1000"));
    EXPECT_EQ(bez.pcenaPD, kc("1210"));
    EXPECT_EQ(bez.pcena, kc("1000"));
    EXPECT_EQ(bez.typDph, u("210"));
    EXPECT_EQ(bez.znakTisku, QLatin1Char('A'));
    EXPECT_EQ(bez.druh, u("A"));
    EXPECT_EQ(bez.kcBD, kc("-1000"));
    EXPECT_EQ(bez.kcDPH, kc("-210"));
    EXPECT_EQ(bez.poznamka2, u("Odečet daň.dokladu k přij.platbě 2024001"));
    // The last argument chooses which price goes to pcena: 1000 without VAT when false, 1210 with
    // VAT when true.
    EXPECT_EQ(RadekOdectuZalohy(o, k2024, true).pcena, kc("1210"));

    // The same deduction is reused as a plain advance. The amount and document number stay, so the
    // VAT and rate have to be cleared.
    o.druh = 0;
    o.kcDph = Currency();
    o.sazba = Currency();
    o.datZapl = QDate(2025, 3, 5);
    const RadekOdectu zal = RadekOdectuZalohy(o, k2024, false);
    EXPECT_EQ(zal.typDph, u("009"));
    EXPECT_EQ(zal.znakTisku, QLatin1Char('Z'));
    EXPECT_EQ(zal.druh, u("0"));
    EXPECT_EQ(zal.poznamka2, u("Zál.faktura 2024001 uhrazena 05.03.2025"));
    // With no VAT in the advance both prices are equal, so pcena is 1210 even with the flag false.
    EXPECT_EQ(zal.pcena, kc("1210"));
    // Only the fourth character is replaced; the rest of the string is kept. An empty parameter is
    // first filled up to ten zeros.
    EXPECT_EQ(TiskParamOdectu(u("0000100000"), QLatin1Char('Z')), u("000Z100000"));
    EXPECT_EQ(TiskParamOdectu(QString(), QLatin1Char('A')), u("000A000000"));
}

TEST(OdecetZalohyVstup, BadAmountsAndNumbersAreTold)
{
    // An empty VAT or document number is accepted, but a VAT larger than the advance is refused,
    // as 150 out of 100.
    struct Pripad { const char* zal; const char* dph; const char* doklad; bool chyba; };
    for (const Pripad& p : {Pripad{"1 210,00", "210", "15", false}, Pripad{"abc", "", "1", true}, Pripad{"-5", "", "1", true},
                            Pripad{"0", "", "1", true}, Pripad{"10000000000000", "", "1", true},
                            Pripad{"100", "150", "1", true}, Pripad{"100", "x", "1", true}, Pripad{"100", "", "12a", true},
                            Pripad{"100", "", "", false}})
        EXPECT_EQ(!ChybaOdectu(u(p.zal), u(p.dph), u(p.doklad), QString()).isEmpty(), p.chyba) << p.zal << " " << p.dph;
}

QRadioButton* druh(TFormSG3& d, int i) { return d.druhy.at(i); }

// Selecting everything makes the typed text replace the old value, and Return finishes the edit,
// which the recomputing of the VAT relies on.
void napis(QLineEdit* e, const QString& t)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, t);
    QTest::keyClick(e, Qt::Key_Return);
}

TEST(OdecetZalohyDialog, TheVatFollowsTheAmountAndTheKindAndHandEditingKeepsTheRate)
{
    TFormSG3 d(k2024);
    d.NastavDatZapl(QDate(2025, 3, 5));
    d.show();
    // Stops the test here if a kind is missing, since the buttons are then reached by index.
    ASSERT_EQ(d.druhy.size(), 3);
    EXPECT_TRUE(druh(d, 0)->isChecked());
    EXPECT_FALSE(d.EditKcDPH->isEnabled());
    EXPECT_EQ(d.EditText->text(), u("Uhrazena záloha"));
    napis(d.EditKcZal, u("1210"));
    EXPECT_EQ(d.EditKcDPH->text(), u("0,00"));
    // the kind changed after the amount: the VAT from the amount at its rate
    druh(d, 1)->click();
    EXPECT_TRUE(d.EditKcDPH->isEnabled());
    EXPECT_EQ(d.EditKcDPH->text(), u("210,00"));
    EXPECT_EQ(d.EditText->text(), u("Odečet daň.dokladu k přijaté platbě"));
    druh(d, 2)->click();
    // 1210 * 12 / 112 = 129.642..., rounded to 129.64.
    EXPECT_EQ(d.EditKcDPH->text(), u("129,64"));
    druh(d, 1)->click();
    // the amount typed again recomputes it; the VAT edited by hand keeps the rate
    napis(d.EditKcZal, u("2420"));
    EXPECT_EQ(d.EditKcDPH->text(), u("420,00"));
    napis(d.EditKcDPH, u("419"));
    napis(d.EditDokladZ, u("77"));
    const OdecetZalohy o = d.Odecet();
    EXPECT_EQ(o.druh, 1);
    EXPECT_EQ(o.kcZal, kc("2420"));
    EXPECT_EQ(o.kcDph, kc("419"));
    // The rate comes from the chosen kind, not from the amounts: 419 on a base of 2001 would give
    // about 20.94.
    EXPECT_EQ(o.sazba, kc("21"));
    EXPECT_EQ(o.dokladZ, 77);
    EXPECT_EQ(o.datZapl, QDate(2025, 3, 5));
}

TEST(OdecetZalohyDialog, AnAmountThatIsNoNumberOrNegativeIsToldAndTheDialogStays)
{
    for (const char* zadano : {"abc", "-5"}) {
        // Created anew in each round, so the count below covers only the messages of this input.
        ui::Responder r;
        TFormSG3 d(k2024);
        d.show();
        napis(d.EditKcZal, u(zadano));
        QTest::mouseClick(d.btnZapsat, Qt::LeftButton);
        // A dialog that was never closed also reports Rejected, so the visibility check that
        // follows is what shows it stayed open.
        EXPECT_EQ(d.result(), int(QDialog::Rejected)) << zadano;
        EXPECT_TRUE(d.isVisible()) << zadano;
        ASSERT_EQ(r.texts().size(), 1) << zadano;
        EXPECT_TRUE(r.texts().first().startsWith(u("Výše zálohy"))) << r.texts().first().toStdString();
    }
}

} // namespace documents_odecetzalohy_test
