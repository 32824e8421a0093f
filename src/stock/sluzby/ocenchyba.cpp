/*
 * Records a failed valuation in the stock form, if there is one, and reports it through HlasChybu.
 */
#include "stock/sluzby/ocenchyba.h"
#include "platform/db/dberror.h"
#include "shared/journal/denik.h"
#include "stock/forms01.h"

namespace stock {

void HlasChybuOceneni(const QString& rutina, const QString& zprava, const std::exception& e)
{
    const auto* dbe = dynamic_cast<const db::DbError*>(&e);
    // A database error supplies its own text, any other exception its what().
    const QString chyba = dbe ? dbe->text() : QString::fromUtf8(e.what());
    if (FormS01) {
        FormS01->errText = chyba;
        FormS01->msgText = zprava;
    }
    HlasChybu(QString(), QString(), rutina, zprava, chyba);
}

} // namespace stock
