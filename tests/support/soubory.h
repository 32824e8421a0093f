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
// A small program standing for an outside one: a shell script `jmeno` in
// `slozka` that writes its arguments, one a line, into `vystup` beside itself
// (whole, through a temporary name). Its path; empty when it cannot be made.
QString vnejsiProgram(const QString& slozka, const QString& jmeno, const QString& vystup);
// The bytes of a file another program writes, waited for up to ten seconds;
// empty when it does not come.
QByteArray pockejNaSoubor(const QString& cesta);

} // namespace testsupport
