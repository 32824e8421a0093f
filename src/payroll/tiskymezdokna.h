#pragma once
// The payroll prints both payroll books offer (the wage book and the personnel
// book): each asks for its choices in its print dialog, reads its rows through
// the payroll print services and hands the report to the runner.
#include <QStringList>
#include <functional>
#include "payroll/tiskmezd.h"

class MemTable;
class QWidget;

namespace TiskyMezdOkna {

// What a book hands its prints: where the dialogs hang, the month it shows,
// its current and marked employees, the order it lists in, the rows the
// report runs over and the payslips' detail rows (both kept by the book while
// the preview is open), and how it tells the user a message and a failure.
struct KnihaTisku {
    QWidget* rodic = nullptr;
    int obdobi = 0;
    int cPracov = 0;
    QStringList oznaceni;
    bool podleJmena = false;
    MemTable& datTisk;
    MemTable& polozky;
    std::function<void(const QString&)> zprava;
    std::function<void(const QString&)> chyba;
    // the e-mail address and subject typed in the book's print dialog
    QString mailAdresa, mailPredmet;
    // how the book asks the user yes or no (none: the answer is no)
    std::function<bool(const QString&)> dotaz;
};

// The payslips of a month for all, the marked or a range of employees,
// printed or mailed to each consenting employee.
void VyplatniListky(const KnihaTisku& k, int zpus);
// The advance list of a month: standing, extraordinary or both advances.
void ZalohovaListina(const KnihaTisku& k, int zpus);
// The payout list of a month: cash (with the notes and coins), to accounts, or all payouts.
void VyplatniListina(const KnihaTisku& k, int zpus);
// The payroll ledger cards of the chosen months of a year for all, the
// marked or a range of employees: the ledger rebuilt for this workstation first.
void MzdovyList(const KnihaTisku& k, int zpus);
// The 13th-salary list of a payout period computed earlier, of all or of a
// range of centres; the marked employees do not count.
void Seznam13Platu(const KnihaTisku& k, int zpus);

// "Přehled mzdových výměrů": the assessments of a range of periods (of the
// current employee, a range or everyone, of a centre range) as the copy of
// each assessment, by employee or by period.
void MzdoveVymery(const KnihaTisku& k, int zpus);

// "Přehled slev na dani" of the payroll month: every credit, or the child
// benefit with the children, of all, the marked or a range of employees.
void PrehledSlevNaDani(const KnihaTisku& k, int zpus);

// "Kontrolní sestavy" of a month of the wage book: the six checks of the
// calculation, restricted to the marked employees when there are any.
void KontrolniSestavy(const KnihaTisku& k, int zpus);

// "Tabulkový rozbor mezd": one ledger line over the months for each employee,
// or the hours of the agreements to perform work, the ledger rebuilt first.
void TabulkovyRozborMezd(const KnihaTisku& k, int zpus);

// The prints both books route alike (payslips, advance and payout lists): run
// for `rutina` and true, or false for a routine of the book's own.
bool SpustSpolecnyTisk(TiskMezd::Rutina rutina, const KnihaTisku& k, int zpus);

}   // namespace TiskyMezdOkna
