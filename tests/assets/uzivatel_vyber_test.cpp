// The asset card's code-list pickers and its other data as a user works them
// on a fresh installation: an unknown code opens its list, the classification
// item is chosen from the list of its rate year and brings its group and
// period; the asset code lists show their Czech columns and the description of
// a classification item on its own page.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "assets/formi11.h"
#include "assets/formic1.h"
#include "books/formc01.h"
#include "support/vyber.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatelim.h"

using testsupport::UzivatelskyProgram;

namespace {

QString uV(const char* t) { return QString::fromUtf8(t); }
QStringList radkyV(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

void zacniZarazeniV(TFormI11* k)
{
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    testim::napis(k, "DATZAPIS", QStringLiteral("15.1.") + TH002.Rok.str());
}

QStringList titulkyV(QTableView* g)
{
    QStringList out;
    for (int i = 0; i < g->model()->columnCount(); ++i) out << g->model()->headerData(i, Qt::Horizontal).toString();
    return out;
}

} // namespace

// An empty movement code and an unknown kind open their lists; the SKP item
// is chosen from the list of the rate year of the inclusion (2008 for today's
// years) and brings its group, the periods and the plans; all of it is written.
TEST(UzivatelVyberMajetku, UnknownCodesOpenTheirListsAndTheSkpItemBringsItsGroup)
{
    UzivatelskyProgram p;
    TFormI11* k = testim::otevri(p);
    ASSERT_TRUE(k);
    // the other data's lists are empty on a fresh installation: their fields are hidden
    for (const char* n : {"STRED", "ANAL", "VYKON", "ZAKAZKA", "ODPMISTO"}) EXPECT_TRUE(testim::edit(k, n)->isHidden()) << n;
    p.odpovedi().clear();
    zacniZarazeniV(k);

    QStringList pohyby;
    {
        testsupport::ModalniSkript skript;
        skript.pak(testsupport::zvolVeVyberu("DP", QStringLiteral("10"), &pohyby));
        testim::napis(k, "DPZAPIS", QString());
    }
    // the movements a user enters, without the monthly run's
    EXPECT_TRUE(pohyby.contains(QStringLiteral("01")) && pohyby.contains(QStringLiteral("54")));
    EXPECT_FALSE(pohyby.contains(QStringLiteral("70")));
    EXPECT_EQ(testim::edit(k, "DPZAPIS")->text(), QStringLiteral("10"));
    EXPECT_FALSE(k->NazevDPZar->text().isEmpty());
    EXPECT_EQ(testim::edit(k, "INVCIS")->text(), QStringLiteral("1"));

    testim::napis(k, "DATZARAZ", QStringLiteral("15.1.") + TH002.Rok.str());
    testim::napis(k, "PORIZCENA", QStringLiteral("100000"));
    testim::napis(k, "NAZEV", uV("Dodávkový automobil"));
    {
        testsupport::ModalniSkript skript;
        skript.pak(testsupport::zvolVeVyberu("DRUH", QStringLiteral("22")));
        testim::napis(k, "DRUH", QStringLiteral("9"));
    }
    EXPECT_EQ(testim::edit(k, "DRUH")->text(), QStringLiteral("22"));
    EXPECT_EQ(k->NazevDruh->text(), uV("Samostatné movité věci"));

    // The item list is offered even for a typed number: a number alone names no group.
    QStringList polozky;
    {
        testsupport::ModalniSkript skript;
        skript.pak(testsupport::zvolVeVyberu("SKP", QStringLiteral("CZ-CPA 29.10.2"), &polozky));
        testim::napis(k, "PORCISLO", QStringLiteral("1"));
    }
    EXPECT_EQ(polozky.size(), 7) << "the items of 2008";
    EXPECT_EQ(testim::edit(k, "PORCISLO")->text(), QStringLiteral("1"));
    EXPECT_EQ(testim::edit(k, "SKP")->text(), QStringLiteral("CZ-CPA 29.10.2"));
    EXPECT_EQ(testim::edit(k, "NAZEVSKP")->text(), uV("Osobní automobily"));
    EXPECT_EQ(testim::edit(k, "ODPSKUP")->text(), QStringLiteral("2"));
    EXPECT_EQ(testim::edit(k, "DOBADODP")->text(), QStringLiteral("5"));
    EXPECT_EQ(testim::edit(k, "DOBAUODP")->text(), QStringLiteral("60"));
    EXPECT_EQ(k->stav.value(QStringLiteral("ROCDODPIS"))->text(), QStringLiteral("11000,00"));
    // the group left as the item gave it asks nothing more
    testim::napis(k, "ODPSKUP", QStringLiteral("2"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();

    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_FALSE(k->bF2);
    EXPECT_EQ(radkyV(QStringLiteral("select INVCIS, DPZAPIS, DRUH, PORCISLO, SKP, NAZEVSKP, ODPSKUP, DOBADODP, DOBAUODP from I020")),
              QStringList{uV("1|10|22|1|CZ-CPA 29.10.2|Osobní automobily|2|5|60")});
    EXPECT_EQ(radkyV(QStringLiteral("select count(*), cast(sum(ODPISY) as integer) from I021")), QStringList{QStringLiteral("5|100000")});
}

// A picker left without a choice keeps the entry on its field and writes nothing.
TEST(UzivatelVyberMajetku, APickerLeftWithoutAChoiceKeepsTheField)
{
    UzivatelskyProgram p;
    TFormI11* k = testim::otevri(p);
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    zacniZarazeniV(k);
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            QTest::keyClick(c01->DBGridC, Qt::Key_Escape);
        });
        testim::napis(k, "DPZAPIS", QStringLiteral("77"));
    }
    EXPECT_EQ(UzivatelskyProgram::fokus(), testim::edit(k, "DPZAPIS"));
    EXPECT_EQ(testim::edit(k, "DPZAPIS")->text(), QString());
    EXPECT_EQ(k->DpPohybu, 1);
    EXPECT_TRUE(radkyV(QStringLiteral("select * from I020")).isEmpty());
}

// The card's other data: the output, the job order and the responsible person
// are shown only when their lists have rows; an unknown output and an empty
// responsible person open their lists, the supplier left with Enter is looked
// for in the address book; the names show beside the codes, the codes are written.
TEST(UzivatelVyberMajetku, TheOtherDataOfTheCardArePickedFromTheirLists)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // The lists of the other modules as the firm filled them.
    db::Database& d = DataModule1->pFIBDBData;
    testsupport::proved(d, uV("insert into HC53 (VYKON, NAZEV) values ('V1', 'Doprava')"));
    testsupport::proved(d, uV("insert into HC53 (VYKON, NAZEV) values ('V2', 'Výroba')"));
    testsupport::proved(d, uV("insert into V021 (ZAKAZKA, NAZEVZAK) values (501, 'Stavba haly')"));
    testsupport::proved(d, uV("insert into HC56 (CISODP, NAZEV) values (3, 'Jan Novák')"));
    testsupport::proved(d, uV("insert into H031 (CISLO, NAZEV) values (1, 'AUTO PRAHA')"));
    testsupport::proved(d, uV("insert into H031 (CISLO, NAZEV) values (2, 'AUTODÍLY BRNO')"));

    ASSERT_TRUE(p.menu({uV("Majetek"), uV("Investiční majetek")}));
    TFormI11* k = p.okno<TFormI11>();
    ASSERT_TRUE(k);
    for (const char* n : {"VYKON", "ZAKAZKA", "ODPMISTO"}) EXPECT_FALSE(testim::edit(k, n)->isHidden()) << n;
    p.odpovedi().clear();
    zacniZarazeniV(k);
    testim::napis(k, "DPZAPIS", QStringLiteral("10"));
    testim::napis(k, "DATZARAZ", QStringLiteral("15.1.") + TH002.Rok.str());
    testim::napis(k, "PORIZCENA", QStringLiteral("80000"));
    testim::napis(k, "NAZEV", uV("Nákladní automobil"));
    testim::napis(k, "DRUH", QStringLiteral("22"));
    QStringList firmy;
    {
        testsupport::ModalniSkript skript;
        skript.pak(testsupport::zvolVeVyberu("NAZEV", uV("AUTODÍLY BRNO"), &firmy));
        testim::napis(k, "DODAVATEL", QStringLiteral("auto"));
    }
    EXPECT_EQ(firmy, (QStringList{uV("AUTO PRAHA"), uV("AUTODÍLY BRNO")}));
    EXPECT_EQ(testim::edit(k, "DODAVATEL")->text(), uV("AUTODÍLY BRNO"));
    testim::napis(k, "ODPSKUP", QStringLiteral("2"));
    {
        testsupport::ModalniSkript skript;
        skript.pak(testsupport::zvolVeVyberu("VYKON", QStringLiteral("V2")));
        testim::napis(k, "VYKON", QStringLiteral("X"));
    }
    EXPECT_EQ(testim::edit(k, "VYKON")->text(), QStringLiteral("V2"));
    EXPECT_EQ(k->NazevVyk->text(), uV("Výroba"));
    testim::napis(k, "ZAKAZKA", QStringLiteral("501"));
    EXPECT_EQ(k->NazevZak->text(), uV("Stavba haly"));
    {
        testsupport::ModalniSkript skript;
        skript.pak(testsupport::zvolVeVyberu("CISODP", QStringLiteral("3")));
        testim::napis(k, "ODPMISTO", QString());
    }
    EXPECT_EQ(testim::edit(k, "ODPMISTO")->text(), QStringLiteral("3"));
    EXPECT_EQ(k->NazevOdp->text(), uV("Jan Novák"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();

    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_FALSE(k->bF2);
    EXPECT_EQ(radkyV(QStringLiteral("select DODAVATEL, VYKON, ZAKAZKA, ODPMISTO from I020")), QStringList{uV("AUTODÍLY BRNO|V2|501|3")});
    EXPECT_EQ(radkyV(QStringLiteral("select VYKON, ZAKAZKA, ODPMISTO from I042")), QStringList{QStringLiteral("V2|501|3")});
    // the card shown again with its names
    EXPECT_EQ(k->NazevVyk->text(), uV("Výroba"));
    EXPECT_EQ(k->NazevZak->text(), uV("Stavba haly"));
    EXPECT_EQ(k->NazevOdp->text(), uV("Jan Novák"));
}

// "Číselníky → Majetek": the lists show their Czech columns; the SKP list
// shows the description of the item on its page, typed there in edit mode and
// saved with the list; the other lists hide the page.
TEST(UzivatelVyberMajetku, TheCodeListsShowTheirColumnsAndTheSkpDescription)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({QStringLiteral("Číselníky"), QStringLiteral("Majetek")}));
    auto* o = p.okno<TFormIC1>();
    ASSERT_TRUE(o);
    EXPECT_EQ(titulkyV(o->CRDBGrid1), (QStringList{uV("Druh"), uV("Název účetního druhu"), uV("Odpis"), uV("Doba odp. (měs.)")}));
    EXPECT_TRUE(o->TabSKP->isHidden());
    struct Seznam {
        const char* tlacitko;
        QStringList sloupce;
    };
    const Seznam seznamy[] = {
        {"btn12", {uV("DP"), uV("Název druhu pohybu")}},
        {"btn13", {uV("DP"), uV("Druh"), uV("MD 1"), uV("Dal 1"), uV("Kč 1"), uV("MD 2"), uV("Dal 2"), uV("Kč 2")}},
        {"btn14", {uV("Rok"), uV("Sk."), uV("Název skupiny"), uV("Doba (let)"), uV("Rovn. 1.rok"), uV("Rovn. další"), uV("Rovn. zvýš."),
                   uV("Zrychl. 1.rok"), uV("Zrychl. další"), uV("Zrychl. zvýš.")}},
        {"btn15", {uV("Rok"), uV("Sk."), uV("Poř.č."), uV("SKP"), uV("Název")}},
    };
    for (const Seznam& s : seznamy) {
        SCOPED_TRACE(s.tlacitko);
        p.klikni(o->findChild<QPushButton*>(QLatin1String(s.tlacitko)));
        QStringList t = titulkyV(o->CRDBGrid1);
        // the list's rate year may be hidden on its tabs
        if (t.value(0) != s.sloupce.value(0)) t.prepend(s.sloupce.value(0));
        EXPECT_EQ(t, s.sloupce);
    }
    EXPECT_EQ(o->Tabulka, QStringLiteral("IC05"));
    EXPECT_FALSE(o->TabSKP->isHidden());
    EXPECT_TRUE(o->DBMemo1->toPlainText().isEmpty());

    // Typed outside edit mode, the description stays as stored.
    o->DBMemo1->setFocus();
    QTest::keyClicks(o->DBMemo1, QStringLiteral("x"));
    EXPECT_TRUE(o->DBMemo1->toPlainText().isEmpty());

    p.klikni(o->btnOpravy);
    ASSERT_TRUE(o->RezimOprav());
    o->DBMemo1->setFocus();
    testsupport::pis(o->DBMemo1, uV("Osobní automobily pro přepravu osob"));
    p.klikni(o->btnUloz);
    EXPECT_FALSE(o->RezimOprav());
    EXPECT_EQ(radkyV(QStringLiteral("select count(*) from IC05 where POPIS is not null")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(o->DBMemo1->toPlainText(), uV("Osobní automobily pro přepravu osob"));

    p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn11")));
    EXPECT_TRUE(o->TabSKP->isHidden());
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();
}
