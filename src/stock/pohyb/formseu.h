#pragma once
// "Vklad - výběr hotovosti": the cashier records a cash movement that is not
// a sale, or the payment of an issued invoice in cash or by card. The kind is
// chosen in the combo (Page Up / Up and Page Down / Down step through it),
// F8 counts the banknotes and coins into the amount, Ctrl+Enter or "Zapsat"
// writes after a question and closes with OK; Esc cancels.
#include <QDialog>
#include "platform/currency.h"
#include "platform/memtable/memtable.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormSEU : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEU(QWidget* parent = nullptr);

    void ComboBox1Change();
    void btnMincovkaClick();
    void btnZapsatClick();

    QComboBox* ComboBox1 = nullptr;
    QLabel* LabelDruh = nullptr;
    QLabel* Vypis = nullptr;
    QLabel* Faktura = nullptr;
    QLabel* Datum = nullptr;
    QLineEdit* Doklad = nullptr;
    QLineEdit* Kc = nullptr;
    QLineEdit* Poznamka = nullptr;
    QPushButton* btnMincovka = nullptr;
    QPushButton* btnZapsat = nullptr;
    QPushButton* btnKonec = nullptr;

    // the count table of F8; written with the movement once confirmed
    MemTable S018{QStringLiteral("S018")};
    // the voucher number the write reserved (0 before)
    int64_t zapsanaFaktura = 0;
    // the entry row the address book and the invoice list check their fields in
    MemTable P017{QStringLiteral("P017")};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void PoznamkaExit();
    void DokladExit();
    bool KcExit();
    Currency kc_;
    QDateTime datum_;
};
