/*
 * Builds addresses of portal pages and opens them through a replacement function kept in one
 * function-local static or, while that is empty, through QDesktopServices.
 */
#include "payroll/podani/portal.h"
#include <QDesktopServices>
#include "payroll/podani/zapisovac.h"

namespace podani {

namespace {
std::function<bool(const QUrl&)>& otevirani()
{
    static std::function<bool(const QUrl&)> f;
    return f;
}
}   // namespace

QUrl StrankaPortaluCSSZ(const QString& cesta) { return QUrl(QStringLiteral("https://eportal.cssz.cz") + cesta); }

QString CestaTiskopisuPvPoj(int obdobi)
{
    // the page that offers the layout the file was written in
    const auto r = RozvrzeniProObdobi(QStringLiteral("PVPOJ"), obdobi);
    // A month without a layout and one whose layout is older than 2015 both give an empty path.
    if (!r || r->rocnik < 2015) return {};
    return QStringLiteral("/web/portal/tiskopisy-pvpoj-%1").arg(r->rocnik);
}

bool OtevriStranku(const QUrl& adresa)
{
    if (otevirani()) return otevirani()(adresa);
    return QDesktopServices::openUrl(adresa);
}

void NastavOtviraniStranek(std::function<bool(const QUrl&)> otevri) { otevirani() = std::move(otevri); }

}   // namespace podani
