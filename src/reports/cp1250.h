#pragma once
// Windows-1250, the code page of the templates' character codes (CHR, ORD)
// and of the generator's older INI files.
#include <QByteArray>
#include <QChar>
#include <QString>

// The character of a code 0..255.
QChar cp1250Char(int code);
// The code of a character; a character outside the code page gives its Unicode value.
int cp1250Code(QChar c);
QString fromCp1250(const QByteArray& bytes);
