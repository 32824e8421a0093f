#pragma once
// "Tisk expediční průvodky": the lines of one order, each with the number of
// dispatch labels the user wants of it (one by default).
#include <QDialog>
#include <QList>
#include "stock/objednavky/stitkyobjednavek.h"

class QPushButton;
class QTableWidget;

class TFormSDN : public QDialog {
    Q_OBJECT
public:
    explicit TFormSDN(const QList<stock::objednavky::RadekPruvodky>& radky, QWidget* parent = nullptr);

    QTableWidget* DBGrid1 = nullptr;
    QPushButton *btnTisk = nullptr, *btnKonec = nullptr;

    // The lines with the counts typed; a count that is no whole number is one.
    QList<stock::objednavky::RadekPruvodky> Radky() const;

private:
    QList<stock::objednavky::RadekPruvodky> radky_;
};
