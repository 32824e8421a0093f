/*
 * Builds the data of an overview of the employees' monthly tax credits. Nacti takes the month's
 * amounts from the statutory values, reads the chosen employees into `radky` and then works out
 * the credits row by row from the codes stored with each employee. For kind 1 it also reads the
 * children into `deti`. The kind number ties the functions together: it is the position in the
 * list of Druhy, and Sestava and Nacti test it for 1.
 */
#include "payroll/prehledslev.h"
#include <QDate>
#include "payroll/tm001.h"
#include "payroll/zakonnehodnoty.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace PrehledSlev {

namespace {

QString Tx(const char* t) { return QString::fromUtf8(t); }

}   // namespace

QStringList Druhy()
{
    return {Tx("Přehled všech slev"), Tx("Přehled slev na dani - daňové zvýhodnění (děti)")};
}

QString Sestava(int druh) { return druh == 1 ? QStringLiteral("TMZPSLE1") : QStringLiteral("TMZKONT6"); }

QString TextInvalidity(const QString& invalidita)
{
    const QString i = invalidita.trimmed();
    if (i == QLatin1String("1")) return QStringLiteral("1.+2.st");
    // the extended credit is that of the third degree
    if (i == QLatin1String("2")) return QStringLiteral("3.st");
    if (i == QLatin1String("3")) return QStringLiteral("ZTP/P");
    return {};
}

void Nacti(db::Transaction& t, int druh, int obdobi, const TiskMezd::VyberPracovniku& vyber, bool podleJmena, MemTable& radky,
           MemTable& deti)
{
    const int rok = obdobi / 100;
    // the credits of the month the overview is of (the statutory table knows
    // which credits the law still gives then), never those of the program's year
    TM001Rec hodnoty;
    NaplnZakonneHodnoty(t, obdobi, hodnoty);
    // The constant zero and empty columns only give the table typed places, which the loop over
    // `radky` fills afterwards.
    QString sql = QStringLiteral(
        "select A.CPracov, A.Jmeno, A.Prijmeni, A.Titul, A.RodCis, A.DatNast, A.DatUkon, A.DrPracPom, A.Stred, A.Anal,\n"
        "       A.DetiDan, A.DetiSleva, A.ZSD, A.StudentD, A.Invalidita, A.Auto_1, A.JinePri,\n"
        "       (A.Prijmeni || ' ' || coalesce(A.Jmeno, '')) as JmenPrac,\n"
        "       cast(0 as numeric(18,2)) as ZSDKc, cast(0 as numeric(18,2)) as SDKc, cast(0 as numeric(18,2)) as InvalKc,\n"
        "       cast('' as varchar(10)) as InvalTxt\n"
        "  from M020 A\n"
        " where ((A.DatUkon is null) or (A.DatUkon >= :s1))\n");
    if (druh == 1) sql += QStringLiteral("   and (A.DetiDan > 0)\n");
    // The added condition continues the `where`, so it has to come before the ordering. VazVyber
    // gets the same choice before the query runs.
    sql += TiskMezd::PodminkaVyberu(vyber);
    sql += podleJmena ? QStringLiteral(" order by A.Prijmeni, A.Jmeno, A.CPracov") : QStringLiteral(" order by A.CPracov");
    db::Query q(t, sql);
    // For 202403 the limit is 1 March 2024: an employee who left on that very day is listed, one
    // who left on 29 February is not.
    q.ParamByName(QStringLiteral("s1")).setDate(QDate(rok, obdobi % 100, 1));
    TiskMezd::VazVyber(q, vyber);
    q.ExecQuery();
    radky.Close();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    for (radky.First(); !radky.Eof(); radky.Next()) {
        const QString inv = radky.FieldByName(QStringLiteral("INVALIDITA")).AsString().trimmed();
        radky.Edit();
        radky.FieldByName(QStringLiteral("ZSDKC")).setAsCurrency(
            radky.FieldByName(QStringLiteral("ZSD")).AsString().trimmed() == QLatin1String("A") ? hodnoty.SlevaPoplatnikMes : Currency());
        radky.FieldByName(QStringLiteral("SDKC")).setAsCurrency(
            radky.FieldByName(QStringLiteral("STUDENTD")).AsString().trimmed() == QLatin1String("A") ? hodnoty.SlevaStudentMes : Currency());
        // These are the codes TextInvalidity reads, so the two must change together. Any other
        // code gives a zero amount and an empty text.
        const Currency invKc = inv == QLatin1String("1") ? hodnoty.SlevaInv12Mes
                               : inv == QLatin1String("2") ? hodnoty.SlevaInv3Mes
                               : inv == QLatin1String("3") ? hodnoty.SlevaZTPPMes : Currency();
        radky.FieldByName(QStringLiteral("INVALKC")).setAsCurrency(invKc);
        radky.FieldByName(QStringLiteral("INVALTXT")).setAsString(TextInvalidity(inv));
        radky.Post();
    }
    radky.First();
    // Closed before the early return, so that a table used again does not keep the children of an
    // earlier call.
    deti.Close();
    if (druh != 1) return;
    // A claim from 1 September 2023 without an end, read for 2024, becomes 1 January to 31
    // December 2024. The stored dates stay beside the cut ones.
    QString sqlDeti = QStringLiteral(
        "select A.*,\n"
        "       case when A.UplatnujeOd < :Datum1 then cast(:Datum1 as date) else A.UplatnujeOd end as UplatnujeOd1,\n"
        "       case when (A.UplatnujeDo is null) or (A.UplatnujeDo > :Datum2) then cast(:Datum2 as date) else A.UplatnujeDo end"
        " as UplatnujeDo1\n"
        "  from M021 A\n"
        " where ((A.UplatnujeDo is null) or (A.UplatnujeDo >= :Datum1))\n");
    sqlDeti += TiskMezd::PodminkaVyberu(vyber);
    sqlDeti += QStringLiteral(" order by A.CPracov, A.Poradi");
    db::Query d(t, sqlDeti);
    d.ParamByName(QStringLiteral("Datum1")).setDate(QDate(rok, 1, 1));
    d.ParamByName(QStringLiteral("Datum2")).setDate(QDate(rok, 12, 31));
    TiskMezd::VazVyber(d, vyber);
    d.ExecQuery();
    NaplnZDotazu(deti, d);
    NastavFormatyPoli(deti);
    deti.First();
}

}   // namespace PrehledSlev
