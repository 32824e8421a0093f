#pragma once
// The item data files of the items book, without widgets: the marked items
// with their related items and supplier data as three XML data packets that
// another firm's items book imports, the items as the semicolon file of the
// stock-item import of another accounting program, and the items of one name
// as a quoted CSV. The window asks for the files and tells the outcome.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace db { class Transaction; }

namespace stock {

// The three files of a data export chosen as `soubor`: the stem with "_1",
// "_2" and "_3" before the extension (".xml" when it has none).
QStringList SouboryDatPolozek(const QString& soubor);
// The three files of an import whose first file is `soubor1`: the first "_1"
// of the file's own name (never of its folders) replaced by "_2" and "_3".
QStringList SouboryImportuPolozek(const QString& soubor1);

// The items `cisla` in their order (S010), their related items (S012) and
// their suppliers' data (S013) as three data packets: the columns with their
// types, one row per record, a null column left out of its row; Windows-1250,
// the code page of the firm's texts.
QList<QByteArray> ExportDatPol(db::Transaction& tr, const QStringList& cisla);

// The rows of three packets read and checked.
struct DataPolozek {
    struct Tabulka {
        QStringList sloupce, typy;
        QList<QStringList> radky;   // values as the packet holds them; a null value is a null QString
    };
    Tabulka polozky, alternativni, dodavatele;
};
// False with `chyba` for files that are not one whole export (a damaged or
// cut file, a packet of another table, an item row without its number).
bool NactiDatPol(const QList<QByteArray>& soubory, DataPolozek& data, QString& chyba);

// Writes the items of `data` the firm does not hold yet (the number compared
// without regard to letter case), each with its own related and supplier
// rows; the number of items written. Every item passes the item dialog's
// checks first: a refusal raises TChybaKnihy naming the item, and the
// caller's runner rolls everything back. Columns the firm's tables lack are
// left out, columns the file lacks are written as null.
int ZapisDatPol(db::Transaction& tr, const DataPolozek& data);

// The semicolon file for another program's stock-item import (Windows-1250,
// CR LF, 118 fields, no quoting): the items `cisla` in item-number order, or
// every item when `cisla` is empty. A ";" or a line break inside a value
// would shift the fields, so such a value is quoted with its quotes doubled.
// `polozek` gets the number of items. Raises TChybaKnihy for a discount of
// 100, whose margin has no value.
QByteArray ExportDatPolCSV(db::Transaction& tr, const QStringList& cisla, const QDate& dnes, int& polozek);

// The items named `nazev` ordered by description as a quoted CSV
// (Windows-1250, CR LF). `radku` gets the number of data lines.
QByteArray ExportCSVS010(db::Transaction& tr, const QString& nazev, int& radku);
// The file name the name-group CSV proposes: the name without double quotes
// and without characters no file name may hold.
QString SouborCSVS010(const QString& nazev);

}   // namespace stock
