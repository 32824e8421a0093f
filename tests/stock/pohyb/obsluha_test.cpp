// The head's small handlers of the stock window: the rules of the document
// text, the fee box, the minimum invoice and the prices without VAT; the
// seller by country, the contact persons, the open inventory and earlier
// issue lists read from a fresh firm's database; and the two small dialogs
// worked with their keys.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsg8.h"
#include "stock/pohyb/formsgd.h"
#include "stock/pohyb/obsluhahlavy.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace obsluha_test {

using namespace stock::pohyb;
using testsupport::UzivatelskyProgram;

// Checks the rules behind the head of a stock document and the two small dialogs that go with it.
// The pure rules run on tables of inputs and expected results with no program started. The tests
// that read the database first create a UzivatelskyProgram, then write rows with proved() and ask
// the ObsluhaHlavy functions, both working on the firm database that data() takes from the global
// DataModule1. The inventory test goes one step further and drives the open stock window through
// its own exit handler. The dialogs are shown without a modal loop, so the test itself sends the
// keys and clicks and then reads the result.
QString u(const char* t) { return QString::fromUtf8(t); }
db::Database& data() { return DataModule1->pFIBDBData; }
void proved(const char* sql) { testsupport::proved(data(), QString::fromUtf8(sql)); }

TEST(ObsluhaHlavy, ThePricesWithoutVATKeepTheirCurrency)
{
    // Of these types only 8 gives "@"; the others, the empty one included, give "0". The padded "
    // 8 " shows that blanks around the type do not count.
    const std::pair<const char*, const char*> pripady[] = {{"8", "@"}, {"5", "0"}, {"1", "0"}, {"", "0"}, {" 8 ", "@"}};
    for (const auto& [typ, bezDph] : pripady) EXPECT_EQ(TypCenyBezDPH(QLatin1String(typ)), QLatin1String(bezDph)) << typ;
}

TEST(ObsluhaHlavy, TheDocumentTextBelongsToSalesByTheTaxDocumentKindTheSettingAndTheDueDate)
{
    struct Pripad {
        const char* typ;
        const char* danDokl;
        // Days to the due date, 0 when it does not differ. They decide only under setting 2: an
        // invoice with 0 days gets no text and with 14 days gets it, while a cash receipt with
        // setting 3 stays without text even at 14 days.
        int naplnTextFa;
        int dny;
        const char* mena;
        // Takes effect only together with the currency PLN, in either letter case: "pln" with true
        // loses a text that setting 4 would give an invoice, and "PLN" with false keeps it.
        bool bezPLN;
        bool plati;
    };
    const Pripad pripady[] = {
        // a cash receipt: only with setting 4
        {"PR", "2", 4, 0, "CZK", false, true},  {"PR", "2", 3, 14, "CZK", false, false},
        {"PR", "2", 1, 0, "CZK", false, false},
        // an invoice: 1, 3 and 4 always, 2 only when the due date differs
        {"PR", "1", 1, 0, "CZK", false, true},  {"PR", "1", 2, 0, "CZK", false, false},
        {"PR", "1", 2, 14, "CZK", false, true}, {"PR", "1", 0, 0, "CZK", false, false},
        // a delivery note: above 2, or 2 with a due date
        {"PR", "0", 3, 0, "CZK", false, true},  {"PR", "0", 2, 0, "CZK", false, false},
        {"PR", "0", 2, 1, "CZK", false, true},  {"PR", "0", 1, 30, "CZK", false, false},
        // never outside sales; złoty documents only when the installation keeps the text out
        {"NA", "1", 4, 14, "CZK", false, false}, {"PR", "1", 4, 0, "pln", true, false},
        {"PR", "1", 4, 0, "PLN", false, true},
    };
    for (const Pripad& c : pripady)
        EXPECT_EQ(TextDokladuPlati(QLatin1String(c.typ), QLatin1String(c.danDokl), c.naplnTextFa, c.dny,
                                   QLatin1String(c.mena), c.bezPLN),
                  c.plati)
            << c.typ << " " << c.danDokl << " " << c.naplnTextFa << " " << c.dny << " " << c.mena;
    // Outside correction the rule decides alone; a correction keeps its own text.
    EXPECT_EQ(TextDokladu(true, false, u("vlastní"), u("Děkujeme")), u("Děkujeme"));
    // The arguments are the verdict of the rule, whether this is a correction, the document's own
    // text and the text to fill in. Here the rule says no, so the own text is dropped too.
    EXPECT_EQ(TextDokladu(false, false, u("vlastní"), u("Děkujeme")), QString());
    EXPECT_EQ(TextDokladu(true, true, u("vlastní"), u("Děkujeme")), u("vlastní"));
    // An own text of blanks counts as none, so even a correction falls back to the rule: true
    // gives the filled text here, false gives an empty one in the next check.
    EXPECT_EQ(TextDokladu(true, true, u("  "), u("Děkujeme")), u("Děkujeme"));
    EXPECT_EQ(TextDokladu(false, true, QString(), u("Děkujeme")), QString());
}

TEST(ObsluhaHlavy, TheVIESResultReplacesTheUpperTextOfAPurchaseOnly)
{
    // The values have no names, only positions: the first goes to VIES_DIC, the last to
    // VIES_Platce. Changing their order would put them under the wrong labels.
    const QStringList hodnoty{u("DE123456789"), u("2026-03-01"), u("WAPIAAAAX"), u("Muster GmbH"), u("A")};
    // No value means that the upper text is to be left alone, which differs from a list of lines
    // with nothing after the labels.
    EXPECT_FALSE(TextPoKontroleVIES(u("PR"), hodnoty).has_value());
    EXPECT_FALSE(TextPoKontroleVIES(u("SP"), hodnoty).has_value());
    // Labels are padded to eleven characters before " = ", so the values stand in one column.
    EXPECT_EQ(TextPoKontroleVIES(u("NA"), hodnoty),
              (QStringList{u("VIES_DIC    = DE123456789"), u("VIES_Datum  = 2026-03-01"), u("VIES_Ident  = WAPIAAAAX"),
                           u("VIES_Nazev  = Muster GmbH"), u("VIES_Platce = A")}));
    // A check that gave nothing still says so line by line.
    EXPECT_EQ(TextPoKontroleVIES(u("NA"), {})->size(), 5);
}

TEST(ObsluhaHlavy, TheFeeBoxIsOpenForPurchasesAndSalesAndTickedByTheFeeMode)
{
    struct Pripad {
        const char* typ;
        int zpus;
        const char* typDph;
        bool povoleno, zaskrtnuto;
    };
    // The box being open and being ticked are separate answers. Modes 1 and 3 tick it for a
    // purchase, even with VAT type 410; a sale is ticked by mode 2, but not with 410. The PV row
    // has the mode and VAT type that tick a sale, yet stays closed and unticked.
    const Pripad pripady[] = {
        {"NA", 1, "000", true, true},  {"NA", 3, "410", true, true},  {"NA", 4, "000", true, false},
        {"PR", 2, "000", true, true},  {"PR", 2, "410", true, false}, {"PR", 3, "000", true, false},
        {"SP", 1, "000", false, false}, {"PV", 2, "000", false, false},
    };
    for (const Pripad& c : pripady) {
        const StavRecPri r = RecPriDokladu(QLatin1String(c.typ), c.zpus, QLatin1String(c.typDph));
        EXPECT_EQ(r.povoleno, c.povoleno) << c.typ << c.zpus;
        EXPECT_EQ(r.zaskrtnuto, c.zaskrtnuto) << c.typ << c.zpus << c.typDph;
    }
}

TEST(ObsluhaHlavy, ASmallInvoiceIsWarnedAboutByItsCurrency)
{
    const QString pln = u("POZOR ! Cena na fakturu je < 100 PLN\rVyúčtujte dopravné a balné !");
    const QString eur = u("POZOR ! Cena na fakturu je < 80 EUR\rVyúčtujte 10 EUR dopravné a balné !");
    const QString czk = u("POZOR ! Cena na fakturu je < 600 Kč\rVyúčtujte 150 Kč dopravné a balné !");
    // The limit itself is not small: 79.5 EUR warns and 80 does not. Zero PLN still warns, a
    // negative CZK amount does not, and a currency without a limit, or none at all, gives an empty
    // text.
    const std::tuple<const char*, const char*, QString> pripady[] = {
        {"PLN", "99.99", pln}, {"pln", "0", pln},    {"PLN", "100", {}},  {"EUR", "79.5", eur},
        {"EUR", "80", {}},     {"CZK", "599.99", czk}, {"czk", "600", {}}, {"CZK", "-1", {}},
        {"USD", "1", {}},      {"", "1", {}},        {"CZK", "99999999999", {}},
    };
    // The parsed amount is dereferenced at once, so each amount in the table must be one that
    // Currency::parse accepts.
    for (const auto& [mena, castka, text] : pripady)
        EXPECT_EQ(VarovaniMinFaktury(QLatin1String(mena), *Currency::parse(QLatin1String(castka))), text) << mena << castka;
}

TEST(ObsluhaHlavy, TheSellerOfTheCountryIsTheLastWhoseNameIsIt)
{
    UzivatelskyProgram p;
    EXPECT_FALSE(ObsluhaHlavy::ProdejcePodleZeme(u("Slovensko")).has_value());
    proved("insert into SC08 (KOD, NAZEV) values (11, 'Slovensko')");
    proved("insert into SC08 (KOD, NAZEV) values (12, 'Polsko')");
    proved("insert into SC08 (KOD, NAZEV) values (13, 'SLOVENSKO')");
    // Letter case and the trailing blank are ignored, so both 11 and 13 match. The later one wins,
    // and its name comes back as stored, not as asked for.
    const auto s = ObsluhaHlavy::ProdejcePodleZeme(u("slovensko "));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->kod, 13);
    EXPECT_EQ(s->nazev, u("SLOVENSKO"));
    // An empty country finds nobody, although sellers exist by now.
    EXPECT_FALSE(ObsluhaHlavy::ProdejcePodleZeme(QString()).has_value());
    // The apostrophes are part of the name looked for, and no seller is called that.
    EXPECT_FALSE(ObsluhaHlavy::ProdejcePodleZeme(u("Slovensko' or '1'='1")).has_value());
}

TEST(ObsluhaHlavy, OnlyContactPersonsAbove99OfTheFirmCount)
{
    UzivatelskyProgram p;
    // Number 1 is below the limit, so of the three rows of firm 5 only 100 and 101 count. Person
    // 100 of firm 6 checks that the firm is compared as well.
    proved("insert into H033 (CISLO, CKP, JMENO) values (5, 1, 'Sídlo')");
    proved("insert into H033 (CISLO, CKP, JMENO, ULICE) values (5, 100, 'Sklad Brno', 'Dlouhá 1')");
    proved("insert into H033 (CISLO, CKP, JMENO) values (5, 101, 'Sklad Zlín')");
    proved("insert into H033 (CISLO, CKP, JMENO) values (6, 100, 'Jiná firma')");
    EXPECT_EQ(ObsluhaHlavy::PocetKontaktu(5), 2);
    EXPECT_EQ(ObsluhaHlavy::PocetKontaktu(7), 0);
    // The picker's list is bound to the firm, not spliced.
    EXPECT_FALSE(ObsluhaHlavy::DotazKontaktu().contains(u("5")));
    // The firm number travels beside the query under the name CISLO, so the query and its
    // parameters have to be changed together.
    EXPECT_EQ(ObsluhaHlavy::ParametryKontaktu(5).value(u("CISLO")).toInt(), 5);
}

TEST(ObsluhaHlavy, AnIssueListAlreadyWrittenForTheCustomerThisYearIsTold)
{
    UzivatelskyProgram p;
    // The start of the period looked at: a list dated three days later counts, one dated the day
    // before does not.
    const QDate od = TS001.Datum0101;
    EXPECT_EQ(ObsluhaHlavy::VarovaniVydejnihoListu(u("Stavby a.s."), od), QString());
    const QString den = od.addDays(3).toString(Qt::ISODate);
    // Two lists match, and the warning is to name 70002. The rows that must not count have higher
    // numbers and are written later, so a condition lost from the query would show as another
    // number in the message.
    testsupport::proved(data(), u("insert into S021 (DOKLAD, DP, DATUM, NAZEVDO, BS) values (70001, '59', '%1', 'Stavby a.s.', 'N')").arg(den));
    testsupport::proved(data(), u("insert into S021 (DOKLAD, DP, DATUM, NAZEVDO, BS) values (70002, '59', '%1', 'Stavby a.s.', 'N')").arg(den));
    // a delivery note, a cancelled issue list, one of last year, another customer: not counted
    testsupport::proved(data(), u("insert into S021 (DOKLAD, DP, DATUM, NAZEVDO, BS) values (70009, '52', '%1', 'Stavby a.s.', 'N')").arg(den));
    testsupport::proved(data(), u("insert into S021 (DOKLAD, DP, DATUM, NAZEVDO, BS) values (70008, '59', '%1', 'Stavby a.s.', 'S')").arg(den));
    testsupport::proved(data(), u("insert into S021 (DOKLAD, DP, DATUM, NAZEVDO, BS) values (70007, '59', '%1', 'Stavby a.s.', 'N')")
                                    .arg(od.addDays(-1).toString(Qt::ISODate)));
    EXPECT_EQ(ObsluhaHlavy::VarovaniVydejnihoListu(u("Stavby a.s."), od),
              u("Na odběratele Stavby a.s.\rjiž byl vystaven výdejní list č.70002 !"));
    // The customer's name must match whole; its beginning is not enough.
    EXPECT_EQ(ObsluhaHlavy::VarovaniVydejnihoListu(u("Stavby"), od), QString());
}

// The inventory head of a new inventory document: a firm without the
// inventory book changes nothing; an open inventory fills the head, a closed
// one leaves it as it was.
TEST(ObsluhaHlavy, AnInventoryDocumentTakesItsHeadOnlyFromAnOpenInventory)
{
    UzivatelskyProgram p;
    EXPECT_FALSE(ObsluhaHlavy::OtevrenaInventura(1).has_value());
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    auto hlava = [o] {
        MemTable& h = o->pamet.S091;
        return QStringList{h.TextPole(QStringLiteral("FAKTURA")).trimmed(), h.TextPole(QStringLiteral("NAZEVDO")).trimmed(),
                           h.TextPole(QStringLiteral("DODLIST")).trimmed()};
    };
    // Sets the document kind as leaving the field would: the value goes into the head record
    // first, then the exit handler acts on it. Edit() is called only from Browse, so an edit or
    // insert already under way goes on.
    auto druh = [o](const char* dp) {
        MemTable& h = o->pamet.S091;
        if (h.state() == MemTable::State::Browse) h.Edit();
        h.FieldByName(QStringLiteral("DP")).setAsString(QLatin1String(dp));
        o->value1.clear();
        o->DBEditExit(QStringLiteral("DP"), QStringLiteral("DBEdit2"));
    };
    druh("02");
    ASSERT_EQ(o->stav.S003.Typ.str().trimmed(), u("IN"));
    const QStringList pred = hlava();
    o->NaplnInventuru();
    EXPECT_EQ(hlava(), pred);

    // Neither row fits: 7 is of warehouse 1 but has a closing date, and 9 is open but belongs to
    // warehouse 2. The head must stay as remembered in pred.
    proved("insert into S371 (CISLOINV, SKLAD, NAZEVSKLADU, DATUMUZAV) values (7, 1, 'Hlavní sklad', '2026-01-31')");
    proved("insert into S371 (CISLOINV, SKLAD, NAZEVSKLADU) values (9, 2, 'Jiný sklad')");
    o->NaplnInventuru();
    EXPECT_EQ(hlava(), pred);

    // the name as long as the inventory keeps it: the head's partner takes its 40 characters
    proved("insert into S371 (CISLOINV, SKLAD, NAZEVSKLADU) values (8, 1, 'Hlavní sklad s velmi dlouhým n')");
    // The kind leaves 02 and comes back, because this time the change of kind itself has to fill
    // the head; NaplnInventuru is not called here. "Sklad 1 - " takes 10 characters and the name
    // 30, exactly the 40 available.
    druh("56");
    druh("02");
    EXPECT_EQ(hlava(), (QStringList{u("8"), u("Sklad 1 - Hlavní sklad s velmi dlouhým n"), u("Inventura")}));
}

TEST(FormSG8, EachButtonAndKeyGivesItsResult)
{
    struct Pripad {
        const char* jmeno;
        int klavesa;              // 0: the button clicked
        // The object name that findChild searches by; null in the rows that press a key.
        const char* tlacitko;
        int vysledek;
    };
    const Pripad pripady[] = {
        {"Enter takes the focused Dolu", Qt::Key_Return, nullptr, TFormSG8::Dolu},
        {"Esc leaves", Qt::Key_Escape, nullptr, TFormSG8::Konec},
        {"Ponechat", 0, "btnPonechat", TFormSG8::Ponechat},
        {"Nahoru", 0, "btnNahoru", TFormSG8::Nahoru},
        {"Dolu", 0, "btnDolu", TFormSG8::Dolu},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        // A new dialog for each case, since every case ends with the dialog hidden and its result
        // set.
        TFormSG8 d;
        d.Edit1->setText(u("Hadice 1/2\" pryžová"));
        d.Edit2->setText(u("2,35 m"));
        d.show();
        // Without an active window there is no focus widget, and both the focus check and the key
        // press below depend on it.
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), d.btnDolu);
        EXPECT_TRUE(d.Edit1->isReadOnly() && d.Edit2->isReadOnly());
        if (c.klavesa) QTest::keyClick(QApplication::focusWidget(), Qt::Key(c.klavesa));
        else QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(c.tlacitko)), Qt::LeftButton);
        EXPECT_EQ(d.result(), c.vysledek);
        EXPECT_FALSE(d.isVisible());
    }
}

TEST(FormSGD, TheFirstStorekeeperIsSelectedAndEnterOrEscEndsTheChoice)
{
    {
        TFormSGD d;
        d.ListBox1->addItems({u("Novák"), u("Svoboda"), u("Dvořák")});
        d.show();
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), d.ListBox1);
        // The first entry is selected merely by showing the list, before any key is pressed.
        EXPECT_EQ(d.vybrany(), u("Novák"));
        QTest::keyClick(d.ListBox1, Qt::Key_Down);
        QTest::keyClick(d.ListBox1, Qt::Key_Return);
        EXPECT_EQ(d.result(), TFormSGD::Vybrat);
        // The choice can still be read after the dialog has ended.
        EXPECT_EQ(d.vybrany(), u("Svoboda"));
    }
    {
        TFormSGD d;
        d.ListBox1->addItems({u("Novák")});
        d.show();
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
        QTest::keyClick(d.ListBox1, Qt::Key_Escape);
        EXPECT_EQ(d.result(), TFormSGD::Konec);
    }
    {
        // An empty list: nothing to select, the choice gives no entry.
        TFormSGD d;
        d.show();
        QApplication::processEvents();
        QTest::mouseClick(d.btnVybrat, Qt::LeftButton);
        // The button gives Vybrat even with nothing to choose, so a caller has to look at the name
        // as well as at the result.
        EXPECT_EQ(d.result(), TFormSGD::Vybrat);
        EXPECT_EQ(d.vybrany(), QString());
    }
}

} // namespace obsluha_test
