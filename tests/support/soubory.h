#pragma once
// Files as the tests write and read them back.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// The bytes of a file; empty when it cannot be read.
QByteArray obsahSouboru(const QString& cesta);
// The report templates the build made, copied into the installation's program
// folder (tisksest/), where the program finds them.
void nakopirujPredlohy(const QString& programDir);
// Writes the bytes as the whole file (into a folder that exists); false when it cannot.
bool zapisSoubor(const QString& cesta, const QByteArray& obsah);
// The INI file "korvan" + parametr + ".ini" of a program folder, one line each.
bool zapisIni(const QString& programDir, const QStringList& lines, const QString& parametr = {});
// A text file's lines, empty lines left out.
QStringList readLines(const QString& path);
// Whether a program of that name is on the search path.
bool maProgram(const QString& nazev);

} // namespace testsupport
