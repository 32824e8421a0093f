#pragma once
// Fixtures shared by the test programs.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include "platform/db/database.h"

namespace testsupport {

// The program folder of the build: templates, update scripts.
QString binDir();
// Full path of a template file in the program folder ("SYST.FDB", "data.fbk").
QString templatePath(const QString& name);

// A copy of a template database (SYST.FDB, DATA.FDB, REAL.FDB) in a fresh
// temporary folder, removed with the object; or in a folder of the caller's
// (an installation's database folder), which then removes it.
class TempDatabase {
public:
    explicit TempDatabase(const QString& templateName, const QString& fileName = QStringLiteral("test.fdb"));
    // In `folder`; an empty template name gives the path alone, with no file.
    TempDatabase(const QString& templateName, const QString& fileName, const QString& folder);
    const QString& path() const { return path_; }
    QString folder() const;
    // An attachment as the program's own account.
    std::unique_ptr<db::Database> connect() const;
private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
};

// The program's own database account for the embedded engine.
QString dbUser();
QString dbPassword();

} // namespace testsupport

namespace testsupport {

// The upgrade scripts of the templates of one kind ('s' system, 'd' firm) from
// version `od` on, as far as they go ("d533.isq", "d534.isq", …): a test that
// ages a database to `od` needs every later script, and a new script must not
// have to be added to each such test by hand.
QStringList skriptyOd(QChar druh, int od);
// Those scripts copied into an installation's "updatedb" folder (made when
// missing); a script already there is kept, so a test may put its own first.
bool kopirujSkriptyOd(const QString& updatedbDir, QChar druh, int od);

} // namespace testsupport
