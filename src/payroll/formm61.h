#pragma once
// The payroll closing window "Uzávěrka mezd", opened modally from
// "Mzdy → Uzávěrka": the monthly closing on its first page, the transfer of
// the payroll into the next year's database on its second. The work itself
// is the closing service (uzaverkamezd.h); the window asks, shows the steps
// and reloads the payroll parameters afterwards.
#include <QDate>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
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
    QPushButton* btnMUcVypocet = nullptr;   // "Zaúčtování mezd": waits for the payroll posting
    QPushButton* btnMUcTisk = nullptr;
    QPushButton* btnMUcZapis = nullptr;     // "Zápis do účetnictví": waits for the payroll posting
    QPushButton* btnMUcZapisDisk = nullptr;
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

private:
    void ZobrazObdobi();
    void ZobrazStav(const QString& text);
    void nastavPrevod();
    // The payroll parameters read again from the database: after every
    // closing, whatever its outcome, memory holds what the tables hold.
    static void nactiParametry();
    QDate datumZauct_;
};

// "Mzdy → Uzávěrka".
void RegistrujUzaverkuMezd();
