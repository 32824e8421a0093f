#pragma once
// "Import faktur": invoices of another program read from a file, looked
// over and written into the issued-invoice or the received-invoice book.
// The dialog holds no state between openings; its data work is in
// sluzbauda.h, its write runs through the book's runner.
#include <QDialog>
#include <functional>
#include <vector>
#include "accounting/importfa/zapisimportu.h"
#include "platform/memtable/memtable.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class MemTableModel;
struct TUkonKnihy;

class TFormUDA : public QDialog {
    Q_OBJECT
public:
    // `typFa` 1 received, 2 issued invoices; `proved` runs a piece of work as
    // the opening book runs its writes (true when committed).
    TFormUDA(int typFa, std::function<bool(const TUkonKnihy&)> proved, QWidget* parent = nullptr);
    ~TFormUDA() override;

    QLineEdit* Edit1 = nullptr;            // "Soubor faktur:"
    QPushButton *btnImport = nullptr, *btnKonec = nullptr, *btnPriprav = nullptr, *btnZapis = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBoxUTF8 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTableView* CRDBGrid1 = nullptr;       // the file as read
    QLineEdit *DBEdit21 = nullptr, *DBEdit1 = nullptr, *DBEdit2 = nullptr;   // book, cost centre, currency
    QComboBox* ComboBox21 = nullptr;       // "Typ souboru:"
    QGroupBox *RadioGroup21 = nullptr, *RadioGroup22 = nullptr;
    QRadioButton* RadioCislovani[4] = {};       // "Číslo faktury", "VarSym", "Podle knihy", "Párovací symbol"
    QRadioButton* RadioZobrazit[3] = {};        // "Všechny", "Nové", "Opravy"
    QCheckBox *CheckBox21 = nullptr, *CheckBoxPol = nullptr, *CheckBoxObj = nullptr, *CheckBoxParSym = nullptr,
              *CheckBox415 = nullptr, *CheckBoxVydejky = nullptr, *CheckBoxKarta = nullptr;
    QTableView* CRDBGrid2 = nullptr;       // the prepared heads or lines
    QLabel* StatusBar1[3] = {};
    QProgressBar* ProgressBar1 = nullptr;

    int typFa = 2;
    int64_t PrvniFa = 9999999999LL;        // the lowest number written
    QString fnameH;                        // the chosen file, upper-cased

    MemTable DatA1{QStringLiteral("DatA1")}, DatA2{QStringLiteral("DatA2")}, DatA4{QStringLiteral("DatA4")};

    void btnImportClick();
    // Reads `soubor` into the raw table as the chosen file is read.
    bool NactiSoubor(const QString& soubor);
    // Reads a dBASE invoice table with its address table beside it, or an XML invoice list.
    bool NactiSouborDBF(const QString& soubor);
    // Reads an XML file of a known program, or a ZIP of them, straight into the review.
    void NactiSouborPrimo(const QString& soubor);
    void btnPripravClick();
    void btnZapisClick();

private:
    void vydejZeSkladu(const QList<int64_t>& cisla);
    QHBoxLayout* postavHorni();
    void postavImport(QWidget* strana);
    void postavVolby(QGridLayout* g);
    void hadejFormat();
    void formatZmenen();
    void zobrazFiltr();
    void zobrazMrizku();
    void popiskyFiltru(int nove, int opravy);
    importfa::Cislovani cislovani() const;
    std::function<bool(const TUkonKnihy&)> proved_;
    std::vector<QString> vady1_;
    MemTableModel *model1_ = nullptr, *model2_ = nullptr, *model4_ = nullptr;
    QString ucet311_ = QStringLiteral("311000");
};
