#pragma once
// The filter dialog of a book (F5, "Filtr - výběry dat"): up to 20 typed
// conditions, the buttons that mark rows by them, mark all, none or the
// inverse, the four user buttons, saving and loading the marks, the basic
// filter and the administrator's own SQL condition. The dialog closes with
// the result code of the button pressed (99: Esc); its entries are taken over
// by the book whatever the code.
#include <QDialog>
#include <memory>
#include "books/definiceknihy.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class MemTable;

class TFormHF5 : public QDialog {
    Q_OBJECT
public:
    explicit TFormHF5(QWidget* parent = nullptr);
    ~TFormHF5() override;

    QString tab1;
    TZadaniF5 ZadaniF5[21];
    int pocet = 0;
    QString Popis[5];                 // captions of the user buttons 1..4
    bool jenOznacene = false;         // "Zobrazit jen označené"
    bool zakladni = false;            // "Použít základní výběr"
    QString zakladniText, sqlPodminka;
    bool sqlPovoleno = false;         // the SQL condition and the basic filter's text are for administrators only

    QLabel* Label[21] = {};
    QLineEdit* Edit[41] = {};
    QPushButton* Button[14] = {};
    QCheckBox *CheckBox1 = nullptr, *CheckBoxW1 = nullptr, *CheckBoxKK1 = nullptr, *CheckBoxKK2 = nullptr;
    QLineEdit *EditW1 = nullptr, *EditSQL1 = nullptr, *EditKK1 = nullptr;
    std::unique_ptr<MemTable> Dat1;

    void NastavForm();
    void NastavUzivBtns();
    // Stores the entries (also after Esc).
    void FormClose();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zavri(int kod);
};
