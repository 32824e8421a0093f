#pragma once
// "Daň z příjmu" of the wage book: the income-tax overviews of a month or of
// a range of months, and the months' sums the employer's annual statements
// (of the advances and of the withholding tax) are made of; the firm as the
// statements name it. No widgets here.
#include <QString>
#include <QStringList>
#include <vector>
#include "payroll/podani/vyuctovanidane.h"

class MemTable;
namespace db { class Transaction; }

namespace DanZPrijmu {

// The print's choices, in the order of the dialog.
enum Volba { PodleZamestnancu = 0, Prehled = 1, Podklad = 2, VyuctovaniZalohove = 3, VyuctovaniSrazkove = 4 };
QStringList Volby();
// "TMZDAN01" … "TMZDAN03" for the three overviews.
QString Sestava(int volba);

// The months of the print: within one year, the first not after the last,
// the months 1 to 12; the message refusing them, empty when they are good.
QString KontrolaObdobi(int rok, int mes1, int mes2);

// The wage records of one month, one row per employee, by name or by number,
// with PocetSrDan and PocetZalDan.
void NactiZamestnance(db::Transaction& t, int obdobi, bool podleJmena, MemTable& radky);
// The sums of the wage records of each month of the range, one row per month.
void NactiMesice(db::Transaction& t, int obd1, int obd2, MemTable& radky);
// The same sums as the statements take them, the months ascending.
std::vector<podani::MesicDane> MesiceVyuctovani(db::Transaction& t, int obd1, int obd2);

// The firm from the accounting parameters and the login context.
podani::PlatceDane Platce();

}   // namespace DanZPrijmu
