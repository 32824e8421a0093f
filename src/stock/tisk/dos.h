#pragma once
// The dot-matrix print route: a prepared printout (its parameter lines, head
// rows and line rows) handed as text files to an outside print program.
//
// "tiskdos/tiskdata.txt" in the program folder, one record a line, each
// 'A','B','C' (values as they are, line breaks inside a value become
// blanks), CP1250 with CR LF: the output mode, the print variant (characters
// 8 and 9 of the template name), the copies, every parameter line as
// 'PAR1','PAR<i>','<text>', the usual selling price setting, then every head
// row ('S021','#1','' … fields … 'S021','#2','') and every line row (S022).
// "tiskdos/zpus.txt": "TISK" for a mode above 20, "A" otherwise.
// Both files appear whole or not at all. The outside program is only the
// installation's command (PrikazTiskuDOS), started without a shell.
#include <QString>
#include <QStringList>

class MemTable;
struct TiskovaUloha;

namespace stock {

// The installation's command of the print program with its arguments
// (INI key TiskDosPrikaz, read at start-up); empty, as by default: the files
// are written and no program is started.
QString& PrikazTiskuDOS();
// The folder of the two files: program folder + "tiskdos/".
QString SlozkaTiskuDOS();
// The lines of "tiskdata.txt" (without line ends). The heads are left at their
// end, the lines unfiltered.
QStringList RadkyTiskuDOS(int zpus, int pocet, MemTable* DatH, MemTable* DatP, const TiskovaUloha* aSestava);
// Writes the data file for a mode above 20, always the mode file, then starts
// the configured program and waits for it. A file that cannot be written
// throws std::runtime_error; the program's exit code is not examined.
void TiskDOS1(int zpus, int pocet, MemTable* DatH, MemTable* DatP, TiskovaUloha* aSestava);

} // namespace stock
