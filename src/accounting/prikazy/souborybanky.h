#pragma once
// The files of payment orders that the banks' own programs import: one
// writer per format code of the firm's account (HC03.ZPUSSO for domestic
// orders, ZPUSSOZ for foreign ones). The writers work on plain records, know
// nothing of the database and give the file's bytes: Windows-1250 text (code
// page 852 for the Polish bank), every line ended by CR LF, no byte-order
// mark. Every record keeps the bank's layout to the byte; a value that would
// break it (an account the layout cannot hold, an amount wider than its
// field, a quote inside a quoted CSV value) is refused with the order and
// line named, and no file is made.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>
#include <vector>
#include "platform/currency.h"

namespace souborybanky {

// The firm's account the orders are paid from, as its row keeps it.
struct Ucet {
    int kod = 0;
    QString nazevUctu, cisloUctu, smer, nazKlienta;   // nazKlienta in upper case
    QString adresO, jmensO, pripsO;                   // folder (or whole file name), stem, extension
    QString zpusSO, zpusSOZ;                          // format codes, trimmed
};

// Who orders: the firm and the user at the workstation.
struct Firma {
    int cisloFirmy = 0;
    QString nazev, jmeno, ulice, misto, psc, uzivatel;
};

// One payment: a line of an order (its adjusted line when the order has them)
// with the received invoice it pays, when it pays one.
struct Radek {
    int radek = 0;
    QString kniha, cisloUctu, smer, varSym, kSym, specSym, text;
    Currency castka;
    QString kodZeme, iban, bic, platTitul, zuctPopl, banNazev, banUlice, banMisto, priNazev;
    QString ucel[4];
    // of the paid received invoice
    QString nazev, nazev1, nazev2, ulice, misto, psc;
};

struct Prikaz {
    int kod = 0;
    int64_t cislo = 0;
    QDate datVyst, datSplat;
    Currency celkem;
    QString mena;
    std::vector<Radek> radky;
};

// A value the layout cannot carry; the message names the order and the line.
class ChybaDat : public std::runtime_error {
public:
    explicit ChybaDat(const QString& zprava) : std::runtime_error(zprava.toStdString()), text(zprava) {}
    QString text;
};

// Whether there is a writer for the format code.
bool ZnamyFormat(int format);
// The format code as the account's text holds it (0 when it is no number).
int CisloFormatu(const QString& text);

// What a writer made.
struct Soubor {
    QByteArray obsah;
    int radku = 0;     // payments written
    QString jmeno;     // the whole file name (with the platform's separators)
};

// Writes the orders in the layout `format` on `dnes`. `radPrik` is the
// account's file counter of the day as the layout uses it and leaves it
// (the file name of ABO, the record numbers of BEST). Throws ChybaDat.
Soubor Zapis(int format, const Ucet& u, const Firma& f, const std::vector<Prikaz>& prikazy, const QDate& dnes,
             int& radPrik);

// The folder of the account's setting with the platform's separators and
// without the trailing ones (a path typed with "\" is kept working).
QString Slozka(const QString& adresO);

} // namespace souborybanky
