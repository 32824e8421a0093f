#pragma once
// "Balík bez faktury": the recipient and the cash-on-delivery price of a
// parcel typed by hand. The dialog only edits; the dispatch book checks and
// writes what it gives.
#include <QDialog>
#include <optional>
#include "stock/rozvoz/sluzbabaliku.h"

class QLineEdit;

class TFormSDF : public QDialog {
    Q_OBJECT
public:
    explicit TFormSDF(QWidget* parent = nullptr);
    QLineEdit *EditNazevDO = nullptr, *EditNazev1 = nullptr, *EditNazev2 = nullptr, *EditUlice = nullptr,
              *EditMisto = nullptr, *EditPSC = nullptr, *EditTelefon = nullptr, *EditPCenaD = nullptr;
    QPushButton *btnZapsat = nullptr, *btnZrusit = nullptr;
    // The parcel as typed; nothing when the price is no amount.
    std::optional<stock::baliky::BalikBezFaktury> Balik() const;
};
