#pragma once
// The data work of the invoice import dialog, without widgets: its work
// tables defined, a preparation run in a read of its own (the line file of
// the own pair read beside it), the write handed to the runner.
#include <QString>
#include <QStringList>
#include <vector>
#include "accounting/importfa/mapovanifa.h"
#include "accounting/importfa/zapisimportu.h"

class MemTable;
struct TUkonKnihy;
namespace db { class Database; }

namespace importfa {

// The dialog's list of formats: index, text, and whether it is read here.
struct FormatImportu {
    int index;
    QString text;
    bool hotovo;
};
std::vector<FormatImportu> FormatyImportu();

void DefinujTabulky(db::Database& d, MemTable& a2, MemTable& a4);

struct ZadaniPripravy {
    int format = FormatVlastniCSV;
    QString soubor;          // the file read into the raw table
    bool utf8 = false;
    ParametryPripravy p;
};

// Runs the mapper of the format; `ucet311` gets the receivables account of
// the book. Database errors go to the caller.
VysledekPripravy Priprav(db::Database& d, const ZadaniPripravy& z, MemTable& a1, const std::vector<QString>& vady1,
                         MemTable& a2, MemTable& a4, QString& ucet311);

// Whether the file is read straight into heads and lines (format 13): a
// ZIP archive, or an XML file of a program we know.
bool CteSePrimo(const QString& soubor, bool utf8);

// The XML files of a ZIP archive unpacked into `slozka`: only its *.xml
// members, at most MaxRozbalenoXML bytes in all. An archive with a member
// named absolutely, climbing out with "..", a link, two members of one name
// or too many bytes is refused as a whole with the message naming it.
inline constexpr qint64 MaxRozbalenoXML = qint64(64) * 1024 * 1024;
bool RozbalFakturyXML(const QString& archiv, const QString& slozka, QStringList& soubory, QString& chyba);

// The piece of work that writes the prepared invoices; `vysledek` gets what
// was written once it is committed.
TUkonKnihy UkonZapisuImportu(MemTable& a2, MemTable& a4, const ParametryZapisu& p, VysledekZapisu& vysledek);

} // namespace importfa
