// The page "Splatnost" and the frame's functions as the user works them: an
// instalment schedule made of 150 asked instalments has 120 rows a calendar
// month apart (31 January gives the last days of the shorter months), the
// principal of a row edited moves the rest of its repayment into interest,
// the totals stand under the grid and the schedule is written with the
// invoice; F5 in the lines splits a line's amount as one with VAT; "Načíst
// kurz" on a CZK invoice gives the rate 1.
#include "accounting/fakturyp/fakturyptest.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QTabWidget>
#include "accounting/fakturyp/splatkyfp.h"
#include "platform/ui.h"

namespace splatkyfp {

using namespace fakturyptest;

class SplatkyFPTest : public FakturyPTest {
protected:
    QStringList splatky(int kolik)
    {
        QStringList s;
        MemTable& t = kniha->H047;
        for (int i = 0; i < kolik && i < t.RecordCount(); ++i) {
            t.setRecNo(i + 1);
            s << t.FieldByName(u("DATSPLAT")).AsDate().toString(u("dd.MM.yyyy")) + u("|") + t.CastkaPole(u("CASTKA")).toString(2)
                     + u("|") + t.CastkaPole(u("JISTINA")).toString(2) + u("|") + t.CastkaPole(u("UROKY")).toString(2);
        }
        return s;
    }
    void vytvor(const QString& pocet)
    {
        napis("SP_POCET", pocet);
        UzivatelskyProgram::klikni(ramec()->btnVytvorSplatky);
        zpracuj();
    }
};

TEST_F(SplatkyFPTest, AnInstalmentScheduleIsMadeSplitAndWritten)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Leasing s.r.o."));
    napis("VARSYM", u("9001"));
    napis("TEXTFA", u("Splátky"));
    radek(u("009"), u("3000"));
    TFrameUF2* f = ramec();
    testsupport::zalozka(f->PageControlA1, u("Splatnost"));
    EXPECT_FALSE(f->btnVytvorSplatky->isEnabled());
    UzivatelskyProgram::klikni(f->RadioGroupSplat1->button(1));
    zpracuj();
    ASSERT_TRUE(f->btnVytvorSplatky->isEnabled());
    napis("SP_CASTKA", u("1000"));
    napis("SP_DATUM", u("31.01.2026"));
    napis("SP_TEXT", u("Leasing"));
    vytvor(u("150"));
    EXPECT_EQ(kniha->H047.RecordCount(), 120);
    EXPECT_EQ(splatky(4), (QStringList{u("31.01.2026|1000.00|1000.00|0.00"), u("28.02.2026|1000.00|1000.00|0.00"),
                                       u("31.03.2026|1000.00|1000.00|0.00"), u("30.04.2026|1000.00|1000.00|0.00")}));
    EXPECT_EQ(f->PanelSplatek[1]->text().simplified().replace(QChar(0xA0), QLatin1Char(' ')), u("Celkem 120 000,00"));
    // none asked, none made; a negative count neither
    vytvor(u("0"));
    EXPECT_EQ(kniha->H047.RecordCount(), 0);
    vytvor(u("-5"));
    EXPECT_EQ(kniha->H047.RecordCount(), 0);
    // letters are no count: the edit takes none of them
    vytvor(u("abc"));
    EXPECT_FALSE(ramec()->EditPole(u("SP_POCET"))->text().contains(QLatin1Char('a')));
    EXPECT_EQ(kniha->H047.RecordCount(), 0);
    vytvor(u("3"));
    ASSERT_EQ(kniha->H047.RecordCount(), 3);
    // the principal of the first row typed: the rest of the repayment is interest
    QTableView* g = f->DBGridSplatky;
    auto* m = qobject_cast<MemTableModel*>(g->model());
    ASSERT_TRUE(m);
    const int sJistina = m->columnOf(u("JISTINA"));
    ASSERT_GE(sJistina, 0);
    // a new invoice is in no payment order and paid by nothing yet
    EXPECT_TRUE(g->isColumnHidden(m->columnOf(u("DATPP"))));
    EXPECT_TRUE(g->isColumnHidden(m->columnOf(u("DATZAPL"))));
    g->setFocus();
    g->setCurrentIndex(m->index(0, sJistina));
    zpracuj();
    QTest::keyClick(g, Qt::Key_F2);
    zpracuj();
    QWidget* e = QApplication::focusWidget();
    ASSERT_TRUE(e);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    testsupport::pis(e, u("800"));
    QTest::keyClick(e, Qt::Key_Return);
    zpracuj();
    if (kniha->H047.state() != MemTable::State::Browse) kniha->H047.Post();
    zpracuj();
    EXPECT_EQ(splatky(1), QStringList{u("31.01.2026|1000.00|800.00|200.00")});
    EXPECT_EQ(f->PanelSplatek[3]->text().simplified(), u("Úroky 200,00"));
    EXPECT_EQ(f->PanelSplatek[1]->text().simplified().replace(QChar(0xA0), QLatin1Char(' ')), u("Celkem 3 000,00"));
    program->odpovedi().answer(ui::Yes);
    program->odpovedi().answer(ui::No);
    zapsat();
    const QString n = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    EXPECT_EQ(radky(u("select TYP, DATSPLAT, CASTKA, JISTINA, UROKY, TEXT from H047 where FAKTURA = :P1 order by DATSPLAT"), {n}),
              (QStringList{u("2|31.01.2026|1000|800|200|Leasing"), u("2|28.02.2026|1000|1000|0|Leasing"),
                           u("2|31.03.2026|1000|1000|0|Leasing")}));
    EXPECT_EQ(hodnota(u("select DRUH from H021 where FAKTURA = :P1"), {n}), u("S"));
    // browsed: the schedule as written with its dates, what remains to pay and to order
    kniha->PageControl1->setCurrentIndex(0);
    zpracuj();
    kniha->PageControl1->setCurrentIndex(1);
    zpracuj();
    EXPECT_EQ(kniha->H047.RecordCount(), 3);
    EXPECT_FALSE(g->isColumnHidden(m->columnOf(u("DATPP"))));
    EXPECT_EQ(kniha->U221.FieldByName(u("SP_POCET")).AsInteger(), 3);
    EXPECT_EQ(f->ZbyvaUhradit[0]->text().replace(QChar(0xA0), QLatin1Char(' ')), u("3 000,00"));
    EXPECT_EQ(f->ZbyvaUhradit[1]->text(), u("0,00"));
    EXPECT_EQ(f->ZbyvaUhradit[2]->text().replace(QChar(0xA0), QLatin1Char(' ')), u("3 000,00"));
}

TEST_F(SplatkyFPTest, F5SplitsTheLineAsAnAmountWithVat)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Pět"));
    napis("VARSYM", u("5"));
    napis("TEXTFA", u("Zboží"));
    const struct {
        const char* castka;
        const char* zaklad;
        const char* dph;
    } pripady[] = {{"121", "100.00", "21.00"}, {"100", "82.64", "17.36"}};
    int i = 0;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.castka);
        radek(u("310"), u(p.castka));
        ASSERT_EQ(kniha->U222.RecordCount(), i + 1);
        kniha->U222.setRecNo(i + 1);
        ramec()->DBGridA2->setFocus();
        ramec()->DBGridA2->setCurrentIndex(ramec()->DataSourceA2->index(i, 0));
        zpracuj();
        QTest::keyClick(ramec()->DBGridA2, Qt::Key_F5);
        zpracuj();
        kniha->U222.setRecNo(i + 1);
        EXPECT_EQ(kniha->U222.CastkaPole(u("KCBD")).toString(2), u(p.zaklad));
        EXPECT_EQ(kniha->U222.CastkaPole(u("KCDPH")).toString(2), u(p.dph));
        ++i;
    }
    EXPECT_EQ(naObrazovce("KCBD2"), u("182,64"));
    EXPECT_EQ(naObrazovce("KCDPH2"), u("38,36"));
}

TEST_F(SplatkyFPTest, TheRateOfACzkInvoiceIsOneInRed)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("KURZ", u("0"));
    EXPECT_TRUE(zpravy().contains(u("Kurz musí být kladné číslo !"))) << vse();
    EXPECT_EQ(kniha->U221.CastkaPole(u("KURZ")), Currency::fromInt(1));
    kniha->U221.Edit();
    kniha->U221.FieldByName(u("KURZ")).setAsCurrency(Currency::fromInt(2));
    kniha->U221.Post();
    UzivatelskyProgram::klikni(ramec()->btnKurz);
    zpracuj();
    EXPECT_EQ(kniha->U221.CastkaPole(u("KURZ")), Currency::fromInt(1));
    EXPECT_TRUE(ramec()->EditPole(u("KURZ"))->styleSheet().contains(u("red")));
    // "Status" asks the VAT register only about a Czech VAT number
    program->odpovedi().clear();
    UzivatelskyProgram::klikni(ramec()->btnStatus);
    zpracuj();
    napis("DIC", u("SK2020123456"));
    UzivatelskyProgram::klikni(ramec()->btnStatus);
    zpracuj();
    EXPECT_EQ(zpravy(), (QStringList{u("Aktuální firma nemá zadané DIČ !"), u("Aktuální firma nemá české DIČ !")}));
    EXPECT_EQ(UzivatelskyProgram::fokus(), ramec()->EditPole(u("PUVDOKLAD")));
}

TEST(PocetSplatek, OnlyAWholeNumberCounts)
{
    EXPECT_EQ(fp::PocetSplatek(u("12")), 12);
    EXPECT_EQ(fp::PocetSplatek(u("-5")), -5);
    EXPECT_FALSE(fp::PocetSplatek(u("abc")));
}

} // namespace splatkyfp
