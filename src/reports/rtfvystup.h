#pragma once
// The rendered pages as one RTF document: each laid-out page a group ending
// with a page break, each line of a text element a paragraph in a frame at
// the element's place, lines, rectangles and ellipses as drawing shapes
// anchored to the page. Text in Windows-1250. Pictures and barcodes are not
// written.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;
class TSestVystup;
class TVystPrvek;

// Writes the document to the stream; false in every case. Errors of the
// stream pass to the caller (std::runtime_error).
bool WriteRtfPages(TSestVystup& AVystup, QIODevice& AStream);
// Creates or overwrites the file and writes the document; false in every case.
bool WriteRtf(TSestVystup& AVystup, const QString& FileName);
// The RTF of one element with the font and colour tables and the offsets in
// 1/100 inch; empty for elements that produce nothing.
QByteArray PrevPrvekAsRtf(const TVystPrvek& APrvek, const QStringList& AFT, const QStringList& ACT, int OfsX,
                          int OfsY);
