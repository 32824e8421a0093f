#pragma once
// "Import položek objednávky": a customer's spreadsheet or delimited file
// read into input columns, the columns of the item number, description,
// quantity, unit and price chosen, the items prepared (matched with the item
// table) and, on "Zapsat  do objednávky", given to the order being entered.
#include <QDialog>
#include "platform/memtable/memtable.h"
#include "stock/objednavky/importpolozek.h"

class QComboBox;
class QPushButton;
class QTableWidget;
class TRadioGroup;

class TFormSEZ : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEZ(QWidget* parent = nullptr);

    QPushButton *btnNacti = nullptr, *btnKonec = nullptr, *btnPriprav = nullptr, *btnZapis = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr, *ComboBox5 = nullptr;
    TRadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr;
    QTableWidget* DBGrid1 = nullptr;

    stock::objednavky::VstupPolozek DatA1;   // the input records
    MemTable DatA2{QStringLiteral("DatA2")};  // the prepared items

    void btnNactiClick();
    void btnPripravClick();
    void RadioGroup2Click();

private:
    QList<QComboBox*> seznamy() const;
    void PripravSloupce(const QStringList& sloupce);
    void ukaz();
};
