#pragma once
// Building SELECT statements bit by bit: range conditions of print-input
// dialogs and conditions put before a GROUP BY clause. Values always travel as
// parameters; only our own column and parameter names go into the text.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class MemTable;
namespace db { class Query; }

// A statement being assembled: its lines and the values of its parameters.
class SelectSql {
public:
    QStringList SQL;

    void setParam(const QString& name, const QVariant& value) { params_[name.toUpper()] = value; }
    bool hasParam(const QString& name) const { return params_.contains(name.toUpper()); }
    QVariant param(const QString& name) const { return params_.value(name.toUpper()); }
    const QMap<QString, QVariant>& params() const { return params_; }
    QString text() const { return SQL.join(QLatin1Char('\n')); }
    // Gives the query the text and the parameter values.
    void apply(db::Query& q) const;

private:
    QMap<QString, QVariant> params_;
};

// The connector's current text; later conditions get "   and" (start it with " where ").
QString VratSpojku(QString& spojka);

// A range filter from the input table's fields jmeno + "1" and jmeno + "2": with both
// bounds "(sloupec >= :jmeno1)" and "(sloupec <= :jmeno2)", with the first only
// "(sloupec = :jmeno1)", nothing when the first is empty. Parameters are set as text.
void PridejRozsah(SelectSql& ds, const MemTable& filtr, QString& spojka, const QString& sloupec, const QString& jmeno);

// The condition line goes right before the GROUP BY clause (a line where GROUP BY follows
// other text is split there), or at the end when there is none.
void PridejPodminku(QStringList& sql, const QString& podminka);
inline void PridejPodminku(SelectSql& ds, const QString& podminka) { PridejPodminku(ds.SQL, podminka); }
