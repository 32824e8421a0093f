#pragma once
// The replenishment proposal dialog: the user sets the item and warehouse
// ranges, the sales period, the part of the sales to cover and the categories
// to leave out; "Výběr položek" computes and appends the proposed lines to
// the caller's lines table and closes with result 21 (also when it proposed
// none). Esc or "Konec" closes with cancel and changes nothing.
//
// Two callers: the supplier order entry (mode 1, its lines and its supplier)
// and a transfer document of the stock-movement window (mode 2, its lines and
// its source warehouse). The computation is the service's (navrhzasob.h);
// the dialog collects, remembers the user's percent and categories, and shows.
#include <QDialog>
#include <QList>
#include "stock/objednavkyv/navrhzasob.h"

class MemTable;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TFormSD5 : public QDialog {
    Q_OBJECT
public:
    enum Vysledek { Vybrano = 21 };
    explicit TFormSD5(QWidget* parent = nullptr);

    // ---- set by the caller before showing
    int rezim = 0;                 // 1 supplier order, 2 branch transfer
    MemTable* radky = nullptr;     // the caller's lines
    QString dodavatel;             // mode 1: the order's supplier
    int skladRadku = 1;            // mode 1: the warehouse of the proposed lines
    int zdrojSklad = 1;            // mode 2: source warehouse
    int cilSklad = 1;              // mode 2: target warehouse (the rule moves to branch 4)
    bool sDph = false;             // mode 2: the document is priced with VAT

    // ---- the window's own state
    bool editNabidky = false;      // "Upravit nabídku" ran in this showing
    int pocetRadku = 0;            // lines appended by the last computation
    QList<stock::objednavkyv::CenaRadku> ceny;   // the prices the order's lines had

    QLineEdit *EditCislo1 = nullptr, *EditCislo2 = nullptr, *EditObdobi1 = nullptr, *EditObdobi2 = nullptr,
              *EditDatum1 = nullptr, *EditDatum2 = nullptr, *EditSklad1 = nullptr, *EditSklad2 = nullptr,
              *EditNazev = nullptr, *EditDP1 = nullptr, *EditDP2 = nullptr, *EditPROC = nullptr, *EditCenRoz = nullptr;
    QCheckBox *CheckBoxOL = nullptr, *CheckBoxCL = nullptr, *CheckBoxOU = nullptr, *CheckBoxCU = nullptr,
              *CheckBoxOZ = nullptr, *CheckBoxCZ = nullptr, *CheckBox4L = nullptr, *CheckBox4U = nullptr,
              *CheckBox4Z = nullptr, *CheckBox4S = nullptr, *CheckBoxMT = nullptr, *CheckBoxDOT = nullptr,
              *CheckBoxJenPneu = nullptr, *CheckBoxSkryte = nullptr, *CheckBoxDopln1 = nullptr,
              *CheckBoxBezPohybu = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;   // "Podle stavu skladu": 0 all, 1 not zero, 2 only zero
    QPushButton *btnF5 = nullptr, *btnF7 = nullptr, *btnF8 = nullptr, *btnF9 = nullptr, *btnVse = nullptr,
                *Button5 = nullptr, *btnNactiNabidku = nullptr, *Button1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    void Button5Click();              // "Výběr položek"
    void btnNactiNabidkuClick();      // "Upravit nabídku"
    void Button1Click();              // "Konec      (Esc)"

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString klic(const char* nazev) const;
    void ulozNastaveni();
    void navazPole();
    stock::objednavkyv::ZadaniNavrhu zadani() const;
    void spust(bool nabidka);
    void sezona(std::initializer_list<QCheckBox*> boxy);
    QList<std::pair<QCheckBox*, const char*>> boxyNastaveni() const;
};
