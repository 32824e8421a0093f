#pragma once
// Amounts as the payroll windows show them and read them back from what the
// user typed (Czech decimal comma, spaces between thousands).
#include <QString>
#include "platform/currency.h"

// The amount with `des` decimals in Czech notation.
QString TextCastkyMezd(Currency c, int des);
// The typed amount; an empty text is 0. False when the text is no amount.
bool CtiCastkuMezd(const QString& text, Currency& c);
// A typed number too large for an amount (an amount holds 14 digits before
// its decimal comma): the text is a number, but out of range rather than no
// amount at all.
bool CastkaMimoRozsah(const QString& text);
