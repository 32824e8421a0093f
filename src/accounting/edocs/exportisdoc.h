#pragma once
// Issued invoices written as ISDOC files, or as ISDOCX packages holding the
// file and the documents attached to the invoice, without widgets: the
// invoice's head, lines, bank account, writer and partner read from the firm
// database into the typed document, the file written whole or not at all.
// Every invoice of a run is read and checked before the first file is
// written, so an invoice the file cannot carry stops the run with nothing
// written; nothing here shows a message.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>
#include "accounting/edocs/isdoc.h"

namespace db { class Database; class Transaction; }

namespace edocs {

// The own firm as the supplier of the file.
struct FirmaIsdoc {
    QString ico, nazev, ulice, misto, psc, dic, zapisOR, telefon, email;
};

struct VolbyIsdoc {
    QString slozka;
    QString prefix = QStringLiteral("FA_");
    bool balit = false;            // an ISDOCX package with the attachments
    QString skladDokumentu;        // the folder of the stored copies of attached documents
    QDate dnes;                    // the register date when the entry names none
    std::function<QString()> guid; // a new UUID per invoice (8-4-4-4-12)
};

// An invoice the file cannot carry, or a file that could not be written; the
// message names the invoice.
class ChybaIsdoc : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The typed document of invoice `faktura` with the supplements `prilohy`
// (bare names and digests). Throws ChybaIsdoc for an invoice that does not
// exist, has no line, an amount past what an invoice holds or a VAT number
// longer than any; database failures throw too.
isdoc::Faktura NactiFakturu(db::Transaction& tr, int64_t faktura, const FirmaIsdoc& firma, const VolbyIsdoc& volby,
                            std::vector<isdoc::Priloha> prilohy = {});

// The name of the file of an invoice in the folder (".isdocx" when packed).
QString JmenoSouboru(const VolbyIsdoc& volby, const FirmaIsdoc& firma, int64_t faktura);

// Exports the invoices in list order into the folder (made when missing) and
// returns the names written, one per invoice. A package is made anew each
// time: the file and the attachments whose files exist, each under its bare
// name (two of one name get distinct names), and no loose .isdoc is left.
// Throws ChybaIsdoc (nothing written when an invoice fails its check).
QStringList Exportuj(db::Database& data, const std::vector<int64_t>& faktury, const FirmaIsdoc& firma,
                     const VolbyIsdoc& volby);

} // namespace edocs

namespace edocs {

// The own firm of the login.
FirmaIsdoc FirmaPrihlaseni();
// The options of a run of today: a new UUID per invoice.
VolbyIsdoc VolbyDnes(const QString& slozka, bool balit);
// The ISDOC file of one invoice into the folder, on the firm database of the
// login, for the documents mailed or dispatched: its path, or empty (the
// reason goes to the log).
QString ZapisFakturu(int64_t faktura, const QString& slozka);

} // namespace edocs
