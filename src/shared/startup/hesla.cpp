#include "shared/startup/hesla.h"
#include <QList>
#include <QPair>
#include <exception>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "shared/journal/log.h"
#include "shared/text/sluzby.h"

namespace {

// Leading and trailing spaces and control characters go, as the login trims.
QString orezHeslo(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a].unicode() <= 32) ++a;
    while (b > a && s[b - 1].unicode() <= 32) --b;
    return s.mid(a, b - a);
}

} // namespace

bool JeOtiskHesla(const QString& ulozene)
{
    const QString s = ulozene.trimmed();
    if (s.size() != 40) return false;
    for (QChar c : s)
        if (!c.isDigit() && !(c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'))) return false;
    return true;
}

QString OtiskHesla(const QString& napsane)
{
    const QString heslo = orezHeslo(napsane);
    return heslo.isEmpty() ? QString() : VratSHA1(heslo.toUpper());
}

bool HesloSouhlasi(const QString& napsane, const QString& ulozene)
{
    const QString otisk = ulozene.trimmed().toUpper();
    return !otisk.isEmpty() && OtiskHesla(napsane) == otisk;
}

namespace {

// The distinct values of the column that are not empty and not yet digests, read in `q`'s transaction.
QStringList heslaKPrevodu(db::Query& q, const QString& tabulka, const QString& sloupec)
{
    q.setSql(QStringLiteral("select distinct ") + sloupec + QStringLiteral(" from ") + tabulka
             + QStringLiteral(" where ") + sloupec + QStringLiteral(" is not null"));
    q.ExecQuery();
    QStringList prevest;
    for (; !q.Eof(); q.Next()) {
        const QString heslo = q.field(0).AsString();
        if (!orezHeslo(heslo).isEmpty() && !JeOtiskHesla(heslo)) prevest << heslo;
    }
    q.Close();
    return prevest;
}

void zapisChybuPrevodu(const QString& tabulka, const std::exception& e)
{
    const auto* chyba = dynamic_cast<const db::DbError*>(&e);
    const QString zprava = QStringLiteral("Během zašifrování hesel tabulky ") + tabulka + QStringLiteral(" došlo k chybě !");
    // Only logged: a table that cannot be read is reported by the routine
    // that reads it next, and the values stay as they are until then.
    ZapisLog(zprava);
    ZapisLog(chyba ? chyba->text() : QString::fromUtf8(e.what()));
}

} // namespace

bool MaHeslaKPrevodu(db::Transaction& tr, const QString& tabulka, const QString& sloupec)
{
    try {
        db::Query q(tr);
        return !heslaKPrevodu(q, tabulka, sloupec).isEmpty();
    } catch (const std::exception& e) {
        zapisChybuPrevodu(tabulka, e);
        return false;
    }
}

int PrevedHeslaNaOtisky(db::Database& d, const QString& tabulka, const QString& sloupec)
{
    try {
        db::Transaction tr(d);
        db::TransactionGuard zapis(tr, db::TransactionGuard::Fresh);
        db::Query q(tr);
        const QStringList prevest = heslaKPrevodu(q, tabulka, sloupec);
        if (prevest.isEmpty()) return 0;
        q.setSql(QStringLiteral("update ") + tabulka + QStringLiteral(" set ") + sloupec + QStringLiteral(" = :NOVE where ")
                 + sloupec + QStringLiteral(" = :STARE"));
        for (const QString& heslo : std::as_const(prevest)) {
            q.ParamByName(QStringLiteral("NOVE")).setString(OtiskHesla(heslo));
            q.ParamByName(QStringLiteral("STARE")).setString(heslo);
            q.ExecQuery();
        }
        zapis.commit();
        ZapisLog(CasLogu() + QStringLiteral(" - hesla ") + tabulka + QLatin1Char('.') + sloupec
                 + QStringLiteral(" převedena na otisk SHA-1: ") + QString::number(prevest.size()));
        return int(prevest.size());
    } catch (const std::exception& e) {
        zapisChybuPrevodu(tabulka, e);
        return 0;
    }
}

void PrevedHeslaOprav(db::Database& sys)
{
    PrevedHeslaNaOtisky(sys, QStringLiteral("H011"), QStringLiteral("HESLOF9"));
}

QString UlozOtiskHesla(db::Database& d, const QString& tabulka, const QString& sloupec, const QString& napsane,
                       const QString& klic, int hodnotaKlice)
{
    const QString otisk = OtiskHesla(napsane);
    db::Transaction tr(d);
    db::TransactionGuard zapis(tr, db::TransactionGuard::Fresh);
    db::Query q(tr, QStringLiteral("update ") + tabulka + QStringLiteral(" set ") + sloupec + QStringLiteral(" = :OTISK")
                        + (klic.isEmpty() ? QString() : QStringLiteral(" where ") + klic + QStringLiteral(" = :KLIC")));
    if (otisk.isEmpty()) q.ParamByName(QStringLiteral("OTISK")).setNull();
    else q.ParamByName(QStringLiteral("OTISK")).setString(otisk);
    if (!klic.isEmpty()) q.ParamByName(QStringLiteral("KLIC")).setInteger(hodnotaKlice);
    q.ExecQuery();
    zapis.commit();
    return otisk;
}

void UlozHesloOprav(db::Database& sys, int cu, const QString& napsane)
{
    UlozOtiskHesla(sys, QStringLiteral("H011"), QStringLiteral("HESLOF9"), napsane, QStringLiteral("CU"), cu);
}
