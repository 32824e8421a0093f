#pragma once
// The closing of the stock cash desk's open statement: the control (X)
// report, or the closing itself (the takings transfer, the coin count, the
// balance carried into the next statement, the move of later rows by date,
// the invoice of the card sales and the posting, in one transaction),
// followed by the Z report or the cash journal.
class TDotazyUkonu;

namespace stock {

// `typ` 1 offers the X report and its preview/print choice in the dialog;
// any other value only the closing. Everything it does is written, printed
// or told to the user through `dotazy` (a window passes TDotazyOknem).
void PoklUzaverka(int typ, TDotazyUkonu& dotazy);

} // namespace stock
