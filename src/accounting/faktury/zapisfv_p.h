#pragma once
// What the two halves of the invoice write share (zapisfv.cpp the head,
// zapisfv_radky.cpp the lines, job-order rows and delivery notes).
#include <QString>
#include <cstdint>
#include "accounting/faktury/zapisfv.h"
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

namespace db { class Query; }

namespace fv::zapis {

// An amount with VAT in hundredths (the model's CenaSDani); an amount out of
// range fails the write.
Currency sDani(Currency castka, Currency sazba);

// What the lines need of the written head.
struct Hlava {
    int64_t faktura = 0;
    QDate datVyst;
    QString nazev;
    Currency faktCelk, kcbd11;
    int cu = 0;
};

// Step by step: the job-order rows of the head's bands (before the lines).
void ZakazkaHlavy(TTransakceKnihy& t, const MemTable& u223, const MemTable& u224, const Hlava& h,
                  const ParametryZapisu& p);
// The lines, their job-order rows and the delivery notes they invoice.
void ZapisRadky(TTransakceKnihy& t, MemTable& u224, const Hlava& h, const ParametryZapisu& p);

} // namespace fv::zapis
