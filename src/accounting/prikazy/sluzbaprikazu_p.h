#pragma once
// The helpers the order services share with the hand-over from the invoice
// books: the values of a row read, the partner's bank data, an invoice's
// instalment and state.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include "accounting/prikazy/sluzbaprikazu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace prikazy::sluzbaprikazu_detail {

QString tPr(const char* s);
QString orizniPr(const QString& s, int n);
QString textPr(const db::Query& q, const char* pole);
Currency castkaPr(const db::Query& q, const char* pole);
int64_t cisloPr(const db::Query& q, const char* pole);
QDate datumPr(const db::Query& q, const char* pole);
// A whole number from a symbol's text; 0 for a text that is not one.
int64_t celeCisloPr(const QString& s);
void ucetPartneraPr(db::Database& d, const QString& nazevDO, prikaz::Radek& r);
void ibanZUctuPr(prikaz::Radek& r);
bool splatkaFakturyPr(db::Database& d, int64_t faktura, const QDate& splatnost, prikaz::Radek& r);
prikaz::StavFaktury stavFakturyPr(const db::Query& q);

// The invoices of a list in bound statements of at most 500 numbers each.
template <class Radky>
void poFakturachPr(db::Database& d, const QString& dotaz, const QString& razeni, const QList<int64_t>& faktury, Radky radky)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    for (qsizetype od = 0; od < faktury.size(); od += 500) {
        const QList<int64_t> kus = faktury.mid(od, 500);
        QStringList p;
        for (qsizetype i = 0; i < kus.size(); ++i) p << QStringLiteral(":F%1").arg(i);
        db::Query q(tr, dotaz + QStringLiteral(" where (A.FAKTURA in (") + p.join(QLatin1Char(',')) + QStringLiteral("))")
                            + razeni);
        for (qsizetype i = 0; i < kus.size(); ++i) q.ParamByName(QStringLiteral("F%1").arg(i)).setInteger(kus[i]);
        for (q.ExecQuery(); !q.Eof(); q.Next()) radky(q);
    }
    tr.commit();
}

} // namespace prikazy::sluzbaprikazu_detail
