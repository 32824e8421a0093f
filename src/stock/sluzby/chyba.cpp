/*
 * Brings failures of the stock service routines to one form: the texts are left in the stock
 * service form, the failure is journalled and the message goes back to the caller. Work run
 * through the runner takes a separate path, where only the form's texts are set here.
 */
#include "stock/sluzby/chyba.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "stock/forms01.h"

namespace stock {

QString HlasChybuSluzby(const QString& tabulka, const QString& klice, const QString& rutina, const QString& zprava,
                        const QString& chyba)
{
    // The form may not exist; the failure is still journalled below.
    if (FormS01) {
        FormS01->errText = chyba;
        FormS01->msgText = zprava;
    }
    ZaznamenejChybu(tabulka, klice, rutina, zprava, chyba);
    return zprava;
}

QString HlasChybuSluzby(const QString& tabulka, const QString& klice, const QString& rutina, const QString& zprava,
                        const std::exception& e)
{
    // A database error carries its own text, which is preferred to what(); other exceptions are
    // read as UTF-8.
    const auto* dbe = dynamic_cast<const db::DbError*>(&e);
    return HlasChybuSluzby(tabulka, klice, rutina, zprava, dbe ? dbe->text() : QString::fromUtf8(e.what()));
}

// The error text is worked out here and not left to the exception overload, because the outcome
// needs it as well as the journal.
TVysledekUkonu SelhaniSluzby(const QString& tabulka, const QString& klice, const QString& rutina,
                             const QString& zprava, const std::exception& e)
{
    const auto* dbe = dynamic_cast<const db::DbError*>(&e);
    const QString chyba = dbe ? dbe->text() : QString::fromUtf8(e.what());
    TVysledekUkonu v;
    v.stav = TVysledekUkonu::Stav::Selhalo;
    v.zprava = HlasChybuSluzby(tabulka, klice, rutina, zprava, chyba);
    v.chyba = chyba;
    return v;
}

TVysledekUkonu ProvedUkonSluzby(db::Database& data, const TUkonKnihy& ukon, const QString& tabulka, const QString& klice)
{
    // Lives until the overload has returned, so the runner works in a valid transaction
    // throughout.
    db::Transaction rok(data);
    return ProvedUkonSluzby(rok, ukon, tabulka, klice);
}

TVysledekUkonu ProvedUkonSluzby(db::Transaction& rok, const TUkonKnihy& ukon, const QString& tabulka, const QString& klice)
{
    // Without a data module the runner gets no next-year transaction.
    TProvadecUkonu provadec(rok, DataModule1 ? &DataModule1->TransDalsiRok : nullptr);
    TVysledekUkonu v = provadec.Proved(ukon, tabulka, klice);
    // Only the form is updated: calling HlasChybuSluzby here would record the failure a second
    // time.
    if (!v.hotovo() && FormS01) {
        FormS01->errText = v.chyba;
        FormS01->msgText = v.zprava;
    }
    return v;
}

} // namespace stock
