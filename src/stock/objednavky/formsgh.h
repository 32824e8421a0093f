#pragma once
// "Zadání poznámky v souhrnu objednávky": the items of one order summed, each
// with the note its lines carry; only the notes can be changed.
#include <QDialog>
#include "stock/objednavky/poznamkyobjednavek.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TFormSGH : public QDialog {
    Q_OBJECT
public:
    TFormSGH(const QString& nadpis, const QList<stock::objednavky::PolozkaSouhrnu>& polozky, QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton *btnUlozit = nullptr, *btnKonec = nullptr;
    // The items with the notes as typed.
    QList<stock::objednavky::PolozkaSouhrnu> Polozky() const;

private:
    QList<stock::objednavky::PolozkaSouhrnu> polozky_;
};
