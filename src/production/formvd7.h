#pragma once
// "Přehled servisních zakázek": the period of the jobs' intake, the jobs
// "Zakázka" from - to, the customer "Název odběratele" and the order
// "Třídit podle" jobs or customers.
#include "shared/dialogs/formhd0.h"

class QLineEdit;

namespace tiskzak { struct VyberServisu; }

class TFormVD7 : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormVD7(QWidget* parent = nullptr);
    QLineEdit *EditZakazka1 = nullptr, *EditZakazka2 = nullptr, *EditNazevDO = nullptr;
    // The period set (the jobs and the customer left as they were).
    void Nastav(const QDate& od, const QDate& po);
    // The choice as accepted; false with `chyba` when a job bound is no job number.
    bool Vyber(tiskzak::VyberServisu& v, QString& chyba) const;
};
