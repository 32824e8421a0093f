#pragma once
// The data work of the payroll parameter window, without widgets: the table
// of its edits (on which page and in which group each stands, the row it
// edits — M001 of the firm or M002 of this workstation — and the kind of
// value it takes), the reading of typed texts into copies of the rows with
// the checks that keep a wrong value out, and the write of a row as one piece
// of work.
#include <QList>
#include <QString>
#include <QVariant>
#include <span>
#include "books/provadecukonu.h"
#include "shared/records/paramrow.h"
#include "shared/records/polenastaveni.h"
#include "platform/currency.h"

namespace parametrym {

// The payroll table's own behaviour of an edit.
enum PriznakParametru : uint16_t {
    AnoNe = PrvniPriznakTabulky,   // takes only A or N (a and n become capitals)
    DruhaSazba = AnoNe << 1,       // shown only under the installation option of the second rate set
    Mesic = AnoNe << 2,            // a month: 1 to 12
    KodOSSZ = AnoNe << 3,          // the OSSZ code of the premium overview: 100 to 999
    SymbolPojistneho = AnoNe << 4, // the variable symbol of the premium payment: ten digits
    CisloDomu = AnoNe << 5,        // the house number of the filings: 12 characters at most
};

// The pages in their order.
std::span<const char* const> Zalozky();
// Every edit in page, group and screen order; tabulka '1' is M001, '2' M002.
std::span<const PoleNastaveni> Pole();
const PoleNastaveni* NajdiPole(char tabulka, const QString& sloupec);

// Whether a key typed into a yes/no edit is taken: A, N, a, n and the
// editing keys (Backspace, Tab, Enter, Esc).
bool KlavesaAnoNe(QChar c);

// One edit's typed text that differs from what was loaded.
using Zmena = ZmenaPole;
// Why a text typed into an edit the authorities' forms limit (the OSSZ code,
// the variable symbol of the premium payment, the house number) cannot be
// taken, naming the edit; empty when it fits or is empty (a missing code is
// refused where it is needed, by the premium overview).
QString ChybaKodu(const PoleNastaveni& p, const QString& text);
// The characters an edit of a code holds at most, typed no further; 0 for any
// other edit (a longer house number already kept is shown whole, refused
// only when changed).
int DelkaKodu(const PoleNastaveni& p);
// Whether the edit is one of those ChybaKodu checks.
bool OmezenePole(const PoleNastaveni& p);

// The first text that does not fit its column and its edit.
using ChybaHodnoty = ChybaPole;
// Puts the typed texts into copies of the rows; on the first text that does
// not fit (not a number, out of range, a month outside 1 to 12, a yes/no
// other than A or N, too long) the rows stay as given and the message says why.
ChybaHodnoty PrevezmiZmeny(const QList<Zmena>& zmeny, ParamRow& m001, ParamRow& m002);

// Writes the firm's row, found by the month it was loaded with, as one piece of work.
TVysledekUkonu ZapisRadekM001(TProvadecUkonu& provadec, const QVariant& mesNacteny, const ParamRow& m001);
// Writes this workstation's row as one piece of work.
TVysledekUkonu ZapisRadekM002(TProvadecUkonu& provadec, int cu, const ParamRow& m002);

} // namespace parametrym

namespace parametrym {

// The firm's own bank account `kod` (HC03) as the window shows it beside
// "Účet pro tisk - pořadí": account, "/", bank code, " - ", name; empty when
// there is none. Throws db::DbError.
QString TextUctuTisku(int kod);
// The name of the district social-security office `okres` (the code of the
// payroll settings, 0 when it is no number); empty when the list has none.
QString NazevOkresuOSSZ(const QString& okres);

// The totals of the rates beside them: employee (ZP1 + SZN1 + SZD1 + SZZ1),
// the same less 3 (an employee in pension saving), firm (ZP2 + SZN2 + SZD2 +
// SZZ2), all four sums, that less 3, and SZD1 less 3.
struct SouctySazeb {
    Currency zamestnanec, zamestnanecSpor, firma, celkem, celkemSpor, szd1a;
};
SouctySazeb SectiSazby(Currency zp1, Currency szn1, Currency szd1, Currency szz1, Currency zp2, Currency szn2,
                       Currency szd2, Currency szz2);

} // namespace parametrym
