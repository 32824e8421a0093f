#pragma once
// The tax portal's host as the filings reach it: a setting, since the
// portal's address is not ours.
#include <QString>

QString HostitelPortalu(const QString& klic, const QString& vychozi);
// The EPO portal's host, the one most filings go to.
QString HostitelEPO();
