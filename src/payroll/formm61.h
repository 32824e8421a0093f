#pragma once
// The payroll closing window "Uzávěrka mezd", opened modally from
// "Mzdy → Uzávěrka": the monthly closing on its first page, the transfer of
// the payroll into the next year's database on its second. The work itself
// is the closing service (uzaverkamezd.h); the window asks, shows the steps
// and reloads the payroll parameters afterwards.
#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class MemTable;
class QTableWidget;
namespace zauctovanimezd { struct VysledekZauctovani; }
class QTabWidget;

class TFormM61 : public QDialog {
    Q_OBJECT
public:
    explicit TFormM61(QWidget* parent = nullptr);
    ~TFormM61() override;

    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;   // month of the posting
    QLineEdit* Edit2 = nullptr;   // posting date
    QPushButton* btnKonec = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QPushButton* btnMUcVypocet = nullptr;   // "Zaúčtování mezd": the month's posting computed and shown
    QPushButton* btnMUcTisk = nullptr;      // the posting prints
    QPushButton* btnMUcZapis = nullptr;     // "Zápis do účetnictví": offered while the posting may be written
    QPushButton* btnMUcZapisDisk = nullptr; // the posting export: comes with the accounting exchange, disabled
    QTableWidget* DBGrid1 = nullptr;        // the posting lines of the computed month
    QPushButton* btnMUzav = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btnRPrevPS = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Panel1 = nullptr;   // "Datum zaúčtování: " and the posting date
    QLabel* Panel2 = nullptr;   // the last step's text

    QDate datumZauctovani() const { return datumZauct_; }

    void btnMUzavClick();
    void btnRPrevPSClick();
    void btnMUcVypocetClick();
    void btnMUcZapisClick();
    // The posting print `index` (the document, the recap, the error lines, the cost lines) in mode `zpus`.
    void TiskZauctovani(int index, int zpus);

private:
    void ZobrazObdobi();
    void ZobrazStav(const QString& text);
    void nastavPrevod();
    // The payroll parameters read again from the database: after every
    // closing, whatever its outcome, memory holds what the tables hold.
    static void nactiParametry();
    QDate datumZauct_;
    std::unique_ptr<zauctovanimezd::VysledekZauctovani> zauctovani_;   // the last computed posting
    std::unique_ptr<MemTable> tiskZauctovani_;   // the rows of the posting print being previewed
};

// "Mzdy → Uzávěrka".
void RegistrujUzaverkuMezd();
