#pragma once
// The tool panels of the designer's strip for the graphic elements: lines,
// shapes, pictures, barcodes and drawing areas. At most one shows, the one of
// the active element's kind; a data item shown as rich text has its own.
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QToolButton;
class QWidget;

struct TPanelyNastroju {
    QWidget* PanelCary = nullptr;
    std::array<QToolButton*, 7> SBCar{};   // left, top, right, bottom, the two diagonals, the circle
    QComboBox *CBBarvaCary = nullptr, *CBStylCary = nullptr;
    QSpinBox* SBSirkaCary = nullptr;

    QWidget* PanelObdelniky = nullptr;
    QComboBox *CBRamBarvaVypl = nullptr, *CBRamStyl = nullptr, *CBRamBarvaOkr = nullptr;
    QSpinBox* SERamSirOkr = nullptr;

    QWidget* PanelObraz = nullptr;
    QComboBox* CBObrazFile = nullptr;
    QCheckBox *CBObrStretch = nullptr, *CBObrPomer = nullptr, *CBObrVariable = nullptr;

    QWidget* PanelBarCode = nullptr;
    QComboBox *CBTypBarCode = nullptr, *CBSirkaBarCary = nullptr;
    QCheckBox *CBCheckSum = nullptr, *CBBarText = nullptr, *CBBarZ = nullptr;
    QLineEdit* EditBarText = nullptr;

    QWidget* PanelRtf = nullptr;
    std::array<QToolButton*, 4> SBCarR{};   // left, top, right, bottom
    QCheckBox *CbZarBlok = nullptr, *CbPromVys = nullptr;

    QWidget* PanelPaintBox = nullptr;
    QLineEdit *EPaintBoxIndex = nullptr, *EPaintBoxZoom = nullptr;
    QCheckBox* CbPaintBoxVariable = nullptr;

    // the fill colour of the last shape shown, offered as "jiná barva..."
    unsigned FABarvaVypl = 0xFFFFFF;
    // set while the panels are filled from an element: no change is taken then
    bool plnim = false;
};
