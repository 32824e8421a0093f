#pragma once
// What the parts of the wage book share (formm12.cpp the pages and the
// period, formm12_mzda.cpp one employee's wage shown, entered and written,
// formm12_tisk.cpp the prints, formm12_zdravotni.cpp the health-insurance
// overviews).
#include <QString>

inline QString Tm12(const char* t) { return QString::fromUtf8(t); }

// The fields typed as "A" or "N": the top-up to an account, the common tax,
// a deduction paid to an account.
inline bool anoNe12(const QString& n)
{
    return n == QLatin1String("DOPLSPOR") || n == QLatin1String("DANX")
           || (n.startsWith(QLatin1String("SR")) && n.size() <= 4 && n.mid(2).toInt() > 0);
}

// The caption of the wage record's field of the upper-case column `n`.
QString popisekPole12(const QString& n);

// A code looked up, or picked by the user, in the list `seznam`: the found or
// chosen row's key into `kod` and its column NAZEV into `nazev`. `vynutit`:
// an empty code opens the list too. False when nothing was taken.
bool vyberKodu12(QString& kod, QString& nazev, const QString& klic, const QString& seznam, const QString& dotaz,
                 bool vynutit);
