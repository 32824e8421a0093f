#pragma once
// Dataset files: the rows of an in-memory table written to, and read from, a
// semicolon-separated text file (RFC 4180 quoting, Windows code page 1250 or
// UTF-8 with a byte-order mark), the XML data packet of a dataset (UTF-8),
// and an Excel workbook (.xlsx). The exchange windows of the modules choose
// the format by the file's extension.
//
// Every load reads the whole file first: a file that is missing, unreadable
// or malformed is reported, as a notice to the caller's `dotazy` naming the
// file and the fault, and the table is left as it was; a failed save is
// reported the same way. Every save writes a temporary file beside the
// target and renames it, so a failed save leaves no half file.
#include <QString>

class MemTable;
class TDotazyUkonu;

// Line 1 the field names, then one line per row; values separated by ";",
// quoted when they hold a ";", a double quote, a line break or edge blanks,
// a double quote doubled inside quotes; lines end with CR LF; CP1250.
bool UlozSouborCSV(const QString& fname, MemTable& ds1, TDotazyUkonu& dotazy);
// Line 1 the column names (without diacritics, blanks as "_"), each a text
// field of 300 characters; the delimiter is the first of tab, ";", "|", ","
// found in line 1; values are trimmed and cut to 300 characters. A line with
// more values than names, or an unclosed quote, refuses the whole file.
bool NactiSouborCSV(const QString& fname, MemTable& ds1, TDotazyUkonu& dotazy);

// The dataset's XML data packet: DATAPACKET with the field definitions in
// METADATA and one ROW per row with a value attribute per field.
bool UlozSouborXML(const QString& fname, MemTable& ds1, TDotazyUkonu& dotazy);
// Reads a packet written by UlozSouborXML (or another data packet of text,
// number, date and amount fields).
bool NactiSouborXML(const QString& fname, MemTable& ds1, TDotazyUkonu& dotazy);

// A workbook of one sheet "Překlad 1": row 1 the field names with their kind
// ("_Int", "_Float", "_Memo", "_Int64" or "_" and the size), red italic;
// then the rows: integers and amounts as numbers, the rest as text.
bool UlozSouborXLS(const QString& fname, MemTable& ds1, TDotazyUkonu& dotazy);
// The first sheet of a workbook: row 1 the column heads ("NAZEV_50",
// "POZNAMKA_MEMO", "KOD"), the rows from row 2 until column 1 is empty (at
// most 10 000), every value as text.
bool NactiSouborXLS(const QString& fname, MemTable& ds1, TDotazyUkonu& dotazy);

// The field name and kind of a workbook column head: "NAZEV_50" a text of 50,
// "POZNAMKA_MEMO" a memo (size -1), "A_B_20" the field A_B of 20, "KOD" a text
// of 100; a size that is no number is 100.
void RozdelHlavickuXLS(const QString& hlavicka, QString& nazev, int& velikost);
