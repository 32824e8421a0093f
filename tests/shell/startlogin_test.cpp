// The login within the program's start-up, on a temporary installation.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include "support/prostredi.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/text/sluzby.h"
#include "shared/dialogs/statusbar.h"
#include "shell/formhd1.h"
#include "shared/context/th002.h"

using namespace testsupport;

namespace {

QStringList ini(const ZkusebniInstalace& inst, const QStringList& dalsi)
{
    return QStringList{QStringLiteral("[DATABASE]"), QStringLiteral("ServerName="),
                       QStringLiteral("DBpathName=") + inst.dataDir()}
           + dalsi;
}

bool prihlasenVLogu(const QString& jmeno)
{
    for (const QString& l : LogRadky())
        if (l.endsWith(QStringLiteral(" Přihlášen uživatel: ") + jmeno)) return true;
    return false;
}

class StartLogin : public ::testing::Test {
protected:
    void SetUp() override
    {
        obnovSmycku();
        settings::remove(QStringLiteral("\\Software\\Korvantis\\Login"), QStringLiteral("UserName"));
    }
};

} // namespace

TEST_F(StartLogin, FirstStartOffersTheAdministratorAndItsInitialPasswordLogsIn)
{
    ZkusebniInstalace inst;
    inst.writeIni(ini(inst, {}));
    ui::Responder r;
    ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormHD1*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ComboBox1->count(), 1);
        EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("SPRÁVCE"));
        napisAOdesli(d->EditHeslo, QStringLiteral("pelmik"));
    });
    inst.h02().H02_Init();
    EXPECT_TRUE(prihlasenVLogu(QStringLiteral("správce (0)"))) << LogRadky().join('\n').toStdString();
    EXPECT_EQ(TH002.CU, 0);
    EXPECT_EQ(TextPanelu(3), QStringLiteral("Uživatel: správce (1)"));
    EXPECT_EQ(settings::read(QStringLiteral("\\Software\\Korvantis\\Login"), QStringLiteral("UserName")).toString(),
              QStringLiteral("SPRÁVCE"));
}

TEST_F(StartLogin, StoredKeyLogsInAtTheStartWithoutTheDialog)
{
    ZkusebniInstalace inst;
    inst.writeIni(ini(inst, {QStringLiteral("CUzivatele=0"),
                             QStringLiteral("KUzivatele=") + DigestHesla(QStringLiteral("pelmik"))}));
    ui::Responder r;
    ModalniSkript nic;
    inst.h02().H02_Init();
    EXPECT_TRUE(prihlasenVLogu(QStringLiteral("správce (0)"))) << LogRadky().join('\n').toStdString();
    EXPECT_TRUE(TH002.KlicUziv.isEmpty());
}

TEST_F(StartLogin, WrongPasswordsAtTheStartEndTheProgramWithoutLoggingIn)
{
    ZkusebniInstalace inst;
    inst.writeIni(ini(inst, {}));
    ui::Responder r;
    ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormHD1*>(w);
        ASSERT_NE(d, nullptr);
        for (int i = 0; i < 4; ++i) {
            d->EditHeslo->clear();
            napisAOdesli(d->EditHeslo, QStringLiteral("heslo"));
        }
    });
    inst.h02().H02_Init();
    EXPECT_TRUE(AplikaceKonci());
    EXPECT_TRUE(r.saw(QStringLiteral("Nemáte oprávnění pro vstup !")));
    EXPECT_FALSE(prihlasenVLogu(QStringLiteral("správce (0)")));
    EXPECT_EQ(TH002.CU, -1);
}

namespace {

// Notes every login dialog that comes to be while it is installed.
class HlidacDialogu : public QObject {
public:
    HlidacDialogu() { qApp->installEventFilter(this); }
    ~HlidacDialogu() override { qApp->removeEventFilter(this); }
    bool videl = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (qobject_cast<TFormHD1*>(o)) videl = true;
        return QObject::eventFilter(o, e);
    }
};

} // namespace

// The stored key logs in at the start without the login dialog being made at
// all, by the same rule the dialog keeps: by the user's name with
// ZadaniHesla=0 (a key of no user in the table opens nothing), by the key
// alone with ZadaniHesla=1; a key that opens nothing ends the program with
// the dialog's message.
TEST_F(StartLogin, StoredKeyLogsInByTheDialogsRuleWithoutMakingTheDialog)
{
    struct Pripad {
        const char* nazev;
        QStringList radky;
        bool prihlasen;
    };
    const QString klic = QStringLiteral("KUzivatele=") + DigestHesla(QStringLiteral("pelmik"));
    const QString jinyKlic = QStringLiteral("KUzivatele=") + DigestHesla(QStringLiteral("jine"));
    const std::vector<Pripad> pripady = {
        {"the administrator's key", {QStringLiteral("CUzivatele=0"), klic}, true},
        {"the key of another password", {QStringLiteral("CUzivatele=0"), jinyKlic}, false},
        {"the key of a user not in the table", {QStringLiteral("CUzivatele=7"), klic}, false},
        {"the key alone decides", {QStringLiteral("CUzivatele=7"), QStringLiteral("ZadaniHesla=1"), klic}, true},
        {"the key alone, no such password", {QStringLiteral("CUzivatele=0"), QStringLiteral("ZadaniHesla=1"), jinyKlic},
         false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        obnovSmycku();
        ZkusebniInstalace inst;
        inst.writeIni(ini(inst, p.radky));
        ui::Responder r;
        ModalniSkript nic;
        HlidacDialogu hlidac;
        inst.h02().H02_Init();
        EXPECT_FALSE(hlidac.videl);
        EXPECT_TRUE(TH002.KlicUziv.isEmpty());
        EXPECT_EQ(prihlasenVLogu(QStringLiteral("správce (0)")), p.prihlasen) << LogRadky().join('\n').toStdString();
        EXPECT_EQ(AplikaceKonci(), !p.prihlasen);
        EXPECT_EQ(r.saw(QStringLiteral("Nemáte oprávnění pro vstup !")), !p.prihlasen);
        if (p.prihlasen) {
            EXPECT_EQ(TH002.CU, 0);
            EXPECT_EQ(TextPanelu(3), QStringLiteral("Uživatel: správce (1)"));
        }
    }
}
