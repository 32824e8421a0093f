#pragma once
// The batch invoicing of service lines without widgets: one issued invoice
// per job of the lines selected on the page "Služby", the lines marked as
// invoiced, all in one piece of work; the question before it goes to the
// caller's answerer.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"
#include "production/sluzbazakazek.h"

namespace db { class Database; }

namespace fakturace {

// The invoicing parameters of the page.
struct ParametrySluzeb {
    int kniha = 1;             // the invoice book (series "FV")
    QDate datVyst, datDPH;     // issue date, date of the taxable supply
    QDate datum1, datum2;      // the period invoiced
    int cu = 0;
    bool platceDPH = true;
};

// The jobs of the lines in the order they are invoiced (their numbers as
// text, in text order) and the lines' value without VAT.
struct Davka {
    QStringList zakazky;
    Currency celkem;
};
Davka SpoctiDavku(const std::vector<zakazky::RadekSluzby>& radky);
// "Bude vystaveno <n> faktur v celkové hodnotě <sum> Kč\rOpravdu pokračovat ve fakturaci ?"
QString OtazkaDavky(const Davka& d);
// Why the parameters cannot be used (empty when they can): a VAT date after
// the issue date of a VAT payer, a period ending after the issue date, a date
// missing or outside the year `rok`.
QString ChybaParametru(const ParametrySluzeb& p, int rok);

// The invoices of the lines `radky` in one piece of work, after the question
// answered Yes (No: nothing written, `faktury` empty and the outcome done).
// `faktury` gets the invoices' numbers in issuing order. A failure rolls
// everything back: no invoice, no number used, no line marked.
TVysledekUkonu FakturaceSluzeb(db::Database& d, const std::vector<zakazky::RadekSluzby>& radky, const ParametrySluzeb& p,
                               TDotazyUkonu& dotazy, QStringList& faktury);

} // namespace fakturace
