#pragma once
// "Dodáno-oprav": the delivered quantities of the current order's lines, the
// column "Dodáno" alone open to typing; "Zapsat" asks "Zapsat změny ?" and
// has the service write them (settling or reopening the order), "Konec"
// changes nothing.
#include <QDialog>
#include <cstdint>
#include <memory>

class MemTable;
class MemTableModel;
class QPushButton;
class QTableView;

class TFormDodanoV : public QDialog {
    Q_OBJECT
public:
    TFormDodanoV(int64_t evidCis, QWidget* parent = nullptr);
    ~TFormDodanoV() override;

    std::unique_ptr<MemTable> Radky;
    QTableView* DBGrid1 = nullptr;
    QPushButton *btnZapsat = nullptr, *btnKonec = nullptr;

    // "Zapsat": true when the corrections were written.
    bool Zapis();

private:
    int64_t evidCis_ = 0;
    MemTableModel* model_ = nullptr;
};

// The command of the book: the dialog over order `evidCis`; true when written.
bool OpravDodanoV(QWidget* rodic, int64_t evidCis);
