#pragma once
// Deleting one payment of an invoice by hand (Ctrl+Delete in the payments of
// an invoice book): only the administrator may, after a question; the
// invoice's history keeps what was deleted. No widget: questions and notices
// go to the caller's answerer, the write through the piece-of-work runner.
#include <QString>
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
