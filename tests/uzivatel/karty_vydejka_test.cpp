// The issue note of marked cards as a user works it from a fresh first
// start: in "Sklady → Skladové karty" two cards marked with Space, Ctrl+F8
// "Vystavit výdejní list", Yes to the marked cards, a quantity typed for each
// (letters count as 1), the customer and a note typed into "Vystavení výdejního listu"
// and Shift+F6 for the preview, saved as PDF and read back; Esc prints
// nothing; the stock stays as it was.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include "stock/karty/forms12.h"
#include "stock/karty/formseo.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/prvnifirma.h"

namespace karty_vydejka_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

void karta(const char* cislo, const char* nazev, const char* mnoz)
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('%1', '%2', 'P%1', 'ks', '1', '30', '2', 100, 121)")
               .arg(u(cislo), u(nazev)));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, PCENA, PCENAD, MNOZ) values (1, '%1', '%2', 'P%1', 'ks', 100, 121, %3)")
               .arg(u(cislo), u(nazev), u(mnoz)));
}

void oznac(TFormS12* k, const char* cislo)
{
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("SKLAD;CISLO"), {u("1"), u(cislo)})) << cislo;
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
}

void akce(TFormS12* k, const char* jmeno)
{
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

// The quantity question of a card: its title checked, `mnozstvi` typed, OK.
testsupport::ModalniSkript::Krok mnozstvi(const char* titulek, const char* text)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u(titulek));
        EXPECT_EQ(d->labelText(), u("Zadej množství [ks]:"));
        auto* e = d->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->text(), u("1"));
        e->selectAll();
        UzivatelskyProgram::pis(u(text));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    };
}

TEST(UzivatelKartyVydejka, TheMarkedCardsArePrintedWithTheQuantitiesTyped)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    karta("KL", "Klíč", "5");
    karta("SR", "Šroub", "40");
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    k->pFIBDataSet1->FetchAll();
    for (const char* c : {"KL", "SR"}) ASSERT_NO_FATAL_FAILURE(oznac(k, c));
    QTemporaryDir vystup;
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    {
        testsupport::ModalniSkript s;
        s.pak(mnozstvi("Položka: Klíč PKL", "3"));
        s.pak(mnozstvi("Položka: Šroub PSR", "xy"));
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEO*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Vystavení výdejního listu"));
            EXPECT_EQ(d->DBGridVL2->model()->rowCount(), 2);
            EXPECT_FALSE(d->btnZapsat->isEnabled());
            napis(d->EditNazevDO, u("Stavba Jihlava"), Qt::Key_Tab);
            napis(d->EditPoznamka, u("Na lešení"), Qt::Key_Tab);
            QTest::keyClick(d, Qt::Key_F6, Qt::ShiftModifier);
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("vydejka")));
        ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A41"));
    }
    EXPECT_EQ(p.odpovedi().texts().value(0), u("Naplnit označené karty ?")) << zpravy(p).toStdString();
    const QString pdf = vystup.filePath(QStringLiteral("vydejka.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {u("Stavba Jihlava"), u("Klíč"), u("Šroub"), u("3,00"), u("1,00"), u("100,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    // A printout only: the cards keep their stock.
    EXPECT_EQ(radky(u("select CISLO, MNOZ from S011 order by CISLO")), (QStringList{u("KL|5"), u("SR|40")}));

    // No to the marks: the current card alone; Esc prints nothing.
    k->window()->activateWindow();
    zpracuj();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEO*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->DBGridVL2->model()->rowCount(), 1);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A41"));
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Naplnit označené karty ?")});
}

// The customer typed in part is looked up in the address book: "elta" finds
// the firm "Delta s.r.o.", whose name the note prints (a text no firm holds
// stays as typed, as the test above prints it).
TEST(UzivatelKartyVydejka, TheCustomerComesFromTheAddressBook)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    karta("KL", "Klíč", "5");
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    k->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("SKLAD;CISLO"), {u("1"), u("KL")}));
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(mnozstvi("Položka: Klíč PKL", "2"));
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEO*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            testsupport::ModalniSkript vyber;
            vyber.jinak([](QWidget* l) { QTest::keyClick(l->focusWidget() ? l->focusWidget() : l, Qt::Key_Return); });
            napis(d->EditNazevDO, u("elta"), Qt::Key_Tab);
            EXPECT_EQ(d->EditNazevDO->text(), u("Delta s.r.o."));
            QTest::keyClick(d, Qt::Key_F6, Qt::ShiftModifier);
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("vydejka")));
        ASSERT_NO_FATAL_FAILURE(akce(k, "mnuF8A41"));
    }
    const QString pdf = vystup.filePath(QStringLiteral("vydejka.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {u("Delta s.r.o."), u("Klíč"), u("2,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

}   // namespace karty_vydejka_test
