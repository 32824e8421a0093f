// The transfer marks of issued invoices and their payments.
#include "accounting/faktury/prenosfv.h"
#include <QString>
#include "books/sluzbaknihy.h"
#include "platform/db/query.h"

namespace fv {

TUkonKnihy UkonPrenosu(const QList<int64_t>& faktury, bool uhrady)
{
    TUkonKnihy u;
    u.zmena = uhrady ? QStringLiteral("mnuF8_32Click") : QStringLiteral("mnuF8_31Click");
    u.popis = uhrady ? QStringLiteral("Přenos úhrad označených faktur") : QStringLiteral("Přenos označených faktur");
    u.klice = QString::number(faktury.size());
    u.rutina = u.zmena;
    u.tabulkaChyby = QStringLiteral("H023");
    u.zprava = uhrady ? QStringLiteral("Nepovedlo se přenést úhrady označených faktur !")
                      : QStringLiteral("Nepovedlo se přenést označené faktury !");
    u.prace = [faktury, uhrady](TTransakceKnihy& t) {
        // one bound number a statement, never the numbers pasted into its text
        db::Query q(t.rok, uhrady ? QStringLiteral("update H073 set CU = CU + 0 where Faktura = :Faktura")
                                  : QStringLiteral("update H023 set BP = 'N' where Faktura = :Faktura"));
        for (const int64_t f : faktury) {
            q.ParamByName(QStringLiteral("Faktura")).setInteger(f);
            t.Proved(q);
        }
    };
    return u;
}

} // namespace fv
