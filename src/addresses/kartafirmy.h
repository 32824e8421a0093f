#pragma once
// The firm information card's data, without widgets: the partner's unpaid and
// overdue issued invoices in CZK and in currency, its delivery notes not yet
// invoiced, its branches, and a branch's address handed to the document.
#include <QList>
#include <QString>
#include <QStringList>
#include "platform/currency.h"

struct TS003Rec;
namespace db { class Database; }

namespace kartafirmy {

struct Salda {
    Currency KcNezapl, KcPoSplat, CMNezapl, CMPoSplat, KcDodListy, CMDodListy;
};
// The balances of firm `nazev` as at `dnes`: its issued invoices after 1990
// except those paid in cash, by card or by offset (payment forms D, H, I);
// overdue when due before `dnes`; the currency sums over invoices whose rate
// is not 1. Read in a transaction of its own. Throws db::DbError.
Salda VypocNezapl(db::Database& data, const QString& nazev, const QDate& dnes);
// The same written into the partner terms of the document.
void ZapisSalda(const Salda& s, TS003Rec& s003);

struct Pobocka {
    int ckp = 0;
    QString jmeno, nazev2, ulice, misto, psc, zeme, email, telefon, telefon2;
};
// The firm's branches (contacts numbered 100 and above), in their order. Throws db::DbError.
QList<Pobocka> Pobocky(db::Database& data, const QString& nazev);
// A branch as the delivery address of the document (texts cut to their fields;
// the second phone when the first is empty).
void AdresaDodani(const Pobocka& p, TS003Rec& s003);

}   // namespace kartafirmy
