// "Sklady → Kniha komise" as a user works it on a fresh installation: F2,
// the consignor and three goods typed (the selling price from the purchase
// price at the commission and back), the bad input refused, the write with
// the contract previewed; the return of one item, the payout finding
// nothing sold, the end refused without the right and done with it, an
// ended contract refused a correction, a contract deleted; the prints of
// the goods in the shop. Then the goods sold in "Sklady → Pohyb zásob"
// under the consignment item of the settings: the sale marks them, the
// payout pays them once, the sale of the last goods ends the contract.
#include <gtest/gtest.h>
#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "books/seznamknihy.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/komise/forms47.h"
#include "stock/nastaveni/dialogs01.h"
#include "stock/pohyb/forms21.h"
#include "stock/pronajem/najem.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"
#include "uzivatel/skladcesta.h"

namespace uzivatel_komise_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;
using stock::najem::TextKc;

void napis(QWidget* w, const QString& text)
{
    UzivatelskyProgram::klikni(w);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    testsupport::pis(w, text);
    zpracuj();
}

void bunka(TFormS47* f, int r, int c, const QString& text)
{
    QTableWidget* g = f->CRDBGridA21;
    g->setFocus();
    g->setCurrentCell(r, c);
    zpracuj();
    // typing into the current cell types over what it held
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

QString kc(int c) { return TextKc(Currency::fromInt(c)); }

TFormS47* kniha(UzivatelskyProgram& p)
{
    if (!p.menu({u("Sklady"), u("Kniha komise")})) return nullptr;
    return p.okno<TFormS47>();
}

// The write with its contract preview saved as a PDF: the PDF's text.
QString zapis(TFormS47* f)
{
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(vystup.path(), QStringLiteral("smlouva")));
        klikni(f->btnZapsat);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("smlouva.pdf"));
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).replace(QChar(0xa0), QLatin1Char(' ')) : QString();
}

// A new contract of `jmeno` with the goods typed as (description, commission, purchase price, selling price).
void novaSmlouva(TFormS47* f, const char* jmeno, std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>> zbozi)
{
    klikni(f->btnNova);
    ASSERT_TRUE(f->bF2);
    napis(f->EditJmeno, u(jmeno));
    napis(f->EditCisloOP, u("OP987654"));
    int r = 0;
    for (const auto& [popis, proc, cena, pcenaD] : zbozi) {
        bunka(f, r, TFormS47::sPopis, u(popis));
        if (*proc) bunka(f, r, TFormS47::sProc, u(proc));
        if (*cena) bunka(f, r, TFormS47::sCena, u(cena));
        if (*pcenaD) bunka(f, r, TFormS47::sPCenaD, u(pcenaD));
        ++r;
    }
}

TEST(UzivatelKomise, AContractIsTypedWrittenPrintedReturnedEndedAndDeleted)
{
    UzivatelskyProgram p;
    TFormS47* f = kniha(p);
    ASSERT_TRUE(f);
    ASSERT_NO_FATAL_FAILURE(novaSmlouva(f, "Jan Novák", {{"Jízdní kolo", "25", "1000", ""}, {"Stolní lampa", "30", "", "1000"},
                                                         {"Židle", "", "300", ""}}));
    ASSERT_GE(f->CRDBGridA21->rowCount(), 3);
    // the selling price at 25 % of 1 000, the purchase price of 1 000 sold at 30 %
    EXPECT_EQ(f->CRDBGridA21->item(0, TFormS47::sPCenaD)->text(), kc(1250));
    EXPECT_EQ(f->CRDBGridA21->item(1, TFormS47::sCena)->text(), kc(769));
    EXPECT_EQ(f->CRDBGridA21->item(2, TFormS47::sPCenaD)->text(), kc(390));   // the firm's 30 %
    EXPECT_FALSE(f->EditPrevzal->text().isEmpty());

    // a price of letters, a negative quantity, a commission of 1 000 %, an absurd price: said, nothing written
    for (const auto& [sloupec, text, zprava] :
         {std::tuple{int(TFormS47::sCena), "abc", "Chybně zadaná částka !"}, std::tuple{int(TFormS47::sMnoz), "-1", "Chybně zadané množství !"},
          std::tuple{int(TFormS47::sProc), "1000", "Položka Židle: procento odměny musí být od 0 do 999 !"},
          std::tuple{int(TFormS47::sCena), "10000000000000", "Chybně zadaná částka !"},
          std::tuple{int(TFormS47::sCena), "5000000000", "Položka Židle: cena musí být od 0 do 1 000 000 000 Kč !"}}) {
        const QString bylo = f->CRDBGridA21->item(2, sloupec)->text();
        bunka(f, 2, sloupec, u(text));
        p.odpovedi().clear();
        klikni(f->btnZapsat);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u(zprava)}) << text;
        EXPECT_TRUE(f->bF2);
        bunka(f, 2, sloupec, bylo);
    }
    // an advance of letters in the head
    napis(f->EditZaloha, u("sto"));
    p.odpovedi().clear();
    klikni(f->btnZapsat);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaná částka !")});
    napis(f->EditZaloha, u("0"));
    EXPECT_EQ(radky(u("select count(*) from S141")), QStringList{u("0")});

    p.odpovedi().clear();
    const QString smlouva = zapis(f);
    ASSERT_FALSE(f->bF2) << zpravy(p).toStdString();
    const QString d = radky(u("select DOKLAD from S141")).value(0);
    ASSERT_FALSE(d.isEmpty());
    for (const QString& t : {u("Komisionářská smlouva"), u("Jan Novák"), u("Jízdní kolo"), u("1 250,00"), u("Číslo smlouvy:"), d})
        EXPECT_TRUE(smlouva.contains(t)) << t.toStdString() << "\n" << smlouva.toStdString();
    EXPECT_EQ(radky(u("select JMENO, CISLOOP, CU, DATUKON from S141")), QStringList{u("Jan Novák|OP987654|%1|").arg(TH002.CU)});
    EXPECT_EQ(radky(u("select RADEK, POPIS, CENA, PROC, PCENAD from S142 order by RADEK")),
              (QStringList{u("1|Jízdní kolo|1000|25|1250"), u("2|Stolní lampa|769|30|1000"), u("3|Židle|300|30|390")}));
    EXPECT_EQ(radky(u("select TEXT from S149")), QStringList{u("Zápis komisionářské smlouvy")});

    // the chair goes back to the consignor: the contract stays open
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {d}));
    testsupport::zalozka(f->PageControl1, u("Detail"));
    f->CRDBGridA21->setCurrentCell(2, TFormS47::sPopis);
    emit f->MenuF8->aboutToShow();
    EXPECT_EQ(f->mnuF8_A3->text(), u("Vrácení položky Židle"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    f->mnuF8_A3->trigger();
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Vrátit komitentovi položku: Židle ?"), u("Vrácení položek (1) komitentovi bylo provedeno !")}));
    EXPECT_EQ(radky(u("select RADEK from S142 where DATVRAC is not null")), QStringList{u("3")});
    EXPECT_EQ(radky(u("select count(*) from S141 where DATUKON is null")), QStringList{u("1")});
    // again: said, nothing asked
    f->CRDBGridA21->setCurrentCell(2, TFormS47::sPopis);
    p.odpovedi().clear();
    f->mnuF8_A3->trigger();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Položka Židle\rjiž byla vrácena 15.12.2026")});
    // F9 while it is open: the lamp described better, the chair's return kept
    klikni(f->btnOpravit);
    ASSERT_TRUE(f->bF9);
    EXPECT_TRUE(f->CRDBGridA21->isColumnHidden(TFormS47::sDatVrac));
    bunka(f, 1, TFormS47::sPopis, u("Stolní lampa mosazná"));
    zapis(f);
    ASSERT_FALSE(f->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select RADEK, POPIS, cast(DATVRAC as date) from S142 order by RADEK")),
              (QStringList{u("1|Jízdní kolo|"), u("2|Stolní lampa mosazná|"), u("3|Židle|15.12.2026")}));
    EXPECT_EQ(radky(u("select TEXT from S149 order by ID")).value(2), u("oprava komisionářské smlouvy"));
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {d}));
    // nothing sold: nothing to pay out
    p.odpovedi().clear();
    f->mnuF8_A2->trigger();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Komis.smlouva č.%1 neobsahuje žádnou nevyplacenou položku !").arg(d)});

    // the goods in the shop: the bike and the lamp, not the chair given back
    {
        QTemporaryDir vystup;
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TKOMIS11")));
        s.pak(ulozNahled(vystup.path(), QStringLiteral("prodejna")));
        klikni(f->btnF6);
        zpracuj();
        const QString pdf = vystup.filePath(QStringLiteral("prodejna.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
        const QString text = testsupport::textPdf(pdf).replace(QChar(0xa0), QLatin1Char(' '));
        for (const char* t : {"Komisní zboží na prodejně", "Jízdní kolo", "Stolní lampa mosazná", "Jan Novák"})
            EXPECT_TRUE(text.contains(u(t))) << t << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(u("Židle"))) << text.toStdString();
    }

    // the end: refused without the right to correct the book, then done for the program's date
    testsupport::proved(p.instalace().sysDb(), QStringLiteral("update or insert into H012 (CU, TABULKA, KOD, PRAVO) values (%1, 'S141', 'F9', 'N') "
                                                              "matching (CU, TABULKA, KOD)").arg(TH002.CU));
    FormH02->pripravDotazy();
    FormH02->NactiVzorPrav();
    p.odpovedi().clear();
    f->mnuF8_A1->trigger();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nemáte oprávnění k opravě komisionářských smluv !")});
    testsupport::proved(p.instalace().sysDb(), QStringLiteral("delete from H012 where TABULKA = 'S141'"));
    FormH02->pripravDotazy();
    FormH02->NactiVzorPrav();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    f->mnuF8_A1->trigger();
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("Opravdu označit smlouvu č.%1 ke dni %2 jako ukončenou ?").arg(d, TH002.DatumZapis.toString(u("dd.MM.yyyy")))});
    EXPECT_EQ(radky(u("select cast(DATUKON as date) from S141")), QStringList{TH002.DatumZapis.toString(u("dd.MM.yyyy"))});
    // an ended contract is not corrected
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {d}));
    p.odpovedi().clear();
    klikni(f->btnOpravit);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Smlouva je již ukončena !\rNelze provést opravu !")});
    EXPECT_FALSE(f->bF9);

    // a second contract, nothing of it sold: deleted after the warning, its journal kept
    testsupport::zalozka(f->PageControl1, u("Seznam"));
    ASSERT_NO_FATAL_FAILURE(novaSmlouva(f, "Eva Malá", {{"Váza", "", "100", ""}}));
    zapis(f);
    ASSERT_FALSE(f->bF2) << zpravy(p).toStdString();
    const QString d2 = radky(u("select max(DOKLAD) from S141")).value(0);
    ASSERT_NE(d2, d);
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {d2}));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(f->btnZrusit);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Opravdu chcete vymazat smlouvu č. %1 ?").arg(d2), u("Smlouva č.%1 byla vymazána !").arg(d2)}));
    EXPECT_EQ(radky(u("select count(*) from S141 where DOKLAD = %1").arg(d2)), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from S142 where DOKLAD = %1").arg(d2)), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from S149 where DOKLAD = %1").arg(d2)), QStringList{u("1")});
}

// The consignment item of the settings typed in "Sklady → Nastavení parametrů".
void polozkaKomise(UzivatelskyProgram& p, const char* cislo)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TNastaveniSkladu*>(w);
        ASSERT_TRUE(d);
        testsupport::zalozka(d->PageControl1, u("Nabídky"));
        auto* e = d->findChild<QLineEdit*>(u("DBEdit_S001_KOMISPOLV"));
        ASSERT_TRUE(e);
        testsupport::prepis(e, u(cislo));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(p.menu({u("Sklady"), u("Nastavení parametrů")}));
}

// A sale (movement 52) of the consignment goods `popisy`, each taken with
// Shift+F7 from the picker of the goods in the shop; its number.
int64_t prodej(UzivatelskyProgram& p, TFormS21* o, std::initializer_list<const char*> popisy)
{
    napis(o->pole.value(QStringLiteral("DP")), u("52"));
    for (const char* popis : popisy) {
        radkypohybu::novyRadek(o);
        o->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F7, Qt::ShiftModifier);
        zpracuj();
        int r = -1;
        for (int i = 0; i < o->vyber.RecordCount(); ++i)
            if (o->vyber.valueAt(i, o->vyber.fieldIndex(QStringLiteral("POPIS"))).toString().trimmed() == u(popis)) r = i;
        EXPECT_GE(r, 0) << popis << " not in the picker";
        if (r < 0) return 0;
        o->DBGrid2->setFocus();
        o->DBGrid2->setCurrentIndex(o->DBGrid2->model()->index(r, 0));
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
        UzivatelskyProgram::pis(u("1"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }
    return skladcesta::zapisDoklad(p, o);
}

TEST(UzivatelKomise, ASaleMarksTheGoodsSoldThePayoutPaysThemOnceTheLastSaleEndsTheContract)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(polozkaKomise(p, "KOMIS"));
    ASSERT_EQ(FormS01->RadekS001.text(QStringLiteral("KOMISPOLV")).trimmed(), u("KOMIS"));
    TFormS21* o = skladcesta::pohybZasob(p);
    ASSERT_TRUE(o);
    // the consignment item: no stock of its own, sold in the margin scheme for used goods
    skladcesta::novaPolozka(p, o, "KOMIS", "Komisní zboží", {{"DRUH", "4"}, {"TYPDPH", "495"}});
    TFormS47* f = kniha(p);
    ASSERT_TRUE(f);
    ASSERT_NO_FATAL_FAILURE(novaSmlouva(f, "Jan Novák", {{"Jízdní kolo", "25", "1000", ""}, {"Stolní lampa", "25", "200", ""},
                                                         {"Židle", "25", "300", ""}}));
    zapis(f);
    ASSERT_FALSE(f->bF2) << zpravy(p).toStdString();
    const QString d = radky(u("select DOKLAD from S141")).value(0);

    o = skladcesta::pohybZasob(p);
    ASSERT_TRUE(o);
    const int64_t s1 = prodej(p, o, {"Jízdní kolo", "Stolní lampa"});
    ASSERT_GT(s1, 0) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, POPIS, MNOZ, PCENAD, TYPDPH from S022 where DOKLAD = %1 order by RADEK").arg(s1)),
              (QStringList{u("KOMIS|Jízdní kolo|1|1250|495"), u("KOMIS|Stolní lampa|1|250|495")}));
    EXPECT_EQ(radky(u("select RADEK, cast(DATPROD as date), FAKTURA from S142 where DATPROD is not null order by RADEK")),
              (QStringList{u("1|15.12.2026|%1").arg(s1), u("2|15.12.2026|%1").arg(s1)}));
    EXPECT_EQ(radky(u("select count(*) from S141 where DATUKON is null")), QStringList{u("1")});

    // the payout: one number for both, the journal row with their sum, the voucher
    f = kniha(p);
    ASSERT_TRUE(f);
    klikni(f->btnObnovit);
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {d}));
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(vystup.path(), QStringLiteral("vyplata")));
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        f->mnuF8_A2->trigger();
        zpracuj();
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Provést vyplacení nákupní ceny (%1 Kč) ?").arg(kc(1200))});
    EXPECT_EQ(radky(u("select count(distinct DOKVYPL), count(*) from S142 where DATVYPL is not null")), QStringList{u("1|2")});
    const QString vyplata = radky(u("select max(DOKVYPL) from S142")).value(0);
    EXPECT_EQ(radky(u("select TEXT from S149 where TEXT starting 'Vyplacení'")),
              QStringList{u("Vyplacení nákupní ceny ve výši 1200,00 Kč, č.dokl.%1").arg(vyplata)});
    const QString pdf = vystup.filePath(QStringLiteral("vyplata.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf).replace(QChar(0xa0), QLatin1Char(' '));
    for (const QString& t : {u("Výdajový pokladní doklad"), vyplata, u("Jan Novák"), u("Jízdní kolo"), u("Stolní lampa"), u("1 200,00"),
                             u("=jedentisíc=dvěstě=")})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
    // a second payout finds nothing
    p.odpovedi().clear();
    f->mnuF8_A2->trigger();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Komis.smlouva č.%1 neobsahuje žádnou nevyplacenou položku !").arg(d)});

    // the chair sold too: nothing is left in the shop, the contract ends
    o = skladcesta::pohybZasob(p);
    ASSERT_TRUE(o);
    const int64_t s2 = prodej(p, o, {"Židle"});
    ASSERT_GT(s2, 0) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select FAKTURA from S142 where RADEK = 3")), QStringList{QString::number(s2)});
    EXPECT_EQ(radky(u("select count(*) from S141 where DATUKON is not null")), QStringList{u("1")});

    // the sales overview of the consignor's goods, by description
    f = kniha(p);
    ASSERT_TRUE(f);
    QTemporaryDir prehled;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TKOMIS21")));
        s.pak([](QWidget* w) {
            ASSERT_EQ(w->objectName(), u("FormSK21"));
            testsupport::prepis(w->findChild<QLineEdit*>(u("EditJmeno")), u("nov"));
            testsupport::prepis(w->findChild<QLineEdit*>(u("EditPopis")), u("o"));
            QTest::mouseClick(w->findChild<QPushButton*>(u("btnOK")), Qt::LeftButton);
        });
        s.pak(ulozNahled(prehled.path(), QStringLiteral("prehled")));
        klikni(f->btnF6);
        zpracuj();
    }
    const QString soubor = prehled.filePath(QStringLiteral("prehled.pdf"));
    ASSERT_TRUE(QFileInfo::exists(soubor)) << zpravy(p).toStdString();
    const QString seznam = testsupport::textPdf(soubor).replace(QChar(0xa0), QLatin1Char(' '));
    for (const char* t : {"Přehled prodeje komisního zboží", "Jízdní kolo", "Stolní lampa", "Jan Novák", "1 250,00"})
        EXPECT_TRUE(seznam.contains(u(t))) << t << "\n" << seznam.toStdString();
    EXPECT_FALSE(seznam.contains(u("Židle"))) << seznam.toStdString();
}

// Consignment goods sold for cash under the consignment item itself, without
// a purchase price: "Komisní prodej" loads the line, F9, the purchase price
// typed and written moves it in the cash journal from the takings to the
// consignment purchases.
TEST(UzivatelKomise, ThePurchasePriceOfASaleMovesTheTakingsToTheConsignmentPurchases)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(polozkaKomise(p, "KOMIS"));
    TFormS21* o = skladcesta::pohybZasob(p);
    ASSERT_TRUE(o);
    skladcesta::novaPolozka(p, o, "KOMIS", "Komisní zboží", {{"DRUH", "4"}, {"TYPDPH", "495"}});
    const int64_t s = skladcesta::novyDoklad(p, o, "56", {{"komis", "1"}});
    ASSERT_GT(s, 0) << zpravy(p).toStdString();
    const QString pred = radky(u("select TRZBY, TRZBYK, KOMISNAKUP from S017 where DOKLAD = %1 and TYP = 'PR'").arg(s)).value(0);
    ASSERT_FALSE(pred.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CENA from S022 where DOKLAD = %1").arg(s)), QStringList{u("0")});

    TFormS47* f = kniha(p);
    ASSERT_TRUE(f);
    testsupport::zalozka(f->PageControl1, u("Komisní prodej"));
    EXPECT_EQ(f->EditDatum1->text(), TS001.Datum0101.toString(u("dd.MM.yyyy")));
    // not loaded yet: no correction
    p.odpovedi().clear();
    klikni(f->btnOpravit);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Proveďte načtení tabulky !")});
    napis(f->EditVypis, u(""));
    klikni(f->btnNaplnS022K1);
    ASSERT_EQ(f->GridProdej->rowCount(), 1) << zpravy(p).toStdString();
    EXPECT_EQ(f->GridProdej->item(0, TFormS47::pDoklad)->text(), QString::number(s));
    klikni(f->btnOpravit);
    ASSERT_TRUE(f->bF9);
    f->GridProdej->setFocus();
    f->GridProdej->setCurrentCell(0, TFormS47::pCena);
    zpracuj();
    UzivatelskyProgram::pis(u("120"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    p.odpovedi().clear();
    klikni(f->btnZapsat);
    ASSERT_FALSE(f->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CENA from S022 where DOKLAD = %1").arg(s)), QStringList{u("120")});
    const QStringList b = pred.split(QLatin1Char('|'));
    const auto minus = [](const QString& a, int d) { return (*Currency::parse(a) + Currency::fromInt(d)).toString(0, QLatin1Char(',')); };
    EXPECT_EQ(radky(u("select TRZBY, TRZBYK, KOMISNAKUP from S017 where DOKLAD = %1 and TYP = 'PR'").arg(s)),
              QStringList{u("%1|%2|%3").arg(minus(b.value(0), -120), b.value(1), minus(b.value(2), 120))});
    // with a price it is no longer among those without one
    EXPECT_EQ(f->GridProdej->rowCount(), 0);
}

} // namespace uzivatel_komise_test
