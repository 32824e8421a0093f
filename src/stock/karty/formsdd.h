#pragma once
// "Tisk stavu zásob": the ranges, groups, supplier and dates of the stock-status
// listing, its order and prices, the marked or non-zero or negative cards,
// and the variants of the listing.
#include <QStringList>
#include "shared/dialogs/formhd0.h"
#include "stock/karty/tiskstavu.h"

class QCheckBox;
class QLineEdit;

class TFormSDD : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormSDD(QWidget* parent = nullptr);

    QLineEdit *EditSklad1 = nullptr, *EditSklad2 = nullptr, *EditCislo1 = nullptr, *EditCislo2 = nullptr,
              *EditNazev = nullptr, *EditSK1 = nullptr, *EditSK2 = nullptr, *EditStat1 = nullptr, *EditStat2 = nullptr,
              *EditStat3 = nullptr, *EditDatum = nullptr, *EditNazevDO = nullptr, *EditDnyObratu = nullptr;
    QCheckBox *CheckBoxOznacene = nullptr, *CheckBoxNenulove = nullptr, *CheckBoxMinusove = nullptr;
    QCheckBox *CheckBoxInventura = nullptr, *CheckBoxZustatky = nullptr, *CheckBoxCeny = nullptr;
    QCheckBox *CheckBoxExportCSV = nullptr, *CheckBoxSpotrebniDan = nullptr, *CheckBoxPrirazka = nullptr,
              *CheckBoxEvidCisla = nullptr, *CheckBoxPoznamka = nullptr, *CheckBoxDodavatele = nullptr,
              *CheckBoxJenSoucty = nullptr, *CheckBoxObrat = nullptr, *CheckBoxHmotnost = nullptr;

    // The choices as the user left them (ranges upper-cased, numbers read).
    void volby(stock::VolbyTiskuStavu& v) const;

protected:
    // The price choice is fixed while the excise duty or the mark-up is checked.
    void urciCeny();
    void propojVolby();
    void showEvent(QShowEvent* e) override;
};
