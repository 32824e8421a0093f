#pragma once
// Delimited text lines and the merging of in-memory rows that share a key.
#include <QByteArray>
#include <QString>

class MemTable;

// The text of a delimited file as the imports read it: UTF-8 (its byte-order
// mark dropped), and a file that is not valid UTF-8 in Windows-1250, the code
// page Czech spreadsheets save their CSV in.
QString TextSouboruCSV(const QByteArray& obsah);

// Takes the first field off `line` and gives it. The delimiter is chosen from
// what is left at each call: a tab when the line holds one, else ";", else
// "|", else ",". A field in double quotes ends at the first quote followed by
// the delimiter, so it may hold the delimiter itself (doubled quotes are not
// special). The field is trimmed of spaces and control characters; a quoted
// field without its closing quote is the rest of the line.
QString VezmiPoleCSV(QString& line);

// Merges the rows of `table` that share the key key1 [+ key2] [+ key3] (values
// compared as text): one row per key in the order of first appearance, the
// fields named in `sumFields` (comma-separated) summed, every other field from
// the key's first row. For the administrator (level 0) the steps are traced
// into `traceFile` when it is given (the program's "work/merge1.csv").
void ExportMergeCSV(MemTable& table, const QString& key1, const QString& key2, const QString& sumFields,
                    const QString& key3, const QString& traceFile = {});
