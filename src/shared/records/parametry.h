#pragma once
// Per-user values (H006 of the system database) and small questions to the
// report catalogue (HS07). All of them use the shared form's system-database
// query and transaction, which each of them restarts first.
#include <QString>

// Owners of a value: 0 the installation, a user number, a workstation number,
// or 999 for the signalling values that are written even when unchanged.
inline constexpr int VlastnikInstalace = 0;
inline constexpr int VlastnikSignal = 999;

// The stored text, or an empty text when there is none. Database errors go to the caller.
void VratParam(int cu, const QString& kod, QString& text);
QString VratParam(int cu, const QString& kod);
// Stores the text; an unchanged text is not written again (except under owner
// 999). Reports its own errors; does nothing without a system database.
void ZapisParam(int cu, const QString& kod, const QString& text);

// Number of copies of a report (any variant when `varianta` is empty): 1 when
// the catalogue has no such report, 0 when its count is empty.
int NactiPocetKopii(const QString& nazevSestavy, const QString& varianta);
// True when the catalogue holds the report; otherwise the progress panel says so.
bool KontrolaPredlohy(const QString& nazevSestavy, const QString& varianta);
