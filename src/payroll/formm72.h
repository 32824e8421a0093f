#pragma once
// "Výpočet mzdy": the wage book for one employee, shown as a modal dialog
// from "Pořízení mezd". On showing it starts the employee's new wage of the
// payroll month, or, when the month already holds his wage, its correction;
// writing closes it with OK, the cancel button with Cancel and "Zavřít
// knihu" with Abort. Everything else is the wage book's own.
#include "payroll/formm12.h"

class QDialog;

class TFormM72 : public TFormM12 {
    Q_OBJECT
public:
    TFormM72(TFormH90::Vznik vznik, QWidget* parent = nullptr);

    // The dialog the book lives in; its result is set by the book's buttons.
    QDialog* dialog = nullptr;

    // The new-record or the correction sequence for the list's current row.
    void FormShow();
    void btnZapsatClick(QObject* sender = nullptr) override;
    void btnZrusitClick(QObject* sender = nullptr) override;
    void btnZavritClick(QObject* sender = nullptr) override;
};

// What became of one employee's wage calculation opened from the wage entry.
enum class TVysledekVypoctu { Zapsano, Nedokonceno, Zavreno, NeniAktivni };

// One employee's wage of the payroll month calculated in the dialog
// "Výpočet mzdy": the book's whole list fetched and the employee located in
// it; an employee the list does not hold is no active one and opens nothing.
// `rodic` is the window the dialog is modal over.
TVysledekVypoctu VypocetMzdyPracovnika(int cPracov, QWidget* rodic);
