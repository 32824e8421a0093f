// The stock-movement window in the running program: one correction window at
// a time, a firm without a number series for stock documents, the per-document
// login cancelled, and the messages other windows post to it.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/context/zpravy.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shell/formh01.h"
#include "shell/formhd1.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/otevreni.h"
#include "stock/sluzby/rezervace.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace okno_test {

using testsupport::UzivatelskyProgram;

// Runs the stock-movement window inside a started program and checks how it opens, refuses to
// open, closes and reacts to posted events. Each test prepares the firm's rows or the global
// settings first, then opens the window by the menu or by OtevriDoklad, and compares the window,
// the global count PocetOken and the messages collected in odpovedi(). Those messages are cleared
// just before the step under test wherever their exact list matters. Where closing or delivery
// happens through the event queue, the events are processed before the result is read.
QString u(const char* t) { return QString::fromUtf8(t); }

// A statement on the firm database, committed (the fixtures of what was written earlier).
void proved(const QString& sql, const std::function<void(db::Query&)>& parametry = {})
{
    // Calling an empty std::function throws, so a statement without parameters goes through the
    // call that takes no binder.
    if (parametry) testsupport::proved(DataModule1->pFIBDBData, sql, parametry);
    else testsupport::proved(DataModule1->pFIBDBData, sql);
}

TEST(OknoPohybu, ACorrectionInProgressRefusesAnotherAndOpensNothing)
{
    UzivatelskyProgram p;
    // A sale on a delivery note written earlier.
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, MENA, KURZ)"
             " values (123, '52', 'PR', :DATUM, :NAZEVDO, 'CZK', 1)"),
           [](db::Query& q) {
               q.ParamByName(QStringLiteral("DATUM")).setDate(TS001.Datum0101);
               q.ParamByName(QStringLiteral("NAZEVDO")).setString(QString::fromUtf8("Jan Novák"));
           });
    p.odpovedi().clear();

    TFormS21* o = stock::pohyb::OtevriDoklad(stock::pohyb::RezimOprava, 123);
    ASSERT_TRUE(o);
    // The correction opens as a TFormS24, which is also a TFormS21; the cast makes both pointers
    // the same type for the comparison.
    EXPECT_EQ(o, static_cast<TFormS21*>(p.okno<TFormS24>()));
    EXPECT_EQ(o->windowTitle(), u("Oprava skladového dokladu 123"));
    // The list of open windows keeps a shorter title of its own, without the document number.
    EXPECT_EQ(SeznamOken[PoziceOkna(o)].Titulek, u("Oprava skl.dokladu"));
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("DOKLAD")).AsInt64(), 123);
    EXPECT_EQ(o->btnZrusit->text(), u("Ponechat doklad"));
    // The reservation service sees the same correction through its own access to the windows, with
    // the document number as text.
    const auto oprava = stock::oknaRezervaci().otevrenaOprava();
    ASSERT_TRUE(oprava);
    EXPECT_EQ(oprava->DruhZap, 2);
    EXPECT_EQ(oprava->OprDoklad, QStringLiteral("123"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(u(" / ")).toStdString();

    const int oken = PocetOken;
    // Another mode and another document are refused alike. The null result alone would not prove
    // that the first correction survived, so the checks below confirm the message naming 123, the
    // unchanged window count and the document still held by the window.
    EXPECT_FALSE(stock::pohyb::OtevriDoklad(stock::pohyb::RezimOpravnyDD, 124));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Musíte dokončit opravu dokladu 123 !")});
    EXPECT_EQ(PocetOken, oken);
    EXPECT_EQ(p.okno<TFormS24>(), o);
    EXPECT_EQ(o->stav.OprDoklad, 123);
}

TEST(OknoPohybu, AnOpenStockWindowTakesACopyInPlaceOfItsDocument)
{
    UzivatelskyProgram p;
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, MENA, KURZ)"
             " values (123, '52', 'PR', :DATUM, :NAZEVDO, 'CZK', 1)"),
           [](db::Query& q) {
               q.ParamByName(QStringLiteral("DATUM")).setDate(TS001.Datum0101);
               q.ParamByName(QStringLiteral("NAZEVDO")).setString(QString::fromUtf8("Jan Novák"));
           });
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    p.odpovedi().clear();

    // The window already open is returned, not a second one, and the user is told that it was
    // running. A caller therefore gets a usable window even though a message appeared.
    EXPECT_EQ(stock::pohyb::OtevriDoklad(stock::pohyb::RezimKopieMinus, 123), o);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Pohyb zásob je již spuštěn !")});
    EXPECT_EQ(PocetOken, 1);
    EXPECT_EQ(o->windowTitle(), u("Zápis (-) kopie skladového dokladu 123"));
    // The copy is a new document of mode 1 with the partner of the copied one;
    // it gets its number when it is written.
    EXPECT_EQ(o->stav.DruhZap, stock::pohyb::RezimZapis);
    EXPECT_EQ(o->pole.value(QStringLiteral("DOKLAD"))->text(), QString());
    EXPECT_EQ(o->pole.value(QStringLiteral("NAZEVDO"))->text(), u("Jan Novák"));
    EXPECT_EQ(o->pole.value(QStringLiteral("DP"))->text(), QStringLiteral("52"));
}

TEST(OknoPohybu, WithoutANumberSeriesTheMenuSaysSoAndLeavesNoWindow)
{
    UzivatelskyProgram p;
    // Must come before the menu is used, as the series is looked for while the window opens.
    proved(u("delete from H015 where TYPKNIHY = 'SD'"));
    p.odpovedi().clear();
    // The menu command itself succeeds; the missing series shows only in the message and in the
    // window being gone after the events have run.
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Není nastavena číselná řada pro zápis skladových dokladů")});
    EXPECT_FALSE(p.okno<TFormS21>());
    EXPECT_EQ(PocetOken, 0);
}

TEST(OknoPohybu, ACancelledLoginAtTheStartClosesOnlyTheWindow)
{
    UzivatelskyProgram p;
    // The workstation asks who works on each document.
    TS002.Heslo_PZ = 1;
    TS001.PPKodProd = 0;
    p.odpovedi().clear();
    // An ASSERT inside the script leaves only the lambda, and a dialog that never came would leave
    // no window to notice. The flag proves that the login was really offered.
    bool nabidnuto = false;
    {
        // The script has to be ready before the menu is used, because the login is modal and the
        // answer must come while the menu call is still waiting.
        testsupport::ModalniSkript skript;
        skript.pak([&nabidnuto](QWidget* w) {
            auto* d = qobject_cast<TFormHD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            nabidnuto = true;
            d->btnStorno->click();
        });
        ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    }
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(nabidnuto);
    EXPECT_FALSE(p.okno<TFormS21>());
    EXPECT_EQ(PocetOken, 0);
    // Cancelling this login must not end the program as a whole: the main window stays visible.
    EXPECT_FALSE(AplikaceKonci());
    EXPECT_TRUE(p.h01().isVisible());
}

TEST(OknoPohybu, PostedSettingsAndDateMessagesRunInTheWindow)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* s = p.okno<TFormS22>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->LabelEET2->text(), u("běžný režim"));

    // The workstation's EET mode changed in the accounting settings.
    TU002.EET_Rezim = 3;
    // The new mode is stored before the event is posted, since the message carries only its kind
    // and the window reads the value from TU002. Qt takes over the posted event and deletes it, so
    // it must be created with new.
    QCoreApplication::postEvent(s, new ZpravaOkna(ZpravaZmenaParametru));
    // The entry date moved on at midnight.
    const QDate novy = TS001.Datum0101.addDays(2);
    TH002.DatumZapis = novy;
    QCoreApplication::postEvent(s, new ZpravaOkna(ZpravaDatumZapisu));
    UzivatelskyProgram::zpracujUdalosti();

    // Both events have been delivered by now. The date is checked twice, in the head record and in
    // the field on the screen, because one could change without the other.
    EXPECT_EQ(s->LabelEET2->text(), u("ověřovací (3)"));
    EXPECT_EQ(s->pamet.S091.FieldByName(QStringLiteral("DATUM")).AsDate(), novy);
    EXPECT_EQ(s->pole.value(QStringLiteral("DATUM"))->text(), novy.toString(QStringLiteral("dd.MM.yyyy")));
}

} // namespace okno_test
