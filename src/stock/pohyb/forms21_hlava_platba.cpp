// The rules of the warehouses, the references, the payment form, the invoice
// book, the bank account and the currency.
#include "stock/pohyb/forms21.h"

bool TFormS21::PravidloSklad(const QString& pole, bool zmena)
{
    // A warehouse that is no number is the first warehouse.
    if (zmena && pamet.S091.FieldByName(pole).isNull()) {
        if (pamet.S091.state() == MemTable::State::Browse) pamet.S091.Edit();
        pamet.S091.FieldByName(pole).setAsInteger(1);
    }
    return true;
}

bool TFormS21::PravidloPSkl(const QString&, bool) { return true; }
bool TFormS21::PravidloEdit6(const QString&, bool) { return true; }
bool TFormS21::PravidloDokladDodavatele(const QString&, bool) { return true; }
bool TFormS21::PravidloObjednavka(const QString&, bool) { return true; }
bool TFormS21::PravidloKodOZ(const QString&, bool) { return true; }
bool TFormS21::PravidloFormaUhr(const QString&, bool) { return true; }
bool TFormS21::PravidloKody(const QString&, bool) { return true; }
bool TFormS21::PravidloZakazka(const QString&, bool) { return true; }
bool TFormS21::PravidloKnihaFa(const QString&, bool) { return true; }
bool TFormS21::PravidloKU1(const QString&, bool) { return true; }
bool TFormS21::PravidloKSym(const QString&, bool) { return true; }
bool TFormS21::PravidloMena(const QString&, bool) { return true; }
bool TFormS21::PravidloKurz(const QString&, bool) { return true; }
