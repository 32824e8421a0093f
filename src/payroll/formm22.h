#pragma once
// "Roční vyúčtování daně": the employees' annual tax settlements of a tax
// year, one row of M051 per employee. "Výpočet" computes them from this
// workstation's payroll ledger (all employees while browsing, the employee
// of the entry or edit), the detail page corrects one (income from other
// payers, deductions, credits; every changed amount recomputes it), the
// book's write replaces that employee's row of the year, the delete removes
// the marked or the current employee's, and the print list prints the
// settlements or fills the official form. The window shows and asks; the
// data work is the service's (payroll/rocnivyuctovanisluzba.h).
#include <QMap>
#include <memory>
#include "books/formh90.h"
#include "payroll/rocnivyuctovanisluzba.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class MemTable;

class TFormM22 : public TFormH90 {
    Q_OBJECT
public:
    TFormM22(TFormH90::Vznik vznik, QWidget* parent = nullptr);
    ~TFormM22() override;

    QButtonGroup* RadioGroup2 = nullptr;       // "Rok zúčtování": the payroll year and the two before it
    QList<QRadioButton*> rokyZuctovani;
    QPushButton* btnVypocet = nullptr;         // "Výpočet (F8)" on the list
    QPushButton* btnVypocetPrac = nullptr;     // the same on the detail page
    QScrollArea* ScrollBox1 = nullptr;

    // The detail page's edit of an M051 column ("ZAKLAD2", "CPRACOV"), null when there is none.
    QLineEdit* pole(const QString& sloupec) const { return pole_.value(sloupec.toUpper()); }
    // The settlement the detail page shows or edits.
    const RocniVyuctovaniDane::Vyuctovani& vyuctovani() const { return edit_; }
    // The tax year "Rok zúčtování" chooses.
    int rokVyuctovani() const;

    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    void btnVypocetClick();
    void RadioGroup2Click();
    // The official form's data of the year's settlements (one employee when above 0), opened in the PDF viewer.
    void VystupM5461(int cPracov, int rok);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void postavDetail();
    QLineEdit* novePole(const QString& sloupec, bool castka, bool jenCteni);
    void ukaz();
    void opusteno(QLineEdit* e);
    void prevezmiPracovnika(bool cislem);
    void nactiAktualni();
    void vypocetPracovnika();
    void vypocetVsech(int rok);
    bool potvrdPrepsani(int rok, int cPracov);
    void tiskVyuctovani(int zpus, const QString& sestava, int rok);
    bool upravy() const { return bF2 || bF9; }
    RocniVyuctovaniDane::Vyuctovani edit_;
    QMap<QString, QLineEdit*> pole_;     // by column, upper case
    QMap<QLineEdit*, QString> sloupce_;
    QMap<QLineEdit*, bool> castky_;
    QMap<QLineEdit*, bool> vypocitane_;  // the settlement computes them: never typed
    bool zobrazuji_ = false;
    std::unique_ptr<MemTable> datTisk_;   // the rows of the settlement print being shown
};

// Registers the book's descriptor on "Mzdy → Roční vyúčtování daně".
void RegistrujRocniVyuctovani();
