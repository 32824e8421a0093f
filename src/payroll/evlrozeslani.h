#pragma once
// The mail mode of the payslips in the wage book: the employees of the month
// chosen in the print dialog get their payslips mailed (payroll/evl.h) through
// the report runner and the mail routine, with the progress in the status bar;
// then what the user must know is handed to the caller and the mailing log is
// printed.
#include <QString>
#include <QStringList>
#include <functional>
#include "payroll/tiskmezd.h"

// The folder the payslips' PDFs are made in for their mails (the work folder's "vyplistky").
QString SlozkaVyplatnichListku();

class MemTable;
struct TiskovaUloha;

// The payslip report's parameter lines for the month (report, firm, month, year, address, IČO).
QStringList ParametryVyplatnichListku(const QString& nazev, int obdobi);
// Runs a payslip job in the output mode `zpus` with the wage entries
// `polozky` (may be none) as the detail rows under each employee's payslip.
bool SpustVyplatniListky(TiskovaUloha& uloha, MemTable* polozky, int zpus);

// `rname` is the payslip report chosen in the print list; `ukaz` shows the
// user the run's messages (all in one text) before the log is printed.
void RozesliVyplatniListky(int obdobi, const TiskMezd::VyberPracovniku& vyber, bool podleJmena, const QString& rname,
                           const std::function<void(const QString&)>& ukaz);

// The consent form for electronic payslips of the marked employees (keys of
// the book, one employee number each), else of the current one, in the
// output mode `zpus`; each employee's form on a page of its own. A key that is
// no employee number is refused through `ukaz` and nothing is printed.
void TiskSouhlasEVL(int cPracov, int zpus, const QStringList& oznaceni, const std::function<void(const QString&)>& ukaz);
