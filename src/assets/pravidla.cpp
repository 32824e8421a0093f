#include "assets/pravidla.h"
#include "shared/startup/kontrolydb.h"
#include "platform/db/query.h"
#include "books/pravidlavyberu.h"

void RegistrujPravidlaMajetku()
{
    // The kinds of assets in the picker.
    RegistrujSeznamVyberu(QStringLiteral("IC01"), {.titulek = QStringLiteral("Druh IM"),
                                                   .dotaz = QStringLiteral("SELECT * FROM IC01")});
    // The accounting kinds of fixed assets.
    RegistrujKontroluDatabaze(40, [](TKontrolaDatabaze& k) {
        k.q.setSql(QStringLiteral("select Odp\n  from IC01\n where (Druh = '21')"));
        k.q.ExecQuery();
        const bool odpOk = !k.q.Eof() && k.q.field(0).AsString() == QLatin1String("A");
        k.q.Close();
        if (!odpOk)
            for (const char* s : {"IC01.sql", "IC02.sql", "IC03.sql"}) k.skript(QString::fromLatin1(s));
    });
}
