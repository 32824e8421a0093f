#pragma once
// Carrier labels of written parcels: the PPL label in ZPL (Zebra printers,
// the carrier's logo stored in the printer as PPL4.GRF) and in MPCL, the
// PPL and Česká pošta check digits, and the barcode sheet of Česká pošta as
// a PDF. Texts only; where they go (a folder a printing station picks files
// up from, a port) is the caller's setting, written through platform/zarizeni.
#include <QDate>
#include <QDateTime>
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
    QString ckod, nazevDO, nazev1, nazev2, ulice, misto, psc, telefon;
    int64_t faktura = 0;
    QString typ, druh;
    int poradiBal = 0, pocetBal = 0;
    Currency pkcd;
    QString sortCode;   // the carrier's sort code (WE|DO)
    Currency vahaCelk;  // kg
    QDate datum;
    QString ico;        // the invoiced firm's company number, empty for a consumer
    QString depo, ridic;   // GLS: the depot and driver of the recipient's post code, when known
    QString depoDPD, sortDPD;   // DPD: the destination depot and sort code of the post code, when known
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
// WE|DO's settings of a site of the firm's network: the customer code (3
// characters), the fixed pickup point's street and post-code-and-town lines
// (empty: the firm's own address) and the text after the sender's name.
struct NastaveniWeDo {
    QString zakaznik, ulice, mistoPsc, dovetek;
};
// WE|DO's barcode text: the customer code, character 12 of the code (padded
// with zeros to 12), its characters 1–8, "*", 9–11 and the number of parcels
// in three digits.
QString CarovyKodWeDo(const QString& ckod, int pocetBal, const QString& zakaznik);
// One ZPL label per parcel, in the order given.
QStringList StitkyWeDoZpl(const QList<BalikStitku>& baliky, const Odesilatel& od, const NastaveniWeDo& n);
// The GLS check digit appended: 3 × the digits at odd places + those at even
// places + 1, 10 − that modulo 10 (0 for 10). Empty for a code with anything
// but digits.
QString KontrolniCisliceGLS(const QString& ckod);
// The Slovak GLS label's settings: the suffix of the sender's line and the
// two lines of the Slovak return address.
struct NastaveniGLSSK {
    QString dovetek, adresa1, adresa2;
};
// The S10 identifier of the main parcel of a post's consignment that parcel
// `ckod` (the number N × 10 + its check digit) is number `poradi` of: the
// numbers run on from the main one.
QString HlavniZasilkaPosta(const QString& ckod, int poradi);
// One ZPL label per parcel for Česká pošta (rotated): the product, the
// recipient, the sender, the posting office's post code `pscPodaci`, the
// weight, the value, the cash on delivery in figures and words, the barcode
// of the parcel's code and the consignment's mark.
QStringList StitkyPostaZpl(const QList<BalikStitku>& baliky, const Odesilatel& od, const QString& pscPodaci);
// One ZPL label per parcel for GLS Czech Republic (`sk` null) or Slovakia.
// A parcel code that is not all digits is refused with std::invalid_argument
// (its message for the user): no label of the run is made.
QStringList StitkyGLSZpl(const QList<BalikStitku>& baliky, const Odesilatel& od, const NastaveniGLSSK* sk = nullptr);
// The text with its ISO/IEC 7064 MOD 37,36 check character appended (DPD):
// letters count as their upper case; a character other than a digit or a
// letter A–Z is refused with std::invalid_argument.
QString KontrolniZnakDPD(const QString& text);
// DPD's parcel number: the depot's four digits, characters 2–11 of the
// parcel code and the check character. A depot of other than four digits or
// a code of other than digits is refused with std::invalid_argument (its
// message for the user).
QString CisloBalikuDPD(const QString& depo, const QString& ckod);
// DPD's service: "109" cash on delivery, else "101".
QString SluzbaDPD(const QString& druh);
// DPD's barcode text: "00", the post code, the parcel number without its
// check character, the service and "203".
QString CarovyKodDPD(const QString& psc, const QString& cisloBaliku, const QString& sluzba);
// The DPD settings of the installation: the depot and six sender lines.
struct NastaveniDPD {
    QString depo;
    QStringList odesilatel;   // up to six lines
};
// One ZPL label per parcel, in the order given, stamped with `cas`.
// Refused as CisloBalikuDPD refuses: no label of the run is made.
QStringList StitkyDPDZpl(const QList<BalikStitku>& baliky, const Odesilatel& od, const NastaveniDPD& n, const QDateTime& cas);
// One MPCL element per parcel; the two format definitions go before the first.
QStringList StitkyPPLMpcl(const QList<BalikStitku>& baliky, const Odesilatel& od, const TextyPPL& texty);

// The barcode sheet of Česká pošta: 21 codes to an A4 page in three columns,
// each a Code 128 B symbol with its text under it, the firm and `datum` at the
// head of each page. Empty text when written, else the message.
QString TiskCarKoduPosta(const QStringList& kody, const QString& soubor, const QString& firma, const QDate& datum);

} // namespace stock::baliky
