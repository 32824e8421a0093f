/*
 * Makes sure a helper item exists in S010, inserting it through the book runner only when its
 * number is not there yet. The check and the insert form one piece of work in one transaction, and
 * a failure reaches the caller as an exception.
 */
#include "stock/pohyb/pomocnapolozka.h"

#include <stdexcept>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"

namespace stock::pohyb {

void ZajistiPomocnouPolozku(const PomocnaPolozka& p, const QString& rutina)
{
    if (!DataModule1 || !DataModule1->pFIBDBData.connected()) throw std::runtime_error("the firm database is not attached");
    TUkonKnihy u;
    u.rutina = rutina;
    u.klice = p.cislo;
    // The item is captured by value, so the work does not depend on the caller's object.
    u.prace = [p](TTransakceKnihy& t) {
        {
            // Counting inside the work means a repeated attempt looks again and leaves an item
            // that has appeared meanwhile as it is. An existing item is never updated, even when
            // its name or account differs from p.
            db::Query q(t.rok, QStringLiteral("select count(*) as Pocet\n  from S010\n where Cislo = :Cislo"));
            q.ParamByName(QStringLiteral("Cislo")).setString(p.cislo);
            q.ExecQuery();
            if (q.FieldByName(QStringLiteral("POCET")).AsInteger() > 0) return;
        }
        db::Query q(t.rok, QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPC, TYP1, TYP2, TYPD, UCETPOL, UCETNAK, UCETVYN)\n"
                                          "  values (:CISLO, :NAZEV, :POPIS, :MJ, :SK, :DRUH, :TYPC, :TYP1, :TYP2, :TYPD, :UCETPOL, :UCETNAK, :UCETVYN)"));
        const std::pair<const char*, QString> hodnoty[] = {
            {"CISLO", p.cislo},            {"NAZEV", p.nazev},                    {"POPIS", p.popis},
            {"MJ", QStringLiteral("ks")},  {"SK", p.skupina},                     {"DRUH", p.druh},
            {"TYPC", QStringLiteral("1")}, {"TYP1", QStringLiteral("1")},         {"TYP2", QStringLiteral("1")},
            {"TYPD", QStringLiteral("2")}, {"UCETPOL", p.ucetPol},                {"UCETNAK", QStringLiteral("000000")},
            {"UCETVYN", QStringLiteral("000000")},
        };
        for (const auto& [pole, hodnota] : hodnoty) q.ParamByName(QLatin1String(pole)).setString(hodnota);
        q.ExecQuery();
    };
    db::Transaction tr(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(tr);
    // The caller records the failure in its own words, once.
    provadec.pokusy.zaznamChyby = [](const TVysledekUkonu&) {};
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("S010"));
    // The result does not throw by itself; without this line a failed write would look like
    // success.
    if (!v) throw std::runtime_error(v.chyba.toStdString());
}

} // namespace stock::pohyb
