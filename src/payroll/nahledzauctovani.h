#pragma once
// The month's posting of the payroll as the windows preview it: the wage
// book's recap and document, and the closing window's computation, start from
// the same entry of the signed-in workstation.
#include <QDate>
#include <QString>
#include <functional>
#include "payroll/zauctovanimezd.h"

class MemTable;

// What a posting of `obdobi` dated `datum` needs of the signed-in workstation.
zauctovanimezd::ZadaniZauctovani ZadaniZauctovaniMezd(int obdobi, const QDate& datum);

// The wage book's posting preview: the posting of `obdobi` computed, its recap
// (in the layout of the report `sestava` when given) and then its document
// previewed over `rekapitulace` and `doklad` (kept by the caller while a
// preview is open); a failed computation told through `ukaz`.
void NahledZauctovaniMezd(int obdobi, const QString& sestava, MemTable& rekapitulace, MemTable& doklad,
                          const std::function<void(const QString&)>& ukaz);
