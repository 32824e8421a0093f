#pragma once
// The data work of the production parameter window, without widgets: the table
// of its edits over the row of V001 on the pages "Zakázky", "Kusovník" and
// "Výrobní příkazy", the reading of typed texts into a copy of the row with the
// checks that keep a wrong value out, the write of the row as one piece of work
// (an empty job book stored as 1), and the workstation's job book.
#include <QList>
#include <QString>
#include <QVariant>
#include <span>
#include "books/provadecukonu.h"
#include "shared/records/paramrow.h"
#include "shared/records/polenastaveni.h"

struct TV001Rec;

namespace parametryv {

// The production table's own behaviour of an edit.
enum PriznakParametru : uint16_t {
    Volby = PrvniPriznakTabulky,   // one of the characters VolbyPole gives
};

// The pages in their order.
std::span<const char* const> Zalozky();
// Every edit in page, group and screen order; all of the firm's row ('1').
std::span<const PoleNastaveni> Pole();
// The characters an edit of `Volby` takes ("01", "12", "0123456").
QString VolbyPole(const PoleNastaveni& p);

using Zmena = ZmenaPole;
using ChybaHodnoty = ChybaPole;
// Puts the typed texts into a copy of the row; on the first text that does not
// fit the row stays as given and the message says why.
ChybaHodnoty PrevezmiZmeny(const QList<Zmena>& zmeny, ParamRow& v001);

// Writes the row found by the job book it was loaded with; an empty job book is stored as 1.
TVysledekUkonu ZapisV001(TProvadecUkonu& provadec, const QVariant& knihaNactena, ParamRow v001);

// The workstation's job book (`knihaStanice`, the stock settings' KnihaZakS)
// takes the place of the row's in the record when it is above 0, differs from
// it and its "ZK" series gives a number; the row keeps its own. In `tr`.
void KnihaZakazekStanice(db::Transaction& tr, int knihaStanice, TV001Rec& r);

} // namespace parametryv
