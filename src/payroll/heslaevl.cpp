/*
 * Draws random payslip passwords and writes them, sealed, to the employee records that have none.
 * DelkaHesla gives the length and NoveHeslo the text; Vytvor runs the updates as one piece of work
 * through TProvadecUkonu. The clear text leaves through `nova`, which is filled once that work is
 * done.
 */
#include "payroll/heslaevl.h"
#include <QRandomGenerator>
#include <algorithm>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/secrets.h"

namespace HeslaEVL {

namespace {

// no 0/O, 1/l/I: a password is read out or copied by hand
const QString& abeceda()
{
    static const QString a = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    return a;
}

}   // namespace

int DelkaHesla(int parametr)
{
    return std::max(12, parametr);
}

QString NoveHeslo(int delka)
{
    QString h;
    const QString& a = abeceda();
    for (int i = 0; i < delka; ++i) h += a.at(int(QRandomGenerator::system()->bounded(quint32(a.size()))));
    return h;
}

TVysledekUkonu Vytvor(db::Database& data, const std::vector<int>& pracovnici, int delka, std::vector<std::pair<int, QString>>& nova)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM11.mnuF8_89Click");
    u.tabulkaChyby = QStringLiteral("M020");
    u.zprava = QString::fromUtf8("Při zápisu hesel došlo k chybě !");
    std::vector<std::pair<int, QString>> vytvorena;
    u.prace = [&](TTransakceKnihy& t) {
        vytvorena.clear();
        // Null and an empty string both count as no password; a filled one is left as it is.
        db::Query q(t.rok, QStringLiteral("update M020 set\n  EVLheslo = :EVLheslo\n where CPracov = :CPracov\n   and (coalesce(EVLheslo,'') = '')"));
        for (const int c : pracovnici) {
            const QString heslo = NoveHeslo(delka);
            q.ParamByName(QStringLiteral("EVLheslo")).setString(secrets::sealShared(heslo));
            q.ParamByName(QStringLiteral("CPracov")).setInteger(c);
            q.ExecQuery();
            // No changed row means the employee already has a password or is not in M020; the
            // drawn one is dropped.
            if (q.RowsAffected() > 0) vytvorena.emplace_back(c, heslo);
        }
    };
    db::Transaction rok(data);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("M020"));
    // After a failure the caller gets an empty list, so no unstored password is handed out.
    nova = v.hotovo() ? vytvorena : std::vector<std::pair<int, QString>>{};
    return v;
}

}   // namespace HeslaEVL
