#pragma once
// "Tisk pokladní knihy": the range of a print of the cash book (dates, book,
// sign, numbers, the marked documents only) and the kind and order of a book
// print, which the cash document print shares. The entries of the last print
// are kept by the print-input base and come back with "Načti zadání".
#include <QList>
#include "shared/dialogs/formhd0.h"

class QCheckBox;
class QLineEdit;

class TFormUD7 : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormUD7(QWidget* parent = nullptr);
    // DBEdit1, DBEdit2 (Datum1, Datum2) are the base's.
    QLineEdit* DBEdit3 = nullptr;                      // Kniha1
    QLineEdit* DBEdit4 = nullptr;                      // DP1: sign, empty for both
    QLineEdit *DBEdit5 = nullptr, *DBEdit6 = nullptr;   // Doklad1, Doklad2
    // RadioGroup1: the kind of a book print; RadioGroup2: its order.
    QCheckBox* CheckBox1 = nullptr;                    // running balances
    QCheckBox* CheckBoxOzn = nullptr;                  // "Tisknout označené doklady"
    // The date range as accepted.
    QDate Datum1() const;
    QDate Datum2() const;
    void RadioGroup1Click();
    // The cash inventory: one date "Inventura ke dni" and the book; the rest hidden.
    void RezimInventury();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QList<QWidget*> mimoInventuru_;   // the rows an inventory does not ask
};
