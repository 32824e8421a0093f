// The main window's menu: built from the menu table, items found by name and
// by right, their commands given by the modules, their rights and visibility,
// and the hot keys that run them.
#include "shell/formh01.h"
#include "shared/transfer/posta.h"
#include "shared/startup/formh02.h"
#include "shared/context/prava.h"
#include "shared/context/th002.h"
#include "shell/menuh01.h"
#include "platform/db/dberror.h"
#include "platform/ui.h"
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <exception>

namespace {

int cisloSkupiny(const QString& skupina)
{
    for (int i = 0; i < 8; ++i)
        if (skupina.compare(QLatin1String(SkupinyPrav[i]), Qt::CaseInsensitive) == 0) return i + 1;
    return 0;
}

} // namespace

// ================================================================ menu

void TFormH01::vytvorMenu()
{
    for (const HlavniMenuH01& hm : TabulkaMenuH01()) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(hm.titulek));
        m->setObjectName(QString::fromLatin1(hm.nazev));
        m->menuAction()->setObjectName(QString::fromLatin1(hm.nazev));
        m->setSeparatorsCollapsible(true);
        if (hm.tag) m->setProperty("tag", hm.tag);
        if (hm.skryte) m->menuAction()->setVisible(false);
        menu_ << m;
        if (m->objectName() == QLatin1String("mnuOkno")) mnuOkno_ = m;
        const int skupina = cisloSkupiny(QString::fromLatin1(hm.skupina));
        for (const PolozkaMenuH01& p : hm.polozky) {
            if (p.separator) {
                QAction* s = m->addSeparator();
                if (qstrcmp(p.nazev, "-") != 0) s->setObjectName(QString::fromLatin1(p.nazev));
                continue;
            }
            QAction* a = m->addAction(QString::fromUtf8(p.titulek));
            a->setObjectName(QString::fromLatin1(p.nazev));
            if (p.kod && skupina) {
                a->setProperty("pravo", skupina * 100 + p.kod);
                a->setProperty("skupina", QString::fromLatin1(hm.skupina));
                a->setProperty("kod", p.kod);
            }
            if (p.skryta) a->setVisible(false);
            connect(a, &QAction::triggered, this, [this, a] {
                const auto it = prikazy_.constFind(a->objectName());
                if (it == prikazy_.constEnd() || !*it) return;
                try {
                    (*it)();
                } catch (const db::DbError& e) {
                    ui::ErrorBox(e.text());
                } catch (const std::exception& e) {
                    ui::ErrorBox(QString::fromUtf8(e.what()));
                }
            });
            // The item's own enabled state is the right; a group of its own,
            // enabled while the command exists, holds it disabled until then.
            // So the rights routine may set the enabled state directly, before
            // or after the window arrives.
            auto* g = new QActionGroup(a);
            g->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
            g->addAction(a);
            polozky_ << a;
        }
    }
    if (QMenu* s = hlavniMenu(QStringLiteral("mnuSoubor"))) s->setProperty("helpContext", 2);
    if (QAction* a = polozkaMenu(QStringLiteral("mnuCSklady"))) a->setProperty("helpContext", 242001);

    // The commands the shell itself carries. Every other item gets its command
    // from the module that brings its window (NastavPrikaz); until then it stays disabled.
    NastavPrikazyShellu();
    // A remark to the maker's support, written in the mail compose window.
    NastavPrikaz(QStringLiteral("mnuHemail"), [] { PoslatPripominkuMailem(); });
    for (QAction* a : std::as_const(polozky_)) nastavPovoleni(a);
}

QList<QAction*> TFormH01::polozkyMenu() const { return polozky_; }

QAction* TFormH01::polozkaMenu(const QString& nazev) const
{
    for (QAction* a : polozky_)
        if (a->objectName() == nazev) return a;
    // Named separators.
    for (QMenu* m : menu_)
        for (QAction* a : m->actions())
            if (a->objectName() == nazev) return a;
    return nullptr;
}

QAction* TFormH01::polozkaPodlePrava(int pravo) const
{
    for (QAction* a : polozky_)
        if (a->property("pravo").toInt() == pravo && pravo > 0) return a;
    return nullptr;
}

QAction* TFormH01::polozkaPodlePrava(const QString& skupina, int kod) const
{
    const int s = cisloSkupiny(skupina);
    if (s == 0 || kod <= 0 || kod > 99) return nullptr;
    return polozkaPodlePrava(s * 100 + kod);
}

QMenu* TFormH01::hlavniMenu(const QString& nazev) const
{
    for (QMenu* m : menu_)
        if (m->objectName() == nazev) return m;
    return nullptr;
}

bool TFormH01::NastavPravoPolozky(const QString& skupina, int kod, bool povoleno)
{
    QAction* a = polozkaPodlePrava(skupina, kod);
    if (!a) return false;
    NastavPravo(a, povoleno);
    return true;
}

void TFormH01::NastavPravo(QAction* polozka, bool povoleno)
{
    if (polozka) polozka->setEnabled(povoleno);
}

void TFormH01::NastavPrikaz(const QString& nazev, std::function<void()> prikaz)
{
    if (prikaz) prikazy_.insert(nazev, std::move(prikaz));
    else prikazy_.remove(nazev);
    if (QAction* a = polozkaMenu(nazev)) nastavPovoleni(a);
}

bool TFormH01::maPrikaz(const QString& nazev) const { return prikazy_.contains(nazev); }

void TFormH01::nastavPovoleni(QAction* a)
{
    if (QActionGroup* g = a->actionGroup()) g->setEnabled(prikazy_.contains(a->objectName()));
}

bool TFormH01::SpustPolozku(const QString& nazev)
{
    QAction* a = polozkaMenu(nazev);
    if (!a || !a->isEnabled() || a->isSeparator()) return false;
    a->trigger();
    return true;
}

void TFormH01::NastavViditelnostMenu()
{
    for (const char* n : {"mnuSklady", "mnuVyroba", "mnuMzdy", "mnuMajetek", "mnuKancelar"})
        if (QMenu* m = hlavniMenu(QString::fromLatin1(n))) m->menuAction()->setVisible(true);
    for (const char* n : {"mnuCSklady", "mnuCVyroba", "mnuCMzdy", "mnuCMajetek"})
        if (QAction* a = polozkaMenu(QString::fromLatin1(n))) a->setVisible(true);
    for (const char* n : {"mnuEvidence", "mnuStravovani"})
        if (QMenu* m = hlavniMenu(QString::fromLatin1(n))) m->menuAction()->setVisible(false);
    for (const char* n : {"mnuCReality", "mnuCStravovani"})
        if (QAction* a = polozkaMenu(QString::fromLatin1(n))) a->setVisible(false);
}

void TFormH01::NastavPolozkyInstalace()
{
    if (QAction* a = polozkaMenu(QStringLiteral("mnuDochazka"))) a->setVisible(Volby.ZobrazitDochazku);
    if (QAction* a = polozkaMenu(QStringLiteral("mnuProhlidky"))) a->setVisible(Volby.ZobrazitDochazku);
    if (QAction* a = polozkaMenu(QStringLiteral("mnuDovolene"))) a->setVisible(Volby.ZobrazitDovolene);
    // The rent records' menu with the module on: its parameters and the SIPO closing.
    if (QMenu* m = hlavniMenu(QStringLiteral("mnuEvidence"))) m->menuAction()->setVisible(TH002.QXRealOpen == 1);
}

bool TFormH01::HorkaKlavesa(int identifikator)
{
    const char* polozka = PolozkaHorkeKlavesy(identifikator);
    if (!polozka) return false;
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    SpustPolozku(QString::fromLatin1(polozka));
    return true;
}
