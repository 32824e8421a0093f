#pragma once
// "Přehledy výdeje materiálu": the consumption issued in a date range by item
// ("Podle položek") and by item and worker ("Podle osob"), the single lines
// of the row under the cursor below, and their prints. Opened by the
// stock-card book with the items of the marked cards; the entries of the
// dates, movement types and warehouses are kept per user.
#include <QDialog>
#include <array>
#include "platform/memtable/memtable.h"
#include "stock/karty/prehledvydeje.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class MemTableModel;

class TFormSGG : public QDialog {
    Q_OBJECT
public:
    explicit TFormSGG(QWidget* parent = nullptr);
    ~TFormSGG() override;

    QStringList znacky;   // the item numbers of "Označené položky", set by the opener
    QCheckBox* CheckBoxOznacene = nullptr;
    // Datum1, Datum2, Dp1, Dp2, Sklad1, Sklad2, Stred1, Stred2, Zakazka1, Zakazka2, Cislo, Nazev, Popis, CisOsoby, JmenPrac
    std::array<QLineEdit*, 15> Edit{};
    enum Pole { Datum1, Datum2, Dp1, Dp2, Sklad1, Sklad2, Stred1, Stred2, Zakazka1, Zakazka2, Cislo, Nazev, Popis, CisOsoby, JmenPrac };
    std::array<QRadioButton*, 3> RadioSestava{};   // "Podle položek", "Podle osob", "Detail položky"
    QTabWidget* PageControl1 = nullptr;
    QTableView *DBGridA21 = nullptr, *DBGridA22 = nullptr, *DBGridA23 = nullptr;
    QPushButton *btnVyhledat = nullptr, *btnTisk = nullptr, *btnKonec = nullptr;
    MemTable DatA21{QStringLiteral("DATA21")}, DatA22{QStringLiteral("DATA22")}, DatA23{QStringLiteral("DATA23")};

    void btnVyhledatClick();
    void btnTiskClick();
    // The entries as typed; false (and said) when they are no sensible selection.
    bool Zadani(stock::ZadaniVydeje& z);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void detail();
    void zobraz(QTableView* g, MemTable& t, MemTableModel*& m);
    stock::ZadaniVydeje zadani_;
    bool hledano_ = false;
    bool tiskne_ = false;   // the print walks the rows: the detail stays
    MemTableModel *m21_ = nullptr, *m22_ = nullptr, *m23_ = nullptr;
};
