// The checks of a received invoice as its user meets them on a fresh first
// start: the control-statement questions of a VAT payer from 10 000,00 up,
// none for a smaller invoice or a firm that pays no VAT, the currency total
// against its lines, the supplier's invoices with the same variable symbol
// listed until the write is allowed, and the variable symbols a head cannot take.
#include "accounting/fakturyp/fakturyptest.h"
#include <QDialog>
#include <QLabel>
#include "platform/ui.h"
#include "support/modalni.h"
#include "books/seznamknihy.h"

namespace kontrolafp {

using namespace fakturyptest;

const char* const kKH = "Nebylo zadáno číslo dokladu pro kontrolní hlášení !\rPokračovat v zápisu faktury ?";
const char* const kAdresar = "Dodavatel nenalezen v adresáři !\rZapsat dodavatele do adresáře ?";

class KontrolaFPTest : public FakturyPTest {
protected:
    // A new invoice of `dodavatel` with variable symbol `vs` and one line.
    void faktura(const QString& dodavatel, const QString& vs, const QString& typ, const QString& zaklad)
    {
        ASSERT_TRUE(zacni()) << vse();
        napis("NAZEV", dodavatel);
        if (!vs.isEmpty()) napis("VARSYM", vs);
        napis("TEXTFA", u("Služby"));
        radek(typ, zaklad);
        ASSERT_EQ(kniha->U222.RecordCount(), 1) << vse();
    }
    int faktur() { return hodnota(u("select count(*) from H021")).toInt(); }
};

TEST_F(KontrolaFPTest, ControlStatementDataAreAskedFromTenThousandForAPayerOnly)
{
    struct Pripad {
        const char* nazev;
        bool platce;
        const char* zaklad;
        bool otazka;
    } pripady[] = {
        {"Dodavatel Deset", true, "10000", true},
        {"Dodavatel Pod", true, "9999.99", false},
        {"Dodavatel Neplátce", false, "10000", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TH002.PlatceDPH = p.platce ? u("A") : u("N");
        program->odpovedi().clear();
        ASSERT_NO_FATAL_FAILURE(faktura(u(p.nazev), u("2026001"), u("009"), u(p.zaklad)));
        const int pred = faktur();
        if (p.otazka) {
            // "No" keeps the entry open with what was typed, and nothing is written.
            program->odpovedi().answer(ui::No);
            zapsat();
            EXPECT_TRUE(zpravy().contains(u(kKH))) << vse();
            EXPECT_TRUE(kniha->bF2);
            EXPECT_EQ(naObrazovce("NAZEV"), u(p.nazev));
            EXPECT_EQ(kniha->U222.RecordCount(), 1);
            EXPECT_EQ(faktur(), pred);
            program->odpovedi().clear();
            napis("PUVDOKLAD", u("FA-1"));
            napis("DIC", u("CZ25596641"));
        }
        program->odpovedi().answer(ui::Yes);   // the supplier into the address book
        program->odpovedi().answer(ui::No);    // no posting
        zapsat();
        EXPECT_FALSE(zpravy().contains(u(kKH))) << vse();
        EXPECT_TRUE(zpravy().contains(u(kAdresar))) << vse();
        EXPECT_EQ(faktur(), pred + 1) << vse();
        EXPECT_EQ(hodnota(u("select count(*) from H031 where NAZEV = :P1"), {u(p.nazev)}), u("1")) << vse();
    }
}

TEST_F(KontrolaFPTest, AnInvoiceWithoutVariableSymbolIsNotWritten)
{
    ASSERT_NO_FATAL_FAILURE(faktura(u("Dodavatel Bez"), QString(), u("009"), u("100")));
    zapsat();
    EXPECT_TRUE(zpravy().contains(u("Nebyl zadán variabilní symbol !\rFakturu nelze zapsat !"))) << vse();
    EXPECT_TRUE(kniha->bF2);
    EXPECT_EQ(faktur(), 0);
}

TEST_F(KontrolaFPTest, ACurrencyTotalOtherThanItsLinesIsQuestioned)
{
    ASSERT_NO_FATAL_FAILURE(faktura(u("Dodavatel Euro"), u("55"), u("009"), u("99")));
    napis("MENA", u("EUR"));
    napis("KURZ", u("25"));
    napis("FAKTCELK", u("100"));
    ASSERT_EQ(kniha->U221.CastkaPole(u("FAKTCELK")), Currency::fromInt(100)) << vse();
    program->odpovedi().answer(ui::No);
    zapsat();
    EXPECT_TRUE(zpravy().contains(u("POZOR !!! nesouhlasí celková částka 100,00 EUR\rse součtem částek z jednotlivých řádků - "
                                    "99,00 !\rPokračovat v zápisu faktury ?")))
        << vse();
    EXPECT_TRUE(kniha->bF2);
    EXPECT_EQ(naObrazovce("MENA"), u("EUR"));
    EXPECT_EQ(faktur(), 0);
    // the same total as its lines: not asked
    program->odpovedi().clear();
    napis("FAKTCELK", u("99"));
    program->odpovedi().answer(ui::Yes);
    program->odpovedi().answer(ui::No);
    zapsat();
    EXPECT_FALSE(vse().find("POZOR !!!") != std::string::npos) << vse();
    EXPECT_EQ(faktur(), 1) << vse();
}

TEST_F(KontrolaFPTest, TheSuppliersInvoiceWithTheSameSymbolIsListedUntilTheWriteIsAllowed)
{
    ASSERT_NO_FATAL_FAILURE(faktura(u("Dodavatel Alfa"), u("777"), u("009"), u("100")));
    program->odpovedi().answer(ui::Yes);
    program->odpovedi().answer(ui::No);
    zapsat();
    ASSERT_EQ(faktur(), 1) << vse();
    const QString prvni = hodnota(u("select FAKTURA from H021"));
    program->odpovedi().clear();
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Alfa"));
    QStringList videno;
    {
        testsupport::ModalniSkript s;
        // the first exit lists the earlier invoice; going back leaves the focus on the symbol
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QDialog*>(w);
            ASSERT_TRUE(d);
            videno << d->windowTitle();
            auto* g = d->findChild<QTableView*>(u("DBGridDupl"));
            ASSERT_TRUE(g);
            ASSERT_EQ(g->model()->rowCount(), 1);
            videno << g->model()->index(0, 0).data().toString();
            UzivatelskyProgram::klikni(d->findChild<QPushButton*>(u("btnZpet")));
        });
        // the next exit again; this time the write is allowed
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QDialog*>(w);
            ASSERT_TRUE(d);
            UzivatelskyProgram::klikni(d->findChild<QPushButton*>(u("btnPovolitZapis")));
        });
        napis("VARSYM", u("777"));
        EXPECT_EQ(UzivatelskyProgram::fokus(), ramec()->EditPole(u("VARSYM")));
        napis("VARSYM", u("777"));
    }
    EXPECT_EQ(videno, (QStringList{u("Faktura se zadaným VarSym již v knize je zapsána"), prvni}));
    // no more lists in this entry (a dialog now would fail the test)
    napis("VARSYM", u("777"));
    napis("TEXTFA", u("Služby"));
    radek(u("009"), u("50"));
    program->odpovedi().answer(ui::No);
    zapsat();
    EXPECT_EQ(faktur(), 2) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H021 where VARSYM = 777")), u("2"));
}

TEST_F(KontrolaFPTest, VariableSymbolsAHeadCannotTakeAreRefusedOrWarned)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Symbol"));
    // thirty digits: no number the head can hold; the edit keeps the focus and nothing is stored
    napis("VARSYM", u("123456789012345678901234567890"));
    EXPECT_TRUE(zpravy().contains(u("'123456789012345678901234567890' není platné číslo !"))) << vse();
    EXPECT_TRUE(kniha->U221.FieldByName(u("VARSYM")).isNull());
    EXPECT_EQ(UzivatelskyProgram::fokus(), ramec()->EditPole(u("VARSYM")));
    // eleven digits: warned and kept
    program->odpovedi().clear();
    napis("VARSYM", u("12345678901"));
    EXPECT_TRUE(zpravy().contains(u("Pozor - variabilní symbol má více než 10 znaků !"))) << vse();
    EXPECT_EQ(kniha->U221.FieldByName(u("VARSYM")).AsInt64(), 12345678901LL);
    // left empty: told, and on to the supplier's document number
    program->odpovedi().clear();
    QLineEdit* vs = ramec()->EditPole(u("VARSYM"));
    vs->setFocus();
    zpracuj();
    vs->selectAll();
    QTest::keyClick(vs, Qt::Key_Delete);
    QTest::keyClick(vs, Qt::Key_Tab);
    zpracuj();
    EXPECT_TRUE(zpravy().contains(u("Variabilní symbol musí být zadán"))) << vse();
    EXPECT_EQ(UzivatelskyProgram::fokus(), ramec()->EditPole(u("PUVDOKLAD")));
}

} // namespace kontrolafp

namespace kontrolafp {

// An invoice issued in another year is corrected only after the warning; the
// VAT date that differs from the issue date stands in red.
TEST_F(KontrolaFPTest, AnotherYearsInvoiceWarnsBeforeItsCorrection)
{
    ASSERT_NO_FATAL_FAILURE(faktura(u("Dodavatel Loni"), u("31"), u("009"), u("100")));
    program->odpovedi().answer(ui::Yes);
    program->odpovedi().answer(ui::No);
    zapsat();
    const QString n = hodnota(u("select FAKTURA from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    const int rok = TU001.Rok;
    testsupport::proved(data(), u("update H021 set DATVYST = :P1"), {QDate(rok - 1, 6, 1)});
    kniha->OpenDS1();
    zpracuj();
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {n}));
    const QString varovani = u("Faktura nebyla vystavena v roce %1 !\rMěla by se opravit v archivu a pak provést přenos faktur a "
                               "úhrad !\rOpravdu chcete fakturu opravit ?")
                                 .arg(rok);
    program->odpovedi().clear();
    program->odpovedi().answer(ui::No);
    EXPECT_FALSE(zacni(Qt::NoModifier, Qt::Key_F9));
    EXPECT_TRUE(zpravy().contains(varovani)) << vse();
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    ASSERT_TRUE(zacni(Qt::NoModifier, Qt::Key_F9)) << vse();
    // the VAT date of the invoice is not its issue date: red
    const QPalette p = ramec()->EditPole(u("DATDPH"))->palette();
    EXPECT_EQ(p.color(QPalette::Text), QColor(Qt::red));
    napis("DATDPH", QDate(rok - 1, 6, 1).toString(u("dd.MM.yyyy")));
    EXPECT_EQ(ramec()->EditPole(u("DATDPH"))->palette().color(QPalette::Text), QColor(Qt::black));
}

} // namespace kontrolafp
