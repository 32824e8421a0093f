#pragma once
// The mail mode of the payslips in the wage book: the employees of the month
// chosen in the print dialog get their payslips mailed (payroll/evl.h) through
// the report runner and the mail routine, with the progress in the status bar;
// then what the user must know is handed to the caller and the mailing log is
// printed.
#include <QString>
#include <functional>
#include "payroll/tiskmezd.h"

// The folder the payslips' PDFs are made in for their mails (the work folder's "vyplistky").
QString SlozkaVyplatnichListku();

// `rname` is the payslip report chosen in the print list; `ukaz` shows the
// user the run's messages (all in one text) before the log is printed.
void RozesliVyplatniListky(int obdobi, const TiskMezd::VyberPracovniku& vyber, bool podleJmena, const QString& rname,
                           const std::function<void(const QString&)>& ukaz);
