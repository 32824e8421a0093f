/*
 * Fills the temporary program folder with its files, resets the process-wide TH002 and Volby, and
 * only then creates the Program over that folder. The databases are attached in a separate step
 * through that Program's data module, so the installation has to be constructed before
 * pripojDatabaze and stay alive while they are used.
 */
#include "support/installation.h"
#include "support/fixtures.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/datamodule1.h"
#include "shell/formh01.h"
#include "shared/context/th002.h"
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace testsupport {

TempInstallation::TempInstallation(const QStringList& iniLines, const QString& parametr)
{
    for (const char* f : {"SYST.FDB", "DATA.FDB", "REAL.FDB", "syst.fbk", "data.fbk", "real.fbk"})
        QFile::copy(templatePath(QString::fromLatin1(f)), programDir() + QString::fromLatin1(f));
    // The code-list templates that ship in the program folder's updatedb/.
    const QDir vzory(templatePath(QStringLiteral("updatedb")));
    const QStringList nazvy = vzory.entryList({QStringLiteral("HC01*.sql"), QStringLiteral("UC10*.sql"),
                                               QStringLiteral("HC06*.sql"), QStringLiteral("MC*.sql")},
                                              QDir::Files);
    // QFile::copy creates no directories, so the subfolder has to exist before the loop.
    if (!nazvy.isEmpty()) QDir().mkpath(programDir() + QStringLiteral("updatedb"));
    for (const QString& n : nazvy)
        QFile::copy(vzory.filePath(n), programDir() + QStringLiteral("updatedb/") + n);
    if (!iniLines.isEmpty()) writeIni(iniLines, parametr);
    // These globals outlive an installation; values left by an earlier one are replaced before
    // Program is constructed.
    TH002 = TH002Rec();
    Volby = InstallOptions();
    ZrusPozadavekKonce();
    program_ = std::make_unique<Program>(programDir(), parametr);
}

TempInstallation::~TempInstallation()
{
    // Reset here because members are destroyed only after this body: ZrusPozadavekKonce thus runs
    // once Program is gone.
    program_.reset();
    ZrusPozadavekKonce();
}

void TempInstallation::writeIni(const QStringList& lines, const QString& parametr) const
{
    zapisIni(programDir(), lines, parametr);
}

void pripojDatabaze(TempInstallation& inst, const QString& sysPath, const QString& dataPath, const QString& server)
{
    if (!sysPath.isEmpty()) inst.dm().pFIBDBSys.connect(server, sysPath, dbUser(), dbPassword());
    if (!dataPath.isEmpty()) inst.dm().pFIBDBData.connect(server, dataPath, dbUser(), dbPassword());
}

} // namespace testsupport
