#pragma once
// The labels and the shortage list of the orders received, without widgets:
// the address labels of the marked orders and the mark that they were
// printed, the dispatch labels of one order's lines in the label printer's
// language (EPL or ZPL) sent as one raw job to the label queue, and the
// lines the stock does not cover with the addresses of the people who order
// their material.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include "platform/currency.h"

class MemTable;
struct TUkonKnihy;
namespace db { class Transaction; }

namespace stock::objednavky {

// The postal code as a label prints it: five characters (blanks left out)
// as "123 45"; any other code as typed.
QString PscStitku(const QString& psc);

// The address labels of `cisla` in their order into `cil` (redefined): the
// order, the customer's address-book number, the term "dd/MM", the delivery
// address when the order has a delivery name (else its own), the phones and
// the numbers and quantities of its first nine lines (P1Cis, P1Poc … P9Poc).
// An order without lines gives a row of its number only.
void NaplnAdresniStitky(db::Transaction& tr, const QList<int64_t>& cisla, MemTable& cil);

// The write after the labels: the history line "Tisk adresních štítků" of
// every order, and with `priznak` its confirmation date today and TiskExp 'A'.
TUkonKnihy UkonStitku(const QList<int64_t>& cisla, bool priznak, int cu);

// One line of the order on its dispatch labels.
struct RadekPruvodky {
    QString cislo, popis, znak;
    Currency mnoz;
    int pocet = 1;   // the labels of the line
};
// The order's lines in their order with their open quantity, one label each
// (none for a line delivered in full).
QList<RadekPruvodky> RadkyPruvodky(db::Transaction& tr, int64_t evidCis);

// The lines of one label of a line printed `pocet` times: EPL with the texts
// without diacritics, ZPL with them (UTF-8 fields) and every field in hex
// escapes (^FH) so that no text can end a field or start a command.
QStringList PruvodkaEPL(const QString& objednavka, const QString& cisloObj, const RadekPruvodky& r);
QStringList PruvodkaZPL(const QString& objednavka, const QString& cisloObj, const RadekPruvodky& r);

// The most labels one order's job prints.
inline constexpr int MaxPruvodek = 100;

// The job of the labels of all lines (lines of no label left out), in ZPL
// when `zpl`; empty with `chyba` set when more than MaxPruvodek labels are asked.
QByteArray DataPruvodek(const QString& objednavka, const QString& cisloObj, const QList<RadekPruvodky>& radky, bool zpl,
                        QString& chyba);

// The shortage lines of `cisla` (each with its remaining quantity above the
// stock of its warehouse) into `datP1`, and the item groups (Stat3 of the
// items, trimmed, upper-case, each once) whose people order them.
void NactiNedostatky(db::Transaction& tr, const QList<int64_t>& cisla, MemTable& datP1, QStringList& skupiny);

// The e-mail addresses of the users of the groups (SC09 kind '3': the group's
// code to a user-name prefix), each once, joined by "; ". A group without a
// prefix names nobody.
QString AdresyNedostatku(db::Transaction& tr, const QStringList& skupiny);

// The mail body of the shortage list with the user's signature lines.
QString TeloMailuNedostatku(const QStringList& podpis);
inline const QString predmetNedostatku = QStringLiteral("objednávka nedostatkového materiálu");

} // namespace stock::objednavky
