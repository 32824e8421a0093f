/*
 * Names, checks and stores the two employer settings that the filings ask for. The check is handed
 * to the pvpoj rules, so a value accepted here is also one the summary takes. Storing does not
 * repeat the check, so a caller has to check first and write afterwards.
 */
#include "payroll/podani/udajefirmy.h"
#include "payroll/podani/pvpoj.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace podani {

namespace {

QString Tu(const char* t) { return QString::fromUtf8(t); }

}   // namespace

QString NazevUdaje(UdajFirmy u)
{
    // Anything other than KodOSSZ is taken as the symbol, here and in the two functions below, so
    // a third enumerator would need its own branch in all three.
    const char* pole = u == UdajFirmy::KodOSSZ ? "Okres (podle číselníku)" : "Odvod sociálního pojištění - Variabilní symbol";
    return Tu("„%1“ (Nastavení parametrů mezd, Sociální pojištění)").arg(Tu(pole));
}

QString ProcNeniUdaj(UdajFirmy u, const QString& hodnota)
{
    return u == UdajFirmy::KodOSSZ ? pvpoj::ProcNeniKodOSSZ(hodnota) : pvpoj::ProcNeniSymbol(hodnota);
}

TVysledekUkonu ZapisUdaj(db::Database& data, UdajFirmy u, const QString& hodnota)
{
    const bool kod = u == UdajFirmy::KodOSSZ;
    TUkonKnihy uk;
    uk.zmena = QStringLiteral("Nastavení parametrů");
    uk.popis = kod ? Tu("Mzdy - kód OSSZ") : Tu("Mzdy - variabilní symbol zaměstnavatele");
    uk.klice = hodnota;
    uk.rutina = QStringLiteral("podani.ZapisUdaj");
    uk.zprava = Tu("%1 se nepodařilo uložit !").arg(NazevUdaje(u));
    // the column is one of two fixed names, the value is bound
    const QString sql = kod ? QStringLiteral("update M001 set DEP = :H") : QStringLiteral("update M001 set VS1 = :H");
    uk.prace = [sql, hodnota](TTransakceKnihy& t) {
        db::Query q(t.rok, sql);
        q.ParamByName(QStringLiteral("H")).setString(hodnota);
        q.ExecQuery();
    };
    db::Transaction rok(data);
    TProvadecUkonu provadec(rok);
    return provadec.Proved(uk, QStringLiteral("M001"));
}

}   // namespace podani
