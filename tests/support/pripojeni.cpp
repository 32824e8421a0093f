#include "support/pripojeni.h"

namespace testsupport {

void PripojenaInstalace::pripoj(const QString& server, const QString& sysPath, const QString& dataPath)
{
    Pripojeni p;
    p.server = server;
    p.sysPath = sysPath;
    p.dataPath = dataPath;
    p.uzivatel = kUzivatel;
    ZkusebniInstalace::pripoj(p);
}

} // namespace testsupport
