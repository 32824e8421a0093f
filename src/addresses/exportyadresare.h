#pragma once
// The address book's exports and its import, without widgets: the address
// labels as a CSV file for mail merges, and the firms with their bank
// accounts and contacts as three XML files that another firm's address book
// imports. The window asks for the files and shows the outcome.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include "shared/text/polecsv.h"

namespace db { class Transaction; }
struct TTransakceKnihy;

namespace exportyadresare {

struct PoctyRadku {
    int firmy = 0;      // firms' own lines
    int kontakty = 0;   // lines of persons or branches
    int postovni = 0;   // firms' lines with their postal address
};

// The address-label CSV in Windows-1250, CR LF, every field quoted: the firms
// named in `nazvy` (the book's marks; all firms when null), each with its
// branches (or, with `bezPobocek`, its persons of function VOD, VSK or VPL),
// else its own postal or registered address. Firms whose personal data may
// not be processed are left out unless `iOmezene`. Throws db::DbError.
QByteArray CsvStitku(db::Transaction& tr, const QStringList* nazvy, bool bezPobocek, bool iOmezene, PoctyRadku& pocty);

// A post code as the label file writes it: a plain whole number with at least
// five digits, zero-padded; anything else 00000.
QString PscStitku(const QString& psc);

// The three file names of a data export chosen as `soubor`: the stem with
// "_1", "_2" and "_3" before the extension.
QStringList SouboryExportu(const QString& soubor);
// The three files of an import whose first file is `soubor1` (its first "_1"
// replaced by "_2" and "_3").
QStringList SouboryImportu(const QString& soubor1);

// The firms named (every column of H031), their bank accounts (H032) and
// contacts (H033) as three XML documents. Firms whose personal data may not
// be processed are left out unless `iOmezene`. Throws db::DbError.
QList<QByteArray> ExportFirem(db::Transaction& tr, const QStringList& nazvy, bool iOmezene);

// The names of every firm of the address book, in the order of names.
QStringList VsechnyFirmy(db::Transaction& tr);

// The firms of three export documents read and checked; a file that is not a
// whole export gives `chyba` and nothing else.
struct DataImportu {
    struct Tabulka {
        QStringList sloupce;
        QList<QStringList> radky;   // values as text; a null value is a null QString
    };
    Tabulka firmy, ucty, kontakty;
};
bool NactiImport(const QList<QByteArray>& soubory, DataImportu& data, QString& chyba);

// Writes the firms of `data` whose names (letter case ignored) the address book
// does not hold yet, each with its accounts and contacts under a new number;
// the number of firms written. Throws on a database failure (the caller's
// runner then rolls everything back).
int ZapisImport(TTransakceKnihy& t, const DataImportu& data);

// The contacts of the firms named for a mail client (CSV separated by commas,
// Windows-1250, CR LF): a line of the firm when it has an e-mail address, a line
// of each contact with one. Restricted firms only with `iOmezene`. Throws db::DbError.
QByteArray CsvKontaktu(db::Transaction& tr, const QStringList& nazvy, bool iOmezene);

// Every column of the firms (the firms named, all when null) with their contacts,
// one line per contact (or one for a firm without), separated by semicolons,
// Windows-1250, CR LF. Throws db::DbError.
QByteArray CsvFirem(db::Transaction& tr, const QStringList* nazvy, bool iOmezene);

// The outlets (contacts with a GPS position outside Slovakia) as XML, UTF-8
// with a byte-order mark. Throws db::DbError.
QByteArray XmlProdejen(db::Transaction& tr);

}   // namespace exportyadresare
