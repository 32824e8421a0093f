#pragma once
// The firm information card's data, without widgets: the partner's unpaid and
// overdue issued invoices in CZK and in currency, its delivery notes not yet
// invoiced, its branches, and a branch's address handed to the document.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include "platform/currency.h"

class MemTable;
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

// The firm's row (H031) by its name, its columns by their upper-case names;
// empty when no firm has the name. Throws db::DbError.
QVariantMap Firma(db::Database& data, const QString& nazev);

struct Ucet {
    QString cisloUctu, smer, banka, iban, bic, mena;
};
// The firm's bank accounts in their order. Throws db::DbError.
QList<Ucet> Ucty(db::Database& data, int cislo);

// A query tab of the card, defined for the address book in the system
// database (HCQ2 of H031, PORADI above 0, in that order; at most 20).
struct VariantaDotazu {
    QString popis, tableName, varianta, dotaz;
    // The variants "T" to "Z" show the first column of the result as a text.
    bool jakoText() const { return varianta >= QLatin1String("T") && varianta <= QLatin1String("Z"); }
};
QList<VariantaDotazu> VariantyDotazu(db::Database& sys);
// The tab of the note and of the unpaid invoices (from 1): the variants so
// captioned, else 3 and 4.
int TabPoznamek(const QList<VariantaDotazu>& v);
int TabNeuhrazenych(const QList<VariantaDotazu>& v);
// Runs a variant's stored statement in a read-only transaction of its own, so
// that a statement that would change data is refused by the server; each
// parameter named like a column of the firm takes the firm's value, any other
// stays null. The rows go into `vysledek` (emptied first). Throws db::DbError.
void SpustVariantu(db::Database& data, const QString& dotaz, const QVariantMap& firma, MemTable& vysledek);

// Whether the firm database holds the returnable packaging (S051); its balance
// per item of the firm. Throw db::DbError.
bool JsouObaly(db::Database& data);
void SaldoObalu(db::Database& data, const QString& nazev, MemTable& vysledek);

}   // namespace kartafirmy
