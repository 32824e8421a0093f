/*
 * Finds the deferred VAT rows of the period before a given one and the accounts they move between,
 * using read-only transactions. PredchoziObdobiDPH settles the period, the deferral accounts and
 * which database holds the rows; its result goes to NactiOdlozenouDPH, which fills the table. When
 * that is the previous year, the first call leaves the shared DBArchiv connected and the second
 * reads through it and disconnects it, so they must run in that order with no other use of the
 * archive between them.
 */
#include "accounting/preuctovanidph.h"
#include <QFile>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"

namespace {

// The accounts go to the statements as values, never as text of the statement.
void nastavUcty(db::Query& q, const UctyOdlozeneDPH& ucty)
{
    q.ParamByName(QStringLiteral("U1")).setString(ucty[0]);
    q.ParamByName(QStringLiteral("U2")).setString(ucty[1]);
    q.ParamByName(QStringLiteral("U3")).setString(ucty[2]);
}

// With Rok 2024 and rok 2023, "data2024" in DataDBName becomes "data2023". A path without that
// text comes back unchanged, which pripojMinulyRok tests for.
QString cestaMinulehoRoku(int rok)
{
    QString p = TH002.DataDBName;
    p.replace(QStringLiteral("data") + TH002.Rok.str(), QStringLiteral("data") + QString::number(rok));
    return p;
}

// The previous year's database, connected for one read (a file that is not
// there is not made from the template: there is nothing to read).
bool pripojMinulyRok(int rok)
{
    TDataModule1& dm = *DataModule1;
    dm.DBArchiv.disconnect();
    // The file is looked for only when no server is named; a server's path need not be visible
    // from this computer.
    if (TH002.ServerName.str().trimmed().isEmpty() && !QFile::exists(cestaMinulehoRoku(rok))) return false;
    // An unchanged path would open the current year in place of the previous one.
    if (cestaMinulehoRoku(rok) == TH002.DataDBName) return false;
    dm.OtevriArchiv(rok);
    return dm.DBArchiv.connected();
}

QString ucetDPHTypu(const char* typ)
{
    uint8_t stav = 0;
    QString ucet;
    VratHodnotuCis(QStringLiteral("HC06"), QLatin1String(typ), QString(), QStringLiteral("UCETDPH"), stav, ucet);
    // Any state but 0 gives an empty account, which UcetDPHOdlozene hands on to its caller.
    return stav == 0 ? ucet.trimmed() : QString();
}

}   // namespace

UctyOdlozeneDPH LetosniUctyOdlozeneDPH()
{
    return {TU001.FPUcetDPHR1.str().trimmed(), TU001.FPUcetDPHR2.str().trimmed(), TU001.FPUcetDPHR3.str().trimmed()};
}

DrivejsiPreuctovani NajdiDrivejsiPreuctovani(int32_t obdobi, const UctyOdlozeneDPH& ucty)
{
    DrivejsiPreuctovani v;
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select max(Doklad) as Doklad, count(*) as Pocet\n"
                                  "  from H052\n"
                                  " where (Zdroj = 'U2') and (Obdobi = :Obdobi1)\n"
                                  "   and (UcetD in (:U1, :U2, :U3))"));
    q.ParamByName(QStringLiteral("Obdobi1")).setInteger(obdobi);
    nastavUcty(q, ucty);
    q.ExecQuery();
    // An aggregate without GROUP BY returns a row even when nothing matches: POCET is then 0 and
    // DOKLAD null, so doklad keeps its 0.
    if (!q.Eof()) {
        v.pocet = q.FieldByName(QStringLiteral("POCET")).AsInteger();
        if (!q.FieldByName(QStringLiteral("DOKLAD")).isNull()) v.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    }
    return v;
}

OdlozenaDPH PredchoziObdobiDPH(int32_t obdobi)
{
    OdlozenaDPH o;
    // A period is the year times 100 plus the month. In a year starting in January, 202405 gives
    // 202404 and 202401 leads to the previous year, 2023; in one starting in April, 202401 gives
    // 202312 and stays in this year's database.
    const int mesicZacatku = TS001.Datum0101.isValid() ? TS001.Datum0101.month() : 1;
    if (obdobi % 100 != mesicZacatku) {
        // Within the year: the month before (a year starting in another month
        // than January still counts its periods by the calendar).
        o.obdobi = obdobi % 100 == 1 ? (obdobi / 100 - 1) * 100 + 12 : obdobi - 1;
        o.ucty = LetosniUctyOdlozeneDPH();
        return o;
    }
    const int rok = obdobi / 100 - 1;
    o.minulyRok = true;
    QDate konec;
    // These stay in force when last year's database cannot be opened or its U001 has no row.
    o.ucty = LetosniUctyOdlozeneDPH();
    if (pripojMinulyRok(rok)) {
        db::Transaction t(DataModule1->DBArchiv, db::Transaction::ReadOnly);
        {
            db::Query q(t, QStringLiteral("select Datum3112 from S001"));
            q.ExecQuery();
            if (!q.Eof() && !q.FieldByName(QStringLiteral("DATUM3112")).isNull()) konec = q.FieldByName(QStringLiteral("DATUM3112")).AsDate();
        }
        db::Query u(t, QStringLiteral("select FPUcetDPHR1, FPUcetDPHR2, FPUcetDPHR3 from U001"));
        u.ExecQuery();
        if (!u.Eof())
            o.ucty = {u.FieldByName(QStringLiteral("FPUCETDPHR1")).AsString().trimmed(), u.FieldByName(QStringLiteral("FPUCETDPHR2")).AsString().trimmed(),
                      u.FieldByName(QStringLiteral("FPUCETDPHR3")).AsString().trimmed()};
    }
    // No closing date was read, so 31 December is taken: for 202401, rok is 2023 and the text
    // 20231231.
    if (!konec.isValid()) konec = PrevedDatum(QString::number(rok) + QStringLiteral("1231"), QStringLiteral("YYYYMMDD"));
    o.obdobi = VratObdobiUc(konec);
    return o;
}

void NactiOdlozenouDPH(MemTable& radky, const OdlozenaDPH& o)
{
    db::Database& d = o.minulyRok ? DataModule1->DBArchiv : DataModule1->pFIBDBData;
    radky.Close();
    // Last year's database may have stayed closed; the caller then gets an open table without
    // rows, not an error.
    if (!d.connected()) {
        radky.Open();
        return;
    }
    {
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select *\n"
                                  "  from H052\n"
                                  " where (Zdroj = 'FP') and (Obdobi = :Obdobi1)\n"
                                  "   and (UcetM in (:U1, :U2, :U3))\n"
                                  " order by Doklad, Radek"));
    q.ParamByName(QStringLiteral("Obdobi1")).setInteger(o.obdobi);
    nastavUcty(q, o.ucty);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    }
    // The query and transaction ended with the block above, before their connection goes.
    if (o.minulyRok) DataModule1->DBArchiv.disconnect();
}

QString UcetDPHOdlozene(const QString& ucetOdlozeni, const UctyOdlozeneDPH& letosni)
{
    // The reduced rate is tested first, so an account it shares with the third rate gives "315".
    if (ucetOdlozeni == letosni[0]) return ucetDPHTypu("315");
    if (ucetOdlozeni == letosni[2]) return ucetDPHTypu("318");
    return ucetDPHTypu("310");
}
