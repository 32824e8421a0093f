#pragma once
// Carrier labels of written parcels: the PPL label in ZPL (Zebra printers,
// the carrier's logo stored in the printer as PPL4.GRF) and in MPCL, the
// PPL and Česká pošta check digits, and the barcode sheet of Česká pošta as
// a PDF. Texts only; where they go (a folder a printing station picks files
// up from, a port) is the caller's setting, written through platform/zarizeni.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include "platform/currency.h"

namespace stock::baliky {

struct RadekStitku {
    QString popis;   // the line's description, at most 35 characters
    Currency mnoz;
    int sklad = 0;
    QString nazev, popisPolozky;   // for MPCL: name and description of the line
};

struct BalikStitku {
    QString ckod, nazev1, nazev2, ulice, misto, psc, telefon;
    int64_t faktura = 0;
    QString typ, druh;
    int poradiBal = 0, pocetBal = 0;
    Currency pkcd;
    QList<RadekStitku> radky;
};

struct Odesilatel {
    QString nazev, ulice, misto, psc, telefon;
};

// The carrier's help-line, web and info address printed on PPL labels
// (configuration of the installation), and the seven address lines of MPCL.
struct TextyPPL {
    QString linka, web, info;
    QStringList adresy;
};

// A value for a ZPL field: cut to `delka` (0 = not cut), trailing blanks and
// diacritics removed, and the characters that ZPL reads as commands (^ ~ \)
// and the hex escape itself (_) written as ^FH hex escapes, so no text of a
// customer can end a field or start a command.
QString CistyTextZpl(const QString& text, int delka);
// A value for an MPCL field: cut, trailing blanks and diacritics removed, the
// double quote and the field separator | escaped with a backslash.
QString CistyTextMpcl(const QString& text, int delka);

// The PPL check digit appended: 3 × the odd digits + the even ones, 10 − the
// remainder by 10 (0 for 0). Empty for a number that is not 11 digits.
QString KontrolniCisloPPL(const QString& cislo);

// The amount as the COD box shows it: whole units, thousands grouped by a
// space, right-aligned to 7 characters (12 345.60 → " 12 346").
QString CastkaDobirky(Currency c);

// One ZPL label per parcel, in the order given.
QStringList StitkyPPLZpl(const QList<BalikStitku>& baliky, const Odesilatel& od, const TextyPPL& texty);
// One MPCL element per parcel; the two format definitions go before the first.
QStringList StitkyPPLMpcl(const QList<BalikStitku>& baliky, const Odesilatel& od, const TextyPPL& texty);

// The barcode sheet of Česká pošta: 21 codes to an A4 page in three columns,
// each a Code 128 B symbol with its text under it, the firm and `datum` at the
// head of each page. Empty text when written, else the message.
QString TiskCarKoduPosta(const QStringList& kody, const QString& soubor, const QString& firma, const QDate& datum);

} // namespace stock::baliky
