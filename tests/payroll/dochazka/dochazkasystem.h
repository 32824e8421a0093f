#pragma once
// An attendance program's database of the tests: a Firebird database of its
// own (the kind the installation's settings may name beside SQL Server) with
// the persons, cards, centres and edit groups it keeps, and the settings of
// the installation that reach it.
#include <QString>
#include "payroll/dochazkasluzba.h"
#include "platform/db/database.h"
#include "platform/secrets.h"
#include "platform/settings.h"
#include "support/prostredi.h"

namespace dochazkatest {

inline void zalozDatabazi(const QString& cesta)
{
    {
        db::Database d;
        d.create(QString(), cesta, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"));
        for (const char* ddl : {
                 "create table strediska (s_id_strediska integer not null primary key, s_id_firmy varchar(40), s_popis varchar(40))",
                 "create table edit_skupiny (es_id_skupiny integer not null primary key, es_zkratka varchar(10))",
                 "create table osoby (o_id_osoby varchar(32) not null primary key, o_osobni_cislo varchar(20), o_tel varchar(20),"
                 " o_prijmeni varchar(40), o_jmeno varchar(30), o_titul varchar(20), o_id_firmy varchar(40), o_id_strediska integer,"
                 " o_edit_skupina integer, o_nastup_od date, o_pritomen boolean, o_aktivni boolean, o_prevod_mzdy boolean,"
                 " o_prevod_obed boolean, o_auto boolean, o_pritom_prac boolean, o_zmena_strav boolean, o_vip boolean,"
                 " o_va_zdarma boolean)",
                 "create table karty (k_cislo varchar(20) not null primary key, k_osoba varchar(32), k_platnost date)",
             })
            testsupport::proved(d, QLatin1String(ddl));
        for (const char* dml : {
                 "insert into strediska values (1, 'CSVGUID', '12')",
                 "insert into strediska values (2, 'JINA', '20')",
                 "insert into edit_skupiny values (7, 'THP')",
                 "insert into osoby (o_id_osoby, o_osobni_cislo, o_prijmeni, o_jmeno, o_id_firmy, o_aktivni)"
                 " values ('A0', '90', 'Starý', 'Jan', 'CSVGUID', true)",
                 "insert into karty values ('K-001', 'A0', '2027-12-31')",
                 "insert into karty values ('K-002', null, null)",
             })
            testsupport::proved(d, QString::fromUtf8(dml));
        d.disconnect();
    }
}

// The installation's settings of the attendance database at `cesta`.
inline void nastav(const QString& cesta)
{
    const QString skupina = QStringLiteral("\\Software\\Korvantis\\Dochazka");
    settings::write(skupina, QStringLiteral("Typ"), QStringLiteral("Firebird"));
    settings::write(skupina, QStringLiteral("Server"), QString());
    settings::write(skupina, QStringLiteral("Databaze"), cesta);
    settings::write(skupina, QStringLiteral("Uzivatel"), QStringLiteral("SYSDBA"));
    secrets::setValue(QLatin1String(DochazkaSluzba::kHesloDochazky), QStringLiteral("masterkey"));
}

}   // namespace dochazkatest
