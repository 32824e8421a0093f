// The checks and repairs of the stock cards as a user works them from a
// fresh first start: receipts through "Pohyb zásob", then in "Sklady →
// Skladové karty" the page "Diagnostika" with "Zkontroluj vše", a check that
// finds the card whose line went missing, "Označit karty", the turnover
// repair from the action menu; and the administrator's "Přepočet cen" of a
// card whose issue was valued wrong, with its protocol file.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formhd0.h"
#include "shared/records/ts001.h"
#include "stock/karty/forms12.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"
#include "platform/programtime.h"

namespace karty_diagnostika_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// One document through "Pohyb zásob" dated today: its type, the hammer with its quantity, "Zapsat".
void doklad(UzivatelskyProgram& p, const QString& dp, const QString& mnoz)
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), dp);
    napis(o->pole.value(QStringLiteral("DATUM")), programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
    radkypohybu::vezmiPolozku(o, u("kla"), mnoz);
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    o->close();
    zpracuj();
}

// The hammer of the items book with its card in warehouse 1, opening state `mnoz` worth `kc`.
void kladivo(const char* mnoz = "0", const char* kc = "0")
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('KLA', 'KLADIVO', 'Ocel', 'ks', '1', '01', '2', 120, 150, 181.5)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, CENA, PCENA, PCENAD, MNOZ, KMNOZ)"
             " values (1, 'KLA', 'KLADIVO', 'Ocel', 'ks', 120, 150, 181.5, %1, %2)").arg(u(mnoz), u(kc)));
}

TFormS12* diagnostika(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    if (!k) return nullptr;
    QTabWidget* t = k->PageControl1;
    EXPECT_TRUE(t->isTabEnabled(TFormS12::StrDiagnostika));
    QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(TFormS12::StrDiagnostika).center());
    zpracuj();
    EXPECT_EQ(t->currentIndex(), int(TFormS12::StrDiagnostika));
    return k;
}

// The grid's rows as their cells joined by '|'.
QStringList vysledek(TFormS12* k)
{
    QStringList r;
    for (int i = 0; i < k->CRDBGridA71->rowCount(); ++i) {
        QStringList b;
        for (int j = 0; j < k->CRDBGridA71->columnCount(); ++j) b << k->CRDBGridA71->item(i, j)->text();
        r << b.join(QLatin1Char('|'));
    }
    return r;
}

// The action menu's command, run as Ctrl+F8 over the list offers it.
void akce(TFormS12* k, const char* jmeno)
{
    k->PageControl1->setCurrentIndex(TFormS12::StrSeznam);
    zpracuj();
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    ASSERT_TRUE(k->MenuF8->isVisible());
    QAction* a = nullptr;
    for (QAction* x : k->MenuF8->actions())
        if (x->objectName() == QLatin1String(jmeno)) a = x;
    ASSERT_TRUE(a) << jmeno;
    ASSERT_TRUE(a->isEnabled());
    k->MenuF8->close();
    a->trigger();
    zpracuj();
}

TEST(UzivatelKartyDiagnostika, AMissingLineIsFoundMarkedAndRepaired)
{
    UzivatelskyProgram p;
    kladivo();
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("10"), u("4")));
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("10"), u("6")));
    ASSERT_EQ(radky(u("select PRIJEM from S011 where CISLO = 'KLA'")), QStringList{u("10")});
    TFormS12* k = diagnostika(p);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->DBEditA71->text(), u("1"));
    EXPECT_EQ(k->DBEditA72->text(), u("999"));

    // The receipts through the window leave every card as its lines say.
    p.odpovedi().clear();
    klikni(k->btnA79);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Při kontrole nebyla nalezena žádná chyba !")});
    EXPECT_EQ(k->EditA72->text(), u("BEZ CHYB !!"));
    EXPECT_EQ(k->EditA71->text(), u("Kontrola výdejů do mínusu"));
    EXPECT_FALSE(k->btnOznacKarty->isEnabled());

    // The line of 6 gone while the card triggers were off, as a write broken half-way leaves it.
    proved(u("execute block as begin rdb$set_context('USER_TRANSACTION', 'KORVAN_BEZ_KARET', '1');"
             " delete from S022 where CISLO = 'KLA' and MNOZ = 6; end"));
    p.odpovedi().clear();
    klikni(k->btnA79);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Při kontrole byla nalezena chyba !")});
    EXPECT_EQ(k->EditA71->text(), u("Kontrola příjmů - MJ"));
    EXPECT_EQ(k->EditA72->text(), u("CHYBA !!"));
    EXPECT_EQ(vysledek(k), QStringList{u("1|KLA|KLADIVO|Ocel|ks|10,000|4,000|6,000")});
    EXPECT_EQ(k->LabelStavA7->text(), u("Nalezeno 1 rozdílů"));

    // The range typed upside down or in letters: said, nothing checked.
    for (const char* spatne : {"abc", "5"}) {
        napis(k->DBEditA71, u(spatne));
        napis(k->DBEditA72, u("1"));
        p.odpovedi().clear();
        klikni(k->btnA7[0]);
        EXPECT_EQ(p.odpovedi().texts().size(), 1) << spatne;
        EXPECT_EQ(k->EditA72->text(), u("CHYBA !!")) << "the last result stays";
    }
    napis(k->DBEditA71, u("1"));
    napis(k->DBEditA72, u("999"));

    // A double click on the row finds the card and shows it on the detail page.
    {
        QTableWidget* g = k->CRDBGridA71;
        const QPoint bod = g->visualItemRect(g->item(0, 1)).center();
        QApplication::setActiveWindow(k->window());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bod);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, bod);
        zpracuj();
        EXPECT_EQ(k->PageControl1->currentIndex(), int(TFormS12::StrDetail));
        EXPECT_EQ(k->LabelStavA7->text(), u("OK - skladová karta nalezena !"));
        EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed(), u("KLA"));
        k = diagnostika(p);
    }

    // "Označit karty": the card found becomes the marks, the list shows them.
    klikni(k->btnOznacKarty);
    EXPECT_EQ(k->f5key, QStringList{u("1++KLA")});
    EXPECT_EQ(k->PageControl1->currentIndex(), int(TFormS12::StrSeznam));

    // The repair of the marked cards from the action menu.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A8"));
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Oprava obratů označených karet\npodle aktuálního stavu dokladů"),
                                                 u("Oprava obratů označených karet byla provedena !")}));
    EXPECT_EQ(radky(u("select PRIJEM, KPRIJEM from S011 where CISLO = 'KLA'")), QStringList{u("4|480")});
    k = diagnostika(p);
    p.odpovedi().clear();
    klikni(k->btnA7[0]);
    EXPECT_EQ(k->EditA72->text(), u("BEZ CHYB !!"));
    EXPECT_TRUE(vysledek(k).isEmpty());
}

TEST(UzivatelKartyDiagnostika, TheReplayRevaluesAWronglyValuedIssueAndWritesItsProtocol)
{
    UzivatelskyProgram p;
    kladivo("10", "1000");
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("10"), u("10")));
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("51"), u("5")));
    // The issue valued wrong, as a receipt entered late leaves it.
    proved(u("update S022 set KC = 400, CENA = 80 where CISLO = 'KLA' and DRUHDP = 2"));
    ASSERT_EQ(radky(u("select KVYDEJ from S011 where CISLO = 'KLA'")), QStringList{u("400")});
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnPrepocetCen->isVisible());
    QDir prace(DataModule1->workDir);
    const auto protokoly = [&] { return prace.entryList({u("Ceny_001_KLA_*.txt")}, QDir::Files); };
    ASSERT_TRUE(protokoly().isEmpty());

    // No: nothing at all, no file.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    klikni(k->btnPrepocetCen);
    EXPECT_TRUE(protokoly().isEmpty());

    // A period of letters (pasted: the keys of letters the date edit drops): said, nothing changed.
    {
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHD0*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->DBEdit1->setText(u("ab.cd.efgh"));
            klikni(d->btnTisk);
        });
        klikni(k->btnPrepocetCen);
    }
    EXPECT_FALSE(p.odpovedi().saw(u("Průměrné ceny výdeje byly opraveny !"))) << zpravy(p).toStdString();
    EXPECT_TRUE(zpravy(p).contains(u("není platné"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select KC from S022 where CISLO = 'KLA' and DRUHDP = 2")), QStringList{u("400")});

    // The period from the first day of the stock year to today.
    for (const QString& f : protokoly()) prace.remove(f);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHD0*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Zadání pro tisk"));
            EXPECT_EQ(d->btnTisk->text(), u("Pokračovat ..."));
            napis(d->DBEdit1, TS001.Datum0101.toString(u("dd.MM.yyyy")));
            napis(d->DBEdit2, programtime::today().toString(u("dd.MM.yyyy")));
            klikni(d->btnTisk);
        });
        klikni(k->btnPrepocetCen);
    }
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu chcete přepočíst průměrné ceny pořízení u výdeje ?"),
                                                 u("Průměrné ceny výdeje byly opraveny !")}));
    EXPECT_EQ(radky(u("select KC, CENA, DRUHDP, BZ from S022 where CISLO = 'KLA' and DRUHDP in (2,3)")),
              QStringList{u("550|110|3|A")});
    EXPECT_EQ(radky(u("select KVYDEJ, KZUST from S011 where CISLO = 'KLA'")), QStringList{u("550|1650")});
    const QStringList soubory = protokoly();
    ASSERT_EQ(soubory.size(), 1);
    EXPECT_TRUE(QRegularExpression(u("^Ceny_001_KLA_\\d{8}_\\d{4}\\.txt$")).match(soubory[0]).hasMatch()) << soubory[0].toStdString();
    QFile f(prace.filePath(soubory[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> radkyProtokolu = f.readAll().split('\n');
    ASSERT_EQ(radkyProtokolu.size(), 3);   // two lines, each ended by CR LF
    EXPECT_TRUE(radkyProtokolu[1].endsWith(" **\r")) << radkyProtokolu[1].toStdString();
    EXPECT_FALSE(radkyProtokolu[0].contains("**"));
}

TEST(UzivatelKartyDiagnostika, IssuesBelowZeroAreValuedAndAFailureIsShownNotHotovo)
{
    UzivatelskyProgram p;
    kladivo();
    // An issue of 3 written while the card was empty waits for its value; then 10 arrive.
    proved(u("insert into S022 (DOKLAD, RADEK, DP, TYPDP, DRUHDP, BZ, BS, DRUH, DATUM, SKLAD, CISLO, NAZEV, MNOZ, CENA)"
             " values (990001, 1, '51', 'PR', 2, 'N', 'N', '1', CURRENT_DATE, 1, 'KLA', 'KLADIVO', 3, 0)"));
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("10"), u("10")));
    ASSERT_EQ(radky(u("select NVYDEJ, ZUST from S011 where CISLO = 'KLA'")), QStringList{u("3|10")});
    TFormS12* k = diagnostika(p);
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(TFormS12::StrSeznam);
    zpracuj();

    // Shift: the current card alone. Another workstation holds the line: the
    // valuation fails, and the user is told so.
    ASSERT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed(), u("KLA"));
    const auto shiftKlik = [&] {
        QApplication::setActiveWindow(k->window());
        QTest::mouseClick(k->btnDouctNV, Qt::LeftButton, Qt::ShiftModifier);
        zpracuj();
    };
    {
        db::Transaction jinde(DataModule1->pFIBDBData);
        jinde.start();
        db::Query q(jinde, u("update S022 set POZNAMKA2 = 'drzim' where DOKLAD = 990001"));
        q.ExecQuery();
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        shiftKlik();
        EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu zaúčtovat výdeje do mínusu\nna skladové kartě 1-KLA ?"),
                                                     u("Chyba při doúčtování výdeje do mínusu !")}));
        EXPECT_NE(k->LabelStavA7->text(), u("Hotovo !"));
        jinde.rollback();
    }
    EXPECT_EQ(radky(u("select BZ from S022 where DOKLAD = 990001")), QStringList{u("N")});
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    shiftKlik();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Opravdu zaúčtovat výdeje do mínusu\nna skladové kartě 1-KLA ?")});
    EXPECT_EQ(k->LabelStavA7->text(), u("Hotovo !"));
    EXPECT_EQ(radky(u("select BZ from S022 where DOKLAD = 990001")), QStringList{u("A")});
    EXPECT_EQ(radky(u("select NVYDEJ, VYDEJ, ZUST from S011 where CISLO = 'KLA'")), QStringList{u("0|3|7")});

    // The reservations rebuilt from the orders: none open, so none reserved.
    proved(u("update S011 set MNOZREZ = 5 where CISLO = 'KLA'"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A9"));
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu aktualizovat stav rezervací ?"),
                                                 u("Stav rezervací na skladových kartách byl aktualizován !")}));
    EXPECT_EQ(radky(u("select MNOZREZ from S011 where CISLO = 'KLA'")), QStringList{u("0")});
}

// Both receipts of the card gone behind the triggers' back: the lines' side
// has nothing to compare, Shift on "Příjem - MJ" compares from the card and
// finds it; the repair from the action menu then makes both sides agree.
TEST(UzivatelKartyDiagnostika, ShiftOnTheQuantityCheckFindsACardWithoutLines)
{
    UzivatelskyProgram p;
    kladivo();
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("10"), u("4")));
    proved(u("execute block as begin rdb$set_context('USER_TRANSACTION', 'KORVAN_BEZ_KARET', '1');"
             " delete from S022 where CISLO = 'KLA'; end"));
    TFormS12* k = diagnostika(p);
    ASSERT_TRUE(k);
    klikni(k->btnA7[0]);
    EXPECT_EQ(k->EditA72->text(), u("BEZ CHYB !!"));
    EXPECT_FALSE(k->btnA7[0]->toolTip().isEmpty());
    QTest::mouseClick(k->btnA7[0], Qt::LeftButton, Qt::ShiftModifier);
    zpracuj();
    EXPECT_EQ(k->EditA72->text(), u("CHYBA !!"));
    EXPECT_EQ(vysledek(k), QStringList{u("1|KLA|KLADIVO|Ocel|ks|4,000|0,000|4,000")});

    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A8"));
    EXPECT_EQ(p.odpovedi().texts().value(1), u("Oprava obratů karty 1 - KLA byla provedena !")) << zpravy(p).toStdString();
    k->PageControl1->setCurrentIndex(TFormS12::StrDiagnostika);
    zpracuj();
    QTest::mouseClick(k->btnA7[0], Qt::LeftButton, Qt::ShiftModifier);
    zpracuj();
    EXPECT_EQ(k->EditA72->text(), u("BEZ CHYB !!"));
}

}   // namespace karty_diagnostika_test
