#pragma once
// The item state window "Stav položky": the balance of one item on its cards,
// what is ordered from suppliers and what customers ordered, what is
// available, the receipts and issues of the last days and the suppliers'
// prices. It only reads, apart from the user's number of days.
#include <QDialog>
#include <QList>
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "stock/polozky/sluzbapolozek_hromadne.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class TFormSDK : public QDialog {
    Q_OBJECT
public:
    TFormSDK(const QString& cislo, Currency celkMnoz, QWidget* parent = nullptr);

    // Computes and shows everything (the window does it as it is shown).
    void Zobraz();
    // "Změna": the days asked for, stored for the user, the turnover again.
    void btnZmenaClick();

    QLineEdit* edit(const QString& pole) const;
    QTableView *DBGridS011 = nullptr, *DBGridS123 = nullptr;
    QPushButton *btnRezervace = nullptr, *btnZmena = nullptr, *btnKonec = nullptr, *btnDostupnost = nullptr;
    QLabel* LabelSeznamSkladu = nullptr;
    int pocetDnu = 30;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ukazSoucty();
    QString cislo_;
    Currency celkMnoz_;
    QList<int> sklady_;
    stock::StavPolozkySoucty s_;
    MemTable s011_{QStringLiteral("DatS011")}, s123_{QStringLiteral("DatS123")};
    QHash<QString, QLineEdit*> edity_;
    bool zobrazeno_ = false;
};
