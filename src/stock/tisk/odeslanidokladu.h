#pragma once
// The dispatch of a written sale's tax document to its customer: by each of
// the customer's dispatch definitions (S125 of kind 6, the invoice, or 7, the
// delivery note) the formats it names are made (the PDF of the tax document,
// the ISDOC file through the ISDOC writer) and sent by e-mail to the address
// of the definition or uploaded to its FTP server; every send that went
// through is noted in the document log S071, in one piece of work. The mass
// mailing of the tax documents of a list of sales or invoices.
#include <QString>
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

// Marks sale `cis` as printed (its tax document printed, to be handed on,
// not yet sent): only a sale not marked so yet changes. False when nothing changed.
bool ZapisTiskProd(const QString& cis, TDotazyUkonu& dotazy);

// The mail text of a dispatched document (the fixed HTML body and the signature).
QString TextMailuOdeslani();

} // namespace stock
