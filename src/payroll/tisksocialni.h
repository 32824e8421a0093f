#pragma once
// The month's social-insurance summary from the wage book's print list: the
// print dialog with the month, the account and the output, then the PVPOJ
// file for the e-portal (saved where the user chooses, the portal page
// opened) or for the outside filing client, the official PDF form's data, or
// the report of the premiums per employee; from April 2026 the unified
// monthly employer report in place of the overview; and the notice that the
// discount on the premium is claimed for the book's current employee.
#include <QString>

class MemTable;
class QWidget;

namespace TiskSocialni {

// The outputs of the dialog, in its order.
// The first three are the separate premium overview, offered for the months
// before the unified monthly report; that report is offered from its first month.
enum Vystup { PdfFormular = 0, EPortal = 1, AlisPvs = 2, PoPracovnicich = 3, OznameniSlevy = 4, JednotneHlaseni = 5 };

// The whole print: `cPracov` the book's current employee, `zpus` the output
// mode of the report, `datTisk` the rows of the report, `tiskarna` the printer.
void Spust(QWidget* rodic, int cPracov, int zpus, MemTable& datTisk, const QString& tiskarna);

}   // namespace TiskSocialni
