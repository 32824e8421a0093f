#pragma once
// "Přehled tržeb": the entry of the takings overview of the stock cash
// journal (dates of issue and of VAT, document, invoice and statement ranges;
// which overview and its order; which kinds of sale and whether this node's
// takings only). The kinds of sale ticked are remembered per user.
#include <QDate>
#include "shared/dialogs/formhd0.h"

class QCheckBox;
class QLineEdit;

class TFormSEE : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormSEE(QWidget* parent = nullptr);

    QLineEdit *DatDPH1 = nullptr, *DatDPH2 = nullptr, *Doklad1 = nullptr, *Doklad2 = nullptr, *Faktura1 = nullptr,
              *Faktura2 = nullptr, *Zakazka1 = nullptr, *Zakazka2 = nullptr;
    QCheckBox* CheckBoxHotove = nullptr;    // "Prodej za hotové"
    QCheckBox* CheckBoxKarta = nullptr;     // "Prodej na kartu"
    QCheckBox* CheckBoxFaktura = nullptr;   // "Prodej na fakturu"
    QCheckBox* CheckBoxDodList = nullptr;   // "Prodej na dodací list"
    QCheckBox* CheckBoxUzel = nullptr;      // "Tržby za místní uzel (n)"

    // The ticks as stored for the current user ("A"; a missing value ticks).
    void NactiNastaveni();
    // Stores the five ticks for the current user.
    void UlozNastaveni();
    // The book's range.
    void NastavDatumy(const QDate& od, const QDate& do_);

    void RadioGroup1Click();
    void done(int r) override;
};
