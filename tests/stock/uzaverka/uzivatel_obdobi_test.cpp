// The open stock period as the stock documents and the closing window keep
// it: a document typed while another workstation closes its month is refused
// at the write; after December's closing a December date stays what it was
// and is refused, never counted in the closed year; a single-entry firm posts
// no stock into the journal; the first document of a firm opens its own
// month, and a month that cannot be closed says why.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QLabel>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/pohyb/forms21.h"
#include "stock/uzaverka/forms61.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace obdobi_skladu_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

int rok() { return TS001.Rok; }
QString den(int r, int m, int d) { return QDate(r, m, d).toString(QStringLiteral("dd.MM.yyyy")); }

// The hammer with 10 pieces in warehouse 1, as the items book and the cards leave it.
void kladivo()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('KLA', 'KLADIVO', 'Ocel', 'ks', '1', '01', '2', 120, 150, 181.5)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'KLA', 'KLADIVO', 'ks', 10, 1000, 100, 150, 181.5)"));
}

// The stock month as stored and as this workstation read it at its start.
void mesicSkladu(int mes)
{
    proved(u("update S001 set MES = %1").arg(mes));
    FormS01->NactiS001(true);
}

// "Sklady → Pohyb zásob": a receipt of one hammer typed with `datum`; `mezitim`
// runs before "Zapsat" is clicked.
TFormS21* prijemka(UzivatelskyProgram& p, const QString& datum, const std::function<void()>& mezitim = {})
{
    if (!p.menu({u("Sklady"), u("Pohyb zásob")})) return nullptr;
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
    napis(o->pole.value(QStringLiteral("DATUM")), datum);
    radkypohybu::vezmiPolozku(o, u("kla"), QStringLiteral("1"));
    if (mezitim) mezitim();
    klikni(o->btnZapsat);
    zpracuj();
    return o;
}

QString karta() { return radky(u("select ZUST from S011 where CISLO = 'KLA'")).value(0); }

// Another workstation closes the month between the typing and the write.
TEST(UzivatelObdobiSkladu, ADocumentOfAMonthClosedMeanwhileOnAnotherWorkstationIsRefused)
{
    struct Pripad {
        int mes, mesic, dd;
        int rokOd, mesOd;   // the open period's start after the closing
    };
    const Pripad pripady[] = {{8, 8, 20, 0, 9}, {9, 9, 20, 0, 10}, {12, 12, 15, 1, 1}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.mes);
        UzivatelskyProgram p;
        kladivo();
        // the firm has written stock documents before
        proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, BS) values (1, '10', 'NA', '%1-01-02', 'N')").arg(rok()));
        mesicSkladu(c.mes);
        const QString datum = den(rok(), c.mesic, c.dd);
        TFormS21* o = prijemka(p, datum, [&] {
            db::Database druha;
            druha.connect({}, DataModule1->pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
            testsupport::proved(druha, u("update S001 set MES = MES + 1 where MES = %1").arg(c.mes));
            p.odpovedi().clear();
        });
        ASSERT_TRUE(o);
        const QString od = den(rok() + c.rokOd, c.mesOd, 1), po = den(rok() + 1, 1, 31);
        EXPECT_TRUE(p.odpovedi().saw(u("Datum dokladu %1 není v otevřeném období skladu (%2 – %3) - doklad nelze zapsat !")
                                         .arg(datum, od, po)))
            << zpravy(p).toStdString();
        EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")});
        EXPECT_EQ(karta(), u("10"));
        EXPECT_EQ(radky(u("select MES from S001")), QStringList{QString::number(c.mes + 1)});
        o->close();
        zpracuj();
    }
}

// After December's closing the December date is not moved into January of
// the next year: it stays, the user is told the open period, the write refuses it.
TEST(UzivatelObdobiSkladu, AfterTheDecemberClosingADecemberDateIsRefusedNotMovedIntoTheNextYear)
{
    UzivatelskyProgram p;
    kladivo();
    mesicSkladu(13);
    const QString prosinec = den(rok(), 12, 15);
    if (!p.menu({u("Sklady"), u("Pohyb zásob")})) FAIL();
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
    p.odpovedi().clear();
    napis(o->pole.value(QStringLiteral("DATUM")), prosinec);
    const QString obdobi = den(rok() + 1, 1, 1) + u(" – ") + den(rok() + 1, 1, 31);
    EXPECT_TRUE(p.odpovedi().saw(u("POZOR ! Datum %1 je v uzavřeném období skladu, otevřené období je %2 !").arg(prosinec, obdobi)))
        << zpravy(p).toStdString();
    EXPECT_FALSE(zpravy(p).contains(u("nesmí být starší"))) << zpravy(p).toStdString();
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("DATUM")).AsDate(), QDate(rok(), 12, 15));
    radkypohybu::vezmiPolozku(o, u("kla"), QStringLiteral("1"));
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Datum dokladu %1 není v otevřeném období skladu (%2) - doklad nelze zapsat !").arg(prosinec, obdobi)))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from S022")), QStringList{u("0")});
    EXPECT_EQ(karta(), u("10"));
}

// A firm that starts in December: its first document opens the stock month
// 12, which the closing window then closes; a month that is not the current
// one says why its "Uzávěrka" is disabled.
TEST(UzivatelObdobiSkladu, TheFirstDocumentOfAFirmOpensItsMonthAndAnotherMonthSaysWhyItCannotBeClosed)
{
    UzivatelskyProgram p;
    kladivo();
    ASSERT_EQ(radky(u("select MES from S001")), QStringList{u("1")});
    TFormS21* o = prijemka(p, den(rok(), 12, 10));
    ASSERT_TRUE(o);
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select MES from S001")), QStringList{u("12")});
    EXPECT_EQ(TS001.Mes, 12);
    o->close();
    zpracuj();
    // a later document of an earlier month does not move it back: its date is
    // brought into the open month as for any month before it
    p.odpovedi().clear();
    o = prijemka(p, den(rok(), 11, 10));
    ASSERT_TRUE(o);
    EXPECT_TRUE(zpravy(p).contains(u("POZOR ! Datum nesmí být starší než "))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S021 where DATUM < '%1-12-01'").arg(rok())), QStringList{u("0")});
    EXPECT_EQ(radky(u("select MES from S001")), QStringList{u("12")});
    o->close();
    zpracuj();

    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormS61*>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Edit1->text(), u("12"));
        EXPECT_TRUE(f->btnMUzav->isEnabled());
        EXPECT_TRUE(f->btnMUzav->toolTip().isEmpty());
        testsupport::prepis(f->Edit1, u("11"));
        zpracuj();
        EXPECT_FALSE(f->btnMUzav->isEnabled());
        const QString proc = u("Uzávěrku lze provést jen za aktuální měsíc skladu (12. měsíc %1), měsíce se uzavírají postupně.")
                                 .arg(rok());
        EXPECT_EQ(f->btnMUzav->toolTip(), proc);
        EXPECT_EQ(f->Panel3->text(), proc);
        testsupport::prepis(f->Edit1, u("12"));
        zpracuj();
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnMUzav);
        EXPECT_TRUE(p.odpovedi().saw(u("Byla provedena měsíční uzávěrka !"))) << zpravy(p).toStdString();
        f->reject();
    });
    ASSERT_TRUE(p.menu({u("Sklady"), u("Uzávěrka")}));
    EXPECT_EQ(radky(u("select MES from S001")), QStringList{u("13")});
}

// A firm whose stock month stayed at 1 while its documents are of December
// (as they were written before it started its month with its first
// document): "Uzávěrka" offers to start the stock year with December instead
// of closing eleven empty months, and then closes December.
TEST(UzivatelObdobiSkladu, AFirmWhoseDocumentsStartInDecemberStartsItsStockMonthThere)
{
    UzivatelskyProgram p;
    kladivo();
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, BS) values (1, '10', 'NA', '%1-12-10', 'N')").arg(rok()));
    ASSERT_EQ(TS001.Mes, 1);
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormS61*>(w);
        ASSERT_TRUE(f);
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnMUzav);
        EXPECT_TRUE(p.odpovedi().saw(u("Skladové doklady začínají 12. měsícem, měsíce 1 až 11 nemají žádný doklad.\r"
                                       "Začít skladový rok 12. měsícem ?")))
            << zpravy(p).toStdString();
        EXPECT_TRUE(p.odpovedi().saw(u("Aktuální měsíc skladu je 12."))) << zpravy(p).toStdString();
        EXPECT_FALSE(p.odpovedi().saw(u("Opravdu chcete uzavřít 1. měsíc ?")));
        EXPECT_EQ(f->Edit1->text(), u("12"));
        EXPECT_TRUE(f->btnMUzav->isEnabled());
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnMUzav);
        EXPECT_TRUE(p.odpovedi().saw(u("Opravdu chcete uzavřít 12. měsíc ?"))) << zpravy(p).toStdString();
        EXPECT_TRUE(p.odpovedi().saw(u("Byla provedena měsíční uzávěrka !"))) << zpravy(p).toStdString();
        f->reject();
    });
    ASSERT_TRUE(p.menu({u("Sklady"), u("Uzávěrka")}));
    EXPECT_EQ(radky(u("select MES from S001")), QStringList{u("13")});
}

// A single-entry firm has no stock accounts in its journal: the posting
// cannot be computed and the window says why.
TEST(UzivatelObdobiSkladu, ASingleEntryFirmPostsNoStockIntoTheJournal)
{
    UzivatelskyProgram p;
    const bool ju = TH002.JU;
    TH002.JU = true;   // as the login sets it for a single-entry firm
    const auto zpet = qScopeGuard([ju] { TH002.JU = ju; });
    kladivo();
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, OBDOBI, BS, BF) values (1, '10', 'NA', '%1-03-10', '%103', 'N', '0')")
               .arg(rok()));
    proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, DRUH, SK, MNOZ, CENA,"
             " KC, PORIZNAK) values (1, 1, '%1-03-10', '10', 'NA', 1, 'A', 'N', 1, 'KLA', 'KLADIVO', 'ks', '1', '01', 1, 100, 100, 0)")
               .arg(rok()));
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormS61*>(w);
        ASSERT_TRUE(f);
        for (const char* mesic : {"3", "12", "3"}) {
            testsupport::prepis(f->Edit1, u(mesic));
            zpracuj();
            EXPECT_FALSE(f->btnMUcVypocet->isEnabled()) << mesic;
            EXPECT_EQ(f->btnMUcVypocet->toolTip(), u("Zaúčtování zásob do účetního deníku je jen pro firmy s podvojným účetnictvím."));
        }
        EXPECT_FALSE(f->btnMUcZapis->isEnabled());
        f->reject();
    });
    ASSERT_TRUE(p.menu({u("Sklady"), u("Uzávěrka")}));
    EXPECT_EQ(radky(u("select count(*) from H052 where ZDROJ = 'SD'")), QStringList{u("0")});
}

} // namespace obdobi_skladu_test
