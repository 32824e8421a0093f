#pragma once
// HTML export of rendered pages, one page at a time: every element an
// absolutely positioned block (one pixel per 1/100 inch), every picture or
// barcode a bitmap file beside the HTML; and one page as a vector picture
// file (PDF) where the pages are exported as metafiles.
//
// HTML is written in Windows-1250 with LF line ends; texts are escaped
// (& < > ") and the head names the character set.
#include <QString>

class QIODevice;
class TSestVystup;
class TVystPrvek;

// The head and the foot of an HTML document. True when everything was written.
bool WriteHtmlBegin(QIODevice& AStream);
bool WriteHtmlEnd(QIODevice& AStream);
// The blocks of laid-out page Page (0-based); a page outside the laid-out pages
// writes nothing (true). Picture files go to ADir, named AImagesName with its
// extension replaced by the element's number on the page and ".bmp". False when
// a write (of the HTML or of a picture file) failed.
bool WriteHtmlPage(TSestVystup& AVystup, QIODevice& AStream, const QString& ADir, const QString& AImagesName, int Page);
// The HTML of one element (empty for elements that write nothing). A picture or
// barcode is saved as ADir/AFile; ok becomes false when that failed.
QString PrevPrvekAsHtml(const TVystPrvek& APrvek, int OfsX, int OfsY, const QString& ADir, const QString& AFile,
                        bool* ok = nullptr);

// One page as a vector picture (PDF) of the printable area, or of the whole sheet
// with AWithBorder. The short forms take the background from the output and no
// border. A page outside the current pages writes nothing (true).
bool WriteEmfPage(TSestVystup& AVystup, QIODevice& AStream, int Page, bool AEnhanced);
bool WriteEmfPage(TSestVystup& AVystup, QIODevice& AStream, int Page, bool AEnhanced, bool AWithBackground);
bool WriteEmfPage(TSestVystup& AVystup, QIODevice& AStream, int Page, bool AEnhanced, bool AWithBackground,
                  bool AWithBorder);
