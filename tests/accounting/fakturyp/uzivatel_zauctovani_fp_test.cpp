// A received invoice posted later, as its user meets it on a fresh first
// start: typed, "Zapsat", the posting declined; then the book's "Zaúčtovat"
// on it opens the posting dialog on the current invoice, whose "Zaúčtovat"
// with the cost account typed writes its rows (cost, input VAT, supplier)
// and marks the invoice posted. A correction of an invoice not posted yet
// offers its posting again; a posted one is found no more by "Zaúčtovat" and
// offered no more.
#include "fakturyptest.h"
#include <QCheckBox>
#include "accounting/formu11.h"
#include "accounting/uhradyfaktur/formud5.h"
#include "platform/ui.h"
#include "shared/context/seznamoken.h"
#include "shared/startup/formh02.h"
#include "shared/startup/skripty.h"
#include "support/fixtures.h"
#include "platform/programtime.h"

namespace uzivatelzauctovanifp {

using namespace fakturyptest;

class ZauctovaniFPTest : public FakturyPTest {
protected:
    // The journal's rows of the invoice, "MD|DAL|KC" in their order.
    QStringList radkyDeniku(const QString& n)
    {
        return radky(u("select trim(UCETM) || '|' || trim(UCETD) || '|' || cast(KC as numeric(18,2)) from H052"
                       " where ZDROJ = 'FP' and DOKLAD = :P1 order by RADEK"),
                     {n});
    }
    // A supplier's invoice typed: 10 000,00 of material at the basic rate, its cost account on the line.
    QString napisFakturu()
    {
        if (!zacni()) return {};
        napis("NAZEV", u("Dodavatel a.s."));
        napis("VARSYM", u("1001"));
        napis("DIC", u("CZ26030110"));
        napis("PUVDOKLAD", u("M-1"));
        napis("TEXTFA", u("Materiál"));
        radek(u("310"), u("10000"), QString(), u("501000"));
        if (::testing::Test::HasFatalFailure()) return {};
        program->odpovedi().fallback = ui::No;   // "Zaúčtovat fakturu ?"
        zapsat();
        return hodnota(u("select max(FAKTURA) from H021"));
    }
    bool naFakturu(const QString& n)
    {
        const bool ok = kniha->pFIBDataSet1->Locate(u("FAKTURA"), {n});
        zpracuj();
        return ok;
    }
    QPushButton* tlacitko(const QString& text) const
    {
        for (QPushButton* b : kniha->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')).trimmed() == text) return b;
        return nullptr;
    }
};

TEST_F(ZauctovaniFPTest, DeclinedPostingIsDoneLaterFromTheBook)
{
    program->odpovedi().clear();
    const QString n = napisFakturu();
    ASSERT_FALSE(n.isEmpty()) << vse();
    ASSERT_TRUE(zpravy().contains(u("Zaúčtovat fakturu ?"))) << vse();
    ASSERT_EQ(radky(u("select KCBD2, KCDPH2, ZAUCT from H021")), QStringList{u("10000|2100|N")}) << vse();
    EXPECT_FALSE(program->okno<TFormU11>());
    ASSERT_FALSE(kniha->bF2 || kniha->bF9);

    // One command posts: there is no second one for the marked invoices.
    EXPECT_FALSE(tlacitko(u("Zaúčtovat označené")));

    ASSERT_TRUE(naFakturu(n));
    QPushButton* zauctovat = tlacitko(u("Zaúčtovat"));
    ASSERT_TRUE(zauctovat);
    ASSERT_TRUE(zauctovat->isEnabled());
    // The dialog on the current invoice worked by `krok`; the vouchers'
    // preview a run opens, closed.
    QStringList okna;
    const auto vDialogu = [&](const std::function<void(TFormUD5*)>& krok) {
        bool bylo = false;
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* dlg = qobject_cast<TFormUD5*>(w);
            ASSERT_TRUE(dlg) << w->metaObject()->className();
            bylo = true;
            EXPECT_EQ(dlg->windowTitle(), u("Zaúčtování přijatých faktur (označeny faktury: 0)"));
            EXPECT_EQ(dlg->FAKTURA1->text(), n);
            EXPECT_EQ(dlg->FAKTURA2->text(), n);
            EXPECT_FALSE(dlg->CheckBox1->isChecked());
            EXPECT_EQ(dlg->Label5->text(), u("Účet nákladů"));
            krok(dlg);
        });
        skript.jinak([&](QWidget* w) {
            okna << w->windowTitle();
            if (auto* x = qobject_cast<QDialog*>(w)) x->reject();
        });
        program->odpovedi().clear();
        UzivatelskyProgram::klikni(zauctovat);
        zpracuj();
        EXPECT_TRUE(bylo) << "\"Zaúčtovat\" opened no posting dialog";
    };
    // The cost account of the line typed for the taxable bases.
    vDialogu([&](TFormUD5* dlg) {
        dlg->UcetNV->setFocus();
        dlg->UcetNV->selectAll();
        testsupport::pis(dlg->UcetNV, u("501000"));
        QTest::keyClick(dlg->UcetNV, Qt::Key_Tab);
        zpracuj();
        ASSERT_EQ(dlg->UcetNV->text(), u("501000"));
        UzivatelskyProgram::klikni(dlg->btnZauct);
        EXPECT_FALSE(dlg->isVisible());
    });
    EXPECT_TRUE(zpravy().contains(u("Bylo zaúčtováno 1 faktur !"))) << vse();
    EXPECT_EQ(okna, QStringList{u("Prohlížení sestavy před tiskem")});
    EXPECT_FALSE(program->okno<TFormU11>() && program->okno<TFormU11>()->bF2);
    // Input VAT to the basic-rate analytic of the fresh chart, the cost to its
    // line's account, both against the supplier account.
    const QStringList h052 = radkyDeniku(n);
    EXPECT_EQ(h052, (QStringList{u("343021|321000|2100.00"), u("501000|321000|10000.00")})) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H052 where ZDROJ = 'FP' and DOKLAD = :P1"
                        " and (UCETM not in (select UCET from HC01) or UCETD not in (select UCET from HC01))"),
                      {n}),
              u("0"));
    EXPECT_EQ(hodnota(u("select ZAUCT from H021 where FAKTURA = :P1"), {n}), u("A")) << vse();
    EXPECT_EQ(PoziceOkna(kniha), PoziceHornihoOkna());

    // Posted now: nothing found, the dialog stays open, nothing more written.
    ASSERT_TRUE(naFakturu(n));
    okna.clear();
    vDialogu([&](TFormUD5* dlg) {
        UzivatelskyProgram::klikni(dlg->btnZauct);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(zpravy().contains(u("Nebyla nalezena žádná faktura k zaúčtování"))) << vse();
        UzivatelskyProgram::klikni(dlg->btnZrusit);
    });
    EXPECT_TRUE(okna.isEmpty());
    EXPECT_EQ(radkyDeniku(n).size(), 2);
}

TEST_F(ZauctovaniFPTest, CorrectionOfAnUnpostedInvoiceOffersThePostingAgain)
{
    const QString n = napisFakturu();
    ASSERT_FALSE(n.isEmpty()) << vse();
    ASSERT_FALSE(kniha->bF2 || kniha->bF9);
    const auto opravit = [&](const QString& varsym) {
        // The invoice's row of the list clicked, then F9.
        kniha->PageControl1->setCurrentIndex(0);
        zpracuj();
        ASSERT_TRUE(naFakturu(n));
        const QModelIndex radek = kniha->DBGrid1->currentIndex();
        ASSERT_TRUE(radek.isValid());
        UzivatelskyProgram::klikni(kniha->DBGrid1->viewport(), kniha->DBGrid1->visualRect(radek).center());
        ASSERT_EQ(kniha->pFIBDataSet1->FieldText(u("FAKTURA")), n);
        ASSERT_TRUE(zacni(Qt::NoModifier, Qt::Key_F9)) << vse();
        napis("VARSYM", varsym);
        zapsat();
        ASSERT_FALSE(kniha->bF9) << vse();
        ASSERT_EQ(hodnota(u("select VARSYM from H021 where FAKTURA = :P1"), {n}), varsym);
    };
    // Declined again: nothing posted.
    program->odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(opravit(u("2026001")));
    EXPECT_TRUE(zpravy().contains(u("Zaúčtovat fakturu ?"))) << vse();
    EXPECT_FALSE(program->okno<TFormU11>());
    // Accepted: the journal's entry of the invoice, written.
    program->odpovedi().clear();
    program->odpovedi().fallback = ui::Yes;   // "Zaúčtovat fakturu ?"
    ASSERT_NO_FATAL_FAILURE(opravit(u("2026002")));
    program->odpovedi().fallback = ui::No;
    EXPECT_TRUE(zpravy().contains(u("Zaúčtovat fakturu ?"))) << vse();
    TFormU11* d = program->okno<TFormU11>();
    ASSERT_TRUE(d && d->bF2) << vse();
    EXPECT_EQ(d->U051.FieldByName(u("FAKTURAD")).AsInt64(), n.toLongLong());
    UzivatelskyProgram::klikni(d->btnZapsat);
    zpracuj();
    EXPECT_EQ(radkyDeniku(n).size(), 2) << vse();
    EXPECT_EQ(hodnota(u("select ZAUCT from H021 where FAKTURA = :P1"), {n}), u("A"));

    // Posted: a correction offers no posting.
    program->odpovedi().clear();
    program->odpovedi().fallback = ui::Yes;   // what the correction of a posted invoice asks, and any other
    ASSERT_NO_FATAL_FAILURE(opravit(u("2026003")));
    program->odpovedi().fallback = ui::No;
    EXPECT_FALSE(zpravy().contains(u("Zaúčtovat fakturu ?"))) << vse();
    EXPECT_FALSE(d->bF2);
}

// A received invoice whose deduction is claimed in a later VAT period posts
// its VAT in the journal's entry to the deferral account of its rate, which
// the fresh chart holds.
TEST_F(ZauctovaniFPTest, VatClaimedLaterGoesToADeferralAccountOfTheFreshChart)
{
    const QDate dnes = programtime::today();
    const QDate pozdeji = dnes.addMonths(1);
    testsupport::proved(data(), "insert into H021 (FAKTURA, KNIHA, NAZEV, DATVYST, DATDPH, OBDOBIDPH, KCBD2, KCDPH2, KCCELC,"
                                " FAKTCELK, UCETUC, ZAUCT) values (:P1, 1, 'Dodavatel a.s.', :P2, :P2, :P3, 1000, 210, 1210, 1210,"
                                " '321000', 'N')",
                        {260901, dnes, pozdeji.year() * 100 + pozdeji.month()});
    testsupport::proved(data(), "insert into H022 (ID, FAKTURA, RADEK, TYPDPH, SAZBADPH, KCBD, UCET, POPIS)"
                                " values (1, 260901, 1, '310', 21, 1000, '501000', 'Materiál')");
    ASSERT_TRUE(otevri());
    // What the book does after "Zaúčtovat fakturu ?" is answered Yes.
    program->odpovedi().clear();
    ZauctujDoklad(u("FP"), 260901);
    zpracuj();
    TFormU11* d = program->okno<TFormU11>();
    ASSERT_TRUE(d && d->bF2) << vse();
    UzivatelskyProgram::klikni(d->btnZapsat);
    zpracuj();
    EXPECT_EQ(radkyDeniku(u("260901")), (QStringList{u("385021|321000|210.00"), u("501000|321000|1000.00")})) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from HC01 where UCET in ('385015', '385021', '385010')")), u("3"));
    EXPECT_EQ(hodnota(u("select ZAUCT from H021 where FAKTURA = 260901")), u("A")) << vse();
}

// A firm whose chart came before the deferral accounts gets them from the
// upgrade script, with the settings and statement rows of their group 385000;
// run again, it adds nothing.
TEST_F(ZauctovaniFPTest, TheUpgradeAddsTheDeferralAccountsToAnOlderChart)
{
    testsupport::proved(data(), "delete from HC01 where UCET in ('385010', '385015', '385021')");
    const QString skupina = u("select TYP, ROAK, ROPAK, ROS from HC01 where UCET = '385000'");
    const QStringList nastaveni = radky(skupina);
    ASSERT_EQ(nastaveni.size(), 1);
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        ASSERT_TRUE(ProvedSkriptIsql(testsupport::templatePath(u("updatedb/d573.isq")), true));
        EXPECT_EQ(radky(u("select UCET, NAZEVUCTU from HC01 where UCET starting with '3850' and UCET <> '385000' order by UCET")),
                  (QStringList{u("385010|Odložený odpočet DPH - druhá snížená"), u("385015|Odložený odpočet DPH - snížená sazba"),
                               u("385021|Odložený odpočet DPH - základní sazba")}));
        for (const char* ucet : {"385010", "385015", "385021"})
            EXPECT_EQ(radky(skupina.left(skupina.indexOf(u("'385000'"))) + u("'") + QLatin1String(ucet) + u("'")), nastaveni) << ucet;
    }
}


// A supplier from another member state delivers goods (320) and a service
// (335): the firm declares their VAT itself, so the supplier is owed the
// bases only, and the posting debits the VAT claimed and credits the VAT owed
// by the same amounts, to the counter accounts the fresh chart holds.
TEST_F(ZauctovaniFPTest, AnAcquisitionFromAnotherMemberStateOwesTheSupplierItsBase)
{
    program->odpovedi().clear();
    ASSERT_TRUE(zacni());
    napis("NAZEV", u("Lieferant GmbH"));
    napis("VARSYM", u("2001"));
    napis("DIC", u("DE123456789"));
    napis("PUVDOKLAD", u("R-7"));
    napis("TEXTFA", u("Zboží a služba"));
    radek(u("320"), u("10000"), QString(), u("504000"));
    ASSERT_NO_FATAL_FAILURE();
    radek(u("335"), u("1000"), QString(), u("518000"));
    ASSERT_NO_FATAL_FAILURE();
    EXPECT_EQ(ramec()->EditPole(QStringLiteral("FAKTCELK"))->text().remove(QChar(0xA0)).remove(QLatin1Char(' ')), u("11000,00"));
    program->odpovedi().fallback = ui::No;   // "Zaúčtovat fakturu ?"
    zapsat();
    const QString n = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    EXPECT_EQ(radky(u("select KCBD0, KCBD1, KCDPH1, KCBD2, KCDPH2, FAKTCELK, KCCELC from H021 where FAKTURA = :P1"), {n}),
              QStringList{u("11000|0|0|0|0|11000|11000")})
        << vse();
    EXPECT_EQ(radky(u("select TYPDPH, KCBD, KCDPH from H022 where FAKTURA = :P1 order by RADEK"), {n}),
              (QStringList{u("320|10000|2100"), u("335|1000|120")}));

    program->odpovedi().clear();
    ZauctujDoklad(u("FP"), n.toLongLong());
    zpracuj();
    TFormU11* d = program->okno<TFormU11>();
    ASSERT_TRUE(d && d->bF2) << vse();
    UzivatelskyProgram::klikni(d->btnZapsat);
    zpracuj();
    EXPECT_EQ(radkyDeniku(n), (QStringList{u("343021|321000|2100.00"), u("343421|321000|-2100.00"), u("504000|321000|10000.00"),
                                           u("343015|321000|120.00"), u("343415|321000|-120.00"), u("518000|321000|1000.00")}))
        << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H052 where ZDROJ = 'FP' and DOKLAD = :P1"
                        " and (UCETM not in (select UCET from HC01) or UCETD not in (select UCET from HC01))"),
                      {n}),
              u("0"));
    EXPECT_EQ(hodnota(u("select ZAUCT from H021 where FAKTURA = :P1"), {n}), u("A")) << vse();
}

// The counter accounts of self-assessed VAT reach a fresh chart from its
// template, and a chart from before them from the upgrade script, with the
// settings and statement rows of 343021; run again, it adds nothing: those of
// domestic reverse charge and those of acquisitions, services and imports.
TEST_F(ZauctovaniFPTest, TheSelfAssessmentCounterAccountsAreInTheChartAndTheUpgradeAddsThem)
{
    struct Sada {
        const char* skript;
        QStringList ucty, nazvy;
    };
    const Sada sady[] = {
        {"updatedb/d584.isq", {u("343310"), u("343315"), u("343321")},
         {u("343310|DPH přenesená povinnost - druhá snížená"), u("343315|DPH přenesená povinnost - snížená sazba"),
          u("343321|DPH přenesená povinnost - základní sazba")}},
        {"updatedb/d588.isq", {u("343410"), u("343415"), u("343421")},
         {u("343410|DPH z pořízení - druhá snížená"), u("343415|DPH z pořízení - snížená sazba"),
          u("343421|DPH z pořízení - základní sazba")}},
    };
    const QString zaklad = u("select TYP, ROAK, ROPAK, ROS from HC01 where UCET = '343021'");
    for (const Sada& s : sady) {
        SCOPED_TRACE(s.skript);
        const QString seznam = u("('") + s.ucty.join(u("', '")) + u("')");
        const QString ucty = u("select UCET, NAZEVUCTU from HC01 where UCET in ") + seznam + u(" order by UCET");
        EXPECT_EQ(radky(ucty), s.nazvy);
        const QStringList nastaveni = radky(zaklad);
        ASSERT_EQ(nastaveni.size(), 1);
        testsupport::proved(data(), u("delete from HC01 where UCET in ") + seznam);
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            ASSERT_TRUE(ProvedSkriptIsql(testsupport::templatePath(QLatin1String(s.skript)), true));
            EXPECT_EQ(radky(ucty), s.nazvy);
            for (const QString& ucet : s.ucty)
                EXPECT_EQ(radky(zaklad.left(zaklad.indexOf(u("'343021'"))) + u("'") + ucet + u("'")), nastaveni) << ucet.toStdString();
        }
    }
}

} // namespace uzivatelzauctovanifp
