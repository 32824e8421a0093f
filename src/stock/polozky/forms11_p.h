#pragma once
// What the files of the items book share: the grids that correct the list's
// rows in place (prices, weights) with their model, and the message of a
// command whose window comes later.
#include <QHash>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <functional>
#include "books/seznamknihy.h"
#include "stock/polozky/stromypolozek.h"

class QMenu;
class TFormS11;

namespace stock {

// A grid of the book's side pages that is browsed a row at a time and not
// typed into.
QTableView* MrizkaProhlizeni(QWidget* rodic, const char* jmeno);

// "<caption> zatím není k dispozici."
void NeniKDispozici(const QString& titulek);

// A warning about one item of many answered Yes, No, No to all or Yes to all
// (a test's responder: Yes, No, Cancel for No to all, Retry for Yes to all).
polozky::Odpoved OtazkaProVsechny(QWidget* rodic, const QString& text);


// The list's rows with the cells corrected so far laid over them; while a
// correction runs every column but the number is writable. A typed value is
// checked against the column's type: what is no value of it is refused with
// a message and the cell keeps its value.
class TModelOprav : public TSeznamKnihyModel {
    Q_OBJECT
public:
    using Opravy = QHash<int, QHash<QString, QVariant>>;
    TModelOprav(TSeznamKnihy* ds, Opravy& opravy, const QStringList& tabelator, QObject* parent);
    bool upravy = false;
    // After a cell was changed (row, upper-case column).
    std::function<void(int, const QString&)> poZmene;
    QString pole(int sloupec) const;
    int sloupecPole(const QString& pole) const;
    // The value of a cell as the user sees it now (corrected or stored).
    QVariant hodnota(int radek, const QString& pole) const;
    void nastav(int radek, const QString& pole, const QVariant& v);
    // Everything drawn again (the corrections were dropped or changed).
    void prekresli();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    TSeznamKnihy* ds_;
    Opravy& opravy_;
    const QStringList& tabelator_;
};

// A grid of the corrections: Enter goes to the next tab stop (the window
// decides where), also when it ends the typing of a cell.
class TMrizkaOprav : public QTableView {
    Q_OBJECT
public:
    explicit TMrizkaOprav(QWidget* parent);
    std::function<void()> naEnter;
    // Keys the grid does not use itself (the book's keys); true when handled.
    std::function<bool(QKeyEvent*)> naKlavesu;
    // The cell being typed is taken into the row (before a write).
    void dokonciEditaci();
    // The cell being typed is dropped (a cancelled correction).
    void zahodEditaci();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
};

}   // namespace stock
