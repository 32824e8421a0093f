// Per-user values and report-catalogue lookups.
#include "shared/records/parametry.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include <QWidget>

namespace {

// The shared system-database query, its transaction restarted.
db::Query& sdilenyDotaz()
{
    // A missing form and a form whose queries could not be prepared end in the same error; TransS3
    // is tested again below because pripravDotazy() may leave it null.
    if (!FormH02) throw db::DbError(QStringLiteral("Databáze není připojena"), -902);
    if (!FormH02->TransS3) FormH02->pripravDotazy();
    if (!FormH02->TransS3) throw db::DbError(QStringLiteral("Databáze není připojena"), -902);
    FormH02->TransS3->restart();
    return *FormH02->QryS3;
}

// Ends the use of the shared query on every way out of a function, exceptions included: the query
// is closed first, then its transaction is rolled back. A write must therefore be committed before
// this runs. The pointers are tested because sdilenyDotaz() can throw before they are set.
struct Konec {
    ~Konec()
    {
        if (FormH02 && FormH02->QryS3) FormH02->QryS3->Close();
        if (FormH02 && FormH02->TransS3) FormH02->TransS3->rollbackQuietly();
    }
};

const char* const SqlVratParam = "SELECT TEXT FROM H006\n  WHERE (CU = :CU) AND (KOD = :KOD)";

} // namespace

void VratParam(int cu, const QString& kod, QString& text)
{
    Konec konec;
    db::Query& q = sdilenyDotaz();
    q.setSql(QString::fromUtf8(SqlVratParam));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ParamByName(QStringLiteral("KOD")).setString(kod);
    q.ExecQuery();
    // Assigned last, so an error in the query leaves the caller's text untouched, while a missing
    // row empties it.
    text = q.Eof() ? QString() : q.FieldByName(QStringLiteral("TEXT")).AsString();
}

QString VratParam(int cu, const QString& kod)
{
    QString t;
    VratParam(cu, kod, t);
    return t;
}

void ZapisParam(int cu, const QString& kod, const QString& text)
{
    if (!DataModule1 || !DataModule1->pFIBDBSys.connected()) return;
    Konec konec;
    try {
        db::Query& q = sdilenyDotaz();
        db::TransactionGuard zapis(*FormH02->TransS3);
        q.setSql(QString::fromUtf8(SqlVratParam));
        q.ParamByName(QStringLiteral("CU")).setInteger(cu);
        q.ParamByName(QStringLiteral("KOD")).setString(kod);
        q.ExecQuery();
        if (q.Eof()) {
            q.Close();
            q.setSql(QStringLiteral("INSERT INTO H006 (CU,KOD,TEXT)\n  VALUES (:CU,:KOD,:TEXT)"));
        } else {
            const QString ulozeny = q.FieldByName(QStringLiteral("TEXT")).AsString();
            q.Close();
            // Nothing is lost by leaving without a commit, as only the SELECT has run. With cu 5
            // and an equal stored text the call ends here; with cu 999 it goes on to the UPDATE.
            if (cu != VlastnikSignal && ulozeny == text) return;
            q.setSql(QStringLiteral("UPDATE H006 SET\n  TEXT = :TEXT\n WHERE (CU = :CU) AND (KOD = :KOD)"));
        }
        // INSERT and UPDATE name the same three parameters, so one binding serves both; it is done
        // anew because setSql() has replaced the SELECT.
        q.ParamByName(QStringLiteral("CU")).setInteger(cu);
        q.ParamByName(QStringLiteral("KOD")).setString(kod);
        q.ParamByName(QStringLiteral("TEXT")).setString(text);
        q.ExecQuery();
        zapis.commit();
    } catch (const db::DbError& e) {
        FormH02->errText = e.text();
        FormH02->msgText = QStringLiteral("Nepovedlo se zapsat parametr ") + kod + QStringLiteral(" !");
        const QString titulek = FormH02->panel() ? FormH02->panel()->windowTitle() : QString();
        // The journal key joins owner and code: cu 5 and kod "ABC" give "5-ABC".
        DataModule1->ZapisDenik1(QString::number(cu) + QLatin1Char('-') + kod, titulek, QStringLiteral("ZapisParam"),
                                 FormH02->msgText, FormH02->errText);
        ZapisLog(FormH02->errText);
        ui::ShowMessage(FormH02->msgText);
    }
}

namespace {

void nactiSestavu(db::Query& q, const QString& select, const QString& nazev, const QString& varianta)
{
    QString sql = select + QStringLiteral("\n where (NazevSestavy = :NazevSestavy)");
    // The condition and its parameter go together: an empty variant leaves out both, so rows of
    // any variant match.
    if (!varianta.isEmpty()) sql += QStringLiteral("\n   and (Varianta = :Varianta)");
    q.setSql(sql);
    q.ParamByName(QStringLiteral("NazevSestavy")).setString(nazev);
    if (!varianta.isEmpty()) q.ParamByName(QStringLiteral("Varianta")).setString(varianta);
    q.ExecQuery();
}

} // namespace

int NactiPocetKopii(const QString& nazevSestavy, const QString& varianta)
{
    Konec konec;
    db::Query& q = sdilenyDotaz();
    nactiSestavu(q, QStringLiteral("select Pocet from HS07"), nazevSestavy, varianta);
    // Several rows may match when the variant is empty; the first one fetched decides, and the
    // query sets no order.
    if (q.Eof()) return 1;
    const db::Field f = q.FieldByName(QStringLiteral("Pocet"));
    return f.isNull() ? 0 : f.AsInteger();
}

bool KontrolaPredlohy(const QString& nazevSestavy, const QString& varianta)
{
    Konec konec;
    bool je = false;
    try {
        db::Query& q = sdilenyDotaz();
        nactiSestavu(q, QStringLiteral("select count(*) as Pocet from HS07"), nazevSestavy, varianta);
        // count(*) yields a row even when nothing matches, so Eof() is not tested.
        je = q.FieldByName(QStringLiteral("Pocet")).AsInteger() > 0;
    } catch (...) {
        // A failed query shows the same panel text as a missing template, but its error still goes
        // on to the caller.
        UkazPrubeh(QStringLiteral("Tisková předloha ") + nazevSestavy + QStringLiteral(" nenalezena !"));
        throw;
    }
    if (!je) UkazPrubeh(QStringLiteral("Tisková předloha ") + nazevSestavy + QStringLiteral(" nenalezena !"));
    return je;
}
