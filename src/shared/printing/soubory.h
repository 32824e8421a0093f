#pragma once
// Shared routines around files and programs outside the database: temporary
// file names, the export-folder check, a file copy and a ".bak" backup;
// opening documents, starting programs with or without waiting, Word and the
// PDF signing program; a partner's e-mail address; and the print run on a
// list of reports (print dialog, then the caller's data, then the run).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include "shared/printing/tisk.h"

class QObject;
namespace db { class Transaction; }

// The work folder with its closing "/": the installation's work folder, the
// system's temporary folder while there is none.
QString VratPracovniSlozku();

// A fresh temporary file name "$" + prefix + number + "." + extension: the
// file is reserved (made empty) in the work folder so that no later call and
// no other program takes the same name while it is in use. With `doSlozky` 1
// the name comes with the work folder. Empty when the work folder cannot be written.
QString VratDocasnySoubor(const QString& predpona, const QString& pripona, int doSlozky);

// The folder of a path (up to its last separator) exists afterwards: mode 0
// only checks, 1 creates the last level when missing, 2 asks first.
bool KontrolaSlozky(const QString& cesta, int rezim);
// Copies a file; the target appears whole or not at all. Throws std::runtime_error on failure.
void KopirujSoubor(const QString& zdroj, const QString& cil);
// Moves an existing file to its ".bak" name (the extension replaced; appended
// when there is none), replacing an older backup.
void ZalohujSoubor(const QString& soubor);

// Opens a file with its program, or starts a program with the arguments, in
// the folder given. Gives a value above 32 on success, else an error code:
// 2 no such file, 31 nothing could open it.
int ExecuteFile(const QString& soubor, const QStringList& parametry = {}, const QString& slozka = {});
// Opens a document in its own folder. Programs and scripts are refused
// (they would run instead of opening): false with a message.
bool SpustDokum(const QString& soubor);
// Opens a document in the word processor of this workstation ("CESTA_WORD",
// else one found on the system, which is then remembered).
void SpustWord(const QString& dokument);
// Starts a program with an argument list: with `cekat` its exit code; 99 when
// it cannot start; 98 when started without waiting.
uint32_t ExecAndWait(const QString& program, const QStringList& argumenty, bool cekat);
// Signs a PDF with the configured signing program (stock parameters): 99
// unless the program ran; with "_signed" result files the name given back is
// that of the signed file. Reports its own errors.
int PodepisPDF(QString& soubor);

// The e-mail address of a firm of the address book by its short name, else by
// its registered name; empty when none.
QString NajdiMailAdr(const QString& firma);
// The address book gives the look-up, in the transaction given, at start-up.
void RegistrujHledaniMailu(std::function<QString(db::Transaction& t, const QString& firma)> hledani);

// A print run on a list of reports: the print dialog (a dialog of its own),
// then for a mode above 20 the job is prepared (`uloha`); the caller prepares
// its data and calls DalsiTiskKonec with the mode. `zpus` is 0 when nothing
// is to be printed.
void DalsiTiskStart(int& zpus, const QString& titulek, int pocet, const TPoleTisku& pole, QObject* zdrojDat,
                    TiskovaUloha& uloha);
// Runs the job in the mode; the e-mail mode writes its pages into a temporary
// file "$email<n>.rtf" of the work folder for the runner to send.
void DalsiTiskKonec(int zpus, TiskovaUloha& uloha);
