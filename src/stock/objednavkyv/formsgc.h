#pragma once
// "Potvzení dodání položky objednávky": the supplier's confirmations of one
// order line (date, quantity, price, transport, state, time), one row each,
// under the line's item, quantity and term. A row whose delivery date is
// changed is marked late-entered (ZADANIDOD) when the date is today or
// earlier, or tomorrow after 14:30. "Zapsat potvrzení" closes with OK and the
// caller writes the rows; "Konec" changes nothing.
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include "stock/objednavkyv/dodavky.h"

class MemTable;
class MemTableModel;
class QLabel;
class QPushButton;
class QTableView;

class TFormSGC : public QDialog {
    Q_OBJECT
public:
    explicit TFormSGC(QWidget* parent = nullptr);
    ~TFormSGC() override;

    // The line (one row, read-only) and its confirmations being edited.
    std::unique_ptr<MemTable> P044, P049;
    QLabel* LabelPolozka = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton *btnZapsat = nullptr, *btnKonec = nullptr;
    // The moment a changed date is judged by (the program's clock).
    std::function<QDateTime()> ted = [] { return programtime::now(); };

    void Napln(const QString& cislo, const QString& nazev, const QString& popis, Currency mnozObj, const QString& mj,
               const QDate& termin, const QList<stock::objednavkyv::PotvrzeniRadku>& radky);
    // The rows as left in the grid (an edit still open is posted first).
    QList<stock::objednavkyv::PotvrzeniRadku> Radky();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    MemTableModel* model_ = nullptr;
    QDate puvDatDodani_;
};

// "Potvrzení objednávky" of a line of the order issued: the dialog over the
// line's confirmations and, on "Zapsat potvrzení", their write. True when written.
bool PotvrzeniRadkuV(QWidget* rodic, int64_t evidCis, int radek);
