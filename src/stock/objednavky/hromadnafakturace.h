#pragma once
// The invoicing of several received orders at once (web-shop orders mostly),
// without widgets: each order becomes an issued invoice of its lines at the
// order's prices, then each new invoice a stock issue of its lines, which
// settles the order and marks its lines delivered. Two pieces of work: the
// invoices, then their issues, as the book runs them one after the other.
#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"
#include "platform/programtime.h"

namespace db { class Transaction; }

namespace stock::objednavky {

// The settings the run takes, so that a test or another caller states them.
// The Slovak VAT rates of a day: basic, reduced, second reduced (20, 10, 10
// until 2024; 23, 19, 5 from 1 January 2025 by the Slovak VAT act as amended
// by act 278/2024 Z. z.).
struct SazbySK {
    Currency zakladni, snizena, druhaSnizena;
};
SazbySK SlovenskeSazby(const QDate& den);

struct NastaveniHromadneFakturace {
    int knihaFaCZ = 1, knihaFaSKN = 1, knihaFaSKP = 1;   // invoice books: Czech and others, Slovak with and without VAT
    Currency dph1, dph2, dph3;                          // the firm's rates: reduced, basic, second reduced
    SazbySK sk = SlovenskeSazby(programtime::today());  // the rates of orders to Slovakia
    int cu = 0, uzel = 0;
    int knihaSDok = 1;                                  // the book of the issues ("SD")
    QString prodDpFakt = QStringLiteral("51");          // the issues' movement type
    int prodSklad = 1;                                  // the issues' warehouse
    bool skladDlePrefixu = false;                       // items beginning "2" go to warehouse 202
};

// The orders to invoice when none is marked: the confirmed orders not
// settled, of a mark code below 5, ascending.
QList<int64_t> NevyrizeneObjednavky(db::Transaction& tr);

// The VAT of an invoice line of rate `sazba` for an order of `zeme`
// (without VAT: `bezDph`): its VAT type, its rate and the sum it adds to
// (0 KcND, 1..3 KcBD1..3, 11 KcBD11).
struct PasmoFakturace {
    QString typDph;
    Currency sazba;
    int suma = 0;
};
PasmoFakturace PasmoRadku(const QString& zeme, bool bezDph, Currency sazba, const NastaveniHromadneFakturace& n);

// The invoice total of a web order: its total when what was paid differs
// from it by 1 or more, else what was paid.
Currency CelkemFaktury(Currency celkem, Currency uhrazeno);

// The invoices of `cisla`; `faktury` gets the numbers written. An order
// invoiced before is invoiced again under its number, its payment kept. An
// order without lines is not invoiced; `bezRadku`, when given, gets it.
TUkonKnihy UkonFakturaceObjednavek(const QList<int64_t>& cisla, const NastaveniHromadneFakturace& n,
                                   std::shared_ptr<QList<int64_t>> faktury,
                                   std::shared_ptr<QList<int64_t>> bezRadku = {});

// The stock issue of each invoice of `faktury` (replacing an earlier one under
// the number the invoice keeps); the invoice's order settled, its lines
// delivered. `doklady` gets the documents written.
TUkonKnihy UkonVydejekFaktur(const QList<int64_t>& faktury, const NastaveniHromadneFakturace& n,
                             std::shared_ptr<QList<int64_t>> doklady);

// The orders of `cisla` invoiced before, with their invoice and whether it is posted.
struct DrivejsiFaktura {
    int64_t evidCis = 0;
    int64_t faktura = 0;
    bool zauctovana = false;
};
QList<DrivejsiFaktura> DrivejsiFaktury(db::Transaction& tr, const QList<int64_t>& cisla);

}   // namespace stock::objednavky
