// A supplier's bonus settled by paying less, as the user settles it: two
// received invoices paid short are marked in "Účetnictví → Faktury přijaté",
// F8 "Vytvořit opravné faktury - bonusy" prepares the corrective invoices at
// the basic rate and writes them with their lines, postings and one offset
// document against the source invoices; an invoice in a foreign currency is
// refused by its number.
#include "fakturyptest.h"
#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include "accounting/fakturyp/bonusyfp.h"
#include "accounting/fakturyp/formudd.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "platform/programtime.h"

namespace bonusyfptest {

using namespace fakturyptest;

// The source invoices are put straight into the tables, the rest goes through the book's menu and
// the dialog. The static helpers find grid columns by their titles.
class BonusyFPTest : public FakturyPTest {
protected:
    void SetUp() override
    {
        FakturyPTest::SetUp();
        // A question for which a test has laid no answer ready is answered with Yes.
        program->odpovedi().fallback = ui::Yes;
    }
    void faktura(qint64 cislo, const char* nazev, double celkem, double zaplaceno, const char* mena = "CZK")
    {
        const QDate d = programtime::today().addDays(-20);
        // The rate is 1, so one amount serves as both FAKTCELK and KCCELC, even for a foreign
        // currency. The account 321000 and the cost centre S1 turn up again in the postings of the
        // corrective invoice. A payment takes its row from the last two digits of the invoice,
        // 20260102 giving row 2, so payments of several invoices fit in the one document 10001.
        testsupport::vloz(data(), "H021", {{"FAKTURA", cislo}, {"KNIHA", 1}, {"DRUH", "B"}, {"NAZEV", nazev},
                                           {"DATVYST", d}, {"DATDPH", d}, {"DATSPLAT", d.addDays(10)}, {"MENA", mena},
                                           {"KURZ", 1}, {"DPH1", 12}, {"DPH2", 21}, {"FAKTCELK", celkem}, {"KCCELC", celkem},
                                           {"UCETUC", "321000"}, {"ZAUCT", "A"}, {"STRED", "S1"}});
        // what was paid, as the bank statement's payment left it
        if (zaplaceno != 0)
            testsupport::vloz(data(), "H071", {{"FAKTURA", cislo}, {"ZDROJ", "BV"}, {"DOKLAD", 10001}, {"RADEK", int(cislo % 100)},
                                               {"DATUM", d.addDays(5)}, {"KC", zaplaceno}, {"CM", zaplaceno}, {"MENA", mena}});
    }
    // F8 "Vytvořit opravné faktury - bonusy" on the marked invoices, the dialog worked by `krok`.
    void bonusy(const QStringList& oznacit, const std::function<void(TFormUDD*)>& krok)
    {
        // The marks come first, since the menu item works on the marked invoices. The script is
        // set before the menu for the same reason as with any modal dialog: trigger() returns only
        // once the dialog is closed.
        kniha->OznacKlice(oznacit);
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormUDD*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            krok(d);
        });
        kniha->DBGrid1->setFocus();
        klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        // Stays null when the menu does not offer the item, which is checked together with its
        // being enabled.
        QAction* a = nullptr;
        for (QAction* x : kniha->MenuF8->actions())
            if (x->objectName() == QLatin1String("mnuF8_Bonusy")) a = x;
        // The menu is closed first and the action triggered directly, so no popup is open when the
        // dialog appears.
        kniha->MenuF8->close();
        zpracuj();
        ASSERT_TRUE(a && a->isEnabled());
        // The dialog runs inside this call, so each krok has to end by writing or by rejecting it.
        a->trigger();
        zpracuj();
    }
    // The grid's column titled `titulek`.
    static int sloupec(TFormUDD* d, const char* titulek)
    {
        // A title that is not found is reported as a failure and column 0 returned, because a
        // function with a result cannot stop with ASSERT.
        for (int c = 0; c < d->GridA2->columnCount(); ++c)
            if (d->GridA2->horizontalHeaderItem(c)->text() == u(titulek)) return c;
        ADD_FAILURE() << titulek;
        return 0;
    }
    static QString bunka(TFormUDD* d, int r, const char* titulek) { return d->GridA2->item(r, sloupec(d, titulek))->text(); }
    // A cell retyped as a user does: the cell chosen, typing starts its
    // editor, the old text selected and replaced, Enter.
    static void prepisBunku(TFormUDD* d, int r, const char* titulek, const QString& text)
    {
        QTableWidget* g = d->GridA2;
        g->setFocus();
        g->setCurrentCell(r, sloupec(d, titulek));
        zpracuj();
        QTest::keyClick(g, Qt::Key_F2);
        zpracuj();
        // An open cell editor is recognised as a focused line edit lying in the grid's viewport;
        // any other focus means the cell did not open.
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!e || e->parentWidget() != g->viewport()) {
            // a column that cannot be edited opens no editor; the keys go to the grid
            testsupport::pis(g, text);
            QTest::keyClick(g, Qt::Key_Return);
            zpracuj();
            return;
        }
        // Home and then Shift+End select the old text, so the first key typed replaces it. Enter
        // then hands the text to the grid, where it is accepted or refused.
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
        testsupport::pis(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        zpracuj();
    }
};

TEST_F(BonusyFPTest, TwoShortPaidInvoicesBecomeCorrectiveInvoicesPostedAndSetOffInOneDocument)
{
    // The amount short, 1210 - 1089 = 121, includes VAT: at 21 % it splits into a base of 100 and
    // VAT of 21, each with a minus sign in the corrective invoice.
    faktura(20260101, "Dodavatel A", 1210, 1089);   // 121.00 short
    faktura(20260102, "Dodavatel B", 2420, 2420);   // paid in full: a corrective invoice of 0
    ASSERT_TRUE(otevri());
    bonusy({u("20260101"), u("20260102")}, [](TFormUDD* d) {
        // Nothing is prepared yet, so there is nothing to write; the button is enabled once the
        // rows are there.
        EXPECT_FALSE(d->btnZapsat->isEnabled());
        d->EditKniha->setText(u("5"));
        d->btnVytvorit->click();
        ASSERT_EQ(d->GridA2->rowCount(), 2);
        EXPECT_EQ(d->GridA2->item(0, 4)->text(), u("-121,00"));
        EXPECT_EQ(d->GridA2->item(0, 5)->text(), u("-100,00"));
        EXPECT_EQ(d->GridA2->item(0, 6)->text(), u("-21,00"));
        EXPECT_TRUE(d->btnZapsat->isEnabled());
        d->btnZapsatClick();
    });
    EXPECT_TRUE(zpravy().contains(u("Byly zapsány opravné faktury (2) !"))) << vse();
    // Ordered by the source invoice's number, so the first row belongs to 20260101 whatever
    // numbers the new invoices got. Those are cut off into f1 and f2, and the rest is compared as
    // text.
    const QStringList nove = radky(u("select FAKTURA, KNIHA, CISLOOBJ, KCCELC, KCBD2, KCDPH2, FAKTCELK, KCZAPL from H021 where KNIHA = 5 order by CISLOOBJ"));
    ASSERT_EQ(nove.size(), 2) << vse();
    const QString f1 = nove[0].section('|', 0, 0), f2 = nove[1].section('|', 0, 0);
    EXPECT_EQ(nove[0].section('|', 1).toStdString(), "5|20260101|-121|-100|-21|-121|-121");
    EXPECT_EQ(nove[1].section('|', 1).toStdString(), "5|20260102|0|0|0|0|0");
    // both sides settled by the offset
    EXPECT_EQ(hodnota(u("select KCZAPL from H021 where FAKTURA = 20260101")).toStdString(), "1210");
    EXPECT_EQ(radky(u("select RADEK, CISLO, TYPDPH, SAZBADPH, KCBD, KCDPH, UCET, POPIS from H022 where FAKTURA = :P1"), {f1}),
              QStringList{u("1|Z0010|310|21|-100|-21|504400|Finanční bonus k FP 20260101")});
    // VAT and base are posted in separate rows with minus amounts, both against the supplier
    // account of the source invoice and with its cost centre.
    EXPECT_EQ(radky(u("select ZDROJ, RADEK, UCETM, UCETD, KC, STREDM from H052 where DOKLAD = :P1 order by RADEK"), {f1}),
              (QStringList{u("FP|1|343021|321000|-21|S1"), u("FP|2|504400|321000|-100|S1")}));
    // one offset document of the offset account for both invoices, its rows 1 to 4 on 395000
    const QString zapocet = hodnota(u("select distinct DOKLAD from H052 where ZDROJ = 'BV'"));
    EXPECT_EQ(zapocet, u("990001"));
    // Each invoice takes two rows: the source with 121, then the corrective one with -121 and the
    // two numbers swapped. On 395000 they cancel out. An invoice of 0 still gets its pair.
    EXPECT_EQ(radky(u("select RADEK, UCETM, UCETD, KC, FAKTURAM, FAKTURAD from H052 where ZDROJ = 'BV' order by RADEK")),
              (QStringList{u("1|321000|395000|121|20260101|") + f1, u("2|321000|395000|-121|") + f1 + u("|20260101"),
                           u("3|321000|395000|0|20260102|") + f2, u("4|321000|395000|0|") + f2 + u("|20260102")}));
    EXPECT_EQ(hodnota(u("select VYPIS from HC03 where KOD = 99")), u("2"));
    EXPECT_EQ(radky(u("select TEXT from H072 where FAKTURA = 20260101")),
              QStringList{u("Zápočet 990001 částka 121,00 CZK - tvorba bonusu")});
    // Ordered by ID to check the sequence: the corrective invoice is first written and posted, and
    // only then set off.
    EXPECT_EQ(radky(u("select TEXT from H072 where FAKTURA = :P1 order by ID"), {f1}),
              (QStringList{u("Zápis a zaúčtování faktury - tvorba bonusu"), u("Zápočet 990001 částka -121,00 CZK - tvorba bonusu")}));
}

TEST_F(BonusyFPTest, TheFiveRetypedColumnsAreWrittenAsTyped)
{
    faktura(20260301, "Dodavatel D", 1210, 1089);   // 121.00 short
    ASSERT_TRUE(otevri());
    // Neither today nor the date of the source invoice, 20 days back, so the date found later can
    // only be the typed one.
    const QDate den = programtime::today().addDays(-3);
    bonusy({u("20260301")}, [&](TFormUDD* d) {
        d->btnVytvorit->click();
        ASSERT_EQ(d->GridA2->rowCount(), 1);
        EXPECT_EQ(bunka(d, 0, "Var. symbol"), QString());
        prepisBunku(d, 0, "Var. symbol", u("7788"));
        prepisBunku(d, 0, "Vystaveno", den.toString(u("dd.MM.yyyy")));
        // The amounts are typed in three ways, with a decimal comma, whole and with a point; the
        // grid shows them with a comma and two places. They agree with each other: -200 - 42 =
        // -242.
        prepisBunku(d, 0, "Celkem", u("-242,00"));
        prepisBunku(d, 0, "Základ", u("-200"));
        prepisBunku(d, 0, "DPH", u("-42.00"));
        // the supplier and the source invoice are not the user's to change
        prepisBunku(d, 0, "Dodavatel", u("Jiný"));
        prepisBunku(d, 0, "K faktuře", u("1"));
        EXPECT_EQ(bunka(d, 0, "Dodavatel"), u("Dodavatel D"));
        EXPECT_EQ(bunka(d, 0, "K faktuře"), u("20260301"));
        EXPECT_EQ(bunka(d, 0, "Celkem"), u("-242,00"));
        EXPECT_EQ(bunka(d, 0, "Základ"), u("-200,00"));
        EXPECT_EQ(bunka(d, 0, "Vystaveno"), format::dateToStr(den));
        d->btnZapsatClick();
    });
    EXPECT_TRUE(zpravy().contains(u("Byly zapsány opravné faktury (1) !"))) << vse();
    const QString f = hodnota(u("select FAKTURA from H021 where KNIHA = 5"));
    ASSERT_FALSE(f.isEmpty()) << vse();
    // The invoice carries the typed values instead of the prepared -121, -100 and -21, while the
    // supplier and the source number stay as they were.
    EXPECT_EQ(radky(u("select VARSYM, DATVYST, KCCELC, KCBD2, KCDPH2, FAKTCELK, NAZEV, CISLOOBJ from H021 where FAKTURA = :P1"), {f}),
              QStringList{u("7788|") + den.toString(u("dd.MM.yyyy")) + u("|-242|-200|-42|-242|Dodavatel D|20260301")});
    EXPECT_EQ(radky(u("select KCBD, KCDPH from H022 where FAKTURA = :P1"), {f}), QStringList{u("-200|-42")});
    EXPECT_EQ(radky(u("select RADEK, KC from H052 where DOKLAD = :P1 order by RADEK"), {f}), (QStringList{u("1|-42"), u("2|-200")}));
    // The offset follows the typed total, 242 and not the 121 short, and takes the typed date of
    // issue as its date of payment.
    EXPECT_EQ(radky(u("select RADEK, KC, DATPLATBY from H052 where ZDROJ = 'BV' order by RADEK")),
              (QStringList{u("1|242|") + den.toString(u("dd.MM.yyyy")), u("2|-242|") + den.toString(u("dd.MM.yyyy"))}));
    EXPECT_EQ(radky(u("select TEXT from H072 where FAKTURA = 20260301")),
              QStringList{u("Zápočet 990001 částka 242,00 CZK - tvorba bonusu")});
}

TEST_F(BonusyFPTest, WhatIsNoValueOfItsColumnIsSaidAndChangesNothing)
{
    faktura(20260401, "Dodavatel E", 1210, 1089);
    ASSERT_TRUE(otevri());
    struct Pripad {
        const char* sloupec;
        const char* text;
        const char* zprava;
    };
    // The amounts fail for letters, for size, for a third decimal place and for an exponent. The
    // dates fail as a day that does not exist and as a word. The variable symbol fails with eleven
    // digits, with a letter and with a sign.
    const Pripad pripady[] = {
        {"Celkem", "abc", "Chybně zadaná částka !"},
        {"Celkem", "10000000000000", "Chybně zadaná částka !"},
        {"Základ", "-1,234", "Chybně zadaná částka !"},
        {"DPH", "1e5", "Chybně zadaná částka !"},
        {"Vystaveno", "32.13.2026", "Chybně zadané datum vystavení !"},
        {"Vystaveno", "zítra", "Chybně zadané datum vystavení !"},
        {"Var. symbol", "12345678901", "Variabilní symbol smí mít nejvýše 10 číslic !"},
        {"Var. symbol", "12a", "Variabilní symbol smí mít nejvýše 10 číslic !"},
        {"Var. symbol", "-5", "Variabilní symbol smí mít nejvýše 10 číslic !"},
    };
    bonusy({u("20260401")}, [&](TFormUDD* d) {
        d->btnVytvorit->click();
        ASSERT_EQ(d->GridA2->rowCount(), 1);
        // A copy taken before any typing, so a change in the prepared data is caught even where
        // the grid does not show it.
        const bonusyfp::Priprava pred = d->pripravene().at(0);
        for (const Pripad& p : pripady) {
            const QString bylo = bunka(d, 0, p.sloupec);
            // Several cases expect the same message, so the earlier ones are cleared, or a later
            // case would pass on the message of the one before. The fallback is set again after
            // the clearing.
            program->odpovedi().clear();
            program->odpovedi().fallback = ui::Yes;
            prepisBunku(d, 0, p.sloupec, u(p.text));
            EXPECT_TRUE(zpravy().contains(u(p.zprava))) << p.sloupec << " " << p.text << "\n" << vse();
            // The cell must go back to its former text, so each case starts from the same row.
            EXPECT_EQ(bunka(d, 0, p.sloupec), bylo) << p.sloupec << " " << p.text;
            EXPECT_EQ(d->pripravene().at(0), pred) << p.sloupec << " " << p.text;
        }
        d->reject();
    });
    // The dialog was left without writing, so the source invoice is still the only one.
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("1"));
}

TEST_F(BonusyFPTest, AForeignInvoiceIsRefusedByItsNumberAndNothingIsPrepared)
{
    // Short by 10, as an invoice in crowns might be; the currency alone is the reason for the
    // refusal.
    faktura(20260201, "Dodavatel C", 100, 90, "EUR");
    ASSERT_TRUE(otevri());
    bonusy({u("20260201")}, [](TFormUDD* d) {
        d->btnVytvorit->click();
        EXPECT_EQ(d->GridA2->rowCount(), 0);
        EXPECT_FALSE(d->btnZapsat->isEnabled());
        d->reject();
    });
    // The expected text is built from the number and the currency by TextCiziMeny, so the wording
    // is not repeated here.
    EXPECT_TRUE(zpravy().contains(bonusyfp::TextCiziMeny(20260201, u("EUR")))) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("1"));
}

} // namespace bonusyfptest
