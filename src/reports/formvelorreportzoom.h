#pragma once
// "Velor - možnosti tisku": shown when a report's page does not fit the sheet
// the printer takes. It shows both formats, draws how the page falls on the
// sheets, and lets the user cut the page, scale it down or spread it over
// several sheets, optionally turning the medium in the printer. Lengths in
// 1/100 inch.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPrinter;
class QRadioButton;
class QWidget;

class TFormVelorReportZoom : public QDialog {
public:
    // Reads the printer's sheet; one sheet each way at 100 %.
    explicit TFormVelorReportZoom(QPrinter& APrinter, QWidget* AOwner = nullptr);

    // The report's page in its orientation and its margins.
    void SetPaperFormat(int AWidth, int AHeight, int ALeft, int ATop, int ARight, int ABottom);
    // Sets the printer's orientation when the medium is to be turned (called on OK).
    void PouzijOrientaci();

    QLabel* InfoReport;
    QLabel* InfoPrinter;
    QLabel* LabelZoom;
    QWidget* PaintBox;
    QRadioButton* RadioButtonCut;
    QRadioButton* RadioButtonZoom;
    QRadioButton* RadioButtonMulti;
    QCheckBox* CheckBox1;

    int FPaperWidth = 0, FPaperHeight = 0;
    int FPaperLeft = 0, FPaperTop = 0, FPaperRight = 0, FPaperBottom = 0;
    int FPrinterWidth = 0, FPrinterHeight = 0;
    int FPrinterOrientation = 0;
    int FCols = 1, FRows = 1;
    int FZoom = 100;

    // Draws the page, its printable area and the sheets (the drawing box's paint).
    void Kresli(QWidget& box);

private:
    int z(int a) const { return a * FZoom / 100; }
    void nactiTiskarnu();
    void opravTiskarnu();
    void obnovPopisy();
    void pouzijVolbu();
    void otocMedium();

    QPrinter& FPrinter;
};
