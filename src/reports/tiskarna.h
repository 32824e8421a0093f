#pragma once
// Printer output of rendered pages: Print sends every page as its page
// picture to a graphic printer (cutting a page that is larger than the sheet
// onto several sheets or scaling it down after asking); PrintGeneric sends
// the text of the pages through the character grid to a text-only printer
// (a CUPS raw queue); WriteStream, Write and WriteTxt write the same grid
// text to a stream or file (the plain-text export).
#include <QString>
#include <functional>

class QIODevice;
class QPrinter;
class TSestVystup;

// Prints pages StartPage..EndPage (1-based) Kopie times with the job title Popis
// on the printer (the current printer when none is given). True when everything
// was sent or there was nothing to print; false when the options window was
// cancelled, the job was aborted (bAbort set during printing) or the printer
// failed. poUloze, when given, is called after each job that ended normally.
bool Print(TSestVystup& AVystup, int StartPage, int EndPage, int Kopie, const QString& Popis, bool& bAbort,
           QPrinter* APrinter = nullptr, const std::function<void(QPrinter&)>& poUloze = {});

// The same for a text-only printer: the grid text of each copy goes as one raw
// job to the queue AFronta, the current printer's when empty ("lp -o raw").
// False when the queue cannot take it.
bool PrintGeneric(TSestVystup& AVystup, int StartPage, int EndPage, int Kopie, const QString& Popis, bool& bAbort,
                  const QString& AFronta = {});

// The grid text of the pages, Kopie times. True when written; false when aborted
// or a write failed. Loaded pages have no text and write nothing.
bool WriteStream(TSestVystup& AVystup, QIODevice& AStream, int StartPage, int EndPage, int Kopie,
                 const QString& Popis, bool& bAbort);
// The same into a file, written in one step: a complete file or none.
bool Write(TSestVystup& AVystup, const QString& FileName, int StartPage, int EndPage, int Kopie,
           const QString& Popis, bool& bAbort);
// All laid-out pages, one copy.
bool WriteTxt(TSestVystup& AVystup, const QString& FileName);
