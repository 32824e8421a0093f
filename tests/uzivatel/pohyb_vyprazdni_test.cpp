// The stock document emptied as the write and the cancel leave it: "Sklady →
// Pohyb zásob" of a program started for the first time, a customer chosen
// from the address book, an item picked and its line left half entered; the
// document emptied and the next one started. The next document shows none of
// the customer's addresses and none of the lines, and nothing was written.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include "books/formc01.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_vyprazdni_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

QString hlava(TFormS21* o, const char* pole)
{
    return o->pamet.S091.FieldByName(QLatin1String(pole)).AsString().trimmed();
}

TEST(UzivatelPohybVyprazdni, TheNextDocumentStartsWithoutThePartnersAddressesAndLines)
{
    UzivatelskyProgram p;
    // What the user entered in the address book and the items book.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ICO, DIC, MISTO, ULICE, PSC, ZEME)"
             " values (1, 'ABC Trade', 'ABC Trade s.r.o.', '25596641', 'CZ25596641', 'Brno', 'Hlavní 1', '60200', 'Česko')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('SROUB', 'ŠROUB M6', 'Pozink', 'ks', '1', '30', '2', 7, 10, 12.1)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'SROUB', 'ŠROUB M6', 'ks', 50, 350, 7, 10, 12.1)"));
    const QStringList zapsano = radky(u("select count(*) from S021 union all select count(*) from S022"
                                        " union all select count(*) from H016"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    p.odpovedi().clear();

    // The customer from the address book: its address fills the head.
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        napis(o->pole.value(QStringLiteral("NAZEVDO")), QStringLiteral("abc"));
    }
    ASSERT_EQ(edit(o, "DBEdit61")->text(), u("ABC Trade s.r.o."));
    ASSERT_EQ(edit(o, "DBEdit74")->text(), u("Brno")) << "the postal address follows the firm's";
    ASSERT_EQ(hlava(o, "ICO"), u("25596641"));

    // An item picked; its quantity not yet confirmed.
    napis(o->EditCislo, u("sroub"));
    ASSERT_EQ(o->vyber.RecordCount(), 1) << zpravy(p).toStdString();
    o->DBGrid2->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(QApplication::focusWidget(), o->DBGrid1);
    ASSERT_EQ(o->pamet.S092.TextPole(QStringLiteral("CISLO")).trimmed(), u("SROUB"));
    p.odpovedi().clear();

    // What the write and the cancel do once they are done with the document.
    o->VyprazdniDoklad();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_TRUE(o->pamet.S092.IsEmpty());
    EXPECT_TRUE(o->pamet.S091.IsEmpty());
    EXPECT_TRUE(o->pamet.S096.IsEmpty());
    EXPECT_EQ(o->ModelS092->rowCount(), 0) << "the lines grid shows none";
    EXPECT_TRUE(edit(o, "DBEdit61")->text().isEmpty());

    o->StartPorizeni(false);
    zpracuj();
    for (const char* n : {"DBEdit61", "DBEdit64", "DBEdit74"}) EXPECT_TRUE(edit(o, n)->text().isEmpty()) << n;
    for (const char* f : {"NAZEV1", "ULICE", "MISTO", "PSC", "ZEME", "KODZEME", "ICO", "DIC", "ADRNAZEV1", "ADRMISTO",
                          "DODNAZEV1", "DODMISTO"})
        EXPECT_TRUE(hlava(o, f).isEmpty()) << f;
    EXPECT_LE(o->pamet.S092.RecordCount(), 1);
    EXPECT_TRUE(o->pamet.S092.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty());
    EXPECT_EQ(radky(u("select count(*) from S021 union all select count(*) from S022 union all select count(*) from H016")),
              zapsano)
        << "emptying writes nothing";

    // The partner's address emptied without its country, as hiding the
    // delivery address does; the postal address with it.
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        napis(o->pole.value(QStringLiteral("NAZEVDO")), QStringLiteral("abc"));
    }
    ASSERT_EQ(hlava(o, "ZEME"), u("Česko"));
    o->VymazAdresuFirmy(false);
    o->VymazPostAdresu();
    EXPECT_EQ(hlava(o, "ZEME"), u("Česko"));
    for (const char* f : {"NAZEV1", "ULICE", "MISTO", "PSC", "ICO", "DIC", "ADRMISTO"}) EXPECT_TRUE(hlava(o, f).isEmpty()) << f;
    for (const char* n : {"DBEdit61", "DBEdit64", "DBEdit74"}) EXPECT_TRUE(edit(o, n)->text().isEmpty()) << n;
    EXPECT_EQ(hlava(o, "NAZEVDO"), u("ABC Trade")) << "the partner itself stays";
}

} // namespace pohyb_vyprazdni_test
