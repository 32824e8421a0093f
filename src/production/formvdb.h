#pragma once
// The vehicle picker "Vozidla" of the job order book: the vehicles of a
// customer or of a registration number found in the job history, one per
// registration number from its newest job. "Vybrat vozidlo" or Enter chooses,
// "Konec" or Esc cancels.
#include <QDialog>
#include <QVariantMap>
#include <vector>

class QPushButton;
class QTableWidget;

class TFormVDB : public QDialog {
    Q_OBJECT
public:
    TFormVDB(std::vector<QVariantMap> vozidla, const QString& zahlavi, QWidget* parent = nullptr);

    QTableWidget* GridVozidla = nullptr;
    QPushButton *btnVybrat = nullptr, *btnKonec = nullptr;

    // The vehicle chosen (the current row).
    QVariantMap Vybrane() const;

private:
    std::vector<QVariantMap> vozidla_;
};
