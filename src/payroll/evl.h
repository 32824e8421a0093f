#pragma once
// Electronic payslips: each employee of the month who agreed to them gets his
// own payslip mailed as a PDF locked with his own password. The outcome of
// every employee goes into his history (M071) and into the mailing log of the
// run. No widgets here; the messages for the user are returned as text.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>
#include "payroll/tiskmezd.h"

namespace db { class Database; class Transaction; }

namespace EVL {

// The outcome of one employee (the mailing log's STAT).
enum Vysledek : int {
    Odeslano = 1,       // the mail server took the mail
    ChybiEmail = 2,     // agreed, but no address
    BezSouhlasu = 3,    // did not agree: nothing sent
    ChybiHeslo = 4,     // no password for the PDF: nothing sent, never an unprotected payslip
    ChybnaAdresa = 5,   // the address is not one address (a line break, a list, no "@"): nothing sent
    Chyba = 9,          // the payslip could not be made or locked, or the server did not take the mail
};

// One employee of the run as the personnel record has him.
struct Adresat {
    int cPracov = 0;
    QString prijmeni, jmeno;
    QString email1, email2;
    QString souhlas;      // EVLZASILAT: "A" = agreed
    QString heslo;        // EVLHESLO as stored (sealed)
};

// The employees of the month's payslips (those with a wage in it) within the
// selection, by name or by number.
std::vector<Adresat> Adresati(db::Transaction& t, int obdobi, const TiskMezd::VyberPracovniku& vyber, bool podleJmena);

// The address a payslip goes to: the second e-mail when given, else the first.
QString AdresaPracovnika(const Adresat& a);
// Whether a text is one plain mail address: no blanks, line breaks or other
// control characters, no list separators, one "@" with text on both sides.
bool JednaAdresa(const QString& adresa);

// The log's outcome text of a code.
QString TextStavu(int vysledek);
// The history text of an outcome, at most 100 characters:
// "Odeslání výplatního lístku za období <period> - <what happened>".
QString TextHistorie(int obdobi, int vysledek, const QString& adresa, const QString& duvod = {});
// The mail's subject and HTML body.
QString PredmetMailu(int obdobi, const Adresat& a);
QString TeloMailu(int obdobi, const QString& podpis);
// The PDF's file name (without folder and extension): "vyplistek_<period>_<employee>".
QString NazevSouboru(int obdobi, int cPracov);

// The payslip report of the dialog's choices: "TMZVYPL1", in German
// "TMZVYPL1DE", each with "V" appended for the one with the cash voucher.
QString NazevListku(bool nemecky, bool sDokladem);
// Whether the payroll parameters offer the German payslip: the payslip type
// read as a number (1 when it is none) is 5.
bool NemeckyListek(const QString& vyplList);

// One row of the mailing log.
struct RadekMailingu {
    int obdobi = 0;
    int radek = 0;        // the employee's place in the run, from 1
    int cPracov = 0;
    QString jmenPrac;     // "surname name"
    QString email;        // the address used (or the one refused)
    QString stav;
    int stat = 0;
};

// What the run needs from its caller.
struct Rozeslani {
    int obdobi = 0;
    int cu = 0;                 // the user, written with each history row
    QString slozka;             // the folder the PDFs are made in (removed again after each mail)
    // The payslip of one employee written as the PDF file `soubor`; the
    // reason when no file was made.
    std::function<QString(int cPracov, const QString& soubor)> vytiskni;
    // The mail with its one attachment, sent; the reason when the server did
    // not take it, empty when sent. `bezSpojeni` set: no connection to the
    // server, so the rest of the run is not tried (the user is told once).
    std::function<QString(const QString& adresa, const QString& predmet, const QString& priloha, bool& bezSpojeni)> odesli;
    // Before each employee: his place in the run, their count and his address.
    std::function<void(int i, int n, const QString& adresa)> prubeh;
};

// Mails the payslips; each employee's history row is written in a piece of
// work of its own, so that a failure leaves the others' rows. Returns the
// mailing log; `zpravy` gets what the user must be told (refused addresses,
// an unusable folder, rows that could not be written).
std::vector<RadekMailingu> RozesliListky(db::Database& data, const std::vector<Adresat>& adresati, const Rozeslani& r,
                                         QStringList& zpravy);

// The mailing log as the rows of its report.
void NaplnMailing(const std::vector<RadekMailingu>& log, class MemTable& radky);

// The rows of the consent form for electronic payslips, one per employee
// given, by number: name, birth date, address and the address a payslip goes
// to. The payslip password is never among them: it is told to the employee
// another way and never printed.
void NactiSouhlasy(db::Transaction& t, const std::vector<int>& pracovnici, class MemTable& radky);

}   // namespace EVL
