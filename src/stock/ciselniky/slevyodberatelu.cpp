// The deletion of one customer's discounts, outside the window that offers it.
#include "stock/ciselniky/slevyodberatelu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"

void VymazSlevyOdberatele(TTransakceKnihy& t, const QString& nazev)
{
    db::Query q(t.rok, QStringLiteral("delete from SC07 where NazevDO = :Nazev"));
    q.ParamByName(QStringLiteral("Nazev")).setString(nazev);
    q.ExecQuery();
}

void VymazSlevyOdberatele(const QString& nazev)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    db::TransactionGuard vymaz(tr, db::TransactionGuard::Fresh);
    TTransakceKnihy t{tr};
    VymazSlevyOdberatele(t, nazev);
    vymaz.commit();
}
