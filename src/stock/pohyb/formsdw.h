#pragma once
// "Zápis čárového kódu": what to do with a newly scanned barcode of an item
// that has one already. The caller adds the old and the new code to the text
// and enables the overwrite only for users who may change items.
// Results: 2 keep the old code (the button with the focus, Esc), 21 store the
// new code as an alternative code (A), 22 overwrite the item's code (P).
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TFormSDW : public QDialog {
    Q_OBJECT
public:
    enum Vysledek { Ponechat = 2, Alternativni = 21, Prepsat = 22 };
    explicit TFormSDW(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btnPonechat = nullptr;
    QPushButton* btnAlternativni = nullptr;
    QPushButton* btnPrepsat = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
};
