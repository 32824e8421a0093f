#pragma once
// "Zaúčtování faktur": the unposted invoices of either invoice book (a range
// of numbers or the book's marked invoices) posted into the journal in one
// run on the posting date and period the book's parameters choose. The book
// puts its table ("H023" issued, "H021" received) into tab1, the marked
// invoices into seznamFa and the current invoice into both range fields
// before showing it; it closes with OK after a run, Cancel otherwise.
#include <QDialog>
#include <QStringList>
#include "accounting/zauctovanidavky.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormUD5 : public QDialog {
    Q_OBJECT
public:
    explicit TFormUD5(QWidget* parent = nullptr);

    QString tab1 = QStringLiteral("H023");
    QStringList seznamFa;
    // The range as the opener fills it.
    void NastavRozsah(int64_t od, int64_t po);

    QLineEdit *FAKTURA1 = nullptr, *FAKTURA2 = nullptr, *DatZauct = nullptr, *ObdZauct = nullptr, *UcetNV = nullptr,
              *Stred = nullptr, *Anal = nullptr;
    QLabel *Label5 = nullptr, *PoznamkaDatum = nullptr, *PoznamkaObdobi = nullptr;
    QCheckBox* CheckBox1 = nullptr;   // "Označené"
    QPushButton *btnZauct = nullptr, *btnZrusit = nullptr;
    // The run's outcome, for the opener.
    VysledekDavkyZauct vysledek;
    // The settings the run takes (read from the firm's parameters on show).
    NastaveniDavkyZauct nastaveni;

    void btnZauctClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CheckBox1Click();
    void poleOpusteno(QLineEdit* e);
    bool zobrazeno_ = false;
};

class TFormH90;
// The invoice book's posting command: the dialog over the book's table with
// its current invoice as the range and its marked invoices; the book's list
// is refreshed after a run.
void ZauctovaniFakturKnihy(TFormH90& kniha);
