#pragma once
// The document commands of the stock document book's action menu, without
// widgets: what the menu offers for a document, and each writing command as a
// piece of work for the runner (the caller runs it through TFormH90::ProvedUkon
// or TProvadecUkonu). Questions go through the TDotazyUkonu the caller gives;
// refusals are raised as TOdmitnutiUkonu with the user's message.
//
// Document numbers always travel as numbers bound to their statement, one
// execution per document, so any number of marks works and a mark that is not
// a document number never reaches the SQL text.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include "books/provadecukonu.h"

namespace db { class Transaction; }

namespace stock::knihadokladu {

// The document numbers among the book's keys (its marks), in their order,
// without duplicates; a key that is not a positive number names no document
// and is left out.
QList<qint64> CislaDokladu(const QStringList& klice);

// What the action menu offers for the current document.
struct NabidkaAkci {
    bool zmenaDopravy = false;   // the payment form is a parcel or cash on delivery
    QString textZmenyDopravy;    // "Změnit způsob dopravy" with the list's transport
    bool fakturace = false;      // the invoiced flag of a delivery note
    QString textFakturace;
    bool opravnyDoklad = false;  // a sale may get a corrective tax document
    bool eet = false;            // the EET items of a sale for users of codes 0 and 1
};

// The current document of the list; its kind, movement type and payment
// form are read from its head, whatever columns the list shows.
struct RadekDokladu {
    qint64 doklad = 0;
    bool maZpusDopr = false;     // the list has the column ZpusDopr
    QString zpusDopr;
};

// Reads what the menu shows for `r` in a read transaction; `kodUzivatele` is
// the user's code (TH002.Kod), `faktDLDP` the delivery-note movement type of
// the stock settings.
NabidkaAkci StavNabidky(db::Transaction& tr, const RadekDokladu& r, int kodUzivatele, const QString& faktDLDP);

// Why a document cannot be sent to EET afterwards (empty when it can): no
// sale, dated before `eetOd` (the start of the duty), or no cash sale.
QString KontrolaEET(db::Transaction& tr, qint64 doklad, const QDate& eetOd);

// The workstation's settings of a sale paid in cash or by card.
struct NastaveniUhrady {
    QString prodDp;       // movement type of a cash sale
    QString prodDpPKar;   // movement type of a card sale
    QString ppForUhrKa;   // payment form of a card sale
};

// Cash or card payment of a sale: the document's movement type, payment form
// and representative, and its takings row of the statement move to the other
// kind of payment; a closed statement only for the administrator (code 0).
// The work writes its own change-log row ("Oprava typu úhrady").
TUkonKnihy UkonOpravyUhrady(qint64 doklad, const NastaveniUhrady& n, int kodUzivatele, TDotazyUkonu& dotazy);

// The invoiced flag of a delivery note switched; `nevyfakturovany` is set
// true when the document became "not invoiced yet" (BF 1).
TUkonKnihy UkonFakturaceDL(qint64 doklad, const QString& faktDLDP, TDotazyUkonu& dotazy, bool& nevyfakturovany);

// The note of the given documents (the marked ones or the current one); a
// note longer than its column is cut to it.
QString PoznamkaDokladu(db::Transaction& tr, qint64 doklad);
TUkonKnihy UkonPoznamky(const QList<qint64>& doklady, const QString& poznamka);
constexpr int DelkaPoznamky = 80;

// The marked documents set to be sent again by the transfer.
TUkonKnihy UkonPrenosu(const QList<qint64>& doklady);

// The receipts of transfers whose lines wait blocked (kind 7), as key texts.
QStringList BlokovanePrevodky(db::Transaction& tr);
// Whether the document is the receiving half of a transfer (kind "PP").
bool JePrevodPrijem(db::Transaction& tr, qint64 doklad);
// The lines of kind 7 of the transfer receipt turned into ordinary ones.
TUkonKnihy UkonOdblokovani(qint64 doklad);

// The issue lists (movement types 71 and 72, not cancelled) dated from
// `datumOd` on, as key texts in document order.
QStringList VydejniListy(db::Transaction& tr, const QDate& datumOd);
// The item numbers of the document's lines, each once.
QStringList PolozkyDokladu(db::Transaction& tr, qint64 doklad);

} // namespace stock::knihadokladu
