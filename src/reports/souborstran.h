#pragma once
// The page file: a rendered report saved as a spool file of whole sheets
// (margins included), one enhanced metafile a page, that can be shown and
// printed again without its template or data.
//
// Layout (all numbers unsigned 32-bit little-endian, strings UTF-16LE):
//   header   version 0x00010000, header size 20 + 2n, offset of the document
//            name 16, offset of the output name 16 + 2n, the name's n code
//            units (the name, a NUL and one more NUL when that count is odd),
//            then four zero bytes (the empty output name);
//   per page a metafile-data record (type 12, size s, s bytes of the page's
//            enhanced metafile) and an empty extension record (type 13, size 0);
//   end      type 12 with size 0.
// Each page's metafile is a valid EMF (header, one comment, end of file);
// the comment carries the page's drawing in our own recorded form, which is
// what this program reads back.
#include <QByteArray>
#include <QString>
#include <vector>
#include "reports/souborstran_format.h"
#include "reports/tsestavatyp.h"

class QIODevice;
class QPicture;
class TSestVystup;

// ---- the output's page files

// Writes every laid-out page (with the background when the output prints it).
// True when everything was written; false on any write error, and nothing is
// written when there are no laid-out pages (true then).
bool WriteSplPages(TSestVystup& AVystup, QIODevice& AStream, const QString& DocumentName);
bool WriteSplPages(TSestVystup& AVystup, QIODevice& AStream, bool AWithBackground, const QString& DocumentName);
// Replaces the output's content with the pages of a page file: the output enters
// loaded mode, the page setup becomes A4 portrait without margins, the document
// name becomes the description. False when reading failed (the pages read so
// far stay).
bool LoadPagesFromSpl(TSestVystup& AVystup, QIODevice& AStream);

// The page file written to a path in one step: a complete file or none (a
// failed write leaves any earlier file as it was). seOK or seWriteFile.
TSestError UlozSplSoubor(TSestVystup& AVystup, const QString& FileName, const QString& DocumentName);
