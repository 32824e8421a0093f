#pragma once
// "Tisk vyhodnocení zakázky": the period and the jobs of the evaluation and
// consumption prints, and "Rozeslat přehledy mailem", which the consumption
// print shows: ticked the first time it sets the last whole week and every job.
#include "shared/dialogs/formhd0.h"

class QCheckBox;
class QLineEdit;

class TFormVD6 : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormVD6(QWidget* parent = nullptr);
    QLineEdit *EditZakazka1 = nullptr, *EditZakazka2 = nullptr;
    QCheckBox* CheckBoxMail = nullptr;   // "Rozeslat přehledy mailem"
    // The entries as accepted; a job bound that is no number gives `chyba`.
    QDate Datum1() const;
    QDate Datum2() const;
    int64_t Zakazka(int i, bool& chyba) const;
    // The period and both job fields set (the second hidden when `jednaZakazka`).
    void Nastav(const QDate& od, const QDate& po, int64_t zakazka1, int64_t zakazka2, bool jednaZakazka, bool mail);

private:
    bool tydenNastaven_ = false;
};
