// One journal for every posting of the program, walked as a user walks the
// month from a fresh first start: two issued invoices and a received one,
// the bank's statement paying the first, the offset of the second against
// the received one, a cash receipt, the stock's monthly posting, a sale at
// the desk and the desk's closing, a wage month and a month's depreciation,
// each through its window and menu command. Whatever module posted it, every
// document of the journal then reads the same way: its rows numbered 1 … n,
// each with its GUID, and one posting-history row for it.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "accounting/formu11.h"
#include "accounting/pokladny/formu14.h"
#include "assets/formi11.h"
#include "assets/uzivatelim.h"
#include "payroll/formm12.h"
#include "payroll/formm61.h"
#include "payroll/pracovnicitest.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/th002.h"
#include "stock/nastaveni/dialogs01.h"
#include "stock/pohyb/formseh.h"
#include "stock/pokladna/forms23.h"
#include "support/hodiny.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/mesic.h"
#include "uzivatel/mesic_kroky.h"
#include "uzivatel/prodejna/prodej.h"
#include "uzivatel/skladcesta.h"

namespace denik_cesta {

using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace mesic;

const QString kDen = QStringLiteral("10.12.2026");

// The offset of the issued invoices against the received ones of the same
// firm, from the issued invoices' page "Zápočty".
void zapocet(UzivatelskyProgram& p)
{
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    auto* fv = p.okno<TFormU13>();
    ASSERT_TRUE(fv);
    ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, fv));
    QTabBar* tb = fv->PageControl1->tabBar();
    UzivatelskyProgram::klikni(tb, tb->tabRect(fv->PageControl1->indexOf(fv->TabSheet3)).center());
    zpracuj();
    ASSERT_EQ(fv->PageControl1->currentWidget(), fv->TabSheet3);
    p.odpovedi().clear();
    klikni(fv->btnVypocet);
    ASSERT_EQ(fv->CRDBGridA33->model()->rowCount(), 1) << zpravy(p).toStdString();
    odpovidej(p, ui::Yes, [&] { klikni(fv->btnZapisZapocet); });
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu zapsat zápočet do faktur ?"))) << zpravy(p).toStdString();
    fv->PageControl1->setCurrentIndex(0);
}

// The cell of column `pole` of the cash document's current line, typed into and left with Enter.
void bunkaPokladny(TFormU14* k, const QString& pole, const QString& text)
{
    QTableView* g = k->DBGrid21;
    const int c = k->ModelU026->columnOf(pole);
    ASSERT_GE(c, 0) << pole.toStdString();
    g->setFocus();
    zpracuj();
    g->setCurrentIndex(k->ModelU026->index(std::max(0, k->U026.shownCurrentRow()), c));
    zpracuj();
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

// A cash receipt of 1 000,00 at the basic rate typed in "Pokladny",
// written, "Zaúčtovat pokladní doklad ?" answered Yes: the journal's cash tab
// brings its VAT line, the revenue's account and amount are typed into the
// next line and the document written.
void prijemPokladny(UzivatelskyProgram& p)
{
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Pokladny")}));
    auto* k = p.okno<TFormU14>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2);
    napis(k->pole.value(QStringLiteral("POPIS")), u("Tržba za služby"));
    ASSERT_NO_FATAL_FAILURE(bunkaPokladny(k, QStringLiteral("TYPDPH"), QStringLiteral("210")));
    ASSERT_NO_FATAL_FAILURE(bunkaPokladny(k, QStringLiteral("KCBD"), QStringLiteral("1000")));
    p.odpovedi().clear();
    odpovidej(p, ui::Yes, [&] { klikni(k->btnZapsat); });
    EXPECT_TRUE(p.odpovedi().saw(u("Zaúčtovat pokladní doklad ?"))) << zpravy(p).toStdString();
    auto* d = p.okno<TFormU11>();
    ASSERT_TRUE(d && d->bF2) << zpravy(p).toStdString();
    QTableView* g = d->DBGridU052[4];
    ASSERT_EQ(g->model()->rowCount(), 2) << zpravy(p).toStdString();
    auto* m = static_cast<MemTableModel*>(g->model());
    g->setFocus();
    zpracuj();
    for (const auto& [sloupec, text] : {std::pair{u("UCETM"), u("602000")}, std::pair{u("KC"), u("1000")}}) {
        g->setCurrentIndex(m->index(1, m->columnOf(sloupec)));
        zpracuj();
        UzivatelskyProgram::pis(text);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }
    p.odpovedi().clear();
    klikni(d->btnZapsat);
    EXPECT_FALSE(d->bF2) << zpravy(p).toStdString();
}

// A receipt of goods in "Sklady → Pohyb zásob" (the item, sold at 121,00
// with VAT, entered from the window's button), then December's posting of
// the stock computed and written in "Sklady → Uzávěrka".
void zaucovaniSkladu(UzivatelskyProgram& p)
{
    TFormS21* o = skladcesta::pohybZasob(p);
    ASSERT_TRUE(o);
    ASSERT_NO_FATAL_FAILURE(skladcesta::novaPolozka(p, o, "ZBO", "Zboží", {{"PCENAD", "121"}}));
    ASSERT_GT(skladcesta::novyDoklad(p, o, "10", {{"zbo", "10", "100"}}), 0) << zpravy(p).toStdString();
    p.odpovedi().clear();
    testsupport::ModalniSkript s;
    s.pak([&p](QWidget* w) {
        auto* f = qobject_cast<TFormS61*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        testsupport::prepis(f->Edit2, u("31.12.2026"));
        testsupport::prepis(f->Edit1, u("12"));
        zpracuj();
        klikni(f->btnMUcVypocet);
        EXPECT_TRUE(f->btnMUcZapis->isEnabled()) << f->Memo1->toPlainText().toStdString();
        p.odpovedi().answer(ui::Ok);
        klikni(f->btnMUcZapis);
        EXPECT_TRUE(p.odpovedi().saw(u("Zaúčtování zapsáno do účetního deníku !"))) << zpravy(p).toStdString();
        f->reject();
    });
    ASSERT_TRUE(p.menu({u("Sklady"), u("Uzávěrka")}));
}

// The way the desk's closing posts its takings set in "Sklady → Nastavení
// parametrů", page "Společné": "11", one cash receipt of the statement with
// its rows in the journal.
void zapisUzaverkyDoUcetnictvi(UzivatelskyProgram& p)
{
    testsupport::ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TNastaveniSkladu*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        testsupport::zalozka(d->PageControl1, u("Společné"));
        auto* e = d->findChild<QLineEdit*>(QStringLiteral("DBEdit_S001_UZAVPOKLUCTO"));
        ASSERT_TRUE(e);
        testsupport::prepis(e, u("11"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(p.menu({u("Sklady"), u("Nastavení parametrů")}));
    ASSERT_EQ(radky(u("select UZAVPOKLUCTO from S001")), QStringList{u("11")}) << zpravy(p).toStdString();
}

// Two of the goods sold for cash at "Sklady → Pokladní prodej" (2 × 121,00,
// 300,00 handed over), then the day closed from "Sklady → Pokladní deník",
// F8 "Uzávěrka": the logged-in administrator's password and Enter, "Z"; the
// cash journal's print that follows is given up.
void prodejAUzaverka(UzivatelskyProgram& p, const QString& slozka)
{
    ASSERT_NO_FATAL_FAILURE(zapisUzaverkyDoUcetnictvi(p));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(prodejna::prodej(o, u("zbo"), u("2"), u("300"), slozka, u("prodejka")));
    ASSERT_EQ(radky(u("select TYP, TRZBY from S017")), QStringList{u("PR|242")}) << zpravy(p).toStdString();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní deník")}));
    auto* k = p.okno<TFormS23>();
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    bool uzavreno = false;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = dynamic_cast<TFormSEH*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        UzivatelskyProgram::pis(u("pelmik"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
        ASSERT_TRUE(d->btnZ->isEnabled()) << zpravy(p).toStdString();
        uzavreno = true;
        klikni(d->btnZ);
    });
    s.jinak([](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
    k->mnuF8A1->trigger();
    zpracuj();
    ASSERT_TRUE(uzavreno) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Uzávěrka provedena - následuje tisk pokladního deníku"))) << zpravy(p).toStdString();
}

// Two employees taken on in "Mzdy → Personalistika", their wages of the
// month computed, the month's posting computed and written in "Mzdy → Uzávěrka".
void mzdyMesice(UzivatelskyProgram& p)
{
    const auto [p1, p2] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, p2));
    TFormM12* m12 = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(p, m12));
    p.odpovedi().clear();
    testsupport::ModalniSkript s;
    s.pak([&p](QWidget* w) {
        auto* f = qobject_cast<TFormM61*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        UzivatelskyProgram::klikni(f->btnMUcVypocet);
        ASSERT_TRUE(f->btnMUcZapis->isEnabled()) << f->Memo1->toPlainText().toStdString();
        p.odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klikni(f->btnMUcZapis);
        EXPECT_TRUE(p.odpovedi().saw(u("Zaúčtování mezd bylo zapsáno do účetnictví."))) << zpravy(p).toStdString();
        f->close();
    });
    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), u("Uzávěrka")}));
}

// A car taken into the assets register in January ("Investiční majetek",
// F2), January closed, February's depreciation run from the page "Uzávěrka".
void odpisMajetku(UzivatelskyProgram& p)
{
    auto* k = testim::otevri(p);
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    const QString datum = QStringLiteral("15.1.2026");
    for (const auto& [pole, text] : {std::pair{"DATZAPIS", datum}, {"DPZAPIS", u("10")}, {"DATZARAZ", datum},
                                     {"PORIZCENA", u("100000")}, {"NAZEV", u("Osobní automobil")}, {"DRUH", u("22")},
                                     {"ODPSKUP", u("2")}})
        testim::napis(k, pole, text);
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    k->PageControl1->setCurrentIndex(1);
    k->PageControl2->setCurrentIndex(3);
    zpracuj();
    p.odpovedi().clear();
    odpovidej(p, ui::Yes, [&] { klikni(k->btnMesUzaverka); });
    odpovidej(p, ui::Yes, [&] { klikni(k->btnMesOdpisy); });
    EXPECT_TRUE(p.odpovedi().saw(u("Byly zaúčtovány odpisy za období 202602 !"))) << zpravy(p).toStdString();
}

// Every document of the journal as the one writer leaves it: rows 1 … n
// without a gap, a GUID on each, one history row. One line per document
// breaking it (none when the journal is consistent).
QStringList nesouladDeniku()
{
    QStringList chyby;
    chyby << radky(u("select ZDROJ, DOKLAD, min(RADEK), max(RADEK), count(*), count(distinct RADEK) from H052 group by 1, 2"
                     " having min(RADEK) <> 1 or max(RADEK) <> count(*) or count(distinct RADEK) <> count(*)"));
    chyby << radky(u("select ZDROJ, DOKLAD, RADEK, 'no GUID' from H052 where coalesce(char_length(trim(GUID)), 0) <> 36"));
    chyby << radky(u("select A.ZDROJ, A.DOKLAD, (select count(*) from H079 H where H.ZDROJ = A.ZDROJ and H.DOKLAD = A.DOKLAD)"
                     " from (select distinct ZDROJ, DOKLAD from H052) A"
                     " where (select count(*) from H079 H where H.ZDROJ = A.ZDROJ and H.DOKLAD = A.DOKLAD) <> 1"));
    return chyby;
}

TEST(UzivatelDenik, EveryPostingOfTheMonthReadsAsOneJournal)
{
    testsupport::PevnyCas den(QDate(2026, 12, 15));
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir prace;

    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"NAZEV", "Korvan Test s.r.o."}, {"ULICE", "Hlavní 1"}, {"MISTO", "Praha"},
                                               {"PSC", "11000"}, {"ICO", "28154410"}, {"DIC", "CZ28154410"},
                                               {"PLATCEDPH", "M"}, {"ROK", "2026"}}));
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")},
                                                 {"SMER", QStringLiteral("0800")},
                                                 {"MENA", QStringLiteral("CZK")},
                                                 {"UCET", QStringLiteral("221000")},
                                                 {"ZPUSSI", QStringLiteral("1")},
                                                 {"PRIPSI", QStringLiteral("gpc")}}));
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Odběratel s.r.o.", "Dlouhá 12", "Brno", "60200", "27082440", "CZ27082440"}));

    // ---- two issued invoices, a received one from the same firm
    const auto jedenRadek = [](const char* cena) {
        return [cena](TFormU13* k) {
            ASSERT_NO_FATAL_FAILURE(radekFaktury(k->FrameUF3, k->U224, {{"POPIS", "Montáž"}, {"MNOZ", "10"},
                                                                         {"PCENA", cena}, {"TYPDPH", "210"}}));
        };
    };
    const QString fv1 = fakturaVydana(p, jedenRadek("100"), "1210,00", kDen);
    ASSERT_FALSE(fv1.isEmpty()) << zpravy(p).toStdString();
    const QString fv2 = fakturaVydana(p, jedenRadek("10"), "121,00", kDen);
    ASSERT_NE(fv2, fv1) << zpravy(p).toStdString();
    const QString fp = fakturaPrijata(p, "Odběratel s.r.o.", "O-2026-55", "1000", "1210,00", true, {.den = kDen});
    ASSERT_FALSE(fp.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(vypis(u("select count(*) from (select distinct ZDROJ, DOKLAD from H052 where ZDROJ in ('FV', 'FP'))")), "3");

    // ---- the bank pays FV1, FV2 is offset against FP
    ASSERT_NO_FATAL_FAILURE(nactiVypis(p, fv1, prace.filePath(QStringLiteral("vypis1.gpc"))));
    ASSERT_NO_FATAL_FAILURE(zauctujVypis(p));
    EXPECT_EQ(vypis(u("select UCETM, UCETD, KC from H052 where ZDROJ = 'BV'")), "221000|311000|1210");
    ASSERT_NO_FATAL_FAILURE(zapocet(p));
    EXPECT_EQ(vypis(u("select UCETM, FAKTURAM, UCETD, FAKTURAD, KC from H052 where ZDROJ = 'ZA'")),
              (u("321000|") + fp + u("|311000|") + fv2 + u("|121")).toStdString());

    // ---- a cash receipt
    ASSERT_NO_FATAL_FAILURE(prijemPokladny(p));
    EXPECT_EQ(vypis(u("select UCETM, UCETD, KC from H052 where ZDROJ = 'PP' and RADEK = 2")), "211000|602000|1000");

    // ---- the stock's posting of December
    ASSERT_NO_FATAL_FAILURE(zaucovaniSkladu(p));
    EXPECT_EQ(vypis(u("select count(*) from H052 where ZDROJ = 'SD'")), "1");

    // ---- a sale at the desk, the desk's closing posting its takings
    ASSERT_NO_FATAL_FAILURE(prodejAUzaverka(p, prace.path()));
    EXPECT_EQ(vypis(u("select RADEK, UCETM, UCETD, KC from H052 where ZDROJ = 'PP' and DOKLAD ="
                      " (select max(DOKLAD) from H052 where ZDROJ = 'PP') order by RADEK")),
              "1|211000|343021|42 / 2|211000|604000|200");
    EXPECT_EQ(vypis(u("select count(distinct DOKLAD), sum(KC) from H052 where ZDROJ = 'PP'")), "2|1452")
        << "the cash receipt's 1 210,00 and the takings' 242,00";

    // ---- a wage month
    ASSERT_NO_FATAL_FAILURE(mzdyMesice(p));
    EXPECT_NE(vypis(u("select count(*) from H052 where ZDROJ = 'MZ'")), "0");

    // ---- a month's depreciation
    ASSERT_NO_FATAL_FAILURE(odpisMajetku(p));
    EXPECT_EQ(vypis(u("select UCETM, UCETD, cast(KC as integer) from H052 where ZDROJ = 'IM' and UCETM = '551000'")),
              "551000|082000|1667");

    // ---- one journal
    EXPECT_EQ(nesouladDeniku(), QStringList{}) << vypis(u("select ZDROJ, DOKLAD, RADEK from H052 order by 1, 2, 3"));
}

}   // namespace denik_cesta
