#pragma once
// Pages of the authorities' portals opened in the desktop's browser. The
// opening goes through one replaceable function, so a test sees the address
// without a browser starting.
#include <QString>
#include <QUrl>
#include <functional>

namespace podani {

// The social-security e-portal's page of the path ("/web/portal/…").
QUrl StrankaPortaluCSSZ(const QString& cesta);
// The page of the monthly summary's layout for the month (empty before 2015).
QString CestaTiskopisuPvPoj(int obdobi);

// Opens the address in the desktop's browser; false when that fails.
bool OtevriStranku(const QUrl& adresa);
// Replaces the opening (tests); an empty function restores the browser.
void NastavOtviraniStranek(std::function<bool(const QUrl&)> otevri);

}   // namespace podani
