#pragma once
// The stock closing window "Uzávěrka skladu", opened modally from
// "Sklady → Uzávěrka". Its first page posts a stock month into the general
// journal or the posting export file, checks and closes the month and books
// the price differences; its second page checks the cards of the year,
// carries the stock into the next year and archives old documents. The work
// is the closing service (uzaverkaskladu.h); the window asks and shows.
#include <QDate>
#include <QDialog>
#include <memory>
#include "stock/uzaverka/uzaverkaskladu.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class MemTable;
namespace db { class Transaction; }

class TFormS61 : public QDialog {
    Q_OBJECT
public:
    explicit TFormS61(QWidget* parent = nullptr);
    ~TFormS61() override;

    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;   // the month of the posting
    QLineEdit* Edit2 = nullptr;   // the posting date
    QPushButton* btnKonec = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QPushButton* btnMUcVypocet = nullptr;    // "Zaúčtování zásob"
    QPushButton* btnMUcTisk = nullptr;       // "Tisk zaúčtování"
    QPushButton* btnMUcZapis = nullptr;      // "Zápis do účetnictví"
    QPushButton* btnMUcZapisDisk = nullptr;  // "Export zaúčtování"
    QPushButton* btnMKontrola = nullptr;     // "Kontrola dat" of the month
    QPushButton* btnMUzav = nullptr;         // "Uzávěrka"
    QPushButton* btnMCenRoz = nullptr;       // "Cenové rozdíly"
    QButtonGroup* RadioGroup1 = nullptr;     // "Prohlížení": 0 posting, 1 errors, 2 document, 3 recap
    QTableWidget* DBGrid1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btnRKontrola = nullptr;     // "Kontrola dat" of the year
    QPushButton* btnRPrevPS = nullptr;       // "Převod PS skladu"
    QPushButton* btnRPrevDok = nullptr;      // "Převod PS dokladů"
    QPushButton* btnRArchiv = nullptr;       // "Archivace dokladů"
    QProgressBar* ProgressBar2 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Panel1 = nullptr;   // "Období: <month> - <year>"
    QLabel* Panel2 = nullptr;   // "Datum zaúčtování: …"
    QLabel* Panel3 = nullptr;   // the last log line

    int mesic() const { return mesic_; }
    QDate datum() const { return datum_; }
    int kontrolyOK() const { return kontrolyOK_; }
    const stock::uzaverka::VysledekZauctovani* zauctovani() const { return zauctovani_.get(); }

    void btnMUcVypocetClick();
    void RadioGroup1Click(int index);
    void TiskZauctovani(int index, int zpus);
    void btnMUcZapisClick();
    void btnMUcZapisDiskClick();
    void btnMKontrolaClick();
    void btnMUzavClick();
    void btnMCenRozClick();
    void btnRKontrolaClick();
    void btnRPrevPSClick();
    void btnRPrevDokClick();
    void btnRArchivClick();

private:
    void Edit1Change();
    void Edit2Change();
    void PridejZpravu(const QString& text);
    void DoplnZpravu(const QString& text);
    void KontrolaMesice();
    bool zacatekRoku();
    void ZauctovaniCenRoz(bool interaktivne);
    void postavMesicni();
    void postavRocni();
    void zavriTabulky();
    // The frame of both carry-overs: the archive year, the warning, the
    // question, the other windows closed; false when the user or the year stops it.
    bool zacniPrevod();
    bool otevriDalsiRok(int novyRok);
    void dokonciPrevod(const TVysledekUkonu& v, const QStringList& log, int novyRok);
    int mesic_ = 0;
    QDate datum_;
    int kontrolyOK_ = -1;
    bool bylyZauctCenRoz_ = false;
    std::unique_ptr<db::Transaction> cteni_;   // the window's reading transaction (U061 lives in it)
    std::unique_ptr<stock::uzaverka::VysledekZauctovani> zauctovani_;
    std::unique_ptr<MemTable> tisk_;
};

// "Sklady → Uzávěrka".
void RegistrujUzaverkuSkladu();
