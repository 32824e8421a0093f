#pragma once
// "Docházka": the attendance of the payroll month as the attendance program
// exported it (the list) and the wage basis made from it, edited per cost
// centre on the page "Podklady mezd". The window only shows and edits; the
// import, the basis, its write and the reports' rows are the service's
// (payroll/dochazkasluzba.h).
#include <QDialog>
#include <vector>
#include "books/formh90.h"
#include "books/sluzbaknihy.h"
#include "payroll/dochazkasluzba.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QRadioButton;
class QTableWidget;
class MemTable;

// "Převod pracovníka na jiné středisko": the employee and the centre he goes to.
class TFormMDE : public QDialog {
    Q_OBJECT
public:
    TFormMDE(const QString& jmeno, const QStringList& strediska, int vybrane, QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton *btnProvest = nullptr, *btnKonec = nullptr;
};

// The print input of the attendance reports: the period, the centre range and the variant.
class TFormMD4 : public QDialog {
    Q_OBJECT
public:
    TFormMD4(int obdobi, const QString& stred1, const QString& stred2, const QStringList& varianty, QWidget* parent = nullptr);
    QLineEdit *Obdobi1 = nullptr, *Obdobi2 = nullptr, *Stred1 = nullptr, *Stred2 = nullptr;
    std::vector<QRadioButton*> Varianty;
    int varianta() const;
};

class TFormM15 : public TFormH90 {
    Q_OBJECT
public:
    TFormM15(TFormH90::Vznik vznik, QWidget* parent = nullptr);

    QPushButton *btnNacistData = nullptr, *btnVytvoritPodklady = nullptr;
    QRadioButton *rbObdobiMes = nullptr, *rbObdobiRok = nullptr, *rbObdobiVse = nullptr;
    // the page "Podklady mezd"
    QWidget* TabSheet1 = nullptr;
    QComboBox* ComboBox1 = nullptr;                         // the centre
    QLineEdit *DBEdit1 = nullptr, *DBEdit3 = nullptr;       // the period, the archive's period
    QLineEdit* DBEdit2 = nullptr;                           // a surname prefix of the person search
    QLabel* LabelNazevStred = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBoxSazba = nullptr;   // "Prohlížet archiv", "Povolit změnu sazby"
    QTableWidget* CRDBGridA31 = nullptr;                    // the wage basis of the centre
    QTableWidget* GridPrac = nullptr;                       // the person search, shown instead of it
    QLabel* LabelSoucty = nullptr;                          // the sums of the centre's amounts
    QMenu* PopupMenuA31 = nullptr;
    QAction* mnuA31_1 = nullptr;                            // "Převod pracovníka na jiné středisko"

    // The grid's columns (upper-case field names), in order.
    const QStringList& Sloupce() const { return sloupce_; }
    int sloupec(const QString& nazev) const { return sloupce_.indexOf(nazev); }
    const std::vector<TRadekPodkladu>& Podklady() const { return radky_; }
    bool naPodkladech() const;

    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void btnNovaClick(QObject* sender = nullptr) override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    // F9 only on the wage basis (and not during the person search).
    void povolOpravu();
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // The steps of "Načíst data", each on its own.
    bool NactiDataDochazky();
    bool VytvorPodklady();
    void NactiPodklady(int cpracov = 0);
    void PrevodStrediska();
    void VyberPracovnika();
    void PrevezmiPracovnika();
    void TiskKontrolyDochazky1(int zpus, const QString& rname, int poradi, int druh, int obdobi);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QStringList sloupce_;
    std::vector<TRadekPodkladu> radky_;
    std::vector<TStavRadku> stavy_;          // each row as read, for the transfer
    std::vector<TStredisko> strediska_;
    QString stred_, anal_;                   // the header's centre
    bool plni_ = false;
    bool hlavickaOtevrena_ = false;
    bool vyberPrac_ = false;
    std::vector<DochazkaSluzba::TNalezenyPracovnik> nalezeni_;
    std::unique_ptr<MemTable> DatTisk;

    void postavObdobi();
    void postavPodklady();
    void obdobiSeznamu();
    void NaplnStrediska();
    void vyberStrediskoVCombo();
    void NastavSloupce();
    void ukazRadek(int r);
    void ukazRadky();
    void ukazSoucty();
    void bunkaZmenena(int r, int c);
    void prvniZobrazeni();
    int obdobiPodkladu() const;
    void TiskStatistikyPodkladu(int zpus, const QString& rname);
    void TiskKontrolyDochazky(int zpus, const QString& rname);
};

// Registers the book's descriptor on "Mzdy → Docházka".
void RegistrujDochazku();
