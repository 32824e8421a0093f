#pragma once
// Deleting one payment of an invoice by hand (Ctrl+Delete in the payments of
// an invoice book): only the administrator may, after a question; the
// invoice's history keeps what was deleted. No widget: questions and notices
// go to the caller's answerer, the write through the piece-of-work runner.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

class TDotazyUkonu;
namespace db { class Database; }

// The payment row as the book's payments list shows it.
struct UhradaKVymazu {
    int64_t id = 0;
    int64_t faktura = 0;
    QString zdroj, doklad, radek, datum, kc, cm, mena;
};

// The history line of a deleted payment, at most 100 characters.
QString TextVymazuUhrady(const UhradaKVymazu& u);

// Deletes the payment of an invoice of `tabulka` ("H021" received, "H023"
// issued; anything else does nothing) from its payments table and writes the
// history line. True when it was deleted.
bool VymazUhraduFaktury(db::Database& d, const QString& tabulka, const UhradaKVymazu& u, TDotazyUkonu& dotazy);

// Fills the books' Ctrl+Delete hook with the deletion of the current payment
// of an invoice book's payments list.
void RegistrujVymazUhrady();

// Corrects the paid state carried over from the previous year: for each
// invoice of `seznFa` (or `cisFa` alone when the list is empty) of `tab1`
// ("H021" received, anything else issued) whose payments before `datum0101`
// differ from all its payments in the previous year's database `archiv`, the
// former are replaced by the latter and the history says so; all in one
// piece of work. On return `seznFa` holds the invoices corrected; their count
// is returned. Null or unconnected `archiv`: nothing is corrected, the error
// is said.
int OpravaPSuhrad(db::Database& d, db::Database* archiv, const QString& tab1, QStringList& seznFa, int64_t cisFa,
                  const QDate& datum0101, TDotazyUkonu& dotazy);

class TFormH90;
// The book's command: the marked invoices of an invoice book (or its current
// one) corrected from the previous year's database, after the correction
// right of the book's table; the list is refreshed when one was corrected.
void OpravaPSuhradKnihy(TFormH90& kniha);
