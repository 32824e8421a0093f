#pragma once
// New versions: the version on offer, its description and the upgrade package
// come over HTTPS from the address the installation sets (installation
// parameter "UPGRD_URL"); a package is kept and handed to the setup program
// only when its detached signature ("<package>.sig", Ed25519) checks against
// the key that ships with the program ("<program folder>qx_upgrade.pem").
// No widgets here: the window (admin/formhd8.h) asks and shows.
#include <QByteArray>
#include <QString>
#include <QUrl>

namespace upgrade {

inline constexpr const char* SouborVerze = "qx_verze.txt";
inline constexpr const char* SouborPopisu = "qx_popis.md";
inline constexpr const char* SouborBalicku = "qx_upgrade.zip";
inline constexpr const char* SouborKlice = "qx_upgrade.pem";

// The installation's address of new versions; empty with `chyba` set when it
// is not set or is not an https address.
QUrl Adresa(QString* chyba);
// One file of that address, whole, or empty with `chyba` set.
QByteArray Stahni(const QUrl& adresa, const QString& soubor, QString* chyba, qint64 nejvic = 512ll << 20);
// Empty when `podpis` is `data`'s signature under the key in `klicPem`, else why not.
QString OverPodpis(const QByteArray& data, const QByteArray& podpis, const QByteArray& klicPem);
// The key that ships with the program; empty with `chyba` when it is missing or too big.
QByteArray KlicProgramu(const QString& programDir, QString* chyba);
// Downloads the package and its signature, checks them and saves both
// (`cil` and `cil`.sig, each whole or not at all). Empty when done.
QString StahniBalicek(const QUrl& adresa, const QString& programDir, const QString& cil);
// Checks the saved package against its signature again, writes
// "<program folder>param.txt" with the setup program's command line and
// starts "<program folder>qxinstal" with "<package>" "<program folder>"
// <window>, without waiting. Empty when started.
QString SpustInstalaci(const QString& balicek, const QString& programDir, quint64 okno);
// The command line param.txt holds.
QString PrikazovaRadka(const QString& balicek, const QString& programDir, quint64 okno);

} // namespace upgrade
