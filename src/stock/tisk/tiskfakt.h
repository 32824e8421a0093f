#pragma once
// The tax document of a stock sale: the invoice or the cash-sale receipt of
// a sale document (type "PR" of S021, or of the archive SA21), one document
// or a comma list of them, on the printer, in the preview, on the receipt
// printer, through the dot-matrix route, or as a PDF file that is then mailed
// (with the mail body template and the invoice's ISDOC file) or zipped and
// uploaded to the firm's FTP servers into a folder of the document's date.
//
// Parameter lines from 12 on: 12 TextFA, 13-15 the signer, 16 the payment
// form's wording, 17 the commercial register, 18 the premises, 19 "Rezerva2"
// (at the point of sale the amount-due caption), then by kind: an invoice off
// the point of sale 20-25 the bank account, 26-27 the title placeholders; an
// invoice at the point of sale 20 the receipt note, 21-22 the placeholders; a
// receipt at the point of sale 20 the receipt note, 21 the EET block; then
// the excise and payment note and the EET premises and till IDs.
#include <QString>
#include <cstdint>
#include <functional>

namespace stock {

class RamecTisku;

// Prints the tax document of `cis` (one stock document number or several
// separated by commas; every item must be a whole number, a list with
// anything else is refused with a message naming it and prints nothing) in
// output mode `zpus`: 31 the receipt printer (the frame's TiskParagon slot,
// never mailed), 41/42 PDF then mail, 43 PDF then zip and FTP upload, 44 PDF
// only (the mail subject is left as the caller set it). `pocet` copies (6 and
// more: one); from 10 on no message is shown. `pp` the point of sale's
// templates, `archiv` the archive table, `jazykTisk` the print language ("?"
// lets an invoice decide). An invoice (H023) made in the accounting ("F")
// is handed to the accounting invoice print. True when the output went out:
// printed, and in mode 43 taken by every FTP server set up (an invoice
// handed to the accounting, whose upload this print does not see, gives false).
bool TiskFakt(RamecTisku& ramec, const QString& cis, int zpus, int pocet, bool pp, bool archiv,
              const QString& jazykTisk);
// The same on the stock service form's frame.
bool TiskFakt(const QString& cis, int zpus, int pocet, bool pp, bool archiv, const QString& jazykTisk);

// The EET codes of the sale's latest registration.
struct KodyEET {
    QString fik, bkp, pkp;
};
// The receipt's EET block (empty without a BKP): the mode's name, the
// workstation's premises and till IDs, the FIK, BKP and, without a FIK, the
// PKP; on the narrow (32-character) receipt the codes are split to fit.
QString BlokEET(const KodyEET& kody, bool uzky, int rezim, const QString& idProv, const QString& idPokl);

// The one mail address a document note names ("e-mail: jan@firma.cz"), or
// empty when it names none or more than one, or one that is not valid.
QString AdresaZPoznamky(const QString& poznamka);

// The ISDOC file of an issued invoice: (invoice number, folder) -> the path
// of the file written, empty when none. Set by the module that writes them;
// unset, a mailed invoice goes without it (a log line says so).
using ZapisIsdocFaktury = std::function<QString(int64_t faktura, const QString& slozka)>;
void NastavZapisIsdoc(ZapisIsdocFaktury zapis);
// The ISDOC writer set, or an empty one.
const ZapisIsdocFaktury& AktualniZapisIsdoc();

// The FTP password of server 1 or 2: the secrets store's ("FTP1_pasw",
// "FTP2_pasw"); one the INI still gave is moved into the store.
QString HesloFtpFaktur(int server);

} // namespace stock
