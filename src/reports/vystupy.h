#pragma once
// The operations that get a report out: prepare it, print it on a printer or
// into a printer's file, show it in the preview window, write its pages as
// RTF, metafiles, HTML, text or a page file, and preview or print a page
// file. Every operation answers a TSestError.
//
// The layout run that fills the pages and the printer, metafile, HTML, text
// and page-file writers come from the report engine's output module; it
// installs them here (VystupySestavy) at start-up. An operation whose step is
// not installed answers seJina and writes nothing.
#include "shared/context/globaly.h"   // TiskBezi (set while a report prints)
#include <QRect>
#include <QString>
#include <functional>
#include "reports/tsestavatyp.h"

class QIODevice;
class TSestava;
class TSestVystup;
class TFormSestP;

struct TVystupySestavy {
    // The layout run: lays the report out into its output (TiskovaUloha's progress shown when ShowInfo).
    std::function<TSestError(TSestava&, TSestVystup&)> PripravPreview;
    // The graphic print and the text-printer print of pages od..do with copies and a job name;
    // false when the user aborted.
    std::function<bool(TSestVystup&, int od, int doStr, int kopie, const QString& popis)> Print, PrintGeneric;
    // Text-printer output of all pages into a stream.
    std::function<bool(TSestVystup&, QIODevice&)> Text;
    // One page as an enhanced or a standard metafile.
    std::function<bool(TSestVystup&, int page, QIODevice&, bool background, bool border)> Emf;
    std::function<bool(TSestVystup&, int page, QIODevice&, bool background)> Wmf;
    // The page file of all pages with a document name.
    std::function<bool(TSestVystup&, QIODevice&, const QString& name)> Spl;
    std::function<bool(TSestVystup&, QIODevice&)> NactiSpl;
    // One page as HTML: beginning, page and end; pictures into the folder under the name.
    std::function<bool(TSestVystup&, int page, QIODevice&, const QString& dir, const QString& images)> Html;
};
TVystupySestavy& VystupySestavy();


// Lays the report out into its output (events, template read anew, OnError on failure).
TSestError Prepare(TSestava& S, TSestVystup& V);

TSestError Print(TSestava& S, TSestVystup& V);
TSestError PrintTo(TSestava& S, TSestVystup& V, int APrinterIndex);
// Prints on the current printer the pages the report has laid out already (no layout run of its own).
TSestError PrintPrepared(TSestavaTyp& S, TSestVystup& V);
TSestError PrintToFile(TSestava& S, TSestVystup& V, int APrinterIndex, const QString& AFileName);

// The preview window over the output; a rectangle with left edge −1 prepares without showing.
TSestError Preview(TSestava& S, TSestVystup& V);
TSestError PreviewWhere(TSestava& S, TSestVystup& V, const QRect& ARect, int AZoom);
TSestError DelejPreview(TSestavaTyp& S, TSestVystup& V, const QRect& ARect, int AZoom, bool JeEdit);

// Numbered files: tisk.emf and page 3 give tisk3.emf.
QString CislovanySoubor(const QString& AFileName, int APage, const QString& APripona);

TSestError WritePagesToRtfStream(TSestava& S, TSestVystup& V, QIODevice& AStream);
TSestError WritePagesToRtf(TSestava& S, TSestVystup& V, const QString& ADir, const QString& AFileName);
TSestError WritePageToEmf(TSestVystup& V, const QString& AFileName, int APage, bool AWithBackground,
                          bool AWithBorder = false);
TSestError WritePagesToEmf(TSestava& S, TSestVystup& V, const QString& AFileName, bool AWithBackground,
                           bool AWithBorder = false);
TSestError WritePageToWmf(TSestVystup& V, const QString& AFileName, int APage, bool AWithBackground);
TSestError WritePagesToWmf(TSestava& S, TSestVystup& V, const QString& AFileName, bool AWithBackground);
TSestError WritePagesToSpl(TSestava& S, TSestVystup& V, const QString& AFileName, bool AWithBackground);
TSestError WritePageToHtml(TSestVystup& V, const QString& ADir, const QString& AFileName, const QString& AImagesName,
                           int APage);
TSestError WritePagesToHtml(TSestava& S, TSestVystup& V, const QString& ADir, const QString& AFileName,
                            const QString& AImagesName);
TSestError WriteToFile(TSestava& S, TSestVystup& V, const QString& AFileName);

TSestError WriteToStream(TSestava& S, TSestVystup& V, QIODevice& AStream);
TSestError WritePageToEmfStream(TSestVystup& V, QIODevice& AStream, int APage, bool AWithBackground,
                                bool AWithBorder = false);
TSestError WritePageToWmfStream(TSestVystup& V, QIODevice& AStream, int APage, bool AWithBackground);
TSestError WritePagesToSplStream(TSestava& S, TSestVystup& V, QIODevice& AStream, bool AWithBackground);
TSestError WritePageToHtmlStream(TSestVystup& V, QIODevice& AStream, const QString& ADir, const QString& AImagesName,
                                 int APage);

TSestError PreviewFromSplStream(TSestavaTyp& S, TSestVystup& V, QIODevice& AStream);
TSestError PreviewFromSpl(TSestavaTyp& S, TSestVystup& V, const QString& AFileName);
TSestError PrintFromSplStreamTo(TSestVystup& V, QIODevice& AStream, int APrinterIndex);
TSestError PrintFromSplTo(TSestVystup& V, const QString& AFileName, int APrinterIndex);
inline TSestError PrintFromSpl(TSestVystup& V, const QString& AFileName) { return PrintFromSplTo(V, AFileName, -1); }
