#include "shared/text/sqlbuild.h"
#include <QRegularExpression>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

void SelectSql::apply(db::Query& q) const
{
    q.setSql(text());
    for (auto it = params_.begin(); it != params_.end(); ++it)
        if (q.hasParam(it.key())) q.ParamByName(it.key()).setValue(it.value());
}

QString VratSpojku(QString& spojka)
{
    const QString ted = spojka;
    spojka = QStringLiteral("   and");
    return ted;
}

void PridejRozsah(SelectSql& ds, const MemTable& filtr, QString& spojka, const QString& sloupec, const QString& jmeno)
{
    const QString od = filtr.FieldByName(jmeno + QLatin1Char('1')).AsString();
    if (od.trimmed().isEmpty()) return;
    const QString doH = filtr.FieldByName(jmeno + QLatin1Char('2')).AsString();
    if (!doH.trimmed().isEmpty()) {
        ds.SQL << VratSpojku(spojka) + QLatin1Char('(') + sloupec + QStringLiteral(" >= :") + jmeno + QStringLiteral("1)");
        ds.SQL << VratSpojku(spojka) + QLatin1Char('(') + sloupec + QStringLiteral(" <= :") + jmeno + QStringLiteral("2)");
        ds.setParam(jmeno + QLatin1Char('2'), doH);
    } else {
        ds.SQL << VratSpojku(spojka) + QLatin1Char('(') + sloupec + QStringLiteral(" = :") + jmeno + QStringLiteral("1)");
    }
    ds.setParam(jmeno + QLatin1Char('1'), od);
}

void PridejPodminku(QStringList& sql, const QString& podminka)
{
    static const QRegularExpression groupBy(QStringLiteral("\\bGROUP\\s+BY\\b"), QRegularExpression::CaseInsensitiveOption);
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QRegularExpressionMatch m = groupBy.match(sql[i]);
        if (!m.hasMatch()) continue;
        const QString pred = sql[i].left(m.capturedStart());
        if (pred.trimmed().isEmpty()) {
            sql.insert(i, podminka);
        } else {
            const QString klauzule = sql[i].mid(m.capturedStart());
            sql[i] = pred;
            sql.insert(i + 1, podminka);
            sql.insert(i + 2, klauzule);
        }
        return;
    }
    sql << podminka;
}
