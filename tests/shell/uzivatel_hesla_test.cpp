// The users' passwords as the people at the login meet them: a fresh
// installation's administrator must set a password of his own before the
// program opens (the initial one is refused as the new one), a password an
// older version kept as a plain digest still opens the program and is stored
// as the salted hash from then on, and the stored hashes of one password
// differ from user to user.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"
#include "shared/startup/hesla.h"
#include "shared/text/sluzby.h"
#include "shared/text/tajemstvi.h"
#include "shell/formhd1.h"
#include "support/modalni.h"
#include "support/prihlaseni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

QString hsl(const char* t) { return QString::fromUtf8(t); }

QString hesloUzivatele(int cu)
{
    return testsupport::hodnota(DataModule1->pFIBDBSys, QStringLiteral("select HESLO from H011 where CU = %1").arg(cu));
}

// "Správce → Změna uživatele" answered by `krok` in the login dialog.
void zmenaUzivatele(UzivatelskyProgram& p, const std::function<void(TFormHD1*)>& krok)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormHD1*>(w);
        ASSERT_TRUE(d);
        krok(d);
        if (d->isVisible()) d->reject();
    });
    ASSERT_TRUE(p.menu({hsl("Správce"), hsl("Změna uživatele")}));
}

void prihlasJako(TFormHD1* d, const QString& jmeno, const QString& heslo)
{
    d->ComboBox1->setCurrentText(jmeno);
    testsupport::napisAOdesli(d->EditHeslo, heslo);
}

} // namespace

TEST(UzivatelHesla, AFreshInstallationsAdministratorSetsAPasswordOfHisOwnBeforeTheProgramOpens)
{
    UzivatelskyProgram p{UzivatelskyProgram::VlastniPrvniStart{}};
    // the start offered the users window first (the table was empty) and then
    // asked the administrator, in with the initial password, for a new one
    EXPECT_EQ(TH002.CU, 0);
    const QString ulozene = hesloUzivatele(0);
    EXPECT_TRUE(JeSoleneHeslo(ulozene)) << ulozene.toStdString();
    EXPECT_TRUE(HesloSouhlasi(testsupport::kNoveHesloSpravce, ulozene));
    EXPECT_FALSE(HesloSouhlasi(PocatecniHesloSpravce(), ulozene));

    // the initial password opens nothing any more, the new one does
    zmenaUzivatele(p, [](TFormHD1* d) {
        prihlasJako(d, hsl("SPRÁVCE"), PocatecniHesloSpravce());
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(d->zmenaVynucena);
        EXPECT_TRUE(d->Label3->text().startsWith(hsl("Chybné zadání hesla")));
        d->EditHeslo->clear();
        prihlasJako(d, hsl("SPRÁVCE"), testsupport::kNoveHesloSpravce);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(TH002.CU, 0);
}

TEST(UzivatelHesla, TheInitialPasswordLeftByAnOlderVersionMustBeChangedAndCannotBeKept)
{
    UzivatelskyProgram p;
    ui::Responder& r = p.odpovedi();
    // the administrator's row as an older first start left it: the plain digest of the initial password
    testsupport::proved(DataModule1->pFIBDBSys, QStringLiteral("update H011 set HESLO = :P1 where CU = 0"),
                        {VratSHA1(PocatecniHesloSpravce().toUpper())});
    const QString nove = QStringLiteral("Vlastni-heslo-7");
    // a clerk at work: the initial password asked for a new one, the dialog
    // cancelled, and he is still the one logged in, not the administrator
    testsupport::proved(DataModule1->pFIBDBSys,
                        QStringLiteral("insert into H011 (CU, UZIVATEL, HESLO, KOD) values (5, 'Kos', :P1, 1)"),
                        {SoleneHeslo(QStringLiteral("kos1"))});
    zmenaUzivatele(p, [&](TFormHD1* d) { prihlasJako(d, hsl("KOS"), QStringLiteral("kos1")); });
    ASSERT_EQ(TH002.CU, 5);
    zmenaUzivatele(p, [&](TFormHD1* d) {
        prihlasJako(d, hsl("SPRÁVCE"), PocatecniHesloSpravce());
        ASSERT_TRUE(d->zmenaVynucena);
        EXPECT_EQ(TH002.CU, 0) << "taken while the new password is asked for";
        d->reject();
    });
    EXPECT_EQ(TH002.CU, 5);
    EXPECT_EQ(TH002.Kod, 1);
    EXPECT_EQ(TH002.Uzivatel.str(), QStringLiteral("Kos"));
    EXPECT_FALSE(TFormH02::JeSpravce());
    zmenaUzivatele(p, [&](TFormHD1* d) {
        prihlasJako(d, hsl("SPRÁVCE"), PocatecniHesloSpravce());
        ASSERT_TRUE(d->isVisible());
        ASSERT_TRUE(d->zmenaVynucena);
        EXPECT_EQ(d->Label3->text(), hsl("Počáteční heslo je nutné změnit - zadejte nové heslo !"));
        EXPECT_FALSE(d->btnLogin->isEnabled());
        EXPECT_TRUE(d->Edit1->isVisible());
        // the initial password again as the new one, then a check that differs
        r.clear();
        for (const auto& [a, b] : {std::pair{PocatecniHesloSpravce(), PocatecniHesloSpravce()}, std::pair{nove, nove + "x"}}) {
            d->Edit1->clear();
            d->Edit2->clear();
            testsupport::pis(d->Edit1, a);
            testsupport::pis(d->Edit2, b);
            d->btnUlozitZmenu->click();
            EXPECT_TRUE(d->isVisible());
        }
        EXPECT_EQ(r.texts(), (QStringList{hsl("Nové heslo se musí lišit od počátečního hesla !"),
                                          hsl("Kontrolní zadání hesla nesouhlasí !")}));
        EXPECT_TRUE(VratSHA1(PocatecniHesloSpravce().toUpper()) == hesloUzivatele(0));
        d->Edit1->clear();
        d->Edit2->clear();
        testsupport::pis(d->Edit1, nove);
        testsupport::pis(d->Edit2, nove);
        d->btnUlozitZmenu->click();
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(TH002.CU, 0);
    const QString ulozene = hesloUzivatele(0);
    EXPECT_TRUE(JeSoleneHeslo(ulozene));
    EXPECT_TRUE(HesloSouhlasi(nove, ulozene));
    // the change log and the program's log name the change, never the password or its hash
    const QString denik = testsupport::hodnota(
        DataModule1->pFIBDBData,
        QStringLiteral("select list(coalesce(POPISZMENY, '') || ' ' || coalesce(SEZNAMZMEN, ''), ' ') from H005"));
    EXPECT_TRUE(denik.contains(hsl("změna hesla"))) << denik.toStdString();
    const QString log = LogRadky().join(QLatin1Char('\n')) + denik;
    for (const QString& tajne : {ulozene.section('$', 2), ulozene.section('$', 1, 1), nove.toUpper(), OtiskHesla(nove)})
        EXPECT_FALSE(log.contains(tajne, Qt::CaseInsensitive)) << tajne.toStdString();
}

TEST(UzivatelHesla, AnOlderPlainDigestStillLogsInAndBecomesTheSaltedHash)
{
    UzivatelskyProgram p;
    testsupport::proved(DataModule1->pFIBDBSys,
                        QStringLiteral("insert into H011 (CU, UZIVATEL, HESLO, KOD) values (5, 'Stará', :P1, 1)"),
                        {VratSHA1(QStringLiteral("STARE1"))});
    testsupport::proved(DataModule1->pFIBDBSys,
                        QStringLiteral("insert into H011 (CU, UZIVATEL, HESLO, KOD) values (6, 'Nová', :P1, 1)"),
                        {SoleneHeslo(QStringLiteral("stare1"))});
    for (const char* heslo : {"STARE1", "stare1"}) {
        SCOPED_TRACE(heslo);
        zmenaUzivatele(p, [&](TFormHD1* d) { prihlasJako(d, hsl("STARÁ"), QString::fromUtf8(heslo)); });
        EXPECT_EQ(TH002.CU, 5);
        EXPECT_TRUE(JeSoleneHeslo(hesloUzivatele(5))) << hesloUzivatele(5).toStdString();
    }
    const QString stara = hesloUzivatele(5), nova = hesloUzivatele(6);
    EXPECT_TRUE(HesloSouhlasi(QStringLiteral("Stare1"), stara));
    EXPECT_NE(stara, nova) << "one password, two users, two salts";
    // a wrong password leaves the row as it was; the salted one is not written again
    zmenaUzivatele(p, [&](TFormHD1* d) {
        prihlasJako(d, hsl("NOVÁ"), QStringLiteral("stare2"));
        EXPECT_TRUE(d->isVisible());
        d->EditHeslo->clear();
        prihlasJako(d, hsl("NOVÁ"), QStringLiteral("stare1"));
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(TH002.CU, 6);
    EXPECT_EQ(hesloUzivatele(6), nova);
}

TEST(UzivatelHesla, TheStoredFormsAnswerOnlyToTheirPassword)
{
    const QString a = SoleneHeslo(QStringLiteral(" Tajne1 ")), b = SoleneHeslo(QStringLiteral("TAJNE1"));
    EXPECT_NE(a, b);
    EXPECT_LE(a.size(), 40) << "it fits every password column";
    const QString otisk = OtiskHesla(QStringLiteral("tajne1"));
    struct Pripad {
        const char* nazev;
        QString ulozene;
        bool tajne1;   // answers to "Tajne1"
    } pripady[] = {
        {"salted", a, true},
        {"salted, other salt", b, true},
        {"older plain digest", otisk, true},
        {"older digest in lower case", otisk.toLower(), true},
        {"the password in clear", QStringLiteral("TAJNE1"), false},
        {"empty", QString(), false},
        {"absurd work", "p99999$" + a.section('$', 1), false},
        {"no work", "p0$" + a.section('$', 1), false},
        {"cut short", a.left(a.size() - 4), false},
        {"hash of another salt", a.section('$', 0, 1) + '$' + b.section('$', 2), false},
        {"not base64", a.section('$', 0, 1) + "$!!!", false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        EXPECT_EQ(HesloSouhlasi(QStringLiteral("Tajne1"), c.ulozene), c.tajne1);
        EXPECT_FALSE(HesloSouhlasi(QStringLiteral("Tajne2"), c.ulozene));
        // the stored login key is the digest: it answers as the password does
        EXPECT_EQ(OtiskSouhlasi(otisk, c.ulozene), c.tajne1);
    }
    EXPECT_TRUE(JeOtiskHesla(a));
    EXPECT_FALSE(JeStaryOtisk(a));
    EXPECT_EQ(SoleneHeslo(QStringLiteral(" \t ")), QString());
}
