#pragma once
// "Prostředí editoru sestav": the designer's environment settings (grid,
// history, confirmations, rulers, defaults of new elements), read from and
// written to the report generator's ini file of the bound report.
#include <QDialog>
#include "reports/generatorutils.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TSestavaTyp;

class TSestKonfigDlg : public QDialog {
public:
    explicit TSestKonfigDlg(QWidget* parent = nullptr);

    // Binds the dialog to a report: loads the settings from its ini file and
    // shows them; the zoom goes back to 100 %.
    void SetSestava(TSestavaTyp* ASestava);
    // Checks every field and, when all can be taken, takes them and writes
    // the ini file; a field that cannot be taken keeps the dialog open and is named.
    void accept() override;

    QTabWidget* Stranky;
    QLineEdit* EditPocetUndo;
    QCheckBox *CBMazaniJedne, *CBMazaniVice, *CBUndoSave, *CBVyberZeSeznamu, *CbPouzivatPopisy, *CbPismaAbeceda,
        *CBPosunMimo;
    QLineEdit *EditRastrX, *EditRastrY;
    QCheckBox *CBZobrRastr, *CBZarovRastr;
    QComboBox* ComboBoxUnits;
    QCheckBox *CbShowRulersLR, *CbShowRulersTB, *CbTrackingHorizontal, *CbTrackingVertical;
    QLineEdit *EImplW, *EImplH;
    QPushButton* SBPismo;
    QComboBox *CBZarov, *CBZarovCi;
    QWidget* PanelUkazky;
    QLabel* SesLabel;
    QCheckBox* CBSledPodle;
    QLabel* LabelVerze;
    QPushButton* ButtonTiskarna;

    // The font of new elements as the sample shows it.
    const ReportFont& VzorPisma() const { return FVzor; }
    void setVzorPisma(const ReportFont& f);

private:
    QWidget* vytvorProstredi();
    QWidget* vytvorRastr();
    QWidget* vytvorPredvolby();
    void zmenaJednotek(int jednotky);
    void ImplChange();
    void vyberPismo();

    TSestavaTyp* FSestava = nullptr;
    int FUnits = 0;
    ReportFont FVzor;
};
