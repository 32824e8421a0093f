#pragma once
// "Dodavatelské ceny": one supplier's purchase prices of the items `cisla`
// typed into a grid, one by one or all at once ("Zadání ceny (F8)"),
// written into the items' supplier data with, on request, the items' average
// purchase price at a rate, or deleted. The supplier is chosen first by the
// beginning of its name; the writes are pieces of work the opener runs.
#include <QDialog>
#include <QHash>
#include <QStringList>
#include <functional>
#include "books/provadecukonu.h"
#include "platform/currency.h"
#include "platform/memtable/memtable.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class MemTableModel;

class TFormSDB : public QDialog {
    Q_OBJECT
public:
    explicit TFormSDB(QWidget* parent = nullptr);
    // Runs a piece of work and shows what it says; true when done.
    std::function<bool(const TUkonKnihy&)> ProvedUkon;
    QStringList cisla;                 // the items shown (filled by the opener)
    int cisDod = 0;
    QString menaDod;
    Currency kurzDod;                  // the rate of the supplier's currency
    bool naplneno = false, zmeny = false;
    QStringList seznamZmen;
    MemTable MTCeny{QStringLiteral("MTCeny")};
    MemTableModel* Model = nullptr;
    QLineEdit* EditDodavatel = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton *btnNaplnit = nullptr, *btnZapis = nullptr, *btnVymaz = nullptr, *btnKonec = nullptr;
    QCheckBox *CheckBoxCena2 = nullptr, *CheckBoxZust = nullptr;
    QLabel* LabelPozice = nullptr;

    void VyberDodavatele();
    void btnNaplnClick();
    // Writes the grid; false when nothing was written (cancelled, refused, failed).
    bool ZapisData();
    void btnVymazClick();
    void btnKonecClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void nactiData();
    void poZmene(int radek);
    QHash<QString, Currency> puvodni_;
    bool vZmene_ = false;
};
