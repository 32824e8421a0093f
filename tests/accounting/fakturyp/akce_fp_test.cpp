// The received-invoice book's side bar as its user meets it: "Akce
// (Ctrl-F8)" opens the book's action menu, whose commands change the
// posting state, the mark and the posting account of the current or the
// marked invoices and write their history, and whose later commands stand
// disabled saying what comes; "Nastavení" stands disabled saying what comes.
#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include "books/seznamknihy.h"
#include "fakturyptest.h"
#include "platform/ui.h"
#include "shared/text/dates.h"

namespace akcefp {

using namespace fakturyptest;

class AkceFPTest : public FakturyPTest {
protected:
    void SetUp() override
    {
        FakturyPTest::SetUp();
        TU001.FPUctPoZap = 0;   // no posting offered after "Zapsat"
        program->odpovedi().fallback = ui::Yes;
    }
    QString novaFaktura(const QString& nazev)
    {
        EXPECT_TRUE(zacni()) << vse();
        napis("NAZEV", nazev);
        napis("VARSYM", u("1001"));
        radek(u("310"), u("1000"), u("Práce"));
        zapsat();
        return hodnota(u("select max(FAKTURA) from H021"));
    }
    // Ctrl+F8 on the list: the menu shows; its item of `nazev` (object name).
    QAction* polozka(const char* nazev)
    {
        kniha->DBGrid1->setFocus();
        klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        EXPECT_TRUE(kniha->MenuF8->isVisible()) << "the action menu did not open";
        QAction* a = nullptr;
        for (QAction* x : kniha->MenuF8->actions())
            if (x->objectName() == QLatin1String(nazev)) a = x;
        kniha->MenuF8->close();
        zpracuj();
        EXPECT_TRUE(a) << nazev;
        return a;
    }
    // The text typed into the input dialog the command opens, then OK.
    static testsupport::ModalniSkript::Krok napisDoDialogu(const QString& titulek, const QString& text)
    {
        return [=](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), titulek);
            auto* e = d->findChild<QLineEdit*>();
            ASSERT_TRUE(e);
            testsupport::pis(e, text);
            d->accept();
        };
    }
};

TEST_F(AkceFPTest, TheActionMenuChangesThePostingStateOfTheCurrentInvoiceBothWays)
{
    const QString n = novaFaktura(u("Dodavatel Alfa"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    ASSERT_EQ(hodnota(u("select ZAUCT from H021")), u("N"));
    QAction* a = polozka("mnuF8A1");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), u("Nastavit \"zaúčtováno\""));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    a->trigger();
    zpracuj();
    EXPECT_EQ(zpravy(), QStringList{u("Opravdu změnit stav zaúčtování faktury č. ") + n + u(" ?")});
    EXPECT_EQ(hodnota(u("select ZAUCT from H021 where FAKTURA = :P1"), {n}), u("A"));
    EXPECT_EQ(radky(u("select TEXT from H072 where FAKTURA = :P1 order by ID"), {n}),
              (QStringList{u("Zápis faktury "), u("Oprava stavu zaúčtování faktury -> A")}));
    // The list shows it; the item now offers the way back, and "No" changes nothing.
    EXPECT_EQ(kniha->pFIBDataSet1->FieldText(u("ZAUCT")).trimmed(), u("A"));
    a = polozka("mnuF8A1");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), u("Nastavit \"nezaúčtováno\""));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::No);
    a->trigger();
    zpracuj();
    EXPECT_EQ(hodnota(u("select ZAUCT from H021")), u("A"));
    program->odpovedi().answer(ui::Yes);
    a->trigger();
    zpracuj();
    EXPECT_EQ(hodnota(u("select ZAUCT from H021")), u("N"));
    EXPECT_EQ(hodnota(u("select count(*) from H072 where FAKTURA = :P1"), {n}), u("3"));
}

TEST_F(AkceFPTest, TheMarkOfTheMarkedInvoicesIsSetAndACancelledDialogSetsNothing)
{
    const QString n1 = novaFaktura(u("Dodavatel Alfa"));
    const QString n2 = novaFaktura(u("Dodavatel Beta"));
    const QString n3 = novaFaktura(u("Dodavatel Gama"));
    ASSERT_EQ(hodnota(u("select count(*) from H021")), u("3")) << vse();
    // the first and the third marked by Space on their rows
    for (const QString& n : {n1, n3}) {
        ASSERT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {n}));
        zpracuj();
        kniha->DBGrid1->setFocus();
        klavesa(Qt::Key_Space);
    }
    ASSERT_EQ(kniha->f5key.size(), 2) << vse();
    QAction* a = polozka("mnuF8A2");
    ASSERT_TRUE(a);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        a->trigger();
        zpracuj();
    }
    EXPECT_EQ(hodnota(u("select count(*) from H021 where ZNAK is not null and ZNAK <> ''")), u("0"));
    program->odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        // longer than the column: the dialog takes what the mark keeps
        s.pak(napisDoDialogu(u("Nastavení znaku označených (2) faktur"), u("KONTROLA")));
        a->trigger();
        zpracuj();
    }
    EXPECT_EQ(zpravy(), QStringList{u("Znak označených (2) faktur byl nastaven !")}) << vse();
    EXPECT_EQ(radky(u("select FAKTURA, ZNAK from H021 order by FAKTURA")),
              (QStringList{n1 + u("|KON"), n2 + u("|"), n3 + u("|KON")}));
}

TEST_F(AkceFPTest, ThePostingAccountIsALiabilityAccountOrRefused)
{
    const QString n = novaFaktura(u("Dodavatel Alfa"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    const QString puvodni = hodnota(u("select UCETUC from H021"));
    struct Pripad {
        const char* ucet;
        bool prijato;
    };
    for (const Pripad& p : {Pripad{"abc", false}, Pripad{"310000", false}, Pripad{"400000", false}, Pripad{"32100", false},
                            Pripad{"518000", false}, Pripad{"321001", true}, Pripad{"000000", true}}) {
        SCOPED_TRACE(p.ucet);
        QAction* a = polozka("mnuF8A5");
        ASSERT_TRUE(a);
        program->odpovedi().clear();
        testsupport::ModalniSkript s;
        s.pak(napisDoDialogu(u("Nastavení účtu faktury ") + n, u(p.ucet)));
        a->trigger();
        zpracuj();
        if (p.prijato) {
            EXPECT_EQ(zpravy(), QStringList{u("Účet zaúčtování faktury ") + n + u(" byl nastaven na ") + u(p.ucet) + u(" !")});
            EXPECT_EQ(hodnota(u("select UCETUC from H021")), u(p.ucet));
            EXPECT_EQ(hodnota(u("select count(*) from H072 where TEXT = :P1"), {u("Oprava účtu zaúčtování faktury -> ") + u(p.ucet)}),
                      u("1"));
        } else {
            EXPECT_EQ(zpravy(), QStringList{u("Chybné zadání účtu !")});
            EXPECT_EQ(hodnota(u("select UCETUC from H021")), puvodni);
        }
    }
}

// An invoice whose control-statement period the user moved to the next
// month: the selection of the VAT period marks it alone, the correction
// gives it its VAT period; a period typed wrong is refused.
TEST_F(AkceFPTest, TheInvoicesWithADifferingControlStatementPeriodAreMarkedAndCorrected)
{
    const int obdobi = VratObdobiDPH(TH002.DatumZapis);
    const int dalsi = VratObdobiKH(TH002.DatumZapis.addMonths(1));
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Delta"));
    napis("VARSYM", u("7"));
    radek(u("310"), u("2000"), u("Služby"));
    program->odpovedi().answer(ui::No);   // "Nastavit období DPH na … ?"
    napis("OBDOBIKH", QString::number(dalsi));
    zapsat();
    const QString jine = hodnota(u("select max(FAKTURA) from H021"));
    const QString stejne = novaFaktura(u("Dodavatel Omega"));
    ASSERT_EQ(radky(u("select FAKTURA, OBDOBIDPH, OBDOBIKH from H021 order by FAKTURA")),
              (QStringList{u("%1|%2|%3").arg(jine).arg(obdobi).arg(dalsi), u("%1|%2|%2").arg(stejne).arg(obdobi)}))
        << vse();

    QAction* oprava = polozka("mnuF8_OpravaObdobiKH");
    ASSERT_TRUE(oprava);
    program->odpovedi().clear();
    oprava->trigger();
    zpracuj();
    EXPECT_EQ(zpravy(), QStringList{u("Nejsou označeny žádné faktury !")});

    QAction* vyber = polozka("mnuF8_RozdilObdobiKH");
    ASSERT_TRUE(vyber);
    for (const char* spatne : {"2015", "201512", "202613", "abc"}) {
        SCOPED_TRACE(spatne);
        program->odpovedi().clear();
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->findChild<QLineEdit*>()->selectAll();
            testsupport::pis(d->findChild<QLineEdit*>(), u(spatne));
            d->accept();
        });
        vyber->trigger();
        zpracuj();
        EXPECT_EQ(zpravy(), QStringList{u("Chybně zadané období DPH !")});
        EXPECT_TRUE(kniha->f5key.isEmpty());
    }
    program->odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Výběr faktur s rozdílným obdobím KH"));
            d->findChild<QLineEdit*>()->selectAll();
            testsupport::pis(d->findChild<QLineEdit*>(), QString::number(obdobi));
            d->accept();
        });
        vyber->trigger();
        zpracuj();
    }
    EXPECT_EQ(zpravy(), QStringList{u("Byly označeny faktury (1) s rozdílným obdobím KH !")});
    EXPECT_EQ(kniha->f5key, QStringList{jine});

    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    oprava->trigger();
    zpracuj();
    EXPECT_EQ(zpravy(), (QStringList{u("Opravit období KH označených faktur\rpodle období DPH (%1) !").arg(obdobi),
                                    u("Bylo opraveno období KH označených faktur !")}));
    EXPECT_EQ(radky(u("select FAKTURA, OBDOBIKH from H021 order by FAKTURA")),
              (QStringList{u("%1|%2").arg(jine).arg(obdobi), u("%1|%2").arg(stejne).arg(obdobi)}));
}

// An invoice of an earlier year entered with its own number: "Zápis
// počátečního stavu" opens the entry on the number, the invoice is written
// posted to 321000 with no posting offered, and its number a second time is
// refused.
TEST_F(AkceFPTest, AnOpeningBalanceInvoiceKeepsItsOwnNumberAndIsWrittenPosted)
{
    ASSERT_TRUE(otevri());
    for (int pokus = 1; pokus <= 2; ++pokus) {
        SCOPED_TRACE(pokus);
        QAction* a = polozka("mnuF8A3");
        ASSERT_TRUE(a);
        program->odpovedi().clear();
        a->trigger();
        zpracuj();
        ASSERT_TRUE(kniha->bF2) << vse();
        EXPECT_EQ(kniha->PageControl1->tabText(1), u("Zápis PS"));
        EXPECT_EQ(UzivatelskyProgram::fokus(), ramec()->DBEditA01B);
        EXPECT_EQ(naObrazovce("FAKTURA"), QString());
        EXPECT_EQ(naObrazovce("DATVYST"), QString());
        napis("FAKTURA", u("20250099"));
        napis("DATVYST", u("15.12.2025"));
        napis("NAZEV", u("Dodavatel Loňský"));
        napis("VARSYM", u("99"));
        radek(u("310"), u("1000"), u("Služby"));
        program->odpovedi().clear();
        UzivatelskyProgram::klikni(kniha->btnZapsat);
        zpracuj();
        if (pokus == 2) break;
        EXPECT_FALSE(zpravy().contains(u("Zaúčtovat fakturu ?"))) << vse();
        EXPECT_EQ(radky(u("select FAKTURA, DATVYST, ZAUCT, UCETUC, NAZEV from H021")),
                  QStringList{u("20250099|15.12.2025|A|321000|Dodavatel Loňský")})
            << vse();
        EXPECT_EQ(radky(u("select TEXT from H072 where FAKTURA = 20250099")), QStringList{u("Zápis poč.stavu faktury ")});
        // the next invoice the book starts is an ordinary one again
        if (kniha->bF2) {
            EXPECT_EQ(kniha->PageControl1->tabText(1), u("Detail"));
            UzivatelskyProgram::klikni(kniha->btnZrusit);
            zpracuj();
        }
    }
    EXPECT_TRUE(zpravy().contains(u("Faktura číslo 20250099 již existuje !\rOpravte číslo faktury !"))) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("1"));
    EXPECT_TRUE(kniha->bF2);
    UzivatelskyProgram::klikni(kniha->btnZrusit);
    zpracuj();
    program->odpovedi().clear();

    // The supplier ledger's opening items: the old invoice, 1 000 of its 1 210
    // paid in December, open by 210 on 1 January, in its year.
    ASSERT_FALSE(kniha->bF2 || kniha->bF9);
    testsupport::proved(data(), u("insert into H071 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC) "
                                  "values (20250099, 'BV', 10001, 1, '2025-12-15', 1000)"));
    QAction* saldo = polozka("mnuF8A4");
    ASSERT_TRUE(saldo);
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    saldo->trigger();
    zpracuj();
    EXPECT_EQ(zpravy(), (QStringList{u("Opravdu chcete přepsat poč.stav saldokonta ?"),
                                    u("Byl vytvořen počáteční stav saldokonta závazků !")}));
    EXPECT_EQ(radky(u("select UCET, FAKTURA, ZDROJ, DOKLAD, ROK, OBDOBI, MD, DAL from H054")),
              (QStringList{u("321000|20250099|FP|20250099|2025|202512|0|1210"), u("321000|20250099|FP|20250099|2025|202512|1000|0")}))
        << radky(u("select UCET, FAKTURA, ZDROJ, DOKLAD, ROK, OBDOBI, MD, DAL from H054")).join(u("; ")).toStdString();
    // the supplier's balance on 1 January
    EXPECT_EQ(hodnota(u("select cast(sum(DAL) - sum(MD) as numeric(18,2)) from H054 where UCET = '321000'")).toDouble(), 210.0);
}

// The marked invoices deleted with their lines after a warning whose Enter
// says No; the list stands on the invoice after them; the change log names
// what went.
TEST_F(AkceFPTest, TheMarkedInvoicesAreDeletedWithTheirLinesOnlyAfterAYes)
{
    const QString n1 = novaFaktura(u("Dodavatel Alfa"));
    const QString n2 = novaFaktura(u("Dodavatel Beta"));
    const QString n3 = novaFaktura(u("Dodavatel Gama"));
    ASSERT_EQ(hodnota(u("select count(*) from H022")), u("3")) << vse();
    for (const QString& n : {n1, n2}) {
        ASSERT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {n}));
        zpracuj();
        kniha->DBGrid1->setFocus();
        klavesa(Qt::Key_Space);
    }
    ASSERT_EQ(kniha->f5key.size(), 2);
    QAction* a = polozka("mnuF8A6");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), u("Zrušit (vymazat) označené (2) faktury"));
    const QString otazka =
        u("Opravdu chcete provést výmaz označených (2) faktur ?\rTato akce je nevratná ! Vymazané faktury nelze obnovit !");
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Ok);   // Enter: the warning's No
    a->trigger();
    zpracuj();
    EXPECT_EQ(zpravy(), QStringList{otazka});
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("3"));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    a->trigger();
    zpracuj();
    EXPECT_EQ(zpravy(), (QStringList{otazka, u("Výmaz označených (2) faktur byl proveden !")}));
    EXPECT_EQ(radky(u("select FAKTURA from H021")), QStringList{n3});
    EXPECT_EQ(radky(u("select distinct FAKTURA from H022")), QStringList{n3});
    EXPECT_TRUE(kniha->f5key.isEmpty());
    EXPECT_EQ(kniha->pFIBDataSet1->FieldText(u("FAKTURA")).trimmed(), n3);
    EXPECT_EQ(hodnota(u("select SEZNAMZMEN from H005 where ZMENA = 'TFormU12.mnuF8A6Click' and POPISZMENY = 'Výmaz faktur'")),
              n1 + u(",") + n2);
}

// An invoice with a payment is not deleted (its payment would pay nothing);
// one without goes with its history, posting and approval steps, and the
// other invoices keep theirs.
TEST_F(AkceFPTest, AnInvoiceWithAPaymentStaysAndOneWithoutTakesItsHistoryAndPostingAlong)
{
    const QString n1 = novaFaktura(u("Dodavatel Alfa"));
    const QString n2 = novaFaktura(u("Dodavatel Beta"));
    ASSERT_FALSE(n2.isEmpty()) << vse();
    // A payment of the first from a bank statement, a posting of each.
    testsupport::proved(data(), u("insert into H071 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC) values (:P1, 'BV', 10001, 1, current_date, 100)"),
                        {n1});
    for (const QString& n : {n1, n2})
        testsupport::proved(data(), u("insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, UCETM, UCETD, KC) "
                                      "values ('FP', :P1, 1, current_date, '518000', '321000', 1210)"),
                            {n});
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {n1}));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    polozka("mnuF8A6")->trigger();
    zpracuj();
    EXPECT_TRUE(zpravy().contains(u("Faktura ") + n1 + u(" má zapsané úhrady, nelze ji vymazat ! Nejprve zrušte její úhrady.")))
        << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("2"));

    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {n2}));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    polozka("mnuF8A6")->trigger();
    zpracuj();
    EXPECT_EQ(radky(u("select FAKTURA from H021")), QStringList{n1}) << vse();
    for (const char* sql : {"select count(*) from H072 where FAKTURA = :P1", "select count(*) from H022 where FAKTURA = :P1",
                            "select count(*) from H052 where ZDROJ = 'FP' and DOKLAD = :P1"}) {
        EXPECT_EQ(hodnota(u(sql), {n2}), u("0")) << sql;
        EXPECT_EQ(hodnota(u(sql), {n1}), u("1")) << sql;
    }
}

// Every command of the menu does its work or stands disabled saying what
// comes; the book's settings button stands disabled saying what comes.
TEST_F(AkceFPTest, EveryCommandOfTheMenuWorksOrSaysWhatComes)
{
    ASSERT_TRUE(otevri());
    EXPECT_TRUE(kniha->btnCF8->isEnabled());
    UzivatelskyProgram::klikni(kniha->btnCF8);
    zpracuj();
    EXPECT_TRUE(kniha->MenuF8->isVisible());
    kniha->MenuF8->close();
    zpracuj();
    QStringList zapnute;
    for (QAction* a : kniha->MenuF8->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        if (a->isEnabled()) zapnute << a->objectName();
        else EXPECT_TRUE(a->toolTip().contains(u("přijde")) || a->toolTip().contains(u("přijdou"))) << a->text().toStdString();
    }
    EXPECT_EQ(zapnute, (QStringList{u("mnuF8A1"), u("mnuF8A2"), u("mnuF8A3"), u("mnuF8A4"), u("mnuF8A5"), u("mnuF8_A51"), u("mnuF8A6"), u("mnuF8_PripojDok"), u("mnuF8_Bonusy"), u("mnuF8_Kontrola"),
                                    u("mnuF8_Schvaleni"), u("mnuF8_EDI"), u("mnuF8_RozdilObdobiKH"), u("mnuF8_OpravaObdobiKH")}));
    // "Nastavení" opens the book's settings.
    EXPECT_TRUE(kniha->btnCF10->isEnabled());
}

} // namespace akcefp
