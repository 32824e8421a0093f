#include "support/uzivatel.h"
#include "support/soubory.h"
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include "shared/startup/formh02.h"
#include "shell/formh01.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/prihlaseni.h"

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

} // namespace

UzivatelskyProgram::UzivatelskyProgram()
{
    // The first start makes the system and firm databases under the program
    // folder's data path; the installation's own copies would go unused.
    VolbyInstalace volby;
    volby.kopieDatabazi = false;
    inst_ = std::make_unique<ZkusebniInstalace>(volby);
    // The report templates lie in the program folder, as the build puts them there.
    nakopirujPredlohy(inst_->programDir());
    prihlaseni_ = std::make_unique<Prihlaseni>(QStringList{QStringLiteral("pelmik")});
    // The program starts as it does for a user: its main window shows, and the
    // start-up (databases, login, firm) runs once from the first showing.
    inst_->h01().show();
    QApplication::setActiveWindow(&inst_->h01());
    zpracujUdalosti();
    EXPECT_TRUE(inst_->h01().startProbehl());
    EXPECT_FALSE(AplikaceKonci()) << odpovedi_.texts().join(QStringLiteral(" | ")).toStdString();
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
}

} // namespace testsupport
