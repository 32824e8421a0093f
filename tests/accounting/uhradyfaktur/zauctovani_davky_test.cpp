// "Zaúčtovat" of both invoice books: the posting dialog over a range
// or the marked invoices writes the journal rows of each unposted invoice,
// marks it posted, and writes its history and posting-history lines; a bad
// period or an empty selection writes nothing and leaves the dialog open.
#include "uhradytest.h"
#include "support/vyber.h"
#include <QCheckBox>
#include "accounting/faktury/formu13.h"
#include "accounting/uhradyfaktur/formud5.h"
#include "shared/records/tu001.h"
#include "platform/programtime.h"

namespace zauctovanidavky {

using namespace uhradytest;

class ZauctovaniDavkyTest : public UhradyTest {
protected:
    // The journal rows of an invoice, "MD|DAL|KC|POZNAMKA" by RADEK.
    QStringList denik(const char* zdroj, qint64 n)
    {
        return radky(u("select trim(UCETM) || '|' || trim(UCETD) || '|' || cast(KC as numeric(18,2)) || '|' || POZNAMKA"
                       " from H052 where ZDROJ = :P1 and DOKLAD = :P2 order by RADEK"),
                     {QString::fromLatin1(zdroj), n});
    }
    // The dialog from the book's button, worked by `krok`.
    void zauctuj(QWidget* kniha, const std::function<void(TFormUD5*)>& krok, QStringList* dalsiOkna = nullptr)
    {
        QPushButton* b = tlacitkoV(kniha, u("Zaúčtovat"));
        ASSERT_TRUE(b && b->isEnabled());
        bool bylo = false;
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormUD5*>(w);
            ASSERT_TRUE(d);
            bylo = true;
            krok(d);
            if (d->isVisible()) klikni(d->btnZrusit);
        });
        if (dalsiOkna)
            skript.jinak([dalsiOkna](QWidget* w) {
                *dalsiOkna << w->windowTitle();
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            });
        klikni(b);
        zpracuj();
        EXPECT_TRUE(bylo);
    }
};

TEST_F(ZauctovaniDavkyTest, AnIssuedInvoiceIsPostedByTotalsOnAFreshFirstStart)
{
    vlozFakturu({260101, {{"KCBD2", 1000}, {"KCDPH2", 210}, {"KCCELC", 1210}, {"FAKTCELK", 1210}}});
    ASSERT_TRUE(otevriKnihu());
    ASSERT_TRUE(naFakturu(260101));
    QString titulek;
    zauctuj(kniha(), [&](TFormUD5* d) {
        titulek = d->windowTitle();
        EXPECT_EQ(d->FAKTURA1->text(), u("260101"));
        EXPECT_EQ(d->FAKTURA2->text(), u("260101"));
        EXPECT_FALSE(d->CheckBox1->isChecked());
        // The firm posts on the VAT date: neither date nor period is asked.
        EXPECT_FALSE(d->DatZauct->isEnabled());
        EXPECT_EQ(d->UcetNV->text(), u("602000"));
        klikni(d->btnZauct);
    });
    EXPECT_EQ(titulek, u("Zaúčtování vystavených faktur (označeny faktury: 0)"));
    EXPECT_TRUE(program->odpovedi().saw(u("Bylo zaúčtováno 1 faktur !"))) << vse();
    const QString ucetDPH = hodnota(u("select trim(UCETDPH) from HC06 where TYPDPH = '210'"));
    ASSERT_FALSE(ucetDPH.isEmpty());
    EXPECT_EQ(denik("FV", 260101), (QStringList{u("311000|") + ucetDPH + u("|210.00|DPH - ALFA s.r.o."),
                                                u("311000|602000|1000.00|ALFA s.r.o.")}));
    EXPECT_EQ(radky(u("select distinct char_length(GUID) || '|' || DP || '|' || OBDOBI from H052 where ZDROJ = 'FV'")),
              QStringList{u("36|09|") + QString::number(programtime::today().year() * 100 + programtime::today().month())});
    EXPECT_EQ(hodnota(u("select count(distinct GUID) from H052 where ZDROJ = 'FV'")), u("2"));
    EXPECT_EQ(hodnota(u("select ZAUCT || '|' || trim(UCETUC) from H023 where FAKTURA = 260101")), u("A|311000"));
    EXPECT_EQ(radky(u("select ZDROJ || '|' || TEXT || '|' || cast(KC as numeric(18,2)) from H079 where DOKLAD = 260101")),
              QStringList{u("FV|zápis zaúčtování faktury (2)|1210.00")});
    EXPECT_EQ(radky(u("select replace(TEXT, ascii_char(160), ' ') from H074 where FAKTURA = 260101")),
              QStringList{u("Automatické zaúčtování předpisu faktury - částka     1 210,00")});

    // Posted: a second run finds nothing and the dialog stays open.
    program->odpovedi().clear();
    bool otevreny = false;
    zauctuj(kniha(), [&](TFormUD5* d) {
        klikni(d->btnZauct);
        otevreny = d->isVisible();
    });
    EXPECT_TRUE(otevreny);
    EXPECT_TRUE(program->odpovedi().saw(u("Nebyla nalezena žádná faktura k zaúčtování"))) << vse();
    EXPECT_EQ(denik("FV", 260101).size(), 2);
    EXPECT_EQ(hodnota(u("select count(*) from H079")), u("1"));
}

// The revenue account typed is one of the chart's: a number the chart lacks
// opens the chart, and the account chosen there is the one posted to.
TEST_F(ZauctovaniDavkyTest, AnAccountTheChartLacksIsChosenFromTheChart)
{
    vlozFakturu({260103, {{"KCBD2", 1000}, {"KCDPH2", 210}, {"KCCELC", 1210}, {"FAKTCELK", 1210}}});
    ASSERT_TRUE(otevriKnihu());
    ASSERT_TRUE(naFakturu(260103));
    QStringList nabidka;
    zauctuj(kniha(), [&](TFormUD5* d) {
        {
            testsupport::ModalniSkript vyber;
            vyber.pak(testsupport::zvolVeVyberu("UCET", u("604000"), &nabidka));
            d->UcetNV->setFocus();
            d->UcetNV->selectAll();
            testsupport::pis(d->UcetNV, u("999"));
            QTest::keyClick(d->UcetNV, Qt::Key_Tab);
            zpracuj();
        }
        EXPECT_EQ(d->UcetNV->text(), u("604000"));
        // An account of the chart passes without the chart.
        d->UcetNV->setFocus();
        d->UcetNV->selectAll();
        testsupport::pis(d->UcetNV, u("6040"));
        QTest::keyClick(d->UcetNV, Qt::Key_Tab);
        zpracuj();
        EXPECT_EQ(d->UcetNV->text(), u("604000"));
        klikni(d->btnZauct);
    });
    EXPECT_TRUE(nabidka.contains(u("602000")));
    EXPECT_EQ(denik("FV", 260103).value(1), u("311000|604000|1000.00|ALFA s.r.o."));
}

// A foreign-currency invoice: the VAT row is the difference of the rounded
// CZK gross and base; what the CZK total leaves goes to the rounding account.
TEST_F(ZauctovaniDavkyTest, AForeignInvoicePostsItsVatAsTheDifferenceOfRoundedAmounts)
{
    vlozFakturu({260102, {{"MENA", "EUR"}, {"KURZ", 25.5}, {"KOEFKURZU", 1}, {"KCBD2", 100.33}, {"KCDPH2", 21.07},
                          {"FAKTCELK", 121.40}, {"KCCELC", 3096}}});
    ASSERT_TRUE(otevriKnihu());
    ASSERT_TRUE(naFakturu(260102));
    zauctuj(kniha(), [&](TFormUD5* d) { klikni(d->btnZauct); });
    // 121,40 × 25,5 = 3 095,70; 100,33 × 25,5 = 2 558,42 (2 558,415 away from zero).
    const QString ucetDPH = hodnota(u("select trim(UCETDPH) from HC06 where TYPDPH = '210'"));
    EXPECT_EQ(denik("FV", 260102), (QStringList{u("311000|") + ucetDPH + u("|537.28|DPH - ALFA s.r.o."),
                                                u("311000|602000|2558.42|ALFA s.r.o."),
                                                u("311000|648000|0.30|ALFA s.r.o.")}))
        << vse();
}

// The marked invoices of the received book, on a given period: the period
// goes unchanged into every row; a period of a 13th month is refused first.
TEST_F(ZauctovaniDavkyTest, MarkedReceivedInvoicesArePostedInAGivenPeriodAndABadPeriodIsRefused)
{
    vlozPrijatou(5001, {{"KCBD2", 1000}, {"KCDPH2", 210}, {"KCCELC", 1210}, {"FAKTCELK", 1210}});
    vlozPrijatou(5002, {{"KCBD1", 100}, {"KCDPH1", 12}, {"KCCELC", 112}, {"FAKTCELK", 112}});
    vlozPrijatou(5003, {{"KCBD2", 50}, {"KCDPH2", 10.5}, {"KCCELC", 60.5}, {"FAKTCELK", 60.5}});
    TU001.FPObdUct = 3;
    TFormU12* k = otevriPrijate();
    ASSERT_TRUE(k);
    k->f5key = QStringList{u("5001"), u("5002")};
    const int rok = programtime::today().year();
    QStringList okna;
    zauctuj(k, [&](TFormUD5* d) {
        EXPECT_TRUE(d->CheckBox1->isChecked());
        EXPECT_FALSE(d->FAKTURA1->isEnabled());
        EXPECT_TRUE(d->ObdZauct->isEnabled());
        napis(d->ObdZauct, QString::number(rok) + u("13"));
        klikni(d->btnZauct);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(program->odpovedi().saw(u("Chybně zadané období zaúčtování !"))) << vse();
        EXPECT_EQ(hodnota(u("select count(*) from H052")), u("0"));
        napis(d->ObdZauct, QString::number(rok) + u("03"));
        klikni(d->btnZauct);
    }, &okna);
    // The posted invoices' accounting vouchers are previewed.
    EXPECT_EQ(okna, QStringList{u("Prohlížení sestavy před tiskem")});
    EXPECT_TRUE(program->odpovedi().saw(u("Bylo zaúčtováno 2 faktur !"))) << vse();
    EXPECT_EQ(denik("FP", 5001), (QStringList{u("343021|321000|210.00|DPH - Dodavatel a.s."), u("131000|321000|1000.00|Dodavatel a.s.")}));
    EXPECT_EQ(denik("FP", 5002).size(), 2);
    EXPECT_TRUE(denik("FP", 5003).isEmpty());
    EXPECT_EQ(radky(u("select distinct OBDOBI from H052")), QStringList{QString::number(rok) + u("03")});
    EXPECT_EQ(radky(u("select FAKTURA || ZAUCT from H021 order by FAKTURA")), (QStringList{u("5001A"), u("5002A"), u("5003N")}));
    EXPECT_EQ(hodnota(u("select count(*) from H072 where TEXT starting with 'Automatické zaúčtování'")), u("2"));
}

// By lines, in the order of their groups: a line's own account, else its VAT type's (exempt "410" to the
// exempt-base account, "716" to the non-taxable one); an invoice issued before
// the year's first day is left out and said so; a run the database refuses
// writes nothing and leaves the dialog open.
TEST_F(ZauctovaniDavkyTest, LinesGoToTheirAccountsOldInvoicesAreLeftOutAndAFailedRunWritesNothing)
{
    TU001.FVZpusZauc = 1;
    vlozFakturu({260111, {{"KCBD2", 100}, {"KCDPH2", 21}, {"KCBD11", 50}, {"KCND", 30}, {"KCCELC", 201}, {"FAKTCELK", 201}}},
                {{{"POPIS", "Práce"}, {"TYPDPH", "210"}, {"SAZBADPH", 21}, {"KCBD", 100}, {"UCET", "602100"}},
                 {{"POPIS", "Školení"}, {"TYPDPH", "410"}, {"SAZBADPH", 0}, {"KCBD", 50}},
                 {{"POPIS", "Poplatek"}, {"TYPDPH", "716"}, {"SAZBADPH", 0}, {"KCBD", 30}}});
    const QDate stary = QDate(programtime::today().year() - 1, 12, 30);
    vlozFakturu({260112, {{"DATVYST", stary}, {"DATDPH", stary}, {"KCBD2", 100}, {"KCDPH2", 21}, {"KCCELC", 121}, {"FAKTCELK", 121}}});
    testsupport::proved(data(), u("create exception E_TEST_DENIK 'deník zamčen'"));
    testsupport::proved(data(), u("create trigger T_TEST_DENIK for H052 before insert as begin"
                                  " if (new.KC = 50) then exception E_TEST_DENIK; end"));
    ASSERT_TRUE(otevriKnihu());
    ASSERT_TRUE(naFakturu(260111));
    zauctuj(kniha(), [&](TFormUD5* d) {
        EXPECT_TRUE(d->UcetNV->text().isEmpty());
        napis(d->FAKTURA1, u("260111"));
        napis(d->FAKTURA2, u("260112"));
        klikni(d->btnZauct);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(zpravy().join('\n').contains(u("Při zaúčtování faktur došlo k chybě !"))) << vse();
        EXPECT_EQ(hodnota(u("select count(*) from H052")), u("0"));
        EXPECT_EQ(hodnota(u("select count(*) from H079")), u("0"));
        EXPECT_EQ(radky(u("select ZAUCT from H023 order by FAKTURA")), (QStringList{u("N"), u("N")}));
        testsupport::proved(data(), u("drop trigger T_TEST_DENIK"));
        program->odpovedi().clear();
        klikni(d->btnZauct);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(zpravy(), (QStringList{u("Byly vynechány faktury (1) z minulých let !"), u("Bylo zaúčtováno 1 faktur !")}));
    EXPECT_EQ(denik("FV", 260111), (QStringList{u("311000|") + hodnota(u("select trim(UCETDPH) from HC06 where TYPDPH = '210'")) +
                                                    u("|21.00|DPH - ALFA s.r.o."),
                                                u("311000|604000|50.00|ALFA s.r.o."), u("311000|324000|30.00|ALFA s.r.o."),
                                                u("311000|602100|100.00|ALFA s.r.o.")}))
        << vse();
    EXPECT_TRUE(denik("FV", 260112).isEmpty());
    EXPECT_EQ(radky(u("select ZAUCT from H023 order by FAKTURA")), (QStringList{u("A"), u("N")}));
}

} // namespace zauctovanidavky
