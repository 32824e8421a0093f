#pragma once
// The accounting closings window "Uzávěrky účetnictví", opened modally from
// "Účetnictví → Uzávěrka účetního období": the monthly closing, the result of
// the year with the income tax of a legal person and its posting, the
// year-end closing in five steps with its prints and posting, and the opening
// balances carried from the archive year into the next one. The computations
// are vysledek.h, the reads and writes uzaverkyuctu.h; the window asks and shows.
#include <QDialog>
#include <QHash>
#include <memory>
#include "accounting/uzaverky/rezie.h"
#include "accounting/uzaverky/vysledek.h"
#include "shared/printing/tisk.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class MemTable;

struct TVysledekUkonu;

class TFormU61 : public QDialog {
    Q_OBJECT
public:
    explicit TFormU61(QWidget* parent = nullptr);
    ~TFormU61() override;

    QLineEdit* EditObdobi = nullptr;   // "Aktuální období": month - year
    QPushButton* btnKonec = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* PanelText = nullptr;       // the fifth panel: the progress texts
    // "Měsíční uzávěrka"
    QPushButton* btnKontrola = nullptr;
    QPushButton* btnMesUzaverka = nullptr;
    QPushButton* btnSklRezie = nullptr;
    QPushButton* btnMzdRezie = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    // "Výpočet daně z příjmu PO"
    QLineEdit* EditSazba = nullptr;
    QPushButton* btnVypocetHV = nullptr;
    QPushButton* btnTiskVypocetDP = nullptr;
    QPushButton* btnZauctDan = nullptr;
    QLabel* LabelDoklad = nullptr;
    QTableWidget* CRDBGrid2 = nullptr;   // U274
    // "Roční závěrka"
    QPushButton* btnRZaverka = nullptr;
    QPushButton* btnTiskRZ = nullptr;
    QPushButton* btnZauctRZ = nullptr;
    QPushButton* btnRokPrevUctu = nullptr;
    QPushButton* btnRokPrevSalda = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QComboBox* ComboBox1 = nullptr;      // "Zobrazit:"
    QTableWidget* DBGrid2 = nullptr;     // the chosen closing step

    // The edit of a field of the tax record, by the field's name ("Uprava1KBC").
    QLineEdit* pole(const QString& nazev) const { return pole_.value(nazev); }
    const uzaverky::VypocetDane& dan() const { return dan_; }
    const uzaverky::Zaverka* zaverka() const { return zaverka_.get(); }

    void btnMesUzaverkaClick();
    void btnVypocetHVClick();
    void btnTiskVypocetDPClick();
    void btnZauctDanClick();
    void btnRZaverkaClick();
    void btnTiskRZClick();
    void btnZauctRZClick();
    void btnRokPrevUctuClick();
    void btnRokPrevSaldaClick();
    void ComboBox1Click(int index);
    // "Výpočet skl.režie" / "Výpočet mzd.režie": the month's overheads to the job orders.
    void vypocetRezie(rezie::Druh druh);

private:
    struct PoleDane;
    // A failed piece of work told: its exception text in the closing page's
    // log, its message shown. True when it failed.
    bool neuspech(const TVysledekUkonu& v);
    // The next year's database connected for a carry into it, said in the
    // log; false (and said) when it cannot be.
    bool pripojDalsiRok(int novyRok);
    void vytvorHlavu(QVBoxLayout* hlavni);
    void vytvorStranuMesice();
    void vytvorStranuDane();
    void vytvorStranuZaverky();
    // The tax grid's columns as the installation stores them under "U274".
    void rozvrhniU274();
    void ukazObdobi();
    void stav(const QString& text);
    void ukazDan();
    void ukazU274();
    void poleOpusteno(const QString& nazev);
    void bunkaU274(int radek, int sloupec);
    bool nactiVysledek(int obdobi2, uzaverky::Vysledek& v, std::vector<uzaverky::RadekPredvahy>* predvaha);
    uzaverky::ParametryVysledku parametry() const;
    uzaverky::VypocetDane dan_;
    std::vector<uzaverky::RadekDane> u274_;
    std::unique_ptr<uzaverky::Zaverka> zaverka_;
    uzaverky::Osnova osnova_;
    QHash<QString, QLineEdit*> pole_;
    QHash<QString, QString> predchozi_;   // the text of an edit as it was entered
    bool plnimU274_ = false;
    std::unique_ptr<MemTable> tisk_;
    TPoleTisku tiskyRZ_{};   // the year-end print list "U281"
    int pocetTiskuRZ_ = 0;
};

// "Účetnictví → Uzávěrka účetního období".
void RegistrujUzaverkyUcetnictvi();
