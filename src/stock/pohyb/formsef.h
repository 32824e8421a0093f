#pragma once
// "Účtenky": the sellers of the desk with their unfinished receipts; Enter
// opens the chosen seller's receipt, Esc leaves the current one. And the
// password a seller gives before their receipt opens.
#include <QDialog>

class MemTable;
class MemTableModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class TFormSEF : public QDialog {
public:
    // `s094`: the sellers' list of the window (CU, JMENO, AKTIVNI, POCET, CASTKA).
    explicit TFormSEF(MemTable& s094, QWidget* parent = nullptr);
    // Marks the row of user `cu` as the current seller's and moves to it.
    void NastavAktivni(int cu);
    // The user of the chosen row (-1 when the list is empty).
    int vybranyCU() const;

    QTableView* CRDBGrid1 = nullptr;
    QPushButton* btnOtevrit = nullptr;   // "Otevřít účtenku (Enter)"
    QPushButton* btnKonec = nullptr;     // "Konec  (Esc)"

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    MemTable& s094_;
    MemTableModel* model_ = nullptr;
};

// "Heslo prodávajícího": the chosen seller's password, typed hidden.
class TFormSEFHeslo : public QDialog {
public:
    explicit TFormSEFHeslo(const QString& prodavajici, QWidget* parent = nullptr);
    QLineEdit* EditHeslo = nullptr;
};
