#pragma once
// What writing and cancelling a journal document share: the values of the
// working tables, the payment class of a posting kind with its payment and
// history tables, the next-year flag, the invoice history texts, the next
// year's payment records and bank balance, and the marks in the source books.
#include <QString>
#include <cstdint>
#include "platform/currency.h"

class MemTable;
class QDate;
namespace db { class Database; class Transaction; }

namespace denik {

// An amount as the history texts show it ("%12.2n").
QString castkaZapisu12(Currency c);
// A field of a working table: 0, empty or 0 when the table has no such field or it is null.
Currency zapisKc(const MemTable& t, const char* pole);
QString zapisText(const MemTable& t, const char* pole);
int64_t zapisCislo(const MemTable& t, const char* pole);

// The payment class of a posting kind (UC21.PU); `vychozi` when the list does
// not know the kind or gives it no class.
QString tridaUhrady(const QString& dp, const QString& vychozi);

// The payment and history tables of a payment class: "1"/"2" received
// invoices, "6"/"7" issued invoices; none for any other class.
struct TabulkyUhrady {
    const char* platby = nullptr;
    const char* historie = nullptr;
    bool prijata = false;
};
TabulkyUhrady tabulkyTridy(const QString& pu);

// Undoes the marks that writing the document set in its source book.
void zrusZnackyZdroje(db::Transaction& t, const QString& z, int64_t d);
// One history text of an invoice, repeated in the next year when `dalsiRok`;
// written by user `cu`, the logged-in user when not given.
void vlozHistoriiFaktury(db::Transaction& t, const char* tabulka, int64_t faktura, const QString& text, bool dalsiRok);
void vlozHistoriiFaktury(db::Transaction& t, const char* tabulka, int64_t faktura, const QString& text, bool dalsiRok,
                         int cu);
// Removes the next year's payment record of one journal row.
void vymazUhraduDalsiRok(db::Transaction& dalsiRok, const char* platby, int64_t faktura, const QString& guid, int64_t doklad, int radek,
                         const QDate& datPlatby);
// Sets the next year's opening balance of bank account `kod` from this year's
// statements, in the next year's transaction of the work.
void prenesZustatekUctu(db::Transaction& firma, db::Transaction& dalsiRok, int64_t kod);

}   // namespace denik
