// The money and warehouse fields of the stock document's head as a user types
// them: a rate that is no rate is refused with the old one back, and the
// warehouse picker offers only the warehouses of the user's own list.
#include <gtest/gtest.h>
#include <QLineEdit>
#include "books/formc01.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_platba_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

TEST(UzivatelPohybPlatba, ARateThatIsNoRateIsRefusedWithTheOldOneBack)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    QLineEdit* kurz = o->pole.value(QStringLiteral("KURZ"));
    ASSERT_TRUE(kurz);
    ASSERT_EQ(kurz->text(), u("1,00"));

    // Letters, a number longer than a rate and a rate of nought or below are
    // refused with a message.
    const struct {
        const char* text;
        const char* zprava;
    } spatne[] = {
        {"0", "Kurz musí být větší než nula !"},
        {"-3", "Kurz musí být větší než nula !"},
        {"x", "'x' není platné číslo !"},
        {"1e308", "'1e308' není platné číslo !"},
        {"123456789012345678901", "'123456789012345678901' není platné číslo !"},
    };
    for (const auto& c : spatne) {
        SCOPED_TRACE(c.text);
        p.odpovedi().clear();
        napis(kurz, u(c.text));
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u(c.zprava)});
        EXPECT_EQ(kurz->text(), u("1,00"));
        EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("KURZ")).AsCurrency(), Currency::fromInt(1));
    }

    // A rate that is one: taken, nothing said (the document has no lines to convert).
    p.odpovedi().clear();
    napis(kurz, u("25,5"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(kurz->text(), u("25,50"));
    EXPECT_EQ(o->stav.kurzCen, *Currency::parse(QStringLiteral("25.5")));
}

TEST(UzivatelPohybPlatba, TheWarehousePickerOffersTheWarehousesOfTheUsersList)
{
    UzivatelskyProgram p;
    // The warehouses as the user wrote them into their list.
    proved(u("update or insert into SC04 (SKLAD, NAZEV, UZEL) values (1, 'Hlavní', 1) matching (SKLAD)"));
    proved(u("insert into SC04 (SKLAD, NAZEV, UZEL) values (2, 'Prodejna', 1)"));
    proved(u("insert into SC04 (SKLAD, NAZEV, UZEL) values (3, 'Pobočka', 2)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    // The user's own settings: warehouses of their list, "1,3".
    TS001.VzdalSklad = 1;
    TS001.S011_Mistni = 2;
    TS002.SeznamSkladu2 = QStringLiteral("1,3");
    p.odpovedi().clear();

    QStringList nabidnuto;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* d) {
            auto* c01 = static_cast<TFormC01*>(d);
            MemTable& t = c01->pFIBDataSetC;
            for (int r = 0; r < t.RecordCount(); ++r) nabidnuto << t.valueAt(r, t.fieldIndex(QStringLiteral("SKLAD"))).toString();
            // The user takes warehouse 3.
            for (int r = 0; r < t.RecordCount(); ++r)
                if (t.valueAt(r, t.fieldIndex(QStringLiteral("SKLAD"))).toInt() == 3) t.setRecNo(r + 1);
            c01->accept();
        });
        napis(o->pole.value(QStringLiteral("SKLAD")), u("2"));
    }
    EXPECT_EQ(nabidnuto, (QStringList{u("1"), u("3")}));
    EXPECT_EQ(o->pole.value(QStringLiteral("SKLAD"))->text(), u("3"));
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("SKLAD")).AsInteger(), 3);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

TEST(UzivatelPohybPlatba, AReceiptOnASuppliersDocumentAlreadyReceivedSaysSoAndTakesTheSuppliersInvoice)
{
    UzivatelskyProgram p;
    // A receipt written earlier on the supplier's document 1234, and the
    // supplier's invoice with that variable symbol in the received-invoice book.
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, NAZEVDO, PUVDOKLAD) values (777, '10', 'NA', 'Dodavatel s.r.o.', 1234)"));
    proved(u("insert into H021 (FAKTURA, NAZEV, VARSYM) values (2024001, 'Dodavatel s.r.o.', 1234)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("10"));
    ASSERT_EQ(o->stav.S003.Typ.str(), u("NA"));
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Dodavatel s.r.o."));
    p.odpovedi().clear();

    QLineEdit* doklad = edit(o, "DBEdit6");
    napis(doklad, u("1234"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("POZOR ! Na doklad číslo 1234\r již byla zapsána příjemka číslo 777 !!")});
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("FAKTURA")).AsInt64(), 2024001);
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("VARSYM")).AsInt64(), 1234);
    EXPECT_EQ(o->pole.value(QStringLiteral("FAKTURA"))->text(), u("2024001"));
}

} // namespace pohyb_platba_uzivatel_test
