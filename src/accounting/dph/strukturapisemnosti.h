#pragma once
// The structures of the filings the tax portal takes (the VAT return, the
// control statement, the corporate income-tax return) as rules the program
// checks a written filing against before it goes to a file: the records in
// their order and how often each may stand, each record's attributes with
// their kind (a text of a greatest length, a number of so many digits and
// decimals, 1 to n digits, a date) and whether the record needs it. A filing
// that breaks a rule is refused naming the field, rather than written for the
// portal to refuse. No widgets.
#include <QByteArray>
#include <QString>
#include <span>

namespace pisemnost {

enum class DruhUdaje {
    Text,      // at most `delka` characters (0: no limit)
    Cislo,     // a decimal number: at most `delka` digits, `desetinna` of them after the point
    Cislice,   // 1 to `delka` digits
    Datum,     // d.m.yyyy
};

struct PravidloUdaje {
    const char* nazev;
    DruhUdaje druh;
    int delka;
    int desetinna;
    bool povinny;
};

struct PravidloVety {
    const char* nazev;
    int nejmene;   // how often the record must stand
    int nejvice;   // how often it may; 0 without a limit
    std::span<const PravidloUdaje> udaje;
};

// The records of a document ("DPHDP3", "DPHKH1", "DPPDP9") in their order;
// empty for a document without published rules.
std::span<const PravidloVety> PravidlaStruktury(const QString& dokument);

// The field of an attribute as the user knows it ("Číslo orientační").
QString PopisUdaje(const QString& nazev);

// The first breach of the rules of its document in a written filing: the
// field, its record and what is wrong, as the user is told; empty when the
// filing keeps every rule or its document has none.
QString PoruseniStruktury(const QByteArray& bajty);

} // namespace pisemnost
