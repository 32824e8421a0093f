#pragma once
// "Mzdové výměry": the wage assessments of one employee, listed by the period
// from which each is valid; a new one entered or one corrected with its rate
// split into the basic and the variable part, written or deleted.
#include <QDialog>
#include <QMap>
#include <vector>
#include "payroll/vymery.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

class TFormMDF : public QDialog {
    Q_OBJECT
public:
    TFormMDF(int cPracov, QWidget* parent = nullptr);
    QTableWidget* DBGrid1 = nullptr;
    QPushButton *btnNovy = nullptr, *btnOprava = nullptr, *btnZapsat = nullptr, *btnZrusit = nullptr, *btnKonec = nullptr;
    // the edit row's fields by column: OBDOBI, DATVYST, PROCTAR1 … MESTARIF, POZNAMKA2
    QLineEdit* Pole(const QString& sloupec) const { return pole_.value(sloupec); }
    bool bF2 = false, bF9 = false;

    void btnNovyClick();
    void btnOpravaClick();
    void btnZapsatClick();
    void btnZrusitClick();

private:
    void NactiVymery();
    void StartProhlizeni();
    void StartPorizeni();
    void ZobrazVymer();
    // The edit row into the assessment; a value that is no number or date is named.
    bool prectiPole(QString& chyba);
    void poleOpusteno(const QString& sloupec);
    int cPracov_;
    Vymery::Vymer vymer_;
    std::vector<Vymery::Vymer> vymery_;
    QMap<QString, QLineEdit*> pole_;
};
