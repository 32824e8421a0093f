#pragma once
// Writing an issued invoice from its edit buffers, without widgets: the
// definitive number of a new invoice reserved in H016, the defaults of the
// head, a new customer in the address book, the head and lines rewritten
// under the invoice's number (H023, H024), the job-order rows (V022), the
// delivery notes invoiced by it marked in the stock documents (S021, S022,
// S071), the history row (H074) and the customer order's stamp.
//
// Everything runs in the transactions the book base gives (this year's and,
// in an archive year with the next year open, the next year's, where every
// statement of the invoice is repeated); nothing here commits. A write that
// must not go on throws TChybaKnihy with the user's message.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include "platform/currency.h"

class MemTable;
namespace doklad {
class TDoklad;
struct HlavaDokladu;
struct SouctyHlavy;
}
struct TTransakceKnihy;

namespace fv {

// What the window's entry says about the invoice being written.
struct StavZapisu {
    bool nova = true;           // a new invoice (else a correction of the loaded one)
    bool zapisPS = false;       // an opening balance: the number is typed, the invoice counts as posted
    bool zapisAdr = false;      // the customer joins the address book
    bool uhradaKc = false;      // a foreign-currency invoice paid in CZK
    int kodProd = 0;            // the seller's code asked before the write (0 none)
    int64_t evidCis = 0;        // the customer order the invoice is made from (0 none)
    bool opravnyDD = false;     // "Opravný DD" ticked
    bool prijPlatba = false;    // "Přij.platba" ticked
    QString puvod;              // the origin a new invoice is marked with ("Z" a settled job); empty "F"
};

// The firm's settings the write reads, as they stand when it starts.
struct ParametryZapisu {
    int kniha = 1;              // the book (series "FV") of a new invoice
    QString zakazky;            // job-order rows: "1" by VAT band of the head, "2" by line, else none
    bool zapisCelk = false;     // line bases are typed, not quantity × price
    int zapisSlevy = 0;         // 1: the list price with VAT from the list price
    int zaokrKc = 2;            // decimals of the CZK total of an invoice paid in CZK
    int zaokAut = 0;            // above 0: the rounding of a CZK invoice becomes a line
    int ppKodProd = 0;          // 1 or 3: the seller's code is the invoice's user
    QString faktDLDP;           // movement kind a delivery note takes when invoiced
    bool dpOK = false;          // faktDLDP is a movement kind of the stock code list
    int cu = 0;                 // the logged-in user
};

struct VysledekZapisu {
    int64_t faktura = 0;                 // the number the invoice was written under
    bool objednavkaNeoznacena = false;   // the customer order was not stamped (no order book here)
};

// The rounding line appended to the lines for amount `a` (the window's line computation).
using PridejZaokrouhleni = std::function<void(Currency a)>;

// Message of a number the series cannot give.
inline const QString textCisloNula = QStringLiteral("Nelze zapsat fakturu s číslem faktury = 0 !\rOpravte zadání !");

// Writes the invoice of `u223` (one row) and `u224` (its lines). The head
// buffer is completed as written (number, defaults, rates, user, postal
// address); the lines stay as they were, but for an appended rounding line.
VysledekZapisu ZapisFakturu(TTransakceKnihy& t, MemTable& u223, MemTable& u224, const StavZapisu& s,
                            const ParametryZapisu& p, const PridejZaokrouhleni& zaokrouhleni);

// The invoice write from the document model, without a window: the rounding
// of a CZK invoice becomes a line in the model, the head and lines are
// written, and the model is completed as written (number, defaults, rates,
// user, postal address). The row buffers its statements bind from are
// defined once, when the writer is made (it reads the columns of H023).
// Whether the write turns the rounding of the head into a line: a CZK
// invoice with a rounding, where the firm rounds automatically (`zaokAut`).
bool ZaokrouhliRadkem(const doklad::HlavaDokladu& h, int zaokAut);
// The head's sums as the write will store them: the document's own, with the
// rounding line the write appends folded into its band. What the entry shows
// before "Zapsat" is what is written and printed.
doklad::SouctyHlavy SouctyZapisu(const doklad::TDoklad& d, int zaokAut);

class ZapisFakturyModelu {
public:
    ZapisFakturyModelu();
    ~ZapisFakturyModelu();
    ZapisFakturyModelu(const ZapisFakturyModelu&) = delete;
    ZapisFakturyModelu& operator=(const ZapisFakturyModelu&) = delete;

    // Writes the invoice of `d` in the caller's transactions. On a failure
    // (an exception) the model is as it was before. A head that is not the
    // sum of its lines (doklad::HlavaJeSouctemRadku) is refused before
    // anything is written (TOdmitnutiUkonu with the model's message); so is
    // a correction whose stored rows (d.stavNacteni, StavFaktury) another
    // workstation changed since they were read (TZmenaJinde).
    VysledekZapisu Zapis(TTransakceKnihy& t, doklad::TDoklad& d, const StavZapisu& s, const ParametryZapisu& p);

private:
    std::unique_ptr<MemTable> u223_, u224_;
};

// The history text of the write: "Zápis faktury", "Zápis poč.stavu faktury", "Oprava faktury".
QString TextHistorie(const StavZapisu& s);

// Whether `mena` is the Czech crown (empty, "KC", "KČ", "CZK", any case, trimmed).
bool JeMenaKc(const QString& mena);

} // namespace fv
