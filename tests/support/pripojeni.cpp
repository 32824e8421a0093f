#include "support/pripojeni.h"
#include "platform/settings.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"

namespace testsupport {

void PripojenaInstalace::pripoj(const QString& server, const QString& sysPath, const QString& dataPath)
{
    settings::setLocation(reg.path());
    OtevriLog(logDir.path());
    pripojDatabaze(inst, sysPath.isEmpty() ? sys.path() : sysPath, dataPath.isEmpty() ? data.path() : dataPath,
                   server);
    inst.h02().pripravDotazy();
    TH002.CU = kUzivatel;
}

void PripojenaInstalace::odpoj()
{
    if (LogOtevren()) UzavriLog();
    settings::setLocation({});
    TH002 = TH002Rec{};
}

db::Database& PripojenaInstalace::sysDb() { return inst.dm().pFIBDBSys; }
db::Database& PripojenaInstalace::datDb() { return inst.dm().pFIBDBData; }

} // namespace testsupport
