// The quantity of an issued invoice's line entered in packages or another
// unit, as a user types it on an installation the first start made: "/" in
// the quantity opens the package dialog of the stock with the packages typed
// so far, "*" the other-unit dialog; what they confirm goes on as a quantity
// typed with Enter, and the invoice is written with it.
#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "stock/sluzby/formsdp.h"
#include "stock/sluzby/formseg.h"
#include "uzivatel/fakturavydana.h"

namespace fakturamnozstvi {

using testsupport::UzivatelskyProgram;
using namespace cesta;

class FakturaVydanaMnozstvi : public FakturaVydanaOkno {
protected:
    Currency mnoz() const { return f->DSA2->FieldByName(QStringLiteral("MNOZ")).AsCurrency(); }
};

// The carton item holds 12 pieces a package and 5 packages a pallet. "3" and
// "/" offer 3 packages; 6 loose pieces added make 42, which the line takes and
// the cursor leaves the quantity. "*" with 2 pallets makes 120. A dialog
// closed by Esc leaves 120. The written invoice holds 120.
TEST_F(FakturaVydanaMnozstvi, SlashAndStarInTheQuantityOpenThePackageAndOtherUnitDialogs)
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD, KOEFMJ, KOEFMJ2, BALMJ,"
             " ROZBAL) values ('KARTON', 'Karton', 'Popis', 'ks', '1', '30', '2', 80, 100, 121, 12, 5, 'krt', 0)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'KARTON', 'Karton', 'ks', 500, 40000, 80, 100, 121)"));
    ASSERT_NO_FATAL_FAILURE(novaFaktura());
    ASSERT_NO_FATAL_FAILURE(zakaznikDelta());
    // the picker over the items
    ASSERT_TRUE(f->RadioGroupA->button(1));
    klikni(f->RadioGroupA->button(1));
    klikni(g->viewport());
    ASSERT_EQ(sloupec(), QStringLiteral("CISLO"));
    {
        // a list of the items found is taken as offered
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        UzivatelskyProgram::pis(u("KARTON"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    for (int i = 0; i < 5 && sloupec() != QStringLiteral("MNOZ"); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(sloupec(), QStringLiteral("MNOZ")) << zpravy(*p).toStdString();
    ASSERT_EQ(f->DSA2->FieldByName(QStringLiteral("CISLO")).AsString().trimmed(), u("KARTON"));

    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSDP*>(w);
        ASSERT_TRUE(d) << (w ? w->metaObject()->className() : "none");
        EXPECT_EQ(d->windowTitle(), u("Položka: KARTON"));
        EXPECT_EQ(d->MnozBal->text(), u("3"));
        d->MnozMJ->setFocus();
        d->MnozMJ->selectAll();
        testsupport::napisAOdesli(d->MnozMJ, u("6"));
        EXPECT_EQ(d->Mnoz->text(), u("42"));
        QTest::keyClick(d->Mnoz, Qt::Key_Return);
    });
    UzivatelskyProgram::pis(u("3"));
    QTest::keyClick(kam(), '/');
    zpracuj();
    EXPECT_EQ(mnoz(), Currency::fromInt(42)) << zpravy(*p).toStdString();
    EXPECT_NE(sloupec(), QStringLiteral("MNOZ"));

    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSEG*>(w);
        ASSERT_TRUE(d) << (w ? w->metaObject()->className() : "none");
        d->MnozPalet->setFocus();
        d->MnozPalet->selectAll();
        testsupport::napisAOdesli(d->MnozPalet, u("2"));
        EXPECT_EQ(d->Mnoz->text(), u("120"));
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(klikniNaBunku(0, "MNOZ"));
    zpracuj();
    ASSERT_EQ(sloupec(), QStringLiteral("MNOZ"));
    QTest::keyClick(kam(), '*');
    zpracuj();
    EXPECT_EQ(mnoz(), Currency::fromInt(120)) << zpravy(*p).toStdString();

    s.pak([](QWidget* w) {
        ASSERT_TRUE(qobject_cast<TFormSDP*>(w)) << (w ? w->metaObject()->className() : "none");
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    });
    ASSERT_NO_FATAL_FAILURE(klikniNaBunku(0, "MNOZ"));
    zpracuj();
    UzivatelskyProgram::pis(u("7"));
    QTest::keyClick(kam(), '/');
    zpracuj();
    EXPECT_EQ(mnoz(), Currency::fromInt(120));
    EXPECT_TRUE(p->odpovedi().texts().filter(u("není k dispozici")).isEmpty()) << zpravy(*p).toStdString();

    ASSERT_NO_FATAL_FAILURE(radekEnterem({}));
    const QString cislo = zapsat();
    ASSERT_FALSE(cislo.isEmpty()) << zpravy(*p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, cast(MNOZ as integer) from H024 where CISLO = 'KARTON' and FAKTURA = ") + cislo),
              QStringList{u("KARTON|120")});
}

} // namespace fakturamnozstvi
