#pragma once
// The desk's cash journal as its book reads and corrects it: the rows of one
// statement (the manual and carried ones, and the sales documents), the
// amount a row carries in the column of its kind, and the correction and the
// deletion of a manual row as pieces of work for the runner. Nothing here
// shows or commits anything.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>
#include "platform/currency.h"

struct TTransakceKnihy;

namespace stock::denik {

// One row of S017.
struct RadekDeniku {
    int64_t id = 0, vypis = 0, doklad = 0, faktura = 0;
    QString typ, poznamka;
    QDateTime datum, datumUz;
    Currency pocStav, trzby, trzbyK, ostPrijmy, ostVydaje, odvodTrzeb;
};

// A sales document of a statement with the time of its sale row.
struct ProdejVypisu {
    int64_t doklad = 0, faktura = 0;
    QString dp, nazev;
    QDateTime datProd;
    Currency kcCelk;
};

// The kinds a manual row may be corrected to, as the type box offers them.
const QStringList& TypyRadku();
// The index of `typ` in TypyRadku (a carried balance "PS" shows as the
// opening cash), -1 for a kind not offered (a sale).
int IndexTypu(const QString& typ);
// The amount the row carries in the column of its kind; a sale's takings
// (cash and card) only when `sProdejem`.
Currency CastkaRadku(const RadekDeniku& r, bool sProdejem);

// The statement's rows other than sales, by time; its sales documents by the
// time of their sale rows. Throw db::DbError.
std::vector<RadekDeniku> RadkyVypisu(int64_t vypis);
std::vector<ProdejVypisu> ProdejeVypisu(int64_t vypis);
// Whether the statement went to the accounting (cash lines "PD" under its number).
bool VypisZauctovan(int64_t vypis);
// The open statement: the next number of the stock cash book's series "PD", not reserved.
int64_t AktualniVypis();

// The correction of a manual row: its kind (the first two letters, "PS"
// written back as "PH"), time, note and amount go to the row `id`, the
// amount into the column of the kind and the other three zeroed.
struct OpravaRadku {
    int64_t id = 0;
    QString typ;
    QDateTime datum;
    QString poznamka;
    Currency castka;
    int kniha = 0, uzel = 0, cu = -1;
};
// Refused (TOdmitnutiUkonu) when the row is gone, the kind is none of
// TypyRadku or the amount is negative.
void OpravRadek(TTransakceKnihy& t, const OpravaRadku& o);
// Deletes row `id`; refused while its statement is closed or posted.
void ZrusRadek(TTransakceKnihy& t, int64_t id);
// Marks the rows of the statements for the transfer between the firm's sites:
// each row is written again unchanged, so that the replication takes it.
// The number of rows touched.
int PrenesVypisy(TTransakceKnihy& t, const std::vector<int64_t>& vypisy);

} // namespace stock::denik
