#pragma once
// Bulk invoicing of delivery notes, without widgets: the notes of a period
// that wait for an invoice (S021 BF '1', not cancelled) gathered per
// customer, and one issued invoice written for each customer whose lines sum
// the notes' lines item by item and price. The invoice goes through the
// invoice write of the book (number, rates of its VAT date, rounding line);
// the notes are then marked invoiced with a log row each, and the invoice
// gets a history line of the run.
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Database; class Transaction; }

namespace fv {

// The period proposed from the working date: the 1st to the 7th the 21st to
// the end of last month, the 8th to the 14th the 1st to the 10th, later the
// 11th to the 20th.
struct ObdobiDL {
    QDate od, do_;
};
ObdobiDL VychoziObdobiDL(const QDate& datumZapis);

struct DodaciListFakturace {
    int64_t doklad = 0;
    int por = 0;
    QDate datum;
    QString dodList;
    Currency kcCelc;
    QString dodNazev1, dodNazev2, dodUlice, dodMisto, dodPSC;
};

struct OdberatelFakturace {
    int64_t faktura = 0;          // the proposed number (a preview only)
    QString nazevDO;
    QDate datVyst, datSplat;
    QString formaUhr;
    Currency kcCelc;
    int pocet = 0;
    int ku1 = 0;
    QVariantMap adresa;           // NAZEV1 … TEL1 and EMAIL, as the invoice head names them
    std::vector<DodaciListFakturace> listy;
};

struct ParametryFakturaceDL {
    int kniha = 1;                // TU001.FVKniha
    QString formaUhr;             // TU001.FVFUhr
    int zaokr = 2;                // TU001.FVZaokr
    QString ucet;                 // TU001.FVUcet
    QString text2;                // TU001.FVText
    int cu = 0;
};

// Why a period cannot be loaded or written, or nothing.
QString ChybaObdobiDL(const QDate& od, const QDate& do_);

// The customers with notes of the period and their notes.
std::vector<OdberatelFakturace> NactiDodaciListy(db::Database& d, const QDate& od, const QDate& do_,
                                                 const QDate& datVyst, const ParametryFakturaceDL& p);

// One invoice line: an item at one price, quantities of all the customer's notes summed.
struct RadekFakturaceDL {
    QString cislo, nazev, popis, mj, typDPH;
    Currency mnoz, pcena, pcenad, sazbaDPH;
};
// The lines of the notes `doklady` grouped by item and price, in name order.
std::vector<RadekFakturaceDL> RadkyDodacichListu(db::Transaction& t, const std::vector<int64_t>& doklady);

struct VysledekFakturaceDL {
    TVysledekUkonu ukon;
    int64_t cisFa1 = 0;                 // the first invoice written
    std::vector<int64_t> faktury;       // every invoice written
    QString seznFak() const;            // their numbers separated by ","
    QStringList vynechane;              // notes invoiced elsewhere meanwhile (their numbers)
};

// Writes one invoice per customer in one piece of work: nothing remains of a
// run that fails. A note another workstation invoiced or cancelled since the
// load is left out (a customer left without notes gets no invoice).
VysledekFakturaceDL ZapisFakturyDL(db::Database& d, const std::vector<OdberatelFakturace>& odberatele,
                                   const QDate& od, const QDate& do_, const ParametryFakturaceDL& p);

} // namespace fv
