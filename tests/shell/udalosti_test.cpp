// What happens on its own while the program runs: the date for entry at
// midnight, the automatic logout, the end asked for by the system; and the
// shell's own menu commands and the digests of stored passwords.
#include <gtest/gtest.h>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QtTest/QTest>
#include <csignal>
#include "okna.h"
#include "support/prostredi.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/startup/hesla.h"
#include "shared/startup/formh02_knihy.h"
#include "shared/journal/log.h"
#include "shared/context/seznamoken.h"
#include "shared/text/sluzby.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/context/zpravy.h"
#include "shell/formh01.h"
#include "shell/formhd1.h"
#include "shell/ukonceni.h"
#include "shell/vstupnidialog.h"
#include "platform/ui.h"
#include "platform/programtime.h"

using testsupport::ModalniSkript;
using testsupport::Prostredi;
using testsupport::hodnota;
using testsupport::napisAOdesli;
using testsupport::pocet;
using testsupport::proved;

namespace {

// A module window that counts the re-activations it is sent.
class OknoSeZpravami : public TestOkno {
public:
    using TestOkno::TestOkno;
    int aktivaceDatem = 0;
    int zmenyData = 0;
protected:
    bool event(QEvent* e) override
    {
        if (e->type() == ZpravaOkna::typ() && static_cast<ZpravaOkna*>(e)->cislo == ZpravaAktivuj) ++aktivaceDatem;
        if (e->type() == ZpravaOkna::typ() && static_cast<ZpravaOkna*>(e)->cislo == ZpravaDatumZapisu) ++zmenyData;
        return TestOkno::event(e);
    }
};

class Udalosti : public ::testing::Test {
protected:
    void SetUp() override
    {
        // the administrator has set his password (the initial one, kept as a
        // salted hash): a plain digest of the initial one asks for a new one first
        p.pridejUzivatele(0, QStringLiteral("správce"), SoleneHeslo(QStringLiteral("pelmik")), 0);
        p.pridejUzivatele(3, QStringLiteral("Čermák"), DigestHesla(QStringLiteral("řepa")), 1, 5);
        p.pridejUzivatele(5, QStringLiteral("novák"), DigestHesla(QStringLiteral("tajne")), 1);
        TH002.CU = 3;
        TH002.Kod = 1;
        TH002.Uzivatel = QStringLiteral("Čermák");
        FormH02->hodiny = [this] { return cas; };
        FormH02->NactiUzivatele();
    }
    void TearDown() override
    {
        FormH02->hodiny = {};
        while (PocetOken > 0) delete SeznamOken[PocetOken].Okno.data();
        TH002.LogoutTime = 0;
        TH002.LogoutUnit = 0;
    }
    OknoSeZpravami* okno(const QString& nazev, bool& otevreno)
    {
        auto* w = new OknoSeZpravami(otevreno, nazev, PlochaOken());
        otevreno = true;
        RegistrujOkno(w, nazev);
        return w;
    }
    static ModalniSkript::Krok prihlas(const QString& jmeno, const QString& heslo)
    {
        return [jmeno, heslo](QWidget* w) {
            auto* d = qobject_cast<TFormHD1*>(w);
            ASSERT_NE(d, nullptr);
            d->ComboBox1->setCurrentText(jmeno);
            napisAOdesli(d->EditHeslo, heslo);
        };
    }

    Prostredi p;
    ui::Responder r;
    QDateTime cas{QDate(2025, 3, 10), QTime(10, 0)};
    bool o1 = false, o2 = false, o3 = false;
};

} // namespace

TEST_F(Udalosti, AfterMidnightTheDateForEntryIsTodayAndTheChangeIsLogged)
{
    TS001.Rok = 2025;
    TH002.DatumZapis = QDate(2025, 3, 10);
    OknoSeZpravami* a = okno("FormA", o1);
    OknoSeZpravami* b = okno("FormS21", o2);   // the stock movement
    OknoSeZpravami* c = okno("FormC", o3);   // in front
    FormH02->casPoslednihoTiku = QTime(23, 58, 30);
    cas = QDateTime(QDate(2025, 3, 10), QTime(23, 59, 30));
    FormH02->TimerDBTimer();   // no midnight yet
    EXPECT_EQ(TH002.DatumZapis, QDate(2025, 3, 10));
    cas = QDateTime(QDate(2025, 3, 11), QTime(0, 0, 30));
    FormH02->TimerDBTimer();
    EXPECT_EQ(TH002.DatumZapis, QDate(2025, 3, 11));
    EXPECT_EQ(p.inst.h01().labelDatumZapis()->text(), "11.03.2025");
    EXPECT_EQ(a->aktivaceDatem + b->aktivaceDatem, 0);
    EXPECT_EQ(c->aktivaceDatem, 1);   // only the front window, once
    EXPECT_EQ(b->zmenyData, 1);       // the stock movement learns of the new date
    EXPECT_EQ(a->zmenyData + c->zmenyData, 0);
    EXPECT_EQ(hodnota(p.datDb(), QStringLiteral("select POPISZMENY from H005 where ZMENA = 'FormH02.TimerDBTimer'")),
              QStringLiteral("Změna datumu pro zápis 0:00:30"));
    EXPECT_EQ(hodnota(p.datDb(), QStringLiteral("select KLICE from H005 where ZMENA = 'FormH02.TimerDBTimer'")),
              QStringLiteral("11.03.2025"));
    // the next minute changes nothing more
    cas = cas.addSecs(60);
    FormH02->TimerDBTimer();
    EXPECT_EQ(pocet(p.datDb(), QStringLiteral("select count(*) from H005 where ZMENA = 'FormH02.TimerDBTimer'")), 1);
}

TEST_F(Udalosti, NewYearsMidnightKeepsTheDateUntilTheStockYearIsOpened)
{
    TS001.Rok = 2025;
    TH002.DatumZapis = QDate(2025, 12, 31);
    FormH02->casPoslednihoTiku = QTime(23, 59, 50);
    cas = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 10));
    FormH02->TimerDBTimer();
    EXPECT_EQ(TH002.DatumZapis, QDate(2025, 12, 31));
    EXPECT_EQ(pocet(p.datDb(), QStringLiteral("select count(*) from H005 where ZMENA = 'FormH02.TimerDBTimer'")), 0);
    EXPECT_EQ(FormH02->casPoslednihoTiku, QTime(0, 0, 10));
}

TEST_F(Udalosti, IdleUserIsLoggedOutAndAnotherUserFindsNoneOfTheWindows)
{
    TH002.LogoutTime = 5;
    TH002.LogoutUnit = 1;   // seconds
    FormH02->ZaznamenejVstup();
    FormH02->NastavTimerLogout();
    EXPECT_TRUE(FormH02->TimerLogout->isActive());
    QPointer<OknoSeZpravami> w = okno("FormA", o1);
    cas = cas.addSecs(4);
    FormH02->TimerLogoutTimer();   // not yet: no login dialog
    EXPECT_EQ(p.inst.h01().plocha()->currentWidget(), w.data());
    cas = cas.addSecs(1);
    {
        // a dialog waiting for an answer holds the logout back
        QDialog otevreny;
        otevreny.setModal(true);
        otevreny.show();
        FormH02->TimerLogoutTimer();
        EXPECT_FALSE(FormH02->jeLogout);
    }
    {
        ModalniSkript s;
        s.pak([&](QWidget* d) {
            // the windows are hidden while the login is offered
            EXPECT_TRUE(FormH02->jeLogout);
            EXPECT_NE(p.inst.h01().plocha()->currentWidget(), w.data());
            prihlas(QStringLiteral("NOVÁK"), QStringLiteral("tajne"))(d);
        });
        FormH02->TimerLogoutTimer();
    }
    EXPECT_EQ(TH002.CU, 5);
    EXPECT_FALSE(w);   // closed for the new user
    EXPECT_EQ(PocetOken, 0);
    EXPECT_FALSE(FormH02->jeLogout);
    EXPECT_FALSE(FormH02->TimerLogout->isActive());   // this user has no logout time
    EXPECT_FALSE(AplikaceKonci());
}

TEST_F(Udalosti, TheSameUserAfterTheLogoutGetsTheWindowBackAndMinutesAreTheOtherUnit)
{
    TH002.LogoutTime = 5;
    TH002.LogoutUnit = 0;   // minutes
    FormH02->ZaznamenejVstup();
    QPointer<OknoSeZpravami> w = okno("FormA", o1);
    cas = cas.addSecs(299);
    FormH02->TimerLogoutTimer();
    EXPECT_FALSE(FormH02->jeLogout);
    cas = cas.addSecs(1);
    {
        ModalniSkript s;
        s.pak(prihlas(QStringLiteral("ČERMÁK"), QStringLiteral("řepa")));
        FormH02->TimerLogoutTimer();
    }
    EXPECT_EQ(TH002.CU, 3);
    ASSERT_TRUE(w);
    EXPECT_EQ(p.inst.h01().plocha()->currentWidget(), w.data());
    EXPECT_TRUE(FormH02->TimerLogout->isActive());   // counting again from the login
    EXPECT_EQ(FormH02->VratNecinnost(), 0);
}

TEST_F(Udalosti, EveryPasswordNotYetADigestIsConvertedWhateverTheFirstRowHolds)
{
    proved(p.sysDb(), QStringLiteral("insert into H011 (CU, UZIVATEL, HESLO, KOD) values (7, 'starý', 'Heslo7 ', 1)"));
    const QString spravce = hodnota(p.sysDb(), QStringLiteral("select HESLO from H011 where CU = 0"));
    FormH02->KontrolaH011_SHA1();
    EXPECT_EQ(hodnota(p.sysDb(), QStringLiteral("select HESLO from H011 where CU = 7")), VratSHA1(QStringLiteral("HESLO7")));
    EXPECT_EQ(hodnota(p.sysDb(), QStringLiteral("select HESLO from H011 where CU = 0")), spravce);
    EXPECT_EQ(hodnota(p.sysDb(), QStringLiteral("select HESLO from H011 where CU = 3")),
              DigestHesla(QStringLiteral("řepa")));
    EXPECT_TRUE(r.texts().isEmpty());
    EXPECT_EQ(FormH02->VratUdajUzivatele(3, 1), QStringLiteral("Čermák"));
    EXPECT_EQ(FormH02->VratUdajUzivatele(3, 2), QStringLiteral("777 111 222"));
    EXPECT_EQ(FormH02->VratUdajUzivatele(99, 1), QString());
    EXPECT_EQ(FormH02->VratUdajUzivatele(3, 9), QString());
}

TEST_F(Udalosti, SigtermEndsTheProgramThroughItsUsualClosing)
{
    InstalujUkonceniZeSystemu(&p.inst.h01());
    std::raise(SIGTERM);
    for (int i = 0; i < 100 && !AplikaceKonci(); ++i) QCoreApplication::processEvents();
    OdinstalujUkonceniZeSystemu();
    EXPECT_TRUE(AplikaceKonci());
    EXPECT_TRUE(LogRadky().last().endsWith(QStringLiteral(" Ukončení aplikace: SIGTERM")));
    EXPECT_EQ(pocet(p.datDb(), QStringLiteral("select count(*) from H005 where TABULKA = 'VANQ'"
                                              " and ZMENA = 'Ukončení aplikace' and SEZNAMZMEN = 'SIGTERM'")),
              1);
    // the main window then closes without asking
    p.inst.h01().show();
    EXPECT_TRUE(p.inst.h01().close());
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join("|").toStdString();
    testsupport::obnovSmycku();
    ZrusPozadavekKonce();
}

TEST_F(Udalosti, WorkstationNumberArchiveYearAndReloadCommands)
{
    TH002.LanCisloPC = 1;
    auto odpoved = [](const QString& text, bool ok = true) {
        return [text, ok](QWidget* w) {
            auto* d = qobject_cast<TVstupniDialog*>(w);
            ASSERT_NE(d, nullptr);
            d->Edit->setText(text);
            if (ok) d->accept();
            else d->reject();
        };
    };
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Změna čísla PC"));
            EXPECT_EQ(static_cast<TVstupniDialog*>(w)->Edit->text(), "1");
            static_cast<TVstupniDialog*>(w)->Edit->setText("abc");
            static_cast<QDialog*>(w)->accept();
        });
        s.pak(odpoved("7", false));   // cancelled: the number stays
        s.pak(odpoved("7"));
        UkazUzivatele(QString());
        r.clear();
        p.inst.h01().mnuZmenaCislaPCClick();
        EXPECT_EQ(TH002.LanCisloPC, 1);
        EXPECT_EQ(TextPanelu(3), QString());   // nothing reloaded
        // letters are refused with a word, not ignored
        EXPECT_EQ(r.texts().filter(QStringLiteral("Číslo PC musí být celé číslo od 1 do 999 !")).size(), 1)
            << r.texts().join('|').toStdString();
        p.inst.h01().mnuZmenaCislaPCClick();
        EXPECT_EQ(TH002.LanCisloPC, 1);
        p.inst.h01().mnuZmenaCislaPCClick();
        EXPECT_EQ(TH002.LanCisloPC, 7);
        EXPECT_EQ(TextPanelu(3), QStringLiteral("Uživatel: Čermák (7)"));
        r.clear();
    }
    TH002.Rok = QString::number(programtime::today().year());
    TH002.DataDBName = p.firma0.path();
    proved(p.sysDb(), QStringLiteral("update H003 set DataDBName = :P1 where CisloFirmy = 0"), {p.firma0.path()});
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("VÝBĚR ARCHIVU FIRMY"));
            EXPECT_EQ(static_cast<TVstupniDialog*>(w)->Edit->text(), QString::number(programtime::today().year() - 1));
            static_cast<QDialog*>(w)->reject();
        });
        s.pak(odpoved("1990"));
        s.pak(odpoved(QString::number(programtime::today().year())));
        QPointer<OknoSeZpravami> w = okno("FormA", o1);
        p.inst.h01().mnuArchivFirmyClick();   // cancelled: the windows stay closed
        EXPECT_FALSE(w);
        p.inst.h01().mnuArchivFirmyClick();
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Chybné zadání roku archivu firmy")});
        r.clear();
        TH002.Archiv = QStringLiteral("2001");
        p.inst.h01().mnuArchivFirmyClick();
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Zadán aktuální rok - návrat z archivu !")});
        EXPECT_TRUE(TH002.Archiv.str().isEmpty());
        EXPECT_TRUE(p.datDb().connected());
    }
    r.clear();
    p.inst.h01().mnuCObnovClick();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Načtení číselníků a nastavení bylo provedeno !")});
}

TEST_F(Udalosti, TasksDueOpenTheAddressBookWithAReminder)
{
    QStringList spustene;
    FormH02->spustPolozku = [&spustene](const QString& n) { spustene << n; return true; };
    FormH02->KontrolaUkolu();   // a firm database without tasks reminds of nothing
    EXPECT_TRUE(spustene.isEmpty());
    EXPECT_TRUE(r.texts().isEmpty());
    // the responsible persons' list, as far as the reminder reads it (the tasks are the address book's H034)
    proved(p.datDb(), QStringLiteral("insert into HC56 values (4, 'Čermák')"));
    proved(p.datDb(), QStringLiteral("insert into H034 (CISLO, CISODP, TERMIN, SPLNENO) values (1, 4, CURRENT_DATE + 5, null)"));   // not due yet
    proved(p.datDb(), QStringLiteral("insert into H034 (CISLO, CISODP, TERMIN, SPLNENO) values (1, 4, CURRENT_DATE, CURRENT_DATE)"));   // done
    proved(p.datDb(), QStringLiteral("insert into H034 (CISLO, CISODP, TERMIN, SPLNENO) values (1, 2, CURRENT_DATE, null)"));   // someone else's
    FormH02->KontrolaUkolu();
    EXPECT_TRUE(spustene.isEmpty());
    proved(p.datDb(), QStringLiteral("insert into H034 (CISLO, CISODP, TERMIN, SPLNENO) values (1, 4, CURRENT_DATE + 1, null)"));
    FormH02->KontrolaUkolu();
    EXPECT_EQ(spustene, QStringList{"mnuAdresar"});
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Máte v evidenci nesplněné úkoly !")});
    EXPECT_FALSE(FormH02->TransD3->active());
}

namespace {

// A window with an entry in progress: asked to close, it refuses.
class OknoSeZapisem : public TestOkno {
public:
    OknoSeZapisem(bool& otevreno, int& dotazu, QWidget* parent)
        : TestOkno(otevreno, QStringLiteral("FormB"), parent), dotazu_(dotazu) {}
protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++dotazu_;
        e->ignore();
    }
private:
    int& dotazu_;
};

} // namespace

TEST_F(Udalosti, ForAnotherUserEveryWindowIsAskedAndClosedEvenWithAnEntryInProgress)
{
    QPointer<OknoSeZpravami> a = okno("FormA", o1);
    int dotazu = 0;
    QPointer<OknoSeZapisem> b = new OknoSeZapisem(o2, dotazu, PlochaOken());
    o2 = true;
    RegistrujOkno(b.data(), "FormB");
    p.inst.h01().ZavriOknaSDotazem();
    EXPECT_EQ(dotazu, 1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(o1);
    EXPECT_FALSE(o2);
    EXPECT_EQ(PocetOken, 0);
    EXPECT_TRUE(LogRadky().last().contains(QStringLiteral("FormB zavřeno při změně uživatele")));
}

TEST_F(Udalosti, UsersWindowIsTheAdministratorsByLevelNotByName)
{
    // a user named like the administrator but not of its level
    p.pridejUzivatele(9, QStringLiteral("Spravce"), DigestHesla(QStringLiteral("x")), 1);
    QStringList otevreno;
    RegistrujOtevreniKnihy("TFormH07", [&otevreno](const QString& t, const QString&, const QString&, const QString&) {
        otevreno << t;
    });
    p.inst.h01().ObnovPrikazyKnih();
    EXPECT_TRUE(p.inst.h01().polozkaMenu("mnuUzivatele")->isEnabled());
    TH002.CU = 9;
    TH002.Kod = 1;
    TH002.Uzivatel = QStringLiteral("Spravce");
    {
        // asked to log in as the administrator; another ordinary user is refused
        ModalniSkript s;
        s.pak(prihlas(QStringLiteral("NOVÁK"), QStringLiteral("tajne")));
        p.inst.h01().mnuUzivateleClick();
    }
    EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("Musíte se přihlásit jako správce !"),
                                      QStringLiteral("Nemáte oprávnění pro správu uživatelů !")}));
    EXPECT_TRUE(otevreno.isEmpty());
    r.clear();
    {
        ModalniSkript s;
        s.pak(prihlas(QStringLiteral("SPRÁVCE"), QStringLiteral("pelmik")));
        p.inst.h01().mnuUzivateleClick();
    }
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Musíte se přihlásit jako správce !")});
    EXPECT_EQ(TH002.CU, 0);
    EXPECT_EQ(otevreno, QStringList{QStringLiteral("Uživatelé")});
    // the administrator gets the window at once
    r.clear();
    p.inst.h01().mnuUzivateleClick();
    EXPECT_TRUE(r.texts().isEmpty());
    EXPECT_EQ(otevreno.size(), 2);
    RegistrujOtevreniKnihy("TFormH07", {});
}
