// The production orders "Výroba → Výrobní příkazy" as a user works them on a
// fresh installation: an order entered from a product's bill of materials, its
// lines changed through the clipboard; the head's job and currency picked and
// the completion date corrected.
#include <gtest/gtest.h>
#include "shared/context/globaly.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include "books/seznamknihy.h"
#include "production/formv12.h"
#include "production/formv11.h"
#include "production/formv13.h"
#include "production/formvd2.h"
#include "production/formvd3.h"
#include "production/formvd4.h"
#include "production/ukoncenivyroby.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QInputDialog>
#include <QRadioButton>
#include "stock/nastaveni/dialogs01.h"
#include "stock/polozky/forms02.h"
#include "stock/karty/forms04.h"
#include "stock/polozky/formsdk.h"
#include "shared/dialogs/formhdi.h"
#include "books/formc01.h"
#include "platform/memtable/memtable.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/framesf1.h"
#include "stock/pohyb/forms21.h"
#include "stock/uzaverka/forms61.h"
#include "uzivatel/radkypohybu.h"
#include "platform/ui.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"
#include "production/uzivatel_kusovnik.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace kusovnikyprikazy;

// An order of 3 of product P whose bill has 2 × M in group A and 1 × N in group B: the lines per
// product, numbered; the new order in the firm's crowns at rate 1, a rate of 0 refused; the
// product's prices at the order's rate.
// A product without a bill is said, written on Yes with the state "V" and then not deleted; "TUZ1"
// is priced in crowns. The clipboard: groups A then B copied give the mode "A, B", the insertion
// removes the group A lines only and logs each added line; a semi-product put in is exploded.
TEST(UzivatelVyrobniPrikazy, AnOrderTakesItsLinesFromTheBillAndChangesThroughTheClipboard)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M", "50"}, {"N", "20"}, {"P", "0"}, {"Q", "0"}, {"TUZ1", "0"}, {"SEMI", "0", "", "2"}});
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    naPolozkuK(kus, "P");
    f9K(kus);
    napisRadkyK(kus, {{"M", "2", "A"}, {"N", "1", "B"}});
    zapsatK(p, kus);
    naPolozkuK(kus, "SEMI");
    f9K(kus);
    napisRadkyK(kus, {{"N", "3", "1"}});
    zapsatK(p, kus);
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    ASSERT_FALSE(zak.isEmpty());

    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    // the prints of the orders (the consumption plan, the production in progress)
    EXPECT_TRUE(k->btnF6->isEnabled());
    // the line commands of an entry are off while browsing
    for (QPushButton* b : {k->btnZamena, k->btnPrepocet, k->btnDopln}) EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    novyPrikazK(k);
    poleK(k, "CISLOVP", u("p"));
    EXPECT_EQ(k->pole.value("NAZEV")->text(), "P");
    ASSERT_EQ(k->Zadavany().radky.size(), 2u);
    poleK(k, "ZAKAZKA", zak);
    EXPECT_EQ(k->LabelNazevZak->text(), u("Kontejnery"));
    poleK(k, "MNOZSTVI", u("3"));
    poleK(k, "CENA", u("100"));
    // a new order is in the firm's own currency at rate 1 (a fresh firm keeps crowns)
    EXPECT_EQ(k->pole.value("MENA")->text(), "CZK");
    EXPECT_EQ(k->pole.value("KURZ")->text(), "1");
    // a rate of 0 is refused
    poleK(k, "KURZ", u("0"));
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().saw(u("Není zadán kurz !"))) << zpravy(p).toStdString();
    ASSERT_TRUE(k->bF2);
    poleK(k, "KURZ", u("1"));
    EXPECT_EQ(k->LabelCenaKc->text(), u("100,00"));
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLOVP, ZAKAZKA, MNOZSTVI, MENA, KURZ, coalesce(STAV, '-') from V046")),
              QStringList{u("P|%1|3|CZK|1|-").arg(zak)});
    EXPECT_EQ(radkyVP("P"), u("1|A|M|2/2|B|N|1"));
    EXPECT_EQ(radky(u("select PCENA, PCENAD from S010 where CISLO = 'P'")), QStringList{u("100|121")});
    EXPECT_EQ(radky(u("select TEXT from V049 where CISLOVP = 'P'")), QStringList{u("Zápis položek (2) podle kusovníku")});
    // "Výrobní podklad" opens the bill book on the order's product, its page "Výrobní podklad" ready
    naPrikazK(k, "P");
    klikni(k->btnVyrPodklad);
    if (TFormV12* kus2 = p.okno<TFormV12>()) {
        EXPECT_EQ(kus2->PageControl1->currentWidget(), kus2->TabPodklad);
        EXPECT_EQ(kus2->EditPodklCislo->text(), u("P"));
        klikni(kus2->btnRozpisM);
        EXPECT_EQ(kus2->Podklad().size(), 2u) << zpravy(p).toStdString();
        klikni(kus2->btnZavrit);
    } else ADD_FAILURE() << "no bill book";
    k = p.okno<TFormV13>();
    ASSERT_TRUE(k);

    // a product without a bill: said, written on Yes with everything issued
    novyPrikazK(k);
    p.odpovedi().clear();
    poleK(k, "CISLOVP", u("Q"));
    EXPECT_TRUE(p.odpovedi().saw(u("K položce Q nebyl nalezen rozpis materiálu !"))) << zpravy(p).toStdString();
    poleK(k, "ZAKAZKA", zak);
    poleK(k, "CENA", u("10"));
    poleK(k, "KURZ", u("25"));
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().saw(u("Výrobek nemá rozpis materiálu !\rOpravdu chcete zapsat výrobní příkaz ?"))) << zpravy(p).toStdString();
    ASSERT_FALSE(k->bF2);
    EXPECT_EQ(radky(u("select STAV from V046 where CISLOVP = 'Q'")), QStringList{"V"});
    naPrikazK(k, "Q");
    p.odpovedi().clear();
    klikni(k->btnZrusit);
    EXPECT_TRUE(p.odpovedi().saw(u("Na položku Q již byl vydán materiál !\rNelze provést výmaz položky !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from V046 where CISLOVP = 'Q'")), QStringList{"1"});

    // a domestic product: crowns at rate 1; an order number of 20 characters refused
    novyPrikazK(k);
    p.odpovedi().clear();
    poleK(k, "CISLOVP", u("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_TRUE(p.odpovedi().saw(u("Číslo výrobního příkazu „ABCDEFGHIJKLMNOPQRST“ je delší než 15 znaků !"))) << zpravy(p).toStdString();
    poleK(k, "CISLOVP", u("TUZ1"));
    EXPECT_EQ(k->pole.value("MENA")->text(), "CZK");
    EXPECT_EQ(k->pole.value("KURZ")->text(), "1");
    klikni(k->btnZrusit);
    EXPECT_FALSE(k->bF2);
    EXPECT_EQ(radky(u("select count(*) from V046")), QStringList{"2"});

    // the clipboard: group A, then group B without overwriting, inserted into P
    naPrikazK(k, "P");
    auto f9 = [&] {
        k->DBGrid1->setFocus();
        zpracuj();
        klikni(k->btnOpravit);
        ASSERT_TRUE(k->bF9);
    };
    f9();
    auto naZasobnik = [&] {
        k->Zalozky->setCurrentIndex(1);
        zpracuj();
    };
    naZasobnik();
    auto kopiruj = [&](size_t volba, bool prepsat) {
        ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormVD2*>(w);
            ASSERT_TRUE(d);
            ASSERT_EQ(d->volby.size(), 3u);   // all lines, group A, group B
            EXPECT_EQ(d->volby[1]->text(), u("Skupina A  - (1)"));
            d->volby[volba]->click();
            if (d->CheckPrepsat->isChecked() != prepsat) d->CheckPrepsat->click();
            klikni(d->btnKopirovat);
        });
        klikni(k->btnKopirovat);
    };
    kopiruj(1, true);
    kopiruj(2, false);
    EXPECT_EQ(k->ZpusobVlozeni(), u("A, B"));
    EXPECT_EQ(k->LabelSkupina->text(), u("A, B"));
    EXPECT_EQ(k->LabelZkopirovano->text(), u("P"));
    ASSERT_EQ(k->Zasobnik().size(), 2u);
    ASSERT_TRUE(k->btnVlozit->isEnabled());
    klikni(k->btnVlozit);
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radkyVP("P"), u("1|A|M|2/2|B|N|1/3|B|N|1"));
    QStringList texty = radky(u("select TEXT from V049 where CISLOVP = 'P' and TEXT not starting 'Zápis'"));
    texty.sort();
    ASSERT_EQ(texty.size(), 3) << texty.join(" / ").toStdString();
    EXPECT_TRUE(texty[0].startsWith(u("Doplněna položka: M M"))) << texty[0].toStdString();
    EXPECT_TRUE(texty[1].startsWith(u("Doplněna položka: N N"))) << texty[1].toStdString();
    EXPECT_TRUE(texty[2].startsWith(u("Vymazána položka: M"))) << texty[2].toStdString();

    // "Vložit polotovar": the semi-product typed into the clipboard is replaced by its exploded rows
    f9();
    naZasobnik();
    klikni(k->btnDopln);
    EXPECT_EQ(k->btnKopirovat->text(), u("Zruš doplnění"));
    klikni(k->CheckPolotovar);
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Vkládání polotovaru SEMI"));
            d->setTextValue(u("2"));
            d->accept();
        });
        cesta::bunkaTabulky(k->GridZasobnik, 0, kCislo, u("SEMI"));
    }
    ASSERT_GE(k->Zasobnik().size(), 1u);
    EXPECT_EQ(k->Zasobnik().front().cislo, u("N"));
    EXPECT_EQ(k->Zasobnik().front().mnoz.toString(), u("6.0000"));
    EXPECT_EQ(k->Zasobnik().front().skup, u("1"));
    EXPECT_TRUE(k->Zmeny().contains(u("doplněn polotovar: SEMI - množství:    2,00"))) << k->Zmeny().join(" / ").toStdString();
    klikni(k->btnZrusit);
}

// The order head's pickers: a job number not among the open jobs opens the job list, a
// currency not in the currency list opens that list and a pick given up keeps the currency. In
// the lines: a quantity told against the value the line had when it was reached, "Záměna"
// replacing a line's item by one picked, "Přepočet" putting the product's bill into the
// clipboard. A completed order's completion date corrected with "F9": before a receipt its
// daily production row follows the date; after one, Yes clears the date, names the receipt
// and the new date gets a row of its own.
TEST(UzivatelVyrobniPrikazy, TheHeadPicksItsJobAndCurrencyAndTheCompletionDateIsCorrected)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M", "50"}, {"N", "20"}, {"P", "0"}});
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    naPolozkuK(kus, "P");
    f9K(kus);
    napisRadkyK(kus, {{"M", "2", "A"}, {"N", "1", "B"}});
    zapsatK(p, kus);
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    ASSERT_FALSE(zak.isEmpty());

    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    novyPrikazK(k);
    poleK(k, "CISLOVP", u("P"));
    // a job that is not there: the list of open jobs opens, the job chosen from it
    {
        ModalniSkript s;
        QStringList nabidnuto;
        s.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            MemTable& t = c01->pFIBDataSetC;
            for (int r = 0; r < t.RecordCount(); ++r) nabidnuto << t.valueAt(r, t.fieldIndex(u("ZAKAZKA"))).toString();
            if (t.RecordCount() > 0) QTest::keyClick(c01->DBGridC, Qt::Key_Return);
            else QTest::keyClick(c01->DBGridC, Qt::Key_Escape);
        });
        poleK(k, "ZAKAZKA", u("77777"));
        // a new firm numbers its jobs by the year (20260001 …), above 1000: the job is offered
        ASSERT_GT(zak.toLongLong(), 1000);
        EXPECT_EQ(nabidnuto, QStringList{zak});
        EXPECT_EQ(k->pole.value("ZAKAZKA")->text(), zak);
        EXPECT_EQ(k->LabelNazevZak->text(), u("Kontejnery"));
    }
    poleK(k, "ZAKAZKA", zak);
    EXPECT_EQ(k->LabelNazevZak->text(), u("Kontejnery"));
    // a currency the list lacks: its list opens, given up the order keeps its own (the firm's crowns)
    {
        ModalniSkript s;
        bool otevreno = false;
        s.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            otevreno = true;
            QTest::keyClick(c01->DBGridC, Qt::Key_Escape);
        });
        poleK(k, "MENA", u("qq"));
        EXPECT_TRUE(otevreno);
    }
    EXPECT_EQ(k->pole.value("MENA")->text(), u("CZK"));
    EXPECT_EQ(k->pole.value("KURZ")->text(), u("1"));
    poleK(k, "MENA", u("czk"));
    EXPECT_EQ(k->pole.value("MENA")->text(), u("CZK"));
    poleK(k, "KURZ", u("1"));
    poleK(k, "CENA", u("100"));
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select MENA, KURZ, ZAKAZKA from V046 where CISLOVP = 'P'")), QStringList{u("CZK|1|%1").arg(zak)});

    // the lines: M 2 -> 3 -> 5 in one visit tells both against 2; back to 2 tells nothing
    naPrikazK(k, "P");
    k->DBGrid1->setFocus();
    zpracuj();
    klikni(k->btnOpravit);
    ASSERT_TRUE(k->bF9);
    EXPECT_TRUE(k->btnZamena->isEnabled());
    EXPECT_FALSE(k->btnF9a->isVisible());
    ASSERT_EQ(k->Zadavany().radky.size(), 2u);
    ASSERT_EQ(k->GridRadky->item(0, 1)->text(), u("M"));
    // the head: each field changed is told with its new value, one left as it was is not
    const QString letos = QString::number(programtime::today().year());
    poleK(k, "TERMIN", u("20.12.") + letos);
    poleK(k, "ZAKAZKA", zak);
    k->MemoPoznamka->setFocus();
    zpracuj();
    UzivatelskyProgram::pis(u("Spěchá"));
    k->pole.value("MNOZSTVI")->setFocus();
    zpracuj();
    EXPECT_TRUE(k->Zmeny().contains(u("Oprava údaje TERMIN = 20.12.") + letos)) << k->Zmeny().join(" / ").toStdString();
    EXPECT_TRUE(k->Zmeny().contains(u("Oprava údaje POZNAMKA1 = Spěchá"))) << k->Zmeny().join(" / ").toStdString();
    cesta::bunkaTabulky(k->GridRadky, 0, 5, u("3"));
    cesta::bunkaTabulky(k->GridRadky, 0, 5, u("5"));
    cesta::bunkaTabulky(k->GridRadky, 0, 5, u("2"));
    QStringList opravy;
    for (const QString& t : k->Zmeny())
        if (t.startsWith(u("Opraveno"))) opravy << t.simplified();
    EXPECT_EQ(opravy, (QStringList{u("Opraveno množství: 2,00 -> 3,00 - položka: M M"),
                                   u("Opraveno množství: 2,00 -> 5,00 - položka: M M")}));
    // "Záměna": N's line takes the item picked from the stock items
    k->Zalozky->setCurrentIndex(0);
    k->GridRadky->setCurrentCell(1, 1);
    zpracuj();
    {
        ModalniSkript s;
        s.pak(vyberK("CISLO", u("P")));
        klikni(k->btnZamena);
    }
    EXPECT_EQ(k->Zadavany().radky[1].cislo, u("P"));
    EXPECT_TRUE(k->Zmeny().contains(u("Záměna položky: N -> P"))) << k->Zmeny().join(" / ").toStdString();
    // F2 in the head during the entry opens the clipboard for new lines; "Zruš doplnění" closes it
    k->pole.value("TERMIN")->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    EXPECT_EQ(k->Zalozky->currentIndex(), 1);
    EXPECT_EQ(k->btnKopirovat->text(), u("Zruš doplnění"));
    EXPECT_FALSE(k->btnZamena->isEnabled());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnKopirovat);
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu zrušit doplnění položek ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(k->btnPrepocet->isEnabled());
    // "Přepočet": the bill for one product into the clipboard, inserted only by adding
    klikni(k->btnPrepocet);
    EXPECT_EQ(k->Zalozky->currentIndex(), 1);
    ASSERT_EQ(k->Zasobnik().size(), 2u);
    EXPECT_EQ(k->Zasobnik()[0].cislo, u("M"));
    EXPECT_EQ(k->ZpusobVlozeni(), u("0"));
    EXPECT_EQ(k->LabelSkupina->text(), u("rozpis kusovníku"));
    EXPECT_EQ(k->LabelZkopirovano->text(), u("P"));
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radkyVP("P"), u("1||P|1/2|A|M|2"));
    // the entry of the order told no head fields; the edit told the two it changed, once each
    EXPECT_EQ(opravyHlavickyK("P"), (QStringList{u("Oprava údaje POZNAMKA1 = Spěchá"), u("Oprava údaje TERMIN = 20.12.") + letos}));

    // completed on a day; "F9" while editing moves the daily production row before any receipt
    const QString rok = QString::number(programtime::today().year());
    naPrikazK(k, "P");
    {
        ModalniSkript s;
        s.pak([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(u("10.12.") + rok);
            d->accept();
        });
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(k->btnUkonceni);
    }
    ASSERT_EQ(radky(u("select DATUM, MNOZPREV from V038 where CISLO = 'P'")), QStringList{u("10.12.%1|0").arg(rok)});
    auto f9 = [&] {
        naPrikazK(k, "P");
        k->DBGrid1->setFocus();
        zpracuj();
        klikni(k->btnOpravit);
        ASSERT_TRUE(k->bF9);
    };
    f9();
    ASSERT_TRUE(k->btnF9a->isVisible());
    EXPECT_TRUE(k->pole.value("DATUMUKON")->isReadOnly());
    klikni(k->btnF9a);
    EXPECT_FALSE(k->pole.value("DATUMUKON")->isReadOnly());
    p.odpovedi().clear();
    poleK(k, "DATUMUKON", u("zítra"));
    EXPECT_TRUE(p.odpovedi().saw(u("„zítra“ není datum !"))) << zpravy(p).toStdString();
    poleK(k, "DATUMUKON", u("12.12.") + rok);
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DATUMUKON from V046 where CISLOVP = 'P'")), QStringList{u("12.12.%1").arg(rok)});
    EXPECT_EQ(radky(u("select DATUM, MNOZPREV from V038 where CISLO = 'P'")), QStringList{u("12.12.%1|0").arg(rok)});

    // the product received on receipt document 77 (as the stock receipt of the daily production marks it)
    proved(u("update V038 set MNOZPREV = MNOZ, DOKLADVYR = 77 where CISLO = 'P'"));
    f9();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnF9a);
    EXPECT_TRUE(p.odpovedi().saw(u("Výrobek již byl naskladněn !\rOpravdu chcete změnit datum ukončení ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Nezapomeňte opravit naskladnění výrobku - doklad 77 !"))) << zpravy(p).toStdString();
    EXPECT_EQ(k->pole.value("DATUMUKON")->text(), QString());
    poleK(k, "DATUMUKON", u("14.12.") + rok);
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DATUM, MNOZ, MNOZPREV, PRUMCS from V038 where CISLO = 'P' order by DATUM")),
              (QStringList{u("12.12.%1|1|1|100").arg(rok), u("14.12.%1|1|0|100").arg(rok)}));
    // the completion date's corrections are told in the log: moved, cleared after the receipt, entered anew
    EXPECT_EQ(opravyHlavickyK("P"), (QStringList{u("Oprava údaje DATUMUKON ="), u("Oprava údaje DATUMUKON = 12.12.") + rok,
                                                 u("Oprava údaje DATUMUKON = 14.12.") + rok,
                                                 u("Oprava údaje POZNAMKA1 = Spěchá"), u("Oprava údaje TERMIN = 20.12.") + rok}));
    // answered No, nothing is opened
    f9();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    klikni(k->btnF9a);
    EXPECT_TRUE(k->pole.value("DATUMUKON")->isReadOnly());
    EXPECT_EQ(k->pole.value("DATUMUKON")->text(), u("14.12.%1").arg(rok));
    klikni(k->btnZrusit);
}
