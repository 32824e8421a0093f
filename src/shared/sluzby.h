#pragma once
// Small self-contained services: digests and folders.
#include <QString>

// SHA-1 of the text taken one byte a character (below 128 as is, anything else
// as '?'), 40 upper-case hexadecimal digits. Passwords are stored this way.
QString VratSHA1(const QString& text);
// SHA-1 of a file's bytes; throws std::runtime_error for a missing file.
QString VratSHA1Souboru(const QString& fileName);
// True when the folder exists or could be created with all its parents.
bool VytvorSlozku(const QString& path);
