#pragma once
// 123 Kurýr's orders: when the dispatch book writes the prepared parcels of
// the courier, each invoice of the workstation's work table is first ordered
// from the courier (one order per invoice, its client number from the
// generator K123_ID) and the order number the courier answers is kept on the
// invoice's work rows (SORTCODE), from where the write carries it into the
// parcels. Without widgets: the routines work in the transaction they are
// given; a failed or incomplete answer is raised as TOdmitnutiUkonu, so the
// write rolls back and no parcel is left without its order.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include "platform/currency.h"
#include "stock/rozvoz/datadopravcu.h"

namespace db { class Transaction; }

namespace stock::baliky {

// One invoice's order as the courier takes it.
struct Objednavka123 {
    int64_t faktura = 0;
    QString klient;             // the client order number (K123_ID)
    QDate datum;
    bool dobirka = false;       // any of its rows cash on delivery
    Currency pkcd;
    QString nazev1, nazev2, ulice, misto, psc, telefon, email;
    QList<Currency> vahy;       // one per parcel: quantity × unit weight
};

// The account of the orders: the service's address and login, and the
// sender's customer number at the courier.
struct NastaveniObjednavek123 {
    Nastaveni123 sluzba;
    QString zakaznik;
};
// The setting that keeps the orders from being sent, named; empty when none.
QString ChybaObjednavek123(const NastaveniObjednavek123& n);

// The invoices of the workstation's work table, each with the next client
// number of K123_ID, in the order of their numbers.
QList<Objednavka123> NactiObjednavky123(db::Transaction& tr, int uzel);

// The request body: {"orders": [...]} in UTF-8, texts of the recipient without
// diacritics and the name without double quotes.
QByteArray TeloObjednavek123(const QList<Objednavka123>& objednavky, const QString& zakaznik);

// The strings of the answer's array "orderNumbers", in order; `chyba` says
// why there are none (not JSON, no such array).
QStringList CislaObjednavek123(const QByteArray& odpoved, QString& chyba);

// The whole ordering in the write's transaction: the request and the answer
// kept as orders123_request.json and orders123_response.json in `slozka`, each
// invoice's order number written on its work rows of this workstation. Raises
// TOdmitnutiUkonu naming the setting, the invoice or the service's failure.
void PosliObjednavky123(db::Transaction& tr, int uzel, const NastaveniObjednavek123& n, const QString& slozka);

// The communication test: the prepared request file of `slozka` sent as it is;
// the answer kept as orders123_response.json. Returns the order numbers read,
// raises TOdmitnutiUkonu when the file is missing or the call fails.
QStringList TestObjednavek123(const NastaveniObjednavek123& n, const QString& slozka);

} // namespace stock::baliky
