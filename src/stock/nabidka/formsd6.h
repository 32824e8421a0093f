#pragma once
// "Cenová nabídka": the items of the size and tyre category of the item the
// user is on that are in stock, with their prices for the chosen price level;
// "Výpočet (F8)" and every change of the check boxes compute the list again,
// keypad "+" puts the current row into the document with a quantity (result
// 21), Esc in the list closes it with 99, "Konec" with 2. The list takes the
// grid layout S011/S011 variant SD6A of the system database when there is one.
#include <QDialog>
#include <QElapsedTimer>
#include "platform/memtable/memtable.h"
#include "stock/nabidka/cenikpneu.h"
#include "stock/sluzby/ceny.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;
class MemTableModel;
class TDotazyUkonu;

class TFormSD6 : public QDialog {
    Q_OBJECT
public:
    TFormSD6(const stock::VstupNabidky& vstup, TDotazyUkonu& dotazy, QWidget* parent = nullptr);

    // Takes the caller's choices; computes at once when asked to.
    void Ukaz();
    // "Výpočet (F8)".
    void btnVypocClick();
    // Keypad "+": the quantity asked, then the current row with it.
    void PridejDoDokladu();
    // "Tisk nabídky (F6)": the list as it is sorted, through the print choice.
    void btnTiskClick();
    // A click on a column's title: that column sorts the list, or joins the
    // sort when clicked within a second of the title before.
    void DBGrid1TitleClick(int sloupec);
    QString Trideni() const { return klice_; }
    stock::VysledekNabidky Vysledek() const { return vysledek_; }
    const stock::nabidka::Cenik& Cenik() const { return cenik_; }

    QButtonGroup* RadioGroup1 = nullptr;   // "Výběr skladu"
    QButtonGroup* RadioGroup2 = nullptr;   // "Výběr ceny"
    QLineEdit* Edit1 = nullptr;            // the discount
    QLineEdit* Edit2 = nullptr;            // the currency
    QLineEdit* Edit3 = nullptr;            // its rate
    QCheckBox* CheckBox1 = nullptr;        // "Jen dojezdové pneu"
    QCheckBox* CheckBox2 = nullptr;        // "Jen zesílené pneu XL"
    QCheckBox* CheckBox3 = nullptr;        // "Vybrat i zůstatky 2 ks"
    QCheckBox* CheckBox4 = nullptr;        // "Osobní + SUV"
    QPushButton* btnVypoc = nullptr;
    QPushButton* btnTisk = nullptr;
    QPushButton* btnKonec = nullptr;
    QTableView* DBGrid1 = nullptr;
    MemTableModel* model1 = nullptr;       // the list, over CDS1
    MemTable CDS1{QStringLiteral("SD6A")};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void RadioGroup2Click();
    void ukazRadky();
    void obarviTitulky();
    QString klice_;
    QElapsedTimer casTitulku_;
    stock::VstupNabidky vstup_;
    TDotazyUkonu& dotazy_;
    stock::nabidka::Cenik cenik_;
    stock::VysledekNabidky vysledek_;
};
