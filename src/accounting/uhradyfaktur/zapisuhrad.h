#pragma once
// Payments of invoices recorded by hand and the correction of an invoice's
// recorded payments, for either invoice book; the rows of a payment order
// due on a day taken as payments of the received invoices it pays. The
// invoices' paid totals follow the payment rows in the database itself.
// No widget: the write is one piece of work of the runner, its questions go
// to the caller's answerer.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Database; }

namespace uhradyfa {

// One row of the payments grid.
struct RadekUhrady {
    int64_t faktura = 0;
    QString nazev;
    QDate datVyst, datSplat;
    QString mena;
    Currency kurz = Currency::fromInt(1), koefKurzu = Currency::fromInt(1);
    Currency faktCelk, kcCelC, neZapl;
    QDateTime datZapl;
    Currency kcZapl, cmZapl;
    QString menaUhr;
    Currency kurzUhr = Currency::fromInt(1), koefUhr = Currency::fromInt(1);
    Currency castka;
    QDate datum;
    int stav = 0;              // 1: to be written
    QString text;
    // A recorded payment (correction).
    Currency kc, cm;
    QString zdroj;
    int64_t doklad = 0;
    int radek = 0;
    bool uhrazena = false;     // the invoice had nothing left to pay when the row was made
};

enum class Kniha { Prijate = 1, Vydane = 2 };

// The invoice's data into a new row with its unpaid rest offered as the
// amount (the invoice's own currency and rate); none when there is no such
// invoice. `datum` is the row's payment date (today when not valid).
std::optional<RadekUhrady> NactiFakturu(db::Database& d, Kniha k, int64_t faktura, const QDate& datum, const QString& text);
// The recorded payments of the invoice, by date, for their correction.
std::vector<RadekUhrady> NactiUhrady(db::Database& d, Kniha k, int64_t faktura);
// The lines of the payment orders due on `datum` that pay received invoices,
// one row each, in the order of the orders and their lines.
// A cancelled order (its total 0, its lines kept) pays nothing: its number
// ("KOD-CISLO") goes into `vystornovane`.
std::vector<RadekUhrady> NactiPrikaz(db::Database& d, const QDate& datum, QStringList* vystornovane = nullptr);

// Entry (`oprava` false): the rows with stav 1, a date and an amount become
// payments "RZ" with their history lines. Correction (`oprava` true): all
// payments of invoice `cisFa` are replaced by the rows, and the history says
// what the totals were and are. Rows with an impossible value are refused
// with a message, nothing written.
struct ZadaniZapisuUhrad {
    Kniha kniha = Kniha::Vydane;
    bool oprava = false;
    int64_t cisFa = 0;
    std::vector<RadekUhrady> radky;
    int zpusZapZak = 0;        // job revenue: 0 none, 1 by the invoice's job, 2 by its lines' jobs
    int cu = 0;
};
// A row of an invoice with nothing left to pay asks `dotazy` whether it is
// written all the same (No skips it).
TVysledekUkonu ZapisUhrady(db::Database& d, const ZadaniZapisuUhrad& z, TDotazyUkonu& dotazy);

// The default payment date: yesterday, moved back over a weekend, no later
// than the working date.
QDate VychoziDatumUhrady(const QDate& dnes, const QDate& datumZapis);

// An issued invoice as the cash payment shows it.
struct FakturaKUhradeHotove {
    int64_t faktura = 0;
    QString nazev, mena;
    Currency kcCelC, krCM, kcZapl, faktCelk, cmZapl, kurz = Currency::fromInt(1), koefKurzu = Currency::fromInt(1);
    bool zaplaceno = false;     // a payment was recorded already
    QString znak;
    bool cizi() const;          // the invoice is in a foreign currency
};
std::optional<FakturaKUhradeHotove> NactiFakturuKUhradeHotove(db::Database& d, int64_t faktura);

// The largest amount a payment may have.
Currency NejvyssiCastka();
// An amount as a user types it ("1 234,56", empty is 0); none when it is no
// number or beyond any amount the tables hold.
std::optional<Currency> CastkaZTextu(QString t);

} // namespace uhradyfa
