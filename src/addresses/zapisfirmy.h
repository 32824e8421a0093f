#pragma once
// The address book's working copy of one firm (the firm and its bank accounts,
// contacts, events and personal-data records, each an in-memory table after its
// database table) and the routines that check, write and delete firms. The
// window (TFormH32) edits the copy; these routines know no widgets, so that
// every later writer of firms can use them.
#include <QString>
#include <QStringList>
#include <vector>
#include "books/sluzbaknihy.h"
#include "platform/memtable/memtable.h"

namespace db { class Transaction; class DbError; }
class TDotazyUkonu;

// Which parts of the firm changed since its entry or edit started.
struct ZmenyFirmy {
    bool H031 = false, H032 = false, H033 = false, H034 = false, H039 = false, H131 = false;
};

struct FirmaAdresare {
    MemTable H031{QStringLiteral("H031")};
    MemTable H032{QStringLiteral("H032")};
    MemTable H033{QStringLiteral("H033")};
    MemTable H034{QStringLiteral("H034")};
    MemTable H131{QStringLiteral("H131")};
    int fcH031 = 0;   // the database columns of H031 (before the name fields)
    // The firm's rows as Nacti read them (the firm, its bank accounts,
    // contacts and personal-data records): a correction writes none of them
    // over a change another workstation made since.
    std::vector<TStavRadku> stavNacteni;

    // The fields of the five tables after the firm database (through the data
    // module), with the window's name fields; H032 ordered by RADEK, H033 by CKP.
    // False when a definition failed (the failure was reported).
    bool Definuj();
    // Loads the firm CISLO from the transaction (which the caller started):
    // the firm with its code-list names, its bank accounts, contacts, events and
    // personal-data records.
    void Nacti(db::Transaction& tr, int cislo);
    // An empty new firm of user `cu` ("1", "N", today, no detail rows).
    void Nova(int cu, const QString& uzivatel);
};

// The text as the database's code page (WIN1250) keeps it: a character it cannot
// hold becomes its letter without diacritics or "?".
QString ProDatabazi(const QString& text);

// The texts of one row made fit for the database: cut to their column width and
// characters that the database's code page cannot hold replaced. True when
// something was changed (the caller warns).
bool UpravTextyVety(MemTable& t);

// The duplicate short-name check: a stored firm other than `cislo` (0 for a
// new firm) named `nazev`. When one is found the duplicate message (ending
// with `zaver` when given) goes to `dotazy` and the result is true. In an edit
// that keeps the name `puvodni` nothing is checked.
bool KontrolaNazvu(db::Transaction& tr, const QString& nazev, bool oprava, int cislo, const QString& puvodni,
                   TDotazyUkonu& dotazy, const QString& zaver = {});
// The duplicate message for a name: the stored firm's data `udaje` (none for a
// name another workstation has just stored, whose row is not visible yet) and
// the rule of unique names, then `zaver` when given; one message.
QString TextDuplicitnihoNazvu(const QString& nazev, const QString& udaje = {}, const QString& zaver = {});
// The database refused a second firm of the same name.
bool JeDuplicitniNazev(const db::DbError& e);

// The company-ID check of the detail page: for a Czech firm the modulo-11
// check ("Chybné IČ - kontrola modulo !"), for every firm the warning about
// another firm with the same ID (unless the ID is that of the correction's
// start `ico1`). `dic` gets "CZ" + ID for a new Czech firm without one.
// The messages only inform; they go to `dotazy`. True when the Czech check failed.
bool KontrolaICOFirmy(db::Transaction& tr, const QString& ico, const QString& zeme, bool novaFirma,
                      const QString& ico1, QString& dic, TDotazyUkonu& dotazy);

// Writes the firm: in a new firm it is inserted (its number from the database,
// or from the next year's database when `dalsiRok` is given), in an edit updated
// when `zmeny.H031`; the changed detail tables follow (bank accounts, contacts
// and personal-data records replaced, events inserted, updated and deleted by
// difference), each with its history row in H076. In an edit, each table it
// writes is first checked against the rows Nacti read (OverStavRadku, raising
// TZmenaJinde when another workstation changed them). Every statement but those of
// the events is repeated in `dalsiRok` when given. Neither transaction is
// committed. Returns the firm's number. Throws on a database failure.
int ZapisFirmu(db::Transaction& tr, db::Transaction* dalsiRok, FirmaAdresare& f, const ZmenyFirmy& zmeny,
               bool nova, bool sifrovat, int cu);

// Deletes the firms named (or, for one firm without a name, the firm `cislo`)
// with their detail rows, a history row each and one change-log row, in `tr`
// (not committed). `popis` describes the deletion; `klic` is the change log's key.
void ZrusFirmy(db::Transaction& tr, const QStringList& nazvy, int cisloBezNazvu, const QString& popis,
               const QString& klic, int cu);

// Writes an event of the events page (P034): a new one gets its ID2 from the
// generator H034_ID2 and its ID from the database, an edited one is updated by
// its ID. Every statement is repeated in `dalsiRok` when given. Not committed.
void ZapisUdalostStranky(db::Transaction& tr, db::Transaction* dalsiRok, MemTable& p034, bool nova);

// The documents of the event `p034` (by its ID2) in H039 replaced by the rows
// of `p039` (TEXT, SOUBOR and the event's keys). Repeated in `dalsiRok` when
// given. Not committed.
void ZapisDokumentyUdalosti(db::Transaction& tr, db::Transaction* dalsiRok, MemTable& p034, MemTable& p039);
