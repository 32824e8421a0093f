#pragma once
// Reminders of overdue issued invoices, without widgets: the choice of the
// invoices that deserve one (every value the user gave bound, the relation
// lists too), the reminder book (one reminder of the series "UP" 1 per
// customer, its lines and the history line), the level written into the
// invoices with their history, and the rows and mail text of the letters.
// The invoices travel as a list of numbers, each read or written by its own
// bound key: no list of keys is pasted into a statement, so a run of
// thousands of marked invoices needs no splitting. Nothing here commits or
// shows a message; the book's window asks the dialog and runs the writes as
// pieces of work.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>
#include "platform/programtime.h"

class MemTable;
namespace db { class Transaction; }

namespace upominky {

// The inputs of the selection, as the reminder dialog gives them.
struct Vyber {
    QDate datum1, datum2;        // issue dates; none, or on or before 1.1.1990, set no bound
    QDate datSplat;              // due on or before
    int kniha1 = 0, kniha2 = 0;  // invoice books; 0 sets no bound
    QStringList vztah1;          // relations of the customers to take (none: every one)
    QStringList vztah2;          // relations of the customers to leave out
    bool zohlednit = true;       // "Zohlednit zaslané upomínky": by the level already sent
    int zaslana = 0;             // that level: 0 none ("Nebyla"), 1-3
    bool seSplatnosti = false;   // only invoices due later than issued (no cash on delivery)
    bool jenNeuhrazene = false;  // only invoices with nothing paid
};

// A comma list of relation codes as the user typed it: trimmed, upper case,
// empty items left out.
QStringList SeznamVztahu(const QString& text);

// The overdue invoices to remind, customer after customer (name, due date,
// number): those of a customer whose open invoices of the selection sum up to
// more than zero. Database errors go to the caller.
QList<qint64> VyberFaktur(db::Transaction& tr, const Vyber& v);

// The reminder book's write of a run.
struct Zapis {
    int poradi = 1;              // level 1-3
    QDate termin;                // payment term demanded
    int ku = 0;                  // own bank account (HC03 KOD)
    QDate dnes = programtime::today();
    int cu = 0;                  // the user
};

// The refusal of a run whose number series "UP" 1 gives no number (missing or
// exhausted): nothing of the run is written.
QString TextVycerpaneRady();

// Writes one reminder per customer of the invoices (U131 with every column the
// customer's first invoice has of the same name, the address book's address
// when it has one), a line per invoice (U132, numbered 1, 2 … within the
// customer, with the note of the highest earlier reminder) and the history line
// (U133) into `tr`; the numbers are reserved from the series "UP" 1. Returns
// the number of reminders written. Throws TOdmitnutiUkonu (TextVycerpaneRady)
// when the series gives no number, database errors otherwise.
int ZapisUpominky(db::Transaction& tr, const QList<qint64>& faktury, const Zapis& z);

// The level sent written into the invoices (UPOMINKA) and a history line each
// ("Zaslána n. upomínka") into `tr`.
void ZapisPriznak(db::Transaction& tr, const QList<qint64>& faktury, int poradi, int cu);

// The customers of the invoices (by name), each with the address the mail of
// its letter goes to (the address book's, else the invoice's), those with
// nothing paid only when asked.
struct Zakaznik {
    QString nazev;
    QString email;
};
std::vector<Zakaznik> Zakaznici(db::Transaction& tr, const QList<qint64>& faktury, bool jenNeuhrazene);

// The letter's rows: the invoices of the list still open (of one customer when
// `nazev` is given), in the order of name, due date and number, with the
// unpaid amount KCNEZAPL. `radky` is defined here.
void NactiDopis(db::Transaction& tr, const QList<qint64>& faktury, const QString& nazev, bool jenNeuhrazene,
                MemTable& radky);

// The inventory letters' rows: the invoices open on `datum` — issued on or
// before it and not paid in full by the payments up to it — with what was
// paid by then (KCZAPL, CMZAPL, DATZAPL) and the rest (KCNEZAPL): every open
// invoice of the customer `nazev` (letter case ignored) when it is given,
// else those of the list. In the order of name, due date and number.
void NactiInventuru(db::Transaction& tr, const QList<qint64>& faktury, const QString& nazev, const QDate& datum,
                    MemTable& radky);
// The customer's address-book e-mail (empty when none).
QString AdresaOdberatele(db::Transaction& tr, const QString& nazev);

// The letter's title of a level: "První upomínka", "Druhá upomínka", "Předžalobní upomínka".
QString TitulUrovne(int poradi);

// The mail body of a letter: the firm's template text (the file
// "texty/textemail_upom1.htm" of the program folder) with "##ODBERATEL##" as the
// customer's name, or when it is empty the default text of the level and the
// signature's lines; every text put into the HTML is escaped.
QString TeloMailu(const QString& sablona, int poradi, const QString& odberatel, const QStringList& podpis);

} // namespace upominky

namespace upominky {

// The own bank account printed on the letters (HC03), empty texts for a code
// without a row.
struct UcetBanky {
    QString nazev, cislo, smer, sidlo, iban, bic;
};
UcetBanky NactiUcet(db::Transaction& tr, int kod);
// The bank account of the default payment form of issued invoices (HC07 of
// `formaUhr`), else the firm's first account; 0 when the firm has none.
int VychoziUcet(db::Transaction& tr, const QString& formaUhr);
// The firm's account the invoices name to be paid to (the first of them with
// an account the firm has), else the firm's first account; 0 when it has none.
int UcetFaktur(db::Transaction& tr, const QList<qint64>& faktury);

} // namespace upominky
