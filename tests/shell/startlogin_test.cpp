// The login within the program's start-up, on a temporary installation.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <functional>
#include "support/prostredi.h"
#include "support/fixtures.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/text/sluzby.h"
#include "shared/dialogs/statusbar.h"
#include "shell/formhd1.h"
#include "admin/formh07.h"
#include "shared/startup/hesla.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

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

// In with the initial password of a fresh installation, which asks for a new
// one before the program opens: `nove` typed twice.
void prihlasPocatecnim(TFormHD1* d, const QString& nove = QStringLiteral("Vlastni-heslo-1"))
{
    napisAOdesli(d->EditHeslo, QStringLiteral("pelmik"));
    ASSERT_TRUE(d->isVisible());
    ASSERT_TRUE(d->zmenaVynucena);
    pis(d->Edit1, nove);
    pis(d->Edit2, nove);
    d->btnUlozitZmenu->click();
}

// The databases of a first start whose administrator replaced the initial
// password by `heslo`, put into the data folder of `cil`, as a user's first
// start and end leave them.
void prvniStartSHeslem(ZkusebniInstalace& cil, const QString& heslo)
{
    ZkusebniInstalace prvni;
    prvni.writeIni(ini(prvni, {}));
    {
        ui::Responder r;
        ModalniSkript s;
        s.pak([&heslo](QWidget* w) {
            auto* d = qobject_cast<TFormHD1*>(w);
            ASSERT_NE(d, nullptr);
            prihlasPocatecnim(d, heslo);
        });
        prvni.h02().H02_Init();
        ASSERT_FALSE(AplikaceKonci()) << r.texts().join('\n').toStdString();
    }
    prvni.ukonciProgram();
    obnovSmycku();
    const QDir z(prvni.dataDir());
    QDirIterator it(prvni.dataDir(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = z.relativeFilePath(it.next());
        if (f.contains(QStringLiteral("fblock/"))) continue;
        const QString kam = cil.dataDir() + f;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(kam).path()) && QFile::copy(z.filePath(f), kam)) << f.toStdString();
    }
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

TEST_F(StartLogin, FirstStartOffersTheAdministratorAndItsInitialPasswordLogsInOnceReplaced)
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
        prihlasPocatecnim(d);
        EXPECT_FALSE(d->isVisible());
    });
    inst.h02().H02_Init();
    EXPECT_TRUE(prihlasenVLogu(QStringLiteral("správce (0)"))) << LogRadky().join('\n').toStdString();
    EXPECT_EQ(TH002.CU, 0);
    EXPECT_EQ(TextPanelu(3), QStringLiteral("Uživatel: správce (1)"));
    EXPECT_EQ(settings::read(QStringLiteral("\\Software\\Korvantis\\Login"), QStringLiteral("UserName")).toString(),
              QStringLiteral("SPRÁVCE"));
}

// An installation without users: the users window comes before the login,
// with a new user begun, and only the users themselves can be entered (no firm
// is open yet); the administrator is made after it as always.
TEST_F(StartLogin, AnInstallationWithoutUsersEntersItsFirstUserBeforeTheLogin)
{
    ZkusebniInstalace inst;
    inst.writeIni(ini(inst, {}));
    ui::Responder r;
    ModalniSkript s;
    s.prijmiPrvniUzivatele = true;
    s.pak([&r](QWidget* w) {
        auto* f = qobject_cast<TFormH07*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Následuje zadání prvního uživatele !")});
        ASSERT_TRUE(f->bF2);
        EXPECT_FALSE(f->PageControl1->isTabEnabled(TFormH07::StrMenu));
        EXPECT_FALSE(f->PageControl1->isTabEnabled(TFormH07::StrPC));
        pis(f->pole.value(QStringLiteral("UZIVATEL")), QStringLiteral("Novák"));
        pis(f->pole.value(QStringLiteral("HESLO")), QStringLiteral("Tajne1"));
        pis(f->EditKontrola, QStringLiteral("Tajne1"));
        r.clear();
        f->btnZapsat->click();
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
        EXPECT_FALSE(f->bF2);
        f->btnKonec->click();
    });
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormHD1*>(w);
        ASSERT_NE(d, nullptr);
        d->ComboBox1->setCurrentText(QStringLiteral("NOVÁK"));
        napisAOdesli(d->EditHeslo, QStringLiteral("tajne1"));
    });
    inst.h02().H02_Init();
    EXPECT_TRUE(prihlasenVLogu(QStringLiteral("Novák (1)"))) << LogRadky().join('\n').toStdString();
    EXPECT_FALSE(LogRadky().join('\n').contains(QStringLiteral("zatím není k dispozici")));
    db::Database& sys = inst.dm().pFIBDBSys;
    EXPECT_EQ(hodnota(sys, QStringLiteral("select list(CU || '|' || UZIVATEL || '|' || KOD, ' ') from (select * from "
                                          "H011 order by CU)")),
              QStringLiteral("0|správce|0 1|Novák|1"));
    EXPECT_TRUE(HesloSouhlasi(QStringLiteral("TAJNE1"), hodnota(sys, QStringLiteral("select HESLO from H011 where CU = 1"))));
}

TEST_F(StartLogin, StoredKeyLogsInAtTheStartWithoutTheDialog)
{
    ZkusebniInstalace inst;
    ASSERT_NO_FATAL_FAILURE(prvniStartSHeslem(inst, QStringLiteral("Vlastni-heslo-1")));
    inst.writeIni(ini(inst, {QStringLiteral("CUzivatele=0"),
                             QStringLiteral("KUzivatele=") + DigestHesla(QStringLiteral("Vlastni-heslo-1"))}));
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
    const QString klic = QStringLiteral("KUzivatele=") + DigestHesla(QStringLiteral("Vlastni-heslo-1"));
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
        ASSERT_NO_FATAL_FAILURE(prvniStartSHeslem(inst, QStringLiteral("Vlastni-heslo-1")));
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

namespace {

// The firm database of the test firm in the current year, as a start makes it.
QString databazeFirmy(const ZkusebniInstalace& inst, int rok)
{
    return inst.dataDir() + QStringLiteral("d00/data") + QString::number(rok) + QStringLiteral(".fdb");
}

} // namespace

// The firm database the last start opened is attached while the user logs in
// and the start takes it over; a remembered database of another year or
// outside the data folder is let go and the current one opened; a firm
// database that cannot open tells the same as with nothing remembered; the
// end of the program remembers the database it had open.
TEST_F(StartLogin, TheFirmDatabaseOfTheLastStartIsAttachedWhileTheUserLogsIn)
{
    const int rok = programtime::today().year();
    const QString klic = QStringLiteral("\\Software\\Korvantis\\Login");
    struct Pripad {
        const char* nazev;
        std::function<QString(const ZkusebniInstalace&)> zapamatovana;   // empty: nothing remembered
        int predem;              // attachments waiting while the user logs in
        bool poskozena = false;  // the current firm database holds no database
    };
    const std::vector<Pripad> pripady = {
        {"the current one", [rok](const ZkusebniInstalace& i) { return databazeFirmy(i, rok); }, 1},
        {"another year", [](const ZkusebniInstalace& i) { return databazeFirmy(i, 2000); }, 1},
        {"outside the data folder", [](const ZkusebniInstalace& i) { return i.databazeDir() + QStringLiteral("x.fdb"); }, 0},
        {"nothing remembered", {}, 0},
        {"the current one damaged", [rok](const ZkusebniInstalace& i) { return databazeFirmy(i, rok); }, 1, true},
        {"nothing remembered, damaged", {}, 0, true},
    };
    QStringList zpravyPoskozene[2];
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        obnovSmycku();
        QString otevrena;
        {
            ZkusebniInstalace inst;
            inst.writeIni(ini(inst, {}));
            // An installation whose firm databases exist from earlier years of work.
            QDir().mkpath(inst.dataDir() + QStringLiteral("d00"));
            if (p.poskozena) {
                QFile f(databazeFirmy(inst, rok));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(20000, 'x'));
            } else {
                ASSERT_TRUE(QFile::copy(templatePath(QStringLiteral("DATA.FDB")), databazeFirmy(inst, rok)));
            }
            ASSERT_TRUE(QFile::copy(templatePath(QStringLiteral("DATA.FDB")), databazeFirmy(inst, 2000)));
            QFile::copy(templatePath(QStringLiteral("DATA.FDB")), inst.databazeDir() + QStringLiteral("x.fdb"));
            if (p.zapamatovana) settings::write(klic, QStringLiteral("DataDBName"), p.zapamatovana(inst));
            else settings::remove(klic, QStringLiteral("DataDBName"));
            ui::Responder r;
            ModalniSkript s;
            int predem = -1;
            s.pak([&predem](QWidget* w) {
                auto* d = qobject_cast<TFormHD1*>(w);
                ASSERT_NE(d, nullptr);
                predem = db::attachedAheadPending();
                prihlasPocatecnim(d);
            });
            inst.h02().H02_Init();
            EXPECT_EQ(predem, p.predem);
            EXPECT_EQ(db::attachedAheadPending(), 0);
            EXPECT_TRUE(prihlasenVLogu(QStringLiteral("správce (0)"))) << LogRadky().join('\n').toStdString();
            if (p.poskozena) {
                EXPECT_TRUE(AplikaceKonci());
                EXPECT_FALSE(DataModule1->pFIBDBData.connected());
                // Told with the installation's own folder, which differs between the runs.
                for (const QString& t : r.texts())
                    zpravyPoskozene[p.zapamatovana ? 0 : 1] << QString(t).replace(inst.programDir(), QStringLiteral("<program>/"));
                continue;
            }
            EXPECT_FALSE(AplikaceKonci()) << r.texts().join('\n').toStdString();
            ASSERT_TRUE(DataModule1->pFIBDBData.connected());
            EXPECT_EQ(DataModule1->pFIBDBData.path(), databazeFirmy(inst, rok));
            otevrena = databazeFirmy(inst, rok);
        }
        EXPECT_EQ(settings::read(klic, QStringLiteral("DataDBName")).toString(), otevrena);
    }
    EXPECT_FALSE(zpravyPoskozene[0].isEmpty());
    EXPECT_EQ(zpravyPoskozene[0].join('\n').toStdString(), zpravyPoskozene[1].join('\n').toStdString());
}
