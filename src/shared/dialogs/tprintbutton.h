#pragma once
// The print button of three ways: a click runs the way shown (print,
// preview, template editing), a right click turns to the next way (editing
// only where the user may edit templates). Bound to a report it runs the
// report itself, after filling the report's parameter lines from an ini
// file's section of the report's name; a form that prints through its own
// routine reads State in its click handler, which runs before the report.
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <functional>

// The report a bound button runs: its name, its parameter lines and its three
// ways. The report engine gives its reports this face (reports/sestavatlacitka.h).
class TiskTlacitka {
public:
    virtual ~TiskTlacitka() = default;
    virtual QString ReportName() const = 0;
    virtual QStringList Parametry() const = 0;
    virtual void setParametry(const QStringList& p) = 0;
    // PrinterIndex -1: the current printer.
    virtual void Print(int PrinterIndex) = 0;
    virtual void Preview() = 0;
    virtual void Edit() = 0;
};

enum tPrintButtonState { bsPrint, bsPreview, bsEdit };
enum tCaptionType { ctEnglish, ctCzech, ctSingle, ctUser };

class tPrintButton : public QPushButton {
public:
    explicit tPrintButton(QWidget* parent = nullptr);

    tPrintButtonState State() const { return FState; }
    void setState(tPrintButtonState s);
    bool StateEnabled() const { return FStateEnabled; }
    void setStateEnabled(bool v) { FStateEnabled = v; }
    bool EditEnabled() const { return FEditEnabled; }
    // Editing no longer allowed while it is the way shown: back to print.
    void setEditEnabled(bool v);
    tCaptionType CaptionType() const { return FCaptions; }
    void setCaptionType(tCaptionType t);
    // A caption of its own: it stays whatever the way (the type becomes ctSingle).
    void setCaption(const QString& c);
    const QStringList& UserCaptions() const { return FUserCaptions; }
    // Fewer than three captions are refused (false), the old ones kept.
    bool setUserCaptions(const QStringList& c);

    // The pictures: a strip of four squares side by side (print, preview,
    // editing, disabled), olive (128, 128, 0) showing through; the button
    // shows the square of its way, the fourth while disabled.
    const QPixmap& Glyph() const { return FGlyph; }
    void setGlyph(const QPixmap& strip);
    bool ShowGlyph() const { return FShowGlyph; }
    void setShowGlyph(bool v);

    TiskTlacitka* Report() const { return FReport; }
    void setReport(TiskTlacitka* r) { FReport = r; }
    // The ini file of the report parameters, relative to the program's folder.
    QString ParamsIniFile;
    int PrinterIndex = -1;
    std::function<void()> OnReport, AfterReport, AfterParams;

    // Called from the click handler or AfterParams: the running report is skipped.
    void Abort() { FIsAbort = true; }
    // Fills the parameters, then runs the report in the way shown (or OnReport).
    virtual void DoReport();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void fillCaptions();
    void showCaption();
    void showGlyph();
    // The parameter lines from the ini file; false when a line of it is wrong (told to the user).
    bool nactiParametry();

    tPrintButtonState FState = bsPrint;
    bool FStateEnabled = true;
    bool FEditEnabled = false;
    tCaptionType FCaptions = ctCzech;
    QStringList Captions;
    QStringList FUserCaptions{QStringLiteral("&Tisk"), QStringLiteral("&Předtisk"), QStringLiteral("&Editace")};
    TiskTlacitka* FReport = nullptr;
    bool FIsAbort = false;
    QPixmap FGlyph;
    bool FShowGlyph = true;
    int FKliku = 0;   // clicks so far: a click during an event runs the report after it
};
