#pragma once
// The stock code lists "Číselníky - sklad": the code-list base window with one
// button per stock list, and on the customer discounts (SC07) the copying of
// one dealer level's or customer's discounts, their loading onto another and
// the deletion of a customer's discounts.
//
// Opened from the main menu ("Číselníky → Sklady"):
//     OtevriOkno<TFormSC1>("Číselníky - sklad")
#include "books/formhc0.h"
#include "platform/memtable/memtable.h"

class TFormSC1 : public TFormHC0 {
    Q_OBJECT
public:
    explicit TFormSC1(QWidget* parent);

    // The first list: the stock accounting groups.
    void btn11Click() override;
    // "Kopírovat": the discounts of the current row's dealer level or customer into HCX1.
    void btnKopiClick();
    // "Načíst": the copied discounts onto the current row's dealer level or customer.
    void btnNactiClick();
    // "Vymazat" (customer tabs): every discount of the current row's customer.
    void btnVymazClick();

    // The copied discounts, with the fields of the list.
    MemTable HCX1{QStringLiteral("HCX1")};

private:
    void prepni(const QString& tab, const QString& nazev, const QString& trid);
    // Shows the three discount buttons on SC07 again after the base hid them.
    void ukazTlacitkaSlev();
    // The column naming the rows' owner on the tab shown: DEALER or NAZEVDO.
    QString klicSlev() const;
    void naRadek(const QString& pole, const QVariant& hodnota);
};
