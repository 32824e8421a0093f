#pragma once
// "Pokladní uzávěrka": the cashier picks their name and types their password;
// once accepted the takings, the balance and the cash to hand over show, the
// coin count opens where the firm counts, and "Kontrolní opis (X)" (X, result
// 21) or "Uzávěrka (Z)" (Z, result 22) ends the dialog; Esc cancels. It works
// on the closing's record, which the caller filled and reads back.
#include <QDialog>
#include <QList>
#include "stock/pohyb/prodavajici.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace stock { struct DialogUzaverky; }

class TFormSEH : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEH(stock::DialogUzaverky& d, QWidget* parent = nullptr);

    // Checks the typed password; refuses and closes with a cancel when it finds nobody allowed.
    void HesloExit();

    QGroupBox* GroupUzivatel = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Heslo = nullptr;
    QLineEdit* DatumUz = nullptr;
    QLineEdit* Odvod = nullptr;
    QLabel *Pocet = nullptr, *Trzba = nullptr, *Karty = nullptr, *Zust1 = nullptr, *Zust2 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton *rbNahled = nullptr, *rbTisk = nullptr;
    QPushButton* btnX = nullptr;
    QPushButton* btnZ = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ukazCisla();
    void DatumUzExit();
    void OdvodExit();
    void konec(int vysledek);
    stock::DialogUzaverky& d_;
    QList<stock::pohyb::UzivatelProdeje> uzivatele_;
    bool prijat_ = false;
    bool ukazano_ = false;
};
