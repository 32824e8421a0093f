#include "support/uzivatel.h"
#include <map>
#include <memory>
#include <QTabBar>
#include <QTabWidget>
#include "support/soubory.h"
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shared/startup/hesla.h"
#include "shared/text/tajemstvi.h"
#include "shell/formh01.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/prihlaseni.h"
#include "platform/programtime.h"

namespace testsupport {

namespace {

QString bezAmpersandu(QString s)
{
    return s.remove(QLatin1Char('&'));
}

QAction* polozka(const QList<QAction*>& akce, const QString& text)
{
    for (QAction* a : akce)
        if (bezAmpersandu(a->text()) == text) return a;
    return nullptr;
}

// The first start makes the system and firm databases under the program
// folder's data path; the installation's own copies would go unused.
VolbyInstalace volbyProgramu()
{
    VolbyInstalace volby;
    volby.kopieDatabazi = false;
    return volby;
}

// The program starts as it does for a user: its main window shows, and the
// start-up (databases, login, firm) runs once from the first showing. The
// report templates lie in the program folder, as the build puts them there.
// The login (and any other dialog) is answered by `prihlaseni`.
std::unique_ptr<Prihlaseni> spust(ZkusebniInstalace& inst, const ui::Responder& odpovedi)
{
    nakopirujPredlohy(inst.programDir());
    auto prihlaseni = std::make_unique<Prihlaseni>(QStringList{QStringLiteral("pelmik")});
    inst.h01().show();
    QApplication::setActiveWindow(&inst.h01());
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(inst.h01().startProbehl());
    EXPECT_FALSE(AplikaceKonci()) << odpovedi.texts().join(QStringLiteral(" | ")).toStdString();
    // The day's rates count as loaded: the main window's tick a second after
    // the start would otherwise fetch them in the middle of whatever the test
    // does (the tests of the rates drive the tick themselves).
    TH002.DatumKurzu = programtime::today();
    TH002.DTimeKurzu = programtime::now();
    return prihlaseni;
}

// What the program's first start wrote into its folder: the INI file and the
// database folder (the engine's lock folder aside). One real first start per
// test program makes it and ends, as a user's first start and end do; the
// programs of its tests start on copies of it. A first start of each test's
// own cost a good part of the test's time and made nothing else. What a first
// start makes depends on its day (the firm's year, the payroll's month): a
// test whose clock shows another day starts on a record of that day's own.
class ZaznamPrvnihoStartu {
public:
    static const ZaznamPrvnihoStartu& jeden()
    {
        static std::map<QDate, std::unique_ptr<const ZaznamPrvnihoStartu>> podleDne;
        std::unique_ptr<const ZaznamPrvnihoStartu>& z = podleDne[programtime::today()];
        if (!z) z.reset(new ZaznamPrvnihoStartu());
        return *z;
    }

    // The files into a new program folder, its own path in the INI file.
    void rozbal(const QString& programDir) const
    {
        QFile ini(programDir + iniSoubor());
        if (!ini.open(QIODevice::WriteOnly) || ini.write(QString(ini_).replace(puvodni_, programDir).toUtf8()) < 0)
            ADD_FAILURE() << "could not write " << ini.fileName().toStdString();
        for (const QString& f : databaze_)
            if (!zkopiruj(zaznam_.filePath(f), programDir + f)) ADD_FAILURE() << "could not copy " << f.toStdString();
    }

private:
    static QString iniSoubor() { return QStringLiteral("korvan.ini"); }

    static bool zkopiruj(const QString& z, const QString& kam)
    {
        return QDir().mkpath(QFileInfo(kam).path()) && QFile::copy(z, kam);
    }

    ZaznamPrvnihoStartu()
    {
        ui::Responder odpovedi;
        ZkusebniInstalace inst(volbyProgramu());
        // The start runs on the installation's private settings store (and
        // nothing else of attaching): what the test that happens to come
        // first has set does not go into the record, and that test's own
        // start meets the store as it found it.
        Pripojeni jenNastaveni;
        jenNastaveni.system = jenNastaveni.data = jenNastaveni.log = jenNastaveni.dotazy = false;
        jenNastaveni.uzivatel = -1;
        inst.pripoj(jenNastaveni);
        puvodni_ = inst.programDir();
        spust(inst, odpovedi).reset();
        // The administrator set a password of his own at the first start, as
        // it asks; the tests' programs log in with the known test password.
        UlozOtiskHesla(inst.dm().pFIBDBSys, QStringLiteral("H011"), QStringLiteral("HESLO"),
                       PocatecniHesloSpravce(), QStringLiteral("CU"), 0, true);
        inst.ukonciProgram();
        inst.odpoj();
        QFile ini(puvodni_ + iniSoubor());
        if (ini.open(QIODevice::ReadOnly)) ini_ = QString::fromUtf8(ini.readAll());
        else ADD_FAILURE() << "the first start wrote no " << iniSoubor().toStdString();
        const QDir slozka(puvodni_);
        QDirIterator it(inst.dataDir(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = slozka.relativeFilePath(it.next());
            if (f.contains(QStringLiteral("/fblock/"))) continue;
            // A path of the first start's folder kept in a database would
            // lead every copy back to that folder.
            QFile obsah(slozka.filePath(f));
            if (obsah.open(QIODevice::ReadOnly) && obsah.readAll().contains(puvodni_.toUtf8()))
                ADD_FAILURE() << f.toStdString() << " names the folder of the first start";
            if (!zkopiruj(slozka.filePath(f), zaznam_.filePath(f))) ADD_FAILURE() << "could not keep " << f.toStdString();
            databaze_ << f;
        }
    }

    QTemporaryDir zaznam_;
    QString puvodni_, ini_;
    QStringList databaze_;
};

} // namespace

UzivatelskyProgram::UzivatelskyProgram()
{
    const ZaznamPrvnihoStartu& prvni = ZaznamPrvnihoStartu::jeden();
    inst_ = std::make_unique<ZkusebniInstalace>(volbyProgramu());
    prvni.rozbal(inst_->programDir());
    prihlaseni_ = spust(*inst_, odpovedi_);
}

UzivatelskyProgram::UzivatelskyProgram(const std::function<void(ZkusebniInstalace&)>& predStartem)
{
    const ZaznamPrvnihoStartu& prvni = ZaznamPrvnihoStartu::jeden();
    inst_ = std::make_unique<ZkusebniInstalace>(volbyProgramu());
    prvni.rozbal(inst_->programDir());
    predStartem(*inst_);
    prihlaseni_ = spust(*inst_, odpovedi_);
}

UzivatelskyProgram::UzivatelskyProgram(VlastniPrvniStart)
{
    inst_ = std::make_unique<ZkusebniInstalace>(volbyProgramu());
    prihlaseni_ = spust(*inst_, odpovedi_);
}

UzivatelskyProgram::UzivatelskyProgram(VlastniPrvniStart, const std::function<void(ZkusebniInstalace&)>& predStartem)
{
    inst_ = std::make_unique<ZkusebniInstalace>(volbyProgramu());
    predStartem(*inst_);
    prihlaseni_ = spust(*inst_, odpovedi_);
}

UzivatelskyProgram::~UzivatelskyProgram()
{
    prihlaseni_.reset();
    inst_.reset();
}

bool UzivatelskyProgram::menu(const QStringList& cesta)
{
    if (cesta.isEmpty()) return false;
    QAction* a = polozka(h01().menuBar()->actions(), cesta.first());
    for (int i = 1; a && i < cesta.size(); ++i) {
        QMenu* m = a->menu();
        a = m ? polozka(m->actions(), cesta.at(i)) : nullptr;
    }
    if (!a) {
        ADD_FAILURE() << "no menu item " << cesta.join(QStringLiteral(" → ")).toStdString();
        return false;
    }
    if (!a->isEnabled()) {
        ADD_FAILURE() << "menu item disabled: " << cesta.join(QStringLiteral(" → ")).toStdString();
        return false;
    }
    a->trigger();
    zpracujUdalosti();
    return true;
}

QWidget* UzivatelskyProgram::fokus()
{
    return QApplication::focusWidget();
}

void UzivatelskyProgram::klavesa(Qt::Key k, Qt::KeyboardModifiers m)
{
    QWidget* w = fokus();
    if (!w) {
        ADD_FAILURE() << "no widget has the focus";
        return;
    }
    QTest::keyClick(w, k, m);
    zpracujUdalosti();
}

void UzivatelskyProgram::pis(const QString& text)
{
    for (const QChar c : text) {
        QWidget* w = fokus();
        if (!w) {
            ADD_FAILURE() << "no widget has the focus";
            return;
        }
        testsupport::pis(w, QString(c));
        zpracujUdalosti();
    }
}

void UzivatelskyProgram::klikni(QWidget* w, QPoint kde)
{
    if (!w) {
        ADD_FAILURE() << "no widget to click";
        return;
    }
    QApplication::setActiveWindow(w->window());
    QTest::mouseClick(w, Qt::LeftButton, {}, kde.isNull() ? w->rect().center() : kde);
    zpracujUdalosti();
}

void UzivatelskyProgram::zpracujUdalosti()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The program's own event loop deletes a closed window before the user's
    // next key; without it a window closed long ago would go, and hand the
    // focus back, whenever some inner loop of a later step happened to run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void zalozka(QTabWidget* t, const QString& titulek)
{
    ASSERT_TRUE(t);
    for (int i = 0; i < t->count(); ++i)
        if (t->tabText(i) == titulek) {
            QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
            UzivatelskyProgram::zpracujUdalosti();
            ASSERT_EQ(t->currentIndex(), i) << titulek.toStdString();
            return;
        }
    FAIL() << "no page " << titulek.toStdString();
}

void prepis(QWidget* w, const QString& text)
{
    UzivatelskyProgram::klikni(w);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClicks(w, text);
}

} // namespace testsupport
