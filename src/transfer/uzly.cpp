/*
 * Gives a site number blocks of its own, so that rows made at different sites keep apart. The
 * local site is read from H014, the matching generators are set to the start of its block, and a
 * document series is inserted for it when missing. The functions work in the caller's transaction
 * and do not commit it.
 */
#include "transfer/uzly.h"
#include <QStringList>
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/db/query.h"

// Site 214 gives 2 141 000 000; site 215 would give 2 151 000 000, past a signed 32-bit value.
long long ZacatekBlokuUzlu(int uzel) { return static_cast<long long>(uzel) * 10000000LL + 1000000LL; }

int MistniUzelDB(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("select first 1 UZEL from H014 where MISTNI = 'A' order by UZEL"));
    q.ExecQuery();
    return q.Eof() ? 0 : q.field(0).AsInteger();
}

int NastavGeneratoryUzlu(db::Transaction& tr, int uzel)
{
    if (uzel < 0 || uzel > kNejvyssiUzel)
        throw std::runtime_error(QStringLiteral("Číslo uzlu %1 je mimo rozsah 0 až %2 !").arg(uzel).arg(kNejvyssiUzel).toStdString());
    // The names are gathered first, so the catalogue query is closed before any generator is set.
    // H021_ID matches: four characters, then _ID.
    QStringList jmena;
    {
        db::Query q(tr, QStringLiteral("select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS "
                                       "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 "
                                       "and substring(RDB$GENERATOR_NAME from 5 for 3) = '_ID'"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) jmena << q.field(0).AsString();
    }
    const long long hodnota = ZacatekBlokuUzlu(uzel);
    for (const QString& jmeno : jmena) {
        // The name comes from the database's own catalogue, quoted as it stands.
        QString quoted = jmeno;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        db::Query q(tr, QStringLiteral("SET GENERATOR \"%1\" TO %2").arg(quoted).arg(hodnota));
        q.setKept(false);
        q.ExecQuery();
    }
    return int(jmena.size());
}

bool ZalozRaduKontrolnihoStavu(db::Transaction& tr, int uzel)
{
    {
        db::Query q(tr, QStringLiteral("select count(*) from H015 where TYPKNIHY = 'XD' and KOD = 91"));
        q.ExecQuery();
        if (q.field(0).AsInteger() > 0) return false;
    }
    db::Query q(tr, QStringLiteral("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO, UZEL) "
                                   "values ('XD', 91, :NAZEV, '395000', :MIN, :MAX, :MIN, :UZEL)"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(QStringLiteral("Přenos kontr.stavu skladu"));
    // Site 3 gets 3000001 to 3999999. :MIN also fills AKTCISLO, so the series starts at its lower
    // bound.
    q.ParamByName(QStringLiteral("MIN")).setInt64(static_cast<long long>(uzel) * 1000000 + 1);
    q.ParamByName(QStringLiteral("MAX")).setInt64(static_cast<long long>(uzel) * 1000000 + 999999);
    q.ParamByName(QStringLiteral("UZEL")).setInteger(uzel);
    q.ExecQuery();
    return true;
}

TUkonKnihy UkonGeneratoruUzlu()
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("NastavGeneratoryUzlu");
    u.zprava = QStringLiteral("Nastavení generátorů uzlu se nepovedlo !");
    // The site is read when the work runs, in the transaction that sets the generators.
    u.prace = [](TTransakceKnihy& t) { NastavGeneratoryUzlu(t.rok, MistniUzelDB(t.rok)); };
    return u;
}
