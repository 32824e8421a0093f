#pragma once
// "Uložit do Excelu" of the cost and revenue analysis: the balance table
// written as a workbook sheet whose totals are live formulas (the class
// totals, the result, the centre or order totals, the firm total, and each
// account's total over its centres), so that the user can work on in the
// spreadsheet. Each formula carries the value it gives for readers that do
// not compute. No widgets.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>
#include "platform/currency.h"

class MemTable;
namespace sesit { class ZapisSesitu; }

namespace rozborxls {

// One row of the balance table, in its order (by account; by centre, order
// or output and account).
struct Radek {
    QString ucet, nazev, nazevCJ, trida, stred, nazevStred, zakazka, nazevZak;
    Currency obratObd, obrat;
};
std::vector<Radek> RadkyU053(const MemTable& u053);

struct Parametry {
    int typ = 0;            // 0 firm, 1 by centre, 2 by order, 3 by output
    int typR = 6;           // 6 costs and revenues, 5 costs only (the upper account's first digit)
    int obd1 = 0, obd2 = 0;
    int ucet1 = 0;
    QString jazyk;          // empty Czech, "DE" Czech and German, another: no heads
    std::function<QString(const QString&)> nazevStrediskaDE;   // HC51's German name of a centre
    Currency kurzEUR;       // the comprehensive analysis: crowns per euro
};

// The sheet onto the workbook's current sheet.
void NaplnList(sesit::ZapisSesitu& z, const std::vector<Radek>& radky, const Parametry& p);

// A sheet of the comprehensive analysis ("Komplexní rozbor"), the simple
// layout varied: every group's total whatever the range, a heading after each
// class total, the centre beside the costs (typR 5), and two kinds of its own:
// 8 the costs and revenues in crowns and in euros (costs negative and red,
// `typR` 7, no year column), 9 the costs without the centres' subtotals.
// The result of the costs and revenues is all revenue totals less all cost totals.
void NaplnList2(sesit::ZapisSesitu& z, const std::vector<Radek>& radky, const Parametry& p);

// The cost centres' sheet: the code, the name and the German name of each.
struct Stredisko {
    QString stred, nazev, nazevDE;
};
void NaplnStrediska(sesit::ZapisSesitu& z, const std::vector<Stredisko>& strediska);

// The names of the comprehensive analysis's five sheets, in order.
QStringList ListyKomplexu();

} // namespace rozborxls
