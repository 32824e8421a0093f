// The partner of a stock document as a user picks it: "Sklady → Pohyb zásob"
// of a program started for the first time, whose address book holds the
// firms a user entered there; two letters typed into the partner edit, the
// picker's list, the firm's name and address on the screen; a receipt's head
// laid out for the supplier's document number; a cash sale's customer by the
// card typed on the keyboard's digit row; and a pasted name far too long.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include "books/formc01.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_partner_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// The firms a user entered in the address book.
void firmy()
{
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    struct F {
        int cislo;
        const char* nazev;
        const char* nazev1;
        const char* ico;
        const char* karta;
    };
    const F seznam[] = {
        {1, "ABC Trade", "ABC Trade s.r.o.", "25596641", ""},
        {2, "ABECEDA", "Abeceda a.s.", "", ""},
        {3, "XABC Velkoobchod", "Velkoobchod X", "", "123456"},
    };
    for (const F& f : seznam) {
        db::Query q(tr, u("insert into H031 (CISLO, NAZEV, NAZEV1, ICO, KARTAFIRMY, MISTO, ULICE, PSC)"
                          " values (:CISLO, :NAZEV, :NAZEV1, :ICO, :KARTA, 'Brno', 'Hlavní 1', '60200')"));
        q.ParamByName(QStringLiteral("CISLO")).setInteger(f.cislo);
        q.ParamByName(QStringLiteral("NAZEV")).setString(u(f.nazev));
        q.ParamByName(QStringLiteral("NAZEV1")).setString(u(f.nazev1));
        q.ParamByName(QStringLiteral("ICO")).setString(u(f.ico));
        q.ParamByName(QStringLiteral("KARTA")).setString(u(f.karta));
        q.ExecQuery();
    }
    tr.commit();
}

QString hlava(TFormS21* o, const char* pole)
{
    return o->pamet.S091.FieldByName(QLatin1String(pole)).AsString().trimmed();
}

TEST(UzivatelPohybPartner, TwoLettersOfferTheFirmsStartingWithThemAndTheChosenOneFillsTheHead)
{
    UzivatelskyProgram p;
    firmy();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    p.odpovedi().clear();

    QStringList nabidnuto;
    {
        testsupport::ModalniSkript skript;
        skript.pak([&nabidnuto](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            MemTable& s = c01->pFIBDataSetC;
            for (int r = 0; r < s.RecordCount(); ++r)
                nabidnuto << s.valueAt(r, s.fieldIndex(QStringLiteral("NAZEV"))).toString().trimmed();
            // The second firm, a key press down, then Enter.
            QTest::keyClick(c01->DBGridC, Qt::Key_Down);
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        napis(o->pole.value(QStringLiteral("NAZEVDO")), QStringLiteral("ab"));
    }
    EXPECT_EQ(nabidnuto, QStringList({u("ABC Trade"), u("ABECEDA")}));
    EXPECT_EQ(o->pole.value(QStringLiteral("NAZEVDO"))->text(), u("ABECEDA"));
    EXPECT_EQ(edit(o, "DBEdit61")->text(), u("Abeceda a.s."));
    EXPECT_EQ(edit(o, "DBEdit64")->text(), u("Brno"));
    EXPECT_EQ(edit(o, "DBEdit74")->text(), u("Brno")) << "the firm's address is the postal one";
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    // A name pasted far too long is cut to the field; nothing is found, the
    // whole address book is offered and left; no database error on the way.
    QStringList znovu;
    {
        testsupport::ModalniSkript skript;
        skript.pak([&znovu](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            znovu << QString::number(c01->pFIBDataSetC.RecordCount());
            QTest::keyClick(c01->DBGridC, Qt::Key_Escape);
        });
        napis(o->pole.value(QStringLiteral("NAZEVDO")), QString(300, QLatin1Char('x')) + u("'"));
    }
    EXPECT_EQ(znovu, QStringList{QStringLiteral("3")});
    EXPECT_EQ(hlava(o, "NAZEVDO"), QString(40, QLatin1Char('x')));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

TEST(UzivatelPohybPartner, AReceiptAsksForTheSuppliersDocumentNumberWhereTheSellerWas)
{
    UzivatelskyProgram p;
    firmy();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    EXPECT_EQ(o->findChild<QLabel*>(QStringLiteral("Label6"))->text(), u("KódOZ/dealer"));

    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
    EXPECT_EQ(o->findChild<QLabel*>(QStringLiteral("Label6"))->text(), u("Doklad číslo"));
    EXPECT_EQ(o->findChild<QLabel*>(QStringLiteral("Label10"))->text(), u("Obch.zástupce"));
    napis(edit(o, "DBEdit6"), QStringLiteral("1234"));
    EXPECT_EQ(hlava(o, "PUVDOKLAD"), QStringLiteral("1234"));
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("KODOZ")).AsInteger(), 0);

    // A transfer issue asks for the target warehouse there.
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("81"));
    EXPECT_EQ(o->findChild<QLabel*>(QStringLiteral("Label6"))->text(), u("Cíl.sklad"));
    EXPECT_EQ(edit(o, "DBEdit6")->property("poleS091").toString(), QStringLiteral("PSKL"));
}

TEST(UzivatelPohybPartner, TheCashSaleTakesTheCustomerByTheCardTypedOnTheDigitRow)
{
    UzivatelskyProgram p;
    firmy();
    // The stock settings: customer cards of six digits.
    TS001.FirKarty = 6;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* s = p.okno<TFormS22>();
    ASSERT_TRUE(s);
    p.odpovedi().clear();
    QStringList stranky;
    for (int i = 0; i < s->PageControl1->count(); ++i)
        if (s->PageControl1->isTabVisible(i)) stranky << s->PageControl1->tabText(i);
    EXPECT_EQ(stranky, QStringList({u("Položky"), u("Zákazník")}));

    for (int i = 0; i < s->PageControl1->count(); ++i)
        if (s->PageControl1->tabText(i) == u("Zákazník")) s->PageControl1->setCurrentIndex(i);
    zpracuj();
    // The keys 1 to 6 of the Czech keyboard without Shift.
    napis(edit(s, "DBEdit81"), u("+ěščřž"));
    EXPECT_EQ(edit(s, "DBEdit81")->text(), u("XABC Velkoobchod"));
    EXPECT_EQ(edit(s, "DBEdit82")->text(), u("Velkoobchod X"));
    EXPECT_EQ(s->stav.S003.CisDod, 3);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

} // namespace pohyb_partner_uzivatel_test
