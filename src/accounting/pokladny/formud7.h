#pragma once
// "Tisk pokladní knihy": the range of a print of the cash book (dates, book,
// sign, numbers, the marked documents only) and the kind and order of a book
// print, which the cash document print shares.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormUD7 : public QDialog {
    Q_OBJECT
public:
    explicit TFormUD7(QWidget* parent = nullptr);
    QLineEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;   // Datum1, Datum2
    QLineEdit* DBEdit3 = nullptr;                      // Kniha1
    QLineEdit* DBEdit4 = nullptr;                      // DP1: sign, empty for both
    QLineEdit *DBEdit5 = nullptr, *DBEdit6 = nullptr;   // Doklad1, Doklad2
    QRadioButton *rbKniha = nullptr, *rbPrehled = nullptr, *rbPrehledDPH = nullptr;   // RadioGroup1
    QRadioButton *rbDatum = nullptr, *rbCislo = nullptr;                             // RadioGroup2
    QCheckBox* CheckBox1 = nullptr;                    // running balances
    QCheckBox* CheckBoxOzn = nullptr;                  // "Tisknout označené doklady"
    QPushButton *btnTisk = nullptr, *btnKonec = nullptr;
};
