#pragma once
// The actions of the workstation's EET settings, without widgets: the usual
// settings, the test of the settings by a verification send, and the check
// at the opening of a firm's data.
#include <QDateTime>
#include <QString>
#include "platform/programtime.h"

class TDotazyUkonu;

namespace eetreg {

// "Běžné nastavení": asks first; the start date, the ordinary mode, the
// certificate files of the program's "cert" folder and no archive, on
// workstation 1 also both queue checks. The premises number the tax portal
// assigned stays as it is. True when written.
bool BezneNastaveni(TDotazyUkonu& dotazy);

// "Test nastavení EET": the settings' checks, then a test sale sent in
// verification mode; the status text ("Cert.platný do …") or empty when a
// check stopped it (its message given to `dotazy`).
QString TestNastaveni(TDotazyUkonu& dotazy);
// The unit of a count of days: "den", "dny", "dnů".
QString JednotkaDnu(qint64 dnu);
// The status text of a certificate valid to `platnost` as of `dnes`.
QString TextPlatnosti(const QDateTime& platnost, double casZpracovani, const QDate& dnes = programtime::today());

// At the opening of a firm's data: from the year 2023 on EET is switched off
// on every workstation; before, a root certificate of the old authority is
// replaced by its successor from the program's "cert" folder.
void KontrolaRootCertEET(int rok, TDotazyUkonu& dotazy);

// The opening of a firm's data: the root certificate, then the queue when the
// workstation checks it at start-up; the end of the program: the queue when
// it checks it then. Questions through the accounting form's answerer.
void PoOtevreniFirmy();
void PriKonciProgramu();

} // namespace eetreg
