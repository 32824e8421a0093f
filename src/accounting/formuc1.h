#pragma once
// The accounting code lists "Číselníky - účetnictví": the code-list base
// window with a button per list, the first one the chart of accounts, then
// the lists of single-entry books: the posting kinds of the cash journal, the
// standard texts of cash documents and the texts by which a bank statement's
// lines are given their posting kinds.
//
// Opened from the main menu ("Číselníky → Účetnictví").
#include "books/formhc0.h"

class QPushButton;

class TFormUC1 : public TFormHC0 {
    Q_OBJECT
public:
    explicit TFormUC1(QWidget* parent);

    QPushButton *btn22 = nullptr, *btn23 = nullptr, *btn31 = nullptr, *btn32 = nullptr;
};
