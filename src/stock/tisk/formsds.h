#pragma once
// "Položky - tisk etiket": the labels of the rows its caller filled (the
// marked items, the marked cards, a document's lines), printed on sheets of
// labels with a template of the print menu "PETI"; the count of each row's
// labels typed in the grid, the sheet's first free label, the headings printed
// beside the fields, and new templates made from the first one. And "Tisk
// etiket" of the second label layout: the barcode or the technical
// description of one item on the label printer.
#include <QDialog>
#include <array>
#include "platform/memtable/memtable.h"
#include "shared/printing/tisk.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTabWidget;
class MemTableModel;

class TFormSDS : public QDialog {
    Q_OBJECT
public:
    explicit TFormSDS(QWidget* parent = nullptr);
    ~TFormSDS() override;

    MemTable DatE1{QStringLiteral("DATE1")};   // the label rows, one per item
    MemTable DatE2{QStringLiteral("DATE2")};   // the print rows, one per label
    // Rows are added to DatE1 only while the caller fills it.
    bool zapis = false;
    // Shows "Tisknout 1x štítek / položku" (the items book does not).
    void ZobrazJedenStitek(bool ano);
    // Binds the grid once the caller filled the rows.
    void Zobraz();
    // The print menu "PETI" read again.
    void NactiMenu();

    QTabWidget* PageControl1 = nullptr;
    QTableView* DBGrid1 = nullptr;
    MemTableModel* Model = nullptr;
    QLineEdit* EditPozice = nullptr;                 // "Počáteční pozice tisku"
    QCheckBox* CheckBoxJeden = nullptr;              // "Tisknout 1x štítek / položku"
    std::array<QLineEdit*, 10> EditNadpis{};         // the headings, tab "Nastavení"
    QLineEdit* EditNova = nullptr;                   // a new template's name
    QPushButton *btnNova = nullptr, *btnTisk = nullptr, *btnKonec = nullptr;
    TPoleTisku menu{};
    int pocetMenu = 0;

    void btnTiskClick();
    void btnNovaClick();
    QStringList Nadpisy() const;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    bool nadpisyZmeneny_ = false;
};

// "Tisk etiket" of the second label layout.
class TFormSEA : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEA(QWidget* parent = nullptr);
    QRadioButton *RadioCarKod = nullptr, *RadioPopis = nullptr;   // group "Tisknout"
    QLineEdit* EditPocet = nullptr;                               // "Počet etiket:"
    QPushButton *btnTisk = nullptr, *btnZrusit = nullptr;
};

namespace stock {

// The label dialog of the marked items `cisla` of the items book.
void TiskEtiketOznacenych(QWidget* rodic, const QStringList& cisla);
// The label dialog of the marked cards `klice` (warehouse "++" item number).
void TiskEtiketKaret(QWidget* rodic, const QStringList& klice);
// The label dialog of the lines of stock document `doklad`.
void TiskEtiketDokladu(QWidget* rodic, qint64 doklad);
// The label dialog of the lines of order issued `evidCis`: a line in pieces
// one label a piece, any other unit one label.
void TiskEtiketObjednavkyV(QWidget* rodic, qint64 evidCis);
// The second label layout's labels of item `cislo`.
void TiskStitkuPolozky(QWidget* rodic, const QString& cislo);

} // namespace stock
