#pragma once
// The deduction prints of the wage book: the month's (or months') deductions
// by type or by employee with the payees' bank data, the payouts sent to bank
// accounts, the supplementary pension and life insurance, the union fees and
// the meal-allowance flat rate, the pension-saving list, and the pension
// company's contribution file reached from the same print choice. The rows
// of the overviews by type and by employee are gathered in the work table
// M075, which lives only in the reading transaction. No widgets, no messages.
#include <QString>
#include <QStringList>
#include <vector>
#include "payroll/tiskmezd.h"

class MemTable;
namespace db { class Transaction; }

namespace TiskSrazek {

// The choices of the print dialog, in their order.
enum Polozka {
    PodleDruhu = 0,        // "Přehled podle druhu srážky"
    PodlePracovniku,       // "Přehled podle pracovníků"
    DoplatkyNaUcet,        // "Doplatky na účet"
    PenzijniPrehled,       // "Penzijní připojištění - přehled"
    PenzijniHlaseni,       // "Penzijní připojištění - hlášení"
    ZivotniPojisteni,      // "Životní pojištění"
    OdborovePrispevky,     // "Odborové příspěvky"
    StravenkovyPausal,     // "Stravenkový paušál"
    ExportCSOB,            // "Export dat PP pro ČSOB" (a file, no report)
    PocetPolozek
};

// The caption of a choice.
QString Popis(int polozka);
// The report of a choice: "TMZSRA01" … "TMZSRA08"; the overviews by type and
// by employee with the bank accounts take the variant ending in "U". Empty
// for the contribution file.
QString Sestava(int polozka, bool sUcty);
// Whether a choice reads a range of months (the others read the first month).
bool RozsahMesicu(int polozka);

struct Zadani {
    int polozka = PodleDruhu;
    int obd1 = 0, obd2 = 0;              // yyyymm; a range lies within one year
    QString druh1, druh2;                // a range of deduction types (text), empty = all
    TiskMezd::VyberPracovniku vyber;
    bool podleJmena = false;
};

// The deductions of the choices by type and by employee: every slot of the
// wage records in the range whose type is a positive number and lies in the
// type range (compared as text, both ends included; only the upper end given
// sets no range). One month gives a row per slot; a range sums the amounts
// per employee and type. Ordered by type or by employee, by number or name.
void NactiSrazky(db::Transaction& t, const Zadani& z, MemTable& radky);
// The rows of the choices 2 to 7 for the first month of `z`.
void NactiPrehled(db::Transaction& t, const Zadani& z, MemTable& radky);
// The employees of a month who take part in pension saving with their
// assessment base and contribution.
void NactiDuchSpor(db::Transaction& t, int obdobi, bool podleJmena, MemTable& radky);

// The pension companies named by the employees with a wage record in the
// month (codes of the insurers' list), ordered.
QStringList PenzijniSpolecnosti(db::Transaction& t, int obdobi);

// The parameter lines of the deduction reports: the report, the firm's name,
// street, post code, town and company number, the month ("1-3" for a range of
// the overviews by type and by employee), the year, then the meal-allowance
// code, rate and flat rate of the payroll parameters.
struct Firma {
    QString nazev, ulice, psc, misto, ico;
};
struct Stravne {
    QString kod, sazba, pausal;
};
QStringList Parametry(const QString& sestava, const Firma& f, const Zadani& z, const Stravne& s);

}   // namespace TiskSrazek
