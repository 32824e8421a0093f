// The main window's placement, kept in the user's settings across runs and
// corrected against the desktop it comes back to.
#include "shell/formh01.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"
#include "platform/settings.h"
#include <QGuiApplication>
#include <QScreen>

namespace {

const QString kKlic = QStringLiteral("\\Software\\Korvantis");

// Writes a value only when the settings hold another: an end that changed
// nothing leaves the settings file as it was.
bool zapisZmenu(const QString& name, const QString& value)
{
    if (settings::contains(kKlic, name) && settings::read(kKlic, name).toString() == value) return false;
    settings::write(kKlic, name, value);
    return true;
}

int cisloNastaveni(const QString& name, int def)
{
    bool ok = false;
    const int n = settings::read(kKlic, name).toString().trimmed().toInt(&ok);
    return ok ? n : def;
}

} // namespace

// ================================================================ placement

QRect TFormH01::OpravUmisteni(QRect r, const QRect& plocha)
{
    if (r.left() > plocha.width() - 800) r.moveLeft(1);
    if (r.top() > plocha.height() - 600) r.moveTop(1);
    if (r.width() > plocha.width()) r.setWidth(plocha.width());
    if (r.height() > plocha.height()) r.setHeight(plocha.height());
    if (r.left() < plocha.left()) r.moveLeft(1);
    return r;
}

void TFormH01::ObnovUmisteni()
{
    umisteno_ = true;
    move(1, 1);
    QRect r(cisloNastaveni(QStringLiteral("QX_Left"), 1), cisloNastaveni(QStringLiteral("QX_Top"), 1),
            cisloNastaveni(QStringLiteral("QX_Width"), 1024), cisloNastaveni(QStringLiteral("QX_Height"), 768));
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) r = OpravUmisteni(r, s->virtualGeometry());
    move(r.topLeft());
    resize(r.size());
    kalkX = cisloNastaveni(QStringLiteral("QX_KalkLeft"), -1);
    kalkY = cisloNastaveni(QStringLiteral("QX_KalkTop"), 0);
    const bool normalni = settings::read(kKlic, QStringLiteral("QX_WindowState")).toString() == QLatin1String("N");
    Qt::WindowStates st = windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
    if (!normalni) st |= Qt::WindowMaximized;
    setWindowState(st);
}

void TFormH01::UlozUmisteni()
{
    // A maximized or minimized window stores its normal placement, so that it
    // comes back there when the user restores it.
    const bool normalni = !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    QRect g(pos(), size());
    if (!normalni && normalGeometry().isValid()) g = normalGeometry();
    bool zmena = zapisZmenu(QStringLiteral("QX_Left"), QString::number(g.left()));
    zmena |= zapisZmenu(QStringLiteral("QX_Top"), QString::number(g.top()));
    zmena |= zapisZmenu(QStringLiteral("QX_Width"), QString::number(g.width()));
    zmena |= zapisZmenu(QStringLiteral("QX_Height"), QString::number(g.height()));
    zmena |= zapisZmenu(QStringLiteral("QX_WindowState"), normalni ? QStringLiteral("N") : QStringLiteral("A"));
    zmena |= zapisZmenu(QStringLiteral("QX_KalkLeft"), QString::number(kalkX));
    zmena |= zapisZmenu(QStringLiteral("QX_KalkTop"), QString::number(kalkY));
    if (zmena) settings::sync();
    if (TH002.Kod == 0)
        ZapisLog(QStringLiteral("Uložena pozice okna: %1, %2, %3, %4").arg(g.left()).arg(g.top()).arg(g.width()).arg(g.height()));
}
