// The keys and buttons of "Sklady → Pohyb zásob" as a user meets them: the
// customer's credit limit told by F7 and "Firma", the pages switched by
// Ctrl+F12, the sale types of the cash sale by Shift+F4, "Odečet plateb" on a
// goods line and on an invoicing line, the postal-address page's buttons, the
// card and item buttons without an item or without the right, a reservation
// sold through Shift+F8, and the caller's data of the phone link.
#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "addresses/registr.h"
#include "addresses/registrmock.h"
#include "books/formc01.h"
#include "platform/net.h"
#include "documents/obchod/hlavickadokladu.h"
#include "documents/ts003.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/context/zpravy.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "stock/sluzby/ceny.h"
#include "stock/sluzby/rezervace.h"
#include "support/castky.h"
#include "addresses/formh30.h"
#include "shared/dialogs/formhdi.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_tlacitka_uzivatel_test {

using testsupport::UzivatelskyProgram;
using testsupport::kc;
using namespace cesta;

// Runs one statement in the program's own database through DataModule1, so the tests build
// UzivatelskyProgram first and call this only afterwards.
void sqlT(const char* sql) { testsupport::proved(DataModule1->pFIBDBData, u(sql)); }

// Reads a head field from the window's memory table S091, neither from the edit on screen nor from
// the database. The text is trimmed, so a blank field compares equal to QString(), which the tests
// use to say that a field is empty.
QString hlavaT(TFormS21* o, const char* pole)
{
    return o->pamet.S091.FieldByName(QLatin1String(pole)).AsString().trimmed();
}

// The customer with a credit limit of 10 000 CZK, an invoice of 8 000 CZK
// unpaid and goods for 2 500 CZK taken on a delivery note not invoiced yet.
void odberatelSDluhem()
{
    // The postal address (ADR fields) differs from the seat in name, street, town and postcode, so
    // a test can tell from the head which of the two was copied. The name 'Odběratel' is the only
    // thing the three rows have in common: neither the invoice nor the delivery note carries the
    // customer's number, so the name must stay the same in all of them.
    sqlT("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, ZEME, ZALOHAKC,"
         " ADRNAZEV1, ADRNAZEV2, ADRULICE, ADRMISTO, ADRPSC, ADRZEME)"
         " values (1, 'Odběratel', 'Odběratel s.r.o.', 'Hlavní 1', 'Brno', '60200', 'CZ', 10000,"
         " 'Odběratel pošta', 'k rukám', 'Poštovní 9', 'Praha', '11000', 'CZ')");
    // Nothing is paid on it (KCZAPL 0), so the whole 8 000 counts as debt.
    sqlT("insert into H023 (FAKTURA, NAZEV, FORMAUHR, DATVYST, DATSPLAT, KURZ, FAKTCELK, KCCELC, KRCM, KCZAPL)"
         " values (1, 'Odběratel', 'P', '2024-01-10', '2024-01-24', 1, 8000, 8000, 0, 0)");
    // With the invoice this makes 8 000 + 2 500 = 10 500, which is 500 over the limit. The tests
    // change this row by its number 900001, and it is the one document in S021 when they count
    // what was written.
    sqlT("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, KURZ, FAKTCELK, KCCELC, BS, BF)"
         " values (900001, '52', 'PR', '2024-02-01', 'Odběratel', 1, 2500, 2500, 'N', '1')");
}

// The customer typed into the partner edit; a picker that offers it is confirmed.
void zadejOdberatele(TFormS21* o)
{
    // Prepared before the typing, because a picker opened by the edit is modal and has to be
    // answered while napis is still running. When no picker comes up, the handler simply does not
    // run.
    testsupport::ModalniSkript skript;
    skript.jinak([](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        // An ASSERT inside the lambda leaves only the lambda, not the test. The callers therefore
        // learn of a wrong partner from the head's fields they check afterwards.
        ASSERT_TRUE(c01);
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    });
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Odběratel"));
}

// One ordinary item and its card in store 1: 50 pieces at 7, hence the value KMNOZ of 350. The
// number is stored in capitals while the tests type "sroub", so finding it also relies on the
// picker edit accepting small letters.
void zboziT()
{
    sqlT("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
         " values ('SROUB', 'ŠROUB M6', 'Pozink', 'ks', '1', '30', '2', 7, 10, 12.1)");
    sqlT("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
         " values (1, 'SROUB', 'ŠROUB M6', 'ks', 50, 350, 7, 10, 12.1)");
}

// The item found by its number in the picker and taken as a line of `mnoz`.
void vezmiPolozku(TFormS21* o, const char* cislo, const char* mnoz)
{
    napis(o->EditCislo, u(cislo));
    // Exactly one row must be offered, otherwise Return could take another item. A failure here
    // ends only this helper, which is why the callers check the lines again by count or by Locate
    // before they go on.
    ASSERT_EQ(o->vyber.RecordCount(), 1);
    o->DBGrid2->setFocus();
    // The first Return takes the item over from the picker, the digits then go to whatever holds
    // the focus, which has to be the new line's quantity, and the second Return confirms them. The
    // order of the keys is what is being relied on, so the events are processed in between.
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    UzivatelskyProgram::pis(u(mnoz));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    MemTable& r = o->pamet.S092;
    // The new line may still be open for editing. Posting it makes it a settled row, which the
    // tests then count, locate and edit.
    if (r.state() != MemTable::State::Browse) r.Post();
}

// Three rounds in one open window, with the database changed behind its back between them: a debt
// of 10 500 over the limit of 10 000, a debt of exactly 10 000, and no limit at all. Only the
// first may give a warning.
TEST(UzivatelPohybTlacitka, F7AndFirmaTellTheExceededCreditLimitWithTheDebtReadAfresh)
{
    UzivatelskyProgram p;
    odberatelSDluhem();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    zadejOdberatele(o);
    ASSERT_EQ(hlavaT(o, "NAZEVDO"), u("Odběratel"));
    // Drops anything said while the customer was being chosen, so the single message counted below
    // belongs to F7 alone.
    p.odpovedi().clear();

    // Asked for, the firm's card shows (no branches needed), then the check
    int karet = 0;
    // Closes the firm's card and counts it. The counter is captured by reference, so the three
    // scripts below that use this lambda add to the same number, which is why it is expected to be
    // 1, then 2, then 3.
    const auto karta = [&karet](QWidget* w) {
        auto* d = qobject_cast<TFormH30*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        ++karet;
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    };
    {
        // The script lives only in this block, around the key that opens the card, so it cannot
        // answer a window that comes later.
        testsupport::ModalniSkript s;
        s.pak(karta);
        o->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F7);
        zpracuj();
    }
    EXPECT_EQ(karet, 1);
    ASSERT_EQ(p.odpovedi().texts().size(), 1) << zpravy(p).toStdString();
    const QString z = p.odpovedi().texts().first();
    EXPECT_TRUE(z.startsWith(u("POZOR ! Překročen odběratelský úvěr CZK !\rStanovena max výše úvěru: "))) << z.toStdString();
    EXPECT_TRUE(z.contains(u("Odebrané zboží na dodací listy  : "))) << z.toStdString();
    // The firm allows no sale over the limit (the stock parameters' default).
    EXPECT_TRUE(z.endsWith(u("Překročen odběratelský úvěr ! Není možný prodej !"))) << z.toStdString();
    // The two parts of the debt are kept separately in the window's record: the unpaid invoice
    // from H023 and the uninvoiced delivery note from S021.
    EXPECT_EQ(o->stav.S003.KcNezapl, kc("8000"));
    EXPECT_EQ(o->stav.S003.KcDodListy, kc("2500"));
    // Outside the cash sale the partner edit takes the focus.
    EXPECT_EQ(QApplication::focusWidget(), o->pole.value(QStringLiteral("NAZEVDO")));
    // Nothing was written by the check.
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{QStringLiteral("1")});

    // The delivery note smaller meanwhile: 8 000 + 2 000 is the limit itself.
    sqlT("update S021 set KCCELC = 2000, FAKTCELK = 2000 where DOKLAD = 900001");
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(karta);
        klikni(o->btnFirma);
    }
    EXPECT_EQ(karet, 2) << "\"Firma\" shows the firm's card";
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // The window was not reopened, so 2 000 instead of 2 500 proves that the sum was read again
    // for this check. The warning needs a debt above the limit: 10 000 against 10 000 is still
    // allowed.
    EXPECT_EQ(o->stav.S003.KcDodListy, kc("2000"));

    // No limit: never a warning, whatever the debt.
    sqlT("update S021 set KCCELC = 9999999, FAKTCELK = 9999999 where DOKLAD = 900001");
    // Zero in ZALOHAKC stands for no limit, not for a limit of nothing; otherwise a debt of ten
    // million would certainly be reported here.
    sqlT("update H031 set ZALOHAKC = 0 where CISLO = 1");
    {
        testsupport::ModalniSkript s;
        s.pak(karta);
        klikni(o->btnFirma);
    }
    EXPECT_EQ(karet, 3);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

TEST(UzivatelPohybTlacitka, BackInFrontTheNewDocumentShowsTheNumberTheSeriesGivesNow)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    // The number is only displayed at this point. The series has not moved yet, which the block
    // below confirms by being given the very same number.
    const qint64 pred = o->pamet.S091.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    ASSERT_GT(pred, 0);
    // Another workstation writes a document meanwhile and takes that number.
    {
        db::Transaction tr(DataModule1->pFIBDBData);
        tr.start();
        db::Query q(tr);
        // Takes the number for good, as the true argument and the commit together move the series
        // on. Without the commit the window, reading through its own transaction, would still be
        // offered the old number.
        EXPECT_EQ(DalsiCislo(QStringLiteral("SD"), TS002.KnihaSDok, true, q), pred);
        tr.commit();
    }
    // Calls the activation handler directly, so the test does not depend on the desktop really
    // switching windows.
    o->FormActivate(nullptr);
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("DOKLAD")).AsInt64(), pred + 1);
    EXPECT_EQ(edit(o, "DBEdit1")->text(), QString::number(pred + 1));
    // Coming back does not reserve: the number stays while nobody takes it.
    o->FormActivate(nullptr);
    // If each return to the window took a number from the series, this would be pred + 2.
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("DOKLAD")).AsInt64(), pred + 1);
}

TEST(UzivatelPohybTlacitka, CtrlF12WalksThePagesAndShiftF4TheSaleTypesOfTheCashSale)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    // The shortcuts are sent to the widget with the focus, so it is placed in the lines grid
    // first.
    o->DBGrid1->setFocus();
    ASSERT_EQ(o->PageControl1->currentIndex(), 0);
    UzivatelskyProgram::klavesa(Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(o->PageControl1->currentIndex(), 1);
    // From page 1 the first step back gives page 0 and the second wraps round to the last page.
    // That page is worked out from count(), so adding a page does not break the check.
    UzivatelskyProgram::klavesa(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    UzivatelskyProgram::klavesa(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(o->PageControl1->currentIndex(), o->PageControl1->count() - 1);
    // Shift+F4 outside the cash sale leaves the sale type alone.
    auto typy = o->RadioGroup2->findChildren<QRadioButton*>();
    ASSERT_EQ(typy.size(), 4);
    UzivatelskyProgram::klavesa(Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_TRUE(typy[0]->isChecked());
    // The window is let go before the cash sale opens. The buttons collected in typy belonged to
    // it, so the list is filled again from the new window before it is used.
    o->Uvolni();
    zpracuj();

    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* s = p.okno<TFormS22>();
    ASSERT_TRUE(s);
    typy = s->RadioGroup2->findChildren<QRadioButton*>();
    ASSERT_EQ(typy.size(), 4);
    s->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_TRUE(typy[1]->isChecked());
    // There are four types: the press above moved from 0 to 1, and these three go to 2, 3 and back
    // to 0.
    for (int i = 0; i < 3; ++i) UzivatelskyProgram::klavesa(Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_TRUE(typy[0]->isChecked()) << "after the last type the first";

    // The issue desk (movement type 63) has no sale types.
    TS002.ProdDp = "63";
    // The movement type is changed while the window stays open, so the key has to look at TS002
    // when it is pressed. Starting from the first button gives a known state for "nothing moved".
    typy[0]->setChecked(true);
    UzivatelskyProgram::klavesa(Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_TRUE(typy[0]->isChecked());
    // TS002 is shared by the whole program, so the value is put back for whatever runs after this
    // test.
    TS002.ProdDp = "56";
}

TEST(UzivatelPohybTlacitka, OdecetPlatebRefusesAGoodsLineOfASaleAndMarksAnInvoicingLine)
{
    UzivatelskyProgram p;
    zboziT();
    sqlT("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
         " values ('ZALOHA', 'Záloha', 'Přijatá platba', 'ks', '9', '30', '2', 0, 100, 121)");
    sqlT("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
         " values (1, 'ZALOHA', 'Záloha', 'ks', 0, 0, 0, 100, 121)");
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    // The button behaves by the document's type: on a sale (PR) it marks a line as a received
    // payment, on a receipt (NA) it lists earlier receipts, which a later test covers.
    ASSERT_EQ(o->stav.S003.Typ.str(), QStringLiteral("PR"));
    vezmiPolozku(o, "sroub", "2");
    ASSERT_EQ(o->pamet.S092.RecordCount(), 1);
    ASSERT_TRUE(o->pamet.S092.Locate(QStringLiteral("CISLO"), QStringLiteral("SROUB")));
    p.odpovedi().clear();

    ASSERT_TRUE(o->btnOdecet->isEnabled());
    klikni(o->btnOdecet);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Lze použít jen u fakturačních položek (Druh=9)")});
    // The mark is the fourth character of TISKPARAM. Here mid() is used rather than at(), since
    // the field of an unmarked line may be shorter than that and mid() then gives an empty string.
    EXPECT_NE(o->pamet.S092.TextPole(QStringLiteral("TISKPARAM")).mid(3, 1), QStringLiteral("A"));

    // The invoicing line: yes marks it as a received payment, no unmarks it.
    MemTable& r = o->pamet.S092;
    // Only the document's line is turned into kind 9; the item book still says kind 1 for SROUB.
    // The button must therefore decide by the line and not by the item.
    if (r.state() == MemTable::State::Browse) r.Edit();
    r.FieldByName(QStringLiteral("DRUH")).setAsString(QStringLiteral("9"));
    r.Post();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(o->btnOdecet);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Označit jako přijatou platbu (odečet) ?")});
    // The button has to post the line itself, so that the mark is not left in an unfinished edit.
    EXPECT_EQ(r.state(), MemTable::State::Browse);
    const QString tisk = r.TextPole(QStringLiteral("TISKPARAM"));
    // The size is asserted first because at(3) below may not be called on a shorter string. The
    // field comes out filled to its ten characters even though only one of them was set.
    ASSERT_EQ(tisk.size(), 10) << tisk.toStdString();
    EXPECT_EQ(tisk.at(3), QLatin1Char('A'));
    // Answering no to the same question writes '0' into the fourth place, so the length and the
    // other positions are kept.
    p.odpovedi().answer(ui::No);
    klikni(o->btnOdecet);
    EXPECT_EQ(r.TextPole(QStringLiteral("TISKPARAM")).at(3), QLatin1Char('0'));
}

TEST(UzivatelPohybTlacitka, ThePostalAddressButtonsFillAndClearThePostalAddress)
{
    UzivatelskyProgram p;
    odberatelSDluhem();
    // Without a limit no credit warning can appear, and the test can demand at its end that
    // nothing was said at all.
    sqlT("update H031 set ZALOHAKC = 0 where CISLO = 1");
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    zadejOdberatele(o);
    // The page is looked up by its title, so the order of the pages may change without harm to
    // this test.
    for (int i = 0; i < o->PageControl1->count(); ++i)
        if (o->PageControl1->tabText(i) == u("Poštovní adresa")) o->PageControl1->setCurrentIndex(i);
    zpracuj();
    p.odpovedi().clear();

    klikni(o->btnVymazAdresu);
    EXPECT_EQ(edit(o, "DBEdit71")->text(), QString());
    EXPECT_EQ(hlavaT(o, "ADRMISTO"), QString());
    // After clearing, the cursor waits in the first line of the address, ready for a new one to be
    // typed.
    EXPECT_EQ(QApplication::focusWidget(), edit(o, "DBEdit71"));

    // Starts from the emptied fields, so the values below can only have come from the firm's own
    // postal address.
    klikni(o->btnPostAdresa);
    EXPECT_EQ(edit(o, "DBEdit71")->text(), u("Odběratel pošta"));
    EXPECT_EQ(hlavaT(o, "ADRNAZEV2"), u("k rukám"));
    EXPECT_EQ(hlavaT(o, "ADRULICE"), u("Poštovní 9"));
    EXPECT_EQ(hlavaT(o, "ADRMISTO"), u("Praha"));
    EXPECT_EQ(hlavaT(o, "ADRPSC"), u("11000"));

    // The next button replaces the whole address in place without clearing it first: the town goes
    // from Praha to Brno.
    klikni(o->btnSidloFirmy);
    EXPECT_EQ(hlavaT(o, "ADRNAZEV1"), u("Odběratel s.r.o."));
    EXPECT_EQ(hlavaT(o, "ADRMISTO"), u("Brno"));

    // The delivery address is written into the head only and is not in the firm's record, so the
    // button has to copy from the head. The edit is deliberately not posted before the click, as
    // it would not be when a user has just typed it.
    MemTable& h = o->pamet.S091;
    if (h.state() == MemTable::State::Browse) h.Edit();
    h.FieldByName(QStringLiteral("DODNAZEV1")).setAsString(u("Sklad odběratele"));
    h.FieldByName(QStringLiteral("DODMISTO")).setAsString(u("Jihlava"));
    klikni(o->btnAdresaDodani);
    EXPECT_EQ(hlavaT(o, "ADRNAZEV1"), u("Sklad odběratele"));
    EXPECT_EQ(edit(o, "DBEdit74")->text(), u("Jihlava"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // "ARES" looks the partner up in the business register.
    EXPECT_TRUE(o->btnAres[0]->isEnabled());
}

TEST(UzivatelPohybTlacitka, AresFillsThePartnerAndItsPostalAddress)
{
    UzivatelskyProgram p;
    odberatelSDluhem();
    // The registration number has to be in the firm's record before the partner is chosen, since
    // it reaches the head together with the partner and the lookup goes by it.
    sqlT("update H031 set ZALOHAKC = 0, ICO = '27082440' where CISLO = 1");
    netservers::Certificates tls;
    net::setCaFile(tls.ca());
    registrmock::Sluzba sluzba(tls);
    registr::NastavAdresy(sluzba.url("/ares"), {}, {});
    sluzba.odpovidej(u("{\"ico\":\"27082440\",\"dic\":\"CZ27082440\",\"obchodniJmeno\":\"Husa s.r.o.\","
                       "\"sidlo\":{\"nazevObce\":\"Brno\",\"nazevUlice\":\"Husova\",\"cisloDomovni\":12,\"psc\":60200}}")
                         .toUtf8());
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    zadejOdberatele(o);
    ASSERT_EQ(hlavaT(o, "ICO"), QStringLiteral("27082440"));
    p.odpovedi().clear();
    {
        // The register's answer is shown in a window, and the head changes only after "btnPrevzit"
        // is pressed there. The button must be enabled, which means that a firm was really found.
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* b = w->findChild<QPushButton*>(QStringLiteral("btnPrevzit"));
            ASSERT_TRUE(b && b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
        });
        klikni(o->btnAres[0]);
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // The street is joined from two values of the reply, "Husova" and 12, and the postcode arrives
    // as a number but is stored as text. The postal address is overwritten as well: "Odběratel
    // pošta" gives way to the registered name.
    for (const auto& [pole, hodnota] : std::vector<std::pair<const char*, const char*>>{
             {"NAZEV1", "Husa s.r.o."}, {"ULICE", "Husova 12"}, {"MISTO", "Brno"}, {"DIC", "CZ27082440"},
             {"ADRNAZEV1", "Husa s.r.o."}, {"ADRULICE", "Husova 12"}, {"ADRPSC", "60200"}})
        EXPECT_EQ(hlavaT(o, pole), u(hodnota)) << pole;
    // Both settings belong to the program as a whole, not to the window, so they are returned to
    // their empty state for the tests that follow.
    registr::NastavAdresy({}, {}, {});
    net::setCaFile(QString());
}

// "Kontrola VIES" checks the partner's VAT number on the service (stood in
// for on 127.0.0.1) and writes the result into the head; out of reach it is
// said and nothing is recorded.
TEST(UzivatelPohybTlacitka, TheVatNumberIsCheckedInViesIntoTheHead)
{
    UzivatelskyProgram p;
    odberatelSDluhem();
    sqlT("update H031 set ZALOHAKC = 0, DIC = 'CZ27082440' where CISLO = 1");
    netservers::Certificates tls;
    net::setCaFile(tls.ca());
    registrmock::Sluzba sluzba(tls);
    // Nothing is expected to listen on port 1, so the connection is refused at once and the test
    // need not wait for a timeout.
    registr::NastavAdresy({}, {}, QStringLiteral("https://127.0.0.1:1/vies"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    zadejOdberatele(o);
    ASSERT_EQ(hlavaT(o, "DIC"), QStringLiteral("CZ27082440"));
    ASSERT_TRUE(o->btnKontrolaVIES && o->btnKontrolaVIES->isEnabled());
    p.odpovedi().clear();
    klikni(o->btnKontrolaVIES);
    ASSERT_FALSE(p.odpovedi().texts().isEmpty());
    EXPECT_EQ(p.odpovedi().texts()[0], u("Službu VIES nelze zastihnout, DIČ CZ27082440 nebylo ověřeno."));
    // A service out of reach says nothing about the number, so the result must stay empty and must
    // not become "NE".
    EXPECT_EQ(hlavaT(o, "VIES_PLATCE"), QString());
    EXPECT_EQ(hlavaT(o, "VIES_DIC"), QString());

    registr::NastavAdresy({}, {}, sluzba.url("/vies"));
    sluzba.odpovidej(u("<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
                       "<v:checkVatApproxResponse xmlns:v=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
                       "<v:countryCode>CZ</v:countryCode><v:vatNumber>27082440</v:vatNumber>"
                       "<v:requestDate>2026-03-05+01:00</v:requestDate><v:valid>true</v:valid>"
                       "<v:traderName>HUSA</v:traderName><v:requestIdentifier>WAPI1</v:requestIdentifier>"
                       "</v:checkVatApproxResponse></e:Body></e:Envelope>")
                         .toUtf8());
    p.odpovedi().clear();
    klikni(o->btnKontrolaVIES);
    ASSERT_EQ(p.odpovedi().texts().size(), 1) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts()[0].startsWith(u("VIES - kontrola DIČ firmy CZ27082440:\rANO")));
    // The reply brings the country and the number in two elements, "CZ" and "27082440"; the head
    // keeps them as one value.
    EXPECT_EQ(hlavaT(o, "VIES_DIC"), u("CZ27082440"));
    EXPECT_EQ(hlavaT(o, "VIES_IDENT"), u("WAPI1"));
    EXPECT_EQ(hlavaT(o, "VIES_NAZEV"), u("HUSA"));
    EXPECT_EQ(hlavaT(o, "VIES_PLATCE"), u("ANO"));

    // A foreign number typed into the head is checked as it is left; one
    // the service does not know is said and recorded as not valid.
    sluzba.odpovidej(u("<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
                       "<v:checkVatApproxResponse xmlns:v=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
                       "<v:countryCode>SK</v:countryCode><v:vatNumber>2020123456</v:vatNumber>"
                       "<v:requestDate>2026-03-05+01:00</v:requestDate><v:valid>false</v:valid>"
                       "<v:traderName>---</v:traderName><v:requestIdentifier>WAPI2</v:requestIdentifier>"
                       "</v:checkVatApproxResponse></e:Body></e:Envelope>")
                         .toUtf8());
    p.odpovedi().clear();
    auto* dic = o->findChild<QLineEdit*>(QStringLiteral("DBEdit48"));
    ASSERT_TRUE(dic);
    dic->setFocus();
    // Everything is selected first so that the typing replaces the old number and is not added to
    // it. No button is pressed this time: leaving the edit with Tab starts the check.
    dic->selectAll();
    QTest::keyClicks(dic, u("SK2020123456"));
    QTest::keyClick(dic, Qt::Key_Tab);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Zadané DIČ neprošlo kontrolou VIES !")}) << zpravy(p).toStdString();
    EXPECT_EQ(hlavaT(o, "VIES_DIC"), u("SK2020123456"));
    EXPECT_EQ(hlavaT(o, "VIES_PLATCE"), u("NE"));
    registr::NastavAdresy({}, {}, {});
    net::setCaFile(QString());
}

TEST(UzivatelPohybTlacitka, TheCardAndItemButtonsNeedAnItemAndAUserOfCode3SeesNeither)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    // isHidden() tells whether the button itself was hidden. Unlike isVisible(), it does not
    // depend on whether the page or window around it is currently shown.
    EXPECT_FALSE(o->btnUkazKartu->isHidden());
    EXPECT_FALSE(o->btnUkazPol->isHidden());
    EXPECT_FALSE(o->btnF2->isHidden());
    p.odpovedi().clear();
    klikni(o->btnUkazKartu);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Není zadána položka !")});
    o->Uvolni();
    zpracuj();

    // The right is changed between two windows, since the buttons are judged in a window opened
    // after the change.
    TH002.Kod = 3;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->btnUkazKartu->isHidden());
    EXPECT_TRUE(o->btnUkazPol->isHidden());
    EXPECT_TRUE(o->btnF2->isHidden());
    p.odpovedi().clear();
    o->DBGrid1->setFocus();
    // Hiding the buttons does not close the keyboard way, so the shortcut needs a check of its own
    // and has to refuse with a message.
    UzivatelskyProgram::klavesa(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nemáte oprávnění prohlížet položky !")});
    // The user's code is shared by the whole program and is set back so that later tests run with
    // full rights.
    TH002.Kod = 0;
}

TEST(UzivatelPohybTlacitka, AReservationSoldThroughShiftF8BecomesAnInvoiceSaleOfItsCustomer)
{
    UzivatelskyProgram p;
    zboziT();
    sqlT("insert into H031 (CISLO, NAZEV, NAZEV1) values (7, 'Rezervující', 'Rezervující s.r.o.')");
    // The reservations window: the user picks the reservation of 4 pieces for sale.
    stock::ZadaniRezervaceZbozi dano;
    // Replaces the reservations window by a function that notes what it was asked for and answers
    // as if the user had chosen. The head's record is handed back as it came, so whatever changes
    // in the head afterwards is the work of the sale itself.
    stock::oknaRezervaci().rezervaceZbozi = [&dano](const stock::ZadaniRezervaceZbozi& z) {
        dano = z;
        stock::VolbaRezervaceZbozi v;
        v.eb = stock::kRezervaceKProdeji;
        v.S003 = z.S003;
        v.rezervace.Poznamka2 = u("Rezervující");
        v.rezervace.EVIDCIS = QStringLiteral("9999999999");
        v.rezervace.ID = QStringLiteral("55");
        v.rezervace.MnozRez = Currency::fromInt(4);
        return v;
    };
    // The function above refers to the local variable dano, so it must not stay registered after
    // the test. A destructor does this even when an ASSERT leaves the test early, and being
    // declared after dano it runs before dano is gone.
    struct Uklid {
        ~Uklid() { stock::oknaRezervaci().rezervaceZbozi = nullptr; }
    } uklid;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    // Another movement type first: the sale of a reservation always becomes "51".
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
    EXPECT_FALSE(o->btnSF8->isEnabled()) << "no picker rows yet";
    napis(o->EditCislo, u("sroub"));
    ASSERT_EQ(o->vyber.RecordCount(), 1);
    EXPECT_TRUE(o->btnSF8->isEnabled());
    o->DBGrid2->setFocus();
    {
        testsupport::ModalniSkript skript;
        // The reservation names its customer only by text, so the firm picker may open on the way;
        // it is confirmed, and any other window is left alone.
        skript.jinak([](QWidget* w) {
            if (auto* c01 = qobject_cast<TFormC01*>(w)) QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ShiftModifier);
        zpracuj();
    }
    // What the reservations window was given is the item under the picker's cursor and its store.
    EXPECT_EQ(dano.polozka.Cislo, QStringLiteral("SROUB"));
    EXPECT_EQ(dano.polozka.Sklad, 1);
    EXPECT_EQ(hlavaT(o, "DP"), QStringLiteral("51"));
    EXPECT_EQ(hlavaT(o, "FORMAUHR"), QStringLiteral("D"));
    EXPECT_EQ(hlavaT(o, "NAZEVDO"), u("Rezervující"));
    EXPECT_EQ(o->stav.idRez, 55);
    MemTable& r = o->pamet.S092;
    if (r.state() != MemTable::State::Browse) r.Post();
    ASSERT_TRUE(r.Locate(QStringLiteral("CISLO"), QStringLiteral("SROUB")));
    // The line sells the 4 reserved pieces and remembers the same 4 as taken from the reservation,
    // not the 50 in stock.
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), Currency::fromInt(4));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZREZ")), Currency::fromInt(4));
    // The line keeps the link back to the reservation: EVIDCIS goes into CISLOOBJ and ID into
    // RADEKOBJ.
    EXPECT_EQ(r.TextPole(QStringLiteral("CISLOOBJ")).trimmed(), QStringLiteral("9999999999"));
    EXPECT_EQ(r.TextPole(QStringLiteral("RADEKOBJ")).trimmed(), QStringLiteral("55"));
}

TEST(UzivatelPohybTlacitka, ThePhoneLinkPutsTheFirmsFoundIntoTheListWithTheFirstChosen)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    TH002.TelU_Tel1 = "603123456";
    TH002.TelU_Nazev = u("Volající s.r.o.");
    TH002.TelU_Misto = u("Brno");
    TH002.TelU_ICO = "12345678";
    // One firm to a line, and the last one ends with a line break too. That break must not add an
    // empty third row to the list, hence the count of 2 below.
    TH002.TelU_Nazvy = u("Volající s.r.o.\r\nVolající pobočka\r\n");
    // The event queue takes over the posted object and deletes it after delivery, so it is created
    // with new and not freed here. It is delivered only when zpracuj runs the events.
    QCoreApplication::postEvent(o, new ZpravaOkna(ZpravaVolajici));
    zpracuj();
    // The head keeps the caller where the document has the phone link's fields.
    if (o->pamet.S091.hasField(QStringLiteral("TELU_TEL1")))
        EXPECT_EQ(hlavaT(o, "TELU_TEL1"), QStringLiteral("603123456"));
    auto* firmy = o->findChild<QListWidget*>(QStringLiteral("ListBoxTelU"));
    ASSERT_TRUE(firmy);
    ASSERT_EQ(firmy->count(), 2);
    EXPECT_EQ(firmy->currentRow(), 0);
    EXPECT_EQ(firmy->item(1)->text(), u("Volající pobočka"));
    TH002.TelU_Nazvy.clear();
}

TEST(UzivatelPohybTlacitka, AltF1PicksTheCurrencyWithItsRateAndMessage1024ReturnsToTheLines)
{
    UzivatelskyProgram p;
    // The rates the user keeps in the currencies list: the euro with one, the
    // dollar without.
    sqlT("insert into HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) values ('EUR', 'Euro', 25.125, 1)");
    sqlT("insert into HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) values ('EUS', 'Bez kurzu', 0, 1)");
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    MemTable& h = o->pamet.S091;
    if (h.state() == MemTable::State::Browse) h.Edit();
    // This code is not in the currencies list, so EUR found in the head afterwards can have come
    // only from the picker.
    h.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("EUX"));
    o->DBGrid1->setFocus();
    QStringList nabidnuto;
    {
        testsupport::ModalniSkript skript;
        skript.jinak([&nabidnuto](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            MemTable& t = c01->pFIBDataSetC;
            // The rows are read by their index, so the picker's cursor stays where the picker
            // itself put it and Return takes that row.
            for (int r = 0; r < t.RecordCount(); ++r)
                nabidnuto << t.valueAt(r, t.fieldIndex(QStringLiteral("KOD"))).toString().trimmed();
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F1, Qt::AltModifier);
        zpracuj();
    }
    // A currency whose rate is zero must not be offered, as it could not be used for conversion.
    EXPECT_FALSE(nabidnuto.contains(QStringLiteral("EUS"))) << nabidnuto.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(hlavaT(o, "MENA"), QStringLiteral("EUR"));
    EXPECT_EQ(h.FieldByName(QStringLiteral("KURZ")).AsCurrency(), kc("25.125"));
    // The rate is kept in two places, in the head and in the window's state for prices, and they
    // have to agree.
    EXPECT_EQ(o->stav.kurzCen, kc("25.125"));

    // The picker left without a choice: the currency stays whole.
    {
        testsupport::ModalniSkript skript;
        skript.jinak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            QTest::keyClick(c01->DBGridC, Qt::Key_Escape);
        });
        if (h.state() == MemTable::State::Browse) h.Edit();
        h.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("XYZ"));
        o->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F1, Qt::AltModifier);
        zpracuj();
    }
    // Leaving the picker changes nothing: the code stays as it was typed, even though the list
    // does not know it, and the price rate stays that of the last real choice.
    EXPECT_EQ(hlavaT(o, "MENA"), QStringLiteral("XYZ"));
    EXPECT_EQ(o->stav.kurzCen, kc("25.125"));

    // Another window sends the user back: the first page and the lines.
    o->PageControl1->setCurrentIndex(3);
    QCoreApplication::postEvent(o, new ZpravaOkna(ZpravaNavratFP));
    zpracuj();
    EXPECT_EQ(o->PageControl1->currentIndex(), 0);
}

TEST(UzivatelPohybTlacitka, TheHoseSaleButtonListsTheHoseItemsForANewLine)
{
    UzivatelskyProgram p;
    zboziT();
    // Of the two items only this one carries 'HAD' in STAT3. The screw from zboziT is there to be
    // left out, so the single row expected below shows that the button really filters.
    sqlT("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD, STAT3)"
         " values ('HADICE1', 'Hadice DN10', 'Tlaková', 'm', '1', '30', '2', 50, 120, 145.2, 'HAD')");
    sqlT("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
         " values (1, 'HADICE1', 'Hadice DN10', 'm', 100, 5000, 50, 120, 145.2)");
    // Set before the window opens, which then shows the button with the hose title. The object
    // below takes the option back however the test ends.
    Volby.ProdejHadic = true;
    struct Uklid {
        ~Uklid() { Volby.ProdejHadic = false; }
    } uklid;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->btnSF1->text(), u("Prodej hadic (SF1)"));
    ASSERT_TRUE(o->btnSF1->isEnabled());
    klikni(o->btnSF1);
    EXPECT_EQ(o->stav.vyber.f3, 11);
    ASSERT_EQ(o->vyber.RecordCount(), 1) << zpravy(p).toStdString();
    EXPECT_EQ(o->vyber.FieldByName(QStringLiteral("CISLO")).AsString().trimmed(), QStringLiteral("HADICE1"));
    EXPECT_EQ(QApplication::focusWidget(), o->DBGrid2);
}

TEST(UzivatelPohybTlacitka, OdecetPlatebOnAReceiptListsTheItemsEarlierReceipts)
{
    UzivatelskyProgram p;
    zboziT();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    // Movement type 10 turns the document into a receipt, and the same button now has another
    // meaning than on a sale.
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
    ASSERT_EQ(o->stav.S003.Typ.str(), QStringLiteral("NA"));
    vezmiPolozku(o, "sroub", "5");
    ASSERT_TRUE(o->pamet.S092.Locate(QStringLiteral("CISLO"), QStringLiteral("SROUB")));
    p.odpovedi().clear();
    klikni(o->btnOdecet);
    // The receipt being entered is not written yet, so it does not count among the earlier ones
    // and the search ends with a message.
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nebyly nalezeny žádné příjemky !")});

    // A receipt written earlier in euros.
    sqlT("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, MENA, KURZ, FAKTURA, DODLIST, BS, BF)"
         " values (900101, '10', 'NA', '2024-03-01', 'Dodavatel', 'EUR', 25, 77, 'DL7', 'N', '0')");
    // The price of 100 is in crowns while the document is in euros at a rate of 25, so the list
    // has to show 100 / 25 = 4 in its foreign currency column.
    sqlT("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, BS, CISLO, NAZEV, MNOZ, CENA)"
         " values (900101, 1, '2024-03-01', '10', 'NA', 'N', 'SROUB', 'ŠROUB M6', 10, 100)");
    p.odpovedi().clear();
    {
        // the list shown in the info window, laid out with its own titles
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHD4*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Přehled příjemek položky SROUB"));
            ASSERT_TRUE(d->DBGrid1->isVisible());
            ASSERT_EQ(d->DBGrid1->model()->rowCount(), 1);
            QStringList titulky;
            // Only columns the user can see are collected, so a title hidden by the layout would
            // not satisfy the check.
            for (int c = 0; c < d->DBGrid1->model()->columnCount(); ++c)
                if (!d->DBGrid1->isColumnHidden(c)) titulky << d->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_TRUE(titulky.contains(u("Dodavatel")) && titulky.contains(u("Cena v měně"))) << titulky.join(u("|")).toStdString();
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        klikni(o->btnOdecet);
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // The list stays in the window's memory table after the info window is closed, so its values
    // can be checked here.
    MemTable& s099 = o->pamet.S099;
    ASSERT_EQ(s099.RecordCount(), 1);
    s099.First();
    EXPECT_EQ(s099.FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed(), u("Dodavatel"));
    EXPECT_EQ(s099.FieldByName(QStringLiteral("CENACM")).AsCurrency(), kc("4"));
}

TEST(UzivatelPohybTlacitka, ADeliveryAddressTakenInTheFirmCardFillsTheHeadAndThePostalAddress)
{
    UzivatelskyProgram p;
    odberatelSDluhem();
    sqlT("update H031 set ZALOHAKC = 0 where CISLO = 1");
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    zadejOdberatele(o);
    // The firm card: the user takes the address of a branch.
    int ukazano = 0;
    // Stands in for the firm's card. It receives the document's record by reference and fills the
    // delivery address straight into it, just as a choice of a branch would.
    obchod::InfoFirmyDokladu() = [&ukazano](TS003Rec& s, int) {
        ++ukazano;
        s.DodNazev1 = u("Pobočka Jih");
        s.DodUlice = u("Jižní 5");
        s.DodMisto = u("Znojmo");
        s.DodPSC = "66902";
        s.MailAdr = QStringLiteral("jih@odberatel.cz");
        return 21;
    };
    // The replacement writes to a local counter, so it is removed on leaving the test by whatever
    // path.
    struct Uklid {
        ~Uklid() { obchod::InfoFirmyDokladu() = nullptr; }
    } uklid;
    p.odpovedi().clear();
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F7);
    zpracuj();
    EXPECT_EQ(ukazano, 1);
    EXPECT_EQ(hlavaT(o, "DODNAZEV1"), u("Pobočka Jih"));
    EXPECT_EQ(hlavaT(o, "DODMISTO"), u("Znojmo"));
    EXPECT_EQ(hlavaT(o, "EMAIL"), QStringLiteral("jih@odberatel.cz"));
    // One choice fills two addresses: the branch goes into the delivery fields and also replaces
    // the postal address that came with the firm.
    EXPECT_EQ(hlavaT(o, "ADRNAZEV1"), u("Pobočka Jih"));
    EXPECT_EQ(edit(o, "DBEdit74")->text(), u("Znojmo"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

TEST(UzivatelPohybTlacitka, TheOfferPriceListButtonTakesTheChosenItemWithItsQuantity)
{
    UzivatelskyProgram p;
    zboziT();
    Volby.ProdejPLN = true;
    stock::VstupNabidky dano;
    // Stands in for the price offer dialog: it notes its input and returns the item SROUB with 7
    // pieces.
    stock::dialogyCen().cenovaNabidka = [&dano](const stock::VstupNabidky& v) {
        dano = v;
        stock::VysledekNabidky r;
        r.modalResult = 21;
        r.cisloP = QStringLiteral("SROUB");
        r.mnozP = Currency::fromInt(7);
        return r;
    };
    // Undoes both the option and the dialog. The dialog's function refers to dano, which is
    // declared earlier and so still exists when this runs.
    struct Uklid {
        ~Uklid()
        {
            Volby.ProdejPLN = false;
            stock::dialogyCen().cenovaNabidka = nullptr;
        }
    } uklid;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->btnSF1->text(), u("Cen. nabídka (SF1)"));
    // The picker's data are closed directly, past the window's own handling, so the buttons are
    // refreshed by an explicit call. Typing into the number edit below fills the picker again and
    // brings the button back.
    o->vyber.Close();
    o->NastavTlacitkaVyberu();
    EXPECT_FALSE(o->btnSF1->isEnabled()) << "only while the picker is open";
    napis(o->EditCislo, u("sroub"));
    ASSERT_EQ(o->vyber.RecordCount(), 1);
    ASSERT_TRUE(o->btnSF1->isEnabled());
    p.odpovedi().clear();
    klikni(o->btnSF1);
    EXPECT_EQ(dano.cislo, QStringLiteral("SROUB"));
    EXPECT_EQ(dano.sklad, 1);
    MemTable& r = o->pamet.S092;
    // The line is read without any search, so the lines' cursor has to stand on the one just
    // added.
    EXPECT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), QStringLiteral("SROUB"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), Currency::fromInt(7));
    EXPECT_EQ(QApplication::focusWidget(), o->DBGrid1);
    // The user ends up in the quantity of the new line and can correct the 7 at once. The column
    // is found by its field name, so a change in the order of columns does not matter.
    EXPECT_EQ(o->DBGrid1->currentIndex().column(), o->ModelS092->columnOf(QStringLiteral("MNOZ")));
}

} // namespace pohyb_tlacitka_uzivatel_test
