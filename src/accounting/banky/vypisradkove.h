#pragma once
// Statement files of one statement line per text line: the delimited files
// of kinds 5 and 6, the fixed-position records "51"/"52" of kind 18 and the
// fixed-position rows with DDMMYY dates of kind 28. Each line is paired with
// invoices and written; the statement's head follows with its turnovers.
//
// Everything runs in the file's transaction. An amount that is not a number
// or beyond twelve digits of crowns, a record cut before its amount, or
// turnovers that do not lead from the opening to the closing balance stop the
// whole file with a message naming the file and the line. So do, in the
// delimited kinds, a line with fewer fields than the format has (a file cut
// in the middle of a line, a line of a few fields) and a date that is no day
// of the calendar. The delimited kinds carry no statement number: a file
// whose lines are those of a statement already in is the same statement
// again and is passed over with the book's duplicate message.
#include <QByteArray>
#include <QStringList>

namespace bv {

struct KontextImportu;

enum ZpusobRadkovy : int {
    ZpusobCSV = 5,          // delimited, a header line, the number after the last statement
    ZpusobCSVUcet = 6,      // delimited, three header lines, the account checked
    Zpusob5152 = 18,        // records "51" (statement) and "52" (line), amounts in hundredths
    ZpusobDDMMYY = 28,      // fixed rows, the first carrying the statement's number and balance
};
bool JeRadkovy(int zpusob);

// Reads one file of the kind into the book in the file's transaction.
void NactiVypisRadkovy(KontextImportu& k, int zpusob, const QStringList& radky);

} // namespace bv
