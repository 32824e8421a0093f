#pragma once
// "Nastavení vlastností prvku": the properties of one template element —
// position and size, alignment, spacing and angle, what it shows, frame
// lines, font, barcode and conditional printing. The caller chooses the
// pages, fills the controls from the element and reads them back after OK;
// the dialog itself builds the chosen font with a live sample, switches the
// option panel by the kind of data and opens the expression builder and the
// function parameters dialog.
#include <QDialog>
#include <array>
#include "reports/generatorutils.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TListFunkci;
class TSestavaTyp;

class TDlgKonfPrvku : public QDialog {
public:
    explicit TDlgKonfPrvku(QWidget* parent = nullptr);

    // Which pages show: text-like elements (no barcode page), the font page
    // alone, lines, shapes and pictures (conditional printing alone), barcodes.
    void SetViewPrvek();
    void SetViewFont();
    void SetViewGrafPrvek();
    void SetViewBarCode();
    // Shows a font in the controls; VFont starts as that font, so what the
    // lists cannot show (a font not installed, a colour of its own) stays.
    void SetFont(const ReportFont& AFont);
    // Shows option panel 1..5 (another number hides them all).
    void SetPage(int APage);
    int Panel() const { return FPanel; }

    enum Stranka { StrZakladni = 0, StrPismo = 1, StrKod = 2, StrPodminka = 3 };
    bool StrankaVidet(int s) const;

    TSestavaTyp* FSestava = nullptr;
    TListFunkci* FFunkce = nullptr;
    bool FSled = false;
    int FPSk = 0;
    ReportFont VFont;

    QTabWidget* Stranky;
    QLabel* LabelUnits;
    // page 1
    QLineEdit *EdL, *EdH, *EdS, *EdV, *ERoztec, *EAngleT, *EdTyp, *EditText;
    QComboBox *CBZarovnani, *CbIndex;
    QRadioButton *RBPodleCisla, *RBPodleNazvu;
    std::array<QWidget*, 5> Panely{};
    QCheckBox *CBTextViceradek, *CBTextVyska, *CBTextBlok;
    QCheckBox *CBMemoBlok, *CBMemoVyska, *CBMemoRTF;
    QCheckBox *CBGrafOkno, *CBGrafPomer;
    QPushButton* ButtonFunkce;
    QCheckBox *CBFnViceradek, *CBFnVyska, *CBFnBlok;
    std::array<QToolButton*, 4> SBCarT{};
    // page 2
    QCheckBox *CBBold, *CBItalic, *CbUnderline, *CBStrikeout;
    QComboBox *CBPisma, *CBVyska, *CBBarva, *CbSkript;
    QLabel* LabelUkazkaF;
    // page 3
    QLineEdit *EdBcL, *EdBcH, *EdBcS, *EdBcV, *EditBcBarText, *EBcAngleT;
    QComboBox *CBBcTypBarCode, *CBBcSirkaBarCary;
    QCheckBox *CBBcCheckSum, *CBBcBarText, *CBBcBarZ;
    // page 4
    QLineEdit *EditFnVyr, *EditPrintIdent;
    QPushButton *ButtonVyraz, *ButtonZrusPodminku;
    QGroupBox* GBProgram;
    QCheckBox* CbPrintHandler;

    // The 16 colour names and the 8 character-set names of the lists.
    static QStringList NazvyBarev();
    static QStringList NazvySkriptu();

private:
    QWidget* vytvorZakladni();
    QWidget* vytvorPanely(QWidget* rodic);
    QWidget* vytvorPismo();
    QWidget* vytvorKod();
    QWidget* vytvorPodminku();
    void sestavPismo();
    void zmenaStranky(int index);
    void zmenaIndexu(int index);
    void editujFunkci();
    void editujPodminku();

    int FPanel = 0;
    bool FPlnim = false;
};
