#include "accounting/faktury/akcefv.h"
#include <QRegularExpression>
#include <QStringList>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/records/fields.h"

namespace fv {

namespace {

// The rows of `tabulka` of one invoice copied into the next year, column by column.
void kopiruj(db::Transaction& z, db::Transaction& do_, const QString& tabulka, int64_t faktura, const QString& poradi)
{
    // the history's and payments' own keys come from the next year's generators
    QStringList s = SloupceZapisuTab(z, tabulka);
    s.removeAll(QStringLiteral("ID"));
    QStringList par;
    for (const QString& c : s) par << QLatin1Char(':') + c;
    db::Query ins(do_, QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + s.join(QLatin1Char(',')) +
                           QStringLiteral(") values (") + par.join(QLatin1Char(',')) + QLatin1Char(')'));
    db::Query q(z, QStringLiteral("select * from ") + tabulka + QStringLiteral(" where FAKTURA = :FAKTURA order by ") + poradi);
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        for (const QString& c : s) {
            const int i = q.fieldIndex(c);
            if (i >= 0) ins.ParamByName(c).setValue(q.field(i).AsVariant());
            else ins.ParamByName(c).setNull();
        }
        ins.ExecQuery();
    }
}

} // namespace

void VymazFakturyFV(TTransakceKnihy& t, const std::vector<int64_t>& faktury)
{
    fp::VymazFaktury(t, {"H023", "H073", {QStringLiteral("H024"), QStringLiteral("H074")}, QString()}, faktury);
}

int PrevodDoDalsihoRoku(TTransakceKnihy& t, const std::vector<int64_t>& faktury)
{
    if (!t.dalsiRok) throw TOdmitnutiUkonu(QStringLiteral("Databáze dalšího roku není připojena !"), false);
    db::Query je(*t.dalsiRok, QStringLiteral("select count(*) from H023 where Faktura = :Faktura"));
    int pocet = 0;
    std::vector<int64_t> serazene = faktury;
    std::sort(serazene.begin(), serazene.end());
    for (const int64_t f : serazene) {
        je.ParamByName(QStringLiteral("Faktura")).setInt64(f);
        je.ExecQuery();
        const bool tam = je.field(0).AsInteger() > 0;
        je.Close();
        if (tam) continue;
        kopiruj(t.rok, *t.dalsiRok, QStringLiteral("H023"), f, QStringLiteral("FAKTURA"));
        kopiruj(t.rok, *t.dalsiRok, QStringLiteral("H024"), f, QStringLiteral("RADEK"));
        kopiruj(t.rok, *t.dalsiRok, QStringLiteral("H073"), f, QStringLiteral("ID"));
        kopiruj(t.rok, *t.dalsiRok, QStringLiteral("H074"), f, QStringLiteral("ID"));
        ++pocet;
    }
    return pocet;
}

QStringList FakturyRozdilnehoObdobiKHFV(db::Database& d, int obdobiDPH)
{
    QStringList v;
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(t);
    db::Query q(t, QStringLiteral("select Faktura from H023 where ObdobiDPH = :ObdobiDPH and coalesce(ObdobiKH,0) <> ObdobiDPH "
                                  "order by Faktura"));
    q.ParamByName(QStringLiteral("ObdobiDPH")).setInteger(obdobiDPH);
    for (q.ExecQuery(); !q.Eof(); q.Next()) v << QString::number(q.field(0).AsInt64());
    return v;
}

void OpravObdobiKHFV(TTransakceKnihy& t, int obdobiDPH, const std::vector<int64_t>& faktury)
{
    db::Query q(t.rok, QStringLiteral("update H023 set ObdobiKH = ObdobiDPH where ObdobiDPH = :ObdobiDPH and "
                                      "coalesce(ObdobiKH,0) <> ObdobiDPH and Faktura = :Faktura"));
    for (const int64_t f : faktury) {
        q.ParamByName(QStringLiteral("ObdobiDPH")).setInteger(obdobiDPH);
        q.ParamByName(QStringLiteral("Faktura")).setInt64(f);
        t.Proved(q);
    }
}

} // namespace fv
