#pragma once
// Reading an invoice file of another program into the raw table of the
// invoice import: one text field of 200 characters per column, named after
// the file's header. Without widgets; the dialog shows what it gives.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class MemTable;

namespace importfa {

// How a file is read.
struct VolbyCteni {
    bool utf8 = false;        // "Kódování češtiny - UTF8": else Windows-1250 unless the file is whole UTF-8
    bool bezZahlavi = false;  // "MRP CSV data (bez záhlaví)": the first line is data, columns "A001" on
    bool bezUvozovek = false; // the line file of the own pair: every double quote of the text dropped
    QString slozkaPrace;      // where the converted POH04 list is kept ("poh04upr.csv"); none when empty
};

// What reading left beside the rows.
struct VysledekCteni {
    bool precteno = false;
    QString zprava;                // why nothing was read (the user's message)
    std::vector<QString> vady;     // per raw row: why its values cannot be trusted (empty: none)
};

inline constexpr int MaxSloupcu = 200;
inline constexpr int DelkaPole = 200;

// The text of a file: UTF-8 when asked (its byte-order mark dropped), else
// UTF-8 when the file is valid UTF-8, otherwise Windows-1250. A file with zero bytes is no text: nothing, `zprava` says so.
bool TextSouboru(const QByteArray& obsah, bool utf8, QString& text, QString& zprava);

// One field as the file wrote it, cleaned: the outer double quotes of a
// quoted field dropped, doubled quotes made single, "#CR" turned into a line
// break. A "%" stays: it is part of the value ("21%").
QString UpravPoleCSV(const QString& pole);

// A header cell as a field name: cleaned as a value, without "%", diacritics
// and spaces.
QString JmenoSloupce(const QString& pole);

// The separator of a file by its header line: a tab, else ";", else "|", else ",".
QChar OddelovacRadku(const QString& radek);

// The physical lines joined into records: a line break inside a quoted
// field belongs to the field, wherever the field stands in the line.
QStringList LogickeRadky(const QStringList& radky, QChar oddelovac);

// The fields of one record, each as written (quotes kept, spaces trimmed): a
// quoted field ends at the closing quote before the separator, a doubled
// quote inside it is one quote.
QStringList PoleRadku(const QString& radek, QChar oddelovac);

// A POH04.TXT list (" ,'dat.vyst'" first) turned into ";"-separated lines in
// place: single quotes become double quotes, and outside them a comma
// becomes ";"; each line loses its leading spaces.
void PrevedPOH04(QStringList& radky);

// Reads the file's content into `cil` (its fields and rows replaced):
// delimited text with a header line, a Money export ("HEADER;0;" first: the
// names of its "DETAIL 1;0;" line, the rows of its "DETAIL 1;1;" lines), a
// POH04 list after its conversion. A value longer than 200 characters is cut
// and its row marked; a file of no lines, or a Money export without its
// detail header, gives nothing with the message.
VysledekCteni NactiSoubor(const QByteArray& obsah, const VolbyCteni& v, MemTable& cil);

// A dBASE III table as text: its field names and its records not deleted,
// every value trimmed (a date as "dd.mm.yyyy"). A header that does not add
// up, or claims more records than the bytes hold, gives nothing with `chyba`.
struct TabulkaDBF {
    QStringList pole;
    std::vector<QStringList> radky;
};
bool PrectiDBF(const QByteArray& obsah, TabulkaDBF& t, QString& chyba);

// An invoice table of dBASE into `cil`: its rows with a document number
// above 0 under its own field names, with the customer's name and address
// from the address table beside it (the name's "POH" made "ADR") when it is there.
VysledekCteni NactiSouborDBF(const QString& soubor, MemTable& cil);

// An XML invoice list of no known program into `cil`: each element named
// "invoice" a row, its leaf elements the values under their names. A
// document that does not read, holds no invoice or more than 100 names of
// values gives nothing with the message naming the file.
VysledekCteni NactiSouborXMLObecne(const QString& soubor, MemTable& cil);

// MRP's invoice list saved as a text report ("Firma:" first): one row of
// `cil` an invoice head (Cislo, Datum, Firma, Castka, DPH, Celkem,
// Zaplaceno, Zaplatit, Typ, Stred), one row of `radky` (when given) a line
// (Cislo of its head, Radek, Text, MJ, PocetMJ, CenaMJ, Celkem). A number
// or an amount longer than its field marks its invoice.
VysledekCteni NactiMRPText(const QString& text, MemTable& cil, MemTable* radky);

// The format a raw table most likely comes in (an index of the dialog's
// list); 0 when nothing tells.
int HadejFormat(const MemTable& a, bool bezZahlavi);

} // namespace importfa
