#pragma once
// Issued invoices exchanged between installations through a pair of XML
// files, without widgets: the heads (<name>_1.xml) and the lines
// (<name>_2.xml), each a data packet of field definitions and one row element
// per record whose attributes are the column values (nulls left out). The
// import reads both files whole before anything is written; a file that is
// not such a packet, a truncated one, or a value that does not fit its field
// refuses the import with nothing written. Of a head it takes the document's
// columns only: the posting, payment and reminder state, the history and the
// writer are this database's own and start afresh.
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <cstdint>
#include <vector>

struct TTransakceKnihy;
namespace db { class Transaction; }

namespace fv {

// One table of a packet: its columns (upper case, with their types) and rows.
struct PaketFV {
    QStringList sloupce;
    QStringList typy;                 // "string", "integer", "number", "date", "datetime"
    std::vector<QVariantMap> radky;   // by upper-case column name, values as text
};

// The two files of a head file's name: the line file has the first "_1" as "_2".
QString SouborRadek(const QString& souborHlav);
// The two files of an export name: folder + base + "_1"/"_2" + extension.
QString SouborExportu(const QString& zvoleny, int cast);

// The heads and lines of the invoices as two packets.
void NactiKExportu(db::Transaction& tr, const std::vector<int64_t>& faktury, PaketFV& hlavy, PaketFV& radky);
// A packet as XML text, and back; the reading fails with `chyba` set.
QByteArray ZapisPaket(const PaketFV& p);
bool CtiPaket(const QByteArray& xml, PaketFV& p, QString& chyba);
// The pair written beside the chosen name (each file whole or not at all);
// false with the file that could not be written in `chyba`.
bool ZapisSouboryVymeny(const QString& zvoleny, const PaketFV& hlavy, const PaketFV& radky, QString& chyba);

// The heads of the packet whose number the book does not hold yet.
std::vector<int64_t> NoveFaktury(db::Transaction& tr, const PaketFV& hlavy);
// Writes the new invoices with their lines and the history line
// "Zápis faktury - import ze souboru"; the number written. Throws
// TOdmitnutiUkonu when a value does not fit its column.
int ZapisImport(TTransakceKnihy& t, const PaketFV& hlavy, const PaketFV& radky, int cu);

} // namespace fv
