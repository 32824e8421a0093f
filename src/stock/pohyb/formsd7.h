#pragma once
// The payment dialog of the sales desk "Zadání tržby": the amount due, the
// amount the customer pays and the change, in CZK and in a currency chosen
// in "Měna - kurz (F5)". The change in the currency comes from the amount
// paid in it, which follows the CZK amount until the cashier types it.
// Under the stock parameter "ZadaniTrzby" the dialog closes with OK only
// when the payment covers the amount due. The figures are trzba.h's.
#include <QDialog>
#include <QList>
#include "stock/pohyb/trzba.h"

class MemTable;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormSD7 : public QDialog {
public:
    // `ps03`: the currencies with their rates (MENA, KURZ2), or nullptr.
    // `prodavajici`: the seller's name, shown when the desk works with sellers.
    TFormSD7(Currency trzbaKc, MemTable* ps03, const QString& prodavajici, QWidget* parent = nullptr);

    // The currency columns for the chosen currency.
    void Prepocet1();
    // What leaving "Zaplaceno" (or the amount paid in the currency) does;
    // false when the amount was refused or the dialog closed.
    bool ZaplacenoExit();
    bool ZaplacenoCMExit();

    stock::pohyb::Trzba trzba;
    int zadaniTrzby = 0;            // the stock parameter of the same name
    QLineEdit* TrzbaKc = nullptr;
    QLineEdit* Zaplaceno = nullptr;
    QLineEdit* VratitKc = nullptr;
    QLineEdit* Kurz = nullptr;
    QLineEdit* TrzbaCM = nullptr;
    QLineEdit* ZaplacenoCM = nullptr;
    QLineEdit* VratitCM = nullptr;
    QGroupBox* RadioGroup1 = nullptr;   // "Měna - kurz (F5)"
    QList<QRadioButton*> meny;
    QLabel* Label4 = nullptr;           // the seller
    QLabel* LabelPozor = nullptr;       // "POZOR ! Nízká hotovost !"
    QPushButton* btnKonec = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ukaz();
    // The typed amount of the edit, or the message told and the edit given
    // the focus again; false then.
    bool prectiCastku(QLineEdit* e, Currency& kam);
    MemTable* ps03_ = nullptr;
    bool zavira_ = false;
};
