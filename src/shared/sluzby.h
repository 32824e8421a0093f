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
// Copies a template database to `cil` aside first and renames it, so that a
// broken copy never stands as the database; the copy is readable by the owner only.
bool KopirujVzorDatabaze(const QString& vzor, const QString& cil);
// Lets the window system repaint between the steps of a long routine
// (user input waits until the routine has finished).
void Prekresli();
