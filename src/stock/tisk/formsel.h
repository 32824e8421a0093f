#pragma once
// "Přehled výdeje materiálu na výrobu": the entries of the printout of the
// material issued for the products sold in a range.
#include <QDialog>
#include <array>
#include "stock/tisk/vydejnavyrobu.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormSEL : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEL(QWidget* parent = nullptr);
    // DatDPH1, DatDPH2, Datum1, Datum2, Sklad1, Sklad2, Cislo1, Cislo2, Nazev
    enum Pole { DatDPH1, DatDPH2, Datum1, Datum2, Sklad1, Sklad2, Cislo1, Cislo2, Nazev };
    std::array<QLineEdit*, 9> Edit{};
    QCheckBox* CheckBoxOznacene = nullptr;
    QRadioButton *RadioVyrobku = nullptr, *RadioMaterialu = nullptr;   // "Třídit podle"
    QPushButton *btnTisk = nullptr, *btnKonec = nullptr;

    void NastavZadani(const stock::ZadaniVydejeNaVyrobu& z, bool oznacene);
    // The entries as typed; empty, or why they cannot be taken.
    QString Zadani(stock::ZadaniVydejeNaVyrobu& z) const;
};
