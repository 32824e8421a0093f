#pragma once
// The data work of the office parameter window, without widgets: the table of
// its edits over the one row of K001 (the post books and the office's SMTP
// server on "Pošta", the business trips on "Kniha jízd"), the reading of typed
// texts into a copy of the row with the checks that keep a wrong value out
// (the password sealed before it goes into the row), and the write of the row
// as one piece of work.
#include <QList>
#include <QString>
#include <QVariant>
#include <span>
#include "books/provadecukonu.h"
#include "shared/records/paramrow.h"
#include "shared/records/polenastaveni.h"

namespace parametryk {

// The office table's own behaviour of an edit.
enum PriznakParametru : uint16_t {
    Volby = PrvniPriznakTabulky,   // one of the digits VolbyPole gives
    Heslo = Volby << 1,            // a password: never shown, sealed when stored
    Port = Volby << 2,             // empty or a port number
};

// The pages in their order.
std::span<const char* const> Zalozky();
// Every edit in page, group and screen order; all of the row of K001 ('1').
std::span<const PoleNastaveni> Pole();
// The digits an edit of `Volby` takes ("123", "012").
QString VolbyPole(const PoleNastaveni& p);

using Zmena = ZmenaPole;
using ChybaHodnoty = ChybaPole;
// Puts the typed texts into a copy of the row; on the first text that does not
// fit the row stays as given and the message says why.
ChybaHodnoty PrevezmiZmeny(const QList<Zmena>& zmeny, ParamRow& k001);

// Writes the row, found by the book of received post it was loaded with.
TVysledekUkonu ZapisK001(TProvadecUkonu& provadec, const QVariant& knihaNactena, const ParamRow& k001);

} // namespace parametryk
