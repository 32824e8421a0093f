#pragma once
// The page "Kurzové rozdíly" of an invoice book: a view over the revaluation
// service (preceneni.h) for the book it is given. It takes the currency and
// its year-end rate, has the service revalue the open invoices, shows them
// with the sums of the open amounts and the differences, lets the user
// correct the differences and hands the rows to the service's write. Nothing
// here reads or writes the database itself.
#include <QString>
#include <QWidget>
#include "accounting/faktury/preceneni.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ModelPreceneni;

class TStrankaPreceneni : public QWidget {
public:
    // `partner` titles the firm's column ("Odběratel", "Dodavatel"), `stred`
    // the cost centre of both journal sides, `hotovo` the message of a write.
    TStrankaPreceneni(const fv::KnihaPreceneni& kniha, const QString& partner, const QString& stred, const QString& hotovo,
                      QWidget* parent = nullptr);

    QLabel* LabelRokKR = nullptr;
    QLineEdit *EditMenaKR = nullptr, *EditKurzKR = nullptr;
    QPushButton *btnVypocetKR = nullptr, *btnOpravKR = nullptr, *btnZapisKR = nullptr, *btnZrusitZapisKR = nullptr;
    QTableView* CRDBGridA41 = nullptr;
    QLabel* LabelSoucetA41 = nullptr;

    // Shown: the first time the year, the stored layout's columns, the rows
    // kept and the currency; every time the buttons and the position.
    void Ukaz();
    void btnVypocetKRClick();
    void btnOpravKRClick();
    void btnZapisKRClick();
    void btnZrusitZapisKRClick();
    // The current row of the grid and the count in the status bar.
    void UkazPozici();

private:
    fv::KnihaPreceneni kniha_;
    QString stred_, hotovo_;
    ModelPreceneni* model_ = nullptr;
    bool ukazana_ = false;
    void nacti();
};
