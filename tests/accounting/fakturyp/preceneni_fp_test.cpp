// The year-end revaluation of payables as a bookkeeper works it: euro
// invoices typed into "Účetnictví → Faktury přijaté", the page "Kurzové
// rozdíly", the currency and the year-end rate typed, "Výpočet" and
// "Zapsat"; then the revaluation table, the journal's "KP" rows and the
// invoices' history.
#include <QLabel>
#include <QTabBar>
#include <QTableView>
#include "accounting/faktury/strankapreceneni.h"
#include "fakturyptest.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/records/ts001.h"
#include "support/prostredi.h"

namespace precenenifp {

using namespace fakturyptest;

class PreceneniFPTest : public FakturyPTest {
protected:
    void SetUp() override
    {
        FakturyPTest::SetUp();
        TU001.FPUctPoZap = 0;
        program->odpovedi().fallback = ui::Yes;
    }
    // An invoice of `cm` euros at `kurz`, one line outside VAT.
    QString eurova(const QString& nazev, const QString& vs, const QString& cm, const QString& kurz)
    {
        EXPECT_TRUE(zacni()) << vse();
        napis("NAZEV", nazev);
        napis("VARSYM", vs);
        napis("MENA", u("EUR"));
        napis("KURZ", kurz);
        radek(u("009"), cm, u("Licence"));
        napis("FAKTCELK", cm);
        zapsat();
        return hodnota(u("select max(FAKTURA) from H021"));
    }
    TStrankaPreceneni* stranka()
    {
        QTabBar* tb = kniha->PageControl1->tabBar();
        const int i = kniha->PageControl1->indexOf(kniha->StrankaKR);
        EXPECT_GE(i, 0);
        UzivatelskyProgram::klikni(tb, tb->tabRect(i).center());
        zpracuj();
        EXPECT_EQ(kniha->PageControl1->currentWidget(), kniha->StrankaKR);
        return kniha->StrankaKR;
    }
    void zadej(TStrankaPreceneni* s, const QString& kurz)
    {
        s->EditMenaKR->selectAll();
        testsupport::pis(s->EditMenaKR, u("EUR"));
        s->EditKurzKR->selectAll();
        s->EditKurzKR->clear();
        testsupport::pis(s->EditKurzKR, kurz);
    }
    QStringList h077()
    {
        return radky(u("select FAKTURA || '|' || cast(CMNEZAPL as numeric(18,2)) || '|' || cast(KURZ1 as numeric(18,2)) || '|' || "
                       "cast(KURZ2 as numeric(18,2)) || '|' || cast(KCROZDIL as numeric(18,2)) from H077 order by FAKTURA"));
    }
    QStringList kp()
    {
        return radky(u("select DOKLAD || '|' || DATUM || '|' || UCETM || '|' || UCETD || '|' || cast(KC as numeric(18,2)) "
                       "from H052 where ZDROJ = 'KP' order by DOKLAD, RADEK"));
    }
};

TEST_F(PreceneniFPTest, AYearEndRateBelowTheInvoicesGainsOnTheInvoiceAccountAndARewriteKeepsOneSet)
{
    const QString a = eurova(u("Dodavatel EU A"), u("5001"), u("1000"), u("25"));
    const QString b = eurova(u("Dodavatel EU B"), u("5002"), u("400"), u("25"));
    ASSERT_FALSE(b.isEmpty()) << vse();
    ASSERT_EQ(hodnota(u("select MENA || '|' || KURZ || '|' || FAKTCELK || '|' || KCCELC || '|' || UCETUC from H021 where FAKTURA = :P1"), {a}),
              u("EUR|25.0000|1000.0000|25000.0000|000000"));
    TStrankaPreceneni* s = stranka();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->EditMenaKR->text(), u("EUR"));
    EXPECT_FALSE(s->btnZapisKR->isEnabled());
    // Rates that are none are told and nothing is computed.
    for (const char* zly : {"abc", "0"}) {
        zadej(s, u(zly));
        program->odpovedi().clear();
        UzivatelskyProgram::klikni(s->btnVypocetKR);
        zpracuj();
        EXPECT_EQ(zpravy().size(), 1) << zly;
        EXPECT_FALSE(s->btnZapisKR->isEnabled());
    }
    zadej(s, u("24,50"));
    UzivatelskyProgram::klikni(s->btnVypocetKR);
    zpracuj();
    ASSERT_TRUE(s->btnZapisKR->isEnabled()) << vse();
    EXPECT_EQ(s->CRDBGridA41->model()->rowCount(), 2);
    program->odpovedi().clear();
    UzivatelskyProgram::klikni(s->btnZapisKR);
    zpracuj();
    EXPECT_EQ(zpravy(), (QStringList{u("Opravdu chcete zapsat a zaúčtovat kurzové rozdíly ?"),
                                     u("Přecenění závazků kurzovými rozdíly bylo zapsáno a zaúčtováno !")}));
    EXPECT_EQ(h077(), (QStringList{a + u("|1000.00|25.00|24.50|-500.00"), b + u("|400.00|25.00|24.50|-200.00")}));
    const QString d3112 = TS001.Datum3112.toString(Qt::ISODate);
    // The payable shrank: a gain, debiting the invoice's account (none set: 321000).
    EXPECT_EQ(kp(), (QStringList{a + u("|") + d3112 + u("|321000|663000|500.00"), b + u("|") + d3112 + u("|321000|663000|200.00")}));
    EXPECT_EQ(hodnota(u("select count(*) from H072 where FAKTURA = :P1 and TEXT starting with 'zaúčtování kurzového rozdílu'"), {a}),
              u("1"));

    // B paid meanwhile: the rewrite of the year's euro set keeps A alone, its one row and one journal row.
    testsupport::proved(data(), u("insert into H071 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA, KURZ) "
                                  "values (:P1, 'BV', 10001, 1, current_date, 10000, 400, 'EUR', 25)"),
                        {b});
    zadej(s, u("26"));
    program->odpovedi().clear();
    UzivatelskyProgram::klikni(s->btnVypocetKR);   // "bude přepsáno": Yes
    zpracuj();
    ASSERT_EQ(s->CRDBGridA41->model()->rowCount(), 1) << vse();
    UzivatelskyProgram::klikni(s->btnZapisKR);
    zpracuj();
    EXPECT_EQ(h077(), QStringList{a + u("|1000.00|25.00|26.00|1000.00")});
    // The payable grew: a loss against the invoice's account.
    EXPECT_EQ(kp(), QStringList{a + u("|") + d3112 + u("|563000|321000|1000.00")});
}

} // namespace precenenifp
