// Several sellers at one desk, as they work it: each types a receipt of
// their own, Ctrl+U lists the desk's sellers with their unfinished receipts,
// and the chosen seller's receipt opens only with that seller's password.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/soubory.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/sluzby.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsef.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace prodejna_prodavajici_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

void sys(const QString& sql) { testsupport::proved(DataModule1->pFIBDBSys, sql); }
QString otisk(const char* heslo) { return VratSHA1(QString::fromUtf8(heslo).toUpper()); }

// The users the administrator made: the logged-in user sells under code 2,
// Petra under 5, Jan under 3 and the book-keeper sells nothing. The desk
// lists sellers 2 and 5.
void prodavajici(int prvni)
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('LIZATKO', 'Lízátko', '', 'ks', '1', '30', '2', 5, 10.198, 12.34)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('SACEK', 'Sáček', '', 'ks', '1', '30', '2', 0.1, 0.413, 0.5)"));
    for (const char* c : {"LIZATKO", "SACEK"})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " select 1, CISLO, NAZEV, MJ, 100, 0, CENA, PCENA, PCENAD from S010 where CISLO = '%1'")
                     .arg(QLatin1String(c)));
    sys(u("update H011 set KODPROD = 2, HESLO = '%1' where CU = %2").arg(otisk("prvni"), QString::number(prvni)));
    sys(u("insert into H011 (CU, UZIVATEL, KOD, KODPROD, HESLO, TELEFON) values (15, 'Petra', 3, 5, '%1', '777 123 456')")
            .arg(otisk("petra")));
    sys(u("insert into H011 (CU, UZIVATEL, KOD, KODPROD, HESLO) values (13, 'Jan', 3, 3, '%1')").arg(otisk("jan")));
    sys(u("insert into H011 (CU, UZIVATEL, KOD, KODPROD) values (16, 'Účetní', 3, 0)"));
    // The desk writes the current user's seller code into each sale.
    TS001.PPKodProd = 4;
    TS002.SeznamProd = "2,5";
}

// Ctrl+U: the list as the dialog shows it (name|lines|amount|current), then
// the seller of row `cil` (from 0) reached with the arrows from the current
// one and chosen with Enter, and the password typed; Esc for no password.
QStringList prepni(TFormS22* o, int cil, const char* heslo)
{
    QStringList seznam;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = dynamic_cast<TFormSEF*>(w);
        ASSERT_TRUE(d) << w->windowTitle().toStdString();
        EXPECT_EQ(d->windowTitle(), u("Účtenky"));
        EXPECT_EQ(QApplication::focusWidget(), d->CRDBGrid1);
        MemTable& t = o->pamet.S094;
        const int zde = t.RecNo();
        for (t.First(); !t.Eof(); t.Next())
            seznam << t.FieldByName(QStringLiteral("JMENO")).AsString() + u("|")
                          + t.FieldByName(QStringLiteral("POCET")).AsString() + u("|")
                          + t.FieldByName(QStringLiteral("CASTKA")).AsCurrency().toString(2) + u("|")
                          + t.FieldByName(QStringLiteral("AKTIVNI")).AsString();
        t.setRecNo(zde);
        d->CRDBGrid1->setCurrentIndex(d->CRDBGrid1->model()->index(zde - 1, 0));
        for (int i = zde - 1; i < cil; ++i) UzivatelskyProgram::klavesa(Qt::Key_Down);
        for (int i = zde - 1; i > cil; --i) UzivatelskyProgram::klavesa(Qt::Key_Up);
        UzivatelskyProgram::klavesa(heslo ? Qt::Key_Return : Qt::Key_Escape);
    });
    if (heslo)
        s.pak([&](QWidget* w) {
            auto* d = dynamic_cast<TFormSEFHeslo*>(w);
            ASSERT_TRUE(d) << w->windowTitle().toStdString();
            UzivatelskyProgram::pis(QString::fromUtf8(heslo));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
        });
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_U, Qt::ControlModifier);
    zpracuj();
    return seznam;
}

QStringList radkyUctenky(TFormS22* o)
{
    QStringList r;
    MemTable& t = o->pamet.S092;
    for (t.First(); !t.Eof(); t.Next())
        r << t.FieldByName(QStringLiteral("CISLO")).AsString().trimmed() + u("|") + t.FieldByName(QStringLiteral("MNOZ")).AsString();
    return r;
}

TEST(UzivatelProdejnaProdavajici, EachSellerGetsTheirOwnReceiptBackAndASwitchAsksTheSellersPassword)
{
    UzivatelskyProgram p;
    const int prvni = TH002.CU;
    const QString jmeno = TH002.Uzivatel.str().trimmed();
    prodavajici(prvni);
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    radkypohybu::vezmiPolozku(o, u("lizatko"), QStringLiteral("3"));
    radkypohybu::novyRadek(o);
    radkypohybu::vezmiPolozku(o, u("sacek"), QStringLiteral("1"));
    ASSERT_EQ(radkyUctenky(o), (QStringList{u("LIZATKO|3"), u("SACEK|1")}));
    p.odpovedi().clear();

    // Only sellers 2 and 5; 3 × 12.34 and 1 × 0.50 make 37.52, 38 whole.
    // A wrong password: nothing changes.
    EXPECT_EQ(prepni(o, 1, "petr"), (QStringList{jmeno + u("|2|38.00|A"), u("Petra|0|0.00|")}));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nesprávné heslo !")});
    EXPECT_EQ(TH002.CU, prvni);
    EXPECT_EQ(radkyUctenky(o), (QStringList{u("LIZATKO|3"), u("SACEK|1")}));
    EXPECT_EQ(radky(u("select count(*) from H005 where ZMENA = 'Změna prodávajícího'")), QStringList{u("0")});

    // Petra with her password: an empty receipt of hers, the first one kept.
    p.odpovedi().clear();
    prepni(o, 1, "petra");
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(TH002.CU, 15);
    EXPECT_EQ(TH002.Uzivatel.str().trimmed(), u("Petra"));
    EXPECT_EQ(TH002.TelefonU.str().trimmed(), u("777 123 456"));
    EXPECT_EQ(TH002.KodProd, 5);
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0);
    EXPECT_TRUE(QFile::exists(VratPracovniSlozku() + u("s092pp_%1.dat").arg(prvni)));
    EXPECT_EQ(radky(u("select CU, KLICE, POPISZMENY from H005 where ZMENA = 'Změna prodávajícího'")),
              QStringList{u("15|15|%1 (%2) -> Petra (15)").arg(jmeno).arg(prvni)});

    radkypohybu::vezmiPolozku(o, u("sacek"), QStringLiteral("1"));
    ASSERT_EQ(radkyUctenky(o), QStringList{u("SACEK|1")});

    // Back to the first seller: his receipt as he left it.
    EXPECT_EQ(prepni(o, 0, nullptr), (QStringList{jmeno + u("|2|38.00|"), u("Petra|1|1.00|A")}));
    EXPECT_EQ(TH002.CU, 15) << "Esc leaves the current seller";
    EXPECT_EQ(radkyUctenky(o), QStringList{u("SACEK|1")});
    p.odpovedi().clear();
    prepni(o, 0, "prvni");
    EXPECT_EQ(TH002.CU, prvni) << zpravy(p).toStdString();
    EXPECT_EQ(radkyUctenky(o), (QStringList{u("LIZATKO|3"), u("SACEK|1")}));
    // And Petra's waits for her.
    EXPECT_TRUE(QFile::exists(VratPracovniSlozku() + u("s092pp_15.dat")));

    // His receipt written and paid: written under his number, his work files gone.
    // The receipt is not printed: the desk asks and he says no.
    TS002.PPDotazTisk = 1;
    p.odpovedi().answer(ui::No);
    TS001.ZadaniTrzby = 0;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            ASSERT_EQ(w->windowTitle(), u("Zadání tržby"));
            UzivatelskyProgram::pis(u("0"));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
        });
        o->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
        zpracuj();
    }
    // Two lines and the rounding of 37.52 to 38.
    EXPECT_EQ(radky(u("select CU, KODOZ, POL, FAKTCELK from S021")), QStringList{u("%1|2|3|38").arg(prvni)})
        << zpravy(p).toStdString();
    EXPECT_FALSE(QFile::exists(VratPracovniSlozku() + u("s092pp_%1.dat").arg(prvni)));
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0);
    ASSERT_TRUE(o->pamet.S094.Locate(QStringLiteral("CU"), prvni));
    EXPECT_EQ(o->pamet.S094.FieldByName(QStringLiteral("POCET")).AsInteger(), 0);
}

TEST(UzivatelProdejnaProdavajici, ADeskThatChoosesTheSellerBeforeEveryReceiptOpensWithTheList)
{
    UzivatelskyProgram p;
    const int prvni = TH002.CU;
    prodavajici(prvni);
    TS002.Heslo_PZ = 3;
    QStringList seznam;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = dynamic_cast<TFormSEF*>(w);
            ASSERT_TRUE(d) << w->windowTitle().toStdString();
            seznam << u("%1").arg(d->CRDBGrid1->model()->rowCount());
            UzivatelskyProgram::klavesa(Qt::Key_Down);
            UzivatelskyProgram::klavesa(Qt::Key_Return);
        });
        s.pak([](QWidget* w) {
            ASSERT_TRUE(dynamic_cast<TFormSEFHeslo*>(w)) << w->windowTitle().toStdString();
            UzivatelskyProgram::pis(u("petra"));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
        });
        ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    }
    TS002.Heslo_PZ = 0;
    ASSERT_TRUE(p.okno<TFormS22>());
    EXPECT_EQ(seznam, QStringList{u("2")});
    EXPECT_EQ(TH002.CU, 15) << zpravy(p).toStdString();
}

} // namespace prodejna_prodavajici_test
