#pragma once
// "Výběr účtu z adresáře firem": the firms of the address book with the bank
// accounts of the current one; the search text filters the firms by name
// (or, typed as a number, by registration number); "Převzít účet" takes the
// chosen account into a line of the payment order.
#include <QDialog>
#include <optional>
#include "accounting/prikazy/sluzbaprikazu.h"
#include "platform/memtable/memtable.h"

class QLineEdit;
class QPushButton;
class QTableView;
class MemTableModel;

class TFormUDR : public QDialog {
    Q_OBJECT
public:
    explicit TFormUDR(QWidget* parent = nullptr);
    ~TFormUDR() override;

    QLineEdit* Edit1 = nullptr;
    QPushButton *btnPrevzit = nullptr, *btnKonec = nullptr;
    QTableView *DBGridFirmy = nullptr, *DBGridUcty = nullptr;
    MemTable H031{QStringLiteral("H031")};

    // The lists read and the search text applied.
    void Otevri();
    void Edit1Change();
    // The chosen firm's account (the current row of the accounts); nothing
    // when the firm has none.
    std::optional<prikazy::UcetFirmy> VybranyUcet() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ukazUcty();
    MemTableModel* modelFirem_ = nullptr;
    std::vector<prikazy::UcetFirmy> ucty_;
};
