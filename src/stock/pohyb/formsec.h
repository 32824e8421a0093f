#pragma once
// "Vrácení prodaného zboží": the customer's sold lines not yet returned in
// full, searched by customer, date range, invoice, delivery note, item and
// name; Space or Insert marks the lines to return. The caller fills the
// search fields and the check box, shows the dialog and on Accepted reads the
// marked rows (the current one when none is marked) and the check box.
#include <QDialog>
#include <QStringList>
#include "platform/memtable/memtable.h"
#include "stock/pohyb/vratky.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;
class MemTableModel;

class TFormSEC : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEC(QWidget* parent = nullptr);
    ~TFormSEC() override;

    // The search fields (DatA1).
    QLineEdit* EditNazevDO = nullptr;
    QLineEdit* EditDatum1 = nullptr;
    QLineEdit* EditDatum2 = nullptr;
    QLineEdit* EditFaktura = nullptr;
    QLineEdit* EditDodList = nullptr;
    QLineEdit* EditCislo1 = nullptr;
    QLineEdit* EditCislo2 = nullptr;
    QLineEdit* EditNazev = nullptr;
    QLineEdit* EditPopis = nullptr;
    QLineEdit* EditEvidCis = nullptr;
    QCheckBox* CheckBox1 = nullptr;      // "Vrátit na sklad " + the document's warehouse
    QPushButton* btnVyhledat = nullptr;
    QPushButton* btnVratit = nullptr;    // "Vrátit vybrané"
    QPushButton* btnKonec = nullptr;     // "Konec (Esc)"

    // The found lines (DatA2) and the marked IDs, sorted as texts.
    MemTable DatA2{QStringLiteral("DatA2")};
    MemTableModel* ModelDatA2 = nullptr;
    QTableView* DBGrid1 = nullptr;
    QStringList znacky;

    void NastavDatumy(const QDate& od, const QDate& do_);
    // "Vyhledat": the list anew; the customer taken from the first row when empty.
    void Vyhledej();
    // The current row's mark toggled, the cursor on to the next row.
    void PrepniZnacku();
    // The rows to return: the marked ones in the order of the marks, else the current row.
    std::vector<stock::pohyb::ProdanyRadek> Vybrane();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    stock::pohyb::HledaniVratky hledani() const;
    void potvrd();
    int id_ = 0;
    QString nazevPriVstupu_;
};
