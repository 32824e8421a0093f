/*
 * Copies the standing advances from M020 into M052 for one period, at most once. VypZaloh first
 * counts the period's rows in a short transaction of its own, then asks the user, and only then
 * hands the inserting to TProvadecUkonu as a unit of work. Failures of the count are caught and
 * reported here; those of the writing come back in the result of Proved.
 */
#include "payroll/vypocet/zalohy.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "shared/journal/log.h"

TVysledekUkonu VypZaloh(db::Transaction& rok, int obdobi, TDotazyUkonu& dotazy)
{
    const QString nepovedl = QStringLiteral("Zápis stálých záloh se nepovedl !");
    try {
        // Uncommitted work in `rok` is discarded, so a caller must commit what it wants to keep.
        if (rok.active()) rok.rollback();
        rok.start();
        db::Query q(rok, QStringLiteral("select count(*) as Pocet\n  from M052\n where Obdobi = :Obdobi"));
        q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
        q.ExecQuery();
        const int pocet = q.FieldByName(QStringLiteral("POCET")).AsInteger();
        q.Close();
        // Ends the transaction before the question, so none stays open while the user decides.
        rok.rollback();
        if (pocet > 0) {
            dotazy.Oznameni(QStringLiteral("Stálé zálohy již byly vypočteny !"));
            return {};
        }
    } catch (const db::DbError& e) {
        rok.rollbackQuietly();
        ZapisLog(QString::fromUtf8(e.what()));
        dotazy.Oznameni(nepovedl);
        TVysledekUkonu v;
        v.stav = TVysledekUkonu::Stav::Selhalo;
        v.zprava = nepovedl;
        v.chyba = QString::fromUtf8(e.what());
        return v;
    }
    if (!dotazy.Otazka(QStringLiteral("Opravdu spustit výpočet stálých záloh ?"), true)) return {};

    int zapsano = 0;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Stálé zálohy");
    // Period 202403 reads 3/2024.
    u.popis = QStringLiteral("Výpočet stálých záloh %1/%2").arg(obdobi % 100).arg(obdobi / 100);
    u.rutina = QStringLiteral("TFormM12.VypZaloh");
    u.zprava = nepovedl;
    u.prace = [&](TTransakceKnihy& t) {
        // Reset inside the work, so the count would start afresh if the work were run again.
        zapsano = 0;
        // An advance of null counts as 0 and is skipped, as is an employee with DatUkon filled.
        db::Query vyber(t.rok, QStringLiteral("select CPracov, StZal\n  from M020\n where coalesce(StZal,0) <> 0\n"
                                              "   and DatUkon is null\n order by CPracov"));
        db::Query vloz(t.rok, QStringLiteral("insert into M052 (Obdobi,CPracov,StZal)\n  values (:Obdobi,:CPracov,:StZal)"));
        vyber.ExecQuery();
        for (; !vyber.Eof(); vyber.Next()) {
            vloz.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
            vloz.ParamByName(QStringLiteral("CPracov")).setInteger(vyber.FieldByName(QStringLiteral("CPRACOV")).AsInteger());
            vloz.ParamByName(QStringLiteral("StZal")).setCurrency(vyber.FieldByName(QStringLiteral("STZAL")).AsCurrency());
            vloz.ExecQuery();
            ++zapsano;
        }
    };
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("M052"), QString::number(obdobi));
    if (!v) {
        dotazy.Oznameni(v.zprava.isEmpty() ? nepovedl : v.zprava);
        return v;
    }
    // No advances is still a success; as no row was written, the period can be computed again
    // later.
    dotazy.Oznameni(zapsano == 0 ? QStringLiteral("Žádný pracovník nemá stálou zálohu !")
                                 : QStringLiteral("Byly vypočteny stálé zálohy (%1) !").arg(zapsano));
    return v;
}
