#pragma once
// The coin-count dialog "Zadání mincovky": the cashier types the number of
// banknotes and coins of each denomination into twelve edits (digits only,
// Enter moves to the next) and sees their amounts and total. "Zapsat" (or
// Ctrl+Enter after a question) confirms the count with result 1, Esc cancels
// with result 2. It works on the caller's count table (DefinujMincovku).
#include <QDialog>

class MemTable;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormSEV : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEV(MemTable& p018, QWidget* parent = nullptr);

    // Recomputes the amounts and the total from the typed counts.
    void Vypocet1();
    void btnZapsatClick();

    QLineEdit* pocty[12] = {};
    QLabel* castky[12] = {};
    QLabel* celkem = nullptr;
    QPushButton* btnZapsat = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    MemTable& p018_;
};
