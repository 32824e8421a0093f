#pragma once
// The preview's PDF document: the rendered pages drawn through Qt's PDF
// output at their places on an A4 sheet, attachment PDFs appended after the
// report's pages, the whole file encrypted with a password when asked
// (after the appending, so that the result stays protected) and signed by the
// configured signing program; the default file name from the mail subject,
// and the attachment for a mail.
#include "shared/context/globaly.h"   // PdfNahledu and Vytisteno
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;
class TSestVystup;

// The preview's PDF settings for the next PDF (set by the module that prints).
// The password is kept in memory only: never logged, shown or stored.
struct TPdfNahledu {
    bool PdfPriZavreni = false;   // closing the preview writes the PDF without showing it
    bool SifrovatPdf = false;     // encrypt with HesloPdf
    QString HesloPdf;
    // PDF files appended after the report's pages, in order; when empty, the shared
    // attachment list of the print hub (TFormH02::SeznamPriloh) is used.
    QStringList PrilohyPdf;
    QString PosledniPdf;          // the last PDF written
};

// Progress of a long step: the maximum once, then each step (value, maximum).
using PrubehPdf = std::function<void(int, int)>;

// A subject turned into a file name: blanks become "_", ":" and the path
// separators "/" and "\" are dropped, and ".." cannot remain (a firm's name
// must not lead the file out of its folder).
QString NazevZPredmetu(const QString& APredmet);
// The default name of the report's PDF: with `ACelaCesta` a subject "#" + path is
// that path as given (the module print routines' form); a subject otherwise gives
// the work folder's "<subject>.pdf"; no subject a temporary "$text<n>.pdf".
QString VychoziNazevPdf(const QString& APredmet, bool ACelaCesta);

// Draws every page onto a PDF written to the device (A4 in the page setup's
// orientation; each element shifted 10 mm right and 12 mm down). False with
// the reason in `AChyba` when drawing failed.
bool KresliPdf(TSestVystup& AVystup, QIODevice& AZarizeni, QString* AChyba = nullptr, const PrubehPdf& APrubeh = {});
// The same into a file, which appears whole or not at all.
bool ZapisPdfSoubor(TSestVystup& AVystup, const QString& ASoubor, QString* AChyba = nullptr,
                    const PrubehPdf& APrubeh = {});

// Appends the pages of the attachment files after the pages of `ASoubor` (or makes
// it of the attachments alone when it does not exist). An attachment that is no
// PDF, is damaged or is protected by a password is left out; its reason goes to
// `AVynechane`. Failures of the report's own file throw std::runtime_error and
// leave it as it was.
void PripojPrilohyPdf(const QString& ASoubor, const QStringList& APrilohy, QStringList& AVynechane,
                      const PrubehPdf& APrubeh = {});
// Encrypts the file in place (AES-256) with the password for opening and for
// changes; throws std::runtime_error and leaves the file as it was on failure.
void SifrujPdf(const QString& ASoubor, const QString& AHeslo);
// Number of pages of a PDF file (-1 when it does not open without a password).
int PocetStranPdf(const QString& ASoubor, const QString& AHeslo = {});

// Writes the report's PDF as the preview does (name from VychoziNazevPdf when
// `AFname` is empty): draw, append PrilohyPdf, encrypt when asked, sign when the
// stock parameters ask (always with mode 1, with mode 2 only when `AShift`), and
// show it when `AShowDoc`. Messages go to the user; true when the drawing succeeded.
bool WritePDF1(TSestVystup& AVystup, bool AShowDoc, QString& AFname, bool AShift, const PrubehPdf& APrubeh = {});
// The attachment of a preview's mail: the RTF of the pages when the login context
// asks for it, else a PDF (encrypted when asked, signed when the signing mode is
// set, without attachments). Empty when nothing could be written.
QString PrilohaMailu(TSestVystup& AVystup);
// Seam to the RTF writer of the rendered pages: until it is installed a mail in
// the RTF format falls back to the PDF.
using ZapisRtfFn = std::function<bool(TSestVystup&, const QString&)>;
void NastavZapisRtf(ZapisRtfFn fn);
bool ZapisRtfVystupu(TSestVystup& AVystup, const QString& ASoubor);
