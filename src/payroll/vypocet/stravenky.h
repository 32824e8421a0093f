#pragma once
// The deduction for the meal vouchers an employee took, and the meal
// allowance paid instead of vouchers: one voucher for each day worked begun,
// the deduction vouchers × the rate into the first free deduction slot, the
// allowance rate × vouchers rounded up to crowns into the allowance fields.
// The rates and the deduction kind are the firm's payroll parameters. No
// widgets, no messages: the texts are returned for the caller to show.
#include <QString>
#include "platform/currency.h"

struct ZaznamMzdy;

namespace mzdy {

struct NastaveniStravenek {
    Currency sazba;         // deduction per voucher
    Currency sazbaPausal;   // allowance per day
    QString kod;            // deduction kind of the vouchers
};

// Why the vouchers cannot be computed for the record (nothing set to compute
// with, or the deduction is there already); empty when they can.
QString OdmitnutiStravenek(const NastaveniStravenek& n, const ZaznamMzdy& z);
// An agreement to perform work takes vouchers only when the user confirms:
// the question, or empty when none is asked.
QString OtazkaStravenek(const ZaznamMzdy& z);

struct Stravenky {
    Currency OdpracDny;          // days worked of the record
    int PocStrav = 0;            // vouchers
    Currency SazStrav;           // deduction per voucher
    Currency CelkStrav;          // the deduction
    Currency SazStravPausal;     // allowance per day
    Currency CelkStravPausal;    // the allowance, whole crowns
};

// The vouchers of the record's days worked at the firm's rates.
Stravenky NavrhStravenek(const NastaveniStravenek& n, const ZaznamMzdy& z);
// The deduction and the allowance of the vouchers at their rates.
void PrepocetStravenek(Stravenky& s);

// The first slot with neither a kind nor an amount; 0 when all ten are used.
int VolnaSrazka(const ZaznamMzdy& z);
// The deduction into the first free slot: its kind, "Stravenky (n ks)" when it
// has no name, the amount. False when all slots are used (nothing changed).
bool VlozStravenky(ZaznamMzdy& z, const QString& kod, const Stravenky& s);
// The allowance and its days into the record.
void VlozPausal(ZaznamMzdy& z, const Stravenky& s);

} // namespace mzdy
