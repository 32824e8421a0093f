#pragma once
// The report runner of the program: runs a print job (a template name, its
// rows and pages) through the layout run and the printer output, and hands a
// laid-out report to the preview when one is installed; the PDF modes write the
// laid-out report as a PDF file (the preview's PDF writer) named from the job's
// mail subject ("#" + path: that path); mode 25 writes the pages as text lines
// into the job's file; output 51 opens the template designer.
#include <functional>
#include <memory>
#include <QRect>
#include "shared/printing/tisk.h"

class TSestava;
class ReportRowSource;

class SpoustecTisku : public SpoustecSestav {
public:
    void TiskSestavy(TiskovaUloha& uloha, int zpus) override;

    // The preview of a laid-out report (its output holds the pages); installed by
    // the preview window. Without it the preview mode prints nothing and logs so.
    std::function<void(TSestava&)> Nahled;
    // While Nahled runs: the window and zoom the job's owner asked for (empty and 0: none).
    QRect OknoNahledu;
    int ZoomNahledu = 0;
    // The template store; the report catalogue unless a caller sets another.
    std::function<bool(TSestava&)> NactiPredlohu;

private:
    // Output 51: the administrator's designer on the job's template, stored back into the catalogue.
    void upravPredlohu(TSestava& s, bool sRadky, const QString& popis);
};

// The program's runner, installed with NastavSpoustecSestav at start-up.
SpoustecTisku& spoustecTisku();
void InstalujSpoustecTisku();

// The rows of a job as a report's row source: a book's list or rows held in
// memory; null when the job has none.
std::unique_ptr<ReportRowSource> zdrojRadkuUlohy(const TiskovaUloha& uloha);
