#pragma once
// The data work of the asset parameter window, without widgets: the table of
// its edits (fixed assets on the first page from I001, small assets on the
// second from D001), the reading of typed texts into copies of the rows with
// the checks that keep a wrong value out, and the write of both rows as one
// piece of work.
#include <QList>
#include <QString>
#include <QVariant>
#include <span>
#include "books/provadecukonu.h"
#include "shared/records/paramrow.h"
#include "shared/records/polenastaveni.h"

namespace parametryi {

// The asset table's own behaviour of an edit.
enum PriznakParametru : uint16_t {
    AnoNe = PrvniPriznakTabulky,   // takes only A or N
    Mesic = AnoNe << 1,            // the working month: 1 and more
    Volby = AnoNe << 2,            // one of the characters of `volby`
};

// The pages in their order.
std::span<const char* const> Zalozky();
// Every edit in page, group and screen order; tabulka '1' is I001, '2' D001.
std::span<const PoleNastaveni> Pole();
// The characters an edit of `Volby` takes ("RZ", "12", "01").
QString VolbyPole(const PoleNastaveni& p);

using Zmena = ZmenaPole;
using ChybaHodnoty = ChybaPole;
// Puts the typed texts into copies of the rows; on the first text that does
// not fit the rows stay as given and the message says why.
ChybaHodnoty PrevezmiZmeny(const QList<Zmena>& zmeny, ParamRow& i001, ParamRow& d001);

// Writes both rows, each found by the month it was loaded with, as one piece of work.
TVysledekUkonu ZapisParametry(TProvadecUkonu& provadec, const QVariant& mesI001, const ParamRow& i001,
                              const QVariant& mesD001, const ParamRow& d001);

// The last month of the asset year: that of the latest period of the
// accounting period list (UC31) within the accounting year `rokUcetni`, when
// the list has periods of that year (a longer accounting year ends with its
// 13th to 15th period); else `bezObdobi`.
int PosledniMesic(int rokUcetni, int bezObdobi);

} // namespace parametryi
