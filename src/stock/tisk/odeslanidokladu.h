#pragma once
// The dispatch of a written sale's tax document to its customer: by each of
// the customer's dispatch definitions (S125 of kind 6, the invoice, or 7, the
// delivery note) the formats it names are made (the PDF of the tax document,
// the ISDOC file through the ISDOC writer) and sent by e-mail to the address
// of the definition or uploaded to its FTP server; every send that went
// through is noted in the document log S071, in one piece of work. The mass
// mailing of the tax documents of a list of sales or invoices.
#include <QString>
#include <QList>
#include <QStringList>
#include <cstdint>

class TDotazyUkonu;

namespace stock {

class RamecTisku;

// What one dispatch did.
struct VysledekOdeslani {
    int odeslano = 0;          // sends that went through (each has its S071 row)
    QStringList zaznamy;       // the S071 texts written
    QString chyba;             // the message of a failure ("" none)
};

// Sends the document `cisDok` (its invoice or delivery-note number `cisFa`)
// of customer `nazDO` by the definitions of kind `typS` (6 invoice, 7
// delivery note). A customer without any definition of the kind gets nothing.
// A mail or an upload that fails is said through `dotazy` and not noted.
VysledekOdeslani ZapisDokladNaFTP(RamecTisku& r, int typS, const QString& cisDok, const QString& cisFa,
                                  const QString& nazDO, TDotazyUkonu& dotazy);

// The same for the invoice of sale `cisDok`, its number and customer read
// from the sale; a sale without an invoice sends nothing.
VysledekOdeslani OdesliFakturuProdeje(RamecTisku& r, const QString& cisDok, TDotazyUkonu& dotazy);

// Mails the tax document of each entry of `seznamDok` (`druhSezn` 1: stock
// document numbers; 2: invoice numbers, an invoice of no stock sale through
// the accounting's invoice print) quietly in mode 42; with `ukazZpravu`
// "Vybrané faktury (n) byly odeslány mailem !". Gives the number mailed.
int PosliMailFaktury(RamecTisku& r, int druhSezn, bool ukazZpravu, const QStringList& seznamDok, TDotazyUkonu& dotazy);

// What an upload of tax documents to the firm's FTP servers did.
struct VysledekNahrani {
    bool nastaveno = true;     // a server is set up for the invoices
    QList<int64_t> nahrane;    // the documents whose upload went through (each queued)
    int nezdarilo = 0;         // documents printed or uploaded in vain (each said by the print)
    QString chyba;             // the message of a failed queue write ("" none)
};

// Uploads the tax document of each stock document of `seznamDok` (one number
// a line) to the firm's FTP servers, one after the other, and queues each
// upload that went through in the change queue for the outside programs
// (HP11 "H023" "I" and the document); the rows of the whole list are one
// piece of work. A line that is no document number is skipped (logged); no
// server set up is said and nothing printed.
VysledekNahrani FakturyNaFTP(RamecTisku& r, const QString& seznamDok, TDotazyUkonu& dotazy);

// Marks sale `cis` as printed (its tax document printed, to be handed on,
// not yet sent): only a sale not marked so yet changes. False when nothing changed.
bool ZapisTiskProd(const QString& cis, TDotazyUkonu& dotazy);

// The mail text of a dispatched document (the fixed HTML body and the signature).
QString TextMailuOdeslani();

} // namespace stock
