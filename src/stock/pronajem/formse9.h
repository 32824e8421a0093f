#pragma once
// "Přehled pronájmu": the range of the rental overview — the days the
// contracts were settled on ("Datum vyúčtování" from and to) and, when
// given, the contract numbers ("Smlouva číslo"). OK is refused while a date
// or a number is no date or no number.
#include <QDate>
#include <QDialog>

class QLineEdit;
class QPushButton;

class TFormSE9 : public QDialog {
    Q_OBJECT
public:
    TFormSE9(const QDate& od, const QDate& doKdy, QWidget* parent = nullptr);

    QLineEdit *EditDatum1 = nullptr, *EditDatum2 = nullptr, *EditDoklad1 = nullptr, *EditDoklad2 = nullptr;
    QPushButton *btnOK = nullptr, *btnStorno = nullptr;

    QDate datum1, datum2;
    qint64 doklad1 = 0, doklad2 = 0;

    void accept() override;
};
