#pragma once
// What the parts of the personnel book share (formm11.cpp the pages,
// formm11_pole.cpp the fields' checks, formm11_zapis.cpp the record's write
// with its children and deductions, formm11_tisk.cpp the prints).
#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariantMap>
#include "platform/currency.h"

inline QString Tm11(const char* t) { return QString::fromUtf8(t); }
inline QString castkaTextM11(Currency c, int des) { return QLocale(QLocale::Czech).toString(c.toDouble(), 'f', des); }

// The child and deduction grids: column, caption.
constexpr const char* kDetiM11[][2] = {{"PORADI", "Pořadí"}, {"JMENO", "Jméno"},   {"RC", "Rodné číslo"},
                                    {"NAROZEN", "Narozen"}, {"ZTP", "ZTP/P"}, {"SLEVAKC", "Sleva Kč"}};
constexpr const char* kSrazkyM11[][2] = {{"DRUHSRAZ", "Druh"},   {"MESSPLAT", "Měsíčně"}, {"BACISLO", "Účet"},
                                      {"BASMER", "Banka"},    {"VARSYM", "VS"},        {"SPECS", "SS"}};

inline QDate datumM11(const QString& t)
{
    const QString s = t.trimmed();
    for (const char* f : {"dd.MM.yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(s, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

// A value checked in a code list through the value picker: true with the
// found or chosen row (the value takes its key); a cancelled pick of a check
// that covers empty values too gives back `puvodni`.
bool vyberZeSeznamuM11(QString& hodnota, const QString& puvodni, const QString& klic, const QString& seznam,
                       const QString& dotaz, bool vcetnePrazdne, QVariantMap& radek);
