#pragma once
// The data work of the wage entry, without widgets: the rate of an item from
// its wage type and the employee, its amount by the wage type's way of
// computation, the checks before a write, and the write of an employee's
// entry document (its items replaced, one history row) in the transaction the
// runner gives. A refusal comes back as text or is raised as TOdmitnutiUkonu.
#include <QDate>
#include <QString>
#include <vector>
#include "platform/currency.h"

struct TTransakceKnihy;
namespace db { class Transaction; }

// The employee and the month of an entry document.
struct THlavickaPorizeni {
    int CPracov = 0;
    QString Prijmeni, Jmeno, StredA, AnalA;
    Currency Uvazek, MesMzda, HodSazba, HodSazbPres, Priplatky, Odmeny, PrumPP, Osobni;
    int PracDnu = 0, Svatku = 0, Volnych = 0, Dnu = 0;   // the entry month's calendar
    int PracDnuTP() const { return Dnu - Volnych; }        // working days with the holidays on weekdays
    qint64 Doklad = 0;
    int Obdobi = 0;
    QDate Datum;
};

// One wage item with the attributes of its wage type.
struct TPolozkaMzdy {
    QString DruhMzd, StredB, AnalB, Zakazka, Vykon, Prace, Zuct;
    Currency SazbaMzd, DnyVP, HodVP, MnozPR, KcVnitropod, KcMzdy, PHM;
    // the wage type's
    QString ZpusVyp, PrizPrebSaz;
    Currency Sazba, Koef = Currency::fromInt(100);
};

namespace PorizeniSluzba {

// The item's rate after its wage type is chosen: the type's own rate, else
// the employee's by the type's source of the rate; a coefficient other than
// 100 applies in per cent.
void NastavSazbu(TPolozkaMzdy& p, const THlavickaPorizeni& h);
// The item's amount by the way of computation, to hundredths; the message
// when the month gives no working days to spread a monthly rate over.
QString Castka(TPolozkaMzdy& p, const THlavickaPorizeni& h);
// A correction outside the entry period is refused: the message or empty.
QString KontrolaOpravy(int obdobiRadku, int obdobiP);
// The first item without a wage type: its index and the message, or -1.
int Kontrola(const std::vector<TPolozkaMzdy>& polozky, QString& zprava);
// Writes the document: its items replace those of its number (a new document
// gets the next number), one history row. Returns the document number.
qint64 Zapis(TTransakceKnihy& t, const THlavickaPorizeni& h, const std::vector<TPolozkaMzdy>& polozky, bool novy, int cu);
// The entry month's calendar from the header's period: its days, the
// weekdays and the weekend days (holidays are not yet counted apart).
void Kalendar(THlavickaPorizeni& h);
// The employee's name and rates into the header; false when there is no such employee.
bool Pracovnik(db::Transaction& tr, int cpracov, THlavickaPorizeni& h);
// The wage type's way of computation, source of the rate, rate and
// coefficient into the item; false when the type is unknown.
bool DruhMzdy(db::Transaction& tr, TPolozkaMzdy& p);
// A written document: its header and its items in their order.
void NactiDoklad(db::Transaction& tr, qint64 doklad, THlavickaPorizeni& h, std::vector<TPolozkaMzdy>& polozky);

}   // namespace PorizeniSluzba
