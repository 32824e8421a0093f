#pragma once
// Statement files in the SWIFT MT940 customer-statement format, import kinds
// 19, 20, 21, 29 and 31 of a bank account. One reader of the tags serves all
// kinds: the account (:25:), the statement number (:28:/:28C:), the balances
// (:60x:, :62x:), the transactions (:61:) and their details (:86:); a
// statement may run over several pages, each page repeating its number. The
// kinds differ in the account check, the form of the number, the code page,
// the rate of a foreign statement and the map of the details, which is kept
// in tables here.
//
// Every transaction becomes a line, with its details when they can be read;
// a statement whose turnovers do not lead from its opening to its closing
// balance, a file cut before its closing balance, a transaction that cannot
// be read, a date that is no day of the calendar, an unknown currency, a text
// in the wrong code page or a control byte stop the whole file with a message
// naming the file and the line. The bytes 0x01 and 0x03 that some banks put
// around each message (start and end of text) are dropped at a line's ends.
#include <QByteArray>
#include <QString>
#include <vector>
#include "platform/currency.h"

namespace bv {

struct KontextImportu;
struct RadekVypisu;

// The MT940 import kinds.
enum ZpusobMT940 : int {
    ZpusobMT940 = 19,        // "/EUR" amounts, rate asked at the opening balance
    ZpusobMT940B = 20,       // :28C: with a five-digit number, no rate
    ZpusobMT940UTF8 = 21,    // UTF-8, details in fields separated by code 4
    ZpusobMT940IBAN = 29,    // account by IBAN or bank/number, rate asked at the first line
    ZpusobMT940PL = 31,      // code page 852 throughout, "<"-separated details
};
bool JeMT940(int zpusob);

// One tag after its continuation lines were joined: its number ("61"), its
// letter ("F", or empty), its content, and the file's line it starts on.
struct TagMT940 {
    QString cislo;
    QString pismeno;
    QByteArray obsah;
    int radek = 0;
};

// The tags of a file's bytes. Lines that are no tag before the first tag
// (a block header) are passed over; lines after a tag that begin with no ":"
// continue it. A byte that the kind's code page does not know, outside the
// details, stops the file at its line.
std::vector<TagMT940> TagyMT940(const QByteArray& data, int zpusob, const QString& soubor);

// What a transaction tag :61: says.
struct Transakce61 {
    QString datum;          // value date YYMMDD
    QString datumUctu;      // entry date YYMMDD (the value date when none is given)
    QString znak;           // "C", "D", "RC", "RD"
    Currency castka;        // signed: + credit (C, RD), − debit (D, RC)
    QString zbytek;         // the content after the amount
};
// Reads the content of a :61:; false with the reason when it is no
// transaction (no date, no mark, letters in the amount, an amount beyond
// 999 999 999 999,99).
bool CtiTransakci61(const QString& obsah, Transakce61& t, QString& chyba);

// Fills the line's columns from the details of a :86: by the kind's map.
// False when the kind does not read details of this form (the line is
// written without them).
bool CtiDetailyMT940(int zpusob, const QByteArray& detaily, RadekVypisu& r);

// Reads one MT940 file into the book in the file's transaction.
void NactiVypisMT940(KontextImportu& k, int zpusob, const QByteArray& data);

} // namespace bv
