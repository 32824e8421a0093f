// The login dialog and the login step on real databases, with the dialog
// driven through its widgets as a user drives it.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include "support/prostredi.h"
#include "platform/memtable/memtable.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/startup/hesla.h"
#include "shared/context/prava.h"
#include "shared/text/sluzby.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "shell/formhd1.h"
#include "shared/context/th002.h"

using namespace testsupport;

namespace {

// The expectation records a failure without stopping the step, so with any other window the caller
// gets a null pointer back.
TFormHD1* hd1(QWidget* w)
{
    auto* d = qobject_cast<TFormHD1*>(w);
    EXPECT_NE(d, nullptr) << "the login dialog was expected";
    return d;
}

// Keeps the order of the combo box, so comparing the result also checks how the names are sorted.
QStringList nabidka(const TFormHD1& d)
{
    QStringList r;
    for (int i = 0; i < d.ComboBox1->count(); ++i) r << d.ComboBox1->itemText(i);
    return r;
}

// Trimming drops padding around the stored value, so its length and text can be compared directly.
QString ulozeneHeslo(Prostredi& p, int cu)
{
    return hodnota(p.sysDb(), QStringLiteral("select HESLO from H011 where CU = :P1"), {cu}).trimmed();
}

// Both the kind of change and its description must match exactly; the rows are read from the
// firm's database, not from the system one that holds the users.
int radkyDeniku(Prostredi& p, const QString& zmena, const QString& popis)
{
    return pocet(p.datDb(), QStringLiteral("select count(*) from H005 where TABULKA = 'VANQ' and ZMENA = :P1 and POPISZMENY = :P2"),
                 {zmena, popis});
}

// Google Test builds a new fixture for each test, so users, messages and rows don't carry over.
// The responder collects the message texts that the tests compare through r.texts().
class Login : public ::testing::Test {
protected:
    void SetUp() override
    {
        // the administrator has set his password (the initial one, kept as a
        // salted hash): a plain digest of the initial one asks for a new one first
        p.pridejUzivatele(0, QStringLiteral("správce"), SoleneHeslo(QStringLiteral("pelmik")), 0);
        // The trailing 15 sets this user apart from the others: after his login the logout timer
        // is expected to run, after the administrator's it is not.
        p.pridejUzivatele(3, QStringLiteral("Čermák"), DigestHesla(QStringLiteral("řepa")), 1, 15);
        p.pridejUzivatele(5, QStringLiteral("novák"), QStringLiteral("tajne"), 1);   // plain form from older data
        p.pridejUzivatele(7, QStringLiteral("Adámek"), DigestHesla(QStringLiteral("x")), 2);
        // The 9 marks a user who must not get in: he is missing from every expected offer and his
        // access card is refused, yet he still counts among the five loaded users.
        p.pridejUzivatele(8, QStringLiteral("vyřazený"), DigestHesla(QStringLiteral("x")), 9);
    }
    Prostredi p;
    ui::Responder r;
};

} // namespace

// Each case sets up the workstation's list and the remembered name, builds a new dialog and
// compares what it offers and preselects.
TEST_F(Login, UsersOfferedPerWorkstationAndTheLastUserPreselected)
{
    struct Pripad {
        const char* seznam;       // H008 list of workstation 1 (nullptr: no row)
        const char* zapamatovany; // UserName remembered
        QStringList nabizeni;
        QString vybrany;
    };
    // Names are expected in upper case and in alphabetical order, not by user number: "novák" (5)
    // is offered as "NOVÁK" after "ČERMÁK" (3). User 0 is offered even when the list leaves him
    // out, as with "3,5". The space in "3, 5" must make no difference.
    const std::vector<Pripad> pripady = {
        {nullptr, nullptr, {"ADÁMEK", "ČERMÁK", "NOVÁK", "SPRÁVCE"}, "SPRÁVCE"},
        {"3,5", "NOVÁK", {"ČERMÁK", "NOVÁK", "SPRÁVCE"}, "NOVÁK"},
        {"3, 5", "ADÁMEK", {"ČERMÁK", "NOVÁK", "SPRÁVCE"}, "SPRÁVCE"},   // not offered: the administrator
        {"7) or (1=1", nullptr, {"SPRÁVCE"}, "SPRÁVCE"},                    // not numbers: nobody but user 0
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.seznam ? c.seznam : "(no row)");
        // Rows left by the previous case would otherwise stand in for the "no row" case or add a
        // second list.
        proved(p.sysDb(), QStringLiteral("delete from H008"));
        if (c.seznam)
            proved(p.sysDb(), QStringLiteral("insert into H008 (CisloPC, Seznam) values (1, :P1)"),
                   {QString::fromUtf8(c.seznam)});
        // The remembered name is a stored setting that outlives the dialog, so a case without one
        // has to remove it; otherwise the last case would still find "ADÁMEK" from the one before.
        if (c.zapamatovany) FormH02->ZapisJmenoUziv(QString::fromUtf8(c.zapamatovany));
        else settings::remove(QStringLiteral("\\Software\\Korvantis\\Login"), QStringLiteral("UserName"));
        TFormHD1 d;
        EXPECT_EQ(nabidka(d), c.nabizeni);
        EXPECT_EQ(d.ComboBox1->currentText(), c.vybrany);
    }
}

TEST_F(Login, InitialAdministratorPasswordLogsInAndTheStepFinishes)
{
    ModalniSkript s;
    // The step has to be queued before ZmenaUziv is called, because that call returns only after
    // the dialog has closed; the script acts on the window while it is open.
    s.pak([](QWidget* w) {
        TFormHD1* d = hd1(w);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Přihlášení uživatele"));
        EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("SPRÁVCE"));
        napisAOdesli(d->EditHeslo, QStringLiteral("pelmik"));
    });
    EXPECT_TRUE(FormH02->ZmenaUziv(false));
    EXPECT_FALSE(AplikaceKonci());
    EXPECT_EQ(TH002.CU, 0);
    EXPECT_EQ(TH002.Uzivatel.str(), QStringLiteral("správce"));
    // The typed password must not stay in the shared record once the login is done.
    EXPECT_TRUE(TH002.Heslo.isEmpty());
    EXPECT_EQ(TextPanelu(3), QStringLiteral("Uživatel: správce (1)"));
    // The name is remembered in the upper-case form of the offer, which is what the next dialog
    // compares with its items.
    EXPECT_EQ(settings::read(QStringLiteral("\\Software\\Korvantis\\Login"), QStringLiteral("UserName")).toString(),
              QStringLiteral("SPRÁVCE"));
    EXPECT_FALSE(FormH02->TimerLogoutAktivni);
    // the start-up's login writes no change-log row
    EXPECT_EQ(pocet(p.datDb(), QStringLiteral("select count(*) from H005")), 0);
}

TEST_F(Login, ThreeWrongPasswordsAreCountedAndTheFourthEndsTheProgram)
{
    ModalniSkript s;
    s.pak([](QWidget* w) {
        TFormHD1* d = hd1(w);
        for (int i = 1; i <= 3; ++i) {
            // The field is emptied before each attempt so that exactly the wrong password is
            // tested, not text added to the previous one.
            d->EditHeslo->clear();
            napisAOdesli(d->EditHeslo, QStringLiteral("spatne"));
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->Label3->text(), QStringLiteral("Chybné zadání hesla (%1.pokus) !").arg(i));
        }
        EXPECT_FALSE(AplikaceKonci());
        // This fourth attempt is one too many: the dialog gives up, the refusal is shown once and
        // the program is told to end.
        napisAOdesli(d->EditHeslo, QStringLiteral("x"));
    });
    EXPECT_FALSE(FormH02->ZmenaUziv(false));
    EXPECT_TRUE(AplikaceKonci());
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Nemáte oprávnění pro vstup !")});
    EXPECT_EQ(TH002.CU, -1);
    EXPECT_EQ(pocet(p.datDb(), QStringLiteral("select count(*) from H005")), 0);
}

TEST_F(Login, TypedStoredDigestIsRefusedInEveryPathAndPlainPasswordsKeepWorking)
{
    const QString digest = ulozeneHeslo(p, 3);
    ASSERT_EQ(digest.size(), 40);
    // Both settings of ZadaniHesla have to behave alike: the stored digest typed as a password
    // fails, the real password passes.
    for (int zadani : {0, 1}) {
        SCOPED_TRACE(zadani);
        TH002.ZadaniHesla = int16_t(zadani);
        TFormHD1 d;
        d.ComboBox1->setCurrentText(QStringLiteral("ČERMÁK"));
        d.EditHeslo->setText(digest);
        // The dialog isn't run modally here; the login is called directly and its outcome read
        // from pokus, result() and TH002.CU.
        d.LoginUziv(1);
        EXPECT_EQ(d.pokus, 1);
        EXPECT_EQ(TH002.CU, -1);
        // the real password, typed in lower case, is the same digest
        d.EditHeslo->clear();
        pis(d.EditHeslo, QStringLiteral("řepa"));
        EXPECT_EQ(d.EditHeslo->text(), QStringLiteral("ŘEPA"));
        d.LoginUziv(1);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(TH002.CU, 3);
        // Without this reset the second pass would still see user 3 from the first one, and its
        // check for -1 after the refused digest would fail.
        TH002.CU = -1;
    }
    TH002.ZadaniHesla = 0;
    // the old password check of the change is digested as well
    TFormHD1 d;
    d.ComboBox1->setCurrentText(QStringLiteral("ČERMÁK"));
    d.EditHeslo->setText(digest);
    d.btnZmenaHesla->click();
    EXPECT_EQ(r.texts().last(), QStringLiteral("Zadané heslo není správné !"));
    // a plain stored password answers to its text typed in any case
    TFormHD1 d2;
    // The row holds "tajne" in lower case while "TaJnE" is typed, so the comparison must ignore
    // case for plain passwords too.
    d2.ComboBox1->setCurrentText(QStringLiteral("NOVÁK"));
    pis(d2.EditHeslo, QStringLiteral("TaJnE"));
    d2.LoginUziv(1);
    EXPECT_EQ(d2.result(), QDialog::Accepted);
    EXPECT_EQ(TH002.CU, 5);
}

TEST_F(Login, PasswordChangeStoresTheDigestAndLogsTheUserIn)
{
    ModalniSkript s;
    // The steps walk through the refusals in order: no old password, then a confirmation that
    // differs, then a matching pair. The first two each leave a message and keep the dialog open.
    s.pak([](QWidget* w) {
        TFormHD1* d = hd1(w);
        d->ComboBox1->setCurrentText(QStringLiteral("NOVÁK"));
        d->btnZmenaHesla->click();   // empty old password
        pis(d->EditHeslo, QStringLiteral("tajne"));
        d->btnZmenaHesla->click();
        EXPECT_TRUE(d->Edit1->isVisible());
        pis(d->Edit1, QStringLiteral("nové"));
        pis(d->Edit2, QStringLiteral("jiné"));
        d->btnUlozitZmenu->click();
        EXPECT_TRUE(d->isVisible());
        // Only the confirmation is retyped; the new password in Edit1 must have survived the
        // failed attempt.
        d->Edit2->clear();
        pis(d->Edit2, QStringLiteral("nové"));
        d->btnUlozitZmenu->click();
    });
    EXPECT_TRUE(FormH02->ZmenaUziv(false));
    EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("Zadejte původní heslo !"),
                                      QStringLiteral("Kontrolní zadání hesla nesouhlasí !"),
                                      QStringLiteral("Změna hesla byla uložena !")}));
    EXPECT_EQ(TH002.CU, 5);
    // the salted hash of the digest, in which a non-ASCII letter counts as "?"
    EXPECT_TRUE(JeSoleneHeslo(ulozeneHeslo(p, 5)));
    // "nové" is raised to "NOVÉ" and its É becomes "?", so the digest of "NOV?" has to match the
    // stored hash.
    EXPECT_TRUE(OtiskSouhlasi(VratSHA1(QStringLiteral("NOV?")), ulozeneHeslo(p, 5)));
    EXPECT_TRUE(HesloSouhlasi(QStringLiteral("nové"), ulozeneHeslo(p, 5)));
    EXPECT_EQ(pocet(p.datDb(), QStringLiteral("select count(*) from H005 where TABULKA = 'H011' and POPISZMENY = :P1"),
                    {QStringLiteral("změna hesla")}),
              1);
}

TEST_F(Login, StoredKeyLogsInOnceWithoutTheDialog)
{
    TH002.CU = 3;
    // The key is the user's stored password value itself, so a matching pair of number and key
    // stands in for the dialog.
    TH002.KlicUziv = ulozeneHeslo(p, 3);
    {
        // The inner scope ends this empty script before the next one is created, which does expect
        // a window.
        ModalniSkript nic;   // any window here fails the test
        EXPECT_TRUE(FormH02->ZmenaUziv(false));
    }
    EXPECT_EQ(TH002.CU, 3);
    // The key is used up by the login; this is why the next call below has to ask.
    EXPECT_TRUE(TH002.KlicUziv.isEmpty());
    EXPECT_TRUE(FormH02->TimerLogoutAktivni);   // this user has a logout time

    // the next change of user asks; cancelling it is logged and ends the program
    ModalniSkript s;
    s.pak([](QWidget* w) { hd1(w)->btnStorno->click(); });
    EXPECT_FALSE(FormH02->ZmenaUziv(true));
    EXPECT_TRUE(AplikaceKonci());
    EXPECT_EQ(radkyDeniku(p, QStringLiteral("Změna uživatele"), QStringLiteral("Dialog stornován")), 1);
    // The row carries the number of the user who was logged in before the change, and it is the
    // sole row because the first login wrote none.
    EXPECT_EQ(hodnota(p.datDb(), QStringLiteral("select KLICE from H005")), QStringLiteral("3"));
}

TEST_F(Login, StaleKeyEndsTheProgramWithoutTheDialog)
{
    TH002.CU = 3;
    // The digest of "STARE" doesn't match the stored one of "řepa". A wrong key is refused
    // outright instead of falling back to the dialog.
    TH002.KlicUziv = VratSHA1(QStringLiteral("STARE"));
    ModalniSkript nic;
    EXPECT_FALSE(FormH02->ZmenaUziv(false));
    EXPECT_TRUE(AplikaceKonci());
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Nemáte oprávnění pro vstup !")});
}

TEST_F(Login, ChangeOfUserLogsTheChangeAndReloadsTheRights)
{
    // The two users get opposite rights to the same action, 'A' for user 0 and 'N' for user 7, so
    // the check after the change shows whose rights are loaded.
    proved(p.sysDb(), QStringLiteral("delete from H012 where CU = 0"));
    proved(p.sysDb(), QStringLiteral("insert into H012 (CU, Tabulka, Kod, Pravo) values (0, 'S021', 'F2', 'A')"));
    proved(p.datDb(), QStringLiteral("insert into H012 (CU, Tabulka, Kod, Pravo) values (7, 'S021', 'F2', 'N')"));
    // The current user is set by hand, so the change starts from user 0 without a login of its
    // own.
    TH002.CU = 0;
    TH002.Uzivatel = QStringLiteral("správce");
    ModalniSkript s;
    s.pak([](QWidget* w) {
        TFormHD1* d = hd1(w);
        d->ComboBox1->setCurrentText(QStringLiteral("ADÁMEK"));
        napisAOdesli(d->EditHeslo, QStringLiteral("x"));
    });
    EXPECT_TRUE(FormH02->ZmenaUziv(true));
    EXPECT_EQ(TH002.CU, 7);
    // The description names the new user as stored, "Adámek", not as offered in upper case, while
    // KLICE keeps the old user's number 0.
    EXPECT_EQ(radkyDeniku(p, QStringLiteral("Změna uživatele"), QStringLiteral("Adámek")), 1);
    EXPECT_EQ(hodnota(p.datDb(), QStringLiteral("select KLICE from H005")), QStringLiteral("0"));
    EXPECT_FALSE(FormH02->PravoTab(QStringLiteral("S021"), QStringLiteral("F2")));
    ASSERT_TRUE(FormH02->H011);
    EXPECT_EQ(FormH02->H011->RecordCount(), 5);
}

TEST_F(Login, AccessCardTypedOnTheCzechLayoutLogsInItsUser)
{
    // the firm's copy of the users is where cards are looked up
    FormH02->NactiUzivatele();
    // Copies the loaded users into the firm's database, so it must follow NactiUzivatele and come
    // before the first login by card.
    FormH02->AktualizaceH011();
    proved(p.datDb(), QStringLiteral("insert into H010 (CU, CisOsoby, Karta2) values (3, 1, '1234567890')"));
    proved(p.datDb(), QStringLiteral("insert into H010 (CU, CisOsoby, Karta2) values (0, 2, '1111111111')"));
    proved(p.datDb(), QStringLiteral("insert into H010 (CU, CisOsoby, Karta2) values (8, 3, '2222222222')"));
    struct Pripad {
        QString psano;
        int cu;
    };
    // On the Czech layout the unshifted digit keys 1 to 0 give "+ěščřžýáíé", which must be read
    // back as 1234567890, the card of user 3. "+" ten times is 1111111111, the administrator's
    // card, and "ě" ten times is 2222222222, that of user 8; both are refused.
    for (const Pripad& c : {Pripad{QStringLiteral("+ěščřžýáíé"), 3}, Pripad{QStringLiteral("++++++++++"), -1},
                            Pripad{QStringLiteral("ěěěěěěěěěě"), -1}}) {
        SCOPED_TRACE(c.psano.toStdString());
        TH002.CU = -1;
        TFormHD1 d;
        pis(d.EditHeslo, c.psano);
        d.LoginUziv(1);
        EXPECT_EQ(TH002.CU, c.cu);
        EXPECT_EQ(d.result() == QDialog::Accepted, c.cu > 0);
        if (c.cu > 0) {
            // The card decides who logs in, and the combo box follows it without having been set
            // by the test.
            EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("ČERMÁK"));
        }
    }
}

TEST_F(Login, CardBeforeAnyFirmIsOpenWithoutTheFirstFirmsDatabaseIsRefused)
{
    // With the firm's database closed, the card can't be looked up until one is opened, and the
    // data folder set below has no folder for firm 1.
    p.inst.dm().pFIBDBData.disconnect();
    TH002.DBpathName = p.inst.dataDir();
    TFormHD1 d;
    pis(d.EditHeslo, QStringLiteral("1234567890"));
    d.LoginUziv(1);
    EXPECT_EQ(d.pokus, 1);
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Chyba při otvírání databáze 1.firmy !")});
    EXPECT_FALSE(p.inst.dm().pFIBDBData.connected());
    // The failed opening must not leave a new folder behind.
    EXPECT_FALSE(QFileInfo::exists(p.inst.dataDir() + "d01"));
}

TEST_F(Login, RefusedFirmOffersTheFirmChoiceAtMostFourTimes)
{
    // Two contradictory rows for the same user and firm: the expected refusal shows that 'N'
    // prevails over 'A'.
    proved(p.sysDb(), QStringLiteral("insert into H013 (CU, CisFir, Pravo) values (3, 0, 'A')"));
    proved(p.sysDb(), QStringLiteral("insert into H013 (CU, CisFir, Pravo) values (3, 0, 'N')"));
    auto prihlas = [](QWidget* w) {
        TFormHD1* d = hd1(w);
        d->ComboBox1->setCurrentText(QStringLiteral("ČERMÁK"));
        napisAOdesli(d->EditHeslo, QStringLiteral("řepa"));
    };
    {
        // the refused firm cannot be chosen; the other one can
        p.inst.dm().pFIBDBData.disconnect();   // the start-up's login: no firm open yet
        ModalniSkript s;
        // Steps run in the order in which the windows appear: first the login, then the choice of
        // firm that follows the refusal.
        s.pak(prihlas);
        s.pak([](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("VOLBA FIRMY"));
            auto* e = w->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            ASSERT_NE(e, nullptr);
            QTest::keyClick(e, Qt::Key_Return);   // the current firm 0: refused, stays open
            EXPECT_TRUE(w->isVisible());
            pis(e, QStringLiteral("druhá"));
            QTest::keyClick(e, Qt::Key_Return);
        });
        EXPECT_TRUE(FormH02->ZmenaUziv(false));
        EXPECT_FALSE(AplikaceKonci());
        EXPECT_EQ(TH002.CisloFirmy, 1);
        // One message comes from the refused firm at login, the other from confirming that same
        // firm 0 in the choice.
        EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("Do vybrané firmy nemáte přístup !"),
                                          QStringLiteral("Do vybrané firmy nemáte přístup !")}));
    }
    {
        // The first part ended in firm 1, so the refused firm has to be made current again, and
        // the old messages cleared before they are counted.
        TH002.CisloFirmy = 0;
        r.clear();
        ModalniSkript s;
        s.pak(prihlas);
        for (int i = 0; i < 4; ++i) s.pak([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        // True here doesn't mean that the program may go on: after four rejected choices it is
        // told to end, so AplikaceKonci has to be asked as well.
        EXPECT_TRUE(FormH02->ZmenaUziv(false));   // the login itself succeeded
        EXPECT_TRUE(AplikaceKonci());
        EXPECT_EQ(r.texts().size(), 4);
    }
}

// No script is set up here, just the fixture's responder, so the login dialog must close as
// cancelled instead of blocking the test run.
TEST_F(Login, DialogNobodyDrivesUnderAResponderCountsAsCancelled)
{
    // a start-up under test with scripted messages only never waits for a person
    EXPECT_FALSE(FormH02->ZmenaUziv(false));
    EXPECT_TRUE(AplikaceKonci());
    EXPECT_EQ(TH002.CU, -1);
}
