#pragma once
// Where and what to print: the drop-down list of the system's printers, the
// drop-down list of report templates (template files of a folder, or entries
// the program supplies), and the print dialog with its printer, page-range
// and template groups that answers print, preview, edit or cancel.
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TSestavaTyp;

// One template entry: the name the report expects (for files the mask's folder
// part and the file name, lower-cased).
struct TSouborPredlohy {
    QString FName;
};

class TComboBoxPredloha;
using TNactiSeznamPredlohEvent = std::function<void(TComboBoxPredloha*)>;

class TComboBoxPredloha : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBoxPredloha(QWidget* parent = nullptr);

    TSestavaTyp* Report = nullptr;   // follows the choice (not owned)
    TNactiSeznamPredlohEvent OnNactiSeznam;
    bool ReportDirIgnore = true;

    void setReportMask(const QString& m);
    const QString& ReportMask() const { return FReportMask; }
    void setReportDir(const QString& d);
    const QString& ReportDir() const { return FReportDir; }
    // The folder searched when ReportDirIgnore is set (the program's folder).
    QString ProgramDir;

    void DoLoadList();
    void PridejRadek(const QString& ANazev, const QString& APopis);
    int IndexPredlohy(const QString& AName) const;
    QString ReportName() const;
    void setReportName(const QString& AName);
    void showPopup() override;

    std::vector<TSouborPredlohy> FSItems;

private:
    void vybrano(int index);
    QString FReportMask, FReportDir;
};

// The description of a template file: the next field of its first setting line 0.
// Throws std::runtime_error when the file cannot be read.
QString PopisPredlohy(const QString& soubor);

class TComboBoxPrinter : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBoxPrinter(QWidget* parent = nullptr);
    void DoLoadList();
    int PrinterIndex() const;
    void setPrinterIndex(int i);
    QString PrinterName() const;
    void setPrinterName(const QString& n);
    void showPopup() override;
};

enum TPdsResult { pdsCancel, pdsPreview, pdsPrint, pdsEdit };

class TSestPrintDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSestPrintDlg(QWidget* parent = nullptr);
    QGroupBox *GroupPrinter, *GroupPages, *GroupReport;
    TComboBoxPrinter* ComboBoxPrinter;
    QPushButton *btnVlastnosti, *btnUpravit, *btnTisk, *btnNahled, *btnStorno;
    QLabel *LabelTyp, *LabelKde, *LabelNazev;
    QCheckBox *CheckSoubor, *CheckAktualni, *CheckJeden, *CheckVychozi, *CheckPozadi;
    QSpinBox *SpinOd, *SpinDo, *SpinKopie;
    TComboBoxPredloha* ComboBoxPredloha;
    TPdsResult vysledek = pdsCancel;
    void ukazTiskarnu();
};

class TPrintDialogTyp {
public:
    TPrintDialogTyp();
    virtual ~TPrintDialogTyp() = default;
    virtual TPdsResult Execute(QWidget* parent = nullptr);

    QString DialogCaption = QStringLiteral("Nastavení tisku");
    QString ReportDir, ReportMask, ReportName;
    bool ReportDirIgnore = true;
    int PrinterIndex = -1;
    int StartPage = 0, EndPage = 0, PrintCopies = 0;
    bool BtnPropertyEnabled = true, BtnEditEnabled = true, BtnPreviewEnabled = true, BtnPrintEnabled = true;
    bool ShowGroupPrinter = true, ShowGroupPages = true, ShowGroupReport = true;
    bool ShowActualPage = false, ShowOneRecord = false, ShowPrintToFile = false, ShowDefaultReport = false,
         ShowBackground = false;
    bool ShowReportName = true;
    bool PrintToFile = false, PrintActualPage = false, PrintOneRecord = false, SetDefaultReport = false,
         PrintBackground = false;
    TNactiSeznamPredlohEvent OnLoadReportList;
    TSestavaTyp* Report = nullptr;
    // Called with the dialog before it is shown (tests and callers that adjust it).
    std::function<void(TSestPrintDlg&)> OnShow;
};
