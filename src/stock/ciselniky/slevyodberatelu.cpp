// The deletion of one customer's discounts, outside the window that offers it.
#include "stock/ciselniky/slevyodberatelu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "stock/sluzby/chyba.h"

// The name is matched exactly as passed, without trimming. The number of deleted rows isn't
// checked, so a customer without discounts passes as a success.
void VymazSlevyOdberatele(TTransakceKnihy& t, const QString& nazev)
{
    db::Query q(t.rok, QStringLiteral("delete from SC07 where NazevDO = :Nazev"));
    q.ParamByName(QStringLiteral("Nazev")).setString(nazev);
    q.ExecQuery();
}

TVysledekUkonu VymazSlevyOdberatele(const QString& nazev)
{
    TUkonKnihy u;
    // The work captures `nazev` by reference, so it has to run before this function returns.
    u.prace = [&nazev](TTransakceKnihy& t) { VymazSlevyOdberatele(t, nazev); };
    u.rutina = QStringLiteral("TFormSC1.btnVymazClick");
    u.zprava = QStringLiteral("Při výmazu slev odběratele došlo k chybě !");
    return stock::ProvedUkonSluzby(DataModule1->pFIBDBData, u, QStringLiteral("SC07"), nazev);
}
