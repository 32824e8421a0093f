// What the assets register's window files share.
#pragma once
#include <QString>
#include "shared/context/globaly.h"
#include "shared/startup/formh02.h"

namespace formd11_p {

// The user's right to a command of the register; without the start-up panel
// (a window opened on its own) every command is allowed.
inline bool pravoD020(const char* kod)
{
    return !FormH02 || FormH02->PravoTab(QStringLiteral("D020"), QLatin1String(kod));
}

} // namespace formd11_p
