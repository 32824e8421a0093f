#pragma once
// "Mzdy - statistika": the quarterly data of the state earnings survey. The
// quarter chosen is computed from the payroll ledger, the employer's summary
// shown to be mended, the employment records listed for review, and the
// files MI and MP written into the folder of the workstation's setting for
// the survey's own entry program.
#include <QDialog>
#include <QMap>
#include "payroll/statistikaispv.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TRadioGroup;

class TFormMDA : public QDialog {
    Q_OBJECT
public:
    explicit TFormMDA(QWidget* parent = nullptr);
    QLineEdit *Rok = nullptr, *Mes = nullptr, *ObdV = nullptr, *RokV = nullptr, *Slozka = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QListWidget* Protokol = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    QLabel* StatusBar1 = nullptr;
    QPushButton *btnVypocet = nullptr, *btnVystup = nullptr, *btnKonec = nullptr;
    // the summary's fields: ICO … POCPREPQ
    QLineEdit* Pole(const QString& jmeno) const { return pole_.value(jmeno); }

    void btnVypocetClick();
    void btnVystupClick();
    void VypocetTrexima();

private:
    QWidget* strankaTrexima();
    QWidget* strankaDat();
    void ZobrazSouhrn();
    bool PrectiSouhrn(QString& chyba);
    void ZobrazZaznamy();
    void ZobrazPozici();
    bool VystupMI(const QString& slozka);
    void VystupMP(const QString& slozka);
    StatistikaIspv::Vysledek data_;
    std::vector<size_t> zobrazene_;
    QMap<QString, QLineEdit*> pole_;
};
