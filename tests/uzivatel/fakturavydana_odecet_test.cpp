// The deduction of a paid advance in an issued invoice typed from a fresh
// first start: "Odečet záloh" beside the lines while the invoice is entered.
// A tax document of a received payment of 12 100,00 at 21 % deducts its base
// and VAT from the invoice's basic band; without the stock settings' advance
// item the user is told and no line comes.
#include <QPushButton>
#include <QRadioButton>
#include "documents/obchod/formsg3.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/odectyzaloh.h"
#include "uzivatel/fakturavydana.h"

namespace fakturavydana_odecet {

using testsupport::UzivatelskyProgram;
using namespace cesta;

class FakturaVydanaOdecet : public FakturaVydanaOkno {};

testsupport::ModalniSkript::Krok odecet(int druh, const char* castka, const char* doklad)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormSG3*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        ASSERT_GT(d->druhy.size(), druh);
        d->druhy.at(druh)->click();
        testsupport::napisAOdesli(d->EditKcZal, u(castka));
        testsupport::napisAOdesli(d->EditDokladZ, u(doklad));
        QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
    };
}

TEST_F(FakturaVydanaOdecet, ATaxDocumentOfAReceivedPaymentIsDeductedFromTheInvoice)
{
    ASSERT_NO_FATAL_FAILURE(novaFaktura());
    ASSERT_NO_FATAL_FAILURE(zakaznikDelta());
    klikni(g->viewport());
    ASSERT_NO_FATAL_FAILURE(radekEnterem({{QStringLiteral("POPIS"), u("Práce")}, {QStringLiteral("MNOZ"), u("1")},
                                          {QStringLiteral("PCENA"), u("20000")}, {QStringLiteral("TYPDPH"), u("210")}}));
    ASSERT_EQ(kniha->U224.RecordCount(), 1);
    ASSERT_TRUE(f->btnB6->isEnabled());

    // the fresh installation names no item for it
    p->odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(odecet(1, "12100", "2025011"));
        klikni(f->btnB6);
    }
    EXPECT_EQ(p->odpovedi().texts(), QStringList{stock::pohyb::TextChybiPolozkaOdectu(QString())});
    if (kniha->U224.state() != MemTable::State::Browse) kniha->U224.Cancel();
    EXPECT_EQ(kniha->U224.RecordCount(), 1);

    // the item written through the items book and named in the stock settings
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('ZALDD21', 'Záloha DD', 'Daňový doklad', 'ks', 'A', '30', '3', '2', 0, 0, 0)"));
    TS001.PolDanDokPP2 = u("ZALDD21");
    p->odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(odecet(1, "12100", "2025011"));
        klikni(f->btnB6);
    }
    EXPECT_TRUE(p->odpovedi().texts().isEmpty()) << zpravy(*p).toStdString();
    ASSERT_EQ(kniha->U224.RecordCount(), 2);
    EXPECT_EQ(bunky(1, {"CISLO", "NAZEV", "MNOZ", "PCENA", "KCBD", "TYPDPH"}), u("ZALDD21|2025011|-1,00|10000,00|-10000,00|210"));
    EXPECT_EQ(naObrazovce("FAKTCELK"), u("12100,00"));

    const QString cislo = zapsat();
    ASSERT_FALSE(cislo.isEmpty()) << zpravy(*p).toStdString();
    EXPECT_EQ(radky(u("select KCBD2, KCDPH2, FAKTCELK from H023 where FAKTURA = ") + cislo), QStringList{u("10000|2100|12100")});
    EXPECT_EQ(radky(u("select CISLO, MNOZ, PCENA, KCBD, SAZBADPH, DRUH, TYPDPH, POZNAMKA2 from H024 where FAKTURA = ") + cislo
                    + u(" and CISLO = 'ZALDD21'")),
              QStringList{u("ZALDD21|-1|10000|-10000|21|A|210|Odečet daň.dokladu k přij.platbě 2025011")});
}

} // namespace fakturavydana_odecet
