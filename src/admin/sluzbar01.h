#pragma once
// The data work of the real-estate parameter window, without widgets: the
// table of its edits over the one row of R001, the reading of typed texts into
// a copy of the row with the checks that keep a wrong value out (a month
// outside 1 to 12, a coefficient that is no number), the write of the row and
// the closing of the SIPO period, each as one piece of work.
#include <QList>
#include <QString>
#include <QVariant>
#include <span>
#include "books/provadecukonu.h"
#include "shared/records/paramrow.h"
#include "shared/records/polenastaveni.h"

namespace parametryr {

// The real-estate table's own behaviour of an edit.
enum PriznakParametru : uint16_t {
    Mesic = PrvniPriznakTabulky,   // a month: 1 to 12
    Koeficient = Mesic << 1,       // a decimal finer than money
};

// The pages in their order.
std::span<const char* const> Zalozky();
// Every edit in page, group and screen order; all of the row of R001 ('1').
std::span<const PoleNastaveni> Pole();

// Puts the typed texts into a copy of the row; on the first text that does not
// fit the row stays as given and the message says why.
ChybaPole PrevezmiZmeny(const QList<ZmenaPole>& zmeny, ParamRow& r001);

// Writes the row, found by the month it was loaded with.
TVysledekUkonu ZapisR001(TProvadecUkonu& provadec, const QVariant& mesNacteny, const ParamRow& r001);

// The SIPO period after a closing: the batch number grows by one; with
// `posunObdobi` the period moves one month on (December to January of the
// next year).
struct ObdobiSipo {
    int mes = 1, rok = 0, davka = 1;
};
ObdobiSipo PoUzaverce(const ObdobiSipo& ted, bool posunObdobi);
// Closes the SIPO period of the row `r001` (its month key as loaded) and
// writes the new period and batch number.
TVysledekUkonu UzaverkaSIPO(TProvadecUkonu& provadec, const ParamRow& r001, bool posunObdobi);

} // namespace parametryr
