#pragma once
// "Tisk přehledu EET": the entries of the EET book's overview.
#include <QDialog>
#include "accounting/eet/prehledeet.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TFormUDQ : public QDialog {
    Q_OBJECT
public:
    explicit TFormUDQ(QWidget* parent = nullptr);
    QLineEdit *Datum1 = nullptr, *Datum2 = nullptr, *Doklad1 = nullptr, *Doklad2 = nullptr, *Faktura1 = nullptr,
              *Faktura2 = nullptr, *KcCelk1 = nullptr, *KcCelk2 = nullptr, *Zdroj = nullptr, *Kniha1 = nullptr,
              *Popis = nullptr;
    QComboBox *ComboDruh = nullptr, *ComboPoradi = nullptr;
    QPushButton *btnOK = nullptr, *btnStorno = nullptr;
    void NastavDatumy(const QDate& od, const QDate& po);
    eetreg::VstupPrehledu Vstup() const;
};
