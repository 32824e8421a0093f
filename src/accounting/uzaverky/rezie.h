#pragma once
// The month's overheads allocated to the job orders that earned revenue in
// it, in proportion to their revenue: the stock overhead (the stock's costs
// on the overhead job orders, source "RS") and the wage overhead (the
// payroll's wage costs, source "RM"). One journal document per month and
// source, numbered by the period, written through the one journal writer
// (which numbers its rows 1 … n and adds the posting history row); a second
// run of a month replaces it. The shares are rounded to hellers and the
// rounding rest of an overhead goes to its last line, so that the lines add
// up to the overhead exactly. No widgets, no commits.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "documents/denik/zapisdeniku.h"
#include "platform/currency.h"

struct TU001Rec;
namespace db { class Transaction; }

namespace rezie {

enum class Druh { Skladova, Mzdova };

// The accounts and job-order ranges of one allocation.
struct Parametry {
    Druh druh = Druh::Skladova;
    bool zapnuto = false;
    QString ucetN1, ucetN2;          // the cost accounts
    int64_t zakR1 = 0, zakR2 = 0;    // the overhead job orders (stock only)
    QString ucetRM, ucetRD;          // debit and credit accounts of the lines
    int64_t zakV1 = 0, zakV2 = 0;    // the realised job orders
    QString ucetV1, ucetV2;          // the revenue accounts
};
Parametry ParametryZ(const TU001Rec& u, Druh druh);

// An amount on one job order.
struct Castka {
    int64_t zakazka = 0;
    Currency kc;
};

// The period of month `text` of year `rok` (rok * 100 + month); none for a
// text that is no month from 1 to 12.
std::optional<int32_t> ObdobiMesice(int rok, const QString& text);

// The lines of the allocation: for every overhead (its job order, its
// amount) one line per realised order, its share of the overhead by the
// order's revenue, rounded to hellers, the rest on the last. The wage
// overhead is one amount on job order 901. Refuses (TOdmitnutiUkonu) an
// overhead when the revenue is 0.
std::vector<RadekDeniku> RadkyRozuctovani(const Parametry& p, const std::vector<Castka>& naklady,
                                          const std::vector<Castka>& vynosy);

// The month's overheads and revenues as the journal holds them.
std::vector<Castka> Naklady(db::Transaction& t, const Parametry& p, int32_t obdobi);
std::vector<Castka> Vynosy(db::Transaction& t, const Parametry& p, int32_t obdobi);

// The allocation of `obdobi` written into `t`: the earlier document of the
// source and period removed, the new one with its history row. The number of
// lines written.
int Rozuctuj(db::Transaction& t, const Parametry& p, int32_t obdobi, int16_t cu);

// The piece of work of an allocation, and its texts.
TUkonKnihy UkonRozuctovani(const Parametry& p, int32_t obdobi, int16_t cu, int& radku);
QString TextHotovo(Druh druh);
QString TextChyby(Druh druh);

} // namespace rezie
