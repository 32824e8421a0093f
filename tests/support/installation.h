#pragma once
// A temporary installation: a program folder holding the templates, with the
// data module, the main window and the shared-routine form created as the
// program block creates them. Everything is removed with the object.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "shell/program.h"
#include "support/soubory.h"

namespace testsupport {

class TempInstallation {
public:
    // iniLines empty: no INI file (the program writes a new one).
    explicit TempInstallation(const QStringList& iniLines = {}, const QString& parametr = {});
    ~TempInstallation();

    QString programDir() const { return dir_.path() + QLatin1Char('/'); }
    QString dataDir() const { return programDir() + QStringLiteral("data/"); }
    void writeIni(const QStringList& lines, const QString& parametr = {}) const;

    TDataModule1& dm() const { return program_->dm(); }
    TFormH01& h01() const { return program_->h01(); }
    TFormH02& h02() const { return program_->h02(); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<Program> program_;
};

// Attaches the system and the firm database to the installation's data module
// as the program's account (an empty path leaves that one unattached).
void pripojDatabaze(TempInstallation& inst, const QString& sysPath, const QString& dataPath,
                    const QString& server = {});

} // namespace testsupport
