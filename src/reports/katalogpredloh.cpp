// Templates kept in the report catalogue HS07.
#include "reports/katalogpredloh.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "reports/ptssoubor.h"
#include "reports/tsestava.h"
#include "shared/datamodule1.h"
#include "shared/globaly.h"
#include "shared/log.h"

namespace hs07 {

namespace {

QString variantCondition(const QString& varianta)
{
    return varianta.isEmpty() ? QStringLiteral("\n   and (coalesce(Varianta,'') = '')")
                              : QStringLiteral("\n   and (Varianta = :Varianta)");
}

void bindNameAndVariant(db::Query& q, const QString& nazev, const QString& varianta)
{
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    if (!varianta.isEmpty()) q.ParamByName(QStringLiteral("Varianta")).setString(varianta);
}

db::Database& systemDatabase()
{
    if (!DataModule1 || !DataModule1->pFIBDBSys.connected())
        throw db::DbError(QStringLiteral("Databáze není připojena"), -902);
    return DataModule1->pFIBDBSys;
}

// The template file of the report in the folder "tisksest" of the program:
// the name as it stands, else a file whose name differs only in letter case.
// A name that would lead out of that folder finds nothing.
QString shippedTemplate(const QString& nazev)
{
    if (nazev.isEmpty() || nazev.contains(QLatin1Char('/')) || nazev.contains(QLatin1Char('\\')) ||
        nazev.startsWith(QLatin1Char('.')))
        return QString();
    const QDir dir(reportProgramFolder() + QStringLiteral("tisksest"));
    const QString file = nazev + QStringLiteral(".pts");
    if (QFileInfo(dir.filePath(file)).isFile()) return dir.filePath(file);
    for (const QString& f : dir.entryList(QDir::Files))
        if (f.compare(file, Qt::CaseInsensitive) == 0) return dir.filePath(f);
    return QString();
}

} // namespace

void nazevAVarianta(const TSestava& Sestava, QString& nazev, QString& varianta)
{
    const QString first = Sestava.Parametry().isEmpty() ? QString() : Sestava.Parametry().first();
    const qsizetype hash = first.indexOf(QLatin1Char('#'));
    nazev = hash < 0 ? first : first.left(hash);
    varianta = hash < 0 ? QString() : first.mid(hash + 1);
}

bool NactiPredlohu(TSestava& Sestava)
{
    QString nazev, varianta;
    nazevAVarianta(Sestava, nazev, varianta);
    bool found = false;
    QString text;
    int pocet = 0;
    bool pocetNull = true;
    QString popis;
    try {
        db::Transaction tr(systemDatabase(), db::Transaction::ReadOnly);
        db::TransactionGuard guard(tr);   // only read: rolled back at the end
        db::Query q(tr, QStringLiteral("select * from HS07") + QStringLiteral("\n where NAZEVSESTAVY = :NAZEV") +
                            variantCondition(varianta));
        bindNameAndVariant(q, nazev, varianta);
        q.ExecQuery();
        if (!q.Eof()) {
            found = true;
            text = q.FieldByName(QStringLiteral("PREDLOHA")).AsString();
            const db::Field f = q.FieldByName(QStringLiteral("POCET"));
            pocetNull = f.isNull();
            pocet = pocetNull ? 0 : f.AsInteger();
            popis = q.FieldByName(QStringLiteral("POPISSESTAVY")).AsString();
        }
        q.Close();
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
        ui::ErrorBox(QStringLiteral("Nelze načíst předlohu ") + nazev + QStringLiteral(" !"), QStringLiteral("Chyba"));
        Sestava.setPredloha({});
        return false;
    }

    if (found) {
        const TemplateText t = checkTemplateText(text);
        if (!t.ok()) ui::ErrorBox(templateProblemMessage(nazev, t), QStringLiteral("Chyba"));
        Sestava.setPredloha(t.lines);
        if (Sestava.FNumCopies == 0 && !pocetNull) Sestava.FNumCopies = pocet;
        Sestava.setPopis(popis);
        Sestava.setReportName(nazev);
        return true;
    }

    const QString file = shippedTemplate(nazev);
    if (!file.isEmpty()) {
        const TemplateText t = readTemplateFile(file);
        if (t.ok()) {
            Sestava.setPredloha(t.lines);
            UlozPredlohu(Sestava);
            return false;
        }
        ui::ErrorBox(templateProblemMessage(file, t), QStringLiteral("Chyba"));
    }
    Sestava.setPredloha({});
    return false;
}

bool UlozPredlohu(TSestava& Sestava)
{
    QString nazev, varianta;
    nazevAVarianta(Sestava, nazev, varianta);
    try {
        db::Transaction tr(systemDatabase());
        db::TransactionGuard guard(tr);
        db::Query q(tr, QStringLiteral("SELECT NAZEVSESTAVY FROM HS07 WHERE NAZEVSESTAVY = :NAZEV") +
                            variantCondition(varianta));
        bindNameAndVariant(q, nazev, varianta);
        q.ExecQuery();
        const bool exists = !q.Eof();
        q.Close();
        if (exists) {
            q.setSql(QStringLiteral("update HS07 set\n  PREDLOHA   = :PREDLOHA,\n  DATUMZMENY = :DATUMZMENY\n"
                                    " where (NAZEVSESTAVY = :NAZEV)") +
                     variantCondition(varianta));
            bindNameAndVariant(q, nazev, varianta);
        } else {
            q.setSql(QStringLiteral("insert into HS07 (NAZEVSESTAVY,VARIANTA,PREDLOHA,DATUMZMENY)\n"
                                    "  values (:NAZEV,:VARIANTA,:PREDLOHA,:DATUMZMENY)"));
            q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
            q.ParamByName(QStringLiteral("VARIANTA")).setString(varianta);
        }
        q.ParamByName(QStringLiteral("PREDLOHA")).setString(joinTemplateLines(Sestava.Predloha()));
        q.ParamByName(QStringLiteral("DATUMZMENY")).setDateTime(QDateTime::currentDateTime());
        q.ExecQuery();
        guard.commit();
    } catch (const db::DbError& e) {
        const QString popis = QStringLiteral("Nelze uložit předlohu ") + nazev;
        if (DataModule1) DataModule1->ZapisDenik1(QStringLiteral("HS07"), nazev, QStringLiteral("H02.UlozPredlohu"), popis, e.text());
        ZapisLog(e.text());
        ui::ShowMessage(popis);
    }
    return true;
}

void pripojKatalog(TSestava& Sestava)
{
    Sestava.OnNactiPredlohu = [](TSestava& s) { return NactiPredlohu(s); };
    Sestava.OnUlozPredlohu = [](TSestava& s) { return UlozPredlohu(s); };
}

} // namespace hs07
