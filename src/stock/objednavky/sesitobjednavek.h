#pragma once
// The received orders as a workbook: the heads of the orders on the sheet
// "Objednávky", their lines on the sheet "Položky", in the order of the keys.
// No widgets, no messages.
#include <QString>
#include <QStringList>
#include <functional>

class MemTable;
namespace db { class Transaction; }

namespace stock::objednavky {

// The heads and the lines of the orders `klice` (order numbers) into `hlavy`
// and `radky`; a key that is no number or no order adds nothing.
void NactiObjednavkyDoSesitu(db::Transaction& tr, const QStringList& klice, MemTable& hlavy, MemTable& radky);

// Writes both tables as the workbook `soubor`; false with the reason in `chyba`.
bool ZapisSesitObjednavek(const QString& soubor, const MemTable& hlavy, const MemTable& radky, QString* chyba,
                          const std::function<void()>& krok = {});

} // namespace stock::objednavky
