#pragma once
// The size a dialog had on this workstation, kept among the per-user values
// under `kod` + "HEIGHT" and `kod` + "WIDTH" of the workstation's number.
#include <QSize>
#include <QString>

class QWidget;

// Resizes `okno` to its stored size, never below `nejmensi` nor beyond its
// screen; without a stored size (or a system database) to `nejmensi`.
void NastavVelikostOkna(QWidget* okno, const QString& kod, QSize nejmensi);
// Stores the size `okno` has now; does nothing without a system database.
void UlozVelikostOkna(const QWidget* okno, const QString& kod);
