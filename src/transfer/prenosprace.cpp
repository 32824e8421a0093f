#include "transfer/prenosprace.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"

TVysledekUkonu ProvedPraciPrenosu(db::Database& d, const QString& tabulka, const std::function<void(db::Transaction&)>& prace)
{
    db::Transaction tr(d);
    TProvadecUkonu provadec(tr);
    // The failure goes to the program's log and error protocol, by the caller.
    provadec.pokusy.zaznamChyby = [](const TVysledekUkonu&) {};
    TUkonKnihy u;
    u.rutina = QStringLiteral("QxOnLine");
    u.prace = [&](TTransakceKnihy& t) { prace(t.rok); };
    return provadec.Proved(u, tabulka);
}
