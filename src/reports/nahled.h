#pragma once
// "Prohlížení sestavy před tiskem": the modal window in which laid-out pages
// are looked at before anything leaves the program: zoom and panning, page
// moves, printing through the print dialog, exports, RTF into the word
// processor, the PDF shown, saved (optionally encrypted) or mailed.
#include <QDialog>
#include <QPicture>
#include <QRect>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class TPicture;
class TSestVystup;
class TPrintDialogTyp;
class PlochaNahledu;

// The outputs of the rendered pages that the printer and file writers provide
// (installed by the report engine's output module at start-up); an action
// whose output is missing stays disabled.
struct TVystupyNahledu {
    // Prints pages od..do (1-based) with copies and a job name; generic = the text printer.
    std::function<void(TSestVystup&, int od, int doStr, int kopie, const QString& uloha, bool generic)> Tisk;
    std::function<void(TSestVystup&, const QString&)> Text;        // the text file
    std::function<void(TSestVystup&, int strana, const QString&)> Metafile;   // one page as EMF/WMF
    std::function<void(TSestVystup&, const QString&)> Spl;         // the page file of all pages
    // One page as HTML: the page, the picture folder and the picture name.
    std::function<void(TSestVystup&, int strana, const QString&, const QString&, const QString&)> Html;
};
TVystupyNahledu& VystupyNahledu();

class TFormSestP : public QDialog {
    Q_OBJECT
public:
    explicit TFormSestP(QWidget* parent = nullptr);
    ~TFormSestP() override;

    // Hooks of the opener.
    std::function<void()> FBeforePrint, FAfterPrint;
    std::function<void(TFormSestP*, int)> FCustomEvent;

    void SetBackground(const TPicture* ABackground, const QRect& ARect, bool APrint);
    void DoDisablePrint();
    void DoSetCustomControl(bool AVisible, const QString& AHint);
    void SetVystup(TSestVystup* AVystup);
    void SetZoom(int AZoomIndex);
    void SetPreviewFromEdit(bool AEdit);
    int PreviewWidth() const;
    int PreviewHeight() const;

    // The PDF of the pages, shown or not; `fname` empty: the name from the subject.
    bool WritePDF1(bool aShowDoc, QString& fname);
    // "Uložit do PDF": the save dialog, the PDF and the remembered folder.
    void SavePDF1();
    void Mail();
    void Word();
    void Tisk();
    // Page moves of the range.
    void PrvniStrana();
    void PredchoziStrana();
    void DalsiStrana();
    void PosledniStrana();
    void ZobrazStranu();
    // The exports of "Uložit do souboru"; `kind` 0 text, 1 RTF, 2 page metafile, 3 all
    // metafiles, 4 SPL, 5 page HTML, 6 all HTML.
    void Export(int kind);

    int FZoomIndex = 6;
    float FMeritkoPr = 1.0f;
    QRect FOblastTisku;
    bool shift1 = false;
    bool FPane = false;
    QPoint FPanePos;

    QAction *ActionKonec, *ActionEdit, *ActionPrint, *ActionUser, *ActionWord, *ActionMail, *ActionPDF, *ActionSave;
    QAction *ActionPgFi, *ActionPgUp, *ActionPgDn, *ActionPgLa, *ActionPage;
    QAction* ActionZoom[11];
    QAction* ActionExport[7];
    QLabel *PanelStrana, *PanelCelkem;
    QProgressBar* ProgressBar1;
    QScrollArea* ScrollBox;
    PlochaNahledu* Preview;
    TSestVystup* FVystup = nullptr;

    static const float Meritka[11];

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class PlochaNahledu;
    void paintPage(QPainter& p);
    bool wheel(int delta, bool ctrl);
    void mousePress(QMouseEvent* e);
    void mouseMove(QMouseEvent* e);
    void mouseRelease(QMouseEvent* e);
    void umistiPlochu();
    void obnovStranky();
    void vyberStranu(int index);
    void spust(QAction* a);
    void zavri();
    void vytvorAkce();
    void postavPlochu();

    const TPicture* FBackground = nullptr;
    QRect FBackgroundRect;
    bool FPrintBackground = false;
    std::unique_ptr<TPrintDialogTyp> FPrintDialog;
    bool uzavreno = false;
};
