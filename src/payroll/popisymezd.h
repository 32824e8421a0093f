#pragma once
// The Czech names of the wage record's fields, as the wage book labels them
// and as the calculation's messages name them: a user never reads a column
// name.
#include <QString>

// The caption of the field of the upper-case column `sloupec` of the wage
// record (its working fields too). A column nobody named gets a general
// "Údaj mzdy" text rather than its column name.
QString PopisPoleMzdy(const QString& sloupec);
