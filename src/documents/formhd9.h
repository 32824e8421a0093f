#pragma once
// "Kalkulačka": the adding machine beside the field being filled. Numbers and
// the operators * + - / = (Enter) are typed into the input, the tape keeps
// what was counted for the whole run of the program, "Odečti DPH", "Přičti
// DPH" and "Z toho DPH" work at the chosen rate, and "Převzít  (F4)" hands
// the result to the field. The decimals are remembered per user.
#include <QDialog>
#include "documents/kalkulacka.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TDotazyUkonu;

class TFormHD9 : public QDialog {
    Q_OBJECT
public:
    explicit TFormHD9(QWidget* parent = nullptr);
    ~TFormHD9() override;

    // The pending operator applied to the input, `klavesa` the next one.
    void Vypocti(QChar klavesa);
    // 1 "Odečti DPH", 2 "Přičti DPH", 3 "Z toho DPH".
    void VypoctiDPH(int zpusob);
    Currency Vysledek() const { return stroj.Vysledek; }

    doklad::Kalkulacka stroj;
    // Who is told of a computation left undone (a division by zero); none: the tape alone says it.
    TDotazyUkonu* dotazy = nullptr;
    QLineEdit* Edit1 = nullptr;      // the number being typed
    QLineEdit* DBEdit1 = nullptr;    // the result
    QPlainTextEdit* Memo1 = nullptr; // the tape
    QSpinBox* Edit2 = nullptr;       // "Počet desetinných míst:"
    QComboBox* ComboBox1 = nullptr;  // "Sazba DPH [%]:"
    QPushButton *btnOdecti = nullptr, *btnPricti = nullptr, *btnZToho = nullptr, *btnPrevzit = nullptr, *btnKonec = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ukazVysledek();
    void pridejNaPasek();
    int zapsano_ = 0;   // tape lines of the machine already on the tape
};

// The calculator for the control `cil` (the focused one): the result taken
// over goes into a writable line edit; any other control cannot take it
// ("Nelze převzít hodnotu !" through `dotazy`).
void Kalkulacka(QWidget* cil, TDotazyUkonu& dotazy);
