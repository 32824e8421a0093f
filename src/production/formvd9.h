#pragma once
// "Přehled denní výroby": the period, the ranges of jobs, stores and items,
// the start of the items' name, what is printed and how it is sorted.
#include <QDialog>
#include "production/dennivyroba.h"

class QLineEdit;
class QRadioButton;

class TFormVD9 : public QDialog {
    Q_OBJECT
public:
    TFormVD9(const QDate& od, const QDate& po, QWidget* parent = nullptr);

    QLineEdit *Datum1 = nullptr, *Datum2 = nullptr, *Zakazka1 = nullptr, *Zakazka2 = nullptr, *Sklad1 = nullptr,
              *Sklad2 = nullptr, *Cislo1 = nullptr, *Cislo2 = nullptr, *Nazev = nullptr;
    QRadioButton *rbPoDnech = nullptr, *rbPoPolozkach = nullptr, *rbCisla = nullptr, *rbNazvy = nullptr;

    dennivyroba::PrehledDne Volba() const;
    void accept() override;
};
