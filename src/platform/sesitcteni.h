#pragma once
// The cells of the first sheet of an Excel workbook (.xlsx): its texts (shared
// texts resolved, numbers as written in the file) by row and column, both
// counted from 1. A file that is no workbook, a damaged sheet or a sheet over
// 64 MB is refused with the reason; cells beyond the limits given are left out.
#include <QMap>
#include <QString>

namespace sesit {

using Bunky = QMap<int, QMap<int, QString>>;   // row → column → text

// False with `chyba` (Czech, for the user) when the file cannot be read.
bool NactiPrvniList(const QString& soubor, int maxRadek, int maxSloupec, Bunky& bunky, QString& chyba);

} // namespace sesit
