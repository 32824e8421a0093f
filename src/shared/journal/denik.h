#pragma once
// The change log (table H005 of the firm database).
#include <QString>

namespace db { class Query; }

// The insert a caller loads into its own query before passing it to ZapisDenikQry.
extern const char* const SqlZapisDeniku;

// Binds the values of one change-log row onto a query loaded with the insert;
// the change text is cut to `delkaZmeny` characters (the data module's writer keeps 30).
void NaplnRadekDeniku(db::Query& q, const QString& tabulka, const QString& klice, const QString& zmena,
                      const QString& popisZmeny, const QString& seznamZmen, int delkaZmeny = 40);

// Writes one change-log row. With no query: in a transaction of its own,
// committed at once. With the caller's query (loaded with SqlZapisDeniku): inside
// the caller's transaction, committed or rolled back with the caller's work.
// Never raises: a failure is written to the application log.
void ZapisDenikQry(db::Query* qry, const QString& tabulka, const QString& klice, const QString& zmena,
                   const QString& popisZmeny, const QString& seznamZmen);

// The record of a failed piece of work, without showing anything: the
// change-log error row (table, keys, the routine that failed, the user's
// message, the error) and the error in the application log. Never raises.
void ZaznamenejChybu(const QString& tabulka, const QString& klice, const QString& rutina, const QString& zprava,
                     const QString& chyba);

// The one report of a failed piece of work in a window: the record above and
// the message shown to the user. Empty `zprava` shows nothing (the caller
// speaks to the user itself). Never raises.
void HlasChybu(const QString& tabulka, const QString& klice, const QString& rutina, const QString& zprava,
               const QString& chyba);
