#pragma once
// The printouts of the smaller stock books, each a head with its lines on the
// stock service form's frame: the complaint protocol (S025/S026), the rental
// contract (S027/S028) and the inventory list and protocol (S371/S372). The
// books call them with the number of the row they show; what cannot be
// printed is told through the frame's answerer, and nothing is written.
#include <QString>

namespace stock {

class RamecTisku;

// The complaint kind in words: the position of `typ` in "ZPS" (warranty,
// pre-sale, service after the warranty); anything else gives nothing.
QString DruhReklamace(const QString& typ);

// "Reklamační protokol" TSKREKL1 of complaint `cis`.
void TiskRekl(RamecTisku& r, const QString& cis, int zpus, int pocet);
// "Nájemní smlouva" TSKPRON1 (TSKPRON11 when the rent is paid at the start) of contract `cis`.
void TiskNajSmlouvy(RamecTisku& r, const QString& cis, int zpus, int pocet);

// What the inventory window hands to its print: the template (TSKINV01 the
// book balances, TSKINV02 with the counted states, TSKINV03 the protocol of
// the differences), the order of the lines and the three choices of the lists.
struct VolbyInventury {
    QString sablona = QStringLiteral("TSKINV01");
    QString trideni = QStringLiteral("CISLO");   // "CISLO", "NAZEV,POPIS", "POPIS", "NAZEV,CISLO", "PCENAD,NAZEV,POPIS"
    bool tiskNul = false;      // lines without any balance too
    bool tiskRoz = false;      // only lines whose count differs from the book
    bool tiskNez = false;      // only lines not counted yet
};
// The order of the lines as the SQL takes it: one of the five orders, else by item number.
QString TrideniInventury(const QString& trideni);
// "Inventurní seznam" of inventory `cis`. The protocol warns, and prints all
// the same, while counted zero quantities are not yet taken into the differences.
void TiskInvSeznam(RamecTisku& r, const QString& cis, int zpus, int pocet, const VolbyInventury& v);

} // namespace stock
