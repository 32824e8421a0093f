#pragma once
// The vehicle picker "Vozidla" of the job order book: the vehicles of a
// customer or of a registration number found in the job history, one per
// registration number from its newest job. "Vybrat vozidlo" or Enter chooses,
// "Konec" or Esc cancels. For the current vehicle two pages show its history:
// "Průběh servisu" the jobs of its registration number, "Náhradní díly" their
// material and work lines.
#include <QDialog>
#include <QVariantMap>
#include <functional>
#include <vector>
#include "production/sluzbazakazek.h"

class QPushButton;
class QTableWidget;
class QTabWidget;

class TFormVDB : public QDialog {
    Q_OBJECT
public:
    // `historie` reads the history of a registration number (none: the pages stay empty).
    TFormVDB(std::vector<QVariantMap> vozidla, const QString& zahlavi, QWidget* parent = nullptr,
             std::function<zakazky::HistorieVozidla(const QString& rz)> historie = {});

    QTableWidget* GridVozidla = nullptr;
    QTabWidget* StrankyHistorie = nullptr;
    QTableWidget *GridPrubeh = nullptr, *GridDily = nullptr;   // "Průběh servisu", "Náhradní díly"
    QPushButton *btnVybrat = nullptr, *btnKonec = nullptr;

    // The vehicle chosen (the current row).
    QVariantMap Vybrane() const;

private:
    void ukazHistorii(int radek);
    std::vector<QVariantMap> vozidla_;
    std::function<zakazky::HistorieVozidla(const QString&)> historie_;
};
