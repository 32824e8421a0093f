#pragma once
// The XML-signature module, opened on first use.
#include <QString>
#include "platform/eet/xmlsecrozhrani.h"

namespace eetmodul {
// The module's routines; nullptr (and the reason in *chyba) when it cannot be opened.
const KorvanXmlsecRozhrani* rozhrani(QString* chyba = nullptr);
// Whether the module is loaded in this process.
bool nacten();
} // namespace eetmodul
