// The seller's code looked up: the users' seller codes, the sales representatives.
#include "stock/sluzby/prodejci.h"
#include <cstdint>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"

namespace stock {

void ProdejceZKodu(const QString& odpoved, int rezim, int& kodProd, QString& jmenoProd)
{
    bool ok = false;
    const qlonglong kod = odpoved.trimmed().toLongLong(&ok);
    // Only a whole number the column can hold is a code; anything else is 0.
    kodProd = ok && kod >= -32768 && kod <= 32767 ? int(kod) : 0;
    if (kodProd == 0) return;
    if (rezim == 1) {
        if (!DataModule1) {
            kodProd = 0;
            return;
        }
        db::Transaction tr(DataModule1->pFIBDBSys, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        db::Query q(tr, QStringLiteral("SELECT CU,UZIVATEL,SeznamDP FROM H011 WHERE (KODPROD = :KODPROD)"));
        q.ParamByName(QStringLiteral("KODPROD")).setInteger(kodProd);
        q.ExecQuery();
        if (q.Eof()) {
            kodProd = 0;
            return;
        }
        kodProd = q.FieldByName(QStringLiteral("CU")).AsInteger();
        jmenoProd = q.FieldByName(QStringLiteral("UZIVATEL")).AsString().trimmed();
    } else if (rezim == 2) {
        uint8_t stav = 0;
        QString nazev;
        VratHodnotuCis(QStringLiteral("SC08"), QString::number(kodProd), QString(), QStringLiteral("NAZEV"), stav, nazev);
        jmenoProd = stav == 0 ? nazev.trimmed() : QString();
        if (stav != 0) kodProd = 0;
    }
}

} // namespace stock
