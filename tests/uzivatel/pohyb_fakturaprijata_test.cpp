// A purchase receipt whose movement type writes received invoices, as its
// user types it in "Sklady → Pohyb zásob": the supplier's document number
// typed opens the received-invoice book on a new invoice filled from the
// receipt (date, supplier, document number, its digits as the variable
// symbol); written there, the invoice's number, symbol and amount come back
// into the receipt's head, once per receipt.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include "accounting/fakturyp/formu12.h"
#include "accounting/fakturyp/frameuf2.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "stock/pohyb/forms21.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_fakturaprijata_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

TEST(UzivatelPohybFakturaPrijata, AReceiptStartsItsReceivedInvoiceAndGetsItsNumberBack)
{
    UzivatelskyProgram p;
    // The firm's purchase receipts are invoiced in the received-invoice book.
    proved(u("update SC02 set ZAPISFP = '1' where DP = '10'"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("10"));
    ASSERT_EQ(o->stav.S003.Typ.str(), u("NA"));
    ASSERT_EQ(o->stav.S003.ZapisFP.str(), u("1"));
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Dodavatel Sklad"));
    p.odpovedi().clear();
    QLineEdit* doklad = o->findChild<QLineEdit*>(QStringLiteral("DBEdit6"));
    ASSERT_TRUE(doklad);
    napis(doklad, u("715"));
    auto* kniha = p.okno<TFormU12>();
    ASSERT_TRUE(kniha) << zpravy(p).toStdString();
    ASSERT_TRUE(kniha->bF2) << zpravy(p).toStdString();
    TFrameUF2* f = kniha->FrameUF2;
    EXPECT_EQ(f->EditPole(QStringLiteral("NAZEV"))->text(), u("Dodavatel Sklad"));
    EXPECT_EQ(f->EditPole(QStringLiteral("PUVDOKLAD"))->text(), u("715"));
    EXPECT_EQ(f->EditPole(QStringLiteral("VARSYM"))->text(), u("715"));
    // the user completes it with its line and writes it
    napis(f->EditPole(QStringLiteral("TEXTFA")), u("Zboží"), Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(radekFaktury(f, kniha->U222, {{"TYPDPH", "310"}, {"KCBD", "1000"}, {"POPIS", "Zboží"}}));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Dodavatel nenalezen v adresáři ! … ?"
    p.odpovedi().answer(ui::No);    // "Zaúčtovat fakturu ?"
    klikni(kniha->btnZapsat);
    zpracuj();
    const QString n = radky(u("select max(FAKTURA) from H021")).value(0);
    ASSERT_FALSE(n.isEmpty()) << zpravy(p).toStdString();
    EXPECT_FALSE(kniha->bF2) << "the book does not start another invoice: the receipt goes on";
    EXPECT_EQ(radky(u("select VARSYM, PUVDOKLAD, KCBD2 from H021")), QStringList{u("715|715|1000")});
    // back in the receipt's head
    MemTable& h = o->pamet.S091;
    EXPECT_EQ(QString::number(h.FieldByName(QStringLiteral("FAKTURA")).AsInt64()), n);
    EXPECT_EQ(h.FieldByName(QStringLiteral("VARSYM")).AsInt64(), 715);
    EXPECT_EQ(h.TextPole(QStringLiteral("DODLIST")).trimmed(), u("715"));
    EXPECT_EQ(h.CastkaPole(QStringLiteral("KC_H021")), Currency::fromInt(1000));
    // the receipt's number typed again starts no second invoice
    p.odpovedi().clear();
    napis(doklad, u("715"));
    EXPECT_FALSE(kniha->bF2);
    EXPECT_EQ(radky(u("select count(*) from H021")), QStringList{u("1")});
}

} // namespace pohyb_fakturaprijata_test
