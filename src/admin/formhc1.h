#pragma once
// The code lists every module shares, "Číselníky - společné": units, VAT
// types, payment forms, the items of the books, carriers and routes, the
// address book's small lists, countries, banks, currencies, municipalities,
// tax offices and the personal-data lists. The items of the books show their
// text on a page of their own and take their VAT class from their VAT type.
//
// Opened from the main menu ("Číselníky → Společné číselníky").
#include "admin/seznamyciselniku.h"

class PoznamkaCiselniku;

// The VAT class (TYPD) of a book item by its VAT type: "2" the base rate's
// types, "1" the first reduced, "3" the second reduced, "0" any other value
// (a text that is no number too).
QString TridaTypuDPH(const QString& typDph);

class TFormHC1 : public OknoSeznamuCiselniku {
    Q_OBJECT
public:
    explicit TFormHC1(QWidget* parent);

    // The page "Text položky" for the items of the books only.
    void NastavDetail(const QString& tab) override;
    PoznamkaCiselniku* TabTextPolozky = nullptr;

protected:
    void PoOtevreniSeznamu() override;
    // A book item takes its VAT class from its VAT type; one without a number is dropped.
    bool PredUlozenimRadku(MemTable& radek) override;
    // A way of transport saved gets the parcel series of its carrier.
    void PredPotvrzenim(db::Transaction& tr) override;
};
