// "Ceny položek - varianty" of "Sklady → Položky" as a user works it from a
// fresh first start: two items typed with their prices; without any price
// code the command is refused; with the codes EUR and PLN typed into the code
// list, the marked items' euro prices are computed by the rate on loading and
// typed, saved to a CSV file and a workbook and read back equal from each,
// the zloty price typed too,
// and each code's prices land in S039 per item and kind. An absurd price is
// refused and nothing written.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "books/seznamknihy.h"
#include "stock/ceniky/formsdv.h"
#include "stock/ceniky/formseq.h"
#include "stock/polozky/forms11.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/skladcesta.h"

namespace polozky_cenykodu_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

void akceVariant(TFormS11* k)
{
    k->activateWindow();
    zpracuj();
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    ASSERT_TRUE(k->MenuF8->isVisible());
    QAction* a = nullptr;
    for (QAction* x : k->MenuF8->actions())
        if (x->objectName() == QLatin1String("mnuCenyVariant")) a = x;
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->isEnabled());
    k->MenuF8->close();
    a->trigger();
    zpracuj();
}

// A cell of the grid typed as a user types it: F2, the text, Enter.
void napis(TFormSEQ* d, int radek, int sloupec, const QString& text)
{
    QTableView* g = d->DBGrid1;
    g->setFocus();
    g->setCurrentIndex(g->model()->index(radek, sloupec));
    zpracuj();
    QTest::keyClick(g, Qt::Key_F2);
    zpracuj();
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(e && e->parentWidget() == g->viewport()) << radek << "/" << sloupec;
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
    zpracuj();
}

QStringList mrizka(TFormSEQ* d)
{
    QStringList v;
    const QAbstractItemModel* m = d->DBGrid1->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList s;
        for (int c = 0; c < m->columnCount(); ++c) s << m->index(r, c).data().toString().replace(QChar(0xA0), QLatin1Char(' '));
        v << s.join(QLatin1Char('|'));
    }
    return v;
}

TEST(UzivatelCenyKodu, PricesOfTwoCodesTypedSavedReadBackAndWrittenPerItemAndCode)
{
    UzivatelskyProgram p;
    TFormS21* o = skladcesta::pohybZasob(p);
    ASSERT_TRUE(o);
    skladcesta::novaPolozka(p, o, "KOLO", "Kolo", {{"PCENA", "1000"}, {"PCENA1", "900"}});
    skladcesta::novaPolozka(p, o, "RAFEK", "Ráfek", {{"PCENA", "200"}});
    o->close();
    zpracuj();

    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* polozky = p.okno<TFormS11>();
    ASSERT_TRUE(polozky);
    polozky->pFIBDataSet1->FetchAll();
    // No price code yet: nothing to keep prices under.
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(akceVariant(polozky));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Není zadán žádný kód cen položek (číselník \"Ceny položek\") !")});

    // The codes as the code list "Ceny položek" keeps them.
    proved(u("insert into SC13 (KODC, DRUH, TYPC, MENA, TEXT) values ('EUR', 'C0', 1, 'EUR', 'Cena bez DPH')"));
    proved(u("insert into SC13 (KODC, DRUH, TYPC, MENA, TEXT) values ('EUR', 'C1', 2, 'EUR', 'Dealer')"));
    proved(u("insert into SC13 (KODC, DRUH, TYPC, MENA, TEXT) values ('PLN', 'C8', 1, 'PLN', 'Cena s DPH')"));
    // Both items marked.
    for (const char* c : {"KOLO", "RAFEK"}) {
        ASSERT_TRUE(polozky->pFIBDataSet1->Locate(QStringLiteral("CISLO"), {u(c)}));
        polozky->DBGrid1->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        zpracuj();
    }
    ASSERT_EQ(polozky->f5key, (QStringList{u("KOLO"), u("RAFEK")}));

    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("ceny.csv"));
    p.odpovedi().clear();
    bool videno = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEQ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            videno = true;
            EXPECT_EQ(d->ComboKodC->currentText(), u("EUR"));
            EXPECT_EQ(d->EditDruhy->text(), u("C0,C1"));
            testsupport::prepis(d->EditKurz, u("25"));
            klikni(d->CheckPrepocet);
            klikni(d->btnNacti);
            // 1000 / 25 and 900 / 25; the rim has no dealer price.
            EXPECT_EQ(mrizka(d), (QStringList{u("---|KOLO|Kolo||1 000,00|900,00"), u("EUR|KOLO|Kolo||40,00|36,00"),
                                              u("---|RAFEK|Ráfek||200,00|0,00"), u("EUR|RAFEK|Ráfek||8,00|0,00")}));
            ASSERT_NO_FATAL_FAILURE(napis(d, 3, 5, u("7,5")));
            // The ratios of the reference price to the typed one.
            d->DBGrid1->setCurrentIndex(d->DBGrid1->model()->index(1, 4));
            zpracuj();
            EXPECT_EQ(d->EditPomer1->text().trimmed(), u("25,0000"));
            p.odpovedi().answerFile(soubor);
            klikni(d->btnUlozit);
            const QStringList ulozeno = mrizka(d);
            // Typed over, then the file read back: as saved.
            ASSERT_NO_FATAL_FAILURE(napis(d, 1, 4, u("41")));
            p.odpovedi().answerFile(soubor);
            klikni(d->btnZeSouboru);
            EXPECT_EQ(mrizka(d), ulozeno);
            // The same through a workbook.
            for (const char* jmeno : {"ceny.xlsx"}) {
                const QString jiny = dir.filePath(QString::fromUtf8(jmeno));
                p.odpovedi().answerFile(jiny);
                klikni(d->btnUlozit);
                ASSERT_NO_FATAL_FAILURE(napis(d, 1, 4, u("42")));
                p.odpovedi().answerFile(jiny);
                klikni(d->btnZeSouboru);
                EXPECT_EQ(mrizka(d), ulozeno) << jmeno;
            }
            p.odpovedi().answer(ui::Yes);
            p.odpovedi().answer(ui::No);
            klikni(d->btnZapsat);
            // The zloty prices: an absurd one refused, then a real one.
            d->ComboKodC->setCurrentText(u("PLN"));
            zpracuj();
            EXPECT_EQ(d->EditDruhy->text(), u("C8"));
            klikni(d->btnNacti);
            ASSERT_NO_FATAL_FAILURE(napis(d, 1, 4, u("10000000000000")));
            p.odpovedi().answer(ui::Yes);
            klikni(d->btnZapsat);
            ASSERT_NO_FATAL_FAILURE(napis(d, 1, 4, u("199,9")));
            p.odpovedi().answer(ui::Yes);
            p.odpovedi().answer(ui::Yes);
            klikni(d->btnZapsat);
            EXPECT_FALSE(d->isVisible());
        });
        ASSERT_NO_FATAL_FAILURE(akceVariant(polozky));
    }
    ASSERT_TRUE(videno);
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Uložení cen položek do souboru"), u("Načtení cen položek ze souboru"),
                           u("Uložení cen položek do souboru"), u("Načtení cen položek ze souboru"), u("Opravdu zapsat změny ?"),
                           u("Změny byly zapsány !\rUkončit editaci ?"), u("Opravdu zapsat změny ?"),
                           u("Cena C8 položky KOLO je mimo rozsah cen !"), u("Opravdu zapsat změny ?"),
                           u("Změny byly zapsány !\rUkončit editaci ?")}))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, KODC, DRUH, CENA from S039 order by KODC, CISLO, DRUH")),
              (QStringList{u("KOLO|EUR|C0|40"), u("KOLO|EUR|C1|36"), u("RAFEK|EUR|C0|8"), u("RAFEK|EUR|C1|7.5"), u("KOLO|PLN|C8|199.9")}));
    EXPECT_EQ(radky(u("select distinct CU from S039")), QStringList{QString::number(TH002.CU)});
    EXPECT_EQ(radky(u("select count(*) from H005 where ZMENA = 'Ceny položek - varianty'")), QStringList{u("2")});
}

bool sloupecVidet(QTableView* g, const char* pole)
{
    auto* m = qobject_cast<TSeznamKnihyModel*>(g->model());
    if (!m) return false;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->sloupce().size() > size_t(c) && m->sloupce()[size_t(c)].field.compare(QLatin1String(pole), Qt::CaseInsensitive) == 0)
            return !g->isColumnHidden(c);
    return false;
}

// "Nastavení" of the price correction: a user with nothing stored sees the
// two basic prices; the dealer price ticked shows it, the basic price with
// VAT unticked hides it, and the choice stays the user's.
TEST(UzivatelCenyKodu, TheCorrectionSettingsChooseThePriceColumnsOfTheUser)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    testsupport::zalozka(k->PageControl1, u("Prodejní ceny"));
    zpracuj();
    ASSERT_TRUE(k->DBGridPCeny);
    EXPECT_TRUE(sloupecVidet(k->DBGridPCeny, "PCENA"));
    EXPECT_TRUE(sloupecVidet(k->DBGridPCeny, "PCENAD"));
    EXPECT_FALSE(sloupecVidet(k->DBGridPCeny, "PCENA1"));
    bool videno = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDV*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            videno = true;
            for (const TFormSDV::Volba& v : d->volby) EXPECT_FALSE(v.box->isChecked()) << v.klic.toStdString();
            klikni(d->box(u("EPCENA")));
            klikni(d->box(u("EPCENA1")));
            klikni(d->btnNastav);
        });
        klikni(k->btnNastavA31);
    }
    ASSERT_TRUE(videno);
    EXPECT_TRUE(sloupecVidet(k->DBGridPCeny, "PCENA"));
    EXPECT_FALSE(sloupecVidet(k->DBGridPCeny, "PCENAD"));
    EXPECT_TRUE(sloupecVidet(k->DBGridPCeny, "PCENA1"));
    EXPECT_EQ(VratParam(TH002.CU, u("EPCENA1")), u("A"));
    EXPECT_EQ(VratParam(TH002.CU, u("EPCENAD")), u("N"));
}

} // namespace polozky_cenykodu_test
