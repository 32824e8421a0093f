#pragma once
// The asset code lists "Číselníky IM": the code-list base window with one
// button per asset list, the first one the accounting kinds; the SKP list shows
// its description on a page of its own.
//
// Opened from the main menu ("Číselníky → Majetek").
#include "books/formhc0.h"

class QGroupBox;
class QPlainTextEdit;

class TFormIC1 : public TFormHC0 {
    Q_OBJECT
public:
    explicit TFormIC1(QWidget* parent);

    // The first list: the accounting kinds of fixed assets.
    void btn11Click() override;
    // The page "SKP" with the description of the classification item, shown
    // for the SKP list only.
    void NastavDetail(const QString& tab) override;

    QGroupBox* TabSKP = nullptr;
    QPlainTextEdit* DBMemo1 = nullptr;   // POPIS of the current row

private:
    void ukazPopis();
    bool ukazuji_ = false;
};
