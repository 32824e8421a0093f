#pragma once
// The detail of the issued-invoice book: the trade document frame with the
// head of an issued invoice (customer, payment, dates and VAT period,
// currency), its total groups by VAT band, the payment state, the delivery
// and reference fields, the postal address and VIES pages and the two texts.
// The frame keeps the VAT rates in step with the VAT date and the CZK total
// in step with the invoice total; the book window adds the head buttons.
#include "stock/obchod/framesf0.h"

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;

class TFrameUF3 : public TFrameSF0 {
    Q_OBJECT
public:
    explicit TFrameUF3(QWidget* parent = nullptr);
    ~TFrameUF3() override;

    // The head edit (or display) of head field `pole` (upper case), nullptr when none.
    QLineEdit* EditPole(const QString& pole) const;
    // Every edit and display bound to the head shows its field again; the
    // labels of the first totals group show the head's rates; status panel 4
    // shows "CELKEM " and the total.
    void UkazHlavicku();
    // The labels "Základní sazba 21%", "Snížená sazba 12%", "2.snížená sazba 10%"
    // of both totals groups from the head's DPH2, DPH1, DPH3.
    void NastavPopiskySazeb();
    // The payment state displays "Zbývá uhradit Kč" and "Zbývá uhradit CM".
    void UkazStavUhrad();

    // ---- head check boxes and buttons
    QCheckBox *CheckBoxOpravnyDD = nullptr, *CheckBoxDDPP = nullptr;   // "Opravný DD", "Přij.platba"
    QPushButton *btnAres = nullptr;
    QPushButton *btnAdr1 = nullptr, *btnAdr2 = nullptr, *btnAdr3 = nullptr, *btnAdr4 = nullptr;
    QLineEdit *DBEditA01C = nullptr;     // DATVYST
    QLineEdit *DBEditA16B = nullptr;     // KURZ
    QPlainTextEdit *DBMemoA1 = nullptr, *DBMemoA2 = nullptr;   // TEXT1, TEXT2
    QGroupBox* GroupStavUhrad = nullptr; // " Stav úhrad: "

    void OdchodZHlavicky(QWidget* edit) override;
    void DBEditA01Exit(QWidget* edit);
    void CheckBoxDDPPClick();
};
