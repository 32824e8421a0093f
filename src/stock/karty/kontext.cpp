/*
 * Writes values into the Firebird USER_TRANSACTION context through selects over rdb$database.
 * Setting the note and clearing it run the same statement, once with texts and once with nulls, so
 * both reach the same five names. The switch for the card triggers has a statement of its own:
 * clearing the note leaves it as it is, and it is lifted by its own call.
 */
#include "stock/karty/kontext.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include <functional>

namespace stock {

namespace {

// One statement sets all the names, so a note is never half in place.
const QString sqlNastav = QStringLiteral(
    "select rdb$set_context('USER_TRANSACTION', 'KORVAN_ZNAK', :ZNAK),"
    " rdb$set_context('USER_TRANSACTION', 'KORVAN_DOKLAD', :DOKLAD),"
    " rdb$set_context('USER_TRANSACTION', 'KORVAN_POZNAMKA', :POZNAMKA),"
    " rdb$set_context('USER_TRANSACTION', 'KORVAN_CU', :CU),"
    " rdb$set_context('USER_TRANSACTION', 'KORVAN_BEZ_PRENOSU_CENY', :BEZ)"
    " from rdb$database");

void proved(db::Transaction& tr, const QString& sql, const std::function<void(db::Query&)>& parametry)
{
    // The callback binds the parameters between preparing and executing. The row that comes back
    // is not read.
    db::Query q(tr, sql);
    parametry(q);
    q.ExecQuery();
    q.Close();
}

} // namespace

void nastavKontext(db::Transaction& tr, const ZmenovaPoznamka& p, bool prenosNakupniCeny)
{
    proved(tr, sqlNastav, [&](db::Query& q) {
        q.ParamByName(QStringLiteral("ZNAK")).setString(p.znak);
        q.ParamByName(QStringLiteral("DOKLAD")).setString(QString::number(p.doklad));
        q.ParamByName(QStringLiteral("POZNAMKA")).setString(p.poznamka);
        q.ParamByName(QStringLiteral("CU")).setString(QString::number(p.cu));
        // Null removes the name, so a later note that allows the carry also lifts a '1' set
        // earlier in the same transaction.
        if (prenosNakupniCeny) q.ParamByName(QStringLiteral("BEZ")).setNull();
        else q.ParamByName(QStringLiteral("BEZ")).setString(QStringLiteral("1"));
    });
}

void zrusKontext(db::Transaction& tr)
{
    // A null value removes the name from the context.
    proved(tr, sqlNastav, [](db::Query& q) {
        for (const char* n : {"ZNAK", "DOKLAD", "POZNAMKA", "CU", "BEZ"}) q.ParamByName(QLatin1String(n)).setNull();
    });
}

void obejdiKarty(db::Transaction& tr, bool obejit)
{
    proved(tr, QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'KORVAN_BEZ_KARET', :B) from rdb$database"),
           [&](db::Query& q) {
               if (obejit) q.ParamByName(QStringLiteral("B")).setString(QStringLiteral("1"));
               else q.ParamByName(QStringLiteral("B")).setNull();
           });
}

} // namespace stock
