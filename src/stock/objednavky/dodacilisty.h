#pragma once
// Delivery notes of one term, without widgets: every open order due on the
// term becomes an issue document with a delivery-note number (its open lines
// as the document's lines), and the order is settled and fully delivered;
// all of it one piece of work, so that a run is all or nothing.
#include <QDate>
#include <QString>
#include <memory>
#include "books/sluzbaknihy.h"

namespace stock::objednavky {

// What the run made: the documents' numbers as a comma list, and their count.
struct DodaciListy {
    QString doklady;
    int pocet = 0;
};

// The settings the run takes (the user's and the firm's), so that a test or
// another caller states them.
struct NastaveniDodacichListu {
    QString objPDpFakt;     // movement types for invoicing orders; its first item is taken
    QString prodDpDodL;     // the user's movement type of delivery notes, when the first is empty
    QString forUhrF;        // the user's payment form of invoices
    int knihaSDok = 1;      // the user's book of stock documents ("SD")
    int knihaDodL = 1;      // the user's book of delivery notes ("DL")
    int zaFaCelKC = 0;      // decimals of the rounded total
    int cu = 0, uzel = 0;
};

// The movement type of the documents: `objPDpFakt` up to its first comma (the
// whole text when it has none or starts with one), else `prodDpDodL`.
QString DpDodacichListu(const QString& objPDpFakt, const QString& prodDpDodL);

// The run for `termin`; `vysledek` gets what it made once the work is done.
// A series that gives no number stops the run (nothing of it stays).
TUkonKnihy UkonDodacichListu(const QDate& termin, const NastaveniDodacichListu& n, std::shared_ptr<DodaciListy> vysledek);

}   // namespace stock::objednavky
