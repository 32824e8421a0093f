#pragma once
// "Tvorba objednávek na další rok": the due dates of the template orders, the
// book written to with its next number, the VAT rates of the new lines.
#include <QDialog>
#include "addresses/objednavkydalsirok.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class TFormHDJ : public QDialog {
    Q_OBJECT
public:
    explicit TFormHDJ(QWidget* parent = nullptr);
    QLineEdit *Termin1 = nullptr, *Termin2 = nullptr, *Kniha = nullptr, *AktCislo = nullptr, *DPH2 = nullptr, *DPH1 = nullptr;
    QCheckBox* CheckAktCeny = nullptr;   // "Aktualizovat prodejní ceny podle položek"
    QPushButton *btnOK = nullptr, *btnKonec = nullptr;
    // The entries as typed; an entry that cannot be read stays empty (and is refused).
    objednavkydalsirok::Zadani Zadani() const;
    // The last confirmed entries (of any user) and the next number of the book.
    void NactiParametry(int vychoziKniha, float dph1, float dph2, int rok);
    void UlozParametry() const;
    void UkazCislo();
};
