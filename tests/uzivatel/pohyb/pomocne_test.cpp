// The line helpers of "Sklady → Pohyb zásob" as a user works them: the hose
// assembly of the components taken before it, a new barcode written to the
// item through "Zápis čárového kódu" with and without the right to change
// items, an acquisition-cost line and its totals, the current-items filter of
// the cash sale's picker with "F11", the picker sorted by a title click, and
// a line going into edit taking its quantity off the ledger.
#include <gtest/gtest.h>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include "platform/format.h"
#include "platform/ui.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsdw.h"
#include "support/castky.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace pohyb_pomocne_uzivatel_test {

using testsupport::kc;
using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using namespace cesta;

using radkypohybu::novyRadek;

// The item found by its number in the picker and taken with Enter.
void vezmiPolozku(TFormS21* o, const char* cislo)
{
    novyRadek(o);
    napis(o->EditCislo, QLatin1String(cislo));
    o->DBGrid2->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

// The quantity typed into the current line's quantity cell, the line posted.
void napisMnozstvi(UzivatelskyProgram& p, TFormS21* o, const char* mnoz)
{
    const int c = o->ModelS092->columnOf(QStringLiteral("MNOZ"));
    ASSERT_GE(c, 0);
    MemTable& r = o->pamet.S092;
    o->DBGrid1->setFocus();
    o->DBGrid1->setCurrentIndex(o->ModelS092->index(r.shownCurrentRow(), c));
    zpracuj();
    UzivatelskyProgram::pis(QLatin1String(mnoz));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    if (r.state() != MemTable::State::Browse) ASSERT_TRUE(r.Post()) << zpravy(p).toStdString();
}

// Answers the input dialog "Prodej hadic" with a typed text.
ModalniSkript::Krok odpovedHadice(const QString& otazka, const QString& text)
{
    return [otazka, text](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), u("Prodej hadic"));
        EXPECT_EQ(d->labelText(), otazka);
        auto* e = d->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        e->selectAll();
        testsupport::napisAOdesli(e, text);
    };
}

struct RadekDokladu {
    QString cislo, odp, tiskParam, popis;
    Currency pCena, mnoz;
};
QList<RadekDokladu> radkyDokladu(TFormS21* o)
{
    QList<RadekDokladu> v;
    MemTable& r = o->pamet.S092;
    for (int i = 0; i < r.RecordCount(); ++i) {
        const auto h = [&](const char* pole) { return r.valueAt(i, r.fieldIndex(QLatin1String(pole))); };
        v << RadekDokladu{h("CISLO").toString().trimmed(), h("ODP").toString().trimmed(), h("TISKPARAM").toString(),
                          h("POPIS").toString().trimmed(), h("PCENA").value<Currency>(), h("MNOZ").value<Currency>()};
    }
    return v;
}

TEST(UzivatelPohybPomocne, TheHoseProductTakenAfterItsComponentsBecomesTheirAssembly)
{
    UzivatelskyProgram p;
    for (const char* sql : {
             "insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('HAD12', 'HADICE 1/2', 'm', '1', '30', '2', 120, 145.2)",
             "insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('SPONA', 'SPONA', 'ks', '1', '30', '2', 35.5, 42.96)",
             "insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, STAT3, PCENA, PCENAD) values ('SESTAVA', 'SESTAVA HADICE', 'ks', '1', '30', '2', 'HAD', 1, 1.21)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'HAD12', 'HADICE 1/2', 'm', 100, 5000, 50, 120, 145.2)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'SPONA', 'SPONA', 'ks', 100, 1000, 10, 35.5, 42.96)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'SESTAVA', 'SESTAVA HADICE', 'ks', 100, 100, 1, 1, 1.21)"})
        proved(u(sql));
    // The installation sells hoses made to order.
    const bool hadice = Volby.ProdejHadic;
    Volby.ProdejHadic = true;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    p.odpovedi().clear();

    ASSERT_NO_FATAL_FAILURE(vezmiPolozku(o, "HAD12"));
    ASSERT_NO_FATAL_FAILURE(napisMnozstvi(p, o, "2"));
    ASSERT_NO_FATAL_FAILURE(vezmiPolozku(o, "SPONA"));
    ASSERT_NO_FATAL_FAILURE(napisMnozstvi(p, o, "1"));
    ASSERT_EQ(o->pamet.S092.RecordCount(), 2) << zpravy(p).toStdString();

    // Letters for the quantity: refused, nothing changes.
    p.odpovedi().clear();
    {
        ModalniSkript s;
        s.pak(odpovedHadice(u("Zadej popis výrobku: "), u("Hadice 2 m")));
        s.pak(odpovedHadice(u("Zadej množství: "), u("abc")));
        ASSERT_NO_FATAL_FAILURE(vezmiPolozku(o, "SESTAVA"));
    }
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("Chybně zadané množství \"abc\" !\rMnožství musí být kladné číslo, sestava nebyla vytvořena.")});
    QList<RadekDokladu> r = radkyDokladu(o);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r.at(0).pCena, kc("120"));
    EXPECT_EQ(r.at(1).pCena, kc("35.5"));
    EXPECT_NE(r.at(2).odp, QStringLiteral("981111"));

    // Zero is no quantity either; then 3 pieces of the assembly. The products
    // taken before without an assembly are no components.
    p.odpovedi().clear();
    {
        ModalniSkript s;
        s.pak(odpovedHadice(u("Zadej popis výrobku: "), u("Hadice 2 m")));
        s.pak(odpovedHadice(u("Zadej množství: "), u("0")));
        ASSERT_NO_FATAL_FAILURE(vezmiPolozku(o, "SESTAVA"));
    }
    EXPECT_EQ(p.odpovedi().texts().size(), 1) << zpravy(p).toStdString();
    {
        ModalniSkript s;
        s.pak(odpovedHadice(u("Zadej popis výrobku: "), u("Hadice 2 m se sponou")));
        s.pak(odpovedHadice(u("Zadej množství: "), u("3")));
        ASSERT_NO_FATAL_FAILURE(vezmiPolozku(o, "SESTAVA"));
    }
    r = radkyDokladu(o);
    ASSERT_EQ(r.size(), 5);
    for (int i : {0, 1}) {
        EXPECT_EQ(r.at(i).pCena, Currency()) << i;
        EXPECT_EQ(r.at(i).odp, QStringLiteral("980000")) << i;
        ASSERT_GE(r.at(i).tiskParam.size(), 2) << i;
        EXPECT_EQ(r.at(i).tiskParam.at(1), QLatin1Char('2')) << i;
    }
    EXPECT_EQ(r.at(0).mnoz, kc("2"));
    EXPECT_EQ(r.at(1).mnoz, kc("1"));
    EXPECT_EQ(r.at(2).pCena, kc("1"));
    EXPECT_EQ(r.at(4).cislo, QStringLiteral("SESTAVA"));
    EXPECT_EQ(r.at(4).popis, u("Hadice 2 m se sponou"));
    EXPECT_EQ(r.at(4).mnoz, kc("3"));
    EXPECT_EQ(r.at(4).pCena, kc("92"));
    EXPECT_EQ(r.at(4).odp, QStringLiteral("981111"));
    // A new line waits for the next item, in the lines grid.
    EXPECT_EQ(o->pamet.S092.state(), MemTable::State::Insert);
    EXPECT_EQ(QApplication::focusWidget(), o->DBGrid1);
    Volby.ProdejHadic = hadice;
}

// The right "F9" on items given or taken by the administrator.
void pravoS010F9(UzivatelskyProgram& p, bool ma)
{
    auto& ins = p.instalace();
    testsupport::proved(ins.sysDb(), u("update or insert into H012 (CU, Tabulka, Kod, Pravo) values (0, 'S010', 'F9', 'A')"
                                       " matching (CU, Tabulka, Kod)"));
    testsupport::proved(ins.datDb(), u("update or insert into H012 (CU, Tabulka, Kod, Pravo) values (:P1, 'S010', 'F9', :P2)"
                                       " matching (CU, Tabulka, Kod)"),
                        {int(TH002.CU), ma ? u("A") : u("N")});
    FormH02->NactiVzorPrav();
    FormH02->NactiPravaUziv();
    ASSERT_EQ(FormH02->PravoTab(QStringLiteral("S010"), QStringLiteral("F9")), ma);
}

TEST(UzivatelPohybPomocne, AScannedCodeIsWrittenToTheItemOnlyAsTheUserChoosesAndMay)
{
    UzivatelskyProgram p;
    for (const char* sql : {
             "insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CARKOD, PCENA, PCENAD) values ('AKU', 'AKUMULATOR', 'ks', '1', '30', '2', '0111', 10, 12.1)",
             "insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('BAT', 'BATERIE', 'ks', '1', '30', '2', 10, 12.1)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'AKU', 'AKUMULATOR', 'ks', 10, 50, 5, 10, 12.1)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'BAT', 'BATERIE', 'ks', 10, 50, 5, 10, 12.1)"})
        proved(u(sql));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    // On a new line the lines grid's barcode column found no item for the
    // scanned code: it is kept for the item the user takes into the line.
    const auto naskenuj = [o](const QString& kod) {
        o->carKod1 = kod;
        o->stav.zapCarKod = true;
    };

    // With the right: the dialog offers the overwrite; the user overwrites.
    ASSERT_NO_FATAL_FAILURE(pravoS010F9(p, true));
    novyRadek(o);
    naskenuj(QStringLiteral("222"));
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSDW*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Zápis čárového kódu"));
            EXPECT_EQ(d->Memo1->toPlainText(), u("Položka již má čárový kód !\nPůvodní : 111\nNový kód: 222"));
            EXPECT_TRUE(d->btnPrepsat->isEnabled());
            EXPECT_TRUE(d->btnPonechat->isDefault());
            UzivatelskyProgram::klikni(d->btnPrepsat);
        });
        ASSERT_NO_FATAL_FAILURE(vezmiPolozku(o, "AKU"));
    }
    EXPECT_EQ(radky(u("select CARKOD from S010 where CISLO = 'AKU'")), QStringList{u("222")});
    EXPECT_TRUE(o->carKod1.isEmpty());
    EXPECT_FALSE(o->stav.zapCarKod);

    // Without it: "P" does nothing, the overwrite is disabled; the alternative code is stored.
    ASSERT_NO_FATAL_FAILURE(pravoS010F9(p, false));
    novyRadek(o);
    naskenuj(QStringLiteral("333"));
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSDW*>(w);
            ASSERT_TRUE(d);
            EXPECT_FALSE(d->btnPrepsat->isEnabled());
            QTest::keyClick(d, Qt::Key_P);
            EXPECT_FALSE(d->result() == TFormSDW::Prepsat);
            QTest::keyClick(d, Qt::Key_A);
        });
        ASSERT_NO_FATAL_FAILURE(vezmiPolozku(o, "AKU"));
    }
    EXPECT_EQ(radky(u("select CARKOD from S010 where CISLO = 'AKU'")), QStringList{u("222")});
    EXPECT_EQ(radky(u("select CK || '|' || CISLO from S015")), QStringList{u("333|AKU")});

    // An item without a code and a user without the right: told why, nothing written.
    p.odpovedi().clear();
    novyRadek(o);
    naskenuj(QStringLiteral("444"));
    ASSERT_NO_FATAL_FAILURE(vezmiPolozku(o, "BAT"));
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("Nemáte oprávnění opravovat položky,\rčárový kód 444 nebude položce BAT zapsán !")});
    EXPECT_EQ(radky(u("select coalesce(CARKOD, '-') from S010 where CISLO = 'BAT'")), QStringList{u("-")});

    // With the right the user is asked; a 200-character code is refused before any question.
    ASSERT_NO_FATAL_FAILURE(pravoS010F9(p, true));
    p.odpovedi().clear();
    novyRadek(o);
    naskenuj(QString(200, QLatin1Char('9')));
    ASSERT_NO_FATAL_FAILURE(vezmiPolozku(o, "BAT"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Čárový kód je delší než 15 znaků, nebude zapsán !")});
    EXPECT_EQ(radky(u("select coalesce(CARKOD, '-') from S010 where CISLO = 'BAT'")), QStringList{u("-")});
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    novyRadek(o);
    naskenuj(QStringLiteral("555"));
    ASSERT_NO_FATAL_FAILURE(vezmiPolozku(o, "BAT"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Položce BAT bude zapsán\rnový čárový kód 555")});
    EXPECT_EQ(radky(u("select CARKOD from S010 where CISLO = 'BAT'")), QStringList{u("555")});
}

TEST(UzivatelPohybPomocne, ACostLineNeedsItsNumberDescriptionAndPriceAndItsTotalsAreShown)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    o->PageControl1->setCurrentIndex(1);
    zpracuj();
    ASSERT_EQ(o->PageControl1->tabText(1), u("Pořizovací náklady"));
    ASSERT_TRUE(o->EditCP && o->EditPN && o->EditCE);
    MemTable& n = o->pamet.S093;
    const auto bunka = [o, &n](const char* pole, const char* text) {
        const int c = o->ModelS093->columnOf(QLatin1String(pole));
        ASSERT_GE(c, 0) << pole;
        o->DBGridNaklady->setFocus();
        o->DBGridNaklady->setCurrentIndex(o->ModelS093->index(n.shownCurrentRow(), c));
        zpracuj();
        UzivatelskyProgram::pis(u(text));
        ui::UkonciEditorBunky(QApplication::focusWidget());
        zpracuj();
    };
    n.Append();
    ASSERT_NO_FATAL_FAILURE(bunka("POPIS", "Doprava"));
    EXPECT_FALSE(n.Post());
    EXPECT_EQ(n.state(), MemTable::State::Insert);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_NO_FATAL_FAILURE(bunka("CISLO", "DOPR"));
    ASSERT_NO_FATAL_FAILURE(bunka("CENA", "250"));
    if (n.state() != MemTable::State::Browse) EXPECT_TRUE(n.Post());
    EXPECT_EQ(n.RecordCount(), 1);
    EXPECT_EQ(o->EditPN->text(), format::formatN(kc("250"), 15, 2));
    EXPECT_EQ(o->EditCE->text(), format::formatN(o->stav.celkovaCena + kc("250"), 15, 2));
    // The price changed, then the line deleted.
    n.First();
    n.Edit();
    n.FieldByName(QStringLiteral("CENA")).setAsCurrency(kc("100"));
    ASSERT_TRUE(n.Post());
    EXPECT_EQ(o->EditPN->text(), format::formatN(kc("100"), 15, 2));
    ASSERT_TRUE(n.Delete());
    EXPECT_EQ(o->EditPN->text(), format::formatN(Currency(), 15, 2));
    // A new line left empty goes away without a word.
    n.Append();
    EXPECT_FALSE(n.Post());
    EXPECT_EQ(n.state(), MemTable::State::Browse);
    EXPECT_EQ(n.RecordCount(), 0);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

// The picker grid's rows as shown (item numbers).
QStringList cislaVyberu(TFormS21* o)
{
    QStringList r;
    auto* m = o->ModelVyberu;
    const int c = m->columnOf(QStringLiteral("CISLO"));
    for (int i = 0; i < m->rowCount(); ++i) r << m->index(i, c).data().toString().trimmed();
    r.sort();
    return r;
}

TEST(UzivatelPohybPomocne, TheCashSalePickerShowsCardsInStockAndF11ShowsAllAndTitlesSort)
{
    UzivatelskyProgram p;
    for (const char* sql : {
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('S1', 'SKLADEM', 'Modrá', 'ks', '1', '30', '2', 10, 12.1)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('S0', 'SKLADEM NE', 'Zelená', 'ks', '1', '30', '2', 20, 24.2)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('SX', 'SKLADEM DAVNO', 'Modrá', 'ks', '1', '30', '2', 30, 36.3)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'S1', 'SKLADEM', 'ks', 5, 50, 10, 10, 12.1)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD, DATPOH) values (1, 'S0', 'SKLADEM NE', 'ks', 0, 0, 10, 20, 24.2, current_date)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'SX', 'SKLADEM DAVNO', 'ks', 0, 0, 10, 30, 36.3)"})
        proved(u(sql));

    // "Pohyb zásob": the cards that moved lately too.
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->EditNazev, u("skladem"));
    EXPECT_EQ(cislaVyberu(o), (QStringList{u("S0"), u("S1")})) << zpravy(p).toStdString();
    EXPECT_EQ(o->BitBtnF11->text(), u("F11 Všechny"));
    EXPECT_EQ(TextPanelu(0).remove(QLatin1Char(' ')).section(QLatin1Char('/'), 1), u("2(2)"));
    klikni(o->BitBtnF11);
    EXPECT_EQ(cislaVyberu(o), (QStringList{u("S0"), u("S1"), u("SX")}));
    EXPECT_EQ(o->BitBtnF11->text(), u("F11 Aktuální"));
    EXPECT_EQ(TextPanelu(0).remove(QLatin1Char(' ')).section(QLatin1Char('/'), 1), u("3(3)"));

    // A title clicked: sorted by it, aqua; again: the other way, lime; again aqua.
    const int c = o->ModelVyberu->columnOf(QStringLiteral("PCENAD"));
    ASSERT_GE(c, 0);
    QHeaderView* h = o->DBGrid2->horizontalHeader();
    const auto klikniTitul = [&] {
        // The title in sight, as the user scrolls to it.
        o->DBGrid2->scrollTo(o->ModelVyberu->index(0, c), QAbstractItemView::PositionAtCenter);
        zpracuj();
        ASSERT_LT(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->viewport()->width());
        UzivatelskyProgram::klikni(h->viewport(), QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, 5));
        zpracuj();
        QTest::qWait(QApplication::doubleClickInterval() + 100);
    };
    const auto barva = [&](int sloupec) {
        return o->ModelVyberu->headerData(sloupec, Qt::Horizontal, Qt::BackgroundRole).value<QColor>();
    };
    const auto poradi = [&] {
        QStringList r;
        const int k = o->ModelVyberu->columnOf(QStringLiteral("CISLO"));
        for (int i = 0; i < o->ModelVyberu->rowCount(); ++i) r << o->ModelVyberu->index(i, k).data().toString().trimmed();
        return r;
    };
    h->setSectionHidden(c, false);
    o->DBGrid2->setColumnHidden(c, false);
    // Apart from the click on the button before, not one double click.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    klikniTitul();
    EXPECT_EQ(barva(c), QColor(Qt::cyan));
    EXPECT_EQ(poradi(), (QStringList{u("S1"), u("S0"), u("SX")}));
    const int jiny = o->ModelVyberu->columnOf(QStringLiteral("CISLO"));
    EXPECT_EQ(barva(jiny), QColor(0xA6, 0xCA, 0xF0));
    klikniTitul();
    EXPECT_EQ(barva(c), QColor(Qt::green));
    EXPECT_EQ(poradi(), (QStringList{u("SX"), u("S0"), u("S1")}));
    klikniTitul();
    EXPECT_EQ(barva(c), QColor(Qt::cyan));
    // The cards of the local warehouses: blue and bold stock.
    const int z = o->ModelVyberu->columnOf(QStringLiteral("ZUSTSKUT"));
    if (z >= 0) {
        const QString mistni = TS001.MistniSklady;
        TS001.MistniSklady = QStringLiteral("1");
        EXPECT_EQ(o->ModelVyberu->index(0, z).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
        TS001.MistniSklady = QStringLiteral("2,3");
        EXPECT_EQ(o->ModelVyberu->index(0, z).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xDD, 0xDD, 0xDD));
        TS001.MistniSklady = mistni;
    }
    klikni(o->btnZavrit);
    zpracuj();

    // The cash sale of a workstation whose picker shows only cards in stock.
    ASSERT_EQ(TS002.PPVyberNul.str(), QStringLiteral("N"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* s = p.okno<TFormS22>();
    ASSERT_TRUE(s);
    napis(s->EditNazev, u("skladem"));
    EXPECT_EQ(cislaVyberu(s), QStringList{u("S1")}) << zpravy(p).toStdString();
    klikni(s->BitBtnF11);
    EXPECT_EQ(cislaVyberu(s), (QStringList{u("S0"), u("S1"), u("SX")}));
    // A description search that finds only cards without stock: the filter cannot leave nothing.
    klikni(s->EditNazev);
    QTest::keyClick(s->EditNazev, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::klavesa(Qt::Key_Delete);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    napis(s->EditPopis, u("Zelená"));
    EXPECT_EQ(cislaVyberu(s), QStringList{u("S0")});
    EXPECT_EQ(s->BitBtnF11->text(), u("F11 Aktuální"));
}

TEST(UzivatelPohybPomocne, ALineGoingIntoEditTakesItsQuantityOffTheLedgerUntilItsPost)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('L1', 'LANKO', 'm', '1', '30', '2', 10, 12.1)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'L1', 'LANKO', 'm', 50, 250, 5, 10, 12.1)"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('L2', 'LANO', 'm', '1', '30', '2', 20, 24.2)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'L2', 'LANO', 'm', 50, 250, 5, 20, 24.2)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    ASSERT_NO_FATAL_FAILURE(vezmiPolozku(o, "L1"));
    ASSERT_NO_FATAL_FAILURE(napisMnozstvi(p, o, "4"));
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("L1")), kc("4"));
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("NIKDY")), Currency());

    // The user types over the quantity: while the line is edited, the ledger lacks it.
    MemTable& r = o->pamet.S092;
    r.First();
    const int c = o->ModelS092->columnOf(QStringLiteral("MNOZ"));
    o->DBGrid1->setFocus();
    o->DBGrid1->setCurrentIndex(o->ModelS092->index(0, c));
    zpracuj();
    r.Edit();
    EXPECT_EQ(o->stav.puvMnozRadku, kc("4"));
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("L1")), Currency());
    r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc("6"));
    ASSERT_TRUE(r.Post());
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("L1")), kc("6"));
    // An edit given up gives the quantity back.
    r.Edit();
    r.Cancel();
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("L1")), kc("6"));

    // The item-number column of an existing line is closed unless numbers may be corrected.
    const int ci = o->ModelS092->columnOf(QStringLiteral("CISLO"));
    ASSERT_GE(ci, 0);
    const int opravy = TS001.OpravyCis;
    TS001.OpravyCis = 0;
    o->DBGrid1->setCurrentIndex(o->ModelS092->index(0, ci));
    zpracuj();
    EXPECT_EQ(o->stav.puvCisloPol, QStringLiteral("L1"));
    EXPECT_TRUE(r.fieldDef(r.fieldIndex(QStringLiteral("CISLO"))).readOnly);
    TS001.OpravyCis = 1;
    o->DBGrid1->setCurrentIndex(o->ModelS092->index(0, c));
    o->DBGrid1->setCurrentIndex(o->ModelS092->index(0, ci));
    zpracuj();
    EXPECT_FALSE(r.fieldDef(r.fieldIndex(QStringLiteral("CISLO"))).readOnly);
    TS001.OpravyCis = opravy;

    // The discounts and order links of every line emptied at once.
    r.First();
    r.Edit();
    r.FieldByName(QStringLiteral("PROC")).setAsCurrency(kc("10"));
    if (r.hasField(QStringLiteral("CISLOOBJ"))) r.FieldByName(QStringLiteral("CISLOOBJ")).setAsInteger(77);
    ASSERT_TRUE(r.Post());
    o->VynulujSlevy();
    o->VymazVazbyObj();
    r.First();
    EXPECT_EQ(r.CastkaPole(QStringLiteral("PROC")), Currency());
    if (r.hasField(QStringLiteral("CISLOOBJ"))) EXPECT_TRUE(r.FieldByName(QStringLiteral("CISLOOBJ")).isNull());
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("L1")), kc("6"));

    // A second item, then the line of the first deleted: its ledger is empty.
    ASSERT_NO_FATAL_FAILURE(vezmiPolozku(o, "L2"));
    ASSERT_NO_FATAL_FAILURE(napisMnozstvi(p, o, "2"));
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("L2")), kc("2"));
    r.First();
    ASSERT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), QStringLiteral("L1"));
    ASSERT_TRUE(r.Delete());
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("L1")), Currency());
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("L2")), kc("2"));

    // An issue list keeps no ledger.
    o->stav.S003.DanDokl = QStringLiteral("4");
    o->sluzba->ZapisMnozDok(1, QStringLiteral("L2"), kc("5"), kc("5"));
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("L2")), kc("2"));
    EXPECT_EQ(o->sluzba->VratMnozPuv(1, QStringLiteral("L2")), Currency());
}

} // namespace pohyb_pomocne_uzivatel_test
