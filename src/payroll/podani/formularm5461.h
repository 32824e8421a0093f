#pragma once
// The employee's annual settlement on the official PDF form: the stored
// settlement rows of a tax year as the form's fields (the form's own field
// names, which number the rows differently from the window), and the form of
// that tax year. No widgets, no database.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>
#include "payroll/predanipodani.h"

namespace podani {

// The form's file for the tax year ("M5461_27.pdf" for 2022 and 2023).
QString FormularM5461(int rok);
// The fields of one settlement: a row of M051 with the employee's DatNar.
PredaniPodani::PoleFormulare PoleM5461(const QVariantMap& radek, int rok);
// The form data of the year's settlements, one after another in the one list.
QByteArray XfdfM5461(const QList<QVariantMap>& radky, int rok);

}   // namespace podani
