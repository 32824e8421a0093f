#pragma once
// The dialog of the VAT register's answer about a payer: its name, VAT
// number, reliability and tax office, and the bank accounts it published,
// the account the caller names checked against them.
#include <QDialog>
#include <QStringList>
#include "addresses/stavplatce.h"

class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class TFormUDK : public QDialog {
    Q_OBJECT
public:
    explicit TFormUDK(QWidget* parent = nullptr);

    QString BankUcet;   // the account to check; empty: none
    stavplatce::Status status;
    QLineEdit *EditNazev = nullptr, *EditDIC = nullptr, *EditStatus = nullptr, *EditCisloFU = nullptr;
    QTableView* GridUcty = nullptr;
    QStandardItemModel* Ucty = nullptr;
    QPushButton* btnKonec = nullptr;

    void UkazStatus1(const QString& aNaz, const QStringList& XL);
    // Marks the matching account, or warns that it is not published.
    void KontrolaUctu();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void zobraz();
    bool zkontrolovano_ = false;
};

// Shows the answer `XL` about the payer `aNaz`, checking the account `aUcet` (or none).
void UkazStatusPlatce(const QString& aNaz, const QString& aUcet, const QStringList& XL);
