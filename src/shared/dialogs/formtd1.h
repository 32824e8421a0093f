#pragma once
// The shared print dialog: the caller puts its reports into the list, the
// user picks a report, the output (preview, printer, e-mail, data export,
// template editing), pages, copies, printer and the date printed; the dialog's
// result is the output mode (shared/tisk.h). One instance serves the whole
// program (VratFormTD1). The small variant dialog picks a template variant.
#include <QDialog>
#include "shared/printing/tisk.h"

class QListWidget;
class QPushButton;
class QLabel;
class QDateEdit;
class QSpinBox;
class QComboBox;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

class TFormTD1 : public QDialog {
    Q_OBJECT
public:
    explicit TFormTD1(QWidget* parent = nullptr);

    int csestavy = 0;        // the chosen report, 0-based
    TPoleTisku f6param{};
    QString errText, msgText;

    QListWidget* ListBox1 = nullptr;
    QPushButton *btnPreview = nullptr, *btnPrint = nullptr, *btnEmail = nullptr, *btnExport = nullptr,
                *btnEdit = nullptr, *btnKonec = nullptr;
    QLabel* Label9 = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QSpinBox *SpinEditOd = nullptr, *SpinEditDo = nullptr, *SpinEditKopie = nullptr;
    QComboBox* ComboBoxPrinter = nullptr;
    QLabel *LabelDevice = nullptr, *LabelPort = nullptr;
    QPushButton* BtnProperty = nullptr;
    QCheckBox* CheckBoxToFile = nullptr;
    QLineEdit* Edit1 = nullptr;
    QRadioButton *RadioRtf = nullptr, *RadioHtml = nullptr;   // "Formát souboru"
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr;              // e-mail address and subject

    // Fills the list and the entries from a caller's list (at most 21 entries).
    void NaplnSeznam(const TPoleTisku& pole, int pocet);

    void FormShow();
    void ListBox1Click();
    void ComboBoxPrinterChange();
    void DateTimePicker1Change();
    void BtnPropertyClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The print run on a list of reports through a dialog of its own.
class TFormTD2 : public TFormTD1 {
    Q_OBJECT
public:
    using TFormTD1::TFormTD1;
};

// The program's one print dialog, made on first use; it lives until the program ends.
TFormTD1* VratFormTD1();
// Frees it (the end of the program, tests).
void ZrusFormTD1();

// "Výběr varianty tiskové sestavy".
class TFormTD3 : public QDialog {
    Q_OBJECT
public:
    explicit TFormTD3(QWidget* parent = nullptr);
    QListWidget* ListBox1 = nullptr;
    QPushButton *btnTisk = nullptr, *BitBtn1 = nullptr;
};
