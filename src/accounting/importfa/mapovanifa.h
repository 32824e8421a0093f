#pragma once
// Turning the raw rows of an invoice file into invoice heads and lines of
// the import's work tables, without widgets: the heads shaped like the
// issued-invoice head H023 (plus whether each is new or corrects a stored
// one, the number a series gives it, the 0 % band of a received invoice
// and why it cannot be written), the lines like H024 (plus their VAT).
// Nothing is written: the writer does that from these tables.
//
// A value that does not read (a number, an amount, a date), an amount past
// any invoice's, a text longer than its column or a value the reader cut
// marks its head or line with the reason; a marked invoice is listed and
// never written.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace importfa {

// "Číslování faktur".
enum class Cislovani { CisloFaktury = 0, VarSym = 1, PodleKnihy = 2, ParSym = 3 };

// The formats of the dialog's list that are read and mapped here.
inline constexpr int FormatVlastniCSV = 0;
inline constexpr int FormatPohodaCSV = 1;
inline constexpr int FormatMoneyCSV = 2;
inline constexpr int FormatAltusCSV = 3;
inline constexpr int FormatDBF = 4;
inline constexpr int FormatTabulkaCSV = 5;
inline constexpr int FormatMRPText = 6;
inline constexpr int FormatMRPData = 7;
inline constexpr int FormatPLCSV = 8;
inline constexpr int FormatPOH04 = 9;
inline constexpr int FormatShoptetCSV = 12;
inline constexpr int FormatEshopCSV = 10;
inline constexpr int FormatXMLFaktury1 = 11;
inline constexpr int FormatXMLFaktury2 = 13;
inline constexpr int FormatIDokladCSV = 14;
inline constexpr int FormatIDoklad2CSV = 15;

// No invoice of a small firm reaches a trillion; past it a value is a fault of the file.
inline constexpr int64_t MezCastkyImportu = 1000000000000LL;

// What a mapper is given besides the raw rows.
struct ParametryPripravy {
    int typFa = 2;                  // 1 received invoices (H021), 2 issued (H023)
    int kniha = 1;                  // "Kniha:"
    Cislovani cislovani = Cislovani::CisloFaktury;
    bool objednavkaJakoVS = false;  // "Objednávka jako variabilní symbol"
    bool parSymJakoVS = false;      // "Párovací symbol jako variabilní symbol"
    bool platceDPH = true;          // the firm is a VAT payer
    int cu = 0;                     // the user who imports
    QString ksym;                   // the firm's usual constant symbol
    QString ucet311 = QStringLiteral("311000");   // the receivables account of the book
    bool sluzbyJCS = false;         // "Dodání služeb v JČS u osvob. plnění": an exempt supply is a service within the EU
    Currency dph1, dph2, dph3;      // the firm's reduced, basic and second reduced rates
    QString mena;                   // "Měna:" of the dialog, the currency of every invoice of a shop's run
    QString formaUhrFV = QStringLiteral("P");   // the usual form of payment of issued invoices
    bool kartouZaloha = false;      // "Úrhrady kartou - odečíst zálohu"
    bool placenoPredem = false;     // the installation's Shoptet option: a transfer was paid before the invoice
};

// The outcome of a preparation.
struct VysledekPripravy {
    bool hotovo = false;   // every raw row prepared (else `zprava` says what stopped it)
    int nove = 0, opravy = 0;
    QString zprava;
    QStringList vadne;     // "Faktura 12: ..." of every marked head or line
};

// Dates and amounts of a file. CtiDatum takes "2023-05-31 10:20" as
// 31.5.2023 and "31.5.2023" as it stands; CtiDatumMistni does not reorder
// ISO dates. Both give today's date for a text that is no date. CtiCastku
// reads "1 234,50 Kč" as 1234.50 and "12.5" as 12.50, and gives 0 for a
// text that is no amount ("1.234,50").
QDate CtiDatum(const QString& text);
QDate CtiDatumMistni(const QString& text);
Currency CtiCastku(const QString& text);
// The same, with nothing for a text that does not read.
std::optional<QDate> PrectiDatum(const QString& text, bool iso = true);
std::optional<Currency> PrectiCastku(const QString& text);

// The work tables: the heads with every column of H023 and the work fields
// DRUHZAPISU, FAKTURA2, KCBD0 and VADA; the lines with those of H024 and
// KCDPH and VADA. Both are left open and empty.
void DefinujHlavy(db::Transaction& tr, MemTable& a2);
void DefinujRadky(db::Transaction& tr, MemTable& a4);

// The receivables account of the issued-invoice book `kniha` ("311000" when
// the book has none).
QString UcetKnihyFV(db::Transaction& tr, int kniha);

// The line file of the own pair: the head file's name with its "1.CSV" made
// "2.CSV" (in the case the name has it); the head file itself when its name
// holds no "1.CSV".
QString SouborRadek(const QString& souborHlav);

// The own pair of CSV files: `a1` the heads, `a3` the lines (either may
// carry the reader's marks in `vady1`, `vady3`).
VysledekPripravy PripravVlastniCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                   MemTable& a3, const std::vector<QString>& vady3, const ParametryPripravy& p,
                                   MemTable& a2, MemTable& a4);

// The Pohoda invoice list: one head a row, no lines.
VysledekPripravy PripravPohodaCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                  const ParametryPripravy& p, MemTable& a2, MemTable& a4);

// The iDoklad invoice list, its first layout or (`druhy`) its second: one
// head a row, no lines; dates month first, the band told by the ratio of the
// totals, the address from the address book by the customer's name.
VysledekPripravy PripravIDokladCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                   const ParametryPripravy& p, bool druhy, MemTable& a2, MemTable& a4);

// The web shop's invoice list: one head a row, the whole amount in the
// basic band, the shop's number kept as the original document.
VysledekPripravy PripravEshopCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                 const ParametryPripravy& p, MemTable& a2, MemTable& a4);

// An invoice list kept in a spreadsheet: one head a row, its bands column by
// column at the firm's rates; the numbering choice is left to the writer.
VysledekPripravy PripravTabulkaCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                   const ParametryPripravy& p, MemTable& a2, MemTable& a4);

// The invoice table of dBASE with its addresses: one head a row, the bands
// as the table gives them, the deposit outside VAT and as paid.
VysledekPripravy PripravDBF(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1, const ParametryPripravy& p,
                            MemTable& a2, MemTable& a4);

// An XML invoice list read by the generic walk: one head an invoice element,
// its total the sum of its bands, their VAT and the rounding.
VysledekPripravy PripravXMLFaktury1(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                    const ParametryPripravy& p, MemTable& a2, MemTable& a4);

// Money's export: one head a row, its VAT split, rates, currency and
// addresses as they stand.
VysledekPripravy PripravMoneyCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                 const ParametryPripravy& p, MemTable& a2, MemTable& a4);

// Altus Vario's list: one head a row, its number the document number's last
// digits (a dash before them, or none, marks it), the base in the basic band
// for a VAT payer, the whole total outside VAT for a firm that is none, the
// advance paid off the total.
VysledekPripravy PripravAltusCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                 const ParametryPripravy& p, MemTable& a2, MemTable& a4);

// A Polish program's list: one head a row, its number the year × 10000 plus
// the number within it, the payer the partner, the client the delivery.
VysledekPripravy PripravPLCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1, const ParametryPripravy& p,
                              MemTable& a2, MemTable& a4);

// The Shoptet shop's export: a row an item, consecutive rows of one invoice
// code one head whose bands are the sums of its lines; the shipping and the
// payment items name the shipping and the form of payment, a card payment
// deducted as a paid advance when asked; a cash-on-delivery total in crowns
// to whole crowns.
VysledekPripravy PripravShoptetCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                   const ParametryPripravy& p, MemTable& a2, MemTable& a4);

// The POH04 receivables list: one head a row with an invoice number, the
// customer's number of the source program kept in CisloObj for the writer,
// which makes a firm of it when the address book has none of that number.
VysledekPripravy PripravPOH04(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1, const ParametryPripravy& p,
                              MemTable& a2, MemTable& a4);

// MRP's text report: a head a raw row with its lines of `a3` (those of its
// number), the whole amount in the basic band, due fourteen days after issue.
VysledekPripravy PripravMRPText(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1, MemTable& a3,
                                const ParametryPripravy& p, MemTable& a2, MemTable& a4);

// MRP's data export without a header: a row a line, a change of the
// invoice number a new head; the head's bands over the file's rate.
VysledekPripravy PripravMRPData(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                const ParametryPripravy& p, MemTable& a2, MemTable& a4);

// The program that wrote an XML invoice file, told by the markers of its
// text; a file of none of them is a generic invoice list.
enum class RozvrhXML { Obecny, MRP, Doklad, BizBox, Carsen };
RozvrhXML RozvrhXMLFaktur(const QString& text);
RozvrhXML RozvrhSouboruXML(const QString& soubor, bool utf8);

// XML invoice files of the programs we know straight into heads and lines,
// in the order of the files, the heads then by number; each head checked
// against the book. A file that does not read or is of no known program
// leaves both tables empty with the message naming it.
VysledekPripravy NactiXMLFaktury(db::Transaction& tr, const QStringList& soubory, bool utf8, const ParametryPripravy& p,
                                 MemTable& a2, MemTable& a4);

// The marks of the prepared heads and lines, as VysledekPripravy lists them.
QStringList VadnePolozky(const MemTable& a2, const MemTable& a4);

} // namespace importfa
