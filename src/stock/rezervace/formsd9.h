#pragma once
// "Rezervace": the open reservations and order lines of one customer, the
// lines its stock cards can cover marked; Space, Insert or a double click
// mark and unmark the current line (marked lines are red), "Prodej
// (Ctrl-Enter)" takes the marked ones, Esc none; F8 shows the line's stock
// card, Shift+F9 its item.
#include <QDialog>
#include <QList>
#include <memory>
#include "documents/ts003.h"
#include "platform/memtable/memtable.h"

class QLabel;
class QPushButton;
class QTableView;
class MemTableModel;
namespace db { class Transaction; }

class TFormSD9 : public QDialog {
    Q_OBJECT
public:
    TFormSD9(const TS003Rec& s003, int64_t vynechId, QWidget* parent = nullptr);
    ~TFormSD9() override;

    // Opens the list and marks what stock covers; false when it is empty.
    bool DatOpen();
    // Marks or unmarks the current line.
    void PrepniOznaceni();
    // The marked reservations' IDs in the list's order.
    QList<int64_t> Oznacene() const;
    // Appends reservation `id` as a line of the document lines `Dat`.
    void NaplnPol(int64_t id, MemTable& Dat);
    // "Karta (F8)": the stock card of the line's item and warehouse.
    void Karta();
    // "Položka (SF9)": the item card of the line's item, to view.
    void Polozka();

    MemTable Seznam{QStringLiteral("REZERVACEZAK")};
    MemTableModel* Model = nullptr;
    QLabel* LabelZakaznik = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* btnProdej = nullptr;
    QPushButton* btnKarta = nullptr;
    QPushButton* btnPolozka = nullptr;
    QPushButton* btnKonec = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TS003Rec s003_;
    int64_t vynechId_ = 0;
    QList<int64_t> oznacene_;
    std::unique_ptr<db::Transaction> tr_;
};
